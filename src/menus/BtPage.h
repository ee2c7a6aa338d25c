// SPDX-License-Identifier: MIT
// A page button of the level map.
#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/UI.h"

namespace sg {

class BtPage final : public Behaviour<BtPage> {
private:
    friend class Behaviour<BtPage>;  // the base sees which hooks are filled
    void Start() override;

public:
    Event<BtPage*> OnPageClick;
    std::shared_ptr<const Sprite> sprite;        // its page is not shown
    std::shared_ptr<const Sprite> spriteSelect;  // its page is shown
    Ref<Button> bt;

    void SetPage();
    void SetUnPage();
};

}  // namespace sg
