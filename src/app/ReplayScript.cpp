// SPDX-License-Identifier: MIT
// Replay items as script lines.
#include "app/ReplayScript.h"

#include <optional>
#include <ostream>
#include <vector>

#include "app/FloatText.h"
#include "app/SaveTools.h"
#include "menus/GameKeys.h"
#include "persistence/RecordReader.h"
#include "persistence/SaveFiles.h"
#include "replay/ReplayStream.h"

namespace sg {

namespace {

using namespace replay;

// Turns a decoded replay into the text of a scenario script. WriteReplayScript first refuses a
// start that a script cannot reproduce, then rebuilds the saves as JSON and decodes the item
// stream, and only then writes the header. ScriptWriter walks the items in order, holding back
// plain frames so that equal neighbours share one entry; whatever writes another line must flush
// them first, or the script would run those frames late. A closing dump carries the recorded
// outcome. Failures come back as false with the reason in `error`, and `out` may by then hold part
// of a script.
constexpr std::size_t kFramesPerLine = 16;

std::string TickSeconds(std::int64_t ticks) {
    // Enough digits that the runner's nearest tick is this one.
    char text[32];
    std::snprintf(text, sizeof(text), "%.7f", static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond));
    return text;
}

const char* PhaseName(PointerPhase phase) {
    switch (phase) {
        case PointerPhase::Down: return "down";
        case PointerPhase::Drag: return "drag";
        case PointerPhase::Up: return "up";
    }
    // Reached only by a value outside the three enumerators, since each of them returns above.
    return "?";
}

// The `ad` line that gives the scripted services this event; none for one they never raise.
std::optional<std::string> AdLine(const AdTapItem& ad) {
    using What = AdTapItem::What;
    switch (ad.what) {
        case What::BannerLoaded: return "ad banner loaded";
        case What::BannerFailed: return "ad banner failed " + ad.text;
        case What::InterstitialLoaded: return "ad interstitial loaded";
        case What::InterstitialFailed: return "ad interstitial failed " + ad.text;
        case What::InterstitialClosed: return "ad interstitial closed";
        case What::RewardedLoaded: return "ad rewarded loaded";
        case What::RewardedFailed: return "ad rewarded failed " + ad.text;
        case What::RewardedRewarded: return "ad rewarded reward";
        case What::RewardedClosed: return "ad rewarded closed";
        case What::VideoReady: return "ad video ready " + ad.text;
        case What::VideoFinished: {
            static constexpr const char* kOutcomes[] = {"failed", "skipped", "finished"};
            // The value indexes kOutcomes: 0 gives "failed", 1 "skipped" and 2 "finished".
            // Anything else would read outside the array, so it counts as having no line.
            if (ad.value < 0 || ad.value > 2) return std::nullopt;
            return "ad video finish " + ad.text + " " + kOutcomes[ad.value];
        }
        // The callers take nullopt as a reason to stop, so an event without a command ends the
        // conversion instead of silently dropping out of the script.
        default: return std::nullopt;
    }
}

class ScriptWriter {
public:
    ScriptWriter(const ReplayFile& replay, std::ostream& out) : replay_(replay), out_(out) {}

    // Walks by index because an event frame consumes the items up to its EventDoneItem as one
    // group. Stops at the first item that no command can express.
    bool Write(const std::vector<Item>& items, std::string& error) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Item& item = items[i];
            if (const auto* frame = std::get_if<FrameItem>(&item)) {
                AddFrame(frame->realTicks);
                continue;
            }
            if (std::holds_alternative<EventFrameItem>(item)) {
                FlushFrames();
                // The counter is raised first, so only the first event frame takes this way. Its
                // items are not gathered: the loop meets them next and hands them on one by one.
                if (++eventFrames_ == 1) continue;  // the start-up, which the runner makes itself
                std::vector<const Item*> inside;
                // Leaves i on the EventDoneItem, which the outer loop's own ++i then steps over. A
                // stream that ends before one gives a shorter group and ends both loops.
                for (++i; i < items.size() && !std::holds_alternative<EventDoneItem>(items[i]); ++i)
                    inside.push_back(&items[i]);
                if (!WriteEvent(inside, error)) return false;
                continue;
            }
            if (!WriteLoose(item, error)) return false;
        }
        // The last run of frames has no later line to push it out.
        FlushFrames();
        return true;
    }

private:
    // Run-length coding: the lengths 100, 100, 100, 200 become the pairs {100, 3} and {200, 1},
    // written as "frames 100x3 200".
    void AddFrame(std::int64_t ticks) {
        if (!frames_.empty() && frames_.back().first == ticks)
            ++frames_.back().second;
        else
            frames_.push_back({ticks, 1});
        // The limit counts pairs, not frames, so a long stretch of equal frames stays one entry.
        // The sixteenth pair is written as soon as it starts, with a count of 1; a further frame
        // of that length opens the next line.
        if (frames_.size() == kFramesPerLine) FlushFrames();
    }

    void FlushFrames() {
        if (frames_.empty()) return;
        out_ << "frames";
        for (const auto& [ticks, count] : frames_) {
            out_ << " " << ticks;
            if (count > 1) out_ << "x" << count;
        }
        out_ << "\n";
        frames_.clear();
    }

    // A key is looked up by its script name first and by its pad name second. None means that
    // neither lookup knows it, and the callers then fail.
    std::optional<std::string> QueueLine(const InputEvent& input) const {
        if (const auto* pointer = std::get_if<PointerEvent>(&input))
            return std::string("queue pointer ") + PhaseName(pointer->phase) + " " + ShortestFloatText(pointer->position.x) +
                   " " + ShortestFloatText(pointer->position.y);
        if (const auto* focus = std::get_if<FocusChange>(&input))
            return std::string("queue focus ") + (focus->hasFocus ? "gained" : "lost");
        // The two other kinds have returned above; std::get throws if the event holds no Key.
        const Key key = std::get<Key>(input);
        if (const std::optional<std::string> name = ScriptNameOfKey(key)) return "queue key " + *name;
        if (const std::optional<std::string> name = PadNameOfKey(key)) return "queue pad " + *name;
        return std::nullopt;
    }

    // True only for an ad event marked `own` in a game on the scripted services. In a game without
    // services every ad item therefore passes without a line.
    bool IsGivenBack(const Item& item) const {
        const auto* ad = std::get_if<AdItem>(&item);
        return ad && ad->ad.own && replay_.ads == AdServicesKind::Scripted;
    }

    // Outside any frame: a clock moved, an input queued, an event of the scripted services.
    bool WriteLoose(const Item& item, std::string& error) {
        if (const auto* clock = std::get_if<ClockItem>(&item)) {
            FlushFrames();
            out_ << "clock " << TickSeconds(clock->ticks) << "\n";
        } else if (const auto* input = std::get_if<InputItem>(&item)) {
            FlushFrames();
            const std::optional<std::string> line = QueueLine(input->input);
            if (!line) return Unscriptable("a key", error);
            out_ << *line << "\n";
        } else if (IsGivenBack(item)) {
            FlushFrames();
            const std::optional<std::string> line = AdLine(std::get<AdItem>(item).ad);
            if (!line) return Unscriptable("an ad event", error);
            out_ << *line << "\n";
        }
        // Such items do not flush either, so equal frames on both sides of a checksum still merge
        // into one entry.
        return true;  // checksums and what the services did themselves need no line
    }

    // A frame of no length: a tap, a key, an ad event, or inputs queued and dispatched.
    bool WriteEvent(const std::vector<const Item*>& inside, std::string& error) {
        // Inputs and ad lines are gathered before anything is written, because the shortest
        // command depends on the whole group: Down and Up at one point make a `tap`, while a Drag
        // between them needs `queue` lines.
        std::vector<InputEvent> inputs;
        std::vector<std::string> adLines;
        for (const Item* item : inside) {
            if (const auto* input = std::get_if<InputItem>(item)) inputs.push_back(input->input);
            if (IsGivenBack(*item)) {
                const std::optional<std::string> line = AdLine(std::get<AdItem>(*item).ad);
                if (!line) return Unscriptable("an ad event", error);
                adLines.push_back(*line);
            }
        }
        // Each ad line is a frame of its own; a frame that also held inputs dispatches them first.
        for (const std::string& line : adLines) out_ << line << "\n";
        if (inputs.empty()) {
            // A group with neither inputs nor ad lines was still a frame, so a bare dispatch keeps
            // its place.
            if (adLines.empty()) out_ << "dispatch\n";
            return true;
        }
        // front() and back() need at least one input, which the return above ensures. With exactly
        // one, both pointers lead to the same event.
        const auto* down = std::get_if<PointerEvent>(&inputs.front());
        const auto* up = std::get_if<PointerEvent>(&inputs.back());
        // Down at 10,20 and Up at 10,20 make one tap; Up at 10,21 falls through to the queue
        // lines, which keep both positions.
        if (inputs.size() == 2 && down && up && down->phase == PointerPhase::Down && up->phase == PointerPhase::Up &&
            down->position == up->position) {
            out_ << "tap " << ShortestFloatText(down->position.x) << " " << ShortestFloatText(down->position.y) << "\n";
            return true;
        }
        if (inputs.size() == 1 && std::holds_alternative<FocusChange>(inputs.front())) {
            out_ << "focus " << (std::get<FocusChange>(inputs.front()).hasFocus ? "gained" : "lost") << "\n";
            return true;
        }
        // A key with neither name is not refused here. It falls to the loop below, where QueueLine
        // finds no name either and the conversion fails.
        if (inputs.size() == 1 && std::holds_alternative<Key>(inputs.front())) {
            const Key key = std::get<Key>(inputs.front());
            if (const std::optional<std::string> name = ScriptNameOfKey(key)) {
                out_ << "key " << *name << "\n";
                return true;
            }
            if (const std::optional<std::string> name = PadNameOfKey(key)) {
                out_ << "pad " << *name << "\n";
                return true;
            }
        }
        // The general form: each input queued in its recorded order, then a single dispatch, so
        // that they share one frame.
        for (const InputEvent& input : inputs) {
            const std::optional<std::string> line = QueueLine(input);
            if (!line) return Unscriptable("a key", error);
            out_ << *line << "\n";
        }
        out_ << "dispatch\n";
        return true;
    }

    // Always false, so that a caller can set the reason and give up in one return.
    static bool Unscriptable(const char* what, std::string& error) {
        error = std::string("the replay holds ") + what + " that no script command gives";
        return false;
    }

    const ReplayFile& replay_;
    std::ostream& out_;
    std::vector<std::pair<std::int64_t, int>> frames_;  // lengths in ticks, and how many in a row
    // Never reset, so a writer serves one Write only: a second one would not skip its start-up.
    int eventFrames_ = 0;
};

// A file absent from the recording leaves its part at the default value, and files with other
// names are passed over. A recorded file that cannot be read stops the conversion, since defaults
// in its place would begin a different game.
std::optional<std::string> SaveJsonOf(const SessionStart& start, std::string& error) {
    GameData game;
    AdsData ads;
    for (const DataFile& file : start.files) {
        if (file.name == SaveFiles::kGameFileName) {
            Expected<GameData> read = save::ReadGameData(file.bytes);
            if (!read) {
                error = "the game began from a " + file.name + " it could not read (" + read.Error() + ")";
                return std::nullopt;
            }
            game = std::move(read).Value();
        } else if (file.name == SaveFiles::kAdsFileName) {
            Expected<AdsData> read = save::ReadAdsData(file.bytes);
            if (!read) {
                error = "the game began from a " + file.name + " it could not read (" + read.Error() + ")";
                return std::nullopt;
            }
            ads = std::move(read).Value();
        }
    }
    return WriteSaveJson(game, ads);
}

}  // namespace

// When several reasons hold, the first in this order is reported: draws, clock, ad services, data
// folder, saves, stream. None of these checks has written to `out`.
bool WriteReplayScript(const ReplayFile& replay, std::ostream& out, std::string& error) {
    const SessionStart& start = replay.start;
    if (start.draws != 0) {
        error = "its game began with " + std::to_string(start.draws) +
                " random draws made (after a restart); a script begins on a fresh seed";
        return false;
    }
    if (start.playOffsetTicks != 0) {
        error = "its game began with the play clock apart from the wall clock (after a restart)";
        return false;
    }
    // Without this check a game on other services would lose its ad events unnoticed, because
    // IsGivenBack lets only the scripted ones through.
    if (replay.ads != AdServicesKind::Scripted && replay.ads != AdServicesKind::None) {
        error = std::string("its game ran on the ") + NameOf(replay.ads) +
                " advertising services; a script runs on the scripted ones";
        return false;
    }
    if (!start.saves) {
        error = "its game had no data folder; a script always has one";
        return false;
    }
    const std::optional<std::string> saves = SaveJsonOf(start, error);
    if (!saves) return false;
    Expected<std::vector<Item>> items = ReadStream(replay.stream);
    if (!items) {
        error = items.Error();
        return false;
    }

    // Levels are stored from 0 and shown from 1, so battle.level 6 reads "campaign level 7". The
    // save JSON must be a single line, as a line break would carry the rest of it out of the `#!`
    // line.
    const BattleRecord& battle = replay.battle;
    out << "# The replay of "
        << (battle.mode == EWarType::Campaing ? "campaign level " + std::to_string(battle.level + 1) : "an open battle")
        << " (" << NameOf(battle.end) << ", " << battle.mushrooms << " mushrooms kept, " << battle.steps
        << " steps) as a scenario script, made by Shroomguard " << replay.gameVersion << ".\n"
        << "# Run it in a data folder of its own that holds the recorded saves (the JSON below):\n"
        << "#   shroomguard save import SAVES.json --data-dir DIR\n"
        << "#   shroomguard script THIS.sgs --data-dir DIR --seed " << start.seed << "\n"
        << "#! seed " << start.seed << "\n"
        << "#! save " << *saves << "\n";
    ScriptWriter writer(replay, out);
    if (!writer.Write(items.Value(), error)) return false;
    // An end that is neither Won nor Lost writes false for both flags, so one cannot be derived
    // from the other.
    out << "dump\n"
        << "#> {\"isWin\": " << (battle.end == BattleEnd::Won ? "true" : "false")
        << ", \"isLost\": " << (battle.end == BattleEnd::Lost ? "true" : "false")
        << ", \"countMushroom\": " << battle.mushrooms << "}\n";
    return true;
}

}  // namespace sg
