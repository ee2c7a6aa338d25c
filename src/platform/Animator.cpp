// SPDX-License-Identifier: MIT
// Animation state requests and their advance.
#include "platform/Animator.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/World.h"

namespace sg {

namespace {
// Units ask for their state by name every step, and the names are a few letters long:
// a loop that first meets a differing length or letter beats a call to memcmp.
bool IsSameName(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}
}  // namespace

void Animator::Play(std::string_view state) { Request(state); }

// Cross-fades are drawn as a cut: the game reads only the state and its phase.
void Animator::CrossFade(std::string_view state, float) { Request(state); }

void Animator::Request(std::string_view state) {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (!IsSameName(states[i].name, state)) continue;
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
