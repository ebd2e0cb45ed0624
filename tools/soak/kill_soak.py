#!/usr/bin/env python3
"""Kill -9 soak of the store: plays `sniper run --auto` again and again on one data
directory, killing each run at a random moment, and checks after every kill that

  - the store opens without any recovery and SQLite's integrity check is clean, and
  - nothing committed is lost: every key holds the value of its last write from a frame
    that had ended (so was committed) before the kill, or of a later write.

A frame's writes are committed when it ends, so a write traced in frame F is committed
once the trace shows any event of a later frame. Not part of CI.

Three runs in four start in a campaign mission (`--mission campaign:N`), the others at
the launch; each is killed at a random moment of its first --max-kill seconds.

usage: tools/soak/kill_soak.py SNIPER_BINARY [--runs 1000] [--seed 1] [--max-kill 1.0]
"""
import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time


def read_store(binary, data_dir):
    out = subprocess.run([binary, "prefs", "--data-dir", data_dir, "list", "--json"],
                         capture_output=True, text=True)
    if out.returncode != 0:
        raise RuntimeError("prefs list failed: " + out.stderr.strip())
    if out.stderr.strip():
        raise RuntimeError("prefs list reported: " + out.stderr.strip())
    return {k: v["value"] for k, v in json.loads(out.stdout).items()}


def integrity(data_dir):
    # Read-only, so the check itself changes nothing on disk.
    db = sqlite3.connect("file:" + os.path.join(data_dir, "settings.db") + "?mode=ro", uri=True)
    try:
        return db.execute("PRAGMA integrity_check").fetchone()[0]
    finally:
        db.close()


def writes_of(trace_file):
    """(frame, key, value) of every store write, and the last frame the trace reached."""
    writes, last_frame = [], -1
    with open(trace_file, "rb") as f:
        for raw in f:
            try:
                e = json.loads(raw)
            except ValueError:
                break  # the line the kill cut short
            last_frame = max(last_frame, e.get("frame", -1))
            if e.get("event") == "pref":
                writes.append((e["frame"], e["key"], e.get("value")))
    return writes, last_frame


def same(a, b):
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return a == b or abs(a - b) <= 1e-5 * max(1.0, abs(a), abs(b))
    return a == b


def check(before, after, writes, last_frame):
    """Problems found: a key whose committed value is gone."""
    problems = []
    expected = dict(before)
    later = {}
    for frame, key, value in writes:
        if frame < last_frame:
            expected[key] = value
            later[key] = []
        else:
            later.setdefault(key, []).append(value)
    for key, value in expected.items():
        got = after.get(key)
        if not (same(got, value) or any(same(got, v) for v in later.get(key, []))):
            problems.append("%s: committed %r, store holds %r" % (key, value, got))
    return problems


def main():
    p = argparse.ArgumentParser()
    p.add_argument("binary")
    p.add_argument("--runs", type=int, default=1000)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--max-kill", type=float, default=1.0, help="latest kill, in seconds after the start")
    p.add_argument("--missions", type=int, default=8, help="campaign missions to choose from")
    p.add_argument("--keep", action="store_true", help="keep the data directory")
    p.add_argument("--content", help="the content directory (default: the one built with)")
    a = p.parse_args()
    rng = random.Random(a.seed)
    work = tempfile.mkdtemp(prefix="sniper-soak-")
    data = os.path.join(work, "data")
    trace = os.path.join(work, "trace.jsonl")
    state, failures, finished, started = {}, 0, 0, time.time()
    for run in range(1, a.runs + 1):
        # Most runs play a mission (so coins and progress are banked), some the launch.
        command = [a.binary, "run", "--auto", "--data-dir", data, "--seed", str(run),
                   "--for", "120", "--format", "jsonl", "--trace", "-"]
        if a.content:
            command += ["--content", a.content]
        if rng.random() < 0.75:
            command += ["--mission", "campaign:%d" % rng.randint(1, a.missions)]
        with open(trace, "wb") as t:
            proc = subprocess.Popen(command, stdout=t, stderr=subprocess.PIPE)
            try:
                proc.wait(timeout=rng.uniform(0.05, a.max_kill))
                finished += 1
            except subprocess.TimeoutExpired:
                proc.send_signal(signal.SIGKILL)
                proc.wait()
        stderr = proc.stderr.read().decode(errors="replace").strip()
        problems = []
        if proc.returncode not in (0, -signal.SIGKILL):
            problems.append("run ended with %d: %s" % (proc.returncode, stderr))
        if "store" in stderr:
            problems.append("the store reported: " + stderr)
        try:
            after = read_store(a.binary, data)
            verdict = integrity(data) if os.path.exists(os.path.join(data, "settings.db")) else "ok"
            if verdict != "ok":
                problems.append("integrity check: " + verdict)
            writes, last_frame = writes_of(trace)
            problems += check(state, after, writes, last_frame)
            state = after
        except Exception as e:  # noqa: BLE001 - any failure of the check is a finding
            problems.append(str(e))
        if problems:
            failures += 1
            print("run %d: %s" % (run, "; ".join(problems)), flush=True)
        if run % 100 == 0:
            print("soak: %d runs, %d killed, %d failures, %.0f s; coins %s, GameStates %s" %
                  (run, run - finished, failures, time.time() - started, state.get("bc_coins"),
                   state.get("GameStates")), flush=True)
    print("soak: done: %d runs (%d killed, %d ended on their own), %d with a fault, in %.0f s" %
          (a.runs, a.runs - finished, finished, failures, time.time() - started))
    if not a.keep and failures == 0:
        shutil.rmtree(work)
    else:
        print("soak: data kept in " + work)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
