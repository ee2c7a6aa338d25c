// SPDX-License-Identifier: MIT
// Animation state requests and their advance.
#include "platform/Animator.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/World.h"

namespace sg {

void Animator::Play(std::string_view state) { Request(state); }

// Cross-fades are drawn as a cut: the game reads only the state and its phase.
void Animator::CrossFade(std::string_view state, float) { Request(state); }

void Animator::Request(std::string_view state) {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name != state) continue;
        if (i == current_)
            requested_.reset();
        else
            requested_ = i;
        return;
    }
    if (warnedUnknown_.insert(std::string(state)).second && IsAttached())
        GetWorld().GetLog().Warning("ANIMATOR: " + GetObject().GetName() + " has no state \"" + std::string(state) + "\"");
}

AnimatorStateInfo Animator::CurrentState() const {
    if (states.empty()) return {};
    return {states[current_].name, normalizedTime_};
}

float Animator::GetShownPhase() const {
    const AnimatorStateInfo state = CurrentState();
    return IsCurrentStateLooping() ? state.Phase() : std::clamp(state.normalizedTime, 0.0f, 1.0f);
}

void Animator::Advance(float seconds) {
    if (requested_) {
        current_ = *requested_;
        requested_.reset();
        normalizedTime_ = 0.0f;
        return;
    }
    if (states.empty()) return;
    const float length = states[current_].length;
    if (length > 0.0f) normalizedTime_ += seconds / length;
}

}  // namespace sg
