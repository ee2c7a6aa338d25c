// SPDX-License-Identifier: MIT
// The scene's menus: every menu button reachable on its own screen, the message box over
// every screen, the loading panel over everything, and the bindings the scene makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "battle/CanvasUI.h"
#include "common/TestWorld.h"
#include "menus/BtLevel.h"
#include "menus/BtPage.h"
#include "menus/GiftPanelCode.h"
#include "platform/PointerRouter.h"
#include "platform/UI.h"
#include "scene/DefaultScene.h"

namespace sg {
namespace {

// Builds the full default scene and checks it from the pointer's side: objects are found by name,
// and hit tests at their centres tell which one is on top. ShowOnly brings up a screen without
// going through its menu button, while Click sends real pointer events, so a button that is
// covered or hidden does not get them. MenuScreens is the shared table of which button belongs to
// which screen; a new menu button needs an entry there to be covered by the hit tests.
class SceneMenus : public ::testing::Test {
protected:
    // The world is declared before ui, so it already exists when the scene is built into it. The
    // statics are reset before the event frame, in which the controller starts and reads them.
    SceneMenus() : ui(BuildDefaultScene(*world)) {
        CanvasUI::ResetProcessState();
        world->RunEventFrame();
    }
    ~SceneMenus() override { CanvasUI::ResetProcessState(); }

    SceneObject& Named(const std::string& name) {
        SceneObject* object = world->FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    Vector2 CentreOf(const std::string& name) {
        const Vector3 position = Named(name).GetTransform().GetPosition();
        return {position.x, position.y};
    }
    // A miss becomes a readable name, so a failed comparison still prints something useful.
    std::string HitAt(Vector2 point) {
        const SceneObject* hit = world->GetPointerRouter().HitTest(point);
        return hit ? hit->GetName() : "(nothing)";
    }
    // The walk begins at the object itself, so a panel counts as lying within itself. The cover
    // tests need this when the hit is the panel's own surface.
    bool Within(const std::string& name, const std::string& ancestor) {
        for (const SceneObject* object = &Named(name); object; object = object->GetParent())
            if (object->GetName() == ancestor) return true;
        return false;
    }
    // Press and release are queued together at the same point and handled in one event frame.
    void Click(const std::string& name) {
        const Vector2 at = CentreOf(name);
        world->QueuePointer({PointerPhase::Down, at});
        world->QueuePointer({PointerPhase::Up, at});
        world->RunEventFrame();
    }
    void ShowOnly(const Ref<SceneObject>& screen) {
        ui.ClosePanels();
        screen->SetActive(true);
    }

    struct ScreenButtons {
        Ref<SceneObject> screen;
        std::vector<std::string> buttons;
    };
    // The names for pages and levels count from one, as the scene names them, while the
    // controller's lists count from zero.
    std::vector<ScreenButtons> MenuScreens() {
        std::vector<std::string> levels{"btHomeLevels", "btNextPage", "btPreviousPage"};
        for (int p = 1; p <= 4; ++p) levels.push_back("page" + std::to_string(p));
        for (int i = 1; i <= 10; ++i) levels.push_back("level" + std::to_string(i));
        return {{ui.pnlMain, {"btBattle", "btCampaing", "btShops", "btStar", "btShare", "btMoreGames"}},
                {ui.pnlLevels, levels},
                {ui.pnlShops, {"btHomeShops"}}};
    }

    test::TestWorld world;
    CanvasUI& ui;
};

TEST_F(SceneMenus, TheControllerIsWiredToTheMenus) {
    // Each binding is worked out beforehand and stored with its field name, so one run reports all
    // the broken ones by name. The checks through pnlMessage and lblMessage test the reference
    // first, so an unset field fails instead of being followed.
    const std::pair<const char*, bool> wired[] = {
        {"pnlMain", ui.pnlMain == &Named("pnlMain")},
        {"pnlLevels", ui.pnlLevels == &Named("pnlLevels")},
        {"pnlShops", ui.pnlShops == &Named("pnlShops")},
        {"pnlLoading", ui.pnlLoading == &Named("pnlLoading")},
        {"pnlMessage", ui.pnlMessage && &ui.pnlMessage->GetObject() == &Named("pnlMessage")},
        {"canvasGroup", ui.pnlMessage && ui.pnlMessage->canvasGroup == Named("pnlMessage").Get<CanvasGroup>()},
        {"lblMessage", ui.lblMessage && &ui.lblMessage->GetObject() == &Named("lblMessage")},
        {"btBattle", ui.btBattle == Named("btBattle").Get<Button>()},
        {"btCampaing", ui.btCampaing == Named("btCampaing").Get<Button>()},
        {"btShops", ui.btShops == Named("btShops").Get<Button>()},
        {"btHomeShops", ui.btHomeShops == Named("btHomeShops").Get<Button>()},
        {"btHomeLevels", ui.btHomeLevels == Named("btHomeLevels").Get<Button>()},
        {"btYesMessage", ui.btYesMessage == Named("btYesMessage").Get<Button>()},
        {"btNoMessage", ui.btNoMessage == Named("btNoMessage").Get<Button>()},
        {"btYesOnlyMessage", ui.btYesOnlyMessage == Named("btYesOnlyMessage").Get<Button>()},
        {"btStar", ui.btStar == Named("btStar").Get<Button>()},
        {"btShare", ui.btShare == Named("btShare").Get<Button>()},
    };
    for (const auto& [field, ok] : wired) EXPECT_TRUE(ok) << field;

    // The sizes are asserted because the loops below index the lists without a check of their own.
    ASSERT_EQ(ui.buttonPages.size(), 4u);
    ASSERT_EQ(ui.buttonLevels.size(), 10u);
    for (int p = 0; p < 4; ++p) {
        const BtPage& page = *ui.buttonPages[p];
        // The place in the list is the page number, so a list in the wrong order would open the
        // wrong pages.
        EXPECT_EQ(page.GetObject().GetName(), "page" + std::to_string(p + 1));
        // With equal sprites the selected page could not be told from the others.
        EXPECT_TRUE(page.bt && page.sprite && page.spriteSelect && page.sprite != page.spriteSelect);
    }
    for (int i = 0; i < 10; ++i) {
        const BtLevel& level = *ui.buttonLevels[i];
        EXPECT_EQ(level.GetObject().GetName(), "level" + std::to_string(i + 1));
        EXPECT_TRUE(level.bt && level.txt && level.imgLock && level.imgStar1 && level.imgStar2 && level.imgStar3);
        EXPECT_TRUE(level.spriteStar && level.spriteBlack && level.spriteStar != level.spriteBlack);
        EXPECT_EQ(level.bt->GetCaption(), level.txt.Get());  // the label is the button's caption
    }
    for (const Ref<Button>* answer : {&ui.btYesMessage, &ui.btNoMessage, &ui.btYesOnlyMessage})
        EXPECT_NE((*answer)->GetCaption(), nullptr);
}

TEST_F(SceneMenus, StartUpShowsOnlyTheMainScreen) {
    EXPECT_TRUE(ui.pnlMain->IsActive());
    for (const Ref<SceneObject>& hidden : {ui.pnlLevels, ui.pnlShops, ui.pnlLoading}) EXPECT_FALSE(hidden->IsActive());
    EXPECT_FALSE(ui.IsMessageShown());
}

TEST_F(SceneMenus, EveryMenuButtonTakesThePointerOnItsScreen) {
    for (const ScreenButtons& screen : MenuScreens()) {
        ShowOnly(screen.screen);
        for (const std::string& button : screen.buttons) {
            // The parent check matters as well as the hit: a button outside its screen might be
            // hit here and yet stay visible when the screen closes.
            EXPECT_TRUE(Within(button, screen.screen->GetName())) << button;
            EXPECT_EQ(HitAt(CentreOf(button)), button) << "on " << screen.screen->GetName();
        }
    }
    const std::pair<EMessageType, std::vector<std::string>> boxes[] = {
        {EMessageType::DOYOUEXIT, {"btYesMessage", "btNoMessage"}},
        {EMessageType::WIN, {"btYesOnlyMessage"}},
    };
    for (const auto& [kind, buttons] : boxes) {
        // The second message replaces the first while the box is still open, so the question's
        // buttons must not take the place of OK.
        ui.ShowMessage(kind);
        for (const std::string& button : buttons) EXPECT_EQ(HitAt(CentreOf(button)), button);
    }
}

TEST_F(SceneMenus, TheMessageBoxCoversEveryScreenAndTheLoadingPanelCoversEverything) {
    for (const ScreenButtons& screen : MenuScreens()) {
        ShowOnly(screen.screen);
        ui.ShowMessage(EMessageType::RATEUS);
        for (const std::string& button : screen.buttons) {
            const std::string hit = HitAt(CentreOf(button));
            // The pointer may land on the backing or on an answer, depending on the button
            // beneath; either is fine as long as it belongs to the box.
            EXPECT_TRUE(Within(hit, "pnlMessage")) << button << " under the box: " << hit;
        }
        ui.pnlLoading->SetActive(true);
        for (const std::string& button : screen.buttons)
            EXPECT_TRUE(Within(HitAt(CentreOf(button)), "pnlLoading")) << button;
        // The box is still open here, so its answers have to be covered too.
        for (const char* answer : {"btYesMessage", "btNoMessage"})
            EXPECT_TRUE(Within(HitAt(CentreOf(answer)), "pnlLoading")) << answer;
        // Switched off again so that it does not cover the next screen.
        ui.pnlLoading->SetActive(false);
    }
}

TEST_F(SceneMenus, TheSceneBindsTheArrowsAndTheMakersPage) {
    Click("btCampaing");
    ASSERT_TRUE(ui.pnlLevels->IsActive());
    Click("btNextPage");
    EXPECT_EQ(ui.currentPageIndex, 1);
    EXPECT_EQ(ui.buttonLevels[0]->txt->text, "11");
    // The first click goes from page 1 back to 0, the second wraps to page 3, whose last button
    // reads 3 * 10 + 10.
    Click("btPreviousPage");
    Click("btPreviousPage");
    EXPECT_EQ(ui.currentPageIndex, 3);
    EXPECT_EQ(ui.buttonLevels[9]->txt->text, "40");
    // btMoreGames is on the main screen, and the pointer cannot reach it while the levels are
    // showing.
    Click("btHomeLevels");
    Click("btMoreGames");
    EXPECT_EQ(world.application().urls, std::vector<std::string>{settings::kMoreGamesUrl});
}

}  // namespace
}  // namespace sg
