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

// The sheet over a working copy of record with the page builder Build of
// the record's group: 1 and the copy stored into record with Copy when the
// user confirms, 0 with record as it was after break (and for NULL).
template <typename Record, int (*Build)(int, Record*, int), void (*Copy)(Record*, const Record*)>
int Edit_Annex_Group(const char* title, Record* record, int editable) {
    if (!record) return 0;
    Record working = *record;
    const Annex_Page_Builder build = [](int view, void* page_record, int page_editable) {
        return Build(view, static_cast<Record*>(page_record), page_editable);
    };
    if (!Edit_Annex_Group_Sheet(title, build, &working, editable)) return 0;
    Copy(record, &working);
    return 1;
}

// For tests: the sheet back to the screen centre.
void Reset_Annex_Group_Sheet_For_Tests();
