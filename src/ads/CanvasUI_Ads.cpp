// Interstitial pacing, the loading panel and what a watched video pays.
#include "ads/AdsScript.h"
#include "battle/CanvasUI.h"

namespace sg {

void CanvasUI::ShowIntersitial(const std::string&, int) {}
int CanvasUI::GetIntersitialCountByKey(const std::string&) { return 0; }
void CanvasUI::AdsScript_OnRewardedVideo(Component*) {}
void CanvasUI::OnClickVideo() {}
void CanvasUI::UpdateLoadingPanel() {}

}  // namespace sg
