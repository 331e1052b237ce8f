// The wind tool's two input sets of a wall, one per side, as the wall's
// record holds them (Wall_Model::wind) and the model file's "#WINDSHEET"
// block stores them (wall/model/wind_block.h).  The computation on them is
// the calculation's (wall/forces/wind_load.h), the sheet that edits them is
// wall/sheets/wind_sheet.h.  No module state.
#pragma once

#include <cstdint>

// Inputs of the wind tool for one wall side: 8 integers, then 14 doubles.
struct Wind_Sheet_Data {
    int32_t edited;                // 1: the user confirmed this side's set; 0:
                                   // it takes over the other side's set after
                                   // that side was computed
    int32_t wind_zone;             // 0..3, shown as " 1" .. " 4"
    int32_t terrain;               // terrain profile 0..5 (WIND_TERRAIN_...)
    int32_t qb_from_zone;          // 1: q_b follows the wind zone
    int32_t factor_from_altitude;  // 1: altitude_factor follows the altitude
    int32_t qref_from_qb;          // 1: q_ref = q_b * altitude_factor
    int32_t surface;               // free-standing wall: 0 "glatt", 1 "rauh",
                                   // 2 "sehr rauh"
    int32_t chosen_zone;           // free-standing wall: 1-based zone whose
                                   // net pressure is the transverse load
    double q_b;                    // kN/m², basic velocity pressure
    double altitude;               // m above sea level
    double altitude_factor;        // factor on q_b for high sites
    double q_ref;                  // kN/m², the pressure the profiles scale
    double reserved_1;             // kept in the file only
    double reserved_2;             // kept in the file only
    double building_height;        // m, h
    double building_width;         // m, b: the facade that holds the wall
    double building_depth;         // m, d: perpendicular to that facade
    double area_bottom;            // m, lower edge of the wall above ground
    double area_height;            // m, height of the loaded wall area
    double area_offset;            // m, wall's left edge from the facade's
    double area_length;            // m, length of the loaded wall area
    double base_height;            // m, free-standing wall's lower edge
};

// Terrain profiles, in the order of the sheet's list.
enum {
    WIND_TERRAIN_NORTH_SEA_ISLAND = 0,  // "Nordseeinsel"
    WIND_TERRAIN_COASTAL = 1,           // "küstennah"
    WIND_TERRAIN_CATEGORY_II = 2,       // "Geländekategorie II"
    WIND_TERRAIN_INLAND = 3,            // "Binnenland"
    WIND_TERRAIN_CATEGORY_III = 4,      // "Geländekategorie III"
    WIND_TERRAIN_CATEGORY_IV = 5,       // "Geländekategorie IV"
    WIND_TERRAIN_COUNT = 6
};

// Both side sets of one wall.
struct Wall_Wind_Sets {
    Wind_Sheet_Data transverse;     // side 1
    Wind_Sheet_Data longitudinal;   // side 0
    int32_t block_refused;          // 1: the model file's "#WINDSHEET" block was
                                    // refused; the sets are not the wall's and
                                    // the tool gives no loads until its sheet
                                    // is confirmed
};

// The start values of a side set: Binnenland in wind zone 2 at 60 m, an
// 18 m high building of 15 m x 12 m, a 5 m x 3 m wall area 6 m above ground.
void Wind_Start_Values(Wind_Sheet_Data *set);

// Both sets at their start values, the block not refused.
void Wind_Start_Sets(Wall_Wind_Sets *sets);

// The set of a side: 1 transverse, any other value longitudinal.
Wind_Sheet_Data *Wind_Side_Set(Wall_Wind_Sets *sets, int side);
