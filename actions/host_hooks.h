// The hooks by which a host program attaches data of its own to load cases
// and imperfections and handles a model file without an actions block, and
// the two values the manager takes from the design-check manager above it
// (the snow variant and the count of design checks).  The framework's own
// hooks attach nothing and do nothing; a host registers its own with the
// setters below, as the checks library installs its values with
// Install_Check_Manager_Hooks.
//
// Module state owned here: the registered hooks (NULL: the framework's).
#pragma once

#include <cstdio>

// The framework's hooks, which a host replaces by registration.
void Hook_Nothing(FILE *file);     // no actions block in the file: nothing
void *Hook_No_Data();              // host data of a new load case: none
void *Hook_No_Data_2();            // host data of a new imperfection: none
void Hook_Free_Data(void *data);   // frees a load case's data when given
void Hook_Free_Data_2(void *data); // frees an imperfection's data when given
void Hook_Nothing_2();
void Hook_Nothing_3();

typedef void (*No_Block_Hook)(FILE *file);
typedef void *(*Host_Data_Hook)();
typedef void (*Free_Data_Hook)(void *data);

// Each installs the host's hook; NULL puts the framework's back.
void Set_No_Block_Hook(No_Block_Hook hook);
void Set_Load_Case_Data_Hooks(Host_Data_Hook make, Free_Data_Hook release);
void Set_Imperfection_Data_Hooks(Host_Data_Hook make, Free_Data_Hook release);

// What the manager calls: the registered hook or the framework's.
void Call_No_Block_Hook(FILE *file);
void *Call_Load_Case_Data_Hook();
void Call_Load_Case_Free_Hook(void *data);
void *Call_Imperfection_Data_Hook();
void Call_Imperfection_Free_Hook(void *data);

// The design-check manager's values: the snow variant (1 for a site above
// NN + 1000 m, where snow is of medium duration) and the number of design
// checks.  The checks library installs both; NULL, and before any install,
// gives 0.
typedef int (*Check_Manager_Value)();
void Install_Check_Manager_Hooks(Check_Manager_Value snow_variant, Check_Manager_Value count_checks);
int Snow_Variant_Flag();
int Count_Checks();

// The framework's hooks everywhere again.  For tests.
void Reset_Host_Hooks();
