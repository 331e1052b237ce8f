// Text widths, the rubber band and the button style: small screen helpers
// on top of the GUI library (platform/gui_library.h).
#include "common/text_screen.h"

#include "platform/gui_library.h"

int Text_Width(const char *text)
{
    if (text == nullptr)
        return 0;
    int left = 0, right = 0;
    pxQTxX(text, -1, &left, &right);
    return right - left;
}

int Text_Width_In_Font(const char *text, int font)
{
    Pop_RFont(font);
    int width = Text_Width(text);
    Push_RFont();
    return width;
}

// Draws the outline of the rectangle so that no pixel is drawn twice: in XOR
// mode a pixel drawn twice would vanish again (the corners would go missing).
static void Xor_Frame(int x0, int y0, int x1, int y1)
{
    if (x0 > x1) {
        int t = x0;
        x0 = x1;
        x1 = t;
    }
    if (y0 > y1) {
        int t = y0;
        y0 = y1;
        y1 = t;
    }
    pxLine(x0, y0, x1, y0);
    if (y1 == y0)
        return;
    pxLine(x0, y1, x1, y1);
    if (y1 - y0 < 2)
        return;
    pxLine(x0, y0 + 1, x0, y1 - 1);
    if (x1 != x0)
        pxLine(x1, y0 + 1, x1, y1 - 1);
}

void Drag_Rubber_Band(int x0, int y0, int *x, int *y)
{
    int old_colour = 0;
    pxQFgc(&old_colour);
    Get_Mouse_Event();
    msVisi(-1);  // the pointer would leave holes in the XOR frame
    pxSBop(3);
    pxFgc(2);
    int cx = M_XPOS, cy = M_YPOS;
    Xor_Frame(x0, y0, cx, cy);
    while (M_LEFT) {
        Get_Mouse_Event();
        if (M_XPOS != cx || M_YPOS != cy) {
            Xor_Frame(x0, y0, cx, cy);
            cx = M_XPOS;
            cy = M_YPOS;
            Xor_Frame(x0, y0, cx, cy);
        }
    }
    Xor_Frame(x0, y0, cx, cy);
    pxSBop(0);
    msVisi(1);
    pxFgc(old_colour);
    if (x != nullptr)
        *x = cx;
    if (y != nullptr)
        *y = cy;
}

void Set_Button_Style(int button, int coloured, const char *tooltip)
{
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, nullptr);
    if (coloured)
        Snap_Colored_Layout_of_Single_Button(button);
    if (tooltip != nullptr)
        Set_Comment_to_Button_PS(button, tooltip);
}
