// SPDX-License-Identifier: MIT
// Where the campaign brings in each kind: the first level whose plan sends a creature
// kind, or opens a shop slot.
#pragma once

#include <optional>

#include "battle/UnitCatalogue.h"

namespace sg {

// Zero-based levels; none for a kind the plan never brings.
[[nodiscard]] std::optional<int> FirstLevelSending(CreatureKind kind);
[[nodiscard]] std::optional<int> FirstLevelOpening(int shopSlot);

}  // namespace sg
