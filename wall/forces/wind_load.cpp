// Wind load computation of the wind tool (see wall/forces/wind_load.h): peak
// velocity pressure profiles of the German national annex to EN 1991-1-4,
// facade zones and height strips of a wall of a building, net pressure zones
// and friction of a free-standing wall, and the side loads handed to the wall
// model.  Every ratio of two dimensions is taken without dividing by zero,
// because the sheet recomputes on every redraw while the user is still
// typing the dimensions in.
#include "wall/forces/wind_load.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "common/print_format.h"
#include "wall/model/wall_model.h"

namespace {

// Start values of a side set: Binnenland in wind zone 2 at 60 m, an 18 m high
// building of 15 m x 12 m, a 5 m x 3 m wall area 6 m above ground.
constexpr Wind_Sheet_Data START_VALUES = {
    0, 1, WIND_TERRAIN_INLAND, 1, 1, 1, 1, 1, 0.39, 60, 1.0, 0.39, 0.58, 0.73, 18, 15, 12, 6, 3, 3.5, 5, 0,
};

}  // namespace

Wind_Sheet_Data Wind_Transverse_Set = START_VALUES;
Wind_Sheet_Data Wind_Longitudinal_Set = START_VALUES;
Wind_Sheet_Data Wind_Work_Set = START_VALUES;
Wind_Tool_State Wind_State = [] {
    Wind_Tool_State s{};
    s.loaded_height = 1.0;
    s.loaded_width = 1.0;
    return s;
}();

namespace {

// The load sheet's working load-introduction length while it is open.
const double *sheet_introduction_length = nullptr;

// Basic velocity pressure q_b (kN/m²) of the wind zones 1..4 (DIN EN
// 1991-1-4/NA, Table NA.A.1).
const double BASIC_PRESSURE[4] = {0.32, 0.39, 0.47, 0.56};

// Peak velocity pressure profiles over flat terrain (DIN EN 1991-1-4/NA,
// Annex NA.B, simplified profiles and mixed profiles).  Below z_min the value
// is constant; from z_min to 50 m and above 50 m a power law
// factor * (z/10)^exponent.  All values scale q_ref except the North Sea
// islands' profile, which is absolute (kN/m²).
struct Pressure_Profile {
    int absolute;
    double z_min;
    double low;                    // z' <= z_min
    double mid_factor, mid_exp;    // z_min < z' <= 50 m
    double high_factor, high_exp;  // z' > 50 m
};
const Pressure_Profile PROFILES[WIND_TERRAIN_COUNT] = {
    {1, 2.0, 1.1, 1.5, 0.19, 1.5, 0.19},   // "Nordseeinsel"
    {0, 4.0, 1.8, 2.3, 0.27, 2.6, 0.19},   // "küstennah" (mixed I/II)
    {0, 4.0, 1.7, 2.1, 0.24, 2.6, 0.19},   // "Geländekategorie II"
    {0, 7.0, 1.5, 1.7, 0.37, 2.1, 0.24},   // "Binnenland" (mixed II/III)
    {0, 8.0, 1.5, 1.6, 0.31, 2.1, 0.24},   // "Geländekategorie III"
    {0, 16.0, 1.3, 1.1, 0.40, 1.6, 0.31},  // "Geländekategorie IV"
};

// Friction coefficients c_fr of a free-standing wall by its surface
// (EN 1991-1-4, Table 7.10): smooth, rough, very rough.
const double FRICTION[3] = {0.01, 0.02, 0.04};

// Net pressure coefficients c_p,net of a free-standing solid wall without
// return corners (EN 1991-1-4, Table 7.9) for the zones A, B, C by the ratio
// L/H, linear between the rows; zone D is 1.2 throughout.
struct Net_Pressure_Row {
    double ratio, a, b, c;
};
const Net_Pressure_Row NET_PRESSURE[3] = {
    {3.0, 2.3, 1.4, 1.2},
    {5.0, 2.9, 1.8, 1.4},
    {10.0, 3.4, 2.1, 1.7},
};
const double NET_PRESSURE_D = 1.2;

// h/d (or h/b) limited to lo..hi; a zero or negative divisor stands for an
// infinitely slender ratio, so it takes the upper limit (the lower one when
// the numerator is zero too).
double Limited_Ratio(double num, double den, double lo, double hi)
{
    double r;
    if (den > 0)
        r = num / den;
    else
        r = num > 0 ? hi : lo;
    if (!(r >= lo))  // also catches NaN
        r = lo;
    if (r > hi)
        r = hi;
    return r;
}

void Set_Zone(int k, const char *name, double cpe, double end)
{
    assert(k >= 0 && k < WIND_MAX_ZONES);
    Format_Snprintf(Wind_State.zone_name[k], sizeof Wind_State.zone_name[k], "%s", name);
    Wind_State.zone_cpe[k] = cpe;
    Wind_State.zone_end[k] = end;
}

// Height strips of a facade of width w (EN 1991-1-4, Figure 7.4).
void Set_Strips(double h, double w)
{
    int count = 0;
    if (h <= w) {
        Wind_State.strip_top[count++] = h;
    } else if (h <= 2 * w) {
        Wind_State.strip_top[count++] = w;
        Wind_State.strip_top[count++] = h;
    } else {
        double m = std::floor((h - 2 * w) / 2) + 1;
        int n = m >= 10 ? 10 : (m >= 1 ? static_cast<int>(m) : 1);  // NaN -> 1
        double step = (h - 2 * w) / n;
        for (int i = 0; i <= n; i++)
            Wind_State.strip_top[count++] = w + i * step;
        Wind_State.strip_top[count++] = h;
    }
    assert(count >= 1 && count <= WIND_MAX_STRIPS);
    Wind_State.strip_count = count;
}

// Net pressure coefficient of a free-standing wall for the zone letter
// (0 A, 1 B, 2 C, 3 D) at the ratio r = L/H.
double Net_Pressure(int zone, double r)
{
    if (zone >= 3)
        return NET_PRESSURE_D;
    auto column = [zone](const Net_Pressure_Row &row) { return zone == 0 ? row.a : zone == 1 ? row.b : row.c; };
    if (!(r > NET_PRESSURE[0].ratio))
        return column(NET_PRESSURE[0]);
    for (int i = 1; i < 3; i++) {
        if (r <= NET_PRESSURE[i].ratio) {
            const Net_Pressure_Row &lo = NET_PRESSURE[i - 1], &hi = NET_PRESSURE[i];
            return column(lo) + (column(hi) - column(lo)) * (r - lo.ratio) / (hi.ratio - lo.ratio);
        }
    }
    return column(NET_PRESSURE[2]);
}

// Zone letter (0 A .. 3 D) of a point m m from the nearer end of the wall.
int Zone_From_End(double distance, double height)
{
    if (distance < 0.3 * height)
        return 0;
    if (distance < 2 * height)
        return 1;
    if (distance < 4 * height)
        return 2;
    return 3;
}

void Free_Standing_Resultants()
{
    const Wind_Sheet_Data &w = Wind_Work_Set;
    const double H = w.area_height, L = w.area_length;
    const double q = Peak_Velocity_Pressure(H + w.base_height);
    // A wall without height is as slender as it gets: the last row.
    const double r = H > 0 ? L / H : NET_PRESSURE[2].ratio + 1;

    double bounds[WIND_MAX_BOUNDARIES];
    int n = 0;
    bounds[n++] = 0;
    bounds[n++] = L;
    const double steps[3] = {0.3 * H, 2 * H, 4 * H};
    for (double s : steps) {
        if (L > s) {
            bounds[n++] = s;
            bounds[n++] = L - s;
        }
    }
    // Insertion sort of at most eight bounds: GCC 12 warns of an array
    // overrun inside std::sort's threshold of 16 that cannot happen.
    for (int i = 1; i < n; i++)
        for (int j = i; j > 0 && bounds[j] < bounds[j - 1]; j--)
            std::swap(bounds[j], bounds[j - 1]);
    int kept = 1;
    for (int i = 1; i < n; i++)
        if (!(bounds[i] - bounds[kept - 1] < 0.05))
            bounds[kept++] = bounds[i];
    // A wall shorter than the 5 cm tolerance still is one zone.
    if (kept < 2)
        bounds[kept++] = std::max(L, bounds[0]);

    double cp[WIND_MAX_BOUNDARIES - 1];
    for (int i = 0; i + 1 < kept; i++) {
        double m = (bounds[i] + bounds[i + 1]) / 2;
        double left = Net_Pressure(Zone_From_End(m, H), r);
        double right = Net_Pressure(Zone_From_End(L - m, H), r);
        cp[i] = std::max(left, right);
    }

    // Neighbours with the same coefficient are one zone.
    Wind_State.free_boundary[0] = bounds[0];
    int zones = 0;
    for (int i = 0; i + 1 < kept; i++) {
        if (zones > 0 && std::fabs(cp[i] - Wind_State.free_cp_net[zones - 1]) < 0.005) {
            Wind_State.free_boundary[zones] = bounds[i + 1];
            continue;
        }
        Wind_State.free_cp_net[zones] = cp[i];
        Wind_State.free_boundary[++zones] = bounds[i + 1];
    }
    assert(zones >= 1);
    Wind_State.free_boundary_count = zones + 1;
    // The zones mirror each other about the middle; the list shows the left half.
    Wind_State.distinct_zones = (zones + 1) / 2;
    if (Wind_Work_Set.chosen_zone > Wind_State.distinct_zones)
        Wind_Work_Set.chosen_zone = Wind_State.distinct_zones;
    if (Wind_Work_Set.chosen_zone < 1)
        Wind_Work_Set.chosen_zone = 1;

    Wind_State.free_transverse = Wind_State.free_cp_net[Wind_Work_Set.chosen_zone - 1] * q;
    Wind_State.free_longitudinal = 2 * L * q * Wind_Friction_Coefficient(w.surface);
}

}  // namespace

void Wind_Start_Values(Wind_Sheet_Data *set)
{
    assert(set != nullptr);
    *set = START_VALUES;
}

Wind_Sheet_Data *Wind_Side_Set(int side) { return side == 1 ? &Wind_Transverse_Set : &Wind_Longitudinal_Set; }

double Peak_Velocity_Pressure(double z)
{
    Wind_Sheet_Data &w = Wind_Work_Set;
    if (w.qb_from_zone)
        w.q_b = (w.wind_zone >= 0 && w.wind_zone <= 3) ? BASIC_PRESSURE[w.wind_zone] : 0;
    if (w.factor_from_altitude)
        w.altitude_factor = w.altitude > 800 ? 0.2 + w.altitude / 1000 : 1.0;
    if (w.qref_from_qb)
        w.q_ref = w.q_b * w.altitude_factor;
    if (w.terrain < 0 || w.terrain >= WIND_TERRAIN_COUNT)
        return 0;

    const Pressure_Profile &p = PROFILES[w.terrain];
    const double zz = std::max(z, 1.0);
    const double q = p.absolute ? 1.0 : w.q_ref;
    if (zz <= p.z_min)
        return p.low * q;
    if (zz <= 50)
        return p.mid_factor * q * std::pow(zz / 10, p.mid_exp);
    return p.high_factor * q * std::pow(zz / 10, p.high_exp);
}

double Wind_Friction_Coefficient(int surface) { return FRICTION[std::clamp(surface, 0, 2)]; }

void Set_Wind_Zones(int direction)
{
    const Wind_Sheet_Data &w = Wind_Work_Set;
    const double h = w.building_height, b = w.building_width, d = w.building_depth;
    double strip_width;

    if (direction == 1) {
        // Windward face, zone D (DIN EN 1991-1-4/NA, Table NA.1).
        double r = Limited_Ratio(h, d, 0.25, 5);
        double cpe = r >= 1 ? 0.8 : (r <= 0.25 ? 0.7 : 0.7 + (r - 0.25) * 0.1 / 0.75);
        Wind_State.zone_count = 1;
        Set_Zone(0, "", cpe, b);
        strip_width = b;
    } else {
        // Side face, zones A, B, C from the windward edge.
        double e = std::min(2 * h, d);
        double r = Limited_Ratio(h, b, 0.25, 5);
        double a = r >= 5 ? -1.4 : (r <= 1 ? -1.2 : -1.2 - 0.05 * (r - 1));
        const double cb = -0.8, cc = -0.5;
        if (direction != 3) {
            if (b > e) {
                Wind_State.zone_count = 3;
                Set_Zone(0, "A", a, e / 5);
                Set_Zone(1, "B", cb, e);
                Set_Zone(2, "C", cc, b);
            } else if (5 * b > e) {
                Wind_State.zone_count = 2;
                Set_Zone(0, "A", a, e / 5);
                Set_Zone(1, "B", cb, b);
            } else {
                Wind_State.zone_count = 1;
                Set_Zone(0, "A", a, b);
            }
        } else {
            if (b > e) {
                Wind_State.zone_count = 3;
                Set_Zone(0, "C", cc, b - e);
                Set_Zone(1, "B", cb, b - e / 5);
                Set_Zone(2, "A", a, b);
            } else if (5 * b > e) {
                Wind_State.zone_count = 2;
                Set_Zone(0, "B", cb, b - e / 5);
                Set_Zone(1, "A", a, b);
            } else {
                Wind_State.zone_count = 1;
                Set_Zone(0, "A", a, b);
            }
        }
        strip_width = d;
    }

    Set_Strips(h, strip_width);
    for (int i = 0; i < Wind_State.strip_count; i++) {
        double qp = Peak_Velocity_Pressure(Wind_State.strip_top[i]);
        for (int k = 0; k < Wind_State.zone_count; k++)
            Wind_State.strip_pressure[i][k] = Wind_State.zone_cpe[k] * qp;
    }
}

double Integrate_Wind_Zones()
{
    const Wind_Sheet_Data &w = Wind_Work_Set;
    const double x1 = w.area_offset, x2 = w.area_offset + w.area_length;
    const double z1 = w.area_bottom, z2 = w.area_bottom + w.area_height;
    double sum = 0, bottom = 0;
    for (int i = 0; i < Wind_State.strip_count; i++) {
        const double top = Wind_State.strip_top[i];
        if (top < z1) {
            bottom = top;
            continue;
        }
        if (bottom > z2)
            break;
        const double dz = std::min(top, z2) - std::max(bottom, z1);
        double start = 0;
        for (int k = 0; k < Wind_State.zone_count; k++) {
            const double end = Wind_State.zone_end[k];
            const double dx = std::min(x2, end) - std::max(x1, start);
            if (dx > 0 && dz > 0)
                sum += dx * dz * Wind_State.strip_pressure[i][k];
            start = end;
        }
        bottom = top;
    }
    return sum;
}

void Calc_Wind_Resultants()
{
    if (Wind_State.free_standing) {
        Free_Standing_Resultants();
        return;
    }
    Set_Wind_Zones(1);
    Wind_State.pressure_resultant = Integrate_Wind_Zones();
    Set_Wind_Zones(2);
    double from_left = Integrate_Wind_Zones();
    Set_Wind_Zones(3);
    double from_right = Integrate_Wind_Zones();
    Wind_State.suction_resultant = std::min(from_left, from_right);
}

void Wind_Area_Size(double *width, double *height)
{
    const Wall_Model &m = The_Wall_Model;
    const double intro = sheet_introduction_length ? *sheet_introduction_length : m.load_introduction_length;
    if (width)
        *width = std::max(intro, m.wall_length);
    if (height) {
        int storey;
        switch (m.situation) {
        case 2:
        case 3:
        case 5: storey = 0; break;   // upper storey
        case 6:
        case 7:
        case 8: storey = 2; break;   // lower storey
        default: storey = 1; break;                  // middle storey
        }
        *height = m.storey_height[storey];
    }
}

void Wind_Set_Sheet_Introduction_Length(const double *working) { sheet_introduction_length = working; }

void Wind_Prepare_Area()
{
    Wind_State.free_standing = Is_Free_Standing();
    double width = 0, height = 0;
    Wind_Area_Size(&width, &height);
    // "Not above 0" also sends NaN to the unit area.
    Wind_State.loaded_width = width > 0 ? width : 1.0;
    Wind_State.loaded_height = height > 0 ? height : 1.0;
}

void Wind_Side_Results(int side, double *pressure, double *suction)
{
    const Wind_Tool_State &s = Wind_State;
    double p, q;
    if (side == 1) {
        if (s.free_standing) {
            p = s.free_transverse;
            q = -s.free_transverse;
        } else {
            const double area = s.loaded_height * s.loaded_width;
            p = s.pressure_resultant / area;
            q = s.suction_resultant / area;
        }
    } else {
        if (s.free_standing) {
            p = s.free_longitudinal;
            q = -s.free_longitudinal;
        } else {
            p = s.pressure_resultant / s.loaded_height;
            q = s.suction_resultant / s.loaded_height;
        }
    }
    if (pressure)
        *pressure = p;
    if (suction)
        *suction = q;
}

void Wind_Make_Positive(Wind_Sheet_Data *set)
{
    double *geometry[7] = {&set->building_height, &set->building_width, &set->building_depth, &set->area_bottom,
                           &set->area_height,     &set->area_offset,    &set->area_length};
    for (double *g : geometry)
        *g = std::fabs(*g);
}

void Wind_Check_Dimensions(const Wind_Sheet_Data *set)
{
    // A later finding replaces an earlier one.
    Wind_State.error_state = 0;
    if (Wind_State.free_standing)
        return;
    if (set->building_height == 0)
        Wind_State.error_state = 1;
    if (set->building_width == 0)
        Wind_State.error_state = 2;
    if (set->building_depth == 0)
        Wind_State.error_state = 3;
    if (set->building_height < set->area_bottom + set->area_height)
        Wind_State.error_state = 1;
    if (set->building_width < set->area_offset + set->area_length)
        Wind_State.error_state = 2;
}

int Calc_Wind_Load(int side, double *pressure, double *suction)
{
    Wind_Sheet_Data *set = Wind_Side_Set(side);
    Wind_Sheet_Data *other = Wind_Side_Set(side == 1 ? 0 : 1);
    if (Wind_State.block_refused) {
        // The sets are not the wall's (its block was refused): no loads
        // from values the user never gave.
        if (pressure)
            *pressure = 0;
        if (suction)
            *suction = 0;
        return 0;
    }
    Wind_Make_Positive(set);
    Wind_Prepare_Area();
    // The area is the wall's loaded area, never typed: it follows the wall
    // in an edited set too.
    set->area_height = Wind_State.loaded_height;
    set->area_length = Wind_State.loaded_width;

    Wind_Check_Dimensions(set);

    Wind_Work_Set = *set;
    Calc_Wind_Resultants();

    if (Wind_State.error_state == 0) {
        if (!other->edited) {
            *other = Wind_Work_Set;
            other->edited = 0;
        }
        Wind_Side_Results(side, pressure, suction);
        return 1;
    }
    if (pressure)
        *pressure = 0;
    if (suction)
        *suction = 0;
    return 0;
}

void Wind_Reset_For_Tests()
{
    Wind_Start_Values(&Wind_Transverse_Set);
    Wind_Start_Values(&Wind_Longitudinal_Set);
    Wind_Start_Values(&Wind_Work_Set);
    Wind_State = Wind_Tool_State{};
    Wind_State.loaded_height = 1.0;
    Wind_State.loaded_width = 1.0;
    sheet_introduction_length = nullptr;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Wind_Reset_For_Tests);
