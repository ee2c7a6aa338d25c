// SPDX-License-Identifier: MIT
// A decorator over a game's advertising services: everything passes through unchanged,
// and a listener is told, in order, every call the adapter makes, every answer the
// services give and every event they raise. A replay's recorder keeps what it is told;
// a replay checks the services it runs against that, or gives the events back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/ads/AdServices.h"

namespace sg {

struct AdTapItem {
    // The adapter's calls, the services' answers, then their events. The numbers are
    // kept in replays: new ones go at the end.
    enum class What : std::uint8_t {
        Initialize, CreateBanner, BannerLoad, BannerDestroy, CreateInterstitial, InterstitialLoad,
        InterstitialShow, InterstitialDestroy, RewardedLoad, RewardedShow, VideoAddListener, VideoInitialize,
        VideoShow, VideoSetBannerAnchor, VideoShowBanner,
        InterstitialIsLoaded, RewardedIsLoaded, VideoIsReady,
        Initialized, BannerLoaded, BannerFailed, BannerOpening, BannerClosed, BannerLeaving,
        InterstitialLoaded, InterstitialFailed, InterstitialOpening, InterstitialClosed, InterstitialLeaving,
        RewardedLoaded, RewardedFailed, RewardedOpening, RewardedStarted, RewardedRewarded, RewardedClosed,
        RewardedLeaving, VideoReady, VideoError, VideoStarted, VideoFinished,
    };
    static constexpr int kWhatCount = static_cast<int>(What::VideoFinished) + 1;

    What what = What::Initialize;
    std::uint32_t slot = 0;  // which banner or interstitial: 1 for the first the adapter made
    std::string text;        // the unit id, placement, message or reward type
    std::int32_t value = 0;  // an answer (1 yes), a video's outcome, the video network's test mode
    double amount = 0.0;     // a reward's amount
    bool own = false;        // an event the services raised by themselves, not within a call

    [[nodiscard]] static AdTapItem Of(What what, std::uint32_t slot = 0, std::string text = {}, std::int32_t value = 0,
                                      double amount = 0.0) {
        AdTapItem item;
        item.what = what;
        item.slot = slot;
        item.text = std::move(text);
        item.value = value;
        item.amount = amount;
        return item;
    }

    [[nodiscard]] bool IsCall() const noexcept { return what < What::InterstitialIsLoaded; }
    [[nodiscard]] bool IsAnswer() const noexcept { return !IsCall() && what < What::Initialized; }
    [[nodiscard]] bool IsEvent() const noexcept { return what >= What::Initialized; }
    friend bool operator==(const AdTapItem&, const AdTapItem&) = default;
};

// Its short name, as the scripted services name the calls ("rewarded.show").
[[nodiscard]] const char* NameOf(AdTapItem::What what);

class AdTapListener {
public:
    virtual ~AdTapListener() = default;
    virtual void OnAdItem(const AdTapItem& item) = 0;
};

class AdServicesTap final : public AdServices {
public:
    // Both must outlive the scene that uses the tap.
    AdServicesTap(AdServices& inner, AdTapListener& listener);
    ~AdServicesTap() override;
    AdServicesTap(const AdServicesTap&) = delete;
    AdServicesTap& operator=(const AdServicesTap&) = delete;

    [[nodiscard]] DisplayAdNetwork& GetDisplayAds() override;
    [[nodiscard]] VideoAdNetwork& GetVideoAds() override;
    [[nodiscard]] AdServices& GetInner() const noexcept { return inner_; }

    struct State;  // shared with the slots, which the adapter may keep a little longer

private:
    class Display;
    class Video;

    AdServices& inner_;
    std::shared_ptr<State> state_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Video> video_;
};

}  // namespace sg
