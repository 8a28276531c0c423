#!/usr/bin/env bash
# An x/y line chart of many points made by the command-line host and by matplotlib (Agg), each
# as a whole process, timed over several runs; prints the medians and the ratio. The points:
# x = 0, 1, 2 ..., y a saw of period 99,991 in hundredths with two decimals, as the host's
# script gives them (`LineChart2D()` `ChartData(xs;ys)`: about 15 MB at a million points).
# matplotlib makes the same values itself, reading no text: its figure is the drawing alone.
#   bench/side_by_side_xy.sh [BUILD_DIR] [RUNS] [POINTS]   (BUILD_DIR: a release build, default
#                                                        build/release; RUNS: rounds, default 30;
#                                                        POINTS: default 1000000)
# matplotlib comes from Debian's package and is installed here when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
runs=${2:-30}
points=${3:-1000000}
source "$root/bench/side_by_side_common.sh"

/usr/bin/python3 - "$work" "$points" <<'PY'
import sys
work, points = sys.argv[1], int(sys.argv[2])
xs = " ".join(str(n) for n in range(points))
ys = " ".join(f"{(n * 7919) % 99991 / 100:.2f}" for n in range(points))
with open(f"{work}/xy.txt", "w") as f:
    f.write(f"OpenDrawing(800;600)\nLineChart2D()\nChartData({xs};{ys})\n")
with open(f"{work}/xy.py", "w") as f:
    f.write(f"""import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
xs = range({points})
ys = [(n * 7919) % 99991 / 100 for n in xs]
fig, ax = plt.subplots(figsize=(8, 6), dpi=100)
ax.plot(xs, ys, linewidth=1)
fig.savefig("{work}/matplotlib-xy.png")
""")
PY

printf 'rounds: %s (the tools in turn, in a drawn order; medians of the whole process, the ratio of each round)\n' "$runs"
printf 'script: %s bytes, %s points\n' "$(stat -c %s "$work/xy.txt")" "$points"
figures=($(cd "$work" && medians \
  "$host" --out "$work/out-xy" --database "$work/db/base.kst" "$work/xy.txt" ";;" /usr/bin/python3 "$work/xy.py"))
for f in "$work/out-xy/picture.png" "$work/matplotlib-xy.png"; do
  [ -s "$f" ] || { echo "no picture: $f" >&2; exit 1; }
done
printf '  command-line host:   %8s ms   peak %6s kB\n' "${figures[0]}" "${figures[1]}"
printf '  matplotlib (Agg):    %8s ms   peak %6s kB   matplotlib / host = %s\n' "${figures[3]}" "${figures[4]}" "${figures[5]}"
if [ -n "${KEEP_PICTURES:-}" ]; then
  mkdir -p "$KEEP_PICTURES"
  cp "$work/out-xy/picture.png" "$KEEP_PICTURES/host-xy.png"
  cp "$work/matplotlib-xy.png" "$KEEP_PICTURES/"
  cp "$work/xy.txt" "$KEEP_PICTURES/xy.txt"
fi
