// SPDX-License-Identifier: MIT
// The colours the menus, the overlays and the settings share: told apart by lightness
// and hue, never by red against green alone.
#pragma once

#include "platform/UI.h"

namespace sg::palette {

inline constexpr Color kMenuBackground{0.09f, 0.17f, 0.13f, 1.0f};
inline constexpr Color kCream{1.0f, 0.93f, 0.74f, 1.0f};     // titles and names
inline constexpr Color kSoftText{0.82f, 0.86f, 0.80f, 1.0f};  // what a line explains
inline constexpr Color kDarkText{0.16f, 0.09f, 0.03f, 1.0f};  // on the light buttons
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kPrimary{0.96f, 0.66f, 0.18f, 1.0f};    // the main choices and "yes"
inline constexpr Color kSecondary{0.20f, 0.44f, 0.72f, 1.0f};  // navigation, "no", the small links
inline constexpr Color kVeil{0.0f, 0.0f, 0.0f, 0.6f};          // over what a box or a list covers
inline constexpr Color kCard{0.15f, 0.25f, 0.20f, 1.0f};       // the shop's cards, the list of keys
inline constexpr Color kMessageBox{0.21f, 0.16f, 0.11f, 1.0f};  // a question's card

}  // namespace sg::palette
