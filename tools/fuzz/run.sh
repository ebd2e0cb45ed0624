#!/usr/bin/env bash
# usage: tools/fuzz/run.sh BUILD_DIR [INPUTS] — runs every fuzz target for INPUTS inputs
# each (default 1000000) and prints what they found. Not part of CI.
set -euo pipefail
build=${1:?usage: run.sh BUILD_DIR [INPUTS]}
runs=${2:-1000000}
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/sniper-fuzz-XXXXXX")
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:handle_abort=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
run() {
  local name=$1; shift
  echo "== $name: $runs inputs"
  (cd "$work" && "$build/fuzz/$name" --runs "$runs" "$@") || { echo "== $name FOUND A FAULT (inputs in $work)"; status=1; }
}
run fuzz_script --dict "$here/script.dict" --max-len 4096 "$here/corpus/script"
run fuzz_content --dict "$here/content.dict" --max-len 16384 --timeout 20 \
  "$repo/content/templates" "$repo/content/controllers" "$repo/content/catalogue" "$repo/content/scenes"
run fuzz_creatives --dict "$here/creatives.dict" --max-len 65536 "$here/corpus/creatives"
[ "$status" = 0 ] && rm -rf "$work"
exit $status
