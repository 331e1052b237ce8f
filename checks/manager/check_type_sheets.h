// The check-type catalogue shown to the user: the description of a type,
// the sheet "einen neuen Nachweis hinzufügen" that picks the type of a new
// check from the selection tree, the type panel of the current check in the
// manager, and the options sheet "Nachweisoptionen".  The block reader's
// and the listing's host hooks are with their callers
// (checks/checks_block.h, checks/check_listing.h); the spare hook is here.
//
// Module state owned here: the selected node of the selection tree, the
// kept centre of the type-selection sheet and the rows of the tree last
// painted.
#pragma once

#include <string>
#include <vector>

#include "checks/check_catalogue.h"
#include "checks/check_list.h"

// The texts of a type's description (checks/manager/check_type_sheets.cpp has the
// tables).  Making them normalises the type as the description does: a
// material outside the table becomes 63, a check_kind outside 1..3 becomes
// 0, a combination outside the table (of a serviceability type) 7.
struct Check_Type_Texts {
    std::string material, extremal, collective, kind, combination, rule, options, calc_mode;
};
Check_Type_Texts Describe_Type_Texts(Check_Type_Record *type);

// The type of the given 0-based index among those the host's type filter
// accepts (checks/manager/check_tree.h); past the end the first; NULL without types.
Check_Type_Record *Filtered_Check_Type(int index);

// The lines of a type's description as Describe_Check_Type draws them,
// relative to its rectangle's corner: a bold label (NULL on a line that
// goes on with the value above) at x 0, its value at value_x in the value's
// font.  value_x is 75, or further right where the widest bold label drawn
// needs it, so that no label runs into its value.  Normalises the type as
// Describe_Type_Texts does.
struct Type_Description_Line {
    int dy;
    const char *label;
    std::string value;
    int value_font;
};
struct Type_Description_Layout {
    int value_x;
    std::vector<Type_Description_Line> lines;
};
// The labels' font and the least gap between a label's ink and its value.
enum { TYPE_LABEL_FONT = 0x11000, TYPE_LABEL_GAP = 6 };
Type_Description_Layout Lay_Out_Type_Description(Check_Type_Record *type);

// Draws the description of the index-th accepted type into the screen
// rectangle, filled with the background colour first; clipped to it.
void Describe_Check_Type(int x1, int y1, int x2, int y2, int index);

// The sheet "einen neuen Nachweis hinzufügen": the chosen type, or NULL
// (break, a folder or nothing selected, or no type of the node's id).
const Check_Type_Record *Choose_Check_Type();

// The selected node of the selection tree (NULL none); a click on a row
// writes it.
extern Type_Tree_Node *Selected_Type_Node;
// Paints the selection tree into a view (dialog/view.h); the rows painted
// (nodes in row order) are kept for the click that follows.
void Draw_Type_Tree(int view);
const std::vector<Type_Tree_Node *> &Painted_Type_Rows();
// The screen rectangle of the type-selection sheet while it is shown, for
// scripts (0 0 0 0 otherwise).
void Type_Sheet_Rectangle(int *x1, int *y1, int *x2, int *y2);

// Redraws the manager's type panel for the current check (nothing without
// a current check or its type) into the panel view of
// checks/manager/manager_panels.h.
void Show_Check_Type_Panel();

// The activity of each option of the type (1 active, -1 greyed) for the
// working values by slot: the enabling chain of Check_Option_Enabled.
std::vector<int> Option_Activities(const Check_Type_Record *type, const int *values);
// The slot whose value a radio button of the slot shows: the first radio
// slot of its group (the slot itself for other kinds).
int Radio_Group_Slot(const Check_Type_Record *type, int slot);

// The options sheet of a check of the type; values (the check's
// option_value) change only on OK.  A type without options says so in a
// message box.
void Edit_Check_Options(const Check_Type_Record *type, int *values);

// Empty host hook (a host may give it a body).
void Hook_Checks_Spare();

// Forgets the selection, the centre and the rows (tests).
void Reset_Check_Type_Sheets();
