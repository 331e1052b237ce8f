// Masonry values beside fk.  The rule-set cases are those of
// material/masonry_material.h: DIN 1053-100 (no record), EC 6 with national
// rules (record flag or forced flag) and EC 6 with recommended values.  A
// few values test only the record's own flag; their comments say so.
#include "material/masonry_values.h"

#include <algorithm>
#include <cmath>

#include "annex/ec6_group.h"
#include "common/geometry.h"
#include "material/masonry_material.h"
#include "material/masonry_strength.h"

namespace {

bool In_Range(int index, int count) { return index >= 0 && index < count; }

enum Rule_Case { DIN, NATIONAL, RECOMMENDED };
Rule_Case Current_Case()
{
    if (Masonry_Rule_Set() == nullptr) return DIN;
    return Masonry_National_Rules() ? NATIONAL : RECOMMENDED;
}

// E / fk by unit kind: DIN 1053-100 and the German national annex to EC 6.
const double Din_E_Factor[MASONRY_KIND_COUNT] = {1100, 950, 1600, 2400, 800};
const double Ec6_E_Factor[MASONRY_KIND_COUNT] = {1100, 950, 950, 2400, 550};

// Final creep coefficient by unit kind.
const double Din_Creep[MASONRY_KIND_COUNT] = {1.0, 1.5, 2.0, 1.0, 1.5};
const double Ec6_Creep[MASONRY_KIND_COUNT] = {1.0, 1.5, 2.0, 1.0, 0.5};
// Slenderness up to which creep is neglected, national rules, by unit kind.
const double National_Creep_Slenderness[MASONRY_KIND_COUNT] = {15, 12, 10, 15, 20};

// Initial shear strength fvk0 by mortar group I II IIa III IIIa DM LM21 LM36.
const double Din_Fvk0[MASONRY_MORTAR_COUNT] = {0.02, 0.08, 0.18, 0.22, 0.26, 0.22, 0.18, 0.18};
const double Ec6_Fvk0[MASONRY_MORTAR_COUNT] = {0, 0.08, 0.18, 0.22, 0.26, 0.22, 0.18, 0.18};

// Unit tensile strength / fbk by unit sort (hollow block, perforated, solid).
const double Din_Tensile_Ratio[MASONRY_SORT_COUNT] = {0.025, 0.033, 0.04};
const double Ec6_Tensile_Ratio[MASONRY_SORT_COUNT] = {0.020, 0.026, 0.032};

// DIN 1053-100 partial factor gamma_M0 and long-term factor zeta by design
// situation (persistent and transient, accidental, seismic).
const double Din_Gamma_M[3] = {1.5, 1.3, 1.2};
const double Zeta_Table[3] = {0.85, 1.0, 1.0};

// EN 1996-1-1, recommended flexural strengths fxk1 / fxk2 [MN/m²], rows unit
// kind, columns mortar group I II IIa III IIIa DM LM21 LM36.
const double Fxk1_Table[MASONRY_KIND_COUNT][MASONRY_MORTAR_COUNT] = {
    {0.10, 0.10, 0.10, 0.10, 0.10, 0.15, 0.10, 0.10},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.20, 0, 0},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.20, 0, 0},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.20, 0, 0},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.15, 0.10, 0.10},
};
const double Fxk2_Table[MASONRY_KIND_COUNT][MASONRY_MORTAR_COUNT] = {
    {0.20, 0.20, 0.20, 0.20, 0.20, 0.15, 0.10, 0.10},
    {0.20, 0.20, 0.20, 0.20, 0.20, 0.30, 0, 0},
    {0.20, 0.20, 0.20, 0.20, 0.20, 0.20, 0, 0.15},
    {0.20, 0.20, 0.20, 0.20, 0.20, 0.30, 0, 0},
    {0.20, 0.20, 0.20, 0.20, 0.20, 0.30, 0.10, 0.15},
};

// Minimum vertical load of a basement wall [kN/m] (DIN 1053 basement-wall
// table): rows wall thickness d [mm], columns backfill height h_e [m].
const double Basement_Thickness[4] = {240, 300, 365, 490};
const double Basement_Height[4] = {1.0, 1.5, 2.0, 2.5};
const double Basement_Load[4][4] = {
    {6, 20, 45, 75},
    {3, 15, 30, 50},
    {0, 10, 25, 40},
    {0, 5, 15, 30},
};

// fk [MN/m²] of the approved clay products (general building approvals),
// rows catalogue slot 19..27, columns SFK 4, 6, 8, 10, 12; 0 = not approved.
const double Approved_Clay_Fk[9][5] = {
    /* 19 Plan-T */ {2.3, 3.1, 3.7, 4.2, 4.7},
    /* 20 T8/T9  */ {1.3, 1.8, 0, 0, 0},
    /* 21 T10    */ {0, 1.4, 1.8, 2.2, 2.6},
    /* 22 T12    */ {1.0, 1.8, 2.1, 2.6, 3.1},
    /* 23 T14    */ {1.8, 2.6, 3.1, 3.4, 3.9},
    /* 24 T16    */ {1.8, 2.6, 3.1, 3.4, 3.9},
    /* 25 S9     */ {0, 2.6, 3.1, 3.6, 0},
    /* 26 S10    */ {0, 2.6, 3.1, 3.6, 0},
    /* 27 S11    */ {0, 0, 3.7, 4.2, 0},
};

const double Kind_Coefficient[MASONRY_KIND_COUNT] = {0.1, 0.1, 0.2, 0.2, 0.25};

// Unit weight of masonry [kN/m³] by density class "0.4" .. "2.4" (DIN 1055-1).
const double Unit_Weight[MASONRY_DENSITY_COUNT] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 16, 18, 20, 22, 24};

// DIN 1053-100 class values of the strength classes.
const double Sfk_Value[MASONRY_SFK_COUNT] = {2, 4, 6, 8, 10, 12, 16, 20, 28, 36, 48, 60};

}  // namespace

double Masonry_E_Modulus(double fk, int unit_kind)
{
    if (!In_Range(unit_kind, MASONRY_KIND_COUNT)) return 0;
    switch (Current_Case()) {
    case DIN: return fk * Din_E_Factor[unit_kind];
    case NATIONAL: return fk * Ec6_E_Factor[unit_kind];
    default: return 0;
    }
}

double Masonry_Used_E_Modulus(const Masonry_Material &m)
{
    if (m.E > 0) return m.E;
    return m.fk > 0 ? MASONRY_K_E * m.fk : 0;
}

double Masonry_Unit_Strength(int sfk)
{
    if (!In_Range(sfk, MASONRY_SFK_COUNT)) return 0;
    switch (Current_Case()) {
    case DIN: return Sfk_Value[sfk];
    case NATIONAL: return Masonry_Fb(sfk);
    default: return 0;
    }
}

double Masonry_Unit_Tensile_Strength(int unit_sort, double fbk, int unit_kind)
{
    if (!In_Range(unit_sort, MASONRY_SORT_COUNT)) return 0;
    switch (Current_Case()) {
    case DIN: return fbk * Din_Tensile_Ratio[unit_sort];
    case NATIONAL:
        if (unit_kind == UNIT_AERATED) return fbk * 0.0656 / (sqrt(0.04 * std::max(fbk, 0.0)) + 0.7);
        return fbk * Ec6_Tensile_Ratio[unit_sort];
    default: return 0;
    }
}

double Masonry_Fvk0(int mortar)
{
    if (!In_Range(mortar, MASONRY_MORTAR_COUNT)) return 0;
    switch (Current_Case()) {
    case DIN: return Din_Fvk0[mortar];
    case NATIONAL: return Ec6_Fvk0[mortar];
    default: return 0;
    }
}

// The record flag alone decides (the forced-national flag plays no part).
static bool Tabled_Flexural(int unit_kind, int mortar)
{
    return Masonry_Rule_Set() != nullptr && !Masonry_Record_Flag() && In_Range(unit_kind, MASONRY_KIND_COUNT) &&
           In_Range(mortar, MASONRY_MORTAR_COUNT);
}

double Masonry_Fxk1(int unit_kind, int mortar)
{
    return Tabled_Flexural(unit_kind, mortar) ? Fxk1_Table[unit_kind][mortar] : 0;
}

double Masonry_Fxk2(int unit_kind, int mortar)
{
    return Tabled_Flexural(unit_kind, mortar) ? Fxk2_Table[unit_kind][mortar] : 0;
}

double Masonry_Creep_Values(int unit_kind, int mortar, double *lambda_c)
{
    double slenderness = 0;
    double phi = 0;
    if (In_Range(unit_kind, MASONRY_KIND_COUNT)) {
        if (Masonry_Rule_Set() == nullptr) {
            phi = Din_Creep[unit_kind];
            slenderness = 10;
        } else if (!Masonry_Record_Flag()) {
            phi = Ec6_Creep[unit_kind];
            slenderness = 15;
        } else if (unit_kind == UNIT_CLAY && mortar > MORTAR_DM) {
            phi = 2.0; // clay with lightweight mortar
            slenderness = 10;
        } else {
            phi = Ec6_Creep[unit_kind];
            slenderness = National_Creep_Slenderness[unit_kind];
        }
    }
    if (lambda_c != nullptr) *lambda_c = slenderness;
    return phi;
}

double Small_Section_Factor(double area)
{
    if (Masonry_Rule_Set() == nullptr) return 1.25;
    if (area > 0.001) return std::max(1.0, 1.0 / (3 * area + 0.7));
    return 1.0;
}

double Masonry_Gamma_M(int situation, double x)
{
    const EC6_Record *record = Masonry_Rule_Set();
    if (situation > 2) return x;
    if (situation < 0) return record == nullptr ? 1.0 : record->gamma_M_serviceability;
    if (record == nullptr) return Din_Gamma_M[situation];
    const double by_situation[3] = {record->gamma_M_persistent, record->gamma_M_accidental,
                                    record->gamma_M_seismic};
    return by_situation[situation];
}

double Masonry_Long_Term_Factor(int situation, double x)
{
    if (situation < 0 || situation > 2) return x;
    if (Masonry_Rule_Set() == nullptr || Masonry_Record_Flag()) return Zeta_Table[situation];
    return 1.0;
}

double Basement_Wall_Min_Load(double d, double h_e)
{
    int column; // lower height of the interval
    if (h_e < 1.001) {
        h_e = 1.0;
        column = 0;
    } else if (h_e < 1.501) {
        column = 0;
    } else if (h_e < 2.001) {
        column = 1;
    } else if (h_e < 2.501) {
        column = 2;
    } else {
        h_e = 2.5;
        column = 2;
    }
    int row; // thinner wall of the pair
    if (d < 240.001) {
        d = 240;
        row = 0;
    } else if (d < 300.001) {
        row = 0;
    } else if (d < 365.001) {
        row = 1;
    } else if (d < 490.001) {
        row = 2;
    } else {
        d = 490;
        row = 2;
    }
    double load[2];
    for (int i = 0; i < 2; i++)
        Interpolate_Linear(Basement_Height[column], Basement_Load[row + i][column], Basement_Height[column + 1],
                           Basement_Load[row + i][column + 1], h_e, &load[i]);
    double result;
    Interpolate_Linear(Basement_Thickness[row], load[0], Basement_Thickness[row + 1], load[1], d, &result);
    return result;
}

double Masonry_Table_Strength(int clay_slot, int sfk)
{
    if (clay_slot < 19 || clay_slot > 27 || sfk < 1 || sfk > 5) return 0;
    return Approved_Clay_Fk[clay_slot - 19][sfk - 1];
}

double Masonry_Kind_Coefficient(int unit_kind)
{
    return In_Range(unit_kind, MASONRY_KIND_COUNT) ? Kind_Coefficient[unit_kind] : 0;
}

double Masonry_Unit_Weight(int density, int mortar)
{
    double weight = In_Range(density, MASONRY_DENSITY_COUNT) ? Unit_Weight[density] : 0;
    // Thin-bed and lightweight mortar lighten the light classes (up to
    // "1.4"); a negative class thus gives -1, as it always has.
    if (mortar > MORTAR_IIIa && density <= 8) weight -= 1;
    return weight;
}
