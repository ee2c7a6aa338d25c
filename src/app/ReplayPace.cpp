// SPDX-License-Identifier: MIT
// How far a watched replay has come.
#include "app/ReplayPace.h"

#include <algorithm>
#include <cstdio>

namespace sg {

namespace {

// The game before its battle runs at once, a slice a window frame, so the window
// keeps answering.
constexpr int kLeadInFramesPerCall = 4000;
// At most this many of the replay's frames a call, and at most this much real time
// owed, so that a stall of the window is not caught up at once.
constexpr int kMaxFramesPerCall = 64;
constexpr std::int64_t kMaxOwedTicks = kTicksPerSecond / 4;

std::string MinutesAndSeconds(std::int64_t ticks) {
    const std::int64_t seconds = ticks / kTicksPerSecond;
    char text[48];
    std::snprintf(text, sizeof(text), "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace

ReplayPace::ReplayPace(replay::ReplayPlayer& player) : player_(player) {
    std::uint64_t frame = 0;
    for (const replay::Item& item : player_.GetItems()) {
        const auto* run = std::get_if<replay::FrameItem>(&item);
        if (run || std::holds_alternative<replay::EventFrameItem>(item)) ++frame;
        if (run && frame > player_.GetReplay().battle.startFrame + 1) battleTicks_ += run->realTicks;
    }
}

void ReplayPace::SetSpeed(int speed) {
    if (std::find(kSpeeds.begin(), kSpeeds.end(), speed) != kSpeeds.end()) speed_ = speed;
}

void ReplayPace::Advance(std::int64_t realTicks) {
    for (int i = 0; !player_.IsInBattle() && i < kLeadInFramesPerCall; ++i)
        if (!player_.Step()) break;
    if (!player_.IsInBattle() || paused_) {
        owed_ = 0;
        return;
    }
    owed_ = std::min(owed_ + realTicks * speed_, kMaxOwedTicks * speed_);
    for (int frames = 0; frames < kMaxFramesPerCall && !player_.IsAtEnd(); ++frames) {
        const std::int64_t next = player_.GetNextFrameTicks();
        if (next > owed_) break;
        owed_ -= next;
        shownTicks_ += next;
        player_.Step();
    }
    if (player_.IsAtEnd()) owed_ = 0;
}

std::string ReplayPace::Describe() const {
    const replay::BattleRecord& battle = player_.GetReplay().battle;
    std::string text = battle.mode == EWarType::Campaing ? "Level " + std::to_string(battle.level + 1) : "Open battle";
    if (!player_.IsInBattle()) return text + "  (getting ready)";
    text += "  " + MinutesAndSeconds(shownTicks_) + " / " + MinutesAndSeconds(battleTicks_) + "  " + std::to_string(speed_) + "x";
    if (player_.IsAtEnd()) text += std::string("  ") + replay::NameOf(battle.end);
    return text;
}

}  // namespace sg
