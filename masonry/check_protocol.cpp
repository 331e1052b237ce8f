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

// --- Shear --------------------------------------------------------------

void Shear_Forces_Line(const Check_Context &c, double n_ed, double m_ed, double v_ed)
{
    if (c.whole_wall)
        File_Printf(c.listing, " N╬\\Ed╬r = %.2lf kN  M╬\\Ed╬r = %.2lf kNm  V╬\\Ed╬r = %.2lf kN \n", n_ed, m_ed, v_ed);
    else
        File_Printf(c.listing,
                    " N╬\\Ed╬r = -n╬\\Ed╬r%sl╬\\w╬r = %.2lf kN  M╬\\Ed╬r = m╬\\Ed╬r%sl╬\\w╬r = %.2lf kNm  "
                    "V╬\\Ed╬r = |v╬\\Ed╬r|%sl╬\\w╬r = %.2lf kN \n",
                    DOT, n_ed, DOT, m_ed, DOT, v_ed);
}

double Fvk0_Of(const Check_Context &c) { return c.options->ignore_fvk0 ? 0.0 : c.results->material.fvk0; }

// f_vk0, f_vk = c0 f_vk0 + k sigma (with the limit of the recommended
// values) and f_vd, as the plate shear and whole-wall forces take them.
void Shear_Strength_Lines(const Check_Context &c, double sigma, double fvd)
{
    FILE *f = c.listing;
    const Masonry_Design_Options *o = c.options;
    const double fvk0 = Fvk0_Of(c);
    const int recommended = c.ec6 && !c.national;
    const double k = recommended ? 0.4 : 0.6;
    File_Printf(f, " Haftscherfestigkeit f╬\\vk0╬r = %.2lf N/mm² (Stoßfugen %svermörtelt)\n", fvk0,
                o->head_joint_unmortared ? "un" : "");
    const double c0 = o->head_joint_unmortared ? (c.national ? 2.0 / 3.0 : 0.5) : 1.0;
    const double raw = c0 * fvk0 + k * sigma;
    File_Printf(f, " charakteristische Schubfestigkeit f╬\\vk╬r = f╬\\vk0╬r+╞%s╠╬\\Dd╬r = %.2lf N/mm²  mit  ╞ = %.1lf\n",
                DOT, raw, k);
    const double fvk = Shear_Strength_Used(c, sigma);
    if (recommended && fvk < raw)
        File_Printf(f, "   f╬\\vk╬r > %.3lf%sf╬\\bt╬r  ê  f╬\\vk╬r = %.2lf N/mm²  mit  f╬\\bt╬r = %.2lf N/mm²\n",
                    o->head_joint_unmortared ? 0.045 : 0.065, DOT, fvk, c.results->material.fbt);
    File_Printf(f, " Bemessungswert der Schubfestigkeit f╬\\vd╬r = f╬\\vk╬r/└╬\\M╬r = %.2lf N/mm²\n", fvd);
}

void Factor_C_Line(const Check_Context &c, double factor, int per_metre_plane)
{
    const double given = c.options->shear_factor_c;
    const int recommended = c.ec6 && !c.national;
    if (per_metre_plane && !recommended && given < -0.001) {
        File_Printf(c.listing, " Faktor für die Schubspannungsverteilung (für h╬\\w╬r/l╬\\w╬r≤1.0) 1.0 ≤ c ≤ 1.5 "
                               "(für h╬\\w╬r/l╬\\w╬r≥2.0)\n");
        File_Printf(c.listing, "                                          ê  c = %.2lf  für  h╬\\w╬r/l╬\\w╬r = %.2lf\n",
                    factor, c.h / c.l);
    } else if (!recommended && given >= 0.001) {
        File_Printf(c.listing, " Faktor für die Schubspannungsverteilung (Eingabewert) c = %.2lf\n", factor);
    } else {
        File_Printf(c.listing, " Faktor für die Schubspannungsverteilung c = %.2lf\n", factor);
    }
}

void Plate_Shear_Lines(const Check_Context &c, const Design_Row &row, const Check_Row_Result &x)
{
    FILE *f = c.listing;
    const Masonry_Design_Options *o = c.options;
    const double d = c.d;
    const double e_load = row.m_perp / row.n;
    const double e = x.shear_e_perp;
    File_Printf(f, " ╬Hsenkrecht zur Wandebene (Plattenschub):\n");
    Shear_Forces_Line(c, x.shear_n_ed, x.shear_m_perp, x.shear_v_perp);
    const bool arch = std::fabs(e - e_load) > 1e-12;
    if (arch)
        File_Printf(f, " Auswirkungen des Bogenmodells: e╬\\Bogen╬r = 0.45%sd╬\\w╬r = %.1lf mm\n", DOT, 450.0 * d);
    File_Printf(f, " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r");
    if (arch)
        File_Printf(f, "+e╬\\Bogen╬r");
    File_Printf(f, " = %.1lf mm", std::fabs(e) * 1000.0);
    if (std::fabs(e) > d / 3 + 0.0005)
        File_Printf(f, " > d╬\\w╬r/3 = %.1lf mm !", d / 3 * 1000.0);
    File_Printf(f, "\n");
    const double d_c = std::min(1.5 * (d - 2.0 * std::fabs(e)), d);
    File_Printf(f, " Dicke des überdrückten Querschnitts d╬\\c╬r = 1.5%s(d╬\\w╬r-2%se)", DOT, DOT);
    if (d_c <= 0.001) {
        File_Printf(f, " = %.3lf m ≤ 0  ê  ╬HFehler !!\n", 1.5 * (d - 2.0 * std::fabs(e)));
        return;
    }
    File_Printf(f, " ≤ d╬\\w╬r  ê  d╬\\c╬r = %.2lf cm", d_c * 100.0);
    File_Printf(f, "\n");
    double length = c.l;
    const bool compressed_length = c.national && std::fabs(row.v_inplane) > 0.001;
    if (compressed_length) {
        const double l_c = 1.5 * (c.l - 2.0 * std::fabs(row.m_inplane / row.n));
        length = std::min(l_c, c.l);
        File_Printf(f, " Länge des überdrückten Querschnitts l╬\\c╬r = 1.5%s(l╬\\w╬r-2%se)", DOT, DOT);
        if (length <= 0.001) {
            File_Printf(f, " = %.3lf m ≤ 0  ê  ╬HFehler !!\n", l_c);
            return;
        }
        File_Printf(f, " ≤ l╬\\w╬r  ê  l╬\\c╬r = %.3lf m", length);
        File_Printf(f, "\n");
    }
    const int recommended = c.ec6 && !c.national;
    if (o->shear_alpha >= 0.001 && !recommended) {
        File_Printf(f, " rechnerische Wanddicke (Eingabewert) ║╬\\s╬r");
        File_Printf(f, " = %.1lf cm\n", x.alpha_s_perp * 100.0);
    } else if (c.national && (row.tag == ROW_TAG_NONE || row.tag == ROW_TAG_FOOT)) {
        File_Printf(f, " rechnerische Wanddicke (Wandfuß) ║╬\\s╬r");
        File_Printf(f, " = min(d╬\\w╬r,1.25%sd╬\\c╬r) = %.2lf cm\n", DOT, x.alpha_s_perp * 100.0);
    } else {
        File_Printf(f, " rechnerische Wanddicke ║╬\\s╬r");
        File_Printf(f, " = d╬\\c╬r = %.1lf cm\n", x.alpha_s_perp * 100.0);
    }
    File_Printf(f, " Fläche des überdrückten Querschnitts A╬\\c╬r = d╬\\c╬r%s%s = %.3lf m²\n", DOT,
                compressed_length ? "l╬\\c╬r" : "l╬\\w╬r", x.ac_perp);
    File_Printf(f, " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A╬\\c╬r = %.2lf N/mm²\n", x.sigma_perp);
    Shear_Strength_Lines(c, x.sigma_perp, x.fvd_perp);
    Factor_C_Line(c, Shear_Factor_C_Used(c, 0), 0);
    if (compressed_length)
        Resistance_Line(c, " aufnehmbare Querkraft V╬\\Rd╬r = ║╬\\s╬r%sf╬\\vd╬r%sl╬\\c╬r/c = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN\n",
                        x.vrd_perp, x.shear_v_perp);
    else
        Resistance_Line(c, " aufnehmbare Querkraft V╬\\Rd╬r = ║╬\\s╬r%sf╬\\vd╬r%sl╬\\w╬r/c = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN\n",
                        x.vrd_perp, x.shear_v_perp);
    Utilisation_Line(c, " Querschnittsausnutzung U╬\\%s╬r = V╬\\Ed╬r/V╬\\Rd╬r = %.3lf", "p", x.shear_v_perp, x.vrd_perp);
}

// The wall-plane shear; returns the wall-plane U before a further failure
// mode, or -1 when the compressed length is gone.
double Wall_Plane_Lines(const Check_Context &c, const Design_Row &row, const Check_Row_Result &x, double *factor)
{
    FILE *f = c.listing;
    const Masonry_Design_Options *o = c.options;
    const Masonry_Material &m = c.results->material;
    const double l = c.l, d = c.d;
    const int recommended = c.ec6 && !c.national;
    File_Printf(f, " ╬Hin Wandebene (Scheibenschub):\n");
    Shear_Forces_Line(c, x.shear_n_ed, x.shear_m_inplane, x.shear_v_inplane);
    File_Printf(f, " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r");
    File_Printf(f, " = %.3lf m", x.shear_e_inplane);
    if (x.shear_e_inplane > l / 3 + 0.0005)
        File_Printf(f, " > l╬\\w╬r/3 = %.3lf m !", l / 3);
    File_Printf(f, "\n");
    const double raw = 1.5 * (l - 2.0 * x.shear_e_inplane);
    const double l_c = std::min(raw, l);
    File_Printf(f, " Länge des überdrückten Querschnitts l╬\\c╬r = 1.5%s(l╬\\w╬r-2%se)", DOT, DOT);
    if (l_c <= 0.001) {
        File_Printf(f, " = %.3lf m ≤ 0  ê  ╬HFehler !!\n", raw);
        return -1.0;
    }
    File_Printf(f, " ≤ l╬\\w╬r  ê  l╬\\c╬r = %.3lf m", l_c);
    File_Printf(f, "\n");
    const double sigma = x.shear_n_ed > 0.001 ? x.shear_n_ed * 0.001 / x.ac_inplane : 0.0;
    double fvd, vrd;
    if (!c.whole_wall) {
        if (!recommended && o->shear_alpha < -0.001) {
            File_Printf(f, " rechnerische Wandlänge (Windscheibe) ║╬\\s╬r");
            File_Printf(f, " = min(1.125%sl╬\\w╬r,1.333%sl╬\\c╬r) = %.3lf m\n", DOT, DOT, x.alpha_s_inplane);
        } else if (!recommended && o->shear_alpha >= 0.001) {
            File_Printf(f, " rechnerische Wandlänge (Eingabewert) ║╬\\s╬r");
            File_Printf(f, " = %.3lf m\n", x.alpha_s_inplane);
        } else {
            File_Printf(f, " rechnerische Wandlänge ║╬\\s╬r");
            File_Printf(f, " = l╬\\c╬r = %.3lf m\n", x.alpha_s_inplane);
        }
        File_Printf(f, " Fläche des überdrückten Querschnitts A╬\\c╬r = l╬\\c╬r%sd╬\\w╬r = %.3lf m²\n", DOT, x.ac_inplane);
        File_Printf(f, " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A╬\\c╬r = %.2lf N/mm²\n", sigma);
        const int unmortared = o->head_joint_unmortared;
        const double fvk0 = Fvk0_Of(c) * (unmortared ? 0.5 : 1.0);
        const double fvk1 = fvk0 + 0.4 * sigma;
        const double aerated = o->block_kind == 4 && !unmortared ? 1.2 : 1.0;
        File_Printf(f, " Haftscherfestigkeit f╬\\vk0╬r = %.2lf N/mm² (Stoßfugen %svermörtelt)\n", fvk0,
                    unmortared ? "un" : "");
        File_Printf(f, " charakteristische Schubfestigkeit f╬\\vk1╬r = f╬\\vk0╬r+╞%s╠╬\\Dd╬r = %.2lf N/mm²  mit  ╞ = %.1lf\n",
                    DOT, fvk1, 0.4);
        double fvk2;
        if (!recommended) {
            fvk2 = 0.45 * std::sqrt(m.fbt * m.fbt + m.fbt * sigma) * aerated;
            File_Printf(f, "                                   f╬\\vk2╬r = 0.45%sf╬\\bt╬r%ssqrt(1+╠╬\\Dd╬r/f╬\\bt╬r) = %.2lf N/mm²\n",
                        DOT, DOT, fvk2);
        } else {
            const double share = unmortared ? 0.045 : 0.065 * aerated;
            fvk2 = share * m.fbt;
            File_Printf(f, "                                   f╬\\vk2╬r = %.3lf%sf╬\\bt╬r = %.2lf N/mm²  mit  f╬\\bt╬r = %.2lf N/mm²\n",
                        share, DOT, fvk2, m.fbt);
        }
        fvd = std::min(fvk1, fvk2) / m.gamma_M;
        File_Printf(f, " Bemessungswert der Schubfestigkeit f╬\\vd╬r = min(f╬\\vk1╬r,f╬\\vk2╬r)/└╬\\M╬r = %.2lf N/mm²\n", fvd);
        *factor = Shear_Factor_C_Used(c, 1);
        Factor_C_Line(c, *factor, 1);
        vrd = x.alpha_s_inplane * d * fvd / *factor * 1000.0;
        Resistance_Line(c, " aufnehmbare Querkraft V╬\\Rd╬r = ║╬\\s╬r%sf╬\\vd╬r%sd╬\\w╬r / c = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN\n",
                        vrd, x.shear_v_inplane);
    } else {
        if (!recommended && o->shear_alpha >= 0.001) {
            File_Printf(f, " rechnerische Wandlänge (Eingabewert) ║╬\\s╬r");
            File_Printf(f, " = %.3lf m\n", x.alpha_s_inplane);
        } else if (c.national && (row.tag == ROW_TAG_NONE || row.tag == ROW_TAG_FOOT)) {
            File_Printf(f, " rechnerische Wandlänge ║╬\\s╬r");
            File_Printf(f, " = min(l╬\\w╬r,1.25%sl╬\\c╬r) = %.1lf cm\n", DOT, x.alpha_s_inplane * 100.0);
        } else {
            File_Printf(f, " rechnerische Wandlänge ║╬\\s╬r");
            File_Printf(f, " = l╬\\c╬r = %.3lf m\n", x.alpha_s_inplane);
        }
        File_Printf(f, " Fläche des überdrückten Querschnitts A╬\\c╬r = l╬\\c╬r%sd╬\\w╬r = %.3lf m²\n", DOT, x.ac_inplane);
        File_Printf(f, " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A╬\\c╬r = %.2lf N/mm²\n", sigma);
        fvd = Shear_Strength_Used(c, sigma) / m.gamma_M;
        Shear_Strength_Lines(c, sigma, fvd);
        *factor = Shear_Factor_C_Used(c, 0);
        Factor_C_Line(c, *factor, 0);
        vrd = x.alpha_s_inplane * fvd * d / *factor * 1000.0;
        Resistance_Line(c, " aufnehmbare Querkraft V╬\\Rd╬r = ║╬\\s╬r%sf╬\\vd╬r%sd╬\\w╬r/c = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN\n",
                        vrd, x.shear_v_inplane);
    }
    Utilisation_Line(c, " Querschnittsausnutzung U╬\\%s╬r = V╬\\Ed╬r/V╬\\Rd╬r = %.3lf", "s", x.shear_v_inplane, vrd);
    return vrd > 0.0 ? x.shear_v_inplane / vrd : 10.0;
}

// The shear-compression and gaping modes of EC 6 with national rules, per
// metre of wall, under the conditions the shear check takes them.
void Further_Mode_Lines(const Check_Context &c, const Design_Row &row, const Check_Row_Result &x, double factor)
{
    FILE *f = c.listing;
    const Masonry_Design_Options *o = c.options;
    const Masonry_Material &m = c.results->material;
    const double gamma_m = m.gamma_M;
    const double u_h = o->block_height > 0.0 ? o->bond_overlap / o->block_height : 0.0;
    const bool foot = row.tag == ROW_TAG_NONE || row.tag == ROW_TAG_FOOT;
    if (foot && !o->free_parameters && o->mortar_group == 5 && o->element_masonry && u_h < 0.4) {
        File_Printf(f, " ╬_Schubdruckversagen am Wandfuß╬r (ü/h╬\\St╬r = %.3lf < 0.4):\n", u_h);
        const double l_c1 = c.l - 2.0 * x.shear_e_inplane;
        File_Printf(f, " Länge des überdrückten Querschnitts l╬\\c╬r = l╬\\w╬r-2%se", DOT);
        if (l_c1 <= 0.001) {
            File_Printf(f, " = %.3lf m ≤ 0  ê  ╬HFehler !!\n", l_c1);
        } else {
            File_Printf(f, " = %.3lf m\n", l_c1);
            const double v_rd =
                std::max((m.fk * c.d * l_c1 * 1000.0 - gamma_m * x.shear_n_ed) * u_h / (factor * gamma_m), 0.0);
            File_Printf(f,
                        " aufnehmbare Querkraft V╬\\Rd╬r = (f╬\\k╬r%sd╬\\w╬r%sl╬\\c╬r-└╬\\M╬r%sN╬\\Ed╬r)%s(ü/h╬\\St╬r)/"
                        "(└╬\\M╬r%sc) = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN\n",
                        DOT, DOT, DOT, DOT, DOT, v_rd, Relation_Sign_GE(v_rd, x.shear_v_inplane), x.shear_v_inplane);
            Utilisation_Line(c, " Querschnittsausnutzung U╬\\%s╬r = V╬\\Ed╬r/V╬\\Rd╬r = %.3lf", "s", x.shear_v_inplane, v_rd);
        }
    }
    if ((row.tag == ROW_TAG_NONE || row.tag == ROW_TAG_MID) && o->head_joint_unmortared && o->element_masonry &&
        o->block_length < o->block_height) {
        const double l_st = o->block_length, h_st = o->block_height;
        const double v_rd = 2.0 / 3.0 * (l_st / h_st + l_st * 0.001 / c.h) * x.shear_n_ed / gamma_m;
        File_Printf(f, " ╬_Fugenversagen durch Klaffen der Lagerfugen in Wandmitte╬r (h╬\\St╬r > l╬\\St╬r):\n");
        File_Printf(f,
                    " aufnehmbare Querkraft V╬\\Rd╬r = 2/3%s(l╬\\St╬r/h╬\\St╬r+l╬\\St╬r/h╬\\w╬r)%sN╬\\Ed╬r/└╬\\M╬r = %.2lf kN"
                    "  %s  V╬\\Ed╬r = %.2lf kN\n",
                    DOT, DOT, v_rd, Relation_Sign_GE(v_rd, x.shear_v_inplane), x.shear_v_inplane);
        Utilisation_Line(c, " Querschnittsausnutzung U╬\\%s╬r = V╬\\Ed╬r/V╬\\Rd╬r = %.3lf", "s", x.shear_v_inplane, v_rd);
    }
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

void Protocol_Shear_Heading(Check_Context &c) { File_Printf(c.listing, " ╬H╬NNachweis bei Schubbeanspruchung╬r\n"); }

void Protocol_Shear_Rows(Check_Context &c)
{
    if (!c.listing)
        return;
    const Masonry_Check_Record &r = *c.record;
    for (int i = 0; i < r.uls_row_count; i++) {
        const Design_Row &row = r.uls_rows[i];
        if (!(std::fabs(row.v_inplane) >= 0.001 || std::fabs(row.v_perp) >= 0.001))
            continue;
        if (Row_Is_Empty(row) && !Row_In_Tension(row))
            continue;
        const Check_Row_Result &x = c.results->row_results[i];
        Row_Label(c, i, row);
        if (Row_In_Tension(row)) {
            Tension_Line(c, row);
            continue;
        }
        File_Printf(c.listing, "\n");
        if (std::fabs(row.v_perp) > 0.001)
            Plate_Shear_Lines(c, row, x);
        if (std::fabs(row.v_inplane) > 0.001) {
            double factor = 1.0;
            if (Wall_Plane_Lines(c, row, x, &factor) >= 0.0 && c.national && !c.whole_wall)
                Further_Mode_Lines(c, row, x, factor);
        }
    }
}

void Protocol_Buckling_Length(FILE *f, const Masonry_Design_Options *o, const Buckling_Length_Steps &s)
{
    if (!f)
        return;
    const double d = s.d, e = s.e;
    File_Printf(f, " ╬H╬NErmittlung des Knicklängenbeiwerts");
    if (s.support_kind < 1) {
        File_Printf(f, "\n");
        File_Printf(f, " für freistehende Wände:\n");
        File_Printf(f, " ╗╬\\k╬r = 2%ssqrt(1 + 2%sN╬\\od╬r/N╬\\ud╬r) / 3 = %.3lf  mit  N╬\\od╬r/N╬\\ud╬r ≈ %.1lf\n", DOT, DOT,
                    s.hk / s.h, s.r);
        return;
    }
    // The slab support.
    if (o->buckling_input_mode == 1) {
        File_Printf(f, "\n");
    } else if (!o->slab_full_bearing) {
        File_Printf(f, " einer Holzbalkendecke");
        File_Printf(f, "╬r ╦╬\\2╬r = %.1lf\n", s.rho2);
    } else if (!s.ec6 || s.national) {
        File_Printf(f, " einer flächig aufgelagerten Massivdecke\n");
        if (e < d / 6 + 0.0005) {
            File_Printf(f, " ╦╬\\2╬r = %.2lf für e╬\\d╬r = %.2lf cm ≤ d╬\\w╬r/6 = %.2lf cm", s.rho2, e * 100.0, d / 6 * 100.0);
            File_Printf(f, " mit e╬\\d╬r: maximale Ausmitte im GZT am Wandkopf\n");
        } else if (e > d / 3 - 0.0005) {
            File_Printf(f, " ╦╬\\2╬r = %.1lf für e╬\\d╬r = %.2lf cm ≥ d╬\\w╬r/3 = %.2lf cm", s.rho2, e * 100.0, d / 3 * 100.0);
            File_Printf(f, " mit e╬\\d╬r: maximale Ausmitte im GZT am Wandkopf\n");
        } else {
            File_Printf(f, " ╦╬\\2╬r = %.3lf für d╬\\w╬r/6 = %.2lf cm ≤ e╬\\d╬r = %.2lf cm ≤ %.3lf m = d╬\\w╬r/3\n", s.rho2,
                        d / 6 * 100.0, e * 100.0, d / 3);
        }
    } else {
        File_Printf(f, " einer Stahlbetondecke\n");
        if (e < d / 4 + 0.0005)
            File_Printf(f, " ╦╬\\2╬r = %.2lf für e╬\\d╬r = %.2lf cm ≤ d╬\\w╬r/4 = %.3lf m", s.rho2, e * 100.0, d / 4);
        else
            File_Printf(f, " ╦╬\\2╬r = %.2lf für e╬\\d╬r = %.2lf cm > d╬\\w╬r/4 = %.3lf m", s.rho2, e * 100.0, d / 4);
        File_Printf(f, "\n");
    }
    // The support kind.
    const double beta = s.h > 0.0 ? s.hk / s.h : 0.0;
    switch (s.support_kind) {
    case 1:
        if (!s.ec6)
            File_Printf(f, " zweiseitig gehaltene Wand: ╗╬\\k╬r = ╗╬\\k1╬r = %.3lf\n", beta);
        else
            File_Printf(f, " zweiseitig gehaltene Wand: ╗╬\\k╬r = ╦╬\\2╬r = %.3lf\n", beta);
        break;
    case 2:
        File_Printf(f, " dreiseitig gehaltene Wand:");
        if (!s.ec6) {
            File_Printf(f, " ╗╬\\k╬r = ╗╬\\k1╬r / (1 + sq(╗╬\\k1╬r h╬\\w╬r / (3 l╬\\w╬r))) ≥ 0.3 = %.3lf\n", beta);
        } else {
            File_Printf(f, " ╗╬\\k╬r = ╦╬\\2╬r / (1 + (║╬\\3╬r%s╦╬\\2╬r%sh╬\\w╬r/(3%sl╬\\w╬r))²) = %.3lf  mit  ║╬\\3╬r = %.2lf\n",
                        DOT, DOT, DOT, s.rho_raw, s.alpha3);
            if (s.rho_raw < 0.3)
                File_Printf(f, " ╗╬\\k╬r < 0.3  ê  ╗╬\\k╬r = 0.3\n");
        }
        break;
    case 3:
        File_Printf(f, " vierseitig gehaltene Wand");
        if (!s.ec6 && s.l < s.h) {
            File_Printf(f, " mit h╬\\w╬r > l╬\\w╬r: ╗╬\\k╬r = 0.5 l╬\\w╬r / h╬\\w╬r = %.3lf\n", beta);
        } else if (s.ec6 && s.alpha4 * s.h / s.l > 1.0) {
            File_Printf(f, ":");
            File_Printf(f, " ╗╬\\k╬r = l╬\\w╬r / (2%s║╬\\4╬r%sh╬\\w╬r) = %.3lf  mit  ║╬\\4╬r = %.2lf\n", DOT, DOT, beta,
                        s.alpha4);
        } else {
            File_Printf(f, ":");
            File_Printf(f, " ╗╬\\k╬r = ╦╬\\2╬r / (1 + (║╬\\4╬r%s╦╬\\2╬r%sh╬\\w╬r/l╬\\w╬r)²) = %.3lf  mit  ║╬\\4╬r = %.2lf\n",
                        DOT, DOT, beta, s.ec6 ? s.alpha4 : 1.0);
        }
        break;
    default:
        break;
    }
}
