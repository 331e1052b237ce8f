// The heading writer and the layout state of the listing-writer library:
// numbering, bookmark groups, indents, plain and counted headings, the old
// graphic form, and the y-position slots.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "listing/headings.h"
#include "tests/listing/writer_test_util.h"

namespace {

using listing_test::Writer_Test;

// The lines of the listing that start with the prefix.
std::vector<std::string> Lines_With(const std::string &bytes, const std::string &prefix)
{
    std::vector<std::string> found;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, prefix.size(), prefix) == 0)
            found.push_back(line);
    return found;
}

using Headings = Writer_Test;

// Five headings checked by hand: 1., 1.1., 1.1.1., 1.2., 2.; with the start
// depths (bookmark 2, group 3) level 1 opens a group (kind 16), level 2 is a
// leaf (kind 0), level 3 gets no bookmark, and the second level-1 heading
// closes the first group (kind 17) before it opens its own.
TEST_F(Headings, NumberingAndBookmarkTree)
{
    Init_Heading_Numbering(3, 1, 0);
    Write_Heading(out.f, 1, "Lasten %d", 5);
    Write_Heading(out.f, 2, "Wand");
    Write_Heading(out.f, 3, "Detail");
    Write_Heading(out.f, 2, "Zwei");
    Write_Heading(out.f, 1, "Nachweise");
    const std::string bytes = out.Bytes();
    const std::vector<std::string> bookmarks = {
        "#RBL_setBookmark 16 «╬@1. Lasten 5»",  "#RBL_setBookmark 0 «╬@1.1. Wand»",
        "#RBL_setBookmark 0 «╬@1.2. Zwei»",     "#RBL_setBookmark 17",
        "#RBL_setBookmark 16 «╬@2. Nachweise»",
    };
    EXPECT_EQ(Lines_With(bytes, "#RBL_setBookmark"), bookmarks);
    // Level 1 in the plain line form, deeper levels bold; number and text
    // separated by the tab code.
    const std::vector<std::string> texts = {
        " ╬@1.╬tLasten 5", " ╬H╬@1.1.╬tWand╬r", " ╬H╬@1.1.1.╬tDetail╬r", " ╬H╬@1.2.╬tZwei╬r", " ╬@2.╬tNachweise",
    };
    EXPECT_EQ(Lines_With(bytes, " ╬"), texts);
    EXPECT_STREQ(Last_Heading_Number(), "2.");
    EXPECT_EQ(Get_Heading_Counter(1), 2);
    EXPECT_EQ(Get_Heading_Counter(2), 0);
    // Indent: three number widths of 0.28 cm plus 0.3 cm for depth 3 =
    // 1.14 cm, the tab stop and afterwards the left margin.
    EXPECT_NE(bytes.find("1 1.14\n"), std::string::npos);
    EXPECT_NEAR(Get_Left_Margin(), 1.14, 1e-6);
    EXPECT_EQ(Lines_With(bytes, "#RBL_setMarginsCM").back(), "#RBL_setMarginsCM 0x1 1.1400 0.0000");
}

TEST_F(Headings, FirstLevelFourHeadingRaisesTheDepth)
{
    Write_Heading(out.f, 4, "Tief");
    EXPECT_STREQ(Last_Heading_Number(), "0.0.0.1.");
    EXPECT_EQ(Get_Listing_Writer_State().numbering_depth, 4);
    // Level 4 is below the bookmark depth: no bookmark.
    EXPECT_TRUE(Lines_With(out.Bytes(), "#RBL_setBookmark").empty());
    // A level above 6 counts as 6.
    Write_Heading(out.f, 9, "Ganz tief");
    EXPECT_STREQ(Last_Heading_Number(), "0.0.0.1.0.1.");
}

TEST_F(Headings, NumbersOffGiveTheBareText)
{
    Init_Heading_Numbering(3, 0, 2);
    Write_Heading(out.f, 1, "Ohne Nummer");
    const std::string bytes = out.Bytes();
    EXPECT_EQ(Lines_With(bytes, "#RBL_setBookmark"), std::vector<std::string>{"#RBL_setBookmark 16 «Ohne Nummer»"});
    EXPECT_EQ(Lines_With(bytes, " Ohne"), std::vector<std::string>{" Ohne Nummer"});
    EXPECT_STREQ(Last_Heading_Number(), "");
    // No indent without numbers: no tab stop and the margin at 0.
    EXPECT_EQ(bytes.find("0x40"), std::string::npos);
    EXPECT_EQ(Get_Left_Margin(), 0);
}

TEST_F(Headings, CountHeadingWritesNoParagraphAndKeepsAPercentSign)
{
    Count_Heading(out.f, 1, "%s", "100% Last");
    const std::string bytes = out.Bytes();
    EXPECT_EQ(Lines_With(bytes, "#RBL_setBookmark"), std::vector<std::string>{"#RBL_setBookmark 16 «╬@1. 100% Last»"});
    EXPECT_EQ(bytes.find("#SHOWPARA"), std::string::npos);
    EXPECT_EQ(Get_Heading_Counter(1), 1);
    // The output is on again for the next heading.
    Write_Heading(out.f, 2, "Danach");
    EXPECT_NE(out.Bytes().find("╬@1.1.╬tDanach"), std::string::npos);
}

TEST_F(Headings, PlainHeadingChangesNeitherCountersNorMargins)
{
    Set_Left_Margin(nullptr, 2.0);
    Write_Heading(out.f, 0, "Titel %s", "A");
    EXPECT_EQ(out.Bytes(), "#RBL_setYPositionCM 1 0.1140\n\n#SHOWPARA\n0x0\n4\n-1\n"
                           " ╬HTitel A╬r\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Get_Heading_Counter(1), 0);
    EXPECT_EQ(Get_Left_Margin(), 2.0);
    EXPECT_STREQ(Last_Heading_Number(), "???");
}

TEST_F(Headings, NoStreamOrNegativeLevelDoesNothing)
{
    EXPECT_EQ(Write_Heading(nullptr, 1, "x"), 0);
    Write_Heading(out.f, -1, "x");
    EXPECT_EQ(Get_Heading_Counter(1), 0);
    EXPECT_EQ(out.Bytes(), "");
}

// Listing format 334 and older: the heading as a small graphic, level 2
// bold (four copies of each text), the bookmark after the block.
TEST_F(Headings, OldFormatDrawsTheHeading)
{
    Set_Listing_Version(334);
    Init_Heading_Numbering(2, 1, 0);
    Set_Heading_Counter(1, 3);
    Write_Heading(out.f, 2, "Alt");
    // Indent 2 x 0.28 + 0.35 = 0.91 cm; the number parts at j x width.
    const std::string expected = "#RBL_setMarginsCM 0x1 0.0000 0.0000\n"
                                 "#RBL_reserveSpaceCM 3.0000\n"
                                 "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n 0.000000 17.000000 0.000000 0.700000\n 7 4\n"
                                 " 2 0.000000 0.100000 «3.»\n 2 0.000000 0.110000 «3.»\n"
                                 " 2 0.010000 0.100000 «3.»\n 2 0.010000 0.110000 «3.»\n"
                                 " 2 0.280000 0.100000 «1.»\n 2 0.280000 0.110000 «1.»\n"
                                 " 2 0.290000 0.100000 «1.»\n 2 0.290000 0.110000 «1.»\n"
                                 " 2 0.910000 0.100000 «Alt»\n 2 0.910000 0.110000 «Alt»\n"
                                 " 2 0.920000 0.100000 «Alt»\n 2 0.920000 0.110000 «Alt»\n"
                                 " -1\n"
                                 "#RBL_setBookmark 0 «Alt»\n"
                                 "#RBL_setBookmark 15 «»\n"
                                 "#RBL_setYPositionCM 1 -0.6000\n"
                                 "#RBL_setMarginsCM 0x1 0.9100 0.0000\n";
    EXPECT_EQ(out.Bytes(), expected);
}

TEST_F(Headings, CloseBookmarksClosesEachOpenGroupOnce)
{
    Set_Bookmark_Depth(3);
    Write_Heading(out.f, 1, "A");
    Write_Heading(out.f, 2, "B");
    out.Take();
    Close_Heading_Bookmarks(out.f);
    EXPECT_EQ(out.Take(), "#RBL_setBookmark 17\n#RBL_setBookmark 17\n");
    Close_Heading_Bookmarks(out.f);
    Write_Heading(out.f, 1, "C");
    EXPECT_EQ(Lines_With(out.Take(), "#RBL_setBookmark"), std::vector<std::string>{"#RBL_setBookmark 16 «╬@2. C»"});
}

// No indent: the text follows the number after a blank, no tab stop, the
// margins stay; the variants without bookmark and with a given kind do no
// group bookkeeping.
TEST_F(Headings, NoIndentAndBookmarkVariants)
{
    Init_Heading_Numbering(3, 1, 1);
    Set_Left_Margin(nullptr, 1.5);
    Write_Heading_No_Bookmark(out.f, 1, "Eins");
    Write_Heading_Bookmark_Kind(out.f, 2, 15, "Zwei %s", "b");
    const std::string bytes = out.Bytes();
    EXPECT_EQ(Lines_With(bytes, "#RBL_setBookmark"), std::vector<std::string>{"#RBL_setBookmark 15 «╬@1.1. Zwei b»"});
    EXPECT_EQ(Lines_With(bytes, " ╬"), (std::vector<std::string>{" ╬@1. Eins", " ╬H╬@1.1. Zwei b╬r"}));
    EXPECT_TRUE(Lines_With(bytes, "#RBL_setMarginsCM").empty());
    EXPECT_EQ(bytes.find("0x40"), std::string::npos);
    EXPECT_EQ(Get_Listing_Writer_State().last_group_level, -1);
    EXPECT_EQ(Get_Left_Margin(), 1.5);
}

TEST_F(Headings, CharsPerLineOverTheTextWidth)
{
    Set_Left_Margin(nullptr, 8.5);
    EXPECT_EQ(Chars_Per_Line(5), 37);   // 73 x 8.5 / 17 = 36.5, rounded up
    EXPECT_EQ(Chars_Per_Line(42), 48);  // other fonts count 96
    Set_Left_Margin(nullptr, 0);
    Set_Text_Font(2);
    EXPECT_EQ(Chars_Per_Line_Current(), 165);
}

TEST_F(Headings, EleventhStoredPositionFails)
{
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(Store_Y_Position(out.f), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Store_Y_Position(out.f), -1);
    EXPECT_EQ(Store_Y_Position(out.f), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fehler in 'rblwrt': Kein Positionierungsindex mehr frei!\n"
                                                      "Fehler in 'rblwrt': Kein Positionierungsindex mehr frei!\n");
    out.Take();
    Restore_Y_Position(out.f, 4);
    Restore_Y_Position(out.f, 4);   // free now: nothing
    Peek_Y_Position(out.f, 5);
    Peek_Y_Position(out.f, 5);
    Restore_Y_Position(out.f, 12);  // outside: ignored
    EXPECT_EQ(out.Take(), "#RBL_restoreYPosition 4\n#RBL_restoreYPosition 5\n#RBL_restoreYPosition 5\n");
    EXPECT_EQ(Store_Y_Position(out.f), 4);
    Free_All_Y_Positions();
    EXPECT_EQ(Store_Y_Position(out.f), 0);
}

}  // namespace
