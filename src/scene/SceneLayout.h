// SPDX-License-Identifier: MIT
// Where things are: the field in world units and the battle screen in points.
#pragma once

#include <array>

#include "platform/Math.h"

namespace sg::layout {

// --- Campaign ---
inline constexpr int kLevelPages = 4;
inline constexpr int kLevelsPerPage = 10;  // 4 x 10 = the 40 rows of the wave plan
inline constexpr int kCampaignLevels = kLevelPages * kLevelsPerPage;

// --- Field (world units) ---
// Lanes run along z; a row's x is exact in float and kept away from 0.
inline constexpr std::array<float, 5> kRowX{2.0f, 4.0f, 6.0f, 8.0f, 10.0f};
inline constexpr int kCellsPerRow = 9;
inline constexpr float kFirstCellZ = 189.0f;  // cell 0, nearest the spawn side
inline constexpr float kCellStepZ = 2.0f;
inline constexpr float kCellSize = 2.0f;      // collider: cells tile the lane without gaps
inline constexpr float kSpawnZ = 175.0f;
inline constexpr float kLoseLineZ = 207.0f;
// The field as drawn: the ground and the lanes reach a little past spawn and lose line.
inline constexpr float kFieldNearZ = 173.5f;
inline constexpr float kFieldFarZ = 208.5f;
inline constexpr float kFieldCentreX = 6.0f;

[[nodiscard]] constexpr float CellZ(int column) { return kFirstCellZ + kCellStepZ * static_cast<float>(column); }

// --- Camera ---
// It stands on the row-1 side and looks across the lanes (+x), tilted down, so the
// lanes run across the screen with -z to the right: creatures enter from the right
// and row 1 is the bottom lane. The width of the field decides the zoom: spawn and
// lose line just fit the near lane, which leaves every cell about 58 x 45 points.
inline constexpr Vector3 kCameraPosition{-17.0f, 32.4f, 191.0f};
inline constexpr float kCameraPitchDegrees = 55.0f;  // below the horizon
inline constexpr float kCameraFieldOfView = 30.0f;   // vertical, degrees

// --- Battle screen (points, 1280 x 720) ---
inline constexpr float kHudHeight = 84.0f;          // top band: count, wave bar, video, exit
inline constexpr float kShopStripTop = 580.0f;      // the shop strip fills the rest below
inline constexpr float kShopButtonWidth = 132.0f;
inline constexpr float kShopButtonHeight = 96.0f;
inline constexpr float kShopButtonPitch = 142.0f;   // centre to centre

}  // namespace sg::layout
