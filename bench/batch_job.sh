#!/usr/bin/env bash
# Times the batch job (`wall ID 1 1 1 -refresh`: read the model file,
# calculate, write the listing) on a heavy wall (the DIN demo wall with
# every load table at 30 rows, every check and every listing section on;
# bench/heavy_wall.cpp writes it) and on the two demo walls of demo/, and
# the program's usage path (its own start: loading the program and its
# shared libraries, no job), against a bare process start (/bin/true).
# The commands are run alternately, round after round in a new order each
# round, so that whatever else the machine does meets all of them alike;
# each is reported by its median as a multiple of the bare start's median
# of the same run.  It also counts the shared libraries the batch job loads,
# from the dynamic loader's own record (LD_DEBUG=files), and the pages each
# command touches (its minor page faults, the kernel's own count).
#
# Beside them it times the heavy job's file work and memory without the
# program (bench/io_floor.cpp): read the model, clear as many fresh pages as
# the job touches beyond the floor program's own, write a listing of the
# same size and rename it over the old one.  That is what the machine's file
# system and memory cost for this job whatever the program does; the heavy
# job's time less the floor's is what the program itself spends (its start,
# the calculation, the formatting).
#
#   bash bench/batch_job.sh [rounds]        (default 200 rounds; JOBS=N builds with N jobs)
#
# Targets on a quiet machine: the heavy-wall batch job at most 3 times a
# bare start, the usage path at most 2 times.  Needs python3.  Builds
# RelWithDebInfo into build/normal.  Ends with 1 when a job does not end
# with code 1 (no complete listing), so no time is reported for work that
# was not done.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-200}
command -v python3 >/dev/null || { echo "bench: python3 missing" >&2; exit 1; }
cmake -S . -B build/normal -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/normal -j "${JOBS:-$(nproc 2>/dev/null || echo 4)}" --target wall bench_heavy_wall bench_io_floor >/dev/null
top=$(pwd)
wall="$top/build/normal/wall"
job=$(mktemp -d "${TMPDIR:-/tmp}/wall-bench.XXXXXX")
trap 'rm -rf "$job"' EXIT
mkdir -p "$job/tmp"
# One job folder for all three walls, each under its own identifier.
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
# The shared objects the loader opens for the heavy-wall job: one
# "generating link map" line each (the program, the loader itself and the
# kernel's vDSO have none).
# The job ends with 1 ("calculated"), checked above.
loader_log=$(LD_DEBUG=files "$wall" HEAVY 1 1 1 -refresh 2>&1 >/dev/null || true)
libraries=$(printf '%s\n' "$loader_log" | sed -n 's/.*file=\([^ ]*\).*generating link map.*/\1/p' | sort -u)
count=$(printf '%s\n' "$libraries" | grep -c . || true)
echo "bench: the batch job loads $count shared libraries: $(printf '%s ' $libraries)"
# The floor's listing replaces an old one of the same size, as the job's does.
cp HEAVY_01.RBL FLOOR_01.RBL
python3 - "$rounds" "$wall" "$top/build/normal/bench_io_floor" "$(wc -c <HEAVY_01.RBL)" <<'EOF'
import os, random, statistics, sys, time
rounds, wall, floor, listing_bytes = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
null = os.open(os.devnull, os.O_RDWR)
env = dict(os.environ)
quiet = [(os.POSIX_SPAWN_DUP2, null, 0), (os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)]
def run(argv):
    # The time from the start of the process to the end of the wait, as a
    # shell or a desktop sees it, and the pages it touched.
    start = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, env, file_actions=quiet)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter_ns() - start
    return elapsed / 1e6, os.waitstatus_to_exitcode(status), usage.ru_minflt
def floor_command(pages):
    return [floor, "HEAVY_01.INP", "FLOOR_01.RBL", listing_bytes, str(pages)]
heavy = [wall, "HEAVY", "1", "1", "1", "-refresh"]
def median_pages(argv, expected):
    counts = []
    for _ in range(5):
        _, code, minflt = run(argv)
        if code != expected:
            sys.exit("bench: %s ended with code %d" % (" ".join(argv), code))
        counts.append(minflt)
    return statistics.median(counts)
# The pages the heavy job touches beyond the program's start (the usage
# path), less those the floor program itself touches beyond a bare start:
# the floor clears that many fresh pages.
job_pages = median_pages(heavy, 1) - median_pages([wall], 0)
floor_own = median_pages(floor_command(0), 0) - median_pages(["/bin/true"], 0)
extra_pages = max(0, int(job_pages - floor_own))
FLOOR = "heavy job's file work and memory"
commands = [
    ("bare process start (/bin/true)", ["/bin/true"], 0),
    ("wall, usage path (start only)", [wall], 0),
    ("batch job, heavy wall", heavy, 1),
    ("batch job, DIN demo wall", [wall, "DIN", "1", "1", "1", "-refresh"], 1),
    ("batch job, EC 6 demo wall", [wall, "EC6", "1", "1", "1", "-refresh"], 1),
    (FLOOR, floor_command(extra_pages), 0),
]
times = {name: [] for name, _, _ in commands}
pages = {name: [] for name, _, _ in commands}
order = list(range(len(commands)))
for r in range(rounds + 5):
    random.shuffle(order)
    for i in order:
        name, argv, expected = commands[i]
        ms, code, minflt = run(argv)
        if code != expected:
            sys.exit("bench: %s ended with code %d" % (name, code))
        if r >= 5:  # the first rounds warm the caches
            times[name].append(ms)
            pages[name].append(minflt)
base = statistics.median(times[commands[0][0]])
print("\nmedians of %d alternating rounds, as multiples of a bare process start (/bin/true, %.3f ms, %d pages):"
      % (rounds, base, statistics.median(pages[commands[0][0]])))
for name, _, _ in commands[1:]:
    med = statistics.median(times[name])
    print("  %-34s %8.3f ms  %5.2f x bare  %4d pages" % (name, med, med / base, statistics.median(pages[name])))
print("  (%s: read the model, write %s bytes under a temporary name and rename"
      % (FLOOR, listing_bytes))
print("   them over the old listing, clear the job's %d fresh pages: bench/io_floor.cpp)" % extra_pages)
def med(name):
    return statistics.median(times[name])
start = med("wall, usage path (start only)") - base
files = med(FLOOR) - base
rest = med("batch job, heavy wall") - base - start - files
print("\nthe heavy job, taken apart (ms, x bare):")
for what, ms in [("a bare process start", base), ("the program's start beyond it (usage path less bare)", start),
                 ("the file work and the job's memory (floor less bare)", files),
                 ("the rest: calculation, formatting, checks", rest)]:
    print("  %-58s %7.3f  %5.2f" % (what, ms, ms / base))
EOF
