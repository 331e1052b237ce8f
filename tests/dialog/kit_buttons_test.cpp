// The kit's picture and import buttons, roll-over buttons, field comments
// and the hover function that shows them, with their bounded tables.
#include "tests/dialog/kit_fixture.h"

#include "tests/test_support.h"

#include <cstdlib>
#include <sys/stat.h>
#include <string>
#include <vector>

using namespace kit_test;
using sheet_test::VIEW_X1;
using sheet_test::VIEW_Y1;

namespace {

int W(int n) { return n > 0 ? 8 * n - 3 : 0; }

class Kit_Buttons_Test : public Kit_Sheet_Test {
protected:
    void SetUp() override
    {
        Kit_Sheet_Test::SetUp();
        unsetenv("EXEC");
    }
    void TearDown() override
    {
        unsetenv("EXEC");
        Kit_Sheet_Test::TearDown();
    }

    // Ink pixels of colour in a screen rectangle.
    static int Count(int x1, int y1, int x2, int y2, int colour)
    {
        int n = 0;
        for (int x = x1; x <= x2; x++)
            for (int y = y1; y <= y2; y++)
                n += Px_Screen_Pixel(x, y) == colour;
        return n;
    }
};

TEST_F(Kit_Buttons_Test, Comments_Are_Split_Into_At_Most_Five_Lines)
{
    Open_Hover_Sheet();
    int on = 1;
    char buffer[8] = "abc";
    Kit_Add_Text_Field(10, 40, buffer, 0, &on);
    Kit_Set_Comment(std::string(250, 'x').c_str(), 1, 0);
    Kit_Set_Comment("1\n2\n3\n4\n5\n6\n7", 0, 3);
    Kit_Set_Comment("eins\n", 0, 0);
    const Kit_Hover_Tables &h = Kit_Hover();
    ASSERT_EQ(h.comment_count, 3);
    const Field_Comment_Record &a = h.comments[0];
    ASSERT_EQ(a.line_count, 3);
    EXPECT_EQ(std::string(a.lines[0]), std::string(99, 'x'));
    EXPECT_EQ(std::string(a.lines[1]), std::string(99, 'x'));
    EXPECT_EQ(std::string(a.lines[2]), std::string(52, 'x'));
    EXPECT_EQ(a.box_height, 3 * 12 + 6);
    EXPECT_EQ(a.box_width, W(99) + 3 + 6);
    EXPECT_EQ(a.x1, 10);
    EXPECT_EQ(a.y1, 27);
    EXPECT_EQ(a.owner, area);
    EXPECT_EQ(h.comments[1].line_count, 5);
    EXPECT_STREQ(h.comments[1].lines[4], "5");
    EXPECT_EQ(h.comments[1].side, 3);
    EXPECT_EQ(h.comments[2].line_count, 1) << "a closing line feed starts no line";
}

TEST_F(Kit_Buttons_Test, Comments_Follow_The_State_Of_The_Last_Field)
{
    Open_Hover_Sheet();
    int off = 0, readonly = -1;
    char buffer[8] = "abc";
    Kit_Add_Text_Field(10, 40, buffer, 0, &off);
    Kit_Set_Comment("grau", 1, 0);
    EXPECT_EQ(Kit_Hover().comment_count, 0) << "a disabled field gets no comment";
    Kit_Add_Text_Field(10, 40, buffer, 0, &readonly);
    Kit_Set_Comment("nur lesen", 1, 0);
    EXPECT_EQ(Kit_Hover().comment_count, 1);
    Kit_Select_View(view);
    EXPECT_EQ(Kit_Hover().comment_count, 0) << "selecting the view starts its records anew";

    EXPECT_EQ(Kit_Unregister_Hover_View(), 0);
    Kit_Add_Text_Field(10, 40, buffer, 0, &readonly);
    Kit_Set_Comment("ohne Hover", 1, 0);
    EXPECT_EQ(Kit_Hover().comment_count, 0) << "no comments while nothing hovers";
    EXPECT_EQ(Kit_Unregister_Hover_View(), 0) << "with none registered the count stays 0";
    EXPECT_EQ(Kit_Hover().hover_active, 0);
}

TEST_F(Kit_Buttons_Test, Selecting_A_View_Takes_Its_Last_Hover_Entry)
{
    Open_Hover_Sheet();
    EXPECT_EQ(Kit_Current().page_area, area);
    EXPECT_EQ(Kit_Current().view_x1, VIEW_X1);
    EXPECT_EQ(Kit_Current().sheet_x, &sheet_dx);
    int on = 1;
    // centred on the middle of the 500 pixels of the hover rectangle
    EXPECT_EQ(Kit_Add_Label_View_Centred(30, "abcd", &on), W(4) + 3);
    ASSERT_EQ(Elements(VIEW_TEXT).size(), 1u);
    EXPECT_EQ(Elements(VIEW_TEXT)[0].x1, 250 - 16);
    Kit_Register_Hover_View(area + 1, view, 10, 20, 110, 120, nullptr, nullptr);
    Kit_Select_View(view);
    EXPECT_EQ(Kit_Current().page_area, area + 1);
    EXPECT_EQ(Kit_Current().view_y1, 20);
    Kit_Select_View(view + 1);  // no entry: the corner is unknown, the owner stays
    EXPECT_EQ(Kit_Current().view_x1, -1000);
    EXPECT_EQ(Kit_Current().page_area, area + 1);
}

TEST_F(Kit_Buttons_Test, Hovering_Shows_The_First_Comment_Until_The_Mouse_Leaves_Both)
{
    Open_Hover_Sheet();
    int on = 1;
    char first[8] = "abc", second[8] = "abcdef";
    Kit_Add_Text_Field(10, 40, first, 0, &on);    // field (10, 27) .. (47, 45)
    Kit_Set_Comment("Erster", 1, 0);              // opens below
    Kit_Add_Text_Field(30, 40, second, 0, &on);   // field (30, 27) .. (91, 45)
    Kit_Set_Comment("Zweiter", 0, 0);             // opens above
    View_Finish(view);
    const int grey = Nearest_RGB_Color(64, 64, 64), white = Nearest_RGB_Color(255, 255, 255);
    // The first box: left edge at the field's middle 28, 5 pixels below it;
    // "Erster" is 6 characters: 45 + 3 + 6 wide, 18 high.
    const int bx = VIEW_X1 + 28, by = VIEW_Y1 + 45 + 5;
    const int before_corner = Px_Screen_Pixel(bx, by), before_inside = Px_Screen_Pixel(bx + 50, by + 15);

    Hover_At(35, 35);  // inside both fields
    EXPECT_EQ(Px_Screen_Pixel(bx, by), grey);
    EXPECT_EQ(Px_Screen_Pixel(bx + 54, by + 18), grey);
    EXPECT_EQ(Px_Screen_Pixel(bx + 50, by + 15), white);
    EXPECT_GT(Count(bx + 3, by + 2, bx + 50, by + 14, grey), 20) << "the line is written";
    const int above_y = VIEW_Y1 + 27 - 5 - 18;  // where the second box would open
    const int above_before = Px_Screen_Pixel(VIEW_X1 + 60, above_y);

    Hover_At(80, 35);  // inside the second only: the first box stays
    EXPECT_EQ(Px_Screen_Pixel(bx, by), grey);
    EXPECT_EQ(Px_Screen_Pixel(VIEW_X1 + 60, above_y), above_before);

    Hover_At(300, 300);  // outside both
    EXPECT_EQ(Px_Screen_Pixel(bx, by), before_corner);
    EXPECT_EQ(Px_Screen_Pixel(bx + 50, by + 15), before_inside);

    Hover_At(80, 35);  // now the second one shows, above its field
    EXPECT_EQ(Px_Screen_Pixel(VIEW_X1 + 60, above_y), grey);
    Hover_At(300, 300);
    EXPECT_EQ(Px_Screen_Pixel(VIEW_X1 + 60, above_y), above_before);

    Change_Activity_PS(area, -1);  // an inactive page shows no comments
    Hover_At(35, 35);
    EXPECT_EQ(Px_Screen_Pixel(bx, by), before_corner);
}

TEST_F(Kit_Buttons_Test, Text_Button_Caption_Turns_Bold_While_Hovered)
{
    Open_Hover_Sheet();
    int target = 0;
    // width 60 centred on 100: x1 = 100 - 59 / 2 = 71; bottom anchor: y1 = 100 - 18
    Rollover_Button_Record *r = Kit_Add_Text_Button(view, 100, 100, 60, 2, 4, "OK", 5, &target, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->x1, 71);
    EXPECT_EQ(r->x2, 130);
    EXPECT_EQ(r->y1, 82);
    EXPECT_EQ(r->y2, 100);
    EXPECT_EQ(r->caption_x, 71 + (59 - (W(2) + 3)) / 2);
    EXPECT_EQ(r->caption_y, 96);
    EXPECT_EQ(Kit_Hover().rollover_count, 1);
    const std::vector<Element_Seen> lines = Elements(VIEW_LINE);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].colour, Nearest_RGB_Color(144, 144, 144));
    const std::vector<Element_Seen> areas = Elements(VIEW_ACTION_AREA);
    ASSERT_EQ(areas.size(), 1u);
    View_Finish(view);

    const int black = Nearest_RGB_Color(0, 0, 0);
    const int cx = VIEW_X1 + r->caption_x, cy = VIEW_Y1 + r->caption_y;
    const int plain = Count(cx - 1, cy - 11, cx + 16, cy + 3, black);
    ASSERT_GT(plain, 10);
    Hover_At(100, 90);
    EXPECT_GT(Count(cx - 1, cy - 11, cx + 16, cy + 3, black), plain) << "drawn twice, one pixel apart";
    Hover_At(300, 300);
    EXPECT_EQ(Count(cx - 1, cy - 11, cx + 16, cy + 3, black), plain)
        << "a missing normal picture gives the saved screen back";

    Rollover_Button_Record *inactive = Kit_Add_Text_Button(view, 10, 10, 60, 0, 0, "Nein", 6, &target, 0);
    ASSERT_NE(inactive, nullptr);
    EXPECT_EQ(inactive->caption_font, 0);
    EXPECT_EQ(inactive->caption_colour, Kit_Grey());
    EXPECT_EQ(Elements(VIEW_ACTION_AREA).size(), 1u) << "an inactive button does not act";
}

TEST_F(Kit_Buttons_Test, Rollover_Pictures_Count_Only_With_A_Rollover_Picture)
{
    int target = 0;
    Open_Kit_Sheet();  // no hover view: nothing happens
    EXPECT_EQ(
        Kit_Add_Rollover_Picture(view, 10, 10, 20, 30, 0, 0, "a.bmp", "b.bmp", "c.bmp", "d.bmp", 3, 1, &target, 1),
        nullptr);
    EXPECT_TRUE(Elements(VIEW_BITMAP).empty());
    View_Destroy_All();
    Prop_Sheets_Reset();

    Open_Hover_Sheet();
    Rollover_Button_Record *r =
        Kit_Add_Rollover_Picture(view, 50, 40, 20, 30, 4, 1, "a.bmp", "b.bmp", "c.bmp", "d.bmp", 3, 1, &target, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->x1, 20);  // right edge at 50
    EXPECT_EQ(r->y1, 30);  // middle at 40
    EXPECT_STREQ(r->normal_picture, "a.bmp");
    EXPECT_STREQ(r->rollover_picture, "c.bmp");
    EXPECT_EQ(r->transparent, 3);
    EXPECT_EQ(Last_Field_Rect().x2, 50);
    r = Kit_Add_Rollover_Picture(view, 50, 40, 20, 30, 0, 0, "a.bmp", "b.bmp", "c.bmp", "d.bmp", 3, 1, &target, 0);
    EXPECT_STREQ(r->normal_picture, "b.bmp");
    EXPECT_STREQ(r->rollover_picture, "d.bmp");
    Kit_Add_Rollover_Picture(view, 50, 40, 20, 30, 0, 0, "a.bmp", nullptr, nullptr, nullptr, 3, 1, &target, 1);
    EXPECT_EQ(Kit_Hover().rollover_count, 2);
    EXPECT_EQ(Elements(VIEW_BITMAP).size(), 3u);
    EXPECT_EQ(Elements(VIEW_ACTION_AREA).size(), 2u);
}

TEST_F(Kit_Buttons_Test, Full_Hover_Tables_Refuse_With_A_Message)
{
    Open_Hover_Sheet();
    int target = 0, on = 1;
    for (int i = 0; i < KIT_ROLLOVERS; i++)
        ASSERT_NE(Kit_Add_Text_Button(view, 10, 10, 40, 0, 0, "x", i, &target, 1), nullptr);
    EXPECT_EQ(Kit_Add_Text_Button(view, 10, 10, 40, 0, 0, "x", 0, &target, 1), nullptr);
    EXPECT_EQ(Kit_Hover().rollover_count, KIT_ROLLOVERS);
    char buffer[4] = "ab";
    Kit_Add_Text_Field(10, 40, buffer, 0, &on);
    for (int i = 0; i < KIT_COMMENTS + 1; i++)
        Kit_Set_Comment("c", 0, 0);
    EXPECT_EQ(Kit_Hover().comment_count, KIT_COMMENTS);
    for (int i = 1; i < KIT_HOVER_VIEWS; i++)
        ASSERT_EQ(Kit_Register_Hover_View(area, view, 0, 0, 10, 10, nullptr, nullptr), i + 1);
    EXPECT_EQ(Kit_Register_Hover_View(area, view, 0, 0, 10, 10, nullptr, nullptr), -1);
    EXPECT_EQ(Kit_Hover_View_Count(), KIT_HOVER_VIEWS);
    const size_t boxes = Message_Log().size();
    Kit_Add_Text_Button(view, 10, 10, 40, 0, 0, "x", 0, &target, 1);
    Kit_Set_Comment("c", 0, 0);
    EXPECT_EQ(Message_Log().size(), boxes) << "each full table of the view is told once";
    const std::string log = Message_Log_Text();
    EXPECT_NE(log.find("mehr als 100 Roll-over"), std::string::npos);
    EXPECT_NE(log.find("mehr als 100 Hinweise"), std::string::npos);
    EXPECT_NE(log.find("mehr als 20 Ansichten"), std::string::npos);
}

TEST_F(Kit_Buttons_Test, Member_Import_Needs_The_Force_Set_Tool)
{
    Open_Kit_Sheet();
    int target = 0, on = 1, off = 0;
    // "Lagergrößen importieren aus " 28 characters: 221 + 3; + 21; "Programmen ..." 109 + 3
    const int texts = 224 + 21 + 112;
    EXPECT_EQ(Add_Member_Import_Button(10, 50, nullptr, 9, &target, &off), texts + 54);
    std::vector<Element_Seen> t = Elements(VIEW_TEXT);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, "Lagergrößen importieren aus ");
    EXPECT_EQ(t[1].text, "R7-");
    EXPECT_EQ(t[1].x1, 10 + 224);
    EXPECT_EQ(t[2].text, "Programmen ...");
    EXPECT_EQ(t[2].x1, 10 + 224 + 21);
    EXPECT_EQ(t[0].colour, Kit_Grey());
    std::vector<Element_Seen> b = Elements(VIEW_BITMAP_BUTTON);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].x1, 10 + texts + 3);
    EXPECT_EQ(b[0].y1, 50 - 23);
    EXPECT_EQ(b[0].enabled, 0);

    Clear_View();  // enabled, but the tool is missing: grey, inactive, logo shown
    Add_Member_Import_Button(10, 50, nullptr, 9, &target, &on);
    t = Elements(VIEW_TEXT);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].colour, Kit_Grey());
    ASSERT_EQ(Elements(VIEW_BITMAP).size(), 1u);
    EXPECT_EQ(Elements(VIEW_BITMAP)[0].x1, 10 + 224);
    EXPECT_EQ(Elements(VIEW_BITMAP_BUTTON)[0].enabled, 0);

    const std::string folder = test_support::Scratch_Dir("kit_exec");
    ASSERT_TRUE(test_support::Write_Bytes(folder + "/Selvix.exe", "MZ"));
    setenv("EXEC", folder.c_str(), 1);
    EXPECT_EQ(Force_Set_Tool_Installed(), 0);  // there, but it may not be run
    ASSERT_EQ(chmod((folder + "/Selvix.exe").c_str(), 0755), 0);
    EXPECT_EQ(Force_Set_Tool_Installed(), 1);
    Clear_View();
    Add_Member_Import_Button(10, 50, "Aus", 9, &target, &on);
    t = Elements(VIEW_TEXT);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "Aus");
    EXPECT_EQ(t[0].colour, Kit_Get_Text_Colour());
    EXPECT_EQ(Elements(VIEW_BITMAP_BUTTON)[0].enabled, 1);

    Kit_Select_View(-1);  // without a view only the spacing counts
    EXPECT_EQ(Add_Member_Import_Button(10, 50, nullptr, 9, &target, &on), 21 + 54);
}

TEST_F(Kit_Buttons_Test, Text_File_Import_And_The_Other_Buttons)
{
    Open_Kit_Sheet();
    int target = 0, on = 1, off = 0;
    // "Lastkollektive importieren aus Datei ..." 40 characters: 317 + 3
    EXPECT_EQ(Add_Text_File_Import_Button(10, 50, nullptr, 4, &target, &off), 320 + 54);
    ASSERT_EQ(Elements(VIEW_TEXT).size(), 1u);
    EXPECT_EQ(Elements(VIEW_TEXT)[0].text, "Lastkollektive importieren aus Datei ...");
    EXPECT_EQ(Elements(VIEW_TEXT)[0].colour, Kit_Grey());
    EXPECT_EQ(Elements(VIEW_BITMAP_BUTTON)[0].x1, 10 + 323);
    EXPECT_EQ(Elements(VIEW_BITMAP_BUTTON)[0].y1, 34);
    EXPECT_EQ(Elements(VIEW_BITMAP_BUTTON)[0].enabled, 0);

    Clear_View();
    EXPECT_EQ(Add_Delete_Collectives_Button(10, 50, "Tipp", 4, &target, &on), W(32) + 3);
    EXPECT_EQ(Elements(VIEW_TEXT)[0].text, ".... alle Lastkollektive löschen");
    EXPECT_EQ(Elements(VIEW_TEXT)[0].x1, 61);
    EXPECT_EQ(Add_Explorer_Button(10, 100, 4, &target, &on), 0);
    EXPECT_EQ(Elements(VIEW_BITMAP_BUTTON).size(), 2u);
}

TEST_F(Kit_Buttons_Test, Picture_Radio_And_Checkbox_Choose_By_State)
{
    Open_Kit_Sheet();
    int variable = 2, enabled = 0, value = 0, on = 1;
    EXPECT_EQ(
        Kit_Add_Picture_Radio(view, 10, 40, 2, &variable, "an.bmp", "aus.bmp", "an_grau.bmp", "aus_grau.bmp", &enabled),
        0);
    EXPECT_EQ(Kit_Add_Picture_Checkbox(view, 10, 60, &value, "an.bmp", "aus.bmp", "an_grau.bmp", "aus_grau.bmp", &on),
              1);
    const std::vector<Element_Seen> pictures = Elements(VIEW_BITMAP);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].text, "an_grau.bmp");
    EXPECT_EQ(pictures[0].y1, 30);
    EXPECT_EQ(pictures[0].x2, 22);
    EXPECT_EQ(pictures[1].text, "aus.bmp");
    EXPECT_EQ(Elements(VIEW_RADIO)[0].x1, 30);
    EXPECT_EQ(Last_Field_Rect().y1, 50);

    Clear_View();
    Kit_Add_Picture_Action(view, 100.7, 50.2, 20, 40, 2, 4, "bild.bmp", "grau.bmp", 5, 3, &variable, 1);
    const Kit_Field_Rect r = Last_Field_Rect();
    EXPECT_EQ(r.x1, 80);
    EXPECT_EQ(r.y1, 30);
    EXPECT_EQ(r.x2, 120);
    EXPECT_EQ(r.y2, 50);
    EXPECT_EQ(Elements(VIEW_BITMAP)[0].text, "bild.bmp");
    EXPECT_EQ(Elements(VIEW_ACTION_AREA).size(), 1u);
    Kit_Add_Picture_Action(view, 100, 50, 20, 40, 0, 0, "bild.bmp", "grau.bmp", 5, 3, &variable, 0);
    EXPECT_EQ(Elements(VIEW_BITMAP)[1].text, "grau.bmp");
    EXPECT_EQ(Elements(VIEW_ACTION_AREA).size(), 1u);
}

}  // namespace
