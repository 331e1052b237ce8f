// The listing viewer: text rendering of every block and layout line, the
// glyph slots, damaged listings (marked, never a crash), and the PDF read
// back with poppler's pdftotext.
#include <gtest/gtest.h>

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

std::string Text(const std::string &listing, int *marks = nullptr) {
    std::string out;
    int n = Render_Listing_Text(reinterpret_cast<const unsigned char *>(listing.data()), listing.size(), out);
    if (marks) *marks = n;
    return out;
}

bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// A listing with every kind of block the writers of the program produce.
const std::string SAMPLE =
    "#NEWPAGE\n"
    "#RBL_setFlags 0x380\n"
    "#RBL_setLayout 0x1011\n"
    "#CONTENTS\n"
    " POS. 12: Wand im EG \n"
    "#RBL_setBookmark 0 \xAEVorschriften\xAF\n"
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
    " 2 1.000000 1.000000 \xAEN╬\\Ed╬r\xAF\n"
    " 9 6.0 4.0 6.0 4.0 210 \xAEMitte\xAF\n"
    " 14 90.0 0\n"
    " 10 8.0 4.0 8.0 4.0 466 \xAEsenkrecht\xAF\n"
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
    "2 0.5 0.5 \xAELastfall 1\xAF\n"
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

TEST(ListingText, RendersEveryBlockOfASampleListing) {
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

TEST(ListingText, GlyphSlotsAndCodePage437) {
    struct Case {
        const char *byte;
        const char8_t *sign;
    };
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
    for (const Case &c : cases) {
        std::string listing = std::string("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n x") + c.byte + "y\n#END_OF_TEXT\n";
        EXPECT_EQ(Text(listing), "x" + U8(c.sign) + "y\n") << static_cast<int>(static_cast<unsigned char>(c.byte[0]));
    }
}

TEST(ListingText, IndexesInReadableForm) {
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
TEST(ListingText, DamagedListingsAreMarkedAndTheRestRendered) {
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
        {"tab positions", "#SHOWTABLE\n0 0 0\n1 0 -1 -1 3\n 1 2\n a\n#END_OF_TEXT\n" + after,
         "tab positions"},
        {"table not closed", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n offen\n" + after, "not closed before"},
        {"paragraph attributes", "#SHOWPARA\nkaputt\n-1\n text\n#END_OF_TEXT\n0x0\n-1\n" + after,
         "attributes"},
        {"paragraph without -1", "#SHOWPARA\n0x0\n4\n-1\n text\n#END_OF_TEXT\n0x0\n" + after,
         "without its closing -1"},
        {"break word", "#SHOWPARA\n0x0\n4\n-1\n text\n#END_OF_TEXT\nzz\n" + after, "break word"},
        {"graphic window", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n1 2\n-1\n" + after, "window"},
        {"graphic item", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 1 a b c d\n-1\n" + after,
         "damaged graphic item"},
        {"graphic not closed", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n 1 0 0 1 1\n" + after,
         "graphic block not closed"},
        {"inline object", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n a ╬{╬R 99 } b\n#END_OF_TEXT\n" + after,
         "damaged inline object"},
        {"open inline object", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n a ╬{╬L 0\n#END_OF_TEXT\n" + after,
         "without its closing brace"},
        {"stray end", "#END_OF_TEXT\n" + after, "#END_OF_TEXT outside any block"},
        {"stray numbers", "0x0\n" + after, "line outside any block"},
        {"damaged picture bytes", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n75 0x1000 1 1 \xAE.png\xAF {\nzz\n}\n-1\n" + after,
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
TEST(ListingText, EveryCutAndFlippedByteIsRendered) {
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
    const std::string binary("\x00\xFF\xCE\n#\n\xCE{\n", 9);
    Render_Listing_Text(reinterpret_cast<const unsigned char *>(binary.data()), binary.size(), out);
}

TEST(ListingPdf, PathBesideTheListing) {
    struct Case {
        const char *listing, *pdf;
    };
    const Case cases[] = {
        {"/job/WAND_01.RBL", "/job/WAND_01.pdf"}, {"/job/wand_01.rbl", "/job/wand_01.pdf"},
        {"/job/WAND", "/job/WAND.pdf"},          {"/a.RBL/WAND", "/a.RBL/WAND.pdf"},
    };
    for (const Case &c : cases) EXPECT_EQ(Listing_Pdf_Path(c.listing), c.pdf) << c.listing;
}

bool Have_Tool(const char *tool) {
    std::string probe = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(probe.c_str()) == 0;
}

// The PDF read back: headings, table values and indexes are text of the
// pages; the outline carries the bookmark; page 1 goes to a PNG for a
// person to look at.
TEST(ListingPdf, HeadingsValuesAndOutlineReadBack) {
    if (!Have_Tool("pdftotext") || !Have_Tool("pdftoppm"))
        GTEST_SKIP() << "poppler-utils missing: run scripts/install_deps.sh";
    const std::string dir = test_support::Scratch_Dir("listing_pdf");
    const std::string pdf = dir + "/sample.pdf";
    EXPECT_EQ(Render_Listing_Pdf(reinterpret_cast<const unsigned char *>(SAMPLE.data()), SAMPLE.size(),
                                 pdf.c_str(), dir.c_str()),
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
    ASSERT_EQ(std::system(("pdftoppm -r 50 -png -f 1 -l 1 " + pdf + " " + std::string(WALL_BINARY_DIR) +
                           "/listing_sample_page")
                              .c_str()),
              0);
}

TEST(ListingPdf, DamagedListingStillGivesAPdf) {
    if (!Have_Tool("pdftotext")) GTEST_SKIP() << "poppler-utils missing: run scripts/install_deps.sh";
    const std::string dir = test_support::Scratch_Dir("listing_pdf_damaged");
    const std::string listing = "#SHOWFOO\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5 0 5\n 38 2 -1 0 0\n"
                                " 1  1e300 0 0 1\n 13 0\n 2 0 0 \xAEx\xAF\n-1\n"
                                "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Danach\n#END_OF_TEXT\n";
    const std::string pdf = dir + "/damaged.pdf";
    EXPECT_EQ(Render_Listing_Pdf(reinterpret_cast<const unsigned char *>(listing.data()), listing.size(),
                                 pdf.c_str(), dir.c_str()),
              1);
    ASSERT_EQ(std::system(("pdftotext " + pdf + " " + dir + "/damaged.txt").c_str()), 0);
    const std::string text = test_support::Read_Bytes(dir + "/damaged.txt");
    EXPECT_TRUE(Has(text, "unknown directive")) << text;
    EXPECT_TRUE(Has(text, "Danach")) << text;
}

// A 2 x 2 BMP of 24 bits per pixel, all red.
std::string Red_Bmp() {
    std::string b = "BM";
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](uint16_t v) { b += static_cast<char>(v & 0xFF), b += static_cast<char>(v >> 8); };
    u32(70), u32(0), u32(54);                       // file size, reserved, pixel offset
    u32(40), u32(2), u32(2), u16(1), u16(24);       // header, width, height, planes, bits
    u32(0), u32(16), u32(2835), u32(2835), u32(0), u32(0);
    for (int row = 0; row < 2; ++row) b += std::string("\x00\x00\xFF\x00\x00\xFF\x00\x00", 8);
    return b;
}

TEST(ListingPdf, PicturesFromThePictureFolderAreEmbedded) {
    const std::string dir = test_support::Scratch_Dir("listing_pdf_picture");
    ASSERT_TRUE(test_support::Write_Bytes(dir + "/rot.bmp", Red_Bmp()));
    const std::string with = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5 0 5\n27 1 4 %FONT%\\rot.bmp\n-1\n";
    const std::string without = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5 0 5\n27 1 4 %FONT%\\fehlt.bmp\n-1\n";
    const std::string pdf = dir + "/picture.pdf", pdf_missing = dir + "/missing.pdf";
    EXPECT_EQ(Render_Listing_Pdf(reinterpret_cast<const unsigned char *>(with.data()), with.size(), pdf.c_str(),
                                 dir.c_str()),
              0);
    EXPECT_EQ(Render_Listing_Pdf(reinterpret_cast<const unsigned char *>(without.data()), without.size(),
                                 pdf_missing.c_str(), dir.c_str()),
              0);
    EXPECT_TRUE(Has(test_support::Read_Bytes(pdf), "/Subtype /Image"));
    EXPECT_FALSE(Has(test_support::Read_Bytes(pdf_missing), "/Subtype /Image"));
}

TEST(ListingViewer, ViewAndPrintTheListingFile) {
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
TEST(ListingViewer, OpensThePdfWithTheDesktopViewerOrTellsWhereItIs) {
    const std::string dir = test_support::Scratch_Dir("listing_desktop");
    const std::string listing = dir + "/WAND_01.RBL";
    ASSERT_TRUE(test_support::Write_Bytes(listing, SAMPLE));
    const std::string tools = dir + "/bin", noted = dir + "/opened.txt";
    ASSERT_EQ(mkdir(tools.c_str(), 0755), 0);
    ASSERT_TRUE(test_support::Write_Bytes(tools + "/xdg-open",
                                          "#!/bin/sh\nprintf '%s|' \"$@\" > " + noted + ".part && /bin/mv " + noted +
                                              ".part " + noted + "\n"));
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

std::vector<Listing_Box> Layout(const std::string &listing, const std::string &name,
                                const std::string &pictures) {
    const std::string dir = test_support::Scratch_Dir("listing_layout");
    std::vector<Listing_Box> boxes;
    EXPECT_GE(Render_Listing_Pdf_Layout(reinterpret_cast<const unsigned char *>(listing.data()), listing.size(),
                                        (dir + "/" + name + ".pdf").c_str(), pictures.c_str(), &boxes),
              0);
    return boxes;
}

}  // namespace

// The page head's side-by-side blocks: the version line at 13 cm beside
// the title, a block of text and a picture beside it (stored and restored
// y, the margin after the widest line), a pull-up that would reach into the
// title, a picture larger than its window and a drawing whose text stands
// above its window.  Nothing may overlap, and the picture stands right of
// the text, below the title, and the next text below the picture.
TEST(ListingPdfLayout, SideBySideBlocksAndDrawingsDoNotOverlap) {
    const std::string listing =
        "#RBL_storeYPosition 1\n"
        "#RBL_setMarginsCM 0x1 13.0000 0.0000\n"
        "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCESV 1.0\n#END_OF_TEXT\n"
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
        " 13 0.3\n 9 0.2 2.0 0.2 2.0 201 \xAESkizze\xAF\n 1 0.0 1.0 6.0 1.0\n -1\n"
        "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Text unter der Skizze\n#END_OF_TEXT\n";
    // A picture of 16 x 9 cm at 150 dpi, twice the window's size.
    const std::string dir = test_support::Scratch_Dir("listing_layout_pictures");
    const int w = 945, h = 531;
    // An uncompressed PNG is too long to spell here: the BMP form is simple.
    std::string bmp(54 + static_cast<size_t>(((w * 3 + 3) / 4) * 4) * h, '\x80');
    auto put32 = [&](size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k) bmp[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    };
    bmp[0] = 'B', bmp[1] = 'M';
    put32(2, static_cast<uint32_t>(bmp.size()));
    put32(6, 0), put32(10, 54), put32(14, 40), put32(18, w), put32(22, h);
    bmp[26] = 1, bmp[27] = 0, bmp[28] = 24, bmp[29] = 0;
    for (size_t at = 30; at < 54; at += 4) put32(at, 0);
    ASSERT_TRUE(test_support::Write_Bytes(dir + "/big.png", bmp));   // a BMP under another name
    std::vector<Listing_Box> boxes = Layout(listing, "side_by_side", dir);
    EXPECT_EQ(listing_layout::Overlaps(boxes), "");
    ASSERT_GE(boxes.size(), 8u);
    const Listing_Box *picture = nullptr, *below = nullptr, *title = nullptr, *sketch = nullptr;
    for (const Listing_Box &b : boxes) {
        if (b.graphic && !picture) picture = &b;
        else if (b.graphic) sketch = &b;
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
TEST(ListingPdfLayout, DemoListingsHaveNoOverlaps) {
    for (const char *name : {"din", "ec6"}) {
        SCOPED_TRACE(name);
        const std::string listing =
            test_support::Read_Bytes(std::string(WALL_SOURCE_DIR) + "/tests/data/demo_listing/" + name + ".RBL");
        ASSERT_FALSE(listing.empty());
        std::vector<Listing_Box> boxes =
            Layout(listing, name, std::string(WALL_SOURCE_DIR) + "/data/private/font");
        EXPECT_GT(boxes.size(), 500u);
        int drawings = 0;
        for (const Listing_Box &b : boxes) drawings += b.graphic;
        EXPECT_GE(drawings, 4);
        EXPECT_EQ(listing_layout::Overlaps(boxes), "");
    }
}

// The box mark of boxed texts (the conclusion "Fazit"): 3328 opens the
// frame, 1280 stands before each framed line, 1792 closes it.  Read without
// a mark, drawn as a frame: box signs in the text, frame lines in the PDF
// around the lines (the lines' boxes stay inside the frame's width).
TEST(ListingText, BoxedTextIsFramed) {
    const std::string listing = "#SHOWTABLE\n0 1 0\n \xCEHFazit\n0 0 -1 -1\n"
                                " \xCE{\xCER3328}\n"
                                " \xCE{\xCER1280} Maximale Ausnutzung U\xCE\\max\xCEr = 0.300 \n"
                                " \xCE{\xCER1280} \xCEHBeachte:\n"
                                " \xCE{\xCER1792}\n#END_OF_TEXT\n";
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
