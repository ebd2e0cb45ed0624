#!/usr/bin/env bash
# usage: tools/trace/same_play.sh OLD_SNIPER NEW_SNIPER [MISSION ...]
#
# Plays each mission with the automatic player on both binaries (fresh data directory,
# fixed seed and calendar, offline) and checks that their traces are byte-identical,
# leaving out the wall-clock "GameStartTime" line and lines reporting a duration measured
# on the machine's clock. Default missions: campaign 1-16 and the zombie defence for 120 s.
# With ANIM=1 every mission is played a second time with each animator state change traced
# (SNIPER_TRACE_ANIM=1). Prints one line per run and exits 1 when any trace differs or
# is empty.
# Environment: CPUS (cores to run on, default 2-11), JOBS (parallel runs, default 4),
# SEED (default 3), NOW (default "2026-01-05 10:00:00"), FOR (seconds of play per
# mission, default 120), ANIM (0 or 1, default 0), KEEP (a folder to keep the traces in).
set -euo pipefail
[ $# -ge 2 ] || { sed -n 2,13p "$0"; exit 2; }
old=$(realpath "$1"); new=$(realpath "$2"); shift 2
missions=("$@")
if [ ${#missions[@]} -eq 0 ]; then
  for n in $(seq 1 16); do missions+=("campaign:$n"); done
  missions+=("zombie:1")
fi
anims=(0); [ "${ANIM:-0}" = 1 ] && anims=(0 1)
if [ -n "${KEEP:-}" ]; then work=$KEEP; mkdir -p "$work"; else work=$(mktemp -d); trap 'rm -rf "$work"' EXIT; fi
export work CPUS=${CPUS:-2-11} SEED=${SEED:-3} FOR=${FOR:-120} NOW=${NOW:-2026-01-05 10:00:00}

play() {  # play BIN LABEL MISSION ANIM
  local dir="$work/$2-${3/:/-}.anim$4"
  rm -rf "$dir.data"
  SNIPER_TRACE_ANIM=$4 taskset -c "$CPUS" "$1" run --mission "$3" --auto --seed "$SEED" \
      --now "$NOW" --data-dir "$dir.data" --offline --format jsonl --for "$FOR" 2>"$dir.err" |
    grep -Ev '"GameStartTime"|[0-9.]+ ?(ms|us|µs)\b' >"$dir.trace" || true
}
export -f play
for m in "${missions[@]}"; do for a in "${anims[@]}"; do
  printf '%s old %s %s\n%s new %s %s\n' "$old" "$m" "$a" "$new" "$m" "$a"
done; done | xargs -P "${JOBS:-4}" -L 1 bash -c 'play "$0" "$1" "$2" "$3"'

status=0
for m in "${missions[@]}"; do for an in "${anims[@]}"; do
  a="$work/old-${m/:/-}.anim$an.trace"; b="$work/new-${m/:/-}.anim$an.trace"
  label=$m; if [ "$an" = 1 ]; then label+=" (animator states)"; fi
  result=$(grep -o '"event":"result","value":"[a-z]*"' "$a" | tail -1 | sed 's/.*value":"//;s/"//' || true)
  if [ ! -s "$a" ]; then
    printf '%-30s EMPTY (see %s)\n' "$label" "${a%.trace}.err"; status=1
  elif cmp -s "$a" "$b"; then
    printf '%-30s same   %6d lines  %s\n' "$label" "$(wc -l <"$a")" "${result:-no result}"
  else
    printf '%-30s DIFFER (first difference below)\n' "$label"
    { diff "$a" "$b" || true; } | head -6
    status=1
  fi
done; done
exit $status
