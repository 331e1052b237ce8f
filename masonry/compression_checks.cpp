// The checks of the load-bearing capacity under normal force, row by row:
// compression (centric and eccentric, in each direction and biaxially),
// buckling (perpendicular to the wall and, for whole-wall forces, in its
// plane, and biaxially) and combined bending and buckling, which reads the
// results of the other two.  They run in this order inside the engine.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/geometry.h"
#include "common/print_format.h"
#include "masonry/check_context.h"
#include "masonry/check_record.h"
#include "material/masonry_values.h"

namespace {

const char TEXT_PHI_ZERO[] = "Ñ≤0";              // Phi <= 0
const char TEXT_PHI_M_ZERO[] = "Ñ╬\\m╬r≤0";       // Phi_m <= 0
const char TEXT_NOT_NEEDED[] = "nicht erf.";

// N_Rd [kN] of a reduction factor: Phi f_d A (MN/m2 x cm2 = 0.1 kN).
double Resistance(const Check_Context &c, double phi) { return phi * c.fd * c.area * 0.1; }

void Mark_Tension(Check_Context &c) { *c.status |= CHECK_FAILED | CHECK_TENSION; }

// One direction of the compression check.  span is d (perpendicular) or l
// (in the plane); e the eccentricity before a cut.  Writes phi, N_Rd, U.
void Compression_Direction(Check_Context &c, double n_ed, double span, double e, double *phi_out, double *nrd_out,
                           double *u_out, char *text)
{
    const double phi = 1.0 - 2.0 * e / span;
    *phi_out = phi;
    if (2.0 * e / span > 0.999) {
        Append_Result(text, CHECK_TEXT, TEXT_PHI_ZERO);
        *c.status |= CHECK_FAILED | CHECK_ZERO_REDUCTION;
        return;
    }
    *nrd_out = Resistance(c, phi);
    *u_out = Apply_Utilisation(c, n_ed, *nrd_out, text, CHECK_TEXT);
}

// The cut of an eccentricity beyond a third of span back to the third: the
// moment used becomes N_Ed span/3 with the moment's sign (per metre again
// for per-metre rows).
double Cut_Moment(Check_Context &c, double n_ed, double span, double moment, char *text)
{
    char word[CHECK_TEXT];
    Format_Snprintf(word, sizeof word, "e' = %.3lf m", span / 3.0);
    Append_Result(text, CHECK_TEXT, word);
    *c.status |= CHECK_E_CUT;
    return n_ed * span / 3.0 * Sign_With_Tolerance(moment) / Row_Scale(c);
}

void Compress_Row(Check_Context &c, const Design_Row &row, Check_Row_Result &x)
{
    const Masonry_Check_Record &r = *c.record;
    const int load_planes = c.options->load_planes;
    const double scale = Row_Scale(c);
    const int held = c.results->support_used > 0;
    const double n_ed = Row_N_Ed(c, row);

    if (load_planes != 2) {
        x.n_ed = n_ed;
        x.m_perp_ed = row.m_perp * scale;
        double e = std::fabs(row.m_perp / row.n) + (c.ec6 && !c.national ? c.results->e_init : 0.0) + c.foot_e;
        if (held && e < 0.05 * c.d)
            e = 0.05 * c.d;
        x.e_perp = e;
        x.m_perp_used = row.m_perp;
        if (e > c.d / 3 + 0.0005 && r.allow_e_cut) {
            x.m_perp_used = Cut_Moment(c, n_ed, c.d, row.m_perp, x.perp_text);
            x.cut_perp = 1;
            e = c.d / 3;
        }
        Compression_Direction(c, n_ed, c.d, e, &x.phi_perp, &x.nrd_perp, &x.u_perp, x.perp_text);
    }

    if (load_planes != 1) {
        x.n_ed = n_ed;
        x.m_inplane_ed = row.m_inplane * scale;
        double e = std::fabs(row.m_inplane / row.n);
        if (r.whole_wall_forces && held && e < 0.05 * c.l)
            e = 0.05 * c.l;
        x.e_inplane = e;
        x.m_inplane_used = row.m_inplane;
        if (e > c.l / 3 + 0.0005 && r.allow_e_cut && r.whole_wall_forces) {
            x.m_inplane_used = Cut_Moment(c, n_ed, c.l, row.m_inplane, x.inplane_text);
            x.cut_inplane = 1;
            e = c.l / 3;
        }
        Compression_Direction(c, n_ed, c.l, e, &x.phi_inplane, &x.nrd_inplane, &x.u_inplane, x.inplane_text);
    }

    if (load_planes == 0 && c.options->oblique_bending && x.u_inplane > 0.001 && x.u_perp > 0.001) {
        if (x.e_inplane < 0.001 || x.e_perp < 0.001) {
            Append_Result(x.biaxial_text, CHECK_TEXT, TEXT_NOT_NEEDED);
        } else {
            x.phi_biaxial = x.phi_perp * x.phi_inplane;
            x.nrd_biaxial = Resistance(c, x.phi_biaxial);
            x.u_biaxial = Apply_Utilisation(c, n_ed, x.nrd_biaxial, x.biaxial_text, CHECK_TEXT);
        }
    }
}

// Beyond the allowed slenderness a buckling check is not permitted,
// whatever its utilisation: perpendicular to the wall by h_k/d, in its
// plane (whole-wall forces) by h_k/l.
bool Perpendicular_Not_Permitted(const Check_Context &c) { return c.results->slenderness > c.lambda_limit + 0.001; }
bool In_Plane_Not_Permitted(const Check_Context &c)
{
    return c.record->whole_wall_forces && c.results->slenderness_length > c.lambda_limit + 0.001;
}

// U by the utilisation rule; a check that is not permitted writes "nicht
// zul." where a passing one writes "ok", so that no listing calls it met.
double Buckling_Utilisation(Check_Context &c, double n_ed, double nrd, char *text, int size, bool not_permitted)
{
    if (!not_permitted)
        return Apply_Utilisation(c, n_ed, nrd, text, size);
    char verdict[CHECK_LONG_TEXT] = "";
    const double u = Apply_Utilisation(c, n_ed, nrd, verdict, CHECK_LONG_TEXT);
    Append_Result(text, size, std::strcmp(verdict, CHECK_TEXT_OK) == 0 ? CHECK_TEXT_NOT_PERMITTED : verdict);
    return u;
}

// The result of one buckling direction: "Phi_m <= 0" and CHECK_ZERO_REDUCTION for a
// factor below 0.001, else N_Rd and U by the utilisation rule.
void Store_Buckling(Check_Context &c, double phi, double n_ed, char *text, double *nrd, double *u, bool not_permitted)
{
    if (phi < 0.001) {
        Append_Result(text, CHECK_TEXT, TEXT_PHI_M_ZERO);
        *c.status |= CHECK_FAILED | CHECK_ZERO_REDUCTION;
        return;
    }
    *nrd = Resistance(c, phi);
    *u = Buckling_Utilisation(c, n_ed, *nrd, text, CHECK_TEXT, not_permitted);
}

// The eccentricity with creep: e + 0.002 phi_inf h_k sqrt(e/span) beyond the
// creep slenderness.
double With_Creep(const Check_Context &c, double e, double span, double slenderness, double tolerance)
{
    const Masonry_Check_Results &res = *c.results;
    if (slenderness > res.creep_lambda_c + tolerance && res.creep_phi > tolerance)
        e += 0.002 * res.creep_phi * res.buckling_height * std::sqrt(e / span);
    return e;
}

void Buckle_Perpendicular(Check_Context &c, const Design_Row &row, Check_Row_Result &x, double n_ed)
{
    const Masonry_Check_Results &res = *c.results;
    const double lambda = res.slenderness;
    x.buck_n_ed = n_ed;
    x.buck_m_perp = row.m_perp * Row_Scale(c);
    double e = std::fabs(row.m_perp / row.n) + c.foot_e + res.e_init;
    e = With_Creep(c, e, c.d, lambda, 0.0005);
    double em = e, phi0, phi;
    if (c.ec6 && em < 0.05 * c.d)
        em = 0.05 * c.d;
    phi0 = 1.0 - 2.0 * em / c.d;
    if (!c.ec6 || c.national) {
        // DIN 1053-100 and the German annex: Phi_m = 1.14 (1 - 2 e_m/d) -
        // 0.024 h_k/d <= 1 - 2 e_m/d, also where it comes out at or below 0
        // (no resistance): the value stands as the formula gives it.
        phi = std::fmin(1.14 * phi0 - 0.024 * lambda, phi0);
    } else {
        // EN 1996-1-1 Annex G; a masonry without an E of its own takes K_E fk.
        const Masonry_Material &m = res.material;
        const double e_mod = Masonry_Used_E_Modulus(m);
        const double ratio = e_mod > 0 ? std::sqrt(m.fk / e_mod) : 0.0;
        const double u = (lambda * ratio - 0.063) / (0.73 - 1.17 * em / c.d);
        phi = phi0 * std::exp(-u * u / 2.0);
    }
    x.em_perp = em;
    x.phi0_perp = phi0;
    x.phim_perp = phi;
    Store_Buckling(c, phi, n_ed, x.buck_perp_text, &x.buck_nrd_perp, &x.buck_u_perp, Perpendicular_Not_Permitted(c));
}

void Buckle_In_Plane(Check_Context &c, const Design_Row &row, Check_Row_Result &x, double n_ed)
{
    const Masonry_Check_Results &res = *c.results;
    const double slenderness = res.slenderness_length;
    x.buck_m_inplane = row.m_inplane * Row_Scale(c);
    double e = std::fabs(row.m_inplane / row.n) + res.e_init;
    e = With_Creep(c, e, c.l, slenderness, 0.001);
    double em = e;
    if (c.ec6 && em < 0.05 * c.l)
        em = 0.05 * c.l;
    const double a1 = 1.0 - 2.0 * em / c.l;
    const double phi0 = a1 < 0.0 ? 0.0 : a1;
    double phi;
    if (!c.ec6) {
        // With 1 - 2 e_m/l itself, so that a factor at or below 0 is the
        // formula's value, not -0.024 h_k/l alone.
        phi = std::fmin(1.14 * a1 - 0.024 * slenderness, a1);
    } else {
        const Masonry_Material &m = res.material;
        const double e_mod = c.national ? 700.0 * m.fk : Masonry_Used_E_Modulus(m);
        const double ratio = e_mod > 0 ? std::sqrt(m.fk / e_mod) : 0.0;
        const double u = (slenderness * ratio - 0.063) / (0.73 - 1.17 * em / c.l);
        phi = std::fmin(a1 * std::exp(-u * u / 2.0), phi0);
    }
    x.em_inplane = em;
    x.phi0_inplane = phi0;
    x.phim_inplane = phi;
    Store_Buckling(c, phi, n_ed, x.buck_inplane_text, &x.buck_nrd_inplane, &x.buck_u_inplane,
                   In_Plane_Not_Permitted(c));
}

// Buckling and the combined check read mid-height and untagged rows only.
int Reads_Buckling_Rows(const Design_Row &row) { return row.tag != ROW_TAG_HEAD && row.tag != ROW_TAG_FOOT; }

}  // namespace

void Compression_Row(Check_Context &c, const Design_Row &row, Check_Row_Result &x)
{
    if (Row_In_Tension(row)) {
        Append_Result(x.perp_text, CHECK_TEXT, CHECK_TEXT_TENSION);
        Append_Result(x.inplane_text, CHECK_TEXT, CHECK_TEXT_TENSION);
        x.u_perp = x.u_inplane = -1.0;
        Mark_Tension(c);
        return;
    }
    if (Row_Is_Empty(row))
        return;
    Compress_Row(c, row, x);
}

void Run_Compression_Check(Check_Context &c)
{
    Masonry_Check_Record &r = *c.record;
    if (r.uls_row_count == 0) {
        Note_No_Loads(c);
        return;
    }
    for (int i = 0; i < r.uls_row_count; i++)
        Compression_Row(c, r.uls_rows[i], c.results->row_results[i]);
}

void Run_Buckling_Check(Check_Context &c)
{
    Masonry_Check_Record &r = *c.record;
    Masonry_Check_Results &res = *c.results;
    if (r.uls_row_count == 0) {
        Note_No_Loads(c);
        return;
    }
    // A slenderness beyond the limit does not stop the check: the rows are
    // still evaluated, the bits mark the result as not permitted.
    if (res.slenderness > c.lambda_limit + 0.001)
        *c.status |= CHECK_FAILED | CHECK_SLENDERNESS;
    if (r.whole_wall_forces && res.slenderness_length > c.lambda_limit + 0.001)
        *c.status |= CHECK_FAILED | CHECK_INPLANE_SLENDERNESS;
    for (int i = 0; i < r.uls_row_count; i++)
        Buckling_Row(c, r.uls_rows[i], res.row_results[i]);
}

void Buckling_Row(Check_Context &c, const Design_Row &row, Check_Row_Result &x)
{
    const Masonry_Check_Record &r = *c.record;
    const Masonry_Check_Results &res = *c.results;
    if (!Reads_Buckling_Rows(row))
        return;
    if (Row_In_Tension(row)) {
        x.buck_u_inplane = x.buck_u_perp = -1.0;
        Append_Result(x.buck_inplane_text, CHECK_TEXT, CHECK_TEXT_TENSION);
        Append_Result(x.buck_perp_text, CHECK_TEXT, CHECK_TEXT_TENSION);
        Mark_Tension(c);
        return;
    }
    if (Row_Is_Empty(row))
        return;
    const double n_ed = Row_N_Ed(c, row);
    if (res.slenderness > 0.001)
        Buckle_Perpendicular(c, row, x, n_ed);
    if (r.whole_wall_forces && res.slenderness_length > 0.001)
        Buckle_In_Plane(c, row, x, n_ed);
    if (c.options->oblique_bending && x.buck_u_inplane > 0.001 && x.buck_u_perp > 0.001) {
        if (x.em_inplane < 0.001 || x.em_perp < 0.001) {
            Append_Result(x.buck_biaxial_text, CHECK_TEXT, TEXT_NOT_NEEDED);
        } else {
            x.phim_biaxial = x.phim_perp * x.phim_inplane;
            x.buck_nrd_biaxial = Resistance(c, x.phim_biaxial);
            x.buck_u_biaxial = Buckling_Utilisation(c, n_ed, x.buck_nrd_biaxial, x.buck_biaxial_text, CHECK_TEXT,
                                                    Perpendicular_Not_Permitted(c) || In_Plane_Not_Permitted(c));
        }
    }
}

void Run_Combined_Check(Check_Context &c)
{
    Masonry_Check_Record &r = *c.record;
    Masonry_Check_Results &res = *c.results;
    if (r.uls_row_count == 0) {
        Note_No_Loads(c);
        return;
    }
    for (int i = 0; i < r.uls_row_count; i++)
        Combined_Row(c, r.uls_rows[i], res.row_results[i]);
}

void Combined_Row(Check_Context &c, const Design_Row &row, Check_Row_Result &x)
{
    if (!Reads_Buckling_Rows(row))
        return;
    if (Row_In_Tension(row)) {
        Append_Result(x.comb_text, CHECK_LONG_TEXT, CHECK_TEXT_TENSION);
        x.comb_u = -1.0;
        x.comb_n_ed = Row_N_Ed(c, row);
        Mark_Tension(c);
        return;
    }
    if (Row_Is_Empty(row))
        return;
    x.comb_n_ed = Row_N_Ed(c, row);
    // A: compression in the plane with buckling perpendicular to it;
    // B: compression perpendicular with buckling in the plane.
    const double a = x.phi_inplane * x.phim_perp;
    const double b = x.phi_perp * x.phim_inplane;
    const int a_valid = x.buck_u_perp > 0.001 && std::fabs(x.m_inplane_ed) > 0.001 && x.u_inplane > x.buck_u_perp;
    const int b_valid = x.buck_u_inplane > 0.001 && std::fabs(x.m_perp_ed) > 0.001 && x.u_perp > x.buck_u_inplane;
    int take_a = 0, take_b = 0;
    if (std::fabs(c.l - c.d) < 0.001) {
        if (a_valid && a >= 0.001 && !(b_valid && a > b))
            take_a = 1;
        else
            take_b = b_valid;
    } else if (c.l > c.d) {
        take_a = a_valid;
    } else {
        take_b = b_valid;
    }
    double phi = 0.0;
    if (take_a) {
        phi = a;
        x.comb_m_inplane = x.m_inplane_ed;
        x.comb_m_perp = x.buck_m_perp;
    } else if (take_b) {
        phi = b;
        x.comb_m_inplane = x.buck_m_inplane;
        x.comb_m_perp = x.m_perp_ed;
    }
    if ((take_a || take_b) && phi >= 0.001) {
        x.comb_phi = phi;
        x.comb_nrd = Resistance(c, phi);
        x.comb_u = Buckling_Utilisation(c, x.comb_n_ed, x.comb_nrd, x.comb_text, CHECK_LONG_TEXT,
                                        take_a ? Perpendicular_Not_Permitted(c) : In_Plane_Not_Permitted(c));
    }
}
