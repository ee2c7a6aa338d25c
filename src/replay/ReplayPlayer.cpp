// SPDX-License-Identifier: MIT
// The player: the recorded items given to a headless game, and the game checked
// against the recording.
#include "replay/ReplayPlayer.h"

#include <cmath>
#include <utility>

#include "battle/CanvasUI.h"
#include "battle/StarRule.h"
#include "platform/WorldTap.h"
#include "platform/ads/AdFreeAds.h"
#include "platform/ads/ScriptedAds.h"
#include "platform/ads/SimulatedAds.h"
#include "replay/GameChecksum.h"
#include "scene/SceneLayout.h"
#include "units/EnemyS.h"
#include "units/Warrior.h"

namespace sg::replay {

namespace {

// The recorded files are put under this folder and the game is told to use it as its data folder,
// so the two uses in the constructor must agree.
constexpr const char* kReplayFolder = "/replay";

// Joins the call operators of several lambdas so that std::visit picks one by the item's type.
// There is no catch-all lambda at its uses, so a new kind of item does not compile until each
// visit handles it.
template <class... Fns>
struct Overloaded : Fns... {
    using Fns::operator()...;
};
template <class... Fns>
Overloaded(Fns...) -> Overloaded<Fns...>;

// Parts at their zero value are left out, except that an answer prints even when it is no. With
// slot 2, text "a" and a yes answer the message ends in: #2 "a" = yes.
std::string DescribeAd(const AdTapItem& ad) {
    std::string text = std::string("ad ") + NameOf(ad.what);
    if (ad.slot) text += " #" + std::to_string(ad.slot);
    if (!ad.text.empty()) text += " \"" + ad.text + "\"";
    if (ad.IsAnswer()) text += ad.value ? " = yes" : " = no";
    else if (ad.value) text += " " + std::to_string(ad.value);
    return text;
}

// The match is exact, with no tolerance: x must equal one of the row values. Anything else gives
// -1, which the tally takes as "in no lane" and skips.
int LaneOf(float x) {
    for (std::size_t i = 0; i < layout::kRowX.size(); ++i)
        if (x == layout::kRowX[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::string Describe(const Item& item) {
    return std::visit(Overloaded{
                          [](const FrameItem& frame) { return "a frame of " + std::to_string(frame.realTicks) + " ticks"; },
                          [](const ClockItem& clock) { return "the clock moved " + std::to_string(clock.ticks) + " ticks"; },
                          [](const EventFrameItem&) { return std::string("a frame of no length"); },
                          [](const EventDoneItem&) { return std::string("the end of an event"); },
                          [](const InputItem&) { return std::string("an input"); },
                          [](const AdItem& ad) { return DescribeAd(ad.ad); },
                          [](const ChecksumItem&) { return std::string("a checksum"); },
                      },
                      item);
}

// Every check comes before a game is built, so a refused replay costs no scene and the caller gets
// the reason instead of a player.
Expected<std::unique_ptr<ReplayPlayer>> ReplayPlayer::Open(ReplayFile replay) {
    if (replay.gameVersion != ThisGameVersion())
        return Failure{"the replay was made by Shroomguard " + replay.gameVersion + ", and this is " + ThisGameVersion() +
                       ": only the same build plays it the same way"};
    Expected<std::vector<Item>> items = ReadStream(replay.stream);
    if (!items) return Failure{items.Error()};
    // The first frame item is what makes RunTopLevel call Begin. Were it an ordinary frame, the
    // game would be asked to run without having been started.
    if (items.Value().empty() || !std::holds_alternative<EventFrameItem>(items.Value().front()))
        return Failure{"damaged replay: its stream does not begin with the game's start-up"};
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<ReplayPlayer>(new ReplayPlayer(std::move(replay), std::move(items).Value()));
}

ReplayPlayer::ReplayPlayer(ReplayFile replay, std::vector<Item> items)
    : replay_(std::move(replay)), items_(std::move(items)), lanes_(layout::kRowX.size()) {
    // Both kinds of frame count, as they do in framesRun_, so the two numbers can be compared for
    // progress.
    for (const Item& item : items_)
        if (std::holds_alternative<FrameItem>(item) || std::holds_alternative<EventFrameItem>(item)) ++frameCount_;

    const SessionStart& start = replay_.start;
    for (const DataFile& file : start.files) files_.PutFile(std::string(kReplayFolder) + "/" + file.name, file.bytes);
    // The game keeps using files_, so files_ is declared before game_ and is destroyed after it. A
    // session that had no data folder gets no file system at all, and the game makes no services
    // of its own, since the recorded kind is set up below.
    game_ = std::make_unique<HeadlessGame>(HeadlessOptions{
        .seed = start.seed, .files = start.saves ? &files_ : nullptr, .dataFolder = kReplayFolder, .ads = false});
    World& world = game_->GetWorld();
    // The game exists but has not begun: Begin runs only with the first item. The clocks, random
    // source and step count must be set in between, or the start-up would already read other
    // values than the recorded one did.
    game_->GetHarness().GetClock().Advance(start.wallTicks);
    world.GetPlayClock().Restore(start.playOffsetTicks);
    world.GetRandom().Restore(start.seed, start.draws);
    world.GetTime().RestoreStepCount(start.steps);

    switch (replay_.ads) {
        case AdServicesKind::None: break;
        case AdServicesKind::Scripted:
            services_ = std::make_unique<ScriptedAds>();
            // From here on, recorded items marked as the services' own are played into them by
            // GiveBack, and the live echo of such an item is not compared.
            giveBack_ = true;
            break;
        case AdServicesKind::Simulated: services_ = std::make_unique<SimulatedAds>(world); break;
        case AdServicesKind::AdFree: services_ = std::make_unique<AdFreeAds>(world); break;
    }
    if (services_) {
        // The tap reports what passes at the services to OnAdItem. The cast is made here because
        // AdTapListener is a private base, which std::make_unique could not convert to.
        tap_ = std::make_unique<AdServicesTap>(*services_, static_cast<AdTapListener&>(*this));
        world.SetAds(tap_.get());
    }
}

ReplayPlayer::~ReplayPlayer() {
    // The scene goes before the services it uses.
    game_->GetWorld().ClearScene();
    // The tap belongs to this player, so the world lets go of it before the members are destroyed.
    game_->GetWorld().SetAds(nullptr);
}

void ReplayPlayer::Diverge(std::string what) {
    // Only the first difference is kept, as later ones tend to follow from it. The frame is
    // zero-based: with five frames begun it is 4, and before the first frame it is 0.
    if (!divergence_) divergence_ = Divergence{framesRun_ == 0 ? 0 : framesRun_ - 1, std::move(what)};
}

std::int64_t ReplayPlayer::GetNextFrameTicks() const {
    // Looks ahead without moving the cursor, past clock, input, ad and checksum items. The result
    // is 0 both for an event frame and when no frame is left, so compare GetFramesRun with
    // GetFrameCount to tell these apart.
    for (std::size_t i = cursor_; i < items_.size(); ++i) {
        if (const auto* frame = std::get_if<FrameItem>(&items_[i])) return frame->realTicks;
        if (std::holds_alternative<EventFrameItem>(items_[i])) return 0;
    }
    return 0;
}

void ReplayPlayer::OnAdItem(const AdTapItem& live) {
    if (giveBack_ && live.own) return;  // given back from the recording just now
    // The tap calls this while the game runs, when the cursor already stands past the item being
    // played. The next item should therefore be the very call or answer just made. An ad item is
    // used up even if it differs, but an item of another kind stays for its own turn.
    const auto* recorded = cursor_ < items_.size() ? std::get_if<AdItem>(&items_[cursor_]) : nullptr;
    if (recorded) ++cursor_;
    if (recorded && recorded->ad == live) return;
    // Names the recorded ad item if there was one, otherwise the item of another kind at the
    // cursor, or the end of the stream.
    Diverge("the advertising services had " + DescribeAd(live) + " where the recording has " +
            (recorded ? DescribeAd(recorded->ad) : cursor_ < items_.size() ? Describe(items_[cursor_]) : "nothing more"));
}

// Raises one recorded event in the scripted services. False means that they refused it or that the
// item is not an event they can raise, and the callers turn that into a divergence.
bool ReplayPlayer::GiveBack(const AdTapItem& ad) {
    auto* scripted = dynamic_cast<ScriptedAds*>(services_.get());
    if (!scripted) return false;
    using What = AdTapItem::What;
    switch (ad.what) {
        case What::BannerLoaded: return scripted->LoadBanner();
        case What::BannerFailed: return scripted->FailBanner(ad.text);
        case What::InterstitialLoaded: return scripted->LoadInterstitial();
        case What::InterstitialFailed: return scripted->FailInterstitial(ad.text);
        case What::InterstitialClosed: return scripted->CloseInterstitial();
        case What::RewardedLoaded: scripted->LoadRewarded(); return true;
        case What::RewardedFailed: scripted->FailRewarded(ad.text); return true;
        case What::RewardedRewarded: scripted->RewardRewarded(); return true;
        case What::RewardedClosed: scripted->CloseRewarded(); return true;
        case What::VideoReady: scripted->MakeReady(ad.text); return true;
        // The outcome travels as a plain number in the item's value and is turned back into the
        // enum here.
        case What::VideoFinished: return scripted->FinishVideo(ad.text, static_cast<VideoAdOutcome>(ad.value));
        default: return false;
    }
}

// Runs inside the game's event frame and uses up items to the end-of-event mark, so that they act
// at the point in the frame where they were recorded.
void ReplayPlayer::RunEventItems() {
    // What the recorded event did: inputs queued and events of the scripted services.
    while (cursor_ < items_.size()) {
        const Item& item = items_[cursor_];
        if (std::holds_alternative<EventDoneItem>(item)) {
            ++cursor_;
            return;
        }
        if (const auto* input = std::get_if<InputItem>(&item)) {
            ++cursor_;
            QueueInput(game_->GetWorld(), input->input);
        } else if (const auto* ad = std::get_if<AdItem>(&item); ad && giveBack_ && ad->ad.own) {
            // The cursor moves before the event is raised, because the game may call the services
            // in response and OnAdItem then compares that call with the item after this one.
            ++cursor_;
            if (!GiveBack(ad->ad)) Diverge("the scripted services could not give back " + DescribeAd(ad->ad));
        } else if (std::holds_alternative<AdItem>(item)) {
            ++cursor_;
            // OnAdItem would have used this item up had the game made the call, so finding it here
            // means that the replay left it out. The loop goes on with the next item.
            Diverge("the recording has " + Describe(item) + " that the replay's services did not make");
        } else {
            // A frame, clock or checksum item cannot belong to an event. It is left at the cursor
            // for Step to run.
            Diverge("the recording has " + Describe(item) + " within an event");
            return;
        }
    }
}

void ReplayPlayer::RunTopLevel(const Item& item) {
    std::visit(Overloaded{
                   [&](const FrameItem& frame) {
                       // Counted before the frame runs, so that a divergence found during it
                       // carries this frame's own index.
                       ++framesRun_;
                       if (!game_->Frame(frame.realTicks)) Diverge("the game had quit where the recording runs a frame");
                   },
                   [&](const ClockItem& clock) { game_->GetHarness().GetClock().Advance(clock.ticks); },
                   [&](const EventFrameItem&) {
                       ++framesRun_;
                       if (framesRun_ == 1) {
                           // Begin takes no callback for the items, so an end-of-event mark from
                           // the start-up comes back to this level, where it is passed over.
                           game_->Begin();  // the start-up: the scene built, then its event frame
                           return;
                       }
                       if (game_->HasQuit()) {
                           Diverge("the game had quit where the recording runs a frame");
                           return;
                       }
                       game_->EventFrame([&] { RunEventItems(); });
                   },
                   [&](const EventDoneItem&) {},
                   [&](const InputItem& input) { QueueInput(game_->GetWorld(), input.input); },
                   [&](const AdItem& ad) {
                       // An event that came between two frames is given back here. Any other ad
                       // item at this level is one that the game did not ask for in its turn.
                       if (giveBack_ && ad.ad.own) {
                           if (!GiveBack(ad.ad)) Diverge("the scripted services could not give back " + DescribeAd(ad.ad));
                           return;
                       }
                       Diverge("the recording has " + DescribeAd(ad.ad) + " that the replay's services did not make");
                   },
                   [&](const ChecksumItem& checksum) {
                       // The checksum was taken after the frame before it in the stream, and it is
                       // compared before the next one runs.
                       if (ChecksumOf(game_->GetSession()) != checksum.value)
                           Diverge("the game's state differs from the recording's");
                   },
               },
               item);
}

bool ReplayPlayer::Step() {
    while (cursor_ < items_.size()) {
        // The cursor moves on before the item runs, since OnAdItem and RunEventItems read on from
        // the cursor while it does.
        const Item& item = items_[cursor_++];
        const bool frame = std::holds_alternative<FrameItem>(item) || std::holds_alternative<EventFrameItem>(item);
        RunTopLevel(item);
        if (!frame) continue;
        // Taken after the battle's first frame has run, as the recorder does. With startFrame 4
        // that is when framesRun_ reaches 5.
        if (framesRun_ == replay_.battle.startFrame + 1) battleStartSteps_ = game_->GetWorld().GetTime().GetStepCount();
        if (IsInBattle()) TallyLanes();
        return true;
    }
    // Items after the last frame, such as a final checksum, have been run by now, so this last
    // call still matters to MatchesRecording.
    return false;
}

void ReplayPlayer::RunToEnd() {
    while (Step()) {
    }
}

ReplayOutcome ReplayPlayer::GetOutcome() const {
    ReplayOutcome outcome;
    if (!game_->GetSession().HasCanvasUI()) return outcome;
    const CanvasUI& ui = game_->GetCanvasUI();
    // The same test as in the recorder's WatchBattle. The two must stay alike, or a faithful
    // replay would report another end.
    const bool running = ui.warType != EWarType::Pause && !ui.isWin && !ui.isLost;
    // A battle still running where the replay stands counts as quit. One that stopped with neither
    // a win nor a loss counts as left.
    outcome.end = ui.isWin ? BattleEnd::Won : ui.isLost ? BattleEnd::Lost : running ? BattleEnd::Quit : BattleEnd::Left;
    outcome.stars = ui.isWin ? StarsForMushroomsLeft(ui.countMushroom) : 0;
    outcome.mushrooms = ui.countMushroom;
    outcome.steps = game_->GetWorld().GetTime().GetStepCount() - battleStartSteps_;
    return outcome;
}

bool ReplayPlayer::MatchesRecording() const {
    // The items must be used up as well, so call RunToEnd first. An endFrame of 99 then needs
    // exactly 100 frames run.
    if (divergence_ || !IsAtEnd()) return false;
    const ReplayOutcome outcome = GetOutcome();
    const BattleRecord& recorded = replay_.battle;
    return outcome.end == recorded.end && outcome.stars == recorded.stars && outcome.mushrooms == recorded.mushrooms &&
           outcome.steps == recorded.steps && framesRun_ == recorded.endFrame + 1;
}

// Compares the field after this frame with the field after the previous one, knowing each unit by
// its address. The addresses serve only as keys and are not followed.
void ReplayPlayer::TallyLanes() {
    if (!game_->GetSession().HasCanvasUI()) return;
    const CanvasUI& ui = game_->GetCanvasUI();
    // What the end of a battle takes off the field is no defender lost.
    if (ui.warType == EWarType::Pause || ui.isWin || ui.isLost) return;
    std::map<const void*, int> onField;
    for (const Ref<Warrior>& warrior : ui.warriors) {
        if (!warrior) continue;
        const int lane = LaneOf(warrior->GetTransform().GetPosition().x);
        if (lane < 0) continue;
        onField[warrior.Get()] = lane;
        if (!defenderLanes_.contains(warrior.Get())) ++lanes_[static_cast<std::size_t>(lane)].defendersPlaced;
    }
    // A defender seen last time but not now is lost, and it counts for the lane where it was last
    // seen.
    for (const auto& [defender, lane] : defenderLanes_)
        if (!onField.contains(defender)) ++lanes_[static_cast<std::size_t>(lane)].defendersLost;
    defenderLanes_ = std::move(onField);

    std::map<const void*, bool> creatures;
    for (const Ref<EnemyS>& enemy : ui.enemies) {
        if (!enemy) continue;
        const int lane = LaneOf(enemy->GetTransform().GetPosition().x);
        if (lane < 0) continue;
        LaneFigures& figures = lanes_[static_cast<std::size_t>(lane)];
        const auto seen = creatures_.find(enemy.Get());
        const bool stopped = enemy->energy <= 0.0f;
        if (seen == creatures_.end()) ++figures.creaturesCome;
        // Counted once, at the change to no energy. A creature first seen with none counts as both
        // come and stopped.
        if (stopped && (seen == creatures_.end() || !seen->second)) ++figures.creaturesStopped;
        creatures[enemy.Get()] = stopped;
    }
    creatures_ = std::move(creatures);
}

}  // namespace sg::replay
