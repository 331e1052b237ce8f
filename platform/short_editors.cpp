// The short editors of the gui layer (see sheet_internal.h): a text or a
// number edited in place in a one-line box until Enter, Tab, ESC, Up, Down
// or a press ends the edit.
#include "platform/sheet_internal.h"

#include <cassert>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gui::ps {
namespace {

// Says whether an ended edit's text can stand; when not, fills the lines of
// the note shown beside the box.
using Edit_Check = std::function<bool(const std::string &text, std::vector<std::string> *note)>;

// Edits text in place; see Short_Edit_Text.  max is the editable length.
// A text that the check refuses on Enter or Tab is not taken: the old text
// comes back, the note is shown beside the box (until the next event) and
// the edit goes on.
// visible > 0: the box shows that many characters and scrolls the text so
// that the caret stays in view.
int Edit_Line_Until_Done(int x, int y, std::string *text, size_t max, const Edit_Check &check, size_t visible);

// Edit_Line_Until_Done, noting for the sheet whether the edit ended by
// Enter or Tab (see edit_ended_by_key).
int Edit_Line(int x, int y, std::string *text, size_t max, const Edit_Check &check = nullptr, size_t visible = 0)
{
    const int result = Edit_Line_Until_Done(x, y, text, max, check, visible);
    edit_ended_by_key = result == 1;
    return result;
}

int Edit_Line_Until_Done(int x, int y, std::string *text, size_t max, const Edit_Check &check, size_t visible)
{
    std::string old = *text;
    size_t caret = text->size();
    bool fresh = true;  // the first character typed replaces the text
    int white = Colour(255, 255, 255), black = Colour(0, 0, 0);
    auto show = [&]() {
        Saved_State st = Save_State();
        Whole_Screen();
        const size_t shown = visible > 0 ? visible : std::max(max, text->size());
        int w = 8 * static_cast<int>(shown) + 6;
        Fill_Rect_Plain(x, y, x + w, y + 18, white);
        Frame_Rect(x, y, x + w, y + 18, black);
        const size_t first = visible > 0 && caret > visible ? caret - visible : 0;
        const std::string part = text->substr(std::min(first, text->size()), shown);
        Draw_Text(x + 3, y + 14, part.c_str(), -1, RFONT_NORMAL, black);
        Restore_State(st);
    };
    show();
    for (;;) {
        Script_Event ev;
        if (!Gui_Next_Event(&ev))
            Queue_Dry_Close("a short editor");
        if (ev.kind == EVENT_MOUSE_MOVE || ev.kind == EVENT_MOUSE_UP || ev.kind == EVENT_MOUSE_SCROLL) {
            Gui_Take_Event();
            continue;
        }
        if (ev.kind != EVENT_KEY) {
            LAST_SHEET_EDIT_KEY = 0;
            return 0;  // a press or another event ends the edit; it stays
        }
        Gui_Take_Event();
        int k = ev.value;
        if (k == 13 || k == 9 || k == 271) {  // Enter, Tab, Shift+Tab
            std::vector<std::string> note;
            if (check && !check(*text, &note)) {
                *text = old;
                caret = text->size();
                fresh = true;
                show();
                const int w = 8 * static_cast<int>(std::max(max, text->size())) + 6;
                Show_Note(x + w + 4, y - 2, note, true);
                continue;
            }
            LAST_SHEET_EDIT_KEY = k;
            return 1;
        }
        if (k == 27) {
            LAST_SHEET_EDIT_KEY = k;
            *text = old;
            return 0;
        }
        if (k == 328 || k == 336) {  // Up, Down: the caller moves between rows
            LAST_SHEET_EDIT_KEY = k;
            return 0;
        }
        if (k == 8) {
            if (fresh) {
                text->clear();
                caret = 0;
            } else if (caret > 0)
                text->erase(--caret, 1);
        } else if (k == 339) {
            if (caret < text->size())
                text->erase(caret, 1);
        } else if (k == 331) {
            if (caret > 0)
                --caret;
        } else if (k == 333) {
            if (caret < text->size())
                ++caret;
        } else if (k == 327) {
            caret = 0;
        } else if (k == 335) {
            caret = text->size();
        } else if (k >= 32 && k <= 255) {
            if (fresh) {
                text->clear();
                caret = 0;
            }
            if (text->size() < max)
                text->insert(caret++, 1, static_cast<char>(k));
        }
        fresh = false;
        show();
    }
}

}  // namespace
}  // namespace gui::ps

using namespace gui;
using namespace gui::ps;

int Short_Edit_Text(int x, int y, char *buffer, int length, int)
{
    if (!buffer)
        return 0;
    // The field's length is the buffer's string length (callers pad with
    // blanks); never more is written, so the buffer cannot overflow.
    // In scroll mode the box keeps the field's length and the text scrolls,
    // and an empty buffer takes up to the scroll length instead of the
    // shown length.
    const int scroll = short_edit_scroll;
    short_edit_scroll = 0;
    size_t original = std::strlen(buffer);
    size_t max = original > 0 ? original : static_cast<size_t>(std::max(scroll > 0 ? scroll : length, 0));
    const size_t visible = scroll > 0 && length > 0 ? static_cast<size_t>(length) : 0;
    std::string text(buffer);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    int result = Edit_Line(x, y, &text, max, nullptr, visible);
    if (text.size() > max)
        text.resize(max);
    if (original > 0)
        text.resize(original, ' ');
    // Never more than the text the buffer held (or the length it was given
    // when empty).
    assert(text.size() == original || (original == 0 && text.size() <= max));
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = 0;
    return result;
}

void Set_Short_Edit_Text_Scrollmode(int length) { short_edit_scroll = length; }

namespace {

struct Float_Range {
    std::string name, unit;
    double min, max;
};
// The ranges of the float fields, by the address of the bound value.
std::map<const double *, Float_Range> float_ranges;

// The number a typed text gives: only a sign, digits, one decimal sign
// (comma or point) and an exponent, blanks around; false for anything else
// ("12abc", "inf", "nan", hex) and for a value beyond a double (1e999).
bool Read_Typed_Number(const std::string &typed, double *value)
{
    const size_t first = typed.find_first_not_of(' '), last = typed.find_last_not_of(' ');
    if (first == std::string::npos)
        return false;
    std::string clean = typed.substr(first, last - first + 1);
    std::replace(clean.begin(), clean.end(), ',', '.');
    if (clean.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return false;
    char *end = nullptr;
    const double v = std::strtod(clean.c_str(), &end);
    if (end == clean.c_str() || *end != 0 || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

std::string Number_Text(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

std::string Fit_Float_Text(const char *format, double value, int width)
{
    char text[512];
    std::snprintf(text, sizeof text, format ? format : "%g", value);
    const std::string printed = text;
    if (width <= 0 || printed.size() <= static_cast<size_t>(width))
        return printed;
    const size_t first = printed.find_first_not_of(' ');
    const std::string bare = first == std::string::npos ? "" : printed.substr(first);
    const auto padded = [width](const std::string &t) { return std::string(width - t.size(), ' ') + t; };
    if (bare.size() <= static_cast<size_t>(width))
        return padded(bare);
    const size_t dot = bare.find('.');
    if (dot != std::string::npos && bare.find_first_of("eE") == std::string::npos) {
        for (int decimals = static_cast<int>(bare.size() - dot - 1) - 1; decimals >= 0; --decimals) {
            std::snprintf(text, sizeof text, "%.*f", decimals, value);
            if (std::strlen(text) <= static_cast<size_t>(width))
                return padded(text);
        }
    }
    return std::string(width, '*');
}

void Set_Float_Input_Range(double *value, const char *name, double min, double max, const char *unit)
{
    if (value)
        float_ranges[value] = Float_Range{name ? name : "", unit ? unit : "", std::min(min, max), std::max(min, max)};
}

void Clear_Float_Input_Ranges() { float_ranges.clear(); }

namespace {

// Short_Edit_Float; with empty_ends, Enter or Tab on an empty text ends the
// edit and *emptied says so (the value stays: the caller decides).
int Edit_Float(int x, int y, const char *format, double *value, bool empty_ends, bool *emptied)
{
    if (emptied)
        *emptied = false;
    if (!value)
        return 0;
    char buf[128];
    std::snprintf(buf, sizeof buf, format ? format : "%g", *value);
    std::string text(buf);
    size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? "" : text.substr(first);
    const std::string shown = text;
    const auto found = float_ranges.find(value);
    const Float_Range *range = found != float_ranges.end() ? &found->second : nullptr;
    auto blank = [](const std::string &t) { return t.find_first_not_of(' ') == std::string::npos; };
    // What the note says: the field, what was typed and what it takes.
    auto check = [&](const std::string &typed, std::vector<std::string> *note) {
        if (typed == shown || (empty_ends && blank(typed)))
            return true;
        double v = 0;
        const bool number = Read_Typed_Number(typed, &v);
        if (number && (!range || (v >= range->min && v <= range->max)))
            return true;
        const std::string unit = range && !range->unit.empty() ? " " + range->unit : "";
        if (range && !range->name.empty())
            note->push_back(range->name);
        const size_t f = typed.find_first_not_of(' ');
        if (f == std::string::npos)
            note->push_back("keine Eingabe");
        else if (!number)
            note->push_back("\"" + typed.substr(f) + "\" ist keine Zahl");
        else
            note->push_back(typed.substr(f) + unit + " liegt nicht im Bereich");
        if (range)
            note->push_back("zulässig: " + Number_Text(range->min) + " bis " + Number_Text(range->max) + unit);
        else
            note->push_back("zulässig: eine Zahl (Komma oder Punkt)");
        note->push_back("der Wert bleibt " + shown + unit);
        return false;
    };
    int result = Edit_Line(x, y, &text, std::max<size_t>(std::strlen(buf), 1), check);
    // An edit left as shown (ESC, or Enter or a click without typing) keeps
    // the value: read back, the shown text would round it to the format.
    if (text == shown)
        return result;
    // Emptied and ended with Enter or Tab (a press that ends the edit on an
    // empty text keeps the value, as ever).
    if (empty_ends && blank(text) && result == 1) {
        if (emptied)
            *emptied = true;
        return result;
    }
    // A press ended the edit on a text the check would refuse: the value
    // stays.  A NaN or an infinity stored in a field would make every later
    // comparison of a check false.
    double v = 0;
    if (Read_Typed_Number(text, &v) && (!range || (v >= range->min && v <= range->max)))
        *value = v;
    return result;
}

}  // namespace

bool gui::ps::Short_Edit_Float_Or_Empty(int x, int y, const char *format, double *value)
{
    bool emptied = false;
    Edit_Float(x, y, format, value, true, &emptied);
    return emptied;
}

int Short_Edit_Float(int x, int y, const char *format, double *value)
{
    return Edit_Float(x, y, format, value, false, nullptr);
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("platform", Clear_Float_Input_Ranges);
