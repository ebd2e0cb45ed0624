#!/usr/bin/env bash
# usage: tools/trace/compare.sh OLD_SNIPER NEW_SNIPER [OUT_DIR]
#
# Plays the same runs with two builds of the game and checks that their traces are
# byte-identical: campaign missions 1-35 with the automatic player, and a zombie run of
# 120 s, each from a fresh data directory with a fixed seed and calendar, once as is and
# once with every animator state change traced (SNIPER_TRACE_ANIM=1). Lines that report a
# duration measured on the machine's clock are left out of the comparison.
#
# Environment: MISSIONS (default "campaign:1 ... campaign:35 zombie:1"), JOBS (runs at
# once, default 4), SEED (default 1), NOW (default "2026-03-14 10:00:00").
# Exit status 0 when every trace matches, 1 otherwise (the differing runs are listed).
set -euo pipefail
old=$(realpath "$1")
new=$(realpath "$2")
out=${3:-$(mktemp -d)}
mkdir -p "$out"
seed=${SEED:-1}
now=${NOW:-2026-03-14 10:00:00}
jobs=${JOBS:-4}
missions=${MISSIONS:-$(printf 'campaign:%d ' $(seq 1 35)) zombie:1}

play() {  # binary tag mission anim
    local bin=$1 tag=$2 mission=$3 anim=$4
    local name="${mission/:/_}.anim$anim"
    local dir="$out/$tag/$name"
    rm -rf "$dir.data"
    local extra=()
    [[ $mission == zombie:* ]] && extra=(--for 120)
    SNIPER_TRACE_ANIM=$anim "$bin" run --mission "$mission" --auto --seed "$seed" --now "$now" \
        --data-dir "$dir.data" "${extra[@]}" --trace "$dir.raw" >/dev/null 2>"$dir.err" || true
    # Durations measured on the wall clock differ from run to run.
    grep -Ev 'message="[^"]*[0-9.]+ ?(ms|us|µs)\b' "$dir.raw" >"$dir.trace" || true
}
export -f play
export out seed now

mkdir -p "$out/old" "$out/new"
for m in $missions; do
    for a in 0 1; do
        echo "$old old $m $a"
        echo "$new new $m $a"
    done
done | xargs -P "$jobs" -L 1 bash -c 'play "$@"' _

status=0
for m in $missions; do
    for a in 0 1; do
        name="${m/:/_}.anim$a"
        if ! cmp -s "$out/old/$name.trace" "$out/new/$name.trace"; then
            echo "DIFFERS: $m (anim trace $a): diff $out/old/$name.trace $out/new/$name.trace"
            status=1
        elif [ ! -s "$out/old/$name.trace" ]; then
            echo "EMPTY: $m (anim trace $a): see $out/old/$name.err"
            status=1
        else
            echo "same:    $m (anim trace $a), $(wc -l <"$out/old/$name.trace") lines"
        fi
    done
done
exit $status
