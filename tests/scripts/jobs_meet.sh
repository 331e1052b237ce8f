#!/usr/bin/env bash
# Two and four batch jobs on one wall at once, one of them killed at a
# seeded moment, round after round: the listing under its final name is
# always a whole one (the reference listing byte for byte, also to a reader
# polling it), every exit code matches the disk (1 only with that listing
# there; 0 with the reason), and the next job finds no lock and leaves no
# temporary.  The four-job rounds list a wall whose input the check refuses
# (the error listing).
. "$(dirname "$0")/lib.sh"

# The reference listings of both walls, and how long one job takes.
good=$(new_job)
refused=$(new_job)
sed -i 's/ 36.500000 17.500000 24.000000 36.500000 17.500000/ 36.500000 17.500000 24.000000 36.500000 1e9/' \
  "$refused/DEMO_01.INP"
start=$(date +%s%N)
batch "$good"
job_ms=$(( ($(date +%s%N) - start) / 1000000 + 1 ))
check "the reference job on the good wall ends with 1" [ "$code" -eq 1 ]
batch "$refused"
check "the reference job on the refused wall ends with 1" [ "$code" -eq 1 ]
check "the refused wall's listing is its error listing" has "$refused/DEMO_01.RBL" "EINGABEFEHLER"
echo "one job takes about $job_ms ms"

round()
{
  local jobs=$1 wall_dir=$2 n=$3
  local dir
  dir=$(mktemp -d "$scratch/round.XXXXXX")
  cp "$wall_dir/DEMO_01.INP" "$dir/"
  local reference="$wall_dir/DEMO_01.RBL"
  local victim=$((RANDOM % jobs))
  # From the job's start to somewhat after a job's time: before, in and
  # after the listing's write.
  local delay=$((RANDOM % (job_ms * 3 / 2 + 1)))
  local pids=() i
  for ((i = 0; i < jobs; i++)); do
    (cd "$dir" && exec "$wall" DEMO 1 1 1 -refresh >".out$i" 2>".err$i") &
    pids+=($!)
  done
  # A reader polling the listing while the jobs run sees a whole one or none.
  (
    for ((k = 0; k < 4000; k++)); do
      if [ -e "$dir/DEMO_01.RBL" ] && ! cmp -s "$dir/DEMO_01.RBL" "$reference"; then
        # The file may have been replaced between the test and the read.
        if [ -e "$dir/DEMO_01.RBL" ] && ! cmp -s "$dir/DEMO_01.RBL" "$reference"; then
          echo partial >"$dir/.partial"
        fi
      fi
      [ -e "$dir/.done" ] && break
    done
  ) &
  local reader=$!
  sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
  kill -9 "${pids[$victim]}" 2>/dev/null
  local codes=()
  for ((i = 0; i < jobs; i++)); do
    wait "${pids[$i]}" 2>/dev/null
    codes+=($?)
  done
  touch "$dir/.done"
  wait "$reader"
  local what="$jobs jobs, round $n, job $victim killed after $delay ms"
  check "$what: a reader saw a part of a listing" [ ! -e "$dir/.partial" ]
  if [ -e "$dir/DEMO_01.RBL" ]; then
    check "$what: the listing is whole" cmp -s "$dir/DEMO_01.RBL" "$reference"
  fi
  for ((i = 0; i < jobs; i++)); do
    local c=${codes[$i]}
    if [ "$i" -eq "$victim" ] && [ "$c" -eq 137 ]; then
      continue
    fi
    case $c in
    1) check "$what: job $i ended with 1 but no whole listing is there" cmp -s "$dir/DEMO_01.RBL" "$reference" ;;
    0) check "$what: job $i ended with 0 without saying why" grep -q "no listing written" "$dir/.err$i" ;;
    *) fail "$what: job $i ended with $c: $(cat "$dir/.err$i")" ;;
    esac
    # The others wait for the wall: only the killed one can miss out.
    check "$what: job $i ended with $c, not 1" [ "$c" -eq 1 ]
  done
  # The next job takes over a lock the killed one left and removes its
  # temporaries.
  (cd "$dir" && exec "$wall" DEMO 1 1 1 -refresh >.out 2>.err)
  code=$?
  check "$what: the next job ends with 1" [ "$code" -eq 1 ]
  check "$what: the next job's listing is whole" cmp -s "$dir/DEMO_01.RBL" "$reference"
  check "$what: no lock is left" [ ! -e "$dir/DEMO_01.LCK" ]
  check "$what: no temporary is left: $(temporaries "$dir")" [ -z "$(temporaries "$dir")" ]
  rm -rf "$dir"
}

for ((n = 1; n <= 20; n++)); do
  round 2 "$good" "$n"
done
for ((n = 1; n <= 12; n++)); do
  round 4 "$refused" "$n"
done
finish
