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
#include "wall/wind_load.h"

inline bool Same_Wind_Set(const Wind_Sheet_Data &a, const Wind_Sheet_Data &b)
{
    return a.edited == b.edited && a.wind_zone == b.wind_zone && a.terrain == b.terrain &&
           a.qb_from_zone == b.qb_from_zone && a.factor_from_altitude == b.factor_from_altitude &&
           a.qref_from_qb == b.qref_from_qb && a.surface == b.surface && a.chosen_zone == b.chosen_zone &&
           a.q_b == b.q_b && a.altitude == b.altitude && a.altitude_factor == b.altitude_factor &&
           a.q_ref == b.q_ref && a.reserved_1 == b.reserved_1 && a.reserved_2 == b.reserved_2 &&
           a.building_height == b.building_height && a.building_width == b.building_width &&
           a.building_depth == b.building_depth && a.area_bottom == b.area_bottom &&
           a.area_height == b.area_height && a.area_offset == b.area_offset && a.area_length == b.area_length &&
           a.base_height == b.base_height;
}
#endif
