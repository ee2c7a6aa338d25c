// SPDX-License-Identifier: MIT
// A floating label that fades out over 100 fixed steps and then hides itself.
#pragma once

#include "platform/Component.h"
#include "platform/UI.h"

namespace sg {

class CountTextS final : public Behaviour<CountTextS> {
public:
    static constexpr float kFadePerStep = 0.01f;

private:
    friend class Behaviour<CountTextS>;  // the base sees which hooks are filled
    void Start() override;
    void FixedStep() override;

public:
    Ref<Text> lbl;
};

}  // namespace sg
