// Bringing the design checks up to date after the data they depend on
// changed (actions, load cases, objects, the factor tables), and the hook
// through which the manager redraws the extremal-rule panel being edited.
// No records of its own: it works on the check list (checks/check_list.h);
// module state: the installed redraw.
#pragma once

// Recomputes the standard extremal rules and re-runs the generation rules
// of every design check.  1 when something the calculation input depends
// on may have changed, else 0; 0 at once when the load-case working list is
// empty.
int Refresh_Checks();

// The same, for hosts that call it without arguments through their table.
int Refresh_Checks_Entry();

// The routine that redraws the panel of the extremal rule being edited: the
// manager installs it on entry and removes it (NULL) on exit, as the action
// hooks are installed.
void Install_Shown_Rule_Redraw(void (*redraw)());

// Calls the installed redraw; nothing while none is installed.
void Redraw_Current_Extremal_Rule();
