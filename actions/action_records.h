// The load structure of a host program: actions, load-case folders, load
// cases and imperfections, each in a module-global doubly linked list of its
// own, the ten letter-group names A to J, the key counters, the current
// objects and the module settings with which a host adapts the manager.
// The file blocks are actions/actions_file.h, the operations on whole
// subtrees actions/folder_ops.h.
//
// Module state owned here: the four lists, the key counters, the group
// names, the current objects and keys, the settings and the args in force,
// the wizard's scheme flags and choice, and the static text of
// Action_Type_Text.
#pragma once

#include <cstdio>

enum {
    ACTION_NAME_WIDTH = 24,   // actions, load cases, imperfections
    FOLDER_NAME_WIDTH = 31,
    GROUP_NAME_WIDTH = 41,    // the name part of a letter-group slot
    GROUP_SLOT_SIZE = 45,     // "A: " + name + terminator
    GROUP_COUNT = 10,         // letters A to J
    HELP_KEY_WIDTH = 49,
    PROGRAM_NAME_WIDTH = 43,  // taken when the limit is set
    PROGRAM_NAME_READ_WIDTH = 49,
    NUMBER_TEXT_SIZE = 5,
    LABEL_SIZE = 31,
    SCHEME_FLAG_ROOM = 20,
};

enum Action_Type_Code {
    ACTION_PERMANENT = 1,
    ACTION_VARIABLE = 2,
    ACTION_LIQUID_OR_MACHINE = 3,
    ACTION_CONSTRAINT = 4,
    ACTION_PRESTRESS = 5,
    ACTION_ACCIDENTAL = 6,
    ACTION_EARTHQUAKE = 7,
};

enum Psi_Category {
    PSI_DWELLINGS = 1,
    PSI_ASSEMBLY = 2,
    PSI_STORAGE = 3,
    PSI_VEHICLES_30 = 4,
    PSI_VEHICLES_160 = 5,
    PSI_ROOFS = 6,
    PSI_SNOW = 7,
    PSI_WIND = 8,
    PSI_TEMPERATURE = 9,
    PSI_SETTLEMENT = 10,
    PSI_OTHER = 11,
};

enum Duration_Class {
    DURATION_PERMANENT = 0,
    DURATION_LONG = 1,
    DURATION_MEDIUM = 2,
    DURATION_SHORT = 3,
    DURATION_INSTANTANEOUS = 4,
};

enum Folder_Kind {
    FOLDER_NO_KIND = -1,  // made while the host allowed no kind
    FOLDER_ADDITIVE = 0,
    FOLDER_ALTERNATIVE = 1,
    FOLDER_BRIDGE = 2,
    FOLDER_SPLIT = 999,
};
// A folder of any kind above 1 combines as its bridge type + this.
enum { FOLDER_BRIDGE_CODE_BASE = 101, BRIDGE_TYPE_COUNT = 27 };

enum Group_Mode {
    GROUP_NO_MODE = -1,
    GROUP_ADDITIVE = 1,
    GROUP_ALTERNATIVE = 2,
    GROUP_SPLIT = 999,
};

enum Imperfection_Type {
    IMPERFECTION_MANUAL = 1,
    IMPERFECTION_EIGENVALUE = 2,
};

// Bits of manager_flags: which imperfection types may be chosen.
enum {
    MANAGER_MANUAL_IMPERFECTIONS = 1,
    MANAGER_EIGENVALUE_IMPERFECTIONS = 2,
};

enum { TREE_ITEM_OPEN = 2 };

struct Action_Record {
    char name[ACTION_NAME_WIDTH + 1];
    char *annotation;  // owned (Free_Text) or NULL
    int host_key;
    int number;
    int type_code;     // Action_Type_Code
    int psi_category;  // Psi_Category
    int fatigue_flag;
    int duration_auto;
    int duration_class;  // Duration_Class
    int tree_flags;
    void *tree_item;
    Action_Record *previous, *next;
};

struct Load_Case_Folder_Record {
    char name[FOLDER_NAME_WIDTH + 1];
    char *annotation;
    int kind;         // Folder_Kind
    int bridge_type;  // 0..26 for kind 2
    int ordinal;      // working number, see the block writer
    int tree_flags;
    Load_Case_Folder_Record *parent;
    Action_Record *action;
    void *tree_item;
    Load_Case_Folder_Record *previous, *next;
};

struct Load_Case_Record {
    char name[ACTION_NAME_WIDTH + 1];
    char *annotation;
    char number_text[NUMBER_TEXT_SIZE];
    char label[LABEL_SIZE];
    int host_key;
    int number;
    int group_mode;    // Group_Mode
    int letter_group;  // 1..10 = A..J
    int pattern_count;
    int host_mark;
    void *host_data;
    Load_Case_Folder_Record *folder;
    Action_Record *action;
    void *tree_item;
    Load_Case_Record *previous, *next;
};

struct Imperfection_Row {
    int load_case_number;
    double factor;
};

struct Imperfection_Record {
    char name[ACTION_NAME_WIDTH + 1];
    char *annotation;
    char number_text[NUMBER_TEXT_SIZE];
    char label[LABEL_SIZE];
    int host_key;
    int number;
    int imperfection_type;  // Imperfection_Type
    int row_count;
    int host_value;
    int eigenmode;
    double extra_eccentricity;  // m
    double creep_coefficient;
    void *host_data;
    Imperfection_Row *rows;  // row_count rows, owned, or NULL
    void *tree_item;
    Imperfection_Record *previous, *next;
};

struct Action_List {
    Action_Record *first, *last;
    int count;
};
struct Folder_List {
    Load_Case_Folder_Record *first, *last;
    int count;
};
struct Load_Case_List {
    Load_Case_Record *first, *last;
    int count;
};
struct Imperfection_List {
    Imperfection_Record *first, *last;
    int count;
};

extern Action_List Actions;
extern Folder_List Load_Case_Folders;
extern Load_Case_List Load_Cases;
extern Imperfection_List Imperfections;

// The last key given out, per kind (0 at start).
extern int Action_Key_Counter, Load_Case_Key_Counter, Imperfection_Key_Counter;

// "A: " .. "J: " followed by the group's name (empty at start).
extern char Alternative_Group_Names[GROUP_COUNT][GROUP_SLOT_SIZE];

// The objects the manager shows (none at start).
extern Action_Record *Current_Action;
extern Load_Case_Folder_Record *Current_Folder;
extern Load_Case_Record *Current_Load_Case;
extern Imperfection_Record *Current_Imperfection;

// The norm whose vocabulary the sheets, checks and listing use: 0 "DIN
// 1055-100 bzw. Eurocode", 1 "Eurocode", 2 "DIN 18800", 3 "DIN 1045
// (1988)", 4 "DIN 1052 (1988)", 5 "DIN 1072 bzw. Brückenbau".
extern int display_norm;
// Bits MANAGER_MANUAL_IMPERFECTIONS, MANAGER_EIGENVALUE_IMPERFECTIONS (3 at
// start); 0: the structure has no imperfections.
extern int manager_flags;

// The argument record of the manager dialog: flags (Manager_Args_Flag), the
// current and protected keys and three counted lists.
enum Manager_Args_Flag {
    ARGS_NO_SCHEMES = 0x1,
    ARGS_FIXED_ACTIONS = 0x2,
    ARGS_FIXED_LOAD_CASES = 0x4,
    ARGS_FIXED_IMPERFECTIONS = 0x8,
    ARGS_DISPLAY_NORM_LIST = 0x20,
    ARGS_GROUP_MODE_LIST = 0x40,
    ARGS_LOAD_CASE_NEEDS_CURRENT = 0x80,
    ARGS_PROTECTED_KEYS = 0x200,
    ARGS_FIXED_FOLDERS = 0x400,
    ARGS_FOLDER_KIND_LIST = 0x800,
    ARGS_FULL_SCREEN = 0x1000,
};

struct Action_Manager_Args {
    int flags;
    int current_action_key, current_load_case_key, current_imperfection_key;
    int protected_action_key, protected_load_case_key, protected_imperfection_key;
    int display_norm_count;
    int *display_norms;
    int group_mode_count;
    int *group_modes;
    int folder_kind_count;
    int *folder_kinds;
};

// Flags 0, the six keys -1, three empty lists.
Action_Manager_Args Default_Manager_Args();

// The settings record of Get_/Set_Manager_Settings and of "EINWIRK-STATE".
struct Action_Manager_Settings {
    int display_norm;
    int manager_flags;
    int scheme_count;
    int selected_scheme;
    int scheme_flags[SCHEME_FLAG_ROOM];
    int annotate_actions, annotate_folders, annotate_load_cases, annotate_imperfections;
    int show_fatigue;
    int show_duration_class;
    char help_key[52];
    int load_case_limit;
    char program_name[50];
};

// The further module settings, with their start values in the comments.
struct Manager_Module_Settings {
    char help_key[HELP_KEY_WIDTH + 1];  // "XEINW_GLOBAL"
    int annotate_actions, annotate_folders, annotate_load_cases, annotate_imperfections;  // 0
    int show_fatigue;         // 0
    int show_duration_class;  // 0
    int load_case_limit;      // -1: no limit
    char program_name[PROGRAM_NAME_WIDTH + 1];  // ""
    void (*import_callback)();                   // none
    int current_action_key, current_load_case_key, current_imperfection_key;        // -1
    int protected_action_key, protected_load_case_key, protected_imperfection_key;  // -1
    int last_group_mode, last_letter_group;  // 1, 1
    int last_folder_kind;                    // 0
    int last_category;                       // 11
};
extern Manager_Module_Settings Manager_Settings;

// --- Constructors ------------------------------------------------------------
// Each allocates one zeroed record, sets its presets, appends it to its list
// and raises the count.  Without memory: the box "Speicherallokierungsfehler"
// with "Sorry" and the object line, and NULL; nothing is appended.

// fatigue 1, duration auto 1, duration class 0 in an empty list else 2.
Action_Record *New_Action();
// kind 0, bridge type 0, no parent.
Load_Case_Folder_Record *New_Load_Case_Folder();
// host data from the load-case creation hook.
Load_Case_Record *New_Load_Case();
// host data from the imperfection creation hook.
Imperfection_Record *New_Imperfection();

// Unlinks the record from its list (count - 1) and frees it with its
// annotation, its rows and, through the release hooks, its host data.  Every
// reference to it from the current objects is cleared; references from other
// records are the caller's.
void Delete_Load_Case(Load_Case_Record *load_case);
void Delete_Imperfection(Imperfection_Record *imperfection);
void Delete_Folder(Load_Case_Folder_Record *folder);
void Delete_Action(Action_Record *action);

// --- Host operations on load cases ---------------------------------------------

// A new load case with the next key and the number one above the highest,
// host mark 1, the pattern count, the name padded to 24, the action at the
// 0-based position (none beyond the list), group mode 1, letter group 1.
// Returns the key; 0 when the load case could not be made.
int Host_Add_Load_Case(int action_index, const char *name, int pattern_count);
// Sets host_mark of the load case with the key; an unknown key does nothing.
void Host_Mark_Load_Case(int key);
// Mode 1 clears host_mark; any other mode removes the load case (forgotten
// as the current one, host data to the release hook).  Unknown key: nothing.
void Host_Release_Load_Case(int key, int mode);

// --- Queries -------------------------------------------------------------------

// 1 and the outputs filled for a known key; 0 and the outputs untouched.
int Query_Action(int key, int *number, int *type_code, int *category);
// Writes "%d: %s" into the load case's label and returns it; mode and
// group are the folder's kind and (kind 2) bridge type, or the load case's
// group mode and letter group outside folders.  Unknown key: NULL, outputs
// untouched.
const char *Query_Load_Case(int key, const char **label, int *number, int *mode, int *group);
// number 0, type 0, label " ??? " first; then the imperfection's values.
void Query_Imperfection(int key, const char **label, int *number, int *type);
// The key of the load case's action; 0 without action or for an unknown key.
int Load_Case_Action_Key(int load_case_key);
const char *Action_Annotation(int key);
const char *Load_Case_Annotation(int key);
const char *Imperfection_Annotation(int key);
// The action at the 0-based position; NULL outside the list.
Action_Record *Action_At(int index);
// 0-based position of the action in the list; -1 for NULL or an action not
// in the list.
int Action_Position(const Action_Record *action);
int Folder_Ordinal(const Load_Case_Folder_Record *folder);
// The first folder with the ordinal; NULL for 0 or when none has it.
Load_Case_Folder_Record *Folder_By_Ordinal(int ordinal);
// The folder's combination code: kind 0, 1 or -1 itself, any other kind
// 101 + bridge type.
int Folder_Kind_Code(const Load_Case_Folder_Record *folder);
int Count_Folders_Of_Kind(int code);
int Count_Load_Cases_Of_Kind(int code);
// The names under which the bridge load-category factors call them.
inline int Count_Folders_Of_Category(int code) { return Count_Folders_Of_Kind(code); }
inline int Count_Load_Cases_Of_Category(int code) { return Count_Load_Cases_Of_Kind(code); }

// --- Letter groups -------------------------------------------------------------

// The name part of slot 0..9; "" for any other index.
const char *Group_Name_Text(int index);
// 0 for an index outside 0..9; else copies at most 41 characters, 1.
int Set_Group_Name(int index, const char *text);

// --- Settings --------------------------------------------------------------------

void Set_Display_Norm(int norm, int flags);
inline void Set_Action_Display_Rule(int norm, int flags) { Set_Display_Norm(norm, flags); }
// manager_flags != 0.
int Imperfections_Offered();
// Bit 3 of the flags of the args in force.
int No_New_Imperfections();
// The args the manager dialog runs with (copied); NULL: the default record.
void Set_Args_In_Force(const Action_Manager_Args *args);
namespace actions {
// At most 49 characters; NULL leaves the key.
void Set_Manager_Help_Key(const char *text);
}  // namespace actions
// Nonzero allows annotations on that kind; the values are kept as given.
void Set_Annotation_Permissions(int actions, int folders, int load_cases, int imperfections);
void Set_Show_Fatigue(int on);
void Set_Show_Duration_Class(int on);
// The limit (-1: none) and at most 43 characters of the program's name.
void Set_Load_Case_Limit(int limit, const char *program_name);
void Set_Import_Callback(void (*callback)());
// 1, or 0 for NULL.
int Get_Manager_Settings(Action_Manager_Settings *record);
int Set_Manager_Settings(const Action_Manager_Settings *record);
inline int Get_Action_Manager_Settings(Action_Manager_Settings *r) { return Get_Manager_Settings(r); }
inline int Set_Action_Manager_Settings(const Action_Manager_Settings *r) { return Set_Manager_Settings(r); }

// Each stores the key and returns the old one.
int Set_Current_Action_Key(int key);
int Set_Current_Load_Case_Key(int key);
int Set_Current_Imperfection_Key(int key);
int Current_Action_Key();
int Current_Load_Case_Key();
int Current_Imperfection_Key();

// --- Other operations ------------------------------------------------------------

// The duration class of every action with duration_auto, from its type and
// category (the snow variant through the check manager's hook).
void Derive_Duration_Classes();
// The class for a type and category.
int Default_Duration_Class(int type_code, int category);
// Every apostrophe of the text becomes a backquote, in place; NULL is ignored.
void Replace_Apostrophes(char *text);
// Copies at most width characters of text into field (width + 1 bytes),
// padded with blanks to width.
void Set_Padded_Name(char *field, int width, const char *text);

// The text of the type code and category under display_norm; under the
// bridge norm 5 and any norm outside 0..4 the text of norm 0, "????????" for
// a combination without text.  A static text that the next call overwrites.
const char *Action_Type_Text(int type_code, int category);

// --- The wizard's load schemes, as the host sets them ------------------------

// The enable flags of the wizard's ten load schemes (the wizard's table,
// actions/wizard/wizard.h, holds their names and pages) and the chosen
// position among the enabled ones, as the manager's settings record carries
// them.  0 at start.
enum { WIZARD_SCHEME_COUNT = 10 };
extern int Wizard_Scheme_Enabled[WIZARD_SCHEME_COUNT];
extern int Wizard_Choice;

// Copies flags[i] for i below min(count, 10); when i equals selected, the
// choice becomes i's position among the enabled schemes.  Nothing for a
// count of 0 or below or NULL flags.
void Set_Wizard_Schemes(const int *flags, int selected, int count);
// Writes the flags of the first min(room, 10) schemes, the last index whose
// position is the choice (0 when none) and the count 10.
void Get_Wizard_Schemes(int *flags, int *selected, int *count, int room);
// The flags and the choice back to 0 (part of Reset_Action_Module).
void Reset_Wizard_Schemes();

// Deletes every record of the four lists as the deletes above do (load
// cases first, actions last); counters, group names and the manager's tree
// are the caller's.
void Delete_All_Records();

// The start state of the whole module: empty lists (released), counters 0,
// group names, settings and current objects at their start values.  For
// tests and a new structure in the same run.
void Reset_Action_Module();
