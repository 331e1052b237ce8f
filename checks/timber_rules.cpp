// The kmod of a load-duration class, of an action and of a collective
// (checks/timber_rules.h).
#include "checks/timber_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "annex/ec5_group.h"
#include "checks/factor_tables.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/collective_tables.h"
#include "checks/factor_tables.h"
#include "checks/standard_factors.h"
#include "checks/work_lists.h"
#include "platform/listing_words.h"

namespace {

// Looks up the timber factor kmod for a duration class, an action or a load collective, and writes
// timber extremal rules and collectives as calculation input and as listing tables. Group_Rows
// sorts a rule's rows into groups of equal kmod; the input writers, the group listings and
// Rows_Outside_Kmod_Cases share it and so agree. The situation's kmod values and
// Situation_Action_Row are shared state that is read only after Situation_Of has run for the same
// rule. The deflection and creep factors are computed once for the input and again for the
// listing, so a changed formula belongs in both places.
const int DURATION_SHORT = 3, DURATION_VERY_SHORT = 4;

// Takes the lookup as a parameter so that DIN and EC 5 share one rule for which members count.
// With kmod 0.60, 0.80 and 0.90, where the third member has psi 0, the result is 0.80.
template <class Kmod>
double Max_Kmod(int member_count, const Collective_Member *members, Kmod kmod)
{
    double largest = 0.0;
    // A null member array ends the loop at once, so the result is then 0.0, as for a collective
    // without acting members.
    for (int i = 0; members && i < member_count; i++) {
        // A member whose psi x gamma is 0 does not act in the combination,
        // so its shorter load duration must not raise the resistance.
        if (members[i].psi * members[i].gamma == 0.0)
            continue;
        const Work_Load_Case_Row *lc = Find_Work_Load_Case(members[i].load_case);
        // Skipping a load case without an action also guarantees that the lookup gets a non-null
        // row; the DIN lambda below dereferences it untested.
        if (!lc || !lc->action_row)
            continue;
        largest = std::max(largest, kmod(lc->action_row));
    }
    return largest;
}

}  // namespace

double Timber_Kmod_Of_Class(int duration_class)
{
    // The limit comes from the settings array itself, so the range test stays right if the array
    // gets more or fewer classes.
    constexpr int classes = sizeof Global_Check_Settings.kmod / sizeof Global_Check_Settings.kmod[0];
    // The 0.0 for an unknown class has a meaning further on: Group_Rows puts a row with this kmod
    // into no group.
    if (duration_class < 0 || duration_class >= classes)
        return 0.0;
    return Global_Check_Settings.kmod[duration_class];
}

double EC5_Kmod_Of_Action(const Work_Action_Row *action)
{
    const EC5_Record *ec5 = Get_EC5_Params();
    // Must come before the class is read from the action. Max_Kmod and Group_Rows filter null rows
    // themselves, but direct callers may rely on 0.0 here.
    if (!action || !ec5)
        return 0.0;
    const int c = action->duration_class;
    if (c < 0 || c > DURATION_VERY_SHORT)
        return 0.0;
    // A service class outside the table is pulled to the nearest column instead of failing: -1
    // reads column 0 and 5 reads column 2.
    const int service = std::clamp(Global_Check_Settings.service_class, 0, 2);
    // All four conditions are needed; a class that was not set automatically keeps its own table
    // value. The stored class is not used for the mean, yet it must have passed the range test
    // above. With 0.90 for short and 1.10 for very short the result is 1.00.
    if (action->duration_auto && ec5->na1_index_b && action->type == WORK_VARIABLE &&
        action->psi_category == PSI_COLUMN_SNOW)
        return (ec5->kmod[DURATION_SHORT][service] + ec5->kmod[DURATION_VERY_SHORT][service]) / 2;
    return ec5->kmod[c][service];
}

double Max_Kmod_Of_Collective(int member_count, const Collective_Member *members)
{
    return Max_Kmod(member_count, members,
                    [](const Work_Action_Row *a) { return Timber_Kmod_Of_Class(a->duration_class); });
}

double Max_EC5_Kmod_Of_Collective(int member_count, const Collective_Member *members)
{
    return Max_Kmod(member_count, members, EC5_Kmod_Of_Action);
}

// --- Calculation input ----------------------------------------------------------

namespace {

// Limits the groups per rule. Groups are formed from the smallest kmod upwards, so when there are
// more distinct values it is the rows with the largest ones that stay outside.
const int MAX_KMOD_CASES = 6;
// Two kmod values closer than this count as one group, which keeps rounding differences, for
// example from the snow mean, from opening a group of their own.
const double KMOD_TOLERANCE = 0.0001;
// Greater than 0.0 on purpose of the grouping: a row whose action is not found still gets a group,
// normally the lowest, and so appears in that case and all later ones. A kmod of 0.0 would leave
// it outside.
const double KMOD_NOT_FOUND = 0.01;

// The name as the input writes it: between apostrophes, so none inside.
std::string Input_Name(const char *name)
{
    // A null name becomes an empty one, since a std::string must not be built from a null pointer.
    // An apostrophe left in the text would end the quoted name early.
    std::string text = name ? name : "";
    for (char &c : text)
        if (c == '\'')
            c = '`';
    return text;
}

// The same number means an action or a load case, depending on the rule. The result is null when
// the number is not found or the load case has no action; each caller handles that in its own way.
const Work_Action_Row *Row_Action(const Extremal_Rule_Record *rule, int number)
{
    if (!rule->by_load_case)
        return Find_Work_Action(number);
    const Work_Load_Case_Row *lc = Find_Work_Load_Case(number);
    return lc ? lc->action_row : nullptr;
}

// Gives 0 for a missing array or a negative count, so the row counts written in the heads and the
// loops over the rows use the same number.
int Row_Count(const Extremal_Rule_Record *rule) { return rule->rows && rule->row_count > 0 ? rule->row_count : 0; }

// Only the number is taken from the row; the four factors are passed separately because many
// callers write modified ones. Used for input and listing alike, and rounds to two decimals.
void Write_Row_Short(FILE *f, const Factor_Row &r, double dom, double sub, double sup, double inf)
{
    std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", r.number, dom, sub, sup, inf);
}

// Ends the parameter part and repeats all rows with the rule's own factors, six decimals and no
// creep or kmod grouping, whatever the cases or parts before it contained.
void Write_Closing_Rows(FILE *f, const Extremal_Rule_Record *rule)
{
    std::fprintf(f, " / #EOF\n");
    for (int i = 0; i < Row_Count(rule); i++) {
        const Factor_Row &r = rule->rows[i];
        std::fprintf(f, "        %d %f %f %f %f /\n", r.number, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
    }
}

// The tail closes the line and has to fit what the caller writes next: after " 2 /" comes a line
// with the number of cases or parts, after " 1 /" a single parameter line, after " /" the rows
// themselves.
void Write_Head(FILE *f, const Extremal_Rule_Record *rule, int flags, int count, const char *tail)
{
    std::fprintf(f, "    %d %d %d '%s'%s\n", rule->number, flags, count, Input_Name(rule->name).c_str(), tail);
}

// The situation of a rule: the query that finds a special-load action
// decides first (it stores the kmod and the action row the parameters
// read).
Design_Situation Situation_Of(const Extremal_Rule_Record *rule)
{
    // Cleared first so that an action row left by a previous rule cannot supply the kmod of this
    // one.
    Situation_Action_Row = nullptr;
    // Special load is tested before earthquake, so a rule with both is treated as accidental.
    if (Rule_Has_Special_Load(rule))
        return SITUATION_ACCIDENTAL;
    if (Rule_Has_Earthquake_Load(rule))
        return SITUATION_EARTHQUAKE;
    return SITUATION_PERSISTENT;
}

// The kmod groups of a rule's rows: group[i] 1..6, 0 in none; the
// group's kmod in kmods.
struct Kmod_Groups {
    // One entry per rule row, in row order. A group number g belongs to kmods[g - 1], and kmods
    // rises strictly, so a higher group number means a larger kmod.
    std::vector<int> group;
    std::vector<double> kmods;
    int Outside() const
    {
        int n = 0;
        for (int g : group)
            if (g == 0)
                n++;
        return n;
    }
};

template <class Kmod>
Kmod_Groups Group_Rows(const Extremal_Rule_Record *rule, Kmod kmod_of)
{
    const int n = Row_Count(rule);
    std::vector<double> kmod(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        const Work_Action_Row *a = Row_Action(rule, rule->rows[i].number);
        // The null test is needed here because DIN_Row_Kmod dereferences its argument.
        kmod[i] = a ? kmod_of(a) : KMOD_NOT_FOUND;
    }
    Kmod_Groups g;
    g.group.assign(static_cast<size_t>(n), 0);
    double bound = 0.0;
    // Each pass picks the smallest kmod above the bound and gives its group to all rows within the
    // tolerance. Rows with 0.80, 0.60, 0.90 and 0.60 give kmods 0.60, 0.80, 0.90 and groups 2, 1,
    // 3, 1. A row with 0.0 never exceeds the starting bound and keeps group 0.
    while (static_cast<int>(g.kmods.size()) < MAX_KMOD_CASES) {
        int first = -1;
        for (int i = 0; i < n; i++)
            if (kmod[i] > bound && (first < 0 || kmod[i] < kmod[first]))
                first = i;
        // No value is left above the bound; a rule without rows leaves here on the first pass with
        // no groups.
        if (first < 0)
            break;
        const double v = kmod[first];
        g.kmods.push_back(v);
        for (int i = 0; i < n; i++)
            if (g.group[i] == 0 && std::abs(kmod[i] - v) < KMOD_TOLERANCE)
                g.group[i] = static_cast<int>(g.kmods.size());
        // Raising the bound past the tolerance keeps the rows just grouped from being picked
        // again, so every pass finds a new value.
        bound = v + KMOD_TOLERANCE;
    }
    return g;
}

// The rows of groups 1..k, in row order.
void Write_Group_Rows(FILE *f, const Extremal_Rule_Record *rule, const Kmod_Groups &g, int k)
{
    for (int i = 0; i < Row_Count(rule); i++)
        if (g.group[i] >= 1 && g.group[i] <= k) {
            const Factor_Row &r = rule->rows[i];
            Write_Row_Short(f, r, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
        }
}

double DIN_Row_Kmod(const Work_Action_Row *a) { return Timber_Kmod_Of_Class(a->duration_class); }

// The kmod cases of a rule in the persistent situation; returns the rows
// in no case.
template <class Kmod, class Parameters>
int Write_Kmod_Cases(FILE *f, const Extremal_Rule_Record *rule, int flags, Kmod kmod_of, Parameters parameters)
{
    const Kmod_Groups g = Group_Rows(rule, kmod_of);
    const int cases = static_cast<int>(g.kmods.size());
    // The head counts all rows of the rule, including those in no case, because the closing rows
    // list them all.
    Write_Head(f, rule, flags, Row_Count(rule), " 2 /");
    std::fprintf(f, "    %d / \n", cases);
    // The cases are cumulative: case k holds the rows of groups 1 to k and uses the kmod of group
    // k, the largest among them. With two rows at 0.60, one at 0.80 and one at 0.90, the cases
    // have 2, 3 and 4 rows.
    for (int k = 1; k <= cases; k++) {
        int rows = 0;
        // This count has to use the same condition as Write_Group_Rows, since it announces how
        // many rows follow the case's parameter line.
        for (int gr : g.group)
            if (gr >= 1 && gr <= k)
                rows++;
        std::fprintf(f, "    %d %d %d 'Fall %d (kmod=%.2f)' 1 /\n", k, flags, rows, k, g.kmods[k - 1]);
        parameters(g.kmods[k - 1]);
        Write_Group_Rows(f, rule, g, k);
    }
    Write_Closing_Rows(f, rule);
    return g.Outside();
}

// Uses the same grouping and the same cumulative rows as Write_Kmod_Cases, so the listing shows
// the cases the calculation gets. The table's frame and column head are left to the caller.
template <class Kmod>
int List_Groups(FILE *f, const Extremal_Rule_Record *rule, Kmod kmod_of)
{
    const Kmod_Groups g = Group_Rows(rule, kmod_of);
    for (int k = 1; k <= static_cast<int>(g.kmods.size()); k++) {
        std::fprintf(f, " ╬{╬R0xf00} ╬bGruppe %d: kmod = %.2f╬r\n", k, g.kmods[k - 1]);
        Write_Group_Rows(f, rule, g, k);
    }
    return g.Outside();
}

// The column head of a rule's table; extra ends it.
void Write_Column_Head(FILE *f, const Extremal_Rule_Record *rule, const char *extra)
{
    // The first column is headed by load case or by action, matching how Row_Action reads the row
    // numbers.
    std::fprintf(f, "%s  ╕╬Tdom╬r  ╕╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r%s\n", rule->by_load_case ? "  LF  " : " Einw.", extra);
}

void Write_Rule_Title(FILE *f, const Extremal_Rule_Record *rule, const char *head, const char *after)
{
    std::fprintf(f, "%s\n%s\n ╬H%d: %s╬r%s\n \n", RBL_SHOWTABLE, head, rule->number, rule->name, after);
}

// Requires that an EC 5 record is available, as the pointer is dereferenced without a test;
// EC5_Kmod_Of_Action does its own test instead.
const EC5_Record &EC5() { return *Get_EC5_Params(); }

// The parameters must be a complete line with its line break, because the closing slash is written
// on a line of its own after it. A missing member array counts as no members, in the head as well
// as in the loop.
void Write_Collective(FILE *f, const Load_Collective_Record *k, int flags, const char *parameters)
{
    const int n = k->members && k->member_count > 0 ? k->member_count : 0;
    std::fprintf(f, "    %d %d %d '%s' 1 /\n", k->number, flags, n, Input_Name(k->name).c_str());
    std::fputs(parameters, f);
    std::fprintf(f, " / #EOF\n");
    for (int i = 0; i < n; i++)
        std::fprintf(f, "        %d %f %f /\n", k->members[i].load_case, k->members[i].psi, k->members[i].gamma);
}

// The fixed factor of type 224: the annex's gamma_M of steel in
// connections; 1.00 for a group without national rows.
double Fixed_Factor() { return EC5().header ? EC5().gamma_M_steel : 1.0; }

std::string Fixed_Parameters()
{
    // Same order as the other EC 5 parameter lines, where kmod stands between the two factors;
    // here it is fixed at 1.00. A factor of 1.25 gives "0 3 0 1.25 1.00 1.25".
    char line[100];
    std::snprintf(line, sizeof line, "    0 3 0 %.2f 1.00 %.2f \n", Fixed_Factor(), Fixed_Factor());
    return line;
}

}  // namespace

int Write_Timber_Rule_Calc_Input(FILE *f, const Design_Check_Record *, const Extremal_Rule_Record *rule, int flags)
{
    if (!f || !rule)
        return 0;
    const Check_Settings_Record &s = Global_Check_Settings;
    const Design_Situation situation = Situation_Of(rule);
    // Only the persistent situation is split into kmod cases. The other two write one parameter
    // line with a single kmod for the whole rule, so no row can fall outside and the result is 0.
    if (situation == SITUATION_PERSISTENT)
        return Write_Kmod_Cases(f, rule, flags, DIN_Row_Kmod, [&](double kmod) {
            std::fprintf(f, "    0 2 0 %f %f \n", s.gamma_m_persistent, kmod);
        });
    Write_Head(f, rule, flags, Row_Count(rule), " 1 /");
    // This kmod was stored while Situation_Of ran for this rule, so that call has to stay ahead of
    // this line.
    if (situation == SITUATION_ACCIDENTAL)
        std::fprintf(f, "    0 2 0 %f %f \n", s.gamma_m_accidental, Special_Situation_Kmod);
    else
        std::fprintf(f, "    0 2 0 %f %f \n", s.gamma_m_earthquake, Earthquake_Situation_Kmod);
    Write_Closing_Rows(f, rule);
    return 0;
}

int Write_EC5_Rule_Calc_Input(FILE *f, const Design_Check_Record *, const Extremal_Rule_Record *rule, int flags)
{
    if (!f || !rule)
        return 0;
    const EC5_Record &ec5 = EC5();
    const Design_Situation situation = Situation_Of(rule);
    if (situation == SITUATION_PERSISTENT) {
        // North German plain: the accidental factor on both sides.
        const bool plain = rule->auto_kind == AUTO_NORTH_GERMAN_PLAIN;
        const double solid = plain ? ec5.gamma_M_accidental : ec5.gamma_M_solid;
        const double glulam = plain ? ec5.gamma_M_accidental : ec5.gamma_M_glulam;
        // The kmod goes between the factor for solid timber and the one for glulam; the accidental
        // and earthquake lines below keep this order.
        return Write_Kmod_Cases(f, rule, flags, EC5_Kmod_Of_Action,
                                [&](double kmod) { std::fprintf(f, "    0 3 0 %f %f %f \n", solid, kmod, glulam); });
    }
    Write_Head(f, rule, flags, Row_Count(rule), " 1 /");
    // Reads the row stored during Situation_Of; if none was stored, the kmod written is 0.0.
    const double kmod = Situation_Action_Row ? EC5_Kmod_Of_Action(Situation_Action_Row) : 0.0;
    if (situation == SITUATION_ACCIDENTAL)
        std::fprintf(f, "    0 3 0 %f %f %f\n", ec5.gamma_M_accidental, kmod, ec5.gamma_M_accidental);
    else
        std::fprintf(f, "    0 3 0 %f %f %f\n", ec5.gamma_M_solid, kmod, ec5.gamma_M_glulam);
    Write_Closing_Rows(f, rule);
    return 0;
}

// Writes the rule twice with different factors: part A without creep and without permanent
// actions, part B with the creep share psi_2 x k_def added. No kmod is involved, so no row is
// reported as outside.
int Write_Deflection_Rule_Calc_Input(FILE *f, const Design_Check_Record *, const Extremal_Rule_Record *rule, int flags)
{
    if (!f || !rule)
        return 0;
    const int n = Row_Count(rule);
    const double k_def = Global_Check_Settings.k_def;
    Write_Head(f, rule, flags, n, " 2 /");
    std::fprintf(f, "    2 / \n");
    std::fprintf(f, "    1 %d %d 'Teil A: wQ,inst < wA,req' 1 /\n", flags, n);
    std::fprintf(f, "    1 0 0   1 \n");
    for (int i = 0; i < n; i++) {
        const Factor_Row &r = rule->rows[i];
        const Work_Action_Row *a = Row_Action(rule, r.number);
        // A permanent row is written with zeros rather than left out, because the part's head has
        // already announced n rows.
        if (a && a->type == WORK_PERMANENT)
            Write_Row_Short(f, r, 0, 0, 0, 0);
        else
            Write_Row_Short(f, r, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
    }
    std::fprintf(f, "    2 %d %d 'Teil B: wfin - wG,inst < wB,req' 1 /\n", flags, n);
    std::fprintf(f, "    1 0 0   2 \n");
    for (int i = 0; i < n; i++) {
        const Factor_Row &r = rule->rows[i];
        const Work_Action_Row *a = Row_Action(rule, r.number);
        // A row without a known action counts as if psi_2 were 1, so its creep share is the full
        // k_def.
        const double b = a ? Get_Psi2_DIN(a) * k_def : k_def;
        // A permanent row gets only the creep share, without the 1 for the instantaneous part,
        // since part B subtracts wG,inst. For a variable row with psi_dom 1.0, psi_sub 0.7, psi_2
        // 0.3 and k_def 0.8, b is 0.24 and the factors become 1.24 and 0.94.
        if (a && a->type == WORK_PERMANENT)
            Write_Row_Short(f, r, b, b, r.gamma_sup, r.gamma_inf);
        else
            Write_Row_Short(f, r, r.psi_dom + b, r.psi_sub + b, r.gamma_sup, r.gamma_inf);
    }
    Write_Closing_Rows(f, rule);
    return 0;
}

int Write_Creep_Rule_Calc_Input(FILE *f, const Design_Check_Record *, const Extremal_Rule_Record *rule, int flags)
{
    if (!f || !rule)
        return 0;
    // Creep is applied to the gammas and not to the psi values, for all rows alike: with k_def 0.6
    // a gamma of 1.0 is written as 1.6.
    const double creep = 1 + Global_Check_Settings.k_def;
    // The scaled rows follow the head directly. Write_Closing_Rows is not called, as it would add
    // the rows again without creep.
    Write_Head(f, rule, flags, Row_Count(rule), " /");
    for (int i = 0; i < Row_Count(rule); i++) {
        const Factor_Row &r = rule->rows[i];
        std::fprintf(f, "        %d %f %f %f %f /\n", r.number, r.psi_dom, r.psi_sub, creep * r.gamma_sup,
                     creep * r.gamma_inf);
    }
    return 0;
}

int Write_EC5_Deflection_Rule_Calc_Input(FILE *f, const Design_Check_Record *check, const Extremal_Rule_Record *rule,
                                         int flags)
{
    if (!f || !rule || !check)
        return 0;
    const EC5_Record &ec5 = EC5();
    const double k_def = ec5.kdef[std::clamp(Global_Check_Settings.service_class, 0, 2)];
    const int n = Row_Count(rule);
    const bool present[3] = {check->option_value[1] != 0, check->option_value[2] != 0, check->option_value[3] != 0};
    // Has to equal the number of part blocks written below, as it is announced before them.
    const int parts = present[0] + present[1] + present[2];
    Write_Head(f, rule, flags, n, " 2 /");
    std::fprintf(f, "    %d / \n", parts);
    // Counts only the parts written, so numbers stay consecutive: with A and C chosen, C is number
    // 2 but keeps its own title and its own parameter value 3.
    int number = 0;
    // psi_2 of a row; a row whose action is not found takes that of the
    // last row found before it (0.0 before any).
    auto rows_with_psi2 = [&](auto write) {
        double psi2 = 0.0;
        for (int i = 0; i < n; i++) {
            const Factor_Row &r = rule->rows[i];
            const Work_Action_Row *a = Row_Action(rule, r.number);
            // psi2 is declared outside the loop so that it carries over: for rows with 0.3, not
            // found and 0.0, the middle row is written with 0.3.
            if (a)
                psi2 = Get_Psi2_Eurocode(a);
            write(r, a, psi2);
        }
    };
    // The leading factor starts from a fixed 1 and not from the row's psi_dom. With k_def 0.8,
    // psi_2 0.3 and psi_sub 0.7 a variable row gets 1.24 and 0.94, a permanent one 1.80 twice. A
    // row without an action is treated as variable.
    auto creep_rows = [&](const Factor_Row &r, const Work_Action_Row *a, double psi2) {
        if (a && a->type == WORK_PERMANENT)
            Write_Row_Short(f, r, 1 + k_def, 1 + k_def, r.gamma_sup, r.gamma_inf);
        else
            Write_Row_Short(f, r, 1 + psi2 * k_def, r.psi_sub + psi2 * k_def, r.gamma_sup, r.gamma_inf);
    };
    if (present[0]) {
        std::fprintf(f, "    %d %d %d 'Teil A: winst' 1 /\n", ++number, flags, n);
        std::fprintf(f, "    1 0 0   1 \n");
        for (int i = 0; i < n; i++) {
            const Factor_Row &r = rule->rows[i];
            Write_Row_Short(f, r, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
        }
    }
    if (present[1]) {
        std::fprintf(f, "    %d %d %d 'Teil B: wfin' 1 /\n", ++number, flags, n);
        std::fprintf(f, "    1 0 0   2 \n");
        rows_with_psi2(creep_rows);
    }
    if (present[2]) {
        std::fprintf(f, "    %d %d %d 'Teil C: wnet,fin' 1 /\n", ++number, flags, n);
        std::fprintf(f, "    1 0 0   3 \n");
        // The annex decides how part C is combined. With 1 it repeats the rows of part B;
        // otherwise both psi factors become psi_2 and creep moves to the gammas, so with k_def 0.8
        // a gamma of 1.0 is written as 1.80.
        if (ec5.wnet_combination == 1)
            rows_with_psi2(creep_rows);
        else
            rows_with_psi2([&](const Factor_Row &r, const Work_Action_Row *, double psi2) {
                Write_Row_Short(f, r, psi2, psi2, (1 + k_def) * r.gamma_sup, (1 + k_def) * r.gamma_inf);
            });
    }
    Write_Closing_Rows(f, rule);
    return 0;
}

int Write_EC5_Fixed_Rule_Calc_Input(FILE *f, const Design_Check_Record *, const Extremal_Rule_Record *rule, int flags)
{
    if (!f || !rule)
        return 0;
    // The situation is not queried: the one fixed parameter line applies to the rule in all
    // situations.
    Write_Head(f, rule, flags, Row_Count(rule), " 1 /");
    std::fputs(Fixed_Parameters().c_str(), f);
    Write_Closing_Rows(f, rule);
    return 0;
}

void Write_Timber_Collective_Calc_Input(FILE *f, const Design_Check_Record *, const Load_Collective_Record *k,
                                        int flags)
{
    if (!f || !k)
        return;
    const Check_Settings_Record &s = Global_Check_Settings;
    // Special load takes precedence over earthquake, as in Situation_Of. Only gamma depends on the
    // situation; the kmod is the largest of the acting members in all three, because a collective
    // is not split into cases.
    const double gamma = Collective_Has_Special_Load(k)      ? s.gamma_m_accidental
                         : Collective_Has_Earthquake_Load(k) ? s.gamma_m_earthquake
                                                             : s.gamma_m_persistent;
    char line[120];
    std::snprintf(line, sizeof line, "    0 2 0 %f %f \n", gamma, Max_Kmod_Of_Collective(k->member_count, k->members));
    Write_Collective(f, k, flags, line);
}

void Write_EC5_Collective_Calc_Input(FILE *f, const Design_Check_Record *, const Load_Collective_Record *k, int flags)
{
    if (!f || !k)
        return;
    const EC5_Record &ec5 = EC5();
    // There is no separate earthquake test: such a collective uses the solid and glulam factors,
    // just as a rule in the earthquake situation does.
    const bool special = Collective_Has_Special_Load(k);
    char line[120];
    std::snprintf(line, sizeof line, "    0 3 0 %f %f %f \n", special ? ec5.gamma_M_accidental : ec5.gamma_M_solid,
                  Max_EC5_Kmod_Of_Collective(k->member_count, k->members),
                  special ? ec5.gamma_M_accidental : ec5.gamma_M_glulam);
    Write_Collective(f, k, flags, line);
}

void Write_EC5_Fixed_Collective_Calc_Input(FILE *f, const Design_Check_Record *, const Load_Collective_Record *k,
                                           int flags)
{
    if (!f || !k)
        return;
    Write_Collective(f, k, flags, Fixed_Parameters().c_str());
}

std::vector<int> Rows_Outside_Kmod_Cases(const Design_Check_Record *check, const Extremal_Rule_Record *rule)
{
    std::vector<int> numbers;
    const int id = check && check->type ? check->type->type_id : 0;
    // Situation_Of stands last so that it runs only for types 121 and 221; it changes the shared
    // Situation_Action_Row. A missing check or type gives id 0 and so an empty result.
    if (!rule || (id != 121 && id != 221) || Situation_Of(rule) != SITUATION_PERSISTENT)
        return numbers;
    // The lookup must be the one the input writer of this type uses, otherwise the numbers would
    // not match the count that writer returns.
    const Kmod_Groups g = id == 121 ? Group_Rows(rule, DIN_Row_Kmod) : Group_Rows(rule, EC5_Kmod_Of_Action);
    for (int i = 0; i < Row_Count(rule); i++)
        if (g.group[static_cast<size_t>(i)] == 0)
            numbers.push_back(rule->rows[i].number);
    return numbers;
}

// Does not query the situation itself; the caller must have established that the rule is in the
// persistent one, as the groups have no meaning otherwise.
int List_Timber_Rule_Groups(FILE *f, const Extremal_Rule_Record *rule)
{
    return f && rule ? List_Groups(f, rule, DIN_Row_Kmod) : 0;
}

int List_EC5_Rule_Groups(FILE *f, const Extremal_Rule_Record *rule)
{
    return f && rule ? List_Groups(f, rule, EC5_Kmod_Of_Action) : 0;
}

// Writes two tables, parts A and B, with the same factors as Write_Deflection_Rule_Calc_Input.
void List_Deflection_Rule_DIN(FILE *f, const Extremal_Rule_Record *rule, int check_number)
{
    if (!f || !rule)
        return;
    const double k_def = Global_Check_Settings.k_def;
    Write_Rule_Title(f, rule, "0 1 3", "");
    std::fprintf(f,
                 " ╬HA:╬r Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis A:╬r  w╬TQ,inst╬r ≤ w╬TA,zul╬r\n",
                 check_number);
    std::fprintf(f, " mit w╬TQ,inst╬r = Durchbiegungen aus ╬_veränderlichen╬r Einwirkungen ╬_ohne╬r Kriecheinfluss\n");
    std::fprintf(f, "1 0 -1 -1 2\n6.0 18.5\n");
    Write_Column_Head(f, rule, "");
    for (int i = 0; i < Row_Count(rule); i++) {
        const Factor_Row &r = rule->rows[i];
        const Work_Action_Row *a = Row_Action(rule, r.number);
        if (a && a->type == WORK_PERMANENT)
            Write_Row_Short(f, r, 0, 0, 0, 0);
        else
            Write_Row_Short(f, r, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
    }
    RBL_Write_Table_End(f);
    std::fprintf(f, "\n");
    // Part B needs its own table start, because Write_Rule_Title opened only the first table and
    // that one has just been ended.
    RBL_Write_Table_Start(f, 0, 0, 4);
    std::fprintf(
        f,
        " ╬HB:╬r Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis B:╬r  w╬Tfin╬r - w╬TG,inst╬r ≤ w╬TB,zul╬r\n",
        check_number);
    std::fprintf(
        f,
        " Erläuterung: Die zeitabhängigen Verformungen (Kriecheinfluss) in w╬Tfin╬r werden mit dem Verformungsbeiwert k╬Tdef╬r = %.2f berücksichtigt.\n",
        k_def);
    std::fprintf(
        f,
        " Unter Anwendung der DIN 1052:2004-08 Abs. 8.3 Gleichungen (6), (7) und (8) ergeben sich hierdurch modifizierte Kombinationsbeiwerte:\n");
    std::fprintf(
        f,
        " für ständige Einwirkungen: ╕╬Tdom╬r = ╕╬Tsub╬r = k╬Tdef╬r;   für veränderlich Einwirkungen: ╕╬Tdom╬r = 1 + ╕╬T2╬r k╬Tdef╬r  und  ╕╬Tsub╬r = ╕╬T0╬r + ╕╬T2╬r k╬Tdef╬r\n");
    std::fprintf(f, "1 0 -1 -1 3\n6.0 18.5 31.5\n");
    Write_Column_Head(f, rule, "    ╕╬T2╬r");
    for (int i = 0; i < Row_Count(rule); i++) {
        const Factor_Row &r = rule->rows[i];
        const Work_Action_Row *a = Row_Action(rule, r.number);
        // 1.0 for a row without an action makes b equal to k_def, the same fallback as in the
        // calculation input.
        const double psi2 = a ? Get_Psi2_DIN(a) : 1.0;
        const double b = psi2 * k_def;
        if (a && a->type == WORK_PERMANENT) {
            // The psi_2 column shows a dash, since a permanent row's factors are not combined from
            // the psi values of the rule.
            std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f    -\n", r.number, b, b, r.gamma_sup, r.gamma_inf);
        } else {
            std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", r.number, r.psi_dom + b, r.psi_sub + b,
                         r.gamma_sup, r.gamma_inf, psi2);
        }
    }
    RBL_Write_Table_End(f);
    std::fprintf(f, "\n");
}

void List_Creep_Rule_DIN(FILE *f, const Extremal_Rule_Record *rule, int check_number)
{
    if (!f || !rule)
        return;
    const double k_def = Global_Check_Settings.k_def;
    Write_Rule_Title(f, rule, "0 1 4", "");
    std::fprintf(
        f,
        " Extremalbildungsvorschrift zum Nachweis %d: w╬Tfin╬r ≤ w╬Tzul╬r mit w╬Tfin╬r = Durchbiegung unter Berücksichtigung des Kriecheinflusses.\n",
        check_number);
    std::fprintf(
        f,
        " Die zeitabhängigen Verformungen (Kriecheinfluss) werden durch Multiplikation der Teilsicherheitsfaktoren mit (1 + k╬Tdef╬r)\n");
    std::fprintf(f, " berücksichtigt. (k╬Tdef╬r = %.2f)\n", k_def);
    std::fprintf(f, "1 0 -1 -1 2\n6.0 18.5\n");
    Write_Column_Head(f, rule, "");
    for (int i = 0; i < Row_Count(rule); i++) {
        const Factor_Row &r = rule->rows[i];
        // The same scaling of the gammas as in Write_Creep_Rule_Calc_Input; the psi values stay
        // unchanged.
        Write_Row_Short(f, r, r.psi_dom, r.psi_sub, (1 + k_def) * r.gamma_sup, (1 + k_def) * r.gamma_inf);
    }
    RBL_Write_Table_End(f);
    std::fprintf(f, "\n");
}

// Reads options[1] to options[3], so the array needs at least four entries. The parts and their
// factors follow Write_EC5_Deflection_Rule_Calc_Input.
void List_EC5_Deflection_Rule(FILE *f, const Extremal_Rule_Record *rule, int check_number, const int *options)
{
    if (!f || !rule || !options)
        return;
    const EC5_Record &ec5 = EC5();
    const double k_def = ec5.kdef[std::clamp(Global_Check_Settings.service_class, 0, 2)];
    static const char *const kOrdinals[3] = {"(erste Teilkombination)", "(zweite Teilkombination)",
                                             "(dritte Teilkombination)"};
    int order = 0;
    // The ordinal counts the tables written, not the parts: if only wfin and wnet,fin are chosen,
    // they are titled first and second. One call per part keeps the index within the three texts.
    auto title = [&]() { Write_Rule_Title(f, rule, "0 1 2", (std::string(" ") + kOrdinals[order++]).c_str()); };
    // Rows with psi_2 (the last found for a row without action).
    auto rows = [&](bool creep, bool with_psi2) {
        double psi2 = 0.0;
        for (int i = 0; i < Row_Count(rule); i++) {
            const Factor_Row &r = rule->rows[i];
            const Work_Action_Row *a = Row_Action(rule, r.number);
            if (a)
                psi2 = Get_Psi2_Eurocode(a);
            double dom, sub, sup = r.gamma_sup, inf = r.gamma_inf;
            // The creep branch is the counterpart of creep_rows in the input writer; the other
            // branch is the quasi-permanent form, with psi_2 for both psi factors and creep on the
            // gammas.
            if (creep) {
                const bool permanent = a && a->type == WORK_PERMANENT;
                dom = permanent ? 1 + k_def : 1 + psi2 * k_def;
                sub = permanent ? 1 + k_def : r.psi_sub + psi2 * k_def;
            } else {
                dom = sub = psi2;
                sup = (1 + k_def) * r.gamma_sup;
                inf = (1 + k_def) * r.gamma_inf;
            }
            if (with_psi2)
                std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", r.number, dom, sub, sup, inf, psi2);
            else
                Write_Row_Short(f, r, dom, sub, sup, inf);
        }
    };
    if (options[1]) {
        title();
        std::fprintf(
            f,
            " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tinst╬r (Durchbiegungen auf charakteristischem Niveau ohne Kriecheinfluss)\n",
            check_number);
        std::fprintf(f, "1 0 -1 -1 2\n6.0 18.5\n");
        Write_Column_Head(f, rule, "");
        for (int i = 0; i < Row_Count(rule); i++) {
            const Factor_Row &r = rule->rows[i];
            Write_Row_Short(f, r, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
        }
        RBL_Write_Table_End(f);
        std::fprintf(f, "\n");
    }
    // Used wherever the table has a psi_2 column; tables without it use the layout with two
    // values. Layout, column head and the with_psi2 argument of rows have to be changed together.
    const char *creep_layout = "1 0 -1 -1 3\n6.0 18.5 31.0\n";
    if (options[2]) {
        title();
        std::fprintf(
            f,
            " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tfin╬r (= w╬Tinst╬r + w╬Tcreep╬r = w╬Tinst╬r mit Kriecheinfluss); k╬Tdef╬r = %.2f\n",
            check_number, k_def);
        std::fputs(creep_layout, f);
        Write_Column_Head(f, rule, "   (╕╬T2╬r)");
        rows(true, true);
        RBL_Write_Table_End(f);
        std::fprintf(f, "\n");
    }
    if (options[3]) {
        title();
        if (ec5.wnet_combination == 1) {
            std::fprintf(
                f,
                " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tnet,fin╬r (charakteristische Netto-Enddurchbiegung); k╬Tdef╬r = %.2f\n",
                check_number, k_def);
            std::fputs(creep_layout, f);
            Write_Column_Head(f, rule, "   (╕╬T2╬r)");
            rows(true, true);
        } else {
            std::fprintf(
                f,
                " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tnet,fin╬r (quasiständige Netto-Enddurchbiegung); k╬Tdef╬r = %.2f\n",
                check_number, k_def);
            std::fprintf(f, "1 0 -1 -1 2\n6.0 18.5\n");
            Write_Column_Head(f, rule, "");
            // No separate psi_2 column here, as both psi columns already show that value.
            rows(false, false);
        }
        RBL_Write_Table_End(f);
        std::fprintf(f, "\n");
    }
}
