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
#include "material/masonry_values.h"

namespace {

// Passed as an argument for the "%s" placeholders of a product, so a format with two products
// takes DOT twice, ahead of or between its numbers. The count and order of these arguments must
// follow the format string exactly, since the string gives the compiler no named link to them.
const char DOT[] = "╬/.╬r";
const int ROW_BOX = 0xF00;

// Both verdict texts begin with the relation to 1, so they follow straight after a printed
// utilisation. They carry no line break; Utilisation_Line adds it.
const char TEXT_OK[] = " ≤ 1  ê  ╬Hok";
const char TEXT_FAILED[] = " > 1  ê  ╬HFehler !!";

// The suffix brings its own leading blank, so it can be joined directly to the row number. An
// untagged or unlisted tag gives an empty text instead of a null pointer, which keeps the result
// valid for a "%s".
const char *Tag_Suffix(int tag)
{
    switch (tag) {
    case ROW_TAG_HEAD: return " (oben)";
    case ROW_TAG_FOOT: return " (unten)";
    case ROW_TAG_MID: return " (mittig)";
    default: return "";
    }
}

// The box (only when the check has more than one row: count, by default
// the ultimate rows) and the row label.
void Row_Label(const Check_Context &c, int i, const Design_Row &row, int count = -1)
{
    // A negative count stands for the ultimate rows. The serviceability checks pass the length of
    // their own table, because the box depends on how many rows that table has, not on the
    // ultimate rows.
    if ((count < 0 ? c.record->uls_row_count : count) > 1)
        File_Printf(c.listing, " ╬{╬R%d}", ROW_BOX);
    // The number is the row's index in the record plus one. Rows that the callers skip still use
    // up their number, so "LF 3" stays the third row of the table even when the first two are not
    // listed.
    if (row.tag == ROW_TAG_NONE)
        File_Printf(c.listing, " LF %d:", i + 1);
    else
        File_Printf(c.listing, " LF %d%s:", i + 1, Tag_Suffix(row.tag));
}

// The label of a buckling row: mid-height on a held wall, none on a
// free-standing one.
void Buckling_Label(const Check_Context &c, int i)
{
    // Unlike Row_Label this label ignores the row's own tag: the suffix follows from the support
    // the buckling check used. Head and foot rows have been filtered out by the caller before this
    // point.
    if (c.record->uls_row_count > 1)
        File_Printf(c.listing, " ╬{╬R%d}", ROW_BOX);
    File_Printf(c.listing, " LF %df%s:", i + 1, c.results->support_used > 0 ? " (mittig)" : "");
}

// Replaces all further lines of a row in tension. The force is printed with the sign of the row,
// where tension is positive, whereas the other lines print compression as a positive N_Ed. The
// line continues the row label and ends it with a line break.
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
    // Both arguments are already totals of the wall in kN and kNm; the longer text merely explains
    // where they come from. With n = -50 kN/m and l = 2 m the caller hands over 100, and nothing
    // is multiplied here.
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
    // A resistance of zero or less cannot be divided by and is given the fixed utilisation 10,
    // which reads as a clear failure. With E_d = 120 and R_d = 100 the line shows 1.200 and the
    // failure text.
    const double u = r_d > 0.0 ? e_d / r_d : 10.0;
    // The index fills a "%s" ahead of the number. A null index means that the format has no such
    // placeholder, so the format and this argument have to be chosen together.
    if (index)
        File_Printf(c.listing, format, index, u);
    else
        File_Printf(c.listing, format, u);
    // The limit is 1.001 and not 1, so rounding in the last printed digit does not turn a fully
    // used section into a failure: 1.0008 is printed as 1.001 and still passes.
    File_Printf(c.listing, "%s\n", u > 1.001 ? TEXT_FAILED : TEXT_OK);
}

// The format must hold two dots, the resistance, the relation sign and the action, in this order.
// Note that the resistance comes before the action in this argument list, while Utilisation_Line
// takes them the other way round.
void Resistance_Line(const Check_Context &c, const char *format, double r_d, double e_d)
{
    File_Printf(c.listing, format, DOT, DOT, r_d, Relation_Sign_GE(r_d, e_d), e_d);
}

// --- Compression --------------------------------------------------------

// The texts of one direction of the compression check: perpendicular to
// the wall (span d, eccentricities in cm) and in its plane (span l, in m).
struct Direction_Texts {
    // Lengths are held in metres and multiplied by this factor where a text of the table states
    // its own unit: 100 gives cm across the wall, 1 leaves m in the plane. The "cut" text is the
    // exception; it is written in metres for both directions.
    double unit;                // m to the unit of the lines
    const char *minimum;        // REL, dot, 0.05 span
    const char *raised;         // e after the minimum
    const char *beyond_third, *below_sixth, *within_third;
    const char *cut;            // span/3, dot, M'
    const char *phi;            // dot, Phi
    const char *index;          // of U
};

// The entries are matched to Direction_Texts by position, so a new member has to be inserted at
// the same place in both tables. Each format also has to keep the placeholders that
// Compression_Steps fills, in the same order.
const Direction_Texts Perpendicular_Texts = {
    100.0,
    "  %s  0.05%sd╬\\w╬r = %.2lf cm",
    "  ê  e = %.2lf cm",
    "  > d╬\\w╬r/3 = %.2lf cm !",
    "  < d╬\\w╬r/6 = %.2lf cm",
    "  ≤ d╬\\w╬r/3 = %.2lf cm",
    " Ausmitte korrigiert zu e' = d╬\\w╬r/3 = %.3lf m ê M╬\\Ed╬r' = N╬\\Ed╬r%se = %.2lf kNm\n",
    " Ñ = 1-2%se/d╬\\w╬r = %.2lf",
    "p",
};
const Direction_Texts In_Plane_Texts = {
    1.0,
    "  %s  0.05%sl╬\\w╬r = %.3lf m",
    "  ê  e = %.3lf m",
    "  > l╬\\w╬r/3 = %.3lf m !",
    "  < l╬\\w╬r/6 = %.3lf m",
    "  ≤ l╬\\w╬r/3 = %.3lf m",
    " Ausmitte korrigiert zu e' = l╬\\w╬r/3 = %.3lf m ê M╬\\Ed╬r' = N╬\\Ed╬r%se = %.2lf kNm\n",
    " Ñ = 1-2%se/l╬\\w╬r = %.2lf",
    "s",
};

// What one direction of a row stored.
struct Direction_Result {
    // e_raw is the eccentricity recomputed from the row, e_used the one the check stored; their
    // difference shows whether the minimum governed. Lengths are in metres. The callers fill this
    // struct with a brace list, so the order of the members matters.
    double e_raw, e_used, m_used, phi, nrd;
    int cut;
};

// From the minimum eccentricity to the utilisation, after the line's
// " Ausmitte e = ..." start.
void Compression_Steps(const Check_Context &c, const Direction_Texts &t, double span, const Direction_Result &r,
                       double n_ed)
{
    FILE *f = c.listing;
    // The minimum is mentioned when it raised the value. For span 0.24 m and e_raw = 0.5 cm the
    // minimum is 0.05 x 24 = 1.20 cm, and the line goes on with e = 1.20 cm. Otherwise the line
    // goes straight to the comparison with the span.
    if (r.e_used > r.e_raw) {
        File_Printf(f, t.minimum, Relation_Sign_LE(r.e_raw, 0.05 * span), DOT, 0.05 * span * t.unit);
        File_Printf(f, t.raised, r.e_used * t.unit);
    }
    // The three texts divide the span at one third and one sixth. For 24 cm these are 8 cm and 4
    // cm; the half millimetre of tolerance lets 8.04 cm still count as within the third, while
    // 8.06 cm is beyond it.
    if (r.e_used > span / 3 + 0.0005)
        File_Printf(f, t.beyond_third, span / 3 * t.unit);
    else if (r.e_used < span / 6)
        File_Printf(f, t.below_sixth, span / 6 * t.unit);
    else
        File_Printf(f, t.within_third, span / 3 * t.unit);
    File_Printf(f, "\n");
    // When the check cut the eccentricity back to a third of the span, the moment that belongs to
    // the cut value is shown. Row_Scale brings the stored moment to the unit of the line, as the
    // forces above are wall totals.
    if (r.cut)
        File_Printf(f, t.cut, span / 3, DOT, r.m_used * Row_Scale(c));
    File_Printf(f, t.phi, DOT, r.phi);
    // Without a resistance the Phi line itself is completed with the failure text, and the
    // resistance and utilisation lines are left out. This happens for instance at e = span/2,
    // where Phi = 1 - 2e/span becomes 0.
    if (r.nrd <= 0.0) {
        File_Printf(f, " ≤ 0  ê  ╬HFehler !!");
        File_Printf(f, "\n");
        return;
    }
    File_Printf(f, "\n");
    Resistance_Line(c, " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ%sA%sf╬\\d╬r = %.2lf kN  %s  N╬\\Ed╬r = %.2lf kN\n", r.nrd,
                    n_ed);
    Utilisation_Line(c, " Querschnittsausnutzung U╬\\%s╬r = N╬\\Ed╬r/N╬\\Rd╬r = %.3lf", t.index, n_ed, r.nrd);
}

// Lists the check across the wall. The eccentricity before the minimum is not stored, so it is
// rebuilt here from the row; the remaining figures are the stored ones. The row must have a
// nonzero n, which the caller ensures by sorting out empty and tension rows first.
void Compression_Perpendicular(const Check_Context &c, const Design_Row &row, const Check_Row_Result &x)
{
    FILE *f = c.listing;
    // In the compression check the initial eccentricity belongs to the recommended values of EC 6
    // alone; DIN and the national rules go without it. The same flag controls the number and the
    // term in the printed formula, so both stay in step.
    const int e_init = c.ec6 && !c.national;
    // M/N is the same per metre and for the whole wall, so the row's values can be divided without
    // scaling. The sum has to match the one of the check, otherwise Compression_Steps would report
    // a raised minimum that never governed.
    const double e = std::fabs(row.m_perp / row.n) + (e_init ? c.results->e_init : 0.0) + c.foot_e;
    Forces_Line(c, x.n_ed, x.m_perp_ed);
    File_Printf(f, " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r");
    if (e_init)
        File_Printf(f, " + e╬\\init╬r");
    if (c.foot_e > 0.0)
        File_Printf(f, " + e╬\\t╬r");
    File_Printf(f, " = %.2lf cm", e * 100.0);
    Compression_Steps(c, Perpendicular_Texts, c.d, {e, x.e_perp, x.m_perp_used, x.phi_perp, x.nrd_perp, x.cut_perp},
                      x.n_ed);
}

// The in-plane counterpart takes neither the initial eccentricity nor the foot eccentricity; e is
// the plain ratio of the row's moment and force. Texts and span are exchanged, the steps are
// shared with the other direction.
void Compression_In_Plane(const Check_Context &c, const Design_Row &row, const Check_Row_Result &x)
{
    FILE *f = c.listing;
    const double e = std::fabs(row.m_inplane / row.n);
    // The sub-heading is needed when both directions are listed one after the other, which is
    // load_planes 0. With in-plane checks alone there is nothing to separate.
    if (c.options->load_planes == 0)
        File_Printf(f, " ╬Hin Wandebene:\n");
    Forces_Line(c, x.n_ed, x.m_inplane_ed);
    File_Printf(f, " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = %.3lf m", e);
    Compression_Steps(c, In_Plane_Texts, c.l,
                      {e, x.e_inplane, x.m_inplane_used, x.phi_inplane, x.nrd_inplane, x.cut_inplane}, x.n_ed);
}

// Lists the check with double bending from stored values. Phi is the product of the two
// directions' factors, so 0.8 and 0.5 give 0.40.
void Compression_Biaxial(const Check_Context &c, const Check_Row_Result &x)
{
    FILE *f = c.listing;
    File_Printf(f, " ╬Hin zwei Richtungen:\n");
    File_Printf(f, " N╬\\Ed╬r = %.2lf kN \n", x.n_ed);
    // A stored resistance of zero marks a row for which the check found no double bending, so it
    // is reported as not required and not as a failure with utilisation 10.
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
    // Without creep no line is written at all, in contrast to the next case, where the creep part
    // is zero because of the low slenderness and the listing says so. The caller adds the returned
    // value to its total, so 0 is the neutral result in both cases.
    if (res.creep_phi <= tolerance)
        return 0.0;
    if (slenderness <= res.creep_lambda_c + tolerance) {
        File_Printf(c.listing, " Kriechausmitte e╬\\mk╬r = 0, da ┼ = %.2lf ≤ ┼╬\\c╬r = %.0lf\n", slenderness,
                    res.creep_lambda_c);
        return 0.0;
    }
    // With a creep coefficient of 1.0, h_k = 2.5 m, e = 2 cm and a span of 24 cm this is 0.002 x
    // 2.5 x sqrt(0.0833) = 0.00144 m, printed as 0.14 cm. The value is returned in metres and only
    // the output is scaled.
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
    // For Phi0 = 0.80 and lambda = 10 the rule gives 0.912 - 0.24 = 0.67. For lambda = 4 it gives
    // 0.816, which is above Phi0, so the comparison is printed as well and the stored Phi_m is
    // 0.80.
    const double v = 1.14 * phi0 - 0.024 * slenderness;
    File_Printf(f, " Ñ╬\\m╬r = 1.14%sÑ╬\\0╬r-0.024%s┼ = %.2lf", DOT, DOT, v);
    if (v > phi0)
        File_Printf(f, "  %s  Ñ╬\\0╬r = %.2lf", Relation_Sign_LE(v, phi0), phi0);
    // The stored factor is repeated when it differs from the plain formula value, that is after
    // the limit Phi0 or another bound has been applied. The tiny tolerance ignores differences of
    // floating-point rounding.
    if (std::fabs(phim - v) > 1e-9)
        File_Printf(f, "  ê  Ñ╬\\m╬r = %.2lf", phim);
    // The printed limit is the eccentricity at which the formula reaches zero: 1.14 (1 - 2e/d) =
    // 0.024 lambda solved for e. For d = 24 cm and lambda = 20 it is 0.5 x (1 - 0.421) x 24 = 6.95
    // cm, so a larger e_m leaves no resistance.
    if (phim < 0.001) {
        File_Printf(f, "\n  ê  Fehler");
        File_Printf(f, ", da e╬\\m╬r > 0.5%s(1-┼%s0.024/1.14)%s%s = %.2lf cm", DOT, DOT, DOT, span_name,
                    0.5 * (1.0 - slenderness * 0.024 / 1.14) * span_cm);
    }
    File_Printf(f, "\n");
}

// Where the E of Annex G comes from: the material, 700 fk of the German
// annex (Table NA.12), or K_E fk of EN 1996-1-1 3.7.2 for a masonry without
// an E of its own.
enum Annex_G_E_Source { E_OF_MATERIAL, E_OF_TABLE_NA12, E_OF_K_E };

// The E of Annex G under the recommended values, with its source.
double Recommended_E(const Masonry_Material &m, Annex_G_E_Source *source)
{
    *source = m.E > 0 ? E_OF_MATERIAL : E_OF_K_E;
    // The number comes from the material's shared function, while the source tag is decided here.
    // The two must follow the same condition on m.E, or the listing would name a wrong origin for
    // the modulus.
    return Masonry_Used_E_Modulus(m);
}

// Phi_m by EN 1996-1-1 Annex G.
void Annex_G_Lines(const Check_Context &c, double phi0, double phim, double slenderness, double em, double span,
                   double e_mod, Annex_G_E_Source source, const char *a1, const char *u_format)
{
    FILE *f = c.listing;
    const double fk = c.results->material.fk;
    // The slenderness of Annex G is the geometric one times sqrt(fk/E). With E = 1000 fk a wall of
    // lambda = 15 gets 15 x 0.0316 = 0.47. A missing modulus gives 0 instead of a division by
    // zero.
    const double reduced = e_mod > 0 ? slenderness * std::sqrt(fk / e_mod) : 0.0;
    // Continuing with lambda = 0.474 and e_m/span = 1/6, u = (0.474 - 0.063) / (0.73 - 0.195) =
    // 0.77. It is worked out for the listing; the Phi_m on the line is the stored result and is
    // not recomputed from this u.
    const double u = (reduced - 0.063) / (0.73 - 1.17 * em / span);
    File_Printf(f, " Abminderungsfaktor Ñ╬\\m╬r = A╬\\1╬r%se╬/(-u%s╬/u/2)╬r = %.3lf", DOT, DOT, phim);
    File_Printf(f, a1, DOT, phi0);
    File_Printf(f, u_format, DOT, u);
    File_Printf(f, "  ┼ = h╬\\k╬r/d╬\\w╬r%s(f╬\\k╬r/E)╬/0.5╬r = %.2lf", DOT, reduced);
    // The origin of E decides the wording. The two derived moduli are shown as a factor times fk
    // so that a reader can follow them; a modulus of the material itself is printed as a bare
    // number.
    if (source == E_OF_TABLE_NA12)
        File_Printf(f, ",  E = %.0lf%sf╬\\k╬r = %.2lf MN/m² (s. Tabelle NA.12, Anmerkung)\n", 700.0, DOT, e_mod);
    else if (source == E_OF_K_E)
        File_Printf(f, ",  E = K╬\\E╬r%sf╬\\k╬r = %.0lf%sf╬\\k╬r = %.2lf MN/m² (s. 3.7.2)\n", DOT, MASONRY_K_E, DOT,
                    e_mod);
    else
        File_Printf(f, ",  E = %.2lf MN/m²\n", e_mod);
}

// Closes a buckling direction with its resistance and utilisation. Without a usable factor or
// resistance nothing is added; for the DIN rule the failure has by then been written by
// Din_Phi_Lines, which uses the same bound of 0.001.
void Buckling_Result(const Check_Context &c, double phim, double nrd, double n_ed, const char *index)
{
    if (phim < 0.001 || nrd <= 0.0)
        return;
    Resistance_Line(c, " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ╬\\m╬r%sA%sf╬\\d╬r = %.2lf kN  %s  N╬\\Ed╬r = %.2lf kN\n",
                    nrd, n_ed);
    Utilisation_Line(c, " Querschnittsausnutzung U╬\\%s╬r = N╬\\Ed╬r/N╬\\Rd╬r = %.3lf", index, n_ed, nrd);
}

// Rebuilds the eccentricity step by step (load, foot, initial, creep) because the result stores
// just the final e_m. The order of the calls is the order of the listing, and Creep_Line both
// prints its line and delivers the term that the total needs.
void Buckling_Perpendicular(const Check_Context &c, const Design_Row &row, const Check_Row_Result &x)
{
    FILE *f = c.listing;
    const Masonry_Check_Results &res = *c.results;
    const double d = c.d;
    Forces_Line(c, x.buck_n_ed, x.buck_m_perp);
    const double e_load = std::fabs(row.m_perp / row.n);
    File_Printf(f, " Lastausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = %.2lf cm\n", e_load * 100.0);
    // For buckling the initial eccentricity enters under every rule set, unlike in the compression
    // check, where it is tied to the recommended values. The creep part depends on this sum, so it
    // has to be complete before Creep_Line is called.
    const double e0 = e_load + c.foot_e + res.e_init;
    const double e_mk = Creep_Line(c, e0, d, res.slenderness, 0.0005,
                                   " Kriechausmitte e╬\\mk╬r = 0.002%s┌╬\\∞╬r%sh╬\\k╬r%ssqrt((e+e╬\\init╬r)/d╬\\w╬r) = "
                                   "%.2lf cm  (für ┼ > ┼╬\\c╬r = %.0lf)\n");
    const double e = e0 + e_mk;
    File_Printf(f, " Gesamtausmitte e╬\\m╬r = e+e╬\\mk╬r+e╬\\init╬r");
    if (c.foot_e > 0.0)
        File_Printf(f, "+e╬\\t╬r");
    File_Printf(f, " = %.2lf cm", e * 100.0);
    // A stored e_m above the rebuilt sum means that the minimum of 0.05 d governed. The factor 5.0
    // is 0.05 d converted from metres to centimetres, so d = 0.24 m prints 1.20 cm.
    if (x.em_perp > e) {
        File_Printf(f, "  %s  0.05%sd╬\\w╬r = %.2lf cm", Relation_Sign_LE(e, 0.05 * d), DOT, 5.0 * d);
        File_Printf(f, "  ê  e╬\\m╬r = %.2lf cm", x.em_perp * 100.0);
    }
    File_Printf(f, "\n");
    File_Printf(f, " Ñ╬\\0╬r = 1-2%se╬\\m%s╬r/d╬\\w╬r = %.2lf", DOT, "", x.phi0_perp);
    File_Printf(f, "\n");
    // Across the wall the national rules of EC 6 share the linear formula with DIN, and Annex G is
    // left to the recommended values. In the plane the split is different; see Buckling_In_Plane.
    if (!c.ec6 || c.national)
        Din_Phi_Lines(c, x.phi0_perp, res.slenderness, x.phim_perp, d * 100.0, "d╬\\w╬r");
    else {
        Annex_G_E_Source source;
        const double e_mod = Recommended_E(res.material, &source);
        Annex_G_Lines(c, x.phi0_perp, x.phim_perp, res.slenderness, x.em_perp, d, e_mod, source,
                      "  mit A╬\\1╬r = 1-2%se╬\\mk╬r/d╬\\w╬r = %.2lf,",
                      "  u = (┼-0.063)/(0.73-1.17%se╬\\mk╬r/d╬\\w╬r) = %.2lf\n");
    }
    Buckling_Result(c, x.phim_perp, x.buck_nrd_perp, x.buck_n_ed, "p");
}

// Buckling about the other axis, with the wall length as span and its own slenderness. Here the
// foot eccentricity is not part of the sum. The caller reaches this function for whole-wall forces
// alone, since a force per metre has no meaning for this direction.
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
    // Phi0 is taken afresh from e_m and may be negative, so the listing can show the true value
    // before it is set to 0. With l = 1.0 m and e_m = 0.6 m it reads -0.20, followed by the note
    // that Phi0 is 0.
    File_Printf(f, " Ñ╬\\0╬r = 1-2%se╬\\m╬r/l╬\\w╬r = %.2lf", DOT, 1.0 - 2.0 * x.em_inplane / l);
    if (1.0 - 2.0 * x.em_inplane / l < 0.0)
        File_Printf(f, " < 0  ê  Ñ╬\\0╬r = 0");
    File_Printf(f, "\n");
    // In the plane the linear formula is used by DIN alone; both variants of EC 6 go through Annex
    // G. A change to the choice across the wall must therefore not be copied here without thought.
    if (!c.ec6) {
        Din_Phi_Lines(c, x.phi0_inplane, slenderness, x.phim_inplane, l * 100.0, "l╬\\w╬r");
    } else {
        // The source starts as the national table and keeps that value when E is 700 fk. Under the
        // recommended values the call to Recommended_E overwrites it, so the initial value is no
        // mere placeholder.
        Annex_G_E_Source source = E_OF_TABLE_NA12;
        const double e_mod = c.national ? 700.0 * res.material.fk : Recommended_E(res.material, &source);
        Annex_G_Lines(c, 1.0 - 2.0 * x.em_inplane / l, x.phim_inplane, slenderness, x.em_inplane, l, e_mod, source,
                      "  mit A╬\\1╬r = 1-2%se╬\\mk╬r/l╬\\w╬r = %.2lf,",
                      "  u = (┼-0.063)/(0.73-1.17%se╬\\mk╬r/l╬\\w╬r) = %.2lf\n");
    }
    Buckling_Result(c, x.phim_inplane, x.buck_nrd_inplane, x.buck_n_ed, "s");
}

// Double bending in buckling, built like Compression_Biaxial: the factor is the product of both
// directions' Phi_m. A zero resistance again stands for a row that needs no such check.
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
    // As in Forces_Line the values arrive as wall totals and the text explains the step from the
    // values per metre. The shear is shown as an absolute value, since its direction has no
    // influence on the check.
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
    // The friction share of the stress is 0.4 under the recommended values and 0.6 under DIN and
    // the national rules. It is printed at the end of the strength line, so the number shown and
    // the number used are the same variable.
    const double k = recommended ? 0.4 : 0.6;
    File_Printf(f, " Haftscherfestigkeit f╬\\vk0╬r = %.2lf N/mm² (Stoßfugen %svermörtelt)\n", fvk0,
                o->head_joint_unmortared ? "un" : "");
    // Unmortared head joints reduce the initial strength to two thirds under the national rules
    // and to half otherwise. With f_vk0 = 0.22, sigma = 0.5 and national rules the sum is 0.147 +
    // 0.30 = 0.45 N/mm². The line above still shows the unreduced f_vk0.
    const double c0 = o->head_joint_unmortared ? (c.national ? 2.0 / 3.0 : 0.5) : 1.0;
    const double raw = c0 * fvk0 + k * sigma;
    File_Printf(f,
                " charakteristische Schubfestigkeit f╬\\vk╬r = f╬\\vk0╬r+╞%s╠╬\\Dd╬r = %.2lf N/mm²  mit  ╞ = %.1lf\n",
                DOT, raw, k);
    // The strength that counts comes from the function shared with the check. A value below the
    // plain sum shows that the upper limit from f_bt governed, which is then printed as an extra
    // line for the recommended values.
    const double fvk = Shear_Strength_Used(c, sigma);
    if (recommended && fvk < raw)
        File_Printf(f, "   f╬\\vk╬r > %.3lf%sf╬\\bt╬r  ê  f╬\\vk╬r = %.2lf N/mm²  mit  f╬\\bt╬r = %.2lf N/mm²\n",
                    o->head_joint_unmortared ? 0.045 : 0.065, DOT, fvk, c.results->material.fbt);
    File_Printf(f, " Bemessungswert der Schubfestigkeit f╬\\vd╬r = f╬\\vk╬r/└╬\\M╬r = %.2lf N/mm²\n", fvd);
}

// Names where the shear distribution factor comes from. A clearly negative option means that it
// follows from h/l, a clearly positive one is the user's input, and a value near zero is the
// standard case. The recommended values ignore the option, so they always get the plain line.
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

// Lists the shear check across the wall along the chain eccentricity, compressed thickness,
// calculated thickness, stress, strength, resistance. Resistance and strength are stored results;
// what is decided here is which rule the text names, and these conditions have to mirror those of
// the check.
void Plate_Shear_Lines(const Check_Context &c, const Design_Row &row, const Check_Row_Result &x)
{
    FILE *f = c.listing;
    const Masonry_Design_Options *o = c.options;
    const double d = c.d;
    const double e_load = row.m_perp / row.n;
    const double e = x.shear_e_perp;
    File_Printf(f, " ╬Hsenkrecht zur Wandebene (Plattenschub):\n");
    Shear_Forces_Line(c, x.shear_n_ed, x.shear_m_perp, x.shear_v_perp);
    // The result has no flag for the arching model. It is recognised by the stored eccentricity
    // differing from M/N of the row, compared with sign. For d = 0.24 m the printed shift is 450 x
    // 0.24 = 108.0 mm.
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
    // The compressed part of a section with a triangular stress block. For d = 0.24 m, e = 0.06 m
    // leaves 1.5 x 0.12 = 0.18 m, while e = 0.03 m would give 0.27 m and is limited to the full
    // 0.24 m. From e = d/2 on nothing is left.
    const double d_c = std::min(1.5 * (d - 2.0 * std::fabs(e)), d);
    File_Printf(f, " Dicke des überdrückten Querschnitts d╬\\c╬r = 1.5%s(d╬\\w╬r-2%se)", DOT, DOT);
    // With no compressed thickness there is no area to divide by, so the lines stop here with the
    // failure. The unlimited value is printed, as it can be negative and shows how far the force
    // lies outside.
    if (d_c <= 0.001) {
        File_Printf(f, " = %.3lf m ≤ 0  ê  ╬HFehler !!\n", 1.5 * (d - 2.0 * std::fabs(e)));
        return;
    }
    File_Printf(f, " ≤ d╬\\w╬r  ê  d╬\\c╬r = %.2lf cm", d_c * 100.0);
    File_Printf(f, "\n");
    double length = c.l;
    // Under the national rules a shear in the wall plane acting at the same time also shortens the
    // compressed length. This flag later selects l_c or l_w in the area and resistance texts, so
    // the formulas match the stored values.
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
    // The calculated thickness is an input value, or the foot rule of the national annex, or
    // simply d_c. An untagged row counts as a foot row. For d = 24 cm and d_c = 18 cm the foot
    // rule gives min(24, 1.25 x 18) = 22.50 cm.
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
    // The two branches differ just in the length symbol of the formula. The stored resistance has
    // to include the reduced length already, because nothing is recomputed here.
    if (compressed_length)
        Resistance_Line(
            c, " aufnehmbare Querkraft V╬\\Rd╬r = ║╬\\s╬r%sf╬\\vd╬r%sl╬\\c╬r/c = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN\n",
            x.vrd_perp, x.shear_v_perp);
    else
        Resistance_Line(
            c, " aufnehmbare Querkraft V╬\\Rd╬r = ║╬\\s╬r%sf╬\\vd╬r%sl╬\\w╬r/c = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN\n",
            x.vrd_perp, x.shear_v_perp);
    Utilisation_Line(c, " Querschnittsausnutzung U╬\\%s╬r = V╬\\Ed╬r/V╬\\Rd╬r = %.3lf", "p", x.shear_v_perp,
                     x.vrd_perp);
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
    // The unlimited length is kept beside the limited one because the failure line shows it. For l
    // = 2 m and e = 0.5 m both are 1.5 m; at e = 1 m the length is gone.
    const double raw = 1.5 * (l - 2.0 * x.shear_e_inplane);
    const double l_c = std::min(raw, l);
    File_Printf(f, " Länge des überdrückten Querschnitts l╬\\c╬r = 1.5%s(l╬\\w╬r-2%se)", DOT, DOT);
    // The negative return value tells Protocol_Shear_Rows not to list further failure modes. On
    // this path *factor stays untouched, so the caller has to give it a value beforehand.
    if (l_c <= 0.001) {
        File_Printf(f, " = %.3lf m ≤ 0  ê  ╬HFehler !!\n", raw);
        return -1.0;
    }
    File_Printf(f, " ≤ l╬\\w╬r  ê  l╬\\c╬r = %.3lf m", l_c);
    File_Printf(f, "\n");
    // kN times 0.001 is MN, and MN/m² equals N/mm²: 120 kN on 0.48 m² give 0.25 N/mm². A force
    // close to zero gives zero stress and avoids the division.
    const double sigma = x.shear_n_ed > 0.001 ? x.shear_n_ed * 0.001 / x.ac_inplane : 0.0;
    double fvd, vrd;
    // Forces per metre are checked with two strengths, friction in the joint and tension in the
    // block, of which the smaller counts. Whole-wall forces take the single strength of the plate
    // shear instead. Strength and resistance are worked out here in both branches and not read
    // from the result.
    if (!c.whole_wall) {
        // A negative shear_alpha selects the rule for wind panels, a positive one is an input, and
        // a value near zero means l_c. For a fully compressed wall of 2 m the wind rule gives
        // min(2.25, 2.67) = 2.25 m, which is longer than the wall itself.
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
        File_Printf(f, " Fläche des überdrückten Querschnitts A╬\\c╬r = l╬\\c╬r%sd╬\\w╬r = %.3lf m²\n", DOT,
                    x.ac_inplane);
        File_Printf(f, " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A╬\\c╬r = %.2lf N/mm²\n", sigma);
        const int unmortared = o->head_joint_unmortared;
        // On this path unmortared joints halve f_vk0 under all rule sets, and the halved value is
        // what the line prints. Shear_Strength_Lines handles this differently: it prints the full
        // value and applies its factor in the sum.
        const double fvk0 = Fvk0_Of(c) * (unmortared ? 0.5 : 1.0);
        const double fvk1 = fvk0 + 0.4 * sigma;
        const double aerated = o->block_kind == 4 && !unmortared ? 1.2 : 1.0;
        File_Printf(f, " Haftscherfestigkeit f╬\\vk0╬r = %.2lf N/mm² (Stoßfugen %svermörtelt)\n", fvk0,
                    unmortared ? "un" : "");
        File_Printf(
            f, " charakteristische Schubfestigkeit f╬\\vk1╬r = f╬\\vk0╬r+╞%s╠╬\\Dd╬r = %.2lf N/mm²  mit  ╞ = %.1lf\n",
            DOT, fvk1, 0.4);
        double fvk2;
        if (!recommended) {
            // Written as sqrt(fbt² + fbt sigma), which equals the printed fbt sqrt(1 + sigma/fbt)
            // but needs no division by fbt. With fbt = 0.32 and sigma = 0.5 it is 0.45 x 0.512 =
            // 0.23 N/mm², less than a friction value of 0.22 + 0.20 = 0.42.
            fvk2 = 0.45 * std::sqrt(m.fbt * m.fbt + m.fbt * sigma) * aerated;
            File_Printf(
                f,
                "                                   f╬\\vk2╬r = 0.45%sf╬\\bt╬r%ssqrt(1+╠╬\\Dd╬r/f╬\\bt╬r) = %.2lf N/mm²\n",
                DOT, DOT, fvk2);
        } else {
            // The recommended values limit the strength by a fixed share of fbt, independent of
            // the stress. The factor 1.2 applies to the mortared case alone, where the share
            // becomes 0.078; the unmortared share stays 0.045.
            const double share = unmortared ? 0.045 : 0.065 * aerated;
            fvk2 = share * m.fbt;
            File_Printf(
                f,
                "                                   f╬\\vk2╬r = %.3lf%sf╬\\bt╬r = %.2lf N/mm²  mit  f╬\\bt╬r = %.2lf N/mm²\n",
                share, DOT, fvk2, m.fbt);
        }
        fvd = std::min(fvk1, fvk2) / m.gamma_M;
        File_Printf(
            f, " Bemessungswert der Schubfestigkeit f╬\\vd╬r = min(f╬\\vk1╬r,f╬\\vk2╬r)/└╬\\M╬r = %.2lf N/mm²\n", fvd);
        *factor = Shear_Factor_C_Used(c, 1);
        Factor_C_Line(c, *factor, 1);
        // m times m times N/mm² is MN, so 1000 leads to kN: 2.0 x 0.24 x 0.154 x 1000 = 74 kN for
        // a factor of 1.0. It is computed from this mode's own strength so that the line does not
        // mix with the further modes listed after it.
        vrd = x.alpha_s_inplane * d * fvd / *factor * 1000.0;
        Resistance_Line(
            c, " aufnehmbare Querkraft V╬\\Rd╬r = ║╬\\s╬r%sf╬\\vd╬r%sd╬\\w╬r / c = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN\n",
            vrd, x.shear_v_inplane);
    } else {
        // Whole-wall forces have no wind panel rule, so a negative shear_alpha is treated like
        // zero here. The foot rule of the national annex limits to the wall length: with l = 2 m
        // and l_c = 1.5 m it gives 1.875 m, printed in cm.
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
        File_Printf(f, " Fläche des überdrückten Querschnitts A╬\\c╬r = l╬\\c╬r%sd╬\\w╬r = %.3lf m²\n", DOT,
                    x.ac_inplane);
        File_Printf(f, " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A╬\\c╬r = %.2lf N/mm²\n", sigma);
        // The design strength has to exist before Shear_Strength_Lines is called, because that
        // function prints f_vd but does not divide by gamma_M itself.
        fvd = Shear_Strength_Used(c, sigma) / m.gamma_M;
        Shear_Strength_Lines(c, sigma, fvd);
        *factor = Shear_Factor_C_Used(c, 0);
        Factor_C_Line(c, *factor, 0);
        vrd = x.alpha_s_inplane * fvd * d / *factor * 1000.0;
        Resistance_Line(
            c, " aufnehmbare Querkraft V╬\\Rd╬r = ║╬\\s╬r%sf╬\\vd╬r%sd╬\\w╬r/c = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN\n",
            vrd, x.shear_v_inplane);
    }
    Utilisation_Line(c, " Querschnittsausnutzung U╬\\%s╬r = V╬\\Ed╬r/V╬\\Rd╬r = %.3lf", "s", x.shear_v_inplane, vrd);
    // The same fallback of 10 as in Utilisation_Line, so the returned number agrees with the
    // printed one. It is never negative for a nonnegative shear, which keeps -1 free as the mark
    // for a missing compressed length.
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
    // Overlap over block height, without a unit. A missing block height gives 0, which counts as a
    // small overlap and so lies below the limit of 0.4.
    const double u_h = o->block_height > 0.0 ? o->bond_overlap / o->block_height : 0.0;
    const bool foot = row.tag == ROW_TAG_NONE || row.tag == ROW_TAG_FOOT;
    // The shear-compression mode is a foot check, and untagged rows take part as well. All
    // conditions on mortar, element masonry and overlap must hold together; an overlap of 80 on a
    // height of 250 gives 0.32 and qualifies, 100 on 250 gives 0.40 and does not.
    if (foot && !o->free_parameters && o->mortar_group == 5 && o->element_masonry && u_h < 0.4) {
        File_Printf(f, " ╬_Schubdruckversagen am Wandfuß╬r (ü/h╬\\St╬r = %.3lf < 0.4):\n", u_h);
        // This mode uses the length l - 2e of a uniform stress block, without the factor 1.5 of
        // the main check. For l = 2 m and e = 0.3 m it is 1.4 m, although the main check sees the
        // full 2 m as compressed.
        const double l_c1 = c.l - 2.0 * x.shear_e_inplane;
        File_Printf(f, " Länge des überdrückten Querschnitts l╬\\c╬r = l╬\\w╬r-2%se", DOT);
        if (l_c1 <= 0.001) {
            File_Printf(f, " = %.3lf m ≤ 0  ê  ╬HFehler !!\n", l_c1);
        } else {
            File_Printf(f, " = %.3lf m\n", l_c1);
            // With fk = 5, d = 0.24 and 1.4 m the section carries 1680 kN; less 1.5 x 400 kN that
            // leaves 1080 kN, times 0.32 and divided by 1.5 gives 230.4 kN for a factor of 1.0.
            // More compression lowers this resistance, and below zero it is held at 0, which reads
            // as utilisation 10.
            const double v_rd =
                std::max((m.fk * c.d * l_c1 * 1000.0 - gamma_m * x.shear_n_ed) * u_h / (factor * gamma_m), 0.0);
            File_Printf(f,
                        " aufnehmbare Querkraft V╬\\Rd╬r = (f╬\\k╬r%sd╬\\w╬r%sl╬\\c╬r-└╬\\M╬r%sN╬\\Ed╬r)%s(ü/h╬\\St╬r)/"
                        "(└╬\\M╬r%sc) = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN\n",
                        DOT, DOT, DOT, DOT, DOT, v_rd, Relation_Sign_GE(v_rd, x.shear_v_inplane), x.shear_v_inplane);
            Utilisation_Line(c, " Querschnittsausnutzung U╬\\%s╬r = V╬\\Ed╬r/V╬\\Rd╬r = %.3lf", "s", x.shear_v_inplane,
                             v_rd);
        }
    }
    // Gaping of the bed joints concerns mid-height, so tagged head and foot rows are left out. An
    // untagged row stands for all places and can therefore list both further modes.
    if ((row.tag == ROW_TAG_NONE || row.tag == ROW_TAG_MID) && o->head_joint_unmortared && o->element_masonry &&
        o->block_length < o->block_height) {
        const double l_st = o->block_length, h_st = o->block_height;
        // Block sizes are in mm and the wall height in m, hence the 0.001 in the second term. For
        // a block 250 long and 500 high in a wall of 2.5 m: 2/3 x (0.5 + 0.1) x 400 kN / 1.5 =
        // 106.7 kN. This resistance grows with the normal force, opposite to the foot mode.
        const double v_rd = 2.0 / 3.0 * (l_st / h_st + l_st * 0.001 / c.h) * x.shear_n_ed / gamma_m;
        File_Printf(f, " ╬_Fugenversagen durch Klaffen der Lagerfugen in Wandmitte╬r (h╬\\St╬r > l╬\\St╬r):\n");
        File_Printf(
            f,
            " aufnehmbare Querkraft V╬\\Rd╬r = 2/3%s(l╬\\St╬r/h╬\\St╬r+l╬\\St╬r/h╬\\w╬r)%sN╬\\Ed╬r/└╬\\M╬r = %.2lf kN"
            "  %s  V╬\\Ed╬r = %.2lf kN\n",
            DOT, DOT, v_rd, Relation_Sign_GE(v_rd, x.shear_v_inplane), x.shear_v_inplane);
        Utilisation_Line(c, " Querschnittsausnutzung U╬\\%s╬r = V╬\\Ed╬r/V╬\\Rd╬r = %.3lf", "s", x.shear_v_inplane,
                         v_rd);
    }
}

// --- Combined, partial area, accidental action, minimum load, planned
// eccentricity ------------------------------------------------------------

void Combined_Row(const Check_Context &c, const Check_Row_Result &x)
{
    FILE *f = c.listing;
    File_Printf(f, " N╬\\Ed╬r = -n╬\\Ed╬r%sl╬\\w╬r = %.2lf kN \n", DOT, x.comb_n_ed);
    if (x.comb_nrd <= 0.0) {
        File_Printf(f, " keine kombinierte Beanspruchung  ê  Nachweis nicht erforderlich\n");
        return;
    }
    // A: compression in the plane with buckling perpendicular; B: the
    // other way round.
    const double a = x.phi_inplane * x.phim_perp;
    // The stored factor is compared with product A, for instance 0.80 x 0.60 = 0.48. The tolerance
    // covers rounding alone, so the factors must be the unrounded ones that the check multiplied.
    // If both products are equal, A is named.
    const bool took_a = std::fabs(x.comb_phi - a) < 1e-12;
    if (took_a)
        File_Printf(f, " Abminderungsfaktoren aus Druck, Knicken Ñ╬\\b%s╬r = %.2lf,  Ñ╬\\k%s╬r = %.2lf\n", "s",
                    x.phi_inplane, "p", x.phim_perp);
    else
        File_Printf(f, " Abminderungsfaktoren aus Druck, Knicken Ñ╬\\b%s╬r = %.2lf,  Ñ╬\\k%s╬r = %.2lf\n", "p",
                    x.phi_perp, "s", x.phim_inplane);
    // For a column of equal length and thickness neither direction comes first, so the text shows
    // the minimum of both products. For other walls just the product that was taken is written.
    if (std::fabs(c.l - c.d) < 0.001)
        File_Printf(
            f, " Abminderungsfaktor kombiniert  Ñ╬\\m╬r = min(Ñ╬\\k%s╬r%sÑ╬\\b%s╬r, Ñ╬\\b%s╬r%sÑ╬\\k%s╬r) = %.2lf\n",
            "p", DOT, "s", "p", DOT, "s", x.comb_phi);
    else if (took_a)
        File_Printf(f, " Abminderungsfaktor kombiniert Ñ╬\\m╬r = Ñ╬\\k%s╬r%sÑ╬\\b%s╬r = %.2lf\n", "p", DOT, "s",
                    x.comb_phi);
    else
        File_Printf(f, " Abminderungsfaktor kombiniert Ñ╬\\m╬r = Ñ╬\\b%s╬r%sÑ╬\\k%s╬r = %.2lf\n", "p", DOT, "s",
                    x.comb_phi);
    Resistance_Line(c, " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ╬\\m╬r%sA%sf╬\\d╬r = %.2lf kN  %s  N╬\\Ed╬r = %.2lf kN\n",
                    x.comb_nrd, x.comb_n_ed);
    Utilisation_Line(c, " Querschnittsausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r = %.3lf", nullptr, x.comb_n_ed, x.comb_nrd);
}

// The plate edge, its eccentricity and the pressure factor of the case the
// check took.
void Pressure_Factor_Lines(const Check_Context &c, bool no_plate, const Bearing_Plate &p, double a1_m2)
{
    FILE *f = c.listing;
    const double d = c.d;
    // The factor and the rule behind it are computed again by the function of the check, since the
    // result keeps just the resisting stress. The branches below explain this one result and make
    // no choice of their own.
    const Pressure_Factor x = Partial_Area_Pressure_Factor(c, p, a1_m2);
    // An entered factor needs no geometry, so the lines of the plate's edge distance and
    // eccentricity are left out together with the derivation.
    if (x.rule == PRESSURE_GIVEN) {
        File_Printf(f, " Pressungsfaktor ║ = %.1lf (Eingabewert)\n", x.alpha);
        return;
    }
    File_Printf(f, " Abstand des Lagerplattenrands vom Wandende a╬\\1╬r");
    if (no_plate)
        File_Printf(f, " = (l╬\\w╬r-l╬\\1╬r)/2");
    // a1 is held in cm and printed as it is, while e1 is held in m and multiplied by 100 further
    // down. Mixing the two up would shift the listing by a factor of 100.
    File_Printf(f, " = %.2lf cm\n", p.a1);
    File_Printf(f, " Exzentrizität der Lagerplatte e╬\\1╬r");
    if (std::fabs(p.e1) < 1e-12)
        File_Printf(f, " = 0\n");
    else
        File_Printf(f, " = %.2lf cm\n", p.e1 * 100.0);
    if (x.rule == PRESSURE_NOT_GROUP_1) {
        File_Printf(f, " Pressungsfaktor ║ = %.0lf  (╗ = 1,0: Lochsteine oder Steingruppe unbekannt)\n", x.alpha);
        return;
    }
    // The rule for a single load. A small centric plate may use the raised factor: a1 = 60 and l1
    // = 20 give 1 + 0.1 x 3 = 1.3, with 1.5 as the upper end. For d = 0.24 m the conditions are A1
    // up to 0.115 m² and e1 up to 4.0 cm.
    if (x.rule == PRESSURE_CONCENTRATED) {
        if (p.a1 < 3.0 * p.l1 + 0.001)
            File_Printf(f, " Für Wände mit einer randnahen Einzellast (a╬\\1╬r ≤ 3%sl╬\\1╬r)", DOT);
        else
            File_Printf(f, " Für Wände mit einer Einzellast (a╬\\1╬r > 3%sl╬\\1╬r)", DOT);
        if (x.small_and_centric) {
            File_Printf(f, " sowie\n  A╬\\1╬r ≤ 2%sd╬\\w╬r² = %.3lf m² und e╬\\1╬r ≤ d╬\\w╬r/6 = %.1lf cm gilt:\n", DOT,
                        2.0 * d * d, d / 6.0 * 100.0);
            File_Printf(f, "  Pressungsfaktor ║ = 1+0.1%sa╬\\1╬r/l╬\\1╬r ≤ 1.5  ê  ║ = %.3lf\n", DOT, x.alpha);
        } else {
            File_Printf(f,
                        ", jedoch\n  A╬\\1╬r ≥ 2%sd╬\\w╬r² = %.3lf m² oder e╬\\1╬r ≥ d╬\\w╬r/6 = %.1lf cm gilt:", DOT,
                        2.0 * d * d, d / 6.0 * 100.0);
            File_Printf(f, " Pressungsfaktor ║ = %.0lf\n", x.alpha);
        }
        return;
    }
    // The 60 degree spread over half the height.
    File_Printf(f, " Höhe der Wand bis zur Ebene der Lasteintragung h╬\\c╬r = %.3lf m\n", c.h);
    File_Printf(f, " wirksame Lastausbreitungslänge in halber Wandhöhe bei 60° Lastausbreitung l╬\\efm╬r = %.3lf m\n",
                x.l_efm);
    File_Printf(f, " wirksame Wandfläche A╬\\ef╬r = l╬\\efm╬r%sd╬\\w╬r = %.3lf m²\n", DOT, x.a_ef);
    File_Printf(f, " Bedingung: A╬\\1╬r/A╬\\ef╬r = %.3lf ≤ 0.45\n", x.ratio);
    File_Printf(f, " Pressungsfaktor ║ = (1+0.3%sa╬\\1╬r/h╬\\c╬r)%s(1.5-1.1%sA╬\\1╬r/A╬\\ef╬r) = %.3lf", DOT, DOT, DOT,
                x.beta);
    // The printed formula value is followed by the factor in use when the two differ: below 1 the
    // factor is raised, above the limit it is reduced. For a1 = 0.5 m and h_c = 2.5 m the limit is
    // 1.25 + 0.1 = 1.35. Between the bounds the line just ends.
    if (x.beta < 1.0) {
        File_Printf(f, " < 1  ê  ║ = %.0lf\n", x.alpha);
    } else if (x.beta > x.beta_max + 0.0005) {
        File_Printf(f, " > ║╬\\zul╬r  ê  ║ = %.3lf\n", x.alpha);
        File_Printf(f, "   mit ║╬\\zul╬r = %.3lf = 1.25+a╬\\1╬r/(2%sh╬\\c╬r) ≤ 1.5", x.beta_max, DOT);
        File_Printf(f, "\n");
    } else {
        File_Printf(f, "\n");
    }
}

// --- Plate bending, basement wall, edge strain --------------------------

// The arching model of one direction: slenderness and stress against
// their limits, then q_lat,d, m_bRd and U_b, or the prerequisites not met.
// moment names the bending moment the model carries: m_xEd for the
// vertical arch, m_zEd for the horizontal one.
void Arching_Lines(const Check_Context &c, const char *slenderness_format, const char *stress_format,
                   const char *q_format, const char *u_format, const char *moment, double span, double sigma,
                   double m_ed)
{
    FILE *f = c.listing;
    // Values slightly outside the limits are moved onto them for the decision: a slenderness of
    // 20.05 counts as 20, a stress of 0.095 as 0.1. The lines still print the true numbers,
    // because span / c.d and sigma are passed to them and not the adjusted copies.
    double lambda = span / c.d, s = sigma;
    if (lambda > 20.0 && lambda <= 20.1)
        lambda = 20.0;
    if (s > 0.09 && s < 0.1)
        s = 0.1;
    File_Printf(f, slenderness_format, span / c.d, Relation_Sign_LE(span / c.d, 20.0));
    File_Printf(f, "%s\n", lambda < 20.01 ? "  ê  ╬Hok" : "");
    File_Printf(f, stress_format, sigma, Relation_Sign_GE(sigma, 0.1));
    File_Printf(f, "%s\n", s > 0.09 ? "  ê  ╬Hok" : "");
    // Both conditions are needed before an arch can form. If one fails, no resistance or
    // utilisation is written, so a reader finds the reason in the two lines above.
    if (!(lambda < 20.01 && s > 0.09)) {
        File_Printf(f, " Voraussetzungen nicht erfüllt  ê  Bogentragwirkung kann sich nicht einstellen !!\n");
        return;
    }
    File_Printf(f, " Voraussetzungen erfüllt  ê  Bogentragwirkung kann sich einstellen\n");
    // With fd = 2.5 N/mm², d = 0.24 m and a span of 2.4 m, q = 2.5 x 0.01 = 0.025 N/mm². The
    // moment is 0.025 x 0.0576 / 6 x 1000 = 0.24 kNm/m. The span enters squared, so twice the
    // height leaves a quarter of the resistance.
    const double q = c.fd * (c.d / span) * (c.d / span);
    const double m_brd = q * c.d * c.d / 6.0 * 1000.0;
    File_Printf(f, q_format, DOT, q);
    File_Printf(
        f,
        " Bemessungswert des aufnehmbaren Biegemoments m╬\\bRd╬r = q╬\\lat,d╬r%sd╬\\w╬r╬/2╬r/6 = %.2lf kNm/m  %s  %s\n",
        DOT, m_brd, Relation_Sign_GE(m_brd, m_ed), moment);
    Utilisation_Line(c, u_format, nullptr, m_ed, m_brd);
}

// For formulas with one product whose action is named in the text. e_d serves for the relation
// sign and is not printed, unlike in Resistance_Line; the utilisation line that follows uses it
// again.
void Resistance_Against(const Check_Context &c, const char *format, double r_d, double e_d)
{
    File_Printf(c.listing, format, DOT, r_d, Relation_Sign_GE(r_d, e_d));
}

}  // namespace

void Protocol_Compression_Heading(Check_Context &c)
{
    File_Printf(c.listing, " ╬H╬NNachweis der zentrischen und exzentrischen Druckbeanspruchung╬r\n");
    File_Printf(c.listing, " ╬Sim Grenzzustand der Tragfähigkeit\n");
}

void Protocol_Buckling_Heading(Check_Context &c) { File_Printf(c.listing, " ╬H╬NNachweis der Knicksicherheit╬r\n"); }

void Protocol_Compression_Rows(Check_Context &c)
{
    // Without a listing stream there is nothing to do; the results were stored by the check and do
    // not depend on this call.
    if (!c.listing)
        return;
    const Masonry_Check_Record &r = *c.record;
    // load_planes selects the directions: 0 lists both, 1 the one across the wall, 2 the one in
    // its plane. The tests below are written as exclusions, so 0 passes both of them.
    const int planes = c.options->load_planes;
    for (int i = 0; i < r.uls_row_count; i++) {
        const Design_Row &row = r.uls_rows[i];
        const Check_Row_Result &x = c.results->row_results[i];
        // A row that counts as empty can still be in tension, for example by a small positive
        // force. Such a row must not vanish from the listing, so it is kept for the tension line
        // below. The same pair of tests guards the other row loops.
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
        // Double bending needs both directions listed, the option for it and a noticeable
        // utilisation in each of them. Without the last condition every row with a moment in one
        // direction would gain a needless extra block.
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
    // The slenderness belongs to the wall and not to a row, so an excess is reported once ahead of
    // the rows. The row lines are still written afterwards.
    if (res.slenderness > c.lambda_limit + 0.001)
        File_Printf(c.listing, " Schlankheit ┼ = h╬\\k╬r/d╬\\w╬r > %.0lf  ê  Nachweis nicht zulässig \n",
                    c.lambda_limit);
    if (r.whole_wall_forces && res.slenderness_length > c.lambda_limit + 0.001)
        File_Printf(c.listing, "             ┼ = h╬\\k╬r/l╬\\w╬r > %.0lf  ê  Nachweis nicht zulässig \n",
                    c.lambda_limit);
    for (int i = 0; i < r.uls_row_count; i++) {
        const Design_Row &row = r.uls_rows[i];
        // Buckling is judged at mid-height, so head and foot rows are skipped and untagged rows
        // are taken along. This must agree with the rows the check filled, as the row results are
        // read at the same index.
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
        // A slenderness of zero means that there is no buckling height to check with, and the
        // block is left out. The in-plane block needs whole-wall forces in addition. load_planes
        // plays no part here, in contrast to the compression rows.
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
        // Rows without any shear are passed over before the label is written, so they leave no
        // trace. The test comes first because such a row can well carry a normal force and would
        // pass the emptiness test.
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
        // The tension text continues the label's line, whereas the shear blocks start with
        // sub-headings. The break is therefore written after the tension case has been dealt with.
        File_Printf(c.listing, "\n");
        if (std::fabs(row.v_perp) > 0.001)
            Plate_Shear_Lines(c, row, x);
        if (std::fabs(row.v_inplane) > 0.001) {
            // The factor is handed from the wall-plane lines to the further modes, which divide by
            // it. The call in the condition has to be evaluated first: it prints the main check
            // and sets the factor, and the later terms then decide about the further modes.
            double factor = 1.0;
            if (Wall_Plane_Lines(c, row, x, &factor) >= 0.0 && c.national && !c.whole_wall)
                Further_Mode_Lines(c, row, x, factor);
        }
    }
}

// Lists how the buckling length factor came about. It works from the recorded steps and a stream
// instead of a Check_Context, so it does not depend on row results. First comes the slab's
// influence, then the formula of the support kind.
void Protocol_Buckling_Length(FILE *f, const Masonry_Design_Options *o, const Buckling_Length_Steps &s)
{
    if (!f)
        return;
    const double d = s.d, e = s.e;
    File_Printf(f, " ╬H╬NErmittlung des Knicklängenbeiwerts");
    // A free-standing wall has its own formula without a slab at its head, so the function ends
    // here and the slab and support lines are not reached.
    if (s.support_kind < SUPPORT_TWO_SIDED) {
        File_Printf(f, "\n");
        File_Printf(f, " für freistehende Wände:\n");
        File_Printf(f, " ╗╬\\k╬r = 2%ssqrt(1 + 2%sN╬\\od╬r/N╬\\ud╬r) / 3 = %.3lf  mit  N╬\\od╬r/N╬\\ud╬r ≈ %.1lf\n",
                    DOT, DOT, s.hk / s.h, s.r);
        return;
    }
    // The slab support.
    if (o->buckling_input_mode == 1) {
        // In this input mode no slab support is described, and just the heading's line is ended.
        // The other branches continue the heading with the kind of slab, which is why it was
        // written without a break.
        File_Printf(f, "\n");
    } else if (!o->slab_full_bearing) {
        File_Printf(f, " einer Holzbalkendecke");
        File_Printf(f, "╬r ╦╬\\2╬r = %.1lf\n", s.rho2);
    } else if (!s.ec6 || s.national) {
        File_Printf(f, " einer flächig aufgelagerten Massivdecke\n");
        // Under DIN and the national rules rho2 depends on the head eccentricity in three ranges.
        // For d = 24 cm the bounds are 4 cm and 8 cm with half a millimetre of tolerance; in
        // between rho2 is printed with three decimals, as it varies with e there.
        if (e < d / 6 + 0.0005) {
            File_Printf(f, " ╦╬\\2╬r = %.2lf für e╬\\d╬r = %.2lf cm ≤ d╬\\w╬r/6 = %.2lf cm", s.rho2, e * 100.0,
                        d / 6 * 100.0);
            File_Printf(f, " mit e╬\\d╬r: maximale Ausmitte im GZT am Wandkopf\n");
        } else if (e > d / 3 - 0.0005) {
            File_Printf(f, " ╦╬\\2╬r = %.1lf für e╬\\d╬r = %.2lf cm ≥ d╬\\w╬r/3 = %.2lf cm", s.rho2, e * 100.0,
                        d / 3 * 100.0);
            File_Printf(f, " mit e╬\\d╬r: maximale Ausmitte im GZT am Wandkopf\n");
        } else {
            File_Printf(f, " ╦╬\\2╬r = %.3lf für d╬\\w╬r/6 = %.2lf cm ≤ e╬\\d╬r = %.2lf cm ≤ %.3lf m = d╬\\w╬r/3\n",
                        s.rho2, d / 6 * 100.0, e * 100.0, d / 3);
        }
    } else {
        File_Printf(f, " einer Stahlbetondecke\n");
        // The recommended values know a single bound at a quarter of the thickness, 6 cm for a
        // wall of 24 cm. Both texts show the stored rho2 and differ in the relation sign.
        if (e < d / 4 + 0.0005)
            File_Printf(f, " ╦╬\\2╬r = %.2lf für e╬\\d╬r = %.2lf cm ≤ d╬\\w╬r/4 = %.3lf m", s.rho2, e * 100.0, d / 4);
        else
            File_Printf(f, " ╦╬\\2╬r = %.2lf für e╬\\d╬r = %.2lf cm > d╬\\w╬r/4 = %.3lf m", s.rho2, e * 100.0, d / 4);
        File_Printf(f, "\n");
    }
    // The support kind.
    const double beta = s.h > 0.0 ? s.hk / s.h : 0.0;
    // The factor shown in most branches is the final h_k / h, so it agrees with the height the
    // checks use. The formulas are text alone; the conditions in the cases must pick the one that
    // the calculation applied.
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
            File_Printf(
                f,
                " ╗╬\\k╬r = ╦╬\\2╬r / (1 + (║╬\\3╬r%s╦╬\\2╬r%sh╬\\w╬r/(3%sl╬\\w╬r))²) = %.3lf  mit  ║╬\\3╬r = %.2lf\n",
                DOT, DOT, DOT, s.rho_raw, s.alpha3);
            // For EC 6 the line above prints the value before its lower limit, and this one adds
            // the limit of 0.3 when it applied. The DIN text carries the limit within its formula
            // and shows the final value at once.
            if (s.rho_raw < 0.3)
                File_Printf(f, " ╗╬\\k╬r < 0.3  ê  ╗╬\\k╬r = 0.3\n");
        }
        break;
    case 3:
        File_Printf(f, " vierseitig gehaltene Wand");
        // DIN changes to the short formula as soon as the wall is higher than long: l = 2 m and h
        // = 2.5 m give 0.5 x 0.8 = 0.40. EC 6 makes the same change by alpha4 h / l above 1, so
        // alpha4 shifts the boundary.
        if (!s.ec6 && s.l < s.h) {
            File_Printf(f, " mit h╬\\w╬r > l╬\\w╬r: ╗╬\\k╬r = 0.5 l╬\\w╬r / h╬\\w╬r = %.3lf\n", beta);
        } else if (s.ec6 && s.alpha4 * s.h / s.l > 1.0) {
            File_Printf(f, ":");
            File_Printf(f, " ╗╬\\k╬r = l╬\\w╬r / (2%s║╬\\4╬r%sh╬\\w╬r) = %.3lf  mit  ║╬\\4╬r = %.2lf\n", DOT, DOT, beta,
                        s.alpha4);
        } else {
            // The general case for four sides. With rho2 = 0.75, alpha4 = 1, h = 2.5 m and l = 5 m
            // it is 0.75 / (1 + 0.375²) = 0.658. DIN has no alpha4, so 1.0 is printed for it.
            File_Printf(f, ":");
            File_Printf(
                f, " ╗╬\\k╬r = ╦╬\\2╬r / (1 + (║╬\\4╬r%s╦╬\\2╬r%sh╬\\w╬r/l╬\\w╬r)²) = %.3lf  mit  ║╬\\4╬r = %.2lf\n",
                DOT, DOT, beta, s.ec6 ? s.alpha4 : 1.0);
        }
        break;
    default: break;
    }
}

void Protocol_Combined_Heading(Check_Context &c)
{
    File_Printf(c.listing, " ╬H╬NNachweis bei kombinierter Beanspruchung von Biegung und Knicken╬r\n");
}

// The same selection of rows as in the buckling listing, because a buckling factor is part of each
// product: head and foot rows are left out. The label, however, is the common one with the row's
// own tag.
void Protocol_Combined_Rows(Check_Context &c)
{
    if (!c.listing)
        return;
    const Masonry_Check_Record &r = *c.record;
    for (int i = 0; i < r.uls_row_count; i++) {
        const Design_Row &row = r.uls_rows[i];
        if (row.tag == ROW_TAG_HEAD || row.tag == ROW_TAG_FOOT)
            continue;
        if (Row_Is_Empty(row) && !Row_In_Tension(row))
            continue;
        Row_Label(c, i, row);
        if (Row_In_Tension(row)) {
            Tension_Line(c, row);
            continue;
        }
        Combined_Row(c, c.results->row_results[i]);
    }
}

void Protocol_Partial_Area_Heading(Check_Context &c)
{
    File_Printf(c.listing, " ╬H╬NNachweis der Teilflächenpressung╬r\n");
}

void Protocol_Partial_Area_Lines(Check_Context &c)
{
    FILE *f = c.listing;
    if (!f)
        return;
    const Masonry_Check_Record &r = *c.record;
    const Masonry_Check_Results &res = *c.results;
    // Without a load there is no pressure to check. The message replaces the whole block, and the
    // stored plate values are not read.
    if (r.bearing_load < 0.001) {
        File_Printf(f, " F╬\\d╬r = %.2lf kN  ≤  0 ?? \n", r.bearing_load);
        return;
    }
    if (res.status & CHECK_PLATE_ECCENTRICITY)
        return;   // the check wrote the eccentricity beyond d/4
    // When no plate was given, the check took the square of the wall thickness as its area, 576
    // cm² for d = 24 cm. The flag makes the listing say so and also explains the edge distance as
    // half the remaining length.
    const bool no_plate = (res.status & CHECK_NO_PLATE) != 0;
    File_Printf(f, " Bemessungslast auf der Lagerplatte F╬\\1d╬r = %.2lf kN\n", r.bearing_load);
    File_Printf(f, " Querschnittsfläche der Lagerplatte A╬\\1╬r");
    if (no_plate)
        File_Printf(f, " ≤ 0  ê  A╬\\1╬r = d╬\\w╬r²");
    File_Printf(f, " = %.1lf cm²\n", res.plate_area);
    File_Printf(f, " Teilflächenpressung ╠╬\\1d╬r = F╬\\1d╬r/A╬\\1╬r = %.2lf N/mm²\n", res.sigma_1d);
    // The area is stored in cm² and the pressure rule works in m², hence the factor 0.0001: 576
    // cm² are 0.0576 m².
    Pressure_Factor_Lines(c, no_plate, Partial_Area_Plate(c), res.plate_area * 0.0001);
    File_Printf(f, " aufnehmbare Teilflächenpressung ╠╬\\Rd╬r = ║%sf╬\\d╬r = %.2lf N/mm²\n", DOT, res.sigma_rd);
    // The action and resistance are stresses here, and the utilisation line needs no change for
    // that since it just forms their ratio.
    Utilisation_Line(c, " Querschnittsausnutzung U╬\\1%s╬r = ╠╬\\1d╬r/╠╬\\Rd╬r = %.3lf", "", res.sigma_1d,
                     res.sigma_rd);
}

void Protocol_Unintended_Horizontal(Check_Context &c)
{
    FILE *f = c.listing;
    if (!f)
        return;
    const Masonry_Check_Results &res = *c.results;
    // The record holds the thickness in cm, so 10 gives the mm of the line: 17.5 becomes 175. The
    // context's c.d is the same length in m and is not used here.
    const double lambda = res.slenderness, d_mm = c.record->wall_thickness * 10.0;
    File_Printf(f, " ╬H╬NAußergewöhnliche Einwirkungen auf Wände╬r\n");
    File_Printf(f, " Voraussetzungen:\n");
    File_Printf(f, " %s Wand",
                res.support_used == 0   ? "freistehende"
                : res.support_used == 1 ? "zweiseitig gehaltene"
                : res.support_used == 2 ? "dreiseitig gehaltene"
                                        : "vierseitig gehaltene");
    if (res.support_used != 1)
        File_Printf(f, "  ê  nicht zweiseitig gehalten !");
    File_Printf(f, "\n");
    File_Printf(f, " Wanddicke d╬\\w╬r = %.0lf mm  %s  175 mm\n", d_mm, Relation_Sign_LE(d_mm, 175.0));
    File_Printf(f, " Schlankheit ┼ = h╬\\k╬r/d╬\\w╬r = %.1lf  %s  12\n", lambda, Relation_Sign_GE(lambda, 12.0));
    File_Printf(f, " Wandbreite l╬\\w╬r = %.3lf m  %s  2 m\n", c.l, Relation_Sign_LE(c.l, 2.0));
    // The four conditions above are always listed with their relation signs, so a reader can see
    // which one was missed. Whether they hold together is taken from the status bit of the check
    // and not decided again from the printed values.
    if (!(res.status & CHECK_ACCIDENTAL_MADE)) {
        File_Printf(f, " Voraussetzungen nicht erfüllt  ê  Nachweis nicht erforderlich\n");
        return;
    }
    File_Printf(f, " Voraussetzungen erfüllt  ê  Überprüfung:\n");
    File_Printf(f, " horizontale Einzellast H = %.1lf kN\n", 0.5);
    File_Printf(f, " erforderliche Schlankheit erf ┼ = 20 - 1000 H / (A f╬\\k╬r) = %.1lf\n", res.required_slenderness);
    File_Printf(f, " ┼  %s  erf ┼", Relation_Sign_LE(lambda, res.required_slenderness));
    // The verdict follows the stored status bit. The relation sign before it is formed from the
    // same two slenderness values, so a change of the criterion in the check must be followed in
    // this line.
    if (res.status & CHECK_ACCIDENTAL_REQUIRED)
        File_Printf(
            f,
            "\n  ê  ╬HNachweis einer ungewollten Horizontallast als außergewöhnliche Bemessungssituation erforderlich !!\n");
    else
        File_Printf(f, "  ê  ╬HNachweis darf entfallen\n");
}

void Protocol_Minimum_Load_Heading(Check_Context &c)
{
    File_Printf(c.listing, " ╬H╬NVereinfachter Nachweis der Mindestauflast für windbeanspruchte Außenwände\n");
}

void Protocol_Minimum_Load_Lines(Check_Context &c)
{
    FILE *f = c.listing;
    if (!f)
        return;
    const Masonry_Check_Results &res = *c.results;
    // This is the thickness in cm, as the limits 11.499, 20.0 and 23.95 below show; c.d is in m.
    // Both occur in the same expressions here, so the units need care.
    const double d_w = c.record->wall_thickness;
    // One reason is named, the thickness before the height. The height limit is 12 d for walls of
    // about 24 cm and more, for example 12 x 0.24 = 2.88 m, and 2.75 m for thinner ones.
    if (res.status & CHECK_MIN_LOAD_NOT_PERMITTED) {
        if (d_w < 11.499)
            File_Printf(f, " Wanddicke d╬\\w╬r < 115 mm  ê  Nachweis nicht zulässig \n");
        else if (res.support_used != 0)
            File_Printf(f, " lichte Höhe der Außenwand h╬\\w╬r > %.2lf m  ê  Nachweis nicht zulässig \n",
                        d_w > 23.95 ? 12.0 * c.d : 2.75);
        return;
    }
    if (res.min_load_limit == 0.0 && res.min_load_n == 0.0 && res.min_load_bearing == 0.0)
        return;   // no rows: the line of the missing loads was written
    if (c.whole_wall)
        File_Printf(f, " minimale Wandnormalkraft N╬\\hm,Ed╬r = %.2lf kN \n", res.min_load_n);
    else
        File_Printf(f, " minimale Wandnormalkraft N╬\\hm,Ed╬r = -n╬\\hm,Ed╬r%sl╬\\w╬r = %.2lf kN \n", DOT,
                    res.min_load_n);
    File_Printf(f, " minimale Deckenauflagertiefe a╬\\min╬r =");
    const double given = c.options->min_load_bearing_depth;
    if (std::fabs(c.d - 0.365) < 0.001)
        File_Printf(f, " 0.45%sd╬\\w╬r =", DOT);
    else
        File_Printf(f, " max(d╬\\w╬r/2, 10 cm) =");
    // The minimum bearing depth in m: 0.45 d for the wall of 36.5 cm (16.4 cm), 10 cm up to a
    // thickness of 20 cm and half the thickness above. This equals max(d/2, 10 cm) of the text:
    // 17.5 cm gives 10 cm and 24 cm gives 12 cm.
    const double a_min = std::fabs(c.d - 0.365) < 0.001 ? 0.45 * c.d : d_w <= 20.0 ? 0.10 : c.d / 2.0;
    File_Printf(f, " %.1lf cm  %s  a╬\\vorh╬r  ê  a = %.1lf cm\n", a_min * 100.0,
                Relation_Sign_GE(a_min * 100.0, given), res.min_load_bearing * 100.0);
    File_Printf(f, " Nachweis:");
    File_Printf(f, " Grenzwert der Normalkraft N╬\\hm,Rd╬r =");
    File_Printf(f, " (3%sq╬\\Ewd╬r%sh╬\\w╬r²%sl╬\\w╬r)/(16%s(a-h╬\\w╬r/300)) =", DOT, DOT, DOT, DOT);
    File_Printf(f, " %.2lf kN\n", res.min_load_limit);
    File_Printf(f, " Nachweis der Mindestauflast: N╬\\hm,Ed╬r/N╬\\hm,Rd╬r = %.3lf", res.min_load_utilisation);
    // The ratio is existing over required load, so here a value of 1 or more passes, the reverse
    // of the utilisation lines: 30 kN against 25 kN gives 1.2 and is accepted. That is why
    // Utilisation_Line cannot be used. A zero limit is reported as a failure.
    File_Printf(f, "%s\n",
                res.min_load_utilisation < 0.999 || res.min_load_limit == 0.0 ? " < 1  ê  ╬HFehler !!"
                                                                              : " ≥ 1  ê  ╬Hok");
}

// Lists the planned eccentricities in up to two passes. The first goes over the rare rows and
// serves the direction across the wall, and for DIN the wall plane too. EC 6 judges the wall plane
// in a second pass over the frequent rows.
void Protocol_Planned_Eccentricity(Check_Context &c)
{
    FILE *f = c.listing;
    if (!f)
        return;
    const Masonry_Check_Record &r = *c.record;
    const Masonry_Check_Results &res = *c.results;
    const int planes = c.options->load_planes;
    const double d = c.d, l = c.l;
    File_Printf(f, " ╬H╬NBegrenzung der planmäßigen Exzentrizitäten╬r\n");
    File_Printf(f, " ╬Sim Grenzzustand der Gebrauchstauglichkeit");
    File_Printf(f, " für die seltene (charakteristische) Einwirkungskombination");
    File_Printf(f, "\n");
    // Under DIN the frequent rows play no part, so missing rare rows are enough for the message.
    // Under EC 6 both tables have to be empty, as each of them feeds one of the passes.
    if (r.sls_row_count == 0 && (!c.ec6 || r.sls2_row_count == 0)) {
        File_Printf(f, " keine Lasten vorhanden ?? \n");
        return;
    }
    for (int i = 0; i < r.sls_row_count; i++) {
        const Design_Row &row = r.sls_rows[i];
        if (row.tag == ROW_TAG_MID || (Row_Is_Empty(row) && !Row_In_Tension(row)))
            continue;
        const Sls_Row_Result &x = res.sls_results[i];
        Row_Label(c, i, row, r.sls_row_count);
        if (Row_In_Tension(row)) {
            Tension_Line(c, row);
            continue;
        }
        if (planes != 2) {
            if (c.whole_wall)
                File_Printf(f, " N╬\\k╬r = %.2lf kN  M╬\\k╬r = %.2lf kNm \n", x.n_k, x.m_k);
            else
                File_Printf(f, " N╬\\k╬r = -n╬\\k╬r%sl╬\\w╬r = %.2lf kN  M╬\\k╬r = m╬\\k╬r%sl╬\\w╬r = %.2lf kNm \n",
                            DOT, x.n_k, DOT, x.m_k);
            File_Printf(f, " Exzentrizität e╬\\k╬r = M╬\\k╬r/N╬\\k╬r = %.2lf cm  %s  d╬\\w╬r/3 = %.2lf cm",
                        x.e_perp * 100.0, Relation_Sign_LE(x.e_perp, d / 3.0), d / 3.0 * 100.0);
            // Half a millimetre of tolerance applies as in the strength checks: for d = 24 cm an
            // eccentricity of 8.04 cm is accepted. Beyond that either the cut to d/3 with its
            // corrected moment is shown, or the failure.
            if (x.e_perp <= d / 3.0 + 0.0005) {
                File_Printf(f, "  ê  ╬Hok\n");
            } else if (x.cut_perp) {
                File_Printf(f, "\n");
                File_Printf(
                    f,
                    " Ausmitte korrigiert zu e╬\\k╬r' = d╬\\w╬r/3 = %.2lf cm ê M╬\\k╬r' = N╬\\k╬r%se╬\\k╬r = %.2lf kNm\n",
                    d / 3.0 * 100.0, DOT, x.m_perp_used * Row_Scale(c));
                continue;
            } else {
                File_Printf(f, "  ê  ╬HFehler !!\n");
            }
        }
        if (!c.ec6 && planes != 1) {
            if (planes == 0)
                File_Printf(f, " ╬Hin Wandebene\n");
            File_Printf(f, " Exzentrizität e╬\\k╬r = M╬\\k╬r/N╬\\k╬r = %.3lf m  %s  l╬\\w╬r/3 = %.3lf m", x.e_inplane,
                        Relation_Sign_LE(x.e_inplane, l / 3.0), l / 3.0);
            File_Printf(f, "%s", x.e_inplane <= l / 3.0 + 0.0005 ? "  ê  ╬Hok\n" : "  ê  ╬HFehler !!\n");
        }
    }
    // EC 6: the in-plane part on the frequent combination.
    if (!c.ec6 || planes == 1)
        return;
    File_Printf(f, " ╬Hin Wandebene");
    File_Printf(f, " ╬r╬Sfür die häufige Einwirkungskombination");
    File_Printf(f, "\n");
    for (int i = 0; i < r.sls2_row_count; i++) {
        const Design_Row &row = r.sls2_rows[i];
        // For the wall plane just foot and untagged rows count, so head rows are skipped here
        // although the first pass lists them.
        if (row.tag == ROW_TAG_HEAD || row.tag == ROW_TAG_MID || (Row_Is_Empty(row) && !Row_In_Tension(row)))
            continue;
        // Both passes read the same result array by their own row index. This works because the
        // frequent rows use the in-plane fields and the rare rows under EC 6 the fields across the
        // wall; an entry can thus hold values of two different rows.
        const Sls_Row_Result &x = res.sls_results[i];
        Row_Label(c, i, row, r.sls2_row_count);
        if (Row_In_Tension(row)) {
            Tension_Line(c, row);
            continue;
        }
        File_Printf(f, " N╬\\k╬r = -n╬\\k╬r%sl╬\\w╬r = %.2lf kN  M╬\\k╬r = m╬\\k╬r%sl╬\\w╬r = %.2lf kNm \n", DOT,
                    x.n_inplane, DOT, x.m_inplane);
        File_Printf(f, " Exzentrizität e╬\\k╬r = M╬\\k╬r/N╬\\k╬r = %.3lf m  %s  l╬\\w╬r/3 = %.3lf m", x.e_inplane,
                    Relation_Sign_LE(x.e_inplane, l / 3.0), l / 3.0);
        File_Printf(f, "%s", x.e_inplane <= l / 3.0 + 0.0005 ? "  ê  ╬Hok\n" : "  ê  ╬HFehler !!\n");
    }
}

void Protocol_Plate_Bending_Heading(Check_Context &c)
{
    File_Printf(c.listing, c.ec6 ? " ╬H╬NNachweis der durch Horizontallasten auf Plattenbiegung beanspruchten Wände╬r\n"
                                 : " ╬H╬NNachweis der Zug- und Biegezugbeanspruchung╬r\n");
}

void Protocol_Basement_Heading(Check_Context &c)
{
    File_Printf(c.listing, " ╬H╬NVereinfachter Nachweis für Kellerwände mit horizontalem Erddruck\n");
}

void Protocol_Plate_Bending(Check_Context &c)
{
    FILE *f = c.listing;
    if (!f)
        return;
    const Masonry_Check_Record &r = *c.record;
    const Masonry_Check_Results &res = *c.results;
    const Masonry_Design_Options *o = c.options;
    const Masonry_Material &m = res.material;
    const double m_x = std::fabs(r.bending_x), m_z = std::fabs(r.bending_z);
    // A tension force in the direction of the bed joints is part of the DIN check. Under EC 6 it
    // is set to zero, which switches off all lines about it below without further tests of the
    // rule set.
    const double n_z = c.ec6 ? 0.0 : r.tension_force;
    if (!c.ec6 && n_z < 0.001 && m_z < 0.001 && m_x < 0.001) {
        File_Printf(f, " n╬\\zEd╬r = %.2lf kN/m  ≤  0 ?? \n", n_z);
        File_Printf(f, " m╬\\zEd╬r = %.2lf kNm/m  =  0 ?? \n", m_z);
        File_Printf(f, " m╬\\xEd╬r = %.2lf kNm/m  =  0 ?? \n", m_x);
        return;
    }
    if (r.uls_row_count == 0)
        return;   // the check wrote the line of the missing loads
    double sigma = 0.0;
    // The index names the row whose normal force supplies the compressive stress; a negative index
    // means none was chosen, and sigma stays 0. The arching model then cannot meet its stress
    // condition.
    if (res.tension_row >= 0) {
        const Design_Row &row = r.uls_rows[res.tension_row];
        File_Printf(f, " aus LF %d%s:", res.tension_row + 1, Tag_Suffix(row.tag));
        if (r.rows_are_totals)
            File_Printf(f, " N╬\\Ed╬r = -N╬\\Ed╬r = %.2lf kN  M╬\\Ed╬r = %.2lf kNm  ê ", res.tension_n, res.tension_m);
        else
            File_Printf(f, " N╬\\Ed╬r = -n╬\\Ed╬r%sl╬\\w╬r = %.2lf kN  M╬\\Ed╬r = m╬\\Ed╬r%sl╬\\w╬r = %.2lf kNm  ê ",
                        DOT, res.tension_n, DOT, res.tension_m);
        File_Printf(f, " e = M╬\\Ed╬r/N╬\\Ed╬r = %.1lf mm", res.tension_e * 1000.0);
        File_Printf(f, "\n");
        const double d_c = std::min(1.5 * (c.d - 2.0 * res.tension_e), c.d);
        File_Printf(
            f, " Dicke des überdrückten Querschnitts d╬\\c╬r = 1.5%s(d╬\\w╬r-2%se) ≤ d╬\\w╬r  ê  d╬\\c╬r = %.1lf cm\n",
            DOT, DOT, d_c * 100.0);
        // The stress acts on the compressed part of the section: 60 kN on 2 m by 0.15 m give 0.06
        // / 0.30 = 0.20 N/mm². It is kept for the arching lines, which are judged with it in both
        // directions.
        sigma = res.tension_n > 0.001 && d_c > 0.001 ? res.tension_n * 0.001 / (c.l * d_c) : 0.0;
    }
    File_Printf(f, c.ec6 ? " ╬_Nachweis der Biegezugbeanspruchung╬r\n"
                         : " ╬_Nachweis der Zug- und Biegezugbeanspruchung╬r\n");
    if (m_x > 0.001) {
        File_Printf(f, " ╬SBruchebene parallel zur Lagerfuge╬r\n");
        File_Printf(f, " Biegemoment aus Horizontallast m╬\\xEd╬r = %.2lf kNm/m\n", m_x);
        // The strength parallel to the bed joint has three origins: a characteristic value of the
        // material, a value that the check allowed for plane elements under temporary load, or
        // none. With none the resistance is zero, and the utilisation line shows 10 and the
        // failure.
        if (m.fxk1 > 0.001) {
            File_Printf(
                f, " Bemessungswert der Biegezugfestigkeit f╬\\x1d╬r = (f╬\\xk1╬r+╠╬\\Dd╬r)/└╬\\M╬r = %.3lf N/mm²\n",
                res.fx1d);
        } else if (res.fx1d > 0.0) {
            File_Printf(f, " Wand aus Planelementen, Last rechtwinklig zur Oberfläche nur zeitweise wirkend:\n");
            File_Printf(f, " Bemessungswert der Biegezugfestigkeit f╬\\x1d╬r = f╬\\xk1╬r/└╬\\M╬r = %.3lf N/mm²\n",
                        res.fx1d);
        } else {
            File_Printf(f, " Bemessungswert der Biegezugfestigkeit f╬\\x1d╬r = 0\n");
        }
        Resistance_Against(
            c,
            " Bemessungswert des aufnehmbaren Biegemoments m╬\\xRd╬r = f╬\\x1d╬r%sd╬\\w╬r╬/2╬r/6 = %.2lf kNm/m  %s  m╬\\xEd╬r\n",
            res.mxrd, m_x);
        Utilisation_Line(c, " Querschnittsausnutzung U╬\\mx╬r = m╬\\xEd╬r/m╬\\xRd╬r = %.3lf", nullptr, m_x, res.mxrd);
        // The arching model is an additional proof of EC 6 for the same moment. The vertical arch
        // spans the wall height, while the horizontal one further down spans the wall length.
        if (c.ec6) {
            File_Printf(f, " ╬_Nachweis der vertikalen Bogentragwirkung╬r\n");
            Arching_Lines(
                c, " Schlankheit ┼ = h╬\\w╬r/d╬\\w╬r = %.1lf  %s  20",
                " Bemessungswert der Druckspannung aus Vertikallast ╠╬\\Dd╬r = N╬\\Ed╬r/A╬\\c╬r = %.2lf N/mm²  %s  0.1 N/mm²",
                " Bemessungswert der horizontalen Festigkeit q╬\\lat,d╬r = f╬\\d╬r%s(d╬\\w╬r/h╬\\w╬r)² = %.3lf N/mm²\n",
                " Querschnittsausnutzung U╬\\b╬r = m╬\\xEd╬r/m╬\\bRd╬r = %.3lf", "m╬\\xEd╬r", c.h, sigma, m_x);
        }
    }
    if (n_z > 0.001 || m_z > 0.001) {
        File_Printf(f, " ╬S(Bruchebene senkrecht zur Lagerfuge)\n");
        if (n_z > 0.001) {
            File_Printf(f, " Zugkraft aus Horizontallast n╬\\zEd╬r = %.2lf kN/m  ", n_z);
            File_Printf(f, "\n");
        }
        if (m_z > 0.001)
            File_Printf(f, " Biegemoment aus Horizontallast m╬\\zEd╬r = %.2lf kNm/m\n", m_z);
        // Without a value of the material the strength is the smaller of two modes, sliding along
        // the joints and tension in the blocks. With f_vk0 = 0.22, sigma = 0.1 and an overlap
        // ratio of 0.4 sliding gives (0.22 + 0.06) x 0.4 = 0.112, and fbt = 0.32 gives 0.16, so
        // 0.112 counts before gamma_M.
        if (m.fxk2 > 0.001) {
            File_Printf(f, " Bemessungswert der Biegezugfestigkeit f╬\\x2d╬r = f╬\\xk2╬r/└╬\\M╬r = %.3lf N/mm²\n",
                        res.fx2d);
        } else {
            const double c1 = o->head_joint_unmortared ? 0.5 : 1.0;
            const double u_h = o->block_height > 0.0 ? o->bond_overlap / o->block_height : 0.0;
            File_Printf(f, " charakteristische Haftscherfestigkeit f╬\\vk0╬r = %.2lf N/mm²\n", m.fvk0);
            File_Printf(f, " Überbindemaß/Steinhöhe ü╬\\St╬r/h╬\\St╬r = %.2lf\n", u_h);
            File_Printf(
                f,
                " charakteristische Biegezugfestigkeit f╬\\xk2,1╬r = (║%sf╬\\vk0╬r+0.6%s╠╬\\Dd╬r)%sü╬\\St╬r/h╬\\St╬r = %.3lf N/mm²,  ║ = %.1lf\n",
                DOT, DOT, DOT, (c1 * m.fvk0 + 0.6 * res.tension_sigma) * u_h, c1);
            // The block mode is half of fbt and at most 0.70: fbt = 1.6 would give 0.8 and is
            // reduced. The two texts differ in the symbol that each standard uses for the block's
            // tensile strength.
            File_Printf(
                f,
                c.ec6
                    ? "                                      f╬\\xk2,2╬r = 0.5%sf╬\\bt╬r ≤ 0.70 N/mm  ê  f╬\\xk2,2╬r = %.3lf N/mm²\n"
                    : "                                      f╬\\xk2,2╬r = 0.5%sf╬\\bz╬r ≤ 0.70 N/mm  ê  f╬\\xk2,2╬r = %.3lf N/mm²\n",
                DOT, std::min(0.5 * m.fbt, 0.70));
            File_Printf(
                f,
                " Bemessungswert der Biegezugfestigkeit f╬\\x2d╬r = min(f╬\\xk2,1╬r,f╬\\xk2,2╬r)/└╬\\M╬r = %.3lf N/mm²\n",
                res.fx2d);
        }
        // Tension and bending are listed with separate utilisations, both from the same strength
        // f_x2d. The strength was therefore explained once above, before the two are told apart.
        if (n_z > 0.001) {
            Resistance_Against(
                c,
                " Bemessungswert der aufnehmbaren Zugkraft n╬\\zRd╬r = d╬\\w╬r%sf╬\\x2d╬r = %.2lf kN/m  %s  n╬\\zEd╬r\n",
                res.nzrd, n_z);
            Utilisation_Line(c, " Querschnittsausnutzung U╬\\n╬r = n╬\\zEd╬r/n╬\\zRd╬r = %.3lf", nullptr, n_z,
                             res.nzrd);
        }
        if (m_z > 0.001) {
            Resistance_Against(
                c,
                " Bemessungswert des aufnehmbaren Biegemoments m╬\\zRd╬r = f╬\\x2d╬r%sd╬\\w╬r╬/2╬r/6 = %.2lf kNm/m  %s  m╬\\zEd╬r\n",
                res.mzrd, m_z);
            Utilisation_Line(c, " Querschnittsausnutzung U╬\\mz╬r = m╬\\zEd╬r/m╬\\zRd╬r = %.3lf", nullptr, m_z,
                             res.mzrd);
            if (c.ec6) {
                File_Printf(f, " ╬_Nachweis der horizontalen Bogentragwirkung╬r\n");
                Arching_Lines(
                    c, " Schlankheit in Längsrichtung ┼ = l╬\\w╬r/d╬\\w╬r = %.1lf  %s  20",
                    " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A╬\\c╬r = %.2lf N/mm²  %s  0.1 N/mm²",
                    " Bemessungswert der horizontalen Festigkeit q╬\\lat,d╬r = f╬\\d╬r%s(d╬\\w╬r/l╬\\w╬r)² = %.3lf N/mm²\n",
                    " Querschnittsausnutzung U╬\\b╬r = m╬\\zEd╬r/m╬\\bRd╬r = %.3lf", "m╬\\zEd╬r", c.l, sigma, m_z);
            }
        }
    }
}

void Protocol_Basement(Check_Context &c)
{
    FILE *f = c.listing;
    if (!f)
        return;
    const Masonry_Check_Results &res = *c.results;
    const Masonry_Design_Options *o = c.options;
    // The thickness is in cm here and is compared with 24 and 20 cm below; the small deduction in
    // these limits accepts a thickness that is a rounding error short.
    const double h_a = o->backfill_height, gamma_a = o->soil_weight, d_w = c.record->wall_thickness;
    const int recommended = c.ec6 && !c.national;
    // The reasons are tried in a fixed order and the first one that fits is named. The last two
    // are reached by elimination and blame the backfill height without testing it, so a new
    // precondition of the check needs its own branch before them. For h = 2.4 m the national limit
    // is 1.15 x 2.4 = 2.76 m.
    if (res.status & CHECK_BASEMENT_PRECONDITIONS) {
        if (res.support_used < 1)
            File_Printf(f, " freistehende Wand  ê  Nachweis nicht zulässig \n");
        else if (c.h > 2.601)
            File_Printf(f, " lichte Höhe der Kellerwand h╬\\w╬r > 2.60 m  ê  Nachweis nicht zulässig \n");
        else if (!recommended && d_w < 23.999)
            File_Printf(f, " Wanddicke d╬\\w╬r < 240 mm  ê  Nachweis nicht zulässig \n");
        else if (recommended && d_w < 19.999)
            File_Printf(f, " Wanddicke d╬\\w╬r < 200 mm  ê  Nachweis nicht zulässig \n");
        else if (c.national)
            File_Printf(f, " Anschütthöhe h╬\\A╬r > 1.15%sh╬\\w╬r = %.2lf m  ê  Nachweis nicht zulässig \n", DOT,
                        1.15 * c.h);
        else
            File_Printf(f, " Anschütthöhe h╬\\A╬r > h╬\\w╬r  ê  Nachweis nicht zulässig \n");
        return;
    }
    if (c.record->uls_row_count == 0)
        return;   // the check wrote the line of the missing loads
    // With no normal force at either level there is nothing to set against the limits, and the
    // block ends before any ratio is formed.
    if (std::fabs(res.basement_n_sup) < 0.001 && std::fabs(res.basement_n_inf) < 0.001) {
        File_Printf(f, " N╬\\Ed,inf╬r = N╬\\Ed,sup╬r = 0  ê  Nachweis nicht erforderlich\n");
        return;
    }
    if (c.whole_wall) {
        File_Printf(f, " unterer Bemessungswert der Wandnormalkraft N╬\\Ed,inf╬r = %.2lf kN \n", res.basement_n_inf);
    } else {
        File_Printf(f,
                    " unterer Bemessungswert der Wandnormalkraft N╬\\Ed,inf╬r = -n╬\\Ed,inf╬r%sl╬\\w╬r = %.2lf kN \n",
                    DOT, res.basement_n_inf);
    }
    File_Printf(f, " Ausmitte e╬\\inf╬r = M╬\\Ed,inf╬r/N╬\\Ed,inf╬r = %.1lf mm", res.basement_e_inf * 1000.0);
    if (res.basement_e_inf > c.d / 3.0 + 0.0005)
        File_Printf(f, " > d╬\\w╬r/3 = %.1lf mm", c.d / 3.0 * 1000.0);
    File_Printf(f, "\n");
    if (c.whole_wall)
        File_Printf(f, " oberer Bemessungswert der Wandnormalkraft N╬\\Ed,sup╬r = %.2lf kN \n", res.basement_n_sup);
    else
        File_Printf(f, " oberer Bemessungswert der Wandnormalkraft N╬\\Ed,sup╬r = -n╬\\Ed,sup╬r%sl╬\\w╬r = %.2lf kN \n",
                    DOT, res.basement_n_sup);
    File_Printf(f, " Ausmitte e╬\\sup╬r = M╬\\Ed,sup╬r/N╬\\Ed,sup╬r = %.1lf mm", res.basement_e_sup * 1000.0);
    if (res.basement_e_sup > c.d / 3.0 + 0.0005)
        File_Printf(f, " > d╬\\w╬r/3 = %.1lf mm", c.d / 3.0 * 1000.0);
    File_Printf(f, "\n");

    if (recommended) {
        File_Printf(f, " Nachweis");
        File_Printf(f, " ╬S(i.A. in halber Anschütthöhe)╬r:\n");
        // The divisor is not stored, so it is solved back from the stored limit. With gamma = 20,
        // h = 2.5, h_A = 2, l = 1 and d = 0.24 a limit of 41.67 kN gives 200 / (41.67 x 0.24) =
        // 20.0. A zero limit gives 0 and not a division by zero.
        const double beta =
            res.basement_n_lim > 0.0 ? gamma_a * c.h * h_a * h_a * c.l / (res.basement_n_lim * c.d) : 0.0;
        File_Printf(f, " Grenzwert der Normalkraft N╬\\Rd,min╬r =");
        File_Printf(f, " (└╬\\A╬r%sh╬\\w╬r%sl╬\\w╬r%sh╬\\A╬r╬/2╬r)/(%.1lf%sd╬\\w╬r) =", DOT, DOT, DOT, beta, DOT);
        File_Printf(f, " %.2lf kN \n", res.basement_n_lim);
        // The ratio of the lower force to the required minimum, where 1 or more passes. The upper
        // limit that follows is an ordinary utilisation, so the two verdicts of this block run in
        // opposite directions.
        File_Printf(f, " Querschnittsausnutzung t╬\\inf╬r = N╬\\Ed,inf╬r/N╬\\Rd,min╬r = %.3lf", res.basement_t);
        File_Printf(f, "%s\n",
                    res.basement_t < 0.999 || res.basement_n_lim == 0.0 ? " < 1  ê  ╬HFehler !!" : " ≥ 1  ê  ╬Hok");
        if (res.basement_n_rd <= 0.0)
            return;
        File_Printf(f, " Grenzwert der Normalkraft N╬\\Rd,max╬r = f╬\\d╬r%sd╬\\w╬r%sl╬\\w╬r/3 = %.2lf kN \n", DOT, DOT,
                    res.basement_n_rd);
        Utilisation_Line(c, " Querschnittsausnutzung U = N╬\\Ed,sup╬r/N╬\\Rd,max╬r = %.3lf", nullptr,
                         res.basement_n_sup, res.basement_n_rd);
        return;
    }
    // Without a soil weight the limit cannot be derived from the earth pressure. DIN then falls
    // back on its table, and the text changes to the symbol and the place that belong to the table
    // value.
    if (gamma_a <= 0.001) {
        if (c.ec6)
            return;   // the annex gives no lower limit without the soil weight
        File_Printf(f, " Nachweis nach Gln. (41) und (42)");
        File_Printf(f, " (i.A. unterhalb der Kellerdecke):\n");
        File_Printf(f, " Grenzwert der Normalkraft N╬\\o,lim,d╬r =");
        File_Printf(f, " %.2lf kN (aus Tabelle 10)", res.basement_n_lim);
        File_Printf(f, "\n");
    } else {
        File_Printf(f, " Nachweis");
        if (!c.ec6)
            File_Printf(f, " nach Gln. (39) und (40)");
        // A factor below 1 shows that the limit was reduced because the wall also carries the load
        // sideways. The tolerance keeps a factor of 1 with rounding errors from being read as such
        // a reduction.
        if (res.basement_factor < 0.999)
            File_Printf(f, " für zweiachsigen Lastabtrag");
        File_Printf(f, " (i.A. in halber Anschütthöhe):\n");
        File_Printf(f, " Grenzwert der Normalkraft N╬\\1,lim,d╬r =");
        // The two standards build the limit differently: EC 6 multiplies by the earth pressure
        // coefficient and divides by 7.8, DIN divides by 20 with the coefficient left out. That is
        // why K_gh is listed as an input for EC 6 alone.
        if (c.ec6) {
            File_Printf(f, " (K╬\\gh╬r%s└╬\\A╬r", DOT);
            File_Printf(f, "%sh╬\\w╬r%sl╬\\w╬r%sh╬\\A╬r╬/2╬r) / (%.1lf%sd╬\\w╬r) =", DOT, DOT, DOT, 7.8, DOT);
        } else {
            File_Printf(f, " (└╬\\A╬r%sh╬\\w╬r%sl╬\\w╬r%sh╬\\A╬r╬/2╬r)/(%.1lf%sd╬\\w╬r) =", DOT, DOT, DOT, 20.0, DOT);
        }
        File_Printf(f, " %.2lf kN \n", res.basement_n_lim);
        File_Printf(f, "   mit");
        if (c.ec6)
            File_Printf(f, " K╬\\gh╬r = %.3lf, ", o->earth_pressure_coefficient);
        File_Printf(f, " └╬\\A╬r = %.2lf kg/m·,  h╬\\A╬r = %.2lf m\n", gamma_a, h_a);
    }
    File_Printf(f, " Voraussetzung für die Gültigkeit des Bogenmodells: N╬\\Ed,inf╬r/N╬\\1,lim,d╬r = %.3lf",
                res.basement_t);
    // The arch in the wall needs enough compression, so a ratio of 1 or more passes. A limit of
    // zero is treated as a failure, matching the lines for the recommended values.
    File_Printf(f, "%s\n",
                res.basement_t < 0.999 || res.basement_n_lim == 0.0 ? " < 1  ê  ╬HFehler !!" : " ≥ 1  ê  ╬Hok");
    // The upper limit is listed when the check stored one. It protects against crushing by the
    // largest normal force, while the lines above guard against too little force.
    if (res.basement_n_rd <= 0.0)
        return;
    File_Printf(f, " Bemessungswert des Tragwiderstands N╬\\1,Rd╬r = 0.33%sf╬\\d╬r%sd╬\\w╬r%sl╬\\w╬r = %.2lf kN \n",
                DOT, DOT, DOT, res.basement_n_rd);
    Utilisation_Line(c, " Querschnittsausnutzung U = N╬\\Ed,sup╬r/N╬\\1,Rd╬r = %.3lf", nullptr, res.basement_n_sup,
                     res.basement_n_rd);
}

namespace {

// One direction of the edge strain: the eccentricity against span/6 and
// span/3, the compressed part, edge compression, shortening and strain.
void Strain_Direction(const Check_Context &c, double span, double e, double sigma, double eps_d, double eps_z,
                      bool perpendicular)
{
    FILE *f = c.listing;
    File_Printf(f, " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = %.3lf m", e);
    // The strain matters in the middle range alone. Beyond a third of the span the section gapes
    // too far and fails at once; up to a sixth it is fully compressed and no tensile strain
    // arises. For 24 cm the range lies between 4 and 8 cm.
    if (e > span / 3.0 + 0.0005) {
        File_Printf(f, perpendicular ? " > d╬\\w╬r/3  ê  ╬HFehler !!" : " > l╬\\w╬r/3  ê  ╬HFehler !!");
        File_Printf(f, "\n");
        return;
    }
    if (e < span / 6.0 + 0.0005) {
        File_Printf(f,
                    perpendicular ? " ≤ d╬\\w╬r/6 = %.3lf m  ê  Nachweis nicht erforderlich"
                                  : " ≤ l╬\\w╬r/6 = %.3lf m  ê  Nachweis nicht erforderlich",
                    span / 6.0);
        File_Printf(f, "\n");
        return;
    }
    File_Printf(f, perpendicular ? " > d╬\\w╬r/6 = %.3lf m" : " > l╬\\w╬r/6 = %.3lf m", span / 6.0);
    File_Printf(f, "\n");
    // For a span of 0.24 m and e = 0.06 m the compressed part is 1.5 x 0.12 = 0.18 m, so 6 cm of
    // the section are open. The edge stress is twice the mean one, because the stress block is a
    // triangle.
    const double compressed = std::min(1.5 * (span - 2.0 * e), span);
    if (perpendicular)
        File_Printf(
            f, " Dicke des überdrückten Querschnitts d╬\\c╬r = 1.5%s(d╬\\w╬r-2%se) ≤ d╬\\w╬r  ê  d╬\\c╬r = %.3lf m\n",
            DOT, DOT, compressed);
    else
        File_Printf(
            f, " Länge des überdrückten Querschnitts l╬\\c╬r = 1.5%s(l╬\\w╬r-2%se) ≤ l╬\\w╬r  ê  l╬\\c╬r = %.3lf m\n",
            DOT, DOT, compressed);
    File_Printf(f, " Randdruckspannung ╠╬\\D╬r = 2%sN╬\\Ed╬r/A╬\\c╬r = %.2lf N/mm²\n", DOT, sigma);
    // The shortening is printed in thousandths, hence the factor 1000. With an edge stress of 1.0
    // N/mm² and fk = 5 N/mm² the modulus is 5000 N/mm² and the shortening 0.0002, shown as 0.200.
    File_Printf(f, " Randstauchung ╛╬\\D╬r = ╠╬\\D╬r/E╬\\M╬r = %.3lfë  mit  E╬\\M╬r = %.0lf%sf╬\\k╬r = %.1lf N/mm²\n",
                eps_d * 1000.0, 1000.0, DOT, 1000.0 * c.results->material.fk);
    File_Printf(f,
                perpendicular
                    ? " Randdehnung ╛╬\\Z╬r = ╛╬\\D╬r%s(l╬\\c╬r-d╬\\w╬r)/l╬\\c╬r = %.3lfë  %s  ╛╬\\Z╬r = %.3lfë"
                    : " Randdehnung ╛╬\\Z╬r = ╛╬\\D╬r%s(l╬\\c╬r-l╬\\w╬r)/l╬\\c╬r = %.3lfë  %s  ╛╬\\Z╬r = %.3lfë",
                DOT, eps_z * 1000.0, Relation_Sign_LE(eps_z, 1e-4), 0.1);
    // The limit 1e-4 is the 0.1 thousandths of the printed line. If it is exceeded, remedies are
    // listed; the change to the frequent combination is suggested just when the check does not use
    // it already.
    if (eps_z > 1e-4) {
        File_Printf(f, "  ê  ╬HFehler");
        File_Printf(f, " !!");
        File_Printf(f, "\n");
        File_Printf(f, " ╬HAbhilfe:\n");
        if (c.options->strain_combination != 1)
            File_Printf(f,
                        "  ê  Nachweis der zulässigen Randdehnung für die häufige Einwirkungskombination führen und\n");
        File_Printf(f, "  ê  auf den Ansatz der Haftscherfestigkeit f╬\\vk0╬r verzichten");
        File_Printf(f, "\n");
    } else {
        File_Printf(f, "  ê  ╬Hok\n");
    }
}

}  // namespace

void Protocol_Edge_Strain(Check_Context &c)
{
    FILE *f = c.listing;
    if (!f)
        return;
    const Masonry_Check_Record &r = *c.record;
    const Masonry_Check_Results &res = *c.results;
    // The option selects the table of rows, its length and the wording together. The strain
    // results are indexed by the rows of that table, so the choice here has to be the same as in
    // the check, otherwise results would appear under the wrong rows.
    const bool frequent = c.options->strain_combination == 1;
    const Design_Row *rows = frequent ? r.sls2_rows : r.sls_rows;
    const int count = frequent ? r.sls2_row_count : r.sls_row_count;
    File_Printf(f, " ╬H╬NNachweis der zulässigen Randdehnung╬r\n");
    File_Printf(f, " ╬Sim Grenzzustand der Gebrauchstauglichkeit");
    File_Printf(f, frequent ? " für die häufige Einwirkungskombination"
                            : " für die seltene (charakteristische) Einwirkungskombination");
    File_Printf(f, "\n");
    if (count == 0) {
        File_Printf(f, " keine Lasten vorhanden ?? \n");
        return;
    }
    const int planes = c.options->load_planes;
    for (int i = 0; i < count; i++) {
        const Design_Row &row = rows[i];
        if (row.tag == ROW_TAG_MID || (Row_Is_Empty(row) && !Row_In_Tension(row)))
            continue;
        const Strain_Row_Result &x = res.strain_results[i];
        Row_Label(c, i, row, count);
        if (Row_In_Tension(row)) {
            Tension_Line(c, row);
            continue;
        }
        File_Printf(f, " N╬\\k╬r = -n╬\\k╬r%sl╬\\w╬r = %.2lf kN  M╬\\k╬r = m╬\\k╬r%sl╬\\w╬r = %.2lf kNm \n", DOT, x.n_k,
                    DOT, x.m_perp);
        // The two directions are judged independently with their own span and stored strains; the
        // last argument selects the texts. Both share the force line above, which shows the moment
        // across the wall.
        if (planes != 2)
            Strain_Direction(c, c.d, x.e_perp, x.sigma_perp, x.eps_d_perp, x.eps_z_perp, true);
        if (planes != 1) {
            if (planes == 0)
                File_Printf(f, " ╬Hin Wandebene:\n");
            Strain_Direction(c, c.l, x.e_inplane, x.sigma_inplane, x.eps_d_inplane, x.eps_z_inplane, false);
        }
    }
}
