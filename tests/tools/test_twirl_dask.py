#!/usr/bin/python3
"""The cluster driver on a local cluster of 4 worker processes: its report is
twirl-sim's own, also when a worker is killed while it plays a shard.

Usage: test_twirl_dask.py TWIRL_SIM [unittest options]
"""

import os
import signal
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "cluster"))
import twirl_dask  # noqa: E402

from distributed import Client, LocalCluster  # noqa: E402

SIM = None  # set from the command line


def one_machine(levels, runs, seed):
    return subprocess.run([SIM, "--levels", levels, "--runs", str(runs), "--seed", str(seed), "--json"],
                          capture_output=True, text=True, check=True).stdout


class TwirlDaskTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cluster = LocalCluster(n_workers=4, threads_per_worker=1, processes=True, dashboard_address=None)
        cls.client = Client(cls.cluster)

    @classmethod
    def tearDownClass(cls):
        cls.client.close()
        cls.cluster.close()

    def args(self, levels, runs, seed, shard_runs):
        return twirl_dask.parse_args(["--sim", SIM, "--levels", levels, "--runs", str(runs), "--seed", str(seed),
                                      "--shard-runs", str(shard_runs), "--json"])

    def test_the_clusters_report_is_one_machines_byte_for_byte(self):
        expected = one_machine("2-3", 4, 9)
        for shard_runs in (1, 3):
            with self.subTest(shard_runs=shard_runs):
                report = twirl_dask.run(self.client, self.args("2-3", 4, 9, shard_runs))
                self.assertEqual(report, expected)

    def test_a_worker_killed_mid_shard_changes_nothing_in_the_report(self):
        args = self.args("2-3", 4, 13, 1)
        futures = twirl_dask.submit(self.client, args)
        pids = self.client.run(os.getpid)
        killed = None
        deadline = time.monotonic() + 60
        while killed is None and time.monotonic() < deadline:
            busy = [worker for worker, keys in self.client.processing().items() if keys]
            if busy:
                killed = busy[0]
                os.kill(pids[killed], signal.SIGKILL)
            else:
                time.sleep(0.01)
        self.assertIsNotNone(killed, "no worker was ever busy")
        report = twirl_dask.merge(SIM, self.client.gather(futures), True)
        self.assertEqual(report, one_machine("2-3", 4, 13))
        self.assertNotIn(killed, self.client.run(os.getpid), "the killed worker still answers")

    def test_shards_cover_every_run_once(self):
        self.assertEqual(twirl_dask.shards((2, 3), 5, 2),
                         [(2, 0, 2), (2, 2, 2), (2, 4, 1), (3, 0, 2), (3, 2, 2), (3, 4, 1)])
        self.assertEqual(twirl_dask.shards((1, 1), 3, 10), [(1, 0, 3)])


if __name__ == "__main__":
    SIM = sys.argv.pop(1)
    unittest.main()
