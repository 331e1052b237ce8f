#!/usr/bin/env bash
# Checks that every tracked C++ source (*.cpp, *.h) is laid out as
# .clang-format states, with clang-format-19 named explicitly: another
# version lays out the same code differently, so the check pins the one the
# tree was formatted with.  Names each file that differs and exits non-zero;
# a missing clang-format-19 or a missing file list is a failure too, never a
# silent pass.  `clang-format-19 -i FILE` lays a named file out.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-19
if ! command -v "$formatter" >/dev/null 2>&1; then
  echo "format check: $formatter not found (bash scripts/install_deps.sh installs it)" >&2
  exit 2
fi
if ! list=$(git ls-files -- '*.cpp' '*.h' 2>/dev/null) || [ -z "$list" ]; then
  echo "format check: no tracked C++ sources found (not a git work tree?)" >&2
  exit 2
fi
# One formatter run per file, four at a time; a file that differs (or that
# the formatter cannot read) prints its name.
failed=$(git ls-files -z -- '*.cpp' '*.h' |
  xargs -0 -P 4 -n 1 sh -c '"$0" --dry-run -Werror "$1" >/dev/null 2>&1 || printf "%s\n" "$1"' "$formatter" |
  LC_ALL=C sort)
if [ -n "$failed" ]; then
  count=$(printf '%s\n' "$failed" | wc -l)
  printf '%s\n' "$failed" | sed 's/^/not formatted: /'
  echo "format check: $count file(s) differ from .clang-format ($formatter -i FILE lays one out)" >&2
  exit 1
fi
echo "format check: $(printf '%s\n' "$list" | wc -l) files as .clang-format states"
