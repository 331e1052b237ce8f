// Mouse, keys and messages of the gui layer, and the event loop's duties.
// Every event the layer takes passes Gui_Next_Event / Gui_Take_Event: there
// a recorded signal is answered, the always-called function runs, "png"
// events are served, and the mouse variables follow the mouse events.  A
// blocking call that finds the source dry ends the run (Queue_Dry_Close);
// non-blocking polls count as stalls, so a loop that polls for input that
// never comes ends the run too instead of hanging.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/lock_file.h"
#include "platform/gui_internal.h"
#include "platform/gui_library.h"

int M_XPOS = 0, M_YPOS = 0, M_LEFT = 0, M_RIGHT = 0, M_SCROLL = 0;

namespace gui {
namespace {

// The scripted queue as the default event source.
struct Queue_Source : Event_Source {
    bool Peek(Script_Event *event) override { return Queue_Peek(event); }
    bool Pop(Script_Event *event) override { return Queue_Pop(event); }
};
Queue_Source queue_source;
Event_Source *source = &queue_source;

// Polls in a row without taking an event before the run counts as stuck.
const long STALL_LIMIT = 1000000;
long stall_count = 0;
// Polls in a row on a live source after which a poll sleeps a little.
const long LIVE_STALL_SLEEP = 1000;
const int LIVE_STALL_SLEEP_MS = 10;
long taken_count = 0;

volatile int *signal_flag = nullptr;
void (*signal_response)(void) = nullptr;
bool in_signal_response = false;

QVS_Call_Allways_Fct always_function = nullptr;
bool always_active = false;
bool in_always = false;
bool in_sometimes = false;

struct Rect {
    int x1, y1, x2, y2;
};
std::vector<Rect> restrictions;
// Whether restrictions[0] was set by Init_Mouse_Move_Restriction: that one
// stays, a pushed one is taken off again however the stack was begun.
bool restriction_base = false;
int saved_mouse_x = 0, saved_mouse_y = 0;
int cursor_shape = 0;
int pointer_hides = 0;  // hides not yet undone by a show

int pending_wheel = 0;
bool pending_press = false;
long pending_press_at = -1;  // taken count right after the press was taken
int pending_press_x = 0, pending_press_y = 0;

std::string clipboard;
const size_t CLIPBOARD_MAX = 5000;

bool Is_Mouse(int kind)
{
    return kind == EVENT_MOUSE_MOVE || kind == EVENT_MOUSE_DOWN || kind == EVENT_MOUSE_UP || kind == EVENT_MOUSE_SCROLL;
}

const char *Kind_Name(int kind)
{
    switch (kind) {
    case EVENT_ANSWER: return "answer";
    case EVENT_KEY: return "key";
    case EVENT_CODE: return "code";
    case EVENT_STRING: return "string";
    case EVENT_CLOSE: return "close";
    default: return "mouse";
    }
}

bool pending_close = false;   // a close request a wait took and kept for the sheet

void Drop(const Script_Event &e, const char *where)
{
    // The desktop's close request is never lost: a wait that cannot end
    // on it keeps it for the sheet, which serves it when it waits next.
    if (e.kind == EVENT_CLOSE) {
        Gui_Take_Event();
        pending_close = true;
        return;
    }
    std::fprintf(stderr, "gui: %s event passed over by %s\n", Kind_Name(e.kind), where);
    Gui_Take_Event();
}

}  // namespace

void Set_Event_Source(Event_Source *s) { source = s ? s : &queue_source; }

void Gui_Loop_Duties()
{
    Spawn_Reap_Finished();
    // A job that waits for its user keeps its lock fresh for other hosts.
    Lock_File_Refresh();
    if (signal_flag && *signal_flag && signal_response && !in_signal_response) {
        in_signal_response = true;
        signal_response();
        in_signal_response = false;
    }
    if (always_function && always_active && !in_always) {
        in_always = true;
        always_function();
        in_always = false;
    }
    QVS_Call_Sometimes_Fct sometimes = Get_CallSometimesFunc_PS();
    if (sometimes && !in_sometimes) {
        in_sometimes = true;
        sometimes();
        in_sometimes = false;
    }
}

namespace {

// How long a wait on a live source sleeps before the loop's duties run
// again (a signal's answer, the always-called function, reaping).
const int DUTY_TICK_MS = 100;

// Serves and takes the "png" and "rest" events at the head; true when
// another event waits (a shown tooltip is taken down for it: a person's
// next action ends the tip).
bool Peek_Past_Png(Script_Event *event)
{
    while (source->Peek(event)) {
        if (event->kind == EVENT_REST) {
            source->Pop(event);
            Tooltip_Show();
            continue;
        }
        if (event->kind != EVENT_SAVE_PNG) {
            Tooltip_Hide();
            return true;
        }
        source->Pop(event);
        if (Save_Screen_PNG(event->text.c_str()) != 0)
            std::fprintf(stderr, "gui: screen cannot be saved to %s\n", event->text.c_str());
    }
    return false;
}

}  // namespace

Event_Source *Current_Event_Source() { return source; }

int Gui_Wait_Event(Script_Event *event, int timeout_ms)
{
    int waited = 0;
    for (;;) {
        Gui_Loop_Duties();
        if (Peek_Past_Png(event))
            return 1;
        if (!source->Live())
            return -1;
        if (timeout_ms >= 0 && waited >= timeout_ms)
            return 0;
        int slice = timeout_ms < 0 ? DUTY_TICK_MS : std::min(DUTY_TICK_MS, timeout_ms - waited);
        if (!source->Wait(slice))
            return -1;
        waited += slice;
    }
}

bool Gui_Next_Event(Script_Event *event) { return Gui_Wait_Event(event, -1) == 1; }

bool Gui_Poll_Event(Script_Event *event)
{
    Gui_Loop_Duties();
    return Peek_Past_Png(event);
}

void Gui_Take_Event()
{
    Script_Event e;
    if (!source->Pop(&e))
        return;
    stall_count = 0;
    ++taken_count;
    if (Is_Mouse(e.kind))
        Gui_Apply_Mouse(e);
}

long Gui_Taken_Count() { return taken_count; }

void Gui_Apply_Mouse(const Script_Event &e)
{
    if (e.kind == EVENT_MOUSE_SCROLL) {
        M_SCROLL = e.value;
        return;
    }
    M_SCROLL = 0;
    int x = e.x, y = e.y;
    if (!restrictions.empty()) {
        const Rect &r = restrictions.back();
        x = std::clamp(x, std::min(r.x1, r.x2), std::max(r.x1, r.x2));
        y = std::clamp(y, std::min(r.y1, r.y2), std::max(r.y1, r.y2));
    }
    M_XPOS = x;
    M_YPOS = y;
    if (e.kind == EVENT_MOUSE_DOWN || e.kind == EVENT_MOUSE_UP) {
        int down = e.kind == EVENT_MOUSE_DOWN ? 1 : 0;
        if (e.value == 2)
            M_RIGHT = down;
        else
            M_LEFT = down;
    }
}

int Gui_Take_Pending_Wheel()
{
    int steps = pending_wheel;
    pending_wheel = 0;
    return steps;
}

bool Gui_Take_Pending_Close()
{
    const bool was = pending_close;
    pending_close = false;
    return was;
}

bool Gui_Take_Pending_Press(int *x, int *y)
{
    // Anything taken since (the release, above all) means a caller dealt
    // with the press; serving it again would operate a control twice.
    bool held = pending_press && pending_press_at == taken_count && M_LEFT;
    pending_press = false;
    if (held) {
        if (x)
            *x = pending_press_x;
        if (y)
            *y = pending_press_y;
    }
    return held;
}

void Gui_Stall(const char *where)
{
    // A person may think for as long as they like: a poll loop on a live
    // source never ends the run, it only sleeps on the source now and
    // then, so that it does not spin.
    if (source->Live()) {
        if (++stall_count % LIVE_STALL_SLEEP == 0)
            source->Wait(LIVE_STALL_SLEEP_MS);
        return;
    }
    if (++stall_count >= STALL_LIMIT) {
        stall_count = 0;
        Queue_Dry_Close(where);
    }
}

void Input_Reset()
{
    source = &queue_source;
    stall_count = 0;
    signal_flag = nullptr;
    signal_response = nullptr;
    always_function = nullptr;
    always_active = false;
    restrictions.clear();
    restriction_base = false;
    pending_close = false;
    M_XPOS = M_YPOS = M_LEFT = M_RIGHT = M_SCROLL = 0;
    saved_mouse_x = saved_mouse_y = 0;
    cursor_shape = 0;
    pointer_hides = 0;
    pending_wheel = 0;
    pending_press = false;
    pending_press_at = -1;
    clipboard.clear();
}

}  // namespace gui

using namespace gui;

int Get_Mouse_Event()
{
    Script_Event e;
    if (!Gui_Next_Event(&e))
        Queue_Dry_Close("Get_Mouse_Event");
    if (Is_Mouse(e.kind)) {
        Gui_Take_Event();
        switch (e.kind) {
        case EVENT_MOUSE_MOVE: return 1;
        case EVENT_MOUSE_DOWN: return e.value == 2 ? 4 : 2;
        case EVENT_MOUSE_UP: return e.value == 2 ? 5 : 3;
        default: return 6;
        }
    }
    // Another kind of event comes next: a person cannot hold a button
    // while doing it, so the buttons count as released.
    if (M_LEFT || M_RIGHT) {
        bool left = M_LEFT != 0;
        M_LEFT = M_RIGHT = 0;
        return left ? 3 : 5;
    }
    Gui_Stall("Get_Mouse_Event");
    return 0;
}

int Key_Waiting()
{
    Script_Event e;
    if (Gui_Poll_Event(&e) && e.kind == EVENT_KEY)
        return e.value;
    return -1;
}

int hitkey()
{
    Script_Event e;
    if (Gui_Poll_Event(&e) && e.kind == EVENT_KEY)
        return e.value;
    Gui_Stall("hitkey");
    return -1;
}

int getkey()
{
    pending_wheel = 0;
    pending_press = false;
    for (;;) {
        Script_Event e;
        if (!Gui_Next_Event(&e))
            Queue_Dry_Close("getkey");
        if (e.kind == EVENT_KEY) {
            Gui_Take_Event();
            return e.value;
        }
        if (Is_Mouse(e.kind))
            Gui_Take_Event();
        else
            Drop(e, "getkey");
    }
}

int getkeymask() { return 0; }

void InitQVSMessage(QVS_Message *message)
{
    if (message)
        *message = QVS_Message();
}

int GetQVSMessage(int mask, QVS_Message *message)
{
    QVS_Message local;
    QVS_Message *m = message ? message : &local;
    if ((mask & ~(QVS_MSG_DESKTOP | QVS_MSG_TIMER)) == 0) {
        Gui_Loop_Duties();
        m->kind = mask & QVS_MSG_TIMER;
        m->x = M_XPOS;
        m->y = M_YPOS;
        return m->kind;
    }
    pending_wheel = 0;
    pending_press = false;
    for (;;) {
        Script_Event e;
        // A person's window has a clock: with the timer bit the wait ends
        // after the message's interval (100 ms when none is given).
        bool timer = (mask & QVS_MSG_TIMER) && source->Live();
        int got = Gui_Wait_Event(&e, timer ? (m->interval > 0 ? m->interval : 100) : -1);
        if (got < 0)
            Queue_Dry_Close("GetQVSMessage");
        if (got == 0) {
            m->kind = QVS_MSG_TIMER;
            m->key = 0;
            m->x = M_XPOS;
            m->y = M_YPOS;
            return QVS_MSG_TIMER;
        }
        int bit = 0;
        bool keep = false;  // the event stays queued for the caller
        switch (e.kind) {
        case EVENT_MOUSE_MOVE: bit = QVS_MSG_MOVE; break;
        case EVENT_MOUSE_DOWN: bit = e.value == 2 ? QVS_MSG_RIGHT_DOWN : QVS_MSG_LEFT_DOWN; break;
        case EVENT_MOUSE_UP: bit = e.value == 2 ? QVS_MSG_RIGHT_UP : QVS_MSG_LEFT_UP; break;
        case EVENT_MOUSE_SCROLL: bit = Get_MouseWheel_Activity() ? QVS_MSG_WHEEL : 0; break;
        case EVENT_KEY:
            bit = QVS_MSG_KEY;
            keep = true;
            break;
        default:
            bit = QVS_MSG_OTHER;
            keep = true;
            break;
        }
        if (keep) {
            if (mask & bit) {
                Gui_Stall("GetQVSMessage");
                m->kind = bit;
                m->key = e.kind == EVENT_KEY ? e.value : 0;
                m->x = M_XPOS;
                m->y = M_YPOS;
                return bit;
            }
            Drop(e, "GetQVSMessage");
            continue;
        }
        Gui_Take_Event();
        if (bit == QVS_MSG_WHEEL)
            pending_wheel = e.value;
        if (bit == QVS_MSG_LEFT_DOWN && (mask & bit)) {
            pending_press = true;
            pending_press_at = taken_count;
            pending_press_x = M_XPOS;
            pending_press_y = M_YPOS;
        }
        if (bit && (mask & bit)) {
            m->kind = bit;
            m->key = 0;
            m->x = M_XPOS;
            m->y = M_YPOS;
            return bit;
        }
    }
}

void setMouseCursor(int shape) { cursor_shape = shape; }
int Get_Mouse_Cursor() { return cursor_shape; }
int currentMouseCursor() { return cursor_shape; }

int msVisi(int change)
{
    if (change < 0)
        ++pointer_hides;
    else if (change > 0 && pointer_hides > 0)
        --pointer_hides;
    return pointer_hides == 0;
}

void msStCu(int x, int y)
{
    M_XPOS = x;
    M_YPOS = y;
}

void msStat(int *x, int *y)
{
    if (x)
        *x = M_XPOS;
    if (y)
        *y = M_YPOS;
}

void Init_Mouse_Position(int x, int y) { msStCu(x, y); }

void Restore_Mouse_Position() { msStCu(saved_mouse_x, saved_mouse_y); }

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2)
{
    restrictions.assign(1, Rect{x1, y1, x2, y2});
    restriction_base = true;
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2)
{
    saved_mouse_x = M_XPOS;
    saved_mouse_y = M_YPOS;
    restrictions.push_back(Rect{x1, y1, x2, y2});
}

void Push_Mouse_Move_Restriction()
{
    if (restrictions.size() > (restriction_base ? 1u : 0u))
        restrictions.pop_back();
}

void Define_Call_Allways_Function(QVS_Call_Allways_Fct function) { always_function = function; }
void Activate_Call_Allways_Function(int on) { always_active = on != 0; }

void Put_Signal_Response_to_Event_Loop(volatile int *flag, void (*response)(void))
{
    signal_flag = flag;
    signal_response = response;
}

void QVSSleep(int ms)
{
    // Pauses pace what a person sees (a list scrolling while a button is
    // held); headless nobody watches, so they take no time.
    if (Window_Is_Open() && ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 10000)));
}

int QVSGetClipboardText(char *buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    size_t n = std::min(clipboard.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, clipboard.data(), n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

void QVSSetClipboardText(const char *text, int length)
{
    if (!text) {
        clipboard.clear();
        return;
    }
    size_t n = length < 0 ? std::strlen(text) : strnlen(text, static_cast<size_t>(length));
    clipboard.assign(text, std::min(n, CLIPBOARD_MAX));
}

int QVSGetUserString(const char *name, char *buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    buffer[0] = 0;
    std::string value;
    bool given = false;
    Script_Event e;
    // Reading a setting is no wait for the user: a "png" at the head is left
    // for the next wait, which shows the screen drawn by then.
    Gui_Loop_Duties();
    if (source->Peek(&e) && e.kind == EVENT_STRING) {
        Gui_Take_Event();
        value = e.text;
        given = true;
    } else if (name) {
        std::string var = std::string("QVS_") + name;
        if (const char *v = std::getenv(var.c_str())) {
            value = v;
            given = true;
        }
    }
    size_t n = std::min(value.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, value.data(), n);
    buffer[n] = 0;
    return given ? 1 : 0;
}

int Get_UserSelected_SpecialCharacter()
{
    Script_Event e;
    if (Gui_Poll_Event(&e) && e.kind == EVENT_KEY) {
        Gui_Take_Event();
        return e.value;
    }
    return -1;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("platform", Input_Reset);
