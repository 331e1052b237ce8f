// Screen helpers shared by the sheets: text widths in the GUI library's
// fonts, the rubber band drawn while the mouse drags a rectangle, and the
// plain style of a sheet button.
//
// Owns no state.
#pragma once

// Width in pixels of the text in the currently selected font, from the
// extent the GUI library reports (right minus left); 0 for a NULL text.
// Callers select the font around the call.
int Text_Width(const char *text);

// The same in the given font: the font is selected for the measurement and
// the previous one restored afterwards (also for a NULL text, which gives 0).
int Text_Width_In_Font(const char *text, int font);

// Rubber band: while the left button is held, draws the rectangle from
// (x0, y0) to the mouse in XOR mode with colour 2, the mouse pointer hidden,
// redrawing it as the mouse moves; on release erases it, restores the normal
// drawing mode, shows the pointer again (undoing its own hide only) and
// leaves the last mouse position in *x, *y.
void Drag_Rubber_Band(int x0, int y0, int *x, int *y);

// Resets the button's frame and action state, gives it the coloured layout
// when coloured is nonzero and its tooltip when one is given.
void Set_Button_Style(int button, int coloured, const char *tooltip);
