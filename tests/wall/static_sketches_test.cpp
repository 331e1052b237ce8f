// The static-system sketches for a table of walls: window sizes worked out
// from the paper units, and the symbols, arrows and labels each wall must
// show (looked for as the fragment the primitive writes at that place).
#include "wall/listing/static_sketches.h"

#include <cmath>

#include "listing/plot_loads.h"
#include "listing/plot_symbols.h"
#include "tests/wall/sketch_fixture.h"

namespace {

const double Pi = 3.14159265358979323846;

class StaticSketches : public Wall_Listing_Test {
protected:
    std::string Draw(void (*sketch)(FILE *, const Wall_Model &, double), double scale)
    {
        return Capture([&](FILE *f) { sketch(f, *m, scale); });
    }
    static std::string Window(const std::string &s)
    {
        size_t p = 0;
        for (int i = 0; i < 4 && p != std::string::npos; ++i)
            p = s.find('\n', p) + 1;
        return s.substr(p, s.find('\n', p) - p);
    }
};

TEST_F(StaticSketches, WindSketchWithoutWindIsNoBlock)
{
    m->derived.clear_height = 2.5;
    EXPECT_EQ(Draw(Plot_Wind_System, 2.0), "");
}

TEST_F(StaticSketches, WindFixitiesChooseClampOrSupport)
{
    // Scale 2 cm per m: u = 0.25 m; wall (0.5, 0.25)..(0.5, 2.75).
    // Window: 2.8 cm wide, 2.5 * 2 + 1.0 + 0.2/3 = 6.066667 cm high.
    m->derived.clear_height = 2.5;
    m->wind_mode_transverse = 1;
    m->options->wind_restraint_top = 0;
    m->options->wind_restraint_bottom = 50;
    const std::string s = Draw(Plot_Wind_System, 2.0);
    EXPECT_EQ(Window(s), "0.000000 2.800000 0.000000 6.066667");
    EXPECT_NE(s.find(Fragment(2.0, [] { Plot_Clamp_Symbol(0.5, 0.25, 180, 1.5); })), std::string::npos);
    EXPECT_NE(s.find(Fragment(2.0, [] { Plot_Support_Symbol(0.5, 2.75, 270, 0, 0, 0, 1.5); })), std::string::npos);
    EXPECT_EQ(s.find(Fragment(2.0, [] { Plot_Clamp_Symbol(0.5, 2.75, 0, 1.5); })), std::string::npos);
    EXPECT_NE(s.find("«wy»"), std::string::npos);
    EXPECT_EQ(s.find("«wx»"), std::string::npos);
    EXPECT_NE(s.find("«Windlast»"), std::string::npos);

    // Both systems: 5.1 cm wide; the cantilever stands at 5u + 2a =
    // 1.25 + 0.4 = 1.65 m, clamped at its foot.
    m->wind_mode_longitudinal = 2;
    const std::string both = Draw(Plot_Wind_System, 2.0);
    EXPECT_EQ(Window(both), "0.000000 5.100000 0.000000 6.066667");
    EXPECT_NE(both.find(Fragment(2.0, [] { Plot_Clamp_Symbol(1.65, 0.25, 180, 1.5); })), std::string::npos);
    EXPECT_NE(both.find("«wx»"), std::string::npos);
}

TEST_F(StaticSketches, BasicSystemFitsItsOwnScale)
{
    // Free-standing, h = 2.5 m on 7.0 cm: 100 * 2.5 / 7 = 35.7, n = 36 ->
    // 1:40, 2.5 cm per m.  Window 2.8 cm by 2.5 * 2.5 + 1.0 + 0.2/3 = 7.316667 cm.
    m->support_kind = 0;
    m->derived.calc_height = 2.5;
    m->derived.clear_height = 2.5;
    const std::string s = Draw(Plot_Basic_System, 0.0);
    EXPECT_EQ(Window(s), "0.000000 2.800000 0.000000 7.316667");
    EXPECT_NE(s.find("«System»"), std::string::npos);
    EXPECT_NE(s.find("«hw»"), std::string::npos);
    // u = 0.2 m at this scale: the clamp at the foot (0.4, 0.2).
    EXPECT_NE(s.find(Fragment(2.5, [] { Plot_Clamp_Symbol(0.4, 0.2, 180, 1.5); })), std::string::npos);

    // A held wall: 4.6 cm, both titles, the hinged system with "h".
    m->support_kind = 1;
    const std::string held = Draw(Plot_Basic_System, 2.5);
    EXPECT_EQ(Window(held), "0.000000 4.600000 0.000000 7.316667");
    EXPECT_NE(held.find("«System y-Ri.»"), std::string::npos);
    EXPECT_NE(held.find("«x-Ri.»"), std::string::npos);
    EXPECT_NE(held.find(Fragment(2.5, [] { Plot_Support_Symbol(0.4, 2.7, 270, 0, 0, 0, 1.5); })), std::string::npos);
}

TEST_F(StaticSketches, SupportSystemOfTheRightLine)
{
    // Scale 1 cm per m: X0 = 0.5, X1 = 4.7, X2 = 8.3; no cantilever in
    // situation 5 although the model has one: W = 8.3 + 0.5 = 8.8 cm.
    m->situation = 5;
    m->level_index = 0;
    m->span[0] = 4.2;
    m->span[1] = 3.6;
    m->span[2] = 1.5;
    m->derived.span_left = 3.6;
    m->derived.span_cantilever = 1.5;
    std::strcpy(m->slab_load_label[3], "q1,╬H«q2\n");
    std::strcpy(m->slab_load_label[4], "");
    const std::string s = Draw(Plot_Support_System, 1.0);
    EXPECT_EQ(Window(s), "0.000000 8.800000 0.000000 2.200000");
    EXPECT_NE(s.find("«l1»"), std::string::npos);
    EXPECT_NE(s.find("«l2»"), std::string::npos);
    EXPECT_EQ(s.find("«lk»"), std::string::npos);
    // The reaction at X2, the right end, because the cantilever is there.
    const std::string at_x2 = Fragment(1.0, [] { Plot_Load_Arrow(8.3, 0.9, Pi / 2, 0.6, 0.2, 0.2, 2, 0.0, ""); });
    EXPECT_NE(s.find(at_x2), std::string::npos);
    // Labels: "Feld 1" boxed, "Feld 2" empty and not.
    // Markup, quote bytes and line ends of the label do not reach the item.
    EXPECT_NE(s.find("«q1,Hq2»"), std::string::npos);
    EXPECT_EQ(Count(s, " 20  22\n"), 1u);
    EXPECT_NE(s.find("«D»"), std::string::npos);

    // A right-line wall without cantilever: the reaction at X1.
    m->situation = 4;
    m->level_index = 1;
    m->span[2] = 0.0;
    m->derived.span_cantilever = 0.0;
    const std::string r = Draw(Plot_Support_System, 1.0);
    EXPECT_NE(r.find(Fragment(1.0, [] { Plot_Load_Arrow(4.7, 0.9, Pi / 2, 0.6, 0.2, 0.2, 2, 0.0, ""); })),
              std::string::npos);
    EXPECT_NE(r.find("«j»"), std::string::npos);
}

TEST_F(StaticSketches, DinFrameOfASingleStorey)
{
    // Upper storey, middle line, nothing above or below: the wall drawn
    // with half the storey height from y_b = u + 2a = 1.3 (scale 1), a
    // support at its foot and the label "h/2".
    m->norm_choice = 0;
    m->situation = 2;
    m->level_index = 0;
    m->support_kind = 2;
    m->derived.calc_height = 2.8;
    m->derived.span_left = 4.0;
    m->derived.span_right = 5.0;
    const std::string s = Draw(Plot_Joint_Moment_System, 1.0);
    EXPECT_NE(s.find(Fragment(1.0, [] { Plot_Support_Symbol(4.5, 1.3, 0, 0, 0, 0, 1.5); })), std::string::npos);
    EXPECT_NE(s.find("«h/2»"), std::string::npos);
    EXPECT_EQ(s.find("«hu/2»"), std::string::npos);
    EXPECT_NE(s.find("«Knotenmomente»"), std::string::npos);
    // Window: x_3 + u + 2a = 9.5 + 0.5 + 0.8 = 10.8; height 1.4 + 2.2 = 3.6.
    EXPECT_EQ(Window(s), "0.000000 10.800000 0.000000 3.600000");
}

TEST_F(StaticSketches, Ec6FrameOfTheGroundFloorWithClampedFoot)
{
    m->norm_choice = 1;
    m->situation = 7;
    m->level_index = 2;
    m->support_kind = 2;
    m->options->foot_restrained = 1;
    m->slab_thickness[1] = 18.0;   // slab j: the column above is clamped there
    m->derived.ec6_clear_height[1] = 2.5;
    m->derived.ec6_clear_height[2] = 2.6;
    m->derived.span_left = 4.0;
    m->derived.span_right = 5.0;
    // y_b = 1.3, the wall up to 3.9, the column above to 6.4 (scale 1).
    const std::string s = Draw(Plot_Joint_Moment_System, 1.0);
    EXPECT_NE(s.find(Fragment(1.0, [] { Plot_Clamp_Symbol(4.5, 1.3, 180, 1.5); })), std::string::npos);
    EXPECT_NE(s.find(Fragment(1.0, [] { Plot_Clamp_Symbol(4.5, 6.4, 0, 1.5); })), std::string::npos);
    EXPECT_NE(s.find("«ho»"), std::string::npos);
    // Without slab j the top end is a support.
    m->slab_thickness[1] = 0.0;
    EXPECT_NE(Draw(Plot_Joint_Moment_System, 1.0)
                  .find(Fragment(1.0, [] { Plot_Support_Symbol(4.5, 6.4, 180, 0, 0, 0, 1.5); })),
              std::string::npos);
}

TEST_F(StaticSketches, SimplifiedFrameOfTheMiddleStorey)
{
    m->situation = 0;
    m->level_index = 1;
    m->support_kind = 2;
    m->slab_loads_reach_wall = 1;
    m->derived.calc_height = 3.0;
    m->derived.height_above = 2.0;
    m->derived.height_below = 2.0;
    m->derived.span_left = 4.0;
    m->derived.span_right = 5.0;
    std::strcpy(m->slab_load_label[0], "q3");   // foot slab, Feld 1
    std::strcpy(m->slab_load_label[4], "q1");   // head slab, Feld 2
    const std::string s = Draw(Plot_Simplified_Node_Frame, 1.0);
    EXPECT_NE(s.find("«Knotenmomente (vereinf.)»"), std::string::npos);
    EXPECT_NE(s.find("«(Ao eo)»"), std::string::npos);
    EXPECT_NE(s.find("«q1»"), std::string::npos);
    EXPECT_NE(s.find("«q3»"), std::string::npos);
    EXPECT_NE(s.find("«j»"), std::string::npos);
    EXPECT_NE(s.find("«k»"), std::string::npos);
    // Window: 9.5 + 1.3 = 10.8 by 3 + 1 + 1 + 2.2 = 7.2.
    EXPECT_EQ(Window(s), "0.000000 10.800000 0.000000 7.200000");
}

}  // namespace
