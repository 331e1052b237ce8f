// The full odometer (tests/checks/generator_reference.h): the generator as
// it was before the reduced odometer, step for step, with its collectives
// as plain records.  Keep it as it is: it is what the reduced odometer is
// compared with.
#include "tests/checks/generator_reference.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "checks/check_list.h"
#include "checks/generation_rules.h"
#include "checks/generator.h"
#include "checks/work_lists.h"

namespace {

// Steps the states of load cases, alternative groups and imperfections like the wheels of an
// odometer, filters each case and keeps the distinct results in order of discovery.
// Reference_Generate prepares a Run and starts the passes; a pass advances the odometer, applies
// the filters of its kind, gathers members with their factors and looks them up in a hash table.
// The helpers share the run pointer, set only during Reference_Generate, and write their states
// into the library's working rows. The library's result is copied into the same record form, and
// both are compared up to the first difference.
const long long MILLIONS_CAP = 2000000000LL;
const char *const SEVERAL_ACCIDENTAL_NOTE =
    "mehrere Sonderlasteinwirkungen ausgewählt: in jedem Lastkollektiv wirkt nur eine";

// One alternative of a group: a folder or a single load case. The index is a 0-based row in the
// list that the flag selects, so equal indexes with different flags are different members.
struct Group_Member {
    bool folder;
    int index;
};

// The whole state of one Reference_Generate call. Vectors for load cases, folders and
// imperfections are indexed by row; members and current are indexed by group number from 1, with
// slot 0 unused because group 0 means ungrouped.
struct Run {
    int load_cases = 0, folders = 0, imperfections = 0, groups = 0;
    bool uses_imperfections = false;
    int mode = 0, limit = 0;
    long long budget = 0, case_limit = 0;
    // dom and sub are the psi of a load case as leading and as accompanying; sup and inf are its
    // gamma in state 2 and in state 1.
    std::vector<double> dom, sub, sup, inf;
    // The state a load case starts from whenever it is on: its window if that is fixed to one
    // side, else 1.
    std::vector<int> base_state;
    std::vector<int> imperfection_defined;
    std::vector<double> imperfection_sup;
    std::vector<std::vector<Group_Member>> members;
    std::vector<int> group_of_load_case, group_of_folder;
    // current holds the 1-based position of the active member of each group. digits lists the rows
    // that may still switch between 1 and 2 in the present group setting.
    std::vector<int> current, folder_active, digits;
    std::vector<int> accidental;
    // Marks load cases that contribute nothing in this pass because another special action is the
    // acting one.
    std::vector<char> silenced;
    std::vector<Reference_Member> scratch;
    std::vector<int> table;  // index into kept + 1, 0 empty
    // Runs parallel to table, so that growing need not hash the kept members again and a probe can
    // reject most mismatches cheaply.
    std::vector<uint64_t> hashes;
    long long millions = 0, in_million = 0;
    bool stopped = false;
    Reference_Run out;
};

Run *run = nullptr;

// State of a load case: 1 favourable, 2 unfavourable, 0 switched off as an alternative not chosen,
// negative while a folder above it is inactive. The reference returned is into the live working
// row.
int &State(int row) { return Work_Load_Cases.rows[row].current_state; }

// For a folder only the flag changes; the load cases below it follow when Folder_Pass runs, so
// callers run it after the last change.
void Set_Member(const Group_Member &member, bool on)
{
    if (member.folder)
        run->folder_active[static_cast<size_t>(member.index)] = on;
    else
        State(member.index) = on ? run->base_state[static_cast<size_t>(member.index)] : 0;
}

// Negates the state of each load case that has an inactive folder above it. The states must be
// fresh from their base values, as a second run would turn -2 back into 2.
void Folder_Pass()
{
    for (int i = 0; i < run->load_cases; i++) {
        const Work_Group_Row *folder = Work_Load_Cases.rows[i].folder_row;
        // The step bound ends the walk when the parents form a loop. Without it a cycle of active
        // folders would never end.
        for (int steps = 0; folder && steps <= run->folders; steps++) {
            size_t index = static_cast<size_t>(folder - Work_Groups.rows);
            if (run->group_of_folder[index] && !run->folder_active[index]) {
                State(i) = -State(i);
                // One negation is enough: with two inactive folders above, a second one would
                // switch the load case on again.
                break;
            }
            folder = folder->parent_row;
        }
    }
}

// Needs the signs set by Folder_Pass. Masked load cases are left out, so they do not double the
// number of cases; n digits give 2^n cases.
void Collect_Digits()
{
    run->digits.clear();
    for (int i = 0; i < run->load_cases; i++)
        if (State(i) > 0 && Work_Load_Cases.rows[i].window_state == WINDOW_BOTH)
            run->digits.push_back(i);
}

// Puts each group on its first member and each ungrouped load case and folder on, then derives the
// masks and digits from that.
void Reset_Load_Cases_And_Groups()
{
    for (int g = 1; g <= run->groups; g++)
        run->current[static_cast<size_t>(g)] = 1;
    for (int i = 0; i < run->load_cases; i++) {
        size_t g = static_cast<size_t>(run->group_of_load_case[static_cast<size_t>(i)]);
        // A nonzero g has at least this load case in its list, so element 0 exists. The folder
        // flag is tested as well because a folder and a load case can share an index.
        State(i) = (g == 0 || (run->members[g][0].index == i && !run->members[g][0].folder))
                       ? run->base_state[static_cast<size_t>(i)]
                       : 0;
    }
    for (int f = 0; f < run->folders; f++) {
        size_t g = static_cast<size_t>(run->group_of_folder[static_cast<size_t>(f)]);
        run->folder_active[static_cast<size_t>(f)] =
            g == 0 || (run->members[g][0].folder && run->members[g][0].index == f);
    }
    Folder_Pass();
    Collect_Digits();
}

// For an imperfection, on_off 1 means off and 2 means on, so the first case has none acting.
void Init_Odometer()
{
    for (int i = 0; i < run->imperfections; i++) {
        Work_Imperfections.rows[i].on_off = 1;
        Work_Imperfections.rows[i].sign = 1;
    }
    Reset_Load_Cases_And_Groups();
}

// Moves to the next case, fastest wheel first: windows, then alternative groups, then imperfection
// signs, then which imperfections act. Returns false once all wheels have wrapped round.
bool Advance()
{
    // Counts in binary with 1 and 2 as the digits, lowest first: two digits run 1 1, 2 1, 1 2, 2
    // 2, and then the carry goes to the groups.
    for (size_t d = 0; d < run->digits.size(); d++) {
        int row = run->digits[d];
        if (State(row) == 1) {
            State(row) = 2;
            for (size_t e = 0; e < d; e++)
                State(run->digits[e]) = 1;
            return true;
        }
    }
    // Undoes the masks and the counted digits before a group changes. Zeros stay, since they mark
    // alternatives that are not chosen.
    for (int i = 0; i < run->load_cases; i++)
        if (State(i) != 0)
            State(i) = run->base_state[static_cast<size_t>(i)];
    for (int g = 1; g <= run->groups; g++) {
        std::vector<Group_Member> &list = run->members[static_cast<size_t>(g)];
        if (list.empty())
            continue;
        int &index = run->current[static_cast<size_t>(g)];
        // index is 1-based, so list[index] is already the next member: with three members and
        // index 1, element 0 goes off, element 1 on, and index becomes 2.
        if (index < static_cast<int>(list.size())) {
            Set_Member(list[static_cast<size_t>(index - 1)], false);
            Set_Member(list[static_cast<size_t>(index)], true);
            index++;
            Folder_Pass();
            Collect_Digits();
            return true;
        }
        // This group wraps to its first member and the carry goes on to the next group.
        for (size_t k = 0; k < list.size(); k++)
            Set_Member(list[k], k == 0);
        index = 1;
    }
    Folder_Pass();
    Collect_Digits();
    if (!run->uses_imperfections)
        return false;
    Work_Imperfection_Row *rows = Work_Imperfections.rows;
    // Counts through the signs of the imperfections that are on before the on/off pattern changes.
    // With both signs each imperfection has three settings, so two of them give 3 * 3 = 9
    // patterns.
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
    // The same binary count over on_off; each new pattern restarts the load cases and groups, so
    // all their cases are seen again under it.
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

// Counts only imperfections that are on and have defined factors, the same ones Gather_Members
// would emit. One acting imperfection always passes; none or several need their setting.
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
    if (!run->uses_imperfections)
        return true;
    for (int i = 0; i < run->imperfections; i++) {
        const Work_Imperfection_Row &row = Work_Imperfections.rows[i];
        // A fixed window is compared directly with on_off, so it pins the imperfection to one of
        // its two positions. The odometer still visits the other position, and those cases count
        // towards the case limit.
        if ((row.window_state == WINDOW_FAVOURABLE || row.window_state == WINDOW_UNFAVOURABLE) &&
            row.window_state != row.on_off)
            return false;
    }
    return true;
}

// Tells whether the acting members of each assignment group share one state. An only_action of 0
// or more ignores load cases of other actions unless they are permanent; -1 looks at all.
bool Groups_Uniform(int only_action)
{
    int slots = Window_Slots();
    for (int g = 0; g < ASSIGNMENT_GROUP_COUNT; g++) {
        const Window_Entry *window = Group_Window[g];
        int value = 0;
        // A null window is skipped, and an empty entry ends the list before the slots run out.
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
                if (!run->uses_imperfections)
                    continue;
                // on_off shares the scale of the load case states, so an imperfection that is on
                // (2) agrees with an unfavourable load case and one that is off (1) with a
                // favourable one.
                contribution = static_cast<const Work_Imperfection_Row *>(window[i].item)->on_off;
            } else {
                continue;
            }
            // 0 means no member seen yet. Contributions 2, 2, 1 fail at the third.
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

// Compares the type by order, not by a list of types, so it depends on where WORK_PERMANENT stands
// among the values.
bool Other_Variable_Unfavourable(int action)
{
    for (int i = 0; i < run->load_cases; i++) {
        const Work_Action_Row *row = Work_Load_Cases.rows[i].action_row;
        if (State(i) == 2 && row->position != action && row->type > WORK_PERMANENT)
            return true;
    }
    return false;
}

// Tests just three types: an unfavourable special, earthquake or prestress load case does not keep
// a case out of the permanent pass.
bool Variable_Unfavourable()
{
    for (int i = 0; i < run->load_cases; i++) {
        int type = Work_Load_Cases.rows[i].action_row->type;
        if (State(i) == 2 && (type == WORK_VARIABLE || type == WORK_LIQUID_OR_MACHINE || type == WORK_CONSTRAINT))
            return true;
    }
    return false;
}

// Three decimals decide whether two factors are the same, for the hash and for the comparison
// alike.
long long Round_Product(double product) { return std::llround(1000.0 * product); }

// Mixes the member count, then number and rounded factor of each member in order. Order may matter
// because Gather_Members emits rows in a fixed sequence.
uint64_t Key_Hash(const std::vector<Reference_Member> &members)
{
    uint64_t hash = 1469598103934665603ULL;
    auto mix = [&hash](uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ULL;
        hash ^= hash >> 29;
    };
    mix(members.size());
    for (const Reference_Member &m : members) {
        mix(static_cast<uint64_t>(static_cast<int64_t>(m.load_case)));
        mix(static_cast<uint64_t>(Round_Product(m.factor)));
    }
    return hash;
}

// Must compare exactly what Key_Hash mixes, or equal combinations could land under different
// hashes. psi and gamma are left out, so 0.5 * 1.0 and 1.0 * 0.5 count as one.
bool Same_Key(const Reference_Collective &kept, const std::vector<Reference_Member> &members)
{
    if (kept.members.size() != members.size())
        return false;
    for (size_t i = 0; i < members.size(); i++)
        if (kept.members[i].load_case != members[i].load_case ||
            Round_Product(kept.members[i].factor) != Round_Product(members[i].factor))
            return false;
    return true;
}

void Hold(long long bytes)
{
    run->out.bytes += bytes;
    if (run->out.bytes > run->out.peak_bytes)
        run->out.peak_bytes = run->out.bytes;
}

void Stop(int reason)
{
    run->out.stop = reason;
    run->stopped = true;
}

// Fills scratch with what acts in the present case: load cases in row order, then imperfections.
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
        // An exact test: a product that merely rounds to 0 in the key still makes a member.
        if (product == 0.0)
            continue;
        run->scratch.push_back({Work_Load_Cases.rows[i].number, state == 2, psi, gamma, product});
    }
    if (!run->uses_imperfections)
        return;
    for (int i = 0; i < run->imperfections; i++) {
        const Work_Imperfection_Row &row = Work_Imperfections.rows[i];
        // Unlike a load case, an imperfection is kept even when its factor is 0.
        if (row.on_off != 2 || !run->imperfection_defined[static_cast<size_t>(i)])
            continue;
        double gamma = run->imperfection_sup[static_cast<size_t>(i)] * row.sign;
        // The negative number keeps imperfection 2 apart from load case 2 in the key.
        run->scratch.push_back({-row.number, 1, 1.0, gamma, gamma});
    }
}

// The library's accounting: a slot holds a hash and a pointer.
const long long SLOT_BYTES = static_cast<long long>(sizeof(void *) + sizeof(uint64_t));

// Keeps the table at most half full counting the entry about to be added, so probing always meets
// an empty slot. With 1024 slots, 512 entries fit and the next one doubles the table.
bool Grow_Table(long long kept)
{
    if (static_cast<size_t>(2 * (kept + 1)) <= run->table.size())
        return true;
    // Sizes are powers of two, which the masks with capacity - 1 rely on.
    size_t capacity = run->table.empty() ? 1024 : 2 * run->table.size();
    long long bytes = static_cast<long long>(capacity) * SLOT_BYTES;
    long long old_bytes = static_cast<long long>(run->table.size()) * SLOT_BYTES;
    // Charges the new table in place of the old one; the time when both exist is not counted, in
    // the peak either.
    if (run->out.bytes - old_bytes + bytes > run->budget) {
        Stop(STOP_MEMORY_BUDGET);
        return false;
    }
    std::vector<int> table(capacity, 0);
    std::vector<uint64_t> hashes(capacity, 0);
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

// Drops an empty or already kept combination, else appends a record. The first one found stays, so
// a later duplicate with another leading action leaves no trace.
void Keep_Combination(int leading, int pass)
{
    Gather_Members(leading, pass);
    if (run->scratch.empty())
        return;
    uint64_t hash = Key_Hash(run->scratch);
    // The lookup comes before any growth, so a duplicate cannot run into the memory budget. An
    // empty table has no valid mask and is skipped.
    if (!run->table.empty()) {
        size_t mask = run->table.size() - 1;
        for (size_t slot = hash & mask; run->table[slot]; slot = (slot + 1) & mask)
            if (run->hashes[slot] == hash &&
                Same_Key(run->out.kept[static_cast<size_t>(run->table[slot] - 1)], run->scratch))
                return;
    }
    if (!Grow_Table(run->out.found))
        return;
    // Mask and slot are computed anew because growing may have moved all entries.
    size_t mask = run->table.size() - 1;
    size_t slot = hash & mask;
    while (run->table[slot])
        slot = (slot + 1) & mask;
    size_t count = run->scratch.size();
    // Uses the sizes of the library's records, not of the reference's own, so that the byte counts
    // can be compared.
    long long bytes = static_cast<long long>(sizeof(Load_Collective_Record) + count * sizeof(Collective_Member));
    if (run->out.bytes + bytes > run->budget) {
        Stop(STOP_MEMORY_BUDGET);
        return;
    }
    const Check_Type_Record *type = Generation_Check_Type();
    Reference_Collective c;
    int number = run->out.found + 1;
    char name[64];
    std::snprintf(name, sizeof name, "LK %d (auto)", number);
    c.name = name;
    // Pads with blanks to the fixed name width, as the comparison with the library's name covers
    // the padding too.
    c.name.resize(RULE_NAME_WIDTH, ' ');
    c.number = number;
    c.rule = run->mode == MODE_DIN1055    ? RULE_DIN1055
             : run->mode == MODE_EUROCODE ? RULE_EUROCODE
             : run->mode == MODE_DIN18800 ? RULE_DIN18800
                                          : RULE_CHARACTERISTIC;
    c.rule_std = type ? type->std_rule : 0;
    // In MODE_DIN18800 this field holds the pass flag 0 or 1 instead of an action position.
    c.leading = run->mode == MODE_DIN1055 || run->mode == MODE_EUROCODE ? leading
                : run->mode == MODE_DIN18800                            ? pass
                                                                        : 0;
    c.leading_std = 0;
    c.kind = Generation_Settings.check_kind == 0 ? LIMIT_ULTIMATE : LIMIT_SERVICEABILITY;
    c.kind_std = type ? type->std_kind : 0;
    int v = Generation_Settings.combination;
    c.combination = v == 1 ? COMBINATION_FREQUENT : v == 2 ? COMBINATION_QUASI_PERMANENT : COMBINATION_RARE;
    c.combination_std = type ? type->std_combination : 0;
    c.variant = v;
    c.variant_std = 0;
    c.members = run->scratch;
    run->out.kept.push_back(c);
    // Stored after the push, so the size is the new index + 1 and 0 stays free to mean empty.
    run->table[slot] = static_cast<int>(run->out.kept.size());
    run->hashes[slot] = hash;
    Hold(bytes);
    run->out.members += static_cast<long long>(count);
    run->out.found++;
    // Checked after keeping, so the collective that exceeds the limit is still in the result.
    if (run->out.found > run->limit)
        Stop(STOP_ENUMERATION_LIMIT);
}

// The limit is tested before counting, so with a limit of 400 the 401st call stops the run and
// cases stays at 400. A limit of 0 switches the test off.
bool Count_Case()
{
    if (run->case_limit > 0 && run->out.cases >= run->case_limit) {
        Stop(STOP_CASE_LIMIT);
        return false;
    }
    run->out.cases++;
    if (++run->in_million == 1000000) {
        run->in_million = 0;
        run->millions++;
        if (run->millions > MILLIONS_CAP) {
            Stop(STOP_CASE_LIMIT);
            return false;
        }
    }
    return true;
}

// PASS_LEADING and PASS_DIN_ACTION run once for each chosen action; the other kinds ignore the
// action they are given.
enum Pass_Kind { PASS_PERMANENT, PASS_LEADING, PASS_DIN_MAIN, PASS_DIN_ACTION, PASS_CHARACTERISTIC };

// The imperfection tests hold for all kinds; the switch adds what the kind demands of the load
// cases.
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

// Runs through the full odometer once. The starting position is itself a case, so it is counted
// and tested before the first Advance.
void Odometer_Pass(int kind, int action)
{
    int leading = 0, pass = 0;
    if (kind == PASS_LEADING)
        leading = action;
    else if (kind == PASS_PERMANENT && (run->mode == MODE_DIN1055 || run->mode == MODE_EUROCODE))
        leading = -1;
    else if (kind == PASS_DIN_ACTION)
        pass = 1;
    Init_Odometer();
    for (bool more = true; more && !run->stopped; more = Advance()) {
        if (!Count_Case())
            break;
        if (Pass_Filters(kind, action))
            Keep_Combination(leading, pass);
    }
}

// With two or more special actions the pass is repeated with one of them acting at a time, unless
// its own action is one of them, which then acts alone.
void Run_Pass(int kind, int action)
{
    std::vector<int> acting = run->accidental;
    if (acting.size() < 2) {
        // -1 stands for no choice: nothing is silenced and the odometer runs once.
        acting.assign(1, -1);
    } else if (kind == PASS_LEADING || kind == PASS_DIN_ACTION) {
        for (int a : run->accidental)
            if (a == action)
                acting.assign(1, a);
    }
    for (int a : acting) {
        for (int i = 0; i < run->load_cases; i++) {
            int position = Work_Load_Cases.rows[i].action_row->position;
            bool other = false;
            // With special actions 1 and 3 and a = 1, load cases of action 3 are silenced while
            // those of ordinary actions stay.
            for (int b : run->accidental)
                other |= a >= 0 && b == position && b != a;
            run->silenced[static_cast<size_t>(i)] = other;
        }
        Odometer_Pass(kind, action);
        if (run->stopped)
            return;
    }
}

// Copies settings, limits and factors into the Run, so the passes read them from there, and builds
// the group lists.
void Prepare_Run(Run &r)
{
    const Check_Type_Record *type = Generation_Check_Type();
    r.load_cases = Work_Load_Cases.count;
    r.folders = Work_Groups.count;
    r.imperfections = Work_Imperfections.count;
    r.uses_imperfections = type && type->calc_mode == CALC_NONLINEAR;
    r.mode = Generation_Settings.mode;
    Get_Generation_Limits(nullptr, &r.limit, nullptr, nullptr);
    r.budget = Get_Generation_Memory_Budget();
    r.case_limit = Get_Generation_Case_Limit();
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
    // Imperfections beyond the factor table stay undefined with factor 0, so they never become
    // members.
    for (int i = 0; i < r.imperfections && i < Factor_Definition.counts[FACTOR_TABLE_IMPERFECTIONS]; i++) {
        r.imperfection_defined[static_cast<size_t>(i)] =
            Factor_Definition.tables[FACTOR_TABLE_IMPERFECTIONS][i].defined;
        r.imperfection_sup[static_cast<size_t>(i)] = Factor_Definition.tables[FACTOR_TABLE_IMPERFECTIONS][i].sup;
    }
    r.members.assign(static_cast<size_t>(r.groups) + 1, {});
    r.current.assign(static_cast<size_t>(r.groups) + 1, 1);
    for (int i = 0; i < r.load_cases; i++) {
        int g = Work_Load_Cases.rows[i].alt_group;
        // A group number outside 1 to groups leaves the load case ungrouped, hence always on.
        if (g >= 1 && g <= r.groups) {
            r.group_of_load_case[static_cast<size_t>(i)] = g;
            r.members[static_cast<size_t>(g)].push_back({false, i});
        }
    }
    r.group_of_folder.assign(static_cast<size_t>(r.folders), 0);
    r.folder_active.assign(static_cast<size_t>(r.folders), 1);
    // Folders are appended after the load cases, so a group starts on a load case if it has one.
    for (int f = 0; f < r.folders; f++) {
        int g = Work_Groups.rows[f].group;
        if (g >= 1 && g <= r.groups) {
            r.group_of_folder[static_cast<size_t>(f)] = g;
            r.members[static_cast<size_t>(g)].push_back({true, f});
        }
    }
    r.silenced.assign(n, 0);
    bool leading_psi = r.mode == MODE_DIN1055 || r.mode == MODE_EUROCODE || r.mode == MODE_DIN18800;
    for (int a = 0; a < Work_Actions.count; a++) {
        if (Work_Actions.rows[a].type != WORK_SPECIAL)
            continue;
        // A special action counts only if one of its load cases can give a nonzero product. One
        // with zero factors throughout, or without load cases, does not force repeated passes.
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

}  // namespace

Reference_Run Reference_Generate()
{
    Run r;
    run = &r;
    Prepare_Run(r);
    r.out.note = r.accidental.size() >= 2 ? SEVERAL_ACCIDENTAL_NOTE : "";
    int without = Generation_Settings.without_imperfections;
    // With no imperfection rows at all, Imperfections_Pass would otherwise reject each case of a
    // nonlinear check. The setting is put back at the end.
    if (r.imperfections == 0)
        Generation_Settings.without_imperfections = 1;
    // Runs first in all modes, so its collectives get the lowest numbers.
    Run_Pass(PASS_PERMANENT, -1);
    if (!r.stopped) {
        if (r.mode == MODE_DIN18800) {
            if (Generation_Settings.main_combinations)
                Run_Pass(PASS_DIN_MAIN, 0);
            for (int action = 0; action < Work_Actions.count && !r.stopped; action++)
                if (Work_Actions.rows[action].selected)
                    Run_Pass(PASS_DIN_ACTION, action);
        } else if (r.mode == MODE_CHARACTERISTIC) {
            Run_Pass(PASS_CHARACTERISTIC, 0);
        } else {
            // Also taken by a mode that is none of the named ones, where Gather_Members uses a psi
            // of 1.0.
            std::vector<int> leaders;
            for (int i = 0; i < Work_Actions.count; i++)
                if (Work_Actions.rows[i].type != WORK_PERMANENT && Work_Actions.rows[i].selected)
                    leaders.push_back(i);
            // With no candidate selected, all actions lead in turn, permanent ones included.
            if (leaders.empty())
                for (int i = 0; i < Work_Actions.count; i++)
                    leaders.push_back(i);
            for (size_t l = 0; l < leaders.size() && !r.stopped; l++)
                Run_Pass(PASS_LEADING, leaders[l]);
        }
    }
    for (int i = 0; i < Work_Actions.count; i++)
        Work_Actions.rows[i].selected = 1;
    Generation_Settings.without_imperfections = without;
    // Cleared because r is local and the pointer would dangle after the return.
    run = nullptr;
    return r.out;
}

// Copies the library's linked list and counters by value, so the result outlives a reset of the
// collectives.
Reference_Run Generated_Run()
{
    Reference_Run out;
    for (const Load_Collective_Record *k = Generated_Collectives_Check.collectives.head; k; k = k->next) {
        Reference_Collective c;
        // The bounded length copes with a name that fills its array without a terminator.
        c.name.assign(k->name, strnlen(k->name, sizeof k->name));
        c.number = k->number;
        c.rule = k->rule, c.rule_std = k->rule_std, c.leading = k->leading, c.leading_std = k->leading_std;
        c.kind = k->kind, c.kind_std = k->kind_std, c.combination = k->combination;
        c.combination_std = k->combination_std, c.variant = k->variant, c.variant_std = k->variant_std;
        for (int m = 0; m < k->member_count; m++) {
            const Collective_Member &member = k->members[m];
            c.members.push_back({member.load_case, member.unfavourable, member.psi, member.gamma, member.factor});
        }
        out.kept.push_back(c);
    }
    out.found = Generated_Collective_Count();
    out.stop = Generation_Stop_Reason();
    out.note = Generation_Run_Note() ? Generation_Run_Note() : "";
    const Generation_Run_Stats &stats = Last_Generation_Stats();
    out.cases = stats.cases, out.members = stats.members, out.bytes = stats.bytes, out.peak_bytes = stats.peak_bytes;
    return out;
}

namespace {

// Stricter than ==: 0.0 and -0.0 differ, and so does the last bit of a product computed in another
// order.
bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// Returns an empty string on agreement. Totals come before the single collectives, so a message
// about one of them means that all counts agreed.
std::string Compare_Runs(const Reference_Run &want, const Reference_Run &got)
{
    auto differ = [](const char *what, long long a, long long b) {
        return std::string(what) + ": " + std::to_string(a) + " expected, " + std::to_string(b) + " got";
    };
    if (want.found != got.found)
        return differ("found count", want.found, got.found);
    if (want.stop != got.stop)
        return differ("stop reason", want.stop, got.stop);
    if (want.cases != got.cases)
        return differ("cases", want.cases, got.cases);
    if (want.members != got.members)
        return differ("members", want.members, got.members);
    if (want.bytes != got.bytes)
        return differ("bytes", want.bytes, got.bytes);
    if (want.peak_bytes != got.peak_bytes)
        return differ("peak bytes", want.peak_bytes, got.peak_bytes);
    if (want.note != got.note)
        return "note: \"" + want.note + "\" expected, \"" + got.note + "\" got";
    if (want.kept.size() != got.kept.size())
        return differ("collectives", static_cast<long long>(want.kept.size()), static_cast<long long>(got.kept.size()));
    for (size_t i = 0; i < want.kept.size(); i++) {
        const Reference_Collective &a = want.kept[i], &b = got.kept[i];
        const std::string at = "LK " + std::to_string(i + 1) + ": ";
        if (a.name != b.name)
            return at + "name \"" + a.name + "\" expected, \"" + b.name + "\" got";
        // The position in this array is the number printed as "field": 0 is the number, 3 the
        // leading action, 7 the combination. Both arrays must keep the same order.
        const int fa[] = {a.number,   a.rule,        a.rule_std,        a.leading, a.leading_std, a.kind,
                          a.kind_std, a.combination, a.combination_std, a.variant, a.variant_std};
        const int fb[] = {b.number,   b.rule,        b.rule_std,        b.leading, b.leading_std, b.kind,
                          b.kind_std, b.combination, b.combination_std, b.variant, b.variant_std};
        for (size_t f = 0; f < std::size(fa); f++)
            if (fa[f] != fb[f])
                return at + differ(("field " + std::to_string(f)).c_str(), fa[f], fb[f]);
        if (a.members.size() != b.members.size())
            return at + differ("members", static_cast<long long>(a.members.size()),
                               static_cast<long long>(b.members.size()));
        for (size_t m = 0; m < a.members.size(); m++) {
            const Reference_Member &x = a.members[m], &y = b.members[m];
            if (x.load_case != y.load_case || x.unfavourable != y.unfavourable || !Same_Bits(x.psi, y.psi) ||
                !Same_Bits(x.gamma, y.gamma) || !Same_Bits(x.factor, y.factor)) {
                char line[200];
                // 17 significant digits are enough to tell any two different doubles apart in the
                // message.
                std::snprintf(line, sizeof line,
                              "member %zu: %d %d %.17g %.17g %.17g expected, %d %d %.17g %.17g %.17g", m, x.load_case,
                              x.unfavourable, x.psi, x.gamma, x.factor, y.load_case, y.unfavourable, y.psi, y.gamma,
                              y.factor);
                return at + line;
            }
        }
    }
    return "";
}
