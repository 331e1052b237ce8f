// The static-systems and parameters part of the wall listing (see
// static_systems_listing.h).
#include "wall/listing/static_systems_listing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "annex/active_annex.h"
#include "common/geometry.h"
#include "common/output.h"
#include "masonry/options_listing.h"
#include "listing/listing_format.h"
#include "platform/widget_library.h"
#include "wall/listing/listing_blocks.h"
#include "wall/listing/static_sketches.h"
#include "wall/model/wall_model.h"

namespace {

enum { STOREY_UPPER = 0, STOREY_MIDDLE = 1, STOREY_LOWER = 2, LINE_LEFT = 0 };

bool Is_Left_Line(int s) { return s == 1 || s == 3 || s == 6; }
bool Is_Right_Line(int s) { return s == 4 || s == 5 || s == 8; }

// The walls of the left wall line whose bearing depths are tested for a
// partial support, with their labels, top to bottom: [situation 1, 3, 6].
struct Tested_Wall {
    int storey;
    const char *label;
};
struct Tested_Walls {
    int situation;
    Tested_Wall walls[3];   // label NULL: not tested
};
const Tested_Walls Partial_Support_Walls[3] = {
    {1,
     {{STOREY_UPPER, " Wand über Decke j:"},
      {STOREY_MIDDLE, " Wand unter Decke j:"},
      {STOREY_LOWER, " Wand unter Decke k:"}}},
    {3, {{STOREY_UPPER, " Wand unter Dach:"}, {STOREY_MIDDLE, " Wand unter Decke j:"}, {STOREY_LOWER, nullptr}}},
    {6, {{STOREY_UPPER, nullptr}, {STOREY_MIDDLE, " Wand über Decke k:"}, {STOREY_LOWER, " Wand unter Decke k:"}}},
};

const Tested_Walls *Tested_For(int situation)
{
    for (const Tested_Walls &t : Partial_Support_Walls)
        if (t.situation == situation)
            return &t;
    return nullptr;
}

bool Head_Differs(const Wall_Model &m, int storey)
{
    return std::fabs(m.bearing_depth[storey][0] - m.wall_thickness[storey][LINE_LEFT]) > 0.001;
}
bool Foot_Differs(const Wall_Model &m, int storey)
{
    return std::fabs(m.bearing_depth[storey][1] - m.wall_thickness[storey][LINE_LEFT]) > 0.001;
}

bool Partial_Support(const Wall_Model &m, const Masonry_Design_Options &o, bool ec6)
{
    if (!ec6 || o.partial_bearing_depth >= 0.001)
        return false;
    const Tested_Walls *t = Tested_For(m.situation);
    if (!t)
        return false;
    for (const Tested_Wall &w : t->walls)
        if (w.label && (Head_Differs(m, w.storey) || Foot_Differs(m, w.storey)))
            return true;
    return false;
}

// ", h╬\o╬r = ..." and ", h╬\u╬r = ..." parts of a height line.
void Height_Line(FILE *f, const char *head, double h, double above, double below, bool exact)
{
    const bool plural = exact && (above > 0.001 || below > 0.001);
    File_Printf(f, "%s%s: h = %.3lf m", head, plural ? "n" : "", h);
    if (exact) {
        if (above > 0.001)
            File_Printf(f, ", h╬\\o╬r = %.3lf m", above);
        if (below > 0.001)
            File_Printf(f, ", h╬\\u╬r = %.3lf m", below);
    }
    File_Printf(f, "\n");
}

// The clear heights above and below the wall under EC 6, by its storey.
void Ec6_Clear_Heights_Beside(const Wall_Model &m, double *above, double *below)
{
    const double *c = m.derived.ec6_clear_height;
    *above = *below = 0.0;
    if (m.level_index == STOREY_MIDDLE) {
        *above = c[STOREY_UPPER];
        *below = c[STOREY_LOWER];
    } else if (m.level_index == STOREY_UPPER) {
        *below = c[STOREY_MIDDLE];
    } else {
        *above = c[STOREY_MIDDLE];
    }
}

void Frame_Block(FILE *f, const Wall_Model &m, const Masonry_Design_Options &o, bool ec6)
{
    const Wall_Derived_Geometry &d = m.derived;
    File_Printf(f, " ╬Hstatisches Ersatzsystem (für Momente aus Deckenlast):\n");
    if (Is_Left_Line(m.situation))
        File_Printf(f, " Einfeldrahmen l╬\\1╬r = %.3lf m\n", m.span[0]);
    else if (Is_Right_Line(m.situation))
        File_Printf(f, " Einfeldrahmen mit Kragarm l╬\\2╬r = %.3lf m, l╬\\k╬r = %.3lf m\n", m.span[1], m.span[2]);
    else
        File_Printf(f, " Zweifeldrahmen l╬\\1╬r = %.3lf m, l╬\\2╬r = %.3lf m\n", m.span[0], m.span[1]);
    const bool exact = o.node_moment_rule == 0;
    Height_Line(f, " Geschosshöhe", d.calc_height, d.height_above, d.height_below, exact);
    if (ec6) {
        double above, below;
        Ec6_Clear_Heights_Beside(m, &above, &below);
        Height_Line(f, " lichte Höhe", d.clear_height, above, below, exact);
    }
}

void Wall_Thickness_Block(FILE *f, const Wall_Model &m, const Masonry_Design_Options &o, bool partial)
{
    const Wall_Derived_Geometry &d = m.derived;
    if (d.height_above > 0 || d.height_below > 0) {
        const bool above = d.height_above > 0.001, below = d.height_below > 0.001;
        File_Printf(f, " Wanddicke%s", above && below ? "n" : "");
        if (above)
            File_Printf(f, " d╬\\wo╬r = %.1lf cm", d.thickness_above);
        if (above && below)
            File_Printf(f, ",");
        if (below)
            File_Printf(f, " d╬\\wu╬r = %.1lf cm", d.thickness_below);
        File_Printf(f, "\n");
    }
    if (!partial)
        return;
    const bool plain = !m.slab_loads_reach_wall || o.centred_bearing == 1 || o.node_moment_rule != 0;
    File_Printf(f, "%s", plain ? " Auflagertiefen:\n" : " Auflagertiefen bei Teilauflagerung der Deckenplatten:\n");
    const Tested_Walls *t = Tested_For(m.situation);
    for (const Tested_Wall &w : t->walls) {
        if (!w.label)
            continue;
        const bool head = Head_Differs(m, w.storey), foot = Foot_Differs(m, w.storey);
        if (!head && !foot)
            continue;
        File_Printf(f, "%s", w.label);
        if (head)
            File_Printf(f, " a╬\\o╬r = %.1lf cm", m.bearing_depth[w.storey][0]);
        if (head && foot)
            File_Printf(f, ",");
        if (foot)
            File_Printf(f, " a╬\\u╬r = %.1lf cm", m.bearing_depth[w.storey][1]);
        File_Printf(f, "\n");
    }
}

void Support_Block(FILE *f, const Wall_Model &m, const Masonry_Design_Options &o)
{
    if (o.no_vertical_slab_transfer != 0)
        return;
    File_Printf(f, " ╬Hstatisches Ersatzsystem (für die Auflagerkraft):\n");
    const double l1 = m.span[0], l2 = m.span[1], lk = m.span[2];
    if (m.situation == SITUATION_UPPER_RIGHT) {
        if (l1 < 0.001)
            File_Printf(f, " Einfeldträger l╬\\2╬r = %.3lf m\n", l2);
        else
            File_Printf(f, " Zweifeldträger l╬\\1╬r = %.3lf m, l╬\\2╬r = %.3lf m\n", l1, l2);
    } else if (m.situation == SITUATION_MIDDLE_RIGHT || m.situation == SITUATION_LOWER_RIGHT) {
        if (l1 < 0.001)
            File_Printf(f, " Einfeldträger mit Kragarm l╬\\2╬r = %.3lf m, l╬\\k╬r = %.3lf m\n", l2, lk);
        else
            File_Printf(f,
                        " Zweifeldträger mit Kragarm\n     l╬\\1╬r = %.3lf m, l╬\\2╬r = %.3lf m, l╬\\k╬r = %.3lf m\n",
                        l1, l2, lk);
    } else {
        if (l2 < 0.001)
            File_Printf(f, " Einfeldträger l╬\\1╬r = %.3lf m\n", l1);
        else
            File_Printf(f, " Zweifeldträger l╬\\1╬r = %.3lf m, l╬\\2╬r = %.3lf m\n", l1, l2);
    }
}

typedef void (*Sketch)(FILE *, const Wall_Model &, double);

void Inline_Sketch(FILE *f, Sketch sketch, const Wall_Model &m, double scale)
{
    RBL_Write_Table_End(f);
    RBL_setYPositionCM(f, 1, -0.5f);
    sketch(f, m, scale);
    RBL_setYPositionCM(f, 1, -0.5f);
    File_Printf(f, "%s", RBL_PLAIN_FRAME_HEAD);
}

void Slab_And_Wind(FILE *f, const Wall_Model &m, const Masonry_Design_Options &o, double scale)
{
    const bool pictures = m.print_control.graphic_notes != 0;
    if (m.slab_loads_reach_wall) {
        if (o.node_moment_rule == 0) {
            File_Printf(f, " E-Modul der Decken E╬\\c╬r = %.0lf MN/m²", m.slab_e_modulus);
            const std::string name = Wall_Clean_Line_Text(
                std::string(m.slab_material_name, strnlen(m.slab_material_name, WALL_SLAB_MATERIAL_NAME)).c_str());
            if (!name.empty())
                File_Printf(f, " (Beton %s)", name.c_str());
            File_Printf(f, "\n");
        }
        if (pictures && o.no_vertical_slab_transfer == 0)
            Inline_Sketch(f, Plot_Support_System, m, scale);
    }
    if (!m.wind_on || (m.wind_mode_longitudinal <= 0 && m.wind_mode_transverse <= 0))
        return;
    File_Printf(f, " ╬Hstatisches Ersatzsystem (für Momente aus Windlast):\n");
    if (m.wind_mode_transverse > 0) {
        const int top = o.wind_restraint_top, bottom = o.wind_restraint_bottom;
        const char *fixity = top == 0 && bottom == 0       ? " gelenkig gelagerter"
                             : top == 100 && bottom == 100 ? " voll eingespannter"
                                                           : " teilweise eingespannter";
        File_Printf(f, " w╬\\y╬r:%s Einfeldträger der Länge h╬\\w╬r\n", fixity);
    }
    if (m.wind_mode_longitudinal > 0)
        File_Printf(f, " w╬\\x╬r: unten eingespannte Kragwand der Höhe h╬\\w╬r\n");
    if (pictures)
        Inline_Sketch(f, Plot_Wind_System, m, scale);
}

void Force_Model_Text(FILE *f, const Wall_Model &m, const Masonry_Design_Options &o, bool ec6, double scale)
{
    if (m.support_kind <= SUPPORT_FREE_STANDING) {
        File_Printf(f, " ╬Hstatisches Ersatzsystem:\n");
        File_Printf(f, " unten eingespannte Kragwand der Höhe h╬\\w╬r\n");
        return;
    }
    enum Block { FRAME, THICKNESS, SUPPORT, SYSTEM };
    Block next;
    bool marked_partial = false;
    const bool partial = Partial_Support(m, o, ec6);
    if (partial) {
        if (m.slab_loads_reach_wall && o.centred_bearing != 1) {
            next = FRAME;
            marked_partial = true;
        } else {
            File_Printf(f, " ╬HTeilauflagerung der Deckenplatten:\n");
            next = THICKNESS;
        }
    } else if (!m.slab_loads_reach_wall) {
        next = SYSTEM;
    } else if (o.centred_bearing == 1) {
        next = SUPPORT;
    } else {
        next = FRAME;
    }
    if (next == FRAME) {
        Frame_Block(f, m, o, ec6);
        next = marked_partial || !(o.centred_bearing == 1 || o.node_moment_rule != 0) ? THICKNESS : SUPPORT;
    }
    if (next == THICKNESS) {
        Wall_Thickness_Block(f, m, o, partial);
        next = m.slab_loads_reach_wall ? SUPPORT : SYSTEM;
    }
    if (next == SUPPORT) {
        Support_Block(f, m, o);
    } else {
        File_Printf(f, " ╬HSystem:\n");
        File_Printf(f, " Geschosshöhe h = %.3lf m\n", m.derived.calc_height);
    }
    const Wall_Derived_Geometry &d = m.derived;
    if (d.head_slab_thickness > 0.001 || d.foot_slab_thickness > 0.001)
        File_Printf(f, " Dicke der Massivdecken d╬\\po╬r = %.1lf cm  d╬\\pu╬r = %.1lf cm\n", d.head_slab_thickness,
                    d.foot_slab_thickness);
    Slab_And_Wind(f, m, o, scale);
}

void Main_Sketch(FILE *f, const Wall_Model &m, const Masonry_Design_Options &o, double scale)
{
    RBL_Write_Table_End(f);
    RBL_setYPositionCM(f, 1, -0.6f);
    RBL_restoreYPosition(f, 6);
    RBL_pushMargins(f);
    RBL_setMarginsChar(f, RBL_MARGINS_BESIDE, 1.0f, 0, 0, 0);
    if (!m.slab_loads_reach_wall || m.support_kind <= SUPPORT_FREE_STANDING)
        Plot_Basic_System(f, m, scale);
    else if (o.node_moment_rule != 0)
        Plot_Simplified_Node_Frame(f, m, scale);
    else
        Plot_Joint_Moment_System(f, m, scale);
    RBL_popMargins(f, 0);
    RBL_setYPositionCM(f, 4, 0.0f);
    RBL_setYPositionCM(f, 1, -0.6f);
    File_Printf(f, "%s", RBL_PLAIN_FRAME_HEAD);
}

void Detail_Picture(FILE *f, const char *caption, const char *picture)
{
    RBL_Write_Table_End(f);
    RBL_restoreYPosition(f, 6);
    RBL_pushMargins(f);
    RBL_setMarginsChar(f, RBL_MARGINS_BESIDE, 1.0f, 0, 0, 0);
    File_Printf(f, "%s", RBL_PLAIN_FRAME_HEAD);
    File_Printf(f, "%s", caption);
    RBL_Write_Table_End(f);
    RBL_setYPositionCM(f, 1, -0.6f);
    Wall_Picture_Block(f, 2.5, 2.5, picture);
    Wall_End_Beside(f);
}

// The options as the parameter part lists them for this wall: what does not
// apply is blanked so that the options writer leaves its lines out.
Masonry_Design_Options Options_For_Listing(const Wall_Model &m, const Masonry_Design_Options &o, bool ec6)
{
    Masonry_Design_Options c = o;
    if (m.support_kind == SUPPORT_FREE_STANDING) {
        c.check_unintended_horizontal = 0;
        c.foot_eccentricity = 0.0;
        c.node_moment_rule = -1;
        c.head_load_foot_share = 0.0;
        c.wind_restraint_top = c.wind_restraint_bottom = 0;
        c.insulation_strip_width = 0.0;
    } else {
        if (!m.wind_on)
            c.wind_restraint_top = c.wind_restraint_bottom = 0;
        if (m.support_kind < SUPPORT_TWO_SIDED || (m.slab_load_count < 1 && !m.slab_weight_on))
            c.node_moment_rule = -1;
        const bool left_line = Is_Left_Line(m.situation);
        if (!(ec6 && left_line)) {
            c.partial_bearing_depth = 0.0;
            c.insulation_strip_width = 0.0;
        }
    }
    return c;
}

void Parameter_Part(FILE *f, const Wall_Model &m, const Masonry_Design_Options &o, bool ec6)
{
    const Masonry_Design_Options shown = Options_For_Listing(m, o, ec6);
    const bool pictures = m.print_control.graphic_notes != 0;
    RBL_Write_Table_End(f);
    RBL_storeYPosition(f, 6);
    if (m.support_kind > SUPPORT_FREE_STANDING && std::fabs(shown.foot_eccentricity) > 0.01 && pictures)
        RBL_reserveSpaceCM(f, 3.0f);
    File_Printf(f, "%s", RBL_PLAIN_FRAME_HEAD);
    Print_Masonry_Calc_Options(f, &shown, ec6 ? NORM_EC6_NAD : NORM_DIN_1053_100, 0);
    if (!pictures)
        return;
    if (std::fabs(shown.foot_eccentricity) > 0.01)
        Detail_Picture(f, " Detail Wandfuß\n", "fuss_exz.ocm");
    if (shown.insulation_strip_width > 0.01)
        Detail_Picture(f, " Detail Wandkopf\n", "kopf_daemm.ocm");
}

}  // namespace

double Static_Sketch_Scale(const Wall_Model &m)
{
    const Wall_Derived_Geometry &d = m.derived;
    const double frame = Choose_Plot_Scale(d.span_left + d.span_right + d.span_cantilever,
                                           d.calc_height + (d.height_above + d.height_below) / 2.0, 5.5, 6.5, 0);
    const double beam = Choose_Plot_Scale(m.span[0] + m.span[1] + d.span_cantilever, 0.0, 6.0, 0.0, 0);
    return std::min(frame, beam);
}

void List_Static_Systems(FILE *f, const Wall_Model &m)
{
    if (!f)
        return;
    const bool ec6 = m.norm_choice == 1;
    if (ec6)
        (void)Get_EC6_Params();
    const double scale = Static_Sketch_Scale(m);
    Masonry_Design_Options none{};
    const Masonry_Design_Options &o = m.options ? *m.options : none;
    const Print_Control_Block &pc = m.print_control;

    RBL_Write_Table_End(f);
    RBL_setYPositionCM(f, 1, -0.6f);
    RBL_setYPositionCM(f, 1, -0.6f);
    RBL_storeYPosition(f, 6);
    if (pc.force_model && pc.graphic_notes)
        RBL_reserveSpaceCM(f, 8.0f);
    File_Printf(f, "%s", RBL_PLAIN_FRAME_HEAD);
    if (pc.force_model) {
        Force_Model_Text(f, m, o, ec6, scale);
        if (pc.graphic_notes)
            Main_Sketch(f, m, o, scale);
    }
    if (pc.check_parameters)
        Parameter_Part(f, m, o, ec6);
    RBL_Write_Table_End(f);
    RBL_setYPositionCM(f, 4, 0.0f);
    File_Printf(f, "%s", RBL_PLAIN_FRAME_HEAD);
}
