// SPDX-License-Identifier: MIT
// The messages the game must write, built by hand from the record layout of the
// two save files: for a given record, exactly the bytes the writer must produce.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "persistence/NrbfBytes.h"

namespace sg::test {

// The defaults are those of a new record, the same values that `save show` prints when there is no
// file, so a test sets only the fields it cares about.
struct GameFields {
    std::int32_t isVersion = 1;
    std::int32_t maxLevel = 1;
    std::int32_t okLevel = 0;
    bool isRemoveAds = false;
    std::int32_t highestFinishedLevel = -1;
};

// The dictionary record with its comparer and, when the dictionary ever held a pair,
// the head of the pair array.
inline void HandDictionary(NrbfBytes& b, const std::string& dictionary, const std::string& comparer, const std::string& pair,
                           std::int32_t version, std::int32_t hashSize, std::int32_t count) {
    // A hash size of 0 means that the dictionary never held a pair: the KeyValuePairs member is
    // then missing from the layout altogether. A dictionary that was emptied again has a non-zero
    // size and still writes its array, with count 0.
    if (hashSize == 0) {
        b.SystemClassTyped(3, dictionary,
                           {TypedMember::Int32("Version"), TypedMember::System("Comparer", comparer), TypedMember::Int32("HashSize")});
        b.Int32(version).Ref(4).Int32(0);
        b.SystemClassTyped(4, comparer, {});
        return;
    }
    b.SystemClassTyped(3, dictionary,
                       {TypedMember::Int32("Version"), TypedMember::System("Comparer", comparer), TypedMember::Int32("HashSize"),
                        TypedMember::System("KeyValuePairs", pair + "[]")});
    // Objects are referenced by id before they appear: 4 is the comparer and 5 the pair array,
    // both written right after this record.
    b.Int32(version).Ref(4).Int32(hashSize).Ref(5);
    b.SystemClassTyped(4, comparer, {});
    // Only the array's head is written here; the caller must append exactly `count` pairs next.
    b.SystemClassArray(5, count, pair);
}

// Ids follow a fixed pattern: 1 to 5 for root, library, dictionary, comparer and array, then -6,
// -8, -10 for the pairs and 7, 9, 11 for their LevelInfo objects. Levels {0,3} and {1,2} give pair
// -6 (key 0, reference 7), pair -8 (key 1, reference 9), then object 7 with 3 and object 9 with 2.
// With a hash size of 0 no pairs are written, so `levels` should be empty then.
inline std::vector<std::uint8_t> HandGameFile(const GameFields& f, const std::vector<std::pair<std::int32_t, std::int32_t>>& levels,
                                              std::int32_t version, std::int32_t hashSize) {
    NrbfBytes b;
    b.Header(1).Library(2, kLibraryText);
    b.ClassTyped(1, "GameData",
                 {TypedMember::Int32("isVersion"), TypedMember::Int32("maxLevel"), TypedMember::Int32("okLevel"),
                  TypedMember::Boolean("isRemoveAds"), TypedMember::Int32("highestFinishedLevel"),
                  TypedMember::System("dicLevelInfo", kLevelDictionaryText)},
                 2);
    b.Int32(f.isVersion).Int32(f.maxLevel).Int32(f.okLevel).Bool(f.isRemoveAds).Int32(f.highestFinishedLevel).Ref(3);
    auto n = static_cast<std::int32_t>(levels.size());
    HandDictionary(b, kLevelDictionaryText, kLevelComparerText, kLevelPairText, version, hashSize, n);
    if (hashSize != 0) {
        // Only the first pair spells out its member layout; later pairs point back to -6 for it.
        for (std::int32_t i = 1; i <= n; ++i) {
            if (i == 1)
                b.SystemClassTyped(-6, kLevelPairText, {TypedMember::Int32("key"), TypedMember::Class("value", "LevelInfo", 2)});
            else
                b.ClassWithId(-(4 + 2 * i), -6);
            b.Int32(levels[i - 1].first).Ref(5 + 2 * i);
        }
        // The LevelInfo objects follow after all the pairs, since a pair holds only a reference,
        // so the two loops cannot be merged.
        for (std::int32_t i = 1; i <= n; ++i) {
            if (i == 1)
                b.ClassTyped(7, "LevelInfo", {TypedMember::Int32("starCount")}, 2);
            else
                b.ClassWithId(5 + 2 * i, 7);
            b.Int32(levels[i - 1].second);
        }
    }
    b.End();
    return b.bytes;
}

inline std::vector<std::uint8_t> HandAdsFile(const std::vector<std::pair<std::string, std::int32_t>>& counters,
                                             std::int32_t version, std::int32_t hashSize) {
    NrbfBytes b;
    b.Header(1).Library(2, kLibraryText);
    b.ClassTyped(1, "AdsData", {TypedMember::System("dicAds", kCounterDictionaryText)}, 2).Ref(3);
    auto n = static_cast<std::int32_t>(counters.size());
    HandDictionary(b, kCounterDictionaryText, kCounterComparerText, kCounterPairText, version, hashSize, n);
    if (hashSize != 0) {
        // One loop is enough here: the key string, with id 7, 9 and so on, and the counter stand
        // inside the pair itself.
        for (std::int32_t i = 1; i <= n; ++i) {
            if (i == 1)
                b.SystemClassTyped(-6, kCounterPairText, {TypedMember::String("key"), TypedMember::Int32("value")});
            else
                b.ClassWithId(-(4 + 2 * i), -6);
            b.ObjectString(5 + 2 * i, counters[i - 1].first).Int32(counters[i - 1].second);
        }
    }
    b.End();
    return b.bytes;
}

}  // namespace sg::test
