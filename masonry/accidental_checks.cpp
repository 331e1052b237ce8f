// Checks with the simplified rules of the norms that are made once per
// call: whether an unintended horizontal load must be treated as an
// accidental design situation (DIN 1053-100 only), the basement wall under
// earth pressure and the minimum normal force of a wind-loaded outer wall.
#include <algorithm>
#include <cmath>

#include "masonry/check_context.h"
#include "masonry/check_record.h"
#include "material/masonry_values.h"

void Run_Unintended_Horizontal_Check(Check_Context &c)
{
    Masonry_Check_Results &res = *c.results;
    const double lambda = res.slenderness;
    if (lambda > c.lambda_limit + 0.001)
        res.status |= CHECK_FAILED | CHECK_SLENDERNESS;
    // Thin, slender, short walls held at head and foot only.
    if (res.support_used != 1 || c.record->wall_thickness >= 17.499 || lambda <= 12.001 || c.l >= 1.999)
        return;
    // A horizontal single load H = 0.5 kN: erf lambda = 20 - 1000 H / (A f_k).
    const double fk = res.material.fk;
    res.required_slenderness = 20.0 - 5000.0 / (c.area * fk);
    res.status |= CHECK_ACCIDENTAL_MADE;
    if (lambda > res.required_slenderness + 0.001)
        res.status |= CHECK_ACCIDENTAL_REQUIRED;
}

namespace {

const char TEXT_BEYOND_THIRD[] = ">d╬\\w╬r/3";

// The utilisation rule on a result that has no text of its own.
double Utilisation_Without_Text(Check_Context &c, double e_d, double r_d)
{
    char unused[CHECK_TEXT] = "";
    return Apply_Utilisation(c, e_d, r_d, unused, CHECK_TEXT);
}

int Basement_Permitted(const Check_Context &c, double h_a)
{
    const double d_w = c.record->wall_thickness;
    const int recommended = c.ec6 && !c.national;
    return c.results->support_used >= 1 && c.h <= 2.601 && d_w >= (recommended ? 19.999 : 23.999) &&
           h_a <= (c.national ? 1.15 * c.h : c.h) + 0.001;
}

// The largest and the smallest N of the rows that count, each with the
// eccentricity of its row (the first row wins a tie).
void Basement_Loads(Check_Context &c, int soil_weight)
{
    Masonry_Check_Results &res = *c.results;
    const Masonry_Check_Record &r = *c.record;
    const double scale = Row_Scale(c);
    int found = 0;
    for (int i = 0; i < r.uls_row_count; i++) {
        const Design_Row &row = r.uls_rows[i];
        // With soil weight the rows at mid-height (at half the backfill in
        // general), else under DIN those below the basement slab.
        if (soil_weight ? row.tag == ROW_TAG_HEAD || row.tag == ROW_TAG_FOOT
                        : !c.ec6 && (row.tag == ROW_TAG_FOOT || row.tag == ROW_TAG_MID))
            continue;
        const double n = -row.n * scale;
        const double e = row.n != 0.0 ? std::fabs(row.m_perp / row.n) : 0.0;
        if (!found || n > res.basement_n_sup) {
            res.basement_n_sup = n;
            res.basement_e_sup = e;
        }
        if (!found || n < res.basement_n_inf) {
            res.basement_n_inf = n;
            res.basement_e_inf = e;
        }
        found = 1;
    }
}

// The two-axis factor of a wall held on three or four sides: 0.5 up to
// l = h, 1.0 from l = 2h, linear between.
double Two_Axis_Factor(const Check_Context &c)
{
    if (c.results->support_used <= 1 || c.l > 2.0 * c.h)
        return 1.0;
    if (c.h > c.l)
        return 0.5;
    return 0.5 + 0.5 * (c.l - c.h) / c.h;
}

// beta of EN 1996-1-1 (6.3.4) for the recommended values: 20 two-sided;
// else 40 below l = h, 20 beyond l = 2h, 60 - 20 l/h between.
double Basement_Beta(const Check_Context &c)
{
    if (c.results->support_used <= 1 || c.l > 2.0 * c.h)
        return 20.0;
    if (c.l < c.h)
        return 40.0;
    return 60.0 - 20.0 * c.l / c.h;
}

}  // namespace

void Run_Basement_Check(Check_Context &c)
{
    Masonry_Check_Results &res = *c.results;
    const Masonry_Design_Options *o = c.options;
    const double h_a = o->backfill_height;
    if (!Basement_Permitted(c, h_a)) {
        res.status |= CHECK_FAILED | CHECK_BASEMENT_PRECONDITIONS;
        return;
    }
    if (c.record->uls_row_count == 0) {
        Note_No_Loads(c);
        return;
    }
    const double gamma_a = o->soil_weight;
    Basement_Loads(c, gamma_a > 0.001);
    if (std::fabs(res.basement_n_sup) < 0.001 && std::fabs(res.basement_n_inf) < 0.001)
        return;
    if (res.basement_e_inf > c.d / 3.0 + 0.0005)
        Append_Result(res.basement_text, CHECK_TEXT, TEXT_BEYOND_THIRD);
    if (res.basement_e_sup > c.d / 3.0 + 0.0005)
        Append_Result(res.basement_text2, CHECK_TEXT, TEXT_BEYOND_THIRD);

    double n_lim, n_rd;
    if (!c.ec6 || c.national) {
        res.basement_factor = Two_Axis_Factor(c);
        if (gamma_a <= 0.001) {
            if (c.ec6)
                return;   // the annex gives no lower limit without the soil weight
            // The table of DIN 1053-100 gives kN per metre of wall.
            n_lim = Basement_Wall_Min_Load(1000.0 * c.d, h_a) * c.l;
        } else if (!c.ec6) {
            n_lim = gamma_a * c.h * h_a * h_a * c.l / (20.0 * c.d);
        } else {
            n_lim = o->earth_pressure_coefficient * gamma_a * c.h * h_a * h_a * c.l / (7.8 * c.d);
        }
        res.basement_n_lim = n_lim;
        n_lim *= res.basement_factor;
        n_rd = 0.33 * c.fd * c.d * c.l * 1000.0;
    } else {
        n_lim = gamma_a * c.h * h_a * h_a * c.l / (Basement_Beta(c) * c.d);
        res.basement_n_lim = n_lim;
        res.basement_factor = 1.0;
        n_rd = c.fd * c.d * c.l / 3.0 * 1000.0;
    }
    res.basement_t = n_lim != 0.0 ? res.basement_n_inf / n_lim : 0.0;
    if (n_lim == 0.0 || res.basement_t < 0.999) {
        res.status |= CHECK_FAILED | CHECK_MIN_NORMAL_FORCE;   // too little load for the arch model
        return;
    }
    res.basement_n_rd = n_rd;
    res.basement_u = Utilisation_Without_Text(c, res.basement_n_sup, n_rd);
}

// The row of the design rows (full mode, from the serviceability set whose
// factors are all 1.0 and which leaves the variable loads out in its
// N-min state) that holds the smallest normal force at mid-height: the
// mid-height row of the N-min triple.
enum { MIN_LOAD_ROW = 11 };

namespace {

// The walls the simplified check may be used for: held, at least 115 mm
// thick, and not higher than 12 d from 24 cm up (2.75 m below; the limit
// lies at 23.95 cm, so that no thickness escapes both).
bool Minimum_Load_Permitted(const Check_Context &c)
{
    const double d_w = c.record->wall_thickness;
    const int too_high = d_w > 23.95 ? c.h > 12.0 * c.d + 0.001 : c.h > 2.751;
    return !(c.results->support_used == 0 || d_w < 11.499 || too_high);
}

}  // namespace

uint32_t Minimum_Load_Of(const Check_Context &c, double n_ed, Minimum_Load_Values *out)
{
    const Masonry_Design_Options *o = c.options;
    *out = Minimum_Load_Values{};
    if (!Minimum_Load_Permitted(c))
        return CHECK_FAILED | CHECK_MIN_LOAD_NOT_PERMITTED;
    // A tensile state gives a negative N: the check fails.
    out->n = n_ed;
    const double d_w = c.record->wall_thickness;
    const double a_min = std::fabs(c.d - 0.365) < 0.001 ? 0.45 * c.d : d_w <= 20.0 ? 0.10 : c.d / 2.0;
    const double a = std::max(o->min_load_bearing_depth / 100.0, a_min);
    out->bearing = a;
    const double lever = a - c.h / 300.0;
    out->limit = lever > 0.0 ? 3.0 * o->wind_pressure_ed * c.h * c.h * c.l / (16.0 * lever) : 0.0;
    out->utilisation = out->limit != 0.0 ? out->n / out->limit : 0.0;
    if (out->limit == 0.0 || out->utilisation < 0.999)
        return CHECK_FAILED | CHECK_MIN_NORMAL_FORCE;
    return 0;
}

void Run_Minimum_Load_Check(Check_Context &c)
{
    const Masonry_Check_Record &r = *c.record;
    Masonry_Check_Results &res = *c.results;
    if (!Minimum_Load_Permitted(c)) {
        *c.status |= CHECK_FAILED | CHECK_MIN_LOAD_NOT_PERMITTED;
        return;
    }
    if (r.uls_row_count <= MIN_LOAD_ROW) {
        Note_No_Loads(c);
        return;
    }
    Minimum_Load_Values v;
    const uint32_t failed = Minimum_Load_Of(c, Row_N_Ed(c, r.uls_rows[MIN_LOAD_ROW]), &v);
    res.min_load_n = v.n;
    res.min_load_bearing = v.bearing;
    res.min_load_limit = v.limit;
    res.min_load_utilisation = v.utilisation;
    *c.status |= failed;
    if (!failed)
        Append_Result(res.min_load_text, CHECK_LONG_TEXT, CHECK_TEXT_OK);
}
