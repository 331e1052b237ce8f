// Wind load computation of the wall's wind tool: from a description of the
// building, the site and the wall to the pressure and suction of the wall
// perpendicular to its plane (kN/m²) and in its plane (kN/m), following the
// German national annex to EN 1991-1-4.  The peak velocity pressure comes
// from the wind zone, the site altitude and one of six terrain profiles; a
// wall of a building takes the external pressure coefficients of vertical
// walls integrated over its area in height strips; a free-standing wall the
// net pressure coefficients of free-standing walls and friction.
//
// No dialog lives here: the tool's sheet and its launcher are in
// wall/sheets/wind_sheet.h, the "#WINDSHEET" block of the model file in
// wall/model/wind_block.h.
//
// The side sets are the wall's (Wall_Model::wind, wall/model/wind_sets.h):
// Calc_Wind_Load computes from the record it is handed and keeps no state
// of its own between two walls.  Each routine below that names no record
// works on the tool's display state, which the sheet and the tests read.
//
// Owns: that display state, the work set (the sheet's edits and the last
// computation's input) and Wind_State (the last computation's results),
// both for the whole run, and the load sheet's lent load-introduction
// length.  Wind_Reset_For_Tests brings them back to their start values.
#pragma once

#include <cstdint>

#include "wall/model/wind_sets.h"

struct Wall_Model;

enum {
    WIND_MAX_ZONES = 3,        // zones of a facade
    WIND_MAX_STRIPS = 12,      // height strips
    WIND_MAX_BOUNDARIES = 8,   // zone boundaries along a free-standing wall
};

// Results of one computation.
struct Wind_Tool_State {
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

// The tool's display state: the work set and the results of the last
// computation.  Written by the sheet and by every Calc_Wind_Load; the sheet
// and the tests read them.
extern Wind_Sheet_Data Wind_Work_Set;
extern Wind_Tool_State Wind_State;

// The wall area the loads of a wall are spread over, and whether the wall
// stands free.
struct Wind_Wall_Area {
    int32_t free_standing;   // 1: support kind 0
    double width;            // m, above 0
    double height;           // m, above 0
};

// The area of the wall of *model with the given load-introduction length:
// the width is the larger of that length and the wall length, the height
// the storey height of the wall's situation; a value of 0 or less (or NaN)
// becomes 1.0.
Wind_Wall_Area Wind_Loaded_Area(const Wall_Model &model, double introduction_length);

// Brings the work set's q_b, altitude_factor and q_ref up to date (as far as
// their "from" switches say) and returns the peak velocity pressure q_p(z)
// in kN/m² at z m above ground.  A terrain outside 0..5 gives 0.  Without a
// work set, on Wind_Work_Set.
double Peak_Velocity_Pressure(Wind_Sheet_Data *work, double z);
double Peak_Velocity_Pressure(double z);

// Friction coefficient c_fr of a free-standing wall's surface 0..2 (a value
// outside is taken as the nearest of them).
double Wind_Friction_Coefficient(int surface);

// Fills the facade zones and height strips of *state from the work set:
// direction 1 wind onto the facade, 2 along it from its left edge, 3 along it
// from its right edge.  Without a record, on Wind_Work_Set and Wind_State.
void Set_Wind_Zones(Wind_Sheet_Data *work, Wind_Tool_State *state, int direction);
void Set_Wind_Zones(int direction);

// The resultant (kN; positive pressure, negative suction) of the current
// zone and strip tables over the work set's wall area.
double Integrate_Wind_Zones(const Wind_Sheet_Data &work, const Wind_Tool_State &state);
double Integrate_Wind_Zones();

// Computes the results of *state from the work set, for a wall of a
// building or a free-standing wall as state->free_standing says (without a
// record, Wind_State from Wind_Work_Set).  Never divides by a zero
// dimension: a zero building depth or width takes the limits of the ratios,
// a zero wall height the largest ratio of a free-standing wall.
void Calc_Wind_Resultants(Wind_Sheet_Data *work, Wind_Tool_State *state);
void Calc_Wind_Resultants();

// The wall area the loads are spread over, from The_Wall_Model (the wall the
// sheets edit) and the lent length below: the width is the larger of the
// load-introduction length and the wall length, the height the storey
// height of the wall's situation.  Values of 0 or less are returned as they
// are; the callers replace them by 1.0.
void Wind_Area_Size(double *width, double *height);

// The load sheet lends its working copy of the load-introduction length
// while it is open (the pointer must stay valid until it is taken back with
// NULL); Wind_Area_Size reads it in place of the model's value.
void Wind_Set_Sheet_Introduction_Length(const double *working);

// Sets Wind_State.free_standing and the loaded width and height (values of 0
// or less become 1.0) from The_Wall_Model and the lent length.
void Wind_Prepare_Area();

// Makes the seven geometry values from building_height to area_length
// positive.
void Wind_Make_Positive(Wind_Sheet_Data *set);

// state->error_state (without a state, Wind_State's) for the set: 0 for a
// free-standing wall (by its free_standing); for a wall of a building, in
// this order with a later finding replacing an earlier one: height 0 -> 1,
// width 0 -> 2, depth 0 -> 3, wall area above the building -> 1, wall area
// beyond the facade's width -> 2.
void Wind_Check_Dimensions(const Wind_Sheet_Data *set, Wind_Tool_State *state);
void Wind_Check_Dimensions(const Wind_Sheet_Data *set);

// Pressure and suction of one side of the wall *model from its side set,
// without a dialog: side 1 transverse (kN/m²), any other value
// longitudinal (kN/m); the loaded area is the model's (Wind_Loaded_Area with
// its load-introduction length).  Returns 1 with both values set, or 0 with
// both set to 0 when the building's dimensions are unusable
// (Wind_State.error_state then says which) or the model's block was
// refused.  The
// side's set takes the loaded area and positive dimensions; the other
// side's set takes a copy of it when that one is not edited.  The work set
// and the results are also left in Wind_Work_Set and Wind_State for the
// sheet.
int Calc_Wind_Load(Wall_Model *model, int side, double *pressure, double *suction);

// The same on the side sets *sets and the given loaded area (the load sheet
// passes the area of its working load-introduction length).
int Calc_Wind_Load_On_Area(Wall_Wind_Sets *sets, const Wind_Wall_Area &area, int side, double *pressure,
                           double *suction);

// Side results from a computation's state (without one, Wind_State), as
// Calc_Wind_Load and the confirmed sheet hand them back.
void Wind_Side_Results(const Wind_Tool_State &state, int side, double *pressure, double *suction);
void Wind_Side_Results(int side, double *pressure, double *suction);

// Start values for the work set, an empty Wind_State and no lent
// load-introduction length.  For tests.
void Wind_Reset_For_Tests();
