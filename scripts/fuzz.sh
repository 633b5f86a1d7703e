#!/usr/bin/env bash
# Fuzzes one reader: scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
# TARGET is a name from tests/fuzz/CMakeLists.txt (bmp, scenario, ...). The
# fuzz tree is build-fuzz, or $VX_FUZZ_BUILD:
#   cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVX_FUZZ=ON
#   cmake --build build-fuzz -j2 --target fuzz
# Seeds come from a data tree and tests/fuzz/TARGET/; what the
# fuzzer learns gathers in BUILD/fuzz-corpus/TARGET for the next run. A crash
# is written into tests/fuzz/TARGET/, where every test tree replays it from
# then on: commit it with the fix.
set -euo pipefail
cd "$(dirname "$0")/.."
if (($# < 2)); then
  echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]" >&2
  exit 2
fi
target=$1 seconds=$2
shift 2
build=${VX_FUZZ_BUILD:-build-fuzz}
binary=$build/fuzz_$target
inputs=tests/fuzz/$target
if [[ ! -x $binary ]]; then
  echo "fuzz.sh: $binary is not built (a clang tree with -DVX_FUZZ=ON, target fuzz)" >&2
  exit 2
fi

# Files of the data tree that make good first inputs; large pictures slow
# every run, so only the small ones. The fuzz tree need not generate one: the
# optimised tree's will do.
data=$build/data
[[ -d $data ]] || data=build/data
seed_files() {
  case $target in
    ship_definition) find "$data/game" -iname '*.dat' ;;
    ship_description) find "$data/game" -mindepth 2 -iname '*.txt' -not -path '*/interface/*' ;;
    mount_table) find "$data/game/interface" -iname 'mounts.txt' ;;
    panel_layout) find "$data/game/interface" -iname 'panel.txt' ;;
    bmp) find "$data" -iname '*.bmp' -size -24k ;;
    jpeg) find "$data" -iname '*.jpg' -size -16k ;;
    scenario) find "$data/scenarios" -iname '*.dat' ;;
  esac
}
seeds=$build/fuzz-seeds/$target corpus=$build/fuzz-corpus/$target
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus" "$inputs"
if [[ -d $data ]]; then seed_files | while IFS= read -r file; do cp "$file" "$seeds/"; done; fi

options=(-max_total_time="$seconds" -timeout=25 -print_final_stats=1 -artifact_prefix="$inputs/")
[[ -f tests/fuzz/$target.dict ]] && options+=(-dict="tests/fuzz/$target.dict")
# The targets write every input to a scratch file: memory is ten times quicker than disk.
if [[ -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
# The same sanitizer settings as the test command's sanitizer tree.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-suppressions.txt}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "$binary" "${options[@]}" "$@" "$corpus" "$seeds" "$inputs"
