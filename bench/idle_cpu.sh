#!/usr/bin/env bash
# Idle CPU of the still title next to another SDL program at rest (Tux Paint), both in a window
# under one Xvfb with the same software GL: each settles, then its CPU time is read over a window.
#   bench/idle_cpu.sh [SETTLE_SECONDS] [MEASURE_SECONDS] [GAME OPTIONS...]
# e.g. bench/idle_cpu.sh 10 20 --full-redraw, for the cost of drawing every frame.
set -euo pipefail
cd "$(dirname "$0")/.."
settle=${1:-10}
measure=${2:-20}
shift $(( $# < 2 ? $# : 2 ))
if ! command -v tuxpaint >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends tuxpaint >/dev/null
fi
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target princess-outing >/dev/null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids=()
cleanup() { kill "${pids[@]}" "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
build/princess-outing --data-dir "$data" "$@" >/dev/null 2>&1 &
pids+=($!)
HOME=$data tuxpaint --nosound --windowed --nofancycursors >/dev/null 2>&1 &
pids+=($!)

# utime + stime of a process, in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
sleep "$settle"
declare -A before
for pid in "${pids[@]}"; do before[$pid]=$(ticks "$pid"); done
sleep "$measure"
hz=$(getconf CLK_TCK)
names=(princess-outing tuxpaint)
for i in "${!pids[@]}"; do
  pid=${pids[$i]}
  used=$(( $(ticks "$pid") - before[$pid] ))
  awk -v n="${names[$i]}" -v t="$used" -v hz="$hz" -v s="$measure" 'BEGIN { printf "%-16s %6.1f %% CPU\n", n, 100 * t / hz / s }'
done
