// The concrete material set.  The rules of the code families are those of
// DIN 1045 (7.88) (B classes, tabulated design strengths), DIN 1045-1 and
// EN 1992-1-1 / EN 1992-2 (fcd = alpha fck / gamma_c, eps_sd from fyd / Es,
// the limiting depth of the compression zone) and ÖNORM B 4700; the class
// values themselves come from material/concrete.cpp.
#include "material/concrete_set.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "annex/active_annex.h"
#include "annex/ec2_group.h"
#include "annex/standards.h"
#include "common/memory.h"
#include "common/print_format.h"
#include "material/concrete.h"

namespace {

const char *const Source = "stbmat";

void Set_Name(char (&name)[MATERIAL_NAME_SIZE], const char *text) { Format_Snprintf(name, sizeof name, "%s", text); }

bool Is_EN_Set(const Concrete_Material_Set *set) { return set->en_1992_1_1 || set->en_1992_2; }

// gamma_c,ser and gamma_s,ser of an EN 1992 set's group; 1.0 otherwise.
void Serviceability_Factors(const Concrete_Material_Set *set, double *gamma_c, double *gamma_s)
{
    const bool group = Is_EN_Set(set) && set->ec2 != nullptr;
    *gamma_c = group ? set->ec2->gamma_c_ser : 1.0;
    *gamma_s = group ? set->ec2->gamma_s_ser : 1.0;
}

void Clear_Concrete_Entry(Concrete_Class_Entry *c) { *c = Concrete_Class_Entry{}; }
void Clear_Steel_Entry(Steel_Entry *s) { *s = Steel_Entry{}; }

void Normalise_Header(Concrete_Material_Set *set)
{
    if (set->new_codes < 0)
        set->new_codes = 0;
    if (set->new_codes > 1)
        set->new_codes = 1;
    if (set->new_codes && set->newer_edition)
        Set_Concrete_Norm_Edition(0);
    if (!set->new_codes) {
        set->en_1992_2 = set->en_1992_1_1 = set->onorm = set->newer_edition = 0;
        set->gamma_c = set->gamma_s = 1.0;
        return;
    }
    double gc_ser, gs_ser;
    Serviceability_Factors(set, &gc_ser, &gs_ser);
    if (set->gamma_c < 0.001)
        set->gamma_c = gc_ser;
    if (set->gamma_s < 0.001)
        set->gamma_s = gs_ser;
}

void Make_Normal(Concrete_Class_Entry *c)
{
    c->lightweight = 0;
    c->density = 2200;
}

// Lightweight or normal concrete by the density given: a density below 2001
// marks lightweight concrete (DIN 1045-1 / EN 1992-1-1 chapter 11 between
// 800 and 2000 kg/m³).
void Density_Rule(const Concrete_Material_Set *set, Concrete_Class_Entry *c)
{
    if (c->density > 2200 || set->newer_edition || set->en_1992_2) {
        Make_Normal(c);
    } else if (c->density < 800) {
        c->lightweight = 1;
        c->density = 800;
    } else if (c->lightweight && c->density > 2000) {
        c->density = 2000;
    } else if (!c->lightweight && c->density < 2001) {
        c->lightweight = 1;
    } else if (!c->lightweight) {
        c->density = 2200;
    }
}

void Normalise_Concrete(const Concrete_Material_Set *set, Concrete_Class_Entry *c)
{
    if (c->class_index < 0)
        c->class_index = 0;
    if (!set->new_codes) {
        Make_Normal(c);
        c->alpha = 1.0;
        if (c->class_index > 4)
            c->class_index = 1;  // B25
    } else if (set->onorm) {
        c->alpha = 1.0;
        Make_Normal(c);
        if (c->class_index > 30)
            c->class_index = 22;
        if (c->class_index >= 14 && c->class_index <= 19)
            c->class_index = 29;
    } else if (c->class_index > 30) {
        c->class_index = 7;  // C20/25
        Make_Normal(c);
    } else {
        Density_Rule(set, c);
    }
    if (c->alpha < 0.001) {
        if (set->en_1992_1_1 && set->ec2)
            c->alpha = c->lightweight ? set->ec2->alpha_lcc : set->ec2->alpha_cc;
        else if (set->en_1992_2 && set->ec2)
            c->alpha = set->ec2->alpha_cc_bridge;
        else
            c->alpha = 0.85;
    }
    if (c->n < 1.0)
        c->n = 1.0;
}

void Normalise_Steel(Concrete_Material_Set *set, Steel_Entry *s)
{
    if (s->steel_index < 0)
        s->steel_index = 0;
    if (!set->new_codes) {
        if (s->steel_index > 2)
            s->steel_index = 2;
    } else if (set->onorm) {
        if (s->steel_index > 13)
            s->steel_index = 12;
        if (s->steel_index == 6)
            s->steel_index = 11;  // Gitterträger: Ö-BSt 550
    } else if (s->steel_index > 13) {
        s->steel_index = 3;  // B500A
    }
    // The glass-fibre bars carry their own factor of the approval.
    if (s->steel_index == 5 && set->situation <= SET_SITUATION_ACCIDENTAL) {
        set->situation = SET_SITUATION_USER;
        set->gamma_s = 2.0;
    }
}

double Lightweight_Eta_1(const Concrete_Material_Set *set, const Concrete_Class_Entry *c)
{
    if (c->lightweight && !set->onorm && !set->newer_edition)
        return 0.4 + 0.6 * c->density / 2200;
    return 1.0;
}

void Fill_Old_Concrete(Concrete_Class_Entry *c)
{
    const int k = c->class_index;
    Set_Name(c->name, Concrete_Names[k]);
    c->fck = Concrete_Fck(0, k);
    c->fcd = Concrete_B_Beta_R(k);
    c->eps_c2 = -2.0;
    c->eps_c2u = -3.5;
    c->n = 2.0;
    c->density = 2200;
    c->eta1 = 1.0;
    c->e = Concrete_B_Eb(k);
    c->fcm = c->fck + 5;
    // DIN 1045 (7.88) has no fctm: 0.25 beta_WN^(2/3) serves as both values.
    c->fctm = c->fctk005 = 0.25 * pow(c->fck, 2.0 / 3);
}

void Fill_New_Concrete(const Concrete_Material_Set *set, int norm, Concrete_Class_Entry *c)
{
    const int k = c->class_index;
    if (k <= 4) {
        Set_Name(c->name, Concrete_Names[k]);
        c->fck = Concrete_Fck(1, k);
        c->fcd = c->fck * c->alpha / set->gamma_c;
        c->eps_c2 = -2.0;
        c->eps_c2u = -3.5;
        c->n = 2.0;
        c->density = 2200;
        c->lightweight = 0;  // density 2200: normal concrete
        c->eta1 = 1.0;
        c->e = Concrete_B_Eb(k);
        c->fcm = c->fck + 8;
        c->fctm = Concrete_Fctm(norm, k, c->fck, 2200, 0);
    } else if (k <= 29) {
        Set_Name(c->name, Concrete_Names[k]);
        c->fck = Concrete_Fck(1, k);
        c->fcd = c->fck * c->alpha / set->gamma_c;
        c->eps_c2 = Concrete_Parabola_Strains(norm, k, c->fck, c->density, &c->eps_c2u);
        c->n = Concrete_Exponent_N(norm, k, c->fck);
        c->eta1 = Lightweight_Eta_1(set, c);
        if (!(c->lightweight && !set->onorm && !set->newer_edition))
            c->lightweight = 0;
        c->e = Concrete_E_Modulus(norm, k, c->fck, c->density);
        c->fcm = Concrete_Fcm(norm, c->fck, c->density);
        c->fctm = Concrete_Fctm(norm, k, c->fck, c->density, 0);
    } else {
        // User-defined: what the caller gave stays, only what is missing is
        // derived from fck and the density.
        Set_Name(c->name, " frei");
        c->eta1 = Lightweight_Eta_1(set, c);
        if (c->e < 0.001)
            c->e = Concrete_E_Modulus(norm, k, c->fck, c->density);
        if (c->fctm < 0.001)
            c->fctm = Concrete_Fctm(norm, k, c->fck, c->density, 0);
        if (c->fcm < 0.001)
            c->fcm = Concrete_Fcm(norm, c->fck, c->density);
        if (c->n < 0.001)
            c->n = Concrete_Exponent_N(norm, k, c->fck);
        if (c->fcd < 0.001)
            c->fcd = c->fck * c->alpha / set->gamma_c;
    }
    c->fctk005 = 0.7 * c->fctm;
    c->last_int = 0;
}

void Fill_Steel(const Concrete_Material_Set *set, Steel_Entry *s)
{
    const int k = s->steel_index;
    const double gs = set->gamma_s;
    if (k <= 12)
        Set_Name(s->name, Steel_Names[k]);
    else
        Set_Name(s->name, " frei");
    if (k <= 2) {
        s->fyk_first = s->fyk = s->ftk = Steel_Fyk(k);
        s->es = 210000;
        s->eps_uk = 5;
        s->fyd = s->ftd = s->fyk / gs;
        return;
    }
    if (k <= 12) {
        s->fyk_first = s->fyk = Steel_Fyk(k);
        s->es = Steel_Es(k);
        s->fyd = s->fyk / gs;
        if (k == 5) {           // ComBAR GFK: linear elastic up to fyk
            s->ftk = s->fyk;
            s->eps_uk = s->fyd * 1000 / s->es;
        } else if (k == 6) {    // Gitterträger
            s->ftk = s->fyk;
            s->eps_uk = 25;
        } else if (k <= 10) {   // B500, B550, B600 of either ductility
            s->ftk = 1.05 * s->fyk;
            s->eps_uk = 25;
        } else {                // the Austrian steels
            s->ftk = Steel_Ftk(k, s->fyk, &s->eps_uk);
        }
        s->ftd = s->ftk / gs;
        return;
    }
    if (s->es < 0.001)
        s->es = 200000;
    if (s->fyk_first < 0.001 || s->fyk_first > s->fyk)
        s->fyk_first = s->fyk;
    if (s->ftk < 0.001)
        s->ftk = s->fyk;
    if (s->eps_sd > s->eps_uk)
        s->eps_uk = s->eps_sd;
    s->fyd = s->fyk / gs;
    s->ftd = s->ftk / gs;
}

// eps_sd of every steel and xi_lim of the set.  1 when a design strain was
// cut to eps_uk by more than 0.001.
int Design_Strains(Concrete_Material_Set *set)
{
    int limited = 0;
    const Concrete_Class_Entry *c = set->concrete_count > 0 ? &set->concrete[0] : nullptr;
    for (int i = 0; i < set->steel_count; i++) {
        Steel_Entry *s = &set->steel[i];
        if (set->xi_lim < 0.001 || c == nullptr)
            s->eps_sd = s->fyd * 1000 / s->es;
        else if (set->xi_lim > 0.999)
            s->eps_sd = 0;
        else
            s->eps_sd = (1 - 1 / set->xi_lim) * c->eps_c2u;
        if (s->eps_sd > s->eps_uk) {
            if (s->eps_sd - s->eps_uk > 0.001)
                limited = 1;
            s->eps_sd = s->eps_uk;
        }
    }
    if (c != nullptr && set->steel_count > 0) {
        const Steel_Entry *s = &set->steel[0];
        const double span = c->eps_c2u - s->eps_sd;
        if ((set->xi_lim < 0.001 || s->eps_sd == s->eps_uk) && span != 0)
            set->xi_lim = c->eps_c2u / span;
        if (set->xi_lim > 0.999)
            set->xi_lim = 1.0;
    }
    return limited;
}

// Nonlinear analysis (DIN 1045-1 8.5.1): mean-like values scaled by
// gamma_R / gamma, so that fcd and fyd follow from gamma_R alone.
void Nonlinear_Values(Concrete_Material_Set *set, int norm)
{
    const double gamma_r = set->situation != SET_SITUATION_PERSISTENT ? 1.1 : 1.3;
    const double k = gamma_r / set->gamma_c;
    const double ks = gamma_r / set->gamma_s;
    for (int i = 0; i < set->concrete_count; i++) {
        Concrete_Class_Entry *c = &set->concrete[i];
        c->fck *= k;
        c->eps_c2 = Concrete_Nonlinear_Strains(norm, c->class_index, c->fck, c->density, &c->eps_c2u);
        c->fctm *= k;
        c->fcm *= k;
        c->e *= k;
        c->fcd = c->fck * c->alpha / gamma_r;
    }
    for (int i = 0; i < set->steel_count; i++) {
        Steel_Entry *s = &set->steel[i];
        s->fyk *= ks;
        s->ftk *= ks;
        s->fyd = s->fyk / gamma_r;
        s->ftd = s->ftk / gamma_r;
    }
    set->gamma_c = set->gamma_s = gamma_r;
}

// The saved state of Switch_Material_Set: the first concrete entry's values
// it changes, every steel's and both factors.
struct Saved_Concrete {
    int32_t class_index;
    double fck, alpha;
    double eps_c2, eps_c2u, n, e, density, fctm, fcm;
    int32_t last_int;
};
struct Saved_Steel {
    int32_t steel_index;
    double fyk_first, fyk, ftk, cleared, eps_uk, eps_sd, es;
};
struct Saved_State {
    bool saved = false;
    bool has_concrete = false;
    Saved_Concrete concrete{};
    Saved_Steel *steel = nullptr;
    int steel_count = 0;
    double gamma_c = 0, gamma_s = 0;
};
Saved_State Saved;

bool Save_State(const Concrete_Material_Set *set)
{
    Saved_Steel *steel = nullptr;
    if (set->steel_count > 0) {
        steel =
            static_cast<Saved_Steel *>(Tagged_Calloc(Source, __LINE__, Source, set->steel_count, sizeof(Saved_Steel)));
        if (steel == nullptr)
            return false;
    }
    for (int i = 0; i < set->steel_count; i++) {
        const Steel_Entry &s = set->steel[i];
        steel[i] = {s.steel_index, s.fyk_first, s.fyk, s.ftk, s.cleared, s.eps_uk, s.eps_sd, s.es};
    }
    Saved.has_concrete = set->concrete_count > 0;
    if (Saved.has_concrete) {
        const Concrete_Class_Entry &c = set->concrete[0];
        Saved.concrete = {c.class_index, c.fck,     c.alpha, c.eps_c2, c.eps_c2u, c.n,
                          c.e,           c.density, c.fctm,  c.fcm,    c.last_int};
    }
    Saved.steel = steel;
    Saved.steel_count = set->steel_count;
    Saved.gamma_c = set->gamma_c;
    Saved.gamma_s = set->gamma_s;
    Saved.saved = true;
    return true;
}

void Forget_State()
{
    Tagged_Free(Source, __LINE__, Source, Saved.steel);
    Saved = Saved_State{};
}

// The first concrete entry under the switched factors, by calculation mode.
void Switch_Concrete(Concrete_Material_Set *set, int norm, double gc)
{
    Concrete_Class_Entry *c = &set->concrete[0];
    switch (set->calc_mode) {
    case 1:
        // Mean values for the nonlinear curve; k from the undivided E and
        // fcm, whose ratio the division does not change.
        if (c->class_index <= 29) {
            c->eps_c2 = Concrete_Nonlinear_Strains(norm, c->class_index, c->fck, c->density, &c->eps_c2u);
            c->n = Concrete_Plasticity_K(norm, c->fcm, c->e, c->eps_c2);
        }
        c->fcd = c->fcm / gc;
        c->e /= gc;
        c->fctm /= gc;
        break;
    case 2:
    case 3: {
        c->fcd = c->alpha * c->fck / gc;
        double e = c->e / gc;
        if (set->calc_mode == 3 && set->mode_value > 0.001 && set->steel_count > 0)
            e = set->steel[0].es / (set->mode_value * gc);
        if (e < 0.001) {
            const double eps_c3 = Concrete_Bilinear_Strains(norm, c->class_index, c->fck, c->density, nullptr);
            e = -c->fcd * 1000 / eps_c3;
        }
        c->eps_c2 = -c->fcd * 1000 / e;
        if (c->eps_c2 < c->eps_c2u)
            c->eps_c2 = c->eps_c2u;
        c->e = e;
        c->fctm /= gc;
        c->n = 1.0;  // a linear-elastic branch up to fcd
        break;
    }
    default:
        c->fcd = c->alpha * c->fck / gc;
        c->e /= gc;
        c->fctm /= gc;
        break;
    }
    c->class_index = CONCRETE_USER_DEFINED;
    c->last_int = set->calc_mode == 1 ? 1 : 0;
    if (c->creep > 0.001) {
        c->eps_c2 *= 1 + c->creep;
        c->eps_c2u *= 1 + c->creep;
        c->e /= 1 + c->creep;
    }
    c->shrinkage_strain = c->shrinkage_value > 0.001 ? -c->shrinkage_value : 0;
}

}  // namespace

int Material_Set_Norm_Code(const Concrete_Material_Set *set)
{
    if (!set->new_codes)
        return NORM_DIN_1045;
    if (Is_EN_Set(set))
        return NORM_EN_1992_1_1;
    if (set->onorm)
        return NORM_ONORM_B4700;
    return NORM_DIN_1045_1;
}

Concrete_Material_Set *Clear_Material_Set(Concrete_Material_Set *set)
{
    if (set == nullptr)
        return nullptr;
    set->new_codes = set->newer_edition = set->onorm = set->en_1992_1_1 = set->en_1992_2 = 0;
    set->situation = set->caller_a = set->caller_b = 0;
    set->gamma_c = set->gamma_s = 0;
    set->calc_mode = 0;
    set->mode_value = 0;
    set->nonlinear = 0;
    set->xi_lim = 0;
    for (int i = 0; i < set->concrete_count; i++)
        Clear_Concrete_Entry(&set->concrete[i]);
    for (int i = 0; i < set->steel_count; i++)
        Clear_Steel_Entry(&set->steel[i]);
    return set;
}

Concrete_Material_Set *Reset_Material_Set(Concrete_Material_Set *set)
{
    if (set == nullptr)
        return nullptr;
    set->concrete_count = set->steel_count = 0;
    set->concrete = nullptr;
    set->steel = nullptr;
    set->ec2 = nullptr;
    return Clear_Material_Set(set);
}

void Free_Material_Set(Concrete_Material_Set *set)
{
    if (set == nullptr)
        return;
    Tagged_Free(Source, __LINE__, Source, set->concrete);
    Tagged_Free(Source, __LINE__, Source, set->steel);
    Tagged_Free(Source, __LINE__, Source, set->ec2);
    set->concrete = nullptr;
    set->steel = nullptr;
    set->ec2 = nullptr;
    set->concrete_count = set->steel_count = 0;
}

int Allocate_Material_Set(Concrete_Material_Set *set, int concrete_count, int steel_count)
{
    if (set == nullptr)
        return 1;
    Free_Material_Set(set);
    if (concrete_count < 0 || steel_count < 0)
        return 1;
    Concrete_Class_Entry *concrete = nullptr;
    Steel_Entry *steel = nullptr;
    if (concrete_count > 0)
        concrete = static_cast<Concrete_Class_Entry *>(
            Tagged_Calloc(Source, __LINE__, Source, concrete_count, sizeof(Concrete_Class_Entry)));
    if (steel_count > 0)
        steel = static_cast<Steel_Entry *>(Tagged_Calloc(Source, __LINE__, Source, steel_count, sizeof(Steel_Entry)));
    EC2_Record *group = static_cast<EC2_Record *>(Tagged_Calloc(Source, __LINE__, Source, 1, sizeof(EC2_Record)));
    if ((concrete_count > 0 && concrete == nullptr) || (steel_count > 0 && steel == nullptr) || group == nullptr) {
        Tagged_Free(Source, __LINE__, Source, concrete);
        Tagged_Free(Source, __LINE__, Source, steel);
        Tagged_Free(Source, __LINE__, Source, group);
        return 1;
    }
    set->concrete = concrete;
    set->steel = steel;
    set->ec2 = group;
    set->concrete_count = concrete_count;
    set->steel_count = steel_count;
    Init_EC2_Params(1, group);
    Clear_Material_Set(set);
    return 0;
}

void Copy_Steel_Entry(const Steel_Entry *source, Steel_Entry *destination)
{
    if (source == nullptr || destination == nullptr || source == destination)
        return;
    *destination = *source;
}

int Copy_Material_Set(const Concrete_Material_Set *source, Concrete_Material_Set *destination)
{
    if (source == nullptr || destination == nullptr || source == destination)
        return 1;
    if (Allocate_Material_Set(destination, source->concrete_count, source->steel_count))
        return 1;
    Concrete_Class_Entry *concrete = destination->concrete;
    Steel_Entry *steel = destination->steel;
    EC2_Record *group = destination->ec2;
    *destination = *source;
    destination->concrete = concrete;
    destination->steel = steel;
    destination->ec2 = group;
    for (int i = 0; i < source->concrete_count; i++)
        concrete[i] = source->concrete[i];
    for (int i = 0; i < source->steel_count; i++)
        Copy_Steel_Entry(&source->steel[i], &steel[i]);
    if (source->ec2 != nullptr)
        Copy_EC2_Params(group, source->ec2);
    return 0;
}

int Normalise_Material_Set(Concrete_Material_Set *set)
{
    if (set == nullptr)
        return 0;
    Normalise_Header(set);
    for (int i = 0; i < set->concrete_count; i++)
        Normalise_Concrete(set, &set->concrete[i]);
    for (int i = 0; i < set->steel_count; i++)
        Normalise_Steel(set, &set->steel[i]);
    return 0;
}

double Xi_Limit(const Concrete_Material_Set *set, double x)
{
    if (set == nullptr || !set->new_codes || set->concrete_count <= 0)
        return x;
    const Concrete_Class_Entry &c = set->concrete[0];
    const bool high = c.fck >= 54.9 || c.lightweight;
    double limit;
    if (set->en_1992_2)
        limit = high ? 0.23 : 0.30;
    else
        limit = high ? 0.35 : 0.45;
    return x < 0.001 || x > limit ? limit : x;
}

int Fill_Material_Set(Concrete_Material_Set *set, int take_annex)
{
    if (set == nullptr)
        return 0;
    if (set->new_codes && Is_EN_Set(set) && set->ec2 != nullptr) {
        if (!take_annex)
            Init_EC2_Params(1, set->ec2);
        else if (Has_Active_NAD_Name())
            Copy_EC2_Params(set->ec2, Get_EC2_Params());
        else
            Get_Deutschland_EC2_Params(set->ec2);
    }
    Normalise_Material_Set(set);
    const int norm = Material_Set_Norm_Code(set);
    for (int i = 0; i < set->concrete_count; i++) {
        Concrete_Class_Entry *c = &set->concrete[i];
        if (!set->new_codes) {
            Fill_Old_Concrete(c);
            c->last_int = 0;
        } else {
            Fill_New_Concrete(set, norm, c);
        }
    }
    for (int i = 0; i < set->steel_count; i++)
        Fill_Steel(set, &set->steel[i]);
    int limited = 0;
    if (set->new_codes) {
        limited = Design_Strains(set);
    } else {
        for (int i = 0; i < set->steel_count; i++)
            set->steel[i].eps_sd = 3.0;
        set->xi_lim = 0;
    }
    if (set->nonlinear && set->gamma_c > 1.01)
        Nonlinear_Values(set, norm);
    return limited;
}

void Set_Material_Entry(Concrete_Material_Set *set, int kind, int i, double a, double b, double c, double d, double e,
                        double f, double g)
{
    if (set == nullptr)
        return;
    if (kind == 0 && set->concrete_count > 0) {
        Concrete_Class_Entry *k = &set->concrete[0];
        k->fck = a;
        k->alpha = a != 0 ? b / a : 0;  // 0: the normalisation gives the default
        k->eps_c2 = c;
        k->eps_c2u = d;
        k->n = e;
        k->e = f;
        k->fctm = g;
        k->fcd = 0;
        k->fcm = 0;
    } else if (kind == 1 && i >= 0 && i < set->steel_count) {
        Steel_Entry *s = &set->steel[i];
        s->fyk_first = s->fyk = a;
        s->ftk = b;
        s->eps_uk = d;
        s->es = e;
        s->cleared = 0;
        s->fyd = s->ftd = 0;
    }
}

int Switch_Material_Set(Concrete_Material_Set *set, double gamma_c_a, double gamma_s_a, int mode)
{
    if (set == nullptr)
        return 0;
    if (!Saved.saved && !Save_State(set))
        return 0;
    double gc = gamma_c_a, gs = gamma_s_a;
    if (mode == 1) {
        Serviceability_Factors(set, &gc, &gs);
        if (set->concrete_count > 0)
            set->concrete[0].alpha = 1.0;
    }
    if (set->calc_mode != 4) {
        const int norm = Material_Set_Norm_Code(set);
        for (int i = 0; i < set->steel_count; i++) {
            Steel_Entry *s = &set->steel[i];
            if (s->steel_index == 4) {  // B500B with its own ductility values
                s->ftk = 1.08 * s->fyk;
                s->eps_uk = 50;
            }
            s->fyd = s->fyk / gs;
            s->ftd = s->ftk / gs;
            s->eps_sd = s->fyd * 1000 / s->es;
        }
        if (set->concrete_count > 0)
            Switch_Concrete(set, norm, gc);
    }
    set->gamma_c = gc;
    set->gamma_s = gs;
    return 1;
}

int Restore_Material_Set(Concrete_Material_Set *set)
{
    if (!Saved.saved)
        return 0;
    if (set != nullptr) {
        if (Saved.has_concrete && set->concrete_count > 0) {
            Concrete_Class_Entry &c = set->concrete[0];
            const Saved_Concrete &v = Saved.concrete;
            c.class_index = v.class_index;
            c.fck = v.fck;
            c.alpha = v.alpha;
            c.eps_c2 = v.eps_c2;
            c.eps_c2u = v.eps_c2u;
            c.n = v.n;
            c.e = v.e;
            c.density = v.density;
            c.fctm = v.fctm;
            c.fcm = v.fcm;
            c.last_int = v.last_int;
        }
        const int n = set->steel_count < Saved.steel_count ? set->steel_count : Saved.steel_count;
        for (int i = 0; i < n; i++) {
            Steel_Entry &s = set->steel[i];
            const Saved_Steel &v = Saved.steel[i];
            s.steel_index = v.steel_index;
            s.fyk_first = v.fyk_first;
            s.fyk = v.fyk;
            s.ftk = v.ftk;
            s.cleared = v.cleared;
            s.eps_uk = v.eps_uk;
            s.eps_sd = v.eps_sd;
            s.es = v.es;
        }
        set->gamma_c = Saved.gamma_c;
        set->gamma_s = Saved.gamma_s;
        Fill_Material_Set(set, 0);
    }
    Forget_State();
    return 1;
}
