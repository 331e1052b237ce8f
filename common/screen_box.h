// The one saved screen box of the common helpers: a framed progress bar and
// the screen helpers of the launchers save the screen under a box, paint it
// over and put it back later.  There is one slot, so only one saved box can
// be put back correctly at a time.
//
// Module state owned here: the box (four integers) and its saved pixels.
#pragma once

// Stores the box, saves its screen contents and fills it with the desktop
// colour (GetQVSColor(-1)).
void Save_Screen_Box(int x1, int y1, int x2, int y2);
// Puts the saved contents of the stored box back; nothing when none is saved.
void Restore_Screen_Box();
