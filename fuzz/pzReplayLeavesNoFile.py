#!/usr/bin/env python3
"""Runs a fuzz target's replay and fails when the run leaves a file behind in the temporary
folders: every input is replayed once, so a file per run would pile up over a fuzzing day."""
import os
import pathlib
import subprocess
import sys
import tempfile


def entries(folder):
    try:
        return set(os.listdir(folder))
    except OSError:
        return set()


def main(replay, *folders):
    system_tmp = "/tmp"
    with tempfile.TemporaryDirectory() as own_tmp:
        before = entries(system_tmp)
        child = subprocess.Popen([replay, *folders], env=dict(os.environ, TMPDIR=own_tmp))
        code = child.wait()
        if code != 0:
            print(f"replay failed with {code}")
            return 1
        left = sorted(name for name in entries(system_tmp) - before if str(child.pid) in name)
        left += sorted(str(pathlib.Path(own_tmp) / name) for name in entries(own_tmp))
        for name in left:
            print(f"left behind: {name}")
        return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
