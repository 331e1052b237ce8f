// Concrete and reinforcing-steel values.  The class tables reproduce
// DIN 1045-1 Tab. 9 and EN 1992-1-1 Tab. 3.1 (C classes), EN 1992-1-1
// Tab. 11.3.1 (LC classes), ÖNORM B 4700 (Austrian classes, E moduli,
// tau_d) and DIN 1045 (7.88) (B classes); the formulas are those of the
// codes as the norm code selects them.  The rows are the one home of the
// class and steel names: the name tables of material/concrete.h are made
// from them.
#include "material/concrete.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "annex/ec2_group.h"

namespace {

bool In_Range(int index, int lo, int hi) { return index >= lo && index <= hi; }

// DIN 1045 (7.88) B classes, table indexes 0..4: the nominal strength
// beta_WN, the design strength beta_R and the modulus Eb of DIN 1045
// (7.88), and the fck the new codes give them [N/mm²].
struct B_Class_Row {
    const char *name; // as the listings print it, with the leading blank
    double beta_wn, beta_r, eb, new_fck;
};
constexpr B_Class_Row B_Class_Rows[CONCRETE_B_COUNT] = {
    // class  beta_WN  beta_R  Eb      new fck
    {" B15", 15, 10.5, 26000, 12}, {" B25", 25, 17.5, 30000, 20}, {" B35", 35, 23, 34000, 28},
    {" B45", 45, 27, 37000, 33},   {" B55", 55, 30, 39000, 36},
};

// The C classes and the Austrian classes, table indexes 5..29, one row per
// class: fck, fck,cube and fctm [N/mm²] of DIN 1045-1 Tab. 9 (EN 1992-1-1
// Tab. 3.1 gives the same up to C90/105), the strains [per mille] and the
// exponent n of DIN 1045-1 Tab. 9 (the EN 1992-1-1 codes compute theirs
// from the formulas of Tab. 3.1; the Austrian classes take the values of
// C <= 50), the E modulus of ÖNORM B 4700 [N/mm²] and the design shear
// stress tau_d of ÖNORM B 4700 [N/mm²] (Austrian classes only; 0 where a
// class has none).
struct Concrete_Class_Row {
    const char *name; // as the listings print it, with the leading blank
    double fck, fck_cube, fctm;
    double e_onorm;
    double eps_c2, eps_c2u, eps_c3, eps_c1, eps_c1u;
    double n;
    double tau_d;
};

const int CLASS_COUNT = CONCRETE_TABLE_COUNT - CONCRETE_B_COUNT;
constexpr Concrete_Class_Row Class_Rows[CLASS_COUNT] = {
    // class       fck    cube  fctm  E Ö     eps_c2  c2u    eps_c3  eps_c1  c1u    n      tau_d
    {" C12/15", 12, 15, 1.6, 21800, -2.0, -3.5, -1.35, -1.8, -3.5, 2.0, 0},
    {" C16/20", 16, 20, 1.9, 23400, -2.0, -3.5, -1.35, -1.9, -3.5, 2.0, 0},
    {" C20/25", 20, 25, 2.2, 24900, -2.0, -3.5, -1.35, -2.1, -3.5, 2.0, 0},
    {" C25/30", 25, 30, 2.6, 26700, -2.0, -3.5, -1.35, -2.2, -3.5, 2.0, 0},
    {" C30/37", 30, 37, 2.9, 28300, -2.0, -3.5, -1.35, -2.3, -3.5, 2.0, 0},
    {" C35/45", 35, 45, 3.2, 29900, -2.0, -3.5, -1.35, -2.4, -3.5, 2.0, 0},
    {" C40/50", 40, 50, 3.5, 31400, -2.0, -3.5, -1.35, -2.5, -3.5, 2.0, 0},
    {" C45/55", 45, 55, 3.8, 32800, -2.0, -3.5, -1.35, -2.55, -3.5, 2.0, 0},
    {" C50/60", 50, 60, 4.1, 34300, -2.0, -3.5, -1.35, -2.6, -3.5, 2.0, 0},
    {" C55/67", 55, 67, 4.2, 35700, -2.03, -3.1, -1.35, -2.65, -3.4, 2.0, 0},
    {" C60/75", 60, 75, 4.4, 37000, -2.06, -2.7, -1.4, -2.7, -3.3, 1.9, 0},
    {" C70/85", 70, 85, 4.6, 39700, -2.1, -2.5, -1.5, -2.8, -3.2, 1.8, 0},
    {" C80/95", 80, 95, 4.8, 42300, -2.14, -2.4, -1.6, -2.9, -3.1, 1.7, 0},
    {" C90/105", 90, 105, 5.0, 43800, -2.17, -2.3, -1.65, -2.95, -3.0, 1.6, 0},
    {" C100/115", 100, 115, 5.2, 45200, -2.2, -2.2, -1.7, -3.0, -3.0, 1.55, 0},
    {" Ö-B15", 11.3, 15, 1.6, 26000, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 0.18},
    {" Ö-B20", 15.0, 20, 1.9, 27500, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 0.22},
    {" Ö-B25", 18.8, 25, 2.2, 29000, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 0.24},
    {" Ö-B30", 22.5, 30, 2.6, 30500, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 0.26},
    {" Ö-C30/37", 27.8, 37, 2.9, 32000, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 0.27},
    {" Ö-B40", 30.0, 40, 3.0, 32500, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 0.28},
    {" Ö-C35/45", 33.8, 45, 3.3, 34000, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 0.30},
    {" Ö-B50", 37.5, 50, 3.5, 35000, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 0.31},
    {" Ö-C45/55", 41.3, 55, 3.8, 36000, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 0.32},
    {" Ö-B60", 45.0, 60, 4.1, 37000, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 0.33},
};

// EN 1992-1-1 Tab. 11.3.1: the LC classes LC12/13 .. LC80/88 with their
// flck,cube [N/mm²]; with the lightweight flag the table indexes 5..15 name
// the first eleven.
struct LC_Class_Row {
    const char *name;
    double fck_cube;
};
constexpr LC_Class_Row LC_Class_Rows[CONCRETE_LC_NAME_COUNT] = {
    {" LC12/13", 13}, {" LC16/18", 18}, {" LC20/22", 22}, {" LC25/28", 28}, {" LC30/33", 33},
    {" LC35/38", 38}, {" LC40/44", 44}, {" LC45/50", 50}, {" LC50/55", 55}, {" LC55/60", 60},
    {" LC60/66", 66}, {" LC70/77", 77}, {" LC80/88", 88},
};

// The reinforcing steels, table indexes 0..12: the name as the listings
// print it (the grades A and B padded to one width), fyk [N/mm²],
// ftk / fyk, eps_uk [per mille], Es [N/mm²] and whether the steel counts as
// highly ductile.
struct Steel_Row {
    const char *name;
    double fyk, ftk_ratio, eps_uk, es;
    int ductile;
};
constexpr Steel_Row Steel_Rows[STEEL_TABLE_COUNT] = {
    // steel           fyk   ftk/fyk eps_uk  Es       ductile
    {" BSt 220/340", 220, 1.0, 5, 210000, 0},   {" BSt 420", 420, 1.0, 5, 210000, 0},
    {" BSt 500", 500, 1.0, 5, 210000, 0},       {" B500A    ", 500, 1.05, 25, 200000, 0},
    {" B500B    ", 500, 1.08, 50, 200000, 1},   {" ComBAR GFK", 580, 1.0, 6.1, 60000, 0},
    {" Gitterträger", 420, 1.0, 25, 200000, 0}, {" B550A    ", 550, 1.05, 25, 200000, 0},
    {" B550B    ", 550, 1.08, 50, 200000, 1},   {" B600A    ", 600, 1.05, 25, 200000, 0},
    {" B600B    ", 600, 1.08, 50, 200000, 1},   {" Ö-BSt 550", 550, 1.0, 20, 200000, 0},
    {" Ö-BSt 600", 600, 1.0, 20, 200000, 0},
};

// The name tables of material/concrete.h, made from the rows at compile
// time.
template <typename Row, size_t N>
constexpr std::array<const char *, N> Names_Of(const Row (&rows)[N])
{
    std::array<const char *, N> names{};
    for (size_t i = 0; i < N; i++)
        names[i] = rows[i].name;
    return names;
}

constexpr std::array<const char *, CONCRETE_TABLE_COUNT> Concrete_Name_Table()
{
    std::array<const char *, CONCRETE_TABLE_COUNT> names{};
    for (int i = 0; i < CONCRETE_B_COUNT; i++)
        names[i] = B_Class_Rows[i].name;
    for (int i = 0; i < CLASS_COUNT; i++)
        names[CONCRETE_B_COUNT + i] = Class_Rows[i].name;
    return names;
}

bool Is_Lightweight(double density) { return density < 2001; }

// The EN 1992-1-1 formulas apply to code 4 and to every negative code.
bool Is_En_Formula(int norm) { return norm == NORM_EN_1992_1_1 || norm < 0; }

double Density_Factor(double density) { return (density / 2200) * (density / 2200); }

double Eta_1(double density) { return Is_Lightweight(density) ? 0.4 + 0.6 * density / 2200 : 1.0; }

// fcm as the moduli take it: + 8 from fck 12.
double Fcm_For_Modulus(double fck) { return fck < 12 ? fck : fck + 8; }

// alpha_i of DIN 1045-1: 0.8 + fcm / 440, at most 1.0.
double Alpha_I(double fcm)
{
    if (fcm > 87.99999999999997)
        return 1.0;
    double a = fcm / 440;
    if (a < 0)
        return 0.8;
    return 0.8 + a;
}

// High-strength divisor of gamma_c (DIN 1045-1 from C55/67).
double High_Strength_Divisor(double fck) { return fck < 50.00000000000004 ? 1.0 : 1.1 - 0.002 * fck; }

// Table row (index - 5) for a table index, or of the class matching fck for
// a user-defined index; -1 when neither gives one.
int Table_Row(int index, double fck)
{
    if (In_Range(index, 5, 29))
        return index - 5;
    if (index >= 30) {
        for (int i = 0; i < 24; i++)
            if (fabs(fck - Class_Rows[i].fck) < 0.001)
                return i;
        for (int i = 0; i < 24; i++)
            if (fck < Class_Rows[i].fck + 0.1)
                return i;
    }
    return -1;
}

}  // namespace

constinit const std::array<const char *, CONCRETE_TABLE_COUNT> Concrete_Names = Concrete_Name_Table();
constinit const std::array<const char *, CONCRETE_LC_NAME_COUNT> Concrete_LC_Names = Names_Of(LC_Class_Rows);
constinit const std::array<const char *, STEEL_TABLE_COUNT> Steel_Names = Names_Of(Steel_Rows);

double Concrete_B_Beta_R(int index) { return In_Range(index, 0, 4) ? B_Class_Rows[index].beta_r : 0; }

double Concrete_B_Eb(int index) { return In_Range(index, 0, 4) ? B_Class_Rows[index].eb : 0; }

double Concrete_LC_Fck_Cube(int lc_index)
{
    return In_Range(lc_index, 0, CONCRETE_LC_NAME_COUNT - 1) ? LC_Class_Rows[lc_index].fck_cube : 0;
}

double Concrete_Fck_Cube(int index) { return In_Range(index, 5, 29) ? Class_Rows[index - 5].fck_cube : 0; }

double Concrete_Fck(int flag, int index)
{
    if (flag == 0)
        return In_Range(index, 0, 4) ? B_Class_Rows[index].beta_wn : 0;
    if (In_Range(index, 0, 4))
        return B_Class_Rows[index].new_fck;
    if (In_Range(index, 5, 29))
        return Class_Rows[index - 5].fck;
    return 0;
}

double Concrete_Fcm(int norm, double fck, double density)
{
    if (fck < 12)
        return fck;
    if (norm == NORM_DIN_1045)
        return fck + 5;
    if (Is_Lightweight(density) && fck < 20 && Is_En_Formula(norm)) {
        // EN 1992-1-1 11.3.1: flcm of the light classes below LC20/22.
        double d = fck - 12;
        return fck + d * (d / 32 + 1.0 / 8) + 5;
    }
    return fck + 8;
}

double Concrete_E_Modulus(int norm, int index, double fck, double density, double *second)
{
    double e, tangent;
    const double fcm = Fcm_For_Modulus(fck);
    if (norm == NORM_DIN_1045) {
        e = tangent = Concrete_B_Eb(index);
    } else if (norm == NORM_ONORM_B4700) {
        if (In_Range(index, 0, 4))
            e = Concrete_B_Eb(index);
        else if (In_Range(index, 5, 29))
            e = Class_Rows[index - 5].e_onorm;
        else
            e = 22000 * pow(fcm / 10, 0.3);
        tangent = e;
    } else if (norm == NORM_DIN_1045_1) {
        tangent = Density_Factor(density) * 9500 * cbrt(fcm);
        e = Alpha_I(fcm) * tangent;
    } else if (Is_En_Formula(norm)) {
        e = Density_Factor(density) * 22000 * pow(fcm / 10, 0.3);
        tangent = 1.05 * e;
    } else {
        e = tangent = Density_Factor(density) * 9500 * cbrt(fcm);
    }
    if (second != nullptr)
        *second = tangent;
    return e;
}

double Concrete_E_Tangent(int norm, int index, double fck, double density)
{
    double tangent;
    Concrete_E_Modulus(norm, index, fck, density, &tangent);
    if (Is_En_Formula(norm))
        return Density_Factor(density) * 23100 * pow(Fcm_For_Modulus(fck) / 10, 0.3);
    return tangent;
}

double Concrete_Alpha_E(int norm, double fcm)
{
    if (norm == NORM_DIN_1045_1)
        return Alpha_I(fcm);
    if (norm == NORM_EN_1992_1_1)
        return 1 / 1.05;
    return 1.0;
}

void Concrete_Partial_Factors(int norm, double fck, int situation, double *gamma_c, double *gamma_s,
                              const EC2_Record *group)
{
    double gc = gamma_c != nullptr ? *gamma_c : 1.0;
    double gs = gamma_s != nullptr ? *gamma_s : 1.0;
    if (norm == NORM_DIN_1045) {
        gc = gs = 1.0;
    } else if (norm == NORM_EN_1992_1_1 || norm == NORM_EC2_21) {
        // The group's situations: 0 persistent/transient, 3 accidental.
        if (situation == CONCRETE_SITUATION_PERSISTENT) {
            gc = group ? group->gamma_c[0] : 1.5;
            gs = group ? group->gamma_s[0] : 1.15;
        } else if (situation == CONCRETE_SITUATION_ACCIDENTAL) {
            gc = group ? group->gamma_c[3] : 1.2;
            gs = group ? group->gamma_s[3] : 1.0;
        } else if (situation != CONCRETE_SITUATION_GIVEN) {
            gc = group ? group->gamma_c_ser : 1.0;
            gs = group ? group->gamma_s_ser : 1.0;
        }
    } else if (fck > 549.5000000000001) {
        gc = gs = 1.0;
    } else {
        const double b = High_Strength_Divisor(fck);
        if (situation == CONCRETE_SITUATION_PERSISTENT) {
            gc = 1.5 / b;
            gs = 1.15;
        } else if (situation == CONCRETE_SITUATION_ACCIDENTAL) {
            gc = 1.3 / b;
            gs = 1.0;
        } else if (situation == CONCRETE_SITUATION_GIVEN) {
            gc = gc / b;
        } else {
            gc = gs = 1.0;
        }
    }
    if (gamma_c != nullptr)
        *gamma_c = gc;
    if (gamma_s != nullptr)
        *gamma_s = gs;
}

double Plain_Concrete_Gamma_C(int kind, double fck, double given)
{
    if (fck > 549.5000000000001)
        return given;
    const double b = High_Strength_Divisor(fck);
    switch (kind) {
    case 0: return 1.8 / b;
    case 1: return 1.55 / b;
    case 2: return 1.2 * given;
    default: return 1.0;
    }
}

double Concrete_Tau_D(int index, double fck)
{
    if (In_Range(index, 20, 29))
        return Class_Rows[index - 5].tau_d;
    return 0.09 * cbrt(fck);
}

int Concrete_Index_By_Fck(double fck)
{
    for (int i = 0; i < 24; i++)
        if (fabs(fck - Class_Rows[i].fck) < 0.001)
            return i;
    for (int i = 0; i < 24; i++)
        if (fck < Class_Rows[i].fck + 0.1)
            return i;
    return 24;
}

int B_Class_Index_By_Strength(double beta)
{
    for (int i = 0; i < 4; i++)
        if (fabs(beta - B_Class_Rows[i].beta_wn) < 0.001)
            return i;
    if (beta < 15.1)
        return 0;
    if (beta < 25.1)
        return 1;
    if (beta < 35.1)
        return 2;
    if (beta < 45.1)
        return 3;
    return 4;
}

double Concrete_Plasticity_K(int norm, double fcm, double e, double eps_c1)
{
    double e_eff = e, lower = 1.0;
    if (norm == NORM_DIN_1045_1) {
        const double alpha = Alpha_I(fcm);
        e_eff = e / alpha;
        lower = 1 / alpha;
    } else if (norm == NORM_EN_1992_1_1) {
        e_eff = 1.05 * e;
        lower = 1.05;
    }
    if (fcm <= 0)
        return lower; // no curve without a strength
    return std::max(lower, -e_eff * eps_c1 * 0.001 / fcm);
}

double Concrete_Parabola_Strains(int norm, int index, double fck, double density, double *eps_c2u)
{
    double c2, c2u;
    if (norm == NORM_DIN_1045) {
        c2 = -2.0;
        c2u = -3.5;
    } else if (!Is_En_Formula(norm)) {
        const int row = index < 5 ? -1 : Table_Row(index, fck);
        c2 = row < 0 ? -2.0 : Class_Rows[row].eps_c2;
        c2u = row < 0 ? -3.5 : Class_Rows[row].eps_c2u;
        if (Is_Lightweight(density))
            c2u = std::max(c2u, -3.5 * Eta_1(density));
    } else {
        double c2u_abs;
        if (fck <= 50) {
            c2 = -2.0;
            c2u_abs = 3.5;
        } else {
            const double p = pow(fck - 50, 0.53);
            c2 = p > 7.058823529411765 ? -2.6 : -(2.0 + 0.085 * p);
            c2u_abs = 2.6 + 35 * pow((90 - fck) / 100, 4);
        }
        if (Is_Lightweight(density))
            c2u_abs *= Eta_1(density);
        c2u = -std::max(c2u_abs, fabs(c2));
    }
    if (eps_c2u != nullptr)
        *eps_c2u = c2u;
    return c2;
}

double Concrete_Bilinear_Strains(int norm, int index, double fck, double density, double *eps_c3u)
{
    double c3, c3u;
    if (norm == NORM_DIN_1045) {
        c3 = -1.35;
        c3u = -3.5;
    } else if (!Is_En_Formula(norm)) {
        if (index < 5) {
            c3 = -1.35;
            c3u = -3.5;
        } else {
            const int row = Table_Row(index, fck);
            c3 = row < 0 ? -2.0 : Class_Rows[row].eps_c3;
            c3u = row < 0 ? -3.5 : Class_Rows[row].eps_c2u;
        }
        if (Is_Lightweight(density))
            c3u = std::max(c3u, -3.5 * Eta_1(density));
    } else {
        double c3u_abs;
        if (fck <= 50) {
            c3 = -1.75;
            c3u_abs = 3.5;
        } else {
            c3 = fck >= 97.27272727272725 ? -2.4 : -(1.75 + 0.01375 * (fck - 50));
            c3u_abs = 2.6;
        }
        if (Is_Lightweight(density))
            c3u_abs *= Eta_1(density);
        c3u = -std::max(c3u_abs, fabs(c3));
    }
    if (eps_c3u != nullptr)
        *eps_c3u = c3u;
    return c3;
}

double Concrete_Nonlinear_Strains(int norm, int index, double fck, double density, double *eps_c1u)
{
    double c1, c1u;
    if (norm == NORM_DIN_1045) {
        c1 = -2.0;
        c1u = -3.5;
    } else if (Is_Lightweight(density)) {
        const int e_norm = norm < 0 && fck < 12 ? NORM_EN_1992_1_1 : norm;
        const double e = Concrete_E_Modulus(e_norm, index, fck, density);
        if (e > 0) {
            c1 = c1u = -Concrete_Fcm(norm, fck, density) * 1000 / e;
        } else {
            c1 = -2.0; // no modulus (ÖNORM without strength): the plain values
            c1u = -3.5;
        }
    } else if (Is_En_Formula(norm)) {
        if (norm < 0 && fck < 12) {
            c1 = -0.7 * pow(fck, 0.31);
            c1u = -3.5;
        } else {
            const double fcm = Concrete_Fcm(norm, fck, density);
            const double p = pow(fcm, 0.31);
            c1 = p > 4 ? -2.8 : -0.7 * p;
            c1u = fck <= 50 ? -3.5 : -(2.8 + 27 * pow((98 - fcm) / 100, 4));
        }
    } else {
        const int row = index < 5 ? -1 : Table_Row(index, fck);
        c1 = row < 0 ? -2.0 : Class_Rows[row].eps_c1;
        c1u = row < 0 ? -3.5 : Class_Rows[row].eps_c1u;
    }
    if (eps_c1u != nullptr)
        *eps_c1u = c1u;
    return c1;
}

double Concrete_Exponent_N(int norm, int index, double fck)
{
    if (norm == NORM_DIN_1045)
        return 2.0;
    if (!Is_En_Formula(norm)) {
        const int row = index < 5 ? -1 : Table_Row(index, fck);
        return row < 0 ? 2.0 : Class_Rows[row].n;
    }
    if (fck <= 50)
        return 2.0;
    return 1.4 + 23.4 * pow((90 - fck) / 100, 4);
}

double Concrete_Fctm(int norm, int index, double fck, double density, double given)
{
    double fctm;
    if (norm == NORM_DIN_1045) {
        fctm = In_Range(index, 0, 4) ? 0.25 * pow(B_Class_Rows[index].beta_wn, 2.0 / 3) : given;
    } else if (norm == NORM_ONORM_B4700 && In_Range(index, 0, 4)) {
        fctm = 0.25 * pow(B_Class_Rows[index].beta_wn, 2.0 / 3);
    } else if (norm == NORM_ONORM_B4700 && In_Range(index, 5, 29)) {
        fctm = Class_Rows[index - 5].fctm;
    } else if (fck < 54.9) {
        fctm = 0.3 * pow(std::max(fck, 0.0), 2.0 / 3);
    } else {
        fctm = 2.12 * log(1 + (fck + 8) / 10);
    }
    return fctm * Eta_1(density);
}

double Concrete_Fctm_Scaled(int norm, int index, double fck, double density, double given)
{
    return 1.575 * Concrete_Fctm(norm, index, fck, density, given);
}

double Concrete_Exponential_Curve(double x) { return 40000 * (1 - exp(-x / 2.7)); }

double Concrete_Factor_By_Flags(int a, int b)
{
    if (a == 0)
        return 2.6749687014126984;
    return b != 0 ? 2.5 : 3.0;
}

double Concrete_Unit_Weight(int plain, int lightweight, double density)
{
    double weight = lightweight ? density * 0.01 : 24;
    return plain ? weight : weight + 1;
}

double Steel_Fyk(int index) { return In_Range(index, 0, 12) ? Steel_Rows[index].fyk : 0; }

double Steel_Ftk(int index, double fyk, double *eps_uk)
{
    if (!In_Range(index, 0, 12))
        return fyk;
    if (eps_uk != nullptr)
        *eps_uk = Steel_Rows[index].eps_uk;
    return fyk * Steel_Rows[index].ftk_ratio;
}

double Steel_Es(int index) { return In_Range(index, 0, 12) ? Steel_Rows[index].es : 0; }

double Steel_High_Ductility(int index) { return In_Range(index, 3, 12) && Steel_Rows[index].ductile ? 1.0 : 0.0; }

const char *Concrete_Class_Name(int index)
{
    if (In_Range(index, 0, 29))
        return Concrete_Names[index];
    if (index == CONCRETE_USER_DEFINED)
        return "frei";
    return "";
}

const char *Steel_Name(int index, int flag)
{
    if (In_Range(index, 0, 12))
        return Steel_Names[index];
    if (index == STEEL_USER_DEFINED)
        return flag ? "Biegebemessung" : "frei";
    return "";
}
