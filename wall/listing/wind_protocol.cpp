// The protocol of the wind tool in the wall listing (see wind_protocol.h).
#include "wall/listing/wind_protocol.h"

#include <algorithm>

#include "common/output.h"
#include "platform/listing_words.h"
#include "listing/listing_format.h"
#include "wall/model/wall_model.h"
#include "wall/forces/wind_load.h"

namespace {

const char *const Terrain_Names[WIND_TERRAIN_COUNT] = {
    "Nordseeinsel", "küstennah", "Geländekategorie II", "Binnenland", "Geländekategorie III", "Geländekategorie IV",
};
const char *const Surface_Names[3] = {"glatt", "rauh", "sehr rauh"};

// The text setting (style) of the text items that follow.
void Text_Setting(FILE *f, int setting) { File_Printf(f, " %d %d\n", RBL_ITEM_TEXT_SETTING, setting); }

// Text item " 2 x y «text»" of the drawing block.
void Item(FILE *f, double x, double y, const char *text)
{
    File_Printf(f, " %d %f %f «%s»\n", RBL_ITEM_TEXT, x, y, text);
}

void Basic_Data(FILE *f, const Wind_Sheet_Data &s, double q_ref)
{
    Text_Setting(f, 4);
    Item(f, 0.05, 0.35, "Basisdaten");
    Item(f, 0.065, 0.35, "Basisdaten");
    Text_Setting(f, 4);
    File_Printf(f, " %d %f %f «Windzone: %d»\n", RBL_ITEM_TEXT, 0.05, 1.0, s.wind_zone + 1);
    File_Printf(f, " %d %f %f «q    : %.2f kN/m²»\n", RBL_ITEM_TEXT, 0.05, 1.5, s.q_b);
    File_Printf(f, " %d %f %f «h+NN: %.0fm»\n", RBL_ITEM_TEXT, 0.05, 2.0, s.altitude);
    File_Printf(f, " %d %f %f «Faktor: %.3f»\n", RBL_ITEM_TEXT, 0.05, 2.5, s.altitude_factor);
    File_Printf(f, " %d %f %f «q    : %.2f kN/m²»\n", RBL_ITEM_TEXT, 0.05, 3.0, q_ref);
    Item(f, 0.05, 3.6, "Bodenrauigkeitsprofil:");
    const int t = s.terrain >= 0 && s.terrain < WIND_TERRAIN_COUNT ? s.terrain : -1;
    File_Printf(f, " %d %f %f «\"%s\"»\n", RBL_ITEM_TEXT, 0.05, 4.0, t >= 0 ? Terrain_Names[t] : "");
    Text_Setting(f, 3);
    Item(f, 0.25, 1.6, "ref");
    Item(f, 0.25, 3.1, "ref");
    Item(f, 0.25, 1.4, "o");
}

void Free_Standing_Block(FILE *f, Wind_Sheet_Data *work, const Wind_Tool_State &w, int side, double width,
                         double height)
{
    const Wind_Sheet_Data &s = *work;
    const double z = s.base_height + height;
    const double q = Peak_Velocity_Pressure(work, z);
    Text_Setting(f, 4);
    const char *type = side == 1 ? "Typ: freistehende Wand" : "Typ: freistehende Wand, Reibung";
    Item(f, 4.3, 0.35, type);
    Item(f, 4.315, 0.35, type);
    Item(f, 4.3, 0.75, side == 1 ? "nach DIN EN 1991-1-4 Abs. 7.4 / Tab. 7.9" : "nach DIN EN 1991-1-4 Abs. 7.5");
    Item(f, 4.3, 1.45, "Höhe Wandunterkante über Grund");
    Item(f, 4.3, 1.85, "Höhe der Wand");
    Item(f, 4.3, 2.25, "Länge der Wand");
    const int surface = std::clamp(s.surface, 0, 2);
    if (side == 1) {
        Item(f, 4.3, 2.65, "nachzuweisender Bereich");
        Item(f, 4.3, 3.05, "cp,net");
    } else {
        File_Printf(f, " %d %f %f «Oberfläche: %s    ê    cfr »\n", RBL_ITEM_TEXT, 4.3, 2.65, Surface_Names[surface]);
        Item(f, 4.3, 3.05, "Aref");
    }
    File_Printf(f, " %d %f %f «q(h)  =  q(%.2f)  =»\n", RBL_ITEM_TEXT, 4.3, 3.45, z);
    Item(f, 4.3, 3.95, side == 1 ? "q = q(h) * cp,net  = " : "q = q(h) * Aref * cfr / h = ");
    Text_Setting(f, 7);
    File_Printf(f, " %d %f %f «%.2f m»\n", RBL_ITEM_TEXT, 10.0, 1.45, s.base_height);
    File_Printf(f, " %d %f %f «%.2f m»\n", RBL_ITEM_TEXT, 10.0, 1.85, height);
    File_Printf(f, " %d %f %f «%.2f m»\n", RBL_ITEM_TEXT, 10.0, 2.25, width);
    if (side == 1) {
        // The chosen zone is 1-based; one outside the computed zones shows
        // the nearest one rather than values from beyond the table.
        const int zones = std::max(w.free_boundary_count - 1, 1);
        const int j = std::clamp(s.chosen_zone, 1, zones) - 1;
        File_Printf(f, " %d %f %f «%.2f < x < %.2f m»\n", RBL_ITEM_TEXT, 10.0, 2.65, w.free_boundary[j],
                    w.free_boundary[j + 1]);
        File_Printf(f, " %d %f %f «%.2f»\n", RBL_ITEM_TEXT, 10.0, 3.05, w.free_cp_net[j]);
        File_Printf(f, " %d %f %f «± %.2f kN/m²»\n", RBL_ITEM_TEXT, 10.0, 3.45, q);
        File_Printf(f, " %d %f %f «± %.2f kN/m²»\n", RBL_ITEM_TEXT, 10.0, 3.95, w.free_transverse);
    } else {
        File_Printf(f, " %d %f %f «%.2f»\n", RBL_ITEM_TEXT, 10.0, 2.65, Wind_Friction_Coefficient(surface));
        File_Printf(f, " %d %f %f «%.2f m²»\n", RBL_ITEM_TEXT, 10.0, 3.05, 2.0 * height * width);
        File_Printf(f, " %d %f %f «± %.2f kN/m²»\n", RBL_ITEM_TEXT, 10.0, 3.45, q);
        File_Printf(f, " %d %f %f «± %.2f kN/m»\n", RBL_ITEM_TEXT, 10.0, 3.95, w.free_longitudinal);
    }
}

void Building_Block(FILE *f, const Wind_Sheet_Data &s)
{
    File_Printf(f, "%d %f %f %%FONT%%\\DoroZeru.ocm\n", RBL_ITEM_PICTURE, 4.5, 0.1);
    Text_Setting(f, 4);
    Item(f, 9.7, 0.35, "Geometrie");
    Item(f, 9.715, 0.35, "Geometrie");
    static const char *const Labels[7] = {"h   =", "b   =", "d   =", "h   =", "h   =", "b   =", "b   ="};
    static const char *const Subscripts[7] = {"g", "g", "g", "u", "t", "l", "t"};
    static const double Ys[7] = {1.0, 1.4, 1.8, 2.5, 2.9, 3.5, 3.9};
    const double values[7] = {s.building_height, s.building_width, s.building_depth, s.area_bottom,
                              s.area_height,     s.area_offset,    s.area_length};
    Text_Setting(f, 4);
    for (int i = 0; i < 7; ++i)
        Item(f, 9.7, Ys[i], Labels[i]);
    Text_Setting(f, 9);
    for (int i = 0; i < 7; ++i)
        Item(f, 9.9, Ys[i] + 0.05, Subscripts[i]);
    Text_Setting(f, 7);
    for (int i = 0; i < 7; ++i)
        File_Printf(f, " %d %f %f «%6.2f m»\n", RBL_ITEM_TEXT, 10.55, Ys[i], values[i]);
}

double Overlap(double a0, double a1, double b0, double b1)
{
    return std::max(0.0, std::min(a1, b1) - std::max(a0, b0));
}

const char *Delta_Area_Sentence =
    " úA ist die gemeinsame Schnittfläche zwischen der belasteten Teilfläche und dem betrachteten Bereich.\n";

// The detailed tables; R_D and R_S come back.
void Detailed_Tables(FILE *f, Wind_Sheet_Data *work, Wind_Tool_State *state, int norm_choice, double *r_d, double *r_s)
{
    const Wind_Sheet_Data &s = *work;
    const Wind_Tool_State &w = *state;
    const double a_lo = s.area_offset, a_hi = s.area_offset + s.area_length;
    const double z_lo = s.area_bottom, z_hi = s.area_bottom + s.area_height;
    File_Printf(f, "%s\n 0 1 1\n ╬HBereiche nach%s╬r\n", RBL_SHOWTABLE,
                norm_choice == 1 ? " DIN EN 1991-1-4, 7.2.2 (Bild 7.5)" : " DIN 1055-4, 12.1.2 (Bild 4)");
    const bool right = s.area_offset > s.building_width - (s.area_offset + s.area_length);
    const char *side_name = right ? "rechts" : "links";
    File_Printf(f,
                " maßgebende Lastfälle: Druck = Wind von vorne; Zug = Wind von %s;   x läuft von links nach rechts\n",
                side_name);
    File_Printf(f, " 1 0 -1 -1 1\n6\n                   Bereich         c╬\\pe,10╬r    h/d      e\n");
    Set_Wind_Zones(work, state, 1);
    const double h_d = s.building_depth > 0 ? s.building_height / s.building_depth : 0.0;
    const double h_b = s.building_width > 0 ? s.building_height / s.building_width : 0.0;
    File_Printf(f, " Druck   ╬HD╬r:  %6.2f ≤ x ≤%6.2f   %6.2f   %6.2f\n", 0.0, s.building_width, w.zone_cpe[0], h_d);
    // The pressure strips are taken now: the suction zones replace them.
    const int strips = std::clamp(w.strip_count, 0, (int)WIND_MAX_STRIPS);
    double pressure[WIND_MAX_STRIPS], tops[WIND_MAX_STRIPS];
    for (int i = 0; i < strips; ++i)
        pressure[i] = w.strip_pressure[i][0], tops[i] = w.strip_top[i];
    Set_Wind_Zones(work, state, right ? 3 : 2);
    const int zones = std::clamp(w.zone_count, 1, (int)WIND_MAX_ZONES);
    for (int j = 0; j < zones; ++j) {
        const double lo = j ? w.zone_end[j - 1] : 0.0;
        if (j == 0)
            File_Printf(f, " ╬{╬L}Sog     ╬H%s╬r:  %6.2f ≤ x ≤%6.2f   %6.2f   %6.2f  %6.2fm\n", w.zone_name[j], lo,
                        w.zone_end[j], w.zone_cpe[j], h_b, std::min(2 * s.building_height, s.building_depth));
        else
            File_Printf(f, "         ╬H%s╬r:  %6.2f ≤ x ≤%6.2f   %6.2f\n", w.zone_name[j], lo, w.zone_end[j],
                        w.zone_cpe[j]);
    }
    RBL_Write_Table_End(f);

    File_Printf(f, "%s\n 0 1 2\n ╬HErmittlung der resultierenden Druckbeanspruchung╬r\n", RBL_SHOWTABLE);
    File_Printf(f, " Wind von vorne,  z läuft von Geländeoberkante nach oben\n%s", Delta_Area_Sentence);
    File_Printf(f, " 1 1 -1 -1 1\n10\n      z       q(D)     úA      úR\n      m      kN/m²     m²      kN\n");
    double sum_a = 0, sum_r = 0;
    const double width_d = Overlap(a_lo, a_hi, 0.0, s.building_width);
    for (int i = 0; i < strips; ++i) {
        const double lo = i ? tops[i - 1] : 0.0;
        File_Printf(f, " bis%6.2f ", tops[i]);
        if (tops[i] <= z_lo || lo >= z_hi) {
            File_Printf(f, "%7.3f    0.00    0.00\n", pressure[i]);
            continue;
        }
        const double da = width_d * Overlap(lo, tops[i], z_lo, z_hi);
        File_Printf(f, "%7.3f  %6.2f  %6.2f\n", pressure[i], da, pressure[i] * da);
        sum_a += da, sum_r += pressure[i] * da;
    }
    File_Printf(f, " ╬{╬L}              ▓ =  %6.2f  %6.2f\n%s\n", sum_a, sum_r, RBL_END_OF_TEXT);
    *r_d = sum_r;

    File_Printf(f, "%s\n 0 1 2\n ╬HErmittlung der resultierenden Sogbeanspruchung╬r\n", RBL_SHOWTABLE);
    File_Printf(f, " Wind von %s,  z läuft von Geländeoberkante nach oben\n%s", side_name, Delta_Area_Sentence);
    const char *n0 = w.zone_name[0], *n1 = w.zone_name[zones > 1 ? 1 : 0], *n2 = w.zone_name[zones > 2 ? 2 : 0];
    if (zones == 3) {
        File_Printf(f, " 2 1 -1 -1 3\n10 35 60\n");
        File_Printf(f, "                   Bereich ╬H%s╬r               Bereich ╬H%s╬r               Bereich ╬H%s╬r\n",
                    n0, n1, n2);
        File_Printf(f, "      z       q(%s)      úA      úR     q(%s)      úA      úR     q(%s)      úA      úR\n", n0,
                    n1, n2);
        File_Printf(f, "      m       kN/m²     m²      kN     kN/m²     m²      kN     kN/m²     m²      kN\n");
    } else if (zones == 2) {
        File_Printf(f, " 2 1 -1 -1 2\n10 35\n");
        File_Printf(f, "                   Bereich ╬H%s╬r               Bereich ╬H%s╬r\n", n0, n1);
        File_Printf(f, "      z       q(%s)      úA      úR     q(%s)      úA      úR\n", n0, n1);
        File_Printf(f, "      m       kN/m²     m²      kN     kN/m²     m²      kN\n");
    } else {
        File_Printf(f, " 1 1 -1 -1 1\n10\n      z       q(%s)      úA      úR\n      m       kN/m²     m²      kN\n",
                    n0);
    }
    sum_a = sum_r = 0;
    const int suction_strips = std::clamp(w.strip_count, 0, (int)WIND_MAX_STRIPS);
    for (int i = 0; i < suction_strips; ++i) {
        const double lo = i ? w.strip_top[i - 1] : 0.0;
        File_Printf(f, " bis%6.2f", w.strip_top[i]);
        for (int j = 0; j < zones; ++j) {
            const double x_lo = j ? w.zone_end[j - 1] : 0.0;
            const double p = w.strip_pressure[i][j];
            const double da = Overlap(a_lo, a_hi, x_lo, w.zone_end[j]) * Overlap(lo, w.strip_top[i], z_lo, z_hi);
            File_Printf(f, "  %7.3f  %6.2f  %6.2f", p, da, p * da);
            sum_a += da, sum_r += p * da;
        }
        File_Printf(f, "\n");
    }
    if (zones == 1)
        File_Printf(f, " ╬{╬L}               ▓ =  %6.2f  %6.2f\n", sum_a, sum_r);
    RBL_Write_Table_End(f);
    // The sum line is a table block of its own: closed before the next
    // block begins, as every block of a listing is.
    if (zones >= 2)
        File_Printf(f,
                    "%s\n257 -0.500\n%s\n0 1 0\n A = ▓ úA = %.2f m²;   R = ▓ úR = %.2f kN\n0 0 0 0 0\n"
                    "%s\n",
                    RBL_SETYPOS, RBL_SHOWTABLE, sum_a, sum_r, RBL_END_OF_TEXT);
    *r_s = sum_r;
}

}  // namespace

int List_Wind_Protocol(FILE *f, const Wall_Model &wall, int side, int detailed, int norm_choice)
{
    if (!f)
        return 0;
    // The protocol's own computation on a copy of the wall's side set.
    Wind_Sheet_Data work = side == 1 ? wall.wind.transverse : wall.wind.longitudinal;
    const Wind_Wall_Area area = Wind_Loaded_Area(wall, wall.load_introduction_length);
    Wind_Tool_State state{};
    state.free_standing = area.free_standing;
    state.loaded_width = area.width, state.loaded_height = area.height;
    const double width = area.width, height = area.height;
    // Brings q_b, the factor and q_ref up to date as the computation does.
    (void)Peak_Velocity_Pressure(&work, 0.0);
    const Wind_Sheet_Data &s = work;

    File_Printf(f, "%s\n1 0 0\n", RBL_SHOWGRAFIC);
    File_Printf(f, "%s",
                side == 1 ? " Protokoll der Windlastermittlung für Querbelastung\n"
                          : " Protokoll der Windlastermittlung für Längsbelastung\n");
    File_Printf(f, "0 0 0\n%d\n0 %.2f %.2f 0\n", RBL_GRAPHIC_WINDOW_ONLY, 15.0, 4.5);
    Basic_Data(f, s, s.q_ref);
    const bool free_standing = state.free_standing != 0;
    if (free_standing) {
        Calc_Wind_Resultants(&work, &state);
        Free_Standing_Block(f, &work, state, side, width, height);
    } else {
        Building_Block(f, s);
    }
    int last = File_Printf(f, " %d\n", RBL_ITEMS_END);
    if (!free_standing) {
        double r_d = 0, r_s = 0;
        if (detailed) {
            Detailed_Tables(f, &work, &state, norm_choice, &r_d, &r_s);
        } else {
            Calc_Wind_Resultants(&work, &state);
            r_d = state.pressure_resultant, r_s = state.suction_resultant;
            File_Printf(f,
                        "%s\n257 -0.500\n%s\n0 2 0\n Nach%s ergeben sich auf der Teilfläche die "
                        "resultierenden Windkräfte:\n",
                        RBL_SETYPOS, RBL_SHOWTABLE,
                        norm_choice == 1 ? " DIN EN 1991-1-4, 7.2.2" : " DIN 1055-4, 12.1.2");
            File_Printf(f, " ╬bDruck:╬r %.2f kN,  ╬bSog:╬r %.2f kN\n0 0 0 0 0\n%s\n%s\n257 -0.500\n", r_d, r_s,
                        RBL_END_OF_TEXT, RBL_SETYPOS);
        }
        if (side == 1) {
            File_Printf(f, "%s\n 0 1 0\n ╬bQuerbelastung der Wand╬r\n 0 0 -1 -1 0\n", RBL_SHOWTABLE);
            File_Printf(f, " ╬HDruck:╬r  q╬\\D╬r = %7.2f / (%6.2f *%6.2f) = ╬H%7.2f kN/m²╬r\n", r_d, width, height,
                        r_d / (width * height));
            File_Printf(f, " ╬HSog:╬r    q╬\\S╬r = %7.2f / (%6.2f *%6.2f) = ╬H%7.2f kN/m²╬r\n", r_s, width, height,
                        r_s / (width * height));
        } else {
            File_Printf(f, "%s\n 0 1 0\n ╬bLängsbelastung der Wand╬r\n 0 0 -1 -1 0\n", RBL_SHOWTABLE);
            File_Printf(f, " ╬HDruck:╬r  q╬\\D╬r = %7.2f /%6.2f = ╬H%7.2f kN/m╬r\n", r_d, height, r_d / height);
            File_Printf(f, " ╬HSog:╬r    q╬\\S╬r = %7.2f /%6.2f = ╬H%7.2f kN/m╬r\n", r_s, height, r_s / height);
        }
        last = File_Printf(f, "%s\n", RBL_END_OF_TEXT);
    }
    return last;
}
