// The object sheets of the manager dialog (actions/manager/object_sheets.h).
#include "actions/manager/object_sheets.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "actions/manager/action_tree.h"
#include "actions/manager/property_panels.h"
#include "common/text_file.h"
#include "common/text_screen.h"
#include "platform/gui_library.h"

// Shows one record at a time in the right-hand pane and takes it away again. Each Show routine
// hides the previous sheet, copies the record into its panel state, paints the fixed texts, sets
// widget activities from the norm and the args, and at the end makes the record current and sets
// the keys and the delete lock. Hiding must come first because the Hide routines null the current
// pointers that Show sets last. The shown flags link the two halves: Hide_Object_Sheets acts on a
// panel only while its flag is set. The names dialog is modal and re-shows the current load case
// after OK.
Manager_Dialog_State Manager_Dialog = {Default_Manager_Args(), 72, 0, 0, 0};

namespace {

// Set by the Show routines and cleared by the matching Hide routines. The two information panes
// set none of them: they own no widgets and are simply painted over by the next Clear_And_Frame.
bool action_shown = false, load_case_shown = false, folder_shown = false, imperfection_shown = false;
// -1 means the names dialog has not been placed yet; Edit_Group_Names then starts from the screen
// centre.
int names_centre_x = -1, names_centre_y = -1;

// Positions in this file are relative to the pane origin. With the starting origin_x of 72, X(261)
// gives 333.
int X(int x) { return Manager_Dialog.origin_x + x; }
int Y(int y) { return Manager_Dialog.origin_y + y; }

// A handle of 0 stands for a widget that was not made and is skipped. The activities used
// throughout are 1 for usable, -1 for visible but greyed and 0 for hidden.
void Set(int handle, int activity)
{
    if (handle)
        Change_Activity_PS(handle, activity);
}

// Only the first rectangle follows the bottom argument; the strip right of the frame is wiped down
// to the action pane's bottom in either case.
void Clear_Pane(int bottom = PANE_BOTTOM)
{
    // The foreground colour is global to the drawing layer, so it is saved here and put back after
    // the fill.
    int fg = 0;
    pxQFgc(&fg);
    pxFgc(GetQVSColor(-1));
    pxRect(X(PANE_LEFT), Y(PANE_TOP), X(PANE_RIGHT), Y(bottom));
    // The layer's font is wider than the pane's texts were set for: what
    // runs beyond the frame, up to the sheet's edge, goes too.
    pxRect(X(PANE_RIGHT + 1), Y(PANE_TOP - 2), X(555), Y(ACTION_PANE_BOTTOM + 2));
    pxFgc(fg);
}

void Clear_And_Frame()
{
    // The fill goes first so that it cannot cover the frame drawn next.
    Clear_Pane();
    Draw_Funny_Area_to_PS(4, X(261), Y(71), X(547), Y(520), 0);
}

void Text(int x, int y, const char *text, int font = 0x1000) { Draw_Funny_Text_to_PS(X(x), Y(y), text, font, 0); }

// Draws with a colour of its own, which Text does not offer. Font and foreground are both switched
// for the single pxText call and restored afterwards, so later drawing is unaffected.
void Coloured_Text(int x, int y, const char *text, int colour, int font = 0x1000)
{
    int fg = 0;
    pxQFgc(&fg);
    Pop_RFont(font);
    pxFgc(colour);
    pxText(X(x), Y(y), text, -1);
    Push_RFont();
    pxFgc(fg);
}

void Line(int y) { Draw_Funny_Line_to_PS(2, X(274), Y(y), X(537), Y(y)); }

// The shift binds tighter than the mask, so this reads one bit counted from 0. With flags 6,
// Flag(1) and Flag(2) are true and Flag(3) is false.
bool Flag(int bit) { return (Manager_Dialog.args.flags >> bit & 1) != 0; }

// Publishes the host keys of the shown object; -1 means that no object of that kind is selected.
void Set_Keys(int action, int load_case, int imperfection)
{
    Set_Current_Action_Key(action);
    Set_Current_Load_Case_Key(load_case);
    Set_Current_Imperfection_Key(imperfection);
}

void Allocation_Box(const char *line)
{
    Init_Message();
    Set_Message_Title("Speicherallokierungsfehler");
    Fill_Message("Sorry");
    Fill_Message(line);
    Draw_Message();
}

// The position in the allowed list of the first entry equal to value, else
// 0; *chosen the entry taken (-1 for an empty list).
int Allowed_Position(const std::vector<int> &allowed, int value, int *chosen)
{
    // Position 0 is returned for an empty list as well as for a first entry, so only *chosen tells
    // the two apart.
    if (allowed.empty()) {
        *chosen = -1;
        return 0;
    }
    // With allowed {3, 1, 2}, value 2 gives position 2 and *chosen 2; value 7 is not found and
    // gives position 0 and *chosen 3. Callers base widget activities on *chosen, so these agree
    // with the entry displayed; the record itself is not altered.
    for (size_t i = 0; i < allowed.size(); ++i)
        if (allowed[i] == value) {
            *chosen = value;
            return static_cast<int>(i);
        }
    *chosen = allowed.front();
    return 0;
}

// A tree picture in the pane, centred on the point.
void Draw_Pane_Picture(int picture, int x, int y) { Draw_TreeViewImage(Get_Action_Icon(picture), X(x), Y(y), nullptr); }

}  // namespace

void Reset_Object_Sheets()
{
    // Restores the values of the definition above. Only variables are reset; no widget is hidden
    // and nothing is redrawn.
    Manager_Dialog = {Default_Manager_Args(), 72, 0, 0, 0};
    action_shown = load_case_shown = folder_shown = imperfection_shown = false;
    names_centre_x = names_centre_y = -1;
}

void Report_Action_Alloc_Failure() { Allocation_Box("Einwirkung kann nicht erzeugt werden"); }
void Report_Folder_Alloc_Failure() { Allocation_Box("Ordner kann nicht erzeugt werden"); }
void Report_Imperfection_Alloc_Failure() { Allocation_Box("Imperfektion kann nicht erzeugt werden"); }

// No action and the first action both give 0, so a caller that must tell them apart has to test
// the pointer too, as the load case panel does with no_action.
int Action_Choice_Position(const Action_Record *action) { return action ? Action_Position(action) : 0; }

void Fill_Action_Choice(int list)
{
    // Every action is offered, however long the list grows: a list cut
    // short would let a choice beyond the cut name another action.
    Truncate_Stringlist_of_PS(list, nullptr, 10);
    // The list is sized before the loop adds its entries. They go in list order, which is what
    // makes Action_Choice_Position valid as an index into this choice.
    Resize_Stringlist_of_PS(list, Actions.count);
    char text[64];
    for (Action_Record *a = Actions.first; a; a = a->next) {
        std::snprintf(text, sizeof text, "%d: %s", a->number, a->name);
        Fill_Stringlist_of_PS(list, BLACK_CI, text);
    }
}

void Hide_Object_Sheets()
{
    // Each Hide routine clears its own flag and its current pointer, so a second call in a row
    // does nothing.
    if (action_shown)
        Hide_Action_Panel();
    if (load_case_shown)
        Hide_Load_Case_Panel();
    if (folder_shown)
        Hide_Folder_Panel();
    if (imperfection_shown)
        Hide_Imperfection_Panel();
}

void Show_Action_Panel(Action_Record *action)
{
    // With a null action the call ends as a plain hide.
    Hide_Object_Sheets();
    if (!action)
        return;
    // The panel state is the edit copy of the record. The reactions compare the two to see whether
    // the user changed something, so both must agree when the sheet opens.
    Action_Panel_State &p = Action_Panel;
    p.number = action->number;
    std::snprintf(p.name, sizeof p.name, "%s", action->name);
    p.type_code = action->type_code;
    p.psi_category = action->psi_category;
    p.fatigue_flag = action->fatigue_flag;
    p.duration_auto = action->duration_auto;
    // A class outside the valid range is shown as -1, no selection. On_Duration_Class_Changed
    // ignores such a value, so the -1 is not written back by it.
    p.duration_class =
        action->duration_class >= 0 && action->duration_class < DURATION_CLASS_COUNT ? action->duration_class : -1;
    Clear_And_Frame();
    action_shown = true;
    Set(p.number_field, 1);
    Set(p.name_field, 1);
    Text(270, 92, "Einwirkung   (Nummer und Bezeichnung)");
    // Printing the first word again one pixel to the right makes it look bold. The other sheets do
    // the same with their heading word.
    Text(271, 92, "Einwirkung");
    // Types count from 1 while the arrays count from 0; button and text of a type share the index.
    auto type = [&](int t, int activity) {
        Set(p.type_buttons[t - 1], activity);
        Set(p.choice_texts[t - 1], activity);
    };
    // The category texts follow the seven type texts in the same array: category 1 uses
    // choice_texts[7], category 11 uses choice_texts[17].
    auto category = [&](int c, int activity) {
        Set(p.category_buttons[c - 1], activity);
        Set(p.choice_texts[6 + c], activity);
    };
    // Types 1 and 2 are offered under every norm; the branches below decide on the rest.
    type(1, 1);
    type(2, 1);
    const int norm = display_norm, t = action->type_code;
    // Under norm 5 only types 5 and 6 join them. The other types, the categories and the fatigue
    // and duration widgets are not touched here and so stay hidden, and the explanatory text takes
    // their place.
    if (norm == 5) {
        type(5, 1);
        type(6, 1);
        Text(303, 294, "Bei den Nachweisen im Brückenbau");
        Text(279, 315, "nach EC2-2, FB101/102 und DIN 1072/4227");
        Text(296, 336, "werden die überlagerungstechnischen");
        Text(308, 357, "Eigenschaften der Lastfälle allein");
        Text(310, 378, "über die Lastfallordner und deren");
        Text(292, 399, "brückenbauspezifischen Typisierungen");
        Text(376, 420, "gesteuert.");
        Line(241);
    } else {
        // Beyond types 1 and 2, norm 0 offers all the others, norms 1 and 2 only type 6, norm 3
        // only type 4 and norm 4 none. What is not offered stays visible in grey.
        type(3, norm == 0 ? 1 : -1);
        type(4, norm == 0 || norm == 3 ? 1 : -1);
        type(5, norm == 0 ? 1 : -1);
        type(6, norm == 0 || norm == 1 || norm == 2 ? 1 : -1);
        type(7, norm == 0 ? 1 : -1);
        for (int c = 1; c <= 11; ++c) {
            int activity = -1;
            // Under norm 0, categories 1 to 8 need a variable action, while 9 to 11 are also open
            // to a constraint. For a constraint, category 8 is therefore grey and category 9
            // usable.
            if (norm == 0)
                activity = (c <= 8 ? t == ACTION_VARIABLE : t == ACTION_VARIABLE || t == ACTION_CONSTRAINT) ? 1 : -1;
            else if (norm == 1) {
                // Norm 1 offers only categories 1, 2, 3, 7, 8 and 11, and none of them to a
                // permanent or accidental action. Under norms 2 to 4 the activity keeps its
                // starting -1, so all eleven are grey.
                bool offered = c <= 3 || c == 7 || c == 8 || c == 11;
                activity = offered && t != ACTION_PERMANENT && t != ACTION_ACCIDENTAL ? 1 : -1;
            }
            category(c, activity);
        }
        Line(253);
        Line(128);
        // The dividing line is drawn only when at least one of the two optional rows follows it.
        if (p.has_fatigue || p.has_duration)
            Line(440);
        if (p.has_fatigue) {
            Set(p.fatigue_box, 1);
            Set(p.fatigue_text, 1);
            Set(p.fatigue_help, 1);
        }
        if (p.has_duration) {
            // The duration row moves up when there is no fatigue row above it: the label sits at
            // 490 with fatigue and at 464 without.
            const int r = p.has_fatigue ? 479 : 453;
            Text(282, r + 11, "KLED:");
            Set(p.duration_auto_box, 1);
            Set(p.duration_auto_text, 1);
            // While the class is derived automatically the list only displays it.
            // On_Duration_Auto_Changed switches this activity later without redrawing the sheet.
            Set(p.duration_list, p.duration_auto ? -1 : 1);
            Set(p.duration_help, 1);
        }
        const int grey = Panel_Grey();
        // The group headings are painted, not widgets, so their grey has to repeat the conditions
        // used for the categories above. A change to one must be made in the other.
        if (norm == 0) {
            int colour = t == ACTION_VARIABLE ? BLACK_CI : grey;
            Coloured_Text(301, 270, "Nutzlast:", colour);
            Coloured_Text(301, 315, "Verkehrslast:", colour);
        } else if (norm == 1) {
            Coloured_Text(301, 270, "Nutzlast", t == ACTION_PERMANENT || t == ACTION_ACCIDENTAL ? grey : BLACK_CI);
        }
        if (norm >= 1 && norm <= 4) {
            if (norm == 2) {
                Coloured_Text(457, 164, "Einstellungen zur", BLACK_CI, 0x1002);
                Coloured_Text(465, 175, "Festlegung der", BLACK_CI, 0x1002);
                Coloured_Text(427, 186, "Teilsicherheitsbeiwerte", BLACK_CI, 0x1002);
            } else if (norm >= 3) {
                Coloured_Text(472, 144, norm == 3 ? "DIN 1045 ('88)" : "DIN 1052 ('88)", BLACK_CI, 0x1002);
            }
            Coloured_Text(431, 204, "nicht gekennzeichnete", BLACK_CI, 0x1002);
            Coloured_Text(427, 215, "Einträge verhalten sich", BLACK_CI, 0x1002);
            Coloured_Text(417, 226, "wie veränderliche Lasten!", BLACK_CI, 0x1002);
        }
        if (norm >= 2 && norm <= 4) {
            const char *first = norm == 2   ? "nach DIN 18800 ist"
                                : norm == 3 ? "nach DIN 1045 ('88) ist"
                                            : "nach DIN 1052 ('88) ist";
            Coloured_Text(350, 340, first, BLACK_CI, 0x1002);
            Coloured_Text(350, 351, "eine Klassifizierung ", BLACK_CI, 0x1002);
            Coloured_Text(350, 362, "veränderlicher Lasten", BLACK_CI, 0x1002);
            Coloured_Text(350, 373, "nicht erforderlich.", BLACK_CI, 0x1002);
        }
    }
    // Set only now because the hide at the top cleared it. The reactions of the panel write into
    // this record.
    Current_Action = action;
    Set_Keys(action->host_key, -1, -1);
    Manager_Dialog.unassigned_selected = 0;
    // The condition is evaluated as a whole before the ?:, so either the flag for actions or a
    // match with the host's protected key locks deletion.
    Manager_Dialog.delete_lock = Flag(1) || action->host_key == Manager_Dialog.args.protected_action_key ? 1 : 0;
}

void Hide_Action_Panel()
{
    Action_Panel_State &p = Action_Panel;
    Set(p.number_field, 0);
    Set(p.name_field, 0);
    for (int h : p.type_buttons)
        Set(h, 0);
    for (int h : p.category_buttons)
        Set(h, 0);
    for (int h : p.choice_texts)
        Set(h, 0);
    for (int h : {p.fatigue_box, p.fatigue_help, p.fatigue_text, p.duration_auto_box, p.duration_auto_text,
                  p.duration_list, p.duration_help})
        Set(h, 0);
    // This sheet reaches further down than the others, hence the deeper bottom edge.
    Clear_Pane(ACTION_PANE_BOTTOM);
    action_shown = false;
    // Callers that still need the record must hold their own pointer, since the current one is
    // gone after hiding.
    Current_Action = nullptr;
}

void Show_Load_Case_Panel(Load_Case_Record *load_case)
{
    Hide_Object_Sheets();
    if (!load_case)
        return;
    Load_Case_Panel_State &p = Load_Case_Panel;
    p.number = load_case->number;
    std::snprintf(p.name, sizeof p.name, "%s", load_case->name);
    // Gives 0 for a load case without action, the same as for the first action; no_action on the
    // next line carries the difference.
    p.action_choice = Action_Choice_Position(load_case->action);
    p.no_action = load_case->action == nullptr;
    int mode = 0;
    // The shown mode may differ from the stored one when that is not in the allowed list. From
    // here on mode is the shown one, and it decides below whether the letters are usable.
    p.group_mode_choice = Allowed_Position(Panel_Group_Modes(), load_case->group_mode, &mode);
    p.letter_group = load_case->letter_group;   // outside 1..10 no radio is chosen
    Clear_And_Frame();
    load_case_shown = true;
    Fill_Action_Choice(p.action_list);
    Fill_Folder_Choice(p.folder_list, nullptr, load_case->action);
    // The folder's ordinal serves as its position in the choice, with 0 standing for no folder.
    p.folder_choice = load_case->folder ? load_case->folder->ordinal : 0;
    const bool has_action = load_case->action != nullptr, in_folder = load_case->folder != nullptr;
    const int norm = display_norm;
    Set(p.number_field, 1);
    Set(p.name_field, 1);
    // With bit 7 set, a load case that has an action cannot be detached from it, because the box
    // is grey. One without an action keeps the box usable, so that it can still be assigned.
    Set(p.no_action_box, Flag(7) ? (has_action ? -1 : 1) : 1);
    Set(p.action_list, has_action ? 1 : -1);
    // A folder can be chosen only once there is an action, and not at all with bit 10 set.
    Set(p.folder_list, has_action && !Flag(10) ? 1 : -1);
    // The tests run in order of precedence: norm 5 hides the list, a missing action greys it, a
    // folder hides it because the folder then determines the type, and otherwise it is usable.
    int mode_activity = norm == 5 ? 0 : !has_action ? -1 : in_folder ? 0 : 1;
    // Same order as for the mode list, with one more step: a free load case has usable letters
    // only in alternative mode. In another mode the list is 1 and the letters are -1.
    int letter_activity = norm == 5 ? 0 : !has_action ? -1 : in_folder ? 0 : mode == GROUP_ALTERNATIVE ? 1 : -1;
    Set(p.group_mode_list, mode_activity);
    for (int i = 0; i < GROUP_COUNT; ++i) {
        Set(p.letter_buttons[i], letter_activity);
        Set(p.letter_texts[i], letter_activity);
        // The texts are connected anew at each showing, which is how names changed in
        // Edit_Group_Names reach the sheet.
        Set_Connected_Text_of_PS(p.letter_texts[i], Alternative_Group_Names[i]);
    }
    Text(272, 92, "Lastfall   (Nummer und Bezeichnung)");
    Line(241);
    Line(132);
    Text(273, 92, "Lastfall");
    Text(272, 156, "gehört zur Einwirkung");
    Text(272, 202, "in Lastfallordner");
    Text(506, 156, "keine");
    // The folder is tested before the norm, so a load case in a folder refers to it even under
    // norm 5. Each of the three texts fills the area that the mode list and letters leave or need.
    if (has_action && in_folder) {
        Text(277, 268, "Lastfalltyp siehe Ordner");
        Text(307, 290, load_case->folder->name);
        Draw_Pane_Picture(5, 292, 285);
    } else if (norm == 5) {
        Text(277, 271, "Ein Lastfall, der keinem brückenbau-");
        Text(277, 288, "spezifischen Lastfallordner zugeordnet");
        Text(277, 305, "ist, kann bei den Nachweisen nicht");
        Text(277, 322, "berücksichtigt werden!");
    } else {
        Text(277, 271, "Lastfalltyp:");
        Text(277, 301, "Gruppenzuordnung");
    }
    Current_Load_Case = load_case;
    // The action's key is published along with the load case's, or -1 when it has no action.
    Set_Keys(load_case->action ? load_case->action->host_key : -1, load_case->host_key, -1);
    Manager_Dialog.unassigned_selected = 0;
    Manager_Dialog.delete_lock = Flag(2) || load_case->host_key == Manager_Dialog.args.protected_load_case_key ? 1 : 0;
}

void Hide_Load_Case_Panel()
{
    Load_Case_Panel_State &p = Load_Case_Panel;
    for (int h : {p.number_field, p.name_field, p.action_list, p.no_action_box, p.folder_list, p.group_mode_list})
        Set(h, 0);
    for (int i = 0; i < GROUP_COUNT; ++i) {
        Set(p.letter_buttons[i], 0);
        Set(p.letter_texts[i], 0);
    }
    Clear_Pane();
    load_case_shown = false;
    Current_Load_Case = nullptr;
}

void Show_Imperfection_Panel(Imperfection_Record *imperfection)
{
    Hide_Object_Sheets();
    if (!imperfection)
        return;
    Imperfection_Panel_State &p = Imperfection_Panel;
    p.number = imperfection->number;
    std::snprintf(p.name, sizeof p.name, "%s", imperfection->name);
    p.imperfection_type = imperfection->imperfection_type;
    p.host_value = imperfection->host_value;
    p.eigenmode = imperfection->eigenmode;
    p.extra_eccentricity = imperfection->extra_eccentricity;
    p.creep_coefficient = imperfection->creep_coefficient;
    Clear_And_Frame();
    imperfection_shown = true;
    // Most of the sheet applies to the eigenvalue type only; for the other type it stays visible
    // in grey.
    const bool eigen = imperfection->imperfection_type == IMPERFECTION_EIGENVALUE;
    Set(p.number_field, 1);
    Set(p.name_field, 1);
    // The manager's flags decide which of the two types can be picked, independently of the type
    // this record has.
    Set(p.manual_button, manager_flags & MANAGER_MANUAL_IMPERFECTIONS ? 1 : -1);
    Set(p.manual_text, manager_flags & MANAGER_MANUAL_IMPERFECTIONS ? 1 : -1);
    Set(p.eigenvalue_button, manager_flags & MANAGER_EIGENVALUE_IMPERFECTIONS ? 1 : -1);
    Set(p.eigenvalue_text, manager_flags & MANAGER_EIGENVALUE_IMPERFECTIONS ? 1 : -1);
    for (int h : {p.eigenmode_field, p.eccentricity_field, p.creep_field})
        Set(h, eigen ? 1 : -1);
    // The table is emptied first, so that rows of a previously shown imperfection with more
    // entries cannot remain below the new ones.
    Destroy_Tabel_Contents(p.rows_table);
    // A null row array counts as no rows whatever row_count says. The loop is then skipped and
    // both columns are filled with 0 entries.
    const int n = imperfection->rows ? imperfection->row_count : 0;
    std::vector<double> numbers, factors;
    for (int i = 0; i < n; ++i) {
        numbers.push_back(imperfection->rows[i].load_case_number);
        factors.push_back(imperfection->rows[i].factor);
    }
    Fill_Doub_Column_of_Tabel(p.rows_table, p.number_column, numbers.data(), n);
    Fill_Doub_Column_of_Tabel(p.rows_table, p.factor_column, factors.data(), n);
    Re_Check_Tabel(p.rows_table);
    // The table is active for either type; the grey state is carried by its two columns, and these
    // are also what the Hide routine switches off.
    Change_Activity_PS(p.rows_table, 1);
    Set(p.number_column, eigen ? 1 : -1);
    Set(p.factor_column, eigen ? 1 : -1);
    Line(174);
    Line(132);
    Text(272, 92, "Imperfektion   (Nummer und Bezeichnung)");
    Text(273, 92, "Imperfektion");
    Text(272, 156, "Imperfektionstyp");
    // The painted texts follow the same condition as the fields, so labels and widgets grey
    // together.
    const int colour = eigen ? BLACK_CI : Panel_Grey();
    const struct {
        int x, y;
        const char *text;
    } texts[] = {
        {276, 199, "Knickform zur Berücksichtigung"},
        {276, 213, "des Kriechens im Stahlbetonbau"},
        {276, 243, "ausgewählte Eigenform  . . . . . . ."},
        {276, 267, "zusätzliche Ausmitte für"},
        {276, 280, "Knickfigur in m  . . . . . . . . . . . . . ."},
        {276, 303, "Kriechzahl für Dauerlast . . . . . . ."},
        {423, 337, "Lastfall"},
        {485, 337, "Faktor"},
        {276, 385, "Lastkollektiv, das"},
        {276, 399, "die kriecherzeugende"},
        {276, 413, "Dauerlast repräsentiert"},
    };
    for (const auto &t : texts)
        Coloured_Text(t.x, t.y, t.text, colour);
    Current_Imperfection = imperfection;
    Set_Keys(-1, -1, imperfection->host_key);
    Manager_Dialog.unassigned_selected = 0;
    Manager_Dialog.delete_lock =
        Flag(3) || imperfection->host_key == Manager_Dialog.args.protected_imperfection_key ? 1 : 0;
}

void Hide_Imperfection_Panel()
{
    Imperfection_Panel_State &p = Imperfection_Panel;
    for (int h : {p.number_field, p.name_field, p.manual_button, p.eigenvalue_button, p.manual_text, p.eigenvalue_text,
                  p.eigenmode_field, p.eccentricity_field, p.creep_field, p.number_column, p.factor_column})
        Set(h, 0);
    Clear_Pane();
    imperfection_shown = false;
    Current_Imperfection = nullptr;
}

void Show_Folder_Panel(Load_Case_Folder_Record *folder)
{
    Hide_Object_Sheets();
    if (!folder)
        return;
    Folder_Panel_State &p = Folder_Panel;
    std::snprintf(p.name, sizeof p.name, "%s", folder->name);
    p.action_choice = Action_Choice_Position(folder->action);
    int kind = 0;
    // As with the load case's mode, kind is the entry displayed, which may be the first allowed
    // one instead of the stored one.
    p.kind_choice = Allowed_Position(Panel_Folder_Kinds(), folder->kind, &kind);
    // A bridge type outside the list, as a file may hold, selects nothing.
    p.bridge_type = folder->bridge_type >= 0 && folder->bridge_type < BRIDGE_TYPE_COUNT ? folder->bridge_type : -1;
    Clear_And_Frame();
    folder_shown = true;
    Fill_Action_Choice(p.action_list);
    Fill_Folder_Choice(p.parent_list, folder, folder->action);
    p.parent_choice = folder->parent ? folder->parent->ordinal : 0;
    Set(p.name_field, 1);
    Set(p.action_list, 1);
    Set(p.parent_list, 1);
    // Norm 5 knows bridge folders only. The local kind is overridden for the display, the list is
    // greyed and the fixed text is painted; the record keeps its stored kind.
    if (display_norm == 5) {
        kind = FOLDER_BRIDGE;
        Set(p.kind_list, -1);
        Text(280, 313, "brückenbauspezifisch");
    } else {
        Set(p.kind_list, 1);
    }
    // Hidden rather than greyed for other kinds, in step with the text "und sind vom Typ" further
    // down.
    Set(p.bridge_type_list, kind == FOLDER_BRIDGE ? 1 : 0);
    Text(272, 92, "Lastfallordnerbezeichnung");
    Line(132);
    Text(272, 156, "gehört zur Einwirkung");
    Text(272, 202, "in Lastfallordner");
    Line(241);
    Text(272, 274, "alle Elemente der nächsten Ebene in diesem");
    Text(272, 290, "Ordner verhalten sich überlagerungstechnisch");
    if (kind == FOLDER_BRIDGE)
        Text(272, 340, "und sind vom Typ");
    Line(400);
    Text(272, 420, "Dieser Ordner entspricht einer Extremierung");
    Text(272, 435, "seiner Elemente und ist vom Typ");
    // A nested folder refers to its parent for the type; a top-level one is always labelled as
    // additive.
    if (folder->parent) {
        Text(272, 456, "siehe");
        Text(337, 456, folder->parent->name);
        Draw_Pane_Picture(5, 321, 451);
    } else {
        Text(468, 435, "additiv");
        Text(469, 435, "additiv");
    }
    Current_Folder = folder;
    // A folder publishes no key of its own; the host sees only the action it belongs to.
    Set_Keys(folder->action ? folder->action->host_key : -1, -1, -1);
    Manager_Dialog.unassigned_selected = 0;
    // Folders have no protected key in the args, so bit 10 alone locks deletion.
    Manager_Dialog.delete_lock = Flag(10) ? 1 : 0;
}

void Hide_Folder_Panel()
{
    Folder_Panel_State &p = Folder_Panel;
    for (int h : {p.name_field, p.action_list, p.parent_list, p.kind_list, p.bridge_type_list})
        Set(h, 0);
    Clear_Pane();
    folder_shown = false;
    Current_Folder = nullptr;
}

void Show_Unassigned_Folder_Info()
{
    Hide_Object_Sheets();
    Clear_And_Frame();
    Text(310, 145, "Dieser Ordner enthält Lastfälle");
    Text(310, 160, "ohne Einwirkungszuordnung. Diese");
    Text(310, 175, "werden von den Nachweisen ignoriert.");
    Draw_Pane_Picture(8, 290, 145);
    const char *const lines[] = {"Klicken Sie auf das Mülleimersymbol,",  "um den Ordner mit all seinen Last-",
                                 "fällen zu löschen. Bedenken Sie, dass", "dabei gegebenenfalls auch die den",
                                 "Lastfällen zugeordneten Lastbilder",    "verloren gehen."};
    for (int i = 0; i < 6; ++i)
        Text(310, 220 + 15 * i, lines[i]);
    // The group is not a record and has no key. It is marked by unassigned_selected instead, and
    // every other Show routine resets that to 0 once it has a record to show.
    Set_Keys(-1, -1, -1);
    Manager_Dialog.unassigned_selected = 1;
    // Deletion is open here whatever the flags say.
    Manager_Dialog.delete_lock = 0;
}

void Show_Manager_Hint()
{
    Hide_Object_Sheets();
    Clear_And_Frame();
    Text(325, 145, "Klicken Sie auf den nebenstehend");
    Text(325, 160, "dargestellten Button, um eine");
    Text(325, 175, "neue Einwirkung zu erzeugen.");
    Draw_Pane_Picture(0, 305, 145);
    int fg = 0;
    pxQFgc(&fg);
    pxFgc(BLACK_CI);
    // Two double lines form a plus sign 8 pixels wide and high with strokes 2 pixels thick, to the
    // left of the picture.
    for (int y : {136, 137})
        pxLine(X(286), Y(y), X(293), Y(y));
    for (int x : {289, 290})
        pxLine(X(x), Y(133), X(x), Y(140));
    // The second hint makes sense only when the tree already holds an action. The three lines
    // below draw an arrow pointing left, towards the tree.
    if (Actions.count > 0) {
        Text(325, 220, "Klicken Sie im Baumfenster auf");
        Text(325, 235, "eine der bereits eingerichteten");
        Text(325, 250, "Einwirkungen, um ihre Eigenschaften");
        Text(325, 265, "zu bearbeiten.");
        pxFgc(BLACK_CI);
        pxLine(X(270), Y(217), X(315), Y(217));
        pxLine(X(270), Y(217), X(276), Y(213));
        pxLine(X(270), Y(217), X(276), Y(221));
    }
    pxFgc(fg);
    Set_Keys(-1, -1, -1);
    Manager_Dialog.unassigned_selected = 0;
    // With no object selected there is nothing to delete.
    Manager_Dialog.delete_lock = 1;
}

void Edit_Group_Names()
{
    if (names_centre_x < 0) {
        names_centre_x = NPIXEL_X / 2;
        names_centre_y = NPIXEL_Y / 2;
    }
    int x1 = names_centre_x - 193, y1 = names_centre_y - 118, x2 = x1 + 385, y2 = y1 + 235;
    // The frame is passed by address and may be adjusted, so everything placed below is computed
    // from x1 and y1 after this call.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Bezeichnungen der alternativen Gruppen", 6, 1);
    // One row per letter: the letter, and the name in a text field of 40
    // characters (the table family of the sheets holds numbers only).
    char names[GROUP_COUNT][GROUP_NAME_WIDTH + 1];
    for (int i = 0; i < GROUP_COUNT; ++i) {
        // Pads short names with blanks and cuts long ones, so each field starts with exactly 40
        // characters. The padding is trimmed again after OK.
        std::snprintf(names[i], sizeof names[i], "%-40.40s", Group_Name_Text(i));
        const char letter[2] = {static_cast<char>('A' + i), 0};
        Draw_Funny_Text_to_PS(x1 + 10, y1 + 43 + 16 * i + 12, letter, 0x1000, 0);
        // The field edits names[i] in place, so the array must outlive the sheet. Numbering starts
        // at 3 because 1 and 2 are the codes of OK and cancel.
        Add_Text_to_PS(x1 + 41, y1 + 43 + 16 * i + 12, 40, names[i], 41, 3 + i);
    }
    Add_Single_Button_to_PS(x1 + 10, y1 + 209, 1, 2, 0, &PS_BREAK_PICTURE);
    Add_Help_to_PS(x1 + 182, y1 + 210, "XEINW_ALTGROUPTEXT");
    Add_Single_Button_to_PS(x1 + 352, y1 + 209, 1, 1, 0, &PS_OK_PICTURE);
    Set_Windows_Break_Button(2);
    msStCu(x1 + 18, y1 + 217);
    int dx = 0, dy = 0;
    // The addresses are handed over before the sheet runs, but dx and dy are read only after the
    // loop, when they hold how far the user moved it.
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    int code = 0;
    // Codes other than OK and cancel leave the sheet open.
    do
        code = Edit_Prop_Sheet();
    while (code != 1 && code != 2);
    // The new position is remembered after a cancel too, so the dialog reopens where it was left.
    names_centre_x += dx;
    names_centre_y += dy;
    if (code == 1)
        for (int i = 0; i < GROUP_COUNT; ++i) {
            std::string name = Trim_Blanks(names[i]);
            // The label with its prefix must fit 250 pixels of the normal font.
            auto label_width = [&] {
                char label[GROUP_SLOT_SIZE + 4];
                std::snprintf(label, sizeof label, "%c: %s", 'A' + i, name.c_str());
                return Text_Width_In_Font(label, 0x1000);
            };
            // Drops one character at a time from the end until the label fits. The test for empty
            // ends the loop even if the prefix alone were too wide.
            while (!name.empty() && label_width() > 250)
                name.pop_back();
            Set_Group_Name(i, name.c_str());
        }
    Undefine_Prop_Sheet();
    // The letter texts on an open load case sheet still show the old names, so it is built again
    // once the dialog is gone. The pointer is passed by value and survives the hide inside.
    if (code == 1 && Current_Load_Case)
        Show_Load_Case_Panel(Current_Load_Case);
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Object_Sheets);
