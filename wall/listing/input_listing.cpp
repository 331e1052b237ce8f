// The input-data section of the wall listing (see input_listing.h).
#include "wall/listing/input_listing.h"

#include <cmath>

#include "common/output.h"
#include "masonry/options_listing.h"
#include "listing/listing_format.h"
#include "platform/widget_library.h"
#include "material/masonry_values.h"
#include "wall/listing/listing_blocks.h"
#include "wall/model/wall_model.h"

namespace {

// Support kind 0..3.
const char *const Support_Texts[4] = {
    "freistehende",
    "zweiseitig gehaltene",
    "dreiseitig gehaltene",
    "vierseitig gehaltene",
};

// The wall of each situation 0..8 with its suffixes, written in this order.
struct Situation_Text {
    const char *wall;
    bool line_break, roof_storey, ground_storey, cantilever_slab;
};
const Situation_Text Situation_Texts[9] = {
    {"Innenwand", false, false, false, false}, {"Außenwand", false, false, false, false},
    {"Innenwand", false, true, false, false},  {"Außenwand", false, true, false, false},
    {"Wand", false, false, false, true},       {"Wand", true, true, false, true},
    {"Außenwand", false, false, true, false},  {"Innenwand", false, false, true, false},
    {"Wand", false, false, true, true},
};

// The picture of a row of beams: [beam kind 1, 2 with pad, 2 without pad]
// by [spacing given, single beam].
const char *Beam_Picture(int kind, int pad_on, bool spaced)
{
    if (kind == BEAM_DOWNSTAND)
        return spaced ? "uzug1.ocm" : "uzug3.ocm";
    if (pad_on)
        return spaced ? "uzug2a.ocm" : "uzug2b.ocm";
    return spaced ? "uzug2.ocm" : "uzug4.ocm";
}

void List_Dimensions(FILE *f, const Wall_Model &m)
{
    File_Printf(f, " ╬HAbmessungen:\n");
    const bool held = m.support_kind >= SUPPORT_TWO_SIDED;
    const int kind = m.support_kind >= SUPPORT_FREE_STANDING && m.support_kind <= SUPPORT_FOUR_SIDED
                         ? m.support_kind
                         : SUPPORT_FREE_STANDING;
    const int situation = Is_Wall_Situation(m.situation) ? m.situation : SITUATION_MIDDLE_MIDDLE;
    const Situation_Text &s = Situation_Texts[situation];
    if (held)
        File_Printf(f, " %s %s", Support_Texts[kind], s.wall);
    else
        File_Printf(f, " %s Wand", Support_Texts[SUPPORT_FREE_STANDING]);
    if (m.situation > SITUATION_MIDDLE_LEFT) {
        if (s.line_break)
            File_Printf(f, "\n");
        if (s.roof_storey)
            File_Printf(f, " im Dachgeschoss");
        if (s.ground_storey)
            File_Printf(f, " im Erdgeschoss");
        if (s.cantilever_slab)
            File_Printf(f, " mit Kragdecke");
    }
    File_Printf(f, "\n");
    File_Printf(f, " Wandlänge l╬\\w╬r = %.3lf m\n", m.wall_length);
    File_Printf(f, " Wandhöhe  h╬\\w╬r = %.3lf m", m.derived.clear_height);
    if (held)
        File_Printf(f, " (lichte Geschosshöhe)");
    File_Printf(f, "\n");
    File_Printf(f, " Wanddicke d╬\\w╬r = %.1lf cm\n", m.derived.calc_thickness);
}

void List_Material(FILE *f, const Wall_Model &m)
{
    const int norm = Norm_Code(m.norm_choice);
    File_Printf(f, " ╬HMaterialdaten");
    if (m.options && m.options->free_parameters)
        File_Printf(f, " (selbst definiert)");
    File_Printf(f, ":\n");
    if (!m.options)
        return;
    Print_Masonry_Material(f, m.options, norm);
    if (m.options->gamma_situation == MASONRY_SITUATION_TYPED)
        Print_Masonry_Safety(f, m.options, norm);
}

void List_Beams(FILE *f, const Wall_Model &m)
{
    const int kind = m.beam_kind;
    Wall_New_Text_Block(f);
    static const char *const Headings[4] = {nullptr, " ╬HUnterzüge:\n", " ╬HTräger:\n",
                                            " ╬HZwei Träger parallel zur Wand:\n"};
    File_Printf(f, "%s", Headings[kind]);
    const bool spaced = m.beam_spacing > 0.001;
    const bool eccentric = std::fabs(m.beam_eccentricity) > 0.001;
    if (kind <= BEAM_GIRDER) {
        if (spaced)
            File_Printf(f, " Abstand a╬\\uz╬r = %.3lf m\n", m.beam_spacing);
        else
            File_Printf(f, " Abstand a╬\\uz╬r = ∞ (nur 1 %s)\n", kind == BEAM_DOWNSTAND ? "Unterzug" : "Träger");
        File_Printf(f, " Abst. vom linken Wandende a╬\\1╬r = %.1lf cm\n", m.beam_offset);
    }
    if (kind == BEAM_DOWNSTAND) {
        File_Printf(f, " Steghöhe h╬\\uz╬r = %.1lf cm\n", m.beam_web_height);
        File_Printf(f, " Stegbreite b╬\\uz╬r = %.1lf cm\n", m.beam_width_1);
    } else if (kind == BEAM_GIRDER) {
        File_Printf(f, " Lagerbreite b╬\\uz╬r = %.1lf cm\n", m.beam_width_1);
    } else {
        File_Printf(f, " Lagerbreiten b╬\\1╬r = %.1lf cm  b╬\\2╬r = %.1lf cm\n", m.beam_width_1, m.beam_width_2);
    }
    if (kind <= BEAM_GIRDER) {
        if (std::fabs(m.beam_eccentricity) < 0.001)
            File_Printf(f, " keine Lastausmitte (e╬\\uz╬r = 0)\n");
        else
            File_Printf(f, " Lastausmitte e╬\\uz╬r = %.1lf cm\n", m.beam_eccentricity);
    }
    if (m.spread_angle < 0.001)
        File_Printf(f, " keine Lastausbreitung (║ = 90°)\n");
    else
        File_Printf(f, " Lastausbreitung unter ║ = %.0lf°\n", m.spread_angle);
    if (kind == BEAM_GIRDER && m.load_pad_on) {
        File_Printf(f, " Lastpolster mit f╬\\k╬r = %.2lf N/mm²\n", m.pad_fk);
        File_Printf(f, " Polsterdicke h╬\\uz╬r = %.1lf cm\n", m.beam_web_height);
    }
    if (!m.print_control.graphic_notes)
        return;
    Wall_Begin_Beside(f);
    if (kind <= BEAM_GIRDER)
        Wall_Picture_Block(f, eccentric ? 12.0 : 9.0, kind == BEAM_DOWNSTAND ? 4.0 : 3.5,
                           Beam_Picture(kind, m.load_pad_on, spaced));
    else
        Wall_Picture_Block(f, 6.0, 3.0, "uzug5.ocm");
    Wall_End_Beside(f);
}

}  // namespace

void List_Input_Data(FILE *f, intptr_t user)
{
    const Wall_Model *mp = reinterpret_cast<const Wall_Model *>(user);
    if (!f || !mp)
        return;
    const Wall_Model &m = *mp;
    const Print_Control_Block &pc = m.print_control;

    RBL_Write_Table_End(f);
    RBL_setMarginsCM(f, 1, 0.0f, 0.0f);
    RBL_setYPositionCM(f, 1, -0.6f);
    RBL_storeYPosition(f, 6);
    File_Printf(f, "%s", RBL_PLAIN_FRAME_HEAD);

    if (pc.dimensions)
        List_Dimensions(f, m);
    if (pc.material)
        List_Material(f, m);
    if (pc.graphic_notes && (pc.dimensions || pc.loads)) {
        static const char *const Support_Pictures[4] = {"lasten0.ocm", "lasten1.ocm", "lasten2.ocm", "lasten3.ocm"};
        const int kind = m.support_kind >= SUPPORT_FREE_STANDING && m.support_kind <= SUPPORT_FOUR_SIDED
                             ? m.support_kind
                             : SUPPORT_FREE_STANDING;
        Wall_Begin_Beside(f);
        Wall_Picture_Block(f, 8.0, 4.5, Support_Pictures[kind]);
        Wall_End_Beside(f);
    }
    if (pc.loads && m.beam_kind >= BEAM_DOWNSTAND && m.beam_kind <= BEAM_TWO_GIRDERS)
        List_Beams(f, m);
}
