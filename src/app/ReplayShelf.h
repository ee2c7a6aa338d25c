// SPDX-License-Identifier: MIT
// The replays of the data folder: the last kKept battles played in the window, each
// written atomically into "replays/", named by when it ended so that names sort by
// time; and "log.txt" beside them, the log's last lines, for a bug report.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "persistence/Expected.h"
#include "replay/ReplayFile.h"

namespace sg {

class FileSystem;

class ReplayShelf {
public:
    static constexpr const char* kFolderName = "replays";
    static constexpr const char* kSuffix = ".sgr";
    static constexpr std::size_t kKept = 20;
    static constexpr const char* kLogFileName = "log.txt";

    ReplayShelf(FileSystem& files, std::string dataFolder);

    // Puts the replay on the shelf as the newest and takes the oldest beyond kKept off;
    // its path, or why it could not be kept (the older replays stay).
    Expected<std::string> Put(const replay::ReplayFile& replay, std::chrono::system_clock::time_point ended);
    // The replays' names, oldest first.
    [[nodiscard]] std::vector<std::string> List();
    // The newest replay's path, if there is one.
    [[nodiscard]] std::optional<std::string> FindNewest();
    // Replaces "log.txt" with these lines; false when the old file stayed.
    bool PutLog(const std::vector<std::string>& lines, std::string& error);

    [[nodiscard]] std::string GetFolder() const { return dataFolder_ + "/" + kFolderName; }

    // The name a replay gets, by when it ended (UTC) and what it holds:
    // "20250102-130405-250-level07-won.sgr", "...-open-lost.sgr".
    [[nodiscard]] static std::string NameFor(const replay::ReplayFile& replay, std::chrono::system_clock::time_point ended);

private:
    FileSystem& files_;
    std::string dataFolder_;
};

}  // namespace sg
