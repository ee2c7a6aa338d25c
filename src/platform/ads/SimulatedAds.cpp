// SPDX-License-Identifier: MIT
// The simulated advertising services: loads on a wall-clock delay and overlays of our own.
#include "platform/ads/SimulatedAds.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "platform/ads/DisplayAdNetwork.h"
#include "platform/ads/VideoAdNetwork.h"

namespace sg {

namespace {

constexpr int kOverlayOrder = 50;  // over the game's screens and notices
constexpr Vector2 kScreenCentre{World::kScreenWidth * 0.5f, World::kScreenHeight * 0.5f};
constexpr Vector2 kScreenSize{World::kScreenWidth, World::kScreenHeight};
constexpr float kVideoBannerWidth = 480.0f;

constexpr Color kBannerColor{0.16f, 0.18f, 0.24f, 0.95f};
constexpr Color kVideoBannerColor{0.30f, 0.16f, 0.34f, 0.95f};
constexpr Color kBackdrop{0.05f, 0.06f, 0.09f, 0.96f};
constexpr Color kButtonColor{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kDark{0.1f, 0.1f, 0.1f, 1.0f};
constexpr Color kLight{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kDim{0.75f, 0.78f, 0.85f, 1.0f};

Timestamp After(Timestamp from, double seconds) { return Timestamp{from.ticks + TicksFromSeconds(seconds)}; }
// An empty due time is never due; a set one counts from its exact tick onwards, so clearing it is
// how a load is cancelled or marked as done.
bool IsDue(Timestamp now, const std::optional<Timestamp>& due) { return due && now.ticks >= due->ticks; }

std::shared_ptr<const Sprite> Flat(std::string name, Color color, SpriteShape shape = SpriteShape::Rectangle) {
    return std::make_shared<const Sprite>(Sprite{std::move(name), shape, color});
}

// The centre is in screen coordinates, not relative to the parent: a label inside a button is
// given the button's own centre again.
SceneObject& Element(World& world, SceneObject& parent, std::string name, Vector2 centre, Vector2 size) {
    SceneObject& object = world.CreateObject(std::move(name), &parent);
    object.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
    object.Add<UIRect>().size = size;
    return object;
}

Text& Label(World& world, SceneObject& parent, std::string name, Vector2 centre, Vector2 size, std::string text,
            float points, Color color) {
    Text& label = Element(world, parent, std::move(name), centre, size).Add<Text>();
    label.text = std::move(text);
    label.size = points;
    label.color = color;
    return label;
}

// Returns the button without a click handler; the caller subscribes. The caption object is named
// after the button, so "adSkip" gets a child "adSkipText", which tests or scripts can look up.
Button& MakeAdButton(World& world, SceneObject& parent, std::string name, Vector2 centre, std::string caption) {
    SceneObject& object = Element(world, parent, std::move(name), centre, {180.0f, 56.0f});
    object.Add<Image>().sprite = Flat(object.GetName(), kButtonColor, SpriteShape::RoundedRectangle);
    Button& button = object.Add<Button>();
    Label(world, object, object.GetName() + "Text", centre, {180.0f, 56.0f}, std::move(caption), 24.0f, kDark);
    return button;
}

}  // namespace

// ---------------------------------------------------------------- slots

class SimBanner;
class SimInterstitial;
class SimRewarded;

// The state behind both networks. It has to be owned by a shared_ptr, because the overlay's driver
// and the button handlers take weak_from_this(); with a weak reference they neither keep it alive
// nor call it after its owner has gone.
class SimulatedAds::Impl : public std::enable_shared_from_this<SimulatedAds::Impl> {
public:
    explicit Impl(World& world) : world_(world) {}

    void Update();
    void EnsureOverlay();
    void RemoveOverlay();  // when the world still has it

    // Display network.
    void LoadBanner(SimBanner& banner);
    void DestroyBanner(SimBanner& banner);
    void ShowInterstitial(const std::shared_ptr<SimInterstitial>& interstitial);
    void ShowRewarded();

    // Video network.
    void AddListener(VideoAdListener& listener) { listener_ = &listener; }
    void InitializeVideo();
    [[nodiscard]] bool IsReady(const std::string& placement) const { return ready_.contains(placement); }
    void ShowPlacement(const std::string& placement);
    void ShowVideoBanner(const std::string& placement);

    World& world_;
    // Weak, so the caller of CreateBanner decides how long a slot lives; one that is dropped
    // before its load is due leaves the list in Update and raises nothing.
    std::vector<std::weak_ptr<SimBanner>> banners_;
    std::vector<std::weak_ptr<SimInterstitial>> interstitials_;
    // Set by the SimulatedAds constructor right after Impl is made, and used without a null check
    // from then on.
    std::shared_ptr<SimRewarded> rewarded_;

private:
    enum class Playing { Interstitial, Rewarded, Placement };
    // The ad on screen. Only an interstitial fills the slot pointer, which keeps it alive until it
    // is closed, and only a placement fills the name. rewardGiven means the video ran to its end,
    // for a placement too; the reward itself is raised in Close.
    struct Showing {
        Playing kind;
        std::shared_ptr<SimInterstitial> interstitial;
        std::string placement;
        Timestamp opened;
        bool rewardGiven = false;
    };

    void Open(Showing showing, const std::string& title);
    void Close(bool skipped);
    void UpdateShowing(Timestamp now);
    void Defer(std::function<void()> call) { deferred_.push_back(std::move(call)); }

    // Not owned, and only one is kept: a later AddListener replaces the earlier. It must stay
    // alive for as long as Update, Close or a show may run.
    VideoAdListener* listener_ = nullptr;
    bool videoInitialized_ = false;
    // A placement is in ready_ when it can be shown and in readyAt_ while it waits. Update moves
    // it from the second to the first, ShowPlacement takes it out, and Close starts the next wait.
    std::set<std::string> ready_;
    std::map<std::string, Timestamp> readyAt_;
    std::vector<std::function<void()>> deferred_;  // listener calls for the next frame
    std::optional<Showing> showing_;
    // Compared by address and never dereferenced, to tell whether the slot being destroyed is the
    // one whose strip is up.
    const SimBanner* bannerShown_ = nullptr;

    Ref<SceneObject> root_;
    Ref<SceneObject> banner_;
    Ref<SceneObject> videoBanner_;
    Ref<SceneObject> screen_;
    Ref<Text> title_;
    Ref<Text> status_;
    Ref<Button> skip_;
    Ref<Button> close_;
};

// All banner slots share one strip in the overlay, and the one that loaded last holds it.
class SimBanner final : public BannerSlot {
public:
    explicit SimBanner(std::weak_ptr<SimulatedAds::Impl> network) : network_(std::move(network)) {}
    void Load(const LoadRequest&) override {
        if (auto network = network_.lock()) network->LoadBanner(*this);
    }
    void Destroy() override {
        destroyed = true;
        loadDue.reset();
        if (auto network = network_.lock()) network->DestroyBanner(*this);
    }
    std::optional<Timestamp> loadDue;
    bool destroyed = false;

private:
    std::weak_ptr<SimulatedAds::Impl> network_;
};

// Must be created through make_shared, as Show hands itself on with shared_from_this().
class SimInterstitial final : public InterstitialSlot, public std::enable_shared_from_this<SimInterstitial> {
public:
    explicit SimInterstitial(std::weak_ptr<SimulatedAds::Impl> network) : network_(std::move(network)) {}
    void Load(const LoadRequest&) override {
        // Loading again before the wait is over starts it anew: calls at 0 s and 1 s give one load
        // at 2.5 s.
        if (auto network = network_.lock()) loadDue = After(network->world_.Now(), SimulatedAds::kLoadSeconds);
    }
    // Destroyed wins over loaded. Another slot's event can destroy this one after Update has
    // picked it as due, and it still reports not loaded when Update then sets the flag.
    [[nodiscard]] bool IsLoaded() const override { return loaded && !destroyed; }
    void Show() override {
        if (!IsLoaded()) return;
        if (auto network = network_.lock()) network->ShowInterstitial(shared_from_this());
    }
    void Destroy() override {
        destroyed = true;
        loaded = false;
        loadDue.reset();
    }
    std::optional<Timestamp> loadDue;
    bool loaded = false;
    bool destroyed = false;

private:
    std::weak_ptr<SimulatedAds::Impl> network_;
};

// The single rewarded slot, reused for each video: showing it clears loaded, so it has to be
// loaded again before the next show.
class SimRewarded final : public RewardedVideoSlot {
public:
    explicit SimRewarded(std::weak_ptr<SimulatedAds::Impl> network) : network_(std::move(network)) {}
    void Load(const LoadRequest&, const std::string&) override {
        if (auto network = network_.lock()) loadDue = After(network->world_.Now(), SimulatedAds::kLoadSeconds);
    }
    [[nodiscard]] bool IsLoaded() const override { return loaded; }
    void Show() override {
        if (!loaded) return;
        if (auto network = network_.lock()) network->ShowRewarded();
    }
    std::optional<Timestamp> loadDue;
    bool loaded = false;

private:
    std::weak_ptr<SimulatedAds::Impl> network_;
};

// ---------------------------------------------------------------- networks

namespace {

// Slots are made here and registered with Impl so that Update can find them. The unit, width and
// edge arguments are ignored, as the overlay has one fixed strip.
class SimDisplay final : public DisplayAdNetwork {
public:
    explicit SimDisplay(std::weak_ptr<SimulatedAds::Impl> network) : network_(std::move(network)) {}

    void Initialize(std::function<void()> onInitialized) override {
        if (auto network = network_.lock()) network->EnsureOverlay();
        // Called before Initialize returns, so the caller must be ready for its callback by the
        // time it calls.
        if (onInitialized) onInitialized();
    }
    std::shared_ptr<BannerSlot> CreateBanner(const std::string&, BannerWidth, BannerEdge) override {
        auto banner = std::make_shared<SimBanner>(network_);
        if (auto network = network_.lock()) network->banners_.push_back(banner);
        return banner;
    }
    std::shared_ptr<InterstitialSlot> CreateInterstitial(const std::string&) override {
        auto interstitial = std::make_shared<SimInterstitial>(network_);
        if (auto network = network_.lock()) network->interstitials_.push_back(interstitial);
        return interstitial;
    }
    // Locks without a check: SimulatedAds owns both this object and Impl, and destroys this one
    // first, so Impl is there for as long as the network is.
    [[nodiscard]] RewardedVideoSlot& GetRewardedVideo() override { return *network_.lock()->rewarded_; }

private:
    std::weak_ptr<SimulatedAds::Impl> network_;
};

// Forwards to Impl and answers "not ready" once that is gone. The game id and test mode make no
// difference here.
class SimVideo final : public VideoAdNetwork {
public:
    explicit SimVideo(std::weak_ptr<SimulatedAds::Impl> network) : network_(std::move(network)) {}

    void AddListener(VideoAdListener& listener) override {
        if (auto network = network_.lock()) network->AddListener(listener);
    }
    void Initialize(const std::string&, bool) override {
        if (auto network = network_.lock()) network->InitializeVideo();
    }
    [[nodiscard]] bool IsReady(const std::string& placement) const override {
        auto network = network_.lock();
        return network && network->IsReady(placement);
    }
    void Show(const std::string& placement) override {
        if (auto network = network_.lock()) network->ShowPlacement(placement);
    }
    void SetBannerAnchor(VideoBannerAnchor) override {}  // the bottom centre is the only place
    void ShowBanner(const std::string& placement) override {
        if (auto network = network_.lock()) network->ShowVideoBanner(placement);
    }

private:
    std::weak_ptr<SimulatedAds::Impl> network_;
};

// Runs the services' clock once per rendered frame, also while the game's time stands.
class SimulatedAdsDriver final : public EngineComponent<SimulatedAdsDriver> {
public:
    std::weak_ptr<SimulatedAds::Impl> network;

private:
    friend class EngineComponent<SimulatedAdsDriver>;  // the base sees which hooks are filled
    void FrameStep() override {
        // The locked pointer keeps Impl alive for the whole update, even if an ad event inside it
        // destroys the services.
        if (auto live = network.lock()) live->Update();
    }
};

}  // namespace

// ---------------------------------------------------------------- the overlay

void SimulatedAds::Impl::EnsureOverlay() {
    // Cheap to repeat, so each operation that needs the overlay calls this first instead of
    // relying on an earlier Initialize.
    if (root_) return;
    SceneObject& root = world_.CreateObject("adOverlays");
    root.Add<Canvas>().order = kOverlayOrder;
    root.Add<SimulatedAdsDriver>().network = weak_from_this();
    root_ = root;

    // Half its height up from the bottom edge, since y grows downwards and elements are placed by
    // their centre: a 50-point strip on a 720-point screen would be centred at 695.
    const float bannerY = World::kScreenHeight - kBannerHeightPoints * 0.5f;
    SceneObject& banner =
        Element(world_, root, "adBanner", {kScreenCentre.x, bannerY}, {World::kScreenWidth, kBannerHeightPoints});
    banner.Add<Image>().sprite = Flat("adBanner", kBannerColor);
    Label(world_, banner, "adBannerText", {kScreenCentre.x, bannerY}, {World::kScreenWidth, kBannerHeightPoints},
          "AD  Mossy Mugs: coffee for busy gnomes", 18.0f, kLight);
    banner.SetActive(false);
    banner_ = banner;

    SceneObject& videoBanner =
        Element(world_, root, "adVideoBanner", {kScreenCentre.x, bannerY}, {kVideoBannerWidth, kBannerHeightPoints});
    videoBanner.Add<Image>().sprite = Flat("adVideoBanner", kVideoBannerColor);
    Label(world_, videoBanner, "adVideoBannerText", {kScreenCentre.x, bannerY}, {kVideoBannerWidth, kBannerHeightPoints},
          "AD  Pebble Racer 3", 18.0f, kLight);
    videoBanner.SetActive(false);
    videoBanner_ = videoBanner;

    SceneObject& screen = Element(world_, root, "adScreen", kScreenCentre, kScreenSize);
    // Stops taps beside the buttons, so they do not reach the game under the full-screen ad.
    screen.Add<Panel>().blocksPointer = true;
    screen.Add<Image>().sprite = Flat("adScreen", kBackdrop);
    title_ = Label(world_, screen, "adTitle", {kScreenCentre.x, 250.0f}, {900.0f, 80.0f}, "", 48.0f, kLight);
    status_ = Label(world_, screen, "adStatus", {kScreenCentre.x, 350.0f}, {900.0f, 50.0f}, "", 28.0f, kDim);
    // Skip and Close share one place on the screen; Open and UpdateShowing see to it that at most
    // one of them is active.
    skip_ = MakeAdButton(world_, screen, "adSkip", {kScreenCentre.x, 480.0f}, "Skip");
    close_ = MakeAdButton(world_, screen, "adClose", {kScreenCentre.x, 480.0f}, "Close");
    const std::weak_ptr<Impl> self = weak_from_this();
    skip_->onClick.Subscribe([self] {
        if (auto live = self.lock()) live->Close(true);
    });
    close_->onClick.Subscribe([self] {
        if (auto live = self.lock()) live->Close(false);
    });
    screen.SetActive(false);
    screen_ = screen;
}

// Callers check that showing_ is empty and clear the ad's loaded or ready mark first. The overlay
// comes before everything else, because the title, status and button references are used unchecked
// below.
void SimulatedAds::Impl::Open(Showing showing, const std::string& title) {
    EnsureOverlay();
    showing_ = std::move(showing);
    title_->text = title;
    status_->text.clear();
    skip_->GetObject().SetActive(showing_->kind != Playing::Interstitial);
    close_->GetObject().SetActive(false);
    screen_->SetActive(true);
    // Fills in the countdown at once, so the screen does not appear with an empty status line
    // until the next Update.
    UpdateShowing(world_.Now());
}

// Does nothing when no ad is open, so a second click in the same frame reports no second result.
void SimulatedAds::Impl::Close(bool skipped) {
    if (!showing_) return;
    Showing ended = std::move(*showing_);
    // Emptied, and the screen hidden, before any event is raised: a handler may show the next ad
    // straight away, which would be refused while showing_ is set, and hiding the screen
    // afterwards would hide that new ad.
    showing_.reset();
    if (screen_) screen_->SetActive(false);
    switch (ended.kind) {
        case Playing::Interstitial:
            // The slot lives on through `ended`, even if the game has already let go of its own
            // pointer.
            ended.interstitial->onClosed.Raise();
            break;
        case Playing::Rewarded:
            // The reward comes as the player closes the finished video, as the common
            // ad kits pay it, so what it buys happens in view.
            if (ended.rewardGiven) rewarded_->onRewarded.Raise(RewardGrant{"reward", 1.0});
            rewarded_->onClosed.Raise();
            break;
        case Playing::Placement:
            // Queued before the listener hears of the end, so inside that call the placement is
            // still not ready. Closed at 9 s, it is ready again at 11 s.
            readyAt_[ended.placement] = After(world_.Now(), SimulatedAds::kPlacementReadySeconds);
            if (listener_)
                listener_->OnVideoAdsDidFinish(ended.placement,
                                               skipped ? VideoAdOutcome::Skipped : VideoAdOutcome::Finished);
            break;
    }
}

void SimulatedAds::Impl::UpdateShowing(Timestamp now) {
    if (!showing_) return;
    const double elapsed = now - showing_->opened;
    auto countdown = [&](const char* what, double limit) {
        // Rounded up, so the line counts whole seconds down to 1 and not to 0: with a limit of 3
        // s, 0.4 s in leaves 2.6 and reads "3 s", and 2.5 s in reads "1 s".
        const int left = static_cast<int>(std::ceil(limit - elapsed));
        status_->text = std::string(what) + " " + std::to_string(left < 1 ? 1 : left) + " s";
    };
    if (showing_->kind == Playing::Interstitial) {
        if (elapsed >= SimulatedAds::kInterstitialCloseSeconds) {
            status_->text.clear();
            close_->GetObject().SetActive(true);
        } else {
            countdown("You can close this in", SimulatedAds::kInterstitialCloseSeconds);
        }
        return;
    }
    // An earned video waits for its close button however long that takes; the texts and buttons
    // set below stay as they are.
    if (showing_->rewardGiven) return;
    if (elapsed < SimulatedAds::kVideoSeconds) {
        countdown("Reward in", SimulatedAds::kVideoSeconds);
        return;
    }
    // Earned; paid when closed (a placement reports its result then too).
    showing_->rewardGiven = true;
    status_->text = "Reward earned: close to collect it";
    // With Skip gone, the only way out of a finished video is Close(false), so a placement that
    // played to its end cannot be reported as skipped.
    skip_->GetObject().SetActive(false);
    close_->GetObject().SetActive(true);
}

// ---------------------------------------------------------------- the clock

void SimulatedAds::Impl::Update() {
    // One time for the whole pass. Loads come first, then placements, deferred calls and the
    // countdown, so an ad opened by one of these events is covered by the UpdateShowing at the
    // end.
    const Timestamp now = world_.Now();
    // Each event may change what the lists hold, so the due ones are taken first.
    std::vector<std::shared_ptr<SimBanner>> bannersDue;
    std::erase_if(banners_, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : banners_)
        if (auto banner = weak.lock(); banner && IsDue(now, banner->loadDue)) bannersDue.push_back(banner);
    std::vector<std::shared_ptr<SimInterstitial>> interstitialsDue;
    std::erase_if(interstitials_, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : interstitials_)
        if (auto interstitial = weak.lock(); interstitial && IsDue(now, interstitial->loadDue))
            interstitialsDue.push_back(interstitial);

    for (const auto& banner : bannersDue) {
        // Cleared before the event, so that a Load called from the handler sets a new due time
        // which is not wiped afterwards. The interstitials and the rewarded video follow the same
        // order.
        banner->loadDue.reset();
        bannerShown_ = banner.get();
        if (banner_) banner_->SetActive(true);  // a loaded banner shows itself
        banner->onLoaded.Raise();
    }
    for (const auto& interstitial : interstitialsDue) {
        interstitial->loadDue.reset();
        interstitial->loaded = true;
        interstitial->onLoaded.Raise();
    }
    if (IsDue(now, rewarded_->loadDue)) {
        rewarded_->loadDue.reset();
        rewarded_->loaded = true;
        rewarded_->onLoaded.Raise();
    }

    // Names are collected before any listener runs, because a listener that shows or closes an ad
    // can change readyAt_ during the walk.
    std::vector<std::string> nowReady;
    for (auto it = readyAt_.begin(); it != readyAt_.end();) {
        if (now.ticks >= it->second.ticks) {
            nowReady.push_back(it->first);
            it = readyAt_.erase(it);
        } else {
            ++it;
        }
    }
    for (const std::string& placement : nowReady) {
        // Marked ready before the listener is told, so it can show the placement from inside the
        // call.
        ready_.insert(placement);
        if (listener_) listener_->OnVideoAdsReady(placement);
    }
    // The batch is moved out first: a call that defers another adds to the emptied list, which
    // waits for the next Update, and does not disturb this loop.
    for (const auto& call : std::exchange(deferred_, {})) call();

    UpdateShowing(now);
}

// ---------------------------------------------------------------- operations

void SimulatedAds::Impl::LoadBanner(SimBanner& banner) {
    EnsureOverlay();
    banner.loadDue = After(world_.Now(), SimulatedAds::kLoadSeconds);
}

void SimulatedAds::Impl::DestroyBanner(SimBanner& banner) {
    // Destroying an older or never loaded banner leaves the strip alone when another slot holds
    // it.
    if (bannerShown_ != &banner) return;
    bannerShown_ = nullptr;
    if (banner_) banner_->SetActive(false);
}

void SimulatedAds::Impl::ShowInterstitial(const std::shared_ptr<SimInterstitial>& interstitial) {
    // Returns before loaded is cleared, so a refused interstitial stays loaded and can be shown
    // later.
    if (showing_) return;  // one ad at a time
    interstitial->loaded = false;
    Open(Showing{Playing::Interstitial, interstitial, {}, world_.Now()}, "Advertisement");
    interstitial->onOpening.Raise();
}

void SimulatedAds::Impl::ShowRewarded() {
    if (showing_) return;
    // Cleared before onOpening, so a handler that asks already sees that a new Load is needed.
    rewarded_->loaded = false;
    Open(Showing{Playing::Rewarded, nullptr, {}, world_.Now()}, "Rewarded video");
    rewarded_->onOpening.Raise();
    rewarded_->onStarted.Raise();
}

void SimulatedAds::Impl::InitializeVideo() {
    EnsureOverlay();
    // A repeated call must not restart the waits or queue placements that are already ready or
    // playing.
    if (videoInitialized_) return;
    videoInitialized_ = true;
    const Timestamp due = After(world_.Now(), SimulatedAds::kPlacementReadySeconds);
    for (const char* placement : {"banner", "video", "rewardedVideo"}) readyAt_[placement] = due;
}

void SimulatedAds::Impl::ShowPlacement(const std::string& placement) {
    // Unlike the slots, which ignore a refused show, a placement always answers: the listener gets
    // Failed. Capturing `this` is fine as the call is stored in Impl itself and only run by its
    // Update.
    if (!videoInitialized_ || !IsReady(placement) || showing_) {
        // Reported like a failed show, a frame later, as a network would.
        Defer([this, placement] {
            if (listener_) listener_->OnVideoAdsDidFinish(placement, VideoAdOutcome::Failed);
        });
        return;
    }
    ready_.erase(placement);
    Open(Showing{Playing::Placement, nullptr, placement, world_.Now()}, "Sponsored video");
    if (listener_) listener_->OnVideoAdsDidStart(placement);
}

void SimulatedAds::Impl::ShowVideoBanner(const std::string& placement) {
    // Needs the placement to be ready but does not use it up, so the banner can be shown again
    // without another wait.
    if (!IsReady(placement)) return;
    EnsureOverlay();
    if (videoBanner_) videoBanner_->SetActive(true);
}

// ---------------------------------------------------------------- the services

void SimulatedAds::Impl::RemoveOverlay() {
    if (root_) world_.Destroy(*root_);
}

SimulatedAds::SimulatedAds(World& world)
    : impl_(std::make_shared<Impl>(world)),
      display_(std::make_unique<SimDisplay>(impl_)),
      video_(std::make_unique<SimVideo>(impl_)) {
    // Made here and not in Impl's constructor, because it needs a weak pointer to an Impl that a
    // shared_ptr already owns.
    impl_->rewarded_ = std::make_shared<SimRewarded>(impl_);
}

// Takes the overlay and its driver out of the world, which therefore has to outlive these
// services.
SimulatedAds::~SimulatedAds() { impl_->RemoveOverlay(); }

DisplayAdNetwork& SimulatedAds::GetDisplayAds() { return *display_; }
VideoAdNetwork& SimulatedAds::GetVideoAds() { return *video_; }
void SimulatedAds::Update() { impl_->Update(); }

}  // namespace sg
