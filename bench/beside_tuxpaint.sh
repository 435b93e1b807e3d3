# Sourced by the benchmarks that set the game beside Tux Paint under one Xvfb, from the project
# root, with the build targets they need:  . bench/beside_tuxpaint.sh TARGET...
# Installs what is missing, builds the targets, starts the server; leaves its pid in $xvfb and
# DISPLAY pointing at it.
if ! command -v tuxpaint >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends tuxpaint >/dev/null
fi
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target "$@" >/dev/null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
