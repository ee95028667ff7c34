#!/usr/bin/env bash
# Builds the headless host, with the Java stand-ins that --jvm, --tablet and --band start, and
# runs the game on its built-in resources. Missing packages are installed first (see
# scripts/install-packages.sh). Arguments are passed to the host (see: scripts/play.sh --help).
# TARNWICK_JOBS sets the build's parallel jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh >&2
jobs="${TARNWICK_JOBS:-$(nproc)}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target tarnwick tarnwick_host_java >/dev/null
exec build/host/tarnwick "$@"
