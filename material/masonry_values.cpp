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
    if (Masonry_Rule_Set() == nullptr)
        return DIN;
    return Masonry_National_Rules() ? NATIONAL : RECOMMENDED;
}

// One row per unit kind, in the order of material/masonry_material.h:
//   E / fk          DIN 1053-100 Tab. 3 (deformation values) and the German
//                   annex to EN 1996-1-1, Tab. NA.12 (K_E);
//   phi_inf         final creep coefficient, DIN 1053-100 Tab. 3 and the
//                   German annex Tab. NA.13 (EC 6 with the record flag 0
//                   takes the same values);
//   lambda_c        slenderness up to which the creep eccentricity is
//                   neglected under the national rules, German annex
//                   Tab. NA.17 (DIN 10 and the recommended 15 are the same
//                   for every kind, see Masonry_Creep_Values);
//   coefficient     the value of Masonry_Kind_Coefficient.
struct Unit_Kind_Row {
    double din_e_factor, ec6_e_factor;
    double din_creep, ec6_creep;
    double national_creep_slenderness;
    double kind_coefficient;
};
const Unit_Kind_Row Unit_Kind_Rows[MASONRY_KIND_COUNT] = {
    //                       E/fk DIN  NA     phi_inf DIN  EC 6   lambda_c  coefficient
    /* Mauerziegel      */ {1100, 1100, 1.0, 1.0, 15, 0.1},
    /* Kalksandstein    */ {950, 950, 1.5, 1.5, 12, 0.1},
    /* Leichtbetonstein */ {1600, 950, 2.0, 2.0, 10, 0.2},
    /* Betonstein       */ {2400, 2400, 1.0, 1.0, 15, 0.2},
    /* Porenbetonstein  */ {800, 550, 1.5, 0.5, 20, 0.25},
};

// The group of the units (EN 1996-1-1 3.1.1, Table 3.1) by unit kind and
// sort, columns "Hohlblockstein", "Hochlochstein", "Vollstein": solid units
// (Mz, KS, V/Vbl, Vn/Vbn) and every aerated-concrete unit (PP, PB) are of
// Group 1; vertically perforated and hollow units (HLz, KS L, Hbl/Hbn) of
// Group 2 or 3, which only their share of voids tells apart.
const int Unit_Groups[MASONRY_KIND_COUNT][MASONRY_SORT_COUNT] = {
    //                       hollow block       perforated         solid
    /* Mauerziegel      */ {UNIT_GROUP_2_OR_3, UNIT_GROUP_2_OR_3, UNIT_GROUP_1},
    /* Kalksandstein    */ {UNIT_GROUP_2_OR_3, UNIT_GROUP_2_OR_3, UNIT_GROUP_1},
    /* Leichtbetonstein */ {UNIT_GROUP_2_OR_3, UNIT_GROUP_2_OR_3, UNIT_GROUP_1},
    /* Betonstein       */ {UNIT_GROUP_2_OR_3, UNIT_GROUP_2_OR_3, UNIT_GROUP_1},
    /* Porenbetonstein  */ {UNIT_GROUP_1, UNIT_GROUP_1, UNIT_GROUP_1},
};

// Initial shear strength fvk0 [MN/m²] by mortar group: DIN 1053-100 and the
// German annex to EN 1996-1-1 to 3.6.2 (which does not provide for mortar
// group I).
struct Mortar_Row {
    double din_fvk0, ec6_fvk0;
};
const Mortar_Row Mortar_Rows[MASONRY_MORTAR_COUNT] = {
    //            DIN    EC 6
    /* I    */ {0.02, 0},
    /* II   */ {0.08, 0.08},
    /* IIa  */ {0.18, 0.18},
    /* III  */ {0.22, 0.22},
    /* IIIa */ {0.26, 0.26},
    /* DM   */ {0.22, 0.22},
    /* LM21 */ {0.18, 0.18},
    /* LM36 */ {0.18, 0.18},
};

// Calculated unit tensile strength fbt / fbk by unit sort: DIN 1053-100
// and the German annex to EN 1996-1-1 (aerated units there by formula).
struct Unit_Sort_Row {
    double din_tensile_ratio, ec6_tensile_ratio;
};
const Unit_Sort_Row Unit_Sort_Rows[MASONRY_SORT_COUNT] = {
    //                     DIN     EC 6
    /* Hohlblockstein */ {0.025, 0.020},
    /* Hochlochstein  */ {0.033, 0.026},
    /* Vollstein      */ {0.04, 0.032},
};

// DIN 1053-100 partial factor gamma_M and the long-term factor zeta by
// design situation.
struct Situation_Row {
    double din_gamma_m, zeta;
};
const Situation_Row Situation_Rows[3] = {
    //                                  gamma_M  zeta
    /* persistent and transient */ {1.5, 0.85},
    /* accidental               */ {1.3, 1.0},
    /* seismic                  */ {1.2, 1.0},
};

// EN 1996-1-1 3.6.3(3), recommended flexural strengths [MN/m²], one row
// per unit kind: fxk1 (plane of failure parallel to the bed joints) and
// fxk2 (perpendicular to them), each by mortar group I II IIa III IIIa DM
// LM21 LM36; 0 = not used.
struct Flexural_Row {
    double fxk1[MASONRY_MORTAR_COUNT];
    double fxk2[MASONRY_MORTAR_COUNT];
};
const Flexural_Row Flexural_Rows[MASONRY_KIND_COUNT] = {
    //                     fxk1: I     II    IIa   III   IIIa  DM    LM21  LM36
    //                     fxk2: I     II    IIa   III   IIIa  DM    LM21  LM36
    /* Mauerziegel      */ {{0.10, 0.10, 0.10, 0.10, 0.10, 0.15, 0.10, 0.10},
                            {0.20, 0.20, 0.20, 0.20, 0.20, 0.15, 0.10, 0.10}},
    /* Kalksandstein    */ {{0.05, 0.05, 0.05, 0.05, 0.05, 0.20, 0, 0}, {0.20, 0.20, 0.20, 0.20, 0.20, 0.30, 0, 0}},
    /* Leichtbetonstein */ {{0.05, 0.05, 0.05, 0.05, 0.05, 0.20, 0, 0}, {0.20, 0.20, 0.20, 0.20, 0.20, 0.20, 0, 0.15}},
    /* Betonstein       */ {{0.05, 0.05, 0.05, 0.05, 0.05, 0.20, 0, 0}, {0.20, 0.20, 0.20, 0.20, 0.20, 0.30, 0, 0}},
    /* Porenbetonstein  */
    {{0.05, 0.05, 0.05, 0.05, 0.05, 0.15, 0.10, 0.10}, {0.20, 0.20, 0.20, 0.20, 0.20, 0.30, 0.10, 0.15}},
};

// DIN 1053-100 Tab. 10: minimum vertical load [kN/m] of a basement wall,
// one row per wall thickness d [mm], by backfill height h_e [m].
const double Basement_Height[4] = {1.0, 1.5, 2.0, 2.5};
struct Basement_Row {
    double thickness;
    double load[4];
};
const Basement_Row Basement_Rows[4] = {
    // d    h_e: 1.0  1.5  2.0  2.5
    {240, {6, 20, 45, 75}},
    {300, {3, 15, 30, 50}},
    {365, {0, 10, 25, 40}},
    {490, {0, 5, 15, 30}},
};

// fk [MN/m²] of the approved clay products (general building approvals),
// rows catalogue slot 19..27, columns SFK 4, 6, 8, 10, 12; 0 = not approved.
const double Approved_Clay_Fk[9][5] = {
    //             SFK 4    6    8    10   12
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

// Unit weight of masonry [kN/m³] by density class "0.4" .. "2.4" (DIN 1055-1).
const double Unit_Weight[MASONRY_DENSITY_COUNT] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 16, 18, 20, 22, 24};

// DIN 1053-100 class values of the strength classes.
const double Sfk_Value[MASONRY_SFK_COUNT] = {2, 4, 6, 8, 10, 12, 16, 20, 28, 36, 48, 60};

}  // namespace

double Masonry_E_Modulus(double fk, int unit_kind)
{
    if (!In_Range(unit_kind, MASONRY_KIND_COUNT))
        return 0;
    switch (Current_Case()) {
    case DIN: return fk * Unit_Kind_Rows[unit_kind].din_e_factor;
    case NATIONAL: return fk * Unit_Kind_Rows[unit_kind].ec6_e_factor;
    default: return 0;
    }
}

double Masonry_Used_E_Modulus(const Masonry_Material &m)
{
    if (m.E > 0)
        return m.E;
    return m.fk > 0 ? MASONRY_K_E * m.fk : 0;
}

int Masonry_Unit_Group(int unit_kind, int unit_sort)
{
    if (!In_Range(unit_kind, MASONRY_KIND_COUNT) || !In_Range(unit_sort, MASONRY_SORT_COUNT))
        return UNIT_GROUP_UNKNOWN;
    return Unit_Groups[unit_kind][unit_sort];
}

double Masonry_Unit_Strength(int sfk)
{
    if (!In_Range(sfk, MASONRY_SFK_COUNT))
        return 0;
    switch (Current_Case()) {
    case DIN: return Sfk_Value[sfk];
    case NATIONAL: return Masonry_Fb(sfk);
    default: return 0;
    }
}

double Masonry_Unit_Tensile_Strength(int unit_sort, double fbk, int unit_kind)
{
    if (!In_Range(unit_sort, MASONRY_SORT_COUNT))
        return 0;
    switch (Current_Case()) {
    case DIN: return fbk * Unit_Sort_Rows[unit_sort].din_tensile_ratio;
    case NATIONAL:
        if (unit_kind == UNIT_AERATED)
            return fbk * 0.0656 / (sqrt(0.04 * std::max(fbk, 0.0)) + 0.7);
        return fbk * Unit_Sort_Rows[unit_sort].ec6_tensile_ratio;
    default: return 0;
    }
}

double Masonry_Fvk0(int mortar)
{
    if (!In_Range(mortar, MASONRY_MORTAR_COUNT))
        return 0;
    switch (Current_Case()) {
    case DIN: return Mortar_Rows[mortar].din_fvk0;
    case NATIONAL: return Mortar_Rows[mortar].ec6_fvk0;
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
    return Tabled_Flexural(unit_kind, mortar) ? Flexural_Rows[unit_kind].fxk1[mortar] : 0;
}

double Masonry_Fxk2(int unit_kind, int mortar)
{
    return Tabled_Flexural(unit_kind, mortar) ? Flexural_Rows[unit_kind].fxk2[mortar] : 0;
}

double Masonry_Creep_Values(int unit_kind, int mortar, double *lambda_c)
{
    double slenderness = 0;
    double phi = 0;
    if (In_Range(unit_kind, MASONRY_KIND_COUNT)) {
        if (Masonry_Rule_Set() == nullptr) {
            phi = Unit_Kind_Rows[unit_kind].din_creep;
            slenderness = 10;
        } else if (!Masonry_Record_Flag()) {
            phi = Unit_Kind_Rows[unit_kind].ec6_creep;
            slenderness = 15;
        } else if (unit_kind == UNIT_CLAY && mortar > MORTAR_DM) {
            phi = 2.0; // clay with lightweight mortar
            slenderness = 10;
        } else {
            phi = Unit_Kind_Rows[unit_kind].ec6_creep;
            slenderness = Unit_Kind_Rows[unit_kind].national_creep_slenderness;
        }
    }
    if (lambda_c != nullptr)
        *lambda_c = slenderness;
    return phi;
}

double Small_Section_Factor(double area)
{
    if (Masonry_Rule_Set() == nullptr)
        return 1.25;
    if (area > 0.001)
        return std::max(1.0, 1.0 / (3 * area + 0.7));
    return 1.0;
}

double Masonry_Gamma_M(int situation, double x)
{
    const EC6_Record *record = Masonry_Rule_Set();
    if (situation > MASONRY_SITUATION_SEISMIC)
        return x;
    if (situation < MASONRY_SITUATION_PERSISTENT)
        return record == nullptr ? 1.0 : record->gamma_M_serviceability;
    if (record == nullptr)
        return Situation_Rows[situation].din_gamma_m;
    const double by_situation[3] = {record->gamma_M_persistent, record->gamma_M_accidental, record->gamma_M_seismic};
    return by_situation[situation];
}

double Masonry_Long_Term_Factor(int situation, double x)
{
    if (situation < MASONRY_SITUATION_PERSISTENT || situation > MASONRY_SITUATION_SEISMIC)
        return x;
    if (Masonry_Rule_Set() == nullptr || Masonry_Record_Flag())
        return Situation_Rows[situation].zeta;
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
        Interpolate_Linear(Basement_Height[column], Basement_Rows[row + i].load[column], Basement_Height[column + 1],
                           Basement_Rows[row + i].load[column + 1], h_e, &load[i]);
    double result;
    Interpolate_Linear(Basement_Rows[row].thickness, load[0], Basement_Rows[row + 1].thickness, load[1], d, &result);
    return result;
}

double Masonry_Table_Strength(int clay_slot, int sfk)
{
    if (clay_slot < 19 || clay_slot > 27 || sfk < 1 || sfk > 5)
        return 0;
    return Approved_Clay_Fk[clay_slot - 19][sfk - 1];
}

double Masonry_Kind_Coefficient(int unit_kind)
{
    return In_Range(unit_kind, MASONRY_KIND_COUNT) ? Unit_Kind_Rows[unit_kind].kind_coefficient : 0;
}

double Masonry_Unit_Weight(int density, int mortar)
{
    double weight = In_Range(density, MASONRY_DENSITY_COUNT) ? Unit_Weight[density] : 0;
    // Thin-bed and lightweight mortar lighten the light classes (up to
    // "1.4"); a negative class thus gives -1, as it always has.
    if (mortar > MORTAR_IIIa && density <= 8)
        weight -= 1;
    return weight;
}
