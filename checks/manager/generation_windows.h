// The generation windows on screen and the factor page of the collective
// generation dialog: the drawing of the state, group and pool windows
// (their arrays are the generation rules' state, checks/generation_rules.h),
// the drag and drop of an entry from one window to another of its page,
// the scroller that pages through the nine groups, and the scroll view
// "Faktorisierung" on the factor definition.
//
// Module state owned here: Window_Geometry, the window background and icon
// colours, the factor page's check and colours.
#pragma once

#include "checks/check_list.h"

// Window numbers: the page "Die Lastfälle wirken ..." holds the state
// windows of state 3, 2 and 1 from the left; the page
// "Lastfallgruppierungen" the pool and the two visible group windows.
enum Generation_Window_Number {
    WINDOW_STATE_BOTH = 21,
    WINDOW_STATE_UNFAVOURABLE = 22,
    WINDOW_STATE_FAVOURABLE = 23,
    WINDOW_POOL = 31,
    WINDOW_GROUP_LEFT = 32,
    WINDOW_GROUP_RIGHT = 33,
};

struct Window_Geometry_Record {
    int width, height;      // 128 x 194
    int left[3], top[3];    // screen corners of the three positions of a page
    int scroll[6];          // windows 21, 22, 23, 31, 32, 33 as last drawn
    int pair;               // 0..7: window 32 shows group pair + 1, 33 pair + 2
};
extern Window_Geometry_Record Window_Geometry;

// The background of the windows, looked up once (255, 251, 240).
int Generation_Window_Background();

// Draws the window into the rectangle (screen), clipped to it: the group
// number as a background mark for the group windows, then each entry's icon
// and text; rows_top is the window top minus its scroll offset.  Nothing
// for another number or a window without its array.
void Draw_Generation_Window(int number, int text_left, int rows_top, int left, int top, int right, int bottom);

// Draw callback of a window's scroll area; user points to its number.
void Generation_Window_Callback(int area, int sx, int sy, int left, int top, int right, int bottom, void *user);

// The group pair shown at the scroller's position: 7 from 3850 on, else
// (position + 150) / 500.  The scroller is 4000 pixels wide.
int Group_Pair_At(int position);
// Draw callback of the group-pair scroller: the pair follows the scroll
// position, and both group windows are drawn again.
void Group_Scroller_Callback(int area, int sx, int sy, int left, int top, int right, int bottom, void *user);

// After a press in the window's escape area: picks up the entry under the
// pointer, follows the pointer while the button is held and drops the entry
// into the window of the same page under the pointer (sorted in: groups,
// load cases, imperfections, each in working-list order).  A press beside
// every entry, a row scrolled above the window top, a drop outside the
// page's windows or on the source window change nothing.
void Drag_Window_Entry(int number);

// The check whose factors the factor page shows (the dialog sets it), or
// NULL; its type uses imperfections when its calc_mode is 2.
extern const Design_Check_Record *Factor_Page_Check;

// Rebuilds the content of the factor page's scroll view from the factor
// definition, the generation settings and the factor tables.
void Build_Factor_Page(int view);

// Forgets the geometry, the colours and the factor page's check.
void Reset_Generation_Windows_View();
