#!/usr/bin/env bash
# The windows' timings, processor use while waiting, and memory over a series of games.
# Usage: bench/window_figures.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DDUNVARA_WINDOWS=ON >/dev/null
cmake --build "$build" --target window_bench -j"$(nproc)" >/dev/null
export QT_QPA_PLATFORM=offscreen
bench="$build/bench/windows/window_bench"
quiet() { grep -v -E "does not support|pa_context|XDG_RUNTIME|No audio device" || true; }
"$bench" pause 2>&1 | quiet
for squares in 1 5 12; do "$bench" walk "$squares" 2>&1 | quiet; done
"$bench" games 6 2>&1 | quiet
