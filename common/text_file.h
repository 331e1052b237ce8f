// Routines shared by the readers and writers of the system's text files:
// blocks found by keyword, texts between « and » (bytes 0xAE, 0xAF) or other
// delimiters, lines and numbers, trimming, padding and bounded copying.  All
// texts are code page 437.  Every reader is bounded by its buffer: a long
// line, a text without its closing byte or a file that ends inside a token is
// cut, never written past the buffer.
//
// Module state owned here: the static result buffers of Trim_Blanks and
// Pad_Text.
#pragma once

#include <cstdio>
#include <string>

// --- Keyword lines ---------------------------------------------------------

// Rewinds the file and reads it in lines (pieces of at most 510 characters);
// the first piece starting with the keyword gives 1, the file standing behind
// that piece; 0 at the end of the file or for a NULL file or keyword.  When
// number is not NULL and an integer follows the keyword, it is stored there;
// otherwise *number is left as it is.
int Keyword_Line(const char *keyword, FILE *file, int *number);

// Reads lines from the current position (from the start when from_start is
// nonzero) until a line (piece) of exactly min(strlen(text), 100) characters
// equals the first that many characters of text, the rest of its line
// skipped: 1, the file standing at the next line.  0 at the end of the file
// and for a NULL file or a NULL or empty text.
int Find_Line_Prefix(FILE *file, const char *text, int from_start);

// Skips the rest of the line and its line feed; returns that character (EOF at
// the end).
int Skip_Line(FILE *file);

// --- Quoted and delimited texts --------------------------------------------

// Skips blanks, tabs and line feeds; a next character other than « (consumed)
// gives "" and 0.  Otherwise reads up to » into buffer (100 bytes) and returns
// the length; without » within 99 characters the text is the first 99 and the
// result 99 (the rest stays unread).  The end of the file ends the text.
int Read_Quoted(FILE *file, char *buffer);
// As Read_Quoted with up to 255 characters in a buffer of 256 bytes; » or the
// end of the file ends the text; the length, -1 when there was no «.
int Read_Quoted_Text(FILE *file, char *buffer);
// Writes «text» (NULL as ""); 1 for a NULL file or a failed write, else 0.
// The text is written without the bytes « and » and without line ends, so
// that Read_Quoted gives it back whole and the fields behind it stay in step.
int Write_Quoted(FILE *file, const char *text);
// The text without the bytes « and » and without line feeds and carriage
// returns: what may stand between the quote bytes, so that an outside text
// can neither end the quote nor the line early.  NULL gives "".
std::string Clean_Quoted_Text(const char *text);
// -1 for a NULL file or buffer or a size of 0 or below.  Reads the next
// non-blank character; when it is the opening one, reads up to size - 1
// characters until the closing one or the end of the file, skipping the rest
// up to the closing one when the buffer is full.  The text is always
// terminated; returns its length (0 when the first character was another).
int Read_Delimited(FILE *file, char *buffer, int size, int opening, int closing);
// Writes opening, text (NULL as ""), closing; 1 for a NULL file or a failed
// write, else 0.  A closing character inside the text is left out, so that
// Read_Delimited gives the text back whole.
int Write_Delimited(FILE *file, const char *text, int opening, int closing);
// The next character that is not a blank, tab or line feed (CR counts as a
// line end too); EOF at the end.
int Next_Nonblank_Char(FILE *file);

// --- Lines and numbers -----------------------------------------------------

// fgets into buffer; removes one final line feed (and a CR before it); NULL for
// a NULL buffer or file, a size of 0 or below, or the end of the file.
char *Read_Text_Line(char *buffer, int size, FILE *file);
// -1 for a NULL buffer or a size below 1; "" and 1 for a NULL file; else reads
// up to the line feed or the end of the file, at most size - 1 characters (the
// rest of a longer line skipped, a CR before the line feed dropped); returns
// the length + 1.
int Read_Line(FILE *file, char *buffer, int size);
// Reads one line (up to 199 characters; the rest of a longer line is read as
// the next line) and takes up to n numbers from its blank-separated words; the
// first word that is no number ends the reading; missing values are 0.
// Returns 1, or 0 (all n values 0) for a NULL file or values or at the end of
// the file.
int Read_Double_Line(FILE *file, double *values, int n);
// The same with integers in C notation (decimal, 0x hexadecimal, 0 octal).
int Read_Int_Line(FILE *file, int *values, int n);
// 0 for a NULL argument or n of 0 or below; reads up to n values (" %lf"),
// the values not read are 0; returns the number read.
int Read_Doubles(FILE *file, double *values, int n);
// The same with " %i".
int Read_Ints(FILE *file, int *values, int n);

// --- Texts -----------------------------------------------------------------

// A copy of at most 511 characters in a static buffer without trailing blanks;
// returns the address of its first non-blank character (only ' ' counts).
// NULL counts as "".  The next call overwrites the buffer.
const char *Trim_Blanks(const char *text);
// Length without trailing blanks (only ' '); 0 for NULL.
int Trimmed_Length(const char *text);
// In place: flag 2 removes trailing white space, flag 1 leading white space;
// returns the new length; 0 for NULL or "".
int Trim_Text(char *text, int flags);
// Copies at most size - 1 characters of source (NULL = "") into destination;
// flags 1 and 2 trim as Trim_Text, flag 4 pads with blanks to size - 1
// characters.  Returns the length; 0 for a NULL destination or a size of 0 or
// below.
int Copy_Text_Fitted(const char *source, char *destination, int size, int flags);
// A copy of exactly width characters (0..511), cut or padded with blanks, in a
// static buffer that the next call overwrites.  NULL counts as "".
const char *Pad_Text(const char *text, int width);
