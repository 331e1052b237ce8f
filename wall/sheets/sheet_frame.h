// The frame the print-control, check-parameter and material sheets share:
// a movable sheet with break and OK buttons, a help button and one view
// area with a vertical slider over an escape area, placed around a centre
// the caller keeps for the run.
#pragma once

// Codes the sheet's Edit_Prop_Sheet returns.
enum { SHEET_CODE_BREAK = 1, SHEET_CODE_OK = 2, SHEET_CODE_VIEW = 20 };

// Where a sheet stands; first the screen centre.
struct Sheet_Centre {
    bool placed = false;
    int x = 0, y = 0;
};

// Defines the sheet (at most max_width pixels wide; the centre is moved so
// that the sheet stays on the screen) and returns its view; *content_width
// (may be NULL) receives the width of the view's content.  The caller
// activates the sheet and closes it with View_Close_Sheet.
int Open_View_Sheet(int max_width, const char *title, const char *help, Sheet_Centre *centre, int *content_width);
