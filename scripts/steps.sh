# Sourced by scripts/setup and scripts/run. A step's own output (the package manager's, the
# build's) goes to a log file; the terminal gets one line for the step, and on a failure the
# log's last lines and its path, so that whether it worked is seen without scrolling.

# The lines of a failed step's log shown on the terminal: its end, and a few lines around each
# line that says where it failed.
readonly step_tail_lines=25 step_context_lines=3

# step_failure_lines LOG: the lines around the first line of a build that failed (ninja's
# "FAILED:"), the first error (a compiler's or CMake's) and every error apt gives ("E:"), ranges
# apart parted by "--"; none of those the log's end shows anyway. A long diagnostic (a template's
# candidates) puts its first line hundreds of lines above the end.
step_failure_lines() {
  awk -v context="$step_context_lines" -v tail_lines="$step_tail_lines" '
    NR == FNR {
      if (!failed && /^FAILED: /) failed = mark(FNR)
      if (!erred && /(^|: )(fatal )?error: |^CMake Error/) erred = mark(FNR)
      if (/^E: /) mark(FNR)
      lines = FNR
      next
    }
    FNR in near && FNR <= lines - tail_lines {
      if (shown && FNR > shown + 1) print "--"
      print
      shown = FNR
    }
    function mark(line,    i) {
      for (i = line - context; i <= line + context; ++i) near[i]
      return line
    }
  ' "$1" "$1"
}

# step_failed LOG: where the step failed, the end of the log and where the rest of it is, on
# standard error.
step_failed() {
  local where
  echo "failed" >&2
  where=$(step_failure_lines "$1")
  [ -z "$where" ] || printf 'Where it failed, in %s:\n%s\n' "$1" "$where" >&2
  echo "The last lines of $1:" >&2
  tail -n "$step_tail_lines" "$1" >&2
  echo "(the whole log: $1)" >&2
}

# step_on_line TEXT: the text in place of the terminal's line, cut to its width so that it
# stays one line the next one can clear.
step_on_line() {
  local width
  width=$(( $(tput cols 2>/dev/null || echo 80) - 1 ))
  printf '\r\033[K%s' "${1:0:width}" >&2
}

# step_progress TITLE: the title and the build's latest progress line ("[12/345] ...") on the
# terminal's line; other lines only go to the log.
step_progress() {
  local line
  step_on_line "$1 ... "
  while IFS= read -r line; do
    [[ $line == \[* ]] && step_on_line "$1 ... $line"
  done
  printf '\r\033[K' >&2
}

# run_step TITLE LOG COMMAND...: runs the command with its output in LOG (begun afresh), the
# title and the build's progress on one line where standard error is a terminal, and ends the
# title's line with "done", or shows the log's end and answers the command's status.
run_step() {
  local title=$1 log=$2 status=0
  shift 2
  mkdir -p "$(dirname "$log")"
  if [ -t 2 ]; then
    "$@" 2>&1 | tee "$log" | step_progress "$title" || status=$?
  else
    "$@" >"$log" 2>&1 || status=$?
  fi
  printf '%s ... ' "$title" >&2
  if [ "$status" -ne 0 ]; then
    step_failed "$log"
    return "$status"
  fi
  echo "done" >&2
}
