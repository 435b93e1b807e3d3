#!/bin/sh
# Redraws the README's screenshots (docs/screenshots/) by playing screenshots.replay headless:
# run it after the pictures or the screens change. The build folder defaults to build/.
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
mkdir -p "$root/docs/screenshots"
cd "$root/docs/screenshots"
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$build/princess-outing" --offscreen --replay "$root/desktop/replays/screenshots.replay"
