// SPDX-License-Identifier: MIT
// Records the games of a session as they are played: what the world is given from
// outside (the inputs as queued, each frame's length and the clock's readings) and
// what passes at the advertising services, with a checksum every few frames; each
// battle, once it ends, is handed on as a replay of its game up to that frame.
//
// It taps the world (WorldTap) and the ad services (AdServicesTap) while a game runs,
// and watches the controller only to tell where battles begin and end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/GameSession.h"
#include "platform/WorldTap.h"
#include "platform/ads/AdServicesTap.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayStream.h"

namespace sg::replay {

class ReplayRecorder final : public SessionWatcher, private WorldTap, private AdTapListener {
public:
    struct Options {
        std::uint32_t checksumFrames = ReplayFile::kDefaultChecksumFrames;
        // Each battle's replay, as the frame that ended it ends.
        std::function<void(const ReplayFile&)> onBattleEnd;
    };

    ReplayRecorder();
    explicit ReplayRecorder(Options options);
    ~ReplayRecorder() override;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Watches a session: records each of its games from its next Begin. The recorder
    // must outlive the session's scenes (its ad services' tap serves them).
    void Watch(GameSession& session) { session.SetWatcher(this); }

    // A game begins: records it from its start-up on.
    void OnBegin(GameSession& session) override;
    // A game ends (or the process does): a battle under way ends as quit.
    void OnEnd(GameSession& session) override;

    // The replay of the battle that ended last, if one did.
    [[nodiscard]] const std::optional<ReplayFile>& GetLastBattle() const noexcept { return last_; }
    // The bytes recorded of the game so far.
    [[nodiscard]] std::size_t GetStreamBytes() const noexcept { return stream_.Size(); }
    [[nodiscard]] std::uint64_t GetFrames() const noexcept { return frames_; }

private:
    struct Battle {
        BattleRecord record;
        std::int64_t startSteps = 0;
    };

    void OnInput(const InputEvent& input) override;
    void OnFrameBegin(std::int64_t realTicks) override;
    void OnEventFrameBegin() override;
    void OnEventDone() override;
    void OnFrameEnd() override;
    void OnAdItem(const AdTapItem& item) override;

    void Put(const Item& item);
    void BeginFrame(const Item& frame, std::int64_t realTicks);
    void WatchBattle();
    void EndBattle(BattleEnd end);

    Options options_;
    GameSession* session_ = nullptr;  // the game under way, if any
    std::unique_ptr<AdServicesTap> adTap_;
    AdServicesKind ads_ = AdServicesKind::None;
    SessionStart start_;
    StreamWriter stream_;
    std::vector<Item> pending_;  // what came between frames: written as the next frame begins
    bool inFrame_ = false;
    std::uint64_t frames_ = 0;
    std::int64_t clockTicks_ = 0;  // the wall clock's reading as the last frame began
    std::optional<Battle> battle_;
    std::optional<ReplayFile> last_;
};

// The kind of advertising services a world runs on.
[[nodiscard]] AdServicesKind KindOf(const AdServices* services);

// The files of the data folder that a game reads as it starts.
[[nodiscard]] const std::vector<const char*>& SessionFileNames();

}  // namespace sg::replay
