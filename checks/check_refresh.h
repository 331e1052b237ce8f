// Bringing the design checks up to date after the data they depend on
// changed (actions, load cases, objects, the factor tables), and the redraw
// of the extremal-rule panel being edited.  No records of its own: it works
// on the check list (checks/check_list.h).
#pragma once

// Recomputes the standard extremal rules and re-runs the generation rules
// of every design check.  1 when something the calculation input depends
// on may have changed, else 0; 0 at once when the load-case working list is
// empty.
int Refresh_Checks();

// The same, for hosts that call it without arguments through their table.
int Refresh_Checks_Entry();

// Redraws the panel of the extremal rule being edited, if one is shown.
void Redraw_Current_Extremal_Rule();
