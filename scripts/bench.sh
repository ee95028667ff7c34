#!/usr/bin/env bash
# Builds and runs every benchmark. Missing packages are installed first (see
# scripts/install-packages.sh). TARNWICK_JOBS sets the build's parallel jobs (default: every
# processor).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
jobs="${TARNWICK_JOBS:-$(nproc)}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
for b in build/bench/bench_*; do
  [ -x "$b" ] && "$b" "$@"
done
