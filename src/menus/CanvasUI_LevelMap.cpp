// SPDX-License-Identifier: MIT
// The paged level map: one set of level buttons relabelled for every page.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "battle/CanvasUI.h"
#include "menus/BtLevel.h"
#include "menus/BtPage.h"

namespace sg {

namespace {

// A level label back to its number; none when it is not a decimal integer.
std::optional<int> ParseLabel(std::string_view label) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const auto first = label.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    label = label.substr(first, label.find_last_not_of(kSpace) - first + 1);
    // One sign at most: from_chars takes a minus but not a plus.
    if (label.front() == '+') {
        label.remove_prefix(1);
        if (!label.empty() && label.front() == '-') return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), value);
    if (error != std::errc() || end != label.data() + label.size()) return std::nullopt;
    return value;
}

}  // namespace

int CanvasUI::FindPageIndexByActiveLevel(int level) const {
    const int perPage = static_cast<int>(buttonLevels.size());
    const int lastPage = static_cast<int>(buttonPages.size()) - 1;
    if (perPage == 0 || lastPage < 0 || level < 0) return 0;
    const int page = level / perPage;
    return page > lastPage ? lastPage : page;
}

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
        if (!button) continue;
        const int n = i + pageIndex * perPage;
        button->SetLevelButton(n);
        if (n - 1 > gameData.highestFinishedLevel)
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
    currentPageIndex += 1;
    if (currentPageIndex >= static_cast<int>(buttonPages.size())) currentPageIndex = 0;
    SetPageButton(currentPageIndex);
}

void CanvasUI::OnPreviousClick() {
    currentPageIndex -= 1;
    if (currentPageIndex < 0) currentPageIndex = static_cast<int>(buttonPages.size()) - 1;
    SetPageButton(currentPageIndex);
}

void CanvasUI::Item_OnLevelClick(BtLevel* sender) {
    if (!sender) return;
    if (sender->imgLock && sender->imgLock->GetObject().IsActive()) return;
    if (!sender->txt) return;
    const std::optional<int> number = ParseLabel(sender->txt->text);
    if (!number) return;
    // Unsigned, so that the least int wraps round instead of overflowing.
    activeLevel = static_cast<int>(static_cast<std::uint32_t>(*number) - 1u);
    StartBattle(EWarType::Campaing);
}

}  // namespace sg
