// Save JSON: {"gm.dat": {"isVersion", "maxLevel", "okLevel", "isRemoveAds",
// "highestFinishedLevel", "dicLevelInfo": [[level, stars], ...]},
//  "ads.dat": {"dicAds": [[key, count], ...]}}, pairs in dictionary order.
#include "app/SaveTools.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "persistence/SaveFiles.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace sg {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kExitUnreadable = 1;
constexpr int kExitError = 2;

Json ToJson(const GameData& game, const AdsData& ads) {
    Json levels = Json::array();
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
    root[SaveFiles::kAdsFileName] = Json{{"dicAds", std::move(counters)}};
    return root;
}

// Checks one part of the JSON after another and keeps the first error, with the
// path of the key where it was found.
class SaveJsonReader {
public:
    std::optional<std::pair<GameData, AdsData>> Read(const Json& root) {
        GameData game;
        AdsData ads;
        if (!ExpectObject(root, "the document", {SaveFiles::kGameFileName, SaveFiles::kAdsFileName})) return std::nullopt;
        const Json& gm = root.at(SaveFiles::kGameFileName);
        const std::string g = SaveFiles::kGameFileName;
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

    [[nodiscard]] const std::string& Error() const noexcept { return error_; }

private:
    bool Fail(const std::string& path, const std::string& reason) {
        error_ = path + ": " + reason;
        return false;
    }

    // Every key present, and no other.
    bool ExpectObject(const Json& value, const std::string& path, std::initializer_list<const char*> keys) {
        if (!value.is_object()) return Fail(path, "is not an object");
        for (const char* key : keys)
            if (!value.contains(key)) return Fail(path == "the document" ? key : path + "." + key, "is missing");
        for (const auto& [key, member] : value.items()) {
            bool known = false;
            for (const char* expected : keys) known = known || key == expected;
            if (!known) return Fail(path == "the document" ? key : path + "." + key, "is not a key of the save JSON");
        }
        return true;
    }

    bool ReadInt32(const Json& value, const std::string& path, std::int32_t& out) {
        if (!value.is_number_integer()) return Fail(path, "is not an integer");
        bool inRange = value.is_number_unsigned()
                           ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                           : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                 value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!inRange) return Fail(path, "is outside the 32-bit range");
        out = static_cast<std::int32_t>(value.get<std::int64_t>());
        return true;
    }

    bool ReadBoolean(const Json& value, const std::string& path, bool& out) {
        if (!value.is_boolean()) return Fail(path, "is not true or false");
        out = value.get<bool>();
        return true;
    }

    bool ExpectPair(const Json& value, const std::string& path) {
        if (!value.is_array() || value.size() != 2) return Fail(path, "is not a pair [key, value]");
        return true;
    }

    bool ReadLevels(const Json& value, const std::string& path, GameData& game) {
        if (!value.is_array()) return Fail(path, "is not an array of pairs");
        for (std::size_t i = 0; i < value.size(); ++i) {
            std::string at = path + "[" + std::to_string(i) + "]";
            std::int32_t level = 0;
            LevelInfo info;
            if (!ExpectPair(value[i], at) || !ReadInt32(value[i][0], at + "[0]", level) ||
                !ReadInt32(value[i][1], at + "[1]", info.starCount))
                return false;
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
            if (!value[i][0].is_string()) return Fail(at + "[0]", "is not a string");
            std::string key = value[i][0].get<std::string>();
            if (!ReadInt32(value[i][1], at + "[1]", count)) return false;
            if (!ads.dicAds.Add(key, count)) return Fail(at, "key \"" + key + "\" occurs twice");
        }
        return true;
    }

    std::string error_;
};

// Parses the text and rejects an object that names a key twice, which the parser
// itself would let the last one win.
std::optional<Json> ParseStrict(const std::string& text, std::string& error) {
    struct Level {
        std::set<std::string> keys;
        std::string current;
    };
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
                if (!levels.back().keys.insert(key).second && duplicate.empty()) {
                    for (std::size_t i = 0; i + 1 < levels.size(); ++i) duplicate += levels[i].current + ".";
                    duplicate += key;
                }
                levels.back().current = key;
                break;
            }
            default:
                break;
        }
        return true;
    };
    try {
        Json root = Json::parse(text, callback);
        if (!duplicate.empty()) {
            error = duplicate + ": the key occurs twice";
            return std::nullopt;
        }
        return root;
    } catch (const Json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

void WriteLogTo(Log& log, std::ostream& err) {
    for (const LogEntry& entry : log.TakeEntries()) err << "error: " << entry.text << "\n";
}

}  // namespace

int RunSaveShow(const std::string& dataFolder, std::ostream& out, std::ostream& err) {
    PosixFileSystem files;
    Log log;
    SaveFiles saves(files, dataFolder, log);
    int exitCode = 0;
    GameData game;
    AdsData ads;
    if (auto read = saves.PeekGameData(); !read) {
        err << "warning: " << saves.PathOf(SaveFiles::kGameFileName) << " is unreadable: " << read.Error() << "\n";
        exitCode = kExitUnreadable;
    } else if (read.Value()) {
        game = std::move(*read.Value());
    }
    if (auto read = saves.PeekAdsData(); !read) {
        err << "warning: " << saves.PathOf(SaveFiles::kAdsFileName) << " is unreadable: " << read.Error() << "\n";
        exitCode = kExitUnreadable;
    } else if (read.Value()) {
        ads = std::move(*read.Value());
    }
    out << ToJson(game, ads).dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
    return exitCode;
}

int RunSaveImport(const std::string& dataFolder, const std::string& jsonPath, std::ostream& out, std::ostream& err) {
    std::ifstream input(jsonPath, std::ios::binary);
    if (!input) {
        err << "error: cannot read " << jsonPath << "\n";
        return kExitError;
    }
    std::ostringstream text;
    text << input.rdbuf();
    std::string parseError;
    std::optional<Json> root = ParseStrict(text.str(), parseError);
    if (!root) {
        err << "error: " << jsonPath << ": " << parseError << "\n";
        return kExitError;
    }
    SaveJsonReader reader;
    auto records = reader.Read(*root);
    if (!records) {
        err << "error: " << jsonPath << ": " << reader.Error() << "\n";
        return kExitError;
    }
    PosixFileSystem files;
    Log log;
    SaveFiles saves(files, dataFolder, log);
    if (!saves.SaveGameData(records->first) || !saves.SaveAdsData(records->second)) {
        WriteLogTo(log, err);
        return kExitError;
    }
    out << "saved " << saves.PathOf(SaveFiles::kGameFileName) << " and " << saves.PathOf(SaveFiles::kAdsFileName) << "\n";
    return 0;
}

}  // namespace sg
