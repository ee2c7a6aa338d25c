// `save show` and `save import`: the JSON both ways, and nothing written on an error.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/SaveTools.h"
#include "persistence/RecordWriter.h"
#include "persistence/SaveTestSupport.h"
#include "platform/FileSystem.h"

namespace sg {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
using test::WriteText;

const std::string kDefaults =
    R"({"gm.dat":{"isVersion":1,"maxLevel":1,"okLevel":0,"isRemoveAds":false,"highestFinishedLevel":-1,"dicLevelInfo":[]},)"
    R"("ads.dat":{"dicAds":[]}})";

const std::string kSample =
    R"({"gm.dat":{"isVersion":1,"maxLevel":1,"okLevel":0,"isRemoveAds":false,"highestFinishedLevel":4,"dicLevelInfo":[[0,3],[1,2]]},)"
    R"("ads.dat":{"dicAds":[["first",2],["shop",1]]}})";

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
    EXPECT_TRUE(folder.Names().empty());
}

TEST(SaveTools, ImportThenShowGivesTheSameJson) {
    TempFolder folder;
    ToolRun imported = Import(folder.Path(), kSample);
    EXPECT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"ads.dat", "gm.dat"}));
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
    EXPECT_EQ(ReadBytes(folder.File("gm.dat")), save::WriteGameData(game));
}

TEST(SaveTools, ShowGivesWhatTheGameWouldUse) {
    TempFolder folder;
    GameData old;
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
    EXPECT_EQ(run.out, kDefaults + "\n");
    EXPECT_EQ(run.err.rfind("warning: " + folder.File("ads.dat") + " is unreadable: ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"ads.dat"}));
}

struct BadImport {
    const char* name;
    std::string json;
    std::string expectedError;  // after "error: FILE: "
};
// Test names show the case, not its bytes.
void PrintTo(const BadImport& bad, std::ostream* out) { *out << bad.name; }

std::string WithGm(const std::string& gmBody) { return R"({"gm.dat":{)" + gmBody + R"(},"ads.dat":{"dicAds":[]}})"; }
const std::string kGmStart = R"("isVersion":1,"maxLevel":1,"okLevel":0,"isRemoveAds":false,)";

class SaveImportErrors : public testing::TestWithParam<BadImport> {};

TEST_P(SaveImportErrors, NameTheKeyAndWriteNothing) {
    TempFolder folder;
    std::vector<std::uint8_t> old = save::WriteGameData(GameData{});
    WriteBytes(folder.File("gm.dat"), old);
    TempFolder input;
    WriteText(input.File("save.json"), GetParam().json);
    std::ostringstream out, err;
    int code = RunSaveImport(folder.Path(), input.File("save.json"), out, err);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(err.str(), "error: " + input.File("save.json") + ": " + GetParam().expectedError + "\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"gm.dat"}));
    EXPECT_EQ(ReadBytes(folder.File("gm.dat")), old);
}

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

}  // namespace
}  // namespace sg
