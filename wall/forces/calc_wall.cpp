// The calculation driver.  One call: input check, geometry of the
// situation, clamping of horizontal loads and girder data, the two
// serviceability extremizations, then per design situation (the
// persistent/transient one, and the accidental and the seismic one when the
// wall has such loads) the ultimate extremization, the pre-pass of the check
// engine (node-moment correction where an eccentricity was cut to a third),
// its main pass and the copy of its results into the Wall_Model.  The
// situation that governs leaves its results group in the model.
//
// Why two situations: the extremization switches the whole ultimate state
// to the accidental combination as soon as one accidental row exists, so the
// persistent situation would never be checked and a small impact load would
// lower every variable load to psi1/psi2.  Each situation is calculated on
// its own and the worse one is kept.
#include "wall/forces/calc_wall.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "common/output.h"
#include "common/print_format.h"
#include "masonry/check_engine.h"
#include "masonry/check_record.h"
#include "masonry/design_options.h"
#include "material/masonry_material.h"
#include "material/masonry_values.h"
#include "platform/gui_library.h"
#include "wall/forces/check_summary.h"
#include "wall/forces/extremize.h"
#include "wall/forces/follow_up_passes.h"
#include "wall/forces/extremes.h"
#include "wall/forces/input_check.h"
#include "wall/listing/combination_names.h"
#include "wall/model/wall_model.h"

// The extra situation's bits are its kind mask, ORed into the row flags as
// the rows' situation bits.
static_assert(int{ROW_SITUATION_ACCIDENTAL} == int{KIND_MASK_ACCIDENTAL} &&
                  int{ROW_SITUATION_SEISMIC} == int{KIND_MASK_SEISMIC} &&
                  int{ROW_SITUATION_DESIGN_VALUES} == int{KIND_MASK_DESIGN},
              "the kind mask is the rows' situation bits");

namespace {

Calc_Wall_Outcome Outcome;
// The driver's check records, one per engine run of a situation; each
// situation prepares them afresh.
Check_Records Records;
Calc_Wall_Observer Observer = nullptr;
Calc_Wall_Extremizer Extremizer = nullptr;
// The results group before the persistent run and the governing run's, kept
// for the process: a scratch copy, always written before it is read.
std::vector<unsigned char> Start_State;
std::vector<unsigned char> Governing_State;
// The wall the last call calculated to its end, whose governing situation
// the protocol can be written for; NULL after a stop.
const Wall_Model *Finished_Wall = nullptr;

const char STOP[] = " ╬H*** PROGRAMMABBRUCH ***╬r: ";

// Storey (0 upper, 1 middle, 2 lower) and wall line (0 left, 1 middle,
// 2 right) of each situation 0..8.
struct Situation_Place {
    int storey, line;
};
const Situation_Place Situation_Places[WALL_SITUATIONS] = {
    {1, 1}, {1, 0}, {0, 1}, {0, 0}, {1, 2}, {0, 2}, {2, 0}, {2, 1}, {2, 2},
};

// What one call keeps besides the model and the check record.
struct Call {
    Wall_Model *wall;
    FILE *error_file;
    int interactive;
    int norm_code;          // 9 or 22
    int annex_header;
    int cut_permission;
    double strip;           // s [cm]
    double f;               // per-metre factor
    uint32_t situation_bits;
    int run;                // CALC_RUN_...
    // The pre-pass's record when it may cut an eccentricity beyond a third
    // at the head and the foot (the node-moment correction), else NULL.
    const Masonry_Check_Record *node_cut;
    int kind_mask;          // of the persistent run's extremization
    bool spacing_raised;    // two girders closer than their width were moved apart
};

int Extremize(Wall_Model *wall, Combination_Run run, FILE *protocol)
{
    return Extremizer ? Extremizer(wall, run, protocol) : Extremize_Forces(wall, run, protocol);
}

void Stop_Line(const Call &c, const char *finding, const char *box)
{
    File_Printf(c.error_file, "%s%s\n", STOP, finding);
    if (c.interactive)
        PrintMessage("Fehler:\n%s", box);
}

// The options a call under EC 6 without national rules works on: the wall's
// own with the five switches that have no meaning there cleared.  The wall's
// options pointer is turned to the copy for the call and back on every
// exit, so that every reader of the wall's switches sees the copy and the
// stored model keeps the user's settings for a later DIN calculation.
class Options_Swap {
public:
    Options_Swap() = default;
    Options_Swap(const Options_Swap &) = delete;
    Options_Swap &operator=(const Options_Swap &) = delete;
    void Use_Copy(Wall_Model *wall)
    {
        wall_ = wall;
        own_ = wall->options;
        copy_ = *own_;
        copy_.half_live_load_permanent = 0;
        copy_.permanent_unfavourable = 0;
        copy_.variable_unfavourable = 0;
        copy_.check_planned_eccentricity = 0;
        copy_.check_edge_strain = 0;
        wall->options = &copy_;
    }
    ~Options_Swap()
    {
        if (wall_)
            wall_->options = own_;
    }

private:
    Wall_Model *wall_ = nullptr;
    Masonry_Design_Options *own_ = nullptr;
    Masonry_Design_Options copy_{};
};

// The dimension that keeps the wall from being calculated, for the stop
// line: the situation when it is none of the nine, else the first of the
// situation's height, length, thickness and clear height below 0.1 (m or cm).
std::string Failed_Dimension(const Wall_Model &w)
{
    if (!Is_Wall_Situation(w.situation))
        return "Wandsituation " + std::to_string(w.situation) + " unzulässig";
    const Wall_Derived_Geometry &g = w.derived;
    const struct {
        const char *name;
        double value;
        const char *unit;
    } dimensions[] = {
        {"Wandhöhe h", g.calc_height, "m"},
        {"Wandlänge", w.wall_length, "m"},
        {"Wanddicke d", g.calc_thickness, "cm"},
        {"lichte Wandhöhe h'", g.clear_height, "m"},
    };
    for (const auto &d : dimensions)
        if (!(d.value >= 0.1)) {
            char text[160];
            Format_Snprintf(text, sizeof text, "%s = %.3g %s (mindestens 0.1 %s)", d.name, d.value, d.unit, d.unit);
            return text;
        }
    return "";
}

void Situation_Geometry(Call &c)
{
    Wall_Model &w = *c.wall;
    Wall_Derived_Geometry &g = w.derived;
    c.strip = 0.0;
    if (!Is_Wall_Situation(w.situation))
        return;   // left as the input check cleared it: the dimensions stop the call
    const int k = Situation_Places[w.situation].storey;
    const int i = Situation_Places[w.situation].line;
    g.calc_height = w.storey_height[k];
    const double d = w.wall_thickness[k][i];
    g.calc_thickness = d;
    g.head_slab_thickness = w.slab_thickness[k];
    g.foot_slab_thickness = w.slab_thickness[k + 1];
    g.height_above = k > 0 ? w.storey_height[k - 1] : 0.0;
    g.height_below = k < 2 ? w.storey_height[k + 1] : 0.0;
    g.thickness_above = k > 0 ? w.wall_thickness[k - 1][i] : 0.0;
    g.thickness_below = k < 2 ? w.wall_thickness[k + 1][i] : 0.0;
    w.level_index = k;

    g.head_bearing = g.foot_bearing = g.reduced_thickness = d;
    if (i == 0 && c.norm_code == NORM_EC6_NAD) {
        // An end wall under EC 6: the slab bears on part of the wall only.
        const Masonry_Design_Options &o = *w.options;
        const double a_head = o.partial_bearing_depth > 0.001 ? o.partial_bearing_depth : w.bearing_depth[k][0];
        const double a_foot = o.partial_bearing_depth > 0.001 ? o.partial_bearing_depth : w.bearing_depth[k][1];
        double s = o.insulation_strip_width;
        if (s > 0.001) {
            g.head_bearing = a_head - s;
            g.reduced_thickness = d - s / 2;
        } else {
            s = 0.0;
            g.head_bearing = a_head;
        }
        g.foot_bearing = a_foot;
        c.strip = s;
    }

    for (int field = 0; field < WALL_SLAB_FIELDS; field++) {
        Slab_Load_Names(field, k, w.slab_loads, w.slab_load_count, w.slab_load_label[3 + field],
                        sizeof w.slab_load_label[3 + field]);
        if (k < 2)
            Slab_Load_Names(field, k + 1, w.slab_loads, w.slab_load_count, w.slab_load_label[field],
                            sizeof w.slab_load_label[field]);
        else
            w.slab_load_label[field][0] = '\0';
    }

    const double spans[3][3] = {
        {0.0, w.span[0], 0.0},          // left line
        {w.span[0], w.span[1], 0.0},    // middle line
        {w.span[1], 0.0, w.span[2]},    // right line
    };
    g.span_left = spans[i][0];
    g.span_right = spans[i][1];
    g.span_cantilever = spans[i][2];
}

void Clear_Height(const Call &c)
{
    Wall_Model &w = *c.wall;
    Wall_Derived_Geometry &g = w.derived;
    g.calc_length = w.wall_length;
    for (int j = 0; j < 3; j++)
        g.ec6_clear_height[j] = g.ec6_span[j] = 0.0;
    if (w.support_kind == SUPPORT_FREE_STANDING) {
        g.clear_height = g.calc_height;
        return;
    }
    g.clear_height = g.calc_height - (g.head_slab_thickness + g.foot_slab_thickness) * 0.005;
    if (c.norm_code == NORM_EC6_NAD)
        for (int j = 0; j < 3; j++) {
            const double h = w.storey_height[j] - (w.slab_thickness[j] + w.slab_thickness[j + 1]) * 0.005;
            g.ec6_clear_height[j] = h > 0.0 ? h : 0.0;
            g.ec6_span[j] = w.span[j];
        }
}

void Clamp_Parallel_Loads(const Call &c)
{
    Wall_Model &w = *c.wall;
    const Wall_Derived_Geometry &g = w.derived;
    if (!w.parallel_on || w.parallel_count <= 0)
        return;
    const double h_min = std::max(g.head_slab_thickness, g.foot_slab_thickness) * 0.01;
    const double h_top = g.clear_height;
    bool told_high = false, told_low = false;
    const int count = std::min<int>(w.parallel_count, WALL_LOAD_ROWS);
    for (int r = 0; r < count; r++) {
        Load_Row &row = w.parallel_loads[r];
        if (row.value_2 > h_top + 0.1) {
            if (c.interactive && !told_high)
                PrintMessage("Horizontallast oberhalb Wandkopf (hF = %.2lf m > h' = %.2lf m)?\n"
                             "ê  Horizontallast wird an den Wandkopf gesetzt",
                             row.value_2, h_top);
            told_high = true;
            row.value_2 = h_top;
        }
        if (row.value_2 < h_min) {
            if (c.interactive && !told_low)
                PrintMessage("Horizontallast in Bodenhöhe (hF = %.2lf m < úh = %.2lf m)?\n"
                             "ê  Horizontallast wird ignoriert",
                             row.value_2, h_min);
            told_low = true;
            row.value = 0.0;
        }
    }
}

void Clamp_Perpendicular_Loads(const Call &c)
{
    Wall_Model &w = *c.wall;
    if (!w.perpendicular_on || w.support_kind == SUPPORT_FREE_STANDING)
        return;
    const double h = w.derived.calc_height;
    const int count = std::min<int>(std::max(w.perpendicular_count, 0), WALL_LOAD_ROWS);
    for (int r = 0; r < count; r++) {
        double &at = w.perpendicular_loads[r].value_2;
        at = std::min(std::max(at, 0.25 * h), 0.75 * h);
    }
}

// Girder data held to the wall (cm, beam_spacing in m), then the free edge
// length beside the last girder.  true when girders closer than their width
// were moved to their width: a change of the input the listing must name.
bool Clamp_Girder_Data(const Call &c)
{
    bool spacing_raised = false;
    Wall_Model &w = *c.wall;
    const double L = 100.0 * w.wall_length;
    const double d = w.derived.calc_thickness;
    if (w.options->check_partial_area && w.beam_kind > BEAM_NONE) {
        w.beam_web_height = std::min(w.beam_web_height, 100.0 * w.derived.clear_height);
        double rest = 0.0;
        if (w.beam_width_1 > L)
            w.beam_width_1 = L;
        else
            rest = L - w.beam_width_1;
        w.beam_width_2 = std::min(w.beam_width_2, L);
        w.beam_offset = std::min(w.beam_offset, rest);
        const double b1 = w.beam_width_1 / 100.0;
        if (w.beam_spacing > 0.001 && w.beam_spacing < b1) {
            w.beam_spacing = b1;
            spacing_raised = w.beam_kind != BEAM_TWO_GIRDERS;
        } else if (w.beam_spacing > w.wall_length - b1)
            w.beam_spacing = w.wall_length - b1;
        w.beam_eccentricity = std::min(std::max(w.beam_eccentricity, -d / 3), d / 3);
    }
    double edge = L - w.beam_offset - w.beam_width_1;
    if (edge < 0.0)
        edge = 0.0;
    if (w.beam_spacing > 0.001) {
        const int n = static_cast<int>(edge * 0.01 / w.beam_spacing);
        double r = edge - 100.0 * w.beam_spacing * n;
        if (w.beam_offset > r)
            r += 100.0 * w.beam_spacing;
        edge = std::min(edge, r);
    }
    w.free_edge_length = edge;
    return spacing_raised;
}

// The check record of a run: a fresh copy of the wall's options with every
// check off, the wall's dimensions.  1 when no options record is left.
int Prepare_Check_Record(const Call &c)
{
    Wall_Model &w = *c.wall;
    Masonry_Check_Record &r = Records.run[CHECK_RUN_MAIN];
    if (Init_Masonry_Check(&r))
        return 1;
    r.norm = w.norm_choice == 1 ? 1 : 0;
    r.support_kind = w.support_kind;
    r.whole_wall_forces = 0;
    r.allow_two_sided_fallback = 0;
    r.clear_height = w.derived.clear_height;
    r.wall_length = w.derived.calc_length;
    r.wall_thickness = w.derived.calc_thickness;
    r.uls_row_count = r.sls_row_count = r.sls2_row_count = 0;
    r.allow_e_cut = 0;
    Copy_Masonry_Options(w.options, r.options);
    Masonry_Design_Options &o = *r.options;
    o.fxk1 = o.fxk2 = 0.0;
    o.block_group = 1;
    o.earth_pressure_coefficient = 0.0;
    o.element_masonry = 0;
    o.gable_wall = 0;
    o.limit_slenderness = 10.0;
    o.plate_edge_distance = std::min(w.free_edge_length, w.beam_offset);
    o.plate_eccentricity = w.beam_eccentricity;
    o.plate_length = w.beam_width_1;
    const double d = w.derived.calc_thickness;
    o.plate_width = std::min(d, d - 2.0 * w.options->plate_eccentricity);
    o.check_compression = o.check_flexural_tension = o.check_shear = o.check_buckling = 0;
    o.check_basement = o.check_partial_area = o.check_minimum_load = 0;
    o.check_planned_eccentricity = o.check_edge_strain = o.check_unintended_horizontal = 0;
    o.oblique_bending = o.combined_check = 0;
    return 0;
}

int Engine_Call(const Call &c, const char *pass, Masonry_Check_Record *record)
{
    const int stopped = Do_Masonry_Checks(record, nullptr, nullptr);
    if (Observer)
        Observer(c.run, pass, record);
    return stopped;
}

int Run_Pass(Call &c, const Check_Pass &pass, Masonry_Check_Record &record)
{
    return Run_Check_Pass(pass, record, *c.wall,
                          [&c](const char *name, Masonry_Check_Record *r) { return Engine_Call(c, name, r); });
}

void Append_Text(char *text, size_t size, const char *more)
{
    const size_t used = std::strlen(text);
    if (used + 1 < size)
        Format_Snprintf(text + used, size - used, "%s", more);
}

// Moves one corrected end moment into the set: the end state takes the
// moment used, the mid-height state half the change.
void Correct_State(Extreme_Set &set, int component, int end_state, int mid_state, double used)
{
    double &end = Extreme_State_Value(set, component, end_state);
    Extreme_State_Value(set, component, mid_state) += (used - end) / 2.0;
    end = used;
}

// The two directions of the node-moment correction: which component of the
// set, which results of the engine's row and which texts of the tables.
struct Cut_Direction {
    int component;
    int32_t Compression_Cut::*cut;
    double Compression_Cut::*used;
    double Compression_Values::*moment_ed;
    char (Compression_Values::*text)[CHECK_TEXT];
    double Wall_Compression_Row::*corrected;
    char (Buckling_Values::*buckling_text)[CHECK_TEXT];
};
const Cut_Direction Cut_Directions[] = {
    {FORCE_MX, &Compression_Cut::cut_inplane, &Compression_Cut::m_inplane_used, &Compression_Values::m_inplane_ed,
     &Compression_Values::inplane_text, &Wall_Compression_Row::corrected_m_inplane,
     &Buckling_Values::buck_inplane_text},
    {FORCE_MY, &Compression_Cut::cut_perp, &Compression_Cut::m_perp_used, &Compression_Values::m_perp_ed,
     &Compression_Values::perp_text, &Wall_Compression_Row::corrected_m_perp, &Buckling_Values::buck_perp_text},
};

// Node-moment correction: where the engine cut an eccentricity of a head or
// foot row to a third of the section, the set takes the cut moment and the
// row tables say so.
void Pre_Pass(Call &c)
{
    Wall_Model &w = *c.wall;
    c.node_cut = nullptr;
    const Masonry_Check_Record &main = Records.run[CHECK_RUN_MAIN];
    if (main.support_kind < SUPPORT_TWO_SIDED || !(w.slab_load_count >= 1 || w.slab_weight_on))
        return;
    if (!w.options->check_compression && !w.options->check_buckling)
        return;
    Masonry_Check_Record &r = Prepare_Check_Run(Records, CHECK_RUN_PRE, main);
    Masonry_Design_Options &o = *r.options;
    r.allow_e_cut = c.cut_permission;
    o.check_compression = 1;
    const Check_Pass pass = {"pre",
                             w.derived.reduced_thickness,
                             0.0,
                             PASS_ROWS_ULS,
                             &w.uls_set,
                             PASS_ALL_LOCATIONS,
                             c.situation_bits,
                             PASS_WALL_MASONRY};
    Run_Pass(c, pass, r);
    // The search of the governing combination cuts its rows at the head and
    // the foot as this run cut the listed ones.
    if (r.allow_e_cut)
        c.node_cut = &r;
    if ((r.results.status & CHECK_E_CUT) && r.uls_row_count > 0) {
        for (int j = 0; j < r.uls_row_count && j < DESIGN_ROWS_ULS; j++) {
            if (j % LOCATIONS == LOCATION_MID)
                continue;
            const int t = j / LOCATIONS;
            const int mid_row = LOCATIONS * t + LOCATION_MID;
            const int end_state = Design_Row_State(j);
            const int mid_state = Design_Row_State(mid_row);
            const Check_Row_Result &x = r.results.row_results[j];
            const char *mid_mark = j % LOCATIONS == LOCATION_HEAD ? "M korr aus Mo, " : "M korr aus Mu, ";
            Wall_Compression_Row &row = w.compression_table[j];
            Wall_Compression_Row &mid = w.compression_table[mid_row];
            // The buckling record of a triple: the triples 0..5 mark their
            // own number; the low-N triples 10..13 are the buckling rows
            // 6..9, so the triples 6..9 mark none (their numbers are those
            // rows now).
            const int buck_row = t < 6 ? t : t >= 10 ? t - 4 : -1;
            for (const Cut_Direction &d : Cut_Directions) {
                if (!(x.*d.cut))
                    continue;
                Correct_State(w.uls_set, d.component, end_state, mid_state, x.*d.used);
                Append_Text(mid.*d.text, sizeof(mid.*d.text), mid_mark);
                if (w.options->check_compression) {
                    Append_Text(row.*d.text, sizeof(row.*d.text), "M korr, ");
                    row.flags |= ROW_NODE_CORRECTED;
                    row.*d.corrected = c.f * x.*d.moment_ed;
                }
                if (w.options->check_buckling && buck_row >= 0) {
                    Wall_Buckling_Row &buck = w.buckling_table[buck_row];
                    Append_Text(buck.*d.buckling_text, sizeof(buck.*d.buckling_text), "M korr, ");
                    buck.flags |= ROW_NODE_CORRECTED;
                }
            }
        }
        w.result_status |= RESULT_NODE_CORRECTED;
    }
}

void Main_Pass(Call &c)
{
    Wall_Model &w = *c.wall;
    Masonry_Check_Record &r = Records.run[CHECK_RUN_MAIN];
    Masonry_Design_Options &o = *r.options;
    const int held = w.support_kind > SUPPORT_FREE_STANDING;
    if (w.options->check_compression && w.options->check_unintended_horizontal && held)
        o.check_unintended_horizontal = 1;
    r.uls_row_count = Make_Uls_Design_Rows(r.uls_rows, &w.uls_set, r.support_kind, 0, 0, 0, o.load_planes);
    const double d = w.derived.calc_thickness;
    if (!held) {
        double ratio = 0.0;
        for (int t = 0; 3 * t + 1 < r.uls_row_count; t++) {
            const Design_Row &head = r.uls_rows[3 * t], &foot = r.uls_rows[3 * t + 1];
            if (std::fabs(foot.n) > 0.001)
                ratio = std::max(ratio, std::fabs(head.n / foot.n));
        }
        r.head_foot_ratio = ratio;
    } else {
        double e = 0.0;
        for (int j = 0; j < r.uls_row_count; j += 3)
            if (std::fabs(r.uls_rows[j].n) > 0.001)
                e = std::max(e, std::fabs(r.uls_rows[j].m_perp / r.uls_rows[j].n));
        r.head_e_max = e;
        // A thin end wall on a short slab bearing buckles as if unrestrained
        // at its head.
        if (o.buckling_value < 0.001 && w.support_kind == SUPPORT_TWO_SIDED) {
            const double head = w.derived.head_bearing;
            const double thin_limit = c.annex_header ? 10.001 : 8.501;
            if ((d < 12.499 && head < thin_limit) || (d > 12.499 && head < 2.0 / 3.0 * d + 0.001))
                o.buckling_value = 1.0;
        }
    }
    // The rows made above, from which the head ratios were taken.
    const Check_Pass pass = {"main",           d, 0.0, PASS_ROWS_KEPT, nullptr, PASS_ALL_LOCATIONS, c.situation_bits,
                             PASS_WALL_MASONRY};
    Run_Pass(c, pass, r);
}

// Steps after the main pass; 1 when the material cannot be derived.
int Main_Pass_Results(Call &c)
{
    Wall_Model &w = *c.wall;
    Masonry_Check_Record &r = Records.run[CHECK_RUN_MAIN];
    const Masonry_Check_Results &res = r.results;
    w.material = res.material;
    if (Derive_Masonry_Material(&w.material)) {
        Report_Material_Failure(c.error_file, &w.material, c.norm_code == NORM_EC6_NAD);
        return 1;
    }
    w.res_support_used = res.support_used;
    w.res_height_used = res.height_used;
    w.res_length_used = res.length_used;
    w.res_thickness = r.wall_thickness;   // the main pass's: derived.calc_thickness
    w.res_area = res.area;
    w.res_slenderness = res.slenderness;
    w.res_head_e_max = r.head_e_max;
    w.res_buckling_height = res.buckling_height;
    w.res_creep_phi = res.creep_phi;
    w.res_creep_lambda_c = res.creep_lambda_c;
    w.res_e_init = res.e_init;
    w.res_plate_area = res.plate_area;
    w.result_status |= res.status & (CHECK_TWO_SIDED_FALLBACK | CHECK_AREA_SMALL | CHECK_AREA_SHORT);
    if ((w.options->check_buckling || w.options->check_unintended_horizontal) && (res.status & CHECK_BUCKLING_FACTOR))
        w.result_status |= CHECK_BUCKLING_FACTOR;

    Masonry_Design_Options &o = *r.options;
    if (o.check_unintended_horizontal) {
        w.res_required_slenderness = res.required_slenderness;
        w.result_status |=
            res.status & (CHECK_SLENDERNESS | CHECK_ACCIDENTAL_MADE | CHECK_ACCIDENTAL_REQUIRED | CHECK_FAILED);
        if (w.result_status & CHECK_ACCIDENTAL_REQUIRED) {
            // The unintended horizontal load as an accidental action: its
            // moment 0.125 h per metre at mid-height.
            c.situation_bits |= ROW_SITUATION_ACCIDENTAL;
            const double dm = 0.125 * w.derived.calc_height;
            w.uls_extremes.value[RECORD_UNINTENDED_M] = dm;
            w.uls_extremes.value[RECORD_UNINTENDED_M + 1] = -dm;
            double *my = w.uls_set.value[FORCE_MY];
            my[STATE_MY_MAX_MID] += dm;
            my[STATE_MY_MIN_MID] -= dm;
            my[STATE_N_MAX_MID] += dm;
            my[STATE_N_MIN_MID] -= dm;
            my[STATE_VY_MAX_MID] -= dm;
            w.uls_set.low_n[FORCE_MY][LOW_N_MY_MAX + LOCATION_MID] += dm;
            w.uls_set.low_n[FORCE_MY][LOW_N_MY_MIN + LOCATION_MID] -= dm;
        }
        o.check_unintended_horizontal = 0;
    }
    return 0;
}

// The follow-up passes of the situation; the set and bits before the
// unintended horizontal load count when it was applied.
void Follow_Up(Call &c, const Extreme_Set &without_dm, uint32_t bits_without_dm, Combination_Run combination)
{
    Follow_Up_Situation s{};
    s.wall = c.wall;
    s.interactive = c.interactive;
    s.norm_code = c.norm_code;
    s.cut_permission = c.cut_permission;
    s.strip = c.strip;
    s.f = c.f;
    s.situation_bits = c.situation_bits;
    const bool dm = c.wall->result_status & CHECK_ACCIDENTAL_REQUIRED;
    s.set_without_dm = dm ? &without_dm : nullptr;
    s.bits_without_dm = bits_without_dm;
    s.records = &Records;
    s.main = &Records.run[CHECK_RUN_MAIN];
    s.run_engine = [&c](const char *pass, Masonry_Check_Record *r) { return Engine_Call(c, pass, r); };
    Run_Follow_Up_Passes(s);
    // The combinations the runs allowed, when this call's extremization
    // made them (a test's extremizer leaves only its sets: then the listed
    // rows alone are judged).
    if (!Extremizer) {
        s.uls_space = Extremize_Space(combination);
        s.rare_space = Extremize_Space(COMBINATION_RARE);
        s.frequent_space = Extremize_Space(COMBINATION_FREQUENT);
    }
    s.node_cut = c.node_cut;
    s.delta_m = dm ? 0.125 * c.wall->derived.calc_height : 0.0;
    Records.node_cut = c.node_cut != nullptr;
    Records.delta_m = s.delta_m;
    Add_Governing_Rows(s);
    Choose_Governing_Check(*c.wall);
}

// One design situation from its extremization to the follow-up passes.  0, or 1
// for a stop (its lines are written).
int Run_Situation(Call &c, int run, Combination_Run combination)
{
    Wall_Model &w = *c.wall;
    Calc_Wall_Run &out = Outcome.runs[run];
    out = Calc_Wall_Run{};
    out.made = 1;
    out.combination = combination;
    c.run = run;
    w.result_status = w.result_detail = 0;
    if (c.spacing_raised)
        w.result_detail |= DETAIL_GIRDER_SPACING;
    if (Prepare_Check_Record(c))
        return 1;
    Masonry_Design_Options &o = *Records.run[CHECK_RUN_MAIN].options;
    const int mask = Extremize(&w, combination, nullptr);
    if (mask < 0) {
        Stop_Line(c, "Schnittgrößen nicht ermittelbar", "Schnittgrößen nicht ermittelbar");
        return 1;
    }
    const int saved_situation = o.gamma_situation;
    if (run == CALC_RUN_PERSISTENT) {
        c.situation_bits = ROW_SITUATION_NORMAL | (static_cast<uint32_t>(mask) & KIND_MASK_DESIGN);
    } else {
        // A wall with both kinds marks each run with its own situation only.
        uint32_t bits = static_cast<uint32_t>(mask);
        if (Has_Separate_Seismic_Run(mask))
            bits &= combination == COMBINATION_SEISMIC ? ~uint32_t(KIND_MASK_ACCIDENTAL) : ~uint32_t(KIND_MASK_SEISMIC);
        c.situation_bits = bits;
        if (o.gamma_situation != MASONRY_SITUATION_TYPED) {
            o.gamma_situation = bits & KIND_MASK_ACCIDENTAL ? 1 : 2;
            o.gamma_m = Masonry_Gamma_M(o.gamma_situation, o.gamma_m);
            o.zeta = Masonry_Long_Term_Factor(o.gamma_situation, o.zeta);
        }
    }
    if (run == CALC_RUN_PERSISTENT)
        c.kind_mask = mask;
    out.gamma_situation = o.gamma_situation;
    Pre_Pass(c);
    Main_Pass(c);
    const Extreme_Set without_dm = w.uls_set;
    const uint32_t bits_without_dm = c.situation_bits;
    const int failed = Main_Pass_Results(c);
    if (!failed)
        Follow_Up(c, without_dm, bits_without_dm, combination);
    o.gamma_situation = saved_situation;
    out.situation_bits = c.situation_bits;
    out.failed = (w.result_status & CHECK_FAILED) != 0;
    // The engine's own maximum would count the node-moment correction's
    // compression run and rows no table keeps; the conclusion must agree
    // with the tables.
    out.max_utilisation = Listed_Max_Utilisation(w);
    return failed;
}

// The EC 6 group must be the annex's own: a calculation under the annex's
// name with other values would be signed as if it were the annex's.
int Annex_Not_Loaded(const Call &c)
{
    const char *file = nullptr;
    if (!Active_NAD_Load_Failed(&file))
        return 0;
    char finding[600];
    Format_Snprintf(finding, sizeof finding, "Nationaler Anhang \"%s\" nicht lesbar (%s)",
                    Get_NAD_Listing_Name().c_str(), file ? file : "");
    Stop_Line(c, finding, finding);
    return 1;
}

// The extremization of the governing situation again, now with its
// protocol; the results group keeps the calculation's set and record (the
// corrected set of the pre-pass stays) and the factor-use flags theirs.
void Governing_Protocol(Wall_Model *wall, FILE *protocol)
{
    const Extreme_Record extremes = wall->uls_extremes;
    const Extreme_Set set = wall->uls_set;
    const Factor_Use_Flags_Record flags = Factor_Use_Flags;
    Extremize(wall, Outcome.runs[Outcome.governing].combination, protocol);
    Write_Governing_Combinations(protocol, *wall);
    wall->uls_extremes = extremes;
    wall->uls_set = set;
    Factor_Use_Flags = flags;
}

}  // namespace

int Calc_Wall(Wall_Model *wall, FILE *error_file, FILE *protocol, int interactive)
{
    assert(wall);
    Call c{};
    c.wall = wall;
    c.error_file = error_file;
    c.interactive = interactive;
    c.norm_code = Norm_Code(wall->norm_choice);
    c.annex_header = 0;
    Finished_Wall = nullptr;
    Select_Masonry_Norm(c.norm_code);
    if (c.norm_code == NORM_EC6_NAD)
        c.annex_header = Get_NAD_Header_Value();

    if (Check_Wall_Input(wall, error_file, interactive)) {
        // The error listing shows the wall as it is stored: its situation's
        // height and thickness, not the zeros the check cleared them to.
        if (wall->options) {
            Situation_Geometry(c);
            Clear_Height(c);
        }
        return 1;
    }
    Options_Swap swap;
    c.cut_permission = wall->support_kind >= SUPPORT_TWO_SIDED && !wall->options->node_moments_unreduced &&
                       wall->slab_loads_reach_wall;
    if (c.norm_code == NORM_EC6_NAD) {
        if (Annex_Not_Loaded(c))
            return 1;
        if (Get_EC6_Params()->national_rules == 0) {
            c.cut_permission = 0;
            swap.Use_Copy(wall);
        }
    }

    Situation_Geometry(c);
    Clear_Height(c);
    const Wall_Derived_Geometry &g = wall->derived;
    if (g.calc_height < 0.1 || wall->wall_length < 0.1 || g.calc_thickness < 0.1 || g.clear_height < 0.1) {
        const std::string dimension = Failed_Dimension(*wall);
        File_Printf(error_file, "%sWandabmessungen überprüfen: %s\n", STOP, dimension.c_str());
        if (interactive)
            PrintMessage(("Fehler:\nWandabmessungen überprüfen\n" + dimension).c_str());
        return 1;
    }
    Clamp_Parallel_Loads(c);
    Clamp_Perpendicular_Loads(c);
    c.spacing_raised = Clamp_Girder_Data(c);
    c.f = wall->print_control.per_metre && g.calc_length > 0 ? 1.0 / g.calc_length : 1.0;

    // Serviceability: the rare and the frequent combination, once for all
    // situations; then the factor-use flags start afresh for the ultimate
    // runs, whose flags the results listing reads.
    if (Extremize(wall, COMBINATION_RARE, nullptr) < 0 || Extremize(wall, COMBINATION_FREQUENT, nullptr) < 0) {
        Stop_Line(c, "Schnittgrößen nicht ermittelbar", "Schnittgrößen nicht ermittelbar");
        return 1;
    }
    Clear_Factor_Use_Flags();

    // Each situation starts from the results group as it stands now.  Only a
    // wall with an accidental or seismic run needs that state again after the
    // persistent run; the extremization's kind mask is the loads' own (a test's
    // extremizer may answer any mask, so with one the state is always kept).
    const size_t bytes = Wall_Results_Bytes(wall);
    unsigned char *block = reinterpret_cast<unsigned char *>(&wall->result_status);
    const bool extra_runs_possible =
        Extremizer || (Load_Kind_Mask(wall, wall->situation) & (KIND_MASK_ACCIDENTAL | KIND_MASK_SEISMIC));
    if (extra_runs_possible)
        Start_State.assign(block, block + bytes);
    Outcome = Calc_Wall_Outcome{};

    if (Run_Situation(c, CALC_RUN_PERSISTENT, COMBINATION_PERSISTENT))
        return 1;
    const int kind_mask = c.kind_mask;
    assert(extra_runs_possible || !(kind_mask & (KIND_MASK_ACCIDENTAL | KIND_MASK_SEISMIC)));
    Outcome.kind_mask = kind_mask;
    Outcome.governing = CALC_RUN_PERSISTENT;
    if (kind_mask & (KIND_MASK_ACCIDENTAL | KIND_MASK_SEISMIC)) {
        // The minimum load is a check of the persistent situation.
        const Wall_Min_Load persistent_min_load = wall->min_load;
        const int32_t persistent_min_rows = wall->min_load_row_count;
        // An accidental and a seismic action never act together (EN 1990
        // 6.11b, 6.12b): a wall with both gets a seismic run of its own.
        struct Extra_Run {
            int run;
            Combination_Run combination;
        };
        Extra_Run extra[2] = {{CALC_RUN_EXTRA, COMBINATION_ACCIDENTAL}, {CALC_RUN_SEISMIC, COMBINATION_SEISMIC}};
        const int extra_count = Has_Separate_Seismic_Run(kind_mask) ? 2 : 1;
        for (int k = 0; k < extra_count; k++) {
            Governing_State.assign(block, block + bytes);
            std::memcpy(block, Start_State.data(), bytes);
            if (Run_Situation(c, extra[k].run, extra[k].combination))
                return 1;
            const Calc_Wall_Run &g = Outcome.runs[Outcome.governing], &a = Outcome.runs[extra[k].run];
            const bool extra_governs = a.failed != g.failed ? a.failed : a.max_utilisation >= g.max_utilisation;
            if (extra_governs) {
                Outcome.governing = extra[k].run;
                wall->min_load = persistent_min_load;
                wall->min_load_row_count = persistent_min_rows;
            } else {
                std::memcpy(block, Governing_State.data(), bytes);
            }
        }
    }
    wall->res_max_utilisation = Outcome.runs[Outcome.governing].max_utilisation;
    Finished_Wall = wall;

    if (protocol && wall->print_control.extremization_protocol)
        Governing_Protocol(wall, protocol);
    return 0;
}

int Write_Calc_Wall_Protocol(Wall_Model *wall, FILE *protocol)
{
    assert(wall && protocol);
    if (wall != Finished_Wall)
        return 1;
    if (!wall->print_control.extremization_protocol)
        return 0;
    // The extremization sees the wall as the calculation saw it: the norm's
    // rule set and, under EC 6 without national rules, the options' copy
    // with the five switches off.
    const int norm_code = Norm_Code(wall->norm_choice);
    Select_Masonry_Norm(norm_code);
    Options_Swap swap;
    if (norm_code == NORM_EC6_NAD && Get_EC6_Params()->national_rules == 0)
        swap.Use_Copy(wall);
    Governing_Protocol(wall, protocol);
    return 0;
}

const Calc_Wall_Outcome *Last_Calc_Wall() { return &Outcome; }

const Check_Records *Last_Calc_Wall_Records() { return &Records; }

void Set_Calc_Wall_Observer(Calc_Wall_Observer observer) { Observer = observer; }

void Set_Calc_Wall_Extremizer(Calc_Wall_Extremizer extremizer) { Extremizer = extremizer; }

void Reset_Calc_Wall_Module()
{
    Free_Check_Records(Records);
    Outcome = Calc_Wall_Outcome{};
    Observer = nullptr;
    Extremizer = nullptr;
    Finished_Wall = nullptr;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Reset_Calc_Wall_Module);
