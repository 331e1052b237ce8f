// One run of the wall job: read the model file of the job (or give a new
// wall its defaults), then in a batch run calculate and list it, in an
// interactive run edit it on the main screen, save it and calculate it.
//
// Owns no state of its own; it works on The_Wall_Model and the Job_File_Set.
#pragma once

// Runs the job of the component Main_State.identifier (wall/startup.h),
// holding the wall's lock for the whole run (wall/job_lock.h): a job that
// finds another one at work on the wall ends with 0, its files untouched.
// Returns 1 when a complete listing was written (in an interactive run
// also: the model was saved first), else 0, and then one line on standard
// error says why, unless a message box of the run already said so:
// a new wall that fails its input check ("Datenfehler !!!"), a model file
// that does not open or does not read ("Lesefehler !!!", left out in
// batch runs), or no listing from the calculation (with its reason and
// path).  The save writes the model file and its listing together: both
// are put in place only when both were written whole, so a save that fails
// (a full disk, a write-protected file, a link at a name) keeps the old
// model file and the old listing, shows one box "Schreibfehler !!!" with
// the system's text and the path, and goes back to the main screen with
// the edits, to save again or to end without saving.
int Run_Wall_Job();
