// SPDX-License-Identifier: MIT
// The scripted advertising services: state changes only on command.
#include "platform/ads/ScriptedAds.h"

#include <set>
#include <sstream>
#include <utility>

namespace sg {

namespace {
using CallLog = std::shared_ptr<std::vector<std::string>>;

// Returns false so that it can stand after `||`: a command that finds no ad falls through to it,
// which sets the error and makes the whole expression false. For "banner" the error reads "no
// banner to act on: the adapter has none".
bool NoCurrent(std::string& error, const std::string& what) {
    error = "no " + what + " to act on: the adapter has none";
    return false;
}
}  // namespace

// ---------------------------------------------------------------- the slots

class ScriptedAds::Banner final : public BannerSlot {
public:
    explicit Banner(CallLog calls) : calls_(std::move(calls)) {}
    // Loading just leaves its name in the log. The outcome comes later, from LoadBanner or
    // FailBanner.
    void Load(const LoadRequest&) override { calls_->push_back("banner.load"); }
    void Destroy() override {
        calls_->push_back("banner.destroy");
        destroyed = true;
    }
    // Read by CurrentBanner, so that commands stop reaching a destroyed banner even while the
    // adapter still holds it.
    bool destroyed = false;

private:
    CallLog calls_;
};

class ScriptedAds::Interstitial final : public InterstitialSlot {
public:
    explicit Interstitial(CallLog calls) : calls_(std::move(calls)) {}
    void Load(const LoadRequest&) override { calls_->push_back("interstitial.load"); }
    // Turns true through LoadInterstitial alone. Showing or failing clears `loaded`; destroying
    // leaves it set, hence the second test.
    [[nodiscard]] bool IsLoaded() const override { return loaded && !destroyed; }
    void Show() override {
        calls_->push_back("interstitial.show");
        // A load is good for one show. Nothing is raised here: the close comes when
        // CloseInterstitial is called.
        loaded = false;
    }
    void Destroy() override {
        calls_->push_back("interstitial.destroy");
        destroyed = true;
    }
    bool loaded = false;
    bool destroyed = false;

private:
    CallLog calls_;
};

// Has no destroyed flag, as the slot lives as long as its network and is loaded again and again.
class ScriptedAds::Rewarded final : public RewardedVideoSlot {
public:
    explicit Rewarded(CallLog calls) : calls_(std::move(calls)) {}
    void Load(const LoadRequest&, const std::string&) override { calls_->push_back("rewarded.load"); }
    [[nodiscard]] bool IsLoaded() const override { return loaded; }
    void Show() override {
        calls_->push_back("rewarded.show");
        loaded = false;
    }
    bool loaded = false;

private:
    CallLog calls_;
};

// ---------------------------------------------------------------- the networks

class ScriptedAds::Display final : public DisplayAdNetwork {
public:
    // The order matters: `rewarded` is declared before `calls_`, so it copies the log handle
    // before that handle is moved away. Declared the other way round, the rewarded slot would get
    // an empty handle.
    explicit Display(CallLog calls) : rewarded(std::make_shared<Rewarded>(calls)), calls_(std::move(calls)) {}

    // The completion is never reported: nothing in the game waits for it.
    void Initialize(std::function<void()>) override { calls_->push_back("init"); }

    std::shared_ptr<BannerSlot> CreateBanner(const std::string&, BannerWidth, BannerEdge) override {
        calls_->push_back("banner.create");
        auto made = std::make_shared<Banner>(calls_);
        // Kept weakly, so that the adapter alone decides how long the banner lives and letting it
        // go counts as having none.
        banner = made;
        return made;
    }

    std::shared_ptr<InterstitialSlot> CreateInterstitial(const std::string&) override {
        calls_->push_back("interstitial.create");
        auto made = std::make_shared<Interstitial>(calls_);
        interstitial = made;
        return made;
    }

    [[nodiscard]] RewardedVideoSlot& GetRewardedVideo() override { return *rewarded; }

    // The adapter's current ads: the last made, while it is neither destroyed nor let go.
    [[nodiscard]] std::shared_ptr<Banner> CurrentBanner() const {
        // After banners A and B have been made, commands reach B. Once B is destroyed there is no
        // current banner, even if A is still held: the search does not go back to A.
        auto current = banner.lock();
        return current && !current->destroyed ? current : nullptr;
    }
    [[nodiscard]] std::shared_ptr<Interstitial> CurrentInterstitial() const {
        auto current = interstitial.lock();
        return current && !current->destroyed ? current : nullptr;
    }

    std::weak_ptr<Banner> banner;
    std::weak_ptr<Interstitial> interstitial;
    std::shared_ptr<Rewarded> rewarded;

private:
    CallLog calls_;
};

class ScriptedAds::Video final : public VideoAdNetwork {
public:
    explicit Video(CallLog calls) : calls_(std::move(calls)) {}

    // Holds one listener, the last one added, without owning it. The registration is not logged.
    void AddListener(VideoAdListener& added) override { listener = &added; }
    void Initialize(const std::string&, bool) override { calls_->push_back("video.init"); }
    [[nodiscard]] bool IsReady(const std::string& placement) const override { return ready.contains(placement); }
    void Show(const std::string& placement) override {
        calls_->push_back("video.show:" + placement);
        // Uses up this placement alone; others stay ready. The show is logged whether or not the
        // placement was ready, and its finish waits for FinishVideo.
        ready.erase(placement);
    }
    void SetBannerAnchor(VideoBannerAnchor) override {}
    void ShowBanner(const std::string& placement) override { calls_->push_back("video.banner.show:" + placement); }

    VideoAdListener* listener = nullptr;
    // The placements that can be shown now: filled by MakeReady, emptied one at a time by Show.
    std::set<std::string> ready;

private:
    CallLog calls_;
};

// ---------------------------------------------------------------- the services

ScriptedAds::ScriptedAds()
    : calls_(std::make_shared<std::vector<std::string>>()),
      display_(std::make_unique<Display>(calls_)),
      video_(std::make_unique<Video>(calls_)) {}

// Defined here, where Display and Video are complete types, as deleting them requires.
ScriptedAds::~ScriptedAds() = default;

DisplayAdNetwork& ScriptedAds::GetDisplayAds() { return *display_; }
VideoAdNetwork& ScriptedAds::GetVideoAds() { return *video_; }

// Empties the shared log in place, so the slots and networks go on writing to the same vector. A
// second take straight after gives an empty list.
std::vector<std::string> ScriptedAds::TakeCalls() { return std::exchange(*calls_, {}); }
// A view of the live log: it grows with later calls and is emptied by TakeCalls.
const std::vector<std::string>& ScriptedAds::GetCalls() const noexcept { return *calls_; }

bool ScriptedAds::LoadBanner() {
    // The local handle keeps the ad alive while its handlers replace it.
    std::shared_ptr<Banner> banner = display_->CurrentBanner();
    if (!banner) return false;
    banner->onLoaded.Raise();
    return true;
}

// The message reaches the handlers as it is, even when empty. Without a current banner nothing is
// raised and the result is false.
bool ScriptedAds::FailBanner(const std::string& message) {
    std::shared_ptr<Banner> banner = display_->CurrentBanner();
    if (!banner) return false;
    banner->onFailedToLoad.Raise(message);
    return true;
}

bool ScriptedAds::LoadInterstitial() {
    std::shared_ptr<Interstitial> interstitial = display_->CurrentInterstitial();
    if (!interstitial) return false;
    // Set before raising, so that a handler which asks IsLoaded or shows the ad at once finds it
    // loaded.
    interstitial->loaded = true;
    interstitial->onLoaded.Raise();
    return true;
}

bool ScriptedAds::FailInterstitial(const std::string& message) {
    std::shared_ptr<Interstitial> interstitial = display_->CurrentInterstitial();
    if (!interstitial) return false;
    // Cleared before the handlers run, so they see no loaded ad, even if an earlier load had
    // succeeded.
    interstitial->loaded = false;
    interstitial->onFailedToLoad.Raise(message);
    return true;
}

// Raises the close without checking that the ad was shown, and leaves `loaded` as it is; the order
// of show and close is up to the caller.
bool ScriptedAds::CloseInterstitial() {
    std::shared_ptr<Interstitial> interstitial = display_->CurrentInterstitial();
    if (!interstitial) return false;
    interstitial->onClosed.Raise();
    return true;
}

// Needs no current ad to act on, unlike the interstitial: the rewarded slot exists from the start,
// so the rewarded commands cannot fail.
void ScriptedAds::LoadRewarded() {
    display_->rewarded->loaded = true;
    display_->rewarded->onLoaded.Raise();
}

void ScriptedAds::FailRewarded(const std::string& message) {
    display_->rewarded->loaded = false;
    display_->rewarded->onFailedToLoad.Raise(message);
}

// The grant is fixed, and neither a load nor a show is required first. Closing is a separate step,
// so a caller can close with or without a reward.
void ScriptedAds::RewardRewarded() { display_->rewarded->onRewarded.Raise(RewardGrant{"reward", 1.0}); }

void ScriptedAds::CloseRewarded() { display_->rewarded->onClosed.Raise(); }

void ScriptedAds::MakeReady(const std::string& placement) {
    // Made ready before the listener hears of it, so it can show the placement from its handler.
    // With no listener the placement is ready all the same. Repeating it leaves the set unchanged
    // but notifies again.
    video_->ready.insert(placement);
    if (video_->listener) video_->listener->OnVideoAdsReady(placement);
}

// False means that no listener was added. Whether the placement was ready or shown is not checked,
// and the set of ready placements is not touched.
bool ScriptedAds::FinishVideo(const std::string& placement, VideoAdOutcome outcome) {
    if (!video_->listener) return false;
    video_->listener->OnVideoAdsDidFinish(placement, outcome);
    return true;
}

// ---------------------------------------------------------------- script commands

bool ScriptedAds::Apply(const std::vector<std::string>& words, std::string& error) {
    std::string text;
    for (const std::string& word : words) text += word + " ";
    // Rebuilt with single blanks, the text reads back to the same words and message.
    return Apply(text, error);
}

// Splits the text into a service, an event and the rest, then reads the rest in two ways: as one
// message for "failed", and as separate words for the other events. On false the error says why;
// on true it is left untouched.
bool ScriptedAds::Apply(const std::string& text, std::string& error) {
    std::istringstream stream(text);
    std::string kind, event;
    // Missing words leave these empty, so an empty command ends below as an unknown service.
    stream >> kind >> event;
    std::string rest;
    std::getline(stream, rest);
    const auto first = rest.find_first_not_of(" \t");
    const auto last = rest.find_last_not_of(" \t\r\n");
    // Trims the ends and keeps the blanks inside: a rest of "  no fill " has its first letter at 2
    // and its last at 8, which gives the 7 letters of "no fill". A blank rest gives an empty
    // message, since substr would throw on npos.
    const std::string message = first == std::string::npos ? std::string() : rest.substr(first, last - first + 1);
    std::vector<std::string> more;
    // The stream works on its own copy, so `rest` can serve as the loop's word. It is overwritten
    // here, which is why the message is cut out first.
    for (std::istringstream words(rest); words >> rest;) more.push_back(rest);

    // Hands `ok` back unless words are left over. The callers ask it before they act, so a command
    // with extra words fails without raising an event.
    auto noMore = [&](bool ok) {
        if (!more.empty()) {
            error = "ad " + kind + " " + event + " takes no more words";
            return false;
        }
        return ok;
    };

    if (kind == "interstitial") {
        // The message is free text of any length, so this event skips the check for extra words.
        if (event == "failed") return FailInterstitial(message) || NoCurrent(error, "interstitial");
        if (event == "loaded") return noMore(true) && (LoadInterstitial() || NoCurrent(error, "interstitial"));
        if (event == "closed") return noMore(true) && (CloseInterstitial() || NoCurrent(error, "interstitial"));
    } else if (kind == "rewarded") {
        if (event == "failed") {
            FailRewarded(message);
            return true;
        }
        // Checked before the event is known, so a misspelt event with extra words reports the
        // words, not the event.
        if (!noMore(true)) return false;
        if (event == "loaded") return LoadRewarded(), true;
        if (event == "reward") return RewardRewarded(), true;
        if (event == "closed") return CloseRewarded(), true;
    } else if (kind == "banner") {
        if (event == "failed") return FailBanner(message) || NoCurrent(error, "banner");
        if (event == "loaded") return noMore(true) && (LoadBanner() || NoCurrent(error, "banner"));
    } else if (kind == "video") {
        // A wrong number of words matches neither branch and falls to the usage error below, as an
        // unknown video event does.
        if (event == "ready" && more.size() == 1) {
            MakeReady(more[0]);
            return true;
        }
        if (event == "finish" && more.size() == 2) {
            const std::string& outcome = more[1];
            // Left unset at first: each branch below either sets it or returns, so it has a value
            // when it is used.
            VideoAdOutcome result;
            if (outcome == "finished") result = VideoAdOutcome::Finished;
            else if (outcome == "skipped") result = VideoAdOutcome::Skipped;
            else if (outcome == "failed") result = VideoAdOutcome::Failed;
            else {
                error = "ad video finish needs finished, skipped or failed";
                return false;
            }
            if (FinishVideo(more[0], result)) return true;
            error = "the video network has no listener";
            return false;
        }
        error = "ad video needs ready PLACEMENT or finish PLACEMENT finished|skipped|failed";
        return false;
    } else {
        error = "unknown ad service " + kind;
        return false;
    }
    // Reached when the service is known but the event is not: "banner closed" ends here, as
    // banners take just loaded and failed.
    error = "unknown ad event " + kind + " " + event;
    return false;
}

}  // namespace sg
