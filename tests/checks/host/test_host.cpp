// A small host program of the design-check framework, and the model for
// real ones: it does what a host does, through the framework's interface
// only, and checks each result against values worked out by hand.
//
//   1. the private data folder with its own catalogue (tests/data/checks/
//      host/nachweis.def), the installation's German annex, the host's
//      object lists;
//   2. the load structure: four actions, seven load cases, one imperfection;
//   3. three design checks, stored with the load structure in a model file,
//      everything freed, read back and written again byte for byte;
//   4. the "#NACHWEISE" calculation input, every generation rule run again;
//   5. a tiny kernel of its own that reads that input back and checks a
//      normal force against a resistance;
//   6. the listing of the load structure, the design checks and a
//      collective table;
//   7. the collective limit;
//   8. the framework through its dialogs (tests/checks/host/host_dialogs.h).
//
// Usage: checks_test_host <output folder>.  The folder receives model.txt,
// model_again.txt, nachweise.txt and listing.txt; the test that runs the
// host (tests/checks/test_host_test.cpp) compares the listing with its
// fixture.  Exit code 0 only when every comparison held; each failure is
// one line on standard error.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "actions/action_records.h"
#include "actions/actions_file.h"
#include "actions/folder_ops.h"
#include "actions/structure_listing.h"
#include "annex/active_annex.h"
#include "checks/action_hooks.h"
#include "checks/automatic_rules.h"
#include "checks/calc_input.h"
#include "checks/check_catalogue.h"
#include "checks/check_list.h"
#include "checks/check_listing.h"
#include "checks/check_objects.h"
#include "checks/check_settings.h"
#include "checks/checks_block.h"
#include "checks/collective_tables.h"
#include "checks/generation_rules.h"
#include "checks/host_interface.h"
#include "checks/manager/manager_settings.h"
#include "checks/work_lists.h"
#include "tests/checks/host/host_dialogs.h"
#include "tests/checks/host/host_files.h"

namespace {

int failures = 0;

void Fail(const std::string &what)
{
    std::fprintf(stderr, "test host: %s\n", what.c_str());
    failures++;
}

void Expect(bool held, const std::string &what)
{
    if (!held)
        Fail(what);
}

void Expect_Near(double value, double expected, const std::string &what)
{
    if (std::fabs(value - expected) > 0.0005) {
        char line[200];
        std::snprintf(line, sizeof line, "%s: %.4f, expected %.4f", what.c_str(), value, expected);
        Fail(line);
    }
}

using host_files::Read_File;
using host_files::Write_File;

// --- 1. The host's environment ----------------------------------------------------

// Object kinds of the catalogue's types: 3 bars, 4 wall panels.
enum { KIND_BARS = 3, KIND_PANELS = 4 };

bool Prepare_Environment(const std::string &out)
{
    const std::string source = WALL_SOURCE_DIR;
    const std::string private_data = out + "/private", exec = out + "/exec", dram = out + "/dram";
    for (const std::string &folder : {out, private_data, exec, dram})
        mkdir(folder.c_str(), 0755);
    const std::string catalogue = Read_File(source + "/tests/data/checks/host/nachweis.def");
    if (catalogue.empty() || !Write_File(private_data + "/nachweis.def", catalogue))
        return false;
    setenv("WALL_PRIVATE_DATA", private_data.c_str(), 1);
    setenv("DATA", (source + "/data").c_str(), 1);  // the installation's annexes: Deutschland is active
    setenv("EXEC", exec.c_str(), 1);
    setenv("DRAM", dram.c_str(), 1);
    setenv("WALL_GUI", "headless", 0);
    Init_Check_Object_List(KIND_BARS, 2);
    Add_Check_Object(KIND_BARS, 11, "Stütze links");
    Add_Check_Object(KIND_BARS, 12, "Stütze rechts");
    Init_Check_Object_List(KIND_PANELS, 1);
    Add_Check_Object(KIND_PANELS, 21, "Wandscheibe");
    if (Read_Check_Catalogue() != 1)
        return false;
    const char *annex = Get_NAD_Name();
    Expect(annex && std::strcmp(annex, "Deutschland") == 0 && !Active_NAD_Load_Failed(nullptr),
           "the German annex is active and read");
    return true;
}

// --- 2. The load structure ----------------------------------------------------------

Action_Record *Add_Action(int number, const char *name, int type, int category, int duration)
{
    Action_Record *a = New_Action();
    a->host_key = ++Action_Key_Counter;
    a->number = number;
    a->type_code = type;
    a->psi_category = category;
    a->duration_auto = 0;  // the host gives the load-duration class itself
    a->duration_class = duration;
    Set_Padded_Name(a->name, ACTION_NAME_WIDTH, name);
    return a;
}

void Add_Load_Case(int number, const char *name, Action_Record *action, int mode, Load_Case_Folder_Record *folder)
{
    Load_Case_Record *c = New_Load_Case();
    c->host_key = ++Load_Case_Key_Counter;
    c->number = number;
    c->action = action;
    c->group_mode = mode;
    c->letter_group = 1;  // A
    c->folder = folder;
    Set_Padded_Name(c->name, ACTION_NAME_WIDTH, name);
}

// Characteristic normal forces of the load cases (kN, compression
// positive), which the kernel gives them.
const std::map<int, double> kNormalForce = {{1, 200.0}, {2, 50.0}, {3, 60.0}, {4, 80.0},
                                            {5, 30.0},  {6, 20.0}, {7, -10.0}};

void Build_Load_Structure()
{
    // The host offers every scheme of the wizard, the first one chosen.
    // (Without any scheme offered the chosen index does not survive a round
    // trip of the manager's settings: 0 is written, 9 read back.)
    Action_Manager_Settings state{};
    Get_Manager_Settings(&state);
    for (int i = 0; i < state.scheme_count && i < SCHEME_FLAG_ROOM; i++)
        state.scheme_flags[i] = 1;
    state.selected_scheme = 0;
    Set_Manager_Settings(&state);
    Action_Record *g = Add_Action(1, "ständige Lasten", ACTION_PERMANENT, PSI_OTHER, DURATION_PERMANENT);
    Action_Record *q = Add_Action(2, "Nutzlast", ACTION_VARIABLE, PSI_DWELLINGS, DURATION_MEDIUM);
    Action_Record *s = Add_Action(3, "Schnee", ACTION_VARIABLE, PSI_SNOW, DURATION_SHORT);
    Action_Record *w = Add_Action(4, "Wind", ACTION_VARIABLE, PSI_WIND, DURATION_SHORT);
    Load_Case_Folder_Record *directions = New_Load_Case_Folder();
    directions->kind = FOLDER_ALTERNATIVE;
    directions->action = w;
    Set_Padded_Name(directions->name, FOLDER_NAME_WIDTH, "Windrichtungen");
    Add_Load_Case(1, "Eigengewicht", g, GROUP_ADDITIVE, nullptr);
    Add_Load_Case(2, "Ausbau", g, GROUP_ADDITIVE, nullptr);
    // Letter group A alternative: the two fields load one at a time.
    Add_Load_Case(3, "Nutzlast Feld 1", q, GROUP_ALTERNATIVE, nullptr);
    Add_Load_Case(4, "Nutzlast Feld 2", q, GROUP_ALTERNATIVE, nullptr);
    Add_Load_Case(5, "Schnee", s, GROUP_ADDITIVE, nullptr);
    Add_Load_Case(6, "Wind von links", w, GROUP_ADDITIVE, directions);
    Add_Load_Case(7, "Wind von rechts", w, GROUP_ADDITIVE, directions);
    Set_Group_Name(0, "Nutzlastfelder");
    Imperfection_Record *m = New_Imperfection();
    m->host_key = ++Imperfection_Key_Counter;
    m->number = 1;
    m->imperfection_type = IMPERFECTION_MANUAL;
    m->host_value = 1;
    Set_Padded_Name(m->name, ACTION_NAME_WIDTH, "Schiefstellung");
}

// --- 3. The design checks -------------------------------------------------------------

Design_Check_Record *Add_Check(int number, int type_id, const char *name)
{
    Design_Check_Record *c = New_Design_Check();
    if (!c)
        return nullptr;
    c->number = number;
    c->flags = CHECK_ACTIVE;
    c->type = Find_Check_Type(type_id);
    Set_Record_Name(c->name, CHECK_NAME_WIDTH, name);
    for (int i = 0; c->type && i < CHECK_OPTION_SLOTS; i++)
        c->option_value[i] = c->type->options[i].default_value;
    for (int slot = 0; c->type && slot < c->type->object_kind_count; slot++)
        c->object_mode[slot] = c->type->object_kinds[slot].default_mode;
    if (!c->type)
        Fail("type " + std::to_string(type_id) + " missing in the catalogue");
    return c;
}

void Add_Standard_Generation_Rule(Design_Check_Record *check)
{
    Load_Generation_Rule(nullptr);  // the windows and leading candidates by default
    if (Make_Standard_Generation_Rule(check))
        check->generation_rule_count++;
    else
        Fail("no standard generation rule for check " + std::to_string(check->number));
}

void Build_Checks()
{
    Fill_Work_Lists(0);
    // Check 1: ultimate (type 201) with the standard generation rule, the
    // automatic extremal rule of the persistent situation and bar 12 only.
    Design_Check_Record *column = Add_Check(1, 201, "Stütze Normalkraft");
    if (!column)
        return;
    column->option_value[0] = 1;  // option 1 "Option eins"
    Add_Standard_Generation_Rule(column);
    Set_Check_Feature_Flags(Check_Feature_Flags | 32);
    Global_Check_Settings.auto_rule_situations = AUTO_PERSISTENT;
    Setup_Automatic_Rules(column);
    Expect(column->rule_count == 1, "check 1 has one automatic rule");
    column->object_mode[0] = OBJECTS_LISTED;
    column->object_mode[1] = OBJECTS_ALL;
    column->object_list[0] = static_cast<int *>(std::malloc(2 * sizeof(int)));
    if (column->object_list[0])
        column->object_list[0][0] = 1, column->object_list[0][1] = 12;

    // Check 2: serviceability (type 202), its standard generation rule
    // (rare combination) and a collective of the user's.
    Design_Check_Record *service = Add_Check(2, 202, "Gebrauchstauglichkeit");
    if (!service)
        return;
    Add_Standard_Generation_Rule(service);
    Load_Collective_Record *k = New_Load_Collective(service);
    if (k) {
        k->owner = service;
        k->number = 1;
        Set_Record_Name(k->name, RULE_NAME_WIDTH, "Hand-LK 'selten'");
        const Collective_Member members[] = {
            {1, 1, 1.0, 1.0, 1.0}, {2, 1, 1.0, 1.0, 1.0}, {3, 1, 1.0, 1.0, 1.0}, {5, 1, 0.5, 1.0, 0.5}};
        k->members = static_cast<Collective_Member *>(std::malloc(sizeof members));
        if (k->members) {
            std::memcpy(k->members, members, sizeof members);
            k->member_count = 4;
        }
        service->collective_count++;
    }

    // Check 3: timber (type 221, EC 5) with its standard generation rule.
    Design_Check_Record *beam = Add_Check(3, 221, "Holzstütze");
    if (beam)
        Add_Standard_Generation_Rule(beam);
}

bool Write_Model(const std::string &path)
{
    FILE *f = std::fopen(path.c_str(), "w+b");
    if (!f)
        return false;
    Action_Manager_Settings actions_state{};
    Check_Manager_Settings checks_state{};
    bool written = Write_Actions_Block(f) == 1;
    written = actions::Write_Manager_Args(f, nullptr) == 1 && written;
    written = Get_Manager_Settings(&actions_state) == 1 && Write_Manager_State(f, &actions_state) == 1 && written;
    written = Write_Checks_Block(f) == 1 && written;
    written = checks::Write_Manager_Args(f, nullptr) == 1 && written;
    written =
        Get_Check_Manager_Settings(&checks_state) == 1 && Write_Check_Manager_State(f, &checks_state) == 1 && written;
    return std::fclose(f) == 0 && written;
}

bool Read_Model(const std::string &path)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    bool whole = Read_Actions_Block(f) == 1;
    Free_Manager_Args(actions::Read_Manager_Args(f));
    Action_Manager_Settings actions_state{};
    whole = Read_Manager_State(f, &actions_state) == 1 && Set_Manager_Settings(&actions_state) == 1 && whole;
    whole = Read_Checks_Block(f) == 1 && whole;
    Check_Manager_Args *args = checks::Read_Manager_Args(f);
    whole = args != nullptr && whole;
    Free_If_Set(args);
    Check_Manager_Settings checks_state{};
    whole = Read_Check_Manager_State(f, &checks_state) == 1 && Set_Check_Manager_Settings(&checks_state) == 1 && whole;
    std::fclose(f);
    return whole;
}

void Free_Everything()
{
    Release_Check_Framework();
    Free_All_Action_Objects();
    Free_Work_Lists();
}

// --- 5. The kernel ---------------------------------------------------------------------

// One input line cut into its numbers and its name between apostrophes.
struct Input_Line {
    std::vector<double> numbers;
    std::string name;
    bool named = false;
};

Input_Line Cut(const std::string &text)
{
    Input_Line line;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\'') {
            const size_t end = text.find('\'', i + 1);
            line.name = text.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            line.named = true;
            i = end == std::string::npos ? text.size() : end + 1;
        } else if (c == '/') {
            break;  // the rest of the line is a comment
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            i++;
        } else {
            char *end = nullptr;
            const double v = std::strtod(text.c_str() + i, &end);
            if (end == text.c_str() + i)
                break;
            line.numbers.push_back(v);
            i = static_cast<size_t>(end - text.c_str());
        }
    }
    return line;
}

struct Kernel_Collective {
    std::string name;
    double n_ed = 0;
    double kmod = 0, gamma_m = 0;  // timber types
};
struct Kernel_Rule {
    std::vector<std::vector<double>> rows;  // number, psi_dom, psi_sub, gamma_sup, gamma_inf
};
struct Kernel_Check {
    int number = 0, type = 0;
    std::vector<Kernel_Collective> collectives;
    std::vector<Kernel_Rule> rules;
    std::vector<int> objects;
};

class Kernel_Input {
public:
    explicit Kernel_Input(const std::string &text) : text_(text) {}
    bool Next(Input_Line *line)
    {
        if (has_pending_) {
            *line = pending_;
            has_pending_ = false;
            return true;
        }
        if (at_ >= text_.size())
            return false;
        size_t end = text_.find('\n', at_);
        if (end == std::string::npos)
            end = text_.size();
        *line = Cut(text_.substr(at_, end - at_));
        at_ = end + 1;
        return true;
    }
    void Push_Back(const Input_Line &line)
    {
        pending_ = line;
        has_pending_ = true;
    }
    bool Find(const std::string &keyword)
    {
        const size_t p = text_.find("\n" + keyword + "\n");
        if (p == std::string::npos)
            return false;
        at_ = p + keyword.size() + 2;
        return true;
    }

private:
    std::string text_;
    size_t at_ = 0;
    Input_Line pending_;
    bool has_pending_ = false;
};

double Normal_Force(int load_case)
{
    const auto it = kNormalForce.find(load_case);
    return it == kNormalForce.end() ? 0.0 : it->second;  // imperfections carry none
}

bool Read_Collective(Kernel_Input &in, int type, Kernel_Collective *k)
{
    Input_Line head;
    if (!in.Next(&head) || head.numbers.size() < 3 || !head.named)
        return false;
    k->name = head.name;
    if (type == 221) {
        Input_Line parameters, end;
        if (!in.Next(&parameters) || parameters.numbers.size() < 6 || !in.Next(&end))
            return false;
        k->gamma_m = parameters.numbers[3];
        k->kmod = parameters.numbers[4];
    }
    for (int m = 0; m < static_cast<int>(head.numbers[2]); m++) {
        Input_Line member;
        if (!in.Next(&member) || member.numbers.size() < 3)
            return false;
        k->n_ed += member.numbers[1] * member.numbers[2] * Normal_Force(static_cast<int>(member.numbers[0]));
    }
    return true;
}

bool Read_Kernel_Input(const std::string &text, std::vector<Kernel_Check> *checks)
{
    Kernel_Input in(text);
    if (!in.Find("#NACHWEISE"))
        return false;
    for (;;) {
        Input_Line head, slash, options;
        if (!in.Next(&head) || head.numbers.empty())
            return false;
        if (head.numbers[0] == 0)
            return true;
        if (head.numbers.size() < 6 || !in.Next(&slash) || !in.Next(&options))
            return false;
        Kernel_Check c;
        c.number = static_cast<int>(head.numbers[0]);
        c.type = static_cast<int>(head.numbers[1]);
        const int rules = static_cast<int>(head.numbers[2]), collectives = static_cast<int>(head.numbers[3]);
        const int objects = static_cast<int>(head.numbers[4]), generations = static_cast<int>(head.numbers[5]);
        for (int r = 0; r < rules; r++) {
            Input_Line rule_head;
            if (!in.Next(&rule_head) || rule_head.numbers.size() < 3)
                return false;
            Kernel_Rule rule;
            for (int i = 0; i < static_cast<int>(rule_head.numbers[2]); i++) {
                Input_Line row;
                if (!in.Next(&row) || row.numbers.size() < 5)
                    return false;
                rule.rows.push_back(row.numbers);
            }
            c.rules.push_back(rule);
        }
        for (int k = 0; k < collectives; k++) {
            c.collectives.emplace_back();
            if (!Read_Collective(in, c.type, &c.collectives.back()))
                return false;
        }
        for (int g = 0; g < generations; g++) {
            Input_Line rule_head, count;
            if (!in.Next(&rule_head) || !rule_head.named)
                return false;
            // " n /" follows only when the rule found collectives.
            if (!in.Next(&count))
                return false;
            if (count.numbers.size() != 1 || count.named || count.numbers[0] < 1) {
                in.Push_Back(count);
                continue;
            }
            for (int k = 0; k < static_cast<int>(count.numbers[0]); k++) {
                c.collectives.emplace_back();
                if (!Read_Collective(in, c.type, &c.collectives.back()))
                    return false;
            }
        }
        for (int o = 0; o < objects; o++) {
            Input_Line object;
            if (!in.Next(&object) || object.numbers.size() < 2)
                return false;
            c.objects.push_back(static_cast<int>(object.numbers[0]));
        }
        checks->push_back(c);
    }
}

// The kernel's own view of the actions for an extremal rule by actions:
// the permanent action's whole force, and each variable action's largest
// and smallest force of one of its load cases acting (the alternatives of
// letter group A and of the wind folder exclude each other).
struct Action_Extremes {
    bool permanent;
    double largest, smallest;
};
const std::map<int, Action_Extremes> kActions = {
    {1, {true, 250.0, 250.0}}, {2, {false, 80.0, 0.0}}, {3, {false, 30.0, 0.0}}, {4, {false, 20.0, -10.0}}};

// Largest (sign +1) or smallest (sign -1) N_Ed of a rule: permanent rows
// with the factor that makes it extreme, one variable action leading with
// psi_dom, the others accompanying with psi_sub, each only where it acts
// in the direction sought.
double Rule_Extreme(const Kernel_Rule &rule, int sign)
{
    double permanent = 0;
    std::vector<std::pair<const std::vector<double> *, double>> variable;
    for (const std::vector<double> &row : rule.rows) {
        const auto it = kActions.find(static_cast<int>(row[0]));
        if (it == kActions.end())
            continue;
        const Action_Extremes &a = it->second;
        if (a.permanent) {
            permanent += a.largest * (a.largest * sign > 0 ? row[3] : row[4]);
        } else {
            const double force = sign > 0 ? a.largest : a.smallest;
            if (force * sign > 0)
                variable.push_back({&row, force});
        }
    }
    double best = 0;
    for (size_t lead = 0; lead < variable.size(); lead++) {
        double sum = 0;
        for (size_t i = 0; i < variable.size(); i++) {
            const std::vector<double> &row = *variable[i].first;
            sum += (i == lead ? row[1] : row[2]) * row[3] * variable[i].second;
        }
        if (sum * sign > best * sign)
            best = sum;
    }
    return permanent + best;
}

// The hand-worked results (EN 1990 with DIN EN 1990/NA, DIN EN 1995-1-1/NA;
// N_k: G 200 + 50 = 250, Q field 1 60 / field 2 80 alternatively, S 30,
// W left 20 / right -10 alternatively; psi_0: Q (category A) 0.7, S (below
// NN + 1000 m) 0.5, W 0.6):
//
// Check 1, ultimate (6.10), gamma_G 1.35 / 1.00, gamma_Q 1.5:
//   Q leading: 1.35 * 250 + 1.5 * 80 + 1.5 * 0.5 * 30 + 1.5 * 0.6 * 20
//            = 337.5 + 120 + 22.5 + 18 = 498.0  (governing)
//   S leading: 337.5 + 1.5 * 30 + 1.5 * 0.7 * 80 + 18 = 337.5 + 45 + 84 + 18 = 484.5
//   W leading: 337.5 + 1.5 * 20 + 84 + 22.5 = 474.0
//   smallest: 1.00 * 250 + 1.5 * (-10) = 235.0 (wind from the right leading)
//   The extremal rule gives the same 498.0 / 235.0.  N_Rd 600: 498 / 600 = 0.830.
// Check 2, serviceability, rare combination (6.14b), all gamma 1.0:
//   Q leading: 250 + 80 + 0.5 * 30 + 0.6 * 20 = 357.0 (governing)
//   S leading: 250 + 30 + 0.7 * 80 + 12 = 348.0;  W leading: 250 + 20 + 56 + 15 = 341.0
//   smallest: 250 - 10 = 240.0 (wind from the right leading)
//   the user's collective: 200 + 50 + 60 + 0.5 * 30 = 325.0.
// Check 3, timber, the collectives of (6.10), service class 1: kmod of the
//   collective is that of its shortest action: permanent 0.6, Q medium 0.8,
//   S and W short 0.9; gamma_M 1.3; R_k 1000: R_d = kmod * 1000 / 1.3.
//   G + Q:         457.5 / (0.8 * 1000 / 1.3) = 457.5 / 615.385 = 0.7434 (governing)
//   the largest N: 498.0 / (0.9 * 1000 / 1.3) = 498.0 / 692.308 = 0.7193
//   G alone:       337.5 / (0.6 * 1000 / 1.3) = 337.5 / 461.538 = 0.7313
//   (the first collectives of every run are those without a variable action).
const double kColumnResistance = 600.0, kServiceLimit = 400.0, kTimberCharacteristic = 1000.0;

void Run_Kernel(const std::string &input)
{
    std::vector<Kernel_Check> checks;
    if (!Read_Kernel_Input(input, &checks)) {
        Fail("the kernel cannot read its #NACHWEISE input");
        return;
    }
    Expect(checks.size() == 3, "the kernel reads three checks");
    for (const Kernel_Check &c : checks) {
        double largest = -1e30, smallest = 1e30, utilisation = 0, permanent_alone = 0;
        std::string governing;
        Kernel_Collective governing_collective;
        for (const Kernel_Collective &k : c.collectives) {
            largest = std::max(largest, k.n_ed);
            smallest = std::min(smallest, k.n_ed);
            if (c.type == 221 && k.kmod > 0 && k.gamma_m > 0) {
                const double eta = k.n_ed / (k.kmod * kTimberCharacteristic / k.gamma_m);
                if (eta > utilisation)
                    utilisation = eta, governing = k.name, governing_collective = k;
                if (std::fabs(k.kmod - 0.6) < 1e-9)
                    permanent_alone = std::max(permanent_alone, eta);
            }
        }
        std::printf("Nachweis %d (Typ %d): %zu Lastkollektive, max N_Ed = %.2f, min N_Ed = %.2f\n", c.number, c.type,
                    c.collectives.size(), largest, smallest);
        if (c.number == 1) {
            Expect_Near(largest, 498.0, "check 1: largest N_Ed of the collectives");
            Expect_Near(smallest, 235.0, "check 1: smallest N_Ed of the collectives");
            Expect(c.rules.size() == 1, "check 1: one extremal rule in the input");
            if (!c.rules.empty()) {
                Expect_Near(Rule_Extreme(c.rules[0], 1), 498.0, "check 1: largest N_Ed of the extremal rule");
                Expect_Near(Rule_Extreme(c.rules[0], -1), 235.0, "check 1: smallest N_Ed of the extremal rule");
            }
            Expect_Near(largest / kColumnResistance, 0.830, "check 1: utilisation");
            Expect(c.objects == std::vector<int>{12, 21}, "check 1: bar 12 (listed) and panel 21 (all)");
        } else if (c.number == 2) {
            Expect_Near(largest, 357.0, "check 2: largest N of the rare combinations");
            Expect_Near(smallest, 240.0, "check 2: smallest N of the rare combinations");
            Expect(!c.collectives.empty() && std::fabs(c.collectives[0].n_ed - 325.0) < 0.0005,
                   "check 2: the user's collective 325.0");
            Expect(largest <= kServiceLimit, "check 2: within the limit 400");
        } else if (c.number == 3) {
            Expect_Near(utilisation, 457.5 * 1.3 / 800.0, "check 3: governing utilisation (G + Q, kmod 0.8)");
            Expect_Near(governing_collective.n_ed, 457.5, "check 3: N_Ed of the governing collective");
            Expect_Near(governing_collective.kmod, 0.8, "check 3: kmod of the governing collective");
            Expect_Near(governing_collective.gamma_m, 1.3, "check 3: gamma_M of the governing collective");
            Expect_Near(largest, 498.0, "check 3: largest N_Ed");
            Expect_Near(permanent_alone, 337.5 * 1.3 / 600.0, "check 3: G alone (kmod 0.6)");
            std::printf("  maßgebend: %s, Ausnutzung %.4f\n", governing.c_str(), utilisation);
        }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: checks_test_host <output folder>\n");
        return 2;
    }
    const std::string out = argv[1];
    Install_Action_Check_Hooks();  // the load structure asks the framework for its snow variant and checks
    if (!Prepare_Environment(out)) {
        Fail("the private data folder and its catalogue");
        return 1;
    }
    Build_Load_Structure();
    Build_Checks();

    // 3. Stored, freed, read back, stored again.
    const std::string model = out + "/model.txt", again = out + "/model_again.txt";
    Expect(Write_Model(model), "the model file is written");
    Free_Everything();
    Expect(checks::Count_Checks() == 0 && Actions.count == 0, "everything freed");
    Expect(Read_Model(model), "the model file reads back whole");
    Expect(checks::Count_Checks() == 3 && Actions.count == 4 && Load_Cases.count == 7 && Imperfections.count == 1,
           "three checks, four actions, seven load cases, one imperfection read back");
    Expect(Write_Model(again), "the model file is written again");
    Expect(Read_File(model) == Read_File(again), "the model file written again is byte-equal");

    // 4. The calculation input, every generation rule run again.
    const std::string input_path = out + "/nachweise.txt";
    FILE *input = std::fopen(input_path.c_str(), "w+b");
    Expect(input && Write_Checks_Calc_Input_Default(input, 1, 1) == 1, "the calculation input is written whole");
    if (input)
        std::fclose(input);

    // 5. The kernel.
    Run_Kernel(Read_File(input_path));

    // 6. The listing: the load structure, the design checks, the table of
    // the user's collectives of check 2.
    FILE *listing = std::fopen((out + "/listing.txt").c_str(), "w+b");
    if (listing) {
        List_Load_Structure(listing);
        List_Checks(listing);
        for (Design_Check_Record *c = Check_List.head; c; c = c->next)
            if (c->number == 2)
                Current_Collective = c->collectives.head;
        Expect(Write_Generated_Collective_Table(listing) == 1, "the collective table is written");
        Current_Collective = nullptr;
        Expect(std::fclose(listing) == 0, "the listing is written");
    } else {
        Fail("the listing file");
    }

    // 7. The collective limit: the user's collective, the found counts of
    // the three rules and one per check.
    int found = 0;
    for (const Design_Check_Record *c = Check_List.head; c; c = c->next)
        for (const Generation_Rule_Record *g = c->generation_rules.head; g; g = g->next)
            found += std::abs(g->found);
    Set_Collective_Limit(-1, "Testhost");
    Expect(Check_Collective_Limit() == 0, "no count without a limit");
    Set_Collective_Limit(1000, "Testhost");
    Expect(Check_Collective_Limit() == 1 + found + 3, "the collective count");

    Free_Everything();

    // 8. The framework through its dialogs, the export blocks and the
    // force-set import (host_dialogs.cpp).
    failures += Run_Host_Dialogs(out);

    Reset_Check_Objects_For_Tests();
    std::printf("%s\n", failures == 0 ? "Testhost: alle Vergleiche stimmen" : "Testhost: Abweichungen");
    return failures == 0 ? 0 : 1;
}
