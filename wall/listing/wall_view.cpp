// The wall view of the wall listing (see wall_view.h).  World coordinates
// in metres, x to the right and y up; "cm" sizes are paper centimetres,
// turned into metres by the scale.
#include "wall/listing/wall_view.h"

#include <algorithm>
#include <cmath>

#include "common/geometry.h"
#include "common/output.h"
#include "listing/plot_dimension.h"
#include "listing/plot_loads.h"
#include "listing/plot_palette.h"
#include "listing/plot_shapes.h"
#include "listing/plot_state.h"
#include "listing/plot_text.h"
#include "wall/listing/listing_driver.h"
#include "wall/listing/wall_drawing.h"
#include "wall/model/wall_model.h"

namespace {

enum { BLACK = 0, GREY = 2, BLUE = 6 };
const double Pi = 3.14159265358979323846;

void Line_Class(int n) { Wall_Line_Class(n); }
void Dimension(double x0, double y0, double x1, double y1) { Wall_Dimension(x0, y0, x1, y1); }

void Black_Line(double x0, double y0, double x1, double y1, int line_class)
{
    Set_Plot_Colour(BLACK);
    Line_Class(line_class);
    Plot_Line(x0, y0, x1, y1);
}

// A colour block: the fill (and, in colour, the colour) for what follows.
void Fill_Block(int colour, int fill, int mono_fill)
{
    Plot_Colour_Block_Begin();
    Set_Plot_Colour(colour);
    Plot_Fill_Pattern(fill);
    Plot_Colour_Block_Else();
    Plot_Fill_Pattern(mono_fill);
    Plot_Colour_Block_End();
}

// The sizes of the view in world metres and where its parts stand.
struct View {
    double cm;        // one paper cm in metres
    double l, u, c;   // wall length, drawing width, overhang
    double x_l, x_r, y_0, y_f, y_h, y_t, y_d, x_d;
    double win_w, win_h;   // the drawing's window
    bool vertical, horizontal;
    double h;          // clear height
    double d_t, d_b;   // head and foot slab thickness
    double b1, b2;     // bearing widths of the beams or girders
    double h_w, h_p;   // web height of a down-stand beam, pad thickness of a girder
    double t_g;        // thickness drawn for a girder
    double a, s;       // offset of the first beam, spacing
    double b_s;        // width of a pad's dispersion
    double h_d;        // height drawn: wall, slabs and girders
};

// Head-load arrows over [x1, x2]: a row of vertical arrows on the wall head
// when vertical head loads are present, else of horizontal ones above it.
void Head_Load_Arrows(const View &v, double x1, double x2)
{
    const double length = (0.4 + 0.8 / 6) * v.cm, head = 0.8 / 6 * v.cm;
    Set_Plot_Colour(BLUE);
    Line_Class(2);
    if (v.vertical)
        Draw_Symbol_Row(x1, v.y_h, x2, v.y_h, 3 * Pi / 2, length, head, head, length);
    else if (v.horizontal)
        Draw_Symbol_Row(x1, v.y_h + 0.4 * v.cm, x2, v.y_h + 0.4 * v.cm, 0, length, head, head, 0.8 * v.cm);
}

void Beam_Arrow(const View &v, double x, double y)
{
    Line_Class(4);
    Set_Plot_Colour(BLUE);
    Plot_Arrow(x, y, 3 * Pi / 2, 1.2 * v.cm, 0.4 * v.cm, 0.4 * v.cm, 2);
}

// The wall's sizes and the drawing width: the wall, or a longer head load.
View Measure_View(const Wall_Model &m)
{
    const Wall_Derived_Geometry &d = m.derived;
    View v{};
    v.l = m.wall_length;
    v.h = d.clear_height;
    v.d_t = m.support_kind != SUPPORT_FREE_STANDING ? d.head_slab_thickness / 100 : 0.0;
    v.d_b = d.foot_slab_thickness / 100;
    v.u = v.l;
    for (int i = 0; i < m.head_load_count && i < WALL_LOAD_ROWS; ++i) {
        const Head_Load_Row &r = m.head_loads[i];
        // A load with one end 0 (a triangle) still acts vertically: the
        // larger end decides, not the product of the two.
        if (std::max(std::fabs(r.p_za), std::fabs(r.p_ze)) > 0.001) {
            v.vertical = true;
            v.u = std::max(v.u, r.l_z);
        }
        if (std::fabs(r.p_x) > 0.001)
            v.horizontal = true;
    }
    v.c = v.u > v.l ? (v.u - v.l) / 2 : 0.0;
    v.b1 = m.beam_width_1 / 100, v.b2 = m.beam_width_2 / 100;
    v.h_w = m.beam_kind == BEAM_DOWNSTAND ? m.beam_web_height / 100 : 0.0;
    v.h_p = m.beam_kind == BEAM_GIRDER ? m.beam_web_height / 100 : 0.0;
    v.t_g = m.beam_kind == BEAM_NONE ? 0.0 : v.d_t > 0.001 ? v.d_t : v.d_b;
    v.a = m.beam_offset / 100;
    v.s = m.beam_spacing < 0.001 ? v.l : m.beam_spacing;
    v.b_s = m.pad_dispersion_width > 0.001
                ? m.pad_dispersion_width / 100
                : std::max(std::min(m.beam_offset, m.free_edge_length) * 0.02 + v.b1, 2.0 / 3.0 * v.s);
    v.h_d = v.h + v.d_b + std::max(v.d_t, v.t_g);
    return v;
}

// The scale 1 : n (n below 0.01: chosen to fit the page); returns e, paper
// cm per world metre.
double Choose_Scale(const View &v, double *n)
{
    double e;
    if (*n < 0.01) {
        e = Choose_Plot_Scale(v.u, v.h_d, 14.0, 19.0, 0);
        *n = 100 / e;
    } else {
        e = 100 / *n;
    }
    return e;
}

// Where the parts stand at scale e, and the window around them.
void Place_View(const Wall_Model &m, double e, View *v)
{
    v->cm = 1 / e;
    const double cm = v->cm;
    v->x_l = 1.8 * cm + v->c;
    v->x_r = v->x_l + v->l;
    v->y_0 = 1.8 * cm;
    v->y_f = v->y_0 + v->d_b;
    v->y_h = v->y_f + v->h;
    v->y_t = v->y_h + v->d_t;
    v->y_d = v->y_0 + v->h_d + (m.beam_kind >= BEAM_DOWNSTAND ? 0.8 * cm : 0.0);
    v->x_d = 1.8 * cm + v->u + 0.8 * cm;
    v->win_w = v->u + 3.6 * cm, v->win_h = v->y_d + 2 * cm;
}

// The head slab over the wall and its overhangs; the head loads on it
// when no beams bear there.
void Draw_Head_Slab(const Wall_Model &m, const View &v)
{
    if (!(v.d_t > 0.001))
        return;
    const Wall_Drawing_Colours_Record &col = Wall_Drawing_Colours;
    const double x_l = v.x_l, x_r = v.x_r, c = v.c, cm = v.cm;
    Fill_Block(col.very_light_grey, 64, 59);
    Plot_Filled_Rectangle(x_l - 0.4 * cm, v.y_h, x_r + 0.4 * cm, v.y_t);
    Black_Line(x_l - 0.4 * cm, v.y_t, x_r + 0.4 * cm, v.y_t, 4);
    Plot_Line(x_l - 0.4 * cm, v.y_h, x_l, v.y_h);
    Plot_Line(x_r, v.y_h, x_r + 0.4 * cm, v.y_h);
    if (m.beam_kind == BEAM_NONE)
        Head_Load_Arrows(v, x_l, x_r);
    if (c > 0.001) {
        Set_Plot_Colour(col.very_light_grey);
        Plot_Filled_Rectangle(x_l - 0.4 * cm - c, v.y_h, x_l, v.y_t);
        Plot_Filled_Rectangle(x_r, v.y_h, x_r + 0.4 * cm + c, v.y_t);
        Black_Line(x_l - 0.4 * cm - c, v.y_t, x_l, v.y_t, 4);
        Plot_Line(x_r, v.y_t, x_r + 0.4 * cm + c, v.y_t);
    }
}

// The head loads beyond the wall's ends, where a load is longer than it.
void Draw_Overhangs(const View &v)
{
    if (!(v.c > 0.001))
        return;
    const double x_l = v.x_l, x_r = v.x_r, c = v.c, cm = v.cm;
    const int line_class = v.d_t > 0.001 ? 4 : 1;
    Black_Line(x_l - c - 0.4 * cm, v.y_h, x_l, v.y_h, line_class);
    Plot_Line(x_r, v.y_h, x_r + c + 0.4 * cm, v.y_h);
    Head_Load_Arrows(v, x_l - c, x_l);
    Head_Load_Arrows(v, x_r, x_r + c);
}

// The foot slab and the wall on it.
void Draw_Foot_Slab_And_Wall(const View &v)
{
    const Wall_Drawing_Colours_Record &col = Wall_Drawing_Colours;
    const double x_l = v.x_l, x_r = v.x_r, cm = v.cm;
    Set_Plot_Colour(col.very_light_grey);
    Plot_Fill_Pattern(64);
    Plot_Filled_Rectangle(x_l - 0.4 * cm, v.y_0, x_r + 0.4 * cm, v.y_f);
    Black_Line(x_l - 0.4 * cm, v.y_f, x_r + 0.4 * cm, v.y_f, 4);
    Plot_Line(x_l - 0.4 * cm, v.y_0, x_r + 0.4 * cm, v.y_0);

    Fill_Block(col.brown, 29, 31);
    Plot_Filled_Rectangle(x_l, v.y_f, x_r, v.y_h);
    Set_Plot_Colour(BLACK);
    Line_Class(4);
    Plot_Rectangle(x_l, v.y_f, x_r, v.y_h);
}

// The wall's length and overhangs below it, the heights of wall and slabs
// left of it.
void Dimension_Wall(const Wall_Model &m, const View &v)
{
    const double x_l = v.x_l, x_r = v.x_r, c = v.c, cm = v.cm;
    Dimension(x_l, 1 * cm, x_r, 1 * cm);
    if (c > 0.001) {
        const double y = m.beam_kind == BEAM_NONE ? 1 * cm : v.y_d;
        Dimension(x_l - c, y, x_l, y);
        Dimension(x_r, y, x_r + c, y);
    }
    Dimension(1 * cm, v.y_f, 1 * cm, v.y_h);
    Dimension(1 * cm, v.y_h, 1 * cm, v.y_t);
    Dimension(1 * cm, v.y_0, 1 * cm, v.y_f);
}

// One down-stand beam or girder at w_j from the wall's left end, spanning
// X..Y, with a girder's pad under it.
void Draw_Beam(const Wall_Model &m, const View &v, double w_j, double X, double Y)
{
    const Wall_Drawing_Colours_Record &col = Wall_Drawing_Colours;
    const double cm = v.cm, h_w = v.h_w, h_p = v.h_p, t_g = v.t_g, b1 = v.b1;
    Fill_Block(m.beam_kind == BEAM_DOWNSTAND ? col.very_light_grey : col.light_blue, 64, 59);
    Plot_Filled_Rectangle(X, v.y_h - h_w, Y, v.y_h);
    Set_Plot_Colour(BLACK);
    Line_Class(4);
    if (m.beam_kind == BEAM_DOWNSTAND) {
        Plot_Line(X, v.y_h - h_w, X, v.y_h);
        Plot_Line(Y, v.y_h - h_w, Y, v.y_h);
        Plot_Line(X, v.y_h - h_w, Y, v.y_h - h_w);
        return;
    }
    Fill_Block(col.light_blue, 64, 54);
    Plot_Filled_Rectangle(X, v.y_h, Y, v.y_h + t_g);
    Set_Plot_Colour(BLACK);
    Plot_Rectangle(X, v.y_h, Y, v.y_h + t_g);
    if (m.load_pad_on) {
        const double left = std::min(w_j, (v.b_s - b1) / 2);
        const double x0 = X - left, x1 = X + std::min(v.b_s - left, v.l - w_j);
        Fill_Block(col.light_grey, 64, 59);
        Plot_Filled_Rectangle(x0, v.y_h - h_p, x1, v.y_h);
        Set_Plot_Colour(GREY);
        Line_Class(2);
        Plot_Line(x0, v.y_h - h_p, x0, v.y_h);
        Plot_Line(x1, v.y_h - h_p, x1, v.y_h);
        Plot_Line(x0, v.y_h - h_p, x1, v.y_h - h_p);
        Black_Line(x0, v.y_h, x1, v.y_h, 2);
        Dimension(x0, v.y_h - h_p - 0.8 * cm, x1, v.y_h - h_p - 0.8 * cm);
    }
}

// The row of down-stand beams or girders from the offset a at spacing s,
// each with its arrow, the head loads between them and the dimensions.
void Draw_Beam_Row(const Wall_Model &m, const View &v)
{
    const double x_l = v.x_l, x_r = v.x_r, a = v.a, s = v.s, b1 = v.b1;
    Plot_Colour_Block_Begin();
    Plot_Fill_Pattern(64);
    Plot_Colour_Block_Else();
    Plot_Fill_Pattern(59);
    Plot_Colour_Block_End();
    if (m.beam_offset > 0.1) {
        Black_Line(x_l, v.y_h, x_l + a, v.y_h, 4);
        Head_Load_Arrows(v, x_l, x_l + a);
        Dimension(x_l, v.y_d, x_l + a, v.y_d);
    }
    // The row ends at the wall's right end; the bound on j keeps a
    // spacing that rounds to nothing from drawing without end.
    for (int j = 0; v.l > 0.001 && j < 1000; ++j) {
        const double w_j = a + j * s;
        const double X = x_l + w_j, Y = X + b1;
        Draw_Beam(m, v, w_j, X, Y);
        Beam_Arrow(v, X + b1 / 2, v.y_h - v.h_w);
        Dimension(X, v.y_d, Y, v.y_d);
        const double z = std::min(v.l, a + (j + 1) * s);
        const bool last = a - 0.001 > v.l - b1 - z;
        const double end = last ? x_r : x_l + z;
        Black_Line(Y, v.y_h, end, v.y_h, 4);
        Head_Load_Arrows(v, Y, end);
        Dimension(Y, v.y_d, end, v.y_d);
        if (last || !(z < v.l - 0.001))
            break;
    }
    if (m.beam_kind == BEAM_DOWNSTAND)
        Dimension(v.x_d, v.y_h - v.h_w, v.x_d, v.y_h);
    else if (m.load_pad_on)
        Dimension(v.x_d, v.y_h - v.h_p, v.x_d, v.y_h);
}

// Two girders parallel to the wall, bearing at its ends with widths b1 and
// b2, and the head loads between them.
void Draw_Two_Girders(const View &v)
{
    const Wall_Drawing_Colours_Record &col = Wall_Drawing_Colours;
    const double x_l = v.x_l, x_r = v.x_r, c = v.c, cm = v.cm, b1 = v.b1, b2 = v.b2, t_g = v.t_g;
    Black_Line(x_l + b1, v.y_h, x_r - b2, v.y_h, 4);
    Head_Load_Arrows(v, x_l + b1, x_r - b2);
    Dimension(x_l + b1, v.y_d, x_r - b2, v.y_d);
    Fill_Block(col.light_grey, 64, 54);
    Plot_Filled_Rectangle(1.4 * cm, v.y_h, x_l + b1, v.y_h + t_g);
    Black_Line(1.4 * cm, v.y_h, x_l + b1, v.y_h, 4);
    Plot_Line(x_l + b1, v.y_h, x_l + b1, v.y_h + t_g);
    Plot_Line(1.4 * cm, v.y_h + t_g, x_l + b1, v.y_h + t_g);
    Beam_Arrow(v, x_l + b1 / 2, v.y_h);
    Dimension(x_l, v.y_d, x_l + b1, v.y_d);
    if (v.u > v.l) {
        Head_Load_Arrows(v, x_l - c, x_l);
        Dimension(x_l - c, v.y_d, x_l, v.y_d);
    }
    if (b2 > 0.001) {
        const double x_end = v.x_d - 0.4 * cm;
        Fill_Block(col.light_grey, 64, 54);
        Plot_Filled_Rectangle(x_r - b2, v.y_h, x_end, v.y_h + t_g);
        Black_Line(x_r - b2, v.y_h, x_end, v.y_h, 4);
        Plot_Line(x_r - b2, v.y_h, x_r - b2, v.y_h + t_g);
        Plot_Line(x_r - b2, v.y_h + t_g, x_end, v.y_h + t_g);
        Beam_Arrow(v, x_r - b2 / 2, v.y_h);
        Dimension(x_r - b2, v.y_d, x_r, v.y_d);
        if (v.u > v.l) {
            Head_Load_Arrows(v, x_r, x_r + c);
            Dimension(x_r, v.y_d, x_r + c, v.y_d);
        }
    }
}

}  // namespace

void Draw_Symbol_Row(double x0, double y0, double x1, double y1, double angle, double length, double head_length,
                     double head_width, double spacing)
{
    const double dx = x1 - x0, dy = y1 - y0;
    const double total = std::sqrt(dx * dx + dy * dy);
    // A row of more arrows than the paper could hold means a spacing that is
    // no spacing; one arrow stands for it.
    double parts = spacing > 0 ? std::trunc(total / spacing) + 1 : 1;
    if (!(parts >= 1) || parts > 10000)
        parts = 1;
    const int k = static_cast<int>(parts);
    if (total == 0) {
        Plot_Arrow(x0, y0, angle, length, head_length, head_width, 0);
        return;
    }
    for (int i = 0; i < k; ++i) {
        const double t = (i + 0.5) / k;
        Plot_Arrow(x0 + t * dx, y0 + t * dy, angle, length, head_length, head_width, 0);
    }
}

void Plot_Wall_View(FILE *f, const Wall_Model &m, double n)
{
    if (!f)
        return;
    View v = Measure_View(m);
    const double e = Choose_Scale(v, &n);
    Place_View(m, e, &v);
    Wall_Begin_Drawing(f, v.win_w, v.win_h, e);
    Plot_Text_Format(0.4 * v.cm, v.win_h, 0, 3, "Maßstab 1 : %.0lf", n + 0.1);
    Draw_Head_Slab(m, v);
    Draw_Overhangs(v);
    Draw_Foot_Slab_And_Wall(v);
    Dimension_Wall(m, v);
    if (m.beam_kind == BEAM_DOWNSTAND || m.beam_kind == BEAM_GIRDER)
        Draw_Beam_Row(m, v);
    else if (m.beam_kind == BEAM_TWO_GIRDERS)
        Draw_Two_Girders(v);
    else if (v.d_t > 0.001)
        Black_Line(v.x_l, v.y_h, v.x_r, v.y_h, 1);
    Wall_End_Drawing(f);
}
