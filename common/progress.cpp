// Progress bars, hourglass and busy animation (see progress.h).
#include "common/progress.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <system_error>
#include <thread>
#include <vector>

#include "common/output.h"
#include "common/screen_box.h"
#include "platform/gui_library.h"
#include "platform/screen_lock.h"

namespace {

// --- Progress bars -------------------------------------------------------------

Progress_Bar_Slot slots[PROGRESS_SLOTS];

enum { FILL_0, FILL_1, FILL_2, MIDDLE, BOTTOM, FRAME_DARK, FRAME_LIGHT, TROUGH, COLOURS };

// The bar's colours (red, green, blue), looked up at each open.
const int BAR_RGB[COLOURS][3] = {
    {32, 96, 192},    // fill, rows 0 and 6
    {0, 127, 207},    // fill, rows 1 and 5
    {113, 175, 229},  // fill, rows 2 and 4
    {166, 202, 240},  // middle row 3
    {32, 64, 128},    // bottom row 7
    {0, 0, 0},        // frame, dark
    {255, 251, 240},  // frame, light
    {235, 245, 225},  // trough
};
int colour[COLOURS];

bool Valid(int slot) { return slot >= 0 && slot < PROGRESS_SLOTS && slots[slot].active; }

void Sleep_Ms(long long ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Draws with the colour and leaves the caller's foreground as it was.
struct Foreground_Keeper {
    int saved;
    Foreground_Keeper() { pxQFgc(&saved); }
    ~Foreground_Keeper() { pxFgc(saved); }
};

void Line_In(int c, int x1, int y1, int x2, int y2)
{
    pxFgc(colour[c]);
    pxLine(x1, y1, x2, y2);
}

// --- Hourglass -------------------------------------------------------------------

struct Hourglass {
    int x = 0, y = 0, background = 0, frame = 0;
} hourglass;
double deadline = 0;

double Now() { return static_cast<double>(Clock_Ms()) * 0.001; }

// --- Busy animation --------------------------------------------------------------

const char *const ANIMATION_PICTURE = "Anima2.bmp";
const int ANIMATION_SIZE = 84;
const int ANIMATION_FRAMES = 12;
const int FRAME_PERIOD_MS = 100;

std::atomic<bool> running{false};
std::thread worker;
int animation_x = 0, animation_y = 0;

void Animation_Thread(int x, int y)
{
    const int x2 = x + ANIMATION_SIZE - 1, y2 = y + ANIMATION_SIZE - 1;
    std::vector<unsigned char> under;
    {
        Screen_Guard guard;
        under.assign(static_cast<size_t>(pxQSvR(x, y, x2, y2)), 0);
        pxSvRc(x, y, x2, y2, under.data());
    }
    for (int k = 0; running.load();) {
        {
            // One frame as one unit: no other drawing between its calls, and
            // the other thread's viewport or XOR mode do not reach it.
            Plain_Drawing_Scope frame;
            int buffer_mode = pxBuff(-1);
            pxStRc(under.data());
            pxSvRc(x, y, x2, y2, under.data());
            int offset = 1 + (ANIMATION_SIZE + 1) * k;
            pxDrawPartialTransparentDIB(ANIMATION_PICTURE, offset, 1, offset + ANIMATION_SIZE - 1, ANIMATION_SIZE, x, y,
                                        x2, y2, 0, 0, 255, 255, 0);
            pxBuff(buffer_mode);
            pxFlsh();
        }
        k = (k + 1) % ANIMATION_FRAMES;
        // Short sleeps, so that a stop is answered within a few milliseconds.
        for (int waited = 0; waited < FRAME_PERIOD_MS && running.load(); waited += 10)
            Sleep_Ms(10);
    }
    Plain_Drawing_Scope frame;
    pxStRc(under.data());
    pxFlsh();
}

}  // namespace

int Progress_Open(int x, int y, int width, int framed)
{
    int slot = 0;
    while (slot < PROGRESS_SLOTS && slots[slot].active)
        ++slot;
    if (slot == PROGRESS_SLOTS)
        return -1;
    slots[slot] = Progress_Bar_Slot{1, x, y, width, framed, 0, 0.0};
    const int r = x + width;
    if (framed) {
        Save_Screen_Box(x - 10, y - 10, r + 20, y + 28);
        Draw_Prop_Sheet_Box(x - 10, y - 10, r + 10, y + 18);
    }
    for (int c = 0; c < COLOURS; ++c)
        colour[c] = Nearest_Color_Index(BAR_RGB[c][0], BAR_RGB[c][1], BAR_RGB[c][2]);
    Foreground_Keeper keep;
    pxFgc(colour[TROUGH]);
    pxRect(x, y, r, y + 7);
    Line_In(FRAME_DARK, x - 1, y - 1, r, y - 1);
    Line_In(FRAME_DARK, x - 1, y - 1, x - 1, y + 7);
    Line_In(FRAME_LIGHT, x, y + 8, r + 1, y + 8);
    Line_In(FRAME_LIGHT, r + 1, y, r + 1, y + 7);
    return slot;
}

void Progress_Set(int slot, double fraction)
{
    if (!Valid(slot))
        return;
    Progress_Bar_Slot &bar = slots[slot];
    double wanted = std::trunc(fraction * bar.width);
    int length = !(wanted > 0) ? 0 : wanted >= bar.width ? bar.width : static_cast<int>(wanted);
    const int old = bar.current_length;
    if (length == old)
        return;
    {
        Foreground_Keeper keep;
        const int from = bar.x + old, to = bar.x + length, y = bar.y;
        if (length > old) {
            for (int i = 0; i < 3; ++i) {
                Line_In(FILL_0 + i, from, y + i, to, y + i);
                Line_In(FILL_0 + i, from, y + 6 - i, to, y + 6 - i);
            }
            Line_In(MIDDLE, from, y + 3, to, y + 3);
            Line_In(BOTTOM, from, y + 7, to, y + 7);
        } else {
            pxFgc(colour[TROUGH]);
            pxRect(to, y, from, y + 7);
        }
        Line_In(FRAME_DARK, to, y, to, y + 7);
    }
    bar.current_length = length;
    pxFlsh();
    if (bar.delay > 0)
        Sleep_Ms(static_cast<long long>(bar.delay * 1000));
}

void Progress_Set_Delay(int slot, double seconds)
{
    if (Valid(slot))
        slots[slot].delay = seconds;
}

void Progress_Close(int slot)
{
    if (!Valid(slot))
        return;
    const Progress_Bar_Slot &bar = slots[slot];
    if (bar.framed) {
        Restore_Screen_Box();
    } else {
        Foreground_Keeper keep;
        pxFgc(GetQVSColor(-1));
        pxRect(bar.x - 1, bar.y - 1, bar.x + bar.width + 1, bar.y + 8);
    }
    slots[slot].active = 0;
}

const Progress_Bar_Slot *Progress_Slot(int slot) { return slot >= 0 && slot < PROGRESS_SLOTS ? &slots[slot] : nullptr; }

void Set_Deadline(double seconds) { deadline = Now() + seconds; }

int Deadline_Passed() { return Now() >= deadline ? 1 : 0; }

void Hourglass_Start(int x, int y, int background)
{
    hourglass.x = x;
    hourglass.y = y;
    hourglass.background = background;
    hourglass.frame = 0;
    deadline = Now();
}

void Hourglass_Step()
{
    if (!Deadline_Passed())
        return;
    const int x = hourglass.x, y = hourglass.y, f = hourglass.frame;
    {
        Foreground_Keeper keep;
        pxFgc(hourglass.background);
        pxRect(x, y, x + 31, y + 61);
    }
    pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * f, 0, -1, -1, x, y, x + 31, y + 61, 201, -1, 192, 192, 192);
    pxFlsh();
    hourglass.frame = (f + 1) % 12;
    Set_Deadline(0.05);
}

int Hourglass_Frame() { return hourglass.frame; }

void Start_Animation_Thread(int x, int y)
{
    Stop_Animation_Thread();
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    animation_x = x;
    animation_y = y;
    running.store(true);
    try {
        worker = std::thread(Animation_Thread, x, y);
    } catch (const std::system_error &) {
        // No worker: the flag stays set and the stop only clears it.
    }
}

int Stop_Animation_Thread()
{
    running.store(false);
    if (worker.joinable())
        worker.join();
    return 0;
}

void Animation_Box(int *x, int *y)
{
    *x = animation_x;
    *y = animation_y;
}

void Reset_Progress_State()
{
    Stop_Animation_Thread();
    for (Progress_Bar_Slot &slot : slots)
        slot = Progress_Bar_Slot{};
    hourglass = Hourglass();
    deadline = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("common", Reset_Progress_State);
