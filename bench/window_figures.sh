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
# Interleaved, so that both see the same load: the processor milliseconds of a run ("walk 12", "wait 30")
# with sound and silent, and the median of each over the rounds.
compare() {
    local what=$1 rounds=$2 log
    log=$(mktemp)
    for run in $(seq "$rounds"); do
        "$bench" $what 2>&1 | quiet | tee -a "$log"
        "$bench" $what silent 2>&1 | quiet | tee -a "$log"
    done
    median() { grep "^$1:" "$log" | sed 's/.*(\([0-9]*\) ms)$/\1/' | sort -n | sed -n "$(((rounds + 1) / 2))p"; }
    sound=$(median "${what% *}")
    silent=$(median "silent ${what% *}")
    echo "$what, median processor: $sound ms with sound, $silent ms silent," \
         "ratio $(awk "BEGIN {printf \"%.2f\", $sound / $silent}")"
    rm -f "$log"
}
compare "walk 12" 5
"$build/bench/windows/sound_bench" 2>&1 | quiet
"$build/bench/windows/sound_bench" waits 5 2>&1 | quiet
# A 30 s wait for a human's turn once the start tune is over.
compare "wait 30" 3
"$bench" games 6 2>&1 | quiet
