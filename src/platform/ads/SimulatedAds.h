// SPDX-License-Identifier: MIT
// The advertising services of play: ads of our own, drawn over the game.
//
// Ads "load" after a short wait on the wall clock. A banner is a strip at the bottom of
// the screen; an interstitial covers the screen and can be closed after 3 s; a rewarded
// video counts down 5 s and can then be closed, which grants its reward, or is skipped
// before that without a reward. The video network's "video" and "rewardedVideo"
// placements play like the rewarded video, and its banner sits at the bottom centre.
// Everything runs on the wall clock, so an ad shown while the game's time stands still
// (time scale 0) still counts down.
#pragma once

#include <memory>

#include "platform/ads/AdServices.h"

namespace sg {

class DisplayAdNetwork;
class VideoAdNetwork;
class World;

class SimulatedAds final : public AdServices {
public:
    static constexpr double kLoadSeconds = 1.5;
    static constexpr double kPlacementReadySeconds = 2.0;  // after initialising, and after each show
    static constexpr double kInterstitialCloseSeconds = 3.0;
    static constexpr double kVideoSeconds = 5.0;

    // Draws into this world; its overlays go with the world's scene.
    explicit SimulatedAds(World& world);
    ~SimulatedAds() override;
    SimulatedAds(const SimulatedAds&) = delete;
    SimulatedAds& operator=(const SimulatedAds&) = delete;

    [[nodiscard]] DisplayAdNetwork& GetDisplayAds() override;
    [[nodiscard]] VideoAdNetwork& GetVideoAds() override;

    // Finishes due loads and moves the countdown on; the overlay calls it every frame.
    void Update();

    class Impl;

private:
    std::shared_ptr<Impl> impl_;  // the slots and the overlay hold it weakly
    std::unique_ptr<DisplayAdNetwork> display_;
    std::unique_ptr<VideoAdNetwork> video_;
};

}  // namespace sg
