// Slab-wall node moments to DIN 1053-100 (the 5 % rule and the frame
// formula), the parts both methods share, and the masonry modulus E_M of
// the stiffnesses.
#include "wall/forces/node_moments.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "material/masonry_material.h"
#include "material/masonry_values.h"
#include "material/unit_catalogue.h"
#include "wall/forces/node_frame.h"
#include "wall/forces/slab_loads.h"
#include "wall/model/wall_model.h"

// --- Shared parts -----------------------------------------------------------

namespace {

// Storey and line of the situations 0..8: upper storey {3, 2, 5}, middle
// {1, 0, 4}, lower {6, 7, 8}, each left, middle, right.
const Wall_Place situation_places[9] = {
    {1, 1}, {1, 0}, {0, 1}, {0, 0}, {1, 2}, {0, 2}, {2, 0}, {2, 1}, {2, 2},
};

}  // namespace

const Node_Slots HEAD_SLOTS = {
    RECORD_SLAB_M_HEAD, RECORD_SLAB_M_HEAD + 1, RECORD_SLAB_N_WITH_M_HEAD, RECORD_SLAB_N_WITH_M_HEAD + 1,
    RECORD_SLAB_N_HEAD, RECORD_SLAB_N_HEAD + 1, RECORD_SLAB_M_WITH_N_HEAD, RECORD_SLAB_M_WITH_N_HEAD + 1};
const Node_Slots FOOT_SLOTS = {
    RECORD_SLAB_M_FOOT, RECORD_SLAB_M_FOOT + 1, RECORD_SLAB_N_WITH_M_FOOT, RECORD_SLAB_N_WITH_M_FOOT + 1,
    RECORD_SLAB_N_FOOT, RECORD_SLAB_N_FOOT + 1, RECORD_SLAB_M_WITH_N_FOOT, RECORD_SLAB_M_WITH_N_FOOT + 1};
const Node_Slots MID_SLOTS = {
    RECORD_SLAB_M_MID, RECORD_SLAB_M_MID + 1, RECORD_SLAB_N_WITH_M_MID, RECORD_SLAB_N_WITH_M_MID + 1,
    RECORD_SLAB_N_MID, RECORD_SLAB_N_MID + 1, RECORD_SLAB_M_WITH_N_MID, RECORD_SLAB_M_WITH_N_MID + 1};

bool Place_Of_Situation(int situation, Wall_Place *out)
{
    if (!Is_Wall_Situation(situation))
        return false;
    *out = situation_places[situation];
    return true;
}

int Reaction_Position(int line) { return line == 0 ? 1 : line == 1 ? 0 : 2; }

void Fetch_Level_Loads(int lead, const Wall_Model *m, const Node_Moment_Run *run, int level, Level_Loads *out)
{
    assert(level >= 0 && level < WALL_SLAB_LEVELS);
    Slab_Level_Loads(lead, m, level, m->slab_thickness[level], run->run, run->no_partial_factors,
                     run->variable_unfavourable, run->half_live_load_permanent, run->permanent_unfavourable,
                     m->situation, m->wall_length, out->q_max, out->q_min);
}

void Fetch_Node_Loads(int lead, const Wall_Model *m, const Node_Moment_Run *run, int storey, Level_Loads *head,
                      Level_Loads *foot)
{
    *head = Level_Loads{};
    *foot = Level_Loads{};
    Fetch_Level_Loads(lead, m, run, storey, head);
    if (storey < 2)
        Fetch_Level_Loads(lead, m, run, storey + 1, foot);
}

void Level_Reactions(const Wall_Model *m, int line, const Level_Loads &q, double r[4])
{
    const int p = Reaction_Position(line);
    const double *s = m->span;
    const double *mx = q.q_max, *mn = q.q_min;
    auto reaction = [&](double q1, double q2, double qk) { return Two_Span_Support(p, s[0], s[1], s[2], q1, q2, qk); };
    switch (p) {
    case 1:
        // End support of span 1: a load on the cantilever lifts the middle
        // support's moment and so raises the reaction, as span 1 does and
        // span 2 does not; the extreme patterns (EN 1990 / DIN 1055-100,
        // each variable load where it is unfavourable) take the cantilever
        // with span 1.
        r[0] = reaction(mx[0], mx[1], mx[2]);
        r[1] = reaction(mn[0], mn[1], mn[2]);
        r[2] = reaction(mx[0], mn[1], mx[2]);
        r[3] = reaction(mn[0], mx[1], mn[2]);
        break;
    case 2:
        // End support of span 2: the wall's moments come from span 2 (max,
        // min, max, min) and the cantilever (max, min, min, max); each
        // reaction takes those same loads, and span 1, which only lowers
        // it, where it is unfavourable: at its minimum with both at their
        // maximum (the largest reaction), else at its maximum.
        r[0] = reaction(mn[0], mx[1], mx[2]);
        r[1] = reaction(mx[0], mn[1], mn[2]);
        r[2] = reaction(mx[0], mx[1], mn[2]);
        r[3] = reaction(mx[0], mn[1], mx[2]);
        break;
    default:
        // Middle support: a load on the cantilever lowers the reaction (its
        // moment relieves the middle support), so the largest reaction takes
        // the cantilever at its minimum and the least one at its maximum;
        // the mixed patterns keep it with span 2.
        r[0] = reaction(mx[0], mx[1], mn[2]);
        r[1] = reaction(mn[0], mn[1], mx[2]);
        r[2] = reaction(mx[0], mn[1], mn[2]);
        r[3] = reaction(mn[0], mx[1], mx[2]);
        break;
    }
}

namespace {

// A moment slot keeps the more extreme moment with its normal force; on a
// tie within 0.001 the smaller normal force above 0.001 stays.
void Merge_Moment_Slot(double *w, int slot, int n_slot, bool is_max, double M, double R, double v, double *shear)
{
    if (is_max ? M > w[slot] : M < w[slot]) {
        w[slot] = M;
        w[n_slot] = R;
        *shear = v;
    } else if (std::fabs(M - w[slot]) < 0.001) {
        if (w[n_slot] < 0.001 || w[n_slot] > R)
            w[n_slot] = R;
    }
}

// A normal-force slot keeps the more extreme normal force with its moment;
// on a tie the larger moment stays.
void Merge_Normal_Slot(double *w, int slot, int m_slot, bool is_max, double M, double R, double v, double *shear)
{
    if (is_max ? R > w[slot] : R < w[slot]) {
        w[slot] = R;
        w[m_slot] = M;
        *shear = v;
    } else if (std::fabs(R - w[slot]) < 0.001) {
        if (std::fabs(w[m_slot]) < 0.001 || std::fabs(w[m_slot]) < std::fabs(M)) {
            w[m_slot] = M;
            *shear = v;
        }
    }
}

}  // namespace

void Merge_Combination(Extreme_Record *work, const Node_Slots &s, double M, double R, double v, Node_Shears *V)
{
    double *w = work->value;
    Merge_Moment_Slot(w, s.m_max, s.n_of_m_max, true, M, R, v, &V->m_max);
    Merge_Moment_Slot(w, s.m_min, s.n_of_m_min, false, M, R, v, &V->m_min);
    Merge_Normal_Slot(w, s.n_max, s.m_of_n_max, true, M, R, v, &V->n_max);
    Merge_Normal_Slot(w, s.n_min, s.m_of_n_min, false, M, R, v, &V->n_min);
}

void Merge_Node_Combinations(Extreme_Record *work, const double m_head[4], const double v_head[4],
                             const double m_foot[4], const double v_foot[4], const double r[4], double h_clear,
                             int no_vertical_slab_transfer)
{
    Node_Shears head{}, foot{}, mid{};
    for (int c = 0; c < 4; c++)
        Merge_Combination(work, HEAD_SLOTS, m_head[c], r[c], v_head[c], &head);
    for (int c = 0; c < 4; c++)
        Merge_Combination(work, FOOT_SLOTS, m_foot[c], r[c], v_foot[c], &foot);
    for (int c = 0; c < 4; c++) {
        const double m_mid = (m_head[c] + m_foot[c]) / 2;
        Merge_Combination(work, MID_SLOTS, m_mid, r[c], m_mid / h_clear, &mid);
    }
    Finish_Node_Record(work, head, foot, mid, no_vertical_slab_transfer);
}

void Finish_Node_Record(Extreme_Record *work, const Node_Shears &o, const Node_Shears &u, const Node_Shears &mid,
                        int no_vertical_slab_transfer)
{
    double *w = work->value;
    w[RECORD_SLAB_V_WITH_M] = o.m_max + u.m_max;
    w[RECORD_SLAB_V_WITH_M + 1] = o.m_min + u.m_min;
    w[RECORD_SLAB_V_WITH_N_HEAD] = w[RECORD_SLAB_V_WITH_N_FOOT] = o.n_max + u.n_max;
    w[RECORD_SLAB_V_WITH_N_HEAD + 1] = w[RECORD_SLAB_V_WITH_N_FOOT + 1] = o.n_min + u.n_min;
    w[RECORD_SLAB_V_WITH_N_MID] = mid.n_max + (o.n_max + u.n_max) / 2;
    w[RECORD_SLAB_V_WITH_N_MID + 1] = mid.n_min + (o.n_min + u.n_min) / 2;
    if (no_vertical_slab_transfer) {
        // The slab bears without passing vertical load: the moments stay.
        for (int i : {RECORD_SLAB_A_HEAD, RECORD_SLAB_A_FOOT, RECORD_SLAB_N_WITH_M_HEAD, RECORD_SLAB_N_WITH_M_FOOT,
                      RECORD_SLAB_N_HEAD, RECORD_SLAB_N_FOOT, RECORD_SLAB_N_MID, RECORD_SLAB_N_WITH_M_MID})
            w[i] = w[i + 1] = 0.0;
    }
    Clean_Extreme_Record(work);
}

// --- Run block and E_M ------------------------------------------------------

void Take_Node_Moment_Run(const Wall_Model *m, Combination_Run run, int kind_mask, double e_modulus_value,
                          Node_Moment_Run *out)
{
    assert(m && m->options && out);
    const Masonry_Design_Options &o = *m->options;
    *out = Node_Moment_Run{};
    out->run = run;
    out->kind_mask = kind_mask;
    out->no_partial_factors = Run_Factors_Off(run, o.no_partial_factors);
    out->node_moment_rule = o.node_moment_rule;
    out->half_live_load_permanent = o.half_live_load_permanent;
    out->permanent_unfavourable = o.permanent_unfavourable;
    out->variable_unfavourable = o.variable_unfavourable;
    out->centred_bearing = o.centred_bearing;
    out->no_vertical_slab_transfer = o.no_vertical_slab_transfer;
    out->hinged_outer_bearing = o.hinged_outer_bearing;
    out->foot_restrained = o.foot_restrained;
    out->e_modulus = e_modulus_value;
    out->partial_bearing_depth = o.partial_bearing_depth;
    out->insulation_strip_width = o.insulation_strip_width;
}

double Node_Moment_E_Modulus(const Wall_Model *m, int *source)
{
    assert(m && m->options);
    const Masonry_Design_Options &o = *m->options;
    int from = E_MODULUS_FROM_OPTION;
    double e = o.e_modulus;
    if (!(e > 0.0)) {
        // The masonry the check engine will build from the same options.
        Select_Masonry_Norm(Norm_Code(m->norm_choice));
        Masonry_Material mat;
        Clear_Masonry_Material(&mat);
        mat.catalogue_slot = o.catalogue_unit;
        mat.sfk = o.strength_class;
        mat.mortar = o.mortar_group;
        mat.unit_kind = o.block_kind;
        mat.unit_sort = o.block_sort;
        mat.bonded = o.bonded_masonry;
        mat.user_defined = o.free_parameters || Get_Unit_Flag(o.block_kind, o.catalogue_unit);
        if (mat.user_defined) {
            mat.fk = o.fk;
            mat.E = o.e_modulus;
            mat.fbk = o.fbk;
            mat.fbt = o.fbz;
            mat.fvk0 = o.fvk0;
            mat.fxk1 = o.fxk1;
            mat.fxk2 = o.fxk2;
        }
        mat.phi_inf = o.creep_coefficient;
        mat.lambda_c = o.limit_slenderness;
        mat.k0 = 1.0;
        mat.zeta = o.zeta;
        mat.gamma_M0 = o.gamma_m;
        if (Derive_Masonry_Material(&mat) != 0 || !(mat.fk > 0.0)) {
            from = E_MODULUS_NO_MATERIAL;
            e = 0.0;
        } else {
            from = mat.E > 0.0 ? E_MODULUS_FROM_MATERIAL : E_MODULUS_FROM_FK;
            e = Masonry_Used_E_Modulus(mat);
        }
    }
    if (source)
        *source = from;
    return e;
}

// --- DIN 1053-100 -----------------------------------------------------------

namespace {

// Wall stiffness (E_M / 16) l d^3 / (h / 2); factor 1/32 for the wall under
// design in the lower storey.
double Din_Wall_Stiffness(double e_m, double length, double d, double h, bool lower_design)
{
    if (h <= 0.002)
        return 0.0;
    return e_m / (lower_design ? 32.0 : 16.0) * length * d * d * d / (h / 2);
}

// Slab stiffness f E I / l with I = b t^3 / 12.
double Slab_Stiffness(const Wall_Model *m, int level, double span, double f)
{
    if (span <= 0.001)
        return 0.0;
    const double b = std::max(m->slab_width, m->wall_length);
    const double t = m->slab_thickness[level];
    return f * m->slab_e_modulus * (b * t * t * t / 12) / span;
}

// k_w / (sum at the node) x c x 2/3; a node without stiffness gets 0.
double Din_Distribution(double k_w, double sum, double c) { return sum > 0.0 ? k_w / sum * c * 2.0 / 3.0 : 0.0; }

// The four fixed-end moments in twelfths of one level's loads.
void Fixed_End_Twelfths(int line, const Level_Loads &q, double s_l, double s_r, double lk, bool cantilever, double x[4])
{
    const double *mx = q.q_max, *mn = q.q_min;
    switch (line) {
    case 0:
        x[0] = -mx[0] * s_r;
        x[1] = -mn[0] * s_r;
        x[2] = -mn[0] * s_r;
        x[3] = -mx[0] * s_r;
        break;
    case 1:
        x[0] = mx[0] * s_l - mx[1] * s_r;
        x[1] = mn[0] * s_l - mn[1] * s_r;
        x[2] = mx[0] * s_l - mn[1] * s_r;
        x[3] = mn[0] * s_l - mx[1] * s_r;
        break;
    default: {
        // The cantilever term stays 9 q lk^2 in twelfths, as the frame
        // formula of this method states it.
        const double k = cantilever ? 9.0 * lk * lk : 0.0;
        x[0] = mx[1] * s_l - mx[2] * k;
        x[1] = mn[1] * s_l - mn[2] * k;
        x[2] = mx[1] * s_l - mn[2] * k;
        x[3] = mn[1] * s_l - mx[2] * k;
        break;
    }
    }
}

void Din_Node_Moments(int lead, const Wall_Model *m, const Node_Moment_Run *run, const Wall_Place &p,
                      Extreme_Record *work)
{
    double *w = work->value;
    const int k = p.storey, i = p.line;
    const double h_clear = m->derived.clear_height;
    assert(h_clear > 0);

    Level_Loads head, foot;
    Fetch_Node_Loads(lead, m, run, k, &head, &foot);

    double r[4];
    Level_Reactions(m, i, head, r);
    if (i == 0)
        std::swap(r[2], r[3]);   // the left line pairs field 0 at q_min with combination 3

    const double *span = m->span;
    const double l_left = i == 0 ? 0.0 : i == 1 ? span[0] : span[1];
    const double l_right = i == 0 ? span[0] : i == 1 ? span[1] : span[2];
    const int hob = run->hinged_outer_bearing;
    const bool hinged_left = hob == 1 || hob == 2;
    const bool hinged_right = hob == 1 || hob == 3;

    double d_o = 0.0, d_u = 0.0;

    if (run->node_moment_rule == 1) {
        // The 5 % rule: the slab reaction acts with 5 % of the span difference.
        const double e = 0.05 * (i == 2 ? span[1] : std::fabs(l_left - l_right));
        double e_o = k == 0 ? e : e / 2;
        double e_u = k == 2 ? 0.0 : -e / 2;
        if (run->centred_bearing == 1 || run->centred_bearing == 2)
            e_o = 0.0;
        if (run->centred_bearing == 1 || run->centred_bearing == 3)
            e_u = 0.0;
        const double r_max = *std::max_element(r, r + 4);
        const double r_min = *std::min_element(r, r + 4);
        double u[4];
        Level_Reactions(m, i, foot, u);
        const double u_max = *std::max_element(u, u + 4);
        const double u_min = *std::min_element(u, u + 4);
        w[RECORD_SLAB_A_HEAD] = r_max;
        w[RECORD_SLAB_A_HEAD + 1] = r_min;
        for (int n : {RECORD_SLAB_N_WITH_M_HEAD, RECORD_SLAB_N_HEAD, RECORD_SLAB_N_WITH_M_FOOT, RECORD_SLAB_N_FOOT}) {
            w[n] = r_max;
            w[n + 1] = r_min;
        }
        w[RECORD_SLAB_M_HEAD] = w[RECORD_SLAB_M_WITH_N_HEAD] = e_o * r_max;
        w[RECORD_SLAB_M_HEAD + 1] = w[RECORD_SLAB_M_WITH_N_HEAD + 1] = e_o * r_min;
        w[RECORD_SLAB_A_FOOT] = u_max;
        w[RECORD_SLAB_A_FOOT + 1] = u_min;
        // e_u is negative: the larger foot moment comes from the smaller
        // reaction, so the pair is ordered after the product.
        w[RECORD_SLAB_M_FOOT] = std::max(e_u * u_max, e_u * u_min);
        w[RECORD_SLAB_M_FOOT + 1] = std::min(e_u * u_max, e_u * u_min);
        w[RECORD_SLAB_M_WITH_N_FOOT] = e_u * u_max;
        w[RECORD_SLAB_M_WITH_N_FOOT + 1] = e_u * u_min;
        Node_Shears none{}, v_mid{};
        for (int c = 0; c < 4; c++) {
            const double m_mid = (e_o * r[c] + e_u * u[c]) / 2;
            Merge_Combination(work, MID_SLOTS, m_mid, r[c], m_mid / h_clear, &v_mid);
        }
        Finish_Node_Record(work, none, none, v_mid, run->no_vertical_slab_transfer);
        return;
    }

    // The frame formula.
    w[RECORD_SLAB_A_HEAD] = w[RECORD_SLAB_A_HEAD + 1] = 0.0;
    w[RECORD_SLAB_A_FOOT] = w[RECORD_SLAB_A_FOOT + 1] = 0.0;
    const double s_l = l_left * l_left * (hinged_left ? 1.5 : 1.0);
    const double s_r = l_right * l_right * (hinged_right ? 1.5 : 1.0);
    double x[4], y[4];
    Fixed_End_Twelfths(i, head, s_l, s_r, span[2], k != 0, x);
    Fixed_End_Twelfths(i, foot, s_l, s_r, span[2], k != 2, y);

    // Stiffnesses at the two nodes.
    const double e_m = run->e_modulus, L = m->wall_length;
    const double k_w = Din_Wall_Stiffness(e_m, L, m->wall_thickness[k][i], m->storey_height[k], k == 2);
    const double k_a =
        k > 0 ? Din_Wall_Stiffness(e_m, L, m->wall_thickness[k - 1][i], m->storey_height[k - 1], false) : 0.0;
    const double k_b =
        k < 2 ? Din_Wall_Stiffness(e_m, L, m->wall_thickness[k + 1][i], m->storey_height[k + 1], false) : 0.0;
    const double f_l = hinged_left ? 0.75 : 1.0, f_r = hinged_right ? 0.75 : 1.0;
    // The cantilever beyond the right line has no stiffness.
    const double r_span = i == 2 ? 0.0 : l_right;
    const double k_hl = Slab_Stiffness(m, k, l_left, f_l), k_hr = Slab_Stiffness(m, k, r_span, f_r);
    const double k_fl = Slab_Stiffness(m, k + 1, l_left, f_l), k_fr = Slab_Stiffness(m, k + 1, r_span, f_r);

    double c_h = 1.0, c_f = 1.0;
    if (i == 0 || (i == 2 && span[2] < 0.001)) {
        c_h = c_f = 0.75;
    } else if (i == 2) {
        if (k == 0)
            c_h = 0.75;
        if (k == 2)
            c_f = 0.75;
    }
    if (run->centred_bearing != 1 && run->centred_bearing != 2)
        d_o = Din_Distribution(k_w, k_hl + k_hr + k_w + k_a, c_h);
    if (run->centred_bearing != 1 && run->centred_bearing != 3)
        d_u = -Din_Distribution(k_w, k_fl + k_fr + k_w + k_b, c_f);

    // The moments are merged after the reduction, so that the foot's
    // negative factor cannot turn its maximum into its minimum; the shears
    // stay those of the unreduced moments.
    double m_head[4], m_foot[4], v_head[4], v_foot[4];
    for (int c = 0; c < 4; c++) {
        m_head[c] = d_o * x[c] / 12;
        m_foot[c] = d_u * y[c] / 12;
        v_head[c] = x[c] / 12 / h_clear;
        v_foot[c] = y[c] / 12 / h_clear;
    }
    Merge_Node_Combinations(work, m_head, v_head, m_foot, v_foot, r, h_clear, run->no_vertical_slab_transfer);
}

}  // namespace

void Node_Moments(int norm_code, int lead, const Wall_Model *m, const Node_Moment_Run *run, Extreme_Record *work)
{
    assert(m && run && work);
    if (m->support_kind < SUPPORT_TWO_SIDED || (m->slab_load_count < 1 && !m->slab_weight_on)) {
        Init_Extreme_Record(work, 0);
        return;
    }
    if (norm_code == NORM_EC6_NAD) {
        Node_Moments_EC6(lead, m, run, work);
        return;
    }
    Init_Extreme_Record(work, 1);
    Wall_Place p;
    if (!Place_Of_Situation(m->situation, &p)) {
        Clean_Extreme_Record(work);
        return;
    }
    Din_Node_Moments(lead, m, run, p, work);
}
