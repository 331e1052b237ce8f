// The results listing of the wall (wall/listing/results_listing.h).
#include "wall/listing/results_listing.h"

#include "common/print_format.h"
#include "masonry/design_options.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"
#include "wall/listing/check_tables.h"
#include "wall/listing/combination_names.h"
#include "wall/listing/conclusion_listing.h"
#include "wall/listing/internal_forces_listing.h"
#include "wall/listing/listing_text.h"
#include "wall/forces/load_factors.h"
#include "wall/listing/location_checks.h"
#include "wall/listing/preconditions_listing.h"
#include "wall/listing/wall_view.h"
#include "wall/model/wall_model.h"

namespace {

// One line of the combination factors: the category, its format and the
// lead-action text (DIN 1055-100, Table A.2; the values are Psi_Tables).
struct Psi_Line {
    // Index into Factor_Use_Flags.category_used and into the columns of Psi_Tables, and the value
    // compared with w.lead_action. It is not the row's position in Psi_Lines, so the numbers may
    // have gaps.
    int category;
    // Takes one string and then three doubles for the factors 0, 1 and 2, in that order. One call
    // in List_Factors serves all rows, so every format must keep these arguments.
    const char *format;
    const char *lead_text;
};
const Psi_Line Psi_Lines[] = {
    {0, "%sA/B:  ╕╬\\0╬r = %.2lf  ╕╬\\1╬r = %.2lf  ╕╬\\2╬r = %.2lf\n", "Wohn-, Büroräume (Kat. A/B)"},
    {1, "%sC/D:  ╕╬\\0╬r = %.2lf  ╕╬\\1╬r = %.2lf  ╕╬\\2╬r = %.2lf\n", "Versammlungs-, Verkaufsräume (Kat. C/D)"},
    {2, "%s E :  ╕╬\\0╬r = %.2lf  ╕╬\\1╬r = %.2lf  ╕╬\\2╬r = %.2lf\n", "Lagerräume (Kat. E)"},
    {4, "%s S-:  ╕╬\\0╬r = %.2lf  ╕╬\\1╬r = %.2lf  ╕╬\\2╬r = %.2lf\n", "Schnee unterhalb von 1000 m (Kat. S-)"},
    {5, "%s S+:  ╕╬\\0╬r = %.2lf  ╕╬\\1╬r = %.2lf  ╕╬\\2╬r = %.2lf\n", "Schnee oberhalb von 1000 m (Kat. S+)"},
    {7, "%s W :  ╕╬\\0╬r = %.2lf  ╕╬\\1╬r = %.2lf  ╕╬\\2╬r = %.2lf\n", "Wind (Kat. W)"},
};

// The partial factors are rebuilt here from the option switches, while the combination factors are
// read from Psi_Tables. Factor_Use_Flags selects the lines and must be filled before the listing
// runs.
void List_Factors(FILE *listing, const Wall_Model &w)
{
    const Masonry_Design_Options &o = *w.options;
    RBL_Write_Plain_Frame_Head(listing);
    std::fputs(" ╬HTeilsicherheitsbeiwerte:\n", listing);
    if (Factor_Use_Flags.permanent_used) {
        const double g_max = o.no_partial_factors ? 1.0 : 1.35;
        Format_Fprintf(listing, "  für ständige Einwirkungen        └╬\\G,mx╬r = %.2lf  └╬\\G,mn╬r = %.2lf\n", g_max,
                       1.0);
        // With permanent_unfavourable the largest and the smallest factor at the wall-slab node
        // are one value: 1.35, or 1.00 without partial factors.
        if (w.slab_loads_reach_wall && o.permanent_unfavourable)
            Format_Fprintf(listing, "      am Wand-Decken-Knoten        └╬\\G,mx╬r = └╬\\G,mn╬r = %.2lf\n", g_max);
    }
    if (Factor_Use_Flags.variable_used) {
        // no_partial_factors is tested first and wins over variable_unfavourable: the pair is
        // 1.00/0.00 with it, 1.50/1.50 with variable_unfavourable alone and 1.50/0.00 with
        // neither.
        double q_max = 1.5, q_min = 0.0;
        if (o.no_partial_factors)
            q_max = 1.0, q_min = 0.0;
        else if (o.variable_unfavourable)
            q_min = 1.5;
        Format_Fprintf(listing, "  für veränderliche Einwirkungen   └╬\\Q,mx╬r = %.2lf  └╬\\Q,mn╬r = %.2lf\n", q_max,
                       q_min);
        std::fputs(" ╬HKombinationsbeiwerte:\n", listing);
        int written = 0;
        const char *lead = nullptr;
        for (const Psi_Line &line : Psi_Lines) {
            if (!Factor_Use_Flags.category_used[line.category])
                continue;
            Format_Fprintf(listing, line.format, written == 0 ? "  für Kategorie " : "                ",
                           Psi_Tables[0][line.category], Psi_Tables[1][line.category], Psi_Tables[2][line.category]);
            written++;
            if (w.lead_action == line.category)
                lead = line.lead_text;
        }
        // The lead action is named only if its own category was listed and at least one other was
        // too. With categories 0 and 7 in use and lead_action 7, two rows are followed by
        // "Leiteinwirkung: Wind (Kat. W)"; with category 7 alone the line is left out.
        if (lead && written > 1)
            Format_Fprintf(listing, "  Leiteinwirkung: %s\n", lead);
    }
    RBL_Write_Table_End(listing);
}

void List_Basis(FILE *listing, const Wall_Model &w)
{
    Caption_Head(listing, w.print_control.with_infos, 0, 1);
    std::fputs("Die Bemessungsergebnisse beziehen sich auf ", listing);
    if (w.print_control.per_metre)
        std::fputs("1 m Wandlänge", listing);
    else
        Format_Fprintf(listing, "eine Wandlänge von %.3lf m", w.derived.calc_length);
    std::fputs(".\n", listing);
    std::fputs(" Es werden jeweils die längs der Wand am meisten beanspruchten Punkte an Kopf, Fuß und in Mitte der "
               "Wand nachgewiesen.\n",
               listing);
    RBL_Write_Caption_Table_End(listing);
    RBL_setYPositionCM(listing, 1, -0.5f);
}

// Ends in one of three ways, tested in this order: no wind load, so no check; preconditions not
// met, so not permitted; otherwise the figures and a verdict. Without wind a failed precondition
// is therefore not mentioned.
void List_Minimum_Load(FILE *listing, const Wall_Model &w)
{
    const Wall_Min_Load &m = w.min_load;
    Check_Caption(listing, w, 0, "Nachweis der Mindestauflast bei windbeanspruchten Außenwänden");
    Format_Fprintf(listing, "im Grenzzustand der Tragfähigkeit für die normale Bemessungssituation (└╬\\M╬r = %.2lf)\n",
                   m.gamma_m);
    RBL_Write_Caption_Table_End(listing);
    RBL_setYPositionCM(listing, 1, -0.5f);
    RBL_Write_Plain_Frame_Head(listing);
    if (m.wind_pressure < 0.001)
        std::fputs(" Bemessungslast der Windlast w╬\\Ed╬r = 0  ê  Nachweis entfällt\n", listing);
    else if (w.result_detail & DETAIL_MIN_LOAD_PRECONDITIONS)
        std::fputs(" Voraussetzungen nicht erfüllt  ê  ╬Hnicht zulässig !!\n", listing);
    else {
        Format_Fprintf(listing, " Bemessungslast der Windlast w╬\\Ed╬r = %.2lf kN/m²\n", m.wind_pressure);
        Format_Fprintf(listing, " maßgebende Deckenauflagertiefe a = %.1lf cm\n", 100.0 * m.bearing);
        Format_Fprintf(listing, " minimale Wandnormalkraft N╬\\hm,Ed╬r = %.2lf kN\n", m.n);
        Format_Fprintf(listing, " Grenzwert der Normalkraft N╬\\hm,Rd╬r = %.2lf kN\n", m.limit);
        Format_Fprintf(listing, " Nachweis der Mindestauflast: N╬\\hm,Ed╬r/N╬\\hm,Rd╬r = %.3lf", m.utilisation);
        // The normal force has to reach the limit, so this ratio passes from 1 upwards, the
        // reverse of a usual utilisation: 0.800 fails and 1.200 passes. The verdict follows the
        // result flag, not the rounded figure printed before it.
        std::fputs(w.result_detail & DETAIL_MIN_LOAD_RATIO ? " < 1  ê  ╬Hnicht erfüllt !!" : " ≥ 1  ê  ╬Hok", listing);
        std::fputs("\n", listing);
    }
    RBL_Write_Table_End(listing);
    RBL_setFlags(listing, RBL_FLAGS_STANDARD);
}

}  // namespace

// Looks at all rows together. A flag is only ever raised, so a single row is enough to call for a
// table, and a count of zero leaves all three false.
Compression_Choice_Result Choose_Compression_Tables(const Compression_Values *const *rows, int count)
{
    Compression_Choice_Result c{false, false, false};
    for (int i = 0; i < count; i++) {
        const Compression_Values &r = *rows[i];
        const bool ms = Present(r.m_perp_ed), mp = Present(r.m_inplane_ed);
        if (ms && mp) {
            c.perp = c.inplane = c.biaxial = true;
            continue;
        }
        if (ms) {
            c.perp = true;
        } else {
            // Without a moment across the wall, a utilisation above 0.001 still calls for this
            // table, as a row with axial load alone may have one.
            if (r.u_perp > 0.001)
                c.perp = true;
            if (mp) {
                c.inplane = true;
                if (r.u_biaxial > 0.001)
                    c.biaxial = true;
                continue;
            }
        }
        if (r.u_inplane > 0.001) {
            c.inplane = true;
            if (r.u_biaxial > 0.001)
                c.biaxial = true;
        } else {
            if (r.u_biaxial > 0.001)
                c.biaxial = true;
            // Last resort for a row without moments or single-axis utilisations. c also holds the
            // outcome of the earlier rows, so the order of the rows matters here: once a first row
            // with u_perp = 0.6 has set perp, the phi values of later rows are no longer looked
            // at.
            if (!c.perp && !c.inplane) {
                if (Present(r.phi_perp))
                    c.perp = true;
                if (Present(r.phi_inplane))
                    c.inplane = true;
                if (Present(r.phi_biaxial))
                    c.biaxial = true;
            }
        }
    }
    return c;
}

// rows, numbers and labels are parallel arrays of count entries. The third table follows
// biaxial_table and not choice.biaxial, because List_Compression_Tables ties it to further
// conditions.
void Write_Compression_Tables(FILE *listing, const Compression_Values *const *rows, const int *numbers,
                              const char *const *labels, int count, Compression_Choice_Result choice,
                              bool biaxial_table)
{
    if (choice.perp) {
        Check_Table_Head(listing, "senkrecht zur Wandebene", {3.5, 21.5, 48.5});
        Format_Fprintf(listing, "  LF      N╬\\Ed╬r     M╬\\Ed╬r    e     Ñ╬\\%s╬r      N╬\\Rd╬r   U    Bemerkung\n",
                       "s");
        std::fputs("          kN      kNm    cm            kN\n", listing);
        for (int i = 0; i < count; i++) {
            const Compression_Values &r = *rows[i];
            // Each single-axis table drops the rows that have neither a normal force nor a moment
            // about its own axis. The number belongs to the row, so the printed numbers may have
            // gaps but agree between the tables.
            if (!Present(r.n_ed) && !Present(r.m_perp_ed))
                continue;
            // e_perp is held in metres and shown in cm, so 0.025 prints as 2.50. The in-plane
            // table below keeps metres with three decimals, as its unit row says.
            Format_Fprintf(listing, " ╬s%s╬r%2d %9.2lf%8.2lf%6.2lf %5.2lf%9.2lf%s", labels[i], numbers[i], r.n_ed,
                           r.m_perp_ed, 100.0 * r.e_perp, r.phi_perp, r.nrd_perp, Utilisation_Text(r.u_perp));
            Format_Fprintf(listing, " %s\n", r.perp_text);
        }
        RBL_Write_Table_End(listing);
    }
    if (choice.inplane) {
        Check_Table_Head(listing, "parallel zur Wandebene", {3.5, 21.5, 48.5});
        Format_Fprintf(listing, "  LF      N╬\\Ed╬r     M╬\\Ed╬r    e     Ñ╬\\%s╬r      N╬\\Rd╬r   U    Bemerkung\n",
                       "p");
        std::fputs("          kN      kNm    m             kN\n", listing);
        for (int i = 0; i < count; i++) {
            const Compression_Values &r = *rows[i];
            if (!Present(r.n_ed) && !Present(r.m_inplane_ed))
                continue;
            Format_Fprintf(listing, " ╬s%s╬r%2d %9.2lf%8.2lf%6.3lf %5.2lf%9.2lf%s", labels[i], numbers[i], r.n_ed,
                           r.m_inplane_ed, r.e_inplane, r.phi_inplane, r.nrd_inplane, Utilisation_Text(r.u_inplane));
            Format_Fprintf(listing, " %s\n", r.inplane_text);
        }
        RBL_Write_Table_End(listing);
    }
    if (biaxial_table) {
        Check_Table_Head(listing, "Doppelbiegung", {3.5, 13.5, 34.5});
        std::fputs("  LF      N╬\\Ed╬r    Ñ       N╬\\Rd╬r   U    Bemerkung\n", listing);
        std::fputs("          kN             kN\n", listing);
        for (int i = 0; i < count; i++) {
            const Compression_Values &r = *rows[i];
            if (!Present(r.n_ed) && !Present(r.m_inplane_ed) && !Present(r.m_perp_ed))
                continue;
            Format_Fprintf(listing, " ╬s%s╬r%2d %9.2lf %5.2lf%9.2lf%s %s\n", labels[i], numbers[i], r.n_ed,
                           r.phi_biaxial, r.nrd_biaxial, Utilisation_Text(r.u_biaxial), r.biaxial_text);
        }
        RBL_Write_Table_End(listing);
    }
}

// Makes the choice of tables before anything is written, so that a section without tables leaves
// no caption behind.
void List_Compression_Tables(FILE *listing, const Wall_Model &w)
{
    const int count = w.compression_table_count;
    if (count <= 0)
        return;
    // compression_table_count must not exceed WALL_RESULT_ROWS, the size of these three arrays.
    // The rows are pointers into the model, not copies.
    const Compression_Values *rows[WALL_RESULT_ROWS];
    int numbers[WALL_RESULT_ROWS];
    const char *labels[WALL_RESULT_ROWS];
    for (int k = 0; k < count; k++) {
        rows[k] = &w.compression_table[k];
        numbers[k] = k + 1;
        labels[k] = Row_Label(k);
    }
    const Compression_Choice_Result choice = Choose_Compression_Tables(rows, count);
    if (!choice.perp && !choice.inplane)
        return;
    const Masonry_Design_Options &o = *w.options;
    // The comparison relies on the order of the support kinds: SUPPORT_TWO_SIDED and the kinds
    // after it can have the biaxial table, and only with oblique bending switched on.
    const bool biaxial_table = choice.biaxial && w.support_kind >= SUPPORT_TWO_SIDED && o.oblique_bending;
    Check_Caption(listing, w, 1, "Nachweis bei zentrischer und exzentrischer Druckbeanspruchung");
    // Row 0 speaks for the whole section: its flags and its gamma_m stand in the caption for all
    // rows. The early return on an empty table guarantees that it exists.
    Situation_Line(listing, w.compression_table[0].flags, w.compression_table[0].gamma_m);
    std::fputs("Drucknormalkräfte werden positiv dargestellt  ('o' = oben, 'u' = unten, 'm' = mittig)\n", listing);
    RBL_Write_Caption_Table_End(listing);
    Write_Compression_Tables(listing, rows, numbers, labels, count, choice, biaxial_table);
    if (w.print_control.with_infos) {
        const bool cut = w.result_status & RESULT_NODE_CORRECTED;
        const bool pad_governs = w.result_detail & DETAIL_PAD_GOVERNS;
        // The line count is announced before the lines are written, so each term has to match a
        // write below. The fixed 2 are the design values and the reduction factors; a bool counts
        // as 0 or 1. The node and pad remarks share one line and hence one term: a biaxial table
        // with both remarks gives 2 + 1 + 1 = 4, plus the load-case and added lines.
        const int lines = 2 + biaxial_table + (cut || pad_governs) + Load_Case_Legend_Lines(o.load_planes, 0) +
                          Added_Legend_Lines(w, TABLE_COMPRESSION);
        Legend_Head(listing, lines);
        std::fputs("  Bemessungsgrößen N╬\\Ed╬r, M╬\\Ed╬r;  Exzentrizität e = M╬\\Ed╬r/N╬\\Ed╬r ≥ 0.05 d╬\\w╬r bzw. "
                   "l╬\\w╬r;\n",
                   listing);
        Reduction_Factors_Legend_Line(listing);
        if (biaxial_table)
            Format_Fprintf(listing,
                           "  Bei Doppelbiegung: Abminderungsfaktor Ñ = Ñ╬\\%s╬r%sÑ╬\\%s╬r, wenn Ñ╬\\%s╬r ≥ Ñ╬\\%s╬r\n",
                           "s", "╬/.╬r", "p", "s", "p");
        Load_Case_Legend(listing, o.load_planes, w.support_kind == SUPPORT_FREE_STANDING, 0);
        List_Added_Legend(listing, w, TABLE_COMPRESSION);
        if (cut) {
            std::fputs("  Die Ausmitte an Wand-Decken-Knoten darf korrigiert werden zu e╬\\o,u╬r ≤ d╬\\w╬r/3.",
                       listing);
            if (pad_governs)
                std::fputs("  Am Wandkopf (oben) ist die Festigkeit des Lastpolsters maßgebend.", listing);
            std::fputs("\n", listing);
        } else if (pad_governs) {
            std::fputs("  Am Wandkopf (oben) ist die Festigkeit des Lastpolsters maßgebend.\n", listing);
        }
        RBL_Write_Caption_Table_End(listing);
    }
    RBL_setFlags(listing, RBL_FLAGS_STANDARD);
}

// Each section depends on its print switch, and most also on the checks switched on in the
// options. Without options nothing is written.
void List_Design_Results(FILE *listing, Wall_Model *wall)
{
    Wall_Model &w = *wall;
    Listing_EC6_Record(w);   // fetched under EC 6 even without a stream
    if (listing == nullptr || w.options == nullptr)
        return;
    // Must stand before o is bound, since o refers to whatever w.options points to at that moment.
    // It has to live until the last section is written, because the called sections read w.options
    // themselves.
    Listing_Options_View view(w);
    const Masonry_Design_Options &o = *w.options;
    const Print_Control_Block &p = w.print_control;

    RBL_setYPositionCM(listing, 1, -0.5f);
    RBL_setMarginsCM(listing, 1, 0.0f, 0.0f);
    RBL_setFlags(listing, RBL_FLAGS_STANDARD);
    RBL_setLayout(listing, RBL_PAGE_LAYOUT_COMPONENT);

    const bool compression = o.check_compression, buckling = o.check_buckling, shear = o.check_shear;
    const bool partial = o.check_partial_area, minimum = o.check_minimum_load;
    const bool eccentricity = o.check_planned_eccentricity;
    if (p.extreme_design_values) {
        // The table appears only if a check that is switched on has rows; compression counts its
        // load-pad rows as well. The partial-area check does not open this table, though it does
        // bring the factors below.
        if ((compression && w.compression_table_count + w.pad_table_count > 0) ||
            (buckling && w.buckling_table_count > 0) || (shear && w.shear_table_count > 0) ||
            (minimum && w.min_load_row_count > 0)) {
            Caption_Head(listing, p.with_infos, 0, 1);
            std::fprintf(listing,
                         "Extremale Bemessungsgrößen im GZT\n  Drucknormalkräfte werden positiv dargestellt\n%s\n",
                         RBL_EMPTY_HEAD_LINE);
            List_Internal_Forces(listing, w, w.uls_extremes, w.support_kind, o.node_moment_rule);
            RBL_Write_Table_End(listing);
        }
        if (eccentricity && w.sls_table_count > 0) {
            Caption_Head(listing, p.with_infos, 0, 2);
            std::fputs("Extremale Bemessungsgrößen im GZG\n  seltene (charakteristische) Einwirkungskombination\n"
                       "  Drucknormalkräfte werden positiv dargestellt\n0 0 -1 -1\n",
                       listing);
            List_Internal_Forces(listing, w, w.sls_extremes, w.support_kind, o.node_moment_rule);
            RBL_Write_Table_End(listing);
        }
        if ((compression || buckling || shear || partial || minimum) &&
            (Factor_Use_Flags.permanent_used || Factor_Use_Flags.variable_used))
            List_Factors(listing, w);
    }
    if (p.preconditions) {
        Caption_Head(listing, p.with_infos, 0, 0);
        std::fputs("Voraussetzungen für die Bemessung\n0 0 -1 -1\n", listing);
        List_Preconditions(listing, w);
        RBL_Write_Table_End(listing);
    }
    if (compression || buckling || eccentricity || shear || minimum)
        List_Basis(listing, w);
    if (p.check_tables) {
        if (compression)
            List_Compression_Tables(listing, w);
        List_Check_Tables(listing, w);
    }
    if (p.extreme_check_results)
        List_Checks_By_Location(listing, w);
    // Either print switch brings this section, and it is written once when both are set.
    if (minimum && (p.extreme_check_results || p.check_tables))
        List_Minimum_Load(listing, w);
    if (p.conclusion)
        List_Conclusion(listing, w);
    if (p.wall_view) {
        RBL_reserveSpaceCM(listing, 11.0f);
        Caption_Head(listing, p.with_infos, 0, 1);
        std::fputs("Wandansicht\n", listing);
        // At 0.01 or less only the line end is written, so the caption has two lines either way.
        if (w.pad_dispersion_width > 0.01)
            Format_Fprintf(listing, "  Minimale Polsterbreite b╬\\p╬r = %.1lf cm", w.pad_dispersion_width);
        std::fputs("\n", listing);
        RBL_Write_Caption_Table_End(listing);
        RBL_setYPositionCM(listing, 1, -0.9f);
        Plot_Wall_View(listing, w, p.view_scale);
    }
}
