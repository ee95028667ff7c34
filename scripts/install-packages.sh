#!/usr/bin/env bash
# Makes sure the Debian packages of scripts/packages.txt are installed (the build's compilers,
# libraries and the Java VM of the host's stand-ins). Installs the missing ones when run as root;
# otherwise names them and the one command to run, and fails.
# Used by scripts/play.sh, scripts/test.sh, scripts/bench.sh and .ci/run.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "install-packages: not a Debian system; install the equivalents of $here/packages.txt yourself" >&2
  exit 0
fi

missing=()
while read -r p; do
  [ -n "$p" ] || continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done < "$here/packages.txt"
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages: ${missing[*]}" >&2
  echo "install them as root, then run this again:" >&2
  echo "    sudo $here/install-packages.sh" >&2
  exit 1
fi

echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
