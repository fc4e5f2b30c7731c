#!/usr/bin/env bash
# Installs what the build needs when it is missing (scripts/install-deps.sh),
# builds ZANTO (when the build directory is missing or stale) and runs one
# bundled example: NAME_control.fem with NAME_structure.fem of this folder
# (examples/README.md says what each shows). The default is the portal, a
# lateral pushover of a tubular portal frame. The run's files (print file
# NAME.out, results file NAME.raf, ...) go to <build-directory>/example-run
# for the portal and to <build-directory>/example-NAME for the others.
# Usage: examples/run-example.sh [NAME] [build-directory]
#        examples/run-example.sh --list      the names of the examples
# (A single argument that is not the name of an example is taken as the
# build directory.) The exit status is that of the run.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(dirname "$here")"

names() {
  for f in "$here"/*_control.fem; do
    n="$(basename "$f" _control.fem)"
    [ -f "$here/${n}_structure.fem" ] && echo "$n"
  done
}

if [ "${1:-}" = "--list" ]; then
  names
  exit 0
fi

name=portal
build=build
if [ $# -ge 2 ]; then
  name="$1"
  build="$2"
elif [ $# -eq 1 ]; then
  if [ -f "$here/${1}_control.fem" ]; then name="$1"; else build="$1"; fi
fi
if [ ! -f "$here/${name}_control.fem" ] || [ ! -f "$here/${name}_structure.fem" ]; then
  echo "run-example: no example $name (the examples: $(names | tr '\n' ' '))" >&2
  exit 2
fi
case "$build" in /*) ;; *) build="$top/$build" ;; esac

bash "$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target zanto

if [ "$name" = portal ]; then run="$build/example-run"; out=example; else run="$build/example-$name"; out="$name"; fi
rm -rf "$run"
mkdir -p "$run"
cd "$run"

# Work array of 4 million words for the portal, 20 million for the others;
# the answers to the file prompts: control file, structure file, no
# additional file, result prefix.
words=20
[ "$name" = portal ] && words=4
status=0
printf '%s\n' "$here/${name}_control" "$here/${name}_structure" "" "$out" |
  "$build/zanto" "$words" > terminal.txt || status=$?

if [ ! -s "$out.out" ]; then
  cat terminal.txt
  echo "run-example: the run wrote no print file" >&2
  exit 1
fi
if [ "$name" = portal ]; then
  cat terminal.txt
  echo
  echo "=== Plastic hinges of the run ==="
  grep -F "Plastic hinge at" "$out.out" || echo "(none)"
  echo
  echo "=== End of the print file $run/$out.out ==="
  tail -n 40 "$out.out"
else
  echo "=== Last steps on the terminal (all of it in $run/terminal.txt) ==="
  grep -v '^ *$' terminal.txt | tail -n 12
  if [ -f "${out}_status.text" ]; then
    echo
    echo "=== Status file $run/${out}_status.text ==="
    sed -n '/Number of nodal points/,/Termination Status/p' "${out}_status.text"
  fi
fi
echo
# The pushover of the portal ends at its collapse (its sway mechanism) with
# the termination banners; examples/README.md gives the end of each other
# example. A run that fails names the reason in its print file and ends
# with a non-zero exit status.
echo "run-example: ZANTO ended with exit status $status"
exit "$status"
