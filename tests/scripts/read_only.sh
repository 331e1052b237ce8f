#!/usr/bin/env bash
# Write-protected files stay as they are, mode and all, and the program
# names them: the batch job with a read-only listing ends with 0 (no
# listing written); the interactive save with a read-only model file or
# listing shows its box and goes back to the main screen with the edits,
# and ending without saving leaves both files as they were.
. "$(dirname "$0")/lib.sh"

mode() { stat -c %a "$1"; }

dir=$(new_job)
batch "$dir"
check "the first job ends with 1" [ "$code" -eq 1 ]
cp "$dir/DEMO_01.RBL" "$scratch/listing.before"
chmod 444 "$dir/DEMO_01.RBL"
batch "$dir"
check "batch, read-only listing: exit code $code, not 0" [ "$code" -eq 0 ]
check "batch, read-only listing: the reason" has "$dir/.err" "wall: no listing written: write-protected: $dir/DEMO_01.RBL"
check "batch, read-only listing: the listing changed" cmp -s "$dir/DEMO_01.RBL" "$scratch/listing.before"
check "batch, read-only listing: its mode changed" [ "$(mode "$dir/DEMO_01.RBL")" = 444 ]
check "batch, read-only listing: a temporary is left" [ -z "$(temporaries "$dir")" ]
# A read-only model file does not keep the batch job from listing it.
chmod 644 "$dir/DEMO_01.RBL"
chmod 444 "$dir/DEMO_01.INP"
batch "$dir"
check "batch, read-only model: exit code $code, not 1" [ "$code" -eq 1 ]
check "batch, read-only model: its mode changed" [ "$(mode "$dir/DEMO_01.INP")" = 444 ]

# The interactive save: the wall length edited, the save refused, the job
# ended without saving (save_failed_edited.events).
for protected in DEMO_01.INP DEMO_01.RBL; do
  dir=$(new_job)
  batch "$dir"
  cp "$dir/DEMO_01.INP" "$scratch/model.before"
  cp "$dir/DEMO_01.RBL" "$scratch/listing.before"
  chmod 444 "$dir/$protected"
  interactive "$dir" save_failed_edited.events
  what="interactive save, read-only $protected"
  check "$what: exit code $code, not 0" [ "$code" -eq 0 ]
  check "$what: the box" has "$dir/.err" "| Schreibfehler !!!
| write-protected: $dir/$protected"
  check "$what: the model changed" cmp -s "$dir/DEMO_01.INP" "$scratch/model.before"
  check "$what: its mode changed" [ "$(mode "$dir/$protected")" = 444 ]
  check "$what: a temporary is left" [ -z "$(temporaries "$dir")" ]
  # Back on the main screen the edit is there: the calculation after the
  # failed save lists the new wall length, unless the listing is the file
  # that cannot be written (then it stays as it was).
  if [ "$protected" = DEMO_01.RBL ]; then
    check "$what: the listing changed" cmp -s "$dir/DEMO_01.RBL" "$scratch/listing.before"
    # The save's box, then calculate and view's.
    boxes=$(grep -c "^| write-protected: $dir/DEMO_01.RBL\$" "$dir/.err")
    check "$what: $boxes boxes, not 2 (the save, calculate and view)" [ "$boxes" -eq 2 ]
  else
    check "$what: the edit was lost" grep -q " = 9.000 m" "$dir/DEMO_01.RBL"
  fi
done
finish
