// Feedback devices drawn straight onto the screen: up to six thin progress
// bars, an hourglass that the caller advances, and a busy animation that a
// worker thread of its own draws while the program's thread computes.
//
// The bars and the hourglass run on the caller's thread.  The busy
// animation's worker draws only into its own 84 x 84 box, each frame as one
// unit under the screen lock (platform/screen_lock.h); the running flag is
// atomic, and Stop_Animation_Thread clears it and waits for the worker's
// end, so nothing of it draws after the stop.  Times come from the run's
// monotonic millisecond clock (Clock_Ms); waits sleep.
//
// Module state owned here: the six Progress_Bar_Slot records and their
// eight colours, the hourglass (place, colour, frame, deadline) and the
// busy animation (box, running flag, worker).  A framed bar keeps the screen
// under it in the shared saved box (common/screen_box.h).
#pragma once

struct Progress_Bar_Slot {
    int active;          // 1 while the bar is open, 0 when free
    int x, y;            // left and top pixel
    int width;           // length of the bar in pixels
    int framed;          // not 0: in a framed box over a saved screen box
    int current_length;  // filled pixels, 0 .. width
    double delay;        // pause in seconds after each change, 0 none
};

enum { PROGRESS_SLOTS = 6 };

// Takes the first free slot and draws an empty bar (framed: in a sheet box
// over the saved screen).  The slot, or -1 when all six are in use (nothing
// drawn).
int Progress_Open(int x, int y, int width, int framed);
// Filled length := trunc(fraction * width) within 0 .. width; draws only the
// change and then sleeps the slot's delay.  An unchanged length draws
// nothing and does not wait.  Invalid or free slots are ignored.
void Progress_Set(int slot, double fraction);
// The pause after each change of an open bar.
void Progress_Set_Delay(int slot, double seconds);
// Removes the bar from the screen and frees the slot.
void Progress_Close(int slot);
// The slot's record (tests); NULL for an invalid number.
const Progress_Bar_Slot *Progress_Slot(int slot);

// Deadline := now + seconds; Deadline_Passed: 1 when now >= deadline.
void Set_Deadline(double seconds);
int Deadline_Passed();

// Stores the place and background colour of the hourglass, frame 0,
// deadline now.
void Hourglass_Start(int x, int y, int background);
// When the deadline has passed: draws the next of the twelve frames of
// "animsandclock.bmp" and sets the deadline 0.05 s ahead; else nothing.
void Hourglass_Step();
// The frame the next step draws (tests).
int Hourglass_Frame();

// Starts the busy animation in the box at (x, y), centred on the screen when
// x or y is negative.  A running animation is stopped first.
void Start_Animation_Thread(int x, int y);
// Stops the busy animation: the worker puts the screen under its box back
// and ends before this returns.  0 (at once when none runs).  Not to be
// called while holding the screen lock (the worker needs it to end).
int Stop_Animation_Thread();
// The top-left corner of the last animation's box (tests).
void Animation_Box(int *x, int *y);

// For tests: bars freed (nothing drawn), hourglass and animation stopped.
void Reset_Progress_State();
