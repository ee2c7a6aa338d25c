// SPDX-License-Identifier: MIT
// The layout of the two messages: header, library, the root class, the dictionary
// with its comparer, the pair array with the pairs, then what the pairs refer to.
#include "persistence/RecordWriter.h"

#include <cassert>
#include <limits>

#include "persistence/NrbfWriter.h"
#include "persistence/SaveFormat.h"

namespace sg::save {

namespace {

using nrbf::BinaryType;
using nrbf::MemberDeclaration;
using nrbf::NrbfWriter;
using nrbf::PrimitiveType;

struct DictionaryTexts {
    std::string_view dictionary;
    std::string_view comparer;
    std::string_view pair;
    std::string_view pairArray;
};

constexpr DictionaryTexts kLevelTexts{kLevelDictionary, kLevelComparer, kLevelPair, kLevelPairArray};
constexpr DictionaryTexts kCounterTexts{kCounterDictionary, kCounterComparer, kCounterPair, kCounterPairArray};

std::int32_t PairId(std::int32_t i) { return -(4 + 2 * i); }       // i counts from 1
std::int32_t PairTargetId(std::int32_t i) { return 5 + 2 * i; }

void WriteStart(NrbfWriter& writer) {
    writer.WriteHeader(kRootId);
    writer.WriteLibrary(kLibraryId, kLibraryName);
}

// The dictionary record and its comparer, then the header of the pair array. A
// dictionary that never held a pair has no "KeyValuePairs" and no array.
template <class K, class V>
void WriteDictionary(NrbfWriter& writer, const DictionaryTexts& texts, const OrderedDictionary<K, V>& dictionary) {
    assert(dictionary.Size() < static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 2 - 8) &&
           "object ids of the pairs fit in 32 bits");
    bool hasPairs = dictionary.HashSize() != 0;
    const MemberDeclaration members[] = {
        {"Version"},
        {"Comparer", BinaryType::SystemClass, PrimitiveType::Null, texts.comparer},
        {"HashSize"},
        {"KeyValuePairs", BinaryType::SystemClass, PrimitiveType::Null, texts.pairArray},
    };
    writer.WriteSystemClassWithMembersAndTypes(kDictionaryId, texts.dictionary,
                                               std::span(members, hasPairs ? 4 : 3));
    writer.WriteInt32(dictionary.Version());
    writer.WriteMemberReference(kComparerId);
    writer.WriteInt32(dictionary.HashSize());
    if (hasPairs) writer.WriteMemberReference(kPairArrayId);
    writer.WriteSystemClassWithMembersAndTypes(kComparerId, texts.comparer, {});
    if (hasPairs) writer.WriteSystemClassArray(kPairArrayId, static_cast<std::int32_t>(dictionary.Size()), texts.pair);
}

// The first pair carries the pair class; the later ones name it by the first's id.
void WritePairRecord(NrbfWriter& writer, const DictionaryTexts& texts, std::int32_t i,
                     const MemberDeclaration (&members)[2]) {
    if (i == 1)
        writer.WriteSystemClassWithMembersAndTypes(PairId(i), texts.pair, members);
    else
        writer.WriteClassWithId(PairId(i), kFirstPairId);
}

}  // namespace

std::vector<std::uint8_t> WriteGameData(const GameData& record) {
    NrbfWriter writer;
    WriteStart(writer);
    const MemberDeclaration members[] = {
        {"isVersion"},
        {"maxLevel"},
        {"okLevel"},
        {"isRemoveAds", BinaryType::Primitive, PrimitiveType::Boolean},
        {"highestFinishedLevel"},
        {"dicLevelInfo", BinaryType::SystemClass, PrimitiveType::Null, kLevelDictionary},
    };
    writer.WriteClassWithMembersAndTypes(kRootId, "GameData", members, kLibraryId);
    writer.WriteInt32(record.isVersion);
    writer.WriteInt32(record.maxLevel);
    writer.WriteInt32(record.okLevel);
    writer.WriteBoolean(record.isRemoveAds);
    writer.WriteInt32(record.highestFinishedLevel);
    writer.WriteMemberReference(kDictionaryId);

    const auto& levels = record.dicLevelInfo;
    WriteDictionary(writer, kLevelTexts, levels);
    if (levels.HashSize() != 0) {
        const MemberDeclaration pairMembers[2] = {
            {"key"},
            {"value", BinaryType::Class, PrimitiveType::Null, "LevelInfo", kLibraryId},
        };
        std::int32_t i = 1;
        for (const auto& [level, info] : levels) {
            WritePairRecord(writer, kLevelTexts, i, pairMembers);
            writer.WriteInt32(level);
            writer.WriteMemberReference(PairTargetId(i));
            ++i;
        }
        const MemberDeclaration infoMembers[] = {{"starCount"}};
        i = 1;
        for (const auto& [level, info] : levels) {
            if (i == 1)
                writer.WriteClassWithMembersAndTypes(PairTargetId(i), "LevelInfo", infoMembers, kLibraryId);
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
    const MemberDeclaration members[] = {
        {"dicAds", BinaryType::SystemClass, PrimitiveType::Null, kCounterDictionary},
    };
    writer.WriteClassWithMembersAndTypes(kRootId, "AdsData", members, kLibraryId);
    writer.WriteMemberReference(kDictionaryId);

    const auto& counters = record.dicAds;
    WriteDictionary(writer, kCounterTexts, counters);
    if (counters.HashSize() != 0) {
        const MemberDeclaration pairMembers[2] = {
            {"key", BinaryType::String},
            {"value"},
        };
        std::int32_t i = 1;
        for (const auto& [key, count] : counters) {
            WritePairRecord(writer, kCounterTexts, i, pairMembers);
            writer.WriteObjectString(PairTargetId(i), key);
            writer.WriteInt32(count);
            ++i;
        }
    }
    writer.WriteMessageEnd();
    return writer.TakeBytes();
}

}  // namespace sg::save
