// The design-check list of the framework: the global, doubly linked
// Check_List of Design_Check_Record with the extremal rules, load
// collectives and generation rules each check owns, the catalogue's
// Check_Type_Record each check refers to, their constructors, destructors,
// counters and sorts.  Owns Check_List and the four current-object pointers.
//
// Every record lives on the heap (calloc) and belongs to the list that holds
// it; a record's texts and arrays (annotation, object lists, factor rows,
// members, factor tables) belong to the record and are released with free.
#pragma once

// --- Codes shared by types, rules and collectives ---------------------------

// Superposition rules (bit codes: a type's rule field may name one of them).
enum Superposition_Rule {
    RULE_DIN1055 = 1,
    RULE_EUROCODE = 2,
    RULE_DIN18800 = 4,
    RULE_CHARACTERISTIC = 8,
    RULE_DIN1072 = 16,
    RULE_BRIDGES = 32,
};
// Limit states.
enum Limit_State { LIMIT_ULTIMATE = 1, LIMIT_SERVICEABILITY = 2, LIMIT_FREE_CHOICE = 3 };
// Serviceability combinations (bit codes).
enum Service_Combination {
    COMBINATION_RARE = 1,
    COMBINATION_FREQUENT = 2,
    COMBINATION_QUASI_PERMANENT = 4,
    COMBINATION_NON_FREQUENT = 8,
};
// Calculation modes of a type.
enum Calculation_Mode { CALC_LINEAR = 1, CALC_NONLINEAR = 2 };

// --- The catalogue's types --------------------------------------------------

enum {
    CHECK_OPTION_SLOTS = 20,  // the last one is spare: it takes the options beyond the limit
    CHECK_OPTION_LIMIT = 19,  // options counted per type
    OBJECT_KIND_SLOTS = 3,
    OBJECT_KIND_CODES = 9,    // host object kinds 0..8
};

// Kinds of an option.
enum Check_Option_Kind { OPTION_NONE = 0, OPTION_CHECK_BOX = 1, OPTION_RADIO = 2, OPTION_TEXT = 3 };

// One option of a check type.
struct Check_Option {
    int id;                // >= 0; other options refer to it
    int kind;              // Check_Option_Kind
    int group;             // radio group id
    int value;             // radio: the group's value for this button; text: font code
    int default_value;
    int enabled_by;        // id of the enabling option, 0 always enabled
    int enabled_by_extra;  // read and not used
    int x;                 // pixels from the sheet's left edge
    int gap;               // extra pixels above the option
    char label[64];        // at most 63 characters
};

// One kind of host object a check of the type is carried out on.
struct Object_Kind_Slot {
    int kind_code;     // host object kind 0..8; another code counts no objects
    int default_mode;  // object_mode of a new check: 0 all, 2 listed, other none
    char name[40];     // at most 39 characters
};

// One check type of the catalogue nachweis.def.
struct Check_Type_Record {
    char name[51];         // blank-padded to 50 characters
    char description[71];  // at most 70 characters
    char help_key[30];     // at most 29 characters
    int type_id;           // the key by which checks refer to the type
    int material;          // bit set: 1 concrete, 2 steel, 4 timber, 8 user, 16 bridge concrete, 32 aluminium
    int rule_modes;        // bit n: extremal rules allowed in calculation mode n
    int collective_modes;  // bit n: load collectives allowed in calculation mode n
    int option_count;      // 0..CHECK_OPTION_LIMIT
    int check_kind;        // Limit_State; other values: irrelevant
    int std_kind;
    int combination;       // bit set of Service_Combination
    int std_combination;
    int rule;              // Superposition_Rule; other values: adjustable
    int std_rule;
    int calc_mode;         // Calculation_Mode; other values: no restriction
    int list_colour[3];    // red, green, blue
    int object_kind_count; // 0..OBJECT_KIND_SLOTS
    Object_Kind_Slot object_kinds[OBJECT_KIND_SLOTS];
    int sheet_height, sheet_width;  // of the options sheet
    double characteristic_factor;   // applied by characteristic combinations
    Check_Option options[CHECK_OPTION_SLOTS];
    Check_Type_Record *next;
};

// --- The checks and what they own -------------------------------------------

// One row of an extremal rule: the factors of one action or load case.
struct Factor_Row {
    int number;  // of the action or load case
    double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

// One member of a load collective.
struct Collective_Member {
    int load_case;     // number; negative for an imperfection
    int unfavourable;  // 1: the upper partial factor applies
    double psi, gamma, factor;  // factor = psi * gamma
};

// One member of a generation rule.
struct Generation_Member {
    int kind;    // 1 action, 2 load case, 3 imperfection
    int number;
    int state;
    int group;   // assignment group 0..9
};

// A generation rule's stored factor row (used when the rule is user-defined).
struct Rule_Factor_Row {
    int number;
    int defined;
    double dom, sub, sup, inf;
};

struct Design_Check_Record;

// Names typed by the user: checks 50 characters, the rest 30.
enum { CHECK_NAME_WIDTH = 50, RULE_NAME_WIDTH = 30 };

// Definition of an extremal or generation rule.
enum Rule_Definition { DEFINITION_STANDARD = 1, DEFINITION_USER = 2 };

// Automatic extremal rules (auto_kind; bit codes of the settings).
enum Automatic_Rule_Kind {
    AUTO_PERSISTENT = 1,
    AUTO_ACCIDENTAL = 2,
    AUTO_NORTH_GERMAN_PLAIN = 4,
    AUTO_EARTHQUAKE = 8,
};

// One extremal rule of a check.  The pair fields hold the value in force and
// the value it had when the rule was made.
struct Extremal_Rule_Record {
    char name[31];
    int number;
    int row_count;
    int definition;  // Rule_Definition
    int auto_kind;   // Automatic_Rule_Kind, 0 made by hand; not stored in files
    int rule, rule_std;
    int by_load_case, by_load_case_std;  // 1 rows are load cases, 0 actions
    int kind, kind_std;                  // Limit_State
    int combination, combination_std;    // Service_Combination
    int variant, variant_std;            // DIN 1055-100 gamma_G pair 0..2
    Design_Check_Record *owner;
    Factor_Row *rows;
    void *tree_item;  // the item of the manager's tree (checks/manager/check_tree.h), NULL none
    Extremal_Rule_Record *prev, *next;
};

// One load collective of a check.
struct Load_Collective_Record {
    char name[31];
    int number;
    int member_count;
    int rule, rule_std;
    int leading, leading_std;
    int kind, kind_std;
    int combination, combination_std;
    int variant, variant_std;
    Design_Check_Record *owner;
    Collective_Member *members;  // allocated, or a generation's pool: freed by Free_Collective_Members only
    void *tree_item;  // the item of the manager's tree (checks/manager/check_tree.h), NULL none
    Load_Collective_Record *prev, *next;
};

// The design situation a generation rule is for.
enum Design_Situation { SITUATION_PERSISTENT = 0, SITUATION_ACCIDENTAL = 1, SITUATION_EARTHQUAKE = 2 };

// One load-collective generation rule of a check.
struct Generation_Rule_Record {
    char name[31];
    int number;
    int found;          // collectives of the last generation; negative when the limit stopped it
    int stop_reason;    // why the last generation without a dialog ended (Generation_Stop; 0 complete)
    long long stop_cases;  // the cases that generation examined
    int member_count;
    int table_count[3]; // load cases, actions, imperfections
    int definition;     // 1 standard, other user-defined
    int situation;      // Design_Situation
    int mode;           // generation mode 0..5
    int kind;           // 0 ultimate, 1 serviceability
    int variant;
    int settings[5];
    Generation_Member *members;
    Rule_Factor_Row *tables[3];
    Design_Check_Record *owner;
    void *tree_item;  // the item of the manager's tree (checks/manager/check_tree.h), NULL none
    Generation_Rule_Record *prev, *next;
};

// Object modes of a check's slot.
enum Object_Mode { OBJECTS_ALL = 0, OBJECTS_NONE = 1, OBJECTS_LISTED = 2 };

// Bit 0 of a check's flags.
enum { CHECK_ACTIVE = 1 };
// The open state of a check's item in its tree_flags (kept in the model
// file's checks block; the manager's tree reads and sets it).
enum { CHECK_ITEM_OPEN = 2 };

// One design check of the host's structure.
struct Design_Check_Record {
    char name[51];      // blank-padded to 50 characters
    char *annotation;   // owned text or NULL
    int number;         // at least 1
    int flags;          // CHECK_ACTIVE: the check is active
    int object_mode[OBJECT_KIND_SLOTS];   // Object_Mode
    int *object_list[OBJECT_KIND_SLOTS];  // owned or NULL: [0] count n, [1..n] numbers
    int option_value[CHECK_OPTION_SLOTS];
    int option_stored;  // option values the check's block held: the writer keeps as many
    int rule_count, collective_count, generation_rule_count;
    int tree_flags;     // CHECK_ITEM_OPEN: the check's item is open in the manager's tree
    const Check_Type_Record *type; // never NULL in a complete list
    struct {
        Extremal_Rule_Record *head, *tail;
    } rules;
    struct {
        Load_Collective_Record *head, *tail;
    } collectives;
    struct {
        Generation_Rule_Record *head, *tail;
    } generation_rules;
    void *tree_item;  // the item of the manager's tree (checks/manager/check_tree.h), NULL none
    Design_Check_Record *prev, *next;
};

struct Check_List_Head {
    Design_Check_Record *head, *tail;
};
extern Check_List_Head Check_List;

// The objects the sheets work on (each may be NULL).
extern Design_Check_Record *Current_Check;
extern Extremal_Rule_Record *Current_Extremal_Rule;
extern Load_Collective_Record *Current_Collective;
extern Generation_Rule_Record *Current_Generation_Rule;

// --- Constructors ------------------------------------------------------------
// Each allocates a zeroed record and links it; on failure it shows the box
// "Speicherallokierungsfehler" with the record's line and returns NULL,
// linking nothing.  No constructor changes a count: the caller counts.

// Appends to Check_List.
Design_Check_Record *New_Design_Check();
// Append to (prepend to) the check's rule list, owner = check.
Extremal_Rule_Record *Append_Extremal_Rule(Design_Check_Record *check);
Extremal_Rule_Record *Prepend_Extremal_Rule(Design_Check_Record *check);
// Appends to the check's collective list; the owner is the caller's to set.
Load_Collective_Record *New_Load_Collective(Design_Check_Record *check);
// Appends to the check's generation-rule list: the standard definition, for the accidental situation.
Generation_Rule_Record *New_Generation_Rule(Design_Check_Record *check);

// --- Destructors -------------------------------------------------------------

// Frees the members; with an owner, unlinks the record and decrements the
// owner's collective_count.  NULL is allowed.
void Free_Load_Collective(Load_Collective_Record *collective);
// Frees the collective's member array, whether a generation's pool holds it
// (checks/member_pool.h) or it was allocated, and leaves the collective
// with none (count 0).  Members are replaced only through it.
void Free_Collective_Members(Load_Collective_Record *collective);
// Frees the member table and the factor tables still attached; with an
// owner, unlinks and decrements generation_rule_count.  NULL is allowed.
void Free_Generation_Rule(Generation_Rule_Record *rule);
// Frees every check with all it owns; clears Check_List and the four
// current-object pointers.  A rule without owner is reported on standard
// output ("Free_Extr: keine Nachweiszuordnung") and freed all the same.
void Free_All_Checks();
// Unlinks the rule from its owner (rule_count - 1) and frees it with its
// rows; a rule without owner is reported as Free_All_Checks does and freed.
// A current pointer to it becomes NULL.  NULL is allowed.
void Free_Extremal_Rule(Extremal_Rule_Record *rule);
// Unlinks the check from Check_List (when it is there) and frees it with
// all it owns; current pointers to any of it become NULL.  NULL is allowed.
void Free_Design_Check(Design_Check_Record *check);

// --- Queries and sorts ---------------------------------------------------------

// The length of Check_List.  (Global Count_Checks is the load structure's
// hook caller, actions/host_hooks.h, which answers with this.)
namespace checks {
int Count_Checks();
}
// Checks with CHECK_ACTIVE set.
int Count_Active_Checks();
// 0-based position in Check_List; 0 also for a check not in the list.
int Check_Index(const Design_Check_Record *check);
// The largest number among the check's generation rules; 0 for none or NULL.
int Highest_Generation_Rule_Number(const Design_Check_Record *check);
// Number of design checks whose type has this id and whose flags are not
// 0 (any flag bit counts); 0 for an empty list.  Reads only; a check without
// a type counts for no id.
int Count_Checks_Of_Type(int type_id);

// Relink the list ascending by number (records keep their place in memory;
// equal numbers keep their order) and fix head and tail.
void Sort_Checks_By_Number();
void Sort_Extremal_Rules_By_Number(Design_Check_Record *check);
void Sort_Collectives_By_Number(Design_Check_Record *check);
void Sort_Generation_Rules_By_Number(Design_Check_Record *check);

// Stores text into a name field of width characters: cut to width, padded
// with blanks to exactly width, every apostrophe a backquote (names stand
// between apostrophes in the calculation input).  NULL counts as "".
void Set_Record_Name(char *field, int width, const char *text);
