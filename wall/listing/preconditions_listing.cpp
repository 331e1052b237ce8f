// The preconditions section (wall/listing/preconditions_listing.h).
#include "wall/listing/preconditions_listing.h"

#include <algorithm>
#include <cmath>

#include "common/print_format.h"
#include "annex/ec6_group.h"
#include "listing/paragraph.h"
#include "material/masonry_values.h"
#include "material/material_table.h"
#include "material/unit_catalogue.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"
#include "wall/forces/extremes.h"
#include "wall/listing/listing_text.h"
#include "wall/model/wall_model.h"

namespace {

// Indexed by support kind, so the order must follow the SUPPORT_ values from free-standing to
// four-sided. Each text ends so that an appended "n" gives the inflected form, which the fallback
// sentence in Height_And_Length_Limits relies on.
const char *const Support_Texts[4] = {"freistehende", "zweiseitig gehaltene", "dreiseitig gehaltene",
                                      "vierseitig gehaltene"};
const char *Support_Text(int kind)
{
    // A kind outside the known range falls back to the free-standing text, so the array is never
    // read beyond its four entries.
    return Support_Texts[kind >= SUPPORT_FREE_STANDING && kind <= SUPPORT_FOUR_SIDED ? kind : SUPPORT_FREE_STANDING];
}

// Product sign of the printed formulas, passed as a %s argument so that its markup is kept in one
// place.
const char *const Dot = "╬/.╬r";

// The references of the creep coefficient and the limit slenderness.
struct Creep_Reference {
    // Texts put in brackets behind the two values; Creep_Lines fills them by position, phi first
    // and lambda second.
    const char *phi, *lambda;
};

// The design situation whose gamma_M and zeta the material table shows: the
// one the options fix (1 accidental, 2 seismic), else the governing one of
// the calculation, as its rows carry it.
uint32_t Material_Situation_Bits(const Wall_Model &w)
{
    // A situation fixed in the options wins over the calculation; any other setting, including one
    // unknown here, ends in the governing situation.
    switch (w.options->gamma_situation) {
    case MASONRY_SITUATION_ACCIDENTAL: return ROW_SITUATION_ACCIDENTAL;
    case MASONRY_SITUATION_SEISMIC: return ROW_SITUATION_SEISMIC;
    default: return Governing_Situation_Bits(w);
    }
}

void Material_Block(FILE *f, const Wall_Model &w)
{
    const Masonry_Design_Options &o = *w.options;
    RBL_Write_Table_End(f);
    RBL_setYPositionCM(f, 1, -0.5f);
    // Zero is a valid catalogue index; only a negative one means that no unit was picked from the
    // catalogue. The flag decides both the table start argument and the extra line with the unit's
    // name, so the two must stay together.
    const bool unit = o.catalogue_unit >= 0;
    RBL_Write_Table_Start(f, 0, 1, unit ? 1 : 0);
    Format_Fprintf(f, " Materialparameter für die %sBemessungssituation\n", Situation_Word(Material_Situation_Bits(w)));
    if (unit) {
        const Unit_Catalogue_Entry *e = Get_Unit_Entry(o.block_kind, o.catalogue_unit);
        Format_Fprintf(f, " ╬S%s", e->name);
        if (e->approval_flag)
            std::fputs(" (Einzelzulassung)", f);
        std::fputs("\n", f);
    }
    RBL_Write_Caption_Table_End(f);
    RBL_setYPositionCM(f, 1, -0.5f);
    Print_Masonry_Material_Table(f, &w.material);
    RBL_setYPositionCM(f, 1, -0.5f);
    RBL_Write_Plain_Frame_Head(f);
    // The pad line needs a pad table and a positive gamma_M, which also keeps the division
    // defined. The strength is zeta * fk / gamma_M: with zeta 0.85, fk 10 and gamma_M 1.5 it
    // prints 5.67 MN/m².
    if (w.pad_table_count > 0 && w.material.gamma_M > 0.0)
        Format_Fprintf(f, " Lastpolster: Bemessungsdruckfestigkeit f╬\\d╬r = %.2lf MN/m²\n",
                       w.material.zeta * w.pad_fk / w.material.gamma_M);
}

// What every step of the section reads: the wall, its options and results,
// and the norm the wall was checked under.
struct Preconditions {
    // Both references point into the caller's wall, so this struct must not outlive the wall it
    // was built from.
    const Wall_Model &w;
    const Masonry_Design_Options &o;
    // Two separate bit sets: status holds what the calculation found (CHECK_ bits), requested
    // holds which checks were asked for (REQUEST_ bits).
    uint32_t status, requested;
    // recommended and national are never both true, and each implies en. Without an EC6 record
    // both are false even when en is set.
    bool en, recommended, national;
    double limit;   // of the slenderness
    double d;       // wall thickness [cm]
};

// Derives the norm flags once so that all steps agree on them. With norm choice 1 and a record,
// national_rules equal to 0 gives recommended and any other value gives national, both with limit
// 27; a missing record or another norm gives 25.
Preconditions Preconditions_Of(const Wall_Model &w, const EC6_Record *ec6)
{
    const bool en = w.norm_choice == 1;
    // The values are assigned by position, so their order must match the member order of
    // Preconditions.
    return Preconditions{w,
                         *w.options,
                         w.result_status,
                         w.result_checks,
                         en,
                         en && ec6 && ec6->national_rules == 0,
                         en && ec6 && ec6->national_rules != 0,
                         en && ec6 ? 27.0 : 25.0,
                         w.res_thickness};
}

// A wall too high or too long for its support kind, as the check took it.
void Height_And_Length_Limits(FILE *f, const Preconditions &p)
{
    const Wall_Model &w = p.w;
    const uint32_t status = p.status;
    const double d = p.d;
    // The height is in metres and the thickness in centimetres, hence the factor 100: 3.0 m on 24
    // cm prints 12.5 times d. A zero thickness prints 0.0 instead of dividing.
    if (status & CHECK_HEIGHT_LIMITED)
        Format_Fprintf(f, " %s Wand mit h╬\\w╬r > %.1lf%sd╬\\w╬r  ê  ╬HBerechnung mit h╬\\w╬r╬H = %.3lf m\n",
                       Support_Text(w.support_kind), d > 0.0 ? w.res_height_used / d * 100.0 : 0.0, Dot,
                       w.res_height_used);
    // The ratio printed is 15 for a wall entered as three-sided and 30 for the others. The
    // sentence starts with the support kind as entered and ends with the kind and length the
    // calculation really used.
    if (status & CHECK_TWO_SIDED_FALLBACK)
        Format_Fprintf(
            f, " %s Wand mit l╬\\w╬r > %.1lf%sd╬\\w╬r  ê  ╬HBerechnung einer %sn Wand mit l╬\\w╬r╬H = %.3lf m\n",
            Support_Text(w.support_kind), w.support_kind == SUPPORT_THREE_SIDED ? 15.0 : 30.0, Dot,
            Support_Text(w.res_support_used), w.res_length_used);
}

// The cross-section's area, a small or a short wall.
void Cross_Section(FILE *f, const Preconditions &p)
{
    const Wall_Model &w = p.w;
    const uint32_t status = p.status;
    const bool en = p.en;
    const double d = p.d;
    // The area is held in cm²; the factor 0.0001 turns it into m², so 2400 cm² is also shown as
    // 0.240 m².
    Format_Fprintf(f, " Gesamtfläche des Querschnitts (d╬\\w╬r = %.1lf cm) A = %.3lf m² = %.0lf cm²", d,
                   w.res_area * 0.0001, w.res_area);
    // The small-area bit is tested first, so a wall with both bits set is reported as not
    // load-bearing and no k0 is printed.
    if (status & CHECK_AREA_SMALL)
        std::fputs(" < 400 cm²  ê  ╬Hnicht tragende Wand !!", f);
    else if (status & CHECK_AREA_SHORT) {
        std::fputs(" < 1000 cm²  ê  kurze Wand (k╬\\0╬r", f);
        // The formula is shown only under EN; the value after it comes from the material data and
        // is not recomputed here. With A in m², the formula reaches 1 at A = 0.1 m², the 1000 cm²
        // bound of the text before it.
        if (en)
            Format_Fprintf(f, " = 1/(0.7+3%sA)", Dot);
        Format_Fprintf(f, " = %.2lf)", w.material.k0);
    }
    std::fputs("\n", f);
}

// The buckling length, with its factor when the slabs hold the wall.
void Buckling_Length_Line(FILE *f, const Preconditions &p)
{
    const Wall_Model &w = p.w;
    const Masonry_Design_Options &o = p.o;
    if (p.status & CHECK_BUCKLING_FACTOR) {
        Format_Fprintf(f, " Knicklänge h╬\\k╬r = ╗╬\\k╬r%sh╬\\w╬r = %.3lf m", Dot, w.res_buckling_height);
        // The factor is recovered from the two lengths instead of being stored: 1.875 m over 2.5 m
        // gives 0.750. A zero wall height prints 0.000.
        Format_Fprintf(f, "  mit  ╗╬\\k╬r = %.3lf",
                       w.res_height_used > 0.0 ? w.res_buckling_height / w.res_height_used : 0.0);
        // The slab is named as the reason for the factor only when the wall was calculated with a
        // held support and the options state full bearing.
        if (w.res_support_used > SUPPORT_FREE_STANDING && o.slab_full_bearing)
            std::fputs(p.en ? " (Stahlbetondecke)" : " (flächig aufgelagerte Massivdecke)", f);
    } else {
        Format_Fprintf(f, " Knicklänge h╬\\k╬r = h╬\\w╬r = %.3lf m", w.res_buckling_height);
    }
    std::fputs("\n", f);
}

// The creep of the buckling check: none, or the final creep coefficient and
// the limit slenderness with their references.
void Creep_Lines(FILE *f, const Preconditions &p)
{
    const Wall_Model &w = p.w;
    const Masonry_Design_Options &o = p.o;
    const bool en = p.en, national = p.national;
    const double creep = o.creep_coefficient;
    // The option is compared with a tolerance of 0.001, so a value that is zero but for rounding
    // counts as no creep.
    if (std::fabs(creep) < 0.001) {
        std::fputs(" Knicken ohne Kriecheinfluss (┌╬\\∞╬r = 0)\n", f);
    } else if (creep < -0.001) {
        // A negative option selects this branch, but the numbers printed are the calculation's
        // results, not the option. The order of the cases matters: free parameters override any
        // norm, and national must come before en because it implies en.
        const Creep_Reference ref = o.free_parameters ? Creep_Reference{"Annahme", "Annahme"}
                                    : national        ? Creep_Reference{"s. Tabelle NA.13", "s. Tabelle NA.17"}
                                    : en              ? Creep_Reference{"s. 3.7.4(2)", "s. 6.1.2.2(2)"}
                                                      : Creep_Reference{"s. Tabelle 3", "s. 9.9.1.3"};
        Format_Fprintf(f, " Endkriechzahl (%s) ┌╬\\∞╬r = %.1lf\n", ref.phi, w.res_creep_phi);
        Format_Fprintf(f, " Grenzschlankheit (%s) ┼╬\\c╬r = %.0lf\n", ref.lambda, w.res_creep_lambda_c);
    }
}

// Buckling length, initial eccentricity, slenderness and creep.
void Buckling_Conditions(FILE *f, const Preconditions &p)
{
    const Wall_Model &w = p.w;
    const Masonry_Design_Options &o = p.o;
    const uint32_t status = p.status, requested = p.requested;
    const bool recommended = p.recommended;
    const double limit = p.limit;
    const bool buckling = requested & REQUEST_BUCKLING, unintended = requested & REQUEST_UNINTENDED_HORIZONTAL,
               compression = requested & REQUEST_COMPRESSION;
    if (buckling) {
        std::fputs(" ╬HNachweis der Knicksicherheit", f);
        if (unintended)
            std::fputs(" /", f);
    }
    if (unintended)
        std::fputs(" ╬HNachweis für außergewöhnliche Einwirkungen", f);
    // Under the recommended EN rules a compression check alone also brings the slenderness lines,
    // without a buckling check being requested.
    if (buckling || unintended || (recommended && compression)) {
        std::fputs(":\n", f);
        if (o.check_buckling)
            Buckling_Length_Line(f, p);
        // The eccentricity is converted from metres to centimetres, and one of 0.1 cm or less is
        // left out.
        if ((buckling || (recommended && compression)) && 100.0 * w.res_e_init > 0.1)
            Format_Fprintf(f, " ungewollte Ausmitte e╬\\init╬r = %.2lf cm\n", 100.0 * w.res_e_init);
        Format_Fprintf(f, " Schlankheit ┼╬\\%s╬r = h╬\\k╬r/d╬\\w╬r = %.2lf", "s", w.res_slenderness);
        // The verdict comes from the calculation's status bit, while the limit is only printed. A
        // change to the limit in Preconditions_Of must therefore match the one the calculation
        // applies, or text and verdict will disagree.
        if (status & CHECK_SLENDERNESS)
            Format_Fprintf(f, " > %.0lf  ê  ╬Hnicht zulässig !!", limit);
        else
            Format_Fprintf(f, " ≤ %.0lf, ok", limit);
        std::fputs("\n", f);
        if (buckling)
            Creep_Lines(f, p);
    }
}

// The limits of the basement wall's minimum-load check.
void Basement_Conditions(FILE *f, const Preconditions &p)
{
    const Wall_Model &w = p.w;
    const Masonry_Design_Options &o = p.o;
    const uint32_t requested = p.requested;
    const bool national = p.national;
    const double d = p.d;
    // The verdicts of this section are worked out here from the dimensions, not read from status
    // bits.
    if (requested & REQUEST_BASEMENT) {
        std::fputs(" ╬HGrenzlastnachweis für Kellerwände:\n", f);
        if (w.res_support_used <= SUPPORT_FREE_STANDING)
            std::fputs(" freistehende Wand  ê  ╬Hnicht zulässig !!\n", f);
        std::fputs(" Lichte Höhe der Kellerwand h╬\\w╬r", f);
        // The 1 mm margin keeps a height of exactly 2.60 m from failing through rounding; the
        // thickness test below does the same with 23.999 for 24 cm.
        std::fputs(w.derived.clear_height > 2.601 ? " > 2.60 m  ê  ╬Hnicht zulässig !!" : " ≤ 2.60 m, ok", f);
        std::fputs("\n Wanddicke d╬\\w╬r", f);
        std::fputs(d < 23.999 ? " < 240 mm  ê  ╬Hnicht zulässig !!" : " ≥ 240 mm, ok", f);
        std::fputs("\n Anschütthöhe h╬\\A╬r", f);
        // National rules allow backfill up to 1.15 times the height used in the calculation: at
        // 2.50 m the bound is 2.875 m, so 2.80 m passes. Otherwise the bound is the clear height
        // itself, and 2.80 m would fail there.
        if (national) {
            if (o.backfill_height > 1.15 * w.res_height_used + 0.001)
                Format_Fprintf(f, " > 1.15%sh╬\\w╬r  ê  ╬Hnicht zulässig !!", Dot);
            else
                Format_Fprintf(f, " ≤ 1.15%sh╬\\w╬r, ok", Dot);
        } else {
            if (o.backfill_height > w.derived.clear_height + 0.001)
                std::fputs(" > h╬\\w╬r  ê  ╬Hnicht zulässig !!", f);
            else
                std::fputs(" ≤ h╬\\w╬r, ok", f);
        }
        std::fputs("\n", f);
    }
}

// The bearing areas of the partial-area check.
void Partial_Area_Conditions(FILE *f, const Preconditions &p)
{
    const Wall_Model &w = p.w;
    const Masonry_Design_Options &o = p.o;
    const uint32_t status = p.status, requested = p.requested;
    const double d = p.d;
    if (requested & REQUEST_PARTIAL_AREA) {
        std::fputs(" ╬HNachweis der Teilflächenpressung:\n", f);
        const double e_uz = o.plate_eccentricity;
        if (w.result_detail & DETAIL_GIRDER_SPACING) {
            // The calculation moved the girders apart to their width and
            // made the check with that spacing: the listing names both.
            std::fputs(" Abstand zweier Unterzüge a╬\\uz╬r < b╬\\uz╬r  ê  ╬Hnicht zulässig !! ", f);
            Format_Fprintf(f, "╬r ê  gerechnet mit a╬\\uz╬r = b╬\\uz╬r = %.3lf m\n", w.beam_spacing);
        }
        // This bit ends the vertical part: no bearing area or edge distance is listed. The reason
        // is added only if the eccentricity exceeds half the thickness, for example 12 cm on a 24
        // cm wall.
        if (status & CHECK_PLATE_ECCENTRICITY) {
            if (std::fabs(e_uz) > d / 2.0 + 0.001)
                std::fputs(" Ausmitte der Lagerkraft |e╬\\uz╬r| > d╬\\w╬r/2  ê  ╬Hnicht zulässig !! ", f);
            std::fputs(" Nachweis wird nicht geführt.\n", f);
        } else if (w.beam_kind > BEAM_NONE) {
            if (w.beam_kind == BEAM_TWO_GIRDERS) {
                Format_Fprintf(f, " Querschnittsflächen der Auflager A╬\\1╬r = %.1lf cm²  A╬\\2╬r = %.1lf cm²\n",
                               w.res_plate_area, w.res_plate_area_2);
            } else {
                Format_Fprintf(f, " Querschnittsfläche des Auflagers A╬\\1╬r = b╬\\uz╬r%s", Dot);
                if (e_uz > 0.001)
                    Format_Fprintf(f, "d╬\\uz╬r (d╬\\uz╬r = d╬\\w╬r - 2%s|e╬\\uz╬r|)", Dot);
                else
                    std::fputs("d╬\\w╬r", f);
                // When the formula gives no positive area, the listing names the substitute values
                // instead of a number.
                if (status & CHECK_NO_PLATE)
                    std::fputs(" ≤ 0  ê  A╬\\1╬r = d╬\\w╬r², e╬\\1╬r = 0, a╬\\1╬r = l╬\\w╬r/2", f);
                else
                    Format_Fprintf(f, " = %.1lf cm² > 0, ok", w.res_plate_area);
                std::fputs("\n", f);
            }
            Format_Fprintf(f, " kleinster Abstand des %s vom Wandende a╬\\1,min╬r = %.1lf cm\n",
                           w.beam_kind == BEAM_DOWNSTAND ? "Unterzugs" : "Trägers",
                           std::min(w.free_edge_length, w.beam_offset));
        }
        // The horizontal line load is independent of the beam, so its area is listed even when the
        // vertical check was dropped.
        if (w.perpendicular_on && w.support_kind > SUPPORT_FREE_STANDING)
            Format_Fprintf(f, " Einleitungsfläche der horizontalen Linienlast A╬\\h╬r = l╬\\w╬r%sd╬\\w╬r = %.1lf cm²\n",
                           Dot, w.res_plate_area_perp);
    }
}

// The limits of the minimum load of a wind-loaded outer wall.
void Minimum_Load_Conditions(FILE *f, const Preconditions &p)
{
    const Wall_Model &w = p.w;
    const uint32_t requested = p.requested;
    const bool en = p.en, national = p.national;
    const double d = p.d;
    if (requested & REQUEST_MINIMUM_LOAD) {
        // The thickness is in centimetres and the limit in metres, so 0.12 * d means twelve times
        // the thickness: 24 cm allows 2.88 m. Thinner walls have the fixed limit of 2.75 m.
        const double height_limit = d >= 23.999 ? 0.12 * d : 2.75;
        std::fputs(" ╬HNachweis der Mindestauflast für windbeanspruchte Außenwände:\n", f);
        if (w.res_support_used <= SUPPORT_FREE_STANDING)
            std::fputs(" freistehende Wand  ê  ╬Hnicht zulässig !!\n", f);
        std::fputs(" Lichte Höhe der Außenwand h╬\\w╬r", f);
        if (w.res_height_used > height_limit + 0.001)
            Format_Fprintf(f, " > %.2lf m  ê  ╬Hnicht zulässig !!", height_limit);
        else
            Format_Fprintf(f, " ≤ %.2lf m, ok", height_limit);
        std::fputs("\n", f);
        // The minimum thickness is listed for the non-EN norm and for EN with national rules, but
        // not under the recommended rules or without a record.
        if (!en || national) {
            std::fputs(" Wanddicke d╬\\w╬r", f);
            std::fputs(d < 11.499 ? " < 115 mm  ê  ╬Hnicht zulässig !!" : " ≥ 115 mm, ok", f);
            std::fputs("\n", f);
        }
    }
}

// The conditions of the unintended horizontal load, and its check.
void Unintended_Horizontal_Conditions(FILE *f, const Preconditions &p)
{
    const Wall_Model &w = p.w;
    const uint32_t status = p.status, requested = p.requested;
    const double d = p.d;
    if (requested & REQUEST_UNINTENDED_HORIZONTAL) {
        const double lambda = w.res_slenderness, l = w.res_length_used;
        std::fputs("\n", f);
        std::fputs(" ╬HVoraussetzungen für den Nachweis einer ungewollten Horizontallast als außergewöhnliche "
                   "Einwirkung:\n",
                   f);
        Format_Fprintf(f, "  %s Wand", Support_Text(w.support_kind));
        if (w.support_kind != SUPPORT_TWO_SIDED)
            std::fputs("  ê  nicht zweiseitig gehalten !", f);
        std::fputs("\n", f);
        // Printed in millimetres but compared in centimetres, hence 17.5 beside the text 175 mm.
        Format_Fprintf(f, "  Wanddicke d╬\\w╬r = %.0lf mm  %s  175 mm\n", d * 10.0, Relation_Sign_LE(d, 17.5f));
        Format_Fprintf(f, "  Schlankheit ┼ = h╬\\k╬r/d╬\\w╬r = %.1lf  %s  12\n", lambda,
                       Relation_Sign_GE(lambda, 12.0f));
        Format_Fprintf(f, "  Wandbreite l╬\\w╬r = %.3lf m  %s  2 m\n", l, Relation_Sign_LE(l, 2.0f));
        // Whether the preconditions hold is taken from the calculation's bit, not from the signs
        // printed above. Without it the listing stops here, before the required slenderness and
        // the extra moment.
        if (!(status & CHECK_ACCIDENTAL_MADE)) {
            std::fputs("  Voraussetzungen nicht erfüllt  ê  Nachweis nicht erforderlich\n", f);
            return;
        }
        std::fputs("  Voraussetzungen erfüllt  ê  Überprüfung:\n", f);
        Format_Fprintf(f, "  erforderliche Schlankheit erf ┼ = %.1lf  %s  ┼ = %.1lf", w.res_required_slenderness,
                       Relation_Sign_GE(w.res_required_slenderness, lambda), lambda);
        // The required slenderness and its relation sign are informative; this bit decides whether
        // the equivalent load and its moment are listed or the check may be omitted.
        if (status & CHECK_ACCIDENTAL_REQUIRED) {
            std::fputs("  ê  ╬HNachweis erforderlich:\n", f);
            std::fputs("  horizontale Ersatzlast in Wandmitte H = 0.5 kN/m  (außergewöhnliche Einwirkung)\n", f);
            Format_Fprintf(f, "   ê  Zusatzmoment M╬\\m╬r = %.2lf kNm/m\n", w.uls_extremes.value[RECORD_UNINTENDED_M]);
        } else {
            std::fputs("  ê  ╬HNachweis darf entfallen\n", f);
        }
    }
}

}  // namespace

// Writes the section in a fixed order from one shared Preconditions value. A null stream writes
// nothing.
void List_Preconditions(FILE *f, const Wall_Model &w)
{
    const EC6_Record *ec6 = Listing_EC6_Record(w);
    if (f == nullptr)
        return;
    const Preconditions p = Preconditions_Of(w, ec6);
    // Only the material block depends on the print setting. Wall limits and cross-section are
    // handled for each wall, and the later steps test their own request bits, so they can be
    // called unconditionally.
    if (w.print_control.with_infos)
        Material_Block(f, w);
    Height_And_Length_Limits(f, p);
    Cross_Section(f, p);
    Buckling_Conditions(f, p);
    Basement_Conditions(f, p);
    Partial_Area_Conditions(f, p);
    Minimum_Load_Conditions(f, p);
    Unintended_Horizontal_Conditions(f, p);
}
