// The message system's print calls in the console and message-box modes, the
// off switch, empty formats and the 500-character bound.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/message_hook.h"
#include "dialog/messages.h"
#include "platform/gui_library.h"

// The empty formats below are the point of their cases.
#pragma GCC diagnostic ignored "-Wformat-zero-length"

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

class Messages : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Message_State();
        Message_Log_Clear();
    }
    void TearDown() override { Reset_Message_State(); }
};

const std::string LONG(600, 'L');

TEST_F(Messages, OutputFollowsModeAndSwitch)
{
    struct Case {
        const char *what;
        int mode;
        bool on;
        std::function<int()> call;
        std::string console;  // standard output
        std::string box;      // lines of the message boxes
    };
    const std::vector<Case> cases = {
        {"console", MESSAGE_CONSOLE, true, [] { return Print_Message("Wert %d", 5); }, "Wert 5\n", ""},
        {"box", MESSAGE_GUI, true, [] { return Print_Message("Wert %d", 5); }, "", "Wert 5\n"},
        {"discard", MESSAGE_DISCARD, true, [] { return Print_Message("Wert %d", 5); }, "", ""},
        {"off, console", MESSAGE_CONSOLE, false, [] { return Print_Message("Wert"); }, "", ""},
        {"off, box", MESSAGE_GUI, false, [] { return Print_Message("Wert"); }, "", ""},
        {"empty format", MESSAGE_CONSOLE, true, [] { return Print_Message(""); }, "", ""},
        {"NULL format", MESSAGE_GUI, true, [] { return Print_Message(nullptr); }, "", ""},
        {"one mode, console", MESSAGE_GUI, true, [] { return Print_Message_Mode(1, "a%s", "b"); }, "ab\n", ""},
        {"one mode, box", MESSAGE_CONSOLE, true, [] { return Print_Message_Mode(0, "a%s", "b"); }, "", "ab\n"},
        {"one mode, empty", MESSAGE_CONSOLE, true, [] { return Print_Message_Mode(1, ""); }, "", ""},
        {"one mode, off", MESSAGE_CONSOLE, false, [] { return Print_Message_Mode(1, "x"); }, "", ""},
        {"error, console", MESSAGE_CONSOLE, true, [] { return Print_Error_Message("Datei %s", "W1"); },
         "^bFEHLER: Datei W1!\n", ""},
        {"error, box", MESSAGE_GUI, true, [] { return Print_Error_Message("Datei %s", "W1"); }, "",
         "^bFEHLER: Datei W1!\n"},
        {"error, off", MESSAGE_GUI, false, [] { return Print_Error_Message("Datei"); }, "", ""},
        // The common helpers' texts arrive through the installed hooks: a
        // message always as a box (mode 0), an error in the current mode.
        {"common message", MESSAGE_CONSOLE, true,
         [] {
             Install_Message_Memory_Hook();
             return Common_Message("Datei 100%s");
         },
         "", "Datei 100%s\n"},
        {"common error", MESSAGE_CONSOLE, true,
         [] {
             Install_Message_Memory_Hook();
             return Common_Error_Message("Datei 100%s");
         },
         "^bFEHLER: Datei 100%s!\n", ""},
        // The wrapped text is never used as a format again.
        {"error text with %", MESSAGE_CONSOLE, true, [] { return Print_Error_Message("%s", "100%s"); },
         "^bFEHLER: 100%s!\n", ""},
        {"bound, console", MESSAGE_CONSOLE, true, [] { return Print_Message("%s", LONG.c_str()); },
         std::string(500, 'L') + "\n", ""},
        {"bound, box", MESSAGE_GUI, true, [] { return Print_Message_Mode(0, "%s", LONG.c_str()); }, "",
         std::string(500, 'L') + "\n"},
        {"bound, error", MESSAGE_CONSOLE, true, [] { return Print_Error_Message("%s", LONG.c_str()); },
         "^bFEHLER: " + std::string(490, 'L') + "\n", ""},
    };
    for (const Case &c : cases) {
        Reset_Message_State();
        Message_Log_Clear();
        Set_Message_Mode(c.mode);
        if (!c.on)
            Messages_Off();
        CaptureStdout();
        EXPECT_EQ(c.call(), 0) << c.what;
        EXPECT_EQ(GetCapturedStdout(), c.console) << c.what;
        EXPECT_EQ(Message_Log_Text(), c.box) << c.what;
        EXPECT_EQ(Get_Message_Mode(), c.mode) << c.what << ": mode restored";
    }
}

TEST_F(Messages, SwitchComesBackOn)
{
    Set_Message_Mode(MESSAGE_CONSOLE);
    Messages_Off();
    Messages_On();
    CaptureStdout();
    Print_Message("wieder da");
    EXPECT_EQ(GetCapturedStdout(), "wieder da\n");
}

TEST_F(Messages, ConsoleOverrideTurnsTheModeToConsoleForGood)
{
    Set_Message_Mode(MESSAGE_WINDOW);
    Set_Message_Console_Override(1);
    CaptureStdout();
    Print_Message("Hinweis");
    EXPECT_EQ(GetCapturedStdout(), "Hinweis\n");
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_CONSOLE);
    EXPECT_EQ(Message_Log_Text(), "");
}

}  // namespace
