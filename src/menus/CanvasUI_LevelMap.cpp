// The paged level map (smallest form for now).
#include "battle/CanvasUI.h"

namespace sg {

int CanvasUI::FindPageIndexByActiveLevel(int) const { return 0; }
void CanvasUI::SetPageButton(int) {}
void CanvasUI::SetPageButtonLevel(int) {}
void CanvasUI::Item_OnPageClick(BtPage*) {}
void CanvasUI::OnNextPageClick() {}
void CanvasUI::OnPreviousClick() {}
void CanvasUI::Item_OnLevelClick(BtLevel*) {}

}  // namespace sg
