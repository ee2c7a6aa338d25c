// SPDX-License-Identifier: MIT
// Replays and the log's last lines into the data folder as battles end.
#include "app/PlayRecorder.h"

#include <chrono>

#include "app/GameSession.h"
#include "app/ReplayShelf.h"
#include "platform/World.h"

namespace sg {

PlayRecorder::PlayRecorder(GameSession& session, FileSystem* files, std::string dataFolder)
    : session_(session),
      files_(files),
      dataFolder_(std::move(dataFolder)),
      recorder_({.onBattleEnd = [this](const replay::ReplayFile& replay) { Keep(replay); }}) {
    recorder_.Watch(session);
}

void PlayRecorder::Keep(const replay::ReplayFile& replay) {
    if (!files_) return;
    Log& log = session_.GetWorld().GetLog();
    ReplayShelf shelf(*files_, dataFolder_);
    const Expected<std::string> kept = shelf.Put(replay, std::chrono::system_clock::now());
    if (kept)
        log.Info("REPLAY: the battle was kept as " + kept.Value());
    else
        log.Warning("REPLAY: the battle's replay was not kept (" + kept.Error() + "); the older ones stay");
    KeepLog();
}

void PlayRecorder::KeepLog() {
    if (!files_) return;
    std::string error;
    if (!ReplayShelf(*files_, dataFolder_).PutLog(session_.GetWorld().GetLog().RecentLines(), error))
        session_.GetWorld().GetLog().Warning("REPLAY: " + std::string(ReplayShelf::kLogFileName) +
                                             " was not written (" + error + ")");
}

void PlayRecorder::Finish() {
    // The log of a game that played no battle has nothing to go with.
    if (GetLastBattle()) KeepLog();
}

}  // namespace sg
