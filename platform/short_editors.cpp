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
#include <memory>
#include <string>
#include <vector>

namespace gui::ps {
namespace {

// Edits text in place; see Short_Edit_Text.  max is the editable length.
int Edit_Line(int x, int y, std::string *text, size_t max)
{
    std::string old = *text;
    size_t caret = text->size();
    bool fresh = true;  // the first character typed replaces the text
    int white = Colour(255, 255, 255), black = Colour(0, 0, 0);
    auto show = [&]() {
        Saved_State st = Save_State();
        Whole_Screen();
        int w = 8 * static_cast<int>(std::max(max, text->size())) + 6;
        Fill_Rect_Plain(x, y, x + w, y + 18, white);
        Frame_Rect(x, y, x + w, y + 18, black);
        Draw_Text(x + 3, y + 14, text->c_str(), -1, 0x1000, black);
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
        if (k == 13 || k == 9) {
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
            if (fresh) { text->clear(); caret = 0; }
            else if (caret > 0) text->erase(--caret, 1);
        } else if (k == 339) {
            if (caret < text->size()) text->erase(caret, 1);
        } else if (k == 331) {
            if (caret > 0) --caret;
        } else if (k == 333) {
            if (caret < text->size()) ++caret;
        } else if (k == 327) {
            caret = 0;
        } else if (k == 335) {
            caret = text->size();
        } else if (k >= 32 && k <= 255) {
            if (fresh) { text->clear(); caret = 0; }
            if (text->size() < max) text->insert(caret++, 1, static_cast<char>(k));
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
    size_t original = std::strlen(buffer);
    size_t max = original > 0 ? original : static_cast<size_t>(std::max(length, 0));
    short_edit_scroll = 0;
    std::string text(buffer);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    int result = Edit_Line(x, y, &text, max);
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

int Short_Edit_Float(int x, int y, const char *format, double *value)
{
    if (!value)
        return 0;
    char buf[128];
    std::snprintf(buf, sizeof buf, format ? format : "%g", *value);
    std::string text(buf);
    size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? "" : text.substr(first);
    const std::string shown = text;
    int result = Edit_Line(x, y, &text, std::max<size_t>(std::strlen(buf), 1));
    // An edit left as shown (ESC, or Enter or a click without typing) keeps
    // the value: read back, the shown text would round it to the format.
    if (text == shown)
        return result;
    std::string clean = text;
    std::replace(clean.begin(), clean.end(), ',', '.');
    char *end = nullptr;
    double v = std::strtod(clean.c_str(), &end);
    // "inf", "nan" and an overflow such as 1e999 are readable to strtod but
    // are no value of a field: a NaN would make every later comparison of
    // a check false, so such a text keeps the value like an unreadable one.
    if (end && end != clean.c_str() && std::isfinite(v))
        *value = v;
    return result;
}
