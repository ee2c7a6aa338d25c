// SPDX-License-Identifier: MIT
// The replay commands of the command line: `replay FILE` plays a battle's replay
// headless and prints one JSON line with its outcome and whether it is the recorded
// one (`--report` adds the figures per lane, `--script` prints the replay as a
// scenario script instead); `report` writes a bug report with the last battle's
// replay, the log's last lines and the save records.
#pragma once

#include <iosfwd>
#include <string>

#include "persistence/Expected.h"
#include "replay/ReplayFile.h"

namespace sg {

struct ReplayToolOptions {
    bool report = false;
    bool printScript = false;
};

// Exit 0 when the replay ends as recorded; 1, naming the first frame where it parts
// from the recording; 2 for a file that is no replay this game can play.
int RunReplay(const std::string& path, const ReplayToolOptions& options, std::ostream& out, std::ostream& err);

// Writes "bug-report.json" into the data folder and prints its path; exit 0, or 1
// when it could not be written.
int RunReport(const std::string& dataFolder, std::ostream& out, std::ostream& err);

// A replay file read and checked, or why it cannot be used.
[[nodiscard]] Expected<replay::ReplayFile> ReadReplayFile(const std::string& path);

// The bytes as base64 (RFC 4648, with padding).
[[nodiscard]] std::string Base64(const std::vector<std::uint8_t>& bytes);

}  // namespace sg
