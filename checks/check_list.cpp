// The design-check list.  In the wall program no host code fills it, so it
// stays empty and every count is 0; the list walk is nonetheless the one the
// framework's hosts rely on.
#include "checks/check_list.h"

Check_List_Head Check_List = {nullptr, nullptr};

int Count_Checks_Of_Type(int type_id)
{
    int count = 0;
    for (const Design_Check_Record *check = Check_List.head; check != nullptr; check = check->next)
        if (check->flags != 0 && check->type != nullptr && check->type->type_id == type_id) count++;
    return count;
}
