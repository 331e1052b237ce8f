// The design-check block of the model file (checks/checks_block.h).
#include "checks/checks_block.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "checks/annex_factors.h"
#include "checks/block_scan.h"
#include "checks/check_catalogue.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/generation_rules.h"
#include "common/block_refusal.h"
#include "common/number_text.h"
#include "common/text_file.h"
#include "dialog/text_block.h"
#include "platform/gui_library.h"

namespace {

namespace scan = checks_scan;

const char KEYWORD_CHECKS[] = "NACHWEISE-2003";
const char KEYWORD_CHECKS_OLD[] = "NACHWEISE-2001";
const int OBJECT_NUMBERS_PER_LINE = 30;

void (*version0_hook)(FILE *) = nullptr;

// --- Writing ------------------------------------------------------------------

template <class List>
int Length(const List &list)
{
    int n = 0;
    for (auto *r = list.head; r; r = r->next)
        n++;
    return n;
}

void Write_Name(FILE *f, const char *name) { std::fprintf(f, "«%s»\n", Clean_Quoted_Text(name).c_str()); }

void Write_Object_List(FILE *f, const int *list)
{
    const int count = list && list[0] > 0 ? list[0] : 0;
    std::fprintf(f, "%6d", count);
    for (int i = 1; i <= count; i++) {
        std::fprintf(f, " %d", list[i]);
        if (i % OBJECT_NUMBERS_PER_LINE == 0 && i < count)
            std::fprintf(f, "\n      ");
    }
    std::fprintf(f, "\n");
}

void Write_Check(FILE *f, const Design_Check_Record *check)
{
    const int rules = Length(check->rules);
    std::fprintf(f, " %d %d %d %d %d %d %d %d %d ", check->number, check->type ? check->type->type_id : 0, check->flags,
                 rules, Length(check->collectives), Length(check->generation_rules), check->object_mode[0],
                 check->object_mode[1], check->object_mode[2]);
    Write_Name(f, check->name);
    for (int slot = 0; slot < OBJECT_KIND_SLOTS; slot++)
        Write_Object_List(f, check->object_list[slot]);
    // The type's options, and as many more as the block they came from
    // held: values the type does not count stay for the next save.
    const int options =
        std::min(std::max(check->type ? check->type->option_count : 0, check->option_stored), int(CHECK_OPTION_SLOTS));
    std::fprintf(f, "%6d", options);
    for (int i = 0; i < options && i < CHECK_OPTION_SLOTS; i++)
        std::fprintf(f, " %d", check->option_value[i]);
    std::fprintf(f, "\n");

    for (const Extremal_Rule_Record *r = check->rules.head; r; r = r->next) {
        const int rows = r->rows && r->row_count > 0 ? r->row_count : 0;
        std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d %d %d ", r->number, rows, r->definition, r->rule,
                     r->rule_std, r->by_load_case, r->by_load_case_std, r->kind, r->kind_std, r->combination,
                     r->combination_std, r->variant, r->variant_std);
        Write_Name(f, r->name);
        for (int i = 0; i < rows; i++) {
            std::fprintf(f, "          %d", r->rows[i].number);
            for (double v : {r->rows[i].psi_dom, r->rows[i].psi_sub, r->rows[i].gamma_sup, r->rows[i].gamma_inf})
                Put_Exact_Real(f, " %f", v);
            std::fputc('\n', f);
        }
    }
    for (const Load_Collective_Record *c = check->collectives.head; c; c = c->next) {
        const int members = c->members && c->member_count > 0 ? c->member_count : 0;
        std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d %d ", c->number, members, c->rule, c->rule_std,
                     c->leading, c->leading_std, c->kind, c->kind_std, c->combination, c->combination_std, c->variant,
                     c->variant_std);
        Write_Name(f, c->name);
        for (int i = 0; i < members; i++) {
            std::fprintf(f, "          %d %d", c->members[i].load_case, c->members[i].unfavourable);
            Put_Exact_Real(f, " %f", c->members[i].psi);
            Put_Exact_Real(f, " %f\n", c->members[i].gamma);
        }
    }
    for (const Generation_Rule_Record *g = check->generation_rules.head; g; g = g->next) {
        const int members = g->members && g->member_count > 0 ? g->member_count : 0;
        // The five settings in the file's order: both signs came last.
        std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d ", g->number, g->found, members, g->mode, g->kind,
                     g->variant, g->settings[0], g->settings[1], g->settings[3], g->settings[4], g->settings[2]);
        Write_Name(f, g->name);
        for (int i = 0; i < members; i++)
            std::fprintf(f, "          %d %d %d %d\n", g->members[i].kind, g->members[i].number, g->members[i].state,
                         g->members[i].group);
        Write_Generation_Rule(f, g);
    }
    Write_Text_Block(f, check->annotation);
}

// The settings keep two decimals, the limits none, where the values have
// no more; a value with more is written whole (common/number_text.h).
void Write_Trailer(FILE *f)
{
    const Check_Settings_Record &s = Global_Check_Settings;
    std::fprintf(f, "Snow: %d\n", s.snow_altitude);
    std::fprintf(f, "Para: %d %d", s.din18800_rule, s.gamma_g_choice);
    for (double v : {s.gamma_c_persistent, s.gamma_s_persistent, s.gamma_c_accidental, s.gamma_s_accidental,
                     s.gamma_c_fatigue, s.gamma_s_fatigue, s.gamma_c_earthquake, s.gamma_s_earthquake})
        Put_Exact_Real(f, " %.2f", v);
    std::fprintf(f, "\n");
    std::fprintf(f, "Holz: %d %d %d %d", s.service_class, s.timber_gamma_m_standard, s.timber_kmod_standard,
                 s.timber_reserve);
    for (double v : {s.gamma_m_persistent, s.gamma_m_earthquake, s.gamma_m_accidental, s.k_def})
        Put_Exact_Real(f, " %.2f", v);
    for (double k : s.kmod)
        Put_Exact_Real(f, " %.2f", k);
    std::fprintf(f, "\n");
    std::fprintf(f, "more: %d", s.deflection_standard);
    for (double n : s.deflection_limits)
        Put_Exact_Real(f, " %.0f", n);
    std::fprintf(f, "\n");
    std::fprintf(f, "rest: %d 0\n", s.auto_rule_situations);
}

// --- Reading ------------------------------------------------------------------

using Damage = Block_Damage;

// A count of entries to read: damage when negative or above the limit.
bool Count_Acceptable(Damage &d, int count, const char *what)
{
    if (count < 0 || count > CHECKS_BLOCK_ENTRY_LIMIT)
        return d.Fail(std::string("Anzahl der ") + what + " außerhalb von 0 bis " +
                      std::to_string(CHECKS_BLOCK_ENTRY_LIMIT));
    return true;
}
// The factor rows of the generation rules are read by their module with
// the same limit.
static_assert(int(GENERATION_RULE_ROW_LIMIT) == int(CHECKS_BLOCK_ENTRY_LIMIT));

// Reads count entries one by one into a heap array (malloc, for the
// records' free); NULL with *ok false when one is missing.
template <class Entry, class Read>
Entry *Read_Entries(int count, bool *ok, Read read)
{
    *ok = true;
    std::vector<Entry> entries;
    for (int i = 0; i < count; i++) {
        Entry e{};
        if (!read(&e)) {
            *ok = false;
            return nullptr;
        }
        entries.push_back(e);
    }
    if (entries.empty())
        return nullptr;
    auto *array = static_cast<Entry *>(std::malloc(entries.size() * sizeof(Entry)));
    if (!array) {
        *ok = false;
        return nullptr;
    }
    std::memcpy(array, entries.data(), entries.size() * sizeof(Entry));
    return array;
}

// A negative value read for a pair field takes the type's value.
void Type_Default(int *field, int type_value, const Check_Type_Record *type)
{
    if (*field < 0 && type)
        *field = type_value;
}

std::string Of_Check(const Design_Check_Record *check) { return "Nachweis " + std::to_string(check->number) + ": "; }

bool Read_Object_Lists(Damage &d, Design_Check_Record *check)
{
    FILE *f = d.file;
    for (int slot = 0; slot < OBJECT_KIND_SLOTS; slot++) {
        int count;
        if (!scan::Int(f, &count))
            return d.Fail(Of_Check(check) + "Anzahl einer Objektliste fehlt");
        if (!Count_Acceptable(d, count, "Objekte"))
            return false;
        if (count == 0)
            continue;
        std::vector<int> numbers(1, count);
        for (int i = 0; i < count; i++) {
            int n;
            if (!scan::Int(f, &n))
                return d.Fail(Of_Check(check) + "Objektnummer fehlt");
            numbers.push_back(n);
        }
        auto *list = static_cast<int *>(std::malloc(numbers.size() * sizeof(int)));
        if (!list)
            return d.Fail("kein Speicher für eine Objektliste");
        std::memcpy(list, numbers.data(), numbers.size() * sizeof(int));
        check->object_list[slot] = list;
    }
    return true;
}

bool Read_Options(Damage &d, Design_Check_Record *check)
{
    int count;
    if (!scan::Int(d.file, &count))
        return d.Fail(Of_Check(check) + "Anzahl der Optionen fehlt");
    // A check holds CHECK_OPTION_SLOTS values: more would be lost.
    if (count < 0 || count > CHECK_OPTION_SLOTS)
        return d.Fail(Of_Check(check) + "Anzahl der Optionen außerhalb von 0 bis " +
                      std::to_string(CHECK_OPTION_SLOTS));
    for (int i = 0; i < count; i++)
        if (!scan::Int(d.file, &check->option_value[i]))
            return d.Fail(Of_Check(check) + "Optionswert fehlt");
    check->option_stored = count;
    return true;
}

bool Read_Extremal_Rules(Damage &d, Design_Check_Record *check, int stored)
{
    FILE *f = d.file;
    const Check_Type_Record *type = check->type;
    for (int k = 0; k < stored; k++) {
        int v[13];
        char name[RULE_NAME_WIDTH + 1];
        if (!scan::Ints(f, v, 13) || !scan::Text(f, name, sizeof name))
            return d.Fail(Of_Check(check) + "Zeile einer Extremierung unvollständig");
        if (!Count_Acceptable(d, v[1], "Zeilen einer Extremierung"))
            return false;
        Extremal_Rule_Record *r = Append_Extremal_Rule(check);
        if (!r)
            return d.Fail("kein Speicher für eine Extremierung");
        check->rule_count++;
        r->number = v[0];
        r->definition = v[2];
        r->rule = v[3], r->rule_std = v[4];
        r->by_load_case = v[5], r->by_load_case_std = v[6];
        r->kind = v[7], r->kind_std = v[8];
        r->combination = v[9], r->combination_std = v[10];
        r->variant = v[11], r->variant_std = v[12];
        if (type) {
            Type_Default(&r->rule, type->rule, type);
            Type_Default(&r->rule_std, type->std_rule, type);
            Type_Default(&r->kind, type->check_kind, type);
            Type_Default(&r->kind_std, type->std_kind, type);
            Type_Default(&r->combination, type->combination, type);
            Type_Default(&r->combination_std, type->std_combination, type);
        }
        Set_Record_Name(r->name, RULE_NAME_WIDTH, name);
        bool ok;
        r->rows = Read_Entries<Factor_Row>(v[1], &ok, [f](Factor_Row *row) {
            return scan::Int(f, &row->number) && scan::Double(f, &row->psi_dom) && scan::Double(f, &row->psi_sub) &&
                   scan::Double(f, &row->gamma_sup) && scan::Double(f, &row->gamma_inf);
        });
        r->row_count = r->rows ? v[1] : 0;
        if (!ok)
            return d.Fail(Of_Check(check) + "Zeile der Extremierung " + std::to_string(r->number) +
                          " unvollständig oder Wert nicht endlich");
    }
    return true;
}

bool Read_Collectives(Damage &d, Design_Check_Record *check, int stored)
{
    FILE *f = d.file;
    const Check_Type_Record *type = check->type;
    for (int k = 0; k < stored; k++) {
        int v[12];
        char name[RULE_NAME_WIDTH + 1];
        if (!scan::Ints(f, v, 12) || !scan::Text(f, name, sizeof name))
            return d.Fail(Of_Check(check) + "Zeile eines Lastkollektivs unvollständig");
        if (!Count_Acceptable(d, v[1], "Glieder eines Lastkollektivs"))
            return false;
        Load_Collective_Record *c = New_Load_Collective(check);
        if (!c)
            return d.Fail("kein Speicher für ein Lastkollektiv");
        c->owner = check;
        check->collective_count++;
        c->number = v[0];
        c->rule = v[2], c->rule_std = v[3];
        c->leading = v[4], c->leading_std = v[5];
        c->kind = v[6], c->kind_std = v[7];
        c->combination = v[8], c->combination_std = v[9];
        c->variant = v[10], c->variant_std = v[11];
        if (type) {
            Type_Default(&c->rule, type->rule, type);
            Type_Default(&c->rule_std, type->std_rule, type);
            Type_Default(&c->kind, type->check_kind, type);
            Type_Default(&c->kind_std, type->std_kind, type);
            Type_Default(&c->combination, type->combination, type);
            Type_Default(&c->combination_std, type->std_combination, type);
        }
        Set_Record_Name(c->name, RULE_NAME_WIDTH, name);
        bool ok;
        c->members = Read_Entries<Collective_Member>(v[1], &ok, [f](Collective_Member *m) {
            if (!scan::Int(f, &m->load_case) || !scan::Int(f, &m->unfavourable) || !scan::Double(f, &m->psi) ||
                !scan::Double(f, &m->gamma))
                return false;
            m->factor = m->psi * m->gamma;
            return true;
        });
        c->member_count = c->members ? v[1] : 0;
        if (!ok)
            return d.Fail(Of_Check(check) + "Glied des Lastkollektivs " + std::to_string(c->number) +
                          " unvollständig oder Wert nicht endlich");
    }
    return true;
}

bool Read_Generation_Rules(Damage &d, Design_Check_Record *check, int stored, int version)
{
    FILE *f = d.file;
    for (int k = 0; k < stored; k++) {
        int v[10];
        int both_signs = 0;
        char name[RULE_NAME_WIDTH + 1];
        if (!scan::Ints(f, v, 10) || (version >= 4 && !scan::Int(f, &both_signs)) || !scan::Text(f, name, sizeof name))
            return d.Fail(Of_Check(check) + "Zeile einer Generierungsvorschrift unvollständig");
        if (!Count_Acceptable(d, v[2], "Glieder einer Generierungsvorschrift"))
            return false;
        Generation_Rule_Record *g = New_Generation_Rule(check);
        if (!g)
            return d.Fail("kein Speicher für eine Generierungsvorschrift");
        g->owner = check;
        check->generation_rule_count++;
        g->number = v[0];
        g->found = v[1];
        g->mode = v[3];
        g->kind = v[4];
        g->variant = v[5];
        g->settings[0] = v[6];
        g->settings[1] = v[7];
        g->settings[3] = v[8];
        g->settings[4] = v[9];
        g->settings[2] = both_signs;
        Set_Record_Name(g->name, RULE_NAME_WIDTH, name);
        bool ok;
        g->members = Read_Entries<Generation_Member>(v[2], &ok, [f](Generation_Member *m) {
            return scan::Int(f, &m->kind) && scan::Int(f, &m->number) && scan::Int(f, &m->state) &&
                   scan::Int(f, &m->group);
        });
        g->member_count = g->members ? v[2] : 0;
        if (!ok)
            return d.Fail(Of_Check(check) + "Glied der Generierungsvorschrift " + std::to_string(g->number) +
                          " unvollständig");
        if (version >= 3 && !Read_Generation_Rule(f, g))
            return d.Fail(Of_Check(check) + "Faktorzeilen der Generierungsvorschrift " + std::to_string(g->number) +
                          " unvollständig oder Wert nicht endlich");
    }
    return true;
}

// One check of the block, appended to the list (dropped again when its
// type is not in the catalogue).
bool Read_Check(Damage &d, int version)
{
    FILE *f = d.file;
    int v[9] = {};
    const int numbers = version == 1 ? 8 : 9;
    if (!scan::Ints(f, v, numbers))
        return d.Fail("Zeile eines Nachweises unvollständig");
    if (version == 1) {  // no generation rules: the object modes follow the collective count
        v[8] = v[7], v[7] = v[6], v[6] = v[5];
        v[5] = 0;
    }
    char name[CHECK_NAME_WIDTH + 1];
    if (!scan::Text(f, name, sizeof name))
        return d.Fail("Name des Nachweises " + std::to_string(v[0]) + " fehlt");
    for (int i = 3; i <= 5; i++)
        if (v[i] < 0)
            return d.Fail("Nachweis " + std::to_string(v[0]) + ": negative Anzahl");
    Design_Check_Record *check = New_Design_Check();
    if (!check)
        return d.Fail("kein Speicher für einen Nachweis");
    check->number = v[0];
    check->flags = v[2];
    for (int slot = 0; slot < OBJECT_KIND_SLOTS; slot++)
        check->object_mode[slot] = v[6 + slot];
    check->type = Find_Check_Type(v[1]);
    Set_Record_Name(check->name, CHECK_NAME_WIDTH, name);
    check->tree_flags = CHECK_ITEM_OPEN;
    if (check->type)
        for (int i = 0; i < CHECK_OPTION_SLOTS; i++)
            check->option_value[i] = check->type->options[i].default_value;

    bool ok = Read_Object_Lists(d, check) && Read_Options(d, check) && Read_Extremal_Rules(d, check, v[3]) &&
              Read_Collectives(d, check, v[4]) && Read_Generation_Rules(d, check, v[5], version);
    if (ok && version >= 5) {
        int damaged = 0;
        char *text = Read_Written_Text_Block(f, &damaged);
        if (damaged) {
            Free_Text(text);
            ok = d.Fail(Of_Check(check) + "Anmerkungstext beschädigt");
        } else if (text && text[0] == '\0') {
            Free_Text(text);  // an empty block is no annotation
        } else {
            check->annotation = text;
        }
    }
    if (!check->type)
        Free_Design_Check(check);
    return ok;
}

// The ranges of the trailer's values: the factors divide and multiply
// resistances, the codes choose table rows.  A value outside refuses the
// block; nothing is set to a start value unseen.
bool Check_Trailer_Ranges(Damage &d, const Check_Settings_Record &s)
{
    struct Int_Field {
        const char *name;
        int Check_Settings_Record::*field;
        bool (*valid)(int);
    };
    static const Int_Field ints[] = {
        {"snow_altitude", &Check_Settings_Record::snow_altitude, [](int v) { return v == 0 || v == 1; }},
        {"din18800_rule", &Check_Settings_Record::din18800_rule,
         [](int v) { return v == RULE_DIN1055 || v == RULE_DIN18800; }},
        {"gamma_g_choice", &Check_Settings_Record::gamma_g_choice, [](int v) { return v >= 1 && v <= 3; }},
        {"service_class", &Check_Settings_Record::service_class, [](int v) { return v >= 0 && v <= 2; }},
        {"auto_rule_situations", &Check_Settings_Record::auto_rule_situations,
         [](int v) {
             return v >= 0 &&
                    (v & ~(AUTO_PERSISTENT | AUTO_ACCIDENTAL | AUTO_NORTH_GERMAN_PLAIN | AUTO_EARTHQUAKE)) == 0;
         }},
    };
    for (const Int_Field &i : ints)
        if (!i.valid(s.*i.field))
            return d.Fail(std::string(i.name) + " " + std::to_string(s.*i.field) + " außerhalb des gültigen Bereichs");
    struct Positive_Field {
        const char *name;
        const double *value;
    };
    const Positive_Field factors[] = {
        {"gamma_c_persistent", &s.gamma_c_persistent},
        {"gamma_s_persistent", &s.gamma_s_persistent},
        {"gamma_c_accidental", &s.gamma_c_accidental},
        {"gamma_s_accidental", &s.gamma_s_accidental},
        {"gamma_c_fatigue", &s.gamma_c_fatigue},
        {"gamma_s_fatigue", &s.gamma_s_fatigue},
        {"gamma_c_earthquake", &s.gamma_c_earthquake},
        {"gamma_s_earthquake", &s.gamma_s_earthquake},
        {"gamma_m_persistent", &s.gamma_m_persistent},
        {"gamma_m_earthquake", &s.gamma_m_earthquake},
        {"gamma_m_accidental", &s.gamma_m_accidental},
        {"kmod[0]", &s.kmod[0]},
        {"kmod[1]", &s.kmod[1]},
        {"kmod[2]", &s.kmod[2]},
        {"kmod[3]", &s.kmod[3]},
        {"kmod[4]", &s.kmod[4]},
    };
    for (const Positive_Field &p : factors)
        if (!(*p.value > 0))
            return d.Fail(std::string(p.name) + " nicht größer als 0");
    // The limits are denominators n of l / n.
    for (int i = 0; i < static_cast<int>(std::size(s.deflection_limits)); i++)
        if (!(s.deflection_limits[i] >= 1))
            return d.Fail("deflection_limits[" + std::to_string(i) + "] kleiner als 1");
    return true;
}

// The trailer into s.  From version 5 on (what this writer writes) every
// line is there whole; an older block may lack lines, which then keep
// their start values, and the "Para" line its earthquake pair (older
// writers ended it before: 1.5 and 1.15).
bool Read_Trailer(Damage &d, int version, Check_Settings_Record &s)
{
    FILE *f = d.file;
    const bool whole = version >= CHECKS_BLOCK_VERSION;
    const char *missing = "Zeile der Einstellungen unvollständig oder Wert nicht endlich";
    if (scan::Word(f, "Snow:")) {
        if (!scan::Int(f, &s.snow_altitude))
            return d.Fail(missing);
    } else if (whole) {
        return d.Fail("Einstellungen (Snow:) fehlen");
    }
    if (scan::Word(f, "Para:")) {
        double *six[] = {&s.gamma_c_persistent, &s.gamma_s_persistent, &s.gamma_c_accidental,
                         &s.gamma_s_accidental, &s.gamma_c_fatigue,    &s.gamma_s_fatigue};
        if (!scan::Int(f, &s.din18800_rule) || !scan::Int(f, &s.gamma_g_choice))
            return d.Fail(missing);
        for (double *v : six)
            if (!scan::Double(f, v))
                return d.Fail(missing);
        double c, st;
        if (scan::Double(f, &c) && scan::Double(f, &st)) {
            s.gamma_c_earthquake = c;
            s.gamma_s_earthquake = st;
        } else if (whole) {
            return d.Fail(missing);
        } else {
            s.gamma_c_earthquake = 1.5;
            s.gamma_s_earthquake = 1.15;
        }
    } else if (whole) {
        return d.Fail("Einstellungen (Para:) fehlen");
    }
    int holz[4];
    if (scan::Word(f, "Holz:")) {
        if (!scan::Ints(f, holz, 4))
            return d.Fail(missing);
        s.service_class = holz[0];
        s.timber_gamma_m_standard = holz[1];
        s.timber_kmod_standard = holz[2];
        s.timber_reserve = holz[3];
        double *doubles[] = {&s.gamma_m_persistent,
                             &s.gamma_m_earthquake,
                             &s.gamma_m_accidental,
                             &s.k_def,
                             &s.kmod[0],
                             &s.kmod[1],
                             &s.kmod[2],
                             &s.kmod[3],
                             &s.kmod[4]};
        for (double *v : doubles)
            if (!scan::Double(f, v))
                return d.Fail(missing);
    } else if (whole) {
        return d.Fail("Einstellungen (Holz:) fehlen");
    }
    if (scan::Word(f, "more:")) {
        if (!scan::Int(f, &s.deflection_standard))
            return d.Fail(missing);
        for (double &v : s.deflection_limits)
            if (!scan::Double(f, &v))
                return d.Fail(missing);
    } else if (whole) {
        return d.Fail("Einstellungen (more:) fehlen");
    }
    int ignored;
    if (scan::Word(f, "rest:")) {
        if (!scan::Int(f, &s.auto_rule_situations) || !scan::Int(f, &ignored))
            return d.Fail(missing);
    } else if (whole) {
        return d.Fail("Einstellungen (rest:) fehlen");
    } else {
        s.auto_rule_situations = 0;
    }
    return Check_Trailer_Ranges(d, s);
}

void Show_Newer_Version_Warning()
{
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message("Die das System beschreibende Datei wurde mit");
    Fill_Message("einer jüngeren Version des Eingabemoduls erzeugt.");
    Fill_Message("Der Versuch, die Struktur der definierten");
    Fill_Message("Nachweise einzulesen, kann hierbei fehlschlagen!");
    Draw_Message();
}

Block_Refusal refusal;
Kept_Block kept;

// The block's text of the checks and settings in force (Apply_EC0_Factors
// first, as the writer does).
void Put_Checks_Block(FILE *f)
{
    std::fprintf(f, "\n%s %d\n", KEYWORD_CHECKS, checks::Count_Checks());
    std::fprintf(f, "%d\n", CHECKS_BLOCK_VERSION);
    for (const Design_Check_Record *check = Check_List.head; check; check = check->next)
        Write_Check(f, check);
    Write_Trailer(f);
}

}  // namespace

int Write_Checks_Block(FILE *f)
{
    if (!f)
        return 0;
    Apply_EC0_Factors();
    bool whole = true;
    const std::string out = Block_Or_Kept(&kept, Bytes_Written_By(Put_Checks_Block, &whole));
    const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return written && whole && !std::ferror(f) ? 1 : 0;
}

int Read_Checks_Block(FILE *f)
{
    refusal = Block_Refusal{};
    if (!f || !Read_Check_Catalogue())
        return 0;
    // The writer puts the count on the keyword line: without it (a cut
    // there) the block is damaged, not empty.
    const int NO_COUNT = -1;
    int count = NO_COUNT;
    int version = 0;
    long keyword_at = -1;
    Damage d(f);
    if (Keyword_Line(KEYWORD_CHECKS, f, &count)) {
        keyword_at = std::ftell(f) - 1;
        if (!scan::Int(f, &version))
            d.Fail("Versionszeile fehlt");
    } else {
        count = NO_COUNT;
        if (Keyword_Line(KEYWORD_CHECKS_OLD, f, &count)) {
            keyword_at = std::ftell(f) - 1;
            version = 1;
        }
    }
    if (keyword_at >= 0 && count == NO_COUNT)
        d.Fail("Anzahl der Nachweise fehlt in der Schlüsselzeile");
    if (!d.Found() && version == 0) {
        Free_All_Checks();
        kept = Kept_Block{};
        Hook_Read_Checks_Block_Version0(f);
        return 1;
    }
    if (version < 0)
        d.Fail("Version " + std::to_string(version) + " unbekannt");
    if (count < 0)
        d.Fail("negative Anzahl der Nachweise");
    if (!d.Found() && version > CHECKS_BLOCK_VERSION) {
        Show_Newer_Version_Warning();
        version = CHECKS_BLOCK_VERSION;
    }
    // Read into an empty list and fresh settings; what is in force waits
    // aside and comes back unless the block is whole.
    Apply_EC0_Factors();
    const std::string in_force = Bytes_Written_By(Put_Checks_Block);
    const Check_List_Head old_list = Check_List;
    Design_Check_Record *const old_check = Current_Check;
    Extremal_Rule_Record *const old_rule = Current_Extremal_Rule;
    Load_Collective_Record *const old_collective = Current_Collective;
    Generation_Rule_Record *const old_generation = Current_Generation_Rule;
    const Check_Settings_Record old_settings = Global_Check_Settings;
    Check_List = {nullptr, nullptr};
    Check_Settings_Record read = Start_Check_Settings();
    for (int i = 0; i < count && !d.Found(); i++)
        Read_Check(d, version);
    if (!d.Found())
        Read_Trailer(d, version, read);
    if (d.Found()) {
        Free_All_Checks();
        Check_List = old_list;
        Current_Check = old_check;
        Current_Extremal_Rule = old_rule;
        Current_Collective = old_collective;
        Current_Generation_Rule = old_generation;
        Global_Check_Settings = old_settings;
        Refuse_Block(d, version == 1 ? KEYWORD_CHECKS_OLD : KEYWORD_CHECKS, keyword_at, in_force, &refusal, &kept);
        return 0;
    }
    const Check_List_Head read_list = Check_List;
    Check_List = old_list;
    Free_All_Checks();
    Check_List = read_list;
    Global_Check_Settings = read;
    kept = Kept_Block{};
    return 1;
}

const Block_Refusal &Checks_Block_Refusal() { return refusal; }

void Forget_Kept_Checks_Block() { kept = Kept_Block{}; }

void Set_Read_Checks_Block_Version0_Hook(void (*hook)(FILE *)) { version0_hook = hook; }

void Hook_Read_Checks_Block_Version0(FILE *f)
{
    if (version0_hook)
        version0_hook(f);
}

void Reset_Checks_Block_For_Tests()
{
    version0_hook = nullptr;
    refusal = Block_Refusal{};
    kept = Kept_Block{};
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Checks_Block_For_Tests);
