// The model file of the wall (see wall/model/model_file.h): writer of version 17
// and the reader of versions 0 to 17 with the defaults of each older version.
//
// The wall's own numbers are formatted here with std::to_chars, which works
// in the C locale and gives printf's "%lf" bytes, and parsed with the
// locale-free readers of common/number_scan.h; the design-options block is
// written with the C library's printf, so the numeric locale is switched to
// "C" while a file is written or read.  The parser reads tokens the way
// scanf's "%d", "%lf", "%s" and "%c" do (white space skipped, the character
// after a token left in the stream) but with bounds: a number too long, out
// of range or not finite, or a name longer than a row can hold, makes the
// file damaged instead of overflowing anything.
//
// The items of the file, numbered as the comments below use them: 1 version;
// 2-9 storey heights, wall thicknesses, slab thicknesses, spans, wall length,
// situation and support, bearing depths (13+), slab width (7+); 10 slab
// loads; 11 head loads; 12 beam kind and loads; 13 beam geometry; 14 wind;
// 15 load-introduction length (8+); 16 wall self-weight; 17 perpendicular
// loads (3+); 18 lead action (10+); 19 slab self-weight (11+); 20 parallel
// loads (12+); 21 the "#WINDSHEET" block; 22 norm choice; 23 the
// design-options block; 24 slab concrete; 25-28 print control, load pad and
// beam position; 29 remarks (17+).  "(n+)": from version n on.
#include "wall/model/model_file.h"

#include <cassert>
#include <charconv>
#include <clocale>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/block_refusal.h"
#include "common/errors.h"
#include "common/memory.h"
#include "common/number_scan.h"
#include "common/print_format.h"
#include "masonry/design_options.h"
#include "masonry/options_file.h"
#include "material/masonry_material.h"
#include "platform/gui_library.h"
#include "wall/model/wall_model.h"
#include "wall/model/wind_block.h"
#include "wall/run_mode.h"

namespace {

const int MODEL_FILE_VERSION = 17;
const int NAME_CHARS = WALL_ROW_NAME - 1;   // longest name a row holds

const char WIND_HINT[] = "Hinweis zur Windlastermittlung:\n"
                         "Zur korrekten Berechnung des Winddrucks/-sogs muss die belastete Teilfläche der "
                         "Wandfläche entsprechen.\n"
                         "Ist dies nicht der Fall, werden die Windlastparameter entsprechend geändert.";
const char PLANES_HINT[] = "Hinweis zur Schnittgrößenextremierung:\n"
                           "Sind nur Lasten vorhanden, die vertikal und entweder senkrecht oder parallel zur Wand "
                           "wirken,\n"
                           "sollte die entsprechende Option im DIN-Fenster aktiviert werden.\n";

// Switches the numeric locale to "C" for its lifetime when it is another one.
// The usual run never leaves "C", and then nothing is touched.
class C_Numeric_Locale {
public:
    C_Numeric_Locale()
    {
        const char *current = std::setlocale(LC_NUMERIC, nullptr);
        if (current && std::strcmp(current, "C") != 0) {
            saved_ = current;
            changed_ = std::setlocale(LC_NUMERIC, "C") != nullptr;
        }
    }
    ~C_Numeric_Locale()
    {
        if (changed_)
            std::setlocale(LC_NUMERIC, saved_.c_str());
    }
    C_Numeric_Locale(const C_Numeric_Locale &) = delete;
    C_Numeric_Locale &operator=(const C_Numeric_Locale &) = delete;

private:
    std::string saved_;
    bool changed_ = false;
};

bool Is_Space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

int Rows_To_Write(int count) { return count < 0 ? 0 : count > WALL_LOAD_ROWS ? WALL_LOAD_ROWS : count; }

// --- Writer -----------------------------------------------------------------

// Collects the text of one printf pattern of the file and writes it with Put
// (End: with its line feed); after the first failed write nothing more is
// written.
struct Writer {
    FILE *file;
    bool ok = true;
    std::string text;

    // " %d"
    void Ints(std::initializer_list<int> values)
    {
        for (int value : values) {
            char buffer[16];
            auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
            text += ' ';
            text.append(buffer, r.ptr);
        }
    }
    // " %lf": six decimals, as printf writes them in the C locale.
    void Reals(std::initializer_list<double> values)
    {
        for (double value : values) {
            char buffer[512];
            auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
            assert(r.ec == std::errc());
            text += ' ';
            text.append(buffer, r.ptr);
        }
    }
    // " %s" of a row name: one token however the name looks.
    void Name(const char *name)
    {
        char token[WALL_ROW_NAME];
        size_t n = strnlen(name, NAME_CHARS);
        std::memcpy(token, name, n);
        token[n] = '\0';
        Blanks_To_Tilde(token);
        for (size_t i = 0; i < n; i++)
            if (Is_Space(static_cast<unsigned char>(token[i])))
                token[i] = '~';
        text += ' ';
        text += n ? token : "~";
    }
    void Put()
    {
        if (ok && !text.empty())
            ok = std::fputs(text.c_str(), file) >= 0;
        text.clear();
    }
    void End()
    {
        text += '\n';
        Put();
    }
};

// " %d\n" (or " %d %d\n" with a switch first) and the rows of a beam,
// perpendicular or parallel table.
void Put_Load_Table(Writer &w, const int32_t *on, int count, const Load_Row *rows)
{
    const int n = Rows_To_Write(count);
    if (on)
        w.Ints({*on});
    w.Ints({n});
    w.End();
    for (int i = 0; i < n; i++) {
        w.Name(rows[i].name);
        w.Ints({rows[i].kind, rows[i].category});
        w.Reals({rows[i].value, rows[i].value_2});
        w.End();
    }
}

// Items 1 to 9: the version and the wall's geometry.
void Put_Geometry(Writer &w, const Wall_Model *m)
{
    w.Ints({MODEL_FILE_VERSION});
    w.End();
    const double(&t)[3][3] = m->wall_thickness;
    w.Reals({m->storey_height[0], m->storey_height[1], m->storey_height[2]});
    w.Put();
    w.Reals({t[0][0], t[0][1], t[0][2], t[1][0], t[1][1], t[1][2], t[2][0], t[2][1], t[2][2]});
    w.End();
    w.Reals({m->slab_thickness[0], m->slab_thickness[1], m->slab_thickness[2], m->slab_thickness[3]});
    w.Put();
    w.Reals({m->span[0], m->span[1], m->span[2]});
    w.Put();
    w.Reals({m->wall_length});
    w.Put();
    w.Ints({m->situation, m->support_kind});
    w.End();
    const double(&b)[3][2] = m->bearing_depth;
    w.Reals({b[0][0], b[0][1], b[1][0], b[1][1], b[2][0], b[2][1]});
    w.End();
    w.Reals({m->slab_width});
    w.End();
}

// Items 10 to 20: the load tables, wind and self-weights.
void Put_Loads(Writer &w, const Wall_Model *m)
{
    int n = Rows_To_Write(m->slab_load_count);
    w.Ints({n});
    w.End();
    for (int i = 0; i < n; i++) {
        const Load_Row &r = m->slab_loads[i];
        w.Name(r.name);
        w.Ints({r.kind, r.category, r.level, r.span});
        w.Reals({r.q});
        w.End();
    }
    n = Rows_To_Write(m->head_load_count);
    w.Ints({n});
    w.End();
    for (int i = 0; i < n; i++) {
        const Head_Load_Row &r = m->head_loads[i];
        w.Name(r.name);
        w.Ints({r.kind, r.category});
        w.Reals({r.p_x, r.l_z, r.p_za, r.e_z, r.p_ze});
        w.End();
    }
    Put_Load_Table(w, &m->beam_kind, m->beam_load_count, m->beam_loads);
    w.Reals({m->beam_spacing, m->beam_web_height, m->beam_width_1, m->spread_angle, m->beam_width_2});
    w.End();
    w.Ints({m->wind_on, m->wind_mode_transverse, m->wind_mode_longitudinal, m->wind_kind});
    w.Reals({m->wind_pressure_longitudinal, m->wind_pressure_transverse, m->wind_suction_longitudinal,
             m->wind_suction_transverse});
    w.End();
    w.Reals({m->load_introduction_length});
    w.End();
    w.Ints({m->wall_weight_on, m->wall_weight_kind});
    w.Reals({m->wall_unit_weight});
    w.End();
    Put_Load_Table(w, &m->perpendicular_on, m->perpendicular_count, m->perpendicular_loads);
    w.Ints({m->lead_action});
    w.End();
    w.Ints({m->slab_weight_on, m->slab_weight_kind});
    w.Reals({m->slab_unit_weight});
    w.End();
    Put_Load_Table(w, &m->parallel_on, m->parallel_count, m->parallel_loads);
}

// Items 24 to 29: slab concrete, print control and remarks.
void Put_Print_Control(Writer &w, const Wall_Model *m)
{
    const Print_Control_Block &p = m->print_control;
    w.Ints({m->slab_material});
    w.Reals({m->slab_e_modulus});
    w.End();
    w.Ints({p.dimensions, p.material, p.loads, p.check_parameters, p.force_model, p.graphic_notes, p.with_infos,
            p.extreme_design_values, p.wind_protocol, p.extremization_protocol});
    w.End();
    w.Ints({p.check_tables, p.extreme_check_results, p.preconditions, p.conclusion, p.at_head, p.at_foot, p.per_metre,
            m->load_pad_on});
    w.Reals({m->pad_fk, m->beam_offset, m->beam_eccentricity});
    w.End();
    w.Ints({p.wall_view});
    w.Reals({p.view_scale});
    w.End();
    w.Ints({p.annex_parameters, p.standards, p.at_mid_height});
    w.End();

    // The reader refuses a longer text; what lies beyond it is not kept.
    const size_t length = p.remarks ? strnlen(p.remarks, WALL_REMARKS_MAX) : 0;
    w.Ints({static_cast<int>(length)});
    if (length > 0) {
        std::string copy(p.remarks, length);
        Blanks_To_Tilde(copy.data());
        w.text += ' ';
        w.text += copy;
    }
    w.End();
}

// --- Reader -----------------------------------------------------------------

// Reads the file's tokens; after the first failure every further read fails,
// as scanf's would with the bad character still waiting.
struct Reader {
    FILE *file;
    bool failed = false;

    bool Fail() { return !(failed = true); }

    // The first character after white space; EOF at the end.
    int Skip_Space()
    {
        int c;
        do
            c = std::fgetc(file);
        while (c != EOF && Is_Space(c));
        return c;
    }
    void Unget(int c)
    {
        if (c != EOF)
            std::ungetc(c, file);
    }

    // "%d" and "%lf" as Scan_Int_Token and Scan_Finite_Real_Token take them.
    // No editor lets a value of the wall be infinite or undefined, so "inf"
    // or "nan" in the file is damage: read as a value it would drop a load or
    // turn every force infinite and still end in a listing.
    bool Int(int32_t *value)
    {
        if (failed)
            return false;
        return Scan_Int_Token(file, value) || Fail();
    }
    bool Real(double *value)
    {
        if (failed)
            return false;
        return Scan_Finite_Real_Token(file, value) || Fail();
    }

    // " %s" into a row name: a token of at most WALL_ROW_NAME - 1
    // characters, then Tilde_To_Blanks.
    bool Name(char (&name)[WALL_ROW_NAME])
    {
        if (failed)
            return false;
        char token[WALL_ROW_NAME];
        int n = 0;
        int c = Skip_Space();
        while (c != EOF && !Is_Space(c)) {
            if (n == NAME_CHARS || c == '\0')   // a NUL would cut the name unseen
                return Fail();
            token[n++] = static_cast<char>(c);
            c = std::fgetc(file);
        }
        Unget(c);
        if (n == 0)
            return Fail();
        token[n] = '\0';
        Tilde_To_Blanks(token);
        std::memcpy(name, token, n + 1);
        return true;
    }

    // "%c": the next character, white space included.
    bool Char(char *out)
    {
        if (failed)
            return false;
        int c = std::fgetc(file);
        if (c == EOF)
            return Fail();
        *out = static_cast<char>(c);
        return true;
    }

    // A row count: an int within 0..30.
    bool Count(int32_t *count)
    {
        int32_t n = 0;
        if (!Int(&n))
            return false;
        if (n < 0 || n > WALL_LOAD_ROWS)
            return Fail();
        *count = n;
        return true;
    }
};

// Rows of the beam, perpendicular and parallel tables: name, kind, category,
// value, and value_2 when has_value_2 (else value_2 := the default).
bool Read_Load_Rows(Reader &in, Load_Row *rows, int count, bool has_value_2, bool copy_value)
{
    for (int i = 0; i < count; i++) {
        Load_Row &r = rows[i];
        if (!in.Name(r.name) || !in.Int(&r.kind) || !in.Int(&r.category) || !in.Real(&r.value))
            return false;
        if (has_value_2) {
            if (!in.Real(&r.value_2))
                return false;
        } else {
            r.value_2 = copy_value ? r.value : 0.0;
        }
    }
    return true;
}

// Items 2 to 9 for version v.
bool Read_Geometry(Reader &in, Wall_Model *m, int v)
{
    for (double &h : m->storey_height)
        in.Real(&h);
    for (auto &storey : m->wall_thickness)
        for (double &t : storey)
            in.Real(&t);
    for (double &t : m->slab_thickness)
        in.Real(&t);
    for (double &s : m->span)
        in.Real(&s);
    in.Real(&m->wall_length);
    in.Int(&m->situation);
    in.Int(&m->support_kind);
    if (in.failed)
        return false;

    if (v >= 13) {
        for (auto &storey : m->bearing_depth)
            for (double &b : storey)
                in.Real(&b);
    } else {
        for (int s = 0; s < 3; s++)
            m->bearing_depth[s][0] = m->bearing_depth[s][1] = m->wall_thickness[s][0];
    }
    if (v >= 7)
        in.Real(&m->slab_width);
    else
        m->slab_width = 0.0;
    return !in.failed;
}

// Items 10 to 20 for version v.
bool Read_Loads(Reader &in, Wall_Model *m, int v)
{
    if (!in.Count(&m->slab_load_count))
        return false;
    for (int i = 0; i < m->slab_load_count; i++) {
        Load_Row &r = m->slab_loads[i];
        if (!in.Name(r.name) || !in.Int(&r.kind) || !in.Int(&r.category) || !in.Int(&r.level) || !in.Int(&r.span) ||
            !in.Real(&r.q))
            return false;
    }

    if (!in.Count(&m->head_load_count))
        return false;
    for (int i = 0; i < m->head_load_count; i++) {
        Head_Load_Row &r = m->head_loads[i];
        if (!in.Name(r.name) || !in.Int(&r.kind) || !in.Int(&r.category) || !in.Real(&r.p_x) || !in.Real(&r.l_z) ||
            !in.Real(&r.p_za) || !in.Real(&r.e_z))
            return false;
        if (v >= 10) {
            if (!in.Real(&r.p_ze))
                return false;
        } else {
            r.p_ze = r.p_za;
        }
        if (v <= 1)
            r.l_z = 0.0;
    }

    if (!in.Int(&m->beam_kind) || !in.Count(&m->beam_load_count) ||
        !Read_Load_Rows(in, m->beam_loads, m->beam_load_count, v >= 4, true))
        return false;
    in.Real(&m->beam_spacing);
    in.Real(&m->beam_web_height);
    in.Real(&m->beam_width_1);
    in.Real(&m->spread_angle);
    if (v >= 4)
        in.Real(&m->beam_width_2);
    else
        m->beam_width_2 = m->beam_width_1;

    in.Int(&m->wind_on);
    in.Int(&m->wind_mode_transverse);
    in.Int(&m->wind_mode_longitudinal);
    in.Int(&m->wind_kind);
    in.Real(&m->wind_pressure_longitudinal);
    in.Real(&m->wind_pressure_transverse);
    in.Real(&m->wind_suction_longitudinal);
    in.Real(&m->wind_suction_transverse);
    if (v >= 8)
        in.Real(&m->load_introduction_length);
    else
        m->load_introduction_length = 0.0;
    in.Int(&m->wall_weight_on);
    in.Int(&m->wall_weight_kind);
    in.Real(&m->wall_unit_weight);
    if (in.failed)
        return false;

    if (v <= 2) {
        m->perpendicular_on = m->perpendicular_count = 0;
        m->lead_action = -1;
        m->slab_weight_on = 0;
        m->slab_weight_kind = LOAD_KIND_PERMANENT;
        m->slab_unit_weight = 25.0;
        m->parallel_on = m->parallel_count = 0;
        return true;
    }
    if (!in.Int(&m->perpendicular_on) || !in.Count(&m->perpendicular_count) ||
        !Read_Load_Rows(in, m->perpendicular_loads, m->perpendicular_count, v >= 15, false))
        return false;
    if (v >= 10)
        in.Int(&m->lead_action);
    else
        m->lead_action = -1;
    if (v >= 11) {
        in.Int(&m->slab_weight_on);
        in.Int(&m->slab_weight_kind);
        in.Real(&m->slab_unit_weight);
    } else {
        m->slab_weight_on = 0;
        m->slab_weight_kind = LOAD_KIND_PERMANENT;
        m->slab_unit_weight = 25.0;
    }
    if (in.failed)
        return false;
    if (v >= 12) {
        if (!in.Int(&m->parallel_on) || !in.Count(&m->parallel_count) ||
            !Read_Load_Rows(in, m->parallel_loads, m->parallel_count, true, false))
            return false;
    } else {
        m->parallel_on = m->parallel_count = 0;
    }
    return true;
}

// Items 24 to 29 for version v; the options record is there.
bool Read_Print_Control(Reader &in, Wall_Model *m, int v)
{
    Print_Control_Block &p = m->print_control;
    in.Int(&m->slab_material);
    in.Real(&m->slab_e_modulus);
    if (in.failed)
        return false;

    if (v <= 15 && m->options->load_planes == 0)
        PrintMessage("%s", PLANES_HINT);

    for (int32_t *f : {&p.dimensions, &p.material, &p.loads, &p.check_parameters, &p.force_model, &p.graphic_notes,
                       &p.with_infos, &p.extreme_design_values, &p.wind_protocol})
        in.Int(f);
    if (v >= 16)
        in.Int(&p.extremization_protocol);
    else
        p.extremization_protocol = 0;

    for (int32_t *f :
         {&p.check_tables, &p.extreme_check_results, &p.preconditions, &p.conclusion, &p.at_head, &p.at_foot})
        in.Int(f);
    if (v >= 1)
        in.Int(&p.per_metre);
    else
        p.per_metre = 0;
    if (v >= 2) {
        in.Int(&m->load_pad_on);
        in.Real(&m->pad_fk);
        in.Real(&m->beam_offset);
    } else {
        m->load_pad_on = 0;
        m->pad_fk = 0.0;
        m->beam_offset = m->options->plate_edge_distance;
    }
    if (v >= 4)
        in.Real(&m->beam_eccentricity);

    if (v >= 5) {
        in.Int(&p.wall_view);
        in.Real(&p.view_scale);
    } else {
        p.wall_view = 0;
        p.view_scale = 0.0;
    }
    if (v >= 9) {
        in.Int(&p.annex_parameters);
        in.Int(&p.standards);
    } else {
        p.annex_parameters = 0;
        p.standards = 1;
    }
    if (v >= 10)
        in.Int(&p.at_mid_height);
    else
        p.at_mid_height = 1;
    if (in.failed)
        return false;

    if (v < 17)
        return true;
    int32_t length = 0;
    if (!in.Int(&length) || length < 0 || length > WALL_REMARKS_MAX)
        return in.Fail();
    if (length == 0)
        return true;
    char *text = static_cast<char *>(Tagged_Calloc(__FILE__, __LINE__, "remarks", static_cast<size_t>(length) + 1, 1));
    if (!text)
        Out_Of_Memory_Stop();
    char separator;
    bool ok = in.Char(&separator);
    // The length counts a line end as one character: a file whose line ends
    // became CR LF on the way holds one more byte per line of the remark.
    for (int32_t i = 0; ok && i < length; i++) {
        ok = in.Char(&text[i]);
        // A NUL would end the remark early and drop the rest unseen: damage,
        // refused where it stands so that the box names its line.
        if (ok && text[i] == '\0')
            ok = in.Fail();
        if (ok && text[i] == '\r') {
            const int next = std::fgetc(in.file);
            if (next == '\n')
                text[i] = '\n';
            else
                in.Unget(next);
        }
    }
    if (!ok) {
        Tagged_Free(__FILE__, __LINE__, "remarks", text);
        return false;
    }
    Tilde_To_Blanks(text);
    Tagged_Free(__FILE__, __LINE__, "remarks", p.remarks);
    p.remarks = text;
    return true;
}

bool Read_Model(FILE *file, Wall_Model *m)
{
    Reader in{file, false};
    int32_t v = 0;
    if (!in.Int(&v) || v < 0 || v > MODEL_FILE_VERSION)
        return false;
    if (!Read_Geometry(in, m, v) || !Read_Loads(in, m, v))
        return false;

    // The block is found from the start of the file; the reading goes on
    // behind it, and without it at the end of the file.  A refused block
    // leaves the wind tool's sets as they were (the wall keeps the wind
    // loads its file stores) and the rest of the file is read; one box says
    // why, in a batch run one line on standard error.
    // A record that was zero (the wall of a run before its first read) has
    // no sets yet: it takes the tool's start values, which a refused block
    // leaves in place.
    static_assert(sizeof(Wind_Sheet_Data) == 8 * sizeof(int32_t) + 14 * sizeof(double), "a set has no padding");
    static const Wind_Sheet_Data no_set{};
    if (std::memcmp(&m->wind.transverse, &no_set, sizeof no_set) == 0 &&
        std::memcmp(&m->wind.longitudinal, &no_set, sizeof no_set) == 0)
        Wind_Start_Sets(&m->wind);
    if (!Read_Windsheet(file, &m->wind)) {
        const std::vector<std::string> lines = Block_Refusal_Lines(Windsheet_Refusal());
        if (Is_Batch_Run()) {
            for (const std::string &line : lines)
                std::fprintf(stderr, "%s\n", line.c_str());
        } else {
            Show_Block_Refusals({Windsheet_Refusal()});
        }
    }
    if (v <= 5 && m->wind_on && (m->wind_mode_transverse == 1 || m->wind_mode_longitudinal == 1))
        PrintMessage("%s", WIND_HINT);

    if (!in.Int(&m->norm_choice))
        return false;
    Select_Masonry_Norm(Norm_Code(m->norm_choice));
    Set_Design_Norm_Index(Norm_Code(m->norm_choice));
    Set_Options_Sheet_Mode(0);

    int id = 0;
    Masonry_Design_Options *options = Read_Masonry_Options(&id, file);
    if (!options)
        return false;
    Free_Masonry_Options(m->options);
    m->options = options;

    if (!Read_Print_Control(in, m, v))
        return false;

    Select_Masonry_Norm(Norm_Code(m->norm_choice));
    m->derive_slab_bearing = v <= 13 ? 1 : 0;
    return true;
}

}  // namespace

int Write_Wall_Model(FILE *file, const Wall_Model *model)
{
    assert(model != nullptr);
    C_Numeric_Locale c_locale;
    Writer w{file, true, {}};
    bool ok = file != nullptr;
    if (ok) {
        Put_Geometry(w, model);
        Put_Loads(w, model);
        ok = w.ok;
    }
    if (ok)
        ok = Write_Windsheet(file, &model->wind) == 0 && !std::ferror(file);
    if (ok) {
        w.Ints({model->norm_choice});
        w.End();
        ok = w.ok;
    }
    if (ok) {
        Masonry_Design_Options defaults;
        Masonry_Design_Options *options = model->options;
        if (!options) {
            Init_Masonry_Options(&defaults);
            options = &defaults;
        }
        ok = Write_Masonry_Options(options, 0, file) >= 0 && !std::ferror(file);
    }
    if (ok) {
        Put_Print_Control(w, model);
        ok = w.ok;
    }
    // Buffered bytes fail only when they reach the file.
    if (ok)
        ok = std::fflush(file) == 0;
    if (!ok) {
        Write_Error_Box();
        return 1;
    }
    return 0;
}

namespace {

int damage_line = 0;   // of the last refused file; 0 after a good read

// The line (from 1) of the stream's position, counted from the file's start;
// 0 when the stream cannot be read again from there.
int Line_Of_Position(FILE *file)
{
    const long at = std::ftell(file);
    return at < 0 ? 0 : Stream_Line_At(file, at);
}

}  // namespace

int Read_Wall_Model(FILE *file, Wall_Model *model)
{
    assert(model != nullptr);
    C_Numeric_Locale c_locale;
    damage_line = 0;
    if (file && Read_Model(file, model))
        return 0;
    if (file)
        damage_line = Line_Of_Position(file);
    if (!Is_Batch_Run()) {
        if (damage_line > 0) {
            char where[48];
            Format_Snprintf(where, sizeof where, "Modelldatei, Zeile %d", damage_line);
            Init_Message();
            Fill_Message("Lesefehler !!!");
            Fill_Message(where);
            Draw_Message();
        } else {
            Read_Error_Box();
        }
    }
    return 1;
}

int Model_File_Damage_Line() { return damage_line; }

void Blanks_To_Tilde(char *text)
{
    if (!text)
        return;
    for (; *text; text++)
        if (*text == ' ')
            *text = '~';
}

void Tilde_To_Blanks(char *text)
{
    if (!text)
        return;
    for (; *text; text++)
        if (*text == '~' || *text == '_')
            *text = ' ';
}
