#!/usr/bin/env python3
"""Runs two commands in turn and compares their wall and CPU times.

bench/alternate.py ROUNDS RUNS NAME=COMMAND NAME=COMMAND

Each round runs the commands one after the other RUNS times (the order flips every run, so that
the machine's drifting load falls on both), after one warm-up run of each. A run's CPU time is
the user and system time that wait4 reports for it, its children included; hyperfine reports
only the mean of those, and a single slow run moves a mean. Prints, for the whole and for each
round, the medians of both and the ratio of the first command to the second.
"""
import os
import shlex
import statistics
import sys
import time


def run_once(argv):
    """Wall and CPU seconds of one run; output goes nowhere."""
    null = os.open(os.devnull, os.O_WRONLY)
    try:
        start = time.perf_counter()
        pid = os.posix_spawnp(argv[0], argv, os.environ,
                              file_actions=[(os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)])
        _, status, usage = os.wait4(pid, 0)
        wall = time.perf_counter() - start
    finally:
        os.close(null)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{shlex.join(argv)} failed with status {status}")
    return wall, usage.ru_utime + usage.ru_stime


def main():
    rounds, runs = int(sys.argv[1]), int(sys.argv[2])
    commands = [arg.split("=", 1) for arg in sys.argv[3:5]]
    names = [name for name, _ in commands]
    argvs = {name: shlex.split(command) for name, command in commands}
    times = {name: ([], []) for name in names}
    per_round = []
    for round_index in range(rounds):
        this_round = {name: ([], []) for name in names}
        for name in names:
            run_once(argvs[name])  # warm-up
        for run in range(runs):
            order = names if (run + round_index) % 2 == 0 else names[::-1]
            for name in order:
                wall, cpu = run_once(argvs[name])
                for store in (times[name], this_round[name]):
                    store[0].append(wall)
                    store[1].append(cpu)
        per_round.append(this_round)

    ours, peer = names

    def ratios(store):
        wall = statistics.median(store[ours][0]) / statistics.median(store[peer][0])
        cpu = statistics.median(store[ours][1]) / statistics.median(store[peer][1])
        return wall, cpu

    def ms(values):
        return statistics.median(values) * 1000

    wall, cpu = ratios(times)
    print(f"{ours} {ms(times[ours][0]):.1f} ms (cpu {ms(times[ours][1]):.1f} ms)   "
          f"{peer} {ms(times[peer][0]):.1f} ms (cpu {ms(times[peer][1]):.1f} ms)   "
          f"ratio {wall:.2f} (cpu {cpu:.2f})   medians of {len(times[ours][0])} runs each")
    mean_cpu = statistics.mean(times[ours][1]) / statistics.mean(times[peer][1])
    print(f"cpu ratio of the means {mean_cpu:.2f}")
    print("per round: " + ", ".join(f"{w:.2f} (cpu {c:.2f})" for w, c in map(ratios, per_round)))


if __name__ == "__main__":
    main()
