// The sheet "Nationale Anwendungsdokumente" in which the user picks the
// national annex from the annex list, each entry with its flag, and starts
// the annex editor program; the flags of the annexes, cells of one picture
// strip ("NAD\EuroFlags.bmp" in the DATA folder: cell i is the 26 x 19
// rectangle at y 19 i).
//
// Owns: the sheet's centre and the warning's centre (kept for the run), the list's colours (looked up
// once), the row clicked last and the editor-start flag.
#pragma once

// Runs the selection sheet; OK keeps the annex clicked last, the break
// button goes back to the annex active at opening.  Then activates the
// active name's annex: 1 when its file was read, else 0.
int Edit_NAD_Selection();

// The main screen's entry: Edit_NAD_Selection.
int Run_NAD_Selection();

// Starts the annex editor, the program "Vardex" in the folder EXEC, with
// the active annex name as its one argument, waits for it and rebuilds the
// annex list.  0 when it ran; -1 when EXEC is not set or the program cannot
// be started, after a box that says so (the list is rebuilt all the same
// when EXEC is set).
int Start_Annex_Editor();

// Fills the list view: one row of 25 pixels per annex with its flag and
// name (a name wider than 180 pixels shortened with "..."), the active one
// framed; a click on a row makes its annex the active name at the next
// call.
void Draw_NAD_List(int view);

// Draws the active annex's flag with its top-left corner at (x, y);
// nothing without DATA.
void Draw_NAD_Flag(int x, int y);

// The main screen's flag area: the active flag at its top-left corner.
void NAD_Flag_Draw_Callback(int x1, int y1, int x2, int y2, void *user);

// A list row's flag: the cell of the flag index user points to.
void NAD_List_Flag_Callback(int x1, int y1, int x2, int y2, void *user);

// Draws the cell of the flag index into the rectangle; an index above 19
// takes the cell of index 17.  The style is handed to the picture call.
void Draw_Flag_Cell(int x1, int y1, int x2, int y2, int style, int flag_index);

// The row name as the list shows it: the name, or its longest beginning
// that fits 180 pixels together with "..." (font RFONT_NORMAL).
const char *Shortened_NAD_Name(const char *name);

// Makes the named annex active (NULL or "lokale Definitionen":
// "Deutschland").  Returns 0 when the name was in the annex list or was
// "lokale Definitionen"; otherwise "Deutschland" takes its place and the
// sheet "Warnung" names both: its button opens the selection sheet, whose
// result is returned; closed without it, 0.  NULL returns the activation's
// result.
int Select_NAD_By_Name(const char *name);

// For tests: the centre, colours, pending row and flag forgotten.
void NAD_Selection_Reset_For_Tests();
