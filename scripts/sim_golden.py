#!/usr/bin/env python3
"""The seeded sim runs of tests/app/golden/sim_runs.json, on any build of the game.

    scripts/sim_golden.py check  [--app COMMAND]   run every listed run, compare its output byte
                                                   for byte with the stored one; exit 1 on a
                                                   difference, naming the runs and their first
                                                   differing line
    scripts/sim_golden.py update [--app COMMAND]   store what COMMAND prints now (after a change
                                                   that is meant to move seeded outcomes)

COMMAND runs the game's command line, split on spaces: build/app/arena-brawl by default,
"scripts/web.sh" for the browser build under node. Each run gets a fresh profile in a temporary
folder: COMMAND --profile FILE --log-level error ARGS... The suite's SimGoldenTest runs the same
list on the native build.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RUNS = os.path.join(ROOT, "tests", "app", "golden", "sim_runs.json")


def run(app, args):
    with tempfile.TemporaryDirectory(prefix="ab-golden-") as tmp:
        command = app + ["--profile", os.path.join(tmp, "profile.sqlite"), "--log-level",
                         "error"] + args
        env = dict(os.environ, XDG_DATA_HOME=tmp)
        done = subprocess.run(command, cwd=ROOT, env=env, capture_output=True, text=True)
        if done.returncode != 0:
            raise RuntimeError(f"{' '.join(command)} exited with {done.returncode}: {done.stderr}")
        return done.stdout


def first_difference(a, b):
    la, lb = a.splitlines(), b.splitlines()
    for i, (x, y) in enumerate(zip(la, lb)):
        if x != y:
            return f"line {i + 1}: stored {x!r}, got {y!r}"
    return f"stored {len(la)} lines, got {len(lb)}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("mode", choices=["check", "update"])
    parser.add_argument("--app", default="build/app/arena-brawl")
    parser.add_argument("--jobs", type=int, default=4)
    opts = parser.parse_args()
    app = opts.app.split()
    with open(RUNS, encoding="utf-8") as f:
        table = json.load(f)
    with concurrent.futures.ThreadPoolExecutor(opts.jobs) as pool:
        outputs = list(pool.map(lambda r: run(app, r["args"]), table["runs"]))
    if opts.mode == "update":
        for r, out in zip(table["runs"], outputs):
            r["stdout"] = out
        with open(RUNS, "w", encoding="utf-8") as f:
            json.dump(table, f, indent=2, ensure_ascii=False)
            f.write("\n")
        print(f"stored the output of {len(outputs)} runs in {os.path.relpath(RUNS, ROOT)}")
        return 0
    differ = [(r, out) for r, out in zip(table["runs"], outputs) if out != r["stdout"]]
    for r, out in differ:
        print(f"{r['name']}: {first_difference(r['stdout'], out)}")
    print(f"{len(outputs) - len(differ)} of {len(outputs)} runs print the stored bytes")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
