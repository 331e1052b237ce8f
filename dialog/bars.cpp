// The reinforcing-bar helpers (see bars.h).  Areas that the sheets compare
// or show are rounded to 6 decimals (square metres), as the library's
// tables of bars are.
#include "dialog/bars.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/rounding.h"
#include "dialog/pixels.h"
#include "platform/gui_library.h"

// The standard bar diameters, metres.
const double Bar_Diameters[BAR_DIAMETER_COUNT] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016, 0.020, 0.025, 0.028, 0.032};

namespace {

double Round6(double x) { return Round_To_Decimals(x, 6); }

// A count from a real number: 0 when it is not finite (a diameter or
// spacing of 0), else held within the int range.
int To_Count(double n)
{
    if (!std::isfinite(n))
        return 0;
    return static_cast<int>(std::clamp(n, -2147483648.0, 2147483647.0));
}

double Bar_Area(double d) { return M_PI / 4.0 * d * d; }

// The calculator: bars of the diameters 6 .. 28 mm.
enum { SHEET_ROWS = 9 };
double counts[SHEET_ROWS] = {};
int centre_x = -1, centre_y = -1;

const char *const ROW_LABELS[SHEET_ROWS] = {
    "î  6 =", "î  8 =", "î 10 =", "î 12 =", "î 14 =", "î 16 =", "î 20 =", "î 25 =", "î 28 ="};

void Show_Area(int x, int y, double area)
{
    char text[32];
    Bar_Area_Text(area, text);
    Px_Field_Ground_Default(x, y, 11);
    Px_Text_State(x, y, text, RFONT_NORMAL, 1);
}

}  // namespace

void Bar_Area_Text(double area, char (&text)[32]) { std::snprintf(text, sizeof text, "%6.2f cm²", area * 10000.0); }

double Next_Smaller_Bar_Diameter(double x)
{
    if (x <= Bar_Diameters[0])
        return -1.0;
    double found = Bar_Diameters[0];
    for (double d : Bar_Diameters)
        if (d < x)
            found = d;
    return found;
}

double Bar_Axis_Distance(double cover, double stirrup, int layers, double d)
{
    return static_cast<unsigned>(layers) < 2u ? cover + stirrup + d / 2 : cover + stirrup + d;
}

int Bar_Count_For_Area(double area, double d) { return To_Count(std::ceil(area * 4.0 / M_PI / (d * d))); }

int Bar_Count_For_Area_Rest(double area, double d, double k, double area0)
{
    return To_Count(std::ceil((area - area0) * 4.0 / M_PI / (d * d * std::fabs(k))));
}

double Bar_Spacing_Half_Cm(double a, double d)
{
    if (std::fabs(a) < 1e-8)
        return 0.0;
    const double s = Bar_Area(d) / a * 100.0;  // cm
    // Down to half centimetres; a rest within 0.0001 cm below the next half
    // counts as reaching it (22.4999 cm gives 22.5, as 22.9999 gives 23).
    const double halves = std::floor(2.0 * s + 0.0002);
    return halves / 2.0 / 100.0;
}

double Bar_Spacing(double a, double d)
{
    if (std::fabs(a) < 1e-8)
        return 0.0;
    return Round6(Bar_Area(d) / a);
}

int Smallest_Bar_Diameter_Index(double area, int n, double k)
{
    for (int i = 0; i < BAR_DIAMETER_COUNT; ++i)
        if (Round6(Round6(Bar_Area(Bar_Diameters[i]) * n) * k - area) >= 0)
            return i;
    return -1;
}

int Find_Bar_Count_And_Diameter(double area, int n, int i_first, int i_last, double k, int *n_out, int *i_out)
{
    if (i_first < 0 || i_last >= BAR_DIAMETER_COUNT || i_first > i_last || !std::isfinite(area) ||
        (!(k > 0) && area > 0))
        return 1;
    for (int count = std::max(n, 0); count <= BAR_COUNT_MAX; ++count)
        for (int i = i_first; i <= i_last; ++i)
            if (area <= k * Round6(count * Bar_Area(Bar_Diameters[i]))) {
                *n_out = count;
                *i_out = i;
                return 0;
            }
    return 1;
}

double Bars_Area(int n, double d) { return Round6(n * Bar_Area(d)); }

double Bundles_Area(double n, double m, double d)
{
    const double equivalent = d * std::sqrt(std::max(m, 0.0));
    return std::max(0.0, n * M_PI / 4.0 * equivalent * equivalent);
}

int Bar_Count_For_Width(double width, double spacing)
{
    if (!(spacing > 0))
        return 2;
    const int n = To_Count(std::trunc(width / spacing + 1.0));
    return n < 2 ? 2 : n;
}

int Bar_Gap_Count(double width, double cover, double gap, double d)
{
    const double room = width - d - 2.0 * cover;
    if (gap + d > room || !(gap + d > 0))
        return 0;
    return To_Count(std::trunc(room / (gap + d)));
}

double Circle_Bar_Spacing(int n, double r)
{
    if (n < 1)
        return 1e100;
    return 2.0 * r * std::sin(M_PI / n);
}

double Bar_Spacing_Of_Count(int n, double length)
{
    if (n < 2)
        return 1e100;
    return length / (n - 1);
}

int Circle_Bar_Count(double s, double r)
{
    if (!(s > 0) || !(s <= 2.0 * r))
        return 0;
    return To_Count(std::trunc(M_PI / std::asin(s / (2.0 * r))));
}

double Bar_Area_Sheet()
{
    if (centre_x < 0) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
    }
    int left = centre_x - 109, top = centre_y - 165, right = centre_x + 108, bottom = centre_y + 164;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    centre_x = (left + right + 1) / 2;
    centre_y = (top + bottom + 1) / 2;
    const int buffering = pxBuff(-1);
    Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Bew.fläche Stabstahl", 29, 1);
    for (int i = 0; i < SHEET_ROWS; ++i)
        Draw_Funny_Text_to_PS(left + 68, top + 54 + 25 * i, ROW_LABELS[i], RFONT_FIXED, 2);
    Draw_Funny_Line_to_PS(4, left + 80, top + 264, left + 203, top + 264);
    Draw_Funny_Text_to_PS(left + 91, top + 283, "▓ =", RFONT_FIXED, 2);
    for (int i = 0; i < SHEET_ROWS; ++i) {
        const int field = Add_Float_to_PS(left + 13, top + 42 + 25 * i, 2, "%2.0f", 1, 10, &counts[i]);
        Add_SingleStep_to_Float(field, 0, 1, 99);
    }
    const int cancel = Add_Single_Button_to_PS(left + 12, top + 301, 1, 1, 0, &PS_BREAK_PICTURE, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    const int ok = Add_Single_Button_to_PS(left + 179, top + 302, 1, 2, 0, &PS_OK_PICTURE, 0);
    Set_Comment_to_Button_PS(ok, "übernehmen");
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(buffering);  // as it was before the sheet
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    double result = -1.0;
    for (;;) {
        double total = 0.0;
        for (int i = 0; i < SHEET_ROWS; ++i) {
            counts[i] = std::clamp(counts[i], 0.0, 99.0);
            const double area = Bars_Area(static_cast<int>(std::trunc(counts[i])), Bar_Diameters[i]);
            Show_Area(left + dx + 123, top + dy + 54 + 25 * i, area);
            total += area;
        }
        Show_Area(left + dx + 123, top + dy + 283, total);
        const int code = Edit_Prop_Sheet();
        if (code == 1)
            break;
        if (code == 2) {
            result = total;
            break;
        }
    }
    centre_x += dx;
    centre_y += dy;
    Undefine_Prop_Sheet();
    return result;
}

void Bar_Area_Sheet_Reset()
{
    for (double &c : counts)
        c = 0.0;
    centre_x = centre_y = -1;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("dialog", Bar_Area_Sheet_Reset);
