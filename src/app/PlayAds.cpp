// SPDX-License-Identifier: MIT
// Choosing the live game's advertising services.
#include "app/PlayAds.h"

#include "persistence/SaveFiles.h"
#include "platform/ads/AdFreeAds.h"
#include "platform/ads/SimulatedAds.h"

namespace sg {

// Picks the ad services by the saved ads mode, or the default mode when files is null: Off gets
// the ad-free ones, anything else the simulated network.
std::unique_ptr<AdServices> MakePlayAds(World& world, FileSystem* files, const std::string& folder) {
    const AdsMode mode = files ? PeekSettingsForStart(*files, folder).ads : PlayerSettings::kDefaultAds;
    if (mode == AdsMode::Off) return std::make_unique<AdFreeAds>(world);
    return std::make_unique<SimulatedAds>(world);
}

}  // namespace sg
