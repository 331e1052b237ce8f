// The widget kit's picture and import buttons, roll-over buttons, field
// comments and hover registration (dialog/kit_buttons.h).  The records are
// shown by Kit_Hover_Function (dialog/kit.cpp).
#include "dialog/kit_buttons.h"

#include "dialog/kit.h"
#include "dialog/kit_internal.h"
#include "dialog/messages.h"
#include "dialog/view.h"

#include "common/text_screen.h"
#include "platform/gui_library.h"
#include "platform/paths.h"
#include "platform/windows_runtime.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The button elements point to these, so they live in module state.
int member_button_flag = 0, text_file_button_flag = 0;

// Returns a strdup copy, or NULL for NULL. The copy is allocated with malloc, so whoever clears
// the record that holds it must release it with free.
char *Duplicate(const char *text) { return text != nullptr ? strdup(text) : nullptr; }

int White() { return Nearest_RGB_Color(255, 255, 255); }

// Corner coordinates in view pixels, with x2 = x1 + width and y2 = y1 + height.
struct Box {
    int x1, y1, x2, y2;
};

// The rectangle of width x height placed by the anchors at (x, y).
Box Anchored_Box(int x, int y, int width, int height, int vertical, int horizontal)
{
    // Horizontal anchor 1 puts the right edge on x and 4 the centre; any other value keeps x as
    // the left edge. With x = 100 and width 51 this gives 49..100 for 1, 75..126 for 4 (51 / 2
    // truncates to 25) and 100..151 otherwise.
    int x1 = x, y1 = y;
    if (horizontal == 1)
        x1 = x - width;
    else if (horizontal == 4)
        x1 = x - width / 2;
    // Vertical anchors use 2 for the bottom edge, not 1 as in the horizontal case; 4 is the middle
    // and any other value the top.
    if (vertical == 2)
        y1 = y - height;
    else if (vertical == 4)
        y1 = y - height / 2;
    return {x1, y1, x1 + width, y1 + height};
}

void Add_Action(int view, const Box &b, int value, int *target)
{
    View_Add_Action_Area(view, b.x1, b.y1, b.x2, b.y2, value, target);
    // The call names only the view and no area, so it has to follow directly after the area it is
    // meant for.
    View_Set_Action_Cursor(view, 18);
}

// There is no fallback between the four pictures: a NULL for the chosen combination is returned as
// it is, and Add_Square_Picture then draws nothing.
const char *Choose_Picture(bool on, bool enabled, const char *on_picture, const char *off_picture,
                           const char *on_disabled, const char *off_disabled)
{
    if (enabled)
        return on ? on_picture : off_picture;
    return on ? on_disabled : off_disabled;
}

// Draws a 12 x 12 picture from y - 10 to y + 2 around the text baseline. The field rectangle is
// set even without a picture, so that a following Kit_Set_Comment attaches to this field and not
// to the one before it.
void Add_Square_Picture(int view, int x, int y, const char *picture, int enabled)
{
    if (picture != nullptr)
        View_Add_Bitmap(view, picture, x, y - 10, x + 12, y + 2, White());
    Set_Last_Field_Rect(x, y - 10, x + 12, y + 2, enabled);
}

// The path comes back as a temporary string, so a c_str() taken from it in a call is valid only
// until the end of that statement. Anything kept longer needs a Duplicate.
std::string Kit_Picture(const char *name) { return Private_Picture_Path(name); }

// Label in the kit's view, grey while flag is 0; its Kit_Label_Width.
int Flagged_Label(int x, int y, const char *text, int flag)
{
    // Without a view nothing is added and the width is 0, whereas Kit_Add_Label would still return
    // the text's width.
    if (Kit_Get_View() < 0)
        return 0;
    return Kit_Add_Label(x, y, text, flag);
}

}  // namespace

// Returns 1 when EXEC names a directory holding Selvix.exe as an ordinary file that passes the
// _access check, otherwise 0. The environment and the disk are consulted on each call, so the
// result can change while the program runs.
int Force_Set_Tool_Installed()
{
    const char *exec = QVSGetEnv("EXEC");
    if (exec == nullptr || exec[0] == '\0')
        return 0;
    // The empty value has been turned away above, which path.back() relies on. A separator is
    // added only where none is present: "C:\Prog" and "C:\Prog\" both lead to
    // "C:\Prog\Selvix.exe".
    std::string path(exec);
    if (path.back() != '\\' && path.back() != '/')
        path += '\\';
    path += "Selvix.exe";
    return Platform_Exists(path.c_str()) && !Platform_Is_Directory(path.c_str()) && _access(path.c_str(), 1) == 0 ? 1
                                                                                                                  : 0;
}

// Places a clickable picture by its anchors and returns its width. While inactive it gets no
// action area, so a click has no effect on target, and without an inactive picture nothing is
// drawn at all. The rectangle is recorded in either case, with active as its state.
int Kit_Add_Picture_Action(int view, double x, double y, double height, double width, int vertical, int horizontal,
                           const char *picture, const char *inactive_picture, int colour, int value, int *target,
                           int active)
{
    // The public functions take height before width, Anchored_Box takes width before height. The
    // casts cut fractions off before the anchoring, so 10.9 counts as 10.
    const Box b = Anchored_Box(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                               static_cast<int>(height), vertical, horizontal);
    Set_Last_Field_Rect(b.x1, b.y1, b.x2, b.y2, active);
    if (active) {
        if (picture != nullptr)
            View_Add_Bitmap(view, picture, b.x1, b.y1, b.x2, b.y2, colour);
        Add_Action(view, b, value, target);
    } else if (inactive_picture != nullptr) {
        View_Add_Bitmap(view, inactive_picture, b.x1, b.y1, b.x2, b.y2, colour);
    }
    return b.x2 - b.x1;
}

// Combines a radio button without label at x + 20 with a state picture at x. The result is the
// state flag, not a width as with most calls of the kit.
int Kit_Add_Picture_Radio(int view, int x, int y, int own_value, int *variable, const char *on_picture,
                          const char *off_picture, const char *on_disabled, const char *off_disabled, int *enabled)
{
    const int on_state = enabled != nullptr ? *enabled : 1;
    View_Add_Radio(view, x + 20, y, "", Kit_Get_Font(), Kit_Get_Text_Colour(), own_value, variable, enabled);
    const bool on = variable != nullptr && *variable == own_value;
    // The picture is picked from the values at the time of this call, while the radio button
    // receives the pointers themselves. A state of -1 is nonzero and therefore gets the enabled
    // pictures.
    Add_Square_Picture(view, x, y,
                       Choose_Picture(on, on_state != 0, on_picture, off_picture, on_disabled, off_disabled), on_state);
    return on_state;
}

// Works as Kit_Add_Picture_Radio, but any nonzero *value counts as on, and a NULL value shows the
// off picture.
int Kit_Add_Picture_Checkbox(int view, int x, int y, int *value, const char *on_picture, const char *off_picture,
                             const char *on_disabled, const char *off_disabled, int *enabled)
{
    const int on_state = enabled != nullptr ? *enabled : 1;
    View_Add_Checkbox(view, x + 20, y, "", Kit_Get_Font(), Kit_Get_Text_Colour(), value, enabled);
    const bool on = value != nullptr && *value != 0;
    Add_Square_Picture(view, x, y,
                       Choose_Picture(on, on_state != 0, on_picture, off_picture, on_disabled, off_disabled), on_state);
    return on_state;
}

// The result depends on the view: with one it is the width of the label only, without the 51
// pixels of the button before it; without one it is whatever View_Add_Bitmap_Button returned.
int Add_Delete_Collectives_Button(int x, int y, const char *tooltip, int code, int *target, int *enabled)
{
    const int view = Kit_Get_View();
    const int button = View_Add_Bitmap_Button(view, x, y, 51, 36, Kit_Picture("ZivGrImportButton.bmp").c_str(), 36,
                                              Nearest_RGB_Color(198, 222, 228), 18, tooltip, code, target, enabled);
    if (view < 0)
        return button;
    return Kit_Add_Label(x + 51, y + 12, ".... alle Lastkollektive löschen", enabled != nullptr ? *enabled : 1);
}

// Lays out label, programme picture, second label and button from left to right, with w as the
// running offset from x. Returns the whole width including the button.
int Add_Member_Import_Button(int x, int y, const char *text, int code, int *target, int *enabled)
{
    const int wanted = enabled != nullptr ? *enabled : 1;
    // Needs both the installed tool and the caller's wish, and is reduced to 0 or 1, so a
    // read-only -1 becomes 1. The button gets the address of this variable instead of the caller's
    // flag, which stays unchanged.
    member_button_flag = Force_Set_Tool_Installed() && wanted ? 1 : 0;
    char label[256];
    std::snprintf(label, sizeof label, "%s", text != nullptr ? text : "Lagergrößen importieren aus ");
    int w = 0;
    if (Kit_Get_View() >= 0) {
        const int view = Kit_Get_View();
        w = Flagged_Label(x, y, label, member_button_flag);
        // This depends on the caller's flag alone: with the tool not installed the picture is
        // still drawn, next to grey labels.
        if (wanted)
            View_Add_Bitmap(view, Kit_Picture("ZivR7.bmp").c_str(), x + w, y - 12, x + w + 55, y + 2, White());
        else
            Flagged_Label(x + w, y, "R7-", member_button_flag);
        // The same 21 pixels are added for the picture and for the "R7-" text, so the rest of the
        // row stands at the same place in both cases.
        w += 21;
        w += Flagged_Label(x + w, y, "Programmen ...", member_button_flag);
    } else {
        // Without a view the labels count nothing and only the fixed 21 pixels remain, which makes
        // the result 21 + 54 = 75.
        w = 21;
    }
    View_Add_Bitmap_Button(Kit_Get_View(), x + w + 3, y - 23, 51, 33, Kit_Picture("ZivGrImportButton.bmp").c_str(), 0,
                           White(), 18, "Werte aus QVS-Bauteil\nimportieren", code, target, &member_button_flag);
    // 54 is the gap of 3 pixels plus the button's width of 51; it must change together with the
    // button's position and size above.
    return w + 54;
}

// Simpler relative of Add_Member_Import_Button: one label and the button, without a check for an
// installed tool. The caller's flag is copied as it is, and the button refers to the copy.
int Add_Text_File_Import_Button(int x, int y, const char *text, int code, int *target, int *enabled)
{
    text_file_button_flag = enabled != nullptr ? *enabled : 1;
    char label[256];
    // The caller's text replaces only the beginning; " Datei ..." is appended in either case.
    // snprintf cuts the result at 255 characters.
    std::snprintf(label, sizeof label, "%s Datei ...", text != nullptr ? text : "Lastkollektive importieren aus");
    const int w = Flagged_Label(x, y, label, text_file_button_flag);
    View_Add_Bitmap_Button(Kit_Get_View(), x + w + 3, y - 16, 51, 36, Kit_Picture("ZivGrImportButton.bmp").c_str(), 76,
                           White(), 18, "Werte aus ASCII-Datei\nimportieren", code, target, &text_file_button_flag);
    return w + 54;
}

int Add_Explorer_Button(int x, int y, int code, int *target, int *enabled)
{
    return View_Add_Bitmap_Button(Kit_Get_View(), x, y, 38, 38, Kit_Picture("deskbuts.bmp").c_str(), 250,
                                  Nearest_RGB_Color(255, 251, 240), 18, "Aufruf Eplorer um Datei zu finden", code,
                                  target, enabled);
}

// --- Hover registration --------------------------------------------------------------

int Kit_Register_Hover_View(int owner, int view, int x1, int y1, int x2, int y2, int *sheet_dx, int *sheet_dy)
{
    // Entries form a stack: registering appends, and Kit_Unregister_Hover_View drops the last one,
    // so views must be unregistered in reverse order. Returns the new count, or -1 with a message
    // when the table is full; after a -1 there is no entry to unregister.
    Kit_Hover_Tables &h = Kit_Hover();
    if (h.view_count >= KIT_HOVER_VIEWS) {
        Print_Message("Widget-Kit: mehr als %d Ansichten mit Hinweisen; die Ansicht zeigt keine",
                      static_cast<int>(KIT_HOVER_VIEWS));
        return -1;
    }
    h.views[h.view_count++] = {owner, view, x1, y1, x2, y2, sheet_dx, sheet_dy};
    // The hover function is defined only for the first view. hover_active also gates the roll-over
    // buttons and comments below, so a view has to be registered before they are added.
    if (!h.hover_active) {
        Define_Call_Allways_Function(Kit_Hover_Function);
        h.hover_active = 1;
    }
    // Switched on with every registration: a sheet opened from a host
    // callback, during which the function is off, hovers too.
    Activate_Call_Allways_Function(1);
    return h.view_count;
}

// Switching off works at any time, switching on only while hover views are registered.
// hover_active itself is left alone, so records can still be added while the function is paused.
void Kit_Activate_Hover(int flag) { Activate_Call_Allways_Function(flag && Kit_Hover().hover_active ? 1 : 0); }

// Drops the view registered last and returns how many remain. At an empty table the count stays 0
// and the shutdown below simply runs again.
int Kit_Unregister_Hover_View()
{
    Kit_Hover_Tables &h = Kit_Hover();
    if (h.view_count > 0)
        --h.view_count;
    if (h.view_count > 0)
        return h.view_count;
    // Reached only when no view is left. A comment or roll-over still on the screen is taken down
    // here, because the hover function that would otherwise do it is switched off next.
    Kit_Hover_Hide();
    Activate_Call_Allways_Function(0);
    h.hover_active = 0;
    return 0;
}

int Kit_Hover_View_Count() { return Kit_Hover().view_count; }

// --- Roll-over buttons and comments ------------------------------------------------------

Rollover_Button_Record *Kit_Add_Rollover_Picture(int view, double x, double y, double height, double width,
                                                 int vertical, int horizontal, const char *picture,
                                                 const char *inactive_picture, const char *rollover_picture,
                                                 const char *inactive_rollover, int colour, int value, int *target,
                                                 int active)
{
    // Adds a picture button and its hover record. NULL is returned both when nothing was added,
    // because hovering is inactive, and when the button was added but no record was free, so
    // callers cannot read NULL as "no button".
    Kit_Hover_Tables &h = Kit_Hover();
    if (!h.hover_active)
        return nullptr;
    const Box b = Anchored_Box(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                               static_cast<int>(height), vertical, horizontal);
    Set_Last_Field_Rect(b.x1, b.y1, b.x2, b.y2, active);
    // A missing record costs only the roll-over effect: picture and action area are still added
    // below, and the function leaves after that.
    Rollover_Button_Record *r = Kit_Next_Rollover();
    const char *shown = active ? picture : inactive_picture;
    if (shown != nullptr)
        View_Add_Bitmap(view, shown, b.x1, b.y1, b.x2, b.y2, colour);
    if (active)
        Add_Action(view, b, value, target);
    if (r == nullptr)
        return nullptr;
    r->x1 = b.x1;
    r->y1 = b.y1;
    r->x2 = b.x2;
    r->y2 = b.y2;
    r->caption_colour = Nearest_RGB_Color(0, 0, 0);
    r->normal_picture = Duplicate(shown);
    r->rollover_picture = Duplicate(active ? rollover_picture : inactive_rollover);
    r->transparent = colour;
    // Only a record with a roll-over picture is counted. One without it is still returned filled,
    // but does not become part of the counted records.
    if (r->rollover_picture != nullptr)
        ++h.rollover_count;
    return r;
}

namespace {

// What separates the two public text buttons; position, caption, action and record are handled
// alike in Text_Button.
struct Text_Button_Look {
    bool pictures;          // the text button: backgrounds and roll-over pictures
    int caption_colour, frame_colour;
};

// Shared body of both text buttons: computes the rectangle, adds background, action area, frame
// and caption to the view, then copies the same geometry into the hover record. A change to the
// caption position or frame must reach both the view elements and the record. Returns NULL while
// hovering is inactive, with nothing drawn, or when no record is free, with the button drawn.
Rollover_Button_Record *Text_Button(int view, int x, int y, int width, int vertical, int horizontal,
                                    const char *caption, int value, int *target, int active,
                                    const Text_Button_Look &look)
{
    Kit_Hover_Tables &h = Kit_Hover();
    if (!h.hover_active)
        return nullptr;
    // Unlike Anchored_Box, width counts both edge pixels here, hence the - 1 and + 1. With x = 200
    // and width 101, anchor 1 gives 100..200, anchor 4 gives 150..250, and any other 200..300. The
    // height is fixed: y2 is y1 + 18.
    int x1 = x, y1 = y;
    if (horizontal == 1)
        x1 = x + 1 - width;
    else if (horizontal == 4)
        x1 = x - (width - 1) / 2;
    if (vertical == 2)
        y1 = y - 18;
    else if (vertical == 4)
        y1 = y - 9;
    const int x2 = x1 + width - 1, y2 = y1 + 18;
    if (look.pictures)
        View_Add_Bitmap(view, Kit_Picture(active ? "textbuttonbg.bmp" : "TextButtonBgInaktive.bmp").c_str(), x1, y1, x2,
                        y2, White());
    Rollover_Button_Record *r = Kit_Next_Rollover();
    int caption_colour = look.caption_colour, frame_colour = look.frame_colour, font = RFONT_FIXED;
    if (active) {
        View_Add_Action_Area(view, x1, y1, x2, y2, value, target);
        View_Set_Action_Cursor(view, 18);
        // This font goes only into the record, as caption_font; the caption in the view is drawn
        // in RFONT_FIXED for active and inactive buttons.
        font = RFONT_BOLD;
    } else {
        // An inactive button overrides the colours of the look with greys and gets no action area.
        frame_colour = Nearest_RGB_Color(196, 196, 196);
        caption_colour = Kit_Grey();
    }
    View_Add_Line(view, x1, y1, x2, y1, frame_colour);
    View_Add_Line(view, x2, y1, x2, y2, frame_colour);
    View_Add_Line(view, x2, y2, x1, y2, frame_colour);
    View_Add_Line(view, x1, y2, x1, y1, frame_colour);
    const bool has_caption = caption != nullptr && caption[0] != '\0';
    // The caption is centred with 3 pixels added to its measured width. For width 101 and a text
    // of 57 pixels, (100 - 60) / 2 = 20, so it starts at x1 + 20. Without a caption cx is simply
    // the middle.
    const int cw = has_caption ? Text_Width_In_Font(caption, RFONT_FIXED) : 0;
    const int cx = has_caption ? x1 + (width - 1 - (cw + 3)) / 2 : x1 + (width - 1) / 2;
    const int cy = y1 + 14;
    View_Add_Text(view, cx, cy, caption != nullptr ? caption : "", RFONT_FIXED, caption_colour, 0);
    if (r == nullptr)
        return nullptr;
    r->x1 = x1;
    r->y1 = y1;
    r->x2 = x2;
    r->y2 = y2;
    r->transparent = White();
    r->caption = has_caption ? Duplicate(caption) : nullptr;
    r->caption_font = font;
    r->caption_x = cx;
    r->caption_y = cy;
    r->caption_colour = caption_colour;
    if (look.pictures) {
        // The record needs copies of its own, since the path strings end with their statements.
        r->normal_picture = Duplicate(Kit_Picture(active ? "TextButtonBg.bmp" : "TextButtonBgInaktive.bmp").c_str());
        r->rollover_picture =
            Duplicate(Kit_Picture(active ? "TextButtonBg_ro.bmp" : "TextButtonBgInaktive_ro.bmp").c_str());
    }
    // A framed button without caption has nothing to show on hovering and is not counted; a button
    // with pictures is counted even when its caption is empty.
    if (r->caption != nullptr || r->rollover_picture != nullptr)
        ++h.rollover_count;
    return r;
}

}  // namespace

// Text button without background and roll-over pictures, in the caller's colours. The unnamed int
// parameter is accepted and ignored.
Rollover_Button_Record *Kit_Add_Framed_Text_Button(int view, int x, int y, int width, int vertical, int horizontal,
                                                   int caption_colour, int frame_colour, int, const char *caption,
                                                   int value, int *target, int active)
{
    return Text_Button(view, x, y, width, vertical, horizontal, caption, value, target, active,
                       {false, caption_colour, frame_colour});
}

// Text button with background and roll-over pictures, black caption and grey frame.
Rollover_Button_Record *Kit_Add_Text_Button(int view, int x, int y, int width, int vertical, int horizontal,
                                            const char *caption, int value, int *target, int active)
{
    return Text_Button(view, x, y, width, vertical, horizontal, caption, value, target, active,
                       {true, Nearest_RGB_Color(0, 0, 0), Nearest_RGB_Color(144, 144, 144)});
}

// Attaches a comment to the field whose rectangle was recorded last, so it must be called right
// after that field is added, before another one replaces the rectangle. Text is broken into lines,
// measured for the box and stored for the hover function.
void Kit_Set_Comment(const char *text, int below, int side)
{
    Kit_Hover_Tables &h = Kit_Hover();
    const Kit_Field_Rect &field = Last_Field_Rect();
    // Disabled fields get no comment; read-only ones with state -1 do.
    if (!h.hover_active || field.state == 0)
        return;
    if (h.comment_count >= KIT_COMMENTS) {
        if (Kit_Report_Full_View(&h.comments_full_view))
            Print_Message("Widget-Kit: mehr als %d Hinweise in einer Ansicht; der Hinweis wird nicht gezeigt",
                          static_cast<int>(KIT_COMMENTS));
        return;
    }
    Field_Comment_Record &c = h.comments[h.comment_count];
    // Clears what an earlier view left in the slot, which is reused once the counts have been
    // reset.
    c = Field_Comment_Record{};
    const char *p = text != nullptr ? text : "";
    int lines = 0, length = 0;
    // A line ends at the end of the text, at a newline or at KIT_COMMENT_LINE_LENGTH characters,
    // even within a word. The length is tested before a character is stored, so the terminator
    // lands at that index at the latest. A newline right after a full line is consumed with it and
    // gives no blank line, and a trailing newline adds none. Text beyond KIT_COMMENT_LINES lines
    // is dropped; NULL or empty text gives one empty line.
    for (;;) {
        if (*p == '\0' || *p == '\n' || length == KIT_COMMENT_LINE_LENGTH) {
            c.lines[lines][length] = '\0';
            ++lines;
            length = 0;
            if (*p == '\n')
                ++p;
            if (*p == '\0' || lines == KIT_COMMENT_LINES)
                break;
            continue;
        }
        c.lines[lines][length++] = *p++;
    }
    c.line_count = lines;
    int widest = 0;
    for (int i = 0; i < lines; i++) {
        const int w = Text_Width_In_Font(c.lines[i], RFONT_NORMAL);
        const int box = c.lines[i][0] != '\0' ? w + 3 : w;
        if (box > widest)
            widest = box;
    }
    // 6 pixels are added in each direction and a line takes 12 in height: two lines, the wider
    // measuring 100, give a box of 100 + 3 + 6 = 109 by 2 * 12 + 6 = 30.
    c.box_width = widest + 6;
    c.box_height = lines * 12 + 6;
    // Taken from the kit's current view, so Kit_Select_View must have been called for the view
    // that holds the field.
    c.owner = Kit_Current().page_area;
    c.x1 = field.x1;
    c.y1 = field.y1;
    c.x2 = field.x2;
    c.y2 = field.y2;
    c.below = below;
    c.side = side;
    // Counted last, when the record is complete.
    ++h.comment_count;
}
