// SPDX-License-Identifier: MIT
// The save tools of the command line: `save show` prints both save records as JSON,
// `save import FILE` replaces both save files from such JSON (a backup restore).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "persistence/AdsData.h"
#include "persistence/Expected.h"
#include "persistence/GameData.h"

namespace sg {

struct SaveRecords {
    GameData game;
    AdsData ads;
};

// The two records of a save JSON, checked whole (keys, types, ranges, duplicates, how
// deep it nests, and that the game could read each record back); a failure names the
// key where it was found.
[[nodiscard]] Expected<SaveRecords> ReadSaveJson(const std::string& text);
// The save JSON of two records, on one line.
[[nodiscard]] std::string WriteSaveJson(const GameData& game, const AdsData& ads);

// The save JSON of what the game would use from the two files (a new record for one
// that is missing or unreadable), and a warning per unreadable file.
[[nodiscard]] std::string ShowSaves(const std::string& dataFolder, std::vector<std::string>& warnings);

// Prints what the game would use from the two files, and writes nothing. Exit 0, or
// 1 after a warning line per unreadable file (shown as a new record).
int RunSaveShow(const std::string& dataFolder, std::ostream& out, std::ostream& err);

// Reads the JSON from the file, or from standard input for "-", and checks it whole;
// on any error it names the key, writes nothing and exits 2. Then, holding the
// folder's lock (exit 1 when another game has it), writes both files or neither and
// exits 0; when the second file could not be put in place, it says which one was.
int RunSaveImport(const std::string& dataFolder, const std::string& jsonPath, std::ostream& out, std::ostream& err);

}  // namespace sg
