// The main screen (see wall/sheets/main_screen.h).  Each pass of the loop rebuilds
// the view from the screen copies, waits for one control, writes the copies
// back into the model and then serves the control's code.
#include "wall/sheets/main_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "annex/nad_selection.h"
#include "annex/standards.h"
#include "common/errors.h"
#include "common/job_path.h"
#include "common/print_format.h"
#include "dialog/edit_guard.h"
#include "dialog/view.h"
#include "listing/finish_dialog.h"
#include "masonry/design_options.h"
#include "material/class_lists.h"
#include "material/concrete.h"
#include "material/masonry_material.h"
#include "platform/gui_library.h"
#include "wall/forces/input_bounds.h"
#include "wall/job_files.h"
#include "wall/listing/listing_driver.h"
#include "wall/sheets/load_sheet.h"
#include "wall/sheets/option_sheets.h"
#include "wall/sheets/print_control.h"
#include "wall/sheets/unsaved_edits.h"
#include "wall/startup.h"

Main_Screen_Copies Main_Screen;

namespace {

// The concrete list of the slab material.
const int SLAB_LIST_TYPE = 6;

// Codes of the main screen: the buttons of the button bar and the view.
enum {
    CODE_LOADS = 1,
    CODE_MATERIAL = 2,
    CODE_PRINT_CONTROL = 3,
    CODE_CHECK_PARAMETERS = 4,
    CODE_CALC_VIEW = 5,
    CODE_CALC_PRINT = 6,
    CODE_HELP = 7,
    CODE_END = 8,
    CODE_VIEW = 20,
};

// Storey (0 upper, 1 middle, 2 lower) and wall line (0 left = outer wall,
// 1 middle, 2 right) of each situation 0..8.
const int SITUATION_STOREY[9] = {1, 1, 0, 0, 1, 0, 2, 2, 2};
const int SITUATION_LINE[9] = {1, 0, 1, 0, 2, 2, 0, 1, 2};

// The situation buttons over the picture, one row per storey, one column
// per wall line: the situation each button chooses.
const int SITUATION_X[3] = {190, 327, 487};
const int SITUATION_Y[3] = {170, 283, 396};
const int SITUATION_AT[3][3] = {{3, 2, 5}, {1, 0, 4}, {6, 7, 8}};

// Positions of the geometry edits, by storey and wall line.
const int HEIGHT_Y[3] = {143, 243, 358};
const int THICKNESS_X[3][3] = {{170, 172, 174}, {307, 308, 309}, {467, 468, 469}};  // [line][storey]
const int SLAB_Y[4] = {103, 191, 304, 413};
const int SPAN_X[3] = {195, 345, 475};
const int BEARING_Y[3][2] = {{118, 180}, {206, 293}, {319, 401}};

const char *const SUPPORT_TEXTS[4] = {"    freistehende    ", "zweiseitig gehaltene", "dreiseitig gehaltene",
                                      "vierseitig gehaltene"};
const char *const SUPPORT_NOTES[4] = {nullptr, "oben und unten gehalten", "oben, unten und eine Seite gehalten",
                                      "oben, unten und beide Seiten gehalten"};

// Slab thicknesses in black, by the storey of the wall: DIN, then what
// EC 6 adds (the node model of EC 6 reaches one slab further).
struct Slab_Rule {
    int din[4];
    int ec6[4];
};
const Slab_Rule SLAB_RULES[3] = {
    {{1, 1, 0, 0}, {1, 1, 1, 0}},   // upper wall: slabs 1, 2 (EC 6 also 3)
    {{0, 1, 1, 0}, {1, 1, 1, 1}},   // middle wall: 2, 3 (EC 6 also 1 and 4)
    {{0, 0, 1, 1}, {0, 1, 1, 1}},   // lower wall: 3, 4 (EC 6 also 2)
};

// State of the screen between passes.
int annex_request = 0;                   // the annex button was clicked
// The slab class and code the screen's E modulus belongs to: a stored wall
// keeps the modulus it was saved with (a hand-typed value for the class, or
// another edition's), and only a class or code the user chooses here brings
// that class's value.
int modulus_class = -1, modulus_norm = -1;
int always_on = 1;
int situation_enabled[9];
int partial_shown = 0;                   // the check box is on the screen

// Fonts of the screen's texts.
enum { FONT_FIELD = 0 };

bool Is_Ec6() { return Main_Screen.norm_choice == 1; }

double Bearing_Override()
{
    const Masonry_Design_Options *o = The_Wall_Model.options;
    return o ? o->partial_bearing_depth : 0;
}

// The check box "teilaufliegend auf Außenwand" is offered for held walls
// under EC 6 when the design options do not fix the bearing depth.
bool Partial_Bearing_Offered()
{
    return Is_Ec6() && Main_Screen.support_kind != SUPPORT_FREE_STANDING && Bearing_Override() < 0.001;
}

// The colour rule: an input that matters for the chosen situation in black.
struct Colour_Rules {
    bool height[3];
    bool thickness[3][3];   // [storey][line]
    bool slab[4];
    bool span[3];
};

Colour_Rules Rules_For_Situation()
{
    Colour_Rules r{};
    const Main_Screen_Copies &m = Main_Screen;
    if (m.support_kind == SUPPORT_FREE_STANDING) {
        r.height[2] = true;
        r.thickness[2][0] = true;
        return r;
    }
    const int k = SITUATION_STOREY[m.situation];
    const int line = SITUATION_LINE[m.situation];
    for (int s = 0; s < 3; s++) {
        r.height[s] = s - k <= 1 && k - s <= 1;
        r.thickness[s][line] = r.height[s];
    }
    for (int i = 0; i < 4; i++)
        r.slab[i] = (Is_Ec6() ? SLAB_RULES[k].ec6[i] : SLAB_RULES[k].din[i]) != 0;
    r.span[0] = r.span[1] = true;
    r.span[2] = line == 2;
    return r;
}

int Colour(bool used) { return used ? BLACK_CI : DGREY_CI; }

void Draw_Annex_Row(int view)
{
    View_Add_Action_Area(view, 660, 470, 685, 489, 1, &annex_request);
    View_Set_Action_Tooltip(view, "Parameter der nationalen\nAnwendungsdokumente", Font_Label, BLACK_CI, 0);
    View_Add_Text(view, 540, 483, "nationaler Anhang:", Font_Label, BLACK_CI, 0);
    View_Add_Custom(view, 660, 470, 685, 489, nullptr, NAD_Flag_Draw_Callback);
    View_Add_Text(view, 690, 483, Get_NAD_Name(), Font_Label, BLACK_CI, 0);
}

// The two entries of the code choice; Norm_Short_Name gives static buffers,
// so the texts are copied once.
const View_List_Item *Norm_Items()
{
    static std::string texts[2];
    static View_List_Item items[2];
    texts[0] = Norm_Short_Name(9, 1, 1);
    texts[1] = Norm_Short_Name(22, 1, 1);
    for (int i = 0; i < 2; i++)
        items[i] = {BLACK_CI, texts[i].c_str()};
    return items;
}

const View_List_Item *Support_Items()
{
    static View_List_Item items[4];
    for (int i = 0; i < 4; i++)
        items[i] = {BLACK_CI, SUPPORT_TEXTS[i]};
    return items;
}

const View_List_Item *Slab_Material_Items(int *count)
{
    static std::vector<View_List_Item> items;
    const Class_List_Entry *list = Build_Concrete_Class_List(SLAB_LIST_TYPE, count);
    items.assign(static_cast<size_t>(*count), View_List_Item{});
    for (int i = 0; i < *count; i++)
        items[static_cast<size_t>(i)] = {list[i].colour, list[i].text};
    return items.data();
}

void Draw_Main_Screen(int view)
{
    Main_Screen_Copies &m = Main_Screen;
    View_Clear(view);
    View_Add_Bitmap(view, Private_Picture_Path("bmp101\\ktr_101_Coloured.bmp").c_str(), 0, 0, 790, 527, -1);

    for (int s = 0; s < WALL_SITUATIONS; s++)
        situation_enabled[s] = m.support_kind != SUPPORT_FREE_STANDING || s == SITUATION_LOWER_LEFT;
    char name[40];
    if (m.support_kind == SUPPORT_FREE_STANDING) {
        m.situation = SITUATION_LOWER_LEFT;
        Format_Snprintf(name, sizeof name, "bmp101\\ktr9_101.bmp");
    } else {
        Format_Snprintf(name, sizeof name, Is_Ec6() ? "bmp101\\ktr%da101.bmp" : "bmp101\\ktr%d_101.bmp", m.situation);
    }
    View_Add_Bitmap(view, Private_Picture_Path(name).c_str(), 40, 0, 750, 495, -1);

    View_Add_Text(view, 60, 30, "Mauerwerkswand", Font_Title, BLACK_CI, 0);
    View_Add_Text(view, 495, 30, "Material Massivdecken", Font_Title, BLACK_CI, 0);

    int count = 0;
    const View_List_Item *materials = Slab_Material_Items(&count);
    View_Add_List(view, 640, 30, materials, Font_Label, 10, count, &m.slab_material, &always_on);
    const bool free_material = m.slab_material == Get_Free_Class_Index(SLAB_LIST_TYPE);
    if (free_material) {
        View_Add_Text(view, 579, 50, "E-Modul", Font_Label, BLACK_CI, 0);
        View_Add_Float_Edit(view, 640, 50, &m.slab_e_modulus, "%6.0f", FONT_FIELD, BLACK_CI, &always_on);
        View_Add_Text(view, 700, 50, "MN/m²", Font_Label, BLACK_CI, 0);
    }
    partial_shown = Partial_Bearing_Offered();
    if (partial_shown)
        View_Add_Checkbox(view, 599, free_material ? 70 : 50, "teilaufliegend auf Außenwand", Font_Label, BLACK_CI,
                          &m.partial_bearing, &always_on);

    View_Add_Text(view, 540, 460, "Vorschrift", Font_Label, BLACK_CI, 0);
    View_Add_List(view, 620, 460, Norm_Items(), Font_Label, 14, 2, &m.norm_choice, &always_on);
    if (Is_Ec6())
        Draw_Annex_Row(view);

    const Colour_Rules r = Rules_For_Situation();
    for (int s = 0; s < 3; s++)
        View_Add_Float_Edit(view, 50, HEIGHT_Y[s], &m.storey_height[s], "%6.3f", FONT_FIELD, Colour(r.height[s]),
                            &always_on);
    for (int f = 0; f < 3; f++)
        View_Add_Float_Edit(view, SPAN_X[f], 65, &m.span[f], "%6.3f", FONT_FIELD,
                            Colour(m.support_kind != SUPPORT_FREE_STANDING && r.span[f]), &always_on);
    for (int line = 0; line < 3; line++)
        for (int s = 0; s < 3; s++)
            View_Add_Float_Edit(view, THICKNESS_X[line][s], HEIGHT_Y[s], &m.wall_thickness[s][line], "%5.1f",
                                FONT_FIELD, Colour(r.thickness[s][line]), &always_on);
    for (int i = 0; i < 4; i++)
        View_Add_Float_Edit(view, 585, SLAB_Y[i], &m.slab_thickness[i], "%5.1f", FONT_FIELD, Colour(r.slab[i]),
                            &always_on);
    if (partial_shown && m.partial_bearing && SITUATION_LINE[m.situation] == 0)
        for (int s = 0; s < 3; s++)
            for (int e = 0; e < 2; e++)
                View_Add_Float_Edit(view, 100, BEARING_Y[s][e], &m.bearing_depth[s][e], "%5.1f", FONT_FIELD,
                                    Colour(r.height[s]), &always_on);

    for (int row = 0; row < 3; row++)
        for (int col = 0; col < 3; col++) {
            const int s = SITUATION_AT[row][col];
            View_Add_Radio(view, SITUATION_X[col], SITUATION_Y[row], "  ", Font_Label, BLACK_CI, s, &m.situation,
                           &situation_enabled[s]);
        }

    View_Add_List(view, 80, 460, Support_Items(), Font_Label, 15, 4, &m.support_kind, &always_on);
    if (m.support_kind >= SUPPORT_TWO_SIDED && m.support_kind <= SUPPORT_FOUR_SIDED)
        View_Add_Text(view, 80, 478, SUPPORT_NOTES[m.support_kind], Font_Label, BLUE_CI, 0);
    View_Add_Text(view, 230, 460, "Wand, Wandlänge", Font_Label, BLACK_CI, 0);
    View_Add_Float_Edit(view, 340, 460, &m.wall_length, "%6.3f", FONT_FIELD, BLACK_CI, &always_on);
    View_Add_Text(view, 400, 460, "m", Font_Label, BLACK_CI, 0);
    View_Add_Text(view, 75, 498, "Wandhöhen, Deckenfeldlängen in m", Font_Label, BLACK_CI, 0);
    View_Add_Text(view, 75, 514, "Wand-, Deckendicken, Deckenauflagertiefen in cm", Font_Label, BLACK_CI, 0);
    View_Finish(view);
}

// Codes 5 and 6: the listing of a fresh calculation, shown or printed.  A
// file that could not be written is named in a box with the reason.
void Calculate_And_Show(int code)
{
    // What the calculation's input check brings into order is no edit of
    // the user's: a wall without edits stays one.
    const bool unedited = !Wall_Has_Unsaved_Edits(The_Wall_Model);
    const int listed = Calc_And_List_Wall(&The_Wall_Model, 0, 1);
    if (unedited)
        Note_Saved_Wall_Input(The_Wall_Model);
    const Listing_Failures &failed = Last_Listing_Failures();
    if (!failed.error_file.empty())
        Write_Error_Box_Reason(failed.error_file.c_str());
    if (listed == LISTING_NONE)
        Write_Error_Box_Reason(failed.listing.c_str());
    if (listed != LISTING_WRITTEN)
        return;
    char path[261];
    if (!Join_Base_Path_To(path, Get_Job_File_Set().listing, sizeof path))
        return;
    if (code == CODE_CALC_VIEW)
        Quick_RBL_View(Main_State.identifier, path);
    else
        Quick_RBL_Print(Main_State.identifier, path);
}

}  // namespace

void Load_Main_Screen_Copies(const Wall_Model &model)
{
    Main_Screen_Copies &m = Main_Screen;
    m.norm_choice = model.norm_choice == 1 ? 1 : 0;
    std::memcpy(m.storey_height, model.storey_height, sizeof m.storey_height);
    std::memcpy(m.wall_thickness, model.wall_thickness, sizeof m.wall_thickness);
    std::memcpy(m.bearing_depth, model.bearing_depth, sizeof m.bearing_depth);
    std::memcpy(m.slab_thickness, model.slab_thickness, sizeof m.slab_thickness);
    std::memcpy(m.span, model.span, sizeof m.span);
    m.wall_length = model.wall_length;
    m.slab_e_modulus = model.slab_e_modulus;
    m.slab_material = model.slab_material;
    m.situation = Is_Wall_Situation(model.situation) ? model.situation : SITUATION_LOWER_LEFT;
    m.support_kind = model.support_kind >= SUPPORT_FREE_STANDING && model.support_kind <= SUPPORT_FOUR_SIDED
                         ? model.support_kind
                         : SUPPORT_FREE_STANDING;
    std::memcpy(m.slab_material_name, model.slab_material_name, sizeof m.slab_material_name);
    m.slab_material_name[sizeof m.slab_material_name - 1] = '\0';
    m.partial_bearing = 0;
    modulus_class = Map_Class_Index(m.slab_material, SLAB_LIST_TYPE);
    modulus_norm = m.norm_choice;
    for (int s = 0; s < 3; s++) {
        const double outer = model.wall_thickness[s][0];
        const bool set = model.bearing_depth[s][0] > 0.1 || model.bearing_depth[s][1] > 0.1;
        if (set && model.bearing_depth[s][0] < outer - 0.1)
            m.partial_bearing = 1;
    }
}

void Store_Main_Screen_Copies(Wall_Model *model)
{
    const Main_Screen_Copies &m = Main_Screen;
    model->norm_choice = m.norm_choice;
    std::memcpy(model->storey_height, m.storey_height, sizeof m.storey_height);
    std::memcpy(model->wall_thickness, m.wall_thickness, sizeof m.wall_thickness);
    std::memcpy(model->slab_thickness, m.slab_thickness, sizeof m.slab_thickness);
    std::memcpy(model->span, m.span, sizeof m.span);
    model->wall_length = m.wall_length;
    model->slab_e_modulus = m.slab_e_modulus;
    model->slab_material = m.slab_material;
    model->situation = m.situation;
    model->support_kind = m.support_kind;
    for (int s = 0; s < 3; s++)
        for (int e = 0; e < 2; e++)
            model->bearing_depth[s][e] = m.partial_bearing ? m.bearing_depth[s][e] : m.wall_thickness[s][0];
    static_assert(sizeof model->slab_material_name == sizeof m.slab_material_name);
    std::memcpy(model->slab_material_name, m.slab_material_name, sizeof m.slab_material_name);
    model->slab_material_name[sizeof model->slab_material_name - 1] = '\0';
    Select_Masonry_Norm(Norm_Code(Main_Screen.norm_choice));
    Set_Design_Norm_Index(Norm_Code(Main_Screen.norm_choice));
    Set_Options_Sheet_Mode(0);
}

namespace {

// The class name of a position of the slab concrete list; "" for " frei".
// A lightweight class carries its own name: the normal-weight name of the
// same table index would name another concrete.
void Slab_Class_Name(int position, char *name, size_t size)
{
    std::string text;
    if (position != Get_Free_Class_Index(SLAB_LIST_TYPE)) {
        int lightweight = 0;
        const int index = Convert_Concrete_Class_Index(position, SLAB_LIST_TYPE, &lightweight);
        const char *found = lightweight && index >= 5 && index - 5 < CONCRETE_LC_NAME_COUNT
                                ? Concrete_LC_Names[index - 5]
                                : Concrete_Class_Name(index);
        text = found ? found : "";
    }
    const size_t n = std::min(text.size(), size - 1);
    std::memcpy(name, text.data(), n);
    name[n] = '\0';
}

// The E modulus of a class of the slab concrete list: family 4 (EN 1992)
// under EC 6, 1 (DIN 1045-1) under DIN, density 1200 for lightweight.
double Class_E_Modulus(int position, bool ec6)
{
    int lightweight = 0;
    const int index = Convert_Concrete_Class_Index(position, SLAB_LIST_TYPE, &lightweight);
    const int family = ec6 ? 4 : 1;
    return Concrete_E_Modulus(family, index, Concrete_Fck(family, index), lightweight ? 1200 : 2200);
}

}  // namespace

void Set_Slab_Material_Name(Wall_Model *model)
{
    const int position = Map_Class_Index(model->slab_material, SLAB_LIST_TYPE);
    model->slab_material_name[0] = '\0';
    if (position == Get_Free_Class_Index(SLAB_LIST_TYPE))
        return;
    // Only a name that describes the stored modulus is given: a model file
    // written by hand may pair a class with another modulus, and the
    // listing must not name a concrete whose value it does not use.
    const double e = Class_E_Modulus(position, model->norm_choice == 1);
    if (std::fabs(e - model->slab_e_modulus) > 0.5)
        return;
    Slab_Class_Name(position, model->slab_material_name, sizeof model->slab_material_name);
}

int Update_Slab_Material()
{
    Main_Screen_Copies &m = Main_Screen;
    m.slab_material = Map_Class_Index(m.slab_material, SLAB_LIST_TYPE);
    Slab_Class_Name(m.slab_material, m.slab_material_name, sizeof m.slab_material_name);
    if (m.slab_material != Get_Free_Class_Index(SLAB_LIST_TYPE)) {
        const bool chosen = m.slab_material != modulus_class || m.norm_choice != modulus_norm;
        const double e = Class_E_Modulus(m.slab_material, Is_Ec6());
        if (chosen || m.slab_e_modulus == 0)
            m.slab_e_modulus = e;
        // As for a stored wall: the name only where the modulus is the class's.
        if (std::fabs(e - m.slab_e_modulus) > 0.5)
            m.slab_material_name[0] = '\0';
    }
    modulus_class = m.slab_material;
    modulus_norm = m.norm_choice;
    if (m.partial_bearing)
        for (int s = 0; s < 3; s++)
            for (int e = 0; e < 2; e++) {
                double &a = m.bearing_depth[s][e];
                const double outer = m.wall_thickness[s][0];
                if (a < 0.1 || a > outer)
                    a = outer;
            }
    return m.partial_bearing;
}

namespace {

// The buttons' pictures over the bar just drawn.  The picture holds them at
// the bar's first places; the last three buttons stand at the right end of
// the bar, so their pictures are drawn there, each from its own cell.
void Draw_Button_Pictures()
{
    const std::string file = Private_Picture_Path("bmp101\\ktr_101_buts.bmp");
    const int left_part = 257;   // up to the place of the print button
    pxDrawPartialTransparentDIB(file.c_str(), 0, 0, left_part, 42, 7, 3, 7 + left_part, 3 + 42, 201, -1, 192, 192, 192);
    const struct {
        int picture_x, screen_x;
    } right[] = {{265, NPIXEL_X - 138}, {310, NPIXEL_X - 93}, {355, NPIXEL_X - 48}};
    for (const auto &b : right)
        pxDrawPartialTransparentDIB(file.c_str(), b.picture_x - 7, 0, b.picture_x - 7 + 47, 42, b.screen_x, 3,
                                    b.screen_x + 47, 3 + 42, 201, -1, 192, 192, 192);
}

// What each geometry field takes when typed: the plausible ranges that the
// calculation's input check holds too (wall/forces/input_bounds.h), from
// zero (no length or thickness is negative), named as the check names the
// field.  Set again on every pass: a sheet opened from the screen may have
// cleared the ranges when it closed.
void Set_Main_Screen_Ranges()
{
    Main_Screen_Copies &m = Main_Screen;
    auto range = [](double *value, const std::string &name, Plausible_Kind kind) {
        const Plausible_Range r = Plausible(kind, The_Wall_Model);
        Set_Float_Input_Range(value, name.c_str(), 0.0, r.max, r.unit);
    };
    for (int s = 0; s < 3; s++) {
        const std::string storey = "Geschoss " + std::to_string(s + 1);
        range(&m.storey_height[s], "Geschosshöhe (" + storey + ")", PLAUSIBLE_STOREY_HEIGHT);
        for (int line = 0; line < 3; line++)
            range(&m.wall_thickness[s][line], "Wanddicke (" + storey + ", Wandachse " + std::to_string(line + 1) + ")",
                  PLAUSIBLE_THICKNESS);
        range(&m.bearing_depth[s][0], "Auflagertiefe am Kopf (" + storey + ")", PLAUSIBLE_THICKNESS);
        range(&m.bearing_depth[s][1], "Auflagertiefe am Fuß (" + storey + ")", PLAUSIBLE_THICKNESS);
    }
    for (int i = 0; i < 4; i++)
        range(&m.slab_thickness[i], "Deckendicke " + std::to_string(i + 1), PLAUSIBLE_THICKNESS);
    range(&m.span[0], "Feldlänge 1", PLAUSIBLE_SPAN);
    range(&m.span[1], "Feldlänge 2", PLAUSIBLE_SPAN);
    range(&m.span[2], "Kragarmlänge", PLAUSIBLE_SPAN);
    range(&m.wall_length, "Wandlänge", PLAUSIBLE_WALL_LENGTH);
    range(&m.slab_e_modulus, "E-Modul der Decke", PLAUSIBLE_E_MODULUS);
}

// The screen's copies hold edits that are not in the model yet: a field
// edited since the sheet last returned (they go back after every return).
int Main_Screen_Has_Edits()
{
    auto stored = std::make_unique<Wall_Model>(The_Wall_Model);
    Store_Main_Screen_Copies(stored.get());
    return Wall_Input_Text(*stored) != Wall_Input_Text(The_Wall_Model) ? 1 : 0;
}

}  // namespace

int Edit_Main_Screen()
{
    for (int i = 0; i < 4; i++)
        Snap_Colored_Layout_of_Single_Button(Main_State.buttons[i]);
    Set_Comment_to_Button_PS(Main_State.buttons[0], "Material");
    Set_Comment_to_Button_PS(Main_State.buttons[1], "Belastung");
    Set_Comment_to_Button_PS(Main_State.buttons[2], "Nachweisparameter");
    Set_Comment_to_Button_PS(Main_State.buttons[3], "Ausdrucksteuerung");

    const int area = Add_Escape_Area_to_PS(5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 1, CODE_VIEW);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    const int view = View_Create(5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 0, 0);

    Load_Main_Screen_Copies(The_Wall_Model);
    Update_Slab_Material();
    // The screen's edits go back into the model after every pass, so the
    // close request compares the model with the wall as the screen first
    // stores it (the bearing depths kept within the outer wall, say), and
    // the guard the copies with the model; it lets a close that saves end
    // here.
    {
        auto unedited = std::make_unique<Wall_Model>(The_Wall_Model);
        Store_Main_Screen_Copies(unedited.get());
        Note_Saved_Wall_Input_Once(*unedited);
    }
    const int guard = Edit_Guard_Open(Main_Screen_Has_Edits, CODE_END);
    Activate_Prop_Sheet();
    Draw_Button_Pictures();
    annex_request = 0;

    for (;;) {
        if (annex_request) {
            annex_request = 0;
            Run_NAD_Selection();
        }
        Set_Main_Screen_Ranges();
        Draw_Main_Screen(view);
        const int code = Edit_Prop_Sheet();
        Update_Slab_Material();
        Store_Main_Screen_Copies(&The_Wall_Model);

        switch (code) {
        case CODE_LOADS: Edit_Load_Sheet(&The_Wall_Model, The_Wall_Model.situation, The_Wall_Model.support_kind); break;
        case CODE_MATERIAL:
            Edit_Material(The_Wall_Model.options, Norm_Code(Main_Screen.norm_choice));
            Update_Slab_Material();
            break;
        case CODE_PRINT_CONTROL: Edit_Print_Control(&The_Wall_Model.print_control); break;
        case CODE_CHECK_PARAMETERS: Edit_Check_Parameters(The_Wall_Model.options); break;
        case CODE_CALC_VIEW:
        case CODE_CALC_PRINT: Calculate_And_Show(code); break;
        case CODE_HELP: Helpview("global_ktr_101"); break;
        case CODE_END: {
            // A close request that chose to save ends here as "speichern und
            // beenden"; edits not saved are asked about, else the end dialog.
            int result;
            if (Prop_Sheet_Unwinding()) {
                Stop_Prop_Sheet_Unwind();
                result = 1;
            } else if (Wall_Has_Unsaved_Edits(The_Wall_Model)) {
                const int answer = Ask_Save_Edits();
                result = answer == ANSWER_YES ? 1 : answer == ANSWER_NO ? 0 : -1;
            } else {
                result = Finish_Dialog();
            }
            if (result < 0)
                break;
            Edit_Guard_Close(guard);
            View_Destroy(view);
            Clear_Float_Input_Ranges();
            Undefine_Prop_Sheet();
            return result;
        }
        case CODE_VIEW:
            if (View_Handle_Events(view))
                Update_Slab_Material();
            break;
        default: break;
        }
    }
}

void Main_Screen_Reset_For_Tests()
{
    Main_Screen = Main_Screen_Copies{};
    modulus_class = modulus_norm = -1;
    annex_request = 0;
    partial_shown = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Main_Screen_Reset_For_Tests);
