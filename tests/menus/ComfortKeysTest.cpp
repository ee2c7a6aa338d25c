// SPDX-License-Identifier: MIT
// The keyboard in the default scene: a key reaches a button only where a click could,
// and M mutes without touching the game.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "menus/GiftPanelCode.h"
#include "menus/PauseMenu.h"
#include "scene/SceneFixture.h"
#include "units/Warrior.h"

namespace sg {
namespace {

using test::SceneFixture;

// Each test builds its own scene, sends keys through Press, which queues them inside an event
// frame, and reads the outcome from the game's state: the chosen warrior, the message box, the
// opened links, the mute and the time scale. One case also uses Press to put the pause up as a
// cover. Selected is empty when no warrior is chosen, so a comparison with a type fails then too.
struct KeysScene : SceneFixture {
    void Press(Key key) {
        world->RunEventFrame([&] { world->QueueKey(key); });
    }
    [[nodiscard]] std::optional<EWarriorType> Selected() const {
        if (!ui->selectedWarrior) return std::nullopt;
        return ui->selectedWarrior->warriorType;
    }
};

TEST(KeyboardControls, AShopKeyChoosesOnlyWhereAClickOnTheStripWouldLand) {
    const struct {
        const char* name;
        std::function<void(KeysScene&)> cover;
        bool chooses;
    } cases[] = {
        {"battle screen", [](KeysScene&) {}, true},
        {"main screen over it", [](KeysScene& f) { f.ui->ShowMainPanel(); }, false},
        {"message box", [](KeysScene& f) { f.ui->ShowMessage(EMessageType::DOYOUEXIT); }, false},
        {"pause", [](KeysScene& f) { f.Press(Key::Pause); }, false},
    };
    // A new scene per row keeps one cover from reaching the next. A refused Digit3 must leave the
    // Worker chosen, not clear the choice.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeysScene f;
        f.Start(EWarType::Campaing);
        c.cover(f);
        f.Press(Key::Digit3);
        EXPECT_EQ(f.Selected(), c.chooses ? EWarriorType::Archer : EWarriorType::Worker);
    }
}

TEST(KeyboardControls, EnterAnswersOnlyAnOpenBoxThatNothingCovers) {
    KeysScene f;
    f.Press(Key::Enter);
    EXPECT_TRUE(f.world.application().urls.empty());

    f.ui->ShowMessage(EMessageType::RATEUS);
    // The box stays open beneath this panel, so Enter must neither close it nor open a link until
    // the panel is off.
    f.ui->pnlLoading->SetActive(true);  // over every screen and the box
    f.Press(Key::Enter);
    EXPECT_TRUE(f.ui->IsMessageShown());
    EXPECT_TRUE(f.world.application().urls.empty());

    f.ui->pnlLoading->SetActive(false);
    f.Press(Key::Enter);
    EXPECT_FALSE(f.ui->IsMessageShown());
    EXPECT_EQ(f.world.application().urls.size(), 1u);
}

TEST(KeyboardControls, MTogglesTheMuteAndLeavesTheBattleAsItWas) {
    KeysScene f;
    f.Start(EWarType::Battle);
    f.world.Steps(10);
    f.Press(Key::Mute);
    EXPECT_TRUE(f.world.audio().IsMuted());
    // A scale of 1 shows that time still runs: muting did not pause the battle.
    EXPECT_EQ(f.world->GetTime().GetScale(), 1.0f);
    EXPECT_EQ(f.ui->warType, EWarType::Battle);
    f.Press(Key::Mute);
    EXPECT_FALSE(f.world.audio().IsMuted());
}

}  // namespace
}  // namespace sg
