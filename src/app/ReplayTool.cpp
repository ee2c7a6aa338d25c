// SPDX-License-Identifier: MIT
// `replay FILE` and `report`.
#include "app/ReplayTool.h"

#include <chrono>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/JsonLine.h"
#include "app/ReplayScript.h"
#include "app/ReplayShelf.h"
#include "app/SaveTools.h"
#include "platform/CitedInput.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "replay/ReplayPlayer.h"

namespace sg {

namespace {

// Plays a recorded battle again and tells whether it came out the same, and gathers a data
// folder's state into one bug report. RunReplay reads and decodes the file, then either prints it
// as a script or plays it to the end and writes one line of JSON; messages for people go to `err`.
// RunReport packs the newest replay, the log and the saves into a single JSON file, and goes on
// without a replay or log it cannot read. A replay that parts from its recording exits with 1, one
// that cannot be read or opened with 2.
constexpr int kExitMismatch = 1;
constexpr int kExitError = 2;
// 64 * 2^20 = 67108864 bytes; both commands read replays under this limit.
constexpr std::size_t kMaxReplayBytes = 64u << 20;
constexpr const char* kReportFileName = "bug-report.json";
constexpr int kReportFormat = 1;

// Serves the replayed and the recorded outcome alike, so that both have the same keys in a
// mismatch line. An end that is neither Won nor Lost sets both flags to false.
nlohmann::ordered_json OutcomeJson(const replay::ReplayOutcome& outcome) {
    return {{"end", replay::NameOf(outcome.end)},
            {"won", outcome.end == replay::BattleEnd::Won},
            {"lost", outcome.end == replay::BattleEnd::Lost},
            {"stars", outcome.stars},
            {"mushroomsKept", outcome.mushrooms},
            {"steps", outcome.steps}};
}

}  // namespace

Expected<replay::ReplayFile> ReadReplayFile(const std::string& path) {
    FileContents read = SystemFileSystem().ReadFile(path, kMaxReplayBytes);
    if (read.outcome == FileContents::Outcome::Missing) return Failure{"no file " + CiteInput(path)};
    if (read.outcome == FileContents::Outcome::Failed) return Failure{"cannot read " + CiteInput(path) + ": " + read.error};
    // A cut read holds only part of the file, so it is refused before DecodeReplay could blame the
    // contents.
    if (read.cut) return Failure{CiteInput(path) + " is larger than any replay (" + std::to_string(kMaxReplayBytes) + " bytes)"};
    Expected<replay::ReplayFile> decoded = replay::DecodeReplay(read.bytes);
    if (!decoded) return Failure{CiteInput(path) + ": " + decoded.Error()};
    return decoded;
}

int RunReplay(const std::string& path, const ReplayToolOptions& options, std::ostream& out, std::ostream& err) {
    Expected<replay::ReplayFile> read = ReadReplayFile(path);
    if (!read) {
        err << "error: " << read.Error() << "\n";
        return kExitError;
    }
    // The script is printed without playing the replay, so exit code 0 here says nothing about a
    // match.
    if (options.printScript) {
        std::string error;
        if (!WriteReplayScript(read.Value(), out, error)) {
            err << "error: " << CiteInput(path) << ": " << error << "\n";
            return kExitError;
        }
        return 0;
    }
    // Copied out before the next line moves the file into the player; the JSON line and the
    // mismatch branch still need it.
    const replay::BattleRecord recorded = read.Value().battle;
    auto opened = replay::ReplayPlayer::Open(std::move(read).Value());
    if (!opened) {
        err << "error: " << CiteInput(path) << ": " << opened.Error() << "\n";
        return kExitError;
    }
    // Refers to the object behind `opened`, which must outlive the last use of `player`.
    replay::ReplayPlayer& player = *opened.Value();
    player.RunToEnd();

    const replay::ReplayOutcome outcome = player.GetOutcome();
    const bool matched = player.MatchesRecording();
    nlohmann::ordered_json line{{"mode", ToString(recorded.mode)}};
    // A recorded level 6 is written as 7. An open battle gets null, so the key is there in both
    // cases.
    line["level"] = recorded.mode == EWarType::Campaing ? nlohmann::ordered_json(recorded.level + 1) : nullptr;
    // update merges the outcome's keys into the top level instead of nesting them.
    line.update(OutcomeJson(outcome));
    line["frames"] = player.GetFramesRun();
    line["matched"] = matched;
    if (!matched) {
        // The braces fill ReplayOutcome by position: end, stars, mushrooms, steps. Reordering its
        // fields means reordering these.
        line["recorded"] = OutcomeJson({recorded.end, recorded.stars, recorded.mushrooms, recorded.steps});
        if (const auto& divergence = player.GetDivergence()) {
            line["divergedAtFrame"] = divergence->frame;
            line["divergence"] = divergence->what;
        }
    }
    if (options.report) {
        nlohmann::ordered_json lanes = nlohmann::ordered_json::array();
        int lane = 1;
        for (const replay::LaneFigures& figures : player.GetLanes())
            lanes.push_back({{"lane", lane++},
                             {"defendersPlaced", figures.defendersPlaced},
                             {"defendersLost", figures.defendersLost},
                             {"creaturesCome", figures.creaturesCome},
                             {"creaturesStopped", figures.creaturesStopped}});
        line["lanes"] = std::move(lanes);
    }
    out << JsonLine(line) << "\n";
    if (matched) return 0;
    // A mismatch can come without a divergence, hence the second message, which names no frame.
    if (const auto& divergence = player.GetDivergence())
        err << "shroomguard: the replay parted from its recording at frame " << divergence->frame << ": "
            << divergence->what << "\n";
    else
        err << "shroomguard: the replay ended otherwise than recorded\n";
    return kExitMismatch;
}

// Three bytes make four characters of 6 bits each. The single byte 77 becomes the chunk 77 << 16,
// whose top two groups are 19 and 16, giving "TQ" and then "==" for the two absent bytes.
std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Rounded up to whole groups, padding included: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t chunk = (static_cast<std::uint32_t>(bytes[i]) << 16) |
                                    (i + 1 < bytes.size() ? static_cast<std::uint32_t>(bytes[i + 1]) << 8 : 0) |
                                    (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        text += kAlphabet[(chunk >> 18) & 63];
        text += kAlphabet[(chunk >> 12) & 63];
        text += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return text;
}

int RunReport(const std::string& dataFolder, std::ostream& out, std::ostream& err) {
    FileSystem& files = SystemFileSystem();
    ReplayShelf shelf(files, dataFolder);

    nlohmann::ordered_json report{{"report", kReportFormat},
                                  {"version", replay::ThisGameVersion()},
                                  {"platform", replay::ThisPlatform()}};
    // Set to null first so that the key is there, and in this position, even when no replay can be
    // added.
    report["replay"] = nullptr;
    if (const std::optional<std::string> newest = shelf.FindNewest()) {
        FileContents read = files.ReadFile(*newest, kMaxReplayBytes);
        if (read.outcome == FileContents::Outcome::Read && !read.cut)
            report["replay"] = {{"name", newest->substr(newest->find_last_of('/') + 1)}, {"base64", Base64(read.bytes)}};
        else
            err << "warning: the last replay " << CiteInput(*newest) << " could not be read; the report goes without it\n";
    }
    nlohmann::ordered_json log = nlohmann::ordered_json::array();
    FileContents logText = files.ReadFile(dataFolder + "/" + ReplayShelf::kLogFileName, 1u << 20);
    // A missing or unreadable log leaves an empty array, without a warning.
    if (logText.outcome == FileContents::Outcome::Read) {
        std::istringstream lines(std::string(logText.bytes.begin(), logText.bytes.end()));
        std::vector<std::string> kept;
        for (std::string line; std::getline(lines, line);) kept.push_back(line);
        // Compared before subtracting because the sizes are unsigned and a shorter log would wrap
        // around. With 5 lines too many, `from` is 5 and the last kRecentLines remain.
        const std::size_t from = kept.size() > Log::kRecentLines ? kept.size() - Log::kRecentLines : 0;
        for (std::size_t i = from; i < kept.size(); ++i) log.push_back(kept[i]);
    }
    report["log"] = std::move(log);
    std::vector<std::string> warnings;
    // Parsed so that the saves nest as JSON and not as one quoted string; parse throws on text
    // that is not valid JSON. ShowSaves is handed `warnings`, so it must run before the next line
    // copies them.
    report["saves"] = nlohmann::ordered_json::parse(ShowSaves(dataFolder, warnings));
    report["saveWarnings"] = warnings;

    const std::string text = JsonLine(report) + "\n";
    const Replacement written =
        ReplaceFile(files, dataFolder, kReportFileName, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    // As with the replays, a report in place but not synced counts as written.
    if (written.outcome == Replacement::Outcome::NotReplaced) {
        err << "error: the report could not be written into " << CiteInput(dataFolder) << ": " << written.status.error << "\n";
        return 1;
    }
    out << dataFolder << "/" << kReportFileName << "\n";
    return 0;
}

}  // namespace sg
