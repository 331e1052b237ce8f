// The static-system sketches of the wall listing (see static_sketches.h).
// Sizes on paper are converted to metres by the scale, so that symbols,
// labels and gaps keep their paper size at every scale.
#include "wall/listing/static_sketches.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry.h"
#include "common/output.h"
#include "listing/listing_format.h"
#include "listing/plot_dimension.h"
#include "listing/plot_loads.h"
#include "listing/plot_palette.h"
#include "listing/plot_shapes.h"
#include "listing/plot_state.h"
#include "listing/plot_symbols.h"
#include "listing/plot_text.h"
#include "wall/listing/listing_blocks.h"
#include "wall/listing/wall_drawing.h"
#include "wall/model/wall_model.h"

namespace {

enum { BLACK = 0, GREY = 2, RED = 4, BLUE = 6, GREEN = 10, MID_GREY = 22, DARK_GREY = 23, BROWN = 28 };
// Values of level_index, counted from the top storey down; they also index ec6_clear_height.
enum { STOREY_UPPER = 0, STOREY_MIDDLE = 1, STOREY_LOWER = 2 };
const double Pi = 3.14159265358979323846;

// The paper units of the sketches, in metres at the sketch's scale.
struct Units {
    // u is the outer margin, twice a the usual distance of a dimension line from its member, b and
    // c the small gaps of texts and boxes. At scale 2, u is 0.25 m and c is 0.033 m.
    double u, a, b, c;
    explicit Units(double scale) : u(0.5 / scale), a(0.4 / scale), b(0.2 / scale), c(0.2 / 3.0 / scale) {}
};

// Takes the stream from the plot state, not from the f of the sketch. The size stays set, so a
// text that follows Vertical_Label has to choose its own again.
void Font(int n) { File_Printf(Get_Plot_State().listing, " %d %d\n", RBL_ITEM_TEXT_SETTING, n); }
void Line_Class(int n) { Wall_Line_Class(n); }

// The common opening: window, attributes, grey frame, the title above it
// (none for an empty title).
void Open_Sketch(FILE *f, double w, double h, double scale, const char *title, const Units &k)
{
    Wall_Begin_Drawing(f, w, h, scale);
    Set_Plot_Colour(GREY);
    Plot_Rectangle(0, 0, w, h);
    Set_Plot_Colour(BLACK);
    if (title)
        Plot_Text_Format(k.b, h, 0, 3, "%s", title);
}

void Close_Sketch(FILE *f) { Wall_End_Drawing(f); }

// Colour and line class stay set after the call, which is why Support and Clamp go back to black
// before they draw.
void Member(double x0, double y0, double x1, double y1)
{
    Set_Plot_Colour(BROWN);
    Line_Class(4);
    Plot_Line(x0, y0, x1, y1);
}

void Dimension(double x0, double y0, double x1, double y1) { Wall_Dimension(x0, y0, x1, y1); }

// The angle is in degrees, here and in Clamp. Supports use 0 under a slab or a foot, 270 for a
// wall held sideways and 180 at the upper end; clamps use 180 at the foot, 0 at the head, -90 at
// the left and 90 at the right slab end.
void Support(double x, double y, double angle)
{
    Set_Plot_Colour(BLACK);
    Plot_Support_Symbol(x, y, angle, 0, 0, 0, 1.5);
}

void Clamp(double x, double y, double angle)
{
    Set_Plot_Colour(BLACK);
    Plot_Clamp_Symbol(x, y, angle, 1.5);
}

void Vertical_Label(double x, double y, const char *text)
{
    Font(9);
    Plot_Text_Vertical(x, y, text);
}

// A filled, outlined blue box over the field [xs, xe] of the slab line at y
// with the label text above it; nothing for an empty text.
void Label_Box(double xs, double xe, double y, const char *text, const Units &k)
{
    if (!text || !text[0])
        return;
    Set_Plot_Colour(BLUE);
    Line_Class(1);
    Plot_Fill_Pattern(22);
    Plot_Filled_Rectangle(xs + k.c, y + k.c, xe - k.c, y + k.b);
    Plot_Rectangle(xs + k.c, y + k.c, xe - k.c, y + k.b);
    // Font 9 and black are meant for the label alone; the push and pop keep them from the items
    // drawn after the box.
    Plot_Push();
    Font(9);
    Set_Plot_Colour(BLACK);
    // The label comes from the model: no markup byte in a drawing item (the
    // text writer drops the quote bytes and line ends).
    Plot_Text_Format((xs + xe) / 2, y + k.b + k.c, 2, 4, "%s", Wall_Clean_Line_Text(text).c_str());
    Plot_Pop();
}

// The label of a slab field by its place: slab 0 foot, 1 head; field 0
// "Feld 1", 1 "Feld 2", 2 "Kragarm".
const char *Slab_Label(const Wall_Model &m, int slab, int field) { return m.slab_load_label[slab * 3 + field]; }

// Field of the left span, of the right span and of the cantilever.
int Left_Field(double right) { return right > 0 ? 0 : 1; }
// With both spans present the left one is field 0 and the right one field 1. A lone right span
// becomes field 0 ("Feld 1"), a lone left span field 1 ("Feld 2"). The missing span may then carry
// the same number, which does not show because fields of no length get no label.
int Right_Field(double left) { return left > 0 ? 1 : 0; }
const char *const Span_Names[3] = {"l1", "l2", "lk"};

// Span dimensions on y = u with their short labels under them.
void Span_Dimensions(const double x[4], const int fields[3], const Units &k)
{
    for (int i = 0; i < 3; ++i)
        Dimension(x[i], k.u, x[i + 1], k.u);
    Font(9);
    for (int i = 0; i < 3; ++i)
        if (x[i + 1] - x[i] > 0)
            Plot_Text_Format((x[i] + x[i + 1]) / 2, k.u - k.c, 0, 4, "%s", Span_Names[fields[i]]);
}

// Label boxes over the three fields of a slab line.
void Slab_Label_Boxes(const Wall_Model &m, int slab, const double x[4], const int fields[3], double y, const Units &k,
                      bool with_cantilever)
{
    // fields turns the position along the line into the label's field number. The cantilever box
    // can be left out separately, for slabs drawn without their cantilever.
    for (int i = 0; i < 3; ++i) {
        if (i == 2 && !with_cantilever)
            continue;
        if (x[i + 1] - x[i] > 0)
            Label_Box(x[i], x[i + 1], y, Slab_Label(m, slab, fields[i]), k);
    }
}

// Callers move the mark by half of 0.0975 paper units off the slab line, upwards at the foot slab
// and downwards at the head slab, so that it lies on the side of the storey being designed.
void Centred_Bearing_Mark(double x, double y, double scale)
{
    const double r = 0.0975 / scale;
    Plot_Push();
    Plot_Fill_Pattern(0);
    File_Printf(Get_Plot_State().listing, " %d %lf\n", RBL_ITEM_SYMBOL_WIDTH, 0.0225);
    Plot_Arc(x, y, 2 * r, 0, 360);
    Plot_Filled_Circle(x, y, 2 * r);
    Plot_Pop();
}

// A level outside 0 to 2 is treated as 0, which keeps the index within the letters. The heads are
// thus D, j and k; the fourth letter is needed only for the slab at the foot.
char Head_Letter(const Wall_Model &m)
{
    static const char Letters[] = "Djkl";
    const int level = m.level_index >= 0 && m.level_index <= 2 ? m.level_index : 0;
    return Letters[level];
}

void Slab_Letter(double x, double y, char letter)
{
    Set_Plot_Colour(BLACK);
    const char text[2] = {letter, 0};
    Plot_Text_Rotated(x, y, text);
}

void Slab_Line(const double x[4], double y, bool with_cantilever)
{
    Set_Plot_Colour(DARK_GREY);
    Line_Class(4);
    Plot_Line(x[0], y, x[1], y);
    Plot_Line(x[1], y, x[2], y);
    if (with_cantilever)
        Plot_Line(x[2], y, x[3], y);
}

// A scale above 0.01 is the caller's choice and is kept; otherwise one is chosen to fit w by h
// metres into pw by ph on paper. A zero extent stands for a direction that does not count.
double Fit(double scale, double w, double h, double pw, double ph)
{
    return scale > 0.01 ? scale : Choose_Plot_Scale(w, h, pw, ph, 0);
}

}  // namespace

// Draws one or two systems side by side. A wall held at least on two sides gets the y direction
// first, supported at foot and head over calc_height; the x direction is always drawn, as a
// cantilever clamped at the foot over clear_height.
void Plot_Basic_System(FILE *f, const Wall_Model &m, double scale)
{
    if (!f)
        return;
    const double h = m.derived.calc_height, hc = m.derived.clear_height;
    scale = Fit(scale, 0, h, 5.5, 7.0);
    const Units k(scale);
    const bool held = m.support_kind >= SUPPORT_TWO_SIDED;
    // The height allows a margin u below and above plus the gap c: a 2.75 m wall at scale 2 gives
    // 2.75 + 0.5 + 0.033 = 3.283 m.
    const double w = (held ? 4.6 : 2.8) / scale, height = h + 1.0 / scale + k.c;
    Open_Sketch(f, w, height, scale, nullptr, k);
    double x = 2 * k.u;
    if (held) {
        Font(7);
        Plot_Text_Format(k.b, height, 0, 3, "%s", "System y-Ri.");
        Member(2 * k.u, k.u, 2 * k.u, k.u + h);
        Support(2 * k.u, k.u, 270);
        Support(2 * k.u, k.u + h, 270);
        Dimension(2 * k.u + 2 * k.a, k.u, 2 * k.u + 2 * k.a, k.u + h);
        Vertical_Label(2 * k.u + 2 * k.a + k.b, k.u + h / 2, "h");
        x = 4 * k.u + 2 * k.a;
    }
    Font(7);
    Set_Plot_Colour(BLACK);
    if (held)
        Plot_Text_Format(x + k.b, height, 0, 3, "%s", "x-Ri.");
    else
        Plot_Text_Format(k.b, height, 0, 3, "%s", "System");
    Member(x, k.u, x, k.u + hc);
    Clamp(x, k.u, 180);
    Dimension(x + 2 * k.a, k.u, x + 2 * k.a, k.u + hc);
    Vertical_Label(x + 2 * k.a + k.b, k.u + h / 2, "hw");
    Close_Sketch(f);
}

// Draws the transverse system, the longitudinal one or both, and nothing if neither wind mode is
// above zero. The longitudinal system is always clamped at the foot and free at the head; the
// transverse one takes its ends from the options.
void Plot_Wind_System(FILE *f, const Wall_Model &m, double scale)
{
    if (!f)
        return;
    const bool transverse = m.wind_mode_transverse > 0, longitudinal = m.wind_mode_longitudinal > 0;
    if (!transverse && !longitudinal)
        return;
    const double hc = m.derived.clear_height;
    scale = Fit(scale, 0, hc, 5.5, 7.0);
    const Units k(scale);
    const double w = (transverse && longitudinal ? 5.1 : 2.8) / scale, height = hc + 1.0 / scale + k.c;
    const double y1 = k.u + hc;
    Open_Sketch(f, w, height, scale, "Windlast", k);
    const Masonry_Design_Options *o = m.options;
    // Shared by both directions: the load strip lies to the left of the member at x, kept clear of
    // it and of both ends by c, and the height dimension lies to the right.
    auto load_area = [&](double x, const char *label) {
        Set_Plot_Colour(BLUE);
        Line_Class(1);
        Plot_Fill_Pattern(15);
        Plot_Filled_Rectangle(x - k.b, k.u + k.c, x - k.c, y1 - k.c);
        Plot_Rectangle(x - k.b, k.u + k.c, x - k.c, y1 - k.c);
        Plot_Push();
        Font(9);
        Set_Plot_Colour(BLACK);
        Plot_Text_Format(x - 2 * k.b, k.u + hc / 2, 2, 4, "%s", label);
        Plot_Pop();
        Dimension(x + 2 * k.a, k.u, x + 2 * k.a, y1);
        Vertical_Label(x + 2 * k.a + k.b, k.u + hc / 2, "hw");
    };
    double x = 2 * k.u;
    if (transverse) {
        Member(x, k.u, x, y1);
        // A restraint of zero, or a wall without options, gives a hinged end.
        if (o && o->wind_restraint_bottom != 0)
            Clamp(x, k.u, 180);
        else
            Support(x, k.u, 270);
        if (o && o->wind_restraint_top != 0)
            Clamp(x, y1, 0);
        else
            Support(x, y1, 270);
        load_area(x, "wy");
        x = 5 * k.u + 2 * k.a;
    }
    if (longitudinal) {
        Member(x, k.u, x, y1);
        Clamp(x, k.u, 180);
        load_area(x, "wx");
    }
    Close_Sketch(f);
}

void Plot_Support_System(FILE *f, const Wall_Model &m, double scale)
{
    if (!f)
        return;
    const double l1 = m.span[0], l2 = m.span[1];
    const double kk = m.situation == SITUATION_UPPER_RIGHT ? 0.0 : m.derived.span_cantilever;
    // Only the total length governs an automatic scale, since the height of this sketch is a fixed
    // 2.2 paper units.
    scale = Fit(scale, l1 + l2 + kk, 0, 6.0, 0);
    const Units k(scale);
    const double x[4] = {k.u, k.u + l1, k.u + l1 + l2, k.u + l1 + l2 + kk};
    const double w = x[3] + k.u, height = 2.2 / scale, y0 = 1.3 / scale;
    Open_Sketch(f, w, height, scale, "Auflagerkraft", k);
    Set_Plot_Colour(MID_GREY);
    Line_Class(4);
    for (int i = 0; i < 3; ++i)
        Plot_Line(x[i], y0, x[i + 1], y0);
    Slab_Letter(x[0] - k.a, y0, Head_Letter(m));
    Support(x[0], y0, 0);
    if (l1 > 0)
        Support(x[1], y0, 0);
    if (l2 > 0)
        Support(x[2], y0, 0);
    const int fields[3] = {0, 1, 2};
    Slab_Label_Boxes(m, 1, x, fields, y0, k, true);
    Span_Dimensions(x, fields, k);
    Set_Plot_Colour(RED);
    Line_Class(3);
    // Puts the reaction arrow at the support that stands for the wall: the left end if there is no
    // left span, the middle support if there is no cantilever, otherwise the root of the
    // cantilever. Its angle below is in radians, unlike those of the symbols.
    const double xa = m.derived.span_left == 0 ? x[0] : m.derived.span_cantilever <= 0 ? x[1] : x[2];
    Plot_Load_Arrow(xa, 0.9 / scale, Pi / 2, 0.6 / scale, 0.2 / scale, 0.2 / scale, 2, 0.0, "");
    Close_Sketch(f);
}

namespace {

// The geometry shared by both frames.
struct Frame {
    double x[4];     // x_0, x_w, x_2, x_3
    int fields[3];   // fields of the left span, the right span and the cantilever
    // Levels from bottom to top: lower end of the storey below, foot slab, head slab, upper end of
    // the storey above. A missing storey has height zero, so its two levels coincide.
    double y_b, y_f, y_h, y_t;
};

Frame Frame_Geometry(const Wall_Model &m, const Units &k, double h_b, double h_m, double h_t)
{
    const Wall_Derived_Geometry &d = m.derived;
    Frame g;
    g.x[0] = k.u;
    g.x[1] = k.u + d.span_left;
    g.x[2] = g.x[1] + d.span_right;
    g.x[3] = g.x[2] + d.span_cantilever;
    g.fields[0] = Left_Field(d.span_right);
    g.fields[1] = Right_Field(d.span_left);
    g.fields[2] = 2;
    // The extra 2a above the margin makes room for the span dimensions at height u. At scale 1 the
    // frame starts at 0.5 + 0.8 = 1.3 m, and with h_b = 1.5 the foot slab lies at 2.8 m.
    g.y_b = k.u + 2 * k.a;
    g.y_f = g.y_b + h_b;
    g.y_h = g.y_f + h_m;
    g.y_t = g.y_h + h_t;
    return g;
}

}  // namespace

// Settles the three column heights first, because scale, levels and window all follow from them,
// then draws the wall, the far ends, the slabs, the labels and the dimensions.
void Plot_Joint_Moment_System(FILE *f, const Wall_Model &m, double scale)
{
    if (!f)
        return;
    const Wall_Derived_Geometry &d = m.derived;
    const bool ec6 = m.norm_choice == 1;
    const int storey = m.level_index;
    const double *ch = d.ec6_clear_height;
    double h_b, h_m, h_t;
    // Under EC 6 the adjoining storeys enter with their full clear height, otherwise with half
    // their height; the labels "hu" and "hu/2" at the end follow the same distinction. The top
    // storey has nothing above it and the lowest nothing below.
    if (ec6) {
        if (storey == STOREY_MIDDLE) {
            h_b = ch[STOREY_LOWER], h_m = ch[STOREY_MIDDLE], h_t = ch[STOREY_UPPER];
        } else if (storey == STOREY_LOWER) {
            h_b = 0, h_m = ch[STOREY_LOWER], h_t = ch[STOREY_MIDDLE];
        } else {
            h_b = ch[STOREY_MIDDLE], h_m = ch[STOREY_UPPER], h_t = 0;
        }
    } else {
        h_b = d.height_below / 2, h_m = d.calc_height, h_t = d.height_above / 2;
    }
    // Without a storey above or below, and outside EC 6, only the upper half of the wall is drawn
    // on a support: a height of 2.80 m appears as 1.40 m with the label "h/2".
    const bool single = !ec6 && h_t == 0 && h_b == 0;
    if (single)
        h_m = d.calc_height / 2;
    const double L = d.span_left, R = d.span_right, K = d.span_cantilever;
    scale = Fit(scale, L + R + K, h_b + h_m + h_t, 5.5, 6.5);
    const Units k(scale);
    const Frame g = Frame_Geometry(m, k, h_b, h_m, h_t);
    const bool outer = L > 0 || K > 0;
    const double *st = m.slab_thickness;
    // The far end of an adjoining storey is clamped if there is a slab there, that is, if its
    // thickness is above zero. The slabs count from 0 at the top to 3 at the bottom: the middle
    // storey has 1 above and 2 below it, so its neighbours end at 0 and 3.
    const bool top_clamped = ec6 && ((storey == STOREY_MIDDLE && st[0] > 0) || (storey == STOREY_LOWER && st[1] > 0));
    const bool bottom_clamped =
        ec6 && ((storey == STOREY_MIDDLE && st[3] > 0) || (storey == STOREY_UPPER && st[2] > 0));
    // Stands in for missing options with every switch at zero; it has to live as long as o, which
    // may refer to it.
    Masonry_Design_Options none{};
    const Masonry_Design_Options &o = m.options ? *m.options : none;

    const double w = g.x[3] + k.u + 2 * k.a, height = h_b + h_m + h_t + 2.2 / scale;
    Open_Sketch(f, w, height, scale, "Knotenmomente", k);
    const double xw = g.x[1];
    Member(xw, g.y_b, xw, g.y_f);
    Member(xw, g.y_h, xw, g.y_t);
    if (single) {
        Member(xw, g.y_b, xw, g.y_b + h_m);
        Support(xw, g.y_b, 0);
    } else if (storey == STOREY_LOWER) {
        Member(xw, g.y_b, xw, g.y_b + h_m);
        if (ec6 && o.foot_restrained)
            Clamp(xw, g.y_b, 180);
        else
            Support(xw, g.y_b, 0);
    } else if (ec6 || o.centred_bearing == 1) {
        Member(xw, g.y_f, xw, g.y_h);
        if (h_b > 0) {
            if (bottom_clamped)
                Clamp(xw, g.y_b, 180);
            else
                Support(xw, g.y_b, 0);
        }
    } else {
        // Outside EC 6 and without centred bearing at both slabs, the wall is cut at mid-height
        // into two halves, each with its own support at the cut. They are kept 2c apart so that
        // the two symbols do not run into each other.
        const double ym = g.y_f + h_m / 2;
        Member(xw, g.y_f, xw, ym - k.c);
        Member(xw, ym + k.c, xw, g.y_h);
        Set_Plot_Colour(BLACK);
        Plot_Support_Symbol(xw, ym + k.c, 270, 0, 1, 0, 1.5);
        Plot_Support_Symbol(xw, ym - k.c, 90, 0, 1, 0, 1.5);
        if (h_b > 0)
            Support(xw, g.y_b, 0);
    }
    if (h_t > 0) {
        if (top_clamped)
            Clamp(xw, g.y_t, 0);
        else
            Support(xw, g.y_t, 180);
    }
    // The foot slab has the letter after that of the head slab: D gives j, j gives k and k gives
    // l.
    const char head = Head_Letter(m), foot = head == 'l' ? 'l' : "Djkl"[std::string("Djkl").find(head) + 1];
    // hinged_outer_bearing 1 hinges both slab ends, 2 only the left and 3 only the right; other
    // values clamp them. With a cantilever the right end stays free.
    auto slab_ends = [&](double y) {
        if (outer) {
            if (o.hinged_outer_bearing == 1 || o.hinged_outer_bearing == 2)
                Support(g.x[0], y, 0);
            else
                Clamp(g.x[0], y, -90);
        }
        if (K == 0) {
            if (o.hinged_outer_bearing == 1 || o.hinged_outer_bearing == 3)
                Support(g.x[3], y, 0);
            else
                Clamp(g.x[3], y, 90);
        }
    };
    if (storey != STOREY_LOWER) {
        Slab_Line(g.x, g.y_f, true);
        slab_ends(g.y_f);
        Slab_Letter(g.x[0] - k.a, g.y_f, foot);
        // centred_bearing 1 marks both slabs, 2 only the head slab and 3 only the foot slab.
        if (o.centred_bearing == 1 || o.centred_bearing == 3)
            Centred_Bearing_Mark(g.x[2], g.y_f + 0.0975 / scale / 2, scale);
    }
    Slab_Line(g.x, g.y_h, m.situation != SITUATION_UPPER_RIGHT);
    slab_ends(g.y_h);
    Slab_Letter(g.x[0] - k.a, g.y_h, head);
    if (o.centred_bearing == 1 || o.centred_bearing == 2)
        Centred_Bearing_Mark(g.x[2], g.y_h - 0.0975 / scale / 2, scale);
    if (m.support_kind >= SUPPORT_TWO_SIDED && (m.slab_load_count >= 1 || m.slab_weight_on)) {
        if (storey != STOREY_LOWER)
            Slab_Label_Boxes(m, 0, g.x, g.fields, g.y_f, k, true);
        Slab_Label_Boxes(m, 1, g.x, g.fields, g.y_h, k, true);
    }
    Span_Dimensions(g.x, g.fields, k);
    const double xd = g.x[3] + 2 * k.a;
    const double ys[4] = {g.y_b, g.y_f, g.y_h, g.y_t};
    for (int i = 0; i < 3; ++i)
        Dimension(xd, ys[i], xd, ys[i + 1]);
    static const char *const Ec6_Labels[3] = {"hu", "h", "ho"};
    static const char *const Din_Labels[3] = {"hu/2", "h", "ho/2"};
    for (int i = 0; i < 3; ++i) {
        if (ys[i + 1] - ys[i] <= 0)
            continue;
        // In the single case the wall piece alone is labelled; the other two have no height there.
        const char *label = single ? (i == 1 ? "h/2" : nullptr) : ec6 ? Ec6_Labels[i] : Din_Labels[i];
        if (label)
            Vertical_Label(xd + k.b, (ys[i] + ys[i + 1]) / 2, label);
    }
    Close_Sketch(f);
}

// Differs from Plot_Joint_Moment_System in that the wall is never cut, the adjoining storeys
// always enter with half their height and the outer slab ends are always hinged. The moment line
// along the wall is added.
void Plot_Simplified_Node_Frame(FILE *f, const Wall_Model &m, double scale)
{
    if (!f)
        return;
    const Wall_Derived_Geometry &d = m.derived;
    const double h = d.calc_height, h_t = d.height_above / 2, h_b = d.height_below / 2;
    const double L = d.span_left, R = d.span_right, K = d.span_cantilever;
    scale = Fit(scale, L + R + K, h + h_t + h_b, 5.5, 6.5);
    const Units k(scale);
    const Frame g = Frame_Geometry(m, k, h_b, h, h_t);
    Masonry_Design_Options none{};
    const Masonry_Design_Options &o = m.options ? *m.options : none;
    const bool lower = m.level_index == STOREY_LOWER;
    const double w = g.x[3] + k.u + 2 * k.a, height = h + h_t + h_b + 2.2 / scale;
    Open_Sketch(f, w, height, scale, "Knotenmomente (vereinf.)", k);
    const double xw = g.x[1];
    Member(xw, g.y_b, xw, g.y_f);
    Member(xw, g.y_h, xw, g.y_t);
    Member(xw, g.y_f, xw, g.y_h);
    auto slab_ends = [&](double y) {
        if (L > 0 || K > 0)
            Support(g.x[0], y, 0);
        if (K == 0)
            Support(g.x[3], y, 0);
    };
    const char head = Head_Letter(m), foot = head == 'l' ? 'l' : "Djkl"[std::string("Djkl").find(head) + 1];
    if (!lower) {
        Slab_Line(g.x, g.y_f, true);
        slab_ends(g.y_f);
        Slab_Letter(g.x[0] - k.a, g.y_f, foot);
        if (o.centred_bearing == 1 || o.centred_bearing == 3)
            Centred_Bearing_Mark(g.x[2], g.y_f + 0.0975 / scale / 2, scale);
    }
    Slab_Line(g.x, g.y_h, h_t > 0);
    slab_ends(g.y_h);
    Slab_Letter(g.x[0] - k.a, g.y_h, head);
    if (o.centred_bearing == 1 || o.centred_bearing == 2)
        Centred_Bearing_Mark(g.x[2], g.y_h - 0.0975 / scale / 2, scale);
    if (m.slab_loads_reach_wall) {
        Slab_Label_Boxes(m, 1, g.x, g.fields, g.y_h, k, h_t > 0);
        if (!lower)
            Slab_Label_Boxes(m, 0, g.x, g.fields, g.y_f, k, true);
    }
    Set_Plot_Colour(GREEN);
    Line_Class(2);
    Font(9);
    // The moment line is a symbol, not a plot of results: it is at most 0.4 paper units wide and
    // no wider than a third of the wall height. A node with an adjoining storey gets half the
    // width, since the wall shares the moment there. At scale 2 and h = 2.70, mm is 0.2 m, so the
    // head gets 0.1 m below another storey and 0.2 m without one. Head and foot lie on opposite
    // sides.
    const double mm = std::min(h / 3, 0.4 / scale);
    const double m_h = h_t > 0 ? mm / 2 : mm, m_f = h_b > 0 ? mm / 2 : mm;
    Plot_Line(xw, g.y_h - k.c, xw - m_h, g.y_h - k.c);
    Plot_Line(xw - m_h, g.y_h - k.c, xw + m_f, g.y_f + k.c);
    Plot_Line(xw + m_f, g.y_f + k.c, xw, g.y_f + k.c);
    Plot_Text_Format(xw + k.c, g.y_h, 0, 3, "%s", "(Ao eo)");
    Plot_Text_Format(xw + k.c, g.y_f, 0, 3, "%s", "(Au eu)");
    Span_Dimensions(g.x, g.fields, k);
    const double xd = g.x[3] + 2 * k.a;
    Dimension(xd, g.y_f, xd, g.y_h);
    if (h > 0)
        Vertical_Label(xd + k.b, g.y_f + h / 2, "h");
    Close_Sketch(f);
}
