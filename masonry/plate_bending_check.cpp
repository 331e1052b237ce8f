// The check of walls loaded perpendicular to their plane by plate bending:
// the moments m_xEd (failure plane parallel to the bed joints) and m_zEd
// (perpendicular to them) and, under DIN 1053-100, the tensile force n_zEd
// that the caller puts into the record; under EC 6 with the vertical and
// horizontal arching models.  Made once per engine call after the
// partial-area check; writes the tension group of the results.
#include <algorithm>
#include <cmath>

#include "masonry/check_context.h"
#include "masonry/check_record.h"
#include "material/unit_catalogue.h"

namespace {

// The rule of this check: R = 0 gives 10; above 1.001 it fails (status
// CHECK_FAILED | CHECK_UTILISATION, word appended once per flag: the two
// arching models share theirs); a U within 0.001 below 1 is stored as 1.0.
double Store_Utilisation(Check_Context &c, double u, const char *word, int *failed)
{
    if (u > 1.001) {
        c.results->status |= CHECK_FAILED | CHECK_UTILISATION;
        if (!*failed)
            Append_Result(c.results->tension_text, CHECK_TEXT, word);
        *failed = 1;
    } else if (u > 0.999) {
        u = 1.0;
    }
    return u;
}

double Bending_Utilisation(Check_Context &c, double e_d, double r_d, const char *word, int *failed)
{
    return Store_Utilisation(c, r_d == 0.0 ? 10.0 : e_d / r_d, word, failed);
}

const char WORD_MX[] = "U╬\\mx╬r>1";
const char WORD_ARCH[] = "U╬\\b╬r>1";
const char WORD_N[] = "U╬\\n╬r>1";
const char WORD_MZ[] = "U╬\\mz╬r>1";

// The arching model across span (h vertically, l horizontally): q_lat,d =
// f_d (d/span)^2 when span/d is at most 20 and sigma_Dd above 0.09 MN/m2,
// m_bRd = q_lat,d d^2/6; without these prerequisites U = 10 (a failure).
double Arching_Utilisation(Check_Context &c, double m, double span, double sigma, double *m_brd, int *arch_failed)
{
    double lambda = span / c.d;
    if (lambda > 20.0 && lambda <= 20.1)
        lambda = 20.0;
    if (sigma > 0.09 && sigma < 0.1)
        sigma = 0.1;
    if (!(lambda < 20.01 && sigma > 0.09))
        return Store_Utilisation(c, 10.0, WORD_ARCH, arch_failed);
    const double q = c.fd * (c.d / span) * (c.d / span);
    *m_brd = q * c.d * c.d / 6.0 * 1000.0;
    return Bending_Utilisation(c, m, *m_brd, WORD_ARCH, arch_failed);
}

// The governing row: the compressed row away from head and foot with the
// smallest compressive stress (the first one on ties).
void Governing_Row(Check_Context &c, double *sigma_out)
{
    Masonry_Check_Results &res = *c.results;
    const Masonry_Check_Record &r = *c.record;
    const double scale = Row_Scale(c);
    res.tension_row = -1;
    double best = 0.0;
    for (int i = 0; i < r.uls_row_count; i++) {
        const Design_Row &row = r.uls_rows[i];
        if (row.tag == ROW_TAG_HEAD || row.tag == ROW_TAG_FOOT || row.n > -0.001)
            continue;
        const double n = -row.n * scale, m = row.m_perp * scale;
        const double e = std::fabs(m / n);
        const double d_c = std::min(1.5 * (c.d - 2.0 * e), c.d);
        // A section open over its whole depth carries no compression.
        const double sigma = n > 0.001 && d_c > 0.001 ? n * 0.001 / (c.l * d_c) : 0.0;
        if (res.tension_row < 0 || sigma < best) {
            best = sigma;
            res.tension_row = i;
            res.tension_n = n;
            res.tension_m = m;
            res.tension_e = e;
        }
    }
    *sigma_out = res.tension_row < 0 ? 0.0 : best;
}

}  // namespace

void Run_Plate_Bending_Check(Check_Context &c)
{
    Masonry_Check_Results &res = *c.results;
    const Masonry_Check_Record &r = *c.record;
    const Masonry_Design_Options *o = c.options;
    const Masonry_Material &m = res.material;
    const double m_x = std::fabs(r.bending_x), m_z = std::fabs(r.bending_z);
    const double n_z = c.ec6 ? 0.0 : r.tension_force;
    if (!c.ec6 && n_z < 0.001 && m_z < 0.001 && m_x < 0.001) {
        res.status |= CHECK_NO_LOADS;
        return;
    }
    if (r.uls_row_count == 0) {
        Note_No_Loads(c);
        return;
    }
    double sigma;
    Governing_Row(c, &sigma);
    const double gamma_m = m.gamma_M;
    int mx_failed = 0, n_failed = 0, mz_failed = 0, arch_failed = 0;

    if (m_x > 0.001) {
        if (m.fxk1 > 0.001)
            res.fx1d = (m.fxk1 + sigma) / gamma_m;
        else if (c.national && Is_Unit_In_Set(o->block_kind, o->catalogue_unit))
            res.fx1d = 0.2 / gamma_m;   // planar elements loaded only temporarily
        else
            res.fx1d = 0.0;
        res.mxrd = res.fx1d * c.d * c.d / 6.0 * 1000.0;
        res.u_mx = Bending_Utilisation(c, m_x, res.mxrd, WORD_MX, &mx_failed);
        if (c.ec6)
            res.u_bx = Arching_Utilisation(c, m_x, c.h, sigma, &res.mbrd_x, &arch_failed);
    }

    if (n_z > 0.001 || m_z > 0.001) {
        if (m.fxk2 > 0.001) {
            res.fx2d = m.fxk2 / gamma_m;
        } else {
            const double c1 = o->head_joint_unmortared ? 0.5 : 1.0;
            const double u_h = o->block_height > 0.0 ? o->bond_overlap / o->block_height : 0.0;
            const double f1 = (c1 * m.fvk0 + 0.6 * sigma) * u_h;
            const double f2 = std::min(0.5 * m.fbt, 0.70);
            res.fx2d = std::min(f1, f2) / gamma_m;
        }
        res.tension_sigma = sigma;
        if (n_z > 0.001) {
            res.nzrd = c.d * res.fx2d * 1000.0;
            res.u_n = Bending_Utilisation(c, n_z, res.nzrd, WORD_N, &n_failed);
        }
        if (m_z > 0.001) {
            res.mzrd = res.fx2d * c.d * c.d / 6.0 * 1000.0;
            res.u_mz = Bending_Utilisation(c, m_z, res.mzrd, WORD_MZ, &mz_failed);
            if (c.ec6)
                res.u_bz = Arching_Utilisation(c, m_z, c.l, sigma, &res.mbrd_z, &arch_failed);
        }
    }
    if (!mx_failed && !n_failed && !mz_failed && !arch_failed)
        Append_Result(res.tension_text, CHECK_TEXT, CHECK_TEXT_OK);
}
