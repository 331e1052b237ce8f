// The rule sets of the bridge load-category factors as data: each rule set
// is one table of rows (categories, bridge kinds, four terms), each term a
// coefficient times at most two named factors of the query's working state
// or of the active national annex.  The built-in rule sets live in
// checks/bridge_factors.cpp, those on the national annex in
// checks/bridge_annex_factors.cpp.  Shared by the two and by their tests;
// no state of its own.
#pragma once

#include <string>

struct EC0_Record;

// Where a factor of a term comes from.
enum Bridge_Source {
    SRC_ONE,     // 1
    SRC_GP,      // Gamma_Persistent of the current kind, entry index
    SRC_GA,      // Gamma_Accidental
    SRC_PSI0,    // Psi0 of the current kind, column index
    SRC_PSI1,
    SRC_PSI2,
    SRC_PSI1I,   // Psi1_Infrequent
    SRC_PSIT,    // Temp_Psi_Sub
    SRC_PSIT2,   // Temp_Psi_Sub_2
    SRC_FS,      // Settlement_Factor
    SRC_FT,      // Temperature_Factor
    SRC_R,       // prestress variation factor: 0 r1sup, 1 r2sup, 2 r1inf, 3 r2inf
    SRC_NP,      // annex partial factors, persistent: index row * 2 + side
    SRC_NA,      // accidental
    SRC_NE,      // earthquake
    SRC_NS,      // serviceability and fatigue
    SRC_NROAD,   // annex psi of road bridges: index row * 3 + j (psi j)
    SRC_NFOOT,
    SRC_NRAIL,
    SRC_RAIL_A,  // the railway factor a of the loaded tracks
};

struct Bridge_Factor {
    Bridge_Source source;
    int index;
};

// coef * a * b.
struct Bridge_Term {
    double coef;
    Bridge_Factor a, b;
};

// Bridge kinds a row holds for (bit set by Bridge_Kind 0 road, 1 foot, 2 rail).
enum { KIND_ROAD = 1, KIND_FOOT = 2, KIND_RAIL = 4, KINDS_ALL = 7 };

struct Bridge_Rule_Row {
    const char *categories;  // the category codes, one byte each (127 as \x7f)
    int kinds;
    Bridge_Term terms[4];    // psi_dom, psi_sub, gamma_sup, gamma_inf
};

struct Bridge_Rule_Set {
    const char *name;  // "331", "372b", "571/1"; "542h" for 542 with EC2 header not 0
    const Bridge_Rule_Row *rows;
    int row_count;
};

// Rows of the annex's bridge partial-factor tables (EC0_Bridge) and their sides.
enum {
    PAIR_G = 0,
    PAIR_P_LIN = 1,
    PAIR_S_LIN = 4,
    PAIR_ROAD = 6,
    PAIR_FOOT = 7,
    PAIR_RAIL_11_31 = 8,
    PAIR_VAR = 10,
    PAIR_TEMP = 12,
    PAIR_ACC = 13,
    PAIR_EQ = 14,
};
enum { SUP = 0, INF = 1 };
// Rows of the annex's combination tables of road, foot and railway bridges.
enum { ROAD_TS = 0, ROAD_UDL = 1, ROAD_FOOT = 2, ROAD_WIND = 8, ROAD_TEMP = 11 };
enum { FOOT_GR1 = 0, FOOT_FWK = 3, FOOT_TK = 4 };
enum { RAIL_LM71 = 0, RAIL_SW0 = 1, RAIL_SW2 = 2, RAIL_WALKWAYS = 6, RAIL_FWK = 26, RAIL_TK = 28 };

// The terms as the tables write them.
namespace bridge_terms {
constexpr Bridge_Factor ONE{SRC_ONE, 0};
constexpr Bridge_Factor GP(int i) { return {SRC_GP, i}; }
constexpr Bridge_Factor GA(int i) { return {SRC_GA, i}; }
constexpr Bridge_Factor PSI0(int c) { return {SRC_PSI0, c}; }
constexpr Bridge_Factor PSI1(int c) { return {SRC_PSI1, c}; }
constexpr Bridge_Factor PSI2(int c) { return {SRC_PSI2, c}; }
constexpr Bridge_Factor PSI1I(int c) { return {SRC_PSI1I, c}; }
constexpr Bridge_Factor PSIT{SRC_PSIT, 0}, PSIT2{SRC_PSIT2, 0}, FS{SRC_FS, 0}, FT{SRC_FT, 0};
constexpr Bridge_Factor R1SUP{SRC_R, 0}, R2SUP{SRC_R, 1}, R1INF{SRC_R, 2}, R2INF{SRC_R, 3};
constexpr Bridge_Factor RAIL_A{SRC_RAIL_A, 0};
constexpr Bridge_Factor NP(int row, int side) { return {SRC_NP, 2 * row + side}; }
constexpr Bridge_Factor NA(int row, int side) { return {SRC_NA, 2 * row + side}; }
constexpr Bridge_Factor NE(int row, int side) { return {SRC_NE, 2 * row + side}; }
constexpr Bridge_Factor NS(int row, int side) { return {SRC_NS, 2 * row + side}; }
constexpr Bridge_Factor NROAD(int row, int j) { return {SRC_NROAD, 3 * row + j}; }
constexpr Bridge_Factor NFOOT(int row, int j) { return {SRC_NFOOT, 3 * row + j}; }
constexpr Bridge_Factor NRAIL(int row, int j) { return {SRC_NRAIL, 3 * row + j}; }
constexpr Bridge_Term T(double c) { return {c, ONE, ONE}; }
constexpr Bridge_Term T(Bridge_Factor a) { return {1, a, ONE}; }
constexpr Bridge_Term T(double c, Bridge_Factor a) { return {c, a, ONE}; }
constexpr Bridge_Term T(Bridge_Factor a, Bridge_Factor b) { return {1, a, b}; }
}  // namespace bridge_terms

// The working state of one factor query: what the terms read.
struct Bridge_Query_State {
    int settlement_cases;  // load cases of category 'l'
    int track_count;       // 'z' folders holding load cases
    double r[4];           // r1sup, r2sup, r1inf, r2inf
    double gp[12], ga[12];
    double psi0[13], psi1[13], psi2[13], psi1i[13];
    double temp_psi_sub, temp_psi_sub_2;
    double settlement_factor, temperature_factor;
    const EC0_Record *ec0;  // the annex's group once fetched, else NULL
};
extern Bridge_Query_State Bridge_State;

// The value of a term in the working state.  Annex factors read 0 while no
// group was fetched; the railway psi 1 that the annex marks as "a"
// (EC0_Rail_Psi1_Is_A) reads the railway factor a of the track count.
double Bridge_Term_Value(const Bridge_Term &term);

// The railway factor a of the annex for the track count: a1 for 1 track,
// a2 for 2, a3 otherwise (0 included).
double Bridge_Rail_A();

// The first row of the set that holds the category for the bridge kind
// (0 road, 1 foot, 2 rail), or NULL.
const Bridge_Rule_Row *Find_Bridge_Rule_Row(const Bridge_Rule_Set &set, int category, int bridge_kind);

// Writes the factors of the row into the four outputs; a NULL row gives
// 0, 0, 0, 0.
void Apply_Bridge_Rule_Row(const Bridge_Rule_Row *row, double *psi_dom, double *psi_sub, double *gamma_sup,
                           double *gamma_inf);

// The rule set of this name among the built-in and the annex sets, or NULL.
const Bridge_Rule_Set *Find_Bridge_Rule_Set(const char *name);

// All rule sets in their order (built-in first), for the tests' check of
// every row against the tables they reproduce.
int Bridge_Rule_Set_Count();
const Bridge_Rule_Set &Bridge_Rule_Set_At(int i);

// A row in the tables' own notation: "| 'e' 'f' 'g' | all | 1 | 1 | GP[0] | GP[1] |".
std::string Render_Bridge_Rule_Row(const Bridge_Rule_Row &row);

// The annex rule sets (checks/bridge_annex_factors.cpp).
extern const Bridge_Rule_Set kAnnexRuleSets[];
extern const int kAnnexRuleSetCount;
