#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The balance check: the bot plays every campaign level ten times (seeds 1 to 10) on
# the release build, and this prints the table of docs/balance.md and checks the goals:
#   - every level is won in at least 9 of 10 runs;
#   - each page of the level map leaves fewer mushrooms on average than the one before;
#   - three stars are not reached on every level;
#   - the whole run takes under a minute.
# Usage: bench/balance.sh [PATH/TO/shroomguard]  (default: build/release/shroomguard)
# Exit code 0 when every goal is met, 1 otherwise.
set -euo pipefail

program=${1:-build/release/shroomguard}
runs=10
max_seconds=60

lines=$(mktemp)
trap 'rm -f "$lines"' EXIT

start=$(date +%s%N)
"$program" sim --all --runs "$runs" --seed 1 >"$lines"
end=$(date +%s%N)

awk -v runs="$runs" -v seconds="$(( (end - start) / 1000000 ))e-3" -v max_seconds="$max_seconds" '
function field(line, key,    rest) {
    rest = substr(line, index(line, "\"" key "\":") + length(key) + 3)
    sub(/[,}].*/, "", rest)
    return rest
}
{
    level = field($0, "level") + 0
    count[level] += 1
    wins[level] += field($0, "won") == "true"
    stars[level] += field($0, "stars")
    left[level] += field($0, "mushroomsLeft")
    if (level > last) last = level
}
END {
    failed = 0
    print "| level | page | wins of " runs " | mean stars | mean mushrooms left |"
    print "|---:|---:|---:|---:|---:|"
    for (level = 1; level <= last; ++level) {
        if (!(level in count)) continue
        page = int((level - 1) / 10) + 1
        printf "| %d | %d | %d | %.1f | %.0f |\n", level, page, wins[level], stars[level] / count[level], left[level] / count[level]
        pageLeft[page] += left[level]; pageRuns[page] += count[level]
        if (wins[level] < 9) { printf "goal missed: level %d won %d of %d\n", level, wins[level], count[level] > "/dev/stderr"; failed = 1 }
        if (stars[level] < 3 * count[level]) notAllThree = 1
    }
    print ""
    print "| page | mean mushrooms left |"
    print "|---:|---:|"
    for (page = 1; page in pageRuns; ++page) {
        mean = pageLeft[page] / pageRuns[page]
        printf "| %d | %.0f |\n", page, mean
        if (page > 1 && mean >= previous) { printf "goal missed: page %d leaves no fewer mushrooms than page %d\n", page, page - 1 > "/dev/stderr"; failed = 1 }
        previous = mean
    }
    print ""
    printf "%d runs in %.1f s (goal <= 3 s on every core)\n", NR, seconds
    if (!notAllThree) { print "goal missed: every run reached three stars" > "/dev/stderr"; failed = 1 }
    if (seconds >= max_seconds) { printf "goal missed: the run took %.1f s, not under %d s\n", seconds, max_seconds > "/dev/stderr"; failed = 1 }
    exit failed
}' "$lines"
