// The progress record (a first version; the save files fill in the dictionary's counters).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace sg {

struct LevelInfo {
    std::int32_t starCount = 0;
};

template <class Key, class Value>
class OrderedDictionary {
public:
    Value* Find(const Key& key) {
        for (auto& pair : pairs_)
            if (pair.first == key) return &pair.second;
        return nullptr;
    }
    const Value* Find(const Key& key) const {
        for (const auto& pair : pairs_)
            if (pair.first == key) return &pair.second;
        return nullptr;
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    void Add(const Key& key, Value value) { pairs_.emplace_back(key, std::move(value)); }
    void Set(const Key& key, Value value) {
        if (Value* existing = Find(key))
            *existing = std::move(value);
        else
            Add(key, std::move(value));
    }
    [[nodiscard]] std::size_t Size() const { return pairs_.size(); }
    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }

private:
    std::vector<std::pair<Key, Value>> pairs_;
};

struct GameData {
    std::int32_t isVersion = 1;
    std::int32_t maxLevel = 1;
    std::int32_t okLevel = 0;
    bool isRemoveAds = false;
    std::int32_t highestFinishedLevel = -1;
    OrderedDictionary<std::int32_t, LevelInfo> dicLevelInfo;
};

}  // namespace sg
