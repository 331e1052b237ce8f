// The widget library: listing layout lines, the results-table reader (whole,
// damaged, cut and long blocks) and the table colours.
#include "platform/widget_library.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/test_support.h"

namespace {

// A stream holding the given bytes, positioned at the start.
FILE *Stream_With(const std::string &bytes)
{
    FILE *f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

std::string Stream_Text(FILE *f)
{
    std::string text;
    std::rewind(f);
    int c;
    while ((c = std::fgetc(f)) != EOF)
        text += static_cast<char>(c);
    return text;
}

}  // namespace

TEST(LayoutLines, EachCallWritesItsOwnLineInCallOrder)
{
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(RBL_setFlags(f, 896), 0);
    RBL_setLayout(f, 4113);
    RBL_setMarginsCM(f, 1, 0.0f, 0.0f);
    RBL_storeYPosition(f, 6);
    std::fputs(" Wandabmessungen\n", f);   // a listing line of the caller
    RBL_restoreYPosition(f, 6);
    RBL_pushMargins(f);
    RBL_setMarginsChar(f, 0x80001, 1.0f, 0, 0, 0);
    RBL_popMargins(f, 0);
    RBL_setYPositionCM(f, 4, 0.0f);
    RBL_setYPositionCM(f, 1, -0.6f);
    RBL_setYPositionCM(f, 1, -0.6011333f);
    RBL_reserveSpaceCM(f, 3.5f);
    RBL_resetMaxMargin(f);
    RBL_setConvertionFlags(f, 1);
    RBL_setBookmark(f, 0, "Parameter des nationalen Anhangs");
    RBL_setBookmark(f, 17, nullptr);
    RBL_setBookmark(f, 15, "");
    RBL_setBookmark(f, 16, "zwei\nZeilen");
    EXPECT_EQ(Stream_Text(f), "#RBL_setFlags 0x380\n"
                              "#RBL_setLayout 0x1011\n"
                              "#RBL_setMarginsCM 0x1 0.0000 0.0000\n"
                              "#RBL_storeYPosition 6\n"
                              " Wandabmessungen\n"
                              "#RBL_restoreYPosition 6\n"
                              "#RBL_pushMargins\n"
                              "#RBL_setMarginsChar 0x80001 1.0000 0 0 0\n"
                              "#RBL_popMargins 0x0\n"
                              "#RBL_setYPositionCM 4 0.0000\n"
                              "#RBL_setYPositionCM 1 -0.6000\n"
                              "#RBL_setYPositionCM 1 -0.6011\n"
                              "#RBL_reserveSpaceCM 3.5000\n"
                              "#RBL_resetMaxMargin\n"
                              "#RBL_setConvertionFlags 0x1\n"
                              "#RBL_setBookmark 0 «Parameter des nationalen Anhangs»\n"
                              "#RBL_setBookmark 17\n"
                              "#RBL_setBookmark 15 «»\n"
                              "#RBL_setBookmark 16 «zwei Zeilen»\n");
    std::fclose(f);
    EXPECT_EQ(RBL_setFlags(nullptr, 896), -1);
    EXPECT_EQ(RBL_setBookmark(nullptr, 0, "x"), -1);
}

TEST(TableReader, ReadsCaptionsHeadTabsAndBody)
{
    FILE *f = Stream_With(" Vorspann\n"
                          "#SHOWTABLE\n"
                          " 0 1 2\n"
                          " ╬HErmittlung╬r\n"
                          " Wind von links\n"
                          " Zone A\n"
                          " 1 1 -1 -1 3\n"
                          "3.5 21.5 48.5\n"
                          "      z     q\r\n"
                          "      m     kN/m²\n"
                          "   1.00  0.50\n"
                          "   2.00  0.65 ╬{╬L}\n"
                          "#END_OF_TEXT\n"
                          "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬bFehler╬r eins\n#END_OF_TEXT\n");
    RBL_Table *t = readRBLTableFromFILE(f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption_counts[0], 0);
    EXPECT_EQ(t->caption_counts[2], 2);
    ASSERT_EQ(t->captions.size(), 3u);
    EXPECT_EQ(t->captions[1], " Wind von links");
    EXPECT_EQ(t->head_lines, 1);
    EXPECT_EQ(t->unit_lines, 1);
    EXPECT_EQ(t->tabs, (std::vector<double>{3.5, 21.5, 48.5}));
    EXPECT_EQ(t->head, (std::vector<std::string>{"      z     q", "      m     kN/m²"}));
    ASSERT_EQ(t->body.size(), 2u);
    EXPECT_EQ(t->complete, 1);
    EXPECT_EQ(RBL_Table_Render(t), " Ermittlung\n Wind von links\n Zone A\n"
                                   "      z     q\n      m     kN/m²\n"
                                   "-----------------\n"
                                   "   1.00  0.50\n   2.00  0.65 \n");
    deleteRBLTable(t);

    // The next call goes on with the next block (the error-file form).
    t = readRBLTableFromFILE(f);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->captions.empty());
    EXPECT_EQ(t->body, std::vector<std::string>{" ╬bFehler╬r eins"});
    RBL_Table_Sheet_Params params;
    params.flags = 512;
    EXPECT_EQ(RBLTablePropSheet("Fehlermeldungen", 0, t, &params), 0);
    EXPECT_EQ(params.flags, 512);
    deleteRBLTable(t);

    EXPECT_EQ(readRBLTableFromFILE(f), nullptr);
    std::fclose(f);
    EXPECT_EQ(readRBLTableFromFILE(nullptr), nullptr);
    EXPECT_EQ(RBLTablePropSheet("x", 0, nullptr, nullptr), 1);
}

TEST(TableReader, DamagedAndTruncatedBlocks)
{
    // A damaged count line is skipped; a block cut short by the next block
    // keeps its lines and leaves that block to the next read; the last one
    // is cut short by the end of the file.
    FILE *f = Stream_With("#SHOWTABLE\n"
                          "x y z\n"
                          " verloren\n"
                          "#SHOWTABLE\n"
                          "0 0 0\n"
                          "0 0 -1 -1\n"
                          " erste Zeile\n"
                          "#SHOWTABLE\n"
                          "0 0 99999999\n"   // an absurd count is damage, not a huge table
                          "#SHOWTABLE\n"
                          "0 0 0\n"
                          "0 0 -1 -1\n"
                          " ohne Ende");
    RBL_Table *t = readRBLTableFromFILE(f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->complete, 0);
    EXPECT_EQ(t->body, std::vector<std::string>{" erste Zeile"});
    EXPECT_NE(RBL_Table_Render(t).find("(table cut short)"), std::string::npos);
    deleteRBLTable(t);

    t = readRBLTableFromFILE(f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->complete, 0);
    EXPECT_EQ(t->body, std::vector<std::string>{" ohne Ende"});
    deleteRBLTable(t);
    EXPECT_EQ(readRBLTableFromFILE(f), nullptr);
    std::fclose(f);

    // Captions announced but missing.
    f = Stream_With("#SHOWTABLE\n2 0 0\n eine\n");
    t = readRBLTableFromFILE(f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->captions.size(), 1u);
    EXPECT_EQ(t->complete, 0);
    deleteRBLTable(t);
    std::fclose(f);
}

TEST(TableReader, LongLinesAreReadWhole)
{
    std::string long_line = " " + std::string(10000, 'L');
    FILE *f = Stream_With("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n" + long_line + "\n kurz\n#END_OF_TEXT\n");
    RBL_Table *t = readRBLTableFromFILE(f);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->body.size(), 2u);
    EXPECT_EQ(t->body[0], long_line);
    EXPECT_EQ(t->body[1], " kurz");
    EXPECT_EQ(t->complete, 1);
    deleteRBLTable(t);
    std::fclose(f);
}

TEST(TableColours, KeptUntilReset)
{
    Widget_Reset();
    RBL_Table_Colours c;
    ASSERT_EQ(getRBLTableColours(&c), 1);
    RBL_Table_Colours original = c;
    c.colour[0] = c.colour[1] = 201;
    c.colour[4] = 33;
    EXPECT_EQ(setRBLTableColours(&c), 1);
    RBL_Table_Colours back;
    getRBLTableColours(&back);
    EXPECT_EQ(back.colour[1], 201);
    EXPECT_EQ(back.colour[4], 33);
    EXPECT_EQ(getRBLTableColours(nullptr), 0);
    EXPECT_EQ(setRBLTableColours(nullptr), 0);
    Widget_Reset();
    getRBLTableColours(&back);
    EXPECT_EQ(back.colour[0], original.colour[0]);
}
