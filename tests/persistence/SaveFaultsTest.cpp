// SPDX-License-Identifier: MIT
// The save files against a failing disk and a hostile folder: reads that fail, copies
// that cannot be kept aside, pipes and links in a file's place, imports cut short,
// and what the player is told.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "common/FailingFileSystem.h"
#include "persistence/RecordWriter.h"
#include "persistence/SaveFiles.h"
#include "persistence/SaveTestSupport.h"
#include "platform/Log.h"
#include "platform/posix/PosixFileSystem.h"

namespace sg {
namespace {

using test::FailingFileSystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
using Step = FailingFileSystem::Step;
using Mode = FailingFileSystem::Mode;
using Outcome = SaveFiles::BothSaved::Outcome;

GameData Progress(std::int32_t highest) {
    GameData record;
    record.highestFinishedLevel = highest;
    for (std::int32_t level = 0; level <= highest; ++level) record.dicLevelInfo.Add(level, LevelInfo{2});
    return record;
}

AdsData Pacing(std::int32_t launches) {
    AdsData record;
    record.dicAds.Set("first", launches);
    return record;
}

std::size_t CountWarnings(const Log& log) {
    std::size_t count = 0;
    for (const LogEntry& entry : log.Entries()) count += entry.level == LogLevel::Warning ? 1 : 0;
    return count;
}

// A file that exists but cannot be inspected or read is not "no save": it stays as it
// is, and nothing this game saves replaces it; the other file goes on as usual.
struct ReadFault {
    const char* name;
    Step step;
    const char* file;
};
void PrintTo(const ReadFault& fault, std::ostream* out) { *out << fault.name; }

class FailedRead : public testing::TestWithParam<ReadFault> {};

TEST_P(FailedRead, LeavesTheFileAloneForTheWholeGame) {
    TempFolder folder;
    PosixFileSystem real;
    Log setupLog;
    ASSERT_TRUE(SaveFiles(real, folder.Path(), setupLog).SaveGameData(Progress(5)));
    ASSERT_TRUE(SaveFiles(real, folder.Path(), setupLog).SaveAdsData(Pacing(3)));
    const std::vector<std::uint8_t> gameBefore = ReadBytes(folder.File("gm.dat"));
    const std::vector<std::uint8_t> adsBefore = ReadBytes(folder.File("ads.dat"));

    FailingFileSystem failing;
    failing.Arm(GetParam().step, Mode::Once, EIO, GetParam().file);
    Log log;
    SaveFiles saves(failing, folder.Path(), log);
    const bool gameFails = std::string(GetParam().file) == "gm.dat";
    EXPECT_EQ(saves.LoadGameData().has_value(), !gameFails);
    EXPECT_EQ(saves.LoadAdsData().has_value(), gameFails);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text.rfind("SAVE: " + std::string(GetParam().file) + " cannot be read (", 0), 0u)
        << log.Entries()[0].text;
    EXPECT_NE(log.Entries()[0].text.find("this game does not save it"), std::string::npos);

    // The first win and the ad counters: only the file that was read is written.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(saves.SaveGameData(Progress(0)), !gameFails);
        EXPECT_EQ(saves.SaveAdsData(Pacing(0)), gameFails);
    }
    EXPECT_EQ(log.Entries().size(), 1u) << "said once";
    EXPECT_EQ(ReadBytes(folder.File("gm.dat")) == gameBefore, gameFails);
    EXPECT_EQ(ReadBytes(folder.File("ads.dat")) == adsBefore, !gameFails);
    EXPECT_EQ(saves.TakeNotice(), "Progress cannot be saved: a save file cannot be read, so it is left alone");
    EXPECT_EQ(saves.TakeNotice(), std::nullopt);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"ads.dat", "gm.dat"}));
}

INSTANTIATE_TEST_SUITE_P(SaveFiles, FailedRead,
                         testing::Values(ReadFault{"statOfProgress", Step::Stat, "gm.dat"},
                                         ReadFault{"readOfProgress", Step::Read, "gm.dat"},
                                         ReadFault{"statOfPacing", Step::Stat, "ads.dat"},
                                         ReadFault{"readOfPacing", Step::Read, "ads.dat"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An unreadable record that cannot be renamed aside (or whose folder cannot be
// listed for a free name) would be lost to the next save: it is left alone instead.
TEST(SaveFaults, AnUnreadableFileThatCannotBeKeptAsideIsNotSaved) {
    for (Step step : {Step::Rename, Step::ListFolder}) {
        TempFolder folder;
        const std::vector<std::uint8_t> junk = {0x00, 0x01, 0x02};
        WriteBytes(folder.File("gm.dat"), junk);
        FailingFileSystem failing(step, Mode::Once, EIO);
        Log log;
        SaveFiles saves(failing, folder.Path(), log);
        EXPECT_FALSE(saves.LoadGameData());
        EXPECT_EQ(failing.failures, 1);
        EXPECT_FALSE(saves.IsSaving("gm.dat"));
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(saves.SaveGameData(Progress(i)));
        EXPECT_TRUE(saves.SaveAdsData(Pacing(1)));
        ASSERT_EQ(log.Entries().size(), 1u) << "said once";
        EXPECT_NE(log.Entries()[0].text.find("could not be kept aside"), std::string::npos) << log.Entries()[0].text;
        EXPECT_EQ(ReadBytes(folder.File("gm.dat")), junk);
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"ads.dat", "gm.dat"}));
    }
}

// A pipe in a file's place would hold the start-up forever; a link would lead the
// game out of its folder; a folder is no file. Each is a file that cannot be read.
TEST(SaveFaults, WhatIsNoRegularFileIsLeftAloneAtOnce) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.File("gm.dat").c_str(), 0600), 0);
    TempFolder elsewhere;
    WriteBytes(elsewhere.File("target"), save::WriteAdsData(Pacing(2)));
    ASSERT_EQ(::symlink(elsewhere.File("target").c_str(), folder.File("ads.dat").c_str()), 0);
    PosixFileSystem files;
    Log log;
    SaveFiles saves(files, folder.Path(), log);
    EXPECT_FALSE(saves.LoadGameData());
    EXPECT_FALSE(saves.LoadAdsData());
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_NE(log.Entries()[0].text.find("is not a regular file"), std::string::npos) << log.Entries()[0].text;
    EXPECT_NE(log.Entries()[1].text.find("is a link"), std::string::npos) << log.Entries()[1].text;
    EXPECT_FALSE(saves.SaveGameData(Progress(1)));
    EXPECT_FALSE(saves.SaveAdsData(Pacing(1)));
    EXPECT_EQ(ReadBytes(elsewhere.File("target")), save::WriteAdsData(Pacing(2)));

    // The save tools see the same, without waiting on the pipe.
    Log peekLog;
    SaveFiles peek(files, folder.Path(), peekLog);
    EXPECT_FALSE(peek.PeekGameData());
    EXPECT_FALSE(peek.PeekAdsData());

    TempFolder withFolder;
    ASSERT_EQ(::mkdir(withFolder.File("gm.dat").c_str(), 0700), 0);
    Log folderLog;
    SaveFiles inFolder(files, withFolder.Path(), folderLog);
    EXPECT_FALSE(inFolder.LoadGameData());
    EXPECT_FALSE(inFolder.IsSaving("gm.dat"));
}

// The first save into a new folder must survive a power cut: the new folder's entry
// is synced in its parent, and an existing folder's parent is left alone.
TEST(SaveFaults, ANewFolderIsMadeDurableInItsParent) {
    TempFolder parent;
    FailingFileSystem failing;
    failing.Arm(Step::SyncFolder, Mode::Once, EIO, parent.Path());
    Log log;
    SaveFiles inNew(failing, parent.Path() + "/new", log);
    EXPECT_FALSE(inNew.SaveGameData(Progress(0)));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text.rfind("SAVE: gm.dat was not saved (simulated failure", 0), 0u) << log.Entries()[0].text;

    // Now the folder exists: the only folder sync is the one after the rename.
    failing.Arm(Step::SyncFolder, Mode::Once, EIO, parent.Path());
    Log again;
    EXPECT_FALSE(SaveFiles(failing, parent.Path() + "/new", again).SaveGameData(Progress(0)));
    ASSERT_EQ(again.Entries().size(), 1u);
    EXPECT_NE(again.Entries()[0].text.find("was saved, but the folder could not be synced"), std::string::npos)
        << again.Entries()[0].text;
}

// What the player is told: once per kind of trouble, by the cause the disk gave.
TEST(SaveFaults, TheNoticeNamesTheCauseOncePerKind) {
    struct Case {
        int error;
        const char* notice;
    };
    const Case cases[] = {
        {ENOSPC, "Progress cannot be saved: the disk is full"},
        {EDQUOT, "Progress cannot be saved: the disk is full"},
        {EROFS, "Progress cannot be saved: the disk is read-only"},
        {EACCES, "Progress cannot be saved: the data folder may not be written"},
        {EIO, "Progress cannot be saved: the disk reported an error"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        FailingFileSystem failing(Step::CreateTempFile, Mode::UntilCleared, c.error);
        Log log;
        SaveFiles saves(failing, folder.Path(), log);
        EXPECT_EQ(saves.TakeNotice(), std::nullopt);
        EXPECT_FALSE(saves.SaveGameData(Progress(0)));
        EXPECT_FALSE(saves.SaveAdsData(Pacing(1)));
        EXPECT_EQ(saves.TakeNotice(), c.notice);
        EXPECT_FALSE(saves.SaveAdsData(Pacing(2)));
        EXPECT_EQ(saves.TakeNotice(), std::nullopt) << "once per kind";
        EXPECT_EQ(CountWarnings(log), 3u) << "every failed save is logged";
    }
    TempFolder folder;
    FailingFileSystem failing(Step::Write, Mode::UntilCleared, ENOSPC);
    Log log;
    SaveFiles saves(failing, folder.Path(), log);
    EXPECT_FALSE(saves.SaveGameData(Progress(0)));
    EXPECT_EQ(saves.TakeNotice(), "Progress cannot be saved: the disk is full");
    failing.Arm(Step::Rename, Mode::UntilCleared, EROFS);
    EXPECT_FALSE(saves.SaveGameData(Progress(0)));
    EXPECT_EQ(saves.TakeNotice(), "Progress cannot be saved: the disk is read-only") << "another kind is told too";
}

// Both files or neither: the import's temporaries are all written and synced before
// either is renamed, and a failure says exactly what was replaced.
struct ImportFault {
    const char* name;
    Step step;
    std::string onPath;
    Outcome outcome;
    bool gameReplaced;
    bool adsReplaced;
};
void PrintTo(const ImportFault& fault, std::ostream* out) { *out << fault.name; }

class BothOrNeither : public testing::TestWithParam<ImportFault> {};

TEST_P(BothOrNeither, ReplacesBothOrSaysWhich) {
    const ImportFault& fault = GetParam();
    TempFolder folder;
    PosixFileSystem real;
    Log setupLog;
    ASSERT_TRUE(SaveFiles(real, folder.Path(), setupLog).SaveGameData(Progress(1)));
    ASSERT_TRUE(SaveFiles(real, folder.Path(), setupLog).SaveAdsData(Pacing(1)));
    const GameData newGame = Progress(9);
    const AdsData newAds = Pacing(7);

    FailingFileSystem failing;
    failing.Arm(fault.step, Mode::Once, EIO, fault.onPath);
    Log log;
    const SaveFiles::BothSaved saved = SaveFiles(failing, folder.Path(), log).SaveBoth(newGame, newAds);
    EXPECT_EQ(saved.outcome, fault.outcome) << saved.error;
    EXPECT_EQ(saved.error.empty(), fault.outcome == Outcome::Saved) << saved.error;
    if (fault.step != Step::None) {
        EXPECT_EQ(failing.failures, 1);
    }

    Log readLog;
    SaveFiles reader(real, folder.Path(), readLog);
    EXPECT_EQ(reader.LoadGameData(), fault.gameReplaced ? newGame : Progress(1));
    EXPECT_EQ(reader.LoadAdsData(), fault.adsReplaced ? newAds : Pacing(1));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"ads.dat", "gm.dat"})) << "no temporary is left";
}

INSTANTIATE_TEST_SUITE_P(
    SaveFiles, BothOrNeither,
    testing::Values(ImportFault{"clean", Step::None, "", Outcome::Saved, true, true},
                    ImportFault{"secondTemporary", Step::CreateTempFile, "ads.dat", Outcome::NothingReplaced, false, false},
                    ImportFault{"write", Step::Write, "", Outcome::NothingReplaced, false, false},
                    ImportFault{"sync", Step::Sync, "", Outcome::NothingReplaced, false, false},
                    ImportFault{"close", Step::Close, "", Outcome::NothingReplaced, false, false},
                    ImportFault{"firstRename", Step::Rename, "gm.dat", Outcome::NothingReplaced, false, false},
                    ImportFault{"secondRename", Step::Rename, "ads.dat", Outcome::OnlyGameReplaced, true, false},
                    ImportFault{"folderSync", Step::SyncFolder, "", Outcome::NotSynced, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A file system that cannot sync a folder says EINVAL (procfs does, as some network
// and FUSE file systems do); there is nothing more to be done, so it is no failure.
TEST(SaveFaults, AFolderThatCannotBeSyncedIsNoFailedSave) {
    PosixFileSystem real;
    EXPECT_TRUE(real.SyncFolder("/proc")) << real.SyncFolder("/proc").error;
    EXPECT_FALSE(real.SyncFolder("/no/such/folder"));
}

}  // namespace
}  // namespace sg
