// Hand-made design rows and masonry for the tests of the check engine: the
// forces of a wall at its head, foot and mid-height, laid out as the rows
// the calculation hands the engine when every extreme state at a location
// holds that location's forces (so every triple of rows is the same and each
// value can be worked out by hand), and a typed masonry with round values.
// Nothing here needs the wall program; tests/wall/extremes_test.cpp holds
// these rows against the wall's own row builder.
#pragma once

#include "masonry/check_record.h"
#include "masonry/design_options.h"
#include "masonry/design_row.h"

namespace test_support {

struct Location_Forces {
    double n, my, mx;   // the set's values: N compression positive
};

// The forces at the three locations of a wall.
struct Location_Set {
    Location_Forces head, foot, mid;
};

// The ten row triples (head, foot, mid-height) of the full rows, in the
// calculation's order, and the plane of their moment or shear: the load
// planes 1 (perpendicular only) and 2 (in-plane only) empty the triples of
// the other plane; the N triples stay in both.
enum Triple_Plane { BOTH_PLANES, PERPENDICULAR, IN_PLANE };
inline const Triple_Plane Triple_Planes[10] = {
    PERPENDICULAR, // My max
    PERPENDICULAR, // My min
    BOTH_PLANES,   // N max
    BOTH_PLANES,   // N min
    PERPENDICULAR, // Vy max
    IN_PLANE,      // Mx max
    IN_PLANE,      // Mx min
    IN_PLANE,      // Vx max
    PERPENDICULAR, // Vy min
    IN_PLANE,      // Vx min
};

// The design rows of the set, without shear and without a pad at the head,
// in rows (CHECK_ROW_TABLE rows, all cleared first): full mode the 30 rows
// of ten triples tagged head, foot and mid-height; short mode six rows at
// mid-height of a held wall (support_kind > 0, tagged mid-height) or at the
// foot of a free-standing one (untagged).  load_planes 1 keeps only the
// perpendicular moments, 2 only the in-plane ones; an emptied row keeps its
// tag.  Returns the rows used: 30, 6, or 4 in short mode with load planes 1.
inline int Make_Hand_Rows(Design_Row *rows, const Location_Set &set, int support_kind, int short_mode, int load_planes)
{
    for (int j = 0; j < CHECK_ROW_TABLE; j++)
        rows[j] = Design_Row{};
    auto take = [](Design_Row &row, const Location_Forces &f) {
        row.n = -f.n;
        row.m_inplane = f.mx;
        row.m_perp = f.my;
    };
    if (short_mode) {
        const Location_Forces &f = support_kind > 0 ? set.mid : set.foot;
        for (int j = 0; j < 6; j++) {
            take(rows[j], f);
            rows[j].tag = support_kind > 0 ? ROW_TAG_MID : ROW_TAG_NONE;
            if (load_planes == 1)
                rows[j].m_inplane = 0.0;
            if (load_planes == 2)
                rows[j].m_perp = 0.0;
        }
        return load_planes == 1 ? 4 : 6;
    }
    const Location_Forces *at[3] = {&set.head, &set.foot, &set.mid};
    const int tags[3] = {ROW_TAG_HEAD, ROW_TAG_FOOT, ROW_TAG_MID};
    for (int t = 0; t < 10; t++)
        for (int k = 0; k < 3; k++) {
            Design_Row &row = rows[3 * t + k];
            row.tag = tags[k];
            const bool emptied = (load_planes == 1 && Triple_Planes[t] == IN_PLANE) ||
                                 (load_planes == 2 && Triple_Planes[t] == PERPENDICULAR);
            if (emptied)
                continue;
            take(row, *at[k]);
            if (load_planes == 1)
                row.m_inplane = 0.0;
            if (load_planes == 2)
                row.m_perp = 0.0;
        }
    return 30;
}

// Typed masonry f_k = 10 MN/m2, E = 10000 MN/m2 (fbk 20, fbz 0.5, fvk0 0.2),
// the persistent situation, buckling height by the norm, compression and
// buckling requested and every other check off.
inline void Use_Typed_Masonry(Masonry_Design_Options *o)
{
    o->free_parameters = 1;
    o->fk = 10.0;
    o->e_modulus = 10000.0;
    o->fbk = 20.0;
    o->fbz = 0.5;
    o->fvk0 = 0.2;
    o->gamma_situation = 0;
    o->buckling_value = 0.0;
    o->buckling_input_mode = 0;
    o->check_compression = 1;
    o->check_buckling = 1;
    o->combined_check = 0;
    o->check_shear = o->check_flexural_tension = o->check_basement = o->check_partial_area = 0;
    o->check_minimum_load = o->check_planned_eccentricity = o->check_edge_strain = 0;
    o->check_unintended_horizontal = 0;
}

}  // namespace test_support
