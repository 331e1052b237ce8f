// The partial-area pressure check: the design load on a bearing plate
// (a girder bearing, the load pad, a concentrated head load) against the
// design strength enhanced by the pressure factor alpha.  Made once per
// engine call, after the shear check; writes the partial-area group of the
// results.
#include <algorithm>
#include <cmath>

#include "common/output.h"
#include "masonry/check_context.h"
#include "masonry/check_record.h"
#include "material/masonry_values.h"

namespace {

// tan 30 degrees: the load spreads at 60 degrees, over half the height.
const double SPREAD_PER_HEIGHT = 0.28867513459481287;

// A concentrated load on a small plate near the wall axis (DIN 1053-100
// 9.9.3 and the German annex near the wall end): alpha = 1 + 0.1 a1/l1 up
// to 1.5 when A1 <= 2 d^2 and e1 < d/6, else 1.0.  Both within 0.0005 of
// their limits: on the limit A1 still counts, e1 no longer does.
void Concentrated_Factor(const Check_Context &c, const Bearing_Plate &p, double a1_m2, Pressure_Factor *out)
{
    out->rule = PRESSURE_CONCENTRATED;
    out->small_and_centric = a1_m2 < 2.0 * c.d * c.d + 0.0005 && std::fabs(p.e1) < c.d / 6.0 - 0.0005;
    out->alpha = out->small_and_centric ? std::min(1.0 + 0.1 * p.a1 / p.l1, 1.5) : 1.0;
}

// The spread rule of EN 1996-1-1 (6.1.3): beta = (1 + 0.3 a1/h_c)(1.5 - 1.1
// A1/A_ef), A1/A_ef at most 0.45, beta at most 1.25 + a1/(2 h_c) <= 1.5.
void Spread_Factor(const Check_Context &c, const Bearing_Plate &p, double a1_m2, Pressure_Factor *out)
{
    out->rule = PRESSURE_SPREAD;
    const double h_c = 100.0 * c.h;
    const double t = h_c * SPREAD_PER_HEIGHT;
    double l_efm =
        c.options->gable_wall ? p.l1 + 2.0 * t : p.l1 + std::min(t, p.a1) + std::min(t, 100.0 * c.l - (p.l1 + p.a1));
    out->l_efm = std::min(l_efm / 100.0, c.record->wall_length);
    out->a_ef = out->l_efm * c.d;
    out->ratio = out->a_ef > 0.0 ? std::min(a1_m2 / out->a_ef, 0.45) : 0.45;
    out->beta = (1.0 + 0.3 * p.a1 / h_c) * (1.5 - 1.1 * out->ratio);
    out->beta_max = std::min(1.25 + p.a1 / (2.0 * h_c), 1.5);
    if (out->beta < 1.0)
        out->alpha = 1.0;
    else
        out->alpha = out->beta <= out->beta_max + 0.0005 ? out->beta : out->beta_max;
}

// EN 1996-1-1 6.1.3(3) gives the enhancement for walls of Group 1 units
// only.  Typed material values name no unit, so their group is unknown and
// they count as perforated units.
bool Units_Of_Group_1(const Check_Context &c)
{
    if (c.options->free_parameters)
        return false;
    const Masonry_Material &m = c.results->material;
    return Masonry_Unit_Group(m.unit_kind, m.unit_sort) == UNIT_GROUP_1;
}

}  // namespace

Pressure_Factor Partial_Area_Pressure_Factor(const Check_Context &c, const Bearing_Plate &p, double a1_m2)
{
    Pressure_Factor out{};
    if (c.options->pressure_factor > 0.001) {
        out.rule = PRESSURE_GIVEN;
        out.alpha = c.options->pressure_factor;
    } else if (c.ec6 && !Units_Of_Group_1(c)) {
        out.rule = PRESSURE_NOT_GROUP_1;
        out.alpha = 1.0;
    } else if (!c.ec6 || (c.national && p.a1 < 3.0 * p.l1 + 0.001)) {
        // DIN 1053-100 has no spread rule: its factor holds wherever the
        // plate stands.
        Concentrated_Factor(c, p, a1_m2, &out);
    } else {
        Spread_Factor(c, p, a1_m2, &out);
    }
    return out;
}

Bearing_Plate Partial_Area_Plate(const Check_Context &c)
{
    const Masonry_Check_Record &r = *c.record;
    const Masonry_Design_Options *o = c.options;
    // No plate: a square of side d_w in the middle of the wall.
    if (c.results->status & CHECK_NO_PLATE)
        return {(100.0 * r.wall_length - r.wall_thickness) / 2.0, r.wall_thickness, 0.0};
    return {o->plate_edge_distance, o->plate_length, o->plate_eccentricity / 100.0};
}

void Run_Partial_Area_Check(Check_Context &c)
{
    Masonry_Check_Results &res = *c.results;
    const Masonry_Check_Record &r = *c.record;
    const Masonry_Design_Options *o = c.options;
    const double f_1d = r.bearing_load;
    if (f_1d < 0.001) {
        res.status |= CHECK_NO_LOADS;
        return;
    }
    if (res.status & CHECK_PLATE_ECCENTRICITY) {
        res.status |= CHECK_FAILED;
        if (o->plate_eccentricity > 0.0)
            File_Printf(c.listing, "|e╬\\1╬r| = %.3lf m  >  d╬\\w╬r/4 !!\n", o->plate_eccentricity / 100.0);
        return;
    }
    const double a1_m2 = res.plate_area * 0.0001;
    res.sigma_1d = f_1d * 0.001 / a1_m2;
    const Pressure_Factor factor = Partial_Area_Pressure_Factor(c, Partial_Area_Plate(c), a1_m2);
    res.area_alpha = factor.alpha;
    if (factor.rule == PRESSURE_NOT_GROUP_1)
        res.status |= CHECK_AREA_UNIT_GROUP;
    res.sigma_rd = res.area_alpha * c.fd;
    res.area_utilisation = Apply_Utilisation(c, res.sigma_1d, res.sigma_rd, res.area_text, CHECK_TEXT);
}
