// The editors that are open, so that no edit is lost without a question:
// every sheet that edits what the program saves opens a guard right after
// it defined its sheet, with a test that says whether the sheet holds edits
// its OK would store, and its OK code; the guard makes that code the
// sheet's unwind code (platform: Set_Prop_Sheet_Unwind_Code), so that the
// window's close on the sheet reaches the program's close request, and a
// close that chooses to save confirms the sheet.  The sheet closes its
// guard when it undefines the sheet.
//
// Owns: the stack of open guards (at most EDIT_GUARD_LIMIT; a sheet opened
// beyond it is not guarded).
#pragma once

enum { EDIT_GUARD_LIMIT = 32 };

// 1 when the sheet holds edits that its OK would store, else 0.
typedef int (*Edit_Guard_Test)();

// Opens the guard of the sheet just defined; returns its handle (0 when
// the stack is full: the sheet then runs unguarded).
int Edit_Guard_Open(Edit_Guard_Test has_edits, int ok_code);
// Closes the guard and every guard opened after it.  0 does nothing.
void Edit_Guard_Close(int guard);

// 1 when an open editor holds edits (any guard's test says so), else 0.
int Edit_Guard_Any_Edits();

// For a sheet's cancel code: 1 when the cancel came from ESC on a sheet
// that holds edits and the user, asked "Änderungen verwerfen?", answered no
// (the default): the sheet goes on with its edits.  0 lets the cancel
// stand (a click on the break button, no edits, or the user said yes).
int Edit_Guard_Keep_Editing(int guard);

// For tests: no guard open.
void Edit_Guard_Reset();
