#!/usr/bin/env bash
# Installs what the build needs (scripts/install-deps.sh), configures, builds
# and runs the whole test suite. Extra arguments go to the configure step,
# e.g. scripts/test.sh -DZANTO_WERROR=ON. The build directory is build/ at
# the top of the source tree, or $ZANTO_BUILD_DIR.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZANTO_BUILD_DIR:-$top/build}"
jobs="$(nproc 2>/dev/null || echo 2)"

bash "$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -G Ninja "$@"
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
