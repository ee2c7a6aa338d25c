// SPDX-License-Identifier: MIT
// Log sinks.
#include "platform/Log.h"

#include <cstdio>
#include <utility>

namespace sg {

// Keeps log lines in one of two places by mode: in memory mode a growing list that TakeEntries
// empties, otherwise a capped queue that RecentLines formats, with warnings echoed to stderr at
// once.
void Log::Write(LogLevel level, const std::string& text) {
    switch (mode_) {
        case Mode::Memory:
            entries_.push_back({level, text});
            break;
        case Mode::StderrVerbose:
        case Mode::Stderr:
            recent_.push_back({level, text});
            // Trimmed straight after each push, so one pop is enough to hold the cap.
            if (recent_.size() > kRecentLines) recent_.pop_front();
            if (level == LogLevel::Warning)
                std::fprintf(stderr, "warning: %s\n", text.c_str());
            else if (mode_ == Mode::StderrVerbose)
                std::fprintf(stderr, "%s\n", text.c_str());
            break;
    }
}

// The exchange leaves an empty list behind, so no entry is handed out twice.
std::vector<LogEntry> Log::TakeEntries() { return std::exchange(entries_, {}); }

std::vector<std::string> Log::RecentLines() const {
    std::vector<std::string> lines;
    for (const LogEntry& entry : recent_) lines.push_back((entry.level == LogLevel::Warning ? "warning: " : "info: ") + entry.text);
    return lines;
}

}  // namespace sg
