// SPDX-License-Identifier: MIT
// The advertising services of scripts and tests: they do nothing by themselves.
//
// Ads load, fail, reward and close only when a script (`ad ...`) or a test says so,
// and always the adapter's current ones. A shown ad reports not loaded, and a shown
// placement not ready, until it is loaded again. Every call the adapter makes is kept
// as a short name ("interstitial.show", "video.show:rewardedVideo"); queries are not.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdServices.h"
#include "platform/ads/DisplayAdNetwork.h"
#include "platform/ads/VideoAdNetwork.h"

namespace sg {

class ScriptedAds final : public AdServices {
public:
    ScriptedAds();
    ~ScriptedAds() override;
    ScriptedAds(const ScriptedAds&) = delete;
    ScriptedAds& operator=(const ScriptedAds&) = delete;

    [[nodiscard]] DisplayAdNetwork& GetDisplayAds() override;
    [[nodiscard]] VideoAdNetwork& GetVideoAds() override;

    // A script's `ad` command, given the words after "ad"; a failure message is the
    // words after the event, joined by single blanks. On failure `error` says why and
    // nothing has happened.
    bool Apply(const std::vector<std::string>& words, std::string& error);
    // The same, given the text after "ad", so a failure message keeps its own spacing.
    bool Apply(const std::string& text, std::string& error);

    // The adapter's calls since the last take, in order.
    std::vector<std::string> TakeCalls();
    [[nodiscard]] const std::vector<std::string>& GetCalls() const noexcept;

    // The events themselves, for tests; false when there is no current ad to act on
    // (no banner or interstitial made yet, or the last one destroyed; no listener).
    bool LoadBanner();
    bool FailBanner(const std::string& message);
    bool LoadInterstitial();
    bool FailInterstitial(const std::string& message);
    bool CloseInterstitial();
    void LoadRewarded();
    void FailRewarded(const std::string& message);
    void RewardRewarded();
    void CloseRewarded();
    void MakeReady(const std::string& placement);
    bool FinishVideo(const std::string& placement, VideoAdOutcome outcome);

private:
    class Banner;
    class Interstitial;
    class Rewarded;
    class Display;
    class Video;

    std::shared_ptr<std::vector<std::string>> calls_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Video> video_;
};

}  // namespace sg
