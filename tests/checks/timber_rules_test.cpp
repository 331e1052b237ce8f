// The kmod of a load-duration class, from the model-wide settings.
#include <gtest/gtest.h>

#include "checks/check_settings.h"
#include "checks/timber_rules.h"

namespace {

TEST(Timber_Kmod, ClassesZeroToFourReadTheSettings)
{
    Reset_Check_Settings();
    // The start values are DIN 1052 Table F.1 for service classes 1 and 2:
    // permanent 0.6, long 0.7, medium 0.8, short 0.9, very short 1.1.
    const struct {
        int duration_class;
        double kmod;
    } cases[] = {{-1, 0.0}, {0, 0.6}, {1, 0.7}, {2, 0.8}, {3, 0.9}, {4, 1.1}, {5, 0.0}, {1000, 0.0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Timber_Kmod_Of_Class(c.duration_class), c.kmod) << c.duration_class;
    // Service class 3 values set by the host are what is read.
    Global_Check_Settings.kmod[2] = 0.65;
    EXPECT_DOUBLE_EQ(Timber_Kmod_Of_Class(2), 0.65);
    Reset_Check_Settings();
}

}  // namespace
