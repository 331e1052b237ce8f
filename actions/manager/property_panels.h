// The property panels of the manager dialog: the widgets of the action,
// load-case and folder panels, added once to the manager's sheet at the
// pane origin and hidden until an object sheet shows them; the texts of the
// action's choices under the display norm; the folder choice lists; and the
// ordering of the action and load-case lists by number.
//
// Module state owned here: the widget handles and edit values of the three
// panels (Action_Panel, Load_Case_Panel, Folder_Panel), the eighteen
// action choice texts and the panel colours.
#pragma once

#include <vector>

#include "actions/action_records.h"

enum {
    ACTION_CHOICE_COUNT = 18,      // seven types, eleven categories
    ACTION_CHOICE_TEXT_SIZE = 50,  // 49 characters and a terminator
    FOLDER_CHOICE_TEXT_LIMIT = 2950,
    DURATION_CLASS_COUNT = 5,
};

// The event codes of the panels' widgets.
enum Panel_Code {
    CODE_ACTION_NUMBER = 19,
    CODE_ACTION_NAME = 20,
    CODE_ACTION_TYPE = 21,
    CODE_ACTION_CATEGORY = 22,
    CODE_ACTION_FATIGUE = 23,
    CODE_FOLDER_NAME = 24,
    CODE_FOLDER_ACTION = 25,
    CODE_FOLDER_KIND = 26,
    CODE_FOLDER_PARENT = 27,
    CODE_FOLDER_BRIDGE_TYPE = 28,
    CODE_LOAD_CASE_NUMBER = 29,
    CODE_LOAD_CASE_NAME = 30,
    CODE_LOAD_CASE_ACTION = 31,
    CODE_LOAD_CASE_NO_ACTION = 32,
    CODE_FATIGUE_HELP = 33,
    CODE_LOAD_CASE_GROUP_MODE = 34,
    CODE_LOAD_CASE_LETTER = 35,
    CODE_LOAD_CASE_FOLDER = 36,
    CODE_DURATION_CLASS = 37,
    CODE_DURATION_HELP = 38,
    CODE_DURATION_AUTO = 42,
};

// The action panel: handles (0 for a widget the settings leave out) and the
// values its widgets edit.
struct Action_Panel_State {
    int number_field, name_field;
    int type_buttons[7];       // type_code 1..7
    int category_buttons[11];  // psi_category 1..11
    int choice_texts[ACTION_CHOICE_COUNT];  // the connected texts, 0 until attached
    int fatigue_box, fatigue_help, fatigue_text;
    int duration_auto_box, duration_list, duration_help, duration_auto_text;
    int has_fatigue, has_duration;   // the settings when the panel was made
    double number;
    char name[ACTION_NAME_WIDTH + 1];
    int type_code, psi_category, fatigue_flag, duration_auto, duration_class;
};
struct Load_Case_Panel_State {
    int number_field, name_field, action_list, no_action_box, folder_list, group_mode_list;
    int letter_buttons[GROUP_COUNT];
    int letter_texts[GROUP_COUNT];
    double number;
    char name[ACTION_NAME_WIDTH + 1];
    int action_choice, no_action, folder_choice, group_mode_choice, letter_group;
};
struct Folder_Panel_State {
    int name_field, action_list, parent_list, kind_list, bridge_type_list;
    char name[FOLDER_NAME_WIDTH + 1];
    int action_choice, parent_choice, kind_choice, bridge_type;
};
// The imperfection panel, defined by the manager with its field edits.
struct Imperfection_Panel_State {
    int number_field, name_field, manual_button, eigenvalue_button, manual_text, eigenvalue_text;
    int eigenmode_field, eccentricity_field, creep_field;
    int rows_table, number_column, factor_column;
    double number;
    char name[ACTION_NAME_WIDTH + 1];
    int imperfection_type, host_value;
    double eigenmode, extra_eccentricity, creep_coefficient;
};
extern Imperfection_Panel_State Imperfection_Panel;
extern Action_Panel_State Action_Panel;
extern Load_Case_Panel_State Load_Case_Panel;
extern Folder_Panel_State Folder_Panel;

// The eighteen choice texts: 0..6 the types 1..7, 7..17 the categories
// 1..11; a text that does not apply under the norm is " ".
extern char Action_Choice_Texts[ACTION_CHOICE_COUNT][ACTION_CHOICE_TEXT_SIZE];

// The colours of the panels (palette indexes, looked up on first use):
// texts of choices not available, the special-load and earthquake choices,
// the entry "kein Lastfallordner".
int Panel_Grey();
int Panel_Red();
int Panel_Blue();
int Panel_Green();

// The pane rectangle relative to the origin; actions end at 518.
enum { PANE_LEFT = 263, PANE_TOP = 73, PANE_RIGHT = 545, PANE_BOTTOM = 478, ACTION_PANE_BOTTOM = 518 };

// The allowed group modes and folder kinds of the manager's args (lists
// of values, copied); at start 1, 2 and 0, 1, 2.
void Set_Panel_Choice_Lists(const int *modes, int mode_count, const int *kinds, int kind_count);
const std::vector<int> &Panel_Group_Modes();
const std::vector<int> &Panel_Folder_Kinds();

// Each adds its panel's widgets to the current sheet at the pane origin
// (x, y), every one hidden.  The action and folder panels clear their pane
// rectangle in the desktop background and forget the current action or
// folder.
void Define_Action_Panel(int x, int y);
void Define_Load_Case_Panel(int x, int y);
void Define_Folder_Panel(int x, int y);
// The imperfection widgets, at positions from the sheet's top-left corner
// (left, top), every one hidden.
void Define_Imperfection_Panel(int left, int top);

// Rebuilds the choice texts for display_norm (a norm above 5 keeps them);
// attach 1 also ties each text to its radio button, and a panel with texts
// attached shows the new ones.
void Set_Action_Choice_Texts(int attach);

// The names of group modes and folder kinds in the panels' lists: "?????"
// for a value the list does not know.
const char *Group_Mode_Text(int mode);
const char *Folder_Kind_Choice_Text(int kind);
// The duration classes "ständig" .. "sehr kurz"; NULL outside 0..4.
const char *Duration_Class_Text(int duration_class);

// Fills a folder choice list: "kein Lastfallordner" (index 0), then every
// folder of the action that is not the excluded folder and lies outside it,
// each folder's ordinal set to its index (0 for the others), until the
// names used more than 2950 bytes.
void Fill_Folder_Choice(int list, const Load_Case_Folder_Record *excluded, const Action_Record *action);

// Back to the start: no widgets, empty texts, colours looked up anew, the
// default lists (for tests).
void Reset_Property_Panels();

// Order the lists by number, ascending (equal numbers in any order).
void Sort_Actions();
void Sort_Load_Cases();
