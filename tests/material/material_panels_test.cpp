// The material panels on scripted host sheets: a concrete and a steel grade
// chosen in their choosers with the rows each grade needs, and the free
// definition of a concrete edited in its sheet, once cancelled (the user's
// previous values come back) and once confirmed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dialog/material_choosers.h"
#include "dialog/register_sheet.h"
#include "dialog/viewport.h"
#include "material/material_codes.h"
#include "material/material_panels.h"
#include "platform/module_reset.h"
#include "tests/dialog/kit_fixture.h"

namespace {

using namespace sheet_test;

class Material_Panels : public kit_test::Kit_Sheet_Test {
protected:
    void SetUp() override
    {
        Kit_Sheet_Test::SetUp();
        for (const char *library : {"material", "dialog"})
            Reset_Library(library);
    }
    void TearDown() override
    {
        Material_Panels_Reset();
        Material_Choosers_Reset();
        Register_Sheets_Reset_For_Tests();
        Kit_Sheet_Test::TearDown();
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const auto &e : Elements(VIEW_TEXT))
            out.push_back(e.text);
        return out;
    }
    bool Has_Text(const std::string &t) const
    {
        for (const auto &s : Texts())
            if (s == t)
                return true;
        return false;
    }
};

// The chooser at (100, 40): its field at x + 7.  The popup starts on the
// current entry; each Down moves one entry (separators too), Enter takes it.
void Choose(int downs)
{
    Click_Field(100 + 7 + 10, 36);
    for (int i = 0; i < downs; ++i)
        Key(336);
    Key(13);
}

TEST_F(Material_Panels, ConcreteChosen)
{
    Open_Sheet();
    Grade_List *list = Make_Concrete_Grade_List(1, CONCRETE_LIST_OLD | CONCRETE_LIST_LIGHTWEIGHT | CONCRETE_LIST_FREE |
                                                       CONCRETE_LIST_ALPHA);
    Concrete_Grade_Record concrete{};
    Init_Concrete_Grade(&concrete, 3, 0, 2200);
    int selection = Grade_List_Find(list, 8, 0);  // C25/30, index 9
    ASSERT_EQ(selection, 9);
    int height = -1;
    // C25/30 -> LC20/22 (index 24): 15 entries down.
    Choose(15);
    Code(CODE_OK);
    Run([&](int v) {
        Kit_Select_View(v);
        height = Add_Concrete_Grade_Panel(v, 100, 40, &concrete, list, &selection);
    });
    EXPECT_EQ(selection, 24);
    int id = -1, flags = 0;
    Grade_List_Get(list, selection, &id, &flags);
    EXPECT_EQ(id, 7);
    EXPECT_EQ(flags, GRADE_LIGHTWEIGHT);
    EXPECT_STREQ(Grade_List_Text(list, selection), "LC20/22");
    // A lightweight grade: the density row and the alpha row, 23 each.
    EXPECT_EQ(height, 46);
    EXPECT_TRUE(Has_Text("Rohdichte"));
    EXPECT_TRUE(Has_Text("kg/m·"));

    // A separator chosen moves up to the grade above it.
    selection = 5;
    View_Clear(view);
    Kit_Select_View(view);
    EXPECT_EQ(Add_Concrete_Grade_Panel(view, 100, 40, &concrete, list, &selection), 23);  // alpha only
    EXPECT_EQ(selection, 4);
    // "frei" inline gives the 183 pixels of the parameters; as a link 23.
    selection = 34;
    View_Clear(view);
    EXPECT_EQ(Add_Concrete_Grade_Panel(view, 100, 40, &concrete, list, &selection), 183);
    Set_Free_Definition_Mode(1);
    View_Clear(view);
    EXPECT_EQ(Add_Concrete_Grade_Panel(view, 100, 40, &concrete, list, &selection), 23);
    EXPECT_TRUE(Has_Text("-> Betonparameter definieren"));
    Grade_List_Free(list);
}

TEST_F(Material_Panels, SteelChosen)
{
    Open_Sheet();
    Grade_List *list = Make_Steel_Grade_List(1);
    Steel_Grade_Record steel{};
    Init_Steel_Grade(&steel, 0);
    int selection = 0;
    int height = -1;
    // BSt 220/340 -> BSt 500 (B) (index 5, over the separator).  The
    // chooser of the steel panel is at x + 75: the panel is put at 25.
    Click_Field(25 + 75 + 7 + 10, 36);
    for (int i = 0; i < 5; ++i)
        Key(336);
    Key(13);
    Code(CODE_OK);
    Run([&](int v) {
        Kit_Select_View(v);
        height = Add_Steel_Grade_Panel(v, 25, 40, &steel, list, &selection);
    });
    EXPECT_EQ(selection, 5);
    int id = -1;
    Grade_List_Get(list, selection, &id, nullptr);
    EXPECT_EQ(id, 4);
    EXPECT_EQ(height, 0);
    EXPECT_TRUE(Has_Text("Stahlgüte"));
    // "frei" inline: the four parameter rows, 107 pixels; values keep
    // their units outside a sheet of the kit.
    selection = 7;
    View_Clear(view);
    Kit_Select_View(view);
    EXPECT_EQ(Add_Steel_Grade_Panel(view, 25, 40, &steel, list, &selection), 107);
    EXPECT_EQ(Elements(VIEW_FLOAT_EDIT).size(), 4u);
    EXPECT_DOUBLE_EQ(steel.fyk, 500000.0);
    Grade_List_Free(list);
}

// The free concrete's sheet: page 440 x 220, framed with title 33, margins
// 8 and the button row 27: 456 x 296 centred on the screen, so its page
// view starts at (284 + 8, 236 + 41).  The fck row lies at y 103, its
// field's text at x 20 + 75 + 7.
const int PAGE_X = 284 + 8, PAGE_Y = 236 + 41;

void Edit_Fck(const char *digits)
{
    const int x = PAGE_X + 102 + 10, y = PAGE_Y + 103 - 4;
    Push(EVENT_MOUSE_DOWN, x, y, 1);
    Push(EVENT_MOUSE_UP, x, y, 1);
    Push(EVENT_MOUSE_MOVE, x, y);
    Keys(digits);
    Key(13);
}

TEST_F(Material_Panels, FreeConcreteEditedAndCancelled)
{
    Open_Sheet();
    Grade_List *list = Make_Concrete_Grade_List(1, CONCRETE_LIST_FREE);
    int selection = list->count - 1;  // "frei"
    ASSERT_STREQ(Grade_List_Text(list, selection), "frei");
    Set_Free_Definition_Mode(1);
    // The user's own free concrete.
    Concrete_Grade_Record mine{};
    Init_Concrete_Grade(&mine, 6, 0, 2200);  // C40/50
    std::strcpy(mine.name, "Mein Beton");
    mine.fck = 41000.0;
    mine.eps_c2 = -0.0021;
    mine.flag = 0;
    mine.e = 33333000.0;
    const Concrete_Grade_Record before = mine;

    // The link "-> Betonparameter definieren" at (100 - 75, 63): its area
    // runs from y 53 to 63.  The next build opens the sheet; fck is edited
    // to 30 and the sheet cancelled.
    Click(30, 58);
    Edit_Fck("30");
    Code(SHEET_CODE_CANCEL);
    Code(CODE_OK);
    Run([&](int v) {
        Kit_Select_View(v);
        Add_Concrete_Grade_Panel(v, 100, 40, &mine, list, &selection);
    });
    EXPECT_EQ(std::string(mine.name), "Mein Beton");
    EXPECT_DOUBLE_EQ(mine.fck, before.fck);
    EXPECT_DOUBLE_EQ(mine.eps_c2, before.eps_c2);
    EXPECT_DOUBLE_EQ(mine.e, before.e);
    EXPECT_EQ(mine.flag, 0);
    EXPECT_EQ(std::memcmp(mine.name, before.name, sizeof mine.name), 0);
    EXPECT_EQ(Kit_Scaled_Count(), 0);  // the sheet's scaled values were settled
    // The sheet called directly: cancelled after the edit, result 0.
    Edit_Fck("30");
    Code(SHEET_CODE_CANCEL);
    EXPECT_EQ(Define_Free_Concrete(&mine), 0);
    EXPECT_DOUBLE_EQ(mine.fck, before.fck);
    EXPECT_STREQ(mine.name, "Mein Beton");

    // Confirmed: C25/30 with fck 30 MN/m²; E follows fck (automatic):
    // alpha_i = fcm / 440 + 0.8 = 38 / 440 + 0.8 = 0.88636, Ecm = alpha_i
    // 9500 fcm^(1/3) = 0.88636 x 9500 x 3.36198 = 28309.36 MN/m².
    Click(30, 58);
    Edit_Fck("30");
    Code(SHEET_CODE_OK);
    Code(CODE_OK);
    Run([&](int v) {
        Kit_Select_View(v);
        Add_Concrete_Grade_Panel(v, 100, 40, &mine, list, &selection);
    });
    EXPECT_STREQ(mine.name, "C25/30");
    EXPECT_NEAR(mine.fck, 30000.0, 1e-6);
    EXPECT_NEAR(mine.eps_c2, -0.002, 1e-12);  // C25/30's value, shown as 2.000 per mille
    EXPECT_EQ(mine.flag, 1);
    EXPECT_NEAR(mine.e, 28309361.0, 1.0);
    Grade_List_Free(list);
}

TEST_F(Material_Panels, FreeSteelCancelledKeepsUserValues)
{
    Steel_Grade_Record mine{};
    std::strcpy(mine.name, "Mein Stahl");
    mine.fyk = 550000.0;
    mine.ftk = 600000.0;
    mine.eps_uk = 0.05;
    mine.es = 200000000.0;
    Code(SHEET_CODE_CANCEL);
    EXPECT_EQ(Define_Free_Steel(&mine), 0);
    EXPECT_STREQ(mine.name, "Mein Stahl");
    EXPECT_DOUBLE_EQ(mine.fyk, 550000.0);
    EXPECT_DOUBLE_EQ(mine.eps_uk, 0.05);
    // Confirmed at once: BSt 500 (A).
    Code(SHEET_CODE_OK);
    EXPECT_EQ(Define_Free_Steel(&mine), 1);
    Steel_Grade_Record a{};
    Init_Steel_Grade(&a, 0);
    EXPECT_STREQ(mine.name, a.name);
    EXPECT_DOUBLE_EQ(mine.fyk, a.fyk);
    EXPECT_DOUBLE_EQ(mine.es, a.es);
}

}  // namespace
