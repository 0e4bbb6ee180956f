#!/usr/bin/env bash
# The windows' timings, processor use while waiting, memory over a series of games, and the sound: onsets
# and gaps on a null sink (also after a wait), and the processor a walk and a 30 s wait for a human use with
# sound against the same silent.
# Usage: bench/window_figures.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DDUNVARA_WINDOWS=ON >/dev/null
cmake --build "$build" --target window_bench sound_bench -j"$(nproc)" >/dev/null
export QT_QPA_PLATFORM=offscreen
source scripts/test_sound_server.sh
trap test_sound_server_stop EXIT
bench="$build/bench/windows/window_bench"
quiet() { grep -v -E "does not support|XDG_RUNTIME" || true; }
"$bench" pause 2>&1 | quiet
for squares in 1 5 12; do "$bench" walk "$squares" 2>&1 | quiet; done
# Interleaved, so that both see the same load: processor milliseconds of a 12-square walk, median of 5.
walks=$(mktemp)
for run in 1 2 3 4 5; do
    "$bench" walk 12 2>&1 | quiet | tee -a "$walks"
    "$bench" walk 12 silent 2>&1 | quiet | tee -a "$walks"
done
median() { grep "^$1:" "$walks" | sed 's/.*(\([0-9]*\) ms)$/\1/' | sort -n | sed -n 3p; }
sound=$(median walk)
silent=$(median "silent walk")
echo "walk of 12 squares, median processor: $sound ms with sound, $silent ms silent," \
     "ratio $(awk "BEGIN {printf \"%.2f\", $sound / $silent}")"
rm -f "$walks"
"$build/bench/windows/sound_bench" 2>&1 | quiet
"$build/bench/windows/sound_bench" waits 5 2>&1 | quiet
# A 30 s wait for a human's turn, with sound against silent, interleaved: processor milliseconds, median of 3.
waits=$(mktemp)
for run in 1 2 3; do
    "$bench" wait 30 2>&1 | quiet | tee -a "$waits"
    "$bench" wait 30 silent 2>&1 | quiet | tee -a "$waits"
done
median() { grep "^$1:" "$waits" | sed 's/.*(\([0-9]*\) ms)$/\1/' | sort -n | sed -n 2p; }
sound=$(median wait)
silent=$(median "silent wait")
echo "wait of 30 s, median processor: $sound ms with sound, $silent ms silent," \
     "ratio $(awk "BEGIN {printf \"%.2f\", $sound / $silent}")"
rm -f "$waits"
"$bench" games 6 2>&1 | quiet
