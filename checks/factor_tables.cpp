// The factor tables' defaults, control words and the reader of the factor
// file (checks/factor_tables.h).
#include "checks/factor_tables.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec1_tables.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/situation_rows.h"
#include "checks/standard_factors.h"
#include "checks/work_lists.h"
#include "common/number_scan.h"
#include "platform/gui_library.h"
#include "platform/paths.h"

namespace {

struct Gamma_Default {
    const char *word;  // NULL: changed only by the national annex
    double value[GAMMA_COLUMNS];
};
struct Psi_Default {
    const char *word;
    double value[PSI_COLUMNS];
};

// The framework's partial safety factors, one row per superposition rule,
// limit state and design situation (DIN 1055-100 Tables A.3/A.4, EN 1990
// Tables A1.2(A)-(C), DIN 18800-1 Table 13; the characteristic rows of the
// older codes).  0.5714 stands as written, not as 4/7.
const Gamma_Default kGammaDefaults[GAMMA_ROW_COUNT] = {
    {"gamma_sup_gebrauch_allways:", {1, 1, 1, 1, 1, 0}},
    {"gamma_inf_gebrauch_allways:", {1, 0, 0, 0, 1, 0}},
    {"gamma_altenorm_allways_inf:", {1, 0, 0, 0, 0, 0}},
    {"gamma_altenorm_allways_sup:", {1, 1, 1, 1, 1, 1}},
    {"gamma_altenorm_NCHW001_sup:", {1, 1, 1, 0.5714, 1, 1}},
    {"gamma_altenorm_NCHW002_sup:", {1, 0.8, 0.8, 1, 1, 0.8}},
    {"DIN1045_gamma_inf1_linear_norm:", {1, 0, 0, 0, 1, 0}},
    {"DIN1045_gamma_sup1_linear_norm:", {1.35, 1.5, 1.35, 1, 1, 0}},
    {"DIN1045_gamma_sup1_nonlin_norm:", {1.35, 1.5, 1.35, 1.5, 1, 0}},
    {"DIN1045_gamma_inf1_linear_spec:", {1, 0, 1, 0, 1, 1}},
    {"DIN1045_gamma_sup1_linear_spec:", {1, 1, 1, 1, 1, 1}},
    {"DIN1045_gamma_inf1_linear_nor1:", {0.9, 0, 0, 0, 1, 0}},
    {"DIN1045_gamma_sup1_linear_nor1:", {1.1, 1.5, 1.35, 1, 1, 0}},
    {"DIN1045_gamma_sup1_nonlin_nor1:", {1.1, 1.5, 1.35, 1.5, 1, 0}},
    {"DIN1045_gamma_inf1_linear_spe1:", {1, 0, 1, 0, 1, 1}},
    {"DIN1045_gamma_sup1_linear_spe1:", {1, 1, 1, 1, 1, 1}},
    {"DIN1045_gamma_inf1_linear_nor2:", {0.95, 0, 0, 0, 1, 0}},
    {"DIN1045_gamma_sup1_linear_nor2:", {1.05, 1.5, 1.35, 1, 1, 0}},
    {"DIN1045_gamma_sup1_nonlin_nor2:", {1.05, 1.5, 1.35, 1.5, 1, 0}},
    {"DIN1045_gamma_inf1_linear_spe2:", {1, 0, 0, 0, 1, 1}},
    {"DIN1045_gamma_sup1_linear_spe2:", {1, 1, 1, 1, 1, 1}},
    {"DIN1045_gamma_sup1_linear_mued:", {1, 1, 0, 1, 1, 0}},
    {"DIN1045_gamma_inf1_linear_mued:", {1, 0, 0, 1, 1, 0}},
    {"Eurocode_gamma_inf1_norm:", {1, 0, 0, 0, 1, 0}},
    {"Eurocode_gamma_sup1_norm:", {1.35, 1.5, 1.35, 1, 1, 0}},
    {"Eurocode_gamma_inf1_spec:", {1, 0, 1, 0, 1, 1}},
    {"Eurocode_gamma_sup1_spec:", {1, 1, 1, 1, 1, 1}},
    {nullptr, {1, 1, 1, 1, 1, 1}},  // Eurocode earthquake, upper
    {nullptr, {1, 0, 1, 0, 1, 1}},  // Eurocode earthquake, lower
    {nullptr, {1, 1, 1, 1, 1, 0}},  // Eurocode serviceability and fatigue, upper
    {nullptr, {1, 0, 1, 0, 1, 0}},  // Eurocode serviceability and fatigue, lower
    {"DIN18800_gamma_inf1_norm:", {1, 0, 0, 0, 1, 0}},
    {"DIN18800_gamma_sup1_norm:", {1.35, 1.5, 1.5, 1.5, 1.2, 0}},
    {"DIN18800_gamma_inf1_spec:", {1, 0, 0, 0, 1, 0}},
    {"DIN18800_gamma_sup1_spec:", {1, 1, 1, 1, 1, 1}},
};

// The combination factors (DIN 1055-100 Table A.2, EN 1990 Table A1.1,
// DIN 18800-1 combination factors); the X rows are the leading action's 1.
const Psi_Default kPsiDefaults[PSI_ROW_COUNT] = {
    {"DIN1045_psi_X:", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"DIN1045_psi_0:", {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8}},
    {"DIN1045_psi_1:", {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.5, 0.5, 1, 0.7}},
    {"DIN1045_psi_2:", {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5}},
    {"DIN1045_psi_0snow:", {0.7, 0.7, 1, 0.7, 0.7, 0, 0.7, 0.6, 0.6, 1, 0.8}},
    {"DIN1045_psi_1snow:", {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.5, 0.5, 0.5, 1, 0.7}},
    {"DIN1045_psi_2snow:", {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.2, 0, 0, 1, 0.5}},
    {"DIN1045_psi_mued:", {1, 1, 1, 1, 1, 0, 0, 0, 0.5, 1, 0}},
    {"Eurocode_psi_X:", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"Eurocode_psi_0:", {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8}},
    {"Eurocode_psi_1:", {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.2, 0.5, 1, 0.7}},
    {"Eurocode_psi_2:", {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5}},
    {nullptr, {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.5, 0, 0, 1, 0.5}},  // Eurocode earthquake psi 2
    {"DIN18800_psi_N:", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"DIN18800_psi_H:", {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9}},
};

Factor_Tables_Record Defaults()
{
    Factor_Tables_Record tables{};
    for (int i = 0; i < GAMMA_ROW_COUNT; i++)
        std::memcpy(tables.gamma[i].value, kGammaDefaults[i].value, sizeof tables.gamma[i].value);
    for (int i = 0; i < PSI_ROW_COUNT; i++)
        std::memcpy(tables.psi[i].value, kPsiDefaults[i].value, sizeof tables.psi[i].value);
    return tables;
}

const char kDefaultFactorFile[] = "nachweis.val";
char factor_file_name[FACTOR_FILE_NAME_MAX + 1] = "nachweis.val";

// Reads n reals of text into values (all or nothing).  The numbers are read
// as the file readers read them, in the C locale.
bool Read_Reals(const char *text, double *values, int n)
{
    const size_t length = std::strlen(text);
    if (length == 0)
        return false;
    FILE *stream = fmemopen(const_cast<char *>(text), length, "r");
    if (stream == nullptr)
        return false;
    static_assert(int{PSI_COLUMNS} >= int{GAMMA_COLUMNS});
    double read[PSI_COLUMNS];
    bool whole = true;
    for (int i = 0; i < n && whole; i++)
        whole = Scan_Finite_Real_Token(stream, &read[i]) == 1;  // a factor of "nan" is damage
    std::fclose(stream);
    if (whole)
        for (int i = 0; i < n; i++)
            values[i] = read[i];
    return whole;
}

void Report_Format_Error(const char *word)
{
    std::printf("Formatfehler in NACHWEIS.VAL bei Steuerwort %s\n", word);
    std::fflush(stdout);
}

}  // namespace

Factor_Tables_Record Load_Factor_Tables = Defaults();
int Current_Calc_Mode = 0;

const char *Gamma_Row_Word(int row) { return row >= 0 && row < GAMMA_ROW_COUNT ? kGammaDefaults[row].word : nullptr; }

const char *Psi_Row_Word(int row) { return row >= 0 && row < PSI_ROW_COUNT ? kPsiDefaults[row].word : nullptr; }

void Reset_Load_Factor_Tables() { Load_Factor_Tables = Defaults(); }

const char *Get_Factor_File_Name() { return factor_file_name; }

int Set_Factor_File_Name(const char *name)
{
    if (name == nullptr)
        name = kDefaultFactorFile;
    const size_t length = std::strlen(name);
    if (length == 0 || length > FACTOR_FILE_NAME_MAX || std::strpbrk(name, "\\/:") != nullptr)
        return 0;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return 0;  // folders, not files
    std::memcpy(factor_file_name, name, length + 1);
    return 1;
}

int Parse_Psi_Line(const char *line, const char *word, double *values, int n)
{
    const size_t length = std::strlen(word);
    if (std::strncmp(line, word, length) != 0)
        return 0;
    if ((n != GAMMA_COLUMNS && n != PSI_COLUMNS) || !Read_Reals(line + length, values, n))
        Report_Format_Error(word);
    return 1;
}

int Parse_Gamma_Line(const char *line, const char *word, Gamma_Row *row)
{
    return Parse_Psi_Line(line, word, row->value, GAMMA_COLUMNS);
}

void Read_Factor_File()
{
    const char *folder = CurOb_Privat_Datapath();
    if (folder == nullptr)
        return;  // no private data folder: no factor file either
    const std::string path = std::string(folder) + "\\" + factor_file_name;
    FILE *file = Platform_Fopen(path.c_str(), "rt");
    if (file == nullptr)
        return;
    char line[299];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        // The first word with which the line begins takes it.
        int taken = 0;
        for (int i = 0; i < GAMMA_ROW_COUNT && !taken; i++)
            if (kGammaDefaults[i].word != nullptr)
                taken = Parse_Gamma_Line(line, kGammaDefaults[i].word, &Load_Factor_Tables.gamma[i]);
        for (int i = 0; i < PSI_ROW_COUNT && !taken; i++)
            if (kPsiDefaults[i].word != nullptr)
                taken = Parse_Psi_Line(line, kPsiDefaults[i].word, Load_Factor_Tables.psi[i].value, PSI_COLUMNS);
    }
    std::fclose(file);
}

// --- Factor rows ---------------------------------------------------------------

namespace {

enum { COLUMN_SPECIAL = 5, FIRST_SPECIAL_TYPE = 99 };

// The action that governs a selected item of the basis at position i, and
// the item's number; false when the item is not selected.
bool Selected_Item(int basis, int i, int *number, const Work_Action_Row **action)
{
    if (basis == BASIS_ACTIONS) {
        const Work_Action_Row &a = Work_Actions.rows[i];
        *number = a.number;
        *action = &a;
        return a.selected != 0;
    }
    const Work_Load_Case_Row &c = Work_Load_Cases.rows[i];
    *number = c.number;
    *action = c.action_row;
    return c.selected != 0;
}

using namespace situation_rows;

struct Rows {
    const Psi_Row *dom, *sub;
    const Gamma_Row *sup, *inf;
};

// The rows of a check type's standard case (false: none).
bool Check_Rows(const Check_Type_Record &t, Rows *r)
{
    const int id = t.type_id;
    switch (t.std_rule) {
    case RULE_DIN1055:
        if (t.std_kind == LIMIT_ULTIMATE) {
            const Gamma_Row *special_sup = Gamma(DIN1045_GAMMA_SUP1_LINEAR_SPEC);
            const Gamma_Row *special_inf = Gamma(DIN1045_GAMMA_INF1_LINEAR_SPEC);
            if (id == 33) {
                *r = {Psi(DIN1045_PSI_MUED), Psi(DIN1045_PSI_MUED), Gamma(DIN1045_GAMMA_SUP1_LINEAR_MUED),
                      Gamma(DIN1045_GAMMA_INF1_LINEAR_MUED)};
            } else if (id == 71 || id == 72 || id == 124) {
                *r = {DIN_Psi(DIN1045_PSI_1), DIN_Psi(DIN1045_PSI_2), special_sup, special_inf};
            } else if (id == 81 || id == 82) {
                *r = {DIN_Psi(DIN1045_PSI_2), DIN_Psi(DIN1045_PSI_2), special_sup, special_inf};
            } else {
                // gamma_G "1.35 / 1.00", "1.10 / 0.90", "1.05 / 0.95".
                const int choice = Global_Check_Settings.gamma_g_choice;
                const int k = choice == 2 ? 1 : choice == 3 ? 2 : 0;
                *r = {Psi(DIN1045_PSI_X), DIN_Psi(DIN1045_PSI_0), Gamma(kNormSup[k]), Gamma(kNormInf[k])};
            }
            return true;
        }
        if (t.std_kind == LIMIT_SERVICEABILITY) {
            r->sup = Gamma(GAMMA_SUP_GEBRAUCH_ALLWAYS), r->inf = Gamma(GAMMA_INF_GEBRAUCH_ALLWAYS);
            return Service_Psi(t.std_combination, Psi(DIN1045_PSI_X), DIN_Psi(DIN1045_PSI_0), DIN_Psi(DIN1045_PSI_1),
                               DIN_Psi(DIN1045_PSI_2), &r->dom, &r->sub);
        }
        return false;
    case RULE_EUROCODE:
        if (t.std_kind == LIMIT_ULTIMATE) {
            if (id == 214 || id == 224 || id == 81 || id == 82)
                *r = {Psi(EUROCODE_PSI_1), Psi(EUROCODE_PSI_2), Gamma(EUROCODE_GAMMA_SUP1_SPEC),
                      Gamma(EUROCODE_GAMMA_INF1_SPEC)};
            else
                *r = {Psi(EUROCODE_PSI_X), Psi(EUROCODE_PSI_0), Gamma(EUROCODE_GAMMA_SUP1_NORM),
                      Gamma(EUROCODE_GAMMA_INF1_NORM)};
            return true;
        }
        if (t.std_kind == LIMIT_SERVICEABILITY) {
            r->sup = Gamma(EUROCODE_GAMMA_SUP_GEBRAUCH), r->inf = Gamma(EUROCODE_GAMMA_INF_GEBRAUCH);
            return Service_Psi(t.std_combination, Psi(EUROCODE_PSI_X), Psi(EUROCODE_PSI_0), Psi(EUROCODE_PSI_1),
                               Psi(EUROCODE_PSI_2), &r->dom, &r->sub);
        }
        return false;
    case RULE_DIN18800:
        *r = {Psi(DIN18800_PSI_N), Psi(DIN18800_PSI_H), Gamma(DIN18800_GAMMA_SUP1_NORM),
              Gamma(DIN18800_GAMMA_INF1_NORM)};
        return true;
    case RULE_CHARACTERISTIC:
        *r = {Psi(DIN1045_PSI_X), Psi(DIN1045_PSI_X), Gamma(Characteristic_Upper_Row(id)),
              Gamma(GAMMA_ALTENORM_ALLWAYS_INF)};
        return true;
    }
    return false;
}

void Select_Actions(bool specials_too)
{
    for (int i = 0; i < Work_Actions.count; i++)
        Work_Actions.rows[i].selected = specials_too || Work_Actions.rows[i].type < FIRST_SPECIAL_TYPE ? 1 : 0;
}

double Psi_Lookup(const Work_Action_Row *action, const Psi_Row *row)
{
    if (!action)
        return 1.0;
    const int c = action->psi_category;
    if (c < 0 || c >= PSI_COLUMNS)
        return 1.0;
    if (action->type == WORK_VARIABLE)
        return row->value[c];
    if (action->type == WORK_CONSTRAINT)
        return c <= PSI_COLUMN_WIND ? 1.0 : row->value[c];
    return 1.0;
}

}  // namespace

const Psi_Row *DIN_Psi_Row(int row)
{
    if (Global_Check_Settings.snow_altitude == 1) {
        if (row == DIN1045_PSI_0)
            row = DIN1045_PSI_0SNOW;
        else if (row == DIN1045_PSI_1)
            row = DIN1045_PSI_1SNOW;
        else if (row == DIN1045_PSI_2)
            row = DIN1045_PSI_2SNOW;
    }
    return &Load_Factor_Tables.psi[row];
}

const Work_Action_Row *Factor_Row_Action(int basis, int number)
{
    if (basis == BASIS_ACTIONS)
        return Find_Work_Action(number);
    const Work_Load_Case_Row *c = Find_Work_Load_Case(number);
    return c ? c->action_row : nullptr;
}

int Characteristic_Upper_Row(int type_id)
{
    return type_id == 1   ? GAMMA_ALTENORM_NCHW001_SUP
           : type_id == 2 ? GAMMA_ALTENORM_NCHW002_SUP
                          : GAMMA_ALTENORM_ALLWAYS_SUP;
}

Factor_Row *Build_Factor_Rows(int basis, const Gamma_Row *gamma_inf, const Gamma_Row *gamma_sup, const Psi_Row *psi_dom,
                              const Psi_Row *psi_sub, int *count, int keep_all)
{
    *count = 0;
    const int items = basis == BASIS_ACTIONS ? Work_Actions.count : Work_Load_Cases.count;
    int selected = 0;
    for (int i = 0; i < items; i++) {
        int number;
        const Work_Action_Row *action;
        selected += Selected_Item(basis, i, &number, &action) ? 1 : 0;
    }
    if (selected == 0)
        return nullptr;
    auto *rows = static_cast<Factor_Row *>(std::malloc(sizeof(Factor_Row) * selected));
    if (!rows)
        return nullptr;
    int n = 0;
    for (int i = 0; i < items; i++) {
        int number;
        const Work_Action_Row *action;
        if (!Selected_Item(basis, i, &number, &action) || !action)
            continue;
        const int t = action->type, c = action->psi_category;
        if (c < 0 || c >= PSI_COLUMNS)
            continue;
        Factor_Row row{number, 1.0, 1.0, 0.0, 0.0};
        if (t >= FIRST_SPECIAL_TYPE) {
            row.gamma_sup = gamma_sup->value[COLUMN_SPECIAL];
            row.gamma_inf = gamma_inf->value[COLUMN_SPECIAL];
        } else {
            const int j = t - 1;
            if (j < 0 || j > COLUMN_SPECIAL)
                continue;
            row.gamma_sup = gamma_sup->value[j];
            row.gamma_inf = gamma_inf->value[j];
            if (t == WORK_VARIABLE || t == WORK_CONSTRAINT) {
                row.psi_dom = psi_dom->value[c];
                row.psi_sub = psi_sub->value[c];
            }
        }
        bool counts = keep_all != 0;
        if (!counts) {
            const bool psi = row.psi_dom > 0 || row.psi_sub > 0;
            counts = psi && (basis == BASIS_ACTIONS ? row.gamma_sup > 0 : row.gamma_sup > 0 || row.gamma_inf > 0);
        }
        if (counts)
            rows[n++] = row;
    }
    *count = n;
    return rows;
}

Factor_Row *Get_Check_Factor_Rows(const Design_Check_Record *check, int *count, int *rule, int *per_load_case,
                                  int *kind, int *combination)
{
    *count = 0;
    if (!check || !check->type)
        return nullptr;
    const Check_Type_Record &t = *check->type;
    if (!Calc_Mode_In(t.rule_modes))
        return nullptr;

    if (t.std_rule == RULE_DIN1072 || t.std_rule == RULE_BRIDGES) {
        for (int i = 0; i < Work_Load_Cases.count; i++)
            Work_Load_Cases.rows[i].selected = 1;
        Factor_Row *rows = Build_Bridge_Factor_Rows(check, count, 0);
        *rule = t.std_rule, *per_load_case = 1, *kind = t.std_kind, *combination = t.std_combination;
        return rows;
    }
    Factor_Row *rows = nullptr;
    if (t.std_rule == RULE_EUROCODE && t.type_id == 43) {
        // Fatigue: every non-special action keeps its row; the actions that
        // cause fatigue lead and accompany with 1.
        Select_Actions(false);
        rows = Build_Factor_Rows(BASIS_ACTIONS, Gamma(EUROCODE_GAMMA_INF_GEBRAUCH), Gamma(EUROCODE_GAMMA_SUP_GEBRAUCH),
                                 Psi(EUROCODE_PSI_1), Psi(EUROCODE_PSI_2), count, 1);
        if (!rows)
            return nullptr;
        for (int i = 0; i < *count; i++) {
            const Work_Action_Row *a = Find_Work_Action(rows[i].number);
            if (a && a->fatigue_relevant)
                rows[i].psi_dom = rows[i].psi_sub = 1.0;
        }
    } else {
        Rows r;
        if (!Check_Rows(t, &r))
            return nullptr;
        Select_Actions(t.std_rule == RULE_CHARACTERISTIC);
        rows = Build_Factor_Rows(BASIS_ACTIONS, r.inf, r.sup, r.dom, r.sub, count, 0);
        if (t.type_id == 224 || t.type_id == 214 || t.type_id == 81 || t.type_id == 82)
            Apply_Annex_Psi_Choice(BASIS_ACTIONS, rows, *count);
    }
    *rule = t.std_rule, *per_load_case = 0, *kind = t.std_kind, *combination = t.std_combination;
    return rows;
}

int Factor_Rows_Differ(const Factor_Row *a, int count_a, const Factor_Row *b, int count_b)
{
    if (count_a != count_b)
        return 1;
    for (int i = 0; i < count_a; i++)
        if (a[i].number != b[i].number || a[i].gamma_sup != b[i].gamma_sup || a[i].gamma_inf != b[i].gamma_inf ||
            a[i].psi_dom != b[i].psi_dom || a[i].psi_sub != b[i].psi_sub)
            return 1;
    return 0;
}

double Get_Psi2_DIN(const Work_Action_Row *action) { return Psi_Lookup(action, DIN_Psi(DIN1045_PSI_2)); }
double Get_Psi2_Eurocode(const Work_Action_Row *action) { return Psi_Lookup(action, Psi(EUROCODE_PSI_2)); }
double Get_Psi1_Eurocode(const Work_Action_Row *action) { return Psi_Lookup(action, Psi(EUROCODE_PSI_1)); }

void Apply_Annex_Psi_Choice(int basis, Factor_Row *rows, int count)
{
    const EC1_Table_Set *tables = Get_EC1_Tables();
    if (!tables || !rows)
        return;
    for (int i = 0; i < count; i++) {
        const Work_Action_Row *a = Factor_Row_Action(basis, rows[i].number);
        if (!a || (a->type != WORK_VARIABLE && a->type != WORK_CONSTRAINT))
            continue;
        const int choice = a->psi_category == PSI_COLUMN_WIND ? tables->switch_b : tables->switch_a;
        if (choice == 2)
            rows[i].psi_dom = rows[i].psi_sub;
    }
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Load_Factor_Tables);
