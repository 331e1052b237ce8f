// The two error channels of the program and the component's position.
// Message boxes for file errors (shown through the GUI library); the job's
// error file, a table block of the listing format into which the input check
// writes its findings and which the listing driver copies into the listing
// when a calculation stopped; and the position file that the desktop
// environment writes next to the job, from which the frame title and the
// listing head take the position number and title.
//
// Module state owned here: Position_Info, and the once-per-run set-up of the
// results-table viewer's colours and sheet parameters for Show_Error_File.
// Reset_Error_State returns both to the start (for tests).
#pragma once

#include <cstdio>

// The component's position, read from the position file; both texts empty
// until read (and when the file is missing).  The variable carries the name
// of its record, so write `struct Position_Info` for the type.
struct Position_Info {
    char pos[7];     // position number, at most 6 characters
    char title[51];  // position title, at most 50 characters
};
extern struct Position_Info Position_Info;

// ---------------------------------------------------------------------------
// Message boxes.  They only inform; the caller decides what follows.
// ---------------------------------------------------------------------------

enum Error_Box_Code {
    READ_ERROR = 101,   // "Lesefehler !!!"
    WRITE_ERROR = 102,  // "Schreibfehler !!!"
    DATA_ERROR = 103,   // "Datenfehler !!!"
};

int Read_Error_Box();    // shows "Lesefehler !!!", returns 101
int Write_Error_Box();   // shows "Schreibfehler !!!", returns 102
int Data_Error_Box();    // shows "Datenfehler !!!", returns 103
// Shows a box with the one line text, taken as it stands (not a format).
void Show_Message_Line(const char *text);
// One box for a file that could not be written: "Schreibfehler !!!" and
// under it the reason, "REASON: PATH" as it stands; returns 102.
int Write_Error_Box_Reason(const char *reason);
// The same for a file that could not be read: "Lesefehler !!!"; returns 101.
int Read_Error_Box_Reason(const char *reason);

// ---------------------------------------------------------------------------
// Error file
// ---------------------------------------------------------------------------

// Opens name behind the base path for writing and reading again (for the
// copy), holding only the table head "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", as "w+"
// and the head would.  It is written through the file writer
// (platform/file_replace.h): the findings go into a temporary beside the
// error file, and fclose puts the whole file in place; a symbolic link at
// the name is refused, never written through.  NULL when the name does not
// fit or the file is refused or cannot be made (the writer's last failure
// says why), or the head cannot be written.  The listing driver passes the
// error-file name of the job ("_NN.ERR").
FILE *Open_Error_File(const char *name);

// Writes the finding as the text line " %s\n" when file is open (the text is
// an argument, never a format), and returns code in any case.
int Error_File_Line(FILE *file, int code, const char *text);

// 1 when a stream is missing (nothing written).  Otherwise rewinds the error
// file, copies it line by line into the listing (reads of at most 199
// characters; longer lines arrive in pieces, nothing is lost), writes
// "#END_OF_TEXT\n" and returns 0.
int Copy_Error_File(FILE *listing, FILE *error_file);

// 1 without a listing.  Otherwise writes the note
// " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n" and "#END_OF_TEXT\n",
// then, with an error file, copies it as Copy_Error_File does; returns 0.
int Copy_Error_File_With_Note(FILE *listing, FILE *error_file);

// Shows the error file in the results-table viewer "Fehlermeldungen": appends
// "#END_OF_TEXT\n" at its end, rewinds, reads the table, shows and frees it.
// Nothing for a NULL file.  The colours and sheet parameters are set up once
// per run.
void Show_Error_File(FILE *error_file);

// Once per run: the viewer's colours of listing tables, the two backgrounds
// the palette index nearest to RGB 240,240,240, the frame BUTTON_CI.  Returns
// the result of the last viewer call; on later calls the set-up flag (1).
int Init_RBL_Table_Colours();

// Reads " «text»" (at most 100 characters) into buffer (101 bytes): 0 when a
// text was read, 1 otherwise (also for a NULL stream or buffer, an empty
// text, or a missing «).  Of a longer text the first 100 characters are read
// (result 0) and the rest stays in the stream.
int Scan_Quoted_Text(FILE *file, char *buffer);

// Writes "«text»\n"; the text is cleaned of the quote bytes and line feeds
// first, so that it reads back as one text.  1 on a NULL argument or a write
// error, else 0.
int Write_Quoted_Line(FILE *file, const char *text);

// ---------------------------------------------------------------------------
// Position file
// ---------------------------------------------------------------------------

// Fills Position_Info from the file at path (opened in the working folder):
// 0 when read, 1 when the file is missing or too short.  Two forms: one line
// "number:title" (a line without ':' gives only a number), or three lines of
// which the first is ignored.  Every line is read whole; the number keeps its
// first 6 characters, the title its first 50, and the rest of an overlong
// line is dropped (a damaged file never spills into the next field).  A
// trailing carriage return counts as part of the line end.
int Read_Position_File(const char *path);

// Reads the position file of the component: the first four characters of the
// identifier (all of it when shorter) followed by suffix, the position-file
// name of the job ("_NN.TXT"); the result of Read_Position_File (1 as well
// for a NULL argument).
int Read_Component_Position(const char *identifier, const char *suffix);

// ---------------------------------------------------------------------------
// Not called by the program.
// ---------------------------------------------------------------------------

// Opens the listing name behind the base path through the file writer (its
// fclose puts the whole listing in place) and writes its start:
// "#NEWPAGE\n" unless continued, RBL_setFlags(RBL_FLAGS_STANDARD), RBL_setLayout(RBL_PAGE_LAYOUT_JOB),
// "#CONTENTS\n" and " POS. %s: %s\n" with pos and title.  NULL when it cannot
// be opened.
FILE *Open_Job_Listing(const char *name, const char *pos, const char *title, int continued);

// Draws the picture of the job over the work area: fills (7, 42) ..
// (NPIXEL_X-8, NPIXEL_Y-8) with the palette index nearest to RGB 235,245,225;
// when "name.BMP" exists in the private data folder (CurOb_Privat_Datapath)
// draws it into (5, 40) .. (NPIXEL_X-6, NPIXEL_Y-6) with white transparent,
// else hands "name.RPC" (the name as given) to Draw_RPC_File at (x, y);
// finally writes the name in the grey nearest to RGB 170,170,170 at
// (NPIXEL_X-71, NPIXEL_Y-10).  The foreground colour is kept.  Nothing for a
// NULL name.
void Draw_Job_Picture(const char *name, int x, int y);

// For tests: Position_Info emptied, the viewer set-up forgotten.
void Reset_Error_State();
