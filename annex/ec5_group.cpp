// EC 5 group: standard values and the German preset, the "#EC5" section
// body with its seventeen versions, comparison and copy (record in
// annex/ec5_group.h).
#include "annex/ec5_group.h"

#include <cmath>
#include <cstdlib>

#include "common/number_text.h"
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

// The item reader of one body: every item must be read and in range; the
// first failure sets ok to false and every later item fails at once.
struct Body {
    FILE *f;
    bool ok = true;
    // Any number of decimals: the writer keeps every value whole.
    void Real(double *x, Real_Range r) { ok = ok && Scan_NAD_Real_Whole(f, x, r.low, r.high); }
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
        b.Real(&w->gamma_M_solid, kGamma);
        b.Real(&w->gamma_M_glulam, kGamma);
        b.Real(&w->gamma_M_accidental, kGamma);
        for (int s = 0; s < 3; ++s)
            for (int d = 0; d < 5; ++d)
                b.Real(&w->kmod[d][s], kKmod);
        for (double &k : w->kdef)
            b.Real(&k, kKdef);
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 3; ++i)
                b.Real(&w->deflection[i][side], kLimit);
    }
    if (v >= 8) {
        b.Int(&w->kcr_mode, 0, 2);
        b.Real(&w->kcr_solid, kKcr);
        b.Real(&w->kcr_others, kKcr);
    }
    if (v >= 9)
        b.Int(&w->wnet_combination, 0, 2);
    if (v >= 10) {
        b.Int(&w->fire_flag, -1000000, 1000000);
        b.Real(&w->gamma_M_fi, kGamma);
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

namespace {

// The body's writer: texts as they are, each real with its old format
// where that shows it exactly and whole otherwise, so a value typed with
// more decimals than two survives the annex file.  last is the result of
// the last write, negative from the first failure on.
struct Body_Writer {
    FILE *f;
    int last = 0;
    void Text(const char *text)
    {
        if (last >= 0)
            last = Format_Fprintf(f, "%s", text);
    }
    void Int(const char *format, int v)
    {
        if (last >= 0)
            last = Format_Fprintf(f, format, v);
    }
    void Real(const char *format, double v)
    {
        if (last >= 0) {
            const std::string text = Exact_Real_Text(format, v);
            last = Format_Fprintf(f, "%s", text.c_str());
        }
    }
};

}  // namespace

int Write_EC5_Params(FILE *stream, const EC5_Record *g)
{
    if (!stream || !g)
        return 0;
    Body_Writer w{stream};
    w.Int(" %d\n", 17);
    w.Int(" %d\n", g->header);
    w.Int(" %d\n", g->na1_switch);
    w.Int(" %d", g->kcr_mode == 0 ? 1 : 0);
    // The older places of values that stand again further on.
    for (double v : {g->kcr_solid, g->kcr_solid, g->kcr_others})
        w.Real(" %lf", v);
    w.Int("\n %d\n", g->na11_switch);
    for (double v :
         {g->gamma_M_solid, g->gamma_M_glulam, g->gamma_M_lvl, g->gamma_M_particle, g->gamma_M_hard, g->gamma_M_medium})
        w.Real(" %lf", v);
    w.Text("\n");
    for (double v : {g->gamma_M_mdf, g->gamma_M_soft, g->gamma_M_connections, g->gamma_M_plates, g->gamma_M_accidental})
        w.Real(" %lf", v);
    w.Text("\n");
    w.Real(" %lf", g->gamma_M_steel);
    w.Real(" %lf", g->gamma_M_gypsum);
    w.Int("\n %d\n", g->na4_switch);
    w.Int(" %d\n", g->na15_switch);
    w.Int(" %d\n", g->threaded_rods);
    w.Int(" %d", g->ltb_by_annex);
    w.Int(" %d\n", g->simplified_fasteners);
    w.Int(" %d", g->na1_index_b);
    for (double v : {g->gamma_M_solid, g->gamma_M_glulam, g->gamma_M_accidental})
        w.Real(" %.2f", v);
    w.Text("\n");
    for (int s = 0; s < 3; ++s) {
        for (int d = 0; d < 5; ++d)
            w.Real(" %.2f", g->kmod[d][s]);
        w.Text("\n");
    }
    for (double v : g->kdef)
        w.Real(" %.2f", v);
    w.Text("\n");
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 3; ++i)
            w.Real(" %.0f", g->deflection[i][side]);
    w.Int(" %d", g->kcr_mode);
    w.Real(" %.2f", g->kcr_solid);
    w.Real(" %.2f", g->kcr_others);
    w.Int(" %d", g->wnet_combination);
    w.Int(" %d", g->fire_flag);
    w.Real(" %.2f", g->gamma_M_fi);
    w.Text("\n");
    for (int v : {g->na21_switch, g->na20_switch, g->na816_switch, g->na86_switch})
        w.Int(" %d  \n", v);
    for (double v : {g->kshape_factor, g->kshape_max, g->ltb_factor})
        w.Real(" %f", v);
    w.Text("\n");
    w.Real(" %lf \n", g->gamma_M_clt);
    return w.last;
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
