// Buckling-length factors: rho for the free-standing wall, rho2 for the
// slab support, rho3/rho4 for walls held on three and four sides.  The
// alpha3/alpha4 reductions of EN 1996-1-1 for units of unusual proportions
// are one table of rows.
#include "masonry/buckling_height.h"

#include <cmath>

#include "annex/active_annex.h"
#include "common/geometry.h"
#include "masonry/check_protocol.h"
#include "masonry/design_options.h"
#include "masonry/support_kind.h"

namespace {

// alpha3, alpha4 of three- and four-sided walls under EC 6, by the unit's
// height-to-length ratio h_u/l_u, for units whose overlap is below 0.4 h_u
// (a larger overlap needs no reduction): the first row whose upper bound
// holds the ratio applies.
struct Alpha_Row {
    double ratio_up_to;
    double alpha3, alpha4;
};
const Alpha_Row Alpha_Table[] = {
    {0.5, 1.0, 1.0},     // squat units: no reduction
    {0.625, 0.9, 0.75},
    {1.0, 0.83, 0.67},
    {1e300, 0.75, 0.6},
};

void Alpha_Factors(const Masonry_Design_Options *o, double *alpha3, double *alpha4)
{
    *alpha3 = *alpha4 = 1.0;
    if (o->block_height <= 0.0 || o->block_length <= 0.0)
        return;
    const double ratio = o->block_height / o->block_length;
    if (o->bond_overlap / o->block_height >= 0.4)
        return;
    for (const Alpha_Row &row : Alpha_Table) {
        if (ratio <= row.ratio_up_to) {
            *alpha3 = row.alpha3;
            *alpha4 = row.alpha4;
            return;
        }
    }
}

// rho2: how far the slab restrains the wall head, by the head eccentricity.
double Slab_Factor(double d, double e, const Masonry_Design_Options *o, int ec6, int national)
{
    if (o->buckling_input_mode == 1 || o->slab_full_bearing == 0)
        return 1.0;
    if (!ec6 || national) {
        if (e < d / 6 + 0.0005)
            return 0.75;
        if (e > d / 3 - 0.0005)
            return 1.0;
        double rho2 = 0.0;
        Interpolate_Linear(d / 6, 0.75, d / 3, 1.0, e, &rho2);
        return rho2;
    }
    return e < d / 4 + 0.0005 ? 0.75 : 1.0;
}

}  // namespace

namespace {

double Buckling_Height_Of(int support_kind, double d, double h, double l, double r, double e,
                          const Masonry_Design_Options *o, int ec6, Buckling_Length_Steps *s)
{
    if (support_kind < SUPPORT_TWO_SIDED)
        return 2.0 * std::sqrt((1.0 + 2.0 * r) / 3.0) * h;

    const int national = ec6 ? Get_EC6_Params()->national_rules != 0 : 0;
    s->national = national;
    const double rho2 = Slab_Factor(d, e, o, ec6, national);
    s->rho2 = rho2;
    if (!ec6) {
        switch (support_kind) {
        case 1: return rho2 * h;
        case 2: {
            const double hk = rho2 * h / (1.0 + Square(rho2 * h / (3.0 * l)));
            return hk < 0.3 * h ? 0.3 * h : hk;
        }
        case 3:
            if (l < h)
                return 0.5 * l;
            return rho2 * h / (1.0 + Square(rho2 * h / l));
        default: return 0.0;
        }
    }

    double alpha3, alpha4;
    Alpha_Factors(o, &alpha3, &alpha4);
    s->alpha3 = alpha3;
    s->alpha4 = alpha4;
    switch (support_kind) {
    case 1: return rho2 * h;
    case 2: {
        double rho3 = rho2 / (1.0 + Square(alpha3 * rho2 * h / (3.0 * l)));
        s->rho_raw = rho3;
        if (rho3 < 0.3)
            rho3 = 0.3;
        return rho3 * h;
    }
    case 3: {
        const double rho4 =
            alpha4 * h / l > 1.0 ? 0.5 * l / (alpha4 * h) : rho2 / (1.0 + Square(alpha4 * rho2 * h / l));
        return rho4 * h;
    }
    default: return 0.0;
    }
}

}  // namespace

double Get_Buckling_Height(int support_kind, double d, double h, double l, double r, double e,
                           const Masonry_Design_Options *o, FILE *listing, int ec6)
{
    if (o->buckling_value > 0.001)
        return o->buckling_value * h;
    Buckling_Length_Steps steps{};
    steps.support_kind = support_kind;
    steps.d = d;
    steps.h = h;
    steps.l = l;
    steps.r = r;
    steps.e = e;
    steps.ec6 = ec6;
    const double hk = Buckling_Height_Of(support_kind, d, h, l, r, e, o, ec6, &steps);
    steps.hk = hk;
    if (listing)
        Protocol_Buckling_Length(listing, o, steps);
    return hk;
}
