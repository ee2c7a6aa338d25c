// SPDX-License-Identifier: MIT
// The player's settings, kept in their own file beside the saves ("settings.txt").
#pragma once

#include <cstdint>
#include <string_view>

#include "BuildSettings.h"

namespace sg {

// Which advertising service a game runs with; chosen when the game starts.
enum class AdsMode : std::int32_t { Simulated, Off };

[[nodiscard]] constexpr std::string_view ToString(AdsMode mode) { return mode == AdsMode::Off ? "off" : "simulated"; }

struct PlayerSettings {
    static constexpr std::int32_t kMaxVolume = 100;  // percent
    static constexpr AdsMode kDefaultAds = settings::kDefaultAds == "off" ? AdsMode::Off : AdsMode::Simulated;

    std::int32_t musicVolume = kMaxVolume;    // 0 .. kMaxVolume
    std::int32_t effectsVolume = kMaxVolume;  // 0 .. kMaxVolume
    bool muted = false;                       // M, or the screen's sound switch
    bool fullScreen = false;
    AdsMode ads = kDefaultAds;  // a build's default: the packages' is off

    friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

}  // namespace sg
