// SPDX-License-Identifier: MIT
// `save show` and `save import`: the JSON both ways, and nothing written on an error.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/SaveTools.h"
#include "platform/CitedInput.h"
#include "persistence/RecordWriter.h"
#include "persistence/SaveTestSupport.h"
#include "platform/FileSystem.h"

namespace sg {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
using test::WriteText;

// Compared as exact text: key order and the absence of spaces are part of the expected output.
// Show ends it with a newline, which the tests add.
const std::string kDefaults =
    R"({"gm.dat":{"isVersion":1,"maxLevel":1,"okLevel":0,"isRemoveAds":false,"highestFinishedLevel":-1,"dicLevelInfo":[]},)"
    R"("ads.dat":{"dicAds":[]}})";

// Dictionaries appear as lists of [key, value] pairs, which keeps their order and lets level
// numbers stay integers; keys of a JSON object would have to be strings.
const std::string kSample =
    R"({"gm.dat":{"isVersion":1,"maxLevel":1,"okLevel":0,"isRemoveAds":false,"highestFinishedLevel":4,"dicLevelInfo":[[0,3],[1,2]]},)"
    R"("ads.dat":{"dicAds":[["first",2],["shop",1]]}})";

// In these tests code 0 is success, 1 goes with an unreadable save file or a folder in use, and 2
// with input or paths the tool cannot take.
struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

ToolRun Show(const std::string& folder) {
    std::ostringstream out, err;
    int code = RunSaveShow(folder, out, err);
    return {code, out.str(), err.str()};
}

// The JSON lies in a temporary folder of its own, so whatever appears in `folder` was put there by
// the import.
ToolRun Import(const std::string& folder, const std::string& json) {
    TempFolder input;
    WriteText(input.File("save.json"), json);
    std::ostringstream out, err;
    int code = RunSaveImport(folder, input.File("save.json"), out, err);
    return {code, out.str(), err.str()};
}

TEST(SaveTools, ShowWithoutFilesPrintsNewRecords) {
    TempFolder folder;
    ToolRun run = Show(folder.Path());
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, kDefaults + "\n");
    EXPECT_EQ(run.err, "");
    // Showing must leave no trace, not even the lock file that an import leaves behind.
    EXPECT_TRUE(folder.Names().empty());
}

TEST(SaveTools, ImportThenShowGivesTheSameJson) {
    TempFolder folder;
    ToolRun imported = Import(folder.Path(), kSample);
    EXPECT_EQ(imported.code, 0) << imported.err;
    // Checked before Show runs, so the "lock" entry comes from the import.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"ads.dat", "gm.dat", "lock"}));
    ToolRun shown = Show(folder.Path());
    EXPECT_EQ(shown.code, 0);
    EXPECT_EQ(shown.out, kSample + "\n");
}

TEST(SaveTools, ImportInsertsThePairsInOrderIntoNewDictionaries) {
    TempFolder folder;
    ASSERT_EQ(Import(folder.Path(), kSample).code, 0);
    GameData game;
    game.highestFinishedLevel = 4;
    game.dicLevelInfo.Add(0, LevelInfo{3});
    game.dicLevelInfo.Add(1, LevelInfo{2});
    // Comparing bytes is stricter than comparing JSON: it also covers what the message stores
    // about the dictionary itself, such as its version and hash size. The import must therefore
    // fill a new dictionary the way two calls of Add do.
    EXPECT_EQ(ReadBytes(folder.File("gm.dat")), save::WriteGameData(game));
}

TEST(SaveTools, ShowGivesWhatTheGameWouldUse) {
    TempFolder folder;
    GameData old;
    // An old version gets the same treatment as in a load by the game: the highest finished level
    // goes from 6 to -1 while the stars of level 2 stay, so the output differs from the file's
    // contents.
    old.isVersion = 0;
    old.highestFinishedLevel = 6;
    old.dicLevelInfo.Add(2, LevelInfo{1});
    WriteBytes(folder.File("gm.dat"), save::WriteGameData(old));
    ToolRun run = Show(folder.Path());
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find(R"("isVersion":1,)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"("highestFinishedLevel":-1,"dicLevelInfo":[[2,1]])"), std::string::npos) << run.out;
}

TEST(SaveTools, ShowWarnsAboutAnUnreadableFileAndRenamesNothing) {
    TempFolder folder;
    WriteBytes(folder.File("ads.dat"), {0, 1, 2});
    ToolRun run = Show(folder.Path());
    EXPECT_EQ(run.code, 1);
    // Both records are still printed, with new-record values standing in for the unreadable one.
    // The exit code and the warning are what tell this apart from an empty folder.
    EXPECT_EQ(run.out, kDefaults + "\n");
    EXPECT_EQ(run.err.rfind("warning: " + folder.File("ads.dat") + " is unreadable: ", 0), 0u) << run.err;
    // One line in all: ads.dat is unreadable, but the missing gm.dat is normal and earns no
    // warning.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"ads.dat"}));
}

// One faulty document and the message it must give. The name becomes part of the test's name, so
// it has to be unique and made of letters, digits or underscores.
struct BadImport {
    const char* name;
    std::string json;
    std::string expectedError;  // after "error: FILE: "
};
// Test names show the case, not its bytes.
void PrintTo(const BadImport& bad, std::ostream* out) { *out << bad.name; }

// Supplies a valid, empty ads.dat, so the only fault in the document is the one in the given body.
std::string WithGm(const std::string& gmBody) { return R"({"gm.dat":{)" + gmBody + R"(},"ads.dat":{"dicAds":[]}})"; }
// Ends with a comma, so whatever is appended must start with another key.
const std::string kGmStart = R"("isVersion":1,"maxLevel":1,"okLevel":0,"isRemoveAds":false,)";

class SaveImportErrors : public testing::TestWithParam<BadImport> {};

TEST_P(SaveImportErrors, NameTheKeyAndWriteNothing) {
    TempFolder folder;
    std::vector<std::uint8_t> old = save::WriteGameData(GameData{});
    // A file is already there, so a failed import that wrote even part of its work would show as
    // changed bytes or an extra name.
    WriteBytes(folder.File("gm.dat"), old);
    TempFolder input;
    WriteText(input.File("save.json"), GetParam().json);
    std::ostringstream out, err;
    int code = RunSaveImport(folder.Path(), input.File("save.json"), out, err);
    EXPECT_EQ(code, 2);
    // The whole text is compared, so a second message after the first error would fail the test as
    // well.
    EXPECT_EQ(err.str(), "error: " + input.File("save.json") + ": " + GetParam().expectedError + "\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"gm.dat"}));
    EXPECT_EQ(ReadBytes(folder.File("gm.dat")), old);
}

// The integer cases sit just outside the range: 2147483648 is one above the largest 32-bit value
// and -2147483649 one below the smallest. 4294967296 would turn into 0 if it were cut to 32 bits.
// Indexes count from 0, so dicLevelInfo[1][1] is the second pair's value. In missingFile gm.dat is
// empty as well, yet the error names ads.dat: both files must be present before the contents of
// either are examined.
INSTANTIATE_TEST_SUITE_P(
    SaveTools, SaveImportErrors,
    testing::Values(
        BadImport{"missingFile", R"({"gm.dat":)" + std::string(R"({})") + "}", "ads.dat: is missing"},
        BadImport{"missingKey", WithGm(R"("isVersion":1,"maxLevel":1,"okLevel":0,"isRemoveAds":false,"dicLevelInfo":[])"),
                  "gm.dat.highestFinishedLevel: is missing"},
        BadImport{"unknownKey", WithGm(kGmStart + R"("highestFinishedLevel":0,"dicLevelInfo":[],"extra":1)"),
                  "gm.dat.extra: is not a key of the save JSON"},
        BadImport{"notAnInteger", WithGm(kGmStart + R"("highestFinishedLevel":1.5,"dicLevelInfo":[])"),
                  "gm.dat.highestFinishedLevel: is not an integer"},
        BadImport{"tooLarge", WithGm(kGmStart + R"("highestFinishedLevel":2147483648,"dicLevelInfo":[])"),
                  "gm.dat.highestFinishedLevel: is outside the 32-bit range"},
        BadImport{"tooSmall", WithGm(kGmStart + R"("highestFinishedLevel":-2147483649,"dicLevelInfo":[])"),
                  "gm.dat.highestFinishedLevel: is outside the 32-bit range"},
        BadImport{"notABoolean", WithGm(R"("isVersion":1,"maxLevel":1,"okLevel":0,"isRemoveAds":0,"highestFinishedLevel":0,"dicLevelInfo":[])"),
                  "gm.dat.isRemoveAds: is not true or false"},
        BadImport{"notAPair", WithGm(kGmStart + R"("highestFinishedLevel":0,"dicLevelInfo":[[1,2,3]])"),
                  "gm.dat.dicLevelInfo[0]: is not a pair [key, value]"},
        BadImport{"starsOutOfRange", WithGm(kGmStart + R"("highestFinishedLevel":0,"dicLevelInfo":[[0,1],[1,4294967296]])"),
                  "gm.dat.dicLevelInfo[1][1]: is outside the 32-bit range"},
        BadImport{"duplicateLevel", WithGm(kGmStart + R"("highestFinishedLevel":0,"dicLevelInfo":[[3,1],[3,2]])"),
                  "gm.dat.dicLevelInfo[1]: level 3 occurs twice"},
        BadImport{"duplicateCounter",
                  R"({"gm.dat":{)" + kGmStart + R"("highestFinishedLevel":0,"dicLevelInfo":[]},"ads.dat":{"dicAds":[["win",1],["win",2]]}})",
                  "ads.dat.dicAds[1]: key \"win\" occurs twice"},
        BadImport{"counterKeyNotAString",
                  R"({"gm.dat":{)" + kGmStart + R"("highestFinishedLevel":0,"dicLevelInfo":[]},"ads.dat":{"dicAds":[[1,1]]}})",
                  "ads.dat.dicAds[0][0]: is not a string"},
        BadImport{"duplicateJsonKey", WithGm(kGmStart + R"("highestFinishedLevel":0,"highestFinishedLevel":1,"dicLevelInfo":[])"),
                  "gm.dat.highestFinishedLevel: the key occurs twice"},
        BadImport{"notAnObject", "[]", "the document: is not an object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveTools, ImportOfMalformedJsonWritesNothing) {
    TempFolder folder;
    ToolRun run = Import(folder.Path(), R"({"gm.dat": )");
    EXPECT_EQ(run.code, 2);
    // Only the start is fixed, because the rest depends on how the parser words its complaint.
    EXPECT_EQ(run.err.rfind("error: ", 0), 0u);
    EXPECT_TRUE(folder.Names().empty());
}

TEST(SaveTools, ImportOfAMissingFileWritesNothing) {
    TempFolder folder;
    std::ostringstream out, err;
    EXPECT_EQ(RunSaveImport(folder.Path(), folder.File("none.json"), out, err), 2);
    EXPECT_EQ(err.str(), "error: cannot read " + folder.File("none.json") + "\n");
    EXPECT_TRUE(folder.Names().empty());
}

// What the reader would refuse is refused by the import, not found at the next start.
TEST(SaveTools, ImportRefusesARecordTheGameCouldNotReadBack) {
    TempFolder folder;
    std::string levels;
    // Builds [0,1],[1,1] and so on, with a comma before each pair except the first. Every pair is
    // valid by itself; only the size of the finished record is at fault.
    for (int level = 0; level < 40'000; ++level) levels += (level ? ",[" : "[") + std::to_string(level) + ",1]";
    ToolRun run = Import(folder.Path(), WithGm(kGmStart + R"("highestFinishedLevel":0,"dicLevelInfo":[)" + levels + "]"));
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(": gm.dat: the record takes "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("more than the 1048576 that the game reads"), std::string::npos) << run.err;
    EXPECT_TRUE(folder.Names().empty());
}

TEST(SaveTools, ImportRefusesJsonNestedTooDeep) {
    TempFolder folder;
    // The brackets are balanced, so depth is the only fault. Without a limit, a parser that
    // recurses once for each level could exhaust the stack here instead of returning an error.
    const std::string deep(100'000, '[');
    ToolRun run = Import(folder.Path(), WithGm(kGmStart + R"("highestFinishedLevel":0,"dicLevelInfo":)" + deep +
                                               std::string(100'000, ']')));
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("nest deeper than 32 levels"), std::string::npos) << run.err;
    EXPECT_TRUE(folder.Names().empty());
}

TEST(SaveTools, ImportReadsStandardInputForADash) {
    TempFolder folder;
    std::istringstream input(kSample);
    // cin is lent the buffer of a local stream. It gets its own buffer back before the first
    // check, since it must not be left pointing at `input` once that is destroyed.
    std::streambuf* saved = std::cin.rdbuf(input.rdbuf());
    std::ostringstream out, err;
    const int code = RunSaveImport(folder.Path(), "-", out, err);
    std::cin.rdbuf(saved);
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_EQ(Show(folder.Path()).out, kSample + "\n");
}

TEST(SaveTools, FoldersAndFilesInTheWrongPlaceGetTheirOwnError) {
    TempFolder folder;
    std::ostringstream out, err;
    // A folder can exist and still not be readable as a file, so it gets a reason of its own and
    // not the plain "cannot read" of a missing file.
    EXPECT_EQ(RunSaveImport(folder.Path(), folder.Path(), out, err), 2);
    EXPECT_EQ(err.str(), "error: cannot read " + folder.Path() + ": it is a folder\n");
    WriteText(folder.File("plain"), "x");
    // The opposite mix-up: a plain file given as the data folder. It is an error with no output,
    // unlike a folder without saves, which prints new records.
    ToolRun shown = Show(folder.File("plain"));
    EXPECT_EQ(shown.code, 2);
    EXPECT_EQ(shown.err, "error: the data folder " + folder.File("plain") + " is not a folder\n");
    EXPECT_EQ(shown.out, "");
}

// One game per folder: an import into a folder a game holds writes nothing.
TEST(SaveTools, ImportIntoAFolderInUseWritesNothing) {
    TempFolder folder;
    const FolderLock game = FolderLock::Take(folder.Path());
    // If the lock were not held, the import would rightly succeed and the checks below would blame
    // the wrong code.
    ASSERT_TRUE(game.IsHeld());
    ToolRun run = Import(folder.Path(), kSample);
    // The code is 1 and not 2, because nothing is wrong with the input: the same command can work
    // once the game has ended.
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("is in use by another game of Shroomguard"), std::string::npos) << run.err;
    // The lock file was made by Take above, so the import itself added nothing.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"lock"}));
}

TEST(SaveTools, ShowReadsWithoutTheLockAndBoundsWhatTheGameWouldNot) {
    TempFolder folder;
    const FolderLock game = FolderLock::Take(folder.Path());
    GameData beyond;
    // The largest 32-bit value is well-formed in the file but beyond what the game uses, so Show
    // must print the bounded 39. The bounding is no error: the code stays 0.
    beyond.highestFinishedLevel = 2147483647;
    WriteBytes(folder.File("gm.dat"), save::WriteGameData(beyond));
    ToolRun run = Show(folder.Path());
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(R"("highestFinishedLevel":39,)"), std::string::npos) << run.out;
}

// A hostile key is cited cut short, and nothing in it reaches the terminal raw.
TEST(SaveTools, HostileInputIsCitedCutAndEscaped) {
    TempFolder folder;
    const std::string key = "\\u001b[2J" + std::string(10'000, 'k');  // ESC, as JSON writes it
    ToolRun run = Import(folder.Path(), WithGm(kGmStart + R"("highestFinishedLevel":0,"dicLevelInfo":[],")" + key + R"(":1)"));
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    EXPECT_NE(run.err.find("gm.dat.\\x1b[2Jkkk"), std::string::npos) << run.err.substr(0, 300);
    // The key is over 10,000 characters long, so a message this short is possible only if the key
    // was cut.
    EXPECT_LT(run.err.size(), 400u);
}

TEST(CitedInput, EscapesControlsAndCutsLongText) {
    const struct {
        std::string text;
        std::string cited;
    } cases[] = {
        {"plain words", "plain words"},
        {"tab\there\nnew line\r", "tab\\there\\nnew line\\r"},
        {std::string("nul\0bell\a del\x7f", 14), "nul\\x00bell\\x07 del\\x7f"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},          // UTF-8 stays
        {"caf\xe9", "caf\\xe9"},                 // Latin-1 does not
        {"csi \xc2\x9b", "csi \\u009b"},        // a C1 control
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},    // a surrogate is not UTF-8
        {std::string(201, 'a'), std::string(200, 'a') + "..."},
        {std::string(200, 'a'), std::string(200, 'a')},
    };
    for (const auto& c : cases) EXPECT_EQ(CiteInput(c.text), c.cited);
}

}  // namespace
}  // namespace sg
