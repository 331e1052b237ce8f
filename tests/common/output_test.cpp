// File_Printf, the debug channel, run-time measurement and the call-sometimes
// stack as the GUI library sees it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "common/memory.h"
#include "common/output.h"
#include "platform/gui_library.h"

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

class Output : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Output_State();
        Reset_Block_Count();
    }
    void TearDown() override { Reset_Output_State(); }
};

int First() { return 1; }
int Second() { return 2; }

TEST_F(Output, FilePrintfWritesOnlyToAStream)
{
    EXPECT_EQ(File_Printf(nullptr, "%d", 5), 0);
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(File_Printf(f, "%d|%s", 12345, "ab"), 8);
    rewind(f);
    char back[16] = "";
    ASSERT_NE(fgets(back, sizeof back, f), nullptr);
    EXPECT_STREQ(back, "12345|ab");
    std::fclose(f);
}

TEST_F(Output, DebugOutputFollowsItsSwitch)
{
    int on = 1;
    CaptureStdout();
    Debug_Printf("a%d;", 1);  // on at start
    EXPECT_EQ(Set_Debug_Output(nullptr), nullptr);
    Debug_Printf("b%d;", 2);
    Set_Debug_Output(&on);
    Debug_Printf("c%d;", 3);
    EXPECT_EQ(GetCapturedStdout(), "a1;c3;");
}

TEST_F(Output, TimersPrintOnlyWhenOnAndInRange)
{
    int on = 1;
    CaptureStdout();
    Timer_Start(1);
    Timer_Stop(1, "off");  // measurement off
    Timer_Enable(&on);
    Timer_Start(100);
    Timer_Stop(100, "slot 100");
    Timer_Enable(nullptr);
    Timer_Enable(nullptr);  // already off: no second notice
    EXPECT_EQ(GetCapturedStdout(), "\n>> Rechenzeitmessung aktiviert\n\n>> Rechenzeitmessung deaktiviert\n");
}

TEST_F(Output, TimerMeasuresWallClockSeconds)
{
    // A sleep uses no processor time: a processor-time clock would print 0.00.
    int on = 1;
    Timer_Enable(&on);
    Timer_Start(7);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    CaptureStdout();
    Timer_Stop(7, "Schlaf");
    Timer_Stop(8, nullptr);
    std::string out = GetCapturedStdout();
    double seconds = 0;
    ASSERT_EQ(std::sscanf(out.c_str(), ">> Rechenzeit  7: %lf sec (Schlaf)\n", &seconds), 1) << out;
    EXPECT_GE(seconds, 0.11);
    EXPECT_LT(seconds, 5.0);
    EXPECT_NE(out.find(">> Rechenzeit  8: "), std::string::npos);
    EXPECT_EQ(out.find("(null)"), std::string::npos);
}

TEST_F(Output, UnstartedSlotShowsTheRunTimeSoFar)
{
    // A slot that was never started has the start 0, which clock() puts at
    // the start of the run: the stop shows the seconds the test program has
    // run (well under ten minutes), not the machine's time since boot.
    int on = 1;
    Timer_Enable(&on);
    CaptureStdout();
    Timer_Stop(42, nullptr);
    std::string out = GetCapturedStdout();
    double seconds = -1;
    ASSERT_EQ(std::sscanf(out.c_str(), ">> Rechenzeit 42: %lf sec\n", &seconds), 1) << out;
    EXPECT_GE(seconds, 0.0);
    EXPECT_LT(seconds, 600.0);
}

TEST_F(Output, CallSometimesStackHandsItsTopToTheLibrary)
{
    Push_Call_Sometimes(First);
    Push_Call_Sometimes(Second);
    EXPECT_EQ(Get_CallSometimesFunc_PS(), &Second);
    Pop_Call_Sometimes();
    EXPECT_EQ(Get_CallSometimesFunc_PS(), &First);
    Suspend_Call_Sometimes();
    EXPECT_EQ(Get_CallSometimesFunc_PS(), nullptr);
    Resume_Call_Sometimes();
    EXPECT_EQ(Get_CallSometimesFunc_PS(), &First);
    Pop_Call_Sometimes();
    Pop_Call_Sometimes();  // never below empty
    EXPECT_EQ(Call_Sometimes_Count(), 0);
    EXPECT_EQ(Get_CallSometimesFunc_PS(), nullptr);

    // Growth past the first ten keeps the bottom entries.
    for (int i = 0; i < 25; i++)
        Push_Call_Sometimes(i == 0 ? First : Second);
    EXPECT_EQ(Block_Count(), 1);
    for (int i = 0; i < 24; i++)
        Pop_Call_Sometimes();
    EXPECT_EQ(Get_CallSometimesFunc_PS(), &First);
    Clear_Call_Sometimes();
    EXPECT_EQ(Call_Sometimes_Count(), 0);
    EXPECT_EQ(Get_CallSometimesFunc_PS(), nullptr);
    Reset_Output_State();
    EXPECT_EQ(Block_Count(), 0);
}

}  // namespace
