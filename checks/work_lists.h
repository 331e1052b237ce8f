// The combination working lists: flat copies of the load structure's
// actions, load-case folders, load cases and imperfections, in which every
// factor table, the selection list and the generator read the properties
// they combine, keep their flags and find rows by number.  Fill_Work_Lists
// copies the action records (actions/action_records.h) into them.
//
// Owns the four lists (row arrays from the C allocator, capacities, counts,
// widest labels), Nonpermanent_Action_Count and Highest_Alternative_Group.
#pragma once

// Working types of an action.
enum Work_Action_Type {
    WORK_PERMANENT = 1,
    WORK_VARIABLE = 2,
    WORK_LIQUID_OR_MACHINE = 3,
    WORK_CONSTRAINT = 4,
    WORK_PRESTRESS = 5,
    WORK_SPECIAL = 99,
    WORK_EARTHQUAKE = 100,
};

// Alternative groups: 1..10 the letter groups A..J of load cases outside
// folders, from 11 on the alternative folders.
enum { LETTER_GROUP_COUNT = 10, FIRST_FOLDER_GROUP = 11 };

struct Work_Action_Row {
    int position;      // 0-based in the list
    int number;
    int selected;
    char label[31];    // "%d: %s", trimmed name, at most 30 characters
    int type;          // Work_Action_Type
    int psi_category;  // 0..10
    int fatigue_relevant;
    int duration_class;
    int duration_auto;
};

struct Work_Group_Row {
    int kind;     // 0 additive, 1 alternative, above 100 a bridge category
    int group;    // after Finish_Work_Lists: the alternative group the folder is one member of
    int ordinal;  // 0-based in the folder list
    int parent;   // parent's ordinal (-1 none); after Finish_Work_Lists equal to group
    char label[32];
    Work_Group_Row *parent_row;
    Work_Action_Row *action_row;
};

struct Work_Load_Case_Row {
    int number;
    int selected;
    int unfavourable;
    int use_count;
    int window_state;
    int current_state;
    int assignment_group;
    char label[31];
    Work_Group_Row *folder_row;    // or NULL
    Work_Action_Row *action_row;   // never NULL
    int alt_group;
};

struct Work_Imperfection_Row {
    int number;
    int selected;
    int window_state;
    int on_off;
    int assignment_group;
    int sign;
    char label[31];  // "%d: %s" with the negated number
};

template <class Row>
struct Work_List {
    Row *rows;
    int capacity, count;
    int widest_label;  // pixels; the load cases' value is shared with the imperfections
};
extern Work_List<Work_Action_Row> Work_Actions;
extern Work_List<Work_Group_Row> Work_Groups;
extern Work_List<Work_Load_Case_Row> Work_Load_Cases;
extern Work_List<Work_Imperfection_Row> Work_Imperfections;
extern int Nonpermanent_Action_Count;
extern int Highest_Alternative_Group;

// Each frees the list's old rows and allocates capacity rows (none for a
// capacity of 0 or below); the count and the widest label start at 0.
// Init_Work_Actions begins a fill: it also clears Nonpermanent_Action_Count
// and the record of refused entries.  Init_Work_Imperfections with a
// positive capacity raises the shared widest label to the width of the
// heading "Imperfektionen".
void Init_Work_Actions(int capacity);
void Init_Work_Groups(int capacity);
void Init_Work_Load_Cases(int capacity);
void Init_Work_Imperfections(int capacity);

// Each appends one row; an entry is refused (not added, and Finish_Work_Lists
// then answers 0) when the list has no array or is full, for groups and
// load cases also when the action position is not a row of the action list.
void Add_Work_Action(int number, const char *name, int type, int psi_category, int fatigue_relevant, int duration_class,
                     int duration_auto);
void Add_Work_Group(const char *name, int action_position, int parent_ordinal, int kind, int ordinal);
// group_code: -(ordinal + 1) of its folder, else its letter group 1..10 or 0.
void Add_Work_Load_Case(int number, const char *name, int action_position, int group_code);
void Add_Work_Imperfection(int number, const char *name);

// Links the folder rows to their parents (a link that would close a cycle
// is dropped), numbers the alternative folders from 11 on, sets
// Highest_Alternative_Group, gives each load case its folder's group and each
// folder the group of its parent.  1 when every entry offered since
// Init_Work_Actions was taken, 0 when one was refused.
int Finish_Work_Lists();

// The first row with the number, or NULL.
Work_Action_Row *Find_Work_Action(int number);
Work_Load_Case_Row *Find_Work_Load_Case(int number);
Work_Imperfection_Row *Find_Work_Imperfection(int number);

// Rebuilds the four lists from the load structure: with a load-pattern
// callback set, every load case's pattern count is refreshed first; filter
// 1 takes only the load cases whose pattern count is not 0.  A load case
// without action is left out; a letter group outside 1..10 is passed as 0;
// a folder's kind code is its kind for -1, 0 and 1, else its bridge type +
// 101.  Numbers the folders' ordinals 1, 2, 3 ... in list order.  Returns
// what Finish_Work_Lists returns.
int Fill_Work_Lists(int filter);

// Frees the rows of all four lists (tests, and the host's reset).
void Free_Work_Lists();
