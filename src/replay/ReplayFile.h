// SPDX-License-Identifier: MIT
// A replay file: one game session from its start-up to the end of one of its battles,
// with what the session began from and the battle's recorded outcome. Its bytes are
// versioned and checked (docs/replay-format.md); a damaged or foreign file is refused
// with the reason.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "battle/GameEnums.h"
#include "persistence/Expected.h"

namespace sg::replay {

// Which advertising services the session ran on. Those of the game's own scene (the
// simulated network, the ad-free services) run again in a replay, since they act on
// nothing but the clock and the input; the scripted ones are given back their events.
enum class AdServicesKind : std::uint8_t { None, Scripted, Simulated, AdFree };
[[nodiscard]] const char* NameOf(AdServicesKind kind);

struct DataFile {
    std::string name;  // in the data folder
    std::vector<std::uint8_t> bytes;
};

// The engine and the data folder as the session's start-up began.
struct SessionStart {
    std::uint32_t seed = 1;           // the random source: its seed and the draws made since
    std::uint64_t draws = 0;
    std::int64_t wallTicks = 0;       // the wall clock's reading
    std::int64_t playOffsetTicks = 0; // the play clock's reading less the wall clock's
    std::int64_t steps = 0;           // fixed steps run before
    bool saves = true;                // the game had a data folder to save in
    std::vector<DataFile> files;      // the data folder's files the game reads
};

enum class BattleEnd : std::uint8_t { Won, Lost, Left, Quit };
[[nodiscard]] const char* NameOf(BattleEnd end);

struct BattleRecord {
    EWarType mode = EWarType::Campaing;
    std::int32_t level = 0;          // zero-based; the campaign's
    std::uint64_t startFrame = 0;    // the frame in which it began
    std::uint64_t endFrame = 0;      // the frame in which it ended: the stream's last
    BattleEnd end = BattleEnd::Quit;
    std::int32_t stars = 0;
    std::int32_t mushrooms = 0;      // kept at the end
    std::int64_t steps = 0;          // fixed steps from its start to its end
    std::vector<std::uint8_t> gameRecord;  // the two save records as it began ("gm.dat", "ads.dat")
    std::vector<std::uint8_t> adsRecord;
};

struct ReplayFile {
    static constexpr std::uint32_t kFormatVersion = 1;
    static constexpr std::uint32_t kDefaultChecksumFrames = 30;

    std::string gameVersion;
    std::string platform;
    AdServicesKind ads = AdServicesKind::None;
    std::uint32_t checksumFrames = kDefaultChecksumFrames;  // a checksum after every this many frames
    SessionStart start;
    BattleRecord battle;
    std::vector<std::uint8_t> stream;  // the items (ReplayStream.h)
};

[[nodiscard]] std::vector<std::uint8_t> EncodeReplay(const ReplayFile& replay);
[[nodiscard]] Expected<ReplayFile> DecodeReplay(std::span<const std::uint8_t> bytes);

// What this build writes into a replay: its version and the system it runs on.
[[nodiscard]] std::string ThisGameVersion();
[[nodiscard]] std::string ThisPlatform();

}  // namespace sg::replay
