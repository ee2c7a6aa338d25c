// SPDX-License-Identifier: MIT
// A dictionary that keeps its pairs in insertion order and carries the two counters
// that the save format stores with a .NET dictionary: its modification count and its
// table size. Keys are found through a flat table of places (open addressing), so a
// loaded dictionary costs two allocations, not one per pair.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace sg {

// The table sizes a .NET dictionary grows through (HashHelpers.primes); past the
// table it takes the next prime p with (p - 1) % 101 != 0.
std::int32_t NextTableSize(std::int64_t atLeast);

template <class K, class V>
class OrderedDictionary {
public:
    using Pair = std::pair<K, V>;
    using const_iterator = typename std::vector<Pair>::const_iterator;

    [[nodiscard]] bool Contains(const K& key) const { return FindPlace(key) != kNone; }

    // The value stored under key, or none. Changing a value through this pointer
    // changes it in place: the dictionary does not count it as a modification.
    [[nodiscard]] V* Find(const K& key) {
        const std::uint32_t place = FindPlace(key);
        return place == kNone ? nullptr : &pairs_[place].second;
    }
    [[nodiscard]] const V* Find(const K& key) const {
        const std::uint32_t place = FindPlace(key);
        return place == kNone ? nullptr : &pairs_[place].second;
    }

    // Room for `count` pairs, as a loaded file announces them; changes no counter.
    void Reserve(std::size_t count) {
        pairs_.reserve(count);
        if (TableSizeFor(count) > table_.size()) Rehash(TableSizeFor(count));
    }

    // Inserts the pair at the end, or overwrites the value of an existing key in its
    // place; either way the modification count grows by one.
    void Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            CountModification();
            return;
        }
        Insert(key, std::move(value));
    }

    // Inserts the pair when the key is absent; returns false and changes nothing
    // when it is present.
    bool Add(const K& key, V value) {
        if (Contains(key)) return false;
        Insert(key, std::move(value));
        return true;
    }

    // The value of the pair at `place` in insertion order, changed in place.
    [[nodiscard]] V& ValueAt(std::size_t place) { return pairs_[place].second; }

    [[nodiscard]] std::size_t Size() const noexcept { return pairs_.size(); }
    [[nodiscard]] bool IsEmpty() const noexcept { return pairs_.empty(); }
    [[nodiscard]] const_iterator begin() const noexcept { return pairs_.begin(); }
    [[nodiscard]] const_iterator end() const noexcept { return pairs_.end(); }

    // "Version": insertions and overwrites so far (wraps like a .NET int).
    [[nodiscard]] std::int32_t Version() const noexcept { return version_; }
    // "HashSize": 0 while the dictionary has never held a pair.
    [[nodiscard]] std::int32_t HashSize() const noexcept { return hashSize_; }

    // A loaded dictionary continues from the modification count in the file. Its
    // table size is the one its own insertions reached, as .NET's would be for that
    // many pairs, whatever a hand-made file said.
    void RestoreVersion(std::int32_t version) noexcept { version_ = version; }

    friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) {
        return a.version_ == b.version_ && a.hashSize_ == b.hashSize_ && a.pairs_ == b.pairs_;
    }

private:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

    void Insert(const K& key, V value) {
        // .NET grows its table when an insertion finds it full.
        if (static_cast<std::int64_t>(pairs_.size()) >= hashSize_)
            hashSize_ = NextTableSize(2 * static_cast<std::int64_t>(pairs_.size()));
        if (TableSizeFor(pairs_.size() + 1) > table_.size()) Rehash(TableSizeFor(pairs_.size() + 1));
        table_[FreeSlot(key)] = static_cast<std::uint32_t>(pairs_.size());
        pairs_.emplace_back(key, std::move(value));
        CountModification();
    }
    void CountModification() noexcept {
        version_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(version_) + 1u);
    }

    // A power of two at least twice the pairs, so a probe meets an empty slot soon.
    static std::size_t TableSizeFor(std::size_t count) {
        std::size_t size = 8;
        while (size < 2 * count) size *= 2;
        return size;
    }
    // The standard hash of an integer is the integer: mixed, keys that share their low
    // bits (a hostile file's) do not all land in one run of the table.
    [[nodiscard]] std::size_t Home(const K& key) const {
        std::uint64_t hash = std::hash<K>{}(key);
        hash ^= hash >> 33;
        hash *= 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 33;
        return static_cast<std::size_t>(hash) & (table_.size() - 1);
    }
    [[nodiscard]] std::uint32_t FindPlace(const K& key) const {
        if (table_.empty()) return kNone;
        for (std::size_t slot = Home(key);; slot = (slot + 1) & (table_.size() - 1)) {
            const std::uint32_t place = table_[slot];
            if (place == kNone || pairs_[place].first == key) return place;
        }
    }
    [[nodiscard]] std::size_t FreeSlot(const K& key) const {
        std::size_t slot = Home(key);
        while (table_[slot] != kNone) slot = (slot + 1) & (table_.size() - 1);
        return slot;
    }
    void Rehash(std::size_t size) {
        table_.assign(size, kNone);
        for (std::size_t place = 0; place < pairs_.size(); ++place)
            table_[FreeSlot(pairs_[place].first)] = static_cast<std::uint32_t>(place);
    }

    std::vector<Pair> pairs_;            // insertion order
    std::vector<std::uint32_t> table_;   // places in pairs_ by key, kNone where empty
    std::int32_t version_ = 0;
    std::int32_t hashSize_ = 0;
};

}  // namespace sg
