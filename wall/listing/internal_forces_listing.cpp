// Internal forces by load source (wall/listing/internal_forces_listing.h).
#include "wall/listing/internal_forces_listing.h"

#include <cmath>

#include "common/print_format.h"
#include "wall/forces/extremes.h"
#include "wall/listing/listing_text.h"
#include "wall/model/wall_model.h"

namespace {

// The value lines shared by the sources; each takes (minimum, maximum).
const char *const Shear_Head =
    "  min. / max. Querkräfte   oben    min V╬\\o╬r = %.2lf kN/m  /  max V╬\\o╬r = %.2lf kN/m\n";
const char *const Shear_Foot =
    "  min. / max. Querkräfte   unten   min V╬\\u╬r = %.2lf kN/m  /  max V╬\\u╬r = %.2lf kN/m\n";
const char *const Shear_Both =
    "  min. / max. Querkräfte           min V╬\\o,u╬r = %.2lf kN/m  /  max V╬\\o,u╬r = %.2lf kN/m\n";
const char *const Moment_Head =
    "  min. / max. Momente      oben    min M╬\\o╬r = %.2lf kNm/m  /  max M╬\\o╬r = %.2lf kNm/m\n";
const char *const Moment_Mid =
    "  min. / max. Momente      mittig  min M╬\\m╬r = %.2lf kNm/m  /  max M╬\\m╬r = %.2lf kNm/m\n";
const char *const Moment_Foot =
    "  min. / max. Momente      unten   min M╬\\u╬r = %.2lf kNm/m  /  max M╬\\u╬r = %.2lf kNm/m\n";
const char *const Across = "  in Wandquerrichtung:\n";
const char *const Along = "  in Wandlängsrichtung:\n";

class Writer {
public:
    Writer(FILE *listing, const Extreme_Record &e) : f_(listing), v_(e.value) {}
    double operator[](int slot) const { return v_[slot]; }
    // Any slot of the range [from, to] non-zero.
    bool Any(int from, int to) const
    {
        for (int s = from; s <= to; s++)
            if (Present(v_[s]))
                return true;
        return false;
    }
    // The line of the pair (min slot, max slot), when one value is present.
    void Line(const char *format, int min_slot, int max_slot) const
    {
        if (Present(v_[min_slot]) || Present(v_[max_slot]))
            Format_Fprintf(f_, format, v_[min_slot], v_[max_slot]);
    }
    // The same with the two subscript parts of a combined subscript.
    void Line_Parts(const char *format, const char *a, const char *b, int min_slot, int max_slot) const
    {
        if (Present(v_[min_slot]) || Present(v_[max_slot]))
            Format_Fprintf(f_, format, a, b, v_[min_slot], a, b, v_[max_slot]);
    }
    void Line_Part(const char *format, const char *a, int min_slot, int max_slot) const
    {
        if (Present(v_[min_slot]) || Present(v_[max_slot]))
            Format_Fprintf(f_, format, a, v_[min_slot], a, v_[max_slot]);
    }
    void Text(const char *text) const { std::fputs(text, f_); }
    FILE *File() const { return f_; }

private:
    FILE *f_;
    const double *v_;
};

// One normal-force line of the beams with its load-dispersion length.
struct Beam_Normal_Line {
    const char *format;
    int min_slot, max_slot;
    const char *one_length;   // %.3lf
    int length_1, length_2;
    const char *two_lengths;  // %33s, %.3lf, %.3lf
};
const Beam_Normal_Line Beam_Normal_Lines[] = {
    {"  min. / max. Normalkräfte oben    min N╬\\o╬r = %.2lf kN/m  /  max N╬\\o╬r = %.2lf kN/m", RECORD_BEAM_N_HEAD + 1,
     RECORD_BEAM_N_HEAD, "  (a╬\\o╬r = %.3lf m)", RECORD_WIDTH_HEAD_1, RECORD_WIDTH_HEAD_2,
     "\n  %33s(a╬\\o1╬r = %.3lf m  a╬\\o2╬r = %.3lf m)"},
    {"  min. / max. Normalkräfte Polster min N╬\\p╬r = %.2lf kN/m  /  max N╬\\p╬r = %.2lf kN/m", RECORD_BEAM_N_PAD + 1,
     RECORD_BEAM_N_PAD, "  (a╬\\p╬r = %.3lf m)", RECORD_WIDTH_PAD_1, RECORD_WIDTH_PAD_2,
     "\n  %33s(a╬\\p1╬r = %.3lf m  a╬\\p2╬r = %.3lf m)"},
    {"  min. / max. Normalkräfte mittig  min N╬\\m╬r = %.2lf kN/m  /  max N╬\\m╬r = %.2lf kN/m", RECORD_BEAM_N_MID + 1,
     RECORD_BEAM_N_MID, "  (a╬\\m╬r = %.3lf m)", RECORD_WIDTH_MID_1, RECORD_WIDTH_MID_2,
     "\n  %33s(a╬\\m1╬r = %.3lf m  a╬\\m2╬r = %.3lf m)"},
    {"  min. / max. Normalkräfte unten   min N╬\\u╬r = %.2lf kN/m  /  max N╬\\u╬r = %.2lf kN/m", RECORD_BEAM_N_FOOT + 1,
     RECORD_BEAM_N_FOOT, "  (a╬\\u╬r = %.3lf m)", RECORD_WIDTH_FOOT_1, RECORD_WIDTH_FOOT_2,
     "\n  %33s(a╬\\u1╬r = %.3lf m  a╬\\u2╬r = %.3lf m)"},
};

void Slab_Restraint(const Writer &x, const Wall_Model &w, int support_forces)
{
    x.Text(" ╬Haus Deckeneinspannung");
    if (w.slab_weight_on)
        x.Text(" (einschl. Deckeneigengewicht)");
    x.Text(":\n");
    x.Text(Across);
    if (x.Any(RECORD_SLAB_A_HEAD, RECORD_SLAB_A_FOOT + 1) || Present(x[RECORD_SLAB_N_HEAD]) ||
        Present(x[RECORD_SLAB_N_HEAD + 1])) {
        if (support_forces == 1) {
            Format_Fprintf(x.File(),
                           "  min. / max. Auflagerkräfte oben  min A╬\\o╬r = %.2lf kN/m  /  max A╬\\o╬r = %.2lf kN/m\n",
                           x[RECORD_SLAB_A_HEAD + 1], x[RECORD_SLAB_A_HEAD]);
            Format_Fprintf(x.File(),
                           "  min. / max. Auflagerkräfte unten min A╬\\u╬r = %.2lf kN/m  /  max A╬\\u╬r = %.2lf kN/m\n",
                           x[RECORD_SLAB_A_FOOT + 1], x[RECORD_SLAB_A_FOOT]);
        } else {
            Format_Fprintf(
                x.File(),
                "  min. / max. Normalkräfte         min N╬\\o,m,u╬r = %.2lf kN/m  /  max N╬\\o,m,u╬r = %.2lf "
                "kN/m\n",
                x[RECORD_SLAB_N_HEAD + 1], x[RECORD_SLAB_N_HEAD]);
        }
    }
    if (x.Any(RECORD_SLAB_M_HEAD, RECORD_SLAB_M_FOOT + 1) || Present(x[RECORD_SLAB_M_MID]) ||
        Present(x[RECORD_SLAB_M_MID + 1])) {
        Format_Fprintf(x.File(), Moment_Head, x[RECORD_SLAB_M_HEAD + 1], x[RECORD_SLAB_M_HEAD]);
        Format_Fprintf(x.File(), Moment_Mid, x[RECORD_SLAB_M_MID + 1], x[RECORD_SLAB_M_MID]);
        Format_Fprintf(x.File(), Moment_Foot, x[RECORD_SLAB_M_FOOT + 1], x[RECORD_SLAB_M_FOOT]);
    }
}

void Beams(const Writer &x, const Wall_Model &w, const char *o_part, const char *m_part)
{
    static const char *const headings[4] = {"", " ╬Haus Unterzügen:\n", " ╬Haus Trägern:\n",
                                            " ╬Haus zwei Trägern parallel zur Wand:\n"};
    const bool two = w.beam_kind == BEAM_TWO_GIRDERS;
    x.Text(headings[w.beam_kind >= BEAM_DOWNSTAND && w.beam_kind <= BEAM_TWO_GIRDERS ? w.beam_kind : 2]);
    if (x.Any(RECORD_WIDTHS_FIRST, RECORD_WIDTHS_LAST)) {
        x.Text("  ╬SAusbreitungsmaß der Teilflächenlast");
        if (Present(x[RECORD_WIDTH_HEAD_1]) || Present(x[RECORD_WIDTH_HEAD_2]))
            x.Text("  a╬\\o╬r╬S");
        if (Present(x[RECORD_WIDTH_PAD_1]) || Present(x[RECORD_WIDTH_PAD_2]))
            x.Text("  a╬\\p╬r╬S");
        if (Present(x[RECORD_WIDTH_MID_1]) || Present(x[RECORD_WIDTH_MID_2]))
            x.Text("  a╬\\m╬r╬S");
        if (Present(x[RECORD_WIDTH_FOOT_1]) || Present(x[RECORD_WIDTH_FOOT_2]))
            x.Text("  a╬\\u╬r╬S");
        x.Text("\n");
    }
    if (two) {
        if (Present(x[RECORD_BEARING_1]) || Present(x[RECORD_BEARING_1 + 1])) {
            Format_Fprintf(x.File(),
                           "  min. / max. Auflagerkräfte       min A╬\\1╬r = %.2lf kN  /  max A╬\\1╬r = %.2lf kN\n",
                           x[RECORD_BEARING_1 + 1], x[RECORD_BEARING_1]);
            Format_Fprintf(x.File(),
                           "                                   min A╬\\2╬r = %.2lf kN  /  max A╬\\2╬r = %.2lf kN\n",
                           x[RECORD_BEARING_2 + 1], x[RECORD_BEARING_2]);
        }
    } else {
        x.Line("  min. / max. Auflagerkräfte       min A╬\\ ╬r = %.2lf kN  /  max A╬\\ ╬r = %.2lf kN\n",
               RECORD_BEARING_1 + 1, RECORD_BEARING_1);
    }
    for (const Beam_Normal_Line &line : Beam_Normal_Lines) {
        if (!Present(x[line.min_slot]) && !Present(x[line.max_slot]))
            continue;
        Format_Fprintf(x.File(), line.format, x[line.min_slot], x[line.max_slot]);
        if (two) {
            if (Present(x[line.length_1]) || Present(x[line.length_2]))
                Format_Fprintf(x.File(), line.two_lengths, " ", x[line.length_1], x[line.length_2]);
        } else if (x[line.length_1] > 0.001) {
            if (line.length_1 == RECORD_WIDTH_HEAD_1 && w.beam_kind == BEAM_DOWNSTAND)
                Format_Fprintf(x.File(), "  (a╬\\o╬r = %.3lf m, Unterzug)", x[RECORD_WIDTH_HEAD_1]);
            else
                Format_Fprintf(x.File(), line.one_length, x[line.length_1]);
        }
        x.Text("\n");
    }
    if (x.Any(RECORD_BEAM_MY_HEAD, RECORD_BEAM_VY_FOOT + 1)) {
        x.Text(Across);
        if (std::fabs(x[RECORD_BEAM_MY_HEAD + 1] - x[RECORD_BEAM_MY_FOOT + 1]) < 0.001 &&
            std::fabs(x[RECORD_BEAM_MY_HEAD] - x[RECORD_BEAM_MY_FOOT]) < 0.001) {
            x.Line_Parts("  min. / max. Momente              min M╬\\%s%su╬r = %.2lf kNm/m  /  max "
                         "M╬\\%s%su╬r = %.2lf "
                         "kNm/m\n",
                         o_part, m_part, RECORD_BEAM_MY_HEAD + 1, RECORD_BEAM_MY_HEAD);
        } else {
            x.Line(Shear_Head, RECORD_BEAM_VY_HEAD + 1, RECORD_BEAM_VY_HEAD);
            x.Line(Shear_Foot, RECORD_BEAM_VY_FOOT + 1, RECORD_BEAM_VY_FOOT);
            x.Line(Moment_Head, RECORD_BEAM_MY_HEAD + 1, RECORD_BEAM_MY_HEAD);
            x.Line(Moment_Mid, RECORD_BEAM_MY_MID + 1, RECORD_BEAM_MY_MID);
            x.Line(Moment_Foot, RECORD_BEAM_MY_FOOT + 1, RECORD_BEAM_MY_FOOT);
        }
    }
    if (Present(x[RECORD_BEAM_MX]) || Present(x[RECORD_BEAM_MX + 1])) {
        x.Text("  in Wandlängsrichtung: ╬S(Annahme: ungestörte Lastausbreitung)╬r\n");
        x.Line_Parts("  min. / max. Momente              min M╬\\%s%su╬r = %.2lf kNm/m  /  max M╬\\%s%su╬r = "
                     "%.2lf kNm/m\n",
                     o_part, m_part, RECORD_BEAM_MX + 1, RECORD_BEAM_MX);
    }
}

void Head_Loads(const Writer &x, const char *m_part)
{
    x.Text(" ╬Haus Wandkopflasten:\n");
    x.Line_Part("  min. / max. Normalkräfte         min N╬\\o,%su╬r = %.2lf kN/m  /  max N╬\\o,%su╬r = %.2lf kN/m\n",
                m_part, RECORD_HEAD_LOAD_N + 1, RECORD_HEAD_LOAD_N);
    if (x.Any(RECORD_HEAD_LOAD_MY_HEAD, RECORD_HEAD_LOAD_VY + 1)) {
        x.Text(Across);
        if (std::fabs(x[RECORD_HEAD_LOAD_MY_HEAD + 1] - x[RECORD_HEAD_LOAD_MY_FOOT + 1]) < 0.001 &&
            std::fabs(x[RECORD_HEAD_LOAD_MY_HEAD] - x[RECORD_HEAD_LOAD_MY_FOOT]) < 0.001) {
            x.Line_Part("  min. / max. Momente              min M╬\\o,%su╬r = %.2lf kNm/m  /  max "
                        "M╬\\o,%su╬r = %.2lf kNm/m\n",
                        m_part, RECORD_HEAD_LOAD_MY_HEAD + 1, RECORD_HEAD_LOAD_MY_HEAD);
        } else {
            x.Line(Shear_Both, RECORD_HEAD_LOAD_VY + 1, RECORD_HEAD_LOAD_VY);
            x.Line(Moment_Head, RECORD_HEAD_LOAD_MY_HEAD + 1, RECORD_HEAD_LOAD_MY_HEAD);
            x.Line(Moment_Mid, RECORD_HEAD_LOAD_MY_MID + 1, RECORD_HEAD_LOAD_MY_MID);
            x.Line(Moment_Foot, RECORD_HEAD_LOAD_MY_FOOT + 1, RECORD_HEAD_LOAD_MY_FOOT);
        }
    }
    if (x.Any(RECORD_HEAD_LOAD_MX_HEAD, RECORD_HEAD_LOAD_MX_MID + 1) || Present(x[RECORD_HEAD_LOAD_VX]) ||
        Present(x[RECORD_HEAD_LOAD_VX + 1])) {
        x.Text(Along);
        x.Line(Shear_Both, RECORD_HEAD_LOAD_VX + 1, RECORD_HEAD_LOAD_VX);
        // The in-plane moments of the head loads keep their minimum in the
        // even slot.
        x.Line(Moment_Head, RECORD_HEAD_LOAD_MX_HEAD, RECORD_HEAD_LOAD_MX_HEAD + 1);
        x.Line(Moment_Mid, RECORD_HEAD_LOAD_MX_MID, RECORD_HEAD_LOAD_MX_MID + 1);
        x.Line(Moment_Foot, RECORD_HEAD_LOAD_MX_FOOT, RECORD_HEAD_LOAD_MX_FOOT + 1);
    }
}

}  // namespace

void List_Internal_Forces(FILE *listing, const Wall_Model &w, const Extreme_Record &extremes, int held,
                          int support_forces)
{
    const Writer x(listing, extremes);
    const char *m_part = held > 0 ? "m," : "";
    const char *o_part =
        extremes.value[RECORD_BEAM_N_HEAD] != 0.0 || extremes.value[RECORD_BEAM_N_HEAD + 1] != 0.0 ? "o," : "";

    if (held > 0 && (w.slab_load_count > 0 || w.slab_weight_on))
        Slab_Restraint(x, w, support_forces);
    if (w.beam_kind > BEAM_NONE)
        Beams(x, w, o_part, m_part);
    if (w.head_load_count > 0)
        Head_Loads(x, m_part);
    if (w.wall_weight_on) {
        x.Text(" ╬Haus Wandeigengewicht:\n");
        x.Line("  min. / max. Normalkräfte mittig  min N╬\\m╬r = %.2lf kN/m  /  max N╬\\m╬r = %.2lf kN/m\n",
               RECORD_WEIGHT_N_MID + 1, RECORD_WEIGHT_N_MID);
        x.Line("  min. / max. Normalkräfte unten   min N╬\\u╬r = %.2lf kN/m  /  max N╬\\u╬r = %.2lf kN/m\n",
               RECORD_WEIGHT_N_FOOT + 1, RECORD_WEIGHT_N_FOOT);
        if (x.Any(RECORD_WEIGHT_MY_MID, RECORD_WEIGHT_VY + 1)) {
            x.Text(Across);
            x.Line(Shear_Both, RECORD_WEIGHT_VY + 1, RECORD_WEIGHT_VY);
            x.Line(Moment_Mid, RECORD_WEIGHT_MY_MID + 1, RECORD_WEIGHT_MY_MID);
            x.Line(Moment_Foot, RECORD_WEIGHT_MY_FOOT + 1, RECORD_WEIGHT_MY_FOOT);
        }
    }
    if (w.wind_on) {
        x.Text(" ╬Haus Wind:\n");
        if (w.wind_mode_transverse > 0) {
            x.Text(Across);
            x.Line(Shear_Head, RECORD_WIND_VY_HEAD + 1, RECORD_WIND_VY_HEAD);
            x.Line(Shear_Foot, RECORD_WIND_VY_FOOT + 1, RECORD_WIND_VY_FOOT);
            x.Line(Moment_Head, RECORD_WIND_MY_HEAD + 1, RECORD_WIND_MY_HEAD);
            x.Line(Moment_Mid, RECORD_WIND_MY_MID + 1, RECORD_WIND_MY_MID);
            x.Line(Moment_Foot, RECORD_WIND_MY_FOOT + 1, RECORD_WIND_MY_FOOT);
        }
        if (w.wind_mode_longitudinal > 0) {
            x.Text(Along);
            x.Line(Shear_Head, RECORD_WIND_VX_HEAD + 1, RECORD_WIND_VX_HEAD);
            x.Line(Shear_Foot, RECORD_WIND_VX_FOOT + 1, RECORD_WIND_VX_FOOT);
            x.Line(Moment_Mid, RECORD_WIND_MX_MID + 1, RECORD_WIND_MX_MID);
            x.Line(Moment_Foot, RECORD_WIND_MX_FOOT + 1, RECORD_WIND_MX_FOOT);
        }
    }
    if (w.perpendicular_on) {
        if (held > 0) {
            x.Text(" ╬Haus Horizontallasten:\n");
            x.Text(Across);
            if (Present(x[RECORD_FH]))
                Format_Fprintf(listing, "  max. Horizontalkräfte    max F╬\\h╬r = %.2lf kN/m\n", x[RECORD_FH]);
            x.Line(Shear_Head, RECORD_PERP_VY_HEAD + 1, RECORD_PERP_VY_HEAD);
            x.Line(Shear_Foot, RECORD_PERP_VY_FOOT + 1, RECORD_PERP_VY_FOOT);
            x.Line(Moment_Mid, RECORD_PERP_MY_MID + 1, RECORD_PERP_MY_MID);
        } else {
            x.Text(" ╬Haus Brüstungslasten:\n");
            x.Text(Across);
            x.Line(Shear_Both, RECORD_PARAPET_VY + 1, RECORD_PARAPET_VY);
            x.Line("  min. / max. Momente              min M╬\\m╬r = %.2lf kNm/m  /  max M╬\\m╬r = %.2lf "
                   "kNm/m\n",
                   RECORD_PARAPET_MY_MID + 1, RECORD_PARAPET_MY_MID);
            x.Line("  min. / max. Momente              min M╬\\u╬r = %.2lf kNm/m  /  max M╬\\u╬r = %.2lf "
                   "kNm/m\n",
                   RECORD_PARAPET_MY_FOOT + 1, RECORD_PARAPET_MY_FOOT);
        }
    }
    if (w.parallel_on) {
        x.Text(" ╬Haus Horizontallasten:\n");
        x.Text(Along);
        x.Line(Shear_Foot, RECORD_PARALLEL_VX_FOOT + 1, RECORD_PARALLEL_VX_FOOT);
        x.Line(Moment_Mid, RECORD_PARALLEL_MX_MID + 1, RECORD_PARALLEL_MX_MID);
        x.Line(Moment_Foot, RECORD_PARALLEL_MX_FOOT + 1, RECORD_PARALLEL_MX_FOOT);
    }
}
