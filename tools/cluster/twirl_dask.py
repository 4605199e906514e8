#!/usr/bin/python3
"""Runs twirl-sim's work on a Dask cluster and prints the report one machine would.

The levels x runs are split into shards (some runs of one level each); every
shard is one `twirl-sim --shard` on a worker, and `twirl-sim --merge` sums
the shards' runs in one machine's order, so the report is byte for byte the
one `twirl-sim` prints for the same levels, runs and seed. A shard lost with
its worker is run again by the scheduler; the merge counts every run once.

Without --scheduler a local cluster of one worker process per core is
started. Each worker needs twirl-sim (and the assets folder) at the same path.
"""

import argparse
import os
import subprocess
import sys
import tempfile

from distributed import Client, LocalCluster


def parse_levels(text):
    first, _, last = text.partition("-")
    first, last = int(first), int(last or first)
    if first < 1 or last < first:
        raise argparse.ArgumentTypeError("expected A-B or A, from level 1 on")
    return first, last


def parse_args(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--sim", required=True, help="the twirl-sim executable, at this path on every worker")
    p.add_argument("--levels", type=parse_levels, default=(1, 1), help="A-B or A (default 1)")
    p.add_argument("--runs", type=int, default=20, help="runs per level (default 20)")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--strategy", default="greedy")
    p.add_argument("--assets", help="the assets folder, at this path on every worker")
    p.add_argument("--json", action="store_true", help="the report as JSON (twirl-sim --json)")
    p.add_argument("--shard-runs", type=int, default=0,
                   help="runs per shard (default: about four shards per worker)")
    p.add_argument("--scheduler", help="tcp://HOST:PORT of a running scheduler (default: a local cluster)")
    p.add_argument("--workers", type=int, default=os.cpu_count(),
                   help="worker processes of the local cluster (default: one per core)")
    args = p.parse_args(argv)
    if args.runs < 1 or args.workers < 1 or args.shard_runs < 0:
        p.error("--runs and --workers must be at least 1, --shard-runs at least 0")
    return args


def shards(levels, runs, shard_runs):
    """(level, first run, runs) of every shard, level by level."""
    first_level, last_level = levels
    return [(level, first, min(shard_runs, runs - first))
            for level in range(first_level, last_level + 1)
            for first in range(0, runs, shard_runs)]


def shard_size(args, workers):
    if args.shard_runs:
        return args.shard_runs
    levels = args.levels[1] - args.levels[0] + 1
    # About four shards per worker keeps them all busy to the end.
    return max(1, (levels * args.runs) // (4 * workers))


def play_shard(sim, level, first, runs, seed, strategy, assets):
    """One shard on a worker: twirl-sim's per-run figures as text."""
    command = [sim, "--levels", str(level), "--first-run", str(first), "--runs", str(runs),
               "--seed", str(seed), "--strategy", strategy, "--threads", "1", "--shard"]
    if assets:
        command += ["--assets", assets]
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(command)}: {done.stderr.strip()}")
    return done.stdout


def submit(client, args):
    """Futures of every shard's text, in shard order."""
    size = shard_size(args, max(1, len(client.scheduler_info()["workers"])))
    return [client.submit(play_shard, args.sim, level, first, runs, args.seed, args.strategy, args.assets,
                          key=f"twirl-shard-{args.seed}-{level}-{first}-{runs}", pure=False, retries=3)
            for level, first, runs in shards(args.levels, args.runs, size)]


def merge(sim, texts, as_json):
    """The report of all the shards' runs, by twirl-sim itself."""
    with tempfile.TemporaryDirectory(prefix="twirl-dask-") as folder:
        command = [sim]
        for i, text in enumerate(texts):
            path = os.path.join(folder, f"shard-{i}.json")
            with open(path, "w") as out:
                out.write(text)
            command += ["--merge", path]
        if as_json:
            command.append("--json")
        done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(done.stderr.strip())
    return done.stdout


def run(client, args):
    return merge(args.sim, client.gather(submit(client, args)), args.json)


def main(argv):
    args = parse_args(argv)
    if args.scheduler:
        with Client(args.scheduler) as client:
            report = run(client, args)
    else:
        with LocalCluster(n_workers=args.workers, threads_per_worker=1, processes=True,
                          dashboard_address=None) as cluster, Client(cluster) as client:
            report = run(client, args)
    sys.stdout.write(report)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except RuntimeError as e:
        print(f"twirl_dask: {e}", file=sys.stderr)
        sys.exit(2)
