// The calculation-and-listing driver: the one road from a wall model to the
// job's listing file.  It runs the calculation with the job's error file,
// writes the contents line, the remarks, the page head, then the design
// results or the table of input errors, and the closing chapters (annex
// parameters, standards).
//
// Owns Norm_Title (the second title line of the page head) and
// Wall_Drawing_Colours (the palette numbers of the wall drawings), both
// rewritten on every run.
#pragma once

#include <string>

struct Wall_Model;

// The six palette numbers of the wall drawings, copied after the palette is
// set up.
struct Wall_Drawing_Colours_Record {
    int black, light_grey, dark_grey, very_light_grey, light_blue, brown;
};
extern Wall_Drawing_Colours_Record Wall_Drawing_Colours;

// The second title line of the last run ("nach DIN 1053-100 (9.07)" ...).
const char *Norm_Title();

// Result codes of Calc_And_List_Wall.
enum {
    LISTING_WRITTEN = 0,       // a complete listing: results or the error table
    LISTING_NONE = 1,          // no listing: not opened, keep_error_file, or a write error
    LISTING_NO_ERROR_TABLE = 2 // written, the calculation stopped, its error table was not there
};

// Calculates *model and writes the job's listing "_NN.RBL" (behind the base
// path; the names come from the Job_File_Set).  keep_error_file nonzero:
// when the calculation stops, the error file is closed as a complete table
// and no listing is written.  interactive is handed to the first
// calculation run.  After a stopped calculation the loads section is
// written without wind protocol, but the model's wind_protocol is the
// user's again when the call returns.  Every stream opened is closed.
// Returns LISTING_WRITTEN, LISTING_NONE or LISTING_NO_ERROR_TABLE.
// Both files go through the file writer (platform/file_replace.h): each is
// the old file or the whole new one, and neither is written through a
// symbolic link or over a write-protected file.
int Calc_And_List_Wall(Wall_Model *model, int keep_error_file, int interactive);

// What the last Calc_And_List_Wall could not write, each "REASON: PATH"
// (the system's text, or "write-protected" ...) or "" when written: the
// listing (set when it returned LISTING_NONE but for keep_error_file) and
// the error file (the listing may still have been written).
struct Listing_Failures {
    std::string listing;
    std::string error_file;
};
const Listing_Failures &Last_Listing_Failures();

// For tests: Norm_Title and the colours as at program start.
void Reset_Listing_Driver();
