// The seam between the gui layer and its window module (modules/window_sdl.cpp,
// built as wall_window.so beside the program): the module makes the
// window's event source and screen sink; the layer hands it the few calls
// of its own that the window needs, so there is one screen, one palette and
// one screen lock in the process, the layer's.
#pragma once

#include <string>
#include <vector>

#include "platform/gui_internal.h"

namespace gui {

// The window as the layer holds it: the event source and screen sink of
// gui_internal.h and the calls of window.cpp's functions.
struct Window_Module_Backend : Event_Source, Screen_Sink {
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Set_Title(const char *title) = 0;  // code page 437
    // Shows the screen as it is now when it differs from what is shown.
    virtual void Present_If_Changed() = 0;
    // Until the desktop's close request: the last picture stays up.
    virtual void Wait_For_Close() = 0;
    // A copy of the last picture shown (false: none yet).
    virtual bool Presented(Screen *screen, std::vector<Rgb> *palette) const = 0;
    // Closes the window and ends the window library's use.
    virtual void Close() = 0;
};

// The layer's calls the module uses.
struct Window_Module_Host {
    void (*lock_screen)();
    void (*unlock_screen)();
    Screen &(*screen)();
    const Rgb *(*palette)();
    const char *(*frame_title)();                 // code page 437
    const char *(*cp437_utf8)(unsigned char byte);
};

// The module's entry: opens a window for a screen of width x height (the
// frame title as its title) and hands back its backend; NULL with the
// window library's reason in *error.  The name carries the seam's version,
// so a module of another build is refused instead of misread.
using Window_Module_Open = Window_Module_Backend *(*)(const Window_Module_Host *host, int width, int height,
                                                      std::string *error);
#define WALL_WINDOW_MODULE_FILE "wall_window.so"
#define WALL_WINDOW_MODULE_ENTRY "Wall_Window_Module_Open_1"

}  // namespace gui
