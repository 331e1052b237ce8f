#!/usr/bin/env bash
# Installs what is needed, builds the program and runs the batch job on the
# two demo walls of demo/ (din: DIN 1053-100, ec6: EC 6 with the German
# annex), each in a fresh job folder.  Prints where each listing and its PDF
# are and the text rendering of the first listing.  Ends with code 1 when a
# wall got no listing: nothing here claims a listing that was not written.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_deps.sh
cmake -S . -B build/normal -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/normal -j "$(nproc 2>/dev/null || echo 4)" --target wall wall-listing
top=$(pwd)
export DATA="$top/data" EXEC="$top/data/exec" WALL_PRIVATE_DATA="$top/data/private"
status=0
first=""
for wall in din ec6; do
  work=$(mktemp -d "${TMPDIR:-/tmp}/wall-demo-$wall.XXXXXX")
  cp demo/"$wall"/* "$work/"
  mkdir -p "$work/tmp" "$work/dram"
  set +e
  (cd "$work" && TEMP="$work/tmp" DRAM="$work/dram" "$top/build/normal/wall" DEMO 1 1 1 -refresh)
  rc=$?
  set -e
  echo "demo $wall: wall ended with code $rc in $work"
  if [ "$rc" -eq 1 ] && [ -f "$work/DEMO_01.RBL" ]; then
    "$top/build/normal/wall-listing" "$work/DEMO_01.RBL" --pdf "$work/DEMO_01.pdf" \
      --pictures "$WALL_PRIVATE_DATA/font"
    echo "demo $wall: listing $work/DEMO_01.RBL, PDF $work/DEMO_01.pdf"
    [ -n "$first" ] || first="$work/DEMO_01.RBL"
  else
    echo "demo $wall: no listing written" >&2
    status=1
  fi
done
if [ -n "$first" ]; then
  echo "== text rendering of $first"
  "$top/build/normal/wall-listing" "$first" --text
fi
exit $status
