// The annex list (see annex/annex_list.h).  The conversion of the user's old
// annex store, which would run first, is not part of this program yet, so
// the list only reads what the NADS folder already holds.
#include "annex/annex_list.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "annex/active_annex.h"
#include "common/memory.h"
#include "common/text_file.h"
#include "platform/paths.h"

NAD_List_Table NAD_List;

namespace {

void Set_Entry(int i, int file_number, int flag_index, const char* name) {
    NAD_List.file_number[i] = file_number;
    NAD_List.flag_index[i] = flag_index;
    NAD_List.name[i] = Counted_String_Copy(name);
}

void Free_User_Entries() {
    for (int i = 2; i < NAD_List.count; ++i) Mem_Release(&NAD_List.name[i]);
    if (NAD_List.count > 2) NAD_List.count = 2;
}

}  // namespace

void Build_NAD_List() {
    if (NAD_List.count == 0) {
        Set_Entry(0, 0, 19, "EC-Standardparameter");
        Set_Entry(1, 0, 18, "Deutschland");
        NAD_List.count = 2;
    } else {
        Free_User_Entries();
    }
    const char* dram = std::getenv("DRAM");
    if (!dram) return;
    for (int n = 1; NAD_List.count < NAD_LIST_MAX; ++n) {
        const std::string path = std::string(dram) + "\\NADS\\" + std::to_string(n) + ".NAD";
        if (path.size() > 259) break;
        FILE* f = Platform_Fopen(path.c_str(), "r");
        if (!f) break;
        Skip_Line(f);
        int flag_index = 19;
        if (std::fscanf(f, " %d", &flag_index) != 1) flag_index = 19;
        char name[NAD_NAME_MAX + 1];
        if (Read_Delimited(f, name, sizeof name, 0xAE, 0xAF) < 0) name[0] = 0;
        Set_Entry(NAD_List.count, n, flag_index, name);
        ++NAD_List.count;
        std::fclose(f);
    }
    if (!Has_Active_NAD_Name()) Set_Active_NAD_Name("Deutschland");
}

void Reset_NAD_List_For_Tests() {
    for (int i = 0; i < NAD_List.count; ++i) Mem_Release(&NAD_List.name[i]);
    NAD_List.count = 0;
}
