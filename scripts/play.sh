#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it (headless, with a readable trace,
# where there is no display). Extra arguments go to `sniper play`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SNIPER_BUILD_DIR:-$root/build}"

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNIPER_TESTS=OFF -DSNIPER_BENCH=OFF >/dev/null
cmake --build "$build" --target sniper -j"$(nproc)"
exec "$build/sniper" play "$@"
