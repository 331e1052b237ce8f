// The shear check of every ULS design row that carries a shear force:
// perpendicular to the wall (plate shear, from v_perp) and in the wall plane
// (from v_inplane), with the two further failure modes of the wall-plane
// shear under EC 6 with national rules (shear-compression at the foot,
// gaping of the bed joints at mid-height).  Runs inside the engine after
// the compression and buckling checks and writes the shear group of each
// row result.
#include <algorithm>
#include <cmath>

#include "common/print_format.h"
#include "masonry/check_context.h"
#include "masonry/check_record.h"

namespace {

const char TEXT_DC_ZERO[] = "d╬\\c╬r≤0";
const char TEXT_LC_ZERO[] = "l╬\\c╬r≤0";

// The coefficients of the shear strength under the three rule sets:
// f_vk = c0 f_vk0 + k sigma_Dd (c0 only with unmortared head joints) and,
// under EC 6 with the recommended values only, the upper limit as a share
// of f_bt (mortared, unmortared head joints).
struct Shear_Rules {
    double k;
    double c0;
    double limit_mortared;    // 0: no limit
    double limit_unmortared;
};
// DIN 1053-100, EC 6 with the German annex, EN 1996-1-1 recommended values.
const Shear_Rules Rules_DIN = {0.6, 0.5, 0.0, 0.0};
const Shear_Rules Rules_National = {0.6, 2.0 / 3.0, 0.0, 0.0};
const Shear_Rules Rules_Recommended = {0.4, 0.5, 0.065, 0.045};

const Shear_Rules &Rules(const Check_Context &c)
{
    return !c.ec6 ? Rules_DIN : c.national ? Rules_National : Rules_Recommended;
}

int Recommended(const Check_Context &c) { return c.ec6 && !c.national; }

int Foot_Or_Untagged(const Design_Row &row) { return row.tag == ROW_TAG_NONE || row.tag == ROW_TAG_FOOT; }

double Fvk0_Used(const Check_Context &c) { return c.options->ignore_fvk0 ? 0.0 : c.results->material.fvk0; }

// f_vk from f_vk0' and sigma_Dd with the rule set's c0, k and limit.
double Shear_Strength(const Check_Context &c, double sigma)
{
    const Shear_Rules &r = Rules(c);
    const int unmortared = c.options->head_joint_unmortared;
    double fvk = (unmortared ? r.c0 : 1.0) * Fvk0_Used(c) + r.k * sigma;
    const double limit = unmortared ? r.limit_unmortared : r.limit_mortared;
    if (limit > 0.0)
        fvk = std::min(fvk, limit * c.results->material.fbt);
    return fvk;
}

// The factor c of the shear stress distribution where the option gives it
// or leaves it at 1.5 (the given value when at least 0.001).
double Factor_C_Given_Or_Default(const Check_Context &c)
{
    if (Recommended(c))
        return 1.0;
    return c.options->shear_factor_c >= 0.001 ? c.options->shear_factor_c : 1.5;
}

// sigma_Dd [MN/m2] of N_Ed [kN] on the compressed area a_c [m2].
double Stress(double n_ed, double a_c) { return n_ed > 0.001 ? n_ed * 0.001 / a_c : 0.0; }

void Plate_Shear(Check_Context &c, const Design_Row &row, Shear_Values &x, double n_ed)
{
    Masonry_Check_Results &res = *c.results;
    const Masonry_Design_Options *o = c.options;
    double e = row.m_perp / row.n;
    if (c.national) {
        // The earth-pressure arch of a basement wall shifts the resultant.
        if (c.basement && res.support_used >= 1)
            e += 0.45 * c.d;
        if (Fvk0_Used(c) > 0.001 && !c.edge_strain && !c.whole_wall)
            *c.status |= CHECK_FVK0_WITHOUT_STRAIN;
    }
    x.shear_e_perp = e;
    const double d_c = std::min(1.5 * (c.d - 2.0 * std::fabs(e)), c.d);
    if (d_c <= 0.001) {
        Append_Result(x.shear_perp_text, CHECK_TEXT, TEXT_DC_ZERO);
        *c.status |= CHECK_FAILED | CHECK_ZERO_REDUCTION;
        return;
    }
    double length = c.l;
    if (c.national && std::fabs(row.v_inplane) > 0.001) {
        length = std::min(1.5 * (c.l - 2.0 * std::fabs(row.m_inplane / row.n)), c.l);
        // The in-plane gap leaves no compressed length to carry the shear.
        if (length <= 0.001) {
            Append_Result(x.shear_perp_text, CHECK_TEXT, TEXT_LC_ZERO);
            *c.status |= CHECK_FAILED | CHECK_ZERO_REDUCTION;
            return;
        }
    }
    double alpha_s = d_c;
    if (o->shear_alpha >= 0.001 && !Recommended(c))
        alpha_s = o->shear_alpha * d_c;
    else if (c.national && Foot_Or_Untagged(row))
        alpha_s = std::min(1.25 * d_c, c.d);
    x.alpha_s_perp = alpha_s;
    x.ac_perp = d_c * length;
    x.sigma_perp = Stress(n_ed, x.ac_perp);
    x.fvd_perp = Shear_Strength(c, x.sigma_perp) / res.material.gamma_M;
    x.vrd_perp = alpha_s * x.fvd_perp * length / Factor_C_Given_Or_Default(c) * 1000.0;
    x.shear_u_perp = Apply_Utilisation(c, x.shear_v_perp, x.vrd_perp, x.shear_perp_text, CHECK_TEXT);
}

// c of per-metre wall-plane shear: from h/l (1.0 up to 1, 1.5 from 2) when
// the option is below -0.001.
double Factor_C_Per_Metre(const Check_Context &c)
{
    if (!Recommended(c) && c.options->shear_factor_c < -0.001) {
        const double ratio = c.h / c.l;
        return ratio <= 1.0 ? 1.0 : ratio >= 2.0 ? 1.5 : 1.0 + 0.5 * (ratio - 1.0);
    }
    return Factor_C_Given_Or_Default(c);
}

// One further failure mode of the wall-plane shear: governs when its U
// exceeds the wall-plane U.
void Further_Mode(Check_Context &c, Shear_Values &x, double v_rd, const char *word, const char *fails)
{
    const double u = v_rd > 0.0 ? x.shear_v_inplane / v_rd : 10.0;
    if (u <= x.shear_u_inplane)
        return;
    const int plane_passed = x.shear_u_inplane < 1.001;
    char text[CHECK_TEXT];
    double stored = u;
    if (!plane_passed) {
        Format_Snprintf(text, sizeof text, "%s", word);
    } else if (u > 1.001) {
        Format_Snprintf(text, sizeof text, "%s: %s", word, fails);
        *c.status |= CHECK_FAILED | CHECK_UTILISATION;
    } else {
        Format_Snprintf(text, sizeof text, "%s: %s", word, CHECK_TEXT_OK);
        stored = std::min(u, 1.0);
    }
    Append_Result(x.shear_inplane_text, CHECK_TEXT, text);
    x.sigma_inplane = 0.0;
    x.fvd_inplane = 0.0;
    x.vrd_inplane = v_rd;
    x.shear_u_inplane = stored;
}

void Wall_Plane_Shear(Check_Context &c, const Design_Row &row, Shear_Values &x, double n_ed)
{
    Masonry_Check_Results &res = *c.results;
    const Masonry_Design_Options *o = c.options;
    const double gamma_m = res.material.gamma_M;
    const double e_z = std::fabs(row.m_inplane / row.n);
    x.shear_e_inplane = e_z;
    const double l_c = std::min(1.5 * (c.l - 2.0 * e_z), c.l);
    if (l_c <= 0.001) {
        Append_Result(x.shear_inplane_text, CHECK_TEXT, TEXT_LC_ZERO);
        *c.status |= CHECK_FAILED | CHECK_ZERO_REDUCTION;
        return;
    }
    x.ac_inplane = l_c * c.d;
    x.sigma_inplane = Stress(n_ed, x.ac_inplane);
    const double sigma = x.sigma_inplane;
    const double fbt = res.material.fbt;
    const int unmortared = o->head_joint_unmortared;
    double alpha_s = l_c, c_factor;
    if (!c.whole_wall) {
        if (!Recommended(c)) {
            if (o->shear_alpha < -0.001)   // a wall loaded as a wind bracing
                alpha_s = std::min(1.125 * c.l, 1.333 * l_c);
            else if (o->shear_alpha >= 0.001)
                alpha_s = o->shear_alpha * l_c;
        }
        const double fvk0 = Fvk0_Used(c) * (unmortared ? 0.5 : 1.0);
        const double fvk1 = fvk0 + 0.4 * sigma;
        const double aerated = o->block_kind == 4 && !unmortared ? 1.2 : 1.0;
        double fvk;
        if (!Recommended(c)) {
            // 0.45 f_bt sqrt(1 + sigma/f_bt), written so that f_bt = 0 gives 0.
            const double fvk2 = 0.45 * std::sqrt(fbt * fbt + fbt * sigma) * aerated;
            fvk = std::min(fvk1, fvk2);
        } else {
            fvk = std::min(fvk1, (unmortared ? 0.045 : 0.065 * aerated) * fbt);
        }
        x.fvd_inplane = fvk / gamma_m;
        c_factor = Factor_C_Per_Metre(c);
        x.vrd_inplane = alpha_s * c.d * x.fvd_inplane / c_factor * 1000.0;
    } else {
        if (!Recommended(c) && o->shear_alpha >= 0.001)
            alpha_s = o->shear_alpha * l_c;
        else if (c.national && Foot_Or_Untagged(row))
            alpha_s = std::min(1.25 * l_c, c.l);
        x.fvd_inplane = Shear_Strength(c, sigma) / gamma_m;
        c_factor = Factor_C_Given_Or_Default(c);
        x.vrd_inplane = alpha_s * x.fvd_inplane * c.d / c_factor * 1000.0;
    }
    x.alpha_s_inplane = alpha_s;
    x.shear_u_inplane = Apply_Utilisation(c, x.shear_v_inplane, x.vrd_inplane, x.shear_inplane_text, CHECK_TEXT);

    if (!c.national || c.whole_wall)
        return;
    const double u_h = o->block_height > 0.0 ? o->bond_overlap / o->block_height : 0.0;
    if (Foot_Or_Untagged(row) && !o->free_parameters && o->mortar_group == 5 && o->element_masonry && u_h < 0.4) {
        const double l_c1 = c.l - 2.0 * e_z;
        if (l_c1 <= 0.001) {
            Append_Result(x.shear_inplane_text, CHECK_TEXT, "Schubdruck: l╬\\c╬r≤0");
            *c.status |= CHECK_FAILED | CHECK_ZERO_REDUCTION;
        } else {
            // A normal force beyond what the compressed length carries
            // leaves no resistance: U = 10 (Further_Mode), never a negative U.
            const double v_rd = (res.material.fk * c.d * l_c1 * 1000.0 - gamma_m * n_ed) * u_h / (c_factor * gamma_m);
            Further_Mode(c, x, std::max(v_rd, 0.0), "Schubdruck", CHECK_TEXT_EXCEEDED);
        }
    }
    if ((row.tag == ROW_TAG_NONE || row.tag == ROW_TAG_MID) && unmortared && o->element_masonry &&
        o->block_length < o->block_height) {
        const double l_st = o->block_length, h_st = o->block_height;
        const double v_rd = 2.0 / 3.0 * (l_st / h_st + l_st * 0.001 / c.h) * n_ed / gamma_m;
        Further_Mode(c, x, v_rd, "Klaffen", "U > 1");
    }
}

void Shear_Row(Check_Context &c, const Design_Row &row, Shear_Values &x)
{
    const double scale = Row_Scale(c);
    const double n_ed = Row_N_Ed(c, row);
    x.shear_n_ed = n_ed;
    x.shear_m_inplane = row.m_inplane * scale;
    x.shear_m_perp = row.m_perp * scale;
    x.shear_v_inplane = std::fabs(row.v_inplane) * scale;
    x.shear_v_perp = std::fabs(row.v_perp) * scale;
    if (Row_In_Tension(row)) {
        *c.status |= CHECK_FAILED | CHECK_TENSION;
        Append_Result(x.shear_perp_text, CHECK_TEXT, CHECK_TEXT_TENSION);
        Append_Result(x.shear_inplane_text, CHECK_TEXT, CHECK_TEXT_TENSION);
        x.shear_u_perp = x.shear_u_inplane = -1.0;
        return;
    }
    if (Row_Is_Empty(row))
        return;
    if (std::fabs(row.v_perp) > 0.001)
        Plate_Shear(c, row, x, n_ed);
    if (std::fabs(row.v_inplane) > 0.001)
        Wall_Plane_Shear(c, row, x, n_ed);
}

}  // namespace

void Run_Shear_Check(Check_Context &c)
{
    const Masonry_Check_Record &r = *c.record;
    if (r.uls_row_count == 0) {
        Note_No_Loads(c);
        return;
    }
    for (int i = 0; i < r.uls_row_count; i++)
        Shear_Row_Check(c, r.uls_rows[i], c.results->row_results[i]);
}

void Shear_Row_Check(Check_Context &c, const Design_Row &row, Shear_Values &x)
{
    if (std::fabs(row.v_inplane) >= 0.001 || std::fabs(row.v_perp) >= 0.001)
        Shear_Row(c, row, x);
}

double Shear_Strength_Used(const Check_Context &c, double sigma) { return Shear_Strength(c, sigma); }

double Shear_Factor_C_Used(const Check_Context &c, int per_metre_plane)
{
    return per_metre_plane ? Factor_C_Per_Metre(c) : Factor_C_Given_Or_Default(c);
}
