// The file names of one job, made once at start from the process number (NN)
// and the plot number (PPPP) of the command line.  The first seven names and
// the lock file are suffixes that the job's base path (common/job_path.h) is
// put in front of; input copy, output copy and plot file carry the component
// identifier themselves.
//
// Owns: the one Job_File_Set of the run, empty until Build_Job_File_Set.
#pragma once

struct Job_File_Set {
    char model_file[20];     // "_%02d.INP": the wall's model file
    char listing[12];        // "_%02d.RBL": the listing
    char error_file[12];     // "_%02d.ERR": the error file
    char results[12];        // "_%02d.ERG": made, not used
    char position_file[12];  // "_%02d.TXT": the position file's suffix
    char list_file[12];      // "~%02d.LST": made, not used
    char temp_file[12];      // "~%02d.TMP": made, not used
    char input_copy[288];    // "%s~%02d.EIN" (identifier, NN): made, not used
    char output_copy[288];   // "%s~%02d.AUS" (identifier, NN): made, not used
    char plot_file[288];     // "%s%04d.SPF" (identifier, PPPP): never opened here
    char lock_file[12];      // "_%02d.LCK": one job at a time on the wall (wall/job_lock.h)
};

// Smallest and largest process number whose "%02d" fits the names' capacity
// (six characters, a minus sign included).
enum { JOB_NN_MIN = -99999, JOB_NN_MAX = 999999 };
// The component identifier holds at most this many characters.
enum { JOB_IDENTIFIER_MAX = 7 };

// Builds the eleven names from the identifier (NULL counts as ""), NN and PPPP.
// Returns 0, or 1 when NN lies outside JOB_NN_MIN..JOB_NN_MAX or the
// identifier is longer than JOB_IDENTIFIER_MAX: then the set is left as it
// was, so no name is ever cut short.
int Build_Job_File_Set(const char *identifier, int nn, int pppp);

// The names of the run (all empty before the first successful build).
const Job_File_Set &Get_Job_File_Set();

// For tests: every name empty again.
void Reset_Job_File_Set_For_Tests();
