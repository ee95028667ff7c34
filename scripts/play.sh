#!/usr/bin/env bash
# Builds the headless host, with the Java stand-ins that --jvm, --tablet and --band start, and
# runs the game on its built-in resources. Missing packages are installed first (see
# scripts/install-packages.sh). Arguments are passed to the host (see: scripts/play.sh --help).
# TARNWICK_JOBS sets the build's parallel jobs (default: every processor).
# --state NAME (with --data DIR) first copies the saved tables of scripts/play/state/NAME into DIR,
# so that the run starts where that play-through ended (see scripts/play/README.md).
# Several --script FILE options play the scripts one after another, each a new run of the app on
# the same data folder (as a player who closes the app between chapters); the first that fails
# ends it with its exit code.
set -euo pipefail
cd "$(dirname "$0")/.."
args=()
state=""
data=""
scripts=()
while [ $# -gt 0 ]; do
  case "$1" in
    --script) [ $# -ge 2 ] || { echo "play.sh: --script takes a FILE" >&2; exit 2; }; scripts+=("$2"); shift 2 ;;
    --state) [ $# -ge 2 ] || { echo "play.sh: --state takes a NAME" >&2; exit 2; }; state="$2"; shift 2 ;;
    --data) data="${2:-}"; args+=("$1"); shift; if [ $# -gt 0 ]; then args+=("$1"); shift; fi ;;
    *) args+=("$1"); shift ;;
  esac
done
if [ -n "$state" ]; then
  case "$state" in */* | .* | "") echo "play.sh: no state \"$state\"" >&2; exit 2 ;; esac
  [ -d "scripts/play/state/$state" ] || { echo "play.sh: no state \"$state\" in scripts/play/state" >&2; exit 2; }
  [ -n "$data" ] || { echo "play.sh: --state needs --data DIR" >&2; exit 2; }
  mkdir -p "$data"
  cp "scripts/play/state/$state"/* "$data"/
fi
scripts/install-packages.sh >&2
jobs="${TARNWICK_JOBS:-$(nproc)}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target tarnwick tarnwick_host_java >/dev/null
if [ ${#scripts[@]} -le 1 ]; then
  exec build/host/tarnwick ${args[@]+"${args[@]}"} ${scripts[@]+--script "${scripts[0]}"}
fi
[ -n "$data" ] || { echo "play.sh: several --script need --data DIR, the folder they share" >&2; exit 2; }
for script in "${scripts[@]}"; do
  echo "play.sh: $script" >&2
  build/host/tarnwick ${args[@]+"${args[@]}"} --script "$script" || exit $?
done
