// Versioned token files: text files of blank-separated tokens whose layout
// is versioned twice, one data version for the file and one structure
// version per nested block, so that a reader reads every older file (items a
// block's version does not contain yet take their defaults).  The material
// code library keeps its files in this form.
//
// Layout: " %lf  # Datenversionsnummer" line; per block a line
// " %lf # Strukturversionsnummer" and its items, each written as one blank,
// the value, one blank; records end with a line break; "# ..." comment
// lines may stand between tokens.  Item letters: c character, d double
// ("%e"), i 32-bit integer, s word without blanks, t text (blanks written as
// the byte 0x8C, the empty text as the marker "!º$%&/()=?").  Long texts are
// an i item with the length n and n raw bytes behind its blank.
//
// Reading outside files: before each token every byte below '!' is skipped
// and a '#' skips its whole line.  A token that is not of its item's kind,
// an item longer than the caller's buffer (size - 1 bytes), a token longer
// than 65536 bytes, a long text beyond 1048576 bytes and the end of the file
// are read failures (result 1): nothing is written past a buffer, and the
// caller abandons the file.  A version newer than the caller can read is
// refused with a message (result 2).  Any stream works as input, a memory
// stream (fmemopen) too.
//
// Module state owned here: the input and the output stream (borrowed; the
// caller opens and closes them) and the version stack of 20 entries (entry 0
// the data version, 1..19 the nested structure versions).
#pragma once

#include <cstddef>
#include <cstdio>

// --- Reading -------------------------------------------------------------------

// Makes stream the input, empties the stack and reads the data version into
// entry 0.  1 when no number can be read, -1 when it is exactly -1, 2 when
// it is greater than newest (after "Alte Programmversion -> kann Daten nicht
// lesen!" through Common_Message), else 0.
int Read_Data_Version(FILE *stream, double newest);
// Opens a block: top + 1 and the next number read into it.  1 when no number
// can be read (the top stays raised) or when 19 blocks are open already (the
// top stays where it is); 2 when it is greater than newest (after the
// message); else 0.
int Push_Structure_Version(double newest);
// Closes the innermost block (top - 1; never below the data version).
void Pop_Structure_Version();
double Current_Structure_Version();
void Set_Current_Structure_Version(double v);
// Reads one item of the type letter into destination (size bytes; for c, s
// and t a text buffer, for d a double, for i an int) when since is not
// greater than the current version; otherwise nothing is read and the
// default applies (c, s, t the empty text; d default; i default rounded half
// away from zero).  0 done; 1 for another letter, a token that cannot be
// read or does not fit.  A c item reads the next byte of 0x21 and above
// (a '#' there starts a comment).
int Read_Versioned_Item(void *destination, size_t size, char type, double since, double default_value);
// Reads one item and discards it; nothing when since is greater than the
// current version.  1 for another letter or a token that cannot be read.
int Skip_Versioned_Item(char type, double since);
// Skip_Versioned_Item with since = the current version.
int Skip_Current_Item(char type);
// With Round_To_Decimals(current - since, 2) >= 0 reads a t item (1 when it
// cannot be read or does not fit); otherwise copies default (cut to size),
// or the empty text for a NULL default.  0 done.
int Read_Versioned_Text(char *destination, size_t size, double since, const char *default_text);
// Frees *text (Tagged_Free), then with the same version test reads a long
// text: n = 0 gives NULL, 0 < n <= 1048576 a new text of n bytes (free it
// with Tagged_Free).  An older file gets a copy of default (NULL stays NULL;
// a default longer than 1048576 bytes fails).  0 done; 1 on any failure,
// with *text NULL.
int Read_Versioned_Long_Text(char **text, double since, const char *default_text);
// The next token as an integer; 1 when none can be read.
int Read_Int_Item();
// The default rounded half away from zero when since is greater than the
// current version; else Read_Int_Item.
int Read_Versioned_Int(double since, double default_value);
FILE *Versioned_Input();
long Tell_Input_Position();
// Sets the input to offset bytes from its start; 0 done, else nonzero.
int Seek_Input_Position(long offset);
// The reverse t conversion in place: 0x8C becomes a blank, then a text that
// is a single blank becomes empty; returns the length before that last rule.
int Markers_To_Blanks(char *text);

// --- Writing (each returns 1 when the item cannot be written, else 0) ---------

int Write_Data_Version(FILE *stream, double v);
int Write_Structure_Version(double v);
// Counterpart of Pop_Structure_Version for writing; writes nothing.
void Leave_Structure_Version();
// Writes one item.  1 for another letter and for items the reader could not
// read back: a c byte below '!' or '#', an s word that is empty, holds a
// byte below '!' or starts with '#', a t text that holds a control byte
// (below 0x20) or the blank marker 0x8C, starts with '#', or is the
// empty-text marker.  t texts are cut to 254 characters.
int Write_Versioned_Item(const void *value, char type);
// c '*', d -1.0, i 0, s and t "***".
int Write_Placeholder_Item(char type);
int End_Versioned_Record();
// "# text" and a line break; the text ends at its first line break.
int Write_Comment_Line(const char *text);
// The length (0 for NULL) as an i item, the raw bytes and a line break; 1
// when there is no output stream, a byte cannot be written, or the text is
// longer than the reader takes (1048576 bytes; nothing written then).
int Write_Versioned_Long_Text(const char *const *text);
FILE *Versioned_Output();
// The t conversion in place for a caller's own use: an empty text becomes
// one blank first (the buffer must hold 2 bytes), then blanks become 0x8C;
// returns the length.
int Blanks_To_Markers(char *text);
