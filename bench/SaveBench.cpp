// SPDX-License-Identifier: MIT
// Loading and saving the two save files as the game does: 40 levels, four counters;
// a save includes its fsyncs. The codec alone is timed against .NET's BinaryFormatter
// (Mono) reading the same bytes, measured in the same run by the interop test's C#
// program (bench/Shroomguard.exe, built where Mono is installed).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "persistence/RecordReader.h"
#include "persistence/RecordWriter.h"
#include "persistence/SaveFiles.h"
#include "platform/Log.h"
#include "platform/headless/ScratchFolder.h"
#include "platform/posix/PosixFileSystem.h"

// Every allocation of the process is counted, so a decode can tell how many it made.
// Out of line, so the compiler pairs them with each other and not with malloc and free.
namespace {
std::size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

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

// The codec alone, without the files; "allocations" counts those of one decode.
template <class Decode>
void TimeDecode(benchmark::State& state, const std::vector<std::uint8_t>& bytes, Decode decode) {
    const std::size_t before = allocations;
    benchmark::DoNotOptimize(decode(bytes));
    state.counters["allocations"] = static_cast<double>(allocations - before);
    for (auto _ : state) benchmark::DoNotOptimize(decode(bytes));
}

void BM_DecodeGameData(benchmark::State& state) {
    TimeDecode(state, save::WriteGameData(FortyLevels()), [](const auto& bytes) { return save::ReadGameData(bytes); });
}
BENCHMARK(BM_DecodeGameData)->Unit(benchmark::kMicrosecond);

void BM_DecodeAdsData(benchmark::State& state) {
    TimeDecode(state, save::WriteAdsData(FourCounters()), [](const auto& bytes) { return save::ReadAdsData(bytes); });
}
BENCHMARK(BM_DecodeAdsData)->Unit(benchmark::kMicrosecond);

void BM_EncodeGameData(benchmark::State& state) {
    GameData record = FortyLevels();
    for (auto _ : state) benchmark::DoNotOptimize(save::WriteGameData(record));
}
BENCHMARK(BM_EncodeGameData)->Unit(benchmark::kMicrosecond);

// The peer: Mono's BinaryFormatter decoding the same bytes from memory, the median of
// its own batches, reported as the time of one decode.
void TimePeer(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
#if defined(SG_MONO) && defined(SG_DOTNET_PEER)
    const ScratchFolder folder("sg-bench");
    const std::string file = folder.Path() + "/peer.dat";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    const std::string command = std::string("'") + SG_MONO + "' '" + SG_DOTNET_PEER + "' time '" + file + "'";
    for (auto _ : state) {
        double nanoseconds = 0.0;
        if (FILE* peer = popen(command.c_str(), "r")) {
            if (std::fscanf(peer, "median_ns %lf", &nanoseconds) != 1) nanoseconds = 0.0;
            pclose(peer);
        }
        if (nanoseconds <= 0.0) {
            state.SkipWithError("the .NET peer printed no time");
            return;
        }
        state.SetIterationTime(nanoseconds * 1e-9);
    }
#else
    (void)bytes;
    state.SkipWithError("no Mono (Debian's mono-mcs and mono-runtime): the .NET peer is not built");
#endif
}

void BM_DotNetDecodeGameData(benchmark::State& state) { TimePeer(state, save::WriteGameData(FortyLevels())); }
BENCHMARK(BM_DotNetDecodeGameData)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_DotNetDecodeAdsData(benchmark::State& state) { TimePeer(state, save::WriteAdsData(FourCounters())); }
BENCHMARK(BM_DotNetDecodeAdsData)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
