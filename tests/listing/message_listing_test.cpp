// The copy of the current message channel into a listing: each line a bold
// note of category 4 in one framed box, compared with a small fixture.
//
// The fixture by hand (notes register, listing/registers.h): 3 notes give a
// box of (3 + 0.8) x 0.38 = 1.444 cm, space reserved 1.444 + 0.5 = 1.944
// cm; the widest note printed, "WARNUNG: Die Wand ist schlank!" (30 signs,
// the markup and the window's "^b" not counted), x 0.18 cm = 5.40 cm; the
// notes 0.19 cm lower, 0.3 cm in, each " ╬b<text>".
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dialog/message_channels.h"
#include "dialog/messages.h"
#include "listing/message_listing.h"
#include "listing/registers.h"
#include "tests/test_support.h"

namespace {

class Message_Listing : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Message_State();
        Reset_Message_Channels();
        Reset_Registers_For_Tests();
    }
    void TearDown() override
    {
        Reset_Message_Channels();
        Reset_Message_State();
        Reset_Registers_For_Tests();
    }
};

TEST_F(Message_Listing, ChannelAsNoteBox)
{
    Open_Message_Channel();
    Set_Message_Mode(MESSAGE_COLLECT);
    Print_Warning_Message("Die Wand ist schlank");
    Print_Message("Pos. %d: Auflast %s 100 %%", 3, "unter");
    Print_Message("%s", "Rabatt 5 %s");  // a "%" in a line stays text
    const std::string written = test_support::Written_Bytes([](FILE *stream) { Copy_Messages_To_Listing(stream); });
    const std::string expected = test_support::Read_Bytes(test_support::Data_Dir() + "/message_listing.rbl");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(written, expected);
    EXPECT_EQ(Note_Count(MESSAGE_NOTE_CATEGORY), 3);
    EXPECT_STREQ(Note_Text(MESSAGE_NOTE_CATEGORY, 1), "╬bPos. 3: Auflast unter 100 %");
    EXPECT_STREQ(Note_Text(MESSAGE_NOTE_CATEGORY, 0), "╬bWARNUNG: Die Wand ist schlank!");
}

}  // namespace
