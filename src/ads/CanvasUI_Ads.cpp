// SPDX-License-Identifier: MIT
// Interstitial pacing, the loading panel, the videos asked for and what a watched one pays.
#include <limits>

#include "ads/AdsScript.h"
#include "battle/CanvasUI.h"
#include "cannons/Cannon.h"
#include "platform/Time.h"

namespace sg {

namespace {
constexpr int kVideoMushrooms = 200;
constexpr float kLoadingPanelSeconds = 10.0f;  // of fixed steps, limit included
constexpr int kFirstLaunchLimit = 3;

// One more, but a counter at the top of the range stays there (a file can hold any).
int CountedOnce(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }
}  // namespace

void CanvasUI::ShowIntersitial(const std::string& key, int maxCount) {
    adsData.dicAds.Add(key, 0);
    const int count = CountedOnce(*adsData.dicAds.Find(key));
    // The counter starts again when it reaches the limit, whether or not anything shows.
    adsData.dicAds.Set(key, count < maxCount ? count : 0);
    SaveAds(adsData);
    if (count >= maxCount && adsScript) adsScript->ShowInterstial();
}

int CanvasUI::GetIntersitialCountByKey(const std::string& key) {
    adsData.dicAds.Add(key, 0);
    const int count = CountedOnce(*adsData.dicAds.Find(key));
    adsData.dicAds.Set(key, count);
    SaveAds(adsData);
    return count;
}

void CanvasUI::AdsScript_OnRewardedVideo(Component*) {
    // The flag's value now decides the reward, not its value when the video was asked for.
    if (isVideoForGold) {
        AddMushroom(kVideoMushrooms);
        return;
    }
    if (cannon) cannon->FireGun();
}

void CanvasUI::OnClickVideo() {
    if (!adsScript) return;
    if (btVideo) btVideo->GetObject().SetActive(false);
    isVideoForGold = true;
    adsScript->ShowVideo();
}

// The cannon's video button asks first; a yes shows the video (OnClickYes).
void CanvasUI::OnClickCannonGunVideo(Cannon& clicked) {
    cannon = clicked;
    ShowMessage(EMessageType::CANNONGUN);
}

void CanvasUI::UpdateLoadingPanel() {
    if (!pnlLoading || !pnlLoading->IsActive()) return;
    timeLoagding += Time::fixedStep;
    if (timeLoagding >= kLoadingPanelSeconds || (adsScript && adsScript->IsLoaded())) {
        pnlLoading->SetActive(false);
        ShowIntersitial("first", kFirstLaunchLimit);
    }
}

}  // namespace sg
