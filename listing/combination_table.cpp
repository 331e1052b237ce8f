// The load-combination table (see combination_table.h).
#include "listing/combination_table.h"

#include <algorithm>
#include <cstring>

#include "listing/table_writer.h"
#include "listing/writer_internal.h"
#include "platform/widget_library.h"

namespace {

// Slot sizes of the factorisation texts (characters with terminator) and
// of names.
const int TEXT_SLOT_MIN = 10;
const int TEXT_SLOT_MAX = 75;
const int NAME_SLOT = 30;
const int COLUMN_RECORDS = 7;

// formatNumber flags of a factor: no padding, trailing zeros dropped.
const int FACTOR_FLAGS = 882;

std::vector<std::string> Texts;

std::string Factor_Text(double f) { return Writer_Number(f, FACTOR_FLAGS, 20, 2); }

bool Is_One(double f) { return f == 1.0; }

std::string Case_Text(const Combination_List &list, int i)
{
    const char *name = list.case_name ? list.case_name(i) : nullptr;
    return name ? std::string(name) : "Lf" + std::to_string(list.case_numbers[i]);
}

// The factorisation of one combination: groups of cases with equal factor
// pairs, each "f1·f2·(case+case)".
std::string Factorisation(const Combination_List &list, const Combination_Entry &c)
{
    const int n = list.case_count;
    std::vector<bool> written(n, false);
    auto factor = [](const std::vector<double> &f, int i) { return i < static_cast<int>(f.size()) ? f[i] : 1.0; };
    std::string text;
    for (int i = 0; i < n; i++) {
        const double f1 = factor(c.first_factors, i), f2 = factor(c.second_factors, i);
        if (written[i] || list.case_numbers[i] == -1 || f1 == 0 || f2 == 0)
            continue;
        std::vector<int> group = {i};
        written[i] = true;
        for (int j = i + 1; j < n; j++) {
            if (written[j] || list.case_numbers[j] == -1)
                continue;
            if (factor(c.first_factors, j) == f1 && factor(c.second_factors, j) == f2) {
                group.push_back(j);
                written[j] = true;
            }
        }
        if (!Is_One(f1))
            text += Factor_Text(f1) + "╬/.╬r";
        if (!Is_One(f2))
            text += Factor_Text(f2) + "╬/.╬r";
        const bool brackets = group.size() > 1 && (!Is_One(f1) || !Is_One(f2));
        if (brackets)
            text += "(";
        std::string cases;
        for (int j : group)
            cases += Case_Text(list, j) + "+";
        cases.pop_back();
        text += cases;
        if (brackets)
            text += ")";
        text += "+";
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

// Texts in slots of one size, each cut to slot - 1 characters.
std::vector<char> Slots(const std::vector<std::string> &texts, int slot)
{
    std::vector<char> slots(texts.size() * slot + 1, '\0');
    for (size_t i = 0; i < texts.size(); i++)
        std::memcpy(&slots[i * slot], texts[i].data(), std::min<size_t>(texts[i].size(), slot - 1));
    return slots;
}

int Longest_Printed(const std::vector<std::string> &texts, int slot)
{
    int n = 0;
    for (const std::string &t : texts)
        n = std::max(n, MT_String_Length(Writer_Cut(t.c_str(), slot - 1).c_str()));
    return n + 1;
}

}  // namespace

void Init_Combination_List(int n, int m, Combination_List *list)
{
    if (!list)
        return;
    *list = Combination_List();
    list->case_count = std::max(n, 0);
    list->combination_count = std::max(m, 0);
    for (int i = 0; i < list->case_count; i++)
        list->case_numbers.push_back(i + 1);
    Combination_Entry entry;
    entry.first_factors.assign(list->case_count, 1.0);
    entry.second_factors.assign(list->case_count, 1.0);
    list->combinations.assign(list->combination_count, entry);
}

void Free_Combination_List(Combination_List *list)
{
    if (!list)
        return;
    std::vector<int>().swap(list->case_numbers);
    std::vector<Combination_Entry>().swap(list->combinations);
    list->case_count = 0;
    list->combination_count = 0;
    list->situation_name = nullptr;
    list->case_name = nullptr;
}

void Write_Combination_Table(FILE *stream, const Combination_List *list)
{
    Texts.clear();
    if (!list) {
        RBL_setFlags(stream, RBL_FLAGS_STANDARD);
        return;
    }
    const int m = std::min(list->combination_count, static_cast<int>(list->combinations.size()));
    const int n = std::min(list->case_count, static_cast<int>(list->case_numbers.size()));
    Combination_List cases = *list;
    cases.case_count = n;

    // Slot size and printed width of the factorisation column.
    std::vector<std::string> full;
    int slot = TEXT_SLOT_MIN, width = TEXT_SLOT_MIN;
    for (int i = 0; i < m; i++) {
        full.push_back(Factorisation(cases, list->combinations[i]));
        slot = std::max(slot, static_cast<int>(full.back().size()) + 1);
        width = std::max(width, MT_String_Length(full.back().c_str()) + 1);
    }
    slot = std::min(slot, TEXT_SLOT_MAX);
    width = std::min(width, TEXT_SLOT_MAX);
    for (const std::string &t : full)
        Texts.push_back(Writer_Cut(t.c_str(), slot - 1));

    std::vector<std::string> names, situations;
    for (int i = 0; i < m; i++) {
        const Combination_Entry &c = list->combinations[i];
        names.push_back(c.name.empty() ? "???" : c.name);
        const char *s = list->situation_name ? list->situation_name(c.situation) : nullptr;
        situations.push_back(s ? s : "???");
    }

    if (stream && m > 0) {
        if (m > 10)
            RBL_setFlags(stream, RBL_FLAGS_LONG_BLOCK);
        std::vector<Table_Column_Record> columns;
        Alloc_Table_Columns(COLUMN_RECORDS, &columns);
        const std::vector<char> name_slots = Slots(names, NAME_SLOT);
        const std::vector<char> situation_slots = Slots(situations, NAME_SLOT);
        const std::vector<char> text_slots = Slots(Texts, slot);
        int k = 0;
        Set_Table_Column_Texts(&columns[k], nullptr, "LK", "ZZ");
        columns[k++].width = 3;
        auto text_column = [&](const char *title, const std::vector<char> &values, int size, int column_width) {
            Set_Table_Column_Texts(&columns[k], nullptr, title, "TXT");
            columns[k].values = values.data();
            columns[k].decimals = size;
            columns[k].width = column_width;
            k++;
        };
        if (!list->hide_names)
            text_column("Bezeichnung", name_slots, NAME_SLOT, Longest_Printed(names, NAME_SLOT));
        if (!list->hide_situations)
            text_column("Bemessungssit.", situation_slots, NAME_SLOT, Longest_Printed(situations, NAME_SLOT));
        text_column("Faktorisierung", text_slots, slot, width);
        RblTabelle(stream, k, m, columns.data(), nullptr, nullptr, 0, list->head_flag ? 9 : 1, nullptr, nullptr, 0,
                   nullptr);
    }
    RBL_setFlags(stream, RBL_FLAGS_STANDARD);
}

const char *Combination_Text(int i) { return i >= 0 && i < static_cast<int>(Texts.size()) ? Texts[i].c_str() : "???"; }

void Reset_Combination_Table_For_Tests() { Texts.clear(); }

#include "platform/module_reset.h"
WALL_MODULE_RESET("listing", Reset_Combination_Table_For_Tests);
