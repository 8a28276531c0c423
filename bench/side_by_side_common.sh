# Shared by the side-by-side scripts (sourced, not run): the host of a release build, gnuplot
# and matplotlib from Debian's packages (installed when missing), a scratch folder with a
# database folder, and the median wall time of a command.
#   needs: root, build (a release build folder), runs

host="$build/apps/kestrum-host"
[ -x "$host" ] || { echo "no command-line host at $host (build kestrum-host and pz_plugin_shared)" >&2; exit 2; }

missing=()
command -v gnuplot >/dev/null || missing+=(gnuplot-nox)
/usr/bin/python3 -c 'import matplotlib' 2>/dev/null || missing+=(python3-matplotlib)
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing ${missing[*]}" >&2
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/db"

# Median wall time of RUNS runs of a command, in milliseconds.
median_ms() {
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}
