#!/usr/bin/env bash
# Runs the program in a window on a private Xvfb and offscreen, each for 30 frames, and fails
# unless the window got its context without falling back and both screenshots have the same bytes.
#   WindowFrame.sh PROGRAM WORK
set -euo pipefail
program=$1 work=$2
rm -rf "$work"
mkdir -p "$work/window" "$work/offscreen"
exec 3> >(cat > "$work/display")
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
unset SDL_VIDEODRIVER
DISPLAY=:$(head -n1 "$work/display") "$program" --frames 30 --data-dir "$work/window" \
  --screenshot "$work/window.png" 2> "$work/window.log"
if grep -q "making one through SDL" "$work/window.log"; then
  echo "the window fell back to SDL's GL:"
  cat "$work/window.log"
  exit 1
fi
"$program" --offscreen --frames 30 --data-dir "$work/offscreen" --screenshot "$work/offscreen.png" 2>/dev/null
cmp "$work/window.png" "$work/offscreen.png"
echo "the window's frame 30 equals the offscreen one"
