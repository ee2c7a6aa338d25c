// SPDX-License-Identifier: MIT
// The advertising adapter: requests, shows and re-requests the ads, and turns a
// granted reward from either network into OnRewardedVideo.
#include "ads/AdsScript.h"

#include "BuildSettings.h"
#include "ads/AdPacing.h"
#include "platform/World.h"
#include "platform/ads/AdServices.h"

namespace sg {

// An empty id turns the video network off: Start then neither listens to it nor initialises it,
// and the fallbacks in ShowInterstial, ShowVideo and HandleOnAdFailedToLoad are skipped.
AdsScript::AdsScript() : AdsScript(settings::kVideoGameId) {}

AdsScript::AdsScript(std::string videoGameId) : placementId(std::move(videoGameId)) {}

// Looked up on each call and not kept, so the answer follows whatever services the world has at
// that moment. Null means the world has none, and every caller has to test for it.
DisplayAdNetwork* AdsScript::DisplayAds() const {
    AdServices* services = GetWorld().GetAds();
    return services ? &services->GetDisplayAds() : nullptr;
}

VideoAdNetwork* AdsScript::VideoAds() const {
    AdServices* services = GetWorld().GetAds();
    return services ? &services->GetVideoAds() : nullptr;
}

void AdsScript::Info(const std::string& text) const { GetWorld().GetLog().Info(text); }

// ---------------------------------------------------------------- start-up

void AdsScript::Start() {
    // Nothing waits for either network to finish initialising: the requests go out at once.
    if (DisplayAdNetwork* network = DisplayAds()) network->Initialize([] {});
    // Each request returns by itself when there are no ad services, so none of the three needs a
    // guard here.
    RequestBanner();
    RequestInterstitial();
    RequestRewardedVideo();
    if (placementId.empty()) return;
    if (VideoAdNetwork* video = VideoAds()) {
        // The listener goes in before Initialize, so an event raised while the network starts up
        // already finds it.
        video->AddListener(*this);
        video->Initialize(placementId, false);
    }
}

// ---------------------------------------------------------------- requests

void AdsScript::UnsubscribeBanner() {
    // These lines mirror the subscriptions in RequestBanner one for one; a handler added there
    // needs its counterpart here, or it stays attached to a banner that has been given up. The
    // banner must not be null, which both callers test first.
    banner->onLoaded.Unsubscribe(this, &AdsScript::HandleOnAdLoaded);
    banner->onFailedToLoad.Unsubscribe(this, &AdsScript::HandleOnAdFailedToLoad);
    banner->onOpening.Unsubscribe(this, &AdsScript::HandleOnAdOpened);
    banner->onClosed.Unsubscribe(this, &AdsScript::HandleOnAdClosed);
    banner->onLeavingApplication.Unsubscribe(this, &AdsScript::Banner_OnAdLeavingApplication);
}

void AdsScript::UnsubscribeInterstitial() {
    interstitial->onLoaded.Unsubscribe(this, &AdsScript::HandleOnAdLoadedI);
    interstitial->onFailedToLoad.Unsubscribe(this, &AdsScript::HandleOnAdFailedToLoadI);
    interstitial->onOpening.Unsubscribe(this, &AdsScript::HandleOnAdOpenedI);
    interstitial->onClosed.Unsubscribe(this, &AdsScript::HandleOnAdClosedI);
    interstitial->onLeavingApplication.Unsubscribe(this, &AdsScript::HandleOnAdLeavingApplicationI);
}

void AdsScript::UnsubscribeRewardedVideo() {
    rewardBasedVideo->onLoaded.Unsubscribe(this, &AdsScript::HandleRewardBasedVideoLoadedR);
    rewardBasedVideo->onFailedToLoad.Unsubscribe(this, &AdsScript::HandleRewardBasedVideoFailedToLoadR);
    rewardBasedVideo->onOpening.Unsubscribe(this, &AdsScript::HandleRewardBasedVideoOpenedR);
    rewardBasedVideo->onStarted.Unsubscribe(this, &AdsScript::HandleRewardBasedVideoStartedR);
    rewardBasedVideo->onRewarded.Unsubscribe(this, &AdsScript::HandleRewardBasedVideoRewardedR);
    rewardBasedVideo->onClosed.Unsubscribe(this, &AdsScript::HandleRewardBasedVideoClosedR);
    rewardBasedVideo->onLeavingApplication.Unsubscribe(this, &AdsScript::HandleRewardBasedVideoLeftApplicationR);
}

void AdsScript::RequestBanner() {
    DisplayAdNetwork* network = DisplayAds();
    if (!network) return;
    // On a repeated request the old banner is detached before it is destroyed, so nothing raised
    // by Destroy reaches the handlers.
    if (banner) {
        UnsubscribeBanner();
        banner->Destroy();
    }
    banner = network->CreateBanner(settings::kAdUnitBanner, BannerWidth::FullScreen, BannerEdge::Bottom);
    // All handlers are attached before Load, so a result reported during the call itself is not
    // missed.
    banner->onLoaded.Subscribe(this, &AdsScript::HandleOnAdLoaded);
    banner->onFailedToLoad.Subscribe(this, &AdsScript::HandleOnAdFailedToLoad);
    banner->onOpening.Subscribe(this, &AdsScript::HandleOnAdOpened);
    banner->onClosed.Subscribe(this, &AdsScript::HandleOnAdClosed);
    banner->onLeavingApplication.Subscribe(this, &AdsScript::Banner_OnAdLeavingApplication);
    banner->Load(LoadRequest{});
}

void AdsScript::RequestInterstitial() {
    Info("Intersitial");
    DisplayAdNetwork* network = DisplayAds();
    if (!network) return;
    // HandleOnAdClosedI comes through here too, so each closed interstitial is given up and a
    // fresh one starts loading in its place.
    if (interstitial) {
        UnsubscribeInterstitial();
        interstitial->Destroy();
    }
    interstitial = network->CreateInterstitial(settings::kAdUnitInterstitial);
    interstitial->onLoaded.Subscribe(this, &AdsScript::HandleOnAdLoadedI);
    interstitial->onFailedToLoad.Subscribe(this, &AdsScript::HandleOnAdFailedToLoadI);
    interstitial->onOpening.Subscribe(this, &AdsScript::HandleOnAdOpenedI);
    interstitial->onClosed.Subscribe(this, &AdsScript::HandleOnAdClosedI);
    interstitial->onLeavingApplication.Subscribe(this, &AdsScript::HandleOnAdLeavingApplicationI);
    interstitial->Load(LoadRequest{});
}

void AdsScript::RequestRewardedVideo() {
    DisplayAdNetwork* network = DisplayAds();
    if (!network) return;
    // The slot is shared for the whole run: removing before adding keeps each handler
    // attached once, however often this runs.
    if (rewardBasedVideo) UnsubscribeRewardedVideo();
    // The network hands out a reference to its own slot, so this pointer is only borrowed: the
    // slot is detached and loaded again but, unlike the banner and the interstitial, never
    // destroyed here.
    rewardBasedVideo = &network->GetRewardedVideo();
    rewardBasedVideo->onLoaded.Subscribe(this, &AdsScript::HandleRewardBasedVideoLoadedR);
    rewardBasedVideo->onFailedToLoad.Subscribe(this, &AdsScript::HandleRewardBasedVideoFailedToLoadR);
    rewardBasedVideo->onOpening.Subscribe(this, &AdsScript::HandleRewardBasedVideoOpenedR);
    rewardBasedVideo->onStarted.Subscribe(this, &AdsScript::HandleRewardBasedVideoStartedR);
    rewardBasedVideo->onRewarded.Subscribe(this, &AdsScript::HandleRewardBasedVideoRewardedR);
    rewardBasedVideo->onClosed.Subscribe(this, &AdsScript::HandleRewardBasedVideoClosedR);
    rewardBasedVideo->onLeavingApplication.Subscribe(this, &AdsScript::HandleRewardBasedVideoLeftApplicationR);
    rewardBasedVideo->Load(LoadRequest{}, settings::kAdUnitRewarded);
}

// ---------------------------------------------------------------- showing

void AdsScript::ShowInterstial() {
    const Timestamp now = GetWorld().Now();
    // A refused call leaves dtInterstialTime alone, so asking often does not lengthen the wait:
    // after a pass at second 0, a call at 119 is refused and one at 120 passes and becomes the new
    // start.
    if (!IsInterstitialGateOpen(dtInterstialTime, now)) return;
    // The gate restarts even when nothing can be shown.
    dtInterstialTime = now;
    // The display network comes first and the video network is only the fallback. IsLoaded also
    // covers a null interstitial, so Show is never called through one.
    if (IsLoaded()) {
        interstitial->Show();
    } else if (!placementId.empty()) {
        if (VideoAdNetwork* video = VideoAds()) video->Show(kVideoPlacement);
    }
}

// The player's rewarded video does not go through the interstitial gate and leaves
// dtInterstialTime as it is. Nothing is granted here: the reward arrives later, through
// HandleRewardBasedVideoRewardedR or OnVideoAdsDidFinish, depending on which network showed the
// video.
void AdsScript::ShowVideo() {
    if (IsLoadedVideo()) {
        rewardBasedVideo->Show();
    } else if (!placementId.empty()) {
        if (VideoAdNetwork* video = VideoAds()) video->Show(kRewardedPlacement);
    }
}

bool AdsScript::IsLoaded() const { return interstitial && interstitial->IsLoaded(); }

bool AdsScript::ShowsAds() const {
    const AdServices* services = GetWorld().GetAds();
    return services && services->ShowsAds();
}

bool AdsScript::IsLoadedVideo() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

// The banner and the interstitial were created for this object, so they are detached and
// destroyed; the shared rewarded slot is only detached.
void AdsScript::RemoveEvents() {
    if (banner) {
        UnsubscribeBanner();
        banner->Destroy();
    }
    if (interstitial) {
        UnsubscribeInterstitial();
        interstitial->Destroy();
    }
    if (rewardBasedVideo) UnsubscribeRewardedVideo();
}

void AdsScript::ShowBannerWhenReady() {
    // The routine returns the seconds until its next look, or nullopt to end. It asks for the
    // video network on every look, so it also ends once the world has no ad services.
    GetWorld().StartRoutine(*this, [this]() -> std::optional<double> {
        VideoAdNetwork* video = VideoAds();
        if (!video) return std::nullopt;
        if (!video->IsReady(kBannerPlacement)) return kBannerPollSeconds;
        // The anchor is set before the banner shows, at the bottom edge like the display banner it
        // stands in for.
        video->SetBannerAnchor(VideoBannerAnchor::BottomCenter);
        video->ShowBanner(kBannerPlacement);
        return std::nullopt;
    });
}

// ---------------------------------------------------------------- banner events

void AdsScript::HandleOnAdLoaded() { Info("HandleAdLoaded event received"); }

// The video network's banner takes over when the display banner fails and there is a game id.
// OnFailed is raised either way, so its listeners hear of the failure even if the other banner
// shows later.
void AdsScript::HandleOnAdFailedToLoad(const std::string& message) {
    Info("HandleFailedToReceiveAd event received with message: " + message);
    if (!placementId.empty()) ShowBannerWhenReady();
    OnFailed.Raise(this, message);
}

void AdsScript::HandleOnAdOpened() { Info("HandleAdOpened event received"); }
void AdsScript::HandleOnAdClosed() { Info("HandleAdClosed event received"); }
void AdsScript::Banner_OnAdLeavingApplication() { Info("OnAdLeavingApplication event received"); }

// ---------------------------------------------------------------- interstitial events

void AdsScript::HandleOnAdLoadedI() { Info("HandleAdLoaded event received"); }

// A failure is only logged and no new request goes out from here. While IsLoaded stays false,
// ShowInterstial turns to the video network.
void AdsScript::HandleOnAdFailedToLoadI(const std::string& message) {
    Info("HandleFailedToReceiveAd event received with message: " + message);
}

void AdsScript::HandleOnAdOpenedI() { Info("HandleAdOpened event received"); }

// The next interstitial is requested as soon as this one closes, which gives it the time the gate
// stays shut to load.
void AdsScript::HandleOnAdClosedI() {
    Info("HandleAdClosed event received");
    RequestInterstitial();
}

void AdsScript::HandleOnAdLeavingApplicationI() { Info("OnAdLeavingApplication event received"); }

// ---------------------------------------------------------------- rewarded-video events

void AdsScript::HandleRewardBasedVideoLoadedR() { Info("HandleRewardBasedVideoLoaded event received"); }

void AdsScript::HandleRewardBasedVideoFailedToLoadR(const std::string& message) {
    Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void AdsScript::HandleRewardBasedVideoOpenedR() { Info("HandleRewardBasedVideoOpened event received"); }
void AdsScript::HandleRewardBasedVideoStartedR() { Info("HandleRewardBasedVideoStarted event received"); }

// The grant's contents are ignored: listeners learn only that a reward was earned, the same signal
// that OnVideoAdsDidFinish raises for the other network. It hangs on the reward event and not on
// closing, so a video closed without a grant gives nothing.
void AdsScript::HandleRewardBasedVideoRewardedR(const RewardGrant&) { OnRewardedVideo.Raise(this); }

// Loads the next video into the same slot; RequestRewardedVideo detaches the handlers before
// attaching them again, so one grant still raises OnRewardedVideo once.
void AdsScript::HandleRewardBasedVideoClosedR() {
    Info("HandleRewardBasedVideoClosed event received");
    RequestRewardedVideo();
}

void AdsScript::HandleRewardBasedVideoLeftApplicationR() {
    Info("HandleRewardBasedVideoLeftApplication event received");
}

// ---------------------------------------------------------------- video network

void AdsScript::OnVideoAdsReady(const std::string&) {}
// Nothing hangs on these events: ShowBannerWhenReady asks for readiness itself, and the result of
// a shown video is taken from OnVideoAdsDidFinish.
void AdsScript::OnVideoAdsDidError(const std::string&) {}
void AdsScript::OnVideoAdsDidStart(const std::string&) {}

void AdsScript::OnVideoAdsDidFinish(const std::string& placement, VideoAdOutcome outcome) {
    if (outcome == VideoAdOutcome::Failed) {
        GetWorld().GetLog().Warning("The ad did not finish due to an error.");
        return;
    }
    // The placement matters because ShowInterstial plays kVideoPlacement through the same network:
    // watching that one to its end must not pay a reward. For kRewardedPlacement, any outcome
    // other than Finished pays nothing either.
    if (outcome == VideoAdOutcome::Finished && placement == kRewardedPlacement) OnRewardedVideo.Raise(this);
}

}  // namespace sg
