#!/usr/bin/env bash
# A symbolic link at each file the program writes (the listing, the error
# file, the lock, and the model file at an interactive save), pointing out
# of the job folder, dangling or not: the file outside never changes, no
# file appears where a dangling link points, and the link stays a link.
. "$(dirname "$0")/lib.sh"

outside="$scratch/outside"
mkdir -p "$outside"

for name in DEMO_01.RBL DEMO_01.ERR DEMO_01.LCK; do
  for kind in file dangling; do
    dir=$(new_job)
    target="$outside/$name.$kind"
    rm -f "$target"
    [ "$kind" = file ] && printf 'fremd\n' >"$target"
    ln -s "$target" "$dir/$name"
    batch "$dir"
    what="a $kind link at $name"
    if [ "$kind" = file ]; then
      check "$what: the file outside changed" [ "$(cat "$target")" = fremd ]
    else
      check "$what: a file appeared outside" [ ! -e "$target" ]
    fi
    check "$what: the link is gone" [ -L "$dir/$name" ]
    check "$what: no temporary is left" [ -z "$(temporaries "$dir")" ]
    check "$what: the refusal is named: $(cat "$dir/.err")" grep -q "$dir/$name" "$dir/.err"
    case $name in
    DEMO_01.RBL)
      check "$what: exit code $code, not 0 (no listing)" [ "$code" -eq 0 ]
      check "$what: the reason" has "$dir/.err" "no listing written: a symbolic link, not written through: $dir/$name"
      ;;
    DEMO_01.ERR)
      # The listing is written all the same.
      check "$what: exit code $code, not 1" [ "$code" -eq 1 ]
      check "$what: no listing" [ -f "$dir/DEMO_01.RBL" ] ;;
    DEMO_01.LCK)
      check "$what: exit code $code, not 1" [ "$code" -eq 1 ]
      check "$what: the reason" has "$dir/.err" \
        "wall: the lock file $dir/$name cannot be made (a symbolic link, not written through)"
      check "$what: no listing" [ -f "$dir/DEMO_01.RBL" ] ;;
    esac
  done
done

# The model file linked out of the folder: read through the link, never
# written through it; the save says so and keeps the session.
dir=$(new_job)
mv "$dir/DEMO_01.INP" "$outside/model.INP"
ln -s "$outside/model.INP" "$dir/DEMO_01.INP"
before=$(cat "$outside/model.INP")
interactive "$dir" save_only.events
check "the linked model: the file outside changed" [ "$(cat "$outside/model.INP")" = "$before" ]
check "the linked model: the link is gone" [ -L "$dir/DEMO_01.INP" ]
check "the linked model: exit code $code, not 0" [ "$code" -eq 0 ]
check "the linked model: the box names the link" \
  has "$dir/.err" "| a symbolic link, not written through: $dir/DEMO_01.INP"
check "the linked model: no listing written beside it" [ ! -e "$dir/DEMO_01.RBL" ]
check "the linked model: no temporary is left" [ -z "$(temporaries "$dir")" ]
finish
