// EC 2 group: the two built-in value sets, reset, initialisation, copy and
// comparison, the cached values of the built-in annex "Deutschland", and the
// "#EC2" section body of the annex file with the reader of every older body
// version.  The record is described in annex/ec2_group.h.
#include "annex/ec2_group.h"

#include <cassert>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

#include "common/print_format.h"
#include "annex/annex_file.h"
#include "annex/standards.h"

namespace {

const char *const kExposureNames[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                        "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
const char *const kSurfaceNames[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
const char *const kSituationNames[4] = {"ständig/veränderlich", "Ermüdung", "Erdbeben", "außergewöhnlich"};

template <size_t N>
void Set(double (&target)[N], std::initializer_list<double> values)
{
    assert(values.size() == N);
    size_t i = 0;
    for (double v : values)
        target[i++] = v;
}

void Set_Names(EC2_Record *g)
{
    for (int i = 0; i < 12; ++i)
        Format_Snprintf(g->exposure_names[i], sizeof g->exposure_names[i], "%s", kExposureNames[i]);
    for (int i = 0; i < 4; ++i)
        Format_Snprintf(g->surface_names[i], sizeof g->surface_names[i], "%s", kSurfaceNames[i]);
    for (int i = 0; i < 4; ++i)
        Format_Snprintf(g->situation_names[i], sizeof g->situation_names[i], "%s", kSituationNames[i]);
}

// The two built-in sets, one row per field in record order: its value in the
// standard set (the recommended values of EN 1992-1-1, EN 1992-1-2 and
// EN 1992-2; the comment gives the clause, of EN 1992-1-1 unless another part
// is named) and in the set of the older concrete codes (DIN 1045-1 and the
// DIN technical reports).  The five stress limits of EN 1992-2 7.2 and the
// four scatter factors of prestress are not part of the older set: KEEP
// leaves them as they are.
constexpr double KEEP = std::numeric_limits<double>::quiet_NaN();

template <size_t N>
struct Array_Row {
    double (EC2_Record::*field)[N];
    double standard[N];
    double older[N];
};

struct Joint_Row {
    double (EC2_Record::*field)[4];
    double standard[4];
    double older_edition_1[4];  // edition switch 1 (its initial value)
    double older_other[4];      // any other edition
};

struct Real_Row {
    double EC2_Record::*field;
    double standard;
    double older;  // KEEP: not part of the older set
};

struct Choice_Row {
    int EC2_Record::*field;
    int standard;
    int older;
};

// Per exposure class ("---", X0, XC1 .. XC4, XD1 .. XD3, XS1 .. XS3) [cm]:
const Array_Row<12> kExposureRows[] = {
    {&EC2_Record::c_min_dur,  // EN 1992-1-1 4.4.1.2(5)
     {0, 1, 1.5, 2.5, 2.5, 3, 3.5, 4, 4.5, 3.5, 4, 4.5},
     {0, 0, 1, 2, 2, 2.5, 4, 4, 4, 4, 4, 4}},
    {&EC2_Record::delta_c_dur_gamma,  // 4.4.1.2(6)
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 1, 0.5, 0, 1, 0.5, 0}},
};

// Per design situation (persistent and transient, fatigue, seismic,
// accidental):
const Array_Row<4> kSituationRows[] = {
    {&EC2_Record::gamma_c,  // 2.4.2.4(1)
     {1.5, 1.5, 1.5, 1.2},
     {1.5, 1.5, 1.5, 1.3}},
    {&EC2_Record::gamma_s,  // 2.4.2.4(1)
     {1.15, 1.15, 1.15, 1.0},
     {1.15, 1.15, 1.15, 1.0}},
    {&EC2_Record::gamma_c_bridge,  // EN 1992-2 2.4.2.4(1)
     {1.5, 1.5, 1.5, 1.2},
     {1.5, 1.5, 1.5, 1.3}},
    {&EC2_Record::gamma_s_bridge,  // EN 1992-2 2.4.2.4(1)
     {1.15, 1.15, 1.15, 1.0},
     {1.15, 1.15, 1.15, 1.0}},
};

// Per structural system (Einfeld, Endfeld, Mittelfeld, Flachdecke,
// Kragträger):
const Array_Row<5> kSystemRows[] = {
    {&EC2_Record::K_system,  // 7.4.2(2)
     {1.0, 1.3, 1.5, 1.2, 0.4},
     {1.0, 0.8, 0.6, 0.7, 2.4}},
};

// Per surface kind of a joint (verzahnt, rau, glatt, sehr glatt); the older
// codes' values follow the edition switch (Get_Concrete_Norm_Edition).
const Joint_Row kJointRows[] = {
    {&EC2_Record::c_joint,  // 6.2.5(1)
     {0.5, 0.4, 0.2, 0.05},
     {2.4, 2.0, 1.4, 0.0},
     {0.5, 0.4, 0.2, 0.0}},
    {&EC2_Record::mu_joint,  // 6.2.5(1)
     {0.9, 0.7, 0.6, 0.5},
     {1.0, 0.7, 0.6, 0.5},
     {0.9, 0.7, 0.6, 0.5}},
    {&EC2_Record::nu_joint,  // 6.2.5(1)
     {0.6, 0.6, 0.6, 0.6},
     {0.75, 0.75, 0.75, 0.75},
     {0.7, 0.5, 0.2, 0.0}},
};

// Single reals:                                  standard, older codes
const Real_Row kRealRows[] = {
    {&EC2_Record::gamma_c_ser, 1.0, 1.0},        // 2.4.2.4(2)
    {&EC2_Record::gamma_s_ser, 1.0, 1.0},        // 2.4.2.4(2)
    {&EC2_Record::delta_c_dev, 1.0, 1.5},        // 4.4.1.3(1)P
    {&EC2_Record::delta_c_dur_st, 0.0, 0.0},        // 4.4.1.2(7)
    {&EC2_Record::delta_c_dur_add, 0.0, 0.0},        // 4.4.1.2(8)
    {&EC2_Record::alpha_cc, 1.0, 0.85},       // 3.1.6(1)P
    {&EC2_Record::alpha_ct, 1.0, 1.0},        // 3.1.6(2)P
    {&EC2_Record::alpha_cc_pl, 0.8, 0.85},       // 12.3.1(1)
    {&EC2_Record::alpha_ct_pl, 0.8, 1.0},        // 12.3.1(1)
    {&EC2_Record::alpha_lcc, 0.85, 0.75},       // 11.3.5(1)
    {&EC2_Record::alpha_lct, 0.85, 1.0},        // 11.3.5(2)
    {&EC2_Record::gamma_cE, 1.2, 1.5},        // 5.8.6(3)
    {&EC2_Record::as_min_beams, 0.26, 1.0},        // 9.2.1.1(1)
    {&EC2_Record::as_min_columns, 0.1, 0.15},       // 9.5.2(2)
    {&EC2_Record::as_vmin_walls, 0.002, 0.0015},     // 9.6.2(1)
    {&EC2_Record::as_min_beams_lower, 0.0013, 0.0},        // 9.2.1.1(1)
    {&EC2_Record::as_min_columns_lower, 0.002, 0.0},        // 9.5.2(2)
    {&EC2_Record::k1, 0.44, 0.64},       // 5.5(4)
    {&EC2_Record::k2, 1.25, 0.8},        // 5.5(4)
    {&EC2_Record::k3, 0.54, 0.72},       // 5.5(4)
    {&EC2_Record::k4, 1.25, 0.8},        // 5.5(4)
    {&EC2_Record::k5, 0.7, 0.7},        // 5.5(4)
    {&EC2_Record::k6, 0.8, 0.85},       // 5.5(4)
    {&EC2_Record::further_factor, 0.7, 0.8},
    {&EC2_Record::c_rd_c, 0.18, 0.15},       // 6.2.2(1)
    {&EC2_Record::nu_min, 0.0525, 0.0},        // 6.2.2(1)
    {&EC2_Record::k1_shear, 0.15, 0.12},       // 6.2.2(1)
    {&EC2_Record::nu, 0.6, 0.75},       // 6.2.2(6)
    {&EC2_Record::nu_t, 0.6, 0.75},       // 6.3.2(4)
    {&EC2_Record::cl_rd_c, 0.15, 0.15},       // 11.6.1(1)
    {&EC2_Record::nul_min, 0.042, 0.0},        // 11.6.1(1)
    {&EC2_Record::kl1, 0.15, 0.12},       // 11.6.1(1)
    {&EC2_Record::nu_l, 0.5, 0.75},       // 11.6.1(2)
    {&EC2_Record::nu_l_t, 0.5, 0.75},       // 11.6.1(2)
    {&EC2_Record::cot_theta_min, 1.0, 0.5773503},  // 6.2.3(2)
    {&EC2_Record::cot_theta_max, 2.5, 3.0},        // 6.2.3(2)
    {&EC2_Record::nu1, 0.6, 0.75},       // 6.2.3(3)
    {&EC2_Record::nu1_l, 0.5, 0.75},       // 11.6.2(1)
    {&EC2_Record::alpha_cw, 1.0, 1.0},        // 6.2.3(3)
    {&EC2_Record::k_flange, 0.4, 0.0},        // 6.2.4(6)
    {&EC2_Record::rho_w_min, 0.08, 0.16},       // 9.2.2(5)
    {&EC2_Record::cot_theta_f_tension, 1.0, 1.0},        // 6.2.4(4)
    {&EC2_Record::cot_theta_f_compression, 1.2, 1.2},        // 6.2.4(4)
    {&EC2_Record::k_p, 1.5, 1.0},        // 12.6.3(2)
    {&EC2_Record::k3_crack, 3.4, 0.0},        // 7.3.4(3)
    {&EC2_Record::k4_crack, 0.425, 5.0 / 18.0}, // 7.3.4(3)
    {&EC2_Record::k1_fatigue, 0.85, 1.0},        // 6.8.7(1)
    {&EC2_Record::gamma_F_fat, 1.0, 1.0},        // 6.8.4(1)
    {&EC2_Record::k1_bar_spacing, 1.0, 1.0},        // 8.2(2)
    {&EC2_Record::beta1, 0.15, 0.25},       // 9.2.1.2(1)
    {&EC2_Record::beta2, 0.25, 0.25},       // 9.2.1.4(1)
    {&EC2_Record::theta0_denominator, 200.0, 200.0},      // 5.2
    {&EC2_Record::gamma_M_fi, 1.0, 1.0},        // EN 1992-1-2 2.3(2)
    {&EC2_Record::lambda_c_factor, 0.5, 0.0},        // EN 1992-1-2 3.3.3(1)
    {&EC2_Record::k_fire, 1.1, 1.0},        // EN 1992-1-2 6.4.2.1(3)
    {&EC2_Record::km_fire, 0.95, 1.0},        // EN 1992-1-2 6.4.2.2(2)
    {&EC2_Record::lambda_lim, 10.78, 16.0},       // 5.8.3.1(1)
    {&EC2_Record::alpha_cc_bridge, 0.85, 0.85},       // EN 1992-2 3.1.6(101)P
    {&EC2_Record::alpha_ct_bridge, 1.0, 1.0},        // EN 1992-2 3.1.6(102)P
    {&EC2_Record::c_rd_c_bridge, 0.18, 0.15},       // EN 1992-2 6.2.2(101)
    {&EC2_Record::nu_min_bridge, 0.0525, 0.0},        // EN 1992-2 6.2.2(101)
    {&EC2_Record::k1_bridge, 0.15, 0.12},       // EN 1992-2 6.2.2(101)
    {&EC2_Record::cot_theta_min_bridge, 1.0, 0.5773503},  // EN 1992-2 6.2.3(2)
    {&EC2_Record::cot_theta_max_bridge, 2.5, 3.0},        // EN 1992-2 6.2.3(2)
    {&EC2_Record::alpha_cw_bridge, 1.0, 1.0},        // EN 1992-2 6.2.3(103)
    {&EC2_Record::nu1_bridge, 0.6, 0.75},       // EN 1992-2 6.2.3(103)
    {&EC2_Record::k1_fatigue_bridge, 0.85, 1.0},        // EN 1992-2 6.8.7(101)
    {&EC2_Record::k1_stress, 0.6, KEEP},       // EN 1992-2 7.2(102)
    {&EC2_Record::k2_stress, 0.45, KEEP},       // EN 1992-2 7.2(3)
    {&EC2_Record::k3_stress, 0.8, KEEP},       // EN 1992-2 7.2(5)
    {&EC2_Record::k4_stress, 1.0, KEEP},       // EN 1992-2 7.2(5)
    {&EC2_Record::k5_stress, 0.65, KEEP},       // EN 1992-2 7.2(5)
    {&EC2_Record::as_min_columns_bridge, 0.1, 0.15},       // EN 1992-2 9.5.2(2)
    {&EC2_Record::as_min_columns_lower_bridge, 0.002, 0.0},        // EN 1992-2 9.5.2(2)
    {&EC2_Record::r_sup_immediate, 1.05, KEEP},       // 5.10.9(1)P
    {&EC2_Record::r_sup_bonded, 1.1, KEEP},       // 5.10.9(1)P
    {&EC2_Record::r_inf_immediate, 0.95, KEEP},       // 5.10.9(1)P
    {&EC2_Record::r_inf_bonded, 0.9, KEEP},       // 5.10.9(1)P
    {&EC2_Record::reserved1, 0.0, 0.0},
    {&EC2_Record::reserved2, 0.0, 0.0},
};

// Value modes and class choices:                  standard, older codes
const Choice_Row kChoiceRows[] = {
    {&EC2_Record::mode_as_min_beams, 2, 2}, // 9.2.1.1(1)
    {&EC2_Record::mode_as_min_columns, 2, 2}, // 9.5.2(2)
    {&EC2_Record::mode_as_vmin_walls, 2, 2}, // 9.6.2(1)
    {&EC2_Record::mode_k2, 2, 1}, // 5.5(4)
    {&EC2_Record::mode_k4, 2, 1}, // 5.5(4)
    {&EC2_Record::mode_nu_min, 2, 2}, // 6.2.2(1)
    {&EC2_Record::mode_nu, 2, 2}, // 6.2.2(6), 6.3.2(4)
    {&EC2_Record::mode_nul_min, 2, 2}, // 11.6.1(1)
    {&EC2_Record::mode_nu_l, 2, 2}, // 11.6.1(2)
    {&EC2_Record::mode_nu1, 2, 2}, // 6.2.3(3)
    {&EC2_Record::mode_nu1_l, 2, 2}, // 11.6.2(1)
    {&EC2_Record::mode_rho_w_min, 2, 2}, // 9.2.2(5)
    {&EC2_Record::mode_lambda_c, 1, 1}, // EN 1992-1-2 3.3.3(1)
    {&EC2_Record::fire_steel_class, 0, 0}, // EN 1992-1-2 3.2.3(5)
    {&EC2_Record::high_strength_class, 1, 1}, // EN 1992-1-2 6.1(5)
    {&EC2_Record::mode_lambda_lim, 2, 2}, // 5.8.3.1(1)
    {&EC2_Record::mode_as_min_columns_bridge, 2, 2}, // EN 1992-2 9.5.2(2)
    {&EC2_Record::mode_nu_min_bridge, 2, 2}, // EN 1992-2 6.2.2(101)
    {&EC2_Record::mode_nu1_bridge, 2, 2}, // EN 1992-2 6.2.3(103)
    {&EC2_Record::selector, 0, 0},
};

template <size_t N>
void Copy_Values(double (&target)[N], const double (&values)[N])
{
    for (size_t i = 0; i < N; ++i)
        target[i] = values[i];
}

template <size_t N, size_t M>
void Store_Arrays(EC2_Record *g, const Array_Row<N> (&rows)[M], bool older)
{
    for (const Array_Row<N> &r : rows)
        Copy_Values(g->*r.field, older ? r.older : r.standard);
}

// Stores the standard set, or the older codes' set, with header 0 and
// version 20.
void Store_Set(EC2_Record *g, bool older)
{
    g->header = 0;
    g->version = 20;
    Set_Names(g);
    Store_Arrays(g, kExposureRows, older);
    Store_Arrays(g, kSituationRows, older);
    Store_Arrays(g, kSystemRows, older);
    const bool edition_1 = older && Get_Concrete_Norm_Edition() == 1;
    for (const Joint_Row &r : kJointRows)
        Copy_Values(g->*r.field, !older ? r.standard : edition_1 ? r.older_edition_1 : r.older_other);
    for (const Real_Row &r : kRealRows) {
        const double v = older ? r.older : r.standard;
        if (!std::isnan(v))
            g->*r.field = v;
    }
    for (const Choice_Row &r : kChoiceRows)
        g->*r.field = older ? r.older : r.standard;
}

void Store_Standard_Set(EC2_Record *g) { Store_Set(g, false); }

void Store_Older_Codes_Set(EC2_Record *g) { Store_Set(g, true); }

// The reals that take part in the comparison, in record order.
std::vector<const double *> Compared_Reals(const EC2_Record *g)
{
    std::vector<const double *> v;
    auto add = [&v](const double *p, int n) {
        for (int i = 0; i < n; ++i)
            v.push_back(p + i);
    };
    add(g->c_min_dur, 12);
    add(g->delta_c_dur_gamma, 12);
    add(g->gamma_c, 4);
    add(g->gamma_s, 4);
    add(g->gamma_c_bridge, 4);
    add(g->gamma_s_bridge, 4);
    for (const double *p : {&g->gamma_c_ser,
                            &g->gamma_s_ser,
                            &g->delta_c_dev,
                            &g->delta_c_dur_st,
                            &g->delta_c_dur_add,
                            &g->alpha_cc,
                            &g->alpha_ct,
                            &g->alpha_cc_pl,
                            &g->alpha_ct_pl,
                            &g->alpha_lcc,
                            &g->alpha_lct,
                            &g->gamma_cE,
                            &g->as_min_beams,
                            &g->as_min_columns,
                            &g->as_vmin_walls,
                            &g->as_min_beams_lower,
                            &g->as_min_columns_lower,
                            &g->k1,
                            &g->k2,
                            &g->k3,
                            &g->k4,
                            &g->k5,
                            &g->k6,
                            &g->further_factor,
                            &g->c_rd_c,
                            &g->nu_min,
                            &g->k1_shear,
                            &g->nu,
                            &g->nu_t,
                            &g->cl_rd_c,
                            &g->nul_min,
                            &g->kl1,
                            &g->nu_l,
                            &g->nu_l_t,
                            &g->cot_theta_min,
                            &g->cot_theta_max,
                            &g->nu1,
                            &g->nu1_l,
                            &g->alpha_cw,
                            &g->k_flange})
        v.push_back(p);
    add(g->c_joint, 4);
    add(g->mu_joint, 4);
    add(g->nu_joint, 4);
    for (const double *p : {&g->rho_w_min, &g->cot_theta_f_tension, &g->cot_theta_f_compression, &g->k_p, &g->k3_crack,
                            &g->k4_crack, &g->k1_fatigue, &g->gamma_F_fat})
        v.push_back(p);
    add(g->K_system, 5);
    for (const double *p : {&g->k1_bar_spacing,
                            &g->beta1,
                            &g->beta2,
                            &g->theta0_denominator,
                            &g->gamma_M_fi,
                            &g->lambda_c_factor,
                            &g->k_fire,
                            &g->km_fire,
                            &g->lambda_lim,
                            &g->alpha_cc_bridge,
                            &g->alpha_ct_bridge,
                            &g->c_rd_c_bridge,
                            &g->nu_min_bridge,
                            &g->k1_bridge,
                            &g->cot_theta_min_bridge,
                            &g->cot_theta_max_bridge,
                            &g->alpha_cw_bridge,
                            &g->nu1_bridge,
                            &g->k1_fatigue_bridge,
                            &g->k1_stress,
                            &g->k2_stress,
                            &g->k3_stress,
                            &g->k4_stress,
                            &g->k5_stress,
                            &g->as_min_columns_bridge,
                            &g->as_min_columns_lower_bridge,
                            &g->r_sup_immediate,
                            &g->r_sup_bonded,
                            &g->r_inf_immediate,
                            &g->r_inf_bonded})
        v.push_back(p);
    return v;
}

// The nineteen choice fields and the selector.
std::vector<int> Choices(const EC2_Record *g)
{
    return {g->mode_as_min_beams,
            g->mode_as_min_columns,
            g->mode_as_vmin_walls,
            g->mode_k2,
            g->mode_k4,
            g->mode_nu_min,
            g->mode_nu,
            g->mode_nul_min,
            g->mode_nu_l,
            g->mode_nu1,
            g->mode_nu1_l,
            g->mode_rho_w_min,
            g->mode_lambda_c,
            g->fire_steel_class,
            g->high_strength_class,
            g->mode_lambda_lim,
            g->mode_as_min_columns_bridge,
            g->mode_nu_min_bridge,
            g->mode_nu1_bridge,
            g->selector};
}

// The built-in annex "Deutschland", read once per run.
NAD_Record Deutschland_Cache;
int Deutschland_Cache_Loaded = 0;

// Item readers of the body: each scans one whole number and reports success.
bool Scan(FILE *f, double *x) { return Scan_NAD_Real(f, x) == 1; }
bool Scan(FILE *f, int *x) { return Scan_NAD_Int(f, x) == 1; }

// The free-text item of line 4 as a whole number, read without the locale.
bool Token_Number(const char *token, double *x)
{
    const char *end = token + std::strlen(token);
    double v = 0.0;
    const auto [rest, error] = std::from_chars(token, end, v);
    if (error != std::errc() || rest != end)
        return false;
    *x = v;
    return true;
}
bool Skip_Token(FILE *f) { return fscanf(f, "%*s") != EOF; }

template <typename... T>
bool Scan_All(FILE *f, T *...items)
{
    return (Scan(f, items) && ...);
}

bool Scan_Array(FILE *f, double *a, int n)
{
    for (int i = 0; i < n; ++i)
        if (!Scan(f, a + i))
            return false;
    return true;
}

bool Scan_Pairs(FILE *f, double *a, double *b, int n)
{
    for (int i = 0; i < n; ++i)
        if (!Scan_All(f, a + i, b + i))
            return false;
    return true;
}

// Items of every version up to its version number.  Returns false at the
// first item that cannot be scanned.
bool Read_Body(FILE *f, EC2_Record *g, int *version_read)
{
    static char token[512];  // the free-text item of line 4
    token[0] = 0;
    if (!Scan_All(f, &g->mode_k2, &g->mode_k4, &g->mode_as_min_beams, &g->mode_nu_min, &g->mode_nu, &g->mode_nul_min,
                  &g->mode_nu_l, &g->mode_nu1, &g->mode_rho_w_min))
        return false;
    if (!Scan_All(f, &g->delta_c_dev, &g->delta_c_dur_st, &g->delta_c_dur_add, &g->gamma_F_fat, &g->alpha_ct))
        return false;
    if (!Scan_All(f, &g->as_min_beams, &g->rho_w_min, &g->cot_theta_f_tension, &g->cot_theta_f_compression, &g->k1,
                  &g->k2, &g->k3, &g->k4))
        return false;
    if (!Scan_All(f, &g->k5, &g->k6, &g->nu_t, &g->c_rd_c, &g->nu_min, &g->k1_shear, &g->nu, &g->cl_rd_c, &g->nul_min,
                  &g->kl1))
        return false;
    if (!Scan_All(f, &g->nu_l, &g->cot_theta_min, &g->cot_theta_max))
        return false;
    if (fscanf(f, "%511s", token) != 1)
        return false;
    // A longer token is dropped whole, so that the items behind it stay in
    // place; it counts as no number.
    bool token_cut = false;
    for (int c; (c = fgetc(f)) != EOF;) {
        if (isspace(c)) {
            ungetc(c, f);
            break;
        }
        token_cut = true;
    }
    if (!Scan_All(f, &g->nu1, &g->alpha_cw, &g->k_flange, &g->k1_fatigue, &g->k3_crack, &g->k4_crack))
        return false;
    if (!Scan_Pairs(f, g->c_joint, g->mu_joint, 4))
        return false;
    if (!Scan_Array(f, g->c_min_dur, 12))
        return false;
    if (!Scan_Array(f, g->delta_c_dur_gamma, 12))
        return false;

    int version = 0;
    if (!Scan(f, &version))
        return false;
    *version_read = version;
    // Version 12 wrote free text in its reserved places; they are dropped.
    const bool v12 = version == 12;
    if (!v12 && (token_cut || !Token_Number(token, &g->reserved2)))
        return false;

    if (version >= 1) {
        if (!Scan_All(f, &g->mode_nu1_l, &g->nu1_l))
            return false;
        if (v12 ? !Skip_Token(f) : !Scan(f, &g->reserved1))
            return false;
    }
    if (version >= 2 &&
        !Scan_All(f, &g->mode_as_min_columns, &g->as_min_columns, &g->mode_as_vmin_walls, &g->as_vmin_walls))
        return false;
    if (version >= 3) {
        if (!Scan_All(f, &g->mode_lambda_c, &g->lambda_c_factor, &g->fire_steel_class))
            return false;
        // Version 19 kept gamma_M,fi here instead of at the end.
        if (version == 19 && !Scan(f, &g->gamma_M_fi))
            return false;
    }
    if (version >= 4 && !Scan_Array(f, g->K_system, 5))
        return false;
    if (version >= 5 && !Scan_All(f, &g->alpha_cc, &g->alpha_cc_pl, &g->alpha_ct_pl))
        return false;
    if (version >= 6 && !Scan(f, &g->k_p))
        return false;
    if (version >= 7) {
        if (!Scan_All(f, &g->beta1, &g->nu_l_t, &g->k1_bar_spacing, &g->beta2))
            return false;
        if (v12 ? !(Skip_Token(f) && Skip_Token(f)) : !Scan_All(f, &g->gamma_c_ser, &g->gamma_s_ser))
            return false;
        if (!Scan_All(f, &g->as_min_columns_lower, &g->as_min_beams_lower))
            return false;
        if (!Scan_Pairs(f, g->gamma_c, g->gamma_s, 4))
            return false;
        if (!Scan_All(f, &g->selector, &g->header))
            return false;
        if (!Scan_Array(f, g->nu_joint, 4))
            return false;
        if (!Scan_All(f, &g->alpha_lcc, &g->alpha_lct))
            return false;
    }
    if (version >= 8 && !Scan_All(f, &g->high_strength_class, &g->k_fire))
        return false;
    if (version >= 9 && !Scan(f, &g->gamma_cE))
        return false;
    if (version >= 10 && !Scan(f, &g->km_fire))
        return false;
    if (version >= 11 && !Scan_All(f, &g->mode_lambda_lim, &g->lambda_lim))
        return false;
    if (version >= 12 && !Scan(f, &g->further_factor))
        return false;
    if (version >= 15) {
        if (!Scan_All(f, &g->alpha_cc_bridge, &g->alpha_ct_bridge, &g->c_rd_c_bridge, &g->nu_min_bridge, &g->k1_bridge,
                      &g->cot_theta_min_bridge, &g->cot_theta_max_bridge, &g->alpha_cw_bridge, &g->nu1_bridge,
                      &g->k1_fatigue_bridge, &g->as_min_columns_bridge, &g->as_min_columns_lower_bridge))
            return false;
        if (!Scan_All(f, &g->mode_as_min_columns_bridge, &g->mode_nu_min_bridge, &g->mode_nu1_bridge))
            return false;
    }
    if (version >= 16 && !Scan_All(f, &g->k1_stress, &g->k2_stress, &g->k3_stress, &g->k4_stress, &g->k5_stress))
        return false;
    if (version >= 17) {
        if (!Scan_Pairs(f, g->gamma_c_bridge, g->gamma_s_bridge, 4))
            return false;
        if (!Scan_All(f, &g->r_sup_immediate, &g->r_inf_immediate))
            return false;
        if (!Scan_All(f, &g->r_sup_bonded, &g->r_inf_bonded))
            return false;
    }
    if (version >= 18 && !Scan(f, &g->theta0_denominator))
        return false;
    if (version >= 20 && !Scan(f, &g->gamma_M_fi))
        return false;
    return true;
}

// Values that a body of an older version does not hold.
void Supply_Missing(EC2_Record *g, int version)
{
    const bool national = g->header != 0;
    if (version < 7) {
        g->nu_min *= 1.5;  // older bodies stored nu_min without the factor 1.5
        g->nu_t = g->nu;
        g->nu_l_t = g->nu_l;
    }
    if (version < 14) {
        g->gamma_c_ser = 1.0;
        g->gamma_s_ser = 1.0;
    }
    if (version < 17) {
        Set(g->gamma_c_bridge, {1.5, 1.5, 1.5, national ? 1.3 : 1.2});
        Set(g->gamma_s_bridge, {1.15, 1.15, 1.15, 1.0});
        if (national) {
            g->r_sup_immediate = 1.05;
            g->r_sup_bonded = 1.10;
            g->r_inf_immediate = 0.95;
            g->r_inf_bonded = 0.90;
        } else {
            g->r_sup_immediate = g->r_sup_bonded = g->r_inf_immediate = g->r_inf_bonded = 1.0;
        }
    }
    if (version < 16 && national) {
        g->k1_stress = 0.6;
        g->k2_stress = 0.45;
        g->k3_stress = 0.8;
        g->k4_stress = 1.0;
        g->k5_stress = 0.65;
    }
    if (version < 15 && national) {
        g->alpha_cc_bridge = 0.85;
        g->alpha_ct_bridge = 1.0;
        g->c_rd_c_bridge = 0.15;
        g->nu_min_bridge = 0.0525;
        g->k1_bridge = 0.12;
        g->cot_theta_min_bridge = 1.0;
        g->cot_theta_max_bridge = 1.75;
        g->alpha_cw_bridge = 1.0;
        g->nu1_bridge = 0.75;
        g->k1_fatigue_bridge = 1.0;
        g->as_min_columns_bridge = 0.15;
        g->as_min_columns_lower_bridge = 0.003;
        g->mode_as_min_columns_bridge = 2;
        g->mode_nu_min_bridge = 2;
        g->mode_nu1_bridge = 1;
    }
}

}  // namespace

#define EC2_FIELD(f) #f, offsetof(EC2_Record, f), int(sizeof(EC2_Record::f) / sizeof(double))

// The physical range of every real of the body, from EN 1992-1-1, -1-2 and
// -2 and the older concrete codes (reasons in data/README.md), grouped by
// subject.  One row per field; an array field's row holds for each element.
const EC2_Range EC2_Ranges[] = {
    // Cover [cm] (EN 1992-1-1 4.4.1.2, Tables 4.4N, 4.5N).
    {EC2_FIELD(c_min_dur), 0.0, 10.0},
    {EC2_FIELD(delta_c_dur_gamma), 0.0, 5.0},
    {EC2_FIELD(delta_c_dev), 0.0, 5.0},
    {EC2_FIELD(delta_c_dur_st), 0.0, 5.0},
    {EC2_FIELD(delta_c_dur_add), 0.0, 5.0},
    // Partial factors of materials (2.4.2.4, Table 2.1N; EN 1992-1-2 2.3;
    // EN 1992-2 2.4.2.4): at least 1.0.
    {EC2_FIELD(gamma_c), 1.0, 3.0},
    {EC2_FIELD(gamma_s), 1.0, 3.0},
    {EC2_FIELD(gamma_c_bridge), 1.0, 3.0},
    {EC2_FIELD(gamma_s_bridge), 1.0, 3.0},
    {EC2_FIELD(gamma_c_ser), 1.0, 3.0},
    {EC2_FIELD(gamma_s_ser), 1.0, 3.0},
    {EC2_FIELD(gamma_cE), 1.0, 3.0},
    {EC2_FIELD(gamma_F_fat), 1.0, 3.0},
    {EC2_FIELD(gamma_M_fi), 1.0, 3.0},
    // Strength coefficients alpha (3.1.6, 11.3.5, 12.3.1): 0.5 .. 1.0.
    {EC2_FIELD(alpha_cc), 0.5, 1.0},
    {EC2_FIELD(alpha_ct), 0.5, 1.0},
    {EC2_FIELD(alpha_cc_pl), 0.5, 1.0},
    {EC2_FIELD(alpha_ct_pl), 0.5, 1.0},
    {EC2_FIELD(alpha_lcc), 0.5, 1.0},
    {EC2_FIELD(alpha_lct), 0.5, 1.0},
    {EC2_FIELD(alpha_cc_bridge), 0.5, 1.0},
    {EC2_FIELD(alpha_ct_bridge), 0.5, 1.0},
    // Minimum reinforcement (9.2.1.1, 9.5.2, 9.6.2, 9.2.2): coefficients.
    {EC2_FIELD(as_min_beams), 0.0, 2.0},
    {EC2_FIELD(as_min_columns), 0.0, 1.0},
    {EC2_FIELD(as_vmin_walls), 0.0, 0.1},
    {EC2_FIELD(as_min_beams_lower), 0.0, 0.1},
    {EC2_FIELD(as_min_columns_lower), 0.0, 0.1},
    {EC2_FIELD(as_min_columns_bridge), 0.0, 1.0},
    {EC2_FIELD(as_min_columns_lower_bridge), 0.0, 0.1},
    {EC2_FIELD(rho_w_min), 0.0, 1.0},
    // Redistribution (5.5(4)).
    {EC2_FIELD(k1), 0.0, 2.0},
    {EC2_FIELD(k2), 0.0, 2.0},
    {EC2_FIELD(k3), 0.0, 2.0},
    {EC2_FIELD(k4), 0.0, 2.0},
    {EC2_FIELD(k5), 0.0, 1.0},
    {EC2_FIELD(k6), 0.0, 1.0},
    {EC2_FIELD(further_factor), 0.0, 1.0},
    // Shear (6.2.2, 6.2.3, 6.2.4, 6.2.5, 11.6).
    {EC2_FIELD(c_rd_c), 0.05, 0.5},
    {EC2_FIELD(cl_rd_c), 0.05, 0.5},
    {EC2_FIELD(c_rd_c_bridge), 0.05, 0.5},
    {EC2_FIELD(nu_min), 0.0, 0.5},
    {EC2_FIELD(nul_min), 0.0, 0.5},
    {EC2_FIELD(nu_min_bridge), 0.0, 0.5},
    {EC2_FIELD(k1_shear), 0.0, 0.5},
    {EC2_FIELD(kl1), 0.0, 0.5},
    {EC2_FIELD(k1_bridge), 0.0, 0.5},
    {EC2_FIELD(nu), 0.2, 1.0},
    {EC2_FIELD(nu_t), 0.2, 1.0},
    {EC2_FIELD(nu_l), 0.2, 1.0},
    {EC2_FIELD(nu_l_t), 0.2, 1.0},
    {EC2_FIELD(nu1), 0.2, 1.0},
    {EC2_FIELD(nu1_l), 0.2, 1.0},
    {EC2_FIELD(nu1_bridge), 0.2, 1.0},
    {EC2_FIELD(cot_theta_min), 0.5, 3.0},
    {EC2_FIELD(cot_theta_max), 0.5, 3.0},
    {EC2_FIELD(cot_theta_min_bridge), 0.5, 3.0},
    {EC2_FIELD(cot_theta_max_bridge), 0.5, 3.0},
    {EC2_FIELD(cot_theta_f_tension), 0.5, 3.0},
    {EC2_FIELD(cot_theta_f_compression), 0.5, 3.0},
    {EC2_FIELD(alpha_cw), 0.5, 2.0},
    {EC2_FIELD(alpha_cw_bridge), 0.5, 2.0},
    {EC2_FIELD(k_flange), 0.0, 1.0},
    // Joints (6.2.5, Table of surfaces): c, mu, nu per surface kind.
    {EC2_FIELD(c_joint), 0.0, 5.0},
    {EC2_FIELD(mu_joint), 0.0, 2.0},
    {EC2_FIELD(nu_joint), 0.0, 1.0},
    // Punching, cracks, fatigue, slenderness (6.4.4, 7.3.4, 6.8.7, 7.4.2).
    {EC2_FIELD(k_p), 0.0, 5.0},
    {EC2_FIELD(k3_crack), 0.0, 10.0},
    {EC2_FIELD(k4_crack), 0.0, 1.0},
    {EC2_FIELD(k1_fatigue), 0.0, 2.0},
    {EC2_FIELD(k1_fatigue_bridge), 0.0, 2.0},
    {EC2_FIELD(K_system), 0.1, 5.0},
    {EC2_FIELD(k1_bar_spacing), 0.0, 5.0},
    {EC2_FIELD(beta1), 0.0, 1.0},
    {EC2_FIELD(beta2), 0.0, 1.0},
    {EC2_FIELD(theta0_denominator), 50.0, 1000.0},
    // Fire (EN 1992-1-2 5.3, 5.6).
    {EC2_FIELD(lambda_c_factor), 0.0, 2.0},
    {EC2_FIELD(k_fire), 0.5, 2.0},
    {EC2_FIELD(km_fire), 0.5, 2.0},
    {EC2_FIELD(lambda_lim), 0.0, 100.0},
    // Stress limits and scatter of prestress (EN 1992-2 7.2, 5.10.9).
    {EC2_FIELD(k1_stress), 0.0, 1.0},
    {EC2_FIELD(k2_stress), 0.0, 1.0},
    {EC2_FIELD(k3_stress), 0.0, 1.0},
    {EC2_FIELD(k4_stress), 0.0, 1.0},
    {EC2_FIELD(k5_stress), 0.0, 1.0},
    {EC2_FIELD(r_sup_immediate), 1.0, 2.0},
    {EC2_FIELD(r_sup_bonded), 1.0, 2.0},
    {EC2_FIELD(r_inf_immediate), 0.5, 1.0},
    {EC2_FIELD(r_inf_bonded), 0.5, 1.0},
    // Carried only: any finite value.
    {EC2_FIELD(reserved1), -1e30, 1e30},
    {EC2_FIELD(reserved2), -1e30, 1e30},
};
const int EC2_Range_Count = sizeof EC2_Ranges / sizeof EC2_Ranges[0];

#undef EC2_FIELD

void Reset_EC2_Params(EC2_Record *group)
{
    if (group)
        Store_Standard_Set(group);
}

void Init_EC2_Params(unsigned int norm_code, EC2_Record *group)
{
    if (!group)
        return;
    if (norm_code == 4 || norm_code == 21)
        Store_Standard_Set(group);
    else
        Store_Older_Codes_Set(group);
}

void Set_EC2_Header(EC2_Record *group, int value)
{
    if (group)
        group->header = value;
}

void Copy_EC2_Params(EC2_Record *destination, const EC2_Record *source)
{
    if (!destination || !source || destination == source)
        return;
    const int version = destination->version;
    const double reserved1 = destination->reserved1;
    const double reserved2 = destination->reserved2;
    *destination = *source;
    destination->version = version;
    destination->reserved1 = reserved1;
    destination->reserved2 = reserved2;
}

int Compare_EC2_Params(const EC2_Record *a, const EC2_Record *b)
{
    if (!a || !b)
        return 1;
    if (a->version < 1 || b->version < 1)
        return 0;
    if (a->header != b->header)
        return 1;
    if (Choices(a) != Choices(b))
        return 1;
    const std::vector<const double *> ra = Compared_Reals(a);
    const std::vector<const double *> rb = Compared_Reals(b);
    assert(ra.size() == rb.size());
    for (size_t i = 0; i < ra.size(); ++i)
        // A small allowance keeps "differs by exactly 0.0001" equal despite
        // the binary representation of the decimals.
        if (std::fabs(*ra[i] - *rb[i]) > 0.0001 + 1e-12)
            return 1;
    return 0;
}

void Get_Deutschland_EC2_Params(EC2_Record *group)
{
    if (!group)
        return;
    if (!Deutschland_Cache_Loaded) {
        Store_Standard_Set(group);
        Store_Standard_Set(&Deutschland_Cache.ec2);
        Load_NAD(0, "Deutschland", &Deutschland_Cache);
        Deutschland_Cache_Loaded = 1;
    }
    Copy_EC2_Params(group, &Deutschland_Cache.ec2);
}

void Reset_Deutschland_EC2_Cache()
{
    Deutschland_Cache = NAD_Record{};
    Deutschland_Cache_Loaded = 0;
}

int Write_EC2_Params(FILE *f, const EC2_Record *g)
{
    if (!f || !g)
        return 0;
    int r;
    Format_Fprintf(f, " %d %d %d %d %d %d %d %d %d", g->mode_k2, g->mode_k4, g->mode_as_min_beams, g->mode_nu_min,
                   g->mode_nu, g->mode_nul_min, g->mode_nu_l, g->mode_nu1, g->mode_rho_w_min);
    Format_Fprintf(f, " %lf %lf %lf %lf %lf\n", g->delta_c_dev, g->delta_c_dur_st, g->delta_c_dur_add, g->gamma_F_fat,
                   g->alpha_ct);
    Format_Fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf\n", g->as_min_beams, g->rho_w_min, g->cot_theta_f_tension,
                   g->cot_theta_f_compression, g->k1, g->k2, g->k3, g->k4);
    Format_Fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", g->k5, g->k6, g->nu_t, g->c_rd_c, g->nu_min,
                   g->k1_shear, g->nu, g->cl_rd_c, g->nul_min, g->kl1);
    Format_Fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", g->nu_l, g->cot_theta_min, g->cot_theta_max,
                   g->reserved2, g->nu1, g->alpha_cw, g->k_flange, g->k1_fatigue, g->k3_crack, g->k4_crack);
    for (int i = 0; i < 4; ++i)
        Format_Fprintf(f, " %lf %lf", g->c_joint[i], g->mu_joint[i]);
    Format_Fprintf(f, "\n");
    for (int i = 0; i < 12; ++i)
        Format_Fprintf(f, " %lf", g->c_min_dur[i]);
    Format_Fprintf(f, "\n");
    for (int i = 0; i < 12; ++i)
        Format_Fprintf(f, " %lf", g->delta_c_dur_gamma[i]);
    Format_Fprintf(f, "\n");
    Format_Fprintf(f, " %d\n", 20);
    Format_Fprintf(f, " %d %lf %lf\n", g->mode_nu1_l, g->nu1_l, g->reserved1);
    Format_Fprintf(f, " %d %lf %d %lf\n", g->mode_as_min_columns, g->as_min_columns, g->mode_as_vmin_walls,
                   g->as_vmin_walls);
    Format_Fprintf(f, " %d %lf %d\n", g->mode_lambda_c, g->lambda_c_factor, g->fire_steel_class);
    Format_Fprintf(f, " %lf %lf %lf %lf %lf\n", g->K_system[0], g->K_system[1], g->K_system[2], g->K_system[3],
                   g->K_system[4]);
    Format_Fprintf(f, " %lf %lf %lf\n", g->alpha_cc, g->alpha_cc_pl, g->alpha_ct_pl);
    Format_Fprintf(f, " %lf\n", g->k_p);
    Format_Fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf\n", g->beta1, g->nu_l_t, g->k1_bar_spacing, g->beta2,
                   g->gamma_c_ser, g->gamma_s_ser, g->as_min_columns_lower, g->as_min_beams_lower);
    for (int i = 0; i < 4; ++i)
        Format_Fprintf(f, " %lf %lf", g->gamma_c[i], g->gamma_s[i]);
    Format_Fprintf(f, "\n");
    Format_Fprintf(f, " %d %d\n", g->selector, g->header);
    Format_Fprintf(f, " %lf %lf %lf %lf\n", g->nu_joint[0], g->nu_joint[1], g->nu_joint[2], g->nu_joint[3]);
    Format_Fprintf(f, " %lf %lf\n", g->alpha_lcc, g->alpha_lct);
    Format_Fprintf(f, " %d %lf\n", g->high_strength_class, g->k_fire);
    Format_Fprintf(f, " %lf\n", g->gamma_cE);
    Format_Fprintf(f, " %lf\n", g->km_fire);
    Format_Fprintf(f, " %d %lf\n", g->mode_lambda_lim, g->lambda_lim);
    Format_Fprintf(f, " %lf\n", g->further_factor);
    Format_Fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", g->alpha_cc_bridge, g->alpha_ct_bridge,
                   g->c_rd_c_bridge, g->nu_min_bridge, g->k1_bridge, g->cot_theta_min_bridge, g->cot_theta_max_bridge,
                   g->alpha_cw_bridge, g->nu1_bridge, g->k1_fatigue_bridge, g->as_min_columns_bridge,
                   g->as_min_columns_lower_bridge);
    Format_Fprintf(f, " %d %d %d\n", g->mode_as_min_columns_bridge, g->mode_nu_min_bridge, g->mode_nu1_bridge);
    Format_Fprintf(f, " %lf  %lf  %lf  %lf %lf\n", g->k1_stress, g->k2_stress, g->k3_stress, g->k4_stress,
                   g->k5_stress);
    for (int i = 0; i < 4; ++i)
        Format_Fprintf(f, " %lf %lf", g->gamma_c_bridge[i], g->gamma_s_bridge[i]);
    Format_Fprintf(f, "\n");
    Format_Fprintf(f, " %lf %lf %lf %lf\n", g->r_sup_immediate, g->r_inf_immediate, g->r_sup_bonded, g->r_inf_bonded);
    r = Format_Fprintf(f, " %lf %lf\n", g->theta0_denominator, g->gamma_M_fi);
    // Any failed write above has set the stream's error flag.
    return std::ferror(f) ? -1 : r;
}

namespace {

// The body reader of both files; the section of an annex file must end
// where the body ends, a body of the old store is followed by the next
// group's.
int Read_EC2_Body(FILE *stream, EC2_Record *group, bool whole_section)
{
    if (!stream || !group)
        return 0;
    EC2_Record work;
    Store_Standard_Set(&work);
    int version = 20;
    if (!Read_Body(stream, &work, &version))
        return 0;
    // A newer body may carry more behind the items of version 20.
    if (whole_section && version <= 20 && !NAD_Section_Rest_Blank(stream))
        return 0;
    Supply_Missing(&work, version);
    if (Check_EC2_Options(&work, 0) != 0)
        return 0;
    if (!EC2_Values_In_Range(&work, nullptr))
        return 0;
    work.version = version;
    *group = work;
    return 1;
}

}  // namespace

int Read_EC2_Params(FILE *stream, EC2_Record *group) { return Read_EC2_Body(stream, group, true); }

int Read_EC2_Store_Params(FILE *stream, EC2_Record *group) { return Read_EC2_Body(stream, group, false); }

int EC2_Values_In_Range(const EC2_Record *group, const char **field)
{
    if (field)
        *field = nullptr;
    if (!group)
        return 0;
    const char *base = reinterpret_cast<const char *>(group);
    for (int r = 0; r < EC2_Range_Count; ++r) {
        const EC2_Range &row = EC2_Ranges[r];
        const double *values = reinterpret_cast<const double *>(base + row.offset);
        for (int i = 0; i < row.count; ++i) {
            if (!(values[i] >= row.low && values[i] <= row.high)) {  // also refuses NaN
                if (field)
                    *field = row.name;
                return 0;
            }
        }
    }
    // Shear: the strut angle's range must not be empty.
    const bool angles =
        group->cot_theta_min <= group->cot_theta_max && group->cot_theta_min_bridge <= group->cot_theta_max_bridge;
    if (!angles && field)
        *field = "cot_theta_min";
    return angles;
}

int Check_EC2_Options(EC2_Record *group, int repair)
{
    if (!group)
        return 0;
    group->gamma_M_fi = 1.0;
    if (group->header != 0) {
        group->k_fire = 1.0;
        group->km_fire = 1.0;
    }
    int count = 0;
    auto check = [&count, repair](int *field, int low, int high, int fallback) {
        if (*field < low || *field > high) {
            ++count;
            if (repair)
                *field = fallback;
        }
    };
    int *modes[] = {&group->mode_as_min_beams,
                    &group->mode_as_min_columns,
                    &group->mode_as_vmin_walls,
                    &group->mode_k2,
                    &group->mode_k4,
                    &group->mode_nu_min,
                    &group->mode_nu,
                    &group->mode_nul_min,
                    &group->mode_nu_l,
                    &group->mode_nu1,
                    &group->mode_nu1_l,
                    &group->mode_rho_w_min,
                    &group->mode_lambda_lim,
                    &group->mode_as_min_columns_bridge,
                    &group->mode_nu_min_bridge,
                    &group->mode_nu1_bridge};
    for (int *m : modes)
        check(m, 1, 2, 2);
    check(&group->fire_steel_class, 0, 1, 0);
    check(&group->high_strength_class, 1, 3, 1);
    check(&group->selector, 0, 2, 1);
    return count;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("annex", Reset_Deutschland_EC2_Cache);
