// The lines of the message window and the marked-text drawing (see
// message_window.h); the window's sheet is message_window_sheet.cpp.
#include "dialog/message_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/text_utils.h"
#include "dialog/kit.h"
#include "dialog/message_channels.h"
#include "dialog/messages.h"
#include "dialog/view.h"
#include "dialog/viewport.h"
#include "platform/gui_library.h"

namespace {

const int CURSOR_X = 15, CURSOR_Y = 20;
const int LINE_STEP = 16, HALF_LINE_STEP = 8;
const int MAX_WINDOW_WIDTH = 800;
const unsigned char MARK = 0xCE;

int cursor_x = CURSOR_X, cursor_y = CURSOR_Y;
int window_background = -1;

// Draws one part of a marked line and returns the x after it.
int Draw_Part(int x, int y, const std::string &part)
{
    if (part.empty())
        return x;
    const int one = 1;
    Kit_Add_Label(x, y, part.c_str(), one);
    return x + Label_Text_Width(part.c_str()) + 3;
}

}  // namespace

void Set_Message_Window_Background(int colour) { window_background = colour < 0 ? -1 : colour; }

int Message_Window_Background()
{
    return window_background >= 0 ? window_background : Nearest_RGB_Color(255, 245, 220);
}

void Reset_Message_Window_Cursor()
{
    cursor_x = CURSOR_X;
    cursor_y = CURSOR_Y;
}

void Message_Window_Cursor(int *x, int *y)
{
    *x = cursor_x;
    *y = cursor_y;
}

int Draw_Marked_Text(int x, int y, const char *text)
{
    if (!text || Kit_Get_View() < 0)
        return 0;
    const int x0 = x;
    const int font = Kit_Get_Font(), colour = Kit_Get_Text_Colour();
    const char *p = text;
    char code = 0;  // the letter of the part being read, 0 plain
    while (*p) {
        const char *end = std::strchr(p, static_cast<char>(MARK));
        std::string part = end ? std::string(p, end) : std::string(p);
        switch (code) {
        case 0: x = Draw_Part(x, y, part); break;
        case 'B':
        case 'b':
            Kit_Set_Font(font | RFONT_BOLD);
            x = Draw_Part(x, y, part);
            Kit_Set_Font(font);
            break;
        case 'C':
        case 'c': {
            // A colour number and one blank, then the text.
            char *after = nullptr;
            const long number = std::strtol(part.c_str(), &after, 10);
            std::string rest(after ? after : "");
            if (!rest.empty() && rest[0] == ' ')
                rest.erase(0, 1);
            Kit_Set_Text_Colour(static_cast<int>(std::clamp(number, 0L, 255L)));
            x = Draw_Part(x, y, rest);
            Kit_Set_Text_Colour(colour);
            break;
        }
        default:  // other parts are not drawn
            break;
        }
        if (!end)
            break;
        // 0xCE and its letter: a part opens (plain text) or closes (back to
        // plain) here.
        const char letter = end[1];
        code = code == 0 ? letter : 0;
        p = letter ? end + 2 : end + 1;
    }
    return x - x0;
}

void Draw_Message_Window_Line(const char *text)
{
    if (!text)
        return;
    std::string line(text);
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    int font = RFONT_NORMAL, step = LINE_STEP;
    size_t at = 0;
    while (at + 1 < line.size() && line[at] == '^') {
        switch (line[at + 1]) {
        case 'b': font |= RFONT_BOLD; break;
        case 'p': font ^= 0x10 << 8; break;
        case '2': step = HALF_LINE_STEP; break;
        default: break;
        }
        at += 2;
    }
    const int previous = Kit_Get_Font();
    Kit_Set_Font(font);
    Draw_Marked_Text(cursor_x, cursor_y, line.c_str() + at);
    Kit_Set_Font(previous);
    cursor_y += step;
}

const char *Message_Window_Checkbox_Label(const Message_Window_Request &request)
{
    if (request.checkbox_text)
        return request.checkbox_text;
    return request.offer_checkbox ? "Diesen Hinweis nicht nochmal anzeigen" : nullptr;
}

int Message_Window_Checkbox_Width(const Message_Window_Request &request)
{
    const char *label = Message_Window_Checkbox_Label(request);
    if (!label)
        return 0;
    Pop_RFont(RFONT_NORMAL);
    const int width = Label_Text_Width(label) + 25;
    Push_RFont();
    return width;
}

void Message_Window_Size(const Message_Window_Request &request, int *width, int *height, int *horizontal_slider)
{
    const Message_Channel *c = request.channel;
    const int lines = c ? c->line_count : 0;
    int widest = 0;
    Pop_RFont(RFONT_NORMAL);
    for (int i = 0; i < lines; ++i) {
        std::string line(c->lines[i]);
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        widest = std::max(widest, Label_Text_Width(line.c_str()));
    }
    Push_RFont();
    *width = lines > 0 ? widest + 40 : 40;
    const bool with_box = request.offer_checkbox || request.checkbox_text;
    // The check box and its label are never cut by a narrow window.
    if (with_box)
        *width = std::max(*width, Message_Window_Checkbox_Width(request) + 40);
    *horizontal_slider = *width > MAX_WINDOW_WIDTH;
    *width = std::min(*width, MAX_WINDOW_WIDTH);
    *height = LINE_STEP * lines + (with_box ? 70 : 50);
}


#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", Reset_Message_Window_Cursor);
