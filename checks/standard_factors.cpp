// The standard factor table and the design situation
// (checks/standard_factors.h).
#include "checks/standard_factors.h"

#include <cstdlib>

#include "checks/bridge_factors.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/factor_tables.h"
#include "checks/situation_rows.h"
#include "checks/timber_rules.h"
#include "checks/work_lists.h"
#include "platform/gui_library.h"

int Quiet_Situation_Messages = 0;
int Force_Accidental_Situation = 0;
double Special_Situation_Kmod = 0.01, Earthquake_Situation_Kmod = 0.01;
const Work_Action_Row *Situation_Action_Row = nullptr;

namespace {

// The messages of the situations.
const char *const kMessageA[] = {"Einwirkungen vom Typ \"Sonderlast\" bewirken",
                                 "eine \"außergewöhnliche Bemessungssituation\"!"};
const char *const kMessageA4[] = {"Einwirkungen vom Typ \"Sonderlast\" bewirken",
                                  "eine \"außergewöhnliche Kombination\"!"};
const char *const kMessageE[] = {"Einwirkungen vom Typ \"Erdbeben\" bewirken",
                                 "eine \"Erdbeben-Bemessungssituation\"!"};
const char *const kBlockB1[] = {" ",
                                "------- WARNUNG: -------",
                                "Es sind mehrere",
                                "Sonderlastfälle",
                                "ausgewählt !?!",
                                "-----------------------------"};
const char *const kBlockB2[] = {" ",
                                "------- WARNUNG: -------",
                                "Es sind mehrere",
                                "Erdbebenlastfälle",
                                "ausgewählt !?!",
                                "-----------------------------"};
const char *const kBlockB3[] = {" ",
                                "------- WARNUNG: -------",
                                "Es sind mehr als eine",
                                "Sonderlasteinwirkung",
                                "ausgewählt !?!",
                                "-----------------------------"};
const char *const kMessageW1[] = {"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis",
                                  "i.d.R. nicht angesetzt!"};
const char *const kMessageW2[] = {"Sonder- und Erdbebenlasten werden", "beim Gebrauchstauglichkeitsnachweis",
                                  "i.d.R. nicht angesetzt!"};
const char *const kMessageW3[] = {"Sonder- und Erdbebenlasten werden", "beim Ermüdungsnachweis",
                                  "i.d.R. nicht angesetzt!"};
const char *const kMessageC[] = {
    "Die aktuelle Auswahl enthält sowohl Sonderlasten als", "auch Lasten vom Typ \"Erdbeben\". Diese Kombination",
    "ist von der Norm nicht abgedeckt. Sie wird hier als", "außergewöhnliche Bemessungssituation behandelt!"};
const char *const kMessageD1[] = {"Die aktuelle Auswahl bewirkt eine ", "außergewöhnliche Bemessungssituation."};
const char *const kMessageD2[] = {"Die aktuelle Auswahl bewirkt eine ", "Bemessungssituation vom Typ \"Erdbeben\"."};

struct Lines {
    const char *const *lines;
    int count;
};
template <size_t N>
constexpr Lines L(const char *const (&lines)[N])
{
    return {lines, static_cast<int>(N)};
}
constexpr Lines NO_BLOCK = {nullptr, 0};

// One box: the message, the block behind it when given, an optional title.
void Show(Lines message, Lines block = NO_BLOCK, const char *title = nullptr, bool always = false)
{
    if (Quiet_Situation_Messages && !always)
        return;
    Init_Message();
    if (title)
        Set_Message_Title(title);
    for (int i = 0; i < message.count; i++)
        Fill_Message(message.lines[i]);
    for (int i = 0; i < block.count; i++)
        Fill_Message(block.lines[i]);
    Draw_Message();
}

using namespace situation_rows;

struct Rows {
    const Psi_Row *dom, *sub;
    const Gamma_Row *sup, *inf;
};

// The rows of the table and its messages; false: no rows.
bool Choose(const Check_Type_Record &t, int rule, int kind, int combination, int variant, int nS, int nE, Rows *r)
{
    const int id = t.type_id;
    const bool variant_ok = variant >= 0 && variant <= 2;
    switch (rule) {
    case RULE_DIN1055:
        if (kind == LIMIT_ULTIMATE) {
            if (nS > 0 || nE > 0) {
                if (!variant_ok)
                    return false;
                if (nS > 0)
                    Show(L(kMessageA), nS > 1 ? L(kBlockB1) : NO_BLOCK);
                else
                    Show(L(kMessageE), nE > 1 ? L(kBlockB2) : NO_BLOCK);
                *r = {nS > 0 ? DIN_Psi(DIN1045_PSI_1) : DIN_Psi(DIN1045_PSI_2), DIN_Psi(DIN1045_PSI_2),
                      Gamma(kSpecialSup[variant]), Gamma(kSpecialInf[variant])};
            } else if (id == 33) {
                // The fatigue check (type 33, as the check's own rows take it):
                // not every type whose standard combination is rare.
                *r = {Psi(DIN1045_PSI_MUED), Psi(DIN1045_PSI_MUED), Gamma(DIN1045_GAMMA_SUP1_LINEAR_MUED),
                      Gamma(DIN1045_GAMMA_INF1_LINEAR_MUED)};
            } else if (Is_One_Of(id, {71, 72, 124})) {
                *r = {DIN_Psi(DIN1045_PSI_1), DIN_Psi(DIN1045_PSI_2), Gamma(DIN1045_GAMMA_SUP1_LINEAR_SPEC),
                      Gamma(DIN1045_GAMMA_INF1_LINEAR_SPEC)};
            } else if (Is_One_Of(id, {81, 82})) {
                *r = {DIN_Psi(DIN1045_PSI_2), DIN_Psi(DIN1045_PSI_2), Gamma(DIN1045_GAMMA_SUP1_LINEAR_SPEC),
                      Gamma(DIN1045_GAMMA_INF1_LINEAR_SPEC)};
            } else {
                if (!variant_ok)
                    return false;
                *r = {Psi(DIN1045_PSI_X), DIN_Psi(DIN1045_PSI_0), Gamma(kNormSup[variant]), Gamma(kNormInf[variant])};
            }
            return true;
        }
        if (kind == LIMIT_SERVICEABILITY) {
            const Psi_Row *dom, *sub;
            if (!Service_Psi(combination, Psi(DIN1045_PSI_X), DIN_Psi(DIN1045_PSI_0), DIN_Psi(DIN1045_PSI_1),
                             DIN_Psi(DIN1045_PSI_2), &dom, &sub))
                return false;
            if (nS > 0)
                Show(L(kMessageW1), NO_BLOCK, "Warnung");
            *r = {dom, sub, Gamma(GAMMA_SUP_GEBRAUCH_ALLWAYS), Gamma(GAMMA_INF_GEBRAUCH_ALLWAYS)};
            return true;
        }
        return false;
    case RULE_EUROCODE:
        if (kind == LIMIT_ULTIMATE) {
            if (id == 43) {
                if (nS + nE > 0)
                    Show(L(kMessageW3), NO_BLOCK, "Warnung");
                *r = {Psi(EUROCODE_PSI_1), Psi(EUROCODE_PSI_2), Gamma(EUROCODE_GAMMA_SUP_GEBRAUCH),
                      Gamma(EUROCODE_GAMMA_INF_GEBRAUCH)};
            } else if (nS > 0) {
                Show(L(kMessageA), nS > 1 ? L(kBlockB3) : NO_BLOCK);
                *r = {Psi(EUROCODE_PSI_1), Psi(EUROCODE_PSI_2), Gamma(EUROCODE_GAMMA_SUP1_SPEC),
                      Gamma(EUROCODE_GAMMA_INF1_SPEC)};
            } else if (nE > 0) {
                Show(L(kMessageE), nE > 1 ? L(kBlockB2) : NO_BLOCK);
                *r = {Psi(EUROCODE_PSI_2QUAKE), Psi(EUROCODE_PSI_2QUAKE), Gamma(EUROCODE_GAMMA_SUP1_QUAKE),
                      Gamma(EUROCODE_GAMMA_INF1_QUAKE)};
            } else if (Is_One_Of(id, {71, 72, 124, 214, 224, 81, 82})) {
                *r = {Psi(EUROCODE_PSI_1), Psi(EUROCODE_PSI_2), Gamma(EUROCODE_GAMMA_SUP1_SPEC),
                      Gamma(EUROCODE_GAMMA_INF1_SPEC)};
            } else {
                *r = {Psi(EUROCODE_PSI_X), Psi(EUROCODE_PSI_0), Gamma(EUROCODE_GAMMA_SUP1_NORM),
                      Gamma(EUROCODE_GAMMA_INF1_NORM)};
            }
            return true;
        }
        if (kind == LIMIT_SERVICEABILITY) {
            const Psi_Row *dom, *sub;
            if (!Service_Psi(combination, Psi(EUROCODE_PSI_X), Psi(EUROCODE_PSI_0), Psi(EUROCODE_PSI_1),
                             Psi(EUROCODE_PSI_2), &dom, &sub))
                return false;
            if (nS + nE > 0)
                Show(L(kMessageW2), NO_BLOCK, "Warnung");
            *r = {dom, sub, Gamma(EUROCODE_GAMMA_SUP_GEBRAUCH), Gamma(EUROCODE_GAMMA_INF_GEBRAUCH)};
            return true;
        }
        return false;
    case RULE_DIN18800:
        if (nS > 0) {
            Show(L(kMessageA4), nS > 1 ? L(kBlockB1) : NO_BLOCK);
            *r = {Psi(DIN18800_PSI_H), Psi(DIN18800_PSI_H), Gamma(DIN18800_GAMMA_SUP1_SPEC),
                  Gamma(DIN18800_GAMMA_INF1_SPEC)};
        } else {
            *r = {Psi(DIN18800_PSI_N), Psi(DIN18800_PSI_H), Gamma(DIN18800_GAMMA_SUP1_NORM),
                  Gamma(DIN18800_GAMMA_INF1_NORM)};
        }
        return true;
    case RULE_CHARACTERISTIC:
        *r = {Psi(DIN1045_PSI_X), Psi(DIN1045_PSI_X), Gamma(Characteristic_Upper_Row(id)),
              Gamma(GAMMA_ALTENORM_ALLWAYS_INF)};
        return true;
    }
    return false;
}

int Rule_Has(const Extremal_Rule_Record *rule, int type, double *kmod)
{
    if (!rule || !rule->rows || rule->row_count <= 0)
        return 0;
    const int basis = rule->by_load_case ? BASIS_LOAD_CASES : BASIS_ACTIONS;
    for (int i = 0; i < rule->row_count; i++) {
        const Work_Action_Row *a = Factor_Row_Action(basis, rule->rows[i].number);
        if (!a || a->type != type)
            continue;
        *kmod = Timber_Kmod_Of_Class(a->duration_class);
        if (basis == BASIS_ACTIONS)
            Situation_Action_Row = a;
        return 1;
    }
    return 0;
}

}  // namespace

Factor_Row *Get_Standard_Factor_Table(const Design_Check_Record *check, int *count, int rule, int basis, int kind,
                                      int combination, int variant)
{
    *count = 0;
    if (!check || !check->type)
        return nullptr;
    const Check_Type_Record &t = *check->type;
    if (t.std_rule == RULE_DIN1072 || t.std_rule == RULE_BRIDGES)
        return Build_Bridge_Factor_Rows(check, count, 1);

    int nS = 0, nE = 0;
    if (basis == BASIS_ACTIONS) {
        if (Force_Accidental_Situation) {
            nS = 1;
        } else {
            for (int i = 0; i < Work_Actions.count; i++) {
                const Work_Action_Row &a = Work_Actions.rows[i];
                if (!a.selected)
                    continue;
                nS += a.type == WORK_SPECIAL;
                nE += a.type == WORK_EARTHQUAKE;
            }
        }
    } else {
        for (int i = 0; i < Work_Load_Cases.count; i++) {
            const Work_Load_Case_Row &c = Work_Load_Cases.rows[i];
            if (!c.selected || !c.action_row)
                continue;
            nS += c.action_row->type == WORK_SPECIAL;
            nE += c.action_row->type == WORK_EARTHQUAKE;
        }
    }
    Rows r;
    if (!Choose(t, rule, kind, combination, variant, nS, nE, &r))
        return nullptr;
    Factor_Row *rows = Build_Factor_Rows(basis, r.inf, r.sup, r.dom, r.sub, count, 1);
    if (rule == RULE_EUROCODE && kind == LIMIT_ULTIMATE && t.type_id == 43) {
        if (!rows)
            return nullptr;
        for (int i = 0; i < *count; i++) {
            const Work_Action_Row *a = Factor_Row_Action(basis, rows[i].number);
            if (a && a->fatigue_relevant)
                rows[i].psi_dom = rows[i].psi_sub = 1.0;
        }
        return rows;
    }
    if (Is_One_Of(t.type_id, {224, 214, 81, 82}))
        Apply_Annex_Psi_Choice(basis, rows, *count);
    return rows;
}

Factor_Row *Build_Bridge_Factor_Rows(const Design_Check_Record *check, int *count, int flags)
{
    *count = 0;
    if (!check || !check->type || Work_Load_Cases.count == 0)
        return nullptr;
    int counted = 0, nS = 0, nE = 0;
    for (int i = 0; i < Work_Load_Cases.count; i++) {
        Work_Load_Case_Row &c = Work_Load_Cases.rows[i];
        if (!c.selected)
            continue;
        const int category = c.folder_row && c.folder_row->kind > 100 ? c.folder_row->kind : 0;
        const int s = category ? Bridge_Category_Situation(category) : 0;
        if (s > 0 && !(flags & 1)) {
            c.selected = 0;
            continue;
        }
        counted++;
        nS += s == SITUATION_ACCIDENTAL;
        nE += s == SITUATION_EARTHQUAKE;
    }
    if (counted == 0)
        return nullptr;
    auto *rows = static_cast<Factor_Row *>(std::malloc(sizeof(Factor_Row) * counted));
    if (!rows)
        return nullptr;
    int situation = SITUATION_PERSISTENT;
    if (nE > 0 && nS > 0)
        Show(L(kMessageC), NO_BLOCK, "Warnung", true), situation = SITUATION_ACCIDENTAL;
    else if (nE > 0)
        Show(L(kMessageD2), NO_BLOCK, nullptr, true), situation = SITUATION_EARTHQUAKE;
    else if (nS > 0)
        Show(L(kMessageD1), NO_BLOCK, nullptr, true), situation = SITUATION_ACCIDENTAL;
    Set_Bridge_Table_Variant(situation);

    int n = 0;
    for (int i = 0; i < Work_Load_Cases.count; i++) {
        const Work_Load_Case_Row &c = Work_Load_Cases.rows[i];
        if (!c.selected)
            continue;
        const int category = c.folder_row && c.folder_row->kind > 100 ? c.folder_row->kind : 0;
        Factor_Row row{c.number, 0, 0, 0, 0};
        if (category)
            Get_Bridge_Category_Factors(check->type->type_id, category, check->option_value, &row.psi_dom, &row.psi_sub,
                                        &row.gamma_sup, &row.gamma_inf);
        if (flags) {
            rows[n++] = row;
        } else if (category && (row.psi_dom > 0 || row.psi_sub > 0) && (row.gamma_sup > 0 || row.gamma_inf > 0)) {
            rows[n++] = row;
        }
    }
    *count = n;
    return rows;
}

void Show_Situation_Message(int message, int block)
{
    static const Lines messages[] = {L(kMessageA),  L(kMessageA4), L(kMessageE),
                                     L(kMessageW1), L(kMessageW2), L(kMessageW3)};
    static const Lines blocks[] = {NO_BLOCK, L(kBlockB1), L(kBlockB2), L(kBlockB3)};
    if (message < SITUATION_MESSAGE_A || message > SITUATION_MESSAGE_W3)
        return;
    const Lines b = block >= SITUATION_BLOCK_NONE && block <= SITUATION_BLOCK_B3 ? blocks[block] : NO_BLOCK;
    Show(messages[message], b, message >= SITUATION_MESSAGE_W1 ? "Warnung" : nullptr);
}

int Rule_Has_Special_Load(const Extremal_Rule_Record *rule)
{
    return Rule_Has(rule, WORK_SPECIAL, &Special_Situation_Kmod);
}

int Rule_Has_Earthquake_Load(const Extremal_Rule_Record *rule)
{
    return Rule_Has(rule, WORK_EARTHQUAKE, &Earthquake_Situation_Kmod);
}

void Reset_Standard_Factors()
{
    Quiet_Situation_Messages = 0;
    Force_Accidental_Situation = 0;
    Special_Situation_Kmod = Earthquake_Situation_Kmod = 0.01;
    Situation_Action_Row = nullptr;
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Standard_Factors);
