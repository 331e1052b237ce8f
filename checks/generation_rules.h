// Generation rules of load collectives, the generator's input and the
// state the generation dialog edits: the generation settings, defaults and
// limits, the factor definition with its three factor tables, the
// generation windows (state, group and pool windows with the nine
// assignment groups), and the check that owns the generated collectives.
// A rule stores all of it so that a generation can be repeated.  The
// generator (checks/generator.h) reads none of this state: it runs from a
// Generation_Input, built here either from a stored rule (the calculation
// input, the refresh, the listing, a new check's standard rule), without
// loading the rule into the state, or from the state the dialog shows.
// This module also loads a rule into that state for the dialog, stores the
// state or an input back into a rule, reads and writes a rule's factor
// rows and makes a check's standard rule.
//
// Owns Generation_Settings, the defaults, the limits, the factor definition
// state and tables, the thirteen window arrays, Assignment_Groups and
// Generated_Collectives_Check.
#pragma once

#include <cstdio>
#include <vector>

#include "checks/check_list.h"

struct Work_Load_Case_Row;
struct Work_Imperfection_Row;

struct Generation_Settings_Record {
    int mode;         // 0 DIN 1055-100, 1 Eurocode, 2 DIN 18800, 3 characteristic
    int check_kind;   // 0 ultimate, 1 serviceability
    int combination;  // 0..2: gamma_G variant (mode 0 ultimate) or rare/frequent/quasi-permanent
    int without_imperfections, several_imperfections, both_signs, leading_unfavourable, main_combinations;
    int check_index;  // position of the current design check in Check_List
};
// Written by the generation dialog and Load_Generation_Rule; read by
// Generation_Input_From_Windows, Store_Generation_Rule and the factor page.
extern Generation_Settings_Record Generation_Settings;

enum Generation_Mode { MODE_DIN1055 = 0, MODE_EUROCODE = 1, MODE_DIN18800 = 2, MODE_CHARACTERISTIC = 3 };

// --- Limits and defaults -----------------------------------------------------

// The enumeration limit is taken up to this value and clamped above it: the
// generator's hash table and collectives grow with the count it may reach.
enum { GENERATION_ENUMERATION_MAXIMUM = 1000000 };

// Enumeration := min(enumeration, GENERATION_ENUMERATION_MAXIMUM); second :=
// min(second, enumeration); generate-now := min(generate_now, second);
// stored-rule := itself when <= 0, else max(stored_rule, generate-now).
void Set_Generation_Limits(int stored_rule, int enumeration, int second, int generate_now);
// Fills each pointer that is not NULL.
void Get_Generation_Limits(int *stored_rule, int *enumeration, int *second, int *generate_now);
// The five option defaults in the order of Generation_Settings' options.
// They start as GENERATION_START_DEFAULTS: without_imperfections 0,
// several_imperfections 0, both_signs 1 (an imperfection such as a sway
// acts in its most unfavourable direction, which one sign can miss),
// leading_unfavourable 1, main_combinations 1.
enum { GENERATION_OPTION_COUNT = 5 };
inline constexpr int GENERATION_START_DEFAULTS[GENERATION_OPTION_COUNT] = {0, 0, 1, 1, 1};
void Set_Generation_Defaults(int d1, int d2, int d3, int d4, int d5);
void Get_Generation_Defaults(int *d1, int *d2, int *d3, int *d4, int *d5);

// --- Factor definition -------------------------------------------------------

struct Work_Factor_Row {
    int number;
    int defined;     // 0: the row contributes nothing
    char label[32];  // the working row's label, trimmed
    double dom, sub, sup, inf;
};
enum Factor_Table_Index { FACTOR_TABLE_LOAD_CASES = 0, FACTOR_TABLE_ACTIONS = 1, FACTOR_TABLE_IMPERFECTIONS = 2 };
// The generation's basis (the extremal rules count theirs from 0).
enum Generation_Basis { GENERATION_BY_ACTIONS = 1, GENERATION_BY_LOAD_CASES = 2 };

struct Factor_Definition_State {
    int definition;  // DEFINITION_STANDARD, else user-defined
    int basis;       // GENERATION_BY_ACTIONS, else load cases
    int situation;   // Design_Situation
    int special_action, earthquake_action;  // the action list holds type 99 / 100
    Work_Factor_Row *tables[3];             // Factor_Table_Index
    int counts[3];
};
// Written by the dialog's factor page, Build_Rule_Factor_Tables and
// Load_Rule_Factors; read by Generation_Input_From_Windows and the store.
extern Factor_Definition_State Factor_Definition;

// --- Generation windows ------------------------------------------------------

enum Window_Entry_Kind { ENTRY_EMPTY = 0, ENTRY_GROUP = 1, ENTRY_LOAD_CASE = 2, ENTRY_IMPERFECTION = 3 };
enum Window_State { WINDOW_FAVOURABLE = 1, WINDOW_UNFAVOURABLE = 2, WINDOW_BOTH = 3 };
enum { ASSIGNMENT_GROUP_COUNT = 9 };

struct Assignment_Group_Record {
    int number;  // 0..8
    int window_state;
    const char *name;  // "Gruppierung 1" .. "Gruppierung 9"
};
struct Window_Entry {
    int kind;  // Window_Entry_Kind; ENTRY_EMPTY ends a list
    void *item;
};
// Each array has Window_Slots() entries (load cases + imperfections) or is
// NULL before the first Init_Generation_Windows.  Written by the dialog's
// windows (checks/generation_windows.h) and Load_Generation_Rule; read by
// Generation_Input_From_Windows and the store.
extern Window_Entry *State_Window[3];  // window state 1, 2, 3
extern Window_Entry *Group_Window[ASSIGNMENT_GROUP_COUNT];
extern Window_Entry *Pool_Window;
extern Assignment_Group_Record Assignment_Group[ASSIGNMENT_GROUP_COUNT];
int Window_Slots();

// Frees the arrays and makes them anew for the working lists: every load
// case and imperfection in the pool and in state window 3 (window state 3),
// every assignment group's state 3.
void Init_Generation_Windows();
void Free_Generation_Windows();
// Turns the state windows into window states and rebuilds them; group
// members take their group's state.
void Sync_Window_States();

// --- Generated collectives and rules -----------------------------------------

// The owner of the generated collectives, "<automatisch generiert>":
// the generator's output, written by every run and read by its callers.
extern Design_Check_Record Generated_Collectives_Check;
// Takes the current check's type; frees the generated collectives.
void Reset_Generated_Collectives();
// Takes the type given (the generator's run); frees the generated collectives.
void Reset_Generated_Collectives(const Check_Type_Record *type);
// The check type the generator works for (NULL without checks).
const Check_Type_Record *Generation_Check_Type();

// Windows and leading-candidate flags by default, then by the rule's members
// (members without a row are skipped); the settings from the rule.
void Load_Generation_Rule(const Generation_Rule_Record *rule);
// The names of the rule last loaded and its check (empty, numbers 0, after
// loading none); the generator names them when a run stops early.
struct Loaded_Rule_Names {
    int check_number;
    char check_name[CHECK_NAME_WIDTH + 1];
    int rule_number;
    char rule_name[RULE_NAME_WIDTH + 1];
};
const Loaded_Rule_Names &Loaded_Generation_Rule();

// --- The generator's input ---------------------------------------------------

// A load case or imperfection of a group window: its row in the working
// list (Work_Load_Cases or Work_Imperfections).
struct Generation_Entry {
    int kind;  // ENTRY_LOAD_CASE or ENTRY_IMPERFECTION
    int index;
};

// Everything a generation depends on besides the working lists (the load
// cases, actions, folders and imperfections it combines): the settings,
// the check and its type, the factor definition with its three tables,
// every load case's and imperfection's window state and group, the
// leading candidates, the group windows' contents in their order, the
// limits, the display and the names a stopped run reports.  The generator
// (checks/generator.h) reads this record and no module state of the rules,
// the windows or the dialog; a record built from a stored rule touches
// none of them either.
struct Generation_Input {
    Generation_Settings_Record settings = {};
    Design_Check_Record *check = nullptr;  // the check the run works for (NULL without checks)
    const Check_Type_Record *type = nullptr;
    int definition = DEFINITION_STANDARD;
    int basis = GENERATION_BY_ACTIONS;
    int situation = SITUATION_PERSISTENT;
    std::vector<Work_Factor_Row> factors[3];          // Factor_Table_Index
    std::vector<int> load_case_window, load_case_group;  // per Work_Load_Cases row; group 1..9, 0 for none
    std::vector<int> imperfection_window, imperfection_group;  // per Work_Imperfections row
    std::vector<int> leading;  // per Work_Actions row: the action may lead
    std::vector<Generation_Entry> group_windows[ASSIGNMENT_GROUP_COUNT];
    int enumeration_limit = 0;        // Get_Generation_Limits' enumeration stop
    long long memory_budget = 0;      // Get_Generation_Memory_Budget
    long long case_limit = 0;         // Get_Generation_Case_Limit; 0: none
    int escape_poll = 0;              // poll for Esc without the dialog
    int display = 0;                  // the dialog's run: progress drawn, Esc polled, a stop shown as a message
    Loaded_Rule_Names names = {};     // named when a run stops early
};

// The input of a run of the stored rule, from the rule, its check, the
// working lists, the check settings and the generator's limits: what
// Load_Generation_Rule, Build_Rule_Factor_Tables and Load_Rule_Factors
// would load, but without loading it (the generation settings, the factor
// definition, the windows and the leading-candidate flags stay as they
// are).  The display is off.  0 (and input untouched) for a NULL rule.
int Generation_Input_From_Rule(const Generation_Rule_Record *rule, Generation_Input *input);
// The input of the generation the dialog shows: the generation settings,
// the factor definition, the windows, the leading-candidate flags, the
// loaded rule's names, the generator's limits and the display flag.
void Generation_Input_From_Windows(Generation_Input *input);
// The group windows' load cases and imperfections as rows, in window order.
void Copy_Window_Groups(std::vector<Generation_Entry> (&groups)[ASSIGNMENT_GROUP_COUNT]);
// The four factors of the load case at index in the input, as
// Get_Load_Case_Factors gives them for the factor definition.
void Input_Load_Case_Factors(const Generation_Input &input, int index, double *dom, double *sub, double *sup,
                             double *inf);
// Three tables anew from the working lists, every row undefined.
void Build_Rule_Factor_Tables();
// The rule's definition; standard: situation (falling back to 0 without
// its action) and Fill_Standard_Rule_Factors; user-defined: its rows.
void Load_Rule_Factors(const Generation_Rule_Record *rule);
// The standard rows of the current check into the action and load-case
// tables (imperfections 1.0), with the situation messages quiet.
void Fill_Standard_Rule_Factors();
// The four factors of the load case at index; all 0 outside the table or
// when neither its action's row nor its own row is defined.
void Get_Load_Case_Factors(int index, double *dom, double *sub, double *sup, double *inf);

// Stores the state into the rule (a new one on the check for NULL).  The
// found count is stored negated for a run that stopped before it was
// complete (-1 when it kept none).  The rule, or NULL on failure.
Generation_Rule_Record *Store_Generation_Rule(Design_Check_Record *check, Generation_Rule_Record *rule);
// The same from an input instead of the state: its settings, members
// (leading candidates, window states and groups) and factor rows.
Generation_Rule_Record *Store_Generation_Rule(Design_Check_Record *check, Generation_Rule_Record *rule,
                                              const Generation_Input &input);
void Store_Rule_Factor_Rows(Generation_Rule_Record *rule);
// The factor rows inside the design-check block (checks/checks_block.h):
// the counts of the load-case and action tables, the definition, its
// companion field (situation or basis) and the count of the imperfection
// table, then the action, load-case and imperfection rows.  A table
// without rows (NULL) is written with count 0.
//
// Reading: the rule starts from the standard definition (companion 1, no
// rows).  Every block that carries the section (from version 3 on) has its
// head and rows, so fewer than five numbers, a negative count, a count
// above GENERATION_RULE_ROW_LIMIT and a row that does not read (a number
// missing, not finite or beyond the range of an int) are damage: the rule
// keeps the standard definition without rows, result 0.  1 when the rows
// read whole.
enum { GENERATION_RULE_ROW_LIMIT = 1000000 };  // the block's entry limit
void Write_Generation_Rule(FILE *file, const Generation_Rule_Record *rule);
int Read_Generation_Rule(FILE *file, Generation_Rule_Record *rule);
// A new standard rule on the check (the caller counts it), or NULL.
Generation_Rule_Record *Make_Standard_Generation_Rule(Design_Check_Record *check);
// Do_Generate_Lkoms with every action's leading-candidate flag kept.
void Run_Generation_Rule();

// Every module state at its start value (tests).
void Reset_Generation_Rules_For_Tests();
