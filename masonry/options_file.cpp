// Design-options file block: writer and version-gated reader.
//
// The reader takes its numbers with Scan_Finite_Numbers (common/number_scan.h):
// as fscanf's "%d" and "%lf" do, with the character after a number left in
// the stream, which the model-file reader continues from, but refusing a
// number that does not fit its field, so that such a number makes the block
// damaged instead of leaving the value to the C library.  The words "inf" and
// "nan" are damage too: no option page lets a value be infinite or undefined,
// and a strength of "inf" would pass every check.
#include "masonry/options_file.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "common/number_scan.h"
#include "common/output.h"

namespace {

const int OPTIONS_BLOCK_VERSION = 27;

bool Is_Space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

int Write_Masonry_Options(Masonry_Design_Options *p, int id, FILE *file)
{
    if (!p)
        return 0;
    Normalize_Masonry_Options(p);
    File_Printf(file, " %d %d\n", id, OPTIONS_BLOCK_VERSION);
    File_Printf(file, " %d %d %d %d\n", p->design_on, p->strength_class, p->mortar_group, p->block_kind);
    File_Printf(file, " %lf %lf %lf %lf %lf\n", p->k0, p->fk, p->zeta, p->e_modulus, p->creep_coefficient);
    File_Printf(file, " %d %d %d %d %d %d\n", p->no_partial_factors, 0, p->check_compression, p->check_flexural_tension,
                p->check_shear, p->check_buckling);
    File_Printf(file, " %d %lf %lf %d %d %d %d %d %d\n", p->block_sort, p->shear_alpha, p->shear_factor_c,
                p->head_joint_unmortared, p->check_basement, p->check_partial_area, p->check_planned_eccentricity,
                p->check_edge_strain, p->check_unintended_horizontal);
    File_Printf(file, " %lf %lf %lf %lf %lf %d %lf %d %lf %d\n", p->plate_edge_distance, p->plate_length,
                p->plate_width, p->plate_eccentricity, p->buckling_value, p->ignore_fvk0, p->bond_overlap,
                p->strain_combination, p->gamma_m, p->gamma_situation);
    File_Printf(file, " %d %d %lf %lf %lf %lf %lf\n", p->catalogue_unit, p->free_parameters, p->fbk, p->fbz, p->fvk0,
                p->soil_weight, p->backfill_height);
    File_Printf(file, " %lf %lf %lf %d %d\n", p->block_length, p->block_width, p->block_height, p->slab_full_bearing,
                p->density_class);
    File_Printf(file, " %d %d %d %d %d %d %d %d %d %d %d %d %lf %lf %lf\n", p->oblique_bending, p->combined_check,
                p->node_moment_rule, p->half_live_load_permanent, p->buckling_input_mode, p->permanent_unfavourable,
                p->variable_unfavourable, p->centred_bearing, p->wind_restraint_top, p->wind_restraint_bottom,
                p->no_vertical_slab_transfer, p->ignore_tension, p->foot_eccentricity, p->head_load_foot_share,
                p->pressure_factor);
    File_Printf(file, " %d", p->hinged_outer_bearing);
    File_Printf(file, " %d %lf %lf %lf %lf %d %d %d %d %d %d %lf %lf %lf\n", p->block_group, p->limit_slenderness,
                p->fxk1, p->fxk2, p->earth_pressure_coefficient, p->element_masonry, p->gable_wall, 0,
                p->node_moments_unreduced, p->bonded_masonry, p->check_minimum_load, p->wind_pressure_ed,
                p->min_load_bearing_depth, p->partial_bearing_depth);
    return File_Printf(file, " %d %lf %d\n", p->load_planes, p->insulation_strip_width, p->foot_restrained);
}

namespace {

// Reads the groups of versions 0 .. v into *p.  False when a scan comes up
// short.  Each gate reads only when the version reaches it.
bool Read_Groups(Masonry_Design_Options *p, int v, FILE *f)
{
    int discard = 0;
    if (Scan_Finite_Numbers(f, "%d%d%d%d", &p->design_on, &p->strength_class, &p->mortar_group, &p->block_kind) != 4)
        return false;
    if (Scan_Finite_Numbers(f, "%lf%lf%lf%lf%lf", &p->k0, &p->fk, &p->zeta, &p->e_modulus, &p->creep_coefficient) != 5)
        return false;
    if (Scan_Finite_Numbers(f, "%d%d%d%d%d%d", &p->no_partial_factors, &discard, &p->check_compression,
                            &p->check_flexural_tension, &p->check_shear, &p->check_buckling) != 6)
        return false;
    if (v < 1)
        return true;
    if (Scan_Finite_Numbers(f, "%d", &p->block_sort) != 1)
        return false;
    if (v < 2)
        return true;
    if (Scan_Finite_Numbers(f, "%lf%lf%d", &p->shear_alpha, &p->shear_factor_c, &p->head_joint_unmortared) != 3)
        return false;
    if (v < 3)
        return true;
    if (Scan_Finite_Numbers(f, "%d", &p->check_basement) != 1)
        return false;
    if (v < 4)
        return true;
    if (Scan_Finite_Numbers(f, "%d%d%d%d", &p->check_partial_area, &p->check_planned_eccentricity,
                            &p->check_edge_strain, &p->check_unintended_horizontal) != 4)
        return false;
    if (Scan_Finite_Numbers(f, "%lf%lf%lf%lf%lf%d%lf%d%lf%d", &p->plate_edge_distance, &p->plate_length,
                            &p->plate_width, &p->plate_eccentricity, &p->buckling_value, &p->ignore_fvk0,
                            &p->bond_overlap, &p->strain_combination, &p->gamma_m, &p->gamma_situation) != 10)
        return false;
    if (v < 5)
        return true;
    if (Scan_Finite_Numbers(f, "%d%d%lf%lf%lf%lf%lf", &p->catalogue_unit, &p->free_parameters, &p->fbk, &p->fbz,
                            &p->fvk0, &p->soil_weight, &p->backfill_height) != 7)
        return false;
    if (Scan_Finite_Numbers(f, "%lf%lf%lf", &p->block_length, &p->block_width, &p->block_height) != 3)
        return false;
    if (v < 6)
        return true;
    if (Scan_Finite_Numbers(f, "%d", &p->slab_full_bearing) != 1)
        return false;
    if (v < 7)
        return true;
    if (Scan_Finite_Numbers(f, "%d", &p->density_class) != 1)
        return false;
    if (v < 8)
        return true;
    if (Scan_Finite_Numbers(f, "%d%d", &p->oblique_bending, &p->combined_check) != 2)
        return false;
    if (v == 9) {
        // Version 9 kept one switch for both node-moment fields, on the rest
        // of the line; an empty rest leaves both at their defaults.
        // An integer there that does not fit an int makes the block damaged.
        char rest[100];
        if (std::fgets(rest, sizeof rest, f)) {
            const char *begin = rest;
            while (Is_Space(static_cast<unsigned char>(*begin)))
                begin++;
            if (*begin == '+' && begin[1] >= '0' && begin[1] <= '9')
                begin++;
            int value = 0;
            auto r = std::from_chars(begin, rest + std::strlen(rest), value);
            if (r.ec == std::errc::result_out_of_range)
                return false;
            if (r.ec == std::errc()) {
                p->node_moment_rule = value;
                p->half_live_load_permanent = value;
            }
        }
        return true;
    }
    if (v < 10)
        return true;
    if (Scan_Finite_Numbers(f, "%d%d", &p->node_moment_rule, &p->half_live_load_permanent) != 2)
        return false;
    if (Scan_Finite_Numbers(f, "%d%d%d", &p->buckling_input_mode, &p->permanent_unfavourable,
                            &p->variable_unfavourable) != 3)
        return false;
    if (v < 11)
        return true;
    if (Scan_Finite_Numbers(f, "%d", &p->centred_bearing) != 1)
        return false;
    if (v < 12)
        return true;
    if (Scan_Finite_Numbers(f, "%d%d", &p->wind_restraint_top, &p->wind_restraint_bottom) != 2)
        return false;
    if (v < 13)
        return true;
    if (Scan_Finite_Numbers(f, "%d", &p->no_vertical_slab_transfer) != 1)
        return false;
    if (v < 14)
        return true;
    if (Scan_Finite_Numbers(f, "%d", &p->ignore_tension) != 1)
        return false;
    if (v < 15)
        return true;
    if (Scan_Finite_Numbers(f, "%lf", &p->foot_eccentricity) != 1)
        return false;
    if (v < 16)
        return true;
    if (Scan_Finite_Numbers(f, "%lf", &p->head_load_foot_share) != 1)
        return false;
    if (v < 17)
        return true;
    if (Scan_Finite_Numbers(f, "%lf", &p->pressure_factor) != 1)
        return false;
    if (v < 18)
        return true;
    if (Scan_Finite_Numbers(f, "%d", &p->hinged_outer_bearing) != 1)
        return false;
    if (v < 19)
        return true;
    if (Scan_Finite_Numbers(f, "%d%lf%lf%lf%lf%d%d%d", &p->block_group, &p->limit_slenderness, &p->fxk1, &p->fxk2,
                            &p->earth_pressure_coefficient, &p->element_masonry, &p->gable_wall, &discard) != 8)
        return false;
    if (v < 20)
        return true;
    if (Scan_Finite_Numbers(f, "%d", &p->node_moments_unreduced) != 1)
        return false;
    if (v < 21)
        return true;
    if (Scan_Finite_Numbers(f, "%d", &p->bonded_masonry) != 1)
        return false;
    if (v < 22)
        return true;
    if (Scan_Finite_Numbers(f, "%d%lf%lf", &p->check_minimum_load, &p->wind_pressure_ed, &p->min_load_bearing_depth) !=
        3)
        return false;
    if (v < 23)
        return true;
    if (Scan_Finite_Numbers(f, "%lf", &p->partial_bearing_depth) != 1)
        return false;
    if (v < 24)
        return true;
    if (Scan_Finite_Numbers(f, "%d", &p->load_planes) != 1)
        return false;
    if (v < 25)
        return true;
    if (Scan_Finite_Numbers(f, "%lf", &p->insulation_strip_width) != 1)
        return false;
    if (v < 27)
        return true;
    return Scan_Finite_Numbers(f, "%d", &p->foot_restrained) == 1;
}

}  // namespace

Masonry_Design_Options *Read_Masonry_Options(int *id, FILE *file)
{
    Masonry_Design_Options *p = New_Masonry_Options();
    if (!p)
        return nullptr;
    int block_id = 0, v = 0;
    if (!file || Scan_Numbers(file, "%d%d", &block_id, &v) != 2 || v > OPTIONS_BLOCK_VERSION) {
        Free_Masonry_Options(p);
        return nullptr;
    }
    if (v >= 0 && !Read_Groups(p, v, file)) {
        Free_Masonry_Options(p);
        return nullptr;
    }
    // Up to version 25 the overlap was stored as a multiple of the unit
    // height; version 4 had no unit height yet and meant the default one.
    if (v >= 4 && v <= 25)
        p->bond_overlap *= p->block_height;
    if (v <= 20)
        p->bonded_masonry = 1;
    if (id)
        *id = block_id;
    Normalize_Masonry_Options(p);
    return p;
}
