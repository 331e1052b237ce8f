// The message window of the message system: a one-page register sheet that
// paints the collected lines of a channel with their leading codes and
// inline markup, optionally with a check box under them, and the drawing of
// single lines in output mode 4.  Also the marked-text drawing into the
// widget kit's current view.
//
// Module state owned here: the window cursor, the window width, the window
// background, the check-box switches of the window being shown, and the
// static sheet descriptor and page of the window.
#pragma once

struct Message_Channel;

// Background of the message window: a colour index, -1 the default cream
// (RGB 255, 245, 220).
void Set_Message_Window_Background(int colour);
// The background the window paints with.
int Message_Window_Background();
// The window cursor goes back to (15, 20).
void Reset_Message_Window_Cursor();
// Where the next line goes (tests).
void Message_Window_Cursor(int *x, int *y);

// Output mode 4: draws one message line at the window cursor into the
// kit's current view and moves the cursor down.  A trailing "\n" is
// removed; leading codes "^b" (bold), "^p" (toggles the small size) and
// "^2" (a half line step, 8 pixels) are read; the rest is drawn with
// Draw_Marked_Text in RFONT_NORMAL and the codes' style, 16 pixels a line.
void Draw_Message_Window_Line(const char *text);

// Draws one line with the listing markup into the kit's current view at
// (x, y): plain parts in the current font and colour, a part opened by
// 0xCE 'B' (or 'b') in the heading style, by 0xCE 'C' (or 'c'), a colour
// number and a blank in that colour; parts of other code letters are not
// drawn; a part ends at the next 0xCE, whose letter is skipped.  Returns
// the width drawn; 0 without a view.
int Draw_Marked_Text(int x, int y, const char *text);

// What the window shows under the lines.
struct Message_Window_Request {
    const Message_Channel *channel = nullptr;
    int offer_checkbox = 0;                // the check box "Diesen Hinweis ..."
    const char *checkbox_text = nullptr;   // a check box with this label
    int *checkbox_result = nullptr;        // bound to the check box
};
// Runs the window over the channel's lines; the result of the register
// sheet (1 after OK, 0 after cancel).
int Run_Message_Window(const Message_Window_Request &request);
// The check box's label for the request (NULL without a box) and its width
// in the window's font.
const char *Message_Window_Checkbox_Label(const Message_Window_Request &request);
int Message_Window_Checkbox_Width(const Message_Window_Request &request);
// The width and height the window's page gets for the request: the widest
// line + 40 (40 without lines), at least the check box + 40, at most 800
// (a wider one gets a horizontal slider); 16 pixels a line + 50, + 70 with
// a check box.
void Message_Window_Size(const Message_Window_Request &request, int *width, int *height, int *horizontal_slider);
