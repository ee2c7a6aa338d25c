// SPDX-License-Identifier: MIT
// The video ad network: named placements that play full-screen videos, and a banner.
#pragma once

#include <string>

namespace sg {

enum class VideoAdOutcome { Failed, Skipped, Finished };

enum class VideoBannerAnchor { BottomCenter };

// Told what happens to the placements, on the main thread.
class VideoAdListener {
public:
    virtual ~VideoAdListener() = default;
    virtual void OnVideoAdsReady(const std::string& placement) = 0;
    virtual void OnVideoAdsDidError(const std::string& message) = 0;
    virtual void OnVideoAdsDidStart(const std::string& placement) = 0;
    virtual void OnVideoAdsDidFinish(const std::string& placement, VideoAdOutcome outcome) = 0;
};

class VideoAdNetwork {
public:
    virtual ~VideoAdNetwork() = default;

    // The network keeps the listener and calls it until the network itself goes.
    virtual void AddListener(VideoAdListener& listener) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    [[nodiscard]] virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;
    virtual void SetBannerAnchor(VideoBannerAnchor anchor) = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
};

}  // namespace sg
