// The paragraph writer of the listing: flowing text in "#SHOWPARA" blocks.
// Callers set attributes (font, space before, alignment, tab stops, line
// spacing) whenever they like and write text with Paragraph_Printf; the writer
// itself opens the block, writes a continuation break when the attributes
// changed, and keeps track of an open text line.  Paragraph_End closes the
// paragraph.  Besides: the low-level block writers for paragraphs built by
// hand, picture graphic heads, embedded pictures, the picture-information
// service, the comparison signs of check lines and a small formatting buffer.
// The block formats are those of platform/listing_words.h.
//
// Module state owned here: the one writer state of the program (current and
// last-written attributes, their change counters, the tab stops, the state
// 0..3), the default options of embedded pictures and the buffer of
// Format_Temp.  Paragraph_Writer_Reset_For_Tests returns all of it to the
// start.
#pragma once

#include <cstdint>
#include <cstdio>

#include "listing/listing_format.h"

// A writer of caption or tab-stop lines inside an attribute block; nonzero
// result means success.
typedef int (*Para_Line_Writer)(FILE *stream, intptr_t user_data);

// The attributes of one paragraph, copied by value.
struct Paragraph_Attributes {
    uint32_t flags;               // alignment bits 0x188 and 0x2000 from the caller
    Para_Line_Writer line_writer_1;
    Para_Line_Writer line_writer_2;
    int font;                     // 4
    double space_before;          // consumed once
    double extra_value;           // written under bit 0x800
    uint32_t space_unit;          // unit words, all 2 by default
    uint32_t extra_unit;
    double pair_value_1;          // written under bit 0x20
    double pair_value_2;
    uint32_t pair_unit_1;
    uint32_t pair_unit_2;
    double line_spacing;          // 1.0
    int int_pair[2];              // written under bit 0x200
    Para_Line_Writer tab_writer;
    intptr_t user_data;           // handed to the three writers
};

// Flag bits of the attribute block.
enum Para_Flag {
    PARA_LINE_WRITER_1 = 0x1,
    PARA_LINE_WRITER_2 = 0x2,
    PARA_SPACE_BEFORE = 0x10,
    PARA_PAIR = 0x20,
    PARA_TABS = 0x40,
    PARA_INT_PAIR = 0x200,
    PARA_LINE_SPACING = 0x400,
    PARA_EXTRA_VALUE = 0x800,
    PARA_ALIGNMENT_MASK = 0x188,
    PARA_LAST_BLOCK = 0x2000,
};

// Flag bits of a break word.
enum Para_Break_Flag {
    PARA_BREAK_CONTINUES = 0x4,
    PARA_BREAK_BOTH_ALIGNED = 0x100,
    PARA_BREAK_SPACE = 0x1000,
    PARA_BREAK_LAST = 0x2000,
};

// A break word: its flag word and a space with its unit word.
struct Para_Break {
    uint32_t flags;
    double space;
    uint32_t space_unit;
};

// Largest number of tab stops in a list.
enum { PARA_MAX_TABS = 100 };
// Longest text of one Paragraph_Printf call, terminator included.
enum { PARA_TEXT_MAX = 1000 };

// The default attributes: font 4, unit words 2, line spacing 1, all else 0.
Paragraph_Attributes Paragraph_Defaults();

// ---------------------------------------------------------------------------
// Attribute setters and getters.  Each initialises the writer when it has
// not been used yet; none writes anything.  "State" results are the writer
// state before the call: 0 unused, 1 ready, 2 paragraph open, 3 line open.
// ---------------------------------------------------------------------------

// Current attributes := defaults, tab stops removed, counts as a change.
Paragraph_Attributes Paragraph_Reset();
int Paragraph_Set_Font(int font);                 // returns font
int Paragraph_Add_Space(double space);            // current space_before += space
int Paragraph_Flag_Last_Block();                  // written flags |= 0x2000
int Paragraph_Set_Value(double value);            // extra_value
int Paragraph_Set_Spacing(double spacing);        // line_spacing
void Paragraph_Set_Pair_First(double value);
int Paragraph_Set_Pair_Second(double value);
int Paragraph_Get_Font();
double Paragraph_Get_Value();
double Paragraph_Get_Spacing();
double Paragraph_Get_Pair_First();
double Paragraph_Get_Pair_Second();
// flags := (flags without 0x188) | (alignment & 0x188); returns the new flags.
uint32_t Paragraph_Set_Alignment(uint32_t alignment);

// With n > 0 and positions given: up to 100 tab stops (more count as 100),
// unit words from units, or the single unit word for all when units is NULL;
// returns the number set.  With n <= 0 or no positions: removes the tab stops
// (nothing at all when there are none) and returns the old count.
int Paragraph_Set_Tabs(uint32_t unit, const uint32_t *units, const double *positions, int n);
// position > 0: one single tab stop, returns the unit word; otherwise removes
// the tab stops (nothing when there are none) and returns the old count.
int Paragraph_Set_Tab(uint32_t unit, double position);
// Removes the tab stops (nothing when there are none); the old count
// (-1 stands for one single tab stop).
int Paragraph_Clear_Tabs();

// ---------------------------------------------------------------------------
// Text and paragraph.
// ---------------------------------------------------------------------------

// Formats the text (bounded; a text of 1000 characters or more is refused
// with -1 and nothing written) and writes it into the open paragraph,
// opening one or writing a continuation break first as the attributes need.
// Each "\n" ends a text line; a text not ending in "\n" leaves its line open
// for the next call.  0 on success; -1 without a stream or when a write
// fails (the state stays as far as it got).  An empty text only opens the
// paragraph.
int Paragraph_Printf(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));

// Closes an open paragraph: line break when a line is open, "#END_OF_TEXT",
// the ending break word.  Returns the result of that write (0 or -1); -1 when
// no paragraph was open or the stream is absent.  In every case the current
// attributes become the defaults and the tab stops are removed.
int Paragraph_End(FILE *stream);

// ---------------------------------------------------------------------------
// Low-level block writers.  Each returns -1 when the stream is absent or a
// write fails; 0 on success unless said otherwise.
// ---------------------------------------------------------------------------

// The attribute block of the record (the defaults when NULL); with head set,
// preceded by an empty line and "#SHOWPARA".  The computed flag bits come
// from the record's contents; a line writer returning 0 fails the write.
int Write_Para_Attributes(FILE *stream, const Paragraph_Attributes *attributes, int head);
int Write_Para_Head(FILE *stream, const Paragraph_Attributes *attributes);
// The break word: bit 0x1000 set exactly when the space is nonzero (then the
// space line follows), bit 0x4 for a continuation (end == 0); an end is
// followed by "-1".
int Write_Para_Break(FILE *stream, const Para_Break *brk, int end);
// A continuation break followed by the attribute block without head.
int Write_Para_Continue(FILE *stream, const Para_Break *brk, const Paragraph_Attributes *attributes);
// An ending break and "-1".
int Write_Para_End(FILE *stream, const Para_Break *brk);
int Write_Minus_One(FILE *stream);      // "-1"
int Write_End_Of_Text(FILE *stream);    // "#END_OF_TEXT"
int Write_Graphic_End(FILE *stream);    // "0" and an empty line
// The tab-stop lines of the current tab stops.  Line-writer convention:
// nonzero on success, 0 on failure; user_data is not used.
int Write_Para_Tabs(FILE *stream, intptr_t user_data = 0);
// "0x2" and the line of unit code and position.
int Write_Single_Tab(FILE *stream, uint32_t unit, double position);

// ---------------------------------------------------------------------------
// Picture graphics and picture information.
// ---------------------------------------------------------------------------

// The head of a picture graphic block.
struct Picture_Graphic {
    uint32_t flags;               // written as "-999 %d " before the mode when nonzero
    Para_Line_Writer line_writer_1;  // captions 1..3 (flag line included)
    Para_Line_Writer line_writer_2;  // captions 4..6
    int mode;                     // 1
    double window[4];             // 0 10 0 5
    double extra;                 // 50, written when mode is 3
    double window_2[4];           // written first when flags has 0x10000
    intptr_t user_data;
};
Picture_Graphic Picture_Graphic_Defaults();

// Two empty lines, "#SHOWGRAFIC", the two caption blocks ("0 0 0" for a
// missing writer), the mode line, the window lines (the defaults for NULL).
int Write_Picture_Graphic_Head(FILE *stream, const Picture_Graphic *picture);

// Options of an embedded picture (item 75).
struct Embedded_Picture_Options {
    uint32_t flags;   // 0x10/0x20: k; 0x1: pair a b; 0x2/0x4/0x8: pair c d; 0x1000: file bytes
    int k;
    double a, b;
    double c, d;
};
// The module's default options (flags 0, all values 0).
Embedded_Picture_Options Embedded_Picture_Defaults();

// Item 75 for the picture file (the module defaults when options is NULL).
// With flag 0x1000 only the path's extension (from its last '.') is written
// as the name and the file's bytes follow in braces as lower-case hex, 64
// bytes to a line; a file that cannot be opened gives -1 and nothing is
// written.  The name is cleaned of quote bytes and line feeds.
int Write_Embedded_Picture(FILE *stream, double width, double height, const char *path,
                           const Embedded_Picture_Options *options);

// What the picture-information tool reports of a picture.
struct Picture_Info {
    char name[21];
    int width;
    int height;
    int resolution;   // 300
    double value_1;
    double value_2;
};
// The module default: name "???", 0 x 0, resolution 300, values 0.
Picture_Info Picture_Info_Defaults();

// "RBL_GRAPHIC_Picture_Info", the name between the quote bytes, "%d %d",
// "%d" and "%.4f %.4f" lines (the module default for NULL).  Nonzero on
// success, 0 on failure.
int Write_Picture_Info(FILE *stream, const Picture_Info *info);
// Fills info with the defaults, then reads the record from file; 1 when every
// field was read, 0 otherwise.  A name longer than 20 characters keeps its
// first 20; a first word longer than 99 characters does not match.
int Read_Picture_Info(FILE *file, Picture_Info *info);
// Runs the picture-information tool (EXEC\Pictrel.exe) on the picture with a
// temporary result file and reads the result; 1 on success, 0 when there is
// no picture, no temporary name, no EXEC folder or no readable result.  The
// temporary file is always removed.
int Get_Picture_Info(const char *picture, Picture_Info *info);

// ---------------------------------------------------------------------------
// Small services.
// ---------------------------------------------------------------------------

// Compared in single precision: "<", ">" or, when equal, the sign <= (0xF3).
const char *Relation_Sign_LE(float a, float b);
// ">", "<" or, when equal, the sign >= (0xF2).
const char *Relation_Sign_GE(float a, float b);

// Formats into one module buffer of 100 bytes that the next call overwrites;
// a text of 100 characters or more gives "".
const char *Format_Temp(const char *format, ...) __attribute__((format(printf, 1, 2)));

// For tests: the writer back to its unused state (0), picture defaults back.
void Paragraph_Writer_Reset_For_Tests();
// For tests: the writer state 0..3.
int Paragraph_Writer_State();
