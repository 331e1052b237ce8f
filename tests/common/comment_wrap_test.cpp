// Word wrapping of free texts by pixel width: line feeds, empty lines,
// breaks after the last blank that fits, hard breaks of a word too long for
// a line, and the lines as Wrap_Comment_Text writes them.  The platform's
// font draws n characters 8n - 3 pixels wide, so 75 characters fit into 600
// pixels (597) and 76 do not (605).
#include "common/comment_wrap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

std::string Written(const char *text)
{
    return test_support::Written_Bytes([text](FILE *f) { Wrap_Comment_Text(f, text, nullptr); });
}

class CommentWrap : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Comment_Wrap();
        Init_RFont();
        // The listing measures its remarks in the fixed font (8n - 3).
        pxSFnt(RFONT_FIXED);
    }
    void TearDown() override { Reset_Comment_Wrap(); }
};

TEST_F(CommentWrap, LineFeedsAndEmptyLines)
{
    EXPECT_EQ(Written("erste Zeile\n\ndritte"), "erste Zeile\n \ndritte\n");
    EXPECT_EQ(Written("eine Zeile\n"), "eine Zeile\n");
    EXPECT_EQ(Written(""), "");
    EXPECT_EQ(Written(nullptr), "");
    // Blanks only are a line of their own.
    EXPECT_EQ(Written("   "), "   \n");
}

TEST_F(CommentWrap, BreaksAtThePixelWidth)
{
    const std::string words = [] {
        std::string s;
        for (int i = 0; i < 16; i++)
            s += "wort ";   // 80 characters
        return s;
    }();
    const std::vector<std::string> lines = Wrap_Comment_Lines(words.c_str(), 600);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], words.substr(0, 75));   // 15 words, ending in their blank
    EXPECT_EQ(lines[1], "wort ");

    const std::string long_word(80, 'x');
    const std::vector<std::string> hard = Wrap_Comment_Lines(long_word.c_str(), 600);
    ASSERT_EQ(hard.size(), 2u);
    EXPECT_EQ(hard[0].size(), 75u);
    EXPECT_EQ(hard[1].size(), 5u);

    // A width narrower than one character still advances.
    EXPECT_EQ(Wrap_Comment_Lines("ab", 1).size(), 2u);
}

TEST_F(CommentWrap, WrapWidthIsTheModulesSetting)
{
    EXPECT_EQ(Get_Comment_Wrap_Width(), 600);
    Set_Comment_Wrap_Width(45);   // 6 characters: 45 pixels
    EXPECT_EQ(Written("abc def ghi"), "abc \ndef \nghi\n");
}

}  // namespace
