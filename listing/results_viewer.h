// The results-table viewer: result tables written in the listing format to
// a file behind the job's base path and shown on the screen instead of in
// the listing, either one table in the widget library's table sheet
// ("Ergebnisse") or up to ten tables stacked on one full-screen sheet with a
// search bar and a small menu.  Reading, drawing and searching inside a
// table are the widget library's (platform/widget_library.h); this module
// holds the file handling, the layout of several tables, the event loop and
// the search over the tables.
//
// Module state owned here: the viewer settings (0x300 at start, kept from
// call to call: 0x1 a stored mouse position, 0x100 compact layout, 0x100 and
// 0x200 handed to the table sheet and taken back), the stored mouse
// position, the open tables of a full-screen run, the search bar and the
// search direction.  Reset_Results_Viewer_For_Tests returns to the start.
#pragma once

#include <cstdio>
#include <vector>

enum {
    RESULT_TABLES_MAX = 10,
    RESULT_SEARCH_FIRST_CODE = 0x3100,  // code of the search bar's first button
};

// Opens name behind the job's base path with mode "w+" and writes the head
// of a table frame ("#SHOWTABLE", "0 0 0", "0 0 -1 -1"); the caller writes
// the table's lines.  The stream, NULL when the name does not fit or the
// file cannot be opened.
FILE *Open_Result_Table(const char *name);

// Appends "#END_OF_TEXT", rewinds and shows the stream's first table in the
// table sheet "Ergebnisse" (on the first call after the table colours were
// set up).  The settings keep the bits 0x300 that the sheet hands back.
// The stream stays open (its owner closes it).  0 when a table was shown,
// 1 for a NULL stream or a file without a table.
int Show_Result_Table(FILE *stream);

// The places of the tables on the full-screen sheet, in screen pixels.
struct Result_Table_Place {
    int x1, y1, x2, y2;   // the table with its head
    int body_shown;       // pixels of its body on view
};
struct Result_Tables_Layout {
    int x1, y1, x2, y2;            // the sheet
    int bar_x, bar_y;              // the search bar
    int separator_y;               // the line under the bar
    std::vector<Result_Table_Place> tables;
};
// One table's sizes as the widget library gives them.
struct Result_Table_Size {
    int head_height, width, body_height;
};
// Stacks the tables below a bar of bar_width x bar_height on a screen of
// screen_width x screen_height: each shows at most max_height pixels of its
// body (negative counts as 0); when the heads, those parts and the rest of
// every body do not fit, each table gets the share of the free height that
// its rest has of all rests.  The sheet is as wide as the widest table (at
// least min_width and the bar, at most the screen less 29) plus 16,
// centred; the tables stand 4 pixels apart from 8 pixels inside its left
// edge to 9 inside its right edge.
Result_Tables_Layout Layout_Result_Tables(const std::vector<Result_Table_Size> &sizes, int min_width, int max_height,
                                          int bar_width, int bar_height, int screen_width, int screen_height);

// The full-screen viewer of up to ten tables of the stream (appends
// "#END_OF_TEXT" and rewinds it): search bar, tables, the menu "suchen",
// "Hilfe", "Ende" on a right click or a click beside the tables, until the
// bar's "Ende" or the menu's close.  The bar's size buttons lay the sheet
// out again in compact or full layout.  flag is kept as the module flag
// (0 or 1).  0 when tables were shown, 1 when nothing was shown (no
// stream, no table, a failed size query).  The stream stays open.
int Show_Result_Tables(FILE *stream, int min_width, int max_height, int flag);

// Selects the next occurrence of the search text, from the table of the last
// hit on through the following tables (the preceding ones when searching
// backwards), wrapping round, until the starting table comes again; says so
// when there is none.  1 when found, 0 when not (or no tables are open).
int Search_Result_Table();

// For tests: the module state of program start (the search bar freed).
void Reset_Results_Viewer_For_Tests();
// For tests: the settings word, the search direction (0x2 backwards) and
// the index of the table of the last hit.
int Results_Viewer_Settings();
void Set_Result_Search_Direction(int flags);
int Result_Search_Table();
// For tests: the search text of the bar (made on first use).
void Set_Result_Search_Text(const char *text);
// For tests: reads up to ten tables of the stream (from its position) into
// the viewer as a full-screen run would, without showing them; the number
// read.  Free them with Reset_Results_Viewer_For_Tests.
int Load_Result_Tables_For_Tests(FILE *stream);
