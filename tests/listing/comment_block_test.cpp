// The comment blocks of the listing: the logo block's layout lines around
// the wrapped text, the wide block, and the texts that write nothing.
#include "listing/comment_block.h"

#include <gtest/gtest.h>

#include <string>

#include "../test_support.h"
#include "common/comment_wrap.h"
#include "listing/paragraph.h"

namespace {

struct CommentBlock : ::testing::Test {
    void SetUp() override
    {
        Reset_Comment_Wrap();
        Paragraph_Reset();
    }
    void TearDown() override
    {
        Reset_Comment_Wrap();
        Paragraph_Reset();
    }
};

TEST_F(CommentBlock, NothingForNoComment)
{
    for (const char *text : {static_cast<const char *>(nullptr), "", " ", "\n"}) {
        EXPECT_EQ(test_support::Written_Bytes([&](FILE *f) { List_User_Comment(f, text); }), "");
        EXPECT_EQ(test_support::Written_Bytes([&](FILE *f) { List_Comment_Wide(f, text); }), "");
    }
    List_User_Comment(nullptr, "text");   // no stream: nothing, no crash
}

TEST_F(CommentBlock, LogoBesideTheWrappedText)
{
    const std::string out = test_support::Written_Bytes([](FILE *f) { List_User_Comment(f, "erste\n\ndritte"); });
    const char *order[] = {"#RBL_setFlags 0x1000000",
                           "#RBL_setFlags 0x8000000",
                           "#RBL_setFlags 0x200",
                           "#RBL_storeYPosition 1",
                           "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
                           "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n",
                           "#RBL_pushMargins",
                           "#RBL_setMarginsCM 0x1 1.4000 0.0000",
                           "#RBL_restoreYPosition 1",
                           "erste",
                           " \n",
                           "dritte",
                           "#RBL_popMargins 0x100000",
                           "#RBL_setYPositionCM 4 0.0000",
                           "#RBL_setFlags 0x2000000"};
    size_t at = 0;
    for (const char *part : order) {
        const size_t found = out.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\n" << out;
        at = found + 1;
    }
    EXPECT_EQ(Get_Comment_Wrap_Width(), 600);
}

TEST_F(CommentBlock, WideWithoutLogo)
{
    const std::string out = test_support::Written_Bytes([](FILE *f) { List_Comment_Wide(f, "breit"); });
    EXPECT_EQ(out.find("#SHOWGRAFIC"), std::string::npos) << out;
    EXPECT_EQ(out.find("#RBL_pushMargins"), std::string::npos) << out;
    EXPECT_NE(out.find("breit"), std::string::npos) << out;
    EXPECT_EQ(Get_Comment_Wrap_Width(), 675);
}

}  // namespace
