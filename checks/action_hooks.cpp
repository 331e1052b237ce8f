// The check framework's values for the load structure (checks/action_hooks.h).
#include "checks/action_hooks.h"

#include "actions/host_hooks.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"

namespace {

int Snow_Above_1000() { return Global_Check_Settings.snow_altitude == 1 ? 1 : 0; }

}  // namespace

void Install_Action_Check_Hooks() { Install_Check_Manager_Hooks(Snow_Above_1000, checks::Count_Checks); }
