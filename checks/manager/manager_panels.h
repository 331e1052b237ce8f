// The panel area of the design-check manager and the panels it holds:
// the widgets of the extremal-rule panel and of the load-collective table
// editor, the collective editor's display and its table modes, the
// instruction panel, the switching off of panels, the allocation messages
// of the records and the colour set-up of three tree pictures.  The
// manager's sheet owns the edit controls; this module keeps their handles
// and the values they are bound to, and the panels switch them with
// Change_Activity_PS.  Until the manager dialog creates the check panel's
// and the generation-rule panel's controls itself, Build_Check_Panel and
// Build_Generation_Panel make them with the dialog's return codes.
//
// Module state owned here: Check_Manager_Panels (origin, argument flags,
// edit buffers, widget handles, the shown records) and
// Collective_Table_Mode.
#pragma once

#include <string>

#include "checks/check_list.h"
#include "platform/gui_library.h"  // RFONT_NORMAL

// What the collective editor's table edits.
enum Collective_Table_Modes {
    TABLE_NOT_EDITABLE = 0,
    TABLE_PSI_GAMMA = 1,     // the psi and gamma columns
    TABLE_FACTOR_PSI = 2,    // the factor column, changing psi
    TABLE_FACTOR_GAMMA = 3,  // the factor column, changing gamma
};
extern int Collective_Table_Mode;

// Return codes of the manager's panel widgets.
enum Manager_Panel_Code {
    CODE_CHECK_ANNOTATION = 13,
    CODE_CHECK_NUMBER = 15,
    CODE_CHECK_NAME = 16,
    CODE_CHECK_ACTIVE = 17,
    CODE_CHECK_OPTIONS = 18,
    CODE_OBJECT_MODE_1 = 19,     // 19, 21, 23: the object-mode lists of slots 0..2
    CODE_OBJECT_SELECT_1 = 20,   // 20, 22, 24: their object selection buttons
    CODE_RULE_NUMBER = 25,
    CODE_RULE_NAME = 26,
    CODE_RULE_STANDARD = 27,
    CODE_RULE_USER = 28,
    CODE_RULE_DEFINE = 29,
    CODE_RULE_TABLE = 30,
    CODE_COLLECTIVE_NUMBER = 31,
    CODE_COLLECTIVE_NAME = 32,
    CODE_COLLECTIVE_NEXT = 33,
    CODE_COLLECTIVE_PREVIOUS = 34,
    CODE_COLLECTIVE_DUPLICATE = 35,
    CODE_COLLECTIVE_OVERVIEW = 36,
    CODE_TABLE_NOT_EDITABLE = 37,
    CODE_COLLECTIVE_GENERATE = 38,
    CODE_TABLE_PSI_GAMMA = 39,
    CODE_TABLE_FACTOR_PSI = 40,
    CODE_TABLE_FACTOR_GAMMA = 41,
    CODE_COLLECTIVE_TABLE = 42,
    CODE_GENERATION_NUMBER = 43,
    CODE_GENERATION_NAME = 44,
    CODE_GENERATION_EDIT = 45,
    CODE_GENERATION_RUN = 46,
};

// The layer's fields reach 14 pixels above their baseline: the number and
// name fields stand this much lower than the panels were laid out for, so
// that the headings above them stay readable.
enum { PANEL_FIELD_DROP = 9 };

// Bit of the manager's argument flags: the check panel shows no object kinds.
enum { MANAGER_ARGS_NO_OBJECT_KINDS = 0x80 };

// The layer draws a table row every 20 pixels (the panels were laid out
// for 14): 11 rows of the collective editor and 7 of the rule table fit
// the panel area.
enum { COLLECTIVE_BUTTONS = 9, COLLECTIVE_TABLE_ROWS = 11, RULE_TABLE_ROWS = 7 };

struct Check_Manager_Panels {
    int origin_x, origin_y;   // the panel origin on the screen: sheet left + 80, sheet top
    unsigned args_flags;      // the manager's argument flags (Check_Manager_Args)
    // The values the controls edit (one set: one panel is shown at a time).
    double number;
    char name[CHECK_NAME_WIDTH + 1];
    int active;
    int definition;           // Rule_Definition of the shown rule
    int object_mode[OBJECT_KIND_SLOTS];
    // The check panel: codes 13 and 15 to 24, and the type panel's view.
    int check_annotation, check_number, check_name, check_active, check_options;
    int object_mode_list[OBJECT_KIND_SLOTS], object_select[OBJECT_KIND_SLOTS];
    int type_view;            // a view of dialog/view.h, -1 none
    // The extremal-rule panel.
    int rule_number, rule_name, rule_standard, rule_user, rule_define, rule_table;
    int rule_labels[2];       // the texts of the two definition buttons
    int rule_columns[5];      // number, psi_dom, psi_sub, gamma_sup, gamma_inf
    // The collective table editor.
    int collective_number, collective_name, collective_table;
    int collective_columns[4];  // number, psi, gamma, factor
    int collective_column_activity[4];  // as last switched (the layer keeps no query of a column)
    int collective_buttons[COLLECTIVE_BUTTONS];  // codes 33 .. 41
    // The generation-rule panel: codes 43 to 46.
    int generation_controls[4];
    // The records shown (NULL: that panel is off).
    Design_Check_Record *shown_check;
    Extremal_Rule_Record *shown_rule;
    Load_Collective_Record *shown_collective;
    Generation_Rule_Record *shown_generation_rule;
};
extern Check_Manager_Panels Manager_Panels;

// The panel area relative to the origin and the frame drawn around it.
enum { PANEL_LEFT = 263, PANEL_TOP = 73, PANEL_RIGHT = 599, PANEL_BOTTOM = 424 };

// Fills the panel area with the desktop background colour.
void Fill_Panel_Area();
// Panel drawings at panel coordinates (not kept by the sheet: each panel
// draws itself anew when shown): a text in a font code and a colour
// (-1 black), a line, a filled rectangle, a sunken frame.
void Panel_Text(int x, int y, const char *text, int font = RFONT_NORMAL, int colour = -1);
void Panel_Line(int x1, int y1, int x2, int y2, int colour = -1);
void Panel_Box(int x1, int y1, int x2, int y2, int colour);
void Panel_Frame(int x1, int y1, int x2, int y2);

// A record's name field read within its width (an unterminated field
// cannot run on), trailing blanks cut.
std::string Field_Name(const char *field, int width);
// The name field read within its width into the panels' name buffer.
void Copy_Name_To_Panel(const char *field, int width);

// Widgets of the panels on the current sheet (the manager's), at the
// origin; each panel is built once per sheet and starts switched off.
void Build_Check_Panel(int panel_x, int panel_y);
void Build_Rule_Panel(int panel_x, int panel_y);
void Build_Collective_Panel(int panel_x, int panel_y);
void Build_Generation_Panel(int panel_x, int panel_y);

// Shows the collective in the table editor (the other panels off).
void Show_Collective_Panel(Load_Collective_Record *collective);
// Switch every widget of one panel off, clear the area and forget the
// shown record (its current-object pointer too).
void Hide_Check_Panel();
void Hide_Rule_Panel();
void Hide_Collective_Panel();
void Hide_Generation_Panel();
// Every panel off and the hints of the start panel drawn.
void Show_Instruction_Panel();

// "Speicherallokierungsfehler" boxes of the records.
void Rule_Alloc_Message();
void Collective_Alloc_Message();

// Set up the second, third and fourth colour table of the tree pictures
// (checks/manager/check_tree.h); later calls do nothing.
void Init_Tree_Colours_1();
void Init_Tree_Colours_2();
void Init_Tree_Colours_3();

// Forgets every widget and record, origin 0, mode 0 (a new manager sheet,
// and tests).
void Reset_Manager_Panels();
