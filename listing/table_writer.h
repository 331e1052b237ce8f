// The table writer of the listing-writer library: RblTabelle turns column
// records into one "#SHOWTABLE" block (title lines with captions, column
// titles and units, the tab positions of the column boundaries, one line
// per row, rules, a sum row), followed by the footnotes its cells used and
// free notes.  Columns hold texts, single characters, chosen reinforcement
// bars, row numbers or numbers; number columns can show their
// characteristic rows only and mark their extremes.  Around it: the
// footnote register, the options record with Write_Table, and the compact
// table of one row per item.
//
// Special values of number columns: TABLE_MINUS_INFINITY, TABLE_PLUS_INFINITY,
// TABLE_NOT_DETERMINED ("n.e."), TABLE_AUTO ("auto"), TABLE_BLANK (an empty
// cell), TABLE_DASHES ("---").
//
// Module state owned here: the column capacity, the row threshold, the
// footnote register, the current half-rule flags and key column
// (Reset_Table_Writer_For_Tests puts all back).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

constexpr double TABLE_MINUS_INFINITY = -1e100;
constexpr double TABLE_PLUS_INFINITY = 1e100;
constexpr double TABLE_NOT_DETERMINED = 2e100;
constexpr double TABLE_AUTO = 3e100;
constexpr double TABLE_BLANK = -3e100;
constexpr double TABLE_DASHES = -2e100;

// Table flags of RblTabelle.
enum Table_Flag {
    TABLE_NO_UNIT_LINE = 0x1,
    TABLE_SKIP_ZERO_ROWS = 0x2,
    TABLE_NO_Y_MOVES = 0x4,
    TABLE_EXTRA_HEAD = 0x8,
    TABLE_CHARACTERISTIC_ROWS = 0x10,
    TABLE_WIDTH_OF_LARGEST = 0x20,
    TABLE_LISTING_FLAGS = 0x40,
    TABLE_GIVEN_WIDTHS = 0x80,
    TABLE_EXTREME_ROWS = 0x100,
    TABLE_REVERSE = 0x200,
    TABLE_LISTING_FLAGS_896 = 0x400,
};

constexpr int TABLE_CAPTION_SIZE = 100;
constexpr int TABLE_TITLE_SIZE = 75;
constexpr int TABLE_KIND_SIZE = 45;

// One column.  Texts are filled bounded (Set_Table_Column_Texts).
struct Table_Column_Record {
    char caption[TABLE_CAPTION_SIZE];  // "=" continues the caption before
    char title[TABLE_TITLE_SIZE];      // "Nr"; leading "-" left, "+" right aligned
    char kind[TABLE_KIND_SIZE];        // "TXT", "CHAR", "GEW", "ZZ" or a unit text
    int width;                         // 4, the least cell width
    int decimals;                      // TXT: slot size; ZZ: first row number
    const void *values;
    int stride;                        // bytes between values when positive
    double factor;                     // 1
    int underline_mark;                // 0, -1 min, 2 |max|, -2 |min|, 3 both, else max
    int bold_mark;
    const int *row_bold_flags;
    int sum;
    const int *footnote_numbers;       // one per row; 0 no footnote
    int tab_after;                     // 1
};

// The defaults of one column record.
Table_Column_Record Table_Column_Defaults();
// Caption, title and kind, each cut to its field (NULL leaves a field).
void Set_Table_Column_Texts(Table_Column_Record *column, const char *caption, const char *title, const char *kind);

// A row of a "GEW" column.
struct Chosen_Bars_Record {
    int count;           // < 0 "---", 0 an empty cell
    int bundle;          // 2 or more: a bundle of bars
    int diameter_index;  // 0..11 into 6 8 10 12 14 16 20 25 28 32 18 22 mm
};
// The bar diameter in mm of the index; 0 for an index outside the list.
double Table_Bar_Diameter(int index);

// Resizes the array to n records with the defaults; the column capacity
// becomes n.  Returns the first record (NULL for n <= 0).
Table_Column_Record *Alloc_Table_Columns(int n, std::vector<Table_Column_Record> *columns);
// Sets the column capacity without an array (a caller with its own columns).
void Set_Table_Column_Capacity(int n);

// 0 for the kinds "TXT", "CHAR", "GEW", "ZZ"; else 1.
int Is_Numeric_Column(const Table_Column_Record *column);
// MT_String_Length less a fifth (truncated) of the characters inside sub-
// and superscript spans; 0 for NULL.
int Printed_Width(const char *text);

// Footnote register.  0 when the key is registered already; nonzero (the
// comparison of the keys) when the number is registered under another key;
// else the new entry count.  Key cut to 9, text to 199 characters.
int Register_Table_Footnote(int number, const char *key, const char *text);
int Table_Footnote_Count();
void Clear_Table_Footnotes();
// How often the cells used the entry of the number (-1 when absent).
int Table_Footnote_Uses(int number);

void Set_Table_Row_Threshold(int n);

// Row of the largest (mode 0), smallest (1), largest magnitude (2) or
// smallest magnitude (3) value over the visible rows (visibility NULL: all),
// skipping not-determined, auto, blank and dashes; the first among equals;
// -1 when none.
int Extreme_Row(int mode, int n, const double *values, const int *visibility);

// The text of one cell: kind, the column's values (contiguous), the row, the
// cell width, the column width and decimals (or slot size), the factor, the
// marks and the cell's footnote number (NULL or 0: none).
std::string Format_Table_Cell(const char *kind, const void *values, int row, int cell_width, int column_width,
                              int decimals, double factor, int underline, int bold, const int *footnote);

// What RblTabelle and Write_Table hand back.
enum Table_Write_Result {
    TABLE_WRITTEN = 0,          // written, or nothing to write
    TABLE_TOO_FEW_COLUMNS = 1,  // more columns than the capacity: nothing written
};

// Writes the table.  caption_counts (3 ints) and caption_texts go
// together; notes are written as small lines after it.  Nothing without a
// stream, columns or rows.  More columns than the capacity is a program
// error of the caller: the message is shown, nothing is written and
// TABLE_TOO_FEW_COLUMNS comes back for the caller to report.
int RblTabelle(FILE *stream, int column_count, int row_count, const Table_Column_Record *columns, const int *visibility,
               const int *rule_after, int marking_code, int flags, const int *caption_counts,
               const char *const *caption_texts, int note_count, const char *const *notes);

struct Table_Options {
    int flags = 0;
    std::vector<int> visibility;   // 1 shows the row
    std::vector<int> rule_after;   // empty: none
    std::vector<int> half_rule;    // empty: none
    int key_column = -1;
    std::vector<std::string> notes;
};
void Init_Table_Options(Table_Options *options, int row_count);
void Free_Table_Options(Table_Options *options);
// RblTabelle with the options (NULL: the defaults), marking code 0 and no
// captions; RblTabelle's result.
int Write_Table(FILE *stream, int row_count, int column_count, const Table_Column_Record *columns,
                const Table_Options *options);

constexpr int COMPACT_NAME_SIZE = 45;
constexpr int COMPACT_KIND_SIZE = 15;
struct Compact_Table_Item {
    char name[COMPACT_NAME_SIZE];
    char kind[COMPACT_KIND_SIZE];
    int width;
    int decimals;
    const void *values;   // value_count values of the kind
    double factor;
};
// Name and kind cut to their fields.
void Set_Compact_Item_Texts(Compact_Table_Item *item, const char *name, const char *kind);
// One row per item: name, kind, value_count cells.
void Write_Compact_Table(FILE *stream, int item_count, int value_count, const Compact_Table_Item *items);

// For tests: capacity 0, threshold 100, register empty.
void Reset_Table_Writer_For_Tests();
