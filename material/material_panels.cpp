// The material panels and the free-definition sheets (see
// material_panels.h).  The parameter rows are tables: one row per field,
// naming its label, value, factor, decimals and unit.
#include "material/material_panels.h"

#include <cstddef>

#include "dialog/kit.h"
#include "dialog/material_choosers.h"
#include "dialog/register_sheet.h"
#include "dialog/view.h"
#include "dialog/viewport.h"
#include "common/text_utils.h"
#include "material/material_codes.h"
#include "platform/gui_library.h"

namespace {

const int panel_state = 1;  // the panels always show enabled
int e_field_state = 1;
const int LINK_TOKEN = 1;
int concrete_link = 0, steel_link = 0;

// Glyph slots of the program fonts.
#define ALPHA "\xBA"
#define EPSILON "\xBE"
#define PER_MILLE "\x89"
#define MN_M2 "MN/m²"
#define KG_M3 "kg/m·"

struct Free_Sheet {
    Sheet_Descriptor descriptor;
    Sheet_Page page;
    bool first_use = true;
};
Free_Sheet concrete_sheet, steel_sheet;
Concrete_Grade_Record *edited_concrete = nullptr;
Steel_Grade_Record *edited_steel = nullptr;

// One parameter row: symbol with subscript (or a plain label), the field's
// value in the record, its display factor, decimals and unit; a "-" before
// the field for strains shown by their magnitude.
template <typename Record>
struct Parameter_Row {
    int dy;
    const char *symbol, *subscript;
    double Record::*value;
    double factor;
    int decimals;
    const char *unit;
    bool minus;
};

// DIN 1045-1 parameter rows of a free concrete (below the density row).
const Parameter_Row<Concrete_Grade_Record> CONCRETE_ROWS[] = {
    {80, ALPHA, "c", &Concrete_Grade_Record::alpha, 1.0, 3, "", false},
    {103, "f", "ck", &Concrete_Grade_Record::fck, 0.001, 2, MN_M2, false},
    {126, EPSILON, "c2", &Concrete_Grade_Record::eps_c2, -1000.0, 3, PER_MILLE, true},
    {149, EPSILON, "c2u", &Concrete_Grade_Record::eps_c2u, -1000.0, 3, PER_MILLE, true},
    {172, "n", "c", &Concrete_Grade_Record::n, 1.0, 2, "", false},
};
const Parameter_Row<Steel_Grade_Record> STEEL_ROWS[] = {
    {23, "f", "yk", &Steel_Grade_Record::fyk, 0.001, 2, MN_M2, false},
    {46, "f", "tk", &Steel_Grade_Record::ftk, 0.001, 2, MN_M2, false},
    {69, EPSILON, "su", &Steel_Grade_Record::eps_uk, 1000.0, 3, PER_MILLE, false},
    {92, "E", "s", &Steel_Grade_Record::es, 0.001, 1, MN_M2, false},
};

const int FIELD_W = 8;
const int FIELD_END = FIELD_W * 8 + 15;  // the field box's width

int Unit_Label(int x, int y, const char *unit)
{
    if (!unit || !*unit)
        return 0;
    return Kit_Add_Label(x, y, unit, 1);
}

template <typename Record, size_t N>
void Add_Rows(int x, int y, Record *record, const Parameter_Row<Record> (&rows)[N])
{
    for (const auto &row : rows) {
        const int ry = y + row.dy;
        Kit_Add_Symbol_Label_If_View(x, ry, row.symbol, row.subscript, &panel_state);
        if (row.minus && Kit_Get_View() >= 0) {
            Kit_Add_Label(x + 65, ry, "-", 1);
            Kit_Add_Label(x + 68, ry, "-", 1);
        }
        Kit_Add_Scaled_Field(x + 75, ry, &(record->*row.value), row.factor, FIELD_W, row.decimals, &panel_state);
        if (Kit_Get_View() >= 0)
            Unit_Label(x + 75 + FIELD_END + 3, ry, row.unit);
    }
}

void Picture(int view, const char *file, int x1, int y1, int x2, int y2)
{
    View_Add_Bitmap(view, file, x1, y1, x2, y2, Nearest_Color_Index(239, 253, 238));
}

void Link(int x, int y, const char *text, int *target)
{
    const int colour = Kit_Get_Text_Colour();
    Kit_Set_Text_Colour(Nearest_Color_Index(0, 0, 255));
    Kit_Add_Link_If_View(x, y, text, LINK_TOKEN, target, &panel_state);
    Kit_Set_Text_Colour(colour);
}

void Concrete_Page(int view, int) { Concrete_Parameters_Page(view); }
void Steel_Page(int view, int) { Steel_Parameters_Page(view); }

void Heading(int x, int y, const char *text, const int *state)
{
    const int colour = Kit_Get_Text_Colour();
    if (state && *state == 0)
        Kit_Set_Text_Colour(Kit_Grey());
    if (Kit_Get_View() >= 0)
        Kit_Add_Heading_Label(x, y, text, state);
    Kit_Set_Text_Colour(colour);
}

}  // namespace

int Add_Concrete_Grade_Chooser(int, int x, int y, Concrete_Grade_Record *, const Grade_List *list, int *selection)
{
    Kit_Set_Text_Colour(Nearest_Color_Index(0, 0, 0));
    Heading(x, y, "Betongüte", &panel_state);
    Kit_Add_Grade_Chooser(x + 75, y, list, selection, &panel_state);
    return 0;
}

int Add_Steel_Grade_Chooser(int, int x, int y, Steel_Grade_Record *, const Grade_List *list, int *selection)
{
    Kit_Set_Text_Colour(Nearest_Color_Index(0, 0, 0));
    Heading(x, y, "Stahlgüte", &panel_state);
    Kit_Add_Grade_Chooser(x + 75, y, list, selection, &panel_state);
    return 0;
}

int Add_Concrete_Grade_Panel(int view, int x, int y, Concrete_Grade_Record *record, const Grade_List *list,
                             int *selection)
{
    if (concrete_link == LINK_TOKEN && record)
        Define_Free_Concrete(record);
    concrete_link = 0;
    if (!list || !selection || !record)
        return 0;
    Kit_Add_Grade_Chooser(x, y, list, selection, &panel_state);
    if (*selection >= list->count)
        return 0;
    int id = -1, flags = 0;
    Grade_List_Get(list, *selection, &id, &flags);
    int height = 0;
    if (id == CONCRETE_ID_FREE) {
        if (Free_Definition_Mode() == 0)
            return Add_Concrete_Parameters(view, x - 75, y - 34, record);
        Link(x - 75, y + 23, "-> Betonparameter definieren", &concrete_link);
        return 23;
    }
    if (flags & GRADE_LIGHTWEIGHT) {
        height += 23;
        if (Kit_Get_View() >= 0) {
            const int one = 1;
            Kit_Add_Label_If_View(x - 75, y + height, "Rohdichte", &one);
            Kit_Add_Density_Field(x, y + height, &record->density, &panel_state);
            Unit_Label(x + 79 + 3, y + height, KG_M3);
        }
    }
    if (list->show_alpha) {
        height += 23;
        Kit_Add_Symbol_Label_If_View(x - 75, y + height, ALPHA, "c", &panel_state);
        Kit_Add_Scaled_Field(x, y + height, &record->alpha, 1.0, FIELD_W, 3, &panel_state);
    }
    return height;
}

int Add_Concrete_Grade_Panel_Labelled(int view, int x, int y, Concrete_Grade_Record *record, const Grade_List *list,
                                      int *selection)
{
    Kit_Set_Text_Colour(Nearest_Color_Index(0, 0, 0));
    Heading(x, y, "Betongüte", &panel_state);
    return Add_Concrete_Grade_Panel(view, x + 75, y, record, list, selection);
}

int Add_Steel_Grade_Panel(int view, int x, int y, Steel_Grade_Record *record, const Grade_List *list, int *selection)
{
    if (steel_link == LINK_TOKEN && record)
        Define_Free_Steel(record);
    steel_link = 0;
    const int black = Nearest_Color_Index(0, 0, 0);
    Kit_Set_Text_Colour(black);
    Heading(x, y, "Stahlgüte", &panel_state);
    if (!list || !selection || !record)
        return 0;
    Kit_Add_Grade_Chooser(x + 75, y, list, selection, &panel_state);
    int id = -1;
    if (*selection < list->count)
        Grade_List_Get(list, *selection, &id, nullptr);
    int height = 0;
    if (id == STEEL_ID_FREE) {
        if (Free_Definition_Mode() == 0) {
            height = Add_Steel_Parameters(view, x, y, record);
        } else {
            Link(x, y + 23, "-> Stahlparameter definieren", &steel_link);
            height = 23;
        }
    }
    Kit_Set_Text_Colour(black);
    return height;
}

int Add_Concrete_Parameters(int view, int x, int y, Concrete_Grade_Record *record)
{
    if (!record)
        return 183;
    Picture(view, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192);
    const int one = 1;
    Kit_Add_Label_If_View(x, y + 57, "Rohdichte", &one);
    if (Kit_Get_View() >= 0) {
        Kit_Add_Density_Field(x + 75, y + 57, &record->density, &panel_state);
        Unit_Label(x + 75 + 79 + 3, y + 57, KG_M3);
    }
    Add_Rows(x, y, record, CONCRETE_ROWS);

    // E: read-only while it follows fck.
    const int ey = y + 207;
    int *automatic = reinterpret_cast<int *>(&record->flag);
    e_field_state = *automatic ? -1 : panel_state;
    Kit_Add_Symbol_Label_If_View(x, ey, "E", "cm", &panel_state);
    Kit_Add_Scaled_Field(x + 75, ey, &record->e, 0.001, FIELD_W, 1, &e_field_state);
    if (*automatic) {
        // fck and E are both shown in MN/m² while their sheet is open, or
        // both still in kN/m² when no sheet could register them.
        const bool shown_scaled =
            Kit_Register_Scaled_Value(&record->fck, 0.001) && Kit_Register_Scaled_Value(&record->e, 0.001);
        record->e = shown_scaled ? Concrete_Ecm(record->fck * 1000) * 0.001 : Concrete_Ecm(record->fck);
    }
    int box_x = x + 75 + FIELD_END + 15;
    if (Kit_Get_View() >= 0) {
        const int unit = Unit_Label(x + 75 + FIELD_END + 3, ey, MN_M2);
        const int styled = (Kit_Get_Font() & RFONT_STYLE_BITS) ? 20 : 18;
        box_x = x + 75 + FIELD_END + 3 + unit + styled;
        Kit_Add_Checkbox(box_x, ey, "E-Modul automatisch ermitteln", automatic, &panel_state);
    }
    return 183;
}

int Add_Steel_Parameters(int view, int x, int y, Steel_Grade_Record *record)
{
    if (!record)
        return 107;
    Picture(view, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141);
    Add_Rows(x, y, record, STEEL_ROWS);
    return 107;
}

namespace {

// Runs the sheet of a free definition on the record: the caller's values
// are saved, the record is reset by init and edited on the page; on cancel
// the saved values come back.  edited points at the record while the page
// is open.
template <typename Record>
int Run_Free_Sheet(Free_Sheet &s, Record *record, Record *&edited, void (*init)(Record *), void (*draw)(int, int),
                   const char *page_text, const char *title, int width, int height)
{
    if (!record)
        return 0;
    if (s.first_use) {
        Init_Sheet_Descriptor(&s.descriptor);
        Init_Sheet_Pages(1, &s.page);
        s.first_use = false;
    }
    // The user's values come back on cancel, not the defaults.
    const Record saved = *record;
    init(record);
    s.page.draw = draw;
    Copy_Text_Bounded(s.page.text, page_text, sizeof s.page.text);
    Copy_Text_Bounded(s.descriptor.title, title, sizeof s.descriptor.title);
    s.descriptor.page_width = width;
    s.descriptor.page_height = height;
    Record *outer = edited;
    edited = record;
    const int result = Run_Paged_Sheet(&s.descriptor, &s.page);
    edited = outer;
    if (result == 0)
        *record = saved;
    return result;
}

void Free_Concrete_Defaults(Concrete_Grade_Record *record) { Init_Concrete_Grade(record, 3, 0, 2200); }  // C25/30
void Free_Steel_Defaults(Steel_Grade_Record *record) { Init_Steel_Grade(record, 0); }  // BSt 500 (A)

}  // namespace

int Define_Free_Concrete(Concrete_Grade_Record *record)
{
    return Run_Free_Sheet(concrete_sheet, record, edited_concrete, Free_Concrete_Defaults, Concrete_Page,
                          "Betonparameter", "Freie Definition des Betons", 440, 220);
}

int Define_Free_Steel(Steel_Grade_Record *record)
{
    return Run_Free_Sheet(steel_sheet, record, edited_steel, Free_Steel_Defaults, Steel_Page, "Stahlparameter",
                          "Freie Definition des Stahls", 470, 170);
}

int Concrete_Parameters_Page(int view)
{
    if (!edited_concrete)
        return 0;
    return Add_Concrete_Parameters(view, 20, 0, edited_concrete);
}

int Steel_Parameters_Page(int view)
{
    if (!edited_steel)
        return 0;
    return Add_Steel_Parameters(view, 20, 15, edited_steel);
}

int *Concrete_Link_Target() { return &concrete_link; }
int *Steel_Link_Target() { return &steel_link; }

void Material_Panels_Reset()
{
    concrete_link = steel_link = 0;
    concrete_sheet.first_use = steel_sheet.first_use = true;
    edited_concrete = nullptr;
    edited_steel = nullptr;
    e_field_state = 1;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("material", Material_Panels_Reset);
