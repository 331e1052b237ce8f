// Design-options record: defaults, template, allocation and normalisation.
// The template is built once per run, at the first record; a later change of
// the norm code does not rebuild it, so a run that starts under EC 6 keeps
// k0 = 0 in its template (the file reader and the check engine rely on the
// template being stable for the whole run).
#include "masonry/design_options.h"

#include <cstring>

#include "common/memory.h"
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
    p->gamma_situation = 0;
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

void Build_Template()
{
    if (template_built)
        return;
    Set_Defaults(&options_template);
    Normalize_Masonry_Options(&options_template);
    template_built = true;
}

}  // namespace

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
    if (p->block_length < 0.001) p->block_length = 240;
    if (p->block_width < 0.001) p->block_width = 115;
    if (p->block_height < 0.001) p->block_height = 113;
    if (p->bond_overlap < 0.001) p->bond_overlap = 0.4 * p->block_height;

    if (p->free_parameters || options_norm_code != NORM_EC6_NAD || p->mortar_group > 4)
        p->bonded_masonry = 0;

    const int application = CurOb_Application_Number();
    bool common_tail = false;
    switch (application) {
    case 101:
        p->check_edge_strain = 0;
        p->check_flexural_tension = 0;
        p->check_basement = 0;
        p->oblique_bending = 1;
        p->combined_check = 1;
        common_tail = true;
        break;
    case 94:
        p->check_edge_strain = 0;
        p->check_unintended_horizontal = 0;
        p->check_partial_area = 0;
        p->check_flexural_tension = 0;
        p->check_basement = 0;
        p->check_minimum_load = 0;
        p->oblique_bending = 0;
        p->combined_check = 1;
        common_tail = true;
        break;
    case 100:
        common_tail = true;
        break;
    case 56:
        p->k0 = 1.0;
        p->check_unintended_horizontal = 0;
        p->check_flexural_tension = 0;
        p->check_minimum_load = 0;
        p->combined_check = 0;
        p->buckling_input_mode = 0;
        p->no_partial_factors = 0;
        p->foot_restrained = 0;
        p->oblique_bending = 0;
        p->buckling_value = 0.0;
        p->pressure_factor = 0.0;
        p->shear_alpha = 0.0;
        p->shear_factor_c = -1.0;
        p->load_planes = 1;
        break;
    default:
        p->check_unintended_horizontal = 0;
        p->check_basement = 0;
        p->check_minimum_load = 0;
        p->combined_check = 0;
        p->no_partial_factors = 0;
        p->foot_restrained = 0;
        p->oblique_bending = 0;
        p->load_planes = 1;
        break;
    }
    if (common_tail) {
        p->no_partial_factors = 0;
        p->foot_restrained = 0;
        if (p->load_planes > 0)
            p->oblique_bending = 0;
    }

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

Masonry_Design_Options *Dup_Masonry_Options(const Masonry_Design_Options *source,
                                            Masonry_Design_Options *target)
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
