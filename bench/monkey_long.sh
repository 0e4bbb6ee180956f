#!/usr/bin/env bash
# The long monkey storm under AddressSanitizer and UBSan. Usage: bench/monkey_long.sh [minutes] [seed]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-30}
seed=${2:-$(date +%s)}
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DDUNVARA_SANITIZE=ON -DDUNVARA_BENCH=OFF >/dev/null
cmake --build build-asan --target monkey -j"$(nproc)" >/dev/null
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build-asan/tests/reliability/monkey --seed "$seed" --seconds $((minutes * 60)) 2>&1 |
    grep -v -E "does not support|not accepted|pa_context|XDG_RUNTIME"
