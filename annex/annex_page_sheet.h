// The modal sheet that shows one annex editor page (the page of an EC
// group) in a scrollable view with a break and an OK button.  The page
// edits a working copy that belongs to the caller; the caller copies it
// back only when the sheet was confirmed.  Owns the sheet's centre, kept
// between openings.
#pragma once

// Builds the page into the view for the working copy (a Build_ECn_Page).
typedef int (*Annex_Page_Builder)(int view, void *working, int editable);

// Opens the sheet with title over the page that build fills for working,
// rebuilds the page after every event that changed a bound value and
// returns 1 when "ok" was pressed, 0 for the break button, ESC or the
// window's close.  working is only written through the page's elements.
int Run_Annex_Page_Sheet(const char *title, Annex_Page_Builder build, void *working, int editable);

// The sheet over a working copy of record with the page builder Build of
// the record's group: 1 and the copy stored into record with Copy when the
// user confirms, 0 with record as it was after break (and for NULL).
template <typename Record, int (*Build)(int, Record *, int), void (*Copy)(Record *, const Record *)>
int Edit_Annex_Group(const char *title, Record *record, int editable)
{
    if (!record)
        return 0;
    Record working = *record;
    const Annex_Page_Builder build = [](int view, void *page_record, int page_editable) {
        return Build(view, static_cast<Record *>(page_record), page_editable);
    };
    if (!Run_Annex_Page_Sheet(title, build, &working, editable))
        return 0;
    Copy(record, &working);
    return 1;
}

// For tests: the sheet opens in the screen centre again.
void Reset_Annex_Page_Sheet_For_Tests();
