// The sheet around an annex editor page: one scrollable view with break and
// OK buttons, shared by the pages of the parameter groups.  The page edits a
// working copy of the group; only the OK button hands it back, so a
// cancelled sheet leaves the group as it was.
#pragma once

// Lays the page for the working copy into the view.
typedef int (*Annex_Page_Builder)(int view, void* working, int editable);

// Codes of the sheet's controls (for scripted runs: "code 2" confirms).
enum { ANNEX_SHEET_BREAK = 1, ANNEX_SHEET_OK = 2, ANNEX_SHEET_VIEW = 20 };

// Runs the modal sheet titled title, rebuilding the page with build on every
// pass so that folds and modes show at once.  working is the caller's copy
// of the group, edited in place.  1 when the user confirmed with OK (the
// caller then stores working into its group), 0 after break; 0 without a
// builder or copy.  The sheet's centre is kept for the run.
int Edit_Annex_Group_Sheet(const char* title, Annex_Page_Builder build, void* working, int editable);

// For tests: the sheet back to the screen centre.
void Reset_Annex_Group_Sheet_For_Tests();
