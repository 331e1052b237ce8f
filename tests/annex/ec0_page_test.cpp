// The EC 0 page of the annex editor on its sheet, scripted: a factor typed
// and confirmed reaches the group, typed and cancelled leaves it; the
// sections and edits by the registry entry of the running program; the
// picture of the page for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "dialog/view_internal.h"
#include "tests/annex/annex_page_fixture.h"

namespace {

using annex_pages::VIEW_X;
using annex_pages::VIEW_Y;

class EC0Page : public annex_pages::Page_Test {
protected:
    EC0_Record record{};

    void SetUp() override
    {
        Page_Test::SetUp();
        Reset_EC0_Params(&record);
    }
    // Ends the edit with a click on the picture's heading.
    static void Type_Into(int x, int y, const std::string &text) { Page_Test::Type_Into(x, y, text, 400, 44); }
    void Registry(const std::string &text) { Page_Test::Registry("APP0101.DEF", text); }
    int Page_View()
    {
        Page_Test::Page_View();
        return view;
    }
    // Indexes of the values the page binds, and its picture files.
    void Elements(int view, std::set<int> *values, std::set<std::string> *pictures, std::string *texts)
    {
        for (const View_Element *e = View_Record(view)->first; e; e = e->next) {
            if (e->kind == VIEW_FLOAT_EDIT)
                values->insert(static_cast<int>(std::get<View_Float_Edit_Payload>(e->payload).number - record.value));
            if (e->kind == VIEW_BITMAP)
                pictures->insert(View_Element_Text(e));
            if (e->kind == VIEW_TEXT)
                *texts += std::string(View_Element_Text(e)) + "\n";
        }
    }
};

TEST_F(EC0Page, FactorTypedAndConfirmed)
{
    // gamma_G,sup of the persistent situation: the first edit of the page
    // (x 262, first line y 124).
    Type_Into(262, 124, "1.4");
    const std::string png = test_support::Scratch_Dir("ec0_page") + "/ec0_page.png";
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    Confirm();
    EXPECT_EQ(Edit_EC0_Group(&record, 1), 1);
    EXPECT_DOUBLE_EQ(record.value[EC0_Building(EC0_PERSISTENT, 0)], 1.4);
    EXPECT_DOUBLE_EQ(record.value[EC0_Building(EC0_PERSISTENT, 0) + 1], 1.0);
    EXPECT_DOUBLE_EQ(record.value[EC0_Building(EC0_PERSISTENT, 1)], 1.5);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);

    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "ec0_page.png"), &shot));
    // The head band of the buildings (83, 217, 190), left of its title.
    const long band = shot.Pixel(VIEW_X + 40, VIEW_Y + 10);
    EXPECT_TRUE((band >> 16) < 120 && ((band >> 8) & 0xFF) > 180 && (band & 0xFF) > 150) << std::hex << band;
    // The picture's table head (light blue) under "Einwirkungsart" and the
    // white value cell with the typed value's ink.
    const long head = shot.Pixel(VIEW_X + 200, VIEW_Y + 100);
    EXPECT_TRUE((head & 0xFF) > 230 && (head >> 16) > 200 && (head >> 16) < 240) << std::hex << head;
    int ink = 0, white = 0;
    for (int y = VIEW_Y + 112; y <= VIEW_Y + 128; y++)
        for (int x = VIEW_X + 258; x <= VIEW_X + 304; x++) {
            ink += shot.Pixel(x, y) == 0;
            white += shot.Pixel(x, y) == 0xFFFFFF;
        }
    EXPECT_GT(ink, 20);
    EXPECT_GT(white, 300);
}

// A program whose rule word of group 0 is 01 sees the bridges only: their
// section head at the top, the persistent table below it (first line at
// y 30 + 72).
TEST_F(EC0Page, BridgeFactorTypedAndConfirmed)
{
    Registry("#NADS -1\n01 0 0 0 0 0 0 0 0 0\n");
    Type_Into(262, 102, "1.4");  // gamma_G,sup of the bridges
    const std::string png = test_support::Scratch_Dir("ec0_bridges") + "/ec0_page_bridges.png";
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    Confirm();
    EXPECT_EQ(Edit_EC0_Group(&record, 1), 1);
    EXPECT_DOUBLE_EQ(record.value[EC0_Bridge(EC0_PERSISTENT, 0)], 1.4);
    EXPECT_DOUBLE_EQ(record.value[EC0_Building(EC0_PERSISTENT, 0)], 1.35);  // the standard value, untouched

    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "ec0_page_bridges.png"), &shot));
    const long band = shot.Pixel(VIEW_X + 40, VIEW_Y + 10);
    EXPECT_TRUE((band >> 16) < 120 && ((band >> 8) & 0xFF) > 180) << std::hex << band;
    // The title of the bridge tables' picture (x 4, baseline 30 + 15) in ink.
    int ink = 0;
    for (int y = VIEW_Y + 35; y <= VIEW_Y + 47; y++)
        for (int x = VIEW_X + 4; x <= VIEW_X + 200; x++)
            ink += shot.Pixel(x, y) == 0;
    EXPECT_GT(ink, 100);
    // The typed value in its white field over the picture.
    ink = 0;
    for (int y = VIEW_Y + 90; y <= VIEW_Y + 106; y++)
        for (int x = VIEW_X + 258; x <= VIEW_X + 304; x++)
            ink += shot.Pixel(x, y) == 0;
    EXPECT_GT(ink, 20);
}

TEST_F(EC0Page, FactorTypedAndCancelled)
{
    const EC0_Record before = record;
    Type_Into(321, 124, "0.5");  // gamma_G,inf
    Break_Off();
    EXPECT_EQ(Edit_EC0_Group(&record, 1), 0);
    EXPECT_EQ(Compare_EC0_Params(&record, &before), 0);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
}

TEST_F(EC0Page, ReadOnlyPageTakesNoInput)
{
    const EC0_Record before = record;
    Type_Into(262, 124, "1.4");
    Confirm();
    EXPECT_EQ(Edit_EC0_Group(&record, 0), 1);
    EXPECT_EQ(Compare_EC0_Params(&record, &before), 0);
    Queue_Reset();
}

// Values bound without a registry entry, counted by hand: buildings 5 + 6
// + 6 + 5 pairs and 12 x 4 psi = 92; bridges 12 + 13 + 13 + 12 pairs = 100,
// road 14 x 3, foot 7 x 3, rail 31 x 3 less the three psi 1 that are a,
// and the three a = 256.
TEST_F(EC0Page, SectionsByRegistry)
{
    struct Case {
        const char *what;
        std::string text;  // "" no registry entry
        bool building, bridge;
    } cases[] = {
        {"no entry", "", true, true},
        {"shipped wall program", test_support::Read_Bytes(test_support::Install_Dir() + "/exec/R7-KTR01/APP0101.DEF"),
         true, true},
        {"rule word 10", "#NADS -1\n10 0 0 0 0 0 0 0 0 0\n", true, false},
        {"rule word 01", "#NADS -1\n01 0 0 0 0 0 0 0 0 0\n", false, true},
    };
    Page_View();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.text.empty())
            Registry(c.text);
        Build_EC0_Page(view, &record, 1);
        std::set<int> values;
        std::set<std::string> pictures;
        std::string texts;
        Elements(view, &values, &pictures, &texts);
        EXPECT_EQ(values.size(), (c.building ? 92u : 0u) + (c.bridge ? 256u : 0u));
        EXPECT_EQ(pictures.count("NAD\\NAD-Kbws.bmp"), c.building ? 1u : 0u);
        EXPECT_EQ(pictures.count("NAD\\NAD_bridge_bahn_psi.bmp"), c.bridge ? 1u : 0u);
        EXPECT_EQ(pictures.size(), (c.building ? 1u : 0u) + (c.bridge ? 7u : 0u));
        EXPECT_EQ(texts.find("Faktoren für den Hochbau") != std::string::npos, c.building);
        EXPECT_EQ(texts.find("Faktoren für den Brückenbau") != std::string::npos, c.bridge);
        if (c.bridge) {
            // Not on the page: the unlisted construction row 11 of every
            // situation, row 13 but in the accidental, row 14 but in the
            // seismic situation, and psi 1 of LM 71.
            for (int s = 0; s < 4; ++s) {
                EXPECT_EQ(values.count(EC0_Bridge(s, 11)), 0u);
                EXPECT_EQ(values.count(EC0_Bridge(s, 13)), s == EC0_ACCIDENTAL ? 1u : 0u);
                EXPECT_EQ(values.count(EC0_Bridge(s, 14)), s == EC0_SEISMIC ? 1u : 0u);
            }
            EXPECT_EQ(values.count(EC0_RAIL + 1), 0u);
            EXPECT_EQ(values.count(EC0_RAIL_A + 2), 1u);
        }
        if (c.building) {
            // The accidental building row has no seismic factor.
            EXPECT_EQ(values.count(EC0_Building(EC0_SEISMIC, 5)), 0u);
            EXPECT_EQ(values.count(EC0_Building(EC0_SEISMIC, 6)), 1u);
            EXPECT_EQ(values.count(EC0_Building(EC0_PERSISTENT, 5)), 0u);
        }
    }
}

// A 4-bit BMP as the picture scripts write it: the colour at (x, y) from
// the top as 0xRRGGBB, -1 outside.
struct Bmp4 {
    std::string bytes;
    int width = 0, height = 0;
    int U32(size_t at) const
    {
        return static_cast<int>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8 |
                                static_cast<unsigned char>(bytes[at + 2]) << 16);
    }
    bool Read(const std::string &file)
    {
        bytes = test_support::Read_Bytes(file);
        if (bytes.size() < 118 || bytes[28] != 4)
            return false;
        width = U32(18);
        height = U32(22);
        return true;
    }
    long Pixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return -1;
        const size_t row = (static_cast<size_t>(width + 1) / 2 + 3) / 4 * 4;
        const size_t at = static_cast<size_t>(U32(10)) + row * static_cast<size_t>(height - 1 - y) + x / 2;
        const int index = x % 2 ? bytes[at] & 0x0F : (static_cast<unsigned char>(bytes[at]) >> 4);
        const size_t colour = 54 + 4 * static_cast<size_t>(index);
        return static_cast<unsigned char>(bytes[colour + 2]) << 16 |
               static_cast<unsigned char>(bytes[colour + 1]) << 8 | static_cast<unsigned char>(bytes[colour]);
    }
};

// Each picture the page names is in the installation, as large as the
// rectangle it is drawn into (so it is not scaled), and every float edit
// over a picture lies on a white value cell whose rule runs just below the
// field (the edit's baseline + 7).
TEST_F(EC0Page, PicturesFitTheirRectanglesAndEdits)
{
    Page_View();
    Build_EC0_Page(view, &record, 1);
    struct Placed {
        Bmp4 bmp;
        int x1, y1;
    };
    std::vector<Placed> pictures;
    for (const View_Element *e = View_Record(view)->first; e; e = e->next) {
        if (e->kind != VIEW_BITMAP)
            continue;
        std::string file = test_support::Install_Dir() + "/" + View_Element_Text(e);
        for (char &c : file)
            if (c == '\\')
                c = '/';
        Placed p{{}, e->x1, e->y1};
        ASSERT_TRUE(p.bmp.Read(file)) << file;
        EXPECT_EQ(p.bmp.width, e->x2 - e->x1 + 1) << file;
        EXPECT_EQ(p.bmp.height, e->y2 - e->y1 + 1) << file;
        pictures.push_back(p);
    }
    EXPECT_EQ(pictures.size(), 8u);
    int edits = 0;
    for (const View_Element *e = View_Record(view)->first; e; e = e->next) {
        if (e->kind != VIEW_FLOAT_EDIT)
            continue;
        ++edits;
        int under = 0;
        for (const Placed &p : pictures) {
            const long inside = p.bmp.Pixel(e->x1 + 10 - p.x1, e->y1 - 4 - p.y1);
            if (inside < 0)
                continue;
            ++under;
            EXPECT_EQ(inside, 0xFFFFFF) << e->x1 << " " << e->y1;
            EXPECT_EQ(p.bmp.Pixel(e->x1 + 10 - p.x1, e->y1 + 7 - p.y1), 0x969696) << e->x1 << " " << e->y1;
        }
        EXPECT_EQ(under, 1) << e->x1 << " " << e->y1;
    }
    EXPECT_EQ(edits, 92 + 256);
}

// Folding the buildings moves the bridge section up under its head.
TEST_F(EC0Page, FoldedBuildingsLeaveTheBridges)
{
    Page_View();
    Build_EC0_Page(view, &record, 1);
    int ox = 0, oy = 0;
    View_Get_Screen_Origin(view, &ox, &oy);
    test_support::Push_Click(ox + 100, oy + 19);  // the buildings' fold box label
    Edit_Prop_Sheet();
    View_Handle_Events(view);
    Build_EC0_Page(view, &record, 1);
    std::set<int> values;
    std::set<std::string> pictures;
    std::string texts;
    Elements(view, &values, &pictures, &texts);
    EXPECT_EQ(values.size(), 256u);
    EXPECT_EQ(pictures.count("NAD\\NAD-Kbws.bmp"), 0u);
    // The first bridge picture now starts below the second head (y 30 + 25).
    for (const View_Element *e = View_Record(view)->first; e; e = e->next)
        if (e->kind == VIEW_BITMAP) {
            EXPECT_EQ(e->y1, 55);
            break;
        }
}

}  // namespace
