// The commands of the manager dialog (actions/manager/manager_commands.h).
#include "actions/manager/manager_commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "actions/manager/action_tree.h"
#include "actions/folder_ops.h"
#include "actions/manager/object_sheets.h"
#include "actions/manager/property_panels.h"
#include "actions/manager/modal_sheet.h"
#include "dialog/comment_editor.h"
#include "platform/gui_library.h"

namespace {

// Carries out the commands of the manager dialog: says which buttons are active, creates and
// deletes actions, folders, load cases and imperfections, and opens the editor for annotations. A
// creating command works out the place of the new object from the current one, fills the record,
// sets the current keys, rebuilds the tree and then shows the tree item and the panel. Deleting
// goes the other way: the tree items are removed first, then the records, and a neighbour is shown
// instead. A record's tree item is usable for display after the rebuild, not before. The state
// kept here is the centre of the warning sheet, -1 until it is first placed.
int warning_x = -1, warning_y = -1;

// Takes the number of a bit, not a mask: Flag(2) tests the value 4.
bool Flag(int bit) { return (Manager_Dialog.args.flags >> bit & 1) != 0; }

// Starts at 0, so an empty list gives 0 and the first object created gets number 1. Gaps are not
// filled: after 1, 2 and 7 comes 8.
template <class Record>
int Highest_Number(Record *first)
{
    int highest = 0;
    for (Record *r = first; r; r = r->next)
        if (r->number > highest)
            highest = r->number;
    return highest;
}

bool Allowed(const std::vector<int> &list, int value)
{
    for (int v : list)
        if (v == value)
            return true;
    return false;
}

// The name field of the shown sheet takes the input focus.
void Focus(int field)
{
    // A handle of 0 stands for no field, and the focus stays where it is.
    if (!field)
        return;
    Quick_Mark_Next_WinTextBuffer(field);
}

void Show_Item(void *item)
{
    if (Action_Tree_View && item)
        showTreeViewElement(Action_Tree_View, static_cast<TreeView_Item *>(item), 1);
}

// Kinds 0 to 3 are actions, folders, load cases and imperfections. The same numbers are used for
// the button's activity and in Annotate_Current_Object, so that both follow one setting.
bool Annotations(int kind)
{
    const Manager_Module_Settings &s = Manager_Settings;
    return (kind == 0   ? s.annotate_actions
            : kind == 1 ? s.annotate_folders
            : kind == 2 ? s.annotate_load_cases
                        : s.annotate_imperfections) != 0;
}

}  // namespace

void Reset_Manager_Commands() { warning_x = warning_y = -1; }

// Discards the tree and builds it from the records. The item passed in was fetched by the caller
// before the rebuild; that is why the commands here pass null and call Show_Item afterwards with
// the item the record has then. The value of pxBuff found at the start is put back at the end.
void Refresh_Action_Tree(void *item)
{
    const int mode = pxBuff(-1);
    Remove_Tree_Items_And_Redraw();
    Build_Action_Tree(0);
    if (Action_Tree_View)
        redrawTreeView(Action_Tree_View);
    Show_Item(item);
    pxBuff(mode);
}

// Returns 1 for active and -1 for inactive; 0 is left for unknown codes and for the import without
// a callback. The flags of the host forbid: a set bit switches its button off.
int Manager_Button_Activity(int code)
{
    auto on = [](bool active) { return active ? 1 : -1; };
    // An imperfection does not count, since it offers no place for a load case.
    const bool some_current = Current_Action || Current_Load_Case || Current_Folder;
    switch (code) {
    case CODE_SCHEMES: return on(!Flag(0));
    case CODE_NEW_ACTION: return on(!Flag(1));
    case CODE_NEW_FOLDER: return on(!Flag(10));
    // Bit 2 forbids new load cases altogether, while bit 7 asks for a current action, folder or
    // load case to put them in.
    case CODE_NEW_LOAD_CASE: return on(!Flag(2) && (!Flag(7) || some_current));
    case CODE_NEW_IMPERFECTION: return on(!Flag(3) && manager_flags != 0);
    case CODE_ANNOTATION:
        return on((Current_Action && Annotations(0)) || (Current_Folder && Annotations(1)) ||
                  (Current_Load_Case && Annotations(2)) || (Current_Imperfection && Annotations(3)));
    case CODE_DELETE: return on(!Manager_Dialog.delete_lock);
    case CODE_VIEW_OPTIONS: {
        const Action_Manager_Args &a = Manager_Dialog.args;
        // With the list flag set, the host's own count of norms is used, otherwise 6. A choice
        // needs at least two, so a list of one norm makes the button inactive.
        int count = (a.flags & ARGS_DISPLAY_NORM_LIST) ? a.display_norm_count : 6;
        return on(count >= 2);
    }
    case CODE_OVERVIEW:
    case CODE_CHECK: return on(Load_Cases.count > 0);
    case CODE_RENUMBER: return on(Actions.count + Load_Cases.count + Imperfections.count > 0);
    case CODE_GROUP_NAMES:
    case CODE_CANCEL:
    case CODE_HELP:
    case CODE_FINISH: return 1;
    case CODE_IMPORT: return Manager_Settings.import_callback ? 1 : 0;
    default: return 0;
    }
}

// The highest number is taken before the new record joins the list, and the record gets the next
// one. It becomes the current object with its panel open and its name field in focus.
Action_Record *New_Action_Command()
{
    const int highest = Highest_Number(Actions.first);
    Action_Record *a = New_Action();
    if (!a)
        return nullptr;
    a->host_key = ++Action_Key_Counter;
    a->number = highest + 1;
    Set_Padded_Name(a->name, ACTION_NAME_WIDTH, "neue Einwirkung");
    // The count already includes the new record, so 1 means that it is the first action: that one
    // starts as permanent, later ones as variable.
    a->type_code = Actions.count == 1 ? ACTION_PERMANENT : ACTION_VARIABLE;
    a->psi_category = Manager_Settings.last_category;
    a->tree_flags = TREE_ITEM_OPEN;
    a->tree_item = nullptr;
    // A key of -1 means that there is no current object of that kind.
    Set_Current_Action_Key(a->host_key);
    Set_Current_Load_Case_Key(-1);
    Set_Current_Imperfection_Key(-1);
    Refresh_Action_Tree(a->tree_item);
    Show_Item(a->tree_item);
    Show_Action_Panel(a);
    Focus(Action_Panel.name_field);
    return a;
}

// The new load case goes where the user stands: directly into the current action, beside the
// current load case in the same folder, or into the current folder. With none of them it has no
// action and belongs to the unassigned ones.
Load_Case_Record *New_Load_Case_Command()
{
    const int highest = Highest_Number(Load_Cases.first);
    Action_Record *action = nullptr;
    Load_Case_Folder_Record *folder = nullptr;
    if (Current_Action) {
        action = Current_Action;
    } else if (Current_Load_Case) {
        action = Current_Load_Case->action;
        folder = Current_Load_Case->folder;
    } else if (Current_Folder) {
        action = Current_Folder->action;
        folder = Current_Folder;
    }
    Load_Case_Record *c = New_Load_Case();
    if (!c)
        return nullptr;
    c->number = highest + 1;
    c->host_key = ++Load_Case_Key_Counter;
    Set_Padded_Name(c->name, ACTION_NAME_WIDTH, "neuer Lastfall");
    c->action = action;
    c->folder = folder;
    const std::vector<int> &modes = Panel_Group_Modes();
    // The mode used last is offered again if the panel permits it now; otherwise the first
    // permitted one is taken, or GROUP_NO_MODE when the list is empty.
    c->group_mode = Allowed(modes, Manager_Settings.last_group_mode) ? Manager_Settings.last_group_mode
                    : modes.empty()                                  ? GROUP_NO_MODE
                                                                     : modes.front();
    // The letter group matters for GROUP_ALTERNATIVE alone and is 1 elsewhere. As both values are
    // stored as the last used ones below, a load case of another mode also sets the remembered
    // letter back to 1.
    c->letter_group = c->group_mode == GROUP_ALTERNATIVE ? Manager_Settings.last_letter_group : 1;
    Manager_Settings.last_group_mode = c->group_mode;
    Manager_Settings.last_letter_group = c->letter_group;
    // The action's key is set along with the load case's own, unlike for a new action, where the
    // load case key is cleared.
    Set_Current_Action_Key(action ? action->host_key : -1);
    Set_Current_Load_Case_Key(c->host_key);
    Set_Current_Imperfection_Key(-1);
    Refresh_Action_Tree(nullptr);
    Show_Item(c->tree_item);
    Show_Load_Case_Panel(c);
    Focus(Load_Case_Panel.name_field);
    return c;
}

// An imperfection belongs to no action or folder, so no place is looked for and the other two keys
// are cleared. It starts as a manual one with an empty table.
Imperfection_Record *New_Imperfection_Command()
{
    const int highest = Highest_Number(Imperfections.first);
    Imperfection_Record *m = New_Imperfection();
    if (!m)
        return nullptr;
    m->number = highest + 1;
    m->host_key = ++Imperfection_Key_Counter;
    Set_Padded_Name(m->name, ACTION_NAME_WIDTH, "neue Imperfektion");
    m->imperfection_type = IMPERFECTION_MANUAL;
    // Count and pointer go together: no rows, no table.
    m->row_count = 0;
    m->rows = nullptr;
    m->host_value = 1;
    m->eigenmode = 1;
    m->extra_eccentricity = 0;
    m->creep_coefficient = 2.5;
    Set_Current_Action_Key(-1);
    Set_Current_Load_Case_Key(-1);
    Set_Current_Imperfection_Key(m->host_key);
    Refresh_Action_Tree(nullptr);
    Show_Item(m->tree_item);
    Show_Imperfection_Panel(m);
    Focus(Imperfection_Panel.name_field);
    return m;
}

// A folder needs an action, so without any the command ends with a message. With no current object
// the first action is used. A current folder becomes the parent, while a current load case gives
// its own folder as parent, so the new one lies beside it.
Load_Case_Folder_Record *New_Folder_Command()
{
    if (!Actions.first) {
        Init_Message();
        Fill_Message("Erzeugen Sie bitte zunächst eine Einwirkung");
        Draw_Message();
        return nullptr;
    }
    Action_Record *action = Actions.first;
    Load_Case_Folder_Record *parent = nullptr;
    if (Current_Action) {
        action = Current_Action;
    } else if (Current_Folder) {
        action = Current_Folder->action;
        parent = Current_Folder;
    } else if (Current_Load_Case) {
        action = Current_Load_Case->action;
        parent = Current_Load_Case->folder;
    }
    Load_Case_Folder_Record *f = New_Load_Case_Folder();
    if (!f)
        return nullptr;
    Set_Padded_Name(f->name, FOLDER_NAME_WIDTH, "Ordner für Lastfälle");
    f->action = action;
    f->parent = parent;
    const std::vector<int> &kinds = Panel_Folder_Kinds();
    f->kind = Allowed(kinds, Manager_Settings.last_folder_kind) ? Manager_Settings.last_folder_kind
              : kinds.empty()                                   ? FOLDER_NO_KIND
                                                                : kinds.front();
    // Comes after the choice above and overrides it: under display_norm 5 the kind is
    // FOLDER_BRIDGE whatever was used last or is permitted.
    if (display_norm == 5)
        f->kind = FOLDER_BRIDGE;
    f->tree_flags = TREE_ITEM_OPEN;
    f->tree_item = nullptr;
    // The action may be null here, when it was taken from a load case without one.
    Set_Current_Action_Key(action ? action->host_key : -1);
    Set_Current_Load_Case_Key(-1);
    Set_Current_Imperfection_Key(-1);
    Refresh_Action_Tree(nullptr);
    Show_Item(f->tree_item);
    Show_Folder_Panel(f);
    Focus(Folder_Panel.name_field);
    return f;
}

// Returns 0 to keep the load case, another value to delete it. How it asks depends on what is
// known of the load patterns: a general warning without the callback, a plain question for a count
// of 0, and a sheet naming the count otherwise.
int Confirm_Delete_Load_Case()
{
    Load_Case_Record *c = Current_Load_Case;
    if (!Get_Load_Pattern_Callback()) {
        Init_Message();
        Set_Message_Title("Warnung");
        Set_Message_Symbol(2, 1, 5, 5);
        for (const char *line : {"aktuellen Lastfall löschen?", " ", "Wenn diesem Lastfall bereits",
                                 "Lastbilder zugeordnet sind,", "werden diese automatisch", "mitgelöscht!"})
            Fill_Message(line);
        return Answer_is_Yes(1);
    }
    if (!c || c->pattern_count == 0) {
        Init_Message();
        Set_Message_Title("Nachfrage");
        Fill_Message("aktuellen Lastfall löschen?");
        return Answer_is_Yes(1);
    }
    // Centred on the screen the first time; later the sheet opens at the centre kept from the last
    // time.
    if (warning_x < 0) {
        warning_x = NPIXEL_X / 2;
        warning_y = NPIXEL_Y / 2;
    }
    int x1 = warning_x - 119, y1 = warning_y - 139, x2 = warning_x + 119, y2 = warning_y + 138;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    warning_x = (x1 + x2) / 2;
    warning_y = (y1 + y2) / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Warnung", 2, 1);
    std::string picture = std::string(CurOb_Privat_Datapath() ? CurOb_Privat_Datapath() : "") + "/del_lpic.bmp";
    pxDrawPartialTransparentDIB(picture.c_str(), 0, 0, -1, -1, x1 + 16, y1 + 46, x1 + 229, y1 + 169, 201, -1, 255, 0,
                                0);
    // The longest text, with an int of 11 characters, takes 28 bytes with its NUL.
    char patterns[40];
    if (c->pattern_count == 1)
        std::snprintf(patterns, sizeof patterns, "ist noch ein Lastbild");
    else
        std::snprintf(patterns, sizeof patterns, "sind %d Lastbilder", c->pattern_count);
    const struct {
        int x, y;
        const char *text;
    } bold[] = {{65, 133, "Dem Lastfall"}, {65, 150, patterns}, {65, 166, "zugeordnet!"}};
    // Drawn twice, one pixel apart, which makes the lines look bold.
    for (const auto &b : bold)
        for (int dx : {0, 1})
            Draw_Funny_Text_to_PS(x1 + b.x + dx, y1 + b.y, b.text, 0x1000, 0);
    Draw_Funny_Text_to_PS(x1 + 32, y1 + 193, "Beim Löschen eines Lastfalles", 0x1000, 0);
    Draw_Funny_Text_to_PS(x1 + 41, y1 + 209, "werden die Lastbilder auto-", 0x1000, 0);
    Draw_Funny_Text_to_PS(x1 + 58, y1 + 225, "matisch mit gelöscht!", 0x1000, 0);
    Add_Single_Button_to_PS(x1 + 86, y1 + 236, 1, 1, 0, &PS_BREAK_PICTURE);
    Add_Single_Button_to_PS(x1 + 128, y1 + 236, 1, 2, 0, "X");
    msStCu(x1 + 94, y1 + 244);
    const int code = Run_Moved_Sheet(&warning_x, &warning_y);
    // The break button has code 1 and the X button code 2, so they give 0 and 1, like a yes-or-no
    // answer.
    return code - 1;
}

// Serves the first current object found, in the order action, folder, load case, imperfection, and
// at last the selected group of unassigned load cases. Before anything changes, the four object
// branches ask the user. The neighbour to show next is the following record or, at the end of the
// list, the previous one; it must be fetched while the deleted record still exists.
void actions::Delete_Current_Object()
{
    if (Action_Record *a = Current_Action) {
        Init_Message();
        Fill_Message("aktuelle Einwirkung löschen?");
        if (!Answer_is_Yes(1))
            return;
        Remove_Tree_Items(0);
        Action_Record *next = a->next ? a->next : a->previous;
        Hide_Action_Panel();
        // Has to come before the folders are deleted: a load case that still pointed to one of
        // them would go with the folder's contents.
        for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
            if (c->action == a) {
                c->action = nullptr;
                c->folder = nullptr;
            }
        // The action's folders go with their contents; its own load cases
        // lost their folder above and stay as load cases without action.
        for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f;) {
            Load_Case_Folder_Record *after = f->next;
            if (f->action == a && !f->parent) {
                Delete_Folder_Contents(f);
                // Fetched anew, because deleting the contents may have removed the very record
                // that followed, for instance a subfolder. The pointer from before would then lead
                // to a freed record.
                after = f->next;
                Delete_Folder(f);
            }
            f = after;
        }
        for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f;) {  // any left (a host's odd parent)
            Load_Case_Folder_Record *after = f->next;
            if (f->action == a) {
                // Folders that name this one as parent become top-level ones first, so that no
                // parent pointer is left to a deleted record.
                for (Load_Case_Folder_Record *o = Load_Case_Folders.first; o; o = o->next)
                    if (o->parent == f)
                        o->parent = nullptr;
                Delete_Folder(f);
            }
            f = after;
        }
        Delete_Action(a);
        Set_Current_Action_Key(next ? next->host_key : -1);
        Refresh_Action_Tree(nullptr);
        if (next) {
            Show_Item(next->tree_item);
            Show_Action_Panel(next);
        } else {
            Show_Manager_Hint();
        }
        return;
    }
    if (Load_Case_Folder_Record *f = Current_Folder) {
        Init_Message();
        Set_Message_Symbol(2, 1, 5, 5);
        Fill_Message("aktuellen Lastfallordner inklusive");
        Fill_Message("aller hierzu gehörenden Unterordner");
        Fill_Message("und Lastfälle löschen?");
        if (!Answer_is_Yes(1))
            return;
        Remove_Tree_Items(0);
        // Deleted before the neighbour is chosen, as the next record in the list may be a
        // subfolder that goes with the contents.
        Delete_Folder_Contents(f);
        Load_Case_Folder_Record *next = f->next ? f->next : f->previous;
        Action_Record *action = f->action;
        Hide_Folder_Panel();
        for (Load_Case_Folder_Record *o = Load_Case_Folders.first; o; o = o->next)
            if (o->parent == f)
                o->parent = nullptr;
        Delete_Folder(f);
        Refresh_Action_Tree(nullptr);
        // If no other folder is left, the action that held the deleted one is shown, and without
        // an action the hint. The load case branch falls back in the same way.
        if (next) {
            Show_Item(next->tree_item);
            Show_Folder_Panel(next);
        } else if (action) {
            Show_Item(action->tree_item);
            Show_Action_Panel(action);
        } else {
            Show_Manager_Hint();
        }
        return;
    }
    if (Load_Case_Record *c = Current_Load_Case) {
        if (!Confirm_Delete_Load_Case())
            return;
        Remove_Tree_Items(0);
        // The neighbour comes from the list of load cases as a whole, so it may belong to another
        // action.
        Load_Case_Record *next = c->next ? c->next : c->previous;
        Action_Record *action = c->action;
        Hide_Load_Case_Panel();
        Delete_Load_Case(c);
        Set_Current_Load_Case_Key(next ? next->host_key : -1);
        Refresh_Action_Tree(nullptr);
        if (next) {
            Show_Item(next->tree_item);
            Show_Load_Case_Panel(next);
        } else if (action) {
            Show_Item(action->tree_item);
            Show_Action_Panel(action);
        } else {
            Show_Manager_Hint();
        }
        return;
    }
    if (Imperfection_Record *m = Current_Imperfection) {
        Init_Message();
        Fill_Message("aktuelle Imperfektion löschen?");
        if (!Answer_is_Yes(1))
            return;
        Remove_Tree_Items(0);
        // An imperfection has no action to fall back to: after the last one the hint is shown.
        Imperfection_Record *next = m->next ? m->next : m->previous;
        Delete_Imperfection(m);
        Set_Current_Imperfection_Key(next ? next->host_key : -1);
        Refresh_Action_Tree(nullptr);
        Hide_Imperfection_Panel();
        if (next) {
            Show_Item(next->tree_item);
            Show_Imperfection_Panel(next);
        } else {
            Show_Manager_Hint();
        }
        return;
    }
    // Deletes the load cases without an action, with no question asked at this point. The mark is
    // cleared at the end, so a second call finds nothing to do.
    if (Manager_Dialog.unassigned_selected) {
        Remove_Tree_Items(0);
        for (Load_Case_Record *c = Load_Cases.first; c;) {
            Load_Case_Record *after = c->next;
            if (!c->action)
                Delete_Load_Case(c);
            c = after;
        }
        Refresh_Action_Tree(nullptr);
        Show_Manager_Hint();
        Manager_Dialog.unassigned_selected = 0;
    }
}

// Chooses the object and the place of its text first, then opens the editor once for all kinds.
// The conditions match those of CODE_ANNOTATION in Manager_Button_Activity; if none holds, nothing
// happens. A long name is cut to fit the title.
void Annotate_Current_Object()
{
    char title[128];
    char **annotation = nullptr;
    if (Current_Action && Annotations(0)) {
        std::snprintf(title, sizeof title, "Anmerkungen zur Einwirkung %d: %s", Current_Action->number,
                      Current_Action->name);
        annotation = &Current_Action->annotation;
    } else if (Current_Folder && Annotations(1)) {
        std::snprintf(title, sizeof title, "Anmerkungen zum Lastfallordner %s", Current_Folder->name);
        annotation = &Current_Folder->annotation;
    } else if (Current_Load_Case && Annotations(2)) {
        std::snprintf(title, sizeof title, "Anmerkungen zum Lastfall %d: %s", Current_Load_Case->number,
                      Current_Load_Case->name);
        annotation = &Current_Load_Case->annotation;
    } else if (Current_Imperfection && Annotations(3)) {
        std::snprintf(title, sizeof title, "Anmerkungen zur Imperfektion %d: %s", Current_Imperfection->number,
                      Current_Imperfection->name);
        annotation = &Current_Imperfection->annotation;
    }
    if (annotation)
        *annotation = Edit_User_Comment(*annotation, title);
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Manager_Commands);
