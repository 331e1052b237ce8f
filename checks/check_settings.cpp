// Start values of the design checks' model-wide settings
// (checks/check_settings.h).
#include "checks/check_settings.h"

namespace {

// clang-format off
constexpr Check_Settings_Record kStartSettings = {
    0, 4, 1,                                  // snow altitude, DIN 18800 rule, gamma_G choice
    1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15,  // DIN 1045-1 gamma_c, gamma_s per situation
    0, 1, 1, 1,                               // service class, timber standard switches, reserve
    1.3, 1.3, 1.0,                            // timber gamma_M persistent, earthquake, accidental
    0.6,                                      // k_def
    {0.6, 0.7, 0.8, 0.9, 1.1},                // kmod per load-duration class
    1,
    {300, 150, 200, 100, 200, 100},           // deflection limits l / n
    0,
};
// clang-format on

}  // namespace

Check_Settings_Record Global_Check_Settings = kStartSettings;
int Check_Feature_Flags = FEATURES_AT_START;

Check_Settings_Record Start_Check_Settings() { return kStartSettings; }

void Reset_Check_Settings()
{
    Global_Check_Settings = kStartSettings;
    Check_Feature_Flags = FEATURES_AT_START;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Check_Settings);
