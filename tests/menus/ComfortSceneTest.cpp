// SPDX-License-Identifier: MIT
// The comfort area of the default scene: the words on its controls, and the list of
// keys that the main screen opens and closes over itself.
#include <gtest/gtest.h>

#include "menus/PauseMenu.h"
#include "platform/PointerRouter.h"
#include "scene/SceneFixture.h"

namespace sg {
namespace {

using test::SceneFixture;

// Controls are looked up by object name in the default scene, and the tests check their words and
// which object takes the pointer at a given point. ButtonNamed serves both tests, for captions and
// for the places to tap. The keys list is opened and closed by taps at its buttons' centres, with
// a hit test after each.
const Button& ButtonNamed(World& world, const char* name) {
    const SceneObject* object = world.FindObject(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->Get<Button>();
}

TEST(SceneComfort, ItsControlsCarryTheirWords) {
    SceneFixture f;
    const struct {
        const char* object;
        const char* caption;
    } buttons[] = {{"btResume", "RESUME"}, {"btPauseExit", "EXIT"}, {"btKeys", "KEYS"}};
    for (const auto& b : buttons) EXPECT_EQ(ButtonNamed(*f.world, b.object).GetCaption()->text, b.caption);
    EXPECT_EQ(f.world->FindObject("lblPaused")->Get<Text>()->text, "PAUSED");
    // The addresses are compared, so the pause menu must hold this very button and not another one
    // like it.
    EXPECT_EQ(&ButtonNamed(*f.world, "btPause"), PauseMenu::Find(*f.world)->btPause.Get());
}

TEST(SceneComfort, TheKeysListCoversTheMainScreenUntilClosed) {
    SceneFixture f;
    auto tapButton = [&](const char* name) {
        const Vector3 centre = ButtonNamed(*f.world, name).GetTransform().GetPosition();
        f.Tap({centre.x, centre.y});
    };
    const SceneObject& list = *f.world->FindObject("pnlKeys");
    // The same point is tested twice: the open list must take it, and after closing, the campaign
    // button must have it back.
    const Vector3 campaign = f.ui->btCampaing->GetTransform().GetPosition();
    EXPECT_FALSE(list.IsActiveInTree());

    tapButton("btKeys");
    EXPECT_TRUE(list.IsActiveInTree());
    EXPECT_EQ(f.world->GetPointerRouter().HitTest({campaign.x, campaign.y}), &list);

    tapButton("btCloseKeys");
    EXPECT_FALSE(list.IsActiveInTree());
    EXPECT_EQ(f.world->GetPointerRouter().HitTest({campaign.x, campaign.y}), &f.ui->btCampaing->GetObject());
}

}  // namespace
}  // namespace sg
