#!/usr/bin/env python3
"""Rewarded-video soak: many free-coins videos in one headless run, then kill -9 after grants.

Part one plays `--videos` rewarded videos (default 10000) from the main menu's free-coins
button in a single `sniper run`, each watched, closed early or failing at random (the
script's `ad watch|close|fail`), and checks from the trace and the store that

  - every watched video (the network's "reward") was granted exactly once, at once,
  - no closed or failed video was granted,
  - the coin balance grew by exactly 1000 a grant.

Part two starts `--kills` runs that each watch videos and are killed with SIGKILL as soon as
the trace shows a grant; after each kill the store must hold everything a frame had
committed (the check of kill_soak.py) and pass SQLite's integrity check.

Not part of CI. usage: tools/soak/ad_soak.py SNIPER_BINARY [--videos 10000] [--kills 20] [--seed 1]
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kill_soak import check, integrity, read_store, writes_of  # noqa: E402

BUTTON = "Canvas/MainMenuPanel/FreeCoinsButton"
ADS = "load=0.1,play=0.4"
OPENING = ("pref GameStates int 3\n"
           "pref bc_coins int 0\n"
           "until scene name=Menu Scene within 30\n"
           "wait 12\n")  # past the menu's own opening steps and the start-up ads


def video_script(rng, videos):
    """The script and the viewer chosen for each video, in order."""
    lines, viewers = [OPENING], []
    for _ in range(videos):
        viewer = rng.choice(["watch", "close", "fail"])
        viewers.append(viewer)
        # The first press loads a video when none is ready, the second shows it; a video
        # shows a second after its loading background and plays 0.4 s.
        lines.append("ad %s\ntap %s\nwait 0.3\ntap %s\nwait 1.9\n" % (viewer, BUTTON, BUTTON))
    return "".join(lines), viewers


def run_command(binary, data, script, trace, dt):
    return [binary, "run", "--data-dir", data, "--script", script, "--ads", ADS, "--dt", str(dt),
            "--format", "jsonl", "--trace", trace]


def read_trace(path):
    events = []
    with open(path, "rb") as f:
        for raw in f:
            try:
                events.append(json.loads(raw))
            except ValueError:
                break
    return events


def reliability(a, work):
    rng = random.Random(a.seed)
    data = os.path.join(work, "data")
    script = os.path.join(work, "videos.script")
    trace = os.path.join(work, "videos.jsonl")
    text, viewers = video_script(rng, a.videos)
    with open(script, "w") as f:
        f.write(text)
    started = time.time()
    proc = subprocess.run(run_command(a.binary, data, script, trace, a.dt), capture_output=True, text=True)
    seconds = time.time() - started
    problems = []
    if proc.returncode != 0:
        problems.append("run ended with %d: %s" % (proc.returncode, proc.stderr.strip()[-400:]))
    events = read_trace(trace)
    rewarded = [e for e in events if e.get("event") == "ad" and e.get("kind") in ("rewarded", "rewarded_interstitial")]
    shows = [e for e in rewarded if e["action"] == "show"]
    rewards = [e for e in rewarded if e["action"] == "reward"]
    grants = [e for e in rewarded if e["action"] == "grant"]
    closes = [e for e in rewarded if e["action"] == "close"]
    fails = [e for e in rewarded if e["action"] == "showfail"]
    reward_frames = sorted(e["frame"] for e in rewards)
    grant_frames = sorted(e["frame"] for e in grants)
    if reward_frames != grant_frames:
        problems.append("rewards in frames %d, grants in %d; first difference near frame %s" % (
            len(reward_frames), len(grant_frames),
            next((r for r, g in zip(reward_frames, grant_frames) if r != g), "the end")))
    if any(e.get("code") != 1 for e in grants):
        problems.append("a grant of another code")
    store = read_store(a.binary, data)
    coins = store.get("bc_coins", 0)
    if coins != 1000 * len(grants):
        problems.append("balance %s, grants %d (expected %d)" % (coins, len(grants), 1000 * len(grants)))
    verdict = integrity(data)
    if verdict != "ok":
        problems.append("integrity check: " + verdict)
    print("reliability: %d videos asked (%d watch, %d close, %d fail); %d shown: %d rewarded, %d closed early, "
          "%d failed to play; %d grants; balance %s; %.0f s simulated in %.0f s" % (
              len(viewers), viewers.count("watch"), viewers.count("close"), viewers.count("fail"), len(shows),
              len(rewards), len(closes) - len(rewards), len(fails), len(grants), coins,
              events[-1]["real"] if events else 0, seconds), flush=True)
    return problems


def kill_after_grants(a, work):
    rng = random.Random(a.seed + 1)
    data = os.path.join(work, "kill-data")
    script = os.path.join(work, "kill.script")
    trace = os.path.join(work, "kill.jsonl")
    problems, state, killed = [], {}, 0
    for run in range(1, a.kills + 1):
        text, _ = video_script(rng, 50)
        with open(script, "w") as f:
            f.write(text.replace("ad close\n", "ad watch\n").replace("ad fail\n", "ad watch\n")
                    .replace("pref bc_coins int 0\n", ""))
        grants_wanted = rng.randint(1, 3)
        with open(trace, "wb") as t:
            proc = subprocess.Popen(run_command(a.binary, data, script, "-", a.dt), stdout=t,
                                    stderr=subprocess.DEVNULL)
        seen = 0
        with open(trace, "rb") as t:
            while proc.poll() is None:
                line = t.readline()
                if not line:
                    time.sleep(0.001)
                    continue
                if b'"action":"grant"' in line:
                    seen += 1
                    if seen == grants_wanted:
                        proc.send_signal(signal.SIGKILL)
                        killed += 1
                        break
        proc.wait()
        after = read_store(a.binary, data)
        writes, last_frame = writes_of(trace)
        found = check(state, after, writes, last_frame)
        verdict = integrity(data)
        if verdict != "ok":
            found.append("integrity check: " + verdict)
        problems += ["kill %d: %s" % (run, p) for p in found]
        state = after
    print("kill -9 after a grant: %d runs, %d killed right after a grant, %d losses; balance %s" % (
        a.kills, killed, len(problems), state.get("bc_coins")), flush=True)
    return problems


def main():
    p = argparse.ArgumentParser()
    p.add_argument("binary")
    p.add_argument("--videos", type=int, default=10000)
    p.add_argument("--kills", type=int, default=20)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--dt", type=float, default=0.05, help="frame step of the runs")
    p.add_argument("--keep", action="store_true", help="keep the data directories")
    a = p.parse_args()
    work = tempfile.mkdtemp(prefix="sniper-ad-soak-")
    problems = reliability(a, work) + kill_after_grants(a, work)
    for problem in problems:
        print("fault: " + problem)
    print("ad soak: %s" % ("no fault" if not problems else "%d faults" % len(problems)))
    if not a.keep and not problems:
        shutil.rmtree(work)
    else:
        print("ad soak: data kept in " + work)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
