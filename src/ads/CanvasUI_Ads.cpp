// SPDX-License-Identifier: MIT
// Interstitial pacing, the loading panel, the videos asked for and what a watched one pays.
#include "ads/AdPacing.h"
#include "ads/AdsScript.h"
#include "battle/CanvasUI.h"
#include "cannons/Cannon.h"
#include "platform/Time.h"

namespace sg {

namespace {
constexpr int kVideoMushrooms = 200;
constexpr int kFirstLaunchLimit = 3;
}  // namespace

void CanvasUI::ShowIntersitial(const std::string& key, int maxCount) {
    adsData.dicAds.Add(key, 0);
    const OccasionCount counted = CountOccasion(*adsData.dicAds.Find(key), maxCount);
    adsData.dicAds.Set(key, counted.stored);
    SaveAds(adsData);
    if (counted.asksInterstitial && adsScript) adsScript->ShowInterstial();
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

void CanvasUI::StartLoadingPanel(int launches) {
    isLoading = ShowsLoadingPanel(launches) && pnlLoading;
    // Services that show no ads have no interstitial to wait for: the loading is over at
    // the first step, and no panel stands between the player and the game meanwhile.
    if (isLoading) pnlLoading->SetActive(adsScript->ShowsAds());
}

void CanvasUI::UpdateLoadingPanel() {
    if (!isLoading) return;
    timeLoagding += Time::fixedStep;
    if (IsLoadingOver(timeLoagding, !adsScript->ShowsAds() || adsScript->IsLoaded())) {
        isLoading = false;
        pnlLoading->SetActive(false);
        ShowIntersitial("first", kFirstLaunchLimit);
    }
}

}  // namespace sg
