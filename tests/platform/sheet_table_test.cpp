// Tables of number columns in sheets, driven by scripted clicks and keys:
// filling, reading back, typing into a cell and into the empty line below
// the rows, deleting a row by typing a cell of it empty, scrolling,
// activity of tables and columns; the step buttons of
// string lists and the input focus on a text field.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

void Key(int k) { Queue_Push({EVENT_KEY, 0, 0, k, ""}); }
void Type(const char *text)
{
    for (const char *p = text; *p; ++p)
        Key(static_cast<unsigned char>(*p));
    Key(13);
}

// Two columns at baselines y 150, 170, 190: load-case numbers at x 200
// ("%4.0f", default 0) and factors at x 260 ("%5.3f", default 1).
class Sheet_Table : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gui_Reset();
        Queue_Reset();
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
        Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Tabelle", 40, 1);
        table = Add_Tabel_to_PS(0, 3, 1);
        numbers = Add_Doub_Column_to_Tabel(table, 200, 150, 4, "%4.0f", 0);
        factors = Add_Doub_Column_to_Tabel(table, 260, 150, 5, "%5.3f", 1);
        Set_Tabel_Column_ReturnCode(table, numbers, 47);
        Set_Tabel_Column_ReturnCode(table, factors, 47);
        button = Add_Single_Button_to_PS(400, 350, 1, 2, 0, "OK");
        Activate_Prop_Sheet();
    }
    void TearDown() override
    {
        Gui_Reset();
        Queue_Reset();
    }
    std::vector<double> Column(int column)
    {
        std::vector<double> v(static_cast<size_t>(Inquire_Tabel_Length(table)) + 2, -99);
        int n = Get_Doub_Column_of_Tabel(table, column, v.data(), static_cast<int>(v.size()));
        v.resize(static_cast<size_t>(std::max(n, 0)));
        return v;
    }
    // Clicks on the cell of the shown line and column x, types the text.
    int Edit_Cell(int x, int line, const char *text)
    {
        test_support::Push_Click(x + 5, 150 + 20 * line - 5);
        Queue_Push({EVENT_MOUSE_MOVE, x + 5, 150 + 20 * line - 5, 0, ""});
        Type(text);
        return Edit_Prop_Sheet();
    }
    // Clicks on the cell, clears its text (Backspace as the first key of an
    // edit clears it all) and ends the edit with the key.
    int Empty_Cell(int x, int line, int end_key = 13)
    {
        test_support::Push_Click(x + 5, 150 + 20 * line - 5);
        Queue_Push({EVENT_MOUSE_MOVE, x + 5, 150 + 20 * line - 5, 0, ""});
        Key(8);
        Key(end_key);
        return Edit_Prop_Sheet();
    }
    void Fill(const std::vector<double> &n, const std::vector<double> &f)
    {
        Destroy_Tabel_Contents(table);
        Fill_Doub_Column_of_Tabel(table, numbers, n.data(), static_cast<int>(n.size()));
        Fill_Doub_Column_of_Tabel(table, factors, f.data(), static_cast<int>(f.size()));
    }
    void Png(const char *name)
    {
        const std::string png = test_support::Scratch_Dir("sheet_table") + "/" + name;
        ASSERT_EQ(Save_Screen_PNG(png.c_str()), 0);
        EXPECT_NE(test_support::Keep_Picture(png, name), "");
    }
    int table = 0, numbers = 0, factors = 0, button = 0;
};

TEST_F(Sheet_Table, FilledColumnsReadBackAndNewRowsTakeTheDefaults)
{
    ASSERT_NE(table, 0);
    EXPECT_EQ(Inquire_Tabel_Length(table), 0);
    const double n[2] = {5, 7}, f[1] = {0.5};
    ASSERT_EQ(Fill_Doub_Column_of_Tabel(table, numbers, n, 2), 0);
    ASSERT_EQ(Fill_Doub_Column_of_Tabel(table, factors, f, 1), 0);
    Re_Check_Tabel(table);
    EXPECT_EQ(Inquire_Tabel_Length(table), 2);
    EXPECT_EQ(Column(numbers), (std::vector<double>{5, 7}));
    EXPECT_EQ(Column(factors), (std::vector<double>{0.5, 1}));
    double one[1] = {0};
    EXPECT_EQ(Get_Doub_Column_of_Tabel(table, factors, one, 1), 1);  // as many as asked
    EXPECT_EQ(one[0], 0.5);
    Png("sheet_table_filled.png");
    // Unknown handles and bad arguments are refused.
    EXPECT_EQ(Fill_Doub_Column_of_Tabel(table, button, n, 2), 1);
    EXPECT_EQ(Fill_Doub_Column_of_Tabel(table, numbers, nullptr, 2), 1);
    EXPECT_EQ(Fill_Doub_Column_of_Tabel(table, numbers, n, -1), 1);
    EXPECT_EQ(Get_Doub_Column_of_Tabel(button, numbers, one, 1), -1);
    EXPECT_EQ(Inquire_Tabel_Length(button), 0);
    Destroy_Tabel_Contents(table);
    EXPECT_EQ(Inquire_Tabel_Length(table), 0);
    EXPECT_EQ(Column(numbers), std::vector<double>{});
}

TEST_F(Sheet_Table, TypingEditsACellAndTheEmptyLineAddsARow)
{
    const double n[2] = {5, 7};
    Fill_Doub_Column_of_Tabel(table, numbers, n, 2);
    // The factor of row 0.
    EXPECT_EQ(Edit_Cell(260, 0, "0.75"), 47);
    EXPECT_EQ(Column(factors), (std::vector<double>{0.75, 1}));
    // The empty line (line 2): a number there is a third row whose factor
    // is the column's default; the table then scrolls one row so that the
    // next empty line is shown (length 3 + 1 = 4 lines, 3 shown).
    EXPECT_EQ(Edit_Cell(200, 2, "12"), 47);
    EXPECT_EQ(Inquire_Tabel_Length(table), 3);
    EXPECT_EQ(Column(numbers), (std::vector<double>{5, 7, 12}));
    EXPECT_EQ(Column(factors), (std::vector<double>{0.75, 1, 1}));
    EXPECT_EQ(Inquire_Tabel_Scroll(table), 1);
    Png("sheet_table_typed.png");
    // Line 0 shows row 1 now.
    EXPECT_EQ(Edit_Cell(200, 0, "8"), 47);
    EXPECT_EQ(Column(numbers), (std::vector<double>{5, 8, 12}));
    // The empty line left as it is adds nothing.
    test_support::Push_Click(205, 150 + 40 - 5);
    Queue_Push({EVENT_MOUSE_MOVE, 205, 185, 0, ""});
    Key(13);
    EXPECT_EQ(Edit_Prop_Sheet(), 47);
    EXPECT_EQ(Inquire_Tabel_Length(table), 3);
    // The scroll stays within 0 .. length + 1 - lines.
    EXPECT_EQ(Set_Tabel_Scroll(table, 9), 0);
    EXPECT_EQ(Inquire_Tabel_Scroll(table), 1);
    Set_Tabel_Scroll(table, -4);
    EXPECT_EQ(Inquire_Tabel_Scroll(table), 0);
}

// A cell of a row typed empty deletes the row from every column; the other
// rows keep their values and order.  Three lines are shown: rows from the
// scroll position on, then the empty line.
TEST_F(Sheet_Table, ACellTypedEmptyDeletesItsRow)
{
    struct Case {
        const char *what;
        std::vector<double> numbers, factors;
        int scroll, column_x, line;             // the emptied cell: shown line of a column
        std::vector<double> numbers_after, factors_after;
        int scroll_after;
    } cases[] = {
        {"from the middle", {5, 7, 9}, {0.5, 1, 2}, 0, 260, 1, {5, 9}, {0.5, 2}, 0},
        {"the last row", {5, 7}, {0.5, 1}, 0, 200, 1, {5}, {0.5}, 0},
        {"the only row", {5}, {0.5}, 0, 200, 0, {}, {}, 0},
        {"the empty line of an empty table", {}, {}, 0, 200, 0, {}, {}, 0},
        {"the empty line stays empty", {5}, {0.5}, 0, 260, 1, {5}, {0.5}, 0},
        // Rows 3 and 4 and the empty line shown: row 3 goes, and the table
        // scrolls back one row so that it shows rows 2, 3 and the empty line
        // (first at most length + 1 - lines = 5 + 1 - 3 = 3 ... 4 rows: 2).
        {"scrolled", {1, 2, 3, 4, 5}, {0.1, 0.2, 0.3, 0.4, 0.5}, 3, 200, 0, {1, 2, 3, 5}, {0.1, 0.2, 0.3, 0.5}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fill(c.numbers, c.factors);
        Set_Tabel_Scroll(table, c.scroll);
        ASSERT_EQ(Inquire_Tabel_Scroll(table), c.scroll);
        EXPECT_EQ(Empty_Cell(c.column_x, c.line), 47);   // the column's code: the caller reads back
        EXPECT_EQ(Column(numbers), c.numbers_after);
        EXPECT_EQ(Column(factors), c.factors_after);
        EXPECT_EQ(Inquire_Tabel_Length(table), static_cast<int>(c.numbers_after.size()));
        EXPECT_EQ(Inquire_Tabel_Scroll(table), c.scroll_after);
    }
}

TEST_F(Sheet_Table, DeletedRowsLeaveTheScreenAndEmptiedCellsLeftOtherwiseKeepTheirRow)
{
    Fill({5, 7, 9}, {0.5, 1, 2});
    // ESC after emptying keeps the row; so does a press that ends the edit.
    EXPECT_EQ(Empty_Cell(200, 1, 27), 47);
    test_support::Push_Click(205, 165);
    Queue_Push({EVENT_MOUSE_MOVE, 205, 165, 0, ""});
    Key(8);
    test_support::Push_Click(405, 345);   // the OK button
    EXPECT_EQ(Edit_Prop_Sheet(), 47);
    EXPECT_EQ(Column(numbers), (std::vector<double>{5, 7, 9}));
    EXPECT_EQ(Empty_Cell(200, 0), 47);
    EXPECT_EQ(Column(numbers), (std::vector<double>{7, 9}));
    EXPECT_EQ(Column(factors), (std::vector<double>{1, 2}));
    // Two rows and the empty line shown: deleting both rows leaves the
    // empty line on line 0 and blank cells below, the "9" gone from line 1.
    EXPECT_EQ(Empty_Cell(260, 1), 47);
    EXPECT_EQ(Empty_Cell(260, 0), 47);
    EXPECT_EQ(Inquire_Tabel_Length(table), 0);
    for (int x = 200; x < 300; ++x)
        for (int y = 158; y < 168; ++y)
            ASSERT_NE(Px_Screen_Pixel(x, y), BLACK_CI) << x << ", " << y;
    Png("sheet_table_deleted.png");
    // A number typed into the empty line is a row again.
    EXPECT_EQ(Edit_Cell(200, 0, "3"), 47);
    EXPECT_EQ(Column(numbers), (std::vector<double>{3}));
    EXPECT_EQ(Column(factors), (std::vector<double>{1}));
    // Tab ends the emptying edit as Enter does.
    EXPECT_EQ(Empty_Cell(200, 0, 9), 47);
    EXPECT_EQ(Inquire_Tabel_Length(table), 0);
}

TEST_F(Sheet_Table, GreyedOrHiddenColumnsAndTablesTakeNoEdits)
{
    const double n[1] = {3};
    Fill_Doub_Column_of_Tabel(table, numbers, n, 1);
    Change_Activity_PS(numbers, -1);
    Set_Column_Deactiv_Color(table, numbers, BLACK_CI);
    Png("sheet_table_greyed.png");
    // The press on the greyed cell gives nothing; the factor column still
    // takes its edit.
    test_support::Push_Click(205, 145);
    Queue_Push({EVENT_CODE, 0, 0, 2, ""});
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(Edit_Cell(260, 0, "2"), 47);
    EXPECT_EQ(Column(factors), (std::vector<double>{2}));
    // A greyed column draws its values in its own colour: the "3" is black.
    bool black = false;
    for (int x = 200; x < 240; ++x)
        for (int y = 138; y < 152; ++y)
            black = black || Px_Screen_Pixel(x, y) == BLACK_CI;
    EXPECT_TRUE(black);
    // The whole table hidden: its cells are gone from the screen too.
    Change_Activity_PS(table, 0);
    test_support::Push_Click(265, 145);
    Queue_Push({EVENT_CODE, 0, 0, 2, ""});
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    for (int x = 200; x < 300; ++x)
        EXPECT_EQ(Px_Screen_Pixel(x, 145), GetQVSColor(-1));
    // A table of a sheet that is gone answers as unknown.
    Undefine_Prop_Sheet();
    EXPECT_EQ(Inquire_Tabel_Length(table), 0);
    EXPECT_EQ(Set_Tabel_Scroll(table, 0), 1);
}

TEST_F(Sheet_Table, StepButtonsMoveTheSelectionOfAStringList)
{
    int selection = 0;
    int list = Add_Stringlist_to_PS(120, 220, 2, 10, 9, &selection);
    for (const char *t : {"eins", "zwei", "drei"})
        Fill_Stringlist_of_PS(list, BLACK_CI, t);
    ASSERT_EQ(Add_SingleStep_to_Stringlist(list), 0);
    EXPECT_EQ(Add_SingleStep_to_Stringlist(button), 1);
    Activate_Prop_Sheet();
    // The list: 120 .. 208 wide, 220 .. 251 high; the buttons right of it,
    // the upper one to the middle (235), the lower one below.
    const int x = 208 + 8;
    test_support::Push_Click(x, 245);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(selection, 1);
    test_support::Push_Click(x, 245);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    test_support::Push_Click(x, 245);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(selection, 2);  // the last line stays
    Png("stringlist_steps.png");
    test_support::Push_Click(x, 225);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(selection, 1);
}

TEST_F(Sheet_Table, TheMarkedTextFieldIsEditedFirst)
{
    char name[25] = "neue Einwirkung";
    int field = Add_Text_to_PS(120, 300, 24, name, sizeof name, 21);
    Activate_Prop_Sheet();
    Quick_Mark_Next_WinTextBuffer(field);
    Type("Wind");
    EXPECT_EQ(Edit_Prop_Sheet(), 21);
    EXPECT_STREQ(name, "Wind           ");  // the marked text replaced, padded as it was
    // The mark is used once; a button is no text field and clears it.
    Quick_Mark_Next_WinTextBuffer(button);
    Queue_Push({EVENT_CODE, 0, 0, 2, ""});
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
}

TEST_F(Sheet_Table, AScrollingTextFieldKeepsItsWidthWhileEdited)
{
    // A field of 5 characters over a name of 12: typed in full, while the
    // editor's box stays 5 characters (8 pixels each, + 6) wide.
    char name[13] = "            ";
    int field = Add_Text_to_PS(120, 300, 5, name, sizeof name, 22);
    Set_Text_Button_to_ScrollMode(field, 12);
    Activate_Prop_Sheet();
    test_support::Push_Click(125, 295);
    for (char ch : std::string("ABCDEFGHIJ"))
        Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(ch), ""});
    const std::string png = test_support::Scratch_Dir("sheet_table") + "/text_scroll.png";
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
    Queue_Push({EVENT_KEY, 0, 0, 13, ""});
    EXPECT_EQ(Edit_Prop_Sheet(), 22);
    EXPECT_STREQ(name, "ABCDEFGHIJ  ");
    test_support::Rgb_Picture shot;
    ASSERT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, "text_scroll.png"), &shot));
    // The editor box starts 3 left of the text's anchor; 60 pixels to its
    // right lies beyond the 46 of its box: the sheet's face, not the white.
    EXPECT_NE(shot.Pixel(117 + 60, 288), 0xFFFFFF);
    EXPECT_EQ(shot.Pixel(117 + 20, 288), 0xFFFFFF) << "inside the box";
}

// A text field in scroll mode edits up to its scroll length while it shows
// ten characters; without it an empty field takes only what it shows.
TEST_F(Sheet_Table, AScrollingTextFieldEditsMoreThanItShows)
{
    char scrolling[31] = "", plain[31] = "";
    int field = Add_Text_to_PS(120, 300, 10, scrolling, sizeof scrolling, 22);
    int other = Add_Text_to_PS(120, 330, 10, plain, sizeof plain, 23);
    Set_Text_Button_to_ScrollMode(field, 30);
    Activate_Prop_Sheet();
    Quick_Mark_Next_WinTextBuffer(field);
    Type("Aussenwand Nord-Ost");
    EXPECT_EQ(Edit_Prop_Sheet(), 22);
    EXPECT_STREQ(scrolling, "Aussenwand Nord-Ost");
    Quick_Mark_Next_WinTextBuffer(other);
    Type("Aussenwand Nord-Ost");
    EXPECT_EQ(Edit_Prop_Sheet(), 23);
    EXPECT_STREQ(plain, "Aussenwand");
}

// A field that shows more characters than its buffer holds takes no more
// than the buffer's room, scrolling or not; the byte behind stays.
TEST_F(Sheet_Table, AnEmptyTextFieldStopsAtItsBuffersRoom)
{
    for (int scroll : {0, 12}) {
        SCOPED_TRACE(scroll);
        TearDown();
        SetUp();
        struct {
            char text[5];
            char guard;
        } name = {"", '#'};
        int field = Add_Text_to_PS(120, 300, 10, name.text, sizeof name.text, 22);
        Set_Text_Button_to_ScrollMode(field, scroll);
        Activate_Prop_Sheet();
        Quick_Mark_Next_WinTextBuffer(field);
        Type("ABCDEFGH");
        EXPECT_EQ(Edit_Prop_Sheet(), 22);
        EXPECT_STREQ(name.text, "ABCD");
        EXPECT_EQ(name.guard, '#');
    }
}

}  // namespace
