#!/usr/bin/env bash
# Builds the headless host and runs the game on its built-in resources.
# Arguments are passed to the host (see: scripts/play.sh --help).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target tarnwick >/dev/null
exec build/host/tarnwick "$@"
