// SPDX-License-Identifier: MIT
// The campaign's wave bar.
#pragma once

#include "platform/Component.h"
#include "platform/UI.h"

namespace sg {

class SimpleBarWave final : public Behaviour<SimpleBarWave> {
public:
    Ref<FillBar> fillBar;  // waves spawned against the level's waves
    Ref<Text> lblWave;     // caption from the scene

    void SetVisibility(bool isVisible);
};

}  // namespace sg
