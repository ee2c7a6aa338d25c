// SPDX-License-Identifier: MIT
// The level that brings in each kind, as the wave plan has it.
#include <gtest/gtest.h>

#include <optional>

#include "battle/KindDebut.h"

namespace sg {
namespace {

TEST(KindDebut, EachCreatureAndShopSlotComesInWithTheFirstRowThatHasIt) {
    using C = CreatureKind;
    const struct {
        C kind;
        int level;
    } creatures[] = {{C::CreatureSlug, 0}, {C::Insect, 2}, {C::Reptile, 6}, {C::Cockroach, 12}, {C::Juggernaut, 24}};
    for (const auto& c : creatures) EXPECT_EQ(FirstLevelSending(c.kind), c.level) << static_cast<int>(c.kind);

    // Worker, warrior and archer from the start; knives, fence, barrel and torch, rifle later.
    const int slotLevels[] = {0, 0, 0, 2, 6, 12, 12, 24};
    for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(FirstLevelOpening(slot), slotLevels[slot]) << slot;
    EXPECT_EQ(FirstLevelOpening(8), std::nullopt);
    EXPECT_EQ(FirstLevelOpening(-1), std::nullopt);
}

}  // namespace
}  // namespace sg
