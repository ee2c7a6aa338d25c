// SPDX-License-Identifier: MIT
// The advertising adapter: drives the two ad services and raises one reward event.
//
// The display network is always asked first; the video network stands behind it with
// its banner, its "video" placement for a missing interstitial and its "rewardedVideo"
// placement for a missing rewarded video.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ads/DisplayAdNetwork.h"
#include "platform/ads/VideoAdNetwork.h"

namespace sg {

class AdsScript final : public Behaviour<AdsScript>, public VideoAdListener {
public:
    static constexpr double kBannerPollSeconds = 0.5;         // game time
    static constexpr const char* kBannerPlacement = "banner";
    static constexpr const char* kVideoPlacement = "video";
    static constexpr const char* kRewardedPlacement = "rewardedVideo";

    // The video network's game id comes with the build; an empty one leaves that
    // network out altogether.
    AdsScript();
    explicit AdsScript(std::string videoGameId);

private:
    friend class Behaviour<AdsScript>;  // the base sees which hooks are filled
    void Start() override;

public:
    Event<Component*> OnRewardedVideo;
    Event<Component*, const std::string&> OnFailed;

    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardedVideo();
    void ShowInterstial();
    void ShowVideo();
    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] bool IsLoadedVideo() const;
    // Whether the world's services show ads at all (the ad-free ones do not).
    [[nodiscard]] bool ShowsAds() const;
    void RemoveEvents();

    // Banner events.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void Banner_OnAdLeavingApplication();
    // Interstitial events.
    void HandleOnAdLoadedI();
    void HandleOnAdFailedToLoadI(const std::string& message);
    void HandleOnAdOpenedI();
    void HandleOnAdClosedI();
    void HandleOnAdLeavingApplicationI();
    // Rewarded-video events.
    void HandleRewardBasedVideoLoadedR();
    void HandleRewardBasedVideoFailedToLoadR(const std::string& message);
    void HandleRewardBasedVideoOpenedR();
    void HandleRewardBasedVideoStartedR();
    void HandleRewardBasedVideoRewardedR(const RewardGrant& reward);
    void HandleRewardBasedVideoClosedR();
    void HandleRewardBasedVideoLeftApplicationR();

    // The video network's listener.
    void OnVideoAdsReady(const std::string& placement) override;
    void OnVideoAdsDidError(const std::string& message) override;
    void OnVideoAdsDidStart(const std::string& placement) override;
    void OnVideoAdsDidFinish(const std::string& placement, VideoAdOutcome outcome) override;

    [[nodiscard]] const std::string& GetPlacementId() const noexcept { return placementId; }
    [[nodiscard]] std::optional<Timestamp> GetInterstitialTime() const noexcept { return dtInterstialTime; }

private:
    void ShowBannerWhenReady();
    void UnsubscribeBanner();
    void UnsubscribeInterstitial();
    void UnsubscribeRewardedVideo();
    [[nodiscard]] DisplayAdNetwork* DisplayAds() const;
    [[nodiscard]] VideoAdNetwork* VideoAds() const;
    void Info(const std::string& text) const;

    std::string placementId;  // the video network's game id
    std::shared_ptr<BannerSlot> banner;
    std::shared_ptr<InterstitialSlot> interstitial;
    RewardedVideoSlot* rewardBasedVideo = nullptr;  // the network's own; never destroyed here
    std::optional<Timestamp> dtInterstialTime;      // the last show that passed the gate
};

}  // namespace sg
