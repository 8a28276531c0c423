#!/usr/bin/env bash
# Font faces opened again and again: one request of TEXTS texts of three letters (default 20,000)
# cycling through FAMILIES families (default 200, more than the 64 faces each text stand-in
# keeps), text i in family i mod FAMILIES, each family a renamed copy of DejaVu Sans in a folder
# with a font configuration of its own; beside it, one family drawn many times: the standard
# chart (bench/standard_chart.txt) and 3,000 texts of three letters in DejaVu Sans. Through the
# command-line host of each release build given, on both plug-ins:
# - processor time (user + system) and peak memory of whole processes, the builds run in turn
#   (A B, B A, ...) for ROUNDS rounds (default 12) of the family request and SHORT_ROUNDS
#   (default 100) of the others, after a warm-up run that fills the font caches: medians, and the
#   median of the ratios of each build to each build before it, taken round by round;
# - the pread64 and openat calls (strace -f) of the family request at TRACED_TEXTS texts
#   (default 2,000), and the opens of the families' files among them;
# - the digest of each build's PNG stream, so that the builds can be seen to draw the same.
#   [ROUNDS=n] [SHORT_ROUNDS=n] [TEXTS=n] [TRACED_TEXTS=n] [FAMILIES=n]
#   [REQUESTS='families chart one-family'] [PLUGINS='default windows'] \
#     bench/font_families.sh BUILD [BUILD ...]
#     BUILD: a release build folder holding apps/kestrum-host and both plug-ins; each build is
#     measured against each given before it (older first).
# Example: bench/font_families.sh ../old/build/release build/release
set -euo pipefail
[ $# -ge 1 ] || { sed -n '2,20p' "$0" >&2; exit 2; }
source "$(dirname "$0")/pdf_builds.sh"
rounds=${ROUNDS:-12} shortRounds=${SHORT_ROUNDS:-100}
texts=${TEXTS:-20000} tracedTexts=${TRACED_TEXTS:-2000} families=${FAMILIES:-200}
read -r -a requests <<< "${REQUESTS:-families chart one-family}"
read -r -a plugins <<< "${PLUGINS:-default windows}"
command -v strace >/dev/null || { echo "installing strace" >&2; apt-get install -y -qq strace >/dev/null; }

# The families' fonts and configuration, and the requests' scripts.
mkdir -p "$work/fonts" "$work/db" "$work/scripts"
cat > "$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/fontconfig</cachedir>
</fontconfig>
EOF
cp "$root/bench/standard_chart.txt" "$work/scripts/chart.txt"
/usr/bin/python3 - "$work" "$families" "$texts" "$tracedTexts" <<'PY'
import os, sys
from fontTools.ttLib import TTFont
work, families, texts, traced = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])


def family(i):
    return "Cycle Sans " + chr(65 + i // 26 % 26) + chr(65 + i % 26)


# The file is read once and each copy saved with its names changed: only the name table is
# written anew.
font = TTFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
for i in range(families):
    for record in font["name"].names:
        if record.nameID in (1, 3, 4, 16):
            record.string = family(i)
        elif record.nameID == 6:
            record.string = family(i).replace(" ", "")
    font.save(os.path.join(work, "fonts", family(i).replace(" ", "") + ".ttf"))


# count texts of three characters taken in turn from characters, in the family that name(i)
# gives text i, on a page of 600 x 400 in 12 columns and 19 rows drawn over and over.
def request(count, characters, name):
    lines = ["OpenDrawing(600;400)"]
    for i in range(count):
        text = "".join(characters[(i * 3 + k) % len(characters)] for k in range(3))
        x, y = 5 + i % 12 * 48, 20 + i // 12 % 19 * 20
        lines.append(f'AddText({x};{y};"{text}";"{name(i)}";18;plain;black)')
    return "\r".join(lines) + "\r"


letters = [chr(c) for c in range(ord("A"), ord("Z") + 1)] + [chr(c) for c in range(ord("a"), ord("z") + 1)]
for name, count in (("families", texts), ("families-traced", traced)):
    with open(f"{work}/scripts/{name}.txt", "w", encoding="utf-8") as f:
        f.write(request(count, letters, lambda i: family(i % families)))
# The request of the test of a font file rewritten under a loaded plug-in: Latin letters with
# marks, Greek and Cyrillic, from across DejaVu Sans's file.
spread = [chr(c) for c in range(0xC0, 0x180)] + [chr(c) for c in range(0x391, 0x3CA) if c != 0x3A2] + \
         [chr(c) for c in range(0x410, 0x450)]
with open(f"{work}/scripts/one-family.txt", "w", encoding="utf-8") as f:
    f.write(request(3000, spread, lambda i: "DejaVu Sans"))
PY

labels=()
for build in "${builds[@]}"; do
  labels+=("$(label "$build")")
  echo "${labels[-1]}: $build"
done
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"

# words_of I REQUEST PLUGIN SCRIPT: the words of build I's run of SCRIPT on PLUGIN, its
# environment first: a cache folder of the build's own for each font configuration, so that
# each keeps its font answers.
words_of() {
  local i=$1 request=$2 plugin=$3 script=$4 out=$work/out/$(basename "$4" .txt)-$3-$1 fonts=system
  local words=()
  if [ "$request" = families ]; then
    words+=("FONTCONFIG_FILE=$work/fonts.conf")
    fonts=families
  fi
  words+=("XDG_CACHE_HOME=$work/cache/$i-$fonts" "$(host "${builds[$i]}")")
  if [ "$plugin" = windows ]; then words+=(--windows); fi
  words+=(--out "$out" --database "$work/db/base.kst" "$script")
  mkdir -p "$out"
  printf '%s\n' "${words[@]}"
}

# run WORDS...: one run, its environment words applied; fails with its message on an error.
run() {
  env "$@" >/dev/null 2>"$work/answer.txt" ||
    { echo "failed: $* ($(head -c 200 "$work/answer.txt"))" >&2; exit 1; }
}

# trace WORDS...: the run under strace: its pread64 calls, its openat calls and those that opened
# a family's file.
trace() {
  local environment=()
  while [[ $1 =~ ^[A-Za-z_][A-Za-z0-9_]*= ]]; do environment+=(-E "$1"); shift; done
  strace -f -qq -o "$work/trace.txt" "${environment[@]}" -e trace=pread64,openat "$@" >/dev/null 2>&1
  printf '%s pread64, %s openat, %s opens of the families'"'"' files' \
    "$(grep -c 'pread64(' "$work/trace.txt")" "$(grep -c 'openat(' "$work/trace.txt")" \
    "$(grep -c "openat(.*$work/fonts/.* = [0-9]" "$work/trace.txt")"
}

# same_pictures SCRIPT PLUGIN: the digest of each build's PNG stream of the script's last run.
same_pictures() {
  local digests=() i
  for i in "${!builds[@]}"; do
    digests+=("$(cat "$work/out/$1-$2-$i"/*.png | md5sum | cut -c1-12)")
  done
  printf '  %s PNG streams: %s' "$1" "${digests[*]}"
  [ "$(printf '%s\n' "${digests[@]}" | sort -u | wc -l)" = 1 ] && echo " (the same)" || echo " (they DIFFER)"
}

for request in "${requests[@]}"; do
  script=$work/scripts/$request.txt
  counted=$shortRounds
  [ "$request" = families ] && counted=$rounds
  for plugin in "${plugins[@]}"; do
    echo "$request, $plugin plug-in:"
    turns=()
    for i in "${!builds[@]}"; do
      mapfile -t words < <(words_of "$i" "$request" "$plugin" "$script")
      if [ "$request" = families ]; then
        mapfile -t traced < <(words_of "$i" "$request" "$plugin" "$work/scripts/families-traced.txt")
        run "${traced[@]}"
        echo "  ${labels[$i]}, $tracedTexts texts: $(trace "${traced[@]}")"
      fi
      run "${words[@]}"
      turns+=("${labels[$i]}" "${words[@]}" ";;")
    done
    /usr/bin/python3 "$root/bench/processes_in_turn.py" "$counted" "${turns[@]:0:${#turns[@]}-1}"
    same_pictures "$request" "$plugin"
    if [ "$request" = families ]; then same_pictures families-traced "$plugin"; fi
  done
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
