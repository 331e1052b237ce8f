// The edit state of the design-option pages (material page and checks page)
// and the small routines around it.  The pages never edit a design-options
// record directly: Load_Options_Sheet fills the one module-global
// Options_Page_State from a record, the pages edit it, and
// Store_Options_Sheet writes it back (leaving a sheet without storing leaves
// the record untouched).  Update_Masonry_Material keeps the material choices
// consistent and derives the material values from the material library at
// every page build.  Also here: the setters a host sheet adjusts the pages
// with, and the validators the pages attach to their edit fields.
#pragma once

#include "masonry/design_options.h"

// Values as the pages show them (units in the comments where they differ
// from the record's).
struct Options_Page_State {
    int design_on;
    int strength_class;
    int mortar_group;
    int block_kind;
    int block_sort;
    int density_class;
    int head_joint_unmortared;
    int bonded_masonry;
    int masonry_mode;        // 0 typed, 1 catalogue unit, 2 free parameters
    int catalogue_slot;      // meaningful in mode 1
    int mortar_kind;         // 0 normal, 1 lightweight, 2 thin-bed
    int mortar_sub_index;    // normal 0..4, lightweight 0..1, thin-bed 0
    int block_group_index;   // block_group - 1
    int gamma_situation;
    double k0;
    double gamma;
    double zeta;
    int creep_on;
    double creep_value;
    double limit_slenderness;
    int buckling_mode;
    double buckling_value;
    int slab_full_bearing;
    int wind_shear_wall;
    double plate_a1;         // m
    double plate_l1;         // mm
    double plate_d1;         // mm
    double plate_e1;         // cm
    double block_length, block_width, block_height, bond_overlap;   // mm
    double fk, e_modulus, fbk, fbz, fvk0, fxk1, fxk2;
    // check requests, one to one with the record
    int check_compression, check_flexural_tension, check_shear, check_buckling, check_basement, check_partial_area,
        check_minimum_load, check_planned_eccentricity, check_edge_strain, check_unintended_horizontal;
    int ignore_fvk0, strain_combination, permanent_unfavourable, variable_unfavourable, half_live_load_permanent,
        node_moment_rule, oblique_bending, combined_check, centred_bearing, no_vertical_slab_transfer, ignore_tension,
        hinged_outer_bearing, node_moments_unreduced, element_masonry, gable_wall, foot_restrained;
    int restraint_on;
    double restraint_top, restraint_bottom;      // %
    int foot_eccentricity_on;
    double foot_eccentricity;                    // cm
    int head_share_on;
    double head_share;                           // %
    int pressure_factor_on;
    double pressure_factor;
    int partial_bearing_on;
    double partial_bearing;                      // cm
    int insulation_on;
    double insulation_width;                     // cm
    int plane_perpendicular, plane_parallel;     // the two boxes of load_planes
    double soil_weight, backfill_height, earth_pressure_coefficient, wind_pressure, bearing_depth;
};

// The one edit state of the run.
Options_Page_State *Options_State();

// Fills the edit state from *p (after normalising *p; the norm code becomes
// 9 unless it is 9 or 22) and returns Update_Masonry_Material's result.
int Load_Options_Sheet(Masonry_Design_Options *p);

// Writes the edit state into *p and normalises it; a field whose stored
// value the user did not change since Load_Options_Sheet (the state stores
// what the loaded state would) gets the value the loaded record held, so
// that an unedited sheet leaves the record as it was.  The material values
// (fk, E, fbk, fbz, fvk0, fxk1, fxk2) with the masonry mode count as one
// choice.  Returns 0.
int Store_Options_Sheet(Masonry_Design_Options *p);

// Makes the material choices of the edit state consistent and derives the
// material values from the library; the pages call it first at every build.
// Returns the gamma situation.
int Update_Masonry_Material();

// Colour index of every label and text of the pages (default the GUI's
// black; with black the pages paint coloured bands behind headings).
void Set_Options_Text_Colour(int colour);
int Get_Options_Text_Colour();

// Wording flag of the check locations (default 1).
void Set_Check_Location_Note(int flag);
int Get_Check_Location_Note();

// Width of the stand-alone page: only a width above 450 is taken.
void Set_Options_Page_Width(int width);
int Get_Options_Page_Width();

// Title of the stand-alone sheet: a text of at most 79 characters is
// copied, a longer one (or NULL) ignored.
void Set_Options_Sheet_Title(const char *text);
const char *Get_Options_Sheet_Title();

// Validators of the edit fields: each corrects *value in place and returns
// value (NULL stays NULL).
double *Clamp_Pressure_Factor(double *value);    // below 1 -> 1
double *Clamp_Zeta(double *value);               // below 0.85 -> 0.85
double *Clamp_Non_Negative(double *value);       // below 0 -> 0
double *Clamp_K0(double *value);                 // below 0.01 -> 0, else into 1 .. 1.25
double *Clamp_Limit_Slenderness(double *value);  // below 10 -> 10

// For tests: the edit state, caches and settings as at program start.
void Reset_Options_Sheet_Module();
