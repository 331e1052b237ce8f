// The follow-up passes of the calculation driver, in their fixed order:
// partial-area geometry, planned eccentricity, compression (head, foot,
// mid-height, load pad), buckling, shear, partial-area pressure, minimum
// load, pad dispersion width.  Each pass switches on its one family in the
// check record's copy of the options, hands each of its engine runs to
// Run_Check_Pass as one row (thickness, foot eccentricity, rows, situation
// bits, masonry) and copies what the listing prints into the Wall_Model's
// row tables, value group by value group.
//
// What a pass restores: every pass gives back the whole copy of the options
// and the cut permission through its Pass_Guard (the passes change plate
// data, masonry values and the design situation of the copy, and a pass
// that ends early must not hand them to the next pass or to the next wall);
// a run on the pad's masonry gives the wall's back itself, so that the next
// run of the same pass checks the wall.
#include "wall/forces/follow_up_passes.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <vector>

#include "common/print_format.h"
#include "masonry/check_record.h"
#include "masonry/design_options.h"
#include "material/masonry_values.h"
#include "platform/gui_library.h"
#include "wall/forces/load_factors.h"
#include "wall/model/wall_model.h"

namespace {

const char TEXT_EXCEEDED[] = "╬HU>1╬r";
const char SUFFIX_PAD[] = " (Lastpolster)";
const char SUFFIX_BEAM[] = " (Unterzug)";

// Restores the record's copy of the options and its cut permission when a
// pass ends, however it ends.
class Pass_Guard {
public:
    explicit Pass_Guard(Masonry_Check_Record &r) : r_(r), options_(*r.options), allow_e_cut_(r.allow_e_cut) {}
    Pass_Guard(const Pass_Guard &) = delete;
    Pass_Guard &operator=(const Pass_Guard &) = delete;
    ~Pass_Guard()
    {
        *r_.options = options_;
        r_.allow_e_cut = allow_e_cut_;
    }

private:
    Masonry_Check_Record &r_;
    const Masonry_Design_Options options_;
    const int32_t allow_e_cut_;
};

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
int Compression_Run(const Follow_Up_Situation &s, const Check_Pass &pass, Row *table, const char *suffix,
                    const Fault_Details &faults)
{
    Wall_Model &w = *s.wall;
    Masonry_Check_Record &r = The_Masonry_Check;
    const Masonry_Check_Results &res = r.results;
    const int stopped = Run_Check_Pass(pass, w, s.run_engine);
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

void Partial_Area_Geometry(const Follow_Up_Situation &s)
{
    Wall_Model &w = *s.wall;
    Masonry_Check_Record &r = The_Masonry_Check;
    Masonry_Design_Options &o = *r.options;
    if (!w.options->check_partial_area)
        return;
    if (w.beam_kind > BEAM_NONE) {
        w.result_status |= r.results.status & (CHECK_NO_PLATE | CHECK_PLATE_ECCENTRICITY);
        if (Pad_On(w)) {
            char text[100] = "";
            if (w.beam_web_height < 1.0)
                Copy_Text(text, "Dicke = 0\n");
            else if (w.beam_web_height * 0.01 > w.derived.clear_height / 2.0 - 0.001)
                Copy_Text(text, "Dicke ≥ halbe Wandhöhe\n");
            // The copy's fk is 0 for a catalogue masonry: compare with the
            // wall's derived strength then.
            const double fk = o.fk >= 0.001 ? o.fk : w.material.fk;
            if (fk + 0.001 > w.pad_fk)
                Copy_Text(text, "Festigkeit Polster ≤ Festigkeit Wand\n");
            if (text[0]) {
                if (s.interactive)
                    PrintMessage(" Fehler Lastpolster:\n%sPolster wird nicht berücksichtigt !!", text);
                w.load_pad_on = 0;
            }
        }
        if (w.beam_kind == BEAM_TWO_GIRDERS && w.beam_width_2 > 0.001) {
            Pass_Guard guard(r);
            o.plate_length = w.beam_width_2;
            Run_Check_Pass(Plate_Pass("plate 2", s), w, s.run_engine);
            w.res_plate_area_2 = r.results.plate_area;
            w.result_status |= r.results.status & (CHECK_NO_PLATE | CHECK_PLATE_ECCENTRICITY);
        }
    }
    if (w.perpendicular_on && w.support_kind > SUPPORT_FREE_STANDING) {
        Pass_Guard guard(r);
        o.plate_length = 100.0 * w.derived.calc_length;
        Run_Check_Pass(Plate_Pass("plate perpendicular", s), w, s.run_engine);
        w.res_plate_area_perp = r.results.plate_area;
    }
}

void Planned_Eccentricity(const Follow_Up_Situation &s, double x_offset)
{
    Wall_Model &w = *s.wall;
    Masonry_Check_Record &r = The_Masonry_Check;
    Masonry_Design_Options &o = *r.options;
    if (!w.options->check_planned_eccentricity)
        return;
    Pass_Guard guard(r);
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
    for (int run = 0; run < LOCATIONS; run++) {
        if (run == LOCATION_MID) {
            r.allow_e_cut = 0;
            o.check_planned_eccentricity = 0;
        }
        Run_Check_Pass(runs[run], w, s.run_engine);
        const Masonry_Check_Results &res = r.results;
        for (int k = run; k < w.sls_table_count && k < WALL_RESULT_ROWS; k += LOCATIONS) {
            const Sls_Row_Result &x = res.sls_results[k];
            Wall_Sls_Row &to = w.sls_table[k];
            Sls_Values values = x;
            Keep_Text(values.perp_text, to.perp_text, x.perp_text);
            Keep_Text(values.inplane_text, to.inplane_text, x.inplane_text);
            for (double *v : {&values.n_inplane, &values.m_inplane, &values.n_k, &values.m_k})
                *v *= s.f;
            static_cast<Sls_Values &>(to) = values;
            static_cast<Sls_Utilisation &>(to) = x;
            to.limit_inplane = res.length_used / 3.0;
            to.limit_perp = r.wall_thickness / 3.0;
            if (Outside(to.u_inplane) || Outside(to.u_perp)) {
                to.flags |= ROW_FAILED;
                w.result_status |= CHECK_FAILED | CHECK_PLANNED_ECCENTRICITY;
            }
        }
        w.result_status |= Take(res.status, CHECK_E_CUT, RESULT_SLS_E_CUT);
        w.result_checks |= res.requested & REQUEST_PLANNED_ECCENTRICITY;
    }
}

void Compression(const Follow_Up_Situation &s, double x_offset)
{
    Wall_Model &w = *s.wall;
    Masonry_Check_Record &r = The_Masonry_Check;
    Masonry_Design_Options &o = *r.options;
    if (!w.options->check_compression)
        return;
    Pass_Guard guard(r);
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
    Compression_Run(s, head, w.compression_table, head_suffix, COMPRESSION_FAULTS);
    Compression_Run(s, foot, w.compression_table, nullptr, COMPRESSION_FAULTS);
    Compression_Run(s, mid, w.compression_table, nullptr, COMPRESSION_FAULTS);
    w.compression_table_count = r.uls_row_count;
    if (pad) {
        Compression_Run(s, under_pad, w.pad_table, nullptr, PAD_FAULTS);
        w.pad_table_count = r.uls_row_count;
    }
    w.result_checks |= r.results.requested & (REQUEST_COMPRESSION | REQUEST_UNINTENDED_HORIZONTAL);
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

void Buckling(const Follow_Up_Situation &s, double x_offset)
{
    Wall_Model &w = *s.wall;
    Masonry_Check_Record &r = The_Masonry_Check;
    Masonry_Design_Options &o = *r.options;
    const Masonry_Design_Options &wo = *w.options;
    if (!wo.check_buckling)
        return;
    Pass_Guard guard(r);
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
    } runs[2];
    int run_count = 0;
    if (s.set_without_dm)
        runs[run_count++] = {{"buckling", d, e_foot, PASS_ROWS_ULS_SHORT, s.set_without_dm, PASS_ALL_LOCATIONS,
                              s.bits_without_dm, PASS_WALL_MASONRY},
                             0};
    runs[run_count++] = {{"buckling", d, e_foot, PASS_ROWS_ULS_SHORT, &w.uls_set, PASS_ALL_LOCATIONS, s.situation_bits,
                          PASS_WALL_MASONRY},
                         (s.situation_bits & ROW_SITUATION_ACCIDENTAL) != 0};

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
        o.gamma_situation = saved_situation;
        if (run.accidental && o.gamma_situation != MASONRY_SITUATION_TYPED)
            o.gamma_situation = MASONRY_SITUATION_ACCIDENTAL;  // the engine's precheck takes gamma_M and zeta for it
        Run_Check_Pass(run.pass, w, s.run_engine);
        const Masonry_Check_Results &res = r.results;
        for (int j = 0; j < r.uls_row_count && j < WALL_RESULT_ROWS; j++) {
            const Check_Row_Result &x = res.row_results[j];
            const Severity now = Buckling_Severity(x);
            if (i > 0 && !(now > kept[j]))
                continue;
            kept[j] = now;
            Wall_Buckling_Row &to = w.buckling_table[j];
            Buckling_Values values = x;
            Mark_Text(values.buck_inplane_text, to.buck_inplane_text, marks[j].inplane, x.buck_inplane_text);
            Mark_Text(values.buck_perp_text, to.buck_perp_text, marks[j].perp, x.buck_perp_text);
            Mark_Text(values.buck_biaxial_text, to.buck_biaxial_text, marks[j].biaxial, x.buck_biaxial_text);
            for (double *v : {&values.buck_n_ed, &values.buck_m_inplane, &values.buck_m_perp})
                *v *= s.f;
            Buckling_Resistances resistances = x;
            for (double *v : {&resistances.buck_nrd_inplane, &resistances.buck_nrd_perp, &resistances.buck_nrd_biaxial})
                *v *= s.f;
            static_cast<Buckling_Values &>(to) = values;
            static_cast<Buckling_Resistances &>(to) = resistances;
            to.gamma_m = res.material.gamma_M;
            to.flags =
                (to.flags & ROW_NODE_CORRECTED) | run.pass.situation_bits | (now.failed ? uint32_t{ROW_FAILED} : 0u);
            Wall_Combined_Row &comb = w.combined_table[j];
            Combined_Values combined = x;
            std::memcpy(combined.comb_text, comb.comb_text, sizeof combined.comb_text);
            Copy_Text(combined.comb_text, x.comb_text);
            for (double *v : {&combined.comb_n_ed, &combined.comb_m_inplane, &combined.comb_m_perp, &combined.comb_nrd})
                *v *= s.f;
            static_cast<Combined_Values &>(comb) = combined;
        }
        w.buckling_table_count = r.uls_row_count;
        w.result_status |= res.status & (CHECK_SLENDERNESS | CHECK_INPLANE_SLENDERNESS | UTILISATION_BITS);
        w.result_detail |= Fault_Detail(res.status, BUCKLING_FAULTS);
        w.result_checks |= res.requested & REQUEST_BUCKLING;
    }
}

void Shear(const Follow_Up_Situation &s)
{
    Wall_Model &w = *s.wall;
    Masonry_Check_Record &r = The_Masonry_Check;
    Masonry_Design_Options &o = *r.options;
    if (!w.options->check_shear)
        return;
    Pass_Guard guard(r);
    o.check_shear = 1;
    const Check_Pass pass = {
        "shear",           w.derived.calc_thickness, 0.0, PASS_ROWS_ULS_SHEAR, &w.uls_set, PASS_ALL_LOCATIONS,
        s.bits_without_dm, PASS_WALL_MASONRY};
    Run_Check_Pass(pass, w, s.run_engine);
    const Masonry_Check_Results &res = r.results;
    const double f = s.f;
    for (int j = 0; j < r.uls_row_count && j < WALL_RESULT_ROWS; j++) {
        Wall_Shear_Row &to = w.shear_table[j];
        static_cast<Shear_Values &>(to) = res.row_results[j];
        for (double *v : {&to.shear_n_ed, &to.shear_m_inplane, &to.shear_m_perp, &to.shear_v_inplane, &to.shear_v_perp,
                          &to.vrd_perp, &to.vrd_inplane})
            *v *= f;
        to.gamma_m = res.material.gamma_M;
        to.flags = pass.situation_bits;
        // The sign of the perpendicular eccentricity is that of the moment.
        if (Outside(to.shear_u_perp) || Outside(to.shear_u_inplane) ||
            (std::fabs(to.shear_e_perp) > 0.001 && to.ac_perp < 0.001) ||
            (to.shear_e_inplane > 0.001 && to.ac_inplane < 0.001))
            to.flags |= ROW_FAILED;
    }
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
void Area_Block(Wall_Area_Values &to, int32_t &flags, double load, int stopped)
{
    const Masonry_Check_Results &res = The_Masonry_Check.results;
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

void Area_Text(char (&text)[WALL_RESULT_TEXT], int stopped, const char *suffix)
{
    Copy_Text(text, stopped ? TEXT_EXCEEDED : The_Masonry_Check.results.area_text);
    if (suffix)
        Concat(text, suffix);
}

void Partial_Area(const Follow_Up_Situation &s)
{
    Wall_Model &w = *s.wall;
    Masonry_Check_Record &r = The_Masonry_Check;
    Masonry_Design_Options &o = *r.options;
    if (!w.options->check_partial_area)
        return;
    Wall_Partial_Area &pa = w.partial_area;
    if (w.beam_kind > BEAM_NONE) {
        Pass_Guard guard(r);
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
        int stopped =
            Run_Check_Pass(Plate_Pass("partial area", s, pad ? PASS_PAD_MASONRY : PASS_WALL_MASONRY), w, s.run_engine);
        Area_Text(pa.text_1, stopped, suffix);
        Area_Block(pa.girder[0], pa.flags, r.bearing_load, stopped);
        pa.gamma_m = r.results.material.gamma_M;
        w.result_status |= stopped ? CHECK_FAILED : r.results.status & UTILISATION_BITS;
        // The block says why the bearing gets no enhancement.
        w.result_status |= r.results.status & CHECK_AREA_UNIT_GROUP;
        if (w.beam_kind == BEAM_TWO_GIRDERS && w.beam_width_2 > 0.001) {
            r.bearing_load = w.uls_extremes.value[RECORD_BEARING_2];
            o.plate_length = w.beam_width_2;
            stopped = Run_Check_Pass(Plate_Pass("partial area 2", s), w, s.run_engine);
            Area_Text(pa.text_2, stopped, nullptr);
            Area_Block(pa.girder[1], pa.flags, r.bearing_load, stopped);
            w.result_status |= stopped ? CHECK_FAILED : r.results.status & UTILISATION_BITS;
        }
        w.partial_area_mode = 1;
        w.result_checks |= r.results.requested & REQUEST_PARTIAL_AREA;
    }
    if (w.perpendicular_on && w.support_kind > SUPPORT_FREE_STANDING) {
        Pass_Guard guard(r);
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
        const int stopped = Run_Check_Pass(Plate_Pass("partial area perpendicular", s), w, s.run_engine);
        Area_Text(pa.perp_text, stopped, nullptr);
        Area_Block(pa.perp, pa.perp_flags, s.f * r.bearing_load, stopped);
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
    Masonry_Check_Record &r = The_Masonry_Check;
    Masonry_Design_Options &o = *r.options;
    if (!w.options->check_minimum_load || On_Middle_Line(w.situation))
        return;
    Pass_Guard guard(r);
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
    Run_Check_Pass(pass, w, s.run_engine);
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

int Run_Check_Pass(const Check_Pass &pass, const Wall_Model &wall,
                   const std::function<int(const char *pass)> &run_engine)
{
    Masonry_Check_Record &r = The_Masonry_Check;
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
        return run_engine(pass.name);
    const Masonry_Design_Options wall_masonry = o;
    Use_Pad_Masonry(o, wall);
    const int stopped = run_engine(pass.name);
    Put_Back_Masonry(o, wall_masonry);
    return stopped;
}

void Run_Follow_Up_Passes(const Follow_Up_Situation &s)
{
    Wall_Model &w = *s.wall;
    Masonry_Check_Record &r = The_Masonry_Check;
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
    r.wall_thickness = g.calc_thickness;
    r.foot_eccentricity = 0.0;
}
