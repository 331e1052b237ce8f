// The plot file beside the listing: the same drawing for the family's
// drawing program, in the DrawPage text format (a header, a block of tables
// of colours, pens, line types, fonts, fillings, coordinate system and
// layers, and a block of entities).  This module opens and closes the plot
// stream, writes the header in a colour and a grey variant and keeps the
// plot attributes (pen, filling, line type, font) that the primitives put
// into their entities.  Stream, unit, attributes and the point and line
// numbers live in the Plot_State (plot_state.h); while no plot stream is
// open the primitives write no entities.
#pragma once

#include <cstdio>

// Opens the job's plot file (its name, "%s%04d.SPF", comes from the caller)
// for writing; the stream or NULL.  It does not make it the plot stream.
FILE *Open_Plot_File(const char *name);

// The header and tables (colour or grey variant) with the title line (cut
// to one line), the drawing's width and height in plot units and the origin
// offset (times the unit) in the coordinate line; point and line numbers
// := 1.  Result of the last write, -1 when the stream is NULL or its error
// indicator is set.
int Write_Plot_Header(FILE *stream, const char *title, double x_offset, double y_offset, double width, double height);
int Write_Plot_Header_Grey(FILE *stream, const char *title, double x_offset, double y_offset, double width,
                           double height);

typedef int (*Plot_Header_Writer)(FILE *stream, const char *title, double x_offset, double y_offset, double width,
                                  double height);

// Plot stream := stream, unit := unit; without a stream nothing else (0).
// Otherwise the header writer with the box of the window's four corners
// turned by the rotation, "*ENTITIES", "-setcoorsys 0", "-setlayer 0", and
// pen, filling, line type and font := 0.  0, or -1 when the stream's error
// indicator is set.
int Begin_Plot_Entities(FILE *stream, double x0, double y0, double x1, double y1, double unit, double rotation,
                        const char *title, Plot_Header_Writer header);
// The same with a title formatted into 255 bytes (a longer title is cut)
// and the colour or the grey header.  Without a stream the formatted length
// (of the text kept); else 0, or -1 on a stream error.
int Begin_Plot_Entities_Colour(FILE *stream, double x0, double y0, double x1, double y1, double unit, double rotation,
                               const char *format, ...) __attribute__((format(printf, 8, 9)));
int Begin_Plot_Entities_Grey(FILE *stream, double x0, double y0, double x1, double y1, double unit, double rotation,
                             const char *format, ...) __attribute__((format(printf, 8, 9)));

// The attribute setters; each returns the value it set.  Pen: negative 0,
// at most 7N + 6.  Filling: negative -1 (areas are then not written), at
// most 3N + 2.  Line type 0..3, font 0..11.
int Set_Plot_Pen(int n);
int Set_Plot_Filling(int n);
int Set_Plot_Linetype(int n);
int Set_Plot_Font(int n);
// "-setlayer n" with n clamped to 0..4, only with an open plot stream; the
// clamped layer (or the write's -1).
int Set_Plot_Layer(int n);

// With a plot stream: "*EOI", an empty line, fclose, the stream forgotten;
// 0 when written and closed, -1 when a write or the close failed.  0 without
// a plot stream.
int Close_Plot_File();
