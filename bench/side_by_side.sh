#!/usr/bin/env bash
# The same picture made by the command-line host, by gnuplot (pngcairo) and by matplotlib
# (Agg), each as a whole process, timed over several runs; prints the medians and ratios.
#   bench/side_by_side.sh [BUILD_DIR] [RUNS]     (BUILD_DIR: a release build, default build/release;
#                                                RUNS: rounds, default 30)
# gnuplot and matplotlib come from Debian's packages and are installed here when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
runs=${2:-30}
source "$root/bench/side_by_side_common.sh"

# The picture (the host's is its PNG stream; it writes the JPEG stream too): 800 x 600, white, 100 filled rectangles, a polyline of 1,000 points, a title.
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
rects = [((i * 37) % 700 + 20, (i * 53) % 450 + 60, 40, 30, ((i * 7) % 256, (i * 13) % 256, (i * 29) % 256))
         for i in range(100)]
points = [(20 + i * 0.76, 330 + ((i * 7919) % 200) - 100) for i in range(1000)]
with open(f"{work}/script.txt", "w") as f:
    f.write("OpenDrawing(800;600)\nBackground(white;;0)\n")
    for x, y, w, h, c in rects:
        f.write(f"AddRect({x};{y};{w};{h};{c[0]} {c[1]} {c[2]})\n")
    f.write("AddPolyline(xyxy;" + " ".join(f"{x:.2f} {y}" for x, y in points) + ";1;black)\n")
    f.write('AddText(400;30;"Side by side";Helvetica;20;bold;black;center)\n')
with open(f"{work}/plot.gp", "w") as f:
    f.write(f"set terminal pngcairo size 800,600\nset output '{work}/gnuplot.png'\n")
    f.write("unset border; unset tics; unset key; set margins 0,0,0,0\n")
    f.write("set xrange [0:800]; set yrange [600:0]\n")
    for n, (x, y, w, h, c) in enumerate(rects, 1):
        f.write(f"set object {n} rect from {x},{y} to {x + w},{y + h} fc rgb '#{c[0]:02x}{c[1]:02x}{c[2]:02x}' fs solid noborder\n")
    f.write("set label 1 'Side by side' at 400,30 center font 'Helvetica Bold,20'\n")
    f.write(f"plot '{work}/points.dat' with lines lc rgb 'black'\n")
with open(f"{work}/points.dat", "w") as f:
    f.writelines(f"{x:.2f} {y}\n" for x, y in points)
with open(f"{work}/plot.py", "w") as f:
    f.write(f"""import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
from matplotlib.patches import Rectangle
fig = plt.figure(figsize=(8, 6), dpi=100)
ax = fig.add_axes([0, 0, 1, 1])
ax.set_xlim(0, 800); ax.set_ylim(600, 0); ax.axis("off")
for x, y, w, h, c in {rects!r}:
    ax.add_patch(Rectangle((x, y), w, h, color=(c[0] / 255, c[1] / 255, c[2] / 255)))
pts = {points!r}
ax.plot([p[0] for p in pts], [p[1] for p in pts], color="black", linewidth=1)
ax.text(400, 30, "Side by side", ha="center", va="center", fontsize=20, fontweight="bold")
fig.savefig("{work}/matplotlib.png")
""")
PY

figures=($(cd "$work" && medians \
  "$host" --out "$work/out" --database "$work/db/base.kst" "$work/script.txt" ";;" \
  gnuplot "$work/plot.gp" ";;" /usr/bin/python3 "$work/plot.py"))
for f in "$work/out/picture.png" "$work/gnuplot.png" "$work/matplotlib.png"; do
  [ -s "$f" ] || { echo "no picture: $f" >&2; exit 1; }
done

printf 'rounds:                   %s (the tools in turn, in a drawn order; medians of the whole process, the ratios of each round)\n' "$runs"
printf 'command-line host:        %8s ms   peak %6s kB\n' "${figures[0]}" "${figures[1]}"
printf 'gnuplot (pngcairo):       %8s ms   peak %6s kB   gnuplot / host = %s\n' "${figures[3]}" "${figures[4]}" "${figures[5]}"
printf 'matplotlib (Agg):         %8s ms   peak %6s kB   matplotlib / host = %s\n' "${figures[6]}" "${figures[7]}" "${figures[8]}"
