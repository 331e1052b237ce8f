// The widget kit: a thin layer over the view elements of dialog/view.h with
// which the pages of the kit's sheets are filled.  It keeps a current view,
// font and colours so that its calls need only positions and texts, measures
// labels that carry the kit's inline markup, adds labels, symbol labels with
// subscripts, links, text fields and radio buttons that grey out with a state
// flag, and remembers the rectangle of the field added last.  It also keeps
// the value bindings that live as long as an open sheet level (ints edited
// through double cells, values held within a range, values shown scaled),
// draws the framed status field of the sheets and runs the always-called
// hover function that shows field comments and roll-over pictures (the
// records of dialog/kit_buttons.h).
//
// Owns (module state): Kit_State, Last_Field_Rect, the indentation values
// and level colours, the three binding tables with their level marks, the
// sheet level counter, and the hover state (shown comment box and roll-over
// with their saved screens).  The hover views, roll-over records and comment
// records are in dialog/kit_internal.h.
//
// State flags: an int read through a pointer, 1 enabled, 0 disabled (grey
// text, RGB 198, 195, 198), -1 read-only.  A NULL state pointer counts as 1.
#pragma once

#include <cstdarg>

#include "platform/gui_library.h"   // the font codes and style bits (RFONT_)

// Capacities of the bounded tables; a registration beyond them is refused
// with a message (Print_Message) and never written past the table.
enum {
    KIT_BINDING_CAPACITY = 99,    // each of the three binding tables
    KIT_MAX_SHEET_LEVELS = 5,     // nested sheets of the kit
    KIT_PRINTF_MAX = 255,         // characters of a formatted label
    KIT_UNREGISTERED_INT = -99999999,
};

struct Kit_State {
    int view;          // -1 none
    int font;          // font code with the style bits
    int text_colour;   // colour index of enabled texts
    int fill_colour;   // colour index of filled areas
    int view_x1, view_y1;   // the view's corner in its sheet; -1000 unknown
    int view_x2, view_y2;   // the far corner, from the same hover entry
    int *sheet_x, *sheet_y; // the host's sheet displacement, or NULL
    int page_area;          // escape area of the page that owns the view
};

struct Kit_Field_Rect {
    int x1, y1, x2, y2;
    int state;
};

// Read access for the kit's own modules and tests.
const Kit_State &Kit_Current();
const Kit_Field_Rect &Last_Field_Rect();
void Set_Last_Field_Rect(int x1, int y1, int x2, int y2, int state);

// --- State and views ---------------------------------------------------------

// Makes the view current and resets the comment and roll-over counts, the
// font (RFONT_NORMAL), the colours (black text, white fill) and the view corner
// (-1000); then takes owner, corner and displacement pointers from the last
// hover entry of this view (they keep their old values when none matches).
void Kit_Select_View(int view);
int Kit_Get_View();
void Kit_Set_Font(int font);
int Kit_Get_Font();
void Kit_Set_Text_Colour(int colour);
int Kit_Get_Text_Colour();
void Kit_Set_Fill_Colour(int colour);
int Kit_Get_Fill_Colour();
// The grey of disabled texts, Nearest_RGB_Color(198, 195, 198).
int Kit_Grey();
// Text colour for a state flag: grey for 0, the text colour otherwise.
int Kit_State_Colour(const int *state);

void Kit_Reset_Indent();
void Kit_Set_Indent_Offset(double offset);
void Kit_Set_Indent_Step(double step);
// level * step + offset, truncated.
int Kit_Indent_X(int level);
void Kit_Reset_Level_Colours();
// Entry i (0..2; 3 or more sets entry 2) of the light or dark triple.
void Kit_Set_Level_Colour(int i, int colour);
void Kit_Set_Level_Colour_Dark(int i, int colour);
// Entry 2 when x >= offset + 2 step, 1 when x >= offset + step, else 0.
int Kit_Level_Colour(int x);
int Kit_Level_Colour_Dark(int x);

// --- Measuring -----------------------------------------------------------------

// Width in pixels of a label with the kit's markup (0xCE and a code letter
// open a part, the next 0xCE and a letter close it: B bold text counts, C a
// colour word, a blank and the text counts the text, other parts count
// nothing) in the current GUI font.  0 for NULL.
int Label_Text_Width(const char *text);
// Label_Text_Width in the font without style bits, + 3 (+ 2 with style
// bits); a text that measures 0 gives only the 2 (or 0).
int Kit_Label_Width(const char *text, int font);
// The largest Kit_Label_Width of count texts stride bytes apart, truncated
// to a multiple of 8, + 33; 33 for count 0.
int Kit_Label_Column_Width(const char *first, int stride, int count, int font);

// --- Labels and fields ---------------------------------------------------------
// x, y in view pixels (texts: left end of the baseline).  Each returns its
// width in pixels.  The members marked "needs a view" add nothing and return
// 0 while the kit has no view; the others hand the view on (the view calls
// ignore a bad handle) and return the width.

int Kit_Add_Label(int x, int y, const char *text, int state);
int Kit_Add_Label_If_View(int x, int y, const char *text, const int *state);  // needs a view
int Kit_Add_Label_Centred(int centre_x, int y, const char *text, const int *state);
// Horizontal anchor 1: x is the right end, 4: the centre, else the left
// end; vertical anchor 0: baseline y + 9, 4: y + 5, else y.  Needs a view.
int Kit_Add_Label_Aligned(int x, int y, const char *text, int vertical, int horizontal, const int *state);
// Centred on the middle of the current view's hover rectangle (its width
// from View_Size when the view has no hover entry).  Needs a view.
int Kit_Add_Label_View_Centred(int y, const char *text, const int *state);
// Formatted text, at most 255 characters (longer texts are cut), in the text
// colour.  Needs a view.
int Kit_Printf_Label(int x, int y, const char *format, ...) __attribute__((format(printf, 3, 4)));
// Heading in the shadowed style: width in the font without style bits + 5,
// 2 without text.  Needs a view.
int Kit_Add_Heading_Label(int x, int y, const char *text, const int *state);
int Kit_Printf_Heading_Label(int x, int y, const char *format, ...) __attribute__((format(printf, 3, 4)));
// Small variant of the current font (bit 2).  Needs a view.
int Kit_Add_Small_Text(int x, int y, const char *text, const int *state);
// Small bold heading (bits 0x10002): small width + 5, 2 without text.
int Kit_Add_Small_Heading(int x, int y, const char *text, const int *state);
// A label that, while *state is nonzero, writes value into *target when
// clicked (action area (x, y - 10)..(x + width, y), hand cursor 18).
int Kit_Add_Link(int x, int y, const char *text, int value, int *target, const int *state);
int Kit_Add_Link_If_View(int x, int y, const char *text, int value, int *target,
                         const int *state);  // needs a view
// Symbol in RFONT_NORMAL (bold RFONT_NORMAL | RFONT_BOLD with a bold current font) and subscript in
// RFONT_SMALL (RFONT_SMALL | RFONT_BOLD) one pixel lower right after it.
int Kit_Add_Symbol_Label(int x, int y, const char *symbol, const char *subscript, const int *state);
int Kit_Add_Symbol_Label_If_View(int x, int y, const char *symbol, const char *subscript,
                                 const int *state);  // needs a view
int Kit_Add_Symbol_Label_Bold(int x, int y, const char *symbol, const char *subscript,
                              const int *state);  // needs a view
// Symbol and subscript with the current style bits, anchored as
// Kit_Add_Label_Aligned on their total width.
int Kit_Add_Symbol_Label_Anchored(int x, int y, const char *symbol, const char *subscript, int vertical, int horizontal,
                                  const int *state);
int Kit_Add_Symbol_Label_Anchored_If_View(int x, int y, const char *symbol, const char *subscript, int vertical,
                                          int horizontal,
                                          const int *state);  // needs a view
// Symbol, subscript and an exponent 5 pixels higher right after the symbol.
// Needs a view.
int Kit_Add_Symbol_Label_Sub_Sup(int x, int y, const char *symbol, const char *subscript, const char *exponent,
                                 const int *state);
// A text edit on the caller's buffer at (x + 7, y) in font 0, editable only
// for state 1; sets Last_Field_Rect.  Width: text width + 16, 13 without
// text.  Needs a view.
int Kit_Add_Text_Field(int x, int y, char *buffer, int unused, const int *state);
// Pads the buffer in place with blanks to n characters (the buffer must hold
// n + 1 bytes), then as Kit_Add_Text_Field.
int Kit_Add_Padded_Text_Field(int x, int y, char *buffer, int n, const int *state);
// Padded to max(length, visible) characters, visible characters wide;
// returns visible * 8 + 19.  The buffer must hold that many + 1 bytes.
int Kit_Add_Text_Field_Visible(int x, int y, char *buffer, int length, int visible, const int *state);
// A radio button at (x + 20, y), its label bold while on and enabled; sets
// Last_Field_Rect.  Needs a view.
int Kit_Add_Radio(int x, int y, const char *label, int own_value, int *variable, const int *state);

// --- Sheet levels and value bindings -------------------------------------------
// Bindings belong to the sheet level they were registered on (0 outside any
// sheet).  Registering again on the same level finds the existing entry.

// The nesting depth of the kit's open sheets, 0..5.
int Kit_Sheet_Level();
// Opens one more level and returns it; a sixth is refused with a message
// and -1 (the depth stays 5).
int Kit_Push_Sheet_Level();
// Closes the innermost level (its bindings must have been settled); nothing
// at depth 0.
void Kit_Pop_Sheet_Level();

// The double cell that edits the int on the current level.  A registered
// int first takes its cell's value rounded half away from zero.  With the
// table full the int is not registered (message once per refusal) and a
// spare cell holding its value is returned, so the field shows the value but
// an edit does not reach the int.
double *Kit_Int_Mirror(int *value);
// When the int is registered on any level: the int and its cell take value.
void Kit_Set_Mirrored_Int(int *value, int new_value);
// The int's value when registered on any level, else -99999999.
int Kit_Get_Mirrored_Int(const int *value);

// A float edit "%8.1f" at (x + 7, y) on the density, held within 500..2200
// by its change callback on the current level.  Returns 79.
int Kit_Add_Density_Field(int x, int y, double *value, const int *state);
// Change callback: a value registered on the current level is clamped to its
// range.  Returns 0.
int Clamp_Range_Callback(void *value);
// Registers a range on the current level (not again when registered there).
// 1 when registered now or before, 0 when the table is full (message).
int Kit_Register_Range(double *value, double minimum, double maximum);

// Shows the value in display units for the rest of the current sheet level:
// on its first registration on the level the value is multiplied by the
// factor, and the level's settling divides it again.  Returns 1 when the
// value is registered (now or before), 0 when it is not and so keeps its
// units: a factor of exactly 1, no sheet open (level 0), or the table full
// (message).
int Kit_Register_Scaled_Value(double *value, double factor);

// Steps 1 and 2 of settling a level: the level's scaled values are divided
// by their factors and dropped, its int mirrors round their cells into the
// ints and are dropped while remove_mirrors is nonzero.
void Kit_Settle_Level_Values(int level, int remove_mirrors);
// Step 1 alone: the level's scaled values divided and dropped.
void Kit_Settle_Level_Scaled(int level);
// Drops the level's int mirrors without writing their ints.
void Kit_Drop_Level_Mirrors(int level);
// Drops the range checks of the level.
void Kit_Drop_Level_Ranges(int level);

// The kit's current view, font, colours and hover entry, for a sheet that
// opens over another one and gives the outer sheet its kit back when it
// closes (the hover records are the view's and are rebuilt by its redraw).
Kit_State Kit_Save_State();
void Kit_Restore_State(const Kit_State &state);
// Entries of each table (tests).
int Kit_Int_Mirror_Count();
int Kit_Range_Count();
int Kit_Scaled_Count();

// --- Drawing and hover -----------------------------------------------------------

// A text in a framed field on the screen: frame style > 0 draws a sunken
// frame (inset 1 for styles 1 and 2, else 2), ground colour -10000 none,
// text colour -10000 no text, font -1 keeps the current one; alignment as
// pxBTxt.  The sheets draw their status line with style 1, alignment 209.
void Draw_Framed_Text_Field(int x1, int y1, int x2, int y2, const char *text, int alignment, int frame_style, int font,
                            int text_colour, int ground_colour);

// The always-called function while hover views are registered: shows the
// comment of the field under the mouse and the roll-over picture of the
// button under it, and takes them down when the mouse leaves.
void Kit_Hover_Function();

// Forgets every table, level and setting of the kit (and of
// dialog/kit_buttons.h), for tests.
void Kit_Reset_For_Tests();
