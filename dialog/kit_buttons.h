// The widget kit's picture-based controls: pictures that act as action
// areas, radio buttons and check boxes drawn with four pictures, buttons
// with a roll-over picture or a bold roll-over caption, multi-line comments
// shown while the mouse rests on the field added last, the family's import
// and explorer buttons, and the registration of views with the kit's
// always-called hover function (Kit_Hover_Function, dialog/kit.h).
//
// Every control writes a code into the host's target int when it is
// clicked; none starts a program or reads a file itself.  Owns: the button
// flags of the two import buttons (the button elements point to them).  The
// hover views, roll-over and comment records live in dialog/kit_internal.h.
//
// Anchors: horizontal 1 means x is the right edge, 4 the centre, else the
// left edge; vertical 2 means y is the bottom edge, 4 the middle, else the
// top edge.  Half sizes are truncated toward zero.
#pragma once

struct Rollover_Button_Record;

// 1 when the desktop variable EXEC is set and the force-set selection tool
// "Selvix.exe" in that folder is a file that may be executed, else 0.
int Force_Set_Tool_Installed();

// A picture acting as an action area: active, the picture (when given) with
// the colour transparent and an action area writing value into *target
// (hand cursor 18); inactive, only the inactive picture.  Coordinates and
// sizes are truncated.  Sets Last_Field_Rect.  Returns the width.
int Kit_Add_Picture_Action(int view, double x, double y, double height, double width, int vertical, int horizontal,
                           const char *picture, const char *inactive_picture, int colour, int value, int *target,
                           int active);
// A radio button drawn as one of four 12 x 12 pictures at (x, y - 10): on
// and enabled, off and enabled, on and disabled, off and disabled; its
// click area is a radio button with an empty label at x + 20.  Returns
// *enabled.
int Kit_Add_Picture_Radio(int view, int x, int y, int own_value, int *variable, const char *on_picture,
                          const char *off_picture, const char *on_disabled, const char *off_disabled, int *enabled);
// The same as a check box on *value ("on" = nonzero).
int Kit_Add_Picture_Checkbox(int view, int x, int y, int *value, const char *on_picture, const char *off_picture,
                             const char *on_disabled, const char *off_disabled, int *enabled);

// The family's buttons (pictures from the GUI library's picture folder).
// Each writes code into *target when clicked.
int Add_Delete_Collectives_Button(int x, int y, const char *tooltip, int code, int *target, int *enabled);
// Import of bearing forces: active only while the force-set selection tool
// is installed and *enabled is nonzero.  Returns the total width.
int Add_Member_Import_Button(int x, int y, const char *text, int code, int *target, int *enabled);
int Add_Text_File_Import_Button(int x, int y, const char *text, int code, int *target, int *enabled);
int Add_Explorer_Button(int x, int y, int code, int *target, int *enabled);

// Appends a hover view (owner: the escape area whose activity must be 1;
// the rectangle in the sheet; the host's sheet displacement).  The first
// registration installs and activates Kit_Hover_Function.  Returns the new
// count, or -1 after a message when all 20 entries are taken.
int Kit_Register_Hover_View(int owner, int view, int x1, int y1, int x2, int y2, int *sheet_dx, int *sheet_dy);
// Switches the always-called function on when flag and the hover-active
// flag are both nonzero, else off.
void Kit_Activate_Hover(int flag);
// Drops the last hover view; at 0 the hover function is switched off.
// Returns the count left.
int Kit_Unregister_Hover_View();
int Kit_Hover_View_Count();

// A picture with a roll-over picture shown while the mouse is inside it.
// Nothing (NULL) while no view is registered for hovering.  The record
// counts only when it has a roll-over picture.
Rollover_Button_Record *Kit_Add_Rollover_Picture(int view, double x, double y, double height, double width,
                                                 int vertical, int horizontal, const char *picture,
                                                 const char *inactive_picture, const char *rollover_picture,
                                                 const char *inactive_rollover, int colour, int value, int *target,
                                                 int active);
// Buttons 18 pixels high with a frame and a centred caption in font 0 that
// turns bold while the mouse is inside (active buttons only).  NULL while no
// view is registered for hovering (or the record table is full).
Rollover_Button_Record *Kit_Add_Framed_Text_Button(int view, int x, int y, int width, int vertical, int horizontal,
                                                   int caption_colour, int frame_colour, int unused,
                                                   const char *caption, int value, int *target, int active);
Rollover_Button_Record *Kit_Add_Text_Button(int view, int x, int y, int width, int vertical, int horizontal,
                                            const char *caption, int value, int *target, int active);
// The comment of the field added last (Last_Field_Rect): split at line
// feeds and after 99 characters, at most five lines; the box opens 5 pixels
// below the field (below nonzero) or above it, to the left of the field's
// centre for side 3.  Nothing while no view is registered for hovering or
// after a disabled field; a 101st comment is refused with a message.
void Kit_Set_Comment(const char *text, int below, int side);
