// The annex list (see annex/annex_list.h).  Every build first makes sure
// the user's old annex store has been converted (annex/migration.h).
#include "annex/annex_list.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "annex/migration.h"

#include "annex/active_annex.h"
#include "common/memory.h"
#include "common/text_file.h"
#include "platform/paths.h"

NAD_List_Table NAD_List;

namespace {

void Set_Entry(int i, int file_number, int flag_index, const char *name)
{
    NAD_List.file_number[i] = file_number;
    NAD_List.flag_index[i] = flag_index;
    NAD_List.name[i] = Counted_String_Copy(name);
}

// The numbers n of the files "n.NAD" in folder (the extension in any
// case), ascending; names with leading zeros or other text are no annex.
std::vector<int> User_File_Numbers(const std::string &folder)
{
    std::vector<int> numbers;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(Platform_Path(folder.c_str()), error)) {
        const std::string name = entry.path().filename().string();
        const size_t dot = name.find('.');
        if (dot == std::string::npos || dot == 0 || dot > 9 || !Platform_Wildcard_Match("*.NAD", name.c_str()))
            continue;
        const std::string stem = name.substr(0, dot);
        if (name.size() != dot + 4 || stem.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int n = std::stoi(stem);
        if (n > 0 && std::to_string(n) == stem)
            numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

void Free_User_Entries()
{
    for (int i = 2; i < NAD_List.count; ++i)
        Mem_Release(&NAD_List.name[i]);
    if (NAD_List.count > 2)
        NAD_List.count = 2;
}

}  // namespace

void Build_NAD_List()
{
    Safeguard_Proper_Version();
    if (NAD_List.count == 0) {
        Set_Entry(0, 0, 19, "EC-Standardparameter");
        Set_Entry(1, 0, 18, "Deutschland");
        NAD_List.count = 2;
    } else {
        Free_User_Entries();
    }
    const char *dram = std::getenv("DRAM");
    if (!dram)
        return;
    // Every numbered file is listed: after the user deleted annex n, the
    // annexes above n are still there to choose.
    for (int n : User_File_Numbers(std::string(dram) + "\\NADS")) {
        if (NAD_List.count >= NAD_LIST_MAX)
            break;
        const std::string path = std::string(dram) + "\\NADS\\" + std::to_string(n) + ".NAD";
        if (path.size() > 259)
            break;
        FILE *f = Platform_Fopen(path.c_str(), "r");
        if (!f)
            continue;
        Skip_Line(f);
        int flag_index = 19;
        if (std::fscanf(f, " %d", &flag_index) != 1)
            flag_index = 19;
        char name[NAD_NAME_MAX + 1];
        if (Read_Delimited(f, name, sizeof name, 0xAE, 0xAF) < 0)
            name[0] = 0;
        Set_Entry(NAD_List.count, n, flag_index, name);
        ++NAD_List.count;
        std::fclose(f);
    }
    if (!Has_Active_NAD_Name())
        Set_Active_NAD_Name("Deutschland");
}

void Reset_NAD_List_For_Tests()
{
    for (int i = 0; i < NAD_List.count; ++i)
        Mem_Release(&NAD_List.name[i]);
    NAD_List.count = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("annex", Reset_NAD_List_For_Tests);
