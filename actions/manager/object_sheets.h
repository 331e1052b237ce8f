// The object sheets of the manager dialog's right-hand pane: an action, a
// load case or a folder shown in its panel (edit values copied from the
// record, the activity of each widget under the display norm and the
// manager's args, the fixed texts, the object made current) and hidden
// again; the two information panes; the names dialog of the letter groups;
// the boxes for a record that cannot be made.
//
// Module state owned here: the manager dialog's state that the sheets read
// and set (Manager_Dialog: the args in force, the pane origin, the delete
// lock and the pseudo-selection of the group of load cases without action)
// and the remembered centre of the names dialog.
#pragma once

#include "actions/action_records.h"

struct Manager_Dialog_State {
    Action_Manager_Args args;   // the args of the current call (lists not owned)
    int origin_x, origin_y;     // the pane origin: sheet left + 72, sheet top
    int delete_lock;            // 1: the shown object may not be deleted
    int unassigned_selected;    // the group "Lastfälle ohne Nachweis" shown
};
extern Manager_Dialog_State Manager_Dialog;

void Show_Action_Panel(Action_Record *action);
void Hide_Action_Panel();
void Show_Load_Case_Panel(Load_Case_Record *load_case);
void Hide_Load_Case_Panel();
void Show_Imperfection_Panel(Imperfection_Record *imperfection);
void Hide_Imperfection_Panel();
void Show_Folder_Panel(Load_Case_Folder_Record *folder);
void Hide_Folder_Panel();
// Hides the sheet of every kind that shows.
void Hide_Object_Sheets();

// The pane of the group of load cases without action, and the start hint.
void Show_Unassigned_Folder_Info();
void Show_Manager_Hint();

// The modal dialog "Bezeichnungen der alternativen Gruppen": the names of
// the letter groups A to J; OK stores them trimmed and cut to 250 pixels.
void Edit_Group_Names();

// The boxes "Speicherallokierungsfehler" / "Sorry" / the object's line.
void Report_Action_Alloc_Failure();
void Report_Folder_Alloc_Failure();
void Report_Imperfection_Alloc_Failure();

// The position of an action in the list (0-based) for the choice lists: 0
// for none, -1 for an action not in the list.
int Action_Choice_Position(const Action_Record *action);
// Fills an action choice list with "%d: %s" of every action in list order.
void Fill_Action_Choice(int list);

// Back to the start (for tests).
void Reset_Object_Sheets();
