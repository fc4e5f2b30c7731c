#!/usr/bin/env bash
# Builds ZANTO (when the build directory is missing or stale) and runs the
# bundled example. Usage: examples/run-example.sh [build-directory]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(dirname "$here")"
build="${1:-build}"
case "$build" in /*) ;; *) build="$top/$build" ;; esac

cmake -S "$top" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target zanto

# The analysis phases are not built yet: the program starts, allocates a
# work array of one million words, opens its store and reports its start-up.
"$build/zanto" 1
