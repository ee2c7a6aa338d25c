// SPDX-License-Identifier: MIT
// Ending a battle takes away everything it made, so nothing of it reaches the next one.
#include <gtest/gtest.h>

#include "cannons/Cannon.h"
#include "cannons/CannonGun.h"
#include "scene/SceneFixture.h"
#include "units/ArrowS.h"
#include "units/EnemyS.h"
#include "units/Warrior.h"

namespace sg {
namespace {

using test::SceneFixture;

// Checks that stopping a battle removes what the battle made, both by counting objects and by
// playing on into the next battle. Each test starts a campaign level, hires defenders by copying
// templates, makes them shoot or die, then calls StopBattle. The counts look at root objects only,
// so parts still attached to a parent are left out.
struct LeftoversScene : SceneFixture {
    Warrior& Hire(const Ref<Warrior>& kind, int column) {
        Warrior& copy = world->Copy(*kind);
        copy.GetTransform().SetPosition(ui->allCubes3[static_cast<std::size_t>(column)]->GetTransform().GetPosition());
        ui->warriors.emplace_back(copy);
        return copy;
    }
    // Takes a plain function pointer, so only lambdas without captures fit. Objects already marked
    // destroyed are skipped.
    [[nodiscard]] int CountAtRoot(bool (*is)(const SceneObject&)) const {
        int count = 0;
        for (const SceneObject* root : world.GetWorld().GetRoots())
            if (!root->IsDestroyed() && is(*root)) ++count;
        return count;
    }
};

TEST(BattleMade, EndingABattleTakesAwayArrowsBodiesBallsBlastsAndFlashes) {
    LeftoversScene f;
    CanvasUI::activeLevel = 24;
    f.Start(EWarType::Campaing);
    f.world.Steps(1);  // the cannons' buttons are made
    // The baseline is taken after the step that makes the cannons' buttons; taken earlier, the
    // final comparison would count those as leftovers.
    const std::size_t before = f.world->CountLiveObjects();

    Warrior& archer = f.Hire(f.ui->indianArcher, 1);
    Warrior& body = f.Hire(f.ui->indianWarrior, 2);
    Warrior& rifle = f.Hire(f.ui->baddyRifle, 3);
    f.world.Steps(1);
    archer.FireArrow();
    f.ui->Explotion(rifle);
    SceneObject& flash = f.world->Copy(*rifle.fireEffect);  // as a shot makes it
    flash.SetActive(true);
    f.ui->cannons[2]->FireGun();
    body.Damage(1000.0f, EDamageType::Paw);
    f.world.Steps(1);  // dead: its body lies 8 s
    // Proves that an arrow and a ball really are in flight; without them the closing count could
    // match with nothing to clean up.
    ASSERT_EQ(f.CountAtRoot([](const SceneObject& o) { return o.Get<ArrowS>() != nullptr; }), 1);
    ASSERT_EQ(f.CountAtRoot([](const SceneObject& o) { return o.Get<CannonGun>() != nullptr; }), 1);

    f.world->RunEventFrame([&] { f.ui->StopBattle(); });
    f.world.Steps(1);
    EXPECT_EQ(f.world->CountLiveObjects(), before) << "only the cannons and their buttons stay";
    EXPECT_EQ(f.CountAtRoot([](const SceneObject& o) { return o.Get<Warrior>() != nullptr; }), 0);
    EXPECT_EQ(f.CountAtRoot([](const SceneObject& o) { return o.Get<Cannon>() != nullptr; }),
              static_cast<int>(f.ui->cannons.size()));
}

TEST(BattleMade, TheNextBattleMeetsNoArrowOfTheLastOne) {
    LeftoversScene f;
    CanvasUI::activeLevel = 24;
    f.Start(EWarType::Campaing);
    f.world.Steps(1);
    Warrior& archer = f.Hire(f.ui->indianArcher, 0);
    f.world.Steps(1);
    for (int i = 0; i < 3; ++i) archer.FireArrow();
    // Kept by value, because the archer is gone once the battle stops.
    const Vector3 lane = archer.GetTransform().GetPosition();
    f.world->RunEventFrame([&] { f.ui->StopBattle(); });  // the archer goes, its arrows fly on

    f.Start(EWarType::Campaing);
    EnemyS& enemy = f.world->Copy(*f.ui->creatureSlug);
    enemy.GetTransform().SetPosition(lane - Vector3{0.0f, 0.0f, 4.0f});  // where the arrows fly by
    f.ui->enemies.emplace_back(enemy);
    f.world.Seconds(3.0);
    // Full energy after three seconds in the line of fire means that none of the three arrows
    // reached the new battle.
    EXPECT_EQ(enemy.energy, enemy.maxEnergy);
}

}  // namespace
}  // namespace sg
