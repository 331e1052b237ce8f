#!/usr/bin/env bash
# Installs what is needed, builds the program and runs the batch job on the
# two demo walls of demo/ (din: DIN 1053-100, ec6: EC 6 with the German
# annex), each in a fresh job folder, and makes the PDF of each listing.
# The package installation, the build and the runs write into one log in
# the build folder (build/normal/demo.log); the terminal gets one line per
# step, where each listing and its PDF are, and then the text rendering of
# the first listing.  A step that fails shows the log's last lines and its
# path.  Ends with code 1 when a wall got no listing or a listing no PDF:
# nothing here claims a listing or a PDF that was not written.
#
#   bash scripts/demo.sh            (JOBS=N: build with N jobs, default all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
build="$top/build/normal"
mkdir -p "$build"
log="$build/demo.log"
: >"$log"

# The log's last lines and its path, for a step that failed.
show_log() {
  echo "--- last lines of the log:"
  tail -n 25 "$log"
  echo "--- the whole log: $log"
}

# Runs a command with its output into the log under a heading; the status
# of the command.
logged() {
  echo "=== $*" >>"$log"
  "$@" >>"$log" 2>&1
}

# One line for a step that must succeed; the script ends when it fails.
step() {
  local what=$1 done_line=$2
  shift 2
  printf '%s ... ' "$what"
  if logged "$@"; then
    echo "$done_line"
  else
    echo "failed"
    show_log
    exit 1
  fi
}

build_programs() {
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
    cmake --build "$build" -j "${JOBS:-$(nproc 2>/dev/null || echo 4)}" --target wall wall-listing
}

step "installing packages" "done (log: $log)" bash scripts/install_deps.sh
step "building wall and wall-listing" "done" build_programs
export DATA="$top/data" EXEC="$top/data/exec" WALL_PRIVATE_DATA="$top/data/private"
status=0
first=""
for wall in din ec6; do
  case $wall in din) name="DIN" ;; ec6) name="EC 6" ;; esac
  work=$(mktemp -d "${TMPDIR:-/tmp}/wall-demo-$wall.XXXXXX")
  cp demo/"$wall"/* "$work/"
  mkdir -p "$work/tmp" "$work/dram"
  printf 'calculating %s demo wall ... ' "$name"
  set +e
  (cd "$work" && TEMP="$work/tmp" DRAM="$work/dram" logged "$build/wall" DEMO 1 1 1 -refresh)
  rc=$?
  set -e
  # Code 1 is the batch job's "calculated": its listing was written.
  if [ "$rc" -ne 1 ] || [ ! -f "$work/DEMO_01.RBL" ]; then
    echo "no listing (the program ended with code $rc in $work)"
    show_log
    status=1
    continue
  fi
  echo "listing written"
  echo "  listing: $work/DEMO_01.RBL"
  if logged "$build/wall-listing" "$work/DEMO_01.RBL" --pdf "$work/DEMO_01.pdf" \
       --pictures "$WALL_PRIVATE_DATA/font" && [ -s "$work/DEMO_01.pdf" ]; then
    echo "  PDF:     $work/DEMO_01.pdf"
  else
    echo "  PDF:     not written (log: $log)"
    status=1
  fi
  [ -n "$first" ] || first="$work/DEMO_01.RBL"
done
if [ -n "$first" ]; then
  echo "text rendering of $first:"
  echo
  "$build/wall-listing" "$first" --text
fi
exit $status
