// The EC 5 page of the parameter editor on scripted sheets: a value typed
// and confirmed reaches the stored group, a cancelled edit leaves it; the
// sections by the rule positions (no registry entry, the wall program's
// registry file, the frame and connection programs); the crack-factor box
// and its edits; the picture cells; a picture of the page for a person to
// look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "annex/ec5_group.h"
#include "dialog/view.h"
#include "dialog/view_internal.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/annex/page_host.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {

using page_host::Click;
using page_host::Float_Edit_Of;
using page_host::Click_Choice;
using page_host::Type_At;

// The page's first section line with the title (position 0 shown).
const int FIRST_SECTION_Y = 45;

class EC5Page : public page_host::Sheet_Test {
protected:
    void Registry(const std::string &file, const std::string &text) { page_host::Registry(exec, file, text); }
};

// The texts of a built view.
std::vector<std::string> Texts(int view)
{
    std::vector<std::string> texts;
    for (const View_Element *e = View_Record(view)->first; e; e = e->next)
        if ((e->kind == VIEW_TEXT || e->kind == VIEW_CHECKBOX) && View_Element_Text(e))
            texts.push_back(View_Element_Text(e));
    return texts;
}
bool Has_Text(int view, const std::string &text)
{
    for (const std::string &t : Texts(view))
        if (t == text)
            return true;
    return false;
}
// A section switch (check box) with the title.
bool Has_Section(int view, const std::string &title)
{
    for (const View_Element *e = View_Record(view)->first; e; e = e->next)
        if (e->kind == VIEW_CHECKBOX && View_Element_Text(e) && title == View_Element_Text(e))
            return true;
    return false;
}

// The sheet edits a working copy: gamma_M of solid timber (the first field
// of the material factors) typed and confirmed reaches the group; typed and
// broken off, or on a read-only page, it does not.
TEST_F(EC5Page, TypedValueIsStoredOnlyByOk)
{
    const int SHEET_X = annex_pages::VIEW_X;
    const int SHEET_Y = annex_pages::VIEW_Y;
    EC5_Record stored;
    Preset_EC5_National_Params(&stored);
    const std::string png = test_support::Scratch_Dir("ec5_page") + "/ec5_page.png";
    Type_At(SHEET_X + 201, SHEET_Y + FIRST_SECTION_Y + 49, "1.35");
    Queue_Push({EVENT_MOUSE_MOVE, 500, 150, 0, ""});  // on the title: the page is drawn by then
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    Click(annex_pages::OK_X, annex_pages::BUTTON_Y);
    EXPECT_EQ(Edit_EC5_Params_Sheet(&stored, 1), 1);
    EXPECT_DOUBLE_EQ(stored.gamma_M_solid, 1.35);
    EXPECT_DOUBLE_EQ(stored.gamma_M_glulam, 1.3);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);

    Type_At(SHEET_X + 201, SHEET_Y + FIRST_SECTION_Y + 49, "1.5");
    Type_At(SHEET_X + 201, SHEET_Y + FIRST_SECTION_Y + 71, "1.4");  // glulam
    Click(annex_pages::BREAK_X, annex_pages::BUTTON_Y);
    EXPECT_EQ(Edit_EC5_Params_Sheet(&stored, 1), 0);
    EXPECT_DOUBLE_EQ(stored.gamma_M_solid, 1.35);
    EXPECT_DOUBLE_EQ(stored.gamma_M_glulam, 1.3);

    Click(SHEET_X + 211, SHEET_Y + FIRST_SECTION_Y + 49 - 4);  // a disabled field opens no editor
    Click(annex_pages::OK_X, annex_pages::BUTTON_Y);
    EXPECT_EQ(Edit_EC5_Params_Sheet(&stored, 0), 1);
    EXPECT_DOUBLE_EQ(stored.gamma_M_solid, 1.35);
    EXPECT_EQ(Edit_EC5_Params_Sheet(nullptr, 1), 0);

    // The page on the screen: the band of the first section in its colour
    // (205, 254, 244, or the palette's nearest), the ink of the material
    // picture's heading "Bemessungssituation" (cell 5 at content (16, 58),
    // its text at (4, 14) of the cell), and the view's background where
    // the picture is transparent.
    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "ec5_page.png"), &shot));
    const int ox = SHEET_X, oy = SHEET_Y;
    const long band = shot.Pixel(ox + 300, oy + FIRST_SECTION_Y - 10);
    EXPECT_GT((band >> 8) & 0xFF, 230) << std::hex << band;
    EXPECT_GT(band >> 16, 180) << std::hex << band;
    EXPECT_LT(band >> 16, 230) << std::hex << band;  // not white
    int ink = 0;
    for (int y = oy + 58 + 14 - 10; y <= oy + 58 + 14 + 2; ++y)
        for (int x = ox + 16 + 4; x < ox + 16 + 4 + 8 * 19; ++x)
            ink += shot.Pixel(x, y) == 0x000000;
    EXPECT_GT(ink, 60);
    const long clear = shot.Pixel(ox + 16 + 300, oy + 58 + 100);  // right of the texts, above a rule
    const long background = shot.Pixel(ox + 395, oy + 58 + 100);  // right of every element
    EXPECT_EQ(clear, background) << std::hex << clear << " " << background;
    EXPECT_NE(clear, 0xFFFBF0) << "the strip's transparent colour was drawn";
}

// Sections shown by application, each case a registry file (none: no
// entry): the section titles on the page and the clause table.
TEST_F(EC5Page, SectionsByApplication)
{
    struct Case {
        const char *what;
        const char *file;  // nullptr: no registry entry
        const char *text;
        const char *flags;  // the nine rule positions
    } cases[] = {
        {"no registry entry", nullptr, "", "111111111"},
        // Its group 5 word "0": the group unused, no rule text, every rule shown.
        {"wall program, its shipped rule words", "APP0101.DEF", "#NADS -1\n 0 0 0 0 0 0 11 0 0 0\n", "111111111"},
        {"wall program without rule words", "APP0101.DEF", "#NADS 32\n", "111111111"},
        {"frame program 220", "APP0220.DEF", "#NADS 32\n", "111111100"},
        {"frame program 242", "APP0242.DEF", "#NADS 32\n", "111111101"},
        {"connection program 74", "APP0074.DEF", "#NADS 32\n", "000000010"},
        {"rule word 101", "APP0101.DEF", "#NADS -1\n0 0 0 0 0 101 0 0 0 0\n", "101000000"},
    };
    const char *titles[9] = {"Biegedrillknicken: Berechnung der bezogenen Kippschlankheit",
                             "Materialsicherheitsbeiwerte",
                             "Modifikationsbeiwerte",
                             "Verformungsbeiwerte",
                             "Verformungsgrenzwerte",
                             "Tragfähigkeit: Rissfaktor",
                             "Gebrauchstauglichkeit: 3. Teilnachweis",
                             "EN 1995-1-1 (Eurocode 5, Grundnorm)",
                             "Tragfähigkeit: Nachweis der Torsionsspannungen"};
    Page_View();
    EC5_Record g;
    Preset_EC5_National_Params(&g);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Annex_State_For_Tests();
        Set_CurOb_Application_Number(101);
        fs::remove_all(exec + "/R7-TEST");
        if (c.file)
            Registry(c.file, c.text);
        Build_EC5_Page(view, &g, 1);
        for (int i = 0; i < 9; ++i) {
            const bool shown = c.flags[i] == '1';
            EXPECT_EQ(EC5_Rule_Flags[i], shown ? 1 : 0) << i;
            EXPECT_EQ(Has_Section(view, titles[i]), shown) << titles[i];
        }
        EXPECT_EQ(Has_Text(view, "Parameter für alle vrix-Stabwerksprogramme"), c.flags[0] == '1');
    }
}

// Without a registry entry every section, in the order of the page, each
// expanded to its height; every edit lies where the picture cells leave
// room for it.
TEST_F(EC5Page, FieldsWhereThePicturesLeaveRoom)
{
    Page_View();
    EC5_Record g;
    Reset_EC5_Params(&g);
    Build_EC5_Page(view, &g, 1);
    // Section lines: 45, then + 263, 310, 120, 165, 185, 140, 160, 65.
    const int material = 45, kmod = material + 263, kdef = kmod + 310, limits = kdef + 120, crack = limits + 165,
              torsion = crack + 185, third = torsion + 140, ltb = third + 160, clause = ltb + 65;
    struct Field {
        const double *value;
        int x, y;
    } fields[] = {
        {&g.gamma_M_solid, 201, material + 49},    {&g.gamma_M_accidental, 201, material + 125},
        {&g.gamma_M_fi, 201, material + 183},      {&g.kmod[0][0], 94, kmod + 86},
        {&g.kmod[4][2], 94 + 108, kmod + 86 + 72}, {&g.kdef[2], 92 + 108, kdef + 87},
        {&g.deflection[2][1], 170, limits + 132},  {&g.kcr_others, 187, crack + 90},
        {&g.kshape_max, 290, torsion + 108},       {&g.ltb_factor, 76, ltb + 45},
    };
    for (const Field &f : fields) {
        const View_Element *e = Float_Edit_Of(view, f.value);
        ASSERT_NE(e, nullptr) << f.x << " " << f.y;
        EXPECT_EQ(e->x1, f.x);
        EXPECT_EQ(e->y1, f.y);
    }
    // The clause table's band and its first rows: head row at + 45, the
    // chapter "2.3.1.2" at + 75, the NA.1 row 23 px below.
    bool band = false, chapter = false, na1 = false;
    for (const View_Element *e = View_Record(view)->first; e; e = e->next) {
        band = band || (e->kind == VIEW_RECTANGLE && e->x1 == 4 && e->y1 == clause + 2 && e->y2 == clause + 21);
        chapter =
            chapter || (e->kind == VIEW_TEXT && std::string(View_Element_Text(e)) == "2.3.1.2" && e->y1 == clause + 75);
        na1 = na1 || (e->kind == VIEW_CHECKBOX && std::get<View_Choice_Payload>(e->payload).variable == &g.na1_switch &&
                      e->x1 == 62 && e->y1 == clause + 98);
    }
    EXPECT_TRUE(band);
    EXPECT_TRUE(chapter);
    EXPECT_TRUE(na1);
}

// Header 0: the kcr values are rows of the clause table and the national
// switches stay away; a nonzero header offers the box instead, and the two
// kcr edits of the crack-factor section follow the kcr mode.
TEST_F(EC5Page, CrackFactorByHeaderAndMode)
{
    Page_View();
    EC5_Record g;
    Reset_EC5_Params(&g);
    Build_EC5_Page(view, &g, 1);
    EXPECT_TRUE(Has_Text(view, "Voll- und Brettschichtholz"));
    EXPECT_FALSE(Has_Text(view, "   cr nach NA-DE anwenden"));
    EXPECT_FALSE(Has_Text(view, "NA.20 anwenden"));
    EXPECT_FALSE(Has_Text(view, "Stahl in Verbindungen"));
    int kcr_edits = 0;
    for (const View_Element *e = View_Record(view)->first; e; e = e->next)
        kcr_edits += e->kind == VIEW_FLOAT_EDIT && std::get<View_Float_Edit_Payload>(e->payload).number == &g.kcr_solid;
    EXPECT_EQ(kcr_edits, 2);  // the section's and the clause table's
    EXPECT_NE(*Float_Edit_Of(view, &g.kcr_solid)->enabled, 0);  // mode 1

    Preset_EC5_National_Params(&g);  // header 1, mode 2
    Build_EC5_Page(view, &g, 1);
    EXPECT_FALSE(Has_Text(view, "Voll- und Brettschichtholz"));
    EXPECT_TRUE(Has_Text(view, "NA.20 anwenden"));
    EXPECT_TRUE(Has_Text(view, "Stahl in Verbindungen"));
    EXPECT_EQ(*Float_Edit_Of(view, &g.kcr_solid)->enabled, 0);
    const View_Element *box = nullptr;
    for (const View_Element *e = View_Record(view)->first; e; e = e->next)
        if (e->kind == VIEW_CHECKBOX && View_Element_Text(e) &&
            std::string(View_Element_Text(e)) == "   cr nach NA-DE anwenden")
            box = e;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(*std::get<View_Choice_Payload>(box->payload).variable, 1);  // mirrors mode 2
    EXPECT_EQ(box->change, &EC5_Kcr_Changed);

    // Unticked: mode 1, and the next build enables the section's edits;
    // ticked again: mode 2.
    EC5_Kcr_Changed(reinterpret_cast<void *>(0));
    EXPECT_EQ(g.kcr_mode, 1);
    Build_EC5_Page(view, &g, 1);
    EXPECT_NE(*Float_Edit_Of(view, &g.kcr_solid)->enabled, 0);
    EC5_Kcr_Changed(reinterpret_cast<void *>(1));
    EXPECT_EQ(g.kcr_mode, 2);
    // A read-only page never enables them.
    g.kcr_mode = 1;
    Build_EC5_Page(view, &g, 0);
    EXPECT_EQ(*Float_Edit_Of(view, &g.kcr_solid)->enabled, 0);
}

// The box on a scripted page: ticking it on a group in mode 1 sets mode 2
// through its change callback.
TEST_F(EC5Page, TickedKcrBoxSetsTheMode)
{
    EC5_Record g;
    Preset_EC5_National_Params(&g);
    g.kcr_mode = 1;
    Page_View();
    Build_EC5_Page(view, &g, 1);
    const View_Element *box = nullptr;
    for (const View_Element *e = View_Record(view)->first; e; e = e->next)
        if (e->kind == VIEW_CHECKBOX && View_Element_Text(e) &&
            std::string(View_Element_Text(e)) == "   cr nach NA-DE anwenden")
            box = e;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(*std::get<View_Choice_Payload>(box->payload).variable, 0);
    // Scrolled into the view first: the page is longer than the view.
    View_Scroll_Into(view, box->x1, box->y1 - 20, box->x1 + 100, box->y1 + 10);
    View_Finish(view);
    Click_Choice(view, box->x1, box->y1);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    View_Handle_Events(view);
    EXPECT_EQ(g.kcr_mode, 2);
}

TEST_F(EC5Page, PictureCells)
{
    // A cell outside 1 .. 9, or none, draws nothing: the screen stays.
    Define_Prop_Sheet(0, 0, 500, 500, 0, 0, nullptr, 10, 0);
    Activate_Prop_Sheet();
    const std::string before = test_support::Scratch_Dir("ec5_cells") + "/before.png";
    const std::string after = before.substr(0, before.size() - 10) + "after.png";
    ASSERT_EQ(Save_Screen_PNG(before.c_str()), 0);
    int bad[] = {0, 10, -1};
    for (int &cell : bad)
        Draw_EC5_Picture(20, 20, 400, 400, &cell);
    Draw_EC5_Picture(20, 20, 400, 400, nullptr);
    ASSERT_EQ(Save_Screen_PNG(after.c_str()), 0);
    EXPECT_EQ(test_support::Read_Bytes(before), test_support::Read_Bytes(after));
    // Cell 9 at (20, 20): its heading's ink within its 376 x 109 pixels,
    // nothing of it below.
    int cell = 9;
    Draw_EC5_Picture(20, 20, 0, 0, &cell);
    ASSERT_EQ(Save_Screen_PNG(after.c_str()), 0);
    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(after, &shot));
    int ink = 0, below = 0;
    for (int y = 20; y < 20 + 109; ++y)
        for (int x = 20; x < 20 + 376; ++x)
            ink += shot.Pixel(x, y) == 0x000000;
    for (int y = 20 + 109; y < 20 + 140; ++y)
        for (int x = 20; x < 20 + 376; ++x)
            below += shot.Pixel(x, y) == 0x000000;
    EXPECT_GT(ink, 200);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(EC5_Sheet_Row(0, 40, 18, "x", "", "", 0x1000), 58);
    Undefine_Prop_Sheet();
}

}  // namespace
