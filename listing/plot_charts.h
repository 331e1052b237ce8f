// Chart writers of the listing graphics: the member chart (a diagram of
// values along a straight member, such as an internal-force diagram), the
// axis chart (a graphic block of its own with an axis cross, captions, ticks
// and an optional grid, which the caller fills and closes), a complete small
// curve graphic and a bold text.  They write graphic items into the listing
// stream of the Plot_State (plot_state.h) through the primitives of
// plot_text.h and plot_shapes.h.
//
// Owns the records Chart_Record and Axis_Chart_Record and the module flag
// chart_flag (1 at start): set by Plot_Axis_Chart when it opened a block, 0
// when it refused; End_Listing_Graphic and Plot_Curve_Graphic write only
// while it is set.
#pragma once

#include <cstdio>

// One member chart.  The caller owns the record, the record owns its two
// arrays (absent while n <= 0).
struct Chart_Record {
    char name[12];        // copied, never drawn (set it with Set_Chart_Name)
    int fill_pattern;     // 11; negative: no pattern item is written
    double x1, y1, x2, y2;  // the member P1 -> P2, world units
    int fibre;            // 1: the dotted reference fibre beside the member
    int spare;            // 2; copied, never drawn
    int n;                // number of stations
    double *positions;    // distance of each station from P1
    double *values;       // value at each station
    double scale;         // 1.0: world units of ordinate per value unit
    double text_offset;   // 0.3: paper cm beyond the ordinate's end
    int decimals;         // 2: decimals of the value texts
    int flip;             // 1: ordinates drawn with the opposite sign
};

// Defaults and two zeroed arrays of n doubles (none for n <= 0).  Memory
// comes from Mem_Resize, which ends the run when it runs out.
void Init_Chart_Record(Chart_Record *record, int n);
// Every field and the array contents of src; dest's arrays resized to
// src's n (released for n <= 0).  dest must have been initialised.
void Copy_Chart_Record(Chart_Record *dest, const Chart_Record *src);
// Releases both arrays (they become absent).
void Free_Chart_Record(Chart_Record *record);
// The name, cut to 11 characters (NULL gives "").
void Set_Chart_Name(Chart_Record *record, const char *name);
// Draws the chart into the open graphic: the filled area of the ordinates,
// a line per station, the value texts at the ends and where the slope
// changes sign (with a "+" or "-" marker there), the member and, with
// fibre, the dotted fibre on the member's right.  Nothing for a member
// shorter than 0.1 cm on paper or a chart without stations.  The record is
// not changed.
void Plot_Member_Chart(const Chart_Record *record);

// The text drawn four times 0.01 cm apart (a plot group with a plot stream).
void Plot_Bold_Text(double x, double y, const char *text);

enum { AXIS_CAPTION_SIZE = 100 };

struct Axis_Chart_Record {
    double width, height;                       // paper cm, 5 x 5
    double top, right, bottom, left;            // margins, cm, 0.5 each
    double xmin, xmax, ymin, ymax;              // 0..100 each
    int x_side;    // 1: x grows to the right; 3 also anchors the x caption at its right end
    int y_side;    // 0: y grows upward; 2 also anchors the y caption at its bottom edge
    double x_step, y_step;                      // tick spacing, <= 0 none (-1)
    int grid;                                   // dotted grid lines at the ticks
    char x_caption[AXIS_CAPTION_SIZE];
    char y_caption[AXIS_CAPTION_SIZE];
};

// The defaults above, empty captions; returns the record.
Axis_Chart_Record *Init_Axis_Chart(Axis_Chart_Record *record);
// Both captions, each cut to 99 characters (NULL leaves a caption as it is).
void Set_Axis_Captions(Axis_Chart_Record *record, const char *x_caption, const char *y_caption);
// Opens a graphic block on stream for the record's ranges and margins and
// draws the axes with arrowheads, captions, ticks and grid.  0 when opened
// (the block stays open for the caller; End_Listing_Graphic ends it), 1 and
// chart_flag := 0 when the x or y range, rounded to 3 decimals, is not
// positive (nothing written).  A caption needs no terminator within its
// array.  At most 1000 ticks are drawn on each side of an axis.
int Plot_Axis_Chart(FILE *stream, const Axis_Chart_Record *record);
// " -1", the end of the graphic block, while chart_flag is set.
void End_Listing_Graphic();
// A complete graphic block on stream with the two axes and the polyline
// through the n points, scaled to width x height cm with a margin of 1 cm.
// The ranges always include 0; an empty range (all x, or all y, are 0)
// counts as a range of 1.  Nothing while chart_flag is 0, for n < 1 or
// without points.
void Plot_Curve_Graphic(FILE *stream, int n, const double *xs, const double *ys, int x_side, int y_side, double width,
                        double height);

// For tests: chart_flag := 1.
void Reset_Chart_State_For_Tests();
