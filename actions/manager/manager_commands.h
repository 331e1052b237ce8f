// The commands of the manager dialog's button bar that make and delete
// objects, with the activity rules of the buttons: new action, load case,
// imperfection and folder, the delete command with its questions, the
// annotation of the current object.  Each refreshes the tree and shows the
// object concerned.
//
// Module state owned here: the remembered centre of the load-pattern
// warning sheet.
#pragma once

#include "actions/action_records.h"

// The codes of the manager's buttons.
enum Manager_Code {
    CODE_SCHEMES = 1,
    CODE_NEW_ACTION = 2,
    CODE_NEW_LOAD_CASE = 3,
    CODE_NEW_IMPERFECTION = 4,
    CODE_DELETE = 5,
    CODE_RENUMBER = 6,
    CODE_NEW_FOLDER = 7,
    CODE_OVERVIEW = 8,
    CODE_CHECK = 9,
    CODE_CANCEL = 10,
    CODE_HELP = 11,
    CODE_FINISH = 12,
    CODE_IMPORT = 13,
    CODE_GROUP_NAMES = 14,
    CODE_MOVED = 15,
    CODE_KEY = 16,
    CODE_VIEW_OPTIONS = 17,
    CODE_ANNOTATION = 18,
};

// The activity of a button under the args in force (Manager_Dialog), the
// current objects and the lists: 1 active, -1 inactive; 0 for the import
// button without an import callback and for a code that is no button.
int Manager_Button_Activity(int code);

// Each makes its object with the presets of the dialog, refreshes the tree
// and shows the object's sheet (the name field marked); nothing when the
// record cannot be made.
Action_Record *New_Action_Command();
Load_Case_Record *New_Load_Case_Command();
Imperfection_Record *New_Imperfection_Command();
Load_Case_Folder_Record *New_Folder_Command();

// The delete command: asks (but for the group of load cases without
// action), deletes, shows the next object.  In a namespace: the design-check
// manager has its own delete command of the same name, and a host links
// both.
namespace actions {
void Delete_Current_Object();
}  // namespace actions
// Nonzero when the current load case may be deleted (the question that fits
// the host's load patterns).
int Confirm_Delete_Load_Case();
// The comment editor on the current object's annotation, when its kind may
// carry one.
void Annotate_Current_Object();

// The tree anew with the object's item shown (NULL: none).
void Refresh_Action_Tree(void *item_owner_tree_item);

// Forgets the warning sheet's centre (for tests).
void Reset_Manager_Commands();
