// SPDX-License-Identifier: MIT
// Plays its object's audio source each time the object is shown: a pop as a pickup
// appears, a chime with a label, a boom with a blast.
#pragma once

#include <cstdint>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/UI.h"

namespace sg {

class SoundCue final : public EngineComponent<SoundCue> {
private:
    friend class EngineComponent<SoundCue>;  // the base sees which hooks are filled
    void FixedStep() override;

public:
    Ref<AudioSource> audioSource;
    // A label that is shown again while it is still fading: its alpha jumping back up
    // counts as a new showing.
    Ref<Text> label;

private:
    std::int64_t lastStep_ = -2;  // the fixed step this cue last ran in
    float lastAlpha_ = 0.0f;
};

}  // namespace sg
