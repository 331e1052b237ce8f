// The message channels and the ways of showing them (see
// message_channels.h).  Collected lines are finished texts: when they are
// printed or painted again they go out as "%s", never as a format.
#include "dialog/message_channels.h"

#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "common/text_utils.h"
#include "dialog/message_window.h"
#include "dialog/messages.h"
#include "platform/gui_library.h"

namespace {

Message_Channel channels[MESSAGE_CHANNELS];
int current = 0;

bool Valid(int index) { return index >= 0 && index < MESSAGE_CHANNELS; }

Message_Channel *Open_Channel(int index)
{
    return Valid(index) && !channels[index].closed ? &channels[index] : nullptr;
}

// The line without its "\n" and without leading two-character "^" codes:
// what a message box shows.
std::string Box_Line(const char *line)
{
    std::string text(line);
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    size_t at = 0;
    while (at + 1 < text.size() && text[at] == '^')
        at += 2;
    return text.substr(at);
}

void Fill_Box(const Message_Channel &c)
{
    Init_Message();
    for (int i = 0; i < c.line_count; ++i)
        Fill_Message(Box_Line(c.lines[i]).c_str());
}

int Show_Window(const Message_Channel &c, int offer_checkbox, const char *checkbox_text, int *ticked)
{
    Message_Window_Request request;
    request.channel = &c;
    request.offer_checkbox = offer_checkbox;
    request.checkbox_text = checkbox_text;
    request.checkbox_result = ticked;
    return Run_Message_Window(request);
}

int Ask(int default_answer)
{
    const Message_Channel *c = Open_Channel(current);
    if (!Messages_Are_On() || !c || Get_Message_Mode() == MESSAGE_CONSOLE)
        return 0;
    Fill_Box(*c);
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(default_answer);
}

}  // namespace

int Open_Message_Channel()
{
    for (int i = 0; i < MESSAGE_CHANNELS; ++i) {
        Message_Channel &c = channels[i];
        if (!c.closed)
            continue;
        c.closed = 0;
        c.title[0] = '\0';
        c.line_count = 0;
        c.symbol = -1;
        current = i;
        return i;
    }
    return -1;
}

int Select_Message_Channel(int index)
{
    if (index > MESSAGE_CHANNELS - 1 || index < 0)
        return 2;
    if (channels[index].closed)
        return 1;
    current = index;
    return 0;
}

int Current_Message_Channel() { return current; }

int Set_Message_Channel_Title(int index, const char *text)
{
    if (!Valid(index))
        return 2;
    if (channels[index].closed)
        return 1;
    Copy_Text_Bounded(channels[index].title, text ? text : "", sizeof channels[index].title);
    return 0;
}

void Set_Message_Channel_Symbol(int index, int symbol)
{
    if (Valid(index))
        channels[index].symbol = symbol;
}

int Message_Channel_Line_Count(int index)
{
    const Message_Channel *c = Open_Channel(index);
    return c ? c->line_count : 0;
}

int Current_Message_Line_Count() { return Message_Channel_Line_Count(current); }

const char *Message_Channel_Line(int index, int i)
{
    const Message_Channel *c = Open_Channel(index);
    return c && i >= 0 && i < c->line_count ? c->lines[i] : nullptr;
}

const Message_Channel *Message_Channel_Record(int index) { return Valid(index) ? &channels[index] : nullptr; }

void Close_Message_Channel(int index)
{
    Message_Channel *c = Open_Channel(index);
    if (!c)
        return;
    c->title[0] = '\0';
    if (c->lines)
        Mem_Release(&c->lines);
    c->line_count = c->line_capacity = 0;
    c->symbol = -1;
    c->closed = 1;
}

void Collect_Message_Text(const char *text)
{
    Message_Channel *c = Open_Channel(current);
    if (!c || !text)
        return;
    char line[MESSAGE_SLOT];
    // The text, its line break and the terminator fit the slot.
    std::snprintf(line, sizeof line, "%.*s\n", MESSAGE_SLOT - 2, text);
    if (std::strlen(text) > 2)
        for (int i = 0; i < c->line_count; ++i)
            if (std::strcmp(c->lines[i], line) == 0)
                return;  // a repeat of a collected message
    if (c->line_count == c->line_capacity) {
        const int capacity = c->line_capacity + MESSAGE_CHANNEL_GROWTH;
        c->lines = static_cast<char(*)[MESSAGE_SLOT]>(Mem_Resize(c->lines, capacity * MESSAGE_SLOT, 0));
        c->line_capacity = capacity;
    }
    std::memcpy(c->lines[c->line_count], line, sizeof line);
    ++c->line_count;
}

int Show_Message_Channel(int index, int mode)
{
    Set_Message_Mode(mode);
    const Message_Channel *c = Open_Channel(index);
    if (!Messages_Are_On() || !c)
        return 0;
    if (mode == MESSAGE_WINDOW)
        return Show_Window(*c, 0, nullptr, nullptr);
    if (mode == MESSAGE_CONSOLE) {
        for (int i = 0; i < c->line_count; ++i) {
            std::string line(c->lines[i]);
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            Print_Message("%s", line.c_str());
        }
        return 0;
    }
    Fill_Box(*c);
    if (c->symbol > 0)
        Set_Message_Symbol(c->symbol, 1, 0, 0);
    return Draw_Message();
}

int Show_Current_Messages(int mode) { return Show_Message_Channel(current, mode); }

int Show_Messages_Dont_Repeat()
{
    Set_Message_Mode(MESSAGE_WINDOW);
    const Message_Channel *c = Open_Channel(current);
    if (!Messages_Are_On() || !c)
        return 1;
    int ticked = 0;
    Show_Window(*c, 1, nullptr, &ticked);
    return ticked ? 0 : 1;
}

int Show_Messages_With_Checkbox(const char *text)
{
    Set_Message_Mode(MESSAGE_WINDOW);
    const Message_Channel *c = Open_Channel(current);
    if (!Messages_Are_On() || !c)
        return 0;
    int ticked = 0;
    Show_Window(*c, 0, text ? text : "", &ticked);
    return ticked ? 1 : 0;
}

int Ask_Messages_Default_Yes() { return Ask(1); }

int Ask_Messages_Default_No() { return Ask(0); }

void Reset_Message_Channels()
{
    for (int i = 0; i < MESSAGE_CHANNELS; ++i) {
        channels[i].closed = 0;  // so that closing frees it
        Close_Message_Channel(i);
    }
    current = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", Reset_Message_Channels);
