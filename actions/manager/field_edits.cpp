// The field edits of the manager dialog (actions/manager/field_edits.h).
#include "actions/manager/field_edits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "actions/action_records.h"
#include "actions/manager/action_tree.h"
#include "actions/folder_ops.h"
#include "actions/manager/manager_commands.h"
#include "actions/manager/object_sheets.h"
#include "actions/manager/panel_reactions.h"
#include "actions/manager/property_panels.h"
#include "common/memory.h"
#include "platform/gui_library.h"

namespace {

// Lets the long hint on the type "Eigenwert" appear only once, until Reset_Field_Edits clears the
// flag.
bool eigenvalue_hint_shown = false;

// A number typed into a field, truncated toward zero; a number of 0 or
// less (0.9 too, which truncates to 0) is refused and the field shows the
// old number again.  True when the number changed.
bool Take_Number(double *edit, int field, int *number)
{
    // An untouched field returns false, which spares the callers the sorting and the new tree.
    if (*edit == *number)
        return false;
    // The test is negated so that a NaN fails it and is refused as well. The upper bound 2^31
    // keeps the cast to int in range: 2147483647.5 still gives 2147483647.
    if (!(std::trunc(*edit) >= 1) || *edit >= 2147483648.0) {
        *edit = *number;
        Change_Activity_PS(field, 1);
        return false;
    }
    *number = static_cast<int>(std::trunc(*edit));
    *edit = *number;
    // An accepted 12.7 leaves 12 in both the record and the field. The caller then sorts its list
    // and refreshes the tree.
    return true;
}

// The edited name into the record, apostrophes as backquotes, cut to the
// field's width; true when it changed.
bool Take_Name(char *edit, char *name, int width)
{
    // Only the first width characters count, so a difference beyond them is no change.
    if (std::strncmp(edit, name, static_cast<size_t>(width)) == 0)
        return false;
    // This alters the edit buffer itself, before the copy, so field and record hold the same
    // backquotes.
    Replace_Apostrophes(edit);
    Set_Padded_Name(name, width, edit);
    return true;
}

// Sorts pointers and then relinks the same records, so no record moves in memory and pointers such
// as Current_Imperfection stay valid. Equal numbers keep their order: 3, 1, 3 becomes 1, then the
// former first 3, then the other.
void Sort_Imperfections()
{
    std::vector<Imperfection_Record *> records;
    for (Imperfection_Record *m = Imperfections.first; m; m = m->next)
        records.push_back(m);
    std::stable_sort(records.begin(), records.end(),
                     [](const Imperfection_Record *a, const Imperfection_Record *b) { return a->number < b->number; });
    Imperfection_Record *previous = nullptr;
    for (Imperfection_Record *m : records) {
        m->previous = previous;
        // Ends the list at this record for now; the next pass overwrites it, so only the last
        // record keeps NULL.
        m->next = nullptr;
        if (previous)
            previous->next = m;
        previous = m;
    }
    // The ends are set apart from the links, and an empty list gets NULL for both.
    Imperfections.first = records.empty() ? nullptr : records.front();
    Imperfections.last = records.empty() ? nullptr : records.back();
}

// The tree anew with the object's (new) item shown.
template <class Record>
void Refresh(Record *object)
{
    // The refresh replaces the items, so tree_item may be read only afterwards. Tree and item are
    // tested because either may be missing when a build fails.
    Refresh_Action_Tree(nullptr);
    if (Action_Tree_View && object && object->tree_item)
        showTreeViewElement(Action_Tree_View, static_cast<TreeView_Item *>(object->tree_item), 1);
}

void Edit_Action(int code)
{
    Action_Record *a = Current_Action;
    if (!a)
        return;
    Action_Panel_State &p = Action_Panel;
    switch (code) {
    case CODE_ACTION_NUMBER:
        if (Take_Number(&p.number, p.number_field, &a->number)) {
            // The tree lists the actions in list order, so sorting has to come before the refresh.
            Sort_Actions();
            Refresh(a);
        }
        break;
    case CODE_ACTION_NAME:
        if (Take_Name(p.name, a->name, ACTION_NAME_WIDTH))
            Refresh(a);
        break;
    case CODE_ACTION_TYPE: On_Action_Type_Changed(); break;
    case CODE_ACTION_CATEGORY: On_Action_Category_Changed(); break;
    case CODE_ACTION_FATIGUE: On_Fatigue_Changed(); break;
    case CODE_DURATION_CLASS: On_Duration_Class_Changed(); break;
    case CODE_DURATION_AUTO: On_Duration_Auto_Changed(); break;
    default: break;
    }
}

void Edit_Folder(int code)
{
    Load_Case_Folder_Record *f = Current_Folder;
    if (!f)
        return;
    Folder_Panel_State &p = Folder_Panel;
    switch (code) {
    case CODE_FOLDER_NAME:
        if (Take_Name(p.name, f->name, FOLDER_NAME_WIDTH))
            Refresh(f);
        break;
    case CODE_FOLDER_ACTION:
        // Choosing the present action again ends here, which keeps the folder's parent.
        if (p.action_choice == Action_Choice_Position(f->action))
            break;
        f->action = Action_At(p.action_choice);
        // The old parent belongs to the former action, so the folder moves to the top level of the
        // new one. Build_Action_Tree finds it there only by its action and a NULL parent.
        f->parent = nullptr;
        p.parent_choice = 0;
        Propagate_Folder_Action(f);
        Refresh(f);
        Show_Folder_Panel(f);
        break;
    case CODE_FOLDER_KIND: {
        const std::vector<int> &kinds = Panel_Folder_Kinds();
        // The choice is a position in the list of kinds offered, not a kind: with kinds {0, 2},
        // choice 1 gives kind 2. A choice outside the list counts as 0.
        int kind = p.kind_choice >= 0 && p.kind_choice < static_cast<int>(kinds.size())
                       ? kinds[static_cast<size_t>(p.kind_choice)]
                       : 0;
        // A folder switched to splitting starts at the first bridge type,
        // as a folder made with that kind does.
        if (kind == FOLDER_SPLIT && f->kind != FOLDER_SPLIT)
            f->bridge_type = 0;
        f->kind = kind;
        Manager_Settings.last_folder_kind = kind;
        Show_Folder_Panel(f);
        break;
    }
    case CODE_FOLDER_PARENT: {
        // 0 stands for no parent, in the chooser as well as here.
        const int present = f->parent ? f->parent->ordinal : 0;
        if (p.parent_choice == present)
            break;
        // The chooser offers neither the folder nor one inside it, so the
        // new parent cannot close a cycle.
        f->parent = Folder_By_Ordinal(p.parent_choice);
        Refresh(f);
        Show_Folder_Panel(f);
        break;
    }
    case CODE_FOLDER_BRIDGE_TYPE:
        // A choice outside the known types is dropped and the folder keeps its bridge type.
        if (p.bridge_type >= 0 && p.bridge_type < BRIDGE_TYPE_COUNT)
            f->bridge_type = p.bridge_type;
        break;
    default: break;
    }
}

void Edit_Load_Case(int code)
{
    Load_Case_Record *c = Current_Load_Case;
    if (!c)
        return;
    Load_Case_Panel_State &p = Load_Case_Panel;
    switch (code) {
    case CODE_LOAD_CASE_NUMBER:
        if (Take_Number(&p.number, p.number_field, &c->number)) {
            Sort_Load_Cases();
            Refresh(c);
        }
        break;
    case CODE_LOAD_CASE_NAME:
        if (Take_Name(p.name, c->name, ACTION_NAME_WIDTH))
            Refresh(c);
        break;
    case CODE_LOAD_CASE_ACTION:
        if (p.action_choice == Action_Choice_Position(c->action))
            break;
        c->action = Action_At(p.action_choice);
        // A folder belongs to one action, so the load case leaves its folder when the action
        // changes, and the chooser is set to 0, no folder.
        c->folder = nullptr;
        p.folder_choice = 0;
        Refresh(c);
        Show_Load_Case_Panel(c);
        break;
    case CODE_LOAD_CASE_NO_ACTION:
        if (p.no_action) {
            // The position is taken before the action is cleared, as it can no longer be found
            // afterwards; -1 if there was none.
            const int position = c->action ? Action_Position(c->action) : -1;
            c->action = nullptr;
            c->folder = nullptr;
            Init_Message();
            Set_Message_Title("Warnung");
            Set_Message_Symbol(2, 0, 0, 0);
            for (const char *line : {"Ein Lastfall ohne", "Einwirkungszuordnung", "kann bei den Nachweisen",
                                     "nicht berücksichtigt werden!"})
                Fill_Message(line);
            Draw_Message();
            Show_Load_Case_Panel(c);
            // Written after the panel is shown, so that it holds whatever the panel put there.
            // Unticking the box then passes this position to Action_At and brings the former
            // action back, though not the folder.
            p.action_choice = position;
        } else {
            c->action = Action_At(p.action_choice);
            Show_Load_Case_Panel(c);
        }
        Refresh(c);
        break;
    case CODE_LOAD_CASE_GROUP_MODE: {
        const std::vector<int> &modes = Panel_Group_Modes();
        // As with the folder kinds, the choice is a position in the modes offered, and one outside
        // the list gives mode 0.
        int mode = p.group_mode_choice >= 0 && p.group_mode_choice < static_cast<int>(modes.size())
                       ? modes[static_cast<size_t>(p.group_mode_choice)]
                       : 0;
        if (mode == c->group_mode)
            break;
        c->group_mode = mode;
        // Remembered only for a real change, since an unchanged mode has left the case above.
        Manager_Settings.last_group_mode = mode;
        Show_Load_Case_Panel(c);
        break;
    }
    case CODE_LOAD_CASE_LETTER:
        if (p.letter_group == c->letter_group)
            break;
        c->letter_group = p.letter_group;
        Manager_Settings.last_letter_group = p.letter_group;
        break;
    case CODE_LOAD_CASE_FOLDER: {
        const int present = c->folder ? c->folder->ordinal : 0;
        if (p.folder_choice == present)
            break;
        // The item has to move below the other folder, so the tree is rebuilt before the panel is
        // shown again.
        c->folder = Folder_By_Ordinal(p.folder_choice);
        Refresh(c);
        Show_Load_Case_Panel(c);
        break;
    }
    default: break;
    }
}

void Edit_Imperfection(int code)
{
    Imperfection_Record *m = Current_Imperfection;
    if (!m)
        return;
    Imperfection_Panel_State &p = Imperfection_Panel;
    switch (code) {
    case 39:
        if (Take_Number(&p.number, p.number_field, &m->number)) {
            Sort_Imperfections();
            Refresh(m);
        }
        break;
    case 40:
        if (Take_Name(p.name, m->name, ACTION_NAME_WIDTH))
            Refresh(m);
        break;
    case 41:
        m->imperfection_type = p.imperfection_type;
        Show_Imperfection_Panel(m);
        // The type is already stored and the panel shown by now, so the hint only informs and does
        // not hold up the change.
        if (p.imperfection_type == IMPERFECTION_EIGENVALUE && !eigenvalue_hint_shown) {
            Init_Message();
            for (const char *line : {"Hinweis zum Imperfektionstyp \"Eigenwert\" bei Stahlbetonnachweisen:", " ",
                                     "Beim Imperfektionstyp \"Eigenwert\" wird eine Vorverformung ermittelt,",
                                     "mit der die Auswirkung des Kriechens beim Knicknachweis berücksichtigt",
                                     "werden kann. Wir empfehlen stattdessen, Kriechen über die Modifikation",
                                     "der Spannungs-Dehnungslinie (entspr. EC 2, 3.1.4) zu berücksichtigen.", " ",
                                     "Zur Aktivierung siehe Stabbezogene Bemessungsoptionen, Register Eurocode 2,",
                                     "Schalttafel \"Kriechen und Schwinden\". Diese gilt dann auch für die",
                                     "Gebrauchtstauglichkeitsnachweise und berücksichtigt zudem den Schwindeinfluss.",
                                     " ", "Auf keinen Fall sollten beide Ansätze gleichzeitig verwendet werden!"})
                Fill_Message(line);
            Draw_Message();
            eigenvalue_hint_shown = true;
        }
        break;
    case 43: m->host_value = p.host_value; break;
    // The clamp comes before the cast because a double beyond the int range cannot be converted:
    // 3e9 becomes 2000000000. Within the range the fraction is cut off, so 2.9 gives 2.
    case 44: m->eigenmode = static_cast<int>(std::trunc(std::clamp(p.eigenmode, -2e9, 2e9))); break;
    case 45: m->extra_eccentricity = p.extra_eccentricity; break;
    case 46: m->creep_coefficient = p.creep_coefficient; break;
    case 47: {
        // The old rows are released as a whole and never edited in place. Pointer and count are
        // cleared at once, so each early break below leaves an imperfection without rows and not
        // one with a freed pointer.
        Tagged_Free(__FILE__, __LINE__, "actions", m->rows);
        m->rows = nullptr;
        m->row_count = 0;
        const int n = Inquire_Tabel_Length(p.rows_table);
        if (n <= 0)
            break;
        // The table hands out whole columns of doubles, so both are read into buffers first and
        // then joined row by row.
        std::vector<double> numbers(static_cast<size_t>(n)), factors(static_cast<size_t>(n));
        Get_Doub_Column_of_Tabel(p.rows_table, p.number_column, numbers.data(), n);
        Get_Doub_Column_of_Tabel(p.rows_table, p.factor_column, factors.data(), n);
        auto *rows = static_cast<Imperfection_Row *>(
            Tagged_Malloc(__FILE__, __LINE__, "actions", sizeof(Imperfection_Row) * static_cast<size_t>(n)));
        if (!rows)
            break;
        // A typed pair of 3.8 and 0.5 becomes the number 3 with the factor 0.5; only the number is
        // clamped and truncated.
        for (int i = 0; i < n; ++i)
            rows[i] = {static_cast<int>(std::trunc(std::clamp(numbers[static_cast<size_t>(i)], -2e9, 2e9))),
                       factors[static_cast<size_t>(i)]};
        // Pointer and count are set together, after every row is filled.
        m->rows = rows;
        m->row_count = n;
        break;
    }
    default: break;
    }
}

}  // namespace

void Reset_Field_Edits() { eigenvalue_hint_shown = false; }

// Sends a field's code to the function for its kind of object, which takes the current record and
// does nothing if there is none. A new code needs an entry both here and in that function, because
// unknown codes are ignored in both places.
void Handle_Field_Edit(int code)
{
    switch (code) {
    case CODE_ACTION_NUMBER:
    case CODE_ACTION_NAME:
    case CODE_ACTION_TYPE:
    case CODE_ACTION_CATEGORY:
    case CODE_ACTION_FATIGUE:
    case CODE_DURATION_CLASS:
    case CODE_DURATION_AUTO: Edit_Action(code); break;
    case CODE_FATIGUE_HELP: Show_Fatigue_Help(); break;
    case CODE_DURATION_HELP: Show_Duration_Class_Help(); break;
    case CODE_FOLDER_NAME:
    case CODE_FOLDER_ACTION:
    case CODE_FOLDER_KIND:
    case CODE_FOLDER_PARENT:
    case CODE_FOLDER_BRIDGE_TYPE: Edit_Folder(code); break;
    case CODE_LOAD_CASE_NUMBER:
    case CODE_LOAD_CASE_NAME:
    case CODE_LOAD_CASE_ACTION:
    case CODE_LOAD_CASE_NO_ACTION:
    case CODE_LOAD_CASE_GROUP_MODE:
    case CODE_LOAD_CASE_LETTER:
    case CODE_LOAD_CASE_FOLDER: Edit_Load_Case(code); break;
    case 39:
    case 40:
    case 41:
    case 43:
    case 44:
    case 45:
    case 46:
    case 47: Edit_Imperfection(code); break;
    default: break;
    }
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("actions", Reset_Field_Edits);
