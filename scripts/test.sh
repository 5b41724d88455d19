#!/usr/bin/env bash
# Sets up, builds and runs every test. Usage: scripts/test.sh [--sanitize] [ctest args...]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
mode=()
dir=build
if [[ "${1:-}" == "--sanitize" ]]; then
  shift
  mode=(--sanitize)
  dir=build-sanitize
fi
dir="${TOLVANE_BUILD_DIR:-$dir}"
TOLVANE_BUILD_DIR="$dir" bash scripts/build.sh "${mode[@]}"
# A decimal-comma locale, so the tests that prove number parsing ignores the locale run.
locdir="$PWD/$dir/locale"
if [[ ! -d "$locdir/de_DE.UTF-8" ]] && command -v localedef >/dev/null; then
  mkdir -p "$locdir"
  localedef -i de_DE -f UTF-8 "$locdir/de_DE.UTF-8" >/dev/null 2>&1 || true
fi
export LOCPATH="$locdir"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:fast_unwind_on_malloc=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" "$@"
