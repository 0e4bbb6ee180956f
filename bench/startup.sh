#!/usr/bin/env bash
# Start-up of the real program under Xvfb: from process start to the start window shown, median of 10 runs,
# and the peak memory of each run. Usage: bench/startup.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DDUNVARA_WINDOWS=ON >/dev/null
cmake --build "$build" --target dunvara -j"$(nproc)" >/dev/null

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
Xvfb :97 -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=:97
sleep 1

times=()
for run in $(seq 10); do
    start=$(date +%s%N)
    "$build/app/dunvara" 2>/dev/null &
    pid=$!
    until xdotool search --onlyvisible --name "Welcome to Dunvara v1.0" >/dev/null 2>&1; do sleep 0.002; done
    shown=$(date +%s%N)
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    ms=$(( (shown - start) / 1000000 ))
    times+=("$ms")
    echo "run $run: start window shown after ${ms} ms, peak memory $((peak / 1024)) MB"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print (a[5]+a[6])/2}')
echo "median: ${median} ms"
