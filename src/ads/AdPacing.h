// SPDX-License-Identifier: MIT
// The arithmetic of interstitial pacing: the occasion counters kept in "ads.dat", the
// gap between two shown interstitials, and the loading panel of the second launch.
#pragma once

#include <optional>

#include "platform/Clock.h"

namespace sg {

inline constexpr double kInterstitialGapSeconds = 120.0;  // wall clock, between two shown
inline constexpr float kLoadingPanelSeconds = 10.0f;      // of fixed steps, limit included

// A counter one higher; one at the top of the range stays there (a file can hold any).
[[nodiscard]] int CountedOnce(int count) noexcept;

// An occasion counted against its limit ("shop" 3, "win" 1, ...): it asks for an
// interstitial when the count reaches the limit, and the counter then starts again,
// whether or not anything shows.
struct OccasionCount {
    int stored;            // what the counter keeps from now on
    bool asksInterstitial;
};
[[nodiscard]] OccasionCount CountOccasion(int stored, int limit) noexcept;

// An interstitial may show when none has passed the gate yet, or 120 s or more have
// gone since the last one did. A clock set back gives a negative gap, which keeps it shut.
[[nodiscard]] bool IsInterstitialGateOpen(std::optional<Timestamp> lastPassed, Timestamp now) noexcept;

// The loading panel covers the second launch, until the interstitial is loaded or its
// time is up.
[[nodiscard]] bool ShowsLoadingPanel(int launches) noexcept;
[[nodiscard]] bool IsLoadingOver(float secondsShown, bool interstitialLoaded) noexcept;

}  // namespace sg
