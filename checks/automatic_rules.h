// The automatic extremal rules of Eurocode ultimate checks under a linear
// calculation: one standard rule per design situation switched on in the
// settings (persistent, accidental, accidental of the North German lowland,
// earthquake), built from the actions of the working lists.  No state of
// its own.
#pragma once

struct Design_Check_Record;

// 1 when the check gets automatic rules: feature 32 on, the type an
// ultimate Eurocode type of a linear calculation (not of ids 43, 81, 82,
// 224), and at least one situation switched on.
int Automatic_Rules_Apply(const Design_Check_Record *check);

// Removes every standard rule of the check (user-defined rules stay) and
// makes the automatic ones at the head of its list, then renumbers all
// rules 1, 2, ... in list order.  The situation messages of the standard
// table are quiet for the call and as before afterwards.  A rule that
// cannot be allocated is left out after its box.
void Setup_Automatic_Rules(Design_Check_Record *check);
