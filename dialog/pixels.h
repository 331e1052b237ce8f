// Pixel drawing helpers: lines, thick lines, polygons, circles, rectangles,
// arrows, hatch patterns, dimension lines, axis crosses, aligned texts and
// field grounds drawn at once on the GUI library's pixel layer, through one
// module-wide world-to-pixel transform; the zooming rectangle of a popup,
// two popups of picture buttons, the "optische Kontrolle" button and the
// lightening of a colour.  Nothing is stored for repainting.
//
// Module state owned here: the transform (origin, angle, scales), the line
// width and style, and the last cursor position inside each picture popup.
//
// Colour indexes below 0 that the helpers pass (-1 desktop background, -6
// read-only text, -9 normal text) are the desktop colours of GetQVSColor.
#pragma once

// ---- transform and state ------------------------------------------------------

// World point (x0, y0) maps to pixel (0, 0); angle turns the world axes
// (radians); sx, sy are pixels per world unit.  Start: 0, 0, 0, 1, 1.
void Px_Set_Transform(double x0, double y0, double angle, double sx, double sy);
double Px_Get_Scale_X();
double Px_Get_Scale_Y();
// X = (cos a (x - x0) + sin a (y - y0)) sx, Y = (cos a (y - y0) - sin a (x - x0)) sy,
// in place.
void Px_To_Pixel(double *x, double *y);
// The inverse of Px_To_Pixel, in place.
void Px_To_World(double *x, double *y);
// Both given: Px_To_Pixel; only x: x sx; only y: y sy (lengths).
void Px_To_Pixel_Opt(double *x, double *y);
// Pixel distance of the two transformed points.
double Px_Pixel_Distance(double x1, double y1, double x2, double y2);
// Line width in pixels (0 draws no lines) and the GUI library's line style
// (0 solid), passed on to pxSLn.
void Px_Set_Line_Width(int width);
void Px_Set_Line_Style(int style);
int Px_Get_Line_Style();
// For tests: the start transform, width 1, style 0, popup positions unset.
void Px_Reset_State();

// ---- drawing (world coordinates) -------------------------------------------------

// Width 1 pxLine; width above 3 or a solid style pxTkLn; width 2 or 3 with
// a dashed style as many parallel pxLines, offset +1, 0, -1 pixel across the
// line's main direction, each starting its dash pattern anew.
void Px_Line(double x1, double y1, double x2, double y2);
// A dot for width/2 (rounded half up) below 2, else a filled 72-gon of that
// radius in pixels.
void Px_Point(double x, double y);
// A filled quadrilateral width/2 (world units) on each side of the segment;
// with a pattern (16 rows) the pattern fills it and solid filling follows.
void Px_Thick_Segment(double x1, double y1, double x2, double y2, double width, const int *pattern);
void Px_Rect_Outline(double x1, double y1, double x2, double y2);
void Px_Rect_Outline_Centred(double cx, double cy, double w, double h);
void Px_Rect_Fill(double x1, double y1, double x2, double y2);
void Px_Rect_Fill_Centred(double cx, double cy, double w, double h);
// Fills in the desktop background (-1); the foreground colour is kept.
void Px_Rect_Clear(double x1, double y1, double x2, double y2);
// 72 lines / a filled 72-gon, vertices every 5 degrees.
void Px_Circle(double cx, double cy, double r);
void Px_Disc(double cx, double cy, double r);
void Px_Polygon_Outline(int n, const double xs[], const double ys[]);
void Px_Polygon_Fill(int n, const double xs[], const double ys[]);
// Shaft from 1 to 2 and a head at 2: head length at most the segment's,
// head width at most the head length; filled 1 a filled triangle, else two
// strokes.
void Px_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int filled);
// Two filled arrows along the turned axes from (x0, y0), of x length and y
// length pixels at the scale, with their labels.
void Px_Axis_Cross(double x0, double y0, const char *x_label, const char *y_label, double x_length, double y_length,
                   double angle, double scale);
void Px_Axis_Cross_Ext(double x0, double y0, const char *x_label, const char *y_label, int unused1, int unused2,
                       double x_length, double y_length, double angle, double scale);
// A dimension line with its two extension lines (extension pixels long) and
// the main and raised texts over its middle, running along the line and
// never upside down.  Mode 0: y1, y2 are pixels;
// mode 1: x1, x2 are pixels; other modes: all world values.
void Px_Dimension_Line(int mode, double x1, double y1, double x2, double y2, const char *main_text,
                       const char *raised_text, double extension);
// The texts of a length dimension: nothing (returns 0) below 0.01; below
// 1 m centimetres ("87" with a raised "5" for 0.875), else metres with two
// decimals ("1.23", "1.24" from 1.2375 on, a raised "5" for a half
// centimetre).  Returns 1 with main (16 bytes) and raised (2 bytes) filled.
int Px_Length_Texts(double length, char main[16], char raised[2]);
// The segment's length as dimension texts (above), then Px_Dimension_Line.
void Px_Length_Dimension(int mode, double x1, double y1, double x2, double y2, double extension);
// Fill patterns (pxSUFA): dots, arcs, vertical lines every 4 pixels.
void Px_Pattern_Dots();
void Px_Pattern_Arcs();
void Px_Pattern_Lines();

// ---- texts --------------------------------------------------------------------

// At the transformed point in the font (selected and restored); bold draws
// once more one pixel to the right.
void Px_Text(double x, double y, const char *text, int font, int bold);
void Px_Text_Plain(double x, double y, const char *text, int font);
void Px_Text_Bold(double x, double y, const char *text, int font);
// Ending at the transformed point; the font bit RFONT_BOLD means bold.
void Px_Text_Right(double x, double y, const char *text, int font);
// Anchored in a 10-pixel box around the point: horizontal 1 right, 4
// centred, else left; vertical 0 top, 4 centred, else bottom.
void Px_Text_Anchored(double x, double y, const char *text, int font, int vertical, int horizontal);
// At pixel X, Y in the colour (font and colour restored).
void Px_Text_Coloured(int X, int Y, const char *text, int font, int colour);
// At pixel X, Y in the colour of a control state: -1 read-only (-6), 0 the
// desktop background (-1), any other the normal text (-9); restored.
void Px_Text_State(int X, int Y, const char *text, int font, int state);
// Text width in the font without the bold bit, + 3, + 2 when bold.
int Px_Label_Width(const char *text, int font);

// ---- field grounds and others (pixels) ------------------------------------------

// The ground of a field of w characters at X, Y (the text's baseline):
// (X - 1, Y + 3) .. (X + 8 w, Y - 10).  The default form uses the desktop
// background and keeps the foreground colour.
void Px_Field_Ground(int X, int Y, int w, int colour);
void Px_Field_Ground_Default(int X, int Y, int w);
// A rectangle that grows in six steps from the start to the end rectangle,
// each drawn and removed again (XOR).
void Px_Zoom_Rectangle(int sx1, int sy1, int sx2, int sy2, int ex1, int ey1, int ex2, int ey2);

// A popup of picture buttons.  The picture strip is a BMP file with all
// button pictures side by side (row popup) or one above the other (column
// popup); grey 192, 192, 192 is transparent.
struct Picture_Popup {
    int anchor_x = 0, anchor_y = 0;  // where the popup grows from
    int left = 0, top = 0;           // the popup's screen position
    const char *title = "";
    int button_width = 0, button_height = 0;
    int count = 0;                       // buttons
    const char *const *comments = nullptr;  // count comment texts, or NULL
    const char *strip = nullptr;         // picture strip file, or NULL
};
// The chosen button 1..n, 99 for a click outside (or beside the buttons),
// -1 when the sheet returns n + 1.  Each popup remembers the cursor
// position inside it for the next time.
int Px_Picture_Popup_Row(Picture_Popup popup);
int Px_Picture_Popup_Column(Picture_Popup popup);
// A button of the current sheet with the eye picture (35 x 20) and the
// comment "optische Kontrolle"; returns its handle.
int Add_Visual_Check_Button(int X, int Y, int code);

// ---- colours -----------------------------------------------------------------------

// The colour with its HLS lightness raised by percent (lowered for a
// negative percent), in place: hue wrapped, lightness and components
// clamped, so white stays white (common/colour.h).
void Lighten_RGB(int *r, int *g, int *b, double percent);
// The palette index nearest to the lightened colour of the index.
int Lighten_Colour(int colour, double percent);

// A row of bits: count, value, a zero and (count + 7) / 8 zeroed bytes on
// the heap (freed by Px_Bit_Row_Free).
struct Px_Bit_Row {
    int count = 0;
    int value = 0;
    int spare = 0;
    unsigned char *bits = nullptr;
};
void Px_Bit_Row_Init(Px_Bit_Row *row, int count, int value);
void Px_Bit_Row_Free(Px_Bit_Row *row);
