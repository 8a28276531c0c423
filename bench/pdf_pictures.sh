#!/usr/bin/env bash
# The PDF picture requests of the benchmark notes, through the command-line host of each release
# build given (configure with -DPZ_HOT_LAYOUT=OFF, so that valgrind names the functions): the
# instructions of each whole request under callgrind, and its exit code, peak memory and the
# PNG stream's digest, so that the builds can be seen to draw the same. The vast page is not run
# under callgrind (minutes): its exit code under `ulimit -v 400000` is shown instead.
#   bench/pdf_pictures.sh BUILD [BUILD ...]
#     BUILD: a release build folder holding apps/kestrum-host and both plug-ins.
# The pictures are made by the first build: a vector chart (the --windows plug-in's PDF of
# examples/chart-grid-legend.txt), the same chart as the default plug-in's PDF (one image), a
# page of Type 3 glyphs that paint through a soft mask, and a page of 10 x 10 pt.
# Example: bench/pdf_pictures.sh ../old/build/rel build/rel
set -euo pipefail
[ $# -ge 1 ] || { sed -n '2,11p' "$0" >&2; exit 2; }
source "$(dirname "$0")/pdf_builds.sh"
set -- "${builds[@]}"

# The pictures, in the database folder each request reads.
mkdir -p "$work/make/db" "$work/db"
sed -e 's/SaveAsSVGFile([^)]*)//' "$root/examples/chart-grid-legend.txt" > "$work/make/chart.txt"
(cd "$work/make" && "$(host "$1")" --windows --out out --database db/base.kst chart.txt >/dev/null 2>&1 &&
  cp db/chart-grid-legend.pdf "$work/db/vector.pdf" &&
  rm db/chart-grid-legend.pdf &&
  "$(host "$1")" --out out --database db/base.kst chart.txt >/dev/null 2>&1 &&
  cp db/chart-grid-legend.pdf "$work/db/image.pdf")
/usr/bin/python3 - "$root" "$work/db" <<'PY'
import sys
root, db = sys.argv[1], sys.argv[2]
sys.path.insert(0, root + "/bench")
from pdf_pages import page, stream

glyph = "2048 0 -209 -1648 1569 665 d1 /Masked gs 0 0 1 rg 0 -1500 1500 1500 re f"
font = ("<< /Type /Font /Subtype /Type3 /FontBBox [-209 665 1569 -1648]"
        " /FontMatrix [0.00048828125 0 0 -0.00048828125 0 0] /CharProcs << /a 6 0 R >>"
        " /Encoding << /Type /Encoding /Differences [97 /a] >> /FirstChar 97 /LastChar 97 /Widths [2048]"
        " /Resources << /ExtGState << /Masked 7 0 R >> >> >>")
open(db + "/glyphs.pdf", "wb").write(page(
    "0 0 100 100", "/Font << /F1 5 0 R >>", "BT /F1 40 Tf 10 30 Td (a) Tj ET",
    [font, stream("", glyph), "<< /Type /ExtGState /SMask << /Type /Mask /S /Luminosity /G 8 0 R >> >>",
     stream("/Type /XObject /Subtype /Form /BBox [0 -2048 2048 0] /Group << /S /Transparency /CS /DeviceRGB >>",
            "1 g 0 -2048 2048 2048 re f")]))
open(db + "/small.pdf", "wb").write(page("0 0 10 10", "", "1 0 0 rg -1 -1 6 12 re f 0 0 1 rg 5 -1 6 12 re f"))
PY

cases=(
  "vector chart at 200 x 100|OpenDrawing(300;200)\rAddPicture(20;20;200;100;file;\"vector.pdf\")"
  "vector chart over a 2,000 x 1,200 page|OpenDrawing(2000;1200)\rAddPicture(0;0;2000;1200;file;\"vector.pdf\")"
  "image chart at 200 x 100|OpenDrawing(300;200)\rAddPicture(20;20;200;100;file;\"image.pdf\")"
  "Type 3 glyphs through a soft mask, a rectangle, a PNG file|OpenDrawing(200;100)\rAddPicture(0;0;100;100;file;\"glyphs.pdf\")\rAddRect(120;20;60;60)\rSaveAsPNGFile(\"saved.png\";replace)"
  "10 x 10 pt over a 10,000 x 5,000 page|OpenDrawing(10000;5000)\rAddPicture(0;0;10000;5000;file;\"small.pdf\")"
)
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  printf '%b' "${entry#*|}" > "$work/script.txt"
  echo "$name"
  for build in "$@"; do
    if [[ $name == *"10,000"* ]]; then
      (cd "$work" && rm -rf out &&
        if (ulimit -v 400000 && exec "$(host "$build")" --out out --database db/base.kst script.txt) \
          >/dev/null 2>answer.txt; then echo 0; else echo $?; fi > limited.txt)
      instructions="not counted, exit $(cat "$work/limited.txt") under ulimit -v 400000"
    else
      (cd "$work" && rm -rf out callgrind.out &&
        valgrind --tool=callgrind --callgrind-out-file=callgrind.out "$(host "$build")" --out out \
          --database db/base.kst script.txt >/dev/null 2>valgrind.txt || true)
      instructions="$(grep -m1 '^summary:' "$work/callgrind.out" | cut -d' ' -f2) instructions"
    fi
    (cd "$work" && rm -rf out && /usr/bin/time -f '%x %M' -o usage.txt "$(host "$build")" --out out \
      --database db/base.kst script.txt >/dev/null 2>answer.txt || true)
    read -r code peak < <(tail -1 "$work/usage.txt")
    digest=$([ -f "$work/out/picture.png" ] && md5sum < "$work/out/picture.png" | cut -c1-12 || echo none)
    printf '  %s: %s, exit %s, %s KB, PNG %s %s\n' "$build" "$instructions" "$code" "$peak" "$digest" \
      "$(head -c 60 "$work/answer.txt" | tr '\n' ' ')"
  done
done
