#!/usr/bin/env python3
"""How well the autopilot survives, measured with `arena-brawl sim` runs (each on a fresh profile).

    scripts/autopilot_survey.py deathmatch [--seeds 20] [--seconds 120]   every arena, seeds 1..N
    scripts/autopilot_survey.py zone [--seeds 8] [--league 1 --zone 1]    zone runs, seeds 1..N

Death match: per arena the runs that end before 10 s and the median run length (a run that
outlasts --seconds counts as --seconds). Zone: per seed the stages cleared. Runs go four at a
time (-j); --binary picks the executable (default build/app/arena-brawl).
"""
import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys
import tempfile

ARENAS = [f"Arena_{w}_{a}" for w in range(1, 6) for a in range(1, 4)]
SHORT_RUN_SECONDS = 10.0


def run(binary, seed, args):
    with tempfile.TemporaryDirectory() as tmp:
        cmd = [binary, "--seed", str(seed), "--profile", os.path.join(tmp, "p.sqlite"),
               "--log-level", "error", "sim", *args, "--json"]
        out = subprocess.run(cmd, capture_output=True, text=True, check=True).stdout
        return json.loads(out)


def deathmatch(opts):
    jobs = {}
    with concurrent.futures.ThreadPoolExecutor(opts.jobs) as pool:
        for arena in ARENAS:
            for seed in range(1, opts.seeds + 1):
                args = ["--arena", arena, "--seconds", str(opts.seconds)]
                jobs[(arena, seed)] = pool.submit(run, opts.binary, seed, args)
    worst_short, worst_median = 0, float("inf")
    print(f"{'arena':<10} {'short':>5} {'median':>7}  died at (s)")
    for arena in ARENAS:
        times = []
        deaths = []
        for seed in range(1, opts.seeds + 1):
            j = jobs[(arena, seed)].result()
            t = j["game_time"]
            times.append(t)
            if j["ended"] == "died":
                deaths.append(f"{seed}:{t:.0f}")
        short = sum(t < SHORT_RUN_SECONDS for t in times)
        median = statistics.median(times)
        worst_short, worst_median = max(worst_short, short), min(worst_median, median)
        print(f"{arena:<10} {short:>5} {median:>7.1f}  {' '.join(deaths)}")
    print(f"worst: {worst_short} short runs of {opts.seeds}, lowest median {worst_median:.1f} s")


def zone(opts):
    with concurrent.futures.ThreadPoolExecutor(opts.jobs) as pool:
        args = ["--mode", "league", "--league", str(opts.league), "--zone", str(opts.zone),
                "--zone-run", "--seconds", str(opts.seconds)]
        jobs = [pool.submit(run, opts.binary, s, args) for s in range(1, opts.seeds + 1)]
    cleared = 0
    for seed, job in enumerate(jobs, 1):
        j = job.result()
        user = j["combatants"][0]
        cleared += j["stages_cleared"] == j["stages"]
        print(f"seed {seed}: {j['ended']:<8} stages {j['stages_cleared']}/{j['stages']} "
              f"at {j['game_time']:.1f} s, level {user['level']}, kills {user['kills']}")
    print(f"zones cleared: {cleared} of {opts.seeds}")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    p.add_argument("what", choices=["deathmatch", "zone"])
    p.add_argument("--binary", default="build/app/arena-brawl")
    p.add_argument("--seeds", type=int)
    p.add_argument("--seconds", type=int)
    p.add_argument("--league", type=int, default=1)
    p.add_argument("--zone", type=int, default=1)
    p.add_argument("-j", "--jobs", type=int, default=4)
    opts = p.parse_args()
    if opts.what == "deathmatch":
        opts.seeds = opts.seeds or 20
        opts.seconds = opts.seconds or 120
        deathmatch(opts)
    else:
        opts.seeds = opts.seeds or 8
        opts.seconds = opts.seconds or 300
        zone(opts)


if __name__ == "__main__":
    sys.exit(main())
