#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DDUNVARA_BENCH=OFF >/dev/null
cmake --build build-release --target dunvara -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: the game runs invisibly under Xvfb, on the first free display number."
    exec xvfb-run --auto-servernum -s "-screen 0 1280x1024x24" build-release/app/dunvara
fi
exec build-release/app/dunvara
