// The load-collective generator (checks/generator.h).
//
// The odometer's digits are the free load cases that act (state 1 or 2,
// window 3); a load case whose window fixes its state takes that state
// whenever it acts.  Duplicates are found by a hash of the key (member
// count, numbers, products rounded to 0.001): equal keys are an
// equivalence, so the first collective found with a key is the one kept.
//
// The odometer is reduced: it visits, in the order of the full one, only
// the states that can hold the first occurrence of a key.  A block is one
// state of the slow digits (alternative-group members, imperfection signs
// and on/off values); inside it the load-case digits run as a binary
// counter.  A block is skipped when every state in it is rejected or has an
// earlier twin (a state that passes the same filters with the same key);
// inside a block the digits that move together (members of one assignment
// window) form units, and only units that can change the key, or satisfy
// the leading action's condition, are counted.  Every skipped state that
// passes the filters has an earlier twin, so by induction the first state
// of every key is visited: the same collectives are kept, from the same
// states, with the same numbers.  The filters, the member builder and the
// hash set are those of the full odometer, so a twin the rules miss costs
// time, never correctness.  Cases are counted as the full odometer counts
// them, by the full index of each visited state (Reach_Case).
#include "checks/generator.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "checks/check_list.h"
#include "checks/generation_rules.h"
#include "checks/member_pool.h"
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

// The full index of a state.  Indices beyond every limit saturate: a run
// stops there anyway (at the millions cap at the latest).
using Case_Index = unsigned __int128;
const Case_Index INDEX_CAP = static_cast<Case_Index>(1) << 120;
const Case_Index CAP_INDEX = static_cast<Case_Index>(MILLIONS_CAP + 1) * 1000000 - 1;  // the cap stops here

Case_Index Index_Sum(Case_Index a, Case_Index b)
{
    Case_Index sum = a + b;
    return sum > INDEX_CAP ? INDEX_CAP : sum;
}
Case_Index Power_Of_Two(size_t n) { return static_cast<Case_Index>(1) << (n < 100 ? n : 100); }

// A slot of the duplicate table: the key's hash beside the kept collective
// (NULL: empty), so that a probe reads one cache line.
struct Key_Slot {
    uint64_t hash;
    Load_Collective_Record *kept;
};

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
    const Generation_Input *in = nullptr;
    int without_imperfections = 0;  // the setting, 1 without imperfections in the lists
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
    // For the reduced odometer, fixed for the run: the load cases and
    // imperfections that stand in a group window; per group whether it is
    // simple (its members' load cases act by its choice alone), the folder
    // that owns it and the load cases of each member.
    std::vector<char> in_window, imperfection_in_window;
    std::vector<char> simple;
    std::vector<const Work_Group_Row *> owner;
    std::vector<std::vector<std::vector<int>>> member_rows;
    // Per pass: each load case's products in state 1 and 2, whether it can
    // change the key, whether its state 2 is rejected (pinned at 1), whether
    // it is the leading action's under leading_unfavourable, whether each
    // state leaves no trace; per group its first member that can leave none.
    std::vector<double> product1, product2;
    std::vector<char> relevant, pinned, leader, null1, null2;
    std::vector<int> first_vanishing;
    // Per block.
    std::vector<int> digit_position;  // per load case: its digit, or -1
    Case_Index base = 0;              // full index of the block's first state
    // Output.
    std::vector<Scratch_Member> scratch;
    std::vector<Key_Slot> table;  // open addressing by key hash
    Member_Pool *pool = nullptr;  // the kept collectives' member arrays (NULL: one allocation each)
    long long millions = 0;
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

// No group member folder on the way up from the folder is unchosen.
bool Chain_Active(const Work_Group_Row *folder)
{
    for (int steps = 0; folder && steps <= run->folders; steps++) {
        size_t index = static_cast<size_t>(folder - Work_Groups.rows);
        if (run->group_of_folder[index] && !run->folder_active[index])
            return false;
        folder = folder->parent_row;
    }
    return true;
}

// Load cases below a folder that is an unchosen group member do not act.
void Folder_Pass()
{
    for (int i = 0; i < run->load_cases; i++)
        if (!Chain_Active(Work_Load_Cases.rows[i].folder_row))
            State(i) = -State(i);
}

void Collect_Digits()
{
    run->digits.clear();
    for (int i = 0; i < run->load_cases; i++)
        if (State(i) > 0 && run->in->load_case_window[static_cast<size_t>(i)] == WINDOW_BOTH)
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

// The next block: the slow digits of the odometer (alternative groups,
// imperfection signs, imperfection on/off values) one step on, the load
// cases reset; false when all are done.
bool Advance_Slow()
{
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
    if (run->in->settings.both_signs) {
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
    if (on == 0 && !run->without_imperfections)
        return false;
    if (on > 1 && !run->in->settings.several_imperfections)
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
        const int window = run->in->imperfection_window[static_cast<size_t>(i)];
        if ((window == WINDOW_FAVOURABLE || window == WINDOW_UNFAVOURABLE) &&
            window != Work_Imperfections.rows[i].on_off)
            return false;
    }
    return true;
}

// Within each group window every contribution is equal; only_action >= 0
// limits the load cases to that action's and the permanent ones;
// imperfections count where the type uses them.
bool Groups_Uniform(const std::vector<Generation_Entry> (&groups)[ASSIGNMENT_GROUP_COUNT], bool imperfections,
                    int only_action)
{
    for (const std::vector<Generation_Entry> &window : groups) {
        int value = 0;
        for (const Generation_Entry &entry : window) {
            int contribution = 0;
            if (entry.kind == ENTRY_LOAD_CASE) {
                const Work_Load_Case_Row *row = &Work_Load_Cases.rows[entry.index];
                if (row->current_state <= 0)
                    continue;
                if (only_action >= 0 && row->action_row->position != only_action &&
                    row->action_row->type != WORK_PERMANENT)
                    continue;
                contribution = row->current_state;
            } else if (entry.kind == ENTRY_IMPERFECTION) {
                if (!imperfections)
                    continue;
                contribution = Work_Imperfections.rows[entry.index].on_off;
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

bool Groups_Uniform(int only_action)
{
    return Groups_Uniform(run->in->group_windows, run->uses_imperfections, only_action);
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

// The combination-side factor of a load case in a pass (leading: the
// leading action's position, -1 for none; pass: the DIN 18800 pass flag).
// The builder and the reduced odometer's judgement of a load case share it.
double Pass_Psi(int i, int leading, int pass)
{
    size_t k = static_cast<size_t>(i);
    if (run->mode == MODE_DIN1055 || run->mode == MODE_EUROCODE)
        return Work_Load_Cases.rows[i].action_row->position == leading ? run->dom[k] : run->sub[k];
    if (run->mode == MODE_DIN18800)
        return pass ? run->dom[k] : run->sub[k];
    return 1.0;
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
        double psi = Pass_Psi(i, leading, pass);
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
    long long bytes = static_cast<long long>(capacity * sizeof(Key_Slot));
    long long old_bytes = static_cast<long long>(run->table.size() * sizeof(Key_Slot));
    if (stats.bytes - old_bytes + bytes > run->in->memory_budget) {
        Stop(STOP_MEMORY_BUDGET);
        return false;
    }
    std::vector<Key_Slot> table;
    try {
        table.assign(capacity, Key_Slot{0, nullptr});
    } catch (const std::bad_alloc &) {
        Stop(STOP_ALLOCATION);
        return false;
    }
    for (const Key_Slot &old : run->table) {
        if (!old.kept)
            continue;
        size_t slot = old.hash & (capacity - 1);
        while (table[slot].kept)
            slot = (slot + 1) & (capacity - 1);
        table[slot] = old;
    }
    run->table.swap(table);
    Hold(bytes - old_bytes);
    return true;
}

// "LK %d (auto)" with the number (at least 1), padded with blanks to the
// width of a collective's name and terminated: what Set_Record_Name makes
// of the formatted text, written directly, as once per kept collective.
void Write_Collective_Name(char (&field)[RULE_NAME_WIDTH + 1], int number)
{
    static_assert(RULE_NAME_WIDTH >= 3 + 10 + 7, "the longest number fits");
    char digits[12];
    int n = 0;
    for (unsigned value = static_cast<unsigned>(number); n == 0 || value; value /= 10)
        digits[n++] = static_cast<char>('0' + value % 10);
    char *at = field;
    for (const char *c = "LK "; *c; c++)
        *at++ = *c;
    while (n)
        *at++ = digits[--n];
    for (const char *c = " (auto)"; *c; c++)
        *at++ = *c;
    while (at < field + RULE_NAME_WIDTH)
        *at++ = ' ';
    *at = '\0';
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
        for (size_t slot = hash & mask; run->table[slot].kept; slot = (slot + 1) & mask)
            if (run->table[slot].hash == hash && Same_Key(run->table[slot].kept, run->scratch))
                return 0;
    }
    if (!Grow_Table(found_count))
        return 0;
    size_t mask = run->table.size() - 1;
    size_t slot = hash & mask;
    while (run->table[slot].kept)
        slot = (slot + 1) & mask;
    size_t count = run->scratch.size();
    long long bytes = static_cast<long long>(sizeof(Load_Collective_Record) + count * sizeof(Collective_Member));
    if (stats.bytes + bytes > run->in->memory_budget) {
        Stop(STOP_MEMORY_BUDGET);
        return 0;
    }
    Load_Collective_Record *collective = New_Load_Collective(&Generated_Collectives_Check);
    Collective_Member *members = !collective ? nullptr
                                 : run->pool
                                     ? Take_Pool_Members(run->pool, count)
                                     : static_cast<Collective_Member *>(std::malloc(count * sizeof(Collective_Member)));
    if (!members) {
        if (collective) {
            collective->owner = &Generated_Collectives_Check;
            Generated_Collectives_Check.collective_count++;
            Free_Load_Collective(collective);
        }
        Stop(STOP_ALLOCATION);
        return 0;
    }
    const Check_Type_Record *type = run->in->type;
    int number = found_count + 1;
    Write_Collective_Name(collective->name, number);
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
    collective->kind = run->in->settings.check_kind == 0 ? LIMIT_ULTIMATE : LIMIT_SERVICEABILITY;
    collective->kind_std = type ? type->std_kind : 0;
    int c = run->in->settings.combination;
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
    run->table[slot] = {hash, collective};
    Hold(bytes);
    stats.members += static_cast<long long>(count);
    found_count++;
    if (run->in->display && run->progress_slot >= 0)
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

// With poll, a dialog or a host that offers a break, and Esc waiting: the
// run stops (STOP_ESCAPE).  The probe neither waits nor counts as a stall;
// only such a run takes the keys, so none queued for later is lost.
bool Escape_Pressed(bool poll)
{
    if (poll && (run->in->display || run->in->escape_poll) && Key_Waiting() >= 0 && getkey() == ESCAPE_KEY) {
        Stop(STOP_ESCAPE);
        return true;
    }
    return false;
}

// The cases counted so far are count: the progress text is drawn again
// when a million was passed.
void Count_Cases(long long count)
{
    stats.cases = count;
    const long long millions = count / 1000000;
    if (millions > run->millions) {
        run->millions = millions;
        if (run->in->display) {
            if (run->progress_text)
                Draw_Progress_Text(true);
            Draw_Progress_Text(false);
            run->progress_text = true;
        }
    }
}

// Counts the cases up to the state of full index v, which is about to be
// examined, as the full odometer counts every state it steps through: the
// case limit stops the run at the state of index case_limit (the cases then
// case_limit), the millions cap after the state that passes it; the
// progress text is drawn again when a million was passed.  False when the
// run must end before the state is examined.
bool Reach_Case(Case_Index v, bool poll)
{
    const long long case_stop = run->in->case_limit;
    const bool limit = case_stop > 0 && v >= static_cast<Case_Index>(case_stop);
    if (limit && static_cast<Case_Index>(case_stop) <= CAP_INDEX) {
        stats.cases = case_stop;
        Stop(STOP_CASE_LIMIT);
        return false;
    }
    if (v >= CAP_INDEX) {
        stats.cases = static_cast<long long>(CAP_INDEX + 1);
        Stop(STOP_CASE_LIMIT);
        return false;
    }
    Count_Cases(static_cast<long long>(v + 1));
    return !Escape_Pressed(poll);
}

// The states of full index below total have all been stepped through, the
// last ones skipped: when a limit falls among them, the full odometer
// stopped there (at the case limit, or at the millions cap), and none of
// them keeps a collective, so the run stops now with that count.  False
// when no limit was passed.
bool Stop_Past(Case_Index total)
{
    const long long case_stop = run->in->case_limit;
    if (case_stop > 0 && total > static_cast<Case_Index>(case_stop) &&
        static_cast<Case_Index>(case_stop) <= CAP_INDEX) {
        stats.cases = case_stop;
        Stop(STOP_CASE_LIMIT);
        return true;
    }
    if (total > CAP_INDEX) {
        stats.cases = static_cast<long long>(CAP_INDEX + 1);
        Stop(STOP_CASE_LIMIT);
        return true;
    }
    return false;
}

// The end of a run that examined all it visited: the states after the
// last one visited are counted too (total, the full odometer's count),
// with the stops that fall among them.
void Finish_Cases(Case_Index total)
{
    if (!Stop_Past(total))
        stats.cases = static_cast<long long>(total);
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
        return Groups_Uniform(-1) && (!run->in->settings.leading_unfavourable || Leading_Acts_Unfavourably(action));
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

// --- The reduced odometer ------------------------------------------------------

// Per load case for the pass: its products, whether it can change the key,
// whether the pass rejects its state 2, whether it is the leading action's
// under leading_unfavourable, whether each state leaves no trace (no
// member, in no group window, and for state 2 neither rejected nor the
// leading action's); per simple group its first member whose load cases can
// all leave no trace.
void Prepare_Pass(int kind, int action, int leading, int pass)
{
    const bool leader_rule = kind == PASS_LEADING && run->in->settings.leading_unfavourable;
    size_t n = static_cast<size_t>(run->load_cases);
    run->product1.assign(n, 0.0), run->product2.assign(n, 0.0);
    run->relevant.assign(n, 0), run->pinned.assign(n, 0), run->leader.assign(n, 0);
    run->null1.assign(n, 0), run->null2.assign(n, 0);
    for (int i = 0; i < run->load_cases; i++) {
        size_t k = static_cast<size_t>(i);
        const Work_Action_Row *a = Work_Load_Cases.rows[i].action_row;
        if (!run->silenced[k]) {
            double psi = Pass_Psi(i, leading, pass);
            run->product1[k] = psi * run->inf[k];
            run->product2[k] = psi * run->sup[k];
        }
        double p1 = run->product1[k], p2 = run->product2[k];
        run->relevant[k] = (p1 != 0.0) != (p2 != 0.0) || (p1 != 0.0 && Round_Product(p1) != Round_Product(p2));
        run->pinned[k] = (kind == PASS_PERMANENT && Is_Variable_Type(a->type)) ||
                         (kind == PASS_DIN_ACTION && a->position != action && a->type > WORK_PERMANENT);
        run->leader[k] = leader_rule && a->position == action;
        run->null1[k] = p1 == 0.0 && !run->in_window[k];
        run->null2[k] = p2 == 0.0 && !run->in_window[k] && !run->leader[k] && !run->pinned[k];
    }
    run->first_vanishing.assign(static_cast<size_t>(run->groups) + 1, 0);
    for (int g = 1; g <= run->groups; g++) {
        if (!run->simple[static_cast<size_t>(g)])
            continue;
        const std::vector<std::vector<int>> &members = run->member_rows[static_cast<size_t>(g)];
        for (size_t m = 0; m < members.size(); m++) {
            bool vanishes = true;
            for (int r : members[m]) {
                size_t k = static_cast<size_t>(r);
                int window = run->in->load_case_window[k];
                bool can1 = window != WINDOW_UNFAVOURABLE, can2 = window != WINDOW_FAVOURABLE;
                vanishes &= (can1 && run->null1[k]) || (can2 && run->null2[k]);
            }
            if (vanishes) {
                run->first_vanishing[static_cast<size_t>(g)] = static_cast<int>(m) + 1;
                break;
            }
        }
    }
}

// An imperfection that is on makes the block repeat an earlier one: with
// sign -1 where -1 and +1 give one key (undefined, or a product that rounds
// to 0), the block with +1; undefined, in window 3 and in no group window,
// the block with it off (on/off is the slowest digit).
bool Imperfection_Twin_Earlier()
{
    for (int i = 0; i < run->imperfections; i++) {
        const Work_Imperfection_Row &row = Work_Imperfections.rows[i];
        size_t k = static_cast<size_t>(i);
        if (row.on_off != 2)
            continue;
        bool defined = run->imperfection_defined[k];
        double sup = run->imperfection_sup[k];
        if (run->in->settings.both_signs && row.sign == -1 &&
            (!defined || Round_Product(sup * -1) == Round_Product(sup * 1)))
            return true;
        if (!defined && run->in->imperfection_window[k] == WINDOW_BOTH && !run->imperfection_in_window[k])
            return true;
    }
    return false;
}

// Alternative-group dominance: a simple group g whose current member j > 1
// can leave no trace in a state (each of its load cases at a value that is
// no member, in no window and no help to a filter, or at a value rejected
// anyway) repeats the state with an earlier member k chosen at values that
// leave no trace either: the same filters, the same key, and earlier, for
// g's index is more significant than the faster groups and the load cases.
// False: every state of the block has such a twin.  A single load case of
// member j with one value that can leave a trace is frozen at that value.
bool Dominance(std::vector<int> &pin)
{
    for (int g = 1; g <= run->groups; g++) {
        size_t gi = static_cast<size_t>(g);
        int j = run->current[gi];
        if (!run->simple[gi] || j <= 1)
            continue;
        if (!Chain_Active(run->owner[gi]))
            return false;  // nothing of g acts: the block with its first member is the same
        int k = run->first_vanishing[gi];
        if (k < 1 || k >= j)
            continue;
        int hard = 0, keep_row = -1, keep_value = 0;
        for (int r : run->member_rows[gi][static_cast<size_t>(j - 1)]) {
            if (State(r) <= 0)
                continue;
            size_t rk = static_cast<size_t>(r);
            int window = run->in->load_case_window[rk];
            bool skip1 = window == WINDOW_UNFAVOURABLE || run->null1[rk];
            bool skip2 = window == WINDOW_FAVOURABLE || run->null2[rk] || run->pinned[rk];
            if (skip1 && skip2)
                continue;
            hard++;
            keep_row = r;
            keep_value = skip1 ? 2 : skip2 ? 1 : 0;
        }
        if (hard == 0)
            return false;
        if (hard == 1 && keep_value) {
            int p = run->digit_position[static_cast<size_t>(keep_row)];
            if (p >= 0 && !pin[static_cast<size_t>(p)])
                pin[static_cast<size_t>(p)] = keep_value;
        }
    }
    return true;
}

// One unit of a block: digits that move together.
struct Unit {
    std::vector<int> digits;  // positions
    int slowest = 0;
    Case_Index weight = 0;  // the full index's part when all stand at 2
    bool relevant = false, leader = false;
};

struct Block_Plan {
    std::vector<int> value;  // per digit: the state it stands at (live units start at 1)
    std::vector<Unit> live;  // fastest first
    Case_Index frozen = 0;   // the full index's part of the digits frozen at 2
};

int Find_Root(std::vector<int> &parent, int p)
{
    while (parent[static_cast<size_t>(p)] != p)
        p = parent[static_cast<size_t>(p)] = parent[static_cast<size_t>(parent[static_cast<size_t>(p)])];
    return p;
}

// Decides how to visit the current block: false when it is skipped (every
// state rejected or with an earlier twin); else the plan: the values of the
// frozen digits and the live units.
bool Plan_Block(int kind, int action, Block_Plan &plan)
{
    if (!Imperfections_Pass() || !Imperfection_Windows_Pass())
        return false;
    if (run->uses_imperfections && Imperfection_Twin_Earlier())
        return false;
    const std::vector<int> &digits = run->digits;
    const int d = static_cast<int>(digits.size());
    for (int p = 0; p < d; p++)
        run->digit_position[static_cast<size_t>(digits[static_cast<size_t>(p)])] = p;
    struct Clear_Positions {
        ~Clear_Positions()
        {
            for (int row : run->digits)
                run->digit_position[static_cast<size_t>(row)] = -1;
        }
    } clear_positions;
    const bool leader_rule = kind == PASS_LEADING && run->in->settings.leading_unfavourable;
    bool satisfied = false;  // a load case of the leading action stands at 2 whatever the digits do
    for (int i = 0; i < run->load_cases; i++) {
        size_t k = static_cast<size_t>(i);
        if (State(i) != 2 || run->digit_position[k] >= 0)
            continue;
        if (run->pinned[k])
            return false;
        satisfied |= run->leader[k];
    }
    std::vector<int> pin(static_cast<size_t>(d), 0);
    for (int p = 0; p < d; p++)
        if (run->pinned[static_cast<size_t>(digits[static_cast<size_t>(p)])])
            pin[static_cast<size_t>(p)] = 1;
    if (!Dominance(pin))
        return false;
    // Units: the digits of one group window move together; a constant of
    // the window (a fixed load case, an imperfection) pins them.
    std::vector<int> parent(static_cast<size_t>(d)), value(static_cast<size_t>(d), 0);
    for (int p = 0; p < d; p++)
        parent[static_cast<size_t>(p)] = p;
    std::vector<std::pair<int, int>> constants;  // a digit of the window, the window's constant
    const int only = kind == PASS_DIN_ACTION ? action : -1;
    for (const std::vector<Generation_Entry> &window : run->in->group_windows) {
        int constant = 0, first = -1;
        for (const Generation_Entry &entry : window) {
            int contribution = 0;
            if (entry.kind == ENTRY_LOAD_CASE) {
                const Work_Load_Case_Row *row = &Work_Load_Cases.rows[entry.index];
                if (row->current_state <= 0)
                    continue;
                if (only >= 0 && row->action_row->position != only && row->action_row->type != WORK_PERMANENT)
                    continue;
                int p = run->digit_position[static_cast<size_t>(row - Work_Load_Cases.rows)];
                if (p >= 0) {
                    if (first < 0)
                        first = p;
                    else
                        parent[static_cast<size_t>(Find_Root(parent, p))] = Find_Root(parent, first);
                    continue;
                }
                contribution = row->current_state;
            } else if (entry.kind == ENTRY_IMPERFECTION) {
                if (!run->uses_imperfections)
                    continue;
                contribution = Work_Imperfections.rows[entry.index].on_off;
            } else {
                continue;
            }
            if (constant == 0)
                constant = contribution;
            else if (constant != contribution)
                return false;
        }
        if (constant && first >= 0)
            constants.push_back({first, constant});
    }
    auto fix = [&](int p, int v) {
        int &at = value[static_cast<size_t>(Find_Root(parent, p))];
        if (at && at != v)
            return false;
        at = v;
        return true;
    };
    for (const auto &[p, v] : constants)
        if (!fix(p, v))
            return false;
    for (int p = 0; p < d; p++)
        if (pin[static_cast<size_t>(p)] && !fix(p, pin[static_cast<size_t>(p)]))
            return false;
    // Free units in the order of their slowest digit.
    std::vector<int> unit_of(static_cast<size_t>(d), -1);
    std::vector<Unit> units;
    plan.value.assign(static_cast<size_t>(d), 1);
    plan.frozen = 0;
    for (int p = 0; p < d; p++) {
        int root = Find_Root(parent, p);
        int v = value[static_cast<size_t>(root)];
        size_t row = static_cast<size_t>(digits[static_cast<size_t>(p)]);
        if (v) {
            plan.value[static_cast<size_t>(p)] = v;
            if (v == 2) {
                plan.frozen = Index_Sum(plan.frozen, Power_Of_Two(static_cast<size_t>(p)));
                satisfied |= run->leader[row];
            }
            continue;
        }
        int &u = unit_of[static_cast<size_t>(root)];
        if (u < 0) {
            u = static_cast<int>(units.size());
            units.emplace_back();
        }
        Unit &unit = units[static_cast<size_t>(u)];
        unit.digits.push_back(p);
        unit.slowest = p;
        unit.weight = Index_Sum(unit.weight, Power_Of_Two(static_cast<size_t>(p)));
        unit.relevant |= run->relevant[row] != 0;
        unit.leader |= run->leader[row] != 0;
    }
    std::sort(units.begin(), units.end(), [](const Unit &a, const Unit &b) { return a.slowest < b.slowest; });
    bool need_leader = leader_rule && !satisfied;
    bool leader_only_taken = false;
    plan.live.clear();
    for (Unit &unit : units) {
        if (unit.relevant) {
            plan.live.push_back(std::move(unit));
        } else if (need_leader && unit.leader && !leader_only_taken) {
            // Of the units that matter only for the leading action's state,
            // the fastest stands for all.
            leader_only_taken = true;
            plan.live.push_back(std::move(unit));
        }
    }
    if (need_leader) {
        bool any = false;
        for (const Unit &unit : plan.live)
            any |= unit.leader;
        if (!any)
            return false;  // no state of the block has the leading action unfavourable
    }
    return true;
}

// The live units of the block as a binary counter, fastest first: each
// state examined in the full odometer's order with its full index.
void Visit_Block(const Block_Plan &plan, int kind, int action, int leading, int pass, bool poll)
{
    const std::vector<int> &digits = run->digits;
    for (size_t p = 0; p < digits.size(); p++)
        State(digits[p]) = plan.value[p];
    std::vector<char> at_two(plan.live.size(), 0);
    Case_Index index = Index_Sum(run->base, plan.frozen);
    for (;;) {
        if (!Reach_Case(index, poll))
            return;
        stats.visited++;
        if (Pass_Filters(kind, action))
            Keep_Combination(leading, pass);
        if (run->stopped)
            return;
        size_t u = 0;
        for (; u < plan.live.size() && at_two[u]; u++) {
            for (int p : plan.live[u].digits)
                State(digits[static_cast<size_t>(p)]) = 1;
            index -= plan.live[u].weight;
            at_two[u] = 0;
        }
        if (u == plan.live.size())
            return;
        for (int p : plan.live[u].digits)
            State(digits[static_cast<size_t>(p)]) = 2;
        index = Index_Sum(index, plan.live[u].weight);
        at_two[u] = 1;
    }
}

// One pass of the reduced odometer: every block planned, skipped or
// visited; the full index runs on over skipped blocks.
void Reduced_Pass(int kind, int action, bool poll)
{
    int leading, pass;
    Pass_Roles(kind, action, &leading, &pass);
    Prepare_Pass(kind, action, leading, pass);
    Init_Odometer();
    Block_Plan plan;
    do {
        stats.blocks++;
        Case_Index size = Power_Of_Two(run->digits.size());
        const bool visited = Plan_Block(kind, action, plan);
        if (visited) {
            Visit_Block(plan, kind, action, leading, pass, poll);
            if (run->stopped)
                return;
        }
        run->base = Index_Sum(run->base, size);
        // Skipped blocks are work too, and their stretch can be long (a
        // block per member of every alternative group): a limit the full
        // index passed in it ends the run here; the cases are counted, the
        // progress text drawn and Esc taken as at a visited state.
        if (!visited) {
            if (Stop_Past(run->base))
                return;
            Count_Cases(static_cast<long long>(run->base));
            if (Escape_Pressed(poll))
                return;
        }
    } while (Advance_Slow());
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
        Reduced_Pass(kind, action, poll);
        if (run->stopped)
            return;
    }
}

void Enumerate_With_Leading_Actions()
{
    std::vector<int> leaders;
    for (int i = 0; i < Work_Actions.count; i++)
        if (Work_Actions.rows[i].type != WORK_PERMANENT && run->in->leading[static_cast<size_t>(i)])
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
    if (run->in->settings.main_combinations) {
        Run_Pass(PASS_DIN_MAIN, 0, false);
        if (run->stopped)
            return;
    }
    for (int action = 0; action < Work_Actions.count; action++) {
        if (!run->in->leading[static_cast<size_t>(action)])
            continue;
        Run_Pass(PASS_DIN_ACTION, action, false);
        if (run->stopped)
            return;
    }
}

// For the reduced odometer: which load cases and imperfections stand in a
// group window, and per alternative group whether it is simple: the load
// cases of every member (the load case itself, or every load case below
// the member folder) belong to no other group, no folder between them and
// the member folder is itself a member, all members hang in one folder, and
// no way up from them runs in a circle.  The load cases of a simple group
// then act exactly when its owning folder's way up is chosen and the member
// is the current one.
void Prepare_Groups(Run &r)
{
    size_t n = static_cast<size_t>(r.load_cases);
    r.in_window.assign(n, 0);
    r.imperfection_in_window.assign(static_cast<size_t>(r.imperfections), 0);
    r.digit_position.assign(n, -1);
    for (const std::vector<Generation_Entry> &window : r.in->group_windows)
        for (const Generation_Entry &entry : window) {
            if (entry.kind == ENTRY_LOAD_CASE && entry.index >= 0 && entry.index < r.load_cases)
                r.in_window[static_cast<size_t>(entry.index)] = 1;
            else if (entry.kind == ENTRY_IMPERFECTION && entry.index >= 0 && entry.index < r.imperfections)
                r.imperfection_in_window[static_cast<size_t>(entry.index)] = 1;
        }
    // The way up from a folder, as the folder pass walks it; false when it
    // meets a folder twice.
    auto way_up = [&r](const Work_Group_Row *folder, std::vector<int> *path) {
        std::vector<char> seen(static_cast<size_t>(r.folders), 0);
        for (int steps = 0; folder && steps <= r.folders; steps++) {
            size_t index = static_cast<size_t>(folder - Work_Groups.rows);
            if (seen[index])
                return false;
            seen[index] = 1;
            if (path)
                path->push_back(static_cast<int>(index));
            folder = folder->parent_row;
        }
        return true;
    };
    std::vector<std::vector<int>> paths(n);
    std::vector<char> straight(n, 0);
    for (int i = 0; i < r.load_cases; i++)
        straight[static_cast<size_t>(i)] = way_up(Work_Load_Cases.rows[i].folder_row, &paths[static_cast<size_t>(i)]);
    r.simple.assign(static_cast<size_t>(r.groups) + 1, 0);
    r.owner.assign(static_cast<size_t>(r.groups) + 1, nullptr);
    r.member_rows.assign(static_cast<size_t>(r.groups) + 1, {});
    for (int g = 1; g <= r.groups; g++) {
        const std::vector<Group_Member> &members = r.members[static_cast<size_t>(g)];
        if (members.size() < 2)
            continue;
        bool simple = true, owner_set = false;
        const Work_Group_Row *owner = nullptr;
        std::vector<char> taken(n, 0);
        std::vector<std::vector<int>> rows(members.size());
        for (size_t m = 0; m < members.size(); m++) {
            const Group_Member &member = members[m];
            const Work_Group_Row *parent;
            if (!member.folder) {
                rows[m].push_back(member.index);
                parent = Work_Load_Cases.rows[member.index].folder_row;
            } else {
                parent = Work_Groups.rows[member.index].parent_row;
                for (int i = 0; i < r.load_cases; i++) {
                    const std::vector<int> &path = paths[static_cast<size_t>(i)];
                    size_t at = 0;
                    while (at < path.size() && path[at] != member.index)
                        at++;
                    if (at == path.size())
                        continue;
                    simple &= straight[static_cast<size_t>(i)] != 0 && Work_Load_Cases.rows[i].alt_group == 0;
                    for (size_t below = 0; below < at; below++)
                        simple &= r.group_of_folder[static_cast<size_t>(path[below])] == 0;
                    rows[m].push_back(i);
                }
            }
            if (owner_set && parent != owner)
                simple = false;
            owner = parent, owner_set = true;
            for (int row : rows[m]) {
                simple &= !taken[static_cast<size_t>(row)];
                taken[static_cast<size_t>(row)] = 1;
            }
        }
        simple &= way_up(owner, nullptr);
        r.simple[static_cast<size_t>(g)] = simple;
        r.owner[static_cast<size_t>(g)] = owner;
        r.member_rows[static_cast<size_t>(g)] = std::move(rows);
    }
}

void Prepare_Run(Run &r, const Generation_Input &in)
{
    const Check_Type_Record *type = in.type;
    r.in = &in;
    r.load_cases = Work_Load_Cases.count;
    r.folders = Work_Groups.count;
    r.imperfections = Work_Imperfections.count;
    r.uses_imperfections = type && type->calc_mode == CALC_NONLINEAR;
    r.mode = in.settings.mode;
    r.limit = in.enumeration_limit;
    // Without imperfections in the lists every combination is one without.
    r.without_imperfections = r.imperfections == 0 ? 1 : in.settings.without_imperfections;
    r.groups = Highest_Alternative_Group > 0 ? Highest_Alternative_Group : 0;
    size_t n = static_cast<size_t>(r.load_cases);
    r.dom.resize(n), r.sub.resize(n), r.sup.resize(n), r.inf.resize(n), r.base_state.resize(n);
    r.group_of_load_case.assign(n, 0);
    for (int i = 0; i < r.load_cases; i++) {
        size_t k = static_cast<size_t>(i);
        Input_Load_Case_Factors(in, i, &r.dom[k], &r.sub[k], &r.sup[k], &r.inf[k]);
        int window = in.load_case_window[k];
        r.base_state[k] = window == WINDOW_FAVOURABLE || window == WINDOW_UNFAVOURABLE ? window : 1;
    }
    r.imperfection_defined.assign(static_cast<size_t>(r.imperfections), 0);
    r.imperfection_sup.assign(static_cast<size_t>(r.imperfections), 0.0);
    const std::vector<Work_Factor_Row> &imperfection_rows = in.factors[FACTOR_TABLE_IMPERFECTIONS];
    for (size_t i = 0; i < static_cast<size_t>(r.imperfections) && i < imperfection_rows.size(); i++) {
        r.imperfection_defined[i] = imperfection_rows[i].defined;
        r.imperfection_sup[i] = imperfection_rows[i].sup;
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
    Prepare_Groups(r);
}

void Report_Stop()
{
    const Loaded_Rule_Names &names = run->in->names;
    char check_name[CHECK_NAME_WIDTH + 1], rule_name[RULE_NAME_WIDTH + 1];
    std::snprintf(check_name, sizeof check_name, "%s", names.check_name);
    std::snprintf(rule_name, sizeof rule_name, "%s", names.rule_name);
    Trim_Trailing_Blanks(check_name);
    Trim_Trailing_Blanks(rule_name);
    const std::string kept = Count_With_Noun(found_count, "Lastkollektiv", "Lastkollektive");
    char line[384];
    std::snprintf(line, sizeof line,
                  "Lastkollektiv-Generierung nicht vollständig (%s): Nachweis %d \"%s\", Vorschrift %d \"%s\", "
                  "%s behalten%s%s",
                  Generation_Stop_Text(stop_reason), names.check_number, check_name, names.rule_number, rule_name,
                  kept.c_str(), run_note ? "; " : "", run_note ? run_note : "");
    if (run->in->display) {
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
int Get_Generation_Escape_Poll() { return escape_poll; }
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

int Groups_Act_Together()
{
    std::vector<Generation_Entry> groups[ASSIGNMENT_GROUP_COUNT];
    Copy_Window_Groups(groups);
    const Check_Type_Record *type = Generation_Check_Type();
    return Groups_Uniform(groups, type && type->calc_mode == CALC_NONLINEAR, -1);
}

void Generate_Collectives(const Generation_Input &input)
{
    assert(input.load_case_window.size() == static_cast<size_t>(Work_Load_Cases.count) &&
           input.imperfection_window.size() == static_cast<size_t>(Work_Imperfections.count) &&
           input.leading.size() == static_cast<size_t>(Work_Actions.count));
#ifndef NDEBUG
    for (const std::vector<Generation_Entry> &window : input.group_windows)
        for (const Generation_Entry &entry : window)
            assert(entry.index >= 0 && (entry.kind == ENTRY_LOAD_CASE      ? entry.index < Work_Load_Cases.count
                                        : entry.kind == ENTRY_IMPERFECTION ? entry.index < Work_Imperfections.count
                                                                           : true));
#endif
    Reset_Generated_Collectives(input.type);
    Run r;
    run = &r;
    found_count = 0;
    stop_reason = STOP_COMPLETE;
    stats = {};
    Prepare_Run(r, input);
    r.pool = Open_Member_Pool();
    run_note = r.accidental.size() >= 2 ? SEVERAL_ACCIDENTAL_NOTE : nullptr;
    if (input.display) {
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
    if (!r.stopped)
        Finish_Cases(r.base);
    Close_Member_Pool(r.pool);
    setMouseCursor(0);
    if (r.progress_text)
        Draw_Progress_Text(true);
    if (r.progress_slot >= 0)
        Progress_Close(r.progress_slot);
    Current_Collective = nullptr;
    if (stop_reason != STOP_COMPLETE)
        Report_Stop();
    run = nullptr;
}

void Do_Generate_Lkoms()
{
    Generation_Input input;
    Generation_Input_From_Windows(&input);
    Generate_Collectives(input);
    for (int i = 0; i < Work_Actions.count; i++)
        Work_Actions.rows[i].selected = 1;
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
