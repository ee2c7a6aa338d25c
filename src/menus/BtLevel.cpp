// SPDX-License-Identifier: MIT
// A level button of the map: raises its click, and draws its number, lock and stars.
#include "menus/BtLevel.h"

#include <string>

#include "menus/LevelMapPages.h"
#include "persistence/LevelInfo.h"
#include "platform/SceneObject.h"

namespace sg {

namespace {
void SetShown(const Ref<Image>& image, bool shown) {
    if (image) image->GetObject().SetActive(shown);
}
}  // namespace

void BtLevel::Start() {
    if (!bt) return;
    bt->onClick.Subscribe([this] {
        if (OnLevelClick.HasSubscribers()) OnLevelClick.Raise(this);
    });
}

// The lock image is the only record of the lock, so a button without one counts as unlocked.
bool BtLevel::IsLocked() const { return imgLock && imgLock->GetObject().IsActive(); }

// Resets the button to unlocked and starless, so it has to run before UnLockButton or
// SetLevelInfo, whose result it would wipe. The index is zero-based: 0 shows "1".
void BtLevel::SetLevelButton(int index) {
    SetShown(imgLock, false);
    for (const Ref<Image>* star : {&imgStar1, &imgStar2, &imgStar3}) SetShown(*star, false);
    if (txt) txt->text = std::to_string(index + 1);
}

void BtLevel::UnLockButton() { SetShown(imgLock, true); }

// With 2 stars earned, the first two slots get spriteStar and the third spriteBlack. A missing
// slot is skipped without shifting the others.
void BtLevel::SetLevelInfo(const LevelInfo& levelInfo) {
    SetShown(imgLock, false);
    const Ref<Image>* slots[] = {&imgStar1, &imgStar2, &imgStar3};
    const int earned = EarnedStars(levelInfo.starCount);
    for (int k = 0; k < 3; ++k) {
        const Ref<Image>& slot = *slots[k];
        if (!slot) continue;
        slot->GetObject().SetActive(true);
        slot->sprite = k < earned ? spriteStar : spriteBlack;
    }
}

}  // namespace sg
