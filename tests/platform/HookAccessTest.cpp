// SPDX-License-Identifier: MIT
// The lifecycle hooks are the world's to call: no component of the game lets anyone
// else call them, and the world still walks exactly the classes that fill them.
#include <gtest/gtest.h>

#include "ads/AdsScript.h"
#include "battle/CanvasUI.h"
#include "battle/CountTextS.h"
#include "cannons/Cannon.h"
#include "cannons/CannonGun.h"
#include "menus/BtLevel.h"
#include "menus/BtPage.h"
#include "menus/FirstLevelHints.h"
#include "menus/GiftPanelCode.h"
#include "menus/KeyboardControls.h"
#include "menus/MusicManager.h"
#include "menus/PauseMenu.h"
#include "platform/Animator.h"
#include "platform/SoundCue.h"
#include "units/ArrowS.h"
#include "units/EnemyS.h"
#include "units/MushroomS.h"
#include "units/Warrior.h"

namespace sg {
namespace {

template <class T>
concept HooksCallableFromOutside = requires(T& component) { component.Start(); } ||
                                   requires(T& component) { component.FixedStep(); } ||
                                   requires(T& component) { component.FrameStep(); };

// The check itself: a class that opens a hook to everyone is seen.
struct OpenProbe : Behaviour<OpenProbe> {
    void FixedStep() override {}
};
static_assert(HooksCallableFromOutside<OpenProbe>);

static_assert(!HooksCallableFromOutside<Component>);
static_assert(!HooksCallableFromOutside<AdsScript>);
static_assert(!HooksCallableFromOutside<CanvasUI>);
static_assert(!HooksCallableFromOutside<CountTextS>);
static_assert(!HooksCallableFromOutside<Cannon>);
static_assert(!HooksCallableFromOutside<CannonGun>);
static_assert(!HooksCallableFromOutside<BtLevel>);
static_assert(!HooksCallableFromOutside<BtPage>);
static_assert(!HooksCallableFromOutside<FirstLevelHints>);
static_assert(!HooksCallableFromOutside<GiftPanelCode>);
static_assert(!HooksCallableFromOutside<KeyboardControls>);
static_assert(!HooksCallableFromOutside<MusicManager>);
static_assert(!HooksCallableFromOutside<PauseMenu>);
static_assert(!HooksCallableFromOutside<SoundCue>);
static_assert(!HooksCallableFromOutside<ArrowS>);
static_assert(!HooksCallableFromOutside<EnemyS>);
static_assert(!HooksCallableFromOutside<MushroomS>);
static_assert(!HooksCallableFromOutside<Warrior>);
static_assert(!HooksCallableFromOutside<Animator>);

TEST(ComponentHooks, PrivateHooksStillCountForTheWalks) {
    struct Case {
        const char* name;
        const Component& component;
        bool fixedStep;
        bool frameStep;
    };
    const Warrior warrior;
    const GiftPanelCode panel;
    const BtLevel level;
    const Animator animator;  // advanced by the world itself, not through a hook
    const Case cases[] = {
        {"Warrior", warrior, true, false},
        {"GiftPanelCode", panel, false, true},
        {"BtLevel", level, false, false},
        {"Animator", animator, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.component.HasFixedStep(), c.fixedStep) << c.name;
        EXPECT_EQ(c.component.HasFrameStep(), c.frameStep) << c.name;
    }
}

}  // namespace
}  // namespace sg
