#!/usr/bin/env bash
# Start-up: the time from process start to the first window mapped, for the game and another SDL
# program (Tux Paint) taking turns under one Xvfb with the same software GL; and the game's time
# from process start to the end of a one-frame offscreen run (its first frame drawn, then exit).
# Each figure is the median of RUNS runs.
#   bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
. bench/beside_tuxpaint.sh princess-outing first_window
data=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$data"' EXIT

median() { sort -n | awk '{v[NR] = $1} END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
mapped() { build/bench/first_window -- "$@"; }
game=() tux=() offscreen=()
for ((i = 0; i < runs; ++i)); do
  game+=("$(mapped build/princess-outing --data-dir "$data")")
  tux+=("$(HOME=$data mapped tuxpaint --nosound --windowed --nofancycursors --nolockfile)")
  start=$EPOCHREALTIME
  SDL_VIDEODRIVER=offscreen build/princess-outing --offscreen --frames 1 --data-dir "$data" >/dev/null 2>&1
  offscreen+=("$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", (b - a) * 1000 }')")
done
g=$(printf '%s\n' "${game[@]}" | median)
t=$(printf '%s\n' "${tux[@]}" | median)
o=$(printf '%s\n' "${offscreen[@]}" | median)
printf 'first window mapped (median of %d)\n' "$runs"
printf '  %-16s %7.1f ms\n' princess-outing "$g" tuxpaint "$t"
awk -v g="$g" -v t="$t" 'BEGIN { printf "  %-16s %7.2f x\n", "ratio", g / t }'
printf 'first frame offscreen, to the end of a one-frame run\n  %-16s %7.1f ms\n' princess-outing "$o"
