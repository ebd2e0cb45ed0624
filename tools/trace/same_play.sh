#!/usr/bin/env bash
# usage: tools/trace/same_play.sh OLD_SNIPER NEW_SNIPER [MISSION ...]
#
# Plays each mission with the automatic player on both binaries (fresh data directory,
# fixed seed and calendar, offline) and compares the traces, leaving out the wall-clock
# "GameStartTime" line. Default missions: campaign 1-16 and the zombie defence for 120 s.
# Prints one line per mission and exits 1 when any trace differs.
# Environment: CPUS (cores to run on, default 2-11), JOBS (parallel runs, default 4),
# SEED (default 3), FOR (seconds of play per mission, default 120).
set -euo pipefail
[ $# -ge 2 ] || { sed -n 2,9p "$0"; exit 2; }
old=$(realpath "$1"); new=$(realpath "$2"); shift 2
missions=("$@")
if [ ${#missions[@]} -eq 0 ]; then
  for n in $(seq 1 16); do missions+=("campaign:$n"); done
  missions+=("zombie:1")
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export work CPUS=${CPUS:-2-11} SEED=${SEED:-3} FOR=${FOR:-120}

play() {  # play BIN LABEL MISSION
  local dir="$work/$2-${3/:/-}"
  taskset -c "$CPUS" "$1" run --mission "$3" --auto --seed "$SEED" --now "2026-01-05 10:00:00" \
      --data-dir "$dir.data" --offline --format jsonl --for "$FOR" 2>"$dir.err" |
    grep -v '"GameStartTime"' >"$dir.trace" || true
}
export -f play
for m in "${missions[@]}"; do printf '%s old %s\n%s new %s\n' "$old" "$m" "$new" "$m"; done |
  xargs -P "${JOBS:-4}" -L 1 bash -c 'play "$0" "$1" "$2"'

status=0
for m in "${missions[@]}"; do
  a="$work/old-${m/:/-}.trace"; b="$work/new-${m/:/-}.trace"
  result=$(grep -o '"event":"result","value":"[a-z]*"' "$a" | tail -1 | sed 's/.*value":"//;s/"//' || true) 
  if cmp -s "$a" "$b"; then
    printf '%-12s same   %6d lines  %s\n' "$m" "$(wc -l <"$a")" "${result:-no result}"
  else
    printf '%-12s DIFFER (first difference below)\n' "$m"
    diff "$a" "$b" | head -6
    status=1
  fi
done
exit $status
