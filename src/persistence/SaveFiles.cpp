// Loading with the kept-aside rule, and the atomic replacement: a temporary file in
// the same folder, written, synced and closed, renamed over the old one, then the
// folder synced so the rename survives a power cut.
#include "persistence/SaveFiles.h"

#include <utility>

#include "persistence/RecordReader.h"
#include "persistence/RecordWriter.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace sg {

namespace {
constexpr std::int32_t kCurrentVersion = 1;
}  // namespace

SaveFiles::SaveFiles(FileSystem& files, std::string folder, Log& log)
    : files_(files), folder_(std::move(folder)), log_(log) {}

void SaveFiles::ApplyLoadRules(GameData& record) {
    if (record.isVersion == kCurrentVersion) return;
    record.highestFinishedLevel = -1;
    record.isVersion = kCurrentVersion;
}

template <class Record>
Expected<std::optional<Record>> SaveFiles::Peek(const char* fileName,
                                                Expected<Record> (*decode)(std::span<const std::uint8_t>)) {
    std::string path = PathOf(fileName);
    if (!files_.Exists(path)) return std::optional<Record>{};
    FileContents contents = files_.ReadFile(path, kMaxFileBytes);
    if (contents.outcome == FileContents::Outcome::Missing) return std::optional<Record>{};
    if (contents.outcome == FileContents::Outcome::Failed) return Failure{contents.error};
    Expected<Record> record = decode(contents.bytes);
    if (!record) return Failure{record.Error()};
    return std::optional<Record>(std::move(record).Value());
}

template <class Record>
std::optional<Record> SaveFiles::Load(const char* fileName, Expected<Record> (*decode)(std::span<const std::uint8_t>)) {
    auto record = Peek(fileName, decode);
    if (record) return std::move(record).Value();
    // Kept aside, so that no later save destroys the only copy of what was there.
    std::string path = PathOf(fileName);
    FileStatus aside = files_.Rename(path, path + kBadSuffix);
    log_.Warning("SAVE: " + std::string(fileName) + " is unreadable (" + record.Error() + "); " +
                 (aside ? "kept as " + std::string(fileName) + kBadSuffix : "could not keep it aside: " + aside.error) +
                 "; using a new record");
    return std::nullopt;
}

std::optional<GameData> SaveFiles::LoadGameData() {
    auto record = Load(kGameFileName, &save::ReadGameData);
    if (record) ApplyLoadRules(*record);
    return record;
}

std::optional<AdsData> SaveFiles::LoadAdsData() { return Load(kAdsFileName, &save::ReadAdsData); }

Expected<std::optional<GameData>> SaveFiles::PeekGameData() {
    auto record = Peek(kGameFileName, &save::ReadGameData);
    if (record && record.Value()) ApplyLoadRules(*record.Value());
    return record;
}

Expected<std::optional<AdsData>> SaveFiles::PeekAdsData() { return Peek(kAdsFileName, &save::ReadAdsData); }

bool SaveFiles::SaveGameData(const GameData& record) { return WriteAtomically(kGameFileName, save::WriteGameData(record)); }

bool SaveFiles::SaveAdsData(const AdsData& record) { return WriteAtomically(kAdsFileName, save::WriteAdsData(record)); }

bool SaveFiles::WriteAtomically(const char* fileName, std::span<const std::uint8_t> bytes) {
    auto fail = [&](const std::string& reason) {
        log_.Warning("SAVE: " + std::string(fileName) + " was not saved (" + reason + "); the old file stays");
        return false;
    };
    if (FileStatus folder = files_.CreateFolder(folder_); !folder) return fail(folder.error);
    TempFile temp;
    if (FileStatus created = files_.CreateTempFile(folder_, fileName, temp); !created) return fail(created.error);
    FileStatus status = files_.Write(temp.handle, bytes);
    if (status) status = files_.Sync(temp.handle);
    FileStatus closed = files_.Close(temp.handle);
    if (status) status = closed;
    if (status) status = files_.Rename(temp.path, PathOf(fileName));
    if (!status) {
        files_.Remove(temp.path);  // best effort; a stray temporary file harms nothing
        return fail(status.error);
    }
    // The new file is in place; only its survival of a power cut is in doubt.
    if (FileStatus synced = files_.SyncFolder(folder_); !synced) {
        log_.Warning("SAVE: " + std::string(fileName) + " was saved, but the folder could not be synced (" +
                     synced.error + ")");
        return false;
    }
    return true;
}

}  // namespace sg
