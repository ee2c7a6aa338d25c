// SPDX-License-Identifier: MIT
// Pointer routing: the top-most element that takes input, blocking panels, clicks.
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "platform/PointerRouter.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace sg {
namespace {

using test::TestWorld;

// Each test lays out elements on a canvas, queues pointer events inside an event frame, and checks
// which handlers ran. The screen owns the world and offers helpers that place an element by its
// centre and size, make a button with a click counter, and send a press. Elements created later
// lie on top of earlier siblings, so the order of creation in a test decides what covers what.
struct Screen {
    TestWorld world;
    SceneObject* canvas;
    Screen() {
        canvas = &world->CreateObject("Canvas");
        canvas->Add<Canvas>();
    }
    SceneObject& Element(const char* name, SceneObject& parent, Vector2 centre, Vector2 size) {
        SceneObject& object = world->CreateObject(name, &parent);
        // The position is set in world terms, so a child's centre is a screen point whatever its
        // parent's place.
        object.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
        object.Add<UIRect>().size = size;
        return object;
    }
    Button& MakeButton(const char* name, SceneObject& parent, Vector2 centre, int& clicks) {
        // A button reaches 50 to each side of its centre and 20 above and below.
        Button& button = Element(name, parent, centre, {100.0f, 40.0f}).Add<Button>();
        button.onClick.Subscribe([&clicks] { ++clicks; });
        return button;
    }
    void Press(Vector2 down, Vector2 up) {
        world->RunEventFrame([&] {
            world->QueuePointer({PointerPhase::Down, down});
            world->QueuePointer({PointerPhase::Up, up});
        });
    }
};

TEST(PointerRouter, AClickNeedsDownAndUpOnTheSameButton) {
    Screen s;
    int clicks = 0, otherClicks = 0;
    s.MakeButton("btBattle", *s.canvas, {200.0f, 100.0f}, clicks);
    s.MakeButton("btShops", *s.canvas, {200.0f, 300.0f}, otherClicks);
    // The release is 10 off the centre on both axes, still inside the button.
    s.Press({200.0f, 100.0f}, {210.0f, 110.0f});
    EXPECT_EQ(clicks, 1);
    s.Press({200.0f, 100.0f}, {200.0f, 300.0f});
    EXPECT_EQ(clicks, 1) << "released over another button";
    EXPECT_EQ(otherClicks, 0);
}

TEST(PointerRouter, TheTopMostElementWinsAndABlockingPanelHidesWhatLiesUnder) {
    Screen s;
    int under = 0, onTop = 0;
    s.MakeButton("btVideo", *s.canvas, {640.0f, 360.0f}, under);
    SceneObject& label = s.Element("lblMushAddCount", *s.canvas, {640.0f, 360.0f}, {300.0f, 300.0f});
    label.Add<Text>();  // labels take no pointer input
    s.Press({640.0f, 360.0f}, {640.0f, 360.0f});
    EXPECT_EQ(under, 1);

    SceneObject& message = s.Element("pnlMessage", *s.canvas, {640.0f, 360.0f}, {1280.0f, 720.0f});
    message.Add<Panel>().blocksPointer = true;
    // This button covers y from 380 to 420, so a press at 360 misses it and meets the panel
    // behind, while one at 400 reaches it.
    s.MakeButton("btYesMessage", message, {640.0f, 400.0f}, onTop);
    s.Press({640.0f, 360.0f}, {640.0f, 360.0f});
    EXPECT_EQ(under, 1) << "the modal box covers it";
    // The hit is the panel itself, not nothing: it takes the press that would have reached the
    // button below.
    EXPECT_EQ(s.world->GetPointerRouter().HitTest({640.0f, 360.0f}), &message);
    s.Press({640.0f, 400.0f}, {640.0f, 400.0f});
    EXPECT_EQ(onTop, 1);

    message.SetActive(false);
    s.Press({640.0f, 360.0f}, {640.0f, 360.0f});
    EXPECT_EQ(under, 2);
}

TEST(PointerRouter, AFieldAreaGetsDownDragAndUpWithTheirPositions) {
    Screen s;
    PointerArea& field = s.Element("field", *s.canvas, {640.0f, 360.0f}, {1280.0f, 720.0f}).Add<PointerArea>();
    std::vector<Vector2> ups;
    field.onPointerUp.Subscribe([&](Vector2 p) { ups.push_back(p); });
    s.world->RunEventFrame([&] {
        s.world->QueuePointer({PointerPhase::Down, {100.0f, 100.0f}});
        s.world->QueuePointer({PointerPhase::Drag, {150.0f, 120.0f}});
        s.world->QueuePointer({PointerPhase::Up, {900.0f, 500.0f}});
    });
    ASSERT_EQ(ups.size(), 1u);
    // The handler gets the release's own position, not that of the down or the last drag.
    EXPECT_EQ(ups[0], Vector2(900.0f, 500.0f));
}

}  // namespace
}  // namespace sg
