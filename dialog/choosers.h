// Choosers and text editing of the views: the popups of drop-down text lists
// and picture lists, and the editor of multi-line text areas with its
// layout, caret, selection, clipboard, context menu and keys.  The event step
// (dialog/view_events.cpp) opens them; the painter draws a text area's
// contents through Text_Area_Layout.
//
// Owns: the text area being edited (at most one at a time, for the
// measuring rule and the special-character handler) and the colours looked
// up once per run.
#pragma once

#include "dialog/view_internal.h"

// --- Popups ------------------------------------------------------------------

// The popup of a drop-down text list (VIEW_LIST) whose field lies at the
// screen point (ex, ey).  Up and Down move the highlight, Enter takes it
// (result 1), any other key closes without a change; a click on a row takes
// that row (result 0).  Writes the element's selection only when an item was
// chosen.
int View_Text_List_Popup(int ex, int ey, View_Element *element);

// The popup of a picture list (VIEW_PICTURE_LIST) whose field lies at (ex, ey),
// placed within the view's vertical extent view_top..view_bottom (screen).
// Results as View_Text_List_Popup.
int View_Picture_List_Popup(int view_top, int view_bottom, int ex, int ey, View_Element *element);

// --- Text areas ----------------------------------------------------------------

// Width in pixels of the first n characters of the text under the measuring
// rule of the active text area: 8n - 3 (0 for n = 0) when its font code is
// 0, else the GUI library's extent in the current font.
int Text_Area_Extent(const char *text, int n);

// Rebuilds the line table (visual lines wrapped at the area's width) and
// draws the visible lines with the selection; the caret counts as not drawn
// afterwards.  The caller has selected the area's font and clipped to it.
void Text_Area_Layout(Text_Area_State *state);

// Erases the caret where it was drawn and draws it at its place when its
// line is visible.
void Text_Area_Draw_Caret(Text_Area_State *state);

// Places the caret at the character boundary nearest to the mouse.
void Text_Area_Caret_From_Mouse(Text_Area_State *state, int mx, int my);

// Moves the caret by characters and then by visual lines (keeping its pixel
// column); clears the selection and keeps the caret on a character of the
// text.
void Text_Area_Move_Caret(Text_Area_State *state, int chars, int lines);

// Scrolls the lines so that the caret's line is shown.
void Text_Area_Keep_Caret_Visible(Text_Area_State *state);

// Deletes the selected characters (nothing without a selection); the caret
// goes to where they began.
void Text_Area_Delete_Selection(Text_Area_State *state);

// The fill bar (length against capacity) and, when not every line is shown,
// the line scroll bar.
void Text_Area_Draw_Indicators(Text_Area_State *state);

// Edits the text area (the element of the view's record) from the click
// that started it until the left button is pressed outside it; the press
// that ended it is left for the sheet (M_LEFT stays set).  The changes are in
// the caller's buffer.
void Text_Area_Edit(View_Area *area, View_Element *element);

// Handler of the context-menu entry "Sonderzeichen" (identifier "_SPEC"):
// the character the user picks replaces the selection of the active text
// area.  Returns 0.
int Special_Character_Handler(const char *id);

// Forgets the colours and the active text area, for tests.
void Choosers_Reset_For_Tests();
