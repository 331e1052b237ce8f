// The wind tool's "#WINDSHEET" block of the model file: both side sets of a
// wall (wall/model/wind_sets.h), read and written without a sheet.
//
// Owns: the reason of the last refusal and the text of a refused block,
// which the next write gives back while the sets are those the refusal
// left (one refused block at a time, that of the last read).
// Wind_Block_Reset_For_Tests forgets both.
#pragma once

#include <cstdio>

#include "wall/model/wind_sets.h"

// Writes the "#WINDSHEET" block of both side sets of *sets (transverse
// first) at the file's position, numbers in the C locale: each with its format ("%.2f",
// "%.3f", "%f") where that shows it exactly, whole otherwise.  While a
// refused block is kept and the sets are those the refusal left, its text
// is written instead, as read.  Returns 0, or 1 when a write failed.
int Write_Windsheet(FILE *file, const Wall_Wind_Sets *sets);

// Finds the "#WINDSHEET" block from the start of the file and reads both
// side sets of *sets into fresh copies; the file then stands behind the block.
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
// reason and the line, and the wind tool gives no loads (sets->
// block_refused) until its sheet is confirmed.
int Read_Windsheet(FILE *file, Wall_Wind_Sets *sets);
// Why the last Read_Windsheet refused its block (refused 0 when it did not).
struct Block_Refusal;
const Block_Refusal &Windsheet_Refusal();


// 1 when the two sets hold the same values as the block gives them, the
// edited flag and the loaded area (which follows the wall) aside.
int Same_Wind_User_Values(const Wind_Sheet_Data &a, const Wind_Sheet_Data &b);

// Forgets the last refusal and the kept text.  For tests.
void Wind_Block_Reset_For_Tests();
