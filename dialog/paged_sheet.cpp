// The one-page sheet of the widget kit (Run_Paged_Sheet, dialog/register_sheet.h):
// the register sheet's machinery (layout types, buttons, status line, host
// callbacks, validation, nesting) for a single page without tabs.  It runs
// on the register sheet's runner, which pushes one level for the page, so
// that the operations on the innermost sheet work inside its callbacks.
#include "dialog/register_sheet.h"
#include "dialog/register_sheet_internal.h"

int Run_Paged_Sheet(Sheet_Descriptor *descriptor, Sheet_Page *page)
{
    return Run_Descriptor_Sheet(descriptor, 1, page, 1);
}
