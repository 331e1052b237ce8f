// Characteristic compressive strength fk of masonry.
//
// Under DIN 1053-100 fk is read from the norm's table and corrected by two
// special rules.  Under EC 6 with national rules the rows of Ec6_Fk_Rules
// say, per unit kind, mortar, unit sort and catalogue entry, whether the
// formula fk = K fb^alpha fm^beta applies as such, applies with the
// parameters of a similar combination, or whether the DIN table must stand
// in; the rows are scanned in order and the first that matches decides.
// Under EC 6 with recommended values only the DIN table stands in.
#include "material/masonry_strength.h"

#include <cassert>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/print_format.h"
#include "annex/ec6_group.h"
#include "material/masonry_material.h"

namespace {

// German annex to EN 1996-1-1: the normalised unit strength fb (fst) of
// each strength class and the mortar strength fm of each mortar group
// [MN/m²] that the formula of 3.6.1.2 takes.
const double Fb_Table[MASONRY_SFK_COUNT] = {2.5, 5, 7.5, 10, 12.5, 15, 20, 25, 35, 45, 60, 75};
const double Fm_Table[MASONRY_MORTAR_COUNT] = {0, 2.5, 5, 10, 20, 10, 5, 5};

// DIN 1053-100, Tab. 4 (normal mortar) and Tab. 5 (thin-bed and lightweight
// mortar): fk in MN/m², rows strength class 2 .. 60, columns mortar group
// I II IIa III IIIa DM LM21 LM36; 0 = combination not allowed.
const double Din_Fk[MASONRY_SFK_COUNT][MASONRY_MORTAR_COUNT] = {
    // SFK     I    II   IIa  III  IIIa  DM   LM21 LM36
    /*  2 */ {0.9, 1.5, 1.5, 0, 0, 1.8, 1.2, 1.5},
    /*  4 */ {1.2, 2.2, 2.5, 2.8, 0, 3.4, 2.2, 2.5},
    /*  6 */ {1.5, 2.8, 3.1, 3.7, 0, 4.7, 2.2, 2.8},
    /*  8 */ {1.8, 3.1, 3.7, 4.4, 0, 6.2, 2.5, 3.1},
    /* 10 */ {2.2, 3.4, 4.4, 5.0, 0, 6.6, 2.7, 3.3},
    /* 12 */ {2.5, 3.7, 5.0, 5.6, 6.0, 6.9, 2.8, 3.4},
    /* 16 */ {2.8, 4.4, 5.5, 6.6, 7.7, 8.5, 2.8, 3.4},
    /* 20 */ {3.1, 5.0, 6.0, 7.5, 9.4, 10.0, 2.8, 3.4},
    /* 28 */ {0, 5.6, 7.2, 9.4, 11.0, 11.6, 2.8, 3.4},
    /* 36 */ {0, 0, 0, 11.0, 12.5, 0, 0, 0},
    /* 48 */ {0, 0, 0, 12.5, 14.0, 0, 0, 0},
    /* 60 */ {0, 0, 0, 14.0, 15.5, 0, 0, 0},
};

bool In_Range(int index, int count) { return index >= 0 && index < count; }

// ---------------------------------------------------------------------------
// Rows of the national rules
// ---------------------------------------------------------------------------

enum Outcome {
    FORMULA,   // the formula applies as such, no explanation header
    SIMILAR,   // the formula with the parameters of a similar combination
    DIN_TABLE, // the rules give no value: the DIN 1053-100 table stands in
    AS_III,    // thin-bed mortar on clay: the rows for mortar III give the
               // parameters, the outcome is SIMILAR with this row's reasons
};

enum Param_Kind {
    FIXED3,    // K, alpha, beta
    FIXED2,    // K, alpha; no fm
    PAIR,      // set pair by the class value; K1 / K2 by mortar group
    BY_CLASS2, // K and alpha by the (bounded) strength class; no fm
};

// K1 / K2 of a set pair, one row per mortar group slot: II, IIa, and III
// with IIIa.
typedef double K_Pair[3][2];

struct K_Alpha {
    double K, alpha;
};
struct Class_Params_Row;

struct Params {
    Param_Kind kind;
    double K, alpha, beta;
    const K_Pair *pair;
    K_Alpha Class_Params_Row::*by_class; // the column of Class_Params
};

struct Bound {
    int sfk;      // class index the bound names; -1 = no bound
    double value; // fb of the bound
    int silent;   // lowers fb without a line
};
const Bound NONE = {-1, 0, 0};

struct Fb_Bounds {
    Bound min;
    Bound max[3]; // by mortar group slot: II, IIa, everything else
};

// Reason lines, in the order they are written.
enum {
    R1 = 1 << 0,
    R2 = 1 << 1,
    R3 = 1 << 2,
    R4 = 1 << 3,
    R5 = 1 << 4,
    R6 = 1 << 5,
};
const char *const Reason_Lines[6] = {
    " ** Mörtelgruppe I ** \n",
    " ** Mauerziegel als Hohlblockstein ** \n",
    " ** Leichtbeton- und Betonstein als Hochlochstein ** \n",
    " ** Mauerziegel mit Dünnbettmörtel ** \n",
    " ** Leichtbeton- und Betonstein mit Dünnbettmörtel ** \n",
    " ** diese Kombination aus Stein und Mörtel ** \n",
};

const int ANY = -99;

struct Fk_Rule {
    unsigned kinds;   // bit per unit kind
    unsigned mortars; // bit per mortar group
    unsigned sorts;   // bit per unit sort
    int entries[2];   // catalogue slots that match; ANY = every slot and none
    Outcome outcome;
    unsigned reasons;
    Params params;
    Fb_Bounds bounds;
};

constexpr unsigned M(int mortar) { return 1u << mortar; }
constexpr unsigned S(int sort) { return 1u << sort; }
constexpr unsigned K(int kind) { return 1u << kind; }
const unsigned NORMAL = M(MORTAR_II) | M(MORTAR_IIa) | M(MORTAR_III) | M(MORTAR_IIIa);
const unsigned ALL_MORTARS = 0xFF;
const unsigned ALL_SORTS = 7;
const unsigned HOLED = S(SORT_HOLLOW_BLOCK) | S(SORT_PERFORATED);
const unsigned BLOCKS = K(UNIT_LIGHTWEIGHT) | K(UNIT_CONCRETE);

// Catalogue slots the rules name.
// clang-format off
enum {
    HLZA = 2, HLZB = 3, HLZE = 4, HLZW = 5, HLZT = 6, PHLZB = 15, PHLZE = 16, // clay
    KS_R_P = 5, KS_L_R_P = 6, KS_XL = 7,                                      // calcium-silicate
    HBL = 0, V = 1, VBL = 2, VBL_S = 3, VBL_SW = 4,                           // lightweight concrete
    HBN = 0, VN = 3, VM = 4,                                                  // concrete
};
// clang-format on

// Set pairs of the perforated clay and calcium-silicate units (HLzW and
// HLzT apart) and of the slotted lightweight-concrete blocks: K1 (set 1)
// and K2 (set 2) by mortar group slot.
//                            II            IIa           III, IIIa
const K_Pair Pair_Clay = {{0.68, 0.69}, {0.68, 0.79}, {0.70, 0.79}};
const K_Pair Pair_Clay_W = {{0.54, 0.55}, {0.54, 0.63}, {0.56, 0.63}};
const K_Pair Pair_Slotted = {{0.68, 0.79}, {0.68, 0.79}, {0.70, 0.79}};

// alpha and beta of set 1 (class value fb below 10) and set 2.
struct Set_Exponent_Row {
    double alpha, beta;
};
const Set_Exponent_Row Set_Exponents[2] = {
    /* set 1 */ {0.605, 0.189},
    /* set 2 */ {0.585, 0.162},
};

// K and alpha of the two-parameter rows whose parameters vary with the
// strength class, one row per class 2 .. 60 (the class of the bounded fb):
// lightweight mortar LM21 and LM36 on clay and calcium-silicate units, and
// thin-bed mortar on the plan units PHLzB / PHLzE and on aerated units.
// The plan units' fb is held to 7.5 .. 25, so only their classes 6 .. 20
// are ever read.
struct Class_Params_Row {
    K_Alpha lm21, lm36, plan_dm, aerated_dm;
};
const Class_Params_Row Class_Params[MASONRY_SFK_COUNT] = {
    //        LM21            LM36            PHLz DM         aerated DM
    /*  2 */ {{0.74, 0.459}, {0.85, 0.459}, {0.75, 0.70}, {0.9, 0.76}},
    /*  4 */ {{0.74, 0.459}, {1.00, 0.459}, {0.75, 0.70}, {0.9, 0.75}},
    /*  6 */ {{0.81, 0.459}, {1.05, 0.459}, {0.75, 0.70}, {0.9, 0.75}},
    /*  8 */ {{0.81, 0.459}, {1.05, 0.459}, {0.73, 0.70}, {0.9, 0.75}},
    /* 10 */ {{0.81, 0.459}, {1.05, 0.459}, {0.71, 0.70}, {0.9, 0.75}},
    /* 12 */ {{0.81, 0.459}, {1.05, 0.459}, {0.70, 0.70}, {0.9, 0.75}},
    /* 16 */ {{0.81, 0.459}, {1.05, 0.459}, {0.68, 0.70}, {0.9, 0.75}},
    /* 20 */ {{0.81, 0.459}, {1.05, 0.459}, {0.66, 0.70}, {0.9, 0.75}},
    /* 28 */ {{0.81, 0.459}, {1.05, 0.459}, {0.66, 0.70}, {0.9, 0.75}},
    /* 36 */ {{0.81, 0.459}, {1.05, 0.459}, {0.66, 0.70}, {0.9, 0.75}},
    /* 48 */ {{0.81, 0.459}, {1.05, 0.459}, {0.66, 0.70}, {0.9, 0.75}},
    /* 60 */ {{0.81, 0.459}, {1.05, 0.459}, {0.66, 0.70}, {0.9, 0.75}},
};

constexpr Params Fixed3(double k, double a, double b) { return {FIXED3, k, a, b, nullptr, nullptr}; }
constexpr Params Fixed2(double k, double a) { return {FIXED2, k, a, 0, nullptr, nullptr}; }
constexpr Params Pair(const K_Pair *pair) { return {PAIR, 0, 0, 0, pair, nullptr}; }
constexpr Params By_Class(K_Alpha Class_Params_Row::*column) { return {BY_CLASS2, 0, 0, 0, nullptr, column}; }
const Params No_Params = Fixed2(0, 0);

// Bounds by class index (fb of the class).
constexpr Bound B(int sfk, double fb) { return {sfk, fb, 0}; }
constexpr Fb_Bounds Max_All(Bound max) { return {NONE, {max, max, max}}; }
const Fb_Bounds No_Bounds = {NONE, {NONE, NONE, NONE}};
const Bound Fb_4 = B(1, 5), Fb_6 = B(2, 7.5), Fb_8 = B(3, 10), Fb_12 = B(5, 15), Fb_20 = B(7, 25), Fb_28 = B(8, 35),
            Fb_36 = B(9, 45), Fb_48 = B(10, 60);
// Normal mortar on lightweight-concrete and concrete units: II up to
// class 6, IIa up to class 12, III and IIIa held to 30 without a line.
const Fb_Bounds Blocks_Normal = {NONE, {Fb_6, Fb_12, {-1, 30, 1}}};

// EC 6 national rules for fk, by unit kind; first matching row decides.
// clang-format off
const Fk_Rule Ec6_Fk_Rules[] = {
    // Clay ("Mauerziegel").
    {K(UNIT_CLAY), M(MORTAR_I), S(SORT_HOLLOW_BLOCK), {ANY, ANY}, DIN_TABLE, R1 | R2 | R6, No_Params, No_Bounds},
    {K(UNIT_CLAY), M(MORTAR_I), ALL_SORTS, {ANY, ANY}, DIN_TABLE, R1, No_Params, No_Bounds},
    {K(UNIT_CLAY), M(MORTAR_LM21), ALL_SORTS, {ANY, ANY}, FORMULA, 0, By_Class(&Class_Params_Row::lm21), Max_All(Fb_12)},
    {K(UNIT_CLAY), M(MORTAR_LM36), ALL_SORTS, {ANY, ANY}, FORMULA, 0, By_Class(&Class_Params_Row::lm36), Max_All(Fb_8)},
    {K(UNIT_CLAY), M(MORTAR_DM), ALL_SORTS, {PHLZB, PHLZE}, FORMULA, 0, By_Class(&Class_Params_Row::plan_dm),
     {Fb_6, {Fb_20, Fb_20, Fb_20}}},
    {K(UNIT_CLAY), M(MORTAR_DM), S(SORT_HOLLOW_BLOCK), {ANY, ANY}, AS_III, R2 | R4 | R6, No_Params, No_Bounds},
    {K(UNIT_CLAY), M(MORTAR_DM), ALL_SORTS, {ANY, ANY}, AS_III, R4 | R6, No_Params, No_Bounds},
    {K(UNIT_CLAY), NORMAL, S(SORT_SOLID), {HLZA, HLZB}, FORMULA, 0, Fixed3(0.95, 0.585, 0.162),
     {Fb_4, {Fb_20, Fb_20, Fb_48}}},
    {K(UNIT_CLAY), NORMAL, S(SORT_SOLID), {HLZW, HLZT}, FORMULA, 0, Fixed3(0.95, 0.585, 0.162),
     {Fb_4, {Fb_12, Fb_12, Fb_12}}},
    {K(UNIT_CLAY), NORMAL, S(SORT_SOLID), {HLZE, HLZE}, FORMULA, 0, Fixed3(0.95, 0.585, 0.162),
     {Fb_8, {Fb_20, Fb_20, Fb_20}}},
    {K(UNIT_CLAY), NORMAL, S(SORT_SOLID), {ANY, ANY}, FORMULA, 0, Fixed3(0.95, 0.585, 0.162),
     {NONE, {Fb_36, Fb_36, Fb_48}}},
    {K(UNIT_CLAY), NORMAL, HOLED, {HLZA, HLZB}, FORMULA, 0, Pair(&Pair_Clay), {Fb_4, {Fb_20, Fb_20, NONE}}},
    {K(UNIT_CLAY), NORMAL, HOLED, {HLZW, HLZT}, FORMULA, 0, Pair(&Pair_Clay_W), {Fb_4, {Fb_12, Fb_12, Fb_12}}},
    {K(UNIT_CLAY), NORMAL, HOLED, {HLZE, HLZE}, FORMULA, 0, Fixed3(0.79, 0.585, 0.162),
     {Fb_8, {Fb_20, Fb_20, Fb_20}}},
    {K(UNIT_CLAY), NORMAL, S(SORT_HOLLOW_BLOCK), {ANY, ANY}, SIMILAR, R2 | R6, Pair(&Pair_Clay),
     {Fb_4, {Fb_20, Fb_20, NONE}}},
    {K(UNIT_CLAY), NORMAL, S(SORT_PERFORATED), {ANY, ANY}, SIMILAR, 0, Pair(&Pair_Clay),
     {Fb_4, {Fb_20, Fb_20, NONE}}},

    // Calcium-silicate ("Kalksandstein").
    {K(UNIT_CALCIUM_SILICATE), M(MORTAR_I), ALL_SORTS, {ANY, ANY}, DIN_TABLE, R1, No_Params, No_Bounds},
    {K(UNIT_CALCIUM_SILICATE), M(MORTAR_LM21), ALL_SORTS, {ANY, ANY}, FORMULA, 0, By_Class(&Class_Params_Row::lm21),
     Max_All(Fb_12)},
    {K(UNIT_CALCIUM_SILICATE), M(MORTAR_LM36), ALL_SORTS, {ANY, ANY}, FORMULA, 0, By_Class(&Class_Params_Row::lm36),
     Max_All(Fb_8)},
    {K(UNIT_CALCIUM_SILICATE), NORMAL, S(SORT_SOLID), {ANY, ANY}, FORMULA, 0, Fixed3(0.95, 0.585, 0.162),
     {NONE, {Fb_36, Fb_36, Fb_48}}},
    {K(UNIT_CALCIUM_SILICATE), NORMAL, HOLED, {ANY, ANY}, FORMULA, 0, Pair(&Pair_Clay),
     {Fb_4, {Fb_20, Fb_20, NONE}}},
    {K(UNIT_CALCIUM_SILICATE), M(MORTAR_DM), ALL_SORTS, {KS_L_R_P, KS_L_R_P}, FORMULA, 0, Fixed2(1.15, 0.585),
     Max_All(Fb_20)},
    {K(UNIT_CALCIUM_SILICATE), M(MORTAR_DM), ALL_SORTS, {KS_XL, KS_XL}, FORMULA, 0, Fixed2(1.7, 0.63),
     Max_All(Fb_28)},
    {K(UNIT_CALCIUM_SILICATE), M(MORTAR_DM), ALL_SORTS, {KS_R_P, KS_R_P}, FORMULA, 0, Fixed2(0.8, 0.8),
     Max_All(Fb_36)},
    {K(UNIT_CALCIUM_SILICATE), M(MORTAR_DM), S(SORT_SOLID), {ANY, ANY}, SIMILAR, 0, Fixed2(0.8, 0.8),
     Max_All(Fb_36)},
    {K(UNIT_CALCIUM_SILICATE), M(MORTAR_DM), HOLED, {ANY, ANY}, SIMILAR, R6, Fixed2(1.15, 0.585),
     Max_All(Fb_20)},

    // Lightweight concrete ("Leichtbetonstein") and concrete ("Betonstein").
    {BLOCKS, M(MORTAR_I), S(SORT_PERFORATED), {ANY, ANY}, DIN_TABLE, R1 | R3 | R6, No_Params, No_Bounds},
    {BLOCKS, M(MORTAR_I), ALL_SORTS, {ANY, ANY}, DIN_TABLE, R1, No_Params, No_Bounds},
    {BLOCKS, M(MORTAR_DM), S(SORT_PERFORATED), {ANY, ANY}, DIN_TABLE, R3 | R5 | R6, No_Params, No_Bounds},
    {BLOCKS, M(MORTAR_DM), ALL_SORTS, {ANY, ANY}, DIN_TABLE, R5 | R6, No_Params, No_Bounds},
    {BLOCKS, M(MORTAR_LM21), ALL_SORTS, {ANY, ANY}, FORMULA, 0, Fixed2(0.79, 0.66), Max_All(Fb_8)},
    {BLOCKS, M(MORTAR_LM36), ALL_SORTS, {ANY, ANY}, FORMULA, 0, Fixed2(0.79, 0.66), Max_All(Fb_12)},
    {BLOCKS, NORMAL, S(SORT_HOLLOW_BLOCK), {HBL, HBL}, FORMULA, 0, Fixed3(0.74, 0.63, 0.10), Blocks_Normal},
    {BLOCKS, NORMAL, S(SORT_HOLLOW_BLOCK), {ANY, ANY}, SIMILAR, 0, Fixed3(0.74, 0.63, 0.10), Blocks_Normal},
    {BLOCKS, NORMAL, S(SORT_PERFORATED), {HBL, HBL}, FORMULA, 0, Fixed3(0.74, 0.63, 0.10), Blocks_Normal},
    {BLOCKS, NORMAL, S(SORT_PERFORATED), {ANY, ANY}, SIMILAR, R3 | R6, Fixed3(0.74, 0.63, 0.10), Blocks_Normal},
    {K(UNIT_LIGHTWEIGHT), NORMAL, S(SORT_SOLID), {VBL_S, VBL_SW}, FORMULA, 0, Pair(&Pair_Slotted), Blocks_Normal},
    {K(UNIT_LIGHTWEIGHT), NORMAL, S(SORT_SOLID), {V, VBL}, FORMULA, 0, Fixed3(0.67, 0.74, 0.13), Blocks_Normal},
    {K(UNIT_CONCRETE), NORMAL, S(SORT_SOLID), {VN, VM}, FORMULA, 0, Fixed3(0.95, 0.585, 0.162), Blocks_Normal},
    {BLOCKS, NORMAL, S(SORT_SOLID), {ANY, ANY}, SIMILAR, 0, Fixed3(0.67, 0.74, 0.13), Blocks_Normal},

    // Autoclaved aerated concrete ("Porenbetonstein").
    {K(UNIT_AERATED), M(MORTAR_DM), S(SORT_SOLID), {ANY, ANY}, FORMULA, 0,
     By_Class(&Class_Params_Row::aerated_dm), Max_All(Fb_8)},
    {K(UNIT_AERATED), M(MORTAR_I), ALL_SORTS, {ANY, ANY}, DIN_TABLE, R1 | R6, No_Params, No_Bounds},
    {K(UNIT_AERATED), ALL_MORTARS, ALL_SORTS, {ANY, ANY}, DIN_TABLE, R6, No_Params, No_Bounds},
};
// clang-format on

const Fk_Rule *Find_Rule(int kind, int mortar, int sort, int slot)
{
    for (const Fk_Rule &rule : Ec6_Fk_Rules) {
        if (!(rule.kinds & K(kind)) || !(rule.mortars & M(mortar)) || !(rule.sorts & S(sort)))
            continue;
        if (rule.entries[0] != ANY && slot != rule.entries[0] && slot != rule.entries[1])
            continue;
        return &rule;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------

const char *const Header_Line = " Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n";
const char *const No_Annex_Line = " kein entsprechender nationaler Anhang vorgegeben ist.\n";
const char *const Not_Provided_Line = " nicht vorgesehen ist.\n";
const char *const Similar_Line = " Es werden ähnliche Festigkeiten verwendet.\n";
const char *const Din_Line = " Die Druckfestigkeit wird daher DIN 1053-100, Tab. 4 bzw. Tab. 5 entnommen.\n";
const char *const Formula_Head = " Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n";

// [0] with listing markup, [1] plain text.
const char *const Formula3_Line[2] = {
    " f╬\\k╬r = K╬/.╬rf╬\\bk╬r╬/║╬r╬/.╬rf╬\\m╬r╬/╗╬r = %.2lf MN/m², K = %.2lf, ║ = %.3lf, "
    "f╬\\bk╬r = %.2lf MN/m², ╗ = %.3lf, f╬\\m╬r = %.2lf MN/m²\n",
    " fk = K*fbk^║*fm^╗ = %.2lf MN/m², K = %.2lf, ║ = %.3lf, fbk = %.2lf MN/m², ╗ = %.3lf, "
    "fm = %.2lf MN/m²\n",
};
const char *const Formula2_Line[2] = {
    " f╬\\k╬r = K╬/.╬rf╬\\bk╬r╬/║╬r = %.2lf MN/m², K = %.2lf, ║ = %.3lf, f╬\\bk╬r = %.2lf MN/m²\n",
    " fk = K*fbk^║ = %.2lf MN/m², K = %.2lf, ║ = %.3lf, fbk = %.2lf MN/m²\n",
};
const char *const Above_Max_Line[2] = {
    " Hinweis: f╬\\bk╬r(SFK %s) = %.2lf MN/m² > max f╬\\bk╬r(SFK %s) = %.2lf MN/m²\n",
    " Hinweis: fbk(SFK %s) = %.2lf MN/m² > max fbk(SFK %s) = %.2lf MN/m²\n",
};
const char *const Below_Min_Line[2] = {
    " Achtung: f╬\\bk╬r(SFK %s) = %.2lf MN/m² < min f╬\\bk╬r(SFK %s) = %.2lf MN/m² !!\n",
    " Achtung: fbk(SFK %s) = %.2lf MN/m² < min fbk(SFK %s) = %.2lf MN/m² !!\n",
};

void Append_Format(std::string &text, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Append_Format(std::string &text, const char *format, ...)
{
    char line[400];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(line, sizeof line, format, args);
    va_end(args);
    assert(n >= 0 && n < (int)sizeof line);
    (void)n;
    text += line;
}

void Append_Reasons(std::string &text, unsigned reasons)
{
    for (int i = 0; i < 6; i++)
        if (reasons & (1u << i))
            text += Reason_Lines[i];
}

// The DIN value that stands in under EC 6: the special rules apply to the
// table value even where the table holds 0.
double Din_Stand_In(int sfk, int mortar, int kind, int sort, std::string &text, int *fallback)
{
    double fk = Adjust_Din_Fk(sfk, mortar, kind, Din_Fk_Table(sfk, mortar), sort);
    if (fk > 0.001) {
        text += Din_Line;
        *fallback = 1;
    }
    return fk;
}

// The formula of a row with its bounds; appends the formula block.
double Evaluate_Formula(const Fk_Rule &rule, int sfk, int mortar, int original_mortar, int halving, int bonded,
                        std::string &text)
{
    const int plain = Masonry_Plain_Text() ? 1 : 0;
    const double fb_class = Fb_Table[sfk];
    const double fm = Fm_Table[mortar];
    const int set = fb_class < 10 ? 0 : 1; // chosen on the class value, before the bounds
    const int slot = mortar == MORTAR_II ? 0 : mortar == MORTAR_IIa ? 1 : 2;

    double fb = fb_class;
    int fb_sfk = sfk;
    const Bound *below = nullptr, *above = nullptr;
    const Bound &min = rule.bounds.min;
    const Bound &max = rule.bounds.max[slot];
    if (min.value > 0 && fb < min.value - 1e-9) {
        fb = min.value;
        fb_sfk = min.sfk;
        below = &min;
    }
    if (max.value > 0 && fb > max.value + 1e-9) {
        fb = max.value;
        if (!max.silent) {
            fb_sfk = max.sfk;
            above = &max;
        }
    }

    const Params &p = rule.params;
    double K = p.K, alpha = p.alpha, beta = p.beta;
    bool three = true;
    switch (p.kind) {
    case FIXED3: break;
    case FIXED2: three = false; break;
    case PAIR:
        K = (*p.pair)[slot][set];
        alpha = Set_Exponents[set].alpha;
        beta = Set_Exponents[set].beta;
        break;
    case BY_CLASS2:
        assert(In_Range(fb_sfk, MASONRY_SFK_COUNT));
        K = (Class_Params[fb_sfk].*p.by_class).K;
        alpha = (Class_Params[fb_sfk].*p.by_class).alpha;
        three = false;
        break;
    }
    if (halving)
        K *= 0.5;
    if (bonded && original_mortar >= MORTAR_I && original_mortar <= MORTAR_IIIa)
        K *= 0.8;

    const double fk = three ? K * pow(fb, alpha) * pow(fm, beta) : K * pow(fb, alpha);

    text += Formula_Head;
    if (three)
        Append_Format(text, Formula3_Line[plain], fk, K, alpha, fb, beta, fm);
    else
        Append_Format(text, Formula2_Line[plain], fk, K, alpha, fb);
    if (above)
        Append_Format(text, Above_Max_Line[plain], Masonry_Sfk_Name(sfk), fb_class, Masonry_Sfk_Name(above->sfk),
                      above->value);
    if (below)
        Append_Format(text, Below_Min_Line[plain], Masonry_Sfk_Name(sfk), fb_class, Masonry_Sfk_Name(below->sfk),
                      below->value);
    return fk;
}

double National_Fk(int sfk, int mortar, int kind, int sort, int slot, int halving, int bonded, std::string &text,
                   int *fallback)
{
    const Fk_Rule *rule = Find_Rule(kind, mortar, sort, slot);
    if (rule == nullptr)
        return 0; // every combination has a row; kept for safety

    Outcome outcome = rule->outcome;
    unsigned reasons = rule->reasons;
    const Fk_Rule *formula_rule = rule;
    int formula_mortar = mortar;
    if (outcome == AS_III) {
        formula_mortar = MORTAR_III;
        formula_rule = Find_Rule(kind, MORTAR_III, sort, slot);
        assert(formula_rule != nullptr && formula_rule->outcome != DIN_TABLE && formula_rule->outcome != AS_III);
        outcome = SIMILAR;
    }

    switch (outcome) {
    case FORMULA: return Evaluate_Formula(*formula_rule, sfk, formula_mortar, mortar, halving, bonded, text);
    case SIMILAR:
        text += Header_Line;
        Append_Reasons(text, reasons);
        if (reasons)
            text += Not_Provided_Line;
        text += Similar_Line;
        return Evaluate_Formula(*formula_rule, sfk, formula_mortar, mortar, halving, bonded, text);
    case DIN_TABLE:
    default:
        text += Header_Line;
        Append_Reasons(text, reasons);
        text += Not_Provided_Line;
        return Din_Stand_In(sfk, mortar, kind, sort, text, fallback);
    }
}

}  // namespace

double Masonry_Fb(int sfk) { return In_Range(sfk, MASONRY_SFK_COUNT) ? Fb_Table[sfk] : 0; }

double Masonry_Fm(int mortar) { return In_Range(mortar, MASONRY_MORTAR_COUNT) ? Fm_Table[mortar] : 0; }

double Din_Fk_Table(int sfk, int mortar)
{
    if (!In_Range(sfk, MASONRY_SFK_COUNT) || !In_Range(mortar, MASONRY_MORTAR_COUNT))
        return 0;
    return Din_Fk[sfk][mortar];
}

double Adjust_Din_Fk(int sfk, int mortar, int unit_kind, double table_value, int unit_sort)
{
    if (!In_Range(sfk, MASONRY_SFK_COUNT) || !In_Range(mortar, MASONRY_MORTAR_COUNT) ||
        !In_Range(unit_kind, MASONRY_KIND_COUNT))
        return table_value;
    if (mortar == MORTAR_DM) {
        // Thin-bed mortar keeps its own column only on solid calcium-silicate
        // and aerated units; every other unit takes the column of mortar III.
        bool own_column = (unit_kind == UNIT_CALCIUM_SILICATE || unit_kind == UNIT_AERATED) && unit_sort == SORT_SOLID;
        return own_column ? table_value : Din_Fk[sfk][MORTAR_III];
    }
    if (mortar == MORTAR_LM21 || mortar == MORTAR_LM36) {
        if (sfk == 0 && unit_kind == UNIT_CLAY)
            return 1.2;
        if (sfk == 1 && (unit_kind == UNIT_CLAY || unit_kind == UNIT_CALCIUM_SILICATE))
            return mortar == MORTAR_LM21 ? 1.5 : 2.2;
    }
    return table_value;
}

double Masonry_Fk(int sfk, int mortar, int unit_kind, int unit_sort, int catalogue_slot, int halving, int bonded,
                  char *text, int *fallback)
{
    int fallback_place = 0;
    int *fallback_out = fallback != nullptr ? fallback : &fallback_place;
    *fallback_out = 0;
    if (text != nullptr)
        text[0] = '\0';

    if (Masonry_Rule_Set() == nullptr) {
        double v = Din_Fk_Table(sfk, mortar);
        if (v <= 0.001)
            return v;
        return Adjust_Din_Fk(sfk, mortar, unit_kind, v, unit_sort);
    }

    std::string explanation;
    double fk;
    if (!Masonry_National_Rules()) {
        explanation += Header_Line;
        explanation += No_Annex_Line;
        fk = Din_Stand_In(sfk, mortar, unit_kind, unit_sort, explanation, fallback_out);
    } else {
        if (!In_Range(sfk, MASONRY_SFK_COUNT) || !In_Range(mortar, MASONRY_MORTAR_COUNT) ||
            !In_Range(unit_kind, MASONRY_KIND_COUNT) || !In_Range(unit_sort, MASONRY_SORT_COUNT))
            return 0;
        fk = National_Fk(sfk, mortar, unit_kind, unit_sort, catalogue_slot, halving, bonded, explanation, fallback_out);
    }
    assert(explanation.size() < MASONRY_FK_TEXT_MIN);
    if (text != nullptr)
        Format_Snprintf(text, MASONRY_FK_TEXT_MIN, "%s", explanation.c_str());
    return fk;
}
