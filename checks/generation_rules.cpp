// Generation rules and the generator's state (checks/generation_rules.h).
#include "checks/generation_rules.h"

#include <array>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "checks/block_scan.h"
#include "checks/check_settings.h"
#include "checks/generator.h"
#include "checks/standard_factors.h"
#include "checks/work_lists.h"
#include "common/number_text.h"

Generation_Settings_Record Generation_Settings = {};
Factor_Definition_State Factor_Definition = {
    DEFINITION_STANDARD, GENERATION_BY_ACTIONS, SITUATION_PERSISTENT, 0, 0, {}, {}};
Window_Entry *State_Window[3] = {};
Window_Entry *Group_Window[ASSIGNMENT_GROUP_COUNT] = {};
Window_Entry *Pool_Window = nullptr;
Assignment_Group_Record Assignment_Group[ASSIGNMENT_GROUP_COUNT] = {
    {0, 3, "Gruppierung 1"}, {1, 3, "Gruppierung 2"}, {2, 3, "Gruppierung 3"},
    {3, 3, "Gruppierung 4"}, {4, 3, "Gruppierung 5"}, {5, 3, "Gruppierung 6"},
    {6, 3, "Gruppierung 7"}, {7, 3, "Gruppierung 8"}, {8, 3, "Gruppierung 9"},
};
Design_Check_Record Generated_Collectives_Check = {};

namespace {

struct Limits {
    int stored_rule, enumeration, second, generate_now;
};
Limits limits = {3000, 3000, 2000, 100};
std::array<int, GENERATION_OPTION_COUNT> defaults = std::to_array(GENERATION_START_DEFAULTS);
int window_slots = 0;
bool generated_check_ready = false;
const Check_Type_Record *generation_type = nullptr;
Loaded_Rule_Names loaded_rule = {};

int Rule_Code_Of_Mode(int mode)
{
    switch (mode) {
    case MODE_DIN1055: return RULE_DIN1055;
    case MODE_EUROCODE: return RULE_EUROCODE;
    case MODE_DIN18800: return RULE_DIN18800;
    default: return RULE_CHARACTERISTIC;
    }
}

int Combination_Code(int index)
{
    return index == 1 ? COMBINATION_FREQUENT : index == 2 ? COMBINATION_QUASI_PERMANENT : COMBINATION_RARE;
}

Design_Check_Record *Check_At(int index)
{
    Design_Check_Record *check = Check_List.head;
    for (int i = 0; check && i < index; i++)
        check = check->next;
    return check ? check : Check_List.head;
}

void Free_Factor_Tables(Factor_Definition_State &definition)
{
    for (int t = 0; t < 3; t++) {
        std::free(definition.tables[t]);
        definition.tables[t] = nullptr;
        definition.counts[t] = 0;
    }
}

// Appends entry at the first empty slot of window (a full window takes none).
void Append_Entry(Window_Entry *window, int kind, void *item)
{
    if (!window)
        return;
    for (int i = 0; i < window_slots; i++)
        if (window[i].kind == ENTRY_EMPTY) {
            window[i] = {kind, item};
            return;
        }
}

void Clear_Window(Window_Entry *window)
{
    if (window)
        for (int i = 0; i < window_slots; i++)
            window[i] = {ENTRY_EMPTY, nullptr};
}

bool Window_Empty(const Window_Entry *window) { return !window || window_slots == 0 || window[0].kind == ENTRY_EMPTY; }

int Entry_State(const Window_Entry &entry)
{
    switch (entry.kind) {
    case ENTRY_GROUP: return static_cast<Assignment_Group_Record *>(entry.item)->window_state;
    case ENTRY_LOAD_CASE: return static_cast<Work_Load_Case_Row *>(entry.item)->window_state;
    case ENTRY_IMPERFECTION: return static_cast<Work_Imperfection_Row *>(entry.item)->window_state;
    default: return 0;
    }
}

// The state windows: non-empty groups first (1..9), then the pool in order.
void Fill_State_Windows()
{
    for (Window_Entry *window : State_Window)
        Clear_Window(window);
    auto place = [](int kind, void *item, int state) {
        if (state >= 1 && state <= 3)
            Append_Entry(State_Window[state - 1], kind, item);
    };
    for (int g = 0; g < ASSIGNMENT_GROUP_COUNT; g++)
        if (!Window_Empty(Group_Window[g]))
            place(ENTRY_GROUP, &Assignment_Group[g], Assignment_Group[g].window_state);
    for (int i = 0; Pool_Window && i < window_slots && Pool_Window[i].kind != ENTRY_EMPTY; i++)
        place(Pool_Window[i].kind, Pool_Window[i].item, Entry_State(Pool_Window[i]));
}

// The number 1..9 of the first group window that holds item, else 0.
int Group_Of(const void *item)
{
    for (int g = 0; g < ASSIGNMENT_GROUP_COUNT; g++)
        for (int i = 0; Group_Window[g] && i < window_slots && Group_Window[g][i].kind != ENTRY_EMPTY; i++)
            if (Group_Window[g][i].item == item)
                return g + 1;
    return 0;
}

// The member table of a rule from the working lists: the leading
// candidates, states and groups of the input, or (NULL) the current
// leading-candidate flags with every load case and imperfection in window
// state 3 and no group.
bool Fill_Members(Generation_Rule_Record *rule, const Generation_Input *input)
{
    int count = Work_Actions.count + Work_Load_Cases.count + Work_Imperfections.count;
    std::free(rule->members);
    rule->members = nullptr;
    rule->member_count = 0;
    if (count > 0) {
        rule->members =
            static_cast<Generation_Member *>(std::calloc(static_cast<size_t>(count), sizeof(Generation_Member)));
        if (!rule->members)
            return false;
    }
    assert(!input || (input->leading.size() == static_cast<size_t>(Work_Actions.count) &&
                      input->load_case_window.size() == static_cast<size_t>(Work_Load_Cases.count) &&
                      input->imperfection_window.size() == static_cast<size_t>(Work_Imperfections.count)));
    int n = 0;
    for (int i = 0; i < Work_Actions.count; i++) {
        const int leading = input ? input->leading[static_cast<size_t>(i)] : Work_Actions.rows[i].selected;
        rule->members[n++] = {ENTRY_GROUP, Work_Actions.rows[i].number, leading, 0};
    }
    for (int i = 0; i < Work_Load_Cases.count; i++) {
        const size_t k = static_cast<size_t>(i);
        rule->members[n++] = {ENTRY_LOAD_CASE, Work_Load_Cases.rows[i].number,
                              input ? input->load_case_window[k] : WINDOW_BOTH, input ? input->load_case_group[k] : 0};
    }
    for (int i = 0; i < Work_Imperfections.count; i++) {
        const size_t k = static_cast<size_t>(i);
        rule->members[n++] = {ENTRY_IMPERFECTION, Work_Imperfections.rows[i].number,
                              input ? input->imperfection_window[k] : WINDOW_BOTH,
                              input ? input->imperfection_group[k] : 0};
    }
    rule->member_count = n;
    return true;
}

void Discard_Rule(Generation_Rule_Record *rule)
{
    // Not yet counted by its check: unlink without lowering the count.
    Design_Check_Record *check = rule->owner;
    if (check)
        check->generation_rule_count++;
    Free_Generation_Rule(rule);
}

}  // namespace

// --- Limits and defaults -----------------------------------------------------

void Set_Generation_Limits(int stored_rule, int enumeration, int second, int generate_now)
{
    limits.enumeration = enumeration > GENERATION_ENUMERATION_MAXIMUM ? GENERATION_ENUMERATION_MAXIMUM : enumeration;
    limits.second = second < limits.enumeration ? second : limits.enumeration;
    limits.generate_now = generate_now < limits.second ? generate_now : limits.second;
    limits.stored_rule =
        stored_rule <= 0 ? stored_rule : (stored_rule > limits.generate_now ? stored_rule : limits.generate_now);
}

void Get_Generation_Limits(int *stored_rule, int *enumeration, int *second, int *generate_now)
{
    if (stored_rule)
        *stored_rule = limits.stored_rule;
    if (enumeration)
        *enumeration = limits.enumeration;
    if (second)
        *second = limits.second;
    if (generate_now)
        *generate_now = limits.generate_now;
}

void Set_Generation_Defaults(int d1, int d2, int d3, int d4, int d5) { defaults = {d1, d2, d3, d4, d5}; }

void Get_Generation_Defaults(int *d1, int *d2, int *d3, int *d4, int *d5)
{
    int *out[GENERATION_OPTION_COUNT] = {d1, d2, d3, d4, d5};
    for (int i = 0; i < GENERATION_OPTION_COUNT; i++)
        if (out[i])
            *out[i] = defaults[static_cast<size_t>(i)];
}

// --- Windows -----------------------------------------------------------------

int Window_Slots() { return window_slots; }

void Free_Generation_Windows()
{
    for (Window_Entry *&window : State_Window) {
        std::free(window);
        window = nullptr;
    }
    for (Window_Entry *&window : Group_Window) {
        std::free(window);
        window = nullptr;
    }
    std::free(Pool_Window);
    Pool_Window = nullptr;
    window_slots = 0;
}

void Init_Generation_Windows()
{
    Free_Generation_Windows();
    window_slots = Work_Load_Cases.count + Work_Imperfections.count;
    size_t size = static_cast<size_t>(window_slots > 0 ? window_slots : 1);
    auto make = [size]() { return static_cast<Window_Entry *>(std::calloc(size, sizeof(Window_Entry))); };
    for (Window_Entry *&window : State_Window)
        window = make();
    for (Window_Entry *&window : Group_Window)
        window = make();
    Pool_Window = make();
    for (int i = 0; i < Work_Load_Cases.count; i++) {
        Work_Load_Case_Row *row = &Work_Load_Cases.rows[i];
        row->window_state = WINDOW_BOTH;
        Append_Entry(Pool_Window, ENTRY_LOAD_CASE, row);
        Append_Entry(State_Window[2], ENTRY_LOAD_CASE, row);
    }
    for (int i = 0; i < Work_Imperfections.count; i++) {
        Work_Imperfection_Row *row = &Work_Imperfections.rows[i];
        row->window_state = WINDOW_BOTH;
        Append_Entry(Pool_Window, ENTRY_IMPERFECTION, row);
        Append_Entry(State_Window[2], ENTRY_IMPERFECTION, row);
    }
    for (Assignment_Group_Record &group : Assignment_Group)
        group.window_state = WINDOW_BOTH;
}

void Sync_Window_States()
{
    for (int w = 0; w < 3; w++)
        for (int i = 0; State_Window[w] && i < window_slots; i++) {
            Window_Entry &entry = State_Window[w][i];
            int state = w + 1;
            switch (entry.kind) {
            case ENTRY_GROUP: static_cast<Assignment_Group_Record *>(entry.item)->window_state = state; break;
            case ENTRY_LOAD_CASE: static_cast<Work_Load_Case_Row *>(entry.item)->window_state = state; break;
            case ENTRY_IMPERFECTION: static_cast<Work_Imperfection_Row *>(entry.item)->window_state = state; break;
            default: break;
            }
            entry = {ENTRY_EMPTY, nullptr};
        }
    Fill_State_Windows();
    for (int g = 0; g < ASSIGNMENT_GROUP_COUNT; g++)
        for (int i = 0; Group_Window[g] && i < window_slots && Group_Window[g][i].kind != ENTRY_EMPTY; i++) {
            Window_Entry &entry = Group_Window[g][i];
            if (entry.kind == ENTRY_LOAD_CASE)
                static_cast<Work_Load_Case_Row *>(entry.item)->window_state = Assignment_Group[g].window_state;
            else if (entry.kind == ENTRY_IMPERFECTION)
                static_cast<Work_Imperfection_Row *>(entry.item)->window_state = Assignment_Group[g].window_state;
        }
}

// --- Generated collectives ---------------------------------------------------

const Check_Type_Record *Generation_Check_Type() { return generation_type; }

void Reset_Generated_Collectives()
{
    Design_Check_Record *check = Check_At(Generation_Settings.check_index);
    Reset_Generated_Collectives(check ? check->type : nullptr);
}

void Reset_Generated_Collectives(const Check_Type_Record *type)
{
    generation_type = type;
    if (!generated_check_ready) {
        Generated_Collectives_Check = Design_Check_Record{};
        Set_Record_Name(Generated_Collectives_Check.name, CHECK_NAME_WIDTH, "<automatisch generiert>");
        Generated_Collectives_Check.flags = CHECK_ACTIVE;
        generated_check_ready = true;
        return;
    }
    while (Generated_Collectives_Check.collectives.head)
        Free_Load_Collective(Generated_Collectives_Check.collectives.head);
    Generated_Collectives_Check.collective_count = 0;
    Generated_Collectives_Check.collectives = {nullptr, nullptr};
}

// --- Rules -------------------------------------------------------------------

void Load_Generation_Rule(const Generation_Rule_Record *rule)
{
    loaded_rule = {};
    if (rule) {
        loaded_rule.rule_number = rule->number;
        std::snprintf(loaded_rule.rule_name, sizeof loaded_rule.rule_name, "%s", rule->name);
        if (rule->owner) {
            loaded_rule.check_number = rule->owner->number;
            std::snprintf(loaded_rule.check_name, sizeof loaded_rule.check_name, "%s", rule->owner->name);
        }
    }
    Init_Generation_Windows();
    for (int i = 0; i < Work_Actions.count; i++) {
        int type = Work_Actions.rows[i].type;
        Work_Actions.rows[i].selected = type == WORK_VARIABLE || type == WORK_CONSTRAINT;
    }
    for (int i = 0; i < Work_Load_Cases.count; i++) {
        Work_Load_Cases.rows[i].window_state = WINDOW_BOTH;
        Work_Load_Cases.rows[i].assignment_group = 0;
    }
    for (int i = 0; i < Work_Imperfections.count; i++) {
        Work_Imperfections.rows[i].window_state = WINDOW_BOTH;
        Work_Imperfections.rows[i].assignment_group = 0;
    }
    if (!rule)
        return;
    for (int m = 0; m < rule->member_count && rule->members; m++) {
        const Generation_Member &member = rule->members[m];
        if (member.kind == ENTRY_LOAD_CASE) {
            if (Work_Load_Case_Row *row = Find_Work_Load_Case(member.number)) {
                row->window_state = member.state;
                row->assignment_group = member.group;
            }
        } else if (member.kind == ENTRY_IMPERFECTION) {
            if (Work_Imperfection_Row *row = Find_Work_Imperfection(member.number)) {
                row->window_state = member.state;
                row->assignment_group = member.group;
            }
        } else if (member.kind == ENTRY_GROUP) {
            if (Work_Action_Row *row = Find_Work_Action(member.number))
                row->selected = member.state;
        }
    }
    Clear_Window(Pool_Window);
    Clear_Window(State_Window[2]);
    auto place = [](int kind, void *item, int group, int state) {
        if (group >= 1 && group <= ASSIGNMENT_GROUP_COUNT) {
            Assignment_Group[group - 1].window_state = state;
            Append_Entry(Group_Window[group - 1], kind, item);
        } else {
            Append_Entry(Pool_Window, kind, item);
        }
    };
    for (int i = 0; i < Work_Load_Cases.count; i++)
        place(ENTRY_LOAD_CASE, &Work_Load_Cases.rows[i], Work_Load_Cases.rows[i].assignment_group,
              Work_Load_Cases.rows[i].window_state);
    for (int i = 0; i < Work_Imperfections.count; i++)
        place(ENTRY_IMPERFECTION, &Work_Imperfections.rows[i], Work_Imperfections.rows[i].assignment_group,
              Work_Imperfections.rows[i].window_state);
    Fill_State_Windows();
    Generation_Settings.check_index = Check_Index(rule->owner);
    // The factors are filled for the rule's check before the run takes it.
    if (const Design_Check_Record *check = Check_At(Generation_Settings.check_index))
        generation_type = check->type;
    Generation_Settings.mode = rule->mode;
    Generation_Settings.check_kind = rule->kind;
    Generation_Settings.combination = rule->variant;
    Generation_Settings.without_imperfections = rule->settings[0];
    Generation_Settings.several_imperfections = rule->settings[1];
    Generation_Settings.both_signs = rule->settings[2];
    Generation_Settings.leading_unfavourable = rule->settings[3];
    Generation_Settings.main_combinations = rule->settings[4];
}

const Loaded_Rule_Names &Loaded_Generation_Rule() { return loaded_rule; }

namespace {

// The three tables of the definition anew from the working lists, every
// row undefined; the flags of a special and a seismic action.
void Build_Factor_Tables(Factor_Definition_State &definition)
{
    Free_Factor_Tables(definition);
    definition.special_action = definition.earthquake_action = 0;
    auto make = [&definition](int table, int count) {
        if (count > 0)
            definition.tables[table] =
                static_cast<Work_Factor_Row *>(std::calloc(static_cast<size_t>(count), sizeof(Work_Factor_Row)));
        definition.counts[table] = definition.tables[table] ? count : 0;
        return definition.tables[table];
    };
    auto fill = [](Work_Factor_Row &row, int number, const char *label) {
        row.number = number;
        std::snprintf(row.label, sizeof row.label, "%s", label);
    };
    if (Work_Factor_Row *rows = make(FACTOR_TABLE_LOAD_CASES, Work_Load_Cases.count))
        for (int i = 0; i < Work_Load_Cases.count; i++)
            fill(rows[i], Work_Load_Cases.rows[i].number, Work_Load_Cases.rows[i].label);
    if (Work_Factor_Row *rows = make(FACTOR_TABLE_ACTIONS, Work_Actions.count))
        for (int i = 0; i < Work_Actions.count; i++) {
            fill(rows[i], Work_Actions.rows[i].number, Work_Actions.rows[i].label);
            if (Work_Actions.rows[i].type == WORK_SPECIAL)
                definition.special_action = 1;
            if (Work_Actions.rows[i].type == WORK_EARTHQUAKE)
                definition.earthquake_action = 1;
        }
    if (Work_Factor_Row *rows = make(FACTOR_TABLE_IMPERFECTIONS, Work_Imperfections.count))
        for (int i = 0; i < Work_Imperfections.count; i++)
            fill(rows[i], Work_Imperfections.rows[i].number, Work_Imperfections.rows[i].label);
}

// The standard rows of the check (its type given) for the settings and
// the definition's situation into the definition's action and load-case
// tables (imperfections 1.0), with the situation messages quiet.  The
// leading-candidate flags are as they were afterwards.
void Fill_Standard_Factors(Factor_Definition_State &definition, const Generation_Settings_Record &settings,
                           Design_Check_Record *check, const Check_Type_Record *type)
{
    int rule_code = Rule_Code_Of_Mode(settings.mode);
    int kind_code = settings.check_kind == 1 ? LIMIT_SERVICEABILITY : LIMIT_ULTIMATE;
    int combination_code = Combination_Code(settings.combination);
    double scale = settings.mode == MODE_CHARACTERISTIC && type ? type->characteristic_factor : 1.0;
    Work_Factor_Row *actions = definition.tables[FACTOR_TABLE_ACTIONS];
    int action_rows = definition.counts[FACTOR_TABLE_ACTIONS];
    // The standard table selects by the leading-candidate flag: keep each
    // action's flag beside it while the situation's choice is in force.
    std::vector<int> saved(static_cast<size_t>(Work_Actions.count));
    int id = type ? type->type_id : 0;
    bool excluded_type = id == 'G' || id == 'H' || id == 'Q' || id == 'R' || id == '|';
    for (int i = 0; i < Work_Actions.count; i++) {
        Work_Action_Row &action = Work_Actions.rows[i];
        saved[static_cast<size_t>(i)] = action.selected;
        int t = action.type;
        switch (definition.situation) {
        case SITUATION_ACCIDENTAL: action.selected = t <= 98 || (t == WORK_SPECIAL && !excluded_type); break;
        case SITUATION_EARTHQUAKE: action.selected = t <= 98 || (t == WORK_EARTHQUAKE && !excluded_type); break;
        default: action.selected = t < WORK_SPECIAL; break;
        }
    }
    int count = 0;
    int quiet = Quiet_Situation_Messages;
    Quiet_Situation_Messages = 1;
    Factor_Row *rows = check ? Get_Standard_Factor_Table(check, &count, rule_code, 0, kind_code, combination_code,
                                                         settings.combination)
                             : nullptr;
    Quiet_Situation_Messages = quiet;
    if (settings.mode == MODE_DIN1055 && settings.check_kind == 0 && definition.situation == SITUATION_PERSISTENT &&
        type && type->calc_mode == CALC_NONLINEAR) {
        // Constraints of a nonlinear ultimate check under DIN 1055-100 act with 1.5.
        int n = 0;
        for (int i = 0; i < Work_Actions.count; i++) {
            if (!Work_Actions.rows[i].selected)
                continue;
            if (Work_Actions.rows[i].type == WORK_CONSTRAINT && n < count)
                rows[n].gamma_sup = 1.5;
            n++;
        }
    }
    for (int i = 0; i < Work_Actions.count && i < action_rows; i++) {
        Work_Actions.rows[i].selected = saved[static_cast<size_t>(i)];
        Work_Factor_Row &row = actions[i];
        row.defined = 0;
        row.dom = row.sub = row.sup = row.inf = 0;
        for (int r = 0; r < count; r++)
            if (rows[r].number == row.number) {
                row.defined = 1;
                row.dom = rows[r].psi_dom;
                row.sub = rows[r].psi_sub;
                row.sup = rows[r].gamma_sup * scale;
                row.inf = rows[r].gamma_inf * scale;
                break;
            }
    }
    for (int i = action_rows; i < Work_Actions.count; i++)
        Work_Actions.rows[i].selected = saved[static_cast<size_t>(i)];
    std::free(rows);
    for (int i = 0; i < definition.counts[FACTOR_TABLE_LOAD_CASES] && i < Work_Load_Cases.count; i++) {
        Work_Factor_Row &row = definition.tables[FACTOR_TABLE_LOAD_CASES][i];
        const Work_Action_Row *action = Work_Load_Cases.rows[i].action_row;
        int position = action ? action->position : -1;
        Work_Factor_Row source{};
        if (position >= 0 && position < action_rows)
            source = actions[position];
        row.defined = source.defined;
        row.dom = source.dom, row.sub = source.sub, row.sup = source.sup, row.inf = source.inf;
    }
    definition.basis = GENERATION_BY_ACTIONS;
    for (int i = 0; i < definition.counts[FACTOR_TABLE_IMPERFECTIONS]; i++) {
        Work_Factor_Row &row = definition.tables[FACTOR_TABLE_IMPERFECTIONS][i];
        row.defined = 1;
        row.dom = row.sub = row.sup = row.inf = 1.0;
    }
}

// The rule's definition into the definition's tables (built for the
// working lists); see Load_Rule_Factors.
void Load_Factors(Factor_Definition_State &definition, const Generation_Rule_Record *rule,
                  const Generation_Settings_Record &settings, Design_Check_Record *check, const Check_Type_Record *type)
{
    definition.definition = rule->definition;
    if (rule->definition == DEFINITION_STANDARD) {
        int situation = rule->situation;
        if ((situation == SITUATION_ACCIDENTAL && !definition.special_action) ||
            (situation == SITUATION_EARTHQUAKE && !definition.earthquake_action))
            situation = SITUATION_PERSISTENT;
        definition.situation = situation;
        definition.basis = GENERATION_BY_ACTIONS;
        Fill_Standard_Factors(definition, settings, check, type);
        return;
    }
    definition.basis = rule->situation;
    definition.situation = SITUATION_PERSISTENT;
    for (int t = 0; t < 3; t++)
        for (int i = 0; i < definition.counts[t]; i++) {
            Work_Factor_Row &row = definition.tables[t][i];
            row.defined = 0;
            row.dom = row.sub = row.sup = row.inf = 0;
            for (int r = 0; rule->tables[t] && r < rule->table_count[t]; r++)
                if (rule->tables[t][r].number == row.number) {
                    const Rule_Factor_Row &stored = rule->tables[t][r];
                    row.defined = stored.defined;
                    row.dom = stored.dom, row.sub = stored.sub, row.sup = stored.sup, row.inf = stored.inf;
                    break;
                }
        }
}

// The row that gives the load case at index its factors: by actions its
// action's row where defined, else its own where defined; NULL for none.
const Work_Factor_Row *Load_Case_Factor_Row(int basis, const Work_Factor_Row *load_cases, int load_case_rows,
                                            const Work_Factor_Row *actions, int action_rows, int index)
{
    if (index < 0 || index >= load_case_rows || index >= Work_Load_Cases.count)
        return nullptr;
    if (basis == GENERATION_BY_ACTIONS) {
        const Work_Action_Row *action = Work_Load_Cases.rows[index].action_row;
        int position = action ? action->position : -1;
        if (position >= 0 && position < action_rows && actions[position].defined)
            return &actions[position];
    }
    return load_cases[index].defined ? &load_cases[index] : nullptr;
}

void Put_Factors(const Work_Factor_Row *row, double *dom, double *sub, double *sup, double *inf)
{
    *dom = *sub = *sup = *inf = 0;
    if (row)
        *dom = row->dom, *sub = row->sub, *sup = row->sup, *inf = row->inf;
}

}  // namespace

void Build_Rule_Factor_Tables() { Build_Factor_Tables(Factor_Definition); }

void Load_Rule_Factors(const Generation_Rule_Record *rule)
{
    if (rule)
        Load_Factors(Factor_Definition, rule, Generation_Settings, Check_At(Generation_Settings.check_index),
                     generation_type);
}

void Fill_Standard_Rule_Factors()
{
    Fill_Standard_Factors(Factor_Definition, Generation_Settings, Check_At(Generation_Settings.check_index),
                          generation_type);
}

void Get_Load_Case_Factors(int index, double *dom, double *sub, double *sup, double *inf)
{
    const Factor_Definition_State &d = Factor_Definition;
    Put_Factors(Load_Case_Factor_Row(d.basis, d.tables[FACTOR_TABLE_LOAD_CASES], d.counts[FACTOR_TABLE_LOAD_CASES],
                                     d.tables[FACTOR_TABLE_ACTIONS], d.counts[FACTOR_TABLE_ACTIONS], index),
                dom, sub, sup, inf);
}

void Input_Load_Case_Factors(const Generation_Input &input, int index, double *dom, double *sub, double *sup,
                             double *inf)
{
    const std::vector<Work_Factor_Row> &load_cases = input.factors[FACTOR_TABLE_LOAD_CASES];
    const std::vector<Work_Factor_Row> &actions = input.factors[FACTOR_TABLE_ACTIONS];
    Put_Factors(Load_Case_Factor_Row(input.basis, load_cases.data(), static_cast<int>(load_cases.size()),
                                     actions.data(), static_cast<int>(actions.size()), index),
                dom, sub, sup, inf);
}

Generation_Rule_Record *Store_Generation_Rule(Design_Check_Record *check, Generation_Rule_Record *rule)
{
    Generation_Input input;
    Generation_Input_From_Windows(&input);
    return Store_Generation_Rule(check, rule, input);
}

namespace {

// The input's factor rows into the rule: a standard definition keeps its
// situation only, a user-defined one its basis and every row.
void Store_Input_Factor_Rows(Generation_Rule_Record *rule, const Generation_Input &input)
{
    for (int t = 0; t < 3; t++) {
        std::free(rule->tables[t]);
        rule->tables[t] = nullptr;
        rule->table_count[t] = 0;
    }
    rule->definition = input.definition;
    if (input.definition == DEFINITION_STANDARD) {
        rule->situation = input.situation;
        return;
    }
    rule->situation = input.basis;
    for (int t = 0; t < 3; t++) {
        const std::vector<Work_Factor_Row> &rows = input.factors[t];
        if (rows.empty())
            continue;
        rule->tables[t] = static_cast<Rule_Factor_Row *>(std::calloc(rows.size(), sizeof(Rule_Factor_Row)));
        if (!rule->tables[t])
            continue;
        rule->table_count[t] = static_cast<int>(rows.size());
        for (size_t i = 0; i < rows.size(); i++) {
            const Work_Factor_Row &row = rows[i];
            rule->tables[t][i] = {row.number, row.defined, row.dom, row.sub, row.sup, row.inf};
        }
    }
}

// The definition's three tables as the input's copies.
void Copy_Factor_Tables(const Factor_Definition_State &definition, Generation_Input *input)
{
    input->definition = definition.definition;
    input->basis = definition.basis;
    input->situation = definition.situation;
    for (int t = 0; t < 3; t++) {
        const int count = definition.tables[t] && definition.counts[t] > 0 ? definition.counts[t] : 0;
        input->factors[t].assign(definition.tables[t], definition.tables[t] + count);
    }
}

// The limits the generator has now.
void Copy_Limits(Generation_Input *input)
{
    Get_Generation_Limits(nullptr, &input->enumeration_limit, nullptr, nullptr);
    input->memory_budget = Get_Generation_Memory_Budget();
    input->case_limit = Get_Generation_Case_Limit();
    input->escape_poll = Get_Generation_Escape_Poll();
}

// The row of an entry's item in its working list, or -1.
int Row_Of(const Window_Entry &entry)
{
    long row = -1, count = 0;
    if (entry.kind == ENTRY_LOAD_CASE) {
        row = static_cast<const Work_Load_Case_Row *>(entry.item) - Work_Load_Cases.rows;
        count = Work_Load_Cases.count;
    } else if (entry.kind == ENTRY_IMPERFECTION) {
        row = static_cast<const Work_Imperfection_Row *>(entry.item) - Work_Imperfections.rows;
        count = Work_Imperfections.count;
    }
    return row >= 0 && row < count ? static_cast<int>(row) : -1;
}

}  // namespace

Generation_Rule_Record *Store_Generation_Rule(Design_Check_Record *check, Generation_Rule_Record *rule,
                                              const Generation_Input &input)
{
    bool created = false;
    if (rule) {
        std::free(rule->members);
        rule->members = nullptr;
        rule->member_count = 0;
    } else {
        int number = Highest_Generation_Rule_Number(check) + 1;
        rule = New_Generation_Rule(check);
        if (!rule)
            return nullptr;
        created = true;
        rule->number = number;
        char name[64];
        std::snprintf(name, sizeof name, "Generierungsvorschrift %d", number);
        Set_Record_Name(rule->name, RULE_NAME_WIDTH, name);
    }
    int found = Generated_Collective_Count();
    if (Generation_Stop_Reason() != STOP_COMPLETE)
        found = found > 0 ? -found : -1;
    rule->found = found;
    rule->mode = input.settings.mode;
    rule->kind = input.settings.check_kind;
    rule->variant = input.settings.combination;
    rule->settings[0] = input.settings.without_imperfections;
    rule->settings[1] = input.settings.several_imperfections;
    rule->settings[2] = input.settings.both_signs;
    rule->settings[3] = input.settings.leading_unfavourable;
    rule->settings[4] = input.settings.main_combinations;
    rule->owner = check;
    if (!Fill_Members(rule, &input)) {
        if (created)
            Discard_Rule(rule);
        return nullptr;
    }
    Store_Input_Factor_Rows(rule, input);
    if (created && check)
        check->generation_rule_count++;
    return rule;
}

void Store_Rule_Factor_Rows(Generation_Rule_Record *rule)
{
    Generation_Input input;
    Copy_Factor_Tables(Factor_Definition, &input);
    Store_Input_Factor_Rows(rule, input);
}

// --- The generator's input ---------------------------------------------------

int Generation_Input_From_Rule(const Generation_Rule_Record *rule, Generation_Input *input)
{
    if (!rule)
        return 0;
    Generation_Input in;
    in.names.rule_number = rule->number;
    std::snprintf(in.names.rule_name, sizeof in.names.rule_name, "%s", rule->name);
    if (rule->owner) {
        in.names.check_number = rule->owner->number;
        std::snprintf(in.names.check_name, sizeof in.names.check_name, "%s", rule->owner->name);
    }
    // The leading candidates, window states and groups by default, then by
    // the rule's members (members without a row are skipped).
    in.leading.resize(static_cast<size_t>(Work_Actions.count));
    for (int i = 0; i < Work_Actions.count; i++) {
        int type = Work_Actions.rows[i].type;
        in.leading[static_cast<size_t>(i)] = type == WORK_VARIABLE || type == WORK_CONSTRAINT;
    }
    in.load_case_window.assign(static_cast<size_t>(Work_Load_Cases.count), WINDOW_BOTH);
    in.load_case_group.assign(static_cast<size_t>(Work_Load_Cases.count), 0);
    in.imperfection_window.assign(static_cast<size_t>(Work_Imperfections.count), WINDOW_BOTH);
    in.imperfection_group.assign(static_cast<size_t>(Work_Imperfections.count), 0);
    for (int m = 0; m < rule->member_count && rule->members; m++) {
        const Generation_Member &member = rule->members[m];
        if (member.kind == ENTRY_LOAD_CASE) {
            if (const Work_Load_Case_Row *row = Find_Work_Load_Case(member.number)) {
                size_t k = static_cast<size_t>(row - Work_Load_Cases.rows);
                in.load_case_window[k] = member.state;
                in.load_case_group[k] = member.group;
            }
        } else if (member.kind == ENTRY_IMPERFECTION) {
            if (const Work_Imperfection_Row *row = Find_Work_Imperfection(member.number)) {
                size_t k = static_cast<size_t>(row - Work_Imperfections.rows);
                in.imperfection_window[k] = member.state;
                in.imperfection_group[k] = member.group;
            }
        } else if (member.kind == ENTRY_GROUP) {
            if (const Work_Action_Row *row = Find_Work_Action(member.number))
                in.leading[static_cast<size_t>(row - Work_Actions.rows)] = member.state;
        }
    }
    // The group windows: load cases, then imperfections, in working-list order.
    for (int i = 0; i < Work_Load_Cases.count; i++) {
        int group = in.load_case_group[static_cast<size_t>(i)];
        if (group >= 1 && group <= ASSIGNMENT_GROUP_COUNT)
            in.group_windows[group - 1].push_back({ENTRY_LOAD_CASE, i});
    }
    for (int i = 0; i < Work_Imperfections.count; i++) {
        int group = in.imperfection_group[static_cast<size_t>(i)];
        if (group >= 1 && group <= ASSIGNMENT_GROUP_COUNT)
            in.group_windows[group - 1].push_back({ENTRY_IMPERFECTION, i});
    }
    in.settings.check_index = Check_Index(rule->owner);
    in.settings.mode = rule->mode;
    in.settings.check_kind = rule->kind;
    in.settings.combination = rule->variant;
    in.settings.without_imperfections = rule->settings[0];
    in.settings.several_imperfections = rule->settings[1];
    in.settings.both_signs = rule->settings[2];
    in.settings.leading_unfavourable = rule->settings[3];
    in.settings.main_combinations = rule->settings[4];
    in.check = Check_At(in.settings.check_index);
    in.type = in.check ? in.check->type : nullptr;
    // The factors in tables of the input's own, for the rule's check.
    Factor_Definition_State definition = {
        DEFINITION_STANDARD, GENERATION_BY_ACTIONS, SITUATION_PERSISTENT, 0, 0, {}, {}};
    Build_Factor_Tables(definition);
    Load_Factors(definition, rule, in.settings, in.check, in.type);
    Copy_Factor_Tables(definition, &in);
    Free_Factor_Tables(definition);
    Copy_Limits(&in);
    in.display = 0;
    *input = std::move(in);
    return 1;
}

void Generation_Input_From_Windows(Generation_Input *input)
{
    Generation_Input in;
    in.settings = Generation_Settings;
    in.check = Check_At(Generation_Settings.check_index);
    in.type = in.check ? in.check->type : nullptr;
    Copy_Factor_Tables(Factor_Definition, &in);
    in.leading.resize(static_cast<size_t>(Work_Actions.count));
    for (int i = 0; i < Work_Actions.count; i++)
        in.leading[static_cast<size_t>(i)] = Work_Actions.rows[i].selected;
    in.load_case_window.resize(static_cast<size_t>(Work_Load_Cases.count));
    in.load_case_group.resize(static_cast<size_t>(Work_Load_Cases.count));
    for (int i = 0; i < Work_Load_Cases.count; i++) {
        in.load_case_window[static_cast<size_t>(i)] = Work_Load_Cases.rows[i].window_state;
        in.load_case_group[static_cast<size_t>(i)] = Group_Of(&Work_Load_Cases.rows[i]);
    }
    in.imperfection_window.resize(static_cast<size_t>(Work_Imperfections.count));
    in.imperfection_group.resize(static_cast<size_t>(Work_Imperfections.count));
    for (int i = 0; i < Work_Imperfections.count; i++) {
        in.imperfection_window[static_cast<size_t>(i)] = Work_Imperfections.rows[i].window_state;
        in.imperfection_group[static_cast<size_t>(i)] = Group_Of(&Work_Imperfections.rows[i]);
    }
    Copy_Window_Groups(in.group_windows);
    Copy_Limits(&in);
    in.display = Generator_Display_Flag;
    in.names = loaded_rule;
    *input = std::move(in);
}

void Copy_Window_Groups(std::vector<Generation_Entry> (&groups)[ASSIGNMENT_GROUP_COUNT])
{
    for (int g = 0; g < ASSIGNMENT_GROUP_COUNT; g++) {
        std::vector<Generation_Entry> &list = groups[g];
        list.clear();
        for (int i = 0; Group_Window[g] && i < window_slots && Group_Window[g][i].kind != ENTRY_EMPTY; i++) {
            const int row = Row_Of(Group_Window[g][i]);
            if (row >= 0)
                list.push_back({Group_Window[g][i].kind, row});
        }
    }
}

namespace {

// The file's order of the tables: actions, load cases, imperfections.
const int TABLE_FILE_ORDER[3] = {FACTOR_TABLE_ACTIONS, FACTOR_TABLE_LOAD_CASES, FACTOR_TABLE_IMPERFECTIONS};

// The rows a table really holds: a NULL table has none, whatever its count
// says, so that no reader takes the lines behind for its rows.
int Table_Count(const Generation_Rule_Record *rule, int table)
{
    return rule->tables[table] && rule->table_count[table] > 0 ? rule->table_count[table] : 0;
}

}  // namespace

void Write_Generation_Rule(FILE *file, const Generation_Rule_Record *rule)
{
    std::fprintf(file, "%d %d %d %d %d\n", Table_Count(rule, FACTOR_TABLE_LOAD_CASES),
                 Table_Count(rule, FACTOR_TABLE_ACTIONS), rule->definition, rule->situation,
                 Table_Count(rule, FACTOR_TABLE_IMPERFECTIONS));
    for (int table : TABLE_FILE_ORDER)
        for (int i = 0; i < Table_Count(rule, table); i++) {
            const Rule_Factor_Row &row = rule->tables[table][i];
            std::fprintf(file, " %d %d", row.number, row.defined);
            for (double factor : {row.dom, row.sub, row.sup, row.inf})
                Put_Exact_Real(file, " %f", factor);  // six decimals, more where a factor has them
            std::fputc('\n', file);
        }
}

int Read_Generation_Rule(FILE *file, Generation_Rule_Record *rule)
{
    for (int t = 0; t < 3; t++) {
        std::free(rule->tables[t]);
        rule->tables[t] = nullptr;
        rule->table_count[t] = 0;
    }
    rule->definition = DEFINITION_STANDARD;
    rule->situation = SITUATION_ACCIDENTAL;
    // The writers of every block with the section write its head: a head
    // that does not read, or a count no writer gives, is damage, not a
    // section left out (taken as one, the rule would read as another).
    int head[5];
    if (!checks_scan::Ints(file, head, 5))
        return 0;
    const int counts[3] = {head[0], head[1], head[4]};  // load cases, actions, imperfections
    for (int count : counts)
        if (count < 0 || count > GENERATION_RULE_ROW_LIMIT)
            return 0;
    // Rows one by one into growing arrays: the counts come from the file.
    std::vector<Rule_Factor_Row> rows[3];
    for (int table : TABLE_FILE_ORDER)
        for (int i = 0; i < counts[table]; i++) {
            Rule_Factor_Row row{};
            if (!checks_scan::Int(file, &row.number) || !checks_scan::Int(file, &row.defined) ||
                !checks_scan::Double(file, &row.dom) || !checks_scan::Double(file, &row.sub) ||
                !checks_scan::Double(file, &row.sup) || !checks_scan::Double(file, &row.inf))
                return 0;
            rows[table].push_back(row);
        }
    Rule_Factor_Row *tables[3] = {};
    for (int t = 0; t < 3; t++) {
        if (rows[t].empty())
            continue;
        tables[t] = static_cast<Rule_Factor_Row *>(std::malloc(rows[t].size() * sizeof(Rule_Factor_Row)));
        if (!tables[t]) {
            for (Rule_Factor_Row *table : tables)
                std::free(table);
            return 0;
        }
        std::memcpy(tables[t], rows[t].data(), rows[t].size() * sizeof(Rule_Factor_Row));
    }
    for (int t = 0; t < 3; t++) {
        rule->tables[t] = tables[t];
        rule->table_count[t] = static_cast<int>(rows[t].size());
    }
    rule->definition = head[2];
    rule->situation = head[3];
    return 1;
}

Generation_Rule_Record *Make_Standard_Generation_Rule(Design_Check_Record *check)
{
    Generation_Rule_Record *rule = New_Generation_Rule(check);
    if (!rule)
        return nullptr;
    rule->number = 1;
    Set_Record_Name(rule->name, RULE_NAME_WIDTH, "Standardgenerierungsvorschrift");
    rule->found = 0;
    const Check_Type_Record *type = check ? check->type : nullptr;
    int std_rule = type ? type->std_rule : 0;
    rule->mode = std_rule == RULE_EUROCODE         ? MODE_EUROCODE
                 : std_rule == RULE_DIN18800       ? MODE_DIN18800
                 : std_rule == RULE_CHARACTERISTIC ? MODE_CHARACTERISTIC
                                                   : MODE_DIN1055;
    rule->kind = type && type->std_kind == LIMIT_SERVICEABILITY ? 1 : 0;
    if (rule->mode == MODE_DIN1055 && rule->kind == 0) {
        rule->variant = Global_Check_Settings.gamma_g_choice - 1;
    } else {
        int combination = type ? type->std_combination : 0;
        rule->variant = combination == COMBINATION_FREQUENT ? 1 : combination == COMBINATION_QUASI_PERMANENT ? 2 : 0;
    }
    Get_Generation_Defaults(&rule->settings[0], &rule->settings[1], &rule->settings[2], &rule->settings[3],
                            &rule->settings[4]);
    rule->owner = check;
    if (!Fill_Members(rule, nullptr)) {
        Discard_Rule(rule);
        return nullptr;
    }
    rule->definition = DEFINITION_STANDARD;
    rule->situation = SITUATION_PERSISTENT;
    return rule;
}

void Run_Generation_Rule()
{
    // Every action's flag, however long the list (the generator sets all to 1).
    std::vector<int> saved(static_cast<size_t>(Work_Actions.count));
    for (int i = 0; i < Work_Actions.count; i++)
        saved[static_cast<size_t>(i)] = Work_Actions.rows[i].selected;
    Do_Generate_Lkoms();
    for (int i = 0; i < Work_Actions.count && i < static_cast<int>(saved.size()); i++)
        Work_Actions.rows[i].selected = saved[static_cast<size_t>(i)];
}

void Reset_Generation_Rules_For_Tests()
{
    Generation_Settings = {};
    limits = {3000, 3000, 2000, 100};
    defaults = std::to_array(GENERATION_START_DEFAULTS);
    Free_Factor_Tables(Factor_Definition);
    Factor_Definition.definition = DEFINITION_STANDARD;
    Factor_Definition.basis = GENERATION_BY_ACTIONS;
    Factor_Definition.situation = SITUATION_PERSISTENT;
    Factor_Definition.special_action = Factor_Definition.earthquake_action = 0;
    Free_Generation_Windows();
    for (Assignment_Group_Record &group : Assignment_Group)
        group.window_state = WINDOW_BOTH;
    if (generated_check_ready)
        Reset_Generated_Collectives();
    generated_check_ready = false;
    generation_type = nullptr;
    loaded_rule = {};
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Generation_Rules_For_Tests);
