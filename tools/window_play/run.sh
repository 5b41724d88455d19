#!/usr/bin/env bash
# Plays the game in its window under Xvfb with the system pointer: a first launch (the
# prepared board to its win), a later launch (menu, level, pause, the back key, restarts
# from the pause and after a loss, back to the menu), a drop-mode level and a large level
# with sliding shelves, each to its win, and a level whose clock runs out.
# Screenshots of every step go to OUT/<script>/, with the game's log.
#
# Usage: tools/window_play/run.sh [--out DIR] [--bin PATH] [--quick]
#   --quick  the first launch, the menu path and the drop-mode level only (CI)
set -euo pipefail
cd "$(dirname "$0")/../.."

out=window_shots
bin=""
quick=0
while [[ $# -gt 0 ]]; do
  case "$1" in
    --out) out="$2"; shift 2 ;;
    --bin) bin="$2"; shift 2 ;;
    --quick) quick=1; shift ;;
    *) echo "run.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
if [[ -z "$bin" ]]; then
  bash scripts/setup.sh
  bash scripts/build.sh window_play >/dev/null
  bin="${TOLVANE_BUILD_DIR:-build}/tools/window_play/window_play"
fi
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# name, then the player's arguments; all launches share one save, like one player's.
plays=("first|--play first" "menu|--play menu" "drop_level|--play level --level 30 --seed 30")
if [[ $quick -eq 0 ]]; then
  plays+=("sliding_level|--play level --level 69 --seed 69" "time_up|--play timeup --level 2")
fi

export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
for play in "${plays[@]}"; do
  name="${play%%|*}"
  read -r -a args <<<"${play#*|}"
  mkdir -p "$out/$name"
  echo "window_play: $name"
  # A display per launch, so each starts with the pointer where X puts it.
  rc=0
  xvfb-run -a -s "-screen 0 720x1080x24" \
    "$bin" "${args[@]}" --data-dir "$data" --out "$out/$name" >"$out/$name/log.txt" 2>&1 || rc=$?
  grep -E "^window_play|\[error\]" "$out/$name/log.txt" || true
  if [[ $rc -ne 0 ]]; then
    echo "window_play: $name failed ($rc); see $out/$name/failed.png and log.txt" >&2
    exit 1
  fi
done
echo "window_play: all played; screenshots in $out"
