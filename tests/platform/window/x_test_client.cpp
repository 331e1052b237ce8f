// A small X client for the window tests, on the display of DISPLAY:
//   x_test_client close WINDOW_ID   asks the window to close as a window
//                                   manager does when its close control is
//                                   clicked (WM_DELETE_WINDOW of WM_PROTOCOLS)
// Ends with 0 when done.
#include <X11/Xlib.h>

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

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || std::strcmp(argv[1], "close") != 0) {
        std::fprintf(stderr, "usage: x_test_client close WINDOW_ID\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_test_client: no display\n");
        return 1;
    }
    int rc = Close(display, argv[2]);
    XCloseDisplay(display);
    return rc;
}
