// SPDX-License-Identifier: MIT
// Loading and saving the two files: missing, unreadable and old-version files, and
// saves interrupted at every step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/RecordReader.h"
#include "persistence/RecordWriter.h"
#include "persistence/SaveFiles.h"
#include "persistence/SaveFixtures.h"
#include "common/FailingFileSystem.h"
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

// Level 0 gets three stars whatever the argument, so records made with different `stars` differ in
// level 1's entry alone; the interrupted saves rely on that to tell old from new. The highest
// finished level is 1 rather than the -1 of a new record, which makes a reset visible.
GameData SomeProgress(std::int32_t stars) {
    GameData record;
    record.highestFinishedLevel = 1;
    record.dicLevelInfo.Add(0, LevelInfo{3});
    record.dicLevelInfo.Add(1, LevelInfo{stars});
    return record;
}

// Members are initialised in declaration order, and `saves` calls folder.Path() while it is being
// built, so it has to stay declared last.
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
    // A missing file is the normal first start, so it must be neither reported as damage nor
    // created by the load.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(SaveFilesTest, SavedRecordsLoadBack) {
    GameData game = SomeProgress(2);
    AdsData ads;
    ads.dicAds.Set("first", 1);
    ASSERT_TRUE(saves.SaveGameData(game));
    ASSERT_TRUE(saves.SaveAdsData(ads));
    // The exact list also shows that no temporary file outlives a successful save.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"ads.dat", "gm.dat"}));
    EXPECT_EQ(saves.LoadGameData(), game);
    EXPECT_EQ(saves.LoadAdsData(), ads);
    // The file holds the writer's message and nothing else: no prefix, no padding.
    EXPECT_EQ(ReadBytes(folder.File("gm.dat")), save::WriteGameData(game));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SaveFilesTest, FilesAreOwnerOnlyAndTheFolderIsMadeOwnerOnly) {
    // Neither "a" nor "a/b" exists yet, so the save has to create two levels. TempFolder's own
    // folder would prove nothing here, because mkdtemp already makes it 0700.
    std::string nested = folder.Path() + "/a/b";
    SaveFiles inNew(files, nested, log);
    ASSERT_TRUE(inNew.SaveGameData(GameData{}));
    EXPECT_EQ(test::ModeOf(nested), 0700u);
    EXPECT_EQ(test::ModeOf(folder.Path() + "/a"), 0700u);
    EXPECT_EQ(test::ModeOf(nested + "/gm.dat"), 0600u);
}

TEST_F(SaveFilesTest, AnotherVersionResetsProgressKeepsStarsAndLeavesTheFile) {
    GameData old = SomeProgress(2);
    // Version 0 stands for any version other than the 1 that the load gives back. The record is
    // otherwise readable, so this takes the reset path and not the path for damaged files.
    old.isVersion = 0;
    std::vector<std::uint8_t> bytes = save::WriteGameData(old);
    WriteBytes(folder.File("gm.dat"), bytes);
    auto loaded = saves.LoadGameData();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->isVersion, 1);
    EXPECT_EQ(loaded->highestFinishedLevel, -1);
    EXPECT_EQ(loaded->dicLevelInfo, old.dicLevelInfo);
    // The reset happens in the loaded record only; the bytes on disk change no earlier than the
    // next save.
    EXPECT_EQ(ReadBytes(folder.File("gm.dat")), bytes);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SaveFilesTest, AnUnreadableFileIsKeptAsideWithOneLine) {
    std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5};
    WriteBytes(folder.File("gm.dat"), junk);
    EXPECT_FALSE(saves.LoadGameData());
    // The file is renamed rather than copied: gm.dat itself is gone and its bytes, checked next,
    // are unchanged under the new name.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"gm.dat.bad"}));
    EXPECT_EQ(ReadBytes(folder.File("gm.dat.bad")), junk);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    // rfind with start position 0 can match only at index 0, so comparing with 0 is a starts-with
    // test. The reason inside the parentheses is left open.
    EXPECT_EQ(log.Entries()[0].text.rfind("SAVE: gm.dat is unreadable (", 0), 0u) << log.Entries()[0].text;
    EXPECT_NE(log.Entries()[0].text.find("kept as gm.dat.bad;"), std::string::npos);
    // Since the damaged bytes are already out of the way, saving under this name stays on; a later
    // save cannot overwrite them.
    EXPECT_TRUE(saves.IsSaving("gm.dat"));
    EXPECT_EQ(saves.TakeNotice(), "A damaged save file was kept aside as gm.dat.bad");
}

// Every unreadable start keeps its own copy under a new name; the five newest stay.
TEST_F(SaveFilesTest, UnreadableStartsInARowKeepTheFiveNewestCopies) {
    // Each turn builds a new SaveFiles with its own log, as a new start of the game would, so the
    // next number must come from the names in the folder and not from memory. The first copy has
    // no number and the second is .2, so turn 7 gives gm.dat.bad.7. Writing the turn number as
    // content lets the end of the test match each copy to its turn.
    for (std::uint8_t start = 1; start <= 7; ++start) {
        WriteBytes(folder.File("gm.dat"), {start, start});
        Log startLog;
        EXPECT_FALSE(SaveFiles(files, folder.Path(), startLog).LoadGameData());
        ASSERT_EQ(startLog.Entries().size(), 1u);
        const std::string name = start == 1 ? "gm.dat.bad" : "gm.dat.bad." + std::to_string(start);
        EXPECT_NE(startLog.Entries()[0].text.find("kept as " + name + ";"), std::string::npos) << startLog.Entries()[0].text;
    }
    // Seven copies were made and five stay: the unnumbered one, which counts as the oldest, and .2
    // are gone.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"gm.dat.bad.3", "gm.dat.bad.4", "gm.dat.bad.5", "gm.dat.bad.6",
                                                        "gm.dat.bad.7"}));
    for (std::uint8_t start = 3; start <= 7; ++start)
        EXPECT_EQ(ReadBytes(folder.File("gm.dat.bad." + std::to_string(start))), (std::vector<std::uint8_t>{start, start}));
}

TEST_F(SaveFilesTest, AKeptAsideCopyNeverReplacesAnother) {
    WriteBytes(folder.File("gm.dat.bad"), {1});     // older copies, one of another game's
    // The next copy takes the highest number plus one, here 10, although .2 to .8 are free.
    // Filling a gap would make the newest copy look older than .9.
    WriteBytes(folder.File("gm.dat.bad.9"), {9});
    WriteBytes(folder.File("gm.dat.bad.x"), {7});   // not one of ours: left alone
    WriteBytes(folder.File("gm.dat"), {42});
    EXPECT_FALSE(saves.LoadGameData());
    // Names() sorts as text, so .10 comes before .9.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"gm.dat.bad", "gm.dat.bad.10", "gm.dat.bad.9", "gm.dat.bad.x"}));
    EXPECT_EQ(ReadBytes(folder.File("gm.dat.bad.10")), (std::vector<std::uint8_t>{42}));
    EXPECT_EQ(ReadBytes(folder.File("gm.dat.bad")), (std::vector<std::uint8_t>{1}));
}

TEST_F(SaveFilesTest, AnAdsFileOfTheWrongRecordIsKeptAside) {
    // These bytes are a well-formed message of the other record, so parsing alone would succeed;
    // the load must also check which record it got.
    WriteBytes(folder.File("ads.dat"), save::WriteGameData(GameData{}));
    EXPECT_FALSE(saves.LoadAdsData());
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"ads.dat.bad"}));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].text.find("ads.dat"), std::string::npos);
}

// The settings have their own file beside the saves, under the same rules.
TEST_F(SaveFilesTest, SettingsLoadBackAndAnUnreadableFileIsKeptAside) {
    PlayerSettings settings;
    settings.musicVolume = 30;
    settings.ads = AdsMode::Off;
    ASSERT_TRUE(saves.SaveSettings(settings));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"settings.txt"}));
    EXPECT_EQ(test::ModeOf(folder.File("settings.txt")), 0600u);
    EXPECT_EQ(saves.LoadSettings(), settings);
    // The peek at the start and the full load must agree on a good file.
    EXPECT_EQ(PeekSettingsForStart(files, folder.Path()), settings);

    const std::vector<std::uint8_t> junk = {'v', 'o', 'l', 'u', 'm', 'e', '\n'};
    WriteBytes(folder.File("settings.txt"), junk);
    EXPECT_EQ(PeekSettingsForStart(files, folder.Path()), PlayerSettings{});  // renames nothing
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"settings.txt"}));
    // Unlike the peek above, which gave default settings and left the file in place, this load
    // moves the file aside and logs it.
    EXPECT_FALSE(saves.LoadSettings());
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"settings.txt.bad"}));
    EXPECT_EQ(ReadBytes(folder.File("settings.txt.bad")), junk);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].text.find("SAVE: settings.txt is unreadable (line 1: is not a name and a value"),
              std::string::npos)
        << log.Entries()[0].text;
    EXPECT_TRUE(saves.IsSaving("settings.txt"));
    EXPECT_TRUE(saves.SaveSettings(settings));  // the next save writes a new file
    EXPECT_EQ(saves.LoadSettings(), settings);
}

// What counts is what is read: bytes after the message's end read as absent, however
// many there are; a message that does not end within the bound is unreadable.
TEST_F(SaveFilesTest, OnlyTheFirstMebibyteOfAFileIsRead) {
    AdsData ads;
    ads.dicAds.Set("first", 2);
    std::vector<std::uint8_t> bytes = save::WriteAdsData(ads);
    // The padding is non-zero and runs 5,000,000 bytes past the bound, so a reader that took
    // trailing bytes into account, or refused by file size, would fail here.
    bytes.resize(SaveFiles::kMaxFileBytes + 5'000'000, 0xEE);
    WriteBytes(folder.File("ads.dat"), bytes);
    EXPECT_EQ(saves.LoadAdsData(), ads);
    EXPECT_TRUE(log.Entries().empty());

    // One byte longer than the bound and zero after the copied part. With the message's last byte
    // left out below, the reader runs to the bound without finding an end, and the error must name
    // that bound.
    std::vector<std::uint8_t> cut(SaveFiles::kMaxFileBytes + 1, 0);
    const std::vector<std::uint8_t> start = save::WriteAdsData(ads);
    std::copy(start.begin(), start.end() - 1, cut.begin());  // no MessageEnd within the bound
    WriteBytes(folder.File("ads.dat"), cut);
    EXPECT_FALSE(saves.LoadAdsData());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].text.find("in its first 1048576 bytes"), std::string::npos) << log.Entries()[0].text;
}

TEST_F(SaveFilesTest, ARecordItsReaderWouldRefuseIsNotWritten) {
    ASSERT_TRUE(saves.SaveGameData(SomeProgress(2)));
    const std::vector<std::uint8_t> before = ReadBytes(folder.File("gm.dat"));
    GameData huge;
    // 40,000 levels pass the bound if each takes more than about 26 bytes (1048576 / 40000). The
    // assertion after the loop checks this, so a more compact layout would show up there and not
    // as a puzzling failure of the save.
    for (std::int32_t level = 0; level < 40'000; ++level) huge.dicLevelInfo.Add(level, LevelInfo{1});
    ASSERT_GT(save::WriteGameData(huge).size(), SaveFiles::kMaxFileBytes);
    EXPECT_FALSE(saves.SaveGameData(huge));
    // The size is checked before the old file is touched, so refusing the new record costs the
    // player nothing already saved.
    EXPECT_EQ(ReadBytes(folder.File("gm.dat")), before);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].text.find("more than the 1048576"), std::string::npos) << log.Entries()[0].text;
}

TEST_F(SaveFilesTest, TemporariesOfACutShortSaveGoAtTheStart) {
    // A temporary is a save file's name, a dot and exactly six more characters. The first three
    // names fit and go. "Ab12C" has five characters, the kept-aside copies do not fit either, and
    // notes.txt belongs to no save file, so these four stay.
    for (const char* name : {"gm.dat.Ab12Cd", "ads.dat.x9Y8z7", "settings.txt.q1W2e3", "gm.dat.bad", "gm.dat.bad.2",
                             "gm.dat.Ab12C", "notes.txt"})
        WriteBytes(folder.File(name), {1});
    saves.RemoveLeftovers();
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"gm.dat.Ab12C", "gm.dat.bad", "gm.dat.bad.2", "notes.txt"}));
    // One line for each file removed, at Info level because a leftover is no damage to the saves.
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
}

TEST_F(SaveFilesTest, PeekRenamesNothing) {
    WriteBytes(folder.File("gm.dat"), {0});
    auto peeked = saves.PeekGameData();
    EXPECT_FALSE(peeked);
    // The reason travels in the result and not in the log, so a caller that only looks can decide
    // for itself what to print.
    EXPECT_FALSE(peeked.Error().empty());
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"gm.dat"}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SaveFilesTest, AShorterSaveLeavesNoOldBytesBehind) {
    // The first record holds two levels and the second none, so the second message is shorter.
    // Overwriting in place without truncating would leave the tail of the first behind it.
    ASSERT_TRUE(saves.SaveGameData(SomeProgress(3)));
    ASSERT_TRUE(saves.SaveGameData(GameData{}));
    EXPECT_EQ(ReadBytes(folder.File("gm.dat")), save::WriteGameData(GameData{}));
}

// One case: the step that fails, how the failure goes on, and which record must be loadable
// afterwards.
struct Interruption {
    Step step;
    Mode mode;
    bool newFileInPlace;  // the rename happened before the failure
};
// GoogleTest finds this overload by argument lookup and uses it to describe the parameter of a
// failed case; without it the message would show raw bytes.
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
    // The old file is written through the real file system, so the injected failure can only
    // strike the second save.
    ASSERT_TRUE(SaveFiles(real, folder.Path(), setupLog).SaveGameData(old));

    FailingFileSystem faulty(GetParam().step, GetParam().mode);
    Log log;
    EXPECT_FALSE(SaveFiles(faulty, folder.Path(), log).SaveGameData(next));
    // Shows that the chosen step was really reached and failed, so the save did not return false
    // for some other reason.
    EXPECT_EQ(faulty.failures, 1);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Entries()[0].text.rfind("SAVE: gm.dat ", 0), 0u) << log.Entries()[0].text;

    // Loading goes through the real file system again, as after a restart. It uses setupLog, which
    // must stay empty: whichever file survived is read without a complaint.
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

// The rows follow the order of the steps in a save. The flag is true for SyncFolder alone, because
// that step comes after the rename: the save reports failure, yet the new file already has its
// final name. A step added before the rename needs false, one after it true.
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
    FailingFileSystem faulty(Step::Write, Mode::FromThenOn);
    // One object makes all three attempts, so a failure must not switch it to silently skipping
    // later saves or reporting success.
    SaveFiles failing(faulty, folder.Path(), log);
    AdsData next = old;
    for (int i = 0; i < 3; ++i) {
        next.dicAds.Set("shop", i);
        EXPECT_FALSE(failing.SaveAdsData(next));
    }
    // The log is shared with the successful save above, so exactly three entries means one for
    // each failed attempt and none for the good one.
    EXPECT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(SaveFiles(real, folder.Path(), log).LoadAdsData(), old);
}

}  // namespace
}  // namespace sg
