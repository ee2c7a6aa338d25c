// SPDX-License-Identifier: MIT
// A list kept in the order of its additions from which an entry leaves in constant
// time: it leaves a gap (none), and the gaps are closed all at once when they have
// become a good share of the list. Each entry keeps its own place in the list, in the
// std::uint32_t member that `Slot` points to, so that it can leave without a search.
//
// The world keeps its walked lists (components with hooks, animators, objects) so:
// freeing what died in a frame costs what died, not what lives. Walks skip the gaps.
// An entry can also be marked (a component that has started), which a walk reads
// beside the list without visiting the entry itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace sg {

template <class Entry, class Handle, auto Slot>
class GappedList {
public:
    static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

    // The handle owns or names the entry (a pointer or a unique_ptr).
    void Add(Handle handle, Entry& entry) {
        entry.*Slot = static_cast<std::uint32_t>(entries_.size());
        entries_.push_back(std::move(handle));
        marks_.push_back(false);
    }
    void Mark(const Entry& entry) { marks_[entry.*Slot] = true; }
    [[nodiscard]] bool IsMarked(std::size_t index) const { return marks_[index]; }
    // Leaves a gap; an owning handle lets the entry go here.
    void Remove(Entry& entry) {
        const std::uint32_t slot = entry.*Slot;
        entry.*Slot = kNoSlot;
        entries_[slot] = Handle();
        marks_[slot] = false;
        ++gaps_;
    }
    // Closes the gaps once they are a quarter of the list: each closing costs the list's
    // length, paid for by the removals since the last one.
    void CloseGapsIfMany() {
        if (gaps_ < kFewGaps || gaps_ * 4 < entries_.size()) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i]) continue;
            if (kept != i) {
                entries_[kept] = std::move(entries_[i]);
                marks_[kept] = marks_[i];
            }
            (*entries_[kept]).*Slot = static_cast<std::uint32_t>(kept);
            ++kept;
        }
        entries_.resize(kept);
        marks_.resize(kept);
        gaps_ = 0;
    }
    void Clear() {
        entries_.clear();
        marks_.clear();
        gaps_ = 0;
    }

    // Indexing and iteration see the gaps as none.
    [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }
    [[nodiscard]] const Handle& operator[](std::size_t index) const { return entries_[index]; }
    [[nodiscard]] auto begin() const noexcept { return entries_.begin(); }
    [[nodiscard]] auto end() const noexcept { return entries_.end(); }
    [[nodiscard]] std::size_t CountEntries() const noexcept { return entries_.size() - gaps_; }

private:
    static constexpr std::size_t kFewGaps = 32;

    std::vector<Handle> entries_;
    std::vector<std::uint8_t> marks_;  // beside the entries, so a walk reads them in a row
    std::size_t gaps_ = 0;
};

}  // namespace sg
