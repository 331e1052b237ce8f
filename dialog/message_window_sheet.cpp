// The message window's sheet (see message_window.h): a one-page register
// sheet (dialog/register_sheet.h) whose page paints the channel's lines
// again through the message system's mode 4, so that a line looks the same
// whether it is painted at once or later.
#include "dialog/message_window.h"

#include <cmath>

#include "common/text_utils.h"
#include "dialog/kit.h"
#include "dialog/message_channels.h"
#include "dialog/messages.h"
#include "dialog/register_sheet.h"
#include "dialog/view.h"
#include "dialog/viewport.h"
#include "platform/gui_library.h"

namespace {

int window_width = 0;
const Message_Window_Request *shown = nullptr;  // the window being run
Sheet_Descriptor descriptor;
Sheet_Page page;
bool first_use = true;

void Paint_Message_Window(int view, int)
{
    if (!shown || !shown->channel)
        return;
    Kit_Select_View(view);
    View_Set_Background(view, Message_Window_Background());
    Kit_Set_Text_Colour(BLACK_CI);
    Reset_Message_Window_Cursor();
    const Message_Channel &c = *shown->channel;
    for (int i = 0; i < c.line_count; ++i)
        Print_Message("%s", c.lines[i]);
    if (!shown->offer_checkbox && !shown->checkbox_text)
        return;
    const int one = 1;
    // Centred under the lines.
    const int box_width = Message_Window_Checkbox_Width(*shown);
    const int x = static_cast<int>(std::lround((window_width - box_width) / 2.0));
    int cursor_x = 0, cursor_y = 0;
    Message_Window_Cursor(&cursor_x, &cursor_y);
    const int y = cursor_y + 25;
    const char *label = Message_Window_Checkbox_Label(*shown);
    if (!shown->checkbox_text)  // the offered box speaks in grey
        Kit_Set_Text_Colour(Nearest_RGB_Color(130, 130, 130));
    Kit_Add_Checkbox(x, y, label, shown->checkbox_result, &one);
    Kit_Set_Text_Colour(BLACK_CI);
}

}  // namespace

int Run_Message_Window(const Message_Window_Request &request)
{
    if (!request.channel)
        return 0;
    if (first_use) {
        Init_Sheet_Descriptor(&descriptor);
        Init_Sheet_Pages(1, &page);
        first_use = false;
    }
    Reset_Message_Window_Cursor();
    int width = 0, height = 0, hslider = 0;
    Message_Window_Size(request, &width, &height, &hslider);
    descriptor.type = 1;
    Copy_Text_Bounded(descriptor.title, request.channel->title, 100);
    descriptor.page_width = width;
    descriptor.page_height = height;
    page.vertical_slider = 1;
    page.horizontal_slider = hslider;
    page.draw = Paint_Message_Window;
    window_width = width;
    while (M_LEFT)  // the click that asked for the window is over first
        if (Get_Mouse_Event() == 0)
            break;
    const Message_Window_Request *outer = shown;
    shown = &request;
    const int result = Run_Register_Sheet(&descriptor, 1, &page);
    shown = outer;
    return result;
}
