#!/usr/bin/env bash
# Builds everything and runs every test: once as players get it (Release), once under AddressSanitizer and
# UBSan. Then builds everything with Clang as well, without running the tests a third time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# The code keeps the project's format.
find engine windows app tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
echo "Format: every source file is formatted."

# A PulseAudio server of the run's own with a null sink, for the tests that record what the game plays;
# stopped however the run ends.
source scripts/test_sound_server.sh
trap test_sound_server_stop EXIT

# Every window test runs without a display.
export QT_QPA_PLATFORM=offscreen

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DDUNVARA_SANITIZE=ON -DDUNVARA_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-clang -j"$jobs"
echo "Clang: every target builds."
