// The scripted event queue: a plain FIFO filled from a script file or a test.
#include "platform/event_queue.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>

namespace {

std::deque<Script_Event> queue;
bool script_loaded = false;

// Loads the script named by WALL_EVENTS once, at the first access.
void Load_Script_Once()
{
    if (script_loaded)
        return;
    script_loaded = true;
    const char *path = std::getenv("WALL_EVENTS");
    if (path && *path && Queue_Load_File(path) < 0)
        std::fprintf(stderr, "event script %s cannot be opened\n", path);
}

bool Parse_Button(const std::string &word, int *button)
{
    if (word.empty() || word == "left") { *button = 1; return true; }
    if (word == "right") { *button = 2; return true; }
    return false;
}

// A key word: a number, 'c' for one character, or a name.
bool Parse_Key(const std::string &word, int *key)
{
    static const struct { const char *name; int code; } names[] = {
        {"esc", 27}, {"enter", 13}, {"tab", 9}, {"backspace", 8},
        {"f1", 315}, {"home", 327}, {"up", 328}, {"pgup", 329},
        {"left", 331}, {"right", 333}, {"end", 335}, {"down", 336},
        {"pgdn", 337}, {"ins", 338}, {"del", 339},
    };
    if (word.size() == 3 && word[0] == '\'' && word[2] == '\'') {
        *key = static_cast<unsigned char>(word[1]);
        return true;
    }
    for (const auto &n : names)
        if (word == n.name) { *key = n.code; return true; }
    char *end = nullptr;
    long v = std::strtol(word.c_str(), &end, 0);
    if (end && *end == 0 && !word.empty() && v >= 0 && v < 65536) {
        *key = static_cast<int>(v);
        return true;
    }
    return false;
}

}  // namespace

int Queue_Parse_Line(const char *line, Script_Event *event)
{
    std::string text(line);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    std::istringstream in(text);
    std::string verb;
    if (!(in >> verb) || verb[0] == '#')
        return 0;
    Script_Event ev;
    std::string word;
    if (verb == "answer") {
        in >> word;
        if (word == "yes") ev.value = 1;
        else if (word == "no") ev.value = 0;
        else return -1;
        ev.kind = EVENT_ANSWER;
    } else if (verb == "move" || verb == "press" || verb == "release" || verb == "click") {
        if (!(in >> ev.x >> ev.y)) return -1;
        word.clear();
        in >> word;
        ev.kind = verb == "move" ? EVENT_MOUSE_MOVE : verb == "release" ? EVENT_MOUSE_UP : EVENT_MOUSE_DOWN;
        if (ev.kind != EVENT_MOUSE_MOVE && !Parse_Button(word, &ev.value)) return -1;
        if (verb == "click") {
            *event = ev;
            return 2;
        }
    } else if (verb == "scroll") {
        if (!(in >> ev.value)) return -1;
        ev.kind = EVENT_MOUSE_SCROLL;
    } else if (verb == "key") {
        if (!(in >> word) || !Parse_Key(word, &ev.value)) return -1;
        ev.kind = EVENT_KEY;
    } else if (verb == "code") {
        if (!(in >> ev.value)) return -1;
        ev.kind = EVENT_CODE;
    } else if (verb == "close") {
        ev.kind = EVENT_CLOSE;
    } else if (verb == "rest") {
        if (in >> word) return -1;
        ev.kind = EVENT_REST;
    } else if (verb == "png" || verb == "string") {
        std::getline(in >> std::ws, ev.text);
        if (verb == "png" && ev.text.empty()) return -1;
        ev.kind = verb == "png" ? EVENT_SAVE_PNG : EVENT_STRING;
    } else {
        return -1;
    }
    *event = ev;
    return 1;
}

int Queue_Load_File(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return -1;
    script_loaded = true;
    std::string line;
    int count = 0, number = 0;
    while (std::getline(in, line)) {
        ++number;
        Script_Event ev;
        int r = Queue_Parse_Line(line.c_str(), &ev);
        if (r < 0) {
            std::fprintf(stderr, "event script %s line %d cannot be read\n", path, number);
        } else if (r > 0) {
            queue.push_back(ev);
            ++count;
            if (r == 2) {  // a click: the press, then the release at one place
                ev.kind = EVENT_MOUSE_UP;
                queue.push_back(ev);
                ++count;
            }
        }
    }
    return count;
}

void Queue_Push(const Script_Event &event)
{
    Load_Script_Once();
    queue.push_back(event);
}

bool Queue_Peek(Script_Event *event)
{
    Load_Script_Once();
    if (queue.empty())
        return false;
    if (event)
        *event = queue.front();
    return true;
}

bool Queue_Pop(Script_Event *event)
{
    Load_Script_Once();
    if (queue.empty())
        return false;
    if (event)
        *event = queue.front();
    queue.pop_front();
    return true;
}

int Queue_Size()
{
    Load_Script_Once();
    return static_cast<int>(queue.size());
}

void Queue_Reset()
{
    queue.clear();
    script_loaded = true;
}

namespace {
bool closing = false;
}

bool Queue_Closing() { return closing; }

void Queue_Set_Closing(bool value) { closing = value; }
