// Refresh of the design checks (checks/check_refresh.h).
//
// A check's standard extremal rules and its generation rules are built from
// the load cases of the combination working lists.  The check records of
// this framework carry no extremal or generation rules yet and no host of
// it fills a working list, so the load-case list is empty in every run: the
// refresh then changes nothing and reports 0, as it does for an empty list.
// The rule rebuilding joins here together with the working lists; likewise
// the manager's extremal-rule panel, which is not part of the framework
// yet, so there is never a panel to redraw.
#include "checks/check_refresh.h"

int Refresh_Checks() { return 0; }

int Refresh_Checks_Entry() { return Refresh_Checks(); }

void Redraw_Current_Extremal_Rule() {}
