// Seeded random structures of the generator (tests/checks/generator_random.h).
#include "tests/checks/generator_random.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench/generator_shapes.h"
#include "checks/check_list.h"
#include "checks/generation_rules.h"
#include "checks/generator.h"
#include "checks/work_lists.h"
#include "tests/checks/generator_reference.h"

namespace {

// Turns a seed into a chain of draws that fills the working lists, one generation rule, the factor
// tables and the limits, then runs two generators on that global state and compares their results.
// The draws share one Random state, so adding, dropping or reordering one changes what is built
// after it. The text gathers a readable trace of the choices as they are made, for the report of a
// failing seed. A structure must be built before it is compared.
std::string text;

// A 64-bit xorshift generator. The state must not be zero, since shifts and XORs of zero stay
// zero.
struct Random {
    uint64_t state;
    uint32_t Next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<uint32_t>(state >> 16);
    }
    // Gives 0 to n - 1. With n of 0 or less it returns 0 without drawing, so the state does not
    // move.
    int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<uint32_t>(n)) : 0; }
    bool Percent(int p) { return Below(100) < p; }
};

void Note(const std::string &what) { text += what + " "; }

double Factor(Random &r)
{
    // The reference's key rounds a product to thousandths: with the other factor at 1.0, 1.0004
    // becomes 1000 and merges with 1.0, while 1.0006 becomes 1001 and stays apart. 0.0003 rounds
    // to 0 but is kept as a member, because only an exact 0.0 is dropped.
    static const double values[] = {0.0, 1.0, 1.35, 1.5, 0.7, 0.5, 0.3, 1.0004, 1.0006, 0.0003, -1.0, 0.9, 2.0};
    return values[r.Below(static_cast<int>(sizeof values / sizeof values[0]))];
}

}  // namespace

void Build_Random_Structure(unsigned seed, int max_load_cases)
{
    // The + 1 keeps seed 0 from giving state zero. The four discarded draws mix the states of
    // neighbouring seeds before the first one is used.
    Random r{0x9E3779B97F4A7C15ULL * (seed + 1)};
    for (int i = 0; i < 4; i++)
        r.Next();
    text.clear();
    static const int rules[] = {RULE_DIN1055, RULE_EUROCODE, RULE_DIN18800, RULE_CHARACTERISTIC};
    const int calc = r.Percent(50) ? CALC_NONLINEAR : CALC_LINEAR;
    Design_Check_Record *check =
        Generator_Shape_Check(calc, rules[r.Below(4)], r.Percent(50) ? LIMIT_ULTIMATE : LIMIT_SERVICEABILITY,
                              r.Percent(50) ? COMBINATION_RARE : COMBINATION_QUASI_PERMANENT);
    Note("calc " + std::to_string(calc));

    // Repeated entries act as weights: 3 of the 11 are variable and 2 are special. Two special
    // actions in one structure make the reference repeat its passes for each acting one.
    static const int types[] = {WORK_PERMANENT, WORK_PERMANENT,  WORK_VARIABLE,         WORK_VARIABLE,
                                WORK_VARIABLE,  WORK_CONSTRAINT, WORK_PRESTRESS,        WORK_SPECIAL,
                                WORK_SPECIAL,   WORK_EARTHQUAKE, WORK_LIQUID_OR_MACHINE};
    // At least one, since folders and load cases below draw an action index from 0 to actions - 1.
    const int actions = 1 + r.Below(4);
    Init_Work_Actions(actions);
    Note("actions");
    for (int a = 0; a < actions; a++) {
        const int type = types[r.Below(static_cast<int>(sizeof types / sizeof types[0]))];
        const int category = r.Below(11);
        Add_Work_Action(a + 1, "A", type, category, r.Below(2), r.Below(5), r.Below(2));
        Note(std::to_string(a + 1) + ":t" + std::to_string(type) + "c" + std::to_string(category));
    }
    const int folders = r.Below(5);
    Init_Work_Groups(folders);
    Note("folders");
    for (int f = 0; f < folders; f++) {
        // The parent may be the folder itself or a later one, so chains can loop, and a walk up
        // the parents needs a step bound as in Folder_Pass of the reference.
        const int parent = r.Percent(40) ? -1 : r.Below(folders);
        const int kind = r.Percent(50) ? 1 : 0;
        Add_Work_Group("F", r.Below(actions), parent, kind, f);
        Note(std::to_string(f) + ":k" + std::to_string(kind) + "p" + std::to_string(parent));
    }
    const int load_cases = 1 + r.Below(max_load_cases);
    Init_Work_Load_Cases(load_cases);
    Note("load cases");
    for (int i = 0; i < load_cases; i++) {
        // 0 means no group and no folder, 1 to 3 a letter group. A folder index is shifted by one
        // before it is negated, because 0 has no negative: folder 2 becomes -3.
        int code = 0;
        switch (r.Below(4)) {
        case 1: code = 1 + r.Below(3); break;
        case 2:
        case 3: code = folders ? -(r.Below(folders) + 1) : 0; break;
        default: break;
        }
        const int action = r.Below(actions);
        Add_Work_Load_Case(i + 1, "L", action, code);
        Note(std::to_string(i + 1) + ":a" + std::to_string(action) + "g" + std::to_string(code));
    }
    const int imperfections = r.Below(4);
    Init_Work_Imperfections(imperfections);
    for (int i = 0; i < imperfections; i++)
        Add_Work_Imperfection(i + 1, "I");
    Note("imperfections " + std::to_string(imperfections));
    Finish_Work_Lists();

    // Windows, assignment groups, leading candidates and settings by a rule.
    Generation_Rule_Record *rule = New_Generation_Rule(check);
    rule->owner = check;
    // One member for each action, load case and imperfection. The two loops below fill exactly
    // this many, so n ends at member_count.
    const int members = actions + load_cases + imperfections;
    rule->members =
        static_cast<Generation_Member *>(std::calloc(static_cast<size_t>(members), sizeof(Generation_Member)));
    rule->member_count = members;
    int n = 0;
    auto window = [&r]() {
        return r.Percent(60) ? WINDOW_BOTH : r.Percent(50) ? WINDOW_FAVOURABLE : WINDOW_UNFAVOURABLE;
    };
    auto group = [&r]() { return r.Percent(70) ? 0 : 1 + r.Below(3); };
    Note("rule");
    for (int a = 0; a < actions; a++) {
        const int type = Work_Actions.rows[a].type;
        // In 60 of 100 draws the flag follows the type. Otherwise it is a coin toss, so a
        // permanent action can be selected and a variable one left out.
        const int selected = r.Percent(60) ? (type == WORK_VARIABLE || type == WORK_CONSTRAINT) : r.Below(2);
        rule->members[n++] = {ENTRY_GROUP, a + 1, selected, 0};
        Note("s" + std::to_string(selected));
    }
    for (int i = 0; i < load_cases + imperfections; i++) {
        const int w = window(), g = group();
        // Imperfection numbers start again at 1: with 3 load cases, i = 4 is imperfection 4 - 3 +
        // 1 = 2.
        rule->members[n++] = {i < load_cases ? ENTRY_LOAD_CASE : ENTRY_IMPERFECTION,
                              i < load_cases ? i + 1 : i - load_cases + 1, w, g};
        Note("w" + std::to_string(w) + "g" + std::to_string(g));
    }
    rule->mode = r.Below(5);  // 4: a mode above 3
    rule->kind = r.Below(2);
    rule->variant = r.Below(3);
    for (int &option : rule->settings)
        option = r.Below(2);
    Note("mode " + std::to_string(rule->mode) + " kind " + std::to_string(rule->kind) + " variant " +
         std::to_string(rule->variant) + " options " + std::to_string(rule->settings[0]) +
         std::to_string(rule->settings[1]) + std::to_string(rule->settings[2]) + std::to_string(rule->settings[3]) +
         std::to_string(rule->settings[4]));
    Reset_Generated_Collectives();
    Load_Generation_Rule(rule);
    Build_Rule_Factor_Tables();
    if (r.Percent(30)) {
        const int situation = r.Below(3);
        rule->definition = DEFINITION_STANDARD;
        rule->situation = situation;
        Load_Rule_Factors(rule);
        Note("standard factors, situation " + std::to_string(Factor_Definition.situation));
    } else {
        Factor_Definition.definition = DEFINITION_USER;
        Factor_Definition.basis = r.Percent(50) ? GENERATION_BY_ACTIONS : GENERATION_BY_LOAD_CASES;
        Note(Factor_Definition.basis == GENERATION_BY_ACTIONS ? "factors by actions" : "factors by load cases");
        for (int t = 0; t < 3; t++)
            for (int i = 0; i < Factor_Definition.counts[t]; i++) {
                Work_Factor_Row &row = Factor_Definition.tables[t][i];
                // The four factors are drawn for an undefined row too, so this flag does not shift
                // the later draws.
                row.defined = r.Percent(85);
                row.dom = Factor(r), row.sub = Factor(r), row.sup = Factor(r), row.inf = Factor(r);
                Note(std::to_string(t) + "." + std::to_string(i) + (row.defined ? ":" : ":-") +
                     std::to_string(row.dom) + "/" + std::to_string(row.sub) + "/" + std::to_string(row.sup) + "/" +
                     std::to_string(row.inf));
            }
    }
    // The reference stops once its found count exceeds the limit, so a limit of 5 ends with 6
    // collectives.
    const int limit = r.Percent(30) ? 1 + r.Below(40) : 3000;
    Set_Generation_Limits(3000, limit, 2000, 100);
    const long long cases = r.Percent(25) ? 1 + r.Below(400) : 0;
    Set_Generation_Case_Limit(cases);
    // With 8-byte pointers the reference's first hash table takes 1024 * 16 = 16384 bytes, so the
    // smallest budget drawn admits the table but no collective.
    const long long budget = r.Percent(15) ? 16384 + r.Below(40000) : 0;
    Set_Generation_Memory_Budget(budget);
    Note("limit " + std::to_string(limit) + " cases " + std::to_string(cases) + " budget " + std::to_string(budget));
    Set_Generation_Escape_Poll(0);
}

const std::string &Random_Structure_Text() { return text; }

std::string Compare_Generation()
{
    // The reference picks its leading actions from these flags, so it has to see them as they were
    // before the library's run.
    std::vector<int> selected(static_cast<size_t>(Work_Actions.count));
    for (int i = 0; i < Work_Actions.count; i++)
        selected[static_cast<size_t>(i)] = Work_Actions.rows[i].selected;
    Do_Generate_Lkoms();
    // Copied at once, because the library's collectives are reset before the comparison.
    const Reference_Run got = Generated_Run();
    for (int i = 0; i < Work_Actions.count; i++)
        Work_Actions.rows[i].selected = selected[static_cast<size_t>(i)];
    // Leaves the selected flags of all actions at 1, so a second comparison of the same structure
    // may start from different flags.
    const Reference_Run want = Reference_Generate();
    Reset_Generated_Collectives();
    return Compare_Runs(want, got);
}
