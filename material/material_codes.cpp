// The material code library.  Its tables reproduce DIN 1045 (7.88) (the B
// classes' design strength, shear stress limits, bond stresses and moduli)
// in kN/m², and DIN 1045-1 Tab. 9 (C classes) in kN/m² with plain strains;
// the moduli and tensile strengths follow DIN 1045-1 9.1.
#include "material/material_codes.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "annex/active_annex.h"
#include "annex/ec2_group.h"
#include "common/print_format.h"
#include "common/rounding.h"
#include "common/token_file.h"
#include "material/concrete.h"

namespace {

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

template <size_t N>
void Copy_Name(char (&name)[N], const char *text, size_t max = N - 1)
{
    Format_Snprintf(name, N, "%.*s", static_cast<int>(max), text);
}

// DIN 1045 (7.88) B classes [kN/m²]: beta_WN, beta_R, the shear stress
// limits tau_011, tau_012, tau_02, the bond stress tau_1 in good and
// moderate bond and the modulus Eb.
struct DIN1045_Class_Row {
    double beta_wn, beta_r, tau_011, tau_012, tau_02, tau_1_good, tau_1_moderate, eb;
};
const DIN1045_Class_Row DIN1045_Classes[5] = {
    /* B15 */ {15000, 10500, 250, 350, 1200, 1400, 700, 26000000},
    /* B25 */ {25000, 17500, 350, 500, 1800, 1800, 900, 30000000},
    /* B35 */ {35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    /* B45 */ {45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    /* B55 */ {55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};

// DIN 1045 (7.88) steels [kN/m²]: beta_S, the second strength of the
// old-grade record (tensile strength), strain limit, factor, Es.
struct DIN1045_Steel_Row {
    const char *name;
    double beta_s, second, strain_limit, factor, es;
};
const DIN1045_Steel_Row DIN1045_Steels[3] = {
    {"BSt 220/340", 220000, 340000, 0.005, 1.01, 210000000},
    {"BSt 420 S", 420000, 420000, 0.005, 1.3, 210000000},
    {"BSt 500 S", 500000, 500000, 0.005, 1.4, 210000000},
};

// Grades 0..14 of DIN 1045-1 Tab. 9 [kN/m², plain strains]; the light
// grades of DIN 1045-1 end at LC60/66 (grade 10).
struct Grade_Row {
    double fck, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};
const Grade_Row Grades[CONCRETE_GRADE_COUNT] = {
    /* C12/15   */ {12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    /* C16/20   */ {16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    /* C20/25   */ {20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    /* C25/30   */ {25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    /* C30/37   */ {30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    /* C35/45   */ {35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    /* C40/50   */ {40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    /* C45/55   */ {45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    /* C50/60   */ {50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    /* C55/67   */ {55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    /* C60/75   */ {60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    /* C70/85   */ {70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    /* C80/95   */ {80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    /* C90/105  */ {90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    /* C100/115 */ {100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

// The two steel grades of the newer codes (DIN 1045-1 Tab. 11); both take
// the values of ductility class A.
struct Steel_Grade_Row {
    const char *name, *short_name;
    double fyk, ftk_ratio, eps_uk, es;
};
const Steel_Grade_Row Steel_Grades[2] = {
    {"BSt 500 (A)", "B500A", 500000, 1.05, 0.025, 200000000},
    {"BSt 500 (B)", "B500B", 500000, 1.05, 0.025, 200000000},
};

// fcm [MN/m²] of an fck in kN/m² (DIN 1045-1 Tab. 9: fck + 8).
double Fcm_MN(double fck) { return fck / 1000 + 8; }

// alpha_i of DIN 1045-1 9.1.7: fcm / 440 + 0.8, 1.0 from C80/95 on.
double Alpha_I(double fck) { return fck < 79999.99999999997 ? Fcm_MN(fck) / 440 + 0.8 : 1.0; }

double Grade_E(double fck) { return Alpha_I(fck) * 9500000 * cbrt(Fcm_MN(fck)); }

double Density_Factor(double density) { return (density / 2200) * (density / 2200); }

Annex_Factors Factors;

// The class names are those of material/concrete.h, without the blank the
// listings print before them: concrete table index 0..29, light grade
// 0..10 (LC12/13 .. LC60/66; "" above).
const char *Class_Name(int table_index)
{
    assert(Concrete_Names[table_index][0] == ' ');
    return Concrete_Names[table_index] + 1;
}
const char *LC_Grade_Name(int grade) { return grade < LC_GRADE_COUNT ? Concrete_LC_Names[grade] + 1 : ""; }

}  // namespace

int Init_DIN1045_Concrete(DIN1045_Concrete_Record *record, int class_index)
{
    const int k = Clamp(class_index, 0, 4);
    const DIN1045_Class_Row &r = DIN1045_Classes[k];
    Copy_Name(record->name, Class_Name(k));
    record->beta_wn = r.beta_wn;
    record->beta_r = r.beta_r;
    record->tau_011 = r.tau_011;
    record->tau_012 = r.tau_012;
    record->tau_02 = r.tau_02;
    record->tau_1_good = r.tau_1_good;
    record->tau_1_moderate = r.tau_1_moderate;
    record->eb = r.eb;
    return k + 5;
}

int Default_DIN1045_Concrete(DIN1045_Concrete_Record *record)
{
    printf("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s.", "DIN 1045 (7.88)", "B25");
    fflush(stdout);
    Init_DIN1045_Concrete(record, 1);
    return 1;
}

int DIN1045_Concrete_Hook() { return 1; }
int DIN1045_Steel_Hook() { return 1; }

void Init_DIN1045_Steel(DIN1045_Steel_Record *record, int grade)
{
    const DIN1045_Steel_Row &r = DIN1045_Steels[Clamp(grade, 0, 2)];
    Copy_Name(record->name, r.name);
    record->beta_s = r.beta_s;
    record->strain_limit = r.strain_limit;
    record->factor = r.factor;
    record->es = r.es;
}

int Default_DIN1045_Steel(DIN1045_Steel_Record *record)
{
    printf("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s.", "DIN 1045 (7.88)", "BSt 500 S");
    fflush(stdout);
    Init_DIN1045_Steel(record, 2);
    return 1;
}

double Guarded_Negative_Ratio(double a, double b, double c) { return fabs(c) >= 0.00001 ? -a * b / c : 0; }

void Init_Concrete_Grade(Concrete_Grade_Record *record, int grade, int lightweight, double density)
{
    record->lightweight = lightweight;
    record->density = lightweight ? density : 2200;
    if (grade < 0 || grade >= CONCRETE_GRADE_COUNT)
        return;
    const Grade_Row &r = Grades[grade];
    Copy_Name(record->name, lightweight ? LC_Grade_Name(grade) : Class_Name(CONCRETE_B_COUNT + grade));
    record->alpha = lightweight ? 0.8 : 0.85;
    record->fck = r.fck;
    if (!lightweight) {
        record->eps_c1 = r.eps_c1;
        record->eps_c1u = r.eps_c1u;
    }
    record->eps_c2 = r.eps_c2;
    record->eps_c2u = r.eps_c2u;
    record->n = r.n;
    record->flag = 1;
    record->e = Grade_E(r.fck);
    if (lightweight) {
        record->e *= Density_Factor(record->density);
        const double fcm = Fcm_MN(r.fck);
        const double root = cbrt(fcm);
        record->eps_c1 = record->eps_c1u = fabs(root) < 1.0526315789473685e-12 ? 0 : -1.2 * fcm / (9500 * root);
    }
}

int Copy_Concrete_Grade(Concrete_Grade_Record *destination, const Concrete_Grade_Record *source)
{
    if (destination != source) {
        Concrete_Grade_Record copy = *source;
        Copy_Name(copy.name, source->name, GRADE_NAME_MAX);
        *destination = copy;
    }
    return source->flag;
}

void Interpolate_Nonlinear_Strains(double *eps_c1, double *eps_c1u, double fck)
{
    if (fck <= Grades[0].fck) {
        *eps_c1 = Grades[0].eps_c1;
        *eps_c1u = Grades[0].eps_c1u;
        return;
    }
    const Grade_Row &last = Grades[CONCRETE_GRADE_COUNT - 1];
    if (fck > last.fck) {
        *eps_c1 = last.eps_c1;
        *eps_c1u = last.eps_c1u;
        return;
    }
    int i = 1;
    while (fck > Grades[i].fck)
        i++;
    const Grade_Row &a = Grades[i - 1], &b = Grades[i];
    const double t = (fck - a.fck) / (b.fck - a.fck);
    *eps_c1 = a.eps_c1 + t * (b.eps_c1 - a.eps_c1);
    *eps_c1u = a.eps_c1u + t * (b.eps_c1u - a.eps_c1u);
}

void Init_Old_Concrete_Grade(Concrete_Grade_Record *record, int class_index)
{
    const int k = Clamp(class_index, 0, 4);
    const DIN1045_Class_Row &r = DIN1045_Classes[k];
    Format_Snprintf(record->name, sizeof record->name, "%s (nicht mehr genormt!)", Class_Name(k));
    record->fck = 0.78125 * r.beta_wn;
    record->alpha = 0.85;
    Interpolate_Nonlinear_Strains(&record->eps_c1, &record->eps_c1u, record->fck);
    record->eps_c2 = -0.002;
    record->eps_c2u = -0.0035;
    record->n = 2.0;
    record->lightweight = 0;
    record->density = 2200;
    record->flag = 1;
    record->e = r.eb;
}

void Init_Old_Steel_Grade(Steel_Grade_Record *record, int grade)
{
    const DIN1045_Steel_Row &r = DIN1045_Steels[Clamp(grade, 0, 2)];
    Format_Snprintf(record->name, sizeof record->name, "%s (nicht mehr genormt!)", r.name);
    record->fyk = r.beta_s;
    record->ftk = r.second;
    record->eps_uk = 0.005;
    record->es = r.es;
}

void Init_Steel_Grade(Steel_Grade_Record *record, int grade)
{
    if (grade < 0 || grade > 1)
        return;
    const Steel_Grade_Row &r = Steel_Grades[grade];
    Copy_Name(record->name, r.name);
    record->fyk = r.fyk;
    record->ftk = r.fyk * r.ftk_ratio;
    record->eps_uk = r.eps_uk;
    record->es = r.es;
}

void Init_Steel_Grade_Short(Steel_Grade_Record *record, int grade)
{
    if (grade < 0 || grade > 1)
        return;
    Init_Steel_Grade(record, grade);
    Copy_Name(record->name, Steel_Grades[grade].short_name);
}

namespace {

int Write_Real(double v) { return Write_Versioned_Item(&v, 'd'); }
int Write_Int(int v) { return Write_Versioned_Item(&v, 'i'); }

// A d item of the current record that must be a finite number; the token
// file takes "nan" and "inf" as numbers, a grade record does not.
bool Read_Real(double *value, double since, double default_value)
{
    double v = 0;
    if (Read_Versioned_Item(&v, sizeof v, 'd', since, default_value) != 0 || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

bool Read_Int(int *value, double since, int default_value)
{
    int v = 0;
    if (Read_Versioned_Item(&v, sizeof v, 'i', since, default_value) != 0)
        return false;
    *value = v;
    return true;
}

// A token that is a whole number, as the token file reads a version.
bool Is_Number(const char *text)
{
    char *end = nullptr;
    std::strtod(text, &end);
    return end != text && *end == '\0';
}

// An open record: how to close it again.
struct Open_Record_State {
    bool pushed;         // a version line was read: pop it
    double outer = 0;    // otherwise the version the record borrowed
};

// Opens a record and reads its name: a first token that starts with a digit
// is the record's version line, read as such before the name; a record
// without one is version 0 (the innermost version is borrowed for it and
// given back by Close_Record).  false when damaged or refused, with nothing
// left open.
bool Open_Record(char (&name)[GRADE_NAME_SIZE], double newest, Open_Record_State *state)
{
    const long start = Tell_Input_Position();
    if (start < 0 || Read_Versioned_Item(name, sizeof name, 't', Current_Structure_Version(), 0) != 0)
        return false;
    if (name[0] >= '0' && name[0] <= '9') {
        if (!Is_Number(name) || Seek_Input_Position(start) != 0)
            return false;
        const int pushed = Push_Structure_Version(newest);
        if (pushed == 1)
            return false;  // no room for a further block
        if (pushed != 0 || Read_Versioned_Item(name, sizeof name, 't', 0, 0) != 0) {
            Pop_Structure_Version();
            return false;
        }
        state->pushed = true;
        return true;
    }
    state->pushed = false;
    state->outer = Current_Structure_Version();
    Set_Current_Structure_Version(0);
    return true;
}

int Close_Record(const Open_Record_State &state, int result)
{
    if (state.pushed)
        Pop_Structure_Version();
    else
        Set_Current_Structure_Version(state.outer);
    return result;
}

}  // namespace

int Write_Concrete_Grade(const Concrete_Grade_Record *record)
{
    int bad = Write_Structure_Version(1.2);
    bad |= Write_Versioned_Item(record->name, 't');
    for (double v : {record->fck, record->alpha, record->eps_c2, record->eps_c2u, record->n})
        bad |= Write_Real(v);
    bad |= Write_Int(record->lightweight);
    bad |= Write_Real(record->density);
    bad |= Write_Real(0.0);
    bad |= Write_Int(record->flag);
    bad |= Write_Real(record->e);
    bad |= End_Versioned_Record();
    return bad ? 1 : 0;
}

int Write_Steel_Grade(const Steel_Grade_Record *record)
{
    int bad = Write_Structure_Version(1);
    bad |= Write_Versioned_Item(record->name, 't');
    for (double v : {record->fyk, record->ftk, record->eps_uk, record->es, 0.0})
        bad |= Write_Real(v);
    bad |= End_Versioned_Record();
    return bad ? 1 : 0;
}

int Read_Concrete_Grade(Concrete_Grade_Record *record)
{
    Open_Record_State open{};
    if (!Open_Record(record->name, 1.2, &open))
        return 1;
    for (double *v : {&record->fck, &record->alpha, &record->eps_c2, &record->eps_c2u, &record->n})
        if (!Read_Real(v, 0, 0))
            return Close_Record(open, 1);
    int lightweight = 0, flag = 0;
    double ignored = 0;
    if (!Read_Int(&lightweight, 0, 0) || !Read_Real(&record->density, 0, 0))
        return Close_Record(open, 1);
    record->lightweight = lightweight;
    if (!record->lightweight)
        record->density = 2200;
    if (!Read_Real(&ignored, 0, 0) || !Read_Int(&flag, 1.2, 1))
        return Close_Record(open, 1);
    record->flag = flag;
    double e_default = Grade_E(record->fck);
    if (record->lightweight)
        e_default *= Density_Factor(record->density);
    if (!Read_Real(&record->e, 1.1, e_default))
        return Close_Record(open, 1);
    return Close_Record(open, 0);
}

int Read_Steel_Grade(Steel_Grade_Record *record)
{
    Open_Record_State open{};
    if (!Open_Record(record->name, 1, &open))
        return 1;
    double ignored = 0;
    for (double *v : {&record->fyk, &record->ftk, &record->eps_uk, &record->es, &ignored})
        if (!Read_Real(v, 0, 0))
            return Close_Record(open, 1);
    return Close_Record(open, 0);
}

double Lightweight_Eta1(double density) { return 0.4 + 0.6 * density / 2200; }

double Concrete_Fctm_KN(double fck, double density)
{
    const double f = fck / 1000;
    double fctm;
    if (Round_To_Decimals(fck, 0) < 55000)
        fctm = 0.3 * pow(f > 0 ? f : 0, 2.0 / 3);
    else
        fctm = 2.12 * log(1 + (f + 8) / 10);
    return Round_To_Decimals(fctm, 1) * 1000 * Lightweight_Eta1(density);
}

double Concrete_Fctk005_KN(double fck, double density) { return 0.7 * Concrete_Fctm_KN(fck, density); }

double Concrete_Beta_Cc(double t, int cement)
{
    if (t <= 1)
        return 1.0;
    double s;
    switch (cement) {
    case 1: s = 0.38; break;
    case 2: s = 0.25; break;
    case 3: s = 0.2; break;
    default: s = 0.21; break;
    }
    return exp(s * (1 - sqrt(28 / t)));
}

double Concrete_Ec0m(double fck) { return 9500000 * cbrt(Fcm_MN(fck)); }

double Concrete_Ecm(double fck) { return Grade_E(fck); }

double Concrete_Gamma_C_KN(double fck, int situation)
{
    const double gamma_c = situation == ANNEX_SITUATION_ACCIDENTAL         ? 1.3
                           : situation == ANNEX_SITUATION_ACCIDENTAL_AGAIN ? 1.0
                                                                           : 1.5;
    const double divisor = 1.1 - 0.000002 * fck;
    // Beyond any class (fck from 550000) the divisor has no meaning: no raise.
    const double raise = divisor > 0 ? 1 / divisor : 1.0;
    return gamma_c * (raise > 1 ? raise : 1.0);
}

double Steel_Gamma_S(int situation) { return situation == ANNEX_SITUATION_ACCIDENTAL ? 1.0 : 1.15; }

void Load_Annex_Factors()
{
    const EC2_Record *g = Get_EC2_Params();
    Factors.header = g->header;
    // Annex situations persistent, accidental, earthquake, fatigue into the
    // library's order 0, 1 (and 4), 2, 3.
    const int from[ANNEX_SITUATIONS] = {EC2_SIT_PERSISTENT, EC2_SIT_ACCIDENTAL, EC2_SIT_SEISMIC, EC2_SIT_FATIGUE,
                                        EC2_SIT_ACCIDENTAL};
    for (int i = 0; i < ANNEX_SITUATIONS; i++) {
        Factors.gamma_c[i] = g->gamma_c[from[i]];
        Factors.factor[i] = g->gamma_s[from[i]];
    }
    Factors.factor[5] = g->gamma_c_ser;
    Factors.factor[6] = g->gamma_s_ser;
    Factors.factor[7] = g->alpha_cc;
    Factors.factor[8] = g->alpha_lct;
}

double Annex_Gamma_C(int i) { return i >= 0 && i < ANNEX_SITUATIONS ? Factors.gamma_c[i] : 0; }

double Annex_Factor(int i) { return i >= 0 && i < ANNEX_FACTORS ? Factors.factor[i] : 0; }

const Annex_Factors *Annex_Factor_Block()
{
    Load_Annex_Factors();
    return &Factors;
}

int Annex_Factor_Header()
{
    Load_Annex_Factors();
    return Factors.header;
}

double Annex_Design_Strength(double x, int i)
{
    Load_Annex_Factors();
    if (i < 0 || i >= ANNEX_SITUATIONS || Factors.gamma_c[i] <= 0)
        return 0;
    return x * Factors.factor[7] / Factors.gamma_c[i];
}
