// EC 1 group of a national annex: the snow and wind tables of EN 1991 as
// the wind and snow program uses them.  Unlike the other groups it is not
// part of the annex file: the table layouts come from "TRVN-Tabs.def" in
// the folder NAD under DATA, the values of the built-in annexes from
// "TRVN-Tabs.val" beside it, those of user annexes from "TRVN-NADs.def" in
// DRAM.  Owns EC1_Table_Set and its heap table definitions.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

enum {
    EC1_TABLE_COUNT = 10,
    // Largest table a definition file may give (data/README.md: the shipped
    // tables have at most 5 columns and 5 rows); a larger one is damage.
    EC1_MAX_COLUMNS = 20,
    EC1_MAX_ROWS = 50,
    EC1_WORD_MAX = 64  // the word after the counts, with its terminating zero
};

// One table definition with the values of the active annex.
struct EC1_Table {
    std::string title;       // first line after the "#TAB" line
    std::string text;        // second line
    std::string value_text;  // the line after "~TAB n" in a value file; empty: none
    bool has_value_text = false;
    std::string word;        // the word after the counts
    int columns = 0;
    int rows = 0;
    int values_present = 0;  // 1 when values were read for the active annex
    int rect1[4] = {0, 0, 0, 0};
    int rect2[4] = {0, 0, 0, 0};  // x1, y1 relative to rect1's x1, y1
    std::vector<double> values;   // columns x rows, row by row
};

struct EC1_Table_Set {
    int variant;    // 1 or 2
    int switch_a;   // from the "~DATA" line
    int switch_b;
    int list[EC1_TABLE_COUNT];            // the numbers of the "~TAB99" line
    EC1_Table *tables[EC1_TABLE_COUNT];   // table n at [n - 1]; NULL: not defined
};

// Reads the definitions of "%DATA%\NAD\TRVN-Tabs.def" into set (tables it
// held before are freed).  Returns the number of tables read.  A "#TAB"
// line numbered outside 1 .. 10 is skipped; a definition that is cut, or
// whose counts lie outside 1 .. EC1_MAX_COLUMNS and 1 .. EC1_MAX_ROWS, or
// whose word is longer than EC1_WORD_MAX - 1 characters, ends the reading
// (the tables before it stay) with one line on stderr naming the file.
int Read_EC1_Table_Defs(EC1_Table_Set *set);

// Switches A and B := 2, every table's values dropped, then the values of
// "EC-Standardparameter" from "TRVN-Tabs.val".
void Read_EC1_Standard_Values(EC1_Table_Set *set);

// The values of an annex: file number n not 0 from "%DRAM%\TRVN-NADs.def",
// else from "%DATA%\NAD\TRVN-Tabs.val".
void Load_EC1_Values(int n, const char *name, EC1_Table_Set *set);

// Reads the entries of name (an entry whose name line begins with name)
// from the value file path; 0 when the file does not open, else 1.
int Read_EC1_Value_File(const char *path, const char *name, EC1_Table_Set *set);

// Reads one value block up to the next line starting "#NAD" (consumed) or
// the end of the file.  A table's values are taken only whole: a block of
// a table the set does not define is skipped; one with a number missing or
// not finite leaves the table without values (one line on stderr).
// Returns 1 when it ended at a "#NAD" line, else 0.
int Read_EC1_Values(FILE *stream, EC1_Table_Set *set);

// Variant 2 and the values of table 9 dropped when header is not 0, else
// variant 1 and table 8 dropped; returns that table (NULL: not defined).
EC1_Table *Set_EC1_Variant(EC1_Table_Set *set, int header);

// Writes the value block (from "~DATA" on); the result of the last write,
// negative as soon as one failed.
int Write_EC1_Values(FILE *stream, const EC1_Table_Set *set);

// Writes the whole entry of name into "%DRAM%\TRVN-NADs.def", appended
// (append not 0) or as a new file.  The store is replaced through the file
// writer (synced): the old entries and the new one, or, failing, the store
// as it was.  0 when written, -1 otherwise.
int Save_EC1_Values(int append, const char *name, const EC1_Table_Set *set);

// 1 when the sets differ: values for other tables, values more than 0.0001
// apart, other switches or list (the variant is not compared); else 0.
int Compare_EC1_Values(const EC1_Table_Set *a, const EC1_Table_Set *b);

// For every table target defines: source's values when it has them (as
// far as both tables reach; the rest 0), marked present, value text
// "benutzerdefiniert, editierbar"; otherwise no values.  Then the list
// and the two switches.
void Copy_EC1_Values(EC1_Table_Set *target, const EC1_Table_Set *source);

// Frees every definition; the set then holds no tables.
void Free_EC1_Tables(EC1_Table_Set *set);

// Loads the entry "DIN 1055-(4+5)" of "TRVN-Tabs.val" into the active
// annex's EC 1 group.
void Load_DIN1055_EC1_Values();
