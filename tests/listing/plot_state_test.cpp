// The listing graphics state: opening a graphic block (window, scales,
// rotation, mirroring, captions), the scale choice, the one-level save, the
// colour, lightness, fill and dash settings, the palette, and failing
// streams.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/plane.h"
#include "listing/plot_internal.h"
#include "listing/plot_palette.h"
#include "listing/plot_state.h"
#include "tests/listing/plot_test_util.h"

namespace {

using listing_test::Graphics;

TEST_F(Graphics, BlockHeadAndWindowInPaperCentimetres)
{
    EXPECT_GT(Begin_Listing_Graphic(out.f, 0, 0, 10, 5, 0.5, 0.5, 0, nullptr), 0);
    EXPECT_EQ(Take(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 5.000000 0.000000 2.500000\n");
    const Plot_State &s = Get_Plot_State();
    EXPECT_EQ(s.mirror, 0);
    EXPECT_EQ(s.y_down, 0);
    EXPECT_EQ(s.text_sign, 1.0);
    EXPECT_EQ(s.x_orientation, 1);
    EXPECT_DOUBLE_EQ(s.symbol_size, 0.6);  // 0.3 / 0.5
}

TEST_F(Graphics, TurnedPointsAreTheTransformsToTheLastBitWhateverTheRotationWas)
{
    // The rotation changes between points (also from +0.0 to -0.0, whose
    // sine is -0.0: a point (-0.0, 1) then turns to -0.0, not +0.0); every
    // turned point must be the plain transform's, bit for bit.
    const double rotations[] = {0.0, -0.0, 0.0, M_PI / 2, 0.3, -1.0, 0.3, 1e-300, -0.0, 7.5};
    const double points[][2] = {{-0.0, 1.0}, {0.0, -0.0}, {1.5, -2.25}, {-1e6, 3e-7}};
    for (double rotation : rotations) {
        Get_Plot_State().rotation = rotation;
        for (const auto &point : points) {
            double x = point[0], y = point[1], x_plain = point[0], y_plain = point[1];
            Plot_Turn(&x, &y);
            Transform_To_Local(&x_plain, &y_plain, 1, 0.0, 0.0, rotation, 1.0);
            EXPECT_EQ(std::memcmp(&x, &x_plain, sizeof x), 0) << rotation << " " << point[0] << " " << point[1];
            EXPECT_EQ(std::memcmp(&y, &y_plain, sizeof y), 0) << rotation << " " << point[0] << " " << point[1];
        }
    }
}

TEST_F(Graphics, WindowOrientations)
{
    struct Case {
        double x0, y0, x1, y1;
        int mirror, y_down, x_orientation;
        double text_sign;
    };
    const Case cases[] = {
        {0, 0, 10, 5, 0, 0, 1, 1.0},
        {0, 5, 10, 0, 2, 1, 1, -1.0},   // y runs down
        {10, 0, 0, 5, 0, 0, 3, -1.0},   // x runs left
        {10, 5, 0, 0, 2, 1, 3, 1.0},    // both backwards
    };
    for (const Case &c : cases) {
        Begin_Listing_Graphic(out.f, c.x0, c.y0, c.x1, c.y1, 1, 1, 0, nullptr);
        const Plot_State &s = Get_Plot_State();
        EXPECT_EQ(s.mirror, c.mirror) << c.x0 << " " << c.y0;
        EXPECT_EQ(s.y_down, c.y_down) << c.x0 << " " << c.y0;
        EXPECT_EQ(s.x_orientation, c.x_orientation) << c.x0 << " " << c.y0;
        EXPECT_EQ(s.text_sign, c.text_sign) << c.x0 << " " << c.y0;
        EXPECT_DOUBLE_EQ(s.y_sum, c.y0 + c.y1);
    }
}

TEST_F(Graphics, RotationTurnsTheWindowAndTinyRotationsDoNot)
{
    // A rotation of 0.0004 rad is 0 at three decimals: the window stays.
    Begin_Listing_Graphic(out.f, 0, 0, 10, 5, 1, 1, 0.0004, nullptr);
    EXPECT_EQ(Take(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 5.000000\n");
    // A quarter turn: the corners (0,0) (10,0) (10,5) (0,5) go to (x, y) ->
    // (y, -x): x from 0 to 5, y from -10 to 0, both kept forwards.
    Begin_Listing_Graphic(out.f, 0, 0, 10, 5, 1, 2, M_PI / 2, nullptr);
    EXPECT_EQ(Take(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 5.000000 -20.000000 0.000000\n");
    // The same window given backwards in y keeps y backwards.
    Begin_Listing_Graphic(out.f, 0, 5, 10, 0, 1, 1, M_PI / 2, nullptr);
    EXPECT_EQ(Take(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 5.000000 0.000000 -10.000000\n");
}

TEST_F(Graphics, CaptionsAreWrittenWhenPresentAndCleaned)
{
    Graphic_Captions captions{};
    std::strcpy(captions.line[0], "Wand «A»\nB");
    std::strcpy(captions.line[4], "Lasten");
    std::memset(captions.line[5], 'x', sizeof captions.line[5]);  // no terminator
    Begin_Listing_Graphic(out.f, 0, 0, 1, 1, 1, 1, 0, &captions);
    EXPECT_EQ(Take(), "#SHOWGRAFIC\n 1 0 0\n Wand AB\n 0 1 1\n Lasten\n " + std::string(80, 'x') +
                          "\n-1\n0.000000 1.000000 0.000000 1.000000\n");
}

TEST_F(Graphics, TextAngleIsSignedAndReduced)
{
    Begin_Listing_Graphic(out.f, 0, 5, 10, 0, 1, 1, 0, nullptr);  // text sign -1
    Set_Text_Angle(0.5);
    EXPECT_DOUBLE_EQ(Get_Text_Angle(), -0.5);
    Begin_Listing_Graphic(out.f, 0, 0, 10, 5, 1, 1, 0, nullptr);
    Set_Text_Angle(5 * M_PI);
    EXPECT_NEAR(Get_Text_Angle(), M_PI, 1e-12);
    Set_Text_Angle(2 * M_PI);  // not above 2 pi: kept
    EXPECT_DOUBLE_EQ(Get_Text_Angle(), 2 * M_PI);
}

TEST_F(Graphics, WorldToPaperTurnsByMinusTheRotation)
{
    Open(2, 3, M_PI / 2);
    double px, py;
    World_To_Paper(1, 0, &px, &py);
    EXPECT_NEAR(px, 0.0, 1e-12);
    EXPECT_NEAR(py, -3.0, 1e-12);
    double wx, wy;
    Paper_To_World(6, &wx, &wy);
    EXPECT_DOUBLE_EQ(wx, 3.0);
    EXPECT_DOUBLE_EQ(wy, 2.0);
}

TEST_F(Graphics, FitPlotScaleTakesTheFirstThatFits)
{
    static std::string shown;
    shown.clear();
    Set_Plot_Message_Hook([](const char *text) { shown = text; });
    const double denominators[] = {10, 20, 50, 100};
    // 17 x 25 cm of paper for 4 x 3 m: min(25/300, 17/400) = 0.0425 > 1/50.
    EXPECT_EQ(Fit_Plot_Scale(17, 25, 400, 300, 4, denominators), 2);
    EXPECT_EQ(shown, "");
    // Exactly 1/100 does not fit: the test is strict.
    EXPECT_EQ(Fit_Plot_Scale(10, 10, 1000, 1000, 4, denominators), -1);
    EXPECT_EQ(shown, Plot_Scale_Message);
    shown.clear();
    EXPECT_EQ(Fit_Plot_Scale(17, 25, 4, 3, 0, denominators), -1);
    EXPECT_EQ(shown, "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                     "  -> Geometriedaten überprüfen und korrigieren.");
}

TEST_F(Graphics, FitPlotScaleShowsTheMessageBoxByDefault)
{
    Message_Log_Clear();
    EXPECT_EQ(Fit_Plot_Scale(1, 1, 1000, 1000, 0, nullptr), -1);
    EXPECT_EQ(Message_Log().size(), 1u);
}

TEST_F(Graphics, PushAndPopSaveOneLevel)
{
    Open();
    Plot_State &s = Get_Plot_State();
    s.text_angle = 0.25;
    Plot_Push();
    s.text_angle = 0.5;
    s.rotation = 1.0;
    Plot_Push();  // overwrites the first save
    s.text_angle = 0.75;
    Plot_Pop();
    EXPECT_EQ(s.text_angle, 0.5);
    Plot_Pop();
    EXPECT_EQ(s.text_angle, 0.5);
    EXPECT_EQ(s.rotation, 1.0);
    EXPECT_EQ(Take(), " 30\n 52\n 30\n 52\n 31\n 53\n 31\n 53\n");
    Plot_Colour_Mode(0);
    Plot_Push();
    Plot_Pop();
    EXPECT_EQ(Take(), " 30\n 31\n");
}

TEST_F(Graphics, PushSavesPlotAttributesOnlyWithAPlotStream)
{
    Open();
    Plot_State &s = Get_Plot_State();
    s.pen = 3;
    Plot_Push();
    s.pen = 9;
    Plot_Pop();
    EXPECT_EQ(s.pen, 9);
    listing_test::Temp_Stream plot;
    s.plot = plot.f;
    Plot_Push();
    s.pen = 12;
    Plot_Pop();
    EXPECT_EQ(s.pen, 9);
    s.plot = nullptr;
}

TEST_F(Graphics, DashStyles)
{
    Open();
    for (int style : {1, 2, 3, 4, 7, 0, -1})
        Plot_Dash_Style(style);
    EXPECT_EQ(Take(), " 38 2 0.1 0.1 0\n 38 2 0.03 0.05 0\n 38 4 0.28 0.05 0.04 0.05 0\n"
                      " 38 2 0.01 0.28 0\n 38 0   0\n 38 0   0\n 38 0   0\n");
    Plot_Colour_Mode(0);  // written in any mode
    Plot_Dash_Style(1);
    EXPECT_EQ(Take(), " 38 2 0.1 0.1 0\n");
}

TEST_F(Graphics, FillPatternsAndHatchColours)
{
    Open();
    Plot_Fill_Pattern(55);
    Plot_Hatch_Colour(3, 17);
    EXPECT_EQ(Take(), " 20  55\n61\n62 3\n59\n 20  17\n60\n");
    Set_Plot_Fill_Switch(0);
    Plot_Fill_Pattern(55);
    Plot_Hatch_Colour(4, 17);
    EXPECT_EQ(Take(), " 20  0\n20 0\n");
    EXPECT_EQ(Get_Plot_State().hatch_colour, 4);
    Plot_Colour_Mode(0);
    EXPECT_EQ(Plot_Hatch_Colour(6, 17), 6);
    Plot_Fill_Pattern(55);
    Plot_Colour_Block_Begin();
    EXPECT_EQ(Take(), " 20  0\n");
    EXPECT_EQ(Get_Plot_State().hatch_colour, 4);
}

TEST_F(Graphics, PaletteColoursAndLightness)
{
    Open();
    Init_Plot_Palette();
    EXPECT_EQ(Colour_Red, 4);
    EXPECT_EQ(Colour_Cream, 29);
    EXPECT_EQ(Colour_Screen_Frame_2, 43);
    EXPECT_GT(Set_Plot_Colour(Colour_Red), 0);
    EXPECT_EQ(Take(), "50 255 50 50\n");
    EXPECT_EQ(Set_Plot_Colour(43), 43);
    EXPECT_EQ(Set_Plot_Colour(-1), -1);
    EXPECT_EQ(Take(), "");
    // (255, 50, 50): L = (1 + 50/255) / 2 = 305/510, S = 1, hue 0 (red).
    // L x 1.2 = 366/510; back: v = 1, m = 2L - v = 222/510, so green and
    // blue are 222/510 x 255 = 111.
    Plot_Pen_Lightness(20);
    EXPECT_EQ(Take(), "50 255 111 111\n");
    // Outside colour mode nothing is written, but the pen is kept: the next
    // lightness change in colour mode rewrites the blue of entry 6.
    Plot_Colour_Mode(0);
    Set_Plot_Colour(Colour_Blue);
    EXPECT_EQ(Take(), "");
    Plot_Colour_Mode(1);
    Plot_Pen_Lightness(0);
    EXPECT_EQ(Take(), "50 30 30 255\n");
}

TEST_F(Graphics, LightnessKeepsWhiteAndBlackAndClamps)
{
    const int white[3] = {255, 255, 255}, black[3] = {0, 0, 0}, grey[3] = {110, 110, 110};
    int out3[3];
    Change_Lightness(white, 50, out3);
    EXPECT_EQ(out3[0] + out3[1] + out3[2], 3 * 255);
    Change_Lightness(black, 50, out3);
    EXPECT_EQ(out3[0] + out3[1] + out3[2], 0);
    Change_Lightness(grey, -100, out3);  // lightness 0: black
    EXPECT_EQ(out3[0] + out3[1] + out3[2], 0);
    // Grey 110: L = 110/255; times 1.5 = 165/255 -> 165.
    Change_Lightness(grey, 50, out3);
    EXPECT_EQ(out3[0], 165);
    EXPECT_EQ(out3[2], 165);
    Change_Lightness(grey, 1000, out3);
    EXPECT_EQ(out3[1], 255);
    EXPECT_EQ(Pack_RGB(300, -5, 1), 255 + 65536);
    int r, g, b;
    Unpack_RGB(Pack_RGB(1, 2, 3), &r, &g, &b);
    EXPECT_EQ(r * 100 + g * 10 + b, 123);
    EXPECT_EQ(Screen_Colour_Lighter(Pack_RGB(255, 255, 255), 50), Nearest_RGB_Color(255, 255, 255));
}

TEST_F(Graphics, FillColourAndPenFromFill)
{
    Open();
    Plot_Fill_RGB(255, 50, 50);
    Plot_Pen_From_Fill(20);  // the fill lightness; the pen keeps its own (0)
    EXPECT_EQ(Take(), "51 255 50 50\n50 255 50 50\n");
    Plot_Pen_From_Fill(0);
    Take();
    Plot_Fill_Packed(Pack_RGB(1, 2, 3));
    EXPECT_EQ(Take(), "51 1 2 3\n");
}

TEST_F(Graphics, FailingStreamsReportMinusOne)
{
    FILE *full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::setvbuf(full, nullptr, _IONBF, 0);
    EXPECT_EQ(Begin_Listing_Graphic(full, 0, 0, 1, 1, 1, 1, 0, nullptr), -1);
    EXPECT_EQ(Plot_Push(), -1);
    EXPECT_EQ(Plot_Dash_Style(0), -1);
    EXPECT_EQ(Plot_Fill_Pattern(2), -1);
    Reset_Plot_State_For_Tests();
    std::fclose(full);

    FILE *ro = std::fopen("/dev/null", "r");
    ASSERT_NE(ro, nullptr);
    EXPECT_EQ(Begin_Listing_Graphic(ro, 0, 0, 1, 1, 1, 1, 0, nullptr), -1);
    Reset_Plot_State_For_Tests();
    std::fclose(ro);
    EXPECT_EQ(Begin_Listing_Graphic(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr), 0);
}

}  // namespace
