// The conclusion section of the results listing (wall/listing/conclusion_listing.h).
#include "wall/listing/conclusion_listing.h"

#include <cstdint>
#include <string>

#include "common/print_format.h"
#include "annex/ec6_group.h"
#include "platform/listing_words.h"
#include "wall/forces/check_summary.h"
#include "masonry/check_engine.h"
#include "wall/forces/combination_space.h"
#include "wall/listing/combination_names.h"
#include "wall/listing/listing_text.h"
#include "wall/model/wall_model.h"

namespace {

// The fault groups of the detail word: the group line and its items.
struct Fault_Item {
    uint32_t bit;
    const char *text;
};
struct Fault_Group {
    uint32_t mask;
    const char *line;
    Fault_Item items[3];
};
const Fault_Group Fault_Groups[] = {
    {DETAIL_COMPRESSION,
     " Drucknachweis:",
     {{DETAIL_COMPRESSION_FORCES, " - Schnittgrößen"},
      {DETAIL_COMPRESSION_REDUCTION, " - Abminderungsbeiwert"},
      {DETAIL_COMPRESSION_ECCENTRICITY, " - Ausmitte"}}},
    {DETAIL_PAD,
     " Lastpolster:",
     {{DETAIL_PAD_FORCES, " - Schnittgrößen"},
      {DETAIL_PAD_REDUCTION, " - Abminderungsbeiwert"},
      {DETAIL_PAD_ECCENTRICITY, " - Ausmitte"}}},
    {DETAIL_BUCKLING,
     " Knicknachweis:",
     {{DETAIL_BUCKLING_FORCES, " - Schnittgrößen"},
      {DETAIL_BUCKLING_REDUCTION, " - Abminderungsbeiwert"},
      {DETAIL_BUCKLING_ECCENTRICITY, " - Ausmitte"}}},
    {DETAIL_SHEAR,
     " Schubnachweis:",
     {{DETAIL_SHEAR_FORCES, " - Schnittgrößen"},
      {DETAIL_SHEAR_SECTION, " - rechn. Wanddicke/Wandlänge"},
      {DETAIL_SHEAR_ECCENTRICITY, " - Ausmitte"}}},
    {DETAIL_MIN_LOAD,
     " Nachweis der Mindestauflast:",
     {{DETAIL_MIN_LOAD_PRECONDITIONS, " - Voraussetzungen"}, {DETAIL_MIN_LOAD_RATIO, " - Mindestauflast"}, {0, ""}}},
};

// The visible width of the lines that name the governing check.
enum { CONCLUSION_LINE_WIDTH = 78 };

void Box_Line(FILE *listing) { Format_Fprintf(listing, " ╬{╬R%d}", 1280); }

// The line that names the governing combination: its check, place, row and
// design situation (or combination of the serviceability state).
void Governing_Line(FILE *listing, const Wall_Model &w)
{
    const int family = w.governing_family, place = w.governing_place;
    if (family < 0 || family >= WALL_SEARCH_FAMILIES || place < 0 || place >= WALL_SEARCH_PLACES)
        return;
    const Wall_Governing &g = w.governing[family][place];
    if (!g.searched || g.row < 0)
        return;
    // A check without rows of combinations (the partial-area pressure, the
    // minimum load, ...) may give the maximum or the failure: then no row
    // governs.
    if ((w.result_status & CHECK_FAILED) ? !g.failed : g.u < w.res_max_utilisation - 0.0005)
        return;
    // Two lines, no wider than the box's other lines.
    std::string check = " maßgebend: ";
    check += Check_Words(family, place);
    std::string combination = " ";
    combination += Combination_Name(w, Family_Table(family, place), g.row);
    combination += ", ";
    combination += Situation_Words(w, family, g);
    for (const std::string &text : {check, combination}) {
        Box_Line(listing);
        Format_Fprintf(listing, "%s \n", Cut_To_Width(text, CONCLUSION_LINE_WIDTH).c_str());
    }
}

}  // namespace

void List_Conclusion(FILE *listing, const Wall_Model &w)
{
    const Masonry_Design_Options &o = *w.options;
    const EC6_Record *ec6 = Listing_EC6_Record(w);
    const bool infos = w.print_control.with_infos;
    const uint32_t status = w.result_status, detail = w.result_detail;
    const double d = w.res_thickness;

    RBL_Write_Table_Start(listing, infos ? 1 : 0, infos ? 0 : 1, 0);
    std::fprintf(listing, "%s\n%s\n", infos ? " Fazit" : " ╬HFazit", RBL_EMPTY_HEAD_LINE);
    Format_Fprintf(listing, " ╬{╬R%d}\n", 3328);
    if (!(status & CHECK_FAILED)) {
        Box_Line(listing);
        Format_Fprintf(listing, " Maximale Ausnutzung U╬\\max╬r = %.3lf \n", w.res_max_utilisation);
        Governing_Line(listing, w);
        if (w.result_checks & REQUEST_MINIMUM_LOAD) {
            Box_Line(listing);
            Format_Fprintf(listing, " Nachweis der Mindestauflast erfüllt bei einer Auflagertiefe von a = %.1lf cm \n",
                           100.0 * w.min_load.bearing);
        }
    } else {
        Box_Line(listing);
        std::fputs(" ╬HFehler bei der Bemessung \n", listing);
        // Which check failed where, so that the engineer finds the row.
        for (const std::string &family : Failed_Check_Families(w)) {
            Box_Line(listing);
            Format_Fprintf(listing, " %s nicht erfüllt \n", family.c_str());
        }
        // A slenderness beyond the allowed one fails the design whatever the
        // utilisations: the reason stands beside the verdict.
        if (status & CHECK_SLENDERNESS) {
            Box_Line(listing);
            Format_Fprintf(listing, " Schlankheit ┼ = %.2lf > %.0lf  ê  Knicksicherheitsnachweis nicht zulässig \n",
                           w.res_slenderness, w.norm_choice == 1 && ec6 ? 27.0 : 25.0);
        }
        if (detail & DETAIL_FAULTS) {
            if (infos)
                for (const Fault_Group &g : Fault_Groups) {
                    if (!(detail & g.mask))
                        continue;
                    Box_Line(listing);
                    std::fputs(g.line, listing);
                    for (const Fault_Item &item : g.items)
                        if (item.bit & detail)
                            std::fputs(item.text, listing);
                    std::fputs(" - \n", listing);
                }
        }
        // The largest utilisation the tables list, also when a check failed
        // by a rule other than its utilisation: it is taken over the checks
        // that could be made (a row without resistance has none), and says so.
        Box_Line(listing);
        if (w.res_max_utilisation > 1.0)
            Format_Fprintf(listing, " Maximale Ausnutzung der geführten Nachweise U╬\\max╬r = %.3lf  >  1 \n",
                           w.res_max_utilisation);
        else
            Format_Fprintf(listing, " Maximale Ausnutzung der geführten Nachweise U╬\\max╬r = %.3lf \n",
                           w.res_max_utilisation);
        Governing_Line(listing, w);
    }

    const bool full_bearing = o.slab_full_bearing != 0;
    const bool buckling_hint = o.check_buckling && (status & CHECK_BUCKLING_FACTOR) && full_bearing &&
                               w.res_support_used == SUPPORT_TWO_SIDED && w.res_height_used > 0.0 &&
                               w.res_buckling_height / w.res_height_used < 0.999;
    const bool national = ec6 && ec6->national_rules;
    const bool node_limits = status & (RESULT_NODE_CORRECTED | RESULT_SLS_E_CUT);
    const bool hints = (status & CHECK_AREA_SMALL) || node_limits || buckling_hint || (full_bearing && national) ||
                       o.centred_bearing > 0 || o.check_basement || o.load_planes == 1 || o.load_planes == 2;
    if (hints) {
        Box_Line(listing);
        std::fputs(" ╬HBeachte:\n", listing);
        if (status & CHECK_AREA_SMALL) {
            Box_Line(listing);
            Format_Fprintf(listing,
                           " Gesamtfläche des Querschnitts A = %.0lf cm² < 400 cm²  ê  ╬Hnicht tragende Wand !! \n",
                           w.res_area);
        }
        if (buckling_hint) {
            const double a = d > 12.499 ? 2.0 / 3.0 * d : ec6 && national ? 10.0 : 8.5;
            Box_Line(listing);
            std::fputs(ec6 ? " Stahlbetondecke:" : " Flächig aufgelagerte Massivdecke:", listing);
            Format_Fprintf(listing, " Mindestauflagertiefe zur Berechnung der Knicklänge a = %.1lf cm ! \n", a);
        } else if (national && full_bearing) {
            Box_Line(listing);
            Format_Fprintf(listing, " Stahlbetondecke: Mindestauflagertiefe a = %.1lf cm ! \n",
                           d > 18.0 ? d / 3.0 + 4.0 : 10.0);
        }
        if (node_limits) {
            Box_Line(listing);
            std::fputs(" Begrenzung der Knotenmomente:\n", listing);
            Box_Line(listing);
            std::fputs(" Konstruktive Maßnahmen zur Vermeidung von Schäden infolge von Rissen im Mauerwerk "
                       "erforderlich ! \n",
                       listing);
        }
        if (o.centred_bearing > 0) {
            Box_Line(listing);
            std::fputs(o.centred_bearing == 2   ? " Die obere Decke ist zentriert auf der Wand zu lagern ! \n"
                       : o.centred_bearing == 3 ? " Die untere Decke ist zentriert auf der Wand zu lagern ! \n"
                                                : " Die Decken sind zentriert auf der Wand zu lagern ! \n",
                       listing);
        }
        if (o.check_basement) {
            Box_Line(listing);
            std::fputs(" Verkehrslast auf Geländeoberfläche q╬\\A╬r ≤ 5 kN/m╬/2╬r, keine Böschung ! \n", listing);
        }
        if (o.load_planes == 1 || o.load_planes == 2) {
            const bool perp = o.load_planes == 1;
            Box_Line(listing);
            std::fputs(perp ? " Die Berechnung wurde senkrecht zur Wandebene durchgeführt, \n"
                            : " Die Berechnung wurde parallel zur Wandebene durchgeführt, \n",
                       listing);
            Box_Line(listing);
            std::fputs(perp ? " die Tragfähigkeit parallel zur Wand ist ggf. zu prüfen ! \n"
                            : " die Tragfähigkeit senkrecht zur Wand ist ggf. zu prüfen ! \n",
                       listing);
        }
    }
    Format_Fprintf(listing, " ╬{╬R%d}\n", 1792);
    RBL_Write_Table_End(listing);
}
