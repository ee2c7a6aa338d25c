// SPDX-License-Identifier: MIT
// The game's side of the save-file interop test (built only by Interop.cmake):
//   write DIR CASE   writes gm.dat and ads.dat of a case through the save files
//   read DIR         prints both records, as the files hold them, as canonical text
#ifdef SG_INTEROP_TOOL

#include <iostream>
#include <string>

#include "persistence/RecordReader.h"
#include "persistence/SaveFiles.h"
#include "platform/Log.h"
#include "platform/posix/PosixFileSystem.h"

namespace {

using namespace sg;

// Fills the two save records with a named set of values and writes them to a folder, or reads both
// files back and prints one line of text for each. Writing goes through SaveFiles, while reading
// hands the raw bytes to the decoders. The exit code is 0 on success, 1 when a file cannot be
// saved, read or decoded, and 2 for a wrong command line or case name.
void Win(GameData& data, int level, int stars) {
    if (LevelInfo* info = data.dicLevelInfo.Find(level))
        info->starCount = stars;
    else
        data.dicLevelInfo.Add(level, LevelInfo{stars});
}

// Keep in step with MakeCase in SaveInterop.cs.
bool MakeCase(const std::string& name, GameData& game, AdsData& ads) {
    // Both records stay as their constructors left them, so this case covers the defaults.
    if (name == "empty") return true;
    if (name == "one") {
        game.highestFinishedLevel = 0;
        Win(game, 0, 2);
        ads.dicAds.Add("first", 1);
        return true;
    }
    if (name == "three") {
        game.maxLevel = 7;
        game.okLevel = -5;
        game.isRemoveAds = true;
        game.highestFinishedLevel = 2;
        Win(game, 2, 1);
        Win(game, 0, 3);
        Win(game, 1, 2);
        // Level 2 is already there with 1 star, so this changes its entry to 3 and the case still
        // holds three levels.
        Win(game, 2, 3);
        ads.dicAds.Add("first", 1);
        ads.dicAds.Add("shop", 1);
        ads.dicAds.Add("win", 0);
        return true;
    }
    if (name == "forty") {
        game.highestFinishedLevel = 39;
        // Stars run 1, 2, 3, 1 and so on. Level 5 gets 5 % 3 + 1 = 3, so the call after the loop
        // updates an existing entry with the same value.
        for (int i = 0; i < 40; ++i) Win(game, i, i % 3 + 1);
        Win(game, 5, 3);
        ads.dicAds.Add("first", 2);
        ads.dicAds.Add("lost", 0);
        ads.dicAds.Add("win", 0);
        ads.dicAds.Add("shop", 2);
        ads.dicAds.Set("shop", 0);  // an overwrite
        return true;
    }
    if (name == "oldversion") {
        game.isVersion = 0;
        game.highestFinishedLevel = 5;
        Win(game, 3, 1);
        Win(game, 4, 2);
        return true;
    }
    return false;
}

// Levels appear in the order the container yields them, without sorting, so that order is part of
// the compared text. Case "one" ends in "highestFinishedLevel=0 levels=[0:2]".
std::string Describe(const GameData& game) {
    std::string text = "gm isVersion=" + std::to_string(game.isVersion) + " maxLevel=" + std::to_string(game.maxLevel) +
                       " okLevel=" + std::to_string(game.okLevel) + " isRemoveAds=" + (game.isRemoveAds ? "true" : "false") +
                       " highestFinishedLevel=" + std::to_string(game.highestFinishedLevel) + " levels=[";
    bool first = true;
    for (const auto& [level, info] : game.dicLevelInfo) {
        text += (first ? "" : ",") + std::to_string(level) + ":" + std::to_string(info.starCount);
        first = false;
    }
    return text + "]";
}

std::string Describe(const AdsData& ads) {
    std::string text = "ads counters=[";
    bool first = true;
    for (const auto& [key, count] : ads.dicAds) {
        text += (first ? "" : ",") + key + ":" + std::to_string(count);
        first = false;
    }
    return text + "]";
}

}  // namespace

int main(int argc, char** argv) {
    PosixFileSystem files;
    Log log(Log::Mode::Stderr);
    if (argc == 4 && std::string(argv[1]) == "write") {
        GameData game;
        AdsData ads;
        // Checked before SaveFiles is created, so an unknown case writes nothing.
        if (!MakeCase(argv[3], game, ads)) {
            std::cerr << "unknown case " << argv[3] << "\n";
            return 2;
        }
        SaveFiles saves(files, argv[2], log);
        // If the game record fails to save, the ads record is not attempted.
        return saves.SaveGameData(game) && saves.SaveAdsData(ads) ? 0 : 1;
    }
    if (argc == 3 && std::string(argv[1]) == "read") {
        std::string folder = argv[2];
        FileContents gm = files.ReadFile(folder + "/gm.dat", SaveFiles::kMaxFileBytes);
        FileContents ads = files.ReadFile(folder + "/ads.dat", SaveFiles::kMaxFileBytes);
        if (gm.outcome != FileContents::Outcome::Read || ads.outcome != FileContents::Outcome::Read) {
            std::cerr << "cannot read the files in " << folder << "\n";
            return 1;
        }
        auto game = save::ReadGameData(gm.bytes);
        auto counters = save::ReadAdsData(ads.bytes);
        if (!game || !counters) {
            // Error() is asked only of a result that failed: the game's if it did, otherwise the
            // counters'.
            std::cerr << "unreadable: " << (game ? counters.Error() : game.Error()) << "\n";
            return 1;
        }
        // Reached only when both records decoded, so standard output holds either both lines or
        // nothing; complaints go to standard error.
        std::cout << Describe(game.Value()) << "\n" << Describe(counters.Value()) << "\n";
        return 0;
    }
    std::cerr << "usage: sg_save_interop write DIR CASE | read DIR\n";
    return 2;
}

#endif  // SG_INTEROP_TOOL
