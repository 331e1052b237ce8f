// Wall-head loads and beam loads: the forces of one load row in its upper
// and lower variant, and the load dispersion of beams and girders.
#include "wall/forces/head_loads.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <initializer_list>

#include "wall/model/wall_model.h"

void Head_Load_Forces(const Wall_Model *m, int row, int lead, Combination_Run run, int kind_mask, int combination_off,
                      int partial_factors_off, int variable_unfavourable, double length, double e_foot, double e_head,
                      double height, int use_head, Head_Load_Variants *out)
{
    assert(m && out && row >= 0 && row < WALL_LOAD_ROWS && height > 0);
    *out = Head_Load_Variants{};
    const Head_Load_Row &r = m->head_loads[row];

    const double f = (length > 0.001 && r.l_z > length) ? r.l_z / length : 1.0;
    const double d = f * (r.p_za + r.p_ze) / 2;
    const double a = length / 12 * f * (r.p_ze - r.p_za);

    // The factors are those of Get_Load_Factors; this load forms them itself
    // and marks the flags as the listing expects.
    double F = 0.0, E = 0.0;
    int kind = r.kind;
    if ((kind == LOAD_KIND_ACCIDENTAL || kind == LOAD_KIND_SEISMIC))
        kind = Exceptional_Load_Factor(kind, run, kind_mask) > 0 ? LOAD_KIND_DESIGN : -1;
    switch (kind) {
    case LOAD_KIND_DESIGN: F = E = 1.0; break;
    case LOAD_KIND_PERMANENT:
        Partial_Factors(kind, run, kind_mask, partial_factors_off, variable_unfavourable, &F, &E);
        // The option makes every permanent load unfavourable, the wall-head
        // loads as the slabs and the self-weight.
        if (m->options && m->options->permanent_unfavourable)
            E = F;
        Factor_Use_Flags.permanent_used = 1;
        break;
    case LOAD_KIND_VARIABLE: {
        Partial_Factors(kind, run, kind_mask, partial_factors_off, variable_unfavourable, &F, &E);
        const double psi = Combination_Factor(run, lead, r.category, kind_mask, combination_off);
        F *= psi;
        E *= psi;
        Factor_Use_Flags.variable_used = 1;
        if (r.category >= 0 && r.category < ACTION_CATEGORIES)
            Factor_Use_Flags.category_used[r.category] = 1;
        break;
    }
    default: return;
    }

    const double factor[2] = {F, E};
    for (int v = 0; v < 2; v++) {
        out->n[v] = factor[v] * d;
        out->mx[v] = factor[v] * a;
        if (use_head && std::fabs(e_head) > 0.001)
            out->my[v] = e_head * out->n[v];
        else if (!use_head && std::fabs(e_foot) > 0.001)
            out->my[v] = e_foot * out->n[v];
        out->vy[v] = (e_head - e_foot) * out->n[v] / height;
        out->vx[v] = factor[v] * r.p_x;
    }
}

namespace {

// The forces of one variant of a beam load.
struct Beam_Forces {
    double n_head, n_pad, n_mid, n_foot;
    double my_head, my_pad, my_mid, my_foot;
    double v_head, v_mid, v;
};

// Dispersion length at depth z for the bearing width b: full spread on one
// side, on the other up to the nearer free wall end r, at most the wall.
double Dispersion(double z, double b, double c, double r, double L)
{
    return std::min(b + z * c + std::min(z * c, r), L);
}

// Adds the chosen variants into one max/min pair of states.  key is the
// quantity the pair is chosen by; components lists (component, value) of
// each variant.
struct Added {
    int component;
    double Beam_Forces::*value;
};

void Add_Pair(Extreme_Set *set, int max_state, int min_state, double Beam_Forces::*key, const Beam_Forces (&f)[2],
              std::initializer_list<Added> parts)
{
    const int up = (f[0].*key > f[1].*key - 0.001) ? 0 : 1;
    const int low = 1 - up;
    for (const Added &p : parts) {
        set->value[p.component][max_state] += f[up].*(p.value);
        set->value[p.component][min_state] += f[low].*(p.value);
    }
}

// What every step of a beam load reads: the beams' sizes from the model
// [m], the two variants' loads, the spacing s and the free edge r, and the
// forces of the two variants the steps fill.
struct Beam_Load {
    const Wall_Model *m;
    int kind;        // Wall_Beam_Kind
    double L;        // wall length [m]
    double b1, b2;   // bearing widths
    double e;        // eccentricity of the beams' load
    double t;        // web height or pad thickness
    bool spread;     // the load spreads (angle at least 0.001 degrees)
    double c;        // cot of the angle: spread per depth
    double F1[2], F2[2];
    double s, r;     // spacing of the beams, free edge beside the first
    Beam_Forces f[2];
};

Beam_Load Beam_Load_Of(const Wall_Model *m, double L, double F1_up, double F1_low, double F2_up, double F2_low)
{
    Beam_Load b{};
    b.m = m;
    b.kind = m->beam_kind;
    b.L = L;
    b.b1 = m->beam_width_1 * 0.01;
    b.b2 = m->beam_width_2 * 0.01;
    b.e = m->beam_eccentricity * 0.01;
    b.t = m->beam_web_height * 0.01;
    const double angle = m->spread_angle;
    b.spread = angle >= 0.001;
    b.c = angle > 0.001 ? 1 / std::tan(angle * 0.017453292519943295) : 0.0;
    b.F1[0] = F1_up, b.F1[1] = F1_low;
    b.F2[0] = F2_up, b.F2[1] = F2_low;
    return b;
}

// The bearing forces of the first girder, and of the second of two.
void Bearing_Results(const Beam_Load &b, double results[BEAM_RESULTS])
{
    results[BEAM_BEARING_MAX] = std::max(b.F1[0], b.F1[1]);
    results[BEAM_BEARING_MIN] = std::min(b.F1[0], b.F1[1]);
    if (b.kind == BEAM_TWO_GIRDERS) {
        results[BEAM_BEARING_2_MAX] = std::max(b.F2[0], b.F2[1]);
        results[BEAM_BEARING_2_MIN] = std::min(b.F2[0], b.F2[1]);
    }
}

// The normal force at the head under the bearings, the spacing and the free
// edge; false when the wall carries no beams (every force stays 0).
bool Head_Forces(Beam_Load *b, double free_edge, double results[BEAM_RESULTS])
{
    const Wall_Model *m = b->m;
    const double L = b->L, b1 = b->b1, b2 = b->b2;
    Beam_Forces *f = b->f;
    if (b->kind == BEAM_TWO_GIRDERS) {
        b->s = std::max(L - (b1 + b2) / 2, (b1 + b2) / 2);
        b->r = 0.0;
        assert(b1 > 0);
        f[0].n_head = b->F1[0] / b1;
        f[1].n_head = b->F1[1] / b1;
        if (m->beam_width_2 > 0.1) {
            f[0].n_head = std::max(b->F1[0] / b1, b->F2[0] / b2);
            f[1].n_head = std::min(b->F1[1] / b1, b->F2[1] / b2);
            results[BEAM_WIDTH_2] = b2;
        }
        results[BEAM_WIDTH_1] = b1;
        b->e = 0.0;
        return true;
    }
    b->s = m->beam_spacing >= 0.001 ? m->beam_spacing : L - b1 / 2;
    b->r = std::min(free_edge, m->beam_offset) * 0.01;
    if (b->kind == BEAM_DOWNSTAND || b->kind == BEAM_GIRDER) {
        assert(b1 > 0);
        for (int v = 0; v < 2; v++)
            f[v].n_head = b->F1[v] / b1;
        results[BEAM_WIDTH_1] = b1;
        return true;
    }
    return false;
}

// The pad under a girder: its load spread over the pad's thickness.
void Pad_Forces(Beam_Load *b, double results[BEAM_RESULTS])
{
    Beam_Forces *f = b->f;
    if (!(b->kind == BEAM_GIRDER && b->m->load_pad_on && b->t > 0.001))
        return;
    if (b->spread) {
        const double lp = Dispersion(b->t, b->b1, b->c, b->r, b->L);
        results[BEAM_PAD_LENGTH] = lp;
        for (int v = 0; v < 2; v++)
            f[v].n_pad = b->F1[v] / lp;
        if (f[0].n_pad < 0 && b->b1 / 2 < b->s)
            f[0].n_pad = f[1].n_pad = 0.0;
    } else {
        for (int v = 0; v < 2; v++)
            f[v].n_pad = f[v].n_head;
    }
}

// The zone of girder 2 overlaps that of girder 1 where the two spread
// lengths meet; girder 1's length is shortened by the spacing each time.
void Overlap(Beam_Load *b, double length_1, double length_2, double Beam_Forces::*n)
{
    Beam_Forces *f = b->f;
    const double s = b->s;
    if (!(s > (b->b1 + b->b2) / 2))
        return;
    double l = length_1;
    while (s + 0.001 < l) {
        for (int v = 0; v < 2; v++)
            f[v].*n += b->F2[v] / length_2;
        l -= s;
    }
    if (f[0].*n < b->F2[0] / length_2)
        for (int v = 0; v < 2; v++)
            f[v].*n = b->F2[v] / length_2;
}

// The normal force at mid-height of a held wall, below the pad.
void Mid_Height_Forces(Beam_Load *b, int support_kind, double height, double results[BEAM_RESULTS])
{
    Beam_Forces *f = b->f;
    if (!(support_kind >= SUPPORT_TWO_SIDED && height / 2 - b->t > 0.001))
        return;
    if (!b->spread) {
        for (int v = 0; v < 2; v++)
            f[v].n_mid = b->F1[v] / b->b1;
        return;
    }
    const double lm = Dispersion(height / 2, b->b1, b->c, b->r, b->L);
    results[BEAM_MID_LENGTH] = lm;
    for (int v = 0; v < 2; v++)
        f[v].n_mid = b->F1[v] / lm;
    if (b->kind == BEAM_TWO_GIRDERS && b->b2 > 0.001) {
        const double lm2 = std::min(b->b2 + (height / 2) * b->c, b->L);
        results[BEAM_MID_LENGTH_2] = lm2;
        Overlap(b, lm, lm2, &Beam_Forces::n_mid);
    }
}

// The normal force at the foot.
void Foot_Forces(Beam_Load *b, double height, double results[BEAM_RESULTS])
{
    Beam_Forces *f = b->f;
    if (!b->spread) {
        for (int v = 0; v < 2; v++)
            f[v].n_foot = b->F1[v] / b->b1;
        return;
    }
    const double lf = Dispersion(height, b->b1, b->c, b->r, b->L);
    results[BEAM_FOOT_LENGTH] = lf;
    for (int v = 0; v < 2; v++)
        f[v].n_foot = b->F1[v] / lf;
    if (b->kind == BEAM_TWO_GIRDERS && b->b2 > 0.001) {
        const double lf2 = std::min(b->b2 + height * b->c, b->L);
        results[BEAM_FOOT_LENGTH_2] = lf2;
        Overlap(b, lf, lf2, &Beam_Forces::n_foot);
    }
}

// Moments and shears across the wall, each variant with its own forces.
void Moments_And_Shears(Beam_Load *b, int support_kind, double height, double e_foot)
{
    const double e = b->e, t = b->t;
    for (int v = 0; v < 2; v++) {
        Beam_Forces &x = b->f[v];
        if (std::fabs(e) > 0.001) {
            x.my_head = -x.n_head * e;
            if (support_kind < SUPPORT_TWO_SIDED) {
                x.my_foot = -x.n_foot * e;
                x.my_mid = -x.n_mid * e;
            } else {
                x.my_foot = 0.0;
                x.my_mid = -x.n_mid * e / 2;
            }
        }
        if (std::fabs(e_foot) > 0.001) {
            x.my_pad = b->m->beam_web_height > 0.1 ? x.n_pad * e_foot * t / height : 0.0;
            x.my_foot = x.n_foot * e_foot;
            x.my_mid = x.n_mid * (e_foot - e) / 2;
        }
        x.v = (x.my_head - x.my_foot) / height;
        if (b->kind == BEAM_DOWNSTAND) {
            x.v_head = 0.0;
            x.v_mid = x.v / 2;
        } else {
            x.v_head = x.v;
            x.v_mid = x.v;
        }
    }
}

// The two variants into the extreme states: each max/min pair takes the
// variant its key chooses.
void Add_Beam_States(Extreme_Set *set, const Beam_Forces (&f)[2])
{
    using B = Beam_Forces;
    Add_Pair(set, 0, 1, &B::n_head, f, {{FORCE_N, &B::n_head}, {FORCE_MY, &B::my_head}, {FORCE_VY, &B::v_head}});
    Add_Pair(set, 2, 3, &B::n_foot, f, {{FORCE_N, &B::n_foot}, {FORCE_MY, &B::my_foot}, {FORCE_VY, &B::v}});
    Add_Pair(set, 4, 5, &B::n_mid, f, {{FORCE_N, &B::n_mid}, {FORCE_MY, &B::my_mid}, {FORCE_VY, &B::v_mid}});
    Add_Pair(set, 6, 7, &B::n_pad, f, {{FORCE_N, &B::n_pad}, {FORCE_MY, &B::my_pad}});
    Add_Pair(set, 8, 9, &B::my_head, f, {{FORCE_MY, &B::my_head}, {FORCE_N, &B::n_head}, {FORCE_VY, &B::v_head}});
    Add_Pair(set, 10, 11, &B::my_foot, f, {{FORCE_MY, &B::my_foot}, {FORCE_N, &B::n_foot}, {FORCE_VY, &B::v}});
    Add_Pair(set, 12, 13, &B::my_mid, f, {{FORCE_MY, &B::my_mid}, {FORCE_N, &B::n_mid}, {FORCE_VY, &B::v_mid}});
    Add_Pair(set, 14, 15, &B::my_pad, f, {{FORCE_MY, &B::my_pad}, {FORCE_N, &B::n_pad}});
    Add_Pair(set, 42, 45, &B::v_head, f, {{FORCE_VY, &B::v_head}, {FORCE_N, &B::n_head}, {FORCE_MY, &B::my_head}});
    Add_Pair(set, 43, 46, &B::v, f, {{FORCE_VY, &B::v}, {FORCE_N, &B::n_foot}, {FORCE_MY, &B::my_foot}});
    Add_Pair(set, 44, 47, &B::v_mid, f, {{FORCE_VY, &B::v_mid}, {FORCE_N, &B::n_mid}, {FORCE_MY, &B::my_mid}});

    // The in-plane states carry the normal force only: upper to max, lower to min.
    const struct {
        int max_a, max_b, min_a, min_b;
        double B::*n;
    } inplane[] = {
        {22, 36, 23, 39, &B::n_head},
        {24, 37, 25, 40, &B::n_foot},
        {26, 38, 27, 41, &B::n_mid},
    };
    for (const auto &p : inplane) {
        set->value[FORCE_N][p.max_a] += f[0].*p.n;
        set->value[FORCE_N][p.max_b] += f[0].*p.n;
        set->value[FORCE_N][p.min_a] += f[1].*p.n;
        set->value[FORCE_N][p.min_b] += f[1].*p.n;
    }
}

}  // namespace

void Beam_Load_Forces(const Wall_Model *m, Extreme_Set *set, int support_kind, double L, double height, double e_foot,
                      double free_edge, double F1_up, double F1_low, double F2_up, double F2_low,
                      double results[BEAM_RESULTS])
{
    assert(m && set && results && height > 0 && L > 0);
    for (int i = 0; i < BEAM_RESULTS; i++)
        results[i] = 0.0;
    Beam_Load b = Beam_Load_Of(m, L, F1_up, F1_low, F2_up, F2_low);
    Bearing_Results(b, results);
    if (!Head_Forces(&b, free_edge, results))
        return;   // no beams: every force 0
    Pad_Forces(&b, results);
    Mid_Height_Forces(&b, support_kind, height, results);
    Foot_Forces(&b, height, results);
    Moments_And_Shears(&b, support_kind, height, e_foot);
    Add_Beam_States(set, b.f);
}
