// The full-screen result tables of the widget library, headless: the pixel
// sizes of a table, its place on a sheet, a click that selects a line, the
// string search over a table's body and the bar of search buttons, which
// becomes a text field and buttons of the current property sheet.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/gui_library.h"
#include "platform/widget_library.h"

namespace {

struct Metrics {
    int line, character;
};

Metrics Table_Metrics(const RBL_Table_Sheet_Params *params)
{
    const bool compact = params && (params->flags & 0x100);
    return compact ? Metrics{12, 6} : Metrics{16, 8};
}

size_t Widest(const std::vector<std::string> &lines)
{
    size_t widest = 0;
    for (const std::string &l : lines)
        widest = std::max(widest, l.size());
    return widest;
}

}  // namespace

int getRBLTableInfo(const RBL_Table *table, const RBL_Table_Sheet_Params *params, RBL_Table_Info *info)
{
    if (!table || !info)
        return 1;
    const Metrics m = Table_Metrics(params);
    const size_t widest = std::max({Widest(table->captions), Widest(table->head), Widest(table->body)});
    info->head_height = m.line * static_cast<int>(table->captions.size() + table->head.size()) + 4;
    info->width = m.character * static_cast<int>(widest) + 16;
    info->body_height = m.line * static_cast<int>(table->body.size());
    return 0;
}

int activateRBLTable(RBL_Table *table, int x1, int y1, int x2, int y2, int scroll)
{
    if (!table)
        return 1;
    table->shown[0] = x1;
    table->shown[1] = y1;
    table->shown[2] = x2;
    table->shown[3] = y2;
    table->scroll = std::max(0, std::min(scroll, static_cast<int>(table->body.size())));
    table->active = 1;
    return 0;
}

void deactivateRBLTable(RBL_Table *table)
{
    if (table)
        table->active = 0;
}

int updateRBLTable(RBL_Table *table, int x, int y)
{
    if (!table || !table->active)
        return 0;
    const Metrics m = Table_Metrics(nullptr);
    const int body_top = table->shown[1] + m.line * static_cast<int>(table->captions.size() + table->head.size()) + 4;
    if (x < table->shown[0] || x > table->shown[2] || y < body_top || y > table->shown[3])
        return 0;
    const int line = table->scroll + (y - body_top) / m.line;
    if (line >= static_cast<int>(table->body.size()))
        return 0;
    table->selected_line = line;
    table->selected_column = 0;
    return 1;
}

int selectRBLTableString(RBL_Table *table, const char *text, int flags)
{
    if (!table || !text || !text[0])
        return 0;
    const int lines = static_cast<int>(table->body.size());
    const bool backwards = flags & 0x2;
    const bool from_selection = (flags & 0x4) && table->selected_line >= 0 && table->selected_line < lines;
    if (!backwards) {
        int line = from_selection ? table->selected_line : 0;
        size_t from = from_selection ? table->selected_column + 1 : 0;
        for (; line < lines; ++line, from = 0) {
            const size_t at = table->body[line].find(text, from);
            if (at != std::string::npos) {
                table->selected_line = line;
                table->selected_column = static_cast<int>(at);
                return 1;
            }
        }
        return 0;
    }
    int line = from_selection ? table->selected_line : lines - 1;
    bool before_selection = from_selection;
    for (; line >= 0; --line) {
        const std::string &l = table->body[line];
        size_t at;
        if (before_selection) {
            before_selection = false;
            if (table->selected_column <= 0)
                continue;
            at = l.rfind(text, static_cast<size_t>(table->selected_column - 1));
        } else {
            at = l.rfind(text);
        }
        if (at != std::string::npos) {
            table->selected_line = line;
            table->selected_column = static_cast<int>(at);
            return 1;
        }
    }
    return 0;
}

void clearRBLTableSelection(RBL_Table *table)
{
    if (table) {
        table->selected_line = -1;
        table->selected_column = -1;
    }
}

// ---------------------------------------------------------------------------
// Search bar
// ---------------------------------------------------------------------------

struct RBL_Search_Buttons {
    int history, count, first_code;
    char text[80];
    int x, y, font;
    int active;
};

namespace {

// The bar's elements: the text field, then the buttons by code offset.
struct Search_Button_Row {
    int offset;
    const char *text;
};
const Search_Button_Row Search_Button_Table[] = {
    {3, ">>"}, {4, "<<"}, {5, "klein"}, {6, "groß"}, {0, "Ende"},
};
const int Search_Field_Characters = 15;

int Button_Width(const char *text) { return 8 * static_cast<int>(std::strlen(text)) + 10; }

}  // namespace

RBL_Search_Buttons *newSearchButtons(int history, int count, int first_code)
{
    auto *b = new RBL_Search_Buttons{};
    b->history = history;
    b->count = count;
    b->first_code = first_code;
    b->font = 2;
    return b;
}

void deleteSearchButtons(RBL_Search_Buttons *buttons) { delete buttons; }

int getSearchButtonsInfo(const RBL_Search_Buttons *buttons, int font, int *width, int *height)
{
    if (!buttons)
        return 1;
    int w = 8 * Search_Field_Characters + 10 + 4;
    for (const Search_Button_Row &row : Search_Button_Table)
        w += Button_Width(row.text) + 4;
    if (width)
        *width = w;
    if (height)
        *height = font == 1 ? 24 : 26;
    return 0;
}

int activateSearchButtons(RBL_Search_Buttons *buttons, int x, int y)
{
    if (!buttons)
        return 1;
    buttons->x = x;
    buttons->y = y;
    buttons->active = 1;
    Add_Text_to_PS(x, y, Search_Field_Characters, buttons->text, sizeof buttons->text, buttons->first_code + 1);
    int bx = x + 8 * Search_Field_Characters + 10 + 4;
    for (const Search_Button_Row &row : Search_Button_Table) {
        Add_Single_Button_to_PS(bx, y, 0, buttons->first_code + row.offset, 0, row.text);
        bx += Button_Width(row.text) + 4;
    }
    return 0;
}

void deactivateSearchButtons(RBL_Search_Buttons *buttons)
{
    if (buttons)
        buttons->active = 0;
}

void updateSearchButtons(RBL_Search_Buttons *) {}

const char *searchButtonsText(const RBL_Search_Buttons *buttons) { return buttons ? buttons->text : ""; }

void setSearchButtonsText(RBL_Search_Buttons *buttons, const char *text)
{
    if (!buttons)
        return;
    std::strncpy(buttons->text, text ? text : "", sizeof buttons->text - 1);
    buttons->text[sizeof buttons->text - 1] = '\0';
}

void SearchButtonsNotFoundMessage(const RBL_Search_Buttons *buttons)
{
    PrintMessage("\"%s\" wurde nicht gefunden.", buttons ? buttons->text : "");
}
