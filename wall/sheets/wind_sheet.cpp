// The wind tool's sheet and the launcher of the sibling wind and snow-load
// program (see wall/sheets/wind_sheet.h; the computation itself is
// wall/forces/wind_load.cpp, the model file's block wall/model/wind_block.cpp).
#include "wall/sheets/wind_sheet.h"

#include <cstdarg>
#include <cmath>
#include <cstring>
#include <string>

#include "dialog/edit_guard.h"
#include "dialog/view.h"
#include "platform/gui_library.h"
#include "platform/windows_runtime.h"
#include "wall/forces/wind_load.h"
#include "wall/model/wall_model.h"
#include "wall/model/wind_block.h"

// --- Launcher -------------------------------------------------------------------

void Launch_Wind_Program()
{
    if (QVS_Window window = FindQVSWindow("Wind- und Schneelasten", 22)) {
        ShowQVSWindow(window, 4);
        return;
    }
    const char *exec = QVSGetEnv("EXEC");
    if (exec == nullptr)
        return;
    const std::string program = std::string(exec) + "\\R7-TRVN\\TRVN.EXE";
    if (_access(program.c_str(), 1) != 0) {
        Init_Message();
        Set_Message_Title("R7-TRVN ist nicht korrekt installiert");
        Fill_Message("Die Anwendung kann nicht gestartet werden");
        Draw_Message();
        return;
    }
    const char *argv[] = {program.c_str(), nullptr};
    QVSSpawnv(1, program.c_str(), argv);
}

// --- The sheet ------------------------------------------------------------------

namespace {

// Sheet state kept between calls: the centre on the screen (placed at the
// screen's centre on first use), the code of the sheet's own buttons and the
// launcher's click flag.
bool centre_placed = false;
int centre_x = 0, centre_y = 0;
int button_code = 0;      // 0 none, 1 "abbrechen", 2 "Hilfe", 3 confirm
int launcher_hit = 0;

// Activity flags the view's widgets point at; they must outlive a drawing.
int always_on = 1;
int never_on = 0;
int q_b_editable = 0, factor_editable = 0, q_ref_editable = 0;

const View_List_Item ZONE_LIST[4] = {{0, " 1"}, {0, " 2"}, {0, " 3"}, {0, " 4"}};
const View_List_Item TERRAIN_LIST[WIND_TERRAIN_COUNT] = {
    {0, "Nordseeinsel"},         {0, "küstennah"},           {0, "Geländekategorie II"}, {0, "Binnenland"},
    {0, "Geländekategorie III"}, {0, "Geländekategorie IV"},
};
const char *const LAUNCHER_TITLE = "R7-TRVN: Wind/Schnee";
const View_List_Item SURFACE_LIST[3] = {{0, "glatt"}, {0, "rauh"}, {0, "sehr rauh"}};

// Fonts of the sheet's elements (GUI font codes with their style bits).
enum {
    FONT_LABEL = 0x1000,
    FONT_FIELD = 0,
    FONT_EMPHASIS = 0x10000,
    FONT_HEADING = 0x1002,
    FONT_REQUEST = 0x11000,
    FONT_TABLE_STRONG = 0x11003,
    FONT_TABLE = 0x41003,
    FONT_SUBSCRIPT = 0x41006,
};

// A picture of the installation: the name inside the private data folder,
// where the program's pictures live.
std::string Picture(const char *name)
{
    const char *folder = CurOb_Privat_Datapath();
    return folder ? std::string(folder) + "\\" + name : std::string(name);
}

void Terrain_Picture(int x, int y, int, int, void *user)
{
    const int terrain = *static_cast<const int32_t *>(user);
    if (terrain < 0 || terrain >= WIND_TERRAIN_COUNT)
        return;
    pxDrawPartialTransparentDIB(Picture("Windbasics1.bmp").c_str(), 281 * terrain, 0, 281 * terrain + 278, 183, x, y,
                                x + 278, y + 183, 201, -1, 255, 255, 255);
}

void Text_At(int view, int x, int y, int font, int colour, int align, const char *format, ...)
    __attribute__((format(printf, 7, 8)));
void Text_At(int view, int x, int y, int font, int colour, int align, const char *format, ...)
{
    char text[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    View_Add_Text(view, x, y, text, font, colour, align);
}

void Draw_Building_Fields(int view)
{
    Wind_Sheet_Data &w = Wind_Work_Set;
    Wind_Make_Positive(&w);
    Wind_Check_Dimensions(&w);
    const int red = Nearest_RGB_Color(255, 0, 0);
    const int error = Wind_State.error_state;
    struct Field {
        double *value;
        int x, y, error_group, editable;
    } fields[] = {
        {&w.building_height, 364, 126, 1, 1}, {&w.building_width, 457, 383, 2, 1}, {&w.building_depth, 676, 373, 3, 1},
        {&w.area_bottom, 400, 283, 1, 1},     {&w.area_height, 400, 212, 1, 0},    {&w.area_offset, 470, 142, 2, 1},
        {&w.area_length, 509, 177, 2, 0},
    };
    for (const Field &f : fields) {
        int colour = f.editable ? BLACK_CI : DGREY_CI;
        if (error != 0 && error == f.error_group)
            colour = red;
        View_Add_Float_Edit(view, f.x, f.y, f.value, "%5.2f", FONT_FIELD, colour, f.editable ? &always_on : &never_on);
    }
}

void Draw_Free_Standing_Fields(int view)
{
    Wind_Sheet_Data &w = Wind_Work_Set;
    Wind_State.error_state = 0;
    const int grey = Nearest_RGB_Color(128, 128, 128);
    View_Add_Float_Edit(view, 524, 53, &w.base_height, "%6.2f", FONT_FIELD, BLACK_CI, &always_on);
    View_Add_List(view, 605, 219, SURFACE_LIST, FONT_LABEL, 10, 3, &w.surface, &always_on);
    Text_At(view, 505, 200, FONT_LABEL, BLACK_CI, 0, "%.2f m", w.area_length);
    Text_At(view, 600, 125, FONT_LABEL, BLACK_CI, 0, "%.2f m", w.area_height);

    Calc_Wind_Resultants();
    const int zones = Wind_State.distinct_zones;
    const double q = Peak_Velocity_Pressure(w.area_height + w.base_height);
    View_Add_Line(view, 554, 265, 554, 272 + 16 * zones, grey);
    View_Add_Line(view, 617, 265, 617, 272 + 16 * zones, grey);
    for (int i = 1; i <= zones; i++) {
        const int y = 285 + 16 * (i - 1);
        const int colour = i == w.chosen_zone ? BLACK_CI : grey;
        const double cp = Wind_State.free_cp_net[i - 1];
        Text_At(view, 390, y, FONT_TABLE_STRONG, BLACK_CI, 1, "%d)", i);
        View_Add_Radio(view, 420, y, "                   ", FONT_TABLE, BLACK_CI, i, &w.chosen_zone, &always_on);
        Text_At(view, 482, y, FONT_TABLE, colour, 1, "%6.2fm < x", Wind_State.free_boundary[i - 1]);
        Text_At(view, 490, y, FONT_TABLE, colour, 0, "<%6.2fm", Wind_State.free_boundary[i]);
        Text_At(view, 595, y, FONT_TABLE, colour, 1, "%5.2f", cp);
        Text_At(view, 705, y, FONT_TABLE_STRONG, colour, 1, "±%5.2f kN/m²", cp * q);
    }

    const int c = 285 + 16 * zones;
    const double c_fr = Wind_Friction_Coefficient(w.surface);
    const double area = w.area_length * w.area_height;
    View_Add_Text(view, 380, c + 14, "DIN EN 1991-1-4 Abs. 7.5:", FONT_TABLE, BLACK_CI, 0);
    Text_At(view, 380, c + 34, FONT_TABLE, BLACK_CI, 0, "Reibungsbeiwert c    = %.2f", c_fr);
    View_Add_Text(view, 484, c + 36, "fr", FONT_SUBSCRIPT, BLACK_CI, 0);
    View_Add_Text(view, 700, c + 36, "Längsbelastung = H/h", FONT_TABLE, BLACK_CI, 1);
    Text_At(view, 380, c + 54, FONT_TABLE, BLACK_CI, 0, "Bezugsfläche A     = %.2f m²", 2 * area);
    View_Add_Text(view, 470, c + 56, "fr", FONT_SUBSCRIPT, BLACK_CI, 0);
    Text_At(view, 700, c + 56, FONT_TABLE_STRONG, BLACK_CI, 1, "H = %.2f kN", area * 2 * c_fr * q);
}

void Draw_Results(int view, int side, int height)
{
    const int red = Nearest_RGB_Color(255, 0, 0);
    if (Wind_State.error_state != 0) {
        View_Add_Text(view, 150, height - 27, "FEHLER", FONT_HEADING, red, 0);
        View_Add_Text(view, 150, height - 12, "Berichtigen Sie bitte die rot ausgewiesenen Maße!", FONT_REQUEST, red,
                      0);
        return;
    }
    Calc_Wind_Resultants();
    const int white = Nearest_RGB_Color(255, 255, 255);
    const int teal = Nearest_RGB_Color(132, 186, 180);
    const int x1 = side == 1 ? 440 : 290, x2 = side == 1 ? 590 : 440;
    View_Add_Rectangle(view, x1, height - 50, x2, height, white);
    View_Add_Line(view, x1, height - 50, x1, height, teal);
    View_Add_Line(view, x2, height - 50, x2, height, teal);

    const int head = height - 37, row_p = height - 22, row_s = height - 8;
    const int font_long = side == 1 ? FONT_FIELD : FONT_EMPHASIS;
    const int font_trans = side == 1 ? FONT_EMPHASIS : FONT_FIELD;
    for (int x : {300, 450}) {
        View_Add_Text(view, x, row_p, "Druck:", FONT_LABEL, BLACK_CI, 0);
        View_Add_Text(view, x, row_s, "Sog:", FONT_LABEL, BLACK_CI, 0);
    }
    double long_p, long_s, trans_p, trans_s;
    Wind_Side_Results(0, &long_p, &long_s);
    Wind_Side_Results(1, &trans_p, &trans_s);
    if (!Wind_State.free_standing) {
        View_Add_Text(view, 150, head, "RESULTIERENDE", FONT_HEADING, BLACK_CI, 0);
        View_Add_Text(view, 150, row_p, "Druck:", FONT_LABEL, BLACK_CI, 0);
        View_Add_Text(view, 150, row_s, "Sog:", FONT_LABEL, BLACK_CI, 0);
        Text_At(view, 195, row_p, FONT_FIELD, BLACK_CI, 0, "%+.2f kN", Wind_State.pressure_resultant);
        Text_At(view, 195, row_s, FONT_FIELD, BLACK_CI, 0, "%+.2f kN", Wind_State.suction_resultant);
    }
    View_Add_Text(view, 300, head, "LÄNGSBELASTUNG", FONT_HEADING, BLACK_CI, 0);
    Text_At(view, 345, row_p, font_long, BLACK_CI, 0, "%+.2f kN/m", long_p);
    Text_At(view, 345, row_s, font_long, BLACK_CI, 0, "%+.2f kN/m", long_s);
    View_Add_Text(view, 450, head, "QUERBELASTUNG", FONT_HEADING, BLACK_CI, 0);
    Text_At(view, 495, row_p, font_trans, BLACK_CI, 0, "%+.2f kN/m²", trans_p);
    Text_At(view, 495, row_s, font_trans, BLACK_CI, 0, "%+.2f kN/m²", trans_s);
}

}  // namespace

void Draw_Wind_Sheet(int view, int side)
{
    Wind_Sheet_Data &w = Wind_Work_Set;
    const bool free_standing = Wind_State.free_standing != 0;

    View_Clear(view);
    View_Add_Bitmap(view, Picture(free_standing ? "WindSheet2.bmp" : "WindSheet.bmp").c_str(), 0, 0, 758, 497, -1);
    const double q_0 = Peak_Velocity_Pressure(0);
    const double q_h = Peak_Velocity_Pressure(free_standing ? w.area_height + w.base_height : w.building_height);

    if (launcher_hit)
        Launch_Wind_Program();
    launcher_hit = 0;
    View_Add_Action_Area(view, 43, 10, 193, 32, 1, &launcher_hit);
    // The launcher's title on its framed field of the picture: drawn here,
    // in the labels' font, so that it is measured where it is drawn; the
    // field's inside is laid over the picture's as a rectangle of its grey.
    View_Add_Rectangle(view, 44, 11, 192, 31, Nearest_RGB_Color(228, 228, 228));
    View_Add_Text(view, 51, 25, LAUNCHER_TITLE, FONT_LABEL, Nearest_RGB_Color(0, 51, 153), 0);

    q_b_editable = !w.qb_from_zone;
    factor_editable = !w.factor_from_altitude;
    q_ref_editable = !w.qref_from_qb;
    View_Add_List(view, 125, 72, ZONE_LIST, FONT_LABEL, 2, 4, &w.wind_zone, &always_on);
    View_Add_List(view, 196, 209, TERRAIN_LIST, FONT_LABEL, 15, WIND_TERRAIN_COUNT, &w.terrain, &always_on);
    View_Add_Checkbox(view, 34, 99, "    ", FONT_FIELD, BLACK_CI, &w.qb_from_zone, &always_on);
    View_Add_Checkbox(view, 34, 149, nullptr, FONT_FIELD, BLACK_CI, &w.factor_from_altitude, &always_on);
    View_Add_Checkbox(view, 34, 174, nullptr, FONT_FIELD, BLACK_CI, &w.qref_from_qb, &always_on);
    View_Add_Float_Edit(view, 125, 99, &w.q_b, "%5.2f", FONT_FIELD, BLACK_CI, &q_b_editable);
    View_Add_Float_Edit(view, 125, 124, &w.altitude, "%5.0f", FONT_FIELD, BLACK_CI, &always_on);
    View_Add_Float_Edit(view, 125, 149, &w.altitude_factor, "%5.3f", FONT_FIELD, BLACK_CI, &factor_editable);
    View_Add_Float_Edit(view, 125, 174, &w.q_ref, "%5.2f", FONT_FIELD, BLACK_CI, &q_ref_editable);
    View_Add_Custom(view, 62, 223, 338, 368, &w.terrain, Terrain_Picture);
    Text_At(view, 113, 403, FONT_LABEL, BLACK_CI, 0, "q(0) / q(h) = %.2f / %.2f kN/m²", q_0, q_h);

    if (free_standing)
        Draw_Free_Standing_Fields(view);
    else
        Draw_Building_Fields(view);

    int width = 0, height = 0;
    View_Size(view, &width, &height);
    const char *tips[3] = {"abbrechen", "Hilfe", "bestätigen\nund Ergebnis\nübernehmen"};
    const int strip_rows[3] = {42, 75, 108}, lefts[3] = {110, 75, 40};
    for (int k = 0; k < 3; k++)
        View_Add_Bitmap_Button(view, width - lefts[k], height - 33, 31, 32, Picture("bmp101\\Windbuts.bmp").c_str(),
                               strip_rows[k], -1, 0, tips[k], k + 1, &button_code, &always_on);

    Draw_Results(view, side, height);
    View_Finish(view);
}

namespace {

// The side's set as the tool opened with it, and the code with which a
// close that saves confirms the tool.
Wind_Sheet_Data tool_opened_with{};
const int CODE_TOOL_CONFIRM = 4;

int Wind_Tool_Has_Edits()
{
    return std::memcmp(&Wind_Work_Set, &tool_opened_with, sizeof tool_opened_with) != 0 ? 1 : 0;
}

}  // namespace

int Edit_Wind_Tool(int side, double *pressure, double *suction)
{
    if (pressure)
        *pressure = 0;
    if (suction)
        *suction = 0;
    if (!centre_placed) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
        centre_placed = true;
    }
    int left = centre_x - 383, right = centre_x + 382;
    int top = centre_y - 261, bottom = centre_y + 260;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    centre_x = left + 383;
    centre_y = top + 261;

    Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Werkzeug zur Windlastermittlung", 12, 1);
    const int escape = Add_Escape_Area_to_PS(left + 4, top + 35, right - 4, bottom - 4, 0, 2);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int view = View_Create(left + 4, top + 35, right - 4, bottom - 4, 0, 0);
    Set_Windows_Break_Button(1);

    Wind_Prepare_Area();
    // The area is the wall's loaded area, never typed: the sheet shows and
    // confirms the wall's (the side sets change only on confirmation).
    Wind_Work_Set = *Wind_Side_Set(&The_Wall_Model.wind, side);
    Wind_Work_Set.area_height = Wind_State.loaded_height;
    Wind_Work_Set.area_length = Wind_State.loaded_width;
    tool_opened_with = Wind_Work_Set;
    const int guard = Edit_Guard_Open(Wind_Tool_Has_Edits, CODE_TOOL_CONFIRM);
    button_code = 0;
    launcher_hit = 0;

    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Draw_Wind_Sheet(view, side);

    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == CODE_TOOL_CONFIRM) {
            button_code = 3;
            break;
        }
        if (code == 1 && Edit_Guard_Keep_Editing(guard))
            continue;
        if (code != 2)
            break;
        if (!View_Handle_Events(view))
            continue;
        Draw_Wind_Sheet(view, side);
        if (button_code == 1 || button_code == 3)
            break;
        if (button_code == 2) {
            Helpview("ktr101_last");
            button_code = 0;
        }
    }
    Edit_Guard_Close(guard);
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    centre_x += dx;
    centre_y += dy;
    View_Destroy(view);
    Undefine_Prop_Sheet();

    if (button_code != 3 || Wind_State.error_state != 0)
        return 0;
    Wind_Sheet_Data *set = Wind_Side_Set(&The_Wall_Model.wind, side);
    Wind_Sheet_Data *other = Wind_Side_Set(&The_Wall_Model.wind, side == 1 ? 0 : 1);
    // A side whose values the user changed holds them from now on (edited);
    // a side confirmed unchanged keeps its flag.  The other side follows
    // until it is edited itself.
    const bool changed = !Same_Wind_User_Values(Wind_Work_Set, *set);
    const int32_t was_edited = set->edited;
    *set = Wind_Work_Set;
    set->edited = changed ? 1 : was_edited;
    if (!other->edited) {
        *other = Wind_Work_Set;
        other->edited = 0;
    }
    The_Wall_Model.wind.block_refused = 0;  // the sets are the user's again
    Wind_Side_Results(side, pressure, suction);
    return 1;
}

void Wind_Sheet_Reset_For_Tests()
{
    centre_placed = false;
    centre_x = centre_y = 0;
    button_code = 0;
    launcher_hit = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("wall", Wind_Sheet_Reset_For_Tests);
