#!/usr/bin/env bash
# valgrind memcheck on short games of computer players through the real windows: no invalid reads or writes,
# and no memory definitely lost by the program's own code. Usage: bench/memcheck.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
# A build of its own: memcheck wants debug information, the timing scripts share a Release build.
build=${1:-build-memcheck}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUNVARA_WINDOWS=ON >/dev/null
cmake --build "$build" --target window_bench -j"$(nproc)" >/dev/null
export QT_QPA_PLATFORM=offscreen
log=$(mktemp)
valgrind --tool=memcheck --suppressions=bench/qt_vector_reads.supp --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
    --num-callers=30 --log-file="$log" "$build/bench/windows/window_bench" games 2 >/dev/null 2>&1 || true
grep -E "ERROR SUMMARY|definitely lost|Invalid (read|write)" "$log"
# A definite leak whose stack passes through the game's own code.
if grep -A30 "definitely lost in loss record" "$log" | grep -q -E "\(in .*/(dunvara|window_bench)\)|\([a-z_]+\.(cpp|h):[0-9]+\)"; then
    echo "memcheck: the game's own code lost memory; see $log"
    exit 1
fi
if grep -q -E "Invalid (read|write)" "$log"; then
    echo "memcheck: invalid reads or writes; see $log"
    exit 1
fi
echo "memcheck: clean ($log)"
