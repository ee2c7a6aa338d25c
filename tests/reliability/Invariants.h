// SPDX-License-Identifier: MIT
// The controller's invariants, checked from outside between frames.
#pragma once

#include <string>
#include <vector>

namespace sg {

class CanvasUI;

namespace reliability {

// What is wrong with the game's state right now, one line per broken rule; empty
// when all hold:
//  - a battle runs (no menu screen is shown) exactly when `warType` is not Pause;
//  - `isWin` and `isLost` are never both set;
//  - `enemies` holds no destroyed unit, `warriors` no destroyed or dead defender;
//  - `lblMushroomCount` shows `countMushroom`.
[[nodiscard]] std::vector<std::string> CheckInvariants(const CanvasUI& ui);

}  // namespace reliability
}  // namespace sg
