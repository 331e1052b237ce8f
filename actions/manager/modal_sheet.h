// The run of a small modal sheet of the action manager: the dialogs that
// remember where the user left them (view options, renumbering, group
// names, warnings) share it.
#pragma once

// Activates the defined sheet, edits it until its OK (1) or break (2)
// button ends it, adds the sheet's displacement to the remembered centre
// (*centre_x, *centre_y) and undefines the sheet.  Returns the closing
// code.  A sheet must be defined (Define_Prop_Sheet) before.
int Run_Moved_Sheet(int *centre_x, int *centre_y);
