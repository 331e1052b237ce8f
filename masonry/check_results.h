// The results block of the masonry check engine: what one engine call found
// for one design situation.  Owns the record types Masonry_Check_Results,
// Check_Row_Result, Sls_Row_Result and Strain_Row_Result, the value groups
// they are made of and the two bit words (status and requested checks).
// Records only: the check record that holds the block and the routine that
// clears it are in masonry/check_record.h.  The calculation copies what it
// needs into the Wall_Model, whose row tables reuse the groups.
#pragma once

#include <cstdint>

#include "material/masonry_material.h"

enum {
    CHECK_ROWS = 100,           // result records per table, one per design row
    CHECK_TEXT = 100,           // texts of the results
    CHECK_LONG_TEXT = 104,      // comb_text and min_load_text
};

// Status bits (`status`).  Every failing check sets 0x1 with its own bit.
enum : uint32_t {
    CHECK_FAILED = 0x1,
    CHECK_UTILISATION = 0x2,               // set as 0x3
    CHECK_PLANNED_ECCENTRICITY = 0x4,      // set as 0x5
    CHECK_AREA_SMALL = 0x8,                // area below 0.04 m2
    CHECK_AREA_SHORT = 0x10,               // 0.04 .. below 0.1 m2
    CHECK_BUCKLING_FACTOR = 0x20,          // buckling height from the factor routine
    CHECK_SLENDERNESS = 0x40,              // set as 0x41
    CHECK_NO_PLATE = 0x80,                 // A1 = d_w squared
    CHECK_EDGE_STRAIN = 0x100,             // set as 0x101
    CHECK_ACCIDENTAL_MADE = 0x200,
    CHECK_ACCIDENTAL_REQUIRED = 0x400,
    CHECK_TWO_SIDED_FALLBACK = 0x800,
    CHECK_NO_LOADS = 0x1000,
    CHECK_STRAIN_ECCENTRICITY = 0x2000,    // set as 0x2001
    CHECK_MIN_NORMAL_FORCE = 0x4000,       // set as 0x4001
    CHECK_BASEMENT_PRECONDITIONS = 0x8000, // set as 0x8001
    CHECK_ZERO_REDUCTION = 0x10000,        // set as 0x10001
    CHECK_INPLANE_SLENDERNESS = 0x20000,   // set as 0x20001
    CHECK_TENSION = 0x40000,               // set as 0x40001
    CHECK_E_CUT = 0x80000,
    CHECK_PLATE_ECCENTRICITY = 0x100000,
    CHECK_HEIGHT_LIMITED = 0x200000,
    CHECK_FVK0_WITHOUT_STRAIN = 0x400000,
    CHECK_MIN_LOAD_NOT_PERMITTED = 0x1000000,   // set as 0x1000001
    CHECK_AREA_UNIT_GROUP = 0x2000000,          // partial area: no enhancement, units not of Group 1
};

// Requested-check bits (`requested`).
enum : uint32_t {
    REQUEST_PLANNED_ECCENTRICITY = 0x1,
    REQUEST_COMPRESSION = 0x2,
    REQUEST_BUCKLING = 0x4,
    REQUEST_SHEAR = 0x8,
    REQUEST_PARTIAL_AREA = 0x10,
    REQUEST_FLEXURAL_TENSION = 0x20,
    REQUEST_BASEMENT = 0x40,
    REQUEST_EDGE_STRAIN = 0x80,
    REQUEST_COMBINED = 0x100,
    REQUEST_UNINTENDED_HORIZONTAL = 0x200,
    REQUEST_MINIMUM_LOAD = 0x400,
};

// The row records are built from value groups, each defined once: the
// check engine's records join the groups of their families, and the row
// tables of the Wall_Model (wall/model/wall_model.h) take the groups they keep
// and add the model's own fields (gamma_M, flags), so that the model's copy
// of a group is the engine's group and cannot drift from it.  Texts hold
// short result words for the listing's tables ("ok", "╬HU>1╬r",
// "Zugkraft", or the words of the check).

// Compression (centric and eccentric) of one row, the values the listing
// prints.
struct Compression_Values {
    char perp_text[CHECK_TEXT];
    char inplane_text[CHECK_TEXT];
    char biaxial_text[CHECK_TEXT];
    double n_ed;            // kN
    double m_inplane_ed;    // kNm
    double m_perp_ed;       // kNm
    double e_perp;          // m
    double e_inplane;       // m
    double phi_perp;
    double phi_inplane;
    double phi_biaxial;
    double nrd_perp;        // kN
    double nrd_inplane;
    double nrd_biaxial;
    double u_perp;
    double u_inplane;
    double u_biaxial;
};

// What the compression check did to an eccentricity beyond a third: the
// moment it used (the row's own, or the cut one) and whether it cut.
struct Compression_Cut {
    double m_inplane_used;
    double m_perp_used;
    int32_t cut_inplane;
    int32_t cut_perp;
};

// Buckling of one row: texts and the values 1-8 of the group.
struct Buckling_Values {
    char buck_inplane_text[CHECK_TEXT];
    char buck_perp_text[CHECK_TEXT];
    char buck_biaxial_text[CHECK_TEXT];
    double buck_n_ed;           // kN
    double buck_m_inplane;      // kNm
    double buck_m_perp;         // kNm
    double em_inplane;          // m
    double em_perp;             // m
    double phim_inplane;
    double phim_perp;
    double phim_biaxial;
};

// The reduction factors before slenderness (values 9-10), which the model
// does not keep.
struct Buckling_Phi0 {
    double phi0_inplane;
    double phi0_perp;
};

// Buckling resistances and utilisations (values 11-16).
struct Buckling_Resistances {
    double buck_nrd_inplane;    // kN
    double buck_nrd_perp;
    double buck_nrd_biaxial;
    double buck_u_inplane;
    double buck_u_perp;
    double buck_u_biaxial;
};

// Combined bending and buckling of one row.
struct Combined_Values {
    char comb_text[CHECK_LONG_TEXT];
    double comb_n_ed;           // kN
    double comb_m_inplane;      // kNm
    double comb_m_perp;         // kNm
    double comb_phi;
    double comb_nrd;            // kN
    double comb_u;
};

// Shear of one row: two texts and 19 values.
struct Shear_Values {
    char shear_perp_text[CHECK_TEXT];
    char shear_inplane_text[CHECK_TEXT];
    double shear_n_ed;          // kN (values 1-5)
    double shear_m_inplane;
    double shear_m_perp;
    double shear_v_inplane;
    double shear_v_perp;
    double shear_e_perp;        // value 6
    double shear_e_inplane;
    double ac_perp;             // value 8
    double ac_inplane;
    double alpha_s_perp;
    double alpha_s_inplane;
    double sigma_perp;
    double sigma_inplane;
    double fvd_perp;
    double fvd_inplane;
    double vrd_perp;            // values 16, 17
    double vrd_inplane;
    double shear_u_perp;        // value 18
    double shear_u_inplane;     // value 19
};

// The results of the row checks for one ULS design row, group by group.
struct Check_Row_Result : Compression_Values,
                          Compression_Cut,
                          Buckling_Values,
                          Buckling_Phi0,
                          Buckling_Resistances,
                          Combined_Values,
                          Shear_Values {};

// Planned eccentricity of one serviceability row, in three groups.
struct Sls_Values {
    char perp_text[CHECK_TEXT];
    char inplane_text[CHECK_TEXT];
    double n_inplane;
    double m_inplane;
    double n_k;
    double m_k;
    double e_inplane;
    double e_perp;
};

struct Sls_Cut {
    double m_inplane_used;
    double m_perp_used;
    int32_t cut_perp;
};

struct Sls_Utilisation {
    double u_inplane;
    double u_perp;
};

struct Sls_Row_Result : Sls_Values, Sls_Cut, Sls_Utilisation {};

// Edge strain of one serviceability row.
struct Strain_Row_Result {
    char inplane_text[CHECK_TEXT];
    char perp_text[CHECK_TEXT];
    double n_k;
    double m_inplane;
    double m_perp;
    double e_inplane;
    double sigma_inplane;
    double eps_d_inplane;
    double eps_z_inplane;
    double eps_limit_inplane;
    double e_perp;
    double sigma_perp;
    double eps_d_perp;
    double eps_z_perp;
    double eps_limit_perp;
};

// The whole results block: the status words, the material and geometry of
// the run, one record per design row for each family of row checks, then
// the results of the checks made once per call.
struct Masonry_Check_Results {
    uint32_t status;
    uint32_t requested;
    Masonry_Material material;
    int32_t support_used;
    double height_used;             // m
    double length_used;             // m
    double area;                    // cm2
    double slenderness_length;      // h_k / length_used
    double slenderness;             // h_k / d_w
    double buckling_height;         // m
    double plate_area;              // cm2
    double creep_phi;
    double creep_lambda_c;
    double e_init;                  // m
    double max_utilisation;
    double required_slenderness;
    Check_Row_Result row_results[CHECK_ROWS];
    Sls_Row_Result sls_results[CHECK_ROWS];
    Strain_Row_Result strain_results[CHECK_ROWS];
    // partial-area pressure
    char area_text[CHECK_TEXT];
    double sigma_1d;
    double area_alpha;
    double sigma_rd;
    double area_utilisation;
    double area_utilisation2;       // stays 0
    // basement wall
    char basement_text[CHECK_TEXT];
    char basement_text2[CHECK_TEXT];
    double basement_n_inf;
    double basement_n_sup;
    double basement_n_lim;
    double basement_n_rd;
    double basement_t;
    double basement_u;
    double basement_e_inf;
    double basement_e_sup;
    double basement_factor;
    // plate bending / flexural tension
    char tension_text[CHECK_TEXT];
    double u_mz;
    double mbrd_z;
    double u_bz;
    double u_mx;
    double mbrd_x;
    double u_bx;
    double tension_n;
    double tension_m;
    double tension_e;
    double tension_sigma;
    double fx1d;
    double fx2d;
    double nzrd;
    double mzrd;
    double mxrd;
    double u_n;
    int32_t tension_row;
    // minimum load of wind-loaded walls
    char min_load_text[CHECK_LONG_TEXT];
    double min_load_bearing;
    double min_load_n;
    double min_load_limit;
    double min_load_utilisation;
};
