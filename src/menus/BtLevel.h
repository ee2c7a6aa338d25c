// SPDX-License-Identifier: MIT
// A level button of the map: its number, its lock and three star slots.
#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/UI.h"

namespace sg {

struct LevelInfo;

class BtLevel final : public Behaviour<BtLevel> {
private:
    friend class Behaviour<BtLevel>;  // the base sees which hooks are filled
    void Start() override;

public:
    Event<BtLevel*> OnLevelClick;
    Ref<Button> bt;
    Ref<Text> txt;
    Ref<Image> imgLock;  // shown: the level is locked
    Ref<Image> imgStar1;
    Ref<Image> imgStar2;
    Ref<Image> imgStar3;
    std::shared_ptr<const Sprite> spriteStar;   // an earned star
    std::shared_ptr<const Sprite> spriteBlack;  // a star not earned

    [[nodiscard]] bool IsLocked() const;
    void SetLevelButton(int index);
    void UnLockButton();  // shows the lock (only ever called for locked levels)
    void SetLevelInfo(const LevelInfo& levelInfo);
};

}  // namespace sg
