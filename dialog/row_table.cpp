// Row tables (dialog/row_table.h): the slot table, the row list, the drawn
// rows with their icon buttons, the event step with the cursor-key moves, the
// column menu with sorting and the fill dialog "Tabellenspalte belegen".
#include "dialog/row_table.h"

#include "common/memory.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

Row_Table_Slot slots[ROW_TABLE_MAX_SLOTS];
bool slots_ready = false;

// The table and column the column menu works on, set while it runs.
Row_Table_Slot *current_table = nullptr;
Row_Table_Column *current_column = nullptr;

// The fill dialog's centre, kept for the run.
bool fill_centre_set = false;
int fill_centre_x = 0, fill_centre_y = 0;

// --- Icons -------------------------------------------------------------------------

// A small multi-colour picture: one character per pixel, '.' transparent,
// a digit the index into the icon's palette.
struct Icon {
    int width, height;
    const char *const *rows;
    int colour_count;
    int rgb[7][3];
    int resolved[7];
    bool ready;
};

const char *const DELETE_ROWS[16] = {
    "....000000....", "...01111110...", ".000000000000.", ".011111111110.", ".000000000000.", "..0222323220..",
    "..0232323230..", "..0232323230..", "..0232323230..", "..0232323230..", "..0232323230..", "..0232323230..",
    "..0232323230..", "..0243434340..", "..0444444440..", "...00000000...",
};
const char *const DUPLICATE_ROWS[16] = {
    "000000000000......", "011111111110......", "044444444410......", "011111111110......",
    "000000000000......", "......2...........", "......2...........", "......2...........",
    "....22222.........", ".....222..........", "......2...........", "555555555555555555",
    "533333333333333335", "511111111111111115", "533333333333333335", "555555555555555555",
};
const char *const APPEND_ROWS[16] = {
    "222222222222222222222222............", "211111111111111111111112............",
    "211111111111111111111112............", "211111111111111111111112............",
    "211111111111111111111112...0........", "211222111122111211211112..00........",
    "211211211211211211211112.00000000000", "211211211222211211211112000000000000",
    "211211211211111211211112.00000000000", "211211211122211122211112..00........",
    "211111111111111111111112...0........", "211111111111111111111112............",
    "211111111111111111111112............", "211111111111111111111112............",
    "211111111111111111111112............", "222222222222222222222222............",
};
const char *const COLUMN_ROWS[16] = {
    "............................", ".0000000000000..............", ".0555555555550..............",
    ".0555555555550..............", ".0333333333550..............", ".0222222555550.0000000000000",
    ".0555555555550..06666666660.", ".0333333333550...066666660..", ".0222222555550....0666660...",
    ".0555555555550.....06660....", ".0333333333550......060.....", ".0222222555550.......0......",
    ".0555555555550..............", ".0555555555550..............", ".0000000000000..............",
    "............................",
};

Icon delete_icon{14, 16,   DELETE_ROWS, 5, {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {239, 195, 0}, {224, 160, 64}},
                 {}, false};
Icon duplicate_icon{18,
                    16,
                    DUPLICATE_ROWS,
                    6,
                    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {255, 138, 138}, {187, 187, 187}, {255, 0, 0}},
                    {},
                    false};
// The same picture in pale colours; its red frame takes the palest grey.
Icon inactive_icon{
    18,
    16,
    DUPLICATE_ROWS,
    6,
    {{208, 208, 208}, {240, 240, 240}, {64, 160, 192}, {128, 192, 192}, {176, 176, 176}, {176, 176, 176}},
    {},
    false};
Icon append_icon{36, 16, APPEND_ROWS, 3, {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}}, {}, false};
Icon column_icon{
    28,
    16,
    COLUMN_ROWS,
    7,
    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {0, 128, 128}, {128, 128, 128}, {200, 200, 170}, {0, 160, 192}},
    {},
    false};

void Resolve(Icon *icon)
{
    if (icon->ready)
        return;
    for (int i = 0; i < icon->colour_count; ++i)
        icon->resolved[i] = Nearest_Color_Index(icon->rgb[i][0], icon->rgb[i][1], icon->rgb[i][2]);
    icon->ready = true;
}

void Resolve_All()
{
    Resolve(&delete_icon);
    Resolve(&duplicate_icon);
    Resolve(&inactive_icon);
    Resolve(&append_icon);
    Resolve(&column_icon);
}

// Draw callback of an icon element: the picture at the top-left corner of
// the element's rectangle (clipped by the view's viewport).
void Draw_Icon(int x1, int y1, int, int, void *user)
{
    auto *icon = static_cast<Icon *>(user);
    Resolve(icon);
    int old_colour = 0;
    pxQFgc(&old_colour);
    for (int y = 0; y < icon->height; ++y) {
        const char *row = icon->rows[y];
        for (int x = 0; x < icon->width && row[x] != '\0'; ++x) {
            if (row[x] < '0' || row[x] >= '0' + icon->colour_count)
                continue;
            pxFgc(icon->resolved[row[x] - '0']);
            pxDot(x1 + x, y1 + y);
        }
    }
    pxFgc(old_colour);
}

void Add_Icon(int view, Icon *icon, int x1, int y1, int x2, int y2)
{
    View_Add_Custom(view, x1, y1, x2, y2, icon, Draw_Icon);
}

// --- Slots and rows ----------------------------------------------------------------

void Ensure_Slots()
{
    if (slots_ready)
        return;
    for (Row_Table_Slot &slot : slots)
        slot = Row_Table_Slot{};
    Resolve_All();
    slots_ready = true;
}

Row_Table_Slot *Slot(int table)
{
    Ensure_Slots();
    if (table < 0 || table >= ROW_TABLE_MAX_SLOTS || !slots[table].in_use)
        return nullptr;
    return &slots[table];
}

void *Raw_Alloc(int size) { return Tagged_Malloc(__FILE__, __LINE__, "row table", static_cast<size_t>(size)); }

void Raw_Free(void *block) { Tagged_Free(__FILE__, __LINE__, "row table", block); }

// A node holding a copy of record_size bytes; none when memory is short.
Row_Node *New_Node(const Row_Table_Slot *t, const void *record)
{
    auto *node = static_cast<Row_Node *>(Raw_Alloc(sizeof(Row_Node)));
    if (node == nullptr)
        return nullptr;
    node->record = Raw_Alloc(t->record_size > 0 ? t->record_size : 1);
    if (node->record == nullptr) {
        Raw_Free(node);
        return nullptr;
    }
    if (t->record_size > 0) {
        if (record != nullptr)
            std::memcpy(node->record, record, static_cast<size_t>(t->record_size));
        else
            std::memset(node->record, 0, static_cast<size_t>(t->record_size));
    }
    node->previous = node->next = nullptr;
    return node;
}

void Free_Node(Row_Node *node)
{
    if (node == nullptr)
        return;
    Raw_Free(node->record);
    Raw_Free(node);
}

void Link_After(Row_Table_Slot *t, Row_Node *after, Row_Node *node)
{
    node->previous = after;
    node->next = after != nullptr ? after->next : t->first_row;
    if (node->next != nullptr)
        node->next->previous = node;
    else
        t->last_row = node;
    if (after != nullptr)
        after->next = node;
    else
        t->first_row = node;
    ++t->row_count;
}

void Unlink(Row_Table_Slot *t, Row_Node *node)
{
    if (node->previous != nullptr)
        node->previous->next = node->next;
    else
        t->first_row = node->next;
    if (node->next != nullptr)
        node->next->previous = node->previous;
    else
        t->last_row = node->previous;
    if (t->cursor == node)
        t->cursor = nullptr;
    --t->row_count;
}

Row_Node *Nth_Row(const Row_Table_Slot *t, int number)
{
    Row_Node *node = t->first_row;
    for (int i = 1; node != nullptr && i < number; ++i)
        node = node->next;
    return number >= 1 ? node : nullptr;
}

Row_Table_Column *Nth_Column(const Row_Table_Slot *t, int number)
{
    Row_Table_Column *column = t->first_column;
    for (int i = 1; column != nullptr && i < number; ++i)
        column = column->next;
    return number >= 1 ? column : nullptr;
}

void Free_Rows(Row_Table_Slot *t)
{
    for (Row_Node *node = t->first_row; node != nullptr;) {
        Row_Node *next = node->next;
        Free_Node(node);
        node = next;
    }
    t->first_row = t->last_row = t->cursor = nullptr;
    t->row_count = 0;
    t->delete_request = t->duplicate_request = t->append_request = 0;
}

double Key_Of(const Row_Node *node, const Row_Table_Column *column)
{
    double key;
    std::memcpy(&key, static_cast<const char *>(node->record) + column->value_offset, sizeof key);
    return key;
}

void Store_Value(Row_Node *node, const Row_Table_Column *column, double value)
{
    std::memcpy(static_cast<char *>(node->record) + column->value_offset, &value, sizeof value);
}

// Exchanges the whole records of the rows i and j (the nodes stay).
void Sort_Rows(bool ascending)
{
    Row_Table_Slot *t = current_table;
    Row_Table_Column *column = current_column;
    if (t == nullptr || column == nullptr || t->record_size <= 0)
        return;
    void *scratch = Raw_Alloc(t->record_size);
    if (scratch == nullptr)
        return;
    const size_t size = static_cast<size_t>(t->record_size);
    for (Row_Node *i = t->first_row; i != nullptr; i = i->next)
        for (Row_Node *j = i->next; j != nullptr; j = j->next) {
            double ki = Key_Of(i, column), kj = Key_Of(j, column);
            if (ascending ? ki > kj : ki < kj) {
                std::memcpy(scratch, i->record, size);
                std::memcpy(i->record, j->record, size);
                std::memcpy(j->record, scratch, size);
            }
        }
    Raw_Free(scratch);
}

// --- Column menu -------------------------------------------------------------------------

int Ascending_Entry(const char *) { return Sort_Rows_Ascending(); }
int Descending_Entry(const char *) { return Sort_Rows_Descending(); }
int Fill_Entry(const char *) { return Fill_Table_Column(); }

void Column_Menu(Row_Table_Slot *t, Row_Table_Column *column)
{
    Menue_Entry sort_entries[2] = {
        {"aufsteigend", " ", Ascending_Entry, nullptr, 1, nullptr},
        {"absteigend", " ", Descending_Entry, nullptr, 1, nullptr},
    };
    Menue sort_menu{2, 11, sort_entries};
    Menue_Entry entries[2] = {
        {"Spalte sortieren", " ", nullptr, &sort_menu, column->sortable ? 1 : 0, nullptr},
        {"Spalte belegen", " ", Fill_Entry, nullptr, column->fillable ? 1 : 0, nullptr},
    };
    Menue menu{2, 16, entries};
    current_table = t;
    current_column = column;
    Menue_Manager(&menu);
    current_table = nullptr;
    current_column = nullptr;
}

// --- Fill dialog ---------------------------------------------------------------------

// Writes start + k * increment into the column of the rows chosen.
void Fill_Rows(Row_Table_Slot *t, Row_Table_Column *column, int choice, double start, double increment,
               double first_row, double last_row)
{
    int k = 0;
    if (choice == 1) {
        for (Row_Node *node = t->first_row; node != nullptr; node = node->next, ++k)
            Store_Value(node, column, start + k * increment);
        return;
    }
    int number = 1;
    Row_Node *node = t->first_row;
    while (node != nullptr && number < first_row) {
        node = node->next;
        ++number;
    }
    // The first row not skipped is always written.
    for (bool first = true; node != nullptr && (first || number <= last_row);
         node = node->next, ++number, ++k, first = false)
        Store_Value(node, column, start + k * increment);
}

}  // namespace

// --- Exported ---------------------------------------------------------------------------

int Row_Table_Create(int view, int top_y, int left_x, int right_x, int row_height, int record_size,
                     Row_Draw_Callback draw_row)
{
    Ensure_Slots();
    for (int i = 0; i < ROW_TABLE_MAX_SLOTS; ++i) {
        if (slots[i].in_use)
            continue;
        Row_Table_Slot &t = slots[i];
        t = Row_Table_Slot{};
        t.in_use = 1;
        t.view = view;
        t.top_y = top_y;
        t.left_x = left_x;
        t.right_x = right_x;
        t.row_height = row_height;
        t.record_size = record_size;
        t.draw_row = draw_row;
        return i;
    }
    return -1;
}

void Row_Table_Set_Button(int table, int kind, int x_offset, int y_offset)
{
    Row_Table_Slot *t = Slot(table);
    if (t == nullptr)
        return;
    Row_Table_Button *button = kind == ROW_BUTTON_DELETE      ? &t->delete_button
                               : kind == ROW_BUTTON_DUPLICATE ? &t->duplicate_button
                               : kind == ROW_BUTTON_APPEND    ? &t->append_button
                               : kind == ROW_BUTTON_NUMBER    ? &t->row_number_label
                                                              : nullptr;
    if (button == nullptr)
        return;
    button->enabled = 1;
    button->x_offset = x_offset;
    button->y_offset = y_offset;
}

void Row_Table_Set_Template(int table, const void *record)
{
    Row_Table_Slot *t = Slot(table);
    if (t == nullptr || record == nullptr)
        return;
    if (t->template_row == nullptr) {
        t->template_row = New_Node(t, record);
        return;
    }
    if (t->record_size > 0)
        std::memcpy(t->template_row->record, record, static_cast<size_t>(t->record_size));
}

void Row_Table_Set_Max_Rows(int table, int n)
{
    if (Row_Table_Slot *t = Slot(table))
        t->max_rows = n > 0 ? n : 0;
}

void Row_Table_Add_Column(int table, int x, int y, int spare, int flags, const char *format, int value_offset)
{
    Row_Table_Slot *t = Slot(table);
    if (t == nullptr || value_offset < 0 || value_offset + static_cast<int>(sizeof(double)) > t->record_size)
        return;
    auto *column = static_cast<Row_Table_Column *>(Raw_Alloc(sizeof(Row_Table_Column)));
    if (column == nullptr)
        return;
    *column = Row_Table_Column{};
    std::snprintf(column->format, sizeof column->format, "%s", format != nullptr ? format : "%14.8f");
    column->x = x;
    column->y = y;
    column->spare = spare;
    column->value_offset = value_offset;
    column->sortable = flags & 1;
    column->fillable = flags & 2;
    if (t->last_column != nullptr)
        t->last_column->next = column;
    else
        t->first_column = column;
    t->last_column = column;
}

void Row_Table_Append(int table, const void *record)
{
    Row_Table_Slot *t = Slot(table);
    if (t == nullptr)
        return;
    if (Row_Node *node = New_Node(t, record))
        Link_After(t, t->last_row, node);
}

void Row_Table_Draw(int table)
{
    Row_Table_Slot *t = Slot(table);
    if (t == nullptr)
        return;
    const int grey = Nearest_Color_Index(130, 130, 130);
    const int light = Nearest_Color_Index(232, 232, 232);
    const int view = t->view;
    const bool full = t->max_rows > 0 && t->row_count >= t->max_rows;
    int y = t->top_y;
    int n = 1;
    for (Row_Node *node = t->first_row; node != nullptr; node = node->next, ++n) {
        View_Add_Rectangle(view, t->left_x, node == t->first_row ? y - 6 : y, t->right_x, y + t->row_height, light);
        if (t->draw_row != nullptr)
            t->draw_row(1, view, t->left_x, y, node->record);
        if (t->delete_button.enabled) {
            int bx = t->left_x + t->delete_button.x_offset, by = y + t->delete_button.y_offset;
            Add_Icon(view, &delete_icon, bx, by, bx + 14, by + 16);
            View_Add_Action_Area(view, bx, by, bx + 14, by + 16, n, &t->delete_request);
            View_Set_Action_Cursor(view, 18);
            View_Set_Action_Tooltip(view, "Zeile löschen", RFONT_SUBSCRIPT | RFONT_FAINT, BLACK_CI, 0);
        }
        if (t->duplicate_button.enabled) {
            int bx = t->left_x + t->duplicate_button.x_offset;
            int by = y + t->duplicate_button.y_offset;
            if (full) {
                Add_Icon(view, &inactive_icon, bx, by, bx + 18, by + 16);
            } else {
                Add_Icon(view, &duplicate_icon, bx, by, bx + 18, by + 16);
                View_Add_Action_Area(view, bx, by, bx + 18, by + 16, n, &t->duplicate_request);
                View_Set_Action_Cursor(view, 18);
                View_Set_Action_Tooltip(view, "Zeile duplizieren", RFONT_SUBSCRIPT | RFONT_FAINT, BLACK_CI, 0);
            }
        }
        if (t->row_number_label.enabled) {
            char label[16];
            std::snprintf(label, sizeof label, "%d:", n);
            View_Add_Text(view, t->left_x + t->row_number_label.x_offset, y + t->row_number_label.y_offset, label,
                          RFONT_NORMAL, grey, 1);
        }
        y += t->row_height;
    }
    if (t->append_button.enabled && !full) {
        View_Add_Rectangle(view, t->left_x, y, t->right_x, y + t->row_height - 5, light);
        int bx = t->left_x + t->append_button.x_offset, by = y + t->append_button.y_offset;
        Add_Icon(view, &append_icon, bx, by, bx + 35, by + 16);
        View_Add_Action_Area(view, bx, by, bx + 35, by + 16, 1, &t->append_request);
        View_Set_Action_Cursor(view, 18);
        View_Set_Action_Tooltip(view, "neue Zeile anfügen", RFONT_SUBSCRIPT | RFONT_FAINT, BLACK_CI, 0);
    }
    n = 1;
    for (Row_Table_Column *column = t->first_column; column != nullptr; column = column->next, ++n) {
        Add_Icon(view, &column_icon, column->x - 14, column->y - 8, column->x + 14, column->y + 8);
        View_Add_Action_Area(view, column->x - 14, column->y - 8, column->x + 14, column->y + 8, n, &t->clicked_column);
        View_Set_Action_Cursor(view, 18);
    }
}

int Row_Table_Event(int table)
{
    Row_Table_Slot *t = Slot(table);
    if (t == nullptr)
        return 0;
    if (!M_LEFT) {
        View_Track_Hover(t->view);
        if (!M_LEFT)
            return 0;
    }
    const int view = t->view;
    int view_width = 0, view_height = 0;
    View_Size(view, &view_width, &view_height);
    for (;;) {
        int ox = 0, oy = 0, sx = 0, sy = 0;
        View_Get_Screen_Origin(view, &ox, &oy);
        View_Get_Scroll_Position(view, &sx, &sy);
        const int c = t->first_column != nullptr ? 25 : 0;
        const int a = t->append_button.enabled ? 1 : 0;
        if (M_XPOS < ox + t->left_x - sx || M_XPOS > ox + t->right_x - sx || M_YPOS < oy - sy + t->top_y - c ||
            M_YPOS > oy - sy + t->top_y + (t->row_count + a) * t->row_height)
            return 0;

        LAST_SHEET_EDIT_KEY = 0;
        // Only a request written by this step is served: the first row's
        // icons reach above the click region, and a click there served by
        // the caller's own View_Handle_Events would otherwise leave a request
        // that deletes or copies a row on some later, unrelated click.
        t->delete_request = t->duplicate_request = t->append_request = 0;
        t->clicked_column = 0;
        if (View_Handle_Events(view) == 0) {
            while (M_LEFT)
                Get_Mouse_Event();
            return 1;
        }

        if (t->delete_button.enabled && t->delete_request) {
            Row_Node *node = Nth_Row(t, t->delete_request);
            t->delete_request = 0;
            if (node == nullptr)
                return 1;
            Unlink(t, node);
            Free_Node(node);
            return 2;
        }
        if (t->duplicate_button.enabled && t->duplicate_request) {
            Row_Node *node = Nth_Row(t, t->duplicate_request);
            t->duplicate_request = 0;
            Row_Node *copy = node != nullptr ? New_Node(t, node->record) : nullptr;
            if (copy == nullptr)
                return 1;
            Link_After(t, node, copy);
            return 2;
        }
        if (t->append_button.enabled && t->append_request) {
            t->append_request = 0;
            Row_Node *row = New_Node(t, t->template_row != nullptr ? t->template_row->record : nullptr);
            if (row == nullptr)
                return 1;
            Link_After(t, t->last_row, row);
            return 2;
        }
        if (t->first_column != nullptr && t->clicked_column) {
            Row_Table_Column *column = Nth_Column(t, t->clicked_column);
            if (column != nullptr)
                Column_Menu(t, column);
            t->clicked_column = 0;
            View_Finish(view);
            return 1;
        }

        const int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        if (key == 328) {
            // Up: the step acts again as a click on the same field one row
            // higher, scrolling the view when that lies above it.
            M_LEFT = 1;
            M_YPOS -= t->row_height;
            if (M_YPOS > oy + 9 || sy <= 0)
                continue;
            int dx = 0, dy = -t->row_height;
            View_Scroll_By(view, &dx, &dy);
            M_YPOS -= dy;
            View_Finish(view);
            continue;
        }
        if (key == 336) {
            M_LEFT = 1;
            M_YPOS += t->row_height;
            if (M_YPOS <= oy + view_height - t->row_height + 10)
                continue;
            int dx = 0, dy = t->row_height;
            View_Scroll_By(view, &dx, &dy);
            M_YPOS -= dy;
            View_Finish(view);
            continue;
        }
        return 1;
    }
}

void *Row_Table_First(int table)
{
    Row_Table_Slot *t = Slot(table);
    if (t == nullptr)
        return nullptr;
    t->cursor = t->first_row;
    return t->cursor != nullptr ? t->cursor->record : nullptr;
}

void *Row_Table_Next(int table)
{
    Row_Table_Slot *t = Slot(table);
    if (t == nullptr || t->cursor == nullptr)
        return nullptr;
    t->cursor = t->cursor->next;
    return t->cursor != nullptr ? t->cursor->record : nullptr;
}

int Row_Table_Count(int table)
{
    Row_Table_Slot *t = Slot(table);
    return t != nullptr ? t->row_count : 0;
}

int Row_Table_Row_Number(int table, const void *record)
{
    Row_Table_Slot *t = Slot(table);
    if (t == nullptr || record == nullptr)
        return 0;
    int n = 1;
    for (Row_Node *node = t->first_row; node != nullptr; node = node->next, ++n)
        if (node->record == record)
            return n;
    return 0;
}

void Row_Table_Move(int table, int top_y, int left_x)
{
    Row_Table_Slot *t = Slot(table);
    if (t == nullptr)
        return;
    const int dx = left_x - t->left_x, dy = top_y - t->top_y;
    t->left_x = left_x;
    t->top_y = top_y;
    t->right_x += dx;
    for (Row_Table_Column *column = t->first_column; column != nullptr; column = column->next) {
        column->x += dx;
        column->y += dy;
    }
}

void Row_Table_Delete_Rows(int table)
{
    if (Row_Table_Slot *t = Slot(table))
        Free_Rows(t);
}

void Row_Table_Clear(int table)
{
    Row_Table_Slot *t = Slot(table);
    if (t == nullptr)
        return;
    Free_Rows(t);
    Free_Node(t->template_row);
    for (Row_Table_Column *column = t->first_column; column != nullptr;) {
        Row_Table_Column *next = column->next;
        Raw_Free(column);
        column = next;
    }
    *t = Row_Table_Slot{};
}

void Row_Table_Free_View(int view)
{
    Ensure_Slots();
    for (int i = 0; i < ROW_TABLE_MAX_SLOTS; ++i)
        if (slots[i].in_use && slots[i].view == view)
            Row_Table_Clear(i);
}

int Sort_Rows_Ascending()
{
    Sort_Rows(true);
    return 0;
}

int Sort_Rows_Descending()
{
    Sort_Rows(false);
    return 0;
}

int Fill_Table_Column()
{
    Row_Table_Slot *t = current_table;
    Row_Table_Column *column = current_column;
    if (t == nullptr || column == nullptr)
        return 0;
    if (!fill_centre_set) {
        fill_centre_x = NPIXEL_X / 2;
        fill_centre_y = NPIXEL_Y / 2;
        fill_centre_set = true;
    }
    int x1 = fill_centre_x - 163, y1 = fill_centre_y - 119;
    int x2 = fill_centre_x + 163, y2 = fill_centre_y + 119;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    fill_centre_x = (x1 + x2) / 2;
    fill_centre_y = (y1 + y2) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Tabellenspalte belegen", 11, 1);

    int choice = 1;
    double start = 1, increment = 0, first_row = 1, last_row = 1000;
    char sample[64];
    std::snprintf(sample, sizeof sample, column->format, 1.0);
    const int width = static_cast<int>(std::strlen(sample));

    Draw_Funny_Text_to_PS(x1 + 21, y1 + 60, "anwenden auf", RFONT_NORMAL, 2);
    int radio1 = Add_Alternativ_Button_to_PS(x1 + 110, y1 + 50, RADIO_BUTTON_LAYOUT, 3, 1, 1, &choice);
    Add_Connected_Text_to_Button_of_PS(radio1, x1 + 128, y1 + 61, "gesamte Spalte", 2);
    int radio2 = Add_Alternativ_Button_to_PS(x1 + 110, y1 + 67, RADIO_BUTTON_LAYOUT, 3, 1, 2, &choice);
    Add_Connected_Text_to_Button_of_PS(radio2, x1 + 128, y1 + 78, "Zeilenausschnitt", 2);
    Draw_Funny_Text_to_PS(x1 + 21, y1 + 104, "erste Zeile", RFONT_NORMAL, 2);
    int first_field = Add_Float_to_PS(x1 + 90, y1 + 91, 5, "%5.0f", 0, 4, &first_row);
    Change_Activity_PS(first_field, -1);
    Draw_Funny_Text_to_PS(x1 + 168, y1 + 104, "letzte Zeile", RFONT_NORMAL, 2);
    int last_field = Add_Float_to_PS(x1 + 237, y1 + 91, 5, "%5.0f", 0, 5, &last_row);
    Change_Activity_PS(last_field, -1);
    Draw_Funny_Text_to_PS(x1 + 21, y1 + 141, "Startwert", RFONT_NORMAL, 2);
    Draw_Funny_Text_to_PS(x1 + 22, y1 + 153, "(für erste Zeile)", RFONT_SMALL, 2);
    Add_Float_to_PS(x1 + 197, y1 + 133, width, column->format, 0, 0, &start);
    Draw_Funny_Text_to_PS(x1 + 21, y1 + 173, "Inkrement", RFONT_NORMAL, 2);
    Draw_Funny_Text_to_PS(x1 + 22, y1 + 185, "(Zuwachs für jede weitere Zeile)", RFONT_SMALL, 2);
    Add_Float_to_PS(x1 + 197, y1 + 165, width, column->format, 0, 0, &increment);
    Add_Single_Button_to_PS(x1 + 19, y1 + 210, 0, 2, 0, &PS_BREAK_PICTURE);
    Add_Help_to_PS(x1 + 152, y1 + 210, "");
    Add_Single_Button_to_PS(x1 + 285, y1 + 210, 0, 1, 0, &PS_OK_PICTURE);

    msStCu(x1 + 27, y1 + 218);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    int buffering = pxBuff(-1);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 1 || code == 2)
            break;
        if (code == 3) {
            int activity = choice == 2 ? 1 : -1;
            Change_Activity_PS(first_field, activity);
            Change_Activity_PS(last_field, activity);
            code = 4;
        }
        if (code == 4 && first_row > last_row) {
            last_row = first_row;
            Change_Activity_PS(last_field, ActivState_of_Button_PS(last_field));
        } else if (code == 5 && first_row > last_row) {
            first_row = last_row;
            Change_Activity_PS(first_field, ActivState_of_Button_PS(first_field));
        }
    }
    fill_centre_x += dx;
    fill_centre_y += dy;
    Undefine_Prop_Sheet();
    if (code == 1)
        Fill_Rows(t, column, choice, start, increment, first_row, last_row);
    return 0;
}

const Row_Table_Slot *Row_Table_Record(int table) { return Slot(table); }

void Row_Table_Reset_For_Tests()
{
    Ensure_Slots();
    for (int i = 0; i < ROW_TABLE_MAX_SLOTS; ++i)
        Row_Table_Clear(i);
    current_table = nullptr;
    current_column = nullptr;
    fill_centre_set = false;
    fill_centre_x = fill_centre_y = 0;
    for (Icon *icon : {&delete_icon, &duplicate_icon, &inactive_icon, &append_icon, &column_icon})
        icon->ready = false;
    slots_ready = false;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", Row_Table_Reset_For_Tests);
