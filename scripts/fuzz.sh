#!/usr/bin/env bash
# Runs the coverage-guided engine AFL++ on one fuzz target for a bounded
# time:  scripts/fuzz.sh TARGET SECONDS   (scripts/fuzz.sh --list: targets)
#
# clang rejects the code page 437 execution charset, so libFuzzer is out;
# AFL++'s GCC mode is used: its compiler wrapper afl-g++ (Debian's afl++,
# bash scripts/install_deps.sh --fuzz) instruments the project's own GCC
# build through the assembler.  The engine starts from the target's inputs
# of the replay driver (seed corpus and regression inputs).  Every input
# that crashed (a sanitizer report or a broken promise of the target: a
# misread) or hung is copied to tests/data/fuzz/TARGET/ as a regression
# input, which the replay in the test command then runs; the script fails
# when there was one.  FUZZ_SANITIZE=0 builds without address and undefined
# sanitizer (faster, finds less).
set -euo pipefail
cd "$(dirname "$0")/.."
src=$(pwd)
if [ "${1:-}" = --list ]; then
  sed -n 's/^    {"\([a-z0-9_]*\)", .*/\1/p' fuzz/targets.cpp
  exit 0
fi
if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS   (scripts/fuzz.sh --list: the targets)" >&2
  exit 2
fi
target=$1
seconds=$2
if ! command -v afl-g++ >/dev/null || ! command -v afl-fuzz >/dev/null; then
  echo "AFL++ is not installed: bash scripts/install_deps.sh --fuzz" >&2
  exit 1
fi
if ! sed -n 's/^    {"\([a-z0-9_]*\)", .*/\1/p' fuzz/targets.cpp | grep -qx "$target"; then
  echo "no fuzz target $target (scripts/fuzz.sh --list)" >&2
  exit 2
fi

dir=build/fuzz
san=ON
[ "${FUZZ_SANITIZE:-1}" = 0 ] && san=OFF
mkdir -p build
# Runs of several targets at once share the build: one builds at a time.
(
  flock 9
  CC=afl-gcc CXX=afl-g++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWALL_FUZZ_AFL=ON \
    -DWALL_SANITIZE=$san >/dev/null
  AFL_QUIET=1 cmake --build "$dir" -j "$(nproc)" --target fuzz_afl fuzz_replay >/dev/null
) 9>build/fuzz.lock

work=$dir/run/$target
rm -rf "$work"
mkdir -p "$work/scratch"
"$dir/fuzz_replay" "$src" --export "$target" "$work/in"
export WALL_FUZZ_SCRATCH="$src/$work/scratch"
export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_SKIP_CRASHES=1
# Sanitizer reports must end the run as a crash the engine sees.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=0:symbolize=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1
afl-fuzz -V "$seconds" -m none -t 2000 -i "$work/in" -o "$work/out" -- "$dir/fuzz_afl" "$target" \
  >"$work/afl.log" 2>&1 || { tail -20 "$work/afl.log"; exit 1; }
grep -a 'Statistics' "$work/afl.log" | sed 's/\x1b\[[0-9;]*m//g' || true

found=0
for kind in crashes hangs; do
  for f in "$work/out/default/$kind"/id:*; do
    [ -f "$f" ] || continue
    mkdir -p "tests/data/fuzz/$target"
    name="tests/data/fuzz/$target/${kind%es}_$(sha1sum "$f" | cut -c1-12)"
    [ "$kind" = hangs ] && name="tests/data/fuzz/$target/hang_$(sha1sum "$f" | cut -c1-12)"
    if [ ! -f "$name" ]; then
      cp "$f" "$name"
      echo "new regression input: $name"
    fi
    found=1
  done
done
if [ $found = 1 ]; then
  echo "$target: inputs that crashed or hung, kept in tests/data/fuzz/$target/" >&2
  exit 1
fi
echo "$target: nothing found in $seconds s"
