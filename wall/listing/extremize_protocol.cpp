// The extremization protocol: tables of the group sets of every pass and of
// the final extremes, in the listing's paragraph form, one tab stop per
// value column.
#include "wall/listing/extremize_protocol.h"

#include <cmath>

#include "common/print_format.h"
#include "listing/paragraph.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"
#include "wall/forces/load_factors.h"
#include "wall/forces/load_groups.h"
#include "wall/model/wall_model.h"

namespace {

// Column names in component order (N, My, Vy, Mx, Vx).
const char *const Column_Names[FORCE_COMPONENTS] = {"N", "M╬\\y╬r", "V╬\\y╬r", "M╬\\x╬r", "V╬\\x╬r"};

enum { PLANES_ANY, PLANES_NOT_IN_PLANE_ONLY, PLANES_NOT_PERPENDICULAR_ONLY };

// One row of a table: its word, its quantity, its states at the head, the
// foot, mid-height and the pad (-1: none), and which load_planes drop it
// at head, foot and mid-height (the pad's My rows stay).
// low_n: the states are low-N states (Extreme_Set::low_n).
struct Protocol_Row {
    const char *format;
    int quantity;
    int state[4];
    int planes;
    int low_n;
};

const Protocol_Row Rows[] = {
    {"max %s", FORCE_N, {0, 2, 4, 6}, PLANES_ANY, 0},
    {"min %s", FORCE_N, {1, 3, 5, 7}, PLANES_ANY, 0},
    {"min %s", FORCE_MY, {9, 11, 13, 15}, PLANES_NOT_IN_PLANE_ONLY, 0},
    {"max %s", FORCE_MY, {8, 10, 12, 14}, PLANES_NOT_IN_PLANE_ONLY, 0},
    {"min %s", FORCE_VY, {45, 46, 47, -1}, PLANES_NOT_IN_PLANE_ONLY, 0},
    {"max %s", FORCE_VY, {42, 43, 44, -1}, PLANES_NOT_IN_PLANE_ONLY, 0},
    {"min %s", FORCE_MX, {23, 25, 27, -1}, PLANES_NOT_PERPENDICULAR_ONLY, 0},
    {"max %s", FORCE_MX, {22, 24, 26, -1}, PLANES_NOT_PERPENDICULAR_ONLY, 0},
    {"min %s", FORCE_VX, {39, 40, 41, -1}, PLANES_NOT_PERPENDICULAR_ONLY, 0},
    {"max %s", FORCE_VX, {36, 37, 38, -1}, PLANES_NOT_PERPENDICULAR_ONLY, 0},
    {"max %s + min N", FORCE_MY, {0, 1, 2, -1}, PLANES_NOT_IN_PLANE_ONLY, 1},
    {"min %s + min N", FORCE_MY, {3, 4, 5, -1}, PLANES_NOT_IN_PLANE_ONLY, 1},
    {"max %s + min N", FORCE_MX, {6, 7, 8, -1}, PLANES_NOT_PERPENDICULAR_ONLY, 1},
    {"min %s + min N", FORCE_MX, {9, 10, 11, -1}, PLANES_NOT_PERPENDICULAR_ONLY, 1},
};

const char *const Group_Titles[LOAD_GROUP_SETS] = {
    "Schnittgrößen aus Wandkopflasten\n",
    "Schnittgrößen aus Unterzügen oder Trägern\n",
    "Schnittgrößen aus Deckenlasten\n",
    "Schnittgrößen aus Wind\n",
    "Schnittgrößen aus Horizontallasten senkrecht zur Wandfläche\n",
    "Schnittgrößen aus Wandeigengewicht\n",
    "Schnittgrößen aus Horizontallasten parallel zur Wandfläche\n",
    "Summe der Schnittgrößenanteile\n",
};

bool Group_Present(const Wall_Model *m, int group)
{
    switch (group) {
    case GROUP_HEAD_LOADS: return m->head_load_count != 0;
    case GROUP_BEAMS: return m->beam_kind != BEAM_NONE && m->beam_load_count != 0;
    case GROUP_SLABS: return m->support_kind > SUPPORT_FREE_STANDING && (m->slab_load_count > 0 || m->slab_weight_on);
    case GROUP_WIND: return m->wind_on != 0;
    case GROUP_PERPENDICULAR: return m->perpendicular_on && m->perpendicular_count != 0;
    case GROUP_WALL_WEIGHT: return m->wall_weight_on != 0;
    case GROUP_PARALLEL: return m->parallel_on && m->parallel_count != 0;
    default: return true;
    }
}

// The pad states are filled whenever a girder bears through a pad: by the
// girder rows and, through the pad factor, by the other groups.  So the pad
// rows go with the pad, whether the beam table has rows or not.
bool Pad_Rows(const Wall_Model *m) { return m->beam_kind == BEAM_GIRDER && m->load_pad_on; }

bool Row_Written(const Protocol_Row &row, int load_planes, int location)
{
    if (location == 3)
        return row.state[3] >= 0;
    if (row.planes == PLANES_NOT_IN_PLANE_ONLY)
        return load_planes != 2;
    if (row.planes == PLANES_NOT_PERPENDICULAR_ONLY)
        return load_planes != 1;
    return true;
}

// Rows of one location of set s.
void Write_Rows(FILE *stream, const Extreme_Set &s, int load_planes, int location)
{
    const int columns = load_planes == 1 ? 3 : 5;
    for (const Protocol_Row &row : Rows) {
        if (!Row_Written(row, load_planes, location))
            continue;
        Paragraph_Printf(stream, row.format, Column_Names[row.quantity]);
        for (int c = 0; c < columns; c++) {
            // A group set is shown before its clean-up: a tiny negative
            // rest would read "-0.00".
            const double v = row.low_n ? s.low_n[c][row.state[location]] : s.value[c][row.state[location]];
            Paragraph_Printf(stream, " ╬t%.2lf", std::fabs(v) < 0.005 ? 0.0 : v);
        }
        Paragraph_Printf(stream, "\n");
    }
}

// Everything of a table after its title line.
void Write_Table_Body(FILE *stream, const Wall_Model *m, int load_planes, const Extreme_Set &s)
{
    const int columns = load_planes == 1 ? 3 : 5;
    Paragraph_Printf(stream, "oben");
    for (int c = 0; c < columns; c++)
        Paragraph_Printf(stream, " ╬t%s", Column_Names[c]);
    Paragraph_Printf(stream, "\n");
    Write_Rows(stream, s, load_planes, 0);
    Paragraph_Printf(stream, "unten");
    Paragraph_Printf(stream, "\n");
    Write_Rows(stream, s, load_planes, 1);
    Paragraph_Printf(stream, "mittig");
    Paragraph_Printf(stream, "\n");
    Write_Rows(stream, s, load_planes, 2);
    if (Pad_Rows(m)) {
        Paragraph_Printf(stream, "Polster\n");
        Write_Rows(stream, s, load_planes, 3);
    }
}

}  // namespace

void Write_Extremize_Protocol_Head(FILE *stream)
{
    if (!stream)
        return;
    RBL_Write_Table_Start(stream, 1, 0, 3);
    Format_Fprintf(stream, " Protokoll der Schnittgrößenextremierung\n");
    Format_Fprintf(stream, " Die Lastanteile werden einzeln extremiert, diese Werte werden anschließend je "
                           "Einwirkungsblock aufsummiert.\n");
    Format_Fprintf(stream, " Schlussendlich werden die Summen für das Gesamtergebnis extremiert.\n");
    Format_Fprintf(stream, " Kräfte in kN/m, Momente in kNm/m, Druckkräfte positiv.\n");
    RBL_Write_Caption_Table_End(stream);
    RBL_setYPositionCM(stream, 1, -0.5f);
}

void Write_Extremize_Pass_Block(FILE *stream, const Wall_Model *m, const Extremize_Run *run, int first, int sls,
                                int lead, const Extreme_Set *group_sets)
{
    if (!stream)
        return;
    Paragraph_End(stream);
    Paragraph_Set_Tab(2, 8.0);
    if (first)
        Paragraph_Printf(stream, "╬H%s\n", sls ? "Gebrauchstauglichkeit" : "Tragfähigkeit");
    if (lead >= 0 && lead < ACTION_CATEGORIES)
        Paragraph_Printf(stream, "╬HEinwirkung '%s' führend\n", Wall_Action_Category_Names[lead]);
    else
        Paragraph_Printf(stream, "╬Hständige Einwirkung\n");
    for (int g = 0; g < LOAD_GROUP_SETS; g++) {
        if (!Group_Present(m, g))
            continue;
        Paragraph_Printf(stream, "%s", Group_Titles[g]);
        Write_Table_Body(stream, m, run->load_planes, group_sets[g]);
    }
    Paragraph_End(stream);
}

void Write_Extremize_Total(FILE *stream, const Wall_Model *m, const Extremize_Run *run, const Extreme_Set *set)
{
    if (!stream)
        return;
    Paragraph_End(stream);
    Paragraph_Set_Tab(2, 8.0);
    Paragraph_Printf(stream, "╬HGesamt\n");
    Write_Table_Body(stream, m, run->load_planes, *set);
    Paragraph_Add_Space(0.5);
    Paragraph_End(stream);
}
