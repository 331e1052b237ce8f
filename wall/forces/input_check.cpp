// Input check and corrections of the wall model, the wall-type table and the
// short lists of slab loads.  The corrections stay in the model in every run
// mode; an interactive run announces each one in a box, a batch run makes
// them silently.  Findings that stop the calculation go to the job's error
// file as listing lines, so that the listing can show them.
#include "wall/forces/input_check.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

#include "common/errors.h"
#include "material/masonry_material.h"
#include "material/masonry_values.h"
#include "platform/gui_library.h"
#include "wall/forces/input_bounds.h"
#include "wall/forces/load_factors.h"
#include "wall/model/wall_model.h"
#include "wall/forces/wind_load.h"

Wall_Type_Entry Wall_Type_Table[WALL_SITUATIONS];

namespace {

// Which slab-load rows act on the wall of each situation (see
// Slab_Row_Acts); b is compared with the field, not the level.
const Wall_Type_Entry wall_type_values[WALL_SITUATIONS] = {
    {1, 2, 0, 1},   // 0 middle storey, middle line
    {1, 2, 0, 0},   // 1 middle storey, left line
    {0, 1, 0, 1},   // 2 upper storey, middle line
    {0, 1, 0, 0},   // 3 upper storey, left line
    {1, 2, 1, 2},   // 4 middle storey, right line
    {0, 1, 1, 2},   // 5 upper storey, right line
    {2, 2, 0, 0},   // 6 lower storey, left line
    {2, 2, 0, 1},   // 7 lower storey, middle line
    {2, 2, 1, 2},   // 8 lower storey, right line
};

const char input_error_head[] = "╬H*** EINGABEFEHLER ***╬r: ";

// Lengths, loads and spans below this count as not given.
bool Is_Zero(double x) { return x < 0.001; }

// Rows of a table that may be read: the count held to 0..30.
int Rows_In_Use(int count)
{
    if (count < 0)
        return 0;
    return count > WALL_LOAD_ROWS ? WALL_LOAD_ROWS : count;
}

// Holds every load-table count to 0..30; true when one was outside.
bool Clamp_Load_Counts(Wall_Model *m)
{
    int32_t *counts[] = {&m->slab_load_count, &m->head_load_count, &m->beam_load_count, &m->perpendicular_count,
                         &m->parallel_count};
    bool outside = false;
    for (int32_t *count : counts) {
        int kept = Rows_In_Use(*count);
        if (kept != *count) {
            outside = true;
            *count = kept;
        }
    }
    return outside;
}

// One finding that stops the calculation: a line in the error file, a box
// when interactive.
void Input_Error(FILE *error_file, int interactive, const std::string &finding)
{
    if (error_file)
        Error_File_Line(error_file, 1, (input_error_head + finding).c_str());
    if (interactive)
        PrintMessage("Fehler:\n%s", finding.c_str());
}

// A correction of the input, announced only in interactive runs.
void Correction_Box(int interactive, const char *text)
{
    if (interactive)
        PrintMessage("%s", text);
}

bool Is_Variable_Wind(int kind, int category) { return kind == LOAD_KIND_VARIABLE && category == CATEGORY_WIND; }

bool Rows_Carry_Wind(const Load_Row *rows, int count)
{
    int n = Rows_In_Use(count);
    for (int i = 0; i < n; i++)
        if (Is_Variable_Wind(rows[i].kind, rows[i].category))
            return true;
    return false;
}

// A variable wind load (category "W") among the load rows; the on-switches
// of the tables are not consulted, only their counts.
bool Loads_Carry_Wind(const Wall_Model *m)
{
    int heads = Rows_In_Use(m->head_load_count);
    for (int i = 0; i < heads; i++)
        if (Is_Variable_Wind(m->head_loads[i].kind, m->head_loads[i].category))
            return true;
    if (Rows_Carry_Wind(m->beam_loads, m->beam_load_count) ||
        Rows_Carry_Wind(m->perpendicular_loads, m->perpendicular_count) ||
        Rows_Carry_Wind(m->parallel_loads, m->parallel_count))
        return true;
    int slabs = Rows_In_Use(m->slab_load_count);
    for (int i = 0; i < slabs; i++) {
        const Load_Row &row = m->slab_loads[i];
        if (Slab_Row_Acts(m->situation, row.level, row.span) && Is_Variable_Wind(row.kind, row.category))
            return true;
    }
    return false;
}

void Check_Beams(Wall_Model *m, int interactive)
{
    if (m->beam_kind <= BEAM_NONE)
        return;
    if (m->support_kind == SUPPORT_FREE_STANDING && m->beam_kind == BEAM_DOWNSTAND) {
        Correction_Box(interactive, "Freistehende Wand mit Unterzügen?\n"
                                    "ê  freistehende Wand mit aufliegenden Trägern (wird geändert)");
        m->beam_kind = BEAM_GIRDER;
        if (Is_Zero(m->beam_width_1)) {
            Correction_Box(interactive, "Träger/Unterzüge:\nLagerbreite ist Null\nê  Last wird deaktiviert");
            m->beam_kind = BEAM_NONE;
        }
    } else if (m->beam_kind == BEAM_TWO_GIRDERS) {
        if (Is_Zero(m->beam_width_1) && !Is_Zero(m->beam_width_2)) {
            Correction_Box(interactive, "Zwei Träger parallel zur Wand:\nBreite des Lagers 1 ist Null\n"
                                        "ê  Lagerbreite und Lasten werden getauscht");
            std::swap(m->beam_width_1, m->beam_width_2);
            int rows = Rows_In_Use(m->beam_load_count);
            for (int i = 0; i < rows; i++)
                std::swap(m->beam_loads[i].value, m->beam_loads[i].value_2);
        }
        if (Is_Zero(m->beam_width_1) && Is_Zero(m->beam_width_2)) {
            Correction_Box(interactive,
                           "Zwei Träger parallel zur Wand:\nLagerbreiten sind Null\nê  Last wird deaktiviert");
            m->beam_kind = BEAM_NONE;
        } else if (!Is_Zero(m->beam_width_1) && (m->beam_width_1 + m->beam_width_2) * 0.01 > m->wall_length) {
            Correction_Box(interactive, "Zwei Träger parallel zur Wand:\nLagerbreiten überschneiden sich!\n"
                                        "ê  nur ein Träger wird berücksichtigt (wird geändert)");
            m->beam_kind = BEAM_GIRDER;
            m->beam_eccentricity = 0;
            m->load_pad_on = 0;
            m->beam_spacing = 0;
            m->beam_offset = 0;
        }
    } else if (m->beam_kind == BEAM_DOWNSTAND || m->beam_kind == BEAM_GIRDER) {
        if (Is_Zero(m->beam_width_1)) {
            Correction_Box(interactive, "Träger/Unterzüge:\nLagerbreite ist Null\nê  Last wird deaktiviert");
            m->beam_kind = BEAM_NONE;
        }
    }

    double *lengths[] = {&m->beam_web_height, &m->beam_width_1, &m->beam_width_2, &m->beam_offset, &m->beam_spacing};
    for (double *x : lengths)
        if (Is_Zero(*x))
            *x = 0.0;
    if (m->spread_angle < 0.001)
        m->spread_angle = 0.0;
    else if (m->spread_angle > 80)
        m->spread_angle = 80.0;
}

// A typed direction: pressure not negative, suction not positive.
void Orient_Typed_Wind(double *pressure, double *suction)
{
    *pressure = std::fabs(*pressure);
    *suction = -std::fabs(*suction);
}

void Check_Wind(Wall_Model *m, int interactive)
{
    if (!m->wind_on)
        return;
    // A side taken from the wind tool gets the tool's values from the wall's
    // own sets and loaded area.  While the model file's wind-tool block is
    // refused the tool has no sets of this wall: the loads the file stores
    // stand, unchanged.
    const bool tool_sets = !m->wind.block_refused;
    if (tool_sets && m->wind_mode_transverse == 1 &&
        !Calc_Wind_Load(m, 1, &m->wind_pressure_transverse, &m->wind_suction_transverse)) {
        Correction_Box(interactive, "automatische Windlastermittlung:\nFehler in den Eingabedaten\n"
                                    "Windlast in Querrichtung wird ignoriert");
        m->wind_mode_transverse = 0;
    }
    if (tool_sets && m->wind_mode_longitudinal == 1 &&
        !Calc_Wind_Load(m, 0, &m->wind_pressure_longitudinal, &m->wind_suction_longitudinal)) {
        Correction_Box(interactive, "automatische Windlastermittlung:\nFehler in den Eingabedaten\n"
                                    "Windlast in Längsrichtung wird ignoriert");
        m->wind_mode_longitudinal = 0;
    }

    if (m->wind_mode_transverse == 2)
        Orient_Typed_Wind(&m->wind_pressure_transverse, &m->wind_suction_transverse);
    if (m->wind_mode_longitudinal == 2)
        Orient_Typed_Wind(&m->wind_pressure_longitudinal, &m->wind_suction_longitudinal);
    if (m->wind_mode_transverse == 1 && m->wind_pressure_transverse == 0.0 && m->wind_suction_transverse == 0.0)
        m->wind_mode_transverse = 0;
    if (m->wind_mode_longitudinal == 1 && m->wind_pressure_longitudinal == 0.0 && m->wind_suction_longitudinal == 0.0)
        m->wind_mode_longitudinal = 0;
    if (m->wind_mode_transverse == 0 && m->wind_mode_longitudinal == 0)
        m->wind_on = 0;
}

// Missing spans of the wall's own slab fields; returns 1 when one is missing.
int Check_Spans(const Wall_Model *m, FILE *error_file, int interactive)
{
    const double *span = m->span;
    switch (m->situation) {
    case 4:
    case 5:
    case 8:   // right wall line
        if (Is_Zero(span[2])) {
            Input_Error(error_file, interactive, "Kragarmlänge muss angegeben werden");
            return 1;
        }
        if (Is_Zero(span[1])) {
            Input_Error(error_file, interactive, "Feldlänge 2 muss angegeben werden");
            return 1;
        }
        return 0;
    case 0:
    case 2:
    case 7:   // middle wall line
        if (Is_Zero(span[0]) && Is_Zero(span[1])) {
            Input_Error(error_file, interactive, "Feldlängen müssen angegeben werden");
            return 1;
        }
        if (Is_Zero(span[0]) || Is_Zero(span[1])) {
            Input_Error(error_file, interactive,
                        "Feldlänge " + std::to_string(Is_Zero(span[0]) ? 1 : 2) + " muss angegeben werden");
            return 1;
        }
        return 0;
    case 1:
    case 3:
    case 6:   // left wall line
        if (m->support_kind > SUPPORT_FREE_STANDING && Is_Zero(span[0])) {
            Input_Error(error_file, interactive, "Feldlänge 1 muss angegeben werden");
            return 1;
        }
        return 0;
    default: return 0;
    }
}

// --- Physical bounds ---------------------------------------------------------

// A value beyond its bound (or one that is not a number at all) is no wall's:
// it comes from a damaged file or a slip of the keyboard, and the calculation
// would turn it into forces that no check can be trusted with.
// The single values of the model and their bounds.
struct Scalar_Bound {
    const char *field;
    double Wall_Model::*value;
    const Input_Bound *bound;
    Plausible_Kind plausible;
};
const Scalar_Bound Scalar_Bounds[] = {
    {"Wandlänge", &Wall_Model::wall_length, &INPUT_LENGTH_BOUND, PLAUSIBLE_WALL_LENGTH},
    {"Deckenbreite", &Wall_Model::slab_width, &INPUT_LENGTH_BOUND, PLAUSIBLE_WALL_LENGTH},
    {"E-Modul der Decke", &Wall_Model::slab_e_modulus, &INPUT_MODULUS_BOUND, PLAUSIBLE_E_MODULUS},
    {"Lasteinleitungslänge", &Wall_Model::load_introduction_length, &INPUT_LENGTH_BOUND, PLAUSIBLE_LOAD_LENGTH},
    {"Wichte der Wand", &Wall_Model::wall_unit_weight, &INPUT_UNIT_WEIGHT_BOUND, PLAUSIBLE_UNIT_WEIGHT},
    {"Wichte der Decke", &Wall_Model::slab_unit_weight, &INPUT_UNIT_WEIGHT_BOUND, PLAUSIBLE_UNIT_WEIGHT},
    {"Abstand der Unterzüge", &Wall_Model::beam_spacing, &INPUT_LENGTH_BOUND, PLAUSIBLE_LOAD_LENGTH},
    {"Polsterdicke", &Wall_Model::beam_web_height, &INPUT_LENGTH_CM_BOUND, PLAUSIBLE_BEAM_SIZE},
    {"Lagerbreite 1", &Wall_Model::beam_width_1, &INPUT_LENGTH_CM_BOUND, PLAUSIBLE_BEAM_SIZE},
    {"Lagerbreite 2", &Wall_Model::beam_width_2, &INPUT_LENGTH_CM_BOUND, PLAUSIBLE_BEAM_SIZE},
    {"Randabstand des Trägers", &Wall_Model::beam_offset, &INPUT_LENGTH_CM_BOUND, PLAUSIBLE_BEAM_OFFSET},
    {"Ausmitte des Trägers", &Wall_Model::beam_eccentricity, &INPUT_LENGTH_CM_BOUND, PLAUSIBLE_BEAM_ECCENTRICITY},
    {"Festigkeit des Polsters", &Wall_Model::pad_fk, &INPUT_STRENGTH_BOUND, PLAUSIBLE_PAD_STRENGTH},
};

// The shortest text that reads back as the value ("1e+09", "nan"), without
// the locale's decimal sign.
std::string Value_Text(double value, bool fixed)
{
    char text[400];
    const auto r = fixed ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
                         : std::to_chars(text, text + sizeof text, value);
    return r.ec == std::errc() ? std::string(text, r.ptr) : std::string("?");
}

// Checks the fields against their bounds; every value outside gives one
// input-error line naming the field, its value and the bound: beyond the
// physical bound (a damaged file) "unzulässig", else outside its plausible
// range (input_bounds.h, the range its field takes when typed) "nicht
// plausibel".  A field's name is a text or something that makes it (a
// numbered row's name): it is made only for a value outside, not for every
// value of every run.
struct Bounds_Check {
    const Wall_Model *m;
    FILE *error_file;
    int interactive;
    int result = 0;

    void Value(const char *field, double value, const Input_Bound &bound, Plausible_Kind plausible)
    {
        Value([field] { return std::string(field); }, value, bound, plausible);
    }

    template <class Name, class = decltype(std::declval<const Name &>()())>
    void Value(const Name &field, double value, const Input_Bound &bound, Plausible_Kind plausible)
    {
        if (!(std::fabs(value) <= bound.limit)) {
            Input_Error(error_file, interactive,
                        field() + " = " + Value_Text(value, false) + " " + bound.unit + " unzulässig (Betrag ≤ " +
                            Value_Text(bound.limit, true) + " " + bound.unit + ")");
            result = 1;
            return;
        }
        // The magnitude only: a negative length or thickness has checks
        // of its own (a span missing, a wall too thin).
        const Plausible_Range range = Plausible(plausible, *m);
        if (std::fabs(value) <= range.max)
            return;
        const std::string unit = std::string(" ") + range.unit;
        Input_Error(error_file, interactive,
                    field() + " = " + Value_Text(value, false) + unit + " nicht plausibel (Betrag ≤ " +
                        Value_Text(range.max, true) + unit + ")");
        result = 1;
    }
};

std::string Numbered(const char *field, int number) { return std::string(field) + " " + std::to_string(number); }

// The physical bounds of input_check.h and the plausible ranges of
// input_bounds.h: one input-error line for every value outside, storeys
// and wall lines numbered from 1 (upper storey, left line), load rows by
// their 1-based number.  1 when any was found.
int Check_Bounds(const Wall_Model *m, FILE *error_file, int interactive)
{
    Bounds_Check b{m, error_file, interactive};
    for (int s = 0; s < 3; s++) {
        const auto storey = [s] { return "Geschoss " + std::to_string(s + 1); };
        b.Value([&] { return "Geschosshöhe (" + storey() + ")"; }, m->storey_height[s], INPUT_HEIGHT_BOUND,
                PLAUSIBLE_STOREY_HEIGHT);
        for (int line = 0; line < 3; line++)
            b.Value([&] { return "Wanddicke (" + storey() + ", Wandachse " + std::to_string(line + 1) + ")"; },
                    m->wall_thickness[s][line], INPUT_THICKNESS_BOUND, PLAUSIBLE_THICKNESS);
        b.Value([&] { return "Auflagertiefe am Kopf (" + storey() + ")"; }, m->bearing_depth[s][0],
                INPUT_THICKNESS_BOUND, PLAUSIBLE_THICKNESS);
        b.Value([&] { return "Auflagertiefe am Fuß (" + storey() + ")"; }, m->bearing_depth[s][1],
                INPUT_THICKNESS_BOUND, PLAUSIBLE_THICKNESS);
    }
    for (int level = 0; level < 4; level++)
        b.Value([&] { return Numbered("Deckendicke", level + 1); }, m->slab_thickness[level], INPUT_THICKNESS_BOUND,
                PLAUSIBLE_THICKNESS);
    b.Value("Feldlänge 1", m->span[0], INPUT_SPAN_BOUND, PLAUSIBLE_SPAN);
    b.Value("Feldlänge 2", m->span[1], INPUT_SPAN_BOUND, PLAUSIBLE_SPAN);
    b.Value("Kragarmlänge", m->span[2], INPUT_SPAN_BOUND, PLAUSIBLE_SPAN);
    for (const Scalar_Bound &f : Scalar_Bounds)
        b.Value(f.field, m->*f.value, *f.bound, f.plausible);

    for (int i = 0; i < Rows_In_Use(m->slab_load_count); i++)
        b.Value([&] { return Numbered("Deckenlast", i + 1) + ": q"; }, m->slab_loads[i].q, INPUT_AREA_LOAD_BOUND,
                PLAUSIBLE_AREA_LOAD);
    for (int i = 0; i < Rows_In_Use(m->head_load_count); i++) {
        const Head_Load_Row &r = m->head_loads[i];
        const auto row = [i] { return Numbered("Wandkopflast", i + 1); };
        b.Value([&] { return row() + ": p_x"; }, r.p_x, INPUT_LINE_LOAD_BOUND, PLAUSIBLE_LINE_LOAD);
        b.Value([&] { return row() + ": p_za"; }, r.p_za, INPUT_LINE_LOAD_BOUND, PLAUSIBLE_LINE_LOAD);
        b.Value([&] { return row() + ": p_ze"; }, r.p_ze, INPUT_LINE_LOAD_BOUND, PLAUSIBLE_LINE_LOAD);
        b.Value([&] { return row() + ": e_z"; }, r.e_z, INPUT_LENGTH_BOUND, PLAUSIBLE_HEAD_ECCENTRICITY);
        b.Value([&] { return row() + ": l_z"; }, r.l_z, INPUT_LENGTH_BOUND, PLAUSIBLE_LOAD_LENGTH);
    }
    for (int i = 0; i < Rows_In_Use(m->beam_load_count); i++) {
        const auto row = [i] { return Numbered("Trägerlast", i + 1); };
        b.Value([&] { return row() + ": F_z1"; }, m->beam_loads[i].value, INPUT_POINT_LOAD_BOUND, PLAUSIBLE_POINT_LOAD);
        b.Value([&] { return row() + ": F_z2"; }, m->beam_loads[i].value_2, INPUT_POINT_LOAD_BOUND,
                PLAUSIBLE_POINT_LOAD);
    }
    for (int i = 0; i < Rows_In_Use(m->perpendicular_count); i++) {
        const auto row = [i] { return Numbered("Horizontallast senkrecht zur Wand", i + 1); };
        b.Value([&] { return row() + ": p_y"; }, m->perpendicular_loads[i].value, INPUT_LINE_LOAD_BOUND,
                PLAUSIBLE_LINE_LOAD);
        b.Value([&] { return row() + ": h"; }, m->perpendicular_loads[i].value_2, INPUT_LENGTH_BOUND,
                PLAUSIBLE_LOAD_HEIGHT);
    }
    for (int i = 0; i < Rows_In_Use(m->parallel_count); i++) {
        const auto row = [i] { return Numbered("Horizontallast parallel zur Wand", i + 1); };
        b.Value([&] { return row() + ": F_x"; }, m->parallel_loads[i].value, INPUT_POINT_LOAD_BOUND,
                PLAUSIBLE_POINT_LOAD);
        b.Value([&] { return row() + ": h"; }, m->parallel_loads[i].value_2, INPUT_LENGTH_BOUND, PLAUSIBLE_LOAD_HEIGHT);
    }
    // The wind values of a side that takes part, typed or from the wind tool.
    if (m->wind_on && m->wind_mode_longitudinal != 0) {
        b.Value("Winddruck in Längsrichtung", m->wind_pressure_longitudinal, INPUT_LINE_LOAD_BOUND,
                PLAUSIBLE_LINE_LOAD);
        b.Value("Windsog in Längsrichtung", m->wind_suction_longitudinal, INPUT_LINE_LOAD_BOUND, PLAUSIBLE_LINE_LOAD);
    }
    if (m->wind_on && m->wind_mode_transverse != 0) {
        b.Value("Winddruck in Querrichtung", m->wind_pressure_transverse, INPUT_AREA_LOAD_BOUND, PLAUSIBLE_AREA_LOAD);
        b.Value("Windsog in Querrichtung", m->wind_suction_transverse, INPUT_AREA_LOAD_BOUND, PLAUSIBLE_AREA_LOAD);
    }
    return b.result;
}

// Everything the calculation derives: geometry, labels and the results block.
void Clear_Derived_And_Results(Wall_Model *m)
{
    m->derived = Wall_Derived_Geometry{};
    std::memset(m->slab_load_label, 0, sizeof m->slab_load_label);
    m->level_index = 0;
    // The results block runs from result_status to the end of the record.
    std::memset(&m->result_status, 0, Wall_Results_Bytes(m));
    Clear_Masonry_Material(&m->material);
}

}  // namespace

int Slab_Row_Acts(int situation, int level, int field)
{
    if (!Is_Wall_Situation(situation))
        return 0;
    const Wall_Type_Entry &t = wall_type_values[situation];
    return (level == t.a || field == t.b) && (field == t.c || field == t.e);
}

int Check_Wall_Input(Wall_Model *m, FILE *error_file, int interactive)
{
    if (!m)
        return 1;
    // A damaged file or caller may bring any count; no table is read past
    // its 30 rows.
    bool counts_outside = Clamp_Load_Counts(m);

    if (!m->options) {
        Clear_Derived_And_Results(m);
        m->slab_loads_reach_wall = 0;
        return 1;
    }
    int result = 0;
    if (counts_outside) {
        Input_Error(error_file, interactive, "Anzahl der Lastzeilen unzulässig");
        result = 1;
    }

    std::memcpy(Wall_Type_Table, wall_type_values, sizeof Wall_Type_Table);

    for (int i = 0; i < m->slab_load_count; i++)
        if (m->slab_loads[i].level == 0 && m->slab_loads[i].span == 2)
            m->slab_loads[i].q = 0.0;

    Check_Beams(m, interactive);
    Check_Wind(m, interactive);
    if (Check_Spans(m, error_file, interactive))
        result = 1;
    if (Check_Bounds(m, error_file, interactive))
        result = 1;

    Masonry_Design_Options *o = m->options;
    o->gamma_m = Masonry_Gamma_M(o->gamma_situation, o->gamma_m);
    o->zeta = Masonry_Long_Term_Factor(o->gamma_situation, o->zeta);

    bool wind_in_loads = Loads_Carry_Wind(m);
    m->slab_loads_reach_wall = Has_Slab_Loads(m);
    o->shear_alpha = ((m->wind_on && m->wind_kind == LOAD_KIND_VARIABLE) || wind_in_loads) ? -1.0 : 0.0;
    o->shear_factor_c = -1.0;
    if (m->support_kind <= SUPPORT_FREE_STANDING)
        o->slab_full_bearing = 0;
    o->check_basement = 0;
    o->check_flexural_tension = 0;
    // Files of version 13 and older knew no full slab bearing of their own:
    // it follows the corrected loads.
    if (m->derive_slab_bearing)
        o->slab_full_bearing = o->centred_bearing <= 0 ? Has_Slab_Loads(m) : 0;
    m->derive_slab_bearing = 0;

    Clear_Derived_And_Results(m);
    return result;
}

int Init_Wall_Model(Wall_Model *model)
{
    if (!model)
        return 1;
    Default_Wall_Model(model);
    return Check_Wall_Input(model, nullptr, 0);
}

int Has_Slab_Loads(const Wall_Model *m)
{
    if (!m || m->support_kind <= SUPPORT_FREE_STANDING)
        return 0;
    if (m->slab_weight_on)
        return 1;
    int rows = Rows_In_Use(m->slab_load_count);
    for (int i = 0; i < rows; i++)
        if (Slab_Row_Acts(m->situation, m->slab_loads[i].level, m->slab_loads[i].span))
            return 1;
    return 0;
}

void Slab_Load_Names(int field, int level, const Load_Row *rows, int count, char *out, size_t size)
{
    if (!out || size == 0)
        return;
    if (level == 0 && field == 2)
        return;
    out[0] = '\0';
    if (!rows)
        return;
    std::string names;
    int n = Rows_In_Use(count);
    for (int i = 0; i < n; i++) {
        if (rows[i].level != level || rows[i].span != field)
            continue;
        if (!names.empty())
            names += ',';
        names += 'q';
        names += std::to_string(i + 1);
    }
    size_t kept = names.size() < size ? names.size() : size - 1;
    std::memcpy(out, names.data(), kept);
    out[kept] = '\0';
}

void Reset_Wall_Input_Check() { std::memset(Wall_Type_Table, 0, sizeof Wall_Type_Table); }

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Reset_Wall_Input_Check);
