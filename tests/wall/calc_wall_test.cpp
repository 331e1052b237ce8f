// The calculation driver to the end of its main pass, on walls whose
// extremes are made by hand (the extremization is replaced through the
// driver's test hook): geometry of the situation, the results of the main
// pass in the model, the node-moment pre-pass, the unintended horizontal
// load, the two design situations and the governing one, the working copy
// of the options under EC 6 without national rules, and the stops.  Every
// expected number is worked out in the comment beside it.
#include "platform/module_reset.h"
#include "wall/forces/calc_wall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "masonry/check_record.h"
#include "material/masonry_material.h"
#include "tests/driver_wall.h"
#include "tests/hand_forces.h"
#include "tests/test_support.h"
#include "wall/forces/extremize.h"
#include "wall/forces/input_check.h"
#include "wall/listing/preconditions_listing.h"
#include "wall/model/wall_model.h"

using test_support::Scratch_Dir;

namespace {

// --- the hand-made extremization --------------------------------------------

using test_support::Location_Forces;
using test_support::Set_By_Location;

struct Extremizer_Call {
    Combination_Run run;
    int five_switches;   // the five EC 6 switches of the options it read, as bits
};

struct Hand_Extremes {
    Extreme_Set persistent, accidental, seismic, service;
    int mask = 0;
    std::vector<Extremizer_Call> calls;
} Hand;

int Five_Switches(const Masonry_Design_Options *o)
{
    return o->half_live_load_permanent | o->permanent_unfavourable << 1 | o->variable_unfavourable << 2 |
           o->check_planned_eccentricity << 3 | o->check_edge_strain << 4;
}

int Hand_Extremizer(Wall_Model *wall, Combination_Run run, FILE *)
{
    Hand.calls.push_back({run, Five_Switches(wall->options)});
    switch (run) {
    case COMBINATION_PERSISTENT:
        wall->uls_set = Hand.persistent;
        Init_Extreme_Record(&wall->uls_extremes, 0);
        break;
    case COMBINATION_ACCIDENTAL:
        wall->uls_set = Hand.accidental;
        Init_Extreme_Record(&wall->uls_extremes, 0);
        break;
    case COMBINATION_SEISMIC:
        wall->uls_set = Hand.seismic;
        Init_Extreme_Record(&wall->uls_extremes, 0);
        break;
    case COMBINATION_RARE: wall->sls_set = Hand.service; break;
    case COMBINATION_FREQUENT: wall->sls2_set = Hand.service; break;
    }
    return Hand.mask;
}

// What the engine calls saw.
struct Engine_Call {
    int run;
    std::string pass;
    int gamma_situation;
    double gamma_m, zeta, first_n;
};
std::vector<Engine_Call> Engine_Calls;

// Only the pre-pass and the main pass: the follow-up passes are tested in
// follow_up_passes_test.cpp.
void Observe(int run, const char *pass, const Masonry_Check_Record *r)
{
    if (std::string(pass) != "pre" && std::string(pass) != "main")
        return;
    Engine_Calls.push_back(
        {run, pass, r->options->gamma_situation, r->options->gamma_m, r->options->zeta, r->uls_rows[0].n});
}

class CalcWall : public ::testing::Test {
protected:
    Wall_Model &w = The_Wall_Model;
    std::string dram, temp;
    std::optional<test_support::Installation_Environment> environment;

    void SetUp() override
    {
        environment.emplace("calc");
        dram = environment->Dram();
        temp = environment->Temp();
        Reset_All();
        Set_Calc_Wall_Extremizer(Hand_Extremizer);
        Set_Calc_Wall_Observer(Observe);
        Hand = Hand_Extremes{};
        Engine_Calls.clear();
    }
    void TearDown() override
    {
        Reset_All();
        environment.reset();
    }

    static void Reset_All()
    {
        for (const char *library : {"wall", "masonry", "material", "annex"})
            Reset_Library(library);
    }

    // A wall in situation with every load table empty (the forces come from
    // the hand-made sets), of typed masonry f_k = 10 MN/m2, E = 10000, with
    // compression and buckling requested.  The storey of the situation gets
    // height storey_h, thickness d_cm and 20 cm slabs above and below, so
    // that a held wall has h' = storey_h - 0.2 m.
    void Wall(int norm_choice, int situation, int support, double storey_h, double d_cm, double length)
    {
        test_support::Driver_Wall(w, norm_choice, situation, support, storey_h, d_cm, length);
    }
};

// --- the hand-worked walls of the engine tests, through Calc_Wall ---------------

struct Driver_Case {
    const char *name;
    int norm_choice, situation, support;
    double storey_h, d_cm;
    int slab_weight;              // 1: slab self-weight on, so the pre-pass runs
    Location_Forces head, foot, mid;
    uint32_t status;
    double clear_height, hk, lambda, e_init, head_e_max, area, max_u;
};

// f_d = 0.85 x 10 / 1.5 = 5.666667 MN/m2; N_Rd = Phi f_d A x 0.1 kN.
// clang-format off
const Driver_Case Driver_Cases[] = {
    // Interior wall (situation 0: middle storey, middle line), d = 24 cm,
    // storey 2.7 m: h' = 2.7 - (20 + 20) x 0.005 = 2.5 m, l = 1 m, centric
    // 100 kN/m.  Main pass: head e = 0, h_k = 0.75 x 2.5 = 1.875 m, lambda =
    // 7.8125, e_a = 1.875/450 = 0.0041667, A = 2400 cm2; status 0x20 (the
    // factor routine, buckling requested).  The pre-pass (slab self-weight
    // on) checks compression: e = 0.05 d = 0.012, Phi = 0.9, N_Rd = 1224 kN,
    // U = 100/1224 = 0.081699, the largest utilisation of the run.
    {"interior DIN", 0, 0, 1, 2.7, 24, 1, {100, 0, 0}, {100, 0, 0}, {100, 0, 0}, 0x20, 2.5, 1.875, 7.8125,
     0.0041667, 0.0, 2400, 0.081699},
    // Under the German annex the buckling pass governs: e_m = max(e_a, 0.05
    // d) = 0.012, Phi = min(1.14 x 0.9 - 0.024 x 7.8125, 0.9) = 0.8385, N_Rd
    // = 0.8385 x 5.666667 x 240 = 1140.36 kN, U = 100/1140.36 = 0.087692.
    {"interior EC 6 national", 1, 0, 1, 2.7, 24, 1, {100, 0, 0}, {100, 0, 0}, {100, 0, 0}, 0x20, 2.5, 1.875,
     7.8125, 0.0041667, 0.0, 2400, 0.087692},
    // End wall (situation 1: middle storey, left line), d = 17.5 cm, storey
    // 2.2 m: h' = 2.0 m; slab node moments head N 50 My 2.0, foot N 55 My
    // -1.0, mid N 52.5 My 0.5.  Head e = 0.04: rho2 = 0.75 + 0.25 (0.04 -
    // 0.029167)/0.029167 = 0.842857, h_k = 1.685714, lambda = 9.632653, e_a
    // = 0.0037460, A = 1750.  Under EC 6 the slab bears on the full 17.5 cm
    // (bearing depth = d), so head bearing = d and the buckling factor 1.0
    // for thin end walls does not apply (17.5 > 2/3 d).  Pre-pass: the head
    // row, Phi = 1 - 0.08/0.175 = 0.542857, N_Rd = 538.333, U = 0.092879.
    {"end wall DIN", 0, 1, 1, 2.2, 17.5, 1, {50, 2.0, 0}, {55, -1.0, 0}, {52.5, 0.5, 0}, 0x20, 2.0,
     1.685714, 9.632653, 0.0037460, 0.04, 1750, 0.092879},
    {"end wall EC 6 national", 1, 1, 1, 2.2, 17.5, 1, {50, 2.0, 0}, {55, -1.0, 0}, {52.5, 0.5, 0}, 0x20,
     2.0, 1.685714, 9.632653, 0.0037460, 0.04, 1750, 0.092879},
    // Free-standing wall with wind (situation 7: lower storey, middle line),
    // d = 24, h' = h = 2.0 m, no head load: head/foot ratio 0/20 = 0, rho =
    // 2 sqrt(1/3), h_k = 2.309401, lambda = 9.622504, e_a = 0; head_e_max
    // keeps its initial -1.  No pre-pass on a free-standing wall and no
    // utilisation check in the main pass; the buckling pass at the foot
    // governs: e = 1.2/20 = 0.06, Phi0 = 0.5, Phi = 1.14 x 0.5 - 0.024 x
    // 9.622504 = 0.339060, N_Rd = 0.339060 x 5.666667 x 240 = 461.121 kN,
    // U = 20/461.121 = 0.043373.
    {"free-standing DIN", 0, 7, 0, 2.0, 24, 0, {0, 0, 0}, {20, 1.2, 0}, {10, 0.3, 0}, 0x20, 2.0, 2.309401,
     9.622504, 0.0, -1.0, 2400, 0.043373},
    {"free-standing EC 6 national", 1, 7, 0, 2.0, 24, 0, {0, 0, 0}, {20, 1.2, 0}, {10, 0.3, 0}, 0x20, 2.0,
     2.309401, 9.622504, 0.0, -1.0, 2400, 0.043373},
};
// clang-format on

TEST_F(CalcWall, HandWorkedWallsToTheMainPass)
{
    for (const Driver_Case &c : Driver_Cases) {
        SCOPED_TRACE(c.name);
        Wall(c.norm_choice, c.situation, c.support, c.storey_h, c.d_cm, 1.0);
        w.slab_weight_on = c.slab_weight;
        w.slab_unit_weight = 25.0;
        Hand.persistent = Set_By_Location(c.head, c.foot, c.mid);
        Engine_Calls.clear();
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        EXPECT_EQ(w.result_status, c.status) << std::hex << w.result_status;
        EXPECT_NEAR(w.derived.clear_height, c.clear_height, 1e-12);
        EXPECT_EQ(w.res_support_used, c.support);
        EXPECT_NEAR(w.res_height_used, c.clear_height, 1e-12);
        EXPECT_NEAR(w.res_length_used, 1.0, 1e-12);
        EXPECT_NEAR(w.res_thickness, c.d_cm, 1e-12);
        EXPECT_NEAR(w.res_area, c.area, 1e-9);
        EXPECT_NEAR(w.res_buckling_height, c.hk, 1e-6);
        EXPECT_NEAR(w.res_slenderness, c.lambda, 1e-6);
        EXPECT_NEAR(w.res_e_init, c.e_init, 1e-7);
        EXPECT_NEAR(w.res_head_e_max, c.head_e_max, 1e-9);
        EXPECT_NEAR(w.res_plate_area, c.d_cm * c.d_cm, 1e-9);   // no bearing plate
        EXPECT_NEAR(w.res_max_utilisation, c.max_u, 1e-6);
        EXPECT_NEAR(w.material.fd, 5.666667, 1e-6);
        // Persistent situation only: its bits 0x2, the typed gamma_M.
        const Calc_Wall_Outcome &out = *Last_Calc_Wall();
        EXPECT_EQ(out.runs[CALC_RUN_EXTRA].made, 0);
        EXPECT_EQ(out.runs[CALC_RUN_PERSISTENT].situation_bits, 0x2u);
        ASSERT_EQ(Engine_Calls.size(), c.slab_weight ? 2u : 1u);
        EXPECT_EQ(Engine_Calls.back().pass, "main");
        // Rare and frequent combination first, then the persistent run.
        ASSERT_EQ(Hand.calls.size(), 3u);
        EXPECT_EQ(Hand.calls[0].run, COMBINATION_RARE);
        EXPECT_EQ(Hand.calls[1].run, COMBINATION_FREQUENT);
        EXPECT_EQ(Hand.calls[2].run, COMBINATION_PERSISTENT);
        Hand.calls.clear();
    }
}

// Geometry of the situation: a wall of the upper storey's left line
// (situation 3) under DIN takes storey 0, its slabs 0 and 1 and the spans of
// the left line.
TEST_F(CalcWall, GeometryOfTheSituation)
{
    Wall(0, 3, 1, 2.7, 24, 1.0);
    w.storey_height[0] = 2.9;
    w.storey_height[1] = 3.1;
    w.wall_thickness[1][0] = 30;
    w.slab_thickness[0] = 18;
    w.slab_thickness[1] = 22;
    Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    const Wall_Derived_Geometry &g = w.derived;
    EXPECT_DOUBLE_EQ(g.calc_height, 2.9);
    EXPECT_DOUBLE_EQ(g.head_slab_thickness, 18);
    EXPECT_DOUBLE_EQ(g.foot_slab_thickness, 22);
    EXPECT_NEAR(g.clear_height, 2.9 - 40 * 0.005, 1e-12);   // 2.7 m
    EXPECT_DOUBLE_EQ(g.height_above, 0.0);
    EXPECT_DOUBLE_EQ(g.height_below, 3.1);
    EXPECT_DOUBLE_EQ(g.thickness_below, 30);
    EXPECT_DOUBLE_EQ(g.span_left, 0.0);
    EXPECT_DOUBLE_EQ(g.span_right, w.span[0]);
    EXPECT_EQ(w.level_index, 0);
    EXPECT_DOUBLE_EQ(g.ec6_clear_height[0], 0.0);   // DIN: none
}

// An EC 6 end wall (left line) with an insulation strip s = 3 cm on a slab
// bearing of 17.5 cm: head bearing 17.5 - 3 = 14.5 cm, reduced thickness
// 17.5 - 3/2 = 16 cm, foot bearing 17.5 cm; the EC 6 clear heights of all
// three storeys, 2.2 - 40 x 0.005 = 2.0 m each.  Under DIN every bearing is
// the wall thickness.
TEST_F(CalcWall, EcSixEndWallBearings)
{
    for (int norm : {1, 0}) {
        SCOPED_TRACE(norm);
        Wall(norm, 1, 1, 2.2, 17.5, 1.0);
        w.options->insulation_strip_width = 3.0;
        Hand.persistent = Set_By_Location({50, 0, 0}, {50, 0, 0}, {50, 0, 0});
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        const Wall_Derived_Geometry &g = w.derived;
        EXPECT_DOUBLE_EQ(g.head_bearing, norm ? 14.5 : 17.5);
        EXPECT_DOUBLE_EQ(g.reduced_thickness, norm ? 16.0 : 17.5);
        EXPECT_DOUBLE_EQ(g.foot_bearing, 17.5);
        for (int j = 0; j < 3; j++)
            EXPECT_NEAR(g.ec6_clear_height[j], norm ? 2.0 : 0.0, 1e-12) << j;
    }
}

// Girder data held to a 1 m wall (L = 100 cm, d = 24 cm, h' = 2.5 m) with
// the partial-area check on.  First: b1 = 120 -> 100 (so the rest is 0 and
// a1 = 30 -> 0), b2 = 150 -> 100, spacing 0.5 m below b1 = 1.0 m -> 1.0,
// e_uz = 10 -> d/3 = 8, web 300 -> 250; free edge 100 - 0 - 100 = 0.
// Second: b1 = 20, a1 = 30, spacing 0.15 below 0.2 m -> 0.2; free edge
// 100 - 30 - 20 = 50, n = int(0.5 / 0.2) = 2, r = 50 - 40 = 10, a1 > r so
// r = 30: free edge 30.  The bearing plate of the check record: b1 x d =
// 20 x 24 = 480 cm2.  Both times the girders stood closer than their width
// and were moved apart to it: the detail bit for the listing is set.  A
// third: spacing 0.6 m >= b1 = 0.2 m stays (free edge 50 - 0.6 x 0 = 50, n
// = int(0.5 / 0.6) = 0, r = 50), no bit.
TEST_F(CalcWall, GirderDataHeldToTheWall)
{
    struct Case {
        double b1, a1, b2, spacing, e, web;
        double want_b1, want_a1, want_b2, want_spacing, want_e, want_web, want_edge;
        bool raised;
    } cases[] = {
        {120, 30, 150, 0.5, 10, 300, 100, 0, 100, 1.0, 8, 250, 0, true},
        {20, 30, 0, 0.15, -3, 40, 20, 30, 0, 0.2, -3, 40, 30, true},
        {20, 30, 0, 0.6, 0, 40, 20, 30, 0, 0.6, 0, 40, 50, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.b1);
        Wall(0, 0, 1, 2.7, 24, 1.0);
        w.options->check_partial_area = 1;
        w.beam_kind = 2;
        w.beam_width_1 = k.b1;
        w.beam_offset = k.a1;
        w.beam_width_2 = k.b2;
        w.beam_spacing = k.spacing;
        w.beam_eccentricity = k.e;
        w.beam_web_height = k.web;
        Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        EXPECT_DOUBLE_EQ(w.beam_width_1, k.want_b1);
        EXPECT_DOUBLE_EQ(w.beam_offset, k.want_a1);
        EXPECT_DOUBLE_EQ(w.beam_width_2, k.want_b2);
        EXPECT_NEAR(w.beam_spacing, k.want_spacing, 1e-12);
        EXPECT_NEAR(w.beam_eccentricity, k.want_e, 1e-12);
        EXPECT_NEAR(w.beam_web_height, k.want_web, 1e-12);
        EXPECT_NEAR(w.free_edge_length, k.want_edge, 1e-9);
        EXPECT_EQ((w.result_detail & DETAIL_GIRDER_SPACING) != 0, k.raised);
        // The preconditions name the change and the spacing taken.
        w.result_checks |= REQUEST_PARTIAL_AREA;
        const std::string pre = test_support::Written_Bytes([&](FILE *f) { List_Preconditions(f, w); });
        EXPECT_EQ(pre.find(" Abstand zweier Unterzüge a╬\\uz╬r < b╬\\uz╬r  ê  ╬Hnicht zulässig !! ╬r ê  "
                           "gerechnet mit a╬\\uz╬r = b╬\\uz╬r = ") != std::string::npos,
                  k.raised)
            << pre;
    }
    EXPECT_NEAR(w.res_plate_area, 480.0, 1e-9);
}

// Pre-pass: end wall (d = 17.5 cm, h' = 2.0 m, l = 2.0 m, results per
// metre) whose head moment My = 4.0 kNm/m on N = 50 kN/m gives e = 0.08 m >
// d/3 = 0.058333: cut to M' = N_Ed d/3 = 100 x 0.058333 = 5.833333 kNm,
// per metre 2.916667 kNm/m.  In the set the head states take 2.916667 and
// the mid-height states 0.5 + (2.916667 - 4.0)/2 = -0.041667.  The head
// row's compression record: "M korr, ", 0x80000, corrected moment f x
// m_perp_ed = 0.5 x (4.0 x 2.0) = 4.0; the mid-height record "M korr aus
// Mo, "; each buckling record "M korr, " and 0x80000.  The cut head row
// has Phi = 1/3, N_Rd = 1/3 x 5.666667 x 3500 x 0.1 = 661.111, U = 100 /
// 661.111 = 0.151261, the largest of the run.  The main pass then reads e
// = 2.916667/50 = 0.058333 = d/3 at the head: rho2 = 1.0, h_k = 2.0 m,
// lambda = 11.428571.
TEST_F(CalcWall, PrePassCutsTheNodeMoment)
{
    Wall(0, 1, 1, 2.2, 17.5, 2.0);
    w.slab_weight_on = 1;
    w.slab_unit_weight = 25.0;
    w.print_control.per_metre = 1;
    Hand.persistent = Set_By_Location({50, 4.0, 0}, {55, -1.0, 0}, {52.5, 0.5, 0});
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    EXPECT_TRUE(w.result_status & 0x80000);
    // The ten triples and the four low-N triples behind them (rows 30-41,
    // low-N states: Extreme_State_Value reads them).
    for (int t = 0; t < 14; t++) {
        SCOPED_TRACE(t);
        const int head_state = Design_Row_State(3 * t), mid_state = Design_Row_State(3 * t + 2);
        EXPECT_NEAR(Extreme_State_Value(w.uls_set, FORCE_MY, head_state), 2.916667, 1e-6);
        EXPECT_NEAR(Extreme_State_Value(w.uls_set, FORCE_MY, mid_state), -0.041667, 1e-6);
        // The marks of the pre-pass stand before the follow-up passes'
        // results; the rows carry the persistent situation's bit 0x2.
        EXPECT_STREQ(w.compression_table[3 * t].perp_text, "M korr, ok");
        EXPECT_EQ(w.compression_table[3 * t].flags, ROW_NODE_CORRECTED | 0x2);
        EXPECT_NEAR(w.compression_table[3 * t].corrected_m_perp, 4.0, 1e-9);
        EXPECT_STREQ(w.compression_table[3 * t + 2].perp_text, "M korr aus Mo, ok");
        EXPECT_STREQ(w.compression_table[3 * t + 1].perp_text, "ok");   // the foot was not cut
        // Ten short-mode buckling rows: the triples 0-5 mark their own
        // number, 6-9 mark rows beyond the short rows' triples, and the
        // low-N triples 10-13 mark the buckling rows 6-9 that come from them.
        const int buck = t < 10 ? t : t - 4;
        EXPECT_STREQ(w.buckling_table[buck].buck_perp_text, "M korr, ok");
        EXPECT_EQ(w.buckling_table[buck].flags, ROW_NODE_CORRECTED | 0x2);
        EXPECT_STREQ(w.compression_table[3 * t].inplane_text, "ok");
    }
    EXPECT_NEAR(w.res_max_utilisation, 0.151261, 1e-6);
    EXPECT_NEAR(w.res_head_e_max, 0.058333, 1e-6);
    EXPECT_NEAR(w.res_buckling_height, 2.0, 1e-9);
    EXPECT_NEAR(w.res_slenderness, 11.428571, 1e-6);
}

// Without slab loads a held wall never runs the pre-pass.
TEST_F(CalcWall, NoPrePassWithoutSlabLoads)
{
    Wall(0, 1, 1, 2.2, 17.5, 1.0);
    Hand.persistent = Set_By_Location({50, 4.0, 0}, {55, -1.0, 0}, {52.5, 0.5, 0});
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    ASSERT_EQ(Engine_Calls.size(), 1u);
    EXPECT_EQ(Engine_Calls[0].pass, "main");
    EXPECT_FALSE(w.result_status & 0x80000);
}

// The unintended horizontal load (DIN): d = 11.5 cm, storey 2.75 m, h' =
// 2.55 m, l = 1 m, f_k = 1.2: h_k = 0.75 x 2.55 = 1.9125 m, lambda =
// 16.630435; erf lambda = 20 - 5000 / (1150 x 1.2) = 16.376812 < lambda:
// 0x200 and 0x400.  Delta M = 0.125 x 2.75 = 0.34375 kNm/m at mid-height.
TEST_F(CalcWall, UnintendedHorizontalLoad)
{
    Wall(0, 0, 1, 2.75, 11.5, 1.0);
    w.options->fk = 1.2;
    w.options->check_unintended_horizontal = 1;
    Hand.persistent = Set_By_Location({30, 0, 0}, {30, 0, 0}, {30, 0, 0});
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    EXPECT_EQ(w.result_status & 0x600u, 0x600u);
    EXPECT_NEAR(w.res_required_slenderness, 16.376812, 1e-6);
    EXPECT_NEAR(w.res_slenderness, 16.630435, 1e-6);
    EXPECT_DOUBLE_EQ(w.uls_extremes.value[178], 0.34375);
    EXPECT_DOUBLE_EQ(w.uls_extremes.value[179], -0.34375);
    const double *my = w.uls_set.value[FORCE_MY];
    EXPECT_DOUBLE_EQ(my[12], 0.34375);
    EXPECT_DOUBLE_EQ(my[13], -0.34375);
    EXPECT_DOUBLE_EQ(my[4], 0.34375);
    EXPECT_DOUBLE_EQ(my[5], -0.34375);
    EXPECT_DOUBLE_EQ(my[44], -0.34375);
    EXPECT_DOUBLE_EQ(my[8], 0.0);
    // The buckling rows of the follow-up pass will carry the accidental bit.
    EXPECT_EQ(Last_Calc_Wall()->runs[CALC_RUN_PERSISTENT].situation_bits, 0x2u | 0x4u);
}

// An accidental row: the persistent run (no accidental load, bits 0x2,
// gamma_M 1.5 and zeta 0.85 of DIN) and the accidental run (bits 0x4,
// gamma_M 1.3 and zeta 1.0 of situation 1 in every engine call).
// Persistent: 100 kN/m centric on the interior wall, U = 100/1224 =
// 0.081699.  Accidental: f_d = 1.0 x 10 / 1.3 = 7.692308, N_Rd = 0.9 x
// 7.692308 x 240 = 1661.538 kN; with 120 kN/m U = 0.072222 (the persistent
// run governs), with 200 kN/m U = 0.120370 (the accidental run governs).
TEST_F(CalcWall, AccidentalSituationIsCalculatedBesideThePersistentOne)
{
    struct Case {
        double accidental_n, max_u;
        int governing;
    } cases[] = {{120, 0.081699, CALC_RUN_PERSISTENT}, {200, 0.120370, CALC_RUN_EXTRA}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.accidental_n);
        Wall(0, 0, 1, 2.7, 24, 1.0);
        w.slab_weight_on = 1;
        w.slab_unit_weight = 25.0;
        Hand.mask = 0x4;
        Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
        Hand.accidental = Set_By_Location({k.accidental_n, 0, 0}, {k.accidental_n, 0, 0}, {k.accidental_n, 0, 0});
        Engine_Calls.clear();
        Hand.calls.clear();
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        ASSERT_EQ(Hand.calls.size(), 4u);
        EXPECT_EQ(Hand.calls[2].run, COMBINATION_PERSISTENT);
        EXPECT_EQ(Hand.calls[3].run, COMBINATION_ACCIDENTAL);
        ASSERT_EQ(Engine_Calls.size(), 4u);   // pre-pass and main pass of each
        for (const Engine_Call &e : Engine_Calls) {
            SCOPED_TRACE(e.pass);
            if (e.run == CALC_RUN_PERSISTENT) {
                EXPECT_EQ(e.gamma_situation, 0);
                EXPECT_DOUBLE_EQ(e.gamma_m, 1.5);
                EXPECT_DOUBLE_EQ(e.zeta, 0.85);
                EXPECT_DOUBLE_EQ(e.first_n, -100);
            } else {
                EXPECT_EQ(e.gamma_situation, 1);
                EXPECT_DOUBLE_EQ(e.gamma_m, 1.3);
                EXPECT_DOUBLE_EQ(e.zeta, 1.0);
                EXPECT_DOUBLE_EQ(e.first_n, -k.accidental_n);
            }
        }
        const Calc_Wall_Outcome &out = *Last_Calc_Wall();
        EXPECT_EQ(out.runs[CALC_RUN_PERSISTENT].situation_bits, 0x2u);
        EXPECT_EQ(out.runs[CALC_RUN_EXTRA].situation_bits, 0x4u);
        EXPECT_NEAR(out.runs[CALC_RUN_PERSISTENT].max_utilisation, 0.081699, 1e-6);
        EXPECT_EQ(out.governing, k.governing);
        EXPECT_NEAR(w.res_max_utilisation, k.max_u, 1e-6);
        // The wall keeps the governing run's set and material.
        EXPECT_DOUBLE_EQ(w.uls_set.value[FORCE_N][0], k.governing == CALC_RUN_EXTRA ? k.accidental_n : 100.0);
        EXPECT_DOUBLE_EQ(w.material.gamma_M0, k.governing == CALC_RUN_EXTRA ? 1.3 : 1.5);
        // The wall's own options are untouched by the situation switch.
        EXPECT_EQ(w.options->gamma_situation, 0);
    }
}

// A seismic row without an accidental one: situation 2 (gamma_M 1.2 under
// DIN); a user-defined situation 3 keeps its typed factors.
TEST_F(CalcWall, SeismicAndUserDefinedSituations)
{
    Wall(0, 0, 1, 2.7, 24, 1.0);
    Hand.mask = 0x8;
    Hand.persistent = Hand.accidental = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    ASSERT_EQ(Engine_Calls.size(), 2u);
    EXPECT_EQ(Engine_Calls[1].gamma_situation, 2);
    EXPECT_DOUBLE_EQ(Engine_Calls[1].gamma_m, 1.2);
    EXPECT_EQ(Last_Calc_Wall()->runs[CALC_RUN_EXTRA].situation_bits, 0x8u);

    Engine_Calls.clear();
    w.options->gamma_situation = 3;
    w.options->gamma_m = 1.7;
    w.options->zeta = 0.9;
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    ASSERT_EQ(Engine_Calls.size(), 2u);
    for (const Engine_Call &e : Engine_Calls) {
        EXPECT_EQ(e.gamma_situation, 3);
        EXPECT_DOUBLE_EQ(e.gamma_m, 1.7);
        EXPECT_DOUBLE_EQ(e.zeta, 0.9);
    }
}

// Under EC 6 without national rules the calculation reads the five switches
// as off, and the wall keeps them for a later DIN calculation.
TEST_F(CalcWall, EcSixWithoutNationalRulesKeepsTheFiveSwitches)
{
    Wall(1, 0, 1, 2.7, 24, 1.0);
    Masonry_Design_Options *own = w.options;
    own->half_live_load_permanent = own->permanent_unfavourable = own->variable_unfavourable = 1;
    own->check_planned_eccentricity = own->check_edge_strain = 1;
    Get_EC6_Params();   // the annex list, then the standard set
    Set_Active_NAD_Name("EC-Standardparameter");
    Activate_NAD();
    ASSERT_EQ(Get_EC6_Params()->national_rules, 0);
    Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    for (const Extremizer_Call &call : Hand.calls)
        EXPECT_EQ(call.five_switches, 0);
    EXPECT_EQ(w.options, own);
    EXPECT_EQ(Five_Switches(w.options), 0x1f);

    Hand.calls.clear();
    w.norm_choice = 0;
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    for (const Extremizer_Call &call : Hand.calls)
        EXPECT_EQ(call.five_switches, 0x1f);
}

std::string Read_All(FILE *f)
{
    std::string text;
    std::rewind(f);
    int ch;
    while ((ch = std::fgetc(f)) != EOF)
        text += static_cast<char>(ch);
    return text;
}

TEST_F(CalcWall, StopsWithTheirLines)
{
    struct Case {
        const char *name;
        void (*spoil)(Wall_Model &);
        const char *line;
    } cases[] = {
        {"dimensions", [](Wall_Model &m) { m.wall_length = 0.05; },
         " ╬H*** PROGRAMMABBRUCH ***╬r: Wandabmessungen überprüfen: Wandlänge = 0.05 m "
         "(mindestens 0.1 m)\n"},
        {"situation", [](Wall_Model &m) { m.situation = 9; },
         " ╬H*** PROGRAMMABBRUCH ***╬r: Wandabmessungen überprüfen: Wandsituation 9 "
         "unzulässig\n"},
        // Typed masonry: the missing value beside the stop (DIN 1053-100 has
        // no E of its own for it).
        {"material", [](Wall_Model &m) { m.options->fk = 0.0; },
         " Mauerwerksdruckfestigkeit f╬\\k╬r fehlt\n"
         " !!! Fehler bei der Materialbeschreibung !!! Programmabbruch !!!\n"},
        {"material without E", [](Wall_Model &m) { m.options->e_modulus = 0.0; },
         " E-Modul fehlt\n !!! Fehler bei der Materialbeschreibung !!! Programmabbruch !!!\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Wall(0, 0, 1, 2.7, 24, 1.0);
        Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
        c.spoil(w);
        FILE *err = std::tmpfile();
        ASSERT_NE(err, nullptr);
        EXPECT_EQ(Calc_Wall(&w, err, nullptr, 0), 1);
        EXPECT_EQ(Read_All(err), c.line);
        std::fclose(err);
    }
}

// An extremization that cannot be made stops the calculation: nothing is
// calculated with forces that are not there.
TEST_F(CalcWall, FailedExtremizationStops)
{
    Wall(0, 0, 1, 2.7, 24, 1.0);
    Hand.mask = -1;
    FILE *err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(Calc_Wall(&w, err, nullptr, 0), 1);
    EXPECT_EQ(Read_All(err), " ╬H*** PROGRAMMABBRUCH ***╬r: Schnittgrößen nicht ermittelbar\n");
    std::fclose(err);
    EXPECT_TRUE(Engine_Calls.empty());
}

// Under EC 6 an annex whose file cannot be read stops the calculation; it
// is never calculated with other values under the annex's name.
TEST_F(CalcWall, UnreadableAnnexStopsEcSix)
{
    const std::string data = Scratch_Dir("calc_no_annex");   // no NAD folder
    setenv("DATA", data.c_str(), 1);
    Reset_Annex_State_For_Tests();
    Wall(1, 0, 1, 2.7, 24, 1.0);
    Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
    FILE *err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Calc_Wall(&w, err, nullptr, 0), 1);
    testing::internal::GetCapturedStderr();
    const std::string text = Read_All(err);
    std::fclose(err);
    EXPECT_EQ(text.rfind(" ╬H*** PROGRAMMABBRUCH ***╬r: Nationaler Anhang \"Deutschland\" nicht lesbar (", 0), 0u)
        << text;
    EXPECT_NE(text.find("Deutschland.NAD)\n"), std::string::npos) << text;
    EXPECT_TRUE(Hand.calls.empty());
    // DIN does not need the annex.
    w.norm_choice = 0;
    EXPECT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
}

// Horizontal loads held to the wall: a parallel load at 4.0 m on h' = 2.6 m
// moves to 2.6 m; one at 0.05 m next to 20 cm slabs (lowest height 0.2 m)
// loses its force; perpendicular loads act between 0.25 h and 0.75 h.
TEST_F(CalcWall, HorizontalLoadsHeldToTheWall)
{
    Wall(0, 0, 1, 2.8, 24, 1.0);
    w.parallel_on = 1;
    w.parallel_count = 2;
    w.parallel_loads[0] = Load_Row{"a", 3, 0, 0, 0, 0, 5.0, 4.0};
    w.parallel_loads[1] = Load_Row{"b", 3, 0, 0, 0, 0, 5.0, 0.05};
    w.perpendicular_on = 1;
    w.perpendicular_count = 2;
    w.perpendicular_loads[0] = Load_Row{"c", 3, 0, 0, 0, 0, 1.0, 0.1};
    w.perpendicular_loads[1] = Load_Row{"d", 3, 0, 0, 0, 0, 1.0, 2.7};
    Hand.persistent = Set_By_Location({100, 0, 0}, {100, 0, 0}, {100, 0, 0});
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    EXPECT_NEAR(w.parallel_loads[0].value_2, 2.6, 1e-12);
    EXPECT_DOUBLE_EQ(w.parallel_loads[0].value, 5.0);
    EXPECT_DOUBLE_EQ(w.parallel_loads[1].value, 0.0);
    EXPECT_NEAR(w.perpendicular_loads[0].value_2, 0.7, 1e-12);   // 0.25 x 2.8
    EXPECT_NEAR(w.perpendicular_loads[1].value_2, 2.1, 1e-12);   // 0.75 x 2.8
}

// EC 6 end wall of 11.5 cm held on two sides on a 9 cm slab bearing: the
// buckling factor 1.0 (h_k = h' = 2.0 m, lambda = 17.391304) with the
// German annex (header value nonzero, limit 10.001 cm); under DIN the head
// bearing is the wall thickness and the factor by the norm stays (h_k =
// 0.75 x 2.0 = 1.5 m, lambda = 13.043478).
TEST_F(CalcWall, ThinEndWallOnAShortBearing)
{
    for (int norm : {1, 0}) {
        SCOPED_TRACE(norm);
        Wall(norm, 1, 1, 2.2, 11.5, 1.0);
        for (int k = 0; k < 3; k++)
            w.bearing_depth[k][0] = w.bearing_depth[k][1] = 9.0;
        Hand.persistent = Set_By_Location({50, 0, 0}, {50, 0, 0}, {50, 0, 0});
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        EXPECT_DOUBLE_EQ(w.derived.head_bearing, norm ? 9.0 : 11.5);
        EXPECT_NEAR(w.res_buckling_height, norm ? 2.0 : 1.5, 1e-9);
        EXPECT_NEAR(w.res_slenderness, norm ? 17.391304 : 13.043478, 1e-6);
    }
}

}  // namespace

namespace {

// --- end to end, with the extremization over leading actions -----------------

class CalcWallEndToEnd : public CalcWall {
protected:
    void SetUp() override
    {
        CalcWall::SetUp();
        Set_Calc_Wall_Extremizer(nullptr);   // Extremize_Forces itself
    }

    void Head_Load(int row, int kind, double p)
    {
        w.head_load_count = row + 1;
        w.head_loads[row] = Head_Load_Row{"h", kind, 0, 0.0, p, p, 0.0, 0.0};
    }
};

// Interior wall of the hand-worked case (d = 24 cm, h' = 2.5 m, l = 1 m)
// under one centric permanent head load of 100 kN/m and nothing else:
// N max = 1.35 x 100 = 135 kN/m and N min = 1.0 x 100 = 100 kN/m at head,
// foot and mid-height; no moment, so the head eccentricity is 0: h_k =
// 0.75 x 2.5 = 1.875 m, lambda = 7.8125, e_a = 0.0041667 m, A = 2400 cm2,
// status 0x20.  No slab load: no pre-pass, and the main pass checks
// nothing; the follow-up passes govern with N = 135 kN: DIN compression
// (Phi = 0.9, N_Rd = 1224 kN) U = 135/1224 = 0.110294 above buckling
// 135/1241.567 = 0.108734; German annex buckling (N_Rd = 1140.36 kN) U =
// 135/1140.36 = 0.118384.
TEST_F(CalcWallEndToEnd, CentricHeadLoad)
{
    for (int norm : {0, 1}) {
        SCOPED_TRACE(norm);
        Wall(norm, 0, 1, 2.7, 24, 1.0);
        Head_Load(0, 2, 100.0);
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        for (int s : {0, 2, 4}) {
            EXPECT_NEAR(w.uls_set.value[FORCE_N][s], 135.0, 1e-9) << s;
            EXPECT_NEAR(w.uls_set.value[FORCE_N][s + 1], 100.0, 1e-9) << s;
            EXPECT_NEAR(w.sls_set.value[FORCE_N][s], 100.0, 1e-9) << s;   // rare: 1.0
        }
        EXPECT_EQ(w.result_status, 0x20u);
        EXPECT_NEAR(w.res_buckling_height, 1.875, 1e-9);
        EXPECT_NEAR(w.res_slenderness, 7.8125, 1e-9);
        EXPECT_NEAR(w.res_e_init, 0.0041667, 1e-7);
        EXPECT_NEAR(w.res_area, 2400, 1e-9);
        EXPECT_NEAR(w.res_head_e_max, 0.0, 1e-12);
        EXPECT_NEAR(w.res_max_utilisation, norm ? 0.118384 : 0.110294, 1e-6);
        EXPECT_EQ(Last_Calc_Wall()->runs[CALC_RUN_EXTRA].made, 0);
    }
}

// The same wall (DIN, typed masonry f_k = 10) with a permanent head load G
// = 100 kN/m, a variable one Q = 20 kN/m of category A/B (psi1 0.5, psi2
// 0.3) and an accidental (A) or seismic (A_Ed) head load, all centric.
// Persistent run: N max = 1.35 x 100 + 1.5 x 20 = 165, N min = 100;
// compression governs, U = 165/1224 = 0.134804 (buckling 165/1241.567 =
// 0.132898).
// Accidental combination (EN 1990 6.11b, DIN 1055-100): G at gamma_GA =
// 1.0, A at 1.0, Q leading with psi1 and no partial factor: N max = 100 +
// 0.5 x 20 + A, N min = 100 + A; gamma_M 1.3, zeta 1.0: f_d = 7.692308,
// N_Rd = 0.9 x 7.692308 x 240 = 1661.538 kN.
//   A = 50: N max 160, U = 0.096296: the persistent run governs (the old
//   1.35 / 1.5 gave 135 + 15 + 50 = 200, U 0.120370);
//   A = 120: N max 230, U = 0.138426: the accidental run governs.
// Seismic combination (EN 1990 6.12b): G at 1.0, A_Ed at 1.0 and psi2 on
// every variable load: N max = 100 + 0.3 x 20 + A_Ed; gamma_M 1.2, zeta
// 1.0: f_d = 8.333333, N_Rd = 0.9 x 8.333333 x 240 = 1800 kN.
//   A_Ed = 150: N max 256, N min 250, U = 256/1800 = 0.142222: the seismic
//   run governs.
TEST_F(CalcWallEndToEnd, AccidentalAndSeismicHeadLoads)
{
    struct Case {
        int kind;
        double a, n_max, n_min, u_extra, gamma_m;
        int governing;
    } cases[] = {
        {4, 50, 160, 150, 0.096296, 1.3, CALC_RUN_PERSISTENT},
        {4, 120, 230, 220, 0.138426, 1.3, CALC_RUN_EXTRA},
        {5, 150, 256, 250, 0.142222, 1.2, CALC_RUN_EXTRA},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.kind << " " << k.a);
        Engine_Calls.clear();
        Wall(0, 0, 1, 2.7, 24, 1.0);
        Head_Load(0, 2, 100.0);
        Head_Load(1, 3, 20.0);
        Head_Load(2, k.kind, k.a);
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        const Calc_Wall_Outcome &out = *Last_Calc_Wall();
        EXPECT_EQ(out.runs[CALC_RUN_PERSISTENT].situation_bits, 0x2u);
        EXPECT_NEAR(out.runs[CALC_RUN_PERSISTENT].max_utilisation, 0.134804, 1e-6);
        EXPECT_EQ(out.runs[CALC_RUN_EXTRA].situation_bits & 0xCu, k.kind == 4 ? 0x4u : 0x8u);
        EXPECT_NEAR(out.runs[CALC_RUN_EXTRA].max_utilisation, k.u_extra, 1e-6);
        EXPECT_EQ(out.governing, k.governing);
        const bool extra = k.governing == CALC_RUN_EXTRA;
        EXPECT_NEAR(w.uls_set.value[FORCE_N][0], extra ? k.n_max : 165.0, 1e-9);
        EXPECT_NEAR(w.uls_set.value[FORCE_N][1], extra ? k.n_min : 100.0, 1e-9);
        EXPECT_NEAR(w.res_max_utilisation, extra ? k.u_extra : 0.134804, 1e-6);
        EXPECT_DOUBLE_EQ(w.material.gamma_M0, extra ? k.gamma_m : 1.5);
        ASSERT_EQ(Engine_Calls.size(), 2u);
        EXPECT_DOUBLE_EQ(Engine_Calls[0].gamma_m, 1.5);
        EXPECT_DOUBLE_EQ(Engine_Calls[1].gamma_m, k.gamma_m);
        EXPECT_DOUBLE_EQ(Engine_Calls[1].zeta, 1.0);
        // The preconditions' material lines name the situation of their
        // values: zeta and gamma_M of the governing run.
        w.print_control.with_infos = 1;
        const std::string pre = test_support::Written_Bytes([&](FILE *f) { List_Preconditions(f, w); });
        const char *name = !extra ? "normale " : k.kind == 4 ? "außergewöhnliche " : "Erdbeben-";
        EXPECT_NE(pre.find(std::string(" Materialparameter für die ") + name + "Bemessungssituation\n"),
                  std::string::npos)
            << pre;
        const char *factors = !extra ? "  0.85 1.500" : k.kind == 4 ? "  1.00 1.300" : "  1.00 1.200";
        EXPECT_NE(pre.find(factors), std::string::npos) << pre;
    }
}

// The same wall with both an accidental head load A and a seismic one A_Ed
// = 150 kN/m.  An accidental and a seismic action never act together (EN
// 1990 6.11b and 6.12b are separate combinations): the accidental run
// leaves A_Ed out, a seismic run of its own leaves A out, and the worse of
// the three runs governs.
//   accidental: N max = 100 + 0.5 x 20 + A, N min = 100 + A, N_Rd 1661.538;
//   seismic: N max = 100 + 0.3 x 20 + 150 = 256, N min 250, N_Rd 1800, U =
//   0.142222 (as the wall with A_Ed alone above).
//   A = 120: accidental N 230, U 0.138426 < 0.142222: the seismic run
//   governs (one run with both at 1.0 gave 100 + 10 + 120 + 150 = 380, U
//   0.228704);
//   A = 200: accidental N 310, N min 300, U = 310/1661.538 = 0.186574: the
//   accidental run governs.
TEST_F(CalcWallEndToEnd, AccidentalAndSeismicLoadsAreSeparateSituations)
{
    struct Case {
        double a, n_max, n_min, u_accidental;
        int governing;
    } cases[] = {
        {120, 256, 250, 0.138426, CALC_RUN_SEISMIC},
        {200, 310, 300, 0.186574, CALC_RUN_EXTRA},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.a);
        Engine_Calls.clear();
        Wall(0, 0, 1, 2.7, 24, 1.0);
        Head_Load(0, 2, 100.0);
        Head_Load(1, 3, 20.0);
        Head_Load(2, 4, k.a);
        Head_Load(3, 5, 150.0);
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        const Calc_Wall_Outcome &out = *Last_Calc_Wall();
        EXPECT_EQ(out.kind_mask & 0xC, 0xC);
        EXPECT_NEAR(out.runs[CALC_RUN_PERSISTENT].max_utilisation, 0.134804, 1e-6);
        ASSERT_EQ(out.runs[CALC_RUN_EXTRA].made, 1);
        ASSERT_EQ(out.runs[CALC_RUN_SEISMIC].made, 1);
        EXPECT_EQ(out.runs[CALC_RUN_EXTRA].combination, COMBINATION_ACCIDENTAL);
        EXPECT_EQ(out.runs[CALC_RUN_SEISMIC].combination, COMBINATION_SEISMIC);
        EXPECT_EQ(out.runs[CALC_RUN_EXTRA].situation_bits & 0xCu, 0x4u);
        EXPECT_EQ(out.runs[CALC_RUN_SEISMIC].situation_bits & 0xCu, 0x8u);
        EXPECT_NEAR(out.runs[CALC_RUN_EXTRA].max_utilisation, k.u_accidental, 1e-6);
        EXPECT_NEAR(out.runs[CALC_RUN_SEISMIC].max_utilisation, 0.142222, 1e-6);
        EXPECT_EQ(out.governing, k.governing);
        EXPECT_NEAR(w.uls_set.value[FORCE_N][0], k.n_max, 1e-9);
        EXPECT_NEAR(w.uls_set.value[FORCE_N][1], k.n_min, 1e-9);
        EXPECT_NEAR(w.res_max_utilisation, std::max(k.u_accidental, 0.142222), 1e-6);
        const bool seismic = k.governing == CALC_RUN_SEISMIC;
        EXPECT_DOUBLE_EQ(w.material.gamma_M0, seismic ? 1.2 : 1.3);
        ASSERT_EQ(Engine_Calls.size(), 3u);
        EXPECT_DOUBLE_EQ(Engine_Calls[0].gamma_m, 1.5);
        EXPECT_DOUBLE_EQ(Engine_Calls[1].gamma_m, 1.3);
        EXPECT_DOUBLE_EQ(Engine_Calls[2].gamma_m, 1.2);
        w.print_control.with_infos = 1;
        const std::string pre = test_support::Written_Bytes([&](FILE *f) { List_Preconditions(f, w); });
        const char *name = seismic ? "Erdbeben-" : "außergewöhnliche ";
        EXPECT_NE(pre.find(std::string(" Materialparameter für die ") + name + "Bemessungssituation\n"),
                  std::string::npos)
            << pre;
    }
}

// The recommended values end to end: an interior wall of 11.5 cm
// (storey 3.2 m, 20 cm slabs: h' = 3.0 m, l = 1 m) of table masonry
// (calcium-silicate solid units, class 12, mortar IIa) under the annex
// "EC-Standardparameter", one permanent head load of 40 kN/m: N = 1.35 x 40
// = 54 kN/m everywhere.  The masonry has no E of its own there, so E =
// K_E f_k = 1000 x 5.0 (EN 1996-1-1 3.7.2) and Annex G keeps the
// slenderness: h_ef = 0.75 x 3.0 = 2.25 m, h_ef/t_ef = 19.565217, e_init =
// 0.5 cm, creep (phi_inf 1.5 beyond 15) e_k = 0.14075 cm, e_mk = 0.64075
// cm; A1 = 0.888566, u = 0.835887, Phi_m = 0.626567 (0.884585 with E
// taken as 0); f_d = 1.0 x 5.0 / 1.5 = 3.333333, N_Rd = 0.626567 x
// 383.3333 = 240.184 kN, U = 54/240.184 = 0.224828.  Compression: e =
// max(e_init, 0.05 t) = 0.575 cm, Phi = 0.9, N_Rd = 345.0 kN, U = 0.156522.
TEST_F(CalcWallEndToEnd, SlenderWallUnderTheRecommendedValues)
{
    Wall(1, 0, 1, 3.2, 11.5, 1.0);
    Masonry_Design_Options *o = w.options;
    o->free_parameters = 0;
    o->catalogue_unit = -1;
    o->block_kind = UNIT_CALCIUM_SILICATE;
    o->block_sort = SORT_SOLID;
    o->strength_class = 5;   // "12"
    o->mortar_group = MORTAR_IIa;
    o->fk = o->e_modulus = 0.0;
    Head_Load(0, 2, 40.0);
    Get_EC6_Params();
    Set_Active_NAD_Name("EC-Standardparameter");
    Activate_NAD();
    ASSERT_EQ(Get_EC6_Params()->national_rules, 0);
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(w.material.fk, 5.0);
    EXPECT_NEAR(w.res_slenderness, 19.565217, 1e-6);
    ASSERT_GT(w.buckling_table_count, 0);
    const Wall_Buckling_Row &b = w.buckling_table[0];
    EXPECT_NEAR(b.buck_n_ed, 54.0, 1e-9);
    EXPECT_NEAR(b.em_perp, 0.0064075, 1e-7);
    EXPECT_NEAR(b.phim_perp, 0.626567, 1e-6);
    EXPECT_NEAR(b.buck_nrd_perp, 240.184, 1e-3);
    EXPECT_NEAR(b.buck_u_perp, 0.224828, 1e-6);
    EXPECT_NEAR(w.compression_table[0].u_perp, 0.156522, 1e-6);
    EXPECT_NEAR(w.res_max_utilisation, 0.224828, 1e-6);
}

// --- the least normal force beside the largest moment --------------------------
//
// Top-storey outer wall (situation 3: upper storey, left line), DIN, d = 24
// cm, storey 2.7 m: h' = 2.5 m, l = 1 m, typed masonry f_d = 0.85 x 10 /
// 1.5 = 5.666667 MN/m2 (N_Rd at Phi = 1: 5.666667 x 0.24 x 1000 = 1360 kN).
// A light roof as centric head loads: permanent g and snow 3 kN/m ("S-",
// psi0 0.5); wall self-weight 10 kN/m3: G = 0.24 x 10 x 2.5 = 6.0 kN/m (G/2
// = 3.0 at mid-height); wind across the wall, pressure 0.8 and suction -0.5
// kN/m2 (larger pressure), both restraints 0: M_mid = w h'^2 / 8 =
// 0.78125 w.  Two passes: "S-" and "W".
//   Buckling (h_k = 0.75 x 2.5 = 1.875 m, lambda = 7.8125 <= 10: no creep,
//   e_a = 1.875/450 = 0.0041667 m): e_m = M/N + e_a, Phi_m = 1.14 (1 - 2
//   e_m/d) - 0.024 lambda = 1.14 (1 - 2 e_m/0.24) - 0.1875.
//   Rows of the mid-height (short mode, 1.5 x 0.8 x 0.78125 = 0.9375 kNm/m
//   in pass "W", 0.6 x that = 0.5625 in pass "S-"):
//   - LF 1 max M_s + N (state 12, pass "W"): N = 1.35 g + 1.5 x 0.5 x 3 +
//     1.35 x 3.0 (the centric loads have no moment, so their upper variant
//     goes to the max state);
//   - LF 7 max M_s + min N: the wind alone raises the moment; the roof
//     loads and the self-weight take their lighter variant: N = g + 3.0.
// g = 12 kN/m (the wall passes; LF 7 governs):
//   LF 7: N = 15.0, e = 0.9375/15 = 0.0625 m (against d/2 = 0.12 m), e_m =
//     0.0666667, Phi_m = 1.14 x 0.4444444 - 0.1875 = 0.3191667, N_Rd =
//     0.3191667 x 1360 = 434.067 kN, U = 15/434.067 = 0.034557;
//   LF 1: N = 16.2 + 2.25 + 4.05 = 22.5, e = 0.0416667, e_m = 0.0458333,
//     Phi_m = 1.14 x 0.6180556 - 0.1875 = 0.5170833, N_Rd = 703.233 kN, U =
//     0.031995 (smaller: before the low-N rows the wall's largest
//     utilisation was lower than its real one);
//   LF 3 max N + M_s (pass "S-": snow 4.5, wind 0.6): N = 16.2 + 4.5 + 4.05
//     = 24.75 with M = 0.5625 ... below 0.0346 (checked below: LF 7 is the
//     largest of every buckling and compression row).
// g = 6 kN/m (only LF 7 fails):
//   LF 7: N = 9.0, e = 0.1041667 m, e_m = 0.1083333, Phi_m = 1.14 x
//     0.0972222 - 0.1875 = -0.0767 <= 0: fails;
//   LF 1: N = 8.1 + 2.25 + 4.05 = 14.4, e = 0.0651042, e_m = 0.0692708,
//     Phi_m = 1.14 x 0.4227431 - 0.1875 = 0.2944271, N_Rd = 400.421 kN, U
//     = 0.035962: passes;
//   LF 8 min M_s + min N: M = -0.5 x 1.5 x 0.78125 = -0.5859375, N = 9.0,
//     e = 0.0651042, e_m = 0.0692708: Phi_m = 0.2944271, passes.
class CalcWallLowNormalForce : public CalcWallEndToEnd {
protected:
    void Outer_Wall(double g)
    {
        Wall(0, 3, 1, 2.7, 24, 1.0);
        Head_Load(0, 2, g);
        Head_Load(1, 3, 3.0);
        w.head_loads[1].category = 4;   // snow "S-"
        w.wall_weight_on = 1;
        w.wall_weight_kind = 2;
        w.wall_unit_weight = 10.0;
        w.wind_on = 1;
        w.wind_kind = 3;
        w.wind_mode_transverse = 2;
        w.wind_mode_longitudinal = 0;
        w.wind_pressure_transverse = 0.8;
        w.wind_suction_transverse = -0.5;
        w.options->wind_restraint_top = w.options->wind_restraint_bottom = 0;
    }
    double Largest_Other_U() const
    {
        double u = 0.0;
        for (int j = 0; j < w.buckling_table_count; j++)
            if (j != 6)
                u = std::max(u, w.buckling_table[j].buck_u_perp);
        for (int k = 0; k < w.compression_table_count; k++)
            u = std::max(u, w.compression_table[k].u_perp);
        return u;
    }
};

TEST_F(CalcWallLowNormalForce, LightRoofUnderWindIsGovernedByTheLeastNormalForce)
{
    Outer_Wall(12.0);
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    EXPECT_NEAR(w.uls_set.low_n[FORCE_N][LOW_N_MY_MAX + 2], 15.0, 1e-9);
    EXPECT_NEAR(w.uls_set.low_n[FORCE_MY][LOW_N_MY_MAX + 2], 0.9375, 1e-9);
    EXPECT_NEAR(w.uls_set.value[FORCE_N][12], 22.5, 1e-9);
    ASSERT_EQ(w.buckling_table_count, 10);
    const Wall_Buckling_Row &low = w.buckling_table[6], &full = w.buckling_table[0];
    EXPECT_NEAR(low.buck_n_ed, 15.0, 1e-9);
    EXPECT_NEAR(low.buck_m_perp, 0.9375, 1e-9);
    EXPECT_NEAR(low.em_perp, 0.0666667, 1e-6);
    EXPECT_NEAR(low.phim_perp, 0.3191667, 1e-6);
    EXPECT_NEAR(low.buck_nrd_perp, 434.067, 1e-3);
    EXPECT_NEAR(low.buck_u_perp, 0.034557, 1e-6);
    EXPECT_NEAR(full.buck_n_ed, 22.5, 1e-9);
    EXPECT_NEAR(full.phim_perp, 0.5170833, 1e-6);
    EXPECT_NEAR(full.buck_u_perp, 0.031995, 1e-6);
    // LF 7 governs the wall: the largest utilisation of every check.
    EXPECT_LT(Largest_Other_U(), low.buck_u_perp);
    EXPECT_NEAR(w.res_max_utilisation, 0.034557, 1e-6);
    EXPECT_EQ(w.result_status & 0x1, 0u);
    // The compression row 33 at mid-height carries the same forces.
    EXPECT_NEAR(w.compression_table[32].n_ed, 15.0, 1e-9);
    EXPECT_NEAR(w.compression_table[32].m_perp_ed, 0.9375, 1e-9);
}

TEST_F(CalcWallLowNormalForce, OnlyTheLeastNormalForceRowFails)
{
    Outer_Wall(6.0);
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    ASSERT_EQ(w.buckling_table_count, 10);
    const Wall_Buckling_Row &low = w.buckling_table[6];
    EXPECT_NEAR(low.buck_n_ed, 9.0, 1e-9);
    EXPECT_NEAR(low.em_perp, 0.1083333, 1e-6);
    EXPECT_TRUE(low.flags & ROW_FAILED);
    EXPECT_TRUE(w.result_status & 0x1);
    for (int j = 0; j < 10; j++) {
        if (j != 6) {
            EXPECT_FALSE(w.buckling_table[j].flags & ROW_FAILED) << j;
        }
    }
    EXPECT_NEAR(w.buckling_table[0].buck_n_ed, 14.4, 1e-9);
    EXPECT_NEAR(w.buckling_table[0].phim_perp, 0.2944271, 1e-6);
    EXPECT_NEAR(w.buckling_table[0].buck_u_perp, 0.035962, 1e-6);
    EXPECT_NEAR(w.buckling_table[7].buck_m_perp, -0.5859375, 1e-9);
    EXPECT_NEAR(w.buckling_table[7].phim_perp, 0.2944271, 1e-6);
    for (int k = 0; k < w.compression_table_count; k++)
        EXPECT_FALSE(w.compression_table[k].flags & ROW_FAILED) << k;
}

// Interior wall (situation 0) under centric head loads only, permanent 100
// and imposed "A/B" 40 kN/m: no group gives a moment, so every low-N state
// is the N-min state (N = 100 kN/m, the imposed load left out) and its rows
// lie below the N-max rows: N max = 1.35 x 100 + 1.5 x 40 = 195 kN/m,
// compression U = 195/1224 = 0.159314 (Phi = 0.9), as without the low-N
// rows; the low-N rows have U = 100/1224 = 0.081699.
TEST_F(CalcWallLowNormalForce, InteriorWallKeepsItsResults)
{
    Wall(0, 0, 1, 2.7, 24, 1.0);
    Head_Load(0, 2, 100.0);
    Head_Load(1, 3, 40.0);
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    ASSERT_EQ(w.compression_table_count, 42);
    double u_classic = 0.0;
    for (int k = 0; k < 30; k++)
        u_classic = std::max(u_classic, w.compression_table[k].u_perp);
    EXPECT_NEAR(u_classic, 0.159314, 1e-6);
    EXPECT_NEAR(w.res_max_utilisation, 0.159314, 1e-6);
    for (int k = 30; k < 42; k++) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(w.compression_table[k].n_ed, 100.0, 1e-9);
        EXPECT_NEAR(w.compression_table[k].u_perp, 0.081699, 1e-6);
    }
    EXPECT_EQ(w.result_status & 0x1, 0u);
}

// With a protocol stream only the governing situation's extremization is
// written, and it leaves the results as they were.
TEST_F(CalcWallEndToEnd, ProtocolKeepsTheResults)
{
    Wall(0, 0, 1, 2.7, 24, 1.0);
    Head_Load(0, 2, 100.0);
    Head_Load(1, 3, 20.0);
    Head_Load(2, 4, 120.0);
    w.print_control.extremization_protocol = 1;
    FILE *protocol = std::tmpfile();
    ASSERT_NE(protocol, nullptr);
    ASSERT_EQ(Calc_Wall(&w, nullptr, protocol, 0), 0);
    std::fclose(protocol);
    // The accidental run of the case above with A = 120: N max 230.
    EXPECT_NEAR(w.uls_set.value[FORCE_N][0], 230.0, 1e-9);
    EXPECT_EQ(Last_Calc_Wall()->governing, CALC_RUN_EXTRA);
}

// The listing writes the protocol after the results without calculating
// the wall again: it must be the protocol the calculation would have
// written with a protocol stream (the governing situation's combination,
// under EC 6 without national rules the options' copy with the five
// switches off, whose variable_unfavourable would otherwise lift N min of
// the variable head load from 100 to 100 + 1.5 x 20 = 130), and leave the
// results, the factor-use flags and the wall's own options as they were.
TEST_F(CalcWallEndToEnd, ProtocolAfterTheCalculationIsTheCalculationsOwn)
{
    struct Case {
        const char *name;
        int norm;
        double accidental;   // 50: the persistent run governs, 120: the accidental one
        int governing;
    } cases[] = {
        {"DIN, persistent governs", 0, 50, CALC_RUN_PERSISTENT},
        {"DIN, accidental governs", 0, 120, CALC_RUN_EXTRA},
        {"EC 6 without national rules", 1, 120, CALC_RUN_EXTRA},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Reset_All();
        Set_Calc_Wall_Extremizer(nullptr);
        if (k.norm == 1) {
            Get_EC6_Params();   // the annex list, then the standard set
            Set_Active_NAD_Name("EC-Standardparameter");
            Activate_NAD();
            ASSERT_EQ(Get_EC6_Params()->national_rules, 0);
        }
        auto make_wall = [&](double accidental) {
            Wall(k.norm, 0, 1, 2.7, 24, 1.0);
            Head_Load(0, 2, 100.0);
            Head_Load(1, 3, 20.0);
            Head_Load(2, 4, accidental);
            w.options->variable_unfavourable = 1;
            w.print_control.extremization_protocol = 1;
        };
        make_wall(k.accidental);
        FILE *in_call = std::tmpfile();
        ASSERT_NE(in_call, nullptr);
        ASSERT_EQ(Calc_Wall(&w, nullptr, in_call, 0), 0);
        const std::string expected = Read_All(in_call);
        std::fclose(in_call);
        ASSERT_NE(expected.find("Protokoll der Schnittgr"), std::string::npos);

        // A calculation before it whose other situation governs leaves
        // nothing behind for the protocol.
        make_wall(k.accidental == 50 ? 120 : 50);
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        ASSERT_NE(Last_Calc_Wall()->governing, k.governing);
        make_wall(k.accidental);
        ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
        EXPECT_EQ(Last_Calc_Wall()->governing, k.governing);
        const Extreme_Set set = w.uls_set;
        const Extreme_Record extremes = w.uls_extremes;
        const Factor_Use_Flags_Record flags = Factor_Use_Flags;
        const Masonry_Design_Options *own = w.options;
        FILE *after = std::tmpfile();
        ASSERT_NE(after, nullptr);
        ASSERT_EQ(Write_Calc_Wall_Protocol(&w, after), 0);
        EXPECT_EQ(Read_All(after), expected);
        std::fclose(after);
        EXPECT_EQ(std::memcmp(&w.uls_set, &set, sizeof set), 0);
        EXPECT_EQ(std::memcmp(&w.uls_extremes, &extremes, sizeof extremes), 0);
        EXPECT_EQ(std::memcmp(&Factor_Use_Flags, &flags, sizeof flags), 0);
        EXPECT_EQ(w.options, own);
        EXPECT_EQ(w.options->variable_unfavourable, 1);
    }
}

// Only the wall the last calculation finished has a protocol to write: after
// a stop, or for another wall, nothing is written.
TEST_F(CalcWallEndToEnd, NoProtocolWithoutAFinishedCalculation)
{
    Wall(0, 0, 1, 2.7, 24, 1.0);
    Head_Load(0, 2, 100.0);
    w.print_control.extremization_protocol = 1;
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Wall_Model other{};
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 0);
    EXPECT_EQ(Write_Calc_Wall_Protocol(&other, f), 1);
    w.wall_length = 0.05;   // the dimensions stop the next calculation
    ASSERT_EQ(Calc_Wall(&w, nullptr, nullptr, 0), 1);
    EXPECT_EQ(Write_Calc_Wall_Protocol(&w, f), 1);
    EXPECT_EQ(Read_All(f), "");
    std::fclose(f);
}

}  // namespace
