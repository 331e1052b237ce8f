// The modal sheet that shows one annex editor page (the page of an EC
// group) in a scrollable view with a break and an OK button.  The page
// edits a working copy that belongs to the caller; the caller copies it
// back only when the sheet was confirmed.  Owns the sheet's centre, kept
// between openings.
#pragma once

// Builds the page into the view for the working copy (a Build_ECn_Page).
typedef int (*Annex_Page_Builder)(int view, void* working, int editable);

// Opens the sheet with title over the page that build fills for working,
// rebuilds the page after every event that changed a bound value and
// returns 1 when "ok" was pressed, 0 for the break button, ESC or the
// window's close.  working is only written through the page's elements.
int Run_Annex_Page_Sheet(const char* title, Annex_Page_Builder build, void* working, int editable);

// For tests: the sheet opens in the screen centre again.
void Reset_Annex_Page_Sheet_For_Tests();
