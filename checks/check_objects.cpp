// The host's object lists (checks/check_objects.h).
#include "checks/check_objects.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/text_file.h"

namespace {

struct Object_List {
    Check_Object_Row *rows;
    int capacity, count;
    bool initialised;
};
Object_List lists[CHECK_OBJECT_KINDS] = {};
int kind_shown = 0;

bool Valid_Kind(int kind) { return kind >= 0 && kind < CHECK_OBJECT_KINDS; }

}  // namespace

void Init_Check_Object_List(int kind, int capacity)
{
    if (!Valid_Kind(kind))
        return;
    Object_List &list = lists[kind];
    std::free(list.rows);
    list = {};
    if (capacity > 0)
        list.rows =
            static_cast<Check_Object_Row *>(std::calloc(static_cast<size_t>(capacity), sizeof(Check_Object_Row)));
    list.capacity = list.rows ? capacity : 0;
    list.initialised = true;
}

void Add_Check_Object(int kind, int number, const char *name)
{
    if (!Valid_Kind(kind))
        return;
    Object_List &list = lists[kind];
    if (!list.rows || list.count >= list.capacity)
        return;
    Check_Object_Row &row = list.rows[list.count++];
    row.number = number;
    row.selected = 0;
    std::snprintf(row.label, sizeof row.label, "%d: %s", number, Trim_Blanks(name ? name : ""));
}

int Find_Check_Object(int number, int kind)
{
    if (!Valid_Kind(kind))
        return 0;
    for (int i = 0; i < lists[kind].count; i++)
        if (lists[kind].rows[i].number == number)
            return 1;
    return 0;
}

int Check_Object_List_Initialised(int kind) { return Valid_Kind(kind) && lists[kind].initialised; }

const Check_Object_Row *Check_Object_Rows(int kind, int *count)
{
    *count = Valid_Kind(kind) ? lists[kind].count : 0;
    return Valid_Kind(kind) ? lists[kind].rows : nullptr;
}

int *Get_Check_Object_Selection(int *selection, int kind)
{
    if (!Valid_Kind(kind)) {
        std::free(selection);
        return nullptr;
    }
    kind_shown = kind;
    Object_List &list = lists[kind];
    for (int i = 0; i < list.count; i++)
        list.rows[i].selected = 0;
    int n = selection && selection[0] > 0 ? selection[0] : 0;
    for (int k = 1; k <= n; k++)
        for (int i = 0; i < list.count; i++)
            if (list.rows[i].number == selection[k])
                list.rows[i].selected = 1;
    std::free(selection);
    return Get_Selected_Object_Numbers();
}

int *Get_Selected_Object_Numbers()
{
    const Object_List &list = lists[kind_shown];
    int n = 0;
    for (int i = 0; i < list.count; i++)
        n += list.rows[i].selected != 0;
    if (n == 0)
        return nullptr;
    int *numbers = static_cast<int *>(std::malloc(static_cast<size_t>(n + 1) * sizeof(int)));
    if (!numbers)
        return nullptr;
    numbers[0] = n;
    int k = 1;
    for (int i = 0; i < list.count; i++)
        if (list.rows[i].selected)
            numbers[k++] = list.rows[i].number;
    return numbers;
}

Check_Object_Row *Show_Check_Object_Kind(int kind, int *count)
{
    *count = 0;
    if (!Valid_Kind(kind))
        return nullptr;
    kind_shown = kind;
    *count = lists[kind].count;
    return lists[kind].rows;
}

void Reset_Check_Objects_For_Tests()
{
    for (Object_List &list : lists) {
        std::free(list.rows);
        list = {};
    }
    kind_shown = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Check_Objects_For_Tests);
