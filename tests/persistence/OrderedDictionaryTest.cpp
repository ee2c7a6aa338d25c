// SPDX-License-Identifier: MIT
// Insertion order and the two counters of the ordered dictionary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/OrderedDictionary.h"

namespace sg {
namespace {

// Pins down what a save file takes from the dictionary besides its pairs: iteration in order of
// first insertion, a version that counts changes, and the size of a .NET hash table for that many
// insertions. Set and a successful Add raise the version by one, while a write through Find leaves
// it alone. The table size moves only when an insertion finds the table full, and RestoreVersion
// replaces the counter without touching the table.
TEST(OrderedDictionary, StartsWithoutATable) {
    OrderedDictionary<int, int> dictionary;
    EXPECT_EQ(dictionary.Size(), 0u);
    EXPECT_EQ(dictionary.Version(), 0);
    EXPECT_EQ(dictionary.HashSize(), 0);
    EXPECT_FALSE(dictionary.Contains(1));
    EXPECT_EQ(dictionary.Find(1), nullptr);
}

TEST(OrderedDictionary, KeepsFirstInsertionOrder) {
    OrderedDictionary<std::string, int> dictionary;
    dictionary.Set("win", 1);
    dictionary.Set("first", 2);
    dictionary.Set("shop", 3);
    // Overwriting changes the value to 4 but leaves "win" in first place.
    dictionary.Set("win", 4);
    std::vector<std::pair<std::string, int>> pairs(dictionary.begin(), dictionary.end());
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, int>>{{"win", 4}, {"first", 2}, {"shop", 3}}));
}

TEST(OrderedDictionary, CountsInsertionsAndOverwritesButNotChangesInPlace) {
    OrderedDictionary<int, int> dictionary;
    dictionary.Set(1, 10);
    EXPECT_EQ(dictionary.Version(), 1);
    dictionary.Set(1, 11);
    EXPECT_EQ(dictionary.Version(), 2);
    EXPECT_TRUE(dictionary.Add(2, 20));
    EXPECT_EQ(dictionary.Version(), 3);
    EXPECT_FALSE(dictionary.Add(2, 21));  // present: nothing changes
    EXPECT_EQ(dictionary.Version(), 3);
    EXPECT_EQ(*dictionary.Find(2), 20);
    *dictionary.Find(2) = 22;
    EXPECT_EQ(dictionary.Version(), 3);
    EXPECT_EQ(*dictionary.Find(2), 22);
}

TEST(OrderedDictionary, GrowsItsTableLikeDotNet) {
    // Table size after each of the first 40 insertions.
    OrderedDictionary<int, int> dictionary;
    std::vector<int> sizes;
    for (int i = 0; i < 40; ++i) {
        dictionary.Add(i, i);
        sizes.push_back(dictionary.HashSize());
    }
    std::vector<int> expected;
    // A table grows on the insertion that finds it full: the 4th goes from 3 to 7, the 8th to 17,
    // the 18th to 37 and the 38th to 89.
    for (int i = 1; i <= 40; ++i) expected.push_back(i <= 3 ? 3 : i <= 7 ? 7 : i <= 17 ? 17 : i <= 37 ? 37 : 89);
    EXPECT_EQ(sizes, expected);
}

TEST(OrderedDictionary, NextTableSizeFollowsThePrimeTable) {
    EXPECT_EQ(NextTableSize(0), 3);
    EXPECT_EQ(NextTableSize(3), 3);
    EXPECT_EQ(NextTableSize(4), 7);
    // The result is the first table entry not below the argument, so 920 skips ahead to 1103.
    EXPECT_EQ(NextTableSize(920), 1103);
    EXPECT_EQ(NextTableSize(7199369), 7199369);
    EXPECT_EQ(NextTableSize(7199370), 7199371);  // past the table: the next prime p with (p - 1) % 101 != 0
}

TEST(OrderedDictionary, ContinuesFromARestoredVersionWithItsOwnTable) {
    OrderedDictionary<int, int> dictionary;
    dictionary.Add(1, 1);
    dictionary.Add(2, 2);
    // Two insertions had brought the version to 2; from here it counts on from 41, and the
    // overwrite makes it 42.
    dictionary.RestoreVersion(41);
    dictionary.Set(2, 5);
    EXPECT_EQ(dictionary.Version(), 42);
    EXPECT_EQ(dictionary.HashSize(), 3);
    dictionary.Add(3, 3);
    EXPECT_EQ(dictionary.HashSize(), 3);
    dictionary.Add(4, 4);  // finds 3 pairs in a table of 3
    EXPECT_EQ(dictionary.HashSize(), 7);
    EXPECT_EQ(dictionary.Version(), 44);
}

TEST(OrderedDictionary, VersionWrapsLikeADotNetInt) {
    OrderedDictionary<int, int> dictionary;
    dictionary.Add(1, 1);
    dictionary.RestoreVersion(2147483647);
    dictionary.Set(1, 2);
    // The least int, written as a difference because 2147483648 does not fit an int.
    EXPECT_EQ(dictionary.Version(), -2147483647 - 1);
}

}  // namespace
}  // namespace sg
