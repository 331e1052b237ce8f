// The "#NACHWEISE" block of the calculation input (checks/calc_input.h).
#include "checks/calc_input.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "checks/annex_factors.h"
#include "checks/check_objects.h"
#include "checks/collective_tables.h"
#include "checks/generation_bound.h"
#include "checks/generation_rules.h"
#include "checks/generator.h"
#include "checks/standard_factors.h"
#include "checks/timber_rules.h"
#include "checks/work_lists.h"
#include "common/block_refusal.h"

int linear_calc = 1;

const Calc_Input_Handlers Default_Calc_Input_Handlers = {Write_Rule_Calc_Input, Write_Collective_Calc_Input,
                                                         Write_Generation_Calc_Input};

const char CHECK_NOT_DESIGNED[] = "Nachweis nicht geführt";

namespace {

enum { OPTION_POSITIONS = 99 };

// The lines of a write in progress that tell the engineer what the kernel
// will not see; NULL outside Write_Checks_Calc_Input.
std::vector<std::string> *incomplete = nullptr;
// The lines that only inform (a generation's note); they do not make the
// write fail.
std::vector<std::string> *notes = nullptr;

// The name as the input writes it: between apostrophes, so none inside
// (a host may have set it without the dialog's replacement).
std::string Input_Name(const char *name)
{
    std::string text = name ? name : "";
    std::replace(text.begin(), text.end(), '\'', '`');
    return text;
}

// A name for a message line: without the blank padding of the record.
std::string Message_Name(const char *name)
{
    std::string text = name ? name : "";
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

template <class Record>
int List_Length(const Record *head)
{
    int n = 0;
    for (const Record *r = head; r; r = r->next)
        n++;
    return n;
}

int Rule_Flags(const Extremal_Rule_Record *rule)
{
    int flags = 0;
    if (!rule->by_load_case)
        flags |= CALC_INPUT_ROWS_ARE_ACTIONS;
    if (rule->rule == RULE_DIN18800)
        flags |= CALC_INPUT_RULE_DIN18800;
    if (Rule_Has_Special_Load(rule))
        flags |= CALC_INPUT_SPECIAL_LOAD;
    if (Rule_Has_Earthquake_Load(rule))
        flags |= CALC_INPUT_EARTHQUAKE_LOAD;
    Situation_Action_Row = nullptr;  // the queries leave it for the timber writers, who set it again
    return flags;
}

int Collective_Flags(const Load_Collective_Record *collective)
{
    int flags = 0;
    if (Collective_Has_Special_Load(collective))
        flags |= CALC_INPUT_SPECIAL_LOAD;
    if (Collective_Has_Earthquake_Load(collective))
        flags |= CALC_INPUT_EARTHQUAKE_LOAD;
    return flags;
}

// The numbers of the objects of one slot: the host's whole list of the
// slot's kind (mode all) or the check's own list (mode listed).
std::vector<int> Slot_Objects(const Design_Check_Record *check, int slot)
{
    std::vector<int> numbers;
    const int kind = check->type->object_kinds[slot].kind_code;
    if (check->object_mode[slot] == OBJECTS_ALL) {
        int count = 0;
        const Check_Object_Row *rows = Check_Object_Rows(kind, &count);
        for (int i = 0; rows && i < count; i++)
            numbers.push_back(rows[i].number);
    } else if (check->object_mode[slot] == OBJECTS_LISTED && check->object_list[slot]) {
        const int *list = check->object_list[slot];
        for (int i = 1; i <= list[0]; i++)
            numbers.push_back(list[i]);
    }
    return numbers;
}

int Slot_Count(const Check_Type_Record *type) { return std::clamp(type->object_kind_count, 0, int(OBJECT_KIND_SLOTS)); }

void Note_Rows_Outside_Kmod_Cases(const Design_Check_Record *check, const Extremal_Rule_Record *rule)
{
    const std::vector<int> rows = Rows_Outside_Kmod_Cases(check, rule);
    if (rows.empty() || !incomplete)
        return;
    std::string list;
    for (int n : rows)
        list += (list.empty() ? "" : ", ") + std::to_string(n);
    incomplete->push_back("#NACHWEISE: Nachweis " + std::to_string(check->number) + " \"" + Message_Name(check->name) +
                          "\", Extremalbildungsvorschrift " + std::to_string(rule->number) + " \"" +
                          Message_Name(rule->name) +
                          "\": " + (rule->by_load_case ? "Lastfall/Lastfälle " : "Einwirkung(en) ") + list +
                          " in keinem kmod-Fall, im Nachweis nicht berücksichtigt");
}

bool Write_Check(FILE *f, const Design_Check_Record *check, int for_linear, int for_nonlinear,
                 const Calc_Input_Handlers &handlers)
{
    const Check_Type_Record *type = check->type;
    if (!(check->flags & CHECK_ACTIVE) || !type)
        return false;
    if ((type->calc_mode == CALC_LINEAR && !for_linear) || (type->calc_mode == CALC_NONLINEAR && !for_nonlinear))
        return false;
    const int rules = linear_calc ? List_Length(check->rules.head) : 0;
    const int collectives = List_Length(check->collectives.head);
    const int generations = List_Length(check->generation_rules.head);
    if (rules <= 0 && collectives <= 0 && generations <= 0)
        return false;
    std::vector<int> objects[OBJECT_KIND_SLOTS];
    size_t object_count = 0;
    for (int slot = 0; slot < Slot_Count(type); slot++) {
        objects[slot] = Slot_Objects(check, slot);
        object_count += objects[slot].size();
    }
    // The check's lines behind its head go through the handlers in their
    // order first: a generation rule whose run stopped at a limit hands on
    // none of its collectives, and its check is then marked on its head line
    // as not designed (the kernel reads the words behind the '/').
    bool designed = true;
    const std::string body = Bytes_Written_By([&](FILE *m) {
        Write_Check_Options_Calc_Input(check, m);
        for (const Extremal_Rule_Record *r = rules ? check->rules.head : nullptr; r; r = r->next) {
            handlers.rule(m, check, r, Rule_Flags(r));
            Note_Rows_Outside_Kmod_Cases(check, r);
        }
        for (const Load_Collective_Record *k = check->collectives.head; k; k = k->next)
            handlers.collective(m, check, k, Collective_Flags(k));
        for (Generation_Rule_Record *g = check->generation_rules.head; g; g = g->next) {
            g->stop_reason = STOP_COMPLETE;
            handlers.generation(m, check, g, 0);
            designed = designed && g->stop_reason == STOP_COMPLETE;
        }
        for (int slot = 0; slot < Slot_Count(type); slot++)
            for (int number : objects[slot])
                std::fprintf(m, "    %d %d /\n", number, type->object_kinds[slot].kind_code);
    });
    std::fprintf(f, " %d %d %d %d %zu '%s' %d /%s\n /\n", check->number, type->type_id, rules, collectives,
                 object_count, Input_Name(check->name).c_str(), generations,
                 designed ? "" : (std::string(" ") + GENERATION_INCOMPLETE + ": " + CHECK_NOT_DESIGNED).c_str());
    std::fwrite(body.data(), 1, body.size(), f);
    return true;
}

}  // namespace

int Write_Checks_Calc_Input(FILE *file, int for_linear, int for_nonlinear, const Calc_Input_Handlers *handlers)
{
    if (!file)
        return 0;
    const Calc_Input_Handlers &h = handlers ? *handlers : Default_Calc_Input_Handlers;
    Apply_EC0_Factors();
    Fill_Work_Lists(0);
    std::vector<std::string> lines, note_lines;
    incomplete = &lines;
    notes = &note_lines;
    std::fprintf(file, "\n#NACHWEISE\n");
    for (const Design_Check_Record *check = Check_List.head; check; check = check->next)
        Write_Check(file, check, for_linear, for_nonlinear, h);
    std::fprintf(file, " 0 /\n");
    incomplete = nullptr;
    notes = nullptr;
    for (const std::string &line : lines)
        std::printf("%s\n", line.c_str());
    for (const std::string &line : note_lines)
        std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    return lines.empty() && !std::ferror(file) ? 1 : 0;
}

int Write_Checks_Calc_Input_Default(FILE *file, int for_linear, int for_nonlinear)
{
    return Write_Checks_Calc_Input(file, for_linear, for_nonlinear, nullptr);
}

void Write_Check_Options_Calc_Input(const Design_Check_Record *check, FILE *file)
{
    if (!file)
        return;
    int value[OPTION_POSITIONS + 1] = {};
    bool radio_set[OPTION_POSITIONS + 1] = {};
    int highest = 0;
    const Check_Type_Record *type = check ? check->type : nullptr;
    const int count = type ? std::clamp(type->option_count, 0, int(CHECK_OPTION_LIMIT)) : 0;
    for (int i = 0; i < count; i++) {
        const Check_Option &o = type->options[i];
        if (o.id < 1 || o.id > OPTION_POSITIONS)
            continue;
        if (o.kind == OPTION_CHECK_BOX) {
            value[o.id] = check->option_value[i];
        } else if (o.kind == OPTION_RADIO && !radio_set[o.id]) {
            value[o.id] = check->option_value[i];
            radio_set[o.id] = true;
        } else {
            continue;
        }
        highest = std::max(highest, o.id);
    }
    for (int p = 1; p <= highest; p++)
        std::fprintf(file, " %d", value[p]);
    std::fprintf(file, " /\n");
}

int Write_Rule_Calc_Input(FILE *f, const Design_Check_Record *check, const Extremal_Rule_Record *rule, int flags)
{
    if (!f || !check || !rule)
        return 0;
    switch (check->type ? check->type->type_id : 0) {
    case 121: Write_Timber_Rule_Calc_Input(f, check, rule, flags); return 1;
    case 122: Write_Deflection_Rule_Calc_Input(f, check, rule, flags); return 1;
    case 123: Write_Creep_Rule_Calc_Input(f, check, rule, flags); return 1;
    case 221: Write_EC5_Rule_Calc_Input(f, check, rule, flags); return 1;
    case 222: Write_EC5_Deflection_Rule_Calc_Input(f, check, rule, flags); return 1;
    case 224: Write_EC5_Fixed_Rule_Calc_Input(f, check, rule, flags); return 1;
    default: break;
    }
    const int rows = rule->rows && rule->row_count > 0 ? rule->row_count : 0;
    std::fprintf(f, "    %d %d %d '%s' /\n", rule->number, flags, rows, Input_Name(rule->name).c_str());
    for (int i = 0; i < rows; i++) {
        const Factor_Row &r = rule->rows[i];
        std::fprintf(f, "        %d %f %f %f %f /\n", r.number, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
    }
    return 1;
}

int Write_Collective_Calc_Input(FILE *f, const Design_Check_Record *check, const Load_Collective_Record *k, int flags)
{
    if (!f || !check || !k)
        return 0;
    switch (check->type ? check->type->type_id : 0) {
    case 121:
    case 125: Write_Timber_Collective_Calc_Input(f, check, k, flags); return 1;
    case 221:
    case 225: Write_EC5_Collective_Calc_Input(f, check, k, flags); return 1;
    case 224: Write_EC5_Fixed_Collective_Calc_Input(f, check, k, flags); return 1;
    default: break;
    }
    const int members = k->members && k->member_count > 0 ? k->member_count : 0;
    std::fprintf(f, "    %d %d %d '%s' /\n", k->number, flags, members, Input_Name(k->name).c_str());
    for (int i = 0; i < members; i++)
        std::fprintf(f, "        %d %f %f /\n", k->members[i].load_case, k->members[i].psi, k->members[i].gamma);
    return 1;
}

int Write_Generation_Calc_Input(FILE *f, const Design_Check_Record *check, Generation_Rule_Record *rule, int flags)
{
    if (!f || !check || !rule)
        return 0;
    // The run first, so that the rule's line can say whether it was whole.
    const std::string collectives = Bytes_Written_By([&](FILE *m) { Write_Generated_Collectives(check, rule, m); });
    const std::string mark = rule->stop_reason == STOP_COMPLETE
                                 ? std::string()
                                 : " " + Incomplete_Generation_Text(rule, Generated_Collective_Count());
    std::fprintf(f, "    %d %d %d '%s' /%s\n", rule->number, flags, 0, Input_Name(rule->name).c_str(), mark.c_str());
    std::fwrite(collectives.data(), 1, collectives.size(), f);
    return 1;
}

int Write_Generated_Collectives(const Design_Check_Record *check, Generation_Rule_Record *rule, FILE *file)
{
    if (!check || !rule || !file)
        return 0;
    Generation_Input input;
    Generation_Input_From_Rule(rule, &input);
    const int reason = Run_Bounded_Generation(rule, input);
    const int kept = Generated_Collective_Count();
    rule->found = reason == STOP_COMPLETE ? kept : kept > 0 ? -kept : -1;
    const std::string which = "#NACHWEISE: Nachweis " + std::to_string(check->number) + " \"" +
                              Message_Name(check->name) + "\", Generierungsvorschrift " + std::to_string(rule->number) +
                              " \"" + Message_Name(rule->name) + "\": ";
    const std::string note = Generation_Run_Note() ? Generation_Run_Note() : "";
    if (reason != STOP_COMPLETE) {
        // What was found is part of the combinations only: none of it is
        // handed on as if it were all.
        const std::string line = which + Incomplete_Generation_Text(rule, kept) + ": " + CHECK_NOT_DESIGNED +
                                 (note.empty() ? "" : "; " + note);
        if (incomplete) {
            incomplete->push_back(line);  // printed with the others after the whole input
        } else {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        }
        Reset_Generated_Collectives(input.type);
        return 0;
    }
    if (!note.empty() && notes) {
        notes->push_back(which + note);
    } else if (!note.empty()) {
        std::printf("%s%s\n", which.c_str(), note.c_str());
        std::fflush(stdout);
    }
    if (kept <= 0)
        return 0;
    std::fprintf(file, " %d /\n", kept);
    for (const Load_Collective_Record *k = Generated_Collectives_Check.collectives.head; k; k = k->next)
        Write_Collective_Calc_Input(file, check, k, Collective_Flags(k));
    Reset_Generated_Collectives(input.type);
    return kept;
}

void Write_Generated_Collectives_At(int check_position, int rule_position, FILE *file)
{
    if (check_position < 0 || rule_position < 0 || !file)
        return;
    Design_Check_Record *check = Check_List.head;
    for (int i = 0; check && i < check_position; i++)
        check = check->next;
    if (!check)
        return;
    Generation_Rule_Record *rule = check->generation_rules.head;
    for (int i = 0; rule && i < rule_position; i++)
        rule = rule->next;
    if (rule)
        Write_Generated_Collectives(check, rule, file);
}
