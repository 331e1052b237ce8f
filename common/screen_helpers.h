// Small screen and text helpers of the desktop tools: the sign of a value,
// a zoom animation between two rectangles, a hit test of a pixel against a
// segment, code-page conversions of the German letters, HTML entities, the
// check of a file name, and a modal sheet that shows a picture.  The saved
// screen box lives in common/screen_box.h.
//
// Module state owned here: the hit tolerance (3 pixels at start), the zoom
// steps and pause (10 and 15 ms) and the result buffers of the conversions
// (512 bytes each; the next call of the same routine overwrites them).
#pragma once

// 1 for x >= 0, else -1.
int Sign_Of(double x);
// Steps and pause of Zoom_Rectangle; a negative steps value sets 10 and 15 ms.
void Set_Zoom_Steps(int steps, int pause);
// Draws an outline moving from the first rectangle towards the second, each
// in XOR and drawn twice, so the screen is as before at the end.
void Zoom_Rectangle(int x1, int y1, int x2, int y2, int X1, int Y1, int X2, int Y2);
void Set_Hit_Tolerance(int pixels);
int Get_Hit_Tolerance();
// 1 when the pixel lies within the tolerance of the segment (inside its box
// widened by the tolerance, and its distance from the segment's line at most
// the tolerance); 0 otherwise and for a segment of length 0.
int Near_Segment(int x1, int y1, int x2, int y2, int px, int py);
// Every blank becomes '?' (and back), in place; returns the length.
int Blanks_To_Question_Marks(char *text);
int Question_Marks_To_Blanks(char *text);
// A copy of at most 511 characters with the German letters converted
// between Latin-1 and code page 437.
const char *Latin1_To_Cp437(const char *text);
const char *Cp437_To_Latin1(const char *text);
// A copy with the code page 437 letters ü ä Ä ö Ö Ü ß as HTML entities;
// copying stops once the copy is longer than 503 bytes.
const char *Cp437_To_Html(const char *text);
// A copy of at most 511 characters with every apostrophe as the byte 0xB4.
const char *Apostrophes_To_Acute(const char *text);
// 1 when the name may be a file name; 0 for the empty name, "." and "..",
// and names holding \ / : * ? " < > |.  With show nonzero the reason is
// shown in a message box.
int Check_File_Name(const char *name, int show);
// A modal sheet centred on the screen with the picture (width x height
// pixels) under the title, closed by its single button.
void Show_Picture_Sheet(const char *title, const char *picture, int width, int height);
