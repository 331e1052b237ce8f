// The drawing steps that the static-system sketches and the wall view of the
// wall listing share: the opening of their graphic block with its attribute
// lines, the closing, the line-class attribute and the dimension line of the
// wall drawings.  Owns no state; draws through the listing graphics
// (listing/plot_*.h) on the block that Wall_Begin_Drawing opened.
#pragma once

#include <cstdio>

// Opens the graphic block of a wall drawing: the window (0, 0)..(w, h) in
// metres at scale paper cm per metre, colour mode, a saved state, the
// attribute lines " 8 6", " 7 7", " 4 1", " 38 0   0", dimension style 8 and
// a black pen.  The caller closes it with Wall_End_Drawing.
void Wall_Begin_Drawing(FILE *listing, double w, double h, double scale);

// The saved state back, and " -1" that ends the block.
void Wall_End_Drawing(FILE *listing);

// The line-class attribute " 4 n" on the open block.
void Wall_Line_Class(int n);

// A dimension line of the wall drawings: black, line class 1, size 0.1.
void Wall_Dimension(double x0, double y0, double x1, double y1);
