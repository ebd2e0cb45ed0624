#!/usr/bin/env bash
# Installs what is missing, builds every test under AddressSanitizer and
# UndefinedBehaviorSanitizer, checks the content and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SNIPER_TEST_BUILD_DIR:-$root/build-test}"
jobs="$(nproc)"

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSNIPER_SANITIZE=ON -DSNIPER_TESTS=ON \
  -DSNIPER_BENCH=ON -DSNIPER_TEST_FILTER= >/dev/null
cmake --build "$build" -j"$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
"$build/sniper" content check
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 300
