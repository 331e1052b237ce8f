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

namespace {

// tan 30 degrees: the load spreads at 60 degrees, over half the height.
const double SPREAD_PER_HEIGHT = 0.28867513459481287;

struct Plate {
    double a1;   // cm, plate edge from the wall end
    double l1;   // cm, plate length along the wall
    double e1;   // m, across the wall
};

// Near the wall end (DIN and the German annex): alpha = 1 + 0.1 a1/l1 up
// to 1.5 for a small plate close to the wall axis, else 1.0.
double Near_Edge_Factor(const Check_Context &c, const Plate &p, double a1_m2)
{
    if (a1_m2 < 2.0 * c.d * c.d + 0.0005 && std::fabs(p.e1) < c.d / 6.0 + 0.0005)
        return std::min(1.0 + 0.1 * p.a1 / p.l1, 1.5);
    return 1.0;
}

// The spread rule of EN 1996-1-1 (6.1.3): beta = (1 + 0.3 a1/h_c)(1.5 - 1.1
// A1/A_ef), A1/A_ef at most 0.45, beta at most 1.25 + a1/(2 h_c) <= 1.5.
double Spread_Factor(const Check_Context &c, const Plate &p, double a1_m2)
{
    const double h_c = 100.0 * c.h;
    const double t = h_c * SPREAD_PER_HEIGHT;
    double l_efm =
        c.options->gable_wall ? p.l1 + 2.0 * t : p.l1 + std::min(t, p.a1) + std::min(t, 100.0 * c.l - (p.l1 + p.a1));
    l_efm = std::min(l_efm / 100.0, c.record->wall_length);
    const double a_ef = l_efm * c.d;
    const double r = a_ef > 0.0 ? std::min(a1_m2 / a_ef, 0.45) : 0.45;
    const double beta = (1.0 + 0.3 * p.a1 / h_c) * (1.5 - 1.1 * r);
    if (beta < 1.0)
        return 1.0;
    const double beta_max = std::min(1.25 + p.a1 / (2.0 * h_c), 1.5);
    return beta <= beta_max + 0.0005 ? beta : beta_max;
}

}  // namespace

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
    Plate p{o->plate_edge_distance, o->plate_length, o->plate_eccentricity / 100.0};
    if (res.status & CHECK_NO_PLATE) {
        // No plate: a square of side d_w in the middle of the wall.
        p.a1 = (100.0 * r.wall_length - r.wall_thickness) / 2.0;
        p.l1 = r.wall_thickness;
        p.e1 = 0.0;
    }
    const double a1_m2 = res.plate_area * 0.0001;
    res.sigma_1d = f_1d * 0.001 / a1_m2;
    if (o->pressure_factor > 0.001)
        res.area_alpha = o->pressure_factor;
    else if ((!c.ec6 || c.national) && p.a1 < 3.0 * p.l1 + 0.001)
        res.area_alpha = Near_Edge_Factor(c, p, a1_m2);
    else
        res.area_alpha = Spread_Factor(c, p, a1_m2);
    res.sigma_rd = res.area_alpha * c.fd;
    res.area_utilisation = Apply_Utilisation(c, res.sigma_1d, res.sigma_rd, res.area_text, CHECK_TEXT);
}
