// Export object headers and parameter arrays: their text form both ways,
// sizing, copying, queries, and what the readers do with damaged input.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "actions/export_params.h"
#include "common/memory.h"
#include "tests/test_support.h"

namespace {

using test_support::Stream_Of;

std::string Written(const Export_Param_Arrays &a, int *result = nullptr)
{
    return test_support::Written_Bytes([&](FILE *f) {
        const int r = Write_Param_Arrays(f, &a);
        if (result)
            *result = r;
    });
}

// Arrays made from the given values (texts may be NULL).
Export_Param_Arrays Arrays(std::initializer_list<int> ints, std::initializer_list<double> doubles,
                           std::initializer_list<const char *> texts)
{
    Export_Param_Arrays a{};
    EXPECT_EQ(Set_Param_Values(&a, std::data(ints), nullptr, static_cast<int>(ints.size()), nullptr, std::data(doubles),
                               nullptr, static_cast<int>(doubles.size()), nullptr, std::data(texts), nullptr,
                               static_cast<int>(texts.size()), nullptr),
              1);
    return a;
}

TEST(ExportParams, WritesTheCountLineTheValuesAndTheQuotedTexts)
{
    Export_Param_Arrays empty{};
    EXPECT_EQ(Written(empty), "0 0 0\n");

    Export_Param_Arrays a = Arrays({7, 8}, {0.5}, {"abc"});
    EXPECT_EQ(Written(a), "2 1 1\n 7 8\n 5.000000e-01\n«abc»\n");
    Free_Param_Arrays(&a);

    // A NULL text is written as «»; a text the reader could not take whole
    // is refused instead of being written cut.
    Export_Param_Arrays b = Arrays({}, {}, {nullptr, std::string(100, 'x').c_str()});
    int result = -1;
    Written(b, &result);
    EXPECT_EQ(result, 0);
    Resize_Param_Arrays(&b, 0, 0, 1);
    EXPECT_EQ(Written(b), "0 0 1\n«»\n");
    Free_Param_Arrays(&b);
}

TEST(ExportParams, ReadsSizesFromTheFileOrFromTheArguments)
{
    Export_Param_Arrays a{};
    FILE *f = Stream_Of("1 0 0\n 42\n");
    ASSERT_EQ(Read_Param_Arrays(f, 0, 0, 0, &a, 1), 1);
    std::fclose(f);
    EXPECT_EQ(a.int_count, 1);
    EXPECT_EQ(Get_Param_Int(&a, 0), 42);
    Free_Param_Arrays(&a);

    // Flags 0: the arrays get the argument sizes; values beyond are dropped,
    // and the file stands behind them.
    f = Stream_Of("3 0 0\n 4 5 6\n 99");
    ASSERT_EQ(Read_Param_Arrays(f, 1, 0, 0, &a, 0), 1);
    EXPECT_EQ(a.int_count, 1);
    EXPECT_EQ(Get_Param_Int(&a, 0), 4);
    int next = 0;
    EXPECT_EQ(std::fscanf(f, "%d", &next), 1);
    EXPECT_EQ(next, 99);
    std::fclose(f);
    Free_Param_Arrays(&a);

    // A negative count argument: that count is not in the file.
    f = Stream_Of("2 1\n 1 2\n«z»\n");
    ASSERT_EQ(Read_Param_Arrays(f, 0, -1, 0, &a, 1), 1);
    EXPECT_EQ(a.int_count, 2);
    EXPECT_EQ(a.double_count, 0);
    EXPECT_STREQ(Get_Param_String(&a, 0), "z");
    std::fclose(f);
    Free_Param_Arrays(&a);

    // A text without its opening quote reads as the empty text.
    f = Stream_Of("0 0 1\nq");
    ASSERT_EQ(Read_Param_Arrays(f, 0, 0, 0, &a, 1), 1);
    EXPECT_STREQ(Get_Param_String(&a, 0), "");
    std::fclose(f);
    Free_Param_Arrays(&a);
}

TEST(ExportParams, WrittenArraysReadBackEqual)
{
    Export_Param_Arrays a = Arrays({-3, 0, 2147483647}, {1.25, -1e-300, 6.5e12}, {"Stütze ┴", nullptr, ""});
    const std::string text = Written(a);
    Export_Param_Arrays b{};
    FILE *f = Stream_Of(text);
    ASSERT_EQ(Read_Param_Arrays(f, 0, 0, 0, &b, 1), 1);
    std::fclose(f);
    EXPECT_EQ(Written(b), text);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Get_Param_Int(&b, i), Get_Param_Int(&a, i));
        EXPECT_DOUBLE_EQ(Get_Param_Double(&b, i), Get_Param_Double(&a, i));
    }
    EXPECT_STREQ(Get_Param_String(&b, 0), "Stütze ┴");
    EXPECT_STREQ(Get_Param_String(&b, 1), "");  // NULL went out as «»
    Free_Param_Arrays(&a);
    Free_Param_Arrays(&b);
}

// A double with more than the seven digits of " %.6e" is written whole and
// reads back as the same double; the others keep their bytes.
TEST(ExportParams, DoublesAreKeptWhole)
{
    Export_Param_Arrays a = Arrays({}, {0.5, 1.234567891, 1.0 / 3.0}, {});
    const std::string text = Written(a);
    EXPECT_EQ(text, "0 3 0\n 5.000000e-01 1.234567891 0.3333333333333333\n");
    Export_Param_Arrays b{};
    FILE *f = Stream_Of(text);
    ASSERT_EQ(Read_Param_Arrays(f, 0, 0, 0, &b, EXPORT_COUNTS_FROM_FILE), 1);
    std::fclose(f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Get_Param_Double(&b, i), Get_Param_Double(&a, i));
    Free_Param_Arrays(&a);
    Free_Param_Arrays(&b);
}

// A text with «, », a line feed or a carriage return would change at its
// first save (the writer leaves those bytes out): it is refused where it
// enters, with one line, and a file holding one is refused too.
TEST(ExportParams, TextsTheBlockCannotCarryAreRefusedAtEntry)
{
    for (const char *text : {"Stütze «A»", "zwei\nZeilen", "Wagen\rrücklauf"}) {
        SCOPED_TRACE(text);
        Export_Param_Arrays a = Arrays({}, {}, {"alt"});
        testing::internal::CaptureStdout();
        const char *texts[] = {text};
        EXPECT_EQ(Set_Param_Values(&a, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 1,
                                   nullptr),
                  0);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("Exporttext abgelehnt"), std::string::npos);
        EXPECT_STREQ(Get_Param_String(&a, 0), "alt");
        Export_Object_Header h{};
        testing::internal::CaptureStdout();
        EXPECT_EQ(Set_Export_Header(3, 1, 1, text, &h), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(h.name, nullptr);
        Free_Param_Arrays(&a);
    }
    Export_Param_Arrays b{};
    FILE *f = Stream_Of("0 0 1\n«zwei\nZeilen»\n");
    EXPECT_EQ(Read_Param_Arrays(f, 0, 0, 0, &b, EXPORT_COUNTS_FROM_FILE), 0);
    std::fclose(f);
}

TEST(ExportParams, DamagedArraysAreRefusedWholeAndLeaveNothing)
{
    const std::string long_text = "0 0 1\n«" + std::string(100, 'x') + "»\n";
    const std::string longest = "0 0 1\n«" + std::string(99, 'x') + "»\n";
    struct Case {
        const char *what;
        std::string bytes;
        int flags;
        int result;
    } cases[] = {
        {"huge count", "2000000000 0 0\n 1\n", 1, 0},
        {"count above the limit", "0 100001 0\n", 1, 0},
        {"count above the limit, flags 0", "100001 0 0\n", 0, 0},
        {"negative count", "-1 0 0\n", 1, 0},
        {"negative text count", "0 0 -5\n", 1, 0},
        {"count line cut", "3 0", 1, 0},
        {"fewer values than counted", "3 0 0\n 1 2\n", 1, 0},
        {"a word for a number", "1 0 0\n x\n", 1, 0},
        {"an int beyond 32 bits", "1 0 0\n 4294967296\n", 1, 0},
        {"a double that is no number", "0 1 0\n 1.5e+\n", 1, 0},
        {"a double that is not finite", "0 2 0\n 1.0 nan\n", 1, 0},
        {"text without its closing quote", "0 0 1\n«abc\n", 1, 0},
        {"text longer than 99", long_text, 1, 0},
        {"text of 99", longest, 1, 1},
        {"texts missing at the end", "0 0 2\n«a»\n", 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Export_Param_Arrays a{};
        FILE *f = Stream_Of(c.bytes);
        EXPECT_EQ(Read_Param_Arrays(f, 0, 0, 0, &a, c.flags), c.result);
        std::fclose(f);
        if (c.result == 0) {
            EXPECT_EQ(a.ints, nullptr);
            EXPECT_EQ(a.strings, nullptr);
            EXPECT_EQ(a.int_count + a.double_count + a.string_count, 0);
        }
        Free_Param_Arrays(&a);
    }
}

TEST(ExportParams, ResizeCopyClearAndQueries)
{
    Export_Param_Arrays a = Arrays({1, 2}, {3.0}, {"a", "b"});
    // Shrinking frees the texts beyond; new entries are zero.
    ASSERT_EQ(Resize_Param_Arrays(&a, 4, -2, 1), 1);
    EXPECT_EQ(a.int_count, 4);
    EXPECT_EQ(a.doubles, nullptr);
    EXPECT_EQ(a.double_count, 0);
    EXPECT_EQ(Get_Param_Int(&a, 3), 0);
    EXPECT_EQ(a.string_count, 1);
    EXPECT_EQ(Resize_Param_Arrays(&a, EXPORT_PARAM_COUNT_LIMIT + 1, 0, 0), 0);
    EXPECT_EQ(a.int_count, 4);

    // A failed reallocation keeps that array and its count.
    Fail_Allocations_After(0);
    EXPECT_EQ(Resize_Param_Arrays(&a, 8, 0, 1), 0);
    Fail_Allocations_After(-1);
    EXPECT_EQ(a.int_count, 4);
    EXPECT_EQ(Get_Param_Int(&a, 1), 2);

    Export_Param_Arrays b = Arrays({9}, {9.0, 9.0}, {"z", "z", "z"});
    ASSERT_EQ(Copy_Param_Arrays(&b, &a), 1);
    EXPECT_EQ(Written(b), Written(a));
    EXPECT_NE(b.strings[0], a.strings[0]);  // a copy, not the same text
    ASSERT_EQ(Copy_Param_Arrays(&b, nullptr), 1);
    EXPECT_EQ(Written(b), "0 0 0\n");

    EXPECT_EQ(Param_Arrays_Nonzero(&a), 1);
    Clear_Param_Arrays(&a);
    EXPECT_EQ(a.int_count, 4);
    EXPECT_EQ(a.strings[0], nullptr);
    EXPECT_EQ(Param_Arrays_Nonzero(&a), 0);
    Free_Param_Arrays(&a);

    Export_Param_Arrays t = Arrays({}, {}, {"p", "q"});
    EXPECT_STREQ(Get_Param_String(&t, 5), "");
    EXPECT_EQ(Get_Param_String(&t, 5), Get_Param_String(nullptr, 0));  // the static empty text
    EXPECT_EQ(Get_Param_String(&t, -1), Get_Param_String(nullptr, 0));
    EXPECT_EQ(Get_Param_Int(&t, 0), 0);
    EXPECT_EQ(Get_Param_Double(&t, -1), 0.0);

    int ints[3];
    const int int_defaults[3] = {-1, -2, -3};
    double doubles[2];
    const char *texts[3];
    const char *text_defaults[3] = {"d0", "d1", "d2"};
    ASSERT_EQ(Get_Param_Values(&t, ints, int_defaults, 3, doubles, nullptr, 2, texts, text_defaults, 3), 1);
    EXPECT_EQ(ints[0], -1);
    EXPECT_EQ(ints[2], -3);
    EXPECT_EQ(doubles[1], 0.0);
    EXPECT_STREQ(texts[1], "q");
    EXPECT_STREQ(texts[2], "d2");
    EXPECT_EQ(Get_Param_Values(nullptr, ints, nullptr, 3, nullptr, nullptr, 0, nullptr, nullptr, 0), 0);
    Free_Param_Arrays(&t);
}

TEST(ExportParams, SetWithMapsGrowsNeverShrinksAndSkipsNegativeIndexes)
{
    Export_Param_Arrays a{};
    const int value[1] = {11};
    const int to_four[1] = {4};
    ASSERT_EQ(
        Set_Param_Values(&a, value, nullptr, 1, to_four, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr),
        1);
    EXPECT_EQ(a.int_count, 5);
    EXPECT_EQ(Get_Param_Int(&a, 4), 11);
    EXPECT_EQ(Get_Param_Int(&a, 0), 0);

    const double doubles[3] = {1.0, 2.0, 3.0};
    const int from[2] = {2, -1};
    const char *texts[2] = {"x", nullptr};
    const int text_to[2] = {1, 0};
    ASSERT_EQ(Set_Param_Values(&a, value, nullptr, 1, nullptr, doubles, from, 2, nullptr, texts, nullptr, 2, text_to),
              1);
    EXPECT_EQ(a.int_count, 5);  // count 1 does not shrink it
    EXPECT_EQ(Get_Param_Int(&a, 0), 11);
    EXPECT_EQ(a.double_count, 2);
    EXPECT_EQ(Get_Param_Double(&a, 0), 3.0);
    EXPECT_EQ(Get_Param_Double(&a, 1), 0.0);  // source -1: skipped
    EXPECT_STREQ(Get_Param_String(&a, 1), "x");
    EXPECT_EQ(Get_Param_String(&a, 0), nullptr);
    const int far[1] = {EXPORT_PARAM_COUNT_LIMIT};
    EXPECT_EQ(Set_Param_Values(&a, value, nullptr, 1, far, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr),
              0);
    Free_Param_Arrays(&a);
}

TEST(ExportParams, HeaderLineWithCommentReadsBack)
{
    Export_Object_Header h{};
    ASSERT_EQ(Set_Export_Header(0x1f, 12, -7, "Träger 1", &h), 1);
    EXPECT_EQ(test_support::Written_Bytes([&](FILE *f) { Write_Export_Header(f, &h); }), "0x1f 12 «Träger 1» -7 0\n");
    Set_Export_Header_Comment(Tagged_Strdup(__FILE__, __LINE__, "test", "zwei\nZeilen"), &h);
    const std::string text = test_support::Written_Bytes([&](FILE *f) { Write_Export_Header(f, &h); });
    EXPECT_EQ(text.substr(0, 27), "0x1f 12 «Träger 1» -7 1\nTXB");
    EXPECT_EQ(text.substr(text.size() - 5), "#EOC\n");

    Export_Object_Header back{};
    FILE *f = Stream_Of(text + "next");
    ASSERT_EQ(Read_Export_Header(f, &back), 1);
    char rest[8] = {};
    EXPECT_EQ(std::fscanf(f, "%7s", rest), 1);
    EXPECT_STREQ(rest, "next");
    std::fclose(f);
    EXPECT_EQ(back.type, 0x1f);
    EXPECT_EQ(back.number, 12);
    EXPECT_EQ(back.id, -7);
    EXPECT_STREQ(back.name, "Träger 1");
    EXPECT_STREQ(back.comment, "zwei\nZeilen");
    Free_Export_Header(&back);

    // A decimal type, the ID and flag missing; a negative type comes back.
    f = Stream_Of("3 4 «n»\n");
    ASSERT_EQ(Read_Export_Header(f, &back), 1);
    EXPECT_EQ(back.type, 3);
    EXPECT_EQ(back.id, 0);
    EXPECT_EQ(back.comment, nullptr);
    std::fclose(f);
    Free_Export_Header(&back);
    h.type = -2;
    f = Stream_Of(test_support::Written_Bytes([&](FILE *g) { Write_Export_Header(g, &h); }));
    ASSERT_EQ(Read_Export_Header(f, &back), 1);
    EXPECT_EQ(back.type, -2);
    std::fclose(f);
    Free_Export_Header(&back);
    Free_Export_Header(&h);
}

TEST(ExportParams, DamagedHeadersAreRefused)
{
    const std::string name_199(EXPORT_NAME_MAX, 'n');
    const std::string name_200(EXPORT_NAME_MAX + 1, 'n');
    struct Case {
        const char *what;
        std::string bytes;
        int result;
    } cases[] = {
        {"name of 199", "0x3 1 «" + name_199 + "» 5 0\n", 1},
        {"over-long name", "0x3 1 «" + name_200 + "» 5 0\n", 0},
        {"name without its closing quote", "0x3 1 «Stab 5 0\n", 0},
        {"no name", "0x3 1\n", 0},
        {"type beyond 32 bits", "0x1ffffffff 1 «n»\n", 0},
        {"number missing", "0x3 «n»\n", 0},
        {"comment flag, no block", "0x3 1 «n» 5 1\n#EOC\n", 0},
        {"comment without #EOC", "0x3 1 «n» 5 1\nTXB1\n«x»\n", 0},
        {"damaged comment block", "0x3 1 «n» 5 1\nTXB9\n«x»\n#EOC\n", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Export_Object_Header h{};
        FILE *f = Stream_Of(c.bytes);
        EXPECT_EQ(Read_Export_Header(f, &h), c.result);
        std::fclose(f);
        if (c.result == 0) {
            EXPECT_EQ(h.name, nullptr);
            EXPECT_EQ(h.comment, nullptr);
        }
        Free_Export_Header(&h);
    }
    // The writer refuses a name the reader could not take.
    Export_Object_Header h{};
    Set_Export_Header(3, 1, 1, name_200.c_str(), &h);
    int written = -1;
    test_support::Written_Bytes([&](FILE *f) { written = Write_Export_Header(f, &h); });
    EXPECT_EQ(written, 0);
    Free_Export_Header(&h);
}

}  // namespace
