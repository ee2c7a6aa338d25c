#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes for SECONDS each (default 60) the targets named (default all four):
#   save_reader   any bytes as a save file's record
#   startup       any bytes as the two save files; the game starts and opens the map
#   save_import   any bytes as the JSON of `save import`
#   replay_reader any bytes as a replay file (also with its checksum made right) and its stream
# Configures a clang build with SG_BUILD_FUZZ=ON in build/fuzz, builds the targets and
# runs each on its seed corpus (fuzz/corpus, fuzz/corpus-startup, fuzz/corpus-import,
# fuzz/corpus-replay).
# New inputs go to build/fuzz/corpus-TARGET; a crash leaves its input in
# build/fuzz/artifacts-TARGET and fails the script.
set -euo pipefail
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_reader startup save_import replay_reader)
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"

declare -A seeds=([save_reader]=corpus [startup]=corpus-startup [save_import]=corpus-import [replay_reader]=corpus-replay)
declare -A max_len=([save_reader]=8192 [startup]=8192 [save_import]=4096 [replay_reader]=20000)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DSG_BUILD_FUZZ=ON -DSG_BUILD_TESTS=OFF -DSG_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

for target in "${targets[@]}"; do
    [ -n "${seeds[$target]:-}" ] || { echo "unknown fuzz target $target" >&2; exit 2; }
    echo "==> fuzz_$target for $seconds seconds"
    mkdir -p "$build/corpus-$target" "$build/artifacts-$target"
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts-$target/" \
        "$build/corpus-$target" "$root/fuzz/${seeds[$target]}"
done
