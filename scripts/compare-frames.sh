#!/bin/sh
# Draws the same scripted battle with two builds of the game and compares every
# frame, byte for byte: a drawing change meant to be faster must not move a pixel.
#   scripts/compare-frames.sh OLD_VEXLOR NEW_VEXLOR [TICKS]
# Both executables need their data tree beside them.
set -eu
old=$1 new=$2 ticks=${3:-900}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/battle.script" <<'SCRIPT'
# past the quote, then fly, turn and fire every weapon
2 key-down Enter
4 key-up Enter
10 key-down Num8
10 key-down C
10 key-down V
10 key-down Space
200 key-down Num4
260 key-up Num4
400 key-down Num6
430 key-up Num6
SCRIPT
for side in old new; do
  eval exe=\$$side
  mkdir "$work/$side"
  "$exe" --headless --ticks "$ticks" --seed 5 --battle 3,5,8,13,20/42,43,44,46,50 --effects 3 \
    --script "$work/battle.script" --frames "$work/$side" --frame-every 3 >/dev/null
done
frames=$(ls "$work/old" | wc -l)
if diff -r -q "$work/old" "$work/new"; then
  echo "all $frames frames are the same"
else
  echo "frames differ" >&2
  exit 1
fi
