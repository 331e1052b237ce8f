// The look-and-feel settings of the GUI library (see platform/gui_settings.h):
// one record of the values handed over, and the screen-care picture.
#include "platform/gui_library.h"

#include <cmath>
#include <cstring>

const PS_Picture *HELP_MASK_PICTURE[HELP_MASK_PICTURES] = {};

namespace {

Gui_Screen_Settings Unset_Settings()
{
    Gui_Screen_Settings s;
    std::memset(&s, 0xFF, sizeof s);   // every int -1
    s.menue_click_time = 0.0;
    s.double_click_time = 0.0;
    s.screen_care = nullptr;
    s.screen_care_delay = 0;
    s.screen_care_active = 0;
    return s;
}

Gui_Screen_Settings settings = Unset_Settings();

template <int N>
void Keep(int (&to)[N], std::initializer_list<int> values)
{
    static_assert(N > 0);
    int i = 0;
    for (int v : values)
        to[i++] = v;
}

}  // namespace

void Set_Menue_Colours(int menue, int shadow, int sunny, int dark, int white, int button)
{
    Keep(settings.menue_colours, {menue, shadow, sunny, dark, white, button});
}
void Set_Menue_Shadow(int dx, int dy, int colour, int pattern)
{
    Keep(settings.menue_shadow, {dx, dy, colour, pattern});
}
void Set_Menue_Spaces(int left, int top, int right, int bottom, int line)
{
    Keep(settings.menue_spaces, {left, top, right, bottom, line});
}
void Set_Menue_Font(int font) { settings.menue_font = font; }
void Set_Menue_Click_Time(double seconds) { settings.menue_click_time = seconds; }
void Set_Calc_Sheet_Screen_Base(int x1, int y1, int x2, int y2) { Keep(settings.calc_sheet_base, {x1, y1, x2, y2}); }
void Set_Prop_Sheet_Colours(int face, int sunny, int dark, int button, int text, int shadow, int frame_style, int title,
                            int title_text, int title_sunny, int title_shadow, int style_1, int style_2, int style_3)
{
    Keep(settings.prop_sheet_colours, {face, sunny, dark, button, text, shadow, frame_style, title, title_text,
                                       title_sunny, title_shadow, style_1, style_2, style_3});
}
void Set_Prop_Sheet_Shadow(int dx, int dy, int colour, int pattern)
{
    Keep(settings.prop_sheet_shadow, {dx, dy, colour, pattern});
}
void Set_Calculator_Colours(int face, int dark, int sunny, int line, int style, int button, int shadow, int text)
{
    Keep(settings.calculator_colours, {face, dark, sunny, line, style, button, shadow, text});
}
void Set_Calculator_Shadow(int dx, int dy, int colour, int pattern)
{
    Keep(settings.calculator_shadow, {dx, dy, colour, pattern});
}
void Set_Calculator_Position(int x, int y) { Keep(settings.calculator_position, {x, y}); }
void Set_Busy_Button_Colours(int face, int sunny, int dark, int button, int shadow, int style, int speed)
{
    Keep(settings.busy_button_colours, {face, sunny, dark, button, shadow, style, speed});
}

void Define_Screen_Care_Function(QVS_Screen_Care_Fct function, int delay)
{
    settings.screen_care = function;
    settings.screen_care_delay = function ? delay : 0;
}
void Activate_Screen_Care_Function(int on) { settings.screen_care_active = on ? 1 : 0; }

void Play_Balls()
{
    // Seven balls of the classic colours on black, placed along a diagonal
    // so that one frame shows every colour.
    int old_colour = 0;
    pxQFgc(&old_colour);
    Px_Screen_Fill(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0);
    const int corners = 24;
    for (int ball = 0; ball < 7; ++ball) {
        int r = 12 + 4 * ball;
        int cx = (ball + 1) * NPIXEL_X / 8;
        int cy = NPIXEL_Y / 4 + ball * NPIXEL_Y / 14;
        int xs[corners], ys[corners];
        for (int i = 0; i < corners; ++i) {
            double a = 2.0 * M_PI * i / corners;
            xs[i] = cx + static_cast<int>(std::lround(r * std::cos(a)));
            ys[i] = cy + static_cast<int>(std::lround(r * std::sin(a)));
        }
        pxFgc(9 + ball);
        pxFill(corners, xs, ys);
    }
    pxFgc(old_colour);
    pxFlsh();
}

void Config_Mouse_Event(double double_click_seconds, int key)
{
    settings.double_click_time = double_click_seconds;
    settings.double_click_key = key;
}

const Gui_Screen_Settings &Get_Gui_Screen_Settings() { return settings; }

void Gui_Screen_Settings_Reset()
{
    settings = Unset_Settings();
    for (auto &p : HELP_MASK_PICTURE)
        p = nullptr;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("platform", Gui_Screen_Settings_Reset);
