// Helpers shared by the writers of the listing graphics (plot_*.cpp): the
// formatted writes into the graphic block and into the plot file, the
// write result with the streams' error indicators, the turning of a point by
// the drawing rotation and the plot file's mirrored y.  Not for callers
// outside the listing folder.
#pragma once

#include <cstdarg>
#include <string>

#include "listing/plot_state.h"
#include "platform/listing_words.h"   // the graphic opcodes the writers write

// Formatted write into the graphic block (nothing without a listing stream;
// the result of File_Printf).
int Plot_Listing_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Formatted write into the plot file (nothing without a plot stream).
int Plot_File_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));

// last, or -1 when the listing stream or the plot stream has its error
// indicator set (or last is negative).
int Plot_Write_Result(int last);

// 0, or -1 when a stream's error indicator is set: the result of the symbol
// and load writers, which write through the primitives.
int Plot_Stream_Status();

// The filled triangle of the three corners, only while the fill switch is
// on (arrowheads and symbol heads).
void Plot_Triangle_If_Fill(double x0, double y0, double x1, double y1, double x2, double y2);

// The point turned by minus the drawing rotation about the origin.
void Plot_Turn(double *x, double *y);
// y as the plot file stores it: y_sum - y when the window is mirrored.
double Plot_File_Y(double y);

// An outside text made safe for a graphic item or a caption: without the
// quote bytes and line ends (common's Clean_Quoted_Text, the one routine).
std::string Plot_Clean_Text(const char *text);

// printf into a 255-byte buffer: a longer text is cut, the result always
// terminated; data is never used as the format.
std::string Plot_Format_Bounded(const char *format, va_list args);
