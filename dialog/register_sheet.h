// The widget kit's modal sheets: register sheets, whose client area holds
// one or more pages switched by a row of tabs, the simple register sheet
// with a fixed layout, and the one-page sheet without tabs
// (dialog/paged_sheet.cpp).  Each page is a scrollable view (dialog/view.h)
// that the host fills through a draw callback, optionally with a row table
// (dialog/row_table.h) under its own elements.  Page callbacks may open
// further sheets: the module keeps a stack of open sheets, at most 5 deep
// (the kit's binding levels, dialog/kit.h); a sixth is refused with a
// message and returns 0 without showing anything.
//
// Owns (module state): the stack of open sheets with their per-page views,
// escape areas, row tables and register members; the remembered centres of
// the register sheets and of the simple sheet; the three request flags
// (close as cancelled, close as confirmed, draw the page once more) and the
// switch that puts the mouse pointer onto a sheet's default button.
//
// Closing codes: sheets driven by a Sheet_Descriptor close with 100
// (cancel) and 200 (OK); the simple sheet with 1 (cancel) and 2 (OK).  Tab
// codes are 1000 + page, page-view codes 2000 + page.
#pragma once

#include "dialog/row_table.h"

enum {
    SHEET_CODE_CANCEL = 100,
    SHEET_CODE_OK = 200,
    SHEET_CODE_TAB = 1000,
    SHEET_CODE_PAGE = 2000,
    SHEET_STATUS_SIZE = 200,
};

struct Sheet_Descriptor {
    int type;                 // layout type 0..9 (see register_sheet.cpp)
    int extra_items;          // sheet items the host adds itself
    char title[100];
    int page_height, page_width;
    int top_margin, bottom_margin, left_margin, right_margin;
    int tab_height;           // 0 or less: 30
    int tab_width;            // 0 or less: the page width shared equally
    char tab_picture[100];    // drawn over the tab row instead of the texts
    char help_topic[52];      // empty: no help button
    // Fills the zeroed buffer of SHEET_STATUS_SIZE bytes with the status
    // line (at most 199 characters); redrawn every pass.  NULL: no status.
    void (*status_text)(char *buffer);
    // Called once after the buttons were added, with the sheet rectangle.
    void (*layout)(int x1, int y1, int x2, int y2);
    // Sees every exit code except 100 and 200 first; nonzero = handled.
    int (*on_code)(int code);
    // Asked after a valid OK / after cancel; nonzero keeps the sheet open.
    int (*confirm_ok)();
    int (*confirm_cancel)();
    // Asked before another page is shown; nonzero refuses the change.
    int (*page_change)(int old_page, int new_page);
    void (*each_pass)(int selected_page);
    void (*on_close)();
    int page;                 // shown first; on return the page shown last
    int pending_code;         // 0 or more: used once instead of user input
};

struct Sheet_Page {
    int state;                // 1 normal, 0 greyed, -2 hidden
    char upper_text[50];      // small text above the tab text
    char text[50];            // tab text
    int tab_colour;           // colour code (negative: desktop colour)
    int greyed_colour;
    int x, y, width, height;  // the view inside the page area; -1 whole
    int horizontal_slider, vertical_slider;
    int scroll_x, scroll_y;   // kept between two openings; -1 none
    int record_size;          // of the page's row table
    int table_width;          // 0 or less: the view width less 10 and slider
    int table_x, table_y;
    Row_Draw_Callback row_draw;
    void (*init)(int table);
    void (*draw)(int view, int table);
    int (*validate)(int table);
};

// Fills the defaults and returns the descriptor.
Sheet_Descriptor *Init_Sheet_Descriptor(Sheet_Descriptor *descriptor);
void Init_Sheet_Pages(int count, Sheet_Page *pages);

// Runs the sheet; 1 after OK, 0 after cancel, for a count below 1, or when
// five sheets are open already.  The descriptor and pages must live until
// it returns; its page and the pages' scroll positions are updated.
int Run_Register_Sheet(Sheet_Descriptor *descriptor, int count, Sheet_Page *pages);
// The simple sheet: fixed layout, buttons 1 (cancel) and 2 (OK), a status
// callback (or NULL) and a help topic (or NULL / empty).
int Run_Simple_Register_Sheet(int page_height, int page_width, const char *title, int count, Sheet_Page *pages,
                              void (*status_text)(char *buffer), const char *help_topic);
// The one-page sheet without tabs (dialog/paged_sheet.cpp): 1 after OK, 0
// after cancel.
int Run_Paged_Sheet(Sheet_Descriptor *descriptor, Sheet_Page *page);

// Operations on the innermost open sheet, for its callbacks.  A page number
// outside the sheet, or no open sheet, changes nothing (queries: -1, or -3
// for a page state).
void Set_Page_State(int page, int state);
int Get_Page_State(int page);
void Select_Page(int page);
int Current_Page();
void Set_Page_Table_Drawing(int page, int flag);
// Converts the innermost sheet's scaled values back (they are dropped) and
// gives its int mirrors their rounded values (they stay), then asks the
// validate callbacks of every open sheet's pages, innermost first: the
// first nonzero answer, else 0.
int Validate_Open_Sheets();
// Top-left corner of the innermost sheet (0, 0 without one).
void Sheet_Origin(int *x, int *y);
// After the current event the innermost sheet closes as after cancel / OK.
void Request_Sheet_Cancel();
void Request_Sheet_Confirm();
// The page is drawn once more in the current pass.
void Request_Page_Redraw();
void Set_Pointer_To_Default_Button(int on);
void Pointer_To_Default_Button_On();
void Pointer_To_Default_Button_Off();

// Settles the bindings of a sheet level (dialog/kit.h) and asks the
// validate callback of each page of the open sheet on that level: the first
// nonzero answer, else 0.
int Settle_Level_Bindings(int level);

// Open sheets (tests).
int Open_Sheet_Depth();
// Forgets the stack, centres, requests and switch, for tests.
void Register_Sheets_Reset_For_Tests();
