// The load-collective generator (checks/generator.h).
//
// The odometer's digits are the free load cases that act (state 1 or 2,
// window 3); a load case whose window fixes its state takes that state
// whenever it acts, so the odometer never visits the combinations that the
// window filter would throw away, and the accepted combinations keep the
// order of a full enumeration.  Duplicates are found by a hash of the key
// (member count, numbers, products rounded to 0.001): equal keys are an
// equivalence, so the first collective found with a key is the one kept.
#include "checks/generator.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "checks/check_list.h"
#include "checks/generation_rules.h"
#include "checks/work_lists.h"
#include "common/progress.h"
#include "common/text_utils.h"
#include "platform/gui_library.h"

int Generator_Display_Flag = 0;

namespace {

long long memory_budget = GENERATION_DEFAULT_MEMORY_BUDGET;
long long case_limit = 0;
int escape_poll = 0;
int found_count = 0;
int stop_reason = STOP_COMPLETE;
const char *run_note = nullptr;
Generation_Run_Stats stats = {};

const int ESCAPE_KEY = 27;
const char *const SEVERAL_ACCIDENTAL_NOTE =
    "mehrere Sonderlasteinwirkungen ausgewählt: in jedem Lastkollektiv wirkt nur eine";
const long long MILLIONS_CAP = 2000000000LL;

struct Scratch_Member {
    int number;
    int unfavourable;
    double psi, gamma, product;
};

// One group's members in counting order: load cases first, then folders.
struct Group_Member {
    bool folder;
    int index;  // row of Work_Load_Cases or Work_Groups
};

struct Run {
    // Fixed for the run.
    int load_cases = 0, folders = 0, imperfections = 0, groups = 0;
    bool uses_imperfections = false;
    int mode = 0, limit = 0;
    std::vector<double> dom, sub, sup, inf;  // per load case
    std::vector<int> base_state;             // the state a load case takes when it acts
    std::vector<int> imperfection_defined;   // its factor row is defined
    std::vector<double> imperfection_sup;
    std::vector<std::vector<Group_Member>> members;  // per group 1..groups
    std::vector<int> group_of_load_case, group_of_folder;  // 0 for none
    // The combination.
    std::vector<int> current;      // per group: 1-based index of the current member
    std::vector<int> folder_active;
    std::vector<int> digits;       // load-case rows that are odometer digits
    // Accidental actions that can act (positions); with two or more each
    // pass runs once per action and the others' load cases are silenced.
    std::vector<int> accidental;
    std::vector<char> silenced;  // per load case: its accidental action does not act in this pass
    // Output.
    std::vector<Scratch_Member> scratch;
    std::vector<Load_Collective_Record *> table;  // open addressing by key hash
    std::vector<uint64_t> hashes;
    long long millions = 0, in_million = 0;
    bool progress_text = false;
    char last_text[160] = {};
    int progress_slot = -1;
    bool stopped = false;
};

Run *run = nullptr;

int &State(int row) { return Work_Load_Cases.rows[row].current_state; }

void Set_Member(const Group_Member &member, bool on)
{
    if (member.folder)
        run->folder_active[member.index] = on;
    else
        State(member.index) = on ? run->base_state[member.index] : 0;
}

// Load cases below a folder that is an unchosen group member do not act.
void Folder_Pass()
{
    for (int i = 0; i < run->load_cases; i++) {
        const Work_Group_Row *folder = Work_Load_Cases.rows[i].folder_row;
        for (int steps = 0; folder && steps <= run->folders; steps++) {
            int index = static_cast<int>(folder - Work_Groups.rows);
            if (run->group_of_folder[index] && !run->folder_active[index]) {
                State(i) = -State(i);
                break;
            }
            folder = folder->parent_row;
        }
    }
}

void Collect_Digits()
{
    run->digits.clear();
    for (int i = 0; i < run->load_cases; i++)
        if (State(i) > 0 && Work_Load_Cases.rows[i].window_state == WINDOW_BOTH)
            run->digits.push_back(i);
}

void Reset_Load_Cases_And_Groups()
{
    for (int g = 1; g <= run->groups; g++)
        run->current[g] = 1;
    for (int i = 0; i < run->load_cases; i++) {
        int g = run->group_of_load_case[i];
        State(i) = (g == 0 || (run->members[g][0].index == i && !run->members[g][0].folder)) ? run->base_state[i] : 0;
    }
    for (int f = 0; f < run->folders; f++) {
        int g = run->group_of_folder[f];
        run->folder_active[f] = g == 0 || (run->members[g][0].folder && run->members[g][0].index == f);
    }
    Folder_Pass();
    Collect_Digits();
}

void Init_Odometer()
{
    for (int i = 0; i < run->imperfections; i++) {
        Work_Imperfections.rows[i].on_off = 1;
        Work_Imperfections.rows[i].sign = 1;
    }
    Reset_Load_Cases_And_Groups();
}

// The next combination; false when all are done.
bool Advance()
{
    for (size_t d = 0; d < run->digits.size(); d++) {
        int row = run->digits[d];
        if (State(row) == 1) {
            State(row) = 2;
            for (size_t e = 0; e < d; e++)
                State(run->digits[e]) = 1;
            return true;
        }
    }
    for (int i = 0; i < run->load_cases; i++)
        if (State(i) != 0)
            State(i) = run->base_state[i];
    for (int g = 1; g <= run->groups; g++) {
        std::vector<Group_Member> &list = run->members[g];
        if (list.empty())
            continue;
        int &index = run->current[g];
        if (index < static_cast<int>(list.size())) {
            Set_Member(list[static_cast<size_t>(index - 1)], false);
            Set_Member(list[static_cast<size_t>(index)], true);
            index++;
            Folder_Pass();
            Collect_Digits();
            return true;
        }
        for (size_t k = 0; k < list.size(); k++)
            Set_Member(list[k], k == 0);
        index = 1;
    }
    Folder_Pass();
    Collect_Digits();
    if (!run->uses_imperfections)
        return false;
    Work_Imperfection_Row *rows = Work_Imperfections.rows;
    if (Generation_Settings.both_signs) {
        for (int i = 0; i < run->imperfections; i++)
            if (rows[i].on_off == 2 && rows[i].sign == 1) {
                rows[i].sign = -1;
                for (int k = 0; k < i; k++)
                    if (rows[k].on_off == 2)
                        rows[k].sign = 1;
                Reset_Load_Cases_And_Groups();
                return true;
            }
        for (int i = 0; i < run->imperfections; i++)
            rows[i].sign = 1;
    }
    for (int i = 0; i < run->imperfections; i++)
        if (rows[i].on_off == 1) {
            rows[i].on_off = 2;
            rows[i].sign = 1;
            for (int k = 0; k < i; k++)
                rows[k].on_off = 1;
            Reset_Load_Cases_And_Groups();
            return true;
        }
    return false;
}

// --- Filters -----------------------------------------------------------------

bool Imperfections_Pass()
{
    if (!run->uses_imperfections)
        return true;
    int on = 0;
    for (int i = 0; i < run->imperfections; i++)
        if (Work_Imperfections.rows[i].on_off == 2 && run->imperfection_defined[static_cast<size_t>(i)])
            on++;
    if (on == 0 && !Generation_Settings.without_imperfections)
        return false;
    if (on > 1 && !Generation_Settings.several_imperfections)
        return false;
    return true;
}

bool Imperfection_Windows_Pass()
{
    // A type without imperfections never switches one on: the window of an
    // imperfection that plays no part must not reject every combination.
    if (!run->uses_imperfections)
        return true;
    for (int i = 0; i < run->imperfections; i++) {
        const Work_Imperfection_Row &row = Work_Imperfections.rows[i];
        if ((row.window_state == WINDOW_FAVOURABLE || row.window_state == WINDOW_UNFAVOURABLE) &&
            row.window_state != row.on_off)
            return false;
    }
    return true;
}

// Within each group window every contribution is equal; only_action >= 0
// limits the load cases to that action's and the permanent ones.
bool Groups_Uniform(int only_action)
{
    int slots = Window_Slots();
    const Check_Type_Record *type = Generation_Check_Type();
    bool imperfections = run ? run->uses_imperfections : type && type->calc_mode == CALC_NONLINEAR;
    for (int g = 0; g < ASSIGNMENT_GROUP_COUNT; g++) {
        const Window_Entry *window = Group_Window[g];
        int value = 0;
        for (int i = 0; window && i < slots && window[i].kind != ENTRY_EMPTY; i++) {
            int contribution = 0;
            if (window[i].kind == ENTRY_LOAD_CASE) {
                const auto *row = static_cast<const Work_Load_Case_Row *>(window[i].item);
                if (row->current_state <= 0)
                    continue;
                if (only_action >= 0 && row->action_row->position != only_action &&
                    row->action_row->type != WORK_PERMANENT)
                    continue;
                contribution = row->current_state;
            } else if (window[i].kind == ENTRY_IMPERFECTION) {
                if (!imperfections)
                    continue;
                contribution = static_cast<const Work_Imperfection_Row *>(window[i].item)->on_off;
            } else {
                continue;
            }
            if (value == 0)
                value = contribution;
            else if (value != contribution)
                return false;
        }
    }
    return true;
}

bool Leading_Acts_Unfavourably(int leading)
{
    for (int i = 0; i < run->load_cases; i++)
        if (State(i) == 2 && Work_Load_Cases.rows[i].action_row->position == leading)
            return true;
    return false;
}

bool Other_Variable_Unfavourable(int action)
{
    for (int i = 0; i < run->load_cases; i++) {
        const Work_Action_Row *row = Work_Load_Cases.rows[i].action_row;
        if (State(i) == 2 && row->position != action && row->type > WORK_PERMANENT)
            return true;
    }
    return false;
}

// The action types that act as variable actions (Q): they are left out of
// the combinations of the permanent actions alone.
bool Is_Variable_Type(int type)
{
    return type == WORK_VARIABLE || type == WORK_LIQUID_OR_MACHINE || type == WORK_CONSTRAINT;
}

// A load case of a variable action acts unfavourably.
bool Variable_Unfavourable()
{
    for (int i = 0; i < run->load_cases; i++)
        if (State(i) == 2 && Is_Variable_Type(Work_Load_Cases.rows[i].action_row->type))
            return true;
    return false;
}

// --- Building and keeping ----------------------------------------------------

long long Round_Product(double product) { return std::llround(1000.0 * product); }

uint64_t Key_Hash(const std::vector<Scratch_Member> &members)
{
    uint64_t hash = 1469598103934665603ULL;
    auto mix = [&hash](uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ULL;
        hash ^= hash >> 29;
    };
    mix(members.size());
    for (const Scratch_Member &m : members) {
        mix(static_cast<uint64_t>(static_cast<int64_t>(m.number)));
        mix(static_cast<uint64_t>(Round_Product(m.product)));
    }
    return hash;
}

bool Same_Key(const Load_Collective_Record *kept, const std::vector<Scratch_Member> &members)
{
    if (kept->member_count != static_cast<int>(members.size()))
        return false;
    for (int i = 0; i < kept->member_count; i++)
        if (kept->members[i].load_case != members[static_cast<size_t>(i)].number ||
            Round_Product(kept->members[i].factor) != Round_Product(members[static_cast<size_t>(i)].product))
            return false;
    return true;
}

void Hold(long long bytes)
{
    stats.bytes += bytes;
    if (stats.bytes > stats.peak_bytes)
        stats.peak_bytes = stats.bytes;
}

void Stop(int reason)
{
    stop_reason = reason;
    run->stopped = true;
}

// The members of the current combination into the scratch list.
void Gather_Members(int leading, int pass)
{
    run->scratch.clear();
    for (int i = 0; i < run->load_cases; i++) {
        int state = State(i);
        if (state != 1 && state != 2)
            continue;
        size_t k = static_cast<size_t>(i);
        if (run->silenced[k])
            continue;
        double gamma = state == 2 ? run->sup[k] : run->inf[k];
        double psi;
        if (run->mode == MODE_DIN1055 || run->mode == MODE_EUROCODE)
            psi = Work_Load_Cases.rows[i].action_row->position == leading ? run->dom[k] : run->sub[k];
        else if (run->mode == MODE_DIN18800)
            psi = pass ? run->dom[k] : run->sub[k];
        else
            psi = 1.0;
        double product = psi * gamma;
        if (product == 0.0)
            continue;
        run->scratch.push_back({Work_Load_Cases.rows[i].number, state == 2, psi, gamma, product});
    }
    if (!run->uses_imperfections)
        return;
    for (int i = 0; i < run->imperfections; i++) {
        const Work_Imperfection_Row &row = Work_Imperfections.rows[i];
        if (row.on_off != 2 || !run->imperfection_defined[static_cast<size_t>(i)])
            continue;
        double gamma = run->imperfection_sup[static_cast<size_t>(i)] * row.sign;
        run->scratch.push_back({-row.number, 1, 1.0, gamma, gamma});
    }
}

bool Grow_Table(long long kept)
{
    if (static_cast<size_t>(2 * (kept + 1)) <= run->table.size())
        return true;
    size_t capacity = run->table.empty() ? 1024 : 2 * run->table.size();
    long long bytes = static_cast<long long>(capacity * (sizeof(Load_Collective_Record *) + sizeof(uint64_t)));
    long long old_bytes =
        static_cast<long long>(run->table.size() * (sizeof(Load_Collective_Record *) + sizeof(uint64_t)));
    if (stats.bytes - old_bytes + bytes > memory_budget) {
        Stop(STOP_MEMORY_BUDGET);
        return false;
    }
    std::vector<Load_Collective_Record *> table;
    std::vector<uint64_t> hashes;
    try {
        table.assign(capacity, nullptr);
        hashes.assign(capacity, 0);
    } catch (const std::bad_alloc &) {
        Stop(STOP_ALLOCATION);
        return false;
    }
    for (size_t i = 0; i < run->table.size(); i++) {
        if (!run->table[i])
            continue;
        size_t slot = run->hashes[i] & (capacity - 1);
        while (table[slot])
            slot = (slot + 1) & (capacity - 1);
        table[slot] = run->table[i];
        hashes[slot] = run->hashes[i];
    }
    run->table.swap(table);
    run->hashes.swap(hashes);
    Hold(bytes - old_bytes);
    return true;
}

// Builds the current combination's collective and keeps it unless it has
// no members or repeats a kept key.  1 kept, 0 not kept or stopped.
int Keep_Combination(int leading, int pass)
{
    Gather_Members(leading, pass);
    if (run->scratch.empty())
        return 0;
    uint64_t hash = Key_Hash(run->scratch);
    // Probe first: a duplicate leaves the table as it is, so its growth and
    // a budget stop follow the kept collectives alone.
    if (!run->table.empty()) {
        size_t mask = run->table.size() - 1;
        for (size_t slot = hash & mask; run->table[slot]; slot = (slot + 1) & mask)
            if (run->hashes[slot] == hash && Same_Key(run->table[slot], run->scratch))
                return 0;
    }
    if (!Grow_Table(found_count))
        return 0;
    size_t mask = run->table.size() - 1;
    size_t slot = hash & mask;
    while (run->table[slot])
        slot = (slot + 1) & mask;
    size_t count = run->scratch.size();
    long long bytes = static_cast<long long>(sizeof(Load_Collective_Record) + count * sizeof(Collective_Member));
    if (stats.bytes + bytes > memory_budget) {
        Stop(STOP_MEMORY_BUDGET);
        return 0;
    }
    Load_Collective_Record *collective = New_Load_Collective(&Generated_Collectives_Check);
    Collective_Member *members =
        collective ? static_cast<Collective_Member *>(std::malloc(count * sizeof(Collective_Member))) : nullptr;
    if (!members) {
        if (collective) {
            collective->owner = &Generated_Collectives_Check;
            Generated_Collectives_Check.collective_count++;
            Free_Load_Collective(collective);
        }
        Stop(STOP_ALLOCATION);
        return 0;
    }
    const Check_Type_Record *type = Generation_Check_Type();
    int number = found_count + 1;
    char name[32];
    std::snprintf(name, sizeof name, "LK %d (auto)", number);
    Set_Record_Name(collective->name, RULE_NAME_WIDTH, name);
    collective->number = number;
    collective->member_count = static_cast<int>(count);
    collective->members = members;
    collective->rule = run->mode == MODE_DIN1055    ? RULE_DIN1055
                       : run->mode == MODE_EUROCODE ? RULE_EUROCODE
                       : run->mode == MODE_DIN18800 ? RULE_DIN18800
                                                    : RULE_CHARACTERISTIC;
    collective->rule_std = type ? type->std_rule : 0;
    collective->leading = run->mode == MODE_DIN1055 || run->mode == MODE_EUROCODE ? leading
                          : run->mode == MODE_DIN18800                            ? pass
                                                                                  : 0;
    collective->leading_std = 0;
    collective->kind = Generation_Settings.check_kind == 0 ? LIMIT_ULTIMATE : LIMIT_SERVICEABILITY;
    collective->kind_std = type ? type->std_kind : 0;
    int c = Generation_Settings.combination;
    collective->combination = c == 1 ? COMBINATION_FREQUENT : c == 2 ? COMBINATION_QUASI_PERMANENT : COMBINATION_RARE;
    collective->combination_std = type ? type->std_combination : 0;
    collective->variant = c;
    collective->variant_std = 0;
    collective->owner = &Generated_Collectives_Check;
    collective->tree_item = nullptr;
    for (size_t i = 0; i < count; i++) {
        const Scratch_Member &m = run->scratch[i];
        members[i] = {m.number, m.unfavourable, m.psi, m.gamma, m.product};
    }
    Generated_Collectives_Check.collective_count++;
    run->table[slot] = collective;
    run->hashes[slot] = hash;
    Hold(bytes);
    stats.members += static_cast<long long>(count);
    found_count++;
    if (Generator_Display_Flag && run->progress_slot >= 0)
        Progress_Set(run->progress_slot, static_cast<double>(found_count) / (run->limit > 0 ? run->limit : 1));
    if (found_count > run->limit)
        Stop(STOP_ENUMERATION_LIMIT);
    return 1;
}

// Draws text at the progress position, or (erase) draws the last text
// again in the background colour.
void Draw_Progress_Text(bool erase)
{
    const Progress_Bar_Slot *slot = Progress_Slot(run->progress_slot);
    if (!slot)
        return;
    if (!erase)
        std::snprintf(run->last_text, sizeof run->last_text,
                      "%lld Millionen Fälle untersucht / %d Kollektive gefunden / abbrechen mit [Esc]", run->millions,
                      found_count);
    Pop_RFont(0x1002);
    pxFgc(erase ? GetQVSColor(-1) : BLACK_CI);
    pxText(slot->x, slot->y - 4, run->last_text, static_cast<int>(std::strlen(run->last_text)));
    Push_RFont();
    pxFlsh();
}

// Counts the case; false when the run must end before it is examined.
bool Count_Case(bool poll)
{
    if (case_limit > 0 && stats.cases >= case_limit) {
        Stop(STOP_CASE_LIMIT);
        return false;
    }
    stats.cases++;
    if (++run->in_million == 1000000) {
        run->in_million = 0;
        run->millions++;
        if (Generator_Display_Flag) {
            if (run->progress_text)
                Draw_Progress_Text(true);
            Draw_Progress_Text(false);
            run->progress_text = true;
        }
        if (run->millions > MILLIONS_CAP) {
            Stop(STOP_CASE_LIMIT);
            return false;
        }
    }
    // The probe neither waits nor counts as a stall; only a dialog or a host
    // that offers a break takes the keys, so none queued for later is lost.
    if (poll && (Generator_Display_Flag || escape_poll) && Key_Waiting() >= 0 && getkey() == ESCAPE_KEY) {
        Stop(STOP_ESCAPE);
        return false;
    }
    return true;
}

// The passes of a run.  The combinations of the permanent actions alone
// (with the accidental or seismic action where the factors make it act)
// come first in every mode; then the passes of the mode.
enum Pass_Kind { PASS_PERMANENT, PASS_LEADING, PASS_DIN_MAIN, PASS_DIN_ACTION, PASS_CHARACTERISTIC };

// The current combination passes the filters of the pass.
bool Pass_Filters(int kind, int action)
{
    if (!Imperfections_Pass() || !Imperfection_Windows_Pass())
        return false;
    switch (kind) {
    case PASS_PERMANENT: return !Variable_Unfavourable() && Groups_Uniform(-1);
    case PASS_LEADING:
        return Groups_Uniform(-1) && (!Generation_Settings.leading_unfavourable || Leading_Acts_Unfavourably(action));
    case PASS_DIN_ACTION: return !Other_Variable_Unfavourable(action) && Groups_Uniform(action);
    default: return Groups_Uniform(-1);
    }
}

// Keep_Combination's leading index and pass flag for the pass.
void Pass_Roles(int kind, int action, int *leading, int *pass)
{
    *leading = 0, *pass = 0;
    if (kind == PASS_LEADING)
        *leading = action;
    else if (kind == PASS_PERMANENT && (run->mode == MODE_DIN1055 || run->mode == MODE_EUROCODE))
        *leading = -1;  // no action leads
    else if (kind == PASS_DIN_ACTION)
        *pass = 1;
}

// Silences the load cases of every accidental action but the one that acts
// in this pass (none when fewer than two can act).
void Let_Accidental_Act(int acting)
{
    for (int i = 0; i < run->load_cases; i++) {
        int position = Work_Load_Cases.rows[i].action_row->position;
        bool other = false;
        for (int a : run->accidental)
            other |= acting >= 0 && a == position && a != acting;
        run->silenced[static_cast<size_t>(i)] = other;
    }
}

// Every combination of the odometer through the pass's filters.
void Odometer_Pass(int kind, int action, bool poll)
{
    int leading, pass;
    Pass_Roles(kind, action, &leading, &pass);
    Init_Odometer();
    for (bool more = true; more && !run->stopped; more = Advance()) {
        if (!Count_Case(poll))
            break;
        if (Pass_Filters(kind, action))
            Keep_Combination(leading, pass);
    }
}

// One pass, once per accidental action when several can act (EN 1990
// 6.4.3.3: one accidental action in a combination); an accidental action
// that leads its pass is the one that acts.
void Run_Pass(int kind, int action, bool poll)
{
    std::vector<int> acting = run->accidental;
    if (acting.size() < 2) {
        acting.assign(1, -1);
    } else if (kind == PASS_LEADING || kind == PASS_DIN_ACTION) {
        for (int a : run->accidental)
            if (a == action)
                acting.assign(1, a);
    }
    for (int a : acting) {
        Let_Accidental_Act(a);
        Odometer_Pass(kind, action, poll);
        if (run->stopped)
            return;
    }
}

void Enumerate_With_Leading_Actions()
{
    std::vector<int> leaders;
    for (int i = 0; i < Work_Actions.count; i++)
        if (Work_Actions.rows[i].type != WORK_PERMANENT && Work_Actions.rows[i].selected)
            leaders.push_back(i);
    if (leaders.empty())
        for (int i = 0; i < Work_Actions.count; i++)
            leaders.push_back(i);
    for (int leading : leaders) {
        Run_Pass(PASS_LEADING, leading, true);
        if (run->stopped)
            return;
    }
}

void Enumerate_Din18800()
{
    if (Generation_Settings.main_combinations) {
        Run_Pass(PASS_DIN_MAIN, 0, false);
        if (run->stopped)
            return;
    }
    for (int action = 0; action < Work_Actions.count; action++) {
        if (!Work_Actions.rows[action].selected)
            continue;
        Run_Pass(PASS_DIN_ACTION, action, false);
        if (run->stopped)
            return;
    }
}

void Prepare_Run(Run &r)
{
    const Check_Type_Record *type = Generation_Check_Type();
    r.load_cases = Work_Load_Cases.count;
    r.folders = Work_Groups.count;
    r.imperfections = Work_Imperfections.count;
    r.uses_imperfections = type && type->calc_mode == CALC_NONLINEAR;
    r.mode = Generation_Settings.mode;
    Get_Generation_Limits(nullptr, &r.limit, nullptr, nullptr);
    r.groups = Highest_Alternative_Group > 0 ? Highest_Alternative_Group : 0;
    size_t n = static_cast<size_t>(r.load_cases);
    r.dom.resize(n), r.sub.resize(n), r.sup.resize(n), r.inf.resize(n), r.base_state.resize(n);
    r.group_of_load_case.assign(n, 0);
    for (int i = 0; i < r.load_cases; i++) {
        size_t k = static_cast<size_t>(i);
        Get_Load_Case_Factors(i, &r.dom[k], &r.sub[k], &r.sup[k], &r.inf[k]);
        int window = Work_Load_Cases.rows[i].window_state;
        r.base_state[k] = window == WINDOW_FAVOURABLE || window == WINDOW_UNFAVOURABLE ? window : 1;
    }
    r.imperfection_defined.assign(static_cast<size_t>(r.imperfections), 0);
    r.imperfection_sup.assign(static_cast<size_t>(r.imperfections), 0.0);
    for (int i = 0; i < r.imperfections && i < Factor_Definition.counts[FACTOR_TABLE_IMPERFECTIONS]; i++) {
        r.imperfection_defined[static_cast<size_t>(i)] =
            Factor_Definition.tables[FACTOR_TABLE_IMPERFECTIONS][i].defined;
        r.imperfection_sup[static_cast<size_t>(i)] = Factor_Definition.tables[FACTOR_TABLE_IMPERFECTIONS][i].sup;
    }
    r.members.assign(static_cast<size_t>(r.groups) + 1, {});
    r.current.assign(static_cast<size_t>(r.groups) + 1, 1);
    for (int i = 0; i < r.load_cases; i++) {
        int g = Work_Load_Cases.rows[i].alt_group;
        if (g >= 1 && g <= r.groups) {
            r.group_of_load_case[static_cast<size_t>(i)] = g;
            r.members[static_cast<size_t>(g)].push_back({false, i});
        }
    }
    r.group_of_folder.assign(static_cast<size_t>(r.folders), 0);
    r.folder_active.assign(static_cast<size_t>(r.folders), 1);
    for (int f = 0; f < r.folders; f++) {
        int g = Work_Groups.rows[f].group;
        if (g >= 1 && g <= r.groups) {
            r.group_of_folder[static_cast<size_t>(f)] = g;
            r.members[static_cast<size_t>(g)].push_back({true, f});
        }
    }
    r.scratch.reserve(n + static_cast<size_t>(r.imperfections));
    r.silenced.assign(n, 0);
    // The accidental actions with a load case whose factors make it act.
    bool leading_psi = r.mode == MODE_DIN1055 || r.mode == MODE_EUROCODE || r.mode == MODE_DIN18800;
    for (int a = 0; a < Work_Actions.count; a++) {
        if (Work_Actions.rows[a].type != WORK_SPECIAL)
            continue;
        bool acts = false;
        for (int i = 0; i < r.load_cases; i++) {
            size_t k = static_cast<size_t>(i);
            if (Work_Load_Cases.rows[i].action_row->position != a)
                continue;
            double psi_dom = leading_psi ? r.dom[k] : 1.0, psi_sub = leading_psi ? r.sub[k] : 1.0;
            acts |= (psi_dom != 0.0 || psi_sub != 0.0) && (r.sup[k] != 0.0 || r.inf[k] != 0.0);
        }
        if (acts)
            r.accidental.push_back(a);
    }
}

void Report_Stop()
{
    const Loaded_Rule_Names &names = Loaded_Generation_Rule();
    char check_name[CHECK_NAME_WIDTH + 1], rule_name[RULE_NAME_WIDTH + 1];
    std::snprintf(check_name, sizeof check_name, "%s", names.check_name);
    std::snprintf(rule_name, sizeof rule_name, "%s", names.rule_name);
    Trim_Trailing_Blanks(check_name);
    Trim_Trailing_Blanks(rule_name);
    char line[384];
    std::snprintf(line, sizeof line,
                  "Lastkollektiv-Generierung nicht vollständig (%s): Nachweis %d \"%s\", Vorschrift %d \"%s\", "
                  "%d Lastkollektive behalten%s%s",
                  Generation_Stop_Text(stop_reason), names.check_number, check_name, names.rule_number, rule_name,
                  found_count, run_note ? "; " : "", run_note ? run_note : "");
    if (Generator_Display_Flag) {
        Init_Message();
        Set_Message_Title("Lastkollektiv-Generierung");
        Fill_Message(line);
        Draw_Message();
    } else {
        std::printf("%s\n", line);
        std::fflush(stdout);
    }
}

}  // namespace

void Set_Generation_Memory_Budget(long long bytes)
{
    memory_budget = bytes > 0 ? bytes : GENERATION_DEFAULT_MEMORY_BUDGET;
}
long long Get_Generation_Memory_Budget() { return memory_budget; }
void Set_Generation_Case_Limit(long long cases) { case_limit = cases > 0 ? cases : 0; }
long long Get_Generation_Case_Limit() { return case_limit; }
void Set_Generation_Escape_Poll(int on) { escape_poll = on != 0; }
const Generation_Run_Stats &Last_Generation_Stats() { return stats; }
int Generated_Collective_Count() { return found_count; }
int Generation_Stop_Reason() { return stop_reason; }
const char *Generation_Run_Note() { return run_note; }

const char *Generation_Stop_Text(int reason)
{
    switch (reason) {
    case STOP_COMPLETE: return "vollständig";
    case STOP_ENUMERATION_LIMIT: return "Aufzählungsgrenze überschritten";
    case STOP_MEMORY_BUDGET: return "Speicherbudget erreicht";
    case STOP_CASE_LIMIT: return "Fallgrenze erreicht";
    case STOP_ESCAPE: return "mit [Esc] abgebrochen";
    case STOP_ALLOCATION: return "Speicherallokierungsfehler";
    default: return "?";
    }
}

int Groups_Act_Together() { return Groups_Uniform(-1); }

void Do_Generate_Lkoms()
{
    Reset_Generated_Collectives();
    Run r;
    run = &r;
    found_count = 0;
    stop_reason = STOP_COMPLETE;
    stats = {};
    Prepare_Run(r);
    run_note = r.accidental.size() >= 2 ? SEVERAL_ACCIDENTAL_NOTE : nullptr;
    int without = Generation_Settings.without_imperfections;
    if (r.imperfections == 0)
        Generation_Settings.without_imperfections = 1;
    if (Generator_Display_Flag) {
        // The generation dialog's own place is not built yet: centred.
        r.progress_slot = Progress_Open(NPIXEL_X / 2 - 100, NPIXEL_Y / 2 - 4, 200, 1);
    }
    setMouseCursor(6);
    bool leading_modes = r.mode != MODE_DIN18800 && r.mode != MODE_CHARACTERISTIC;
    Run_Pass(PASS_PERMANENT, -1, leading_modes);
    if (!r.stopped) {
        if (r.mode == MODE_DIN18800)
            Enumerate_Din18800();
        else if (r.mode == MODE_CHARACTERISTIC)
            Run_Pass(PASS_CHARACTERISTIC, 0, false);
        else
            Enumerate_With_Leading_Actions();
    }
    setMouseCursor(0);
    if (r.progress_text)
        Draw_Progress_Text(true);
    for (int i = 0; i < Work_Actions.count; i++)
        Work_Actions.rows[i].selected = 1;
    Generation_Settings.without_imperfections = without;
    if (r.progress_slot >= 0)
        Progress_Close(r.progress_slot);
    Current_Collective = nullptr;
    if (stop_reason != STOP_COMPLETE)
        Report_Stop();
    run = nullptr;
}

void Reset_Generator_For_Tests()
{
    memory_budget = GENERATION_DEFAULT_MEMORY_BUDGET;
    case_limit = 0;
    escape_poll = 0;
    found_count = 0;
    stop_reason = STOP_COMPLETE;
    run_note = nullptr;
    stats = {};
    Generator_Display_Flag = 0;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Generator_For_Tests);
