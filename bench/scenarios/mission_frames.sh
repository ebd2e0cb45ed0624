#!/bin/sh
# Start, first frame, worst play frame and worst scene-load frame of every mission of every
# mode, each mission in a process of its own (the first mission a process plays meets the
# cold process), as a fresh install with the baked content meets it.
#   bench/scenarios/mission_frames.sh BUILD_DIR [CORE] [HOW]
# HOW is the bench's last argument (0 fresh install baked, 1 second play, 2 played-before
# directory, 3 unbaked). Prints one line a mission: mode n start first worst worst_at load
# later (the worst frame of play after the first).
set -eu
bench="$1/bench/scenarios/mission_frames_bench"
core="${2:-12}"
how="${3:-0}"
run() {
    taskset -c "$core" "$bench" --benchmark_filter="^$2/$3/iterations" 2>/dev/null |
        awk -v m="$1" -v n="$4" '/^BM_/ {
            for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
            printf "%-8s %2s  start %6.2f  first %6.2f  worst %6.2f @%-5s load %6.2f  later %6.2f\n", m, n,
                   v["start_ms"], v["first_frame_ms"], v["worst_frame_ms"], v["worst_at"], v["worst_load_ms"],
                   v["worst_later_ms"] }'
}
for n in $(seq 1 35); do run campaign BM_CampaignMissionFrames "$n/$how" "$n"; done
for n in $(seq 1 14); do run arcade BM_ModeMissionFrames "0/$n/$how" "$n"; done
for n in $(seq 1 7); do run brave BM_ModeMissionFrames "1/$n/$how" "$n"; done
run zombie BM_ModeMissionFrames "2/1/$how" 1
