// SPDX-License-Identifier: MIT
// The window's recording: every battle's replay put on the shelf as it ends, and as
// the game quits in one, with the log's last lines beside it; the last one kept for
// WATCH.
#pragma once

#include <optional>
#include <string>

#include "replay/ReplayRecorder.h"

namespace sg {

class FileSystem;
class GameSession;

class PlayRecorder {
public:
    // `files` none: nothing is written, but the last battle is still kept to watch.
    // Records the session's games from its next Begin.
    PlayRecorder(GameSession& session, FileSystem* files, std::string dataFolder);

    // The game is over (its scene has ended): after a battle, the log's last lines go
    // beside the replays.
    void Finish();

    [[nodiscard]] const std::optional<replay::ReplayFile>& GetLastBattle() const noexcept {
        return recorder_.GetLastBattle();
    }

private:
    void Keep(const replay::ReplayFile& replay);
    void KeepLog();

    GameSession& session_;
    FileSystem* files_;
    std::string dataFolder_;
    replay::ReplayRecorder recorder_;
};

}  // namespace sg
