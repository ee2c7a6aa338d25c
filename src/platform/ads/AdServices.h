// SPDX-License-Identifier: MIT
// The two advertising services of one run of the game, as the world hands them out.
#pragma once

namespace sg {

class DisplayAdNetwork;
class VideoAdNetwork;

// Made new for every run (a script's restart too). The services must outlive the
// scene that uses them: end the scene first, then replace them.
class AdServices {
public:
    virtual ~AdServices() = default;
    [[nodiscard]] virtual DisplayAdNetwork& GetDisplayAds() = 0;
    [[nodiscard]] virtual VideoAdNetwork& GetVideoAds() = 0;
    // False for services that never show an ad, so the game waits for none to load.
    [[nodiscard]] virtual bool ShowsAds() const noexcept { return true; }
};

}  // namespace sg
