// SPDX-License-Identifier: MIT
// The files of the data folder: "gm.dat" (progress), "ads.dat" (ad pacing) and
// "settings.txt" (the player's settings), for one game from its start to its end.
//
// Loading never fails the caller and never loses what is on disk: a missing file
// gives nothing; a file that cannot be read stays as it is and is not saved by this
// game; an unreadable record is kept aside ("gm.dat.bad", then "gm.dat.bad.2", ...,
// the five newest kept) before a new record is used, and when it cannot be kept aside
// it too stays and is not saved. Saving replaces a file atomically, so an interrupted
// or failed save leaves the old file as it was. Each kind of trouble is told to the
// player once (TakeNotice).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "persistence/AdsData.h"
#include "persistence/Expected.h"
#include "persistence/GameData.h"
#include "persistence/PlayerSettings.h"

namespace sg {

class FileSystem;
struct FileStatus;
class Log;

class SaveFiles {
public:
    static constexpr const char* kGameFileName = "gm.dat";
    static constexpr const char* kAdsFileName = "ads.dat";
    static constexpr const char* kSettingsFileName = "settings.txt";
    static constexpr const char* kBadSuffix = ".bad";
    static constexpr int kMaxKeptAside = 5;                // per file; the oldest go first
    static constexpr std::size_t kMaxFileBytes = 1 << 20;  // what is read of a file; far above any real record

    SaveFiles(FileSystem& files, std::string folder, Log& log);

    // The start of a game on the folder, its lock held: removes the temporary files
    // that a save cut short (a killed game) left behind.
    void RemoveLeftovers();

    // The record the game uses from its file: none when the file is missing, could
    // not be read or was unreadable (the caller keeps its new record). A progress
    // record of another version comes back with its progress reset and its stars kept.
    [[nodiscard]] std::optional<GameData> LoadGameData();
    [[nodiscard]] std::optional<AdsData> LoadAdsData();
    [[nodiscard]] std::optional<PlayerSettings> LoadSettings();

    // Replaces the file; false (after one warning line) when the old file stayed, and
    // at once, without a word, for a file that this game does not save.
    bool SaveGameData(const GameData& record);
    bool SaveAdsData(const AdsData& record);
    bool SaveSettings(const PlayerSettings& record);

    // Both files or neither, for an import: both written and synced before either is
    // renamed into place. Only a failed second rename leaves one of them replaced.
    struct BothSaved {
        enum class Outcome { Saved, NothingReplaced, OnlyGameReplaced, NotSynced };
        Outcome outcome = Outcome::Saved;
        std::string error;  // what went wrong, for all but Saved
    };
    BothSaved SaveBoth(const GameData& game, const AdsData& ads);

    // For the save tools: what a load would give, with nothing renamed and nothing
    // logged. Nothing when the file is missing; a failure names the reason.
    [[nodiscard]] Expected<std::optional<GameData>> PeekGameData();
    [[nodiscard]] Expected<std::optional<AdsData>> PeekAdsData();
    [[nodiscard]] Expected<std::optional<PlayerSettings>> PeekSettings();

    [[nodiscard]] std::string PathOf(const char* fileName) const { return folder_ + "/" + fileName; }
    // False once the game found that it must leave this file alone.
    [[nodiscard]] bool IsSaving(const char* fileName) const { return !barred_.contains(fileName); }

    // The words for the player about a kind of trouble not told before in this game,
    // or nothing.
    [[nodiscard]] std::optional<std::string> TakeNotice();

    // Why the reader would refuse a record of this many bytes, or nothing.
    [[nodiscard]] static std::optional<std::string> CheckSize(std::size_t bytes);

    // The rules for a loaded progress record: another version loses its progress; a
    // finished level beyond the campaign's `levelCount` levels reads as the campaign
    // finished, one below the first as none finished.
    static void ApplyLoadRules(GameData& record);
    static void BoundProgress(GameData& record, std::int32_t levelCount);

private:
    enum class Trouble { DiskFull, ReadOnlyDisk, NotWritable, DiskError, TooLarge, CannotRead, KeptAside };

    template <class Record>
    Expected<std::optional<Record>> Peek(const char* fileName, Expected<Record> (*decode)(std::span<const std::uint8_t>),
                                         bool& couldNotRead);
    template <class Record>
    std::optional<Record> Load(const char* fileName, Expected<Record> (*decode)(std::span<const std::uint8_t>));
    bool WriteAtomically(const char* fileName, std::span<const std::uint8_t> bytes);
    // Renames the file to the next free kept-aside name and drops the oldest beyond
    // kMaxKeptAside; the new name, or a failure.
    Expected<std::string> KeepAside(const char* fileName);
    void Note(Trouble trouble);
    void NoteFailure(const FileStatus& status);

    FileSystem& files_;
    std::string folder_;
    Log& log_;
    std::set<std::string> barred_;  // files this game leaves alone
    std::set<Trouble> told_;
    std::vector<Trouble> untold_;
    std::string keptAsideName_;  // for the notice
};

// The settings a game about to start runs with, before its scene exists (its ad
// services are chosen by them): a missing or unreadable file gives the defaults, and
// nothing is renamed or logged; the game's own load keeps an unreadable file aside.
[[nodiscard]] PlayerSettings PeekSettingsForStart(FileSystem& files, const std::string& folder);

}  // namespace sg
