// SPDX-License-Identifier: MIT
// Each game's battles replayed in one pass.
#include "replay/ReplayCheck.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/ads/VideoAdNetwork.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayStream.h"

namespace sg::replay {

namespace {

// What a game began from: two battles from the same are of the same game.
using GameKey = std::string;

// Joins the start's numbers and each data file's name and whole contents, so battles are grouped
// only when all of these agree and the files come in the same order. Seed 7, 0 draws, 9000 ticks
// and 5 steps begin a key with 7/0/9000/5.
GameKey KeyOf(const ReplayFile& replay) {
    const SessionStart& start = replay.start;
    std::string key = std::to_string(start.seed) + "/" + std::to_string(start.draws) + "/" +
                      std::to_string(start.wallTicks) + "/" + std::to_string(start.steps);
    for (const DataFile& file : start.files) key += "/" + file.name + ":" + std::string(file.bytes.begin(), file.bytes.end());
    return key;
}

// Levels are stored from zero and named from one: level 6 over frames 2 to 17 reads "campaign
// level 7 of frames 2 to 17".
std::string Name(const ReplayFile& replay) {
    return std::string(replay.battle.mode == EWarType::Campaing ? "campaign level " + std::to_string(replay.battle.level + 1)
                                                                : "open battle") +
           " of frames " + std::to_string(replay.battle.startFrame) + " to " + std::to_string(replay.battle.endFrame);
}

// Needs at least one battle, in the order played, since the last one's stream must hold all the
// others. One player runs through them without starting over; a battle whose outcome differs adds
// a line and the next is still checked.
void ReplayGame(const std::vector<const ReplayFile*>& battles, std::vector<std::string>& problems) {
    const ReplayFile& last = *battles.back();
    for (const ReplayFile* battle : battles)
        if (!std::equal(battle->stream.begin(), battle->stream.end(), last.stream.begin()))
            problems.push_back(Name(*battle) + ": its stream is not the start of its game's");
    // Going through the file format and back gives the player what a saved replay would hold.
    auto opened = ReplayPlayer::Open(DecodeReplay(EncodeReplay(last)).Value());
    if (!opened) {
        problems.push_back(Name(last) + ": " + opened.Error());
        return;
    }
    ReplayPlayer& player = *opened.Value();
    for (const ReplayFile* battle : battles) {
        std::int64_t startSteps = 0;
        // Frames count from zero, so frame 17 has run once GetFramesRun() is 18.
        while (player.GetFramesRun() < battle->battle.endFrame + 1) {
            if (!player.Step()) break;
            // The battle's own steps are counted from the value right after its start frame: 77
            // here and 477 at the end make 400.
            if (player.GetFramesRun() == battle->battle.startFrame + 1)
                startSteps = player.GetGame().GetWorld().GetTime().GetStepCount();
        }
        // The start frame never ran, so the later battles, further on in the same stream, cannot
        // be reached either.
        if (player.GetFramesRun() <= battle->battle.startFrame) {
            problems.push_back(Name(*battle) + ": the replay ended before it");
            return;
        }
        // Past a divergence the game is no longer the one recorded, so the later battles are not
        // compared.
        if (const auto& divergence = player.GetDivergence()) {
            problems.push_back(Name(*battle) + ": diverged at frame " + std::to_string(divergence->frame) + ": " +
                               divergence->what);
            return;
        }
        ReplayOutcome outcome = player.GetOutcome();
        outcome.steps = player.GetGame().GetWorld().GetTime().GetStepCount() - startSteps;
        const BattleRecord& recorded = battle->battle;
        if (outcome.end != recorded.end || outcome.stars != recorded.stars || outcome.mushrooms != recorded.mushrooms ||
            outcome.steps != recorded.steps)
            problems.push_back(Name(*battle) + ": replayed as " + NameOf(outcome.end) + ", " +
                               std::to_string(outcome.mushrooms) + " mushrooms, " + std::to_string(outcome.steps) +
                               " steps; recorded " + NameOf(recorded.end) + ", " + std::to_string(recorded.mushrooms) +
                               " mushrooms, " + std::to_string(recorded.steps) + " steps");
    }
    player.RunToEnd();
    if (player.GetDivergence()) problems.push_back(Name(last) + ": diverged at its end: " + player.GetDivergence()->what);
    else if (!player.MatchesRecording()) problems.push_back(Name(last) + ": does not match its recording");
}

}  // namespace

std::vector<std::string> ReplayBattles(const std::vector<ReplayFile>& battles) {
    std::map<GameKey, std::vector<const ReplayFile*>> games;
    // Each game's list keeps the caller's order, which is what makes back() in ReplayGame the
    // latest battle.
    for (const ReplayFile& battle : battles) games[KeyOf(battle)].push_back(&battle);
    std::vector<std::string> problems;
    for (const auto& [key, games_battles] : games) ReplayGame(games_battles, problems);
    return problems;
}

BattleTally TallyBattles(const std::vector<ReplayFile>& battles) {
    BattleTally tally;
    for (const ReplayFile& battle : battles) {
        const Expected<std::vector<Item>> items = ReadStream(battle.stream);
        if (!items) continue;
        std::uint64_t frame = 0;
        for (const Item& item : items.Value()) {
            if (std::holds_alternative<FrameItem>(item) || std::holds_alternative<EventFrameItem>(item)) ++frame;
            // A stream also holds the game's earlier battles, whose items must not be counted
            // again. With startFrame 2, counting begins after the fourth frame marker, that of
            // frame 3.
            if (frame <= battle.battle.startFrame + 1) continue;
            if (const auto* input = std::get_if<InputItem>(&item)) {
                const Key* key = std::get_if<Key>(&input->input);
                tally.pauseKeys += key && (*key == Key::Pause || *key == Key::Escape);
                tally.removeKeys += key && *key == Key::Remove;
                tally.speedKeys += key && *key == Key::DoubleSpeed;
                tally.focusChanges += std::holds_alternative<FocusChange>(input->input);
            } else if (const auto* ad = std::get_if<AdItem>(&item)) {
                // VideoFinished carries its outcome in the value, so it counts only when that is
                // Finished; RewardedRewarded counts by itself.
                tally.rewards += ad->ad.what == AdTapItem::What::RewardedRewarded ||
                                 (ad->ad.what == AdTapItem::What::VideoFinished &&
                                  ad->ad.value == static_cast<std::int32_t>(VideoAdOutcome::Finished));
            }
        }
    }
    return tally;
}

}  // namespace sg::replay
