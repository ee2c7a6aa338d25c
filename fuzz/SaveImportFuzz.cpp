// SPDX-License-Identifier: MIT
// libFuzzer target for `save import`: any bytes as the JSON either fail with a reason
// or give two records that the game can read back, that print as JSON which reads
// back as the same records, and that land on disk both or neither.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/SaveTools.h"
#include "persistence/RecordReader.h"
#include "persistence/SaveFiles.h"
#include "platform/Log.h"
#include "platform/MemoryFileSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    sg::Expected<sg::SaveRecords> records = sg::ReadSaveJson(text);
    if (!records) {
        if (records.Error().empty()) __builtin_trap();  // every failure has a reason
        return 0;
    }
    const sg::SaveRecords& read = records.Value();

    // What `save show` would print reads back as the same records.
    sg::Expected<sg::SaveRecords> again = sg::ReadSaveJson(sg::WriteSaveJson(read.game, read.ads));
    if (!again || !(again.Value().game == read.game) || !(again.Value().ads == read.ads)) __builtin_trap();

    // Both files land, and the game reads them as imported.
    sg::MemoryFileSystem files;
    sg::Log log;
    sg::SaveFiles saves(files, "/data", log);
    if (saves.SaveBoth(read.game, read.ads).outcome != sg::SaveFiles::BothSaved::Outcome::Saved) __builtin_trap();
    const auto game = saves.LoadGameData();
    const auto ads = saves.LoadAdsData();
    sg::GameData expected = read.game;
    sg::SaveFiles::ApplyLoadRules(expected);
    if (!game || !(*game == expected) || !ads || !(*ads == read.ads)) __builtin_trap();
    return 0;
}
