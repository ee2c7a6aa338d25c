// SPDX-License-Identifier: MIT
// Object and library ids of a message mapped to places in the reader's flat arrays:
// one open-addressing table that doubles as it fills, so reading a message costs a
// few allocations in all rather than one per object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace sg::nrbf {

class IdTable {
public:
    static constexpr std::uint32_t kAbsent = std::numeric_limits<std::uint32_t>::max();

    // False, changing nothing, when the id is there already.
    bool Insert(std::int32_t id, std::uint32_t place) {
        if (2 * (count_ + 1) > slots_.size()) Grow();
        Slot& slot = slots_[FindSlot(id)];
        if (slot.place != kAbsent) return false;
        slot = {id, place};
        ++count_;
        return true;
    }
    [[nodiscard]] std::uint32_t Find(std::int32_t id) const {
        return slots_.empty() ? kAbsent : slots_[FindSlot(id)].place;
    }
    [[nodiscard]] bool Contains(std::int32_t id) const { return Find(id) != kAbsent; }

private:
    struct Slot {
        std::int32_t id = 0;
        std::uint32_t place = kAbsent;
    };
    static constexpr std::size_t kFirstSize = 32;

    // Ids come from the file: mixed, ids that share their low bits spread over the table.
    [[nodiscard]] std::size_t FindSlot(std::int32_t id) const {
        std::uint32_t hash = static_cast<std::uint32_t>(id) * 0x9E3779B1u;
        hash ^= hash >> 15;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask)
            if (slots_[at].place == kAbsent || slots_[at].id == id) return at;
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? kFirstSize : 2 * old.size(), Slot{});
        for (const Slot& slot : old)
            if (slot.place != kAbsent) slots_[FindSlot(slot.id)] = slot;
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace sg::nrbf
