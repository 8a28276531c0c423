#!/usr/bin/env bash
# x/y line charts of many points made by the command-line host and by matplotlib (Agg), each
# as a whole process, timed over several runs; prints the medians and the ratios. The points:
# x = 0, 1, 2 ..., y with two decimals, as the host's script gives them (`LineChart2D()`
# `ChartData(xs;ys)`: about 14 MB at a million points), in two shapes:
# - smooth: a sine of period 100,000 between 100 and 900, which matplotlib's path
#   simplification thins;
# - saw: (n * 7919) mod 99,991 in hundredths, a jagged line that nothing thins.
# matplotlib makes the same values itself with numpy, reading no text: its figure is the
# drawing alone (and its start), the host's the reading of the script as well.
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
import math, sys
work, points = sys.argv[1], int(sys.argv[2])
shapes = {
    "smooth": (lambda n: 500 + 400 * math.sin(n * (2 * math.pi / 100000)),
               "np.round(500 + 400 * np.sin(xs * (2 * np.pi / 100000)), 2)"),
    "saw": (lambda n: (n * 7919) % 99991 / 100, "(xs * 7919) % 99991 / 100"),
}
xs = " ".join(str(n) for n in range(points))
for shape, (y, numpy_y) in shapes.items():
    ys = " ".join(f"{y(n):.2f}" for n in range(points))
    with open(f"{work}/{shape}.txt", "w") as f:
        f.write(f"OpenDrawing(800;600)\nLineChart2D()\nChartData({xs};{ys})\n")
    with open(f"{work}/{shape}.py", "w") as f:
        f.write(f"""import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
import numpy as np
xs = np.arange({points})
ys = {numpy_y}
fig, ax = plt.subplots(figsize=(8, 6), dpi=100)
ax.plot(xs, ys, linewidth=1)
fig.savefig("{work}/matplotlib-{shape}.png")
""")
PY

printf 'rounds: %s (the tools in turn, in a drawn order; medians of the whole process, the ratio of each round)\n' "$runs"
for shape in smooth saw; do
  figures=($(cd "$work" && medians \
    "$host" --out "$work/out-$shape" --database "$work/db/base.kst" "$work/$shape.txt" ";;" \
    /usr/bin/python3 "$work/$shape.py"))
  for f in "$work/out-$shape/picture.png" "$work/matplotlib-$shape.png"; do
    [ -s "$f" ] || { echo "no picture: $f" >&2; exit 1; }
  done
  printf '%s line, %s points, script of %s bytes\n' "$shape" "$points" "$(stat -c %s "$work/$shape.txt")"
  printf '  command-line host:   %8s ms   peak %6s kB\n' "${figures[0]}" "${figures[1]}"
  printf '  matplotlib (Agg):    %8s ms   peak %6s kB   matplotlib / host = %s\n' "${figures[3]}" "${figures[4]}" "${figures[5]}"
  if [ -n "${KEEP_PICTURES:-}" ]; then
    mkdir -p "$KEEP_PICTURES"
    cp "$work/out-$shape/picture.png" "$KEEP_PICTURES/host-$shape.png"
    cp "$work/matplotlib-$shape.png" "$KEEP_PICTURES/"
  fi
done
