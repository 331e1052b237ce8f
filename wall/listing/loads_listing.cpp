// The loads section of the wall listing (see loads_listing.h).
#include "wall/listing/loads_listing.h"

#include <cmath>

#include "common/output.h"
#include "listing/listing_format.h"
#include "wall/listing/listing_blocks.h"
#include "wall/listing/listing_text.h"
#include "wall/forces/load_factors.h"
#include "wall/listing/static_systems_listing.h"
#include "wall/model/wall_model.h"
#include "wall/listing/wind_protocol.h"

namespace {

// Prints the loads of the wall model row by row, one block per kind of load, into the table frame
// open on the stream. List_Loads turns the callback's number back into the model's address, writes
// the static systems and then calls the block writers in page order. The blocks test their own
// switches and counts before the heading, skip rows that do not apply, and leave number and name
// to Row_Head and the kind of action to Kind_Text. The wind block alone may close the frame to
// insert its protocols, and then begins a new one.
const char *const Level_Texts[4] = {"Dach", "Decke j", "Decke k", "Decke l"};
const char *const Field_Texts[3] = {"Feld 1", "Feld 2", "Kragarm"};
const char *const Kind_Texts[6] = {"design", "-------", "ständig", "veränderlich", "außergewöhnl", "Erdbeben"};
const char *const Category_Texts[8] = {"A/B", "C/D", "E", "--", "S-", "S+", "--", "W"};

// Slab-load rows each situation takes: by level 0..3 the fields 0..2 as bits
// (1 "Feld 1", 2 "Feld 2", 4 "Kragarm").
const unsigned char Situation_Slab_Rows[9][4] = {
    {0, 3, 3, 0},  // 0: slabs j and k, fields 1 and 2
    {0, 3, 1, 0},  // 1
    {7, 3, 0, 0},  // 2
    {7, 1, 0, 0},  // 3
    {0, 7, 6, 0},  // 4
    {7, 6, 0, 0},  // 5
    {0, 0, 3, 0},  // 6
    {0, 0, 3, 0},  // 7
    {0, 0, 7, 0},  // 8
};

// " ╬H%2d:" and, for a named row, " ╬r<name>╬H".
void Row_Head(FILE *f, int number, const char *name)
{
    // The callers pass the row's index plus one, so skipped rows leave gaps and a listed number
    // still leads back to the row in the input.
    File_Printf(f, " ╬H%2d:", number);
    if (name && name[0]) {
        const std::string shown = Wall_Row_Display_Name(name, WALL_ROW_NAME);
        File_Printf(f, " ╬r%s╬H", shown.c_str());
    }
}

// Writes the kind of action behind a load. The accidental and seismic words stand alone, while the
// permanent and variable ones take an ending, so "ständig" becomes "ständige Einwirkung". A kind
// outside these branches writes nothing.
void Kind_Text(FILE *f, int kind, int category, const Wall_Model &m)
{
    if (kind == LOAD_KIND_ACCIDENTAL || kind == LOAD_KIND_SEISMIC) {
        File_Printf(f, "   %s", Kind_Texts[kind]);
    } else if (kind == LOAD_KIND_DESIGN || kind == LOAD_KIND_SEPARATOR) {
        File_Printf(f, "   Designlast (ständig)");
    } else if (kind == LOAD_KIND_PERMANENT || kind == LOAD_KIND_VARIABLE) {
        File_Printf(f, "   %se Einwirkung", Kind_Texts[kind]);
        // Without partial factors the category is left out; a null options pointer counts as
        // factors in use.
        const bool factors = !(m.options && m.options->no_partial_factors);
        if (kind == LOAD_KIND_VARIABLE && factors && category >= 0 && category < ACTION_CATEGORIES)
            File_Printf(f, " (Kat. %s)", Category_Texts[category]);
    }
}

// Tells whether a slab row belongs to the chosen situation and geometry. The range tests come
// first because level and span index the arrays below. Example: in situation 4 the entry for level
// 2 is 6, binary 110, so span 0 yields 0 and is dropped, while spans 1 and 2 yield 1 and are
// listed if their lengths and the storey height are above 0.001.
bool Slab_Row_Listed(const Wall_Model &m, const Load_Row &r)
{
    if (r.level < 0 || r.level > 3 || r.span < 0 || r.span > 2)
        return false;
    if (r.level == 0 && r.span == 2)
        return false;
    if (m.span[r.span] < 0.001)
        return false;
    if (r.level <= 2 && m.storey_height[r.level] < 0.001)
        return false;
    // Must stand before the lookup, since the situation is the index into the nine table rows.
    if (!Is_Wall_Situation(m.situation))
        return false;
    return (Situation_Slab_Rows[m.situation][r.level] >> r.span) & 1;
}

void List_Slab_Loads(FILE *f, const Wall_Model &m)
{
    if (m.support_kind < SUPPORT_TWO_SIDED || m.slab_load_count < 1)
        return;
    File_Printf(f, " ╬HLasten auf den angrenzenden Deckenfeldern:\n");
    if (m.slab_width > m.wall_length)
        File_Printf(f, "  Deckenbreite %.3lf m\n", m.slab_width);
    // The second bound stops at WALL_LOAD_ROWS even when the count is larger; the other row loops
    // of the loads do the same.
    for (int i = 0; i < m.slab_load_count && i < WALL_LOAD_ROWS; ++i) {
        const Load_Row &r = m.slab_loads[i];
        if (!Slab_Row_Listed(m, r))
            continue;
        Row_Head(f, i + 1, r.name);
        File_Printf(f, "╬r %-7s  %-7s   q = %.2lf kN/m²", Level_Texts[r.level], Field_Texts[r.span], r.q);
        Kind_Text(f, r.kind, r.category, m);
        File_Printf(f, "\n");
    }
    File_Printf(f, "\n");
}

// Self-weight knows two kinds only: 0 is a design load, another value a permanent action.
void Weight_Kind(FILE *f, int kind)
{
    File_Printf(f, "%s", kind ? "   ständige Einwirkung" : "   Designlast (ständig)");
}

void List_Self_Weight(FILE *f, const Wall_Model &m)
{
    // The slab's weight needs a wall held on at least two sides; below that support kind the
    // switch has no effect.
    const bool slab = m.support_kind >= SUPPORT_TWO_SIDED && m.slab_weight_on;
    if (!m.wall_weight_on && !slab)
        return;
    File_Printf(f, " ╬HEigengewicht:╬r");
    if (m.wall_weight_on) {
        File_Printf(f, " ╬tder Wand:  ╬tWichte  └╬\\w╬r = %.2lf kN/m·", m.wall_unit_weight);
        Weight_Kind(f, m.wall_weight_kind);
        File_Printf(f, "\n");
        // Blanks stand in for the heading, which is written once, so the slab's line does not
        // start at the margin.
        if (slab)
            File_Printf(f, "              ");
    }
    if (slab) {
        File_Printf(f, " ╬tder Decke: ╬tWichte  └╬\\p╬r = %.2lf kN/m·", m.slab_unit_weight);
        Weight_Kind(f, m.slab_weight_kind);
        File_Printf(f, "\n");
    }
    File_Printf(f, "\n");
}

void List_Head_Loads(FILE *f, const Wall_Model &m)
{
    if (m.head_load_count < 1)
        return;
    const double l = m.derived.calc_length;
    File_Printf(f, " ╬HWandkopflasten:\n");
    bool long_introduction = false;
    for (int i = 0; i < m.head_load_count && i < WALL_LOAD_ROWS; ++i) {
        const Head_Load_Row &r = m.head_loads[i];
        // A row stays in the list when one of its line loads is present; an eccentricity or
        // introduction length alone does not keep it.
        const bool vertical = Present(r.p_za) || Present(r.p_ze);
        if (!Present(r.p_x) && !vertical)
            continue;
        Row_Head(f, i + 1, r.name);
        File_Printf(f, "╬r");
        if (Present(r.p_x))
            File_Printf(f, "  p╬\\x╬r = %.2lf kN/m", r.p_x);
        if (vertical) {
            if (std::fabs(r.p_za - r.p_ze) < 0.001)
                File_Printf(f, "  p╬\\z╬r = %.2lf kN/m", r.p_za);
            else
                File_Printf(f, "  p╬\\za╬r = %.2lf kN/m  p╬\\ze╬r = %.2lf kN/m", r.p_za, r.p_ze);
        }
        if (Present(r.e_z))
            File_Printf(f, ", e╬\\z╬r = %.3lf m", r.e_z);
        if (r.l_z > l) {
            long_introduction = true;
            // l above 0.001 is guaranteed by the calculation; a zero length
            // gives no ratio rather than an infinite one.
            File_Printf(f, ", l╬\\z╬r = %.3lf m ê l╬\\z╬r/l╬\\w╬r = %.3lf", r.l_z, l > 0.001 ? r.l_z / l : 0.0);
        }
        Kind_Text(f, r.kind, r.category, m);
        File_Printf(f, "\n");
        if (std::fabs(r.p_za - r.p_ze) > 0.001) {
            // The uneven part of a linear load becomes a moment: over a length L it amounts to
            // (p_ze - p_za)·L²/12, and division by the wall length l spreads it per metre. With
            // p_za = 10, p_ze = 20, l = 2 and l_z = 3 the length is 3, so m_x = 10·9/24 = 3.75
            // kNm/m beside a mean of 15 kN/m. With l_z not above l the length is l, which gives
            // 10·4/24 = 1.67.
            const double length = r.l_z > l && l > 0.001 ? r.l_z : l;
            const double m_x = l > 0.001 ? (r.p_ze - r.p_za) * length * length / (12.0 * l) : 0.0;
            File_Printf(f, "      aus p╬\\za╬r,p╬\\ze╬r  ê  p╬\\z╬r = %.2lf kN/m  m╬\\x╬r = %.2lf kNm/m\n",
                        (r.p_za + r.p_ze) / 2.0, m_x);
        }
    }
    if (long_introduction)
        File_Printf(f, "  ╬SLasteinzugslänge der Vertikallast  l╬\\z╬r╬S ≥ l╬\\w╬r\n");
    File_Printf(f, "\n");
}

void List_Perpendicular(FILE *f, const Wall_Model &m)
{
    if (!m.perpendicular_on || m.perpendicular_count < 1)
        return;
    // The same rows serve two cases: a held wall lists them with the height in value_2, a wall
    // below SUPPORT_TWO_SIDED as parapet loads without a height.
    const bool held = m.support_kind >= SUPPORT_TWO_SIDED;
    File_Printf(f, "%s", held ? " ╬HHorizontallasten senkrecht zur Wand:\n" : " ╬HBrüstungslasten:\n");
    for (int i = 0; i < m.perpendicular_count && i < WALL_LOAD_ROWS; ++i) {
        const Load_Row &r = m.perpendicular_loads[i];
        if (!Present(r.value))
            continue;
        Row_Head(f, i + 1, r.name);
        File_Printf(f, "╬r  p╬\\y╬r = %.2lf kN/m", r.value);
        if (held)
            File_Printf(f, "  bei  h = %.2lf m", r.value_2);
        Kind_Text(f, r.kind, r.category, m);
        File_Printf(f, "\n");
    }
    File_Printf(f, "\n");
}

void List_Beam_Loads(FILE *f, const Wall_Model &m)
{
    const int kind = m.beam_kind;
    // The range test also protects Headings, whose entry 0 is null.
    if (kind < BEAM_DOWNSTAND || kind > BEAM_TWO_GIRDERS || m.beam_load_count < 1)
        return;
    static const char *const Headings[4] = {nullptr, " ╬HLasten aus Unterzügen╬r:\n", " ╬HLasten aus Trägern╬r:\n",
                                            " ╬HLasten aus zwei Trägern parallel zur Wand╬r:\n"};
    File_Printf(f, "%s", Headings[kind]);
    if (m.options && m.options->check_planned_eccentricity)
        File_Printf(f,
                    "  ╬SLasten aus einzelnen %s werden beim Nachweis der planmäßigen Exzentrizitäten in "
                    "Wandlängsrichtung nicht berücksichtigt!\n",
                    kind == BEAM_DOWNSTAND ? "Unterzügen" : "Trägern");
    for (int i = 0; i < m.beam_load_count && i < WALL_LOAD_ROWS; ++i) {
        const Load_Row &r = m.beam_loads[i];
        // A row of two girders stays when either load is present; for the other kinds value_2 is
        // not looked at.
        if (!Present(r.value) && !(kind == BEAM_TWO_GIRDERS && Present(r.value_2)))
            continue;
        Row_Head(f, i + 1, r.name);
        File_Printf(f, "╬r");
        if (kind == BEAM_TWO_GIRDERS) {
            File_Printf(f, " F╬\\z1╬r = %.2lf kN, F╬\\z2╬r = %.2lf kN", r.value, r.value_2);
        } else {
            File_Printf(f, " F╬\\z╬r = %.2lf kN", r.value);
            // The width is in centimetres, hence the factor 100: 50 kN on 25 cm give 200 kN/m. The
            // bound also keeps a zero width out of the division.
            if (m.beam_width_1 > 0.1)
                File_Printf(f, "  ê  F╬\\z╬r' = %.2lf kN/m", 100.0 * r.value / m.beam_width_1);
        }
        Kind_Text(f, r.kind, r.category, m);
        File_Printf(f, "\n");
    }
    File_Printf(f, "\n");
}

void List_Parallel(FILE *f, const Wall_Model &m)
{
    if (!m.parallel_on || m.parallel_count < 1)
        return;
    File_Printf(f, " ╬HHorizontallasten parallel zur Wand:\n");
    for (int i = 0; i < m.parallel_count && i < WALL_LOAD_ROWS; ++i) {
        const Load_Row &r = m.parallel_loads[i];
        if (!Present(r.value))
            continue;
        Row_Head(f, i + 1, r.name);
        File_Printf(f, "╬r  F╬\\x╬r = %.2lf kN  bei  h = %.2lf m", r.value, r.value_2);
        Kind_Text(f, r.kind, r.category, m);
        File_Printf(f, "\n");
    }
    File_Printf(f, "\n");
}

// Wind has one kind for the whole block, not one per row. A value other than design or permanent
// reads as variable.
void Wind_Kind_Text(FILE *f, const Wall_Model &m)
{
    if (m.wind_kind == LOAD_KIND_DESIGN)
        File_Printf(f, "   Designlast (ständig)");
    else if (m.wind_kind == LOAD_KIND_PERMANENT)
        File_Printf(f, "   ständige Einwirkung");
    else {
        File_Printf(f, "   veränderliche Einwirkung");
        if (!(m.options && m.options->no_partial_factors))
            File_Printf(f, " (Kat. W)");
    }
}

// One side's pressure and suction lines; the prefix becomes blanks after the
// first line.  unit is "kN/m" or "kN/m²"; axis 'x' or 'y'.
void Wind_Side_Lines(FILE *f, const Wall_Model &m, std::string &prefix, char axis, const char *unit, double pressure,
                     double suction)
{
    if (Present(pressure)) {
        File_Printf(f, "%s Winddruck  w╬\\%c╬r =  %.2lf %s", prefix.c_str(), axis, pressure, unit);
        Wind_Kind_Text(f, m);
        File_Printf(f, "\n");
        // Both callers pass a prefix of 20 characters, so 20 blanks keep the next line in the same
        // column.
        prefix.assign(20, ' ');
    }
    if (Present(suction)) {
        File_Printf(f, "%s Windsog    w╬\\%c╬r = %.2lf %s", prefix.c_str(), axis, suction, unit);
        Wind_Kind_Text(f, m);
        File_Printf(f, "\n");
    }
}

// Returns true when the wind block was written.
bool List_Wind(FILE *f, const Wall_Model &m)
{
    if (!m.wind_on || (m.wind_mode_longitudinal <= 0 && m.wind_mode_transverse <= 0))
        return false;
    File_Printf(f, " ╬HWindlasten:╬r\n");
    if (m.wind_mode_longitudinal > 0) {
        std::string prefix = "  parallel zur Wand ";
        Wind_Side_Lines(f, m, prefix, 'x', "kN/m", m.wind_pressure_longitudinal, m.wind_suction_longitudinal);
    }
    if (m.wind_mode_transverse > 0) {
        std::string prefix = "  senkrecht zur Wand";
        const double p = m.wind_pressure_transverse, s = m.wind_suction_transverse;
        Wind_Side_Lines(f, m, prefix, 'y', "kN/m²", p, s);
        const double l = m.derived.calc_length, l_y = m.load_introduction_length;
        // The factor needs a wind load it can apply to and a usable wall length; l_y = 6 and l = 4
        // give 1.500.
        if ((Present(p) || Present(s)) && l_y > l && l > 0.001)
            File_Printf(f, "%s Lasteinzugslänge l╬\\y╬r = %.3lf m > l╬\\w╬r  ê  Lastfaktor l╬\\y╬r/l╬\\w╬r = %.3lf\n",
                        prefix.c_str(), l_y, l_y / l);
    }
    const int level = m.print_control.wind_protocol;
    const bool tool = m.wind_mode_transverse == 1 || m.wind_mode_longitudinal == 1;
    if (level > 0 && tool) {
        // The open table is ended before the protocols and a plain frame is begun after them, so
        // List_Loads still leaves an open block behind. The protocols get the print level lowered
        // by one: 1 arrives as 0.
        RBL_Write_Table_End(f);
        if (m.wind_mode_transverse == 1)
            List_Wind_Protocol(f, m, 1, level - 1, m.norm_choice);
        if (m.wind_mode_longitudinal == 1)
            List_Wind_Protocol(f, m, 0, level - 1, m.norm_choice);
        File_Printf(f, "%s", RBL_PLAIN_FRAME_HEAD);
    }
    return true;
}

}  // namespace

void List_Loads(FILE *f, intptr_t user)
{
    const Wall_Model *mp = reinterpret_cast<const Wall_Model *>(user);
    if (!f || !mp)
        return;
    const Wall_Model &m = *mp;
    // The order of the calls is the order on the page. The static systems come out even when the
    // loads are switched off.
    List_Static_Systems(f, m);
    if (!m.print_control.loads)
        return;
    List_Slab_Loads(f, m);
    List_Self_Weight(f, m);
    List_Head_Loads(f, m);
    List_Perpendicular(f, m);
    List_Beam_Loads(f, m);
    List_Parallel(f, m);
    if (List_Wind(f, m))
        File_Printf(f, "\n");
}
