// The kmod of a load-duration class (checks/timber_rules.h).
#include "checks/timber_rules.h"

#include "checks/check_settings.h"

double Timber_Kmod_Of_Class(int duration_class)
{
    constexpr int classes = sizeof Global_Check_Settings.kmod / sizeof Global_Check_Settings.kmod[0];
    if (duration_class < 0 || duration_class >= classes) return 0.0;
    return Global_Check_Settings.kmod[duration_class];
}
