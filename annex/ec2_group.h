// EC 2 (concrete) group of a national annex: the nationally determined
// parameters of EN 1992-1-1, EN 1992-1-2 and EN 1992-2 that the engineering
// library uses.  Owns the record EC2_Record, its two built-in value sets
// (the standard set of the EN 1992 codes and the set of the older concrete
// codes), the values of the built-in annex "Deutschland" (cached once per
// run) and the "#EC2" section body of the annex file.
#pragma once

#include <cstddef>
#include <cstdio>

// Indexes of the arrays per design situation.
enum {
    EC2_SIT_PERSISTENT = 0,  // persistent and transient
    EC2_SIT_FATIGUE = 1,
    EC2_SIT_SEISMIC = 2,
    EC2_SIT_ACCIDENTAL = 3
};

// A value mode is 1 when its real is a constant, 2 when it is the
// coefficient of the function of the standard.
enum { EC2_MODE_CONSTANT = 1, EC2_MODE_FUNCTION = 2 };

struct EC2_Record {
    int header;   // annex header value; nonzero = German annex rows
    int version;  // body version; 20 after a reset, else the version read
    char exposure_names[12][5];  // "---", "X0 ", "XC1" ... "XS3"
    char surface_names[4][11];   // "verzahnt", "rau", "glatt", "sehr glatt"
    char situation_names[4][21];

    // Reals compared by Compare_EC2_Params, in record order.
    double c_min_dur[12];          // minimum cover for durability [cm]
    double delta_c_dur_gamma[12];  // additive safety element [cm]
    double gamma_c[4];             // per design situation
    double gamma_s[4];
    double gamma_c_bridge[4];
    double gamma_s_bridge[4];
    double gamma_c_ser;
    double gamma_s_ser;
    double delta_c_dev;       // allowance for deviation [cm]
    double delta_c_dur_st;    // reduction for stainless steel [cm]
    double delta_c_dur_add;   // reduction for additional protection [cm]
    double alpha_cc;
    double alpha_ct;
    double alpha_cc_pl;       // plain concrete
    double alpha_ct_pl;
    double alpha_lcc;         // lightweight concrete
    double alpha_lct;
    double gamma_cE;
    double as_min_beams;
    double as_min_columns;
    double as_vmin_walls;
    double as_min_beams_lower;
    double as_min_columns_lower;
    double k1;                // redistribution 5.5(4)
    double k2;
    double k3;
    double k4;
    double k5;
    double k6;
    double further_factor;
    double c_rd_c;
    double nu_min;
    double k1_shear;
    double nu;
    double nu_t;
    double cl_rd_c;
    double nul_min;
    double kl1;
    double nu_l;
    double nu_l_t;
    double cot_theta_min;
    double cot_theta_max;
    double nu1;
    double nu1_l;
    double alpha_cw;
    double k_flange;
    double c_joint[4];        // per surface kind
    double mu_joint[4];
    double nu_joint[4];
    double rho_w_min;
    double cot_theta_f_tension;
    double cot_theta_f_compression;
    double k_p;
    double k3_crack;
    double k4_crack;
    double k1_fatigue;
    double gamma_F_fat;
    double K_system[5];       // Einfeld, Endfeld, Mittelfeld, Flachdecke, Kragträger
    double k1_bar_spacing;
    double beta1;
    double beta2;
    double theta0_denominator;
    double gamma_M_fi;
    double lambda_c_factor;
    double k_fire;
    double km_fire;
    double lambda_lim;
    double alpha_cc_bridge;
    double alpha_ct_bridge;
    double c_rd_c_bridge;
    double nu_min_bridge;
    double k1_bridge;
    double cot_theta_min_bridge;
    double cot_theta_max_bridge;
    double alpha_cw_bridge;
    double nu1_bridge;
    double k1_fatigue_bridge;
    double k1_stress;
    double k2_stress;
    double k3_stress;
    double k4_stress;
    double k5_stress;
    double as_min_columns_bridge;
    double as_min_columns_lower_bridge;
    double r_sup_immediate;
    double r_sup_bonded;
    double r_inf_immediate;
    double r_inf_bonded;

    // Choice fields, compared exactly.
    int mode_as_min_beams;
    int mode_as_min_columns;
    int mode_as_vmin_walls;
    int mode_k2;
    int mode_k4;
    int mode_nu_min;
    int mode_nu;              // also governs nu_t
    int mode_nul_min;
    int mode_nu_l;            // also governs nu_l_t
    int mode_nu1;
    int mode_nu1_l;
    int mode_rho_w_min;
    int mode_lambda_c;        // 1 = limit value, 2 = interpolation
    int fire_steel_class;     // 0 = class N, 1 = class X
    int high_strength_class;  // 1, 2 or 3
    int mode_lambda_lim;
    int mode_as_min_columns_bridge;
    int mode_nu_min_bridge;
    int mode_nu1_bridge;

    double reserved1;         // carried by the body only
    double reserved2;
    int selector;             // 0, 1 or 2
};

// Standard set, header 0, version 20.  NULL: nothing.
void Reset_EC2_Params(EC2_Record *group);

// Norm codes 4 and 21: the standard set; every other code: the set of the
// older concrete codes (the joint table after the edition switch).  Header 0,
// version 20.  NULL: nothing.
void Init_EC2_Params(unsigned int norm_code, EC2_Record *group);

// The EC 2 values of the built-in annex "Deutschland"; its file is read at
// most once per run (without it: the standard set).  NULL: nothing.
void Get_Deutschland_EC2_Params(EC2_Record *group);

// Stores the annex header value.  NULL: nothing.
void Set_EC2_Header(EC2_Record *group, int value);

// Copies every field but the version and the two reserved reals.
void Copy_EC2_Params(EC2_Record *destination, const EC2_Record *source);

// 1 when the groups differ (absent group: 1), else 0.  Reals within 0.0001
// count as equal; a group of version below 1 equals every group.
int Compare_EC2_Params(const EC2_Record *a, const EC2_Record *b);

// Writes the "#EC2" section body (version 20).  Returns the result of the
// last formatted write, -1 when any write failed (the stream's error flag);
// nothing (0) for an absent stream or group.
int Write_EC2_Params(FILE *stream, const EC2_Record *group);

// Reads a body of any version from the current stream position.  Items an
// older version lacks get their supplied or standard values.  1 and group
// filled when every item of the version is a whole number, nothing but
// white space follows a body of version 20 or below before the next tag
// line, the choice fields pass Check_EC2_Options and every real lies in its
// range (EC2_Values_In_Range).  0 with group unchanged otherwise and for a
// NULL argument.  The free-text token of line 4 is read bounded to 511
// characters.
int Read_EC2_Params(FILE *stream, EC2_Record *group);

// As Read_EC2_Params for a body of the old annex store, where the next
// group's body follows at once: the body is read as far as its version
// holds, nothing behind it is looked at.
int Read_EC2_Store_Params(FILE *stream, EC2_Record *group);

// The range of one real field (an array field: of each element).
struct EC2_Range {
    const char *name;  // the field's name in EC2_Record
    size_t offset;     // offsetof the field
    int count;         // 1, or the array's length
    double low, high;  // inclusive bounds
};

// One row per real of EC2_Record, grouped by subject (data/README.md lists
// them with their reasons).
extern const EC2_Range EC2_Ranges[];
extern const int EC2_Range_Count;

// 1 when every real of group lies in its range (finite) and both strut-angle
// ranges (cot theta min .. max, also for bridges) are not empty; else 0 and
// *field (when given) names the first field found outside.  0 for NULL.
int EC2_Values_In_Range(const EC2_Record *group, const char **field);

// Settles the fixed fire values and counts the choice fields out of range;
// with repair nonzero they get their fallbacks.  0 for an absent group.
int Check_EC2_Options(EC2_Record *group, int repair);

// Test hook: forgets the cached "Deutschland" values.
void Reset_Deutschland_EC2_Cache();

// --- Page and row flags (annex/ec2_page.cpp) --------------------------------

// One row of the EC 2 page (annex/sheet_row.h) in the page's shading and
// black; returns y + height.
int EC2_Sheet_Row(int view, int y, int height, const char *chapter, const char *parameter, const char *explanation,
                  int font);

// Fills the view with the EC 2 page for group: sections EN 1992-1-1,
// EN 1992-1-2 (flag 4, folded at first) and EN 1992-2 (flag 0), the rows by
// EC2_Rule_Flags (annex/ec2_rule_flags.h); inputs and radio buttons bind
// the group's fields and are enabled when editable is nonzero.  A group of the German annex
// (header not 0) gets k and km of the fire part set to 1.0.  The group must
// stay valid until the view is cleared; NULL shows nothing.  Returns the
// result of View_Finish.
int Build_EC2_Page(int view, EC2_Record *group, int editable);

// For tests: the folds as at the start, the colours chosen anew.
void Reset_EC2_Page_For_Tests();

// The EC 2 page on its own sheet, over a working copy of group: 1 and the
// copy stored into group when the user confirms, 0 with group as it was
// after break (or for NULL).
int Edit_EC2_Group(EC2_Record *group, int editable);
