#!/usr/bin/env bash
# Public PDFs' first pages drawn large as PDF pictures, one whole command-line host a page, and what
# each build answered: whether the bounds on the PDF helper let through the drawings users bring at
# the largest size a drawing may have, and the same bytes where the builds draw.
#   bench/pdf_corpus_large.sh choose PDF_FOLDER LIST
#     Measures every PDF's first page in PDF_FOLDER with pdftocairo at 2,000 px (its processor time
#     and peak memory, each run under `timeout 60` and a 4 GiB address space, 8 at a time) and
#     writes to LIST the 40 slowest, the 40 largest, every first page with a transparency group
#     (/S /Transparency) or a soft mask (/SMask but /None) among the objects qpdf keeps when it
#     copies the first page out alone (the whole file where qpdf cannot), and the runaway pages
#     (those of RUNAWAY found in the folder). The measure is kept beside LIST (LIST.cairo, LIST.kinds).
#   [SIZE="W H"] [JOBS=n] [TIMEOUT=s] bench/pdf_corpus_large.sh draw BUILD LIST OUT
#     Draws each PDF of LIST (one path a line) over the whole of a W x H drawing (default 10000
#     7500) through BUILD's command-line host, JOBS at a time (default 4, at most 6: each may take
#     gigabytes), each ended after TIMEOUT seconds (default 600) and refused address space past
#     MEMORY_LIMIT GiB (default 8; a soft limit, which a helper may lower or raise as it bounds
#     itself), so that a build without bounds of its own cannot take the machine. OUT/results.tsv, a line a PDF:
#     name, answer (success, the error's text, or "ended after TIMEOUT s"), wall seconds, processor
#     seconds of the whole command (user + system, the helper the host reaped counted), peak memory
#     in MiB (the largest single process, host or helper: /usr/bin/time's %M), and the SHA-256 of
#     the PNG stream. The slowest and largest ten are printed. OUT/<name>/ keeps each request's
#     script, answer and manifest; PNG streams are removed once hashed unless KEEP_PNG=1.
#   bench/pdf_corpus_large.sh compare OUT_BEFORE OUT_AFTER
#     Every PDF whose answer differs, or whose PNG differs where both drew, and the counts.
# BUILD: a release build folder holding apps/kestrum-host and the default plug-in (and its helper
# where the build has one). The PDF folder is filled from the bare git folders of pdf.js's
# test/pdfs and py-pdf's sample files (as bench/pdf_same_bytes.sh reads them: links and Git LFS
# pointers skipped), named <source>-<path, / as _>.pdf.
# Example: bench/pdf_corpus_large.sh choose /work/corpus/pdfs /work/corpus/large.txt
#          bench/pdf_corpus_large.sh draw build/release /work/corpus/large.txt /work/corpus-out/now
set -euo pipefail
usage() { sed -n '2,30p' "$0" >&2; exit 2; }
[ $# -ge 1 ] || usage
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
RUNAWAY=${RUNAWAY:-"pdfjs-function_based_shading pdfjs-bomb_giant pdfjs-ContentStreamCycleType3insideType3"}

# One pdftocairo measure: name, exit, wall, user, system, peak KB.
measure_one() {
  local pdf=$1 scratch name
  scratch=$(mktemp -d)
  name=$(basename "$pdf" .pdf)
  /usr/bin/time -o "$scratch/time" -f '%e\t%U\t%S\t%M' timeout 60 prlimit --as=$((4 << 30)) \
    pdftocairo -png -singlefile -f 1 -l 1 -scale-to 2000 "$pdf" "$scratch/page" >/dev/null 2>&1 && rc=0 || rc=$?
  printf '%s\t%s\t%s\n' "$name" "$rc" "$(tail -n 1 "$scratch/time")"
  rm -rf "$scratch"
}

# Whether the first page holds a transparency group, a soft mask: name, group, mask (0 or 1).
kinds_one() {
  local pdf=$1 scratch group=0 mask=0
  scratch=$(mktemp -d)
  timeout 60 qpdf --warning-exit-0 --empty --pages "$pdf" 1 -- --qdf --object-streams=disable \
    "$scratch/p.pdf" >/dev/null 2>&1 ||
    timeout 60 qpdf --warning-exit-0 --qdf --object-streams=disable "$pdf" "$scratch/p.pdf" >/dev/null 2>&1 ||
    cp "$pdf" "$scratch/p.pdf"
  ! grep -aqE '/S */Transparency' "$scratch/p.pdf" || group=1
  ! grep -aoE '/SMask *(/[A-Za-z]+|[0-9]+ +[0-9]+ +R|<<)' "$scratch/p.pdf" | grep -vqE '/None$' || mask=1
  printf '%s\t%s\t%s\n' "$(basename "$pdf" .pdf)" "$group" "$mask"
  rm -rf "$scratch"
}

choose() {
  local folder list
  folder=$(cd "$1" && pwd)
  list=$2
  find "$folder" -maxdepth 1 -name '*.pdf' -print0 | xargs -0 -P 8 -n 1 "$self" measure-one > "$list.cairo"
  find "$folder" -maxdepth 1 -name '*.pdf' -print0 | xargs -0 -P 8 -n 1 "$self" kinds-one > "$list.kinds"
  {
    awk -F'\t' '{ print $4 + $5 "\t" $1 }' "$list.cairo" | sort -k1,1gr | head -n 40 | cut -f2
    sort -t$'\t' -k6,6nr "$list.cairo" | head -n 40 | cut -f1
    awk -F'\t' '$2 || $3 { print $1 }' "$list.kinds"
    for name in $RUNAWAY; do [ ! -f "$folder/$name.pdf" ] || echo "$name"; done
  } | sort -u | sed "s|^|$folder/|; s|$|.pdf|" > "$list"
  echo "$(wc -l < "$list") PDFs of $(wc -l < "$list.cairo"): the 40 slowest and 40 largest at 2,000 px," \
    "$(awk -F'\t' '$2 || $3' "$list.kinds" | wc -l) with a group or a soft mask, the runaway pages"
}

# One request: the PDF over the whole drawing, its answer and figures as a line of results.tsv.
draw_one() {
  local host=$1 out=$2 pdf=$3 name folder rc answer png=-
  name=$(basename "$pdf" .pdf)
  folder=$out/$name
  rm -rf "$folder"
  mkdir -p "$folder/db"
  ln "$pdf" "$folder/db/p.pdf" 2>/dev/null || cp "$pdf" "$folder/db/p.pdf"
  printf 'OpenDrawing(%s;%s)\rAddPicture(0;0;%s;%s;file;"p.pdf")' "$WIDTH" "$HEIGHT" "$WIDTH" "$HEIGHT" \
    > "$folder/script.txt"
  (cd "$folder" && /usr/bin/time -o time.txt -f '%e\t%U\t%S\t%M' timeout -k 10 "$TIMEOUT" \
    prlimit --as=$((MEMORY_LIMIT << 30)):unlimited "$host" --out out --database db/base.kst script.txt \
    >/dev/null 2>stderr.txt) && rc=0 || rc=$?
  echo "$rc" > "$folder/rc.txt"
  answer=$(tr '\n\r\t' '   ' < "$folder/stderr.txt" | sed 's/ *$//')
  case $rc in
    0) answer=success ;;
    124) answer="ended after $TIMEOUT s" ;;
    *) [ -n "$answer" ] || answer="exit $rc" ;;
  esac
  if [ "$rc" = 0 ] && compgen -G "$folder/out/*.png" >/dev/null; then
    png=$(cat "$folder"/out/*.png | sha256sum | cut -c1-64)
    [ "${KEEP_PNG:-0}" = 1 ] || rm -f "$folder"/out/*.png "$folder"/out/*.jpg
  fi
  rm -f "$folder/db/p.pdf"
  awk -F'\t' -v name="$name" -v answer="$answer" -v png="$png" 'END {
    printf "%s\t%s\t%s\t%.2f\t%.1f\t%s\n", name, answer, $1, $2 + $3, $4 / 1024, png }' "$folder/time.txt"
}

draw() {
  local build out host started
  build=$(cd "$1" && pwd)
  host=$build/apps/kestrum-host
  [ -x "$host" ] || { echo "no command-line host in $build" >&2; exit 2; }
  mkdir -p "$3"
  out=$(cd "$3" && pwd)
  read -r WIDTH HEIGHT <<< "${SIZE:-10000 7500}"
  TIMEOUT=${TIMEOUT:-600} MEMORY_LIMIT=${MEMORY_LIMIT:-8}
  local jobs=${JOBS:-4}
  [ "$jobs" -le 6 ] || jobs=6
  export WIDTH HEIGHT TIMEOUT MEMORY_LIMIT KEEP_PNG
  started=$(date +%s)
  tr '\n' '\0' < "$2" | xargs -0 -P "$jobs" -n 1 "$self" draw-one "$host" "$out" > "$out/results.tsv.part"
  sort "$out/results.tsv.part" > "$out/results.tsv"
  rm "$out/results.tsv.part"
  echo "$(wc -l < "$out/results.tsv") PDFs at $WIDTH x $HEIGHT through $build in $(( $(date +%s) - started )) s," \
    "$jobs at once: $(awk -F'\t' '$2 == "success"' "$out/results.tsv" | wc -l) drawn"
  echo "slowest (processor s, wall s, peak MiB, answer):"
  sort -t$'\t' -k4,4gr "$out/results.tsv" | head -n 10 | awk -F'\t' '{ printf "  %-50s %8s %8s %8s  %s\n", $1, $4, $3, $5, $2 }'
  echo "largest:"
  sort -t$'\t' -k5,5gr "$out/results.tsv" | head -n 10 | awk -F'\t' '{ printf "  %-50s %8s %8s %8s  %s\n", $1, $4, $3, $5, $2 }'
}

compare() {
  python3 - "$1/results.tsv" "$2/results.tsv" <<'PY'
import sys

def read(path):
    rows = {}
    for line in open(path):
        name, answer, wall, cpu, peak, png = line.rstrip("\n").split("\t")
        rows[name] = (answer, float(wall), float(cpu), float(peak), png)
    return rows

before, after = read(sys.argv[1]), read(sys.argv[2])
answers = pixels = same = 0
for name in sorted(before.keys() | after.keys()):
    if name not in before or name not in after:
        print("%s: drawn by one build only" % name)
        continue
    a, b = before[name], after[name]
    if a[0] != b[0]:
        answers += 1
        print("%s: answer %s (%.1f s, %.0f MiB) -> %s (%.1f s, %.0f MiB)" % (name, a[0], a[2], a[3], b[0], b[2], b[3]))
    elif a[4] != b[4]:
        pixels += 1
        print("%s: both drew, PNGs differ" % name)
    else:
        same += 1
print("%d the same (answer, and PNG where drawn), %d answers differ, %d PNGs differ" % (same, answers, pixels))
for label, rows in (("before", before), ("after", after)):
    drawn = [r for r in rows.values() if r[0] == "success"]
    if drawn:
        print("%s: %d drawn, slowest %.1f s of processor time, largest %.0f MiB" %
              (label, len(drawn), max(r[2] for r in drawn), max(r[3] for r in drawn)))
PY
}

case $1 in
  choose) [ $# -eq 3 ] || usage; choose "$2" "$3" ;;
  draw) [ $# -eq 4 ] || usage; draw "$2" "$3" "$4" ;;
  compare) [ $# -eq 3 ] || usage; compare "$2" "$3" ;;
  measure-one) measure_one "$2" ;;
  kinds-one) kinds_one "$2" ;;
  draw-one) draw_one "$2" "$3" "$4" ;;
  *) usage ;;
esac
