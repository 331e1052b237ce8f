// The program's start-up and its one exit: the command line
// `Bauteilkennung Nachweistyp ProzessNr Plotfilename [-refresh]`, the job's
// file names, the installation check, and either the batch run (no
// graphics) or the screen set-up (palette, colours and settings from the
// environment, the button bar) followed by the interactive job run
// (wall/job_run.h).  main (wall/main.cpp) only calls Wall_Program.
//
// Owns: Main_State, the module state of the run.
#pragma once

#include <cstdio>

#include "wall/job_files.h"

struct Main_Module_State {
    int exit_code;                              // 0 until the job's result
    char identifier[JOB_IDENTIFIER_MAX + 1];    // base path of every job file
    int batch;                                  // 1: "-refresh" run
    int nachweistyp;                            // run mode
    int prozess_nr;                             // NN
    int plot_nr;                                // PPPP
    int buttons[8];                             // button bar, in table order
    int graphics_open;                          // Init_Grafik_Mode succeeded
    char private_data[264];                     // installation folders
    char data[288];
    char exec[288];
    char temp[288];
};
extern Main_Module_State Main_State;

// Reads a decimal integer as sscanf "%d" would (leading white space and a
// sign allowed, trailing characters ignored) but with strtol, and accepts
// it only within min..max.  Returns 0 and sets *value, or 1 (value left)
// for NULL, an empty text, no digits, or a number outside the range.
int Read_Decimal_Argument(const char *text, long min, long max, int *value);

// 1 when the text may be the component identifier: 1 to
// JOB_IDENTIFIER_MAX characters, no '/', '\' or ':', no ".." and no control
// character, since it is the base path of every file the job writes and
// removes.  NULL gives 0.
int Is_Valid_Identifier(const char *text);

// 1 when the command line asks for a batch run: exactly five arguments
// (argc 6) and the first blank-free word of the fifth is "-refresh".
int Is_Refresh_Run(int argc, const char *const *argv);

// Steps up to the job's file names: checks the argument count, the
// identifier and the three numbers, fills Main_State (identifier, numbers,
// batch flag), builds the Job_File_Set.  Returns 0 to go on, or 1 when the
// run must end with code 0; then what says why went to out: the usage
// line, "... nicht lesbar", or the identifier refusal followed by the usage
// line.
int Read_Start_Arguments(int argc, const char *const *argv, FILE *out);

// Requires the private data folder and DATA, EXEC and TEMP, in this order,
// and copies each into Main_State.  Returns 0, or 1 after the installation
// box ("ABBRUCH", "QVS ist nicht korrekt installiert", "(DATA, EXEC
// oder/und TEMP unbekannt)") was shown.  A value too long for its copy gets
// the box with its name instead of the last line ("(TEMP zu lang: 6000
// Zeichen, höchstens 287)").  A private data folder that is not there or
// cannot be read is named on standard error with its variable
// (WALL_PRIVATE_DATA), and the run goes on.
int Check_Installation();

// An RGB triple from the text of a colour variable: exactly three numbers
// (sscanf "%d%d%d") give rgb, anything else (NULL too) gives the default.
// Returns 1 when the text was taken, else 0.
int Colour_From_Variable(const char *text, const int fallback[3], int rgb[3]);
// A number from the text of a setting variable (sscanf "%d"); NULL or no
// number gives the fallback.
int Setting_From_Variable(const char *text, int fallback);

// The screen of an interactive run, start-up steps from the graphics mode
// to the help files: graphics mode, mouse, palette, colours and settings,
// shared screen settings, help, close handler and frame title, main sheet
// and button bar.  Returns 0, or 1 when the graphics mode did not open
// (nothing else done).
int Set_Up_Screen();

// The main screen's sheet over the whole screen with its button bar, as the
// set-up leaves it for Edit_Main_Screen (which undefines it when it
// returns): the job run defines it again to go back to the main screen.
void Define_Main_Sheet();

// The whole run up to its end: returns the exit code that the process ends
// with.  After an interactive run Main_State.graphics_open says that
// Exit_Program must close the graphics.
int Wall_Program(int argc, const char *const *argv);

// The one exit routine: closes the sheets and the graphics mode and ends
// the process with Main_State.exit_code.  Also the signal sheet's abort.
[[noreturn]] void Exit_Program();

// The desktop's close request.  With unsaved edits (wall/sheets/
// unsaved_edits.h) it asks "Änderungen speichern?": Ja confirms every open
// sheet and ends as "speichern und beenden" does (the sheets unwind to the
// main screen, which saves), Nein ends with code 0 without saving,
// Abbrechen goes back to where the user was.  Without edits it asks
// "Aktuelle Bearbeitung abbrechen?"; on yes the exit code becomes 0 and
// Exit_Program runs, on no the run goes on.
void Close_Request_Handler();

// Screen effects and help of the main module that nothing calls.
void Wipe_Screen_Grid(int colour);
void Wipe_Screen_Diagonal();
void Show_Global_Help();

// For tests: Main_State back to the start.
void Reset_Main_State();
