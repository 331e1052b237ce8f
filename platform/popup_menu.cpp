// The popup menu of the gui layer (see sheet_internal.h): a box of entries
// at the mouse, one choice by a press or a code, submenus opened in turn.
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

using namespace gui;
using namespace gui::ps;

namespace {
std::string shown_hint;
}

const char *Menue_Shown_Hint() { return shown_hint.c_str(); }

int Menue_Manager(Menue *menu)
{
    if (!menu || menu->count <= 0 || !menu->entries)
        return -1;
    // A menu whose entries carry hints gets one more line under them, where
    // the hint of the entry under the mouse is shown.
    bool hints = false;
    for (int i = 0; i < menu->count; ++i)
        hints = hints || menu->entries[i].hint;
    int w = 8 * std::max(menu->text_width, 1) + 12, h = (menu->count + (hints ? 1 : 0)) * ROW_H + 6;
    int x1 = std::min(M_XPOS, NPIXEL_X - w - 1), y1 = std::min(M_YPOS, NPIXEL_Y - h - 1);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    int x2 = x1 + w, y2 = y1 + h;
    std::vector<uint8_t> under;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            under.push_back(static_cast<uint8_t>(std::max(Pixel(x, y), 0)));
    Saved_State st = Save_State();
    Whole_Screen();
    Fill_Rect_Plain(x1, y1, x2, y2, Colour(255, 255, 255));
    Frame_Rect(x1, y1, x2, y2, Colour(0, 0, 0));
    for (int i = 0; i < menu->count; ++i)
        Draw_Text(x1 + 6, y1 + 3 + i * ROW_H + 11, menu->entries[i].text ? menu->entries[i].text : "", -1, RFONT_NORMAL,
                  menu->entries[i].active ? Colour(0, 0, 0) : Colour(160, 160, 160));
    Restore_State(st);
    const int hint_y = y1 + 3 + menu->count * ROW_H;
    auto show_hint = [&](const char *hint) {
        shown_hint = hint ? hint : "";
        if (!hints)
            return;
        Saved_State hs = Save_State();
        Whole_Screen();
        Fill_Rect_Plain(x1 + 1, hint_y, x2 - 1, y2 - 1, Colour(255, 255, 225));
        Draw_Text(x1 + 6, hint_y + 11, shown_hint.c_str(), -1, RFONT_SMALL, Colour(0, 0, 0));
        Restore_State(hs);
    };
    auto entry_at = [&](int x, int y) {
        if (x < x1 || x > x2 || y < y1 + 3 || y >= y1 + 3 + menu->count * ROW_H)
            return -1;
        return (y - y1 - 3) / ROW_H;
    };
    show_hint(nullptr);
    auto close = [&]() {
        assert(under.size() == static_cast<size_t>(x2 - x1 + 1) * static_cast<size_t>(y2 - y1 + 1));
        size_t k = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                Plot_Raw(x, y, under[k++]);
    };
    int chosen = -1;
    for (;;) {
        Script_Event ev;
        if (!Gui_Next_Event(&ev))
            Queue_Dry_Close("a popup menu");
        if (ev.kind == EVENT_MOUSE_MOVE || ev.kind == EVENT_MOUSE_UP || ev.kind == EVENT_MOUSE_SCROLL) {
            Gui_Take_Event();
            if (ev.kind == EVENT_MOUSE_MOVE) {
                const int k = entry_at(M_XPOS, M_YPOS);
                show_hint(k >= 0 ? menu->entries[k].hint : nullptr);
            }
            continue;
        }
        if (ev.kind == EVENT_CODE) {
            Gui_Take_Event();
            if (ev.value >= 1 && ev.value <= menu->count)
                chosen = ev.value - 1;
        } else if (ev.kind == EVENT_MOUSE_DOWN) {
            Gui_Take_Event();
            chosen = entry_at(M_XPOS, M_YPOS);
            while (M_LEFT || M_RIGHT) {
                Script_Event next;
                if (!Gui_Next_Event(&next))
                    Queue_Dry_Close("the button release");
                Get_Mouse_Event();
            }
        } else if (ev.kind == EVENT_KEY) {
            Gui_Take_Event();
        }
        break;
    }
    close();
    shown_hint.clear();
    assert(chosen < menu->count);  // a code or a press picks a listed entry
    if (chosen < 0 || !menu->entries[chosen].active)
        return -1;
    Menue_Entry &entry = menu->entries[chosen];
    if (entry.sub)
        return Menue_Manager(entry.sub);
    return entry.handler ? entry.handler(entry.id) : 0;
}
