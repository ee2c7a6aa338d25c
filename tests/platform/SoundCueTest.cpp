// SPDX-License-Identifier: MIT
// A sound cue sounds once per showing of its object, and not again after a pause.
#include <gtest/gtest.h>

#include <memory>

#include "common/TestWorld.h"
#include "platform/Audio.h"
#include "platform/SoundCue.h"
#include "platform/UI.h"

namespace sg {
namespace {

// Builds a world holding one object with an audio source, a ten-sample clip and a cue, then steps
// it and counts the effects the audio backend has recorded as started. The count is a running
// total that the tests do not reset, so a second sound shows as 2. One test works without a label
// and hides the object itself; the other leaves the object active and changes a label's alpha.
struct CueRig {
    test::TestWorld world;
    SceneObject* object = nullptr;
    Text* label = nullptr;

    explicit CueRig(bool withLabel) {
        object = &world->CreateObject("cued");
        AudioSource& source = object->Add<AudioSource>();
        auto clip = std::make_shared<AudioClip>();
        clip->name = "cue";
        clip->samples.assign(10, 1000);
        source.clip = clip;
        SoundCue& cue = object->Add<SoundCue>();
        cue.audioSource = source;
        if (withLabel) {
            label = &object->Add<Text>();
            label->color.a = 1.0f;
            cue.label = *label;
        }
    }
    std::size_t Played() { return world.audio().startedEffects.size(); }
};

TEST(SoundCue, SoundsOncePerShowingAndNotAfterAPause) {
    CueRig rig(false);
    rig.world.Steps(5);
    EXPECT_EQ(rig.Played(), 1u);

    rig.world->GetTime().SetScale(0.0f);  // the time stands still: no steps run
    rig.world.Steps(5);
    rig.world->GetTime().SetScale(1.0f);
    // The object stayed active through the pause, so running steps again must leave the count at
    // 1.
    rig.world.Steps(5);
    EXPECT_EQ(rig.Played(), 1u);

    rig.object->SetActive(false);
    rig.world.Steps(2);
    rig.object->SetActive(true);
    rig.world.Steps(3);
    EXPECT_EQ(rig.Played(), 2u);
}

TEST(SoundCue, ALabelShownAgainAtFullAlphaSoundsAgain) {
    CueRig rig(true);
    rig.world.Steps(1);
    EXPECT_EQ(rig.Played(), 1u);
    for (float alpha : {0.8f, 0.6f, 0.4f}) {
        // Alpha falls but stays above zero, so the label is never fully gone.
        rig.label->color.a = alpha;
        rig.world.Steps(1);
    }
    EXPECT_EQ(rig.Played(), 1u) << "fading is no new showing";
    // Alpha rises from 0.4 to 1.0 with the object active throughout, so the label's alpha alone
    // makes this a second showing.
    rig.label->color.a = 1.0f;
    rig.world.Steps(1);
    EXPECT_EQ(rig.Played(), 2u);
}

}  // namespace
}  // namespace sg
