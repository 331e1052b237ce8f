// The grade lists of concrete and steel, the chooser that shows them and
// the numeric fields of the material corner: states, scaling and limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/material_choosers.h"
#include "dialog/pixels.h"
#include "tests/dialog/kit_fixture.h"

namespace {

std::vector<std::string> Texts(const Grade_List *list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list->count; ++i)
        out.push_back(Grade_List_Text(list, i));
    return out;
}

TEST(GradeLists, Concrete)
{
    Grade_List *none = Make_Concrete_Grade_List(0, 0);
    EXPECT_EQ(none->count, 0);
    EXPECT_EQ(Grade_List_Find(none, 5, 0), 0);
    Grade_List_Free(none);

    Grade_List *old = Make_Concrete_Grade_List(0, CONCRETE_LIST_OLD | CONCRETE_LIST_FREE);
    EXPECT_EQ(Texts(old), (std::vector<std::string>{"B15", "B25", "B35", "B45", "B55"}));
    EXPECT_EQ(old->flags[2], GRADE_OLD_CONCRETE);
    EXPECT_EQ(old->ids[4], 4);
    Grade_List_Free(old);

    Grade_List *all = Make_Concrete_Grade_List(1, 15);
    ASSERT_EQ(all->count, 35);
    EXPECT_EQ(all->show_alpha, 1);
    EXPECT_EQ(all->text_width, 9);
    int separators = 0;
    for (int i = 0; i < all->count; ++i)
        if (all->flags[i] & GRADE_SEPARATOR) {
            ++separators;
            EXPECT_STREQ(Grade_List_Text(all, i), "-------");
            EXPECT_EQ(all->ids[i], -1);
            EXPECT_EQ(all->colours[i], Nearest_Color_Index(234, 164, 0));
        }
    EXPECT_EQ(separators, 3);
    EXPECT_STREQ(Grade_List_Text(all, 6), "C12/15");
    EXPECT_STREQ(Grade_List_Text(all, 20), "C100/115");
    EXPECT_STREQ(Grade_List_Text(all, 22), "LC12/13");
    EXPECT_STREQ(Grade_List_Text(all, 34), "frei");
    EXPECT_EQ(all->ids[34], CONCRETE_ID_FREE);
    EXPECT_EQ(all->colours[34], Nearest_Color_Index(0, 0, 255));
    EXPECT_EQ(all->colours[22], Nearest_Color_Index(155, 126, 66));
    // Id 5 is C12/15 and LC12/13; the mask tells them apart.
    EXPECT_EQ(Grade_List_Find(all, 5, GRADE_LIGHTWEIGHT), 22);
    EXPECT_EQ(Grade_List_Find(all, 5, 0), 6);
    EXPECT_EQ(Grade_List_Find(all, 99, 0), 0);

    int id = 0, flags = 0;
    Grade_List_Get(all, 5, &id, &flags);  // a separator: the entry above it
    EXPECT_EQ(id, 4);
    EXPECT_EQ(flags, GRADE_OLD_CONCRETE);
    Grade_List_Get(all, 35, &id, &flags);  // beyond the list
    EXPECT_EQ(id, -1);
    EXPECT_EQ(flags, 0);
    Grade_List_Free(all);

    // Without old grades the list opens with C12/15; entry 0 is no separator.
    Grade_List *current = Make_Concrete_Grade_List(1, CONCRETE_LIST_FREE);
    EXPECT_EQ(current->count, 17);
    EXPECT_STREQ(Grade_List_Text(current, 0), "C12/15");
    Grade_List_Free(current);
    Grade_List_Free(nullptr);
}

TEST(GradeLists, Steel)
{
    Grade_List *old = Make_Steel_Grade_List(0);
    EXPECT_EQ(Texts(old), (std::vector<std::string>{"BSt 220/340", "BSt 420 S", "BSt 500 S"}));
    Grade_List_Free(old);
    Grade_List *all = Make_Steel_Grade_List(1);
    EXPECT_EQ(Texts(all), (std::vector<std::string>{"BSt 220/340", "BSt 420 S", "BSt 500 S", "-------", "BSt 500 (A)",
                                                    "BSt 500 (B)", "-------", "frei"}));
    EXPECT_EQ(all->text_width, 13);
    EXPECT_EQ(all->ids[7], STEEL_ID_FREE);
    EXPECT_EQ(all->flags[7], GRADE_FREE_STEEL);
    EXPECT_EQ(all->ids[4], 3);
    Grade_List_Free(all);
    Grade_List *short_names = Make_Steel_Grade_List(2);
    EXPECT_STREQ(Grade_List_Text(short_names, 4), "B500A");
    EXPECT_STREQ(Grade_List_Text(short_names, 5), "B500B");
    Grade_List_Free(short_names);
}

class Material_Fields : public kit_test::Kit_Sheet_Test {
protected:
    void SetUp() override
    {
        Kit_Sheet_Test::SetUp();
        Material_Choosers_Reset();
    }
    void TearDown() override
    {
        Material_Choosers_Reset();
        Kit_Sheet_Test::TearDown();
    }
};

TEST_F(Material_Fields, ChooserSkipsSeparatorsAndSetsRectangle)
{
    Open_Kit_Sheet();
    Grade_List *list = Make_Steel_Grade_List(1);
    int selection = 3;  // the separator
    const int one = 1;
    // The widest entry "BSt 220/340": 11 characters, 85 + 3 = 88 pixels,
    // 11 characters of 8: width 11 * 8 + 33 = 121.
    EXPECT_EQ(Kit_Add_Grade_Chooser(20, 40, list, &selection, &one), 121);
    EXPECT_EQ(selection, 2);
    const Kit_Field_Rect &r = Last_Field_Rect();
    EXPECT_EQ(r.x1, 20);
    EXPECT_EQ(r.y1, 27);
    EXPECT_EQ(r.x2, 141);
    EXPECT_EQ(r.y2, 45);
    EXPECT_EQ(Elements(VIEW_LIST).size(), 1u);
    // No entries or a text step below 2: nothing.
    EXPECT_EQ(Kit_Add_Chooser(20, 80, "ab", nullptr, 1, 1, &selection, &one), 0);
    EXPECT_EQ(Kit_Add_Chooser(20, 80, "ab", nullptr, 3, 0, &selection, &one), 0);
    EXPECT_EQ(Elements(VIEW_LIST).size(), 1u);
    Grade_List_Free(list);
}

TEST_F(Material_Fields, StatesAndScaling)
{
    Open_Kit_Sheet();
    ASSERT_EQ(Kit_Push_Sheet_Level(), 1);
    double fck = 25000.0;  // kN/m², shown in MN/m²
    double strain = -0.0035;
    double plain = 2.5;
    const int enabled = 1, disabled = 0, read_only = -1;
    EXPECT_EQ(Kit_Add_Scaled_Field(20, 40, &fck, 0.001, 8, 2, &enabled), 79);
    EXPECT_DOUBLE_EQ(fck, 25.0);
    EXPECT_EQ(Kit_Add_Scaled_Field(20, 40, &fck, 0.001, 8, 2, &enabled), 79);
    EXPECT_DOUBLE_EQ(fck, 25.0);  // registered once: not scaled again
    Kit_Add_Scaled_Field(20, 70, &strain, -1000.0, 8, 3, &disabled);
    EXPECT_DOUBLE_EQ(strain, 3.5);  // -0.0035 shown as 3.500
    Kit_Add_Float_Field(20, 100, &plain, 8, 2, &read_only);
    EXPECT_DOUBLE_EQ(plain, 2.5);
    EXPECT_EQ(Kit_Scaled_Count(), 2);  // a factor of 1 is never registered
    const auto edits = Elements(VIEW_FLOAT_EDIT);
    ASSERT_EQ(edits.size(), 4u);
    EXPECT_EQ(edits[0].x1, 27);
    EXPECT_EQ(edits[0].enabled, 1);
    EXPECT_EQ(edits[2].enabled, 0);
    EXPECT_EQ(edits[2].colour, Kit_Grey());
    EXPECT_EQ(edits[3].enabled, 0);
    EXPECT_EQ(edits[3].colour, Lighten_Colour(Kit_Get_Text_Colour(), 40));
    // Read-only: the box is grounded light grey first.
    const auto grounds = Elements(VIEW_RECTANGLE);
    ASSERT_EQ(grounds.size(), 1u);
    EXPECT_EQ(grounds[0].colour, Nearest_Color_Index(220, 220, 220));
    // The sheet's end divides the values again.
    Kit_Settle_Level_Values(1, 1);
    Kit_Pop_Sheet_Level();
    EXPECT_DOUBLE_EQ(fck, 25000.0);
    EXPECT_DOUBLE_EQ(strain, -0.0035);
}

TEST_F(Material_Fields, IntFields)
{
    Open_Kit_Sheet();
    ASSERT_EQ(Kit_Push_Sheet_Level(), 1);
    int count = 7, clamped = 40;
    const int one = 1;
    EXPECT_EQ(Kit_Add_Int_Field(20, 40, &count, 4, &one), 47);
    EXPECT_EQ(count, 7);
    Kit_Add_Int_Field_Clamped(20, 70, &clamped, 4, 1, 30, &one);
    EXPECT_EQ(clamped, 30);
    *Kit_Int_Mirror(&count) = 8.6;  // what an edit of the cell leaves
    Kit_Add_Int_Field(20, 40, &count, 4, &one);
    EXPECT_EQ(count, 9);
    Kit_Settle_Level_Values(1, 1);
    Kit_Pop_Sheet_Level();
}

// The limits are display units: with 2 decimals 3.454 against 3.45 rounds
// to no excess (no notice) but is clamped; 3.456 gives the notice.
TEST_F(Material_Fields, BoundedField)
{
    Open_Kit_Sheet();
    const int one = 1;
    double v = 3.454;
    Kit_Add_Bounded_Field(20, 40, &v, 1.0, 8, 2, 0.0, 3.45, "Wert", &one);
    EXPECT_DOUBLE_EQ(v, 3.45);
    EXPECT_TRUE(Message_Log().empty());
    v = 3.456;
    Kit_Add_Bounded_Field(20, 40, &v, 1.0, 8, 2, 0.0, 3.45, "Wert", &one);
    EXPECT_DOUBLE_EQ(v, 3.45);
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines,
              (std::vector<std::string>{"^bHINWEIS: Wert darf den Wert 3.45 nicht überschreiten."}));
    v = -1.0;
    Kit_Add_Bounded_Field(20, 40, &v, 1.0, 8, 1, 0.5, 3.0, "Dicke", &one);
    EXPECT_DOUBLE_EQ(v, 0.5);
    EXPECT_EQ(Message_Log()[1].lines,
              (std::vector<std::string>{"^bHINWEIS: Dicke darf den Wert 0.5 nicht unterschreiten."}));
    // Outside any sheet a scaled value keeps its units: 120000 kN/m² is
    // 120 MN/m², held at 100 MN/m² and stored as 100000 kN/m².
    double fck = 120000.0;
    Kit_Add_Bounded_Field(20, 70, &fck, 0.001, 8, 2, 12.0, 100.0, nullptr, &one);
    EXPECT_DOUBLE_EQ(fck, 100000.0);
    // Without a view the value is still tested and clamped.
    Kit_Select_View(-1);
    v = 9.0;
    EXPECT_EQ(Kit_Add_Bounded_Field(20, 40, &v, 1.0, 8, 2, 0.0, 3.45, nullptr, &one), 0);
    EXPECT_DOUBLE_EQ(v, 3.45);
}

}  // namespace
