// SPDX-License-Identifier: MIT
// A page button of the level map: raises its click and shows whether its page is on screen.
#include "menus/BtPage.h"

#include "platform/SceneObject.h"

namespace sg {

void BtPage::Start() {
    if (!bt) return;
    bt->onClick.Subscribe([this] {
        if (OnPageClick.HasSubscribers()) OnPageClick.Raise(this);
    });
}

void BtPage::SetPage() {
    if (!bt) return;
    if (Image* picture = bt->Get<Image>()) picture->sprite = spriteSelect;
}

void BtPage::SetUnPage() {
    if (!bt) return;
    if (Image* picture = bt->Get<Image>()) picture->sprite = sprite;
}

}  // namespace sg
