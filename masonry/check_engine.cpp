// The frame of the check engine: precheck, requested checks, the geometry,
// buckling height and material every check shares, the order of the check
// families and the largest utilisation of the call.  The conventions every
// check follows (row forces, utilisation rule, texts) are here too, so that
// the families cannot differ in them.
#include "masonry/check_engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "annex/active_annex.h"
#include "common/output.h"
#include "common/print_format.h"
#include "masonry/buckling_height.h"
#include "masonry/check_context.h"
#include "masonry/check_protocol.h"
#include "masonry/check_record.h"
#include "material/masonry_material.h"
#include "material/masonry_strength.h"
#include "material/masonry_values.h"
#include "material/unit_catalogue.h"

// Runs all checks of one wall in a fixed order and offers the same row checks singly for callers
// that try row after row. Do_Masonry_Checks fills a Check_Context step by step: switches, then
// geometry, buckling height and material, each step reading what the former left in the context
// and the record's results. The check families then run between their protocol parts, and the
// largest utilisation is gathered last. A Row_Checker rebuilds that context from a record which
// Do_Masonry_Checks has already filled, and Check_Row turns the row functions' results into a
// verdict while its status bits stay out of the record.
const char CHECK_TEXT_OK[] = "ok";
const char CHECK_TEXT_EXCEEDED[] = "╬HU>1╬r";
const char CHECK_TEXT_TENSION[] = "Zugkraft";
const char CHECK_TEXT_NOT_PERMITTED[] = "nicht zul.";
const char CHECK_TEXT_NO_LOADS[] = " keine Bemessungslasten vorhanden ?? \n";

double Row_Scale(const Check_Context &c) { return c.whole_wall ? 1.0 : c.l; }

// Rows carry tension as positive, so the sign is turned here: n = -100 per metre on a length of
// 2.5 m gives N_Ed = 250 kN. With whole-wall values the same row gives 100 kN.
double Row_N_Ed(const Check_Context &c, const Design_Row &row) { return -row.n * Row_Scale(c); }

// Tests the row's own n, before any scaling by the wall length, so the 0.001 threshold means the
// same for each wall.
int Row_In_Tension(const Design_Row &row) { return row.n > 0.001; }

int Row_Is_Empty(const Design_Row &row) { return std::fabs(row.n) <= 0.001; }

// A text that already fills its buffer stays as it is, and one that is cut still ends in a zero
// byte. text must hold a terminated string on entry, because its length is measured first.
void Append_Result(char *text, int size, const char *word)
{
    // ", " and the word after the text, cut at the buffer's end (what
    // snprintf writes; without it, for it runs for every row checked).
    const size_t used = std::strlen(text);
    if (size <= 0 || used + 1 >= static_cast<size_t>(size))
        return;
    char *at = text + used;
    // One byte is held back for the terminator. With size 8 and "ok" in the text, room is 5; the
    // separator leaves 3 and a second "ok" leaves 1, giving "ok, ok".
    size_t room = static_cast<size_t>(size) - used - 1;
    const auto put = [&at, &room](const char *from, size_t n) {
        n = std::min(n, room);
        std::memcpy(at, from, n);
        at += n;
        room -= n;
    };
    if (used)
        put(", ", 2);
    put(word, std::strlen(word));
    *at = '\0';
}

// The status bits are only ever added, so a later row that passes cannot hide an earlier failure.
// A failing U is returned uncut: 1.0005 passes and is stored as 1.0, while 1.2 fails and stays
// 1.2.
double Apply_Utilisation(Check_Context &c, double e_d, double r_d, char *text, int size)
{
    // The zero test comes before the division, so a missing resistance gives the finite value 10
    // and can take part in the maximum of the call.
    double u = r_d == 0.0 ? 10.0 : e_d / r_d;
    if (r_d == 0.0 || u > 1.001) {
        *c.status |= CHECK_FAILED | CHECK_UTILISATION;
        Append_Result(text, size, CHECK_TEXT_EXCEEDED);
        return u;
    }
    Append_Result(text, size, CHECK_TEXT_OK);
    return std::min(u, 1.0);
}

void Note_No_Loads(Check_Context &c)
{
    *c.status |= CHECK_NO_LOADS;
    File_Printf(c.listing, "%s", CHECK_TEXT_NO_LOADS);
}

// Writes the specific reasons first and the general abort line last. Without an error file nothing
// is written, and the caller's return value alone tells of the failure.
void Report_Material_Failure(FILE *error_file, const Masonry_Material *m, int ec6)
{
    if (!error_file)
        return;
    // For catalogue masonry the strength lookup is repeated just for its message text; the fk it
    // returns is dropped. The text is printed only when the derived fk is practically zero or the
    // lookup had to fall back.
    if (ec6 && !m->user_defined) {
        char text[MASONRY_FK_TEXT_MIN] = "";
        int fallback = 0;
        Masonry_Fk(m->sfk, m->mortar, m->unit_kind, m->unit_sort, m->catalogue_slot, 0, m->bonded, text, &fallback);
        if ((m->fk < 0.001 || fallback) && text[0])
            Format_Fprintf(error_file, "%s\n", text);
    }
    // Typed masonry: which of its values is missing, so that the engineer
    // knows what to type.
    if (m->user_defined) {
        // The result is a bit mask, so several missing values each get their own line in one run.
        const int missing = Masonry_Missing_Values(m);
        if (missing & MASONRY_MISSING_FK)
            std::fputs(" Mauerwerksdruckfestigkeit f╬\\k╬r fehlt\n", error_file);
        if (missing & MASONRY_MISSING_E)
            std::fputs(" E-Modul fehlt\n", error_file);
        if (missing & MASONRY_MISSING_FBK)
            std::fputs(" Steindruckfestigkeit f╬\\bk╬r fehlt\n", error_file);
    }
    std::fputs(" !!! Fehler bei der Materialbeschreibung !!! Programmabbruch !!!\n", error_file);
}

namespace {

// Copies the switches so that Requested_Checks can turn some off for this call without changing
// the caller's options.
void Take_Switches(Check_Context &c)
{
    const Masonry_Design_Options *o = c.options;
    c.compression = o->check_compression;
    c.flexural_tension = o->check_flexural_tension;
    c.shear = o->check_shear;
    c.buckling = o->check_buckling;
    c.basement = o->check_basement;
    c.partial_area = o->check_partial_area;
    c.minimum_load = o->check_minimum_load;
    c.planned_eccentricity = o->check_planned_eccentricity;
    c.edge_strain = o->check_edge_strain;
    c.unintended_horizontal = o->check_unintended_horizontal;
    c.combined = o->combined_check;
}

// Which checks this call makes (the switches it turns off decide too) and
// the requested bits.
void Requested_Checks(Check_Context &c, uint32_t &requested)
{
    // Forces given for the whole wall leave only compression, buckling, shear, planned
    // eccentricity and the combined check possible; the last is also stopped later in
    // Do_Masonry_Checks.
    if (c.record->whole_wall_forces)
        c.minimum_load = c.partial_area = c.basement = c.unintended_horizontal = c.edge_strain = c.flexural_tension = 0;
    const int load_planes = c.options->load_planes;
    if (c.ec6)
        c.unintended_horizontal = 0;
    // DIN and EC 6 with national rules share this branch. The combined check stays on only if
    // compression and buckling are on too, and load_planes 2, which leaves out loading across the
    // wall, removes both buckling and the combined check.
    if (!c.ec6 || c.national) {
        if (load_planes != 2)
            c.combined = c.compression && c.buckling && c.combined;
        else
            c.buckling = c.combined = 0;
        if (c.planned_eccentricity)
            requested |= REQUEST_PLANNED_ECCENTRICITY;
    } else {
        // Under the recommended values of EC 6 these three checks are not made, whatever the
        // options ask for.
        c.edge_strain = c.planned_eccentricity = c.combined = 0;
        if (load_planes == 2)
            c.buckling = 0;
    }
    // Built after the switches are settled, so a check turned off above gets no request bit.
    // Planned eccentricity is not in the table because its bit was set in the branch above.
    const struct {
        int on;
        uint32_t bit;
    } bits[] = {
        {c.compression, REQUEST_COMPRESSION},
        {c.buckling, REQUEST_BUCKLING},
        {c.shear, REQUEST_SHEAR},
        {c.flexural_tension, REQUEST_FLEXURAL_TENSION},
        {c.partial_area, REQUEST_PARTIAL_AREA},
        {c.unintended_horizontal, REQUEST_UNINTENDED_HORIZONTAL},
        {c.basement, REQUEST_BASEMENT},
        {c.minimum_load, REQUEST_MINIMUM_LOAD},
        {c.edge_strain, REQUEST_EDGE_STRAIN},
        {c.combined, REQUEST_COMBINED},
    };
    for (const auto &b : bits)
        if (b.on)
            requested |= b.bit;
}

// Sets the support kind and length that the later steps use, which may differ from the record's
// input. It needs c.d in metres beforehand, for the length limits.
void Geometry(Check_Context &c)
{
    Masonry_Check_Record &r = *c.record;
    Masonry_Check_Results &res = *c.results;
    res.height_used = r.clear_height;
    c.h = res.height_used;
    const double d_w = r.wall_thickness;
    res.support_used = r.support_kind;
    res.length_used = r.wall_length;
    const double long_limit = r.support_kind == SUPPORT_THREE_SIDED  ? 15 * c.d
                              : r.support_kind == SUPPORT_FOUR_SIDED ? 30 * c.d
                                                                     : 0;
    // A long wall held on three or four sides is treated as held at head and foot, with its length
    // cut to the limit. For d = 0.24 m and three sides the limit is 3.60 m, so a 5 m wall goes on
    // with support kind 1 and 3.60 m.
    if (long_limit > 0 && r.wall_length > long_limit && r.allow_two_sided_fallback) {
        res.status |= CHECK_TWO_SIDED_FALLBACK;
        res.support_used = 1;
        res.length_used = long_limit;
    }
    c.l = res.length_used;
    // Thickness in cm times length in m times 100 gives cm2: 24 cm and 3.60 m give 8640. The
    // shortened length counts here, not the wall's full one.
    res.area = d_w * res.length_used * 100.0;
    c.area = res.area;
    const double a = d_w * res.length_used;   // cm x m: 4.0 is 0.04 m2
    // The limits are 0.04 and 0.1 m2, set a hair lower so that rounding does not push a value on
    // the limit into the lower class. A wall of 24 cm by 0.30 m gives 7.2 and counts as short,
    // which makes Material reduce its strength; an area of zero sets neither bit.
    if (a > 0.000005 && a < 3.99999)
        res.status |= CHECK_AREA_SMALL;
    else if (a >= 3.99999 && a < 9.99999)
        res.status |= CHECK_AREA_SHORT;
    // The status bit is set whether or not the record allows the fallback; only the change of the
    // support kind depends on that permission.
    if (r.whole_wall_forces && r.support_kind >= SUPPORT_THREE_SIDED) {
        res.status |= CHECK_TWO_SIDED_FALLBACK;
        if (r.allow_two_sided_fallback)
            res.support_used = 1;
    }
}

// Needs the support kind and length from Geometry and the final switches, and leaves h_k and both
// slendernesses in the results.
void Buckling_Height(Check_Context &c)
{
    Masonry_Check_Record &r = *c.record;
    Masonry_Check_Results &res = *c.results;
    Masonry_Design_Options *o = c.options;
    // The formula lines go to the listing only when a check that uses h_k will run; h_k itself is
    // worked out in either case.
    FILE *protocol = c.unintended_horizontal || c.buckling ? c.listing : nullptr;
    double hk;
    if (o->buckling_value >= 0.001) {
        hk = o->buckling_value * c.h;
        if (o->buckling_input_mode == 1 && res.support_used >= 1) {
            hk = Get_Buckling_Height(res.support_used, c.d, c.h, c.l, 1.0, 0.0, o, protocol, c.ec6);
            res.status |= CHECK_BUCKLING_FACTOR;
        }
    } else {
        // A head eccentricity below -0.001 means that none was given. It is then the largest |m/n|
        // of the ULS rows that are tagged neither foot nor mid-height: a moment of 20 with n =
        // -400 gives 0.05 m. Rows with n = 0 are passed over to avoid the division.
        double e = r.head_e_max;
        if (e < -0.001) {
            e = 0.0;
            for (int i = 0; i < r.uls_row_count; i++) {
                const Design_Row &row = r.uls_rows[i];
                if (row.tag != ROW_TAG_FOOT && row.tag != ROW_TAG_MID && row.n != 0.0)
                    e = std::max(e, std::fabs(row.m_perp / row.n));
            }
        }
        // A negative ratio likewise stands for no input and becomes 1.0, equal forces at head and
        // foot.
        const double ratio = r.head_foot_ratio < -0.001 ? 1.0 : r.head_foot_ratio;
        // This writes into the caller's options, so the changed setting outlasts the call. It must
        // come before the call below, which reads it.
        if (o->centred_bearing > 0)
            o->slab_full_bearing = 0;
        hk = Get_Buckling_Height(res.support_used, c.d, c.h, c.l, ratio, e, o, protocol, c.ec6);
        res.status |= CHECK_BUCKLING_FACTOR;
    }
    res.buckling_height = hk;
    // Slenderness in the wall plane relates h_k to the length, the next one to the thickness: h_k
    // = 2.70 m and d = 0.24 m give 11.25. Only the length is guarded against zero here, so d must
    // be positive by now.
    res.slenderness_length = c.l > 0 ? hk / c.l : 0.0;
    res.slenderness = hk / c.d;
}

// The masonry of the run from the options; 0 or the failure of the derivation.
int Material(Check_Context &c)
{
    Masonry_Check_Results &res = *c.results;
    const Masonry_Design_Options *o = c.options;
    Masonry_Material &m = res.material;
    Clear_Masonry_Material(&m);
    m.catalogue_slot = o->catalogue_unit;
    m.sfk = o->strength_class;
    m.mortar = o->mortar_group;
    m.unit_kind = o->block_kind;
    m.unit_sort = o->block_sort;
    m.bonded = o->bonded_masonry;
    // Typed values are copied only for free input or for a unit whose flag asks for it; otherwise
    // these fields stay as cleared and the derivation has to find them from the classes set above.
    if (o->free_parameters || Get_Unit_Flag(m.unit_kind, m.catalogue_slot)) {
        m.user_defined = 1;
        m.fk = o->fk;
        m.E = o->e_modulus;
        m.fbk = o->fbk;
        m.fbt = o->fbz;
        m.fvk0 = o->fvk0;
        m.fxk1 = o->fxk1;
        m.fxk2 = o->fxk2;
    }
    m.phi_inf = o->creep_coefficient;
    m.lambda_c = o->limit_slenderness;
    m.k0 = 1.0;
    // The reduction applies only to the short class, and a k0 typed in the options wins over the
    // computed one. The factor 0.0001 turns cm2 into the m2 that the function takes.
    if (res.status & CHECK_AREA_SHORT)
        m.k0 = o->k0 >= 0.001 ? o->k0 : Small_Section_Factor(c.area * 0.0001);
    m.zeta = o->zeta;
    m.gamma_M0 = o->gamma_m;
    const int failed = Derive_Masonry_Material(&m);
    // Creep and limit slenderness are read back after the derivation, so that the results show the
    // values the material ended up with and not the raw options.
    res.creep_phi = m.phi_inf;
    res.creep_lambda_c = m.lambda_c;
    c.fd = m.fd;
    return failed;
}

// The maximum starts at 0.0, so it is never negative. Under EC 6 the second SLS list supplies the
// row count, under DIN the first, while both use the same result array; the loops stop at
// CHECK_ROWS even if the record counts more rows.
double Largest_Utilisation(const Check_Context &c)
{
    const Masonry_Check_Record &r = *c.record;
    const Masonry_Check_Results &res = *c.results;
    double u = 0.0;
    const int sls_rows = c.ec6 ? r.sls2_row_count : r.sls_row_count;
    for (int i = 0; i < sls_rows && i < CHECK_ROWS; i++)
        u = std::max({u, res.sls_results[i].u_inplane, res.sls_results[i].u_perp});
    for (int i = 0; i < r.uls_row_count && i < CHECK_ROWS; i++) {
        const Check_Row_Result &x = res.row_results[i];
        u = std::max({u, x.u_perp, x.u_inplane, x.u_biaxial, x.buck_u_inplane, x.buck_u_perp, x.buck_u_biaxial,
                      x.comb_u, x.shear_u_perp, x.shear_u_inplane});
    }
    return std::max({u, res.area_utilisation, res.area_utilisation2, res.u_n, res.u_mz, res.basement_u});
}

}  // namespace

// Returns 1 when the input is refused or a material cannot be derived, else 0. A wall that fails
// its checks still returns 0, and the failure is found in the status bits and utilisations.
int Do_Masonry_Checks(Masonry_Check_Record *record, FILE *error_file, FILE *listing)
{
    assert(record);
    Check_Context c{};
    c.record = record;
    c.results = &record->results;
    c.status = &record->results.status;
    c.options = record->options;
    c.listing = listing;
    c.ec6 = record->norm == 1;
    // The active annex is asked only under EC 6, so DIN calls do not depend on one.
    c.national = c.ec6 ? Get_EC6_Params()->national_rules != 0 : 0;
    c.whole_wall = record->whole_wall_forces || record->rows_are_totals;
    assert(record->uls_row_count >= 0 && record->uls_row_count <= CHECK_ROW_TABLE);
    assert(record->sls_row_count >= 0 && record->sls_row_count <= CHECK_ROW_TABLE);
    assert(record->sls2_row_count >= 0 && record->sls2_row_count <= CHECK_ROW_TABLE);

    // Clearing comes before the input check, so a refused call has gone through it too. The larger
    // SLS count is passed because both SLS lists share one result array.
    Clear_Check_Results_Of_Rows(c.results, record->uls_row_count,
                                std::max(record->sls_row_count, record->sls2_row_count));
    if (Check_Masonry_Input(record))
        return 1;
    Take_Switches(c);
    Requested_Checks(c, c.results->requested);
    c.lambda_limit = c.ec6 ? 27.0 : 25.0;

    // The record holds the thickness in cm, the context in m; Geometry and the buckling height
    // rely on this value.
    c.d = record->wall_thickness / 100.0;
    Geometry(c);
    Buckling_Height(c);
    Masonry_Check_Results &res = *c.results;
    // Without a given value above 0.0005 m the initial eccentricity is h_k / 450, so 2.70 m gives
    // 0.006 m. It therefore has to follow Buckling_Height, and a free-standing wall gets none.
    res.e_init = record->given_e_init > 0.0005 ? record->given_e_init : res.buckling_height / 450.0;
    if (res.support_used == 0)
        res.e_init = 0.0;
    // Turned from cm to m. Whole-wall row values get no foot eccentricity, and New_Row_Checker
    // must keep the same rule.
    c.foot_e = record->foot_eccentricity > 0.001 && !c.whole_wall ? record->foot_eccentricity * 0.01 : 0.0;

    const Masonry_Design_Options *o = c.options;
    res.plate_area = o->plate_length * o->plate_width;
    // Without a plate the area is that of a square with the wall thickness as side, 576 cm2 for 24
    // cm. A real plate may sit off the middle by at most a quarter of the thickness, here 6 cm,
    // before its status bit is set.
    if (res.plate_area < 0.0005) {
        res.status |= CHECK_NO_PLATE;
        res.plate_area = record->wall_thickness * record->wall_thickness;
    } else if (std::fabs(o->plate_eccentricity) > 0.25 * record->wall_thickness + 0.001) {
        res.status |= CHECK_PLATE_ECCENTRICITY;
    }

    if (Material(c)) {
        Report_Material_Failure(error_file, &res.material, c.ec6);
        return 1;
    }

    // With no switch left on there is nothing to check: the call counts as successful, but leaves
    // before the largest utilisation is formed.
    if (!(c.compression || c.flexural_tension || c.shear || c.buckling || c.basement || c.partial_area ||
          c.minimum_load || c.planned_eccentricity || c.edge_strain || c.unintended_horizontal || c.combined)) {
        res.status |= CHECK_NO_LOADS;
        return 0;
    }

    // Each family runs after its heading, since the run itself may write to the listing, and
    // before its rows, which need the finished results.
    if (c.compression) {
        Protocol_Compression_Heading(c);
        Run_Compression_Check(c);
        Protocol_Compression_Rows(c);
    }
    if (c.buckling) {
        Protocol_Buckling_Heading(c);
        Run_Buckling_Check(c);
        Protocol_Buckling_Rows(c);
    }
    // Requested_Checks leaves the combined switch alone for whole-wall forces, so they are kept
    // out here.
    if (c.combined && !record->whole_wall_forces) {
        Protocol_Combined_Heading(c);
        Run_Combined_Check(c);
        Protocol_Combined_Rows(c);
    }
    if (c.shear) {
        Protocol_Shear_Heading(c);
        Run_Shear_Check(c);
        Protocol_Shear_Rows(c);
    }
    if (c.partial_area) {
        Protocol_Partial_Area_Heading(c);
        Run_Partial_Area_Check(c);
        Protocol_Partial_Area_Lines(c);
    }
    if (c.flexural_tension) {
        Protocol_Plate_Bending_Heading(c);
        Run_Plate_Bending_Check(c);
        Protocol_Plate_Bending(c);
    }
    if (c.unintended_horizontal) {
        Run_Unintended_Horizontal_Check(c);
        Protocol_Unintended_Horizontal(c);
    }
    // Needs a backfill height besides the switch; without one the check is skipped though its
    // request bit is set.
    if (c.basement && o->backfill_height > 0.001) {
        Protocol_Basement_Heading(c);
        Run_Basement_Check(c);
        Protocol_Basement(c);
    }
    // Skipped without wind pressure and under the recommended values of EC 6. Check_Row repeats
    // this condition and has to be changed together with it.
    if (c.minimum_load && o->wind_pressure_ed > 0.001 && (!c.ec6 || c.national)) {
        Protocol_Minimum_Load_Heading(c);
        Run_Minimum_Load_Check(c);
        Protocol_Minimum_Load_Lines(c);
    }
    if (c.planned_eccentricity) {
        Run_Planned_Eccentricity_Check(c);
        Protocol_Planned_Eccentricity(c);
    }
    // Comes after the other families because it derives the material anew for serviceability, and
    // they need the ultimate-limit values.
    if (c.edge_strain) {
        if (Run_Edge_Strain_Check(c))
            return 1;
        Protocol_Edge_Strain(c);
    }

    // The edge-strain check changes gamma_M0 and zeta of the material.
    res.material.gamma_M0 = o->gamma_m;
    res.material.zeta = o->zeta;
    // Done on each full run, with or without the edge-strain check, so that the record ends with
    // the material that New_Row_Checker reads its strength from.
    if (Derive_Masonry_Material(&res.material))
        return 1;
    res.max_utilisation = Largest_Utilisation(c);
    return 0;
}

// --- one row -----------------------------------------------------------------

struct Row_Checker {
    // Its status pointer aims at the word below in the same object. A copy made by value would go
    // on writing to the original's word, so a checker is made on the heap and handed round by
    // pointer.
    Check_Context c;
    uint32_t status;   // the status bits of the row being checked
};

namespace {

// Infinity marks a row that fails without a usable ratio, apart from the 10 that stands for a
// computed resistance of zero.
const double NO_RESISTANCE = std::numeric_limits<double>::infinity();

// U of a check that computed a resistance: E_d / R_d, 10 for R_d = 0 as
// the engine stores it.
double Raw(double e_d, double r_d) { return r_d > 0.0 ? e_d / r_d : 10.0; }

// Uses the same tolerance as Apply_Utilisation but leaves U uncut, so 1.0005 passes and is still
// reported as 1.0005.
Row_Verdict Verdict(double u) { return {u, u > 1.001}; }

Row_Verdict Failure() { return {NO_RESISTANCE, 1}; }

// The components of a row that the family reads besides N.
bool Carries_Forces(Check_Family family, const Design_Row &row)
{
    // Only the size of a component matters here, not its direction. Any nonzero value counts, with
    // no tolerance.
    const double m_p = std::fabs(row.m_perp), m_i = std::fabs(row.m_inplane);
    const double v_p = std::fabs(row.v_perp), v_i = std::fabs(row.v_inplane);
    switch (family) {
    case FAMILY_COMPRESSION_PERP:
    case FAMILY_BUCKLING_PERP:
    case FAMILY_ECCENTRICITY_PERP: return m_p > 0.0;
    case FAMILY_COMPRESSION_INPLANE:
    case FAMILY_BUCKLING_INPLANE:
    case FAMILY_ECCENTRICITY_INPLANE: return m_i > 0.0;
    case FAMILY_COMPRESSION_BIAXIAL: return m_p > 0.0 || m_i > 0.0;
    case FAMILY_SHEAR_PLATE: return m_p > 0.0 || v_p > 0.0 || m_i > 0.0 || v_i > 0.0;
    case FAMILY_SHEAR_WALL: return m_i > 0.0 || v_i > 0.0;
    default: return false;
    }
}

// Reads what Compression_Row has left in x. load_planes 2 drops the direction across the wall, 1
// the one in its plane, and only 0 keeps both and with them the biaxial case; a dropped direction
// gives U = 0 and passes.
Row_Verdict Compression_Verdict(const Check_Context &c, Check_Family family, const Check_Row_Result &x,
                                Row_Check_Mode mode)
{
    const int planes = c.options->load_planes;
    switch (family) {
    case FAMILY_COMPRESSION_PERP:
        if (planes == 2)
            return {0.0, 0};
        // A reduction factor of practically zero with an eccentricity present means no section is
        // left in compression, so the row fails without a ratio.
        if (x.phi_perp < 0.001 && x.e_perp > 0.0)
            return Failure();
        return Verdict(Raw(x.n_ed, x.nrd_perp));
    case FAMILY_COMPRESSION_INPLANE:
        if (planes == 1)
            return {0.0, 0};
        if (x.phi_inplane < 0.001 && x.e_inplane > 0.0)
            return Failure();
        return Verdict(Raw(x.n_ed, x.nrd_inplane));
    default: {
        if (planes != 0 || !c.options->oblique_bending)
            return {0.0, 0};
        if (x.nrd_biaxial > 0.0)
            return Verdict(Raw(x.n_ed, x.nrd_biaxial));
        // Not checked as listed: an eccentricity below 1 mm ("nicht
        // erf."), or a part that has failed without a utilisation.
        if (mode == ROW_AS_LISTED)
            return {0.0, 0};
        // The extended mode multiplies the two factors to get a ratio anyway. MN/m2 times cm2
        // times 0.1 gives kN: factors 0.8 and 0.9, f_d = 5 and 2400 cm2 resist 864 kN, so 432 kN
        // gives U = 0.5.
        const double phi = x.phi_perp * x.phi_inplane;
        if (x.phi_perp < 0.001 || x.phi_inplane < 0.001 || phi < 1e-12)
            return Failure();
        return Verdict(x.n_ed / (phi * c.fd * c.area * 0.1));
    }
    }
}

Row_Verdict Buckling_Verdict(const Check_Context &c, Check_Family family, const Check_Row_Result &x)
{
    const Masonry_Check_Results &res = *c.results;
    const bool perp = family == FAMILY_BUCKLING_PERP;
    const double slenderness = perp ? res.slenderness : res.slenderness_length;
    // Written as a negated comparison so that a slenderness that is not a number also ends here.
    // In the wall plane buckling is judged only for whole-wall forces.
    if (!(slenderness > 0.001) || (!perp && !c.record->whole_wall_forces))
        return {0.0, 0};
    const double phi = perp ? x.phim_perp : x.phim_inplane;
    if (phi < 0.001)
        return Failure();
    Row_Verdict v = Verdict(Raw(x.buck_n_ed, perp ? x.buck_nrd_perp : x.buck_nrd_inplane));
    // Beyond the allowed slenderness the check is not permitted at all.
    if (slenderness > c.lambda_limit + 0.001)
        v.failed = 1;
    return v;
}

Row_Verdict Shear_Verdict(Check_Family family, const Check_Row_Result &x)
{
    if (family == FAMILY_SHEAR_PLATE) {
        if (!(x.shear_v_perp > 0.0))
            return {0.0, 0};
        // Any of these values above zero shows that the check got as far as a resistance, and a
        // resistance of zero then gives U = 10. If none is set, a text means the row failed early
        // and an empty text that it was not checked.
        if (x.vrd_perp > 0.0 || x.fvd_perp > 0.0 || x.alpha_s_perp > 0.0)
            return Verdict(Raw(x.shear_v_perp, x.vrd_perp));
        return x.shear_perp_text[0] ? Failure() : Row_Verdict{0.0, 0};
    }
    if (!(x.shear_v_inplane > 0.0))
        return {0.0, 0};
    // The shear-compression mode without a compressed length fails the row.
    if (std::strstr(x.shear_inplane_text, "Schubdruck: l"))
        return Failure();
    if (x.vrd_inplane > 0.0 || x.ac_inplane > 0.0)
        return Verdict(Raw(x.shear_v_inplane, x.vrd_inplane));
    return x.shear_inplane_text[0] ? Failure() : Row_Verdict{0.0, 0};
}

}  // namespace

// The record must already have been through Do_Masonry_Checks, since the geometry and strength are
// taken from its results. The checker keeps pointers to the record and its options, which must
// outlive it, and the caller releases it with Free_Row_Checker.
Row_Checker *New_Row_Checker(const Masonry_Check_Record &record)
{
    Row_Checker *k = new Row_Checker{};
    Check_Context &c = k->c;
    // The row checks read the record and its results and write nothing but
    // the status bits and the row's own result.
    c.record = const_cast<Masonry_Check_Record *>(&record);
    c.results = const_cast<Masonry_Check_Results *>(&record.results);
    c.status = &k->status;
    c.options = record.options;
    c.ec6 = record.norm == 1;
    c.national = c.ec6 ? Get_EC6_Params()->national_rules != 0 : 0;
    c.whole_wall = record.whole_wall_forces || record.rows_are_totals;
    Take_Switches(c);
    // The request bits go to a local word and are dropped; the call is needed only for the
    // switches it turns off.
    uint32_t requested = 0;
    Requested_Checks(c, requested);
    c.lambda_limit = c.ec6 ? 27.0 : 25.0;
    c.d = record.wall_thickness / 100.0;
    const Masonry_Check_Results &res = record.results;
    c.h = res.height_used;
    // Taken from the results and not from the wall length of the record, because Geometry may have
    // shortened it.
    c.l = res.length_used;
    c.area = res.area;
    // Copied once, so a checker does not follow later changes of the material; make a new one
    // after the record has been run again.
    c.fd = res.material.fd;
    c.foot_e = record.foot_eccentricity > 0.001 && !c.whole_wall ? record.foot_eccentricity * 0.01 : 0.0;
    return k;
}

void Free_Row_Checker(Row_Checker *checker) { delete checker; }

double Row_Checker_Thickness(const Row_Checker *checker)
{
    assert(checker);
    return checker->c.d;
}

int Row_Checker_Rules(const Row_Checker *checker)
{
    assert(checker);
    return !checker->c.ec6 ? RULES_DIN : checker->c.national ? RULES_EC6_NATIONAL : RULES_EC6_RECOMMENDED;
}

namespace {
// volatile forces a real read of the size, which keeps the compiler from expanding the clearing in
// Check_Row inline.
const volatile size_t Output_Size = sizeof(Row_Check_Output);
}  // namespace

// The result depends only on the checker, the row, the family and the mode, not on rows checked
// before. The checker is written to although it is passed as const, so two threads must not share
// one. out may be null when only the verdict is wanted.
Row_Verdict Check_Row(const Row_Checker *checker, Check_Family family, const Design_Row &row, Row_Check_Mode mode,
                      Row_Check_Output *out)
{
    assert(checker && checker->c.options);
    // The checks write status bits; the checker's word takes them.
    Row_Checker &k = const_cast<Row_Checker &>(*checker);
    Check_Context &c = k.c;
    k.status = 0;
    Row_Check_Output local;
    Row_Check_Output &o = out ? *out : local;
    // Through the library's memset (its size read at run time): the
    // compiler's own inline clearing of these 1.6 KB is several times
    // slower, and the search clears it for every row it checks.
    std::memset(&o, 0, Output_Size);
    Check_Row_Result &x = o.row;

    // Handled before the tension and empty-row tests, because this check judges low or missing
    // compression by itself.
    if (family == FAMILY_MINIMUM_LOAD) {
        // The check applies to a wind-loaded wall, never under the
        // recommended values.
        if (!(c.options->wind_pressure_ed > 0.001) || (c.ec6 && !c.national))
            return {0.0, 0};
        Minimum_Load_Values v;
        const double n_ed = Row_N_Ed(c, row);
        if (Minimum_Load_Of(c, n_ed, &v) & CHECK_MIN_LOAD_NOT_PERMITTED)
            return Failure();
        if (!(n_ed > 0.0) || v.limit == 0.0)
            return Failure();
        // U is turned round so that, as elsewhere, more than 1 is bad: a limit of 60 kN with 80 kN
        // present gives 0.75.
        return {v.limit / n_ed, v.utilisation < 0.999};
    }
    if (Row_In_Tension(row))
        return Failure();
    if (Row_Is_Empty(row)) {
        // In the extended mode n = -0.0005 alone is no load and passes, while n = 0.0005 fails as
        // a small tension.
        if (mode == ROW_AS_LISTED)
            return {0.0, 0};
        // A moment or shear without a normal force, or a small tension,
        // cannot be carried; an empty row or a small compression alone is
        // no load.
        if (Carries_Forces(family, row) || row.n > 0.0)
            return Failure();
        return {0.0, 0};
    }
    switch (family) {
    case FAMILY_COMPRESSION_PERP:
    case FAMILY_COMPRESSION_INPLANE:
    case FAMILY_COMPRESSION_BIAXIAL: Compression_Row(c, row, x); return Compression_Verdict(c, family, x, mode);
    case FAMILY_BUCKLING_PERP:
    case FAMILY_BUCKLING_INPLANE:
        // Buckling is judged at mid-height, so head and foot rows pass with U = 0; untagged rows
        // are checked.
        if (row.tag == ROW_TAG_HEAD || row.tag == ROW_TAG_FOOT)
            return {0.0, 0};
        // The row as the buckling run lists it: with its compression and
        // its combined check where that run makes them.
        if (c.compression)
            Compression_Row(c, row, x);
        Buckling_Row(c, row, x);
        if (c.combined && !c.record->whole_wall_forces)
            Combined_Row(c, row, x);
        return Buckling_Verdict(c, family, x);
    case FAMILY_SHEAR_PLATE:
    case FAMILY_SHEAR_WALL: Shear_Row_Check(c, row, x); return Shear_Verdict(family, x);
    case FAMILY_ECCENTRICITY_PERP: {
        Sls_Row_Result &s = o.sls;
        // Mid-height rows are not judged for planned eccentricity, nor is this direction when
        // load_planes leaves it out.
        if (row.tag == ROW_TAG_MID || c.options->load_planes == 2)
            return {0.0, 0};
        Planned_Rare_Row(c, row, s);
        // The cut to d/3 (EC 6, where the record allows it) passes the row
        // at U = 1; the extended verdict keeps the eccentricity uncut.
        if (s.cut_perp && mode == ROW_AS_LISTED)
            return {s.u_perp, 0};
        // U reaches 1 at e = d/3: for d = 0.24 m, e = 0.06 m gives 0.75. The limit has 0.5 mm of
        // play, so e = 0.0803 m still passes although its U is slightly above 1.
        return {3.0 * s.e_perp / c.d, s.e_perp > c.d / 3.0 + 0.0005};
    }
    case FAMILY_ECCENTRICITY_INPLANE: {
        Sls_Row_Result &s = o.sls;
        if (c.options->load_planes == 1)
            return {0.0, 0};
        // EC 6 takes the frequent rows and skips head and mid-height, DIN takes the rare rows and
        // skips only mid-height. The caller must pass a row of the matching list, for the row
        // itself does not tell which it is.
        if (c.ec6) {
            if (row.tag == ROW_TAG_HEAD || row.tag == ROW_TAG_MID)
                return {0.0, 0};
            Planned_Frequent_Row(c, row, s);
        } else {
            if (row.tag == ROW_TAG_MID)
                return {0.0, 0};
            Planned_Rare_Row(c, row, s);
        }
        return {3.0 * s.e_inplane / c.l, s.e_inplane > c.l / 3.0 + 0.0005};
    }
    default: return {0.0, 0};
    }
}

// Builds and frees a checker for this one row. For many rows on one record, keep a single checker
// and call Check_Row directly.
Row_Verdict Check_Design_Row(const Masonry_Check_Record &record, Check_Family family, const Design_Row &row,
                             Row_Check_Mode mode, Row_Check_Output *out)
{
    Row_Checker *k = New_Row_Checker(record);
    const Row_Verdict v = Check_Row(k, family, row, mode, out);
    Free_Row_Checker(k);
    return v;
}
