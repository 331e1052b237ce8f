// The software screen, the font metrics, BMP pictures and PNG output of
// the gui layer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <cstdint>
#include <string>

#include "platform/event_queue.h"
#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

class Screen : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gui_Reset();
        Queue_Reset();
        NPIXEL_X = 200;
        NPIXEL_Y = 100;
        Init_Grafik_Mode();
    }
    void TearDown() override { Gui_Reset(); }
};

int P(int x, int y) { return Px_Screen_Pixel(x, y); }

TEST_F(Screen, SizeIsASettingOfTheLayer)
{
    EXPECT_EQ(NPIXEL_X, 200);
    EXPECT_EQ(NPIXEL_Y, 100);
    EXPECT_EQ(P(199, 99), 0);
    EXPECT_EQ(P(200, 99), -1);
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 0); EXPECT_EQ(y1, 0); EXPECT_EQ(x2, 199); EXPECT_EQ(y2, 99);
}

TEST_F(Screen, RectanglesAndLinesCoverTheirPixelsOnly)
{
    pxFgc(5);
    pxRect(12, 11, 10, 10);  // corners in any order, both inclusive
    for (int y = 9; y <= 12; ++y)
        for (int x = 9; x <= 13; ++x)
            EXPECT_EQ(P(x, y), (x >= 10 && x <= 12 && y >= 10 && y <= 11) ? 5 : 0) << x << "," << y;
    pxFgc(6);
    pxLine(20, 30, 24, 30);
    pxLine(40, 40, 43, 43);
    for (int x = 19; x <= 25; ++x)
        EXPECT_EQ(P(x, 30), (x >= 20 && x <= 24) ? 6 : 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(P(40 + i, 40 + i), 6);
    EXPECT_EQ(P(41, 40), 0);
    pxDot(50, 50);
    EXPECT_EQ(P(50, 50), 6);
}

TEST_F(Screen, DrawingIsClippedToTheViewport)
{
    pxView(20, 20, 29, 29);
    pxFgc(3);
    pxRect(0, 0, 199, 99);
    pxLine(0, 25, 199, 25);
    EXPECT_EQ(P(20, 20), 3);
    EXPECT_EQ(P(29, 29), 3);
    EXPECT_EQ(P(19, 25), 0);
    EXPECT_EQ(P(30, 25), 0);
    EXPECT_EQ(P(25, 30), 0);
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1 + y1 + x2 + y2, 20 + 20 + 29 + 29);
    pxView(-50, -50, 500, 500);  // cut to the screen
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 0); EXPECT_EQ(x2, 199); EXPECT_EQ(y2, 99);
}

TEST_F(Screen, XorDrawnTwiceRestoresTheScreen)
{
    pxFgc(9);
    pxRect(0, 0, 30, 30);
    pxSBop(3);
    pxFgc(6);
    pxLine(0, 5, 60, 5);
    EXPECT_EQ(P(10, 5), 9 ^ 6);
    EXPECT_EQ(P(40, 5), 6);
    pxLine(0, 5, 60, 5);
    EXPECT_EQ(P(10, 5), 9);
    EXPECT_EQ(P(40, 5), 0);
    pxSBop(0);
    pxLine(0, 5, 60, 5);
    EXPECT_EQ(P(10, 5), 6);
}

TEST_F(Screen, LineStylesAndFillPatterns)
{
    pxFgc(4);
    pxSLn(0xAAAAAAAAu);  // every other pixel, starting with one drawn
    pxLine(0, 0, 7, 0);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(P(x, 0), x % 2 == 0 ? 4 : 0) << x;
    pxSLn(0);
    int pattern[16];
    for (int &row : pattern)
        row = 0x8000;  // the leftmost column of every 16
    pxSUFA(pattern);
    pxRect(0, 10, 40, 12);
    EXPECT_EQ(P(0, 10), 4);
    EXPECT_EQ(P(1, 10), 0);
    EXPECT_EQ(P(16, 11), 4);
    EXPECT_EQ(P(17, 11), 0);
    pxSFA();
    pxRect(0, 20, 3, 20);
    EXPECT_EQ(P(1, 20), 4);
}

TEST_F(Screen, FilledPolygonsThickLinesAndMasks)
{
    pxFgc(2);
    int xs[3] = {10, 50, 10}, ys[3] = {10, 10, 50};
    pxFill(3, xs, ys);
    EXPECT_EQ(P(15, 15), 2);
    EXPECT_EQ(P(45, 45), 0);
    EXPECT_EQ(P(5, 15), 0);
    pxFgc(3);
    pxTkLn(100, 50, 160, 50, 5);
    EXPECT_EQ(P(130, 48), 3);
    EXPECT_EQ(P(130, 52), 3);
    EXPECT_EQ(P(130, 55), 0);
    const unsigned char mask[2] = {0xA0, 0x40};  // 3 x 2: "#.#" / ".#."
    pxFgc(7);
    pxMask(60, 60, 62, 61, mask);
    EXPECT_EQ(P(60, 60), 7); EXPECT_EQ(P(61, 60), 0); EXPECT_EQ(P(62, 60), 7);
    EXPECT_EQ(P(60, 61), 0); EXPECT_EQ(P(61, 61), 7); EXPECT_EQ(P(62, 61), 0);
}

TEST_F(Screen, SavedRectangleIsRestoredExactly)
{
    pxFgc(5);
    pxRect(10, 10, 20, 20);
    Save_Screen_Rectangle(5, 5, 25, 25);
    pxFgc(8);
    pxRect(0, 0, 199, 99);
    Restore_Screen_Rectangle();
    EXPECT_EQ(P(10, 10), 5);
    EXPECT_EQ(P(6, 6), 0);
    EXPECT_EQ(P(30, 30), 8);
}

TEST_F(Screen, PaletteAndNearestColour)
{
    pxSCR(200, 12, 34, 56);
    int r, g, b;
    pxQCR(200, &r, &g, &b);
    EXPECT_EQ(r, 12); EXPECT_EQ(g, 34); EXPECT_EQ(b, 56);
    EXPECT_EQ(Nearest_RGB_Color(13, 34, 55), 200);
    EXPECT_EQ(Nearest_Color_Index(12, 34, 56), 200);
    pxSCR(300, 1, 1, 1);  // no such entry: ignored
    pxQCR(300, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0);
}

// Font 0 is the fixed font (8n - 3); the other codes measure in the screen
// font, their glyphs' advances less one, the advances read from
// platform/screen_font_glyphs.cpp: at 10 pixels (0x1000) W 9, a b d e g n ä
// 6, c 5, l 2; at 9 pixels (0x1002) a b c 6; bold one more.
TEST_F(Screen, TextExtentsFollowTheFont)
{
    struct Case { const char *text; int length, font, width; };
    const Case cases[] = {
        {"", -1, 0, 0},          {"A", -1, 0, 5},          {"Wandlänge", -1, 0, 8 * 9 - 3},
        {"0123456789", -1, 0, 77}, {"0123456789", 4, 0, 29}, {"abc", 10, 0x1000, 6 + 6 + 5 - 1},
        {"abc", -1, 0x11000, 17}, {"abc", -1, 0x1002, 6 + 6 + 6 - 1},   {"abc", 0, 0x1000, 0},
        {"Wandlänge", -1, 0x1000, 9 + 6 + 6 + 6 + 2 + 6 + 6 + 6 + 6 - 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Pop_RFont(c.font);
        int left = -1, right = -1;
        pxQTxX(c.text, c.length, &left, &right);
        Push_RFont();
        EXPECT_EQ(left, 0);
        EXPECT_EQ(right - left, c.width);
    }
}

TEST_F(Screen, TextIsDrawnAroundItsBaselineWithinItsExtent)
{
    pxFgc(1);
    Pop_RFont(0x1000);
    pxText(20, 50, "HI", -1);
    Push_RFont();
    int inked = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (P(x, y) == 1) {
                ++inked;
                EXPECT_GE(x, 20);
                EXPECT_LE(x, 20 + 10 - 1);  // H 8 + I 3 - 1 = 10 pixels
                EXPECT_GE(y, 50 - 10);
                EXPECT_LE(y, 50 + 2);
            }
    EXPECT_GT(inked, 20);
    // The Greek signs of the listing font are drawn, not left empty.
    pxFgc(2);
    pxText(100, 50, "\xC0\xBA\xFD", -1);
    int greek = 0;
    for (int y = 40; y <= 52; ++y)
        for (int x = 100; x < 124; ++x)
            greek += P(x, y) == 2;
    EXPECT_GT(greek, 15);
}

TEST_F(Screen, FontStackSelectsAndRestores)
{
    Pop_RFont(0x11000);
    Pop_RFont(0);
    int r;
    pxQTxX("ab", -1, nullptr, &r);
    EXPECT_EQ(r, 13);  // fixed: 8 * 2 - 3
    EXPECT_EQ(RFONT_HEIGHT, 14);
    Push_RFont();
    pxQTxX("ab", -1, nullptr, &r);
    EXPECT_EQ(r, 12);  // bold again: 6 + 6 - 1 + 1
    EXPECT_EQ(RFONT_HEIGHT, 13);  // the screen font's line at 10 pixels
    Push_RFont();
    Push_RFont();  // more pops than pushes: harmless
    pxQTxX("ab", -1, nullptr, &r);
    EXPECT_EQ(r, 11);
}

// A 24-bit BMP of w x h pixels, bottom-up, from top-down RGB rows.
std::string Bmp24(int w, int h, const uint8_t (*rgb)[3])
{
    int stride = (w * 3 + 3) / 4 * 4;
    std::string d(54 + stride * h, '\0');
    auto put32 = [&](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) d[at + i] = char((v >> (8 * i)) & 255); };
    d[0] = 'B'; d[1] = 'M';
    put32(2, static_cast<uint32_t>(d.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(w));
    put32(22, static_cast<uint32_t>(h));
    d[26] = 1;
    d[28] = 24;
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
            const uint8_t *c = rgb[r * w + x];
            size_t at = 54 + static_cast<size_t>(stride) * (h - 1 - r) + 3 * x;
            d[at] = char(c[2]); d[at + 1] = char(c[1]); d[at + 2] = char(c[0]);
        }
    return d;
}

TEST_F(Screen, BmpWithTransparentColourAndStripCells)
{
    std::string dir = test_support::Scratch_Dir("gui_bmp");
    const uint8_t px[6][3] = {
        {255, 0, 0}, {255, 255, 255}, {0, 0, 255},   // top row: red, white, blue
        {0, 255, 0}, {255, 255, 255}, {0, 0, 0},     // bottom: green, white, black
    };
    std::string file = dir + "/strip.bmp";
    ASSERT_TRUE(test_support::Write_Bytes(file, Bmp24(3, 2, px)));
    pxFgc(8);
    pxRect(0, 0, 199, 99);
    ASSERT_EQ(pxDrawTransparentDIB(file.c_str(), 10, 10, 12, 11, 201, -1, 255, 255, 255), 0);
    EXPECT_EQ(P(10, 10), Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(P(11, 10), 8);  // white is transparent: the screen stays
    EXPECT_EQ(P(12, 10), Nearest_RGB_Color(0, 0, 255));
    EXPECT_EQ(P(10, 11), Nearest_RGB_Color(0, 255, 0));
    EXPECT_EQ(P(12, 11), Nearest_RGB_Color(0, 0, 0));
    // The cell of column 2 of the strip only.
    ASSERT_EQ(pxDrawPartialTransparentDIB(file.c_str(), 2, 0, 2, 1, 50, 50, 50, 51, 201, -1, 255, 255, 255), 0);
    EXPECT_EQ(P(50, 50), Nearest_RGB_Color(0, 0, 255));
    EXPECT_EQ(P(50, 51), Nearest_RGB_Color(0, 0, 0));
    EXPECT_EQ(P(51, 50), 8);
    // A missing or damaged file draws nothing.
    EXPECT_EQ(pxDrawTransparentDIB((dir + "/none.bmp").c_str(), 0, 0, 5, 5, 201, -1, 0, 0, 0), 1);
    std::string bad = Bmp24(3, 2, px).substr(0, 60);
    ASSERT_TRUE(test_support::Write_Bytes(dir + "/short.bmp", bad));
    EXPECT_EQ(pxDrawDIB((dir + "/short.bmp").c_str(), 0, 0, 5, 5, 0, 0), 1);
    EXPECT_EQ(P(0, 0), 8);
}

TEST_F(Screen, RelativePictureNamesAreFoundInTheDataFolders)
{
    std::string dir = test_support::Scratch_Dir("gui_bmp_data");
    std::filesystem::create_directories(dir + "/private/NAD");
    const uint8_t red[1][3] = {{255, 0, 0}};
    ASSERT_TRUE(test_support::Write_Bytes(dir + "/private/NAD/dot.bmp", Bmp24(1, 1, red)));
    const char *saved = std::getenv("WALL_PRIVATE_DATA");
    std::string keep = saved ? saved : "";
    setenv("WALL_PRIVATE_DATA", (dir + "/private").c_str(), 1);
    pxFgc(8);
    pxRect(0, 0, 20, 20);
    EXPECT_EQ(pxDrawTransparentDIB("NAD\\dot.bmp", 5, 5, 5, 5, 201, -1, 255, 255, 255), 0);
    EXPECT_EQ(P(5, 5), Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(pxDrawTransparentDIB("NAD\\nothing.bmp", 5, 5, 5, 5, 201, -1, 255, 255, 255), 1);
    if (saved)
        setenv("WALL_PRIVATE_DATA", keep.c_str(), 1);
    else
        unsetenv("WALL_PRIVATE_DATA");
}

uint32_t Be32(const std::string &d, size_t at)
{
    return (uint32_t(uint8_t(d[at])) << 24) | (uint32_t(uint8_t(d[at + 1])) << 16) |
           (uint32_t(uint8_t(d[at + 2])) << 8) | uint32_t(uint8_t(d[at + 3]));
}

TEST_F(Screen, PngEventSavesTheScreen)
{
    std::string dir = test_support::Scratch_Dir("gui_png");
    std::string file = dir + "/shot.png";
    Script_Event shot;
    shot.kind = EVENT_SAVE_PNG;
    shot.text = file;
    Queue_Push(shot);
    Script_Event key;
    key.kind = EVENT_KEY;
    key.value = 'x';
    Queue_Push(key);
    EXPECT_EQ(getkey(), 'x');  // the png event is served on the way
    std::string png = test_support::Read_Bytes(file);
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(Be32(png, 16), 200u);
    EXPECT_EQ(Be32(png, 20), 100u);
    EXPECT_EQ(Save_Screen_PNG((dir + "/no/such/dir/x.png").c_str()), 1);
}

}  // namespace

namespace {

// The seams a window backend would use: its own event source and screen
// sink, with the sheets and the pixel calls unchanged.

struct Counting_Sink : gui::Screen_Sink {
    int shown = 0, width = 0;
    void Present(const gui::Screen &screen, const gui::Rgb *) override
    {
        ++shown;
        width = screen.width;
    }
};

struct One_Code_Source : gui::Event_Source {
    bool given = false;
    bool Peek(Script_Event *e) override
    {
        if (given)
            return false;
        e->kind = EVENT_CODE;
        e->value = 4;
        return true;
    }
    bool Pop(Script_Event *e) override
    {
        bool had = Peek(e);
        given = true;
        return had;
    }
};

TEST_F(Screen, BackendSeamsReplaceQueueAndSink)
{
    Counting_Sink sink;
    One_Code_Source source;
    gui::Set_Screen_Sink(&sink);
    gui::Set_Event_Source(&source);
    pxFlsh();
    EXPECT_EQ(sink.shown, 1);
    EXPECT_EQ(sink.width, 200);
    Define_Prop_Sheet(10, 10, 150, 90, 1, 0, "", 5, 1);
    Add_Single_Button_to_PS(20, 50, 1, 4, 0, "Go");
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 4);
    gui::Set_Event_Source(nullptr);
    gui::Set_Screen_Sink(nullptr);
}

}  // namespace
