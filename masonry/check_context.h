// What one call of the check engine shares between its frame and its check
// families: the record, the norm and rule set of the call, the switches
// left on, the values every check reads (d, l, h, A, f_d, the slenderness
// limit, the foot eccentricity) and the helpers of the conventions all
// checks follow (row forces, utilisation rule, result texts).  Internal to
// masonry/: only the engine's own files include it.
#pragma once

#include <cstdint>
#include <cstdio>

struct Masonry_Check_Record;
struct Masonry_Check_Results;
struct Masonry_Design_Options;
struct Design_Row;
struct Check_Row_Result;
struct Shear_Values;
struct Sls_Row_Result;

struct Check_Context {
    Masonry_Check_Record *record;
    Masonry_Check_Results *results;
    // Where the checks set their status bits: results->status in an engine
    // call, a word of its own when one row is checked on a record that an
    // engine call has filled (Check_Design_Row), so that its results stay.
    uint32_t *status;
    Masonry_Design_Options *options;
    FILE *listing;
    int ec6;            // EN 1996-1-1
    int national;       // EC 6 with the annex's national rules
    double d;           // wall thickness [m]
    double l;           // length used [m]
    double h;           // height used [m]
    double area;        // cm2
    double fd;          // MN/m2
    double lambda_limit;
    double foot_e;      // m, added to perpendicular eccentricities
    int whole_wall;     // row forces are whole-wall values
    // The eleven switches as left on for this call.
    int compression, flexural_tension, shear, buckling, basement, partial_area, minimum_load, planned_eccentricity,
        edge_strain, unintended_horizontal, combined;
};

// The texts the checks write.
extern const char CHECK_TEXT_OK[];          // "ok"
extern const char CHECK_TEXT_EXCEEDED[];    // "╬HU>1╬r"
extern const char CHECK_TEXT_TENSION[];     // "Zugkraft"
extern const char CHECK_TEXT_NOT_PERMITTED[];   // "nicht zul.": beyond the allowed slenderness
extern const char CHECK_TEXT_NO_LOADS[];    // the line of a requested check without rows

// Scale from a row's values to the check's: the wall length for per-metre
// rows, 1 when the rows hold whole-wall values.
double Row_Scale(const Check_Context &c);

// N_Ed [kN], compression positive.
double Row_N_Ed(const Check_Context &c, const Design_Row &row);

// A row is checked when |n| > 0.001; it is in tension when n > 0.001.
int Row_In_Tension(const Design_Row &row);
int Row_Is_Empty(const Design_Row &row);

// Appends word to text (size bytes), joined by ", " to what it holds.
void Append_Result(char *text, int size, const char *word);

// The utilisation rule: U = e_d / r_d; r_d = 0 gives U = 10 and a failure;
// U > 1.001 fails (status CHECK_FAILED | CHECK_UTILISATION, text "╬HU>1╬r");
// otherwise "ok" and U is stored as at most 1.0.  Returns the stored U; the
// word is appended to text.
double Apply_Utilisation(Check_Context &c, double e_d, double r_d, char *text, int size);

// A requested check without rows: status CHECK_NO_LOADS and the line to the
// listing.
void Note_No_Loads(Check_Context &c);

// The shear check's rules, for its protocol: f_vk of sigma_Dd [MN/m2] with
// the rule set's c0, k and limit; the factor c of the shear stress
// distribution (per_metre_plane 1: the wall-plane shear of per-metre rows,
// which may take c from h/l).
double Shear_Strength_Used(const Check_Context &c, double sigma);
double Shear_Factor_C_Used(const Check_Context &c, int per_metre_plane);

// The bearing plate of the partial-area check: a1 its edge's distance from
// the wall end and l1 its length along the wall [cm], e1 its eccentricity
// across the wall [m]; without a plate (CHECK_NO_PLATE) the square of side
// d_w in the middle of the wall.
struct Bearing_Plate {
    double a1, l1, e1;
};
Bearing_Plate Partial_Area_Plate(const Check_Context &c);

// How the pressure factor alpha of the partial-area check came about, so
// that its protocol tells the case the check took.
enum Pressure_Rule {
    PRESSURE_GIVEN,          // the options' pressure_factor
    PRESSURE_NOT_GROUP_1,    // EC 6, units not of Group 1 or of no known group: 1.0
    PRESSURE_CONCENTRATED,   // 1 + 0.1 a1/l1 <= 1.5 on a small centric plate, else 1.0
    PRESSURE_SPREAD,         // the 60 degree spread of EN 1996-1-1 6.1.3
};
struct Pressure_Factor {
    int rule;
    double alpha;
    int small_and_centric;   // concentrated: A1 <= 2 d^2 and e1 < d/6
    double l_efm, a_ef, ratio, beta, beta_max;   // spread [m, m2, -, -, -]
};
// The factor of the plate with area a1_m2 [m2] under the call's norm and
// rule set.
Pressure_Factor Partial_Area_Pressure_Factor(const Check_Context &c, const Bearing_Plate &plate, double a1_m2);

// The checks of one row, which the families' loops and Check_Design_Row
// (masonry/check_engine.h) share: compression (with tension and empty
// rows), buckling and the combined check of a mid-height or untagged row,
// shear of a row with a shear force, the planned eccentricity of a rare
// row (perpendicular, and in the plane under DIN) and of a frequent row (in
// the plane under EC 6).
void Compression_Row(Check_Context &c, const Design_Row &row, Check_Row_Result &x);
void Buckling_Row(Check_Context &c, const Design_Row &row, Check_Row_Result &x);
void Combined_Row(Check_Context &c, const Design_Row &row, Check_Row_Result &x);
void Shear_Row_Check(Check_Context &c, const Design_Row &row, Shear_Values &x);
void Planned_Rare_Row(Check_Context &c, const Design_Row &row, Sls_Row_Result &x);
void Planned_Frequent_Row(Check_Context &c, const Design_Row &row, Sls_Row_Result &x);
// The minimum load of a wind-loaded wall for the normal force n_ed [kN]:
// N_hm,Ed, the bearing depth a, N_hm,Rd and their ratio; returns the status
// bits of a failure (not permitted for the wall, too little normal force),
// else 0.
struct Minimum_Load_Values {
    double n, bearing, limit, utilisation;
};
uint32_t Minimum_Load_Of(const Check_Context &c, double n_ed, Minimum_Load_Values *out);

// The families, each a loop over the record's ULS rows.
void Run_Compression_Check(Check_Context &c);
void Run_Buckling_Check(Check_Context &c);
void Run_Combined_Check(Check_Context &c);
void Run_Unintended_Horizontal_Check(Check_Context &c);
void Run_Shear_Check(Check_Context &c);
void Run_Partial_Area_Check(Check_Context &c);
void Run_Plate_Bending_Check(Check_Context &c);
void Run_Basement_Check(Check_Context &c);
void Run_Minimum_Load_Check(Check_Context &c);
void Run_Planned_Eccentricity_Check(Check_Context &c);
// Derives the material again for serviceability (the frame restores it);
// 1 when it cannot be derived, else 0.
int Run_Edge_Strain_Check(Check_Context &c);
