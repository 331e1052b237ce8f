// Slab loads at the wall: the factored load of one slab level and field, and
// the continuous-beam reactions of a slab over two spans with a cantilever.
#include "wall/forces/slab_loads.h"

#include <cassert>
#include <cmath>

#include "wall/model/wall_model.h"

namespace {

enum class Variant { upper, lower };

// One slab level and field, summed with the factor of one variant; mask is
// Load_Kind_Mask of the situation.
double Slab_Load(Variant variant, int lead, const Wall_Model *m, int level, double slab_thickness, int field,
                 int *kind_mask_out, Combination_Run run, int no_partial_factors, int variable_unfavourable,
                 int half_live_load_permanent, int permanent_unfavourable, int mask, double wall_length)
{
    assert(m);
    const bool lower = variant == Variant::lower;
    const int off = Run_Factors_Off(run, no_partial_factors);
    double result = 0.0;
    double up = 0.0, low = 0.0, psi = 0.0;

    // The roof slab has no cantilever: the input check clears its load rows
    // and the node moments have no roof cantilever term, so its self-weight
    // must not reach the normal force either (it would raise the least N).
    if (level == 0 && field == 2) {
        if (kind_mask_out)
            *kind_mask_out = mask;
        return 0.0;
    }

    if (m->slab_weight_on && m->slab_unit_weight > 0.001) {
        const double w = m->slab_unit_weight * slab_thickness;   // kN/m3 x cm
        Get_Load_Factors(lead, m->slab_weight_kind, 0, run, mask, off, variable_unfavourable, off, &up, &low, &psi);
        if (lower && m->slab_weight_kind == LOAD_KIND_PERMANENT && permanent_unfavourable)
            low = up;
        if (std::fabs(w) > 0.1)
            result = psi * (lower ? low : up) * w * 0.01;
    }

    const int count = m->slab_load_count < 0                ? 0
                      : m->slab_load_count > WALL_LOAD_ROWS ? WALL_LOAD_ROWS
                                                            : m->slab_load_count;
    for (int i = 0; i < count; i++) {
        const Load_Row &r = m->slab_loads[i];
        if (r.level != level || r.span != field)
            continue;
        Get_Load_Factors(lead, r.kind, r.category, run, mask, off, variable_unfavourable, off, &up, &low, &psi);
        const double q = r.q;
        const bool split =
            half_live_load_permanent && r.kind == LOAD_KIND_VARIABLE && r.category >= 0 && r.category <= 2;
        if (!split) {
            if (lower && r.kind == LOAD_KIND_PERMANENT && permanent_unfavourable)
                low = up;
            if (std::fabs(q) > 0.001)
                result += q * psi * (lower ? low : up);
            continue;
        }
        // Half the live load counts as permanent; its combination factor
        // stays in both halves.
        const double half = q / 2;
        const bool counts = std::fabs(q) > 0.002;
        if (counts)
            result += half * psi * (lower ? low : up);
        double permanent_up, permanent_low;
        Partial_Factors(LOAD_KIND_PERMANENT, run, mask, off, variable_unfavourable, &permanent_up, &permanent_low);
        const double permanent = !lower || (permanent_unfavourable && !off) ? permanent_up : permanent_low;
        Factor_Use_Flags.permanent_used = 1;
        if (counts)
            result += half * psi * permanent;
    }

    if (kind_mask_out)
        *kind_mask_out = mask;
    if (wall_length > 0.001 && m->slab_width > wall_length)
        result *= m->slab_width / wall_length;
    return result;
}

}  // namespace

double Max_Slab_Load(int lead, const Wall_Model *loads, int level, double slab_thickness, int field, int *kind_mask_out,
                     Combination_Run run, int no_partial_factors, int variable_unfavourable,
                     int half_live_load_permanent, int permanent_unfavourable, int situation, double wall_length)
{
    // The maximum takes every load at its upper factor already.
    (void)permanent_unfavourable;
    return Slab_Load(Variant::upper, lead, loads, level, slab_thickness, field, kind_mask_out, run, no_partial_factors,
                     variable_unfavourable, half_live_load_permanent, 0, Load_Kind_Mask(loads, situation), wall_length);
}

double Min_Slab_Load(int lead, const Wall_Model *loads, int level, double slab_thickness, int field, int *kind_mask_out,
                     Combination_Run run, int no_partial_factors, int variable_unfavourable,
                     int half_live_load_permanent, int permanent_unfavourable, int situation, double wall_length)
{
    return Slab_Load(Variant::lower, lead, loads, level, slab_thickness, field, kind_mask_out, run, no_partial_factors,
                     variable_unfavourable, half_live_load_permanent, permanent_unfavourable,
                     Load_Kind_Mask(loads, situation), wall_length);
}

void Slab_Level_Loads(int lead, const Wall_Model *loads, int level, double slab_thickness, Combination_Run run,
                      int no_partial_factors, int variable_unfavourable, int half_live_load_permanent,
                      int permanent_unfavourable, int situation, double wall_length, double q_max[3], double q_min[3])
{
    assert(q_max && q_min);
    // The mask reads every load table; it is the same for all six loads.
    const int mask = Load_Kind_Mask(loads, situation);
    for (int field = 0; field < 3; field++) {
        q_max[field] =
            Slab_Load(Variant::upper, lead, loads, level, slab_thickness, field, nullptr, run, no_partial_factors,
                      variable_unfavourable, half_live_load_permanent, 0, mask, wall_length);
        q_min[field] =
            Slab_Load(Variant::lower, lead, loads, level, slab_thickness, field, nullptr, run, no_partial_factors,
                      variable_unfavourable, half_live_load_permanent, permanent_unfavourable, mask, wall_length);
    }
}

double Two_Span_Support(int position, double l1, double l2, double lk, double q1, double q2, double qk)
{
    double mb = 0.0;
    const bool two_spans = l1 + l2 != 0.0 && l1 >= 0.001 && l2 >= 0.001;
    if (two_spans)
        mb = -(q1 * l1 * l1 * l1 + q2 * l2 * l2 * l2) / (8 * (l1 + l2));
    if (position == 1) {
        assert(l1 > 0);
        // The cantilever's moment M_C = -qk lk^2 / 2 at the far support
        // relieves the middle support (three-moment equation with M_A = 0:
        // 2 M_B (l1 + l2) + M_C l2 = -(q1 l1^3 + q2 l2^3) / 4), and a smaller
        // |M_B| means a larger end reaction: leaving it out would make the
        // end wall's load too small.
        double mb1 = mb;
        if (two_spans)
            mb1 += qk * lk * lk * l2 / (4 * (l1 + l2));
        return q1 * l1 / 2 + mb1 / l1;
    }
    if (position == 2) {
        assert(l2 > 0);
        // The cantilever moment reaches the support with a carry-over factor:
        // k = 1 + l2 / (2 (l1 + l2)) folds the three-moment M_B of position 1
        // and the cantilever's own moment into one term, so this end reaction
        // is already exact.
        double k = 1.0;
        if (l1 >= 0.001)
            k = 1 + 0.5 / ((l2 == 0.0 ? 0.0 : l1 / l2) + 1);
        const double t = k * lk * lk * qk / 2;
        return q2 * l2 / 2 + qk * lk + (mb + t) / l2;
    }
    assert(l1 > 0 && l2 > 0);
    // The middle support with the cantilever's moment as the end supports
    // take it: M_C = -qk lk^2 / 2 lowers |M_B| by the three-moment equation
    // (as at position 1), and span 2 carries M_C at its far end, so B =
    // (q1 l1 + q2 l2) / 2 - M_B (1/l1 + 1/l2) + M_C / l2.  A load on the
    // cantilever lowers this reaction: leaving it out made the least normal
    // force of the wall on the middle line too large.
    const double m_c = -qk * lk * lk / 2;
    double m_b = mb;
    if (two_spans)
        m_b -= m_c * l2 / (2 * (l1 + l2));
    return (q1 * l1 + q2 * l2) / 2 - m_b * (1 / l1 + 1 / l2) + m_c / l2;
}
