// The legend, literature and notes registers, pictures and inline rules:
// fixtures worked out by hand, texts with percent signs and oversized texts
// (cut, never written past), full registers.
#include <gtest/gtest.h>

#include <string>

#include "tests/listing/writer_test_util.h"

namespace {

using listing_test::Writer_Test;
using Registers = Writer_Test;

std::string Small_Paragraph(const std::string &line) { return listing_test::Paragraph_Block(3, line); }

// Symbol and meaning are data: a '%' in either stays a character, also
// where it would have been read as a conversion ("%s", "%n").
TEST_F(Registers, LegendTextsWithPercentSigns)
{
    EXPECT_EQ(Add_Legend("e", "Ausmitte 100%"), 21);   // "e╬r - Ausmitte 100%╬r"
    EXPECT_EQ(Add_Legend("%s%n", "50% %d"), 17);   // 4 + 5 + 6 + 2
    EXPECT_STREQ(Legend_Line(0), "e╬r - Ausmitte 100%╬r");
    EXPECT_STREQ(Legend_Line(1), "%s%n╬r - 50% %d╬r");
    EXPECT_EQ(Add_Legend("e", "anders"), 0);          // symbol known: nothing changes
    EXPECT_STREQ(Legend_Line(0), "e╬r - Ausmitte 100%╬r");
    EXPECT_EQ(Legend_Count(), 2);
}

// Page width 17 cm, left margin 13.6 cm: W = 3.4 x 160 / 17 = 32
// characters.  Each entry counts its line of 9 bytes + 4 = 13; the third
// would bring 39 > 32 and starts a new line.  Entries are followed by five
// blanks and every line loses its last three characters.
TEST_F(Registers, FlowingLegendFixture)
{
    Set_Left_Margin(nullptr, 13.6);
    Add_Legend("a", "x");
    Add_Legend("b", "y");
    Add_Legend("c", "z");
    List_Legend_Flowing(out.f);
    EXPECT_EQ(out.Bytes(), Small_Paragraph("a╬r - x╬r     b╬r - y╬r  ") + "#RBL_setYPositionCM 1 0.4000\n" +
                               Small_Paragraph("c╬r - z╬r  ") + "#RBL_setYPositionCM 1 0.4000\n");
}

// The two-column list: the symbol at the margin, the meaning after a tab at
// the largest printed symbol + 1 ("N╬\Ed" prints 3 characters: 4).
TEST_F(Registers, LegendTableFixture)
{
    Add_Legend("N╬\\Ed", "Normalkraft");
    Add_Legend("e", "Ausmitte 100%");
    List_Legend_Table(out.f);
    EXPECT_EQ(out.Bytes(), "\n#SHOWPARA\n0x40\n3\n0x0 1\n2 4\n-1\n"
                           " N╬\\Ed╬tNormalkraft\n e╬tAusmitte 100%\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Get_Tab_Line_Font(), 3);
}

TEST_F(Registers, LegendTextsAreCutAndTheRegisterIsBounded)
{
    const std::string long_symbol(40, 's'), long_meaning(300, 'm');
    EXPECT_EQ(Add_Legend(long_symbol.c_str(), long_meaning.c_str()), 25 + 2 + 3 + 200 + 2);
    EXPECT_EQ(std::string(Legend_Line(0)), std::string(25, 's') + "╬r - " + std::string(200, 'm') + "╬r");
    for (int i = 1; i < LEGEND_CAPACITY; i++)
        EXPECT_GT(Add_Legend(("S" + std::to_string(i)).c_str(), "x"), 0);
    EXPECT_EQ(Add_Legend("zuviel", "x"), -1);
    EXPECT_EQ(Legend_Count(), LEGEND_CAPACITY);
    Save_Legend_Count();
    Drop_Legend_Entries(5);
    EXPECT_EQ(Legend_Count(), 70);
    Drop_Legend_Entries(500);
    EXPECT_EQ(Legend_Count(), 0);
    Clear_Legend();
    Add_Legend("a", "b");
    Save_Legend_Count();
    Add_Legend("c", "d");
    Restore_Legend_Count();
    EXPECT_EQ(Legend_Count(), 1);
}

TEST_F(Registers, LegendEntriesWithNumbersAndReferences)
{
    EXPECT_GT(Add_Legend_Int("A%d", "Fläche 5%", 3), 0);
    EXPECT_STREQ(Legend_Line(0), "A3╬r - Fläche 5%╬r");
    Literature_Number("EN 1996-1-1");
    EXPECT_GT(Add_Legend_Reference("DIN", "siehe [%d]", "DIN 1053-100"), 0);
    EXPECT_STREQ(Legend_Line(1), "DIN╬r - siehe [2]╬r");
    EXPECT_GT(Add_Legend_Int_Reference("T%d", "nach [%d]", 4, "EN 1996-1-1"), 0);
    EXPECT_STREQ(Legend_Line(2), "T4╬r - nach [1]╬r");
}

TEST_F(Registers, LiteratureFixture)
{
    EXPECT_EQ(Literature_Number("DIN 1053-100"), 1);
    EXPECT_EQ(Literature_Number("EN 1996-1-1"), 2);
    EXPECT_EQ(Literature_Number("DIN 1053-100"), 1);
    List_Literature(out.f);
    // Room for 2 + 3 small lines: 5 x 0.286 = 1.43 cm.
    EXPECT_EQ(out.Bytes(), "#RBL_reserveSpaceCM 1.4300\n"
                           "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
                           "#RBL_setYPositionCM 1 -0.8000\n#RBL_setConvertionFlags 0x1\n"
                           "#SHOWTABLE\n 0 0 2\n  [1] DIN 1053-100\n  [2] EN 1996-1-1\n"
                           "0 0 -1 -1\n#END_OF_TEXT\n#RBL_setConvertionFlags 0x0\n");
    out.Take();
    Clear_Literature();
    List_Literature(out.f);
    EXPECT_EQ(out.Take(), "");
    for (int i = 0; i < LITERATURE_CAPACITY; i++)
        EXPECT_EQ(Literature_Number(("Norm " + std::to_string(i)).c_str()), i + 1);
    EXPECT_EQ(Literature_Number("eine zuviel"), 0);
    EXPECT_EQ(Literature_Number("Norm 3"), 4);
    // A long text is cut to 200 characters and found again by its cut.
    Clear_Literature();
    const std::string long_text(250, 'L');
    EXPECT_EQ(Literature_Number(long_text.c_str()), 1);
    EXPECT_EQ(Literature_Number(long_text.c_str()), 1);
}

// One-column note box: 2 entries, h = (2 + 0.8) x 0.38 = 1.064 cm; the
// width from the longest note "+weiter 5%" of 10 characters, widened by one
// for the blank note: 11 x 0.18 = 1.98 cm.  The continuation line loses its
// "+" when written.
TEST_F(Registers, NoteBoxFixture)
{
    Open_Note_Category(2);
    Add_Note(2, "Hinweis %d", 1);
    Add_Note(2, "%s", "+weiter 5%");
    Add_Note(2, "   ");   // widens by one, no entry
    EXPECT_EQ(Note_Count(2), 2);
    List_Note_Category(out.f, 2, -1);
    EXPECT_EQ(out.Bytes(), "#RBL_reserveSpaceCM 1.5640\n#RBL_storeYPosition 0\n"
                           "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 1.980000 0.000000 1.064000\n"
                           " 1  0.000000 0.000000 0.000000 1.064000\n"
                           " 1  0.000000 1.064000 1.980000 1.064000\n"
                           " 1  1.980000 1.064000 1.980000 0.000000\n"
                           " 1  1.980000 0.000000 0.000000 0.000000\n"
                           " -1\n#RBL_restoreYPosition 0\n#RBL_setYPositionCM 1 0.1900\n"
                           "#RBL_setMarginsCM 0x1 0.3000 0.0000\n"
                           "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Hinweis 1\n weiter 5%\n#END_OF_TEXT\n"
                           "#RBL_setMarginsCM 0x1 0.0000 0.0000\n");
    EXPECT_EQ(Note_Category_Open(2), 0);
}

TEST_F(Registers, TwoColumnNotesAlternateAndReturnToOneColumn)
{
    Open_Note_Category_2(3, 0, 5);
    Add_Note(3, "a");
    Add_Note(3, "bb");
    Add_Note(3, "c");
    List_Note_Category(out.f, 3, 4);
    const std::string bytes = out.Take();
    EXPECT_NE(bytes.find("0x0 1\n2 5\n-1\n a╬tbb\n c\n#END_OF_TEXT\n"), std::string::npos) << bytes;
    // Three entries in two columns need two lines: (2 + 0.8) x 0.38.
    EXPECT_NE(bytes.find("0.000000 4.000000 0.000000 1.064000\n"), std::string::npos);
    Open_Note_Category(3);
    Add_Note(3, "x");
    List_Note_Category(out.f, 3, 4);
    EXPECT_NE(out.Take().find("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n x\n#END_OF_TEXT\n"), std::string::npos);
}

TEST_F(Registers, NotesAreBoundedAndCut)
{
    Add_Note(1, "vor dem Register");   // no register yet: ignored
    Open_Note_Category(1);
    EXPECT_EQ(Note_Count(1), 0);
    Add_Note(1, "%s", std::string(400, 'n').c_str());
    EXPECT_EQ(std::string(Note_Text(1, 0)), std::string(299, 'n'));
    for (int i = 1; i < 120; i++)
        Add_Note(1, "%d", i);
    EXPECT_EQ(Note_Count(1), NOTES_PER_CATEGORY);
    EXPECT_STREQ(Note_Text(1, 100), "?????");
    EXPECT_STREQ(Note_Text(1, -1), "?????");
    EXPECT_EQ(Drop_Notes(1, 30), 70);
    EXPECT_EQ(Drop_Notes(1, 300), 0);
    Open_Note_Category(11);   // ignored
    EXPECT_EQ(Note_Count(11), 0);
    EXPECT_EQ(Note_Category_Open(11), 0);
}

TEST_F(Registers, NoteForms)
{
    Open_Note_Category(0);
    Add_Note(0, "eins");
    Add_Note(0, "+zwei");
    List_Note_Category_Small(out.f, 0, 3);
    // The small box: (2 + 0.8) x 0.286 = 0.8008 cm; the continuation line
    // is not written in the small form.
    const std::string bytes = out.Take();
    EXPECT_NE(bytes.find("0.000000 3.000000 0.000000 0.800800\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find(Small_Paragraph("eins")), std::string::npos);
    EXPECT_EQ(bytes.find("zwei"), std::string::npos);
}

TEST_F(Registers, InlineRulesAndBoxes)
{
    Rule_Markup(out.f, 1, 2, -0.5, 1.5);
    Full_Rule_Markup(out.f, 0.5);
    Double_Rule_Markup(out.f, 0.5);
    Box_Markup(out.f, 0, 70, 1, 2, 0.8, 0.2);
    Box_Markup(out.f, 1, 70, 1, 2, 0.8, 0.2);
    Box_Markup_Default(out.f, 0, 12);
    EXPECT_EQ(out.Bytes(), " ╬{╬L 0 1.000000 2.000000 0.000000 1.000000 } "
                           " ╬{╬L 0 -1 -1 0.500000 0.500000 }"
                           " ╬{╬L 0 -1 -1 0.400000 0.400000 }  ╬{╬L 0 -1 -1 0.600000 0.600000 } "
                           " ╬{╬R 0 1.000000 2.000000 0.200000 0.800000 } "
                           " ╬{╬R 3840 1.000000 2.000000 0.200000 0.800000 } "
                           " ╬{╬R 12 -1 -1 -1 -1} ");
}

TEST_F(Registers, PicturesFromTheFontFolder)
{
    Set_Picture_Folder("BILDER\\");
    Write_Picture(out.f, 4, 2.5, "wand.bmp\n#NEWPAGE");
    EXPECT_EQ(out.Take(), "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4.0 0 2.5\n"
                          " 27 0 2.5 %FONT%\\BILDER\\wand.bmp#NEWPAGE\n-1\n"
                          "#RBL_setYPositionCM 1 -0.3000\n");
    Write_Framed_Picture(out.f, 4, 2.5, "wand.bmp");
    EXPECT_EQ(out.Take(), "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4.0 0 2.5\n"
                          " 27 0 2.5 %FONT%\\wand.bmp\n"
                          " 1  0.000000 0.000000 0.000000 2.500000\n"
                          " 1  0.000000 2.500000 4.000000 2.500000\n"
                          " 1  4.000000 2.500000 4.000000 0.000000\n"
                          " 1  4.000000 0.000000 0.000000 0.000000\n"
                          "-1\n#RBL_setYPositionCM 1 -0.3000\n");
}

}  // namespace
