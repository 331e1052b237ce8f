// The action tree of the manager dialog: the root "Gesamte Belastung", the
// actions with their folders (nested) and load cases, the groups
// "Imperfektionen" and "Lastfälle ohne Nachweis"; the ten tree pictures
// with their colour tables; the tree's event function, which opens the
// sheet of the clicked object; the removal of every item before a rebuild;
// and the dialog "Darstellungsoptionen" for the display norm.
//
// Module state owned here: the tree (Action_Tree_View), its root and group
// items, the pictures and their colour tables (built once) and the
// remembered centre of the view-options dialog.
#pragma once

#include "actions/action_records.h"
#include "platform/widget_library.h"

enum Tree_Picture {
    PICTURE_ACTION = 0,
    PICTURE_LOAD_CASE = 1,
    PICTURE_IMPERFECTION = 2,
    PICTURE_ROOT = 3,
    PICTURE_LOAD_CASE_WITHOUT_ACTION = 4,
    PICTURE_FOLDER = 5,
    PICTURE_SPARE = 6,
    PICTURE_IMPERFECTION_GROUP = 7,
    PICTURE_UNASSIGNED_GROUP = 8,
    PICTURE_MARKED_LOAD_CASE = 9,
    TREE_PICTURE_COUNT = 10,
    TREE_PICTURE_SIZE = 16,
};
// The flag words of items the tree makes itself.
enum { TREE_GROUP_FLAGS = 0x8002, TREE_LEAF_FLAGS = 0x8010, TREE_OWN_PICTURES = 0x8000 };

// The manager's tree; NULL while there is none.
extern TreeView *Action_Tree_View;

// The colour tables of the ten pictures, each built on first use.
void Ensure_Tree_Icon_Colours();
// Picture 0..9 (its colour table built); NULL outside.
const TreeView_Image *Get_Action_Icon(int picture);

// Builds the items of every object (see the header of this file); with
// rebuild, or without a tree, the tree is made anew first.  The current keys
// keep the objects that still exist (-1 for the others) and the tree shows
// the item of the object found last.  When the tree, its root or an
// action's item cannot be made: "Can't create EINWTREEROOT\n" on the
// standard output and no tree.
void Build_Action_Tree(int rebuild);
// The tree made when there is none (rebuild nonzero: made anew) and its
// items removed and refilled from the lists, so that no object shows twice.
void Rebuild_Action_Tree(int rebuild);
// Adds the folder's item under parent, then its sub-folders', then its load
// cases'; the last item added (NULL when the folder's own failed).
TreeView_Item *Add_Folder_Tree_Items(TreeView *tree, TreeView_Item *parent, Load_Case_Folder_Record *folder);
// Clears the selection and removes every item but the root (each object's
// tree_item 0, the groups forgotten); redraws when asked / always.
void Remove_Tree_Items(int redraw);
void Remove_Tree_Items_And_Redraw();
// The tree's event function: a click selects the item and shows its
// object's sheet; an open/close also keeps the open state in tree_flags.
int Action_Tree_Callback(TreeView *tree, TreeView_Item *item, int events, void *extra);
// The dialog "Darstellungsoptionen": OK makes the chosen norm display_norm.
void Edit_View_Options();
// The texts of the display norms in the view options; "?????" for another.
const char *Display_Norm_Text(int norm);

// Deletes the tree and forgets the pictures' tables (for tests).
void Reset_Action_Tree();
