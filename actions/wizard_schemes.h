// The host's side of the load-structuring wizard: the enable flags of its
// ten load schemes (kept in the scheme table of actions/wizard.h) and the
// chosen position, as the manager's settings record carries them.
//
// Module state owned here: the chosen position Wizard_Choice (0 at start).
#pragma once

enum { WIZARD_SCHEME_COUNT = 10 };

extern int Wizard_Choice;

// Copies flags[i] for i below min(count, 10); when i equals selected, the
// choice becomes i's position among the enabled schemes.  Nothing for a
// count of 0 or below or NULL flags.
void Set_Wizard_Schemes(const int *flags, int selected, int count);
// Writes the flags of the first min(room, 10) schemes, the last index whose
// position is the choice (0 when none) and the count 10.
void Get_Wizard_Schemes(int *flags, int *selected, int *count, int room);

void Reset_Wizard_Schemes();
