// The user-defined extremal-rule dialog "Generierung benutzerdefinierter
// Extremierungsvorschriften": the superposition rule, the basis (actions or
// load cases), the limit state, the combination or the gamma_G variant and
// the actions or load cases taking part (in the selection list,
// checks/manager/selection_list.h) are chosen, and the rule's rows are replaced by
// the standard factor table built for exactly these settings
// (checks/standard_factors.h).
//
// Owns the dialog's kept centre.
#pragma once

struct Design_Check_Record;
struct Extremal_Rule_Record;

// The modal dialog on the rule of the check (the check has a type; the
// working lists are filled).  Only the build button (code 32) changes the
// rule: its current rule, basis, limit state, combination and variant, and
// its rows (freed and built anew; none when the table has none).  Cancel and
// the window's close button leave it as it was; the selected flags of the
// working lists stay as the user left them.  Returns 0.
int Edit_Extremal_Rule_Factors(Design_Check_Record *check, Extremal_Rule_Record *rule);

// The kept centre back to the screen's centre (tests, the host's reset).
void Reset_Extremal_Rule_Dialog();
