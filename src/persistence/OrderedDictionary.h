// SPDX-License-Identifier: MIT
// A dictionary that keeps its pairs in insertion order and carries the two counters
// that the save format stores with a .NET dictionary: its modification count and its
// table size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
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

    [[nodiscard]] bool Contains(const K& key) const { return index_.contains(key); }

    // The value stored under key, or none. Changing a value through this pointer
    // changes it in place: the dictionary does not count it as a modification.
    [[nodiscard]] V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &pairs_[it->second].second;
    }
    [[nodiscard]] const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &pairs_[it->second].second;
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
    void Insert(const K& key, V value) {
        // .NET grows its table when an insertion finds it full.
        if (static_cast<std::int64_t>(pairs_.size()) >= hashSize_)
            hashSize_ = NextTableSize(2 * static_cast<std::int64_t>(pairs_.size()));
        index_.emplace(key, pairs_.size());
        pairs_.emplace_back(key, std::move(value));
        CountModification();
    }
    void CountModification() noexcept {
        version_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(version_) + 1u);
    }

    std::vector<Pair> pairs_;  // insertion order
    std::unordered_map<K, std::size_t> index_;  // key -> place in pairs_
    std::int32_t version_ = 0;
    std::int32_t hashSize_ = 0;
};

}  // namespace sg
