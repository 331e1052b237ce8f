// The listing graphics state and the opening of graphic blocks; see
// listing/plot_state.h.

#include "listing/plot_state.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>

#include "common/colour.h"
#include "common/output.h"
#include "common/print_format.h"
#include "common/plane.h"
#include "common/rounding.h"
#include "common/text_file.h"
#include "listing/listing_format.h"
#include "listing/plot_internal.h"
#include "platform/gui_library.h"

static const double Two_Pi = 2.0 * M_PI;

static Plot_State Start_State()
{
    Plot_State s{};
    s.x_scale = s.y_scale = s.min_scale = s.max_scale = 1.0;
    s.symbol_size = 0.3;
    s.text_sign = 1.0;
    s.x_orientation = 1;
    s.xmin = s.ymin = 1e100;
    s.xmax = s.ymax = -1e100;
    s.colour_mode = 1;
    s.fill_on = 1;
    s.listing_version = 338;
    s.dimension_switch = 1;
    s.filling = 0;
    s.next_point_id = s.next_line_id = 1;
    s.plot_unit = 1.0;
    s.plot_colours = 5;
    return s;
}

static Plot_State S = Start_State();

const char *const Plot_Scale_Message = "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                                       "  -> Geometriedaten überprüfen und korrigieren.";

static void Default_Message_Hook(const char *text) { PrintMessage("%s", text); }

static Plot_Message_Hook Message_Hook = Default_Message_Hook;

Plot_State &Get_Plot_State() { return S; }

// ---------------------------------------------------------------------------
// Helpers of the listing graphics (plot_internal.h)
// ---------------------------------------------------------------------------

int Plot_Listing_Printf(const char *format, ...)
{
    if (!S.listing)
        return 0;
    va_list args;
    va_start(args, format);
    const int n = Format_Vfprintf(S.listing, format, args);
    va_end(args);
    return n;
}

int Plot_File_Printf(const char *format, ...)
{
    if (!S.plot)
        return 0;
    va_list args;
    va_start(args, format);
    const int n = Format_Vfprintf(S.plot, format, args);
    va_end(args);
    return n;
}

int Plot_Write_Result(int last)
{
    if (last < 0 || (S.listing && std::ferror(S.listing)) || (S.plot && std::ferror(S.plot)))
        return -1;
    return last;
}

int Plot_Stream_Status() { return Plot_Write_Result(0) < 0 ? -1 : 0; }

void Plot_Turn(double *x, double *y)
{
    // Every point of a graphic is turned by the same rotation: its cosine
    // and sine are taken again only when the rotation changes, compared bit
    // for bit (-0.0 has a sine of its own).
    static bool known = false;
    static uint64_t known_bits;
    static double c, s;
    uint64_t bits;
    std::memcpy(&bits, &S.rotation, sizeof bits);
    if (!known || bits != known_bits) {
        c = std::cos(S.rotation);
        s = std::sin(S.rotation);
        known_bits = bits;
        known = true;
    }
    Transform_To_Local_By(x, y, 1, 0.0, 0.0, c, s, 1.0);
}

double Plot_File_Y(double y) { return S.mirror == 2 ? S.y_sum - y : y; }

std::string Plot_Clean_Text(const char *text) { return Clean_Quoted_Text(text); }

std::string Plot_Format_Bounded(const char *format, va_list args)
{
    char buffer[255];
    const int n = Format_Vsnprintf(buffer, sizeof buffer, format ? format : "", args);
    if (n < 0)
        buffer[0] = '\0';
    return buffer;
}

// ---------------------------------------------------------------------------
// Window and scale
// ---------------------------------------------------------------------------

// Caption line i as written: at most its 80 bytes, cleaned.
static std::string Caption_Line(const Graphic_Captions *captions, int i)
{
    const char *line = captions->line[i];
    return Plot_Clean_Text(std::string(line, strnlen(line, sizeof captions->line[i])).c_str());
}

static int Write_Caption_Group(const Graphic_Captions *captions, int first)
{
    int present[3] = {0, 0, 0};
    if (captions)
        for (int i = 0; i < 3; ++i)
            present[i] = captions->line[first + i][0] != '\0';
    int last = Plot_Listing_Printf(" %d %d %d\n", present[0], present[1], present[2]);
    for (int i = 0; i < 3; ++i)
        if (present[i])
            last = Plot_Listing_Printf(" %s\n", Caption_Line(captions, first + i).c_str());
    return last;
}

int Begin_Listing_Graphic(FILE *stream, double x0, double y0, double x1, double y1, double x_scale, double y_scale,
                          double rotation, const Graphic_Captions *captions)
{
    S.dimension_started = 0;
    S.listing = stream;
    S.x_scale = x_scale;
    S.y_scale = y_scale;
    S.min_scale = std::min(x_scale, y_scale);
    S.max_scale = std::max(x_scale, y_scale);
    S.symbol_size = 0.3 / S.max_scale;
    S.rotation = rotation;
    S.text_angle = 0.0;

    if (Round_To_Decimals(std::fabs(rotation), 3) != 0.0) {
        double xs[4] = {x0, x1, x1, x0};
        double ys[4] = {y0, y0, y1, y1};
        Transform_To_Local(xs, ys, 4, 0.0, 0.0, rotation, 1.0);
        const double lo_x = *std::min_element(xs, xs + 4), hi_x = *std::max_element(xs, xs + 4);
        const double lo_y = *std::min_element(ys, ys + 4), hi_y = *std::max_element(ys, ys + 4);
        const bool x_forward = x1 > x0, y_forward = y1 > y0;
        x0 = x_forward ? lo_x : hi_x;
        x1 = x_forward ? hi_x : lo_x;
        y0 = y_forward ? lo_y : hi_y;
        y1 = y_forward ? hi_y : lo_y;
    }

    S.y_sum = y0 + y1;
    S.mirror = y0 >= y1 ? 2 : 0;
    S.x_orientation = x1 > x0 ? 1 : 3;
    S.text_sign = ((x1 > x0) == (y1 > y0)) ? 1.0 : -1.0;
    S.y_down = y1 <= y0 ? 1 : 0;

    if (!stream)
        return 0;
    Plot_Listing_Printf("%s\n", RBL_SHOWGRAFIC);
    Write_Caption_Group(captions, 0);
    Write_Caption_Group(captions, 3);
    Plot_Listing_Printf("%d\n", RBL_GRAPHIC_WINDOW_ONLY);
    const int last = Plot_Listing_Printf("%lf %lf %lf %lf\n", x0 * x_scale, x1 * x_scale, y0 * y_scale, y1 * y_scale);
    return std::ferror(stream) ? -1 : last;
}

int Begin_Listing_Graphic_Uniform(FILE *stream, double x0, double y0, double x1, double y1, double scale,
                                  double rotation, const Graphic_Captions *captions)
{
    return Begin_Listing_Graphic(stream, x0, y0, x1, y1, scale, scale, rotation, captions);
}

int Fit_Plot_Scale(double paper_width, double paper_height, double width, double height, int n,
                   const double *denominators)
{
    const double ratio = std::min(paper_height / height, paper_width / width);
    for (int i = 0; i < n && denominators; ++i)
        if (ratio > 1.0 / denominators[i])
            return i;
    Message_Hook(Plot_Scale_Message);
    return -1;
}

void Set_Plot_Message_Hook(Plot_Message_Hook hook) { Message_Hook = hook ? hook : Default_Message_Hook; }

void World_To_Paper(double x, double y, double *px, double *py)
{
    Plot_Turn(&x, &y);
    if (px)
        *px = x * S.x_scale;
    if (py)
        *py = y * S.y_scale;
}

void Paper_To_World(double length, double *wx, double *wy)
{
    if (wx)
        *wx = length / S.x_scale;
    if (wy)
        *wy = length / S.y_scale;
}

void Redirect_Listing_Graphics(FILE *stream)
{
    S.saved_listing = S.listing;
    S.listing = stream;
}

void Restore_Listing_Graphics() { S.listing = S.saved_listing; }

// ---------------------------------------------------------------------------
// Angles
// ---------------------------------------------------------------------------

double Reduce_Text_Angle(double a)
{
    if (a > Two_Pi) {
        double before;
        do {
            before = a;
            a -= Two_Pi;
        } while (before > 2.0 * Two_Pi);
    }
    return a;
}

void Set_Text_Angle(double a) { S.text_angle = Reduce_Text_Angle(a * S.text_sign); }
double Get_Text_Angle() { return S.text_angle; }

// ---------------------------------------------------------------------------
// State
// ---------------------------------------------------------------------------

int Plot_Push()
{
    int last = Plot_Listing_Printf(" %d\n", RBL_ITEM_SAVE_STATE);
    if (S.colour_mode)
        last = Plot_Listing_Printf(" %d\n", RBL_ITEM_SAVE_COLOURS);
    if (S.plot) {
        S.saved_pen = S.pen;
        S.saved_filling = S.filling;
        S.saved_line_type = S.line_type;
        S.saved_font = S.font;
    }
    S.saved_text_angle = S.text_angle;
    S.saved_rotation = S.rotation;
    return Plot_Write_Result(last);
}

int Plot_Pop()
{
    int last = Plot_Listing_Printf(" %d\n", RBL_ITEM_RESTORE_STATE);
    if (S.colour_mode)
        last = Plot_Listing_Printf(" %d\n", RBL_ITEM_RESTORE_COLOURS);
    if (S.plot) {
        S.pen = S.saved_pen;
        S.filling = S.saved_filling;
        S.line_type = S.saved_line_type;
        S.font = S.saved_font;
    }
    S.text_angle = S.saved_text_angle;
    S.rotation = S.saved_rotation;
    return Plot_Write_Result(last);
}

void Reset_Bounding_Box()
{
    S.xmin = S.ymin = 1e100;
    S.xmax = S.ymax = -1e100;
}

void Get_Bounding_Box(double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (xmin)
        *xmin = S.xmin;
    if (ymin)
        *ymin = S.ymin;
    if (xmax)
        *xmax = S.xmax;
    if (ymax)
        *ymax = S.ymax;
}

void Extend_Bounding_Box(double x, double y)
{
    S.xmin = std::min(S.xmin, x);
    S.xmax = std::max(S.xmax, x);
    S.ymin = std::min(S.ymin, y);
    S.ymax = std::max(S.ymax, y);
}

void Set_Dimension_Style(int bits) { S.dimension_style = bits; }
void Dimension_Switch_Off() { S.dimension_switch = 0; }
void Dimension_Switch_On() { S.dimension_switch = 1; }
void Set_Listing_Version(int n) { S.listing_version = n; }
int Get_Listing_Version() { return S.listing_version; }

// ---------------------------------------------------------------------------
// Colour and fill
// ---------------------------------------------------------------------------

void Plot_Colour_Mode(int on) { S.colour_mode = on; }
int Get_Plot_Colour_Mode() { return S.colour_mode; }
void Set_Plot_Fill_Switch(int on) { S.fill_on = on; }
int Get_Plot_Fill_Switch() { return S.fill_on; }

int Plot_Fill_Pattern(int n)
{
    return Plot_Write_Result(Plot_Listing_Printf(" %d  %d\n", RBL_ITEM_FILL_PATTERN, S.fill_on ? n : 0));
}

static int Colour_Item(const char *item)
{
    if (!S.colour_mode)
        return 0;
    return Plot_Write_Result(Plot_Listing_Printf("%s\n", item));
}

int Plot_Colour_Block_Begin() { return Colour_Item("61"); }
int Plot_Colour_Block_Else() { return Colour_Item("59"); }
int Plot_Colour_Block_End() { return Colour_Item("60"); }

int Plot_Hatch_Colour(int n, int pattern)
{
    if (!S.colour_mode)
        return n;
    S.hatch_colour = n;
    if (!S.fill_on)
        return Plot_Write_Result(Plot_Listing_Printf("%d 0\n", RBL_ITEM_FILL_PATTERN));
    Plot_Listing_Printf("%d\n%d %d\n%d\n", RBL_ITEM_COLOUR_ALTERNATIVE, RBL_ITEM_HATCH_COLOUR, n,
                        RBL_ITEM_MONOCHROME_ALTERNATIVE);
    Plot_Listing_Printf(" %d  %d\n", RBL_ITEM_FILL_PATTERN, pattern);
    return Plot_Write_Result(Plot_Listing_Printf("%d\n", RBL_ITEM_END_ALTERNATIVES));
}

static int Clamp_Component(long c) { return c < 0 ? 0 : c > 255 ? 255 : static_cast<int>(c); }

static int Write_Colour(const char *opcode, const int rgb[3], double lightness)
{
    if (!S.colour_mode)
        return 0;
    int c[3];
    Change_Lightness(rgb, lightness, c);
    return Plot_Write_Result(Plot_Listing_Printf("%s %d %d %d\n", opcode, c[0], c[1], c[2]));
}

int Plot_Pen_RGB(int r, int g, int b)
{
    S.pen_rgb[0] = r;
    S.pen_rgb[1] = g;
    S.pen_rgb[2] = b;
    return Write_Colour("50", S.pen_rgb, S.pen_lightness);
}

int Plot_Pen_Packed(int c)
{
    int r, g, b;
    Unpack_RGB(c, &r, &g, &b);
    return Plot_Pen_RGB(r, g, b);
}

int Plot_Pen_Lightness(double p)
{
    S.pen_lightness = p;
    return Write_Colour("50", S.pen_rgb, S.pen_lightness);
}

int Plot_Fill_RGB(int r, int g, int b)
{
    S.fill_rgb[0] = r;
    S.fill_rgb[1] = g;
    S.fill_rgb[2] = b;
    return Write_Colour("51", S.fill_rgb, S.fill_lightness);
}

int Plot_Fill_Packed(int c)
{
    int r, g, b;
    Unpack_RGB(c, &r, &g, &b);
    return Plot_Fill_RGB(r, g, b);
}

int Plot_Pen_From_Fill(double p)
{
    S.fill_lightness = p;
    std::memcpy(S.pen_rgb, S.fill_rgb, sizeof S.pen_rgb);
    return Write_Colour("50", S.pen_rgb, S.pen_lightness);
}

int Pack_RGB(int r, int g, int b) { return Clamp_Component(r) + 256 * Clamp_Component(g) + 65536 * Clamp_Component(b); }

void Unpack_RGB(int c, int *r, int *g, int *b)
{
    const unsigned u = static_cast<unsigned>(c);
    if (r)
        *r = static_cast<int>(u & 0xFF);
    if (g)
        *g = static_cast<int>((u >> 8) & 0xFF);
    if (b)
        *b = static_cast<int>((u >> 16) & 0xFF);
}

static int Screen_Colour_Scaled(int c, double p)
{
    int rgb[3], out[3];
    Unpack_RGB(c, &rgb[0], &rgb[1], &rgb[2]);
    Change_Lightness(rgb, p, out);
    return Nearest_RGB_Color(out[0], out[1], out[2]);
}

int Screen_Colour_Lighter(int c, double p) { return Screen_Colour_Scaled(c, p); }
int Screen_Colour_Darker(int c, double p) { return Screen_Colour_Scaled(c, -p); }

// The dash patterns by style (count, lengths in cm); the rest is solid.
struct Dash_Row {
    int style;
    int count;
    const char *pattern;
};
static const Dash_Row Dash_Table[] = {
    {1, 2, "0.1 0.1"},
    {2, 2, "0.03 0.05"},
    {3, 4, "0.28 0.05 0.04 0.05"},
    {4, 2, "0.01 0.28"},
};

int Plot_Dash_Style(int style)
{
    int count = 0;
    const char *pattern = " ";
    for (const Dash_Row &row : Dash_Table)
        if (row.style == style) {
            count = row.count;
            pattern = row.pattern;
        }
    return Plot_Write_Result(Plot_Listing_Printf(" %d %d %s %d\n", RBL_ITEM_DASH, count, pattern, 0));
}

void Reset_Plot_State_For_Tests()
{
    S = Start_State();
    Message_Hook = Default_Message_Hook;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("listing", Reset_Plot_State_For_Tests);
