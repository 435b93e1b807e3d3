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
. bench/beside_tuxpaint.sh princess-outing
pids=()
cleanup() { kill "${pids[@]}" "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT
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
