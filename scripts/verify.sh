#!/usr/bin/env bash
# Runs the verification cases of verification/ with the built program and
# compares each checked quantity with its reference from outside the
# program; prints the table and a total, writes the same table to
# docs/verification.md and exits non-zero when a check fails.
# Usage: scripts/verify.sh [build-directory] [--long] [--case NAME]...
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="build"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  build="$1"
  shift
fi
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac

bash "$top/scripts/install-deps.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja >/dev/null
fi
cmake --build "$build" --target zanto
# The cases side by side, as many as there are cores, each program run on
# one thread (the element loops then run on one core).
ZANTO_THREADS=1 python3 "$top/scripts/verify.py" "$build" --jobs "$(nproc 2>/dev/null || echo 1)" \
  --markdown "$top/docs/verification.md" "$@"
