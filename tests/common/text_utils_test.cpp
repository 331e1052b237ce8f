// Text and number utilities: the German number words, the number list, the
// edition compare, the bounded copy and trim, the replacement in a text file
// and the interpolation in an unsorted table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/text_utils.h"
#include "tests/test_support.h"

namespace {

TEST(NumberWords, TableOfValues)
{
    // Each row spelled out from the rules: units + "und" + tens; hundreds
    // with "ein" before "hundert"; a final 1 is "eins".
    struct {
        unsigned n;
        const char *words;
    } cases[] = {
        {0, "Null"},
        {1, "Eins"},
        {12, "Zwölf"},
        {16, "Sechszehn"},
        {20, "Zwanzig"},
        {21, "Einundzwanzig"},
        {99, "Neunundneunzig"},
        {100, "Einhundert"},
        {101, "Einhunderteins"},
        {111, "Einhundertelf"},
        {1000, "Eintausend"},
        {1001, "Eintausendeins"},
        {2021, "Zweitausendeinundzwanzig"},
        {123456, "Einhundertdreiundzwanzigtausendvierhundertsechsundfünfzig"},
        {1000000, "Einemillion"},
        {2000001, "Zweimillioneneins"},
        {1000000000, "Einemilliarde"},
        {4000000000u, "Viermilliarden"},
        {4294967285u, "Viermilliardenzweihundertvierundneunzigmillionen"
                      "neunhundertsiebenundsechzigtausendzweihundertfünfundachtzig"},
        {4294967286u, "Zahl zu gross"},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(Number_To_Words(c.n), c.words) << c.n;
    EXPECT_STREQ(Number_Word(1, 0), "ein");
    EXPECT_STREQ(Number_Word(1, 1), "eins");
    EXPECT_STREQ(Number_Word(20, 0), "-Fehler-");
    EXPECT_STREQ(Number_Word(0, 1), "-Fehler-");
    EXPECT_STREQ(Tens_Word(100), "-Fehler-");
    EXPECT_STREQ(Tens_Word(15), "-Fehler-");
    // Code page 437: ü is 0x81, ö is 0x94.
    EXPECT_EQ(std::string(Number_Word(5, 0)), "fünf");
    EXPECT_EQ(std::string(Number_Word(12, 0)), "zwölf");
}

TEST(NumberWords, CountWords)
{
    const char *expected[] = {"keiner", "einer", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
    for (int n = 0; n < 10; ++n)
        EXPECT_STREQ(Count_Word(n), expected[n]) << n;
    EXPECT_STREQ(Count_Word(12), "12");
    EXPECT_STREQ(Count_Word(-3), "-3");
    EXPECT_EQ(Count_With_Noun(1, "Fall", "Fälle"), "1 Fall");
    for (long long n : {0LL, 2LL, 11LL, -1LL, 10000000000LL})
        EXPECT_EQ(Count_With_Noun(n, "Fall", "Fälle"), std::to_string(n) + " Fälle");
}

TEST(NumberList, RangesAndLastSeparator)
{
    struct {
        std::vector<int> values;
        const char *text;
    } cases[] = {
        {{1, 2, 3, 4, 7}, "1 bis 4 und 7"},
        {{1, 2, 3, 4}, "1 bis 3 und 4"},  // the last value is never absorbed
        {{5}, "5"},
        {{1, 2}, "1 und 2"},
        {{1, 3, 5}, "1, 3 und 5"},
        {{2, 3, 4, 8, 9, 10, 12}, "2 bis 4, 8 bis 10 und 12"},
        {{-2, -1, 0, 5}, "-2 bis 0 und 5"},
        {{}, ""},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(Number_List_Text(static_cast<int>(c.values.size()), c.values.data()), c.text);
}

TEST(Editions, ParseAndCompare)
{
    int major = -1, minor = -1;
    char suffix[4] = {'x', 'x', 'x', 'x'};
    Parse_Edition("DIN 1053-100 9.07", &major, &minor, suffix);
    EXPECT_EQ(major, 9);
    EXPECT_EQ(minor, 7);
    EXPECT_EQ(std::string(suffix, 3), "???");  // no suffix in the mark
    Parse_Edition("Ausgabe 3.12.abcd", &major, &minor, suffix);
    EXPECT_EQ(major, 3);
    EXPECT_EQ(minor, 12);
    EXPECT_EQ(std::string(suffix, 4), std::string("abc\0", 4));
    Parse_Edition("", &major, &minor, suffix);
    EXPECT_EQ(major, 0);
    EXPECT_EQ(minor, 0);

    struct {
        const char *a, *b;
        int result;
    } cases[] = {
        {"DIN 1053-100 9.07", "DIN 1053-100 2.13", -1},  // 07 before 13
        {"DIN 1053-100 2.13", "DIN 1053-100 9.07", 1},
        {"X 3.10", "X 5.10", -1},                         // same year: month
        {"X 5.10", "X 3.10", 1},
        {"X 5.10", "X 5.10", 0},
        {"X 5.10.b", "X 5.10.a", 1},
        {"X 5.10.a", "X 5.10.b", -1},
    };
    for (const auto &c : cases) {
        int r = Compare_Editions(c.a, c.b);
        EXPECT_EQ(r > 0 ? 1 : r < 0 ? -1 : 0, c.result) << c.a << " / " << c.b;
    }
}

TEST(BoundedText, CopyAndTrim)
{
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    Copy_Text_Bounded(buffer, "abc", sizeof buffer);
    EXPECT_EQ(std::string(buffer, 8), std::string("abc\0\0\0\0\0", 8));
    Copy_Text_Bounded(buffer, "abcdefghij", sizeof buffer);
    EXPECT_STREQ(buffer, "abcdefg");
    std::memset(buffer, 'x', sizeof buffer);
    Copy_Text_Bounded(buffer, "abc", 1);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], 'x');
    Copy_Text_Bounded(buffer, "abc", 0);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(Copy_Text_Bounded(buffer, nullptr, 8), buffer);
    EXPECT_EQ(buffer[1], 'x');
    EXPECT_EQ(Copy_Text_Bounded(nullptr, "a", 8), nullptr);

    char text[] = "ab  \n ";
    EXPECT_EQ(Trim_Trailing_Blanks(text), 1);
    EXPECT_STREQ(text, "ab");
    EXPECT_EQ(text[4], '\n');  // the line feed is passed over and kept
    char blanks[] = "   ";
    EXPECT_EQ(Trim_Trailing_Blanks(blanks), -1);
    EXPECT_EQ(Trim_Trailing_Blanks(nullptr), 0);
}

TEST(ReplaceInFile, EachOccurrenceOnceAndFileKeptOnFailure)
{
    std::string dir = test_support::Scratch_Dir("replace");
    std::string path = dir + "/list.txt";
    std::string long_line(400, 'q');
    ASSERT_TRUE(test_support::Write_Bytes(path, "a x b x\nno\n" + long_line + "x\nx"));
    // The replacement holds the pattern: replaced once per occurrence.
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "x", "xx"), 4);
    EXPECT_EQ(test_support::Read_Bytes(path), "a xx b xx\nno\n" + long_line + "xx\nxx");
    EXPECT_FALSE(test_support::Read_Bytes(dir + "/_list.txt").size());
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "xx", ""), 4);
    EXPECT_EQ(test_support::Read_Bytes(path), "a  b \nno\n" + long_line + "\n");
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "", "y"), 0);
    EXPECT_EQ(Replace_In_Text_File((dir + "/missing.txt").c_str(), "a", "b"), 0);
}

TEST(InterpolateUnsorted, Table)
{
    // Points (3, 30), (1, 10), (2, 25) sorted by x: (1,10) (2,25) (3,30).
    const double x[] = {3, 1, 2};
    const double y[] = {30, 10, 25};
    struct {
        double x0, expected;
    } cases[] = {
        {1.5, 17.5},  // 10 + 15 * 0.5
        {2.5, 27.5},  // 25 + 5 * 0.5
        {0, -5},      // first two points: 10 - 15
        {4, 35},      // last two points: 30 + 5
        {2, 25},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, x, y, c.x0), c.expected) << c.x0;
    EXPECT_EQ(Interpolate_Unsorted(0, x, y, 1), 0);
    EXPECT_EQ(Interpolate_Unsorted(1, x, y, 7), 30);
    // Equal x with different y: a jump.
    const double xs[] = {1, 1};
    const double ys[] = {2, 3};
    EXPECT_EQ(Interpolate_Unsorted(2, xs, ys, 0.5), 1e100);
    EXPECT_EQ(Interpolate_Unsorted(2, xs, ys, -0.5), -1e100);
    const double yq[] = {2, 2};
    EXPECT_EQ(Interpolate_Unsorted(2, xs, yq, 5), 2);
}

// The answer is kept from the first call, so each case runs in a process
// of its own.
TEST(CrossSectionToolDeathTest, FoundUnderExec)
{
    std::string dir = test_support::Scratch_Dir("exec_tool");
    std::string tool = dir + "/R7-ORBA";
    ASSERT_TRUE(std::filesystem::create_directories(tool));
    ASSERT_TRUE(test_support::Write_Bytes(tool + "/Q.exe", "x"));
    EXPECT_EXIT(
        {
            setenv("EXEC", dir.c_str(), 1);
            int first = Cross_Section_Tool_Installed();
            unsetenv("EXEC");
            std::exit(first * 10 + Cross_Section_Tool_Installed());  // 11: kept
        },
        testing::ExitedWithCode(11), "");
    EXPECT_EXIT(
        {
            setenv("EXEC", (dir + "/none").c_str(), 1);
            std::exit(Cross_Section_Tool_Installed() + 20);
        },
        testing::ExitedWithCode(20), "");
}

}  // namespace
