#!/usr/bin/env bash
# Fuzzes the save-file reader for SECONDS (default 60): configures a clang build with
# SG_BUILD_FUZZ=ON in build/fuzz, builds the target and runs it on the seed corpus.
# New inputs go to build/fuzz/corpus; a crash leaves its input in build/fuzz/artifacts.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DSG_BUILD_FUZZ=ON -DSG_BUILD_TESTS=OFF -DSG_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_save_reader

mkdir -p "$build/corpus" "$build/artifacts"
"$build/fuzz/fuzz_save_reader" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/" "$build/corpus" "$root/fuzz/corpus"
