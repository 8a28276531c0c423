#!/usr/bin/env bash
# A PDF picture's page of one photo-sized image (8,000 x 5,000 RGB pixels, deflated, on a page of
# 200 x 100 pt) drawn small and tiled 3 x 3, through the command-line host of each release build
# given, against pdftocairo drawing the same at the same size: the processor time (user + system)
# and the peak memory of each whole process, the median of RUNS runs (default 5), and the PNG's
# digest, so that the builds can be seen to draw the same.
#   [RUNS=n] bench/pdf_photo_page.sh BUILD [BUILD ...]
#     BUILD: a release build folder holding apps/kestrum-host and both plug-ins.
# Example: bench/pdf_photo_page.sh ../old/build/rel build/rel
set -euo pipefail
[ $# -ge 1 ] || { sed -n '2,9p' "$0" >&2; exit 2; }
source "$(dirname "$0")/pdf_builds.sh"
runs=${RUNS:-5}

# The photo page, and what pdftocairo draws for the tiled request: a page of 600 x 300 pt that
# draws the same image into each of its nine cells.
mkdir -p "$work/db"
/usr/bin/python3 - "$root" "$work/db" <<'PY'
import sys
root, db = sys.argv[1], sys.argv[2]
sys.path.insert(0, root + "/bench")
from pdf_pages import page, photo_image

image = photo_image()
open(db + "/photo.pdf", "wb").write(page("0 0 200 100", "/XObject << /Im 5 0 R >>", "q 200 0 0 100 0 0 cm /Im Do Q",
                                         [image]))
cells = " ".join("q 200 0 0 100 %d %d cm /Im Do Q" % (column * 200, row * 100)
                 for row in range(3) for column in range(3))
open(db + "/tiled.pdf", "wb").write(page("0 0 600 300", "/XObject << /Im 5 0 R >>", cells, [image]))
PY

# measure NAME COMMAND...: the command run RUNS times in $work; prints the median processor
# seconds and peak KB, and the digest of out.png (or out/picture.png).
measure() {
  local name=$1
  shift
  : > "$work/figures.txt"
  for ((i = 0; i < runs; ++i)); do
    (cd "$work" && rm -rf out out.png &&
      /usr/bin/time -f '%U %S %M %x' -o usage.txt "$@" >/dev/null 2>answer.txt || true)
    read -r user system peak code < <(tail -1 "$work/usage.txt")
    echo "$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }') $peak $code" >> "$work/figures.txt"
  done
  local png=$work/out/picture.png
  [ -f "$png" ] || png=$work/out.png
  printf '  %s: %s s, %s KB, exit %s, PNG %s %s\n' "$name" \
    "$(cut -d' ' -f1 "$work/figures.txt" | sort -n | sed -n "$(((runs + 1) / 2))p")" \
    "$(cut -d' ' -f2 "$work/figures.txt" | sort -n | sed -n "$(((runs + 1) / 2))p")" \
    "$(cut -d' ' -f3 "$work/figures.txt" | sort -u | tr '\n' ' ')" \
    "$([ -f "$png" ] && md5sum < "$png" | cut -c1-12 || echo none)" "$(head -c 60 "$work/answer.txt" | tr '\n' ' ')"
}

cases=(
  "photo page at 200 x 100|OpenDrawing(200;100)\rAddPicture(0;0;200;100;file;\"photo.pdf\")|photo.pdf"
  "photo page tiled 3 x 3 over 600 x 300|OpenDrawing(600;300)\rAddPicture(0;0;600;300;file;\"photo.pdf\";topleft;tile)|tiled.pdf"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name script reference <<< "$entry"
  printf '%b' "$script" > "$work/script.txt"
  echo "$name"
  measure pdftocairo pdftocairo -png -r 72 -singlefile "db/$reference" out
  for build in "${builds[@]}"; do
    measure "$build" "$(host "$build")" --out out --database db/base.kst script.txt
  done
done
