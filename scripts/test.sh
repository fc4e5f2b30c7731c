#!/usr/bin/env bash
# Installs what the build needs (scripts/install-deps.sh), configures, builds
# and runs the whole test suite. Extra arguments go to the configure step,
# e.g. scripts/test.sh -DZANTO_WERROR=ON. The build directory is build/ at
# the top of the source tree, or $ZANTO_BUILD_DIR. The wall time of each
# stage is printed at the end and kept in <build>/stage-times.txt.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZANTO_BUILD_DIR:-$top/build}"
jobs="$(nproc 2>/dev/null || echo 2)"

t0=$(date +%s)
bash "$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -G Ninja "$@"
t1=$(date +%s)
cmake --build "$build" -j "$jobs"
t2=$(date +%s)
ctest --test-dir "$build" --output-on-failure -j "$jobs"
t3=$(date +%s)
# (Seconds of installing and configuring, building, running the tests.)
printf 'configure %d\nbuild %d\ntests %d\n' $((t1 - t0)) $((t2 - t1)) $((t3 - t2)) \
  > "$build/stage-times.txt"
awk '{ printf "  %-10s %5.1f min\n", $1, $2 / 60 }' "$build/stage-times.txt"
