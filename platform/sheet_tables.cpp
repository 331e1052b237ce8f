// Tables in sheets (platform/gui_library.h): columns of numbers whose cells
// are float fields of the sheet, bound to the table's rows as it scrolls.
// The sheet edits a cell as any float field; the table only binds, grows
// and draws.  The empty line below the rows is bound to a value per column
// that starts as NaN, so a number typed into it tells itself apart, and the
// next call of the table takes it into a new row.  The other way round, a
// cell of a row typed empty (Enter or Tab on an emptied cell) takes the row
// out: the rows below move up, the other rows keep their values.
#include "platform/sheet_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace gui::ps {
namespace {

const int LINE = 20;   // the pitch of the lines

struct Column {
    int handle = 0;
    int x = 0, y = 0, width = 1;
    std::string format;
    double default_value = 0;
    int code = 0;
    int activity = 1;
    int deactivated_colour = -1;
    std::vector<double> values;
    double typed = std::numeric_limits<double>::quiet_NaN();
    std::vector<int> cells;   // one float field per shown line
};

struct Table {
    int handle = 0;
    const Sheet *sheet = nullptr;
    int lines = 1;
    int activity = 1;
    int first = 0;
    int length = 0;
    std::vector<std::unique_ptr<Column>> columns;
};

std::vector<std::unique_ptr<Table>> tables;

bool Sheet_Lives(const Sheet *sheet)
{
    for (const auto &s : sheets)
        if (s.get() == sheet)
            return true;
    return false;
}

Table *Find_Table(int handle)
{
    for (auto &t : tables)
        if (t->handle == handle && handle != 0)
            return Sheet_Lives(t->sheet) ? t.get() : nullptr;
    return nullptr;
}

Column *Find_Column(Table &t, int handle)
{
    for (auto &c : t.columns)
        if (c->handle == handle && handle != 0)
            return c.get();
    return nullptr;
}

int Normal(int activity) { return activity > 0 ? 1 : activity < 0 ? -1 : 0; }

int Cell_Activity(const Table &t, const Column &c)
{
    if (t.activity == 0 || c.activity == 0)
        return 0;
    return std::min(t.activity, c.activity);
}

void Clamp_First(Table &t) { t.first = std::clamp(t.first, 0, std::max(0, t.length + 1 - t.lines)); }

// Binds the cells to the rows from first on, each shown in the activity of
// its table and column, and draws them when the sheet is shown.
void Bind(Table &t)
{
    Clamp_First(t);
    const Sheet *s = t.sheet;
    for (auto &c : t.columns) {
        int activity = Cell_Activity(t, *c);
        for (size_t i = 0; i < c->cells.size(); ++i) {
            Element *e = Find(c->cells[i]);
            if (!e)
                continue;
            int row = t.first + static_cast<int>(i);
            bool was_shown = e->activity != 0;
            e->code = c->code;
            if (row < t.length) {
                e->dvalue = &c->values[static_cast<size_t>(row)];
                e->format = c->format;
                e->activity = activity;
            } else if (row == t.length) {
                e->dvalue = &c->typed;
                // The empty line shows blanks as wide as the column, which
                // is the length its editor takes.
                e->format = std::string(static_cast<size_t>(c->width), ' ');
                e->activity = activity;
            } else {
                e->dvalue = nullptr;
                e->activity = 0;
            }
            if (!s->active)
                continue;
            if (e->activity == 0) {
                if (was_shown)
                    Fill_Rect_Plain(e->x1, e->y1, e->x2, e->y2, GetQVSColor(-1));
                continue;
            }
            Draw_Now(*e);
            if (e->activity < 0 && c->deactivated_colour >= 0 && e->dvalue) {
                // The sheet draws a greyed field's text grey; the column's
                // own colour goes over the same glyphs.
                char text[128];
                std::snprintf(text, sizeof text, e->format.c_str(), *e->dvalue);
                std::string shown(text);
                if (c->width > 0 && static_cast<int>(shown.size()) > c->width)
                    shown.resize(static_cast<size_t>(c->width));
                Saved_State st = Save_State();
                Whole_Screen();
                Draw_Text(e->x1 + 3, e->y1 + 14, shown.c_str(), -1, RFONT_NORMAL, c->deactivated_colour);
                Restore_State(st);
            }
        }
    }
}

// A number typed into the empty line becomes a row.
void Take_Typed(Table &t)
{
    bool typed = false;
    for (auto &c : t.columns)
        typed = typed || !std::isnan(c->typed);
    if (!typed)
        return;
    for (auto &c : t.columns) {
        c->values.push_back(std::isnan(c->typed) ? c->default_value : c->typed);
        c->typed = std::numeric_limits<double>::quiet_NaN();
    }
    ++t.length;
    if (t.length >= t.first + t.lines)
        t.first = t.length + 1 - t.lines;
    Bind(t);
}

Table *Current(int handle)
{
    Table *t = Find_Table(handle);
    if (t)
        Take_Typed(*t);
    return t;
}

void Grow(Table &t, int length)
{
    if (length <= t.length)
        return;
    for (auto &c : t.columns)
        c->values.resize(static_cast<size_t>(length), c->default_value);
    t.length = length;
}

}  // namespace

bool Table_Change_Activity(int handle, int activity)
{
    for (auto &t : tables) {
        if (!Sheet_Lives(t->sheet))
            continue;
        if (t->handle == handle) {
            Take_Typed(*t);
            t->activity = Normal(activity);
            Bind(*t);
            return true;
        }
        if (Column *c = Find_Column(*t, handle)) {
            Take_Typed(*t);
            c->activity = Normal(activity);
            Bind(*t);
            return true;
        }
    }
    return false;
}

bool Table_Cell_Emptied(int cell)
{
    for (auto &t : tables) {
        if (!Sheet_Lives(t->sheet))
            continue;
        for (auto &c : t->columns) {
            const auto at = std::find(c->cells.begin(), c->cells.end(), cell);
            if (at == c->cells.end())
                continue;
            // The row is the one the cell showed, counted before a number
            // typed into the empty line becomes a row after the others.
            const int row = t->first + static_cast<int>(at - c->cells.begin());
            if (row >= t->length)
                return false;
            Take_Typed(*t);
            for (auto &other : t->columns)
                other->values.erase(other->values.begin() + row);
            --t->length;
            Bind(*t);
            return true;
        }
    }
    return false;
}

}  // namespace gui::ps

using namespace gui;
using namespace gui::ps;

int Add_Tabel_to_PS(int, int rows, int activity)
{
    Sheet *s = Top();
    if (!s)
        return 0;
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [](const std::unique_ptr<Table> &t) { return !Sheet_Lives(t->sheet); }),
                 tables.end());
    auto t = std::make_unique<Table>();
    t->handle = next_handle++;
    t->sheet = s;
    t->lines = std::max(rows, 1);
    t->activity = Normal(activity);
    tables.push_back(std::move(t));
    return tables.back()->handle;
}

int Add_Doub_Column_to_Tabel(int table, int x, int y, int width, const char *format, double default_value)
{
    Table *t = Current(table);
    if (!t || Top() != t->sheet)
        return 0;
    auto c = std::make_unique<Column>();
    c->handle = next_handle++;
    c->x = x;
    c->y = y;
    c->width = std::max(width, 1);
    c->format = format ? format : "%g";
    c->default_value = default_value;
    c->values.assign(static_cast<size_t>(t->length), default_value);
    for (int i = 0; i < t->lines; ++i) {
        c->cells.push_back(Add_Float_to_PS(x, y + LINE * i, c->width, c->format.c_str(), 0, 0, nullptr));
        if (Element *e = Find(c->cells.back()))
            e->table_cell = true;
    }
    t->columns.push_back(std::move(c));
    Bind(*t);
    return t->columns.back()->handle;
}

int Fill_Doub_Column_of_Tabel(int table, int column, const double *values, int count)
{
    Table *t = Current(table);
    Column *c = t ? Find_Column(*t, column) : nullptr;
    if (!c || !values || count < 0)
        return 1;
    Grow(*t, count);
    std::copy(values, values + count, c->values.begin());
    Bind(*t);
    return 0;
}

int Get_Doub_Column_of_Tabel(int table, int column, double *values, int count)
{
    Table *t = Current(table);
    Column *c = t ? Find_Column(*t, column) : nullptr;
    if (!c || (!values && count > 0))
        return -1;
    int n = std::clamp(count, 0, t->length);
    std::copy(c->values.begin(), c->values.begin() + n, values);
    return n;
}

int Inquire_Tabel_Length(int table)
{
    Table *t = Current(table);
    return t ? t->length : 0;
}

int Inquire_Tabel_Scroll(int table)
{
    Table *t = Current(table);
    return t ? t->first : 0;
}

int Set_Tabel_Scroll(int table, int first)
{
    Table *t = Current(table);
    if (!t)
        return 1;
    t->first = first;
    Bind(*t);
    return 0;
}

void Re_Check_Tabel(int table)
{
    if (Table *t = Current(table))
        Bind(*t);
}

void Destroy_Tabel_Contents(int table)
{
    Table *t = Current(table);
    if (!t)
        return;
    for (auto &c : t->columns) {
        c->values.clear();
        c->typed = std::numeric_limits<double>::quiet_NaN();
    }
    t->length = 0;
    t->first = 0;
    Bind(*t);
}

void Set_Column_Deactiv_Color(int table, int column, int colour)
{
    Table *t = Current(table);
    if (Column *c = t ? Find_Column(*t, column) : nullptr) {
        c->deactivated_colour = colour;
        Bind(*t);
    }
}

void Set_Tabel_Column_ReturnCode(int table, int column, int code)
{
    Table *t = Current(table);
    if (Column *c = t ? Find_Column(*t, column) : nullptr) {
        c->code = code;
        Bind(*t);
    }
}
