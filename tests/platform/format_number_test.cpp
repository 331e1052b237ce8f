// formatNumber of the desktop layer: the right-aligned column, values that
// are not finite, and the C locale whatever the program's locale.
#include "platform/gui_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/test_support.h"

TEST(FormatNumber, RightAlignsAndKeepsTheColumn)
{
    struct Case {
        double value;
        int flags, width, spare, decimals;
        const char *text;
    };
    // clang-format off
    const Case cases[] = {
        {0.4567, 0, 6, 0, 3, " 0.457"},       // utilisation column
        {1.5, 0, 6, 2, 2, "  1.50"},
        {12.0, 16, 4, 0, 0, "  12"},          // row number
        {-0.0004, 0, 6, 0, 3, " 0.000"},      // a rounded -0 is 0
        {-1.25, 0, 7, 0, 1, "   -1.2"},       // binary 1.25 rounds to even
        {-3.5, 0, 7, 0, 2, "  -3.50"},
        {1234.567, 0, 6, 0, 3, "1234.6"},     // decimals give way first
        {123456.7, 0, 6, 0, 3, "123457"},
        {1234567.0, 0, 6, 0, 3, "******"},    // never wider than the column
        {1.35, 882, 20, 5, 2, "1.35"},        // factor in a text: no padding
        {1.5, 882, 20, 5, 2, "1.5"},
        {2.0, 882, 20, 5, 2, "2"},
        {3.14159, 0, 0, 0, 2, "3.14"},        // width 0: as long as needed
    };
    // clang-format on
    for (const Case &c : cases) {
        char buffer[64];
        EXPECT_STREQ(formatNumber(c.value, c.flags, c.width, c.spare, c.decimals, buffer), c.text)
            << c.value << " width " << c.width;
    }
}

TEST(FormatNumber, SpecialValuesStayInTheField)
{
    char buffer[8];
    EXPECT_STREQ(formatNumber(std::nan(""), 0, 6, 0, 2, buffer), "   nan");
    EXPECT_STREQ(formatNumber(-std::numeric_limits<double>::infinity(), 0, 5, 0, 2, buffer), " -inf");
    EXPECT_STREQ(formatNumber(std::numeric_limits<double>::infinity(), 0, 2, 0, 2, buffer), "**");
    // The largest double at width 6 must not write past width + 1 bytes.
    EXPECT_STREQ(formatNumber(std::numeric_limits<double>::max(), 0, 6, 0, 3, buffer), "******");
    EXPECT_EQ(formatNumber(1.0, 0, 6, 0, 2, nullptr), nullptr);
}

TEST(FormatNumber, IgnoresTheProgramLocale)
{
    // The C library's own locale may be set by the program; the format must
    // stay with the point.
    const char *old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    WALL_USE_GERMAN_LOCALE();
    char text[8];
    std::snprintf(text, sizeof text, "%.1f", 2.5);
    EXPECT_STREQ(text, "2,5");  // the locale is in force for the C library
    char buffer[16];
    formatNumber(2.5, 0, 5, 0, 2, buffer);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_STREQ(buffer, " 2.50");
}
