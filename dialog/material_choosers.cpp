// Grade lists, choosers and the numeric fields of the material corner (see
// material_choosers.h).
#include "dialog/material_choosers.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "common/memory.h"
#include "common/rounding.h"
#include "common/text_utils.h"
#include "dialog/kit.h"
#include "dialog/messages.h"
#include "dialog/pixels.h"
#include "dialog/view.h"
#include "dialog/viewport.h"
#include "platform/gui_library.h"

namespace {

int free_definition_mode = 0;
int always_on = 1;
int always_off = 0;

// Grade rows: text, colour (RGB), flags, id.
struct Grade_Row {
    const char *text;
    int r, g, b;
    int flags;
    int id;
};
const Grade_Row SEPARATOR = {"-------", 234, 164, 0, GRADE_SEPARATOR, -1};

// Concrete grades of DIN 1045 (7.88); class indexes 0..4 of the material
// library.
const Grade_Row OLD_CONCRETE[] = {
    {"B15", 0, 164, 0, GRADE_OLD_CONCRETE, 0}, {"B25", 0, 164, 0, GRADE_OLD_CONCRETE, 1},
    {"B35", 0, 164, 0, GRADE_OLD_CONCRETE, 2}, {"B45", 0, 164, 0, GRADE_OLD_CONCRETE, 3},
    {"B55", 0, 164, 0, GRADE_OLD_CONCRETE, 4},
};
// Normal concrete of DIN 1045-1 / EN 1992-1-1: indexes 5..19.
const Grade_Row CONCRETE[] = {
    {"C12/15", 0, 0, 0, 0, 5},  {"C16/20", 0, 0, 0, 0, 6},   {"C20/25", 0, 0, 0, 0, 7},    {"C25/30", 0, 0, 0, 0, 8},
    {"C30/37", 0, 0, 0, 0, 9},  {"C35/45", 0, 0, 0, 0, 10},  {"C40/50", 0, 0, 0, 0, 11},   {"C45/55", 0, 0, 0, 0, 12},
    {"C50/60", 0, 0, 0, 0, 13}, {"C55/67", 0, 0, 0, 0, 14},  {"C60/75", 0, 0, 0, 0, 15},   {"C70/85", 0, 0, 0, 0, 16},
    {"C80/95", 0, 0, 0, 0, 17}, {"C90/105", 0, 0, 0, 0, 18}, {"C100/115", 0, 0, 0, 0, 19},
};
// Lightweight concrete: the ids of the normal grades of the same strength,
// told apart by their flag.
const Grade_Row LIGHTWEIGHT[] = {
    {"LC12/13", 155, 126, 66, GRADE_LIGHTWEIGHT, 5},  {"LC16/18", 155, 126, 66, GRADE_LIGHTWEIGHT, 6},
    {"LC20/22", 155, 126, 66, GRADE_LIGHTWEIGHT, 7},  {"LC25/28", 155, 126, 66, GRADE_LIGHTWEIGHT, 8},
    {"LC30/33", 155, 126, 66, GRADE_LIGHTWEIGHT, 9},  {"LC35/38", 155, 126, 66, GRADE_LIGHTWEIGHT, 10},
    {"LC40/44", 155, 126, 66, GRADE_LIGHTWEIGHT, 11}, {"LC45/50", 155, 126, 66, GRADE_LIGHTWEIGHT, 12},
    {"LC50/55", 155, 126, 66, GRADE_LIGHTWEIGHT, 13}, {"LC55/60", 155, 126, 66, GRADE_LIGHTWEIGHT, 14},
    {"LC60/66", 155, 126, 66, GRADE_LIGHTWEIGHT, 15},
};
const Grade_Row FREE_CONCRETE = {"frei", 0, 0, 255, GRADE_FREE_CONCRETE, CONCRETE_ID_FREE};

const Grade_Row OLD_STEEL[] = {
    {"BSt 220/340", 0, 164, 0, GRADE_OLD_STEEL, 0},
    {"BSt 420 S", 0, 164, 0, GRADE_OLD_STEEL, 1},
    {"BSt 500 S", 0, 164, 0, GRADE_OLD_STEEL, 2},
};
const Grade_Row STEEL_LONG[] = {{"BSt 500 (A)", 0, 0, 0, 0, 3}, {"BSt 500 (B)", 0, 0, 0, 0, 4}};
const Grade_Row STEEL_SHORT[] = {{"B500A", 0, 0, 0, 0, 3}, {"B500B", 0, 0, 0, 0, 4}};
const Grade_Row FREE_STEEL = {"frei", 0, 0, 255, GRADE_FREE_STEEL, STEEL_ID_FREE};

Grade_List *New_List(int mode, int capacity, int text_width)
{
    auto *list = static_cast<Grade_List *>(Mem_Alloc_Zeroed(sizeof(Grade_List)));
    list->mode = mode;
    list->text_width = text_width;
    list->texts = static_cast<char *>(Mem_Alloc_Zeroed(capacity * text_width));
    list->colours = static_cast<int *>(Mem_Alloc_Zeroed(capacity * sizeof(int)));
    list->flags = static_cast<int *>(Mem_Alloc_Zeroed(capacity * sizeof(int)));
    list->ids = static_cast<int *>(Mem_Alloc_Zeroed(capacity * sizeof(int)));
    return list;
}

void Append(Grade_List *list, const Grade_Row &row)
{
    const int i = list->count++;
    Copy_Text_Bounded(list->texts + i * list->text_width, row.text, list->text_width);
    list->colours[i] = Nearest_Color_Index(row.r, row.g, row.b);
    list->flags[i] = row.flags;
    list->ids[i] = row.id;
}

template <size_t N>
void Append_All(Grade_List *list, const Grade_Row (&rows)[N])
{
    for (const Grade_Row &row : rows)
        Append(list, row);
}

bool Is_Separator(const Grade_List *list, int i) { return (list->flags[i] & GRADE_SEPARATOR) != 0; }

// The item arrays handed to the views' list elements: one per distinct
// chooser (texts, step, count, colours, state colour), refilled in place.
using Pool_Key = std::tuple<const char *, int, int, const int *, int>;
std::map<Pool_Key, std::unique_ptr<std::vector<View_List_Item>>> item_pool;

double Box_Width(int w) { return w * 8 + 15; }

void Add_Float(int x, int y, double *value, int w, int decimals, int colour, const int *state)
{
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.%df", w, decimals);
    Field_State_Ground(state, x, y - 13, x + w * 8 + 14, y + 5);
    View_Add_Float_Edit(Kit_Get_View(), x + 7, y, value, format, Kit_Get_Font() & RFONT_STYLE_BITS,
                        Field_State_Colour(state, colour), Field_State_Enable(state));
    Set_Last_Field_Rect(x, y - 13, x + w * 8 + 15, y + 5, state ? *state : 1);
}

}  // namespace

// ---- lists ------------------------------------------------------------------------

Grade_List *Make_Concrete_Grade_List(int mode, int options)
{
    Grade_List *list = New_List(mode, mode ? 35 : 5, 9);
    list->show_alpha = (options & CONCRETE_LIST_ALPHA) ? 1 : 0;
    if (options & CONCRETE_LIST_OLD)
        Append_All(list, OLD_CONCRETE);
    if (mode == 0)
        return list;
    if (options & CONCRETE_LIST_OLD)
        Append(list, SEPARATOR);
    Append_All(list, CONCRETE);
    if (options & CONCRETE_LIST_LIGHTWEIGHT) {
        Append(list, SEPARATOR);
        Append_All(list, LIGHTWEIGHT);
    }
    if (options & CONCRETE_LIST_FREE) {
        Append(list, SEPARATOR);
        Append(list, FREE_CONCRETE);
    }
    return list;
}

Grade_List *Make_Steel_Grade_List(int mode)
{
    Grade_List *list = New_List(mode, mode ? 8 : 3, 13);
    Append_All(list, OLD_STEEL);
    if (mode == 0)
        return list;
    Append(list, SEPARATOR);
    if (mode == 2)
        Append_All(list, STEEL_SHORT);
    else
        Append_All(list, STEEL_LONG);
    Append(list, SEPARATOR);
    Append(list, FREE_STEEL);
    return list;
}

const char *Grade_List_Text(const Grade_List *list, int index)
{
    if (!list || index < 0 || index >= list->count)
        return "";
    return list->texts + index * list->text_width;
}

int Grade_List_Find(const Grade_List *list, int id, int mask)
{
    if (!list)
        return 0;
    for (int i = 0; i < list->count; ++i)
        if (list->ids[i] == id && (mask == 0 || (list->flags[i] & mask) != 0))
            return i;
    return 0;
}

void Grade_List_Get(const Grade_List *list, int index, int *id, int *flags)
{
    if (id)
        *id = -1;
    if (flags)
        *flags = 0;
    if (!list || index < 0 || index >= list->count)
        return;
    while (index > 0 && Is_Separator(list, index))
        --index;
    if (id)
        *id = list->ids[index];
    if (flags)
        *flags = list->flags[index];
}

void Grade_List_Free(Grade_List *list)
{
    if (!list)
        return;
    Mem_Release(&list->texts);
    Mem_Release(&list->colours);
    Mem_Release(&list->flags);
    Mem_Release(&list->ids);
    Mem_Release(&list);
}

void Set_Free_Definition_Mode(int flag) { free_definition_mode = flag; }

int Free_Definition_Mode() { return free_definition_mode; }

// ---- states -----------------------------------------------------------------------

int Field_State_Colour(const int *state, int colour)
{
    const int s = state ? *state : 1;
    if (s == 0)
        return Kit_Grey();
    if (s == -1)
        return Lighten_Colour(colour, 40);
    return colour;
}

int *Field_State_Enable(const int *state) { return (!state || *state == 1) ? &always_on : &always_off; }

void Field_State_Ground(const int *state, int x1, int y1, int x2, int y2)
{
    if (!state || *state != -1)
        return;
    const int fill = Kit_Get_Fill_Colour();
    Kit_Set_Fill_Colour(Nearest_Color_Index(220, 220, 220));
    Viewport_Fill_Rect(x1, y1, x2, y2);
    Kit_Set_Fill_Colour(fill);
}

// ---- choosers ---------------------------------------------------------------------

int Kit_Add_Chooser(int x, int y, const char *texts, const int *colours, int step, int count, int *selection,
                    const int *state)
{
    if (Kit_Get_View() < 0 || count < 1 || step < 2 || !texts)
        return 0;
    const int colour = Field_State_Colour(state, Kit_Get_Text_Colour());
    const int font = Kit_Get_Font();
    auto &slot = item_pool[Pool_Key(texts, step, count, colours, colour)];
    if (!slot)
        slot = std::make_unique<std::vector<View_List_Item>>();
    std::vector<View_List_Item> &items = *slot;
    items.resize(count);
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        const char *text = texts + static_cast<size_t>(i) * step;
        items[i].colour = colours ? colours[i] : colour;
        items[i].text = text;
        widest = std::max(widest, Kit_Label_Width(text, font));
    }
    const int g = widest / 8;
    Field_State_Ground(state, x, y - 13, x + g * 8 + 32, y + 5);
    View_Add_List(Kit_Get_View(), x + 7, y, items.data(), font, g, count, selection, Field_State_Enable(state));
    Set_Last_Field_Rect(x, y - 13, x + g * 8 + 33, y + 5, state ? *state : 1);
    return g * 8 + 33;
}

int Kit_Add_Grade_Chooser(int x, int y, const Grade_List *list, int *selection, const int *state)
{
    if (!list)
        return 0;
    if (selection)
        while (*selection > 0 && *selection < list->count && Is_Separator(list, *selection))
            --*selection;
    return Kit_Add_Chooser(x, y, list->texts, list->colours, list->text_width, list->count, selection, state);
}

// ---- fields -----------------------------------------------------------------------

int Kit_Add_Scaled_Field(int x, int y, double *value, double factor, int w, int decimals, const int *state)
{
    if (Kit_Get_View() < 0 || w <= 0 || !value)
        return 0;
    if (factor != 1.0)
        Kit_Register_Scaled_Value(value, factor);
    Add_Float(x, y, value, w, decimals, Kit_Get_Text_Colour(), state);
    return static_cast<int>(Box_Width(w));
}

int Kit_Add_Float_Field(int x, int y, double *value, int w, int decimals, const int *state)
{
    return Kit_Add_Scaled_Field(x, y, value, 1.0, w, decimals, state);
}

int Kit_Add_Float_Field_Coloured(int x, int y, double *value, int w, int decimals, int colour, const int *state)
{
    if (Kit_Get_View() < 0 || w <= 0 || !value)
        return 0;
    Add_Float(x, y, value, w, decimals, colour, state);
    return static_cast<int>(Box_Width(w));
}

int Kit_Add_Int_Field(int x, int y, int *value, int w, const int *state)
{
    return Kit_Add_Int_Field_Clamped(x, y, value, w, INT32_MIN, INT32_MAX, state);
}

int Kit_Add_Int_Field_Clamped(int x, int y, int *value, int w, int minimum, int maximum, const int *state)
{
    if (Kit_Get_View() < 0 || w <= 0 || !value)
        return 0;
    double *cell = Kit_Int_Mirror(value);
    if (*cell < minimum)
        *cell = minimum;
    if (*cell > maximum)
        *cell = maximum;
    Add_Float(x, y, cell, w, 0, Kit_Get_Text_Colour(), state);
    *value = static_cast<int>(std::lround(*cell));
    return static_cast<int>(Box_Width(w));
}

int Kit_Add_Labelled_Field(int x, int y, const char *label, double *value, int w, int decimals, const char *unit,
                           const int *state)
{
    if (Kit_Get_View() < 0 || w <= 0)
        return 0;
    const int s = state ? *state : 1;
    int at = x + Kit_Add_Label(x, y, label ? label : "", s);
    at += Kit_Add_Float_Field(at, y, value, w, decimals, state);
    if (unit && *unit)
        at += 3 + Kit_Add_Label(at + 3, y, unit, s);
    return at - x;
}

int Kit_Add_Symbol_Field(int x, int y, const char *symbol, const char *subscript, double *value, double factor, int w,
                         int decimals, const char *unit, const int *state)
{
    if (Kit_Get_View() < 0 || w <= 0)
        return 0;
    int at = x + Kit_Add_Symbol_Label(x, y, symbol, subscript, state);
    at += Kit_Add_Scaled_Field(at, y, value, factor, w, decimals, state);
    if (unit && *unit)
        at += 3 + Kit_Add_Label(at + 3, y, unit, state ? *state : 1);
    return at - x;
}

int Kit_Add_Bounded_Field(int x, int y, double *value, double factor, int w, int decimals, double minimum,
                          double maximum, const char *name, const int *state)
{
    if (!value)
        return 0;
    int width = 0;
    if (Kit_Get_View() >= 0 && w > 0)
        width = Kit_Add_Scaled_Field(x, y, value, factor, w, decimals, state);
    // The limits are display units.  A value that could not be registered
    // (no sheet open, table full) still holds its stored units: it is
    // compared and clamped as displayed and stored back in its units, so a
    // limit never lands in the wrong unit.
    const bool scaled = factor == 1.0 || Kit_Register_Scaled_Value(value, factor);
    double shown = scaled ? *value : *value * factor;
    if (name) {
        const bool above = Round_To_Decimals(shown - maximum, decimals) > 0;
        const bool below = !above && Round_To_Decimals(shown - minimum, decimals) < 0;
        if (above || below) {
            char limit[64];
            std::snprintf(limit, sizeof limit, "%.*f", decimals, above ? maximum : minimum);
            if (above)
                Print_Hint_Message_Mode(0, "%s darf den Wert %s nicht überschreiten", name, limit);
            else
                Print_Hint_Message_Mode(0, "%s darf den Wert %s nicht unterschreiten", name, limit);
        }
    }
    if (shown > maximum)
        shown = maximum;
    if (shown < minimum)
        shown = minimum;
    *value = scaled ? shown : shown / factor;
    return width;
}

int Kit_Add_Framed_Label(int x, int y, const char *text, const int *state)
{
    if (Kit_Get_View() < 0)
        return 0;
    Viewport_Fill_Rect(x - 3, y - 12, x + Label_Text_Width(text) + 3, y + 5);
    return Kit_Add_Heading_Label(x, y, text, state) + 6;
}

void Material_Choosers_Reset()
{
    free_definition_mode = 0;
    item_pool.clear();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", Material_Choosers_Reset);
