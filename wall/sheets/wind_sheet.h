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
// file's position, numbers in the C locale: each with its format ("%.2f",
// "%.3f", "%f") where that shows it exactly, whole otherwise.  While a
// refused block is kept and the sets are those the refusal left, its text
// is written instead, as read.  Returns 0, or 1 when a write failed.
int Write_Windsheet(FILE *file);

// Finds the "#WINDSHEET" block from the start of the file and reads both
// side sets into fresh copies; the file then stands behind the block.
// Without the block nothing is read (1).  When the block is whole the sets
// are taken over with their edited flags as stored (a set whose values
// differ from the other's counts as edited: each keeps its own row) and 1
// is returned.  An extension number other than 0 after the free-standing
// lines shows the box "Versionskonflikt" and reads no further.
//
// Damage refuses the block (0): a value missing, unreadable, out of its
// type's range, not finite ("nan", "inf") or outside its range (edited and
// the switches 0/1, wind zone 0..3, terrain 0..5, surface 0..2).  The sets
// stay as they were, the file stands behind the block's tokens (2 x 19, the
// extension number, 2 x 3 and the second one unless the first is 0), the
// block's text is kept for the next write, Windsheet_Refusal gives the
// reason and the line, and the wind tool gives no loads (Wind_State.
// block_refused) until its sheet is confirmed.
int Read_Windsheet(FILE *file);
// Why the last Read_Windsheet refused its block (refused 0 when it did not).
struct Block_Refusal;
const Block_Refusal &Windsheet_Refusal();

// The wind tool's sheet for one side (1 transverse, any other value
// longitudinal).  Returns 1 with the side's pressure and suction when the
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
