#!/usr/bin/env bash
# Whether two release builds answer the same bytes: every stream and every file written, on both
# plug-ins, for the example scripts and for public PDFs drawn as pictures, compared byte for byte
# (a PDF's dates and identifier masked, as the tests mask them). Where bytes differ, both are drawn
# at one size and the levels and pixels that differ are given, with which build is nearer
# pdftocairo's own drawing of the page (bench/pdf_same_bytes.py).
#   bench/pdf_same_bytes.sh BUILD_BEFORE BUILD_AFTER
#     BUILD_*: a release build folder holding apps/kestrum-host and both plug-ins (and, where the
#     build draws PDF pictures in a helper, the helper beside the default plug-in).
# The requests, each on the default plug-in and on --windows, each through both builds:
#   examples  every script in examples/, run as the tests run them (an empty database folder);
#   whole     a PDF's first page over the whole of a 400 x 300 drawing;
#   tiles     tiled at its own size from (-150.5, -200.25) over 1,300 x 1,100 on 1,000 x 800,
#             tiles cut by every edge of the drawing;
#   oval      at (10.5, 5.25), 380 x 290, under an oval clip;
#   turned    the page turned a quarter by its /Rotate (qpdf --rotate=+90:1) under a square clip
#             turned 30 degrees; with one request of gradient texts drawn at six angles (the road
#             that draws the text's own page turned), saved as PNG and PDF as well;
#   backdrop  the PDFs that paint with a blend mode other than Normal, over five filled rectangles;
#   vector    over the whole drawing, saved with SaveAsPDFFile and SaveAsSVGFile (the default
#             plug-in's drawing is a bitmap: its PDF file is one image of it).
# And, because no request draws a PDF picture on a vector context, the page drawn into a PDF
# context of 400 x 300 pt by each build's platform library (bench/pzPdfVectorPage.cpp, compiled
# alike against each build's sources and archives; "context" in the table): ctx-whole, ctx-turned
# (turned 30 degrees at half size), ctx-oval, ctx-backdrop (the blending PDFs) and ctx-pattern (the
# page as a pattern's cell).
# The PDFs: every PDF of py-pdf's sample files and PDF_SAME_BYTES_PDFJS_COUNT (default 300) of
# pdf.js's test/pdfs (those whose names' MD5 sort first, and every one that blends), read from the
# bare git folders PDF_SAME_BYTES_PYPDF and PDF_SAME_BYTES_PDFJS (defaults: the mirrors under
# /work/.mirror, brought by the session's fetch of github py-pdf/sample-files and mozilla/pdf.js);
# Git LFS pointers, links and objects the snapshot lacks are skipped. Each request is ended after
# PDF_SAME_BYTES_TIMEOUT seconds (default 60); PDF_SAME_BYTES_JOBS run at once (default: cores).
# PDF_SAME_BYTES_KEEP=FOLDER keeps every request's folder there.
# Example: bench/pdf_same_bytes.sh /work/base/fde4ba8/build/release build/release
set -euo pipefail
[ $# -eq 2 ] || { sed -n '2,34p' "$0" >&2; exit 2; }
source "$(dirname "$0")/pdf_builds.sh"
set -- "${builds[@]}"
count=${PDF_SAME_BYTES_PDFJS_COUNT:-300}
limit=${PDF_SAME_BYTES_TIMEOUT:-60}
jobs=${PDF_SAME_BYTES_JOBS:-$(nproc)}
pdfjs=${PDF_SAME_BYTES_PDFJS:-/work/.mirror/mozilla+pdf.js/repo}
pypdf=${PDF_SAME_BYTES_PYPDF:-/work/.mirror/py-pdf+sample-files/repo}
if [ -n "${PDF_SAME_BYTES_KEEP:-}" ]; then
  rm -rf "$work"
  trap - EXIT
  mkdir -p "$PDF_SAME_BYTES_KEEP"
  work=$(cd "$PDF_SAME_BYTES_KEEP" && pwd)
fi
export PDF_PAGES_DIR="$root/bench" PYTHONDONTWRITEBYTECODE=1
started=$(date +%s)

# The PDFs, as <source>-<path under its folder, / as _>.pdf in $work/all; those chosen linked into
# $work/pdfs: every py-pdf file, the first pdf.js files by their names' MD5, and every PDF that
# paints with a blend mode other than Normal (read from an extended graphics state, the objects'
# streams opened where qpdf reads the file), for the backdrop road.
mkdir -p "$work/all" "$work/pdfs"
: > "$work/blended.txt"
extract() {   # GIT_DIR PREFIX FOLDER_IN_REPO SELECT_COUNT
  local listing="$work/$2.list" name
  git --git-dir="$1" ls-tree -r HEAD -- ${3:+"$3"} | awk -F'\t' '
    { split($1, f, " ") } (f[1] == "100644" || f[1] == "100755") && f[2] == "blob" && tolower($2) ~ /\.pdf$/ {
      print f[3] "\t" $2 }' > "$listing"
  while IFS=$'\t' read -r object path; do
    git --git-dir="$1" cat-file -e "$object" 2>/dev/null || continue   # not in the snapshot
    [ "$(git --git-dir="$1" cat-file -p "$object" | head -c 40 | tr -d '\0' || true)" != \
      "version https://git-lfs.github.com/spec/v1" ] || continue
    name="$2-$(printf '%s' "${path#"$3"/}" | tr '/ ' '__')"
    git --git-dir="$1" cat-file -p "$object" > "$work/all/$name"
    printf '%s\t%s\n' "$(printf '%s' "$path" | md5sum | cut -c1-32)" "$name"
  done < "$listing" | sort > "$listing.sorted"
  cut -f2 "$listing.sorted" | sed "s|^|$work/all/|" | tr '\n' '\0' |
    xargs -0 -P "$jobs" -n 8 bash -c 'for pdf; do
      if { timeout 60 qpdf --qdf --object-streams=disable "$pdf" - 2>/dev/null || cat "$pdf"; } |
        grep -aoE "/BM *\[? */[A-Za-z]+" | grep -vqE "/(Normal|Compatible)$"; then basename "$pdf" .pdf; fi
    done' _ | sort >> "$work/blended.txt"
  head -n "$4" "$listing.sorted" | cut -f2 > "$listing.chosen"
  sed 's/$/.pdf/' "$work/blended.txt" | grep "^$2-" >> "$listing.chosen" || true
  sort -u "$listing.chosen" | while read -r name; do ln "$work/all/$name" "$work/pdfs/$name"; done
}
extract "$pypdf" pypdf "" 100000
extract "$pdfjs" pdfjs test/pdfs "$count"
echo "PDFs: $(ls "$work/pdfs" | grep -c '^pypdf-') of py-pdf's sample files ($(git --git-dir="$pypdf" rev-parse --short HEAD)), $(ls "$work/pdfs" | grep -c '^pdfjs-') of pdf.js's test PDFs ($(git --git-dir="$pdfjs" rev-parse --short HEAD)), of $(ls "$work/all" | wc -l) in both; $(wc -l < "$work/blended.txt") paint with a blend mode"

# Turned copies, blend modes, backdrops and sizes, made once for both builds (runs/cases.txt: the
# page and placement that pdftocairo draws to judge a difference).
mkdir -p "$work/runs" "$work/turned" "$work/laid"
printf 'whole 400 300\ntiles 1000 800\noval 400 300\nturned 400 300\nbackdrop 400 300\nvector 400 300\n' \
  > "$work/runs/canvas.txt"
for road in whole turned oval backdrop pattern; do echo "ctx-$road 400 300" >> "$work/runs/canvas.txt"; done
: > "$work/runs/cases.txt"
colours=("255 0 0" "0 0 128" "0 128 128" "255 215 0" "128 128 128")
for pdf in "$work"/pdfs/*.pdf; do
  name=$(basename "$pdf" .pdf)
  box=$(timeout 20 pdfinfo -box -f 1 -l 1 "$pdf" 2>/dev/null | awk '/Page +1 MediaBox:/ { print $4, $5, $6, $7 }') || true
  size=$(echo "$box" | awk '{ if (NF == 4) printf "%g\t%g", $3 - $1, $4 - $2 }')
  printf 'whole/%s\t%s\t0\t0\t400\t300\n' "$name" "$pdf" >> "$work/runs/cases.txt"
  printf 'vector/%s\t%s\t0\t0\t400\t300\n' "$name" "$pdf" >> "$work/runs/cases.txt"
  printf 'ctx-whole/%s\t%s\t0\t0\t400\t300\n' "$name" "$pdf" >> "$work/runs/cases.txt"
  printf 'ctx-oval/%s\t%s\t10.5\t4.75\t380\t290\n' "$name" "$pdf" >> "$work/runs/cases.txt"
  printf 'oval/%s\t%s\t10.5\t5.25\t380\t290\n' "$name" "$pdf" >> "$work/runs/cases.txt"
  [ -z "$size" ] || printf 'tiles/%s\t%s\t-150.5\t-200.25\t1300\t1100\t%s\n' "$name" "$pdf" "$size" \
    >> "$work/runs/cases.txt"
  if timeout 60 qpdf --warning-exit-0 --rotate=+90:1 "$pdf" "$work/turned/$name.pdf" >/dev/null 2>&1; then
    printf 'turned/%s\t%s\t0\t0\t400\t300\n' "$name" "$work/turned/$name.pdf" >> "$work/runs/cases.txt"
  else
    rm -f "$work/turned/$name.pdf"
  fi
  if grep -qxF "$name" "$work/blended.txt"; then
    if [ -n "$box" ]; then
      # The five rectangles under the page as qpdf lays a page of the same box beneath it.
      python3 - "$work/laid/$name-backdrop.pdf" "$box" "${colours[@]}" <<'PY'
import sys
sys.path.insert(0, __import__("os").environ["PDF_PAGES_DIR"])
from pdf_pages import page
out, box, colours = sys.argv[1], [float(v) for v in sys.argv[2].split()], sys.argv[3:]
left, bottom, right, top = box
band = (right - left) / len(colours)
paint = "".join("%s rg %g %g %g %g re f " % (" ".join("%g" % (int(c) / 255) for c in colour.split()),
                                             left + i * band, bottom, band, top - bottom)
                for i, colour in enumerate(colours))
open(out, "wb").write(page(" ".join("%g" % v for v in box), "", paint))
PY
      timeout 60 qpdf --warning-exit-0 "$pdf" --pages "$pdf" 1 -- --underlay "$work/laid/$name-backdrop.pdf" -- \
        "$work/laid/$name.pdf" >/dev/null 2>&1 &&
        printf '%s/%s\t%s\t0\t0\t400\t300\n' backdrop "$name" "$work/laid/$name.pdf" ctx-backdrop "$name" \
          "$work/laid/$name.pdf" >> "$work/runs/cases.txt"
    fi
  fi
done
echo "$(ls "$work/turned" | wc -l) turned by qpdf"

# The requests' folders: runs/<build>/<plug-in>/<road>/<case>, each with script.txt and db/.
backdrop=""
for i in "${!colours[@]}"; do
  backdrop+="AddRect($((i * 80));0;80;300;${colours[$i]})\r"
done
oval_clip="AddClipOval(sect;40;30;320;240)\r"
turned_clip="AddClipPolygon(sect;xyxy;$(python3 -c '
import math
a = math.radians(30)
print(" ".join("%.3f %.3f" % (200 + 130 * (math.cos(a) * x - math.sin(a) * y), 150 + 130 * (math.sin(a) * x + math.cos(a) * y))
               for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))))'))\r"
whole='AddPicture(0;0;400;300;file;"p.pdf")'
texts=""
for angle in 90 30 -45 180 270 7; do
  texts+="AddText($((40 + (angle + 45) % 320));$((60 + (angle + 90) % 180));\"Turned $angle\";Helvetica;22;1;"
  texts+="1 90 0 0 255 0 0 255 1 0 0 255 255;center;center;$angle)\r"
done
# The page-into-a-PDF-context tool of each build, compiled alike from bench/pzPdfVectorPage.cpp
# against the build's own sources and platform archives.
tools=()
for build in "$@"; do
  sources=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
  tool="$work/pz_pdf_vector_page-${#tools[@]}"
  archives=()
  for archive in macos/libpz_platform_macos.a linux/libpz_platform_linux.a linux/libpz_platform_files.a \
    linux/libpz_platform_helper.a; do
    [ ! -f "$build/platform/$archive" ] || archives+=("$build/platform/$archive")
  done
  # shellcheck disable=SC2046
  c++ -std=c++20 -O2 -I"$sources/src" -I"$sources/platform" $(pkg-config --cflags cairo freetype2 libpng) \
    "$root/bench/pzPdfVectorPage.cpp" -o "$tool" -static-libstdc++ "${archives[@]}" \
    $(pkg-config --libs cairo fontconfig freetype2 libpng zlib) -lm "$(c++ -print-file-name=libjpeg.a)" \
    "$(c++ -print-file-name=libdeflate.a)" -ldl
  tools+=("$tool")
done
labels=()
for build in "$@"; do labels+=("$(label "$build")"); done
[ "${labels[0]}" != "${labels[1]}" ] || labels=(before after)
: > "$work/jobs.txt"
folder_for() {   # BUILD_INDEX PLUG-IN ROAD CASE [PDF]: a request's folder, its page given as db/p.pdf
  local folder="$work/runs/${labels[$1]}/$2/$3/$4"
  mkdir -p "$folder/db"
  : > "$folder/given.txt"
  if [ -n "${5:-}" ]; then
    ln "$5" "$folder/db/p.pdf" 2>/dev/null || cp "$5" "$folder/db/p.pdf"
    echo p.pdf > "$folder/given.txt"
  fi
  echo "$folder"
}
request() {   # ROAD CASE SCRIPT [PDF]: SCRIPT is printf %b text, or @FILE for a file's bytes
  local b plugin folder
  for b in 0 1; do
    for plugin in default windows; do
      folder=$(folder_for "$b" "$plugin" "$1" "$2" "${4:-}")
      if [[ $3 == @* ]]; then cp "${3#@}" "$folder/script.txt"; else printf '%b' "$3" > "$folder/script.txt"; fi
      printf '%s\t%s\t%s\n' "$folder" "$(host "${builds[$b]}")" \
        "$([ $plugin = windows ] && echo "--windows ")--out out --database db/base.kst script.txt" >> "$work/jobs.txt"
    done
  done
}
in_context() {   # ROAD CASE PDF: the page drawn into a PDF context by each build's platform library
  local b folder
  for b in 0 1; do
    folder=$(folder_for "$b" context "$1" "$2" "$3")
    printf '%s\t%s\t%s\n' "$folder" "${tools[$b]}" "db/p.pdf db/saved.pdf ${1#ctx-}" >> "$work/jobs.txt"
  done
}
for script in "$root"/examples/*.txt; do
  request examples "$(basename "$script" .txt)" "@$script"
done
request turned gradient-texts "OpenDrawing(400;300)\r$texts"'SaveAsPNGFile("saved.png";replace)\rSaveAsPDFFile("saved.pdf";replace)'
for pdf in "$work"/pdfs/*.pdf; do
  name=$(basename "$pdf" .pdf)
  request whole "$name" "OpenDrawing(400;300)\r$whole" "$pdf"
  request tiles "$name" 'OpenDrawing(1000;800)\rAddPicture(-150.5;-200.25;1300;1100;file;"p.pdf";topleft;tile)' "$pdf"
  request oval "$name" "OpenDrawing(400;300)\r${oval_clip}"'AddPicture(10.5;5.25;380;290;file;"p.pdf")' "$pdf"
  [ ! -f "$work/turned/$name.pdf" ] ||
    request turned "$name" "OpenDrawing(400;300)\r$turned_clip$whole" "$work/turned/$name.pdf"
  ! grep -qxF "$name" "$work/blended.txt" || request backdrop "$name" "OpenDrawing(400;300)\r$backdrop$whole" "$pdf"
  request vector "$name" \
    "OpenDrawing(400;300)\r$whole"'\rSaveAsPDFFile("saved.pdf";replace)\rSaveAsSVGFile("saved.svg";replace)' "$pdf"
  for road in whole turned oval pattern; do in_context "ctx-$road" "$name" "$pdf"; done
  ! grep -qxF "$name" "$work/blended.txt" || in_context ctx-backdrop "$name" "$pdf"
done
echo "$(wc -l < "$work/jobs.txt") requests, $jobs at once, each ended after $limit s"

# Every request, the builds' turns interleaved so that both meet the same load.
cat > "$work/one.sh" <<'SH'
#!/usr/bin/env bash
IFS=$'\t' read -r folder program arguments <<< "$1"
cd "$folder" || exit 1
timeout -k 5 "$2" "$program" $arguments > /dev/null 2> stderr.txt
echo $? > rc.txt
SH
chmod +x "$work/one.sh"
# (A request that ends by a signal is told in its rc.txt; the runner's own line on it goes to runner.txt.)
tr '\n' '\0' < "$work/jobs.txt" | xargs -0 -P "$jobs" -I{} "$work/one.sh" {} "$limit" 2> "$work/runner.txt"
echo "ran in $(( $(date +%s) - started )) s"

# Requests that timed out in one build only are run once more with twice the time, to tell a slow
# machine from a difference.
python3 - "$work/runs" "${labels[@]}" > "$work/again.txt" <<'PY'
import os, sys
runs, a, b = sys.argv[1:4]
for folder, _, names in os.walk(os.path.join(runs, a)):
    if "rc.txt" in names:
        other = folder.replace(os.path.join(runs, a), os.path.join(runs, b), 1)
        ra, rb = (open(os.path.join(f, "rc.txt")).read().strip() for f in (folder, other))
        if (ra in ("124", "137")) != (rb in ("124", "137")):
            print(folder if ra in ("124", "137") else other)
PY
while read -r folder; do
  rm -rf "$folder/out"
  grep -F "$folder"$'\t' "$work/jobs.txt"
done < "$work/again.txt" | tr '\n' '\0' |
  xargs -0 -r -P "$jobs" -I{} "$work/one.sh" {} "$((limit * 2))" 2>> "$work/runner.txt"
[ ! -s "$work/again.txt" ] || echo "$(wc -l < "$work/again.txt") requests that timed out in one build only ran again with twice the time"

echo "before: ${labels[0]} (${builds[0]}), after: ${labels[1]} (${builds[1]})"
python3 "$root/bench/pdf_same_bytes.py" "$work/runs" "${labels[@]}" "$jobs"
echo "done in $(( $(date +%s) - started )) s"
