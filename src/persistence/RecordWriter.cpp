// SPDX-License-Identifier: MIT
// The layout of the two messages: header, library, the root class, the dictionary
// with its comparer, the pair array with the pairs, then what the pairs refer to.
#include "persistence/RecordWriter.h"

#include <cassert>
#include <limits>

#include "persistence/NrbfWriter.h"
#include "persistence/RecordLayout.h"
#include "persistence/SaveFormat.h"

namespace sg::save {

namespace {

using nrbf::NrbfWriter;
using namespace layout;

// The dictionary record and its comparer, then the header of the pair array.
template <class K, class V>
void WriteDictionary(NrbfWriter& writer, const DictionaryTexts& texts, const OrderedDictionary<K, V>& dictionary) {
    // Each pair takes two ids, PairId and PairTargetId, so the count is held below half of the
    // Int32 range, less a few: 2147483647 / 2 - 8 is 1073741815. This also keeps the cast of
    // Size() below in range.
    assert(dictionary.Size() < static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 2 - 8) &&
           "object ids of the pairs fit in 32 bits");
    // HashSize, not Size, decides, as in the reader. The same flag goes to the class record and to
    // the reference below, since the values written must match the members declared there.
    bool hasPairs = dictionary.HashSize() != 0;
    WriteDictionaryClass(writer, texts, hasPairs);
    writer.WriteInt32(dictionary.Version());
    writer.WriteMemberReference(kComparerId);
    writer.WriteInt32(dictionary.HashSize());
    if (hasPairs) writer.WriteMemberReference(kPairArrayId);
    WriteComparer(writer, texts);
    if (hasPairs) WritePairArray(writer, texts, static_cast<std::int32_t>(dictionary.Size()));
}

}  // namespace

std::vector<std::uint8_t> WriteGameData(const GameData& record) {
    NrbfWriter writer;
    WriteStart(writer);
    WriteGameDataClass(writer);
    // Values carry no names in the message, so they must follow in the order in which the class
    // record declares its members.
    writer.WriteInt32(record.isVersion);
    writer.WriteInt32(record.maxLevel);
    writer.WriteInt32(record.okLevel);
    writer.WriteBoolean(record.isRemoveAds);
    writer.WriteInt32(record.highestFinishedLevel);
    writer.WriteMemberReference(kDictionaryId);

    const auto& levels = record.dicLevelInfo;
    WriteDictionary(writer, kLevelTexts, levels);
    if (levels.HashSize() != 0) {
        // First all pairs, then all LevelInfo objects, in the same order of iteration, so that
        // PairTargetId(i) names the same level in both loops. The first record of each kind brings
        // the class description, and the later ones point back to it by id.
        std::int32_t i = 1;
        for (const auto& [level, info] : levels) {
            if (i == 1)
                WriteFirstLevelPairClass(writer);
            else
                writer.WriteClassWithId(PairId(i), kFirstPairId);
            writer.WriteInt32(level);
            writer.WriteMemberReference(PairTargetId(i));
            ++i;
        }
        i = 1;
        for (const auto& [level, info] : levels) {
            if (i == 1)
                WriteFirstLevelInfoClass(writer);
            else
                writer.WriteClassWithId(PairTargetId(i), kFirstLevelInfoId);
            writer.WriteInt32(info.starCount);
            ++i;
        }
    }
    writer.WriteMessageEnd();
    return writer.TakeBytes();
}

std::vector<std::uint8_t> WriteAdsData(const AdsData& record) {
    NrbfWriter writer;
    WriteStart(writer);
    WriteAdsDataClass(writer);
    writer.WriteMemberReference(kDictionaryId);

    const auto& counters = record.dicAds;
    WriteDictionary(writer, kCounterTexts, counters);
    if (counters.HashSize() != 0) {
        std::int32_t i = 1;
        for (const auto& [key, count] : counters) {
            if (i == 1)
                WriteFirstCounterPairClass(writer);
            else
                writer.WriteClassWithId(PairId(i), kFirstPairId);
            // The key is written in place as a string object with its own id, so no second loop is
            // needed here as for the levels.
            writer.WriteObjectString(PairTargetId(i), key);
            writer.WriteInt32(count);
            ++i;
        }
    }
    writer.WriteMessageEnd();
    return writer.TakeBytes();
}

}  // namespace sg::save
