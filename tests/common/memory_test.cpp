// Counted and tagged allocation wrappers: block count, reserve, matrix
// layout, and the out-of-memory stops (run in a child process).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "common/memory.h"
#include "dialog/messages.h"

namespace {

class Memory : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Block_Count();
        Set_Alloc_Reserve(0);
        Fail_Allocations_After(-1);
        Reset_Message_State();
    }
    void TearDown() override
    {
        Set_Alloc_Reserve(0);
        Fail_Allocations_After(-1);
    }
};

TEST_F(Memory, BlockCountFollowsEveryCountedCall)
{
    void *matrix = nullptr, *zeroed = nullptr, *copy = nullptr, *resized = nullptr, *none = nullptr;
    struct Step {
        const char *what;
        std::function<void()> run;
        int count_after;
    };
    const std::vector<Step> steps = {
        {"matrix, new block", [&] { matrix = Mem_Matrix(nullptr, 3, 2); }, 1},
        {"matrix, given block", [&] { matrix = Mem_Matrix(matrix, 4, 4); }, 1},
        {"matrix of 0 rows", [&] { EXPECT_EQ(Mem_Matrix(nullptr, 0, 5), nullptr); }, 1},
        {"zeroed block", [&] { zeroed = Mem_Alloc_Zeroed(10); }, 2},
        {"string copy", [&] { copy = Counted_String_Copy("abc"); }, 3},
        {"resize of NULL", [&] { resized = Mem_Resize(nullptr, 8, 0); }, 4},
        {"resize of a block", [&] { resized = Mem_Resize(resized, 64, 0); }, 4},
        {"release matrix", [&] { Mem_Release(&matrix); }, 3},
        {"release again (NULL)", [&] { Mem_Release(&matrix); }, 3},
        {"release NULL pointer", [&] { Mem_Release(&none); }, 3},
        {"release the rest",
         [&] {
             Mem_Release(&zeroed);
             Mem_Release(&copy);
             Mem_Release(&resized);
         },
         0},
    };
    for (const Step &step : steps) {
        step.run();
        EXPECT_EQ(Block_Count(), step.count_after) << step.what;
    }
    EXPECT_EQ(matrix, nullptr);
    EXPECT_EQ(copy, nullptr);
}

TEST_F(Memory, MatrixRowsLieBehindThePointerTable)
{
    double **m = Mem_Matrix(nullptr, 3, 2);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(reinterpret_cast<char *>(m[0]), reinterpret_cast<char *>(m) + 3 * sizeof(double *));
    for (int i = 1; i < 3; i++)
        EXPECT_EQ(m[i] - m[i - 1], 2);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 2; j++)
            m[i][j] = 10 * i + j;
    EXPECT_EQ(m[2][1], 21.0);
    Mem_Release(&m);
    EXPECT_EQ(Block_Count(), 0);
}

TEST_F(Memory, ResizeToNothingLeavesTheBlockUntouched)
{
    char *block = static_cast<char *>(Mem_Resize(nullptr, 8, 0));
    std::memcpy(block, "ABCDEFG", 8);
    EXPECT_EQ(Mem_Resize(block, 0, 0), nullptr);
    EXPECT_STREQ(block, "ABCDEFG");  // neither freed nor changed
    EXPECT_EQ(Block_Count(), 1);

    block = static_cast<char *>(Mem_Resize(block, 16, 1));
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(block[i], 0) << i;
    Mem_Release(&block);
}

TEST_F(Memory, ReserveIsAddedToEveryBlock)
{
    EXPECT_EQ(Set_Alloc_Reserve(-5), 0);
    EXPECT_EQ(Set_Alloc_Reserve(8), 8);
    // With a reserve a zero size still gives a block of the reserve's size.
    char *block = static_cast<char *>(Mem_Resize(nullptr, 0, 1));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(block[i], 0);
    Mem_Release(&block);
}

TEST_F(Memory, DoubleVectorIsResizedAndFilled)
{
    double *v = nullptr;
    const double first[] = {1.5, 2.5};
    Resize_Double_Vector(2, &v, first);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Block_Count(), 1);
    const double more[] = {4, 5, 6, 7};
    Resize_Double_Vector(4, &v, more);
    EXPECT_EQ(Block_Count(), 1);  // a resized block counts once
    EXPECT_EQ(v[0], 4.0);
    EXPECT_EQ(v[3], 7.0);
    Resize_Double_Vector(0, &v, nullptr);  // nothing to hold: kept
    EXPECT_NE(v, nullptr);
    Mem_Release(&v);
    EXPECT_EQ(Block_Count(), 0);
}

TEST_F(Memory, TaggedWrappersPassTheLibraryResultOn)
{
    char *copy = Tagged_Strdup("f", 1, "null", "text");
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "text");
    Tagged_Free("f", 1, "null", copy);
    EXPECT_EQ(Tagged_Strdup("f", 1, "null", nullptr), nullptr);

    Fail_Allocations_After(0);
    EXPECT_EQ(Tagged_Malloc("f", 1, "null", 16), nullptr);
    EXPECT_EQ(Tagged_Calloc("f", 1, "null", 2, 8), nullptr);
    EXPECT_EQ(Tagged_Strdup("f", 1, "null", "x"), nullptr);
    EXPECT_EQ(Block_Count(), 0);
    int x = 1;
    EXPECT_EQ(Check_Allocation(&x), &x);
}

TEST_F(Memory, ExhaustedMemoryEndsTheRunWithCodeZero)
{
    struct Stop {
        const char *what;
        std::function<void()> run;
        const char *message;
    };
    double *vector = nullptr;
    const std::vector<Stop> stops = {
        {"Mem_Resize", [] { Mem_Resize(nullptr, 16, 0); }, "Speicher nicht aussreichend!"},
        {"Mem_Alloc_Zeroed", [] { Mem_Alloc_Zeroed(16); }, "Speicher nicht aussreichend!"},
        {"Mem_Matrix", [] { Mem_Matrix(nullptr, 2, 2); }, "Speicher nicht aussreichend!"},
        {"Counted_String_Copy", [] { Counted_String_Copy("abc"); }, "Speicher nicht aussreichend!"},
        {"Resize_Double_Vector", [&] { Resize_Double_Vector(3, &vector, nullptr); }, "Speicher nicht aussreichend!"},
        {"Check_Allocation", [] { Check_Allocation(nullptr); }, "Speicher nicht aussreichend!"},
        {"Out_Of_Memory_Stop", [] { Out_Of_Memory_Stop(); },
         "Die Aktion erfordert eine Speicherkapazit.*vom Rechner zur Zeit nicht zur "
         "Verf.*gung gestellt.*wird. Die Sitzung mu. leider abgebrochen werden."},
    };
    for (const Stop &stop : stops) {
        EXPECT_EXIT(
            {
                Fail_Allocations_After(0);
                stop.run();
                std::exit(3);  // not reached when the stop works
            },
            ::testing::ExitedWithCode(0), stop.message)
            << stop.what;
    }
}

// The stop's text goes to the hook of whoever installed one (the message
// system in the program), and straight to the GUI library without one.
TEST_F(Memory, StopTellsTheUserThroughTheInstalledHook)
{
    EXPECT_EXIT(
        {
            Set_Memory_Stop_Hook([](const char *text) { std::fprintf(stderr, "hook <%s>\n", text); });
            Check_Allocation(nullptr);
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "hook <Speicher nicht aussreichend!>");
    EXPECT_EXIT(
        {
            Set_Memory_Stop_Hook(nullptr);
            Messages_Off();  // the message system is out of the way
            Check_Allocation(nullptr);
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
}

}  // namespace
