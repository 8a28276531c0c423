#!/usr/bin/env bash
# What a PDF picture costs the whole request, through the command-line host (and a host that keeps
# the plug-in loaded) of each release build given, whole processes run in turn (A B C, C B A, ...)
# for RUNS rounds (default 7): wall time, processor time (user + system) and peak memory.
#   [RUNS=n] [TIMEOUT=s] [PDFJS=GIT_DIR] [CASES='check oneshot kept thirty photo public publickept pages chart'] \
#     bench/pdf_helper_cost.sh BUILD [BUILD ...]
#   PDFJS=GIT_DIR bench/pdf_helper_cost.sh --pick-public BUILD
#     BUILD: a release build folder holding apps/kestrum-host, src/plugin/libkestrum.so (and its
#     helper kestrum-pdf where the build has one) and tests/e2e/pz_loaded_host_steps.
#     GIT_DIR: a clone (a bare one will do) of pdf.js's repository, for the public PDFs.
# The processor time is the kernel's accounting of the host as it is reaped, with that of every
# process it left behind: the script is the reaper of the processes it starts and of their orphans
# (PR_SET_CHILD_SUBREAPER) and reaps them too. A fresh host's plug-in is unloaded, and reaps its
# helper, whose time wait4 then reports with the host's own (the "check" case shows the two parts);
# the steps host of the kept cases never unloads its plug-in, so its helper outlives it, ends as
# the host does, and is counted as it is reaped here. Peak memory is the sum of each process's own peak (its
# VmHWM, read as it exits by a small preloaded library): the kernel's maximum resident size of a
# reaped tree is the largest of them, not their sum, and a child started by posix_spawn (vfork)
# inherits the parent's high-water mark in it. The photo and pages cases also print the memory the
# request takes together, each page once (a memory cgroup's peak charge; see together below).
# Cases:
#  check    the helper's processor time and peak beside the host's, one run of each build;
#  oneshot  one request with one small PDF picture (a page of fills, a curve and a line of text);
#  kept     a plug-in kept loaded over 1,000 requests of that picture (the steps host);
#  thirty   one request of 30 PDF pictures (30 files of that page);
#  photo    the page of one 8,000 x 5,000 image (bench/pdf_photo_page.sh) at 200 x 100, beside
#           pdftocairo drawing the same;
#  public   the 20 slowest of pdf.js's test PDFs (bench/pdf_helper_cost_public.txt, picked with
#           --pick-public from the build of fde4ba8), each drawn over 800 x 800, 21 rounds unless
#           RUNS says otherwise (a bound of 10 % on files of 100 ms needs that many pairs where one
#           pair's ratio ranges from half to twice the median);
#  publickept  the same PDFs, each drawn 20 times by a kept plug-in (as a database host runs it);
#  pages    a page of 541 KB with 1,630 forms in its resources, and a page of 66 KB whose
#           trailer's /Prev 301.0 names a cross-reference stream of 65,000 one-byte rows, each
#           over 2,000 x 1,500, beside pdftocairo; runs past TIMEOUT seconds (default 60) are ended
#           and the command is not run again; then the same drawing without a picture (one filled
#           rectangle), the request's own cost beside pdftocairo's for the first page;
#  chart    the standard chart (bench/standard_chart.txt) fresh, and 100 of them in a kept plug-in,
#           and the helpers each build starts for 10 of them (execve calls under strace -f), beside
#           those it starts for 10 requests of the small PDF picture.
# Example: bench/pdf_helper_cost.sh ../fde4ba8/build/release ../f57ecf8/build/release build/release
set -euo pipefail
[ $# -ge 1 ] || { sed -n '2,39p' "$0" >&2; exit 2; }
pick=false
if [ "$1" = --pick-public ]; then
  pick=true
  shift
fi
source "$(dirname "$0")/pdf_builds.sh"
runs=${RUNS:-7} timeout=${TIMEOUT:-60}
read -r -a cases <<< "${CASES:-check oneshot kept thirty photo public publickept pages chart}"
publicList=$root/bench/pdf_helper_cost_public.txt
for build in "${builds[@]}"; do
  [ -x "$build/tests/e2e/pz_loaded_host_steps" ] || { echo "no steps host in $build" >&2; exit 2; }
done
command -v strace >/dev/null || { echo "installing strace" >&2; apt-get install -y -qq strace >/dev/null; }

# Each process's own peak and processor time as it ends, one file a process in $PEAK_DIR: from
# its destructors, or from _exit where a thread ends the process at once (the helper does so when
# the host hangs up, which may be before its main thread has run its exit handlers). No stdio and
# no allocation, as another thread may hold their locks; each file is written whole or not at all.
cat > "$work/peak.c" <<'C'
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
static void notePeak(void) {
    const char* folder = getenv("PEAK_DIR");
    if (!folder)
        return;
    char status[8192], exe[512] = "?", line[700], temporary[600], path[600];
    long peak = -1;
    int in = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    ssize_t got = in < 0 ? -1 : read(in, status, sizeof status - 1);
    if (in >= 0)
        close(in);
    status[got > 0 ? got : 0] = 0;
    const char* hwm = strstr(status, "VmHWM:");
    if (hwm)
        peak = strtol(hwm + 6, NULL, 10);
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    exe[n > 0 ? n : 1] = 0;
    struct rusage self;
    getrusage(RUSAGE_SELF, &self);
    long micro = (self.ru_utime.tv_sec + self.ru_stime.tv_sec) * 1000000L + self.ru_utime.tv_usec + self.ru_stime.tv_usec;
    int length = snprintf(line, sizeof line, "%s %ld %ld\n", exe, peak, micro);
    snprintf(temporary, sizeof temporary, "%s/.%d.%ld", folder, (int)getpid(), (long)syscall(SYS_gettid));
    snprintf(path, sizeof path, "%s/%d", folder, (int)getpid());
    int out = open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0)
        return;
    int whole = write(out, line, (size_t)length) == length;
    close(out);
    if (whole)
        rename(temporary, path);
}
__attribute__((destructor)) static void atEnd(void) { notePeak(); }
void _exit(int code) {
    notePeak();
    syscall(SYS_exit_group, code);
    __builtin_unreachable();
}
void _Exit(int code) { _exit(code); }
C
cc -O2 -shared -fPIC -o "$work/peak.so" "$work/peak.c"

# The pictures.
mkdir -p "$work/db" "$work/pdfjs"
cp "$root/bench/standard_chart.txt" "$work/chart.txt"
/usr/bin/python3 - "$root" "$work/db" <<'PY'
import sys
root, db = sys.argv[1], sys.argv[2]
sys.path.insert(0, root + "/bench")
from pdf_pages import page, photo_image, small_page, stream

small = small_page()
open(db + "/small.pdf", "wb").write(small)
for i in range(1, 31):
    open(db + "/small-%02d.pdf" % i, "wb").write(small)

# The photo page of bench/pdf_photo_page.sh.
open(db + "/photo.pdf", "wb").write(page("0 0 200 100", "/XObject << /Im 5 0 R >>", "q 200 0 0 100 0 0 cm /Im Do Q",
                                         [photo_image()]))

# A page of many resources: 1,630 forms, each a filled square under a graphics state of its own,
# placed in a grid (541 KB).
forms, states, names, cells = [], [], [], []
count = 1630
for i in range(count):
    forms.append(stream("/Type /XObject /Subtype /Form /BBox [0 0 30 30] /Resources << /ExtGState << /G %d 0 R >> >>"
                        % (5 + count + i), "/G gs %.3f %.3f 0.5 rg 0 0 30 30 re f" % (i % 50 / 50, i // 50 / 50)))
    states.append("<< /Type /ExtGState /CA %.2f /ca %.2f >>" % (0.5 + i % 5 / 10, 0.5 + i % 5 / 10))
    names.append("/X%d %d 0 R" % (i, 5 + i))
    cells.append("q 1 0 0 1 %d %d cm /X%d Do Q" % (i % 50 * 40, i // 50 * 30, i))
open(db + "/resources.pdf", "wb").write(page("0 0 2000 1500", "/XObject << %s >>" % " ".join(names),
                                             "\n".join(cells), forms + states))

# A page whose trailer's /Prev is written 301.0 and names (at byte 301) a cross-reference stream of
# one-byte rows, which a reader that follows it would build tables from (66 KB).
rows = 65000
body = "%PDF-1.5\n%" + "\xe2\xe3\xcf\xd3" + "\n"
body += "%" + "-" * (301 - len(body) - 2) + "\n"
assert len(body) == 301
offsets = {}
offsets[9] = len(body)
body += "9 0 obj\n" + stream("/Type /XRef /Size %d /W [1 0 0]" % rows, "\x01" * rows) + "\nendobj\n"
contents = ("0.2 0.4 0.8 rg 100 100 1800 1300 re f 0.9 0.3 0.1 rg 300 300 600 400 re f 0 0 0 RG 8 w 100 1400 m "
            "700 1500 1300 0 1900 1400 c S BT /F1 120 Tf 200 700 Td (Cross-references) Tj ET")
objects = {1: "<< /Type /Catalog /Pages 2 0 R >>", 2: "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
           3: "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 2000 1500] /Resources << /Font << /F1 5 0 R >> >>"
              " /Contents 4 0 R >>",
           4: stream("", contents), 5: "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"}
for number, text in objects.items():
    offsets[number] = len(body)
    body += "%d 0 obj\n%s\nendobj\n" % (number, text)
table = len(body)
body += "xref\n0 6\n0000000000 65535 f \n" + "".join("%010d 00000 n \n" % offsets[n] for n in range(1, 6))
body += "trailer\n<< /Size 6 /Root 1 0 R /Prev 301.0 >>\nstartxref\n%d\n%%%%EOF\n" % table
open(db + "/prev.pdf", "wb").write(body.encode("latin-1"))
PY

# script NAME TEXT: a request's script in $work/NAME.txt (\r between calls).
script() { printf '%b' "$2" > "$work/$1.txt"; }
script small 'OpenDrawing(300;200)\rAddPicture(50;50;200;100;file;"small.pdf")'
thirty='OpenDrawing(600;300)'
for i in $(seq 1 30); do
  thirty+=$(printf '\\rAddPicture(%d;%d;100;50;file;"small-%02d.pdf")' $(((i - 1) % 6 * 100)) $(((i - 1) / 6 * 60)) "$i")
done
script thirty "$thirty"
script photo 'OpenDrawing(200;100)\rAddPicture(0;0;200;100;file;"photo.pdf")'
script resources 'OpenDrawing(2000;1500)\rAddPicture(0;0;2000;1500;file;"resources.pdf")'
script prev 'OpenDrawing(2000;1500)\rAddPicture(0;0;2000;1500;file;"prev.pdf")'
script plain 'OpenDrawing(2000;1500)\rAddRect(0;0;2000;1500;teal)'
script public 'OpenDrawing(800;800)\rAddPicture(0;0;800;800;file;"public.pdf")'

labels=()
for build in "${builds[@]}"; do labels+=("$(label "$build")"); done
measure_together=false

# fresh I SCRIPT: the words of build I's command-line host drawing the script.
fresh() {
  printf '%s\n' "${labels[$1]}" "$(host "${builds[$1]}")" --out "$work/out-$1" --database "$work/db/base.kst" \
    "$work/$2.txt"
}
# kept I SCRIPT N: the words of build I's steps host drawing the script N times (its answers are
# written beside the pictures: the folder is its database's).
kept() {
  local i
  printf '%s\n' "${labels[$1]}" "${builds[$1]}/tests/e2e/pz_loaded_host_steps" "${builds[$1]}/src/plugin/libkestrum.so" \
    "$work/db"
  for ((i = 0; i < $3; i++)); do echo "draw=$work/$2.txt"; done
}
# cairo FILE: the words of pdftocairo drawing the file's page at 72 dpi.
cairo() { printf '%s\n' pdftocairo pdftocairo -png -r 72 -singlefile "$work/db/$1" "$work/cairo"; }

# in_turn COMMAND-WORDS-FILE...: each file holds a command's words, its label first, one a line;
# the commands are run in turn for $runs rounds and their figures printed.
in_turn() {
  /usr/bin/python3 - "$runs" "$timeout" "$work/peak.so" "$work/peaks" "$@" <<'PY'
import ctypes, os, shutil, signal, statistics, sys, time
runs, timeout, shim, peaks = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3], sys.argv[4]
PR_SET_CHILD_SUBREAPER = 36
if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
    sys.exit("cannot become the processes' reaper")
commands = []
for path in sys.argv[5:]:
    words = open(path).read().splitlines()
    commands.append((words[0], words[1:]))
environment = dict(os.environ, LD_PRELOAD=shim, PEAK_DIR=peaks)
quiet = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0), (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]

def run(argv):
    """Wall and processor seconds, the sum of each process's peak (KiB), the helpers started, the exit."""
    shutil.rmtree(peaks, ignore_errors=True)
    os.mkdir(peaks)
    start = time.monotonic()
    pid = os.posix_spawnp(argv[0], argv, environment, file_actions=quiet)
    signal.signal(signal.SIGALRM, lambda *_: os.kill(pid, signal.SIGKILL))
    signal.setitimer(signal.ITIMER_REAL, timeout)
    _, status, usage = os.wait4(pid, 0)
    signal.setitimer(signal.ITIMER_REAL, 0)
    wall = time.monotonic() - start
    tree_cpu = usage.ru_utime + usage.ru_stime
    while True:   # what the host left behind: a kept plug-in's helper, which ends with it
        try:
            _, _, left = os.wait4(-1, 0)
        except ChildProcessError:
            break
        tree_cpu += left.ru_utime + left.ru_stime
    exits = [open(os.path.join(peaks, name)).read().split() for name in os.listdir(peaks) if name[0] != "."]
    helpers = sum(1 for exe, _, _ in exits if os.path.basename(exe) == "kestrum-pdf")
    own = {}
    for exe, peak, cpu in exits:
        name = os.path.basename(exe)
        own[name] = (own.get(name, (0, 0))[0] + int(peak), own.get(name, (0, 0))[1] + int(cpu) / 1e6)
    code = os.waitstatus_to_exitcode(status)
    return wall, tree_cpu, sum(int(peak) for _, peak, _ in exits), helpers, \
        "timeout" if wall >= timeout and code == -signal.SIGKILL else str(code), own

figures = [[] for _ in commands]
for round_number in range(runs):
    order = range(len(commands)) if round_number % 2 == 0 else reversed(range(len(commands)))
    for i in order:
        if figures[i] and figures[i][-1][4] == "timeout":
            continue
        figures[i].append(run(commands[i][1]))
median = statistics.median
for (label, _), rows in zip(commands, figures):
    wall, cpu, peak, helpers, codes, own = zip(*rows)
    print(f"  {label}: wall {median(wall) * 1e3:.1f} ms ({min(wall) * 1e3:.1f} to {max(wall) * 1e3:.1f}), "
          f"CPU {median(cpu) * 1e3:.1f} ms ({min(cpu) * 1e3:.1f} to {max(cpu) * 1e3:.1f}), "
          f"peak {median(peak) / 1024:.1f} MiB, helpers {' '.join(sorted(set(map(str, helpers))))}, "
          f"exit {' '.join(sorted(set(codes)))}, {len(rows)} runs")
    names = sorted(set(name for processes in own for name in processes))
    print("    each process's own (medians): " + "; ".join(
        f"{name} CPU {median([p.get(name, (0, 0))[1] for p in own]) * 1e3:.1f} ms, "
        f"peak {median([p.get(name, (0, 0))[0] for p in own]) / 1024:.1f} MiB" for name in names))
for later in range(1, len(commands)):
    for earlier in range(later):
        pairs = list(zip(figures[earlier], figures[later]))
        if not pairs:
            continue
        ratio = lambda k: median([b[k] / a[k] for a, b in pairs if a[k] > 0])
        difference = median([(b[0] - a[0]) * 1e3 for a, b in pairs])
        print(f"  {commands[later][0]} / {commands[earlier][0]}: CPU {ratio(1):.3f}, wall {ratio(0):.3f} "
              f"({difference:+.1f} ms), peak {ratio(2):.3f} ({len(pairs)} pairs)")
PY
}

# The memory a request takes from the machine, host and helper together, each page once: the
# peak charge of a memory cgroup of its own (v2's memory.peak, or v1's max_usage_in_bytes), which
# counts the pages of memory and files the request's processes bring in and not the libraries'
# pages another process had read already. The sum of each process's own peak counts every library
# page both processes map twice. Needs a writable memory cgroup (root); empty without one.
cgroup_parent() {
  local v2=/sys/fs/cgroup v1=/sys/fs/cgroup/memory
  if grep -qw memory "$v2/cgroup.subtree_control" 2>/dev/null && [ -w "$v2" ]; then echo "$v2 memory.peak"
  elif [ -w "$v1" ] && [ -f "$v1/memory.max_usage_in_bytes" ]; then echo "$v1 memory.max_usage_in_bytes"
  fi
}
# together COMMAND-WORDS-FILE...: each command run $runs times (3 at most) in a cgroup of its own
# after the others; the median peak charge.
together() {
  local parent file group i peaks words_file command
  read -r parent file < <(cgroup_parent) || { echo "    together: no writable memory cgroup here"; return; }
  for words_file in "$@"; do
    mapfile -t command < "$words_file"
    peaks=()
    for ((i = 0; i < (runs < 3 ? runs : 3); i++)); do
      group=$parent/pz-bench-$$-$i
      mkdir "$group"
      sh -c 'echo $$ > "$0/cgroup.procs" && exec "$@"' "$group" "${command[@]:1}" >/dev/null 2>&1 || true
      peaks+=("$(cat "$group/$file")")
      rmdir "$group"
    done
    echo "    ${command[0]} together: $(printf '%s\n' "${peaks[@]}" | sort -n |
      awk '{ v[NR] = $1 } END { printf "%.1f MiB", v[int((NR + 1) / 2)] / 1048576 }') (a cgroup's peak charge)"
  done
}

# words FILE WORDS...: the command's words into the file, for in_turn.
words() {
  local file=$1
  shift
  "$@" > "$file"
}

# turn LABEL [pdftocairo FILE] -- KIND SCRIPT [N]: every build's command of the kind (fresh or kept),
# and pdftocairo's where a file is named, in turn.
turn() {
  local files=() i
  echo "$1"
  shift
  if [ "$1" = pdftocairo ]; then
    words "$work/w-cairo" cairo "$2"
    files+=("$work/w-cairo")
    shift 2
  fi
  shift
  for i in "${!builds[@]}"; do
    "$1" "$i" "${@:2}" > "$work/w-$i"
    files+=("$work/w-$i")
  done
  runs=${RUNS:-$runs} in_turn "${files[@]}"
  $measure_together && together "${files[@]}"
  for i in "${!builds[@]}"; do
    [ -f "$work/out-$i/picture.png" ] && echo "    ${labels[$i]} PNG $(md5sum < "$work/out-$i/picture.png" | cut -c1-12)"
    rm -rf "$work/out-$i"
  done
}

# The public PDFs: the pinned pdf.js commit and the files, from the list.
public_files() {
  [ -n "${PDFJS:-}" ] || { echo "PDFJS: give the git folder of a pdf.js clone" >&2; exit 2; }
  local commit
  commit=$(sed -n 's/^# pdf.js commit //p' "$publicList")
  grep -v '^#' "$publicList" | while read -r name; do
    git --git-dir="$PDFJS" show "$commit:test/pdfs/$name" > "$work/pdfjs/$name"
    echo "$name"
  done
}

if $pick; then
  # Every third of pdf.js's test PDFs (by name), drawn once by the build; the 40 slowest that
  # ended within the time are drawn three times more and the 20 of the largest median CPU listed.
  [ -n "${PDFJS:-}" ] || { echo "PDFJS: give the git folder of a pdf.js clone" >&2; exit 2; }
  commit=$(git --git-dir="$PDFJS" rev-parse HEAD)
  git --git-dir="$PDFJS" ls-tree -r --name-only HEAD test/pdfs/ | grep '\.pdf$' | sort | awk 'NR % 3 == 1' \
    > "$work/candidates.txt"
  echo "# pdf.js commit $commit"
  echo "# picked by --pick-public from $(label "${builds[0]}") on $(date -u +%F): $(wc -l < "$work/candidates.txt")" \
    "candidates, load average $(cut -d' ' -f1-3 /proc/loadavg)"
  time_public() {
    local name=$1 rounds=$2
    # A file the clone lacks (a partial clone) is passed over.
    git --git-dir="$PDFJS" show "$commit:$name" > "$work/db/public.pdf" 2>/dev/null || return 0
    words "$work/w-0" fresh 0 public
    sed -i "1s|.*|$(basename "$name")|" "$work/w-0"
    runs=$rounds in_turn "$work/w-0" | head -1
  }
  while read -r name; do time_public "$name" 1; done < "$work/candidates.txt" > "$work/first.txt"
  grep -v 'exit timeout' "$work/first.txt" | sed 's/^ *\([^:]*\): .*CPU \([0-9.]*\) ms.*/\2 \1/' | sort -k1,1nr -k2 |
    head -40 | while read -r _ name; do time_public "test/pdfs/$name" 3; done |
    sed 's/^ *\([^:]*\): .*CPU \([0-9.]*\) ms.*/\2 \1/' | sort -k1,1nr -k2 | head -20 |
    while read -r cpu name; do echo "# $name $cpu ms"; echo "$name"; done
  echo "# ended by the time bound: $(grep -c 'exit timeout' "$work/first.txt" || true)"
  exit 0
fi

echo "builds: $(for i in "${!builds[@]}"; do printf '%s (%s) ' "${labels[$i]}" "${builds[$i]}"; done)"
echo "$(date -u '+%F %H:%M') UTC, $(nproc) cores, load average at the start: $(cut -d' ' -f1-3 /proc/loadavg); $runs rounds"
for kind in "${cases[@]}"; do
  case $kind in
    check)
      RUNS=1 turn "check: the host's processor time as it is reaped (wait4), against each process's own" \
        -- fresh small ;;
    oneshot) turn "one request, one small PDF picture (fresh process)" -- fresh small ;;
    kept) turn "kept plug-in, 1,000 requests of one small PDF picture" -- kept small 1000 ;;
    thirty) turn "one request of 30 PDF pictures" -- fresh thirty ;;
    photo) measure_together=true turn "the 8,000 x 5,000 image page at 200 x 100" pdftocairo photo.pdf -- fresh photo ;;
    public)
      echo "the 20 slowest public PDFs (bench/pdf_helper_cost_public.txt), each over 800 x 800, ${RUNS:-21} rounds"
      public_files > "$work/public-list.txt"
      while read -r name; do
        cp "$work/pdfjs/$name" "$work/db/public.pdf"
        RUNS=${RUNS:-21} turn "$name" -- fresh public
      done < "$work/public-list.txt" | sed 's/^/  /' ;;
    publickept)
      echo "the 20 slowest public PDFs, each drawn 20 times over 800 x 800 by a kept plug-in"
      public_files > "$work/public-list.txt"
      while read -r name; do
        cp "$work/pdfjs/$name" "$work/db/public.pdf"
        turn "$name" -- kept public 20
      done < "$work/public-list.txt" | sed 's/^/  /' ;;
    pages)
      measure_together=true turn "the 541 KB page of 1,630 forms over 2,000 x 1,500" pdftocairo resources.pdf \
        -- fresh resources
      measure_together=true turn "the 66 KB page with /Prev 301.0 over 2,000 x 1,500" pdftocairo prev.pdf -- fresh prev
      measure_together=true turn "no picture: the same 2,000 x 1,500 drawing of one filled rectangle (pdftocairo: the 541 KB page)" \
        pdftocairo resources.pdf -- fresh plain ;;
    chart)
      turn "the standard chart, fresh" -- fresh chart
      turn "the standard chart, 100 in a kept plug-in" -- kept chart 100
      # The helpers started, as execve calls under strace -f: none for the charts; one for the
      # PDF pictures of a kept plug-in, which shows that the count sees a helper.
      for i in "${!builds[@]}"; do
        for requests in "chart 10" "small 10"; do
          mapfile -t command < <(kept "$i" $requests | tail -n +2)
          strace -f -qq -e trace=execve -o "$work/trace.txt" "${command[@]}" >/dev/null 2>&1 || true
          echo "  ${labels[$i]}: $(grep -c 'execve(.*kestrum-pdf' "$work/trace.txt" || true) kestrum-pdf started" \
            "for ${requests#* } requests of $([ "${requests% *}" = chart ] && echo "the standard chart" ||
              echo "one small PDF picture") in a kept plug-in"
        done
      done ;;
    *) echo "no such case: $kind" >&2; exit 2 ;;
  esac
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
