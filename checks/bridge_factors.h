// The factors of bridge load categories: for a load case in a bridge folder
// the combination factors when it leads and when it accompanies (psi_dom,
// psi_sub) and the partial factors of an unfavourable and a favourable
// effect (gamma_sup, gamma_inf), by the design check's type, the load case's
// category and the check's option values.  The factors come from the
// built-in record Bridge_Factor_Parameters (which the host may replace),
// from constants of the rule sets, or from the active national annex
// (checks/bridge_annex_factors.h).
//
// Owns Bridge_Factor_Parameters, the bridge table variant and the standard
// per-category factors with their flag.
#pragma once

// A load case's category is its folder's combination code: bridge folder
// type + 101 (above 100), else the folder kind.
enum {
    BRIDGE_CATEGORY_FIRST = 101,  // 'e', "Eigengewicht G1"
    BRIDGE_CATEGORY_LAST = 127,   // "externe Vorspannung"
    BRIDGE_STANDARD_FACTOR_COUNT = 30,
};
// Categories read by name.
enum {
    CATEGORY_PROBABLE_SETTLEMENT = 'k',  // "wahrscheinliche Stützensenkung"
    CATEGORY_POSSIBLE_SETTLEMENT = 'l',  // "mögliche Stützensenkung"
    CATEGORY_EARTHQUAKE = 'w',
    CATEGORY_SPECIAL = 'x',
    CATEGORY_RAIL_LOAD_TYPES = 'z',      // "alternative Eisenbahnlasttypen", one folder per track
};

// Bridge kinds.
enum Bridge_Kind_Code { BRIDGE_ROAD = 0, BRIDGE_FOOT = 1, BRIDGE_RAIL = 2, BRIDGE_KINDS = 3 };

struct Bridge_Gamma_Rows {
    double persistent[12];  // 0/1 permanent, 2/3 earth pressure, 4 prestress, 5 settlement,
    double accidental[12];  // 6/7 traffic, 8/9 temperature, 10/11 wind (10 also special, earthquake)
};
struct Bridge_Psi_Rows {
    double psi0[13], psi1[13], psi2[13], psi1_infrequent[13];
};

struct Bridge_Factor_Parameters_Record {
    int bridge_kind;  // Bridge_Kind_Code: every per-kind table is read for it
    int carried_ints[22];
    double carried_reals[8];
    Bridge_Gamma_Rows gamma[BRIDGE_KINDS];
    Bridge_Psi_Rows psi[BRIDGE_KINDS];
    double temp_psi_sub[BRIDGE_KINDS], temp_psi_sub_2[BRIDGE_KINDS];
    int carried_track_int;
    double track_factor[3];          // psi 1 of load model 71 and SW/0 for 1, 2, 3 and more tracks
    double prestress_variation[4];   // r_sup immediate, r_sup subsequent, r_inf immediate, r_inf subsequent
    int carried_int_2;
    double settlement_factor, temperature_factor;
    double carried_real_2;
    int carried_ints_3[2];
    double carried_real_3;
};

// The record of the run, at its defaults until the host replaces it.
extern Bridge_Factor_Parameters_Record Bridge_Factor_Parameters;
// Copies the whole record over Bridge_Factor_Parameters.
void Set_Bridge_Factor_Parameters(Bridge_Factor_Parameters_Record record);
// The defaults (for a new run in the same process, and tests).
Bridge_Factor_Parameters_Record Default_Bridge_Factor_Parameters();

// The design situation of the current selection (0 persistent, 1
// accidental, 2 earthquake); -1 until stored.  Check types 61 and 91 pick
// their rule set by it.
extern int Bridge_Table_Variant;
// Stores the situation as the variant only in host applications 114 and
// 115 (CurOb_Application_Number); otherwise nothing changes.
void Set_Bridge_Table_Variant(int situation);

// 1 for the alternative categories 110, 111, 115, 118, 119, 120, 121.
int Is_Alternative_Bridge_Category(int category);
// 2 for 'w' (earthquake), 1 for 'x' (special load), else 0.
int Bridge_Category_Situation(int category);

// Number of folders of category 'z' that hold at least one load case,
// directly or in a sub-folder: the loaded tracks of a railway bridge.
int Bridge_Track_Count();

// Refreshes the query's working state from Bridge_Factor_Parameters: the
// track count, the prestress variation factors, the current kind's rows.
// On a railway bridge with at least one track the working copy's psi 1 of
// load model 71 and SW/0 (columns 0 and 1) is Track_Factor[min(tracks, 3) -
// 1]; the record itself is never changed.
void Load_Bridge_Parameter_Values();

// The four factors of the category for a design check of the type with the
// option values (option_values[0] and [3] are read; NULL reads 0).  A
// category/kind pair without a row gets 0, 0, 0, 0; a type without a rule
// set 1, 1, 1, 0.  Check types 571 and 572 with an unhandled first option
// value write nothing (callers set all four to 0 before).
void Get_Bridge_Category_Factors(int check_type, int category, const int *option_values, double *psi_dom,
                                 double *psi_sub, double *gamma_sup, double *gamma_inf);

// The standard factors per category (index category - 101) and their flag.
extern double Standard_Bridge_Psi[BRIDGE_STANDARD_FACTOR_COUNT];
extern double Standard_Bridge_Gamma[BRIDGE_STANDARD_FACTOR_COUNT];
extern int Standard_Bridge_Factors_Present;
// Marks the standard factors present, then copies min(count, 30) values of
// each array (none for a count of 0 or below, or NULL arrays), then makes
// the per-load-case factor sets offer the type "standard"
// (Standard_Factors_Available).  Returns the 32-bit words copied per array
// (2 per value), or count when it is 0 or below.
int Set_Standard_Bridge_Factors(int count, const double *psi, const double *gamma);

// The standard per-load-case factor set of the structure: the working
// lists refilled, every load case in a bridge folder given the standard psi
// and gamma of its category, gamma divided by the number of alternatives
// of 'u' (main lanes), 'v' (tandem positions), '{' (UIC 71), '|' (SW/0)
// and '}' (SW/2); the rows with a positive product activated.  A new record
// of type 1, or NULL while no standard factors are present.
struct Load_Case_Factor_Record;
Load_Case_Factor_Record *Make_Standard_Bridge_Factors();

// The notes on traffic loads of the standard factor page, in the view from
// y on (x 15, font RFONT_SMALL, 11 pixels a line); returns the y below them.
int List_Bridge_Factor_Notes(int view, int y);

// Everything of this file at its start values (tests).
void Reset_Bridge_Factors();
