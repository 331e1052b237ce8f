// Load factors and combination values: the factor rules of DIN 1055-100 /
// EN 1990 with the German annex as the wall's internal forces use them.
#include "wall/forces/load_factors.h"

#include <cassert>

#include "wall/forces/input_check.h"
#include "wall/model/wall_model.h"

const char Wall_Load_Kind_Names[LOAD_KIND_COUNT][13] = {
    "design", "-------", "ständig", "veränderlich", "außergewöhnl", "Erdbeben",
};

const char Wall_Action_Category_Names[ACTION_CATEGORIES][4] = {
    "A/B", "C/D", "E", "--", "S-", "S+", "--", "W",
};

// DIN 1055-100, Table A.2: residential and office areas, assembly and shop
// areas, storage areas, snow up to and above 1000 m, wind.  The same table
// serves under DIN 1053-100 and EC 6 whatever annex is active.
//                                           A/B  C/D  E    --   S-   S+   --   W
const double Psi_Tables[3][ACTION_CATEGORIES] = {
    /* psi0 */ {0.7, 0.7, 1.0, 0.0, 0.5, 0.7, 0.0, 0.6},
    /* psi1 */ {0.5, 0.7, 0.9, 0.0, 0.2, 0.5, 0.0, 0.5},
    /* psi2 */ {0.3, 0.6, 0.8, 0.0, 0.0, 0.2, 0.0, 0.0},
};

Factor_Use_Flags_Record Factor_Use_Flags;

namespace {

bool Valid_Category(int category) { return category >= 0 && category < ACTION_CATEGORIES; }

// The kind-mask bit of one load kind.
int Kind_Bit(int kind)
{
    switch (kind) {
    case LOAD_KIND_DESIGN: return KIND_MASK_DESIGN;
    case LOAD_KIND_ACCIDENTAL: return KIND_MASK_ACCIDENTAL;
    case LOAD_KIND_SEISMIC: return KIND_MASK_SEISMIC;
    default: return 0;
    }
}

int Rows(int count) { return count < 0 ? 0 : count > WALL_LOAD_ROWS ? WALL_LOAD_ROWS : count; }

int Mask_Of_Rows(const Load_Row *rows, int count)
{
    int mask = 0;
    for (int i = 0; i < Rows(count); i++)
        mask |= Kind_Bit(rows[i].kind);
    return mask;
}

}  // namespace

int Is_Serviceability_Run(Combination_Run run) { return run == COMBINATION_RARE || run == COMBINATION_FREQUENT; }

int Run_Factors_Off(Combination_Run run, int no_partial_factors)
{
    return Is_Serviceability_Run(run) ? 1 : no_partial_factors;
}

void Clear_Factor_Use_Flags() { Factor_Use_Flags = Factor_Use_Flags_Record{}; }

int Is_Leading_Category(int category) { return Valid_Category(category) && category != 3 && category != 6; }

int Load_Kind_Mask(const Wall_Model *m, int situation)
{
    assert(m);
    int mask = 0;
    for (int i = 0; i < Rows(m->head_load_count); i++)
        mask |= Kind_Bit(m->head_loads[i].kind);
    if (m->beam_kind > BEAM_NONE && m->beam_load_count > 0)
        mask |= Mask_Of_Rows(m->beam_loads, m->beam_load_count);
    for (int i = 0; i < Rows(m->slab_load_count); i++) {
        const Load_Row &r = m->slab_loads[i];
        if (Slab_Row_Acts(situation, r.level, r.span))
            mask |= Kind_Bit(r.kind);
    }
    if (m->perpendicular_on)
        mask |= Mask_Of_Rows(m->perpendicular_loads, m->perpendicular_count);
    if (m->parallel_on)
        mask |= Mask_Of_Rows(m->parallel_loads, m->parallel_count);
    return mask;
}

int Is_Accidental_Combination(Combination_Run run, int kind_mask)
{
    return (run == COMBINATION_ACCIDENTAL || run == COMBINATION_SEISMIC) &&
           (kind_mask & (KIND_MASK_ACCIDENTAL | KIND_MASK_SEISMIC)) != 0;
}

int Has_Separate_Seismic_Run(int kind_mask)
{
    return (kind_mask & KIND_MASK_ACCIDENTAL) && (kind_mask & KIND_MASK_SEISMIC);
}

double Exceptional_Load_Factor(int kind, Combination_Run run, int kind_mask)
{
    switch (kind) {
    case LOAD_KIND_ACCIDENTAL: return run == COMBINATION_ACCIDENTAL ? 1.0 : 0.0;
    case LOAD_KIND_SEISMIC:
        // EN 1990 6.11b and 6.12b: an accidental and a seismic action are
        // two situations, never one combination.
        if (run == COMBINATION_SEISMIC)
            return 1.0;
        return run == COMBINATION_ACCIDENTAL && !Has_Separate_Seismic_Run(kind_mask) ? 1.0 : 0.0;
    default: return 0.0;
    }
}

void Partial_Factors(int kind, Combination_Run run, int kind_mask, int partial_factors_off, int variable_unfavourable,
                     double *upper, double *lower)
{
    assert(upper && lower);
    *upper = *lower = 0.0;
    const bool no_partial = Is_Serviceability_Run(run) || partial_factors_off;
    // EN 1990 6.11b and 6.12b, DIN 1055-100 accidental situation: gamma_GA
    // = 1.0 and no partial factor on the variable actions.
    const bool accidental = Is_Accidental_Combination(run, kind_mask);
    switch (kind) {
    case LOAD_KIND_PERMANENT:
        *upper = no_partial || accidental ? 1.0 : 1.35;
        *lower = 1.0;
        break;
    case LOAD_KIND_VARIABLE:
        if (no_partial) {
            *upper = 1.0;
            *lower = 0.0;
        } else {
            *upper = accidental ? 1.0 : 1.5;
            *lower = variable_unfavourable ? *upper : 0.0;
        }
        break;
    default: break;
    }
}

double Combination_Factor(Combination_Run run, int lead, int category, int kind_mask, int combination_off)
{
    if (!Valid_Category(category))
        return 1.0;
    const bool leads = category == lead;
    switch (run) {
    // EN 1990 (6.14b), DIN 1055-100 the same: the leading variable action
    // at its characteristic value, every other one at psi0 (and absent
    // where favourable: its lower factor is 0).
    case COMBINATION_RARE: return leads ? 1.0 : Psi_Tables[0][category];
    case COMBINATION_FREQUENT: return leads ? Psi_Tables[1][category] : Psi_Tables[2][category];
    case COMBINATION_SEISMIC: return combination_off ? 1.0 : Psi_Tables[2][category];
    case COMBINATION_ACCIDENTAL:
        if (combination_off)
            return 1.0;
        if (kind_mask & KIND_MASK_ACCIDENTAL)
            return leads ? Psi_Tables[1][category] : Psi_Tables[2][category];
        // The seismic combination has no leading variable action.
        if (kind_mask & KIND_MASK_SEISMIC)
            return Psi_Tables[2][category];
        return leads ? 1.0 : Psi_Tables[0][category];
    case COMBINATION_PERSISTENT:
    default:
        if (combination_off)
            return 1.0;
        return leads ? 1.0 : Psi_Tables[0][category];
    }
}

void Get_Load_Factors(int lead, int kind, int category, Combination_Run run, int kind_mask, int combination_off,
                      int variable_always_unfavourable, int partial_factors_off, double *upper, double *lower,
                      double *psi)
{
    assert(upper && lower && psi);
    *upper = *lower = *psi = 0.0;
    switch (kind) {
    case LOAD_KIND_DESIGN: *upper = *lower = *psi = 1.0; break;
    case LOAD_KIND_PERMANENT:
        Partial_Factors(kind, run, kind_mask, partial_factors_off, variable_always_unfavourable, upper, lower);
        *psi = 1.0;
        Factor_Use_Flags.permanent_used = 1;
        break;
    case LOAD_KIND_VARIABLE:
        Partial_Factors(kind, run, kind_mask, partial_factors_off, variable_always_unfavourable, upper, lower);
        *psi = Combination_Factor(run, lead, category, kind_mask, combination_off);
        Factor_Use_Flags.variable_used = 1;
        if (Valid_Category(category))
            Factor_Use_Flags.category_used[category] = 1;
        break;
    case LOAD_KIND_ACCIDENTAL:
    case LOAD_KIND_SEISMIC: *upper = *lower = *psi = Exceptional_Load_Factor(kind, run, kind_mask); break;
    default: break;
    }
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Clear_Factor_Use_Flags);
