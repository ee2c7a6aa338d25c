// SPDX-License-Identifier: MIT
// The advertising services of the ad-free mode: no ad is ever shown.
//
// Banners and interstitials never load, so nothing covers the game; the "video"
// placement that stands in for an interstitial plays nothing. Every rewarded request,
// of either network, completes with its reward on the next frame without showing
// anything: later rather than within the call, so the caller has finished its own
// steps (the cannon's question clears its flag after asking) before the reward comes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdServices.h"

namespace sg {

class DisplayAdNetwork;
class VideoAdNetwork;
class World;

class AdFreeAds final : public AdServices {
public:
    // `keepCalls`: every call into the services is kept by the short names of the
    // scripted services ("rewarded.show", "video.show:video"), for scripts and tests.
    explicit AdFreeAds(World& world, bool keepCalls = false);
    ~AdFreeAds() override;
    AdFreeAds(const AdFreeAds&) = delete;
    AdFreeAds& operator=(const AdFreeAds&) = delete;

    [[nodiscard]] DisplayAdNetwork& GetDisplayAds() override;
    [[nodiscard]] VideoAdNetwork& GetVideoAds() override;
    [[nodiscard]] bool ShowsAds() const noexcept override { return false; }

    // The calls since the last take, in order (none unless kept).
    std::vector<std::string> TakeCalls();
    // Completes what was asked for since the last frame; a component in the scene
    // calls it every frame.
    void Update();

    class Impl;

private:
    std::shared_ptr<Impl> impl_;  // the slots and the scene's driver hold it weakly
    std::unique_ptr<DisplayAdNetwork> display_;
    std::unique_ptr<VideoAdNetwork> video_;
};

}  // namespace sg
