// SPDX-License-Identifier: MIT
// The advertising services of a game played live (the desktop window, a browser page).
#pragma once

#include <memory>
#include <string>

namespace sg {

class AdServices;
class FileSystem;
class World;

// The services the settings in the data folder ask for, before the scene is built: the
// simulated network, or the ad-free one. Without saves, the build's default.
[[nodiscard]] std::unique_ptr<AdServices> MakePlayAds(World& world, FileSystem* files, const std::string& folder);

}  // namespace sg
