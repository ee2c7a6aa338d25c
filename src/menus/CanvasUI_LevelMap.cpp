// SPDX-License-Identifier: MIT
// The paged level map: one set of level buttons relabelled for every page.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "battle/CanvasUI.h"
#include "menus/BtLevel.h"
#include "menus/BtPage.h"
#include "menus/LevelMapPages.h"

namespace sg {

namespace {

// A level label back to its number; none when it is not a decimal integer.
std::optional<int> ParseLabel(std::string_view label) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const auto first = label.find_first_not_of(kSpace);
    // A label of blanks alone stops here, so the trim below leaves at least one character for
    // front() to read.
    if (first == std::string_view::npos) return std::nullopt;
    label = label.substr(first, label.find_last_not_of(kSpace) - first + 1);
    // One sign at most: from_chars takes a minus but not a plus.
    if (label.front() == '+') {
        // With the plus gone, from_chars would still accept a minus, so "+-5" is refused here. A
        // lone "+" leaves an empty label, which from_chars reports as an error.
        label.remove_prefix(1);
        if (!label.empty() && label.front() == '-') return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), value);
    // Both tests are needed: an out-of-range number sets the error, while "12a" parses as 12 and
    // shows only by stopping before the end.
    if (error != std::errc() || end != label.data() + label.size()) return std::nullopt;
    return value;
}

}  // namespace

int CanvasUI::FindPageIndexByActiveLevel(int level) const {
    return PageOfLevel(level, static_cast<int>(buttonLevels.size()), static_cast<int>(buttonPages.size()));
}

// Clears the mark on every page button before setting one, so at most one stays marked. An index
// outside the list marks none, yet the level buttons are still relabelled. It does not store the
// index: the click handlers set currentPageIndex first.
void CanvasUI::SetPageButton(int pageIndex) {
    for (const Ref<BtPage>& page : buttonPages)
        if (page) page->SetUnPage();
    if (pageIndex >= 0 && pageIndex < static_cast<int>(buttonPages.size()) && buttonPages[pageIndex])
        buttonPages[pageIndex]->SetPage();
    SetPageButtonLevel(pageIndex);
}

void CanvasUI::SetPageButtonLevel(int pageIndex) {
    const int perPage = static_cast<int>(buttonLevels.size());
    for (int i = 0; i < perPage; ++i) {
        const Ref<BtLevel>& button = buttonLevels[i];
        // An unwired slot is skipped but keeps its place i, so the levels of the other buttons do
        // not shift.
        if (!button) continue;
        const int n = LevelAt(pageIndex, i, perPage);
        button->SetLevelButton(n);
        // A level that is neither locked nor recorded in dicLevelInfo gets its number and nothing
        // more.
        if (IsLevelLocked(n, gameData.highestFinishedLevel))
            button->UnLockButton();
        else if (const LevelInfo* info = gameData.dicLevelInfo.Find(n))
            button->SetLevelInfo(*info);
    }
    if (pageIndex >= 0 && pageIndex < static_cast<int>(buttonPages.size()) && buttonPages[pageIndex])
        buttonPages[pageIndex]->SetPage();
}

void CanvasUI::Item_OnPageClick(BtPage* sender) {
    for (std::size_t i = 0; i < buttonPages.size(); ++i) {
        if (buttonPages[i] != sender) continue;
        currentPageIndex = static_cast<int>(i);
        SetPageButton(currentPageIndex);
        return;
    }
}

void CanvasUI::OnNextPageClick() {
    currentPageIndex = NextPage(currentPageIndex, static_cast<int>(buttonPages.size()));
    SetPageButton(currentPageIndex);
}

void CanvasUI::OnPreviousClick() {
    currentPageIndex = PreviousPage(currentPageIndex, static_cast<int>(buttonPages.size()));
    SetPageButton(currentPageIndex);
}

// The level is read back from the button's text, so that text has to stay a plain integer. Labels
// count from one and activeLevel from zero: "7" starts level 6. A locked button, a missing text or
// an unreadable label leaves activeLevel as it was and starts no battle.
void CanvasUI::Item_OnLevelClick(BtLevel* sender) {
    if (!sender) return;
    if (sender->IsLocked()) return;
    if (!sender->txt) return;
    const std::optional<int> number = ParseLabel(sender->txt->text);
    if (!number) return;
    // Unsigned, so that the least int wraps round instead of overflowing.
    activeLevel = static_cast<int>(static_cast<std::uint32_t>(*number) - 1u);
    StartBattle(EWarType::Campaing);
}

}  // namespace sg
