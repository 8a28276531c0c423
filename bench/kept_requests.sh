#!/usr/bin/env bash
# What a kept plug-in's requests cost, host and PDF helper together: the steps host
# (tests/e2e/pz_loaded_host_steps, which keeps one plug-in loaded, as a database host does) of each
# release build given draws the same script REQUESTS times (default 300), the builds in turn
# (A B C, C B A, ...) for RUNS rounds (default 5).
#   [RUNS=n] [REQUESTS=n] [CASES='pdf300 pdf1000 ...'] bench/kept_requests.sh BUILD [BUILD ...]
#     BUILD: a release build folder holding apps/kestrum-host, src/plugin/libkestrum.so (and its
#     helper kestrum-pdf where the build has one) and tests/e2e/pz_loaded_host_steps.
# Cases: a small PDF picture (a page of fills, a curve and a line of text, as pdf_helper_cost.sh
# draws it) at 200 x 100 on a drawing of 300 x 200 and of 1,000 x 800; a plain rectangle on each;
# the same page over the whole of a drawing of 1,000 x 800 and of 2,000 x 1,500 (pdfwhole1000,
# pdfwhole2000); the standard chart (examples/chart-grid-legend.txt without its saves, answering its
# JPEG and PNG streams) on a drawing of those two sizes (chart1000, chart2000). The default cases
# are all of them. Besides, not by default: the page over the whole of 4,096 x 4,096, the largest
# drawing whose pixel block the host maps (pdfwhole4096), and of 4,100 x 4,100, past it (pdfwhole4100);
# the standard chart at 1,000 x 800 saved as PNG, JPEG and BMP files besides its streams (files1000);
# and a mix of sizes (mix): seven kinds in turn, each request another (pdf300, rect300, pdf1000,
# rect1000, pdfwhole1000, chart1000, chart2000), so that no request finds kept what the one before
# used.
# The processor time and the page faults are the kernel's accounting of every process of the tree
# as it is reaped: the host's, and the helper's, which the host never reaps (the steps host never
# unloads the plug-in) and which ends when the host does. The script makes itself the reaper of
# the processes it starts and of those they leave behind (PR_SET_CHILD_SUBREAPER), so the helper
# is reaped here with its own accounting. Each build also runs the script once; "a request" is
# the difference between the two runs over the requests between them (start-up, loading the plug-in
# and the helper's start left out), "all" the whole run of REQUESTS requests.
# Example: bench/kept_requests.sh ../fde4ba8/build/release build/release
set -euo pipefail
[ $# -ge 1 ] || { sed -n '2,27p' "$0" >&2; exit 2; }
source "$(dirname "$0")/pdf_builds.sh"
runs=${RUNS:-5} requests=${REQUESTS:-300}
read -r -a cases <<< "${CASES:-pdf300 pdf1000 rect300 rect1000 pdfwhole1000 pdfwhole2000 chart1000 chart2000}"
for build in "${builds[@]}"; do
  [ -x "$build/tests/e2e/pz_loaded_host_steps" ] || { echo "no steps host in $build" >&2; exit 2; }
done

mkdir -p "$work/db"
PYTHONPATH=$root/bench /usr/bin/python3 -c \
  'import sys, pdf_pages; open(sys.argv[1] + "/small.pdf", "wb").write(pdf_pages.small_page())' "$work/db"
printf '%b' 'OpenDrawing(300;200)\rAddPicture(50;50;200;100;file;"small.pdf")' > "$work/pdf300.txt"
printf '%b' 'OpenDrawing(1000;800)\rAddPicture(50;50;200;100;file;"small.pdf")' > "$work/pdf1000.txt"
printf '%b' 'OpenDrawing(300;200)\rAddRect(50;50;200;100;teal)' > "$work/rect300.txt"
printf '%b' 'OpenDrawing(1000;800)\rAddRect(50;50;200;100;teal)' > "$work/rect1000.txt"
printf '%b' 'OpenDrawing(1000;800)\rAddPicture(0;0;1000;800;file;"small.pdf")' > "$work/pdfwhole1000.txt"
printf '%b' 'OpenDrawing(2000;1500)\rAddPicture(0;0;2000;1500;file;"small.pdf")' > "$work/pdfwhole2000.txt"
for side in 4096 4100; do
  printf '%b' "OpenDrawing($side;$side)\rAddPicture(0;0;$side;$side;file;\"small.pdf\")" > "$work/pdfwhole$side.txt"
done
for size in 1000:800 2000:1500; do
  grep -v -e '^Save' -e '^//' "$root/examples/chart-grid-legend.txt" |
    sed "s/^OpenDrawing(.*)/OpenDrawing(${size/:/;})/" | tr '\n' '\r' > "$work/chart${size%%:*}.txt"
done
printf '%b' '\rSaveAsPNGFile("saved.png";replace)\rSaveAsJPGFile("saved.jpg";replace)\rSaveAsBMPFile("saved.bmp";replace)' |
  cat "$work/chart1000.txt" - > "$work/files1000.txt"

mix=(pdf300 rect300 pdf1000 rect1000 pdfwhole1000 chart1000 chart2000)
# A case's scripts, drawn in turn: one, or the mix's seven.
scripts_of() {
  if [ "$1" = mix ]; then
    local kind list=()
    for kind in "${mix[@]}"; do list+=("$work/$kind.txt"); done
    (IFS=:; echo "${list[*]}")
  else
    echo "$work/$1.txt"
  fi
}

labels=()
for build in "${builds[@]}"; do labels+=("$(label "$build")"); done

echo "builds: $(for i in "${!builds[@]}"; do printf '%s (%s) ' "${labels[$i]}" "${builds[$i]}"; done)"
echo "$(date -u '+%F %H:%M') UTC, $(nproc) cores, load average at the start: $(cut -d' ' -f1-3 /proc/loadavg);" \
  "$runs rounds, $requests requests a run"
for kind in "${cases[@]}"; do
  [ -f "$work/$kind.txt" ] || [ "$kind" = mix ] || { echo "no such case: $kind" >&2; exit 2; }
  if [ "$kind" = mix ]; then echo "mix: ${mix[*]} in turn"; else echo "$kind: $(tr '\r' ' ' < "$work/$kind.txt")"; fi
  /usr/bin/python3 - "$runs" "$requests" "$(scripts_of "$kind")" "$work/db" "${labels[@]}" -- "${builds[@]}" <<'PY'
import ctypes, os, statistics, sys
runs, requests, scripts, db = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3].split(":"), sys.argv[4]
split = sys.argv.index("--")
labels, builds = sys.argv[5:split], sys.argv[split + 1:]
PR_SET_CHILD_SUBREAPER = 36
if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
    sys.exit("cannot become the processes' reaper")
quiet = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0), (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]

def run(build, count):
    """Processor seconds and page faults of the whole tree, and whether the host exited with 0."""
    argv = [build + "/tests/e2e/pz_loaded_host_steps", build + "/src/plugin/libkestrum.so", db]
    argv += ["draw=" + scripts[i % len(scripts)] for i in range(count)]
    host = os.posix_spawn(argv[0], argv, dict(os.environ), file_actions=quiet)
    cpu = faults = 0.0
    ok = False
    while True:   # the host, then whatever it left (its helper), each with its own accounting
        try:
            pid, status, usage = os.wait4(-1, 0)
        except ChildProcessError:
            break
        cpu += usage.ru_utime + usage.ru_stime
        faults += usage.ru_minflt + usage.ru_majflt
        if pid == host:
            ok = os.waitstatus_to_exitcode(status) == 0
    return cpu, faults, ok

figures = [[] for _ in builds]
for round_number in range(runs):
    order = range(len(builds)) if round_number % 2 == 0 else reversed(range(len(builds)))
    for i in order:
        one, many = run(builds[i], 1), run(builds[i], requests)
        figures[i].append((many[0], many[1], (many[0] - one[0]) / (requests - 1), (many[1] - one[1]) / (requests - 1),
                           one[2] and many[2]))
median = statistics.median
for label, rows in zip(labels, figures):
    cpu, faults, cpuEach, faultsEach, ok = zip(*rows)
    print(f"  {label}: all CPU {median(cpu):.3f} s ({min(cpu):.3f} to {max(cpu):.3f}), "
          f"{median(faults):.0f} page faults; a request CPU {median(cpuEach) * 1e3:.2f} ms, "
          f"{median(faultsEach):.1f} page faults ({min(faultsEach):.1f} to {max(faultsEach):.1f}); "
          f"{'every run exited 0' if all(ok) else 'a run FAILED'}, {len(rows)} runs")
for later in range(1, len(builds)):
    pairs = list(zip(figures[0], figures[later]))
    print(f"  {labels[later]} / {labels[0]}: all CPU {median([b[0] / a[0] for a, b in pairs]):.3f}, "
          f"a request's CPU {median([b[2] / a[2] for a, b in pairs if a[2] > 0]):.3f} ({len(pairs)} pairs)")
PY
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
