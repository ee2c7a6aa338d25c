// The two save files (smallest form for now: nothing is read or written).
#include "battle/CanvasUI.h"

namespace sg {

void CanvasUI::Save(GameData&) {}
void CanvasUI::Load() {}
void CanvasUI::SaveAds(AdsData&) {}
void CanvasUI::LoadAds() {}

}  // namespace sg
