// The widget kit's drawing in model coordinates: a module-wide viewport
// transform (origin, angle, scale) turns model points into pixels of the
// kit's current view (dialog/kit.h), and lines, outlines, filled
// rectangles, circles, arcs, polygons, a filled disc, filled polygons and a
// dimension mark are added to that view as elements of dialog/view.h.  On
// the same transform rest the underlined and boxed labels, the kit's check
// box, and the column heads and legend of a table of factors.
//
// Owns (module state): Viewport_Transform.  Each filled polygon's points
// belong to its own view element (freed with it), so a later polygon never
// changes what an earlier one paints.  Factor_Header records are the
// caller's; their column arrays are counted heap blocks (common/memory.h).
//
// Model to pixel: X = (s x - x0) cos a + (s y - y0) sin a,
//                 Y = (s y - y0) cos a - (s x - x0) sin a;
// pixel values handed to the view are rounded half away from zero.
#pragma once

struct Viewport_Transform {
    double x0, y0;     // origin shift in pixels, subtracted after scaling
    double angle;      // radians
    double scale;      // pixels per model unit
    int lines;         // lines are added only while 1
};

const Viewport_Transform &Viewport_Current();

void Viewport_Set(double x0, double y0, double angle, double scale);
double Viewport_Scale();
// Convert a point in place.
void Viewport_To_Pixel(double *x, double *y);
void Viewport_To_Model(double *x, double *y);
// Distance in pixels between the converted points (not rounded).
double Viewport_Pixel_Distance(double x1, double y1, double x2, double y2);
void Viewport_Set_Lines(int on);

// Geometry in model units, in the kit's text colour (lines) or fill colour
// (filled shapes).  Lines, outlines, circles, arcs, polygons and dimension
// marks need the line switch; filled rectangles, discs and polygons do not.
void Viewport_Line(double x1, double y1, double x2, double y2);
void Viewport_Rect_Outline(double x1, double y1, double x2, double y2);
void Viewport_Fill_Rect(double x1, double y1, double x2, double y2);
// 72 lines through the points at 0, 5, ..., 355 degrees.
void Viewport_Circle(double cx, double cy, double r);
// Points at a1 + 5 degrees k while below a2, joined (not closed); nothing
// unless a2 > a1.  The span must stay below 360 degrees.
void Viewport_Arc(double cx, double cy, double r, double a1, double a2);
// Closed outline through the count points.
void Viewport_Polygon(int count, const double *xs, const double *ys);
// Filled disc made of inscribed rectangles.
void Viewport_Disc(double cx, double cy, double r);
// Filled polygon of count points (3 or more paint) in the fill colour; the
// element keeps its own copy of the pixel points.
void Viewport_Fill_Polygon(int count, const double *xs, const double *ys);
// Dimension mark between two points: the line running 5 pixels past both,
// and at each point a cross line from 5 pixels before it to length pixels
// beyond it.  Mode: which coordinates are view pixels to be converted first
// (0 the two y values, 1 the two x values, 3 all four, else none).  A single
// pixel coordinate is converted as unrotated ((X + x0) / s); all four go
// through the full inverse transform.
void Viewport_Dimension_Line(int mode, double x1, double y1, double x2, double y2, double length);

// Labels of the kit in view pixels (0 and nothing without a view).
// Underlined: text width + 9 (6 without width), less 2 without style bits.
int Kit_Add_Underlined_Label(int x, int y, const char *text, const int *state);
// In a box of the fill colour: text width + 11 (8 without), less 2 without
// style bits.
int Kit_Add_Boxed_Label(int x, int y, const char *text, const int *state);
// The kit's check box at (x + 20, y), label bold while on and enabled,
// editable only for state 1; sets Last_Field_Rect.  Width 13 without label,
// else label width + 25 (22 when it measures 0), less 2 without style bits.
int Kit_Add_Checkbox(int x, int y, const char *label, int *value, const int *state);

// --- Column heads of a table of factors -------------------------------------

struct Factor_Column {
    char heading[101];   // legend text
    char symbol[51];
    char subscript[11];
    char unit[21];       // second head line
    int x;               // offset from the head's x
    int spare;
    int width;
    int gap;             // space after the column
};

struct Factor_Header {
    int reserved0, left;    // the columns start at left + 8
    int flags[5];
    int count;              // columns in use
    Factor_Column *columns; // room for capacity columns
    int line_end;           // -1 or less none; else the underline reaches it
    int capacity;           // columns the array holds (Factor_Header_Add's limit)
};

// Defaults, a column array of capacity entries (reallocated from the
// header's previous one, so a header must start zeroed), count 0, line end -1.
void Init_Factor_Header(Factor_Header *header, int capacity);
// The same with the array reallocated from and kept in *columns; the
// header's own array pointer becomes NULL and reserved0 and left stay.
void Init_Factor_Header_Ext(Factor_Header *header, int capacity, Factor_Column **columns);
void Free_Factor_Header(Factor_Header *header);
// left + 8 + the sum of width + gap of the columns in use.
int Factor_Header_Width(const Factor_Header *header);
// Fills the next column (texts cut to 99, 49, 9 and 19 characters) at x =
// Factor_Header_Width before the call.  NULL (and a message) when the
// header's array is full or missing.
Factor_Column *Factor_Header_Add(Factor_Header *header, const char *heading, const char *symbol, const char *subscript,
                                 const char *unit, int spare, int width, int gap);
// Heads of count columns at (x, y): symbols 31 pixels above y, units 15
// above, the underline at y - 9.
void Draw_Factor_Columns(int x, int y, int unused, int count, const Factor_Column *columns);
void Draw_Factor_Header(int x, int y, const Factor_Header *header);
// One line per column with a heading, 18 pixels apart: symbol, then the
// heading at the symbol column's width.
void Draw_Factor_Legend(int x, int y, int count, const Factor_Column *columns);

// The start transform, for tests.
void Viewport_Reset_For_Tests();
