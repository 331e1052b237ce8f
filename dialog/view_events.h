// The event step of the views: one step of mouse and key handling for a
// view whose escape area the sheet reported, and the animated scroll that
// brings a rectangle of the content into sight.  The views themselves are
// in dialog/view.h.
//
// Owns no state of its own: the step writes into the view's record (scroll
// position) and into the variables and targets the elements bind.
#pragma once

// One step of interaction with the view, called when Edit_Prop_Sheet returns
// the code of the escape area over it.  Runs hover tracking while no button
// is down; with the left button down, the first element under the mouse (in
// list order) acts: check boxes toggle, radio buttons take their value,
// clickable texts, action areas and bitmap buttons write into their target,
// edit fields and lists are edited (Enter moves on to the next field), a text
// area is edited until a click outside it.  Without a button the short keys
// ESC, Enter and F1 write their codes where the desktop's user settings
// switch them on.  Returns 1 when an element acted or a bound variable or
// target was written, 0 otherwise (also after a text-area edit, whose
// changes are in the caller's buffer, and for a bad handle).
int View_Handle_Events(int view);

// Scrolls the view in ten steps (30 ms apart) so that the content rectangle
// x1, y1, x2, y2 becomes visible; nothing when it is visible already.
void View_Scroll_Into(int view, int x1, int y1, int x2, int y2);
