// The masonry design-options record: every choice the engineer makes about
// the masonry design apart from geometry and loads.  This module owns the
// record's layout, its default template, allocation, clearing, copying and
// the normalisation that forces fields per product and per norm.  The wall
// model owns one record on the heap; the check record of a calculation gets
// one of its own.  The file block, the sheet pages and the listing lines
// build on it.
#pragma once

#include <cstdint>

// 44 int32 fields followed by 33 doubles, in this order (the file block and
// the sheet state rely on it).  Indexes into name lists are 0-based.
struct Masonry_Design_Options {
    int32_t design_on;
    int32_t strength_class;          // SFK index 0..11
    int32_t mortar_group;            // 0..7
    int32_t block_kind;              // unit kind 0..4
    int32_t block_sort;              // unit sort 0..2
    int32_t density_class;           // 0..13
    int32_t head_joint_unmortared;
    int32_t bonded_masonry;
    int32_t catalogue_unit;          // -1 none
    int32_t free_parameters;
    int32_t no_partial_factors;
    int32_t ignore_fvk0;
    int32_t strain_combination;
    int32_t gamma_situation;         // Masonry_Situation: 0 normal, 1 accidental, 2 seismic, 3 typed
    int32_t slab_full_bearing;
    int32_t oblique_bending;
    int32_t combined_check;
    int32_t node_moment_rule;
    int32_t half_live_load_permanent;
    int32_t check_compression;
    int32_t check_flexural_tension;
    int32_t check_shear;
    int32_t check_buckling;
    int32_t check_basement;
    int32_t check_partial_area;
    int32_t check_minimum_load;
    int32_t check_planned_eccentricity;
    int32_t check_edge_strain;
    int32_t check_unintended_horizontal;
    int32_t buckling_input_mode;
    int32_t permanent_unfavourable;
    int32_t variable_unfavourable;
    int32_t centred_bearing;
    int32_t wind_restraint_top;
    int32_t wind_restraint_bottom;
    int32_t no_vertical_slab_transfer;
    int32_t ignore_tension;
    int32_t hinged_outer_bearing;
    int32_t block_group;
    int32_t element_masonry;
    int32_t gable_wall;
    int32_t node_moments_unreduced;
    int32_t load_planes;             // 0 both, 1 perpendicular only, 2 in-plane only
    int32_t foot_restrained;

    double k0;
    double gamma_m;
    double zeta;
    double creep_coefficient;
    double buckling_value;
    double pressure_factor;
    double shear_alpha;
    double shear_factor_c;
    double plate_edge_distance;      // cm
    double plate_length;             // cm
    double plate_width;              // cm
    double plate_eccentricity;       // cm
    double bond_overlap;             // mm
    double block_length;             // mm
    double block_width;              // mm
    double block_height;             // mm
    double fk;                       // MN/m2
    double e_modulus;
    double fbk;
    double fbz;
    double fvk0;
    double fxk1;
    double fxk2;
    double soil_weight;
    double backfill_height;          // m
    double foot_eccentricity;        // cm
    double head_load_foot_share;
    double limit_slenderness;
    double earth_pressure_coefficient;
    double min_load_bearing_depth;   // cm
    double wind_pressure_ed;         // kN/m2
    double partial_bearing_depth;    // cm
    double insulation_strip_width;   // cm
};

enum { MASONRY_OPTIONS_INT_COUNT = 44, MASONRY_OPTIONS_DOUBLE_COUNT = 33 };

// Norm codes of the design checks.
enum { NORM_DIN_1053_100 = 9, NORM_EC6_NAD = 22 };

// The choices of norm a wall stores (its norm_choice).
enum { NORM_CHOICE_DIN_1053_100 = 0, NORM_CHOICE_EC6 = 1 };

// The norm code of a choice of norm: NORM_EC6_NAD for NORM_CHOICE_EC6,
// NORM_DIN_1053_100 for any other value.
int Norm_Code(int norm_choice);

// Stores the norm code (22 EC 6 with national annex, 9 DIN 1053-100) that the
// normalisation and the option pages use.
void Set_Design_Norm_Index(int code);

// The stored norm code; 0 until first set.
int Get_Design_Norm_Index();

// Builds the default template at the first call of the run (normalised with
// the application number and norm code of that moment; never rebuilt), then
// copies it into *p.  With a null p it only builds the template.
void Init_Masonry_Options(Masonry_Design_Options *p);

// A new record from the template, allocated with Tagged_Malloc; the caller
// owns it (Free_Masonry_Options).  NULL when no memory is left, with nothing
// allocated and no stop.
Masonry_Design_Options *New_Masonry_Options();

// Frees a record; nothing for NULL.
void Free_Masonry_Options(Masonry_Design_Options *p);

// Forces the fields the product and the norm fix (unit sizes, bonded
// masonry, per application number, EC 6 rules).  Returns 0; NULL is ignored.
int Normalize_Masonry_Options(Masonry_Design_Options *p);

// Sets every field to zero and returns p; NULL stays NULL.
Masonry_Design_Options *Clear_Masonry_Options(Masonry_Design_Options *p);

// Copies every field when both records are there, else nothing.
void Copy_Masonry_Options(const Masonry_Design_Options *source, Masonry_Design_Options *target);

// With a NULL source frees the target (when there) and returns NULL.  With a
// NULL target allocates one defaulted from the template (NULL on failure).
// Then copies the source into it and returns it.
Masonry_Design_Options *Dup_Masonry_Options(const Masonry_Design_Options *source, Masonry_Design_Options *target);

// Stores the layout mode of the option pages; the wall program passes 0.
void Set_Options_Sheet_Mode(int mode);
int Get_Options_Sheet_Mode();

// For tests: forgets the template and the norm code, as at program start.
void Reset_Masonry_Options_Module();
