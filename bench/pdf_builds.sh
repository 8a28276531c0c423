# Sourced by the benchmarks of whole requests (the PDF pictures', the font families'), with the
# release build folders as the script's arguments: `builds` holds them as absolute paths (each
# must hold apps/kestrum-host), `host BUILD` names a build's command-line host, and `work` is a
# scratch folder removed when the script ends.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

host() { echo "$1/apps/kestrum-host"; }
builds=()
for build in "$@"; do
  [ -x "$(host "$build")" ] || { echo "no command-line host in $build" >&2; exit 2; }
  builds+=("$(cd "$build" && pwd)")
done

# A build's name: the commit its folder's work tree is at, "-dirty" when its sources differ.
label() {
  local commit
  commit=$(git -C "$1" rev-parse --short=7 HEAD 2>/dev/null) || { basename "$1"; return; }
  git -C "$1" diff --quiet HEAD 2>/dev/null || commit+=-dirty
  echo "$commit"
}
