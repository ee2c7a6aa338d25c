// SPDX-License-Identifier: MIT
// The result of a battle: what counts as a creature defeated and a defender lost, the
// lane that broke on the panel and on the field, and RETRY's level.
#include <gtest/gtest.h>

#include "battle/CubeSCreateWarrior.h"
#include "menus/ResultPanel.h"
#include "scene/SceneFixture.h"
#include "units/EnemyS.h"
#include "units/Warrior.h"

namespace sg {
namespace {

using test::SceneFixture;

// Plays short campaign battles on the full scene and checks what the battle tally and the result
// panel make of them. Hire and Send place copies of the scene's own units and enter them in the
// controller's lists by hand, so a test decides exactly who stands in which lane. Rows count from
// one, as on the panel, while the lists behind them count from zero. activeLevel has to be set
// before Start, since it decides which lanes are open.
struct ResultScene : SceneFixture {
    ResultPanel& panel = *world->FindObject(ResultPanel::kObjectName)->Get<ResultPanel>();

    Warrior& Hire(const Ref<Warrior>& kind, int row, int column) {
        Warrior& copy = world->Copy(*kind);
        // The column is used as a plain index, unlike the row.
        copy.GetTransform().SetPosition((*ui->GetLaneRows()[row - 1])[column]->GetTransform().GetPosition());
        ui->warriors.emplace_back(copy);
        return copy;
    }
    EnemyS& Send(int row, float z) {
        EnemyS& copy = world->Copy(*ui->creatureSlug);
        Vector3 at = ui->cubeSCreateWarriors[static_cast<std::size_t>(row - 1)]->GetTransform().GetPosition();
        // The creature keeps the x and y of its lane's spawner; only the distance along the lane
        // is chosen.
        at.z = z;
        copy.GetTransform().SetPosition(at);
        ui->enemies.emplace_back(copy);
        return copy;
    }
};

TEST(ResultPanel, CountsTheBlowsThatKillNotTheEndOfTheBattle) {
    ResultScene f;
    CanvasUI::activeLevel = 24;  // every lane open
    f.Start(EWarType::Campaing);
    Warrior& beaten = f.Hire(f.ui->indianWarrior, 2, 3);
    Warrior& barrel = f.Hire(f.ui->barrels, 4, 3);
    // Held as a Ref because the object is gone by the time it is checked; a Ref to a destroyed
    // object tests false.
    const Ref<Warrior> blown(f.Hire(f.ui->barrels, 5, 3));
    EnemyS& slain = f.Send(1, 180.0f);
    f.Send(3, 180.0f);  // alive when the battle ends
    f.world.Steps(1);
    beaten.Damage(1000.0f, EDamageType::Paw);
    barrel.Damage(1000.0f, EDamageType::Paw);  // beaten before it burns: lost
    blown->fireEffect->SetActive(true);        // lit: it explodes, its work done
    slain.Damage(1000.0f, EDamageType::Paw);
    // Long enough for the lit barrel to explode and be removed, which the next check relies on.
    f.world.Seconds(3.5);
    ASSERT_FALSE(blown);

    const BattleTally& tally = f.ui->battleTally;
    EXPECT_EQ(tally.GetDefeated(), 1);
    // The argument is the lane's x, two units per row: 4 is row 2, 8 is row 4 and 10 is row 5,
    // where the exploded barrel does not count as lost.
    EXPECT_EQ(tally.GetDefendersLost(4.0f), 1);
    EXPECT_EQ(tally.GetDefendersLost(8.0f), 1);
    EXPECT_EQ(tally.GetDefendersLost(10.0f), 0);
    f.world->RunEventFrame([&] { f.ui->StopBattle(); });
    EXPECT_EQ(tally.GetDefeated(), 1) << "the battle's end removes creatures; it defeats none";
    f.Start(EWarType::Campaing);
    EXPECT_EQ(f.ui->battleTally.GetDefeated(), 0) << "every battle counts its own";
}

TEST(ResultPanel, TheLaneThatBrokeIsNamedAndMarkedOnTheField) {
    ResultScene f;
    CanvasUI::activeLevel = 2;  // rows 1 to 4
    f.Start(EWarType::Campaing);
    // Starts 0.015 short of the line, so that there is no result after the first step and a lost
    // lane after the second.
    f.Send(3, EnemyS::kLoseLineZ - 0.015f);
    f.world.Steps(1);
    EXPECT_FALSE(f.panel.GetResult());
    EXPECT_FALSE(f.panel.breachMark->IsActive());
    f.world.Steps(1);

    const std::optional<BattleResult> result = f.panel.GetResult();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->won);
    ASSERT_EQ(result->lanes.size(), 4u);
    // Compares both ways: lane 3 has to be marked as broken and the other three must not be.
    for (const LaneResult& lane : result->lanes) EXPECT_EQ(lane.broke, lane.lane == 3) << lane.lane;
    EXPECT_TRUE(f.panel.breachMark->IsActive());
    EXPECT_EQ(f.panel.breachMark->GetTransform().GetPosition().x, 6.0f);
    EXPECT_TRUE(f.panel.pnlResult->IsActive());
    EXPECT_FALSE(f.panel.messagePlate->IsActive()) << "the card stands in for the box's backing";
    EXPECT_FALSE(f.panel.btNext->GetObject().IsActive());

    // Goes through the pointer at the button's own position, so RETRY also has to be reachable on
    // the panel.
    f.Tap({f.panel.btRetry->GetTransform().GetPosition().x, f.panel.btRetry->GetTransform().GetPosition().y});
    EXPECT_EQ(f.ui->warType, EWarType::Campaing);
    EXPECT_EQ(CanvasUI::activeLevel, 2);
    EXPECT_FALSE(f.ui->IsMessageShown());
    // The mark and the box's backing are checked one step into the new battle, not straight after
    // the tap.
    f.world.Steps(1);
    EXPECT_FALSE(f.panel.breachMark->IsActive());
    EXPECT_TRUE(f.panel.messagePlate->IsActive());
}

}  // namespace
}  // namespace sg
