#!/usr/bin/env bash
# usage: bench/street/vs_peer.sh [ROUNDS]  (default 5)
#
# The street workload on our engine (bare and with the whole actor logic) and the general
# engine's build of it (../shared/peers/godot-mission), interleaved round after round on
# one core, 40, 200 and 1000 actors; prints the medians per frame and the ratios.
#
# Environment: BUILD (our Release build, default ./build-rel), PEER_DIR (the peer's
# project), CPU (the core to pin to, default 0), FRAMES (default 3000), BEFORE (another
# street_bench, e.g. an older build's copy: its bare frame and its frame with logic join each
# round and the table).
# The general engine's headless build is a benchmark-only tool: installed here, from
# Debian, when it is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
rounds=${1:-5}
cpu=${CPU:-0}
frames=${FRAMES:-3000}
bench=${BUILD:-$root/build-rel}/bench/street/street_bench
counts=(40 200 1000)

[ -x "$bench" ] || { echo "no $bench: build Release first (cmake --build build-rel --target street_bench)"; exit 2; }
peer=${PEER_DIR:-}
for d in "$peer" "$root/../shared/peers/godot-mission" "$root/../../shared/peers/godot-mission"; do
  if [ -n "$d" ] && [ -f "$d/main.gd" ]; then peer=$d; break; fi
done
[ -f "$peer/main.gd" ] || { echo "cannot find the peer's project: set PEER_DIR"; exit 2; }
if ! command -v godot3-server >/dev/null; then
  echo "installing godot3-server (benchmark only)..."
  sudo=""; [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y godot3-server >/dev/null
fi

# The peer writes its import cache into its project: run a copy.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$peer" "$work/peer"

median() { sort -g | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }

for r in $(seq 1 "$rounds"); do
  for n in "${counts[@]}"; do
    taskset -c "$cpu" "$bench" --benchmark_filter="BM_Street(Bare|WithLogic)/$n/" --benchmark_format=csv \
        --benchmark_min_warmup_time=0 2>/dev/null |
      awk -F, -v n="$n" '/^"BM_StreetBare/ {print n, $3 > "/dev/stderr"} /^"BM_StreetWithLogic/ {print n, $3}' \
        >>"$work/logic" 2>>"$work/bare"
    if [ -n "${BEFORE:-}" ]; then
      taskset -c "$cpu" "$BEFORE" --benchmark_filter="BM_Street(Bare|WithLogic)/$n/" --benchmark_format=csv \
          --benchmark_min_warmup_time=0 2>/dev/null |
        awk -F, -v n="$n" '/^"BM_StreetBare/ {print n, $3 > "/dev/stderr"} /^"BM_StreetWithLogic/ {print n, $3}' \
          >>"$work/before-logic" 2>>"$work/before"
    fi
    LC_ALL=C.UTF-8 taskset -c "$cpu" godot3-server --fixed-fps 60 --path "$work/peer" -- --agents="$n" --frames="$frames" 2>/dev/null |
      sed -n 's/.*agents=\([0-9]*\).*us_per_frame=\([0-9.]*\).*/\1 \2/p' >>"$work/peer.txt"
  done
  echo "round $r of $rounds done" >&2
done

printf '\n%6s %12s %14s %12s %12s %14s\n' N "ours bare" "ours w/ logic" peer "peer/bare" "peer/w logic"
declare -A bare logic peerus
for n in "${counts[@]}"; do
  bare[$n]=$(awk -v n="$n" '$1==n {print $2}' "$work/bare" | median)
  logic[$n]=$(awk -v n="$n" '$1==n {print $2}' "$work/logic" | median)
  peerus[$n]=$(awk -v n="$n" '$1==n {print $2}' "$work/peer.txt" | median)
  awk -v n="$n" -v b="${bare[$n]}" -v l="${logic[$n]}" -v p="${peerus[$n]}" \
    'BEGIN {printf "%6d %9.1f us %11.1f us %9.1f us %11.2fx %13.2fx\n", n, b, l, p, p/b, p/l}'
done
if [ -n "${BEFORE:-}" ]; then
  printf '\n%6s %14s %12s %10s %16s %14s %10s\n' N "before (bare)" "now (bare)" speed-up "before (logic)" "now (logic)" speed-up
  for n in "${counts[@]}"; do
    b=$(awk -v n="$n" '$1==n {print $2}' "$work/before" | median)
    bl=$(awk -v n="$n" '$1==n {print $2}' "$work/before-logic" | median)
    awk -v n="$n" -v b="$b" -v a="${bare[$n]}" -v bl="$bl" -v al="${logic[$n]}" \
      'BEGIN {printf "%6d %11.1f us %9.1f us %9.2fx %13.1f us %11.1f us %9.2fx\n", n, b, a, b/a, bl, al, bl/al}'
  done
fi
awk -v b1="${bare[40]}" -v b2="${bare[1000]}" -v l1="${logic[40]}" -v l2="${logic[1000]}" -v p1="${peerus[40]}" -v p2="${peerus[1000]}" \
  'BEGIN {printf "\ngrowth from 40 to 1000 actors (N^k): ours bare k=%.2f, ours with logic k=%.2f, peer k=%.2f\n", log(b2/b1)/log(25), log(l2/l1)/log(25), log(p2/p1)/log(25)}'
echo "medians of $rounds interleaved rounds, $frames frames each, on core $cpu"
