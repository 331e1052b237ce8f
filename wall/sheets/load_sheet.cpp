// The load sheet (see wall/sheets/load_sheet.h).
#include "wall/sheets/load_sheet.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "common/print_format.h"
#include "dialog/edit_guard.h"
#include "dialog/row_table.h"
#include "dialog/view.h"
#include "listing/finish_dialog.h"
#include "platform/gui_library.h"
#include "wall/forces/input_bounds.h"
#include "wall/forces/load_factors.h"
#include "wall/forces/wind_load.h"
#include "wall/sheets/unsaved_edits.h"
#include "wall/sheets/wind_sheet.h"

namespace {

enum { CODE_BREAK = 1, CODE_OK = 2, CODE_VIEW = 20, CODE_LEAD = 30, CODE_TAB = 10001 };
enum { TAB_SLAB, TAB_HEAD, TAB_WIND, TAB_OTHER };
enum { T_SLAB, T_HEAD, T_BEAM, T_PERP, T_PAR, TABLES };
const int ROW_HEIGHT = 22;

// The scalar fields of the model the sheet edits, as working copies.
struct Work {
    double slab_width, load_introduction_length;
    int wind_on, wind_kind, wind_mode_transverse, wind_mode_longitudinal;
    double wind_pressure_transverse, wind_suction_transverse;
    double wind_pressure_longitudinal, wind_suction_longitudinal;
    int wall_weight_on, wall_weight_kind, slab_weight_on, slab_weight_kind;
    double wall_unit_weight, slab_unit_weight;
    int beam_flag[3];   // "Unterzüge", "Träger", "Zwei Träger parallel zur Wand"
    int load_pad_on;
    double beam_spacing, beam_web_height, beam_width_1, beam_width_2, spread_angle, pad_fk, beam_offset,
        beam_eccentricity;
    int perpendicular_on, parallel_on;
    int lead_position;   // lead_action + 1
    int loaded_padded_girder;   // the model came in as a girder on a load pad
};
Work work;

bool centre_placed = false;
int centre_x = 0, centre_y = 0;
int last_tab = TAB_SLAB;
int wind_request = 0;
int wind_button = 0;
int tables[TABLES] = {-1, -1, -1, -1, -1};
int support_now = SUPPORT_TWO_SIDED;
int always_on = 1, never_on = 0;
int enabled_transverse = 0, enabled_longitudinal = 0, enabled_introduction = 0;
int tool_transverse = 0, tool_longitudinal = 0;

// The sheet offers the first four kinds; a stored accidental or seismic
// load is shown with its own kind and kept (a list clamps what it does not
// offer to its first entry, which would turn such a load into a design
// value).
const View_List_Item KINDS[LOAD_KIND_COUNT] = {{BLACK_CI, "design    "}, {BLACK_CI, "-------   "},
                                               {BLACK_CI, "ständig   "}, {BLACK_CI, "veränderl."},
                                               {BLACK_CI, "außergew. "}, {BLACK_CI, "Erdbeben  "}};
const int KINDS_OFFERED = LOAD_KIND_ACCIDENTAL;   // design, separator, permanent, variable
int Kinds_Offered(int kind, int offered)
{
    return kind >= offered && kind < LOAD_KIND_COUNT ? LOAD_KIND_COUNT : offered;
}
const View_List_Item CATEGORIES[8] = {{BLACK_CI, "A/B"}, {BLACK_CI, "C/D"}, {BLACK_CI, "E  "}, {BLACK_CI, "--"},
                                      {BLACK_CI, "S-"},  {BLACK_CI, "S+"},  {BLACK_CI, "--"},  {BLACK_CI, "W "}};
const char *const LEVELS[3] = {" Dach i", "Decke j", "Decke k"};
const char *const SPANS[3] = {" Feld 1", " Feld 2", "Kragarm"};
const View_List_Item WIND_MODES[3] = {{BLACK_CI, "keine    "}, {BLACK_CI, "Werkzeug "}, {BLACK_CI, "manuell  "}};
const char *const LEAD_ACTIONS[9] = {"Max", "A/B", "C/D", " E ", " --", " S-", " S+", " --", " W "};

// Which slab levels and spans act on a wall of each situation: the
// storey's table (upper 2, 3, 5; middle 0, 1, 4; lower 6, 7, 8), and
// whether the cantilever acts.
struct Situation_Slabs {
    int level_acts[3];
    int cantilever_acts;
};
const Situation_Slabs SITUATION_SLABS[9] = {
    {{0, 1, 1}, 0},   // 0
    {{0, 1, 1}, 0},   // 1
    {{1, 1, 0}, 0},   // 2
    {{1, 1, 0}, 0},   // 3
    {{0, 1, 1}, 1},   // 4
    {{1, 1, 0}, 1},   // 5
    {{0, 0, 1}, 0},   // 6
    {{0, 0, 1}, 0},   // 7
    {{0, 0, 1}, 1},   // 8
};

// The first slab level that acts on a wall of the situation: a new row
// starts there, so that it counts (a row on a level that does not act is
// greyed out and left out of the calculation).
int First_Acting_Level(int situation)
{
    const Situation_Slabs &acts = SITUATION_SLABS[Is_Wall_Situation(situation) ? situation : SITUATION_MIDDLE_MIDDLE];
    for (int level = 0; level < 3; level++)
        if (acts.level_acts[level])
            return level;
    return 0;
}

Wall_Model *model_now = nullptr;

// A field takes what its plausible range holds (wall/forces/input_bounds.h,
// the table the calculation's input check reads too), named as the check
// names the field; sizes and weights from zero, loads, wind and offsets
// both ways.
void Field_Range(double *value, const std::string &name, Plausible_Kind kind)
{
    if (model_now == nullptr)
        return;
    const Plausible_Range r = Plausible(kind, *model_now);
    Set_Float_Input_Range(value, name.c_str(), r.min, r.max, r.unit);
}

void Set_Load_Sheet_Ranges()
{
    Work &w = work;
    const struct {
        double *value;
        const char *name;
        Plausible_Kind kind;
    } fields[] = {
        {&w.slab_width, "Deckenbreite", PLAUSIBLE_WALL_LENGTH},
        {&w.load_introduction_length, "Lasteinleitungslänge", PLAUSIBLE_LOAD_LENGTH},
        {&w.wall_unit_weight, "Wichte der Wand", PLAUSIBLE_UNIT_WEIGHT},
        {&w.slab_unit_weight, "Wichte der Decke", PLAUSIBLE_UNIT_WEIGHT},
        {&w.beam_spacing, "Abstand der Unterzüge", PLAUSIBLE_LOAD_LENGTH},
        {&w.beam_web_height, "Polsterdicke", PLAUSIBLE_BEAM_SIZE},
        {&w.beam_width_1, "Lagerbreite 1", PLAUSIBLE_BEAM_SIZE},
        {&w.beam_width_2, "Lagerbreite 2", PLAUSIBLE_BEAM_SIZE},
        {&w.beam_offset, "Randabstand des Trägers", PLAUSIBLE_BEAM_OFFSET},
        {&w.beam_eccentricity, "Ausmitte des Trägers", PLAUSIBLE_BEAM_ECCENTRICITY},
        {&w.pad_fk, "Festigkeit des Polsters", PLAUSIBLE_PAD_STRENGTH},
        {&w.wind_pressure_transverse, "Winddruck in Querrichtung", PLAUSIBLE_AREA_LOAD},
        {&w.wind_suction_transverse, "Windsog in Querrichtung", PLAUSIBLE_AREA_LOAD},
        {&w.wind_pressure_longitudinal, "Winddruck in Längsrichtung", PLAUSIBLE_LINE_LOAD},
        {&w.wind_suction_longitudinal, "Windsog in Längsrichtung", PLAUSIBLE_LINE_LOAD},
    };
    for (const auto &f : fields)
        Field_Range(f.value, f.name, f.kind);
}

// The name of a table's row as the input check names it ("Deckenlast 2").
std::string Row_Name(const char *table_name, int table, const void *record)
{
    return std::string(table_name) + " " + std::to_string(Row_Table_Row_Number(table, record));
}

int view_width = 700, view_height = 500;

void Picture(int view, const char *name, int x1, int y1, int x2, int y2)
{
    View_Add_Bitmap(view, Private_Picture_Path(name).c_str(), x1, y1, x2, y2, -1);
}

int grey_colour() { return Nearest_RGB_Color(192, 192, 192); }

// The kind list and, for a variable action, the category list right of it.
// The category list is three characters of font 0 wide: "C/D" is wider than
// two in the labels' font.
void Add_Kind_Lists(int view, int x, int y, int32_t *kind, int32_t *category, int *enabled)
{
    View_Add_List(view, x, y, KINDS, Font_Label, 7, Kinds_Offered(*kind, KINDS_OFFERED), kind, enabled);
    if (*kind == LOAD_KIND_VARIABLE)
        View_Add_List(view, x + 92, y, CATEGORIES, Font_Label, 3, 8, category, enabled);
}

int Paint_Slab_Row(int, int view, int x, int y, void *record)
{
    Slab_Table_Row *r = static_cast<Slab_Table_Row *>(record);
    const int s = Is_Wall_Situation(r->situation) ? r->situation : SITUATION_MIDDLE_MIDDLE;
    const Situation_Slabs &acts = SITUATION_SLABS[s];
    const int level_ok = r->level >= 0 && r->level < 3 && acts.level_acts[r->level];
    int *enabled = level_ok ? &always_on : &never_on;
    const int grey = grey_colour();
    // The colours follow the wall's situation, the same for every row.
    static View_List_Item levels[3], spans[3];
    for (int i = 0; i < 3; i++) {
        levels[i] = {acts.level_acts[i] ? BLACK_CI : grey, LEVELS[i]};
        spans[i] = {(i < 2 || acts.cantilever_acts) ? BLACK_CI : grey, SPANS[i]};
    }
    y += 10;
    View_Add_Text_Edit(view, x + 47, y, r->name, Font_Label, BLACK_CI, enabled);
    // Level and span seven characters wide, so that "Decke j" and "Decke k",
    // " Feld 1" and " Feld 2" can be told apart.
    View_Add_List(view, x + 193, y, levels, Font_Label, 7, 3, &r->level, &always_on);
    View_Add_List(view, x + 285, y, spans, Font_Label, 7, 3, &r->span, enabled);
    View_Add_Float_Edit(view, x + 377, y, &r->q, "%6.2f", Font_Label, BLACK_CI, enabled);
    Field_Range(&r->q, Row_Name("Deckenlast", tables[T_SLAB], r) + ": q", PLAUSIBLE_AREA_LOAD);
    View_Add_List(view, x + 443, y, KINDS, Font_Label, 7, Kinds_Offered(r->kind, KINDS_OFFERED), &r->kind, enabled);
    if (r->kind == LOAD_KIND_VARIABLE)
        View_Add_List(view, x + 535, y, CATEGORIES, Font_Label, 3, 8, &r->category, enabled);
    return 1;
}

int Paint_Head_Row(int, int view, int x, int y, void *record)
{
    Head_Table_Row *r = static_cast<Head_Table_Row *>(record);
    const int y0 = y;
    y += 10;
    View_Add_Text_Edit(view, x + 47, y, r->name, Font_Label, BLACK_CI, &always_on);
    View_Add_Float_Edit(view, x + 193, y, &r->p_x, "%6.2f", Font_Label, BLACK_CI, &always_on);
    View_Add_Float_Edit(view, x + 259, y, &r->p_za, "%6.2f", Font_Label, BLACK_CI, &always_on);
    View_Add_Rectangle(view, x + 318, y0 - 3, x + 331, y0 + 16, Nearest_Color_Index(233, 231, 227));
    View_Add_Bitmap(view, Private_Picture_Path("bmp101\\OnOff.bmp").c_str(), x + 318, y0 - 3, x + 331, y0 + 16, -1);
    // The switch flips the row's flag; the action area writes a 4-byte value.
    View_Add_Action_Area(view, x + 318, y0 - 3, x + 331, y0 + 16, r->same_end_load ? 0 : 1, &r->same_end_load);
    View_Set_Action_Cursor(view, 18);
    View_Add_Float_Edit(view, x + 339, y, &r->p_ze, "%6.2f", Font_Label, BLACK_CI,
                        r->same_end_load ? &never_on : &always_on);
    View_Add_Float_Edit(view, x + 405, y, &r->e_z, "%6.3f", Font_Label, BLACK_CI, &always_on);
    View_Add_Float_Edit(view, x + 471, y, &r->l_z, "%6.3f", Font_Label, BLACK_CI, &always_on);
    const std::string row = Row_Name("Wandkopflast", tables[T_HEAD], r);
    Field_Range(&r->p_x, row + ": p_x", PLAUSIBLE_LINE_LOAD);
    Field_Range(&r->p_za, row + ": p_za", PLAUSIBLE_LINE_LOAD);
    Field_Range(&r->p_ze, row + ": p_ze", PLAUSIBLE_LINE_LOAD);
    Field_Range(&r->e_z, row + ": e_z", PLAUSIBLE_HEAD_ECCENTRICITY);
    Field_Range(&r->l_z, row + ": l_z", PLAUSIBLE_LOAD_LENGTH);
    View_Add_List(view, x + 537, y, KINDS, Font_Label, 7, Kinds_Offered(r->kind, KINDS_OFFERED), &r->kind, &always_on);
    if (r->kind == LOAD_KIND_VARIABLE)
        View_Add_List(view, x + 629, y, CATEGORIES, Font_Label, 3, 8, &r->category, &always_on);
    return 1;
}

int last_row_y = 0;   // the y of the last row painted, for the layout below a table

// What the cells of the beam, perpendicular and parallel tables hold, as
// the input check names them.
struct Load_Cells {
    const char *row, *value, *value_2;
    Plausible_Kind value_kind, value_2_kind;
};
const Load_Cells BEAM_CELLS = {"Trägerlast", "F_z1", "F_z2", PLAUSIBLE_POINT_LOAD, PLAUSIBLE_POINT_LOAD};
const Load_Cells PERPENDICULAR_CELLS = {"Horizontallast senkrecht zur Wand", "p_y", "h", PLAUSIBLE_LINE_LOAD,
                                        PLAUSIBLE_LOAD_HEIGHT};
const Load_Cells PARALLEL_CELLS = {"Horizontallast parallel zur Wand", "F_x", "h", PLAUSIBLE_POINT_LOAD,
                                   PLAUSIBLE_LOAD_HEIGHT};

// The rows of the beam, perpendicular and parallel tables: name, value and
// (when shown) the second value, then the kind lists.
int Paint_Load_Row(int, int view, int x, int y, void *record, bool clamp_second, int table, const Load_Cells &cells)
{
    Load_Table_Row *r = static_cast<Load_Table_Row *>(record);
    const std::string row = Row_Name(cells.row, table, r);
    Field_Range(&r->value, row + ": " + cells.value, cells.value_kind);
    Field_Range(&r->value_2, row + ": " + cells.value_2, cells.value_2_kind);
    last_row_y = y;
    y += 10;
    View_Add_Text_Edit(view, x + 47, y, r->name, Font_Label, BLACK_CI, &always_on);
    View_Add_Float_Edit(view, x + 193, y, &r->value, "%6.2f", Font_Label, BLACK_CI, &always_on);
    int kinds_x = 259;
    if (r->shows_value_2) {
        View_Add_Float_Edit(view, x + 259, y, &r->value_2, "%6.2f", Font_Label, BLACK_CI, &always_on);
        if (clamp_second)
            View_Set_Change_Callback(view, Clamp_Small_To_Zero);
        kinds_x = 325;
    }
    Add_Kind_Lists(view, x + kinds_x, y, &r->kind, &r->category, &always_on);
    return 1;
}
int Paint_Beam_Row(int m, int view, int x, int y, void *record)
{
    return Paint_Load_Row(m, view, x, y, record, false, tables[T_BEAM], BEAM_CELLS);
}
int Paint_Perpendicular_Row(int m, int view, int x, int y, void *record)
{
    return Paint_Load_Row(m, view, x, y, record, true, tables[T_PERP], PERPENDICULAR_CELLS);
}
int Paint_Parallel_Row(int m, int view, int x, int y, void *record)
{
    return Paint_Load_Row(m, view, x, y, record, true, tables[T_PAR], PARALLEL_CELLS);
}

// A table with its template, the three row buttons and the row limit.
int New_Table(int view, int top, int left, int right, int size, Row_Draw_Callback paint, const void *templ)
{
    const int t = Row_Table_Create(view, top, left, right, ROW_HEIGHT, size, paint);
    assert(t >= 0);
    Row_Table_Set_Template(t, templ);
    Row_Table_Set_Button(t, ROW_BUTTON_DELETE, 0, -2);
    Row_Table_Set_Button(t, ROW_BUTTON_DUPLICATE, 19, -2);
    Row_Table_Set_Button(t, ROW_BUTTON_APPEND, 3, -2);
    Row_Table_Set_Max_Rows(t, WALL_LOAD_ROWS);
    return t;
}

void Copy_Name(char *out, size_t size, const char *in)
{
    Format_Snprintf(out, size, "%s", in);
    if (std::strlen(out) <= 15)
        Pad_With_Blanks(out, 17);
}
void Copy_Name_Back(char *out, size_t size, const char *in)
{
    // A name longer than the model holds is cut to its length.  The blanks
    // that give a short name its field's width belong to the editor, not to
    // the name: an untouched row returns the name it came with.  A name of
    // blanks keeps one, as the model file reads an empty name back.
    size_t n = strnlen(in, size - 1);
    while (n > 1 && in[n - 1] == ' ')
        --n;
    std::memcpy(out, in, n);
    out[n] = '\0';
}

int Build_Load_Table(int view, int top, int right, const Load_Row *rows, int count, int shows_value_2,
                     Row_Draw_Callback paint)
{
    Load_Table_Row templ{};
    templ.kind = LOAD_KIND_PERMANENT;
    Copy_Name(templ.name, sizeof templ.name, "");
    templ.shows_value_2 = shows_value_2;
    const int t = New_Table(view, top, 110, right, sizeof(Load_Table_Row), paint, &templ);
    for (int i = 0; i < count && i < WALL_LOAD_ROWS; i++) {
        Load_Table_Row r;
        Load_Row_From_Model(rows[i], shows_value_2, &r);
        Row_Table_Append(t, &r);
    }
    return t;
}

void Normalise_Table(int which)
{
    const int t = tables[which];
    for (void *p = Row_Table_First(t); p; p = Row_Table_Next(t)) {
        if (which == T_SLAB) {
            Slab_Table_Row *r = static_cast<Slab_Table_Row *>(p);
            Normalise_Kind_Category(&r->kind, &r->category);
        } else if (which == T_HEAD) {
            Head_Table_Row *r = static_cast<Head_Table_Row *>(p);
            Normalise_Kind_Category(&r->kind, &r->category);
            if (r->same_end_load)
                r->p_ze = r->p_za;
        } else {
            Load_Table_Row *r = static_cast<Load_Table_Row *>(p);
            Normalise_Kind_Category(&r->kind, &r->category);
        }
    }
}

void Store_Slab_Rows(Wall_Model *m)
{
    int n = 0;
    for (void *p = Row_Table_First(tables[T_SLAB]); p && n < WALL_LOAD_ROWS; p = Row_Table_Next(tables[T_SLAB])) {
        const Slab_Table_Row *r = static_cast<const Slab_Table_Row *>(p);
        Load_Row &o = m->slab_loads[n++];
        Copy_Name_Back(o.name, sizeof o.name, r->name);
        o.kind = r->kind;
        o.category = r->category;
        o.level = r->level;
        o.span = r->span;
        o.q = r->q;
    }
    m->slab_load_count = n;
}

void Store_Head_Rows(Wall_Model *m)
{
    int n = 0;
    for (void *p = Row_Table_First(tables[T_HEAD]); p && n < WALL_LOAD_ROWS; p = Row_Table_Next(tables[T_HEAD])) {
        const Head_Table_Row *r = static_cast<const Head_Table_Row *>(p);
        Head_Load_Row &o = m->head_loads[n++];
        Copy_Name_Back(o.name, sizeof o.name, r->name);
        o.kind = r->kind;
        o.category = r->category;
        o.p_x = r->p_x;
        o.p_za = r->p_za;
        o.p_ze = r->same_end_load ? r->p_za : r->p_ze;
        o.e_z = r->e_z;
        o.l_z = r->l_z;
    }
    m->head_load_count = n;
}

void Build_Other_Tables(int view)
{
    Wall_Model *m = model_now;
    const int perp_right = support_now <= SUPPORT_FREE_STANDING ? 510 : 585;
    tables[T_BEAM] = Build_Load_Table(view, 0, 575, m->beam_loads, m->beam_load_count, 1, Paint_Beam_Row);
    tables[T_PAR] = Build_Load_Table(view, 0, 575, m->parallel_loads, m->parallel_count, 1, Paint_Parallel_Row);
    tables[T_PERP] = Build_Load_Table(view, 0, perp_right, m->perpendicular_loads, m->perpendicular_count, support_now,
                                      Paint_Perpendicular_Row);
}

void Free_Other_Tables()
{
    for (int w : {T_BEAM, T_PAR, T_PERP}) {
        if (tables[w] >= 0)
            Row_Table_Clear(tables[w]);
        tables[w] = -1;
    }
}

// The rows of the three tables of "Sonstige Lasten" into the model.
void Store_Other_Rows(Wall_Model *m)
{
    Store_Load_Rows(tables[T_BEAM], m->beam_loads, &m->beam_load_count);
    Store_Load_Rows(tables[T_PAR], m->parallel_loads, &m->parallel_count);
    Store_Load_Rows(tables[T_PERP], m->perpendicular_loads, &m->perpendicular_count);
}

// The beam kind of the three check boxes, which stand for BEAM_DOWNSTAND,
// BEAM_GIRDER and BEAM_TWO_GIRDERS in turn; BEAM_NONE when none is set.
int Beam_Kind()
{
    for (int i = 0; i < 3; i++)
        if (work.beam_flag[i])
            return BEAM_DOWNSTAND + i;
    return BEAM_NONE;
}

void Load_Work(const Wall_Model &m)
{
    Work &w = work;
    w.slab_width = m.slab_width;
    w.load_introduction_length = m.load_introduction_length;
    w.wind_on = m.wind_on;
    w.wind_kind = m.wind_kind;
    w.wind_mode_transverse = m.wind_mode_transverse;
    w.wind_mode_longitudinal = m.wind_mode_longitudinal;
    w.wind_pressure_transverse = m.wind_pressure_transverse;
    w.wind_suction_transverse = m.wind_suction_transverse;
    w.wind_pressure_longitudinal = m.wind_pressure_longitudinal;
    w.wind_suction_longitudinal = m.wind_suction_longitudinal;
    w.wall_weight_on = m.wall_weight_on;
    w.wall_weight_kind = m.wall_weight_kind;
    w.slab_weight_on = m.slab_weight_on;
    w.slab_weight_kind = m.slab_weight_kind;
    w.wall_unit_weight = m.wall_unit_weight;
    w.slab_unit_weight = m.slab_unit_weight;
    for (int i = 0; i < 3; i++)
        w.beam_flag[i] = m.beam_kind == BEAM_DOWNSTAND + i;
    w.load_pad_on = m.load_pad_on;
    w.beam_spacing = m.beam_spacing;
    w.beam_web_height = m.beam_web_height;
    w.beam_width_1 = m.beam_width_1;
    w.beam_width_2 = m.beam_width_2;
    w.spread_angle = m.spread_angle;
    w.pad_fk = m.pad_fk;
    w.beam_offset = m.beam_offset;
    w.beam_eccentricity = m.beam_eccentricity;
    w.perpendicular_on = m.perpendicular_on;
    w.parallel_on = m.parallel_on;
    w.lead_position = m.lead_action + 1;
    w.loaded_padded_girder = m.beam_kind == BEAM_GIRDER && m.load_pad_on;
}

void Store_Work(Wall_Model *m)
{
    const Work &w = work;
    m->slab_width = w.slab_width;
    m->wind_on = w.wind_on;
    m->wind_kind = w.wind_kind;
    m->wind_mode_transverse = w.wind_mode_transverse;
    m->wind_mode_longitudinal = w.wind_mode_longitudinal;
    m->wind_pressure_transverse = w.wind_pressure_transverse;
    m->wind_suction_transverse = w.wind_suction_transverse;
    m->wind_pressure_longitudinal = w.wind_pressure_longitudinal;
    m->wind_suction_longitudinal = w.wind_suction_longitudinal;
    m->wall_weight_on = w.wall_weight_on;
    m->wall_weight_kind = w.wall_weight_kind;
    m->wall_unit_weight = w.wall_unit_weight;
    m->slab_weight_on = w.slab_weight_on;
    m->slab_weight_kind = w.slab_weight_kind;
    m->slab_unit_weight = w.slab_unit_weight;
    m->load_introduction_length = w.load_introduction_length;
    m->beam_kind = Beam_Kind();
    if (m->beam_kind != BEAM_NONE) {
        m->load_pad_on = w.load_pad_on;
        m->beam_spacing = w.beam_spacing;
        m->beam_web_height = w.beam_web_height;
        m->beam_width_1 = w.beam_width_1;
        m->beam_width_2 = w.beam_width_2;
        m->spread_angle = w.spread_angle;
        m->beam_offset = w.beam_offset;
        m->beam_eccentricity = w.beam_eccentricity;
        if (w.load_pad_on)
            m->pad_fk = w.pad_fk;
        // The eccentricity field is hidden while a girder rests on a pad, so
        // a girder the user puts on a pad here loses the value typed for the
        // bare girder; a padded girder that came in padded keeps its stored
        // value, which the calculation uses.
        if (m->beam_kind == BEAM_GIRDER && w.load_pad_on && !w.loaded_padded_girder)
            m->beam_eccentricity = 0;
    }
    m->perpendicular_on = w.perpendicular_on;
    m->parallel_on = w.parallel_on;
    m->lead_action = w.lead_position - 1;
}

double *Side_Pressure(int side)
{
    return side == 1 ? &work.wind_pressure_transverse : &work.wind_pressure_longitudinal;
}
double *Side_Suction(int side) { return side == 1 ? &work.wind_suction_transverse : &work.wind_suction_longitudinal; }
int Side_Mode(int side) { return side == 1 ? work.wind_mode_transverse : work.wind_mode_longitudinal; }

// The wind tool's loads of one side of the wall of the run, on the area of
// the sheet's working load-introduction length.
int Sheet_Wind_Load(int side, double *pressure, double *suction)
{
    const Wind_Wall_Area area = Wind_Loaded_Area(The_Wall_Model, work.load_introduction_length);
    return Calc_Wind_Load_On_Area(&The_Wall_Model.wind, area, side, pressure, suction);
}

// A pending wind request or a pressed tool button, served when the wind
// tab is drawn.  After a confirmed tool dialog only the other side in tool
// mode is recomputed: a side typed by hand keeps its values.
void Serve_Wind()
{
    if (wind_request) {
        const int side = wind_request;
        double p = 0, s = 0;
        int ok = Sheet_Wind_Load(side, &p, &s);
        if (!ok)
            ok = Edit_Wind_Tool(side, &p, &s);
        if (ok) {
            *Side_Pressure(side) = p;
            *Side_Suction(side) = s;
        }
    } else if (wind_button) {
        const int side = wind_button;
        double p = 0, s = 0;
        if (Edit_Wind_Tool(side, &p, &s)) {
            *Side_Pressure(side) = p;
            *Side_Suction(side) = s;
            const int other = side == 1 ? 2 : 1;
            if (Side_Mode(other) == 1) {
                double po = 0, so = 0;
                Sheet_Wind_Load(other, &po, &so);   // 0 and 0 when it fails
                *Side_Pressure(other) = po;
                *Side_Suction(other) = so;
            }
        }
    }
    wind_request = 0;
    wind_button = 0;
}

void Field_Row(int view, int y, const char *label, const char *symbol, const char *sub, double *value,
               const char *format, const char *unit, int *enabled, int colour = BLACK_CI)
{
    if (label)
        View_Add_Text(view, 125, y, label, Font_Label, colour, 0);
    View_Add_Text(view, 210, y, symbol, Font_Label, colour, 0);
    View_Add_Text(view, 218, y + 2, sub, Font_Label_2, colour, 0);
    View_Add_Float_Edit(view, 240, y, value, format, RFONT_FIXED, colour, enabled);
    View_Add_Text(view, 302, y, unit, Font_Label, colour, 0);
}

void Draw_Other_Tab(int view)
{
    Work &w = work;
    View_Add_Checkbox(view, 40, 30, "Eigengewicht der Wand", Font_Title, BLACK_CI, &w.wall_weight_on, &always_on);
    View_Add_Checkbox(view, 40, 55, "Eigengewicht der Decken", Font_Title, BLACK_CI, &w.slab_weight_on, &always_on);
    struct Weight {
        int *on, *kind;
        double *value;
        int y;
        const char *sub;
    } weights[2] = {{&w.wall_weight_on, &w.wall_weight_kind, &w.wall_unit_weight, 30, "w"},
                    {&w.slab_weight_on, &w.slab_weight_kind, &w.slab_unit_weight, 55, "p"}};
    for (Weight &g : weights) {
        if (!*g.on)
            continue;
        if (*g.kind == LOAD_KIND_SEPARATOR)
            *g.kind = LOAD_KIND_PERMANENT;
        View_Add_Text(view, 190, g.y, "└", Font_Label, BLACK_CI, 0);
        View_Add_Text(view, 198, g.y + 2, g.sub, Font_Label_2, BLACK_CI, 0);
        View_Add_Float_Edit(view, 220, g.y, g.value, "%6.2lf", RFONT_FIXED, BLACK_CI, &always_on);
        View_Add_Text(view, 282, g.y, "kN/m·", Font_Label, BLACK_CI, 0);
        View_Add_Text(view, 340, g.y, "Einwirkungsart", Font_Title, BLACK_CI, 0);
        View_Add_List(view, 445, g.y, KINDS, Font_Label, 7, Kinds_Offered(*g.kind, 3), g.kind, &always_on);
    }
    View_Add_Checkbox(view, 40, 80, "Unterzüge", Font_Title, BLACK_CI, &w.beam_flag[BEAM_DOWNSTAND - 1], &always_on);
    View_Add_Checkbox(view, 40, 100, "Träger", Font_Title, BLACK_CI, &w.beam_flag[BEAM_GIRDER - 1], &always_on);
    View_Add_Checkbox(view, 40, 120, "Zwei Träger parallel zur Wand", Font_Title, BLACK_CI,
                      &w.beam_flag[BEAM_TWO_GIRDERS - 1], &always_on);
    const int kind = Beam_Kind();
    int y_after_beams = 145;
    if (kind != BEAM_NONE) {
        if (kind < BEAM_TWO_GIRDERS) {
            const int y = kind == BEAM_DOWNSTAND ? 80 : 100;
            View_Add_Text(view, 115, y, "im Abstand von", Font_Label, BLACK_CI, 0);
            View_Add_Float_Edit(view, 220, y, &w.beam_spacing, "%6.3lf", RFONT_FIXED, BLACK_CI, &always_on);
            View_Add_Text(view, 282, y, "m", Font_Label, BLACK_CI, 0);
        }
        int y = 142;
        if (kind == BEAM_TWO_GIRDERS) {
            Field_Row(view, y, "Lagerbreite", "b", "1", &w.beam_width_1, "%6.1lf", "cm", &always_on);
            Field_Row(view, y + 22, nullptr, "b", "2", &w.beam_width_2, "%6.1lf", "cm", &always_on);
            y += 44;
        } else {
            View_Add_Text(view, 40, y, "Abst. vom linken Wandende", Font_Label, BLACK_CI, 0);
            Field_Row(view, y, nullptr, "a", "1", &w.beam_offset, "%6.1lf", "cm", &always_on);
            y += 22;
            if (kind == BEAM_DOWNSTAND) {
                Field_Row(view, y, "Steghöhe", "h", "Uz", &w.beam_web_height, "%6.1lf", "cm", &always_on);
                Field_Row(view, y + 22, "Stegbreite", "b", "Uz", &w.beam_width_1, "%6.1lf", "cm", &always_on);
                Field_Row(view, y + 44, "Lastausmitte", "e", "Uz", &w.beam_eccentricity, "%6.1lf", "cm", &always_on);
                y += 66;
            } else {
                Field_Row(view, y, "Lagerbreite", "b", "Uz", &w.beam_width_1, "%6.1lf", "cm", &always_on);
                Field_Row(view, y + 22, "Lastausmitte", "e", "Uz", &w.beam_eccentricity, "%6.1lf", "cm",
                          w.load_pad_on ? &never_on : &always_on, w.load_pad_on ? DGREY_CI : BLACK_CI);
                y += 44;
            }
        }
        View_Add_Text(view, 125, y, "Lastausbreitung", Font_Label, BLACK_CI, 0);
        View_Add_Text(view, 250, y, "║", Font_Label, BLACK_CI, 0);
        View_Add_Float_Edit(view, 272, y, &w.spread_angle, "%2.0lf", RFONT_FIXED, BLACK_CI, &always_on);
        View_Add_Text(view, 302, y, "°", Font_Label, BLACK_CI, 0);
        y += 22;
        if (kind == BEAM_GIRDER) {
            View_Add_Checkbox(view, 125, y, "Lastpolster", Font_Label, BLACK_CI, &w.load_pad_on, &always_on);
            if (w.load_pad_on) {
                View_Add_Text(view, 195, y, "mit", Font_Label, BLACK_CI, 0);
                View_Add_Text(view, 215, y, "f", Font_Label, BLACK_CI, 0);
                View_Add_Text(view, 221, y + 2, "k", Font_Label_2, BLACK_CI, 0);
                View_Add_Float_Edit(view, 240, y, &w.pad_fk, "%6.2lf", RFONT_FIXED, BLACK_CI, &always_on);
                View_Add_Text(view, 302, y, "N/mm²", Font_Label, BLACK_CI, 0);
                Field_Row(view, y + 22, "Polsterdicke", "h", "Uz", &w.beam_web_height, "%6.1lf", "cm", &always_on);
                y += 22;
            }
            y += 22;
        }
        // The picture of the kind, with the table's column headings; the
        // table starts 5 pixels below it.
        int top;
        if (kind == BEAM_DOWNSTAND) {
            Picture(view, "bmp101\\ktr_101_lst3.bmp", 120, 244, 510, 374);
            top = 379;
        } else if (kind == BEAM_GIRDER) {
            if (w.load_pad_on)
                Picture(view, "bmp101\\ktr_101_lst4a.bmp", 120, 264, 510, 374);
            else
                Picture(view, "bmp101\\ktr_101_lst4.bmp", 120, 244, 510, 374);
            top = 379;
        } else {
            Picture(view, "bmp101\\ktr_101_lst6.bmp", 120, 200, 580, 330);
            top = 335;
        }
        Row_Table_Move(tables[T_BEAM], top, 110);
        last_row_y = top;
        Row_Table_Draw(tables[T_BEAM]);
        y_after_beams = last_row_y + 55;
    }
    const int Y = y_after_beams;
    View_Add_Checkbox(view, 40, Y, "Horizontallasten in Scheibenrichtung", Font_Title, BLACK_CI, &w.parallel_on,
                      &always_on);
    int Y2 = Y + 25;
    if (w.parallel_on) {
        Picture(view, "bmp101\\ktr_101_lst7.bmp", 120, Y + 10, 580, Y + 125);
        Row_Table_Move(tables[T_PAR], Y + 130, 110);
        last_row_y = Y + 130;
        Row_Table_Draw(tables[T_PAR]);
        Y2 = last_row_y + 45;
    }
    const bool free_standing = support_now <= SUPPORT_FREE_STANDING;
    View_Add_Checkbox(view, 40, Y2,
                      free_standing ? "Brüstungslasten bei freistehenden Wänden"
                                    : "Horizontallasten senkrecht zur Wandebene",
                      Font_Title, BLACK_CI, &w.perpendicular_on, &always_on);
    if (w.perpendicular_on) {
        if (free_standing)
            Picture(view, "bmp101\\ktr_101_lst5.bmp", 120, Y2 + 10, 510, Y2 + 110);
        else
            Picture(view, "bmp101\\ktr_101_lst5a.bmp", 120, Y2 + 10, 580, Y2 + 125);
        Row_Table_Move(tables[T_PERP], Y2 + (free_standing ? 115 : 130), 110);
        Row_Table_Draw(tables[T_PERP]);
    }
}

void Draw_Wind_Tab(int view)
{
    Work &w = work;
    Serve_Wind();
    Picture(view, "bmp101\\ktr_WindReg.bmp", 60, 60, 530, 386);
    // The labels of the tab's fields and lists, clear of them (the picture
    // frames the two groups).
    static const struct {
        int x, y;
        const char *text;
    } LABELS[] = {
        {246, 95, "Einwirkungsart"}, {72, 148, "Querbelastung"}, {439, 203, "Längsbelastung"},
        {125, 252, "Druck kN/m²"},   {125, 292, "Sog kN/m²"},    {345, 307, "Druck kN/m"},
        {345, 347, "Sog kN/m"},
    };
    for (const auto &l : LABELS)
        View_Add_Text(view, l.x, l.y, l.text, Font_Label, BLACK_CI, 0);
    View_Add_List(view, 350, 95, KINDS, Font_Label, 7, Kinds_Offered(w.wind_kind, 4), &w.wind_kind, &always_on);
    if (w.wind_kind == LOAD_KIND_SEPARATOR)
        w.wind_kind = LOAD_KIND_VARIABLE;
    if (w.wind_kind == LOAD_KIND_VARIABLE)
        View_Add_Text(view, 441, 95, "(Wind)", Font_Label, BLACK_CI, 0);
    static const char *const NOTE[4] = {"Ist die Lasteinzugslänge der", "Windquerlast kleiner als die",
                                        "Wandlänge, wirkt die Last", "über die gesamte Wandlänge."};
    for (int i = 0; i < 4; i++)
        View_Add_Text(view, 30, 30 + 14 * i, NOTE[i], Font_Label_2, BLUE_CI, 0);
    struct Side {
        int side, list_x, list_y, button_x, button_y, value_x, pressure_y;
        int *mode, *editable, *tool;
    } sides[2] = {
        {1, 72, 167, 64, 178, 72, 252, &w.wind_mode_transverse, &enabled_transverse, &tool_transverse},
        {2, 439, 222, 431, 232, 439, 307, &w.wind_mode_longitudinal, &enabled_longitudinal, &tool_longitudinal}};
    for (Side &s : sides) {
        *s.editable = *s.mode == 2;
        *s.tool = *s.mode == 1;
        View_Add_List(view, s.list_x, s.list_y, WIND_MODES, Font_Label, 9, 3, s.mode, &always_on);
        View_Add_Bitmap_Button(view, s.button_x, s.button_y, 40, 41,
                               Private_Picture_Path("bmp101\\WindButs.bmp").c_str(), 0, View_Get_Background(view), 18,
                               "Windparameter\nbearbeiten", s.side, &wind_button, s.tool);
        View_Add_Float_Edit(view, s.value_x, s.pressure_y, Side_Pressure(s.side), "%5.2lf", RFONT_FIXED, BLACK_CI,
                            s.editable);
        if (*s.mode == 0)
            View_Set_Disabled_Text(view, "kein");
        View_Add_Float_Edit(view, s.value_x, s.pressure_y + 40, Side_Suction(s.side), "%5.2lf", RFONT_FIXED, BLACK_CI,
                            s.editable);
        if (*s.mode == 0)
            View_Set_Disabled_Text(view, "kein");
    }
    enabled_introduction = w.wind_mode_transverse == 1 || w.wind_mode_transverse == 2;
    View_Add_Text(view, 65, 315, "Lasteinzugslänge", Font_Label_2, BLACK_CI, 0);
    View_Add_Float_Edit(view, 72, 332, &w.load_introduction_length, "%5.3lf", RFONT_FIXED, BLACK_CI,
                        &enabled_introduction);
    View_Set_Change_Callback(view, Clamp_Small_To_Zero);
    View_Add_Text(view, 127, 332, "m", Font_Label, BLACK_CI, 0);
}

void Draw_Tab(int view, int tab)
{
    View_Clear(view);
    switch (tab) {
    case TAB_SLAB:
        Picture(view, "bmp101\\ktr_101_lst1.bmp", 20, 0, view_width, view_height + 216);
        View_Add_Text(view, 385, 25, "Deckenbreite", Font_Label, BLACK_CI, 0);
        View_Add_Float_Edit(view, 475, 25, &work.slab_width, "%6.3f", Font_Label, BLACK_CI, &always_on);
        View_Set_Change_Callback(view, Clamp_Small_To_Zero);
        View_Add_Text(view, 540, 25, "m", Font_Label, BLACK_CI, 0);
        View_Add_Text(view, 425, 40, "Deckenbreite ≥ Wandlänge", Font_Label_2, DGREY_CI, 0);
        Row_Table_Draw(tables[T_SLAB]);
        break;
    case TAB_HEAD: {
        Picture(view, "bmp101\\ktr_101_lst2a.bmp", 20, 0, view_width, view_height + 216);
        static const char *const NOTE[4] = {"Ist die Lasteinzugslänge der", "Vertikallast kleiner als die",
                                            "Wandlänge, wirkt die Last", "über die gesamte Wandlänge."};
        for (int i = 0; i < 4; i++)
            View_Add_Text(view, 490, 36 + 14 * i, NOTE[i], Font_Label_2, BLUE_CI, 0);
        Row_Table_Draw(tables[T_HEAD]);
        break;
    }
    case TAB_WIND: Draw_Wind_Tab(view); break;
    default:
        // The tables start anew at their places below the fields.
        Store_Other_Rows(model_now);
        Free_Other_Tables();
        Build_Other_Tables(view);
        Draw_Other_Tab(view);
        break;
    }
    View_Finish(view);
}

// The tables the current tab shows, in the order they take an event.
int Tab_Tables(int tab, int out[3])
{
    switch (tab) {
    case TAB_SLAB: out[0] = T_SLAB; return 1;
    case TAB_HEAD: out[0] = T_HEAD; return 1;
    case TAB_OTHER: {
        int n = 0;
        if (work.perpendicular_on)
            out[n++] = T_PERP;
        if (Beam_Kind())
            out[n++] = T_BEAM;
        if (work.parallel_on)
            out[n++] = T_PAR;
        return n;
    }
    default: return 0;
    }
}

void Free_Tables()
{
    for (int &t : tables) {
        if (t >= 0)
            Row_Table_Clear(t);
        t = -1;
    }
}

}  // namespace

int Clamp_Small_To_Zero(void *value)
{
    double *v = static_cast<double *>(value);
    if (*v < 0.001)
        *v = 0;
    return 0;
}

int Clamp_Min_Tenth(void *value)
{
    double *v = static_cast<double *>(value);
    if (*v < 0.1)
        *v = 0.1;
    return 0;
}

void Pad_With_Blanks(char *text, int size)
{
    assert(size > 0);
    const int n = static_cast<int>(strnlen(text, size - 1));
    for (int i = n; i < size - 1; i++)
        text[i] = ' ';
    text[size - 1] = '\0';
}

void Slab_Row_From_Model(const Load_Row &in, int situation, Slab_Table_Row *out)
{
    *out = Slab_Table_Row{};
    Copy_Name(out->name, sizeof out->name, in.name);
    out->kind = in.kind;
    out->category = in.category;
    out->level = in.level;
    out->span = in.span;
    out->q = in.q;
    out->situation = situation;
}

void Head_Row_From_Model(const Head_Load_Row &in, Head_Table_Row *out)
{
    *out = Head_Table_Row{};
    Copy_Name(out->name, sizeof out->name, in.name);
    out->kind = in.kind;
    out->category = in.category;
    out->p_x = in.p_x;
    out->p_za = in.p_za;
    out->p_ze = in.p_ze;
    out->e_z = in.e_z;
    out->l_z = in.l_z;
    out->same_end_load = std::fabs(in.p_za - in.p_ze) < 0.001;
}

void Load_Row_From_Model(const Load_Row &in, int shows_value_2, Load_Table_Row *out)
{
    *out = Load_Table_Row{};
    Copy_Name(out->name, sizeof out->name, in.name);
    out->kind = in.kind;
    out->category = in.category;
    out->value = in.value;
    out->value_2 = in.value_2;
    out->shows_value_2 = shows_value_2;
}

void Normalise_Kind_Category(int32_t *kind, int32_t *category)
{
    if (*kind == LOAD_KIND_SEPARATOR)
        *kind = LOAD_KIND_PERMANENT;
    if (*category == 3 || *category == 6)
        *category -= 1;
}

void Store_Load_Rows(int table, Load_Row *rows, int32_t *count)
{
    int n = 0;
    for (void *p = Row_Table_First(table); p && n < WALL_LOAD_ROWS; p = Row_Table_Next(table)) {
        const Load_Table_Row *r = static_cast<const Load_Table_Row *>(p);
        Load_Row &o = rows[n++];
        Copy_Name_Back(o.name, sizeof o.name, r->name);
        o.kind = r->kind;
        o.category = r->category;
        o.value = r->value;
        o.value_2 = r->value_2;
    }
    *count = n;
}

int Check_Wind_Loads()
{
    Work &w = work;
    if (w.wind_on) {
        if (w.wind_mode_transverse == 1)
            Sheet_Wind_Load(1, &w.wind_pressure_transverse, &w.wind_suction_transverse);
        if (w.wind_mode_longitudinal == 1)
            Sheet_Wind_Load(2, &w.wind_pressure_longitudinal, &w.wind_suction_longitudinal);
    }
    if (std::fabs(w.wind_pressure_transverse) < 0.001 && std::fabs(w.wind_suction_transverse) < 0.001)
        w.wind_mode_transverse = 0;
    if (std::fabs(w.wind_pressure_longitudinal) < 0.001 && std::fabs(w.wind_suction_longitudinal) < 0.001)
        w.wind_mode_longitudinal = 0;
    w.wind_on = w.wind_mode_transverse > 0 || w.wind_mode_longitudinal > 0;
    if (w.lead_position == 4 || w.lead_position == 7)
        w.lead_position -= 1;
    return w.lead_position;
}

namespace {

std::string load_reference;   // what the sheet stored when it opened

// The wall's input as the sheet's OK would leave it (without the wind
// check, which only brings the wind values up to date).
std::string Load_Sheet_Text()
{
    if (model_now == nullptr)
        return "";
    auto scratch = std::make_unique<Wall_Model>(*model_now);
    Store_Slab_Rows(scratch.get());
    Store_Head_Rows(scratch.get());
    Store_Other_Rows(scratch.get());
    Store_Work(scratch.get());
    return Wall_Input_Text(*scratch);
}

int Load_Sheet_Has_Edits() { return Load_Sheet_Text() != load_reference ? 1 : 0; }

// Where the sheet stands and how large its view is: centred where it last
// stood, the view smaller on a low screen (with a slider).
struct Sheet_Frame {
    int left, top, right, bottom;
    int view_w, view_h, slider;
};

// The first sheet of the run stands in the screen's centre.
void Place_Centre_Once()
{
    if (!centre_placed) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
        centre_placed = true;
    }
}

Sheet_Frame Place_Sheet()
{
    Sheet_Frame s{};
    const int w = std::min(NPIXEL_X, 740);
    int sheet_h;
    if (NPIXEL_Y < 641) {
        s.view_w = w - 57, s.view_h = NPIXEL_Y - 141, sheet_h = NPIXEL_Y - 20, s.slider = 17;
    } else {
        s.view_w = w - 40, s.view_h = 500, sheet_h = 621, s.slider = 0;
    }
    const int sheet_w = s.view_w + 32 + s.slider;
    view_width = s.view_w;
    view_height = s.view_h;
    s.left = centre_x - sheet_w / 2, s.top = centre_y - sheet_h / 2;
    s.right = s.left + sheet_w - 1, s.bottom = s.top + sheet_h - 1;
    Check_Prop_Sheet_Frames(&s.left, &s.top, &s.right, &s.bottom);
    centre_x = s.left + sheet_w / 2;
    centre_y = s.top + sheet_h / 2;
    return s;
}

const char *const TAB_CAPTIONS[4] = {"Deckenlasten", "Wandkopflasten", "Windlasten", "Sonstige Lasten"};

// The sheet with its register, buttons and lead-action list, the working
// values loaded from the model; returns the view of the tabs.
int Define_Sheet(const Sheet_Frame &s, const Wall_Model &model)
{
    const int left = s.left, top = s.top, right = s.right, bottom = s.bottom;
    Define_Prop_Sheet(left, top, right, bottom, 1, 1, "BELASTUNG", 11, 1);
    const int reg =
        Add_Register_to_PS(left + 10, top + 40, left + s.view_w + 22 + s.slider, top + s.view_h + 76, top + 64);
    for (int i = 0; i < 4; i++)
        Add_Member_to_Register(reg, left + 10 + 120 * i, left + 10 + 120 * (i + 1), CODE_TAB + i, i == last_tab);
    const int cancel = Add_Single_Button_to_PS(left + 30, bottom - 28, 1, CODE_BREAK, 0, &PS_BREAK_PICTURE);
    Add_Single_Button_to_PS(right - 50, bottom - 28, 1, CODE_OK, 0, &PS_OK_PICTURE);
    Add_Help_to_PS((left + right) / 2 - 10, bottom - 28, "ktr101_last");
    Load_Work(model);
    Set_Load_Sheet_Ranges();
    const int lead = Add_Stringlist_to_PS(left + 630, top + 38, 9, 3, CODE_LEAD, &work.lead_position);
    for (int i = 0; i < 9; i++)
        Fill_Stringlist_of_PS(lead, i == 0 ? BLACK_CI : GREEN_CI, LEAD_ACTIONS[i]);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Set_Windows_Break_Button(CODE_BREAK);
    const int vx = left + 16, vy = top + 70;
    const int area = Add_Escape_Area_to_PS(vx, vy, vx + s.view_w + s.slider, vy + s.view_h, 0, CODE_VIEW);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    return View_Create(vx, vy, vx + s.view_w + s.slider, vy + s.view_h, 0, s.slider ? 1 : 0);
}

// The slab and head tables from the model's rows; the slab rows carry the
// wall's situation, which greys out what does not act on it.
void Build_Slab_And_Head_Tables(int view, const Wall_Model &model, int situation)
{
    Slab_Table_Row slab_templ{};
    slab_templ.kind = LOAD_KIND_PERMANENT;
    Copy_Name(slab_templ.name, sizeof slab_templ.name, "");
    slab_templ.situation = situation;
    slab_templ.level = First_Acting_Level(situation);
    tables[T_SLAB] = New_Table(view, 216, 5, 590, sizeof(Slab_Table_Row), Paint_Slab_Row, &slab_templ);
    for (int i = 0; i < model.slab_load_count && i < WALL_LOAD_ROWS; i++) {
        Slab_Table_Row r;
        Slab_Row_From_Model(model.slab_loads[i], situation, &r);
        Row_Table_Append(tables[T_SLAB], &r);
    }
    Head_Table_Row head_templ{};
    head_templ.kind = LOAD_KIND_PERMANENT;
    head_templ.same_end_load = 1;
    Copy_Name(head_templ.name, sizeof head_templ.name, "");
    // Wide enough for the category list's frame (x 629 + 5, 24 pixels and
    // its arrow).
    tables[T_HEAD] = New_Table(view, 194, 5, 688, sizeof(Head_Table_Row), Paint_Head_Row, &head_templ);
    for (int i = 0; i < model.head_load_count && i < WALL_LOAD_ROWS; i++) {
        Head_Table_Row r;
        Head_Row_From_Model(model.head_loads[i], &r);
        Row_Table_Append(tables[T_HEAD], &r);
    }
}

// Copies of the rows the "Sonstige Lasten" tab writes into the model while
// the sheet is open, for a cancel to put back.
struct Saved_Other_Rows {
    int beam_count, perp_count, par_count;
    Load_Row beams[WALL_LOAD_ROWS], perp[WALL_LOAD_ROWS], par[WALL_LOAD_ROWS];
};

void Save_Other_Rows(const Wall_Model &model, Saved_Other_Rows *saved)
{
    saved->beam_count = model.beam_load_count;
    saved->perp_count = model.perpendicular_count;
    saved->par_count = model.parallel_count;
    std::memcpy(saved->beams, model.beam_loads, sizeof saved->beams);
    std::memcpy(saved->perp, model.perpendicular_loads, sizeof saved->perp);
    std::memcpy(saved->par, model.parallel_loads, sizeof saved->par);
}

void Restore_Other_Rows(const Saved_Other_Rows &saved, Wall_Model *model)
{
    model->beam_load_count = saved.beam_count;
    model->perpendicular_count = saved.perp_count;
    model->parallel_count = saved.par_count;
    std::memcpy(model->beam_loads, saved.beams, sizeof saved.beams);
    std::memcpy(model->perpendicular_loads, saved.perp, sizeof saved.perp);
    std::memcpy(model->parallel_loads, saved.par, sizeof saved.par);
}

// Links the wind tool to the sheet's load-introduction length, brings the
// wind up to date, keeps the input as it stands for the edit guard and shows
// the sheet; returns the guard.
int Open_Sheet(int buffer)
{
    wind_request = wind_button = 0;
    Wind_Set_Sheet_Introduction_Length(&work.load_introduction_length);
    Check_Wind_Loads();
    load_reference = Load_Sheet_Text();
    const int guard = Edit_Guard_Open(Load_Sheet_Has_Edits, CODE_OK);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    return guard;
}

// The captions over the register's tabs, which the register covers when it
// is drawn, and the lead action's label.
void Draw_Captions(const Sheet_Frame &s)
{
    Draw_Funny_Text_to_PS(s.left + 540, s.top + 52, "Leiteinwirkung", Font_Label, 0);
    for (int i = 0; i < 4; i++)
        Draw_Funny_Text_to_PS(s.left + 18 + 120 * i, s.top + 56, TAB_CAPTIONS[i], Font_Label, 0);
}

// The beam check boxes choose at most one kind: a box just set clears the
// one that was set before.
void Keep_One_Beam_Kind(const int (&flags_before)[3])
{
    for (int i = 0; i < 3; i++)
        if (flags_before[i] && work.beam_flag[i])
            for (int j = 0; j < 3; j++)
                if (j != i && work.beam_flag[j] && !flags_before[j])
                    work.beam_flag[i] = 0;
}

// An event in the view: a table's row first, else the view's own fields;
// a wind mode just switched to the wind tool asks for the tool.  True when
// the tab must be drawn again.
bool View_Event(int view)
{
    int list[3];
    const int n = Tab_Tables(last_tab, list);
    bool acted = false;
    for (int i = 0; i < n && !acted; i++) {
        const int r = Row_Table_Event(tables[list[i]]);
        if (r == 1)
            Normalise_Table(list[i]);
        acted = r != 0;
    }
    if (acted)
        return true;
    bool redraw = false;
    int flags_before[3];
    std::memcpy(flags_before, work.beam_flag, sizeof flags_before);
    const int transverse_before = work.wind_mode_transverse;
    const int longitudinal_before = work.wind_mode_longitudinal;
    if (View_Handle_Events(view)) {
        Keep_One_Beam_Kind(flags_before);
        if (transverse_before != 1 && work.wind_mode_transverse == 1)
            wind_request = 1;
        else if (longitudinal_before != 1 && work.wind_mode_longitudinal == 1)
            wind_request = 2;
        redraw = true;
    }
    if (wind_button)
        redraw = true;
    return redraw;
}

// The sheet's OK: every table and working value into the model, the wind
// brought up to date first.
void Confirm_Sheet(Wall_Model *model)
{
    Store_Slab_Rows(model);
    Store_Head_Rows(model);
    Store_Other_Rows(model);
    Check_Wind_Loads();
    Store_Work(model);
}

// Runs the sheet until OK (1) or a cancel the guard lets through (0).
int Run_Sheet(const Sheet_Frame &s, int view, int guard, const Saved_Other_Rows &saved, Wall_Model *model)
{
    bool redraw = true;
    int shown_tab = -1;
    for (;;) {
        Draw_Captions(s);
        if (redraw || shown_tab != last_tab) {
            Draw_Tab(view, last_tab);
            shown_tab = last_tab;
            redraw = false;
        }
        const int code = Edit_Prop_Sheet();
        if (code >= CODE_TAB && code < CODE_TAB + 4) {
            last_tab = code - CODE_TAB;
        } else if (code == CODE_VIEW) {
            if (View_Event(view))
                redraw = true;
        } else if (code == CODE_OK) {
            Confirm_Sheet(model);
            return 1;
        } else if (code == CODE_BREAK) {
            if (Edit_Guard_Keep_Editing(guard))
                continue;
            Restore_Other_Rows(saved, model);
            return 0;
        }
    }
}

// Closes the guard, the wind tool's link, the tables and the view.
void Close_Sheet(int guard, int view)
{
    Edit_Guard_Close(guard);
    Wind_Set_Sheet_Introduction_Length(nullptr);
    Free_Tables();
    // The ranges of the cells name rows that are gone (the main screen sets
    // its own again).
    Clear_Float_Input_Ranges();
    View_Close_Sheet(view, &centre_x, &centre_y);
}

}  // namespace

int Edit_Load_Sheet(Wall_Model *model, int situation, int support_kind)
{
    assert(model != nullptr);
    model_now = model;
    support_now = support_kind;
    Place_Centre_Once();
    const int buffer = pxBuff(-1);
    const Sheet_Frame frame = Place_Sheet();
    const int view = Define_Sheet(frame, *model);
    Build_Slab_And_Head_Tables(view, *model, situation);
    Build_Other_Tables(view);
    Saved_Other_Rows saved;
    Save_Other_Rows(*model, &saved);
    const int guard = Open_Sheet(buffer);
    const int result = Run_Sheet(frame, view, guard, saved, model);
    Close_Sheet(guard, view);
    model_now = nullptr;
    return result;
}

void Load_Sheet_Reset_For_Tests()
{
    work = Work{};
    centre_placed = false;
    centre_x = centre_y = 0;
    last_tab = TAB_SLAB;
    wind_request = wind_button = 0;
    for (int &t : tables)
        t = -1;
    model_now = nullptr;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Load_Sheet_Reset_For_Tests);
