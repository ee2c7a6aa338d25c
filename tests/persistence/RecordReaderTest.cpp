// SPDX-License-Identifier: MIT
// The reader against small hand-built messages: every arrangement of the object graph
// that the format allows loads the same record, and every malformed one is rejected
// with a reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "persistence/LayoutReader.h"
#include "persistence/NrbfReader.h"
#include "persistence/RecordReader.h"
#include "persistence/RecordWriter.h"
#include "persistence/SaveFixtures.h"
#include "persistence/SaveFormat.h"

namespace sg {
namespace {

using test::GameFields;
using test::HandAdsFile;
using test::HandGameFile;
using test::NrbfBytes;
using test::TypedMember;
using Bytes = std::vector<std::uint8_t>;

// The record every gm.dat arrangement below holds.
GameData ExpectedGame() {
    // isVersion, maxLevel and okLevel stay as a new GameData has them; the arrangements write 1, 1
    // and 0 for these. The two Add calls bring the dictionary's version to 2 and its table to 3,
    // the numbers the messages carry as Version and HashSize.
    GameData record;
    record.isRemoveAds = true;
    record.highestFinishedLevel = 2;
    record.dicLevelInfo.Add(0, LevelInfo{3});
    record.dicLevelInfo.Add(1, LevelInfo{2});
    return record;
}

// The record every ads.dat arrangement below holds.
AdsData ExpectedAds() {
    AdsData record;
    record.dicAds.Add("first", 2);
    record.dicAds.Add("shop", 1);
    return record;
}

// Declares the six members in the order in which GameValues writes the first five. The dictionary
// stands last, so its value can be appended by the caller as a reference, an object in place or a
// null.
std::vector<TypedMember> GameMembers(const std::string& dictionaryClass) {
    return {TypedMember::Int32("isVersion"),
            TypedMember::Int32("maxLevel"),
            TypedMember::Int32("okLevel"),
            TypedMember::Boolean("isRemoveAds"),
            TypedMember::Int32("highestFinishedLevel"),
            TypedMember::System("dicLevelInfo", dictionaryClass)};
}
// isVersion 1, maxLevel 1, okLevel 0, isRemoveAds true, highestFinishedLevel 2. The value of
// dicLevelInfo is still due afterwards; without it the next record would be taken for that value.
void GameValues(NrbfBytes& b) { b.Int32(1).Int32(1).Int32(0).Bool(true).Int32(2); }

// With this order, the values Int32(2).Ref(4).Int32(3).Ref(5) seen below mean version 2, comparer
// in object 4, table size 3 and pairs in object 5.
std::vector<TypedMember> DictionaryMembers(const std::string& comparer, const std::string& pairArray) {
    return {TypedMember::Int32("Version"), TypedMember::System("Comparer", comparer), TypedMember::Int32("HashSize"),
            TypedMember::System("KeyValuePairs", pairArray)};
}
// The library must be one the message defines; 2 is the id that most messages here use.
std::vector<TypedMember> LevelPairMembers(std::int32_t library = 2) {
    return {TypedMember::Int32("key"), TypedMember::Class("value", "LevelInfo", library)};
}
std::vector<TypedMember> StarMembers() { return {TypedMember::Int32("starCount")}; }

// One way to lay out the record. The name becomes part of the test's name, so it has to be unique
// within its suite and made of letters, digits or underscores. The message is built when the test
// runs, not when it is registered.
struct Arrangement {
    const char* name;
    std::function<Bytes()> build;
};
// Test names show the case, not its bytes.
void PrintTo(const Arrangement& arrangement, std::ostream* out) { *out << arrangement.name; }

// --- gm.dat arrangements ---

Bytes GameStandard() { return HandGameFile(GameFields{1, 1, 0, true, 2}, {{0, 3}, {1, 2}}, 2, 3); }

// Ids are only labels: the root is 100, the dictionary has a negative id, and nothing is numbered
// in the order it appears. A reader that assumed root 1 or ascending ids would not load this.
Bytes GameOtherIds() {
    NrbfBytes b;
    b.Header(100).Library(40, "lib");
    b.ClassTyped(100, "GameData", GameMembers("d"), 40);
    GameValues(b);
    b.Ref(-50);
    b.SystemClassTyped(-50, "d", DictionaryMembers("c", "p[]")).Int32(2).Ref(9).Int32(3).Ref(33);
    b.SystemClassTyped(9, "c", {});
    // The array announces two elements, and the next two records are taken as these, so the pairs
    // 1000 and 1001 must follow directly. Their level results are referred to as 2000 and 2001 and
    // appear only after the array is complete.
    b.SystemClassArray(33, 2, "p");
    b.SystemClassTyped(1000, "p", LevelPairMembers(40)).Int32(0).Ref(2000);
    b.ClassWithId(1001, 1000).Int32(1).Ref(2001);
    b.ClassTyped(2000, "LevelInfo", StarMembers(), 40).Int32(3);
    b.ClassWithId(2001, 2000).Int32(2);
    b.End();
    return b.bytes;
}

// The second pair and the second level result repeat the full class record where other
// arrangements refer back with ClassWithId. Describing the same class twice in one message is
// allowed.
Bytes GameFullClassRecords() {
    NrbfBytes b;
    b.Header().Library(2, "lib");
    b.ClassTyped(1, "GameData", GameMembers("d"), 2);
    GameValues(b);
    b.Ref(3);
    b.SystemClassTyped(3, "d", DictionaryMembers("c", "p[]")).Int32(2).Ref(4).Int32(3).Ref(5);
    b.SystemClassTyped(4, "c", {});
    b.SystemClassArray(5, 2, "p");
    b.SystemClassTyped(-6, "p", LevelPairMembers()).Int32(0).Ref(7);
    b.SystemClassTyped(-8, "p", LevelPairMembers()).Int32(1).Ref(9);
    b.ClassTyped(7, "LevelInfo", StarMembers(), 2).Int32(3);
    b.ClassTyped(9, "LevelInfo", StarMembers(), 2).Int32(2);
    b.End();
    return b.bytes;
}

// Values follow the declared order, so reading by position instead of by member name would mix up
// the fields here.
Bytes GameMembersInAnotherOrder() {
    NrbfBytes b;
    b.Header().Library(2, "lib");
    b.ClassTyped(1, "GameData",
                 {TypedMember::System("dicLevelInfo", "d"), TypedMember::Int32("highestFinishedLevel"),
                  TypedMember::Boolean("isRemoveAds"), TypedMember::Int32("okLevel"), TypedMember::Int32("maxLevel"),
                  TypedMember::Int32("isVersion")},
                 2);
    // In the order just declared: dictionary in object 3, highestFinishedLevel 2, isRemoveAds
    // true, okLevel 0, maxLevel 1, isVersion 1.
    b.Ref(3).Int32(2).Bool(true).Int32(0).Int32(1).Int32(1);
    b.SystemClassTyped(3, "d",
                       {TypedMember::System("KeyValuePairs", "p[]"), TypedMember::Int32("HashSize"),
                        TypedMember::System("Comparer", "c"), TypedMember::Int32("Version")});
    // Pairs in object 5, HashSize 3, comparer in object 4, Version 2.
    b.Ref(5).Int32(3).Ref(4).Int32(2);
    b.SystemClassTyped(4, "c", {});
    b.SystemClassArray(5, 2, "p");
    b.SystemClassTyped(-6, "p", {TypedMember::Class("value", "LevelInfo", 2), TypedMember::Int32("key")}).Ref(7).Int32(0);
    // Shares the reversed member order of object -6, so the reference to the level result comes
    // before the key: level 1 has object 9, with 2 stars.
    b.ClassWithId(-8, -6).Ref(9).Int32(1);
    b.ClassTyped(7, "LevelInfo", StarMembers(), 2).Int32(3);
    b.ClassWithId(9, 7).Int32(2);
    b.End();
    return b.bytes;
}

// Class and library names are empty, unrelated or outside ASCII, and the record still loads: the
// reader goes by member names, and names of classes may not decide anything.
Bytes GameAnyClassNames() {
    NrbfBytes b;
    b.Header().Library(2, "");
    b.ClassTyped(1, "", GameMembers(""), 2);
    GameValues(b);
    b.Ref(3);
    b.SystemClassTyped(3, "Some.Other`9[[Name]]", DictionaryMembers("\xC3\xA9", "")).Int32(2).Ref(4).Int32(3).Ref(5);
    b.SystemClassTyped(4, "x", {});
    b.SystemClassArray(5, 2, "y");
    b.SystemClassTyped(-6, "z", LevelPairMembers()).Int32(0).Ref(7);
    b.ClassWithId(-8, -6).Int32(1).Ref(9);
    b.ClassTyped(7, "NotLevelInfo", StarMembers(), 2).Int32(3);
    b.ClassWithId(9, 7).Int32(2);
    b.End();
    return b.bytes;
}

// Objects written in place where the standard layout has references.
Bytes GameObjectsInPlace() {
    // Values nest depth first here. Each object is written out at the point where its owner's
    // member is due, and the owner's remaining values continue after it.
    NrbfBytes b;
    b.Header().Library(2, "lib");
    b.ClassTyped(1, "GameData", GameMembers("d"), 2);
    GameValues(b);
    b.SystemClassTyped(3, "d", DictionaryMembers("c", "p[]")).Int32(2);
    b.SystemClassTyped(4, "c", {});
    // The comparer has no members, so its record was complete at once, and this number is the
    // HashSize of the dictionary around it.
    b.Int32(3);
    b.SystemClassArray(5, 2, "p");
    b.SystemClassTyped(-6, "p", LevelPairMembers()).Int32(0);
    // The value of pair -6, written inside the pair, which is itself inside the array. Object 9
    // below does the same for pair -8.
    b.ClassTyped(7, "LevelInfo", StarMembers(), 2).Int32(3);
    b.ClassWithId(-8, -6).Int32(1);
    b.ClassWithId(9, 7).Int32(2);
    b.End();
    return b.bytes;
}

// Records without member types, as .NET writes them with TypesWhenNeeded: primitive
// members raw, their types known from the member names.
Bytes GameUntypedRecords() {
    NrbfBytes b;
    b.Header().Library(2, "lib");
    b.ClassUntyped(1, "GameData", {"isVersion", "maxLevel", "okLevel", "isRemoveAds", "highestFinishedLevel", "dicLevelInfo"}, 2);
    GameValues(b);
    b.Ref(3);
    // The reader has to know that Version and HashSize are four-byte numbers while Comparer and
    // KeyValuePairs are records; a wrong guess for one would shift all that follows.
    b.SystemClassUntyped(3, "d", {"Version", "Comparer", "HashSize", "KeyValuePairs"}).Int32(2).Ref(4).Int32(3).Ref(5);
    b.SystemClassUntyped(4, "c", {});
    // The elements are references, so the pairs come later as top-level records, unlike the arrays
    // whose pairs follow in place.
    b.ArraySingleObject(5, 2).Ref(-6).Ref(-8);
    b.SystemClassUntyped(-6, "p", {"key", "value"}).Int32(0).Ref(7);
    b.ClassWithId(-8, -6).Int32(1).Ref(9);
    b.ClassUntyped(7, "LevelInfo", {"starCount"}, 2).Int32(3);
    b.ClassWithId(9, 7).Int32(2);
    b.End();
    return b.bytes;
}

// Members typed Object, holding typed primitives and objects.
Bytes GameObjectTypedMembers() {
    NrbfBytes b;
    b.Header().Library(2, "lib");
    b.ClassTyped(1, "GameData",
                 {TypedMember::Object("isVersion"), TypedMember::Object("maxLevel"), TypedMember::Object("okLevel"),
                  TypedMember::Object("isRemoveAds"), TypedMember::Object("highestFinishedLevel"), TypedMember::Object("dicLevelInfo")},
                 2);
    // An Object member declares no primitive type, so each value brings its own: Int32 1 is
    // written as 08 08 01 00 00 00 where an Int32 member would have just the last four bytes.
    b.TypedInt32(1).TypedInt32(1).TypedInt32(0).TypedBoolean(true).TypedInt32(2).Ref(3);
    b.SystemClassTyped(3, "d", DictionaryMembers("c", "p[]")).Int32(2).Ref(4).Int32(3).Ref(5);
    b.SystemClassTyped(4, "c", {});
    b.SystemClassArray(5, 2, "p");
    // The key stays a raw Int32 while the value is declared as Object, so both ways of writing a
    // member occur in one record. Pair -8 takes over this mix.
    b.SystemClassTyped(-6, "p", {TypedMember::Int32("key"), TypedMember::Object("value")}).Int32(0).Ref(7);
    b.ClassWithId(-8, -6).Int32(1).Ref(9);
    b.ClassTyped(7, "LevelInfo", StarMembers(), 2).Int32(3);
    b.ClassWithId(9, 7).Int32(2);
    b.End();
    return b.bytes;
}

// Pairs and level results as top-level records after the array that refers to them,
// each library just before its first use.
Bytes GameTopLevelObjectsAndLateLibraries() {
    NrbfBytes b;
    // The root is object 5, which is not the first object in the message: the comparer comes
    // before it.
    b.Header(5);
    b.SystemClassTyped(4, "c", {});
    b.Library(3, "first library");
    b.ClassTyped(5, "GameData", GameMembers("d"), 3);
    GameValues(b);
    b.Ref(6);
    // Both references point forward; an array can be complete before the objects it names have
    // been read.
    b.ArraySingleObject(8, 2).Ref(20).Ref(21);
    b.SystemClassTyped(6, "d", DictionaryMembers("c", "p[]")).Int32(2).Ref(4).Int32(3).Ref(8);
    // With its value declared as Object, the pair's record names no library, so library 9 need not
    // be defined yet.
    b.SystemClassTyped(20, "p", {TypedMember::Int32("key"), TypedMember::Object("value")}).Int32(0);
    // Pair 20 still lacks its value at this point: the library record stands between its key and
    // object 30, which is that value written in place. A reader must accept a library there
    // without counting it as the value.
    b.Library(9, "second library");
    b.ClassTyped(30, "LevelInfo", StarMembers(), 9).Int32(3);
    b.ClassWithId(21, 20).Int32(1).Ref(31);
    b.ClassWithId(31, 30).Int32(2);
    b.End();
    return b.bytes;
}

// What follows the MessageEnd must not be looked at. The 64 extra bytes run 0, 37, 74 and so on,
// wrapping at 256, so the eighth is 259 - 256 = 3.
Bytes GameTrailingBytes() {
    Bytes bytes = GameStandard();
    for (int i = 0; i < 64; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 37));
    return bytes;
}

// A dictionary from the same message as the header says: HashSize larger than needed,
// another Version, another header id.
Bytes GameOtherHeaderId() {
    NrbfBytes b;
    // The second number is the header id: 0 here, where NrbfBytes::Header writes -1 by default. It
    // must not affect the record.
    b.Header(1, 0).Library(2, "lib");
    b.ClassTyped(1, "GameData", GameMembers("d"), 2);
    GameValues(b);
    b.Ref(3);
    b.SystemClassTyped(3, "d", DictionaryMembers("c", "p[]")).Int32(2).Ref(4).Int32(3).Ref(5);
    b.SystemClassTyped(4, "c", {});
    b.SystemClassArray(5, 2, "p");
    b.SystemClassTyped(-6, "p", LevelPairMembers()).Int32(0).Ref(7);
    b.ClassWithId(-8, -6).Int32(1).Ref(9);
    b.ClassTyped(7, "LevelInfo", StarMembers(), 2).Int32(3);
    b.ClassWithId(9, 7).Int32(2);
    b.End();
    return b.bytes;
}

// Empty fixture that gives the gm.dat messages a suite of their own; the ads.dat messages need
// another, as they go through ReadAdsData.
class GameArrangements : public testing::TestWithParam<Arrangement> {};

TEST_P(GameArrangements, LoadTheSameRecord) {
    auto record = save::ReadGameData(GetParam().build());
    // The assertion stops the test before Value() is asked of a failed read, and prints the
    // reader's reason.
    ASSERT_TRUE(record) << record.Error();
    EXPECT_EQ(record.Value(), ExpectedGame());
}

INSTANTIATE_TEST_SUITE_P(RecordReader, GameArrangements,
                         testing::Values(Arrangement{"standard", GameStandard}, Arrangement{"otherIds", GameOtherIds},
                                         Arrangement{"fullClassRecords", GameFullClassRecords},
                                         Arrangement{"membersInAnotherOrder", GameMembersInAnotherOrder},
                                         Arrangement{"anyClassNames", GameAnyClassNames},
                                         Arrangement{"objectsInPlace", GameObjectsInPlace},
                                         Arrangement{"untypedRecords", GameUntypedRecords},
                                         Arrangement{"objectTypedMembers", GameObjectTypedMembers},
                                         Arrangement{"topLevelObjectsAndLateLibraries", GameTopLevelObjectsAndLateLibraries},
                                         Arrangement{"trailingBytes", GameTrailingBytes},
                                         Arrangement{"otherHeaderId", GameOtherHeaderId}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- ads.dat arrangements ---

std::vector<TypedMember> CounterPairMembers() { return {TypedMember::String("key"), TypedMember::Int32("value")}; }

Bytes AdsStandard() { return HandAdsFile({{"first", 2}, {"shop", 1}}, 2, 3); }

// Shows the two ways a key may be stored, in one file. The first key is a reference to string 50,
// which follows only after both pairs; the second is string 51, written in place.
Bytes AdsKeysByReference() {
    NrbfBytes b;
    b.Header().Library(2, "lib");
    b.ClassTyped(1, "AdsData", {TypedMember::System("dicAds", "d")}, 2).Ref(3);
    b.SystemClassTyped(3, "d", DictionaryMembers("c", "p[]")).Int32(2).Ref(4).Int32(3).Ref(5);
    b.SystemClassTyped(4, "c", {});
    b.SystemClassArray(5, 2, "p");
    b.SystemClassTyped(-6, "p", CounterPairMembers()).Ref(50).Int32(2);
    b.ClassWithId(-8, -6).ObjectString(51, "shop").Int32(1);
    b.ObjectString(50, "first");
    b.End();
    return b.bytes;
}

// Everything sits in place under a root with id -1, with empty class names and both the
// dictionary's and the pairs' members reordered.
Bytes AdsFullRecordsOtherIdsAndOrder() {
    NrbfBytes b;
    b.Header(-1).Library(7, "x");
    b.ClassTyped(-1, "", {TypedMember::System("dicAds", "")}, 7);
    b.SystemClassTyped(10, "", {TypedMember::System("KeyValuePairs", ""), TypedMember::Int32("Version"), TypedMember::Int32("HashSize"),
                                TypedMember::System("Comparer", "")});
    // KeyValuePairs is declared first, so the array and both complete pairs come before the
    // dictionary's three other values.
    b.SystemClassArray(11, 2, "");
    b.SystemClassTyped(12, "", {TypedMember::Int32("value"), TypedMember::String("key")}).Int32(2).ObjectString(13, "first");
    b.SystemClassTyped(14, "", {TypedMember::Int32("value"), TypedMember::String("key")}).Int32(1).ObjectString(15, "shop");
    b.Int32(2).Int32(3).Null();  // Version, HashSize, no comparer object
    b.End();
    return b.bytes;
}

// Mixes typed and untyped records below a root member declared only as Object.
Bytes AdsObjectTypedKeysAndUntypedPairs() {
    NrbfBytes b;
    b.Header().Library(2, "lib");
    b.ClassTyped(1, "AdsData", {TypedMember::Object("dicAds")}, 2).Ref(3);
    b.SystemClassUntyped(3, "d", {"Version", "Comparer", "HashSize", "KeyValuePairs"}).Int32(2).Ref(4).Int32(3).Ref(5);
    b.SystemClassUntyped(4, "c", {});
    b.ArraySingleObject(5, 2);
    b.SystemClassTyped(-6, "p", {TypedMember::Object("key"), TypedMember::Object("value")}).ObjectString(7, "first").TypedInt32(2);
    // The value is a raw Int32 here but a typed primitive in pair -6: this record declares no
    // types, so the reader takes the width from the member name.
    b.SystemClassUntyped(-8, "p", {"key", "value"}).ObjectString(9, "shop").Int32(1);
    b.End();
    return b.bytes;
}

class AdsArrangements : public testing::TestWithParam<Arrangement> {};

TEST_P(AdsArrangements, LoadTheSameRecord) {
    auto record = save::ReadAdsData(GetParam().build());
    ASSERT_TRUE(record) << record.Error();
    EXPECT_EQ(record.Value(), ExpectedAds());
}

INSTANTIATE_TEST_SUITE_P(RecordReader, AdsArrangements,
                         testing::Values(Arrangement{"standard", AdsStandard}, Arrangement{"keysByReference", AdsKeysByReference},
                                         Arrangement{"fullRecordsOtherIdsAndOrder", AdsFullRecordsOtherIdsAndOrder},
                                         Arrangement{"objectTypedKeysAndUntypedPairs", AdsObjectTypedKeysAndUntypedPairs}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Edge cases that load ---

Bytes GameWithDictionaryValue(const std::function<void(NrbfBytes&)>& dictionary, bool withMember = true) {
    // Base for messages that differ only in dicLevelInfo. The callback writes the member's value
    // and, if that is a reference, the top-level records it needs; End() is added afterwards.
    // Without the member the callback is never called and may be empty.
    NrbfBytes b;
    b.Header().Library(2, "lib");
    std::vector<TypedMember> members = GameMembers("d");
    // Relies on GameMembers listing the dictionary last.
    if (!withMember) members.pop_back();
    b.ClassTyped(1, "GameData", members, 2);
    // isVersion 0 and highestFinishedLevel 5 let a test tell values read from the file from those
    // of a new record.
    b.Int32(0).Int32(1).Int32(0).Bool(false).Int32(5);
    if (withMember) dictionary(b);
    b.End();
    return b.bytes;
}

TEST(RecordReader, NullDictionaryLoadsEmpty) {
    auto record = save::ReadGameData(GameWithDictionaryValue([](NrbfBytes& b) { b.Null(); }));
    ASSERT_TRUE(record) << record.Error();
    EXPECT_EQ(record.Value().dicLevelInfo.Size(), 0u);
    EXPECT_EQ(record.Value().dicLevelInfo.HashSize(), 0);
    EXPECT_EQ(record.Value().isVersion, 0);  // as in the file: the version rule is the save files'
    EXPECT_EQ(record.Value().highestFinishedLevel, 5);
}

TEST(RecordReader, MissingDictionaryLoadsEmpty) {
    auto record = save::ReadGameData(GameWithDictionaryValue({}, false));
    ASSERT_TRUE(record) << record.Error();
    EXPECT_EQ(record.Value().dicLevelInfo.Size(), 0u);
}

TEST(RecordReader, MissingMembersAreZero) {
    NrbfBytes b;
    // Only one member is declared, so the rest must come out as 0 and false, whatever a new
    // GameData starts with.
    b.Header().Library(2, "lib").ClassTyped(1, "GameData", {TypedMember::Int32("highestFinishedLevel")}, 2).Int32(4).End();
    auto record = save::ReadGameData(b.bytes);
    ASSERT_TRUE(record) << record.Error();
    EXPECT_EQ(record.Value().isVersion, 0);
    EXPECT_EQ(record.Value().maxLevel, 0);
    EXPECT_FALSE(record.Value().isRemoveAds);
    EXPECT_EQ(record.Value().highestFinishedLevel, 4);
}

TEST(RecordReader, NullAdsDictionaryLoadsEmpty) {
    NrbfBytes b;
    b.Header().Library(2, "lib").ClassTyped(1, "AdsData", {TypedMember::System("dicAds", "d")}, 2).Null().End();
    auto record = save::ReadAdsData(b.bytes);
    ASSERT_TRUE(record) << record.Error();
    EXPECT_EQ(record.Value().dicAds.Size(), 0u);
}

TEST(RecordReader, HashSizeZeroIsAnEmptyDictionaryEvenWithPairs) {
    auto record = save::ReadGameData(HandGameFile(GameFields{}, {}, 0, 0));
    ASSERT_TRUE(record) << record.Error();
    EXPECT_EQ(record.Value(), GameData{});
    auto ignored = save::ReadGameData(GameWithDictionaryValue([](NrbfBytes& b) {
        // Version 9, no comparer, HashSize 0, pairs in object 5. The array holds a pair whose
        // LevelInfo is null, which is refused when the table size is 3; with size 0 the pairs are
        // not examined, yet the version is still taken over.
        b.SystemClassTyped(3, "d", DictionaryMembers("c", "p[]")).Int32(9).Null().Int32(0).Ref(5);
        b.SystemClassArray(5, 1, "p").SystemClassTyped(-6, "p", LevelPairMembers()).Int32(0).Null();
    }));
    ASSERT_TRUE(ignored) << ignored.Error();
    EXPECT_EQ(ignored.Value().dicLevelInfo.Size(), 0u);
    EXPECT_EQ(ignored.Value().dicLevelInfo.Version(), 9);
}

TEST(RecordReader, TheVersionContinuesFromTheFile) {
    // One pair with version 17 is what a dictionary looks like after many overwrites: the version
    // cannot be worked out from the number of pairs.
    auto record = save::ReadGameData(HandGameFile(GameFields{}, {{3, 1}}, 17, 3));
    ASSERT_TRUE(record) << record.Error();
    EXPECT_EQ(record.Value().dicLevelInfo.Version(), 17);
    record.Value().dicLevelInfo.Set(3, LevelInfo{2});
    EXPECT_EQ(record.Value().dicLevelInfo.Version(), 18);
}

// A .NET dictionary holds the table its insertions grew to; a hand-made file may say
// anything (a size its reader could not allocate, or too small for its pairs), and
// what the game writes back is the size .NET would hold for that many pairs.
TEST(RecordReader, TheTableSizeIsTheOneForThePairCountWhateverTheFileSaid) {
    struct Case {
        std::int32_t pairs;
        std::int32_t hashSizeInFile;
    };
    // The sizes in the file are far too large, too small, or larger than the pairs need. By
    // insertion, 1 or 2 pairs give a table of 3, and 40 pairs give 89.
    for (const Case& c : {Case{1, 2147483647}, Case{1, 1}, Case{2, 7}, Case{40, 1}, Case{40, 1000003}}) {
        std::vector<std::pair<std::int32_t, std::int32_t>> levels;
        OrderedDictionary<std::int32_t, LevelInfo> grown;
        for (std::int32_t i = 0; i < c.pairs; ++i) {
            levels.emplace_back(i, 1);
            // The reference grows by the same insertions, so the expected size follows the
            // dictionary's own rule instead of being listed here.
            grown.Add(i, LevelInfo{1});
        }
        auto record = save::ReadGameData(HandGameFile(GameFields{}, levels, c.pairs, c.hashSizeInFile));
        ASSERT_TRUE(record) << record.Error();
        EXPECT_EQ(record.Value().dicLevelInfo.HashSize(), grown.HashSize()) << c.pairs << " pairs, " << c.hashSizeInFile;
        const Bytes written = save::WriteGameData(record.Value());
        // Byte for byte the file that was read, except for the table size. The pair count serves
        // as the version because each insertion raises it by one.
        EXPECT_EQ(written, HandGameFile(GameFields{}, levels, c.pairs, grown.HashSize()));
    }
}

TEST(RecordReader, ARecordWithoutItsMembersReadsAsThemAbsent) {
    NrbfBytes ads;
    ads.Header().Library(2, "lib").ClassTyped(1, "AdsData", {}, 2).End();
    auto noDictionary = save::ReadAdsData(ads.bytes);
    ASSERT_TRUE(noDictionary) << noDictionary.Error();
    EXPECT_EQ(noDictionary.Value(), AdsData{});

    NrbfBytes newer;  // a later version's member the game does not know, and no "dicAds"
    newer.Header().Library(2, "lib").ClassTyped(1, "AdsData", {TypedMember::Int32("adsSeen")}, 2).Int32(4).End();
    auto unknownMember = save::ReadAdsData(newer.bytes);
    ASSERT_TRUE(unknownMember) << unknownMember.Error();
    EXPECT_EQ(unknownMember.Value(), AdsData{});

    // A root without any members is accepted as a GameData, so lacking the known members is not by
    // itself a reason to refuse. The ads record below is refused because it is recognized as the
    // other file's.
    NrbfBytes game;
    game.Header().Library(2, "lib").ClassTyped(1, "GameData", {}, 2).End();
    auto noMembers = save::ReadGameData(game.bytes);
    ASSERT_TRUE(noMembers) << noMembers.Error();
    EXPECT_EQ(noMembers.Value().isVersion, 0);  // read as zero; the version rule is the save files'
    EXPECT_EQ(noMembers.Value().dicLevelInfo.Size(), 0u);

    // The other file's record is still refused.
    auto adsAsGame = save::ReadGameData(save::WriteAdsData(ExpectedAds()));
    // Refused although both files hold the same kind of message; the reason names the file the
    // record belongs to.
    ASSERT_FALSE(adsAsGame);
    EXPECT_NE(adsAsGame.Error().find("is the record of ads.dat"), std::string::npos) << adsAsGame.Error();
}

TEST(RecordReader, TrailingBytesReadLikeTheFileWithoutThem) {
    Bytes plain = save::WriteAdsData(ExpectedAds());
    Bytes trailing = plain;
    Bytes garbage = save::WriteGameData(ExpectedGame());  // an old, longer message behind it
    // The extra bytes are a complete message with its own header and root, so a reader that went
    // on after the first MessageEnd would find objects to read.
    trailing.insert(trailing.end(), garbage.begin(), garbage.end());
    auto a = save::ReadAdsData(plain);
    auto b = save::ReadAdsData(trailing);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a.Value(), b.Value());
}

TEST(RecordReader, WrittenRecordsReadBack) {
    GameData game = ExpectedGame();
    // A third pair with a key that leaves a gap: the pairs need not be numbered 0, 1, 2.
    game.dicLevelInfo.Set(7, LevelInfo{1});
    auto readGame = save::ReadGameData(save::WriteGameData(game));
    ASSERT_TRUE(readGame) << readGame.Error();
    EXPECT_EQ(readGame.Value(), game);
    AdsData ads = ExpectedAds();
    auto readAds = save::ReadAdsData(save::WriteAdsData(ads));
    ASSERT_TRUE(readAds) << readAds.Error();
    EXPECT_EQ(readAds.Value(), ads);
    // An empty dictionary has to survive the round trip too, including its table size of 0.
    auto empty = save::ReadAdsData(save::WriteAdsData(AdsData{}));
    ASSERT_TRUE(empty) << empty.Error();
    EXPECT_EQ(empty.Value(), AdsData{});
}

// The game's own files are read without the general reader; a file that strays from
// that layout in any byte outside a value goes to the general reader, which reads the
// same record or gives its reason.
TEST(RecordReader, TheGamesOwnLayoutReadsAsTheGeneralReaderWould) {
    GameData forty;
    forty.isVersion = 7;
    forty.okLevel = -3;
    forty.highestFinishedLevel = 39;
    // Stars run 1, 2, 3, 1 and so on. Forty pairs take the table to 89, past several growth steps.
    for (int level = 0; level < 40; ++level) forty.dicLevelInfo.Add(level, LevelInfo{level % 3 + 1});
    // Level 5 already had 5 % 3 + 1 = 3 stars, so only the version changes, from 40 to 41; a
    // version derived from the pair count would be wrong here.
    forty.dicLevelInfo.Set(5, LevelInfo{3});  // an overwrite counts in the version
    for (const GameData& record : {GameData{}, ExpectedGame(), forty}) {
        const Bytes bytes = save::WriteGameData(record);
        const std::optional<GameData> direct = save::ReadGameDataLayout(bytes);
        // The direct reader returns nothing when the bytes are not its layout, so an empty result
        // here would mean that the writer and the direct reader no longer agree.
        ASSERT_TRUE(direct);
        EXPECT_EQ(*direct, record);
        // One letter of the library's name changed: no longer the game's layout, the same record.
        Bytes renamed = bytes;
        // One byte is changed for another, so the length prefix and all later offsets remain right
        // and the message is still well formed.
        const auto at = std::search(renamed.begin(), renamed.end(), save::kLibraryName.begin(), save::kLibraryName.end());
        ASSERT_NE(at, renamed.end());
        *at = 'T';
        // The direct reader must decline and not ignore the difference; ReadGameData then has to
        // succeed by the general way.
        EXPECT_FALSE(save::ReadGameDataLayout(renamed));
        auto general = save::ReadGameData(renamed);
        ASSERT_TRUE(general) << general.Error();
        EXPECT_EQ(general.Value(), record);
    }
    for (const AdsData& record : {AdsData{}, ExpectedAds()}) {
        const Bytes bytes = save::WriteAdsData(record);
        const std::optional<AdsData> direct = save::ReadAdsDataLayout(bytes);
        ASSERT_TRUE(direct);
        EXPECT_EQ(*direct, record);
    }

    // A key twice in the game's layout is the general reader's to refuse, with its reason.
    GameData twice;
    // Keys 4 and 6 with 1 and 2 stars, so turning the 6 into a 4 makes a repeated key that Add
    // itself would never let in.
    twice.dicLevelInfo.Add(4, LevelInfo{1});
    twice.dicLevelInfo.Add(6, LevelInfo{2});
    Bytes doubled = save::WriteGameData(twice);
    const std::uint8_t six[] = {6, 0, 0, 0};  // the second pair's key, the last such four bytes
    // The search is from the end because the same four bytes may also occur earlier, for instance
    // as an object id. Only the low byte of the key is then overwritten.
    const auto key = std::find_end(doubled.begin(), doubled.end(), std::begin(six), std::end(six));
    ASSERT_NE(key, doubled.end());
    *key = 4;
    // The direct reader gives no reasons, so it may only step aside; the refusal and its text come
    // from the second read.
    EXPECT_FALSE(save::ReadGameDataLayout(doubled));
    auto refused = save::ReadGameData(doubled);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Error().find("key 4 occurs twice"), std::string::npos) << refused.Error();
}

// --- Malformed messages ---

struct Malformed {
    const char* name;
    std::function<Bytes()> build;
    const char* reasonPart;  // a piece of the reason
};
void PrintTo(const Malformed& malformed, std::ostream* out) { *out << malformed.name; }

// Overwrites bytes in a copy without changing the length. at() throws when the offset lies outside
// the message, so a stale offset shows up instead of writing past the end.
Bytes Replace(Bytes bytes, std::size_t at, std::initializer_list<std::uint8_t> with) {
    std::size_t i = at;
    for (std::uint8_t byte : with) bytes.at(i++) = byte;
    return bytes;
}

// A standard gm.dat with its dictionary replaced.
Bytes GameWithDictionary(const std::function<void(NrbfBytes&)>& dictionary) {
    // The root refers to object 3, so the callback must write a top-level object with that id,
    // unless the case is about its absence.
    return GameWithDictionaryValue([&](NrbfBytes& b) {
        b.Ref(3);
        dictionary(b);
    });
}

// Each object is written inside the "next" member of the one before, so a reader that descends
// into objects in place goes as deep as the chain is long. At 10000 it has to give up with a
// reason instead of exhausting the stack.
Bytes Nested(int depth) {
    NrbfBytes b;
    b.Header().Library(2, "lib");
    b.ClassTyped(1, "GameData", {TypedMember::Int32("isVersion"), TypedMember::Object("dicLevelInfo")}, 2).Int32(1);
    for (int i = 0; i < depth; ++i) b.ClassTyped(10 + i, "n", {TypedMember::Object("next")}, 2);
    // The null is the value of the innermost "next"; with it all the open objects are complete,
    // since "next" is their only member.
    b.Null().End();
    return b.bytes;
}

// The counterpart of Nested: just as many objects, but each at the top level and linked by
// reference, so nothing is nested. The chain itself must be accepted at this length, and the
// message fails only because object 10 is no dictionary.
Bytes LongReferenceChain(int length) {
    NrbfBytes b;
    b.Header().Library(2, "lib");
    b.ClassTyped(1, "GameData", {TypedMember::Int32("isVersion"), TypedMember::Object("dicLevelInfo")}, 2).Int32(1).Ref(10);
    for (int i = 0; i < length; ++i) {
        b.ClassTyped(10 + i, "n", {TypedMember::Object("next")}, 2);
        // Object 10 + i points to 11 + i; the last one holds a null so that no reference is left
        // dangling.
        if (i + 1 < length) b.Ref(11 + i); else b.Null();
    }
    b.End();
    return b.bytes;
}

// Each row breaks one rule and names a piece of the reason it must produce, so rewording a message
// in the reader means changing it here. The rows that patch bytes use the header's size: offset 9
// is the major version and offset 17 the type of the first record, where 0x63 is reported as 99.
// The list is a local static, so it is built on the first call, whenever the test registration
// makes it.
const std::vector<Malformed>& MalformedGameFiles() {
    static const std::vector<Malformed> cases = {
        {"empty", [] { return Bytes{}; }, "the header"},
        {"notAHeader", [] { return Bytes{0x05, 0x01, 0x02}; }, "does not start with a header"},
        {"otherVersion", [] { return Replace(GameStandard(), 9, {2}); }, "format version 2.0"},
        {"unknownRecordType", [] { return Replace(GameStandard(), 17, {0x63}); }, "record type 99"},
        {"methodCallRecord", [] { return Replace(GameStandard(), 17, {21}); }, "record type 21"},
        {"noMessageEnd", [] { Bytes b = GameStandard(); b.pop_back(); return b; }, "no MessageEnd"},
        {"negativeMemberCount",
         [] { NrbfBytes b; b.Header().Library(2, "l").Byte(5).Int32(1).String("G").Int32(-1); return b.bytes; }, "negative"},
        {"oversizedMemberCount",
         [] { NrbfBytes b; b.Header().Library(2, "l").Byte(5).Int32(1).String("G").Int32(1000000).End(); return b.bytes; },
         "claims 1000000 members"},
        {"stringPastTheEnd", [] { NrbfBytes b; b.Header().Byte(12).Int32(2).Byte(100).Byte('a'); return b.bytes; }, "runs past the end"},
        {"stringLengthOver31Bits",
         [] { NrbfBytes b; b.Header().Byte(12).Int32(2).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0x7F); return b.bytes; },
         "not a 31-bit number"},
        {"negativeArrayLength", [] { return GameWithDictionary([](NrbfBytes& b) { b.ArraySingleObject(3, -1); }); }, "negative"},
        {"arrayOf2To31Elements",
         [] { return GameWithDictionary([](NrbfBytes& b) { b.Byte(7).Int32(3).Byte(0).Int32(1).Int32(-2147483647 - 1); }); },
         "negative"},
        {"arrayOf2To31MinusOneElements",
         [] { return GameWithDictionary([](NrbfBytes& b) { b.ArraySingleObject(3, 2147483647).NullMultiple(2147483647); }); },
         "more than the file can hold"},
        {"primitiveArrayPastTheEnd",
         [] { return GameWithDictionary([](NrbfBytes& b) { b.Byte(15).Int32(3).Int32(1000).Byte(8).Int32(1); }); },
         "claims 1000 elements"},
        {"danglingReference", [] { return GameWithDictionary([](NrbfBytes&) {}); }, "refers to object 3"},
        {"danglingMetadata", [] { return GameWithDictionary([](NrbfBytes& b) { b.ClassWithId(3, 77); }); }, "takes its class from 77"},
        {"duplicateObjectId", [] { return GameWithDictionary([](NrbfBytes& b) { b.ObjectString(1, "again"); }); },
         "duplicate object id 1"},
        {"objectIdZero", [] { return GameWithDictionary([](NrbfBytes& b) { b.ObjectString(0, "zero"); }); }, "object id 0"},
        {"duplicateLibraryId", [] { NrbfBytes b; b.Header().Library(2, "a").Library(2, "b").End(); return b.bytes; },
         "duplicate library id 2"},
        {"undefinedLibrary",
         [] { NrbfBytes b; b.Header().ClassTyped(1, "G", {TypedMember::Int32("isVersion")}, 5).Int32(1).End(); return b.bytes; },
         "library id 5 is not defined"},
        {"duplicateMemberName",
         [] {
             NrbfBytes b;
             // The two values differ, so there would be no telling which one okLevel should have.
             b.Header().Library(2, "l").ClassTyped(1, "G", {TypedMember::Int32("okLevel"), TypedMember::Int32("okLevel")}, 2);
             return b.Int32(1).Int32(2).End().bytes;
         },
         "member \"okLevel\" twice"},
        {"referenceCycle",
         [] {
             return GameWithDictionary([](NrbfBytes& b) {
                 // Dictionary 3 refers to array 5, whose only pair has the dictionary as its
                 // value: the path 3, 5, -6 leads back to 3.
                 b.SystemClassTyped(3, "d", DictionaryMembers("c", "p[]")).Int32(1).Null().Int32(3).Ref(5);
                 b.SystemClassArray(5, 1, "p").SystemClassTyped(-6, "p", LevelPairMembers()).Int32(0).Ref(3);
             });
         },
         "cycle"},
        {"selfReference",
         [] {
             NrbfBytes b;
             // The root refers to itself through "me", a member that GameMembers does not list:
             // cycles are refused anywhere in the message, not just on the way to the dictionary.
             b.Header().Library(2, "l").ClassTyped(1, "G", {TypedMember::Int32("isVersion"), TypedMember::Object("me")}, 2);
             return b.Int32(1).Ref(1).End().bytes;
         },
         "cycle"},
        {"nested10000Deep", [] { return Nested(10000); }, "nested deeper"},
        {"referenceChain10000Long", [] { return LongReferenceChain(10000); }, "not a dictionary"},
        {"nullRunOutsideAnArray",
         [] { NrbfBytes b; b.Header().Library(2, "l").ClassTyped(1, "G", {TypedMember::Object("x")}, 2).NullMultiple(1).End(); return b.bytes; },
         "outside an array"},
        {"nullRunPastTheArray", [] { return GameWithDictionary([](NrbfBytes& b) { b.ArraySingleObject(3, 2).NullMultiple(3); }); },
         "a run of 3 nulls"},
        {"messageEndInsideAnObject", [] { return GameWithDictionary([](NrbfBytes& b) { b.ArraySingleObject(3, 2).End(); }); },
         "cannot stand as a value"},
        {"unknownMemberType",
         [] { NrbfBytes b; b.Header().Library(2, "l").ClassTyped(1, "G", {TypedMember{"x", 9}}, 2).End(); return b.bytes; },
         "unknown member type 9"},
        {"unknownPrimitiveType",
         [] { NrbfBytes b; b.Header().Library(2, "l").ClassTyped(1, "G", {TypedMember{"x", 0, 4}}, 2).End(); return b.bytes; },
         "unknown primitive type 4"},
        {"rootMissing", [] { NrbfBytes b; b.Header(42).Library(2, "l").ObjectString(1, "s").End(); return b.bytes; },
         "root object 42 is missing"},
        {"rootIsAString", [] { NrbfBytes b; b.Header(1).ObjectString(1, "s").End(); return b.bytes; }, "root object is not"},
        {"rootIsAdsData", [] { return AdsStandard(); }, "none of the members of GameData"},
        {"memberOfTheWrongType",
         [] {
             NrbfBytes b;
             // The member has the right name but holds the text "1"; texts are not converted to
             // numbers.
             b.Header().Library(2, "l").ClassTyped(1, "G", {TypedMember::String("isVersion")}, 2);
             return b.ObjectString(5, "1").End().bytes;
         },
         "\"isVersion\" of object 1 (G) is not an Int32"},
        {"dictionaryNotADictionary", [] { return GameWithDictionary([](NrbfBytes& b) { b.ObjectString(3, "d"); }); },
         "not a dictionary"},
        {"negativeHashSize",
         [] {
             return GameWithDictionary([](NrbfBytes& b) {
                 // The pairs are null as well, but the expected reason is about the size: it is
                 // judged before the pairs.
                 b.SystemClassTyped(3, "d", DictionaryMembers("c", "p[]")).Int32(1).Null().Int32(-3).Null();
             });
         },
         "negative (-3)"},
        {"hashSizeWithoutPairs",
         [] {
             return GameWithDictionary([](NrbfBytes& b) {
                 // A HashSize other than 0 promises pairs, so their member has to exist. With
                 // HashSize 0 the dictionary would simply be empty.
                 b.SystemClassTyped(3, "d", {TypedMember::Int32("Version"), TypedMember::Int32("HashSize")}).Int32(1).Int32(3);
             });
         },
         "no member \"KeyValuePairs\""},
        {"nullPairs",
         [] {
             return GameWithDictionary([](NrbfBytes& b) {
                 // Here the member exists but is null, which gets a reason of its own.
                 b.SystemClassTyped(3, "d", DictionaryMembers("c", "p[]")).Int32(1).Null().Int32(3).Null();
             });
         },
         "KeyValuePairs of \"dicLevelInfo\" is null"},
        {"duplicateKey", [] { return HandGameFile(GameFields{}, {{4, 1}, {4, 2}}, 2, 3); }, "key 4 occurs twice"},
        {"nullLevelInfo",
         [] {
             return GameWithDictionary([](NrbfBytes& b) {
                 b.SystemClassTyped(3, "d", DictionaryMembers("c", "p[]")).Int32(1).Null().Int32(3).Ref(5);
                 // The same pair as in the HashSize 0 test, but with a table of 3 it is read, and
                 // a level without its result is refused. The reason names the level by its key,
                 // 0.
                 b.SystemClassArray(5, 1, "p").SystemClassTyped(-6, "p", LevelPairMembers()).Int32(0).Null();
             });
         },
         "LevelInfo of level 0 is null"},
        {"pairWithoutValue",
         [] {
             return GameWithDictionary([](NrbfBytes& b) {
                 b.SystemClassTyped(3, "d", DictionaryMembers("c", "p[]")).Int32(1).Null().Int32(3).Ref(5);
                 // Object -6 declares only a key. Unlike the members of GameData, which may be
                 // absent and read as zero, a pair needs both of its parts.
                 b.SystemClassArray(5, 1, "p").SystemClassTyped(-6, "p", {TypedMember::Int32("key")}).Int32(0);
             });
         },
         "lacks its \"key\" or \"value\""},
    };
    return cases;
}

class MalformedGame : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedGame, IsRejectedWithAReason) {
    auto record = save::ReadGameData(GetParam().build());
    ASSERT_FALSE(record);
    // Only a piece is compared, so the reader may put the position or other details around it.
    EXPECT_NE(record.Error().find(GetParam().reasonPart), std::string::npos) << record.Error();
}

// The row's name becomes the test's name, so a failure shows which case broke without printing its
// bytes.
INSTANTIATE_TEST_SUITE_P(RecordReader, MalformedGame, testing::ValuesIn(MalformedGameFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordReader, MalformedAdsFilesAreRejectedWithAReason) {
    struct Case {
        Bytes bytes;
        const char* reasonPart;
    };
    NrbfBytes nullKey;
    nullKey.Header().Library(2, "l").ClassTyped(1, "A", {TypedMember::System("dicAds", "d")}, 2).Ref(3);
    nullKey.SystemClassTyped(3, "d", DictionaryMembers("c", "p[]")).Int32(1).Null().Int32(3).Ref(5);
    // The key is declared as a String, and a null is a valid value for such a member; it is
    // refused only because a dictionary cannot have a null key.
    nullKey.SystemClassArray(5, 1, "p").SystemClassTyped(-6, "p", CounterPairMembers()).Null().Int32(1).End();
    const std::vector<Case> cases = {
        {GameStandard(), "is the record of gm.dat"},
        {HandAdsFile({{"win", 1}, {"win", 2}}, 2, 3), "key \"win\" occurs twice"},
        {nullKey.bytes, "a key of dicAds is null"},
    };
    // The three cases are a file of the other kind, a repeated key and a null key; each must fail
    // with its own reason.
    for (const Case& c : cases) {
        auto record = save::ReadAdsData(c.bytes);
        ASSERT_FALSE(record) << c.reasonPart;
        EXPECT_NE(record.Error().find(c.reasonPart), std::string::npos) << record.Error();
    }
}

TEST(RecordReader, EveryTruncationIsRejected) {
    GameData game = ExpectedGame();
    game.dicLevelInfo.Set(9, LevelInfo{1});
    AdsData ads = ExpectedAds();
    ads.dicAds.Set("win", 0);
    // Tries each length from 0 up to one byte short of the whole, so a cut falls inside every
    // number, text and record at some point. The reader comes in as a parameter because the two
    // files have different read functions.
    auto rejectsEveryPrefix = [](const Bytes& full, auto read) {
        for (std::size_t size = 0; size < full.size(); ++size) {
            // A copy of exactly the prefix, so reading on would leave the vector instead of
            // finding the remaining bytes of the full message.
            Bytes prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
            auto record = read(prefix);
            // Ends only the lambda, not the test: the next message is still tried.
            ASSERT_FALSE(record) << "a message cut to " << size << " of " << full.size() << " bytes was read";
            EXPECT_FALSE(record.Error().empty());
        }
        // The uncut message must load, or the refusals above could have some other cause.
        EXPECT_TRUE(read(full));
    };
    // The first message is in the game's own layout; the other two, with untyped records and with
    // objects in place, take the general reader through other paths.
    for (const Bytes& full : {save::WriteGameData(game), GameUntypedRecords(), GameObjectsInPlace()})
        rejectsEveryPrefix(full, [](const Bytes& b) { return save::ReadGameData(b); });
    // The same for ads.dat, where a cut can also fall inside a key's text or before the string
    // that a key refers to.
    for (const Bytes& full : {save::WriteAdsData(ads), AdsKeysByReference(), AdsObjectTypedKeysAndUntypedPairs()})
        rejectsEveryPrefix(full, [](const Bytes& b) { return save::ReadAdsData(b); });
}

TEST(RecordReader, ReasonsSayWhere) {
    auto record = save::ReadGameData(Replace(GameStandard(), 17, {0x63}));
    ASSERT_FALSE(record);
    // The whole text is compared here, with the position: the header fills bytes 0 to 16, so the
    // first record's type is byte 17, and the patched 0x63 is 99.
    EXPECT_EQ(record.Error(), "at byte 17: record type 99 cannot stand at the top level");
}

}  // namespace
}  // namespace sg
