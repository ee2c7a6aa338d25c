// SPDX-License-Identifier: MIT
// Animation state requests and their advance.
#include "platform/Animator.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/SceneObject.h"
#include "platform/World.h"

namespace sg {

namespace {
// Units ask for their state by name every step, and the names are a few letters long:
// two overlapping words from each end compare a whole name of 4 to 16 letters without
// a call to memcmp, and without reading past either name.
template <class Word>
Word WordAt(const char* at) noexcept {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}
template <class Word>
bool SameEnds(std::string_view a, std::string_view b) noexcept {
    const std::size_t last = a.size() - sizeof(Word);
    return WordAt<Word>(a.data()) == WordAt<Word>(b.data()) && WordAt<Word>(a.data() + last) == WordAt<Word>(b.data() + last);
}
bool IsSameName(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    if (a.size() >= 8 && a.size() <= 16) return SameEnds<std::uint64_t>(a, b);
    if (a.size() >= 4 && a.size() < 8) return SameEnds<std::uint32_t>(a, b);
    return a == b;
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
    WarnUnknown(state);
}

void Animator::WarnUnknown(std::string_view state) {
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

}  // namespace sg
