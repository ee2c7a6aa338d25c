// SPDX-License-Identifier: MIT
// A placement cell of the field.
#pragma once

#include "platform/Component.h"

namespace sg {

class Warrior;

class CubeS final : public Behaviour<CubeS> {
public:
    // The defender placed here last; written only by a successful placement.
    Ref<Warrior> Warrior_;

    // Free when nobody was placed, the defender is gone, or its energy is exactly 0.
    [[nodiscard]] bool IsFree() const;
};

}  // namespace sg
