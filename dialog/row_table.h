// Row tables: editable lists of equal-sized records shown as rows inside a
// view area (dialog/view.h).  The caller's row callback adds one row's edit
// elements bound to the fields of that row's record; the table adds the row
// backgrounds, row numbers and the per-row buttons (delete, duplicate), the
// append button under the last row and optional column headers whose popup
// menu sorts the rows by a numeric column or fills it with a series.  The
// cursor keys Up and Down that end a field's short edit move the edit to the
// same field of the row above or below.
//
// Owns: the table of ROW_TABLE_MAX_SLOTS Row_Table_Slot records with their
// row lists (private copies of the records), templates and columns; the
// current table and column while the column menu runs; the remembered centre
// of the fill dialog; the resolved icon palettes.
//
// Calling order for one sheet: Row_Table_Create, Row_Table_Set_Template,
// Row_Table_Set_Button for each wanted button, Row_Table_Set_Max_Rows,
// optional Row_Table_Add_Column, Row_Table_Append for each stored row; on
// every pass of the sheet loop: View_Clear, the sheet's own elements,
// Row_Table_Draw for each table, View_Finish; on the view's event code call
// Row_Table_Event for each table before View_Handle_Events (2: the row list
// changed, rebuild; 1: the event was used; 0: not this table's).  At the end
// read the rows with Row_Table_First / Row_Table_Next and free the tables
// (Row_Table_Free_View or Row_Table_Clear) before View_Destroy.
#pragma once

enum { ROW_TABLE_MAX_SLOTS = 55 };

// Kinds of Row_Table_Set_Button.
enum {
    ROW_BUTTON_DELETE = 1,
    ROW_BUTTON_DUPLICATE = 2,
    ROW_BUTTON_APPEND = 3,
    ROW_BUTTON_NUMBER = 4,   // the row-number label
};

// Adds one row's elements to the view: mode is always 1 (draw), x the
// table's left_x, y the row's top, record the row's own copy, which the
// elements may bind so that edits change the stored row in place.  The
// result is ignored.
typedef int (*Row_Draw_Callback)(int mode, int view, int x, int y, void *record);

// One row: the table's heap copy of the record and the list links.
struct Row_Node {
    void *record;
    Row_Node *previous;
    Row_Node *next;
};

// A column header (owned by the table): the printf format of one double, the
// centre of the header icon in view coordinates, a spare value, the byte
// offset of the column's double inside the record, and whether the popup
// menu may sort (flags bit 0) and fill (bit 1) it.
struct Row_Table_Column {
    char format[36];
    int x, y;
    int spare;
    int value_offset;
    int sortable;
    int fillable;
    Row_Table_Column *next;
};

struct Row_Table_Button {
    int enabled;
    int x_offset, y_offset;  // from the row's left_x and top
};

// One table.  The requests are written by the action areas of the buttons
// as 1-based numbers (of the row, or of the column) because an action area
// writes a 4-byte value, which cannot carry a pointer; 0 means none.
struct Row_Table_Slot {
    int in_use;
    int view;
    int row_count;
    int record_size;
    int top_y;
    int left_x;
    int right_x;
    int row_height;
    int append_request;        // 1 after a click on the append button
    int max_rows;              // 0: no limit
    Row_Table_Button delete_button;
    Row_Table_Button duplicate_button;
    Row_Table_Button append_button;
    Row_Table_Button row_number_label;
    int delete_request;        // row number whose delete icon was clicked
    int duplicate_request;     // row number whose duplicate icon was clicked
    Row_Draw_Callback draw_row;
    Row_Table_Column *first_column, *last_column;
    int clicked_column;        // column number whose header was clicked
    Row_Node *template_row;    // the record the append button copies; not in the list
    Row_Node *first_row, *last_row;
    Row_Node *cursor;          // position of Row_Table_First / Row_Table_Next
};

// Takes the lowest free slot for a table shown in the view: rows start at
// top_y and span left_x..right_x, each row_height high, records of
// record_size bytes.  All buttons off, no limit, no rows, columns or
// template.  Returns the handle 0..54, or -1 when every slot is taken.
int Row_Table_Create(int view, int top_y, int left_x, int right_x, int row_height, int record_size,
                     Row_Draw_Callback draw_row);

// Enables a button (ROW_BUTTON_...) with its offsets; other kinds change
// nothing.
void Row_Table_Set_Button(int table, int kind, int x_offset, int y_offset);

// Copies record_size bytes of the record into the template.
void Row_Table_Set_Template(int table, const void *record);

// At n rows (n > 0) the duplicate buttons are drawn inactive and the append
// button is not shown; 0 = no limit.
void Row_Table_Set_Max_Rows(int table, int n);

// Appends a column header; format NULL means "%14.8f" (a longer format than
// 35 characters is cut).  The value_offset must leave room for a double
// inside the record; a header that does not is refused.
void Row_Table_Add_Column(int table, int x, int y, int spare, int flags, const char *format, int value_offset);

// Appends a copy of the record as the last row (max_rows does not limit it).
void Row_Table_Append(int table, const void *record);

// Adds the rows (through the row callback), their buttons and labels, the
// append line and the column headers to the view.
void Row_Table_Draw(int table);

// One event step; see the calling order above.  0 when the event was not
// the table's, 1 when it was used (a widget of a row acted, or the column
// menu ran), 2 when a row was deleted, duplicated or appended.
int Row_Table_Event(int table);

// Iteration over the rows in order: the record of the first row, then of
// each next one; NULL at the end (or before Row_Table_First).
void *Row_Table_First(int table);
void *Row_Table_Next(int table);

int Row_Table_Count(int table);

// 1-based position of the row whose record copy is the pointer, 0 when none.
int Row_Table_Row_Number(int table, const void *record);

// Moves the table (rows, right edge and column headers) to a new top_y and
// left_x.
void Row_Table_Move(int table, int top_y, int left_x);

// Deletes all rows; template, columns and slot stay.
void Row_Table_Delete_Rows(int table);

// Deletes the rows, the template and the columns and frees the slot.
void Row_Table_Clear(int table);

// Row_Table_Clear for every table of the view.
void Row_Table_Free_View(int view);

// Handlers of the column menu; they work on the current table and column
// (set only while the menu runs) and return 0.
int Sort_Rows_Ascending();
int Sort_Rows_Descending();
int Fill_Table_Column();

// Read access to a table's record, for the toolkit's own tests; NULL for a
// bad handle or a free slot.
const Row_Table_Slot *Row_Table_Record(int table);

// Frees every table and forgets the run's settings, for tests.
void Row_Table_Reset_For_Tests();
