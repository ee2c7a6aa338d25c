// SPDX-License-Identifier: MIT
// Loading with the read and keep-aside rules, and the atomic replacement: a temporary
// file in the same folder, written, synced and closed, renamed over the old one, then
// the folder synced so the rename survives a power cut.
#include "persistence/SaveFiles.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <utility>

#include "persistence/RecordReader.h"
#include "persistence/RecordWriter.h"
#include "persistence/SettingsFormat.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace sg {

namespace {

constexpr std::int32_t kCurrentVersion = 1;
constexpr std::size_t kTempLetters = 6;       // the XXXXXX of a temporary file's name
// Nine digits, the most that KeptAsideNumber reads back; a larger number would make a copy that
// later runs do not count or drop.
constexpr std::uint32_t kMaxKeptAsideNumber = 999'999'999;

// "gm.dat.Ab3dE9": a temporary file of a save of `fileName`.
bool IsTemporaryOf(const std::string& name, const std::string& fileName) {
    // The length test comes first and makes the step back by six letters valid. "gm.dat.bad.10" is
    // 13 characters long, just like "gm.dat.Ab3dE9", and is spared because its last six, "bad.10",
    // hold a dot.
    if (name.size() != fileName.size() + 1 + kTempLetters || name.rfind(fileName + ".", 0) != 0) return false;
    return std::all_of(name.end() - kTempLetters, name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// The number of a kept-aside copy: "gm.dat.bad" is 1, "gm.dat.bad.N" is N (from 2).
std::optional<std::uint32_t> KeptAsideNumber(const std::string& name, const std::string& fileName) {
    const std::string first = fileName + SaveFiles::kBadSuffix;
    if (name == first) return 1;
    if (name.rfind(first + ".", 0) != 0) return std::nullopt;
    const std::string digits = name.substr(first.size() + 1);
    // Nine digits fit in 32 bits, so the parse cannot overflow. A leading zero is refused, and a 1
    // further down, so that each number has one name: "gm.dat.bad.02" and "gm.dat.bad.1" are not
    // counted as copies.
    if (digits.empty() || digits.size() > 9 || digits[0] == '0') return std::nullopt;
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number < 2) return std::nullopt;
    return number;
}

std::string KeptAsideName(const std::string& fileName, std::uint32_t number) {
    return fileName + SaveFiles::kBadSuffix + (number == 1 ? "" : "." + std::to_string(number));
}

}  // namespace

SaveFiles::SaveFiles(FileSystem& files, std::string folder, Log& log)
    : files_(files), folder_(std::move(folder)), log_(log) {}

void SaveFiles::ApplyLoadRules(GameData& record) {
    // A record without the member "isVersion" comes from the reader with 0 and is therefore reset
    // as well. Running the rules twice changes nothing more, as the first run sets the current
    // version.
    if (record.isVersion == kCurrentVersion) return;
    record.highestFinishedLevel = -1;
    record.isVersion = kCurrentVersion;
}

// Levels count from 0 and -1 means none finished: with 50 levels, 60 becomes 49 and -7 becomes -1.
// A levelCount of 0 or less sets no upper bound.
void SaveFiles::BoundProgress(GameData& record, std::int32_t levelCount) {
    if (record.highestFinishedLevel < -1) record.highestFinishedLevel = -1;
    if (levelCount > 0 && record.highestFinishedLevel > levelCount - 1) record.highestFinishedLevel = levelCount - 1;
}

std::optional<std::string> SaveFiles::CheckSize(std::size_t bytes) {
    // The limit itself is allowed: 1048576 bytes pass, one more does not. Peek hands the same
    // limit to ReadFile, so the two must stay equal.
    if (bytes <= kMaxFileBytes) return std::nullopt;
    return "the record takes " + std::to_string(bytes) + " bytes, more than the " + std::to_string(kMaxFileBytes) +
           " that the game reads of a save file";
}

// ---------------------------------------------------------------- reading

template <class Record>
Expected<std::optional<Record>> SaveFiles::Peek(const char* fileName,
                                                Expected<Record> (*decode)(std::span<const std::uint8_t>),
                                                bool& couldNotRead) {
    // Three results must stay apart for Load: a missing file is a success that holds nothing, a
    // failed read is a failure with couldNotRead set, and undecodable contents are a failure with
    // it clear. Load leaves the file in place in the second case and tries to move it away in the
    // third.
    couldNotRead = false;
    FileContents contents = files_.ReadFile(PathOf(fileName), kMaxFileBytes);
    if (contents.outcome == FileContents::Outcome::Missing) return std::optional<Record>{};
    if (contents.outcome == FileContents::Outcome::Failed) {
        couldNotRead = true;
        return Failure{contents.error};
    }
    // Bytes after the message's end read as absent, so a long file is judged by what
    // its first bytes hold.
    Expected<Record> record = decode(contents.bytes);
    if (!record)
        return Failure{record.Error() + (contents.cut ? " in its first " + std::to_string(kMaxFileBytes) + " bytes" : "")};
    return std::optional<Record>(std::move(record).Value());
}

template <class Record>
std::optional<Record> SaveFiles::Load(const char* fileName, Expected<Record> (*decode)(std::span<const std::uint8_t>)) {
    bool couldNotRead = false;
    auto record = Peek(fileName, decode, couldNotRead);
    // A success may still hold nothing, for a missing file; that passes through as the empty
    // result, without a warning or a notice.
    if (record) return std::move(record).Value();
    const std::string name = fileName;
    // What cannot be read may be fine on the next start (a passing fault): it stays
    // as it is, and nothing of this game replaces it.
    if (couldNotRead) {
        // From here IsSaving is false for this name, so WriteAtomically returns before it touches
        // the file.
        barred_.insert(name);
        log_.Warning("SAVE: " + name + " cannot be read (" + record.Error() +
                     "); it stays as it is, and this game does not save it");
        Note(Trouble::CannotRead);
        return std::nullopt;
    }
    // Kept aside, so that no later save destroys the only copy of what was there.
    Expected<std::string> aside = KeepAside(fileName);
    if (!aside) {
        barred_.insert(name);
        log_.Warning("SAVE: " + name + " is unreadable (" + record.Error() + "); it could not be kept aside (" +
                     aside.Error() + "), so it stays as it is, and this game does not save it");
        Note(Trouble::CannotRead);
        return std::nullopt;
    }
    log_.Warning("SAVE: " + name + " is unreadable (" + record.Error() + "); kept as " + aside.Value() +
                 "; using a new record");
    // Set for TakeNotice, which builds its text only when asked. The name is not barred on this
    // path: the old file has moved, so the next save can create a new one.
    keptAsideName_ = aside.Value();
    Note(Trouble::KeptAside);
    return std::nullopt;
}

Expected<std::string> SaveFiles::KeepAside(const char* fileName) {
    std::vector<std::string> names;
    if (FileStatus listed = files_.ListFolder(folder_, names); !listed) return Failure{listed.error};
    std::vector<std::uint32_t> numbers;
    for (const std::string& name : names)
        if (const std::optional<std::uint32_t> number = KeptAsideNumber(name, fileName)) numbers.push_back(*number);
    std::sort(numbers.begin(), numbers.end());
    // One past the highest number, not the first gap, so that number order is also age order and
    // the removal below can go by number. With copies 3 to 7 present the new one is 8, and the
    // loop removes 3.
    const std::uint32_t next = numbers.empty() ? 1 : numbers.back() + 1;
    if (next > kMaxKeptAsideNumber) return Failure{"no free name for another kept-aside copy"};
    const std::string target = KeptAsideName(fileName, next);
    if (FileStatus renamed = files_.Rename(PathOf(fileName), PathOf(target.c_str())); !renamed)
        return Failure{renamed.error};
    files_.SyncFolder(folder_);  // best effort: the file is safe under either name
    // The oldest go once the newest is in place, so there are never fewer copies.
    numbers.push_back(next);
    // The sum on the left avoids a subtraction that would wrap for fewer than five copies. A copy
    // that could not be removed earlier is still in the list and is tried again.
    for (std::size_t drop = 0; drop + kMaxKeptAside < numbers.size(); ++drop) {
        const std::string old = KeptAsideName(fileName, numbers[drop]);
        if (FileStatus removed = files_.Remove(PathOf(old.c_str())); !removed)
            log_.Warning("SAVE: the old copy " + old + " could not be removed (" + removed.error + ")");
    }
    return target;
}

void SaveFiles::RemoveLeftovers() {
    std::vector<std::string> names;
    if (!files_.ListFolder(folder_, names)) return;  // a missing folder has none
    for (const std::string& name : names) {
        if (!IsTemporaryOf(name, kGameFileName) && !IsTemporaryOf(name, kAdsFileName) &&
            !IsTemporaryOf(name, kSettingsFileName))
            continue;
        if (FileStatus removed = files_.Remove(PathOf(name.c_str())); removed)
            log_.Info("SAVE: removed " + name + ", left by a save that did not finish");
        else
            log_.Warning("SAVE: " + name + ", left by a save that did not finish, could not be removed (" +
                         removed.error + ")");
    }
}

std::optional<GameData> SaveFiles::LoadGameData() {
    auto record = Load(kGameFileName, &save::ReadGameData);
    if (record) ApplyLoadRules(*record);
    return record;
}

std::optional<AdsData> SaveFiles::LoadAdsData() { return Load(kAdsFileName, &save::ReadAdsData); }

std::optional<PlayerSettings> SaveFiles::LoadSettings() { return Load(kSettingsFileName, &save::ReadPlayerSettings); }

Expected<std::optional<GameData>> SaveFiles::PeekGameData() {
    bool couldNotRead = false;
    auto record = Peek(kGameFileName, &save::ReadGameData, couldNotRead);
    // Two tests: the first for a failure, the second for a missing file. The record goes through
    // the same rules as in a load, so the tools see the reset progress too.
    if (record && record.Value()) ApplyLoadRules(*record.Value());
    return record;
}

Expected<std::optional<AdsData>> SaveFiles::PeekAdsData() {
    bool couldNotRead = false;
    return Peek(kAdsFileName, &save::ReadAdsData, couldNotRead);
}

Expected<std::optional<PlayerSettings>> SaveFiles::PeekSettings() {
    bool couldNotRead = false;
    return Peek(kSettingsFileName, &save::ReadPlayerSettings, couldNotRead);
}

// ---------------------------------------------------------------- writing

bool SaveFiles::SaveGameData(const GameData& record) { return WriteAtomically(kGameFileName, save::WriteGameData(record)); }

bool SaveFiles::SaveAdsData(const AdsData& record) { return WriteAtomically(kAdsFileName, save::WriteAdsData(record)); }

bool SaveFiles::SaveSettings(const PlayerSettings& record) {
    return WriteAtomically(kSettingsFileName, save::WritePlayerSettings(record));
}

bool SaveFiles::WriteAtomically(const char* fileName, std::span<const std::uint8_t> bytes) {
    if (!IsSaving(fileName)) return false;  // said once, when it was found
    auto fail = [&](const FileStatus& status) {
        log_.Warning("SAVE: " + std::string(fileName) + " was not saved (" + status.error + "); the old file stays");
        NoteFailure(status);
        return false;
    };
    // A record its own reader would refuse is no save at all.
    if (const std::optional<std::string> tooLarge = CheckSize(bytes.size())) {
        log_.Warning("SAVE: " + std::string(fileName) + " was not saved (" + *tooLarge + "); the old file stays");
        Note(Trouble::TooLarge);
        return false;
    }
    const Replacement replaced = ReplaceFile(files_, folder_, fileName, bytes);
    if (replaced.outcome == Replacement::Outcome::NotReplaced) return fail(replaced.status);
    // The new file is in place; only its survival of a power cut is in doubt.
    if (replaced.outcome == Replacement::Outcome::ReplacedNotSynced) {
        log_.Warning("SAVE: " + std::string(fileName) + " was saved, but the folder could not be synced (" +
                     replaced.status.error + ")");
        NoteFailure(replaced.status);
        // False comes back here too, although the new contents are already in place, so a caller
        // cannot tell from false alone that the old file stayed.
        return false;
    }
    return true;
}

SaveFiles::BothSaved SaveFiles::SaveBoth(const GameData& game, const AdsData& ads) {
    using Outcome = BothSaved::Outcome;
    // Both records are encoded and measured before the folder is touched, so a record that is too
    // large costs nothing on disk.
    const std::vector<std::uint8_t> encoded[] = {save::WriteGameData(game), save::WriteAdsData(ads)};
    const char* names[] = {kGameFileName, kAdsFileName};
    for (int i = 0; i < 2; ++i)
        if (const std::optional<std::string> tooLarge = CheckSize(encoded[i].size()))
            return {Outcome::NothingReplaced, std::string(names[i]) + ": " + *tooLarge};
    if (FileStatus folder = files_.CreateFolder(folder_); !folder) return {Outcome::NothingReplaced, folder.error};

    TempFile temps[2];
    int made = 0;
    // `made` counts the temporary files that were created, so the cleanup skips a slot that was
    // not. `from` leaves out those already renamed.
    auto removeTemps = [&](int from) {
        for (int i = from; i < made; ++i) files_.Remove(temps[i].path);
    };
    for (int i = 0; i < 2; ++i) {
        FileStatus status = files_.CreateTempFile(folder_, names[i], temps[i]);
        if (!status) {
            removeTemps(0);
            return {Outcome::NothingReplaced, status.error};
        }
        // Counted before the write, so that a failed write or sync removes this file as well.
        ++made;
        status = files_.Write(temps[i].handle, encoded[i]);
        if (status) status = files_.Sync(temps[i].handle);
        // Closed whatever happened before, so that no handle is left open. The earliest error is
        // the one kept; an error of the close counts only when write and sync went well.
        const FileStatus closed = files_.Close(temps[i].handle);
        if (status) status = closed;
        if (!status) {
            removeTemps(0);
            return {Outcome::NothingReplaced, std::string(names[i]) + ": " + status.error};
        }
    }
    if (FileStatus renamed = files_.Rename(temps[0].path, PathOf(kGameFileName)); !renamed) {
        removeTemps(0);
        return {Outcome::NothingReplaced, renamed.error};
    }
    // "gm.dat" has its new contents by now and is not rolled back; only the second temporary file
    // is left to remove. The result of the sync is dropped because the outcome already tells of
    // the failure.
    if (FileStatus renamed = files_.Rename(temps[1].path, PathOf(kAdsFileName)); !renamed) {
        removeTemps(1);
        files_.SyncFolder(folder_);
        return {Outcome::OnlyGameReplaced, renamed.error};
    }
    if (FileStatus synced = files_.SyncFolder(folder_); !synced) return {Outcome::NotSynced, synced.error};
    return {};
}

// ---------------------------------------------------------------- telling the player

void SaveFiles::Note(Trouble trouble) {
    // Each kind is queued at most once: both the waiting and the told kinds are checked, so a save
    // that fails every time does not fill the queue.
    if (told_.contains(trouble) || std::find(untold_.begin(), untold_.end(), trouble) != untold_.end()) return;
    untold_.push_back(trouble);
}

void SaveFiles::NoteFailure(const FileStatus& status) {
    switch (status.code) {
        case ENOSPC:
        case EDQUOT: Note(Trouble::DiskFull); return;
        case EROFS: Note(Trouble::ReadOnlyDisk); return;
        case EACCES:
        case EPERM: Note(Trouble::NotWritable); return;
        default: Note(Trouble::DiskError); return;
    }
}

std::optional<std::string> SaveFiles::TakeNotice() {
    if (untold_.empty()) return std::nullopt;
    const Trouble trouble = untold_.front();
    // One notice per call, oldest first. Moving the kind to told_ is what makes a later Note of it
    // do nothing.
    untold_.erase(untold_.begin());
    told_.insert(trouble);
    switch (trouble) {
        case Trouble::DiskFull: return "Progress cannot be saved: the disk is full";
        case Trouble::ReadOnlyDisk: return "Progress cannot be saved: the disk is read-only";
        case Trouble::NotWritable: return "Progress cannot be saved: the data folder may not be written";
        case Trouble::DiskError: return "Progress cannot be saved: the disk reported an error";
        case Trouble::TooLarge: return "Progress cannot be saved: the record is too large";
        case Trouble::CannotRead: return "Progress cannot be saved: a save file cannot be read, so it is left alone";
        case Trouble::KeptAside: return "A damaged save file was kept aside as " + keptAsideName_;
    }
    return std::nullopt;
}

PlayerSettings PeekSettingsForStart(FileSystem& files, const std::string& folder) {
    // SaveFiles needs a Log, but PeekSettings writes nothing to it; the object lives for this one
    // read.
    Log quiet;
    SaveFiles saves(files, folder, quiet);
    Expected<std::optional<PlayerSettings>> peeked = saves.PeekSettings();
    // A failure is tested before the value is asked for; a failure and a missing file both end in
    // the defaults.
    return peeked && peeked.Value() ? *peeked.Value() : PlayerSettings{};
}

}  // namespace sg
