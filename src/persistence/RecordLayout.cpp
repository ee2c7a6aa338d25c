// SPDX-License-Identifier: MIT
// The fixed records of the two save files: their ids, class texts and member lists.
#include "persistence/RecordLayout.h"

#include "persistence/SaveFormat.h"

namespace sg::save::layout {

using nrbf::BinaryType;
using nrbf::MemberDeclaration;
using nrbf::NrbfWriter;
using nrbf::PrimitiveType;

// Writes the descriptive records of the save files through an NrbfWriter and leaves the values
// between them to the caller. The dictionary, comparer and array functions serve both files,
// taking their class names from one of these two text sets, while each pair class belongs to one
// set. Ids are constants or computed from a pair's number, so a reference can be written before
// the record it names.
const DictionaryTexts kLevelTexts{kLevelDictionary, kLevelComparer, kLevelPair, kLevelPairArray};
const DictionaryTexts kCounterTexts{kCounterDictionary, kCounterComparer, kCounterPair, kCounterPairArray};

void WriteStart(NrbfWriter& writer) {
    writer.WriteHeader(kRootId);
    writer.WriteLibrary(kLibraryId, kLibraryName);
}

void WriteGameDataClass(NrbfWriter& writer) {
    // A bare name takes the defaults, a primitive Int32, so 17 bytes of values (four Int32 and one
    // Boolean) precede the dictionary reference.
    const MemberDeclaration members[] = {
        {"isVersion"},
        {"maxLevel"},
        {"okLevel"},
        {"isRemoveAds", BinaryType::Primitive, PrimitiveType::Boolean},
        {"highestFinishedLevel"},
        {"dicLevelInfo", BinaryType::SystemClass, PrimitiveType::Null, kLevelDictionary},
    };
    writer.WriteClassWithMembersAndTypes(kRootId, "GameData", members, kLibraryId);
}

void WriteAdsDataClass(NrbfWriter& writer) {
    const MemberDeclaration members[] = {
        {"dicAds", BinaryType::SystemClass, PrimitiveType::Null, kCounterDictionary},
    };
    writer.WriteClassWithMembersAndTypes(kRootId, "AdsData", members, kLibraryId);
}

void WriteDictionaryClass(NrbfWriter& writer, const DictionaryTexts& texts, bool hasPairs) {
    const MemberDeclaration members[] = {
        {"Version"},
        {"Comparer", BinaryType::SystemClass, PrimitiveType::Null, texts.comparer},
        {"HashSize"},
        {"KeyValuePairs", BinaryType::SystemClass, PrimitiveType::Null, texts.pairArray},
    };
    // Without pairs the span stops after three members, which works because KeyValuePairs is last;
    // the values the caller writes must match the same choice.
    writer.WriteSystemClassWithMembersAndTypes(kDictionaryId, texts.dictionary, std::span(members, hasPairs ? 4 : 3));
}

void WriteComparer(NrbfWriter& writer, const DictionaryTexts& texts) {
    writer.WriteSystemClassWithMembersAndTypes(kComparerId, texts.comparer, {});
}

void WritePairArray(NrbfWriter& writer, const DictionaryTexts& texts, std::int32_t count) {
    writer.WriteSystemClassArray(kPairArrayId, count, texts.pair);
}

void WriteFirstLevelPairClass(NrbfWriter& writer) {
    const MemberDeclaration members[] = {
        {"key"},
        {"value", BinaryType::Class, PrimitiveType::Null, "LevelInfo", kLibraryId},
    };
    // PairId(1) is -6, the metadata id that pair 2 (id -8) and later ones pass to
    // WriteClassWithId.
    writer.WriteSystemClassWithMembersAndTypes(PairId(1), kLevelTexts.pair, members);
}

void WriteFirstCounterPairClass(NrbfWriter& writer) {
    const MemberDeclaration members[] = {
        {"key", BinaryType::String},
        {"value"},
    };
    writer.WriteSystemClassWithMembersAndTypes(PairId(1), kCounterTexts.pair, members);
}

void WriteFirstLevelInfoClass(NrbfWriter& writer) {
    const MemberDeclaration members[] = {{"starCount"}};
    // PairTargetId(1) is 7, the id that the first pair's value refers to.
    writer.WriteClassWithMembersAndTypes(PairTargetId(1), "LevelInfo", members, kLibraryId);
}

}  // namespace sg::save::layout
