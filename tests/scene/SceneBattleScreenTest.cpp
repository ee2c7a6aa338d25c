// The battle screen: the shop strip in the controller's order and pointer taps that
// reach the field, its cells and the workers' mushrooms.
#include <gtest/gtest.h>

#include <string>

#include "battle/ButtonS.h"
#include "battle/CubeS.h"
#include "platform/BoxCollider.h"
#include "platform/PointerRouter.h"
#include "scene/SceneFixture.h"
#include "units/MushroomS.h"
#include "units/Warrior.h"

namespace sg {
namespace {

using test::SceneFixture;

TEST(SceneBattleScreen, TheShopStripRunsInTheOrderOfButtonsWithTheControllersCosts) {
    SceneFixture f;
    CanvasUI& ui = *f.ui;
    struct Case {
        Ref<Button> CanvasUI::*button;
        Ref<Warrior> CanvasUI::*warrior;
        const char* name;
    };
    const Case order[] = {
        {&CanvasUI::btIndianGirl, &CanvasUI::indianGirl, "btIndianGirl"},
        {&CanvasUI::btIndianWarrior, &CanvasUI::indianWarrior, "btIndianWarrior"},
        {&CanvasUI::btIndianArcher, &CanvasUI::indianArcher, "btIndianArcher"},
        {&CanvasUI::btIndianKnife, &CanvasUI::indianKnife, "btIndianKnife"},
        {&CanvasUI::btFence, &CanvasUI::fence, "btFence"},
        {&CanvasUI::btBarrel, &CanvasUI::barrels, "btBarrel"},
        {&CanvasUI::btIndianGirlTorch, &CanvasUI::indianGirlTorch, "btIndianGirlTorch"},
        {&CanvasUI::btBaddyRifle, &CanvasUI::baddyRifle, "btBaddyRifle"},
    };
    ASSERT_EQ(ui.buttons.size(), std::size(order));
    float previousX = -1.0f;
    for (std::size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(order[i].name);
        const ButtonS& decoration = *ui.buttons[i];
        const Ref<Button>& button = ui.*order[i].button;
        ASSERT_TRUE(button);
        EXPECT_EQ(decoration.bt, button);
        EXPECT_EQ(button->GetObject().GetName(), order[i].name);
        EXPECT_EQ(button->Get<ButtonS>(), &decoration);
        ASSERT_TRUE(decoration.img && decoration.imgChk && decoration.imgLock && decoration.txt);
        const float x = button->GetTransform().GetPosition().x;
        EXPECT_GT(x, previousX) << "left to right";
        previousX = x;
        // The label a player reads is what a placement charges.
        ui.selectedWarrior = ui.*order[i].warrior;
        EXPECT_EQ(decoration.txt->text, std::to_string(ui.GetCost()));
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
    EXPECT_EQ(ui.countMushroom, 50);
}

TEST(SceneBattleScreen, NoControlLiesOverACellAndEveryControlTakesItsOwnTaps) {
    SceneFixture f;
    CanvasUI& ui = *f.ui;
    f.Start(EWarType::Battle);
    const PointerRouter& router = f.world->GetPointerRouter();
    for (const auto* row : {&ui.allCubes1, &ui.allCubes2, &ui.allCubes3, &ui.allCubes4, &ui.allCubes5}) {
        for (const Ref<SceneObject>& entry : *row) {
            if (!dynamic_cast<CubeS*>(entry->GetFirstGameComponent())) continue;
            const Vector3 centre = entry->GetTransform().GetPosition();
            for (const Vector3 corner : {Vector3(-0.9f, 0.0f, -0.9f), Vector3(0.9f, 0.0f, 0.9f), Vector3(-0.9f, 0.0f, 0.9f),
                                         Vector3(0.9f, 0.0f, -0.9f)}) {
                const SceneObject* hit = router.HitTest(f.ScreenPoint(centre + corner));
                ASSERT_NE(hit, nullptr);
                EXPECT_NE(hit->Get<PointerArea>(), nullptr) << entry->GetName() << " is covered by " << hit->GetName();
            }
        }
    }
    std::vector<Ref<Button>> controls{ui.btVideo, ui.btHomeGame};
    for (const Ref<ButtonS>& decoration : ui.buttons) controls.push_back(decoration->bt);
    for (const Ref<Button>& control : controls) {
        const Vector3 centre = control->GetTransform().GetPosition();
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
    f.world.Seconds(30.2);
    ASSERT_TRUE(worker.mushroomS);
    const SceneObject& pickup = worker.mushroomS->GetObject();
    ASSERT_TRUE(pickup.IsActiveInTree());

    const int before = ui.countMushroom;
    const Vector3 cap = pickup.GetTransform().GetPosition() + pickup.Get<BoxCollider>()->center;
    f.Tap(f.ScreenPoint(cap));
    EXPECT_EQ(ui.countMushroom, before + 90);
    EXPECT_FALSE(pickup.IsActive());
    ASSERT_TRUE(ui.lblMushAddCount);
    EXPECT_TRUE(ui.lblMushAddCount->GetObject().IsActiveInTree());
    EXPECT_EQ(ui.lblMushAddCount->text, "+90");
}

}  // namespace
}  // namespace sg
