// SPDX-License-Identifier: MIT
// A unit's animation controller: named states with clip lengths, one layer.
#pragma once

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace sg {

struct AnimationState {
    std::string name;
    float length = 1.0f;  // clip length in seconds
    bool loop = true;     // changes only what is drawn: normalized time counts on past 1
};

struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0.0f;
    [[nodiscard]] bool IsName(std::string_view other) const noexcept { return name == other; }
    // Where in its cycle the state is: the fractional part of the normalized time.
    [[nodiscard]] float Phase() const noexcept { return normalizedTime - std::floor(normalizedTime); }
};

class Animator final : public EngineComponent<Animator> {
public:
    std::vector<AnimationState> states;  // the first one is where the controller starts

    // Requests take effect at the next advance; requesting the current state keeps it
    // running from where it is.
    void Play(std::string_view state);
    void CrossFade(std::string_view state, float duration);
    [[nodiscard]] AnimatorStateInfo CurrentState() const;
    [[nodiscard]] bool IsCurrentStateLooping() const noexcept { return states.empty() || states[current_].loop; }
    // How far the current state is, as drawn: a looping state's phase in its cycle, a
    // one-shot state's share of its clip, held at 1 once it has run out.
    [[nodiscard]] float GetShownPhase() const;

    // Engine side: runs after the fixed step's FixedSteps, for every animator.
    void Advance(float seconds) {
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

private:
    void Request(std::string_view state);
    [[gnu::noinline, gnu::cold]] void WarnUnknown(std::string_view state);  // once per unknown state

    std::size_t current_ = 0;
    float normalizedTime_ = 0.0f;
    std::optional<std::size_t> requested_;
    std::set<std::string> warnedUnknown_;
};

}  // namespace sg
