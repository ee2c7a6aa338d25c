// SPDX-License-Identifier: MIT
// Loading and saving the two save files as the game does: 40 levels, four counters;
// a save includes its fsyncs.
#include <benchmark/benchmark.h>

#include <string>

#include "persistence/RecordReader.h"
#include "persistence/RecordWriter.h"
#include "persistence/SaveFiles.h"
#include "platform/Log.h"
#include "platform/headless/ScratchFolder.h"
#include "platform/posix/PosixFileSystem.h"

namespace {

using namespace sg;

constexpr int kLevels = 40;

GameData FortyLevels() {
    GameData record;
    record.highestFinishedLevel = kLevels - 1;
    for (int level = 0; level < kLevels; ++level) record.dicLevelInfo.Add(level, LevelInfo{level % 3 + 1});
    return record;
}

AdsData FourCounters() {
    AdsData record;
    record.dicAds.Add("first", 2);
    record.dicAds.Add("lost", 0);
    record.dicAds.Add("win", 0);
    record.dicAds.Add("shop", 1);
    return record;
}

// Each benchmark saves into a scratch folder of its own, next to the other temporary
// files: an fsync costs what the file system there costs.

void BM_LoadGameData(benchmark::State& state) {
    const ScratchFolder folder("sg-bench");
    PosixFileSystem files;
    Log log;
    SaveFiles saves(files, folder.Path(), log);
    saves.SaveGameData(FortyLevels());
    for (auto _ : state) benchmark::DoNotOptimize(saves.LoadGameData());
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMicrosecond);

void BM_LoadAdsData(benchmark::State& state) {
    const ScratchFolder folder("sg-bench");
    PosixFileSystem files;
    Log log;
    SaveFiles saves(files, folder.Path(), log);
    saves.SaveAdsData(FourCounters());
    for (auto _ : state) benchmark::DoNotOptimize(saves.LoadAdsData());
}
BENCHMARK(BM_LoadAdsData)->Unit(benchmark::kMicrosecond);

void BM_SaveGameData(benchmark::State& state) {
    const ScratchFolder folder("sg-bench");
    PosixFileSystem files;
    Log log;
    SaveFiles saves(files, folder.Path(), log);
    GameData record = FortyLevels();
    for (auto _ : state) benchmark::DoNotOptimize(saves.SaveGameData(record));
}
BENCHMARK(BM_SaveGameData)->Unit(benchmark::kMicrosecond);

void BM_SaveAdsData(benchmark::State& state) {
    const ScratchFolder folder("sg-bench");
    PosixFileSystem files;
    Log log;
    SaveFiles saves(files, folder.Path(), log);
    AdsData record = FourCounters();
    for (auto _ : state) benchmark::DoNotOptimize(saves.SaveAdsData(record));
}
BENCHMARK(BM_SaveAdsData)->Unit(benchmark::kMicrosecond);

// The codec alone, without the files.
void BM_DecodeGameData(benchmark::State& state) {
    auto bytes = save::WriteGameData(FortyLevels());
    for (auto _ : state) benchmark::DoNotOptimize(save::ReadGameData(bytes));
}
BENCHMARK(BM_DecodeGameData)->Unit(benchmark::kMicrosecond);

void BM_EncodeGameData(benchmark::State& state) {
    GameData record = FortyLevels();
    for (auto _ : state) benchmark::DoNotOptimize(save::WriteGameData(record));
}
BENCHMARK(BM_EncodeGameData)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
