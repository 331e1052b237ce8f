// Text primitives of the listing graphics; see listing/plot_text.h.

#include "listing/plot_text.h"

#include <cmath>
#include <cstdarg>
#include <string>

#include "listing/listing_format.h"
#include "listing/plot_internal.h"

static const double Degrees = 180.0 / M_PI;

// How one writer places its text.
enum Text_Turn { TEXT_FIXED, TEXT_TURNED };
struct Text_Placement {
    Text_Turn turn;
    int item;            // 2, 3, 9 or 10
    int alignment;       // items 9 and 10
    int anchor;          // plot-file anchor 1..9
    const char *angle;   // plot angle of fixed writers ("0.", "90."); NULL: numeric
    bool mirror_y;       // plot y mirrored in a mirrored window
};

// The plot-file anchor by vertical and horizontal code (keypad layout).
struct Anchor_Row {
    int vertical, horizontal, anchor;
};
static const Anchor_Row Anchor_Table[] = {
    {0, 3, 1}, {0, 4, 2}, {0, 1, 3}, {4, 3, 4}, {4, 4, 5}, {4, 1, 6}, {2, 3, 7}, {2, 4, 8}, {2, 1, 9},
};

int Plot_Text_Alignment(int vertical, int horizontal)
{
    const int v = vertical == 0 ? RBL_ALIGN_BOTTOM : vertical == 4 ? RBL_ALIGN_MIDDLE : RBL_ALIGN_TOP;
    const int h = horizontal == 4 ? RBL_ALIGN_CENTRE : horizontal == 1 ? RBL_ALIGN_RIGHT : RBL_ALIGN_LEFT;
    return RBL_Alignment_Code(h, v, 0);
}

int Plot_Text_Anchor(int vertical, int horizontal)
{
    for (const Anchor_Row &row : Anchor_Table)
        if (row.vertical == vertical && row.horizontal == horizontal)
            return row.anchor;
    return 5;
}

static int Write_Text(double x, double y, const Text_Placement &p, const char *text)
{
    const Plot_State &s = Get_Plot_State();
    const std::string clean = Plot_Clean_Text(text);
    if (p.turn == TEXT_TURNED) {
        Plot_Turn(&x, &y);
        Plot_Listing_Printf(" %d %lf 0\n", RBL_ITEM_TEXT_ANGLE, (s.text_angle - s.rotation) * Degrees);
    }
    const double px = x * s.x_scale, py = y * s.y_scale;
    int last;
    if (p.item == 9 || p.item == 10)
        last = Plot_Listing_Printf(" %d %lf %lf %lf %lf %d «%s»\n", p.item, px, py, px, py, p.alignment, clean.c_str());
    else
        last = Plot_Listing_Printf(" %d %lf %lf «%s»\n", p.item, px, py, clean.c_str());
    if (s.plot) {
        const double plot_y = p.mirror_y ? Plot_File_Y(y) : y;
        const int length = static_cast<int>(clean.size()) + 1;
        if (p.angle)
            Plot_File_Printf("-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n", length, s.font, p.anchor, x, plot_y,
                             p.angle);
        else
            Plot_File_Printf("-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length, s.font, p.anchor, x, plot_y,
                             (s.rotation + s.text_angle) * Degrees);
        last = Plot_File_Printf("    «%s»\n", clean.c_str());
    }
    return Plot_Write_Result(last);
}

int Plot_Text_Rotated(double x, double y, const char *text)
{
    return Write_Text(x, y, {TEXT_TURNED, 3, 0, 7, nullptr, true}, text);
}

int Plot_Text_Centred_Rotated(double x, double y, const char *text)
{
    return Write_Text(x, y, {TEXT_TURNED, 10, 210, 5, nullptr, true}, text);
}

// A formatted text (cut to 254 bytes) aligned by the two codes.
static int Write_Formatted(double x, double y, Text_Turn turn, int vertical, int horizontal, const char *format,
                           va_list args)
{
    const std::string text = Plot_Format_Bounded(format, args);
    return Write_Text(x, y,
                      {turn, turn == TEXT_TURNED ? 10 : 9, Plot_Text_Alignment(vertical, horizontal),
                       Plot_Text_Anchor(vertical, horizontal), nullptr, true},
                      text.c_str());
}

int Plot_Text_Format_Rotated(double x, double y, int vertical, int horizontal, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = Write_Formatted(x, y, TEXT_TURNED, vertical, horizontal, format, args);
    va_end(args);
    return result;
}

int Plot_Text(double x, double y, const char *text)
{
    return Write_Text(x, y, {TEXT_FIXED, 2, 0, 7, "0.", true}, text);
}

int Plot_Text_Right_Middle(double x, double y, const char *text)
{
    return Write_Text(x, y, {TEXT_FIXED, 9, 212, 6, "0.", true}, text);
}

int Plot_Text_Centre(double x, double y, const char *text)
{
    return Write_Text(x, y, {TEXT_FIXED, 9, 210, 5, "0.", true}, text);
}

int Plot_Text_Vertical(double x, double y, const char *text)
{
    return Write_Text(x, y, {TEXT_FIXED, 9, 466, 5, "90.", true}, text);
}

int Plot_Text_Centre_Top(double x, double y, const char *text)
{
    return Write_Text(x, y, {TEXT_FIXED, 9, 226, 8, "0.", true}, text);
}

int Plot_Text_Centre_Bottom(double x, double y, const char *text)
{
    return Write_Text(x, y, {TEXT_FIXED, 9, 202, 2, "0.", false}, text);
}

int Plot_Text_Format(double x, double y, int vertical, int horizontal, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = Write_Formatted(x, y, TEXT_FIXED, vertical, horizontal, format, args);
    va_end(args);
    return result;
}
