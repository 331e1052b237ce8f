// The annex selection sheet and the annex flags (see annex/nad_selection.h).
#include "annex/nad_selection.h"

#include <cstring>
#include <string>

#include "annex/active_annex.h"
#include "annex/annex_list.h"
#include "dialog/edit_guard.h"
#include "dialog/view.h"
#include "platform/gui_library.h"

namespace {

bool centre_placed = false;
int centre_x = 0, centre_y = 0;
bool colours_set = false;
int white_colour = 0, blue_colour = 0;
const char *pending = nullptr;   // name of the row clicked last
int clicked_row = 0;             // 1 + the row of a click not yet served
int always_on = 1;

enum { CODE_LIST = 1, CODE_OK = 2, CODE_BREAK = 3, CODE_HEAD = 4 };

const int FLAG_CELL_HEIGHT = 19;
const int LAST_FLAG = 19;
const int OVERFLOW_FLAG = 17;
const int NAME_WIDTH = 180;

std::string Data_Picture(const char *name)
{
    const char *data = QVSGetEnv("DATA");
    return data ? std::string(data) + "\\" + name : std::string();
}

void Draw_Cell(const std::string &strip, int index, int x, int y, int style)
{
    if (strip.empty())
        return;
    pxDrawPartialTransparentDIB(strip.c_str(), 0, FLAG_CELL_HEIGHT * index, 25, FLAG_CELL_HEIGHT * index + 18, x, y,
                                x + 24, y + 18, style, -1, 255, 251, 240);
}

int Row_Count() { return NAD_List.count < NAD_LIST_MAX ? NAD_List.count : NAD_LIST_MAX; }

}  // namespace

void Draw_NAD_Flag(int x, int y) { Draw_Cell(Data_Picture("NAD\\EuroFlags.bmp"), Get_NAD_Flag_Index(), x, y, 201); }

void NAD_Flag_Draw_Callback(int x1, int y1, int, int, void *) { Draw_NAD_Flag(x1, y1); }

void NAD_List_Flag_Callback(int x1, int y1, int, int, void *user)
{
    if (user == nullptr)
        return;
    Draw_Cell(Data_Picture("NAD\\EuroFlags.bmp"), *static_cast<const int *>(user), x1, y1, 201);
}

void Draw_Flag_Cell(int x1, int y1, int x2, int y2, int style, int flag_index)
{
    const int index = flag_index > LAST_FLAG ? OVERFLOW_FLAG : flag_index;
    pxDrawPartialTransparentDIB("NAD\\EuroFlags.bmp", 0, FLAG_CELL_HEIGHT * index, 25, FLAG_CELL_HEIGHT * index + 18,
                                x1, y1, x2, y2, style, -1, 255, 251, 240);
}

const char *Shortened_NAD_Name(const char *name)
{
    static std::string row;
    row = name ? name : "";
    Pop_RFont(RFONT_NORMAL);
    const std::string full = row;
    for (size_t keep = full.size();
         keep > 0 && Text_Prefix_Width(row.c_str(), static_cast<int>(row.size())) > NAME_WIDTH;) {
        keep--;
        row = full.substr(0, keep) + "...";
    }
    Push_RFont();
    return row.c_str();
}

void Draw_NAD_List(int view)
{
    if (!colours_set) {
        white_colour = Nearest_RGB_Color(255, 255, 255);
        blue_colour = Nearest_RGB_Color(0, 100, 150);
        colours_set = true;
    }
    if (pending) {
        Set_Active_NAD_Name(pending);
        pending = nullptr;
    }
    View_Clear(view);
    const char *active = Get_NAD_Name();
    int edge = 0;
    for (int i = 0; i < Row_Count(); i++) {
        const int y = 5 + 25 * i;
        const char *name = NAD_List.name[i];
        if (name && active && std::strcmp(name, active) == 0) {
            View_Add_Rectangle(view, 2, y - 1, 240, y + 23, white_colour);
            View_Add_Line(view, 2, y - 1, 240, y - 1, BLACK_CI);
            View_Add_Line(view, 240, y - 1, 240, y + 23, BLACK_CI);
            View_Add_Line(view, 240, y + 23, 2, y + 23, BLACK_CI);
            View_Add_Line(view, 2, y + 23, 2, y - 1, BLACK_CI);
            edge = y + 25;
        }
        View_Add_Custom(view, 5, y + 2, 220, y + 27, &NAD_List.flag_index[i], NAD_List_Flag_Callback);
        const int colour = NAD_List.file_number[i] == 0 ? blue_colour : BLACK_CI;
        View_Add_Text(view, 37, y + 14, Shortened_NAD_Name(name), RFONT_NORMAL | RFONT_BOLD, colour, 0);
        // The area writes the row's number; its name is taken when the
        // click is served, since the list owns the names.
        View_Add_Action_Area(view, 2, y - 1, 220, y + 23, i + 1, &clicked_row);
    }
    View_Scroll_Into(view, 0, edge - 35, 100, edge + 35);
    View_Finish(view);
}

namespace {

// A box naming the editor that could not be started and why.
void Editor_Not_Started(const char *program, const char *reason)
{
    Init_Message();
    Set_Message_Title("Anwendungsdokumente bearbeiten");
    Fill_Message("Das Programm zur Bearbeitung der Anwendungsdokumente");
    Fill_Message("kann nicht gestartet werden:");
    Fill_Message(program);
    Fill_Message(reason);
    Draw_Message();
}

}  // namespace

int Start_Annex_Editor()
{
    const char *exec = QVSGetEnv("EXEC");
    if (exec == nullptr || *exec == 0) {
        Editor_Not_Started("%EXEC%\\Vardex", "Die Umgebungsvariable EXEC ist nicht gesetzt.");
        return -1;
    }
    // The program's path is the installation's, never the user's; the
    // annex name goes to it as one argument, with no shell in between.
    const std::string program = std::string(exec) + "\\Vardex";
    const std::string name = Get_NAD_Name() ? Get_NAD_Name() : "";
    const char *argv[] = {program.c_str(), name.c_str(), nullptr};
    const long code = QVSSpawnv(0, program.c_str(), argv);
    if (code == -1)
        Editor_Not_Started(program.c_str(), "Das Programm ist nicht installiert oder nicht ausführbar.");
    // Rebuilt even after a failure: the editor may have written files.
    Build_NAD_List();
    return code == -1 ? -1 : 0;
}

namespace {

// The annex the sheet opened with, for the guard: a row chosen since is an
// edit that OK keeps and break undoes.
std::string opened_with_annex;

int Selection_Has_Edits()
{
    const std::string now = pending ? pending : Get_NAD_Name() ? Get_NAD_Name() : "";
    return now != opened_with_annex ? 1 : 0;
}

}  // namespace

int Edit_NAD_Selection()
{
    if (!centre_placed) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
        centre_placed = true;
    }
    Build_NAD_List();
    const std::string at_opening = Get_NAD_Name() ? Get_NAD_Name() : "";
    const int buffer_mode = pxBuff(-1);
    int x1 = centre_x - 145, x2 = centre_x + 145, y1 = centre_y - 145, y2 = centre_y + 144;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    centre_x = x1 + 145;
    centre_y = y1 + 145;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nationale Anwendungsdokumente", 16, 1);
    const int cancel = Add_Single_Button_to_PS(x1 + 16, y1 + 261, 1, CODE_BREAK, 0, &PS_BREAK_PICTURE);
    Add_Help_to_PS(x1 + 133, y1 + 261, "NAD_SELECTION_SHEET");
    Add_Single_Button_to_PS(x1 + 250, y1 + 261, 1, CODE_OK, 0, &PS_OK_PICTURE);
    Add_Single_Button_to_PS(x1 + 237, y1 + 113, 0, CODE_HEAD, 0, "...");
    Set_Windows_Break_Button(CODE_BREAK);
    opened_with_annex = at_opening;
    const int guard = Edit_Guard_Open(Selection_Has_Edits, CODE_OK);

    Add_Escape_Area_to_PS(x1 + 12, y1 + 60, x1 + 260, y2 - 37, 0, CODE_LIST);
    const int list = View_Create(x1 + 12, y1 + 60, x1 + 275, y2 - 37, 0, 1);
    const int head_area = Add_Escape_Area_to_PS(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, CODE_HEAD);
    Set_Escape_Area_to_MouseMoveEvent(head_area, 1);
    const int head = View_Create(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, 0);
    View_Set_Background(head, GetQVSColor(-1));
    View_Set_Frame(head, 0);
    int start = 0;
    View_Add_Text(head, 3, 13, "Auswahl:", RFONT_NORMAL, BLACK_CI, 0);
    const std::string buttons = Data_Picture("NAD\\Buttons.bmp");
    int never_on = 0;
    View_Add_Bitmap_Button(head, 206, 6, 42, 8, buttons.c_str(), 577, -1, 0, nullptr, 0, &start, &never_on);
    View_Add_Bitmap_Button(head, 251, 7, 9, 7, buttons.c_str(), 587, -1, 0, "Anwendungs-\ndokumente\nbearbeiten", 1,
                           &start, &always_on);

    clicked_row = 0;
    Draw_NAD_List(list);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Activate_Prop_Sheet();
    View_Finish(head);
    pxBuff(buffer_mode);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == CODE_LIST) {
            if (View_Handle_Events(list)) {
                if (clicked_row > 0 && clicked_row <= Row_Count())
                    pending = NAD_List.name[clicked_row - 1];
                clicked_row = 0;
                Draw_NAD_List(list);
            }
        } else if (code == CODE_HEAD) {
            if (View_Handle_Events(head) && start) {
                Start_Annex_Editor();
                Draw_NAD_List(list);
                start = 0;
            }
        } else if (code == CODE_BREAK && Edit_Guard_Keep_Editing(guard)) {
            continue;
        } else if (code == CODE_OK || code == CODE_BREAK) {
            Edit_Guard_Close(guard);
            centre_x += dx;
            centre_y += dy;
            View_Destroy(list);
            View_Destroy(head);
            Undefine_Prop_Sheet();
            if (code == CODE_BREAK)
                Set_Active_NAD_Name(at_opening.c_str());
            break;
        }
    }
    return Activate_NAD();
}

int Run_NAD_Selection() { return Edit_NAD_Selection(); }

namespace {

bool warning_placed = false;
int warning_x = 0, warning_y = 0;

// The sheet "Warnung": the asked name was not found, the active one took
// its place.  1 when the user asked to choose another annex.
int Show_Annex_Warning(const char *asked, const char *active)
{
    if (!warning_placed) {
        warning_x = NPIXEL_X / 2;
        warning_y = NPIXEL_Y / 2;
        warning_placed = true;
    }
    int x1 = warning_x - 130, x2 = warning_x + 130, y1 = warning_y - 112, y2 = warning_y + 112;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    warning_x = x1 + 130;
    warning_y = y1 + 112;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Warnung", 16, 1);
    const int area = Add_Escape_Area_to_PS(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, 1);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    const int view = View_Create(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, 0);
    Set_Windows_OK_Button(2);
    const int yellow = Nearest_RGB_Color(232, 232, 0);
    const int font = RFONT_TEXT_AREA | RFONT_FAINT;
    int choose = 0;
    View_Add_Text(view, 10, 20, "Das mit dem Programm verknüpfte NAD", font, BLACK_CI, 0);
    View_Add_Rectangle(view, 10, 27, 230, 42, yellow);
    View_Add_Text(view, 14, 38, asked, RFONT_TEXT_AREA | RFONT_BOLD, BLACK_CI, 0);
    View_Add_Text(view, 10, 56, "kann nicht gefunden werden.", font, BLACK_CI, 0);
    View_Add_Text(view, 10, 79, "Um die Stabilität des Programms zu", font, BLACK_CI, 0);
    View_Add_Text(view, 10, 95, "gewährleisten, wird auf das NAD", font, BLACK_CI, 0);
    View_Add_Rectangle(view, 10, 102, 230, 117, yellow);
    View_Add_Text(view, 14, 113, active, RFONT_TEXT_AREA | RFONT_BOLD, BLACK_CI, 0);
    View_Add_Text(view, 10, 131, "umgeschaltet. Wenn Sie dies", font, BLACK_CI, 0);
    View_Add_Text(view, 10, 147, "nicht wünschen, wählen Sie", font, BLACK_CI, 0);
    View_Add_Text(view, 10, 163, "bitte ein anderes NAD aus.", font, BLACK_CI, 0);
    View_Add_Bitmap_Button(view, 173, 124, 40, 41, Data_Picture("NAD\\Buttons.bmp").c_str(), 598,
                           View_Get_Background(view), 0, "Anwendungs-\ndokument\nauswählen", 1, &choose, &always_on);
    Activate_Prop_Sheet();
    View_Finish(view);
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 2)
            break;
        if (code == 1 && View_Handle_Events(view) && choose)
            break;
    }
    View_Destroy(view);
    Undefine_Prop_Sheet();
    return choose;
}

}  // namespace

int Select_NAD_By_Name(const char *name)
{
    static const char LOCAL[] = "lokale Definitionen";
    Build_NAD_List();
    Set_Active_NAD_Name(nullptr);
    if (name == nullptr) {
        Set_Active_NAD_Name("Deutschland");
        return Activate_NAD();
    }
    const bool local = std::strcmp(name, LOCAL) == 0;
    Set_Active_NAD_Name(local ? "Deutschland" : name);
    Activate_NAD();
    const char *active = Get_NAD_Name();
    if (local || (active && std::strcmp(active, name) == 0))
        return 0;
    const std::string now = active ? active : "";
    return Show_Annex_Warning(name, now.c_str()) ? Edit_NAD_Selection() : 0;
}

void NAD_Selection_Reset_For_Tests()
{
    centre_placed = false;
    centre_x = centre_y = 0;
    colours_set = false;
    pending = nullptr;
    clicked_row = 0;
    warning_placed = false;
    warning_x = warning_y = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("annex", NAD_Selection_Reset_For_Tests);
