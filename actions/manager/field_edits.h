// The field edits of the manager dialog: what the loop does with the codes
// 19 to 47 that the widgets of the right-hand sheets return — the edit value
// written into the current object, the last-used values kept, the tree and
// the sheet refreshed where the change shows there.
//
// Module state owned here: whether the hint on the imperfection type
// "Eigenwert" was shown in this run.
#pragma once

// Serves one code 19..47; other codes and codes of a kind with no current
// object do nothing.
void Handle_Field_Edit(int code);

// Forgets the hint (for tests).
void Reset_Field_Edits();
