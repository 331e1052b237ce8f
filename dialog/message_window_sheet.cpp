// The message window's sheet waits for the register sheets of the widget
// kit; until they are in, asking for the window says so and shows nothing.
#include "dialog/message_window.h"

#include <cstdio>

int Run_Message_Window(const Message_Window_Request &)
{
    std::fprintf(stderr, "message window: not built yet (needs the register sheets)\n");
    return 0;
}
