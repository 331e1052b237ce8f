// A wall for the internal-forces tests: the defaults of a new wall with
// every load removed and the options that steer the factors set to known
// values, the input check run, and the derived geometry of its situation
// laid out as the calculation driver does.  The tests add the loads they
// work out by hand.
#pragma once

#include <cstring>

#include "annex/active_annex.h"
#include "material/masonry_material.h"
#include "wall/forces/extremize.h"
#include "wall/forces/input_check.h"
#include "wall/model/wall_model.h"

namespace forces_test {

struct Bare_Wall {
    Wall_Model m;

    explicit Bare_Wall(int situation = 0, int support_kind = 2)
    {
        std::memset(&m, 0, sizeof m);
        Default_Wall_Model(&m);
        m.situation = situation;
        m.support_kind = support_kind;
        m.slab_load_count = 0;
        m.head_load_count = 0;
        m.wind_on = 0;
        m.wind_mode_transverse = 0;
        m.wind_mode_longitudinal = 0;
        m.wall_weight_on = 0;
        m.slab_weight_on = 0;
        m.beam_kind = 0;
        m.beam_load_count = 0;
        m.perpendicular_on = 0;
        m.perpendicular_count = 0;
        m.parallel_on = 0;
        m.parallel_count = 0;
        m.lead_action = -1;
        Masonry_Design_Options &o = *m.options;
        o.no_partial_factors = 0;
        o.variable_unfavourable = 0;
        o.permanent_unfavourable = 0;
        o.half_live_load_permanent = 0;
        o.node_moment_rule = 0;
        o.centred_bearing = 0;
        o.hinged_outer_bearing = 0;
        o.no_vertical_slab_transfer = 0;
        o.foot_restrained = 0;
        o.e_modulus = 3000;
        o.foot_eccentricity = 0;
        o.head_load_foot_share = 0;
        o.wind_restraint_top = 0;
        o.wind_restraint_bottom = 0;
        o.partial_bearing_depth = 0;
        o.insulation_strip_width = 0;
        Reset_Extremize_Module();
    }
    ~Bare_Wall()
    {
        Free_Wall_Model(&m);
        Reset_Extremize_Module();
        Reset_Masonry_Norm_Selection();
    }
    Bare_Wall(const Bare_Wall &) = delete;
    Bare_Wall &operator=(const Bare_Wall &) = delete;

    // The input check, then the geometry of the situation as the driver
    // lays it out (storey k, line i; heights in m, thicknesses in cm).
    void Prepare()
    {
        Check_Wall_Input(&m, nullptr, 0);
        static const int storey_of[9] = {1, 1, 0, 0, 1, 0, 2, 2, 2};
        static const int line_of[9] = {1, 0, 1, 0, 2, 2, 0, 1, 2};
        const int k = storey_of[m.situation], i = line_of[m.situation];
        Wall_Derived_Geometry &g = m.derived;
        g.calc_length = m.wall_length;
        g.calc_height = m.storey_height[k];
        g.calc_thickness = m.wall_thickness[k][i];
        g.head_slab_thickness = m.slab_thickness[k];
        g.foot_slab_thickness = m.slab_thickness[k + 1];
        g.head_bearing = g.foot_bearing = g.reduced_thickness = g.calc_thickness;
        g.clear_height = g.calc_height;
        if (m.support_kind != 0) {
            g.clear_height = g.calc_height - (g.head_slab_thickness + g.foot_slab_thickness) * 0.005;
            if (m.norm_choice == 1)
                for (int j = 0; j < 3; j++) {
                    const double hj = m.storey_height[j] - (m.slab_thickness[j] + m.slab_thickness[j + 1]) * 0.005;
                    g.ec6_clear_height[j] = hj > 0 ? hj : 0;
                    g.ec6_span[j] = m.span[j];
                }
        }
        m.level_index = k;
    }

    Load_Row &Slab_Row(int kind, int category, int level, int field, double q)
    {
        Load_Row &r = m.slab_loads[m.slab_load_count++];
        r = Load_Row{};
        r.kind = kind;
        r.category = category;
        r.level = level;
        r.span = field;
        r.q = q;
        return r;
    }
    Head_Load_Row &Head_Row(int kind, int category, double p_za, double p_ze)
    {
        Head_Load_Row &r = m.head_loads[m.head_load_count++];
        r = Head_Load_Row{};
        r.kind = kind;
        r.category = category;
        r.p_za = p_za;
        r.p_ze = p_ze;
        return r;
    }
    Load_Row &Row(Load_Row *table, int32_t *count, int kind, int category, double value, double value_2)
    {
        Load_Row &r = table[(*count)++];
        r = Load_Row{};
        r.kind = kind;
        r.category = category;
        r.value = value;
        r.value_2 = value_2;
        return r;
    }
};

}  // namespace forces_test
