// The two steps of the job run that stand on other parts of the program:
// the calculation with its listing, and the main screen.  The job run
// (wall/job_run.cpp) calls only these two routines, so that those parts
// join the run here and nowhere else.
//
// Owns no state.
#pragma once

#include <string>

struct Wall_Model;

// Calculates the wall and writes the job's listing (Calc_And_List_Wall).
// Returns 0 when a complete listing was written (results or error table), 1
// when no listing was written, 2 when a listing was written but the stopped
// calculation's error table was missing; 1 and 2 also say so on standard
// error, 1 with the reason and the file ("wall: no listing written: REASON:
// PATH"), and so does an error file that could not be written.
// interactive 1 lets the calculation show message boxes.  When no listing
// was written and reason is not NULL, *reason is that line's "REASON: PATH".
int Job_Calc_And_List(Wall_Model *model, int interactive, std::string *reason = nullptr);

// The main screen: returns 1 when the user ends it choosing to save, 0 when
// ending without saving.
int Job_Edit_Main_Screen();
