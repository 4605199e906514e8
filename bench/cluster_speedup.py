#!/usr/bin/python3
"""Whole-process timing of the cluster driver on a local cluster of 1, 2, 4
and 8 workers, against twirl-sim on one thread, for the same levels x runs.

Usage: cluster_speedup.py TWIRL_SIM [LEVELS [RUNS]]   (default 9-12 and 16)
"""

import os
import subprocess
import sys
import time

DRIVER = os.path.join(os.path.dirname(__file__), "..", "tools", "cluster", "twirl_dask.py")


def timed(command):
    start = time.monotonic()
    out = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    return time.monotonic() - start, out


def main(sim, levels="9-12", runs="16"):
    common = ["--levels", levels, "--runs", runs, "--seed", "7", "--json"]
    one, expected = timed([sim, "--threads", "1"] + common)
    print(f"twirl-sim, 1 thread: {one:.1f} s")
    for workers in (1, 2, 4, 8):
        took, report = timed(["/usr/bin/python3", DRIVER, "--sim", sim, "--workers", str(workers)] + common)
        same = "same report" if report == expected else "REPORT DIFFERS"
        print(f"{workers} workers: {took:.1f} s, speed-up {one / took:.2f} ({same})")


if __name__ == "__main__":
    main(*sys.argv[1:])
