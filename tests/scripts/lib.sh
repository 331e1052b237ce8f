# Shared by the script tests of the program (tests/scripts/*.sh), which run
# the built program as the desktop does, in job folders of their own:
#   bash tests/scripts/NAME.sh BUILD_DIR SOURCE_DIR
# Each script ends with 0 when every check held, 77 when it cannot run here
# (ctest counts that as skipped), else 1 after naming each check that
# failed.  Every loop is bounded and every random choice comes from
# WALL_TEST_SEED (printed), so a failure reproduces.
set -uo pipefail
build=$(cd "${1:?build folder}" && pwd)
source_dir=$(cd "${2:?source folder}" && pwd)
wall="$build/wall"
listing_cmd="$build/wall-listing"
seed=${WALL_TEST_SEED:-56}
RANDOM=$seed
scratch=$(mktemp -d "${TMPDIR:-/tmp}/wall-script.XXXXXX")
trap 'chmod -R u+w "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT
failures=0
export DATA="$source_dir/data" EXEC="$source_dir/data/exec" WALL_PRIVATE_DATA="$source_dir/data/private"
export TEMP="$scratch/temp" DRAM="$scratch/temp"
mkdir -p "$TEMP"
unset WALL_EVENTS WALL_GUI DISPLAY WAYLAND_DISPLAY

fail()
{
  echo "FAILED (seed $seed): $*" >&2
  failures=$((failures + 1))
}

check()
{
  local what=$1
  shift
  "$@" || fail "$what"
}

# A fresh job folder holding the DIN demo wall as DEMO_01.INP.
new_job()
{
  local dir
  dir=$(mktemp -d "$scratch/job.XXXXXX")
  cp "$source_dir/demo/din/DEMO_01.INP" "$dir/DEMO_01.INP"
  echo "$dir"
}

# Runs the batch job in folder $1 (more arguments go before the program,
# e.g. env settings); stdout and stderr into $1/.out and $1/.err; the exit
# code in $code.  Bounded by a timeout.
batch()
{
  local dir=$1
  shift
  (cd "$dir" && exec timeout 60 "$@" "$wall" DEMO 1 1 1 -refresh >.out 2>.err)
  code=$?
}

# The interactive job in folder $1 with the event script $2 of
# tests/data/main_screen (more arguments go before the program).
interactive()
{
  local dir=$1 events=$2
  shift 2
  (cd "$dir" && WALL_EVENTS="$source_dir/tests/data/main_screen/$events" exec timeout 60 "$@" "$wall" DEMO 2 1 1 \
    >.out 2>.err)
  code=$?
}

# The names a file writer's temporary has, left in folder $1.
temporaries()
{
  (cd "$1" && ls -A | grep -E '\.tmp([A-Za-z0-9]{6})?$' || true)
}

# Whether file $1 holds the text $2 (which may span lines).
has()
{
  local content
  content=$(cat "$1")
  [[ "$content" == *"$2"* ]]
}

finish()
{
  if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed (seed $seed)" >&2
    exit 1
  fi
  echo "all checks held (seed $seed)"
  exit 0
}
