// The EC 3 page of the annex editor: its sections and rows for the running
// program's registry entry, the enable switches of 6.3.2.3(2), and the
// page's sheet on a scripted run (an edit confirmed reaches the group, an
// edit broken off does not), with a picture of the page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "annex/active_annex.h"
#include "annex/annex_page_sheet.h"
#include "annex/registry.h"
#include "dialog/view.h"
#include "platform/module_reset.h"
#include "tests/annex/registry_file.h"
#include "dialog/view_events.h"
#include "dialog/view_internal.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {

// The page's sheet on the 1024 x 768 screen spans (252, 144) to (771, 623);
// its view's content starts at (262, 179); break button at (268, 587), OK
// at (735, 587).
const int ORIGIN_X = 262, ORIGIN_Y = 179;
const int BREAK_X = 276, OK_X = 743, BUTTON_Y = 595;

// What one build of the page shows.
struct Shown {
    std::set<std::string> texts;      // texts, check-box and radio labels
    std::set<const double *> fields;   // doubles bound to float edits
    std::set<const double *> enabled;  // ... of them, those enabled
    std::set<const int *> switches;    // ints bound to value check boxes and radios, enabled
};

class EC3Page : public ::testing::Test {
protected:
    std::string exec;
    int view = -1;
    EC3_Record g{};

    void SetUp() override
    {
        Reset();
        exec = test_support::Scratch_Dir("ec3_page_exec");  // no registry entry
        setenv("EXEC", exec.c_str(), 1);
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        setenv("DRAM", test_support::Scratch_Dir("ec3_page_dram").c_str(), 1);
        test_support::Fail_On_Dry_Queue();
        Init_Grafik_Mode();
        Reset_EC3_Params(&g);
    }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        for (const char *library : {"annex", "dialog", "platform"})
            Reset_Library(library);
    }
    // The running program (101) gets the registry file text.
    void Registry(const std::string &text) { annex_tests::Write_Registry_File(exec, "APP0101.DEF", text); }
    void Open_View()
    {
        if (view >= 0)
            return;
        Define_Prop_Sheet(100, 100, 600, 700, 1, 0, "EC 3", 0, 0);
        Add_Escape_Area_to_PS(110, 130, 490, 680, 0, 1);
        view = View_Create(110, 130, 490, 680, 0, 1);
        Activate_Prop_Sheet();
    }
    // Forgets the test's own sheet and clears the screen for the next one.
    void Close_View()
    {
        View_Reset_For_Tests();
        Prop_Sheets_Reset();
        Gui_Reset();
        Init_Grafik_Mode();
        view = -1;
    }
    Shown Build(EC3_Record *group, int editable)
    {
        Open_View();
        Build_EC3_Page(view, group, editable);
        Shown s;
        for (const View_Element *e = View_Record(view)->first; e; e = e->next) {
            if ((e->kind == VIEW_TEXT || e->kind == VIEW_CHECKBOX || e->kind == VIEW_RADIO) && View_Element_Text(e))
                s.texts.insert(View_Element_Text(e));
            if (e->kind == VIEW_FLOAT_EDIT) {
                s.fields.insert(std::get<View_Float_Edit_Payload>(e->payload).number);
                if (*e->enabled)
                    s.enabled.insert(std::get<View_Float_Edit_Payload>(e->payload).number);
            }
            if ((e->kind == VIEW_CHECKBOX || e->kind == VIEW_RADIO) && *e->enabled)
                s.switches.insert(std::get<View_Choice_Payload>(e->payload).variable);
        }
        return s;
    }
    // Content position of the float edit bound to field; false without one.
    bool Field_Position(const double *field, int *x, int *y)
    {
        for (const View_Element *e = View_Record(view)->first; e; e = e->next)
            if (e->kind == VIEW_FLOAT_EDIT && std::get<View_Float_Edit_Payload>(e->payload).number == field) {
                *x = e->x1;
                *y = e->y1;
                return true;
            }
        return false;
    }
    // Events: a click into the field at content (x, y) of the sheet's view,
    // the text typed, Enter (on to the next field) and ESC (which leaves it).
    static void Type_Into(int x, int y, const std::string &text)
    {
        const int sx = ORIGIN_X + x + 10, sy = ORIGIN_Y + y - 4;
        test_support::Push_Click(sx, sy);
        Queue_Push({EVENT_MOUSE_MOVE, sx, sy, 0, ""});  // keys typed ahead of the editor are dropped
        for (char c : text)
            Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(c), ""});
        Queue_Push({EVENT_KEY, 0, 0, 13, ""});
        Queue_Push({EVENT_KEY, 0, 0, 27, ""});
    }
};

const char *const kSections[] = {"EN 1993-1-1 (Eurocode 3, Grundnorm)",  "EN 1993-1-2 (Eurocode 3, Brandfall)",
                                 "EN 1993-1-8 (Eurocode 3, Anschlüsse)", "EN 1993-1-5 (Eurocode 3, Plattenbeulen)",
                                 "EN 1993-1-9 (Eurocode 3, Ermüdung)",   "EN 1993-6 (Eurocode 3, Kranbahnen)"};

// Without a registry entry every section is there; EN 1993-1-1 and -1-8
// start open with all their values, the others closed.
TEST_F(EC3Page, WithoutRegistryEntryEverySectionAndRow)
{
    const Shown s = Build(&g, 1);
    for (int i = 0; i < EC3_RULE_POSITIONS; ++i)
        EXPECT_EQ(EC3_Rule_Flags[i], 1) << i;
    for (const char *title : kSections)
        EXPECT_TRUE(s.texts.count(title)) << title;
    EC3_1_Record &p = g.part1;
    for (const double *f : {&p.gamma_M0, &p.gamma_M1, &p.gamma_M2, &p.gamma_M0_acc, &p.gamma_M1_acc, &p.gamma_M2_acc,
                            &p.lambda_LT0, &p.beta, &p.f, &p.kc, &p.e0_elastic[0], &p.e0_plastic[4], &g.part8.gamma_M3,
                            &g.part8.gamma_M3_ser, &g.part8.gamma_M5})
        EXPECT_TRUE(s.fields.count(f));
    // Closed at the start: EN 1993-1-2, -1-5, -1-9, -6.
    for (const double *f : {&p.gamma_M_fi, &g.part8.eta, &g.part8.gamma_Mf[0], &g.part8.gamma_M_ser})
        EXPECT_FALSE(s.fields.count(f));
    EXPECT_EQ(s.fields.size(), 10u + 6 + 4 + 6);  // e0/L, 6.1(1), 6.3.2.3, EN 1993-1-8
    // Two-line situation text of 6.1(1) and the bolt lines under gamma_M2
    // (position 2 is on).
    EXPECT_FALSE(s.texts.count("ständige und vorüber-"));
    EXPECT_TRUE(s.texts.count("Beanspruchbarkeit von Schraube,"));
    EXPECT_TRUE(s.texts.count("außergewöhnliche"));
}

// The wall program's installed entry carries the rule word "0" for EC 3:
// no rule text, so every rule is shown, as without an entry.
TEST_F(EC3Page, WallProgramOfTheInstallationSeesAllRows)
{
    setenv("EXEC", (test_support::Install_Dir() + "/exec").c_str(), 1);
    Reset_Annex_State_For_Tests();
    const Shown s = Build(&g, 1);
    EXPECT_EQ(Current_App_Entry(), 101);
    for (int i = 0; i < EC3_RULE_POSITIONS; ++i)
        EXPECT_EQ(EC3_Rule_Flags[i], 1) << i;
    EXPECT_EQ(s.fields.size(), 26u);
}

TEST_F(EC3Page, WallProgramWithRuleWordsOrPlainMask)
{
    // "10": position 0 only.  Chapter 6.1 with the situation text, gamma_M0
    // and gamma_M1; no gamma_M2, no imperfections, no other section.
    Registry("#NADS -1\n0 0 0 10 0 0 1 0 0 0\n");
    Shown s = Build(&g, 1);
    EXPECT_EQ(s.fields, (std::set<const double *>{&g.part1.gamma_M0, &g.part1.gamma_M1}));
    EXPECT_TRUE(s.texts.count("6.1"));
    EXPECT_TRUE(s.texts.count("ständige und vorüber-"));
    EXPECT_FALSE(s.texts.count("5.3.2"));
    for (int i = 1; i < 6; ++i)
        EXPECT_FALSE(s.texts.count(kSections[i])) << kSections[i];

    // A plain group mask: the wall program is not among the numbers with a
    // row set of their own, so only the EN 1993-1-1 band and column titles.
    Registry("#NADS 64\n");
    s = Build(&g, 1);
    EXPECT_TRUE(s.fields.empty());
    EXPECT_TRUE(s.texts.count(kSections[0]));
    EXPECT_TRUE(s.texts.count("Kapitel"));
    EXPECT_FALSE(s.texts.count("6.1"));
}

// The rows of a bolt-designing program (positions 0 to 3, the set of
// application 150): 6.1(1) without the situation text and with the two
// bolt lines under gamma_M2, and the EN 1993-1-8 section; no accidental
// rows, no lateral-torsional buckling.
TEST_F(EC3Page, BoltProgramRows)
{
    Registry("#NADS -1\n0 0 0 1111 0 0 1 0 0 0\n");
    const Shown s = Build(&g, 1);
    EXPECT_FALSE(s.texts.count("ständige und vorüber-"));
    EXPECT_TRUE(s.texts.count("Beanspruchbarkeit von Schraube,"));
    EXPECT_TRUE(s.texts.count(kSections[2]));
    EXPECT_FALSE(s.texts.count("außergewöhnliche"));
    EXPECT_FALSE(s.texts.count("6.3.2.2"));
    EXPECT_TRUE(s.fields.count(&g.part1.gamma_M2));
    EXPECT_TRUE(s.fields.count(&g.part8.gamma_M7));
    EXPECT_EQ(s.fields.size(), 3u + 6);
}

// 6.3.2.3(2): a typed f disables the kc pair and kc; without it the pair
// decides whether kc is typed.  A read-only page disables every value but
// not the section check boxes.
TEST_F(EC3Page, SwitchesOfFactorF)
{
    Registry("#NADS -1\n0 0 0 00000100000 0 0 1 0 0 0\n");  // position 5: 6.1 and 6.3.2
    EC3_1_Record &p = g.part1;
    p.f_given = 1;
    Shown s = Build(&g, 1);
    EXPECT_TRUE(s.enabled.count(&p.f));
    EXPECT_FALSE(s.enabled.count(&p.kc));
    EXPECT_FALSE(s.switches.count(&p.kc_from_table));
    EXPECT_TRUE(s.switches.count(&p.f_modification));
    EXPECT_TRUE(s.texts.count("6.1"));
    EXPECT_FALSE(s.fields.count(&p.gamma_M0));

    p.f_given = 0;
    p.kc_from_table = 1;
    s = Build(&g, 1);
    EXPECT_FALSE(s.enabled.count(&p.f));
    EXPECT_FALSE(s.enabled.count(&p.kc));
    EXPECT_TRUE(s.switches.count(&p.kc_from_table));
    p.kc_from_table = 0;
    s = Build(&g, 1);
    EXPECT_TRUE(s.enabled.count(&p.kc));

    s = Build(&g, 0);
    EXPECT_TRUE(s.enabled.empty());
    EXPECT_EQ(s.switches.size(), 1u);  // the section check box
}

TEST_F(EC3Page, SheetRowHeights)
{
    Open_View();
    EXPECT_EQ(EC3_Sheet_Row(view, 40, 18, "(1)", "", "", 0x1000), 58);
    EXPECT_EQ(EC3_Sheet_Row(view, 40, 1, "", "", "", 0x1002), 42);  // a height of 1 counts as 2
    EXPECT_EQ(EC3_8_Sheet_Row(view, 40, 0, "2.2", "", "", 0x1000), 40);
}

// The sheet edits a working copy: gamma_M0 typed and confirmed reaches the
// group; gamma_M1 typed and broken off does not.  A click on a section's
// check box opens it in the rebuilt page.
TEST_F(EC3Page, SheetConfirmedAndBrokenOff)
{
    EC3_Record probe = g;
    Build(&probe, 1);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_TRUE(Field_Position(&probe.part1.gamma_M0, &x0, &y0));
    ASSERT_TRUE(Field_Position(&probe.part1.gamma_M1, &x1, &y1));
    Close_View();

    Type_Into(x0, y0, "1.15");
    const std::string png = test_support::Scratch_Dir("ec3_page") + "/ec3_page.png";
    Queue_Push({EVENT_MOUSE_MOVE, 500, 150, 0, ""});  // on the title: the page is drawn by then
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    test_support::Push_Click(OK_X, BUTTON_Y);
    EXPECT_EQ(Edit_EC3_Params_Sheet(&g, 1), 1);
    EXPECT_DOUBLE_EQ(g.part1.gamma_M0, 1.15);
    EXPECT_DOUBLE_EQ(g.part1.gamma_M1, 1.0);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);

    // The picture: the section band (205, 254, 244) above the first title,
    // the shaded chapter cell (234, 255, 251) of the column titles, the black
    // line under them.
    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "ec3_page.png"), &shot));
    const long band = shot.Pixel(ORIGIN_X + 300, ORIGIN_Y + 12);
    const long shade = shot.Pixel(ORIGIN_X + 50, ORIGIN_Y + 45);
    const long line = shot.Pixel(ORIGIN_X + 300, ORIGIN_Y + 56);
    EXPECT_TRUE((band >> 16) > 180 && (band >> 16) < 225 && ((band >> 8) & 0xFF) > 240) << std::hex << band;
    EXPECT_TRUE((shade >> 16) > 225 && ((shade >> 8) & 0xFF) > 245 && (shade & 0xFF) > 240) << std::hex << shade;
    EXPECT_EQ(line, 0) << std::hex << line;

    Type_Into(x1, y1, "1.2");
    test_support::Push_Click(BREAK_X, BUTTON_Y);
    EXPECT_EQ(Edit_EC3_Params_Sheet(&g, 1), 0);
    EXPECT_DOUBLE_EQ(g.part1.gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(g.part1.gamma_M0, 1.15);

    // EN 1993-1-2 opened by its check box, below a short EN 1993-1-1
    // section (positions 0 and 9): its gamma_M,fi is then on the page.
    Registry("#NADS -1\n0 0 0 1000000001 0 0 1 0 0 0\n");
    Build(&probe, 1);
    int yfi = 0;
    for (const View_Element *e = View_Record(view)->first; e; e = e->next)
        if (e->kind == VIEW_CHECKBOX && View_Element_Text(e) && std::string(View_Element_Text(e)) == kSections[1])
            yfi = e->y1;
    ASSERT_GT(yfi, 0);
    Close_View();
    test_support::Push_Click(ORIGIN_X + 26 - 8, ORIGIN_Y + yfi - 4);
    Queue_Push({EVENT_MOUSE_MOVE, 500, 150, 0, ""});
    test_support::Push_Click(OK_X, BUTTON_Y);
    EXPECT_EQ(Edit_EC3_Params_Sheet(&g, 1), 1);
    const Shown s = Build(&g, 1);
    EXPECT_TRUE(s.fields.count(&g.part1.gamma_M_fi));
}

}  // namespace
