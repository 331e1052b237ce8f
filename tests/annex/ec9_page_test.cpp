// The EC 9 page of the parameter editor on a scripted sheet: a factor typed
// and confirmed reaches the stored group, a cancelled or read-only edit
// leaves it; the rows by the rule positions; a picture of the page for a
// person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec9_group.h"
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
using page_host::Type_At;

class EC9Page : public page_host::Sheet_Test {};


// The sheet edits a working copy: gamma_M0 (at (136, 112)) typed and
// confirmed reaches the group; gamma_M1 (18 px below) typed and broken off
// does not, nor a click on a read-only page.
TEST_F(EC9Page, TypedFactorIsStoredOnlyByOk)
{
    const int SHEET_X = annex_pages::VIEW_X;
    const int SHEET_Y = annex_pages::VIEW_Y;
    EC9_Record stored;
    Preset_EC9_National_Params(&stored);
    const std::string png = test_support::Scratch_Dir("ec9_page") + "/ec9_page.png";
    Type_At(SHEET_X + 136, SHEET_Y + 112, "1.15");
    Queue_Push({EVENT_MOUSE_MOVE, 500, 150, 0, ""});  // on the title: the page is drawn by then
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    Click(annex_pages::OK_X, annex_pages::BUTTON_Y);
    EXPECT_EQ(Edit_EC9_Params_Sheet(&stored, 1), 1);
    EXPECT_DOUBLE_EQ(stored.gamma_M0, 1.15);
    EXPECT_DOUBLE_EQ(stored.gamma_M1, 1.1);
    EXPECT_EQ(stored.header, 1);

    Type_At(SHEET_X + 136, SHEET_Y + 130, "1.2");
    Click(annex_pages::BREAK_X, annex_pages::BUTTON_Y);
    EXPECT_EQ(Edit_EC9_Params_Sheet(&stored, 1), 0);
    EXPECT_DOUBLE_EQ(stored.gamma_M0, 1.15);
    EXPECT_DOUBLE_EQ(stored.gamma_M1, 1.1);

    Click(SHEET_X + 146, SHEET_Y + 112 - 4);  // a disabled field opens no editor
    Click(annex_pages::OK_X, annex_pages::BUTTON_Y);
    EXPECT_EQ(Edit_EC9_Params_Sheet(&stored, 0), 1);
    EXPECT_DOUBLE_EQ(stored.gamma_M0, 1.15);
    EXPECT_EQ(Edit_EC9_Params_Sheet(nullptr, 1), 0);

    // The picture: the ink of "Kapitel", the black line under the titles,
    // the typed value in its field.  (The shading 234, 255, 251 has white
    // for its nearest palette colour.)
    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "ec9_page.png"), &shot));
    const int ox = SHEET_X, oy = SHEET_Y;
    int ink = 0;
    for (int y = oy + 20; y <= oy + 32; ++y)
        for (int x = ox + 10; x < ox + 60; ++x)
            ink += shot.Pixel(x, y) == 0x000000;
    EXPECT_GT(ink, 15);
    EXPECT_EQ(shot.Pixel(ox + 300, oy + 36), 0x000000);
    int digits = 0;
    for (int y = oy + 112 - 10; y <= oy + 112 + 2; ++y)
        for (int x = ox + 136; x < ox + 180; ++x)
            digits += shot.Pixel(x, y) == 0x000000;
    EXPECT_GT(digits, 15);
}

// Rows by the rule word of group 9: C always; without position 0 neither
// the 6.1.3 factors nor the joints; gamma_M2 with position 1; the joints
// with 0 and 2.  Without a registry entry every row.
TEST_F(EC9Page, RowsByRuleWord)
{
    Page_View();
    EC9_Record g;
    Reset_EC9_Params(&g);
    struct Case {
        const char *word;  // nullptr: no registry entry
        bool m0, m2, joints;
    } cases[] = {
        {nullptr, true, true, true}, {"111", true, true, true},    {"100", true, false, false},
        {"101", true, false, true},  {"011", false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word ? c.word : "no entry");
        Reset_Annex_State_For_Tests();
        fs::remove_all(exec + "/R7-TEST");
        if (c.word)
            page_host::Registry(exec, "APP0101.DEF", std::string("#NADS -1\n0 0 0 0 0 0 0 0 0 ") + c.word + "\n");
        Build_EC9_Page(view, &g, 1);
        EXPECT_EQ(Float_Edit_Of(view, &g.gamma_M0) != nullptr, c.m0);
        EXPECT_EQ(Float_Edit_Of(view, &g.gamma_M2) != nullptr, c.m2);
        EXPECT_EQ(Float_Edit_Of(view, &g.gamma_Mp_ser) != nullptr, c.joints);
        ASSERT_NE(Float_Edit_Of(view, &g.C), nullptr);
        // C follows the rows shown: 6.2 after the last factor row.
        EXPECT_EQ(Float_Edit_Of(view, &g.C)->y1, c.m0 ? (c.m2 ? 112 + 3 * 18 : 112 + 2 * 18) + 18 : 78 + 18);
    }
}

}  // namespace
