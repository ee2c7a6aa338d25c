// SPDX-License-Identifier: MIT
// The level map's arithmetic: one row of level buttons shows a page of levels at a
// time; a level opens once the one before it is won, and a won one shows its stars.
#pragma once

namespace sg {

// The page that holds a zero-based level; the last page for a level past the map,
// the first for a negative one or a map without buttons.
[[nodiscard]] int PageOfLevel(int level, int levelsPerPage, int pageCount) noexcept;

// The zero-based level whose number the button at `position` shows on a page.
[[nodiscard]] int LevelAt(int pageIndex, int position, int levelsPerPage) noexcept;

// The page buttons go round: after the last comes the first, and the other way.
[[nodiscard]] int NextPage(int pageIndex, int pageCount) noexcept;
[[nodiscard]] int PreviousPage(int pageIndex, int pageCount) noexcept;

// Locked until the level before it is won; the first level is always open.
[[nodiscard]] bool IsLevelLocked(int level, int highestFinishedLevel) noexcept;

// How many of a scored level's three star slots show an earned star.
[[nodiscard]] int EarnedStars(int starCount) noexcept;

}  // namespace sg
