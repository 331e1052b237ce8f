// Scrollable view areas: display lists of texts, lines, pictures and bound
// widgets laid over a scrollable area of the current property sheet.
//
// A view is one of VIEW_MAX_AREAS slots, named by its slot number.  Every
// sheet rebuilds its view on each pass of its loop: View_Clear, add the
// elements from working copies of the edited values, View_Finish,
// Edit_Prop_Sheet; the escape area over the view hands the event step its
// clicks.  Elements bind the caller's ints, doubles and text buffers by
// pointer; those pointers must stay valid until the next View_Clear.  The
// view owns copies of the texts it is given, except for the buffers of text
// edits and text areas, which stay the caller's.
//
// Coordinates are pixels.  The view rectangle is in sheet coordinates,
// element coordinates are content coordinates (0, 0 is the top-left corner of
// the scrollable content).  A handle outside 0..VIEW_MAX_AREAS-1 or naming a
// free slot makes every call a no-op (queries answer 0, View_Get_Background
// -1), so a caller that got -1 from View_Create can go on without checks.
//
// The records behind the handles are in dialog/view_internal.h, for the
// toolkit's own event step, choosers and row tables.
#pragma once

#include <cstdint>
#include <string>

// The event step (View_Handle_Events) and View_Scroll_Into.
#include "dialog/view_events.h"
#include "platform/gui_library.h"   // the font codes and style bits (RFONT_)

enum { VIEW_MAX_AREAS = 20 };

// A one-bit picture drawn at its own size in the element colour: mask rows
// of bytes_per_row bytes, the most significant bit leftmost, height rows.
struct View_Picture {
    int width;
    int height;
    int bytes_per_row;
    const unsigned char *mask;
};

// One entry of a drop-down text list: the colour the text is shown in and the
// text.  The array stays the caller's.
struct View_List_Item {
    int colour;
    const char *text;
};

// Draw callback of a custom element: the element's rectangle in screen
// pixels (left, top, right, bottom) and the user data given with it.
typedef void (*View_Draw_Callback)(int x1, int y1, int x2, int y2, void *user);

// Change callback: called after the user changed a bound value.  A check box
// or radio button passes the new int value of its variable, a list the new
// selection index (both cast to a pointer-sized value), a float edit the
// address of its double, which the callback may correct in place.  The
// result is ignored.
typedef int (*View_Change_Callback)(void *value);

// --- View slots ------------------------------------------------------------

// Takes the first free slot and registers a scrollable area of the current
// sheet on the rectangle (sheet coordinates), with a horizontal and/or a
// vertical slider when the flags are nonzero (each takes 17 pixels of the
// rectangle).  Returns the handle, or -1 after printing
// "maximale Anzahl Scrollable_View_Areas erreicht\n" on standard output when
// all slots are taken.
int View_Create(int x1, int y1, int x2, int y2, int hslider, int vslider);

// Takes a free slot without a GUI area, so that elements can be added before
// the sheet exists; View_Create_Reserved gives it its area later.  -1 and the
// same message when the table is full.
int View_Reserve();

// Creates the area and sliders of a slot taken with View_Reserve and makes
// it active; nothing for a slot that is not reserved.
void View_Create_Reserved(int view, int x1, int y1, int x2, int y2, int hslider, int vslider);

// Background colour index the view is filled with (no repaint).
void View_Set_Background(int view, int colour);
int View_Get_Background(int view);

// Frame flag: 1 draws a frame around the view.
void View_Set_Frame(int view, int flag);

// Hands the content extent and the kept scroll position to the GUI area,
// takes back the position the area accepted, enables each slider only when
// the content is larger than the view in its direction, and activates
// (repaints) the area.  Returns 0.
int View_Finish(int view);

// Frees all elements and sets the extent to 0; the scroll position the user
// set is read back first and kept, so that a rebuild does not jump.
void View_Clear(int view);

// View_Clear, then frees the slot.  The GUI area goes with its sheet.
void View_Destroy(int view);
void View_Destroy_All();

// Moves and resizes the view to the rectangle given in screen coordinates.
void View_Reshape(int view, int x1, int y1, int x2, int y2);

// Activity of the view, passed to its sliders and its area when it changes:
// 1 active and painted, anything else not painted.
void View_Set_Activity(int view, int activity);

// Short keys of the view's event step: ESC, Enter and F1 write their code
// into the target (none switches the key off).  They work only where the
// user settings of the desktop switch them on.
void View_Set_Break_Key(int view, int code, int *target);
void View_Set_OK_Key(int view, int code, int *target);
void View_Set_Help_Key(int view, int code, int *target);

// Hover options: a key press or the right button ends hover tracking; the
// tracking ends as soon as *stop is nonzero; the tracking is limited to the
// rectangle (content coordinates) instead of the whole view.
void View_Set_Key_Ends_Hover(int view, int flag);
void View_Set_Right_Ends_Hover(int view, int flag);
void View_Set_Hover_Stop_Flag(int view, int *stop);
void View_Set_Hover_Region(int view, int x1, int y1, int x2, int y2);

// --- Elements ----------------------------------------------------------------
// Each call appends one element and grows the content extent so that it fits
// with a small margin.  The calls named View_Set_... change the element added
// last and do nothing when it is of another kind.

// A text with its baseline's left end at (x, y), or its right end when align
// is 1.  The font may carry RFONT_BOLD, RFONT_FAINT and
// RFONT_SHADOW (tested in that order; the last one found wins).
void View_Add_Text(int view, int x, int y, const char *text, int font, int colour, int align);

// A text rotated by 90, 180 or 270 degrees (any other angle: not rotated).
void View_Add_Rotated_Text(int view, int x, int y, const char *text, int font, int colour, int angle);

void View_Add_Line(int view, int x1, int y1, int x2, int y2, int colour);

// A filled rectangle.
void View_Add_Rectangle(int view, int x1, int y1, int x2, int y2, int colour);

// A picture file (name relative to the program's data folder) drawn into the
// rectangle with one colour transparent.
void View_Add_Bitmap(int view, const char *file, int x1, int y1, int x2, int y2, int transparent);

// The last bitmap stays at its place in the view while the content scrolls.
void View_Pin_Last_Bitmap(int view);

// A tree-view image of the widget library (a TreeView_Image, see
// platform/widget_library.h; not copied) centred in the rectangle; an image
// without colour table is drawn in colour.
void View_Add_Image(int view, const void *image, int x1, int y1, int x2, int y2, int colour);

// A one-bit picture at its own size in the colour; the picture is not copied.
void View_Add_Picture(int view, int x, int y, const View_Picture *picture, int colour);

// A rectangle painted by the callback on every repaint.
void View_Add_Custom(int view, int x1, int y1, int x2, int y2, void *user, View_Draw_Callback draw);

// As View_Add_Custom, with user data the element owns: release(user) runs
// once when the element is freed (View_Clear, View_Cut_At_Marker,
// View_Destroy), so that each element keeps its own data for its repaints.
void View_Add_Custom_Owned(int view, int x1, int y1, int x2, int y2, void *user, View_Draw_Callback draw,
                           void (*release)(void *user));

// A check box (label may be none) toggling *value between 0 and 1 while
// *enabled is nonzero.
void View_Add_Checkbox(int view, int x, int y, const char *label, int font, int colour, int *value, int *enabled);

// A radio button writing own_value into *variable while *enabled is nonzero;
// shown on while *variable equals own_value.
void View_Add_Radio(int view, int x, int y, const char *label, int font, int colour, int own_value, int *variable,
                    int *enabled);

// Tree-view images (TreeView_Image, not copied) drawn centred at (x - 13,
// y - 3) in place of the built-in marks of the last check box or radio
// button; a NULL image leaves that state its built-in mark.
void View_Set_Choice_Images(int view, const void *checked, const void *unchecked);

// A text that writes value into *target when clicked; highlighted while
// *target equals value.  The event step resets the target at its next click.
void View_Add_Clickable_Text(int view, int x, int y, const char *text, int font, int colour, int align, int highlight,
                             int value, int *target);

// An invisible area that writes value into *target when clicked.
void View_Add_Action_Area(int view, int x1, int y1, int x2, int y2, int value, int *target);
void View_Set_Action_Cursor(int view, int cursor);
void View_Set_Action_Tooltip(int view, const char *text, int font, int colour, int flag);

// An edit field showing *number with the printf format; the field holds as
// many characters as the format makes of 0.0.  Font 0 is the default font.
void View_Add_Float_Edit(int view, int x, int y, double *number, const char *format, int font, int colour,
                         int *enabled);

// An edit field working in the caller's buffer; the editable length is the
// buffer's string length now (callers pad it with blanks).
void View_Add_Text_Edit(int view, int x, int y, char *buffer, int font, int colour, int *enabled);
void View_Set_Text_Edit_Width(int view, int chars);

// A drop-down choice of count items shown in a field of width_chars
// characters; a selection outside 0..count-1 is set to 0.
void View_Add_List(int view, int x, int y, const View_List_Item *items, int font, int width_chars, int count,
                   int *selection, int *enabled);

// A drop-down choice of picture cells cut from a strip file (items stacked,
// column 0 enabled look, column 1 disabled look).
void View_Add_Picture_List(int view, int x, int y, const char *strip, int cell_width, int cell_height, int count,
                           int option, int *selection, int *enabled);

// The text shown instead of the value of the last float or text edit while
// it is disabled.
void View_Set_Disabled_Text(int view, const char *text);

// The change callback of the last check box, radio button, float edit or
// list.
void View_Set_Change_Callback(int view, View_Change_Callback callback);

// A button cut from a strip of four cells of w x h pixels (disabled, normal,
// hovered, pressed) starting at row strip_y of the strip file; a click
// writes code into *target while *enabled is nonzero.  cursor is the mouse
// shape shown over it (0 none).  Returns 0, or -1 when there is no view.
int View_Add_Bitmap_Button(int view, int x, int y, int w, int h, const char *strip, int strip_y, int transparent,
                           int cursor, const char *tooltip, int code, int *target, int *enabled);

// A marker element, and the cut that removes the first marker with the key
// and everything added after it (nothing when no marker has the key).
void View_Add_Marker(int view, std::intptr_t key);
void View_Cut_At_Marker(int view, std::intptr_t key);

// A multi-line text area editing the caller's buffer of capacity + 1 bytes.
void View_Add_Text_Area(int view, int x1, int y1, int x2, int y2, char *buffer, int capacity, int colour,
                        int background, int frame, int *enabled);
void View_Set_Text_Area_Font(int view, int font);

// A zeroed heap buffer of n + 1 bytes (counted, release with Mem_Release)
// holding the first n characters of the text, or a single newline when the
// text is none; the buffer for View_Add_Text_Area.  NULL when n is negative.
char *New_Text_Buffer(const char *text, int n);

// --- Queries and scrolling ---------------------------------------------------

void View_Size(int view, int *width, int *height);
void View_Get_Extent(int view, int *width, int *height);
void View_Get_Screen_Origin(int view, int *x, int *y);
void View_Get_Scroll_Position(int view, int *x, int *y);
void View_Update_Scroll_Position(int view);
void View_Get_Scroll_Fraction(int view, double *fx, double *fy);

// Stores the scroll position as fractions 0..1 of the scroll range; a
// negative fraction leaves that direction.  The next View_Finish applies it.
void View_Set_Scroll_Fraction(int view, double fx, double fy);

// Moves the scroll position by *dx, *dy within the scroll range and writes
// back the moves really made.  The next View_Finish applies it.
void View_Scroll_By(int view, int *dx, int *dy);

// Width in pixels of the first n characters of the text in the current font.
int Text_Prefix_Width(const char *text, int n);

// --- Painting and hover ------------------------------------------------------

// Paints the whole view into the screen rectangle L, T, R, B (clipped to it)
// for the scroll position sx, sy.
void View_Paint(int sx, int sy, int left, int top, int right, int bottom, int view);

// Hover tracking while no button is down: highlights bitmap buttons, sets
// the cursor shapes and shows the tooltips of the elements under the mouse.
// Returns when the mouse leaves the view or a button, wheel or key event
// arrives.
void View_Hover(int view);
void View_Track_Hover(int view);

// Shows (show nonzero, text given) the tooltip near the mouse or removes the
// one shown.  Only one tooltip is shown at a time.
void View_Tooltip(const char *text, int show);

// --- Sheets around a view ----------------------------------------------------

// The path of a picture of the installation: the name inside the private
// data folder (CurOb_Privat_Datapath), or the name alone without one.
std::string Private_Picture_Path(const char *name);

// Closes a movable sheet with its one view: the centre follows the moves
// the user gave the sheet (Inquire_Prop_Sheet_Displacement), the view is
// destroyed and the sheet undefined.
void View_Close_Sheet(int view, int *centre_x, int *centre_y);

// Frees every view and forgets the colours and settings looked up once per
// run.  For tests.
void View_Reset_For_Tests();
