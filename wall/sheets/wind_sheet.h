// The wind tool's side of the model file and of the screen: the "#WINDSHEET"
// block that stores both side sets of wall/forces/wind_load.h, the sheet
// "Werkzeug zur Windlastermittlung" that edits one side over a background
// picture with live results, and the launcher of the sibling wind and
// snow-load program R7-TRVN.
//
// Owns: the sheet's centre on the screen (kept for the run) and the sheet's
// button code and launcher flag.  Wind_Sheet_Reset_For_Tests forgets them.
#pragma once

#include <cstdio>

// Writes the "#WINDSHEET" block of both side sets (transverse first) at the
// file's position, numbers in the C locale.  Returns 0, or 1 when a write
// failed (the model writer does not wait for the result).
int Write_Windsheet(FILE *file);

// Finds the "#WINDSHEET" block from the start of the file and reads both side
// sets, clearing their edited flags; the file then stands behind the block.
// Without the block nothing is read.  A value that cannot be read (a damaged
// or cut block, a number out of its type's range or of more than 400
// characters) keeps its previous value and ends the reading there; "inf" and
// "nan", which the writer gives values that are not finite, read back.  An extension number other than 0 after the
// free-standing lines shows the box "Versionskonflikt" and reads no further.
void Read_Windsheet(FILE *file);

// The wind tool's sheet for one side (1 transverse, any other value
// longitudinal).  Returns 1 with the side's pressure and suction when the
// user confirmed usable inputs (the side set, and the other side's set when
// it is not edited, take the edits); otherwise 0 with both values 0 and the
// side sets unchanged.
int Edit_Wind_Tool(int side, double *pressure, double *suction);

// Rebuilds the content of the sheet's view for the side from the work set;
// runs the launcher first when its click area was hit since the last redraw.
void Draw_Wind_Sheet(int view, int side);

// Shows the sibling wind and snow-load program's window, or starts it from
// EXEC; a program file that is missing or not executable gets the box
// "R7-TRVN ist nicht korrekt installiert".
void Launch_Wind_Program();

// Forgets the sheet's centre, button code and launcher flag.  For tests.
void Wind_Sheet_Reset_For_Tests();
