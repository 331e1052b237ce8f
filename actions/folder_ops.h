// Operations on the load structure as a whole and on a folder's subtree:
// emptying every list, deleting a folder's contents, handing a folder's
// action down, numbering a folder's load cases in tree order, the host's
// load-pattern callback, the text of a folder's combination behaviour and
// the folder rows of the load-structure listing.
//
// Every walk up a parent chain stops after as many steps as there are
// folders, and every walk down a subtree goes no deeper than that, so that a
// cycle of parent links a host may have made ends instead of running on.
//
// Module state owned here: the load-pattern callback, the tree's hook, the
// connector stack of the listing rows and the static text of
// Folder_Kind_Text.
#pragma once

#include <cstdio>

#include "actions/action_records.h"

enum { CONNECTOR_STACK_SIZE = 29 };

// The bridge load types 0..26 of bridge folders.
extern const char *const Bridge_Type_Texts[BRIDGE_TYPE_COUNT];

// The routine that takes a tree's items off the records before they are
// freed: the manager's tree installs it while it exists and removes it
// (NULL) when it goes (actions/manager/action_tree.h).
void Install_Tree_Items_Hook(void (*drop_items)());

// Frees every action, folder, load case and imperfection with its
// annotation, rows and (through the release hooks) host data, after the
// tree's hook took the tree's items off them; every list empty, the current
// objects none, the key counters 0.
void Free_All_Action_Objects();

// Deletes the folder's sub-folders (with their contents) and its load cases;
// the folder itself stays.
void Delete_Folder_Contents(Load_Case_Folder_Record *folder);

// Every folder below the folder and every load case in it or below it gets
// the folder's action.
void Propagate_Folder_Action(Load_Case_Folder_Record *folder);

// Numbers the load cases of the folder's sub-folders (recursively, list
// order) and then its own load cases from *counter on, raising it.
void Renumber_Folder_Load_Cases(Load_Case_Folder_Record *folder, int *counter);

// The host's answer to "how many load patterns has the load case with this
// key"; returns the callback stored.
typedef int (*Load_Pattern_Callback)(int host_key);
Load_Pattern_Callback Set_Load_Pattern_Callback(Load_Pattern_Callback callback);
Load_Pattern_Callback Get_Load_Pattern_Callback();
// With a callback set, every load case's pattern_count becomes its answer.
void Refresh_Pattern_Counts();

// The combination text of the folder: "additiv" for none, by kind "allgemein
// additiv", "allgemein alternativ", "additiv (abschnittsweise aufzuteilen)",
// "Brückenbau: " + bridge type (" ??? " outside 0..26), else "?????".  A
// static text that the next call overwrites.
const char *Folder_Kind_Text(const Load_Case_Folder_Record *folder);

// The folder's parent chain has a cycle or is deeper than the folder list:
// true when walking up from the folder reaches it again within as many
// steps as there are folders.
bool Parent_Chain_Reaches(const Load_Case_Folder_Record *from, const Load_Case_Folder_Record *target);

// Writes the rows of the folder and everything inside it into the stripe
// graphic: the folder's picture at x, its children 45 further right; last
// tells whether it is its parent's last child.
void List_Folder_Rows(FILE *stream, const Load_Case_Folder_Record *folder, int x, int last);

// The connector stack of the listing rows: cleared, pushed, popped and
// written (" 1 p 0 p 58" for every nonzero entry, bottom to top).  A push
// beyond the stack's size leaves that level without its connector; a pop of
// an empty stack does nothing.
void Connector_Clear();
void Connector_Push(int x);
void Connector_Pop();
void Connector_Set_Top(int x);
void Connector_Write(FILE *stream);
