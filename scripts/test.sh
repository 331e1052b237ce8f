#!/usr/bin/env bash
# Checks the layout of the C++ sources (scripts/format_check.sh) and the
# include graph of the framework (scripts/include_graph.sh: no engine
# includes a dialog wing, no include cycle), builds
# the normal configuration (optimised, RelWithDebInfo) and the
# sanitizer configuration (address and undefined, Debug) and runs the tests
# of each, the replay of the fuzz corpora included; then runs every test
# program of the normal configuration three times in shuffled order, so
# that a test that depends on another's leftovers fails.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 4)
status=0
echo "== format check (clang-format-19)"
if ! bash scripts/format_check.sh; then
  status=1
fi
echo "== include graph of the framework"
if ! bash scripts/include_graph.sh; then
  status=1
fi
for cfg in normal sanitize; do
  dir=build/$cfg
  if [ "$cfg" = sanitize ]; then san=ON; type=Debug; else san=OFF; type=RelWithDebInfo; fi
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=$type -DWALL_SANITIZE=$san >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== tests: $cfg ($type)"
  if ! (cd "$dir" && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs"); then
    status=1
  fi
done

echo "== tests: normal, each program three times in shuffled order"
src=$(pwd)
shuffled() {
  local log
  log=$(mktemp)
  # A run the gui layer closed for a dry queue ends with code 0: only three
  # passed iterations count as passed.
  if (cd build/normal && WALL_SOURCE_DIR="$src" "./$1" --gtest_repeat=3 --gtest_shuffle >"$log" 2>&1) &&
     [ "$(grep -a -c '^\[  PASSED  \]' "$log")" -eq 3 ]; then
    echo "passed: $1"
  else
    grep -a -E '^\[  FAILED  \]|random seed|^gui: ' "$log" | sort -u
    echo "FAILED: $1"
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}
for t in build/normal/test_*; do
  [ -f "$t" ] && [ -x "$t" ] || continue
  if ! shuffled "$(basename "$t")"; then status=1; fi
done
exit $status
