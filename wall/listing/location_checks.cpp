// The checks by location (wall/listing/location_checks.h): the sections, the block
// frame and the blocks of compression, load pad, buckling, combined bending
// and buckling, partial-area pressure, shear and planned eccentricities.
#include "wall/listing/location_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/print_format.h"
#include "listing/paragraph.h"
#include "platform/listing_words.h"
#include "platform/widget_library.h"
#include "wall/listing/combination_names.h"
#include "wall/listing/listing_text.h"
#include "wall/model/wall_model.h"

namespace {

// Every relation sign compares in single precision ("≥" when equal).
const char *Ge(double a, double b) { return Relation_Sign_GE(static_cast<float>(a), static_cast<float>(b)); }

// Opens the frame of one check block and writes its heading. A block opened this way must reach
// Block_End on each way out, which is why the early returns below close the frame first or, as in
// Compression_Block, leave that to the caller.
void Block_Head(FILE *f, const char *title)
{
    RBL_Write_Plain_Frame_Head(f);
    std::fputs(title, f);
}

void Block_End(FILE *f)
{
    RBL_Write_Table_End(f);
    // Moves up by 0.3 cm after each block; List_Checks_By_Location gives this back once at the end
    // of a section.
    RBL_setYPositionCM(f, 1, -0.3f);
}

// The situation line of a block.  The centric layout of the compression
// block writes its tail with a blank of its own (" Bemessungssituation").
void Situation(FILE *f, uint32_t flags, double gamma_m, bool centric_tail = false)
{
    Format_Fprintf(f, " im Grenzzustand der Tragfähigkeit für die %s%sBemessungssituation (└╬\\M╬r = %.2lf)\n",
                   Situation_Word(flags), centric_tail ? " " : "", gamma_m);
}

// The fault mark tests the full value, not the printed one: u = 1.0 passes, while 1.0002 prints as
// 1.000 and is still marked. Negative values are marked as well.
void Utilisation_Line(FILE *f, const char *head, double u, const char *name)
{
    Format_Fprintf(f, "%s = %.3lf", head, u);
    Format_Fprintf(f, ", %s", name);
    if (Out_Of_Range(u))
        std::fputs(", ╬HFehler !!╬r", f);
    std::fputs("\n", f);
}

// Ends the line in both cases, so callers print the factor without a newline. Only a negative
// factor is marked here; a factor of exactly 0 gets just the line end.
void Factor_Tail(FILE *f, double phi)
{
    if (phi < 0.0)
        std::fputs(" < 0  ê  ╬HFehler !!", f);
    std::fputs("\n", f);
}

const char *const Not_Proven = " ╬HNachweis nicht erbracht !!\n";

// A failed row is the governing row of each part that has one.
void Failed_Row_Governs(int failed, int &perp, int &inplane)
{
    // A part at -1 stays at -1, so a failure does not open a section for a plane that has no
    // action of its own.
    if (failed < 0)
        return;
    if (perp >= 0)
        perp = failed;
    if (inplane >= 0)
        inplane = failed;
}

// " aufnehmbare Kraft N_Rd = ... ≥ N_Ed = ..." of the compression blocks.
void Resistance_Line(FILE *f, double nrd, double ned)
{
    Format_Fprintf(f, " aufnehmbare Kraft N╬\\Rd╬r = %.2lf kN  %s  N╬\\Ed╬r = %.2lf kN\n", nrd, Ge(nrd, ned), ned);
}

// A failed row whose reduction factor is at most 0 has no resistance and
// no utilisation: its block says it fails where the resistance and the
// utilisation would stand (its table shows "---"), never "U = 0.000".
bool Without_Resistance(uint32_t row_flags, double phi) { return (row_flags & ROW_FAILED) && phi < 0.001; }

// sub is the factor's subscript ("o", "m", "p", ...).
void No_Resistance_Line(FILE *f, const char *sub) { Format_Fprintf(f, " Ñ╬\\%s╬r ≤ 0: nicht erfüllt\n", sub); }

// The resistance and utilisation lines of a part, or the failure of a row
// without resistance.
void Resistance_And_Utilisation(FILE *f, const char *sub, uint32_t row_flags, double phi, double nrd, double ned,
                                double u, const char *name)
{
    // The failed flag and the small factor are both needed: a row with a tiny factor that did not
    // fail still gets its numbers.
    if (Without_Resistance(row_flags, phi)) {
        No_Resistance_Line(f, sub);
        return;
    }
    Resistance_Line(f, nrd, ned);
    Utilisation_Line(f, " Ausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r", u, name);
}

// The result section of a block whose two parts were both written: the
// larger utilisation, or that the check was not met.
void Result_Section(FILE *f, bool failed, double u_max)
{
    std::fputs(" ╬SNachweisergebnis\n", f);
    // The total is written only when nothing failed, so it does not stand beside a failed check.
    if (failed)
        std::fputs(Not_Proven, f);
    else
        Format_Fprintf(f, " Gesamtausnutzung U╬\\ges╬r = %.3lf\n", u_max);
}

// --- compression and load pad (4.1, 4.2) -----------------------------------

struct Compression_Rows {
    // The vectors run in parallel: entry i of each describes the same row. Table and index lead
    // Combination_Line back to the model's table, because i counts the rows of one location only:
    // at the foot, i = 2 is table row 7.
    Combination_Table table;
    std::vector<int> index;   // each row's place in its table
    // These point into the model's tables, which must stay in place while the block is written.
    // The values common to compression and pad rows are enough for choosing the governing row.
    std::vector<const Compression_Values *> rows;
    std::vector<uint32_t> flags;
    std::vector<double> gamma;
    std::vector<const Wall_Compression_Row *> corrected;   // NULL for pad rows
};

// Picks one governing row per part and writes the parts. gs is the part perpendicular to the wall,
// gp the one in its plane and gb double bending, each an index into c or -1 for none. The first
// pass finds which parts matter, the second picks rows by utilisation, then a failed row overrides
// the two plane parts. With empty c the indices stay -1 and the block reports that the check does
// not apply. The caller owns the frame, so the returns here do not close it.
void Compression_Block(FILE *f, const Wall_Model &w, const Compression_Rows &c, const char *loc, bool pad,
                       double pad_width)
{
    const int n = static_cast<int>(c.rows.size());
    // A part matters when some row has its moment or a utilisation above 0.001. For double bending
    // both moments must meet in the same row, or that row must have a biaxial utilisation; one
    // moment in each of two rows is not enough.
    bool consider_s = false, consider_p = false, consider_b = false;
    for (const Compression_Values *r : c.rows) {
        consider_s = consider_s || Present(r->m_perp_ed) || r->u_perp > 0.001;
        consider_p = consider_p || Present(r->m_inplane_ed) || r->u_inplane > 0.001;
        consider_b = consider_b || (Present(r->m_perp_ed) && Present(r->m_inplane_ed)) || r->u_biaxial > 0.001;
    }
    int gs = -1, gp = -1, gb = -1, failed = -1, centric = -1;
    for (int i = 0; i < n; i++) {
        const Compression_Values &r = *c.rows[i];
        // The comparison is strict, so the first of equal rows governs: utilisations of 0.4, 0.7
        // and 0.7 choose the second row.
        if (consider_s && r.u_perp > 0.001 && (gs < 0 || r.u_perp > c.rows[gs]->u_perp))
            gs = i;
        if (consider_p && r.u_inplane > 0.001 && (gp < 0 || r.u_inplane > c.rows[gp]->u_inplane))
            gp = i;
        const bool fail = c.flags[i] & ROW_FAILED;
        // Each later failure overwrites the index, so the last failed row is the one that counts.
        if (fail)
            failed = i;
        // A failed row takes the double-bending part when it is met; a later row
        // takes it back only with a strictly larger utilisation.
        if (consider_b && (fail || (r.u_biaxial > 0.001 && (gb < 0 || r.u_biaxial > c.rows[gb]->u_biaxial))))
            gb = i;
        // Fallback for a location without moments: among the rows with neither moment, the one
        // with the largest N above 0.001.
        if (!Present(r.m_perp_ed) && !Present(r.m_inplane_ed) && r.n_ed > 0.001 &&
            (centric < 0 || r.n_ed > c.rows[centric]->n_ed))
            centric = i;
    }
    // Failure outranks utilisation. A failed row without resistance has no usable utilisation and
    // could be missed by the search for the largest one.
    if (failed >= 0) {
        if (consider_s)
            gs = failed;
        if (consider_p)
            gp = failed;
    }
    if (gs < 0 && gp < 0) {
        // Neither plane has a row here. With no failure and no normal force either, nothing is
        // left to check.
        if (failed < 0 && centric < 0) {
            std::fputs(" maßgebende Schnittgröße N╬\\Ed╬r = 0  ê  Nachweis entfällt\n", f);
            return;
        }
        if (centric < 0) {
            // No centric row exists to present, so the failed row is shown in both parts and the
            // general layout below takes over.
            gs = gp = failed;
        } else {
            // The failed row goes before the centric one, even when its force is smaller. This
            // layout prints M = 0 and takes factor, resistance and utilisation from the
            // perpendicular values; it writes no in-plane part.
            const int row = failed >= 0 ? failed : centric;
            const Compression_Values &r = *c.rows[row];
            Situation(f, c.flags[row], c.gamma[row], !pad);   // the pad block keeps the plain tail
            if (pad)
                Format_Fprintf(f, " minimale Polsterbreite b╬\\p╬r = %.1lf cm\n", pad_width);
            Format_Fprintf(f, " maßgebende Schnittgrößenkombination N╬\\Ed╬r = %.2lf kN  M╬\\Ed╬r = 0\n", r.n_ed);
            Combination_Line(f, w, c.table, c.index[row]);
            Format_Fprintf(f, " minimale Lastausmitte e╬\\%s╬r = %.2lf cm", loc, 100.0 * r.e_perp);
            std::fputs("\n", f);
            Format_Fprintf(f, " Abminderungsfaktor Ñ╬\\%s╬r = %.3lf", loc, r.phi_perp);
            Factor_Tail(f, r.phi_perp);
            Resistance_And_Utilisation(f, loc, c.flags[row], r.phi_perp, r.nrd_perp, r.n_ed, r.u_perp, r.perp_text);
            if (failed >= 0)
                std::fputs(Not_Proven, f);
            return;
        }
    }
    // One situation line serves both parts, taken from the in-plane row when there is one. After a
    // failure the parts present all point at the failed row, so the choice then makes no
    // difference.
    const int sit = gp >= 0 ? gp : gs;
    Situation(f, c.flags[sit], c.gamma[sit]);
    if (pad)
        Format_Fprintf(f, " minimale Polsterbreite b╬\\p╬r = %.1lf cm\n", pad_width);
    double u_max = 0.0;
    for (int part = 0; part < 2; part++) {
        const bool perp = part == 0;
        const int g = perp ? gs : gp;
        if (g < 0)
            continue;
        const Compression_Values &r = *c.rows[g];
        // Eccentricities are held in metres. Perpendicular to the wall they are printed in
        // centimetres, so 0.045 reads 4.50 cm; in plane they stay in metres.
        const double m = perp ? r.m_perp_ed : r.m_inplane_ed, e = perp ? r.e_perp : r.e_inplane;
        const double phi = perp ? r.phi_perp : r.phi_inplane, nrd = perp ? r.nrd_perp : r.nrd_inplane;
        const double u = perp ? r.u_perp : r.u_inplane;
        std::fputs(perp ? " ╬Ssenkrecht zur Wandebene\n" : " ╬Sparallel zur Wandebene\n", f);
        const Wall_Compression_Row *cr = c.corrected[g];
        // Pad rows have no correction record, hence the null test.
        const double before = cr ? (perp ? cr->corrected_m_perp : cr->corrected_m_inplane) : 0.0;
        if (pad) {
            Format_Fprintf(f, " maßgebende Schnittgrößenkombination N╬\\Ed╬r = %.2lf kN  M╬\\Ed╬r = %.2lf kNm\n",
                           r.n_ed, m);
            Combination_Line(f, w, c.table, c.index[g]);
            if (perp)
                Format_Fprintf(f, " Lastausmitte e╬\\p╬r = %.2lf cm\n", 100.0 * e);
            else
                Format_Fprintf(f, " Lastausmitte e╬\\p╬r = %.3lf m\n", e);
        } else if ((c.flags[g] & ROW_NODE_CORRECTED) && Present(before)) {
            // For a row corrected at the wall-slab node the moment before the correction comes
            // first, then its eccentricity against the governing one, then the moment the check
            // used. Example: 12 kNm before and N = 200 kN give 0.06 m, and with a stored
            // eccentricity of 0.045 m and moment of 9 kNm the line reads 6.00 cm > 4.50 cm and M =
            // 9.00 kNm.
            Format_Fprintf(f, " Schnittgrößenkombination N╬\\Ed╬r = %.2lf kN  M╬\\Ed╬r = %.2lf kNm\n", r.n_ed, before);
            Combination_Line(f, w, c.table, c.index[g]);
            // The test keeps a vanishing N out of the division; the earlier eccentricity then
            // reads 0.
            const double e_before = Present(r.n_ed) ? std::abs(before / r.n_ed) : 0.0;
            if (perp)
                Format_Fprintf(f,
                               " Lastausmitte e╬\\%s╬r = M╬\\Ed╬r / N╬\\Ed╬r = %.2lf cm  >  %.2lf cm (maßg.)  ê  "
                               "M╬\\Ed╬r = %.2lf kNm",
                               loc, 100.0 * e_before, 100.0 * e, m);
            else
                Format_Fprintf(f,
                               " Lastausmitte e╬\\%s╬r = M╬\\Ed╬r / N╬\\Ed╬r = %.3lf m  >  %.3lf m (maßg.)  ê  "
                               "M╬\\Ed╬r = %.2lf kNm",
                               loc, e_before, e, m);
            std::fputs("\n", f);
        } else {
            Format_Fprintf(f, " maßgebende Schnittgrößenkombination N╬\\Ed╬r = %.2lf kN  M╬\\Ed╬r = %.2lf kNm\n",
                           r.n_ed, m);
            Combination_Line(f, w, c.table, c.index[g]);
            if (perp)
                Format_Fprintf(f, " Lastausmitte e╬\\%s╬r = %.2lf cm", loc, 100.0 * e);
            else
                Format_Fprintf(f, " Lastausmitte e╬\\%s╬r = %.3lf m", loc, e);
            std::fputs("\n", f);
        }
        Format_Fprintf(f, " Abminderungsfaktor Ñ╬\\%s╬r = %.3lf", pad ? "p" : loc, phi);
        Factor_Tail(f, phi);
        Resistance_And_Utilisation(f, pad ? "p" : loc, c.flags[g], phi, nrd, r.n_ed, u,
                                   perp ? r.perp_text : r.inplane_text);
        if (u > u_max)
            u_max = u;
    }
    if (gb >= 0) {
        const Compression_Values &r = *c.rows[gb];
        const char *l = pad ? "o" : loc;
        std::fputs(" ╬SDoppelbiegung\n", f);
        Format_Fprintf(f, " Abminderungsfaktor Ñ╬\\%s╬r = Ñ╬\\%s%s╬r%sÑ╬\\%s%s╬r = %.3lf", l, l, "s", "╬/.╬r", l, "p",
                       r.phi_biaxial);
        Factor_Tail(f, r.phi_biaxial);
        Resistance_Line(f, r.nrd_biaxial, r.n_ed);
        Utilisation_Line(f, " Ausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r", r.u_biaxial, r.biaxial_text);
        // Double bending enters the total too, so the total can exceed both plane utilisations:
        // 0.60 and 0.70 with 0.85 here give 0.850.
        if (r.u_biaxial > u_max)
            u_max = r.u_biaxial;
    }
    // With a single plane part its own utilisation line already tells the result, so the summary
    // is left out.
    if (gs >= 0 && gp >= 0)
        Result_Section(f, failed >= 0, u_max);
}

void Compression_At(FILE *f, const Wall_Model &w, int location, const char *loc)
{
    Block_Head(f, " ╬HNachweis bei zentrischer und exzentrischer Druckbeanspruchung\n");
    Compression_Rows c;
    c.table = TABLE_COMPRESSION;
    // Rows come in triples of head, foot and mid-height. Starting at the location and stepping by
    // 3 collects one height: location 2 takes rows 2, 5, 8 and so on.
    for (int k = location; k < w.compression_table_count; k += 3) {
        const Wall_Compression_Row &r = w.compression_table[k];
        c.index.push_back(k);
        c.rows.push_back(&r);
        c.flags.push_back(static_cast<uint32_t>(r.flags));
        c.gamma.push_back(r.gamma_m);
        c.corrected.push_back(&r);
    }
    Compression_Block(f, w, c, loc, false, 0.0);
    Block_End(f);
}

void Pad_At_Head(FILE *f, const Wall_Model &w)
{
    Block_Head(f, " ╬HDrucknachweis unterhalb des Lastpolsters\n");
    Compression_Rows c;
    c.table = TABLE_PAD;
    // The pad is checked at the wall head, so only the first row of each triple is read.
    for (int k = 0; k < w.pad_table_count; k += 3) {
        const Wall_Pad_Row &r = w.pad_table[k];
        c.index.push_back(k);
        c.rows.push_back(&r);
        c.flags.push_back(static_cast<uint32_t>(r.flags));
        c.gamma.push_back(r.gamma_m);
        // A null entry keeps this vector as long as the others, which Compression_Block indexes
        // with the same i.
        c.corrected.push_back(nullptr);
    }
    Compression_Block(f, w, c, "p", true, w.pad_dispersion_width);
    Block_End(f);
}

// --- buckling and combined (4.3, 4.4) --------------------------------------

// The slenderness allowed by the code: 25 under DIN 1053-100, 27 under
// EN 1996-1-1.  Beyond it (CHECK_SLENDERNESS) the buckling check is not
// permitted, whatever its utilisation.
double Slenderness_Limit(const Wall_Model &w) { return w.norm_choice == 1 && Listing_EC6_Record(w) ? 27.0 : 25.0; }
bool Slenderness_Exceeded(const Wall_Model &w) { return (w.result_status & CHECK_SLENDERNESS) != 0; }
const char *const Not_Permitted = " ╬HSchlankheit ┼ überschritten  ê  Nachweis nicht zulässig\n";

// Writes one governing row of the buckling table, whose rows are scanned one by one and not in
// triples. The order of choice is: the last failed row with a moment, the first failed row, the
// row with the largest utilisation if moments or utilisations occur, and finally the row without a
// moment that has the largest N.
void Buckling_Block(FILE *f, const Wall_Model &w)
{
    Block_Head(f, " ╬HKnicksicherheitsnachweis\n");
    const int n = w.buckling_table_count;
    bool moments = false;
    for (int k = 0; k < n; k++)
        moments = moments || Present(w.buckling_table[k].buck_m_perp) || w.buckling_table[k].buck_u_perp > 0.001;
    int g = -1, first_failed = -1, failed_with_moment = -1, centric = -1;
    for (int k = 0; k < n; k++) {
        const Wall_Buckling_Row &r = w.buckling_table[k];
        if (r.flags & ROW_FAILED) {
            if (first_failed < 0)
                first_failed = k;
            if (Present(r.buck_m_perp))
                failed_with_moment = k;
        }
        if (r.buck_u_perp > 0.0 && (g < 0 || r.buck_u_perp > w.buckling_table[g].buck_u_perp))
            g = k;
        if (!Present(r.buck_m_perp) && r.buck_n_ed > 0.0 &&
            (centric < 0 || r.buck_n_ed > w.buckling_table[centric].buck_n_ed))
            centric = k;
    }
    // Example: failures in row 1 without a moment and in rows 3 and 5 with one show row 5; a
    // failure in row 1 alone shows row 1.
    const int failed = failed_with_moment >= 0 ? failed_with_moment : first_failed;
    int row = failed >= 0 ? failed : moments ? g : -1;
    // Also catches the case of moments without a positive utilisation, where g is still -1.
    if (row < 0)
        row = centric;
    if (row < 0) {
        std::fputs(" maßgebende Schnittgröße N╬\\Ed╬r = 0  ê  Nachweis entfällt\n", f);
        Block_End(f);
        return;
    }
    const Wall_Buckling_Row &r = w.buckling_table[row];
    Situation(f, r.flags, r.gamma_m);
    std::fputs(" ╬Ssenkrecht zur Wandebene\n", f);
    Format_Fprintf(f, " maßgebende Schnittgrößenkombination N╬\\Ed╬r = %.2lf kN  M╬\\Ed╬r = %.2lf kNm", r.buck_n_ed,
                   r.buck_m_perp);
    std::fputs("\n", f);
    Combination_Line(f, w, TABLE_BUCKLING, row);
    if (w.res_slenderness > 0.001) {
        // The line has three endings: a refusal beyond the permitted limit, a note that creep is
        // left out at or below the creep limit, or the bare number. The tolerance of 0.0005 lets
        // 15.0003 still count as 15.
        Format_Fprintf(f, " Schlankheit ┼ = %.2lf", w.res_slenderness);
        // The creep eccentricity counts beyond the limit slenderness lambda_c
        // of the code and masonry (DIN 10; the German annex by unit kind,
        // Table NA.17; the recommended values 15), as the check applied it.
        if (Slenderness_Exceeded(w))
            Format_Fprintf(f, " > %.0lf  ê  ╬Hnicht zulässig !!", Slenderness_Limit(w));
        else if (w.res_creep_phi > 0.001 && w.res_slenderness <= w.res_creep_lambda_c + 0.0005)
            Format_Fprintf(f, " ≤ %.0lf  %s  ohne Kriechen", w.res_creep_lambda_c, "ê");
        std::fputs("\n", f);
    } else {
        std::fputs(" Schlankheit ┼ = 0  ê  kein Knicknachweis\n", f);
    }
    Format_Fprintf(f, " Gesamtausmitte e╬\\m╬r = %.2lf cm", 100.0 * r.em_perp);
    std::fputs("\n", f);
    Format_Fprintf(f, " Abminderungsfaktor Ñ╬\\m╬r = %.3lf", r.phim_perp);
    Factor_Tail(f, r.phim_perp);
    Resistance_And_Utilisation(f, "m", r.flags, r.phim_perp, r.buck_nrd_perp, r.buck_n_ed, r.buck_u_perp,
                               r.buck_perp_text);
    if (failed >= 0)
        std::fputs(Not_Proven, f);
    // Slenderness is tested apart from failure, because the status belongs to the whole wall and
    // not to the row; both closing lines may appear.
    if (Slenderness_Exceeded(w))
        std::fputs(Not_Permitted, f);
    Block_End(f);
}

// The combined table is read with the row numbers of the buckling table, so both must have the
// same order and the combined one must not be shorter. Failure flag, situation and combination
// line come from the buckling row.
void Combined_Block(FILE *f, const Wall_Model &w)
{
    int failed = -1, g = -1;
    for (int k = 0; k < w.buckling_table_count; k++) {
        if (w.buckling_table[k].flags & ROW_FAILED)
            failed = k;
        const double u = w.combined_table[k].comb_u;
        if (u > 0.0 && (g < 0 || u > w.combined_table[g].comb_u))
            g = k;
    }
    const int row = failed >= 0 ? failed : g;
    // The frame is not open yet, so this return needs no Block_End and leaves no heading without
    // content.
    if (row < 0)
        return;
    const Wall_Combined_Row &r = w.combined_table[row];
    Block_Head(f, " ╬HKombinierte Beanspruchung aus Biegung und Knicken\n");
    Situation(f, w.buckling_table[row].flags, w.buckling_table[row].gamma_m);
    const Wall_Buckling_Row &b = w.buckling_table[row];
    if (w.res_slenderness > 0.001 && Without_Resistance(b.flags, b.phim_perp)) {
        // No buckling resistance, so no combined factor either: the row
        // fails for want of resistance.
        No_Resistance_Line(f, "m");
    } else {
        Format_Fprintf(
            f, " maßgebende Schnittgrößen N╬\\Ed╬r = %.2lf kN,  M╬\\%s,Ed╬r = %.2lf kNm,  M╬\\%s,Ed╬r = %.2lf kNm",
            r.comb_n_ed, "p", r.comb_m_inplane, "s", r.comb_m_perp);
        std::fputs("\n", f);
        Combination_Line(f, w, TABLE_BUCKLING, row);
        Format_Fprintf(f, " Abminderungsfaktor Ñ╬\\m╬r = Ñ╬\\m%s╬r%sÑ╬\\m%s╬r = %.3lf", "p", "╬/.╬r", "s", r.comb_phi);
        Factor_Tail(f, r.comb_phi);
        Resistance_Line(f, r.comb_nrd, r.comb_n_ed);
        Utilisation_Line(f, " Ausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r", r.comb_u, r.comb_text);
    }
    if (failed >= 0)
        std::fputs(Not_Proven, f);
    if (Slenderness_Exceeded(w))
        std::fputs(Not_Permitted, f);
    Block_End(f);
}

// --- partial-area pressure (8.114 blocks 1, 2) -------------------------------

void Area_Lines(FILE *f, const Wall_Area_Values &v, const char *sub, const char *name, const char *fault,
                bool not_group_1)
{
    Format_Fprintf(f, " Pressungsfaktor ║ = %.1lf\n", v.area_alpha);
    // EN 1996-1-1 6.1.3(3): no enhancement unless the units are of Group 1.
    if (not_group_1)
        std::fputs(" ╗ = 1,0 (Lochsteine oder Steingruppe unbekannt)\n", f);
    // The sign between the two stresses is computed from their values, so it also fits a
    // resistance below the acting stress.
    Format_Fprintf(f, " aufnehmbare Teilflächenpressung ╠╬\\Rd╬r = %.2lf N/mm²  %s  ╠╬\\%s╬r = %.2lf N/mm²\n",
                   v.sigma_rd, Ge(v.sigma_rd, v.sigma_1d), sub, v.sigma_1d);
    Format_Fprintf(f, " Ausnutzung U = ╠╬\\%s╬r/╠╬\\Rd╬r = %.3lf", sub, v.utilisation);
    Format_Fprintf(f, ", %s", name);
    // The caller supplies the fault text because the blocks word it differently.
    if (Out_Of_Range(v.utilisation))
        std::fputs(fault, f);
    std::fputs("\n", f);
}

// The safety factor comes from the caller's own result, while the situation word is borrowed from
// the rows of the other checks.
void Fixed_Situation(FILE *f, const Wall_Model &w, double gamma_m)
{
    Format_Fprintf(f, " im Grenzzustand der Tragfähigkeit für die %sBemessungssituation (└╬\\M╬r = %.2lf)\n",
                   Situation_Word(Governing_Situation_Bits(w)), gamma_m);
}

void Vertical_Area_Block(FILE *f, const Wall_Model &w)
{
    const Wall_Partial_Area &a = w.partial_area;
    const Wall_Area_Values &b1 = a.girder[0], &b2 = a.girder[1];
    Block_Head(f, " ╬HNachweis der Teilflächenpressung (vertikal)\n");
    if (b1.bearing_load < 0.001) {
        std::fputs(" Bemessungslast auf der Lagerplatte F╬\\1d╬r = 0  ê  Nachweis entfällt\n", f);
        Block_End(f);
        return;
    }
    // The girder headings depend on the beam kind, the second set of lines also on a second width.
    // Two girders without that width therefore still head the first part as "Träger 1" but write
    // no second part.
    const bool two = w.beam_kind == BEAM_TWO_GIRDERS, second = two && w.beam_width_2 > 0.001;
    const bool not_group_1 = (w.result_status & CHECK_AREA_UNIT_GROUP) != 0;
    Fixed_Situation(f, w, a.gamma_m);
    if (two)
        std::fputs(" ╬STräger 1\n", f);
    Format_Fprintf(f, " Bemessungslast auf der Lagerplatte F╬\\1d╬r = %.2lf kN\n", b1.bearing_load);
    Format_Fprintf(f, " Teilflächenpressung ╠╬\\1d╬r = %.2lf N/mm²\n", b1.sigma_1d);
    // Without a positive utilisation the resistance lines are left out, and only the load and the
    // stress appear.
    if (b1.utilisation > 0.0)
        Area_Lines(f, b1, "1d", a.text_1, " ╬HFehler╬r", not_group_1);
    if (second) {
        std::fputs(" ╬STräger 2\n", f);
        Format_Fprintf(f, " Bemessungslast auf der Lagerplatte F╬\\2d╬r = %.2lf kN\n", b2.bearing_load);
        Format_Fprintf(f, " Teilflächenpressung ╠╬\\2d╬r = %.2lf N/mm²\n", b2.sigma_1d);
        if (b2.utilisation > 0.0)
            Area_Lines(f, b2, "2d", a.text_2, ", ╬HFehler !!╬r", not_group_1);
    }
    bool result = false;
    // Starts the total at the first girder's utilisation, or 0 if that is not positive, and the
    // second can only raise it: 0.62 and 0.81 give 0.810.
    double u = b1.utilisation > 0.0 ? b1.utilisation : 0.0;
    if (second) {
        result = b2.utilisation != 0.0 && b1.utilisation > 0.0;
        if (b2.utilisation > u)
            u = b2.utilisation;
    } else {
        result = b1.utilisation > 0.0;
    }
    if (result) {
        if (two)
            std::fputs(" ╬SNachweisergebnis\n", f);
        if (a.flags & ROW_FAILED)
            std::fputs(Not_Proven, f);
        else
            Format_Fprintf(f, " Gesamtausnutzung U╬\\ges╬r = %.3lf\n", u);
    }
    Block_End(f);
}

void Horizontal_Area_Block(FILE *f, const Wall_Model &w)
{
    const Wall_Partial_Area &a = w.partial_area;
    // Follows the layout of the vertical block, but with its own safety factor and flags and
    // without the note on the unit group. The failure line depends on the flag alone, so it
    // appears even when the utilisation lines were left out.
    const Wall_Area_Values &v = a.perp;
    Block_Head(f, " ╬HNachweis der Teilflächenpressung (horizontal)\n");
    if (v.bearing_load < 0.001) {
        std::fputs(" Bemessungslast bezüglich der Wandlänge F╬\\hd╬r = 0  ê  Nachweis entfällt\n", f);
        Block_End(f);
        return;
    }
    Fixed_Situation(f, w, a.perp_gamma_m);
    Format_Fprintf(f, " Bemessungslast bezüglich der Wandlänge F╬\\hd╬r = %.2lf kN\n", v.bearing_load);
    Format_Fprintf(f, " Teilflächenpressung ╠╬\\hd╬r = %.2lf N/mm²\n", v.sigma_1d);
    if (v.utilisation > 0.0)
        Area_Lines(f, v, "hd", a.perp_text, " ╬HFehler╬r", false);
    if (a.perp_flags & ROW_FAILED)
        std::fputs(Not_Proven, f);
    Block_End(f);
}

// --- shear (8.114 block 3) -------------------------------------------------

void Shear_Block(FILE *f, const Wall_Model &w, int location, bool ec6)
{
    Block_Head(f, " ╬HNachweis für Schubbeanspruchung\n");
    // A row qualifies here by its shear force, not by its utilisation, so a part appears even at a
    // utilisation of 0. Of the failed rows the last one with a shear force perpendicular to the
    // wall is taken, otherwise the first failed one.
    int gs = -1, gp = -1, failed = -1, failed_with_v = -1;
    for (int k = location; k < w.shear_table_count; k += 3) {
        const Wall_Shear_Row &r = w.shear_table[k];
        if (Present(r.shear_v_perp) && (gs < 0 || r.shear_u_perp > w.shear_table[gs].shear_u_perp))
            gs = k;
        if (Present(r.shear_v_inplane) && (gp < 0 || r.shear_u_inplane > w.shear_table[gp].shear_u_inplane))
            gp = k;
        if (r.flags & ROW_FAILED) {
            if (failed < 0)
                failed = k;
            if (Present(r.shear_v_perp))
                failed_with_v = k;
        }
    }
    if (failed_with_v >= 0)
        failed = failed_with_v;
    // Example at the head: with gs = 3, gp = -1 and a failure in row 0, gs becomes 0 and gp stays
    // -1, so no in-plane part is written.
    Failed_Row_Governs(failed, gs, gp);
    if (gs < 0 && gp < 0) {
        std::fputs(" maßgebende Schnittgröße V╬\\Ed╬r = 0  ê  Nachweis entfällt\n", f);
        Block_End(f);
        return;
    }
    // One situation line covers both parts: the failed row supplies it first, then the in-plane
    // row. gs comes last and is valid there, since the return above has ruled out that both are
    // -1.
    const Wall_Shear_Row &s = w.shear_table[failed >= 0 ? failed : gp >= 0 ? gp : gs];
    Situation(f, s.flags, s.gamma_m);
    double u_max = 0.0;
    for (int part = 0; part < 2; part++) {
        const bool perp = part == 0;
        const int g = perp ? gs : gp;
        if (g < 0)
            continue;
        const Wall_Shear_Row &r = w.shear_table[g];
        const double v = perp ? r.shear_v_perp : r.shear_v_inplane, m = perp ? r.shear_m_perp : r.shear_m_inplane;
        const double vrd = perp ? r.vrd_perp : r.vrd_inplane, u = perp ? r.shear_u_perp : r.shear_u_inplane;
        std::fputs(perp ? " ╬Ssenkrecht zur Wandebene (Plattenschub)\n" : " ╬Sparallel zur Wandebene (Scheibenschub)\n",
                   f);
        Format_Fprintf(
            f, " maßgebende Schnittgrößenkombination V╬\\Ed╬r = %.2lf kN (N╬\\Ed╬r = %.2lf kN  M╬\\Ed╬r = %.2lf kNm)",
            v, r.shear_n_ed, m);
        std::fputs("\n", f);
        Combination_Line(f, w, TABLE_SHEAR, g);
        if (perp) {
            // As the compression block and the shear table show it: the
            // engine's sign belongs to its own axis, not to the moment above.
            Format_Fprintf(f, " Lastausmitte e = %.2lf cm\n", 100.0 * std::fabs(r.shear_e_perp));
            // The code in force changes only the label; the value, the factor 100 and the unit
            // stay the same. Under EC 6 the field holds the calculated wall thickness, in metres.
            std::fputs(ec6 ? " rechnerische Wanddicke ║╬\\s╬r = d╬\\w,cal╬r" : " Schubtragfähigkeitsbeiwert ║╬\\s╬r",
                       f);
            Format_Fprintf(f, " = %.2lf cm", 100.0 * r.alpha_s_perp);
            Factor_Tail(f, r.alpha_s_perp);
        } else {
            Format_Fprintf(f, " Lastausmitte e = %.3lf m\n", r.shear_e_inplane);
            std::fputs(ec6 ? " rechnerische Wandlänge ║╬\\s╬r = l╬\\w,cal╬r" : " Schubtragfähigkeitsbeiwert ║╬\\s╬r",
                       f);
            Format_Fprintf(f, " = %.3lf m", r.alpha_s_inplane);
            Factor_Tail(f, r.alpha_s_inplane);
        }
        Format_Fprintf(f, " Bemessungswert der Druckspannung ╠╬\\Dd╬r = %.3lf MN/m²\n",
                       perp ? r.sigma_perp : r.sigma_inplane);
        Format_Fprintf(f, " Bemessungswert der Schubfestigkeit f╬\\vd╬r = %.3lf MN/m╬/2╬r\n",
                       perp ? r.fvd_perp : r.fvd_inplane);
        Format_Fprintf(f, " aufnehmbare Kraft V╬\\Rd╬r = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN\n", vrd, Ge(vrd, v), v);
        Utilisation_Line(f, " Ausnutzung U = V╬\\Ed╬r/V╬\\Rd╬r", u, perp ? r.shear_perp_text : r.shear_inplane_text);
        if (u > u_max)
            u_max = u;
    }
    if (gs >= 0 && gp >= 0)
        Result_Section(f, failed >= 0, u_max);
    Block_End(f);
}

// --- planned eccentricities (8.114 block 4) ----------------------------------

void Eccentricity_Block(FILE *f, const Wall_Model &w, int location)
{
    Block_Head(f, " ╬HBegrenzung der planmäßigen Exzentrizitäten (seltene (charakteristische) EWK im GZG)\n");
    // The location is also the first row to be read, so this test catches a table that has no row
    // for this height.
    if (location >= w.sls_table_count) {
        std::fputs(" maßgebende Schnittgrößenkombination N╬\\Ek╬r = 0  M╬\\Ek╬r = 0  ê  Nachweis entfällt\n", f);
        Block_End(f);
        return;
    }
    // The governing rows are chosen by eccentricity, not by utilisation: gs and gp take the
    // largest one among the rows with a moment in their plane. Among failed rows the largest
    // perpendicular eccentricity decides, even if another row failed with a larger one in plane.
    int gs = -1, gp = -1, failed = -1, centric = -1;
    bool moment_without_n = false;
    for (int k = location; k < w.sls_table_count; k += 3) {
        const Wall_Sls_Row &r = w.sls_table[k];
        if (Present(r.m_k) && (gs < 0 || r.e_perp > w.sls_table[gs].e_perp))
            gs = k;
        if (Present(r.m_inplane) && (gp < 0 || r.e_inplane > w.sls_table[gp].e_inplane))
            gp = k;
        if ((r.flags & ROW_FAILED) && (failed < 0 || r.e_perp > w.sls_table[failed].e_perp))
            failed = k;
        const bool moment = Present(r.m_k) || Present(r.m_inplane);
        // The normal force stands in two fields, one per plane, and the larger one represents the
        // row when centric rows are compared.
        const double n = r.n_k > r.n_inplane ? r.n_k : r.n_inplane;
        if (!moment && (centric < 0 || n > std::max(w.sls_table[centric].n_k, w.sls_table[centric].n_inplane)))
            centric = k;
        if (moment && r.n_k < 0.001 && r.n_inplane < 0.001)
            moment_without_n = true;
    }
    Failed_Row_Governs(failed, gs, gp);
    if (gs < 0 && gp < 0) {
        if (centric >= 0) {
            // The row with the largest N is shown to document that this height has no moment and
            // thus no eccentricity to limit.
            const Wall_Sls_Row &r = w.sls_table[centric];
            Format_Fprintf(f, " maßgebende Schnittgrößenkombination N╬\\Ek╬r = %.2lf kN  M╬\\Ek╬r = 0\n",
                           r.n_k > r.n_inplane ? r.n_k : r.n_inplane);
            Combination_Line(f, w, TABLE_ECCENTRICITY, centric);
            std::fputs(" keine Lastausmitte vorhanden  ê  Nachweis entfällt\n", f);
        } else if (moment_without_n) {
            std::fputs(" maßgebende Schnittgröße N╬\\Ek╬r = 0  ê  Nachweis entfällt\n", f);
        } else {
            std::fputs(" maßgebende Schnittgrößenkombination N╬\\Ek╬r = 0  M╬\\Ek╬r = 0  ê  Nachweis entfällt\n", f);
        }
        Block_End(f);
        return;
    }
    double u_max = 0.0;
    if (gs >= 0) {
        const Wall_Sls_Row &r = w.sls_table[gs];
        std::fputs(" ╬Ssenkrecht zur Wandebene\n", f);
        Format_Fprintf(f, " maßgebende Schnittgrößenkombination N╬\\Ek╬r = %.2lf kN  M╬\\Ek╬r = %.2lf kNm\n", r.n_k,
                       r.m_k);
        Combination_Line(f, w, TABLE_ECCENTRICITY, gs);
        // The perpendicular limit is held in centimetres and the eccentricity in metres, so the
        // limit is divided by 100 for the comparison only. With 0.045 and a limit of 6, the sign
        // compares 0.045 with 0.06 and the line prints 4.50 cm and 6.00 cm. In plane both values
        // are in metres.
        Format_Fprintf(f, " Lastausmitte e╬\\k╬r = %.2lf cm  %s  e╬\\k,zul╬r = %.2lf cm\n", 100.0 * r.e_perp,
                       Ge(r.e_perp, r.limit_perp / 100.0), r.limit_perp);
        Utilisation_Line(f, " Ausnutzung U = e╬\\k╬r/e╬\\k,zul╬r", r.u_perp, r.perp_text);
        u_max = r.u_perp;
    }
    if (gp >= 0) {
        const Wall_Sls_Row &r = w.sls_table[gp];
        std::fputs(" ╬Sparallel zur Wandebene\n", f);
        Format_Fprintf(f, " maßgebende Schnittgrößenkombination N╬\\Ek╬r = %.2lf kN  M╬\\Ek╬r = %.2lf kNm\n",
                       r.n_inplane, r.m_inplane);
        Combination_Line(f, w, TABLE_ECCENTRICITY, gp);
        Format_Fprintf(f, " Lastausmitte e╬\\k╬r = %.3lf m  %s  e╬\\k,zul╬r = %.3lf m\n", r.e_inplane,
                       Ge(r.e_inplane, r.limit_inplane), r.limit_inplane);
        Utilisation_Line(f, " Ausnutzung U = e╬\\k╬r/e╬\\k,zul╬r", r.u_inplane, r.inplane_text);
        if (r.u_inplane > u_max)
            u_max = r.u_inplane;
    }
    if (gs >= 0 && gp >= 0)
        Result_Section(f, failed >= 0, u_max);
    Block_End(f);
}

}  // namespace

// Walks the heights in the order head, foot, mid-height and writes a heading and then the blocks
// for each section switched on. The checks are first reduced to flags that join the option with
// the presence of results; the blocks rely on this and do not read the options themselves. The
// wall's options pointer must not be null, as only the stream is tested. The location number is
// the index of the print switch and the letter as well as the first row of the triples, so the
// order cannot be changed in one place alone.
void List_Checks_By_Location(FILE *f, const Wall_Model &w)
{
    if (f == nullptr)
        return;
    const Masonry_Design_Options &o = *w.options;
    const bool ec6 = Listing_EC6_Record(w) != nullptr;
    const Print_Control_Block &p = w.print_control;
    const bool ecc = o.check_planned_eccentricity && w.sls_table_count > 0;
    const bool comp = o.check_compression && w.compression_table_count > 0;
    const bool pad = o.check_compression && w.pad_table_count > 0;
    const bool shear = o.check_shear && w.shear_table_count > 0;
    const bool area = o.check_partial_area && w.partial_area_mode > 0;
    const bool buck = o.check_buckling && w.buckling_table_count > 0;
    // The support decides where buckling is listed: at mid-height for a held wall, at the foot for
    // a free-standing one.
    const bool held = w.support_kind > SUPPORT_FREE_STANDING;
    const bool written[3] = {
        p.at_head && (ecc || comp || pad || shear || area),
        p.at_foot && (ecc || comp || shear || (!held && buck)),
        p.at_mid_height && ((held && buck) || comp),
    };
    static const char *const letters[3] = {"o", "u", "m"};
    for (int location = 0; location < 3; location++) {
        if (!written[location])
            continue;
        if (location < 2) {
            RBL_reserveSpaceCM(f, 3.0f);
            // The first two counts swap so that the title is one caption line in either mode, as
            // Caption_Head does it for b = 0.
            RBL_Write_Table_Start(f, p.with_infos ? 1 : 0, p.with_infos ? 0 : 1, 0);
            std::fputs(p.with_infos ? " " : " ╬H", f);
            std::fputs(location == 0 ? "Nachweise am Wandkopf\n" : "Nachweise am Wandfuß\n", f);
        } else {
            // The sentence on the adjusted moments is a caption line of its own. Its condition
            // must stay the same in the count here and at the output below, or count and lines
            // would differ.
            const bool cut = w.result_status & RESULT_NODE_CORRECTED;
            RBL_Write_Table_Start(f, p.with_infos ? 1 : 0, p.with_infos ? 0 : 1, p.with_infos && cut ? 1 : 0);
            std::fputs(p.with_infos ? " " : " ╬H", f);
            std::fputs("Nachweise in Wandmitte\n", f);
            if (p.with_infos && cut)
                std::fputs(" Aufgrund der Korrektur der Ausmitte an Wand-Decken-Knoten sind die mittigen Momente "
                           "anteilig angepasst.\n",
                           f);
        }
        RBL_Write_Caption_Table_End(f);
        RBL_setYPositionCM(f, 1, -0.5f);

        if (comp)
            Compression_At(f, w, location, letters[location]);
        if (pad && location == 0)
            Pad_At_Head(f, w);
        // With loads in the wall's plane only (load_planes 2) the check perpendicular to the wall
        // is dropped.
        if (buck && o.load_planes != 2 && ((held && location == 2) || (!held && location == 1)))
            Buckling_Block(f, w);
        if (buck && o.check_compression && o.combined_check && held && location == 2)
            Combined_Block(f, w);
        if (o.check_partial_area && w.partial_area_mode == 1 && location == 0)
            Vertical_Area_Block(f, w);
        if (o.check_partial_area && w.partial_area_mode == 2 && location == 2)
            Horizontal_Area_Block(f, w);
        if (shear && location < 2)
            Shear_Block(f, w, location, ec6);
        if (ecc && o.load_planes != 2 && location < 2)
            Eccentricity_Block(f, w, location);
        // Gives back the 0.3 cm by which the last Block_End moved the position up.
        RBL_setYPositionCM(f, 1, 0.3f);
    }
}
