#!/bin/sh
# Plays the same missions with two builds of `sniper` and compares their traces byte for
# byte: campaign 1-16 and the zombie defence with the automatic player, each from an empty
# data directory, on a fixed seed and calendar. A change that only moves work between
# frames (or out of them) must leave every trace as it was.
#   tools/trace_compare.sh OLD_SNIPER NEW_SNIPER [MODE:N ...]
# Prints one line a mission and exits 1 when any trace differs (the traces are kept in
# the scratch directory it names).
set -u
old="$1"
new="$2"
shift 2
missions="$*"
if [ -z "$missions" ]; then
    missions="$(seq -f 'campaign:%g' 1 16) zombie:1"
fi
scratch="$(mktemp -d "${TMPDIR:-/tmp}/sniper-trace-compare-XXXXXX")"
status=0
for mission in $missions; do
    seconds=60
    case "$mission" in zombie:*) seconds=120 ;; esac
    name="$(echo "$mission" | tr ':' '_')"
    for side in old new; do
        eval bin=\$$side
        rm -rf "$scratch/data"
        "$bin" run --mission "$mission" --auto --seed 7 --now "2026-03-14 10:00:00" --for "$seconds" \
            --data-dir "$scratch/data" --format jsonl --trace "$scratch/$name.$side.jsonl" >/dev/null 2>&1
    done
    if cmp -s "$scratch/$name.old.jsonl" "$scratch/$name.new.jsonl"; then
        echo "$mission identical ($(wc -l < "$scratch/$name.new.jsonl") lines)"
    else
        echo "$mission DIFFERS"
        status=1
    fi
done
[ "$status" -eq 0 ] && rm -rf "$scratch" || echo "traces kept in $scratch"
exit "$status"
