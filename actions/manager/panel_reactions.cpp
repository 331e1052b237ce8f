// The reactions of the action panel and the renumbering dialog
// (actions/manager/panel_reactions.h).
#include "actions/manager/panel_reactions.h"

#include "actions/action_records.h"
#include "actions/manager/action_tree.h"
#include "actions/folder_ops.h"
#include "actions/manager/object_sheets.h"
#include "actions/manager/property_panels.h"
#include "actions/manager/modal_sheet.h"
#include "platform/gui_library.h"

namespace {

// Carries edits from the action panel into the current action and renumbers objects on request.
// Each reaction compares or copies the panel state, which the widgets have already changed, into
// the record; a new type also rebuilds the sheet, and type and category can change the derived
// duration class. Renumbering works on the global lists, then sorts the load cases and rebuilds
// the tree so that both show the new numbers. The two variables here remember the centre of the
// renumbering dialog, -1 meaning not yet placed.
int centre_x = -1, centre_y = -1;

// A null title leaves the title unset. The symbol is used for the warnings on special load types
// and left out for the help texts.
void Box(const char *title, std::initializer_list<const char *> lines, bool symbol)
{
    Init_Message();
    if (title)
        Set_Message_Title(title);
    if (symbol)
        Set_Message_Symbol(2, 0, 0, 0);
    for (const char *line : lines)
        Fill_Message(line);
    Draw_Message();
}

// With the pane's auto flag the class follows type and category; the list
// then only shows it.
void Derive_Class(Action_Record *action)
{
    if (!Action_Panel.duration_auto)
        return;
    // The class is written to both the record and the panel, so the greyed list displays what is
    // stored.
    action->duration_class = Default_Duration_Class(action->type_code, action->psi_category);
    Action_Panel.duration_class = action->duration_class;
    if (Action_Panel.duration_list)
        Change_Activity_PS(Action_Panel.duration_list, -1);
}

// The common refresh after the lists changed: the tree anew, the current
// object's item shown.
void Refresh_Tree()
{
    // The mode returned here is put back at the end, after the tree and the sheet have been
    // redrawn.
    const int mode = pxBuff(-1);
    // Old items go before new ones are built; the tree_item pointers are therefore read only after
    // Build_Action_Tree.
    Remove_Tree_Items_And_Redraw();
    Build_Action_Tree(0);
    if (TreeView *tree = Action_Tree_View) {
        redrawTreeView(tree);
        // Showing the action clears Current_Action while hiding and sets it again at its end, so
        // the pointer can be used on the following line.
        if (Current_Action && Current_Action->tree_item) {
            Show_Action_Panel(Current_Action);
            showTreeViewElement(tree, static_cast<TreeView_Item *>(Current_Action->tree_item), 1);
        } else if (Current_Load_Case && Current_Load_Case->tree_item) {
            Show_Load_Case_Panel(Current_Load_Case);
            showTreeViewElement(tree, static_cast<TreeView_Item *>(Current_Load_Case->tree_item), 1);
        } else if (Current_Imperfection && Current_Imperfection->tree_item) {
            showTreeViewElement(tree, static_cast<TreeView_Item *>(Current_Imperfection->tree_item), 1);
        }
    }
    pxBuff(mode);
}

}  // namespace

void Reset_Panel_Reactions() { centre_x = centre_y = -1; }

void On_Action_Type_Changed()
{
    Action_Record *action = Current_Action;
    // Picking the type already stored does nothing, so neither the sheet nor the message box
    // appears again.
    if (!action || Action_Panel.type_code == action->type_code)
        return;
    // Must precede the showing, which copies the record into the panel and would otherwise bring
    // back the old type.
    action->type_code = Action_Panel.type_code;
    Show_Action_Panel(action);
    // The boxes come up only under norms 0 to 2, after the sheet already shows the new type.
    if (display_norm >= 0 && display_norm <= 2) {
        if (action->type_code == ACTION_ACCIDENTAL)
            Box(nullptr,
                {"Sonderlasten sind der Untersuchung", "von Katastrophenzuständen vorbehalten!", " ",
                 "Werden Sonderlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
                 "geführt, so bewirken sie bei Anwendung", "der neuen Normen automatisch eine",
                 "außergewöhnliche Bemessungssituation!"},
                true);
        else if (action->type_code == ACTION_EARTHQUAKE)
            Box(nullptr,
                {"Erdbebenlasten sind der Untersuchung", "von Erdbeben vorbehalten!", " ",
                 "Werden Erdbebenlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
                 "geführt, so bewirken sie bei Anwendung", "der neuen Normen automatisch eine",
                 "Erdbebenbemessungssituation!"},
                true);
    }
    // Runs after the showing because that reloads the panel's class from the record; derived
    // earlier, the list's state would be set before the sheet was rebuilt.
    Derive_Class(action);
}

void On_Action_Category_Changed()
{
    Action_Record *action = Current_Action;
    if (!action || Action_Panel.psi_category == action->psi_category)
        return;
    action->psi_category = Action_Panel.psi_category;
    // The category is also remembered in the manager's settings, beyond this one action.
    Manager_Settings.last_category = action->psi_category;
    Derive_Class(action);
}

void On_Fatigue_Changed()
{
    if (Current_Action)
        Current_Action->fatigue_flag = Action_Panel.fatigue_flag;
}

void On_Duration_Class_Changed()
{
    // The panel holds -1 when nothing is selected; the range test keeps that out of the record.
    if (Current_Action && Action_Panel.duration_class >= 0 && Action_Panel.duration_class < DURATION_CLASS_COUNT)
        Current_Action->duration_class = Action_Panel.duration_class;
}

void On_Duration_Auto_Changed()
{
    Action_Record *action = Current_Action;
    if (!action)
        return;
    action->duration_auto = Action_Panel.duration_auto;
    // Switching to automatic replaces the class at once and greys the list. Switching it off keeps
    // the last class and makes the list usable again.
    if (action->duration_auto)
        Derive_Class(action);
    else if (Action_Panel.duration_list)
        Change_Activity_PS(Action_Panel.duration_list, 1);
}

void Show_Fatigue_Help()
{
    Box("Ermüdungsrelevanz nach Eurocode 2",
        {"Die Festlegung ist nur für den Ermüdungsnachweis", "nach Eurocode 2 (EN 1992-1) relevant!", " ",
         "Aktivieren Sie das Kontrollkästchen, wenn die", "aktuell ausgewählte Einwirkung zu den zyklischen,",
         "zur Ermüdung führenden Einwirkungen gehört."},
        false);
}

void Show_Duration_Class_Help()
{
    Box("Klasse der Lasteinwirkungsdauer",
        {"Die Festlegung ist nur für den Tragfähigkeitsnachweis", "nach EC5 bzw. DIN 1052:2008-12 (Holzbau) relevant!",
         " ", "Ordnen Sie der aktuell ausgewählten Einwirkung die", "Klasse der Lasteinwirkungsdauer (KLED) zu."},
        false);
}

void Renumber_Objects()
{
    if (centre_x < 0) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
    }
    int x1 = centre_x - 157, y1 = centre_y - 116, x2 = centre_x + 156, y2 = centre_y + 116;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Objekte neu durchnumerieren", 9, 1);
    Draw_Funny_Text_to_PS(x1 + 15, y1 + 59, "Bei Bestätigung des Eigenschaftsblattes werden", 0x1000, 0);
    Draw_Funny_Text_to_PS(x1 + 31, y1 + 74, "die unten ausgewählten Objekttypen in der", 0x1000, 0);
    Draw_Funny_Text_to_PS(x1 + 27, y1 + 89, "Reihenfolge ihres Auftretens im Baumfenster", 0x1000, 0);
    Draw_Funny_Text_to_PS(x1 + 51, y1 + 104, "mit '1' beginnend neu durchnumeriert.", 0x1000, 0);
    // Kinds that have objects start ticked. An empty kind starts unticked and is greyed below, so
    // it cannot be chosen.
    int ticked[3] = {Actions.count > 0, Load_Cases.count > 0, Imperfections.count > 0};
    const char *const texts[3] = {"Einwirkungen", "Lastfälle", "Imperfektionen"};
    const int grey = Nearest_Color_Index(140, 140, 140);
    for (int i = 0; i < 3; ++i) {
        // The box works directly on ticked[i], which is read after the sheet closes. Numbers start
        // at 3, leaving 1 and 2 to OK and cancel.
        int box = Add_Logical_Button_to_PS(x1 + 104, y1 + 123 + 19 * i, CHBOX_BUTTON_LAYOUT, 3 + i, &ticked[i]);
        int text = Add_Connected_Text_to_Button_of_PS(box, x1 + 126, y1 + 134 + 19 * i, texts[i], 0);
        Set_TextStyle_of_Button_PS(text, 0x1000, 0, BLACK_CI, grey);
        if (!ticked[i]) {
            Change_Activity_PS(box, -1);
            Change_Activity_PS(text, -1);
        }
    }
    Add_Single_Button_to_PS(x1 + 16, y1 + 204, 1, 2, 0, &PS_BREAK_PICTURE);
    Add_Help_to_PS(x1 + 145, y1 + 204, "XEINW_RENUMBER");
    Add_Single_Button_to_PS(x1 + 274, y1 + 204, 1, 1, 0, &PS_OK_PICTURE);
    Set_Windows_Break_Button(2);
    msStCu(x1 + 282, y1 + 212);
    // The centre is passed by address so that a moved sheet can be remembered for the next call.
    const int code = Run_Moved_Sheet(&centre_x, &centre_y);
    if (code != 1)
        return;
    // Both counters run on across the actions. If the first action has two load cases in a folder
    // and one loose, they become 1, 2 and 3, and the next action's first load case becomes 4.
    int load_case_counter = 1, action_counter = 1;
    for (Action_Record *a = Actions.first; a; a = a->next) {
        if (ticked[0])
            a->number = action_counter++;
        if (!ticked[1])
            continue;
        // Only folders without a parent are started here, with the shared counter passed by
        // address so that numbering continues from folder to folder. Loose load cases of the
        // action come after its folders.
        for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next)
            if (f->action == a && !f->parent)
                Renumber_Folder_Load_Cases(f, &load_case_counter);
        for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
            if (c->action == a && !c->folder)
                c->number = load_case_counter++;
    }
    // Load cases without action were passed over above and take the numbers after all the others.
    if (ticked[1])
        for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
            if (!c->action)
                c->number = load_case_counter++;
    if (ticked[2]) {
        int n = 1;
        for (Imperfection_Record *m = Imperfections.first; m; m = m->next)
            m->number = n++;
    }
    // Sorting waits until the numbering is finished, because the loops above rely on the existing
    // order of the list.
    Sort_Load_Cases();
    Refresh_Tree();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Panel_Reactions);
