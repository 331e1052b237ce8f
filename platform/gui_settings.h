// The GUI library's look-and-feel settings that a program hands over once at
// start: the colours, shadows, spacing, font and click time of menus and
// sheets, the calculator and busy-button colours, the screen-care function,
// the mouse's double-click configuration and the table of help-mask
// pictures.  Headless there is no menu to colour and no idle screen to care
// for, so every call keeps its values in one record that the layer's own
// drawing and the tests read back (Gui_Screen_Settings); nothing else
// changes.  Part of gui_library.h.
//
// Owns: the one settings record of the run and HELP_MASK_PICTURE.
#pragma once

struct PS_Picture;

// Menus: the five colours (palette indices) and the white of their texts.
void Set_Menue_Colours(int menue, int shadow, int sunny, int dark, int white, int button);
// Drop shadow of menus: offset dx, dy in pixels, its colour and fill pattern.
void Set_Menue_Shadow(int dx, int dy, int colour, int pattern);
// Inner spaces of menu entries in pixels (left, top, right, bottom, line).
void Set_Menue_Spaces(int left, int top, int right, int bottom, int line);
// Font code of menu texts.
void Set_Menue_Font(int font);
// Time in seconds within which a second press counts as a click of a menu.
void Set_Menue_Click_Time(double seconds);
// Rectangle of the screen within which calculator sheets are kept.
void Set_Calc_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
// The fourteen colour and style values of property sheets, in the library's
// order: face, sunny edge, dark edge, button, text, shadow, frame style,
// title colour, title text, title sunny, title shadow, and three styles.
void Set_Prop_Sheet_Colours(int face, int sunny, int dark, int button, int text, int shadow, int frame_style, int title,
                            int title_text, int title_sunny, int title_shadow, int style_1, int style_2, int style_3);
void Set_Prop_Sheet_Shadow(int dx, int dy, int colour, int pattern);
// The pocket calculator: its eight colours and styles, shadow, position.
void Set_Calculator_Colours(int face, int dark, int sunny, int line, int style, int button, int shadow, int text);
void Set_Calculator_Shadow(int dx, int dy, int colour, int pattern);
void Set_Calculator_Position(int x, int y);
// Busy buttons: five colours, a style and a speed.
void Set_Busy_Button_Colours(int face, int sunny, int dark, int button, int shadow, int style, int speed);

// Screen care: the function the library would call after delay seconds
// without input.  Headless no run is ever idle (every wait takes scripted
// events or ends the run), so the function is kept and never called by
// the layer.  NULL (or delay 0 with NULL) defines none.
typedef void (*QVS_Screen_Care_Fct)(void);
void Define_Screen_Care_Function(QVS_Screen_Care_Fct function, int delay);
void Activate_Screen_Care_Function(int on);
// The library's own screen-care picture: draws one frame of its balls on a
// cleared screen in the current palette and returns (headless nothing waits
// for the user to move the mouse).  The foreground colour is kept.
void Play_Balls();

// Double-click time in seconds and the key that stands for a double click
// (0 none).  Headless a double click is never made from two presses, so the
// values are only kept.
void Config_Mouse_Event(double double_click_seconds, int key);

// Pictures that help masks draw beside their texts; the program fills the
// entries it uses.  Headless help shows no mask, so the entries are only
// kept.  Entries start NULL.
enum { HELP_MASK_PICTURES = 40 };
extern const PS_Picture *HELP_MASK_PICTURE[HELP_MASK_PICTURES];

// Every value handed over by the calls above; -1 (0.0 for the times, NULL
// for the function) until a call sets it.
struct Gui_Screen_Settings {
    int menue_colours[6];
    int menue_shadow[4];
    int menue_spaces[5];
    int menue_font;
    double menue_click_time;
    int calc_sheet_base[4];
    int prop_sheet_colours[14];
    int prop_sheet_shadow[4];
    int calculator_colours[8];
    int calculator_shadow[4];
    int calculator_position[2];
    int busy_button_colours[7];
    QVS_Screen_Care_Fct screen_care;
    int screen_care_delay;
    int screen_care_active;
    double double_click_time;
    int double_click_key;
};
const Gui_Screen_Settings &Get_Gui_Screen_Settings();
// For tests: every value unset again, HELP_MASK_PICTURE emptied.
void Gui_Screen_Settings_Reset();
