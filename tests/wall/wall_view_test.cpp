// The wall view: the arrow rows, the fitted scale with its caption, the
// load arrows of free-standing walls, the row of beams along the wall head
// and the girders at the wall ends, for a table of walls.
#include "wall/listing/wall_view.h"

#include <cmath>

#include "listing/plot_loads.h"
#include "tests/wall/sketch_fixture.h"

namespace {

const double Pi = 3.14159265358979323846;

class WallView : public Wall_Listing_Test {
protected:
    std::string View(double n)
    {
        return Capture([&](FILE *f) { Plot_Wall_View(f, *m, n); });
    }
    static std::string Window(const std::string &s)
    {
        size_t p = 0;
        for (int i = 0; i < 4 && p != std::string::npos; ++i)
            p = s.find('\n', p) + 1;
        return s.substr(p, s.find('\n', p) - p);
    }
    void Held_Wall(double length)
    {
        m->support_kind = 2;
        m->wall_length = length;
        m->derived.clear_height = 2.5;
        m->derived.head_slab_thickness = 20.0;
        m->derived.foot_slab_thickness = 20.0;
    }
};

TEST_F(WallView, SymbolRowPutsArrowsAtTheMiddlesOfEqualParts)
{
    // Length 1.0, spacing 0.3: k = trunc(3.33) + 1 = 4, at 0.125, 0.375, 0.625, 0.875.
    const std::string row = Fragment(1.0, [] { Draw_Symbol_Row(0, 0, 1, 0, 0, 0.2, 0.05, 0.05, 0.3); });
    const std::string expected = Fragment(1.0, [] {
        for (double x : {0.125, 0.375, 0.625, 0.875})
            Plot_Arrow(x, 0, 0, 0.2, 0.05, 0.05, 0);
    });
    EXPECT_EQ(row, expected);
    // A zero-length segment: one arrow at its start.
    EXPECT_EQ(Fragment(1.0, [] { Draw_Symbol_Row(2, 3, 2, 3, Pi, 0.2, 0.05, 0.05, 0.3); }),
              Fragment(1.0, [] { Plot_Arrow(2, 3, Pi, 0.2, 0.05, 0.05, 0); }));
    // A spacing of 0 would divide by zero: one arrow in the middle.
    EXPECT_EQ(Fragment(1.0, [] { Draw_Symbol_Row(0, 0, 1, 0, 0, 0.2, 0.05, 0.05, 0.0); }),
              Fragment(1.0, [] { Plot_Arrow(0.5, 0, 0, 0.2, 0.05, 0.05, 0); }));
}

TEST_F(WallView, FittedScaleAndItsCaption)
{
    // 6.5 m on 14 cm: 100 * 6.5 / 14 = 46.4, n = 47 -> 1:50, 2 cm per m;
    // the height 2.5 + 0.2 + 0.2 = 2.9 m fits 19 cm at that scale.
    Held_Wall(6.5);
    const std::string s = View(0.0);
    EXPECT_NE(s.find("«Maßstab 1 : 50»"), std::string::npos);
    // Window: 6.5 * 2 + 3.6 = 16.6 cm wide; y_D = 1.8 + 5.8 = 7.6, + 2 = 9.6 cm high.
    EXPECT_EQ(Window(s), "0.000000 16.600000 0.000000 9.600000");
    // A given scale is kept: 1:25 is 4 cm per m.
    EXPECT_NE(View(25.0).find("«Maßstab 1 : 25»"), std::string::npos);
    // 6.5 * 4 + 3.6 = 29.6 cm; 1.8 + 2.9 * 4 + 2 = 15.4 cm.
    EXPECT_EQ(Window(View(25.0)), "0.000000 29.600000 0.000000 15.400000");
}

TEST_F(WallView, FreeStandingWallHasArrowsOnlyOverTheOverhangs)
{
    // Wall 3.0 m, load introduced over 4.0 m: c = 0.5 m at each end.  At
    // 1:50 (2 cm per m) one paper cm is 0.5 m: x_L = 0.9 + 0.5 = 1.4, x_R = 4.4;
    // y_H = 0.9 + 0.2 + 2.5 = 3.6 (no head slab on a free-standing wall).
    m->support_kind = 0;
    m->wall_length = 3.0;
    m->derived.clear_height = 2.5;
    m->derived.head_slab_thickness = 20.0;   // not drawn
    m->derived.foot_slab_thickness = 20.0;
    m->head_load_count = 1;
    m->head_loads[0].p_za = m->head_loads[0].p_ze = 10.0;
    m->head_loads[0].l_z = 4.0;
    const std::string s = View(50.0);
    const double len = (0.4 + 0.8 / 6) * 0.5, head = 0.8 / 6 * 0.5;
    auto row = [&](double x1, double x2) {
        return Fragment(2.0, [&] { Draw_Symbol_Row(x1, 3.6, x2, 3.6, 3 * Pi / 2, len, head, head, len); });
    };
    EXPECT_NE(s.find(row(0.9, 1.4)), std::string::npos);
    EXPECT_NE(s.find(row(4.4, 4.9)), std::string::npos);
    EXPECT_EQ(s.find(row(1.4, 4.4)), std::string::npos);
    // The window is widened by the load length: 4.0 * 2 + 3.6 = 11.6 cm.
    EXPECT_EQ(Window(s).substr(0, 19), "0.000000 11.600000 ");

    // A triangular load (p_za = 0, p_ze = 10) and a trapezoidal one (4 to
    // 10) act vertically as the uniform one does: the same arrows over the
    // overhangs and the same widened window.  Only a load of 0 at both ends
    // (or below 0.001 kN/m) is no vertical head load.
    const struct {
        double p_za, p_ze;
        bool drawn;
    } loads[] = {{0.0, 10.0, true}, {10.0, 0.0, true}, {4.0, 10.0, true}, {0.0, 0.0, false}, {0.0005, -0.0005, false}};
    for (const auto &load : loads) {
        SCOPED_TRACE(testing::Message() << load.p_za << " .. " << load.p_ze);
        m->head_loads[0].p_za = load.p_za;
        m->head_loads[0].p_ze = load.p_ze;
        const std::string t = View(50.0);
        const std::string window = load.drawn ? "0.000000 11.600000 " : "0.000000 9.600000 ";
        EXPECT_EQ(Window(t).substr(0, window.size()), window);
        EXPECT_EQ(t.find(row(0.9, 1.4)) != std::string::npos, load.drawn);
        EXPECT_EQ(t.find(row(4.4, 4.9)) != std::string::npos, load.drawn);
    }
}

TEST_F(WallView, RowOfDownStandBeams)
{
    // a = 0.5 m, s = 2.5 m, b1 = 0.24 m on a 6.0 m wall: beams at 0.5 and
    // 3.0 m; after the second z = 5.5 leaves 6.0 - 0.24 - 5.5 = 0.26 < 0.499,
    // so the head line runs on to the wall end: segments 0.50, 2.26, 2.76.
    Held_Wall(6.0);
    m->beam_kind = 1;
    m->beam_offset = 50.0;
    m->beam_spacing = 2.5;
    m->beam_width_1 = 24.0;
    m->beam_web_height = 40.0;
    const std::string s = View(50.0);
    EXPECT_EQ(Count(s, "«24»"), 2u);
    EXPECT_EQ(Count(s, "«50»"), 1u);
    EXPECT_EQ(Count(s, "«2.26»"), 1u);
    EXPECT_EQ(Count(s, "«2.76»"), 1u);
    EXPECT_EQ(Count(s, "«40»"), 1u);   // web height at the right
    // Beam arrows (filled, 1.2 cm = 0.6 m) at the beam middles 0.62 and 3.12
    // m from x_L = 0.9, under the wall head y_H = 0.9 + 0.2 + 2.5 = 3.6 by 0.4.
    for (double x : {0.9 + 0.62, 0.9 + 3.12})
        EXPECT_NE(s.find(Fragment(2.0, [&] { Plot_Arrow(x, 3.2, 3 * Pi / 2, 0.6, 0.2, 0.2, 2); })), std::string::npos)
            << x;

    // A first distance of 0.1 cm or less: no head segment before the first beam.
    m->beam_offset = 0.1;
    const std::string t = View(50.0);
    EXPECT_EQ(t.find("«50»"), std::string::npos);
}

TEST_F(WallView, TwoGirdersOrOne)
{
    Held_Wall(4.0);
    m->beam_kind = 3;
    m->beam_width_1 = 30.0;
    m->beam_width_2 = 0.0;
    const std::string one = View(50.0);
    // x_L = 0.9; the left girder's arrow at 0.9 + 0.15 on y_H = 3.6.
    EXPECT_NE(one.find(Fragment(2.0, [] { Plot_Arrow(1.05, 3.6, 3 * Pi / 2, 0.6, 0.2, 0.2, 2); })), std::string::npos);
    EXPECT_EQ(Count(one, "«30»"), 1u);
    EXPECT_EQ(Count(one, "«3.70»"), 1u);   // head line 4.0 - 0.30
    m->beam_width_2 = 25.0;
    const std::string two = View(50.0);
    EXPECT_NE(two.find(Fragment(2.0, [] { Plot_Arrow(4.775, 3.6, 3 * Pi / 2, 0.6, 0.2, 0.2, 2); })), std::string::npos);
    EXPECT_EQ(Count(two, "«3.45»"), 1u);   // 4.0 - 0.30 - 0.25
    EXPECT_EQ(Count(two, "«25»"), 1u);
}

TEST_F(WallView, GirdersWithLoadPad)
{
    // b_p = 36 cm given by the calculation: the pad of the first girder
    // (w_0 = 1.0 m) reaches (0.36 - 0.20) / 2 = 0.08 m to each side.
    Held_Wall(4.0);
    m->beam_kind = 2;
    m->beam_offset = 100.0;
    m->beam_spacing = 0.0;   // one girder: s is the wall length
    m->beam_width_1 = 20.0;
    m->beam_web_height = 2.0;
    m->load_pad_on = 1;
    m->pad_dispersion_width = 36.0;
    const std::string s = View(50.0);
    EXPECT_EQ(Count(s, "«36»"), 1u);   // pad width
    EXPECT_EQ(Count(s, "«2»"), 1u);    // pad thickness at the right
    EXPECT_EQ(Count(s, "«2.80»"), 1u); // head line after the girder: 4.0 - 1.2
}

}  // namespace
