// EC 5 group: standard values and the German preset, the "#EC5" section
// body with its seventeen versions, comparison and copy (record in
// annex/ec5_group.h).
#include "annex/ec5_group.h"

#include <cmath>
#include <cstdlib>

#include "common/print_format.h"
#include "annex/annex_file.h"

namespace {

// EN 1995-1-1: Table 2.3 (gamma_M), 2.4.1 (accidental 1.0), EN 1995-1-2
// 2.3 (gamma_M,fi 1.0), Table 3.1 (kmod), Table 3.2 (kdef), Table 7.2
// (limits), 6.1.7(2) (kcr 0.67), 6.1.8 (kshape); the national switches off.
EC5_Record Standard_Set()
{
    EC5_Record g{};
    g.header = 0;
    g.version = 17;
    g.gamma_M_lvl = 1.2;
    g.gamma_M_particle = g.gamma_M_hard = g.gamma_M_medium = g.gamma_M_mdf = g.gamma_M_soft = 1.3;
    g.gamma_M_connections = 1.3;
    g.gamma_M_plates = 1.25;
    g.gamma_M_steel = g.gamma_M_gypsum = 1.3;
    g.fire_flag = 1;
    g.gamma_M_solid = g.gamma_M_glulam = 1.3;
    g.gamma_M_accidental = 1.0;
    g.gamma_M_fi = 1.0;
    const double kmod[5][3] = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
    for (int d = 0; d < 5; ++d)
        for (int s = 0; s < 3; ++s)
            g.kmod[d][s] = kmod[d][s];
    g.kdef[0] = 0.6, g.kdef[1] = 0.8, g.kdef[2] = 2.0;
    const double limits[3][2] = {{300, 150}, {200, 100}, {300, 150}};
    for (int w = 0; w < 3; ++w)
        for (int b = 0; b < 2; ++b)
            g.deflection[w][b] = limits[w][b];
    g.kcr_mode = 1;
    g.wnet_combination = 1;
    g.kcr_solid = 0.67;
    g.kcr_others = 1.0;
    g.kshape_factor = 0.15;
    g.kshape_max = 2.0;
    g.ltb_factor = 1.0;
    g.gamma_M_clt = 1.3;
    return g;
}

// Ranges of a body's values (data/README.md).
struct Real_Range {
    double low, high;
};
constexpr Real_Range kGamma = {1.0, 3.0}, kKmod = {0.1, 1.5}, kKdef = {0.0, 5.0}, kLimit = {10.0, 2000.0},
                     kKcr = {0.1, 1.0}, kShapeFactor = {0.0, 1.0}, kShapeMax = {1.0, 3.0}, kLtb = {0.5, 2.0};

bool Near(double a, double b) { return std::fabs(a - b) <= 0.0001 + 1e-12; }

// A value as the body's two-decimal place gives it back.  The older places
// of the same value (written with six decimals, skipped by the reader)
// carry it so, so that a body written from a body read is the same text.
double Two_Decimals(double v)
{
    char text[64];
    Format_Snprintf(text, sizeof text, "%.2f", v);
    return std::strtod(text, nullptr);
}

// The item reader of one body: every item must be read and in range; the
// first failure sets ok to false and every later item fails at once.
struct Body {
    FILE *f;
    bool ok = true;
    void Real(double *x, Real_Range r) { ok = ok && Scan_NAD_Real_In(f, x, r.low, r.high); }
    // A value the writer keeps with places decimals: one with more is
    // refused, as the next write would change it.
    void Real(double *x, Real_Range r, int places) { ok = ok && Scan_NAD_Real_Places(f, x, r.low, r.high, places); }
    void Int(int *x, int low, int high) { ok = ok && Scan_NAD_Int_In(f, x, low, high); }
    void Switch(int *x) { Int(x, 0, 1); }
    void Skip_Real(Real_Range r)
    {
        double x = 0.0;
        Real(&x, r);
    }
};

// Fields compared by Compare_EC5_Params (all but version, fire flag and
// gamma_M,fi), in record order.
int EC5_Record::*const kCompared_Ints[] = {
    &EC5_Record::header,       &EC5_Record::na1_switch,           &EC5_Record::na11_switch,
    &EC5_Record::na4_switch,   &EC5_Record::na15_switch,          &EC5_Record::threaded_rods,
    &EC5_Record::ltb_by_annex, &EC5_Record::simplified_fasteners, &EC5_Record::na1_index_b,
    &EC5_Record::kcr_mode,     &EC5_Record::wnet_combination,     &EC5_Record::na20_switch,
    &EC5_Record::na21_switch,  &EC5_Record::na816_switch,         &EC5_Record::na86_switch};
double EC5_Record::*const kCompared_Reals[] = {
    &EC5_Record::gamma_M_lvl,         &EC5_Record::gamma_M_particle, &EC5_Record::gamma_M_hard,
    &EC5_Record::gamma_M_medium,      &EC5_Record::gamma_M_mdf,      &EC5_Record::gamma_M_soft,
    &EC5_Record::gamma_M_connections, &EC5_Record::gamma_M_plates,   &EC5_Record::gamma_M_steel,
    &EC5_Record::gamma_M_gypsum,      &EC5_Record::gamma_M_solid,    &EC5_Record::gamma_M_glulam,
    &EC5_Record::gamma_M_accidental,  &EC5_Record::kcr_solid,        &EC5_Record::kcr_others,
    &EC5_Record::kshape_factor,       &EC5_Record::kshape_max,       &EC5_Record::ltb_factor,
    &EC5_Record::gamma_M_clt};

// The body items of versions 0 to 17 into w (steps of the reader).
bool Read_Body(FILE *f, EC5_Record *w)
{
    Body b{f};
    int v = 0;
    b.Int(&v, 0, 1000000);
    b.Int(&w->header, -1000000, 1000000);
    if (!b.ok)
        return false;
    w->version = v;
    if (v == 0)
        b.Skip_Real({-1e9, 1e9});
    if (v >= 1) {
        b.Switch(&w->na1_switch);
        // The legacy kcr line; its values stand again further on.
        int legacy = 0;
        b.Int(&legacy, 0, 1);
        for (int i = 0; i < 3; ++i)
            b.Skip_Real(kKcr);
    }
    if (v >= 2)
        b.Switch(&w->na11_switch);
    if (v >= 3) {
        // Solid timber and glulam are taken from line 13 (version 7 on).
        b.Skip_Real(kGamma);
        b.Skip_Real(kGamma);
        double *line67[] = {&w->gamma_M_lvl, &w->gamma_M_particle, &w->gamma_M_hard,        &w->gamma_M_medium,
                            &w->gamma_M_mdf, &w->gamma_M_soft,     &w->gamma_M_connections, &w->gamma_M_plates};
        for (double *x : line67)
            b.Real(x, kGamma);
        b.Skip_Real(kGamma);  // gamma_M accidental, again in line 13
        b.Real(&w->gamma_M_steel, kGamma);
        b.Real(&w->gamma_M_gypsum, kGamma);
        b.Switch(&w->na4_switch);
    }
    if (v >= 4)
        b.Switch(&w->na15_switch);
    if (v >= 5)
        b.Switch(&w->threaded_rods);
    if (v >= 6) {
        b.Switch(&w->ltb_by_annex);
        b.Switch(&w->simplified_fasteners);
    }
    if (v >= 7) {
        b.Switch(&w->na1_index_b);
        b.Real(&w->gamma_M_solid, kGamma, 2);
        b.Real(&w->gamma_M_glulam, kGamma, 2);
        b.Real(&w->gamma_M_accidental, kGamma, 2);
        for (int s = 0; s < 3; ++s)
            for (int d = 0; d < 5; ++d)
                b.Real(&w->kmod[d][s], kKmod, 2);
        for (double &k : w->kdef)
            b.Real(&k, kKdef, 2);
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 3; ++i)
                b.Real(&w->deflection[i][side], kLimit, 0);
    }
    if (v >= 8) {
        b.Int(&w->kcr_mode, 0, 2);
        b.Real(&w->kcr_solid, kKcr, 2);
        b.Real(&w->kcr_others, kKcr, 2);
    }
    if (v >= 9)
        b.Int(&w->wnet_combination, 0, 2);
    if (v >= 10) {
        b.Int(&w->fire_flag, -1000000, 1000000);
        b.Real(&w->gamma_M_fi, kGamma, 2);
    }
    int *later[] = {&w->na21_switch, &w->na20_switch, &w->na816_switch, &w->na86_switch};
    for (int i = 0; i < 4; ++i) {
        if (v >= 11 + i)
            b.Switch(later[i]);
        else
            *later[i] = w->header != 0;  // older files: the annex's rules by its kind
    }
    if (v < 15) {
        w->kshape_factor = w->header != 0 ? 0.05 : 0.15;
        w->kshape_max = w->header != 0 ? 1.3 : 2.0;
    }
    if (v >= 15) {
        b.Real(&w->kshape_factor, kShapeFactor);
        b.Real(&w->kshape_max, kShapeMax);
    }
    if (v >= 16)
        b.Real(&w->ltb_factor, kLtb);
    if (v >= 17)
        b.Real(&w->gamma_M_clt, kGamma);
    return b.ok;
}

}  // namespace

void Reset_EC5_Params(EC5_Record *group)
{
    if (group)
        *group = Standard_Set();
}

void Preset_EC5_National_Params(EC5_Record *group)
{
    if (!group)
        return;
    *group = Standard_Set();
    group->header = 1;
    group->na1_switch = group->na11_switch = group->na4_switch = group->na15_switch = 1;
    group->threaded_rods = 1;
    group->na20_switch = group->na21_switch = group->na816_switch = group->na86_switch = 1;
    group->kcr_mode = 2;          // kcr = 2.0 / f_v,k
    group->wnet_combination = 2;  // quasi-permanent combination, NA.A1
    group->kshape_factor = 0.05;
    group->kshape_max = 1.3;
}

void Set_EC5_Header(EC5_Record *group, int value)
{
    if (group)
        group->header = value;
}

int Write_EC5_Params(FILE *stream, const EC5_Record *g)
{
    if (!stream || !g)
        return 0;
    int r = Format_Fprintf(stream, " %d\n %d\n %d\n %d %lf %lf %lf\n %d\n", 17, g->header, g->na1_switch,
                           g->kcr_mode == 0 ? 1 : 0, Two_Decimals(g->kcr_solid), Two_Decimals(g->kcr_solid),
                           Two_Decimals(g->kcr_others), g->na11_switch);
    if (r < 0)
        return r;
    r = Format_Fprintf(stream, " %lf %lf %lf %lf %lf %lf\n %lf %lf %lf %lf %lf\n %lf %lf\n",
                       Two_Decimals(g->gamma_M_solid), Two_Decimals(g->gamma_M_glulam), g->gamma_M_lvl,
                       g->gamma_M_particle, g->gamma_M_hard, g->gamma_M_medium, g->gamma_M_mdf, g->gamma_M_soft,
                       g->gamma_M_connections, g->gamma_M_plates, Two_Decimals(g->gamma_M_accidental), g->gamma_M_steel,
                       g->gamma_M_gypsum);
    if (r < 0)
        return r;
    r = Format_Fprintf(stream, " %d\n %d\n %d\n %d %d\n %d %.2f %.2f %.2f\n", g->na4_switch, g->na15_switch,
                       g->threaded_rods, g->ltb_by_annex, g->simplified_fasteners, g->na1_index_b, g->gamma_M_solid,
                       g->gamma_M_glulam, g->gamma_M_accidental);
    if (r < 0)
        return r;
    for (int s = 0; s < 3; ++s) {
        for (int d = 0; d < 5; ++d)
            if ((r = Format_Fprintf(stream, " %.2f", g->kmod[d][s])) < 0)
                return r;
        if ((r = Format_Fprintf(stream, "\n")) < 0)
            return r;
    }
    r = Format_Fprintf(stream, " %.2f %.2f %.2f\n", g->kdef[0], g->kdef[1], g->kdef[2]);
    if (r < 0)
        return r;
    r = Format_Fprintf(stream, " %.0f %.0f %.0f %.0f %.0f %.0f %d %.2f %.2f %d %d %.2f\n", g->deflection[0][0],
                       g->deflection[1][0], g->deflection[2][0], g->deflection[0][1], g->deflection[1][1],
                       g->deflection[2][1], g->kcr_mode, g->kcr_solid, g->kcr_others, g->wnet_combination, g->fire_flag,
                       g->gamma_M_fi);
    if (r < 0)
        return r;
    r = Format_Fprintf(stream, " %d  \n %d  \n %d  \n %d  \n", g->na21_switch, g->na20_switch, g->na816_switch,
                       g->na86_switch);
    if (r < 0)
        return r;
    r = Format_Fprintf(stream, " %f %f %f\n", g->kshape_factor, g->kshape_max, g->ltb_factor);
    if (r < 0)
        return r;
    return Format_Fprintf(stream, " %lf \n", g->gamma_M_clt);
}

int Read_EC5_Params(FILE *stream, EC5_Record *group, int mode)
{
    if (!stream || !group)
        return 0;
    EC5_Record w = Standard_Set();
    if (mode == 0) {
        // An old-store entry without EC 5 values keeps the standard set.
        if (Find_Section_Key(stream, " EC5 Parameter", "#NAD", nullptr) != 1) {
            *group = w;
            return 1;
        }
        if (!Read_Body(stream, &w))
            return 0;
    } else {
        if (!Read_Body(stream, &w))
            return 0;
        // A newer body may carry more behind the items of version 17.
        if (w.version <= 17 && !NAD_Section_Rest_Blank(stream))
            return 0;
    }
    *group = w;
    return 1;
}

int Compare_EC5_Params(const EC5_Record *a, const EC5_Record *b)
{
    if (!a || !b)
        return 1;
    if (a->version <= 9 || b->version <= 9)
        return 0;
    for (int EC5_Record::*field : kCompared_Ints)
        if (a->*field != b->*field)
            return 1;
    for (double EC5_Record::*field : kCompared_Reals)
        if (!Near(a->*field, b->*field))
            return 1;
    for (int d = 0; d < 5; ++d)
        for (int s = 0; s < 3; ++s)
            if (!Near(a->kmod[d][s], b->kmod[d][s]))
                return 1;
    for (int i = 0; i < 3; ++i) {
        if (!Near(a->kdef[i], b->kdef[i]))
            return 1;
        for (int side = 0; side < 2; ++side)
            if (!Near(a->deflection[i][side], b->deflection[i][side]))
                return 1;
    }
    return 0;
}

void Copy_EC5_Params(EC5_Record *dst, const EC5_Record *src)
{
    if (!dst || !src)
        return;
    const int version = dst->version;
    *dst = *src;
    dst->version = version;
}
