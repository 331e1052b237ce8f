#!/usr/bin/env bash
# A save that meets a full disk (a preloaded library fails the writes of
# the chosen file with ENOSPC, tests/shim/enospc_shim.cpp), followed by
# "end without saving": the old model file and the old listing stay byte
# for byte, one box names the reason and the file, and no temporary is
# left.  Once for the model file, once for the listing.
. "$(dirname "$0")/lib.sh"

shim="$build/enospc_shim.so"
[ -f "$shim" ] || { echo "no $shim: skipped"; exit 77; }

for full in DEMO_01.INP DEMO_01.RBL; do
  dir=$(new_job)
  batch "$dir"
  check "the first job ends with 1" [ "$code" -eq 1 ]
  cp "$dir/DEMO_01.INP" "$scratch/model.before"
  cp "$dir/DEMO_01.RBL" "$scratch/listing.before"
  # The wall length edited to 9 m, saved (refused), then ended without
  # saving (save_only_then_unsaved.events).
  # (A preloaded library must not upset the sanitizer's runtime.)
  interactive "$dir" save_only_then_unsaved.events env LD_PRELOAD="$shim" WALL_TEST_ENOSPC="$full.tmp" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
  what="a full disk for $full"
  check "$what: exit code $code, not 0" [ "$code" -eq 0 ]
  check "$what: the box" has "$dir/.err" "| Schreibfehler !!!
| No space left on device: $dir/$full"
  boxes=$(grep -c '^| Schreibfehler !!!$' "$dir/.err")
  check "$what: $boxes boxes for one failed save" [ "$boxes" -eq 1 ]
  check "$what: the model changed" cmp -s "$dir/DEMO_01.INP" "$scratch/model.before"
  check "$what: the listing changed" cmp -s "$dir/DEMO_01.RBL" "$scratch/listing.before"
  check "$what: a temporary is left: $(temporaries "$dir")" [ -z "$(temporaries "$dir")" ]
  check "$what: the lock is left" [ ! -e "$dir/DEMO_01.LCK" ]
done
finish
