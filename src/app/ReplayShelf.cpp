// SPDX-License-Identifier: MIT
// Putting replays on the shelf, taking the oldest off, finding the newest.
#include "app/ReplayShelf.h"

#include <algorithm>
#include <cstdio>

#include "platform/FileSystem.h"

namespace sg {

namespace {
// Keeps finished battles as files in one folder and lets their names carry the order. NameFor puts
// a zero-padded UTC time stamp first, so plain string sorting in List runs by time, FindNewest can
// take the last name and Put can drop from the front. The folder is read afresh when needed, with
// no list held between calls. Names without the suffix, with nothing before it, or starting with a
// dot are not counted, so such files are never removed here.
bool IsReplayName(const std::string& name) {
    const std::string suffix = ReplayShelf::kSuffix;
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
           name[0] != '.';
}
}  // namespace

ReplayShelf::ReplayShelf(FileSystem& files, std::string dataFolder) : files_(files), dataFolder_(std::move(dataFolder)) {}

std::string ReplayShelf::NameFor(const replay::ReplayFile& replay, std::chrono::system_clock::time_point ended) {
    using namespace std::chrono;
    // floor rounds towards earlier times, so `ended - day` is never negative and splits cleanly
    // into hours down to milliseconds: 13:04:05.2509 becomes "130405-250".
    const auto day = floor<days>(ended);
    const year_month_day date{day};
    const hh_mm_ss time{floor<milliseconds>(ended - day)};
    char stamp[40];
    std::snprintf(stamp, sizeof(stamp), "%04d%02u%02u-%02ld%02ld%02ld-%03ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()), static_cast<long>(time.subseconds().count()));
    char battle[24];
    if (replay.battle.mode == EWarType::Campaing)
        std::snprintf(battle, sizeof(battle), "level%02d", replay.battle.level + 1);
    else
        std::snprintf(battle, sizeof(battle), "open");
    return std::string(stamp) + "-" + battle + "-" + replay::NameOf(replay.battle.end) + kSuffix;
}

std::vector<std::string> ReplayShelf::List() {
    std::vector<std::string> names;
    if (!files_.ListFolder(GetFolder(), names)) return {};  // no folder: no replays
    std::erase_if(names, [](const std::string& name) { return !IsReplayName(name); });
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> ReplayShelf::FindNewest() {
    const std::vector<std::string> names = List();
    if (names.empty()) return std::nullopt;
    return GetFolder() + "/" + names.back();
}

Expected<std::string> ReplayShelf::Put(const replay::ReplayFile& replay, std::chrono::system_clock::time_point ended) {
    const std::string first = NameFor(replay, ended);
    const std::string stem = first.substr(0, first.size() - std::string(kSuffix).size());
    const std::vector<std::string> before = List();
    // Two battles ended in the same millisecond: keep both.
    std::string name = first;
    // A taken "...-won.sgr" leads to "...-won-2.sgr", then "-3", until a name is free. Without
    // this the write below would replace the earlier replay.
    for (int more = 2; std::find(before.begin(), before.end(), name) != before.end(); ++more)
        name = stem + "-" + std::to_string(more) + kSuffix;
    const Replacement written = ReplaceFile(files_, GetFolder(), name, replay::EncodeReplay(replay));
    // Only NotReplaced is a failure; a file replaced but not synced counts as kept. Returning here
    // leaves the older replays untouched.
    if (written.outcome == Replacement::Outcome::NotReplaced) return Failure{written.status.error};

    // Listed again so that the new file counts: with 20 there before, 21 are found and one goes. A
    // name leaves the list whether or not its removal worked, which lets the loop end.
    std::vector<std::string> names = List();
    while (names.size() > kKept) {
        files_.Remove(GetFolder() + "/" + names.front());  // best effort: the next battle tries again
        names.erase(names.begin());
    }
    return GetFolder() + "/" + name;
}

bool ReplayShelf::PutLog(const std::vector<std::string>& lines, std::string& error) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    const Replacement written = ReplaceFile(files_, dataFolder_, kLogFileName,
                                            {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    if (written.outcome == Replacement::Outcome::Replaced) return true;
    // ReplacedNotSynced returns true with `error` filled in, since the new text is in place.
    error = written.status.error;
    return written.outcome == Replacement::Outcome::ReplacedNotSynced;
}

}  // namespace sg
