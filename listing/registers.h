// The collecting parts of the listing-writer library: the legend of the
// symbols a listing uses, the register of the standards and papers it cites,
// and eleven categories of notes, each written into the listing at a place
// of the caller's choosing (flowing lines or a two-column list, a numbered
// list under "Literatur und Normen:", a framed box kept on one page).
// Besides, pictures from the viewer's font folder as small graphic blocks
// and the inline rule and box objects of the listing format.
//
// Every text a caller hands in is stored cut to its slot; symbol, meaning
// and literature texts are data and never a format.
//
// Module state owned here: the picture folder, the legend (75 entries), the
// literature (20 entries) and the note register (Reset_Registers_For_Tests
// empties all).
#pragma once

#include <cstdio>

constexpr int LEGEND_CAPACITY = 75;
constexpr int LITERATURE_CAPACITY = 20;
constexpr int NOTE_CATEGORIES = 11;
constexpr int NOTES_PER_CATEGORY = 100;

// The folder between the font-folder marker and a picture name (at most 99
// characters).
void Set_Picture_Folder(const char *folder);
// A picture block of the picture from the font folder (width and height in
// cm); the framed variant without the folder and with a frame.
void Write_Picture(FILE *stream, double width, double height, const char *name);
void Write_Framed_Picture(FILE *stream, double width, double height, const char *name);

void Clear_Legend();
int Legend_Count();
void Save_Legend_Count();
// Back to the saved count: the entries added since are dropped.
void Restore_Legend_Count();
// Registers the symbol with its meaning as the line "symbol╬r - meaning╬r"
// (symbol cut to 25, meaning to 200, line to 235 characters).  0 when the
// symbol is registered already, -1 when the legend is full, else the length
// of the new line.
int Add_Legend(const char *symbol, const char *meaning);
// The symbol made of a program format and the int.
int Add_Legend_Int(const char *symbol_format, const char *meaning, int value);
// The meaning made of a program format and the literature number of the
// text (which is registered when new); the symbol written as it is.
int Add_Legend_Reference(const char *symbol, const char *reference_format, const char *literature);
// Both: the symbol from its format and the int, the meaning from its format
// and the literature number.
int Add_Legend_Int_Reference(const char *symbol_format, const char *reference_format, int value,
                             const char *literature);
void Drop_Legend_Entries(int n);
// Mode 0 flowing lines in the small font, mode 1 a two-column list.
void List_Legend(FILE *stream, int mode);
void List_Legend_Flowing(FILE *stream);
void List_Legend_Table(FILE *stream);
// The text of the legend line i ("" outside the register).
const char *Legend_Line(int i);

void Clear_Literature();
// The number (from 1) of the text, registered when new (cut to 200
// characters); 0 when the register is full and the text is not in it.
int Literature_Number(const char *text);
int Literature_Count();
void List_Literature(FILE *stream);

// Opens and empties the category (0..10; others are ignored); the 2 and 3
// variants set its layout to two or three columns and the shared tab
// positions (cm).
void Open_Note_Category(int c);
void Open_Note_Category_2(int c, double p1, double p2);
void Open_Note_Category_3(int c, double p1, double p2, double p3);
int Note_Category_Open(int c);
// 0 for a category outside 0..10.
int Note_Count(int c);
// The entry k, or "?????" when k is not an entry of the category.
const char *Note_Text(int c, int k);
// Adds the formatted note (cut to 299 characters) to an open category that
// holds fewer than 100 notes; a format that is empty or blanks only adds
// no note and widens the category by one.
void Add_Note(int c, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Count := count - min(n, count); the new count.
int Drop_Notes(int c, int n);
// The category in a framed box (width in cm, negative: from the notes),
// then closed; the small variant in the small font.
void List_Note_Category(FILE *stream, int c, double width);
void List_Note_Category_Small(FILE *stream, int c, double width);

// Inline objects of text lines; fractions are clamped to 0..1.
void Rule_Markup(FILE *stream, double a, double b, double f1, double f2);
void Full_Rule_Markup(FILE *stream, double f);
void Double_Rule_Markup(FILE *stream, double f);
// Pattern 0 above 64, plus 0xF00 when coloured.
void Box_Markup(FILE *stream, int coloured, int pattern, double a, double b, double f1, double f2);
void Box_Markup_Default(FILE *stream, int coloured, int pattern);

// For tests: all registers empty, picture folder empty.
void Reset_Registers_For_Tests();
