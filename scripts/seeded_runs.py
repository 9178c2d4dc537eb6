#!/usr/bin/env python3
"""Twenty-seven seeded `arena-brawl sim` runs, compared byte for byte.

    scripts/seeded_runs.py threads [--threads 1,2,4,8]   every run with each thread count: the
                                                        output must not depend on it
    scripts/seeded_runs.py save DIR                     writes every run's output into DIR
    scripts/seeded_runs.py compare DIR                  runs again and compares with DIR (a change
                                                        that must keep the simulation as it was)

The runs: a death match of 60 s on each of the fifteen arenas, a league stage of every zone and a
zone run of three leagues' first zones, each with its own seed, on a fresh profile each. Four run
at a time (-j); --binary picks the executable (default build/app/arena-brawl). Exit status 1 when
any output differs.
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile

ARENAS = [f"Arena_{z}_{a}" for z in range(1, 6) for a in range(1, 4)]


def runs():
    out = []
    for i, arena in enumerate(ARENAS):
        out.append((f"dm-{arena}", 100 + i, ["--arena", arena, "--seconds", "60", "--json"]))
    for zone in range(1, 6):
        for stage in (1, 3):
            args = ["--mode", "league", "--zone", str(zone), "--stage", str(stage),
                    "--seconds", "120", "--json"]
            out.append((f"league-z{zone}-s{stage}", 200 + zone * 3 + stage, args))
    for league in range(1, 3):
        args = ["--mode", "league", "--league", str(league), "--zone", "1", "--zone-run",
                "--seconds", "150", "--json"]
        out.append((f"zone-run-l{league}", 300 + league, args))
    return out


def run(binary, seed, args, threads=None):
    with tempfile.TemporaryDirectory() as tmp:
        cmd = [binary, "--seed", str(seed), "--profile", os.path.join(tmp, "p.sqlite"),
               "--log-level", "error"]
        if threads:
            cmd += ["--threads", str(threads)]
        done = subprocess.run(cmd + ["sim", *args], capture_output=True)
        if done.returncode != 0:
            raise SystemExit(f"{' '.join(cmd)} sim {' '.join(args)} failed:\n"
                             f"{done.stderr.decode(errors='replace')}")
        return done.stdout


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    p.add_argument("what", choices=["threads", "save", "compare"])
    p.add_argument("dir", nargs="?")
    p.add_argument("--binary", default="build/app/arena-brawl")
    p.add_argument("--threads", default="1,2,4,8")
    p.add_argument("-j", "--jobs", type=int, default=4)
    o = p.parse_args()
    if o.what != "threads" and not o.dir:
        p.error(f"{o.what} needs a folder")
    todo = runs()
    differ = []
    with concurrent.futures.ThreadPoolExecutor(o.jobs) as pool:
        if o.what == "threads":
            counts = [int(t) for t in o.threads.split(",")]
            jobs = {(name, t): pool.submit(run, o.binary, seed, args, t)
                    for name, seed, args in todo for t in counts}
            for name, _, _ in todo:
                outs = [jobs[(name, t)].result() for t in counts]
                same = all(x == outs[0] for x in outs)
                print(f"{name:<20} {'same' if same else 'DIFFERS'} for threads {o.threads}")
                if not same:
                    differ.append(name)
        else:
            jobs = {name: pool.submit(run, o.binary, seed, args) for name, seed, args in todo}
            if o.what == "save":
                os.makedirs(o.dir, exist_ok=True)
            for name, _, _ in todo:
                path = os.path.join(o.dir, name + ".json")
                out = jobs[name].result()
                if o.what == "save":
                    with open(path, "wb") as f:
                        f.write(out)
                    continue
                with open(path, "rb") as f:
                    same = f.read() == out
                print(f"{name:<20} {'same' if same else 'DIFFERS'}")
                if not same:
                    differ.append(name)
    if o.what != "save":
        print(f"{len(todo) - len(differ)} of {len(todo)} runs the same")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
