// The selection list that the extremal-rule, collective-table and
// generation dialogs share: the actions or the load cases (and
// imperfections) of the combination working lists (checks/work_lists.h),
// drawn in columns into a scrollable area of a sheet, each entry a box and
// its label.  A click toggles an entry's selected flag in the working list,
// a rubber band toggles every entry it touches, the popup menu selects all,
// deselects all or inverts; behind a selected load case of a permanent
// action a symbol tells whether it acts unfavourably, and a click on it
// toggles that.  The list keeps no entries of its own.
//
// Owns Selection_List_Settings, Selection_List_Menu, the list's colours
// and its four pictures.
#pragma once

#include "checks/collective_factors.h"  // the symbol modes (SYMBOLS_)

struct Menue;

// Set by the dialog before it shows the list.
struct Selection_List_Settings_Record {
    int list_mode;        // 0 actions, 1 load cases
    int symbol_mode;      // 0 none; 1 favourable/unfavourable symbols; 2 and the imperfections
    int rule_choice;      // position in the dialog's rule list; 3 and 4 show no symbols
    int variable_only;    // action mode: only working types 2, 3, 4 shown
    int rows_per_column;
    int column_width;     // pixels; set by Redraw_Selection_List
    int scroll_x;         // remembered by the paint callback
    int scroll_y;         // likewise; 0 where the list fits the area's height
    int dialog_x, dialog_y;  // origin of the dialog that shows the list
};
extern Selection_List_Settings_Record Selection_List_Settings;

enum { SELECTION_LIST_MODE_ACTIONS = 0, SELECTION_LIST_MODE_LOAD_CASES = 1 };

// "alle auswählen", "alle abwählen", "invertieren", each with the hint " ".
extern Menue Selection_List_Menu;

// Draws every entry with origin (x0, y0), first inverting the flags of the
// entries the hit rectangle touches (-1 for all four: draw only).  Draws in
// the current viewport.
void Draw_Selection_List(int x0, int y0, int hit_x1, int hit_y1, int hit_x2, int hit_y2);

// The paint callback of the list's scrollable area (PS_Scroll_Draw_Fct):
// fills the area with the list's background and draws the list scrolled by
// sx and sy; remembers them in scroll_x and scroll_y.
void Paint_Selection_List(int area, int sx, int sy, int x1, int y1, int x2, int y2, void *user);

// Sets column_width from the widest labels and draws the list into the
// rectangle with the remembered scroll_x and scroll_y.
void Redraw_Selection_List(int x1, int y1, int x2, int y2);

// The column width the list's mode needs: the widest load-case label + 40
// with symbols, + 30 without; the widest action label + 30 in action mode.
int Selection_List_Column_Width();

// The press in the area rectangle (the mouse variables hold it), the list
// shifted by the remembered scroll_x and scroll_y: a click
// toggles the entry under it, a drag of more than 8 pixels toggles every
// entry in the rubber band.
void Selection_List_Mouse(int x1, int y1, int x2, int y2);

// The menu's work: every load-case and imperfection row (load-case mode) or
// every action row (action mode, whatever variable_only says) selected,
// deselected or inverted; then the list is redrawn at its place in the
// dialog at dialog_x, dialog_y.
void Select_All_Entries();
void Deselect_All_Entries();
void Invert_Selection();

// The box on red entries: "Rot dargestellte Listenelemente" / "sind im
// aktuellen Nachweis" / the name without its blanks / "nicht erlaubt!".
void Show_Not_Allowed_Note(const char *name);

// The colours as the list draws them (made on first use): background,
// selected entry, text of an unselected entry, legend.
int Selection_List_Background();
int Selection_List_Selected_Colour();
int Selection_List_Unselected_Text();
int Selection_List_Legend_Colour();

// Settings and colours at their start (tests, the host's reset).
void Reset_Selection_List();
