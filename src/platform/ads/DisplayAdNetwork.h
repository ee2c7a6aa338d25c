// SPDX-License-Identifier: MIT
// The display ad network: banners, interstitials and the one rewarded-video slot.
//
// Every slot reports what happens to it through its events, on the main thread; a
// network may raise them from inside a call (a scripted or simulated one) or later.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Event.h"

namespace sg {

// What an ad is loaded for. The game asks for any ad: nothing is narrowed down.
struct LoadRequest {};

// What a watched rewarded video earns; the game pays its own reward instead.
struct RewardGrant {
    std::string type;
    double amount = 0.0;
};

enum class BannerWidth { FullScreen };  // the network picks the height for the device
// A banner's height on the logical screen: what a screen keeps free along its edge.
inline constexpr float kBannerHeightPoints = 40.0f;
enum class BannerEdge { Bottom };

class BannerSlot {
public:
    virtual ~BannerSlot() = default;

    Event<> onLoaded;
    Event<const std::string&> onFailedToLoad;  // the network's message
    Event<> onOpening;
    Event<> onClosed;
    Event<> onLeavingApplication;

    // The network draws the banner itself once it has loaded.
    virtual void Load(const LoadRequest& request) = 0;
    virtual void Destroy() = 0;
};

class InterstitialSlot {
public:
    virtual ~InterstitialSlot() = default;

    Event<> onLoaded;
    Event<const std::string&> onFailedToLoad;
    Event<> onOpening;
    Event<> onClosed;
    Event<> onLeavingApplication;

    virtual void Load(const LoadRequest& request) = 0;
    [[nodiscard]] virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

// One per network and process: every load and show goes through the same slot.
class RewardedVideoSlot {
public:
    virtual ~RewardedVideoSlot() = default;

    Event<> onLoaded;
    Event<const std::string&> onFailedToLoad;
    Event<> onOpening;
    Event<> onStarted;
    Event<const RewardGrant&> onRewarded;
    Event<> onClosed;
    Event<> onLeavingApplication;

    virtual void Load(const LoadRequest& request, const std::string& unitId) = 0;
    [[nodiscard]] virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class DisplayAdNetwork {
public:
    virtual ~DisplayAdNetwork() = default;

    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual std::shared_ptr<BannerSlot> CreateBanner(const std::string& unitId, BannerWidth width, BannerEdge edge) = 0;
    virtual std::shared_ptr<InterstitialSlot> CreateInterstitial(const std::string& unitId) = 0;
    [[nodiscard]] virtual RewardedVideoSlot& GetRewardedVideo() = 0;
};

}  // namespace sg
