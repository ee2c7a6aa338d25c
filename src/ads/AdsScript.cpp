// The advertising adapter (to be filled in with the ad services).
#include "ads/AdsScript.h"

namespace sg {

void AdsScript::ShowInterstial() {}
void AdsScript::ShowVideo() {}
bool AdsScript::IsLoaded() const { return false; }
bool AdsScript::IsLoadedVideo() const { return false; }

}  // namespace sg
