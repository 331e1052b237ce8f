// The shared "%d" / "%lf" readers: what they take, what they refuse, and
// what they leave in the stream for the next read in either case.
#include "common/number_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

class NumberScan : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (file_)
            std::fclose(file_);
    }
    // A stream holding the text, at its start.
    FILE *With(const std::string &text)
    {
        if (file_)
            std::fclose(file_);
        file_ = std::tmpfile();
        EXPECT_NE(file_, nullptr);
        std::fwrite(text.data(), 1, text.size(), file_);
        std::rewind(file_);
        return file_;
    }
    // What the read left in the stream.
    std::string Rest()
    {
        std::string text;
        for (int c; (c = std::fgetc(file_)) != EOF;)
            text.push_back(static_cast<char>(c));
        return text;
    }

private:
    FILE *file_ = nullptr;
};

const int32_t UNTOUCHED_INT = -99;
const double UNTOUCHED_REAL = 123.25;

TEST_F(NumberScan, Ints)
{
    const std::string zeros(398, '0');
    const struct {
        const char *what;
        std::string text;
        int ok;
        int32_t value;   // UNTOUCHED_INT when refused
        std::string rest;
    } cases[] = {
        {"plain", "42 x", 1, 42, " x"},
        {"every white space first", " \t\n\v\f\r-17;", 1, -17, ";"},
        {"plus sign, end of file behind", "+5", 1, 5, ""},
        {"largest", "2147483647\n", 1, 2147483647, "\n"},
        {"smallest", "-2147483648\n", 1, -2147483647 - 1, "\n"},
        {"above the range", "2147483648\n", 0, UNTOUCHED_INT, "\n"},
        {"below the range", "-2147483649\n", 0, UNTOUCHED_INT, "\n"},
        {"point ends an int", "1.5", 1, 1, ".5"},
        {"letter ends an int", "12abc", 1, 12, "abc"},
        {"letter instead", " x1", 0, UNTOUCHED_INT, "x1"},
        {"sign alone", " - 5", 0, UNTOUCHED_INT, " 5"},
        {"end of file after the sign", "-", 0, UNTOUCHED_INT, ""},
        {"end of file after white space", " \n ", 0, UNTOUCHED_INT, ""},
        {"399 characters", zeros + "7 9", 1, 7, " 9"},
        {"400 characters", zeros + "07 9", 0, UNTOUCHED_INT, " 9"},
        {"400 with the sign", "-" + zeros + "7 9", 0, UNTOUCHED_INT, " 9"},
        // The rest of a long token is the next read's damage.
        {"450 characters", zeros + std::string(52, '1'), 0, UNTOUCHED_INT, std::string(50, '1')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        int32_t value = UNTOUCHED_INT;
        EXPECT_EQ(Scan_Int_Token(With(c.text), &value), c.ok);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(Rest(), c.rest);
    }
}

TEST_F(NumberScan, Reals)
{
    const std::string zeros(397, '0');
    const struct {
        const char *what;
        std::string text;
        int ok;
        double value;   // UNTOUCHED_REAL when refused
        std::string rest;
    } cases[] = {
        {"as printf writes it", " 2.500000 3", 1, 2.5, " 3"},
        {"no digits before the point", "-.5E+1;", 1, -5, ";"},
        {"no digits after the point", "1.e1", 1, 10, ""},
        {"trailing point", "7.\n", 1, 7, "\n"},
        {"negative exponent", "+425e-2", 1, 4.25, ""},
        {"largest", "1.7976931348623157e308 ", 1, 1.7976931348623157e308, " "},
        {"subnormal", "1e-310 ", 1, 1e-310, " "},
        {"second point ends it", "1.2.3", 1, 1.2, ".3"},
        {"second exponent ends it", "1e5e", 1, 1e5, "e"},
        {"inf", "inf 1", 1, HUGE_VAL, " 1"},
        {"signed word in capitals", "-INFINITY,", 1, -HUGE_VAL, ","},
        {"nan", "nan\n", 1, NAN, "\n"},
        {"negative nan, as printf writes it", "-nan", 1, NAN, ""},
        {"a word starting like one", "info 1", 0, UNTOUCHED_REAL, " 1"},
        {"another word", "zwei", 0, UNTOUCHED_REAL, ""},
        {"exponent without digits before", "e5", 0, UNTOUCHED_REAL, "5"},
        {"point alone", ". 1", 0, UNTOUCHED_REAL, " 1"},
        {"dangling exponent", "1e 2", 0, UNTOUCHED_REAL, " 2"},
        {"dangling exponent sign", "1.5e+x", 0, UNTOUCHED_REAL, "x"},
        {"end of file in the exponent", "1e-", 0, UNTOUCHED_REAL, ""},
        {"end of file after the sign", "+", 0, UNTOUCHED_REAL, ""},
        {"end of file", "", 0, UNTOUCHED_REAL, ""},
        {"overflow", "1e999 1", 0, UNTOUCHED_REAL, " 1"},
        {"negative overflow", "-1e999 1", 0, UNTOUCHED_REAL, " 1"},
        {"underflow", "1e-999 1", 0, UNTOUCHED_REAL, " 1"},
        {"399 characters", zeros + ".5 9", 1, 0.5, " 9"},
        {"400 characters", zeros + "0.5 9", 0, UNTOUCHED_REAL, " 9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        double value = UNTOUCHED_REAL;
        EXPECT_EQ(Scan_Real_Token(With(c.text), &value), c.ok);
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(value)) << value;
        else
            EXPECT_EQ(value, c.value);
        EXPECT_EQ(Rest(), c.rest);
        // The finite reader takes the same token and refuses the words of
        // the values that are not finite, leaving the value as it was.
        const bool finite = c.ok && std::isfinite(c.value);
        value = UNTOUCHED_REAL;
        EXPECT_EQ(Scan_Finite_Real_Token(With(c.text), &value), finite ? 1 : 0);
        EXPECT_EQ(value, finite ? c.value : UNTOUCHED_REAL);
        EXPECT_EQ(Rest(), c.rest);
    }
}

TEST_F(NumberScan, FinitePatternsStopAtAValueThatIsNotFinite)
{
    int32_t a = 0, b = UNTOUCHED_INT;
    double x = 0, y = UNTOUCHED_REAL;
    EXPECT_EQ(Scan_Finite_Numbers(With(" 1 2.5 nan 4"), "%d%lf%lf%d", &a, &x, &y, &b), 2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(x, 2.5);
    EXPECT_EQ(y, UNTOUCHED_REAL);
    EXPECT_EQ(b, UNTOUCHED_INT);
    EXPECT_EQ(Rest(), " 4");
    EXPECT_EQ(Scan_Finite_Numbers(With("-inf"), "%lf", &y), 0);
    EXPECT_EQ(Scan_Finite_Numbers(With(" 7 1e308"), "%d%lf", &a, &x), 2);
    EXPECT_EQ(x, 1e308);
}

TEST_F(NumberScan, PatternsStopAtTheFirstValueThatCannotBeRead)
{
    int32_t a = 0, b = 0, c = UNTOUCHED_INT;
    double x = 0, y = UNTOUCHED_REAL;
    EXPECT_EQ(Scan_Numbers(With(" 1 2.5\n-3 7"), "%d%lf %d", &a, &x, &b), 3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(x, 2.5);
    EXPECT_EQ(b, -3);
    EXPECT_EQ(Rest(), " 7");

    EXPECT_EQ(Scan_Numbers(With(" 4 x 5 6.5"), "%d%d%d%lf", &a, &b, &c, &y), 1);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, -3);
    EXPECT_EQ(c, UNTOUCHED_INT);
    EXPECT_EQ(y, UNTOUCHED_REAL);
    EXPECT_EQ(Rest(), "x 5 6.5");
}

}  // namespace
