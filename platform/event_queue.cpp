// The scripted event queue: a plain FIFO filled from a script file or a test.
#include "platform/event_queue.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sstream>
#include <vector>

namespace {

// Shared by every function below: events leave at the front and arrive only at the back, so script
// events and pushed ones keep the order in which they were added.
std::deque<Script_Event> queue;
// True once WALL_EVENTS is no longer to be read. The first access sets it, but so do Queue_Reset
// and a Queue_Load_File call that got its file open, so a test's own script is not followed by the
// environment's.
bool script_loaded = false;

// Loads the script named by WALL_EVENTS once, at the first access.
void Load_Script_Once()
{
    if (script_loaded)
        return;
    // Set before the load: a file that cannot be opened leaves the flag alone in Queue_Load_File,
    // and each later access would try again and repeat the message.
    script_loaded = true;
    const char *path = std::getenv("WALL_EVENTS");
    // Only -1 is reported here, since Queue_Load_File prints its own line for -2 and -3. An empty
    // variable counts as unset.
    if (path && *path && Queue_Load_File(path) == -1)
        std::fprintf(stderr, "event script %s cannot be opened\n", path);
}

bool Parse_Button(const std::string &word, int *button)
{
    // The caller passes an empty word when the line names no button, which makes left the default.
    if (word.empty() || word == "left") {
        *button = 1;
        return true;
    }
    if (word == "right") {
        *button = 2;
        return true;
    }
    return false;
}

// A whole decimal integer: an optional '-', then "0" or digits without a
// leading zero, within [min, max].  Nothing else is a number of the script
// ("1.5", "12abc", "010", "0x41", "+3" are not).
bool Parse_Int(const std::string &word, long min, long max, int *value)
{
    // A lone "-" keeps i at 0 and so fails the digit test below.
    size_t i = word.size() > 1 && word[0] == '-' ? 1 : 0;
    // "-0" passes: i is 1 and nothing follows the zero, so the value is 0. "-05" is refused.
    if (i >= word.size() || (word[i] == '0' && word.size() > i + 1))
        return false;
    long v = 0;
    for (size_t k = i; k < word.size(); ++k) {
        if (word[k] < '0' || word[k] > '9')
            return false;
        v = v * 10 + (word[k] - '0');
        if (v > 1000000000L)
            return false;
    }
    if (i == 1)
        v = -v;
    if (v < min || v > max)
        return false;
    *value = static_cast<int>(v);
    return true;
}

// Names match exactly, in lower case. Codes from 315 up are 256 plus the scan code: "up" is 256 +
// 72 = 328.
const struct {
    const char *name;
    int code;
} KEY_NAMES[] = {
    {"esc", 27},   {"enter", 13}, {"tab", 9},    {"backspace", 8}, {"f1", 315},
    {"home", 327}, {"up", 328},   {"pgup", 329}, {"left", 331},    {"right", 333},
    {"end", 335},  {"down", 336}, {"pgdn", 337}, {"ins", 338},     {"del", 339},
};

// A key word: a decimal number, 'c' for one character, or a name.
bool Parse_Key(const std::string &word, int *key)
{
    // Tried before the number, so '5' is the character code 53 while a bare 5 is code 5. The cast
    // keeps bytes above 127 positive. A quoted space never arrives here, because the line is split
    // at blanks; it is written as 32.
    if (word.size() == 3 && word[0] == '\'' && word[2] == '\'') {
        *key = static_cast<unsigned char>(word[1]);
        return true;
    }
    for (const auto &n : KEY_NAMES)
        if (word == n.name) {
            *key = n.code;
            return true;
        }
    return Parse_Int(word, 0, 65535, key);
}

const long COORDINATE_LIMIT = 1000000;   // far beyond any screen, within int

}  // namespace

// The one grammar behind both Queue_Parse_Line and Queue_Load_File. The line is built up in a
// local event and copied to *event only at the end, so a refused, blank or comment line leaves the
// caller's event untouched.
const char *Queue_Line_Error(const char *line, Script_Event *event, int *result)
{
    std::string text(line);
    // Matters for png and string, whose text would otherwise end in the '\r' of a CRLF file.
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    std::istringstream in(text);
    std::string verb;
    *result = 0;
    // '#' starts a comment only at the first word; "close # done" is refused because close takes
    // no words.
    if (!(in >> verb) || verb[0] == '#')
        return nullptr;
    // The words after the verb; png and string take the rest of the line.
    std::vector<std::string> words;
    std::string rest;
    if (verb == "png" || verb == "string") {
        // Blanks before the text are skipped, those inside or after it are kept. With nothing
        // after the verb, rest stays empty: string accepts that as an empty text, png does not.
        std::getline(in >> std::ws, rest);
    } else {
        for (std::string w; in >> w;)
            words.push_back(w);
    }
    Script_Event ev;
    *result = 1;
    if (verb == "answer") {
        if (words.size() != 1)
            return "one word expected: yes, no or cancel";
        if (words[0] == "yes")
            ev.value = ANSWER_EVENT_YES;
        else if (words[0] == "no")
            ev.value = ANSWER_EVENT_NO;
        else if (words[0] == "cancel")
            ev.value = ANSWER_EVENT_CANCEL;
        else
            return "the answer is yes, no or cancel";
        ev.kind = EVENT_ANSWER;
    } else if (verb == "move" || verb == "press" || verb == "release" || verb == "click") {
        const bool move = verb == "move";
        if (words.size() < 2 || words.size() > (move ? 2u : 3u))
            return move ? "two coordinates expected" : "two coordinates and a button expected";
        if (!Parse_Int(words[0], -COORDINATE_LIMIT, COORDINATE_LIMIT, &ev.x) ||
            !Parse_Int(words[1], -COORDINATE_LIMIT, COORDINATE_LIMIT, &ev.y))
            return "a coordinate is not a whole decimal number";
        // A click becomes a press here; the result 2 below tells the caller to add the release.
        ev.kind = move ? EVENT_MOUSE_MOVE : verb == "release" ? EVENT_MOUSE_UP : EVENT_MOUSE_DOWN;
        if (!move && !Parse_Button(words.size() == 3 ? words[2] : "", &ev.value))
            return "the button is left or right";
        if (verb == "click")
            *result = 2;
    } else if (verb == "scroll") {
        if (words.size() != 1)
            return "one number of steps expected";
        if (!Parse_Int(words[0], -COORDINATE_LIMIT, COORDINATE_LIMIT, &ev.value))
            return "the steps are not a whole decimal number";
        ev.kind = EVENT_MOUSE_SCROLL;
    } else if (verb == "key") {
        if (words.size() != 1)
            return "one key expected";
        if (!Parse_Key(words[0], &ev.value))
            return "not a key: a decimal code 0..65535, 'c' or a key name";
        ev.kind = EVENT_KEY;
    } else if (verb == "code") {
        if (words.size() != 1)
            return "one code expected";
        if (!Parse_Int(words[0], -2147483647L, 2147483647L, &ev.value))
            return "the code is not a whole decimal number";
        ev.kind = EVENT_CODE;
    } else if (verb == "close") {
        if (!words.empty())
            return "close takes no words";
        ev.kind = EVENT_CLOSE;
    } else if (verb == "rest") {
        if (!words.empty())
            return "rest takes no words";
        ev.kind = EVENT_REST;
    } else if (verb == "png" || verb == "string") {
        if (verb == "png" && rest.empty())
            return "a file name expected";
        ev.text = rest;
        ev.kind = verb == "png" ? EVENT_SAVE_PNG : EVENT_STRING;
    } else {
        *result = -1;
        return "unknown event";
    }
    *event = ev;
    return nullptr;
}

int Queue_Parse_Line(const char *line, Script_Event *event)
{
    int result = 0;
    Script_Event ev;
    // The returned reason decides, not result, which is still 1 for a known verb with bad words.
    if (Queue_Line_Error(line, &ev, &result))
        return -1;
    if (result > 0)
        *event = ev;
    return result;
}

int Queue_Load_File(const char *path)
{
    if (!path)
        return -1;
    // O_NONBLOCK lets the open of a pipe without a writer return at once, so that the type check
    // below is reached.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    // Checks the opened descriptor rather than the path, so the file examined is the file read.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        script_loaded = true;
        std::fprintf(stderr, "event script %s refused: not a regular file\n", path);
        return -3;
    }
    FILE *in = fdopen(fd, "rb");
    // A failed fdopen does not take over the descriptor, so it is closed here.
    if (!in) {
        close(fd);
        return -1;
    }
    script_loaded = true;
    // The whole script or nothing: a run that skipped a damaged line would
    // go on with every later click meant for another sheet.
    std::vector<Script_Event> events;
    std::string line;
    int number = 0;
    // c always holds the first character of the next line, so a final '\n' adds no empty line:
    // "close" with or without it is one line.
    for (int c = std::fgetc(in); c != EOF;) {
        line.clear();
        for (; c != EOF && c != '\n'; c = std::fgetc(in)) {
            // Tested before appending: 4096 characters pass, the next one refuses the script. The
            // number is not yet counted up, hence number + 1.
            if (line.size() >= QUEUE_LINE_MAX) {
                std::fclose(in);
                std::fprintf(stderr, "event script %s line %d refused: longer than %d characters\n", path, number + 1,
                             static_cast<int>(QUEUE_LINE_MAX));
                return -2;
            }
            line += static_cast<char>(c);
        }
        if (c == '\n')
            c = std::fgetc(in);
        ++number;
        Script_Event ev;
        int r = 0;
        // c_str() would end the line at the NUL and silently drop the rest.
        if (line.find('\0') != std::string::npos) {
            std::fclose(in);
            std::fprintf(stderr, "event script %s line %d refused: a NUL byte in the line\n", path, number);
            return -2;
        }
        if (const char *reason = Queue_Line_Error(line.c_str(), &ev, &r)) {
            std::fclose(in);
            std::fprintf(stderr, "event script %s line %d refused: %s\n", path, number, reason);
            return -2;
        }
        if (r > 0) {
            events.push_back(ev);
            if (r == 2) {  // a click: the press, then the release at one place
                // Position and button carry over: "click 10 20 right" queues a press and a
                // release, both at 10, 20 with value 2, and counts as two events in the return
                // value.
                ev.kind = EVENT_MOUSE_UP;
                events.push_back(ev);
            }
        }
    }
    std::fclose(in);
    queue.insert(queue.end(), events.begin(), events.end());
    return static_cast<int>(events.size());
}

void Queue_Push(const Script_Event &event)
{
    // Loading first puts the script's events ahead of the pushed one.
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
    // event may be null, to drop the front event unseen.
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
    // Marked as loaded, not unloaded, or the next access would fill the emptied queue from
    // WALL_EVENTS.
    script_loaded = true;
}

namespace {
// Independent of the queue: Queue_Reset leaves it as it is.
bool closing = false;
}

bool Queue_Closing() { return closing; }

void Queue_Set_Closing(bool value) { closing = value; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("platform", Queue_Reset);
