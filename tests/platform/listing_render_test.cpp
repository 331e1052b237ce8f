// The listing viewer: text rendering of every block and layout line, the
// glyph slots, damaged listings (marked, never a crash), and the PDF read
// back with poppler's pdftotext.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "../test_support.h"
#include "platform/gui_library.h"
#include "platform/listing_render.h"
#include "../listing_layout_check.h"

namespace {

// Narrow literals of the tests are code page 437 too, so "╬" is the markup
// byte and "└" the gamma slot; the expected renderings are UTF-8 (u8"").
std::string U8(const char8_t *s) { return reinterpret_cast<const char *>(s); }

std::string Text(const std::string &listing, int *marks = nullptr)
{
    std::string out;
    int n = Render_Listing_Text(reinterpret_cast<const unsigned char *>(listing.data()), listing.size(), out);
    if (marks)
        *marks = n;
    return out;
}

bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// A listing with every kind of block the writers of the program produce.
const std::string SAMPLE = "#NEWPAGE\n"
                           "#RBL_setFlags 0x380\n"
                           "#RBL_setLayout 0x1011\n"
                           "#CONTENTS\n"
                           " POS. 12: Wand im EG \n"
                           "#RBL_setBookmark 0 «Vorschriften»\n"
                           "#SHOWTABLE\n"
                           "1 0 0\n"
                           " Fazit\n"
                           "0 0 -1 -1\n"
                           " ╬{╬L}\n"
                           "#END_OF_TEXT\n"
                           "#RBL_setYPositionCM 1 -0.5000\n"
                           "#SHOWTABLE\n"
                           "0 0 0\n"
                           "1 0 -1 -1 2\n"
                           " 12 42\n"
                           " Kapitel      Wert                          Bedeutung\n"
                           " 2.4.3        └╬\\M╬r = 1.50                     - ständige Situation\n"
                           "#END_OF_TEXT\n"
                           "\n"
                           "#SHOWPARA\n"
                           "0x50\n"
                           "4\n"
                           "2 0.3\n"
                           "0x2\n"
                           "2 8\n"
                           "-1\n"
                           " N╬\\Ed╬r╬t= 12.50 kN/m\n"
                           " f╬\\k╬r = 5.0 MN/m╬/2╬r\n"
                           "#END_OF_TEXT\n"
                           "0x1004\n"
                           "2 0.3\n"
                           "0x0\n"
                           "5\n"
                           "-1\n"
                           " ╬HAusnutzung╬r U = 0.78 ≤ 1\n"
                           "#END_OF_TEXT\n"
                           "0x0\n"
                           "-1\n"
                           "#SETYPOS\n"
                           "257 -0.500\n"
                           "#SETFLAGS\n"
                           "80\n"
                           "#RBL_storeYPosition 6\n"
                           "#RBL_setMarginsCM 0x1 9.0000 0.0000\n"
                           "#SHOWGRAFIC\n"
                           "1 0 0\n"
                           " Wandansicht\n"
                           "0 0 0\n"
                           "-1\n"
                           "0.000000 12.000000 0.000000 8.000000\n"
                           "50 255 0 0\n"
                           " 38 2 0.2 0.1 0\n"
                           " 6 0.05\n"
                           " 1  0.000000 0.000000 12.000000 8.000000\n"
                           " 20  25\n"
                           "51 0 0 255\n"
                           " 24  1.000000 7.000000 4.000000 5.000000\n"
                           " 18 3 5.0 1.0 7.0 1.0 6.0 3.0\n"
                           " 13 0.3\n"
                           " 2 1.000000 1.000000 «N╬\\Ed╬r»\n"
                           " 9 6.0 4.0 6.0 4.0 210 «Mitte»\n"
                           " 14 90.0 0\n"
                           " 10 8.0 4.0 8.0 4.0 466 «senkrecht»\n"
                           "30\n"
                           "61\n"
                           "51 0 200 0\n"
                           "59\n"
                           "51 0 0 0\n"
                           "60\n"
                           "31\n"
                           " -1\n"
                           "#RBL_restoreYPosition 6\n"
                           "#RBL_pushMargins\n"
                           "#RBL_popMargins 0x0\n"
                           "#RBL_reserveSpaceCM 3.5000\n"
                           "#SHOWGRAFIC\n"
                           "0 0 0\n"
                           "0 0 0\n"
                           "-999 65536 1\n"
                           "0 10 0 5\n"
                           "0 10 0 5\n"
                           "27 0.5 4.5 %FONT%\\ktrlogo.bmp\n"
                           "-1\n"
                           "#SHOWTEXT\n"
                           "0 1 1\n"
                           " Bemerkung: frei\n"
                           "#END_OF_TEXT\n"
                           "#STRIPEGRAFIC\n"
                           "1 0 1\n"
                           " Belastungsstruktur\n"
                           " Erklärung\n"
                           "0 0 0\n"
                           "-2\n"
                           "1.5\n"
                           "2 0.5 0.5 «Lastfall 1»\n"
                           "1 0.0 0.0 5.0 0.0\n"
                           "0\n"
                           "-1\n"
                           "#SHOWTABLE\n"
                           "0 0 1\n"
                           " Rahmen\n"
                           "0 0 0 0 0\n"
                           " ╬{╬R 12 0.000000 0.000000 0.100000 0.900000 } ╬bEingerahmt╬r\n"
                           " ╬{╬R0xf00}farbig\n"
                           "#END_OF_TEXT\n"
                           "#NEWPAGE\n"
                           "#SHOWTABLE\n"
                           "0 1 0\n"
                           " ╬HSeite zwei╬r\n"
                           "0 0 -1 -1\n"
                           " Ende\n"
                           "#END_OF_TEXT\n";

TEST(ListingText, RendersEveryBlockOfASampleListing)
{
    int marks = -1;
    std::string t = Text(SAMPLE, &marks);
    EXPECT_EQ(marks, 0) << t;
    // Contents entry as an underlined heading.
    EXPECT_TRUE(Has(t, "POS. 12: Wand im EG\n===================\n")) << t;
    // A caption heading and the full rule of an inline object.
    EXPECT_TRUE(Has(t, U8(u8"Fazit\n─────\n"))) << t;
    EXPECT_TRUE(Has(t, U8(u8"─────────────────────────"))) << t;
    // Columns: the markup takes no room, so "- ständige" lines up under
    // "Bedeutung" (column 43 of the line without its lead blank).
    EXPECT_TRUE(Has(t, U8(u8"Kapitel      Wert                          Bedeutung\n"))) << t;
    // (Signs outside code page 437 stay out of the macros, which quote them.)
    const std::string gamma_row = U8(u8"2.4.3        γ_M = 1.50                    - ständige Situation\n");
    EXPECT_TRUE(Has(t, gamma_row)) << t;
    // Paragraph: the tab stop at 8 cm is column 40 of the 0.2 cm grid; the
    // raised 2 is a superscript sign.
    EXPECT_TRUE(Has(t, "N_Ed" + std::string(36, ' ') + "= 12.50 kN/m\n")) << t;
    EXPECT_TRUE(Has(t, U8(u8"f_k = 5.0 MN/m²\n"))) << t;
    EXPECT_TRUE(Has(t, U8(u8"Ausnutzung U = 0.78 ≤ 1\n"))) << t;
    // Drawings and pictures as one line naming them, at the margin of 9 cm
    // (45 columns) that the layout line set.
    EXPECT_TRUE(Has(t, std::string(45, ' ') + "[Zeichnung: Wandansicht, 12.0 x 8.0 cm]\n")) << t;
    EXPECT_TRUE(Has(t, "[Bild: %FONT%\\ktrlogo.bmp]")) << t;
    EXPECT_TRUE(Has(t, "[Zeichnung: Belastungsstruktur / ")) << t;
    EXPECT_TRUE(Has(t, "Bemerkung: frei\n")) << t;
    EXPECT_TRUE(Has(t, "Eingerahmt\n")) << t;
    // The second page.
    EXPECT_TRUE(Has(t, U8(u8" Seite 2 ═══\n"))) << t;
    EXPECT_TRUE(Has(t, "Seite zwei\n")) << t;
    EXPECT_LT(t.find("Fazit"), t.find("Seite zwei"));
}

TEST(ListingText, GlyphSlotsAndCodePage437)
{
    struct Case {
        const char *byte;
        const char8_t *sign;
    };
    // clang-format off
    const Case cases[] = {
        {"\xFA", u8"³"}, {"\xFD", u8"²"}, {"\x88", u8"→"}, {"\x89", u8"‰"}, {"\xA3", u8"Δ"},
        {"\xB2", u8"Σ"}, {"\xBA", u8"α"}, {"\xBB", u8"β"}, {"\xC0", u8"γ"}, {"\xCB", u8"ρ"},
        {"\xCC", u8"σ"}, {"\xC5", u8"λ"}, {"\xA5", u8"Φ"}, {"\xDA", u8"φ"}, {"\xB8", u8"ψ"},
        {"\xBE", u8"ε"}, {"\x8C", u8"⌀"}, {"\xC1", u8"η"}, {"\xC6", u8"μ"}, {"\xC7", u8"ν"},
        {"\xB0", u8"θ"}, {"\xBC", u8"χ"},
        // Bytes outside the slots keep their code page 437 meaning.
        {"\x81", u8"ü"}, {"\x94", u8"ö"}, {"\xE1", u8"ß"}, {"\xF3", u8"≤"}, {"\xF8", u8"°"},
        {"\xAE", u8"«"}, {"\xC4", u8"─"},
    };
    // clang-format on
    for (const Case &c : cases) {
        std::string listing = std::string("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n x") + c.byte + "y\n#END_OF_TEXT\n";
        EXPECT_EQ(Text(listing), "x" + U8(c.sign) + "y\n") << static_cast<int>(static_cast<unsigned char>(c.byte[0]));
    }
}

TEST(ListingText, IndexesInReadableForm)
{
    struct Case {
        const char *line;
        const char8_t *text;
    };
    const Case cases[] = {
        {" f╬\\vd╬r = 0.1", u8"f_vd = 0.1"},
        {" kN/m╬/3╬r", u8"kN/m³"},
        {" 10╬/-3╬r", u8"10⁻³"},
        {" e╬/max╬r", u8"e^max"},
        {" ╬H╬N1. Nachweis╬r", u8"1. Nachweis"},
        {" ╬u╬bTitel╬r╬u", u8"Titel"},
        {" ╬ZQ", u8"Q"},                 // an unknown code changes nothing
        {" am Ende╬", u8"am Ende"},      // an unfinished code is dropped
    };
    for (const Case &c : cases) {
        std::string listing = std::string("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n") + c.line + "\n#END_OF_TEXT\n";
        EXPECT_EQ(Text(listing), U8(c.text) + "\n") << c.line;
    }
}

// Damaged listings: the damage is one marked line, the rest is rendered.
TEST(ListingText, DamagedListingsAreMarkedAndTheRestRendered)
{
    struct Case {
        const char *name;
        std::string listing;
        const char *mark;
    };
    const std::string after = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Danach\n#END_OF_TEXT\n";
    const Case cases[] = {
        {"unknown directive", "#SHOWFOO 1\n" + after, "[!] line 1: unknown directive #SHOWFOO 1"},
        {"unknown layout line", "#RBL_frobnicate 3\n" + after, "unknown layout line"},
        {"damaged layout line", "#RBL_setMarginsCM 0x1 x\n" + after, "damaged layout line"},
        {"caption counts", "#SHOWTABLE\nx y z\n Titel\n#END_OF_TEXT\n" + after, "caption counts"},
        {"huge caption count", "#SHOWTABLE\n999999999 0 0\n Titel\n#END_OF_TEXT\n" + after, "caption counts"},
        {"head line", "#SHOWTABLE\n0 0 0\n-5 0 -1 -1\n a\n#END_OF_TEXT\n" + after, "head line"},
        {"tab positions", "#SHOWTABLE\n0 0 0\n1 0 -1 -1 3\n 1 2\n a\n#END_OF_TEXT\n" + after, "tab positions"},
        {"table not closed", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n offen\n" + after, "not closed before"},
        {"paragraph attributes", "#SHOWPARA\nkaputt\n-1\n text\n#END_OF_TEXT\n0x0\n-1\n" + after, "attributes"},
        {"paragraph without -1", "#SHOWPARA\n0x0\n4\n-1\n text\n#END_OF_TEXT\n0x0\n" + after, "without its closing -1"},
        {"break word", "#SHOWPARA\n0x0\n4\n-1\n text\n#END_OF_TEXT\nzz\n" + after, "break word"},
        {"graphic window", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n1 2\n-1\n" + after, "window"},
        {"graphic item", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 1 a b c d\n-1\n" + after, "damaged graphic item"},
        {"graphic not closed", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 1 0 0 1 1\n" + after,
         "graphic block not closed"},
        {"inline object", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n a ╬{╬R 99 } b\n#END_OF_TEXT\n" + after,
         "damaged inline object"},
        {"open inline object", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n a ╬{╬L 0\n#END_OF_TEXT\n" + after,
         "without its closing brace"},
        {"stray end", "#END_OF_TEXT\n" + after, "#END_OF_TEXT outside any block"},
        {"stray numbers", "0x0\n" + after, "line outside any block"},
        {"damaged picture bytes", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n75 0x1000 1 1 «.png» {\nzz\n}\n-1\n" + after,
         "damaged embedded picture"},
    };
    for (const Case &c : cases) {
        int marks = 0;
        std::string t = Text(c.listing, &marks);
        EXPECT_GE(marks, 1) << c.name << "\n" << t;
        EXPECT_TRUE(Has(t, "[!] ")) << c.name << "\n" << t;
        EXPECT_TRUE(Has(t, c.mark)) << c.name << "\n" << t;
        EXPECT_TRUE(Has(t, "Danach\n")) << c.name << "\n" << t;
    }
}

// No prefix of a listing and no byte changed in it makes the reader fail:
// each rendering ends normally (the sanitizer build checks the memory).
TEST(ListingText, EveryCutAndFlippedByteIsRendered)
{
    std::string out;
    for (size_t n = 0; n <= SAMPLE.size(); ++n)
        Render_Listing_Text(reinterpret_cast<const unsigned char *>(SAMPLE.data()), n, out);
    uint32_t seed = 12345;
    for (int i = 0; i < 3000; ++i) {
        std::string damaged = SAMPLE;
        for (int k = 0; k < 4; ++k) {
            seed = seed * 1664525u + 1013904223u;
            size_t at = (seed >> 8) % damaged.size();
            seed = seed * 1664525u + 1013904223u;
            damaged[at] = static_cast<char>(seed >> 24);
        }
        Render_Listing_Text(reinterpret_cast<const unsigned char *>(damaged.data()), damaged.size(), out);
    }
    EXPECT_EQ(Render_Listing_Text(nullptr, 0, out), 0);
    EXPECT_EQ(out, "");
    const std::string binary("\x00\xFF╬\n#\n╬{\n", 9);
    Render_Listing_Text(reinterpret_cast<const unsigned char *>(binary.data()), binary.size(), out);
}

TEST(ListingPdf, PathBesideTheListing)
{
    struct Case {
        const char *listing, *pdf;
    };
    const Case cases[] = {
        {"/job/WAND_01.RBL", "/job/WAND_01.pdf"},
        {"/job/wand_01.rbl", "/job/wand_01.pdf"},
        {"/job/WAND", "/job/WAND.pdf"},
        {"/a.RBL/WAND", "/a.RBL/WAND.pdf"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Listing_Pdf_Path(c.listing), c.pdf) << c.listing;
}

bool Have_Tool(const char *tool)
{
    std::string probe = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(probe.c_str()) == 0;
}

// The PDF read back: headings, table values and indexes are text of the
// pages; the outline carries the bookmark; page 1 goes to a PNG for a
// person to look at.
TEST(ListingPdf, HeadingsValuesAndOutlineReadBack)
{
    if (!Have_Tool("pdftotext") || !Have_Tool("pdftoppm"))
        GTEST_SKIP() << "poppler-utils missing: run scripts/install_deps.sh";
    const std::string dir = test_support::Scratch_Dir("listing_pdf");
    const std::string pdf = dir + "/sample.pdf";
    EXPECT_EQ(Render_Listing_Pdf(reinterpret_cast<const unsigned char *>(SAMPLE.data()), SAMPLE.size(), pdf.c_str(),
                                 dir.c_str()),
              0);
    ASSERT_EQ(std::system(("pdftotext -layout " + pdf + " " + dir + "/sample.txt").c_str()), 0);
    const std::string text = test_support::Read_Bytes(dir + "/sample.txt");
    EXPECT_TRUE(Has(text, "POS. 12: Wand im EG")) << text;
    EXPECT_TRUE(Has(text, "Fazit")) << text;
    EXPECT_TRUE(Has(text, U8(u8"Ausnutzung U = 0.78 ≤ 1"))) << text;
    EXPECT_TRUE(Has(text, "= 1.50")) << text;
    EXPECT_TRUE(Has(text, "Wandansicht")) << text;
    EXPECT_TRUE(Has(text, "Mitte")) << text;
    EXPECT_TRUE(Has(text, "Seite zwei")) << text;
    // Two pages: the text of the second follows a form feed.
    EXPECT_LT(text.find("Fazit"), text.find('\f'));
    EXPECT_LT(text.find('\f'), text.find("Seite zwei"));
    const std::string bytes = test_support::Read_Bytes(pdf);
    EXPECT_TRUE(Has(bytes, "/Outlines")) << "no outline";
    EXPECT_TRUE(Has(bytes, "Vorschriften")) << "bookmark missing";
    ASSERT_EQ(std::system(
                  ("pdftoppm -r 50 -png -f 1 -l 1 " + pdf + " " + std::string(WALL_BINARY_DIR) + "/listing_sample_page")
                      .c_str()),
              0);
}

TEST(ListingPdf, DamagedListingStillGivesAPdf)
{
    if (!Have_Tool("pdftotext"))
        GTEST_SKIP() << "poppler-utils missing: run scripts/install_deps.sh";
    const std::string dir = test_support::Scratch_Dir("listing_pdf_damaged");
    const std::string listing = "#SHOWFOO\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5 0 5\n 38 2 -1 0 0\n"
                                " 1  1e300 0 0 1\n 13 0\n 2 0 0 «x»\n-1\n"
                                "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Danach\n#END_OF_TEXT\n";
    const std::string pdf = dir + "/damaged.pdf";
    EXPECT_EQ(Render_Listing_Pdf(reinterpret_cast<const unsigned char *>(listing.data()), listing.size(), pdf.c_str(),
                                 dir.c_str()),
              1);
    ASSERT_EQ(std::system(("pdftotext " + pdf + " " + dir + "/damaged.txt").c_str()), 0);
    const std::string text = test_support::Read_Bytes(dir + "/damaged.txt");
    EXPECT_TRUE(Has(text, "unknown directive")) << text;
    EXPECT_TRUE(Has(text, "Danach")) << text;
}

// A 2 x 2 BMP of 24 bits per pixel, all red.
std::string Red_Bmp()
{
    std::string b = "BM";
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](uint16_t v) { b += static_cast<char>(v & 0xFF), b += static_cast<char>(v >> 8); };
    u32(70), u32(0), u32(54);                       // file size, reserved, pixel offset
    u32(40), u32(2), u32(2), u16(1), u16(24);       // header, width, height, planes, bits
    u32(0), u32(16), u32(2835), u32(2835), u32(0), u32(0);
    for (int row = 0; row < 2; ++row)
        b += std::string("\x00\x00\xFF\x00\x00\xFF\x00\x00", 8);
    return b;
}

TEST(ListingPdf, PicturesFromThePictureFolderAreEmbedded)
{
    const std::string dir = test_support::Scratch_Dir("listing_pdf_picture");
    ASSERT_TRUE(test_support::Write_Bytes(dir + "/rot.bmp", Red_Bmp()));
    const std::string with = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5 0 5\n27 1 4 %FONT%\\rot.bmp\n-1\n";
    const std::string without = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5 0 5\n27 1 4 %FONT%\\fehlt.bmp\n-1\n";
    const std::string pdf = dir + "/picture.pdf", pdf_missing = dir + "/missing.pdf";
    EXPECT_EQ(
        Render_Listing_Pdf(reinterpret_cast<const unsigned char *>(with.data()), with.size(), pdf.c_str(), dir.c_str()),
        0);
    EXPECT_EQ(Render_Listing_Pdf(reinterpret_cast<const unsigned char *>(without.data()), without.size(),
                                 pdf_missing.c_str(), dir.c_str()),
              0);
    EXPECT_TRUE(Has(test_support::Read_Bytes(pdf), "/Subtype /Image"));
    EXPECT_FALSE(Has(test_support::Read_Bytes(pdf_missing), "/Subtype /Image"));
}

TEST(ListingViewer, ViewAndPrintTheListingFile)
{
    const std::string dir = test_support::Scratch_Dir("listing_viewer");
    const std::string listing = dir + "/WAND_01.RBL";
    ASSERT_TRUE(test_support::Write_Bytes(listing, SAMPLE));
    EXPECT_EQ(Quick_RBL_View("WAND", (dir + "/missing.RBL").c_str()), 1);
    EXPECT_EQ(Quick_RBL_View("WAND", dir.c_str()), 1);   // a folder is no listing
    EXPECT_EQ(Quick_RBL_Print("WAND", (dir + "/missing.RBL").c_str()), 1);
    EXPECT_EQ(Quick_RBL_Print("WAND", listing.c_str()), 0);
    struct stat st;
    ASSERT_EQ(stat((dir + "/WAND_01.pdf").c_str(), &st), 0);
    EXPECT_GT(st.st_size, 1000);
    // A PDF that cannot be written (a folder in its place) fails.
    const std::string blocked = dir + "/BLOCK_01.RBL";
    ASSERT_TRUE(test_support::Write_Bytes(blocked, SAMPLE));
    ASSERT_EQ(mkdir((dir + "/BLOCK_01.pdf").c_str(), 0755), 0);
    EXPECT_EQ(Quick_RBL_Print("BLOCK", blocked.c_str()), 1);
}

// On the desktop the PDF opens with its default viewer: a fake xdg-open on
// PATH notes what it was given; without one the path is shown in a box.
TEST(ListingViewer, OpensThePdfWithTheDesktopViewerOrTellsWhereItIs)
{
    const std::string dir = test_support::Scratch_Dir("listing_desktop");
    const std::string listing = dir + "/WAND_01.RBL";
    ASSERT_TRUE(test_support::Write_Bytes(listing, SAMPLE));
    const std::string tools = dir + "/bin", noted = dir + "/opened.txt";
    ASSERT_EQ(mkdir(tools.c_str(), 0755), 0);
    ASSERT_TRUE(test_support::Write_Bytes(tools + "/xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > " + noted +
                                                                   ".part && /bin/mv " + noted + ".part " + noted +
                                                                   "\n"));
    ASSERT_EQ(chmod((tools + "/xdg-open").c_str(), 0755), 0);

    setenv("PATH", tools.c_str(), 1);
    Message_Log_Clear();
    EXPECT_EQ(Open_Listing_On_Desktop(listing.c_str()), 0);
    std::string args;
    for (int i = 0; i < 500 && (args = test_support::Read_Bytes(noted)).empty(); ++i)
        usleep(10000);
    EXPECT_EQ(args, dir + "/WAND_01.pdf|");  // one argument: the PDF, absolute
    EXPECT_TRUE(Message_Log().empty());

    setenv("PATH", (dir + "/none").c_str(), 1);
    EXPECT_EQ(Open_Listing_On_Desktop(listing.c_str()), 0);
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines.back(), dir + "/WAND_01.pdf");
    EXPECT_EQ(Open_Listing_On_Desktop((dir + "/missing.RBL").c_str()), 1);
}

}  // namespace

namespace {

std::vector<Listing_Box> Layout(const std::string &listing, const std::string &name, const std::string &pictures)
{
    const std::string dir = test_support::Scratch_Dir("listing_layout");
    std::vector<Listing_Box> boxes;
    EXPECT_GE(Render_Listing_Pdf_Layout(reinterpret_cast<const unsigned char *>(listing.data()), listing.size(),
                                        (dir + "/" + name + ".pdf").c_str(), pictures.c_str(), &boxes),
              0);
    return boxes;
}

// The whole lines and drawings alone.
std::vector<Listing_Box> Whole_Layout(const std::string &listing, const std::string &name, const std::string &pictures)
{
    return listing_layout::Whole(Layout(listing, name, pictures));
}

}  // namespace

// The page head's side-by-side blocks: the version line at 13 cm beside
// the title, a block of text and a picture beside it (stored and restored
// y, the margin after the widest line), a pull-up that would reach into the
// title, a picture larger than its window and a drawing whose text stands
// above its window.  Nothing may overlap, and the picture stands right of
// the text, below the title, and the next text below the picture.
TEST(ListingPdfLayout, SideBySideBlocksAndDrawingsDoNotOverlap)
{
    const std::string listing = "#RBL_storeYPosition 1\n"
                                "#RBL_setMarginsCM 0x1 13.0000 0.0000\n"
                                "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SV 1.0\n#END_OF_TEXT\n"
                                "#RBL_restoreYPosition 1\n"
                                "#RBL_setMarginsCM 0x1 0.0000 0.0000\n"
                                "#SHOWTABLE\n1 1 0\n Titel der Wand\n Untertitel\n0 0 -1 -1\n#END_OF_TEXT\n"
                                "#RBL_setYPositionCM 1 -0.6000\n"
                                "#RBL_setYPositionCM 1 -0.6000\n"
                                "#RBL_storeYPosition 6\n"
                                "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zeile eins der Abmessungen\n Zeile zwei\n#END_OF_TEXT\n"
                                "#RBL_restoreYPosition 6\n"
                                "#RBL_pushMargins\n"
                                "#RBL_setMarginsChar 0x80001 1.0000 0 0 0\n"
                                "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 8.0 0.0 4.5\n27 0.0 4.5 %FONT%\\big.png\n-1\n"
                                "#RBL_popMargins 0x0\n"
                                "#RBL_setYPositionCM 4 0.0000\n"
                                "#RBL_setYPositionCM 1 -0.6000\n"
                                "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Text unter dem Bild\n#END_OF_TEXT\n"
                                "#RBL_setYPositionCM 1 -0.5000\n"
                                "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.0 6.0 0.0 2.0\n"
                                " 13 0.3\n 9 0.2 2.0 0.2 2.0 201 «Skizze»\n 1 0.0 1.0 6.0 1.0\n -1\n"
                                "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Text unter der Skizze\n#END_OF_TEXT\n";
    // A picture of 16 x 9 cm at 150 dpi, twice the window's size.
    const std::string dir = test_support::Scratch_Dir("listing_layout_pictures");
    const int w = 945, h = 531;
    // An uncompressed PNG is too long to spell here: the BMP form is simple.
    std::string bmp(54 + static_cast<size_t>(((w * 3 + 3) / 4) * 4) * h, 'Ç');
    auto put32 = [&](size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k)
            bmp[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    };
    bmp[0] = 'B', bmp[1] = 'M';
    put32(2, static_cast<uint32_t>(bmp.size()));
    put32(6, 0), put32(10, 54), put32(14, 40), put32(18, w), put32(22, h);
    bmp[26] = 1, bmp[27] = 0, bmp[28] = 24, bmp[29] = 0;
    for (size_t at = 30; at < 54; at += 4)
        put32(at, 0);
    ASSERT_TRUE(test_support::Write_Bytes(dir + "/big.png", bmp));   // a BMP under another name
    std::vector<Listing_Box> boxes = Whole_Layout(listing, "side_by_side", dir);
    EXPECT_EQ(listing_layout::Overlaps(boxes), "");
    ASSERT_GE(boxes.size(), 8u);
    const Listing_Box *picture = nullptr, *below = nullptr, *title = nullptr, *sketch = nullptr;
    for (const Listing_Box &b : boxes) {
        if (b.graphic && !picture)
            picture = &b;
        else if (b.graphic)
            sketch = &b;
    }
    title = &boxes[1];
    below = &boxes[boxes.size() - 1];
    ASSERT_TRUE(picture && sketch);
    // Beside the text: its left edge right of the widest text line, its
    // size the window's (8 x 4.5 cm), not the picture's own.
    EXPECT_GT(picture->x0, boxes[2].x1);
    EXPECT_NEAR(picture->x1 - picture->x0, 8.0, 0.05);
    EXPECT_NEAR(picture->y1 - picture->y0, 4.5, 0.05);
    EXPECT_GE(picture->y0, title->y1 - 0.005);
    // The text after the side-by-side blocks stands below both.
    EXPECT_GE(boxes[boxes.size() - 3].y0, picture->y1 - 0.005);
    // The sketch's text above its window is part of its box, and the box
    // starts below the line before it.
    EXPECT_LT(sketch->y1 - sketch->y0 - 2.0, 0.5);
    EXPECT_GT(sketch->y1 - sketch->y0, 2.0 + 0.1);
    EXPECT_GE(below->y0, sketch->y1 - 0.005);
}

// Both demo listings: on every page no text line reaches into another or
// into a drawing, no drawing into another, nothing off the paper.
TEST(ListingPdfLayout, DemoListingsHaveNoOverlaps)
{
    for (const char *name : {"din", "ec6"}) {
        SCOPED_TRACE(name);
        const std::string listing =
            test_support::Read_Bytes(std::string(WALL_SOURCE_DIR) + "/tests/data/demo_listing/" + name + ".RBL");
        ASSERT_FALSE(listing.empty());
        std::vector<Listing_Box> boxes =
            Whole_Layout(listing, name, std::string(WALL_SOURCE_DIR) + "/data/private/font");
        EXPECT_GT(boxes.size(), 500u);
        int drawings = 0;
        for (const Listing_Box &b : boxes)
            drawings += b.graphic;
        EXPECT_GE(drawings, 4);
        EXPECT_EQ(listing_layout::Overlaps(boxes), "");
    }
}

// The box mark of boxed texts (the conclusion "Fazit"): 3328 opens the
// frame, 1280 stands before each framed line, 1792 closes it.  Read without
// a mark, drawn as a frame: box signs in the text, frame lines in the PDF
// around the lines (the lines' boxes stay inside the frame's width).
TEST(ListingText, BoxedTextIsFramed)
{
    const std::string listing = "#SHOWTABLE\n0 1 0\n ╬HFazit\n0 0 -1 -1\n"
                                " ╬{╬R3328}\n"
                                " ╬{╬R1280} Maximale Ausnutzung U╬\\max╬r = 0.300 \n"
                                " ╬{╬R1280} ╬HBeachte:\n"
                                " ╬{╬R1792}\n#END_OF_TEXT\n";
    int marks = -1;
    const std::string text = Text(listing, &marks);
    EXPECT_EQ(marks, 0) << text;
    const std::string bar = U8(u8"│");
    EXPECT_TRUE(Has(text, U8(u8"┌─"))) << text;
    EXPECT_TRUE(Has(text, U8(u8"─┐\n"))) << text;
    EXPECT_TRUE(Has(text, bar + " Maximale Ausnutzung U_max = 0.300 ")) << text;
    EXPECT_TRUE(Has(text, bar + " Beachte:")) << text;
    EXPECT_TRUE(Has(text, U8(u8"└─"))) << text;
    // Both framed lines end at the frame's right edge in the same column.
    size_t first = text.find(bar + " Maximale"), second = text.find(bar + " Beachte");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    std::string l1 = text.substr(first, text.find('\n', first) - first);
    std::string l2 = text.substr(second, text.find('\n', second) - second);
    EXPECT_EQ(l1.size(), l2.size());
    std::vector<Listing_Box> boxes = Layout(listing, "boxed", "");
    EXPECT_EQ(listing_layout::Overlaps(boxes), "");
}

namespace {

const Listing_Box *Find(const std::vector<Listing_Box> &boxes, Listing_Box::Piece piece, const std::string &text)
{
    for (const Listing_Box &b : boxes)
        if (b.piece == piece && b.text == text)
            return &b;
    return nullptr;
}

}  // namespace

// A drawing whose window runs downward (y0 = 4.5 at the bottom, y1 = 0 at
// the top, as the wind protocol writes it) reads top to bottom as its y
// values grow: its first text stands above its last, and an index placed
// 0.05 lower stands below its letter.  The same items in an upward window
// stand the other way up.
TEST(ListingPdfLayout, DownwardWindowKeepsItsDirection)
{
    const std::string items = " 13 0.3\n 2 0.05 0.35 «Basisdaten»\n 2 0.05 4.0 «Bodenprofil»\n"
                              " 2 9.7 1.0 «h   =»\n 13 0.2\n 2 9.9 1.05 «g»\n -1\n";
    for (bool downward : {true, false}) {
        SCOPED_TRACE(downward ? "downward" : "upward");
        const std::string listing = std::string("#SHOWGRAFIC\n1 0 0\n Protokoll\n0 0 0\n-1\n") +
                                    (downward ? "0 15.00 4.50 0\n" : "0 15.00 0 4.50\n") + items;
        std::vector<Listing_Box> boxes = Layout(listing, downward ? "downward" : "upward", "");
        const Listing_Box *first = Find(boxes, Listing_Box::DRAWING_TEXT, "Basisdaten");
        const Listing_Box *last = Find(boxes, Listing_Box::DRAWING_TEXT, "Bodenprofil");
        const Listing_Box *letter = Find(boxes, Listing_Box::DRAWING_TEXT, "h   =");
        const Listing_Box *index = Find(boxes, Listing_Box::DRAWING_TEXT, "g");
        ASSERT_TRUE(first && last && letter && index);
        // Baselines in cm from the page's top: 3.65 cm apart either way.
        EXPECT_NEAR(std::fabs(last->y1 - first->y1), 3.65, 0.01);
        EXPECT_EQ(first->y1 < last->y1, downward);
        EXPECT_EQ(index->y1 > letter->y1, downward);
        EXPECT_NEAR(std::fabs(index->y1 - letter->y1), 0.05, 0.005);
        // Both inside the drawing's box, which the layout reports first.
        const Listing_Box *drawing = nullptr;
        for (const Listing_Box &b : boxes)
            if (b.graphic && b.piece == Listing_Box::WHOLE)
                drawing = &b;
        ASSERT_TRUE(drawing);
        EXPECT_GE(first->y0, drawing->y0 - 0.005);
        EXPECT_LE(last->y1, drawing->y1 + 0.005);
    }
}

// A table with one row wider than the page is condensed as a whole, with
// one factor: the cells of every row start where the cells of the other
// rows in their column start (the columns the writer padded them to, 0, 30
// and 60 characters, all times the same factor).  A legend of the same
// width keeps one size for all its lines.
TEST(ListingPdfLayout, CondensedTableKeepsItsColumnsInLine)
{
    const std::string pad(28, ' ');
    std::string listing = "#SHOWTABLE\n0 0 2\n"
                          " Legende: eine kurze Zeile\n"
                          " Legende: " +
                          std::string(100, 'x') +
                          "\n"
                          "1 0 -1 -1\n";
    const char *rows[] = {"Spalte A", "a1", "a2", "a3"};
    for (int r = 0; r < 4; ++r) {
        std::string a = rows[r], b = std::string("B") + std::to_string(r), c = std::string("C") + std::to_string(r);
        std::string line = " " + a + std::string(30 - a.size(), ' ') + b + std::string(30 - b.size(), ' ') + c;
        if (r == 2)
            line += std::string(40, 'w');   // 102 signs: wider than the 85 of the page
        listing += line + "\n";
    }
    listing += "#END_OF_TEXT\n";
    std::vector<Listing_Box> boxes = Layout(listing, "condensed", "");
    EXPECT_EQ(listing_layout::Overlaps(boxes), "");
    // The cells of each column, row by row.
    std::vector<double> column_b, column_c;
    for (const Listing_Box &b : boxes) {
        if (b.piece != Listing_Box::CELL)
            continue;
        if (b.text[0] == 'B')
            column_b.push_back(b.x0);
        if (b.text[0] == 'C')
            column_c.push_back(b.x0);
    }
    ASSERT_EQ(column_b.size(), 4u);
    ASSERT_EQ(column_c.size(), 4u);
    // The factor: the widest row is 60 + 2 + 40 = 102 signs (the text's
    // leading blank is not drawn) on 17 cm of text: 17 / 20.4 = 0.8333.
    const double factor = 17.0 / (102 * 0.2);
    for (int r = 0; r < 4; ++r) {
        EXPECT_NEAR(column_b[r] - 2.0, 30 * 0.2 * factor, 0.01) << "row " << r;
        EXPECT_NEAR(column_c[r] - 2.0, 60 * 0.2 * factor, 0.01) << "row " << r;
    }
    // The legend: its short line (25 signs) condensed as its long one (9 +
    // 100 signs), at the long line's factor 17 / (109 x 0.2).
    const Listing_Box *short_line = Find(boxes, Listing_Box::WHOLE, "Legende: eine kurze Zeile");
    ASSERT_TRUE(short_line);
    EXPECT_NEAR(short_line->x1 - short_line->x0, 25 * 0.2 * 17.0 / (109 * 0.2), 0.05);
}

// The left table of a side-by-side pair would run onto the next page: the
// pair moves there together, both columns start at the top of the same
// page, the right one beside the left one, and the text after the pair
// stands below both.
TEST(ListingPdfLayout, SideBySidePairMovesToTheNextPageTogether)
{
    std::string listing = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
    for (int i = 1; i <= 62; ++i)
        listing += " Fuelltext Zeile " + std::to_string(i) + "\n";
    listing += "#END_OF_TEXT\n#RBL_storeYPosition 6\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
    for (int i = 1; i <= 12; ++i)
        listing += " links " + std::to_string(i) + "\n";
    listing += "#END_OF_TEXT\n#RBL_restoreYPosition 6\n#RBL_pushMargins\n#RBL_setMarginsChar 0x80001 1.0000 0 0 0\n"
               "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n rechts 1\n rechts 2\n rechts 3\n#END_OF_TEXT\n"
               "#RBL_popMargins 0x0\n#RBL_setYPositionCM 4 0.0000\n"
               "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n danach\n#END_OF_TEXT\n";
    std::vector<Listing_Box> boxes = Layout(listing, "pair_break", "");
    EXPECT_EQ(listing_layout::Overlaps(boxes), "");
    const Listing_Box *filler = Find(boxes, Listing_Box::WHOLE, "Fuelltext Zeile 62");
    const Listing_Box *left = Find(boxes, Listing_Box::WHOLE, "links 1");
    const Listing_Box *left_end = Find(boxes, Listing_Box::WHOLE, "links 12");
    const Listing_Box *right = Find(boxes, Listing_Box::WHOLE, "rechts 1");
    const Listing_Box *after = Find(boxes, Listing_Box::WHOLE, "danach");
    ASSERT_TRUE(filler && left && left_end && right && after);
    EXPECT_EQ(filler->page, 1);
    EXPECT_EQ(left->page, 2);
    EXPECT_EQ(left_end->page, 2);
    EXPECT_EQ(right->page, left->page);
    EXPECT_NEAR(right->y0, left->y0, 0.005);
    EXPECT_GT(right->x0, left->x1);
    EXPECT_EQ(after->page, 2);
    EXPECT_GE(after->y0, left_end->y1);
}

// Three rules of the reader that the writers of this program do not use
// but listings of the family carry: line ends CR LF (a listing written in
// the desktop's text mode) read as LF; spacing and tab stops given in
// characters (unit code 1) are 0.2 cm a character, not lines; a tab mark
// exactly at a tab stop goes on to the next stop.
TEST(ListingText, CrLfCharacterUnitsAndTabStopAtTheColumn)
{
    std::string crlf;
    for (char c : SAMPLE) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    int marks = -1;
    const std::string with_lf = Text(SAMPLE), with_crlf = Text(crlf, &marks);
    EXPECT_EQ(marks, 0) << with_crlf;
    EXPECT_EQ(with_crlf, with_lf);
    std::vector<Listing_Box> lf_boxes = Layout(SAMPLE, "lf", ""), crlf_boxes = Layout(crlf, "crlf", "");
    EXPECT_EQ(crlf_boxes.size(), lf_boxes.size());

    // Space before 5 characters = 1.0 cm: round(1.0 / 0.38) = 3 blank
    // lines (as lines it would be 1.9 cm, 5 blank lines); tab stops at 4
    // and 10 characters (as lines 7.6 and 19).
    const std::string paragraph = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n oben\n#END_OF_TEXT\n"
                                  "\n#SHOWPARA\n0x50\n4\n1 5\n0x0 2\n1 4\n1 10\n-1\n"
                                  " abcd╬tX╬tY\n ab╬tZ\n abcdefghijklmnopqr╬tW\n#END_OF_TEXT\n0x0\n-1\n";
    const std::string text = Text(paragraph, &marks);
    EXPECT_EQ(marks, 0) << text;
    // "oben", then the three blank lines of the space before (in place of
    // the table's one).
    EXPECT_TRUE(Has(text, "oben\n\n\n\nabcd")) << text;
    // "abcd" ends at column 4, a tab stop: X goes on to the stop at 10, Y
    // to the next every 8 characters past the last stop (18); "ab" ends at
    // 2: Z at the stop 4.
    EXPECT_TRUE(Has(text, "\nabcd      X       Y\n")) << text;
    EXPECT_TRUE(Has(text, "\nab  Z\n")) << text;
    // 18 signs end at a stop of the repeat past the last one: W at 26.
    EXPECT_TRUE(Has(text, "\nabcdefghijklmnopqr        W\n")) << text;
    // The PDF places the same columns: X 10 characters (2.0 cm) and Z 4
    // characters (0.8 cm) right of the line's start.
    std::vector<Listing_Box> boxes = Layout(paragraph, "tab_stops", "");
    const Listing_Box *x_line = Find(boxes, Listing_Box::WHOLE, "abcd X Y");
    const Listing_Box *z_line = Find(boxes, Listing_Box::WHOLE, "ab Z");
    const Listing_Box *top = Find(boxes, Listing_Box::WHOLE, "oben");
    ASSERT_TRUE(x_line && z_line && top);
    EXPECT_NEAR(x_line->x1 - x_line->x0, 19 * 0.2, 0.05);
    EXPECT_NEAR(z_line->x1 - z_line->x0, 5 * 0.2, 0.05);
    // The space before: 1.0 cm after the table's 0.5 cm gap.
    EXPECT_NEAR(x_line->y0 - top->y1, 0.5 + 1.0, 0.01);
}

// A hint longer than the frame's box widens the whole frame in the text
// rendering: the top, every framed line and the bottom end in one column.
TEST(ListingText, LongHintKeepsTheFramesRightEdgeInLine)
{
    const std::string hint = " Die Berechnung wurde senkrecht zur Wandebene durchgeführt, die Tragfähigkeit parallel "
                             "zur Wand ist ggf. zu prüfen ! ";
    const std::string listing = "#SHOWTABLE\n1 0 0\n Fazit\n0 0 -1 -1\n ╬{╬R3328}\n"
                                " ╬{╬R1280} Maximale Ausnutzung U╬\\max╬r = 0.300 \n"
                                " ╬{╬R1280}" +
                                hint + "\n ╬{╬R1792}\n#END_OF_TEXT\n";
    int marks = -1;
    const std::string text = Text(listing, &marks);
    EXPECT_EQ(marks, 0) << text;
    // The frame's four lines, measured in signs.
    std::vector<size_t> widths;
    size_t at = 0;
    while ((at = text.find('\n', at)) != std::string::npos) {
        size_t next = text.find('\n', at + 1);
        if (next == std::string::npos)
            break;
        const std::string line = text.substr(at + 1, next - at - 1);
        if (Has(line, U8(u8"┌")) || Has(line, U8(u8"│")) || Has(line, U8(u8"└"))) {
            size_t signs = 0;
            for (unsigned char c : line)
                signs += (c & 0xC0) != 0x80;
            widths.push_back(signs);
        }
        at = next;
    }
    ASSERT_EQ(widths.size(), 4u) << text;
    for (size_t w : widths)
        EXPECT_EQ(w, widths[0]) << text;
    // Wider than the page's 85 signs: the hint (without its blanks at the
    // end) and one blank before the right edge.
    EXPECT_GT(widths[0], 85u) << text;
}
