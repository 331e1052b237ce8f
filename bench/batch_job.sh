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
# from the dynamic loader's own record (LD_DEBUG=files).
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
cmake --build build/normal -j "${JOBS:-$(nproc 2>/dev/null || echo 4)}" --target wall bench_heavy_wall >/dev/null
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
python3 - "$rounds" "$wall" <<'EOF'
import os, random, statistics, sys, time
rounds, wall = int(sys.argv[1]), sys.argv[2]
commands = [
    ("bare process start (/bin/true)", ["/bin/true"]),
    ("wall, usage path (start only)", [wall]),
    ("batch job, heavy wall", [wall, "HEAVY", "1", "1", "1", "-refresh"]),
    ("batch job, DIN demo wall", [wall, "DIN", "1", "1", "1", "-refresh"]),
    ("batch job, EC 6 demo wall", [wall, "EC6", "1", "1", "1", "-refresh"]),
]
null = os.open(os.devnull, os.O_RDWR)
env = dict(os.environ)
quiet = [(os.POSIX_SPAWN_DUP2, null, 0), (os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)]
def run(argv):
    # The time from the start of the process to the end of the wait, as a
    # shell or a desktop sees it.
    start = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, env, file_actions=quiet)
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter_ns() - start
    return elapsed / 1e6, os.waitstatus_to_exitcode(status)
times = {name: [] for name, _ in commands}
order = list(range(len(commands)))
for r in range(rounds + 5):
    random.shuffle(order)
    for i in order:
        name, argv = commands[i]
        ms, code = run(argv)
        expected = 1 if len(argv) > 1 else 0
        if code != expected:
            sys.exit("bench: %s ended with code %d" % (name, code))
        if r >= 5:  # the first rounds warm the caches
            times[name].append(ms)
base = statistics.median(times[commands[0][0]])
print("\nmedians of %d alternating rounds, as multiples of a bare process start (/bin/true, %.3f ms):"
      % (rounds, base))
for name, _ in commands[1:]:
    med = statistics.median(times[name])
    print("  %-32s %8.3f ms  %6.2f x bare" % (name, med, med / base))
EOF
