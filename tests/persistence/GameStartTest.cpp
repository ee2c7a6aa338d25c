// SPDX-License-Identifier: MIT
// The whole game's start on a troubled data folder: what the player is told on screen
// (and a script's dump), what is left of a killed save, and values at the edge of the
// range that the console sets.
#include <gtest/gtest.h>

#include <cerrno>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "battle/CanvasUI.h"
#include "common/FailingFileSystem.h"
#include "persistence/SaveNotice.h"
#include "persistence/SaveTestSupport.h"
#include "platform/Clock.h"
#include "platform/PointerRouter.h"
#include "platform/World.h"
#include "platform/posix/PosixFileSystem.h"
#include "reliability/LongRunGame.h"

namespace sg {
namespace {

using reliability::LongRunGame;
using test::FailingFileSystem;

std::optional<std::string> Notice(const LongRunGame& game) {
    const CanvasUI& ui = game.GetCanvasUI();
    if (!ui.saveNotice) return std::string("no notice in the scene");
    return ui.saveNotice->GetShownText();
}

// Runs a script on the files and folder; every dump it printed.
std::vector<nlohmann::json> RunScript(FileSystem& files, const std::string& folder, const std::string& text) {
    ScriptOptions options;
    options.dataFolder = folder;
    options.files = &files;
    std::ostringstream out, err;
    ScriptRunner runner(options, out, err);
    std::istringstream script(text);
    const ScriptParseResult parsed = ParseScript(script);
    EXPECT_FALSE(parsed.error) << *parsed.error;
    EXPECT_EQ(runner.Run(parsed.commands), 0) << err.str();
    std::istringstream lines(out.str());
    std::vector<nlohmann::json> dumps;
    for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
    return dumps;
}

void WinTheBattle(LongRunGame& game) {
    CanvasUI& ui = game.GetCanvasUI();
    game.EventFrame([&] { ui.waveCount = ui.waveCountMax; });
    game.Frame();
    ASSERT_TRUE(ui.isWin);
    ASSERT_TRUE(game.Click("btYesOnlyMessage"));
}

TEST(GameStart, ADamagedProgressFileIsKeptAsideAndThePlayerIsTold) {
    LongRunGame game(1);
    EXPECT_EQ(Notice(game), std::nullopt);
    test::WriteBytes(game.GetDataFolder() + "/gm.dat", {0xDE, 0xAD});
    game.Restart();
    EXPECT_EQ(Notice(game), "A damaged save file was kept aside as gm.dat.bad");
    EXPECT_EQ(test::ReadBytes(game.GetDataFolder() + "/gm.dat.bad"), (std::vector<std::uint8_t>{0xDE, 0xAD}));
    // A short notice that takes no pointer, so play goes on under it; it goes by itself.
    const SceneObject* top = game.GetWorld().GetPointerRouter().HitTest({640.0f, 574.0f});
    EXPECT_TRUE(!top || top->GetName().find("SaveNotice") == std::string::npos) << top->GetName();
    game.Frames(static_cast<int>(SaveNotice::kShownSeconds / Time::fixedStep) + 1);
    EXPECT_EQ(Notice(game), std::nullopt);
}

TEST(GameStart, AFullDiskIsToldOncePerGameWhilePlayGoesOn) {
    FailingFileSystem files(FailingFileSystem::Step::CreateTempFile, FailingFileSystem::Mode::UntilCleared, ENOSPC);
    LongRunGame game(1, &files);
    // The start counts a launch in "ads.dat" at once.
    EXPECT_EQ(Notice(game), "Progress cannot be saved: the disk is full");
    ASSERT_TRUE(game.Click("btCampaing"));
    ASSERT_TRUE(game.Click("level1"));
    game.Frames(static_cast<int>(SaveNotice::kShownSeconds / Time::fixedStep) + 1);
    EXPECT_EQ(Notice(game), std::nullopt);
    const int failuresBefore = files.failures;
    WinTheBattle(game);
    EXPECT_GT(files.failures, failuresBefore) << "the win's save failed too";
    EXPECT_EQ(Notice(game), std::nullopt) << "once per cause and game";
    EXPECT_EQ(game.GetCanvasUI().gameData.highestFinishedLevel, 0) << "the game goes on with what it holds";

    game.Restart();  // a new game is told again
    EXPECT_EQ(Notice(game), "Progress cannot be saved: the disk is full");
}

TEST(GameStart, TheTemporariesOfAKilledSaveAreRemoved) {
    LongRunGame game(1);
    test::WriteBytes(game.GetDataFolder() + "/gm.dat.Qw3rTy", {1, 2, 3});
    test::WriteBytes(game.GetDataFolder() + "/ads.dat.0a1B2c", {4});
    game.Restart();
    for (const std::string& name : test::NamesIn(game.GetDataFolder()))
        EXPECT_TRUE(name == "gm.dat" || name == "ads.dat") << name;
}

// The console may set any level and any mushroom count; winning or collecting next
// must not overflow (the sanitizer build runs this).
TEST(GameStart, ConsoleValuesAtTheTopOfTheRangeDoNotOverflow) {
    LongRunGame game(1);
    CanvasUI& ui = game.GetCanvasUI();
    game.EventFrame([&] {
        CanvasUI::activeLevel = std::numeric_limits<int>::max();
        ui.StartBattle(EWarType::Campaing);
    });
    WinTheBattle(game);
    EXPECT_EQ(CanvasUI::activeLevel, 39);
    EXPECT_EQ(game.GetCanvasUI().currentPageIndex, 3);

    game.EventFrame([&] {
        ui.StartBattle(EWarType::Battle);
        ui.countMushroom = std::numeric_limits<int>::max();
        ui.AddMushroom(200);
    });
    EXPECT_EQ(ui.countMushroom, std::numeric_limits<int>::max());
}

// The dump's `notice`: the text on screen, or null.
TEST(GameStart, TheDumpShowsTheNotice) {
    test::TempFolder folder;
    FailingFileSystem files(FailingFileSystem::Step::Rename, FailingFileSystem::Mode::UntilCleared, EROFS);
    const std::vector<nlohmann::json> dumps = RunScript(files, folder.Path(), "dump\nwait 7\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["notice"], "Progress cannot be saved: the disk is read-only");
    EXPECT_TRUE(dumps[1]["notice"].is_null());
}

// Text that is not UTF-8 (an ad network's message in Latin-1, here) reaches a dump,
// which prints it with the bytes replaced rather than stopping the script.
TEST(GameStart, ADumpOfTextThatIsNotUtf8IsPrinted) {
    test::TempFolder folder;
    PosixFileSystem files;
    const std::vector<nlohmann::json> dumps = RunScript(files, folder.Path(), "ad banner failed caf\xe9 \xff\ndump\n");
    ASSERT_EQ(dumps.size(), 1u);
    const nlohmann::json& dump = dumps[0];
    bool found = false;
    for (const auto& entry : dump["log"])
        found = found || entry["text"].get<std::string>().find("caf\xef\xbf\xbd \xef\xbf\xbd") != std::string::npos;
    EXPECT_TRUE(found) << dump.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace
}  // namespace sg
