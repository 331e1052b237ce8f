// Wind load computation of the wall's wind tool: from a description of the
// building, the site and the wall to the pressure and suction of the wall
// perpendicular to its plane (kN/m²) and in its plane (kN/m), following the
// German national annex to EN 1991-1-4.  The peak velocity pressure comes
// from the wind zone, the site altitude and one of six terrain profiles; a
// wall of a building takes the external pressure coefficients of vertical
// walls integrated over its area in height strips; a free-standing wall the
// net pressure coefficients of free-standing walls and friction.
//
// No dialog lives here: the tool's sheet, its launcher and the "#WINDSHEET"
// block of the model file are in wall/sheets/wind_sheet.h.
//
// Owns: the three input sets (transverse, longitudinal and the work set that
// the computation and the sheet operate on) and Wind_State, the results of
// the last computation.  All live for the whole run; Wind_Reset_For_Tests
// brings them back to their start values.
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

enum {
    WIND_MAX_ZONES = 3,        // zones of a facade
    WIND_MAX_STRIPS = 12,      // height strips
    WIND_MAX_BOUNDARIES = 8,   // zone boundaries along a free-standing wall
};

// Results of the last computation.
struct Wind_Tool_State {
    int32_t block_refused;     // 1: the model file's "#WINDSHEET" block was
                               // refused; the sets are not the wall's and the
                               // tool gives no loads until the sheet is
                               // confirmed (wall/sheets/wind_sheet.h)
    int32_t free_standing;     // 1: the wall is free-standing
    int32_t error_state;       // 0 usable; 1 building height, 2 width,
                               // 3 depth wrong (walls of a building only)
    double loaded_height;      // m, the wall area the loads are spread over
    double loaded_width;       // m

    // Zones of a wall of a building (Set_Wind_Zones).
    int32_t zone_count;                          // 1..3
    char zone_name[WIND_MAX_ZONES][2];           // "A", "B", "C"; "" windward
    double zone_cpe[WIND_MAX_ZONES];             // c_pe,10
    double zone_end[WIND_MAX_ZONES];             // m along the facade; the
                                                 // first zone starts at 0
    int32_t strip_count;                         // 1..12
    double strip_top[WIND_MAX_STRIPS];           // m; the first starts at 0
    double strip_pressure[WIND_MAX_STRIPS][WIND_MAX_ZONES];  // kN/m²

    // Zones of a free-standing wall (Calc_Wind_Resultants).
    int32_t free_boundary_count;                 // 1..8 (zones = count - 1)
    double free_boundary[WIND_MAX_BOUNDARIES];   // m along the wall
    double free_cp_net[WIND_MAX_BOUNDARIES - 1]; // c_p,net per zone
    int32_t distinct_zones;                      // zones listed for the user

    double pressure_resultant;   // kN, wall of a building
    double suction_resultant;    // kN, wall of a building (negative)
    double free_transverse;      // kN/m², net pressure of the chosen zone
    double free_longitudinal;    // kN/m, friction per metre of wall height
};

// The transverse set (side 1), the longitudinal set (side 0) and the work set.
extern Wind_Sheet_Data Wind_Transverse_Set;
extern Wind_Sheet_Data Wind_Longitudinal_Set;
extern Wind_Sheet_Data Wind_Work_Set;
extern Wind_Tool_State Wind_State;

// The start values of a side set.
void Wind_Start_Values(Wind_Sheet_Data *set);

// The set of a side: 1 transverse, any other value longitudinal.
Wind_Sheet_Data *Wind_Side_Set(int side);

// Brings the work set's q_b, altitude_factor and q_ref up to date (as far as
// their "from" switches say) and returns the peak velocity pressure q_p(z)
// in kN/m² at z m above ground.  A terrain outside 0..5 gives 0.
double Peak_Velocity_Pressure(double z);

// Friction coefficient c_fr of a free-standing wall's surface 0..2 (a value
// outside is taken as the nearest of them).
double Wind_Friction_Coefficient(int surface);

// Fills the facade zones and height strips of Wind_State from the work set:
// direction 1 wind onto the facade, 2 along it from its left edge, 3 along it
// from its right edge.
void Set_Wind_Zones(int direction);

// The resultant (kN; positive pressure, negative suction) of the current
// zone and strip tables over the work set's wall area.
double Integrate_Wind_Zones();

// Computes the results of Wind_State from the work set, for a wall of a
// building or a free-standing wall as Wind_State.free_standing says.  Never
// divides by a zero dimension: a zero building depth or width takes the
// limits of the ratios, a zero wall height the largest ratio of a
// free-standing wall.
void Calc_Wind_Resultants();

// The wall area the loads are spread over, from the wall model: the width is
// the larger of the load-introduction length and the wall length, the height
// the storey height of the wall's situation.  Values of 0 or less are
// returned as they are; the callers replace them by 1.0.
void Wind_Area_Size(double *width, double *height);

// The load sheet lends its working copy of the load-introduction length
// while it is open (the pointer must stay valid until it is taken back with
// NULL); Wind_Area_Size reads it in place of the model's value.
void Wind_Set_Sheet_Introduction_Length(const double *working);

// Sets Wind_State.free_standing and the loaded width and height (values of 0
// or less become 1.0) from the wall model.
void Wind_Prepare_Area();

// Makes the seven geometry values from building_height to area_length
// positive.
void Wind_Make_Positive(Wind_Sheet_Data *set);

// Wind_State.error_state for the set: 0 for a free-standing wall (by
// Wind_State.free_standing); for a wall of a building, in this order with a
// later finding replacing an earlier one: height 0 -> 1, width 0 -> 2,
// depth 0 -> 3, wall area above the building -> 1, wall area beyond the
// facade's width -> 2.
void Wind_Check_Dimensions(const Wind_Sheet_Data *set);

// Pressure and suction of one side from its stored set, without a dialog:
// side 1 transverse (kN/m²), any other value longitudinal (kN/m).  Returns 1
// with both values set, or 0 with both set to 0 when the building's
// dimensions are unusable (Wind_State.error_state says which).  The other
// side's set takes a copy of the work set when it is not edited.
int Calc_Wind_Load(int side, double *pressure, double *suction);

// Side results from the current Wind_State, as Calc_Wind_Load and the
// confirmed sheet hand them back.
void Wind_Side_Results(int side, double *pressure, double *suction);

// Start values for both side sets and the work set, an empty Wind_State and
// no lent load-introduction length.  For tests.
void Wind_Reset_For_Tests();
