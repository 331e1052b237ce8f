// The shared layout state of the listing-writer library (headings, value
// lines, tables, registers): page width, margins, text font, the heading
// numbering and bookmark depths, the zero-trimming switch and the ten
// y-position slots, with the small layout moves that go to the widget
// library.  Every writer of the library reads this state; headings.cpp
// changes the heading fields.
//
// Module state owned here: the one Listing_Writer_State of the run
// (Get_Listing_Writer_State; Reset_Listing_Writer_State_For_Tests puts it
// back to the start).
#pragma once

#include <cstdio>

constexpr int LISTING_HEADING_LEVELS = 6;
constexpr int LISTING_Y_SLOTS = 10;
constexpr int LISTING_NUMBER_TEXT = 100;

struct Listing_Writer_State {
    double page_width;                           // cm, 17
    float left_margin, right_margin;             // the last margins passed on
    int heading_counters[LISTING_HEADING_LEVELS];
    int numbering_depth;                         // 3
    int number_width_class[LISTING_HEADING_LEVELS];
    double number_widths[LISTING_HEADING_LEVELS];
    int bookmark_depth;                          // 2
    int bookmark_group_depth;                    // 3
    int last_group_level;                        // -1
    int numbers_off;
    int no_indent;
    char last_number_text[LISTING_NUMBER_TEXT];  // "???", at most 99 characters
    int y_slots[LISTING_Y_SLOTS];                // 1 while the slot holds a position
    int text_font;                               // 7
    int zero_trimming;                           // nonzero: Write_Listing_Paragraph trims
    int heading_output;                          // 0 while Count_Heading runs
};

Listing_Writer_State &Get_Listing_Writer_State();
// For tests: the state as at program start.
void Reset_Listing_Writer_State_For_Tests();

double Get_Page_Width();
void Set_Page_Width(double cm);
// Store the margin and pass both margins on (RBL_setMarginsCM mode 1); the
// value is stored also without a stream.
void Set_Left_Margin(FILE *stream, double cm);
void Set_Right_Margin(FILE *stream, double cm);
double Get_Left_Margin();
double Get_Right_Margin();
// Both margins stored and passed on at once.
void Set_Margins(FILE *stream, double left, double right);

// Characters of one line in the font over the width right of the left
// margin: the font's full-width count (any font outside 0..10 counts 96)
// times (page width - left margin) / page width, rounded half away from 0.
int Chars_Per_Line(int font);
int Chars_Per_Line_Current();

void Set_Text_Font(int font);
int Get_Text_Font();
void Set_Zero_Trimming(int on);
int Get_Zero_Trimming();

// Layout moves; each does nothing without a stream.  A line is 0.38 cm, a
// small line 0.286 cm.
void Advance_Lines(FILE *stream, double n);
void Reserve_Lines(FILE *stream, double n);
void Reserve_Small_Lines(FILE *stream, double n);
void Move_Y_Position(FILE *stream, double cm);
void Y_Position_Mode4(FILE *stream);

// Stores the y position in the first free slot and returns it; -1 without a
// stream, or when all ten are taken (then the message of the full slots goes
// to standard output, once per call).
int Store_Y_Position(FILE *stream);
// Back to the slot's position when the slot is in use, then the slot is
// free; a slot outside 0..9 is ignored.
void Restore_Y_Position(FILE *stream, int slot);
// Back to the slot's position; the slot stays in use.
void Peek_Y_Position(FILE *stream, int slot);
void Free_Y_Position(int slot);
void Free_All_Y_Positions();
