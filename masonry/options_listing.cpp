// Listing lines of the masonry design options.  Every line goes out with
// the formatted write of the listing; the texts are the listing's own (code
// page 437 with the markup byte), and a text from outside the source (the
// catalogue's codes and names) only ever fills a "%s".
#include "masonry/options_listing.h"

#include <cmath>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec6_group.h"
#include "common/output.h"
#include "common/text_file.h"
#include "masonry/design_options.h"
#include "material/masonry_material.h"
#include "material/unit_catalogue.h"
#include "platform/gui_library.h"
#include "platform/listing_words.h"

namespace {

const char RAISED_DOT[] = "╬/.╬r";

// The design situations of the masonry partial factor (gamma_situation).
const char *const Situation_Names[] = {"normale", "außergewöhnliche", "Erdbeben-", "benutzerdefinierte"};

const char *Situation_Name(int s) { return s >= 0 && s <= 3 ? Situation_Names[s] : "normale"; }

const char *Or_Unknown(const char *name) { return name ? name : "?"; }

// The rule set a writer lists for: EC 6 with the annex's group, or DIN.
struct Rule_Set {
    int ec6;        // "E": the EC 6 group is there
    int national;   // "N": its national-rules flag
};

Rule_Set Rules_Of(int norm_code)
{
    Rule_Set r{0, 0};
    if (norm_code == NORM_EC6_NAD) {
        r.ec6 = 1;
        r.national = Get_EC6_Params()->national_rules != 0;
    }
    return r;
}

void Print_Density_Class(FILE *stream, const Masonry_Design_Options *p)
{
    if (CurOb_Application_Number() == 94)
        File_Printf(stream, " Steinrohdichteklasse %s\n", Or_Unknown(Masonry_Density_Name(p->density_class)));
}

// The strength values of free parameters and approved units.
void Print_Strengths(FILE *stream, const Masonry_Design_Options *p, const Rule_Set &r)
{
    File_Printf(stream, " Mauerwerksdruckfestigkeit f╬\\k╬r = %.2lf MN/m²\n", p->fk);
    if (p->e_modulus > 1)
        File_Printf(stream, " Elastizitätsmodul E╬\\M╬r = %.2lf MN/m²\n", p->e_modulus);
    if (p->fbk > 0.01)
        File_Printf(stream, " Steindruckfestigkeit f╬\\bk╬r = %.2lf MN/m²\n", p->fbk);
    if (p->fbz > 0.01)
        File_Printf(stream, " Steinzugfestigkeit f╬\\bz╬r = %.2lf MN/m²\n", p->fbz);
    if (p->fvk0 > 0.01)
        File_Printf(stream, " Haftscherfestigkeit f╬\\vk0╬r = %.2lf MN/m²\n", p->fvk0);
    if (p->check_flexural_tension) {
        if (!r.ec6 || r.national) {
            File_Printf(stream, " Biegefestigkeit (paral. Bruchebene) f╬\\xk1╬r wird berechnet\n");
            File_Printf(stream, " Biegefestigkeit (senkr. Bruchebene) f╬\\xk2╬r wird berechnet\n");
        } else {
            if (p->fxk1 > 0.01)
                File_Printf(stream, " Biegefestigkeit (paral. Bruchebene) f╬\\xk1╬r = %.2lf MN/m²\n", p->fxk1);
            if (p->fxk2 > 0.01)
                File_Printf(stream, " Biegefestigkeit (senkr. Bruchebene) f╬\\xk2╬r = %.2lf MN/m²\n", p->fxk2);
        }
    }
    File_Printf(stream, " Stoßfugen %svermörtelt\n", p->head_joint_unmortared ? "un" : "");
}

// The mortar of a catalogue unit without approval.
void Print_Catalogue_Mortar(FILE *stream, const Masonry_Design_Options *p)
{
    const char *name = Or_Unknown(Masonry_Mortar_Name(p->mortar_group));
    if (p->mortar_group >= 0 && p->mortar_group <= 4)
        File_Printf(stream, " Normalmauermörtel %s", name);
    else if (p->mortar_group == 5)
        File_Printf(stream, " Dünnbettmörtel");
    else if (p->mortar_group == 6 || p->mortar_group == 7)
        File_Printf(stream, " Leichtmauermörtel %s", name);
}

// The lines of the node and design switches, each with the flag that allows
// it; the first group only where the node-moment rule is listed.
struct Calc_Switches {
    bool half_live, permanent_unfav, centred, no_vertical, unreduced, hinged, foot;
    bool variable_unfav, no_factors, partial_bearing, insulation, foot_e, foot_share, wind;
};

Calc_Switches Switches_Of(const Masonry_Design_Options *p, const Rule_Set &r)
{
    // EC 6 with recommended values only does not apply the three load
    // switches; listing them would claim what the calculation did not do.
    const bool load_switches = !r.ec6 || r.national;
    Calc_Switches s{};
    s.half_live = load_switches && p->half_live_load_permanent;
    s.permanent_unfav = load_switches && p->permanent_unfavourable;
    s.centred = p->centred_bearing > 0;
    s.no_vertical = p->no_vertical_slab_transfer != 0;
    s.unreduced = p->node_moments_unreduced != 0;
    s.hinged = p->node_moment_rule == 0 && p->hinged_outer_bearing > 0;
    s.foot = p->node_moment_rule == 0 && p->foot_restrained;
    s.variable_unfav = load_switches && p->variable_unfavourable;
    s.no_factors = p->no_partial_factors != 0;
    s.partial_bearing = p->partial_bearing_depth > 0.01;
    s.insulation = p->insulation_strip_width > 0.01;
    s.foot_e = std::fabs(p->foot_eccentricity) > 0.01;
    s.foot_share = std::fabs(p->head_load_foot_share) > 0.01;
    s.wind = p->wind_restraint_top > 0 || p->wind_restraint_bottom > 0;
    return s;
}

void Print_Calc_Control(FILE *stream, const Masonry_Design_Options *p, const Rule_Set &r)
{
    const int n = p->check_compression || p->check_buckling ? 1 : p->check_planned_eccentricity;
    const bool node_rule = n == 1 && (p->node_moment_rule == 0 || p->node_moment_rule == 1);
    const Calc_Switches s = Switches_Of(p, r);
    const bool node_lines = node_rule && (s.half_live || s.permanent_unfav || s.centred || s.no_vertical ||
                                          s.unreduced || s.hinged || s.foot);
    const bool design_lines =
        s.variable_unfav || s.no_factors || s.partial_bearing || s.foot_e || s.foot_share || s.wind || s.insulation;
    if (!node_lines && !design_lines)
        return;

    File_Printf(stream, " ╬HBerechnungssteuerung:\n");
    if (p->load_planes == 1)
        File_Printf(stream, " Berechnung nur senkrecht zur Wandebene\n");
    else if (p->load_planes == 2)
        File_Printf(stream, " Berechnung nur parallel zur Wandebene\n");
    if (node_rule) {
        if (p->node_moment_rule == 1)
            File_Printf(stream, " Vereinfachte Berechnung der Knotenmomente (5%%-Regel)\n");
        else
            File_Printf(stream, " Genauere Berechnung der Knotenmomente\n");
        if (s.half_live)
            File_Printf(stream, " Wand-Decken-Knoten: halbe Nutzlast wie ständige Last\n");
        if (s.permanent_unfav)
            File_Printf(stream, " Wand-Decken-Knoten: ständige Last stets belastend (└╬\\G,inf╬r= └╬\\G,sup╬r)\n");
        if (s.centred)
            File_Printf(stream, " Wand-Decken-Knoten: zentrierte Deckenauflagerung%s\n",
                        p->centred_bearing == 2   ? " (oben)"
                        : p->centred_bearing == 3 ? " (unten)"
                                                  : "");
        if (s.no_vertical)
            File_Printf(stream, " Wand-Decken-Knoten: kein vertikaler Abtrag der Deckenlasten\n");
        if (s.hinged)
            File_Printf(stream, " Wand-Decken-Knoten: außen gelenkig gelagerte Decken%s\n",
                        p->hinged_outer_bearing == 2   ? " (links)"
                        : p->hinged_outer_bearing == 3 ? " (rechts)"
                                                       : "");
        if (s.foot)
            File_Printf(stream, " Wand-Decken-Knoten: Wandfuß im Erdgeschoss eingespannt\n");
        if (s.unreduced)
            File_Printf(stream, " Wand-Decken-Knoten: Knotenmomente nicht reduzieren\n");
    }
    if (s.variable_unfav)
        File_Printf(stream, " Bemessung: veränderliche Last stets belastend (└╬\\Q╬r > 0)\n");
    if (s.no_factors)
        File_Printf(stream, " Einwirkungskombinationen ohne Teilsicherheitsbeiwerte\n");
    if (s.partial_bearing)
        File_Printf(stream, " Deckenplatten mit a = %.1lf cm nur teilweise aufgelagert\n", p->partial_bearing_depth);
    if (s.insulation)
        File_Printf(stream, " Außenwand: Dämmstreifen wandinnenseitig mit e╬\\d╬r = %.1lf cm\n",
                    p->insulation_strip_width);
    if (s.foot_e)
        File_Printf(stream, " Wandfuß um e╬\\f╬r = %.1lf cm exzentrisch gelagert\n", p->foot_eccentricity);
    if (s.foot_share)
        File_Printf(stream, " Wandkopflasten: Exzentrische Lasten wirken zu %.0lf%% auch am Wandfuß\n",
                    p->head_load_foot_share * 100.0);
    if (s.wind)
        File_Printf(stream, " Windlastumlagerung w╬\\y╬r: Einspannung oben %d%%, unten %d%%\n", p->wind_restraint_top,
                    p->wind_restraint_bottom);
}

void Print_Unit_Sizes(FILE *stream, const Masonry_Design_Options *p)
{
    File_Printf(stream, " Steinabmessungen:\n");
    File_Printf(stream, "  Länge l╬\\St╬r = %.0lf mm\n", p->block_length);
    File_Printf(stream, "  Höhe h╬\\St╬r = %.0lf mm\n", p->block_height);
    File_Printf(stream, "  Überbindemaß ü╬\\St╬r = %.0lf mm\n", p->bond_overlap);
}

// The lines other hosts than the wall program add to the parameters.
void Print_Other_Host_Options(FILE *stream, const Masonry_Design_Options *p, const Rule_Set &r, int application)
{
    if (p->oblique_bending && p->check_compression)
        File_Printf(stream, " schiefe Biegung berücksichtigen\n");
    if (p->plate_length > 0.001 && p->plate_width > 0.001) {
        File_Printf(stream, " Lagerplatte:\n");
        File_Printf(stream, "  Länge l╬\\1╬r = %.1lf mm\n", p->plate_length * 10.0);
        File_Printf(stream, "  Breite d╬\\1╬r = %.1lf mm\n", p->plate_width * 10.0);
        File_Printf(stream, "  Ausmitte e╬\\1╬r = %.2lf cm\n", p->plate_eccentricity);
        File_Printf(stream, "  Abstand des Lagerplattenrands\n");
        File_Printf(stream, "    vom Wandende a╬\\1╬r = %.3lf m\n", p->plate_edge_distance * 0.01);
    }
    if (r.ec6 && p->gable_wall)
        File_Printf(stream, " Giebelwand mit ║ < 60°\n");
    if (p->check_basement) {
        File_Printf(stream, " ╬HGrenzlastnachweis:\n");
        File_Printf(stream, " Anschüttunghöhe h╬\\A╬r = %.3lf m\n", p->backfill_height);
        File_Printf(stream, " Anschüttwichte └╬\\A╬r = %.1lf kg/m╬/3╬r\n", p->soil_weight);
        if (r.national)
            File_Printf(stream, " Erddruckbeiwert k╬\\gh╬r = %.2lf\n", p->earth_pressure_coefficient);
    }
    if (p->check_shear && p->ignore_fvk0) {
        File_Printf(stream, " Haftscherfestigkeit f╬\\vk0╬r im");
        if (application == 100)
            File_Printf(stream, "\n ");
        File_Printf(stream, " Schubnachweis nicht ansetzen\n");
    }
    if (!r.ec6 && p->check_flexural_tension)
        Print_Unit_Sizes(stream, p);
}

}  // namespace

void Print_Masonry_Material(FILE *stream, const Masonry_Design_Options *p, int norm_code)
{
    const Rule_Set r = Rules_Of(norm_code);
    if (!p->free_parameters) {
        if (p->catalogue_unit < 0) {
            File_Printf(stream, " Mauerwerk aus %s (%s)", Or_Unknown(Masonry_Kind_Name(p->block_kind)),
                        Or_Unknown(Masonry_Sort_Name(p->block_sort)));
            if (p->bonded_masonry)
                File_Printf(stream, ", Verbandsmwk.");
            File_Printf(stream, "\n");
            File_Printf(stream, " Steinfestigkeitsklasse %s", Or_Unknown(Masonry_Sfk_Name(p->strength_class)));
            if (r.ec6)
                File_Printf(stream, ", Mauersteingruppe %d", p->block_group);
            File_Printf(stream, "\n");
            File_Printf(stream, " Mörtelgruppe %s", Or_Unknown(Masonry_Mortar_Name(p->mortar_group)));
        } else {
            // The hand-out record is overwritten by the next lookup: copy it.
            const Unit_Catalogue_Entry entry = *Get_Unit_Entry(p->block_kind, p->catalogue_unit);
            File_Printf(stream, " %s (%s)", Clean_Quoted_Text(entry.code).c_str(),
                        Or_Unknown(Masonry_Sort_Name(entry.unit_sort)));
            File_Printf(stream, "  SFK %s", Or_Unknown(Masonry_Sfk_Name(p->strength_class)));
            if (r.ec6)
                File_Printf(stream, "  Gruppe %d", p->block_group);
            if (p->bonded_masonry)
                File_Printf(stream, "  Verbandsmwk.");
            File_Printf(stream, "\n");
            File_Printf(stream, " ╬S%s\n", Clean_Quoted_Text(entry.name).c_str());
            if (entry.approval_flag) {
                File_Printf(stream, " Mauerwerk nach allg. bauaufsichtlicher Zulassung:");
                File_Printf(stream, "\n");
                Print_Density_Class(stream, p);
                Print_Strengths(stream, p, r);
                return;
            }
            Print_Catalogue_Mortar(stream, p);
        }
        File_Printf(stream, " (Stoßfugen %svermörtelt)", p->head_joint_unmortared ? "un" : "");
        File_Printf(stream, "\n");
        Print_Density_Class(stream, p);
        return;
    }
    Print_Density_Class(stream, p);
    Print_Strengths(stream, p, r);
}

void Print_Masonry_Safety(FILE *stream, const Masonry_Design_Options *p, int norm_code)
{
    const Rule_Set r = Rules_Of(norm_code);
    const int s = p->gamma_situation;
    if (r.ec6 && !r.national) {
        if (s == 3)
            File_Printf(stream, " Sicherheitsbeiwert └╬\\M╬r = %.2lf\n", p->gamma_m);
        else
            File_Printf(stream, " Sicherheitsbeiwert └╬\\M╬r für %s Einwirkungen\n", Situation_Name(s));
        return;
    }
    if (s == 3) {
        File_Printf(stream, " Sicherheitsbeiwert (Grundwert) └╬\\M0╬r = %.2lf\n", p->gamma_m);
        File_Printf(stream, " Abminderungsbeiwert ┴ = %.2lf\n", p->zeta);
    } else {
        File_Printf(stream, " Sicherheitsbeiwert └╬\\M0╬r für %s Einwirkungen\n", Situation_Name(s));
        File_Printf(stream, " Abminderungsbeiwert ┴ für %s Einwirkungen\n", Situation_Name(s));
    }
    if (!r.ec6) {
        if (p->k0 < 0.001)
            File_Printf(stream, " Erhöhungsfaktor bei kurzen Wänden k╬\\0╬r nach Norm\n");
        else if (p->k0 > 1.001)
            File_Printf(stream, " Erhöhungsfaktor bei kurzen Wänden k╬\\0╬r = %.2lf\n", p->k0);
    }
}

void Print_Masonry_Calc_Options(FILE *stream, const Masonry_Design_Options *p, int norm_code, int short_form)
{
    const Rule_Set r = Rules_Of(norm_code);
    const int application = CurOb_Application_Number();
    if (r.ec6 && r.national && (p->check_shear || p->check_buckling))
        Print_Unit_Sizes(stream, p);
    if (p->check_buckling && (p->buckling_value > 0.001 || p->slab_full_bearing || p->creep_coefficient > 0.001)) {
        File_Printf(stream, " ╬HKnicknachweis:\n");
        if (p->buckling_value > 0.001) {
            if (p->buckling_input_mode == 1)
                File_Printf(stream, " Knicklängenbeiwert ╗ = %.3lf\n", p->buckling_value);
            else
                File_Printf(stream, " Knicklänge h╬\\k╬r = %.3lf%sh╬\\w╬r\n", p->buckling_value, RAISED_DOT);
        } else if (p->slab_full_bearing) {
            File_Printf(stream, " flächig aufgelagerte Massivdecke\n");
        }
        if (p->creep_coefficient > 0.001) {
            File_Printf(stream, " Endkriechzahl ┌╬\\∞╬r = %.3lf\n", p->creep_coefficient);
            File_Printf(stream, " Grenzschlankheit ┼╬\\c╬r = %.0lf\n", p->limit_slenderness);
        }
    }
    if (p->check_partial_area && !short_form && p->pressure_factor > 0.001) {
        File_Printf(stream, " ╬HTeilflächenpressung:\n");
        File_Printf(stream, " Pressungsfaktor ║ = %.3lf\n", p->pressure_factor);
    }
    if (p->check_shear && r.ec6 && r.national && p->element_masonry)
        File_Printf(stream, " Elementmauerwerk\n");
    if (p->check_minimum_load && !short_form && p->wind_pressure_ed > 0.001) {
        File_Printf(stream, " ╬HNachweis der Mindestauflast:\n");
        File_Printf(stream, " Windeinwirkung q╬\\w,Ed╬r = %.2lf kN/m²\n", p->wind_pressure_ed);
        if (p->min_load_bearing_depth > 0.001)
            File_Printf(stream, " Deckenauflagertiefe a = %.1lf cm\n", p->min_load_bearing_depth);
    }
    if (application != 101)
        Print_Other_Host_Options(stream, p, r, application);
    Print_Calc_Control(stream, p, r);
}

int Print_Selected_Checks(FILE *stream, const void *unused, const Masonry_Design_Options *p, int group)
{
    (void)unused;
    if (!p)
        return CurOb_Application_Number();
    if (!p->design_on)
        return 0;
    const int application = CurOb_Application_Number();
    Rule_Set r{0, 0};
    if (group == 41 || group == 42)
        r = Rules_Of(NORM_EC6_NAD);
    RBL_Write_Plain_Frame_Head(stream);
    switch (group) {
    case 34:
    case 44:
        if (p->check_planned_eccentricity)
            File_Printf(stream, " Begrenzung der planmäßigen Exzentrizitäten (GZG, seltene Bemessungssituation)\n");
        break;
    case 32:
    case 42:
        if (p->check_basement) {
            const std::string backfill = std::string("1.15") + RAISED_DOT + "h";
            const char *thickness = r.ec6 && !r.national ? "20" : "24";
            File_Printf(stream, " Nachweis der Grenzlast für Kellerwände\n");
            File_Printf(stream,
                        " Voraussetzungen: lichte Höhe der Kellerwand h ≤ 2.60 m, Wanddicke d ≥ %s cm, "
                        "Anschütthöhe h╬\\c╬r ≤ %s\n",
                        thickness, r.ec6 && r.national ? backfill.c_str() : "h");
            File_Printf(stream,
                        "                  Kellerdecke wirkt als Scheibe und kann die Erddruckkräfte aufnehmen\n");
            File_Printf(
                stream,
                "                  charakteristische Verkehrslast auf Geländeoberfläche q╬\\A╬r ≤ 5 kN/m╬/2╬r, keine Böschung\n");
            if (r.ec6 && !r.national)
                File_Printf(
                    stream,
                    "                  keine Einzellast ≥ 15 kN im Abstand ≤ 1.5 m zur Wand, kein hydrostatischer Druck\n");
        }
        if (p->check_minimum_load) {
            File_Printf(stream, " Nachweis der Mindestauflast für windbeanspruchte Außenwände\n");
            File_Printf(stream, " Voraussetzungen: Die Bedingungen nach %s müssen eingehalten sein.\n",
                        r.ec6 ? "DIN EN 1996-3, 4.2" : "DIN 1053-100, 8.1");
        }
        break;
    case 31:
    case 41:
        if (p->check_compression) {
            File_Printf(stream, " Nachweis für zentrische und exzentrische Druckbeanspruchung\n");
            if (p->check_unintended_horizontal)
                File_Printf(stream, " Nachweis einer ungewollten horizontalen Einwirkung\n");
        }
        if (p->check_buckling)
            File_Printf(stream, " Nachweis der Knicksicherheit\n");
        if (p->check_partial_area)
            File_Printf(stream, " Nachweis der Teilflächenpressung\n");
        if (p->check_shear)
            File_Printf(stream, " Nachweis für Schubbeanspruchung\n");
        if (p->check_flexural_tension)
            File_Printf(stream, " Nachweis für Biegezugbeanspruchung\n");
        if (p->k0 > 1.001)
            File_Printf(stream, " kurze Wand mit k╬\\0╬r = %.2lf  (└╬\\M╬r = k╬\\0╬r%s└╬\\M0╬r)\n", p->k0, RAISED_DOT);
        if (p->check_shear) {
            if (r.ec6 && r.national && p->element_masonry) {
                File_Printf(stream, " Elementmauerwerk,");
                if (!p->check_flexural_tension || application == 56) {
                    File_Printf(stream, " Steinabmessungen:");
                    File_Printf(stream, " Länge l╬\\St╬r = %.0lf mm", p->block_length);
                    File_Printf(stream, ", Höhe h╬\\St╬r = %.0lf mm", p->block_height);
                    File_Printf(stream, ", Überbindemaß ü╬\\St╬r = %.0lf mm", p->bond_overlap);
                }
                File_Printf(stream, "\n");
            }
            if (p->shear_alpha > 0.001)
                File_Printf(stream, " bezogener Schubtragfähigkeitsbeiwert ║╬\\s╬r/d = %.2lf\n", p->shear_alpha);
            if (p->shear_factor_c > 0.001)
                File_Printf(stream, " Faktor zur Verteilung der Schubspannungen c = %.2lf\n", p->shear_factor_c);
            if (p->ignore_fvk0)
                File_Printf(stream, " Haftscherfestigkeit f╬\\vk0╬r im Schubnachweis nicht ansetzen\n");
        }
        if (p->check_flexural_tension && application != 56 && p->block_height > 0.001)
            File_Printf(stream, " Verhältnis Überbindemaß zu Steinhöhe ü╬\\St╬r/h╬\\St╬r = %.2lf\n",
                        p->bond_overlap / p->block_height);
        if (p->variable_unfavourable)
            File_Printf(stream, " Veränderliche Last stets belastend wirkend ansetzen\n");
        if (p->no_partial_factors)
            File_Printf(stream, " Einwirkungskombinationen ohne Teilsicherheitsbeiwerte bilden\n");
        break;
    default: break;
    }
    RBL_Write_Table_End(stream);
    return 1;
}

void Print_Safety_Factor_Table(FILE *stream, double persistent, double accidental, double seismic)
{
    File_Printf(stream, "%s\n", RBL_SHOWTABLE);
    File_Printf(stream, " 1 0 %d\n", 2);
    File_Printf(stream, " Materialsicherheitsbeiwerte für Mauerwerk\n");
    File_Printf(stream, " \n");
    File_Printf(stream, " ╬HErläuterungen╬r: └╬\\M╬r: Sicherheitsbeiwert für Mauerwerk\n");
    File_Printf(stream, " 2 0 -1 -1 %d", 2);
    File_Printf(stream, " 0 0 0 0 0 0 0 %d", 1);
    File_Printf(stream, "\n");
    File_Printf(stream, " 20.5 36.5");
    File_Printf(stream, "\n");
    File_Printf(stream, " ständig+veränderlich außergewöhnlich    Erdbeben   ");
    File_Printf(stream, "\n");
    File_Printf(stream, "          └╬\\M╬r               └╬\\M╬r               └╬\\M╬r      ");
    File_Printf(stream, "\n");
    File_Printf(stream, "        %5.2lf            %5.2lf            %5.2lf     ", persistent, accidental, seismic);
    File_Printf(stream, "\n");
    RBL_Write_Table_End(stream);
}
