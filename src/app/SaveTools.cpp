// SPDX-License-Identifier: MIT
// Save JSON: {"gm.dat": {"isVersion", "maxLevel", "okLevel", "isRemoveAds",
// "highestFinishedLevel", "dicLevelInfo": [[level, stars], ...]},
//  "ads.dat": {"dicAds": [[key, count], ...]}}, pairs in dictionary order.
#include "app/SaveTools.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/DataFolder.h"
#include "app/JsonLine.h"
#include "persistence/RecordWriter.h"
#include "persistence/SaveFiles.h"
#include "platform/CitedInput.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "scene/SceneLayout.h"

namespace sg {

namespace {

using Json = nlohmann::ordered_json;

// Three outcomes share the value 1, so the code alone does not tell whether an import changed the
// files: kExitInUse is returned before anything is written, kExitNotSynced after both files were
// replaced. For a show, 1 means the JSON was still printed but a record in it stands for an
// unreadable file.
constexpr int kExitUnreadable = 1;
constexpr int kExitInUse = 1;
constexpr int kExitNotSynced = 1;
constexpr int kExitError = 2;
constexpr std::size_t kMaxJsonDepth = 32;
constexpr std::size_t kMaxJsonBytes = 16 << 20;  // far above the JSON of two records the game can read

// An ordered_json keeps its keys in the order they are assigned, so the order of these statements
// is the order in the output. SaveJsonReader demands exactly these keys: one added here and not
// there makes an exported save fail its own import.
Json ToJson(const GameData& game, const AdsData& ads) {
    Json levels = Json::array();
    // Pairs keep the level a number, where a JSON object would need it as a string: level 3 with 2
    // stars becomes [3,2].
    for (const auto& [level, info] : game.dicLevelInfo) levels.push_back(Json::array({level, info.starCount}));
    Json counters = Json::array();
    for (const auto& [key, count] : ads.dicAds) counters.push_back(Json::array({key, count}));
    Json gm = Json::object();
    gm["isVersion"] = game.isVersion;
    gm["maxLevel"] = game.maxLevel;
    gm["okLevel"] = game.okLevel;
    gm["isRemoveAds"] = game.isRemoveAds;
    gm["highestFinishedLevel"] = game.highestFinishedLevel;
    gm["dicLevelInfo"] = std::move(levels);
    Json root = Json::object();
    root[SaveFiles::kGameFileName] = std::move(gm);
    // A braced list whose one item is a pair starting with a string becomes an object, {"dicAds":
    // [...]}, not an array.
    root[SaveFiles::kAdsFileName] = Json{{"dicAds", std::move(counters)}};
    return root;
}

// Checks one part of the JSON after another and keeps the first error, with the
// path of the key where it was found.
class SaveJsonReader {
public:
    // Fills two local records and hands them out only when both parts have passed, so a caller
    // gets no half-read save. The ads part is looked at only once the game part is accepted.
    std::optional<std::pair<GameData, AdsData>> Read(const Json& root) {
        GameData game;
        AdsData ads;
        if (!ExpectObject(root, "the document", {SaveFiles::kGameFileName, SaveFiles::kAdsFileName})) return std::nullopt;
        const Json& gm = root.at(SaveFiles::kGameFileName);
        const std::string g = SaveFiles::kGameFileName;
        // The chain stops at the first part that fails, which leaves that part's message in
        // error_. ExpectObject has to come first: at() throws for a missing key, and nothing in
        // this class catches it. A "maxLevel" given as a string stops here with the path
        // gm.dat.maxLevel.
        if (!ExpectObject(gm, g, {"isVersion", "maxLevel", "okLevel", "isRemoveAds", "highestFinishedLevel", "dicLevelInfo"}) ||
            !ReadInt32(gm.at("isVersion"), g + ".isVersion", game.isVersion) ||
            !ReadInt32(gm.at("maxLevel"), g + ".maxLevel", game.maxLevel) ||
            !ReadInt32(gm.at("okLevel"), g + ".okLevel", game.okLevel) ||
            !ReadBoolean(gm.at("isRemoveAds"), g + ".isRemoveAds", game.isRemoveAds) ||
            !ReadInt32(gm.at("highestFinishedLevel"), g + ".highestFinishedLevel", game.highestFinishedLevel) ||
            !ReadLevels(gm.at("dicLevelInfo"), g + ".dicLevelInfo", game))
            return std::nullopt;
        const Json& adsJson = root.at(SaveFiles::kAdsFileName);
        const std::string a = SaveFiles::kAdsFileName;
        if (!ExpectObject(adsJson, a, {"dicAds"}) || !ReadCounters(adsJson.at("dicAds"), a + ".dicAds", ads))
            return std::nullopt;
        return std::make_pair(std::move(game), std::move(ads));
    }

    // Has a meaning only after Read returned nothing; it is empty until a check fails.
    [[nodiscard]] const std::string& Error() const noexcept { return error_; }

private:
    // Returns false so that a check can record the reason and give its verdict in one statement.
    bool Fail(const std::string& path, const std::string& reason) {
        error_ = path + ": " + reason;
        return false;
    }

    // Every key present, and no other.
    bool ExpectObject(const Json& value, const std::string& path, std::initializer_list<const char*> keys) {
        if (!value.is_object()) return Fail(path, "is not an object");
        // Missing keys are looked for before unknown ones, so a misspelt "maxlevel" is reported as
        // the missing "maxLevel". At the root the key stands alone in the message, without "the
        // document." before it.
        for (const char* key : keys)
            if (!value.contains(key)) return Fail(path == "the document" ? key : path + "." + key, "is missing");
        for (const auto& [key, member] : value.items()) {
            bool known = false;
            for (const char* expected : keys) known = known || key == expected;
            // This key comes from the input, unlike the expected names above, and so goes through
            // CiteInput before it is put into a message.
            if (!known) return Fail(path == "the document" ? CiteInput(key) : path + "." + CiteInput(key), "is not a key of the save JSON");
        }
        return true;
    }

    // Takes integers only: 2.0, "2" and true are refused. `out` is left as it was when the check
    // fails.
    bool ReadInt32(const Json& value, const std::string& path, std::int32_t& out) {
        if (!value.is_number_integer()) return Fail(path, "is not an integer");
        // The parser stores a number without a minus sign as unsigned, and that case must be
        // compared as unsigned. Read as signed, 18446744073709551615 would turn into -1 and pass
        // the range check.
        bool inRange = value.is_number_unsigned()
                           ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                           : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                 value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!inRange) return Fail(path, "is outside the 32-bit range");
        out = static_cast<std::int32_t>(value.get<std::int64_t>());
        return true;
    }

    // 0 and 1 are numbers in JSON and are refused; only the literals true and false pass.
    bool ReadBoolean(const Json& value, const std::string& path, bool& out) {
        if (!value.is_boolean()) return Fail(path, "is not true or false");
        out = value.get<bool>();
        return true;
    }

    // Must pass before an item's [0] and [1] are read, because indexing a constant JSON array past
    // its end is not checked by the library.
    bool ExpectPair(const Json& value, const std::string& path) {
        if (!value.is_array() || value.size() != 2) return Fail(path, "is not a pair [key, value]");
        return true;
    }

    bool ReadLevels(const Json& value, const std::string& path, GameData& game) {
        if (!value.is_array()) return Fail(path, "is not an array of pairs");
        for (std::size_t i = 0; i < value.size(); ++i) {
            // Adding the index and then [0] or [1] names the exact number at fault:
            // gm.dat.dicLevelInfo[2][1] is the star count of the third pair.
            std::string at = path + "[" + std::to_string(i) + "]";
            std::int32_t level = 0;
            LevelInfo info;
            if (!ExpectPair(value[i], at) || !ReadInt32(value[i][0], at + "[0]", level) ||
                !ReadInt32(value[i][1], at + "[1]", info.starCount))
                return false;
            // The levels are array items and not object keys, so ParseStrict cannot see one that
            // repeats. Add reports it by returning false, and the whole import is then refused
            // instead of one of the two entries being chosen.
            if (!game.dicLevelInfo.Add(level, info)) return Fail(at, "level " + std::to_string(level) + " occurs twice");
        }
        return true;
    }

    bool ReadCounters(const Json& value, const std::string& path, AdsData& ads) {
        if (!value.is_array()) return Fail(path, "is not an array of pairs");
        for (std::size_t i = 0; i < value.size(); ++i) {
            std::string at = path + "[" + std::to_string(i) + "]";
            std::int32_t count = 0;
            if (!ExpectPair(value[i], at)) return false;
            // Checked before the conversion in the next step, which would throw for a value that
            // is not a string.
            if (!value[i][0].is_string()) return Fail(at + "[0]", "is not a string");
            std::string key = value[i][0].get<std::string>();
            if (!ReadInt32(value[i][1], at + "[1]", count)) return false;
            if (!ads.dicAds.Add(key, count)) return Fail(at, "key \"" + CiteInput(key) + "\" occurs twice");
        }
        return true;
    }

    // The path and reason of the failure that ended Read. Each caller stops at the first false, so
    // no later message replaces it.
    std::string error_;
};

// Parses the text and rejects an object that names a key twice, which the parser
// itself would let the last one win.
// How deep arrays and objects nest, strings left out; counting stops past the bound.
std::size_t NestingDepth(const std::string& text) {
    // For {"a":[1,{"b":2}]} `depth` climbs to 3 and falls back to 0, and `deepest` stays 3. Kinds
    // of brackets are not matched with each other here; text that mixes them up is left for the
    // parser to refuse.
    std::size_t depth = 0, deepest = 0;
    // `escaped` skips the character after a backslash, so that a quote written as \" does not end
    // the string. Without it, brackets later in that string would be counted as nesting.
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // One level past the bound is enough for the caller to refuse the text, so the rest
            // need not be scanned. Exactly 32 levels still pass.
            if (deepest > kMaxJsonDepth) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The test for a depth above 0 keeps a stray closing bracket from wrapping the
            // unsigned count round to a huge value.
            --depth;
        }
    }
    return deepest;
}

std::optional<Json> ParseStrict(const std::string& text, std::string& error) {
    // A save JSON nests four deep; far deeper input would only exhaust the stack.
    if (NestingDepth(text) > kMaxJsonDepth) {
        error = "arrays and objects nest deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    // One object that is open at this point of the parse: the keys it has named so far, and the
    // one whose value is being read.
    struct Level {
        std::set<std::string> keys;
        std::string current;
    };
    // A stack, outermost object first. Each object has its own key set, so the same key in two
    // different objects is no duplicate. Arrays push nothing, and a path built from this stack has
    // no array indices.
    std::vector<Level> levels;
    std::string duplicate;
    auto callback = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                levels.emplace_back();
                break;
            case Json::parse_event_t::object_end:
                if (!levels.empty()) levels.pop_back();
                break;
            case Json::parse_event_t::key: {
                std::string key = parsed.get<std::string>();
                // A key event comes only inside an object, after its object_start, so the stack is
                // not empty here. For {"gm.dat":{"maxLevel":1,"maxLevel":2}} the second insert
                // fails, the loop adds "gm.dat." from the outer level, and the path becomes
                // gm.dat.maxLevel. Only the first duplicate is kept.
                if (!levels.back().keys.insert(key).second && duplicate.empty()) {
                    for (std::size_t i = 0; i + 1 < levels.size(); ++i) duplicate += levels[i].current + ".";
                    duplicate = CiteInput(duplicate + key);
                }
                levels.back().current = key;
                break;
            }
            default:
                break;
        }
        // False would make the parser drop the value; the callback only watches.
        return true;
    };
    try {
        Json root = Json::parse(text, callback);
        // Looked at after the whole text has parsed, so a syntax error further on is reported in
        // place of a duplicate key.
        if (!duplicate.empty()) {
            error = duplicate + ": the key occurs twice";
            return std::nullopt;
        }
        return root;
    } catch (const Json::exception& e) {
        // The parser's message can quote a piece of the text it read, so it is treated as input
        // too.
        error = CiteInput(e.what());
        return std::nullopt;
    }
}

// The JSON to import, from a file or, for "-", standard input; read up to a bound.
std::optional<std::string> ReadJsonText(const std::string& jsonPath, std::string& error) {
    // With an error code the check does not throw. If the path cannot be examined it counts as no
    // folder, and opening it below reports the failure.
    std::error_code ignored;
    if (jsonPath != "-" && std::filesystem::is_directory(jsonPath, ignored)) {
        error = "cannot read " + CiteInput(jsonPath) + ": it is a folder";
        return std::nullopt;
    }
    std::ifstream file;
    if (jsonPath != "-") {
        file.open(jsonPath, std::ios::binary);
        if (!file) {
            error = "cannot read " + CiteInput(jsonPath);
            return std::nullopt;
        }
    }
    std::istream& input = jsonPath == "-" ? std::cin : file;
    std::string text;
    char buffer[64 * 1024];
    // A short last block makes read() fail although it delivered bytes, which is why gcount() is
    // asked as well. With 70000 bytes, the first pass takes 65536, the second fails but still
    // appends 4464, and the third gets 0 and ends the loop.
    while (input.read(buffer, sizeof buffer) || input.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(input.gcount()));
        // Tested after each block, so no more than one buffer beyond the bound is ever held, even
        // from an endless standard input.
        if (text.size() > kMaxJsonBytes) {
            error = CiteInput(jsonPath) + ": more than " + std::to_string(kMaxJsonBytes) + " bytes, far more than any save";
            return std::nullopt;
        }
    }
    // The end of the input sets only the eof and fail bits; bad() means that reading itself broke
    // off, and the text would be cut short.
    if (input.bad()) {
        error = "cannot read " + CiteInput(jsonPath);
        return std::nullopt;
    }
    return text;
}

}  // namespace

// Three stages, each giving its own message: the text is parsed, the JSON is turned into records,
// and each record is serialised once to measure it. Nothing touches the disk, so a caller can
// refuse the input before it opens the data folder.
Expected<SaveRecords> ReadSaveJson(const std::string& text) {
    std::string parseError;
    std::optional<Json> root = ParseStrict(text, parseError);
    if (!root) return Failure{parseError};
    SaveJsonReader reader;
    auto records = reader.Read(*root);
    if (!records) return Failure{reader.Error()};
    // What the game could not read back is refused here, not found at the next start.
    if (const auto tooLarge = SaveFiles::CheckSize(save::WriteGameData(records->first).size()))
        return Failure{std::string(SaveFiles::kGameFileName) + ": " + *tooLarge};
    // CheckSize returns a message when the size is refused, so a value means failure here, the
    // reverse of `root` and `records` above. The serialised bytes are dropped after measuring.
    if (const auto tooLarge = SaveFiles::CheckSize(save::WriteAdsData(records->second).size()))
        return Failure{std::string(SaveFiles::kAdsFileName) + ": " + *tooLarge};
    return SaveRecords{std::move(records->first), std::move(records->second)};
}

std::string WriteSaveJson(const GameData& game, const AdsData& ads) { return JsonLine(ToJson(game, ads)); }

// The JSON goes to `out` and the warnings to `err`, so the output can be piped into a file even
// when the exit code is 1.
int RunSaveShow(const std::string& dataFolder, std::ostream& out, std::ostream& err) {
    std::error_code ignored;
    // Only a path that exists and is something else is refused. A folder that does not exist yet
    // is let through.
    if (std::filesystem::exists(dataFolder, ignored) && !std::filesystem::is_directory(dataFolder, ignored)) {
        err << "error: the data folder " << CiteInput(dataFolder) << " is not a folder\n";
        return kExitError;
    }
    std::vector<std::string> warnings;
    out << ShowSaves(dataFolder, warnings) << "\n";
    for (const std::string& warning : warnings) err << "warning: " << warning << "\n";
    return warnings.empty() ? 0 : kExitUnreadable;
}

std::string ShowSaves(const std::string& dataFolder, std::vector<std::string>& warnings) {
    FileSystem& files = SystemFileSystem();
    Log log;
    SaveFiles saves(files, dataFolder, log);
    GameData game;
    AdsData ads;
    // Three results are told apart: a failure adds a warning, an empty value leaves the new record
    // in place without one, and a record read replaces it.
    if (auto read = saves.PeekGameData(); !read)
        warnings.push_back(CiteInput(saves.PathOf(SaveFiles::kGameFileName)) + " is unreadable: " + read.Error());
    else if (read.Value())
        game = std::move(*read.Value());
    // Applied before printing, so the JSON holds the progress after bounding, which need not be
    // the numbers in the file.
    SaveFiles::BoundProgress(game, layout::kCampaignLevels);
    if (auto read = saves.PeekAdsData(); !read)
        warnings.push_back(CiteInput(saves.PathOf(SaveFiles::kAdsFileName)) + " is unreadable: " + read.Error());
    else if (read.Value())
        ads = std::move(*read.Value());
    return WriteSaveJson(game, ads);
}

// The text is read and checked before the folder is opened, so input that is refused never takes
// the lock. The lock then stays in a local until the function returns and thus covers the whole of
// SaveBoth.
int RunSaveImport(const std::string& dataFolder, const std::string& jsonPath, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::optional<std::string> text = ReadJsonText(jsonPath, error);
    if (!text) {
        err << "error: " << error << "\n";
        return kExitError;
    }
    Expected<SaveRecords> records = ReadSaveJson(*text);
    if (!records) {
        err << "error: " << CiteInput(jsonPath) << ": " << records.Error() << "\n";
        return kExitError;
    }
    FileSystem& files = SystemFileSystem();
    std::string problem;
    const FolderLock lock = OpenDataFolder(files, dataFolder, err, problem);
    if (!lock.IsHeld()) {
        err << "error: " << problem << "; nothing was written\n";
        // A folder in use gives 1, which a script may retry later; every other reason gives 2.
        return lock.GetOutcome() == FolderLock::Outcome::InUse ? kExitInUse : kExitError;
    }
    Log log;
    SaveFiles saves(files, dataFolder, log);
    const SaveFiles::BothSaved saved = saves.SaveBoth(records.Value().game, records.Value().ads);
    const std::string game = CiteInput(saves.PathOf(SaveFiles::kGameFileName));
    const std::string ads = CiteInput(saves.PathOf(SaveFiles::kAdsFileName));
    // The cases differ in what is now on disk: both files new, both old, only the game record new,
    // or both new but not yet certain to outlast a power cut.
    switch (saved.outcome) {
        case SaveFiles::BothSaved::Outcome::Saved:
            out << "saved " << game << " and " << ads << "\n";
            return 0;
        case SaveFiles::BothSaved::Outcome::NothingReplaced:
            err << "error: nothing was written (" << saved.error << ")\n";
            return kExitError;
        case SaveFiles::BothSaved::Outcome::OnlyGameReplaced:
            err << "error: " << game << " was replaced, but " << ads << " was not (" << saved.error
                << "); import the same file again to finish\n";
            return kExitError;
        case SaveFiles::BothSaved::Outcome::NotSynced:
            err << "warning: saved " << game << " and " << ads << ", but the folder could not be synced (" << saved.error
                << "); a power cut now could undo the import\n";
            return kExitNotSynced;
    }
    // Reached only for an outcome that is none of the cases above.
    return kExitError;
}

}  // namespace sg
