// The numbers of the annex bodies: a real is taken only when the writer of
// its place gives it back, so that every round trip keeps the record.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "annex/annex_file.h"

namespace {

int Scan(const std::string &text, double *value, int places)
{
    FILE *f = std::tmpfile();
    if (!f)
        return -1;
    std::fputs(text.c_str(), f);
    std::rewind(f);
    const int read =
        places < 0 ? Scan_NAD_Real_In(f, value, -1e9, 1e9) : Scan_NAD_Real_Places(f, value, -1e9, 1e9, places);
    std::fclose(f);
    return read;
}

TEST(AnnexNumbers, RealsWithMoreDecimalsThanTheirWriterKeepsAreRefused)
{
    struct Case {
        const char *text;
        int places, read;
        double value;
    };
    const Case cases[] = {
        {"1.35", 2, 1, 1.35},
        {"1.350000", 2, 1, 1.35},       // trailing zeros are no precision
        {"1.000800", 2, 0, 0},          // "%.2f" would write 1.00
        {"0.005", 2, 0, 0},
        {"300", 0, 1, 300},
        {"300.5", 0, 0, 0},
        {"2.125", 3, 1, 2.125},
        {"2.1255", 3, 0, 0},
        {"1e-7", 3, 0, 0},
        {"0.000001", -1, 1, 0.000001},  // six decimals: what "%lf" keeps
        {"1.0000004", -1, 0, 0},
        {"-1.5", -1, 1, -1.5},
        {"123456.123456", -1, 1, 123456.123456},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        double v = -7;
        EXPECT_EQ(Scan(c.text, &v, c.places), c.read);
        EXPECT_EQ(v, c.read ? c.value : -7);
    }
}

}  // namespace
