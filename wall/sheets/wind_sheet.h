// The wind tool's side of the screen: the sheet "Werkzeug zur
// Windlastermittlung" that edits one side set of the wall of the run
// (The_Wall_Model.wind) over a background picture with live results, and
// the launcher of the sibling wind and snow-load program R7-TRVN.  The
// model file's "#WINDSHEET" block is wall/model/wind_block.h.
//
// Owns: the sheet's centre on the screen (kept for the run) and the sheet's
// button code and launcher flag.  Wind_Sheet_Reset_For_Tests forgets them.
#pragma once

// The wind tool's sheet for one side (1 transverse, any other value
// longitudinal) of The_Wall_Model's sets.  Returns 1 with the side's pressure and suction when the
// user confirmed usable inputs (the side set takes the edits and counts as
// edited, the other side's set takes a copy when it is not edited);
// otherwise 0 with both values 0 and the side sets unchanged.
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
