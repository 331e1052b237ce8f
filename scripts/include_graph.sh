#!/usr/bin/env bash
# Draws the include graph of the framework (checks/ and actions/) from the
# #include lines of its sources and holds it against the folder table of
# README.md: the engines (checks/, actions/) include no wing (checks/manager/,
# actions/manager/, actions/wizard/), nor does any other library of the
# program; each part includes only the parts its row of the table names,
# every included framework file exists, and no chain of includes comes back
# to the file it started from.  Hosts and tests (tests/, fuzz/, bench/) drive
# the dialogs and may include the wings.
#
# Prints the graph as its edges counted per pair of parts, then each fault
# with the file and line of the include; ends with 0 when there is none and
# with 1 otherwise (also when it finds no source to read).
#
#   bash scripts/include_graph.sh [SOURCE_FOLDER]
set -euo pipefail
top=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$top"
if [ ! -d checks ] || [ ! -d actions ]; then
  echo "include graph: no checks/ and actions/ in $top" >&2
  exit 1
fi
files=$(find checks actions -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort)
libraries="platform common dialog listing annex material masonry wall"
others=$(for d in $libraries; do if [ -d "$d" ]; then find "$d" -type f \( -name '*.h' -o -name '*.cpp' \); fi; done |
         LC_ALL=C sort)
if [ -z "$files" ]; then
  echo "include graph: no sources in $top/checks and $top/actions" >&2
  exit 1
fi
# One line per include of a framework file: "file:line:text".
includes=$(grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(checks\|actions\)/' $files $others || true)

{
  printf '%s\n' "$files" | sed 's/^/file /'
  printf '%s\n' "$includes" | sed -n 's/^\([^:]*\):\([0-9]*\):.*"\([^"]*\)".*$/include \1 \2 \3/p'
} | LC_ALL=C awk '
# The part a file belongs to: a wing, or the engine of its folder.
function part(f) {
  if (f ~ /^checks\/manager\//) return "checks/manager"
  if (f ~ /^actions\/manager\//) return "actions/manager"
  if (f ~ /^actions\/wizard\//) return "actions/wizard"
  if (f ~ /^checks\//) return "checks"
  if (f ~ /^actions\//) return "actions"
  return "outside"
}
function wing(p) { return p == "checks/manager" || p == "actions/manager" || p == "actions/wizard" }
# What each part may include: its row of the folder table in README.md.
BEGIN {
  may["actions", "actions"] = 1
  may["actions/manager", "actions"] = may["actions/manager", "actions/manager"] = 1
  may["actions/manager", "actions/wizard"] = 1
  may["actions/wizard", "actions"] = may["actions/wizard", "actions/wizard"] = 1
  may["actions/wizard", "actions/manager"] = 1
  may["checks", "checks"] = may["checks", "actions"] = 1
  may["checks/manager", "checks"] = may["checks/manager", "checks/manager"] = 1
  may["checks/manager", "actions"] = 1
  faults = 0
}
$1 == "file" { known[$2] = 1; nodes[++n] = $2; next }
$1 == "include" {
  from = $2; line = $3; to = $4
  pf = part(from); pt = part(to)
  edges[(pf == "outside" ? substr(from, 1, index(from, "/") - 1) : pf) " -> " pt]++
  if (pf == "outside") {
    if (wing(pt))
      fault[++faults] = sprintf("a library outside the framework includes a wing: %s:%s includes %s", from, line, to)
    next
  }
  if (!(to in known)) {
    fault[++faults] = sprintf("missing: %s:%s includes %s, which is not there", from, line, to)
  } else if (!wing(pf) && wing(pt)) {
    fault[++faults] = sprintf("engine includes a wing: %s:%s includes %s (%s is a wing of the dialogs; the engine %s may not include it)", from, line, to, pt, pf)
  } else if (!((pf, pt) in may)) {
    fault[++faults] = sprintf("not in the folder table: %s:%s includes %s (%s may not include %s)", from, line, to, pf, pt)
  }
  if (to in known) adj[from] = adj[from] " " to
  next
}
# Depth-first walk; a file met again while it is on the walk closes a cycle.
function walk(u, depth,   k, i, v, j, chain) {
  colour[u] = 1
  path[depth] = u
  k = split(adj[u], tmp, " ")
  for (i = 1; i <= k; i++) next_of[depth, i] = tmp[i]
  for (i = 1; i <= k; i++) {
    v = next_of[depth, i]
    if (colour[v] == 1) {
      chain = ""
      for (j = depth; j >= 1 && path[j] != v; j--) ;
      for (; j <= depth; j++) chain = chain path[j] " -> "
      fault[++faults] = sprintf("include cycle: %s%s", chain, v)
    } else if (!colour[v]) {
      walk(v, depth + 1)
    }
  }
  colour[u] = 2
}
END {
  for (e in edges) printf "%6d  %s\n", edges[e], e | "LC_ALL=C sort -k2"
  close("LC_ALL=C sort -k2")
  for (i = 1; i <= n; i++) if (!colour[nodes[i]]) walk(nodes[i], 1)
  for (i = 1; i <= faults; i++) print fault[i]
  if (faults) {
    printf "include graph: %d fault(s) in %d files\n", faults, n
    exit 1
  }
  printf "include graph: %d files, no engine or other library includes a wing, no include cycle\n", n
}'
