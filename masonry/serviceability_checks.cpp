// The two serviceability checks that close an engine call: the limit of
// the planned eccentricities (a third of the thickness and of the length)
// on the rare and, under EC 6 in the wall plane, the frequent combination,
// and the limit of the edge strain of a gaping section.  They work on the
// record's serviceability row sets and write one Sls_Row_Result or
// Strain_Row_Result per row.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "annex/active_annex.h"
#include "common/geometry.h"
#include "common/print_format.h"
#include "masonry/check_context.h"
#include "masonry/check_record.h"

namespace {

const char TEXT_E_BEYOND_D3[] = "e>d╬\\w╬r/3";
const char TEXT_E_BEYOND_L3[] = "e>l╬\\w╬r/3";
const char TEXT_E_WITHIN_D6[] = "e≤d╬\\w╬r/6";
const char TEXT_E_WITHIN_L6[] = "e≤l╬\\w╬r/6";
const char TEXT_STRAIN_EXCEEDED[] = "╛╬\\Z╬r>╛╬\\R╬r";

const double STRAIN_LIMIT = 1e-4;   // eps_R of the edge under tension

// The in-plane eccentricity of one row against l/3.
void Planned_Inplane(Check_Context &c, const Design_Row &row, Sls_Row_Result &x)
{
    const double scale = Row_Scale(c);
    if (Row_In_Tension(row)) {
        *c.status |= CHECK_FAILED | CHECK_TENSION;
        Append_Result(x.inplane_text, CHECK_TEXT, CHECK_TEXT_TENSION);
        x.u_inplane = -1.0;
        return;
    }
    if (Row_Is_Empty(row))
        return;
    x.n_inplane = Row_N_Ed(c, row);
    x.m_inplane = row.m_inplane * scale;
    const double e = std::fabs(row.m_inplane / row.n);
    x.e_inplane = e;
    x.m_inplane_used = row.m_inplane;
    if (e <= c.l / 3.0 + 0.0005) {
        Append_Result(x.inplane_text, CHECK_TEXT, CHECK_TEXT_OK);
        x.u_inplane = 3.0 * std::min(e, c.l / 3.0) / c.l;
    } else {
        Append_Result(x.inplane_text, CHECK_TEXT, TEXT_E_BEYOND_L3);
        *c.status |= CHECK_FAILED | CHECK_PLANNED_ECCENTRICITY;
        x.u_inplane = 3.0 * e / c.l;
    }
}

// The perpendicular eccentricity of one row against d/3, with the cut to
// d/3 under EC 6 where the record allows it.
void Planned_Perpendicular(Check_Context &c, const Design_Row &row, Sls_Row_Result &x)
{
    const double scale = Row_Scale(c);
    const double n_k = Row_N_Ed(c, row);
    x.n_k = n_k;
    x.m_k = row.m_perp * scale;
    const double e = std::fabs(row.m_perp / row.n);
    x.e_perp = e;
    x.m_perp_used = row.m_perp;
    if (e <= c.d / 3.0 + 0.0005) {
        Append_Result(x.perp_text, CHECK_TEXT, CHECK_TEXT_OK);
        x.u_perp = 3.0 * std::min(e, c.d / 3.0) / c.d;
    } else if (c.ec6 && c.record->allow_e_cut) {
        char word[CHECK_TEXT];
        Format_Snprintf(word, sizeof word, "e╬\\k╬r' = %.2lf cm", 100.0 * c.d / 3.0);
        Append_Result(x.perp_text, CHECK_TEXT, word);
        *c.status |= CHECK_E_CUT;
        x.m_perp_used = n_k * c.d / 3.0 * Sign_With_Tolerance(row.m_perp) / scale;
        x.cut_perp = 1;
        x.u_perp = 1.0;
    } else {
        Append_Result(x.perp_text, CHECK_TEXT, TEXT_E_BEYOND_D3);
        *c.status |= CHECK_FAILED | CHECK_PLANNED_ECCENTRICITY;
        x.u_perp = 3.0 * e / c.d;
    }
}

// One direction of the edge strain: span d (perpendicular) or l (in the
// plane), across the other dimension.
struct Strain_Side {
    double *e, *sigma, *eps_d, *eps_z, *eps_limit;
    char *text;
    const char *beyond_third, *within_sixth;
};

void Edge_Strain_Side(Check_Context &c, double n_k, double moment, double n, double span, double across, double e_m,
                      const Strain_Side &s)
{
    const double e = std::fabs(moment / n);
    *s.e = e;
    if (e > span / 3.0 + 0.0005) {
        Append_Result(s.text, CHECK_TEXT, s.beyond_third);
        *c.status |= CHECK_FAILED | CHECK_STRAIN_ECCENTRICITY;
        return;
    }
    if (e < span / 6.0 + 0.0005) {
        // Fully compressed: no edge under tension.
        Append_Result(s.text, CHECK_TEXT, s.within_sixth);
        *s.sigma = n_k / (across * span) * (1.0 + 6.0 * e / span) * 0.001;
        return;
    }
    const double compressed = std::min(1.5 * (span - 2.0 * e), span);
    *s.sigma = 2.0 * n_k * 0.001 / (across * compressed);
    *s.eps_d = *s.sigma / e_m;
    *s.eps_z = compressed > 0.0 ? *s.eps_d * (span / compressed - 1.0) : 10.0;
    *s.eps_limit = STRAIN_LIMIT;
    if (*s.eps_z > STRAIN_LIMIT) {
        *c.status |= CHECK_FAILED | CHECK_EDGE_STRAIN;
        Append_Result(s.text, CHECK_TEXT, TEXT_STRAIN_EXCEEDED);
    } else {
        Append_Result(s.text, CHECK_TEXT, CHECK_TEXT_OK);
    }
}

}  // namespace

void Run_Planned_Eccentricity_Check(Check_Context &c)
{
    const Masonry_Check_Record &r = *c.record;
    Masonry_Check_Results &res = *c.results;
    const int load_planes = c.options->load_planes;
    const int frequent = c.ec6 && load_planes != 1 ? r.sls2_row_count : 0;
    if (r.sls_row_count == 0 && (!c.ec6 || frequent == 0)) {
        Note_No_Loads(c);
        return;
    }
    for (int i = 0; i < r.sls_row_count; i++)
        Planned_Rare_Row(c, r.sls_rows[i], res.sls_results[i]);
    // Under EC 6 the in-plane limit holds for the frequent combination.
    for (int i = 0; i < frequent; i++)
        Planned_Frequent_Row(c, r.sls2_rows[i], res.sls_results[i]);
}

void Planned_Rare_Row(Check_Context &c, const Design_Row &row, Sls_Row_Result &x)
{
    if (row.tag == ROW_TAG_MID)
        return;
    if (Row_In_Tension(row)) {
        // Under EC 6 the in-plane part belongs to the frequent set.
        *c.status |= CHECK_FAILED | CHECK_TENSION;
        Append_Result(x.perp_text, CHECK_TEXT, CHECK_TEXT_TENSION);
        x.u_perp = -1.0;
        if (!c.ec6) {
            Append_Result(x.inplane_text, CHECK_TEXT, CHECK_TEXT_TENSION);
            x.u_inplane = -1.0;
        }
        return;
    }
    if (Row_Is_Empty(row))
        return;
    if (c.options->load_planes != 2)
        Planned_Perpendicular(c, row, x);
    if (!c.ec6)
        Planned_Inplane(c, row, x);
}

void Planned_Frequent_Row(Check_Context &c, const Design_Row &row, Sls_Row_Result &x)
{
    if (row.tag != ROW_TAG_HEAD && row.tag != ROW_TAG_MID)
        Planned_Inplane(c, row, x);
}

int Run_Edge_Strain_Check(Check_Context &c)
{
    const Masonry_Check_Record &r = *c.record;
    Masonry_Check_Results &res = *c.results;
    Masonry_Material &m = res.material;
    m.gamma_M0 = c.ec6 ? Get_EC6_Params()->gamma_M_serviceability : 1.0;
    m.zeta = 1.0;
    if (Derive_Masonry_Material(&m))
        return 1;
    const double e_m = 1000.0 * m.fk;
    const int frequent = c.options->strain_combination == 1;
    const Design_Row *rows = frequent ? r.sls2_rows : r.sls_rows;
    const int count = frequent ? r.sls2_row_count : r.sls_row_count;
    if (count == 0) {
        Note_No_Loads(c);
        return 0;
    }
    const double scale = Row_Scale(c);
    for (int i = 0; i < count; i++) {
        const Design_Row &row = rows[i];
        if (row.tag == ROW_TAG_MID)
            continue;
        Strain_Row_Result &x = res.strain_results[i];
        if (Row_In_Tension(row)) {
            *c.status |= CHECK_FAILED | CHECK_TENSION;
            Append_Result(x.perp_text, CHECK_TEXT, CHECK_TEXT_TENSION);
            Append_Result(x.inplane_text, CHECK_TEXT, CHECK_TEXT_TENSION);
            x.eps_z_perp = 1.0;
            continue;
        }
        if (Row_Is_Empty(row))
            continue;
        const double n_k = Row_N_Ed(c, row);
        x.n_k = n_k;
        x.m_inplane = row.m_inplane * scale;
        x.m_perp = row.m_perp * scale;
        Edge_Strain_Side(c, n_k, row.m_perp, row.n, c.d, c.l, e_m,
                         {&x.e_perp, &x.sigma_perp, &x.eps_d_perp, &x.eps_z_perp, &x.eps_limit_perp, x.perp_text,
                          TEXT_E_BEYOND_D3, TEXT_E_WITHIN_D6});
        Edge_Strain_Side(c, n_k, row.m_inplane, row.n, c.l, c.d, e_m,
                         {&x.e_inplane, &x.sigma_inplane, &x.eps_d_inplane, &x.eps_z_inplane, &x.eps_limit_inplane,
                          x.inplane_text, TEXT_E_BEYOND_L3, TEXT_E_WITHIN_L6});
    }
    return 0;
}
