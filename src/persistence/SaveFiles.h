// The two save files of the data folder: "gm.dat" (progress) and "ads.dat" (ad
// pacing). Loading never fails the caller: a missing file gives nothing, an unreadable
// one is kept aside as "<name>.bad" with one log line. Saving replaces a file
// atomically, so an interrupted or failed save leaves the old file as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "persistence/AdsData.h"
#include "persistence/Expected.h"
#include "persistence/GameData.h"

namespace sg {

class FileSystem;
class Log;

class SaveFiles {
public:
    static constexpr const char* kGameFileName = "gm.dat";
    static constexpr const char* kAdsFileName = "ads.dat";
    static constexpr const char* kBadSuffix = ".bad";
    static constexpr std::size_t kMaxFileBytes = 1 << 20;  // far above any real record; larger is unreadable

    SaveFiles(FileSystem& files, std::string folder, Log& log);

    // The record the game uses from its file: none when the file is missing or was
    // unreadable (the caller keeps its new record). A progress record of another
    // version comes back with its progress reset and its stars kept.
    [[nodiscard]] std::optional<GameData> LoadGameData();
    [[nodiscard]] std::optional<AdsData> LoadAdsData();

    // Replaces the file; false (after one warning line) when the old file stayed.
    bool SaveGameData(const GameData& record);
    bool SaveAdsData(const AdsData& record);

    // For the save tools: what a load would give, with nothing renamed and nothing
    // logged. Nothing when the file is missing; a failure names the reason.
    [[nodiscard]] Expected<std::optional<GameData>> PeekGameData();
    [[nodiscard]] Expected<std::optional<AdsData>> PeekAdsData();

    [[nodiscard]] std::string PathOf(const char* fileName) const { return folder_ + "/" + fileName; }

    // The rule for a loaded progress record: another version loses its progress.
    static void ApplyLoadRules(GameData& record);

private:
    template <class Record>
    Expected<std::optional<Record>> Peek(const char* fileName,
                                         Expected<Record> (*decode)(std::span<const std::uint8_t>));
    template <class Record>
    std::optional<Record> Load(const char* fileName, Expected<Record> (*decode)(std::span<const std::uint8_t>));
    bool WriteAtomically(const char* fileName, std::span<const std::uint8_t> bytes);

    FileSystem& files_;
    std::string folder_;
    Log& log_;
};

}  // namespace sg
