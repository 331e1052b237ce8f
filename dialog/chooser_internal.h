// Inner pieces of the chooser module (dialog/choosers.h) that its two files
// share: the colours looked up once per run and the wait for the left
// button's release (dialog/choosers.cpp, the popups), the contents painter
// of the text areas and the area being edited (dialog/text_area.cpp, the
// text-area editor).  Not for other modules.
#pragma once

#include "dialog/view_internal.h"

namespace choosers {

struct Chooser_Colours {
    bool ready = false;
    int popup_background, popup_highlight, popup_track, black, red;
    int caret, selection, fill_bar, line_bar;
};

// The colours, looked up at the first call after the start or a reset.
const Chooser_Colours &Colours();

// Waits until the left button is up.
void Wait_Left_Release();

// Draws a text area's lines and indicators in its font; the views call it
// through View_Text_Area_Painter, so that a text area shows its lines before
// it is ever edited.
void Paint_Contents(Text_Area_State *state);

// No text area is being edited (for tests).
void Forget_Active_Area();

}  // namespace choosers
