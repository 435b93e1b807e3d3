#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, then a second build under
# AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
# The leak checker's scan of dynamically allocated thread-local blocks now and then takes a bogus
# range (seen: "DTLS 13 at 0xd9d-0x1800001e9f") and crashes in it ("Tracer caught signal 11", then
# "LeakSanitizer has encountered a fatal error"), depending on where a block lands in memory. The
# game keeps nothing in thread-local storage, so that scan is off; what system libraries keep there
# is suppressed in tests/lsan.supp.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0:use_tls=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
if ! ctest --test-dir build-asan -j "$jobs" --output-on-failure -LE nosan; then
  # Only the end of a long run is kept by CI: repeat what the sanitizers said there.
  grep -h -B2 -A12 "ERROR: \|SUMMARY: \|fatal error" build-asan/Testing/Temporary/LastTest.log | tail -120
  exit 1
fi
