// The design-check block of the model file (checks/checks_block.h).
#include "checks/checks_block.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "checks/annex_factors.h"
#include "checks/block_scan.h"
#include "checks/check_catalogue.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/check_tree.h"
#include "checks/generation_rules.h"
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
    const int options = check->type ? check->type->option_count : 0;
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
        for (int i = 0; i < rows; i++)
            std::fprintf(f, "          %d %f %f %f %f\n", r->rows[i].number, r->rows[i].psi_dom, r->rows[i].psi_sub,
                         r->rows[i].gamma_sup, r->rows[i].gamma_inf);
    }
    for (const Load_Collective_Record *c = check->collectives.head; c; c = c->next) {
        const int members = c->members && c->member_count > 0 ? c->member_count : 0;
        std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d %d ", c->number, members, c->rule, c->rule_std,
                     c->leading, c->leading_std, c->kind, c->kind_std, c->combination, c->combination_std, c->variant,
                     c->variant_std);
        Write_Name(f, c->name);
        for (int i = 0; i < members; i++)
            std::fprintf(f, "          %d %d %f %f\n", c->members[i].load_case, c->members[i].unfavourable,
                         c->members[i].psi, c->members[i].gamma);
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

void Write_Trailer(FILE *f)
{
    const Check_Settings_Record &s = Global_Check_Settings;
    std::fprintf(f, "Snow: %d\n", s.snow_altitude);
    std::fprintf(f, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", s.din18800_rule, s.gamma_g_choice,
                 s.gamma_c_persistent, s.gamma_s_persistent, s.gamma_c_accidental, s.gamma_s_accidental,
                 s.gamma_c_fatigue, s.gamma_s_fatigue, s.gamma_c_earthquake, s.gamma_s_earthquake);
    std::fprintf(f, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", s.service_class, s.timber_gamma_m_standard,
                 s.timber_kmod_standard, s.timber_reserve, s.gamma_m_persistent, s.gamma_m_earthquake,
                 s.gamma_m_accidental, s.k_def);
    for (double k : s.kmod)
        std::fprintf(f, " %.2f", k);
    std::fprintf(f, "\n");
    std::fprintf(f, "more: %d", s.deflection_standard);
    for (double n : s.deflection_limits)
        std::fprintf(f, " %.0f", n);
    std::fprintf(f, "\n");
    std::fprintf(f, "rest: %d 0\n", s.auto_rule_situations);
}

// --- Reading ------------------------------------------------------------------

// Why one reading step ended.
enum Step { STEP_OK, STEP_NEXT_KIND, STEP_TRAILER, STEP_STOP };

// A count of entries to read: none for a negative one, damage above the
// limit.
bool Count_Acceptable(int count) { return count <= CHECKS_BLOCK_ENTRY_LIMIT; }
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

Step Read_Object_Lists(FILE *f, Design_Check_Record *check)
{
    for (int slot = 0; slot < OBJECT_KIND_SLOTS; slot++) {
        int count;
        if (!scan::Int(f, &count) || !Count_Acceptable(count))
            return STEP_STOP;
        if (count <= 0)
            continue;
        std::vector<int> numbers(1, count);
        for (int i = 0; i < count; i++) {
            int n;
            if (!scan::Int(f, &n))
                return STEP_STOP;
            numbers.push_back(n);
        }
        auto *list = static_cast<int *>(std::malloc(numbers.size() * sizeof(int)));
        if (!list)
            return STEP_STOP;
        std::memcpy(list, numbers.data(), numbers.size() * sizeof(int));
        check->object_list[slot] = list;
    }
    return STEP_OK;
}

Step Read_Options(FILE *f, Design_Check_Record *check)
{
    int count;
    if (!scan::Int(f, &count))
        return STEP_STOP;
    for (int i = 0; i < count; i++) {
        int value;
        if (!scan::Int(f, &value))
            return STEP_STOP;
        if (i < CHECK_OPTION_SLOTS)
            check->option_value[i] = value;
    }
    return STEP_OK;
}

Step Read_Extremal_Rules(FILE *f, Design_Check_Record *check, int stored)
{
    const Check_Type_Record *type = check->type;
    for (int k = 0; k < stored; k++) {
        int v[13];
        char name[RULE_NAME_WIDTH + 1];
        if (!scan::Ints(f, v, 13) || !scan::Text(f, name, sizeof name))
            return STEP_NEXT_KIND;
        Extremal_Rule_Record *r = Append_Extremal_Rule(check);
        if (!r)
            return STEP_STOP;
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
        const int rows = v[1];
        if (!Count_Acceptable(rows))
            return STEP_STOP;
        bool ok;
        r->rows = Read_Entries<Factor_Row>(rows, &ok, [f](Factor_Row *row) {
            return scan::Int(f, &row->number) && scan::Double(f, &row->psi_dom) && scan::Double(f, &row->psi_sub) &&
                   scan::Double(f, &row->gamma_sup) && scan::Double(f, &row->gamma_inf);
        });
        r->row_count = r->rows ? rows : 0;
        if (!ok)
            return STEP_STOP;
    }
    return STEP_OK;
}

Step Read_Collectives(FILE *f, Design_Check_Record *check, int stored)
{
    const Check_Type_Record *type = check->type;
    for (int k = 0; k < stored; k++) {
        int v[12];
        char name[RULE_NAME_WIDTH + 1];
        if (!scan::Ints(f, v, 12) || !scan::Text(f, name, sizeof name))
            return STEP_NEXT_KIND;
        Load_Collective_Record *c = New_Load_Collective(check);
        if (!c)
            return STEP_STOP;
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
        const int members = v[1];
        if (!Count_Acceptable(members))
            return STEP_STOP;
        bool ok;
        c->members = Read_Entries<Collective_Member>(members, &ok, [f](Collective_Member *m) {
            if (!scan::Int(f, &m->load_case) || !scan::Int(f, &m->unfavourable) || !scan::Double(f, &m->psi) ||
                !scan::Double(f, &m->gamma))
                return false;
            m->factor = m->psi * m->gamma;
            return true;
        });
        c->member_count = c->members ? members : 0;
        if (!ok)
            return STEP_STOP;
    }
    return STEP_OK;
}

Step Read_Generation_Rules(FILE *f, Design_Check_Record *check, int stored, int version)
{
    for (int k = 0; k < stored; k++) {
        int v[10];
        int both_signs = 0;
        char name[RULE_NAME_WIDTH + 1];
        if (!scan::Ints(f, v, 10))
            return STEP_NEXT_KIND;
        if (version >= 4 && !scan::Int(f, &both_signs))
            return STEP_NEXT_KIND;
        if (!scan::Text(f, name, sizeof name))
            return STEP_NEXT_KIND;
        Generation_Rule_Record *g = New_Generation_Rule(check);
        if (!g)
            return STEP_STOP;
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
        const int members = v[2];
        if (!Count_Acceptable(members))
            return STEP_STOP;
        bool ok;
        g->members = Read_Entries<Generation_Member>(members, &ok, [f](Generation_Member *m) {
            return scan::Int(f, &m->kind) && scan::Int(f, &m->number) && scan::Int(f, &m->state) &&
                   scan::Int(f, &m->group);
        });
        g->member_count = g->members ? members : 0;
        if (!ok)
            return STEP_STOP;
        if (version >= 3 && !Read_Generation_Rule(f, g))
            return STEP_STOP;
    }
    return STEP_OK;
}

// One check of the block; the check stays in the list with what it had
// unless its type is unknown.
Step Read_Check(FILE *f, int version)
{
    int v[9] = {};
    const int numbers = version == 1 ? 8 : 9;
    if (!scan::Ints(f, v, numbers))
        return STEP_STOP;
    if (version == 1) {  // no generation rules: the object modes follow the collective count
        v[8] = v[7], v[7] = v[6], v[6] = v[5];
        v[5] = 0;
    }
    char name[CHECK_NAME_WIDTH + 1];
    if (!scan::Text(f, name, sizeof name))
        return STEP_TRAILER;
    Design_Check_Record *check = New_Design_Check();
    if (!check)
        return STEP_STOP;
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

    Step step = Read_Object_Lists(f, check);
    if (step == STEP_OK)
        step = Read_Options(f, check);
    if (step == STEP_OK && Read_Extremal_Rules(f, check, v[3]) == STEP_STOP)
        step = STEP_STOP;
    if (step == STEP_OK && Read_Collectives(f, check, v[4]) == STEP_STOP)
        step = STEP_STOP;
    if (step == STEP_OK && Read_Generation_Rules(f, check, v[5], version) == STEP_STOP)
        step = STEP_STOP;
    if (step == STEP_OK && version >= 5) {
        int damaged = 0;
        char *text = Read_Text_Block(f, &damaged);
        if (damaged) {
            Free_Text(text);
            step = STEP_STOP;
        } else if (text && text[0] == '\0') {
            Free_Text(text);  // an empty block is no annotation
        } else {
            check->annotation = text;
        }
    }
    if (!check->type)
        Free_Design_Check(check);
    return step;
}

void Out_Of_Range(const char *field)
{
    std::printf("NACHWEISE-2003: %s außerhalb des gültigen Bereichs, Startwert gesetzt\n", field);
}

// Trailer values outside their ranges take their start values: the factors
// divide and multiply resistances, the codes choose table rows.
void Check_Trailer_Ranges()
{
    Check_Settings_Record &s = Global_Check_Settings;
    const Check_Settings_Record start = Start_Check_Settings();
    struct Int_Field {
        const char *name;
        int Check_Settings_Record::*field;
        bool (*valid)(int);
    };
    static const Int_Field ints[] = {
        {"snow_altitude", &Check_Settings_Record::snow_altitude, [](int v) { return v == 0 || v == 1; }},
        {"din18800_rule", &Check_Settings_Record::din18800_rule, [](int v) { return v == 1 || v == 4; }},
        {"gamma_g_choice", &Check_Settings_Record::gamma_g_choice, [](int v) { return v >= 1 && v <= 3; }},
        {"service_class", &Check_Settings_Record::service_class, [](int v) { return v >= 0 && v <= 2; }},
    };
    for (const Int_Field &i : ints)
        if (!i.valid(s.*i.field)) {
            s.*i.field = start.*i.field;
            Out_Of_Range(i.name);
        }
    struct Positive_Field {
        const char *name;
        double Check_Settings_Record::*field;
    };
    static const Positive_Field factors[] = {
        {"gamma_c_persistent", &Check_Settings_Record::gamma_c_persistent},
        {"gamma_s_persistent", &Check_Settings_Record::gamma_s_persistent},
        {"gamma_c_accidental", &Check_Settings_Record::gamma_c_accidental},
        {"gamma_s_accidental", &Check_Settings_Record::gamma_s_accidental},
        {"gamma_c_fatigue", &Check_Settings_Record::gamma_c_fatigue},
        {"gamma_s_fatigue", &Check_Settings_Record::gamma_s_fatigue},
        {"gamma_c_earthquake", &Check_Settings_Record::gamma_c_earthquake},
        {"gamma_s_earthquake", &Check_Settings_Record::gamma_s_earthquake},
        {"gamma_m_persistent", &Check_Settings_Record::gamma_m_persistent},
        {"gamma_m_earthquake", &Check_Settings_Record::gamma_m_earthquake},
        {"gamma_m_accidental", &Check_Settings_Record::gamma_m_accidental},
    };
    // The factors are written with two decimals: one below 0.005 would be
    // saved as 0.00 and refused at the next reading.
    const double least = 0.005;
    for (const Positive_Field &p : factors)
        if (!(s.*p.field >= least)) {
            s.*p.field = start.*p.field;
            Out_Of_Range(p.name);
        }
    for (int i = 0; i < 5; i++)
        if (!(s.kmod[i] >= least)) {
            s.kmod[i] = start.kmod[i];
            Out_Of_Range(("kmod[" + std::to_string(i) + "]").c_str());
        }
    // The limits are denominators n of l / n, written as whole numbers: a
    // fraction would be rounded at the next save (0.5 to 0, then refused).
    for (int i = 0; i < 6; i++)
        if (!(s.deflection_limits[i] >= 1) || s.deflection_limits[i] != std::floor(s.deflection_limits[i])) {
            s.deflection_limits[i] = start.deflection_limits[i];
            Out_Of_Range(("deflection_limits[" + std::to_string(i) + "]").c_str());
        }
}

// Each line is optional: a missing one keeps what the settings hold.
void Read_Trailer(FILE *f)
{
    Check_Settings_Record &s = Global_Check_Settings;
    if (scan::Word(f, "Snow:")) {
        if (!scan::Int(f, &s.snow_altitude) || s.snow_altitude < 0)
            s.snow_altitude = 0;
    }
    if (scan::Word(f, "Para:") && scan::Int(f, &s.din18800_rule) && scan::Int(f, &s.gamma_g_choice)) {
        double *six[] = {&s.gamma_c_persistent, &s.gamma_s_persistent, &s.gamma_c_accidental,
                         &s.gamma_s_accidental, &s.gamma_c_fatigue,    &s.gamma_s_fatigue};
        bool ok = true;
        for (double *d : six)
            ok = ok && scan::Double(f, d);
        if (ok) {
            double c, st;
            if (scan::Double(f, &c) && scan::Double(f, &st)) {
                s.gamma_c_earthquake = c;
                s.gamma_s_earthquake = st;
            } else {  // older writers ended the line before the earthquake pair
                s.gamma_c_earthquake = 1.5;
                s.gamma_s_earthquake = 1.15;
            }
        }
    }
    int holz[4];
    if (scan::Word(f, "Holz:") && scan::Ints(f, holz, 4)) {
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
        for (double *d : doubles)
            if (!scan::Double(f, d))
                break;
    }
    if (scan::Word(f, "more:") && scan::Int(f, &s.deflection_standard)) {
        for (double &d : s.deflection_limits)
            if (!scan::Double(f, &d))
                break;
    }
    int ignored;
    if (scan::Word(f, "rest:") && scan::Int(f, &s.auto_rule_situations)) {
        scan::Int(f, &ignored);
    } else {
        s.auto_rule_situations = 0;
    }
    Check_Trailer_Ranges();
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

}  // namespace

int Write_Checks_Block(FILE *f)
{
    if (!f)
        return 0;
    Apply_EC0_Factors();
    std::fprintf(f, "\n%s %d\n", KEYWORD_CHECKS, checks::Count_Checks());
    std::fprintf(f, "%d\n", CHECKS_BLOCK_VERSION);
    for (const Design_Check_Record *check = Check_List.head; check; check = check->next)
        Write_Check(f, check);
    Write_Trailer(f);
    return std::ferror(f) ? 0 : 1;
}

void Read_Checks_Block(FILE *f)
{
    if (!f || !Read_Check_Catalogue())
        return;
    Free_All_Checks();
    int count = 0;
    int version = 0;
    if (Keyword_Line(KEYWORD_CHECKS, f, &count)) {
        if (!scan::Int(f, &version))
            version = 0;
    } else {
        count = 0;
        if (Keyword_Line(KEYWORD_CHECKS_OLD, f, &count))
            version = 1;
    }
    if (version <= 0) {
        Hook_Read_Checks_Block_Version0(f);
        return;
    }
    if (version > CHECKS_BLOCK_VERSION) {
        Show_Newer_Version_Warning();
        version = CHECKS_BLOCK_VERSION;
    }
    Global_Check_Settings = Start_Check_Settings();
    for (int i = 0; i < count; i++) {
        const Step step = Read_Check(f, version);
        if (step == STEP_STOP)
            return;
        if (step == STEP_TRAILER)
            break;
    }
    Read_Trailer(f);
}

void Set_Read_Checks_Block_Version0_Hook(void (*hook)(FILE *)) { version0_hook = hook; }

void Hook_Read_Checks_Block_Version0(FILE *f)
{
    if (version0_hook)
        version0_hook(f);
}

void Reset_Checks_Block_For_Tests() { version0_hook = nullptr; }

#include "platform/module_reset.h"
WALL_MODULE_RESET("checks", Reset_Checks_Block_For_Tests);
