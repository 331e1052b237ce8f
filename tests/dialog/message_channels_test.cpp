// The message channels: collecting in mode 2 (repeats, prefixes, growth,
// the slot bound), channel bookkeeping, and showing a channel on the
// console, in a message box and as a question; the wrapped warning and hint
// texts and the modes of a single call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/message_channels.h"
#include "dialog/message_window.h"
#include "dialog/messages.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

class Channels : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *library : {"dialog", "platform"})
            Reset_Library(library);
    }
    void TearDown() override
    {
        for (const char *library : {"dialog", "platform"})
            Reset_Library(library);
    }
    static std::vector<std::string> Lines(int channel)
    {
        std::vector<std::string> out;
        for (int i = 0; i < Message_Channel_Line_Count(channel); ++i)
            out.push_back(Message_Channel_Line(channel, i));
        return out;
    }
};

TEST_F(Channels, OpenSelectTitleClose)
{
    for (int i = 0; i < MESSAGE_CHANNELS; ++i)
        EXPECT_EQ(Open_Message_Channel(), i);
    EXPECT_EQ(Open_Message_Channel(), -1);
    EXPECT_EQ(Current_Message_Channel(), 9);
    EXPECT_EQ(Select_Message_Channel(3), 0);
    EXPECT_EQ(Current_Message_Channel(), 3);
    EXPECT_EQ(Select_Message_Channel(10), 2);
    Close_Message_Channel(5);
    EXPECT_EQ(Select_Message_Channel(5), 1);
    EXPECT_EQ(Current_Message_Channel(), 3);
    EXPECT_EQ(Open_Message_Channel(), 5);  // the first closed one

    const std::string long_title(300, 't');
    EXPECT_EQ(Set_Message_Channel_Title(2, long_title.c_str()), 0);
    EXPECT_EQ(std::string(Message_Channel_Record(2)->title), std::string(199, 't'));
    EXPECT_EQ(Set_Message_Channel_Title(12, "x"), 2);
    Close_Message_Channel(2);
    EXPECT_EQ(Set_Message_Channel_Title(2, "x"), 1);
    EXPECT_EQ(Message_Channel_Line_Count(2), 0);
    EXPECT_EQ(Message_Channel_Line_Count(-1), 0);
    EXPECT_EQ(Message_Channel_Line_Count(10), 0);
}

// Every distinct message is kept: only an exact repeat of more than two
// characters is dropped.  A shorter text that an earlier one starts with
// ("Wand zu") and a longer one that starts like an earlier one ("Wand zu
// schlank, Pos. 2") are messages of their own.
TEST_F(Channels, CollectKeepsEveryDistinctMessage)
{
    const int c = Open_Message_Channel();
    Set_Message_Mode(MESSAGE_COLLECT);
    Print_Message("Wand zu schlank");
    Print_Message("Wand zu schlank");          // exact repeat: dropped
    Print_Message("Wand zu");                  // a prefix of the first
    Print_Message("Wand zu schlank, Pos. %d", 2);  // starts like the first
    Print_Message("ab");
    Print_Message("ab");                       // two characters: never a repeat
    Collect_Message("Hinweis %s", "X");
    Print_Message_Mode(MESSAGE_COLLECT, "Wand zu");  // repeat of the prefix
    EXPECT_EQ(Lines(c), (std::vector<std::string>{"Wand zu schlank\n", "Wand zu\n", "Wand zu schlank, Pos. 2\n", "ab\n",
                                                  "ab\n", "Hinweis X\n"}));
    EXPECT_EQ(Current_Message_Line_Count(), 6);
}

TEST_F(Channels, GrowthAndSlotBound)
{
    const int c = Open_Message_Channel();
    Set_Message_Mode(MESSAGE_COLLECT);
    for (int i = 0; i < 10; ++i)
        Print_Message("Zeile %d", i);
    EXPECT_EQ(Message_Channel_Record(c)->line_capacity, 10);
    Print_Message("Zeile %d", 10);  // the eleventh line enlarges the channel
    EXPECT_EQ(Message_Channel_Record(c)->line_capacity, 20);
    EXPECT_EQ(Message_Channel_Line_Count(c), 11);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(std::string(Message_Channel_Line(c, i)), "Zeile " + std::to_string(i) + "\n");
    // A text of 500 characters keeps 498, its line break and the terminator.
    Print_Message("%s", std::string(500, 'L').c_str());
    EXPECT_EQ(std::string(Message_Channel_Line(c, 11)), std::string(498, 'L') + "\n");
    // A closed channel collects nothing.
    Close_Message_Channel(c);
    Print_Message("nichts");
    EXPECT_EQ(Message_Channel_Line_Count(c), 0);
}

TEST_F(Channels, WrappedTextsAndModes)
{
    Open_Message_Channel();
    Set_Message_Mode(MESSAGE_COLLECT);
    Print_Warning_Message("Last %d fehlt", 3);
    Print_Hint_Message("Wert %s", "klein");
    Print_Error_Message_Mode(-1, "Datei");
    CaptureStdout();
    Print_Hint_Message_Mode(MESSAGE_CONSOLE, "auf der Konsole");
    EXPECT_EQ(GetCapturedStdout(), "^bHINWEIS: auf der Konsole.\n");
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_COLLECT);  // the mode came back
    EXPECT_EQ(Lines(0), (std::vector<std::string>{"^bWARNUNG: Last 3 fehlt!\n", "^bHINWEIS: Wert klein.\n",
                                                  "^bFEHLER: Datei!\n"}));
    // A "%" in collected data is text when the lines are shown again.
    Print_Message("%s", "100 %s %d");
    CaptureStdout();
    Show_Current_Messages(MESSAGE_CONSOLE);
    EXPECT_EQ(GetCapturedStdout(), "^bWARNUNG: Last 3 fehlt!\n^bHINWEIS: Wert klein.\n^bFEHLER: Datei!\n"
                                   "100 %s %d\n");
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_CONSOLE);
}

TEST_F(Channels, BoxAndQuestion)
{
    const int c = Open_Message_Channel();
    Set_Message_Mode(MESSAGE_COLLECT);
    Print_Message("^bErste Zeile");
    Print_Message("^b^2Zweite Zeile");
    Set_Message_Channel_Symbol(c, 3);
    EXPECT_EQ(Show_Message_Channel(c, MESSAGE_GUI), 0);
    const auto &log = Message_Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].lines, (std::vector<std::string>{"Erste Zeile", "Zweite Zeile"}));
    EXPECT_EQ(log[0].symbol, 3);
    EXPECT_FALSE(log[0].question);

    Set_Message_Mode(MESSAGE_GUI);
    Script_Event no;
    no.kind = EVENT_ANSWER;
    no.value = 0;
    Queue_Push(no);
    EXPECT_EQ(Ask_Messages_Default_Yes(), 0);  // answered no
    EXPECT_EQ(Ask_Messages_Default_Yes(), 1);  // the default
    EXPECT_EQ(Ask_Messages_Default_No(), 0);
    EXPECT_EQ(Message_Log().size(), 4u);
    EXPECT_EQ(Message_Log()[1].symbol, 0);
    // On the console nothing is asked.
    Set_Message_Mode(MESSAGE_CONSOLE);
    EXPECT_EQ(Ask_Messages_Default_Yes(), 0);
    EXPECT_EQ(Message_Log().size(), 4u);
}

TEST_F(Channels, MessagesOff)
{
    Messages_Off();
    const int c = Open_Message_Channel();  // still works
    EXPECT_EQ(c, 0);
    Set_Message_Mode(MESSAGE_COLLECT);
    Print_Message("nichts");
    EXPECT_EQ(Message_Channel_Line_Count(c), 0);
    Messages_On();
    Print_Message("eins");
    Messages_Off();
    Set_Message_Mode(MESSAGE_GUI);
    EXPECT_EQ(Show_Message_Channel(c, MESSAGE_GUI), 0);
    EXPECT_EQ(Ask_Messages_Default_Yes(), 0);
    EXPECT_EQ(Show_Messages_Dont_Repeat(), 1);
    EXPECT_EQ(Show_Messages_With_Checkbox("x"), 0);
    EXPECT_TRUE(Message_Log().empty());
}

TEST_F(Channels, ConsoleOverrideInWindowMode)
{
    Set_Message_Mode(MESSAGE_WINDOW);
    Set_Message_Console_Override(1);
    CaptureStdout();
    Print_Message("zur Konsole");
    EXPECT_EQ(GetCapturedStdout(), "zur Konsole\n");
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_CONSOLE);
}

}  // namespace
