// SPDX-License-Identifier: MIT
// The engine's log: information lines and warnings.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace sg {

enum class LogLevel { Info, Warning };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    // Play writes to stderr (information lines only when verbose) and keeps the last
    // lines of either kind for a bug report; scripts and tests keep every line in memory.
    enum class Mode { Memory, Stderr, StderrVerbose };
    static constexpr std::size_t kRecentLines = 200;

    explicit Log(Mode mode = Mode::Memory) : mode_(mode) {}

    void Info(const std::string& text) { Write(LogLevel::Info, text); }
    void Warning(const std::string& text) { Write(LogLevel::Warning, text); }

    [[nodiscard]] const std::vector<LogEntry>& Entries() const noexcept { return entries_; }
    std::vector<LogEntry> TakeEntries();
    // Play: the last kRecentLines lines, oldest first, "info: ..." or "warning: ...".
    [[nodiscard]] std::vector<std::string> RecentLines() const;

private:
    void Write(LogLevel level, const std::string& text);

    Mode mode_;
    std::vector<LogEntry> entries_;
    std::deque<LogEntry> recent_;
};

}  // namespace sg
