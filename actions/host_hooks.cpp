// The host hooks and the values of the design-check manager
// (actions/host_hooks.h).
#include "actions/host_hooks.h"

#include <cstdlib>

namespace {

No_Block_Hook no_block_hook = nullptr;
Host_Data_Hook load_case_data_hook = nullptr;
Free_Data_Hook load_case_free_hook = nullptr;
Host_Data_Hook imperfection_data_hook = nullptr;
Free_Data_Hook imperfection_free_hook = nullptr;
Check_Manager_Value snow_variant_hook = nullptr;
Check_Manager_Value count_checks_hook = nullptr;

}  // namespace

void Hook_Nothing(FILE *) {}
void *Hook_No_Data() { return nullptr; }
void *Hook_No_Data_2() { return nullptr; }
// The framework never hands out data, so whatever arrives came from a host
// that allocated it with malloc.
void Hook_Free_Data(void *data) { std::free(data); }
void Hook_Free_Data_2(void *data) { std::free(data); }
void Hook_Nothing_2() {}
void Hook_Nothing_3() {}

void Set_No_Block_Hook(No_Block_Hook hook) { no_block_hook = hook; }

void Set_Load_Case_Data_Hooks(Host_Data_Hook make, Free_Data_Hook release)
{
    load_case_data_hook = make;
    load_case_free_hook = release;
}

void Set_Imperfection_Data_Hooks(Host_Data_Hook make, Free_Data_Hook release)
{
    imperfection_data_hook = make;
    imperfection_free_hook = release;
}

void Call_No_Block_Hook(FILE *file) { (no_block_hook ? no_block_hook : Hook_Nothing)(file); }
void *Call_Load_Case_Data_Hook() { return (load_case_data_hook ? load_case_data_hook : Hook_No_Data)(); }
void Call_Load_Case_Free_Hook(void *data) { (load_case_free_hook ? load_case_free_hook : Hook_Free_Data)(data); }
void *Call_Imperfection_Data_Hook() { return (imperfection_data_hook ? imperfection_data_hook : Hook_No_Data_2)(); }
void Call_Imperfection_Free_Hook(void *data)
{
    (imperfection_free_hook ? imperfection_free_hook : Hook_Free_Data_2)(data);
}

void Install_Check_Manager_Hooks(Check_Manager_Value snow_variant, Check_Manager_Value count_checks)
{
    snow_variant_hook = snow_variant;
    count_checks_hook = count_checks;
}

int Snow_Variant_Flag() { return snow_variant_hook ? snow_variant_hook() : 0; }
int Count_Checks() { return count_checks_hook ? count_checks_hook() : 0; }

void Reset_Host_Hooks()
{
    no_block_hook = nullptr;
    load_case_data_hook = nullptr;
    load_case_free_hook = nullptr;
    imperfection_data_hook = nullptr;
    imperfection_free_hook = nullptr;
    snow_variant_hook = nullptr;
    count_checks_hook = nullptr;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Host_Hooks);
