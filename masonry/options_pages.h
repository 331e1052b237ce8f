// The design-option pages drawn into a view area of the dialog toolkit: the
// checks page (which checks run and the parameters of the checks and of the
// internal-force calculation) and the material page.  Both edit the one
// Options_Page_State (masonry/options_sheet.h) and are rebuilt in every
// pass of their host sheet's loop.  The layout built is the wall program's
// (application number 101) by default; the products that share the pages
// (94, 100, 56) get their own widgets by CurOb_Application_Number.
#pragma once

#include "masonry/design_options.h"

// Appends the checks page at (*x, *y) of the view, page width in pixels,
// and returns in *y the y below the page.  Values whose widget the layout
// leaves out are set as the layout rules say (e.g. oblique bending follows
// the compression check).
void Draw_Checks_Page(int view, int *x, int *y, int width);

// Appends the material page ("Baustoff") at (*x, *y): catalogue unit,
// typed masonry or free values, and the masonry safety factor.  Calls
// Update_Masonry_Material first; returns in *y the y below the page.
void Draw_Material_Page(int view, int *x, int *y, int width);

// Page callback of the stand-alone sheet: a heading band with
// "Nachweise nach <norm>", the material page and the checks page below it;
// with the design switched off only clears the view.  Returns 0.
int Draw_Options_Page(int view);

// The stand-alone option sheet "Mauerwerk" with both pages under the one
// tab "Allgemein" (not used by the wall program).  1 = confirmed and stored,
// 2 = closed with the storing code 3, 0 = break (record unchanged).
int Edit_Masonry_Options(Masonry_Design_Options *p);

// For tests: the page's own enable flags as at program start.
void Reset_Options_Pages();
