// The run of a small modal sheet of the action manager (see modal_sheet.h).
#include "actions/manager/modal_sheet.h"

#include <cassert>

#include "platform/gui_library.h"

int Run_Moved_Sheet(int *centre_x, int *centre_y)
{
    assert(centre_x && centre_y);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    int code = 0;
    do
        code = Edit_Prop_Sheet();
    while (code != 1 && code != 2);
    *centre_x += dx;
    *centre_y += dy;
    Undefine_Prop_Sheet();
    return code;
}
