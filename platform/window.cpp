// The window of the gui layer: on a desktop the software screen is shown in
// a window and the person's mouse, wheel and keys come from it, through the
// same two seams the headless layer uses (the screen sink and the event
// source of gui_internal.h), so sheets and controls do not know which of the
// two they run on.  The window itself (SDL2) is a module beside the program
// (modules/window_sdl.cpp, wall_window.so), loaded when a run opens its
// first window: a headless or batch run never loads SDL2 and its desktop
// libraries.  A module that cannot be loaded (not built there, SDL2 not
// installed) is a window that cannot be opened: one line with the reason,
// and the run goes on headless unless the window was demanded.
//
// Built without the window module (WALL_WINDOW off), only the headless layer
// exists: a demanded window is refused with a clear line.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "platform/platform_module.h"
#include "platform/screen_lock.h"
#include "platform/window_module.h"

namespace gui {
namespace {

std::string Env(const char *name)
{
    const char *v = std::getenv(name);
    return v ? v : "";
}

enum Choice { HEADLESS, WINDOW, FORCED_WINDOW };

// The event script or no desktop keeps the run headless; WALL_GUI forces
// either.
Choice Choose()
{
    std::string forced = Env("WALL_GUI");
    if (forced == "headless")
        return HEADLESS;
    if (forced == "window")
        return FORCED_WINDOW;
    if (!forced.empty())
        std::fprintf(stderr, "gui: WALL_GUI=%s is neither \"window\" nor \"headless\": passed over\n", forced.c_str());
    if (!Env("WALL_EVENTS").empty())
        return HEADLESS;
    if (Env("DISPLAY").empty() && Env("WAYLAND_DISPLAY").empty())
        return HEADLESS;
    return WINDOW;
}

bool Keep_Window()
{
    std::string keep = Env("WALL_WINDOW_KEEP");
    return !keep.empty() && keep != "0";
}

}  // namespace
}  // namespace gui

#if WALL_HAVE_WINDOW_MODULE

namespace gui {
namespace {

Screen &Host_Screen() { return Screen_Get(); }

const Window_Module_Host HOST = {Lock_Screen, Unlock_Screen, Host_Screen, Palette, QVSGetFrameTitle, Cp437_Utf8};

// The window from the module; NULL with the reason when the module cannot
// be loaded or its window not opened.
Window_Module_Backend *Open_Window(int width, int height, std::string *error)
{
    std::string why;
    void *module = Load_Platform_Module(WALL_WINDOW_MODULE_FILE, &why);
    void *entry = module ? Platform_Module_Entry(module, WALL_WINDOW_MODULE_ENTRY, &why) : nullptr;
    if (!entry) {
        *error = "the window module cannot be loaded: " + why;
        return nullptr;
    }
    return reinterpret_cast<Window_Module_Open>(entry)(&HOST, width, height, error);
}

Window_Module_Backend *backend = nullptr;
bool kept = false;  // the run's end was shown (WALL_WINDOW_KEEP)

}  // namespace

bool Window_Built() { return true; }

int Window_Start()
{
    const Screen &screen = Screen_Get();
    if (backend) {
        if (backend->Width() == screen.width && backend->Height() == screen.height)
            return 0;
        Window_End();
    }
    Choice choice = Choose();
    if (choice == HEADLESS)
        return 0;
    std::string error;
    Window_Module_Backend *b = Open_Window(screen.width, screen.height, &error);
    if (!b) {
        std::fprintf(stderr, "gui: no window can be opened (%s): %s\n", error.c_str(),
                     choice == FORCED_WINDOW ? "the run ends" : "the run goes on headless");
        return choice == FORCED_WINDOW ? 1 : 0;
    }
    backend = b;
    kept = false;
    Screen_Guard guard;
    Set_Screen_Sink(backend);
    Set_Event_Source(backend);
    return 0;
}

void Window_Run_Ends()
{
    if (!backend || kept || !Keep_Window())
        return;
    kept = true;
    backend->Present_If_Changed();  // the picture is up before the line says so
    std::fprintf(stderr, "gui: the run has ended: the window stays until it is closed\n");
    std::fflush(stderr);
    backend->Wait_For_Close();
}

void Window_End()
{
    if (!backend)
        return;
    Window_Run_Ends();
    {
        Screen_Guard guard;  // no other thread is inside pxFlsh meanwhile
        Set_Screen_Sink(nullptr);
    }
    Set_Event_Source(nullptr);
    backend->Close();
    delete backend;
    backend = nullptr;
}

bool Window_Is_Open() { return backend != nullptr; }

void Window_Set_Title(const char *title)
{
    if (backend)
        backend->Set_Title(title);
}

bool Window_Presented(Screen *screen, std::vector<Rgb> *palette)
{
    return backend && backend->Presented(screen, palette);
}

}  // namespace gui

#else  // built without the window module: the headless layer only

namespace gui {

bool Window_Built() { return false; }

int Window_Start()
{
    Choice choice = Choose();
    if (choice == FORCED_WINDOW) {
        std::fprintf(stderr, "gui: this build has no window (built without SDL2): the run ends\n");
        return 1;
    }
    (void)Keep_Window;
    return 0;
}

void Window_Run_Ends() {}
void Window_End() {}
bool Window_Is_Open() { return false; }
void Window_Set_Title(const char *) {}
bool Window_Presented(Screen *, std::vector<Rgb> *) { return false; }

}  // namespace gui

#endif
