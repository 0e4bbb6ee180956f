#!/usr/bin/env bash
# The long monkey storms under AddressSanitizer and UBSan, one of humans only and one of mixed games side by
# side. Usage: bench/monkey_long.sh [minutes] [seed]; the mixed storm takes seed + 1.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-30}
seed=${2:-$(date +%s)}
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DDUNVARA_SANITIZE=ON -DDUNVARA_BENCH=OFF >/dev/null
cmake --build build-asan --target monkey -j"$(nproc)" >/dev/null
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
storm() {
    build-asan/tests/reliability/monkey --seconds $((minutes * 60)) "$@" 2>&1 |
        grep -v -E "does not support|not accepted|pa_context|XDG_RUNTIME"
}
storm --seed "$seed" --humans-only &
humans=$!
storm --seed $((seed + 1)) &
mixed=$!
status=0
wait "$humans" || status=1
wait "$mixed" || status=1
exit "$status"
