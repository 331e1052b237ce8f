// The active annex record and its accessors (see annex/active_annex.h).
// The first accessor call of a run reads the application registry, builds
// the annex list and activates "Deutschland" (its file is read by the first
// call that needs the record's values); later calls read no file.
#include "annex/active_annex.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "annex/annex_file.h"
#include "annex/annex_list.h"
#include "annex/legacy_list.h"
#include "annex/registry.h"
#include "common/memory.h"
#include "common/print_format.h"

NAD_Record Active_NAD = {-1, -1, -1, "", {}, {}, {}, {}, {}, {}, {}};

namespace {

char *Active_Name = nullptr;   // heap copy, owned here
int Active_Flag_Index = 18;    // every run starts with "Deutschland"
char Display_Buffer[64];
// The EC 1 table definitions are read at the first reset of a run.
int EC1_Definitions_Pending = 1;
// The file of the last activation when it could not be read or was refused;
// empty when the activation read its file.
std::string Failed_File;

// The first use's activation of "Deutschland" when only its name has been
// asked for so far: its file is read when a value of the record is first
// needed, or before anything changes the name or the record, so that every
// caller sees the record as if it had been loaded at once.  A run that only
// names the annex (a DIN wall's listing) reads no annex file.
bool Activation_Pending = false;

void Ensure_Active_NAD()
{
    Read_App_Registry();
    if (!Active_Name) {
        Build_NAD_List();
        Set_Active_NAD_Name("Deutschland");
        Activation_Pending = true;
    }
}

void Ensure_Loaded()
{
    Ensure_Active_NAD();
    if (Activation_Pending)
        Activate_NAD();
}

// Steps of the group accessors: the record is filled even when the name was
// set by another way than Activate_NAD.
void Ensure_Filled()
{
    Ensure_Loaded();
    if (Active_NAD.flag_index < 0)
        Reset_Active_NAD();
}

}  // namespace

void Load_Active_NAD() { Ensure_Loaded(); }

void Set_Active_NAD_Name(const char *name)
{
    // The pending first activation belongs to the name before this one.
    if (Activation_Pending)
        Activate_NAD();
    // Copy before freeing: name may be the active name itself (a caller
    // re-selecting what Get_NAD_Name gave it).
    char *copy = name ? Counted_String_Copy(name) : nullptr;
    if (Active_Name)
        Mem_Release(&Active_Name);
    Active_Name = copy;
}

int Has_Active_NAD_Name() { return Active_Name != nullptr; }

void Reset_Active_NAD()
{
    if (Activation_Pending)
        Activate_NAD();
    if (EC1_Definitions_Pending)
        Read_EC1_Table_Defs(&Active_NAD.ec1);
    Active_NAD.flag_index = 19;
    Active_NAD.user_flag = 0;
    Active_NAD.header_value = 0;
    Format_Snprintf(Active_NAD.name, sizeof Active_NAD.name, "%s", "EC-Standard");
    for (int i = 0; i < NAD_Group_Count; ++i)
        NAD_Groups[i].reset(&Active_NAD);
    Read_EC1_Standard_Values(&Active_NAD.ec1);
    EC1_Definitions_Pending = 0;
}

int Activate_NAD()
{
    Activation_Pending = false;
    int entry = -1;
    for (int i = 0; Active_Name && i < NAD_List.count; ++i) {
        if (std::strcmp(NAD_List.name[i], Active_Name) == 0) {
            entry = i;
            break;
        }
    }
    int file_number = 0;
    if (entry < 0) {
        // Unknown names fall back to the built-in "Deutschland" (entry 1).
        Set_Active_NAD_Name("Deutschland");
        entry = 1;
        Active_Flag_Index = NAD_List.count > 1 ? NAD_List.flag_index[1] : 18;
        file_number = NAD_List.count > 1 ? NAD_List.file_number[1] : 0;
    } else {
        Active_Flag_Index = NAD_List.flag_index[entry];
        file_number = NAD_List.file_number[entry];
    }
    const char *file_name = entry == 0 ? "Standard" : "Deutschland";
    Reset_Active_NAD();
    // Load_NAD leaves the record at the standard values and names the file
    // on stderr when it fails; the calculation asks Active_NAD_Load_Failed
    // so that it never runs under the annex's name with other values.
    const int loaded = Load_NAD(file_number, file_name, &Active_NAD);
    // The standard set is what the record holds anyway.
    const bool standard_set = entry == 0;
    Failed_File = loaded || standard_set ? std::string() : NAD_File_Label(file_number, file_name);
    return loaded;
}

int Active_NAD_Load_Failed(const char **file)
{
    Ensure_Filled();
    if (Failed_File.empty())
        return 0;
    if (file)
        *file = Failed_File.c_str();
    return 1;
}

const char *Get_NAD_Name()
{
    Ensure_Active_NAD();
    return Active_Name;
}

std::string Get_NAD_Listing_Name()
{
    std::string name;
    for (const char *c = Get_NAD_Name(); c && *c; ++c) {
        const unsigned char b = static_cast<unsigned char>(*c);
        if (b >= 0x20 && b != 0x7F && b != 0xCE)
            name += *c;
    }
    return name;
}

const char *Get_NAD_Display_Name()
{
    Ensure_Active_NAD();
    if (std::strcmp(Active_Name, "Deutschland") == 0 || std::strcmp(Active_Name, "EC-Standardparameter") == 0)
        return Active_Name;
    // Titles stand in listings: the name as Get_NAD_Listing_Name gives it.
    Format_Snprintf(Display_Buffer, sizeof Display_Buffer, "%s (benutzerdefiniert)", Get_NAD_Listing_Name().c_str());
    return Display_Buffer;
}

int Get_NAD_Flag_Index()
{
    Ensure_Loaded();
    return Active_Flag_Index;
}

EC0_Record *Get_EC0_Params()
{
    Ensure_Filled();
    return &Active_NAD.ec0;
}

EC1_Table_Set *Get_EC1_Tables()
{
    Ensure_Filled();
    return &Active_NAD.ec1;
}

EC2_Record *Get_EC2_Params()
{
    Ensure_Filled();
    return &Active_NAD.ec2;
}

EC3_Record *Get_EC3_Params()
{
    Ensure_Filled();
    return &Active_NAD.ec3;
}

EC5_Record *Get_EC5_Params()
{
    Ensure_Filled();
    return &Active_NAD.ec5;
}

EC9_Record *Get_EC9_Params()
{
    Ensure_Filled();
    return &Active_NAD.ec9;
}

EC6_Record *Get_EC6_Params()
{
    Ensure_Filled();
    return &Active_NAD.ec6;
}

int Get_NAD_Header_Value()
{
    Ensure_Filled();
    return Active_NAD.header_value;
}

void Reset_Annex_State_For_Tests()
{
    Activation_Pending = false;
    Set_Active_NAD_Name(nullptr);
    Free_EC1_Tables(&Active_NAD.ec1);
    Active_NAD = NAD_Record{};
    EC1_Definitions_Pending = 1;
    Active_NAD.flag_index = Active_NAD.user_flag = Active_NAD.header_value = -1;
    Active_Flag_Index = 18;
    Failed_File.clear();
    Reset_NAD_List_For_Tests();
    Reset_Legacy_NAD_List_For_Tests();
    Reset_App_Registry_For_Tests();
    Reset_Deutschland_EC2_Cache();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("annex", Reset_Annex_State_For_Tests);
