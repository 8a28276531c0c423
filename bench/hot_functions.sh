#!/usr/bin/env bash
# Lists the plug-in's functions that the standard chart's request runs, for the plug-in's
# link to lay them out together (src/plugin/pzHotFunctions.txt): a process then maps the
# code it runs with a few page faults instead of one for every corner of the library.
#   bench/hot_functions.sh [BUILD_DIR]   (BUILD_DIR: a release build configured with
#                                         -DPZ_HOT_LAYOUT=OFF, default build/profile)
# Runs the command-line host once under valgrind's callgrind. Each line is a function's
# symbol, or ARCHIVE:MEMBER for an object of a static archive linked in whole sections
# (cairo, libjpeg, libdeflate). Constructors and destructors are listed by the complete-object
# symbol the caller calls, and their code lies in the base-object variant's section: both are
# listed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/profile}" && pwd)
# valgrind names no function of the laid-out section: the list comes from a plain layout.
grep -q '^PZ_HOT_LAYOUT:BOOL=OFF' "$build/CMakeCache.txt" ||
  { echo "configure $build with -DPZ_HOT_LAYOUT=OFF first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/db"
valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/callgrind.out" \
  "$build/apps/kestrum-host" --out "$work/out" --database "$work/db/base.kst" "$root/bench/standard_chart.txt" >/dev/null 2>&1
python3 - "$work/callgrind.out" "$root/src/plugin/pzHotFunctions.txt" \
  /usr/lib/x86_64-linux-gnu/libcairo.a /usr/lib/x86_64-linux-gnu/libjpeg.a /usr/lib/x86_64-linux-gnu/libdeflate.a <<'PY'
import re, subprocess, sys
profile, listing, archives = sys.argv[1], sys.argv[2], sys.argv[3:]
objects, functions, run, current = {}, {}, [], None
for line in open(profile, errors="replace"):
    kind = re.match(r"^(c?ob|c?fn)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
    if not kind:
        continue
    key, number, name = kind.groups()
    table = objects if key.endswith("ob") else functions
    if name:
        table[number] = name
    if key == "ob":
        current = objects.get(number, "")
    elif key == "fn" and current.endswith("/libkestrum.so"):
        name = re.sub(r"'\d+$", "", functions.get(number, ""))   # a recursive call's "name'2"
        if name and not name.startswith("0x") and name not in run:
            run.append(name)
members = {}
for archive in archives:
    listed = subprocess.run(["nm", "-A", "--defined-only", archive], capture_output=True, text=True, check=True)
    for entry in listed.stdout.splitlines():
        fields = entry.split()
        if len(fields) >= 3 and fields[-2] in "tT":
            members.setdefault(fields[-1], archive.rsplit("/", 1)[-1] + ":" + fields[0].split(":")[1])
lines = []
for name in run:
    for symbol in (members.get(name), name if name not in members else None,
                   re.sub(r"([CD])1([EI])", r"\g<1>2\2", name, count=1) if name not in members else None):
        if symbol and symbol not in lines:
            lines.append(symbol)
with open(listing, "w") as out:
    out.write("\n".join(lines) + "\n")
print(f"{len(lines)} lines in {listing}")
PY
