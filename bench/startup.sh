#!/usr/bin/env bash
# Start-up under Xvfb, measured event-driven: the milliseconds from the fork to the start window's first frame
# on screen (its first Damage event), and the program's peak memory at that moment. Interleaved with a reference
# program that does the same platform work (one 600 x 400 window, one sound), since absolute times drift with
# the machine's load: medians of each, and their ratio.
# Usage: bench/startup.sh [rounds (15 or more)] [build-dir] [program to time instead of the game built there]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-15}
build=${2:-build-bench}
if [ "$rounds" -lt 15 ]; then
    echo "At least 15 rounds: fewer give no steady median on a shared machine." >&2
    exit 2
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DDUNVARA_WINDOWS=ON >/dev/null
cmake --build "$build" --target dunvara startup_reference first_frame_clock -j"$(nproc)" >/dev/null
game=${3:-$build/app/dunvara}
reference=$build/bench/windows/startup_reference
clock=$build/bench/windows/first_frame_clock

work=$(mktemp -d)
# A sound server of this run's own with a null sink, so that the music plays as on a player's machine.
source scripts/test_sound_server.sh
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    test_sound_server_stop
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb chooses a free display number and writes it once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
read -r number <"$work/display"
export DISPLAY=:$number

# One start: "<ms> <peak kB>"; what the programs print goes to a log.
run() { "$clock" "$1" 2>>"$work/log"; }
games=()
references=()
for round in $(seq "$rounds"); do
    # Each goes first in every other round, so that neither always meets the other's after-effects.
    if [ $((round % 2)) -eq 1 ]; then
        g=$(run "$game")
        r=$(run "$reference")
    else
        r=$(run "$reference")
        g=$(run "$game")
    fi
    games+=("$g")
    references+=("$r")
    printf 'round %2d: game %6.1f ms %5.1f MB   reference %6.1f ms %5.1f MB\n' "$round" \
        "${g% *}" "$(awk "BEGIN {print ${g#* } / 1024}")" "${r% *}" "$(awk "BEGIN {print ${r#* } / 1024}")"
done

# The median of one column (1: milliseconds, 2: kB) of the lines given.
median() { printf '%s\n' "${@:2}" | awk -v c="$1" '{print $c}' | sort -n | awk '{a[NR] = $1}
    END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
gameMs=$(median 1 "${games[@]}")
referenceMs=$(median 1 "${references[@]}")
awk -v gm="$gameMs" -v rm="$referenceMs" -v gk="$(median 2 "${games[@]}")" \
    -v rk="$(median 2 "${references[@]}")" -v n="$rounds" 'BEGIN {
    printf "median of %d rounds: game %.1f ms, reference %.1f ms, ratio game/reference %.3f\n", n, gm, rm, gm / rm
    printf "peak memory at the first frame, median: game %.1f MB, reference %.1f MB\n", gk / 1024, rk / 1024 }'
