// The two building blocks of every export object that the family's programs
// exchange with the desktop environment's tools (actions/export_blocks.h):
// the object header, which names an object and identifies it by type,
// number and ID, and the parameter arrays, three growable arrays of ints,
// doubles and texts.  Both are written as text: numbers blank-separated,
// texts between « and » (bytes 0xAE, 0xAF), a header comment as a text
// block (dialog/text_block.h) closed by the line "#EOC".
//
// Owns the records Export_Object_Header and Export_Param_Arrays.  No module
// state; the static empty text of the queries is a constant.
//
// Readers of outside files: a count read from a file sizes an allocation
// only within EXPORT_PARAM_COUNT_LIMIT, a name within EXPORT_NAME_MAX and a
// text within EXPORT_TEXT_MAX characters; anything beyond, a text without
// its closing quote and a file cut inside the record refuse the record as
// damaged (result 0, nothing kept).
#pragma once

#include <cstdio>

enum {
    // Entries per array that a file may declare: far above any object of
    // the family (a bar carries a few dozen values).
    EXPORT_PARAM_COUNT_LIMIT = 100000,
    // Characters of a header name (read into a buffer of 200 bytes).
    EXPORT_NAME_MAX = 199,
    // Characters of a text of the parameter arrays.
    EXPORT_TEXT_MAX = 99,
    // Bit of a header's flag word (the second number after its name): a
    // comment block follows the header.
    EXPORT_HEADER_HAS_COMMENT = 1,
    // Read_Param_Arrays flag: the arrays get the counts read from the file.
    EXPORT_COUNTS_FROM_FILE = 1,
};

struct Export_Object_Header {
    int type;       // header type, written in hexadecimal
    int number;
    int id;
    char *name;     // owned, or NULL
    char *comment;  // owned header comment, or NULL
};

struct Export_Param_Arrays {
    int int_count;      // never negative; 0 while ints is NULL
    int double_count;
    int string_count;
    int *ints;          // owned
    double *doubles;    // owned
    char **strings;     // owned array of owned texts (each may be NULL)
};

// --- Header -----------------------------------------------------------------

// Zeroes all five fields (nothing freed).  1; 0 for NULL.
int Init_Export_Header(Export_Object_Header *header);
// Sets type, number and ID and replaces the name by a copy (NULL: no name).
// 0 for NULL or when the copy fails (the old name then stays); 0 and one
// line on standard output, nothing set, for a name holding «, », a line
// feed or a carriage return, which the block could not give back.
int Set_Export_Header(int type, int number, int id, const char *name, Export_Object_Header *header);
// Frees name and comment; both become NULL.
void Free_Export_Header(Export_Object_Header *header);
// Frees the old comment and takes text over (ownership passes; a heap text
// of the tagged allocator or of Read_Text_Block).  1; 0 for NULL header.
int Set_Export_Header_Comment(char *text, Export_Object_Header *header);
// "0x%x %d «name» ID flag" and, with a comment, its text block and "#EOC".
// 1 when written; 0 for NULL, a name longer than EXPORT_NAME_MAX or holding
// «, », a line feed or a carriage return (it could not be read back) or a
// failed write.
int Write_Export_Header(FILE *file, const Export_Object_Header *header);
// Reads a header written so (the type decimal or "0x" hexadecimal; ID and
// flag 0 when the line lacks them).  0 for NULL, a missing or out-of-range
// number, a missing name, a name longer than EXPORT_NAME_MAX, without its
// closing quote or holding « or a line end, a damaged comment block or a comment without its "#EOC";
// the header is then zeroed with nothing kept.
int Read_Export_Header(FILE *file, Export_Object_Header *header);

// --- Arrays -----------------------------------------------------------------

// Zeroes the record (nothing freed).  1; 0 for NULL.
int Init_Param_Arrays(Export_Param_Arrays *arrays);
// Sizes the three arrays (a negative size counts as 0): size 0 frees an
// array, new entries are 0, 0.0 or NULL, texts beyond a smaller size are
// freed.  0 for NULL, a size above EXPORT_PARAM_COUNT_LIMIT or a failed
// allocation, that array and its count then as they were.
int Resize_Param_Arrays(Export_Param_Arrays *arrays, int ints, int doubles, int strings);
// Frees the arrays and every text, and zeroes the record.
void Free_Param_Arrays(Export_Param_Arrays *arrays);
// All ints and doubles 0, every text freed (NULL); the counts stay.
void Clear_Param_Arrays(Export_Param_Arrays *arrays);
// target := a copy of source (NULL source: target emptied).  0 for a NULL
// target, a failed allocation or text copy.
int Copy_Param_Arrays(Export_Param_Arrays *target, const Export_Param_Arrays *source);
// 1 when some int or double is not 0 or some text is not NULL.
int Param_Arrays_Nonzero(const Export_Param_Arrays *arrays);
// Entry index; 0, 0.0 for a negative index, one beyond the count or a
// missing array or record.  Get_Param_String gives the entry (which may be
// NULL) or, in those cases, the static empty text.
int Get_Param_Int(const Export_Param_Arrays *arrays, int index);
double Get_Param_Double(const Export_Param_Arrays *arrays, int index);
const char *Get_Param_String(const Export_Param_Arrays *arrays, int index);
// For each kind with an output and a count above 0: the first
// min(count, stored) values from the arrays, the rest from the defaults
// (when given) or 0, 0.0, the static empty text.  0 for a NULL record.
int Get_Param_Values(const Export_Param_Arrays *arrays, int *int_out, const int *int_defaults, int int_count,
                     double *double_out, const double *double_defaults, int double_count, const char **text_out,
                     const char *const *text_defaults, int text_count);
// For each kind with values: grows the array (never shrinks it) to the count
// or, with a target map, to its largest index + 1, then stores entry i of
// the values (or source map[i]) at i (or target map[i]); negative indexes
// skip the entry; texts are stored as copies (a NULL text leaves NULL).
// 0 for a NULL record, a failed sizing or text copy; 0 and one line on
// standard output, nothing stored, when a text to store holds «, », a line
// feed or a carriage return (the block could not give it back whole).
int Set_Param_Values(Export_Param_Arrays *arrays, const int *ints, const int *int_source, int int_count,
                     const int *int_target, const double *doubles, const int *double_source, int double_count,
                     const int *double_target, const char *const *texts, const int *text_source, int text_count,
                     const int *text_target);
// Reads the arrays into an empty record.  The three counts are read from
// the file, except that a negative count argument skips that count (the
// file then holds none of that kind).  With EXPORT_COUNTS_FROM_FILE the arrays get the
// counts read; otherwise the count arguments, and values beyond them are
// read and dropped.  1 when all were read.  0 for NULL, a count read that
// is negative or above EXPORT_PARAM_COUNT_LIMIT, a value that is missing,
// no number or (a double) not finite, a text longer than EXPORT_TEXT_MAX,
// without its closing quote or holding « or a line end (a missing opening
// quote gives the empty text); the record is then freed and zeroed.
int Read_Param_Arrays(FILE *file, int int_count, int double_count, int text_count, Export_Param_Arrays *arrays,
                      int flags);
// The count line, the ints (" %d"), the doubles (" %.6e" where its seven
// digits give the value back, else the shortest text that does), each text
// on a line of its own between « and ».  1 when written; 0 for a NULL file,
// a text longer than EXPORT_TEXT_MAX or holding «, », a line feed or a
// carriage return, or a failed write.
int Write_Param_Arrays(FILE *file, const Export_Param_Arrays *arrays);
