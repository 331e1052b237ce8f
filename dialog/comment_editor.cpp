// The user comment editor and the wrapped comment in a view (see
// dialog/comment_editor.h).
#include "dialog/comment_editor.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/comment_wrap.h"
#include "common/memory.h"
#include "dialog/edit_guard.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

namespace {

bool centre_placed = false;
int centre_x = 0, centre_y = 0;
bool colours_set = false;
int paper_colour = 0, white_colour = 0;
int always_on = 1;

// Codes: the escape area over the view, the window's close control, the
// confirmation by a close that saves, and the editor's own buttons
// (written by the view).
enum { CODE_VIEW = 1, CODE_CLOSE = 2, CODE_CONFIRM = 3 };
enum { BUTTON_CANCEL = 1, BUTTON_HELP = 2, BUTTON_CONFIRM = 3 };

// A buffer never smaller than this, so that a short remark can grow.
const size_t MIN_BUFFER = 5000;

// The text being edited and the text it started with, for the guard.
const char *editing = nullptr;
std::string opened_with;

int Comment_Has_Edits() { return editing != nullptr && opened_with != editing ? 1 : 0; }

}  // namespace

char *Edit_User_Comment(char *text, const char *title)
{
    if (!colours_set) {
        paper_colour = Nearest_RGB_Color(255, 251, 240);
        white_colour = Nearest_RGB_Color(255, 255, 255);
        colours_set = true;
    }
    if (!centre_placed) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
        centre_placed = true;
    }
    int width = NPIXEL_X < 650 ? NPIXEL_X - 50 : 600;
    if (width >= NPIXEL_Y - 49)
        width = NPIXEL_Y - 50;
    int x1 = centre_x - width / 2, y1 = centre_y - 200;
    int x2 = x1 + width - 1, y2 = centre_y + 199;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    centre_x = x1 + width / 2;
    centre_y = y1 + 200;

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 10, 1);
    // Moves reach the view, so that its buttons show their tooltips.
    const int area = Add_Escape_Area_to_PS(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, CODE_VIEW);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    const int view = View_Create(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 0);
    Set_Windows_Break_Button(CODE_CLOSE);

    const size_t length = text ? std::strlen(text) : 0;
    const size_t n = std::max(MIN_BUFFER, 4 * length);
    // An empty text starts as one empty line, the form the text area edits.
    char *buffer = New_Text_Buffer(text && *text ? text : nullptr, static_cast<int>(n));
    if (buffer == nullptr)
        Out_Of_Memory_Stop();
    editing = buffer;
    opened_with = buffer;
    const int guard = Edit_Guard_Open(Comment_Has_Edits, CODE_CONFIRM);
    Activate_Prop_Sheet();

    int w = 0, h = 0;
    View_Size(view, &w, &h);
    int button = 0;
    View_Clear(view);
    View_Add_Rectangle(view, 14, 5, 75, 70, paper_colour);
    View_Add_Bitmap(view, Private_Picture_Path("UComment.bmp").c_str(), 14, 5, 75, 70, -1);
    View_Add_Text(view, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", RFONT_TEXT_AREA | RFONT_FAINT, BLACK_CI, 0);
    View_Add_Text(view, 85, 35, "Diese werden an geeigneter Stelle", RFONT_TEXT_AREA | RFONT_FAINT, BLACK_CI, 0);
    View_Add_Text(view, 85, 50, "in der Druckliste ausgegeben.", RFONT_TEXT_AREA | RFONT_FAINT, BLACK_CI, 0);
    const char *tips[3] = {"abbrechen", "Hilfe", "bestätigen"};
    for (int k = 0; k < 3; k++)
        View_Add_Bitmap_Button(view, w - 120 + 40 * k, 15, 36, 36, Private_Picture_Path("Glory3.bmp").c_str(), 36 * k,
                               -1, 0, tips[k], k + 1, &button, &always_on);
    View_Add_Text_Area(view, 5, 60, w - 5, h - 5, buffer, static_cast<int>(n), BLACK_CI, white_colour, 1, &always_on);
    View_Finish(view);

    char *result = text;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == CODE_CLOSE && Edit_Guard_Keep_Editing(guard))
            continue;
        if (code == CODE_CLOSE)
            break;
        if (code == CODE_CONFIRM)
            button = BUTTON_CONFIRM;
        else if (!View_Handle_Events(view))
            continue;
        if (button == BUTTON_HELP)
            Helpview("USER_COMMENT");
        if (button == BUTTON_CONFIRM) {
            // The one empty line the area shows for no text is no text.
            result = Tagged_Strdup(__FILE__, __LINE__, "comment", std::strcmp(buffer, "\n") == 0 ? "" : buffer);
            if (result == nullptr)
                Out_Of_Memory_Stop();
            Tagged_Free(__FILE__, __LINE__, "comment", text);
            break;
        }
        if (button == BUTTON_CANCEL)
            break;
        button = 0;
    }
    Edit_Guard_Close(guard);
    editing = nullptr;
    Mem_Release(&buffer);
    View_Destroy(view);
    Undefine_Prop_Sheet();
    return result;
}

void Draw_Wrapped_Text(int view, int x, int width, int *y, const char *text, int font, int colour, int step)
{
    if (text == nullptr || *text == '\0' || y == nullptr)
        return;
    Pop_RFont(font);
    const std::vector<std::string> lines = Wrap_Comment_Lines(text, width);
    for (const std::string &line : lines) {
        if (!line.empty())
            View_Add_Text(view, x, *y, line.c_str(), font, colour, 0);
        *y += step;
    }
    Push_RFont();
}

void Comment_Editor_Reset_For_Tests()
{
    centre_placed = false;
    centre_x = centre_y = 0;
    colours_set = false;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", Comment_Editor_Reset_For_Tests);
