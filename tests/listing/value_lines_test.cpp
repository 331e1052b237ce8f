// The paragraph and value-line writers: relation signs, comparison and
// requirement texts, zero trimming and superscripts, markup spans, the
// marked paragraph, one-line texts, and tabulated lines (nested layouts
// included).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/listing/writer_test_util.h"

namespace {

using listing_test::Writer_Test;
using Value_Lines = Writer_Test;

// The paragraph block in the text font 7 around one line.
std::string Font7_Paragraph(const std::string &line) { return listing_test::Paragraph_Block(7, line); }

TEST(Relation_Signs, ByTheRoundedDifference)
{
    struct Case {
        double a, b;
        int decimals;
        double tolerance;
        int tolerant, plain;
    };
    const Case cases[] = {
        {1.004, 1.0, 2, 0.01, '=', '='},           // |0.004| rounds to 0.00
        {1.02, 1.0, 2, 0.05, '>', '>'},            // the sign test comes first
        {0.98, 1.0, 2, 0.05, RELATION_APPROX, '<'}, // 0.02 - 0.05 <= 0
        {0.90, 1.0, 2, 0.05, '<', '<'},            // 0.10 - 0.05 > 0
        {0.98, 1.0, 1, 0.0, '=', '='},             // 0.02 at one decimal is 0.0
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Relation_Sign_Tolerant(c.a, c.b, c.decimals, c.tolerance), c.tolerant) << c.a;
        EXPECT_EQ(Relation_Sign(c.a, c.b, c.decimals), c.plain) << c.a;
    }
}

TEST(Comparison_Texts, GoverningValueByType)
{
    EXPECT_STREQ(Comparison_Text(12.5, 15, 2, 0, 1, "N", "kN"), "12.50 kN < 15.00 kN  ê N = 12.50 kN");
    // Type 1 appends nothing when a > b; type 2 appends a then.
    EXPECT_STREQ(Comparison_Text(16, 15, 1, 0, 1, "N", "kN"), "16.0 kN > 15.0 kN");
    EXPECT_STREQ(Comparison_Text(16, 15, 1, 0, 2, "N", "kN"), "16.0 kN > 15.0 kN  ê N = 16.0 kN");
    EXPECT_STREQ(Comparison_Text(14, 15, 1, 0, 3, "R", nullptr), "14.0 < 15.0  ê R = 15.0 ");
    EXPECT_STREQ(Comparison_Text(16, 15, 0, 0, 4, "R", "%s"), "16 %s > 15 %s  ê R = 15 %s");
    // The approximate sign as its byte.
    EXPECT_STREQ(Comparison_Text(0.98, 1.0, 2, 0.05, 1, nullptr, nullptr), "0.98 ≈ 1.00");
}

TEST(Requirement_Texts, MissedRequirementsAppendTheLimit)
{
    char out[80];
    EXPECT_STREQ(Requirement_Text("e", 1.2, "<=", 1.0, 2, out, sizeof out), "1.20 > 1.00  ê  e = 1.00");
    EXPECT_STREQ(Requirement_Text("e", 1.0, "<=", 1.0, 2, out, sizeof out), "1.00 = 1.00");
    EXPECT_STREQ(Requirement_Text("e", 1.0, "<", 1.0, 2, out, sizeof out), "1.00 = 1.00  ê  e = 1.00");
    EXPECT_STREQ(Requirement_Text("e", 0.5, "=>", 1.0, 1, out, sizeof out), "0.5 < 1.0  ê  e = 1.0");
    EXPECT_STREQ(Requirement_Text("e", 0.5, "?", 1.0, 1, out, sizeof out), "0.5 < 1.0");
    // A short buffer is filled, never written past.
    char small[6];
    std::memset(small, 'x', sizeof small);
    EXPECT_STREQ(Requirement_Text("e", 1.2, "<=", 1.0, 2, small, sizeof small), "1.20 ");
}

TEST_F(Value_Lines, MissedRequirementIsBoldWithTheMarker)
{
    EXPECT_EQ(Write_Requirement_Line(out.f, "e/d", 1.2, "<=", 1.0, 2, "-", "ok", "nicht ok"), 0);
    EXPECT_EQ(out.Take(), "#RBL_reserveSpaceCM 0.7600\n" + Font7_Paragraph("e/d ╬b1.20 > 1.00╬r - ╬bnicht ok") +
                              "#RBL_setYPositionCM 1 -0.3800\n"
                              "#RBL_setMarginsCM 0x1 17.0000 0.0000\n" +
                              Font7_Paragraph("╬b!!") + "#RBL_setMarginsCM 0x1 0.0000 0.0000\n");
    EXPECT_EQ(Write_Requirement_Line(out.f, "e/d", 0.8, "<=", 1.0, 2, "-", "ok", "nicht ok"), 1);
    EXPECT_EQ(out.Take(), "#RBL_reserveSpaceCM 0.7600\n" + Font7_Paragraph("e/d 0.80 < 1.00╬r - ok"));
    // Missed without a not-met text: bold, no marker.
    EXPECT_EQ(Write_Requirement_Line(out.f, "x", 2, ">", 3, 0, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(out.Take(), "#RBL_reserveSpaceCM 0.7600\n" + Font7_Paragraph("x ╬b2 < 3╬r  ╬b"));
}

// Trimming checked by hand: 2.500 -> 2.5, 3.00 -> 3, 1.05 stays, "3. "
// loses its point, "Abs.5" keeps it (the point follows a letter); ² becomes
// the superscript 2, and a bold span open at the ² is opened again.
TEST_F(Value_Lines, ParagraphTrimsZerosAndRaisesSquares)
{
    Set_Zero_Trimming(1);
    Write_Listing_Paragraph(out.f, "N = %.3f kN, A = 2.50 m², 3.00 x 1.05 3. Abs.5 ╬bfett²x╬r", 2.5);
    EXPECT_EQ(out.Take(), Font7_Paragraph("N = 2.5 kN, A = 2.5 m╬/2╬r, 3 x 1.05 3 Abs.5 ╬bfett╬/2╬r╬bx╬r"));
    Set_Zero_Trimming(0);
    Write_Listing_Paragraph(out.f, "%s", "2.50 m· 100%");
    EXPECT_EQ(out.Take(), Font7_Paragraph("2.50 m╬/3╬r 100%"));
    Write_Listing_Paragraph(nullptr, "nichts");
    EXPECT_EQ(out.Take(), "");
}

TEST_F(Value_Lines, OldFormatParagraphAsTextBlock)
{
    Set_Listing_Version(334);
    Write_Listing_Paragraph(out.f, "%s", "a ╬_b╬r");
    EXPECT_EQ(out.Take(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n a ╬_b╬r\n \n#END_OF_TEXT\n"
                          "#RBL_setYPositionCM 1 -0.3800\n#RBL_setYPositionCM 1 -0.6011\n");
    Write_Small_Text(out.f, "%d", 7);
    EXPECT_EQ(out.Take(), "#SHOWTABLE\n 0 0 1\n 7\n 0 0 0 0\n#RBL_setYPositionCM 1 -0.8500\n");
}

TEST(Markup_Spans, OpenUntilReset)
{
    const char *text = "a╬bfett╬r b╬/2 c";
    EXPECT_EQ(Inside_Bold(text, std::strstr(text, "fett") + 2), 1);
    EXPECT_EQ(Inside_Bold(text, std::strstr(text, " b")), 0);
    EXPECT_EQ(Inside_Superscript(text, std::strstr(text, " c")), 1);
    EXPECT_EQ(Inside_Subscript(text, text + 1), 0);
    // The result is cut to the buffer: at most size - 2 = 6 characters.
    char buffer[8] = "x²x²";
    Replace_Keeping_Markup(buffer, "²", "╬/2╬r", sizeof buffer);
    EXPECT_STREQ(buffer, "x╬/2╬r");
}

TEST_F(Value_Lines, TabLinesFirstColumnAtTheMargin)
{
    const double positions[] = {0, 4, 8};
    Begin_Tab_Lines(3, positions);
    EXPECT_EQ(Tab_Cell_Printf(out.f, "%s", "a"), 1);
    EXPECT_EQ(Tab_Cell_Printf(out.f, "%d", 2), 2);
    EXPECT_EQ(Tab_Cell_Printf(out.f, "%s", "100%"), 0);
    EXPECT_EQ(End_Tab_Lines(out.f), 0);
    EXPECT_EQ(out.Take(), "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 4\n2 8\n-1\n a╬t2╬t100%\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Tab_Cell_Printf(out.f, "x"), 0);   // tab mode off: nothing
    EXPECT_EQ(out.Take(), "");
}

// A second layout while tab lines are active ends the open paragraph and
// writes every later cell in the new layout.
TEST_F(Value_Lines, NestedTabLinesDropNoCell)
{
    const double outer[] = {0, 4, 8};
    const double inner[] = {2, 6};
    Begin_Tab_Lines(3, outer);
    Tab_Cell_Printf(out.f, "a");
    Tab_Cell_Printf(out.f, "b");
    Tab_Cell_Printf(out.f, "c");
    Begin_Tab_Lines(2, inner);
    EXPECT_EQ(Tab_Cell_Printf(out.f, "d"), 1);
    EXPECT_EQ(Tab_Cell_Printf(out.f, "e"), 0);
    EXPECT_EQ(Tab_Cell_Printf(out.f, "f"), 1);
    EXPECT_EQ(Tab_Cell_Printf(out.f, "g"), 0);
    End_Tab_Lines(out.f);
    EXPECT_EQ(out.Take(), "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 4\n2 8\n-1\n a╬tb╬tc\n#END_OF_TEXT\n0x0\n-1\n"
                          "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 2\n2 6\n-1\n ╬td╬te\n ╬tf╬tg\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Value_Lines, MarkedComparisonRow)
{
    Set_Tab_Line_Font(4);
    Begin_Tab_Lines_3(0, 3, 6);
    Tab_Comparison_Row(out.f, "N", "=", "%.1f", 2.5, '<', "%.1f", 3.0);
    Tab_Comparison_Row_Marked(out.f, "M", "=", "%.2f", 4, '>', "%.2f", 3, 0, "zu groß");
    End_Tab_Lines(out.f);
    const std::string bytes = out.Take();
    EXPECT_NE(bytes.find(" N╬t=╬t2.5 < 3.0\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find(" M╬t=╬t╬b4.00╬b > ╬b3.00╬b  zu groß\n"), std::string::npos) << bytes;
    // The marker after the row: a line back up, the page width as the first
    // pair value.
    EXPECT_NE(bytes.find("0x1004\n2 -0.38\n0x60\n4\n2 17 2 0\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find(" ╬b!!\n"), std::string::npos) << bytes;
}

TEST_F(Value_Lines, VersionLineWithoutAReader)
{
    Write_Program_Version_Line(out.f, "Wand");
    // 17 characters: left margin 0 + 17 + 1 - 0.13333 x 17 = 15.73339 cm.
    EXPECT_EQ(out.Take(), "#RBL_setMarginsCM 0x1 15.7334 0.0000\n"
                          "\n#SHOWPARA\n0x0\n3\n-1\n WAND Version: ???\n#END_OF_TEXT\n0x0\n-1\n"
                          "#RBL_setMarginsCM 0x1 0.0000 0.0000\n");
}

TEST_F(Value_Lines, TabbedTextAndLineSpace)
{
    EXPECT_EQ(Write_Tabbed_Text(out.f, 5.0, "a\tb%"), 0);
    EXPECT_NE(out.Take().find("\n2 5\n-1\n a\tb%\n"), std::string::npos);
    EXPECT_EQ(Write_Small_Text(nullptr, "%s", "abc"), 3);
}

}  // namespace
