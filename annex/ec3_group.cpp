// EC 3 group: standard values and the German preset, the "#EC3" section
// body and the old store's layouts, comparison and copy (records in
// annex/ec3_group.h).
#include "annex/ec3_group.h"

#include <cmath>

#include "common/print_format.h"
#include "annex/annex_file.h"

namespace {

// EN 1993-1-1 6.1(1), 6.3.2.3, 5.3.2 Table 5.1; EN 1993-1-2 2.3(1):
// recommended values.
// clang-format off
const EC3_1_Record kStandard1 = {5,   1.0, 1.0, 1.25, 1.0, 1.0, 1.25, 0,   1.0,
                                 0.4, 0.75, 0, 1.0, 1, 1.0, {350, 300, 250, 200, 150},
                                 {300, 250, 200, 150, 100}};
// clang-format on
// German annex to EN 1993-1-1: gamma_M1 1.1, accidental gamma_M2 1.15, f
// applied, bow imperfections of NA Table NA.1 (one set for both analyses).
// clang-format off
const EC3_1_Record kNational1 = {5,   1.0, 1.1, 1.25, 1.0, 1.0, 1.15, 1,   1.0,
                                 0.4, 0.75, 0, 1.0, 1, 1.0, {600, 550, 350, 250, 150},
                                 {600, 550, 350, 250, 150}};
// clang-format on
// EN 1993-1-8 2.2(2) Table 2.1, EN 1993-1-5 3.3(1), 5.1(2), EN 1993-1-9
// Table 3.1, EN 1993-6 7.5(1): recommended values (the German annex keeps them).
const EC3_8_Record kStandard8 = {4, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 3, 1.2, {1.0, 1.15, 1.15, 1.35}, 1.0};

// Ranges of a body's values (data/README.md).
constexpr double kGammaLow = 1.0, kGammaHigh = 3.0;
constexpr double kE0Low = 50.0, kE0High = 1000.0;

bool Near(double a, double b) { return std::fabs(a - b) <= 0.0001 + 1e-12; }

int Gamma(FILE *f, double *x) { return Scan_NAD_Real_In(f, x, kGammaLow, kGammaHigh); }
int Switch(FILE *f, int *x) { return Scan_NAD_Int_In(f, x, 0, 1); }

bool Near_All(const double *a, const double *b, int n)
{
    for (int i = 0; i < n; ++i)
        if (!Near(a[i], b[i]))
            return false;
    return true;
}

const char kKey1[] = " EC3-1 Parameter";
const char kKey8[] = " EC3-8 Parameter";
const char kKeyOld[] = " EC3 Parameter";

// The six joint factors of EC3-8 in record order.
double *Joint_Factor(EC3_8_Record *p, int i)
{
    double *f[] = {&p->gamma_M3, &p->gamma_M4, &p->gamma_M5, &p->gamma_M6_ser, &p->gamma_M7, &p->gamma_M3_ser};
    return f[i];
}

int Read_Joint_Factors(FILE *f, EC3_8_Record *p)
{
    for (int i = 0; i < 6; ++i)
        if (!Gamma(f, Joint_Factor(p, i)))
            return 0;
    return 1;
}

}  // namespace

void Reset_EC3_1_Params(EC3_1_Record *part)
{
    if (part)
        *part = kStandard1;
}
void Reset_EC3_8_Params(EC3_8_Record *part)
{
    if (part)
        *part = kStandard8;
}
void Reset_EC3_Params(EC3_Record *group)
{
    if (!group)
        return;
    group->header = 0;
    Reset_EC3_1_Params(&group->part1);
    Reset_EC3_8_Params(&group->part8);
}

void Preset_EC3_1_National_Params(EC3_1_Record *part)
{
    if (part)
        *part = kNational1;
}
void Preset_EC3_8_National_Params(EC3_8_Record *part)
{
    if (part)
        *part = kStandard8;
}
void Preset_EC3_National_Params(EC3_Record *group)
{
    if (!group)
        return;
    group->header = 1;
    Preset_EC3_1_National_Params(&group->part1);
    Preset_EC3_8_National_Params(&group->part8);
}

void Set_EC3_Header(EC3_Record *group, int value)
{
    if (group)
        group->header = value;
}

int Write_EC3_1_Params(FILE *stream, const EC3_1_Record *p)
{
    if (!stream || !p)
        return 0;
    int r = Format_Fprintf(stream, "%s\n %d %lf %lf %lf %lf %lf %lf %d %lf\n", kKey1, 5, p->gamma_M0, p->gamma_M1,
                           p->gamma_M2, p->gamma_M0_acc, p->gamma_M1_acc, p->gamma_M2_acc, p->f_modification,
                           p->gamma_M_fi);
    if (r < 0)
        return r;
    r = Format_Fprintf(stream, " %lf %lf %d %lf %d %lf\n", p->lambda_LT0, p->beta, p->f_given, p->f, p->kc_from_table,
                       p->kc);
    if (r < 0)
        return r;
    for (double x : p->e0_elastic)
        if ((r = Format_Fprintf(stream, " %lf", x)) < 0)
            return r;
    for (double x : p->e0_plastic)
        if ((r = Format_Fprintf(stream, " %lf", x)) < 0)
            return r;
    return Format_Fprintf(stream, "\n");
}

int Write_EC3_8_Params(FILE *stream, const EC3_8_Record *p)
{
    if (!stream || !p)
        return 0;
    int r = Format_Fprintf(stream, "%s\n %d %lf %lf %lf %lf %lf %lf\n %d %lf\n", kKey8, 4, p->gamma_M3, p->gamma_M4,
                           p->gamma_M5, p->gamma_M6_ser, p->gamma_M7, p->gamma_M3_ser, p->shear_lag_note, p->eta);
    if (r < 0)
        return r;
    r = Format_Fprintf(stream, " %lf %lf %lf %lf\n", p->gamma_Mf[0], p->gamma_Mf[1], p->gamma_Mf[2], p->gamma_Mf[3]);
    if (r < 0)
        return r;
    return Format_Fprintf(stream, " %lf\n", p->gamma_M_ser);
}

int Write_EC3_Params(FILE *stream, const EC3_Record *group)
{
    if (!stream || !group)
        return 0;
    const int r = Write_EC3_1_Params(stream, &group->part1);
    if (r < 0)
        return r;
    return Write_EC3_8_Params(stream, &group->part8);
}

int Read_EC3_1_Params(FILE *stream, EC3_1_Record *part)
{
    if (!stream || !part)
        return 1;
    EC3_1_Record w = kStandard1;
    int v = 0;
    if (!Scan_NAD_Int_In(stream, &v, 0, 1000000))
        return 1;
    w.version = v;
    if (!Gamma(stream, &w.gamma_M0) || !Gamma(stream, &w.gamma_M1) || !Gamma(stream, &w.gamma_M2))
        return 1;
    if (v >= 1 &&
        (!Gamma(stream, &w.gamma_M0_acc) || !Gamma(stream, &w.gamma_M1_acc) || !Gamma(stream, &w.gamma_M2_acc)))
        return 1;
    if (v >= 2 && !Switch(stream, &w.f_modification))
        return 1;
    if (v >= 3 && !Gamma(stream, &w.gamma_M_fi))
        return 1;
    if (v >= 4 && (!Scan_NAD_Real_In(stream, &w.lambda_LT0, 0.0, 1.0) || !Scan_NAD_Real_In(stream, &w.beta, 0.5, 1.0) ||
                   !Switch(stream, &w.f_given) || !Scan_NAD_Real_In(stream, &w.f, 0.5, 1.0) ||
                   !Switch(stream, &w.kc_from_table) || !Scan_NAD_Real_In(stream, &w.kc, 0.5, 1.0)))
        return 1;
    // The annex file's reader asks for the whole block: a cut list of
    // denominators is damage there, not a default.
    if (v >= 5 && (!Scan_NAD_Reals_In(stream, w.e0_elastic, 5, kE0Low, kE0High) ||
                   !Scan_NAD_Reals_In(stream, w.e0_plastic, 5, kE0Low, kE0High)))
        return 1;
    *part = w;
    return 0;
}

int Read_EC3_8_Params(FILE *stream, EC3_8_Record *part)
{
    if (!stream || !part)
        return 1;
    EC3_8_Record w = kStandard8;
    w.version = 0;
    int v = 0;
    if (!Scan_NAD_Int_In(stream, &v, 0, 1000000) || !Read_Joint_Factors(stream, &w))
        return 1;
    if (v >= 2 && (!Scan_NAD_Int_In(stream, &w.shear_lag_note, 2, 3) || !Scan_NAD_Real_In(stream, &w.eta, 1.0, 1.5)))
        return 1;
    for (int i = 0; v >= 3 && i < 4; ++i)
        if (!Gamma(stream, &w.gamma_Mf[i]))
            return 1;
    if (v >= 4 && !Gamma(stream, &w.gamma_M_ser))
        return 1;
    w.version = v;
    *part = w;
    return 0;
}

namespace {

// The annex file's body: both key lines right where the writer puts them.
int Read_Annex_Body(FILE *stream, EC3_Record *w)
{
    if (!Expect_NAD_Key_Line(stream, kKey1) || Read_EC3_1_Params(stream, &w->part1) != 0)
        return 0;
    // A newer EC3-1 block may carry more items before the EC3-8 key.
    const bool key8 =
        w->part1.version <= 5 ? Expect_NAD_Key_Line(stream, kKey8) : Find_Section_Key(stream, kKey8, "#", nullptr) == 1;
    if (!key8 || Read_EC3_8_Params(stream, &w->part8) != 0)
        return 0;
    return w->part8.version > 4 || NAD_Section_Rest_Blank(stream);
}

// One old-store entry: the newer layout behind " EC3 Parameter", or the
// oldest behind " EC3-8 Parameter" (EC3-1 block and six joint factors).
int Read_Old_Store(FILE *stream, EC3_Record *w)
{
    if (Find_Section_Key(stream, kKeyOld, "#NAD", nullptr) == 1) {
        if (!Scan_NAD_Int(stream, &w->header))
            return 0;
        if (Find_Section_Key(stream, kKey1, "#NAD", nullptr) != 1)
            return 1;
        if (Read_EC3_1_Params(stream, &w->part1) != 0)
            return 0;
        if (Find_Section_Key(stream, kKey8, "#NAD", nullptr) != 1)
            return 1;
        return Read_EC3_8_Params(stream, &w->part8) == 0;
    }
    if (Find_Section_Key(stream, kKey8, "#NAD", nullptr) == 1) {
        if (!Scan_NAD_Int(stream, &w->header) || Read_EC3_1_Params(stream, &w->part1) != 0)
            return 0;
        return Read_Joint_Factors(stream, &w->part8);
    }
    return 1;
}

}  // namespace

int Read_EC3_Params(FILE *stream, EC3_Record *group, int mode)
{
    if (!stream || !group)
        return 0;
    EC3_Record w;
    Reset_EC3_Params(&w);
    w.part1.version = w.part8.version = 0;
    if (!(mode == 1 ? Read_Annex_Body(stream, &w) : Read_Old_Store(stream, &w)))
        return 0;
    *group = w;
    return 1;
}

int Compare_EC3_1_Params(const EC3_1_Record *a, const EC3_1_Record *b)
{
    if (!a || !b)
        return 1;
    if (a->version < 2 || b->version < 2)
        return 0;
    const double ra[] = {a->gamma_M0,
                         a->gamma_M1,
                         a->gamma_M2,
                         a->gamma_M0_acc,
                         a->gamma_M1_acc,
                         a->gamma_M2_acc,
                         a->gamma_M_fi,
                         a->lambda_LT0,
                         a->beta,
                         a->f,
                         a->kc};
    const double rb[] = {b->gamma_M0,
                         b->gamma_M1,
                         b->gamma_M2,
                         b->gamma_M0_acc,
                         b->gamma_M1_acc,
                         b->gamma_M2_acc,
                         b->gamma_M_fi,
                         b->lambda_LT0,
                         b->beta,
                         b->f,
                         b->kc};
    if (!Near_All(ra, rb, 11) || !Near_All(a->e0_elastic, b->e0_elastic, 5) ||
        !Near_All(a->e0_plastic, b->e0_plastic, 5))
        return 1;
    return a->f_modification != b->f_modification || a->f_given != b->f_given || a->kc_from_table != b->kc_from_table;
}

int Compare_EC3_8_Params(const EC3_8_Record *a, const EC3_8_Record *b)
{
    if (!a || !b)
        return 1;
    if (a->version <= 0 || b->version <= 0)
        return 0;
    const double ra[] = {a->gamma_M3, a->gamma_M4,     a->gamma_M5, a->gamma_M6_ser,
                         a->gamma_M7, a->gamma_M3_ser, a->eta,      a->gamma_M_ser};
    const double rb[] = {b->gamma_M3, b->gamma_M4,     b->gamma_M5, b->gamma_M6_ser,
                         b->gamma_M7, b->gamma_M3_ser, b->eta,      b->gamma_M_ser};
    if (!Near_All(ra, rb, 8) || !Near_All(a->gamma_Mf, b->gamma_Mf, 4))
        return 1;
    return a->shear_lag_note != b->shear_lag_note;
}

int Compare_EC3_Params(const EC3_Record *a, const EC3_Record *b)
{
    if (!a || !b)
        return 1;
    return Compare_EC3_1_Params(&a->part1, &b->part1) || a->header != b->header ||
           Compare_EC3_8_Params(&a->part8, &b->part8);
}

void Copy_EC3_1_Params(EC3_1_Record *dst, const EC3_1_Record *src)
{
    if (!dst || !src)
        return;
    const int version = dst->version;
    *dst = *src;
    dst->version = version;
}

void Copy_EC3_8_Params(EC3_8_Record *dst, const EC3_8_Record *src)
{
    if (!dst || !src)
        return;
    const int version = dst->version;
    *dst = *src;
    dst->version = version;
}

void Copy_EC3_Params(EC3_Record *dst, const EC3_Record *src)
{
    if (!dst || !src)
        return;
    Copy_EC3_1_Params(&dst->part1, &src->part1);
    Copy_EC3_8_Params(&dst->part8, &src->part8);
}
