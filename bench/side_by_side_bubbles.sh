#!/usr/bin/env bash
# An x/y bubble chart of 100,000 points with sizes 1 to 10 made by the command-line host and
# the same points and sizes by matplotlib (Agg, ax.scatter(x, y, s=sizes)), each as a whole
# process, timed over several runs in pairs; prints the medians and ratios. Given a second
# release build (an earlier commit's), its host runs in the same rounds as well.
#   bench/side_by_side_bubbles.sh [BUILD_DIR] [RUNS] [EARLIER_BUILD_DIR]
#     (BUILD_DIR: a release build, default build/release; RUNS: rounds, default 20)
# matplotlib comes from Debian's package and is installed here when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
runs=${2:-20}
earlier=${3:+$(cd "$3" && pwd)}
source "$root/bench/side_by_side_common.sh"

python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
n = 100000
xs = [(i * 7919) % 997 for i in range(n)]
ys = [1 + (i * 37) % 101 for i in range(n)]
sizes = [1 + i % 10 for i in range(n)]
with open(f"{work}/bubbles.txt", "w") as f:
    f.write("OpenDrawing(800;600)\nBubbleChart2D()\nChartData(")
    f.write(" ".join(map(str, xs)) + ";" + " ".join(map(str, ys)) + ";" + " ".join(map(str, sizes)) + ")\n")
with open(f"{work}/bubbles.py", "w") as f:
    f.write(f"""import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
n = {n}
x = [(i * 7919) % 997 for i in range(n)]
y = [1 + (i * 37) % 101 for i in range(n)]
sizes = [1 + i % 10 for i in range(n)]
fig, ax = plt.subplots(figsize=(8, 6), dpi=100)
ax.scatter(x, y, s=sizes)
fig.savefig("{work}/matplotlib-bubbles.png")
""")
PY

commands=("$host" --out "$work/out" --database "$work/db/base.kst" "$work/bubbles.txt" ";;"
          /usr/bin/python3 "$work/bubbles.py")
if [ -n "$earlier" ]; then
  commands+=(";;" "$earlier/apps/kestrum-host" --out "$work/out-earlier" --database "$work/db/base.kst"
             "$work/bubbles.txt")
fi
printf 'rounds: %s (in turn, in a drawn order; medians of the whole process, the ratios of each round)\n' "$runs"
figures=($(cd "$work" && medians "${commands[@]}"))
for f in "$work/out/picture.png" "$work/matplotlib-bubbles.png"; do
  [ -s "$f" ] || { echo "no picture: $f" >&2; exit 1; }
done
printf 'bubble chart, 100,000 points\n'
printf '  command-line host:      %8s ms   peak %6s kB\n' "${figures[0]}" "${figures[1]}"
printf '  matplotlib (Agg):       %8s ms   peak %6s kB   matplotlib / host = %s\n' "${figures[3]}" "${figures[4]}" "${figures[5]}"
if [ -n "$earlier" ]; then
  printf '  earlier build'"'"'s host:   %8s ms   peak %6s kB   earlier / host = %s\n' "${figures[6]}" "${figures[7]}" "${figures[8]}"
fi
