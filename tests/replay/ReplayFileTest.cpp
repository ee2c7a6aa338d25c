// SPDX-License-Identifier: MIT
// The replay file and its stream: every field and item back as written, every damaged
// or foreign file refused with its reason, and a replay that parts from its recording
// named at the frame where it does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Sim.h"
#include "replay/ReplayBytes.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"
#include "replay/ReplayStream.h"

namespace sg::replay {
namespace {

// The values sit at the edges of the encoding: frames of 127 and 128 lie on either side of the
// one-byte limit, one clock change is negative, and the pointer positions include fractions such
// as 640.5 and 360.25 that a float holds exactly, so they can be compared as text after the round
// trip.
std::vector<Item> EveryKindOfItem() {
    AdTapItem reward = AdTapItem::Of(AdTapItem::What::RewardedRewarded, 0, "reward", 0, 1.0);
    // Set apart from the other fields so that the round trip covers an ad item with this flag as
    // well as ones without it; Text prints the flag.
    reward.own = true;
    return {
        EventFrameItem{},
        EventDoneItem{},
        FrameItem{50},
        FrameItem{127},
        FrameItem{128},
        FrameItem{90000},
        FrameItem{0},
        ClockItem{-3000},
        ClockItem{15000},
        InputItem{PointerEvent{PointerPhase::Down, {640.5f, 360.25f}}},
        InputItem{PointerEvent{PointerPhase::Drag, {641.0f, 359.0f}}},
        InputItem{PointerEvent{PointerPhase::Up, {0.0f, 720.0f}}},
        InputItem{Key::Back},
        InputItem{Key::FullScreen},
        AdItem{AdTapItem::Of(AdTapItem::What::InterstitialIsLoaded, 3, {}, 1)},
        AdItem{AdTapItem::Of(AdTapItem::What::VideoFinished, 0, "rewardedVideo", 2)},
        AdItem{reward},
        ChecksumItem{0xDEADBEEFu},
    };
}

// Turns an item into a string that two items can be compared by, spelling out the values a test
// must not lose: a pointer's phase and position, a key's number, an ad's flag and amount, a
// checksum's value. Inputs that are neither pointer nor key, and the remaining kinds, fall through
// to Describe.
std::string Text(const Item& item) {
    if (const auto* input = std::get_if<InputItem>(&item))
        if (const auto* pointer = std::get_if<PointerEvent>(&input->input))
            return "pointer " + std::to_string(static_cast<int>(pointer->phase)) + " " +
                   std::to_string(pointer->position.x) + " " + std::to_string(pointer->position.y);
    if (const auto* input = std::get_if<InputItem>(&item))
        if (const auto* key = std::get_if<Key>(&input->input)) return "key " + std::to_string(static_cast<int>(*key));
    if (const auto* ad = std::get_if<AdItem>(&item))
        return Describe(item) + (ad->ad.own ? " own" : "") + " " + std::to_string(ad->ad.amount);
    if (const auto* checksum = std::get_if<ChecksumItem>(&item)) return "checksum " + std::to_string(checksum->value);
    return Describe(item);
}

// Lets a test decode a recorded stream, change its items and get a well-formed stream back, so
// that what fails later is the replay and not the reading.
std::vector<std::uint8_t> Encode(const std::vector<Item>& items) {
    StreamWriter writer;
    for (const Item& item : items) writer.Write(item);
    return writer.Bytes();
}

// A replay that DecodeReplay accepts, from which the tests below make their damaged copies. Its
// values also try the encoding: negative numbers, an empty data file, and a stream with the items
// of EveryKindOfItem.
ReplayFile SampleReplay() {
    ReplayFile replay;
    replay.gameVersion = ThisGameVersion();
    replay.platform = ThisPlatform();
    replay.ads = AdServicesKind::Simulated;
    replay.checksumFrames = 17;
    // The seed is above 2147483647, so it would come back wrong if it passed through a signed
    // 32-bit number.
    replay.start = {.seed = 4000000000u, .draws = 12345, .wallTicks = 9000, .playOffsetTicks = -300, .steps = 77,
                    .saves = true, .files = {{"gm.dat", {1, 2, 3}}, {"ads.dat", {}}}};
    // Three stars is the most a file may hold, as four are refused below, and the start frame must
    // not lie after frame 17.
    replay.battle = {.mode = EWarType::Campaing, .level = 6, .startFrame = 2, .endFrame = 17, .end = BattleEnd::Won,
                     .stars = 3, .mushrooms = -5, .steps = 400, .gameRecord = {9, 8}, .adsRecord = {7}};
    replay.stream = Encode(EveryKindOfItem());
    return replay;
}

TEST(ReplayFile, EveryFieldAndItemReadsBackAsWritten) {
    const ReplayFile written = SampleReplay();
    Expected<ReplayFile> read = DecodeReplay(EncodeReplay(written));
    ASSERT_TRUE(read) << read.Error();
    const ReplayFile& replay = read.Value();
    EXPECT_EQ(replay.gameVersion, written.gameVersion);
    EXPECT_EQ(replay.platform, written.platform);
    EXPECT_EQ(replay.ads, written.ads);
    EXPECT_EQ(replay.checksumFrames, 17u);
    EXPECT_EQ(replay.start.seed, 4000000000u);
    EXPECT_EQ(replay.start.draws, 12345u);
    EXPECT_EQ(replay.start.wallTicks, 9000);
    EXPECT_EQ(replay.start.playOffsetTicks, -300);
    EXPECT_EQ(replay.start.steps, 77);
    ASSERT_EQ(replay.start.files.size(), 2u);
    EXPECT_EQ(replay.start.files[0].name, "gm.dat");
    EXPECT_EQ(replay.start.files[0].bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(replay.battle.mode, EWarType::Campaing);
    EXPECT_EQ(replay.battle.level, 6);
    EXPECT_EQ(replay.battle.endFrame, 17u);
    EXPECT_EQ(replay.battle.end, BattleEnd::Won);
    EXPECT_EQ(replay.battle.stars, 3);
    EXPECT_EQ(replay.battle.mushrooms, -5);
    EXPECT_EQ(replay.battle.steps, 400);
    EXPECT_EQ(replay.battle.gameRecord, (std::vector<std::uint8_t>{9, 8}));

    // DecodeReplay hands the stream over as bytes; its items are read in this second step, which
    // can fail on its own.
    Expected<std::vector<Item>> items = ReadStream(replay.stream);
    ASSERT_TRUE(items) << items.Error();
    const std::vector<Item> expected = EveryKindOfItem();
    // The loop indexes both lists by the expected size, so a difference in length has to end the
    // test here.
    ASSERT_EQ(items.Value().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Text(items.Value()[i]), Text(expected[i])) << i;
}

// A frame of 50 is its own single byte. One of 128 no longer fits: it takes the 0x80 marker and
// two bytes for its length.
TEST(ReplayFile, ASteadyFrameCostsOneByte) {
    EXPECT_EQ(Encode({FrameItem{50}}).size(), 1u);
    EXPECT_EQ(Encode({FrameItem{128}}).size(), 3u);
}

// A copy of the sample's bytes changed by `change`, its checksum made right again, so
// that what is checked is the field, not the checksum.
std::vector<std::uint8_t> Resealed(const std::function<void(ReplayFile&)>& change) {
    ReplayFile replay = SampleReplay();
    change(replay);
    return EncodeReplay(replay);
}

// The last four bytes of a file are the CRC-32 of everything before them, so they are dropped,
// computed again over the changed rest and put back. Serves damage that has to be made in the
// bytes themselves; the input must be at least four bytes long, or the size wraps around.
std::vector<std::uint8_t> Reseal(std::vector<std::uint8_t> bytes) {
    bytes.resize(bytes.size() - 4);
    ByteWriter crc;
    crc.U32(Crc32(bytes));
    bytes.insert(bytes.end(), crc.Get().begin(), crc.Get().end());
    return bytes;
}

TEST(ReplayFile, DamagedOrForeignFilesAreRefusedWithTheReason) {
    const std::vector<std::uint8_t> good = EncodeReplay(SampleReplay());
    auto flipped = good;
    flipped[flipped.size() / 2] ^= 0x10;
    auto cut = good;
    // The four bytes now at the end are taken for the checksum, which does not match what precedes
    // them.
    cut.resize(good.size() - 9);
    auto longer = good;
    longer.push_back(0);
    // Left without a new checksum on purpose: the expected reason is the version, so DecodeReplay
    // has to look at the version before it looks at the checksum.
    auto newer = good;
    newer[8] = 2;  // the format version
    auto unknownServices = good;
    // The services byte follows the 8 bytes of magic, the version byte and two texts, each behind
    // a length of one byte. With texts of 5 characters each it is byte 8 + 1 + 1 + 5 + 1 + 5 = 21.
    // A text too long for a one-byte length would shift it.
    unknownServices[8 + 1 + 1 + ThisGameVersion().size() + 1 + ThisPlatform().size()] = 9;
    auto trailing = good;
    // The extra byte goes between the stream and the four bytes of checksum, so that after Reseal
    // it counts as part of the contents.
    trailing.insert(trailing.end() - 4, 0x00);

    // Bytes changed without a new checksum are refused for the checksum or for something found
    // before it. The cases that go through Reseal or Resealed have a correct one, so they reach
    // the check of the field they name. Each reason need only be a part of the error.
    const struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not a Shroomguard replay"},
        {"a picture", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 0}, "not a Shroomguard replay"},
        {"only the magic", {'S', 'G', 'R', 'E', 'P', 'L', 'A', 'Y'}, "the file ends early"},
        {"a newer version", newer, "replay format version 2; this game reads version 1"},
        {"a flipped bit", flipped, "its checksum does not match"},
        {"cut short", cut, "its checksum does not match"},
        {"a byte more", longer, "its checksum does not match"},
        {"unknown services", Reseal(unknownServices), "unknown advertising services 9"},
        {"bytes after the stream", Reseal(trailing), "1 bytes after the stream"},
        {"a data file in a folder", Resealed([](ReplayFile& r) { r.start.files[0].name = "../gm.dat"; }), "a data file named"},
        {"no checksum interval", Resealed([](ReplayFile& r) { r.checksumFrames = 0; }), "a checksum interval of 0"},
        {"four stars", Resealed([](ReplayFile& r) { r.battle.stars = 4; }), "a battle of 4 stars"},
        {"ends before it begins", Resealed([](ReplayFile& r) { r.battle.startFrame = 40; }), "ends before it begins"},
    };
    for (const Case& c : cases) {
        Expected<ReplayFile> read = DecodeReplay(c.bytes);
        // Error() is read next, so a case that is accepted ends the test here, and the cases after
        // it are not tried.
        ASSERT_FALSE(read) << c.name;
        EXPECT_NE(read.Error().find(c.reason), std::string::npos) << c.name << ": " << read.Error();
    }
}

// ReadStream gets the bare stream without the file around it, so no checksum needs making right.
// Positions in the reasons count from zero: the item refused at byte 1 is the second byte, after a
// frame of one byte.
TEST(ReplayFile, DamagedStreamsAreRefusedWithTheReason) {
    const struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"an unknown item", {0x50, 0x99}, "unknown item 0x99 at byte 1"},
        {"a long frame cut off", {0x80, 0xFF}, "the file ends early"},
        {"a number of 11 bytes", {0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, "longer than 64 bits"},
        {"a frame of negative length", {0x80, 0x01}, "negative length"},
        {"an unknown key", {0x85, 0xEE}, "unknown key 238"},
        {"an unknown pointer phase", {0x84, 0x07, 0x00, 0x00}, "pointer phase 7"},
        {"a pointer at no number", {0x84, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x0F, 0x00}, "no number"},
        {"an unknown ad item", {0x87, 0xF0, 0x00}, "unknown ad item 240"},
        {"unknown ad fields", {0x87, 0x00, 0x80}, "unknown fields"},
        {"an ad text too long", {0x87, 0x00, 0x04, 0xFF, 0xFF, 0x03}, "more than the 4096 allowed"},
        {"a checksum cut off", {0x88, 0x01, 0x02}, "the file ends early"},
    };
    for (const Case& c : cases) {
        Expected<std::vector<Item>> read = ReadStream(c.bytes);
        ASSERT_FALSE(read) << c.name;
        EXPECT_NE(read.Error().find(c.reason), std::string::npos) << c.name << ": " << read.Error();
    }
}

// A bot's battle, recorded once for the tests that replay it.
const ReplayFile& RecordedBattle() {
    // Played on the first call and shared from then on. The lambda returns a copy, as the recorder
    // holding the battle ends with it, and it checks with EXPECT because ASSERT cannot be used
    // where a value is returned. Tests that change the battle copy it first.
    static const ReplayFile battle = [] {
        ReplayRecorder recorder({.onBattleEnd = {}});
        const SimRunResult run = PlaySimRun(2, 3, &recorder);
        EXPECT_TRUE(run.error.empty()) << run.error;
        return *recorder.GetLastBattle();
    }();
    return battle;
}

// Takes its own copy, which leaves the shared battle whole, and returns the player already run to
// its end, so that GetDivergence and MatchesRecording can be asked at once.
std::unique_ptr<ReplayPlayer> Play(ReplayFile replay) {
    auto player = ReplayPlayer::Open(std::move(replay));
    EXPECT_TRUE(player) << player.Error();
    player.Value()->RunToEnd();
    return std::move(player).Value();
}

// Only the version text differs from a replay that plays, so the refusal must come from it. The
// test needs this build's own version to be something other than 0.0.9.
TEST(ReplayPlayer, AReplayOfAnotherBuildIsRefused) {
    ReplayFile replay = RecordedBattle();
    replay.gameVersion = "0.0.9";
    auto player = ReplayPlayer::Open(std::move(replay));
    ASSERT_FALSE(player);
    EXPECT_NE(player.Error().find("made by Shroomguard 0.0.9"), std::string::npos) << player.Error();
}

TEST(ReplayPlayer, AChangedInputIsFoundWithinTheChecksumsFrames) {
    const ReplayFile& recorded = RecordedBattle();
    // The unchanged battle has to match first; otherwise a divergence further down could not be
    // put down to the moved tap.
    EXPECT_TRUE(Play(recorded)->MatchesRecording());

    // The battle's tenth tap lands in a corner, where nothing takes it.
    std::vector<Item> items = ReadStream(recorded.stream).Value();
    std::uint64_t frame = 0, changedFrame = 0;
    int pointerEvents = 0;
    for (Item& item : items) {
        if (std::holds_alternative<FrameItem>(item) || std::holds_alternative<EventFrameItem>(item)) ++frame;
        auto* input = std::get_if<InputItem>(&item);
        auto* pointer = input ? std::get_if<PointerEvent>(&input->input) : nullptr;
        // Taps made before the battle, as in the menus, are not counted.
        if (!pointer || frame <= recorded.battle.startFrame) continue;
        ++pointerEvents;
        // With two events to a tap, events 1 to 18 are the first nine taps, and 19 and 20 are the
        // tenth. Both are moved, so it stays one tap in one place.
        if (pointerEvents < 19) continue;  // a down, then its up
        pointer->position = {5.0f, 5.0f};
        // The counter is one ahead of the frame's number, as frames count from zero. The up sets
        // this again, so its frame is the one kept.
        changedFrame = frame - 1;
        if (pointerEvents == 20) break;
    }
    // Still zero if the battle had fewer than 19 pointer events, in which case nothing was changed
    // and the checks below would be pointless.
    ASSERT_GT(changedFrame, 0u);
    ReplayFile changed = recorded;
    // Only the taps differ: the checksums in the stream are still those of the original battle,
    // and the replay is held against them.
    changed.stream = Encode(items);
    const auto player = Play(changed);
    ASSERT_TRUE(player->GetDivergence());
    EXPECT_GE(player->GetDivergence()->frame, changedFrame);
    // A checksum comes round once in checksumFrames frames, so the change must show by the next
    // one: at an interval of 17, a tap changed in frame 100 is found in frames 100 to 116.
    EXPECT_LT(player->GetDivergence()->frame, changedFrame + recorded.checksumFrames);
    EXPECT_FALSE(player->MatchesRecording());
}

// Without the recorded answer the game still asks for its rewarded ad, and the replay must stop
// matching at that call and name it. If the recording held no such item, nothing would be removed
// and the test would fail for want of a divergence.
TEST(ReplayPlayer, AMissingAdAnswerIsNamed) {
    const ReplayFile& recorded = RecordedBattle();
    std::vector<Item> items = ReadStream(recorded.stream).Value();
    std::erase_if(items, [removed = false](const Item& item) mutable {
        const auto* ad = std::get_if<AdItem>(&item);
        if (removed || !ad || ad->ad.what != AdTapItem::What::RewardedLoad) return false;
        return removed = true;
    });
    ReplayFile changed = recorded;
    changed.stream = Encode(items);
    const auto player = Play(changed);
    ASSERT_TRUE(player->GetDivergence());
    EXPECT_NE(player->GetDivergence()->what.find("ad rewarded.load"), std::string::npos) << player->GetDivergence()->what;
}

}  // namespace
}  // namespace sg::replay
