// The factors of user-defined load collectives (checks/collective_factors.h).
#include "checks/collective_factors.h"

#include <cstdlib>

#include "annex/active_annex.h"
#include "annex/ec1_tables.h"
#include "checks/bridge_factors.h"
#include "checks/check_list.h"
#include "checks/factor_tables.h"
#include "checks/situation_rows.h"
#include "checks/standard_factors.h"
#include "checks/work_lists.h"
#include "platform/gui_library.h"

// Turns the selected load cases into a calloc'd array of collective members, each with psi, gamma
// and their product as factor. Get_Collective_Factor_Table is the full path: it counts
// special-load and earthquake cases, lets Choose pick the psi and gamma rows and show its
// messages, has the members built, then corrects them for certain check types. The bridge rules
// branch off early and take their factors per folder kind instead, using the option values of the
// check this pointer names. That pointer is shared state: while it is null, the bridge rules give
// no table. Everything else is read from the work lists, so these must be filled and selected
// beforehand.
const Design_Check_Record *Collective_Table_Check = nullptr;

namespace {

using namespace situation_rows;

// The result of Choose: dom serves the leading action, sub the accompanying ones, sup and inf the
// unfavourable and favourable gamma. The pointers refer to table rows and are not owned. Choose
// fills every field before it returns true; after false they must not be read.
struct Rows {
    const Psi_Row *dom, *sub;
    const Gamma_Row *sup, *inf;
    double multiplier;
};

// DIN 1055-100 persistent upper gamma rows of the nonlinear calculation by
// the variant 0..2 (the linear ones: checks/situation_rows.h).
const int kNonlinSup[3] = {DIN1045_GAMMA_SUP1_NONLIN_NORM, DIN1045_GAMMA_SUP1_NONLIN_NOR1,
                           DIN1045_GAMMA_SUP1_NONLIN_NOR2};

// The block is named only from two load cases on. The caller's counters stop at 2, so n is never a
// true total.
int Block_For(int n, int block) { return n >= 2 ? block : SITUATION_BLOCK_NONE; }

// The rows, the multiplier and the messages of the collective table; false:
// no members.  nS, nE: 0, 1 or 2 special-load / earthquake load cases.
bool Choose(const Check_Type_Record &t, int rule, int kind, int combination, int variant, int symbol_mode, int nS,
            int nE, Rows *r)
{
    const int id = t.type_id;
    // Variant indexes three-entry gamma rows, so it is checked before each use as an index. The
    // branches that do not use it accept any value.
    const bool variant_ok = variant >= 0 && variant <= 2;
    r->multiplier = 1.0;
    switch (rule) {
    case RULE_DIN1055:
        if (kind == LIMIT_ULTIMATE) {
            // Special loads and earthquake are tested before the check type here, so type 33 with
            // a special load gets the special rows, not the fatigue ones. When both kinds are
            // selected, the special load decides the message and the leading psi row.
            if (nS > 0 || nE > 0) {
                if (!variant_ok)
                    return false;
                if (nS > 0)
                    Show_Situation_Message(SITUATION_MESSAGE_A, Block_For(nS, SITUATION_BLOCK_B3));
                else
                    Show_Situation_Message(SITUATION_MESSAGE_E, SITUATION_BLOCK_NONE);
                r->dom = nS > 0 ? DIN_Psi(DIN1045_PSI_1) : DIN_Psi(DIN1045_PSI_2);
                r->sub = DIN_Psi(DIN1045_PSI_2);
                r->sup = Gamma(kSpecialSup[variant]), r->inf = Gamma(kSpecialInf[variant]);
            } else if (id == 33) {
                // The fatigue rows belong to the fatigue check (type 33), as
                // its standard table takes them, not to every type whose
                // standard combination happens to be "rare".
                r->dom = r->sub = Psi(DIN1045_PSI_MUED);
                r->sup = Gamma(DIN1045_GAMMA_SUP1_LINEAR_MUED), r->inf = Gamma(DIN1045_GAMMA_INF1_LINEAR_MUED);
            } else if (Is_One_Of(id, {71, 72, 124})) {
                r->dom = DIN_Psi(DIN1045_PSI_1), r->sub = DIN_Psi(DIN1045_PSI_2);
                r->sup = Gamma(DIN1045_GAMMA_SUP1_LINEAR_SPEC), r->inf = Gamma(DIN1045_GAMMA_INF1_LINEAR_SPEC);
            } else if (Is_One_Of(id, {81, 82})) {
                r->dom = r->sub = DIN_Psi(DIN1045_PSI_2);
                r->sup = Gamma(DIN1045_GAMMA_SUP1_LINEAR_SPEC), r->inf = Gamma(DIN1045_GAMMA_INF1_LINEAR_SPEC);
            } else {
                if (!variant_ok)
                    return false;
                r->dom = Psi(DIN1045_PSI_X), r->sub = DIN_Psi(DIN1045_PSI_0);
                // Only the upper gamma row changes for the nonlinear calculation; the lower one
                // comes from kNormInf in both cases.
                const bool nonlinear = symbol_mode == SYMBOLS_AND_IMPERFECTIONS;
                r->sup = Gamma(nonlinear ? kNonlinSup[variant] : kNormSup[variant]), r->inf = Gamma(kNormInf[variant]);
            }
            return true;
        }
        if (kind == LIMIT_SERVICEABILITY) {
            if (!Service_Psi(combination, Psi(DIN1045_PSI_X), DIN_Psi(DIN1045_PSI_0), DIN_Psi(DIN1045_PSI_1),
                             DIN_Psi(DIN1045_PSI_2), &r->dom, &r->sub))
                return false;
            // The special load only causes a message here; the rows stay those of the chosen
            // combination.
            if (nS > 0)
                Show_Situation_Message(SITUATION_MESSAGE_W1, SITUATION_BLOCK_NONE);
            r->sup = Gamma(GAMMA_SUP_GEBRAUCH_ALLWAYS), r->inf = Gamma(GAMMA_INF_GEBRAUCH_ALLWAYS);
            return true;
        }
        return false;
    case RULE_EUROCODE:
        if (kind == LIMIT_ULTIMATE) {
            // Unlike the DIN 1055 branch, the type is tested first: type 43 keeps its rows even
            // with special or earthquake loads selected, and only a message tells the user.
            if (id == 43) {
                if (nS + nE > 0)
                    Show_Situation_Message(SITUATION_MESSAGE_W3, SITUATION_BLOCK_NONE);
                r->dom = Psi(EUROCODE_PSI_1), r->sub = Psi(EUROCODE_PSI_2);
                r->sup = Gamma(EUROCODE_GAMMA_SUP_GEBRAUCH), r->inf = Gamma(EUROCODE_GAMMA_INF_GEBRAUCH);
            } else if (Is_One_Of(id, {214, 224, 81, 82})) {
                // These types take the special rows whether or not a special load is selected, and
                // without a message, because this test comes before the one on nS.
                r->dom = Psi(EUROCODE_PSI_1), r->sub = Psi(EUROCODE_PSI_2);
                r->sup = Gamma(EUROCODE_GAMMA_SUP1_SPEC), r->inf = Gamma(EUROCODE_GAMMA_INF1_SPEC);
            } else if (nS > 0) {
                Show_Situation_Message(SITUATION_MESSAGE_A, Block_For(nS, SITUATION_BLOCK_B3));
                r->dom = Psi(EUROCODE_PSI_1), r->sub = Psi(EUROCODE_PSI_2);
                r->sup = Gamma(EUROCODE_GAMMA_SUP1_SPEC), r->inf = Gamma(EUROCODE_GAMMA_INF1_SPEC);
            } else if (nE > 0) {
                Show_Situation_Message(SITUATION_MESSAGE_E, SITUATION_BLOCK_NONE);
                r->dom = r->sub = Psi(EUROCODE_PSI_2QUAKE);
                r->sup = Gamma(EUROCODE_GAMMA_SUP1_QUAKE), r->inf = Gamma(EUROCODE_GAMMA_INF1_QUAKE);
            } else {
                r->dom = Psi(EUROCODE_PSI_X), r->sub = Psi(EUROCODE_PSI_0);
                r->sup = Gamma(EUROCODE_GAMMA_SUP1_NORM), r->inf = Gamma(EUROCODE_GAMMA_INF1_NORM);
            }
            return true;
        }
        if (kind == LIMIT_SERVICEABILITY) {
            if (!Service_Psi(combination, Psi(EUROCODE_PSI_X), Psi(EUROCODE_PSI_0), Psi(EUROCODE_PSI_1),
                             Psi(EUROCODE_PSI_2), &r->dom, &r->sub))
                return false;
            if (nS > 0)
                Show_Situation_Message(SITUATION_MESSAGE_W1, SITUATION_BLOCK_NONE);
            r->sup = Gamma(EUROCODE_GAMMA_SUP_GEBRAUCH), r->inf = Gamma(EUROCODE_GAMMA_INF_GEBRAUCH);
            return true;
        }
        return false;
    case RULE_DIN18800:
        // The limit state is not looked at under this rule, and earthquake cases change neither
        // rows nor messages.
        if (nS > 0) {
            Show_Situation_Message(SITUATION_MESSAGE_A4, Block_For(nS, SITUATION_BLOCK_B3));
            r->dom = r->sub = Psi(DIN18800_PSI_H);
            r->sup = Gamma(DIN18800_GAMMA_SUP1_SPEC), r->inf = Gamma(DIN18800_GAMMA_INF1_SPEC);
        } else {
            r->dom = Psi(DIN18800_PSI_N), r->sub = Psi(DIN18800_PSI_H);
            r->sup = Gamma(DIN18800_GAMMA_SUP1_NORM), r->inf = Gamma(DIN18800_GAMMA_INF1_NORM);
        }
        return true;
    case RULE_CHARACTERISTIC:
        // Build_Collective_Members gives variable actions psi 1 under this rule without reading
        // these rows. They must still be set, because Get_Collective_Factor_Table may hand sub on
        // to Apply_Annex_Choice.
        r->dom = r->sub = Psi(DIN1045_PSI_X);
        r->sup = Gamma(Characteristic_Upper_Row(id)), r->inf = Gamma(GAMMA_ALTENORM_ALLWAYS_INF);
        // The one rule whose multiplier comes from the check type; all others leave the 1.0 set at
        // the top.
        r->multiplier = t.characteristic_factor;
        return true;
    }
    return false;
}

// Counts selected load cases even when they have no action row, so the result is an upper bound
// for the members and fits as an allocation size.
int Selected_Load_Cases()
{
    int n = 0;
    for (int i = 0; i < Work_Load_Cases.count; i++)
        n += Work_Load_Cases.rows[i].selected != 0;
    return n;
}

// The national annex's choice for the leading action of the types that take
// it: where the annex's EC 1 switch of the category is 2, the leading
// variable or constraint action takes psi_sub too.
void Apply_Annex_Choice(Collective_Member *members, int count, int lead, const Psi_Row *sub)
{
    const EC1_Table_Set *tables = Get_EC1_Tables();
    if (!tables)
        return;
    for (int i = 0; i < count; i++) {
        Collective_Member &m = members[i];
        const Work_Load_Case_Row *c = Find_Work_Load_Case(m.load_case);
        if (!c || !c->action_row)
            continue;
        const Work_Action_Row &a = *c->action_row;
        if (a.position != lead || (a.type != WORK_VARIABLE && a.type != WORK_CONSTRAINT))
            continue;
        if (a.psi_category < 0 || a.psi_category >= PSI_COLUMNS)
            continue;
        const int choice = a.psi_category == PSI_COLUMN_WIND ? tables->switch_b : tables->switch_a;
        // Example: a leading action with psi_dom 0.5, psi_sub 0.3 and gamma 1.0 drops from factor
        // 0.5 to 0.3. With any other switch value psi stays, and the product below gives the same
        // factor again.
        if (choice == 2)
            m.psi = sub->value[a.psi_category];
        m.factor = m.psi * m.gamma;
    }
}

// Shows one message at the first factor that is exactly zero and then stops, however many rows are
// affected. The members are not changed.
void Zero_Warning(const Collective_Member *members, int count)
{
    for (int i = 0; i < count; i++) {
        if (members[i].factor != 0.0)
            continue;
        Init_Message();
        Fill_Message("Gemäß Anwendung der aktuellen Norm");
        Fill_Message("ergeben sich einige Faktoren zu 0!");
        Fill_Message(" ");
        Fill_Message("Bitte überprüfen Sie die entsprechenden Zeilen.");
        Draw_Message();
        return;
    }
}

}  // namespace

// Returns an array the caller must release with std::free, or null when nothing is selected or
// memory runs out. On null, count is left untouched, so the caller has to preset it. A non-null
// result may still hold zero members, if every selected case is skipped below.
Collective_Member *Build_Collective_Members(int rule, int lead, const Gamma_Row *gamma_inf, const Gamma_Row *gamma_sup,
                                            const Psi_Row *psi_dom, const Psi_Row *psi_sub, int *count,
                                            double multiplier, int symbol_mode)
{
    const bool imperfections = symbol_mode == SYMBOLS_AND_IMPERFECTIONS;
    int n = Selected_Load_Cases();
    if (imperfections)
        for (int i = 0; i < Work_Imperfections.count; i++)
            n += Work_Imperfections.rows[i].selected != 0;
    if (n == 0)
        return nullptr;
    auto *members = static_cast<Collective_Member *>(std::calloc(n, sizeof(Collective_Member)));
    if (!members)
        return nullptr;
    int written = 0;
    for (int i = 0; i < Work_Load_Cases.count; i++) {
        const Work_Load_Case_Row &c = Work_Load_Cases.rows[i];
        if (!c.selected || !c.action_row)
            continue;
        const Work_Action_Row &a = *c.action_row;
        const int t = a.type, cat = a.psi_category;
        // Keeps the table accesses in range: cat indexes the psi rows, and types up to 6 index
        // gamma by t - 1. Types above 98 are let through because they use a fixed gamma column.
        // Skipped cases leave unused room at the end of the array.
        if (!((t >= WORK_PERMANENT && t <= 6) || t > 98) || cat < 0 || cat >= PSI_COLUMNS)
            continue;
        // The branches below always set gamma, but psi only for some actions; permanent ones, for
        // instance, keep the starting value given here.
        Collective_Member m{c.number, 1, 1.0, 0.0, 0.0};
        // psi of a variable action: the leading one's psi_dom under rules 1
        // and 2; under DIN 18800 every variable action by the combination.
        auto variable_psi = [&]() {
            // Under DIN 18800 lead acts as a switch for the whole table: 1 gives every variable
            // action psi_dom, anything else psi_sub. Under the other two rules it is compared with
            // the position of each action.
            if (rule == RULE_DIN18800)
                return (lead == 1 ? psi_dom : psi_sub)->value[cat];
            if (rule == RULE_DIN1055 || rule == RULE_EUROCODE) {
                if (t == WORK_VARIABLE || t == WORK_CONSTRAINT)
                    return (a.position == lead ? psi_dom : psi_sub)->value[cat];
                return 1.0;
            }
            return 1.0;
        };
        if (t > 98) {
            // Types above 98 share column 5 with type 6, which reaches it through t - 1.
            m.gamma = gamma_sup->value[5];
            if (rule == RULE_DIN18800 && t == WORK_EARTHQUAKE)
                m.psi = variable_psi();
        } else if (t == WORK_PERMANENT) {
            m.unfavourable = c.unfavourable ? 1 : 0;
            m.gamma = (c.unfavourable ? gamma_sup : gamma_inf)->value[0];
        } else {
            m.gamma = gamma_sup->value[t - 1];
            m.psi = variable_psi();
        }
        // The multiplier goes into gamma before the product is formed, so the member shows the
        // scaled gamma. Example: gamma 1.5 with multiplier 1.1 gives 1.65, and with psi 0.8 the
        // factor is 1.32.
        m.gamma *= multiplier;
        m.factor = m.psi * m.gamma;
        members[written++] = m;
    }
    if (imperfections)
        for (int i = 0; i < Work_Imperfections.count; i++)
            if (Work_Imperfections.rows[i].selected)
                members[written++] = {-Work_Imperfections.rows[i].number, 1, 1.0, 1.0, 1.0};
    *count = written;
    return members;
}

// Every selected load case gets a member here, so the count equals the selection. A case without a
// folder, or with a folder kind of 100 or less, stays in the list with zero factors. The array is
// the caller's to free.
Collective_Member *Build_Bridge_Collective_Members(const Check_Type_Record *type, int *count, int lead)
{
    const int n = Selected_Load_Cases();
    if (!type || n == 0)
        return nullptr;
    auto *members = static_cast<Collective_Member *>(std::calloc(n, sizeof(Collective_Member)));
    if (!members)
        return nullptr;
    const int *options = Collective_Table_Check ? Collective_Table_Check->option_value : nullptr;
    int written = 0;
    for (int i = 0; i < Work_Load_Cases.count; i++) {
        const Work_Load_Case_Row &c = Work_Load_Cases.rows[i];
        if (!c.selected)
            continue;
        Collective_Member m{c.number, 1, 0.0, 0.0, 0.0};
        if (c.folder_row && c.folder_row->kind > 100) {
            double dom = 0, sub = 0, sup = 0, inf = 0;
            Get_Bridge_Category_Factors(type->type_id, c.folder_row->kind, options, &dom, &sub, &sup, &inf);
            const Work_Action_Row *a = c.action_row;
            m.gamma = sup;
            // The lower gamma applies only to a permanent action not marked unfavourable; a case
            // without an action row keeps the upper one and the accompanying psi.
            if (a && a->type == WORK_PERMANENT && !c.unfavourable)
                m.unfavourable = 0, m.gamma = inf;
            m.psi = a && a->position == lead ? dom : sub;
            m.factor = m.psi * m.gamma;
        }
        members[written++] = m;
    }
    *count = written;
    return members;
}

Collective_Member *Get_Collective_Factor_Table(const Check_Type_Record *type, int *count, int rule, int lead, int kind,
                                               int combination, int variant, int symbol_mode)
{
    *count = 0;
    if (!type)
        return nullptr;
    const Check_Type_Record &t = *type;
    if (!Calc_Mode_In(t.collective_modes))
        return nullptr;
    if (rule == RULE_DIN1072 || rule == RULE_BRIDGES)
        return Collective_Table_Check ? Build_Bridge_Collective_Members(type, count, lead) : nullptr;

    // 0, 1 or 2 special-load and earthquake load cases among the selected.
    int nS = 0, nE = 0;
    for (int i = 0; i < Work_Load_Cases.count; i++) {
        const Work_Load_Case_Row &c = Work_Load_Cases.rows[i];
        if (!c.selected || !c.action_row)
            continue;
        int *n = c.action_row->type == WORK_SPECIAL ? &nS : c.action_row->type == WORK_EARTHQUAKE ? &nE : nullptr;
        // The first hit always counts; a later one raises the count to 2 only if its action number
        // is not 0. Example: special loads with action numbers 0, 0 and 4 give 1, 1 and then 2.
        if (!n || *n == 2)
            continue;
        if (*n == 0)
            *n = 1;
        else if (c.action_row->number != 0)
            *n = 2;
    }
    Rows r;
    // Messages appear during this call, so the user may see one even if no member is built
    // afterwards.
    if (!Choose(t, rule, kind, combination, variant, symbol_mode, nS, nE, &r))
        return nullptr;
    Collective_Member *members =
        Build_Collective_Members(rule, lead, r.inf, r.sup, r.dom, r.sub, count, r.multiplier, symbol_mode);
    if (!members)
        return nullptr;
    // This path returns early, so fatigue tables never raise the zero-factor warning. The
    // multiplier is already in gamma, hence factor equals gamma once psi is 1.
    if (rule == RULE_EUROCODE && kind == LIMIT_ULTIMATE && t.type_id == 43) {
        // Fatigue: the fatigue-relevant actions enter with psi 1.
        for (int i = 0; i < *count; i++) {
            Collective_Member &m = members[i];
            const Work_Load_Case_Row *c = Find_Work_Load_Case(m.load_case);
            if (m.load_case > 0 && c && c->action_row && c->action_row->fatigue_relevant)
                m.psi = 1.0, m.factor = m.gamma;
        }
        return members;
    }
    // Must run before Zero_Warning, since the annex choice can change a factor to or from zero.
    if (Is_One_Of(t.type_id, {214, 224, 81, 82}) && *count > 0)
        Apply_Annex_Choice(members, *count, lead, r.sub);
    Zero_Warning(members, *count);
    return members;
}

// Clears only the pointer; the check it named is not freed here.
void Reset_Collective_Factors() { Collective_Table_Check = nullptr; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Collective_Factors);
