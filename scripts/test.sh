#!/usr/bin/env bash
# Builds the normal and the sanitizer configuration and runs the tests of each.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 4)
status=0
for cfg in normal sanitize; do
  dir=build/$cfg
  if [ "$cfg" = sanitize ]; then san=ON; else san=OFF; fi
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DWALL_SANITIZE=$san >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== tests: $cfg"
  if ! (cd "$dir" && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs"); then
    status=1
  fi
done
exit $status
