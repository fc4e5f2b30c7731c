#!/usr/bin/env bash
# Installs what the build needs when it is missing (scripts/install-deps.sh),
# builds ZANTO (when the build directory is missing or stale) and runs the
# bundled example, a lateral pushover of a tubular portal frame
# (portal_control.fem, portal_structure.fem). The run's files (print file
# example.out, results file example.raf) go to <build-directory>/example-run.
# Usage: examples/run-example.sh [build-directory]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(dirname "$here")"
build="${1:-build}"
case "$build" in /*) ;; *) build="$top/$build" ;; esac

bash "$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target zanto

run="$build/example-run"
rm -rf "$run"
mkdir -p "$run"
cd "$run"

# Work array of 4 million words; the answers to the file prompts: control
# file, structure file, no additional file, result prefix.
status=0
printf '%s\n' "$here/portal_control" "$here/portal_structure" "" "example" |
  "$build/zanto" 4 || status=$?

if [ ! -s example.out ]; then
  echo "run-example: the run wrote no print file" >&2
  exit 1
fi
echo
echo "=== Plastic hinges of the run ==="
grep -F "Plastic hinge at" example.out || echo "(none)"
echo
echo "=== End of the print file $run/example.out ==="
tail -n 40 example.out
echo
# The pushover ends at the collapse of the portal (its sway mechanism) with
# the termination banners. A phase that is not built names itself in the
# print file instead, and the run ends with a non-zero exit status.
echo "run-example: ZANTO ended with exit status $status"
