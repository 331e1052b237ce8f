// Message boxes.  A box is built line by line (Init_Message,
// Set_Message_Title, Fill_Message) and then shown: its lines go to standard
// error between a frame and into the log that tests read.  Headless only a
// question (Answer_is_Yes) looks at the event queue; with a window the box
// is shown there too and waits for the person (window_box.cpp).
#include "platform/gui_library.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/event_queue.h"
#include "platform/gui_internal.h"

namespace {

Logged_Message pending;               // the box being built
std::vector<Logged_Message> message_log;

void Write_Box(const Logged_Message &box)
{
    std::fprintf(stderr, "+-- %s\n", box.title.empty() ? "message" : box.title.c_str());
    for (const std::string &line : box.lines)
        std::fprintf(stderr, "| %s\n", line.c_str());
    if (box.question)
        std::fprintf(stderr, "+-- answer: %s (%s)\n",
                     box.answer == ANSWER_EVENT_CANCEL ? "cancel"
                     : box.answer                      ? "yes"
                                                       : "no",
                     box.answer_queued   ? "queued"
                     : box.answer_person ? "in the window"
                                         : "default");
    else
        std::fprintf(stderr, "+--\n");
}

// Shows the pending box, logs it and starts a fresh one, so that lines
// filled without Init_Message never leak into the next box.
void Show_Pending()
{
    Write_Box(pending);
    message_log.push_back(pending);
    pending = Logged_Message();
}

}  // namespace

void Init_Message() { pending = Logged_Message(); }

void Set_Message_Title(const char *title) { pending.title = title ? title : ""; }

void Set_Message_Symbol(int symbol, int, int, int) { pending.symbol = symbol; }

void Fill_Message(const char *text) { pending.lines.push_back(text ? text : ""); }

int Draw_Message()
{
    Logged_Message box = pending;
    Show_Pending();
    if (gui::Window_Is_Open())
        gui::Window_Box(box.title, box.lines, false, 1);
    return 0;
}

int Show_Message()
{
    Show_Pending();
    return 0;
}

void Quit_Message()
{
    // Nothing stays on a headless screen.
}

int Answer_is_Yes(int default_answer)
{
    pending.question = 1;
    Script_Event event;
    if (Queue_Closing()) {
        pending.answer = 1;
    } else if (gui::Window_Is_Open()) {
        pending.answer = gui::Window_Box(pending.title, pending.lines, true, default_answer);
        pending.answer_person = 1;
    } else if (Queue_Peek(&event) && event.kind == EVENT_ANSWER) {
        Queue_Pop(&event);
        pending.answer = event.value == ANSWER_EVENT_YES ? 1 : 0;
        pending.answer_queued = 1;
    } else {
        pending.answer = default_answer ? 1 : 0;
    }
    int answer = pending.answer;
    Show_Pending();
    return answer;
}

int Answer_Yes_No_Cancel()
{
    pending.question = 2;
    Script_Event event;
    int answer = ANSWER_YES;
    if (Queue_Closing()) {
        answer = ANSWER_NO;
    } else if (gui::Window_Is_Open()) {
        answer = gui::Window_Question(pending.title, pending.lines);
        pending.answer_person = 1;
    } else if (Queue_Peek(&event) && event.kind == EVENT_ANSWER) {
        Queue_Pop(&event);
        answer = event.value == ANSWER_EVENT_YES  ? ANSWER_YES
                 : event.value == ANSWER_EVENT_NO ? ANSWER_NO
                                                  : ANSWER_CANCEL;
        pending.answer_queued = 1;
    }
    pending.answer = answer == ANSWER_CANCEL ? ANSWER_EVENT_CANCEL : answer;
    Show_Pending();
    return answer;
}

int PrintMessage(const char *format, ...)
{
    char text[4001];
    text[0] = 0;
    if (format) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
    }
    Init_Message();
    std::string all = text;
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos)
            end = all.size();
        pending.lines.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    Logged_Message box = pending;
    Show_Pending();
    if (gui::Window_Is_Open())
        gui::Window_Box(box.title, box.lines, false, 1);
    return 0;
}

const std::vector<Logged_Message> &Message_Log() { return message_log; }

std::string Message_Log_Text()
{
    std::string all;
    for (const Logged_Message &box : message_log)
        for (const std::string &line : box.lines)
            all += line + "\n";
    return all;
}

void Message_Log_Clear()
{
    message_log.clear();
    pending = Logged_Message();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("platform", Message_Log_Clear);
