#!/usr/bin/env bash
# Builds the parsers' fuzzing harnesses (clang, libFuzzer, ASan + UBSan) and runs each for SECONDS
# (default 60) on every core (FUZZ_JOBS to use fewer; FUZZ_ONLY="plist image" for some of them).
# A harness's corpus grows in build-fuzz/corpus/NAME, seeded from tests/fuzz/seeds, the kept crash
# inputs and the generated tree. A crash stops that harness and leaves its input in
# build-fuzz/crashes/NAME: mend it, then keep the input under tests/fuzz/regressions/NAME.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
seconds=${1:-60}
jobs=${FUZZ_JOBS:-$(nproc)}
read -r -a harnesses <<< "${FUZZ_ONLY:-plist settings shape_list cut_line bitmap_font particle_list replay image manifest}"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target "${harnesses[@]/#/fuzz_}"
# The generated tree of the normal build, drawn first when it is not there.
tree=build/assets
if [ ! -d "$tree" ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$jobs" --target assets
fi

# Files of the tree that seed each harness: "suffix folder..." (pictures only the small ones:
# the fuzzer mutates small inputs far faster, and a few kilobytes reach every decoder path).
seed_spec() {
  case "$1" in
    plist | settings | particle_list) echo ".plist $tree" ;;
    shape_list) echo ".plist $tree/shape $tree/5maze_map" ;;
    cut_line) echo ".plist $tree/8prepare_barbecue/CutLinePlist.plist" ;;
    bitmap_font) echo ".fnt $tree" ;;
    replay) echo ".replay tests/replays" ;;
    image) printf '%s\n' ".png $tree" ".jpg $tree" ;;
    manifest) echo ".txt tools/assetgen/manifest" ;;
  esac
}

failed=()
for name in "${harnesses[@]}"; do
  corpus=build-fuzz/corpus/$name crashes=build-fuzz/crashes/$name
  mkdir -p "$corpus" "$crashes"
  cp -r tests/fuzz/seeds/"$name"/. "$corpus"/
  [ -d tests/fuzz/regressions/"$name" ] && cp -r tests/fuzz/regressions/"$name"/. "$corpus"/
  while read -r suffix folders; do
    # shellcheck disable=SC2086
    find $folders -type f -name "*$suffix" -size -16k -print0 | while IFS= read -r -d '' file; do
      cp "$file" "$corpus/tree_$(echo "$file" | tr / _)"  # many pictures share a name
    done
  done < <(seed_spec "$name")
  echo "== $name: ${seconds}s on $jobs cores"
  log=build-fuzz/$name.log
  build-fuzz/tests/fuzz/fuzz_"$name" -fork="$jobs" -max_total_time="$seconds" -max_len=65536 -close_fd_mask=2 \
    -artifact_prefix="$crashes"/ "$corpus" >"$log" 2>&1 || true
  grep -E '^#[0-9]+' "$log" | tail -1 || true
  if ls "$crashes"/* >/dev/null 2>&1; then failed+=("$name"); fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "crash inputs kept for: ${failed[*]} (build-fuzz/crashes/)"
  exit 1
fi
echo "no crash in: ${harnesses[*]}"
