// SPDX-License-Identifier: MIT
// The pause in the default scene: when it is offered, what its overlay covers, and how
// it gives way to the message box and ends with the battle.
#include <gtest/gtest.h>

#include <optional>

#include "battle/CubeSCreateWarrior.h"
#include "cannons/Cannon.h"
#include "units/EnemyS.h"
#include "units/EnergyBar.h"
#include "units/MushroomS.h"
#include "units/Warrior.h"
#include "menus/GiftPanelCode.h"
#include "menus/PauseMenu.h"
#include "platform/PointerRouter.h"
#include "scene/SceneFixture.h"

namespace sg {
namespace {

using test::SceneFixture;

struct PauseScene : SceneFixture {
    PauseMenu& pause = *world->FindObject(PauseMenu::kObjectName)->Get<PauseMenu>();

    void Press(Key key) {
        world->RunEventFrame([&] { world->QueueKey(key); });
    }
    void Click(const Ref<Button>& button) {
        const Vector3 centre = button->GetTransform().GetPosition();
        Tap({centre.x, centre.y});
    }
    [[nodiscard]] const SceneObject* TopAt(const Ref<Button>& button) {
        const Vector3 centre = button->GetTransform().GetPosition();
        return world->GetPointerRouter().HitTest({centre.x, centre.y});
    }
    [[nodiscard]] float Scale() { return world->GetTime().GetScale(); }
    Warrior& Place(const Ref<Button>& shopButton, int column) {
        Click(shopButton);
        Tap(ScreenPoint(ui->allCubes3[static_cast<std::size_t>(column)]->GetTransform().GetPosition()));
        return *ui->warriors.back();
    }
};

TEST(PauseMenu, OnlyARunningBattleNeitherWonNorLostPauses) {
    const struct {
        const char* name;
        std::optional<EWarType> battle;
        bool isWin, isLost;
        bool pauses;
    } cases[] = {
        {"menus", std::nullopt, false, false, false},
        {"campaign", EWarType::Campaing, false, false, true},
        {"open mode", EWarType::Battle, false, false, true},
        {"won", EWarType::Campaing, true, false, false},
        {"lost", EWarType::Battle, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PauseScene f;
        if (c.battle) f.Start(*c.battle);
        const float scaleBefore = c.isWin || c.isLost ? 0.0f : f.Scale();
        f.ui->isWin = c.isWin;
        f.ui->isLost = c.isLost;
        f.world->GetTime().SetScale(scaleBefore);
        f.Press(Key::Pause);
        EXPECT_EQ(f.pause.IsPaused(), c.pauses);
        EXPECT_EQ(f.pause.pnlPause->IsActive(), c.pauses);
        EXPECT_EQ(f.Scale(), c.pauses ? 0.0f : scaleBefore);
    }
}

TEST(PauseMenu, TheOverlayCoversTheBattleScreenAndItsResumeRestartsTime) {
    PauseScene f;
    f.Start(EWarType::Campaing);
    f.Click(f.pause.btPause);
    ASSERT_TRUE(f.pause.IsPaused());
    EXPECT_EQ(f.Scale(), 0.0f);
    // Nothing of the battle takes the pointer: not the strip, the exit, a cannon or a cell.
    ASSERT_TRUE(f.ui->cannons.size() > 2 && f.ui->cannons[2]->button);
    for (const Ref<Button>& covered :
         {f.ui->btIndianGirl, f.ui->btHomeGame, f.ui->btVideo, f.pause.btPause, f.ui->cannons[2]->button})
    {
        SCOPED_TRACE(covered->GetObject().GetName());
        EXPECT_TRUE(covered->GetObject().IsActiveInTree());
        EXPECT_EQ(f.TopAt(covered), f.pause.pnlPause.Get());
    }
    const Vector2 cell = f.ScreenPoint(f.ui->allCubes3[4]->GetTransform().GetPosition());
    EXPECT_EQ(f.world->GetPointerRouter().HitTest(cell), f.pause.pnlPause.Get());

    f.Click(f.pause.btResume);
    EXPECT_FALSE(f.pause.IsPaused());
    EXPECT_FALSE(f.pause.pnlPause->IsActive());
    EXPECT_EQ(f.Scale(), 1.0f);
}

TEST(PauseMenu, TheOverlayStepsAsideForAnOpenBoxAndComesBackAfterIt) {
    PauseScene f;
    f.Start(EWarType::Battle);
    f.Click(f.ui->btHomeGame);  // the exit question, asked before the pause
    f.Press(Key::Pause);
    ASSERT_TRUE(f.pause.IsPaused());
    EXPECT_FALSE(f.pause.pnlPause->IsActive());
    EXPECT_EQ(f.TopAt(f.ui->btNoMessage), &f.ui->btNoMessage->GetObject());

    f.Click(f.ui->btNoMessage);
    EXPECT_TRUE(f.pause.IsPaused());
    EXPECT_TRUE(f.pause.pnlPause->IsActive());
    EXPECT_EQ(f.Scale(), 0.0f);
    EXPECT_EQ(f.ui->warType, EWarType::Battle);
}

TEST(PauseMenu, LeavingThroughItsExitEndsThePauseWithTheBattle) {
    PauseScene f;
    f.Start(EWarType::Campaing);
    f.Press(Key::Pause);
    f.Click(f.pause.btPauseExit);
    EXPECT_EQ(f.ui->messageType, EMessageType::DOYOUEXIT);
    EXPECT_EQ(f.Scale(), 0.0f);
    f.Click(f.ui->btYesMessage);
    EXPECT_EQ(f.ui->warType, EWarType::Pause);
    EXPECT_FALSE(f.pause.IsPaused());
    EXPECT_FALSE(f.pause.pnlPause->IsActive());
    EXPECT_EQ(f.Scale(), 1.0f);
}

TEST(PauseMenu, ABattleStartedUnderAPauseEndsIt) {
    PauseScene f;
    f.Start(EWarType::Battle);
    f.Press(Key::Pause);
    f.Start(EWarType::Campaing);  // from the developer console: StartBattle sets time running
    f.world.Steps(1);
    EXPECT_FALSE(f.pause.IsPaused());
    EXPECT_FALSE(f.pause.pnlPause->IsActive());
    EXPECT_EQ(f.Scale(), 1.0f);
}

TEST(PauseMenu, AMinuteOfPauseCostsNothingAndNothingFallsDueAfterIt) {
    PauseScene f;
    CanvasUI::activeLevel = 24;  // every defender in the shop, the first wave after 30 s
    f.Start(EWarType::Campaing);
    f.ui->countMushroom = 1000;
    f.world.Seconds(1.0);
    Warrior& worker = f.Place(f.ui->btIndianGirl, 0);  // its mushroom is due at 31 s
    const Ref<Warrior> barrel(f.Place(f.ui->btBarrel, 4));
    f.world.Seconds(26.5);
    barrel->fireEffect->SetActive(true);  // lit: it explodes 3 s after its next step
    f.world.Seconds(0.5);
    EnemyS& enemy = f.world->Copy(*f.ui->creatureSlug);
    enemy.GetTransform().SetPosition(f.ui->cubeSCreateWarriors[0]->GetTransform().GetPosition());
    f.world.Steps(1);
    enemy.Damage(10.0f, EDamageType::Paw);  // its bar shows for 3 s from its next step
    f.world.Steps(1);
    ASSERT_TRUE(enemy.simpleBarEnergy->GetObject().IsActive());

    f.Press(Key::Pause);
    EXPECT_TRUE(f.world->GetPlayClock().IsHeld());
    EXPECT_TRUE(f.world->GetAudio().IsPaused());
    f.world.Seconds(60.0);
    f.Click(f.pause.btResume);
    EXPECT_FALSE(f.world->GetAudio().IsPaused());
    f.world.Steps(1);
    // Each was due during the minute on the wall clock; none is on the play clock.
    EXPECT_FALSE(worker.mushroomS->GetObject().IsActive());
    EXPECT_TRUE(barrel);
    EXPECT_TRUE(enemy.simpleBarEnergy->GetObject().IsActive());
    EXPECT_EQ(f.ui->waveCount, 0.0f);

    f.world.Seconds(3.0);
    EXPECT_TRUE(worker.mushroomS->GetObject().IsActive());
    EXPECT_FALSE(barrel);  // exploded
    EXPECT_FALSE(enemy.simpleBarEnergy->GetObject().IsActive());
    EXPECT_EQ(f.ui->waveCount, 1.0f);
}

TEST(PauseMenu, LosingTheFocusPausesARunningBattleAndGettingItBackLeavesThePause) {
    PauseScene f;
    f.world->RunEventFrame([&] { f.world->QueueFocus(false); });
    EXPECT_FALSE(f.pause.IsPaused());  // the menus have nothing to hold

    f.Start(EWarType::Battle);
    f.world->RunEventFrame([&] { f.world->QueueFocus(false); });
    EXPECT_TRUE(f.pause.IsPaused());
    f.world->RunEventFrame([&] { f.world->QueueFocus(true); });
    EXPECT_TRUE(f.pause.IsPaused());
    EXPECT_TRUE(f.pause.pnlPause->IsActive());
}

TEST(PauseMenu, EscapePausesAndResumesARunningBattleAndIsTheBackKeyElsewhere) {
    PauseScene f;
    f.Start(EWarType::Campaing);
    f.Press(Key::Escape);
    EXPECT_TRUE(f.pause.IsPaused());
    f.Press(Key::Escape);
    EXPECT_FALSE(f.pause.IsPaused());

    // Over an open box it is the back key: the box closes at the next step.
    f.Click(f.ui->btHomeGame);
    f.Press(Key::Escape);
    EXPECT_FALSE(f.pause.IsPaused());
    f.world.Steps(1);
    EXPECT_FALSE(f.ui->pnlMessage->GetObject().IsActive());
    EXPECT_FALSE(f.world.application().IsQuitRequested());
}

}  // namespace
}  // namespace sg
