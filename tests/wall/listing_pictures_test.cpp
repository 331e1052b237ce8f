// The pictures the wall listing names: every one is shipped in the
// installation's font folder as a PNG image whose physical size (pHYs) is
// the paper size of the frame the listing gives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/test_support.h"

namespace {

uint32_t Be32(const std::string &s, size_t at)
{
    return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
           (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
}

TEST(ListingPictures, EachPictureHasThePaperSizeOfItsFrame)
{
    struct Frame {
        const char *name;
        double width_cm, height_cm;
    } frames[] = {
        {"lasten0.ocm", 8.0, 4.5},
        {"lasten1.ocm", 8.0, 4.5},
        {"lasten2.ocm", 8.0, 4.5},
        {"lasten3.ocm", 8.0, 4.5},
        {"uzug1.ocm", 9.0, 4.0},
        {"uzug3.ocm", 9.0, 4.0},
        {"uzug2.ocm", 9.0, 3.5},
        {"uzug4.ocm", 9.0, 3.5},
        {"uzug2a.ocm", 9.0, 3.5},
        {"uzug2b.ocm", 9.0, 3.5},
        {"uzug5.ocm", 6.0, 3.0},
        {"fuss_exz.ocm", 2.5, 2.5},
        {"kopf_daemm.ocm", 2.5, 2.5},
        // Placed at 4.5 cm in the wind protocol's 15 cm window, left of the
        // geometry texts at 9.7 cm.
        {"DoroZeru.ocm", 5.0, 4.3},
    };
    for (const Frame &f : frames) {
        SCOPED_TRACE(f.name);
        const std::string png = test_support::Read_Bytes(test_support::Install_Dir() + "/private/font/" + f.name);
        ASSERT_GT(png.size(), 8u + 25u + 21u);
        EXPECT_EQ(png.substr(0, 8), std::string("ëPNG\r\n\x1a\n", 8));
        ASSERT_EQ(png.substr(12, 4), "IHDR");
        const uint32_t w = Be32(png, 16), h = Be32(png, 20);
        const size_t phys = png.find("pHYs");
        ASSERT_NE(phys, std::string::npos);
        const uint32_t ppm_x = Be32(png, phys + 4), ppm_y = Be32(png, phys + 8);
        EXPECT_EQ(png[phys + 12], 1);   // unit: the metre
        EXPECT_NEAR(100.0 * w / ppm_x, f.width_cm, 0.02);
        EXPECT_NEAR(100.0 * h / ppm_y, f.height_cm, 0.02);
    }
}

}  // namespace
