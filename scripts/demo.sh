#!/usr/bin/env bash
# Installs what is needed, builds the program and runs the batch job on the
# demo wall in demo/.  The listing is written next to the job's files.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_deps.sh
cmake -S . -B build/normal -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/normal -j "$(nproc 2>/dev/null || echo 4)"
top=$(pwd)
work=$(mktemp -d)
cp -r demo/. "$work/"
rm -f "$work/README.md"
cd "$work"
export DATA="$top/data" EXEC="$top/data/exec" TEMP="$work/tmp" DRAM="$work/dram"
export WALL_PRIVATE_DATA="$top/data/private"
mkdir -p "$TEMP" "$DRAM"
set +e
"$top/build/normal/wall" DEMO 1 1 1 -refresh
rc=$?
set -e
echo "wall ended with code $rc; job folder: $work"
ls -l "$work"
for f in "$work"/*.RBL; do if [ -f "$f" ]; then iconv -f CP437 -t UTF-8 "$f"; fi; done
exit 0
