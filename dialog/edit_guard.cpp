// The guards of the open editors (see dialog/edit_guard.h).
#include "dialog/edit_guard.h"

#include "platform/gui_library.h"

namespace {

struct Guard {
    Edit_Guard_Test has_edits;
    int handle;
};
Guard guards[EDIT_GUARD_LIMIT];
int open_count = 0;
int next_handle = 1;

const int ESC_KEY = 27;

int Index_Of(int guard)
{
    for (int i = 0; i < open_count; ++i)
        if (guards[i].handle == guard)
            return i;
    return -1;
}

}  // namespace

int Edit_Guard_Open(Edit_Guard_Test has_edits, int ok_code)
{
    if (open_count >= EDIT_GUARD_LIMIT)
        return 0;
    Set_Prop_Sheet_Unwind_Code(ok_code);
    const int handle = next_handle++;
    guards[open_count++] = {has_edits, handle};
    return handle;
}

void Edit_Guard_Close(int guard)
{
    const int i = Index_Of(guard);
    if (i >= 0)
        open_count = i;
}

int Edit_Guard_Any_Edits()
{
    for (int i = 0; i < open_count; ++i)
        if (guards[i].has_edits && guards[i].has_edits())
            return 1;
    return 0;
}

int Edit_Guard_Keep_Editing(int guard)
{
    const int i = Index_Of(guard);
    if (i < 0 || Prop_Sheet_Answer_Key() != ESC_KEY || !guards[i].has_edits || !guards[i].has_edits())
        return 0;
    Init_Message();
    Set_Message_Title("Nachfrage");
    Fill_Message("Änderungen verwerfen?");
    return Answer_is_Yes(0) ? 0 : 1;
}

void Edit_Guard_Reset()
{
    open_count = 0;
    next_handle = 1;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", Edit_Guard_Reset);
