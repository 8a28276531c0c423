#!/usr/bin/env bash
# Following the fonts on a machine of many font folders: a font configuration of the bench's own
# whose FOLDERS font folders (default "48 600 2000") each hold one font (a hard link of DejaVu
# Sans), as TeX trees added to fontconfig or a font manager that files each family in a folder of
# its own give. Through each release build given, on both plug-ins, processor time (user + system)
# of whole processes run in turn (A B, B A, ...) for ROUNDS rounds (default 6), the font answers
# and fontconfig's caches filled by a run before:
# - fresh: the command-line host drawing the standard chart (bench/standard_chart.txt);
# - small: one plug-in kept loaded over SMALL requests (default 1,000) of one short text;
# - charts: one plug-in kept loaded over CHARTS standard charts (default 200);
# and the path `stat` calls of one fresh run and one small run (strace), the looks that follow the
# fonts among them. A loaded plug-in runs in the steps host of the whole-request tests
# (tests/e2e/pz_loaded_host_steps), built in the same build folder.
#   [ROUNDS=n] [FOLDERS='48 600 2000'] [SMALL=n] [CHARTS=n] [PLUGINS='default windows'] \
#     bench/font_folders.sh BUILD [BUILD ...]
# Example: bench/font_folders.sh ../old/build/release build/release
set -euo pipefail
[ $# -ge 1 ] || { sed -n '2,17p' "$0" >&2; exit 2; }
source "$(dirname "$0")/pdf_builds.sh"
rounds=${ROUNDS:-6} small=${SMALL:-1000} charts=${CHARTS:-200}
read -r -a folderCounts <<< "${FOLDERS:-48 600 2000}"
read -r -a plugins <<< "${PLUGINS:-default windows}"
command -v strace >/dev/null || { echo "installing strace" >&2; apt-get install -y -qq strace >/dev/null; }
for build in "${builds[@]}"; do
  [ -x "$build/tests/e2e/pz_loaded_host_steps" ] || { echo "no steps host in $build" >&2; exit 2; }
done

mkdir -p "$work/db" "$work/scripts"
cp "$root/bench/standard_chart.txt" "$work/scripts/chart.txt"
printf 'OpenDrawing(200;60)\rAddText(10;30;"Ag 12";"DejaVu Sans";14;plain;black)\r' > "$work/scripts/small.txt"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$work/DejaVuSans.ttf"

# configuration N: a fonts.conf of N folders of one font each, its caches its own.
configuration() {
  local n=$1 dir=$work/fonts-$1 i
  [ -f "$dir/fonts.conf" ] && { echo "$dir/fonts.conf"; return; }
  mkdir -p "$dir"
  {
    echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
    for ((i = 0; i < n; i++)); do
      mkdir -p "$dir/$i"
      ln "$work/DejaVuSans.ttf" "$dir/$i/DejaVuSans.ttf"
      echo "<dir>$dir/$i</dir>"
    done
    echo "<cachedir>$dir/fontconfig</cachedir></fontconfig>"
  } > "$dir/fonts.conf"
  echo "$dir/fonts.conf"
}

# steps N SCRIPT: N draw steps of the script.
steps() {
  local i
  for ((i = 0; i < $1; i++)); do echo "draw=$2"; done
}

# words_of I KIND PLUGIN CONF: the words of build I's run, its environment first.
words_of() {
  local i=$1 kind=$2 plugin=$3 conf=$4 build=${builds[$1]} library=libkestrum.so out=$work/out/$1-$2-$3
  [ "$plugin" = windows ] && library=libkestrum-win.so
  mkdir -p "$out"
  printf '%s\n' "FONTCONFIG_FILE=$conf" "XDG_CACHE_HOME=$(dirname "$conf")/cache-$i"
  case $kind in
    fresh)
      printf '%s\n' "$(host "$build")"
      [ "$plugin" = windows ] && echo --windows
      printf '%s\n' --out "$out" --database "$work/db/base.kst" "$work/scripts/chart.txt" ;;
    small) printf '%s\n' "$build/tests/e2e/pz_loaded_host_steps" "$build/src/plugin/$library" "$out"
           steps "$small" "$work/scripts/small.txt" ;;
    charts) printf '%s\n' "$build/tests/e2e/pz_loaded_host_steps" "$build/src/plugin/$library" "$out"
            steps "$charts" "$work/scripts/chart.txt" ;;
  esac
}

# path_stats WORDS...: the run's stat calls on a path under strace.
path_stats() {
  local environment=()
  while [[ $1 =~ ^[A-Za-z_][A-Za-z0-9_]*= ]]; do environment+=(-E "$1"); shift; done
  strace -f -qq -o "$work/trace.txt" "${environment[@]}" -e trace=stat,lstat,newfstatat,statx "$@" >/dev/null 2>&1 || true
  grep -v AT_EMPTY_PATH "$work/trace.txt" | grep -c stat || true
}

labels=()
for build in "${builds[@]}"; do labels+=("$(label "$build")"); echo "${labels[-1]}: $build"; done
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"

for n in "${folderCounts[@]}"; do
  conf=$(configuration "$n")
  for plugin in "${plugins[@]}"; do
    for kind in fresh small charts; do
      echo "$n folders, $kind, $plugin plug-in:"
      turns=()
      for i in "${!builds[@]}"; do
        mapfile -t words < <(words_of "$i" "$kind" "$plugin" "$conf")
        env "${words[@]}" >/dev/null 2>&1 || { echo "failed: ${words[*]:0:6}" >&2; exit 1; }
        if [ "$kind" != charts ]; then
          if [ "$kind" = small ]; then mapfile -t words < <(words_of "$i" small "$plugin" "$conf" | head -n 105); fi
          echo "  ${labels[$i]}: $(path_stats "${words[@]}") path stat calls$([ "$kind" = small ] && echo ' in 100 requests')"
          mapfile -t words < <(words_of "$i" "$kind" "$plugin" "$conf")
        fi
        turns+=("${labels[$i]}" "${words[@]}" ";;")
      done
      /usr/bin/python3 "$root/bench/processes_in_turn.py" "$rounds" "${turns[@]:0:${#turns[@]}-1}"
    done
  done
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
