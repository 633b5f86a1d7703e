#!/usr/bin/env bash
# Without an X or Wayland session the game says in one line that there is no
# display and stops; a video driver the player names is used as asked.
# Usage: no-display.sh VEXLOR
set -uo pipefail
game=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$game" --windowed 2>&1)
status=$?
if ((status == 0 || status == 124)); then
  echo "FAIL: expected a non-zero exit of its own, got $status: $output" >&2
  exit 1
fi
if ! grep -qx "vexlor: no display found; --headless runs the game without one" <<<"$output"; then
  echo "FAIL: expected the no-display line, got: $output" >&2
  exit 1
fi
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 3 "$game" --windowed >/dev/null 2>&1
status=$?
if ((status != 124)); then
  echo "FAIL: with SDL_VIDEODRIVER=offscreen asked for, the game should run until stopped; it ended with $status" >&2
  exit 1
fi
echo "no display: refused in one line; an explicit driver runs"
