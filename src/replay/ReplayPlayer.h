// SPDX-License-Identifier: MIT
// Plays a replay: a headless game begun as the recorded one began (the same files,
// random source, clock and step count), given the same inputs frame by frame on the
// virtual clock, its advertising services run again or given their events back. It
// checks the game against the recording as it goes (the checksums, the services'
// calls, answers and events) and tells the first frame where they part.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "platform/MemoryFileSystem.h"
#include "platform/ads/AdServicesTap.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayStream.h"

namespace sg::replay {

struct Divergence {
    std::uint64_t frame = 0;  // the first frame where the replay was found to differ
    std::string what;
};

// A battle's figures for one lane (row 1 to 5).
struct LaneFigures {
    int defendersPlaced = 0;
    int defendersLost = 0;
    int creaturesCome = 0;
    int creaturesStopped = 0;
};

struct ReplayOutcome {
    BattleEnd end = BattleEnd::Quit;
    int stars = 0;
    int mushrooms = 0;
    std::int64_t steps = 0;
};

class ReplayPlayer final : private AdTapListener {
public:
    // Fails when the stream cannot be read or the replay is of another build.
    static Expected<std::unique_ptr<ReplayPlayer>> Open(ReplayFile replay);
    ~ReplayPlayer() override;
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // Runs the next frame, with what the recording has before it; false when none is left.
    bool Step();
    // Runs every frame left, then what the recording has after the last.
    void RunToEnd();
    [[nodiscard]] bool IsAtEnd() const noexcept { return cursor_ == items_.size(); }

    [[nodiscard]] std::uint64_t GetFramesRun() const noexcept { return framesRun_; }
    [[nodiscard]] std::uint64_t GetFrameCount() const noexcept { return frameCount_; }
    // The recorded length of the next frame, in ticks (0 for a frame of no length).
    [[nodiscard]] std::int64_t GetNextFrameTicks() const;
    [[nodiscard]] bool IsInBattle() const noexcept { return framesRun_ > replay_.battle.startFrame; }

    [[nodiscard]] const std::optional<Divergence>& GetDivergence() const noexcept { return divergence_; }
    // The battle as the game stands now, and whether that is the recorded outcome.
    [[nodiscard]] ReplayOutcome GetOutcome() const;
    [[nodiscard]] bool MatchesRecording() const;
    [[nodiscard]] const std::vector<LaneFigures>& GetLanes() const noexcept { return lanes_; }

    [[nodiscard]] const ReplayFile& GetReplay() const noexcept { return replay_; }
    [[nodiscard]] HeadlessGame& GetGame() noexcept { return *game_; }
    [[nodiscard]] const std::vector<Item>& GetItems() const noexcept { return items_; }

private:
    ReplayPlayer(ReplayFile replay, std::vector<Item> items);

    void OnAdItem(const AdTapItem& item) override;
    void RunTopLevel(const Item& item);
    void RunEventItems();
    bool GiveBack(const AdTapItem& ad);
    void Diverge(std::string what);
    void TallyLanes();

    ReplayFile replay_;
    std::vector<Item> items_;
    std::size_t cursor_ = 0;
    std::uint64_t frameCount_ = 0;
    std::uint64_t framesRun_ = 0;
    std::int64_t battleStartSteps_ = 0;
    bool giveBack_ = false;  // the services are given their recorded events, not run again

    MemoryFileSystem files_;
    std::unique_ptr<AdServices> services_;
    std::unique_ptr<AdServicesTap> tap_;
    std::unique_ptr<HeadlessGame> game_;
    std::optional<Divergence> divergence_;

    std::vector<LaneFigures> lanes_;
    std::map<const void*, int> defenderLanes_;  // the defenders on the field, by lane
    std::map<const void*, bool> creatures_;     // the creatures come, and whether they were stopped
};

// Describes an item for a message ("ad rewarded.show", "a frame of 50 ticks").
[[nodiscard]] std::string Describe(const Item& item);

}  // namespace sg::replay
