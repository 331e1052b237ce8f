// The annex's EN 1990 factors in the framework's tables
// (checks/annex_factors.h).
#include "checks/annex_factors.h"

#include "annex/active_annex.h"
#include "checks/check_refresh.h"
#include "checks/check_settings.h"
#include "checks/factor_tables.h"

namespace {

// One gamma pair of the tables and the building block it takes: column 5
// from the upper factor of accidental_row in both rows, or 0 when it is -1.
struct Gamma_Pair {
    int upper, lower;
    int situation;
    int accidental_row;
};
const Gamma_Pair kGammaPairs[] = {
    {EUROCODE_GAMMA_SUP1_NORM, EUROCODE_GAMMA_INF1_NORM, EC0_PERSISTENT, -1},
    {EUROCODE_GAMMA_SUP1_SPEC, EUROCODE_GAMMA_INF1_SPEC, EC0_ACCIDENTAL, 5},
    {EUROCODE_GAMMA_SUP1_QUAKE, EUROCODE_GAMMA_INF1_QUAKE, EC0_SEISMIC, 6},
    {EUROCODE_GAMMA_SUP_GEBRAUCH, EUROCODE_GAMMA_INF_GEBRAUCH, EC0_SERVICEABILITY, -1},
};

// The psi rows and the psi of a category they take (0, 1, 2, seismic 2).
struct Psi_Source {
    int row;
    int psi;
    double snow_low, snow_high;  // the snow column without an EC 0 group
};
const Psi_Source kPsiRows[] = {
    {EUROCODE_PSI_0, 0, 0.5, 0.7},
    {EUROCODE_PSI_1, 1, 0.2, 0.5},
    {EUROCODE_PSI_2, 2, 0.0, 0.2},
    {EUROCODE_PSI_2QUAKE, 3, 0.5, 0.5},
};

// Annex category of psi column c: the six building categories, snow (by
// altitude), then wind, temperature, settlements and other actions.
int Category_Of_Column(int column, bool high_site)
{
    if (column < PSI_COLUMN_SNOW)
        return column;
    if (column == PSI_COLUMN_SNOW)
        return high_site ? 7 : 6;
    return column + 1;
}

}  // namespace

void Apply_EC0_Group(const EC0_Record *group)
{
    const bool high_site = Global_Check_Settings.snow_altitude == 1;
    if (group == nullptr) {
        for (const Psi_Source &source : kPsiRows)
            Load_Factor_Tables.psi[source.row].value[PSI_COLUMN_SNOW] = high_site ? source.snow_high : source.snow_low;
        return;
    }
    for (const Gamma_Pair &pair : kGammaPairs) {
        Gamma_Row &upper = Load_Factor_Tables.gamma[pair.upper];
        Gamma_Row &lower = Load_Factor_Tables.gamma[pair.lower];
        for (int j = 0; j < 5; j++) {
            upper.value[j] = group->value[EC0_Building(pair.situation, j)];
            lower.value[j] = group->value[EC0_Building(pair.situation, j) + 1];
        }
        const double accidental =
            pair.accidental_row < 0 ? 0.0 : group->value[EC0_Building(pair.situation, pair.accidental_row)];
        upper.value[5] = accidental;
        lower.value[5] = accidental;
    }
    for (const Psi_Source &source : kPsiRows)
        for (int c = 0; c < PSI_COLUMNS; c++)
            Load_Factor_Tables.psi[source.row].value[c] =
                group->value[EC0_Category(Category_Of_Column(c, high_site), source.psi)];
}

void Apply_EC0_Factors()
{
    Apply_EC0_Group(Get_EC0_Params());
    Refresh_Checks();
    Redraw_Current_Extremal_Rule();
}
