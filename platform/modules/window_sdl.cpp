// The window module of the gui layer (built as wall_window.so, loaded by
// window.cpp only when a run opens a window): on a desktop the software
// screen is shown in an SDL2 window and the person's mouse, wheel and keys
// come from it, through the same two seams the headless layer uses (the
// screen sink and the event source of gui_internal.h), so sheets and
// controls do not know which of the two they run on.
//
// The window shows the palette screen as large as its proportions allow
// (centred, black around, never smaller than the screen): at a whole factor
// every screen pixel is a crisp square, between whole factors the picture is
// smoothed rather than drawn with uneven pixels.  Events become the
// layer's events with the key codes of the script: ASCII, code page 437 for
// typed characters (German keyboard signs included), 256 + scan code for
// function and cursor keys.  The desktop's close request is the `close`
// event.  A wait sleeps on the window's events; the picture is brought up to
// date before each wait, so what a sheet drew shows while it waits.  Only
// the thread that opened the window talks to SDL: a picture another thread
// flushes (the busy animation) waits for that thread's next flush, poll or
// wait.
//
// The module holds no screen of its own: the screen, its palette, its lock
// and the frame title are the layer's, reached through the host calls it
// was opened with (window_module.h).
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/window_module.h"

namespace gui {
namespace {

const Window_Module_Host *host = nullptr;

// The layer's screen lock for a scope (as Screen_Guard in the layer).
struct Host_Screen_Guard {
    Host_Screen_Guard() { host->lock_screen(); }
    ~Host_Screen_Guard() { host->unlock_screen(); }
    Host_Screen_Guard(const Host_Screen_Guard &) = delete;
    Host_Screen_Guard &operator=(const Host_Screen_Guard &) = delete;
};

// Keys that type no character, as the layer's codes (256 + the scan code
// of the PC keyboard for the extended keys): plain, with Shift, with Ctrl.
struct Key_Row {
    SDL_Keycode sym;
    int plain, shift, ctrl;
};
const Key_Row KEY_TABLE[] = {
    {SDLK_RETURN, 13, 13, 13},
    {SDLK_KP_ENTER, 13, 13, 13},
    {SDLK_ESCAPE, 27, 27, 27},
    {SDLK_TAB, 9, 256 + 15, 9},
    {SDLK_BACKSPACE, 8, 8, 127},
    {SDLK_F1, 256 + 59, 256 + 84, 256 + 94},
    {SDLK_F2, 256 + 60, 256 + 85, 256 + 95},
    {SDLK_F3, 256 + 61, 256 + 86, 256 + 96},
    {SDLK_F4, 256 + 62, 256 + 87, 256 + 97},
    {SDLK_F5, 256 + 63, 256 + 88, 256 + 98},
    {SDLK_F6, 256 + 64, 256 + 89, 256 + 99},
    {SDLK_F7, 256 + 65, 256 + 90, 256 + 100},
    {SDLK_F8, 256 + 66, 256 + 91, 256 + 101},
    {SDLK_F9, 256 + 67, 256 + 92, 256 + 102},
    {SDLK_F10, 256 + 68, 256 + 93, 256 + 103},
    {SDLK_F11, 256 + 133, 256 + 135, 256 + 137},
    {SDLK_F12, 256 + 134, 256 + 136, 256 + 138},
    {SDLK_HOME, 256 + 71, 256 + 71, 256 + 119},
    {SDLK_UP, 256 + 72, 256 + 72, 256 + 141},
    {SDLK_PAGEUP, 256 + 73, 256 + 73, 256 + 132},
    {SDLK_LEFT, 256 + 75, 256 + 75, 256 + 115},
    {SDLK_RIGHT, 256 + 77, 256 + 77, 256 + 116},
    {SDLK_END, 256 + 79, 256 + 79, 256 + 117},
    {SDLK_DOWN, 256 + 80, 256 + 80, 256 + 145},
    {SDLK_PAGEDOWN, 256 + 81, 256 + 81, 256 + 118},
    {SDLK_INSERT, 256 + 82, 256 + 82, 256 + 146},
    {SDLK_DELETE, 256 + 83, 256 + 83, 256 + 147},
};

// The layer's code of a key press that types no character; 0 for none
// (characters come as text input, so that the keyboard's layout decides).
int Key_Code(SDL_Keycode sym, Uint16 mod)
{
    bool ctrl = mod & KMOD_CTRL, shift = mod & KMOD_SHIFT, alt = mod & (KMOD_ALT | KMOD_MODE);
    for (const Key_Row &row : KEY_TABLE)
        if (row.sym == sym)
            return ctrl ? row.ctrl : shift ? row.shift : row.plain;
    // Ctrl with a letter is its control character (Ctrl+A 1 .. Ctrl+Z 26);
    // with AltGr it types a sign, which comes as text.
    if (ctrl && !alt && sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<int>(sym - SDLK_a) + 1;
    return 0;
}

// Code page 437 bytes of typed text; signs without a byte are dropped.
struct Cp437_From_Unicode {
    std::vector<std::pair<unsigned, unsigned char>> table;  // sorted by code point
    Cp437_From_Unicode()
    {
        for (int b = 128; b < 256; ++b) {
            const unsigned char *s =
                reinterpret_cast<const unsigned char *>(host->cp437_utf8(static_cast<unsigned char>(b)));
            unsigned cp = 0;
            if (s[0] >= 0xF0)
                cp = ((s[0] & 7u) << 18) | ((s[1] & 63u) << 12) | ((s[2] & 63u) << 6) | (s[3] & 63u);
            else if (s[0] >= 0xE0)
                cp = ((s[0] & 15u) << 12) | ((s[1] & 63u) << 6) | (s[2] & 63u);
            else if (s[0] >= 0xC0)
                cp = ((s[0] & 31u) << 6) | (s[1] & 63u);
            else
                cp = s[0];
            table.emplace_back(cp, static_cast<unsigned char>(b));
        }
        std::sort(table.begin(), table.end());
    }
    int Byte(unsigned cp) const
    {
        if (cp >= 32 && cp < 127)
            return static_cast<int>(cp);
        auto it = std::lower_bound(table.begin(), table.end(), std::make_pair(cp, static_cast<unsigned char>(0)));
        return it != table.end() && it->first == cp ? it->second : -1;
    }
};

// Decodes UTF-8 text (as SDL gives it) into code points; a broken sequence
// gives nothing.
std::vector<unsigned> Code_Points(const char *text)
{
    std::vector<unsigned> out;
    const unsigned char *s = reinterpret_cast<const unsigned char *>(text);
    while (*s) {
        int extra = *s >= 0xF0 ? 3 : *s >= 0xE0 ? 2 : *s >= 0xC0 ? 1 : 0;
        unsigned cp = extra == 3 ? *s & 7u : extra == 2 ? *s & 15u : extra == 1 ? *s & 31u : *s;
        if (*s >= 0x80 && extra == 0) {
            ++s;
            continue;
        }  // a stray continuation byte
        ++s;
        bool whole = true;
        for (int i = 0; i < extra; ++i, ++s) {
            if ((*s & 0xC0) != 0x80) {
                whole = false;
                break;
            }
            cp = (cp << 6) | (*s & 63u);
        }
        if (whole)
            out.push_back(cp);
    }
    return out;
}

struct Window_Backend final : Window_Module_Backend {
    SDL_Window *window = nullptr;
    SDL_Renderer *renderer = nullptr;
    SDL_Texture *texture = nullptr;
    int width = 0, height = 0;
    std::deque<Script_Event> pending;
    Screen shown;                       // the last picture presented
    std::vector<Rgb> shown_palette;
    bool presented = false;
    std::thread::id owner;              // the thread that opened the window
    std::mutex frame_mutex;             // a picture flushed by another thread
    Screen frame;
    std::vector<Rgb> frame_palette;
    std::atomic<bool> frame_waiting{false};
    std::vector<Uint32> argb;
    Cp437_From_Unicode cp437;

    bool Open(int w, int h, std::string *error)
    {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the program has its own
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        // The click that brings the window to the front also acts, as a
        // person expects of a click on a field.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // A desktop's window only: never a screen of SDL's own that no one
        // sees (SDL_VIDEODRIVER still chooses, when set).
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            *error = SDL_GetError();
            return false;
        }
        width = w;
        height = h;
        owner = std::this_thread::get_id();
        std::string title = Utf8_Title(host->frame_title());
        // Hidden until the renderer is made: SDL makes the desktop's window
        // anew for the renderer it picks, so a window shown at once would
        // flash up and be replaced, and whoever found it (a person's
        // desktop, a test's tools) would hold a window that is gone.
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
        if (window) {
            SDL_SetWindowMinimumSize(window, w, h);
            renderer = SDL_CreateRenderer(window, -1, 0);
            if (!renderer)
                renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (renderer) {
            SDL_RenderSetLogicalSize(renderer, w, h);
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        }
        if (!texture) {
            *error = SDL_GetError();
            Close();
            return false;
        }
        SDL_ShowWindow(window);
        SDL_StartTextInput();
        return true;
    }

    void Close() override
    {
        if (texture)
            SDL_DestroyTexture(texture);
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        texture = nullptr;
        renderer = nullptr;
        window = nullptr;
        SDL_Quit();  // the only part of SDL in use; also ends its D-Bus link
        pending.clear();
        presented = false;
    }

    static std::string Utf8_Title(const char *title)
    {
        std::string out;
        for (const unsigned char *p = reinterpret_cast<const unsigned char *>(title ? title : ""); *p; ++p)
            out += *p < 128 ? std::string(1, static_cast<char>(*p)) : std::string(host->cp437_utf8(*p));
        return out;
    }

    void Set_Title(const char *title) override { SDL_SetWindowTitle(window, Utf8_Title(title).c_str()); }

    // Shows the last presented picture again (after an expose or a resize).
    void Render()
    {
        if (!presented)
            return;
        argb.resize(shown.pixels.size());
        for (size_t i = 0; i < argb.size(); ++i) {
            const Rgb &c = shown_palette[shown.pixels[i]];
            argb[i] = 0xFF000000u | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b;
        }
        SDL_UpdateTexture(texture, nullptr, argb.data(), shown.width * 4);
        // The logical size scales by the smaller of the two ratios.
        int ww = width, wh = height;
        SDL_GetRendererOutputSize(renderer, &ww, &wh);
        const bool by_width = static_cast<long long>(ww) * height <= static_cast<long long>(wh) * width;
        const bool whole = by_width ? ww % width == 0 : wh % height == 0;
        SDL_SetTextureScaleMode(texture, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }

    void Show(const Screen &screen, const Rgb *palette)
    {
        if (screen.width != width || screen.height != height)
            return;  // the window was opened for the screen's size
        shown = screen;
        shown_palette.assign(palette, palette + 256);
        presented = true;
        Render();
    }

    // Called with the screen lock held (pxFlsh).
    void Present(const Screen &screen, const Rgb *palette) override
    {
        if (std::this_thread::get_id() == owner) {
            frame_waiting = false;  // this picture is newer
            Show(screen, palette);
            return;
        }
        std::lock_guard<std::mutex> hold(frame_mutex);
        frame = screen;
        frame_palette.assign(palette, palette + 256);
        frame_waiting = true;
    }

    void Present_Waiting_Frame()
    {
        if (!frame_waiting.exchange(false))
            return;
        std::lock_guard<std::mutex> hold(frame_mutex);
        Show(frame, frame_palette.data());
    }

    void Present_If_Changed() override
    {
        Host_Screen_Guard guard;  // no other thread draws while the screen is compared and copied
        frame_waiting = false;
        const Screen &screen = host->screen();
        const Rgb *palette = host->palette();
        bool same = presented && shown.pixels == screen.pixels &&
                    std::equal(shown_palette.begin(), shown_palette.end(), palette,
                               [](const Rgb &a, const Rgb &b) { return a.r == b.r && a.g == b.g && a.b == b.b; });
        if (!same)
            Show(screen, palette);
    }

    void Push(const Script_Event &e)
    {
        // A person's drag makes many moves; only where the mouse is now
        // matters to a control, so moves in a row make one.
        if (e.kind == EVENT_MOUSE_MOVE && !pending.empty() && pending.back().kind == EVENT_MOUSE_MOVE)
            pending.back() = e;
        else
            pending.push_back(e);
    }

    // The mouse rests once it has not moved for this long after a move: the
    // layer then shows the tooltip under it (the script's `rest`).
    static constexpr Uint32 REST_MS = 600;
    bool rest_due = false;
    Uint32 moved_at = 0;

    void Mouse(int kind, int x, int y, int value)
    {
        rest_due = kind == EVENT_MOUSE_MOVE;
        moved_at = SDL_GetTicks();
        Script_Event e;
        e.kind = kind;
        e.x = std::clamp(x, 0, width - 1);
        e.y = std::clamp(y, 0, height - 1);
        e.value = value;
        Push(e);
    }

    void Key(int code)
    {
        rest_due = false;
        Script_Event e;
        e.kind = EVENT_KEY;
        e.value = code;
        Push(e);
    }

    void Convert(const SDL_Event &ev)
    {
        switch (ev.type) {
        case SDL_MOUSEMOTION: Mouse(EVENT_MOUSE_MOVE, ev.motion.x, ev.motion.y, 0); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = ev.button.button == SDL_BUTTON_LEFT ? 1 : ev.button.button == SDL_BUTTON_RIGHT ? 2 : 0;
            if (button)
                Mouse(ev.type == SDL_MOUSEBUTTONDOWN ? EVENT_MOUSE_DOWN : EVENT_MOUSE_UP, ev.button.x, ev.button.y,
                      button);
            break;
        }
        case SDL_MOUSEWHEEL: {
            rest_due = false;
            int steps = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y;
            if (steps) {
                Script_Event e;
                e.kind = EVENT_MOUSE_SCROLL;
                e.value = steps;
                Push(e);
            }
            break;
        }
        case SDL_TEXTINPUT:
            for (unsigned cp : Code_Points(ev.text.text)) {
                int b = cp437.Byte(cp);
                if (b > 0)
                    Key(b);
            }
            break;
        case SDL_KEYDOWN:
            if (int code = Key_Code(ev.key.keysym.sym, ev.key.keysym.mod))
                Key(code);
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
                Script_Event e;
                e.kind = EVENT_CLOSE;
                Push(e);
            } else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       ev.window.event == SDL_WINDOWEVENT_RESTORED) {
                Render();
            }
            break;
        default: break;
        }
    }

    // Milliseconds until the mouse counts as resting; 0 when it does now,
    // -1 when no rest is due.
    int Until_Rest() const
    {
        if (!rest_due)
            return -1;
        const Uint32 since = SDL_GetTicks() - moved_at;
        return since >= REST_MS ? 0 : static_cast<int>(REST_MS - since);
    }

    void Pump()
    {
        SDL_Event ev;
        while (SDL_PollEvent(&ev))
            Convert(ev);
        if (pending.empty() && Until_Rest() == 0) {
            rest_due = false;
            Script_Event e;
            e.kind = EVENT_REST;
            pending.push_back(e);
        }
    }

    bool Peek(Script_Event *event) override
    {
        Present_Waiting_Frame();
        Pump();
        if (pending.empty())
            return false;
        *event = pending.front();
        return true;
    }

    bool Pop(Script_Event *event) override
    {
        if (pending.empty())
            Pump();
        if (pending.empty())
            return false;
        *event = pending.front();
        pending.pop_front();
        return true;
    }

    bool Wait(int timeout_ms) override
    {
        Present_If_Changed();
        Pump();
        if (!pending.empty())
            return true;
        const int rest = Until_Rest();
        SDL_Event ev;
        if (SDL_WaitEventTimeout(&ev, std::max(rest >= 0 ? std::min(timeout_ms, rest) : timeout_ms, 1)))
            Convert(ev);
        Pump();
        return true;
    }

    bool Live() const override { return true; }

    // Until the desktop's close request: the last picture stays up.
    void Wait_For_Close() override
    {
        Present_If_Changed();
        for (;;) {
            SDL_Event ev;
            if (!SDL_WaitEvent(&ev))
                return;
            if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_CLOSE)
                return;
            if (ev.type == SDL_WINDOWEVENT)
                Render();
        }
    }

    int Width() const override { return width; }
    int Height() const override { return height; }

    bool Presented(Screen *screen, std::vector<Rgb> *palette) const override
    {
        if (!presented)
            return false;
        if (screen)
            *screen = shown;
        if (palette)
            *palette = shown_palette;
        return true;
    }
};

}  // namespace
}  // namespace gui

extern "C" __attribute__((visibility("default"))) gui::Window_Module_Backend *
Wall_Window_Module_Open_1(const gui::Window_Module_Host *layer, int width, int height, std::string *error)
{
    gui::host = layer;
    auto *backend = new gui::Window_Backend;
    if (!backend->Open(width, height, error)) {
        delete backend;
        return nullptr;
    }
    return backend;
}
