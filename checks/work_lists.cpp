// The combination working lists and their fill (checks/work_lists.h).
#include "checks/work_lists.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "actions/action_records.h"
#include "actions/folder_ops.h"
#include "checks/bridge_factors.h"
#include "common/memory.h"
#include "common/text_screen.h"
#include "platform/gui_library.h"

Work_List<Work_Action_Row> Work_Actions = {};
Work_List<Work_Group_Row> Work_Groups = {};
Work_List<Work_Load_Case_Row> Work_Load_Cases = {};
Work_List<Work_Imperfection_Row> Work_Imperfections = {};
int Nonpermanent_Action_Count = 0;
int Highest_Alternative_Group = LETTER_GROUP_COUNT;

namespace {

int refused = 0;  // entries not taken since Init_Work_Actions

template <class Row>
void Init(Work_List<Row> &list, int capacity)
{
    std::free(list.rows);
    list.rows = nullptr;
    list.capacity = capacity;
    list.count = 0;
    list.widest_label = 0;
    if (capacity > 0)
        list.rows = static_cast<Row *>(Tagged_Calloc(__FILE__, __LINE__, "checks", capacity, sizeof(Row)));
    if (!list.rows)
        list.capacity = 0;
}

// The next row, or NULL (the entry counted as refused).
template <class Row>
Row *Next_Row(Work_List<Row> &list)
{
    if (!list.rows || list.count >= list.capacity) {
        refused++;
        return nullptr;
    }
    Row *row = &list.rows[list.count];
    *row = Row{};
    return row;
}

std::string Trimmed(const char *name)
{
    std::string s = name ? name : "";
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// "%d: %s" with the trimmed name, cut to the field.
template <size_t N>
void Set_Label(char (&label)[N], int number, const char *name)
{
    const std::string text = std::to_string(number) + ": " + Trimmed(name);
    std::snprintf(label, N, "%s", text.c_str());
}

void Widen(int &widest, const char *label)
{
    const int width = Text_Width_In_Font(label, RFONT_NORMAL);
    if (width > widest)
        widest = width;
}

bool Is_Action_Position(int position) { return position >= 0 && position < Work_Actions.count; }

template <class Row>
Row *Find(Work_List<Row> &list, int number)
{
    for (int i = 0; i < list.count; i++)
        if (list.rows[i].number == number)
            return &list.rows[i];
    return nullptr;
}

}  // namespace

void Init_Work_Actions(int capacity)
{
    Init(Work_Actions, capacity);
    Nonpermanent_Action_Count = 0;
    refused = 0;
}

void Init_Work_Groups(int capacity) { Init(Work_Groups, capacity); }

void Init_Work_Load_Cases(int capacity) { Init(Work_Load_Cases, capacity); }

void Init_Work_Imperfections(int capacity)
{
    const int shared = Work_Load_Cases.widest_label;
    Init(Work_Imperfections, capacity);
    // The selection list prints this heading in the load cases' column.
    if (capacity > 0) {
        Work_Load_Cases.widest_label = shared;
        Widen(Work_Load_Cases.widest_label, "Imperfektionen");
    }
}

void Add_Work_Action(int number, const char *name, int type, int psi_category, int fatigue_relevant, int duration_class,
                     int duration_auto)
{
    Work_Action_Row *row = Next_Row(Work_Actions);
    if (!row)
        return;
    row->position = Work_Actions.count;
    row->number = number;
    Set_Label(row->label, number, name);
    row->type = type;
    row->psi_category = psi_category;
    row->fatigue_relevant = fatigue_relevant;
    row->duration_class = duration_class;
    row->duration_auto = duration_auto;
    if (type > WORK_PERMANENT)
        Nonpermanent_Action_Count++;
    Widen(Work_Actions.widest_label, row->label);
    Work_Actions.count++;
}

void Add_Work_Group(const char *name, int action_position, int parent_ordinal, int kind, int ordinal)
{
    if (!Is_Action_Position(action_position)) {
        refused++;
        return;
    }
    Work_Group_Row *row = Next_Row(Work_Groups);
    if (!row)
        return;
    row->kind = kind;
    row->ordinal = ordinal;
    row->parent = parent_ordinal;
    std::snprintf(row->label, sizeof row->label, "%s", Trimmed(name).c_str());
    row->action_row = &Work_Actions.rows[action_position];
    Widen(Work_Groups.widest_label, row->label);
    Work_Groups.count++;
}

void Add_Work_Load_Case(int number, const char *name, int action_position, int group_code)
{
    if (!Is_Action_Position(action_position)) {
        refused++;
        return;
    }
    Work_Load_Case_Row *row = Next_Row(Work_Load_Cases);
    if (!row)
        return;
    row->number = number;
    row->unfavourable = 1;
    Set_Label(row->label, number, name);
    row->action_row = &Work_Actions.rows[action_position];
    if (group_code < 0) {
        for (int i = 0; i < Work_Groups.count && !row->folder_row; i++)
            if (Work_Groups.rows[i].ordinal == -group_code - 1)
                row->folder_row = &Work_Groups.rows[i];
    } else {
        row->alt_group = group_code;
    }
    Widen(Work_Load_Cases.widest_label, row->label);
    Work_Load_Cases.count++;
}

void Add_Work_Imperfection(int number, const char *name)
{
    Work_Imperfection_Row *row = Next_Row(Work_Imperfections);
    if (!row)
        return;
    row->number = number;
    Set_Label(row->label, -number, name);
    Work_Imperfections.count++;
}

int Finish_Work_Lists()
{
    Work_Group_Row *groups = Work_Groups.rows;
    const int n = Work_Groups.count;
    // 1. Parents: the first other row of the parent's ordinal, unless the
    // link would close a cycle (then the folder stays at top level).
    for (int i = 0; i < n; i++)
        groups[i].parent_row = nullptr;
    for (int i = 0; i < n; i++) {
        if (groups[i].parent < 0)
            continue;
        Work_Group_Row *parent = nullptr;
        for (int j = 0; j < n && !parent; j++)
            if (j != i && groups[j].ordinal == groups[i].parent)
                parent = &groups[j];
        int steps = 0;
        for (const Work_Group_Row *up = parent; up && steps <= n; up = up->parent_row, steps++)
            if (up == &groups[i])
                parent = nullptr;
        groups[i].parent_row = parent;
    }
    // 2., 3. The alternative folders are groups 11, 12, ... in list order.
    int next = FIRST_FOLDER_GROUP;
    for (int i = 0; i < n; i++) {
        const int kind = groups[i].kind;
        const bool alternative = kind == FOLDER_ALTERNATIVE || (kind > 100 && Is_Alternative_Bridge_Category(kind));
        groups[i].group = alternative ? next++ : 0;
    }
    Highest_Alternative_Group = next - 1;
    // 4. A load case in a folder belongs to the folder's own group.
    for (int i = 0; i < Work_Load_Cases.count; i++)
        if (Work_Load_Cases.rows[i].folder_row)
            Work_Load_Cases.rows[i].alt_group = Work_Load_Cases.rows[i].folder_row->group;
    // 5. A folder is one alternative of its parent's group: all parents are
    // read before any group is rewritten, so the list order does not matter.
    for (int i = 0; i < n; i++)
        groups[i].parent = groups[i].parent_row ? groups[i].parent_row->group : 0;
    for (int i = 0; i < n; i++)
        groups[i].group = groups[i].parent;
    return refused == 0 ? 1 : 0;
}

Work_Action_Row *Find_Work_Action(int number) { return Find(Work_Actions, number); }
Work_Load_Case_Row *Find_Work_Load_Case(int number) { return Find(Work_Load_Cases, number); }
Work_Imperfection_Row *Find_Work_Imperfection(int number) { return Find(Work_Imperfections, number); }

int Fill_Work_Lists(int filter)
{
    if (Get_Load_Pattern_Callback())
        Refresh_Pattern_Counts();

    Init_Work_Actions(Actions.count);
    for (const Action_Record *a = Actions.first; a; a = a->next) {
        const int type = a->type_code == ACTION_ACCIDENTAL   ? WORK_SPECIAL
                         : a->type_code >= ACTION_EARTHQUAKE ? WORK_EARTHQUAKE
                                                             : a->type_code;
        Add_Work_Action(a->number, a->name, type, a->psi_category - 1, a->fatigue_flag, a->duration_class,
                        a->duration_auto);
    }

    int ordinal = 0;
    for (Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next)
        f->ordinal = ++ordinal;
    Init_Work_Groups(Load_Case_Folders.count);
    for (const Load_Case_Folder_Record *f = Load_Case_Folders.first; f; f = f->next)
        Add_Work_Group(f->name, Action_Position(f->action), f->parent ? f->parent->ordinal - 1 : -1,
                       Folder_Kind_Code(f), f->ordinal - 1);

    Init_Work_Load_Cases(Load_Cases.count);
    for (const Load_Case_Record *c = Load_Cases.first; c; c = c->next) {
        if (!c->action || (filter && c->pattern_count == 0))
            continue;
        int group = 0;
        if (c->folder)
            group = -c->folder->ordinal;
        else if (c->group_mode == GROUP_ALTERNATIVE && c->letter_group >= 1 && c->letter_group <= LETTER_GROUP_COUNT)
            group = c->letter_group;
        Add_Work_Load_Case(c->number, c->name, Action_Position(c->action), group);
    }

    Init_Work_Imperfections(Imperfections.count);
    for (const Imperfection_Record *m = Imperfections.first; m; m = m->next)
        Add_Work_Imperfection(m->number, m->name);

    return Finish_Work_Lists();
}

void Free_Work_Lists()
{
    Init_Work_Actions(0);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(0);
    Init_Work_Imperfections(0);
    Highest_Alternative_Group = LETTER_GROUP_COUNT;
}

namespace {

// Between tests: the working lists empty, as before the first fill.
void Reset_Work_Lists() { Free_Work_Lists(); }

}  // namespace

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Work_Lists);
