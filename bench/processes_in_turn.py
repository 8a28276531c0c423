"""Whole processes run in turn, round by round, so that a machine that gets slower or faster
meanwhile weighs on each alike: the commands in the order given in even rounds and reversed in
odd ones (A B, B A, ...), each a process of its own whose processor time (user + system) and
peak resident memory are the kernel's accounting of it as its parent reaps it. Prints each
command's median CPU seconds (min, max), median peak and the exit codes seen, then for each
pair of commands the median of the ratios later / earlier taken round by round.
  processes_in_turn.py ROUNDS LABEL [NAME=VALUE ...] PROGRAM [ARG ...] [';;' LABEL ...]
Each command's NAME=VALUE words are added to its environment; its output is thrown away.
"""
import os
import re
import statistics
import sys


def parse(words):
    """The commands: (label, environment, argv) for each group of words between ';;'."""
    commands, group = [], []
    for word in words + [";;"]:
        if word != ";;":
            group.append(word)
            continue
        label, rest = group[0], group[1:]
        environment = dict(os.environ)
        while rest and re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*=.*", rest[0]):
            name, value = rest.pop(0).split("=", 1)
            environment[name] = value
        commands.append((label, environment, rest))
        group = []
    return commands


def run(environment, argv):
    """User and system CPU seconds, peak KiB and exit code of one whole process."""
    quiet = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
             (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    pid = os.posix_spawn(argv[0], argv, environment, file_actions=quiet)
    _, status, usage = os.wait4(pid, 0)
    return usage.ru_utime, usage.ru_stime, usage.ru_maxrss, os.waitstatus_to_exitcode(status)


def spread(values):
    """The median, and the least and the most in brackets."""
    return f"{statistics.median(values):.3f} ({min(values):.3f} to {max(values):.3f})"


def main():
    rounds, commands = int(sys.argv[1]), parse(sys.argv[2:])
    user, system, peak = ([[] for _ in commands] for _ in range(3))
    codes = [set() for _ in commands]
    for round_number in range(rounds):
        order = range(len(commands)) if round_number % 2 == 0 else reversed(range(len(commands)))
        for i in order:
            user_seconds, system_seconds, kib, code = run(*commands[i][1:])
            user[i].append(user_seconds)
            system[i].append(system_seconds)
            peak[i].append(kib)
            codes[i].add(code)
    cpu = [[u + s for u, s in zip(us, ss)] for us, ss in zip(user, system)]
    for i, (label, _, _) in enumerate(commands):
        print(f"  {label}: CPU {spread(cpu[i])} s (user {statistics.median(user[i]):.3f}, system "
              f"{statistics.median(system[i]):.3f}), peak {statistics.median(peak[i]) / 1024:.1f} MiB, "
              f"exit {' '.join(map(str, sorted(codes[i])))}")
    for later in range(1, len(commands)):
        for earlier in range(later):
            ratios = [b / a for a, b in zip(cpu[earlier], cpu[later])]
            print(f"  CPU {commands[later][0]} / {commands[earlier][0]}: {spread(ratios)} ({rounds} pairs)")


main()
