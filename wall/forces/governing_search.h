// The search of the governing combination: for one family of checks at one
// place of the wall and every pass of one run, the combination of the
// run's combination space (wall/forces/combination_space.h) with the
// largest utilisation, each candidate judged by the check engine's row
// routine on the family's own check record (Check_Row, masonry/
// check_engine.h).  No module state.
//
// The method.  The candidates are the sums of one choice per part: a few
// thousand at a place of an ordinary wall, too many to check one by one in
// every pass, family and place.  They are built part by part, and after
// each part the sums that cannot give the largest utilisation whatever the
// parts still to come add are dropped:
//   - a check whose utilisation U is quasi-convex in its two forces (its
//     sets U <= u are convex: compression with eccentricity, N^2 / (a N -
//     b |M|), and the planned eccentricity, 3 |M| / (N d), across the wall
//     and in its plane) keeps the vertices of the convex hull of the sums
//     in (N, M): the largest U of a convex polygon lies at a vertex, and
//     adding the same forces to every sum moves the hull with them;
//   - every other check keeps, among sums that differ in one force only,
//     the two extremes of that force (or the one where U is monotone in
//     it): U of the buckling check grows with |M| and is a valley in N
//     (d/dN (N / Phi(|M|/N)) = (Phi + t Phi') / Phi^2 changes sign once,
//     also with the creep term of e_m, whose t Phi'' stays below -2 Phi');
//     the shear checks grow with |M| and |V| and fall with N (V_Rd grows
//     with the compressed width and the stress; the further wall-plane
//     modes of the German annex are valleys in N, so there both N extremes
//     stay); double bending is convex in (N, M_s, M_p) but is kept by the
//     coordinate rule, which needs no hull in three forces.  The Annex G
//     buckling reduction of the recommended values is not shown to be a
//     valley in N: its sums keep every normal force.
// Some listed verdicts fall where loads grow: a row with |n| <= 0.001 is
// not checked, double bending is "nicht erf." below 1 mm eccentricity, at
// the head and the foot the node-moment correction cuts an eccentricity
// beyond a third back to it, and under EC 6 a planned eccentricity beyond
// d/3 may be cut to U = 1 while one just within the tolerance keeps its 3
// e / d.  So the listed U is not quasi-convex along lines, and its largest
// value over a polygon of sums may lie inside.  The pruning works on the
// extended verdict (ROW_EXTENDED, the uncut row), which is never below the
// listed one and has no such fall; when the largest extended U belongs to
// a sum whose listed verdict is the same, it is the largest listed U of
// all sums.  Otherwise a branch-and-bound over every choice of every part
// settles it exactly: it starts from the worst listed verdict of the kept
// sums, and a branch is followed only while its bound, the largest
// extended U of its sums (found from the pruned sums of the parts after
// it) held to what the listed verdict allows there (below 1 mm in the
// plane no double bending; at the head and foot no U above that of the
// largest normal force at the cut's eccentricity), can beat it.
// With a floor (the worst listed row of the table) a pass whose largest
// extended U does not beat it is left at once.
#pragma once

#include <cstdint>
#include <vector>

#include "masonry/check_engine.h"
#include "masonry/design_row.h"
#include "wall/forces/combination_space.h"

struct Row_Checker;

// What one search checks: one family at one place of one run's space.
struct Governing_Query {
    const Combination_Space *space;
    int place;                   // PART_AT_...
    int32_t tag;                 // ROW_TAG_... of the rows
    Check_Family family;
    const Row_Checker *checker;  // on the family's run record
    const Row_Checker *cut;      // the node-moment correction's run record (head, foot), or NULL
    double delta_m;              // the unintended horizontal load's moment, + or - (mid-height), or 0
    int with_shear;              // the rows carry their shear forces
    // With has_floor, only a combination worse than floor counts (the
    // worst listed row: the search then skips what cannot beat it).
    int has_floor;
    Row_Verdict floor;
};

struct Governing_Combination {
    int found;            // 1 when a combination was checked
    Row_Verdict verdict;  // its listed verdict
    int pass;             // its pass in space->passes
    Design_Row row;       // its row as checked (the node-moment correction applied)
    double forces[FORCE_COMPONENTS];   // all its forces before the correction
    // The choice of each part of the pass at the place (an index into the
    // part's choices), then, with delta M, +1 or -1.
    std::vector<int> choice;
};

// The worst combination over every pass: the largest listed U, a failure
// before a passing row at the same U; on equality the earlier pass, then
// the first sum.  found 0 when the space has no pass, or with a floor when
// no combination is worse than it.
Governing_Combination Search_Governing(const Governing_Query &q);

// The row of a sum of forces f (compression positive) for q: the run's
// load planes, the query's tag, the shear forces when the rows carry them.
Design_Row Combination_Row(const Governing_Query &q, const double *f);

// The verdict of a row for q: listed, the node-moment correction applied
// first (the row as checked into *checked when given), or extended, uncut.
Row_Verdict Check_Combination_Row(const Governing_Query &q, const Design_Row &row, Row_Check_Mode mode,
                                  Design_Row *checked);
