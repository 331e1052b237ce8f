// Message boxes in the window: with a person at the screen a box that
// informs waits for its OK, and a question for Ja or Nein, as modal sheets
// of the layer (centred, the lines in the sheet's font); a question of
// three answers for Ja, Nein or Abbrechen.  Headless runs
// never come here: their boxes go to standard error only.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/gui_internal.h"
#include "platform/gui_library.h"
#include "platform/sheet_internal.h"

namespace gui {
namespace {

const int CODE_YES = 1, CODE_NO = 2, CODE_CANCEL = 3;
const int LINE_H = 14, MARGIN = 20, TITLE_H = 30, BUTTONS_H = 50;

// The box's sheet with its lines, centred; returns the y of its buttons and
// the middle of the sheet in *mid.
int Define_Box(const std::string &title, const std::vector<std::string> &lines, int min_width, int *mid)
{
    int text_w = Text_Width(title.c_str(), static_cast<int>(title.size()), RFONT_NORMAL) + 16;
    for (const std::string &line : lines)
        text_w = std::max(text_w, Text_Width(line.c_str(), static_cast<int>(line.size()), RFONT_NORMAL));
    int w = std::min(std::max(text_w + 2 * MARGIN, min_width), NPIXEL_X - 20);
    int shown = std::min(static_cast<int>(lines.size()), (NPIXEL_Y - 20 - TITLE_H - BUTTONS_H) / LINE_H);
    int h = TITLE_H + shown * LINE_H + BUTTONS_H;
    int x1 = (NPIXEL_X - w) / 2, y1 = (NPIXEL_Y - h) / 2;
    Define_Prop_Sheet(x1, y1, x1 + w, y1 + h, 1, 0, title.empty() ? "Meldung" : title.c_str(), 10, 1);
    // A box waits for the person also while the sheets unwind.
    ps::Top()->message_box = true;
    for (int i = 0; i < shown; ++i)
        Draw_Funny_Text_to_PS(x1 + MARGIN, y1 + TITLE_H + 12 + i * LINE_H, lines[i].c_str(), RFONT_NORMAL, 0);
    *mid = x1 + w / 2;
    return y1 + h - 34;
}

int Wait_For(std::initializer_list<int> codes)
{
    Activate_Prop_Sheet();
    for (;;) {
        const int code = Edit_Prop_Sheet();
        for (int c : codes)
            if (code == c) {
                Undefine_Prop_Sheet();
                return code;
            }
    }
}

}  // namespace

int Window_Box(const std::string &title, const std::vector<std::string> &lines, bool question, int default_answer)
{
    int mid = 0;
    const int by = Define_Box(title, lines, 240, &mid);
    if (question) {
        Add_Single_Button_to_PS(mid - 70, by, 1, CODE_YES, 0, "Ja");
        Add_Single_Button_to_PS(mid + 20, by, 1, CODE_NO, 0, "Nein");
        Set_ShortKeyOK_Returnvalue(default_answer ? CODE_YES : CODE_NO);
        Set_KeyboardBreakEvent_to_PS(CODE_NO);
        Set_Windows_Break_Button(CODE_NO);  // closing the window says no
    } else {
        Add_Single_Button_to_PS(mid - 17, by, 1, CODE_YES, 0, "OK");
        Set_ShortKeyOK_Returnvalue(CODE_YES);
        Set_KeyboardBreakEvent_to_PS(CODE_YES);
        Set_Windows_Break_Button(CODE_YES);
    }
    return Wait_For({CODE_YES, CODE_NO}) == CODE_YES ? 1 : 0;
}

int Window_Question(const std::string &title, const std::vector<std::string> &lines)
{
    int mid = 0;
    const int by = Define_Box(title, lines, 300, &mid);
    Add_Single_Button_to_PS(mid - 125, by, 1, CODE_YES, 0, "Ja");
    Add_Single_Button_to_PS(mid - 45, by, 1, CODE_NO, 0, "Nein");
    Add_Single_Button_to_PS(mid + 35, by, 1, CODE_CANCEL, 0, "Abbrechen");
    Set_ShortKeyOK_Returnvalue(CODE_YES);
    Set_KeyboardBreakEvent_to_PS(CODE_CANCEL);
    Set_Windows_Break_Button(CODE_CANCEL);  // closing the window goes back
    const int code = Wait_For({CODE_YES, CODE_NO, CODE_CANCEL});
    return code == CODE_YES ? ANSWER_YES : code == CODE_NO ? ANSWER_NO : ANSWER_CANCEL;
}

}  // namespace gui
