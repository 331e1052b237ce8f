// The widget kit: label markup widths, the label family's widths and
// placements, indentation colours, the value bindings with their levels and
// bounded tables, the formatted labels' bound and the framed text field.
//
// Widths follow from the layer's font: n characters are 8n - 3 pixels wide
// in every font code (platform/README.md).
#include "tests/dialog/kit_fixture.h"

#include <string>
#include <vector>

using namespace kit_test;

namespace {

int W(int n) { return n > 0 ? 8 * n - 3 : 0; }

class Kit_Test : public Kit_Sheet_Test {};

TEST_F(Kit_Test, Label_Markup_Widths_Count_Only_The_Shown_Parts)
{
    struct Case {
        const char *text;
        int width;
    } cases[] = {
        {"abcd", W(4)},
        {"ab╬Bfett╬rcd", W(2) + W(4) + W(2)},       // bold part counts
        {"ab╬brot╬rcd", W(2) + W(3) + W(2)},        // the letter in any case
        {"ab╬Crot fett╬rcd", W(2) + W(4) + W(2)},   // colour word not measured
        {"ab╬Crot f╬rcd", W(2) + W(2)},             // one character after the blank
        {"ab╬Xfett╬rcd", W(2) + W(2)},              // other codes count nothing
        {"ab╬Bf╬rcd", W(2) + W(2)},                 // a one-character part
        {"ab╬Bfett╬r", W(2) + W(4)},                // nothing after the closing letter
        {"ab╬Bfett╬", W(2) + W(4)},                 // no closing letter at all
        {"ab╬Bfett╬rX", W(2) + W(4) + W(1)},        // continues after the letter
        {"ab╬", W(2)},
        {"", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Label_Text_Width(c.text), c.width) << c.text;
    EXPECT_EQ(Label_Text_Width(nullptr), 0);
}

TEST_F(Kit_Test, Label_Widths_Add_The_Margins_Of_The_Style)
{
    EXPECT_EQ(Kit_Label_Width("abc", 0x1000), W(3) + 3);
    EXPECT_EQ(Kit_Label_Width("abc", 0x11000), W(3) + 5);
    EXPECT_EQ(Kit_Label_Width("", 0x11000), 2);
    EXPECT_EQ(Kit_Label_Width("", 0x1000), 0);
    const char texts[3][8] = {"ab", "abcdef", "a"};
    // widest 45 + 3 = 48, a multiple of 8 already, + 33
    EXPECT_EQ(Kit_Label_Column_Width(texts[0], 8, 3, 0x1000), 81);
    // 13 + 3 = 16 for the first alone
    EXPECT_EQ(Kit_Label_Column_Width(texts[0], 8, 1, 0x1000), 16 + 33);
    // "abcdef" bold: 45 + 5 = 50, truncated to 48
    EXPECT_EQ(Kit_Label_Column_Width(texts[0], 8, 2, 0x11000), 48 + 33);
    EXPECT_EQ(Kit_Label_Column_Width(texts[0], 8, 0, 0x1000), 33);
}

TEST_F(Kit_Test, Indentation_Picks_The_Level_Colour)
{
    EXPECT_EQ(Kit_Indent_X(2), 50);
    EXPECT_EQ(Kit_Indent_X(0), 10);
    Kit_Set_Indent_Step(7.5);
    EXPECT_EQ(Kit_Indent_X(3), 32);  // 32.5 truncated
    Kit_Reset_Indent();
    EXPECT_EQ(Kit_Level_Colour(29), Nearest_RGB_Color(0, 0, 0));
    EXPECT_EQ(Kit_Level_Colour(30), Nearest_RGB_Color(132, 97, 66));
    EXPECT_EQ(Kit_Level_Colour(50), Nearest_RGB_Color(64, 128, 192));
    EXPECT_EQ(Kit_Level_Colour_Dark(50), Nearest_RGB_Color(0, 0, 150));
    EXPECT_EQ(Kit_Level_Colour_Dark(30), Nearest_RGB_Color(100, 72, 49));
    Kit_Set_Level_Colour(7, 3);  // beyond the triple: its last entry
    EXPECT_EQ(Kit_Level_Colour(1000), 3);
}

TEST_F(Kit_Test, Labels_Need_A_View_Where_Said)
{
    Kit_Select_View(-1);
    int on = 1;
    EXPECT_EQ(Kit_Add_Label(10, 10, "abc", 1), W(3) + 3);
    EXPECT_EQ(Kit_Add_Label_Centred(10, 10, "abc", &on), W(3) + 3);
    EXPECT_EQ(Kit_Add_Label_If_View(10, 10, "abc", &on), 0);
    EXPECT_EQ(Kit_Add_Label_Aligned(10, 10, "abc", 0, 1, &on), 0);
    EXPECT_EQ(Kit_Printf_Label(10, 10, "%d", 5), 0);
    EXPECT_EQ(Kit_Add_Heading_Label(10, 10, "abc", &on), 0);
    EXPECT_EQ(Kit_Add_Text_Field(10, 10, nullptr, 0, &on), 0);
    EXPECT_EQ(Kit_Add_Radio(10, 10, "x", 1, &on, &on), 0);
    EXPECT_EQ(Kit_Add_Symbol_Label_Sub_Sup(10, 10, "f", "c", "2", &on), 0);
}

TEST_F(Kit_Test, Labels_Are_Placed_By_Their_Anchors_And_Greyed_By_State)
{
    Open_Kit_Sheet();
    int off = 0, on = 1;
    Kit_Add_Label(100, 50, "abc", 0);
    Kit_Add_Label_Centred(100, 70, "abcd", &on);          // width 32: half 16
    Kit_Add_Label_Aligned(100, 90, "abcd", 0, 1, &on);    // right end, baseline + 9
    Kit_Add_Label_Aligned(100, 110, "abc", 4, 4, &off);   // 24 / 2 = 12, y + 5
    const std::vector<Element_Seen> texts = Elements(VIEW_TEXT);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].x1, 100);
    EXPECT_EQ(texts[0].colour, Kit_Grey());
    EXPECT_EQ(texts[1].x1, 84);
    EXPECT_EQ(texts[1].colour, Kit_Get_Text_Colour());
    EXPECT_EQ(texts[2].x1, 100 - 32);
    EXPECT_EQ(texts[2].y1, 99);
    EXPECT_EQ(texts[3].x1, 88);
    EXPECT_EQ(texts[3].y1, 115);
    EXPECT_EQ(texts[3].colour, Kit_Grey());
}

TEST_F(Kit_Test, Symbol_Labels_Measure_Symbol_And_Subscript)
{
    Open_Kit_Sheet();
    int on = 1;
    // f: 5 + 3; ck: 13 + 3, + 1
    EXPECT_EQ(Kit_Add_Symbol_Label(10, 20, "f", "ck", &on), 8 + 17);
    const std::vector<Element_Seen> t = Elements(VIEW_TEXT);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].x1, 10 + 5 + 1);  // right after the symbol's ink
    EXPECT_EQ(t[1].y1, 21);
    EXPECT_EQ(Kit_Add_Symbol_Label(10, 20, "f", nullptr, &on), 8);
    EXPECT_EQ(Kit_Add_Symbol_Label(10, 20, "f", "", &on), 8);
    Kit_Set_Font(0x11000);
    // bold: 5 + 5 and 13 + 5 + 1
    EXPECT_EQ(Kit_Add_Symbol_Label(10, 20, "f", "ck", &on), 10 + 19);
    Kit_Set_Font(0x1000);
    EXPECT_EQ(Kit_Add_Symbol_Label_Bold(10, 20, "f", "ck", &on), 10 + 19);
    // exponent: its label width less 1 beside a subscript
    EXPECT_EQ(Kit_Add_Symbol_Label_Sub_Sup(10, 20, "f", "ck", "2", &on), 8 + 17 + 8 - 1);
    EXPECT_EQ(Kit_Add_Symbol_Label_Sub_Sup(10, 20, "f", nullptr, "2", &on), 8 + 8);
    // anchored to the right end of the total width 25
    Clear_View();
    EXPECT_EQ(Kit_Add_Symbol_Label_Anchored(100, 20, "f", "ck", 2, 1, &on), 25);
    const std::vector<Element_Seen> a = Elements(VIEW_TEXT);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].x1, 75);
    EXPECT_EQ(a[1].x1, 75 + 8 + 1);
}

TEST_F(Kit_Test, Fields_Set_The_Last_Field_Rectangle)
{
    Open_Kit_Sheet();
    int readonly = -1, on = 1;
    char buffer[16] = "abc";
    EXPECT_EQ(Kit_Add_Text_Field(10, 40, buffer, 0, &readonly), W(3) + 16);
    const Kit_Field_Rect r = Last_Field_Rect();
    EXPECT_EQ(r.x1, 10);
    EXPECT_EQ(r.y1, 27);
    EXPECT_EQ(r.x2, 10 + W(3) + 16);
    EXPECT_EQ(r.y2, 45);
    EXPECT_EQ(r.state, -1);
    const std::vector<Element_Seen> e = Elements(VIEW_TEXT_EDIT);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].x1, 17);
    EXPECT_EQ(e[0].enabled, 0) << "a read-only field is shown, not edited";

    EXPECT_EQ(Kit_Add_Padded_Text_Field(10, 60, buffer, 6, &on), W(6) + 16);
    EXPECT_STREQ(buffer, "abc   ");
    EXPECT_EQ(Kit_Add_Text_Field_Visible(10, 80, buffer, 4, 9, &on), 9 * 8 + 19);
    EXPECT_STREQ(buffer, "abc      ");

    int variable = 2;
    EXPECT_EQ(Kit_Add_Radio(10, 100, "ab", 2, &variable, &on), W(2) + 23 + 2);  // bold while on
    EXPECT_EQ(Kit_Add_Radio(10, 100, "ab", 3, &variable, &on), W(2) + 23);
    EXPECT_EQ(Kit_Add_Radio(10, 100, "", 3, &variable, &on), 20);
    EXPECT_EQ(Kit_Add_Radio(10, 100, nullptr, 3, &variable, &on), 13);
    EXPECT_EQ(Last_Field_Rect().x2, 23);
}

TEST_F(Kit_Test, Formatted_Labels_Are_Cut_At_255_Characters)
{
    Open_Kit_Sheet();
    const std::string long_text(400, 'x');
    EXPECT_EQ(Kit_Printf_Label(5, 20, "%s", long_text.c_str()), W(255) + 3);
    EXPECT_EQ(Kit_Printf_Heading_Label(5, 40, "%s!", long_text.c_str()), W(255) + 5);
    const std::vector<Element_Seen> t = Elements(VIEW_TEXT);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, std::string(255, 'x'));
    EXPECT_EQ(t[1].text, std::string(255, 'x'));  // the '!' is cut off
}

TEST_F(Kit_Test, Links_Act_Only_While_Enabled)
{
    Open_Kit_Sheet();
    int target = 0, on = 1, off = 0;
    Kit_Add_Link(20, 50, "weiter", 7, &target, &on);
    Kit_Add_Link(20, 80, "weiter", 8, &target, &off);
    const std::vector<Element_Seen> areas = Elements(VIEW_ACTION_AREA);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].x1, 20);
    EXPECT_EQ(areas[0].y1, 40);
    EXPECT_EQ(areas[0].x2, 20 + W(6) + 3);
    EXPECT_EQ(areas[0].y2, 50);
}

TEST_F(Kit_Test, Int_Mirrors_Round_Half_Away_From_Zero)
{
    int a = 3, b = -4;
    EXPECT_EQ(Kit_Get_Mirrored_Int(&a), KIT_UNREGISTERED_INT);
    double *cell = Kit_Int_Mirror(&a);
    EXPECT_EQ(*cell, 3.0);
    EXPECT_EQ(Kit_Int_Mirror(&a), cell) << "registered once per level";
    *cell = 7.5;
    Kit_Int_Mirror(&a);
    EXPECT_EQ(a, 8);
    double *cb = Kit_Int_Mirror(&b);
    *cb = -2.5;
    Kit_Int_Mirror(&b);
    EXPECT_EQ(b, -3);
    Kit_Set_Mirrored_Int(&a, 11);
    EXPECT_EQ(a, 11);
    EXPECT_EQ(*cell, 11.0);
    EXPECT_EQ(Kit_Get_Mirrored_Int(&a), 11);
    int c = 5;
    Kit_Set_Mirrored_Int(&c, 9);  // not registered: left alone
    EXPECT_EQ(c, 5);
}

TEST_F(Kit_Test, Settling_A_Level_Converts_And_Drops_Only_That_Level)
{
    double outer = 0.5, inner = 2.0;
    int count = 1;
    EXPECT_EQ(Kit_Register_Scaled_Value(&outer, 1000), 0) << "no sheet open: no level";
    EXPECT_EQ(outer, 0.5);
    ASSERT_EQ(Kit_Push_Sheet_Level(), 1);
    EXPECT_EQ(Kit_Register_Scaled_Value(&outer, 1000), 1);
    EXPECT_EQ(Kit_Register_Scaled_Value(&outer, 1000), 1);
    EXPECT_EQ(outer, 500.0) << "scaled once";
    EXPECT_EQ(Kit_Register_Scaled_Value(&inner, 1.0), 0) << "factor 1 is never registered";
    ASSERT_EQ(Kit_Push_Sheet_Level(), 2);
    Kit_Register_Scaled_Value(&inner, -10);
    *Kit_Int_Mirror(&count) = 4.4;
    EXPECT_EQ(inner, -20.0);
    Kit_Settle_Level_Values(2, 0);  // validation: mirrors stay registered
    EXPECT_EQ(inner, 2.0);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(Kit_Int_Mirror_Count(), 1);
    EXPECT_EQ(outer, 500.0) << "the outer level is not touched";
    Kit_Settle_Level_Values(2, 1);
    EXPECT_EQ(Kit_Int_Mirror_Count(), 0);
    Kit_Pop_Sheet_Level();
    Kit_Settle_Level_Values(1, 1);
    Kit_Pop_Sheet_Level();
    EXPECT_DOUBLE_EQ(outer, 0.5);
    EXPECT_EQ(Kit_Scaled_Count(), 0);
}

TEST_F(Kit_Test, Density_Field_Clamps_To_Its_Range)
{
    Open_Kit_Sheet();
    int on = 1;
    double density = 450;
    EXPECT_EQ(Kit_Add_Density_Field(10, 30, &density, &on), 79);
    EXPECT_EQ(Kit_Add_Density_Field(10, 30, &density, &on), 79);
    EXPECT_EQ(Kit_Range_Count(), 1);
    Clamp_Range_Callback(&density);
    EXPECT_EQ(density, 500.0);
    density = 2500;
    Clamp_Range_Callback(&density);
    EXPECT_EQ(density, 2200.0);
    density = 1800;
    Clamp_Range_Callback(&density);
    EXPECT_EQ(density, 1800.0);
    double other = 1;
    Clamp_Range_Callback(&other);  // not registered
    EXPECT_EQ(other, 1.0);
    const std::vector<Element_Seen> f = Elements(VIEW_FLOAT_EDIT);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].text, "%8.1f");
    EXPECT_EQ(f[0].x1, 17);
    Kit_Drop_Level_Ranges(0);
    EXPECT_EQ(Kit_Range_Count(), 0);
}

TEST_F(Kit_Test, Full_Binding_Tables_Refuse_With_A_Message)
{
    static int ints[KIT_BINDING_CAPACITY + 1];
    static double values[KIT_BINDING_CAPACITY + 1];
    ASSERT_EQ(Kit_Push_Sheet_Level(), 1);
    for (int i = 0; i < KIT_BINDING_CAPACITY; i++) {
        ints[i] = i;
        values[i] = 1;
        Kit_Int_Mirror(&ints[i]);
        ASSERT_EQ(Kit_Register_Scaled_Value(&values[i], 2), 1);
        ASSERT_EQ(Kit_Register_Range(&values[i], 0, 1), 1);
    }
    EXPECT_TRUE(Message_Log().empty());
    int &extra = ints[KIT_BINDING_CAPACITY];
    extra = 42;
    double *spare = Kit_Int_Mirror(&extra);
    EXPECT_EQ(*spare, 42.0) << "the field still shows the value";
    *spare = 5;
    EXPECT_EQ(extra, 42) << "an edit of the spare cell does not reach the int";
    EXPECT_EQ(Kit_Get_Mirrored_Int(&extra), KIT_UNREGISTERED_INT);
    double &v = values[KIT_BINDING_CAPACITY];
    v = 3;
    EXPECT_EQ(Kit_Register_Scaled_Value(&v, 2), 0);
    EXPECT_EQ(v, 3.0) << "a value that is not registered keeps its units";
    EXPECT_EQ(Kit_Register_Range(&v, 0, 1), 0);
    EXPECT_EQ(Kit_Int_Mirror_Count(), KIT_BINDING_CAPACITY);
    EXPECT_EQ(Kit_Scaled_Count(), KIT_BINDING_CAPACITY);
    EXPECT_EQ(Kit_Range_Count(), KIT_BINDING_CAPACITY);
    ASSERT_EQ(Message_Log().size(), 3u);
    EXPECT_NE(Message_Log_Text().find("voll (99 Einträge)"), std::string::npos);
    Kit_Int_Mirror(&extra);  // the next pass of the sheet: told once only
    Kit_Register_Scaled_Value(&v, 2);
    EXPECT_EQ(Message_Log().size(), 3u);
    Kit_Settle_Level_Values(1, 1);
    Kit_Drop_Level_Ranges(1);
    Kit_Pop_Sheet_Level();
    EXPECT_EQ(values[0], 1.0);
}

TEST_F(Kit_Test, A_Sixth_Sheet_Level_Is_Refused)
{
    for (int i = 1; i <= KIT_MAX_SHEET_LEVELS; i++)
        ASSERT_EQ(Kit_Push_Sheet_Level(), i);
    EXPECT_EQ(Kit_Push_Sheet_Level(), -1);
    EXPECT_EQ(Kit_Sheet_Level(), KIT_MAX_SHEET_LEVELS);
    EXPECT_NE(Message_Log_Text().find("schon 5"), std::string::npos);
    for (int i = 0; i < KIT_MAX_SHEET_LEVELS + 1; i++)
        Kit_Pop_Sheet_Level();
    EXPECT_EQ(Kit_Sheet_Level(), 0);
}

TEST_F(Kit_Test, Framed_Text_Field_Draws_Ground_Frame_And_Text)
{
    const int ground = Nearest_RGB_Color(200, 200, 200), ink = Nearest_RGB_Color(0, 0, 0);
    Px_Screen_Fill(0, 0, 400, 200, Nearest_RGB_Color(255, 255, 255));
    Draw_Framed_Text_Field(10, 10, 210, 30, "Status", 209, 1, 0x1000, ink, ground);
    EXPECT_EQ(Px_Screen_Pixel(100, 25), ground);
    EXPECT_EQ(Px_Screen_Pixel(10, 10), GetQVSColor(-3));
    EXPECT_EQ(Px_Screen_Pixel(210, 30), GetQVSColor(-2));
    EXPECT_EQ(Px_Screen_Pixel(211, 20), Nearest_RGB_Color(255, 255, 255)) << "clipped to the field";
    int ink_pixels = 0;
    for (int x = 14; x < 70; x++)
        for (int y = 11; y < 30; y++)
            ink_pixels += Px_Screen_Pixel(x, y) == ink;
    EXPECT_GT(ink_pixels, 20) << "the text is written left in the field";
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    EXPECT_EQ(vx1, 0);
    EXPECT_EQ(vx2, NPIXEL_X - 1) << "the viewport is restored";
}

}  // namespace
