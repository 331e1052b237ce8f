// The software screen, the font metrics, BMP pictures and PNG output of
// the gui layer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/event_queue.h"
#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "platform/listing_model.h"
#include "platform/listing_words.h"
#include "platform/screen_font.h"
#include "tests/test_support.h"

extern const unsigned char Font_Glyphs[256][13];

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
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(x2, 199);
    EXPECT_EQ(y2, 99);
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
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 199);
    EXPECT_EQ(y2, 99);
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
    EXPECT_EQ(P(60, 60), 7);
    EXPECT_EQ(P(61, 60), 0);
    EXPECT_EQ(P(62, 60), 7);
    EXPECT_EQ(P(60, 61), 0);
    EXPECT_EQ(P(61, 61), 7);
    EXPECT_EQ(P(62, 61), 0);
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
    EXPECT_EQ(r, 12);
    EXPECT_EQ(g, 34);
    EXPECT_EQ(b, 56);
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
    struct Case {
        const char *text;
        int length, font, width;
    };
    const Case cases[] = {
        {"", -1, 0, 0},
        {"A", -1, 0, 5},
        {"Wandlänge", -1, 0, 8 * 9 - 3},
        {"0123456789", -1, 0, 77},
        {"0123456789", 4, 0, 29},
        {"abc", 10, 0x1000, 6 + 6 + 5 - 1},
        {"abc", -1, 0x11000, 17},
        {"abc", -1, 0x1002, 6 + 6 + 6 - 1},
        {"abc", 0, 0x1000, 0},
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
    pxText(100, 50, "└║²", -1);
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
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            d[at + i] = char((v >> (8 * i)) & 255);
    };
    d[0] = 'B';
    d[1] = 'M';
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
            d[at] = char(c[2]);
            d[at + 1] = char(c[1]);
            d[at + 2] = char(c[0]);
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

// Every slot the listing draws as a Greek letter or sign is drawn as that
// sign by both screen fonts, not as the code page's box sign or letter: the
// option and material pages write the listing's bytes (0xC1 for the
// reduction factor eta, 0x8C for a diameter), and the screen must show what
// the listing shows.
//   - The table is the listing's own list: each row's sign is the listing
//     reader's, and no byte the listing reads otherwise than code page 437
//     is missing from it.
//   - Fixed font, slots of box and shade signs: no ink in the cell's top row
//     nor in its two right columns, where every box and shade sign of the
//     font reaches to join its neighbour (letters are 5 columns wide).
//   - Fixed font, slots of accented letters: the glyph is not the letter as
//     the font composes it elsewhere (the accent rows 0..5 of a letter with
//     the same accent over the rows 6..12 of one with the same base).
//   - Generated font: each face's row of the slot names the listing's sign
//     (the generator writes the sign it drew), and where code page 437 holds
//     the same sign in a slot of its own (0xE0 alpha, ...) both draw alike.
TEST(ScreenFonts, GlyphSlotsDrawTheListingsSigns)
{
    enum Kind { BOX, ACCENTED, OTHER };
    struct Slot {
        char byte;
        const char8_t *sign;
        Kind kind;
        unsigned char accent_from, body_from;   // ACCENTED: ê from â and é
        unsigned char twin;                     // 0: none in code page 437
    } slots[] = {
        {RBL_GLYPH_CUBED, u8"³", OTHER, 0, 0, 0},            // ·
        {RBL_GLYPH_SQUARED, u8"²", OTHER, 0, 0, 0},          // ² itself
        {RBL_GLYPH_ARROW, u8"→", ACCENTED, 0x83, 0x82, 0},   // ê
        {RBL_GLYPH_PER_MILLE, u8"‰", ACCENTED, 0x84, 0x82, 0},  // ë
        {RBL_GLYPH_DELTA, u8"Δ", ACCENTED, 0xA0, 0x97, 0},   // ú
        {RBL_GLYPH_SIGMA_CAPITAL, u8"Σ", BOX, 0, 0, 0xE4},   // ▓
        {RBL_GLYPH_ALPHA, u8"α", BOX, 0, 0, 0xE0},           // ║
        {RBL_GLYPH_BETA, u8"β", BOX, 0, 0, 0},               // ╗
        {RBL_GLYPH_GAMMA, u8"γ", BOX, 0, 0, 0},              // └
        {RBL_GLYPH_RHO, u8"ρ", BOX, 0, 0, 0},                // ╦
        {RBL_GLYPH_SIGMA, u8"σ", BOX, 0, 0, 0xE5},           // ╠
        {RBL_GLYPH_LAMBDA, u8"λ", BOX, 0, 0, 0},             // ┼
        {RBL_GLYPH_PHI_CAPITAL, u8"Φ", OTHER, 0, 0, 0xE8},   // Ñ
        {RBL_GLYPH_PHI, u8"φ", BOX, 0, 0, 0xED},             // ┌
        {RBL_GLYPH_PSI, u8"ψ", BOX, 0, 0, 0},                // ╕
        {RBL_GLYPH_EPSILON, u8"ε", BOX, 0, 0, 0xEE},         // ╛
        {RBL_GLYPH_DIAMETER, u8"⌀", ACCENTED, 0x83, 0x8B, 0},  // î
        {RBL_GLYPH_COEFFICIENT_1, u8"η", BOX, 0, 0, 0},      // ┴
        {RBL_GLYPH_COEFFICIENT_2, u8"μ", BOX, 0, 0, 0},      // ╞ (µ 0xE6 is the micro sign)
        {RBL_GLYPH_NU, u8"ν", BOX, 0, 0, 0},                 // ╟
        {RBL_GLYPH_THETA, u8"θ", BOX, 0, 0, 0},              // ░ (0xE9 is the capital)
        {RBL_GLYPH_CHI, u8"χ", BOX, 0, 0, 0},                // ╝
    };
    bool in_table[256] = {};
    for (const Slot &slot : slots)
        in_table[static_cast<unsigned char>(slot.byte)] = true;
    for (int b = 0; b < 256; ++b) {
        if (std::strcmp(listing_view::Listing_Glyph(static_cast<unsigned char>(b)),
                        gui::Cp437_Utf8(static_cast<unsigned char>(b))) != 0) {
            EXPECT_TRUE(in_table[b]) << "the listing draws slot 0x" << std::hex << b << " as a sign of its own";
        }
    }

    const std::string generated =
        test_support::Read_Bytes(test_support::Data_Dir() + "/../../platform/screen_font_glyphs.cpp");
    ASSERT_FALSE(generated.empty());
    for (const Slot &slot : slots) {
        const unsigned char b = static_cast<unsigned char>(slot.byte);
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", b);
        SCOPED_TRACE(hex);
        EXPECT_STREQ(listing_view::Listing_Glyph(b), listing_view::U8(slot.sign));

        const unsigned char *g = Font_Glyphs[b];
        int ink = 0;
        for (int r = 0; r < 13; ++r)
            ink += g[r] != 0;
        EXPECT_GT(ink, 0);
        if (slot.kind == BOX) {
            EXPECT_EQ(g[0], 0) << "fixed font: ink in the top row, as a box or shade sign";
            for (int r = 0; r < 13; ++r)
                EXPECT_EQ(g[r] & 0x03, 0) << "fixed font: ink at the right edge in row " << r;
        }
        if (slot.kind == ACCENTED) {
            bool same = true;
            for (int r = 0; r < 13; ++r)
                same = same && g[r] == (r < 6 ? Font_Glyphs[slot.accent_from][r] : Font_Glyphs[slot.body_from][r]);
            EXPECT_FALSE(same) << "fixed font: the code page's accented letter";
        }

        // "// 0xC1 η" once per face, and no row of the slot without it.
        const std::string named = std::string("// ") + hex + " " + listing_view::U8(slot.sign) + "\n";
        const std::string bare = std::string("// ") + hex + "\n";
        int faces = 0;
        for (size_t at = generated.find(named); at != std::string::npos; at = generated.find(named, at + 1))
            ++faces;
        EXPECT_EQ(faces, gui::SCREEN_FACE_COUNT) << "generated font: rows naming " << listing_view::U8(slot.sign);
        EXPECT_EQ(generated.find(bare), std::string::npos) << "generated font: a row drawn as the code page's sign";

        for (int f = 0; f < gui::SCREEN_FACE_COUNT; ++f) {
            const gui::Screen_Glyph &s = gui::Screen_Faces[f]->glyphs[b];
            int rows = 0;
            for (uint16_t row : s.rows)
                rows += row != 0;
            EXPECT_GT(rows, 0) << "face " << f;
            if (slot.twin) {
                const gui::Screen_Glyph &t = gui::Screen_Faces[f]->glyphs[slot.twin];
                EXPECT_EQ(s.left, t.left) << "face " << f;
                EXPECT_EQ(s.advance, t.advance) << "face " << f;
                EXPECT_EQ(s.width, t.width) << "face " << f;
                EXPECT_EQ(std::memcmp(s.rows, t.rows, sizeof s.rows), 0) << "face " << f;
            }
        }
    }
}
