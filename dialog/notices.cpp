// The notices panel (see notices.h).  The button's press only ends the
// view's event step; the next rebuild of the host's view switches the
// notices on, so the count shown is always the one after the press.
#include "dialog/notices.h"

#include <cmath>
#include <cstdio>

#include "common/text_utils.h"
#include "dialog/kit.h"
#include "dialog/view.h"
#include "dialog/viewport.h"
#include "platform/gui_library.h"

namespace {

int reenable_target = 0;
int always_on = 1;
int always_off = 0;

const int FONT = 4096;

int Centred_X(int width, int text_width) { return static_cast<int>(std::lround((width - (text_width + 3)) / 2.0)); }

// One black line centred over the width.
void Centred_Line(int width, int y, const char *text)
{
    Kit_Set_Font(FONT);
    const int one = 1;
    Kit_Add_Label_If_View(Centred_X(width, Label_Text_Width(text)), y, text, &one);
}

const char *const EXPLANATION[4] = {
    "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
    "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
    "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen",
    "führen.",
};

}  // namespace

void Add_Notices_Panel(int view, Notice_Flags *flags, int width)
{
    Kit_Select_View(view);
    if (reenable_target == 1 && flags)
        for (int &f : flags->shown)
            f = 1;
    reenable_target = 0;
    Kit_Set_Font(FONT);
    const int black = Nearest_Color_Index(0, 0, 0);
    Kit_Set_Text_Colour(black);
    int off = 0;
    if (flags)
        for (int f : flags->shown)
            off += f == 0;

    char line[160];
    std::snprintf(line, sizeof line, "Von insgesamt %s möglichen Programmhinweisen %s", Count_Word(4),
                  off < 2 ? "ist" : "sind");
    Centred_Line(width, 50, line);

    const int green = Nearest_Color_Index(0, 95, 0);
    Kit_Set_Text_Colour(green);
    const char *count = Count_Word(off);
    const int one = 1;
    if (Kit_Get_View() >= 0)
        Kit_Add_Heading_Label(Centred_X(width, Label_Text_Width(count)), 75, count, &one);
    Kit_Set_Text_Colour(black);
    Centred_Line(width, 100, "deaktiviert.");

    char button[64];
    std::snprintf(button, sizeof button, "%d %s wieder aktivieren", off, off < 2 ? "Hinweis" : "Hinweise");
    View_Add_Bitmap_Button(view, static_cast<int>(std::lround((width - 212) / 2.0)), 130, 212, 21,
                           "but_hinweise_reaktivieren.bmp", 0, Nearest_Color_Index(255, 251, 240), 18, button, 1,
                           &reenable_target, off >= 1 ? &always_on : &always_off);

    const int x0 = static_cast<int>(std::lround((width - 365) / 2.0));
    Kit_Set_Fill_Colour(Nearest_Color_Index(240, 240, 240));
    Viewport_Fill_Rect(x0 - 3, 202, x0 + 362, 262);
    Kit_Set_Text_Colour(green);
    Viewport_Line(x0 - 3, 202, x0 + 362, 202);
    Viewport_Line(x0 + 362, 202, x0 + 362, 262);
    Viewport_Line(x0 + 362, 262, x0 - 3, 262);
    Viewport_Line(x0 - 3, 262, x0 - 3, 202);
    if (Kit_Get_View() < 0)
        return;
    const char *heading = "Programmhinweise";
    // The heading's ground interrupts the top edge of the frame.
    Kit_Set_Fill_Colour(Nearest_Color_Index(255, 251, 240));
    Viewport_Fill_Rect(x0 + 2, 210, x0 + 8 + Label_Text_Width(heading), 193);
    Kit_Add_Heading_Label(x0 + 5, 205, heading, &one);
    for (int i = 0; i < 4; ++i)
        Kit_Add_Small_Text(x0 + 5, 221 + 10 * i, EXPLANATION[i], &one);
}

int *Notices_Reenable_Target() { return &reenable_target; }

void Reset_Notices_Panel() { reenable_target = 0; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", Reset_Notices_Panel);
