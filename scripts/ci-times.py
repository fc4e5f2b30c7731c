#!/usr/bin/env python3
"""Where the time of a build and its test run went.

Reads the build directory's Ninja log (the wall time of every compile and
link job) and CTest's record of the last test run, and prints:
  * the job seconds of the build by kind: the library, its sanitized twin,
    the test objects, the programs and benchmarks, the links (jobs run side
    by side, so these add up to more than the build's wall time);
  * the test executables that took longest (all their tests, or shards,
    added) and the slowest single tests.

Usage: python3 scripts/ci-times.py [build-dir] [--top N]
"""
import argparse
import collections
import json
import os
import subprocess
import sys


def build_jobs(build):
    """Seconds of each kind of Ninja job of the last build."""
    log = os.path.join(build, ".ninja_log")
    kinds = collections.defaultdict(float)
    if not os.path.exists(log):
        return kinds
    last = {}
    with open(log) as f:
        for line in f:
            if line.startswith("#"):
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 4:
                continue
            last[parts[3]] = (int(parts[1]) - int(parts[0])) / 1000.0  # the latest entry counts
    for target, seconds in last.items():
        if not target.endswith(".o"):
            # A link job also lists the executable's tests for CTest.
            kind = "other steps" if target.startswith("CMakeFiles/") else "links"
        elif "zanto_core_sanitized.dir" in target or "zanto_sanitized.dir" in target:
            kind = "library, sanitized"
        elif "zanto_core.dir" in target or "/zanto.dir/" in target or target.startswith("CMakeFiles/zanto.dir"):
            kind = "library"
        elif "test_" in target:
            kind = "test objects"
        else:
            kind = "benchmarks and other objects"
        kinds[kind] += seconds
    return kinds


def test_times(build):
    """(executable, test, seconds) of the last test run."""
    cost = os.path.join(build, "Testing", "Temporary", "CTestCostData.txt")
    if not os.path.exists(cost):
        return []
    seconds = {}
    with open(cost) as f:
        for line in f:
            if line.startswith("---"):
                break
            parts = line.split()
            if len(parts) == 3:
                seconds[parts[0]] = float(parts[2])
    shown = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    exe = {}
    if shown.returncode == 0:
        for t in json.loads(shown.stdout).get("tests", []):
            if t.get("command"):
                exe[t["name"]] = os.path.relpath(t["command"][0], build)
    return [(exe.get(n, "?"), n, s) for n, s in seconds.items()]


def main():
    a = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    a.add_argument("build", nargs="?", default="build")
    a.add_argument("--top", type=int, default=8)
    args = a.parse_args()
    kinds = build_jobs(args.build)
    if kinds:
        total = sum(kinds.values())
        print("Build jobs (seconds of each kind; jobs run side by side)")
        for kind, s in sorted(kinds.items(), key=lambda kv: -kv[1]):
            print("  %-30s %7.0f  %3.0f %%" % (kind, s, 100.0 * s / total))
    runs = test_times(args.build)
    if runs:
        per_exe = collections.defaultdict(float)
        for e, _, s in runs:
            per_exe[e] += s
        print("Slowest test executables (seconds of all their tests)")
        for e, s in sorted(per_exe.items(), key=lambda kv: -kv[1])[:args.top]:
            print("  %-40s %7.1f" % (e, s))
        print("Slowest tests (seconds)")
        for e, n, s in sorted(runs, key=lambda r: -r[2])[:args.top]:
            print("  %-70s %7.1f" % (n, s))
    return 0


if __name__ == "__main__":
    sys.exit(main())
