// What the design-check framework lends the load structure below it: the
// snow variant of the model-wide settings and the number of design checks,
// installed as the actions library's check-manager hooks.
//
// Owns no state.
#pragma once

// Installs both values into the actions library (Install_Check_Manager_Hooks):
// the snow variant is 1 while Global_Check_Settings.snow_altitude is 1 (a
// site above NN + 1000 m), the count is checks::Count_Checks, the length of
// Check_List.  A host calls it once at start, as the message system's memory
// hook is installed.
void Install_Action_Check_Hooks();
