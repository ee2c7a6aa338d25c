// SPDX-License-Identifier: MIT
// The battle screen: the shop strip in the catalogue's order and pointer taps that
// reach the field, its cells and the workers' mushrooms.
#include <gtest/gtest.h>

#include <string>

#include "battle/ButtonS.h"
#include "battle/CubeS.h"
#include "battle/UnitCatalogue.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/PointerRouter.h"
#include "scene/SceneFixture.h"
#include "units/EnemyS.h"
#include "units/MushroomS.h"
#include "units/Warrior.h"

namespace sg {
namespace {

using test::SceneFixture;

// Checks the battle screen in a scene built afresh by each test's fixture. The first test compares
// the shop strip and the templates with the catalogues and needs no battle; the others call Start
// before they touch the field. Taps are aimed by turning a world position into a screen point, so
// they depend on the camera and on whatever lies in the way. Two tests ask the pointer router or a
// raycast directly what would be hit, and the others judge by the defenders placed and the
// mushrooms counted.
TEST(SceneBattleScreen, TheShopStripRunsInTheCataloguesOrderWithItsCostsAndTemplates) {
    SceneFixture f;
    CanvasUI& ui = *f.ui;
    const auto shop = DefendersInShopOrder();
    ASSERT_EQ(ui.buttons.size(), shop.size());
    float previousX = -1.0f;
    for (std::size_t i = 0; i < shop.size(); ++i) {
        const DefenderEntry& entry = *shop[i];
        SCOPED_TRACE(std::string(entry.buttonName));
        const ButtonS& decoration = *ui.buttons[i];
        // The catalogue names a member of CanvasUI, and this reads that member from the fixture's
        // own screen.
        const Ref<Button>& button = ui.*entry.button;
        ASSERT_TRUE(button);
        EXPECT_EQ(decoration.bt, button);
        EXPECT_EQ(button->GetObject().GetName(), entry.buttonName);
        // The link has to hold both ways: the decoration knows its button, and the button carries
        // that same decoration.
        EXPECT_EQ(button->Get<ButtonS>(), &decoration);
        ASSERT_TRUE(decoration.img && decoration.imgChk && decoration.imgLock && decoration.txt);
        const float x = button->GetTransform().GetPosition().x;
        EXPECT_GT(x, previousX) << "left to right";
        previousX = x;

        const Ref<Warrior>& warriorTemplate = ui.*entry.warriorTemplate;
        ASSERT_TRUE(warriorTemplate);
        EXPECT_EQ(warriorTemplate->GetObject().GetName(), entry.templateName);
        EXPECT_EQ(warriorTemplate->warriorType, entry.kind);
        // The label a player reads is what a placement charges.
        ui.selectedWarrior = warriorTemplate;
        // GetCost goes by the selected defender, so the template has to be selected before the
        // cost is read.
        EXPECT_EQ(ui.GetCost(), entry.cost);
        EXPECT_EQ(decoration.txt->text, std::to_string(entry.cost));
    }
    for (const CreatureEntry& entry : CreatureCatalogue()) {
        const Ref<EnemyS>& creatureTemplate = ui.*entry.creatureTemplate;
        ASSERT_TRUE(creatureTemplate) << entry.templateName;
        EXPECT_EQ(creatureTemplate->GetObject().GetName(), entry.templateName);
    }
}

TEST(SceneBattleScreen, ATapOnAShownCellPlacesTheSelectedDefenderAndAClosedRowTakesNone) {
    SceneFixture f;
    CanvasUI& ui = *f.ui;
    f.Start(EWarType::Campaing);  // level 1: rows 1 and 5 are closed
    const SceneObject& open = *ui.allCubes3[0];
    f.Tap(f.ScreenPoint(open.GetTransform().GetPosition()));
    ASSERT_EQ(ui.warriors.size(), 1u);
    EXPECT_EQ(ui.warriors[0]->GetTransform().GetPosition(), open.GetTransform().GetPosition());
    EXPECT_EQ(ui.countMushroom, 50);

    f.Tap(f.ScreenPoint(ui.allCubes1[4]->GetTransform().GetPosition()));
    f.Tap(f.ScreenPoint(ui.allCubes5[4]->GetTransform().GetPosition()));
    EXPECT_EQ(ui.warriors.size(), 1u);
    // The unchanged count shows that the closed rows charged nothing either.
    EXPECT_EQ(ui.countMushroom, 50);
}

TEST(SceneBattleScreen, NoControlLiesOverACellAndEveryControlTakesItsOwnTaps) {
    SceneFixture f;
    CanvasUI& ui = *f.ui;
    f.Start(EWarType::Battle);
    const PointerRouter& router = f.world->GetPointerRouter();
    for (const CanvasUI::LaneRow* row : ui.GetLaneRows()) {
        for (const Ref<SceneObject>& entry : *row) {
            // A row can hold objects other than cells; they are passed over.
            if (!dynamic_cast<CubeS*>(entry->GetFirstGameComponent())) continue;
            const Vector3 centre = entry->GetTransform().GetPosition();
            // Four points away from the centre, since a control that covers only the edge of a
            // cell would be missed by a test of its middle.
            for (const Vector3 corner : {Vector3(-0.9f, 0.0f, -0.9f), Vector3(0.9f, 0.0f, 0.9f), Vector3(-0.9f, 0.0f, 0.9f),
                                         Vector3(0.9f, 0.0f, -0.9f)}) {
                const SceneObject* hit = router.HitTest(f.ScreenPoint(centre + corner));
                ASSERT_NE(hit, nullptr);
                // The router need not return the cell itself: any object with a PointerArea
                // passes, and one without it counts as a cover.
                EXPECT_NE(hit->Get<PointerArea>(), nullptr) << entry->GetName() << " is covered by " << hit->GetName();
            }
        }
    }
    std::vector<Ref<Button>> controls{ui.btVideo, ui.btHomeGame};
    for (const Ref<ButtonS>& decoration : ui.buttons) controls.push_back(decoration->bt);
    for (const Ref<Button>& control : controls) {
        const Vector3 centre = control->GetTransform().GetPosition();
        // A control's position is used as the screen point as it is, whereas a cell's has to go
        // through the camera.
        EXPECT_EQ(router.HitTest({centre.x, centre.y}), &control->GetObject()) << control->GetObject().GetName();
    }
}

TEST(SceneBattleScreen, AWaitingMushroomIsCollectedByATapWhereItIsDrawn) {
    SceneFixture f;
    CanvasUI& ui = *f.ui;
    f.Start(EWarType::Campaing);
    f.Tap(f.ScreenPoint(ui.allCubes4[2]->GetTransform().GetPosition()));  // the worker is selected at the start
    ASSERT_EQ(ui.warriors.size(), 1u);
    Warrior& worker = *ui.warriors[0];
    // Long enough for the worker's first mushroom to be waiting, which the next checks confirm.
    f.world.Seconds(30.2);
    ASSERT_TRUE(worker.mushroomS);
    const SceneObject& pickup = worker.mushroomS->GetObject();
    ASSERT_TRUE(pickup.IsActiveInTree());

    const int before = ui.countMushroom;
    // The tap aims at the middle of the collider, which is an offset from the pickup's own
    // position.
    const Vector3 cap = pickup.GetTransform().GetPosition() + pickup.Get<BoxCollider>()->center;
    f.Tap(f.ScreenPoint(cap));
    EXPECT_EQ(ui.countMushroom, before + 90);
    // The pickup is switched off and not destroyed, so the reference to it can still be read here.
    EXPECT_FALSE(pickup.IsActive());
    ASSERT_TRUE(ui.lblMushAddCount);
    EXPECT_TRUE(ui.lblMushAddCount->GetObject().IsActiveInTree());
    EXPECT_EQ(ui.lblMushAddCount->text, "+90");
}

TEST(SceneBattleScreen, AWaitingMushroomNeverCoversTheCentreOfAnotherCell) {
    // A tap on a cell's centre places there, whatever mushroom waits nearby.
    SceneFixture f;
    CanvasUI& ui = *f.ui;
    CanvasUI::activeLevel = 24;  // all five rows open
    f.Start(EWarType::Campaing);
    // Plenty for all the placements below, so that none fails for want of mushrooms.
    ui.countMushroom = 100000;
    // Columns 0, 2, 4, 6 and 8 of five rows give 25 workers. The columns between stay empty, so
    // their centres are tested next to waiting mushrooms.
    for (int row = 0; row < CanvasUI::kLaneRowCount; ++row)
        for (int column = 0; column < 9; column += 2)
            f.Tap(f.ScreenPoint((*ui.GetLaneRows()[row])[column]->GetTransform().GetPosition()));
    f.world.Seconds(30.2);
    int shown = 0;
    for (const Ref<Warrior>& worker : ui.warriors) shown += worker->mushroomS->GetObject().IsActiveInTree() ? 1 : 0;
    // With fewer mushrooms up, the loop below would pass without testing much.
    ASSERT_EQ(shown, 25);

    for (const CanvasUI::LaneRow* row : ui.GetLaneRows())
        for (const Ref<SceneObject>& object : *row) {
            const CubeS* cell = object->Get<CubeS>();
            if (!cell) continue;
            const Camera& camera = *f.world->GetMainCamera();
            const Vector3 centre = cell->GetTransform().GetPosition();
            const Vector3 screen = camera.WorldToScreen(centre);
            // The ray goes from the camera through the screen point of the cell's centre, so it
            // meets first whatever lies in front of the cell there.
            const std::optional<RaycastHit> hit = f.world->Raycast(camera.ScreenRay({screen.x, screen.y}));
            ASSERT_TRUE(hit);
            // A cell's own worker may have its mushroom in front of it. An empty cell has no such
            // exception and must be hit itself.
            const bool ownMushroom = cell->Warrior_ && hit->object == &cell->Warrior_->mushroomS->GetObject();
            EXPECT_TRUE(hit->object == &cell->GetObject() || ownMushroom)
                << object->GetName() << " is covered by " << hit->object->GetParent()->GetName();
        }
}

}  // namespace
}  // namespace sg
