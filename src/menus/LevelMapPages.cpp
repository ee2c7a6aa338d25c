// SPDX-License-Identifier: MIT
// Pages, locks and stars of the level map.
#include "menus/LevelMapPages.h"

#include <algorithm>

namespace sg {

namespace {
constexpr int kStarSlots = 3;
}

int PageOfLevel(int level, int levelsPerPage, int pageCount) noexcept {
    const int lastPage = pageCount - 1;
    // Tested before the division, which a page of zero levels would break.
    if (levelsPerPage == 0 || lastPage < 0 || level < 0) return 0;
    const int page = level / levelsPerPage;
    // With 10 levels a page and 3 pages, level 25 is on page 2; level 47 would be on page 4 and
    // gets 2.
    return page > lastPage ? lastPage : page;
}

// Page 2, position 3 and 10 a page give level 23.
int LevelAt(int pageIndex, int position, int levelsPerPage) noexcept { return position + pageIndex * levelsPerPage; }

int NextPage(int pageIndex, int pageCount) noexcept { return pageIndex + 1 >= pageCount ? 0 : pageIndex + 1; }

int PreviousPage(int pageIndex, int pageCount) noexcept { return pageIndex - 1 < 0 ? pageCount - 1 : pageIndex - 1; }

// With 4 the highest finished, level 5 is open and 6 is locked.
bool IsLevelLocked(int level, int highestFinishedLevel) noexcept { return level - 1 > highestFinishedLevel; }

// A count of 5 shows 3 stars, a negative one none.
int EarnedStars(int starCount) noexcept { return std::clamp(starCount, 0, kStarSlots); }

}  // namespace sg
