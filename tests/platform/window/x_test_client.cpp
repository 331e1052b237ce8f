// A small X client for the window tests, on the display of DISPLAY:
//   x_test_client close WINDOW_ID   asks the window to close as a window
//                                   manager does when its close control is
//                                   clicked (WM_DELETE_WINDOW of WM_PROTOCOLS)
//   x_test_client bind KEYSYM       puts the key sign (an X key sym name,
//                                   e.g. udiaeresis) on a key of its own
//                                   that has none, unless a key has it
//                                   already; it stays while the server runs
// Ends with 0 when done.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Close(Display *display, const char *window)
{
    char *end = nullptr;
    unsigned long id = std::strtoul(window, &end, 0);
    if (!end || *end || id == 0) {
        std::fprintf(stderr, "x_test_client: %s is no window number\n", window);
        return 2;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    Status sent = XSendEvent(display, id, False, NoEventMask, &event);
    XSync(display, False);
    return sent ? 0 : 1;
}

// A sign typed from a key that xdotool binds for a moment can be read
// after the binding is gone, when the program under test is slow to take
// its events; a key of its own has no such moment.
int Bind(Display *display, const char *name)
{
    KeySym sym = XStringToKeysym(name);
    if (sym == NoSymbol) {
        std::fprintf(stderr, "x_test_client: %s is no key sym\n", name);
        return 2;
    }
    if (XKeysymToKeycode(display, sym) != 0)
        return 0;
    int min_code = 0, max_code = 0, per_code = 0;
    XDisplayKeycodes(display, &min_code, &max_code);
    KeySym *map = XGetKeyboardMapping(display, static_cast<KeyCode>(min_code), max_code - min_code + 1, &per_code);
    if (!map)
        return 1;
    int free_code = 0;
    for (int code = max_code; code >= min_code && free_code == 0; --code) {
        bool empty = true;
        for (int i = 0; i < per_code; ++i)
            empty = empty && map[(code - min_code) * per_code + i] == NoSymbol;
        if (empty)
            free_code = code;
    }
    XFree(map);
    if (free_code == 0) {
        std::fprintf(stderr, "x_test_client: no key is free for %s\n", name);
        return 1;
    }
    KeySym lower = NoSymbol, upper = NoSymbol;
    XConvertCase(sym, &lower, &upper);
    KeySym syms[2] = {lower, upper};
    XChangeKeyboardMapping(display, free_code, 2, syms, 1);
    XSync(display, False);
    int count = 0;
    KeySym *now = XGetKeyboardMapping(display, static_cast<KeyCode>(free_code), 1, &count);
    bool bound = now && count > 0 && now[0] == lower;
    if (now)
        XFree(now);
    return bound ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    bool close = argc == 3 && std::strcmp(argv[1], "close") == 0;
    bool bind = argc == 3 && std::strcmp(argv[1], "bind") == 0;
    if (!close && !bind) {
        std::fprintf(stderr, "usage: x_test_client close WINDOW_ID | bind KEYSYM\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_test_client: no display\n");
        return 1;
    }
    int rc = close ? Close(display, argv[2]) : Bind(display, argv[2]);
    XCloseDisplay(display);
    return rc;
}
