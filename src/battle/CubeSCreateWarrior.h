// SPDX-License-Identifier: MIT
// A spawn marker: enemies appear at its position while its object is active.
#pragma once

#include "platform/Component.h"

namespace sg {

class CubeSCreateWarrior final : public Behaviour<CubeSCreateWarrior> {};

}  // namespace sg
