// Internal forces by load source (wall/listing/internal_forces_listing.h).
#include "wall/listing/internal_forces_listing.h"

#include <cmath>

#include "common/print_format.h"
#include "wall/forces/extremes.h"
#include "wall/listing/listing_text.h"
#include "wall/model/wall_model.h"

namespace {

// The value lines shared by the sources; each takes (minimum, maximum).
const char *const Shear_Head = "  min. / max. Querkräfte   oben    min V╬\\o╬r = %.2lf kN/m  /  max V╬\\o╬r = %.2lf kN/m\n";
const char *const Shear_Foot = "  min. / max. Querkräfte   unten   min V╬\\u╬r = %.2lf kN/m  /  max V╬\\u╬r = %.2lf kN/m\n";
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
    {"  min. / max. Normalkräfte oben    min N╬\\o╬r = %.2lf kN/m  /  max N╬\\o╬r = %.2lf kN/m", 129, 128,
     "  (a╬\\o╬r = %.3lf m)", 160, 163, "\n  %33s(a╬\\o1╬r = %.3lf m  a╬\\o2╬r = %.3lf m)"},
    {"  min. / max. Normalkräfte Polster min N╬\\p╬r = %.2lf kN/m  /  max N╬\\p╬r = %.2lf kN/m", 157, 156,
     "  (a╬\\p╬r = %.3lf m)", 158, 159, "\n  %33s(a╬\\p1╬r = %.3lf m  a╬\\p2╬r = %.3lf m)"},
    {"  min. / max. Normalkräfte mittig  min N╬\\m╬r = %.2lf kN/m  /  max N╬\\m╬r = %.2lf kN/m", 131, 130,
     "  (a╬\\m╬r = %.3lf m)", 161, 164, "\n  %33s(a╬\\m1╬r = %.3lf m  a╬\\m2╬r = %.3lf m)"},
    {"  min. / max. Normalkräfte unten   min N╬\\u╬r = %.2lf kN/m  /  max N╬\\u╬r = %.2lf kN/m", 133, 132,
     "  (a╬\\u╬r = %.3lf m)", 162, 165, "\n  %33s(a╬\\u1╬r = %.3lf m  a╬\\u2╬r = %.3lf m)"},
};

void Slab_Restraint(const Writer &x, const Wall_Model &w, int support_forces)
{
    x.Text(" ╬Haus Deckeneinspannung");
    if (w.slab_weight_on)
        x.Text(" (einschl. Deckeneigengewicht)");
    x.Text(":\n");
    x.Text(Across);
    if (x.Any(0, 3) || Present(x[12]) || Present(x[13])) {
        if (support_forces == 1) {
            Format_Fprintf(x.File(),
                         "  min. / max. Auflagerkräfte oben  min A╬\\o╬r = %.2lf kN/m  /  max A╬\\o╬r = %.2lf kN/m\n",
                         x[1], x[0]);
            Format_Fprintf(x.File(),
                         "  min. / max. Auflagerkräfte unten min A╬\\u╬r = %.2lf kN/m  /  max A╬\\u╬r = %.2lf kN/m\n",
                         x[3], x[2]);
        } else {
            Format_Fprintf(x.File(),
                         "  min. / max. Normalkräfte         min N╬\\o,m,u╬r = %.2lf kN/m  /  max N╬\\o,m,u╬r = %.2lf "
                         "kN/m\n",
                         x[13], x[12]);
        }
    }
    if (x.Any(4, 7) || Present(x[20]) || Present(x[21])) {
        Format_Fprintf(x.File(), Moment_Head, x[5], x[4]);
        Format_Fprintf(x.File(), Moment_Mid, x[21], x[20]);
        Format_Fprintf(x.File(), Moment_Foot, x[7], x[6]);
    }
}

void Beams(const Writer &x, const Wall_Model &w, const char *o_part, const char *m_part)
{
    static const char *const headings[4] = {"", " ╬Haus Unterzügen:\n", " ╬Haus Trägern:\n",
                                            " ╬Haus zwei Trägern parallel zur Wand:\n"};
    const bool two = w.beam_kind == 3;
    x.Text(headings[w.beam_kind >= 1 && w.beam_kind <= 3 ? w.beam_kind : 2]);
    if (x.Any(158, 165)) {
        x.Text("  ╬SAusbreitungsmaß der Teilflächenlast");
        if (Present(x[160]) || Present(x[163]))
            x.Text("  a╬\\o╬r╬S");
        if (Present(x[158]) || Present(x[159]))
            x.Text("  a╬\\p╬r╬S");
        if (Present(x[161]) || Present(x[164]))
            x.Text("  a╬\\m╬r╬S");
        if (Present(x[162]) || Present(x[165]))
            x.Text("  a╬\\u╬r╬S");
        x.Text("\n");
    }
    if (two) {
        if (Present(x[124]) || Present(x[125])) {
            Format_Fprintf(x.File(), "  min. / max. Auflagerkräfte       min A╬\\1╬r = %.2lf kN  /  max A╬\\1╬r = %.2lf kN\n",
                         x[125], x[124]);
            Format_Fprintf(x.File(), "                                   min A╬\\2╬r = %.2lf kN  /  max A╬\\2╬r = %.2lf kN\n",
                         x[127], x[126]);
        }
    } else {
        x.Line("  min. / max. Auflagerkräfte       min A╬\\ ╬r = %.2lf kN  /  max A╬\\ ╬r = %.2lf kN\n", 125, 124);
    }
    for (const Beam_Normal_Line &line : Beam_Normal_Lines) {
        if (!Present(x[line.min_slot]) && !Present(x[line.max_slot]))
            continue;
        Format_Fprintf(x.File(), line.format, x[line.min_slot], x[line.max_slot]);
        if (two) {
            if (Present(x[line.length_1]) || Present(x[line.length_2]))
                Format_Fprintf(x.File(), line.two_lengths, " ", x[line.length_1], x[line.length_2]);
        } else if (x[line.length_1] > 0.001) {
            if (line.length_1 == 160 && w.beam_kind == 1)
                Format_Fprintf(x.File(), "  (a╬\\o╬r = %.3lf m, Unterzug)", x[160]);
            else
                Format_Fprintf(x.File(), line.one_length, x[line.length_1]);
        }
        x.Text("\n");
    }
    if (x.Any(134, 143)) {
        x.Text(Across);
        if (std::fabs(x[135] - x[137]) < 0.001 && std::fabs(x[134] - x[136]) < 0.001) {
            x.Line_Parts("  min. / max. Momente              min M╬\\%s%su╬r = %.2lf kNm/m  /  max M╬\\%s%su╬r = %.2lf "
                         "kNm/m\n",
                         o_part, m_part, 135, 134);
        } else {
            x.Line(Shear_Head, 141, 140);
            x.Line(Shear_Foot, 143, 142);
            x.Line(Moment_Head, 135, 134);
            x.Line(Moment_Mid, 139, 138);
            x.Line(Moment_Foot, 137, 136);
        }
    }
    if (Present(x[146]) || Present(x[147])) {
        x.Text("  in Wandlängsrichtung: ╬S(Annahme: ungestörte Lastausbreitung)╬r\n");
        x.Line_Parts("  min. / max. Momente              min M╬\\%s%su╬r = %.2lf kNm/m  /  max M╬\\%s%su╬r = %.2lf kNm/m\n",
                     o_part, m_part, 147, 146);
    }
}

void Head_Loads(const Writer &x, const char *m_part)
{
    x.Text(" ╬Haus Wandkopflasten:\n");
    x.Line_Part("  min. / max. Normalkräfte         min N╬\\o,%su╬r = %.2lf kN/m  /  max N╬\\o,%su╬r = %.2lf kN/m\n", m_part,
                63, 62);
    if (x.Any(36, 43)) {
        x.Text(Across);
        if (std::fabs(x[37] - x[39]) < 0.001 && std::fabs(x[36] - x[38]) < 0.001) {
            x.Line_Part("  min. / max. Momente              min M╬\\o,%su╬r = %.2lf kNm/m  /  max M╬\\o,%su╬r = %.2lf kNm/m\n",
                        m_part, 37, 36);
        } else {
            x.Line(Shear_Both, 43, 42);
            x.Line(Moment_Head, 37, 36);
            x.Line(Moment_Mid, 41, 40);
            x.Line(Moment_Foot, 39, 38);
        }
    }
    if (x.Any(56, 61) || Present(x[64]) || Present(x[65])) {
        x.Text(Along);
        x.Line(Shear_Both, 65, 64);
        // The in-plane moments of the head loads keep their minimum in the
        // even slot.
        x.Line(Moment_Head, 56, 57);
        x.Line(Moment_Mid, 60, 61);
        x.Line(Moment_Foot, 58, 59);
    }
}

}  // namespace

void List_Internal_Forces(FILE *listing, const Wall_Model &w, const Extreme_Record &extremes, int held,
                          int support_forces)
{
    const Writer x(listing, extremes);
    const char *m_part = held > 0 ? "m," : "";
    const char *o_part = extremes.value[RECORD_BEAM_N_HEAD] != 0.0 || extremes.value[RECORD_BEAM_N_HEAD + 1] != 0.0 ? "o," : "";

    if (held > 0 && (w.slab_load_count > 0 || w.slab_weight_on))
        Slab_Restraint(x, w, support_forces);
    if (w.beam_kind > 0)
        Beams(x, w, o_part, m_part);
    if (w.head_load_count > 0)
        Head_Loads(x, m_part);
    if (w.wall_weight_on) {
        x.Text(" ╬Haus Wandeigengewicht:\n");
        x.Line("  min. / max. Normalkräfte mittig  min N╬\\m╬r = %.2lf kN/m  /  max N╬\\m╬r = %.2lf kN/m\n", 67, 66);
        x.Line("  min. / max. Normalkräfte unten   min N╬\\u╬r = %.2lf kN/m  /  max N╬\\u╬r = %.2lf kN/m\n", 69, 68);
        if (x.Any(70, 75)) {
            x.Text(Across);
            x.Line(Shear_Both, 75, 74);
            x.Line(Moment_Mid, 71, 70);
            x.Line(Moment_Foot, 73, 72);
        }
    }
    if (w.wind_on) {
        x.Text(" ╬Haus Wind:\n");
        if (w.wind_mode_transverse > 0) {
            x.Text(Across);
            x.Line(Shear_Head, 101, 100);
            x.Line(Shear_Foot, 103, 102);
            x.Line(Moment_Head, 107, 106);
            x.Line(Moment_Mid, 109, 108);
            x.Line(Moment_Foot, 111, 110);
        }
        if (w.wind_mode_longitudinal > 0) {
            x.Text(Along);
            x.Line(Shear_Head, 77, 76);
            x.Line(Shear_Foot, 79, 78);
            x.Line(Moment_Mid, 85, 84);
            x.Line(Moment_Foot, 87, 86);
        }
    }
    if (w.perpendicular_on) {
        if (held > 0) {
            x.Text(" ╬Haus Horizontallasten:\n");
            x.Text(Across);
            if (Present(x[194]))
                Format_Fprintf(listing, "  max. Horizontalkräfte    max F╬\\h╬r = %.2lf kN/m\n", x[194]);
            x.Line(Shear_Head, 189, 188);
            x.Line(Shear_Foot, 193, 192);
            x.Line(Moment_Mid, 187, 186);
        } else {
            x.Text(" ╬Haus Brüstungslasten:\n");
            x.Text(Across);
            x.Line(Shear_Both, 185, 184);
            x.Line("  min. / max. Momente              min M╬\\m╬r = %.2lf kNm/m  /  max M╬\\m╬r = %.2lf kNm/m\n", 181, 180);
            x.Line("  min. / max. Momente              min M╬\\u╬r = %.2lf kNm/m  /  max M╬\\u╬r = %.2lf kNm/m\n", 183, 182);
        }
    }
    if (w.parallel_on) {
        x.Text(" ╬Haus Horizontallasten:\n");
        x.Text(Along);
        x.Line(Shear_Foot, 203, 202);
        x.Line(Moment_Mid, 197, 196);
        x.Line(Moment_Foot, 201, 200);
    }
}
