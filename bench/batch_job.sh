#!/usr/bin/env bash
# Times the batch job (`wall ID 1 1 1 -refresh`: read the model file,
# calculate, write the listing) on the two demo walls of demo/ and on a
# heavy wall (the DIN demo wall with every load table at 30 rows, every
# check and every listing section on; bench/heavy_wall.cpp writes it), in
# one hyperfine run against a bare process start (/bin/true) and the
# program's own start (its usage path: loading the program and its shared
# libraries, no job) on the same machine, and prints each job's time as a
# multiple of both.
#
#   bash bench/batch_job.sh [runs]        (default 30 runs of each)
#
# Needs hyperfine (Debian's package; scripts/install_deps.sh does not
# install it: `apt-get install hyperfine`).  Builds RelWithDebInfo into
# build/normal.  Ends with 1 when a job does not end with code 1 (no
# complete listing), so no time is reported for work that was not done.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
command -v hyperfine >/dev/null || { echo "bench: hyperfine missing (apt-get install hyperfine)" >&2; exit 1; }
command -v python3 >/dev/null || { echo "bench: python3 missing" >&2; exit 1; }
cmake -S . -B build/normal -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/normal -j "$(nproc 2>/dev/null || echo 4)" --target wall bench_heavy_wall >/dev/null
top=$(pwd)
wall="$top/build/normal/wall"
job=$(mktemp -d "${TMPDIR:-/tmp}/wall-bench.XXXXXX")
trap 'rm -rf "$job"' EXIT
mkdir -p "$job/tmp"
# One job folder for all three walls, each under its own identifier, so
# that hyperfine runs every command without a shell in the same folder.
cp demo/din/DEMO_01.INP "$job/DIN_01.INP"
cp demo/ec6/DEMO_01.INP "$job/EC6_01.INP"
"$top/build/normal/bench_heavy_wall" demo/din/DEMO_01.INP "$job/HEAVY_01.INP"
export DATA="$top/data" EXEC="$top/data/exec" WALL_PRIVATE_DATA="$top/data/private" TEMP="$job/tmp" DRAM="$job/tmp"
cd "$job"
for id in DIN EC6 HEAVY; do
  set +e
  "$wall" "$id" 1 1 1 -refresh >/dev/null 2>&1
  rc=$?
  set -e
  if [ "$rc" -ne 1 ] || [ ! -s "${id}_01.RBL" ]; then
    echo "bench: the batch job on $id ended with code $rc without a complete listing" >&2
    exit 1
  fi
  echo "bench: $id listing $(wc -c <"${id}_01.RBL") bytes"
done
# The job ends with 1 ("calculated", checked above for each wall): hyperfine
# must not take that for a failure (-i).
hyperfine -N -i --warmup 3 --runs "$runs" --export-json "$job/times.json" \
  -n "bare process start (/bin/true)" /bin/true \
  -n "wall, usage path (start only)" "$wall" \
  -n "batch job, DIN demo wall" "$wall DIN 1 1 1 -refresh" \
  -n "batch job, EC 6 demo wall" "$wall EC6 1 1 1 -refresh" \
  -n "batch job, heavy wall" "$wall HEAVY 1 1 1 -refresh"
python3 - "$job/times.json" <<'EOF'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
base, start = results[0]["mean"], results[1]["mean"]
print("\nmean times as multiples of a bare process start (/bin/true, %.2f ms)" % (base * 1000))
print("and of the program's own start (usage path, %.2f ms):" % (start * 1000))
for r in results[1:]:
    print("  %-32s %8.2f ms  %6.1f x bare  %5.1f x own start" % (r["command"], r["mean"] * 1000,
                                                              r["mean"] / base, r["mean"] / start))
EOF
