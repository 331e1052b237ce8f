// Inner seams of the gui layer (not for the program): the software screen
// with its palette and drawing state, the screen sink that a window backend
// would put in place of the headless one, and the event source that feeds
// the mouse, keys and sheets.  Sheets and controls reach events only through
// Gui_Next_Event / Gui_Take_Event and pixels only through the drawing calls,
// so neither knows where events come from or where the screen goes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/event_queue.h"

namespace gui {

struct Rgb {
    uint8_t r, g, b;
};

// The screen: one palette index per pixel, rows top down.
struct Screen {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// The screen, created with NPIXEL_X x NPIXEL_Y at first use.
Screen &Screen_Get();
// The palette (256 entries).
const Rgb *Palette();

// Where a finished picture goes when pxFlsh is called.
struct Screen_Sink {
    virtual ~Screen_Sink() = default;
    virtual void Present(const Screen &screen, const Rgb *palette) = 0;
};
// NULL puts the headless sink (which does nothing) back.
void Set_Screen_Sink(Screen_Sink *sink);

// Where events come from.  Peek and Pop never block.  A scripted source
// that is dry stays dry (Wait gives false at once); a person's source
// (Live) never runs dry: Wait sleeps on it until an event comes or the
// time is up.
struct Event_Source {
    virtual ~Event_Source() = default;
    virtual bool Peek(Script_Event *event) = 0;
    virtual bool Pop(Script_Event *event) = 0;
    // Sleeps until an event waits or timeout_ms milliseconds have passed;
    // false when no event can come any more.
    virtual bool Wait(int timeout_ms)
    {
        (void)timeout_ms;
        return false;
    }
    virtual bool Live() const { return false; }
};
// NULL puts the scripted queue back.
void Set_Event_Source(Event_Source *source);
Event_Source *Current_Event_Source();

// The next event for the layer, without taking it: first the loop's duties
// (a recorded signal is answered, the always-called function runs), then
// "png" and "rest" events are served and taken (a rest shows the tooltip of
// the element under the mouse, Tooltip_Show; any other event at the head
// takes a shown tooltip down first, Tooltip_Hide).  A live source is waited on (the
// duties run again every little while); false when the source is dry.
bool Gui_Next_Event(Script_Event *event);
// The same with a limit: 1 an event, 0 none came within timeout_ms (only
// a live source waits; a scripted one answers -1 when dry), -1 dry.
int Gui_Wait_Event(Script_Event *event, int timeout_ms);
// The next event if one waits now, never waiting (for polls such as
// hitkey); the loop's duties and "png" events as in Gui_Next_Event.
bool Gui_Poll_Event(Script_Event *event);
// Takes the event Gui_Next_Event returned; mouse events update the mouse
// variables.  Counts as progress (see Gui_Stall).
void Gui_Take_Event();
// Number of events taken so far (tells whether an event left queued for a
// caller was taken since).
long Gui_Taken_Count();
// Brings the mouse variables up to date from a mouse event (clamped into the
// mouse restriction).
void Gui_Apply_Mouse(const Script_Event &event);
// A non-blocking poll that found nothing to do: many of them in a row with
// nothing taken mean a caller waits for input that never comes, which ends
// the run as a dry queue does.
void Gui_Stall(const char *where);
// A wheel step that a message wait (GetQVSMessage) took and returned to a
// caller that only stopped on it (hover tracking): the sheet scrolls its
// area by it when it gets control back.  Cleared by the next wait, whose
// caller then handled the wheel itself.  Returns and clears it.
int Gui_Take_Pending_Wheel();
// A left press that a message wait (GetQVSMessage) took and returned to a
// caller that ended on it instead of handling it (a text-area edit ends on
// a press outside the text area, and that press belongs to the sheet).
// Pending only while it is the last event taken and the button is still
// held; cleared by the next wait.  True (with the press's position) when
// one was pending; clears it.
bool Gui_Take_Pending_Press(int *x, int *y);
// A close request that a wait outside the sheets (a key or message wait
// whose mask does not end on it) took and kept: true once, then cleared.
bool Gui_Take_Pending_Close();
// The tooltip of the top sheet's element under the mouse (its comment),
// drawn in a box below the mouse and kept on the screen until
// Tooltip_Hide puts back what it covered.  Nothing when no element there
// has one.  A second Show first hides the shown one (sheet_drawing.cpp).
void Tooltip_Show();
void Tooltip_Hide();

// Runs the loop's duties only (signal answer, always-called function,
// reaping of ended programs started without waiting).
void Gui_Loop_Duties();
// Reaps the programs QVSSpawnv started without waiting that have ended,
// without blocking (spawn.cpp).
void Spawn_Reap_Finished();

// The window backend (window.cpp): at Init_Grafik_Mode the layer chooses
// headless or a window (WALL_GUI=window|headless forces one; else the event
// script WALL_EVENTS or no DISPLAY / WAYLAND_DISPLAY means headless).
// Window_Start returns 0 when the choice was made (window open or
// headless), 1 when a forced window cannot be opened.
int Window_Start();
// The run's graphics are being taken down (the sheets first, then the
// graphics mode): with WALL_WINDOW_KEEP set the window first shows the
// run's last screen until the desktop closes it (once).
void Window_Run_Ends();
// Closes the window (after Window_Run_Ends) and puts the headless sink and
// source back.
void Window_End();
bool Window_Is_Open();
void Window_Set_Title(const char *title);  // code page 437
// A copy of the last picture the window presented (false: none yet).
bool Window_Presented(Screen *screen, std::vector<Rgb> *palette);
// A message box in the window (window_box.cpp), modal: a box that informs
// waits for its OK (1), a question for Ja (1) or Nein (0); Enter gives the
// default answer, ESC and the window's close no.
int Window_Box(const std::string &title, const std::vector<std::string> &lines, bool question, int default_answer);
// A question in the window with the answers Ja, Nein and Abbrechen
// (Question_Answer); Enter Ja, ESC and the window's close Abbrechen.
int Window_Question(const std::string &title, const std::vector<std::string> &lines);
// True when the layer was built with a window backend.
bool Window_Built();

// An RGB picture (rows top down) as an 8-bit RGB PNG file; 0 when written.
int Write_Rgb_Png(const char *file, int width, int height, const std::vector<Rgb> &pixels);
// The Unicode sign of a code page 437 byte, as UTF-8 (listing_read.cpp).
const char *Cp437_Utf8(unsigned char byte);

// The program file of a desktop tool found in the absolute folders of PATH
// (spawn.cpp); "" when none is installed (or name holds a '/').
std::string Find_On_Path(const char *name);

// Drawing helpers on the current state (viewport, operation, colour).
void Plot(int x, int y, int colour);
void Plot_Raw(int x, int y, int colour);          // no viewport, plain
int Pixel(int x, int y);                           // -1 outside
void Current_Viewport(int *x1, int *y1, int *x2, int *y2);
int Current_Foreground();
void Fill_Rect_Plain(int x1, int y1, int x2, int y2, int colour);  // clipped
void Frame_Rect(int x1, int y1, int x2, int y2, int colour);       // clipped

// The current font's settings.
int Current_Font();
// Ink width of a text in a font (font code 0: the fixed font, 8n - 3; any
// other code the proportional screen font of its size); bold one more.
int Text_Width(const char *text, int length, int font);
// Line distance of a font (14 for the fixed font and the normal size).
int Line_Height(int font);
void Draw_Text(int x, int y, const char *text, int length, int font, int colour);

// Resets for tests, one per file.
void Screen_Reset();
void Font_Reset();
void Input_Reset();
void Sheets_Reset();
void Close_Reset();

// A BMP picture file (named as pxDrawDIB names it) as RGB pixels, rows top
// down; false (nothing filled) when it cannot be read.  For the listing
// viewer's pictures.
bool Read_BMP_Picture(const char *file, int *width, int *height, std::vector<Rgb> *pixels);

}  // namespace gui
