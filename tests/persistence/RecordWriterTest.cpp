// SPDX-License-Identifier: MIT
// The writer's bytes against messages built by hand from the record layout.
#include <gtest/gtest.h>

#include "persistence/RecordWriter.h"
#include "persistence/SaveFixtures.h"

namespace sg {
namespace {

using test::GameFields;
using test::HandAdsFile;
using test::HandGameFile;

// Both record kinds must open with these 17 bytes. The no-pairs tests cut the prefix with a
// literal 17, so a change in length here must be made there too.
const std::vector<std::uint8_t> kHeaderBytes = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                                0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

TEST(RecordWriter, GameDataWithNoPairs) {
    GameData record;
    std::vector<std::uint8_t> bytes = save::WriteGameData(record);
    // The last two arguments follow the dictionary's history: the first counts its counted
    // changes, the second is 0 while it is empty and 3 for the one to three pairs used here.
    EXPECT_EQ(bytes, HandGameFile(GameFields{}, {}, 0, 0));
    // Stops the test on a short result, since begin() + 17 past the end would be undefined
    // behaviour.
    ASSERT_GE(bytes.size(), kHeaderBytes.size());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 17), kHeaderBytes);
    EXPECT_EQ(bytes.back(), 0x0B);
}

TEST(RecordWriter, GameDataWithOnePair) {
    GameData record;
    record.highestFinishedLevel = 0;
    record.dicLevelInfo.Set(0, LevelInfo{2});
    // Only highestFinishedLevel was set, so the leading 1, 1, 0, false also pin the record's
    // defaults.
    EXPECT_EQ(save::WriteGameData(record), HandGameFile(GameFields{1, 1, 0, false, 0}, {{0, 2}}, 1, 3));
}

TEST(RecordWriter, GameDataWithThreePairs) {
    GameData record;
    record.isVersion = 1;
    record.maxLevel = 7;
    record.okLevel = -5;
    record.isRemoveAds = true;
    record.highestFinishedLevel = 2;
    record.dicLevelInfo.Set(2, LevelInfo{1});
    record.dicLevelInfo.Set(0, LevelInfo{3});
    record.dicLevelInfo.Set(1, LevelInfo{2});
    record.dicLevelInfo.Set(2, LevelInfo{3});  // an overwrite: counted, order kept
    // Four Set calls on three keys give 4, and key 2 keeps its first place with the later 3 stars.
    EXPECT_EQ(save::WriteGameData(record), HandGameFile(GameFields{1, 7, -5, true, 2}, {{2, 3}, {0, 3}, {1, 2}}, 4, 3));
}

TEST(RecordWriter, AdsDataWithNoPairs) {
    AdsData record;
    std::vector<std::uint8_t> bytes = save::WriteAdsData(record);
    EXPECT_EQ(bytes, HandAdsFile({}, 0, 0));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 17), kHeaderBytes);
}

TEST(RecordWriter, AdsDataWithOnePair) {
    AdsData record;
    record.dicAds.Add("first", 0);
    *record.dicAds.Find("first") = 1;  // in place: not counted
    // The value written is the 1 stored through the pointer, while the count stays at 1 from Add
    // alone.
    EXPECT_EQ(save::WriteAdsData(record), HandAdsFile({{"first", 1}}, 1, 3));
}

TEST(RecordWriter, AdsDataWithThreePairs) {
    AdsData record;
    record.dicAds.Set("first", 1);
    record.dicAds.Set("shop", 1);
    record.dicAds.Set("first", 2);
    record.dicAds.Set("win", 0);
    EXPECT_EQ(save::WriteAdsData(record), HandAdsFile({{"first", 2}, {"shop", 1}, {"win", 0}}, 4, 3));
}

TEST(RecordWriter, LongTextsGetMultiByteLengths) {
    AdsData record;
    std::string key(300, 'k');  // a length of two 7-bit bytes
    record.dicAds.Set(key, 5);
    // 300 is 2 * 128 + 44, so the length goes out low bits first as 0xAC, 0x02; 127 is the longest
    // that fits one byte.
    EXPECT_EQ(save::WriteAdsData(record), HandAdsFile({{key, 5}}, 1, 3));
}

TEST(RecordWriter, ALevelWonTwiceHoldsOnePairWithTheSecondStars) {
    GameData record;
    // A repeated level is changed through the found pointer, so only a level's first win counts as
    // a change.
    auto win = [&](std::int32_t level, std::int32_t stars) {
        if (LevelInfo* info = record.dicLevelInfo.Find(level))
            info->starCount = stars;
        else
            record.dicLevelInfo.Add(level, LevelInfo{stars});
    };
    win(0, 1);
    win(1, 2);
    win(0, 3);
    // Three wins make two Adds, hence 2, and level 0 stays first with its stars raised from 1 to
    // 3.
    EXPECT_EQ(save::WriteGameData(record), HandGameFile(GameFields{}, {{0, 3}, {1, 2}}, 2, 3));
}

}  // namespace
}  // namespace sg
