// The edit state of the design-option pages, its load and store, the
// material update run at every page build, the page settings and the field
// validators.  See masonry/options_sheet.h.
#include "masonry/options_sheet.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

#include "annex/active_annex.h"
#include "material/masonry_strength.h"
#include "material/masonry_values.h"
#include "material/unit_catalogue.h"
#include "platform/gui_library.h"

namespace {

const char Default_Title[] = "Stabbezogene Bemessungsoptionen";
// TITLE_MAX counts characters without the terminating zero: a title of 79 is taken, one of 80
// leaves the old title in place.
enum { TITLE_MAX = 79, DEFAULT_PAGE_WIDTH = 450 };

Options_Page_State state{};
// Tells "no colour chosen" from colour index 0: while it is false the getter returns BLACK_CI,
// whatever text_colour holds.
bool colour_set = false;
int text_colour = 0;
int location_note = 1;
int page_width = DEFAULT_PAGE_WIDTH;
std::string sheet_title = Default_Title;

// Caches of Update_Masonry_Material: keep the user's gamma and zeta and an
// approved product's strength class over repeated page builds.
int cached_norm = 0;
// -1 means that no slot has been seen since the reset or the last norm change. The next pass then
// does not take the slot as newly chosen and keeps the strength class the state already has.
int cached_slot = -1;
int cached_gamma_situation = -1;

// The edit state as Load_Options_Sheet left it and the record it came from:
// what the store compares against, so that a field the user did not change
// keeps the record's value (the state derives some values, fk from the
// class for one, that the record holds as 0 or as typed).
Options_Page_State loaded_state{};
// Copied after Normalize_Masonry_Options has run on the record, so the values the store puts back
// are the normalised ones.
Masonry_Design_Options loaded_record{};
bool loaded = false;

// Mortar group -> (mortar kind, sub-index): 0..4 normal, 5 thin-bed,
// 6..7 lightweight.
struct Mortar_Split {
    int kind, sub_index;
};
// Indexed by mortar group. Join_Mortar_Group is the inverse and holds the same layout in its own
// constants, so both change together: group 7 gives {1, 1}, and joining that gives 6 + 1 = 7.
const Mortar_Split Mortar_Splits[8] = {
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4},   // normal mortar groups
    {2, 0},                                   // thin-bed mortar "DM"
    {1, 0}, {1, 1},                           // lightweight mortar
};

// A group outside 0..7 is read as {0, 0}, so it comes back as group 0 once the pair is joined
// again.
void Split_Mortar_Group(int group, int *kind, int *sub_index)
{
    if (group >= 0 && group < 8) {
        *kind = Mortar_Splits[group].kind;
        *sub_index = Mortar_Splits[group].sub_index;
    } else {
        *kind = 0;
        *sub_index = 0;
    }
}

// A sub-index that does not fit the kind falls back to a fixed group: lightweight with 2 gives 6,
// normal with 5 gives 1, not 0. Thin-bed ignores the sub-index, and a kind other than 1 or 2
// counts as normal mortar.
int Join_Mortar_Group(int kind, int sub_index)
{
    if (kind == 1)
        return sub_index > 1 || sub_index < 0 ? 6 : 6 + sub_index;
    if (kind == 2)
        return 5;
    return sub_index > 4 || sub_index < 0 ? 1 : sub_index;
}

// The 0 for an unknown kind makes the range test in Update_Masonry_Material fail for every slot,
// so the slot goes back to 0.
int Catalogue_Count(int unit_kind)
{
    if (unit_kind < 0 || unit_kind >= UNIT_KIND_COUNT)
        return 0;
    return Unit_Catalogue_Slots[unit_kind];
}

// Only the limit slenderness, handed back through the pointer, is used here; the function's return
// value is dropped.
double Library_Limit_Slenderness(int unit_kind, int mortar_group)
{
    double lambda_c = 0.0;
    Masonry_Creep_Values(unit_kind, mortar_group, &lambda_c);
    return lambda_c;
}

} // namespace

// The one state shared by the pages, the material update and the store. A write through the
// pointer takes effect at the next of these calls, and the address stays the same over a reset,
// which assigns in place.
Options_Page_State *Options_State() { return &state; }

// Fills the edit state in a fixed order: settle the norm, normalise the record, copy and convert
// its fields, derive the material, then take the snapshots for the store. Returns the gamma
// situation that Update_Masonry_Material reports.
int Load_Options_Sheet(Masonry_Design_Options *p)
{
    assert(p != nullptr);
    // A code other than the two norms is replaced in the norm setting itself, not just in the
    // sheet, because Update_Masonry_Material and Store_State read the setting again.
    int code = Get_Design_Norm_Index();
    if (code != NORM_DIN_1053_100 && code != NORM_EC6_NAD)
        Set_Design_Norm_Index(NORM_DIN_1053_100);
    Normalize_Masonry_Options(p);

    Options_Page_State &s = state;
    s.design_on = p->design_on;
    s.strength_class = p->strength_class;
    s.mortar_group = p->mortar_group;
    s.block_kind = p->block_kind;
    s.block_sort = p->block_sort;
    s.density_class = p->density_class;
    s.head_joint_unmortared = p->head_joint_unmortared;
    s.bonded_masonry = p->bonded_masonry;
    // The record counts block groups from 1, the state from 0; Store_State adds the 1 back.
    s.block_group_index = p->block_group - 1;
    s.gamma_situation = p->gamma_situation;
    s.k0 = p->k0;
    s.gamma = p->gamma_m;
    s.zeta = p->zeta;
    s.buckling_mode = p->buckling_input_mode;
    s.buckling_value = p->buckling_value;
    s.slab_full_bearing = p->slab_full_bearing;
    s.block_length = p->block_length;
    s.block_width = p->block_width;
    s.block_height = p->block_height;
    s.bond_overlap = p->bond_overlap;
    s.fk = p->fk;
    s.e_modulus = p->e_modulus;
    s.fbk = p->fbk;
    s.fbz = p->fbz;
    s.fvk0 = p->fvk0;
    s.fxk1 = p->fxk1;
    s.fxk2 = p->fxk2;
    s.check_compression = p->check_compression;
    s.check_flexural_tension = p->check_flexural_tension;
    s.check_shear = p->check_shear;
    s.check_buckling = p->check_buckling;
    s.check_basement = p->check_basement;
    s.check_partial_area = p->check_partial_area;
    s.check_minimum_load = p->check_minimum_load;
    s.check_planned_eccentricity = p->check_planned_eccentricity;
    s.check_edge_strain = p->check_edge_strain;
    s.check_unintended_horizontal = p->check_unintended_horizontal;
    s.ignore_fvk0 = p->ignore_fvk0;
    s.strain_combination = p->strain_combination;
    s.permanent_unfavourable = p->permanent_unfavourable;
    s.variable_unfavourable = p->variable_unfavourable;
    s.half_live_load_permanent = p->half_live_load_permanent;
    s.node_moment_rule = p->node_moment_rule;
    s.oblique_bending = p->oblique_bending;
    s.combined_check = p->combined_check;
    s.centred_bearing = p->centred_bearing;
    s.no_vertical_slab_transfer = p->no_vertical_slab_transfer;
    s.ignore_tension = p->ignore_tension;
    s.hinged_outer_bearing = p->hinged_outer_bearing;
    s.node_moments_unreduced = p->node_moments_unreduced;
    s.element_masonry = p->element_masonry;
    s.gable_wall = p->gable_wall;
    s.foot_restrained = p->foot_restrained;
    s.soil_weight = p->soil_weight;
    s.backfill_height = p->backfill_height;
    s.earth_pressure_coefficient = p->earth_pressure_coefficient;
    s.wind_pressure = p->wind_pressure_ed;
    s.bearing_depth = p->min_load_bearing_depth;

    // Free parameters win over a catalogue unit if the record has both. The mortar pair has to be
    // right in mode 1, since the material update joins it back into mortar_group there; in mode 0
    // the update derives the pair from the group instead.
    if (p->free_parameters) {
        s.masonry_mode = 2;
        s.catalogue_slot = 0;
        s.mortar_kind = 0;
        s.mortar_sub_index = 0;
    } else if (p->catalogue_unit >= 0) {
        s.masonry_mode = 1;
        s.catalogue_slot = p->catalogue_unit;
        Split_Mortar_Group(p->mortar_group, &s.mortar_kind, &s.mortar_sub_index);
    } else {
        s.masonry_mode = 0;
        s.catalogue_slot = 0;
        s.mortar_kind = 0;
        s.mortar_sub_index = 0;
    }

    // -1.0 in the record means "creep on, value from the library".
    s.creep_on = std::fabs(p->creep_coefficient) > 0.001;
    // A record value of 2.0 gives creep on with 2.0, -1.0 gives creep on with 0.0 in the field,
    // and 0.0 gives creep off.
    s.creep_value = p->creep_coefficient >= 0.001 ? p->creep_coefficient : 0.0;
    // The record's limit slenderness counts only beside an explicit creep value. With -1.0 or 0.0
    // as the coefficient the library value is shown, even if the record holds a limit of its own.
    if (s.creep_value == 0.0 || p->limit_slenderness < 0.001)
        s.limit_slenderness = Library_Limit_Slenderness(p->block_kind, p->mortar_group);
    else
        s.limit_slenderness = p->limit_slenderness;

    // Only the sign matters: Store_State writes -1.0 or 0.0. A record with -0.5 still keeps it
    // while the box is unchanged, because both sides of the store's comparison are then -1.0.
    s.wind_shear_wall = p->shear_alpha < -0.001;
    s.restraint_on = p->wind_restraint_top > 0 || p->wind_restraint_bottom > 0;
    s.restraint_top = p->wind_restraint_top;
    s.restraint_bottom = p->wind_restraint_bottom;
    s.foot_eccentricity_on = std::fabs(p->foot_eccentricity) > 0.01;
    s.foot_eccentricity = p->foot_eccentricity;
    s.head_share_on = std::fabs(p->head_load_foot_share) > 0.01;
    // Shown in percent: 0.3 in the record is 30 in the field, and Store_State multiplies by 0.01.
    s.head_share = p->head_load_foot_share * 100.0;
    // The limit lies just below 1 so that a stored 1.0 counts as switched on. A record with 0.0 is
    // off and shows 1.0, the smallest value Clamp_Pressure_Factor lets through.
    s.pressure_factor_on = p->pressure_factor > 0.999;
    s.pressure_factor = s.pressure_factor_on ? p->pressure_factor : 1.0;
    s.partial_bearing_on = p->partial_bearing_depth > 0.01;
    s.partial_bearing = p->partial_bearing_depth;
    s.insulation_on = p->insulation_strip_width > 0.01;
    s.insulation_width = p->insulation_strip_width;
    // 0 stands for both planes, 1 for perpendicular only, 2 for parallel only.
    s.plane_perpendicular = p->load_planes == 0 || p->load_planes == 1;
    s.plane_parallel = p->load_planes == 0 || p->load_planes == 2;

    // The fields use other units than the record: an edge distance of 15 becomes 0.15, a length of
    // 25 becomes 250. Store_State applies the inverse factors; these must change in pairs.
    s.plate_a1 = p->plate_edge_distance * 0.01;
    s.plate_l1 = p->plate_length * 10.0;
    s.plate_d1 = p->plate_width * 10.0;
    s.plate_e1 = p->plate_eccentricity;

    // Has to run before the snapshot. Otherwise the values derived here, such as fk from the
    // class, would differ from loaded_state and be stored as if the user had changed them.
    const int situation = Update_Masonry_Material();
    loaded_state = state;
    loaded_record = *p;
    loaded = true;
    return situation;
}

namespace {

// The edit state s written into *p, normalised.
void Store_State(const Options_Page_State &s, Masonry_Design_Options *p)
{
    // Under EC 6 the strain combination is not offered: the annex's group rules.
    const bool ec6 = Get_Design_Norm_Index() == NORM_EC6_NAD;
    if (ec6)
        (void)Get_EC6_Params();

    p->design_on = s.design_on;
    p->strength_class = s.strength_class;
    p->mortar_group = s.mortar_group;
    p->block_kind = s.block_kind;
    p->block_sort = s.block_sort;
    p->density_class = s.density_class;
    p->head_joint_unmortared = s.head_joint_unmortared;
    p->bonded_masonry = s.bonded_masonry;
    p->block_group = s.block_group_index + 1;
    // Inverse of the mode choice in Load_Options_Sheet: typed masonry stores -1 and 0, a catalogue
    // unit its slot and 0, free parameters -1 and 1.
    p->catalogue_unit = s.masonry_mode == 1 ? s.catalogue_slot : -1;
    p->free_parameters = s.masonry_mode == 2;
    p->gamma_situation = s.gamma_situation;
    p->k0 = s.k0;
    p->gamma_m = Masonry_Gamma_M(s.gamma_situation, s.gamma);
    p->zeta = Masonry_Long_Term_Factor(s.gamma_situation, s.zeta);
    p->buckling_input_mode = s.buckling_mode;
    p->buckling_value = s.buckling_value;
    p->slab_full_bearing = s.slab_full_bearing;

    // Creep on with a zero field must not store 0.0, which the next load would read as creep off;
    // -1.0 keeps it on with the library value.
    if (!s.creep_on)
        p->creep_coefficient = 0.0;
    else
        p->creep_coefficient = s.creep_value >= 0.001 ? s.creep_value : -1.0;
    p->limit_slenderness = s.limit_slenderness;

    p->shear_alpha = s.wind_shear_wall ? -1.0 : 0.0;
    // The state has no field for this. Store_Options_Sheet writes the same -1.0 into both records
    // it compares, so with a loaded record the earlier value is put back as long as normalising
    // leaves the two equal.
    p->shear_factor_c = -1.0;

    if (s.restraint_on) {
        // 49.95 % is meant as 50 %: the field shows one decimal.
        p->wind_restraint_top = static_cast<int32_t>(s.restraint_top + 0.1);
        // The cast cuts off the decimals, so the 0.1 is no general rounding: 49.95 gives 50, but
        // 49.8 gives 49.
        p->wind_restraint_bottom = static_cast<int32_t>(s.restraint_bottom + 0.1);
    } else {
        p->wind_restraint_top = 0;
        p->wind_restraint_bottom = 0;
    }
    p->foot_eccentricity = s.foot_eccentricity_on ? s.foot_eccentricity : 0.0;
    p->head_load_foot_share = s.head_share_on ? s.head_share * 0.01 : 0.0;
    p->pressure_factor = s.pressure_factor_on ? s.pressure_factor : 0.0;
    // A ticked box with a depth of 0.01 or less is stored as 0.0, so the next load shows it
    // unticked. The limit is the one Load_Options_Sheet tests.
    p->partial_bearing_depth = s.partial_bearing_on && s.partial_bearing > 0.01 ? s.partial_bearing : 0.0;
    p->insulation_strip_width = s.insulation_on && s.insulation_width > 0.01 ? s.insulation_width : 0.0;
    // Neither plane ticked is stored like both ticked, as 0, and comes back with both ticked.
    if (s.plane_perpendicular == s.plane_parallel)
        p->load_planes = 0;
    else
        p->load_planes = s.plane_perpendicular ? 1 : 2;

    p->check_compression = s.check_compression;
    p->check_flexural_tension = s.check_flexural_tension;
    p->check_shear = s.check_shear;
    p->check_buckling = s.check_buckling;
    p->check_basement = s.check_basement;
    p->check_partial_area = s.check_partial_area;
    p->check_minimum_load = s.check_minimum_load;
    p->check_planned_eccentricity = s.check_planned_eccentricity;
    p->check_edge_strain = s.check_edge_strain;
    // Counts only together with the compression check. The state keeps its own tick, so it is
    // effective again once compression is switched back on.
    p->check_unintended_horizontal = s.check_compression && s.check_unintended_horizontal;
    p->ignore_fvk0 = s.ignore_fvk0;
    p->strain_combination = ec6 ? 0 : s.strain_combination;
    p->permanent_unfavourable = s.permanent_unfavourable;
    p->variable_unfavourable = s.variable_unfavourable;
    p->half_live_load_permanent = s.half_live_load_permanent;
    p->node_moment_rule = s.node_moment_rule;
    p->oblique_bending = s.oblique_bending;
    p->combined_check = s.combined_check;
    p->centred_bearing = s.centred_bearing;
    p->no_vertical_slab_transfer = s.no_vertical_slab_transfer;
    p->ignore_tension = s.ignore_tension;
    p->hinged_outer_bearing = s.hinged_outer_bearing;
    p->node_moments_unreduced = s.node_moments_unreduced;
    p->element_masonry = s.element_masonry;
    p->gable_wall = s.gable_wall;
    p->foot_restrained = s.foot_restrained;

    p->plate_edge_distance = s.plate_a1 * 100.0;
    p->plate_length = s.plate_l1 * 0.1;
    p->plate_width = s.plate_d1 * 0.1;
    p->plate_eccentricity = s.plate_e1;

    p->block_length = s.block_length;
    p->block_width = s.block_width;
    p->block_height = s.block_height;
    p->bond_overlap = s.bond_overlap;
    p->fk = s.fk;
    p->e_modulus = s.e_modulus;
    p->fbk = s.fbk;
    p->fbz = s.fbz;
    p->fvk0 = s.fvk0;
    p->fxk1 = s.fxk1;
    p->fxk2 = s.fxk2;
    p->soil_weight = s.soil_weight;
    p->backfill_height = s.backfill_height;
    p->earth_pressure_coefficient = s.earth_pressure_coefficient;
    p->wind_pressure_ed = s.wind_pressure;
    p->min_load_bearing_depth = s.bearing_depth;
    // Runs last, on the complete record. Store_Options_Sheet passes both of its records through
    // here, so it compares normalised values with normalised values.
    Normalize_Masonry_Options(p);
}

}  // namespace

int Store_Options_Sheet(Masonry_Design_Options *p)
{
    assert(p != nullptr);
    // Without a load there is nothing to compare with, so the whole state is written as it stands.
    if (!loaded) {
        Store_State(state, p);
        return 0;
    }
    // What the unchanged state would store, field by field against what this
    // state stores: where the two agree the user changed nothing, and the
    // field gets the value the record was loaded with.
    static_assert(sizeof(Masonry_Design_Options) ==
                  MASONRY_OPTIONS_INT_COUNT * sizeof(int32_t) + MASONRY_OPTIONS_DOUBLE_COUNT * sizeof(double));
    // Example: the record holds fk 0 and the load derives 5.0. Unchanged, both records get 5.0 and
    // the 0 is put back; after a change of class that gives 6.0 the two differ and 6.0 stays.
    Masonry_Design_Options untouched = loaded_record;
    Store_State(loaded_state, &untouched);
    Store_State(state, p);
    // The material values are one choice: with the masonry mode or any of
    // them changed, the record takes all of them as shown, the mode with them
    // (a switch to free parameters makes the derived values the user's own).
    static constexpr double Masonry_Design_Options::*MATERIAL[] = {
        &Masonry_Design_Options::fk,  &Masonry_Design_Options::e_modulus, &Masonry_Design_Options::fbk,
        &Masonry_Design_Options::fbz, &Masonry_Design_Options::fvk0,      &Masonry_Design_Options::fxk1,
        &Masonry_Design_Options::fxk2};
    // The mode and the unit are tested apart from the numbers, because a switch to free parameters
    // can leave all seven values equal.
    bool material_changed =
        p->free_parameters != untouched.free_parameters || p->catalogue_unit != untouched.catalogue_unit;
    // Set aside before the loops below, which put the loaded value back wherever a field is equal.
    // Without the copy a new fk could end up beside an old fvk0 of 0.
    double material[std::size(MATERIAL)];
    for (size_t i = 0; i < std::size(MATERIAL); ++i) {
        material[i] = p->*MATERIAL[i];
        if (material[i] != untouched.*MATERIAL[i])
            material_changed = true;
    }
    const int32_t free_parameters = p->free_parameters, catalogue_unit = p->catalogue_unit;
    // The two loops walk the record as a run of int32 fields from design_on and a run of doubles
    // from k0. These must stay the first of their kind and each run unbroken; the assertion above
    // checks only the total size, so a new field also needs its count raised.
    int32_t *ip = &p->design_on;
    const int32_t *iu = &untouched.design_on, *il = &loaded_record.design_on;
    for (int i = 0; i < MASONRY_OPTIONS_INT_COUNT; ++i)
        if (ip[i] == iu[i])
            ip[i] = il[i];
    double *dp = &p->k0;
    const double *du = &untouched.k0, *dl = &loaded_record.k0;
    // Exact comparison is intended: an unedited field went through the same arithmetic on both
    // sides and gives the same bits, even where a unit conversion does not return the loaded
    // number exactly.
    for (int i = 0; i < MASONRY_OPTIONS_DOUBLE_COUNT; ++i)
        if (dp[i] == du[i])
            dp[i] = dl[i];
    if (material_changed) {
        for (size_t i = 0; i < std::size(MATERIAL); ++i)
            p->*MATERIAL[i] = material[i];
        // The integer loop may have undone the mode. Under EC 6 with recommended values the load
        // itself forces free parameters, so both records hold 1 and a loaded 0 is put back; with
        // an edited fk the 1 has to be stored with it.
        p->free_parameters = free_parameters;
        p->catalogue_unit = catalogue_unit;
    }
    return 0;
}

// Works on the shared state and may run in every pass. With free parameters only fxk1 and fxk2 are
// derived and the other material values stay as typed; in the two other modes fk, the E modulus,
// fbk and fbz are overwritten each time.
int Update_Masonry_Material()
{
    Options_Page_State &s = state;
    // The stored code as one of the two norms.
    const int norm = Norm_Code(Get_Design_Norm_Index() == NORM_EC6_NAD ? NORM_CHOICE_EC6 : NORM_CHOICE_DIN_1053_100);
    // Clearing the gamma cache makes gamma and zeta be fetched anew for the new norm, which
    // replaces typed values once.
    if (norm != cached_norm) {
        cached_slot = -1;
        cached_gamma_situation = -1;
        cached_norm = norm;
    }

    // EC 6 with recommended values only: no catalogue, no DIN tables.
    if (norm == NORM_EC6_NAD && Get_EC6_Params()->national_rules == 0) {
        // This overwrites the chosen mode, so the sheet stays on free values after a switch to
        // another norm until a different mode is picked.
        s.masonry_mode = 2;
        s.fxk1 = Masonry_Fxk1(s.block_kind, s.mortar_group);
        s.fxk2 = Masonry_Fxk2(s.block_kind, s.mortar_group);
    } else if (s.masonry_mode == 2) {
        s.fxk1 = Masonry_Fxk1(s.block_kind, s.mortar_group);
        s.fxk2 = Masonry_Fxk2(s.block_kind, s.mortar_group);
    } else {
        if (s.masonry_mode == 1) {
            // The unit kind may have changed since the slot was chosen, and each kind has its own
            // count: slot 17 in a catalogue of 10 becomes 0.
            if (s.catalogue_slot < 0 || s.catalogue_slot >= Catalogue_Count(s.block_kind))
                s.catalogue_slot = 0;
            const Unit_Catalogue_Entry *entry = Get_Unit_Entry(s.block_kind, s.catalogue_slot);
            const int approved = entry->approval_flag;
            s.block_sort = entry->unit_sort;
            s.mortar_group = Join_Mortar_Group(s.mortar_kind, s.mortar_sub_index);
            // An approved product fixes kind, sort and mortar in every pass, so other choices for
            // them do not last. The entry was looked up under the former kind; the next pass looks
            // up the same slot under kind 0.
            if (approved) {
                s.block_kind = 0;   // "Mauerziegel"
                s.block_sort = 1;   // "Hochlochstein"
                s.mortar_group = 5; // "DM"
                // Only a change of slot sets the class and fvk0: slot 18 gives class index 2, slot
                // 25 gives 3. In later passes the slot equals the cache, so the user can pick
                // another class and keep it.
                if (s.catalogue_slot != cached_slot && cached_slot != -1) {
                    // A newly chosen product starts at its usual class "6" or "8".
                    s.strength_class = s.catalogue_slot >= 17 && s.catalogue_slot <= 22 ? 2 : 3;
                    s.fvk0 = Masonry_Fvk0(s.mortar_group);
                }
                s.fk = Masonry_Table_Strength(s.catalogue_slot, s.strength_class);
                s.e_modulus = Masonry_E_Modulus(s.fk, s.block_kind);
            } else {
                s.fk = Masonry_Fk(s.strength_class, s.mortar_group, s.block_kind, s.block_sort, s.catalogue_slot, 0,
                                  s.bonded_masonry, nullptr, nullptr);
                s.e_modulus = Masonry_E_Modulus(s.fk, s.block_kind);
                s.fvk0 = Masonry_Fvk0(s.mortar_group);
            }
        } else {
            // The -1 in place of a slot says that no catalogue unit is used, as catalogue_unit
            // does in the record.
            s.fk = Masonry_Fk(s.strength_class, s.mortar_group, s.block_kind, s.block_sort, -1, 0, s.bonded_masonry,
                              nullptr, nullptr);
            s.e_modulus = Masonry_E_Modulus(s.fk, s.block_kind);
            s.fvk0 = Masonry_Fvk0(s.mortar_group);
        }
        // fbk comes first because the tensile strength below is computed from it.
        s.fbk = Masonry_Unit_Strength(s.strength_class);
        s.fbz = Masonry_Unit_Tensile_Strength(s.block_sort, s.fbk, s.block_kind);
        s.fxk1 = Masonry_Fxk1(s.block_kind, s.mortar_group);
        s.fxk2 = Masonry_Fxk2(s.block_kind, s.mortar_group);
        cached_slot = s.catalogue_slot;
        // Brings the mortar pair in line with the group finally used: lightweight with sub-index 3
        // was joined to group 6 and now reads {1, 0}, and an approved product shows thin-bed.
        Split_Mortar_Group(s.mortar_group, &s.mortar_kind, &s.mortar_sub_index);
    }

    // Fetched only when the situation changes; doing it in every pass would run typed values of
    // gamma and zeta through the library again and again. A situation outside the range leaves
    // both values and the cache as they are.
    if (s.gamma_situation >= MASONRY_SITUATION_PERSISTENT && s.gamma_situation <= MASONRY_SITUATION_SEISMIC &&
        s.gamma_situation != cached_gamma_situation) {
        s.gamma = Masonry_Gamma_M(s.gamma_situation, s.gamma);
        s.zeta = Masonry_Long_Term_Factor(s.gamma_situation, s.zeta);
        cached_gamma_situation = s.gamma_situation;
    }
    return s.gamma_situation;
}

void Set_Options_Text_Colour(int colour)
{
    text_colour = colour;
    colour_set = true;
}

int Get_Options_Text_Colour() { return colour_set ? text_colour : BLACK_CI; }

void Set_Check_Location_Note(int flag) { location_note = flag; }
int Get_Check_Location_Note() { return location_note; }

// Widths up to the default of 450 are ignored and do not reset an earlier one: after 600, a call
// with 400 leaves 600.
void Set_Options_Page_Width(int width)
{
    if (width > DEFAULT_PAGE_WIDTH)
        page_width = width;
}

int Get_Options_Page_Width() { return page_width; }

void Set_Options_Sheet_Title(const char *text)
{
    if (text != nullptr && std::strlen(text) <= TITLE_MAX)
        sheet_title = text;
}

// The pointer is good only until the title is next set or the module is reset.
const char *Get_Options_Sheet_Title() { return sheet_title.c_str(); }

// Like the other validators below, it corrects the value in place and returns the pointer it was
// given, null included.
double *Clamp_Pressure_Factor(double *value)
{
    if (value != nullptr && *value < 1.0)
        *value = 1.0;
    return value;
}

// Only a lower limit: 0.8 becomes 0.85, while larger values pass unchanged.
double *Clamp_Zeta(double *value)
{
    if (value != nullptr && *value < 0.85)
        *value = 0.85;
    return value;
}

double *Clamp_Non_Negative(double *value)
{
    if (value != nullptr && *value < 0.0)
        *value = 0.0;
    return value;
}

// Negative values and 0.005 become 0.0, 0.5 becomes 1.0, 1.1 stays and 1.3 becomes 1.25. The test
// against 0.01 has to come first, or a zero would be raised to 1.0.
double *Clamp_K0(double *value)
{
    if (value == nullptr)
        return value;
    // Below 0.01 means "no factor"; otherwise the norm's range 1 .. 1.25.
    if (*value < 0.01)
        *value = 0.0;
    else if (*value < 1.0)
        *value = 1.0;
    else if (*value > 1.25)
        *value = 1.25;
    return value;
}

double *Clamp_Limit_Slenderness(double *value)
{
    if (value != nullptr && *value < 10.0)
        *value = 10.0;
    return value;
}

// Puts every variable of this module back to its starting value; a new one has to be added here
// too, or it carries over into the next run. Clearing loaded makes a store without a load write
// the plain state.
void Reset_Options_Sheet_Module()
{
    state = Options_Page_State{};
    colour_set = false;
    text_colour = 0;
    location_note = 1;
    page_width = DEFAULT_PAGE_WIDTH;
    sheet_title = Default_Title;
    cached_norm = 0;
    cached_slot = -1;
    cached_gamma_situation = -1;
    loaded_state = Options_Page_State{};
    loaded_record = Masonry_Design_Options{};
    loaded = false;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("masonry", Reset_Options_Sheet_Module);
