// SPDX-License-Identifier: MIT
// The ad-free services: slots that never load what would be shown, and rewards paid
// on the next frame.
#include "platform/ads/AdFreeAds.h"

#include <functional>
#include <utility>

#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/ads/DisplayAdNetwork.h"
#include "platform/ads/VideoAdNetwork.h"

namespace sg {

namespace {
// Answers the calls made to two ad networks without showing an ad. Both networks and their slots
// hold weak pointers to one shared Impl, which records the calls if asked to and queues the
// answers that must come later. The first queued answer creates a driver object in the world,
// whose FrameStep runs the queue and so raises the load, reward and close events. Once the
// AdFreeAds is gone, the weak pointers find nothing, and calls on a slot someone still holds are
// neither recorded nor answered.
constexpr const char* kRewardedPlacement = "rewardedVideo";  // the video network's rewarded one
}  // namespace

class AdFreeAds::Impl : public std::enable_shared_from_this<AdFreeAds::Impl> {
public:
    Impl(World& world, bool keepCalls) : world_(world), keepCalls_(keepCalls) {}

    void Record(std::string call) {
        // Without keepCalls_ nothing is stored, so the list does not grow when nobody takes it.
        if (keepCalls_) calls_.push_back(std::move(call));
    }
    // The driver is made with the first call put off, so a world that never needs one gets no
    // extra object.
    void Later(std::function<void()> call) {
        EnsureDriver();
        due_.push_back(std::move(call));
    }
    void Update() {
        // What the calls ask in turn (a closed video's new load) waits for the next frame.
        for (const auto& call : std::exchange(due_, {})) call();
    }
    // Hands the record over and leaves it empty, so a call is reported once.
    std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }
    void RemoveDriver() {
        if (driver_) world_.Destroy(*driver_);
    }

    VideoAdListener* listener = nullptr;

private:
    void EnsureDriver();

    World& world_;
    bool keepCalls_;
    std::vector<std::string> calls_;
    std::vector<std::function<void()>> due_;
    // The world owns the driver; this only refers to it.
    Ref<SceneObject> driver_;
};

namespace {

using Network = std::weak_ptr<AdFreeAds::Impl>;

void Record(const Network& network, std::string call) {
    if (auto live = network.lock()) live->Record(std::move(call));
}

// Runs the services once per rendered frame, also while the game's time stands.
class AdFreeDriver final : public EngineComponent<AdFreeDriver> {
public:
    // Weak, because a destroyed driver stays in memory until the frame ends and may outlast the
    // services.
    Network network;

private:
    friend class EngineComponent<AdFreeDriver>;  // the base sees which hooks are filled
    void FrameStep() override {
        if (auto live = network.lock()) live->Update();
    }
};

// Never loads: the network draws no banner.
class NoBanner final : public BannerSlot {
public:
    explicit NoBanner(Network network) : network_(std::move(network)) {}
    void Load(const LoadRequest&) override { Record(network_, "banner.load"); }
    void Destroy() override { Record(network_, "banner.destroy"); }

private:
    Network network_;
};

// Never loads, so there is never one to show.
class NoInterstitial final : public InterstitialSlot {
public:
    explicit NoInterstitial(Network network) : network_(std::move(network)) {}
    void Load(const LoadRequest&) override { Record(network_, "interstitial.load"); }
    [[nodiscard]] bool IsLoaded() const override { return false; }
    void Show() override { Record(network_, "interstitial.show"); }
    void Destroy() override { Record(network_, "interstitial.destroy"); }

private:
    Network network_;
};

// Loaded as soon as asked; a show is watched at once: opened, started, rewarded, closed.
class InstantRewarded final : public RewardedVideoSlot {
public:
    explicit InstantRewarded(Network network) : network_(std::move(network)) {}
    void Load(const LoadRequest&, const std::string&) override {
        Record(network_, "rewarded.load");
        loaded_ = true;
        // IsLoaded is true at once, but the event waits for the queue, so Load has returned before
        // a handler runs. The call keeps a plain `this`, so the slot must live as long as the
        // queue is run.
        if (auto live = network_.lock()) live->Later([this] { onLoaded.Raise(); });
    }
    [[nodiscard]] bool IsLoaded() const override { return loaded_; }
    void Show() override {
        Record(network_, "rewarded.show");
        if (!loaded_) return;
        // One load pays for one show; a second Show before a new Load is only recorded. Cleared
        // before the events are queued, so a Load made by an onClosed handler sets it again and is
        // not undone.
        loaded_ = false;
        auto live = network_.lock();
        if (!live) return;
        live->Later([this] {
            onOpening.Raise();
            onStarted.Raise();
            onRewarded.Raise(RewardGrant{"reward", 1.0});
            onClosed.Raise();
        });
    }

private:
    Network network_;
    bool loaded_ = false;
};

class AdFreeDisplay final : public DisplayAdNetwork {
public:
    // Copied first and moved last, which relies on network_ being declared before rewarded_.
    explicit AdFreeDisplay(Network network) : network_(network), rewarded_(std::move(network)) {}

    void Initialize(std::function<void()> onInitialized) override {
        Record(network_, "init");
        // Called before Initialize returns, not through the queue.
        if (onInitialized) onInitialized();
    }
    std::shared_ptr<BannerSlot> CreateBanner(const std::string&, BannerWidth, BannerEdge) override {
        Record(network_, "banner.create");
        return std::make_shared<NoBanner>(network_);
    }
    std::shared_ptr<InterstitialSlot> CreateInterstitial(const std::string&) override {
        Record(network_, "interstitial.create");
        return std::make_shared<NoInterstitial>(network_);
    }
    [[nodiscard]] RewardedVideoSlot& GetRewardedVideo() override { return rewarded_; }

private:
    Network network_;
    InstantRewarded rewarded_;  // one for the whole process, as the network's own
};

// No placement is ever ready; the rewarded one still pays when asked for.
class AdFreeVideo final : public VideoAdNetwork {
public:
    explicit AdFreeVideo(Network network) : network_(std::move(network)) {}

    void AddListener(VideoAdListener& listener) override {
        // One listener is kept, not owned; a later one replaces it.
        if (auto live = network_.lock()) live->listener = &listener;
    }
    void Initialize(const std::string&, bool) override { Record(network_, "video.init"); }
    [[nodiscard]] bool IsReady(const std::string&) const override { return false; }
    void Show(const std::string& placement) override {
        Record(network_, "video.show:" + placement);
        // Other placements are recorded and get no answer.
        if (placement != kRewardedPlacement) return;
        auto live = network_.lock();
        if (!live) return;
        // The listener is looked up when the call runs, so one added after Show is still told;
        // with none, the outcome is lost.
        live->Later([network = network_, placement] {
            auto still = network.lock();
            if (still && still->listener) still->listener->OnVideoAdsDidFinish(placement, VideoAdOutcome::Finished);
        });
    }
    void SetBannerAnchor(VideoBannerAnchor) override {}
    void ShowBanner(const std::string& placement) override { Record(network_, "video.banner.show:" + placement); }

private:
    Network network_;
};

}  // namespace

void AdFreeAds::Impl::EnsureDriver() {
    if (driver_) return;
    SceneObject& object = world_.CreateObject("adFreeServices");
    // weak_from_this gives a usable pointer only once a shared_ptr owns the Impl, so this cannot
    // be reached from Impl's own constructor.
    object.Add<AdFreeDriver>().network = weak_from_this();
    driver_ = object;
}

// Both networks are built from impl_, so it has to be declared before them in the class.
AdFreeAds::AdFreeAds(World& world, bool keepCalls)
    : impl_(std::make_shared<Impl>(world, keepCalls)),
      display_(std::make_unique<AdFreeDisplay>(impl_)),
      video_(std::make_unique<AdFreeVideo>(impl_)) {}

// The world must still exist here, since the driver is destroyed through it.
AdFreeAds::~AdFreeAds() { impl_->RemoveDriver(); }

DisplayAdNetwork& AdFreeAds::GetDisplayAds() { return *display_; }
VideoAdNetwork& AdFreeAds::GetVideoAds() { return *video_; }
std::vector<std::string> AdFreeAds::TakeCalls() { return impl_->TakeCalls(); }
// Runs the queue by hand. Update empties it first, so the driver does not pay the same reward
// again.
void AdFreeAds::Update() { impl_->Update(); }

}  // namespace sg
