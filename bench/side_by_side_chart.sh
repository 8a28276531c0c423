#!/usr/bin/env bash
# Two charts made by the command-line host, by gnuplot (pngcairo) and by matplotlib (Agg),
# each as a whole process, timed over several runs; prints the medians and ratios:
# - the standard chart: twelve months of three series as bars, a title, a y grid and a
#   legend at 800 x 600 (bench/standard_chart.txt);
# - a line chart of 100,000 values (a saw of period 997) with a title, a y grid and a legend.
# The other tools use DejaVu Sans 10 for their texts.
#   bench/side_by_side_chart.sh [BUILD_DIR] [RUNS]   (BUILD_DIR: a release build, default build/release;
#                                                    RUNS: rounds, default 30)
# gnuplot and matplotlib come from Debian's packages and are installed here when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
runs=${2:-30}
source "$root/bench/side_by_side_common.sh"

python3 - "$work" "$root/bench/standard_chart.txt" <<'PY'
import re, shutil, sys
work, standard = sys.argv[1], sys.argv[2]
names = ["North", "South", "West"]
months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
# The other tools draw the standard chart's own data.
data = re.search(r"^ChartData\((.*)\)$", open(standard).read(), re.M).group(1)
bars = [[int(v) for v in series.split()] for series in data.split(";")]
line = [(n * 7919) % 997 for n in range(100000)]

# The host: its PNG stream (it writes the JPEG stream too).
shutil.copyfile(standard, f"{work}/bars.txt")
with open(f"{work}/line.txt", "w") as f:
    f.write("OpenDrawing(800;600)\nLineChart()\nChartData(" + " ".join(map(str, line)) + ")\n")
    f.write('MajorGridLineWidths(y;1)\nTitleText("100,000 points")\nLegendTexts("Saw")\n')

# gnuplot.
with open(f"{work}/bars.dat", "w") as f:
    for m in range(12):
        f.write(f"{months[m]} {bars[0][m]} {bars[1][m]} {bars[2][m]}\n")
with open(f"{work}/line.dat", "w") as f:
    f.writelines(f"{v}\n" for v in line)
common = "set terminal pngcairo size 800,600 font 'DejaVu Sans,10'\nset grid ytics\nset key outside right\n"
with open(f"{work}/bars.gp", "w") as f:
    f.write(common + f"set output '{work}/gnuplot-bars.png'\nset title 'Sales by month'\n")
    f.write("set style data histograms\nset style histogram clustered gap 1\nset style fill solid\nset yrange [0:*]\n")
    f.write(f"plot '{work}/bars.dat' using 2:xtic(1) title 'North', '' using 3 title 'South', '' using 4 title 'West'\n")
with open(f"{work}/line.gp", "w") as f:
    f.write(common + f"set output '{work}/gnuplot-line.png'\nset title '100,000 points'\n")
    f.write(f"plot '{work}/line.dat' using 0:1 with lines title 'Saw'\n")

# matplotlib.
head = """import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
plt.rcParams["font.family"] = "DejaVu Sans"
plt.rcParams["font.size"] = 10
fig, ax = plt.subplots(figsize=(8, 6), dpi=100)
ax.grid(axis="y")
ax.set_axisbelow(True)
"""
with open(f"{work}/bars.py", "w") as f:
    f.write(head + f"""bars = {bars!r}
for s, name in enumerate({names!r}):
    ax.bar([m + (s - 1) * 0.27 for m in range(12)], bars[s], width=0.27, label=name)
ax.set_xticks(range(12), {months!r})
ax.set_title("Sales by month")
ax.legend(loc="center left", bbox_to_anchor=(1, 0.5))
fig.savefig("{work}/matplotlib-bars.png", bbox_inches="tight")
""")
with open(f"{work}/line.py", "w") as f:
    f.write(head + f"""values = [(n * 7919) % 997 for n in range(100000)]
ax.plot(range(100000), values, linewidth=1, label="Saw")
ax.set_title("100,000 points")
ax.legend(loc="center left", bbox_to_anchor=(1, 0.5))
fig.savefig("{work}/matplotlib-line.png", bbox_inches="tight")
""")
PY

printf 'rounds: %s (the tools in turn, in a drawn order; medians of the whole process, the ratios of each round)\n' "$runs"
for chart in bars line; do
  figures=($(cd "$work" && medians \
    "$host" --out "$work/out-$chart" --database "$work/db/base.kst" "$work/$chart.txt" ";;" \
    gnuplot "$work/$chart.gp" ";;" /usr/bin/python3 "$work/$chart.py"))
  for f in "$work/out-$chart/picture.png" "$work/gnuplot-$chart.png" "$work/matplotlib-$chart.png"; do
    [ -s "$f" ] || { echo "no picture: $f" >&2; exit 1; }
  done
  printf '%s chart\n' "$chart"
  printf '  command-line host:   %8s ms   peak %6s kB\n' "${figures[0]}" "${figures[1]}"
  printf '  gnuplot (pngcairo):  %8s ms   peak %6s kB   gnuplot / host = %s\n' "${figures[3]}" "${figures[4]}" "${figures[5]}"
  printf '  matplotlib (Agg):    %8s ms   peak %6s kB   matplotlib / host = %s\n' "${figures[6]}" "${figures[7]}" "${figures[8]}"
  if [ -n "${KEEP_PICTURES:-}" ]; then
    mkdir -p "$KEEP_PICTURES"
    cp "$work/out-$chart/picture.png" "$KEEP_PICTURES/host-$chart.png"
    cp "$work/gnuplot-$chart.png" "$work/matplotlib-$chart.png" "$KEEP_PICTURES/"
  fi
done
