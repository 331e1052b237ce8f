// Counting design checks of a type on the framework's list, and the
// values the list and the settings lend the load structure.
#include <gtest/gtest.h>

#include "actions/action_records.h"
#include "actions/host_hooks.h"
#include "checks/action_hooks.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"

namespace {

class Check_List_Test : public ::testing::Test {
protected:
    void TearDown() override { Check_List = {nullptr, nullptr}; }

    // Links the checks in order into Check_List.
    void Link(Design_Check_Record *checks, int n)
    {
        for (int i = 0; i < n; i++) {
            checks[i].prev = i > 0 ? &checks[i - 1] : nullptr;
            checks[i].next = i + 1 < n ? &checks[i + 1] : nullptr;
        }
        Check_List = {&checks[0], &checks[n - 1]};
    }
};

TEST_F(Check_List_Test, EmptyListCountsNothing)
{
    for (int id : {0, 1, 41, 91, -1}) EXPECT_EQ(Count_Checks_Of_Type(id), 0);
}

TEST_F(Check_List_Test, CountsActiveChecksOfTheType)
{
    Check_Type_Record type_41{}, type_31{};
    type_41.type_id = 41;
    type_31.type_id = 31;
    Design_Check_Record checks[6]{};
    checks[0].type = &type_41, checks[0].flags = 1;
    checks[1].type = &type_41, checks[1].flags = 0;   // inactive
    checks[2].type = &type_31, checks[2].flags = 1;
    checks[3].type = &type_41, checks[3].flags = 2;   // bit 0 clear, flags not 0: counts
    checks[4].type = nullptr, checks[4].flags = 1;    // no type
    checks[5].type = &type_41, checks[5].flags = 1;
    Link(checks, 6);
    EXPECT_EQ(Count_Checks_Of_Type(41), 3);
    EXPECT_EQ(Count_Checks_Of_Type(31), 1);
    EXPECT_EQ(Count_Checks_Of_Type(0), 0);
    EXPECT_EQ(Count_Checks_Of_Type(99), 0);
}

}  // namespace

// The load structure reads the snow variant and the number of checks
// through the hooks the check framework installs.

namespace {

TEST_F(Check_List_Test, TheActionHooksReadTheSettingsAndTheList)
{
    Install_Action_Check_Hooks();
    EXPECT_EQ(Count_Checks(), 0);
    EXPECT_EQ(Snow_Variant_Flag(), 0);
    EXPECT_EQ(Default_Duration_Class(ACTION_VARIABLE, PSI_SNOW), DURATION_SHORT);
    Design_Check_Record checks[3]{};
    Link(checks, 3);
    EXPECT_EQ(Count_Checks(), 3);
    // A site above NN + 1000 m: snow of medium duration.
    Global_Check_Settings.snow_altitude = 1;
    EXPECT_EQ(Snow_Variant_Flag(), 1);
    EXPECT_EQ(Default_Duration_Class(ACTION_VARIABLE, PSI_SNOW), DURATION_MEDIUM);
    Reset_Check_Settings();
    Reset_Host_Hooks();
}

}  // namespace
