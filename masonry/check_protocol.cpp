// Protocol lines of the compression, buckling and shear checks.  Every line
// is a fixed format of the listing; the values come from the row results
// the checks stored, and the few steps a result does not hold (the
// eccentricity before the minimum, the creep part) are taken again from
// the row with the checks' own rules.  A product's "%s" is the raised dot,
// a "%s" between a value and its limit the relation sign.
#include "masonry/check_protocol.h"

#include <algorithm>
#include <cmath>

#include "common/output.h"
#include "listing/paragraph.h"
#include "masonry/check_context.h"
#include "masonry/check_record.h"
#include "masonry/design_options.h"

namespace {

const char DOT[] = "╬/.╬r";
const int ROW_BOX = 0xF00;

const char TEXT_OK[] = " ≤ 1  ê  ╬Hok";
const char TEXT_FAILED[] = " > 1  ê  ╬HFehler !!";

const char *Tag_Suffix(int tag)
{
    switch (tag) {
    case ROW_TAG_HEAD: return " (oben)";
    case ROW_TAG_FOOT: return " (unten)";
    case ROW_TAG_MID: return " (mittig)";
    default: return "";
    }
}

// The box (only when the check has more than one row) and the row label.
void Row_Label(const Check_Context &c, int i, const Design_Row &row)
{
    if (c.record->uls_row_count > 1)
        File_Printf(c.listing, " ╬{╬R%d}", ROW_BOX);
    if (row.tag == ROW_TAG_NONE)
        File_Printf(c.listing, " LF %d:", i + 1);
    else
        File_Printf(c.listing, " LF %d%s:", i + 1, Tag_Suffix(row.tag));
}

// The label of a buckling row: mid-height on a held wall, none on a
// free-standing one.
void Buckling_Label(const Check_Context &c, int i)
{
    if (c.record->uls_row_count > 1)
        File_Printf(c.listing, " ╬{╬R%d}", ROW_BOX);
    File_Printf(c.listing, " LF %df%s:", i + 1, c.results->support_used > 0 ? " (mittig)" : "");
}

void Tension_Line(const Check_Context &c, const Design_Row &row)
{
    if (c.whole_wall)
        File_Printf(c.listing, " N╬\\Ed╬r = %.2lf kN  ≥  0 ?? \n", row.n);
    else
        File_Printf(c.listing, " n╬\\Ed╬r = %.2lf kN/m  ≥  0 ?? \n", row.n);
}

// N_Ed and one moment, per metre as -n l and m l.
void Forces_Line(const Check_Context &c, double n_ed, double m_ed)
{
    if (c.whole_wall)
        File_Printf(c.listing, " N╬\\Ed╬r = %.2lf kN  M╬\\Ed╬r = %.2lf kNm \n", n_ed, m_ed);
    else
        File_Printf(c.listing, " N╬\\Ed╬r = -n╬\\Ed╬r%sl╬\\w╬r = %.2lf kN  M╬\\Ed╬r = m╬\\Ed╬r%sl╬\\w╬r = %.2lf kNm \n",
                    DOT, n_ed, DOT, m_ed);
}

// The utilisation line with its verdict; U as e_d / r_d, before the
// stored value's cap at 1.
void Utilisation_Line(const Check_Context &c, const char *format, const char *index, double e_d, double r_d)
{
    const double u = r_d > 0.0 ? e_d / r_d : 10.0;
    if (index)
        File_Printf(c.listing, format, index, u);
    else
        File_Printf(c.listing, format, u);
    File_Printf(c.listing, "%s\n", u > 1.001 ? TEXT_FAILED : TEXT_OK);
}

void Resistance_Line(const Check_Context &c, const char *format, double r_d, double e_d)
{
    File_Printf(c.listing, format, DOT, DOT, r_d, Relation_Sign_GE(r_d, e_d), e_d);
}

// --- Compression --------------------------------------------------------

void Compression_Perpendicular(const Check_Context &c, const Design_Row &row, const Check_Row_Result &x)
{
    FILE *f = c.listing;
    const double d = c.d;
    const int e_init = c.ec6 && !c.national;
    const double e = std::fabs(row.m_perp / row.n) + (e_init ? c.results->e_init : 0.0) + c.foot_e;
    Forces_Line(c, x.n_ed, x.m_perp_ed);
    File_Printf(f, " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r");
    if (e_init)
        File_Printf(f, " + e╬\\init╬r");
    if (c.foot_e > 0.0)
        File_Printf(f, " + e╬\\t╬r");
    File_Printf(f, " = %.2lf cm", e * 100.0);
    if (x.e_perp > e) {
        File_Printf(f, "  %s  0.05%sd╬\\w╬r = %.2lf cm", Relation_Sign_LE(e, 0.05 * d), DOT, 5.0 * d);
        File_Printf(f, "  ê  e = %.2lf cm", x.e_perp * 100.0);
    }
    if (x.e_perp > d / 3 + 0.0005)
        File_Printf(f, "  > d╬\\w╬r/3 = %.2lf cm !", d / 3 * 100.0);
    else if (x.e_perp < d / 6)
        File_Printf(f, "  < d╬\\w╬r/6 = %.2lf cm", d / 6 * 100.0);
    else
        File_Printf(f, "  ≤ d╬\\w╬r/3 = %.2lf cm", d / 3 * 100.0);
    File_Printf(f, "\n");
    if (x.cut_perp)
        File_Printf(f, " Ausmitte korrigiert zu e' = d╬\\w╬r/3 = %.3lf m ê M╬\\Ed╬r' = N╬\\Ed╬r%se = %.2lf kNm\n", d / 3,
                    DOT, x.m_perp_used * Row_Scale(c));
    File_Printf(f, " Ñ = 1-2%se/d╬\\w╬r = %.2lf", DOT, x.phi_perp);
    if (x.nrd_perp <= 0.0) {
        File_Printf(f, " ≤ 0  ê  ╬HFehler !!");
        File_Printf(f, "\n");
        return;
    }
    File_Printf(f, "\n");
    Resistance_Line(c, " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ%sA%sf╬\\d╬r = %.2lf kN  %s  N╬\\Ed╬r = %.2lf kN\n",
                    x.nrd_perp, x.n_ed);
    Utilisation_Line(c, " Querschnittsausnutzung U╬\\%s╬r = N╬\\Ed╬r/N╬\\Rd╬r = %.3lf", "p", x.n_ed, x.nrd_perp);
}

void Compression_In_Plane(const Check_Context &c, const Design_Row &row, const Check_Row_Result &x)
{
    FILE *f = c.listing;
    const double l = c.l;
    const double e = std::fabs(row.m_inplane / row.n);
    if (c.options->load_planes == 0)
        File_Printf(f, " ╬Hin Wandebene:\n");
    Forces_Line(c, x.n_ed, x.m_inplane_ed);
    File_Printf(f, " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = %.3lf m", e);
    if (x.e_inplane > e) {
        File_Printf(f, "  %s  0.05%sl╬\\w╬r = %.3lf m", Relation_Sign_LE(e, 0.05 * l), DOT, 0.05 * l);
        File_Printf(f, "  ê  e = %.3lf m", x.e_inplane);
    }
    if (x.e_inplane > l / 3 + 0.0005)
        File_Printf(f, "  > l╬\\w╬r/3 = %.3lf m !", l / 3);
    else if (x.e_inplane < l / 6)
        File_Printf(f, "  < l╬\\w╬r/6 = %.3lf m", l / 6);
    else
        File_Printf(f, "  ≤ l╬\\w╬r/3 = %.3lf m", l / 3);
    File_Printf(f, "\n");
    if (x.cut_inplane)
        File_Printf(f, " Ausmitte korrigiert zu e' = l╬\\w╬r/3 = %.3lf m ê M╬\\Ed╬r' = N╬\\Ed╬r%se = %.2lf kNm\n", l / 3,
                    DOT, x.m_inplane_used * Row_Scale(c));
    File_Printf(f, " Ñ = 1-2%se/l╬\\w╬r = %.2lf", DOT, x.phi_inplane);
    if (x.nrd_inplane <= 0.0) {
        File_Printf(f, " ≤ 0  ê  ╬HFehler !!");
        File_Printf(f, "\n");
        return;
    }
    File_Printf(f, "\n");
    Resistance_Line(c, " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ%sA%sf╬\\d╬r = %.2lf kN  %s  N╬\\Ed╬r = %.2lf kN\n",
                    x.nrd_inplane, x.n_ed);
    Utilisation_Line(c, " Querschnittsausnutzung U╬\\%s╬r = N╬\\Ed╬r/N╬\\Rd╬r = %.3lf", "s", x.n_ed, x.nrd_inplane);
}

void Compression_Biaxial(const Check_Context &c, const Check_Row_Result &x)
{
    FILE *f = c.listing;
    File_Printf(f, " ╬Hin zwei Richtungen:\n");
    File_Printf(f, " N╬\\Ed╬r = %.2lf kN \n", x.n_ed);
    if (x.nrd_biaxial <= 0.0) {
        File_Printf(f, " keine schiefe Biegung  ê  Nachweis nicht erforderlich\n");
        return;
    }
    File_Printf(f, " Abminderungsfaktor Ñ = Ñ╬\\o,u%s╬r%sÑ╬\\o,u%s╬r = %.2lf\n", "p", DOT, "s", x.phi_biaxial);
    Resistance_Line(c, " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ%sA%sf╬\\d╬r = %.2lf kN  %s  N╬\\Ed╬r = %.2lf kN\n",
                    x.nrd_biaxial, x.n_ed);
    Utilisation_Line(c, " Querschnittsausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r = %.3lf", nullptr, x.n_ed, x.nrd_biaxial);
}

// --- Buckling -----------------------------------------------------------

// The creep line; returns e_mk [m].
double Creep_Line(const Check_Context &c, double e, double span, double slenderness, double tolerance,
                  const char *format)
{
    const Masonry_Check_Results &res = *c.results;
    if (res.creep_phi <= tolerance)
        return 0.0;
    if (slenderness <= res.creep_lambda_c + tolerance) {
        File_Printf(c.listing, " Kriechausmitte e╬\\mk╬r = 0, da ┼ = %.2lf ≤ ┼╬\\c╬r = %.0lf\n", slenderness,
                    res.creep_lambda_c);
        return 0.0;
    }
    const double e_mk = 0.002 * res.creep_phi * res.buckling_height * std::sqrt(e / span);
    File_Printf(c.listing, format, DOT, DOT, DOT, e_mk * 100.0, res.creep_lambda_c);
    return e_mk;
}

// Phi_m by the DIN rule (and EC 6 with national rules): 1.14 Phi0 - 0.024
// lambda, at most Phi0.
void Din_Phi_Lines(const Check_Context &c, double phi0, double slenderness, double phim, double span_cm,
                   const char *span_name)
{
    FILE *f = c.listing;
    const double v = 1.14 * phi0 - 0.024 * slenderness;
    File_Printf(f, " Ñ╬\\m╬r = 1.14%sÑ╬\\0╬r-0.024%s┼ = %.2lf", DOT, DOT, v);
    if (v > phi0)
        File_Printf(f, "  %s  Ñ╬\\0╬r = %.2lf", Relation_Sign_LE(v, phi0), phi0);
    if (std::fabs(phim - v) > 1e-9)
        File_Printf(f, "  ê  Ñ╬\\m╬r = %.2lf", phim);
    if (phim < 0.001) {
        File_Printf(f, "\n  ê  Fehler");
        File_Printf(f, ", da e╬\\m╬r > 0.5%s(1-┼%s0.024/1.14)%s%s = %.2lf cm", DOT, DOT, DOT,
                    span_name,
                    0.5 * (1.0 - slenderness * 0.024 / 1.14) * span_cm);
    }
    File_Printf(f, "\n");
}

// Phi_m by EN 1996-1-1 Annex G.
void Annex_G_Lines(const Check_Context &c, double phi0, double phim, double slenderness, double em, double span,
                   double e_mod, int table_na12, const char *a1, const char *u_format)
{
    FILE *f = c.listing;
    const double fk = c.results->material.fk;
    const double reduced = e_mod > 0 ? slenderness * std::sqrt(fk / e_mod) : 0.0;
    const double u = (reduced - 0.063) / (0.73 - 1.17 * em / span);
    File_Printf(f, " Abminderungsfaktor Ñ╬\\m╬r = A╬\\1╬r%se╬/(-u%s╬/u/2)╬r = %.3lf", DOT, DOT, phim);
    File_Printf(f, a1, DOT, phi0);
    File_Printf(f, u_format, DOT, u);
    File_Printf(f, "  ┼ = h╬\\k╬r/d╬\\w╬r%s(f╬\\k╬r/E)╬/0.5╬r = %.2lf", DOT, reduced);
    if (table_na12)
        File_Printf(f, ",  E = %.0lf%sf╬\\k╬r = %.2lf MN/m² (s. Tabelle NA.12, Anmerkung)\n", 700.0, DOT, e_mod);
    else
        File_Printf(f, ",  E = %.2lf MN/m²\n", e_mod);
}

void Buckling_Result(const Check_Context &c, double phim, double nrd, double n_ed, const char *index)
{
    if (phim < 0.001 || nrd <= 0.0)
        return;
    Resistance_Line(c, " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ╬\\m╬r%sA%sf╬\\d╬r = %.2lf kN  %s  N╬\\Ed╬r = %.2lf kN\n",
                    nrd, n_ed);
    Utilisation_Line(c, " Querschnittsausnutzung U╬\\%s╬r = N╬\\Ed╬r/N╬\\Rd╬r = %.3lf", index, n_ed, nrd);
}

void Buckling_Perpendicular(const Check_Context &c, const Design_Row &row, const Check_Row_Result &x)
{
    FILE *f = c.listing;
    const Masonry_Check_Results &res = *c.results;
    const double d = c.d;
    Forces_Line(c, x.buck_n_ed, x.buck_m_perp);
    const double e_load = std::fabs(row.m_perp / row.n);
    File_Printf(f, " Lastausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = %.2lf cm\n", e_load * 100.0);
    const double e0 = e_load + c.foot_e + res.e_init;
    const double e_mk = Creep_Line(c, e0, d, res.slenderness, 0.0005,
                                   " Kriechausmitte e╬\\mk╬r = 0.002%s┌╬\\∞╬r%sh╬\\k╬r%ssqrt((e+e╬\\init╬r)/d╬\\w╬r) = "
                                   "%.2lf cm  (für ┼ > ┼╬\\c╬r = %.0lf)\n");
    const double e = e0 + e_mk;
    File_Printf(f, " Gesamtausmitte e╬\\m╬r = e+e╬\\mk╬r+e╬\\init╬r");
    if (c.foot_e > 0.0)
        File_Printf(f, "+e╬\\t╬r");
    File_Printf(f, " = %.2lf cm", e * 100.0);
    if (x.em_perp > e) {
        File_Printf(f, "  %s  0.05%sd╬\\w╬r = %.2lf cm", Relation_Sign_LE(e, 0.05 * d), DOT, 5.0 * d);
        File_Printf(f, "  ê  e╬\\m╬r = %.2lf cm", x.em_perp * 100.0);
    }
    File_Printf(f, "\n");
    File_Printf(f, " Ñ╬\\0╬r = 1-2%se╬\\m%s╬r/d╬\\w╬r = %.2lf", DOT, "", x.phi0_perp);
    File_Printf(f, "\n");
    if (!c.ec6 || c.national)
        Din_Phi_Lines(c, x.phi0_perp, res.slenderness, x.phim_perp, d * 100.0, "d╬\\w╬r");
    else
        Annex_G_Lines(c, x.phi0_perp, x.phim_perp, res.slenderness, x.em_perp, d, res.material.E, 0,
                      "  mit A╬\\1╬r = 1-2%se╬\\mk╬r/d╬\\w╬r = %.2lf,",
                      "  u = (┼-0.063)/(0.73-1.17%se╬\\mk╬r/d╬\\w╬r) = %.2lf\n");
    Buckling_Result(c, x.phim_perp, x.buck_nrd_perp, x.buck_n_ed, "p");
}

void Buckling_In_Plane(const Check_Context &c, const Design_Row &row, const Check_Row_Result &x)
{
    FILE *f = c.listing;
    const Masonry_Check_Results &res = *c.results;
    const double l = c.l, slenderness = res.slenderness_length;
    File_Printf(f, " ╬HKnicken um die z-Achse:\n");
    Forces_Line(c, x.buck_n_ed, x.buck_m_inplane);
    const double e_load = std::fabs(row.m_inplane / row.n);
    File_Printf(f, " Lastausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = %.3lf m\n", e_load);
    const double e0 = e_load + res.e_init;
    const double e_mk = Creep_Line(c, e0, l, slenderness, 0.001,
                                   " Kriechausmitte e╬\\mk╬r = 0.002%s┌╬\\∞╬r%sh╬\\w╬r%ssqrt((e+e╬\\a╬r)/l╬\\w╬r) = "
                                   "%.2lf cm  (für ┼ > ┼╬\\c╬r = %.0lf)\n");
    const double e = e0 + e_mk;
    File_Printf(f, " Gesamtausmitte e╬\\m╬r = %.2lf cm", e * 100.0);
    if (x.em_inplane > e) {
        File_Printf(f, "  %s  0.05%sl╬\\w╬r = %.2lf cm", Relation_Sign_LE(e, 0.05 * l), DOT, 5.0 * l);
        File_Printf(f, "  ê  e╬\\m╬r = %.2lf cm", x.em_inplane * 100.0);
    }
    File_Printf(f, "\n");
    File_Printf(f, " Ñ╬\\0╬r = 1-2%se╬\\m╬r/l╬\\w╬r = %.2lf", DOT, 1.0 - 2.0 * x.em_inplane / l);
    if (1.0 - 2.0 * x.em_inplane / l < 0.0)
        File_Printf(f, " < 0  ê  Ñ╬\\0╬r = 0");
    File_Printf(f, "\n");
    if (!c.ec6) {
        Din_Phi_Lines(c, x.phi0_inplane, slenderness, x.phim_inplane, l * 100.0, "l╬\\w╬r");
    } else {
        const double e_mod = c.national ? 700.0 * res.material.fk : res.material.E;
        Annex_G_Lines(c, 1.0 - 2.0 * x.em_inplane / l, x.phim_inplane, slenderness, x.em_inplane, l, e_mod,
                      c.national, "  mit A╬\\1╬r = 1-2%se╬\\mk╬r/l╬\\w╬r = %.2lf,",
                      "  u = (┼-0.063)/(0.73-1.17%se╬\\mk╬r/l╬\\w╬r) = %.2lf\n");
    }
    Buckling_Result(c, x.phim_inplane, x.buck_nrd_inplane, x.buck_n_ed, "s");
}

void Buckling_Biaxial(const Check_Context &c, const Check_Row_Result &x)
{
    FILE *f = c.listing;
    if (x.buck_nrd_biaxial <= 0.0) {
        File_Printf(f, " keine schiefe Biegung  ê  Nachweis nicht erforderlich\n");
        return;
    }
    File_Printf(f, " Abminderungsfaktor Ñ╬\\m╬r = Ñ╬\\m%s╬r%sÑ╬\\m%s╬r = %.2lf\n", "p", DOT, "s", x.phim_biaxial);
    Resistance_Line(c, " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ╬\\m╬r%sA%sf╬\\d╬r = %.2lf kN  %s  N╬\\Ed╬r = %.2lf kN\n",
                    x.buck_nrd_biaxial, x.buck_n_ed);
    Utilisation_Line(c, " Querschnittsausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r = %.3lf", nullptr, x.buck_n_ed,
                     x.buck_nrd_biaxial);
}

}  // namespace

void Protocol_Compression_Heading(Check_Context &c)
{
    File_Printf(c.listing, " ╬H╬NNachweis der zentrischen und exzentrischen Druckbeanspruchung╬r\n");
    File_Printf(c.listing, " ╬Sim Grenzzustand der Tragfähigkeit\n");
}

void Protocol_Buckling_Heading(Check_Context &c)
{
    File_Printf(c.listing, " ╬H╬NNachweis der Knicksicherheit╬r\n");
}

void Protocol_Compression_Rows(Check_Context &c)
{
    if (!c.listing)
        return;
    const Masonry_Check_Record &r = *c.record;
    const int planes = c.options->load_planes;
    for (int i = 0; i < r.uls_row_count; i++) {
        const Design_Row &row = r.uls_rows[i];
        const Check_Row_Result &x = c.results->row_results[i];
        if (Row_Is_Empty(row) && !Row_In_Tension(row))
            continue;
        Row_Label(c, i, row);
        if (Row_In_Tension(row)) {
            Tension_Line(c, row);
            continue;
        }
        if (planes != 2)
            Compression_Perpendicular(c, row, x);
        if (planes != 1)
            Compression_In_Plane(c, row, x);
        if (planes == 0 && c.options->oblique_bending && x.u_inplane > 0.001 && x.u_perp > 0.001)
            Compression_Biaxial(c, x);
    }
}

void Protocol_Buckling_Rows(Check_Context &c)
{
    if (!c.listing)
        return;
    const Masonry_Check_Record &r = *c.record;
    const Masonry_Check_Results &res = *c.results;
    if (r.uls_row_count == 0)
        return;
    if (res.slenderness > c.lambda_limit + 0.001)
        File_Printf(c.listing, " Schlankheit ┼ = h╬\\k╬r/d╬\\w╬r > %.0lf  ê  Nachweis nicht zulässig \n", c.lambda_limit);
    if (r.whole_wall_forces && res.slenderness_length > c.lambda_limit + 0.001)
        File_Printf(c.listing, "             ┼ = h╬\\k╬r/l╬\\w╬r > %.0lf  ê  Nachweis nicht zulässig \n",
                    c.lambda_limit);
    for (int i = 0; i < r.uls_row_count; i++) {
        const Design_Row &row = r.uls_rows[i];
        if (row.tag == ROW_TAG_HEAD || row.tag == ROW_TAG_FOOT)
            continue;
        if (Row_Is_Empty(row) && !Row_In_Tension(row))
            continue;
        const Check_Row_Result &x = res.row_results[i];
        Buckling_Label(c, i);
        if (Row_In_Tension(row)) {
            Tension_Line(c, row);
            continue;
        }
        if (res.slenderness > 0.001)
            Buckling_Perpendicular(c, row, x);
        if (r.whole_wall_forces && res.slenderness_length > 0.001)
            Buckling_In_Plane(c, row, x);
        if (c.options->oblique_bending && x.buck_u_inplane > 0.001 && x.buck_u_perp > 0.001)
            Buckling_Biaxial(c, x);
    }
}
