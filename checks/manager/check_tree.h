// The tree of the design-check manager: a root "Nachweise", one item per
// design check and, below a check, one item per extremal rule, load
// collective and generation rule.  It is built from Check_List, its item
// handles are kept in the records, the selection is found again by the
// numbers of the objects after a rebuild, and a click on an item shows that
// object's panel.  Also the colour tables of the tree's four item pictures
// and of the four pictures of the selection lists.
//
// Module state owned here: the tree (Check_Tree_View) and its root, the
// enabled switch, the four selected numbers, the host's type filter, the
// eight colour tables and the four item pictures.
#pragma once

#include "checks/check_list.h"
#include "checks/manager/manager_settings.h"
#include "platform/widget_library.h"

// Kinds of the tree's items; the kind is also the item's picture number.
enum Check_Tree_Kind {
    TREE_KIND_CHECK = 0,       // also the root
    TREE_KIND_RULE = 1,
    TREE_KIND_COLLECTIVE = 2,
    TREE_KIND_GENERATION = 3,
    CHECK_TREE_PICTURES = 4,
};
// Flag words of the items: the root and the leaves; a check's item carries
// its tree_flags with CHECK_TREE_OWN_FLAG.
enum { CHECK_TREE_ROOT_FLAGS = 0x8002, CHECK_TREE_LEAF_FLAGS = 0x8010, CHECK_TREE_OWN_FLAG = 0x8000 };

// Nothing in this module acts while it is 0; the manager sets it while its
// tree exists.
extern int Check_Tree_Enabled;
// The tree (NULL: none) and its root item.
extern TreeView *Check_Tree_View;
extern TreeView_Item *Check_Tree_Root;

// The numbers of the check, extremal rule, load collective and generation
// rule to show selected after the next build; -1 none.
enum { SELECTED_CHECK = 0, SELECTED_RULE = 1, SELECTED_COLLECTIVE = 2, SELECTED_GENERATION = 3 };
extern int Check_Tree_Selected[4];
void Set_Check_Tree_Selection(int check, int rule, int collective, int generation_rule);

// The host's filter: a check whose type id it rejects gets no item (NULL:
// every check).  The same filter restricts the type lists of the sheets.
extern Type_Filter_Callback Check_Type_Filter;
// 1 when the filter accepts the type id (always without a filter).
int Check_Type_Accepted(int type_id);

// Builds the items (rebuild 1: an existing tree is deleted and made anew;
// 0: an existing tree is filled again after Clear_Check_Tree_Items).  The
// saved numbers stay only where an object of that number still exists (its
// check having the saved check number), and the last item found so is
// scrolled into view and selected.  When the tree, the root or an item
// cannot be made: "Can't create NCHWTREEROOT\n" on standard output and no
// tree.  Nothing while the tree is disabled.
void Build_Checks_Tree(int rebuild);
// Clears the selection and removes every check's item with the items below
// it (all handles NULL); redraws with redraw 1.  Nothing while disabled.
void Clear_Check_Tree_Items(int redraw);
// The tree's event function: a select or open/close event on an item
// selects it and shows its object's panel (the root: the instruction
// panel); an open/close also keeps a check's open state in its tree_flags
// and lets the tree open or close the item.  Other events go to the tree's
// default handler.
int Check_Tree_Event(TreeView *tree, TreeView_Item *item, int events, void *extra);
// The sequence after a change of the records: the items cleared, built
// again and the tree redrawn; then the item handle (a record's tree_item
// read after the call; NULL shows nothing) is scrolled into view and
// selected by Show_Check_Tree_Item.
void Refresh_Check_Tree();
void Show_Check_Tree_Item(void *item);

// The eight colour tables (palette indices; -1 transparent), each built on
// its first call.  Sizes: 5, 6, 6, 7 and 2, 1, 3, 2 entries.
const int *Get_Check_Tree_Palette_1();
const int *Get_Check_Tree_Palette_2();
const int *Get_Check_Tree_Palette_3();
const int *Get_Check_Tree_Palette_4();
const int *Get_Selection_List_Palette_A();
const int *Get_Selection_List_Palette_B();
const int *Get_Selection_List_Palette_C();
const int *Get_Selection_List_Palette_D();
// The item picture of a kind (0..3) with its colour table; NULL outside.
const TreeView_Image *Get_Check_Tree_Image(int kind);
// The picture of a load collective's item, its colour table set up first
// (for hosts that draw collectives as the tree does).
const TreeView_Image *Get_Collective_Tree_Image();

// Deletes the tree and forgets the tables (for tests and a new model).
void Reset_Check_Tree();
