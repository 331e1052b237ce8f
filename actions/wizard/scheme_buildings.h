// The wizard's load scheme "DIN 1055-100 / Eurocode" for buildings: its
// input page (counts of load cases per kind of action, vehicle lanes with
// their positions) and its builder (one action per kind, a folder per lane,
// letter groups for roof, snow, wind, special and earthquake loads, the
// imperfections).
//
// Module state owned here: Building_Inputs and the lane counts the page was
// last built with.
#pragma once

enum {
    BUILDING_COUNTS = 20,      // count[0..19]; 4 and 5 hold nothing
    BUILDING_LANES_30 = 9,     // lane30[1..9]
    BUILDING_LANES_160 = 12,   // lane160[1..12]
    BUILDING_ALTERNATIVES = 16,
};

// Index of a count: its kind of action.
enum Building_Count {
    BUILDING_PERMANENT = 0,
    BUILDING_DWELLINGS = 1,
    BUILDING_ASSEMBLY = 2,
    BUILDING_STORAGE = 3,
    BUILDING_ROOF = 6,
    BUILDING_SNOW = 7,
    BUILDING_WIND = 8,
    BUILDING_TEMPERATURE = 9,
    BUILDING_SETTLEMENT = 10,
    BUILDING_OTHER = 11,
    BUILDING_LIQUID = 12,
    BUILDING_CONSTRAINT_TEMPERATURE = 13,
    BUILDING_CONSTRAINT_SETTLEMENT = 14,
    BUILDING_CONSTRAINT_OTHER = 15,
    BUILDING_PRESTRESS = 16,
    BUILDING_ACCIDENTAL = 17,
    BUILDING_EARTHQUAKE = 18,
    BUILDING_IMPERFECTIONS = 19,
};

// The page's inputs, kept for the run: the last inputs are the next run's
// defaults.  Lane arrays are indexed by lane number (index 0 unused).  The
// lane counts are clamped to the lane tables (9 and 12), every other count
// to WIZARD_COUNT_LIMIT.
struct Building_Scheme_Inputs {
    double count[BUILDING_COUNTS];
    double lanes30, lanes160;
    double lane30[BUILDING_LANES_30 + 1];
    double lane160[BUILDING_LANES_160 + 1];
    int alt30[BUILDING_ALTERNATIVES + 1];
    int alt160[BUILDING_ALTERNATIVES + 1];
    int altRoof, altSnow, altWind;
};
extern Building_Scheme_Inputs Building_Inputs;

void Page_Scheme_Buildings(int view, int first);
void Build_Scheme_Buildings();

// The start values (all counts 0, lanes 1..9 alternative, roof, snow and
// wind alternative) and the page forgotten (for tests).
void Reset_Scheme_Buildings();
