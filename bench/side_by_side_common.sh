# Shared by the side-by-side scripts (sourced, not run): the host of a release build, gnuplot
# and matplotlib from Debian's packages (installed when missing), a scratch folder with a
# database folder, and each command's median wall time, peak memory and time against the first.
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

# Runs each command given (commands separated by ";;") RUNS times and prints one line per
# command, in the order given: its median wall time in milliseconds, its median peak memory in
# kB, and the median over the rounds of its time divided into the first command's (for the
# first command, 1). The commands take turns, so that a machine that gets slower or faster
# meanwhile weighs on each alike, and each ratio is taken within one round, in an order drawn
# anew each round (the same draws every time the script runs): a run straight after
# matplotlib's (a second and some 150 MB) was slower here, and a fixed order would hand that to
# the same tool every round. Each run is timed from starting its process to its end by the
# parent that starts it, which also reads its peak memory: reading the clock with a program of
# its own, such as date, would add that program's start to every figure.
medians() {
  /usr/bin/python3 - "$runs" "$@" <<'PY'
import os, random, statistics, sys, time
runs, words = int(sys.argv[1]), sys.argv[2:]
commands = [[]]
for word in words:
    if word == ";;":
        commands.append([])
    else:
        commands[-1].append(word)
quiet = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0), (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
times = [[] for _ in commands]
peaks = [[] for _ in commands]
order = list(range(len(commands)))
draws = random.Random(1)
for _ in range(runs):
    draws.shuffle(order)
    for i in order:
        start = time.perf_counter_ns()
        _, _, usage = os.wait4(os.posix_spawnp(commands[i][0], commands[i], os.environ, file_actions=quiet), 0)
        times[i].append((time.perf_counter_ns() - start) / 1e6)
        peaks[i].append(usage.ru_maxrss)
for taken, peak in zip(times, peaks):
    ratio = statistics.median(mine / first for first, mine in zip(times[0], taken))
    print(f"{statistics.median(taken):.1f} {statistics.median(peak):.0f} {ratio:.2f}")
PY
}
