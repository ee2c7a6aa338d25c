// SPDX-License-Identifier: MIT
// The recorder: the taps' items into the stream, battles out of the controller.
#include "replay/ReplayRecorder.h"

#include <utility>

#include "battle/CanvasUI.h"
#include "battle/StarRule.h"
#include "persistence/RecordWriter.h"
#include "persistence/SaveFiles.h"
#include "platform/FileSystem.h"
#include "platform/World.h"
#include "platform/ads/AdFreeAds.h"
#include "platform/ads/ScriptedAds.h"
#include "platform/ads/SimulatedAds.h"
#include "replay/GameChecksum.h"

namespace sg::replay {

AdServicesKind KindOf(const AdServices* services) {
    if (!services) return AdServicesKind::None;
    // Looks through a tap to the services inside it, so that recording or replaying does not
    // change the kind. Services of no listed kind, like none at all, give None.
    if (const auto* tap = dynamic_cast<const AdServicesTap*>(services)) return KindOf(&tap->GetInner());
    if (dynamic_cast<const ScriptedAds*>(services)) return AdServicesKind::Scripted;
    if (dynamic_cast<const SimulatedAds*>(services)) return AdServicesKind::Simulated;
    if (dynamic_cast<const AdFreeAds*>(services)) return AdServicesKind::AdFree;
    return AdServicesKind::None;
}

const std::vector<const char*>& SessionFileNames() {
    static const std::vector<const char*> names{SaveFiles::kGameFileName, SaveFiles::kAdsFileName,
                                                SaveFiles::kSettingsFileName};
    return names;
}

ReplayRecorder::ReplayRecorder() : ReplayRecorder(Options{}) {}

ReplayRecorder::ReplayRecorder(Options options) : options_(std::move(options)) {}

ReplayRecorder::~ReplayRecorder() = default;

void ReplayRecorder::OnBegin(GameSession& session) {
    session_ = &session;
    World& world = session.GetWorld();
    // What the world holds as it begins is all a replay needs to begin the same way:
    // the scene is built anew, so only the engine's counts and the files carry over.
    start_ = SessionStart{};
    start_.seed = world.GetRandom().GetSeed();
    start_.draws = world.GetRandom().GetDraws();
    start_.wallTicks = world.Now().ticks;
    // With the wall clock at 1000 and the play clock at 400 this is -600, which the player hands
    // to its own play clock.
    start_.playOffsetTicks = world.GetPlayClock().Now().ticks - start_.wallTicks;
    start_.steps = world.GetTime().GetStepCount();
    start_.saves = world.GetFiles() != nullptr;
    if (FileSystem* files = world.GetFiles()) {
        for (const char* name : SessionFileNames()) {
            FileContents read = files->ReadFile(world.GetDataFolder() + "/" + name, SaveFiles::kMaxFileBytes);
            // A file that is absent or cannot be read is left out, so the replay's game does not
            // find it either.
            if (read.outcome != FileContents::Outcome::Read) continue;
            if (read.cut) read.bytes.push_back(0);  // the game finds it too long, and so will the replay
            start_.files.push_back({name, std::move(read.bytes)});
        }
    }
    // Starting from the present reading means that a start-up frame with no clock movement before
    // it writes no clock item. The stream then begins with the event frame that ReplayPlayer::Open
    // requires.
    clockTicks_ = start_.wallTicks;
    stream_ = StreamWriter{};
    pending_.clear();
    inFrame_ = false;
    frames_ = 0;
    battle_.reset();

    // The scene that is about to be built asks these services; they serve it until the
    // next game's begin, even after this one's end.
    AdServices* services = world.GetAds();
    // Unwraps the tap left from the previous game. A tap around a tap would report each item
    // twice.
    if (adTap_ && services == adTap_.get()) services = &adTap_->GetInner();  // the same services again
    ads_ = KindOf(services);
    // The old tap lives to the end of this function, so the world's pointer to it stays valid
    // until SetAds replaces it.
    std::unique_ptr<AdServicesTap> oldTap = std::move(adTap_);
    if (services) {
        adTap_ = std::make_unique<AdServicesTap>(*services, static_cast<AdTapListener&>(*this));
        world.SetAds(adTap_.get());
    }
    world.SetTap(static_cast<WorldTap*>(this));
}

void ReplayRecorder::OnEnd(GameSession& session) {
    // The end of a session other than the one being recorded changes nothing.
    if (session_ != &session) return;
    // EndBattle reads the session, so it runs before session_ is cleared.
    if (battle_) EndBattle(BattleEnd::Quit);
    session.GetWorld().SetTap(nullptr);
    session_ = nullptr;
}

// Items that come between frames wait, because the clock's movement is known only when the next
// frame begins and has to stand before them in the stream.
void ReplayRecorder::Put(const Item& item) {
    if (inFrame_)
        stream_.Write(item);
    else
        pending_.push_back(item);
}

void ReplayRecorder::OnInput(const InputEvent& input) { Put(InputItem{input}); }

void ReplayRecorder::OnAdItem(const AdTapItem& item) {
    // The tap stays in place after a game's end, so calls that come then are dropped.
    if (session_) Put(AdItem{item});
}

void ReplayRecorder::BeginFrame(const Item& frame, std::int64_t realTicks) {
    // A frame moves the clock by its length; anything more moved it between frames.
    const std::int64_t now = session_->GetWorld().Now().ticks;
    // With the last reading 1000, the present one 1070 and a frame of 50 ticks, 20 ticks passed
    // outside frames and are written as a clock item. The order clock, waiting items, frame is the
    // order in which the player applies them.
    if (const std::int64_t moved = now - clockTicks_ - realTicks; moved != 0) stream_.Write(ClockItem{moved});
    clockTicks_ = now;
    for (const Item& item : pending_) stream_.Write(item);
    pending_.clear();
    stream_.Write(frame);
    // From here on items go straight in after the frame item, where the player looks for them
    // while it runs that frame.
    inFrame_ = true;
    ++frames_;
}

void ReplayRecorder::OnFrameBegin(std::int64_t realTicks) { BeginFrame(FrameItem{realTicks}, realTicks); }

void ReplayRecorder::OnEventFrameBegin() { BeginFrame(EventFrameItem{}, 0); }

void ReplayRecorder::OnEventDone() { stream_.Write(EventDoneItem{}); }

void ReplayRecorder::OnFrameEnd() {
    inFrame_ = false;
    // With an interval of 30 this falls after frames 30, 60 and so on; the interval must be at
    // least 1. It is written directly, since Put would now hold it back, and before WatchBattle,
    // so that a battle's last frame can carry its checksum.
    if (frames_ % options_.checksumFrames == 0) stream_.Write(ChecksumItem{ChecksumOf(*session_)});
    WatchBattle();
}

void ReplayRecorder::WatchBattle() {
    if (!session_->HasCanvasUI()) return;
    const CanvasUI& ui = session_->GetCanvasUI();
    const bool running = ui.warType != EWarType::Pause && !ui.isWin && !ui.isLost;
    // Acts only on a change: a battle runs that is not yet recorded, or a recorded one has
    // stopped.
    if (running == battle_.has_value()) return;
    if (!running) {
        EndBattle(ui.isWin ? BattleEnd::Won : ui.isLost ? BattleEnd::Lost : BattleEnd::Left);
        return;
    }
    Battle battle;
    battle.record.mode = ui.warType;
    battle.record.level = CanvasUI::activeLevel;
    // The frame is already counted, so the zero-based index is one less.
    battle.record.startFrame = frames_ - 1;
    battle.record.gameRecord = save::WriteGameData(ui.gameData);
    battle.record.adsRecord = save::WriteAdsData(ui.adsData);
    battle.startSteps = session_->GetWorld().GetTime().GetStepCount();
    battle_ = std::move(battle);
}

void ReplayRecorder::EndBattle(BattleEnd end) {
    const CanvasUI& ui = session_->GetCanvasUI();
    ReplayFile replay;
    replay.gameVersion = ThisGameVersion();
    replay.platform = ThisPlatform();
    replay.ads = ads_;
    replay.checksumFrames = options_.checksumFrames;
    replay.start = start_;
    // Only the record is moved out. The start step count is still read from battle_ below, so the
    // reset has to wait.
    replay.battle = std::move(battle_->record);
    replay.battle.endFrame = frames_ - 1;
    replay.battle.end = end;
    replay.battle.stars = end == BattleEnd::Won ? StarsForMushroomsLeft(ui.countMushroom) : 0;
    replay.battle.mushrooms = ui.countMushroom;
    replay.battle.steps = session_->GetWorld().GetTime().GetStepCount() - battle_->startSteps;
    // The whole stream from the game's start-up, not just the battle's part, because a replay
    // begins there.
    replay.stream = stream_.Bytes();
    battle_.reset();
    // Stored before the callback, so GetLastBattle already gives this battle when the callback
    // runs.
    last_ = std::move(replay);
    if (options_.onBattleEnd) options_.onBattleEnd(*last_);
}

}  // namespace sg::replay
