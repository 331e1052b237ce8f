// The check tables after the compression tables (wall/listing/check_tables.h).
#include "wall/listing/check_tables.h"

#include <cmath>

#include "common/print_format.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"
#include "wall/listing/combination_names.h"
#include "wall/listing/listing_text.h"
#include "wall/model/wall_model.h"

namespace {

// --- compression below the load pad ---------------------------------------

void List_Pad_Tables(FILE *listing, const Wall_Model &w)
{
    const Compression_Values *rows[WALL_RESULT_ROWS];
    int numbers[WALL_RESULT_ROWS];
    const char *labels[WALL_RESULT_ROWS];
    int count = 0;
    for (int k = 0; k < w.pad_table_count; k += 3) {
        rows[count] = &w.pad_table[k];
        numbers[count] = count + 1;
        labels[count] = "p";
        count++;
    }
    const Compression_Choice_Result choice = Choose_Compression_Tables(rows, count);
    if (!choice.perp && !choice.inplane)
        return;
    const bool biaxial_table = choice.biaxial && w.support_kind >= SUPPORT_TWO_SIDED && w.options->oblique_bending;
    Check_Caption(listing, w, 2, "Drucknachweis unterhalb des Lastpolsters");
    Situation_Line(listing, w.pad_table[0].flags, w.pad_table[0].gamma_m);
    std::fputs("Drucknormalkräfte werden positiv dargestellt  ('p' = unterhalb des Polsters)\n ", listing);
    Format_Fprintf(listing, "Minimale Polsterbreite b╬\\p╬r = %.1lf cm\n", w.pad_dispersion_width);
    RBL_Write_Caption_Table_End(listing);
    Write_Compression_Tables(listing, rows, numbers, labels, count, choice, biaxial_table);
    if (w.print_control.with_infos) {
        Legend_Head(listing, 2 + biaxial_table + Added_Legend_Lines(w, TABLE_PAD));
        std::fputs(
            "  Bemessungsgrößen N╬\\Ed╬r, M╬\\Ed╬r;  Exzentrizität e╬\\p╬r = M╬\\Ed╬r/N╬\\Ed╬r ≥ 0.05 d╬\\w╬r;\n",
            listing);
        Reduction_Factors_Legend_Line(listing);
        if (biaxial_table)
            Format_Fprintf(listing, "  Bei Doppelbiegung: Abminderungsfaktor Ñ = Ñ╬\\%s╬r%sÑ╬\\%s╬r\n", "s", "╬/.╬r",
                           "p");
        List_Added_Legend(listing, w, TABLE_PAD);
        RBL_Write_Caption_Table_End(listing);
    }
    RBL_setFlags(listing, RBL_FLAGS_STANDARD);
}

// --- buckling ----------------------------------------------------------------

void List_Buckling_Tables(FILE *listing, const Wall_Model &w)
{
    const int count = w.buckling_table_count;
    bool perp = false, inplane = false, biaxial = false;
    // Each table is decided on its own rows; the reduction factors decide
    // only where no row carries a moment or a utilisation.
    for (int k = 0; k < count; k++) {
        const Wall_Buckling_Row &r = w.buckling_table[k];
        if (Present(r.buck_m_perp) || r.buck_u_perp > 0.001)
            perp = true;
        if (Present(r.buck_m_inplane) || r.buck_u_inplane > 0.001)
            inplane = true;
        if (Present(r.phim_biaxial))
            biaxial = true;
    }
    if (!perp && !inplane)
        for (int k = 0; k < count; k++) {
            perp = perp || Present(w.buckling_table[k].phim_perp);
            inplane = inplane || Present(w.buckling_table[k].phim_inplane);
        }
    const bool held = w.support_kind >= SUPPORT_TWO_SIDED;
    biaxial = biaxial && held && w.options->oblique_bending;
    if (!perp && !inplane && !biaxial)
        return;
    Check_Caption(listing, w, 1, "Nachweis der Knicksicherheit");
    Situation_Line(listing, w.buckling_table[0].flags, w.buckling_table[0].gamma_m);
    std::fputs("Drucknormalkräfte werden positiv dargestellt  ('u' = unten, 'm' = mittig)\n", listing);
    RBL_Write_Caption_Table_End(listing);
    if (w.result_status & CHECK_SLENDERNESS) {
        RBL_Write_Plain_Frame_Head(listing);
        std::fputs(" ╬HSchlankheit ┼ überschritten  ê  Nachweis nicht zulässig\n", listing);
        RBL_Write_Table_End(listing);
        RBL_setFlags(listing, RBL_FLAGS_STANDARD);
        return;
    }
    const char *label = held ? "m" : "u";
    if (perp) {
        Check_Table_Head(listing, "senkrecht zur Wandebene", {3.5, 21.5, 48.5});
        std::fputs("  LF      N╬\\Ed╬r     M╬\\Ed╬r    e╬\\m╬r    Ñ╬\\m╬r      N╬\\Rd╬r   U    Bemerkung\n", listing);
        std::fputs("          kN      kNm    cm            kN\n", listing);
        for (int k = 0; k < count; k++) {
            const Wall_Buckling_Row &r = w.buckling_table[k];
            if (Present(r.buck_n_ed) || Present(r.buck_m_perp))
                Format_Fprintf(listing, " ╬s%s╬r%2d %9.2lf%8.2lf%6.2lf %5.2lf%9.2lf%s %s\n", label, k + 1, r.buck_n_ed,
                               r.buck_m_perp, 100.0 * r.em_perp, r.phim_perp, r.buck_nrd_perp,
                               Utilisation_Text(r.buck_u_perp), r.buck_perp_text);
        }
        RBL_Write_Table_End(listing);
    }
    if (inplane) {
        Check_Table_Head(listing, "parallel zur Wandebene", {3.5, 21.5, 48.5});
        std::fputs("  LF      N╬\\Ed╬r     M╬\\Ed╬r   e╬\\m╬r     Ñ╬\\m╬r      N╬\\Rd╬r   U    Bemerkung\n", listing);
        std::fputs("          kN      kNm    m             kN\n", listing);
        for (int k = 0; k < count; k++) {
            const Wall_Buckling_Row &r = w.buckling_table[k];
            if (Present(r.buck_n_ed) || Present(r.buck_m_inplane))
                Format_Fprintf(listing, " ╬s%s╬r%2d %9.2lf%8.2lf%6.3lf %5.2lf%9.2lf%s %s\n", label, k + 1, r.buck_n_ed,
                               r.buck_m_inplane, r.em_inplane, r.phim_inplane, r.buck_nrd_inplane,
                               Utilisation_Text(r.buck_u_inplane), r.buck_inplane_text);
        }
        RBL_Write_Table_End(listing);
    }
    if ((perp || inplane) && w.print_control.with_infos) {
        const bool cut = w.result_status & RESULT_NODE_CORRECTED;
        Legend_Head(listing, 5 + cut + Added_Legend_Lines(w, TABLE_BUCKLING));
        std::fputs("  Bemessungsgrößen N╬\\Ed╬r, M╬\\Ed╬r;  Exzentrizität e╬\\m╬r = M╬\\Ed╬r/N╬\\Ed╬r + e╬\\a╬r + "
                   "e╬\\mk╬r;\n",
                   listing);
        std::fputs("  ungewollte Ausmitte e╬\\a╬r;  Knicklänge h╬\\k╬r;  Kriechausmitte e╬\\mk╬r;\n", listing);
        std::fputs(
            "  Abminderungsfaktor Ñ╬\\m╬r;  aufnehmbare Normalkraft N╬\\Rd╬r;  Ausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r\n",
            listing);
        std::fputs(held ? "  alles mittig:" : "  alles unten:", listing);
        Format_Fprintf(listing,
                       "  LF 1: max M╬\\%s╬r + N,  LF 2: min M╬\\%s╬r + N,  LF 3: max N + M╬\\%s╬r,  LF 4: min N + "
                       "M╬\\%s╬r",
                       "s", "s", "s", "s");
        if (w.options->load_planes != 1)
            Format_Fprintf(listing, ",  LF 5: max M╬\\%s╬r + N,  LF 6: min M╬\\%s╬r + N", "p", "p");
        std::fputs("\n", listing);
        // The rows with the least normal force beside the moment.
        std::fputs(held ? "  mittig:" : "  unten:", listing);
        const char *sep = "";
        if (w.options->load_planes != 2) {
            Format_Fprintf(listing, "  LF 7: max M╬\\%s╬r + min N,  LF 8: min M╬\\%s╬r + min N", "s", "s");
            sep = ",";
        }
        if (w.options->load_planes != 1)
            Format_Fprintf(listing, "%s  LF 9: max M╬\\%s╬r + min N,  LF 10: min M╬\\%s╬r + min N", sep, "p", "p");
        std::fputs("\n", listing);
        List_Added_Legend(listing, w, TABLE_BUCKLING);
        if (cut)
            std::fputs("  Aufgrund der Korrektur der Ausmitte an Wand-Decken-Knoten sind die mittigen Momente "
                       "anteilig angepasst.\n",
                       listing);
        RBL_Write_Caption_Table_End(listing);
    }
    if (biaxial) {
        Check_Table_Head(listing, "Knicken in zwei Richtungen", {3.5, 13.5, 34.5});
        std::fputs("  LF      N╬\\Ed╬r    Ñ╬\\m╬r      N╬\\Rd╬r   U    Bemerkung\n", listing);
        std::fputs("          kN             kN\n", listing);
        for (int k = 0; k < count; k++) {
            const Wall_Buckling_Row &r = w.buckling_table[k];
            if (Present(r.buck_n_ed) || Present(r.buck_m_inplane) || Present(r.buck_m_perp))
                Format_Fprintf(listing, " ╬s%s╬r%2d %9.2lf %5.2lf%9.2lf%s %s\n", label, k + 1, r.buck_n_ed,
                               r.phim_biaxial, r.buck_nrd_biaxial, Utilisation_Text(r.buck_u_biaxial),
                               r.buck_biaxial_text);
        }
        RBL_Write_Table_End(listing);
        if (w.print_control.with_infos) {
            Legend_Head(listing, 1);
            Format_Fprintf(listing, "  Abminderungsfaktor Ñ╬\\m╬r = Ñ╬\\m%s╬r%sÑ╬\\m%s╬r\n", "s", "╬/.╬r", "p");
            RBL_Write_Caption_Table_End(listing);
        }
    }
    RBL_setFlags(listing, RBL_FLAGS_STANDARD);
}

// --- combined bending and buckling ---------------------------------------------

void List_Combined_Table(FILE *listing, const Wall_Model &w)
{
    const int count = w.buckling_table_count;
    bool any = false;
    for (int k = 0; k < count; k++)
        any = any || w.combined_table[k].comb_u > 0.001;
    if (!any)
        return;
    Check_Caption(listing, w, 1, "Nachweis der kombinierten Beanspruchung aus Biegung und Knicken");
    Situation_Line(listing, w.buckling_table[0].flags, w.buckling_table[0].gamma_m);
    std::fputs("Drucknormalkräfte werden positiv dargestellt  ('u' = unten, 'm' = mittig)\n", listing);
    RBL_Write_Caption_Table_End(listing);
    Check_Table_Head(listing, nullptr, {3.5, 29.5, 50.5});
    Format_Fprintf(listing,
                   "  LF      N╬\\Ed╬r    M╬\\%s,Ed╬r   M╬\\%s,Ed╬r   Ñ╬\\m╬r      N╬\\Rd╬r   U    Bemerkung\n", "p",
                   "s");
    std::fputs("          kN      kNm     kNm            kN\n", listing);
    for (int k = 0; k < count; k++) {
        const Wall_Combined_Row &r = w.combined_table[k];
        if (Present(r.comb_n_ed))
            Format_Fprintf(listing, " ╬s%s╬r%2d %9.2lf%8.2lf%8.2lf %5.2lf%9.2lf%s %s\n", "m", k + 1, r.comb_n_ed,
                           r.comb_m_inplane, r.comb_m_perp, r.comb_phi, r.comb_nrd, Utilisation_Text(r.comb_u),
                           r.comb_text);
    }
    RBL_Write_Table_End(listing);
    if (w.print_control.with_infos) {
        Legend_Head(listing, 1);
        Format_Fprintf(listing, "  Abminderungsfaktor Ñ╬\\m╬r = Ñ╬\\m%s╬r%sÑ╬\\m%s╬r\n", "p", "╬/.╬r", "s");
        RBL_Write_Caption_Table_End(listing);
    }
    RBL_setFlags(listing, RBL_FLAGS_STANDARD);
}

// --- partial-area pressure ---------------------------------------------------

void Area_Row(FILE *listing, const Wall_Area_Values &v, const char *text)
{
    Format_Fprintf(listing, "  %2d %8.2lf%6.2lf%6.2lf%6.2lf%s %s\n", 1, v.bearing_load, v.sigma_1d, v.area_alpha,
                   v.sigma_rd, Utilisation_Text(v.utilisation), text);
}

void Area_Caption(FILE *listing, const Wall_Model &w, const char *title, double gamma_m)
{
    Check_Caption(listing, w, 0, title);
    Format_Fprintf(listing, "im Grenzzustand der Tragfähigkeit für die %sBemessungssituation (└╬\\M╬r = %.2lf)\n",
                   Situation_Word(Governing_Situation_Bits(w)), gamma_m);
    RBL_Write_Caption_Table_End(listing);
    RBL_storeYPosition(listing, 6);
    RBL_pushMargins(listing);
    RBL_resetMaxMargin(listing);
}

void List_Partial_Area_Tables(FILE *listing, const Wall_Model &w)
{
    const Wall_Partial_Area &a = w.partial_area;
    const bool infos = w.print_control.with_infos;
    if (a.girder[0].sigma_1d > 0.001) {
        Area_Caption(listing, w, "Nachweis der Teilflächenpressung (vertikal)", a.gamma_m);
        Check_Table_Head(listing, nullptr, {3.5, 36.5});
        std::fputs("         F╬\\1d╬r   ╠╬\\1d╬r    ║    ╠╬\\Rd╬r   U    Bemerkung\n", listing);
        std::fputs("         kN    MN/m²       MN/m²\n", listing);
        Area_Row(listing, a.girder[0], a.text_1);
        RBL_Write_Table_End(listing);
        if (w.beam_kind == BEAM_TWO_GIRDERS) {
            RBL_restoreYPosition(listing, 6);
            RBL_setMarginsChar(listing, RBL_MARGINS_BESIDE, 1.0f, 0, 0, 0);
            RBL_Write_Table_Start(listing, 0, 0, 0);
            RBL_Write_Tab_Head(listing, 1, 1, {3.5, 36.5});
            std::fputs("         F╬\\2d╬r   ╠╬\\2d╬r    ║╬\\2╬r   ╠╬\\2Rd╬r  U╬\\2╬r   Bemerkung\n", listing);
            std::fputs("         kN    MN/m²       MN/m²\n", listing);
            Area_Row(listing, a.girder[1], a.text_2);
            RBL_Write_Table_End(listing);
            RBL_popMargins(listing, 0);
            RBL_setYPositionCM(listing, 4, 0.0f);
        } else {
            // Every margin pushed is popped, also beside no second table.
            RBL_popMargins(listing, 0);
        }
        if (infos) {
            const bool pad = w.result_detail & DETAIL_PAD_GOVERNS;
            Legend_Head(listing, 2 + pad);
            std::fputs("  maximale Bemessungslast F╬\\1d╬r;  Bemessungswert der Druckspannung ╠╬\\1d╬r = "
                       "F╬\\1d╬r/A╬\\1╬r;  Auflagerfläche A╬\\1╬r\n",
                       listing);
            std::fputs("  Vergrößerungsfaktor ║;  aufnehmbare Druckspannung ╠╬\\Rd╬r;  Ausnutzung U = "
                       "╠╬\\1d╬r/╠╬\\Rd╬r\n",
                       listing);
            if (pad)
                std::fputs("  Die Festigkeit des Lastpolsters ist maßgebend.\n", listing);
            RBL_Write_Caption_Table_End(listing);
        }
        RBL_setFlags(listing, RBL_FLAGS_STANDARD);
    }
    if (a.perp.sigma_1d > 0.001) {
        Area_Caption(listing, w, "Nachweis der Teilflächenpressung (horizontal)", a.perp_gamma_m);
        Check_Table_Head(listing, nullptr, {3.5, 36.5});
        std::fputs("         F╬\\hd╬r   ╠╬\\hd╬r    ║    ╠╬\\Rd╬r   U    Bemerkung\n", listing);
        std::fputs("         kN    MN/m²       MN/m²\n", listing);
        Area_Row(listing, a.perp, a.perp_text);
        RBL_Write_Table_End(listing);
        RBL_popMargins(listing, 0);
        if (infos) {
            Legend_Head(listing, 2);
            std::fputs("  maximale Bemessungslast F╬\\hd╬r;  Bemessungswert der Druckspannung ╠╬\\hd╬r = "
                       "F╬\\hd╬r/A╬\\h╬r;  Auflagerfläche A╬\\h╬r\n",
                       listing);
            std::fputs("  Vergrößerungsfaktor ║;  aufnehmbare Druckspannung ╠╬\\Rd╬r;  Ausnutzung U = "
                       "╠╬\\hd╬r/╠╬\\Rd╬r\n",
                       listing);
            RBL_Write_Caption_Table_End(listing);
        }
        RBL_setFlags(listing, RBL_FLAGS_STANDARD);
    }
}

// --- shear -------------------------------------------------------------------

// The perpendicular eccentricity as the compression table shows it for the
// same row, |M_Ed| / N_Ed in cm: the engine keeps it with the sign of its
// own axis, which is the opposite of the moment's printed beside it.
double Shown_E_Perp(const Wall_Shear_Row &r) { return 100.0 * std::fabs(r.shear_e_perp); }

void List_Shear_Tables(FILE *listing, const Wall_Model &w)
{
    const int count = w.shear_table_count;
    bool plate = false, wall_plane = false;
    for (int k = 0; k < count; k++) {
        const Wall_Shear_Row &r = w.shear_table[k];
        plate = plate || Present(r.shear_v_perp) || r.shear_u_perp > 0.001;
        wall_plane = wall_plane || Present(r.shear_v_inplane) || r.shear_u_inplane > 0.001;
    }
    if (!plate && !wall_plane)
        return;
    Check_Caption(listing, w, 1, "Nachweis bei Schubbeanspruchung");
    Situation_Line(listing, w.shear_table[0].flags, w.shear_table[0].gamma_m);
    std::fputs("Drucknormalkräfte werden positiv dargestellt  ('o' = oben, 'u' = unten, 'm' = mittig)\n", listing);
    RBL_Write_Caption_Table_End(listing);
    static const char head[] =
        "  LF      N╬\\Ed╬r     M╬\\Ed╬r     V╬\\Ed╬r    e    ║╬\\s╬r    ╠╬\\Dd╬r   f╬\\vd╬r     "
        "V╬\\Rd╬r   U    Bemerkung\n";
    if (plate) {
        Check_Table_Head(listing, "senkrecht zur Wandebene (Plattenschub)", {3.5, 29.5, 67.5});
        std::fputs(head, listing);
        std::fputs("          kN      kNm     kN     cm   cm   MN/m² MN/m²    kN\n", listing);
        for (int k = 0; k < count; k++) {
            const Wall_Shear_Row &r = w.shear_table[k];
            if (Present(r.shear_v_perp))
                Format_Fprintf(listing, " ╬s%s╬r%2d %9.2lf%8.2lf%8.2lf%6.2lf%6.2lf%6.3lf%6.3lf%8.2lf%s %s\n",
                               Row_Label(k), k + 1, r.shear_n_ed, r.shear_m_perp, r.shear_v_perp, Shown_E_Perp(r),
                               100.0 * r.alpha_s_perp, r.sigma_perp, r.fvd_perp, r.vrd_perp,
                               Utilisation_Text(r.shear_u_perp), r.shear_perp_text);
        }
        RBL_Write_Table_End(listing);
    }
    if (wall_plane) {
        Check_Table_Head(listing, "parallel zur Wandebene (Scheibenschub)", {3.5, 29.5, 67.5});
        std::fputs(head, listing);
        std::fputs("          kN      kNm     kN     m    m    MN/m² MN/m²    kN\n", listing);
        for (int k = 0; k < count; k++) {
            const Wall_Shear_Row &r = w.shear_table[k];
            if (Present(r.shear_v_inplane))
                Format_Fprintf(listing, " ╬s%s╬r%2d %9.2lf%8.2lf%8.2lf%6.3lf%6.3lf%6.3lf%6.3lf%8.2lf%s %s\n",
                               Row_Label(k), k + 1, r.shear_n_ed, r.shear_m_inplane, r.shear_v_inplane,
                               r.shear_e_inplane, r.alpha_s_inplane, r.sigma_inplane, r.fvd_inplane, r.vrd_inplane,
                               Utilisation_Text(r.shear_u_inplane), r.shear_inplane_text);
        }
        RBL_Write_Table_End(listing);
    }
    if (w.print_control.with_infos) {
        const int planes = w.options->load_planes;
        Legend_Head(listing, 3 + Load_Case_Legend_Lines(planes, 0) + Added_Legend_Lines(w, TABLE_SHEAR));
        std::fputs("  Bemessungsgrößen N╬\\Ed╬r, M╬\\Ed╬r, V╬\\Ed╬r;  Exzentrizität e = M╬\\Ed╬r/N╬\\Ed╬r;\n", listing);
        std::fputs(Listing_EC6_Record(w) ? "  rechnerische Wanddicke bzw. -länge ║╬\\s╬r;"
                                         : "  Schubtragfähigkeitsbeiwert ║╬\\s╬r;",
                   listing);
        std::fputs("  Bemessungswert der zugehörigen Druckspannung ╠╬\\Dd╬r;\n", listing);
        std::fputs("  Bemessungswert der Schubfestigkeit f╬\\vd╬r;  aufnehmbare Querkraft V╬\\Rd╬r;  Ausnutzung U = "
                   "V╬\\Ed╬r/V╬\\Rd╬r\n",
                   listing);
        Load_Case_Legend(listing, planes, w.support_kind == SUPPORT_FREE_STANDING, 0);
        List_Added_Legend(listing, w, TABLE_SHEAR);
        RBL_Write_Caption_Table_End(listing);
    }
    RBL_setFlags(listing, RBL_FLAGS_STANDARD);
}

// --- planned eccentricity ------------------------------------------------------

void Sls_Table(FILE *listing, const Wall_Model &w, bool perp)
{
    Check_Table_Head(listing, perp ? "senkrecht zur Wandebene" : "parallel zur Wandebene", {3.5, 21.5, 33.5});
    std::fputs("  LF      N╬\\k╬r      M╬\\k╬r     e╬\\k╬r   U    Bemerkung\n", listing);
    std::fputs(perp ? "          kN      kNm    cm     \n" : "          kN      kNm    m      \n", listing);
    for (int k = 0; k < w.sls_table_count; k++) {
        const Wall_Sls_Row &r = w.sls_table[k];
        const double n = perp ? r.n_k : r.n_inplane, m = perp ? r.m_k : r.m_inplane;
        if (!Present(n) && !Present(m))
            continue;
        if (perp)
            Format_Fprintf(listing, " ╬s%s╬r%2d %9.2lf%8.2lf%6.2lf%s %s\n", Row_Label(k), k + 1, n, m, 100.0 * r.e_perp,
                           Utilisation_Text(r.u_perp), r.perp_text);
        else
            Format_Fprintf(listing, " ╬s%s╬r%2d %9.2lf%8.2lf%6.3lf%s %s\n", Row_Label(k), k + 1, n, m, r.e_inplane,
                           Utilisation_Text(r.u_inplane), r.inplane_text);
    }
    RBL_Write_Table_End(listing);
}

void List_Eccentricity_Tables(FILE *listing, const Wall_Model &w)
{
    bool moments_perp = false, moments_inplane = false, forces_perp = false, forces_inplane = false;
    for (int k = 0; k < w.sls_table_count; k++) {
        const Wall_Sls_Row &r = w.sls_table[k];
        forces_perp = forces_perp || Present(r.n_k);
        forces_inplane = forces_inplane || Present(r.n_inplane);
        moments_perp = moments_perp || (Present(r.n_k) && Present(r.m_k));
        moments_inplane = moments_inplane || (Present(r.n_inplane) && Present(r.m_inplane));
    }
    const double l = w.derived.calc_length, d = w.derived.calc_thickness;
    bool perp = moments_perp, inplane = moments_inplane;
    if (!perp && !inplane) {
        if (forces_perp && 100.0 * l - 0.001 > d)
            perp = true;
        else if (forces_inplane && d > 100.0 * l + 0.001)
            inplane = true;
        else
            return;
    }
    RBL_reserveSpaceCM(listing, 3.5f);
    Caption_Head(listing, w.print_control.with_infos, 1, 1);
    std::fputs("Begrenzung der planmäßigen Exzentrizitäten\n ", listing);
    std::fputs("im Grenzzustand der Gebrauchstauglichkeit für die seltene (charakteristische) "
               "Einwirkungskombination\n ",
               listing);
    std::fputs("Drucknormalkräfte werden positiv dargestellt  ('o' = oben, 'u' = unten)\n", listing);
    RBL_Write_Caption_Table_End(listing);
    RBL_storeYPosition(listing, 6);
    RBL_pushMargins(listing);
    RBL_resetMaxMargin(listing);
    if (perp && inplane) {
        Sls_Table(listing, w, true);
        RBL_restoreYPosition(listing, 6);
        RBL_setMarginsChar(listing, RBL_MARGINS_BESIDE, 1.0f, 0, 0, 0);
        Sls_Table(listing, w, false);
        RBL_popMargins(listing, 0);
        RBL_setYPositionCM(listing, 4, 0.0f);
    } else {
        RBL_setFlags(listing, RBL_FLAGS_LONG_BLOCK);
        Sls_Table(listing, w, perp);
        RBL_popMargins(listing, 0);
        RBL_setFlags(listing, RBL_FLAGS_STANDARD);
    }
    if (w.print_control.with_infos) {
        const int planes = w.options->load_planes;
        const bool cut = w.result_status & RESULT_SLS_E_CUT;
        Legend_Head(listing, 1 + Load_Case_Legend_Lines(planes, 1) + cut + Added_Legend_Lines(w, TABLE_ECCENTRICITY));
        std::fputs("  Bemessungsgrößen N╬\\k╬r, M╬\\k╬r;  planmäßige Exzentrizität e╬\\k╬r = M╬\\k╬r/N╬\\k╬r;  "
                   "Ausnutzung U = e╬\\k╬r/e╬\\k,zul╬r\n",
                   listing);
        Load_Case_Legend(listing, planes, w.support_kind == SUPPORT_FREE_STANDING, 1);
        List_Added_Legend(listing, w, TABLE_ECCENTRICITY);
        if (cut)
            std::fputs("  Die Ausmitte an Wand-Decken-Knoten darf korrigiert werden zu e╬\\k╬r ≤ d╬\\w╬r/3 bzw. "
                       "e╬\\k╬r ≤ l╬\\w╬r/3.\n",
                       listing);
        RBL_Write_Caption_Table_End(listing);
    }
    RBL_setFlags(listing, RBL_FLAGS_STANDARD);
}

}  // namespace

void List_Check_Tables(FILE *listing, const Wall_Model &w)
{
    const Masonry_Design_Options &o = *w.options;
    if (o.check_compression && w.pad_table_count > 0)
        List_Pad_Tables(listing, w);
    if (o.check_buckling && w.buckling_table_count > 0)
        List_Buckling_Tables(listing, w);
    if (o.check_buckling && w.support_kind >= SUPPORT_TWO_SIDED && o.check_compression && o.combined_check &&
        w.buckling_table_count > 0)
        List_Combined_Table(listing, w);
    if (o.check_partial_area && w.support_kind >= SUPPORT_TWO_SIDED)
        List_Partial_Area_Tables(listing, w);
    if (o.check_shear && w.shear_table_count > 0)
        List_Shear_Tables(listing, w);
    if (o.check_planned_eccentricity && w.sls_table_count > 0)
        List_Eccentricity_Tables(listing, w);
}
