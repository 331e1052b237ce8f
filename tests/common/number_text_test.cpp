// Decimals written whole: the format's text where it reads back, the
// shortest exact text where the format would cut the value, and the field
// formats that show a stored value whole.
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <string>

#include "tests/test_support.h"

namespace {

double Back(const std::string &text)
{
    const size_t b = text.find_first_not_of(' ');
    double v = 0.0;
    std::from_chars(text.data() + b, text.data() + text.size(), v);
    return v;
}

TEST(NumberText, FormatWhereItSufficesShortestExactOtherwise)
{
    const struct {
        const char *format;
        double value;
        const char *text;
    } cases[] = {
        {"%.2f", 1.35, "1.35"},            // typed into a two-decimal field: as ever
        {"%.2f", 0.3625, "0.3625"},        // a bridge factor the format would cut to 0.36
        {" %f", 0.5, " 0.500000"},         // literal text around the conversion stays
        {" %f", 1e-7, " 1e-07"},           // "%f" would give 0.000000
        {" %f", 1.0 / 3.0, " 0.3333333333333333"},
        {"%.0f", 300.0, "300"},
        {"%.0f", 300.5, "300.5"},
        {" %.6e", 0.5, " 5.000000e-01"},
        {" %.6e", 1.234567891, " 1.234567891"},
        {"%5.2f", 3.5, " 3.50"},           // the width of a field stays
        {"%lf", -0.0, "-0.000000"},
        {"%d items", 1.0, "%d items"},     // no double conversion: as it stands
    };
    for (const auto &c : cases) {
        const std::string text = Exact_Real_Text(c.format, c.value);
        EXPECT_EQ(text, c.text) << c.format << " " << c.value;
        if (std::string(c.format).find('d') == std::string::npos) {
            EXPECT_EQ(Back(text), c.value) << text;
        }
    }
}

TEST(NumberText, EveryDoubleReadsBackWhole)
{
    // Values near the edges of the formats: tiny, huge, many digits.
    const double values[] = {0.1, 0.3625, 2.0 / 3.0, 1e-300, 5e-324, 1.7976931348623157e308, 123456789.125, -7.75};
    for (const char *format : {"%f", "%.2f", "%.3f", "%.0f", "%.6e", "%lf"})
        for (double v : values)
            EXPECT_EQ(Back(Exact_Real_Text(format, v)), v) << format << " " << v;
}

TEST(NumberText, TheCLocaleWhateverTheProcessRunsIn)
{
    WALL_USE_GERMAN_LOCALE();
    EXPECT_EQ(Exact_Real_Text(" %.2f", 1.35), " 1.35");
    EXPECT_EQ(Exact_Real_Text(" %.2f", 0.3625), " 0.3625");
    std::setlocale(LC_NUMERIC, "C");
}

TEST(NumberText, FieldFormatsShowTheStoredValue)
{
    EXPECT_EQ(Exact_Field_Format("%4.2f", 1.35), "%4.2f");
    EXPECT_EQ(Exact_Field_Format("%4.2f", 0.3625), "%4.4f");
    EXPECT_EQ(Exact_Field_Format("%5.2f", 0.616), "%5.3f");
    EXPECT_EQ(Exact_Field_Format("%.2f", 1.0 / 3.0), "%.16f");
    EXPECT_EQ(Exact_Field_Format("%.2f", 1e-30), "%.17g");
    EXPECT_EQ(Exact_Field_Format("%4.2f", NAN), "%4.2f");
}

}  // namespace
