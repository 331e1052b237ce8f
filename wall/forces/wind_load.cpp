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

Wind_Sheet_Data Wind_Work_Set = [] {
    Wind_Sheet_Data w;
    Wind_Start_Values(&w);
    return w;
}();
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

void Set_Zone(Wind_Tool_State &st, int k, const char *name, double cpe, double end)
{
    assert(k >= 0 && k < WIND_MAX_ZONES);
    Format_Snprintf(st.zone_name[k], sizeof st.zone_name[k], "%s", name);
    st.zone_cpe[k] = cpe;
    st.zone_end[k] = end;
}

// Height strips of a facade of width w (EN 1991-1-4, Figure 7.4).
void Set_Strips(Wind_Tool_State &st, double h, double w)
{
    int count = 0;
    if (h <= w) {
        st.strip_top[count++] = h;
    } else if (h <= 2 * w) {
        st.strip_top[count++] = w;
        st.strip_top[count++] = h;
    } else {
        double m = std::floor((h - 2 * w) / 2) + 1;
        int n = m >= 10 ? 10 : (m >= 1 ? static_cast<int>(m) : 1);  // NaN -> 1
        double step = (h - 2 * w) / n;
        for (int i = 0; i <= n; i++)
            st.strip_top[count++] = w + i * step;
        st.strip_top[count++] = h;
    }
    assert(count >= 1 && count <= WIND_MAX_STRIPS);
    st.strip_count = count;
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

void Free_Standing_Resultants(Wind_Sheet_Data &w, Wind_Tool_State &st)
{
    const double H = w.area_height, L = w.area_length;
    const double q = Peak_Velocity_Pressure(&w, H + w.base_height);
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
    st.free_boundary[0] = bounds[0];
    int zones = 0;
    for (int i = 0; i + 1 < kept; i++) {
        if (zones > 0 && std::fabs(cp[i] - st.free_cp_net[zones - 1]) < 0.005) {
            st.free_boundary[zones] = bounds[i + 1];
            continue;
        }
        st.free_cp_net[zones] = cp[i];
        st.free_boundary[++zones] = bounds[i + 1];
    }
    assert(zones >= 1);
    st.free_boundary_count = zones + 1;
    // The zones mirror each other about the middle; the list shows the left half.
    st.distinct_zones = (zones + 1) / 2;
    if (w.chosen_zone > st.distinct_zones)
        w.chosen_zone = st.distinct_zones;
    if (w.chosen_zone < 1)
        w.chosen_zone = 1;

    st.free_transverse = st.free_cp_net[w.chosen_zone - 1] * q;
    st.free_longitudinal = 2 * L * q * Wind_Friction_Coefficient(w.surface);
}

}  // namespace

double Peak_Velocity_Pressure(Wind_Sheet_Data *work, double z)
{
    assert(work != nullptr);
    Wind_Sheet_Data &w = *work;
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

double Peak_Velocity_Pressure(double z) { return Peak_Velocity_Pressure(&Wind_Work_Set, z); }

double Wind_Friction_Coefficient(int surface) { return FRICTION[std::clamp(surface, 0, 2)]; }

void Set_Wind_Zones(Wind_Sheet_Data *work, Wind_Tool_State *state, int direction)
{
    assert(work != nullptr && state != nullptr);
    const Wind_Sheet_Data &w = *work;
    Wind_Tool_State &st = *state;
    const double h = w.building_height, b = w.building_width, d = w.building_depth;
    double strip_width;

    if (direction == 1) {
        // Windward face, zone D (DIN EN 1991-1-4/NA, Table NA.1).
        double r = Limited_Ratio(h, d, 0.25, 5);
        double cpe = r >= 1 ? 0.8 : (r <= 0.25 ? 0.7 : 0.7 + (r - 0.25) * 0.1 / 0.75);
        st.zone_count = 1;
        Set_Zone(st, 0, "", cpe, b);
        strip_width = b;
    } else {
        // Side face, zones A, B, C from the windward edge.
        double e = std::min(2 * h, d);
        double r = Limited_Ratio(h, b, 0.25, 5);
        double a = r >= 5 ? -1.4 : (r <= 1 ? -1.2 : -1.2 - 0.05 * (r - 1));
        const double cb = -0.8, cc = -0.5;
        if (direction != 3) {
            if (b > e) {
                st.zone_count = 3;
                Set_Zone(st, 0, "A", a, e / 5);
                Set_Zone(st, 1, "B", cb, e);
                Set_Zone(st, 2, "C", cc, b);
            } else if (5 * b > e) {
                st.zone_count = 2;
                Set_Zone(st, 0, "A", a, e / 5);
                Set_Zone(st, 1, "B", cb, b);
            } else {
                st.zone_count = 1;
                Set_Zone(st, 0, "A", a, b);
            }
        } else {
            if (b > e) {
                st.zone_count = 3;
                Set_Zone(st, 0, "C", cc, b - e);
                Set_Zone(st, 1, "B", cb, b - e / 5);
                Set_Zone(st, 2, "A", a, b);
            } else if (5 * b > e) {
                st.zone_count = 2;
                Set_Zone(st, 0, "B", cb, b - e / 5);
                Set_Zone(st, 1, "A", a, b);
            } else {
                st.zone_count = 1;
                Set_Zone(st, 0, "A", a, b);
            }
        }
        strip_width = d;
    }

    Set_Strips(st, h, strip_width);
    for (int i = 0; i < st.strip_count; i++) {
        double qp = Peak_Velocity_Pressure(work, st.strip_top[i]);
        for (int k = 0; k < st.zone_count; k++)
            st.strip_pressure[i][k] = st.zone_cpe[k] * qp;
    }
}

void Set_Wind_Zones(int direction) { Set_Wind_Zones(&Wind_Work_Set, &Wind_State, direction); }

double Integrate_Wind_Zones(const Wind_Sheet_Data &w, const Wind_Tool_State &st)
{
    const double x1 = w.area_offset, x2 = w.area_offset + w.area_length;
    const double z1 = w.area_bottom, z2 = w.area_bottom + w.area_height;
    double sum = 0, bottom = 0;
    for (int i = 0; i < st.strip_count; i++) {
        const double top = st.strip_top[i];
        if (top < z1) {
            bottom = top;
            continue;
        }
        if (bottom > z2)
            break;
        const double dz = std::min(top, z2) - std::max(bottom, z1);
        double start = 0;
        for (int k = 0; k < st.zone_count; k++) {
            const double end = st.zone_end[k];
            const double dx = std::min(x2, end) - std::max(x1, start);
            if (dx > 0 && dz > 0)
                sum += dx * dz * st.strip_pressure[i][k];
            start = end;
        }
        bottom = top;
    }
    return sum;
}

double Integrate_Wind_Zones() { return Integrate_Wind_Zones(Wind_Work_Set, Wind_State); }

void Calc_Wind_Resultants(Wind_Sheet_Data *work, Wind_Tool_State *state)
{
    assert(work != nullptr && state != nullptr);
    if (state->free_standing) {
        Free_Standing_Resultants(*work, *state);
        return;
    }
    Set_Wind_Zones(work, state, 1);
    state->pressure_resultant = Integrate_Wind_Zones(*work, *state);
    Set_Wind_Zones(work, state, 2);
    double from_left = Integrate_Wind_Zones(*work, *state);
    Set_Wind_Zones(work, state, 3);
    double from_right = Integrate_Wind_Zones(*work, *state);
    state->suction_resultant = std::min(from_left, from_right);
}

void Calc_Wind_Resultants() { Calc_Wind_Resultants(&Wind_Work_Set, &Wind_State); }

namespace {

// The storey height of the wall's situation: the upper storey for the
// situations 2, 3 and 5, the lower one for 6, 7 and 8, else the middle one.
double Situation_Storey_Height(const Wall_Model &m)
{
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
    return m.storey_height[storey];
}

}  // namespace

void Wind_Area_Size(double *width, double *height)
{
    const Wall_Model &m = The_Wall_Model;
    const double intro = sheet_introduction_length ? *sheet_introduction_length : m.load_introduction_length;
    if (width)
        *width = std::max(intro, m.wall_length);
    if (height)
        *height = Situation_Storey_Height(m);
}

void Wind_Set_Sheet_Introduction_Length(const double *working) { sheet_introduction_length = working; }

Wind_Wall_Area Wind_Loaded_Area(const Wall_Model &model, double introduction_length)
{
    const double width = std::max(introduction_length, model.wall_length);
    const double height = Situation_Storey_Height(model);
    Wind_Wall_Area area;
    area.free_standing = model.support_kind == SUPPORT_FREE_STANDING ? 1 : 0;
    // "Not above 0" also sends NaN to the unit area.
    area.width = width > 0 ? width : 1.0;
    area.height = height > 0 ? height : 1.0;
    return area;
}

void Wind_Prepare_Area()
{
    const Wall_Model &m = The_Wall_Model;
    const Wind_Wall_Area area =
        Wind_Loaded_Area(m, sheet_introduction_length ? *sheet_introduction_length : m.load_introduction_length);
    Wind_State.free_standing = area.free_standing;
    Wind_State.loaded_width = area.width;
    Wind_State.loaded_height = area.height;
}

void Wind_Side_Results(const Wind_Tool_State &s, int side, double *pressure, double *suction)
{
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

void Wind_Side_Results(int side, double *pressure, double *suction)
{
    Wind_Side_Results(Wind_State, side, pressure, suction);
}

void Wind_Make_Positive(Wind_Sheet_Data *set)
{
    double *geometry[7] = {&set->building_height, &set->building_width, &set->building_depth, &set->area_bottom,
                           &set->area_height,     &set->area_offset,    &set->area_length};
    for (double *g : geometry)
        *g = std::fabs(*g);
}

void Wind_Check_Dimensions(const Wind_Sheet_Data *set, Wind_Tool_State *state)
{
    assert(set != nullptr && state != nullptr);
    // A later finding replaces an earlier one.
    state->error_state = 0;
    if (state->free_standing)
        return;
    if (set->building_height == 0)
        state->error_state = 1;
    if (set->building_width == 0)
        state->error_state = 2;
    if (set->building_depth == 0)
        state->error_state = 3;
    if (set->building_height < set->area_bottom + set->area_height)
        state->error_state = 1;
    if (set->building_width < set->area_offset + set->area_length)
        state->error_state = 2;
}

void Wind_Check_Dimensions(const Wind_Sheet_Data *set) { Wind_Check_Dimensions(set, &Wind_State); }

int Calc_Wind_Load_On_Area(Wall_Wind_Sets *sets, const Wind_Wall_Area &area, int side, double *pressure,
                           double *suction)
{
    assert(sets != nullptr);
    if (pressure)
        *pressure = 0;
    if (suction)
        *suction = 0;
    // While the sets are not the wall's (its block was refused): no loads
    // from values the user never gave.
    if (sets->block_refused)
        return 0;
    Wind_Sheet_Data *set = Wind_Side_Set(sets, side);
    Wind_Sheet_Data *other = Wind_Side_Set(sets, side == 1 ? 0 : 1);
    Wind_Make_Positive(set);
    Wind_Tool_State state{};
    state.free_standing = area.free_standing;
    state.loaded_width = area.width;
    state.loaded_height = area.height;
    // The area is the wall's loaded area, never typed: it follows the wall
    // in an edited set too.
    set->area_height = area.height;
    set->area_length = area.width;

    Wind_Check_Dimensions(set, &state);

    Wind_Sheet_Data work = *set;
    Calc_Wind_Resultants(&work, &state);
    // The sheet shows the last computation.
    Wind_Work_Set = work;
    Wind_State = state;

    if (state.error_state != 0)
        return 0;
    if (!other->edited) {
        *other = work;
        other->edited = 0;
    }
    Wind_Side_Results(state, side, pressure, suction);
    return 1;
}

int Calc_Wind_Load(Wall_Model *model, int side, double *pressure, double *suction)
{
    assert(model != nullptr);
    return Calc_Wind_Load_On_Area(&model->wind, Wind_Loaded_Area(*model, model->load_introduction_length), side,
                                  pressure, suction);
}

void Wind_Reset_For_Tests()
{
    Wind_Start_Values(&Wind_Work_Set);
    Wind_State = Wind_Tool_State{};
    Wind_State.loaded_height = 1.0;
    Wind_State.loaded_width = 1.0;
    sheet_introduction_length = nullptr;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Wind_Reset_For_Tests);
