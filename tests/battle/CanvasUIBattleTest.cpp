// SPDX-License-Identifier: MIT
// The controller's start-up, its tick, and the life of a battle: start, stop, loss,
// victory with its stars, and the back key.
#include <gtest/gtest.h>

#include "units/EnemyS.h"

#include <string>
#include <vector>

#include "battle/BattleFixture.h"

namespace sg {
namespace {

using test::BattleFixture;

// Drives the controller through whole battles and checks its state after each change. A typical
// test builds a fresh BattleFixture, starts a battle, sets the counters or units that matter, and
// runs single steps, since victory, the back key and enemy movement are handled in the tick. Loss
// and stopping are called directly. A stopped clock is part of the rules under test, so some tests
// set the time scale back to 1 before they step again.
constexpr int kStepsPerSecond = 50;

// A campaign battle whose waves have all come, so the next tick may win it.
void StartLastWaveOf(BattleFixture& f, int level) {
    f.StartCampaign(level);
    // Reaching the maximum is enough, and with no enemy on the field nothing else holds the
    // victory back. Must follow the start, which resets the battle.
    f.ui->waveCount = f.ui->waveCountMax;
}

// ---------------------------------------------------------------- start-up

TEST(CanvasUIBattle, StartUpShowsTheMainScreenAndFillsTheShopStrip) {
    BattleFixture f;
    CanvasUI& ui = *f.ui;
    EXPECT_EQ(CanvasUI::activeLevel, 0) << "no level finished yet";
    EXPECT_FALSE(CanvasUI::isFirst);
    EXPECT_TRUE(ui.pnlMain->IsActive());
    EXPECT_FALSE(ui.pnlLevels->IsActive());
    EXPECT_FALSE(ui.pnlShops->IsActive());
    EXPECT_FALSE(ui.IsMessageShown());
    EXPECT_FALSE(ui.pnlLoading->IsActive()) << "never without an advertising adapter";
    EXPECT_EQ(ui.dateTimeCreateWarrior, Timestamp{});
    EXPECT_TRUE(ui.audioSource);
    EXPECT_EQ(ui.warType, EWarType::Pause);

    const std::vector<Ref<Button>> order{ui.btIndianArcher, ui.btIndianWarrior,   ui.btIndianGirl, ui.btIndianKnife,
                                         ui.btBaddyRifle,   ui.btIndianGirlTorch, ui.btBarrel,     ui.btFence};
    // Asserted and not just expected, because the loop below indexes the list by the size of
    // order.
    ASSERT_EQ(ui.listButtonS.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_TRUE(ui.listButtonS[i]->bt == order[i]) << "entry " << i;
}

TEST(CanvasUIBattle, OnlyTheProcessFirstStartUpDerivesTheLevel) {
    BattleFixture first;
    CanvasUI::activeLevel = 17;
    // Skips the process reset, so the 17 written above survives the new scene's start-up. The
    // plain fixture further down does reset, and gets 0.
    BattleFixture second(BattleFixture::Options{.resetProcess = false});
    EXPECT_EQ(CanvasUI::activeLevel, 17);

    BattleFixture fresh;  // a new process
    EXPECT_EQ(CanvasUI::activeLevel, 0);
}

// ---------------------------------------------------------------- starting

TEST(CanvasUIBattle, StartBattleResetsTheBattleState) {
    BattleFixture f;
    f.StartCampaign(3);
    // Leaves the loss latched, time at scale 0 and the box open, so that the second start has
    // something to undo. The fields changed next serve the same end.
    f.ui->LostWar();
    f.ui->countMushroom = 4321;
    f.ui->selectedWarrior = f.ui->fence;
    f.ui->btVideo->GetObject().SetActive(false);
    // Counted after the first start and the loss, so only sounds of the second start could make a
    // difference.
    const std::size_t soundsBefore = f.world.audio().startedEffects.size();

    f.StartCampaign(3);
    CanvasUI& ui = *f.ui;
    EXPECT_EQ(f.world->GetTime().GetScale(), 1.0f);
    EXPECT_FALSE(ui.isLost);
    EXPECT_FALSE(ui.isWin);
    EXPECT_EQ(ui.warType, EWarType::Campaing);
    EXPECT_EQ(ui.countMushroom, 100) << "whatever was left from before";
    EXPECT_EQ(ui.lblMushroomCount->text, "100");
    EXPECT_TRUE(ui.selectedWarrior == ui.indianGirl);
    for (const Ref<ButtonS>& button : ui.listButtonS)
        EXPECT_EQ(f.IsChecked(*button), button->bt == ui.btIndianGirl) << button->GetObject().GetName();
    EXPECT_TRUE(ui.btVideo->GetObject().IsActive());
    EXPECT_FALSE(ui.IsMessageShown());
    EXPECT_FALSE(ui.pnlMain->IsActive());
    EXPECT_EQ(f.world.audio().startedEffects.size(), soundsBefore) << "the start's selection is silent";
}

TEST(CanvasUIBattle, EachBattleRemakesTheCannons) {
    BattleFixture f;
    f.StartCampaign(6);
    const std::vector<Ref<Cannon>> earlier = f.ui->cannons;
    f.StartCampaign(6);
    ASSERT_EQ(f.ui->cannons.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // A Ref tests false once its object is destroyed, which is how the saved list shows that
        // the old cannons are gone.
        EXPECT_FALSE(earlier[i]) << "old cannon " << i << " is destroyed";
        const Cannon& cannon = *f.ui->cannons[i];
        EXPECT_EQ(cannon.index, i);
        EXPECT_TRUE(cannon.GetObject().IsActive());
        EXPECT_NE(&cannon, f.cannonTemplates[i]);
        EXPECT_FALSE(f.cannonTemplates[i]->GetObject().IsActive()) << "templates stay inactive";
    }
}

// ---------------------------------------------------------------- victory

TEST(CanvasUIBattle, StarsByTheMushroomsLeft) {
    struct Case {
        int mushrooms;
        int stars;
    };
    // The values sit on both sides of each limit: 500 still gives one star and 501 gives two, 1000
    // gives two and 1001 gives three. Even with no mushrooms left a win earns one star.
    const Case cases[] = {{0, 1}, {500, 1}, {501, 2}, {1000, 2}, {1001, 3}, {99999, 3}};
    for (const Case& c : cases) {
        BattleFixture f;
        StartLastWaveOf(f, 3);
        // Set after the start, which puts the count back to 100.
        f.ui->countMushroom = c.mushrooms;
        f.Steps(1);
        ASSERT_TRUE(f.ui->isWin) << c.mushrooms;
        const LevelInfo* info = f.ui->gameData.dicLevelInfo.Find(3);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->starCount, c.stars) << c.mushrooms << " mushrooms";
    }
}

TEST(CanvasUIBattle, VictoryStopsTimeShowsTheBoxAndMovesOn) {
    BattleFixture f;
    StartLastWaveOf(f, 3);
    f.Steps(1);
    CanvasUI& ui = *f.ui;
    EXPECT_TRUE(ui.isWin);
    EXPECT_FALSE(ui.isLost);
    EXPECT_EQ(f.world->GetTime().GetScale(), 0.0f);
    EXPECT_EQ(ui.messageType, EMessageType::WIN);
    EXPECT_TRUE(ui.IsMessageShown());
    // Level 3 was won out of turn, yet the record moves up by a single step and does not jump to
    // 3. The next level to play still follows the level just won.
    EXPECT_EQ(ui.gameData.highestFinishedLevel, 0) << "it only ever grows by one";
    EXPECT_EQ(CanvasUI::activeLevel, 4);

    // Latched: a second victory does nothing.
    ui.messageType = EMessageType::RATEUS;
    f.world->GetTime().SetScale(1.0f);
    f.Steps(1);
    EXPECT_EQ(ui.messageType, EMessageType::RATEUS);
    EXPECT_EQ(CanvasUI::activeLevel, 4);
}

TEST(CanvasUIBattle, HighestFinishedLevelGrowsOnlyFromTheFrontier) {
    struct Case {
        int highestBefore, level, highestAfter;
    };
    // A win above the record adds exactly one to it: with 4 on record, level 6 gives 5 and not 6.
    // A win at or below the record leaves it alone, as levels 4 and 0 show.
    const Case cases[] = {{-1, 0, 0}, {4, 5, 5}, {4, 6, 5}, {4, 4, 4}, {4, 0, 4}};
    for (const Case& c : cases) {
        BattleFixture f;
        f.ui->gameData.highestFinishedLevel = c.highestBefore;
        StartLastWaveOf(f, c.level);
        f.Steps(1);
        EXPECT_EQ(f.ui->gameData.highestFinishedLevel, c.highestAfter) << "level " << c.level;
        EXPECT_EQ(CanvasUI::activeLevel, c.level + 1);
    }
}

TEST(CanvasUIBattle, ReplayingALevelReplacesItsStars) {
    BattleFixture f;
    f.ui->gameData.highestFinishedLevel = 4;
    f.ui->gameData.dicLevelInfo.Add(2, LevelInfo{3});
    StartLastWaveOf(f, 2);
    // 400 mushrooms earn one star, which must overwrite the three stored before: the latest result
    // counts, not the best. The size of 1 shows that the entry is replaced and not doubled.
    f.ui->countMushroom = 400;
    f.Steps(1);
    EXPECT_EQ(f.ui->gameData.dicLevelInfo.Size(), 1u);
    EXPECT_EQ(f.ui->gameData.dicLevelInfo.Find(2)->starCount, 1) << "fewer stars than before";
    EXPECT_EQ(f.ui->gameData.highestFinishedLevel, 4);
    EXPECT_EQ(CanvasUI::activeLevel, 3);
}

TEST(CanvasUIBattle, TheLevelIndexStopsAtTheLastLevelOfTheMap) {
    struct Case {
        int pages, perPage, level, next;
    };
    // The last index is pages * perPage - 1, so 39 for 4 x 10 and 5 for 2 x 3. Level 38 moves on
    // to 39, level 39 stays, and level 24 on the small map is brought back to 5.
    const Case cases[] = {{4, 10, 38, 39}, {4, 10, 39, 39}, {2, 3, 4, 5}, {2, 3, 5, 5}, {2, 3, 24, 5}};
    for (const Case& c : cases) {
        BattleFixture f(BattleFixture::Options{.pages = c.pages, .levelsPerPage = c.perPage});
        StartLastWaveOf(f, c.level);
        f.Steps(1);
        ASSERT_TRUE(f.ui->isWin);
        EXPECT_EQ(CanvasUI::activeLevel, c.next) << c.pages << " x " << c.perPage << ", level " << c.level;
    }
}

TEST(CanvasUIBattle, VictoryWaitsUntilTheLastDyingEnemyHasLeft) {
    BattleFixture f;
    StartLastWaveOf(f, 0);
    EnemyS& enemy = f.SpawnEnemy(4.0f, 180.0f);
    f.Steps(1);
    enemy.Damage(1000.0f, EDamageType::Paw);
    f.Steps(1);  // dies: still listed while it sinks
    ASSERT_EQ(enemy.energy, 0.0f);
    // 6 * 50 - 1 = 299 steps, one short of six seconds after the step of the death, so the enemy
    // is still listed and blocks the victory.
    f.Steps(6 * kStepsPerSecond - 1);
    EXPECT_FALSE(f.ui->isWin);
    EXPECT_EQ(f.ui->enemies.size(), 1u);
    f.Steps(2);  // it leaves 6.0 s after its death; the next tick wins
    EXPECT_TRUE(f.ui->enemies.empty());
    EXPECT_TRUE(f.ui->isWin);
}

TEST(CanvasUIBattle, VictoryNeedsEveryWave) {
    BattleFixture f;
    f.StartCampaign(0);
    // One wave short. The field is empty throughout, so only the wave count can be holding the
    // victory back.
    f.ui->waveCount = f.ui->waveCountMax - 1.0f;
    f.Steps(10);
    EXPECT_FALSE(f.ui->isWin);
}

TEST(CanvasUIBattle, TheOpenModeIsNeverWon) {
    BattleFixture f;
    f.StartOpenBattle();
    // The same counters on an empty field would win a campaign battle at the next tick.
    f.ui->waveCount = 5.0f;
    f.ui->waveCountMax = 5.0f;
    f.Steps(10);
    EXPECT_FALSE(f.ui->isWin);
    EXPECT_EQ(f.world->GetTime().GetScale(), 1.0f);
}

// ---------------------------------------------------------------- loss

TEST(CanvasUIBattle, LostWarLatchesAndBlocksAVictory) {
    for (const bool campaign : {true, false}) {
        BattleFixture f;
        if (campaign)
            StartLastWaveOf(f, 0);
        else
            f.StartOpenBattle();
        // Called before any tick, so in the campaign case a victory is due at the very next one.
        // The step at the end shows that the loss keeps it from coming.
        f.ui->LostWar();
        EXPECT_TRUE(f.ui->isLost);
        EXPECT_EQ(f.world->GetTime().GetScale(), 0.0f);
        EXPECT_EQ(f.ui->messageType, EMessageType::LOST);
        EXPECT_TRUE(f.ui->IsMessageShown());

        f.ui->messageType = EMessageType::RATEUS;
        f.ui->LostWar();
        EXPECT_EQ(f.ui->messageType, EMessageType::RATEUS) << "a second loss does nothing";
        f.world->GetTime().SetScale(1.0f);
        f.Steps(1);
        EXPECT_FALSE(f.ui->isWin);
    }
}

// ---------------------------------------------------------------- stopping

TEST(CanvasUIBattle, StopBattleClearsTheFieldAndKeepsTimeAndCannons) {
    BattleFixture f;
    f.StartCampaign(6);
    EnemyS& living = f.SpawnEnemy(4.0f, 180.0f);
    EnemyS& dying = f.SpawnEnemy(6.0f, 180.0f);
    Warrior& warrior = f.PlaceWarrior(8.0f, 195.0f);
    f.Steps(1);
    // Makes one enemy a body that is still listed while it sinks, so the stop has to clear living
    // and dying units alike.
    dying.Damage(1000.0f, EDamageType::Paw);
    f.Steps(1);
    f.ui->LostWar();
    const Ref<EnemyS> a(living), b(dying);
    const Ref<Warrior> c(warrior);
    const std::vector<Ref<Cannon>> cannons = f.ui->cannons;

    // Called directly and not inside an event frame: the checks below still read energy through
    // the plain references, while the Refs already test false.
    f.ui->StopBattle();
    EXPECT_EQ(living.energy, 0.0f);
    EXPECT_EQ(warrior.energy, 0.0f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
    EXPECT_TRUE(f.ui->enemies.empty());
    EXPECT_TRUE(f.ui->warriors.empty());
    EXPECT_EQ(f.ui->warType, EWarType::Pause);
    EXPECT_TRUE(f.ui->pnlMain->IsActive());
    EXPECT_FALSE(f.ui->IsMessageShown());
    // LostWar stopped the clock, and StopBattle leaves it stopped. Starting the next battle sets
    // the scale back to 1.
    EXPECT_EQ(f.world->GetTime().GetScale(), 0.0f);
    for (const Ref<Cannon>& cannon : cannons) EXPECT_TRUE(cannon);
    f.world->RunEventFrame();
}

TEST(CanvasUIBattle, RemovalEmptiesListsThatHoldGoneUnits) {
    BattleFixture f;
    EnemyS& enemy = f.SpawnEnemy(4.0f, 180.0f);
    // Destroyed behind the controller's back, so the list keeps an entry whose unit is gone.
    // Removal has to drop such entries without using the unit.
    f.world->Destroy(enemy.GetObject());
    Warrior& warrior = f.PlaceWarrior(4.0f, 190.0f);
    f.world->Destroy(warrior.GetObject());
    f.ui->RemoveEnemies();
    f.ui->RemoveWarriors();
    EXPECT_TRUE(f.ui->enemies.empty());
    EXPECT_TRUE(f.ui->warriors.empty());
}

// ---------------------------------------------------------------- back key

TEST(CanvasUIBattle, BackKeyClosesAnOpenBoxElseQuits) {
    BattleFixture f;
    f.StartOpenBattle();
    f.ui->ShowMessage(EMessageType::DOYOUEXIT);
    f.world->QueueKey(Key::Back);
    f.Steps(1);
    EXPECT_FALSE(f.ui->IsMessageShown());
    EXPECT_FALSE(f.world.application().IsQuitRequested());
    EXPECT_EQ(f.ui->warType, EWarType::Battle) << "closing the box runs none of its handlers";

    // With no box open any more, the same key now quits.
    f.world->QueueKey(Key::Back);
    f.Steps(1);
    EXPECT_TRUE(f.world.application().IsQuitRequested());
}

TEST(CanvasUIBattle, BackKeyLeavesAWinOrLostBoxToItsButton) {
    // The box of a won or lost battle shows in the step that ends it, with time stopped
    // right after: a press seen by that step must neither close it nor quit.
    const struct {
        const char* name;
        EMessageType shown;
        bool closes;
    } cases[] = {
        {"question", EMessageType::DOYOUEXIT, true},  {"rating", EMessageType::RATEUS, true},
        {"cannon", EMessageType::CANNONGUN, true},    {"win", EMessageType::WIN, false},
        {"loss", EMessageType::LOST, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BattleFixture f;
        f.StartOpenBattle();
        f.ui->ShowMessage(c.shown);
        f.world->QueueKey(Key::Back);
        f.Steps(1);
        // Only the three boxes marked as closing may disappear; a win or loss box has to stay up.
        // In none of the cases may the press turn into a quit.
        EXPECT_EQ(f.ui->pnlMessage->GetObject().IsActive(), !c.closes);
        EXPECT_FALSE(f.world.application().IsQuitRequested());
    }
}

TEST(CanvasUIBattle, BackKeyInTheStepOfABreachShowsTheLossInsteadOfQuitting) {
    BattleFixture f;
    f.StartOpenBattle();
    EnemyS& enemy = f.world->Copy(*f.ui->creatureSlug);
    // The enemy moves towards higher z, so it starts just short of the line: the first step must
    // leave it there and the second must carry it over.
    enemy.GetTransform().SetPosition({6.0f, 0.0f, EnemyS::kLoseLineZ - 0.015f});  // two steps from it
    f.ui->enemies.emplace_back(enemy);
    f.Steps(1);
    ASSERT_FALSE(f.ui->isLost);
    // Queued between the two steps, so the press is seen by the very step in which the enemy
    // crosses the line.
    f.world->QueueKey(Key::Back);
    f.Steps(1);
    EXPECT_TRUE(f.ui->isLost);
    EXPECT_TRUE(f.ui->pnlMessage->GetObject().IsActive());
    EXPECT_FALSE(f.world.application().IsQuitRequested());
}

TEST(CanvasUIBattle, BackKeyDoesNothingWhileTimeIsStopped) {
    BattleFixture f;
    f.StartOpenBattle();
    f.ui->LostWar();
    f.world->QueueKey(Key::Back);
    // Time is at scale 0 after the loss, so these steps must neither close the box nor quit.
    f.Steps(5);
    EXPECT_TRUE(f.ui->IsMessageShown());
    EXPECT_FALSE(f.world.application().IsQuitRequested());
    // Starting again sets time running, so a press still waiting in the queue would be handled in
    // the next step and quit.
    f.StartOpenBattle();
    f.Steps(1);
    EXPECT_FALSE(f.world.application().IsQuitRequested()) << "the press was dropped, not kept";
}

}  // namespace
}  // namespace sg
