// The hover records of the widget kit, shared by the kit's state and hover
// function (dialog/kit.cpp), its picture buttons (dialog/kit_buttons.cpp)
// and its sheets (dialog/register_sheet.cpp): the views registered for
// hovering, the roll-over buttons and the field comments of the current
// view.  Callers outside the kit use dialog/kit.h and dialog/kit_buttons.h.
//
// Owns nothing itself: the tables are defined in dialog/kit.cpp.
#pragma once

enum {
    KIT_HOVER_VIEWS = 20,
    KIT_ROLLOVERS = 100,
    KIT_COMMENTS = 100,
    KIT_COMMENT_LINES = 5,
    KIT_COMMENT_LINE_LENGTH = 99,
};

struct Hover_View_Entry {
    int owner;               // escape area whose activity must be 1
    int view;
    int x1, y1, x2, y2;      // the view's rectangle in the sheet
    int *sheet_dx, *sheet_dy;
};

struct Rollover_Button_Record {
    int owner;
    char *normal_picture;    // owned copies, or NULL
    char *rollover_picture;
    int x1, x2, y1, y2;      // view coordinates
    int transparent;         // colour index
    char *caption;           // owned copy, or NULL
    int caption_font;        // bit RFONT_BOLD: drawn twice (bold)
    int caption_x, caption_y;
    int caption_colour;
};

struct Field_Comment_Record {
    int owner;
    int x1, x2, y1, y2;
    int line_count;          // 1..5
    char lines[KIT_COMMENT_LINES][KIT_COMMENT_LINE_LENGTH + 1];
    int box_width, box_height;
    int below;
    int side;                // 3: the box extends to the left
};

struct Kit_Hover_Tables {
    Hover_View_Entry views[KIT_HOVER_VIEWS];
    int view_count;
    int hover_active;
    Rollover_Button_Record rollovers[KIT_ROLLOVERS];
    int rollover_count;
    Field_Comment_Record comments[KIT_COMMENTS];
    int comment_count;
    // The view whose full table was reported last (-2 none): a view rebuilt
    // on every pass is told about once.
    int rollovers_full_view = -2, comments_full_view = -2;
};

Kit_Hover_Tables &Kit_Hover();

// Frees the texts of the roll-over records and empties both tables.
void Kit_Clear_Hover_Records();

// The next free roll-over record, cleared and owned by the current owner,
// not yet counted; NULL after a message when all 100 are taken.
Rollover_Button_Record *Kit_Next_Rollover();
// True (and the view noted) when the current view's full table has not
// been reported yet.
bool Kit_Report_Full_View(int *reported_view);
// Takes down a shown comment box or roll-over (screen restored).
void Kit_Hover_Hide();
