// The shared writers of the listing format and the markup stripping with
// code-page transcoding.
#include <gtest/gtest.h>

#include <string>

#include "listing/listing_format.h"
#include "tests/listing/listing_test_util.h"

namespace {

using listing_test::Temp_Stream;

TEST(ListingFormat, ContentsEntry)
{
    struct {
        const char *pos;
        const char *title;
        const char *line;
    } cases[] = {
        {"A1", "Wand", " POS. A1: Wand \n"},
        {"A1", "", " POS. A1 \n"},
        {"", "Wand", " Wand \n"},
        {"", "", " \n"},
        {nullptr, nullptr, " \n"},
        {"A\n1", "Wand\r\n#NEWPAGE", " POS. A1: Wand#NEWPAGE \n"},  // stays one text line
        {"%s", "%d%n", " POS. %s: %d%n \n"},                           // data, not a format
    };
    for (const auto &c : cases) {
        Temp_Stream out;
        EXPECT_EQ(RBL_Write_Contents(out.f, c.pos, c.title), 0);
        EXPECT_EQ(out.Bytes(), std::string("#CONTENTS\n") + c.line);
    }
    EXPECT_EQ(RBL_Write_Contents(nullptr, "A1", "Wand"), -1);
}

TEST(ListingFormat, QuotedTextsAreCleaned)
{
    EXPECT_EQ(RBL_Clean_Quoted_Text("a«b»c\nd\re"), "abcde");
    EXPECT_EQ(RBL_Clean_Quoted_Text(nullptr), "");
    Temp_Stream out;
    EXPECT_EQ(RBL_Write_Quoted(out.f, "Wand »EG\n"), 0);
    EXPECT_EQ(RBL_Write_Quoted(out.f, nullptr), 0);
    EXPECT_EQ(out.Bytes(), "«Wand EG»«»");
    EXPECT_EQ(RBL_Write_Quoted(nullptr, "x"), -1);
}

TEST(ListingFormat, NumbersAndCodes)
{
    EXPECT_EQ(RBL_Unit_Code(2), 2);
    EXPECT_EQ(RBL_Unit_Code(17), 1);
    EXPECT_EQ(RBL_Unit_Code(50), 2);
    EXPECT_EQ(RBL_Unit_Code(0), 4);
    EXPECT_EQ(RBL_Alignment_Code(RBL_ALIGN_LEFT, RBL_ALIGN_BOTTOM, 0), 201);
    EXPECT_EQ(RBL_Alignment_Code(RBL_ALIGN_CENTRE, RBL_ALIGN_MIDDLE, 0), 210);
    EXPECT_EQ(RBL_Alignment_Code(RBL_ALIGN_CENTRE, RBL_ALIGN_TOP, 0), 226);
    EXPECT_EQ(RBL_Alignment_Code(RBL_ALIGN_CENTRE, RBL_ALIGN_MIDDLE, 1), 466);
    EXPECT_EQ(RBL_Clamp_Fraction(-0.5), 0.0);
    EXPECT_EQ(RBL_Clamp_Fraction(0.25), 0.25);
    EXPECT_EQ(RBL_Clamp_Fraction(7), 1.0);
    Temp_Stream out;
    EXPECT_EQ(RBL_Write_Set_Y_Position(out.f, 257, -0.5), 0);
    EXPECT_EQ(out.Bytes(), "#SETYPOS\n257 -0.500\n");
}

TEST(ListingFormat, StripMarkup)
{
    struct {
        const char *what;
        std::string text;
        std::string stripped;
    } cases[] = {
        {"codes", "f╬\\vd╬r = 1 MN/m╬/2╬r", "fvd = 1 MN/m2"},
        {"rule object", " ╬{╬L} ▓ = 3", "  ▓ = 3"},
        {"object with operands", "a╬{╬L 0 -1 -1 1.000000 1.000000 }b", "ab"},
        {"object cut by a line break", "a╬{╬R 3 -1\nb", "a\nb"},
        {"object without its end", "Text ╬{╬R 3 -1 -1", "Text "},
        {"markup byte at the end", "Text╬", "Text"},
        {"markup byte and letter at the end", "Text╬r", "Text"},
        {"plain", "kein Markup", "kein Markup"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::string buffer = c.text;
        Strip_Listing_Markup(buffer.data(), 1, 0);
        EXPECT_EQ(std::string(buffer.c_str()), c.stripped);
    }
    EXPECT_EQ(Strip_Listing_Markup(nullptr, 1, 1), nullptr);
}

TEST(ListingFormat, TranscodeToLatin1)
{
    // ü ß ² ° ø ®, then box drawing, shading, 0xF2, the hard blank, and the
    // three low bytes that are signs in the DOS code pages.
    std::string text = "üß²°¢⌐|┌─│╬═║|░█≥\xFF|\x0F\x14\x15|Az";
    Strip_Listing_Markup(text.data(), 0, 1);
    EXPECT_EQ(text, "\xFC\xDF\xB2\xB0\xF8\xAE|+-\xA6+-\xA6|___ |\xA4\xB6\xA7|Az");

    // Stripping first, then transcoding: the markup byte never reaches the table.
    std::string both = "ä╬bfett╬r";
    Strip_Listing_Markup(both.data(), 1, 1);
    EXPECT_EQ(std::string(both.c_str()), "\xE4"
                                         "fett");
}

}  // namespace
