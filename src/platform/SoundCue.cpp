// SPDX-License-Identifier: MIT
// A cue notices a showing by a gap in its own fixed steps: a hidden object misses the
// steps that run meanwhile, while a paused game runs none, so a pause is no gap.
#include "platform/SoundCue.h"

#include "platform/World.h"

namespace sg {

void SoundCue::FixedStep() {
    const std::int64_t step = GetWorld().GetTime().GetStepCount();
    bool shown = step != lastStep_ + 1;
    lastStep_ = step;
    if (label) {
        const float alpha = label->color.a;
        if (alpha > lastAlpha_) shown = true;
        lastAlpha_ = alpha;
    }
    if (shown && audioSource) audioSource->Play();
}

}  // namespace sg
