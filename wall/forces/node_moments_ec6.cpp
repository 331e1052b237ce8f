// Slab-wall node moments by the simplified frame of EN 1996-1-1, Annex C:
// the fixed-end moments w l^2 / (4 (n - 1)) of the slabs beside the wall
// distributed by the stiffnesses n E I / h of the node's members and
// reduced by (1 - k/4).
#include <algorithm>
#include <cassert>
#include <utility>

#include "wall/forces/node_frame.h"
#include "wall/forces/node_moments.h"
#include "wall/model/wall_model.h"

namespace {

// The thickness [cm] a wall of storey s and line brings into the stiffness:
// an end wall (left line) bears with its bearing depth, less half an
// insulation strip.
double Ec6_Wall_Thickness(const Wall_Model *m, const Node_Moment_Run *run, int s, int line)
{
    if (line != 0)
        return m->wall_thickness[s][line];
    double d = run->partial_bearing_depth > 0.001 ? run->partial_bearing_depth
                                                  : (m->bearing_depth[s][0] + m->bearing_depth[s][1]) / 2;
    if (run->insulation_strip_width > 0.001)
        d -= run->insulation_strip_width / 2;
    return d;
}

// n E I / h of the wall of storey s; 0 for a clear height up to 0.001 m.
double Ec6_Wall_Term(const Wall_Model *m, const Node_Moment_Run *run, int s, int line, double n)
{
    const double h = m->derived.ec6_clear_height[s];
    if (h <= 0.001)
        return 0.0;
    const double d = Ec6_Wall_Thickness(m, run, s, line);
    return n * run->e_modulus * (m->wall_length * d * d * d / 12) / h;
}

// n E I / l of the slab of level over span l.
double Ec6_Slab_Term(const Wall_Model *m, int level, double l, double n)
{
    if (l <= 0.001)
        return 0.0;
    const double b = std::max(m->slab_width, m->wall_length);
    const double t = m->slab_thickness[level];
    return n * m->slab_e_modulus * (b * t * t * t / 12) / l;
}

// n of a wall by whether its far end is restrained.
double Far_End_N(bool restrained) { return restrained ? 4.0 : 3.0; }

// The members of one node: the stiffness terms n E I / h of the wall under
// design and of the other wall, and the slabs' sum of n E I / l, each also
// without its n (the E I / h and E I / l of EN 1996-1-1 C(4)).
struct Node_Members {
    double wall, other_wall, slabs;
    double wall_ei, other_wall_ei, slabs_ei;
};

// The distribution factor of the wall under design at one node: its term,
// reduced by (1 - k/4), over the node's sum of n E I / length; a node
// without stiffness gets 0.  k = min(sum E3 I3/l3 / sum E1 I1/h1, 2) takes
// the members' E I / length without the n factors (EN 1996-1-1 C(4)): with
// them k would be too large, and the moment too small, where the walls'
// and the slabs' n differ.
double Ec6_Distribution(const Node_Members &m)
{
    const double s_w = m.wall + m.other_wall;
    const double s_w_ei = m.wall_ei + m.other_wall_ei;
    double term = m.wall;
    if (s_w_ei > 0.001)
        term *= 1 - std::min(m.slabs_ei / s_w_ei, 2.0) / 4;
    return s_w + m.slabs > 0.001 ? term / (s_w + m.slabs) : 0.0;
}

// The four bracketed fixed-end terms a_L / (n_L - 1) - a_R / (n_R - 1) of
// one level's loads; on the right line a_R is the cantilever's q lk^2 / 2.
void Ec6_Fixed_End(int line, const Level_Loads &q, double l_l, double l_r, double lk, double n_l, double n_r,
                   bool cantilever, double out[4])
{
    auto a = [](double load, double l) { return load * l * l / 4; };
    for (int c = 0; c < 4; c++) {
        // Combination 1 q_max both sides, 2 q_min both, 3 left q_max and
        // right q_min, 4 left q_min and right q_max.
        const bool left_max = c == 0 || c == 2;
        const bool right_max = c == 0 || c == 3;
        double left = 0.0, right = 0.0;
        switch (line) {
        case 0: right = a(right_max ? q.q_max[0] : q.q_min[0], l_r) / (n_r - 1); break;
        case 1:
            left = a(left_max ? q.q_max[0] : q.q_min[0], l_l) / (n_l - 1);
            right = a(right_max ? q.q_max[1] : q.q_min[1], l_r) / (n_r - 1);
            break;
        default:
            left = a(left_max ? q.q_max[1] : q.q_min[1], l_l) / (n_l - 1);
            if (cantilever)
                right = (right_max ? q.q_max[2] : q.q_min[2]) * lk * lk / 2;
            break;
        }
        out[c] = left - right;
    }
}

}  // namespace

void Node_Moments_EC6(int lead, const Wall_Model *m, const Node_Moment_Run *run, Extreme_Record *work)
{
    assert(m && run && work);
    Init_Extreme_Record(work, 1);
    Wall_Place p;
    if (!Place_Of_Situation(m->situation, &p)) {
        Clean_Extreme_Record(work);
        return;
    }
    const int k = p.storey, i = p.line;
    const double h_clear = m->derived.clear_height;
    assert(h_clear > 0);

    Level_Loads head, foot;
    Fetch_Node_Loads(lead, m, run, k, &head, &foot);
    double r[4];
    Level_Reactions(m, i, head, r);
    // On the left line the moment of combination 3 comes from field 1 at
    // q_min and that of combination 4 from field 1 at q_max: each must go
    // with the reaction of the same field load, not with the other one.
    if (i == 0)
        std::swap(r[2], r[3]);

    const double *es = m->derived.ec6_span;
    const double l_l = i == 0 ? 0.0 : i == 1 ? es[0] : es[1];
    const double l_r = i == 0 ? es[0] : i == 1 ? es[1] : 0.0;   // right line: the cantilever
    const double lk = m->span[2];
    const int hob = run->hinged_outer_bearing;
    const double n_l = (hob == 1 || hob == 2) ? 3.0 : 4.0;
    const double n_r = (hob == 1 || hob == 3) ? 3.0 : 4.0;
    const double *t = m->slab_thickness;

    // Head node: the wall under design, the wall above, the head-level slabs.
    double d_o = 0.0;
    if (run->centred_bearing != 1 && run->centred_bearing != 2) {
        const double n_w = k == 0   ? Far_End_N(t[1] >= 0.001)
                           : k == 1 ? Far_End_N(t[2] >= 0.001)
                                    : Far_End_N(run->foot_restrained != 0);
        const int above = k - 1;   // none over the upper storey
        const double n_a = above < 0 ? 0.0 : Far_End_N(t[above] >= 0.001);
        Node_Members node{};
        node.wall = Ec6_Wall_Term(m, run, k, i, n_w);
        node.wall_ei = Ec6_Wall_Term(m, run, k, i, 1.0);
        if (above >= 0) {
            node.other_wall = Ec6_Wall_Term(m, run, above, i, n_a);
            node.other_wall_ei = Ec6_Wall_Term(m, run, above, i, 1.0);
        }
        node.slabs = Ec6_Slab_Term(m, k, l_l, n_l) + Ec6_Slab_Term(m, k, l_r, n_r);
        node.slabs_ei = Ec6_Slab_Term(m, k, l_l, 1.0) + Ec6_Slab_Term(m, k, l_r, 1.0);
        d_o = Ec6_Distribution(node);
    }
    // Foot node: the wall under design, the wall below, the foot-level slabs.
    double d_u = 0.0;
    if (run->centred_bearing != 1 && run->centred_bearing != 3) {
        const double n_w = k == 0 ? 3.0 : k == 1 ? Far_End_N(t[1] >= 0.001) : Far_End_N(t[2] >= 0.001);
        const int below = k + 1;   // none under the lower storey
        const double n_b = below > 2 ? 0.0 : Far_End_N(t[below + 1] >= 0.001);
        Node_Members node{};
        node.wall = Ec6_Wall_Term(m, run, k, i, n_w);
        node.wall_ei = Ec6_Wall_Term(m, run, k, i, 1.0);
        if (below <= 2) {
            node.other_wall = Ec6_Wall_Term(m, run, below, i, n_b);
            node.other_wall_ei = Ec6_Wall_Term(m, run, below, i, 1.0);
        }
        node.slabs = Ec6_Slab_Term(m, k + 1, l_l, n_l) + Ec6_Slab_Term(m, k + 1, l_r, n_r);
        node.slabs_ei = Ec6_Slab_Term(m, k + 1, l_l, 1.0) + Ec6_Slab_Term(m, k + 1, l_r, 1.0);
        d_u = -Ec6_Distribution(node);
    }

    // No cantilever moment at the roof and none under the lower storey.
    double x[4], y[4];
    Ec6_Fixed_End(i, head, l_l, l_r, lk, n_l, n_r, k != 0, x);
    Ec6_Fixed_End(i, foot, l_l, l_r, lk, n_l, n_r, k != 2, y);

    // The moments merged are already reduced, and so are their shears.
    double m_o[4], m_u[4], v_o[4], v_u[4];
    for (int c = 0; c < 4; c++) {
        m_o[c] = d_o * x[c];
        m_u[c] = d_u * y[c];
        v_o[c] = m_o[c] / h_clear;
        v_u[c] = m_u[c] / h_clear;
    }
    Merge_Node_Combinations(work, m_o, v_o, m_u, v_u, r, h_clear, run->no_vertical_slab_transfer);
}
