// The action manager dialog (actions/manager/manager_dialog.h).
#include "actions/manager/manager_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "actions/action_checks.h"
#include "actions/manager/action_tree.h"
#include "actions/manager/field_edits.h"
#include "actions/folder_ops.h"
#include "actions/host_hooks.h"
#include "actions/manager/load_schemes.h"
#include "actions/manager/manager_commands.h"
#include "actions/manager/object_sheets.h"
#include "actions/manager/panel_reactions.h"
#include "actions/manager/property_panels.h"
#include "actions/wizard/wizard.h"
#include "common/text_screen.h"
#include "platform/gui_library.h"
#include "platform/widget_library.h"

namespace {

int centre_x = -1, centre_y = -1;
TreeView_Geometry geometry{};

// The buttons: 32 x 25 pixels each, their pictures in the strip the sheet
// draws under them (Einwbuts.bmp), which each takes as its coloured
// layout; greyed while inactive.  The strip holds the import button's
// picture beyond the others.
struct Button {
    int x, code;
    const char *tooltip;
    int handle;
};
Button buttons[] = {
    {11, CODE_SCHEMES, "speichern und laden", 0},
    {47, CODE_NEW_ACTION, "eine neue\nEinwirkung\nhinzufügen", 0},
    {83, CODE_NEW_FOLDER, "einen neuen\nLastfallordner\nhinzufügen", 0},
    {119, CODE_NEW_LOAD_CASE, "einen neuen\nLastfall\nhinzufügen", 0},
    {155, CODE_NEW_IMPERFECTION, "eine neue\nImperfektion\nhinzufügen", 0},
    {202, CODE_ANNOTATION, "benutzerdefinierte\nAnmerkungen", 0},
    {238, CODE_DELETE, "Objekt löschen", 0},
    {284, CODE_VIEW_OPTIONS, "Darstellungseigenschaften\nder Einwirkungsattribute", 0},
    {320, CODE_OVERVIEW, "aktuelle\nLastfalleigenschaften\nim Überblick", 0},
    {356, CODE_RENUMBER, "Objekte neu\ndurchnumerieren", 0},
    {392, CODE_GROUP_NAMES, "Bezeichnungen der\nalternativen\nLastfallgruppen\nbearbeiten", 0},
    {428, CODE_CHECK, "Zustand überprüfen", 0},
    {476, CODE_CANCEL, "Bearbeitung\nabbrechen", 0},
    {512, CODE_HELP, "Hilfe", 0},
    {548, CODE_FINISH, "Bearbeitung\nbeenden", 0},
    {585, CODE_IMPORT, "Lastfälle importieren", 0},
};
// A button's place: a picture of 24 x 17 pixels makes it 32 x 25 wide;
// its pixels are none, the strip gives the face.
const unsigned char BUTTON_PLACE_BITS[17 * 3] = {};
const PS_Picture BUTTON_PLACE = {24, 17, 3, BUTTON_PLACE_BITS};
// The strip's width without and with the import button's picture.
const int STRIP_WIDTH = 576, STRIP_WIDTH_IMPORT = 609, STRIP_HEIGHT = 33;

bool Recomputed(int code)
{
    switch (code) {
    case CODE_NEW_LOAD_CASE:
    case CODE_DELETE:
    case CODE_RENUMBER:
    case CODE_NEW_FOLDER:
    case CODE_OVERVIEW:
    case CODE_CHECK:
    case CODE_ANNOTATION: return true;
    default: return false;
    }
}

void Set_Activities(bool all)
{
    for (Button &b : buttons)
        if (b.handle && (all || Recomputed(b.code)))
            Change_Activity_PS(b.handle, Manager_Button_Activity(b.code));
}

// The sheet of the tree's selection, by its picture.
void Show_Selection()
{
    TreeView_Item *item = Action_Tree_View ? getTreeViewSelection(Action_Tree_View) : nullptr;
    if (item)
        showTreeViewElement(Action_Tree_View, item, 1);
    if (!item) {
        Show_Manager_Hint();
        return;
    }
    switch (item->picture) {
    case PICTURE_ACTION: Show_Action_Panel(static_cast<Action_Record *>(item->object)); break;
    case PICTURE_LOAD_CASE:
    case PICTURE_LOAD_CASE_WITHOUT_ACTION:
    case PICTURE_MARKED_LOAD_CASE: Show_Load_Case_Panel(static_cast<Load_Case_Record *>(item->object)); break;
    case PICTURE_IMPERFECTION: Show_Imperfection_Panel(static_cast<Imperfection_Record *>(item->object)); break;
    case PICTURE_FOLDER: Show_Folder_Panel(static_cast<Load_Case_Folder_Record *>(item->object)); break;
    case PICTURE_UNASSIGNED_GROUP: Show_Unassigned_Folder_Info(); break;
    default: Show_Manager_Hint(); break;
    }
}

std::string Private_Picture(const char *name)
{
    const char *folder = CurOb_Privat_Datapath();
    return std::string(folder ? folder : ".") + "/" + name;
}

void Draw_Checks_Notice(int left, int top)
{
    pxDrawTransparentDIB(Private_Picture("infospot.bmp").c_str(), left + 532, top + 85, left + 513, top + 125, 201, -1,
                         0, 255, 255);
    Draw_Funny_Text_to_PS(left + 364, top + 135, "Es sind bereits Nachweise definiert!", 0x1000, 2);
    Draw_Funny_Text_to_PS(left + 365, top + 135, "Es sind bereits Nachweise definiert!", 0x1000, 2);
    const char *const lines[] = {"Wenn Sie bei den Einwirkungen und",        "Lastfällen strukturelle oder inhaltliche",
                                 "Änderungen vornehmen, sollten Sie die",    "Extremalbildungsvorschriften und",
                                 "Lastkollektive der bereits beschriebenen", "Nachweise überprüfen."};
    for (int i = 0; i < 6; ++i)
        Draw_Funny_Text_to_PS(left + 364, top + 155 + 15 * i, lines[i], 0x1000, 2);
}

// The element one row above or below the selection, shown with its sheet.
void Step_Selection(int rows)
{
    if (!Action_Tree_View)
        return;
    TreeView_Item *at = getTreeViewSelection(Action_Tree_View);
    TreeView_Item *to = at ? getTreeViewElementAtPosition(Action_Tree_View, at, rows) : nullptr;
    if (!to)
        return;
    Action_Tree_Callback(Action_Tree_View, to, TREE_EVENT_SELECT, nullptr);
    showTreeViewElement(Action_Tree_View, to, 1);
}

// The sheet's corners as drawn, and how far the user has moved it since.
struct Manager_Frame {
    int left, top, right, bottom;
    int dx, dy;
};

enum { DELETE_KEY = 339, UP_KEY = 328, DOWN_KEY = 336 };

// The centre kept from the last run, the screen's centre the first time.
void Place_Manager()
{
    if (centre_x < 0) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
    }
}

// The args of this call (or the defaults) in force: the current keys, the
// protected keys, and the lists of display norms, group modes and folder
// kinds or their defaults.
void Take_Manager_Args(const Action_Manager_Args *args)
{
    Manager_Dialog.args = args ? *args : Default_Manager_Args();
    Action_Manager_Args &a = Manager_Dialog.args;
    Set_Args_In_Force(&a);
    Set_Current_Action_Key(a.current_action_key);
    Set_Current_Load_Case_Key(a.current_load_case_key);
    Set_Current_Imperfection_Key(a.current_imperfection_key);
    if (!(a.flags & ARGS_PROTECTED_KEYS))
        a.protected_action_key = a.protected_load_case_key = a.protected_imperfection_key = -1;
    static int default_norms[6] = {0, 1, 2, 3, 4, 5};
    static int default_modes[2] = {GROUP_ADDITIVE, GROUP_ALTERNATIVE};
    static int default_kinds[3] = {FOLDER_ADDITIVE, FOLDER_ALTERNATIVE, FOLDER_BRIDGE};
    if (!(a.flags & ARGS_DISPLAY_NORM_LIST) || !a.display_norms) {
        a.display_norms = default_norms;
        a.display_norm_count = 6;
        a.flags |= ARGS_DISPLAY_NORM_LIST;
    }
    if (!(a.flags & ARGS_GROUP_MODE_LIST) || !a.group_modes) {
        a.group_modes = default_modes;
        a.group_mode_count = 2;
    }
    if (!(a.flags & ARGS_FOLDER_KIND_LIST) || !a.folder_kinds) {
        a.folder_kinds = default_kinds;
        a.folder_kind_count = 3;
    }
    Set_Panel_Choice_Lists(a.group_modes, std::max(a.group_mode_count, 0), a.folder_kinds,
                           std::max(a.folder_kind_count, 0));
}

// The display norm within the allowed list (its first when it is not).
void Allow_Display_Norm(const Action_Manager_Args &a)
{
    bool allowed = false;
    for (int i = 0; i < a.display_norm_count; ++i)
        allowed = allowed || a.display_norms[i] == display_norm;
    if (!allowed)
        display_norm = a.display_norm_count > 0 ? a.display_norms[0] : -1;
}

// The sheet "Verwaltung der Einwirkungen", the whole screen or around the
// kept centre.
Manager_Frame Open_Manager_Sheet(unsigned flags)
{
    Manager_Frame f{};
    if (flags & ARGS_FULL_SCREEN) {
        f.left = 0;
        f.top = 0;
        f.right = NPIXEL_X - 1;
        f.bottom = NPIXEL_Y - 1;
        Define_Prop_Sheet(f.left, f.top, f.right, f.bottom, 0, 0, "Verwaltung der Einwirkungen", 130, -1);
        pxFgc(MENUE_CI);
        pxRect(f.left, f.top, f.right, f.bottom);
        f.top -= 30;
    } else {
        f.left = centre_x - 315;
        f.top = centre_y - 265;
        f.right = centre_x + 314;
        f.bottom = centre_y + 264;
        Check_Prop_Sheet_Frames(&f.left, &f.top, &f.right, &f.bottom);
        centre_x = f.left + 315;
        centre_y = f.top + 265;
        Define_Prop_Sheet(f.left, f.top, f.right, f.bottom, 1, 0, "Verwaltung der Einwirkungen", 130, 1);
    }
    Prop_Sheet_Displacement(&f.dx, &f.dy);
    return f;
}

// The frame of the right-hand area, the button strip and the buttons (the
// import button only when the host installed its routine).
void Add_Button_Strip(const Manager_Frame &f)
{
    Draw_Funny_Area_to_PS(4, f.left + 333, f.top + 71, f.left + 619, f.top + 520, 0);
    const bool import = Manager_Settings.import_callback != nullptr;
    // The strip at its own size (the sheet ends at right - 10 with the
    // import button), so that each button takes its picture unscaled.
    const int strip_width = std::min(import ? STRIP_WIDTH_IMPORT : STRIP_WIDTH, f.right - 10 - (f.left + 10) + 1);
    pxDrawPartialTransparentDIB(Private_Picture("Einwbuts.bmp").c_str(), 0, 0, strip_width - 1, STRIP_HEIGHT - 1,
                                f.left + 10, f.top + 38, f.left + 10 + strip_width - 1, f.top + 38 + STRIP_HEIGHT - 1,
                                201, -1, 192, 192, 192);
    for (Button &b : buttons) {
        b.handle = 0;
        if (b.code == CODE_IMPORT && !import)
            continue;
        b.handle = Add_Single_Button_to_PS(f.left + b.x, f.top + 38, 1, b.code, 0, &BUTTON_PLACE);
        Set_Button_Style(b.handle, 1, b.tooltip);
    }
    Set_Activities(true);
}

void Define_Object_Panels(const Manager_Frame &f)
{
    Manager_Dialog.origin_x = f.left + 72;
    Manager_Dialog.origin_y = f.top;
    Define_Action_Panel(f.left + 72, f.top);
    Define_Folder_Panel(f.left + 72, f.top);
    Define_Load_Case_Panel(f.left + 72, f.top);
    Define_Imperfection_Panel(f.left, f.top);
}

// The tree of the load structure built and shown in its area, on the
// manager's background colour.
void Show_Action_Tree(const Manager_Frame &f, const TreeView_Colours &saved_colours)
{
    Build_Action_Tree(1);
    geometry = TreeView_Geometry{};
    geometry.flags = 0x4AC60 | 0x8000;
    geometry.x1 = f.left + 11;
    geometry.y1 = f.top + 71;
    geometry.x2 = f.left + 324;
    geometry.y2 = f.bottom - 10;
    geometry.cx = geometry.px = (geometry.x1 + geometry.x2) / 2;
    geometry.cy = geometry.py = (geometry.y1 + geometry.y2) / 2;
    geometry.code = 48;
    geometry.callback = Action_Tree_Callback;
    if (Action_Tree_View) {
        TreeView_Colours colours = saved_colours;
        colours.background = Nearest_Color_Index(255, 251, 240);
        setTreeViewColours(&colours);
        activateTreeView(Action_Tree_View, &geometry);
        setTreeViewActivity(Action_Tree_View, 1);
    }
}

// The sheet's break, move and key codes set and the sheet activated, with
// the notice that checks are defined already.
void Activate_Manager_Sheet(const Manager_Frame &f)
{
    Set_Windows_Break_Button(CODE_CANCEL);
    Set_MoveButton_ReturnCode(CODE_MOVED);
    Set_KeyboardBreakEvent_to_PS(CODE_KEY);
    Set_ShortKeyOK_Returnvalue(CODE_FINISH);
    Activate_Prop_Sheet();
    if (Count_Checks() > 0)
        Draw_Checks_Notice(f.left, f.top);
}

// The selection's sheet shown.  An empty structure gets its first shape
// from the wizard; the action choices follow the norm it leaves.
void Show_First_Object()
{
    Show_Selection();
    if (!Actions.first) {
        Run_Load_Structure_Wizard();
        Set_Action_Choice_Texts(0);
        Show_Selection();
    }
}

// The host's loads read in, the tree built anew.
void Import_Load_Cases()
{
    if (!Manager_Settings.import_callback)
        return;
    Manager_Settings.import_callback();
    Remove_Tree_Items(0);
    Build_Action_Tree(0);
    if (Action_Tree_View)
        redrawTreeView(Action_Tree_View);
}

// The tree follows the sheet the user moved, its pointer kept inside.
void Move_Tree(const Manager_Frame &f)
{
    geometry.flags &= ~0x8000;
    const int w = geometry.x2 - geometry.x1, h = geometry.y2 - geometry.y1;
    geometry.x1 = f.left + f.dx + 11;
    geometry.y1 = f.top + f.dy + 71;
    geometry.x2 = geometry.x1 + w;
    geometry.y2 = geometry.y1 + h;
    geometry.cx = (geometry.x1 + geometry.x2) / 2;
    geometry.cy = (geometry.y1 + geometry.y2) / 2;
    if (geometry.flags & 1) {
        geometry.px = std::clamp(geometry.px, geometry.x1, geometry.x2);
        geometry.py = std::clamp(geometry.py, geometry.y1, geometry.y2);
    } else {
        geometry.px = geometry.cx;
        geometry.py = geometry.cy;
    }
    if (Action_Tree_View)
        redrawTreeViewEx(Action_Tree_View, &geometry);
}

void Key_Command()
{
    if (hitkey() < 0)
        return;
    const int key = getkey();
    if (key == DELETE_KEY)
        actions::Delete_Current_Object();
    else if (key == UP_KEY)
        Step_Selection(-1);
    else if (key == DOWN_KEY)
        Step_Selection(1);
}

// One button or key of the sheet carried out: 0 for the break, 1 for the
// end, -1 to go on editing.
int Manager_Command(int code, const Manager_Frame &f)
{
    switch (code) {
    case CODE_SCHEMES: Exchange_Load_Schemes(); break;
    case CODE_NEW_ACTION: New_Action_Command(); break;
    case CODE_NEW_LOAD_CASE: New_Load_Case_Command(); break;
    case CODE_NEW_IMPERFECTION: New_Imperfection_Command(); break;
    case CODE_DELETE: actions::Delete_Current_Object(); break;
    case CODE_RENUMBER: Renumber_Objects(); break;
    case CODE_NEW_FOLDER: New_Folder_Command(); break;
    case CODE_OVERVIEW: Show_Load_Case_Overview(); break;
    case CODE_CHECK: Check_Actions(); break;
    case CODE_CANCEL: return 0;
    case CODE_HELP: Helpview(Manager_Settings.help_key); break;
    case CODE_FINISH: return 1;
    case CODE_IMPORT: Import_Load_Cases(); break;
    case CODE_GROUP_NAMES: Edit_Group_Names(); break;
    case CODE_MOVED: Move_Tree(f); break;
    case CODE_KEY: Key_Command(); break;
    case CODE_VIEW_OPTIONS: Edit_View_Options(); break;
    case CODE_ANNOTATION: Annotate_Current_Object(); break;
    default: break;
    }
    return -1;
}

// The sheet's edits until the user leaves: the tree's events, the panels'
// field edits and the buttons.
int Edit_Manager_Sheet(const Manager_Frame &f)
{
    int result = -1;
    while (result < 0) {
        Set_Activities(false);
        const int code = Edit_Prop_Sheet();
        Manager_Dialog.origin_x = f.left + 72 + f.dx;
        Manager_Dialog.origin_y = f.top + f.dy;
        if (code > 47) {
            if (Action_Tree_View)
                updateTreeView(Action_Tree_View, code);
        } else if (code >= 19) {
            Handle_Field_Edit(code);
        } else {
            result = Manager_Command(code, f);
        }
    }
    return result;
}

// The keys of this run dropped from the kept args; the caller's lists are
// not kept beyond the call.
void Forget_Manager_Run()
{
    Manager_Dialog.delete_lock = 0;
    Manager_Dialog.args.flags &= ~ARGS_LOAD_CASE_NEEDS_CURRENT;
    Manager_Dialog.args.protected_action_key = Manager_Dialog.args.protected_load_case_key =
        Manager_Dialog.args.protected_imperfection_key = -1;
    Manager_Dialog.args.display_norms = nullptr;
    Manager_Dialog.args.group_modes = nullptr;
    Manager_Dialog.args.folder_kinds = nullptr;
}

}  // namespace

void Reset_Manager_Dialog() { centre_x = centre_y = -1; }

int Manage_Actions_Default() { return Manage_Actions(nullptr); }

int Manage_Actions(Action_Manager_Args *args)
{
    Place_Manager();
    TreeView_Colours saved_colours{};
    getTreeViewColours(&saved_colours);
    Take_Manager_Args(args);
    Allow_Display_Norm(Manager_Dialog.args);
    Manager_Dialog.delete_lock = 0;
    Manager_Dialog.unassigned_selected = 0;

    const Manager_Frame frame = Open_Manager_Sheet(Manager_Dialog.args.flags);
    Add_Button_Strip(frame);
    Define_Object_Panels(frame);
    Show_Action_Tree(frame, saved_colours);
    Refresh_Pattern_Counts();
    Activate_Manager_Sheet(frame);
    Show_First_Object();
    Derive_Duration_Classes();

    const int result = Edit_Manager_Sheet(frame);

    centre_x += frame.dx;
    centre_y += frame.dy;
    Warn_Load_Case_Limit();
    Remove_Tree_Items(0);
    Undefine_Prop_Sheet();
    if (result == 1 && args) {
        args->current_action_key = Current_Action_Key();
        args->current_load_case_key = Current_Load_Case_Key();
        args->current_imperfection_key = Current_Imperfection_Key();
    }
    Forget_Manager_Run();
    setTreeViewColours(&saved_colours);
    return result;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Manager_Dialog);
