// The table writer: a small table with captions, units, marks, sums and a
// footnote compared byte for byte with a fixture worked out by hand; the
// tab positions of spanned captions; row numbers, characteristic rows,
// special values, bar cells, the footnote register, the compact table and
// the column-capacity error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/message_hook.h"
#include "platform/widget_library.h"
#include "tests/listing/writer_test_util.h"

namespace {

using listing_test::Writer_Test;
using Table_Writer = Writer_Test;

// The sigma byte of the sum row and the line of the sum row's rule.
const std::string SUM_RULE = " ╬{╬L 0 -1 -1 0.000000 0.000000 }";

// Four columns: row number, place, N [kN] (sum, bold maximum, underlined
// minimum) and M [kNm] under the caption "Kräfte" (sum, a footnote on the
// not-determined row).
struct Force_Table {
    std::vector<Table_Column_Record> c;
    const char places[3][8] = {"Kopf", "Mitte", "Fuß"};
    const double n[3] = {12.5, -3.25, 7.0};
    const double m[3] = {1.5, TABLE_NOT_DETERMINED, 0.0};
    const int footnotes[3] = {0, 1, 0};
    Force_Table()
    {
        Alloc_Table_Columns(4, &c);
        c[0].width = 2;
        Set_Table_Column_Texts(&c[1], "", "-Ort", "TXT");
        c[1].values = places;
        c[1].decimals = 8;
        c[1].width = 6;
        Set_Table_Column_Texts(&c[2], "Kräfte", "N", "kN");
        c[2].values = n;
        c[2].decimals = 2;
        c[2].width = 6;
        c[2].sum = 1;
        c[2].bold_mark = 1;
        c[2].underline_mark = -1;
        Set_Table_Column_Texts(&c[3], "=", "M", "kNm");
        c[3].values = m;
        c[3].decimals = 1;
        c[3].width = 6;
        c[3].sum = 1;
        c[3].footnote_numbers = footnotes;
    }
};

// Worked out by hand:
// widths 2, 6, 6 and 8 (M: 6 plus the key "1)" of 2); "Kräfte" (6 + 2
// spanned = 8) fits the 6 + 8 of its columns.  Tab positions at the
// cumulative widths plus one per column: 3, 3 + 7 = 10, 10 + 7 = 17.
// Line 1: 10 blanks for the columns before the caption, then the caption
// over its span of 6 + 8 + 1 = 15 with a lead of (15 - 6) / 2 = 4.5 -> 5.
// Line 2: "Nr" centred (lead 1), "-Ort" left, "N" with 2 decimals at lead
// max(1 + 2.5 -> 4, 1 + 6 - 2 - 1) = 4, "M" at max(1 + 4, 1 + 8 - 1 - 1 = 7).
// Line 3: "kN" at max(1 + 2, 3) = 3, "kNm" at max(1 + 3 (2.5 rounded), 5) = 5.
// Rows: 12.50 is the maximum (bold), -3.25 the minimum (underlined); the
// n.e. cell loses two leading characters for its key.  Sums: 12.5 - 3.25 +
// 7 = 16.25, and n.e. for M; the sigma in the last place of the row-number
// column.
TEST_F(Table_Writer, ForcesWithUnitsMarksSumsAndFootnote)
{
    Force_Table t;
    EXPECT_EQ(Register_Table_Footnote(1, "1)", "nicht bestimmt"), 1);
    RblTabelle(out.f, 4, 3, t.c.data(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    const std::string expected = "#RBL_setYPositionCM 1 0.1000\n"
                                 "#SHOWTABLE\n 0 0 0\n"
                                 " 2 1 -1 -1 3\n"
                                 " 3.000000 10.000000 17.000000\n"
                                 "           ╬r     Kräfte     \n"
                                 " ╬r Nr╬r Ort   ╬r    N  ╬r       M \n"
                                 "              kN       kNm \n"
                                 "  1  Kopf  ╬b 12.50╬r      1.5\n"
                                 "  2  Mitte ╬u -3.25╬r  n.e. ╬/1)╬r\n"
                                 "  3  Fuß     7.00      0.0\n"
                                 "  ▓         16.25    n.e. " +
                                 SUM_RULE +
                                 "\n"
                                 "#END_OF_TEXT\n"
                                 "#RBL_setYPositionCM 1 -0.4000\n"
                                 "#RBL_reserveSpaceCM 0.2860\n"
                                 "#RBL_setYPositionCM 1 -0.1140\n"
                                 "\n#SHOWPARA\n0x0\n3\n-1\n ╬/1)╬r nicht bestimmt\n#END_OF_TEXT\n0x0\n-1\n"
                                 "#RBL_setYPositionCM 1 0.2280\n"
                                 "#RBL_setMarginsCM 0x1 0.0000 0.0000\n";
    EXPECT_EQ(out.Bytes(), expected);
    EXPECT_EQ(Table_Footnote_Uses(1), 1);
}

// Tab positions are the cumulative column widths: a caption continued by
// "=" columns counts each of its columns once, the first column included.
TEST_F(Table_Writer, SpannedCaptionsGiveCumulativeTabPositions)
{
    std::vector<Table_Column_Record> c;
    Alloc_Table_Columns(4, &c);
    const double v[1] = {1};
    for (int k = 1; k < 4; k++) {
        Set_Table_Column_Texts(&c[k], k == 1 ? "Gruppe" : "=", "x", "m");
        c[k].values = v;
    }
    c[0].width = 3;
    c[1].width = 4;
    c[2].width = 5;
    c[3].width = 6;
    RblTabelle(out.f, 4, 1, c.data(), nullptr, nullptr, 0, TABLE_NO_Y_MOVES, nullptr, nullptr, 0, nullptr);
    // 3 + 1 = 4, 4 + 4 + 1 = 9, 9 + 5 + 1 = 15.
    EXPECT_NE(out.Bytes().find("\n 2 1 -1 -1 3\n 4.000000 9.000000 15.000000\n"), std::string::npos) << out.Bytes();
    // A column without tab after gives no position.
    c[1].tab_after = 0;
    out.Take();
    RblTabelle(out.f, 4, 1, c.data(), nullptr, nullptr, 0, TABLE_NO_Y_MOVES, nullptr, nullptr, 0, nullptr);
    EXPECT_NE(out.Take().find("\n 2 1 -1 -1 2\n 4.000000 15.000000\n"), std::string::npos);
}

TEST_F(Table_Writer, RowNumbersFromTheirStart)
{
    std::vector<Table_Column_Record> c;
    Alloc_Table_Columns(1, &c);
    c[0].decimals = 5;
    RblTabelle(out.f, 1, 2, c.data(), nullptr, nullptr, 0, TABLE_NO_UNIT_LINE | TABLE_NO_Y_MOVES, nullptr, nullptr, 0,
               nullptr);
    // Default width 4: "   5" after the blank of the cell.
    EXPECT_EQ(out.Bytes(), "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n ╬r  Nr \n    5\n    6\n#END_OF_TEXT\n");
}

// 1, 2, 3, 4, 5, 4: the first row (also the minimum), the row of 5
// (maximum and turning point) and the last row.
TEST_F(Table_Writer, CharacteristicRowsOnly)
{
    std::vector<Table_Column_Record> c;
    Alloc_Table_Columns(1, &c);
    const double v[] = {1, 2, 3, 4, 5, 4};
    Set_Table_Column_Texts(&c[0], nullptr, "v", "-");
    c[0].values = v;
    c[0].width = 3;
    RblTabelle(out.f, 1, 6, c.data(), nullptr, nullptr, 0,
               TABLE_CHARACTERISTIC_ROWS | TABLE_NO_UNIT_LINE | TABLE_NO_Y_MOVES, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(out.Bytes(), "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n ╬r  v \n   1\n   5\n   4\n#END_OF_TEXT\n");
    // A zero crossing shows both of its rows; the visibility drops a row.
    const double w[] = {3, 2, -1, -2, -3};
    const int visible[] = {1, 1, 1, 1, 0};
    c[0].values = w;
    out.Take();
    RblTabelle(out.f, 1, 5, c.data(), visible, nullptr, 0,
               TABLE_CHARACTERISTIC_ROWS | TABLE_NO_UNIT_LINE | TABLE_NO_Y_MOVES, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(out.Take(), "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n ╬r  v \n   3\n   2\n  -1\n#END_OF_TEXT\n");
}

TEST_F(Table_Writer, SpecialValuesAndTextsAsTheyAre)
{
    const double v[] = {TABLE_MINUS_INFINITY, TABLE_PLUS_INFINITY, TABLE_NOT_DETERMINED,
                        TABLE_AUTO,           TABLE_BLANK,         TABLE_DASHES};
    const char *cells[] = {"-∞ ", " ∞ ", "n.e.", "auto", "", "---"};
    for (int row = 0; row < 6; row++) {
        const std::string cell = Format_Table_Cell("kN", v, row, 6, 6, 2, 1.0, 0, row == 0, nullptr);
        const std::string text = cells[row];
        const bool pad = row != 3 && row != 5;
        const std::string field = std::string(6 - text.size() - pad, ' ') + text + (pad ? " " : "");
        EXPECT_EQ(cell, row == 0 ? " ╬b" + field + "╬r" : " " + field) << row;
    }
    // A percent sign in a text cell is a character of the cell.
    const char texts[2][6] = {"10% a", "b"};
    EXPECT_EQ(Format_Table_Cell("TXT", texts, 0, 6, 6, 6, 1.0, 0, 0, nullptr), "  10% a");
    // cm² with a zero value: a dash in the middle of the cell.
    const double zero[] = {0.0};
    EXPECT_EQ(Format_Table_Cell("cm╬/2╬r", zero, 0, 5, 5, 2, 1.0, 0, 0, nullptr), "   -  ");
    // The factor applies before formatting.
    const double one[] = {1.25};
    EXPECT_EQ(Format_Table_Cell("kN", one, 0, 6, 6, 1, 10.0, 1, 0, nullptr), " ╬u  12.5╬r");
}

TEST_F(Table_Writer, ChosenBarsWithTheirDiameters)
{
    const Chosen_Bars_Record bars[] = {{4, 0, 2}, {2, 2, 7}, {-1, 0, 0}, {0, 0, 0}};
    // 10 mm is index 2 of the table writer's own list; the text of 7
    // printed characters gets 10 - 7 + 1 blanks before it.
    EXPECT_EQ(Format_Table_Cell("GEW", bars, 0, 10, 10, 0, 1.0, 0, 0, nullptr), std::string(4, ' ') + " ╬b╬u4 î 10╬r");
    EXPECT_EQ(Format_Table_Cell("GEW", bars, 1, 16, 16, 0, 1.0, 0, 0, nullptr),
              "  ╬b╬u2 î 25 2er Bnd.╬r");   // 16 - 16 + 1 blanks before
    EXPECT_EQ(Format_Table_Cell("GEW", bars, 2, 8, 8, 0, 1.0, 0, 0, nullptr), "---  ");
    EXPECT_EQ(Format_Table_Cell("GEW", bars, 3, 8, 8, 0, 1.0, 0, 0, nullptr), "");
    const double diameters[] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};
    for (int i = 0; i < 12; i++)
        EXPECT_EQ(Table_Bar_Diameter(i), diameters[i]);
    EXPECT_EQ(Table_Bar_Diameter(12), 0);
}

TEST_F(Table_Writer, FootnoteRegister)
{
    EXPECT_EQ(Register_Table_Footnote(1, "a)", "erste"), 1);
    EXPECT_EQ(Register_Table_Footnote(2, "a)", "nochmal"), 0);   // key known
    EXPECT_NE(Register_Table_Footnote(1, "b)", "andere"), 0);    // number under another key
    EXPECT_EQ(Table_Footnote_Count(), 1);
    // Longer texts are cut to their fields.
    EXPECT_EQ(Register_Table_Footnote(3, "1234567890123", std::string(300, 'x').c_str()), 2);
    EXPECT_EQ(Table_Footnote_Count(), 2);
    Clear_Table_Footnotes();
    EXPECT_EQ(Table_Footnote_Count(), 0);
}

TEST(Extreme_Rows, SkipSpecialValuesAndHiddenRows)
{
    const double v[] = {3, -7, TABLE_NOT_DETERMINED, 7, TABLE_BLANK, -7};
    const int visible[] = {1, 1, 1, 1, 1, 0};
    EXPECT_EQ(Extreme_Row(0, 6, v, visible), 3);
    EXPECT_EQ(Extreme_Row(1, 6, v, visible), 1);
    EXPECT_EQ(Extreme_Row(2, 6, v, visible), 1);   // |-7| first among equals
    EXPECT_EQ(Extreme_Row(3, 6, v, visible), 0);
    const int none[] = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Extreme_Row(0, 6, v, none), -1);
}

TEST_F(Table_Writer, CompactTable)
{
    const double a[] = {1.5, 2.25};
    const double b[] = {10, 20};
    Compact_Table_Item items[2] = {};
    Set_Compact_Item_Texts(&items[0], "As", "cm╬/2");
    items[0] = {"As", "cm╬/2", 5, 2, a, 1.0};
    items[1] = {"n", "-", 4, 0, b, 1.0};
    Write_Compact_Table(out.f, 2, 2, items);
    // Name width 2, kind width 3 (cm and the raised 2), cell width 6 (" " and
    // "  1.50"): tab positions 3, 2 + 3 + 3 = 8, 8 + 6 + 1 = 15.
    EXPECT_EQ(out.Bytes(), "#RBL_setYPositionCM 1 0.1000\n"
                           "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 3.000000 8.000000 15.000000\n"
                           " ╬bAs╬r  cm╬/2╬r   1.50   2.25 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"
                           " ╬bn╬r   -╬r       10     20\n"
                           "#END_OF_TEXT\n#RBL_setYPositionCM 1 -0.4000\n");
}

// More columns than were set up is the caller's error: the message is
// shown, nothing of the table is written and the caller gets the result to
// report, through RblTabelle and Write_Table alike.
std::string Shown_Message;
int Keep_Message(const char *text)
{
    Shown_Message = text;
    return 0;
}

TEST_F(Table_Writer, TooFewColumnsAreReportedToTheCaller)
{
    std::vector<Table_Column_Record> c;
    Alloc_Table_Columns(1, &c);
    c.resize(2, Table_Column_Defaults());
    Set_Common_Message_Hooks(Keep_Message, nullptr);
    Shown_Message.clear();
    EXPECT_EQ(RblTabelle(out.f, 2, 1, c.data(), nullptr, nullptr, 0, TABLE_LISTING_FLAGS, nullptr, nullptr, 0, nullptr),
              TABLE_TOO_FEW_COLUMNS);
    EXPECT_NE(Shown_Message.find("zu wenig Spalten"), std::string::npos);
    Shown_Message.clear();
    EXPECT_EQ(Write_Table(out.f, 1, 2, c.data(), nullptr), TABLE_TOO_FEW_COLUMNS);
    EXPECT_NE(Shown_Message.find("zu wenig Spalten"), std::string::npos);
    Set_Common_Message_Hooks(nullptr, nullptr);
    EXPECT_EQ(out.Bytes(), "");
    c.resize(1);
    EXPECT_EQ(Write_Table(out.f, 1, 1, c.data(), nullptr), TABLE_WRITTEN);
    EXPECT_NE(out.Bytes().find("#SHOWTABLE"), std::string::npos);
}

TEST_F(Table_Writer, WriteTableWithOptions)
{
    std::vector<Table_Column_Record> c;
    Alloc_Table_Columns(1, &c);
    Table_Options options;
    Init_Table_Options(&options, 3);
    options.flags = TABLE_NO_UNIT_LINE | TABLE_NO_Y_MOVES;
    options.visibility[1] = 0;
    options.rule_after = {1, 0, 1};
    options.notes = {"Hinweis 5%"};
    Write_Table(out.f, 3, 1, c.data(), &options);
    // The rule after the first row; none after the last row written.
    const std::string bytes = out.Bytes();
    EXPECT_NE(bytes.find("\n    1 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n    3\n#END_OF_TEXT\n"), std::string::npos)
        << bytes;
    EXPECT_NE(bytes.find(" Hinweis 5%\n"), std::string::npos);
    Free_Table_Options(&options);
    EXPECT_TRUE(options.visibility.empty());
}

}  // namespace

namespace {

using Table_Flags = listing_test::Writer_Test;

// Two number columns; marking code 999 makes the table-wide largest value
// bold, -3 (beyond the column count) underlines the smallest; reverse order
// and rows of zeros left out; half rules by the step of the row loop.
TEST_F(Table_Flags, TableWideExtremesReverseAndZeroRows)
{
    std::vector<Table_Column_Record> c;
    Alloc_Table_Columns(2, &c);
    const double a[] = {1, 0, 9};
    const double b[] = {-4, 0, 2};
    for (int k = 0; k < 2; k++) {
        Set_Table_Column_Texts(&c[k], nullptr, "v", "-");
        c[k].width = 3;
    }
    c[0].values = a;
    c[1].values = b;
    const int flags = TABLE_NO_UNIT_LINE | TABLE_NO_Y_MOVES | TABLE_REVERSE | TABLE_SKIP_ZERO_ROWS;
    RblTabelle(out.f, 2, 3, c.data(), nullptr, nullptr, 999, flags, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(out.Take(), "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 4.000000\n ╬r  v ╬r  v \n"
                          " ╬b  9╬r   2\n   1  -4\n#END_OF_TEXT\n");
    RblTabelle(out.f, 2, 3, c.data(), nullptr, nullptr, -3, flags, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(out.Take(), "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 4.000000\n ╬r  v ╬r  v \n"
                          "   9   2\n   1 ╬u -4╬r\n#END_OF_TEXT\n");
    // Codes within the column count mark nothing.
    RblTabelle(out.f, 2, 3, c.data(), nullptr, nullptr, 2, flags, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(out.Take(), "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 4.000000\n ╬r  v ╬r  v \n"
                          "   9   2\n   1  -4\n#END_OF_TEXT\n");
    Table_Options options;
    Init_Table_Options(&options, 3);
    options.flags = TABLE_NO_UNIT_LINE | TABLE_NO_Y_MOVES;
    options.half_rule = {0, 1, 0};
    Write_Table(out.f, 3, 2, c.data(), &options);
    EXPECT_NE(out.Take().find("   0   0\n ╬{╬L 0 -1 -1 0.500000 0.500000 }\n   9"), std::string::npos);
}

// Flag 0x20: the width of the largest magnitude ("-123.46" at 2 decimals,
// 7 characters + 1) widens a column given as 3.
TEST_F(Table_Flags, WidthOfTheLargestNumber)
{
    std::vector<Table_Column_Record> c;
    Alloc_Table_Columns(1, &c);
    const double v[] = {1, -123.456};
    Set_Table_Column_Texts(&c[0], nullptr, "v", "-");
    c[0].values = v;
    c[0].width = 3;
    c[0].decimals = 2;
    RblTabelle(out.f, 1, 2, c.data(), nullptr, nullptr, 0,
               TABLE_WIDTH_OF_LARGEST | TABLE_NO_UNIT_LINE | TABLE_NO_Y_MOVES, nullptr, nullptr, 0, nullptr);
    EXPECT_NE(out.Bytes().find("\n     1.00\n  -123.46\n"), std::string::npos) << out.Bytes();
}

}  // namespace

namespace {

TEST(Printed_Widths, MarkupAndScriptsCountLess)
{
    EXPECT_EQ(MT_String_Length("cm╬/2╬r"), 3);
    EXPECT_EQ(MT_String_Length("╬{╬L 0 -1 -1 1 1 }ab"), 2);
    EXPECT_EQ(MT_String_Length("a╬"), 1);   // a markup byte cut off at the end
    EXPECT_EQ(MT_String_Length(nullptr), 0);
    // Five characters in a subscript print as four: 6 - 5 / 5.
    EXPECT_EQ(Printed_Width("A╬\\abcde╬r"), 5);
    EXPECT_EQ(Printed_Width("A╬\\abcd╬r"), 5);   // 4 / 5 truncates to 0
    EXPECT_EQ(Printed_Width(nullptr), 0);
    EXPECT_EQ(Is_Numeric_Column(nullptr), 0);
    Table_Column_Record c = Table_Column_Defaults();
    for (const char *kind : {"TXT", "TXT m", "CHAR", "GEW", "ZZ"}) {
        Set_Table_Column_Texts(&c, nullptr, nullptr, kind);
        EXPECT_EQ(Is_Numeric_Column(&c), 0) << kind;
    }
    Set_Table_Column_Texts(&c, nullptr, nullptr, "kN/m");
    EXPECT_EQ(Is_Numeric_Column(&c), 1);
    // Texts longer than their fields are cut.
    Set_Table_Column_Texts(&c, std::string(150, 'c').c_str(), std::string(90, 't').c_str(),
                           std::string(60, 'k').c_str());
    EXPECT_EQ(std::string(c.caption), std::string(99, 'c'));
    EXPECT_EQ(std::string(c.title), std::string(74, 't'));
    EXPECT_EQ(std::string(c.kind), std::string(44, 'k'));
}

}  // namespace
