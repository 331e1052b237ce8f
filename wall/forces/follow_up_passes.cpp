// The follow-up passes of the calculation driver, in their fixed order:
// partial-area geometry, planned eccentricity, compression (head, foot,
// mid-height, load pad), buckling, shear, partial-area pressure, minimum
// load, pad dispersion width.  Each pass switches on its one family in the
// check record's copy of the options, hands each of its engine runs to
// Run_Check_Pass as one row (thickness, foot eccentricity, rows, situation
// bits, masonry) and copies what the listing prints into the Wall_Model's
// row tables, value group by value group.
//
// Every run checks on a record of its own (Check_Records), a copy of the
// main pass's input and options that the run then changes (plate data,
// masonry values, the design situation): no run hands a change to another,
// and each record stays as its run left it, for the search of the governing
// combination that checks further rows on it.
#include "wall/forces/follow_up_passes.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/print_format.h"
#include "masonry/check_record.h"
#include "masonry/design_options.h"
#include "material/masonry_values.h"
#include "platform/gui_library.h"
#include "wall/forces/governing_search.h"
#include "wall/forces/load_factors.h"
#include "wall/model/wall_model.h"

namespace {

const char TEXT_EXCEEDED[] = "╬HU>1╬r";
const char SUFFIX_PAD[] = " (Lastpolster)";
const char SUFFIX_BEAM[] = " (Unterzug)";

void Concat(char *text, size_t size, const char *more)
{
    const size_t used = strnlen(text, size);
    if (used + 1 < size)
        Format_Snprintf(text + used, size - used, "%s", more);
}

template <size_t N>
void Concat(char (&text)[N], const char *more)
{
    Concat(text, N, more);
}

// from cut to the field, as snprintf "%s" gives it; called for every row of
// the tables in every pass, so a plain copy.
template <size_t N>
void Copy_Text(char (&text)[N], const char *from)
{
    static_assert(N > 0, "a text field holds its terminator");
    const size_t n = strnlen(from, N - 1);
    std::memmove(text, from, n);
    text[n] = '\0';
}

int Outside(double u) { return u < -0.1 || u > 1.001; }

uint32_t Take(uint32_t status, uint32_t bit, uint32_t as) { return status & bit ? as : 0u; }

// The detail bits that say why one family failed: the engine's tension
// (the forces), strain-eccentricity and zero-reduction bits, each taken as
// the family's own.
struct Fault_Details {
    uint32_t forces, eccentricity, reduction;
};
const Fault_Details COMPRESSION_FAULTS = {DETAIL_COMPRESSION_FORCES, DETAIL_COMPRESSION_ECCENTRICITY,
                                          DETAIL_COMPRESSION_REDUCTION};
const Fault_Details PAD_FAULTS = {DETAIL_PAD_FORCES, DETAIL_PAD_ECCENTRICITY, DETAIL_PAD_REDUCTION};
const Fault_Details BUCKLING_FAULTS = {DETAIL_BUCKLING_FORCES, DETAIL_BUCKLING_ECCENTRICITY, DETAIL_BUCKLING_REDUCTION};
const Fault_Details SHEAR_FAULTS = {DETAIL_SHEAR_FORCES, DETAIL_SHEAR_ECCENTRICITY, DETAIL_SHEAR_SECTION};

uint32_t Fault_Detail(uint32_t status, const Fault_Details &as)
{
    return Take(status, CHECK_TENSION, as.forces) | Take(status, CHECK_STRAIN_ECCENTRICITY, as.eccentricity) |
           Take(status, CHECK_ZERO_REDUCTION, as.reduction);
}

// The status bits a row family hands on: its failure and the utilisation
// above 1.
const uint32_t UTILISATION_BITS = CHECK_FAILED | CHECK_UTILISATION;

// The rows of one location kept, the forces of the other two of each
// triple set to 0.
void Keep_Location(Masonry_Check_Record &r, int location)
{
    for (int j = 0; j < r.uls_row_count; j++)
        if (j % LOCATIONS != location) {
            Design_Row &row = r.uls_rows[j];
            row.n = row.m_inplane = row.v_inplane = row.m_perp = row.v_perp = 0.0;
        }
}

// The masonry of a pad run: the pad's strength, the other values of the
// wall's derived masonry where the options leave them open.
void Use_Pad_Masonry(Masonry_Design_Options &o, const Wall_Model &w)
{
    // The fields set here are those Put_Back_Masonry restores.
    const Masonry_Material &m = w.material;
    o.free_parameters = 1;
    o.fk = w.pad_fk;
    if (o.e_modulus < 0.001)
        o.e_modulus = Masonry_Used_E_Modulus(m);
    if (o.fbk < 0.001)
        o.fbk = m.fbk;
    if (o.fbz < 0.001)
        o.fbz = m.fbt;
    if (o.fvk0 < 0.001)
        o.fvk0 = m.fvk0;
}

void Put_Back_Masonry(Masonry_Design_Options &o, const Masonry_Design_Options &wall)
{
    o.free_parameters = wall.free_parameters;
    o.fk = wall.fk;
    o.e_modulus = wall.e_modulus;
    o.fbk = wall.fbk;
    o.fbz = wall.fbz;
    o.fvk0 = wall.fvk0;
}

int Pad_On(const Wall_Model &w) { return w.beam_kind == BEAM_GIRDER && w.load_pad_on; }

// --- copies into the row tables ---------------------------------------------

// A text of a row table keeps what stands in it (the pre-pass marks) and
// takes the engine's text behind it; its bytes are the table's own.
template <size_t N>
void Keep_Text(char (&text)[N], const char (&kept)[N], const char *more)
{
    std::memcpy(text, kept, N);
    Concat(text, more);
}

// The same with the table's text replaced by mark first.
template <size_t N>
void Mark_Text(char (&text)[N], const char (&kept)[N], const char *mark, const char *more)
{
    std::memcpy(text, kept, N);
    Copy_Text(text, mark);
    Concat(text, more);
}

// The compression group of the engine's row whole, its forces and
// resistances scaled to the output basis.
void Copy_Compression(Compression_Values &to, const Compression_Values &x, double f)
{
    Compression_Values row = x;
    Keep_Text(row.perp_text, to.perp_text, x.perp_text);
    Keep_Text(row.inplane_text, to.inplane_text, x.inplane_text);
    Keep_Text(row.biaxial_text, to.biaxial_text, x.biaxial_text);
    for (double *v : {&row.n_ed, &row.m_inplane_ed, &row.m_perp_ed, &row.nrd_perp, &row.nrd_inplane, &row.nrd_biaxial})
        *v *= f;
    to = row;
}

// One row of the planned eccentricity into the table, its forces scaled;
// 1 when it fails.
int Copy_Sls_Row(Wall_Sls_Row &to, const Sls_Row_Result &x, const Masonry_Check_Record &r, double f)
{
    Sls_Values values = x;
    Keep_Text(values.perp_text, to.perp_text, x.perp_text);
    Keep_Text(values.inplane_text, to.inplane_text, x.inplane_text);
    for (double *v : {&values.n_inplane, &values.m_inplane, &values.n_k, &values.m_k})
        *v *= f;
    static_cast<Sls_Values &>(to) = values;
    static_cast<Sls_Utilisation &>(to) = x;
    to.limit_inplane = r.results.length_used / 3.0;
    to.limit_perp = r.wall_thickness / 3.0;
    if (Outside(to.u_inplane) || Outside(to.u_perp)) {
        to.flags |= ROW_FAILED;
        return 1;
    }
    return 0;
}

// One shear row into the table, its forces scaled, with the situation bits.
void Copy_Shear_Row(Wall_Shear_Row &to, const Shear_Values &x, double gamma_m, double f, uint32_t situation_bits)
{
    static_cast<Shear_Values &>(to) = x;
    for (double *v : {&to.shear_n_ed, &to.shear_m_inplane, &to.shear_m_perp, &to.shear_v_inplane, &to.shear_v_perp,
                      &to.vrd_perp, &to.vrd_inplane})
        *v *= f;
    to.gamma_m = gamma_m;
    to.flags = situation_bits;
    // The sign of the perpendicular eccentricity is that of the moment.
    if (Outside(to.shear_u_perp) || Outside(to.shear_u_inplane) ||
        (std::fabs(to.shear_e_perp) > 0.001 && to.ac_perp < 0.001) ||
        (to.shear_e_inplane > 0.001 && to.ac_inplane < 0.001))
        to.flags |= ROW_FAILED;
}

// The failure rule of the compression, pad and buckling records.
int Compression_Fails(double u_inplane, double u_perp, double u_biaxial, double e_inplane, double phi_inplane,
                      double e_perp, double phi_perp)
{
    return Outside(u_inplane) || Outside(u_perp) || (e_inplane > 0.001 && phi_inplane < 0.001) ||
           (e_perp > 0.001 && phi_perp < 0.001) || u_biaxial > 1.001;
}

int Compression_Fails(const Compression_Values &x)
{
    return Compression_Fails(x.u_inplane, x.u_perp, x.u_biaxial, x.e_inplane, x.phi_inplane, x.e_perp, x.phi_perp);
}

// A row whose masonry could not be derived: its forces, no resistance,
// U = 10 and the failure word.
void Mark_Underivable(Compression_Values &to, const Design_Row &row, double l, double f)
{
    Concat(to.perp_text, TEXT_EXCEEDED);
    Concat(to.inplane_text, TEXT_EXCEEDED);
    to.n_ed = -row.n * l * f;
    to.m_inplane_ed = row.m_inplane * l * f;
    to.m_perp_ed = row.m_perp * l * f;
    to.u_perp = to.u_inplane = 10.0;
}

// One run of the compression pass: the rows of the pass's location into
// table (the compression or the pad table).  0 when the engine ran.
template <class Row>
int Compression_Run(const Follow_Up_Situation &s, const Check_Pass &pass, Masonry_Check_Record &r, Row *table,
                    const char *suffix, const Fault_Details &faults)
{
    Wall_Model &w = *s.wall;
    const Masonry_Check_Results &res = r.results;
    const int stopped = Run_Check_Pass(pass, r, w, s.run_engine);
    for (int k = pass.location; k < r.uls_row_count && k < WALL_RESULT_ROWS; k += LOCATIONS) {
        Row &to = table[k];
        if (stopped) {
            Mark_Underivable(to, r.uls_rows[k], r.wall_length, s.f);
        } else {
            Copy_Compression(to, res.row_results[k], s.f);
            to.gamma_m = res.material.gamma_M;
        }
        if (suffix)
            for (char *text : {to.perp_text, to.inplane_text, to.biaxial_text})
                if (text[0])
                    Concat(text, WALL_RESULT_TEXT, suffix);
        to.flags |= pass.situation_bits;
        if (stopped || Compression_Fails(to))
            to.flags |= ROW_FAILED;
    }
    if (stopped) {
        w.result_status |= CHECK_FAILED;
        return 1;
    }
    w.result_detail |= Fault_Detail(res.status, faults);
    w.result_status |= res.status & UTILISATION_BITS;
    return 0;
}

// --- the passes ---------------------------------------------------------------

// The runs whose rows are those the record holds and whose section is the
// wall's (the bearing plates of the partial-area geometry and pressure).
Check_Pass Plate_Pass(const char *name, const Follow_Up_Situation &s, Pass_Masonry masonry = PASS_WALL_MASONRY)
{
    return {name,   s.wall->derived.calc_thickness, 0.0, PASS_ROWS_KEPT, nullptr, PASS_ALL_LOCATIONS, s.bits_without_dm,
            masonry};
}

// The record of a run, prepared from the main pass's.
Masonry_Check_Record &Run_Record(const Follow_Up_Situation &s, Check_Run run)
{
    return Prepare_Check_Run(*s.records, run, *s.main);
}

void Partial_Area_Geometry(const Follow_Up_Situation &s)
{
    Wall_Model &w = *s.wall;
    if (!w.options->check_partial_area)
        return;
    if (w.beam_kind > BEAM_NONE) {
        w.result_status |= s.main->results.status & (CHECK_NO_PLATE | CHECK_PLATE_ECCENTRICITY);
        if (Pad_On(w)) {
            char text[100] = "";
            if (w.beam_web_height < 1.0)
                Copy_Text(text, "Dicke = 0\n");
            else if (w.beam_web_height * 0.01 > w.derived.clear_height / 2.0 - 0.001)
                Copy_Text(text, "Dicke ≥ halbe Wandhöhe\n");
            // The copy's fk is 0 for a catalogue masonry: compare with the
            // wall's derived strength then.
            const double fk = s.main->options->fk >= 0.001 ? s.main->options->fk : w.material.fk;
            if (fk + 0.001 > w.pad_fk)
                Copy_Text(text, "Festigkeit Polster ≤ Festigkeit Wand\n");
            if (text[0]) {
                if (s.interactive)
                    PrintMessage(" Fehler Lastpolster:\n%sPolster wird nicht berücksichtigt !!", text);
                w.load_pad_on = 0;
            }
        }
        if (w.beam_kind == BEAM_TWO_GIRDERS && w.beam_width_2 > 0.001) {
            Masonry_Check_Record &r = Run_Record(s, CHECK_RUN_PLATE_2);
            r.options->plate_length = w.beam_width_2;
            Run_Check_Pass(Plate_Pass("plate 2", s), r, w, s.run_engine);
            w.res_plate_area_2 = r.results.plate_area;
            w.result_status |= r.results.status & (CHECK_NO_PLATE | CHECK_PLATE_ECCENTRICITY);
        }
    }
    if (w.perpendicular_on && w.support_kind > SUPPORT_FREE_STANDING) {
        Masonry_Check_Record &r = Run_Record(s, CHECK_RUN_PLATE_PERPENDICULAR);
        r.options->plate_length = 100.0 * w.derived.calc_length;
        Run_Check_Pass(Plate_Pass("plate perpendicular", s), r, w, s.run_engine);
        w.res_plate_area_perp = r.results.plate_area;
    }
}

void Planned_Eccentricity(const Follow_Up_Situation &s, double x_offset)
{
    Wall_Model &w = *s.wall;
    if (!w.options->check_planned_eccentricity)
        return;
    // The rows and switches of the head run, which the foot and the
    // mid-height runs start from.
    Masonry_Check_Record &r = Run_Record(s, CHECK_RUN_ECCENTRICITY_HEAD);
    Masonry_Design_Options &o = *r.options;
    o.check_planned_eccentricity = 1;
    r.sls_row_count = Make_Design_Rows(r.sls_rows, &w.sls_set, 0, 0, 0, 0, o.load_planes);
    if (s.norm_code == NORM_EC6_NAD) {
        r.allow_e_cut = s.cut_permission;
        if (o.load_planes != 1)
            r.sls2_row_count = Make_Design_Rows(r.sls2_rows, &w.sls2_set, 0, 0, 0, 0, 0);
    }
    w.sls_table_count = std::max(r.sls_row_count, r.sls2_row_count);
    // Each run checks every serviceability row made above on the section of
    // one location and keeps the rows of that location; the rows carry no
    // situation.
    const Wall_Derived_Geometry &g = w.derived;
    const Check_Pass runs[LOCATIONS] = {
        {"planned eccentricity", g.head_bearing, 0.0, PASS_ROWS_KEPT, nullptr, PASS_ALL_LOCATIONS, 0,
         PASS_WALL_MASONRY},
        {"planned eccentricity", g.foot_bearing, 0.0, PASS_ROWS_KEPT, nullptr, PASS_ALL_LOCATIONS, 0,
         PASS_WALL_MASONRY},
        {"planned eccentricity", g.calc_thickness, x_offset, PASS_ROWS_KEPT, nullptr, PASS_ALL_LOCATIONS, 0,
         PASS_WALL_MASONRY},
    };
    const Check_Run records[LOCATIONS] = {CHECK_RUN_ECCENTRICITY_HEAD, CHECK_RUN_ECCENTRICITY_FOOT,
                                          CHECK_RUN_ECCENTRICITY_MID};
    for (int run = 0; run < LOCATIONS; run++) {
        Masonry_Check_Record &rr = run == 0 ? r : Prepare_Check_Run(*s.records, records[run], r);
        if (run == LOCATION_MID) {
            rr.allow_e_cut = 0;
            rr.options->check_planned_eccentricity = 0;
        }
        Run_Check_Pass(runs[run], rr, w, s.run_engine);
        const Masonry_Check_Results &res = rr.results;
        for (int k = run; k < w.sls_table_count && k < WALL_RESULT_ROWS; k += LOCATIONS)
            if (Copy_Sls_Row(w.sls_table[k], res.sls_results[k], rr, s.f))
                w.result_status |= CHECK_FAILED | CHECK_PLANNED_ECCENTRICITY;
        w.result_status |= Take(res.status, CHECK_E_CUT, RESULT_SLS_E_CUT);
        w.result_checks |= res.requested & REQUEST_PLANNED_ECCENTRICITY;
    }
}

void Compression(const Follow_Up_Situation &s, double x_offset)
{
    Wall_Model &w = *s.wall;
    if (!w.options->check_compression)
        return;
    // The head run's switches, which the other runs start from.
    Masonry_Check_Record &r = Run_Record(s, CHECK_RUN_COMPRESSION_HEAD);
    Masonry_Design_Options &o = *r.options;
    o.check_compression = 1;
    if (w.support_kind > SUPPORT_FREE_STANDING)
        o.oblique_bending = w.options->oblique_bending;
    // On a load pad the head rows are checked on the pad's masonry; the
    // pad table then checks the wall's masonry under the pad states.
    const bool pad = Pad_On(w);
    const char *head_suffix = nullptr;
    if (pad) {
        w.result_detail |= DETAIL_PAD_GOVERNS;
        head_suffix = SUFFIX_PAD;
    } else if (w.beam_kind == BEAM_DOWNSTAND) {
        head_suffix = SUFFIX_BEAM;
    }
    const Wall_Derived_Geometry &g = w.derived;
    const Extreme_Set *set = &w.uls_set;
    const uint32_t bits = s.bits_without_dm;
    const Check_Pass head = {"compression head",
                             g.head_bearing,
                             0.0,
                             PASS_ROWS_ULS,
                             set,
                             LOCATION_HEAD,
                             bits,
                             pad ? PASS_PAD_MASONRY : PASS_WALL_MASONRY};
    const Check_Pass foot = {"compression foot", g.foot_bearing, 0.0, PASS_ROWS_ULS, set, LOCATION_FOOT, bits,
                             PASS_WALL_MASONRY};
    const Check_Pass mid = {"compression mid", g.calc_thickness, x_offset, PASS_ROWS_ULS, set, LOCATION_MID, bits,
                            PASS_WALL_MASONRY};
    const Check_Pass under_pad = {"pad", g.head_bearing, 0.0,  PASS_ROWS_ULS_PAD_HEAD,
                                  set,   LOCATION_HEAD,  bits, PASS_WALL_MASONRY};
    Check_Records &records = *s.records;
    Masonry_Check_Record &r_foot = Prepare_Check_Run(records, CHECK_RUN_COMPRESSION_FOOT, r);
    Masonry_Check_Record &r_mid = Prepare_Check_Run(records, CHECK_RUN_COMPRESSION_MID, r);
    Masonry_Check_Record *r_pad = pad ? &Prepare_Check_Run(records, CHECK_RUN_PAD, r) : nullptr;
    Compression_Run(s, head, r, w.compression_table, head_suffix, COMPRESSION_FAULTS);
    Compression_Run(s, foot, r_foot, w.compression_table, nullptr, COMPRESSION_FAULTS);
    Compression_Run(s, mid, r_mid, w.compression_table, nullptr, COMPRESSION_FAULTS);
    w.compression_table_count = r_mid.uls_row_count;
    if (r_pad) {
        Compression_Run(s, under_pad, *r_pad, w.pad_table, nullptr, PAD_FAULTS);
        w.pad_table_count = r_pad->uls_row_count;
    }
    w.result_checks |= r_mid.results.requested & (REQUEST_COMPRESSION | REQUEST_UNINTENDED_HORIZONTAL);
}

// How bad a buckling row is: a failure before any utilisation.
struct Severity {
    int failed;
    double u;
    bool operator>(const Severity &o) const { return failed != o.failed ? failed > o.failed : u > o.u; }
};

Severity Buckling_Severity(const Check_Row_Result &x)
{
    const int failed = Compression_Fails(x.buck_u_inplane, x.buck_u_perp, x.buck_u_biaxial, x.em_inplane,
                                         x.phim_inplane, x.em_perp, x.phim_perp) ||
                       x.comb_u > 1.001;
    return {failed, std::max({x.buck_u_inplane, x.buck_u_perp, x.buck_u_biaxial, x.comb_u})};
}

// One buckling row and its combined check into the tables, the texts
// behind the marks the pre-pass left, forces and resistances scaled.
void Copy_Buckling_Row(Wall_Buckling_Row &to, Wall_Combined_Row &comb, const Check_Row_Result &x,
                       const char *mark_inplane, const char *mark_perp, const char *mark_biaxial, double f,
                       double gamma_m, uint32_t situation_bits, int failed)
{
    Buckling_Values values = x;
    Mark_Text(values.buck_inplane_text, to.buck_inplane_text, mark_inplane, x.buck_inplane_text);
    Mark_Text(values.buck_perp_text, to.buck_perp_text, mark_perp, x.buck_perp_text);
    Mark_Text(values.buck_biaxial_text, to.buck_biaxial_text, mark_biaxial, x.buck_biaxial_text);
    for (double *v : {&values.buck_n_ed, &values.buck_m_inplane, &values.buck_m_perp})
        *v *= f;
    Buckling_Resistances resistances = x;
    for (double *v : {&resistances.buck_nrd_inplane, &resistances.buck_nrd_perp, &resistances.buck_nrd_biaxial})
        *v *= f;
    static_cast<Buckling_Values &>(to) = values;
    static_cast<Buckling_Resistances &>(to) = resistances;
    to.gamma_m = gamma_m;
    to.flags = (to.flags & ROW_NODE_CORRECTED) | situation_bits | (failed ? uint32_t{ROW_FAILED} : 0u);
    Combined_Values combined = x;
    std::memcpy(combined.comb_text, comb.comb_text, sizeof combined.comb_text);
    Copy_Text(combined.comb_text, x.comb_text);
    for (double *v : {&combined.comb_n_ed, &combined.comb_m_inplane, &combined.comb_m_perp, &combined.comb_nrd})
        *v *= f;
    static_cast<Combined_Values &>(comb) = combined;
}

void Buckling(const Follow_Up_Situation &s, double x_offset)
{
    Wall_Model &w = *s.wall;
    const Masonry_Design_Options &wo = *w.options;
    if (!wo.check_buckling)
        return;
    // The switches of the run with delta M (or the only run), which the run
    // without it starts from.
    Masonry_Check_Record &r = Run_Record(s, CHECK_RUN_BUCKLING);
    Masonry_Design_Options &o = *r.options;
    o.check_buckling = wo.check_buckling;
    if (w.support_kind > SUPPORT_FREE_STANDING) {
        o.oblique_bending = wo.oblique_bending;
        if (wo.combined_check) {
            o.combined_check = 1;
            o.check_compression = wo.check_compression;
        }
    }
    const int saved_situation = o.gamma_situation;

    // A held wall buckles about its mid-height section, a free-standing one
    // at its foot.  With the unintended horizontal load the rows are checked
    // once without delta M in the situation of the run and once with it as
    // an accidental situation; each row keeps the worse.
    const bool held = w.support_kind > SUPPORT_FREE_STANDING;
    const double d = held ? w.derived.calc_thickness : w.derived.foot_bearing;
    const double e_foot = held ? x_offset : 0.0;
    struct Run {
        Check_Pass pass;
        int accidental;
        Masonry_Check_Record *record;
    } runs[2];
    int run_count = 0;
    if (s.set_without_dm)
        runs[run_count++] = {{"buckling", d, e_foot, PASS_ROWS_ULS_SHORT, s.set_without_dm, PASS_ALL_LOCATIONS,
                              s.bits_without_dm, PASS_WALL_MASONRY},
                             0,
                             &Prepare_Check_Run(*s.records, CHECK_RUN_BUCKLING_WITHOUT_DM, r)};
    runs[run_count++] = {{"buckling", d, e_foot, PASS_ROWS_ULS_SHORT, &w.uls_set, PASS_ALL_LOCATIONS, s.situation_bits,
                          PASS_WALL_MASONRY},
                         (s.situation_bits & ROW_SITUATION_ACCIDENTAL) != 0,
                         &r};

    // The texts go behind the pre-pass mark; a second run's row replaces
    // the first run's texts, not the mark.
    struct Marks {
        char inplane[WALL_RESULT_TEXT], perp[WALL_RESULT_TEXT], biaxial[WALL_RESULT_TEXT];
    };
    std::vector<Marks> marks(WALL_RESULT_ROWS);
    for (int j = 0; j < WALL_RESULT_ROWS; j++) {
        Copy_Text(marks[j].inplane, w.buckling_table[j].buck_inplane_text);
        Copy_Text(marks[j].perp, w.buckling_table[j].buck_perp_text);
        Copy_Text(marks[j].biaxial, w.buckling_table[j].buck_biaxial_text);
    }
    Severity kept[WALL_RESULT_ROWS] = {};
    for (int i = 0; i < run_count; i++) {
        const Run &run = runs[i];
        Masonry_Check_Record &rr = *run.record;
        rr.options->gamma_situation = saved_situation;
        if (run.accidental && saved_situation != MASONRY_SITUATION_TYPED)
            rr.options->gamma_situation =
                MASONRY_SITUATION_ACCIDENTAL;   // the engine's precheck takes gamma_M and zeta for it
        Run_Check_Pass(run.pass, rr, w, s.run_engine);
        const Masonry_Check_Results &res = rr.results;
        for (int j = 0; j < rr.uls_row_count && j < WALL_RESULT_ROWS; j++) {
            const Check_Row_Result &x = res.row_results[j];
            const Severity now = Buckling_Severity(x);
            if (i > 0 && !(now > kept[j]))
                continue;
            kept[j] = now;
            Copy_Buckling_Row(w.buckling_table[j], w.combined_table[j], x, marks[j].inplane, marks[j].perp,
                              marks[j].biaxial, s.f, res.material.gamma_M, run.pass.situation_bits, now.failed);
        }
        w.buckling_table_count = rr.uls_row_count;
        w.result_status |= res.status & (CHECK_SLENDERNESS | CHECK_INPLANE_SLENDERNESS | UTILISATION_BITS);
        w.result_detail |= Fault_Detail(res.status, BUCKLING_FAULTS);
        w.result_checks |= res.requested & REQUEST_BUCKLING;
    }
}

void Shear(const Follow_Up_Situation &s)
{
    Wall_Model &w = *s.wall;
    if (!w.options->check_shear)
        return;
    Masonry_Check_Record &r = Run_Record(s, CHECK_RUN_SHEAR);
    r.options->check_shear = 1;
    const Check_Pass pass = {
        "shear",           w.derived.calc_thickness, 0.0, PASS_ROWS_ULS_SHEAR, &w.uls_set, PASS_ALL_LOCATIONS,
        s.bits_without_dm, PASS_WALL_MASONRY};
    Run_Check_Pass(pass, r, w, s.run_engine);
    const Masonry_Check_Results &res = r.results;
    const double f = s.f;
    for (int j = 0; j < r.uls_row_count && j < WALL_RESULT_ROWS; j++)
        Copy_Shear_Row(w.shear_table[j], res.row_results[j], res.material.gamma_M, f, pass.situation_bits);
    w.shear_table_count = r.uls_row_count;
    w.result_detail |= Fault_Detail(res.status, SHEAR_FAULTS);
    w.result_status |= res.status & UTILISATION_BITS;
    // Under EC 6 with national rules: f_vk0 was used without the edge-strain
    // check, which the listing must say.
    w.result_status |= res.status & CHECK_FVK0_WITHOUT_STRAIN;
    w.result_checks |= res.requested & REQUEST_SHEAR;
}

// One block of the partial-area record from the run (or its failure when
// the masonry could not be derived).
void Area_Block(const Masonry_Check_Record &r, Wall_Area_Values &to, int32_t &flags, double load, int stopped)
{
    const Masonry_Check_Results &res = r.results;
    to.bearing_load = load;
    if (stopped) {
        to.sigma_1d = to.area_alpha = to.sigma_rd = 0.0;
        to.utilisation = 10.0;
    } else {
        to.sigma_1d = res.sigma_1d;
        to.area_alpha = res.area_alpha;
        to.sigma_rd = res.sigma_rd;
        to.utilisation = res.area_utilisation;
    }
    // A plate too far off the axis fails without a utilisation.
    if (stopped || Outside(to.utilisation) || (res.status & CHECK_PLATE_ECCENTRICITY))
        flags |= ROW_FAILED;
}

void Area_Text(const Masonry_Check_Record &r, char (&text)[WALL_RESULT_TEXT], int stopped, const char *suffix)
{
    Copy_Text(text, stopped ? TEXT_EXCEEDED : r.results.area_text);
    if (suffix)
        Concat(text, suffix);
}

void Partial_Area(const Follow_Up_Situation &s)
{
    Wall_Model &w = *s.wall;
    if (!w.options->check_partial_area)
        return;
    Wall_Partial_Area &pa = w.partial_area;
    if (w.beam_kind > BEAM_NONE) {
        Masonry_Check_Record &r = Run_Record(s, CHECK_RUN_AREA);
        Masonry_Design_Options &o = *r.options;
        o.check_partial_area = 1;
        r.bearing_load = w.uls_extremes.value[RECORD_BEARING_1];
        const char *suffix = nullptr;
        const bool pad = Pad_On(w);
        if (pad) {
            w.result_detail |= DETAIL_PAD_GOVERNS;
            suffix = SUFFIX_PAD;
        } else if (w.beam_kind == BEAM_TWO_GIRDERS) {
            o.plate_edge_distance = 0.0;
            o.plate_eccentricity = 0.0;
            o.plate_length = w.beam_width_1;
        }
        int stopped = Run_Check_Pass(Plate_Pass("partial area", s, pad ? PASS_PAD_MASONRY : PASS_WALL_MASONRY), r, w,
                                     s.run_engine);
        Area_Text(r, pa.text_1, stopped, suffix);
        Area_Block(r, pa.girder[0], pa.flags, r.bearing_load, stopped);
        pa.gamma_m = r.results.material.gamma_M;
        w.result_status |= stopped ? CHECK_FAILED : r.results.status & UTILISATION_BITS;
        // The block says why the bearing gets no enhancement.
        w.result_status |= r.results.status & CHECK_AREA_UNIT_GROUP;
        if (w.beam_kind == BEAM_TWO_GIRDERS && w.beam_width_2 > 0.001) {
            Masonry_Check_Record &r2 = Prepare_Check_Run(*s.records, CHECK_RUN_AREA_2, r);
            r2.bearing_load = w.uls_extremes.value[RECORD_BEARING_2];
            r2.options->plate_length = w.beam_width_2;
            stopped = Run_Check_Pass(Plate_Pass("partial area 2", s), r2, w, s.run_engine);
            Area_Text(r2, pa.text_2, stopped, nullptr);
            Area_Block(r2, pa.girder[1], pa.flags, r2.bearing_load, stopped);
            w.result_status |= stopped ? CHECK_FAILED : r2.results.status & UTILISATION_BITS;
        }
        w.partial_area_mode = 1;
        w.result_checks |= r.results.requested & REQUEST_PARTIAL_AREA;
    }
    if (w.perpendicular_on && w.support_kind > SUPPORT_FREE_STANDING) {
        Masonry_Check_Record &r = Run_Record(s, CHECK_RUN_AREA_PERPENDICULAR);
        Masonry_Design_Options &o = *r.options;
        o.check_partial_area = 1;
        r.bearing_load = w.res_length_used * w.uls_extremes.value[RECORD_FH];
        o.plate_edge_distance = 0.0;
        o.plate_eccentricity = 0.0;
        // The horizontal loads press on the wall's whole section: the length
        // and the thickness the main pass used.
        o.plate_length = 100.0 * w.res_length_used;
        o.plate_width = w.res_thickness;
        if (o.pressure_factor < 0.001)
            o.pressure_factor = 1.3;
        const int stopped = Run_Check_Pass(Plate_Pass("partial area perpendicular", s), r, w, s.run_engine);
        Area_Text(r, pa.perp_text, stopped, nullptr);
        Area_Block(r, pa.perp, pa.perp_flags, s.f * r.bearing_load, stopped);
        pa.perp_gamma_m = r.results.material.gamma_M;
        w.result_status |= stopped ? CHECK_FAILED : r.results.status & UTILISATION_BITS;
        w.partial_area_mode = 2;
        w.result_checks |= r.results.requested & REQUEST_PARTIAL_AREA;
    }
}

// The design wind pressure of the minimum-load check: the larger
// transverse wind value with the upper partial factor of the wind's kind in
// the persistent run (1.5 for a variable wind; 1.0 without partial factors
// or for a wind given as a design value).
double Design_Wind_Pressure(const Wall_Model &w)
{
    if (!w.wind_on || w.wind_mode_transverse <= 0)
        return 0.0;
    const double q = std::max(std::fabs(w.wind_suction_transverse), std::fabs(w.wind_pressure_transverse));
    // The factor look-up records the loads it saw; the results listing reads
    // those records of the extremization, not of this look-up.
    const Factor_Use_Flags_Record flags = Factor_Use_Flags;
    double upper = 0.0, lower = 0.0, psi = 0.0;
    const int off = Run_Factors_Off(COMBINATION_PERSISTENT, w.options->no_partial_factors);
    Get_Load_Factors(CATEGORY_WIND, w.wind_kind, CATEGORY_WIND, COMBINATION_PERSISTENT, 0, off,
                     w.options->variable_unfavourable, off, &upper, &lower, &psi);
    Factor_Use_Flags = flags;
    return upper * q;
}

// Middle wall line: an inner wall, not wind-loaded.
int On_Middle_Line(int situation)
{
    return situation == SITUATION_MIDDLE_MIDDLE || situation == SITUATION_UPPER_MIDDLE ||
           situation == SITUATION_LOWER_MIDDLE;
}

void Minimum_Load(const Follow_Up_Situation &s)
{
    Wall_Model &w = *s.wall;
    if (!w.options->check_minimum_load || On_Middle_Line(w.situation))
        return;
    Masonry_Check_Record &r = Run_Record(s, CHECK_RUN_MINIMUM_LOAD);
    Masonry_Design_Options &o = *r.options;
    const double q = Design_Wind_Pressure(w);
    o.wind_pressure_ed = q;
    o.check_minimum_load = 1;
    o.min_load_bearing_depth = 0.0;
    // The smallest normal force under permanent load alone: the
    // serviceability set, whose N-min state has factor 1.0 and no variable
    // load.
    const Check_Pass pass = {
        "minimum load",    w.derived.calc_thickness, 0.0, PASS_ROWS_PLAIN, &w.sls_set, PASS_ALL_LOCATIONS,
        s.bits_without_dm, PASS_WALL_MASONRY};
    Run_Check_Pass(pass, r, w, s.run_engine);
    const Masonry_Check_Results &res = r.results;
    Wall_Min_Load &m = w.min_load;
    Copy_Text(m.text, res.min_load_text);
    m.bearing = res.min_load_bearing;
    m.wind_pressure = q;
    m.n = s.f * res.min_load_n;
    m.limit = s.f * res.min_load_limit;
    m.utilisation = res.min_load_utilisation;
    m.gamma_m = res.material.gamma_M;
    m.flags = 0;
    w.min_load_row_count = r.uls_row_count;
    w.result_detail |= Take(res.status, CHECK_MIN_LOAD_NOT_PERMITTED, DETAIL_MIN_LOAD_PRECONDITIONS) |
                       Take(res.status, CHECK_MIN_NORMAL_FORCE, DETAIL_MIN_LOAD_RATIO);
    w.result_status |= res.status & CHECK_FAILED;
    if (q > 0.001 && (res.requested & REQUEST_MINIMUM_LOAD))
        w.result_checks |= REQUEST_MINIMUM_LOAD;
}

void Pad_Dispersion_Width(Wall_Model &w)
{
    if (Pad_On(w) && w.beam_web_height > 0.001)
        w.pad_dispersion_width =
            100.0 * std::max(w.sls_extremes.value[RECORD_PAD_WIDTH], w.uls_extremes.value[RECORD_PAD_WIDTH]);
}

}  // namespace

int Run_Check_Pass(const Check_Pass &pass, Masonry_Check_Record &r, const Wall_Model &wall,
                   const Run_Engine &run_engine)
{
    Masonry_Design_Options &o = *r.options;
    r.wall_thickness = pass.thickness;
    r.foot_eccentricity = pass.foot_eccentricity;
    const int pad_head = pass.rows == PASS_ROWS_ULS_PAD_HEAD;
    const int short_mode = pass.rows == PASS_ROWS_ULS_SHORT;
    const int with_shear = pass.rows == PASS_ROWS_ULS_SHEAR;
    switch (pass.rows) {
    case PASS_ROWS_KEPT: break;
    case PASS_ROWS_ULS:
    case PASS_ROWS_ULS_PAD_HEAD:
    case PASS_ROWS_ULS_SHORT:
    case PASS_ROWS_ULS_SHEAR:
        assert(pass.set);
        r.uls_row_count =
            Make_Uls_Design_Rows(r.uls_rows, pass.set, r.support_kind, short_mode, pad_head, with_shear, o.load_planes);
        break;
    case PASS_ROWS_PLAIN:
        assert(pass.set);
        r.uls_row_count = Make_Design_Rows(r.uls_rows, pass.set, r.support_kind, 0, 0, 0, o.load_planes);
        break;
    }
    if (pass.location != PASS_ALL_LOCATIONS)
        Keep_Location(r, pass.location);
    if (pass.masonry == PASS_WALL_MASONRY)
        return run_engine(pass.name, &r);
    const Masonry_Design_Options wall_masonry = o;
    Use_Pad_Masonry(o, wall);
    const int stopped = run_engine(pass.name, &r);
    Put_Back_Masonry(o, wall_masonry);
    return stopped;
}

Masonry_Check_Record &Prepare_Check_Run(Check_Records &records, Check_Run run, const Masonry_Check_Record &from)
{
    assert(run >= 0 && run < CHECK_RUNS && from.options);
    Masonry_Check_Record &to = records.run[run];
    if (&to != &from)
        Copy_Check_Input(from, &to);
    return to;
}

void Free_Check_Records(Check_Records &records)
{
    for (Masonry_Check_Record &r : records.run)
        Free_Check_Options(&r);
}

void Run_Follow_Up_Passes(const Follow_Up_Situation &s)
{
    Wall_Model &w = *s.wall;
    assert(s.records && s.main);
    Partial_Area_Geometry(s);
    const Wall_Derived_Geometry &g = w.derived;
    const double x_offset = (g.calc_thickness - (g.reduced_thickness + s.strip)) / 2.0;
    Planned_Eccentricity(s, x_offset);
    Compression(s, x_offset);
    Buckling(s, x_offset);
    Shear(s);
    Partial_Area(s);
    Minimum_Load(s);
    Pad_Dispersion_Width(w);
}

// --- the governing combination -------------------------------------------------

namespace {

const char *Group_Word(int group)
{
    switch (group) {
    case GROUP_HEAD_LOADS: return "Wandkopflasten";
    case GROUP_BEAMS: return "Unterzuglasten";
    case GROUP_SLABS: return "Deckenlasten";
    case GROUP_WIND: return "Wind";
    case GROUP_PERPENDICULAR: return "Horizontallasten quer";
    case GROUP_WALL_WEIGHT: return "Wandeigengewicht";
    case GROUP_PARALLEL: return "Horizontallasten längs";
    default: return "";
    }
}

// The letter of the action of a part and, for a variable action of a group,
// its category: "G", "Q A/B", "Fd", "A", "AE".
std::string Action_Words(const Combination_Part &p)
{
    if (p.action == PART_PERMANENT)
        return "G";
    if (p.action >= PART_VARIABLE && p.action < PART_DESIGN) {
        if (p.name[0] || p.group == GROUP_WALL_WEIGHT)
            return "Q";
        return std::string("Q ") + Wall_Action_Category_Names[p.action - PART_VARIABLE];
    }
    if (p.action == PART_DESIGN)
        return "Fd";
    if (p.action == PART_ACCIDENTAL)
        return "A";
    if (p.action == PART_SEISMIC)
        return "AE";
    return "";
}

// The state a choice stands for, in the protocol's words (without markup).
const char *State_Words(int state)
{
    static const char *const words[EXTREME_STATES] = {
        "max N",  "min N",  "max N",  "min N",  "max N",  "min N",  "max N",  "min N",   // 0-7
        "max My", "min My", "max My", "min My", "max My", "min My", "max My", "min My", "",       "",       "", "",
        "",       "",       "max Mx", "min Mx", "max Mx", "min Mx", "max Mx", "min Mx", "max Mx", "min Mx", "", "",
        "",       "",       "",       "",       "max Vx", "max Vx", "max Vx", "min Vx", "min Vx", "min Vx",  // 36-41
        "max Vy", "max Vy", "max Vy", "min Vy", "min Vy", "min Vy",  // 42-47
    };
    return state >= 0 && state < EXTREME_STATES ? words[state] : "";
}

const char *Wind_Words(int which)
{
    switch (which) {
    case WIND_PRESSURE: return "W Druck";
    case WIND_SUCTION: return "W Sog";
    case WIND_ALONG_PRESSURE: return "W längs Druck";
    case WIND_ALONG_SUCTION: return "W längs Sog";
    default: return "";
    }
}

std::string Factor_Text(double factor)
{
    char text[32];
    Format_Snprintf(text, sizeof text, "%.2lf", factor);
    return text;
}

// One term of a combination's text; empty for a part that is absent.
std::string Term(const Combination_Part &p, const Part_Choice &c)
{
    bool zero = true;
    for (double v : c.f)
        zero = zero && v == 0.0;
    const std::string name = p.name[0] ? std::string(p.name) : std::string(Group_Word(p.group));
    switch (c.kind) {
    case CHOICE_UPPER:
    case CHOICE_LOWER:
        if (zero || c.factor == 0.0f)
            return "";
        return Factor_Text(c.factor) + " " + Action_Words(p) + " " + name;
    case CHOICE_WIND:
        if (zero || c.which < 0)
            return "";
        return Factor_Text(c.factor) + " " + Wind_Words(c.which);
    case CHOICE_STATE: {
        if (zero)
            return "";
        const std::string what = p.action == PART_GROUP_STATES ? name : Action_Words(p) + " " + name;
        return what + " (" + State_Words(c.which) + ")";
    }
    case CHOICE_UNINTENDED: return c.which > 0 ? "+ungewollte Horizontallast" : "-ungewollte Horizontallast";
    default: return "";
    }
}

}  // namespace

std::string Combination_Text(const Combination_Space &space, const Governing_Combination &g, int place)
{
    if (!g.found || g.pass < 0 || g.pass >= static_cast<int>(space.passes.size()))
        return "";
    const Combination_Pass &pass = space.passes[g.pass];
    std::string text;
    for (int k = 0; k < pass.part_count && k < static_cast<int>(g.choice.size()); k++) {
        const Combination_Part &p = space.parts[pass.first_part + k];
        if (g.choice[k] < 0 || g.choice[k] >= p.count[place])
            continue;
        const std::string term = Term(p, Part_Choices(space, p, place)[g.choice[k]]);
        if (!term.empty())
            text += (text.empty() ? "" : " + ") + term;
    }
    if (static_cast<int>(g.choice.size()) > pass.part_count) {
        const int sign = g.choice.back();
        text += std::string(text.empty() ? "" : " ") + (sign > 0 ? "+ delta M" : "- delta M");
    }
    return text;
}

namespace {

// One search of a family at a place on its run's record, and what follows
// from it for the wall.
struct Family_Search {
    Check_Family family;
    int place;  // PART_AT_...
    Check_Run run;
    const Combination_Space *space;
    int32_t tag;
    int with_shear;
    bool cut;  // the node-moment correction applies
    double delta_m;
    uint32_t situation;  // the rows' situation bits
    const Design_Row *rows;  // the listed rows the run checked
    int row_count;
};

bool Worse_Than(const Row_Verdict &a, double u, int failed)
{
    if (a.failed != failed)
        return a.failed > failed;
    return a.u > u + 1e-9 * std::max(1.0, std::fabs(u));
}

// The row a combination of family at place takes in its table, -1 for
// none.
int Added_Row(Check_Family family, int place)
{
    switch (family) {
    case FAMILY_COMPRESSION_PERP:
    case FAMILY_COMPRESSION_INPLANE:
    case FAMILY_COMPRESSION_BIAXIAL: {
        const int k = family - FAMILY_COMPRESSION_PERP;
        if (place == PART_AT_PAD)
            return ADDED_PAD_ROWS + LOCATIONS * k;
        return ADDED_COMPRESSION_ROWS + LOCATIONS * k + place;
    }
    case FAMILY_SHEAR_PLATE:
    case FAMILY_SHEAR_WALL: return ADDED_SHEAR_ROWS + LOCATIONS * (family - FAMILY_SHEAR_PLATE) + place;
    case FAMILY_BUCKLING_PERP: return ADDED_BUCKLING_ROW;
    case FAMILY_ECCENTRICITY_PERP: return ADDED_ECCENTRICITY_ROWS + place;
    case FAMILY_ECCENTRICITY_INPLANE: return ADDED_ECCENTRICITY_ROWS + LOCATIONS + place;
    default: return -1;
    }
}

// Whether listed row k of the run lies at place.
bool At_Place(const Family_Search &f, int k, const Design_Row &row)
{
    if (f.family == FAMILY_BUCKLING_PERP || f.family == FAMILY_BUCKLING_INPLANE)
        return true;
    if (f.family == FAMILY_MINIMUM_LOAD)
        return row.tag == ROW_TAG_MID;
    if (f.place == PART_AT_PAD)
        return k % LOCATIONS == LOCATION_HEAD;
    return k % LOCATIONS == f.place;
}

// The added row into the family's table.
void List_Added_Row(const Follow_Up_Situation &s, const Family_Search &f, const Masonry_Check_Record &r,
                    const Governing_Combination &g, int row_index)
{
    Wall_Model &w = *s.wall;
    Row_Checker *checker = New_Row_Checker(r);
    Row_Check_Output out;
    Check_Row(checker, f.family, g.row, ROW_AS_LISTED, &out);
    Free_Row_Checker(checker);
    const double gamma_m = r.results.material.gamma_M;
    switch (f.family) {
    case FAMILY_COMPRESSION_PERP:
    case FAMILY_COMPRESSION_INPLANE:
    case FAMILY_COMPRESSION_BIAXIAL: {
        Compression_Values *to = f.place == PART_AT_PAD ? static_cast<Compression_Values *>(&w.pad_table[row_index])
                                                        : &w.compression_table[row_index];
        Copy_Compression(*to, out.row, s.f);
        const char *suffix = nullptr;
        if (f.place == PART_AT_HEAD)
            suffix = Pad_On(w) ? SUFFIX_PAD : w.beam_kind == BEAM_DOWNSTAND ? SUFFIX_BEAM : nullptr;
        if (suffix)
            for (char *text : {to->perp_text, to->inplane_text, to->biaxial_text})
                if (text[0])
                    Concat(text, WALL_RESULT_TEXT, suffix);
        const uint32_t flags = f.situation | (Compression_Fails(*to) ? uint32_t{ROW_FAILED} : 0u);
        if (f.place == PART_AT_PAD) {
            w.pad_table[row_index].gamma_m = gamma_m;
            w.pad_table[row_index].flags = static_cast<int32_t>(flags);
            w.pad_table_count = std::max(w.pad_table_count, row_index + 1);
        } else {
            w.compression_table[row_index].gamma_m = gamma_m;
            w.compression_table[row_index].flags = static_cast<int32_t>(flags);
            w.compression_table_count = std::max(w.compression_table_count, row_index + 1);
        }
        break;
    }
    case FAMILY_BUCKLING_PERP: {
        const Severity now = Buckling_Severity(out.row);
        Copy_Buckling_Row(w.buckling_table[row_index], w.combined_table[row_index], out.row, "", "", "", s.f, gamma_m,
                          f.situation, now.failed);
        w.buckling_table_count = std::max(w.buckling_table_count, row_index + 1);
        break;
    }
    case FAMILY_SHEAR_PLATE:
    case FAMILY_SHEAR_WALL:
        Copy_Shear_Row(w.shear_table[row_index], out.row, gamma_m, s.f, f.situation);
        w.shear_table_count = std::max(w.shear_table_count, row_index + 1);
        break;
    case FAMILY_ECCENTRICITY_PERP:
    case FAMILY_ECCENTRICITY_INPLANE:
        Copy_Sls_Row(w.sls_table[row_index], out.sls, r, s.f);
        w.sls_table_count = std::max(w.sls_table_count, row_index + 1);
        break;
    default: break;
    }
    if (g.verdict.failed) {
        w.result_status |= CHECK_FAILED;
        if (f.family == FAMILY_ECCENTRICITY_PERP || f.family == FAMILY_ECCENTRICITY_INPLANE)
            w.result_status |= CHECK_PLANNED_ECCENTRICITY;
    }
}

// The table of the rows of family at place (for the added rows): its
// rows, the size of one, its count.
struct Row_Table {
    unsigned char *rows;
    size_t size;
    int32_t *count;
    unsigned char *second;   // buckling: the combined table's rows beside, else NULL
    size_t second_size;
};

Row_Table Table_Of(Wall_Model &w, Check_Family family, int place)
{
    const auto bytes = [](auto &table) { return reinterpret_cast<unsigned char *>(table); };
    switch (family) {
    case FAMILY_COMPRESSION_PERP:
    case FAMILY_COMPRESSION_INPLANE:
    case FAMILY_COMPRESSION_BIAXIAL:
        if (place == PART_AT_PAD)
            return {bytes(w.pad_table), sizeof w.pad_table[0], &w.pad_table_count, nullptr, 0};
        return {bytes(w.compression_table), sizeof w.compression_table[0], &w.compression_table_count, nullptr, 0};
    case FAMILY_BUCKLING_PERP:
        return {bytes(w.buckling_table), sizeof w.buckling_table[0], &w.buckling_table_count, bytes(w.combined_table),
                sizeof w.combined_table[0]};
    case FAMILY_SHEAR_PLATE:
    case FAMILY_SHEAR_WALL: return {bytes(w.shear_table), sizeof w.shear_table[0], &w.shear_table_count, nullptr, 0};
    case FAMILY_ECCENTRICITY_PERP:
    case FAMILY_ECCENTRICITY_INPLANE:
        return {bytes(w.sls_table), sizeof w.sls_table[0], &w.sls_table_count, nullptr, 0};
    default: return {nullptr, 0, nullptr, nullptr, 0};
    }
}

// Row from of the table to row to (from left empty, as the results block
// starts: zero), or only emptied with to -1.
void Move_Table_Row(const Row_Table &t, int from, int to)
{
    if (from == to)
        return;
    for (auto [rows, size] : {std::pair{t.rows, t.size}, std::pair{t.second, t.second_size}}) {
        if (!rows)
            continue;
        if (to >= 0)
            std::memcpy(rows + size * to, rows + size * from, size);
        std::memset(rows + size * from, 0, size);
    }
}

// The first row of the table after its listed rows (where the added ones
// begin).
int Added_Base(Check_Family family, int place)
{
    switch (family) {
    case FAMILY_COMPRESSION_PERP:
    case FAMILY_COMPRESSION_INPLANE:
    case FAMILY_COMPRESSION_BIAXIAL: return place == PART_AT_PAD ? ADDED_PAD_ROWS : ADDED_COMPRESSION_ROWS;
    case FAMILY_SHEAR_PLATE:
    case FAMILY_SHEAR_WALL: return ADDED_COMPRESSION_ROWS;
    case FAMILY_BUCKLING_PERP: return ADDED_BUCKLING_ROW;
    case FAMILY_ECCENTRICITY_PERP:
    case FAMILY_ECCENTRICITY_INPLANE: return ADDED_ECCENTRICITY_ROWS;
    default: return 0;
    }
}

// An added row that a later search of the same family and place replaced
// by a listed one: out of its table.
void Clear_Added_Row(Wall_Model &w, Check_Family family, int place, int row)
{
    const Row_Table t = Table_Of(w, family, place);
    if (!t.rows || row < 0 || row >= WALL_RESULT_ROWS)
        return;
    Move_Table_Row(t, row, -1);
    if (*t.count == row + 1)
        *t.count = std::max(row, 0) > Added_Base(family, place) ? row : std::min(row, Added_Base(family, place));
}

void Search_Family(const Follow_Up_Situation &s, const Family_Search &f)
{
    Wall_Model &w = *s.wall;
    const Masonry_Check_Record &r = s.records->run[f.run];
    Row_Checker *checker = New_Row_Checker(r);
    Row_Checker *cut = f.cut && s.node_cut ? New_Row_Checker(*s.node_cut) : nullptr;
    Governing_Query q{};
    q.space = f.space;
    q.place = f.place;
    q.tag = f.tag;
    q.family = f.family;
    q.checker = checker;
    q.cut = cut;
    q.delta_m = f.delta_m;
    q.with_shear = f.with_shear;

    // The listed rows of the run, as they stand.
    Row_Verdict listed = {0.0, 0};
    int listed_row = -1;
    for (int k = 0; k < f.row_count; k++) {
        if (!At_Place(f, k, f.rows[k]))
            continue;
        const Row_Verdict v = Check_Row(checker, f.family, f.rows[k], ROW_AS_LISTED, nullptr);
        if (listed_row < 0 || Worse_Than(v, listed.u, listed.failed)) {
            listed = v;
            listed_row = k;
        }
    }
    Wall_Governing &out = w.governing[f.family][f.place];
    // A second search of the same family and place (buckling with and
    // without the unintended horizontal load) keeps the worse.
    const bool again = out.searched;
    // Only a combination worse than the listed rows (and than the first
    // search's worst) can change the wall.  Without the run's combinations
    // (a test's own forces) the listed rows alone are judged.
    q.has_floor = listed_row >= 0 || again;
    q.floor = listed;
    if (again && Worse_Than(Row_Verdict{out.u, out.failed}, listed.u, listed.failed))
        q.floor = {out.u, out.failed};
    const Governing_Combination g = f.space ? Search_Governing(q) : Governing_Combination{};
    Free_Row_Checker(checker);
    Free_Row_Checker(cut);

    const Row_Verdict found = g.found ? g.verdict : Row_Verdict{0.0, 0};
    const bool combination_worse = g.found && Worse_Than(found, listed.u, listed.failed);
    const Row_Verdict worst = combination_worse ? found : listed;
    if (again && !Worse_Than(worst, out.u, out.failed))
        return;
    const int added = Added_Row(f.family, f.place);
    if (again && out.added && !combination_worse)
        Clear_Added_Row(w, f.family, f.place, out.row);
    out = Wall_Governing{};
    out.searched = 1;
    out.search_found = g.found;
    out.search_u = found.u;
    out.search_failed = found.failed;
    out.listed_u = listed.u;
    out.listed_failed = listed.failed;
    out.u = worst.u;
    out.failed = worst.failed;
    out.row = listed_row;
    out.lead = -1;
    out.situation = f.situation;
    if (g.found) {
        out.lead = f.space->passes[g.pass].protocol_lead;
        Copy_Text(out.text, Combination_Text(*f.space, g, f.place).c_str());
        std::copy(g.forces, g.forces + FORCE_COMPONENTS, out.forces);
    }
    if (combination_worse && added >= 0 && added < WALL_RESULT_ROWS) {
        out.row = added;
        out.added = 1;
        List_Added_Row(s, f, r, g, added);
    }
}

}  // namespace

void Add_Governing_Rows(const Follow_Up_Situation &s)
{
    Wall_Model &w = *s.wall;
    const Masonry_Design_Options &o = *w.options;
    Check_Records &records = *s.records;
    const int planes = o.load_planes;
    const bool held = w.support_kind > SUPPORT_FREE_STANDING;
    const int32_t tags[LOCATIONS] = {ROW_TAG_HEAD, ROW_TAG_FOOT, ROW_TAG_MID};
    const auto rows_of = [&records](Check_Run run) { return records.run[run].uls_rows; };
    const auto count_of = [&records](Check_Run run) { return records.run[run].uls_row_count; };

    if (o.check_compression) {
        const Check_Run runs[LOCATIONS] = {CHECK_RUN_COMPRESSION_HEAD, CHECK_RUN_COMPRESSION_FOOT,
                                           CHECK_RUN_COMPRESSION_MID};
        std::vector<Check_Family> families;
        if (planes != 2)
            families.push_back(FAMILY_COMPRESSION_PERP);
        if (planes != 1)
            families.push_back(FAMILY_COMPRESSION_INPLANE);
        if (planes == 0 && held && o.oblique_bending)
            families.push_back(FAMILY_COMPRESSION_BIAXIAL);
        for (Check_Family family : families) {
            for (int place = 0; place < LOCATIONS; place++)
                Search_Family(s, {family, place, runs[place], s.uls_space, tags[place], 0, place != LOCATION_MID, 0.0,
                                  s.bits_without_dm, rows_of(runs[place]), count_of(runs[place])});
            if (Pad_On(w))
                Search_Family(s, {family, PART_AT_PAD, CHECK_RUN_PAD, s.uls_space, ROW_TAG_HEAD, 0, false, 0.0,
                                  s.bits_without_dm, rows_of(CHECK_RUN_PAD), count_of(CHECK_RUN_PAD)});
        }
    }
    if (o.check_buckling && planes != 2) {
        const int place = held ? LOCATION_MID : LOCATION_FOOT;
        const int32_t tag = held ? ROW_TAG_MID : ROW_TAG_NONE;
        if (s.set_without_dm)
            Search_Family(s, {FAMILY_BUCKLING_PERP, place, CHECK_RUN_BUCKLING_WITHOUT_DM, s.uls_space, tag, 0, false,
                              0.0, s.bits_without_dm, rows_of(CHECK_RUN_BUCKLING_WITHOUT_DM),
                              count_of(CHECK_RUN_BUCKLING_WITHOUT_DM)});
        Search_Family(s, {FAMILY_BUCKLING_PERP, place, CHECK_RUN_BUCKLING, s.uls_space, tag, 0, false,
                          s.set_without_dm ? s.delta_m : 0.0, s.situation_bits, rows_of(CHECK_RUN_BUCKLING),
                          count_of(CHECK_RUN_BUCKLING)});
    }
    if (o.check_shear) {
        for (Check_Family family : {FAMILY_SHEAR_PLATE, FAMILY_SHEAR_WALL}) {
            if ((family == FAMILY_SHEAR_PLATE && planes == 2) || (family == FAMILY_SHEAR_WALL && planes == 1))
                continue;
            for (int place = 0; place < LOCATIONS; place++)
                Search_Family(s, {family, place, CHECK_RUN_SHEAR, s.uls_space, tags[place], 1, place != LOCATION_MID,
                                  0.0, s.bits_without_dm, rows_of(CHECK_RUN_SHEAR), count_of(CHECK_RUN_SHEAR)});
        }
    }
    if (o.check_planned_eccentricity) {
        const Check_Run runs[2] = {CHECK_RUN_ECCENTRICITY_HEAD, CHECK_RUN_ECCENTRICITY_FOOT};
        for (int place = 0; place < 2; place++) {
            const Masonry_Check_Record &r = records.run[runs[place]];
            if (planes != 2)
                Search_Family(s, {FAMILY_ECCENTRICITY_PERP, place, runs[place], s.rare_space, tags[place], 0, false,
                                  0.0, 0, r.sls_rows, r.sls_row_count});
            if (planes == 1)
                continue;
            // In the wall plane: the rare rows under DIN, the frequent ones
            // at the foot under EC 6.
            if (s.norm_code == NORM_EC6_NAD) {
                if (place == LOCATION_FOOT)
                    Search_Family(s, {FAMILY_ECCENTRICITY_INPLANE, place, runs[place], s.frequent_space, tags[place], 0,
                                      false, 0.0, 0, r.sls2_rows, r.sls2_row_count});
            } else {
                Search_Family(s, {FAMILY_ECCENTRICITY_INPLANE, place, runs[place], s.rare_space, tags[place], 0, false,
                                  0.0, 0, r.sls_rows, r.sls_row_count});
            }
        }
    }
    if (o.check_minimum_load && w.min_load_row_count > 0)
        Search_Family(s,
                      {FAMILY_MINIMUM_LOAD, LOCATION_MID, CHECK_RUN_MINIMUM_LOAD, s.rare_space, ROW_TAG_MID, 0, false,
                       0.0, s.bits_without_dm, rows_of(CHECK_RUN_MINIMUM_LOAD), count_of(CHECK_RUN_MINIMUM_LOAD)});
    Number_Added_Rows(w);
}

void Number_Added_Rows(Wall_Model &w)
{
    struct Item {
        Wall_Governing *g;
        Check_Family family;
        int place;
        int slot;
    };
    // The rows one numbering holds, in the order of their slots: the
    // compression and the shear rows (one series of numbers), the load
    // pad's, the planned eccentricity's.
    const std::vector<std::vector<Check_Family>> series = {
        {FAMILY_COMPRESSION_PERP, FAMILY_COMPRESSION_INPLANE, FAMILY_COMPRESSION_BIAXIAL, FAMILY_SHEAR_PLATE,
         FAMILY_SHEAR_WALL},
        {FAMILY_COMPRESSION_PERP, FAMILY_COMPRESSION_INPLANE, FAMILY_COMPRESSION_BIAXIAL},
        {FAMILY_ECCENTRICITY_PERP, FAMILY_ECCENTRICITY_INPLANE},
    };
    for (size_t n = 0; n < series.size(); n++) {
        const bool pad = n == 1;
        std::vector<Item> items;
        for (Check_Family family : series[n])
            for (int place = 0; place < PART_PLACES; place++) {
                if ((place == PART_AT_PAD) != pad)
                    continue;
                Wall_Governing &g = w.governing[family][place];
                if (g.searched && g.added)
                    items.push_back({&g, family, place, g.row});
            }
        std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.slot < b.slot; });
        // Each place takes the next row of its own (the tables tell the
        // place by the row's number, o, u, m); a table's rows after the
        // last triple of the one before (shear after compression), so
        // that a number names one combination; a row of the same forces
        // at the same place of the same table is one row.
        int next[PART_PLACES] = {};
        int first = 0;   // the first triple of the table
        const Row_Table *table_before = nullptr;
        std::vector<Row_Table> tables;
        tables.reserve(items.size());
        std::vector<int> numbers(items.size(), -1);
        for (size_t i = 0; i < items.size(); i++) {
            const Item &it = items[i];
            tables.push_back(Table_Of(w, it.family, it.place));
            const Row_Table &t = tables.back();
            if (table_before && table_before->rows != t.rows) {
                int used = 0;
                for (int p = 0; p < PART_PLACES; p++)
                    used = std::max(used, next[p]);
                first = used;
                std::fill(next, next + PART_PLACES, first);
            }
            table_before = &t;
            const int place = pad ? 0 : it.place;
            for (size_t j = 0; j < i && numbers[i] < 0; j++)
                if (tables[j].rows == t.rows && items[j].place == it.place &&
                    std::equal(it.g->forces, it.g->forces + FORCE_COMPONENTS, items[j].g->forces) &&
                    it.g->situation == items[j].g->situation)
                    numbers[i] = numbers[j];
            const int base = Added_Base(it.family, it.place);
            if (numbers[i] >= 0) {
                Move_Table_Row(t, it.slot, -1);
            } else {
                numbers[i] = base + LOCATIONS * next[place]++ + place;
                Move_Table_Row(t, it.slot, numbers[i]);
            }
            it.g->row = numbers[i];
        }
        // The counts: the listed rows and the added ones.
        for (size_t i = 0; i < items.size(); i++) {
            int32_t &count = *tables[i].count;
            const int base = Added_Base(items[i].family, items[i].place);
            int last = std::min(count, base);
            for (size_t j = 0; j < items.size(); j++)
                if (tables[j].rows == tables[i].rows)
                    last = std::max(last, numbers[j] + 1);
            count = last;
        }
    }
}
