// The part of the versioned token file that the material code library reads
// and writes its grade records with: the data-version line of a file, the
// structure-version lines of its records, and items of the kinds d (double),
// i (32-bit integer) and t (text, blanks as the byte 0x8C, the empty text as
// the marker "!º$%&/()=?").  The layout is that of the versioned token file
// of the common helpers, so files move between the two; this reader is
// stricter, because it only serves records of numbers.
//
// Reading outside files: before each token every byte below '!' is skipped
// and a '#' skips the rest of its line.  A token is at most
// CODE_TOKEN_MAX_CHARS bytes; a longer one, a number token that is not a
// whole finite number (std::from_chars, C locale whatever the process
// locale), an integer outside the 32-bit range and the end of the file are
// read failures (result 1): nothing is written past a buffer.  A version
// newer than the caller reads is refused with "Alte Programmversion -> kann
// Daten nicht lesen!" on the message channel (result 2).
//
// Module state owned here: the input and the output stream (borrowed; the
// caller opens and closes them) and the version stack (entry 0 the data
// version, at most 19 nested structure versions).
#pragma once

#include <cstddef>
#include <cstdio>

enum { CODE_TOKEN_MAX_CHARS = 255 };

// Makes stream the input, empties the version stack and reads the data
// version.  0 done; 1 no number; -1 the version is exactly -1; 2 refused
// (newer than newest).
int Code_Tokens_Read_Data_Version(FILE *stream, double newest);
// Opens a record: the next number is its structure version.  0 done; 1 no
// number, or 19 records open already (nothing pushed); 2 refused.
int Code_Tokens_Push_Version(double newest);
// Opens a record without a version line: version 0.  1 when 19 are open.
int Code_Tokens_Push_Version_Zero();
// Closes the innermost record (never below the data version).
void Code_Tokens_Pop_Version();
double Code_Tokens_Current_Version();

long Code_Tokens_Tell();
// 0 done, else nonzero.
int Code_Tokens_Seek(long offset);

// Items.  Each reads when since is not greater than the current version
// (else the default applies and nothing is read); 0 done, 1 failure.
int Code_Tokens_Read_Real(double *value, double since, double default_value);
int Code_Tokens_Read_Int(int *value, double since, int default_value);
// A t item into text (size bytes, size >= 1): a token longer than size - 1
// bytes is a failure.  An older file gives the empty text.
int Code_Tokens_Read_Text(char *text, size_t size, double since);

// Writing (each 0 done, 1 when the stream reports an error or there is
// none).
int Code_Tokens_Write_Data_Version(FILE *stream, double v);
int Code_Tokens_Write_Version(double v);
int Code_Tokens_Write_Real(double value);
int Code_Tokens_Write_Int(int value);
// t item: cut to 254 characters; a control byte (below 0x20) or a leading
// '#' could not be read back: 1 and nothing written.
int Code_Tokens_Write_Text(const char *text);
int Code_Tokens_End_Record();

// For tests: forgets both streams and empties the stack.
void Code_Tokens_Reset();
