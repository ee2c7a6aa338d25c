// SPDX-License-Identifier: MIT
// The window's renderer draws a frame only when something on screen changed, so an idle
// window rests; on SDL's offscreen video driver, with no display.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/HeadlessGame.h"
#include "battle/CanvasUI.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "platform/sdl/FontFile.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "scene/DefaultScene.h"
#include "battle/CubeSCreateWarrior.h"
#include "units/EnemyS.h"

namespace sg {
namespace {

// The first shown label with text, in scene order.
Text* FindShownLabel(const SceneObject& object) {
    // A hidden object ends the search of its whole branch, as nothing below it can be on screen.
    if (!object.IsActiveInTree()) return nullptr;
    if (Text* text = object.Get<Text>(); text && !text->text.empty()) return text;
    // An object's own label comes before those of its children, and each child's branch is
    // searched to the end before the next. Null means that no shown label has text.
    for (const SceneObject* child : object.GetChildren())
        if (Text* found = FindShownLabel(*child)) return found;
    return nullptr;
}

// Plays a headless game and draws its world in a real SDL window with the software renderer. Draw
// returns whether a frame was drawn, so the tests read that answer instead of pixels.
class SceneRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window_ = SdlWindow::Open({.renderer = RendererChoice::Software, .vsync = false}, error);
        // A skip leaves SetUp at once and the test body does not run, but TearDown still does, so
        // it must cope with a window or renderer that was never made.
        if (!window_) GTEST_SKIP() << "no window on this machine: " << error;
        std::string problem;
        const std::optional<std::string> font = FindFontFile(problem);
        if (!font) GTEST_SKIP() << problem;
        renderer_ = std::make_unique<SceneRenderer>(window_->GetRenderer(), *font, GetSceneFigureStyle());
        game_.Begin();
    }
    void TearDown() override {
        // The scene renderer draws through the window's SDL renderer, so it goes before the
        // window, and SDL shuts down only after both.
        renderer_.reset();
        window_.reset();
        ShutDownSdl();
    }
    bool Draw(std::string_view notice = {}) { return renderer_->Draw(game_.GetWorld(), notice); }

    HeadlessGame game_{{}};
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SceneRenderer> renderer_;
};

TEST_F(SceneRendererTest, TheMenusAreDrawnOnlyWhenTheyChange) {
    EXPECT_TRUE(Draw()) << "the first frame";
    game_.Frames(3);
    EXPECT_FALSE(Draw()) << "the main screen keeps still";

    // The notice counts as part of the picture: new text draws once, the same text again does not,
    // and its absence is a change as well.
    EXPECT_TRUE(Draw("Link copied"));
    EXPECT_FALSE(Draw("Link copied"));
    EXPECT_TRUE(Draw()) << "the notice went";

    ASSERT_TRUE(game_.GetCanvasUI().pnlMain);
    Text* label = FindShownLabel(*game_.GetCanvasUI().pnlMain);  // on the main screen, in view
    ASSERT_NE(label, nullptr);
    // The label is changed with no game frame in between, so Draw itself must notice the
    // difference from what it drew last.
    label->text += "!";
    EXPECT_TRUE(Draw()) << "a label's text";
    label->color.a *= 0.5f;
    EXPECT_TRUE(Draw()) << "a label's colour";
    EXPECT_FALSE(Draw());

    // Nothing in the scene has changed since the last Draw, so only the call to Invalidate can
    // cause this frame.
    renderer_->Invalidate();
    EXPECT_TRUE(Draw()) << "the window lost what it showed";
}

TEST_F(SceneRendererTest, AWalkingCreatureIsDrawnEveryStepAndAStoppedFieldNot) {
    CanvasUI& ui = game_.GetCanvasUI();
    game_.EventFrame([&] { ui.StartBattle(EWarType::Battle); });
    ASSERT_TRUE(ui.creatureSlug);
    ASSERT_FALSE(ui.cubeSCreateWarriors.empty());
    // Copying a creature onto the field gives the test something that walks without waiting for a
    // wave.
    game_.EventFrame([&] {
        EnemyS& creature = game_.GetWorld().Copy(*ui.creatureSlug);
        creature.GetTransform().SetPosition(ui.cubeSCreateWarriors[0]->GetTransform().GetPosition());
    });
    game_.Frame();
    EXPECT_TRUE(Draw());
    for (int step = 0; step < 3; ++step) {
        game_.Frame();
        EXPECT_TRUE(Draw()) << "step " << step;
    }
    game_.GetWorld().GetTime().SetScale(0.0f);  // nothing walks or plays on
    game_.Frame();
    // The result is left unchecked, because the picture may still differ from the last one drawn.
    // This call sets the picture that the next frame must match.
    Draw();
    game_.Frame();
    EXPECT_FALSE(Draw());
}

}  // namespace
}  // namespace sg
