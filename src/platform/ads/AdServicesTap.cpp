// SPDX-License-Identifier: MIT
// The tapped services: each call, answer and event told to the listener as it passes.
#include "platform/ads/AdServicesTap.h"

#include <array>
#include <utility>

#include "platform/ads/DisplayAdNetwork.h"
#include "platform/ads/VideoAdNetwork.h"

namespace sg {

using What = AdTapItem::What;

// Looks a kind up by its number, so the names must stand in the order of the enum: RewardedShow is
// 9 and finds "rewarded.show", VideoFinished is 39 and finds "video.finish". A new kind at the end
// of the enum needs its name at the end here. One name too many does not compile, but one too few
// compiles and leaves a null pointer in the last place.
const char* NameOf(What what) {
    static constexpr std::array<const char*, AdTapItem::kWhatCount> kNames{
        "init", "banner.create", "banner.load", "banner.destroy", "interstitial.create", "interstitial.load",
        "interstitial.show", "interstitial.destroy", "rewarded.load", "rewarded.show", "video.listener",
        "video.init", "video.show", "video.banner.anchor", "video.banner.show",
        "interstitial.isLoaded", "rewarded.isLoaded", "video.isReady",
        "initialized", "banner.loaded", "banner.failed", "banner.opening", "banner.closed", "banner.leaving",
        "interstitial.loaded", "interstitial.failed", "interstitial.opening", "interstitial.closed",
        "interstitial.leaving", "rewarded.loaded", "rewarded.failed", "rewarded.opening", "rewarded.started",
        "rewarded.reward", "rewarded.closed", "rewarded.leaving", "video.ready", "video.error", "video.started",
        "video.finish",
    };
    // There is no range check: a number read from elsewhere must be below kWhatCount before it is
    // cast to What and passed in.
    return kNames[static_cast<std::size_t>(what)];
}

// Held jointly by the tap, its two networks, the tapped slots and the handlers they subscribe. A
// slot that the adapter keeps after the tap has gone therefore still finds its counters here, with
// no listener to tell.
struct AdServicesTap::State {
    AdTapListener* listener = nullptr;  // none once the tap has gone
    int depth = 0;                      // calls under way: an event within one is the call's own
    // Raised before use, so the first banner gets 1. A destroyed banner's number is not given out
    // again, which keeps late events of an old banner apart from those of its replacement.
    std::uint32_t banners = 0;
    std::uint32_t interstitials = 0;

    // The one way to the listener. It works on its own copy of the item, because it fills in `own`
    // itself and overwrites what the caller put there.
    void Tell(AdTapItem item) {
        // An onClosed that the services raise inside Show() arrives with depth 1 and is not their
        // own. The same event raised on a later frame arrives with depth 0 and is. Calls and
        // answers get false at any depth.
        item.own = item.IsEvent() && depth == 0;
        if (listener) listener->OnAdItem(item);
    }
    // Runs a call into the services, told first.
    template <class Fn>
    decltype(auto) Call(AdTapItem item, Fn&& fn) {
        // Told before the call runs, so the listener hears "banner.load" ahead of any event that
        // the load raises on the spot.
        Tell(std::move(item));
        ++depth;
        // Takes the depth back down on return and on an exception alike; a count left too high
        // would mark later events as part of a call. Calls nest: a handler that loads a new ad
        // from inside Show() goes from 1 to 2 and back to 1.
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{depth};
        return fn();
    }
    // Told after the services have replied, since the item carries the reply: 1 for yes, 0 for no.
    // The answer itself goes back to the adapter unchanged.
    bool Answer(What what, std::uint32_t slot, std::string text, bool answer) {
        Tell(AdTapItem::Of(what, slot, std::move(text), answer ? 1 : 0));
        return answer;
    }
};

namespace {

using State = AdServicesTap::State;
using SharedState = std::shared_ptr<State>;

// Passes each of the inner slot's events on to the same event of the tapped slot,
// told first. The tapped slot may go in a handler (the adapter replaces its banner),
// so the relay holds it while it raises.
template <class Slot, class Base>
void Relay(Event<>& from, Event<> Base::*to, const std::weak_ptr<Slot>& slot, const SharedState& state, What what,
           std::uint32_t number) {
    // The handler holds the slot weakly because the tapped slot owns the inner one, whose event
    // holds this handler: a strong handle would close a ring and keep both alive. `to` points to
    // the member event to raise, so one template serves them all.
    from.Subscribe([slot, state, to, what, number] {
        std::shared_ptr<Slot> live = slot.lock();
        // Once the adapter has let its slot go, the event is dropped altogether: neither told nor
        // raised.
        if (!live) return;
        // Told before raising, so that calls the handlers make in response come after their cause
        // in the listener's order.
        state->Tell(AdTapItem::Of(what, number));
        ((*live).*to).Raise();
    });
}

// The same relay for events with a message, which goes into the item's text as well as to the
// handlers.
template <class Slot, class Base>
void Relay(Event<const std::string&>& from, Event<const std::string&> Base::*to, const std::weak_ptr<Slot>& slot,
           const SharedState& state, What what, std::uint32_t number) {
    from.Subscribe([slot, state, to, what, number](const std::string& message) {
        std::shared_ptr<Slot> live = slot.lock();
        if (!live) return;
        state->Tell(AdTapItem::Of(what, number, message));
        ((*live).*to).Raise(message);
    });
}

// Stands in for the network's banner: calls go down to the inner slot, and the inner slot's events
// come up through the relays. Handlers of the adapter subscribe to this object's own events, not
// to the inner ones.
class TapBanner final : public BannerSlot, public std::enable_shared_from_this<TapBanner> {
public:
    // A factory rather than a plain constructor, because the relays need a weak handle and there
    // is none until a shared_ptr owns the object. `inner` must not be null, as its events are
    // subscribed to at once.
    static std::shared_ptr<TapBanner> Make(std::shared_ptr<BannerSlot> inner, SharedState state, std::uint32_t number) {
        // `inner` and `state` are copied here, not moved, because the relays below still use both.
        // The plain `new` is needed since make_shared cannot reach the private constructor.
        auto made = std::shared_ptr<TapBanner>(new TapBanner(inner, state, number));
        const std::weak_ptr<TapBanner> weak = made;
        Relay(inner->onLoaded, &TapBanner::onLoaded, weak, state, What::BannerLoaded, number);
        Relay(inner->onFailedToLoad, &TapBanner::onFailedToLoad, weak, state, What::BannerFailed, number);
        Relay(inner->onOpening, &TapBanner::onOpening, weak, state, What::BannerOpening, number);
        Relay(inner->onClosed, &TapBanner::onClosed, weak, state, What::BannerClosed, number);
        Relay(inner->onLeavingApplication, &TapBanner::onLeavingApplication, weak, state, What::BannerLeaving, number);
        return made;
    }
    void Load(const LoadRequest& request) override {
        state_->Call(AdTapItem::Of(What::BannerLoad, number_), [&] { inner_->Load(request); });
    }
    // Passes the call on but keeps the inner slot and the relays, so an event raised during or
    // after the destruction still gets through while the adapter holds this slot.
    void Destroy() override {
        state_->Call(AdTapItem::Of(What::BannerDestroy, number_), [&] { inner_->Destroy(); });
    }

private:
    TapBanner(std::shared_ptr<BannerSlot> inner, SharedState state, std::uint32_t number)
        : inner_(std::move(inner)), state_(std::move(state)), number_(number) {}
    std::shared_ptr<BannerSlot> inner_;
    SharedState state_;
    std::uint32_t number_;
};

// Built like the banner, with a question added: IsLoaded is an answer, told once the result is
// known.
class TapInterstitial final : public InterstitialSlot {
public:
    static std::shared_ptr<TapInterstitial> Make(std::shared_ptr<InterstitialSlot> inner, SharedState state,
                                                 std::uint32_t number) {
        auto made = std::shared_ptr<TapInterstitial>(new TapInterstitial(inner, state, number));
        const std::weak_ptr<TapInterstitial> weak = made;
        Relay(inner->onLoaded, &TapInterstitial::onLoaded, weak, state, What::InterstitialLoaded, number);
        Relay(inner->onFailedToLoad, &TapInterstitial::onFailedToLoad, weak, state, What::InterstitialFailed, number);
        Relay(inner->onOpening, &TapInterstitial::onOpening, weak, state, What::InterstitialOpening, number);
        Relay(inner->onClosed, &TapInterstitial::onClosed, weak, state, What::InterstitialClosed, number);
        Relay(inner->onLeavingApplication, &TapInterstitial::onLeavingApplication, weak, state,
              What::InterstitialLeaving, number);
        return made;
    }
    void Load(const LoadRequest& request) override {
        state_->Call(AdTapItem::Of(What::InterstitialLoad, number_), [&] { inner_->Load(request); });
    }
    [[nodiscard]] bool IsLoaded() const override {
        // Counted by hand instead of through Call, which would tell the item first, before there
        // is an answer to put in it. An event raised while the inner slot is asked still counts as
        // part of the call. The count can change in a const method because only the pointer to the
        // state is const.
        ++state_->depth;
        const bool loaded = inner_->IsLoaded();
        --state_->depth;
        return state_->Answer(What::InterstitialIsLoaded, number_, {}, loaded);
    }
    void Show() override {
        state_->Call(AdTapItem::Of(What::InterstitialShow, number_), [&] { inner_->Show(); });
    }
    void Destroy() override {
        state_->Call(AdTapItem::Of(What::InterstitialDestroy, number_), [&] { inner_->Destroy(); });
    }

private:
    TapInterstitial(std::shared_ptr<InterstitialSlot> inner, SharedState state, std::uint32_t number)
        : inner_(std::move(inner)), state_(std::move(state)), number_(number) {}
    std::shared_ptr<InterstitialSlot> inner_;
    SharedState state_;
    std::uint32_t number_;
};

// Covers the network's single rewarded slot, so its items carry slot 0 and need no counter. The
// network owns the inner slot and this class refers to it without keeping it alive.
class TapRewarded final : public RewardedVideoSlot {
public:
    static std::shared_ptr<TapRewarded> Make(RewardedVideoSlot& inner, SharedState state) {
        auto made = std::shared_ptr<TapRewarded>(new TapRewarded(inner, state));
        const std::weak_ptr<TapRewarded> weak = made;
        Relay(inner.onLoaded, &TapRewarded::onLoaded, weak, state, What::RewardedLoaded, 0);
        Relay(inner.onFailedToLoad, &TapRewarded::onFailedToLoad, weak, state, What::RewardedFailed, 0);
        Relay(inner.onOpening, &TapRewarded::onOpening, weak, state, What::RewardedOpening, 0);
        Relay(inner.onStarted, &TapRewarded::onStarted, weak, state, What::RewardedStarted, 0);
        Relay(inner.onClosed, &TapRewarded::onClosed, weak, state, What::RewardedClosed, 0);
        Relay(inner.onLeavingApplication, &TapRewarded::onLeavingApplication, weak, state, What::RewardedLeaving, 0);
        // Subscribed by hand because the two Relay templates take events with no argument or with
        // a string. The steps are the same: lock, tell, raise.
        inner.onRewarded.Subscribe([weak, state](const RewardGrant& grant) {
            std::shared_ptr<TapRewarded> live = weak.lock();
            if (!live) return;
            // The type goes into the text and the amount into its own field, with the value left
            // at 0: a grant of "reward" and 1.0 is told as text "reward", value 0, amount 1.0.
            state->Tell(AdTapItem::Of(What::RewardedRewarded, 0, grant.type, 0, grant.amount));
            live->onRewarded.Raise(grant);
        });
        return made;
    }
    void Load(const LoadRequest& request, const std::string& unitId) override {
        state_->Call(AdTapItem::Of(What::RewardedLoad, 0, unitId), [&] { inner_.Load(request, unitId); });
    }
    [[nodiscard]] bool IsLoaded() const override {
        ++state_->depth;
        const bool loaded = inner_.IsLoaded();
        --state_->depth;
        return state_->Answer(What::RewardedIsLoaded, 0, {}, loaded);
    }
    void Show() override {
        state_->Call(AdTapItem::Of(What::RewardedShow), [&] { inner_.Show(); });
    }

private:
    TapRewarded(RewardedVideoSlot& inner, SharedState state) : inner_(inner), state_(std::move(state)) {}
    RewardedVideoSlot& inner_;
    SharedState state_;
};

}  // namespace

class AdServicesTap::Display final : public DisplayAdNetwork {
public:
    Display(DisplayAdNetwork& inner, SharedState state) : inner_(inner), state_(std::move(state)) {}

    // The completion is wrapped so that it is told like an event. If the network completes within
    // the call it is told with depth 1 and is not the services' own; if it completes later, it is.
    void Initialize(std::function<void()> onInitialized) override {
        state_->Call(AdTapItem::Of(What::Initialize), [&] {
            // The handler holds the state itself and not this object, so it can still run after
            // the tap has gone.
            inner_.Initialize([state = state_, done = std::move(onInitialized)] {
                state->Tell(AdTapItem::Of(What::Initialized));
                // The caller may pass an empty function, and calling one would throw.
                if (done) done();
            });
        });
    }
    std::shared_ptr<BannerSlot> CreateBanner(const std::string& unitId, BannerWidth width, BannerEdge edge) override {
        // Numbered before the call is told, so "banner.create" and every later item of this banner
        // carry the same number.
        const std::uint32_t number = ++state_->banners;
        // The return type is spelled out so that the lambda hands back the base class handle which
        // the method returns, not a TapBanner one.
        return state_->Call(AdTapItem::Of(What::CreateBanner, number, unitId), [&]() -> std::shared_ptr<BannerSlot> {
            return TapBanner::Make(inner_.CreateBanner(unitId, width, edge), state_, number);
        });
    }
    std::shared_ptr<InterstitialSlot> CreateInterstitial(const std::string& unitId) override {
        // Counted apart from the banners: the first banner and the first interstitial both have
        // number 1, and the kind of item tells them apart.
        const std::uint32_t number = ++state_->interstitials;
        return state_->Call(AdTapItem::Of(What::CreateInterstitial, number, unitId), [&]() -> std::shared_ptr<InterstitialSlot> {
            return TapInterstitial::Make(inner_.CreateInterstitial(unitId), state_, number);
        });
    }
    // Made on first request and not told as a call. A second tapped slot would subscribe to the
    // same inner events again, and each event would be told twice.
    [[nodiscard]] RewardedVideoSlot& GetRewardedVideo() override {
        // The network's one slot, so one tapped slot over it for the whole run.
        if (!rewarded_) rewarded_ = TapRewarded::Make(inner_.GetRewardedVideo(), state_);
        return *rewarded_;
    }

private:
    DisplayAdNetwork& inner_;
    SharedState state_;
    std::shared_ptr<TapRewarded> rewarded_;
};

// Puts itself between the network and the game's listener: it registers with the inner network as
// the listener, tells each event and hands it on. The inner network is given this object itself,
// with no weak handle between, so it must stay alive while that network can raise events.
class AdServicesTap::Video final : public VideoAdNetwork, private VideoAdListener {
public:
    Video(VideoAdNetwork& inner, SharedState state) : inner_(inner), state_(std::move(state)) {}

    void AddListener(VideoAdListener& listener) override {
        state_->Call(AdTapItem::Of(What::VideoAddListener), [&] {
            // Set before registering below, so an event raised during the registration already
            // reaches the game. A later listener replaces the earlier one.
            listener_ = &listener;
            // Registers once, however often the game adds a listener, so that an event is not
            // delivered here more than once.
            if (!listening_) inner_.AddListener(*this);
            listening_ = true;
        });
    }
    void Initialize(const std::string& gameId, bool testMode) override {
        state_->Call(AdTapItem::Of(What::VideoInitialize, 0, gameId, testMode ? 1 : 0), [&] { inner_.Initialize(gameId, testMode); });
    }
    [[nodiscard]] bool IsReady(const std::string& placement) const override {
        ++state_->depth;
        const bool ready = inner_.IsReady(placement);
        --state_->depth;
        return state_->Answer(What::VideoIsReady, 0, placement, ready);
    }
    void Show(const std::string& placement) override {
        state_->Call(AdTapItem::Of(What::VideoShow, 0, placement), [&] { inner_.Show(placement); });
    }
    void SetBannerAnchor(VideoBannerAnchor anchor) override {
        // The anchor travels as its enum number in the value, with no text.
        state_->Call(AdTapItem::Of(What::VideoSetBannerAnchor, 0, {}, static_cast<std::int32_t>(anchor)),
                     [&] { inner_.SetBannerAnchor(anchor); });
    }
    void ShowBanner(const std::string& placement) override {
        state_->Call(AdTapItem::Of(What::VideoShowBanner, 0, placement), [&] { inner_.ShowBanner(placement); });
    }

private:
    void OnVideoAdsReady(const std::string& placement) override {
        state_->Tell(AdTapItem::Of(What::VideoReady, 0, placement));
        if (listener_) listener_->OnVideoAdsReady(placement);
    }
    void OnVideoAdsDidError(const std::string& message) override {
        state_->Tell(AdTapItem::Of(What::VideoError, 0, message));
        if (listener_) listener_->OnVideoAdsDidError(message);
    }
    void OnVideoAdsDidStart(const std::string& placement) override {
        state_->Tell(AdTapItem::Of(What::VideoStarted, 0, placement));
        if (listener_) listener_->OnVideoAdsDidStart(placement);
    }
    void OnVideoAdsDidFinish(const std::string& placement, VideoAdOutcome outcome) override {
        // The outcome is kept as its enum number, so a change in the order of VideoAdOutcome would
        // change what the told items mean.
        state_->Tell(AdTapItem::Of(What::VideoFinished, 0, placement, static_cast<std::int32_t>(outcome)));
        if (listener_) listener_->OnVideoAdsDidFinish(placement, outcome);
    }

    VideoAdNetwork& inner_;
    SharedState state_;
    VideoAdListener* listener_ = nullptr;
    bool listening_ = false;
};

// The state is made before the two networks, which each take a handle to it; the member order in
// the class must keep it so. The inner networks are fetched once, here, and used by reference from
// then on.
AdServicesTap::AdServicesTap(AdServices& inner, AdTapListener& listener)
    : inner_(inner),
      state_(std::make_shared<State>()),
      display_(std::make_unique<Display>(inner.GetDisplayAds(), state_)),
      video_(std::make_unique<Video>(inner.GetVideoAds(), state_)) {
    state_->listener = &listener;
}

// Cuts the link first, while the state may live on in slots and handlers: whatever they tell from
// now on goes nowhere instead of to a listener that may be gone.
AdServicesTap::~AdServicesTap() { state_->listener = nullptr; }

DisplayAdNetwork& AdServicesTap::GetDisplayAds() { return *display_; }
VideoAdNetwork& AdServicesTap::GetVideoAds() { return *video_; }

}  // namespace sg
