#!/usr/bin/env bash
# Inputs that would never end, or end the run unannounced, are refused by
# name within a bound: the event script and the model file as a pipe and as
# /dev/zero end the run within 5 s with a message; wall-listing refuses a
# listing over its limit and, under a memory limit (ulimit -v; not in the
# sanitizer configuration, whose shadow memory cannot run under one), ends
# with a message and code 2; a batch job past the file-size limit
# (ulimit -f) names the reason and leaves no temporary.
. "$(dirname "$0")/lib.sh"

# Seconds since $1 (date +%s%N).
elapsed() { echo $(( ($(date +%s%N) - $1) / 1000000000 )); }

# The event script.
for kind in fifo zero; do
  dir=$(new_job)
  if [ "$kind" = fifo ]; then
    events="$dir/events"
    mkfifo "$events"
  else
    events=/dev/zero
  fi
  start=$(date +%s%N)
  (cd "$dir" && WALL_EVENTS="$events" exec timeout 20 "$wall" DEMO 2 1 1 >.out 2>.err)
  code=$?
  what="WALL_EVENTS as a $kind"
  check "$what: took $(elapsed "$start") s" [ "$(elapsed "$start")" -lt 5 ]
  check "$what: exit code $code, not 0" [ "$code" -eq 0 ]
  check "$what: the message" has "$dir/.err" "event script $events refused: not a regular file"
done

# The model file.
for kind in fifo zero; do
  dir=$(new_job)
  rm "$dir/DEMO_01.INP"
  if [ "$kind" = fifo ]; then
    mkfifo "$dir/DEMO_01.INP"
  else
    ln -s /dev/zero "$dir/DEMO_01.INP"
  fi
  start=$(date +%s%N)
  batch "$dir"
  what="the model file as a $kind"
  check "$what: took $(elapsed "$start") s" [ "$(elapsed "$start")" -lt 5 ]
  check "$what: exit code $code, not 0" [ "$code" -eq 0 ]
  check "$what: the message" has "$dir/.err" \
    "wall: the model file $dir/DEMO_01.INP cannot be read (not a regular file): no listing written"
  check "$what: a listing was written" [ ! -e "$dir/DEMO_01.RBL" ]
done

# A model file far larger than any model is refused before it is read.
dir=$(new_job)
truncate -s 17M "$dir/DEMO_01.INP"
batch "$dir"
check "a model file of 17 MiB: exit code $code, not 0" [ "$code" -eq 0 ]
check "a model file of 17 MiB: the message" has "$dir/.err" \
  "wall: the model file $dir/DEMO_01.INP cannot be read (larger than 16 MiB): no listing written"

# wall-listing: its limit is in its usage line; a larger listing, an empty
# one and a damaged one are named and end with their codes.
dir=$(new_job)
batch "$dir"
"$listing_cmd" >/dev/null 2>"$dir/.usage"
check "wall-listing's usage states its limit" has "$dir/.usage" "a listing of at most 64 MiB"
truncate -s 65M "$dir/big.RBL"
"$listing_cmd" "$dir/big.RBL" --text >/dev/null 2>"$dir/.err"
code=$?
check "a listing over the limit: exit code $code, not 1" [ "$code" -eq 1 ]
check "a listing over the limit: the message" has "$dir/.err" \
  "wall-listing: $dir/big.RBL is larger than 64 MiB (68157440 bytes): not rendered"
: >"$dir/empty.RBL"
"$listing_cmd" "$dir/empty.RBL" --text >/dev/null 2>"$dir/.err"
code=$?
check "an empty listing: exit code $code, not 3" [ "$code" -eq 3 ]
check "an empty listing: the message" has "$dir/.err" "wall-listing: $dir/empty.RBL is empty: nothing to render"
head -c 20000 "$dir/DEMO_01.RBL" >"$dir/cut.RBL"
printf '#SHOWGRAFIC\n 99 1 2\n' >>"$dir/cut.RBL"
"$listing_cmd" "$dir/cut.RBL" --text >/dev/null 2>"$dir/.err"
code=$?
check "a damaged listing: exit code $code, not 3" [ "$code" -eq 3 ]
check "a damaged listing: the marks counted" grep -q "damaged places of $dir/cut.RBL marked" "$dir/.err"
"$listing_cmd" "$dir/DEMO_01.RBL" --text >/dev/null 2>"$dir/.err"
code=$?
check "a whole listing: exit code $code, not 0" [ "$code" -eq 0 ]

if [ "${WALL_SANITIZE:-OFF}" = ON ]; then
  echo "the memory limit is not tried under the sanitizer"
else
  # Just under the limit, the rendering needs many times the listing's
  # size: more than the 512 MiB the command may have.
  for ((i = 0; i < 400; i++)); do cat "$dir/DEMO_01.RBL"; done >"$dir/long.RBL"
  (ulimit -v 524288 && exec "$listing_cmd" "$dir/long.RBL" --text >/dev/null 2>"$dir/.err")
  code=$?
  check "under a memory limit: exit code $code, not 2: $(cat "$dir/.err")" [ "$code" -eq 2 ]
  check "under a memory limit: the message" has "$dir/.err" "wall-listing: out of memory rendering $dir/long.RBL"
fi

# The file-size limit: the listing cannot be written whole; the previous
# one stays, no temporary is left.
dir=$(new_job)
printf '#CONTENTS\n vorige Berechnung\n' >"$dir/DEMO_01.RBL"
(cd "$dir" && ulimit -f 64 && exec "$wall" DEMO 1 1 1 -refresh >.out 2>.err)
code=$?
check "ulimit -f: exit code $code, not 0" [ "$code" -eq 0 ]
check "ulimit -f: the reason" has "$dir/.err" "wall: no listing written: File too large: $dir/DEMO_01.RBL"
check "ulimit -f: the previous listing changed" [ "$(cat "$dir/DEMO_01.RBL")" = "#CONTENTS
 vorige Berechnung" ]
check "ulimit -f: a temporary is left: $(temporaries "$dir")" [ -z "$(temporaries "$dir")" ]
check "ulimit -f: the lock is left" [ ! -e "$dir/DEMO_01.LCK" ]
finish
