// Signal handling: the type lines of the signal sheet, the mapping of the
// POSIX signals onto them, and whole runs in a child process where a signal
// reaches the sheet through the event loop and the user goes on or aborts.
#include <gtest/gtest.h>

#include "common/signals.h"
#include "platform/event_queue.h"
#include "platform/file_replace.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

TEST(Signals, TypeLines)
{
    struct Case {
        int signal, code;
        const char *text;
    };
    const Case cases[] = {
        {22, 0, "TYP: ABNORMAL TERM."},
        {21, 0, "TYP: CONTROL BREAK"},
        {2, 0, "TYP: CONTROL C"},
        {8, 129, "TYP: INVALID FLOAT-OP"},
        {8, 130, "TYP: DENORMAL FLOAT-OP"},
        {8, 131, "TYP: ZERODIVIDE"},
        {8, 132, "TYP: OVERFLOW FLOAT-OP"},
        {8, 133, "TYP: UNDERFLOW FLOAT-OP"},
        {8, 134, "TYP: INEXACT FLOAT-OP"},
        {8, 135, "TYP: UNEMULATED FLOAT-OP"},
        {8, 136, "TYP: SQRTNEG FLOAT-OP"},
        {8, 137, "TYP:"},  // no such sub-code
        {8, 138, "TYP: STACKOVERFLOW"},
        {8, 139, "TYP: STACKUNDERFLOW"},
        {8, 140, "TYP: EXPLICITGEN FLOAT-OP"},
        {8, 0, "TYP:"},
        {15, 0, "TYP:"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(Signal_Type_Text(c.signal, c.code), c.text) << c.signal << " " << c.code;
}

TEST(Signals, PosixNumbersMapOntoTheSheetsNumbers)
{
    EXPECT_EQ(Signal_From_Posix(SIGINT), 2);
    EXPECT_EQ(Signal_From_Posix(SIGFPE), 8);
    EXPECT_EQ(Signal_From_Posix(SIGQUIT), 21);
    EXPECT_EQ(Signal_From_Posix(SIGABRT), 22);
    EXPECT_EQ(Signal_From_Posix(SIGTERM), 0);
    EXPECT_EQ(Float_Code_From_Posix(FPE_INTDIV), 131);
    EXPECT_EQ(Float_Code_From_Posix(FPE_FLTDIV), 131);
    EXPECT_EQ(Float_Code_From_Posix(FPE_FLTOVF), 132);
    EXPECT_EQ(Float_Code_From_Posix(FPE_FLTUND), 133);
    EXPECT_EQ(Float_Code_From_Posix(FPE_FLTRES), 134);
    EXPECT_EQ(Float_Code_From_Posix(FPE_FLTINV), 129);
    EXPECT_EQ(Float_Code_From_Posix(FPE_INTOVF), 0);
    EXPECT_EQ(Float_Code_From_Posix(SI_USER), 140);
    EXPECT_EQ(Float_Code_From_Posix(SI_TKILL), 140);
    EXPECT_EQ(Float_Reset_Hook(), 0);
}

TEST(Signals, HandlerOnlyRecordsAndTheLastSignalWins)
{
    Gui_Reset();
    Install_Signal_Handler(nullptr);
    EXPECT_EQ(Signal_Pending(), 0);
    std::raise(SIGINT);
    EXPECT_EQ(Signal_Pending(), 1);
    EXPECT_EQ(Signal_Number(), 2);
    EXPECT_EQ(Signal_Code(), 0);
    std::raise(SIGFPE);
    EXPECT_EQ(Signal_Number(), 8);
    EXPECT_EQ(Signal_Code(), 140);
    Signal_Reset_For_Tests();
    Gui_Reset();
    EXPECT_EQ(Signal_Pending(), 0);
}

// A write past the file-size limit fails with EFBIG on the writer's error
// path (the file kept, no temporary) instead of ending the process.
TEST(Signals, FileSizeLimitIsAnErrorNotAnEnd)
{
    Gui_Reset();
    Install_Signal_Handler(nullptr);
    struct sigaction now{};
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    const std::string dir = test_support::Scratch_Dir("signals_fsize");
    const std::string target = dir + "/W_01.RBL";
    ASSERT_TRUE(test_support::Write_Bytes(target, "alt\n"));
    struct rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit small = {1024, limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string big(8192, 'x');
    const int written = Replace_File_Write(target.c_str(), 0, big.data(), big.size());
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(written, -1);
    EXPECT_EQ(Replace_File_Failure_Text(Replace_File_Last_Failure()), "File too large: " + target);
    EXPECT_EQ(test_support::Read_Bytes(target), "alt\n");
    EXPECT_TRUE(test_support::Temporaries_In(dir).empty());
    Signal_Reset_For_Tests();
    Gui_Reset();
}

// --- Whole runs in a child process ------------------------------------------------

// The abort routine of the runs: tells which type the sheet showed and ends
// with code 3, as the program's exit routine ends with its stored code.
void Abort_Run()
{
    std::fprintf(stderr, "%s\n", Signal_Type_Text(Signal_Number(), Signal_Code()));
    std::exit(3);
}

// The sheet first drops the keys typed before it was shown: a key meant as
// the answer comes after another event (a mouse move, as the user reaches
// for the keyboard).
void Push_Key(int key)
{
    Queue_Push({EVENT_MOUSE_MOVE, 10, 10, 0, ""});
    Script_Event e;
    e.kind = EVENT_KEY;
    e.value = key;
    Queue_Push(e);
}

void Push_Code(int code)
{
    Script_Event e;
    e.kind = EVENT_CODE;
    e.value = code;
    Queue_Push(e);
}

// A sheet waiting for input, as every sheet of the program does; the signal
// is answered before its next event.  Ends with the code the sheet returned.
[[noreturn]] void Signal_During_Edit(int posix_signal)
{
    Gui_Reset();
    Install_Signal_Handler(Abort_Run);
    Define_Prop_Sheet(100, 100, 400, 300, 0, 0, "Bearbeitung", 10, 0);
    Add_Single_Button_to_PS(120, 250, 0, 5, 0, "Weiter");
    Activate_Prop_Sheet();
    std::raise(posix_signal);
    int code = Edit_Prop_Sheet();
    // The sheet ran (it clears the flag) and took its answer.
    std::exit(Signal_Pending() == 0 && Queue_Size() == 0 ? code : 99);
}

TEST(SignalsDeathTest, ControlCAndAnyKeyGoesOn)
{
    EXPECT_EXIT(
        {
            Queue_Reset();
            Queue_Push({EVENT_MOUSE_MOVE, 10, 10, 0, ""});
            Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, WALL_BINARY_DIR "/scratch/signal_sheet.png"});
            Push_Key('x');
            Push_Code(5);
            Signal_During_Edit(SIGINT);
        },
        testing::ExitedWithCode(5), "");
}

TEST(SignalsDeathTest, EscEndsThroughTheAbortRoutine)
{
    EXPECT_EXIT(
        {
            Queue_Reset();
            Push_Key(27);
            Signal_During_Edit(SIGINT);
        },
        testing::ExitedWithCode(3), "TYP: CONTROL C");
    EXPECT_EXIT(
        {
            Queue_Reset();
            Push_Key(27);
            Signal_During_Edit(SIGFPE);
        },
        testing::ExitedWithCode(3), "TYP: EXPLICITGEN FLOAT-OP");
    EXPECT_EXIT(
        {
            Queue_Reset();
            Push_Key(27);
            Signal_During_Edit(SIGQUIT);
        },
        testing::ExitedWithCode(3), "TYP: CONTROL BREAK");
}

TEST(SignalsDeathTest, ButtonsOfTheSheet)
{
    EXPECT_EXIT(
        {
            Queue_Reset();
            Push_Code(1);  // OK: ignore the signal
            Push_Code(5);
            Signal_During_Edit(SIGFPE);
        },
        testing::ExitedWithCode(5), "");
    EXPECT_EXIT(
        {
            Queue_Reset();
            Push_Code(2);  // abort
            Signal_During_Edit(SIGFPE);
        },
        testing::ExitedWithCode(3), "TYP: EXPLICITGEN FLOAT-OP");
}

// An integer division by zero traps in the processor; the run cannot go on
// behind the faulting instruction, so the sheet is asked at once and the run
// ends through the abort routine whatever the answer.  The division is the
// processor's own instruction: a division by zero in C++ is undefined, and
// an optimiser may remove it.
#if defined(__x86_64__) || defined(__i386__)
constexpr bool kDivisionTraps = true;
int Divide(int a, int b)
{
    int quotient;
    asm volatile("cltd\n\tidivl %2" : "=a"(quotient) : "a"(a), "r"(b) : "edx", "cc");
    return quotient;
}
#else
constexpr bool kDivisionTraps = false;  // other processors give a result
int Divide(int a, int b) { return b != 0 ? a / b : 0; }
#endif

[[noreturn]] void Divide_By_Zero()
{
    Gui_Reset();
    Install_Signal_Handler(Abort_Run);
    volatile int zero = 0;
    int result = Divide(1, zero);
    std::exit(10 + result);
}

TEST(SignalsDeathTest, DivisionByZeroShowsZerodivide)
{
    if (!kDivisionTraps)
        GTEST_SKIP() << "integer division by zero does not trap on this processor";
    EXPECT_EQ(Divide(7, 2), 3);
    EXPECT_EQ(Divide(-7, 2), -3);
    EXPECT_EXIT(
        {
            Queue_Reset();
            Push_Key(27);
            Divide_By_Zero();
        },
        testing::ExitedWithCode(3), "TYP: ZERODIVIDE");
    EXPECT_EXIT(
        {
            Queue_Reset();
            Push_Key('x');
            Divide_By_Zero();
        },
        testing::ExitedWithCode(3), "TYP: ZERODIVIDE");
}

}  // namespace
