// SPDX-License-Identifier: MIT
// The fixed records of the two save files, as the game writes them: the writer puts
// them into every file around the values, and the layout reader compares a file
// against them, so the two cannot drift apart.
//
// gm.dat:  header, library, GameData class, its five values, a reference to the
//          dictionary; the dictionary class (3 members without pairs, 4 with), Version,
//          a reference to the comparer, HashSize[, a reference to the pair array]; the
//          comparer; [the pair array of N; pair 1 with its class, pairs 2..N by
//          ClassWithId, each a key and a reference; LevelInfo 1 with its class, 2..N by
//          ClassWithId, each a star count]; MessageEnd.
// ads.dat: the same with AdsData, one member, and pairs of a string record and a count.
#pragma once

#include <cstdint>
#include <string_view>

#include "persistence/NrbfWriter.h"

namespace sg::save::layout {

struct DictionaryTexts {
    std::string_view dictionary;
    std::string_view comparer;
    std::string_view pair;
    std::string_view pairArray;
};

extern const DictionaryTexts kLevelTexts;
extern const DictionaryTexts kCounterTexts;

// Pair i (from 1) and what it refers to (its LevelInfo, or its key's string).
[[nodiscard]] constexpr std::int32_t PairId(std::int32_t i) noexcept { return -(4 + 2 * i); }
[[nodiscard]] constexpr std::int32_t PairTargetId(std::int32_t i) noexcept { return 5 + 2 * i; }

void WriteStart(nrbf::NrbfWriter& writer);  // header and library
void WriteGameDataClass(nrbf::NrbfWriter& writer);
void WriteAdsDataClass(nrbf::NrbfWriter& writer);
// A dictionary that never held a pair has no "KeyValuePairs" and no array.
void WriteDictionaryClass(nrbf::NrbfWriter& writer, const DictionaryTexts& texts, bool hasPairs);
void WriteComparer(nrbf::NrbfWriter& writer, const DictionaryTexts& texts);
void WritePairArray(nrbf::NrbfWriter& writer, const DictionaryTexts& texts, std::int32_t count);
// The first pair carries the pair class; the later ones name it by the first's id.
void WriteFirstLevelPairClass(nrbf::NrbfWriter& writer);
void WriteFirstCounterPairClass(nrbf::NrbfWriter& writer);
void WriteFirstLevelInfoClass(nrbf::NrbfWriter& writer);

}  // namespace sg::save::layout
