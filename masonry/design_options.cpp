// Design-options record: defaults, template, allocation and normalisation.
// The template is built once per run, at the first record; a later change of
// the norm code does not rebuild it, so a run that starts under EC 6 keeps
// k0 = 0 in its template (the file reader and the check engine rely on the
// template being stable for the whole run).
#include "masonry/design_options.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "common/memory.h"
#include "material/masonry_values.h"
#include "platform/gui_library.h"

namespace {

int options_norm_code = 0;
int options_sheet_mode = 0;
bool template_built = false;
Masonry_Design_Options options_template;

void Set_Defaults(Masonry_Design_Options *p)
{
    std::memset(p, 0, sizeof *p);
    p->design_on = 1;
    p->strength_class = 7;       // "20"
    p->mortar_group = 5;         // "DM"
    p->block_kind = 1;           // "Kalksandstein"
    p->block_sort = 1;           // "Hochlochstein"
    p->density_class = 4;        // "0.8"
    p->catalogue_unit = -1;
    p->gamma_situation = MASONRY_SITUATION_PERSISTENT;
    p->slab_full_bearing = 1;
    p->oblique_bending = 1;
    p->check_compression = 1;
    p->check_shear = 1;
    p->check_buckling = 1;
    p->check_planned_eccentricity = 1;
    p->block_group = 1;

    p->k0 = 1.25;
    p->gamma_m = 1.5;
    p->zeta = 0.85;
    p->creep_coefficient = -1.0;
    p->shear_factor_c = -1.0;
    p->bond_overlap = 100;
    p->block_length = 498;
    p->block_width = 240;
    p->block_height = 248;
    p->soil_weight = 19;
    p->earth_pressure_coefficient = 0.39;
}

// What each application forces on the record, one row per field: the
// value for the wall program (101), for the applications 94, 100 and 56, and
// for every other application number.  K and KEEP leave the field as it is.
using Options = Masonry_Design_Options;
const int APPLICATION_COLUMNS = 5;
const int Column_Applications[APPLICATION_COLUMNS - 1] = {101, 94, 100, 56};

// The column of an application number; the last one for any number not
// listed.
int Application_Column(int application)
{
    for (int i = 0; i < APPLICATION_COLUMNS - 1; ++i)
        if (Column_Applications[i] == application)
            return i;
    return APPLICATION_COLUMNS - 1;
}

const int32_t K = INT32_MIN;  // keep the flag as it is
struct Forced_Flag {
    int32_t Options::*field;
    int32_t value[APPLICATION_COLUMNS];
};
const Forced_Flag Forced_Flags[] = {
    //                                       101  94   100  56   other
    {&Options::check_edge_strain, {0, 0, K, K, K}},   {&Options::check_unintended_horizontal, {K, 0, K, 0, 0}},
    {&Options::check_partial_area, {K, 0, K, K, K}},  {&Options::check_flexural_tension, {0, 0, K, 0, K}},
    {&Options::check_basement, {0, 0, K, K, 0}},      {&Options::check_minimum_load, {K, 0, K, 0, 0}},
    {&Options::combined_check, {1, 1, K, 0, 0}},      {&Options::oblique_bending, {1, 0, K, 0, 0}},
    {&Options::buckling_input_mode, {K, K, K, 0, K}}, {&Options::no_partial_factors, {0, 0, 0, 0, 0}},
    {&Options::foot_restrained, {0, 0, 0, 0, 0}},     {&Options::load_planes, {K, K, K, 1, 1}},
};

constexpr double KEEP = std::numeric_limits<double>::quiet_NaN();  // keep the real
struct Forced_Real {
    double Options::*field;
    double value[APPLICATION_COLUMNS];
};
const Forced_Real Forced_Reals[] = {
    //                           101   94    100   56    other
    {&Options::k0, {KEEP, KEEP, KEEP, 1.0, KEEP}},
    {&Options::buckling_value, {KEEP, KEEP, KEEP, 0.0, KEEP}},
    {&Options::pressure_factor, {KEEP, KEEP, KEEP, 0.0, KEEP}},
    {&Options::shear_alpha, {KEEP, KEEP, KEEP, 0.0, KEEP}},
    {&Options::shear_factor_c, {KEEP, KEEP, KEEP, -1.0, KEEP}},
};

void Build_Template()
{
    if (template_built)
        return;
    Set_Defaults(&options_template);
    Normalize_Masonry_Options(&options_template);
    template_built = true;
}

}  // namespace

int Norm_Code(int norm_choice) { return norm_choice == NORM_CHOICE_EC6 ? NORM_EC6_NAD : NORM_DIN_1053_100; }

void Set_Design_Norm_Index(int code) { options_norm_code = code; }

int Get_Design_Norm_Index() { return options_norm_code; }

void Set_Options_Sheet_Mode(int mode) { options_sheet_mode = mode; }

int Get_Options_Sheet_Mode() { return options_sheet_mode; }

void Init_Masonry_Options(Masonry_Design_Options *p)
{
    Build_Template();
    if (p)
        *p = options_template;
}

Masonry_Design_Options *New_Masonry_Options()
{
    auto *p = static_cast<Masonry_Design_Options *>(
        Tagged_Malloc(__FILE__, __LINE__, "Masonry_Design_Options", sizeof(Masonry_Design_Options)));
    if (!p)
        return nullptr;
    Init_Masonry_Options(p);
    return p;
}

void Free_Masonry_Options(Masonry_Design_Options *p)
{
    if (p)
        Tagged_Free(__FILE__, __LINE__, "Masonry_Design_Options", p);
}

int Normalize_Masonry_Options(Masonry_Design_Options *p)
{
    if (!p)
        return 0;
    if (p->block_length < 0.001)
        p->block_length = 240;
    if (p->block_width < 0.001)
        p->block_width = 115;
    if (p->block_height < 0.001)
        p->block_height = 113;
    if (p->bond_overlap < 0.001)
        p->bond_overlap = 0.4 * p->block_height;

    if (p->free_parameters || options_norm_code != NORM_EC6_NAD || p->mortar_group > 4)
        p->bonded_masonry = 0;

    // The applications' own rules, then the one they share: with load
    // planes there is no oblique bending.  (Applications 56 and the others
    // force it off anyway.)
    const int column = Application_Column(CurOb_Application_Number());
    for (const Forced_Flag &row : Forced_Flags)
        if (row.value[column] != K)
            p->*row.field = row.value[column];
    for (const Forced_Real &row : Forced_Reals)
        if (!std::isnan(row.value[column]))
            p->*row.field = row.value[column];
    if (p->load_planes > 0)
        p->oblique_bending = 0;

    if (options_norm_code == NORM_EC6_NAD) {
        p->node_moment_rule = 0;
        p->check_unintended_horizontal = 0;
        p->k0 = 0.0;
    }
    return 0;
}

Masonry_Design_Options *Clear_Masonry_Options(Masonry_Design_Options *p)
{
    if (p)
        std::memset(p, 0, sizeof *p);
    return p;
}

void Copy_Masonry_Options(const Masonry_Design_Options *source, Masonry_Design_Options *target)
{
    if (source && target && source != target)
        *target = *source;
}

Masonry_Design_Options *Dup_Masonry_Options(const Masonry_Design_Options *source, Masonry_Design_Options *target)
{
    if (!source) {
        Free_Masonry_Options(target);
        return nullptr;
    }
    if (!target) {
        target = New_Masonry_Options();
        if (!target)
            return nullptr;
    }
    Copy_Masonry_Options(source, target);
    return target;
}

void Reset_Masonry_Options_Module()
{
    options_norm_code = 0;
    options_sheet_mode = 0;
    template_built = false;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("masonry", Reset_Masonry_Options_Module);
