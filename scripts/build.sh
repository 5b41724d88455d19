#!/usr/bin/env bash
# Configures and builds into a build folder. Usage: scripts/build.sh [--sanitize] [targets...]
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
flags=()
if [[ "${1:-}" == "--sanitize" ]]; then
  shift
  dir=build-sanitize
  flags+=(-DTOLVANE_SANITIZE=ON -DTOLVANE_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
fi
dir="${TOLVANE_BUILD_DIR:-$dir}"

generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
if [[ ! -f "$dir/CMakeCache.txt" ]]; then
  cmake -S . -B "$dir" "${generator[@]}" "${flags[@]}" >/dev/null
fi
jobs=$(nproc)
if [[ $# -gt 0 ]]; then
  cmake --build "$dir" -j "$jobs" --target "$@"
else
  cmake --build "$dir" -j "$jobs"
fi
