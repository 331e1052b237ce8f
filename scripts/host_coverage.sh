#!/usr/bin/env bash
# Which routines of the framework (actions/ and checks/) the test host
# reaches: builds the host with gcov's counters (build/coverage, unoptimised),
# runs it once into a scratch folder and counts, per file and in all, the
# functions that ran at least once.  Prints one line per framework file
# ("reached/functions file") and the totals; ends with 1 when a file of the
# framework was not reached at all.
#
#   bash scripts/host_coverage.sh [BUILD_FOLDER]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/coverage}
jobs=${JOBS:-5}
mkdir -p "$build"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="--coverage -O0" \
      -DCMAKE_EXE_LINKER_FLAGS=--coverage > "$build/configure.log" 2>&1 ||
    { echo "configure failed: $build/configure.log"; exit 2; }
cmake --build "$build" -j"$jobs" --target checks_test_host force_set_stub > "$build/build.log" 2>&1 ||
    { echo "build failed: $build/build.log"; exit 2; }
find "$build" -name '*.gcda' -delete
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
"$build/checks_test_host" "$out" > "$out/stdout.txt" 2> "$out/stderr.txt" || status=$?
echo "test host ended with $status"
cd "$out"
for dir in actions checks; do
    # The library's folder and its wings below it (manager/, wizard/).
    find "$build/CMakeFiles/$dir.dir/$dir" -name '*.gcno' | while read -r gcno; do
        gcov --json-format --object-directory "$(dirname "$gcno")" "$gcno" > /dev/null 2>&1 || true
    done
done
python3 - "$top" <<'EOF'
import glob, gzip, json, os, sys
top = sys.argv[1]
reached = {}
for name in glob.glob('*.gcov.json.gz'):
    with gzip.open(name, 'rt') as f:
        data = json.load(f)
    for entry in data['files']:
        path = os.path.normpath(os.path.join(data.get('current_working_directory', ''), entry['file']))
        rel = os.path.relpath(path, top)
        if not (rel.startswith('actions/') or rel.startswith('checks/')) or not rel.endswith('.cpp'):
            continue
        seen = reached.setdefault(rel, {})
        for fn in entry['functions']:
            key = fn['name']
            seen[key] = max(seen.get(key, 0), fn['execution_count'])
files = sorted(glob.glob(os.path.join(top, 'actions', '**', '*.cpp'), recursive=True) +
               glob.glob(os.path.join(top, 'checks', '**', '*.cpp'), recursive=True))
total = hit = 0
unreached = []
for path in files:
    rel = os.path.relpath(path, top)
    fns = reached.get(rel, {})
    n, h = len(fns), sum(1 for c in fns.values() if c > 0)
    total += n
    hit += h
    if h == 0:
        unreached.append(rel)
    print(f"{h:4d}/{n:<4d} {rel}")
print(f"functions reached: {hit} of {total} ({100.0 * hit / max(total, 1):.1f} %)")
print(f"files reached: {len(files) - len(unreached)} of {len(files)}")
for rel in unreached:
    print(f"not reached: {rel}")
sys.exit(1 if unreached else 0)
EOF
