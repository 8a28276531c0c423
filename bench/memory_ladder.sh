#!/usr/bin/env bash
# The drawings of the address-space ladder at the sizes the whole-request test leaves out, through
# the command-line host of each release build given: each drawing under limits (prlimit --as)
# stepping from a floor up to where it draws as without a limit, and what it answered below that,
# as runs of limits with the same answer ("Out of memory.", another error text, success with
# another picture than the unlimited request's, or the signal that ended the host).
#   bench/memory_ladder.sh BUILD [BUILD ...]
#     BUILD: a release build folder holding apps/kestrum-host and both plug-ins.
#   LADDER=PATTERN runs only the drawings whose names match it (grep -E).
# The drawings: a page of one transparency group drawn at 80 % opacity around a fill under a
# luminosity soft mask over 10,000 x 5,000 (and under an oval clip), the same page and one of two
# nested groups over 4,000 x 3,000; a background and an oval over 2,000 x 1,500 saved as PDF; a
# page of one image tiled over 4,000 x 3,000 and a page of an 8,000 x 5,000 JPEG over
# 10,000 x 5,000, each into the streams and PNG, JPEG, PDF and SVG files; the soft mask page
# written three more ways over 10,000 x 5,000, and the other pages of bench/pdf_ladder_pages.py
# over 2,000 x 1,500 (the streams alone). Limits in KiB.
# Example: bench/memory_ladder.sh ../old/build/rel build/rel
set -euo pipefail
[ $# -ge 1 ] || { sed -n '2,17p' "$0" >&2; exit 2; }
source "$(dirname "$0")/pdf_builds.sh"
set -- "${builds[@]}"

# fontconfig, its allocations failing under a limit, may write the cache files it holds empty; it
# writes only into the first cache folder it can, here one of the benchmark's own (made here:
# fontconfig passes over one it could not make under a limit).
mkdir -p "$work/fontconfig"
cat > "$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <cachedir>$work/fontconfig</cachedir>
  <include>/etc/fonts/fonts.conf</include>
</fontconfig>
EOF
export FONTCONFIG_FILE=$work/fonts.conf XDG_CACHE_HOME=$work/cache

mkdir -p "$work/db"
(cd "$root/bench" && /usr/bin/python3 pdf_ladder_pages.py "$work/db")
convert -size 8000x5000 gradient:orange-navy -quality 90 "$work/photo.jpg"
/usr/bin/python3 - "$root" "$work/db" "$work/photo.jpg" <<'PY'
import sys, zlib
root, db, photo = sys.argv[1], sys.argv[2], sys.argv[3]
sys.path.insert(0, root + "/bench")
from pdf_pages import page, stream

pixels = bytearray()
for y in range(600):
    for x in range(1000):
        pixels += bytes((x * 255 // 999, y * 255 // 599, 96))
def image_page(entries, data):
    return page("0 0 100 100", "/XObject << /Im 5 0 R >>", "q 100 0 0 100 0 0 cm /Im Do Q",
                [stream("/Type /XObject /Subtype /Image " + entries, data)])
open(db + "/image.pdf", "wb").write(image_page(
    "/Width 1000 /Height 600 /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode",
    zlib.compress(bytes(pixels)).decode("latin-1")))
open(db + "/photo.pdf", "wb").write(image_page(
    "/Width 8000 /Height 5000 /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode",
    open(photo, "rb").read().decode("latin-1")))
PY

saves='\rSaveAsPNGFile("saved.png";replace)\rSaveAsJPGFile("saved.jpg";replace)\rSaveAsPDFFile("saved.pdf";replace)\rSaveAsSVGFile("saved.svg";replace)'
tiles='AddPicture(0;0;2000;1500;file;"image.pdf")\rAddPicture(2000;0;2000;1500;file;"image.pdf")\rAddPicture(0;1500;1000;750;file;"image.pdf")\rAddPicture(1200;1600;3600;2000;file;"image.pdf")'
# name|floor|ceiling|step|script
cases=(
  "soft mask in a group over 10,000 x 5,000|300000|1200000|10000|OpenDrawing(10000;5000)\rAddPicture(0;0;10000;5000;file;\"group1.pdf\")"
  "the same under an oval clip|300000|1200000|10000|OpenDrawing(10000;5000)\rAddClipOval(sect;500;250;9000;4500)\rAddPicture(0;0;10000;5000;file;\"group1.pdf\")"
  "soft mask in a group over 4,000 x 3,000|50000|400000|5000|OpenDrawing(4000;3000)\rAddPicture(0;0;4000;3000;file;\"group1.pdf\")"
  "soft mask in two groups over 4,000 x 3,000|50000|400000|5000|OpenDrawing(4000;3000)\rAddPicture(0;0;4000;3000;file;\"group2.pdf\")"
  "background and oval over 2,000 x 1,500 saved as PDF|20000|100000|1000|OpenDrawing(2000;1500)\rBackground(255 250 240)\rAddOval(100;100;1800;1300;0 0 255)\rSaveAsPDFFile(\"saved.pdf\";replace)"
  "image page tiled over 4,000 x 3,000, every output|50000|400000|5000|OpenDrawing(4000;3000)\r$tiles$saves"
  "8,000 x 5,000 JPEG page over 10,000 x 5,000, every output|300000|1500000|10000|OpenDrawing(10000;5000)\rAddPicture(0;0;10000;5000;file;\"photo.pdf\")$saves"
  "soft mask under a page tree 40 levels deep over 10,000 x 5,000|300000|1200000|10000|OpenDrawing(10000;5000)\rAddPicture(0;0;10000;5000;file;\"deep-tree.pdf\")"
  "soft mask under the key /SM#61sk over 10,000 x 5,000|300000|1200000|10000|OpenDrawing(10000;5000)\rAddPicture(0;0;10000;5000;file;\"escaped-key.pdf\")"
  "soft mask named in a group and defined in the page's resources over 10,000 x 5,000|300000|1200000|10000|OpenDrawing(10000;5000)\rAddPicture(0;0;10000;5000;file;\"inherited-mask.pdf\")"
  "60 forms side by side, each naming them all, over 2,000 x 1,500|20000|600000|1000|OpenDrawing(2000;1500)\rAddPicture(0;0;2000;1500;file;\"forms-side-by-side.pdf\")"
  "40 forms chained (nested) over 2,000 x 1,500|20000|600000|1000|OpenDrawing(2000;1500)\rAddPicture(0;0;2000;1500;file;\"forms-chained.pdf\")"
  "a one-bit mask of 20,000 x 20,000 over 2,000 x 1,500|20000|600000|1000|OpenDrawing(2000;1500)\rAddPicture(0;0;2000;1500;file;\"one-bit-mask.pdf\")"
  "a progressive JPEG of 3,000 x 2,000, its /Width indirect, over 2,000 x 1,500|20000|600000|1000|OpenDrawing(2000;1500)\rAddPicture(0;0;2000;1500;file;\"indirect-width.pdf\")"
  "the same JPEG as an inline image over 2,000 x 1,500|20000|600000|1000|OpenDrawing(2000;1500)\rAddPicture(0;0;2000;1500;file;\"inline-image.pdf\")"
  "text of a CID TrueType font, codes of up to three bytes, over 2,000 x 1,500|20000|600000|1000|OpenDrawing(2000;1500)\rAddPicture(0;0;2000;1500;file;\"cid-font.pdf\")"
  "a 100 MB document over 2,000 x 1,500|20000|600000|1000|OpenDrawing(2000;1500)\rAddPicture(0;0;2000;1500;file;\"large-document.pdf\")"
  "a 541 KB page of 2,650 forms sharing one dictionary of forms over 2,000 x 1,500|20000|600000|1000|OpenDrawing(2000;1500)\rAddPicture(0;0;2000;1500;file;\"shared-resources.pdf\")"
  "a 66 KB page whose /Prev 301.0 leads to 64 Mi one-byte cross-reference rows over 2,000 x 1,500|20000|600000|1000|OpenDrawing(2000;1500)\rAddPicture(0;0;2000;1500;file;\"prev-real.pdf\")"
)

# The answer of one request: "drawn" (its PNG stream the unlimited request's, given as the
# second argument), "another picture", its error text (its last line: fontconfig's own lines may
# come first), or the signal that ended it.
answer() {
  local code=$1
  if [ "$code" -eq 0 ]; then
    [ "$(md5sum < "$work/out/picture.png")" = "$2" ] && echo drawn || echo "another picture"
  elif [ "$code" -gt 128 ]; then echo "signal $((code - 128))"
  else tail -n 1 "$work/answer.txt"; fi
}

for entry in "${cases[@]}"; do
  IFS='|' read -r name floor ceiling step script <<< "$entry"
  [ -z "${LADDER:-}" ] || grep -qE -- "$LADDER" <<< "$name" || continue
  printf '%b' "$script" > "$work/script.txt"
  echo "$name (steps of $step)"
  for build in "$@"; do
    (cd "$work" && rm -rf out && "$(host "$build")" --out out --database db/base.kst script.txt >/dev/null 2>&1)
    unlimited=$(md5sum < "$work/out/picture.png")
    runs="" last="" from=""
    for ((limit = floor; limit <= ceiling; limit += step)); do
      code=0
      (cd "$work" && rm -rf out && exec prlimit --as=$((limit * 1024)) "$(host "$build")" --out out \
        --database db/base.kst script.txt >/dev/null 2>answer.txt) || code=$?
      said=$(answer "$code" "$unlimited")
      if [ "$said" != "$last" ]; then
        [ -n "$last" ] && runs+="$from-$((limit - step)) $last; "
        last=$said from=$limit
      fi
      [ "$said" = drawn ] && break
    done
    if [ "$last" = drawn ]; then runs+="drawn from $from"; else runs+="$from-$ceiling $last"; fi
    printf '  %s: %s\n' "$build" "$runs"
  done
done
