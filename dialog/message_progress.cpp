// The progress panel and the wait message (see message_progress.h).  The
// panel is redrawn whole after every change: its view is cleared and the
// lines are added again, as the kit's sheets rebuild their pages.
#include "dialog/message_progress.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "common/progress.h"
#include "common/text_utils.h"
#include "dialog/messages.h"
#include "dialog/pixels.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

namespace {

int panel_switch = 1;
Progress_Record *panel_record = nullptr;
int panel_view = -1;
int panel_width = 0;  // the width the lines are laid over
Progress_Line_Slot slots[PROGRESS_LINES];
int centre_x = -1, centre_y = -1;
int bar_colour = 0, background = 0;

int wait_shown = 0;

bool Valid(int i) { return i >= 0 && i < PROGRESS_LINES; }

void Draw_Line(int i, int W)
{
    const Progress_Line_Slot &s = slots[i];
    const Progress_Entry &e = panel_record->entries[i];
    const int y = 30 + 47 * i;
    const bool active = s.maximum > 0;
    const int black = Nearest_RGB_Color(0, 0, 0);
    View_Add_Text(panel_view, 20, y, e.label, RFONT_NORMAL, active ? black : Nearest_RGB_Color(120, 120, 120), 0);
    if (!active) {
        const int dark = Nearest_RGB_Color(80, 80, 80);
        View_Add_Line(panel_view, 20, y + 7, W - 40, y + 7, dark);
        View_Add_Line(panel_view, W - 40, y + 7, W - 40, y + 22, dark);
        View_Add_Line(panel_view, W - 40, y + 22, 20, y + 22, dark);
        View_Add_Line(panel_view, 20, y + 22, 20, y + 7, dark);
        View_Add_Rectangle(panel_view, 22, y + 9, W - 42, y + 20, Nearest_RGB_Color(225, 225, 225));
        return;
    }
    if (s.text[0]) {  // centred at ((W - 60) / 2 + 20, y)
        Pop_RFont(RFONT_SMALL);
        int right = 0;
        pxQTxX(s.text, -1, nullptr, &right);
        Push_RFont();
        View_Add_Text(panel_view, (W - 60) / 2 + 20 - right / 2, y, s.text, RFONT_SMALL, black, 0);
    }
    char count[64];
    if (e.maximal == 1)
        std::snprintf(count, sizeof count, "%d von maximal %d", s.value, s.maximum);
    else
        std::snprintf(count, sizeof count, "%d von %d", s.value, s.maximum);
    View_Add_Text(panel_view, W - 40, y, count, RFONT_FIXED, black, 1);
    View_Add_Rectangle(panel_view, 20, y + 7, W - 40, y + 22, Nearest_RGB_Color(255, 255, 225));
    View_Add_Line(panel_view, 20, y + 7, W - 40, y + 7, black);
    View_Add_Line(panel_view, W - 40, y + 7, W - 40, y + 22, black);
    View_Add_Line(panel_view, W - 40, y + 22, 20, y + 22, black);
    View_Add_Line(panel_view, 20, y + 22, 20, y + 7, black);
    const int fill = Progress_Fill_Length(i, W - 64);
    if (fill <= 0)
        return;
    // Seven nested bands, each 10 % lighter than the one around it.
    int r = 0, g = 0, b = 0;
    pxQCR(bar_colour, &r, &g, &b);
    for (int k = 0; k < 7 && y + 9 + k <= y + 20 - k; ++k) {
        int lr = r, lg = g, lb = b;
        Lighten_RGB(&lr, &lg, &lb, 10.0 * k);
        View_Add_Rectangle(panel_view, 22, y + 9 + k, 22 + fill, y + 20 - k, Nearest_RGB_Color(lr, lg, lb));
    }
}

void Redraw()
{
    if (!Progress_Panel_Shown())
        return;
    View_Clear(panel_view);
    View_Set_Background(panel_view, background);
    const int lines = std::min(std::max(panel_record->count, 0), static_cast<int>(PROGRESS_LINES));
    for (int i = 0; i < lines; ++i)
        Draw_Line(i, panel_width);
    View_Set_Activity(panel_view, 1);
    View_Finish(panel_view);
}

}  // namespace

void Progress_Panel_On() { panel_switch = 1; }
void Progress_Panel_Off() { panel_switch = 0; }
int Progress_Panel_Shown() { return panel_record && panel_view >= 0 && panel_switch; }

void Init_Progress_Record(Progress_Record *record, int n)
{
    std::memset(record, 0, sizeof *record);
    record->width = -1;
    record->count = std::clamp(n, 0, static_cast<int>(PROGRESS_LINES));
}

void Open_Progress_Panel(Progress_Record *record)
{
    if (!panel_switch || !record)
        return;
    Close_Progress_Panel();
    panel_record = record;
    bar_colour = Nearest_RGB_Color(0, 88, 176);
    background = Nearest_RGB_Color(233, 240, 245);
    const int n = std::clamp(record->count, 0, static_cast<int>(PROGRESS_LINES));
    for (int i = 0; i < PROGRESS_LINES; ++i) {
        slots[i] = Progress_Line_Slot();
        slots[i].maximum = i < n ? record->entries[i].maximum : 0;
    }
    if (centre_x < 0) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
    }
    // The lines lie over the panel's inner width: the record's width, at
    // least 200 (a width of -1 asks for the minimum).
    panel_width = std::min(std::max(record->width, 200), NPIXEL_X - 44);
    const int width = panel_width + 14;
    const int height = std::min(48 * n + 31, NPIXEL_Y - 87) + 42;
    int left = centre_x - width / 2, top = centre_y - height / 2;
    int right = left + width, bottom = top + height;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    centre_x = (left + right) / 2;
    centre_y = (top + bottom) / 2;
    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(left, top, right, bottom, 1, 0, record->title, 40, 1);
    panel_view = View_Create(left + 14, top + 42, right - 14, bottom - 14, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffering);  // as it was before the sheet
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Redraw();
}

void Close_Progress_Panel()
{
    if (panel_record && panel_view >= 0) {
        View_Destroy(panel_view);
        Undefine_Prop_Sheet();
    }
    panel_view = -1;
    panel_record = nullptr;
}

void Set_Progress_Text(int i, const char *text)
{
    if (!Valid(i))
        return;
    Copy_Text_Bounded(slots[i].text, text ? text : "", sizeof slots[i].text);
    Redraw();
}

void Set_Progress_Maximum(int i, int maximum)
{
    if (!Valid(i))
        return;
    slots[i].maximum = maximum;
    slots[i].value = 0;
    Redraw();
}

void Step_Progress(int i)
{
    if (!Valid(i) || slots[i].maximum <= 0)
        return;
    ++slots[i].value;
    Redraw();
}

void Step_Progress_Text(int i, const char *text)
{
    if (!Valid(i) || slots[i].maximum <= 0)
        return;
    Copy_Text_Bounded(slots[i].text, text ? text : "", sizeof slots[i].text);
    ++slots[i].value;
    Redraw();
}

void Set_Progress_Value(int i, int value)
{
    if (!Valid(i) || slots[i].maximum <= 0)
        return;
    slots[i].value = value;
    Redraw();
}

int Get_Progress_Value(int i) { return Valid(i) ? slots[i].value : -1; }

void Reset_Progress(int i)
{
    if (!Valid(i))
        return;
    slots[i].value = 0;
    slots[i].maximum = -1;
    Redraw();
}

const Progress_Line_Slot *Progress_Slot_Record(int i) { return Valid(i) ? &slots[i] : nullptr; }

int Progress_Fill_Length(int i, int inner_width)
{
    if (!Valid(i) || slots[i].maximum <= 0)
        return 0;
    // A value beyond its maximum fills the bar, never more.
    const double fraction = std::clamp(static_cast<double>(slots[i].value) / slots[i].maximum, 0.0, 1.0);
    return static_cast<int>(std::lround(fraction * inner_width));
}

int Progress_Panel_View() { return Progress_Panel_Shown() ? panel_view : -1; }

// ---- wait message ----------------------------------------------------------------------

namespace {

void Draw_Wait_Text(const char *text)
{
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    int previous = 0;
    pxQFgc(&previous);
    pxFgc(GetQVSColor(-1));
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    Pop_RFont(RFONT_SMALL);
    const int box[4] = {cx, cy + 53, cx, cy + 53};
    pxBTxt(box, text, -1, 210);
    Push_RFont();
    pxFgc(previous);
    pxFlsh();
}

// Formats into the bounded text; cut, never overrun.
void Format_Wait_Text(char (&text)[WAIT_TEXT_MAX + 1], const char *format, va_list args)
{
    if (std::vsnprintf(text, sizeof text, format, args) < 0)
        text[0] = '\0';
}

void Show_Wait_Text(const char *text)
{
    if (!wait_shown) {
        Init_Message();
        for (int i = 0; i < 6; ++i)
            Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();
        Start_Animation_Thread(NPIXEL_X / 2 - 48, NPIXEL_Y / 2 - 62);
        wait_shown = 1;
    }
    Draw_Wait_Text(text ? text : "");
}

}  // namespace

void Show_Wait_Message(const char *text)
{
    char bounded[WAIT_TEXT_MAX + 1];
    Copy_Text_Bounded(bounded, text ? text : "", sizeof bounded);
    Show_Wait_Text(bounded);
}

void Wait_Message_Printf(const char *format, ...)
{
    if (!Messages_Are_On() || !format)
        return;
    char text[WAIT_TEXT_MAX + 1];
    va_list args;
    va_start(args, format);
    Format_Wait_Text(text, format, args);
    va_end(args);
    Show_Wait_Text(text);
}

void Update_Wait_Message(const char *format, ...)
{
    if (!Messages_Are_On() || !wait_shown || !format)
        return;
    char text[WAIT_TEXT_MAX + 1];
    va_list args;
    va_start(args, format);
    Format_Wait_Text(text, format, args);
    va_end(args);
    Draw_Wait_Text(text);
}

void End_Wait_Message()
{
    if (!Messages_Are_On() || !wait_shown)
        return;
    Stop_Animation_Thread();
    Quit_Message();
    wait_shown = 0;
}

int Wait_Message_Shown() { return wait_shown; }

void Reset_Message_Progress()
{
    Close_Progress_Panel();
    panel_switch = 1;
    centre_x = centre_y = -1;
    if (wait_shown) {
        Stop_Animation_Thread();
        Quit_Message();
    }
    wait_shown = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", Reset_Message_Progress);
