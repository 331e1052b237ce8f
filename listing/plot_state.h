// The listing graphics state: the one Plot_State of the run, the opening of a
// graphic block ("#SHOWGRAFIC") with its window, scales, rotation and
// mirroring, the choice of a scale from a list, the one-level save and
// restore, the bounding box of what was drawn, and the colour, lightness,
// fill and dash settings.  The primitives (plot_text.h, plot_shapes.h) and
// the symbol writers draw through this state; the plot-file writer
// (plot_file.h) keeps its stream and attributes here as well.
//
// World coordinates are the caller's; graphic items carry paper cm (world
// times the scale).  A point is turned by minus the rotation before it is
// scaled (Transform_To_Local about the origin).
//
// Module state owned here: the Plot_State of the run and the hook that shows
// the scale message.  Reset_Plot_State_For_Tests returns both to the start.
#pragma once

#include <cstdio>

#include "common/colour.h"

struct Plot_State {
    FILE *listing;            // stream of the graphic items
    FILE *saved_listing;      // one-level save of Redirect_Listing_Graphics
    double x_scale, y_scale;  // paper cm per world unit
    double min_scale, max_scale;
    double symbol_size;       // 0.3 / max_scale: 3 mm of paper in world units
    double rotation;          // rad; points are turned by minus this angle
    double text_angle;        // rad
    double saved_text_angle, saved_rotation;
    double text_sign;         // -1 when exactly one window axis runs backwards
    int x_orientation;        // 1 when x grows to the right, else 3
    int y_down;               // 1 when y1 <= y0
    int mirror;               // 2 when y0 >= y1: plot-file y is y_sum - y
    double y_sum;             // y0 + y1 of the window
    double xmin, ymin, xmax, ymax;  // bounding box of the drawn world points
    int colour_mode;          // 1: the colour items 50..62 are written
    int fill_on;              // 0: every fill item is " 20  0"
    int listing_version;      // 338 at start
    int pen_rgb[3];
    double pen_lightness;     // percent
    int fill_rgb[3];
    double fill_lightness;    // percent
    int hatch_colour;
    int dimension_style;      // bits of the dimension-line writer
    int dimension_switch;     // 1 at start
    int dimension_started;    // stagger level, 0 after every block opening
    FILE *plot;               // open plot stream or NULL
    int pen, filling, line_type, font;        // plot-file attributes
    int saved_pen, saved_filling, saved_line_type, saved_font;
    int next_point_id, next_line_id;
    double plot_unit;         // world units to plot units (scale text 1:100/u)
    int plot_colours;         // N, the number of plot colours (5)
};

// The state of the run.  The writers of the listing folder change it; other
// callers read it or use the setters below.
Plot_State &Get_Plot_State();

// Six caption lines of 80 characters; a line is present when its first
// character is not 0.  A line need not be terminated within its 80 bytes.
struct Graphic_Captions {
    char line[6][80];
};

// ---------------------------------------------------------------------------
// Window and scale
// ---------------------------------------------------------------------------

// Starts a graphic block on stream: "#SHOWGRAFIC", the two caption groups
// (" 0 0 0" each without captions), "-1" and the window line
// "%lf %lf %lf %lf" (x0 and x1 times x_scale, y0 and y1 times y_scale).  A
// rotation that is not 0 at 3 decimals replaces the window by the box of its
// four turned corners, each axis kept in its given direction.  Sets scales,
// rotation, mirror, orientation, text sign and y_sum; text angle and
// dimension_started := 0; captions may be NULL; caption texts are cleaned of
// line ends and quote bytes.  Returns the result of the last write, -1 when
// the stream's error indicator is set; a NULL stream sets the state, writes
// nothing and gives 0.
int Begin_Listing_Graphic(FILE *stream, double x0, double y0, double x1, double y1, double x_scale, double y_scale,
                          double rotation, const Graphic_Captions *captions);
// The same with one scale for both axes.
int Begin_Listing_Graphic_Uniform(FILE *stream, double x0, double y0, double x1, double y1, double scale,
                                  double rotation, const Graphic_Captions *captions);

// Index of the first of the n scales 1:denominators[i] with
// min(paper_height / height, paper_width / width) > 1 / denominators[i].
// When none fits (also for n of 0), the scale message is shown through the
// hook (Set_Plot_Message_Hook) and the result is -1.
int Fit_Plot_Scale(double paper_width, double paper_height, double width, double height, int n,
                   const double *denominators);

// The text of the scale message, as the user reads it.
extern const char *const Plot_Scale_Message;
// Shows a message; the default hook hands it to the GUI library's message
// box (PrintMessage), which is where the message channel's GUI mode sends it.
// The dialog layer may install its own; NULL restores the default.
typedef void (*Plot_Message_Hook)(const char *text);
void Set_Plot_Message_Hook(Plot_Message_Hook hook);

// The point turned by the rotation and multiplied by the scales; either
// output may be NULL.
void World_To_Paper(double x, double y, double *px, double *py);
// A paper length as world lengths in x and in y; either output may be NULL.
void Paper_To_World(double length, double *wx, double *wy);

// Saves the stream of the graphic items (one level) and draws into stream.
void Redirect_Listing_Graphics(FILE *stream);
void Restore_Listing_Graphics();

// ---------------------------------------------------------------------------
// Angles
// ---------------------------------------------------------------------------

// text_angle := a * text_sign, less 2 pi when it exceeds 2 pi (repeatedly
// while the value before the subtraction exceeds 4 pi).
void Set_Text_Angle(double a);
double Get_Text_Angle();
// The reduction of Set_Text_Angle on its own.
double Reduce_Text_Angle(double a);

// ---------------------------------------------------------------------------
// State
// ---------------------------------------------------------------------------

// " 30" (and " 52" in colour mode); saves text angle and rotation and, with
// a plot stream, pen, filling, line type and font.  One level only: a second
// push overwrites the first save.  Result of the last write (-1 on a stream
// error).
int Plot_Push();
// " 31" (and " 53" in colour mode); restores what Plot_Push saved.
int Plot_Pop();

void Reset_Bounding_Box();
// Copies the box into the outputs that are given (NULL skips one).
void Get_Bounding_Box(double *xmin, double *ymin, double *xmax, double *ymax);
// Extends the box by one world point.
void Extend_Bounding_Box(double x, double y);

void Set_Dimension_Style(int bits);
void Dimension_Switch_Off();
void Dimension_Switch_On();
void Set_Listing_Version(int n);
int Get_Listing_Version();

// ---------------------------------------------------------------------------
// Colour and fill (items only in colour mode unless stated)
// ---------------------------------------------------------------------------

void Plot_Colour_Mode(int on);
int Get_Plot_Colour_Mode();
void Set_Plot_Fill_Switch(int on);
int Get_Plot_Fill_Switch();

// " 20  %d" with n when the fill switch is on, else " 20  0", in any mode.
int Plot_Fill_Pattern(int n);
// "61", "59" and "60": the colour alternative, the monochrome one, the end.
int Plot_Colour_Block_Begin();
int Plot_Colour_Block_Else();
int Plot_Colour_Block_End();
// Outside colour mode only returns n.  Otherwise keeps n as hatch colour;
// with the fill switch off writes "20 0", else "61", "62 n", "59",
// " 20  pattern", "60"; the result of the last write.
int Plot_Hatch_Colour(int n, int pattern);

// Keep the pen colour and write "50 r g b" with the pen lightness applied.
// Result of the write, 0 outside colour mode (nothing written).
int Plot_Pen_RGB(int r, int g, int b);
int Plot_Pen_Packed(int c);
// pen_lightness := p and the kept pen colour written again.
int Plot_Pen_Lightness(double p);
// Keep the fill colour and write "51 r g b" with the fill lightness applied.
int Plot_Fill_RGB(int r, int g, int b);
int Plot_Fill_Packed(int c);
// fill_lightness := p; the pen takes the kept fill colour, written as "50"
// with the pen lightness applied.
int Plot_Pen_From_Fill(double p);

// Each component clamped to 0..255; r + 256 g + 65536 b.
int Pack_RGB(int r, int g, int b);
// The three bytes of c into the outputs that are given.
void Unpack_RGB(int c, int *r, int *g, int *b);
// Change_Lightness: common/colour.h.
// The packed colour made lighter (1 + p/100) or darker (1 - p/100), as the
// GUI library's nearest palette index.  No listing output.
int Screen_Colour_Lighter(int c, double p);
int Screen_Colour_Darker(int c, double p);

// " 38 n pattern 0": style 1 "0.1 0.1", 2 "0.03 0.05", 3 "0.28 0.05 0.04
// 0.05", 4 "0.01 0.28", any other the solid line (count 0, pattern " ").
// Written in any mode.
int Plot_Dash_Style(int style);

// For tests: the state of program start (colour mode and fill on, scales 1,
// no streams, version 338, dimension switch 1), the default message hook.
void Reset_Plot_State_For_Tests();
