// The scripted event queue of the headless platform layer.
//
// Everything a person would do at the screen (answer a question, move or
// press the mouse, type a key, operate a control, ask for a picture of the
// screen) arrives here as an event: from a script file named by the
// environment variable WALL_EVENTS (read once, at the first access), or pushed
// by a test.  Message boxes that only inform never read the queue; questions,
// sheets and blocking waits take from it.  When a blocking call finds the
// queue dry it calls Queue_Dry_Close() (gui layer), which ends the run as a
// desktop close request would.  The script format is told in
// platform/README.md.
#pragma once

#include <string>

enum Script_Event_Kind {
    EVENT_ANSWER = 1,      // answer to a question: value ANSWER_EVENT_YES, _NO or _CANCEL
    EVENT_MOUSE_MOVE,      // x, y
    EVENT_MOUSE_DOWN,      // x, y, value: 1 left, 2 right
    EVENT_MOUSE_UP,        // x, y, value: 1 left, 2 right
    EVENT_MOUSE_SCROLL,    // value: wheel steps (+ up, - down)
    EVENT_KEY,             // value: key code (ASCII, or 256 + scan code)
    EVENT_CODE,            // value: operate the control with this code
    EVENT_SAVE_PNG,        // text: file to save the screen to
    EVENT_STRING,          // text: answer to a request for a text
    EVENT_CLOSE,           // the window's close control was used
    EVENT_REST,            // the mouse rested where it is (a tooltip's delay passed)
};

// The values of an EVENT_ANSWER ("answer yes", "answer no", "answer cancel").
enum Answer_Event_Value { ANSWER_EVENT_NO = 0, ANSWER_EVENT_YES = 1, ANSWER_EVENT_CANCEL = 2 };

struct Script_Event {
    int kind = 0;
    int x = 0, y = 0;
    int value = 0;
    std::string text;
};

// Appends one event at the end of the queue.
void Queue_Push(const Script_Event &event);

// Longest script line (characters, without its line end).
enum { QUEUE_LINE_MAX = 4096 };

// Reads a script file and appends its events.  Returns the number of events
// read, -1 when the file cannot be opened, or -2 when a line cannot be read
// whole (or holds a NUL byte, or is longer than QUEUE_LINE_MAX): the script
// is then refused, nothing is appended, and one line on standard error
// gives the line number and the reason.  Only a regular file is read: a
// pipe (which would wait for its writer) or a device (/dev/zero, which
// never ends) is refused at once with -3 and one line naming it.
int Queue_Load_File(const char *path);

// Parses one script line (no line end) into *event.  Returns 1 for an event,
// 0 for a blank or comment line, -1 for a line that cannot be parsed, and
// 2 for a click: *event is then the press, to be followed by its release.
// A line is read whole or not at all: the verb's exact number of words,
// numbers as whole decimal integers ("0" or digits without a leading zero,
// an optional '-'; "1.5", "12abc", "010", "0x41" are refused).
int Queue_Parse_Line(const char *line, Script_Event *event);

// As Queue_Parse_Line, with *result its result; returns NULL, or for a line
// that cannot be parsed the reason (*result -1 for an unknown verb, else 1).
const char *Queue_Line_Error(const char *line, Script_Event *event, int *result);

// The first event without removing it; false when the queue is dry.
bool Queue_Peek(Script_Event *event);

// Removes and returns the first event; false when the queue is dry.
bool Queue_Pop(Script_Event *event);

// Number of events waiting.
int Queue_Size();

// Empties the queue and forgets the script file, so that a test starts clean.
void Queue_Reset();

// Ends the run as a desktop close request would, for a blocking call that
// found the queue dry (where names the waiting call, for the one line on
// standard error).  Calls the close function registered with QVSSetCloseFct
// with Queue_Closing() true, so that its question is answered yes; when there
// is none, or it returns, the process ends with code 0.  Defined with the
// property sheets of the gui layer.
[[noreturn]] void Queue_Dry_Close(const char *where);
// True once a run was ended by Queue_Dry_Close (for the whole process: a
// test program checks it at exit, so that a test cut short by a dry queue
// cannot pass for finished).
bool Queue_Dry_Closed();

// True while Queue_Dry_Close runs: every question is then answered yes.
bool Queue_Closing();
void Queue_Set_Closing(bool closing);
