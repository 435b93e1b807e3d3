#!/bin/sh
# Frame cost of every built screen (screen_frame), one frame size a process: the software
# rasteriser's thread count follows the first frame's size, as it does in the game. Arguments go to
# the benchmark, e.g. --benchmark_repetitions=3 --benchmark_report_aggregates_only=true.
set -e
bench=${BUILD_DIR:-build}/bench/screen_frame
for size in 1024x768 1920x1080; do
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bench" --benchmark_filter="/$size/" "$@"
done
