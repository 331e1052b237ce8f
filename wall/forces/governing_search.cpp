// The search of the governing combination (wall/forces/governing_search.h).
#include "wall/forces/governing_search.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace {

// --- what a family reads and how its sums may be pruned ---------------------

enum Axis_Rule : int8_t {
    AXIS_KEEP_ALL,   // nothing known: every value of the force stays
    AXIS_KEEP_BOTH,  // U is a valley along the force: its two extremes stay
    AXIS_KEEP_MIN,   // U falls as the force grows: its least value stays
};

struct Family_Rules {
    int reads[FORCE_COMPONENTS];   // 1 for the forces the family reads
    bool hull;                     // quasi-convex in (N, its moment): the hull's vertices stay
    int moment;                    // the moment of the hull (FORCE_MY or FORCE_MX)
    Axis_Rule axis[FORCE_COMPONENTS];
};

Family_Rules Rules_Of(const Governing_Query &q)
{
    Family_Rules r{};
    const int rules = Row_Checker_Rules(q.checker);
    const auto read = [&r](std::initializer_list<int> forces, Axis_Rule rule) {
        for (int c : forces) {
            r.reads[c] = 1;
            r.axis[c] = rule;
        }
    };
    switch (q.family) {
    case FAMILY_COMPRESSION_PERP:
    case FAMILY_ECCENTRICITY_PERP:
        read({FORCE_N, FORCE_MY}, AXIS_KEEP_BOTH);
        r.hull = true;
        r.moment = FORCE_MY;
        break;
    case FAMILY_COMPRESSION_INPLANE:
    case FAMILY_ECCENTRICITY_INPLANE:
        read({FORCE_N, FORCE_MX}, AXIS_KEEP_BOTH);
        r.hull = true;
        r.moment = FORCE_MX;
        break;
    case FAMILY_COMPRESSION_BIAXIAL: read({FORCE_N, FORCE_MY, FORCE_MX}, AXIS_KEEP_BOTH); break;
    case FAMILY_BUCKLING_PERP:
        read({FORCE_N, FORCE_MY}, AXIS_KEEP_BOTH);
        if (rules == RULES_EC6_RECOMMENDED)
            r.axis[FORCE_N] = AXIS_KEEP_ALL;
        break;
    case FAMILY_BUCKLING_INPLANE: read({FORCE_N, FORCE_MX}, AXIS_KEEP_ALL); break;
    case FAMILY_SHEAR_PLATE:
        read({FORCE_MY, FORCE_VY}, AXIS_KEEP_BOTH);
        read({FORCE_N}, AXIS_KEEP_MIN);
        // The German annex shortens the length by the in-plane eccentricity
        // of a row with wall-plane shear.
        if (rules == RULES_EC6_NATIONAL)
            read({FORCE_MX, FORCE_VX}, AXIS_KEEP_BOTH);
        break;
    case FAMILY_SHEAR_WALL:
        read({FORCE_MX, FORCE_VX}, AXIS_KEEP_BOTH);
        // The further modes of the German annex are valleys in N.
        read({FORCE_N}, rules == RULES_EC6_NATIONAL ? AXIS_KEEP_BOTH : AXIS_KEEP_MIN);
        break;
    case FAMILY_MINIMUM_LOAD: read({FORCE_N}, AXIS_KEEP_MIN); break;
    default: break;
    }
    // The rows of a run for one plane carry no forces of the other.
    const int planes = q.space ? q.space->load_planes : 0;
    if (planes == 1)
        r.reads[FORCE_MX] = r.reads[FORCE_VX] = 0;
    if (planes == 2)
        r.reads[FORCE_MY] = r.reads[FORCE_VY] = 0;
    if (!q.with_shear)
        r.reads[FORCE_VX] = r.reads[FORCE_VY] = 0;
    if (!r.reads[r.moment])
        r.hull = false;
    return r;
}

// --- sums of choices --------------------------------------------------------

// A sum of the choices of the parts so far: its forces (those the family
// reads; the rest 0) and where it came from (the sum of the layer before
// and the choice added).
struct Sum {
    double f[FORCE_COMPONENTS];
    int parent;
    int choice;
};

bool Same_Except(const Sum &a, const Sum &b, int axis)
{
    for (int c = 0; c < FORCE_COMPONENTS; c++)
        if (c != axis && a.f[c] != b.f[c])
            return false;
    return true;
}

// A group of Prune_Axis: sums of equal forces but on the axis.
struct Prune_Group {
    uint64_t h;
    uint32_t first, least, most;
    bool used;
    bool mixed;   // a sum of other forces shares the hash: every sum of it stays
};

// Room the search reuses from pass to pass, so that the vectors are
// allocated once per search.
struct Search_Part;
struct Workspace {
    std::vector<Prune_Group> groups;
    std::vector<uint32_t> group_of;
    std::vector<Sum> kept, scratch;
    std::vector<Search_Part> parts;
    std::vector<std::vector<Sum>> layers, suffix;
};

// A hash of the forces of a sum that the family reads, but for axis (-1:
// every one): equal forces, equal hashes.
uint64_t Hash_Except(const Sum &s, const Family_Rules &r, int axis)
{
    uint64_t h = 0x84222325cbf29ce4ULL;
    for (int c = 0; c < FORCE_COMPONENTS; c++) {
        if (c == axis || !r.reads[c])
            continue;
        const double x = s.f[c] + 0.0;   // -0 as 0
        uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        h = (h ^ bits) * 0x100000001b3ULL;
        h ^= h >> 29;
    }
    return h;
}

// Among sums that differ in the force axis alone, keeps the two extremes
// (AXIS_KEEP_BOTH) or the least (AXIS_KEEP_MIN); with axis -1 one of sums
// of equal forces.  The sums are grouped by a hash of their other forces;
// where two sums of one hash differ in another force after all, the sums
// of that hash all stay (more sums than needed, never fewer).  The kept
// sums stay in their order.
void Prune_Axis(std::vector<Sum> &sums, const Family_Rules &r, int axis, Axis_Rule rule, Workspace &ws)
{
    if (rule == AXIS_KEEP_ALL || sums.size() < 2)
        return;
    const auto value = [&](size_t i) { return axis < 0 ? 0.0 : sums[i].f[axis]; };
    std::vector<Sum> &out = ws.kept;
    out.clear();
    if (sums.size() <= 8) {
        // A few sums (a part's own choices): each against those before it.
        uint32_t leader[8], least[8], most[8];
        for (size_t i = 0; i < sums.size(); i++) {
            leader[i] = least[i] = most[i] = static_cast<uint32_t>(i);
            for (size_t j = 0; j < i; j++)
                if (Same_Except(sums[j], sums[i], axis)) {
                    leader[i] = leader[j];
                    break;
                }
            const uint32_t l = leader[i];
            if (l != i) {
                if (value(i) < value(least[l]))
                    least[l] = static_cast<uint32_t>(i);
                if (value(i) >= value(most[l]))
                    most[l] = static_cast<uint32_t>(i);
            }
        }
        for (size_t i = 0; i < sums.size(); i++) {
            const uint32_t l = leader[i];
            if (i == least[l] ||
                (rule == AXIS_KEEP_BOTH && axis >= 0 && i == most[l] && value(most[l]) != value(least[l])))
                out.push_back(sums[i]);
        }
        sums.swap(out);
        return;
    }
    // The groups of equal other forces in an open-addressed table of their
    // hashes: each keeps its first sum, its least and its largest on the
    // axis (the first of equal least ones, the last of equal largest
    // ones), and whether a sum of another group shares its hash.
    size_t size = 16;
    while (size < 2 * sums.size())
        size *= 2;
    std::vector<Prune_Group> &table = ws.groups;
    table.assign(size, Prune_Group{});
    std::vector<uint32_t> &group_of = ws.group_of;
    group_of.resize(sums.size());
    for (size_t i = 0; i < sums.size(); i++) {
        const uint64_t h = Hash_Except(sums[i], r, axis);
        size_t at = static_cast<size_t>(h) & (size - 1);
        while (table[at].used && table[at].h != h)
            at = (at + 1) & (size - 1);
        Prune_Group &g = table[at];
        if (!g.used) {
            g = {h, static_cast<uint32_t>(i), static_cast<uint32_t>(i), static_cast<uint32_t>(i), true, false};
        } else {
            if (!Same_Except(sums[g.first], sums[i], axis))
                g.mixed = true;
            if (value(i) < value(g.least))
                g.least = static_cast<uint32_t>(i);
            if (value(i) >= value(g.most))
                g.most = static_cast<uint32_t>(i);
        }
        group_of[i] = static_cast<uint32_t>(at);
    }
    for (size_t i = 0; i < sums.size(); i++) {
        const Prune_Group &g = table[group_of[i]];
        if (g.mixed || i == g.least ||
            (rule == AXIS_KEEP_BOTH && axis >= 0 && i == g.most && value(g.most) != value(g.least)))
            out.push_back(sums[i]);
    }
    sums.swap(out);
}

// The cross product of (a - o) and (b - o) in the plane (N, m).
double Cross(const Sum &o, const Sum &a, const Sum &b, int m)
{
    return (a.f[FORCE_N] - o.f[FORCE_N]) * (b.f[m] - o.f[m]) - (a.f[m] - o.f[m]) * (b.f[FORCE_N] - o.f[FORCE_N]);
}

// The sums at the vertices of their convex hull in (N, m), counter-
// clockwise from the lowest (the least m, then the least N); a sum inside
// or on an edge is dropped.  A sum that rounding puts a hair inside or
// outside an edge may go or stay: its U differs from that of the edge's
// ends by no more than the rounding does.
void Convex_Polygon(std::vector<Sum> &sums, int m)
{
    std::sort(sums.begin(), sums.end(), [m](const Sum &a, const Sum &b) {
        return a.f[FORCE_N] != b.f[FORCE_N] ? a.f[FORCE_N] < b.f[FORCE_N] : a.f[m] < b.f[m];
    });
    sums.erase(
        std::unique(sums.begin(), sums.end(),
                    [m](const Sum &a, const Sum &b) { return a.f[FORCE_N] == b.f[FORCE_N] && a.f[m] == b.f[m]; }),
        sums.end());
    const auto below = [m](const Sum &a, const Sum &b) {
        return a.f[m] != b.f[m] ? a.f[m] < b.f[m] : a.f[FORCE_N] < b.f[FORCE_N];
    };
    if (sums.size() < 3) {
        // A point, or a segment from its lower end.
        if (sums.size() == 2 && below(sums[1], sums[0]))
            std::swap(sums[0], sums[1]);
        return;
    }
    std::vector<Sum> hull;
    hull.reserve(2 * sums.size());
    // The lower chain left to right, the upper one back.
    for (const Sum &p : sums) {
        while (hull.size() >= 2 && Cross(hull[hull.size() - 2], hull.back(), p, m) <= 0.0)
            hull.pop_back();
        hull.push_back(p);
    }
    const size_t lower = hull.size() + 1;
    for (size_t i = sums.size() - 1; i-- > 0;) {
        const Sum &p = sums[i];
        while (hull.size() >= lower && Cross(hull[hull.size() - 2], hull.back(), p, m) <= 0.0)
            hull.pop_back();
        hull.push_back(p);
    }
    hull.pop_back();   // the first point again
    const auto lowest = std::min_element(hull.begin(), hull.end(), below);
    std::rotate(hull.begin(), lowest, hull.end());
    sums.swap(hull);
}

// The Minkowski sum of two convex polygons in (N, m), each counter-
// clockwise from its lowest vertex (Convex_Polygon): its vertices, the
// sums of one vertex of each, found by merging the edges of the two in
// the order of their directions; a vertex's parent is its vertex of a,
// its choice that of its vertex of b.  At most a.size() + b.size() sums.
void Minkowski_Sum(const std::vector<Sum> &a, const std::vector<Sum> &b, int m, std::vector<Sum> &out)
{
    const size_t na = a.size(), nb = b.size();
    const auto edge = [m](const std::vector<Sum> &p, size_t i, double *d) {
        const Sum &from = p[i % p.size()], &to = p[(i + 1) % p.size()];
        d[0] = to.f[FORCE_N] - from.f[FORCE_N];
        d[1] = to.f[m] - from.f[m];
    };
    out.clear();
    size_t i = 0, j = 0;
    while (i < na || j < nb) {
        Sum t;
        for (int c = 0; c < FORCE_COMPONENTS; c++)
            t.f[c] = a[i % na].f[c] + b[j % nb].f[c];
        t.parent = static_cast<int>(i % na);
        t.choice = b[j % nb].choice;
        out.push_back(t);
        double da[2], db[2];
        edge(a, i, da);
        edge(b, j, db);
        const double cross = da[0] * db[1] - da[1] * db[0];
        const bool step_a = cross >= 0.0 && i < na, step_b = cross <= 0.0 && j < nb;
        if (step_a)
            i++;
        if (step_b)
            j++;
        if (!step_a && !step_b) {
            // The polygon whose edges are left is walked to its end.
            if (i < na)
                i++;
            else
                j++;
        }
    }
}

void Prune(std::vector<Sum> &sums, const Family_Rules &r, Workspace &ws)
{
    if (r.hull) {
        Convex_Polygon(sums, r.moment);
        return;
    }
    // Sums of equal forces are one (a rule that keeps extremes drops them
    // too).
    bool dropped = false;
    for (int c = 0; c < FORCE_COMPONENTS; c++)
        dropped = dropped || (r.reads[c] && r.axis[c] != AXIS_KEEP_ALL);
    if (!dropped)
        Prune_Axis(sums, r, -1, AXIS_KEEP_MIN, ws);
    for (int c = 0; c < FORCE_COMPONENTS; c++)
        if (r.reads[c])
            Prune_Axis(sums, r, c, r.axis[c], ws);
}

// --- the parts of a pass, as the family reads them ---------------------------

struct Search_Part {
    std::vector<Sum> choices;   // f: the choice's forces the family reads; choice: its index in the part
    std::vector<Sum> polygon;   // for a family of the hull: the choices at the vertices of theirs
    std::vector<Sum> every;     // every choice of other forces (the branch-and-bound's)
};

// The size of a layer from which its sums are pruned.
constexpr size_t PRUNE_FROM = 16;

// The sums of a layer of sums and one more part: for a family of the hull
// the vertices of their Minkowski sum, else every sum of one of each,
// pruned.  The parent of a sum is its sum in the layer, its choice that of
// the part.
void Combine(const std::vector<Sum> &layer, const Search_Part &part, const Family_Rules &r, Workspace &ws,
             std::vector<Sum> &to)
{
    if (r.hull) {
        Minkowski_Sum(layer, part.polygon, r.moment, to);
        return;
    }
    to.clear();
    if (part.choices.size() == 1) {
        // One choice moves every sum alike: what was pruned stays pruned.
        for (size_t i = 0; i < layer.size(); i++) {
            Sum t = layer[i];
            for (int x = 0; x < FORCE_COMPONENTS; x++)
                t.f[x] += part.choices[0].f[x];
            t.parent = static_cast<int>(i);
            t.choice = part.choices[0].choice;
            to.push_back(t);
        }
        return;
    }
    for (size_t i = 0; i < layer.size(); i++)
        for (const Sum &c : part.choices) {
            Sum t;
            for (int x = 0; x < FORCE_COMPONENTS; x++)
                t.f[x] = layer[i].f[x] + c.f[x];
            t.parent = static_cast<int>(i);
            t.choice = c.choice;
            to.push_back(t);
        }
    // The parts' own choices are pruned: sums of two parents fall
    // together by chance only, so that a small layer is not worth the
    // sorting (a sum kept too many is only checked once more).
    if (to.size() > PRUNE_FROM)
        Prune(to, r, ws);
}

void Project(const double *from, double *to, const Family_Rules &r)
{
    for (int c = 0; c < FORCE_COMPONENTS; c++)
        to[c] = r.reads[c] ? from[c] : 0.0;
}

// The parts of the pass into ws.parts (their vectors keep their room).
void Parts_Of(const Governing_Query &q, const Combination_Pass &pass, const Family_Rules &r, Workspace &ws)
{
    std::vector<Search_Part> &parts = ws.parts;
    const size_t count = pass.part_count + (q.delta_m != 0.0 ? 1 : 0);
    if (parts.size() < count)
        parts.resize(count);
    parts.resize(count);
    const Combination_Space &space = *q.space;
    for (size_t k = 0; k < count; k++) {
        Search_Part &sp = parts[k];
        sp.choices.clear();
        if (k < static_cast<size_t>(pass.part_count)) {
            const Combination_Part &part = space.parts[pass.first_part + k];
            const Part_Choice *choices = Part_Choices(space, part, q.place);
            for (int i = 0; i < part.count[q.place]; i++) {
                Sum c;
                Project(choices[i].f, c.f, r);
                c.parent = -1;
                c.choice = i;
                // The first choice of the same forces keeps its name.
                bool seen = false;
                for (const Sum &t : sp.choices)
                    seen = seen || Same_Except(t, c, -1);
                if (!seen)
                    sp.choices.push_back(c);
            }
            if (sp.choices.empty()) {
                Sum none{};
                none.parent = -1;
                none.choice = -1;
                sp.choices.push_back(none);
            }
        } else {
            // The unintended horizontal load, +delta M or -delta M.
            for (int sign : {1, -1}) {
                Sum c{};
                c.f[FORCE_MY] = r.reads[FORCE_MY] ? sign * q.delta_m : 0.0;
                c.parent = -1;
                c.choice = sign;
                sp.choices.push_back(c);
            }
        }
        sp.every = sp.choices;
        if (r.hull) {
            sp.polygon = sp.choices;
            Convex_Polygon(sp.polygon, r.moment);
        } else {
            // A choice that the rules drop from a part's own choices they
            // drop from every sum it enters (they hold wherever the other
            // parts move it), for the extended verdict.
            Prune(sp.choices, r, ws);
        }
    }
}

// --- the verdicts ----------------------------------------------------------------

// Whether a is worse than b: the larger U, at the same U a failure.
bool Worse(const Row_Verdict &a, const Row_Verdict &b)
{
    if (a.u != b.u)
        return a.u > b.u;
    return a.failed && !b.failed;
}

const Row_Verdict NOTHING = {-std::numeric_limits<double>::infinity(), 0};

struct Evaluator {
    const Governing_Query &q;
    Row_Verdict Extended(const double *f) const
    {
        return Check_Combination_Row(q, Combination_Row(q, f), ROW_EXTENDED, nullptr);
    }
    Row_Verdict Listed(const double *f) const
    {
        return Check_Combination_Row(q, Combination_Row(q, f), ROW_AS_LISTED, nullptr);
    }
};

bool Same_Verdict(const Row_Verdict &a, const Row_Verdict &b) { return a.u == b.u && a.failed == b.failed; }

// The pass's search.
struct Pass_Search {
    Pass_Search(const Governing_Query &query, const Family_Rules &r, Workspace &w, const Row_Verdict &floor)
        : q(query), rules(r), ws(w), parts(w.parts), suffix(w.suffix), eval{query}, best(floor)
    {
    }
    const Governing_Query &q;
    const Family_Rules &rules;
    Workspace &ws;
    const std::vector<Search_Part> &parts;
    std::vector<std::vector<Sum>> &suffix;
    Evaluator eval;
    bool taken = false;   // a sum worse than the floor was found
    Row_Verdict best;     // the floor, then the worst found
    std::vector<int> best_choice;
    double best_forces[FORCE_COMPONENTS] = {};

    // The pruned sums of the parts from k on (without their choices: they
    // bound a branch), and, over the parts from k on, the largest of two
    // linear forces and the least normal force (the dip of double
    // bending) and the largest normal force (the node-moment correction).
    std::vector<double> most_plus, most_minus, least_n, most_n;
    // ... and of each force its least and largest sum (index k x 5 + c).
    std::vector<double> least_f, most_f;

    void Take(const Row_Verdict &v, const double *f, const std::vector<int> &choice)
    {
        if (Worse(v, best)) {
            taken = true;
            best = v;
            best_choice = choice;
            std::copy(f, f + FORCE_COMPONENTS, best_forces);
        }
    }

    // The eccentricity in the plane below which double bending is not
    // checked (e_p < 1 mm): its lines Mx = +-0.001 N.
    static double Plus(const double *f) { return f[FORCE_MX] - 0.001 * f[FORCE_N]; }
    static double Minus(const double *f) { return -f[FORCE_MX] - 0.001 * f[FORCE_N]; }

    void Suffixes()
    {
        const size_t n = parts.size();
        most_plus.assign(n + 1, 0.0);
        most_minus.assign(n + 1, 0.0);
        least_n.assign(n + 1, 0.0);
        most_n.assign(n + 1, 0.0);
        least_f.assign((n + 1) * FORCE_COMPONENTS, 0.0);
        most_f.assign((n + 1) * FORCE_COMPONENTS, 0.0);
        for (size_t k = n; k-- > 0;) {
            double p = -std::numeric_limits<double>::infinity(), m = p;
            double lo[FORCE_COMPONENTS], hi[FORCE_COMPONENTS];
            std::fill(lo, lo + FORCE_COMPONENTS, std::numeric_limits<double>::infinity());
            std::fill(hi, hi + FORCE_COMPONENTS, -std::numeric_limits<double>::infinity());
            for (const Sum &c : parts[k].every) {
                p = std::max(p, Plus(c.f));
                m = std::max(m, Minus(c.f));
                for (int x = 0; x < FORCE_COMPONENTS; x++) {
                    lo[x] = std::min(lo[x], c.f[x]);
                    hi[x] = std::max(hi[x], c.f[x]);
                }
            }
            most_plus[k] = most_plus[k + 1] + p;
            most_minus[k] = most_minus[k + 1] + m;
            least_n[k] = least_n[k + 1] + lo[FORCE_N];
            most_n[k] = most_n[k + 1] + hi[FORCE_N];
            for (int x = 0; x < FORCE_COMPONENTS; x++) {
                least_f[k * FORCE_COMPONENTS + x] = least_f[(k + 1) * FORCE_COMPONENTS + x] + lo[x];
                most_f[k * FORCE_COMPONENTS + x] = most_f[(k + 1) * FORCE_COMPONENTS + x] + hi[x];
            }
        }
        if (suffix.size() < n + 1)
            suffix.resize(n + 1);
        Sum zero{};
        zero.parent = zero.choice = -1;
        suffix[n].assign(1, zero);
        for (size_t k = n; k-- > 0;)
            Combine(suffix[k + 1], parts[k], rules, ws, suffix[k]);
    }

    // A bound of the listed U of the sums f + suffix[k] that the extended
    // U does not see (NULL: none): double bending is not checked when every
    // sum below keeps an eccentricity in the plane below 1 mm; at the head
    // and the foot the node-moment correction holds an eccentricity across
    // the wall at a third of the section, so that no sum below is worse
    // than the largest normal force at the cut's limit.
    bool Listed_Bound(size_t k, const double *f, Row_Verdict *out) const
    {
        if (q.family == FAMILY_COMPRESSION_BIAXIAL) {
            const double n_min = f[FORCE_N] + least_n[k];
            if (Plus(f) + most_plus[k] < 0.0 && Minus(f) + most_minus[k] < 0.0 && n_min > 0.001) {
                *out = {0.0, 0};
                return true;
            }
        }
        if (q.cut && q.family == FAMILY_COMPRESSION_PERP) {
            const double n_max = f[FORCE_N] + most_n[k];
            if (n_max > 0.001) {
                double g[FORCE_COMPONENTS] = {};
                g[FORCE_N] = n_max;
                g[FORCE_MY] = n_max * (Row_Checker_Thickness(q.cut) / 3.0 + 0.0005);
                *out = Check_Row(q.checker, q.family, Combination_Row(q, g), ROW_AS_LISTED, nullptr);
                return true;
            }
        }
        if (q.cut && q.family == FAMILY_SHEAR_PLATE) {
            // The cut holds |M| to the third of the section times N; at a
            // fixed eccentricity V_Rd grows with N, so that no sum below is
            // worse than the least normal force at the cut's eccentricity
            // with the largest shear (where the forces in the wall plane,
            // which the German annex reads too, are 0 throughout).
            const auto lo = [&](int c) { return f[c] + least_f[k * FORCE_COMPONENTS + c]; };
            const auto hi = [&](int c) { return f[c] + most_f[k * FORCE_COMPONENTS + c]; };
            const double n_min = lo(FORCE_N);
            const bool in_plane = (rules.reads[FORCE_MX] && (lo(FORCE_MX) != 0.0 || hi(FORCE_MX) != 0.0)) ||
                                  (rules.reads[FORCE_VX] && (lo(FORCE_VX) != 0.0 || hi(FORCE_VX) != 0.0));
            if (n_min > 0.001 && !in_plane) {
                double g[FORCE_COMPONENTS] = {};
                g[FORCE_N] = n_min;
                g[FORCE_MY] = n_min * (Row_Checker_Thickness(q.cut) / 3.0 + 0.0005);
                g[FORCE_VY] = std::max(std::fabs(lo(FORCE_VY)), std::fabs(hi(FORCE_VY)));
                *out = Check_Row(q.checker, q.family, Combination_Row(q, g), ROW_EXTENDED, nullptr);
                return true;
            }
        }
        return false;
    }

    // The largest extended U of the sums f + suffix[k], held to what the
    // listed verdict allows there.
    Row_Verdict Bound(size_t k, const double *f) const
    {
        Row_Verdict listed = NOTHING;
        const bool held = Listed_Bound(k, f, &listed);
        if (held && listed.u == 0.0 && !listed.failed)
            return listed;
        Row_Verdict bound = NOTHING;
        for (const Sum &t : suffix[k]) {
            double g[FORCE_COMPONENTS];
            for (int c = 0; c < FORCE_COMPONENTS; c++)
                g[c] = f[c] + t.f[c];
            const Row_Verdict v = eval.Extended(g);
            if (Worse(v, bound))
                bound = v;
        }
        if (held && Worse(bound, listed))
            return listed;
        return bound;
    }

    // Branch and bound over the parts from k on, the sum so far f: the
    // branches in the order of their bounds, each only while its bound
    // can beat the best listed verdict found.
    void Branch(size_t k, const double *f, std::vector<int> &choice)
    {
        if (k == parts.size()) {
            Take(eval.Listed(f), f, choice);
            return;
        }
        struct Child {
            size_t i;
            Row_Verdict bound;
            double g[FORCE_COMPONENTS];
        };
        std::vector<Child> children;
        const std::vector<Sum> &every = parts[k].every;
        children.reserve(every.size());
        for (size_t i = 0; i < every.size(); i++) {
            Child ch;
            ch.i = i;
            for (int x = 0; x < FORCE_COMPONENTS; x++)
                ch.g[x] = f[x] + every[i].f[x];
            ch.bound = Bound(k + 1, ch.g);
            children.push_back(ch);
        }
        std::stable_sort(children.begin(), children.end(),
                         [](const Child &a, const Child &b) { return Worse(a.bound, b.bound); });
        for (const Child &ch : children) {
            if (!Worse(ch.bound, best))
                return;
            choice.push_back(every[ch.i].choice);
            Branch(k + 1, ch.g, choice);
            choice.pop_back();
        }
    }

    // An upper bound of the extended U of every sum of the pass: its
    // largest value at the corners of the box the sums span (each force
    // from the sum of the parts' least to that of their largest), for U is
    // a valley along each force the family reads, or falls along it (then
    // its least value is the corner), or is quasi-convex in its two forces.
    // False where a force keeps every value (no such rule).
    bool Box_Bound(Row_Verdict *out) const
    {
        double lo[FORCE_COMPONENTS] = {}, hi[FORCE_COMPONENTS] = {};
        for (const Search_Part &p : parts) {
            double a[FORCE_COMPONENTS], b[FORCE_COMPONENTS];
            for (int c = 0; c < FORCE_COMPONENTS; c++) {
                a[c] = std::numeric_limits<double>::infinity();
                b[c] = -a[c];
            }
            for (const Sum &x : p.every)
                for (int c = 0; c < FORCE_COMPONENTS; c++) {
                    a[c] = std::min(a[c], x.f[c]);
                    b[c] = std::max(b[c], x.f[c]);
                }
            for (int c = 0; c < FORCE_COMPONENTS; c++) {
                lo[c] += a[c];
                hi[c] += b[c];
            }
        }
        int axes[FORCE_COMPONENTS], n = 0;
        double corner[FORCE_COMPONENTS] = {};
        for (int c = 0; c < FORCE_COMPONENTS; c++) {
            if (!rules.reads[c])
                continue;
            if (rules.axis[c] == AXIS_KEEP_ALL)
                return false;
            corner[c] = lo[c];
            if (rules.axis[c] == AXIS_KEEP_BOTH && hi[c] != lo[c])
                axes[n++] = c;
        }
        Row_Verdict bound = NOTHING;
        for (int bits = 0; bits < (1 << n); bits++) {
            for (int i = 0; i < n; i++)
                corner[axes[i]] = bits >> i & 1 ? hi[axes[i]] : lo[axes[i]];
            const Row_Verdict v = eval.Extended(corner);
            if (Worse(v, bound))
                bound = v;
        }
        *out = bound;
        return true;
    }

    void Run()
    {
        // A pass that cannot beat the floor however its parts combine.
        Row_Verdict box;
        if (Box_Bound(&box) && !Worse(box, best))
            return;
        // The sums of every part, pruned after each.
        std::vector<std::vector<Sum>> &layers = ws.layers;
        if (layers.size() < parts.size() + 1)
            layers.resize(parts.size() + 1);
        Sum zero{};
        zero.parent = zero.choice = -1;
        layers[0].assign(1, zero);
        for (size_t k = 0; k < parts.size(); k++)
            Combine(layers[k], parts[k], rules, ws, layers[k + 1]);
        // The largest extended U; where one of its sums has the same listed
        // verdict, that is the largest listed U of all sums.
        const std::vector<Sum> &last = layers[parts.size()];
        std::vector<Row_Verdict> extended(last.size());
        Row_Verdict top = NOTHING;
        for (size_t i = 0; i < last.size(); i++) {
            extended[i] = eval.Extended(last[i].f);
            if (Worse(extended[i], top))
                top = extended[i];
        }
        // No sum of the pass beats the floor (a listed verdict is never
        // above the extended one).
        if (!Worse(top, best))
            return;
        // The listed verdicts of the kept sums: the worst of them starts
        // the branch-and-bound (and ends the search where it reaches the
        // largest extended U).
        const auto choice_of = [&](size_t i) {
            std::vector<int> choice(parts.size());
            int at = static_cast<int>(i);
            for (size_t k = parts.size(); k-- > 0;) {
                choice[k] = layers[k + 1][at].choice;
                at = layers[k + 1][at].parent;
            }
            return choice;
        };
        size_t seed = 0;
        Row_Verdict seed_verdict = NOTHING;
        for (size_t i = 0; i < last.size(); i++) {
            const Row_Verdict v = Same_Verdict(extended[i], top) ? eval.Listed(last[i].f) : NOTHING;
            if (Same_Verdict(v, top)) {
                Take(top, last[i].f, choice_of(i));
                return;
            }
            if (Worse(v, seed_verdict)) {
                seed = i;
                seed_verdict = v;
            }
        }
        for (size_t i = 0; i < last.size(); i++) {
            if (Same_Verdict(extended[i], top))
                continue;
            const Row_Verdict v = eval.Listed(last[i].f);
            if (Worse(v, seed_verdict)) {
                seed = i;
                seed_verdict = v;
            }
        }
        if (!last.empty())
            Take(seed_verdict, last[seed].f, choice_of(seed));
        Suffixes();
        std::vector<int> choice;
        const double none[FORCE_COMPONENTS] = {};
        Branch(0, none, choice);
    }
};

}  // namespace

Design_Row Combination_Row(const Governing_Query &q, const double *f)
{
    Design_Row row{};
    row.tag = q.tag;
    row.n = -f[FORCE_N];
    row.m_perp = f[FORCE_MY];
    row.m_inplane = f[FORCE_MX];
    if (q.with_shear) {
        row.v_perp = f[FORCE_VY];
        row.v_inplane = f[FORCE_VX];
    }
    const int planes = q.space ? q.space->load_planes : 0;
    if (planes == 1)
        row.m_inplane = row.v_inplane = 0.0;
    if (planes == 2)
        row.m_perp = row.v_perp = 0.0;
    return row;
}

Row_Verdict Check_Combination_Row(const Governing_Query &q, const Design_Row &row, Row_Check_Mode mode,
                                  Design_Row *checked)
{
    Design_Row r = row;
    // The node-moment correction of the listed rows: an eccentricity across
    // the wall beyond a third of the section is cut back to it.
    if (mode == ROW_AS_LISTED && q.cut) {
        Row_Check_Output cut;
        Check_Row(q.cut, FAMILY_COMPRESSION_PERP, r, ROW_AS_LISTED, &cut);
        if (cut.row.cut_perp)
            r.m_perp = cut.row.m_perp_used;
    }
    if (checked)
        *checked = r;
    return Check_Row(q.checker, q.family, r, mode, nullptr);
}

Governing_Combination Search_Governing(const Governing_Query &q)
{
    assert(q.space && q.checker);
    Governing_Combination g{};
    const Family_Rules rules = Rules_Of(q);
    Workspace ws;
    for (int p = 0; p < static_cast<int>(q.space->passes.size()); p++) {
        Parts_Of(q, q.space->passes[p], rules, ws);
        Pass_Search s(q, rules, ws, g.found ? g.verdict : q.has_floor ? q.floor : NOTHING);
        s.Run();
        if (!s.taken)
            continue;
        if (!g.found || Worse(s.best, g.verdict)) {
            g.found = 1;
            g.verdict = s.best;
            g.pass = p;
            g.choice = s.best_choice;
            std::copy(s.best_forces, s.best_forces + FORCE_COMPONENTS, g.forces);
        }
    }
    if (!g.found)
        return g;
    // The combination's every force (the search kept those its family
    // reads), for the row the tables list.
    const Combination_Pass &pass = q.space->passes[g.pass];
    double full[FORCE_COMPONENTS] = {};
    for (int k = 0; k < pass.part_count && k < static_cast<int>(g.choice.size()); k++) {
        const Combination_Part &part = q.space->parts[pass.first_part + k];
        if (g.choice[k] >= 0 && g.choice[k] < part.count[q.place])
            for (int c = 0; c < FORCE_COMPONENTS; c++)
                full[c] += Part_Choices(*q.space, part, q.place)[g.choice[k]].f[c];
    }
    if (static_cast<int>(g.choice.size()) > pass.part_count)
        full[FORCE_MY] += g.choice.back() * q.delta_m;
    std::copy(full, full + FORCE_COMPONENTS, g.forces);
    Check_Combination_Row(q, Combination_Row(q, full), ROW_AS_LISTED, &g.row);
    return g;
}
