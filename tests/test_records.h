// Field-by-field comparison of the records the tests compare whole, and
// the layout pins of the records that tests walk as arrays.  Records are
// never compared with memcmp: padding bytes and the bytes behind a text's
// terminator carry no meaning.  Header only, so that each test program
// includes what its libraries hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// A test that includes this header before the record's own header gets the
// helpers of the records it has.
#ifdef WALL_TEST_RECORDS_OPTIONS
#include "masonry/design_options.h"

// The options record is walked as MASONRY_OPTIONS_INT_COUNT int32_t fields
// from design_on, then MASONRY_OPTIONS_DOUBLE_COUNT doubles from k0.
static_assert(offsetof(Masonry_Design_Options, design_on) == 0);
static_assert(offsetof(Masonry_Design_Options, k0) == MASONRY_OPTIONS_INT_COUNT * sizeof(int32_t));
static_assert(sizeof(Masonry_Design_Options) ==
              MASONRY_OPTIONS_INT_COUNT * sizeof(int32_t) + MASONRY_OPTIONS_DOUBLE_COUNT * sizeof(double));

inline bool Same_Options(const Masonry_Design_Options &a, const Masonry_Design_Options &b)
{
    const int32_t *ia = &a.design_on, *ib = &b.design_on;
    for (int i = 0; i < MASONRY_OPTIONS_INT_COUNT; ++i)
        if (ia[i] != ib[i])
            return false;
    const double *da = &a.k0, *db = &b.k0;
    for (int i = 0; i < MASONRY_OPTIONS_DOUBLE_COUNT; ++i)
        if (da[i] != db[i])
            return false;
    return true;
}
#endif

#ifdef WALL_TEST_RECORDS_WIND
#include "wall/forces/wind_load.h"

inline bool Same_Wind_Set(const Wind_Sheet_Data &a, const Wind_Sheet_Data &b)
{
    return a.edited == b.edited && a.wind_zone == b.wind_zone && a.terrain == b.terrain &&
           a.qb_from_zone == b.qb_from_zone && a.factor_from_altitude == b.factor_from_altitude &&
           a.qref_from_qb == b.qref_from_qb && a.surface == b.surface && a.chosen_zone == b.chosen_zone &&
           a.q_b == b.q_b && a.altitude == b.altitude && a.altitude_factor == b.altitude_factor && a.q_ref == b.q_ref &&
           a.reserved_1 == b.reserved_1 && a.reserved_2 == b.reserved_2 && a.building_height == b.building_height &&
           a.building_width == b.building_width && a.building_depth == b.building_depth &&
           a.area_bottom == b.area_bottom && a.area_height == b.area_height && a.area_offset == b.area_offset &&
           a.area_length == b.area_length && a.base_height == b.base_height;
}
#endif

#ifdef WALL_TEST_RECORDS_MODEL
#include <string>

#include "wall/model/wall_model.h"

// The input of two wall models field by field (the geometry, the loads with
// their counted rows, the options record and the print control with its
// remark text; not what the calculation writes): "" when they agree, else
// the name of the first field that differs.
inline std::string Wall_Input_Difference(const Wall_Model &a, const Wall_Model &b)
{
#define WALL_SAME(field)                                                                                               \
    do {                                                                                                               \
        if (!(a.field == b.field))                                                                                     \
            return #field;                                                                                             \
    } while (0)
    WALL_SAME(norm_choice);
    for (int i = 0; i < 3; ++i) {
        WALL_SAME(storey_height[i]);
        WALL_SAME(span[i]);
        for (int j = 0; j < 3; ++j)
            WALL_SAME(wall_thickness[i][j]);
        for (int j = 0; j < 2; ++j)
            WALL_SAME(bearing_depth[i][j]);
    }
    for (int i = 0; i < 4; ++i)
        WALL_SAME(slab_thickness[i]);
    WALL_SAME(wall_length);
    WALL_SAME(slab_e_modulus);
    WALL_SAME(slab_material);
    WALL_SAME(situation);
    WALL_SAME(support_kind);
    WALL_SAME(slab_width);
    WALL_SAME(wind_on);
    WALL_SAME(wind_kind);
    WALL_SAME(wind_mode_transverse);
    WALL_SAME(wind_mode_longitudinal);
    WALL_SAME(load_introduction_length);
    WALL_SAME(wind_pressure_longitudinal);
    WALL_SAME(wind_suction_longitudinal);
    WALL_SAME(wind_pressure_transverse);
    WALL_SAME(wind_suction_transverse);
    WALL_SAME(wall_weight_on);
    WALL_SAME(wall_weight_kind);
    WALL_SAME(slab_weight_on);
    WALL_SAME(slab_weight_kind);
    WALL_SAME(wall_unit_weight);
    WALL_SAME(slab_unit_weight);
    WALL_SAME(beam_kind);
    WALL_SAME(load_pad_on);
    WALL_SAME(beam_spacing);
    WALL_SAME(beam_web_height);
    WALL_SAME(beam_width_1);
    WALL_SAME(beam_width_2);
    WALL_SAME(spread_angle);
    WALL_SAME(pad_fk);
    WALL_SAME(beam_offset);
    WALL_SAME(beam_eccentricity);
    WALL_SAME(perpendicular_on);
    WALL_SAME(parallel_on);
    WALL_SAME(lead_action);
    WALL_SAME(slab_load_count);
    WALL_SAME(head_load_count);
    WALL_SAME(beam_load_count);
    WALL_SAME(perpendicular_count);
    WALL_SAME(parallel_count);
    struct Table {
        const char *name;
        const Load_Row *a, *b;
        int count;
    } tables[] = {{"slab_loads", a.slab_loads, b.slab_loads, a.slab_load_count},
                  {"beam_loads", a.beam_loads, b.beam_loads, a.beam_load_count},
                  {"perpendicular_loads", a.perpendicular_loads, b.perpendicular_loads, a.perpendicular_count},
                  {"parallel_loads", a.parallel_loads, b.parallel_loads, a.parallel_count}};
    for (const Table &t : tables)
        for (int i = 0; i < t.count && i < WALL_LOAD_ROWS; ++i) {
            const Load_Row &x = t.a[i], &y = t.b[i];
            if (std::strcmp(x.name, y.name) != 0 || x.kind != y.kind || x.category != y.category ||
                x.level != y.level || x.span != y.span || x.q != y.q || x.value != y.value || x.value_2 != y.value_2)
                return std::string(t.name) + "[" + std::to_string(i) + "]";
        }
    for (int i = 0; i < a.head_load_count && i < WALL_LOAD_ROWS; ++i) {
        const Head_Load_Row &x = a.head_loads[i], &y = b.head_loads[i];
        if (std::strcmp(x.name, y.name) != 0 || x.kind != y.kind || x.category != y.category || x.p_x != y.p_x ||
            x.p_za != y.p_za || x.p_ze != y.p_ze || x.e_z != y.e_z || x.l_z != y.l_z)
            return "head_loads[" + std::to_string(i) + "]";
    }
    const Print_Control_Block &p = a.print_control, &q = b.print_control;
#define WALL_SAME_PRINT(field)                                                                                         \
    do {                                                                                                               \
        if (!(p.field == q.field))                                                                                     \
            return "print_control." #field;                                                                            \
    } while (0)
    WALL_SAME_PRINT(dimensions);
    WALL_SAME_PRINT(material);
    WALL_SAME_PRINT(force_model);
    WALL_SAME_PRINT(check_parameters);
    WALL_SAME_PRINT(loads);
    WALL_SAME_PRINT(graphic_notes);
    WALL_SAME_PRINT(with_infos);
    WALL_SAME_PRINT(extreme_design_values);
    WALL_SAME_PRINT(wind_protocol);
    WALL_SAME_PRINT(per_metre);
    WALL_SAME_PRINT(extremization_protocol);
    WALL_SAME_PRINT(check_tables);
    WALL_SAME_PRINT(extreme_check_results);
    WALL_SAME_PRINT(preconditions);
    WALL_SAME_PRINT(conclusion);
    WALL_SAME_PRINT(wall_view);
    WALL_SAME_PRINT(at_head);
    WALL_SAME_PRINT(at_foot);
    WALL_SAME_PRINT(at_mid_height);
    WALL_SAME_PRINT(annex_parameters);
    WALL_SAME_PRINT(standards);
    WALL_SAME_PRINT(view_scale);
#undef WALL_SAME_PRINT
#undef WALL_SAME
    if (std::strcmp(p.remarks ? p.remarks : "", q.remarks ? q.remarks : "") != 0)
        return "print_control.remarks";
    if ((a.options == nullptr) != (b.options == nullptr))
        return "options";
#ifdef WALL_TEST_RECORDS_OPTIONS
    if (a.options) {
        const int32_t *ia = &a.options->design_on, *ib = &b.options->design_on;
        for (int i = 0; i < MASONRY_OPTIONS_INT_COUNT; ++i)
            if (ia[i] != ib[i])
                return "options int field " + std::to_string(i);
        const double *da = &a.options->k0, *db = &b.options->k0;
        for (int i = 0; i < MASONRY_OPTIONS_DOUBLE_COUNT; ++i)
            if (da[i] != db[i])
                return "options double field " + std::to_string(i);
    }
#endif
    return "";
}
#endif
