// SPDX-License-Identifier: MIT
// Saves that fail while the game plays on: a step of every save (the temporary file,
// write, fsync, close, rename, the folder's fsync) fails once, or on every save until
// the fault clears. After each failure both files on disk load as their old or their
// new record, the game goes on with the record it holds, and the next save after the
// fault writes exactly that record.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "battle/CanvasUI.h"
#include "common/FailingFileSystem.h"
#include "menus/BtLevel.h"
#include "persistence/SaveFiles.h"
#include "platform/Log.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "platform/posix/PosixFileSystem.h"
#include "reliability/LongRunGame.h"
#include "reliability/Invariants.h"

namespace sg::reliability {
namespace {

using Step = test::FailingFileSystem::Step;
enum class Persistence { Once, UntilCleared };

const char* NameOf(Step step) {
    switch (step) {
        case Step::CreateTempFile: return "CreateTempFile";
        case Step::Write: return "Write";
        case Step::Sync: return "Sync";
        case Step::Close: return "Close";
        case Step::Rename: return "Rename";
        case Step::SyncFolder: return "SyncFolder";
        default: break;
    }
    return "?";
}

struct Fault {
    Step step;
    Persistence persistence;
};

std::string CaseName(const testing::TestParamInfo<Fault>& info) {
    return std::string(NameOf(info.param.step)) + (info.param.persistence == Persistence::Once ? "Once" : "UntilCleared");
}

class FailingSaves : public testing::TestWithParam<Fault> {
protected:
    test::FailingFileSystem files;
    LongRunGame game{7, &files};
    CanvasUI& ui = game.GetCanvasUI();

    // What the files on disk load as, read without renaming anything.
    std::optional<GameData> GameFile() {
        Log log;
        auto peeked = SaveFiles(real, game.GetDataFolder(), log).PeekGameData();
        EXPECT_TRUE(peeked) << "gm.dat does not load: " << peeked.Error();
        return peeked ? peeked.Value() : std::nullopt;
    }
    std::optional<AdsData> AdsFile() {
        Log log;
        auto peeked = SaveFiles(real, game.GetDataFolder(), log).PeekAdsData();
        EXPECT_TRUE(peeked) << "ads.dat does not load: " << peeked.Error();
        return peeked ? peeked.Value() : std::nullopt;
    }

    // Opens the shown level button at `position` on the map, wins that battle at once
    // (every wave has come and no creature is on the field) and confirms the box.
    void WinLevelAt(int position) {
        ASSERT_TRUE(game.Click("level" + std::to_string(position + 1))) << "level button " << position + 1;
        ASSERT_NE(ui.warType, EWarType::Pause);
        game.EventFrame([&] { ui.waveCount = ui.waveCountMax; });
        game.Frame();
        ASSERT_TRUE(ui.isWin);
        ASSERT_TRUE(game.Click("btYesOnlyMessage"));
        EXPECT_TRUE(CheckInvariants(ui).empty());
    }

    [[nodiscard]] bool IsLevelOpen(int position) const {
        return !ui.buttonLevels.at(static_cast<std::size_t>(position))->IsLocked();
    }

    [[nodiscard]] std::set<std::string> FolderNames() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(game.GetDataFolder()))
            names.insert(entry.path().filename().string());
        return names;
    }

    PosixFileSystem real;
};

TEST_P(FailingSaves, TheGamePlaysOnAndTheNextSaveGoesThrough) {
    const Fault fault = GetParam();
    ASSERT_TRUE(game.Click("btCampaing"));
    WinLevelAt(0);
    const GameData oldProgress = ui.gameData;
    const AdsData oldPacing = ui.adsData;
    ASSERT_EQ(GameFile(), oldProgress);
    ASSERT_EQ(AdsFile(), oldPacing);

    // Level 2 is won while its saves fail.
    files.Arm(fault.step, fault.persistence == Persistence::Once ? test::FailingFileSystem::Mode::Once
                                                                   : test::FailingFileSystem::Mode::UntilCleared);
    WinLevelAt(1);
    EXPECT_GE(files.failures, 1);
    const GameData newProgress = ui.gameData;
    const AdsData newPacing = ui.adsData;
    EXPECT_EQ(newProgress.highestFinishedLevel, 1);
    ASSERT_NE(newProgress.dicLevelInfo.Find(1), nullptr);
    const std::optional<GameData> progressOnDisk = GameFile();
    EXPECT_TRUE(progressOnDisk == oldProgress || progressOnDisk == newProgress);
    const std::optional<AdsData> pacingOnDisk = AdsFile();
    EXPECT_TRUE(pacingOnDisk == oldPacing || pacingOnDisk == newPacing);
    bool warned = false;
    for (const LogEntry& entry : game.GetWorld().GetLog().Entries())
        warned = warned || (entry.level == LogLevel::Warning && entry.text.rfind("SAVE: ", 0) == 0);
    EXPECT_TRUE(warned) << "a failed save says so in the log";

    // The game goes on with the record it holds: level 3 is open and plays.
    EXPECT_TRUE(IsLevelOpen(2));
    ASSERT_TRUE(game.Click("level3"));
    game.Frames(500);
    EXPECT_TRUE(CheckInvariants(ui).empty());
    EXPECT_EQ(ui.gameData, newProgress);
    game.EventFrame([&] { ui.waveCount = ui.waveCountMax; });
    game.Frame();
    ASSERT_TRUE(ui.isWin);
    ASSERT_TRUE(game.Click("btYesOnlyMessage"));

    // A lasting fault goes on failing every save of level 3's win; once it clears, the
    // next save writes what the game holds.
    if (fault.persistence == Persistence::UntilCleared) {
        const std::optional<GameData> stillOnDisk = GameFile();
        EXPECT_TRUE(stillOnDisk == oldProgress || stillOnDisk == ui.gameData);
        files.Clear();
    }
    WinLevelAt(3);
    EXPECT_EQ(ui.gameData.highestFinishedLevel, 3);
    EXPECT_EQ(GameFile(), ui.gameData);
    EXPECT_EQ(AdsFile(), ui.adsData);
    EXPECT_EQ(FolderNames(), (std::set<std::string>{"ads.dat", "gm.dat"}));
}

INSTANTIATE_TEST_SUITE_P(Reliability, FailingSaves,
                         testing::Values(Fault{Step::CreateTempFile, Persistence::Once},
                                         Fault{Step::Write, Persistence::Once},
                                         Fault{Step::Sync, Persistence::Once},
                                         Fault{Step::Close, Persistence::Once},
                                         Fault{Step::Rename, Persistence::Once},
                                         Fault{Step::SyncFolder, Persistence::Once},
                                         Fault{Step::CreateTempFile, Persistence::UntilCleared},
                                         Fault{Step::Write, Persistence::UntilCleared},
                                         Fault{Step::Sync, Persistence::UntilCleared},
                                         Fault{Step::Close, Persistence::UntilCleared},
                                         Fault{Step::Rename, Persistence::UntilCleared},
                                         Fault{Step::SyncFolder, Persistence::UntilCleared}),
                         CaseName);

}  // namespace
}  // namespace sg::reliability
