#!/usr/bin/env bash
# One Google Benchmark case of two builds, run in turn (A B A B ..., each run a process of its
# own) so that a machine that gets slower or faster meanwhile weighs on both alike; prints each
# build's median CPU time a run and the median of the ratios A / B taken pair by pair.
#   bench/bench_pairs.sh BENCH_A BENCH_B FILTER [PAIRS] [MIN_TIME]
#     BENCH_A, BENCH_B: the benchmark programs of the two builds (the same case in each);
#     FILTER: a --benchmark_filter that picks one case; PAIRS: default 20; MIN_TIME: seconds a
#     run, default 0.2.
# Example: the reader's chart data against a build of an older commit:
#   bench/bench_pairs.sh build/release/bench/bench_script_reader \
#     ../old/build/release/bench/bench_script_reader 'BM_ChartData/1$' 20
set -euo pipefail
[ $# -ge 3 ] || { sed -n '2,12p' "$0" >&2; exit 2; }
a=$1 b=$2 filter=$3 pairs=${4:-20} minTime=${5:-0.2}
/usr/bin/python3 - "$a" "$b" "$filter" "$pairs" "$minTime" <<'PY'
import json, statistics, subprocess, sys
a, b, case, pairs, min_time = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]

def cpu_ms(program):
    out = subprocess.run([program, f"--benchmark_filter={case}", f"--benchmark_min_time={min_time}",
                          "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
    runs = [r for r in json.loads(out)["benchmarks"] if r.get("run_type", "iteration") == "iteration"]
    if len(runs) != 1:
        sys.exit(f"{program}: the filter {case!r} picks {len(runs)} cases, not one")
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[runs[0]["time_unit"]]
    return runs[0]["cpu_time"] * scale

times_a, times_b = [], []
for _ in range(pairs):
    times_a.append(cpu_ms(a))
    times_b.append(cpu_ms(b))
ratios = [x / y for x, y in zip(times_a, times_b)]
print(f"{case}: {pairs} pairs")
print(f"  A {statistics.median(times_a):.2f} ms (min {min(times_a):.2f}, max {max(times_a):.2f})")
print(f"  B {statistics.median(times_b):.2f} ms (min {min(times_b):.2f}, max {max(times_b):.2f})")
print(f"  A / B median {statistics.median(ratios):.3f} (min {min(ratios):.3f}, max {max(ratios):.3f})")
PY
