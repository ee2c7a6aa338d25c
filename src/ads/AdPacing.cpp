// SPDX-License-Identifier: MIT
// Interstitial pacing: counters, the gate and the loading panel.
#include "ads/AdPacing.h"

#include <limits>

namespace sg {

int CountedOnce(int count) noexcept { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

OccasionCount CountOccasion(int stored, int limit) noexcept {
    const int count = CountedOnce(stored);
    // With limit 3, a stored 1 gives {2, false} and a stored 2 gives {0, true}. A stored count
    // already past the limit also asks and starts again at 0.
    return {count < limit ? count : 0, count >= limit};
}

bool IsInterstitialGateOpen(std::optional<Timestamp> lastPassed, Timestamp now) noexcept {
    // The empty case is tested first, so lastPassed is read only when it holds a time.
    return !lastPassed || now - *lastPassed >= kInterstitialGapSeconds;
}

bool ShowsLoadingPanel(int launches) noexcept { return launches == 2; }

bool IsLoadingOver(float secondsShown, bool interstitialLoaded) noexcept {
    return secondsShown >= kLoadingPanelSeconds || interstitialLoaded;
}

}  // namespace sg
