// Loading and saving the two files: missing, unreadable and old-version files, and
// saves interrupted at every step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/RecordReader.h"
#include "persistence/RecordWriter.h"
#include "persistence/SaveFiles.h"
#include "persistence/SaveFixtures.h"
#include "persistence/SaveTestSupport.h"
#include "platform/Log.h"

namespace sg {
namespace {

using test::FaultyFileSystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
using Step = FaultyFileSystem::Step;
using Mode = FaultyFileSystem::Mode;

GameData SomeProgress(std::int32_t stars) {
    GameData record;
    record.highestFinishedLevel = 1;
    record.dicLevelInfo.Add(0, LevelInfo{3});
    record.dicLevelInfo.Add(1, LevelInfo{stars});
    return record;
}

class SaveFilesTest : public testing::Test {
protected:
    TempFolder folder;
    PosixFileSystem files;
    Log log;
    SaveFiles saves{files, folder.Path(), log};
};

TEST_F(SaveFilesTest, NoFilesGiveNothingAndSayNothing) {
    EXPECT_FALSE(saves.LoadGameData());
    EXPECT_FALSE(saves.LoadAdsData());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(SaveFilesTest, SavedRecordsLoadBack) {
    GameData game = SomeProgress(2);
    AdsData ads;
    ads.dicAds.Set("first", 1);
    ASSERT_TRUE(saves.SaveGameData(game));
    ASSERT_TRUE(saves.SaveAdsData(ads));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"ads.dat", "gm.dat"}));
    EXPECT_EQ(saves.LoadGameData(), game);
    EXPECT_EQ(saves.LoadAdsData(), ads);
    EXPECT_EQ(ReadBytes(folder.File("gm.dat")), save::WriteGameData(game));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SaveFilesTest, FilesAreOwnerOnlyAndTheFolderIsMadeOwnerOnly) {
    std::string nested = folder.Path() + "/a/b";
    SaveFiles inNew(files, nested, log);
    ASSERT_TRUE(inNew.SaveGameData(GameData{}));
    EXPECT_EQ(test::ModeOf(nested), 0700u);
    EXPECT_EQ(test::ModeOf(folder.Path() + "/a"), 0700u);
    EXPECT_EQ(test::ModeOf(nested + "/gm.dat"), 0600u);
}

TEST_F(SaveFilesTest, AnotherVersionResetsProgressKeepsStarsAndLeavesTheFile) {
    GameData old = SomeProgress(2);
    old.isVersion = 0;
    std::vector<std::uint8_t> bytes = save::WriteGameData(old);
    WriteBytes(folder.File("gm.dat"), bytes);
    auto loaded = saves.LoadGameData();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->isVersion, 1);
    EXPECT_EQ(loaded->highestFinishedLevel, -1);
    EXPECT_EQ(loaded->dicLevelInfo, old.dicLevelInfo);
    EXPECT_EQ(ReadBytes(folder.File("gm.dat")), bytes);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SaveFilesTest, AnUnreadableFileIsKeptAsideWithOneLine) {
    std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5};
    WriteBytes(folder.File("gm.dat"), junk);
    WriteBytes(folder.File("gm.dat.bad"), {9, 9});  // an older one
    EXPECT_FALSE(saves.LoadGameData());
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"gm.dat.bad"}));
    EXPECT_EQ(ReadBytes(folder.File("gm.dat.bad")), junk);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Entries()[0].text.rfind("SAVE: gm.dat is unreadable (", 0), 0u) << log.Entries()[0].text;
    EXPECT_NE(log.Entries()[0].text.find("kept as gm.dat.bad"), std::string::npos);
}

TEST_F(SaveFilesTest, AnAdsFileOfTheWrongRecordIsKeptAside) {
    WriteBytes(folder.File("ads.dat"), save::WriteGameData(GameData{}));
    EXPECT_FALSE(saves.LoadAdsData());
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"ads.dat.bad"}));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].text.find("ads.dat"), std::string::npos);
}

TEST_F(SaveFilesTest, AFileTooLargeIsUnreadable) {
    std::vector<std::uint8_t> bytes = save::WriteAdsData(AdsData{});
    bytes.resize(SaveFiles::kMaxFileBytes + 1);
    WriteBytes(folder.File("ads.dat"), bytes);
    EXPECT_FALSE(saves.LoadAdsData());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].text.find("larger than"), std::string::npos);
}

TEST_F(SaveFilesTest, PeekRenamesNothing) {
    WriteBytes(folder.File("gm.dat"), {0});
    auto peeked = saves.PeekGameData();
    EXPECT_FALSE(peeked);
    EXPECT_FALSE(peeked.Error().empty());
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"gm.dat"}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SaveFilesTest, AShorterSaveLeavesNoOldBytesBehind) {
    ASSERT_TRUE(saves.SaveGameData(SomeProgress(3)));
    ASSERT_TRUE(saves.SaveGameData(GameData{}));
    EXPECT_EQ(ReadBytes(folder.File("gm.dat")), save::WriteGameData(GameData{}));
}

struct Interruption {
    Step step;
    Mode mode;
    bool newFileInPlace;  // the rename happened before the failure
};
void PrintTo(const Interruption& interruption, std::ostream* out) {
    *out << "step " << static_cast<int>(interruption.step) << ", mode " << static_cast<int>(interruption.mode);
}

class InterruptedSave : public testing::TestWithParam<Interruption> {};

TEST_P(InterruptedSave, LeavesTheOldOrTheNewFileLoadable) {
    TempFolder folder;
    PosixFileSystem real;
    Log setupLog;
    GameData old = SomeProgress(1);
    GameData next = SomeProgress(3);
    ASSERT_TRUE(SaveFiles(real, folder.Path(), setupLog).SaveGameData(old));

    FaultyFileSystem faulty(GetParam().step, GetParam().mode);
    Log log;
    EXPECT_FALSE(SaveFiles(faulty, folder.Path(), log).SaveGameData(next));
    EXPECT_EQ(faulty.failures, 1);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Entries()[0].text.rfind("SAVE: gm.dat ", 0), 0u) << log.Entries()[0].text;

    auto loaded = SaveFiles(real, folder.Path(), setupLog).LoadGameData();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, GetParam().newFileInPlace ? next : old);
    EXPECT_TRUE(setupLog.Entries().empty());
    // A save that could clean up after itself leaves nothing else in the folder.
    if (GetParam().mode == Mode::Once) {
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"gm.dat"}));
    }

    // The next save goes through.
    ASSERT_TRUE(SaveFiles(real, folder.Path(), setupLog).SaveGameData(next));
    EXPECT_EQ(SaveFiles(real, folder.Path(), setupLog).LoadGameData(), next);
}

INSTANTIATE_TEST_SUITE_P(SaveFiles, InterruptedSave,
                         testing::Values(Interruption{Step::CreateFolder, Mode::Once, false},
                                         Interruption{Step::CreateTempFile, Mode::Once, false},
                                         Interruption{Step::Write, Mode::Once, false},
                                         Interruption{Step::Sync, Mode::Once, false},
                                         Interruption{Step::Close, Mode::Once, false},
                                         Interruption{Step::Rename, Mode::Once, false},
                                         Interruption{Step::SyncFolder, Mode::Once, true},
                                         Interruption{Step::Write, Mode::FromThenOn, false},
                                         Interruption{Step::Sync, Mode::FromThenOn, false},
                                         Interruption{Step::Close, Mode::FromThenOn, false},
                                         Interruption{Step::Rename, Mode::FromThenOn, false},
                                         Interruption{Step::SyncFolder, Mode::FromThenOn, true}));

TEST(SaveFiles, APersistentFailureKeepsFailingAndKeepsTheOldFile) {
    TempFolder folder;
    PosixFileSystem real;
    Log log;
    AdsData old;
    old.dicAds.Set("first", 1);
    ASSERT_TRUE(SaveFiles(real, folder.Path(), log).SaveAdsData(old));
    FaultyFileSystem faulty(Step::Write, Mode::FromThenOn);
    SaveFiles failing(faulty, folder.Path(), log);
    AdsData next = old;
    for (int i = 0; i < 3; ++i) {
        next.dicAds.Set("shop", i);
        EXPECT_FALSE(failing.SaveAdsData(next));
    }
    EXPECT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(SaveFiles(real, folder.Path(), log).LoadAdsData(), old);
}

}  // namespace
}  // namespace sg
