// SPDX-License-Identifier: MIT
// The controller's four save operations through the world's file system.
#include <gtest/gtest.h>

#include "battle/CanvasUI.h"
#include "persistence/SaveTestSupport.h"
#include "platform/World.h"
#include "platform/headless/RecordingApplication.h"
#include "platform/headless/RecordingAudioOutput.h"
#include "platform/headless/VirtualClock.h"
#include "platform/posix/PosixFileSystem.h"

namespace sg {
namespace {

// Runs the canvas controller inside a world whose clock, audio output and application are test
// doubles, while the file system and folder come from the test. A test sets gameData or adsData
// through ui(), calls the save and load operations, then checks the records, the log or the names
// left in the folder. Two ControllerWorlds on one folder share nothing but its files, which is how
// a restart is played. The file system is passed as a pointer, so the test declares it before the
// world that uses it.
class ControllerWorld {
public:
    ControllerWorld(FileSystem* files, const std::string& folder)
        : world_(WorldServices{clock_, audio_, application_, Log::Mode::Memory, 1, files, folder}),
          ui_(world_.CreateObject("canvas").Add<CanvasUI>()) {}

    CanvasUI& ui() { return ui_; }
    World& world() { return world_; }

private:
    // Members are built in this order and destroyed in reverse: world_ is made from the three
    // above it, and ui_ refers to an object that lives in world_.
    VirtualClock clock_;
    RecordingAudioOutput audio_;
    RecordingApplication application_;
    World world_;
    CanvasUI& ui_;
};

TEST(CanvasUISave, SavesAndLoadsBothRecords) {
    test::TempFolder folder;
    PosixFileSystem files;
    {
        // The first world is gone before the second is built, so the values below can only have
        // come from the folder.
        ControllerWorld first(&files, folder.Path());
        first.ui().gameData.highestFinishedLevel = 0;
        first.ui().gameData.dicLevelInfo.Add(0, LevelInfo{2});
        first.ui().adsData.dicAds.Add("first", 1);
        first.ui().Save(first.ui().gameData);
        first.ui().SaveAds(first.ui().adsData);
    }
    ControllerWorld second(&files, folder.Path());
    second.ui().Load();
    second.ui().LoadAds();
    EXPECT_EQ(second.ui().gameData.highestFinishedLevel, 0);
    ASSERT_NE(second.ui().gameData.dicLevelInfo.Find(0), nullptr);
    EXPECT_EQ(second.ui().gameData.dicLevelInfo.Find(0)->starCount, 2);
    EXPECT_EQ(*second.ui().adsData.dicAds.Find("first"), 1);
    EXPECT_TRUE(second.world().GetLog().Entries().empty());
}

TEST(CanvasUISave, MissingFilesKeepTheNewRecords) {
    test::TempFolder folder;
    PosixFileSystem files;
    ControllerWorld world(&files, folder.Path());
    world.ui().Load();
    world.ui().LoadAds();
    EXPECT_EQ(world.ui().gameData, GameData{});
    EXPECT_EQ(world.ui().adsData, AdsData{});
    // Loading must not create the files it failed to find.
    EXPECT_TRUE(folder.Names().empty());
}

TEST(CanvasUISave, WithoutAFileSystemNothingHappens) {
    // With a null file system both operations do nothing: Load leaves the 3 in place instead of
    // resetting the record.
    ControllerWorld world(nullptr, "");
    world.ui().gameData.highestFinishedLevel = 3;
    world.ui().Save(world.ui().gameData);
    world.ui().Load();
    EXPECT_EQ(world.ui().gameData.highestFinishedLevel, 3);
}

TEST(CanvasUISave, AnUnreadableFileIsKeptAsideAndLoggedOnce) {
    test::TempFolder folder;
    test::WriteBytes(folder.File("gm.dat"), {0xFF});
    PosixFileSystem files;
    ControllerWorld world(&files, folder.Path());
    world.ui().Load();
    EXPECT_EQ(world.ui().gameData, GameData{});
    // The whole listing is compared, so gm.dat itself must be gone: it was renamed, not copied.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"gm.dat.bad"}));
    ASSERT_EQ(world.world().GetLog().Entries().size(), 1u);
    // rfind with position 0 can match only at the start, so this tests for the prefix.
    EXPECT_EQ(world.world().GetLog().Entries()[0].text.rfind("SAVE: ", 0), 0u);
}

}  // namespace
}  // namespace sg
