// The "#NACHWEISE" calculation input: which checks are written, a linear
// check whole (options sharing ids, rules with their flags, collectives,
// objects by mode), linear_calc 0, a nonlinear type, generation rules run
// again (complete, finding nothing, stopped), custom handlers and a timber
// rule with a row in no kmod case.  The catalogue is the host fixture
// tests/data/checks/host/nachweis.def (README there).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "actions/action_records.h"
#include "actions/folder_ops.h"
#include "annex/active_annex.h"
#include "checks/calc_input.h"
#include "checks/check_catalogue.h"
#include "checks/check_list.h"
#include "checks/check_objects.h"
#include "checks/check_settings.h"
#include "checks/factor_tables.h"
#include "checks/generation_bound.h"
#include "checks/generation_rules.h"
#include "checks/generator.h"
#include "checks/host_interface.h"
#include "checks/work_lists.h"
#include "tests/test_support.h"

namespace {

class Calc_Input_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        // The German annex of the installation (DIN EN 1990/NA, DIN EN 1995-1-1/NA).
        setenv("EXEC", test_support::Scratch_Dir("calc_input_exec").c_str(), 1);
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        setenv("DRAM", test_support::Scratch_Dir("calc_input_dram").c_str(), 1);
        Reset_Annex_State_For_Tests();
        setenv("WALL_PRIVATE_DATA", (test_support::Data_Dir() + "/checks/host").c_str(), 1);
        testing::internal::CaptureStdout();
        ASSERT_EQ(Read_Check_Catalogue(), 1);
        ASSERT_EQ(Active_NAD_Load_Failed(nullptr), 0);
        ASSERT_STREQ(Get_NAD_Name(), "Deutschland");
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        Reset();
        Free_Check_Catalogue();
        Reset_Load_Factor_Tables();
        unsetenv("WALL_PRIVATE_DATA");
        Reset_Annex_State_For_Tests();
    }
    static void Reset()
    {
        Free_All_Checks();
        Free_All_Action_Objects();
        Free_Work_Lists();
        Reset_Check_Settings();
        Reset_Host_Interface_For_Tests();
        Reset_Check_Objects_For_Tests();
        Reset_Generation_Rules_For_Tests();
        Reset_Generator_For_Tests();
    }
    // The block and the result; the lines on standard output in *out.
    static std::string Input(int *result, std::string *out = nullptr, int for_linear = 1, int for_nonlinear = 1,
                             const Calc_Input_Handlers *handlers = nullptr)
    {
        testing::internal::CaptureStdout();
        const std::string text = test_support::Written_Bytes(
            [&](FILE *f) { *result = Write_Checks_Calc_Input(f, for_linear, for_nonlinear, handlers); });
        const std::string printed = testing::internal::GetCapturedStdout();
        if (out)
            *out = printed;
        return text;
    }
    static Design_Check_Record *Check(int number, int type_id, const char *name)
    {
        Design_Check_Record *c = New_Design_Check();
        c->number = number;
        c->flags = CHECK_ACTIVE;
        c->type = Find_Check_Type(type_id);
        Set_Record_Name(c->name, CHECK_NAME_WIDTH, name);
        return c;
    }
    static Action_Record *Action(int number, int type_code, int category, int duration_class)
    {
        Action_Record *a = New_Action();
        a->number = number, a->type_code = type_code, a->psi_category = category;
        a->duration_class = duration_class, a->duration_auto = 0;
        return a;
    }
    static void Load_Case(int number, Action_Record *action)
    {
        Load_Case_Record *l = New_Load_Case();
        l->number = number, l->action = action;
    }
    static Extremal_Rule_Record *Rule(Design_Check_Record *c, int number, const char *name,
                                      std::initializer_list<Factor_Row> rows)
    {
        Extremal_Rule_Record *r = Append_Extremal_Rule(c);
        r->number = number;
        Set_Record_Name(r->name, RULE_NAME_WIDTH, name);
        r->rows = static_cast<Factor_Row *>(std::malloc(rows.size() * sizeof(Factor_Row)));
        int i = 0;
        for (const Factor_Row &row : rows)
            r->rows[i++] = row;
        r->row_count = i;
        c->rule_count++;
        return r;
    }
    static Load_Collective_Record *Collective(Design_Check_Record *c, int number, const char *name,
                                              std::initializer_list<Collective_Member> members)
    {
        Load_Collective_Record *k = New_Load_Collective(c);
        k->owner = c;
        k->number = number;
        Set_Record_Name(k->name, RULE_NAME_WIDTH, name);
        k->members = static_cast<Collective_Member *>(std::malloc(members.size() * sizeof(Collective_Member)));
        int i = 0;
        for (const Collective_Member &m : members)
            k->members[i++] = m;
        k->member_count = i;
        c->collective_count++;
        return k;
    }
    // The standard Eurocode rule of the ultimate state, with the leading
    // action unfavourable and the main combinations only.
    static Generation_Rule_Record *Generation(Design_Check_Record *c)
    {
        Generation_Rule_Record *g = New_Generation_Rule(c);
        g->owner = c;
        g->number = 1;
        g->mode = MODE_EUROCODE;
        g->definition = DEFINITION_STANDARD;
        g->situation = SITUATION_PERSISTENT;
        g->settings[3] = 1, g->settings[4] = 1;
        Set_Record_Name(g->name, RULE_NAME_WIDTH, "Generierungsvorschrift 1");
        c->generation_rule_count++;
        return g;
    }
};

std::string Padded(const std::string &text, size_t width) { return text + std::string(width - text.size(), ' '); }
// Widths counted in bytes: the sources' umlauts are one byte in code page 437.
std::string Name50(const std::string &text) { return Padded(text, CHECK_NAME_WIDTH); }
std::string Name30(const std::string &text) { return Padded(text, RULE_NAME_WIDTH); }

const char kEmptyBlock[] = "\n#NACHWEISE\n 0 /\n";

// Checks that are not calculated write nothing of their own: the block of
// a model without them is the empty line, the keyword and the end.
TEST_F(Calc_Input_Test, ChecksThatAreNotCalculatedWriteNothing)
{
    int result = -1;
    EXPECT_EQ(Input(&result), kEmptyBlock);
    EXPECT_EQ(result, 1);
    const Collective_Member m = {1, 1, 1.0, 1.35, 1.35};
    Design_Check_Record *inactive = Check(1, 201, "aus");
    inactive->flags = 0;
    Collective(inactive, 1, "K", {m});
    Design_Check_Record *listed_only = Check(2, 201, "nur gelistet");
    listed_only->flags = 2;  // listed with its mark, not calculated
    Collective(listed_only, 1, "K", {m});
    Check(3, 201, "leer");  // no rules, collectives or generation rules
    Design_Check_Record *untyped = Check(4, 201, "ohne Typ");
    untyped->type = nullptr;
    Collective(untyped, 1, "K", {m});
    EXPECT_EQ(Input(&result), kEmptyBlock);
    EXPECT_EQ(result, 1);

    // A linear type without for_linear, a nonlinear one without
    // for_nonlinear; with linear_calc 0 a check of extremal rules only.
    Free_All_Checks();
    Collective(Check(5, 201, "linear"), 1, "K", {m});
    Collective(Check(6, 202, "nichtlinear"), 1, "K", {m});
    Rule(Check(7, 221, "Holz"), 1, "R", {{1, 1.0, 1.0, 1.35, 1.0}});
    Set_Linear_Calculation(0);
    EXPECT_EQ(Input(&result, nullptr, 0, 0), kEmptyBlock);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Write_Checks_Calc_Input(nullptr, 1, 1, nullptr), 0);
    // A stream that refuses the bytes: not written, result 0.
    const std::string path = test_support::Scratch_Dir("calc_input") + "/read_only.txt";
    ASSERT_TRUE(test_support::Write_Bytes(path, ""));
    FILE *read_only = std::fopen(path.c_str(), "r");
    ASSERT_NE(read_only, nullptr);
    EXPECT_EQ(Write_Checks_Calc_Input_Default(read_only, 1, 1), 0);
    std::fclose(read_only);
}

// Check 3 of the linear type 201.  Its options (id kind value): 1 box 1;
// 3 box 9; 2 radio 4; 2 radio 5; 3 radio 6; 3 radio 7; 2 box 8; 5 text
// (not written); 7 box 1.  Position 2: the first radio 4, then the later
// box 8 replaces it; position 3: the earlier box 9 is replaced by the first
// radio 6, the second radio does not fill it again; 4 to 6 are 0.
// Rule 1 by actions: flags 1.  Rule 2 by load case under DIN 18800 with
// the special load case 3: 16 + 256 = 272.  Collective 2 holds load case 3
// of the accidental action: 256.  Objects: slot 0 (kind 3, all) the host's
// 11 and 12, slot 1 (kind 4, listed) 41: N = 3.
TEST_F(Calc_Input_Test, ALinearCheckIsWrittenWhole)
{
    Action_Record *g = Action(1, ACTION_PERMANENT, PSI_OTHER, DURATION_PERMANENT);
    Action_Record *q = Action(2, ACTION_VARIABLE, PSI_DWELLINGS, DURATION_MEDIUM);
    Action_Record *a = Action(3, ACTION_ACCIDENTAL, PSI_OTHER, DURATION_INSTANTANEOUS);
    Load_Case(1, g), Load_Case(2, q), Load_Case(3, a);
    Init_Check_Object_List(3, 4);
    Add_Check_Object(3, 11, "Stab 11");
    Add_Check_Object(3, 12, "Stab 12");
    Design_Check_Record *c = Check(3, 201, "");
    // A name set by the host, apostrophes and all, padded as the list keeps it.
    std::snprintf(c->name, sizeof c->name, "%-50s", "Stütze 'B1'");
    const int values[] = {1, 9, 4, 5, 6, 7, 8, 99, 1};
    std::memcpy(c->option_value, values, sizeof values);
    c->object_mode[0] = OBJECTS_ALL;
    c->object_mode[1] = OBJECTS_LISTED;
    c->object_list[1] = static_cast<int *>(std::malloc(2 * sizeof(int)));
    c->object_list[1][0] = 1, c->object_list[1][1] = 41;
    Rule(c, 1, "Regel 1", {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}});
    Extremal_Rule_Record *r2 = Rule(c, 2, "Regel 2", {{3, 1.0, 1.0, 1.0, 1.0}});
    r2->by_load_case = 1, r2->rule = RULE_DIN18800;
    Collective(c, 2, "LK 'x'", {{1, 1, 1.0, 1.35, 1.35}, {3, 1, 1.0, 1.0, 1.0}});
    int result = -1;
    const std::string head = "\n#NACHWEISE\n 3 201 2 1 3 '" + Name50("Stütze `B1`") + "' 0 /\n /\n 1 8 6 0 0 0 1 /\n";
    const std::string rules = "    1 1 2 '" + Name30("Regel 1") +
                              "' /\n"
                              "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                              "        2 1.000000 0.700000 1.500000 0.000000 /\n"
                              "    2 272 1 '" +
                              Name30("Regel 2") +
                              "' /\n"
                              "        3 1.000000 1.000000 1.000000 1.000000 /\n";
    const std::string rest = "    2 256 2 '" + Name30("LK `x`") +
                             "' /\n"
                             "        1 1.000000 1.350000 /\n"
                             "        3 1.000000 1.000000 /\n"
                             "    11 3 /\n    12 3 /\n    41 4 /\n 0 /\n";
    EXPECT_EQ(Input(&result), head + rules + rest);
    EXPECT_EQ(result, 1);

    // linear_calc 0: R is 0 and the rules are left out.
    Set_Linear_Calculation(0);
    std::string without = head;
    without.replace(without.find(" 3 201 2 "), 9, " 3 201 0 ");
    EXPECT_EQ(Input(&result), without + rest);
    EXPECT_EQ(result, 1);
    Set_Linear_Calculation(1);

    // The nonlinear type 202 (slot 0 listed, without a list: no objects,
    // no option line values) with for_nonlinear only: the linear check
    // drops out.
    Collective(Check(4, 202, "Durchbiegung"), 1, "K", {{2, 0, 1.0, 1.0, 1.0}});
    Design_Check_Record *d = c->next;
    d->object_mode[0] = OBJECTS_LISTED;
    EXPECT_EQ(Input(&result, nullptr, 0, 1), "\n#NACHWEISE\n 4 202 0 1 0 '" + Name50("Durchbiegung") +
                                                 "' 0 /\n /\n /\n"
                                                 "    1 0 1 '" +
                                                 Name30("K") + "' /\n        2 1.000000 1.000000 /\n 0 /\n");
    EXPECT_EQ(result, 1);
}

// A stored rule over 40 free load cases and 10 members of letter group A
// has some 10^20 states: without the dialog (the calculation input) the
// run stops at the unattended limit, the same on every machine, and hands
// nothing on; the host's own smaller limit stays the one that stops it.
TEST_F(Calc_Input_Test, AGenerationWithoutTheDialogIsBoundedAndMarksItsCheck)
{
    EXPECT_EQ(Get_Unattended_Case_Limit(), 100000000LL);  // 10^8 by default
    Action_Record *g = Action(1, ACTION_PERMANENT, PSI_OTHER, DURATION_PERMANENT);
    Action_Record *q = Action(2, ACTION_VARIABLE, PSI_DWELLINGS, DURATION_MEDIUM);
    Load_Case(1, g);
    for (int n = 2; n <= 41; n++)
        Load_Case(n, q);
    for (int n = 42; n <= 51; n++) {
        Load_Case(n, q);
        Load_Cases.last->group_mode = GROUP_ALTERNATIVE;
        Load_Cases.last->letter_group = 1;  // A
    }
    Design_Check_Record *c = Check(3, 201, "Viele Lastfälle");
    Generation_Rule_Record *rule = Generation(c);
    // Every case here keeps a collective: the enumeration limit far above
    // the cases, so that the case limit is what stops the run.
    Set_Generation_Limits(0, 1000000, 1000000, 100);
    const struct {
        long long unattended, host, stopped_at;
    } runs[] = {{5000, 0, 5000}, {5000, 700, 700}};
    for (const auto &r : runs) {
        SCOPED_TRACE(r.unattended);
        Set_Unattended_Case_Limit(r.unattended);
        Set_Generation_Case_Limit(r.host);
        int result = -1;
        std::string out;
        const std::string input = Input(&result, &out);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(rule->stop_reason, STOP_CASE_LIMIT);
        EXPECT_EQ(rule->stop_cases, r.stopped_at);
        EXPECT_LT(rule->found, 0);
        EXPECT_EQ(Get_Generation_Case_Limit(), r.host);  // the host's limit back
        const std::string stop = std::string("Generierung nicht vollständig (") +
                                 Generation_Stop_Text(STOP_CASE_LIMIT) + ", " + std::to_string(r.stopped_at) +
                                 " Fälle untersucht";
        EXPECT_NE(input.find(" 3 201 0 0 0 '" + Name50("Viele Lastfälle") +
                             "' 1 / Generierung nicht vollständig: Nachweis nicht geführt\n"),
                  std::string::npos)
            << input;
        EXPECT_NE(input.find("' / " + stop), std::string::npos) << input;
        EXPECT_EQ(input.find("(auto)"), std::string::npos) << input;  // no collective handed on
        EXPECT_NE(out.find(stop), std::string::npos) << out;
        EXPECT_NE(out.find("Nachweis nicht geführt"), std::string::npos) << out;
    }
    Set_Generation_Case_Limit(0);
}

// The generation rule is run again: permanent load case 1 (category
// other) and imposed load case 2 (dwellings) under EN 1990 (6.10) with the
// German annex values.  First G alone: collective 1 G favourable
// gamma_G,inf 1.00, collective 2 G unfavourable gamma_G,sup 1.35.  Then Q
// leading, psi 1.0 * gamma_Q 1.50: collective 3 with G 1.00, collective 4
// with G 1.35.
TEST_F(Calc_Input_Test, GenerationRulesWriteWhatTheyFind)
{
    Load_Case(1, Action(1, ACTION_PERMANENT, PSI_OTHER, DURATION_PERMANENT));
    Load_Case(2, Action(2, ACTION_VARIABLE, PSI_DWELLINGS, DURATION_MEDIUM));
    Design_Check_Record *c = Check(9, 201, "Generiert");
    Generation_Rule_Record *g = Generation(c);
    int result = -1;
    const std::string head = "\n#NACHWEISE\n 9 201 0 0 0 '" + Name50("Generiert") +
                             "' 1 /\n /\n 0 0 0 0 0 0 0 /\n"
                             "    1 0 0 '" +
                             Name30("Generierungsvorschrift 1") + "' /\n";
    const std::string lk1 = "    1 0 1 '" + Name30("LK 1 (auto)") +
                            "' /\n"
                            "        1 1.000000 1.000000 /\n";
    const std::string lk2 = "    2 0 1 '" + Name30("LK 2 (auto)") +
                            "' /\n"
                            "        1 1.000000 1.350000 /\n";
    const std::string lk3 = "    3 0 2 '" + Name30("LK 3 (auto)") +
                            "' /\n"
                            "        1 1.000000 1.000000 /\n"
                            "        2 1.000000 1.500000 /\n";
    const std::string lk4 = "    4 0 2 '" + Name30("LK 4 (auto)") +
                            "' /\n"
                            "        1 1.000000 1.350000 /\n"
                            "        2 1.000000 1.500000 /\n";
    EXPECT_EQ(Input(&result), head + " 4 /\n" + lk1 + lk2 + lk3 + lk4 + " 0 /\n");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(g->found, 4);
    EXPECT_EQ(Generated_Collectives_Check.collective_count, 0);  // cleared after writing

    // Stopped after three cases examined, which hold the first two
    // collectives (G alone; the third case has Q unfavourable, which the
    // first pass leaves out): none is handed on as if it were all; the
    // check's head line and the rule's line say "Generierung nicht
    // vollständig" with the stop and the count, the stored found count is
    // -2 (a run that stopped), the result is 0 and one line says that the
    // check is not designed.
    const std::string marked_head = "\n#NACHWEISE\n 9 201 0 0 0 '" + Name50("Generiert") +
                                    "' 1 / Generierung nicht vollständig: Nachweis nicht geführt\n /\n"
                                    " 0 0 0 0 0 0 0 /\n    1 0 0 '" +
                                    Name30("Generierungsvorschrift 1") + "' / Generierung nicht vollständig (";
    const std::string case_limit = marked_head + Generation_Stop_Text(STOP_CASE_LIMIT);
    Set_Generation_Case_Limit(3);
    std::string out;
    EXPECT_EQ(Input(&result, &out), case_limit + ", 3 Fälle untersucht, 2 Lastkollektive gefunden)\n 0 /\n");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g->found, -2);
    EXPECT_EQ(g->stop_reason, STOP_CASE_LIMIT);
    EXPECT_EQ(g->stop_cases, 3);
    EXPECT_NE(out.find("#NACHWEISE: Nachweis 9 \"Generiert\", Generierungsvorschrift 1 \"Generierungsvorschrift 1\": "
                       "Generierung nicht vollständig (" +
                       std::string(Generation_Stop_Text(STOP_CASE_LIMIT)) +
                       ", 3 Fälle untersucht, 2 Lastkollektive gefunden): Nachweis nicht geführt\n"),
              std::string::npos)
        << out;
    // Stopped after the first case, which holds collective 1: the same marks.
    Set_Generation_Case_Limit(1);
    EXPECT_EQ(Input(&result, &out), case_limit + ", 1 Fall untersucht, 1 Lastkollektiv gefunden)\n 0 /\n");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g->found, -1);
    Set_Generation_Case_Limit(0);
    // Stopped before any was kept (a budget too small for the first): the
    // same marks, stored -1.
    Set_Generation_Memory_Budget(100);
    EXPECT_EQ(Input(&result, &out), marked_head + Generation_Stop_Text(STOP_MEMORY_BUDGET) +
                                        ", 1 Fall untersucht, 0 Lastkollektive gefunden)\n 0 /\n");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g->found, -1);
    Set_Generation_Memory_Budget(0);

    // By position; nothing for positions that do not exist.
    std::string at = test_support::Written_Bytes([](FILE *f) { Write_Generated_Collectives_At(0, 0, f); });
    EXPECT_EQ(at, " 4 /\n" + lk1 + lk2 + lk3 + lk4);
    for (int p : {-1, 1}) {
        at = test_support::Written_Bytes([&](FILE *f) {
            Write_Generated_Collectives_At(p, 0, f);
            Write_Generated_Collectives_At(0, p, f);
        });
        EXPECT_EQ(at, "");
    }
    // A stopped run by position writes nothing and says, as inside the
    // whole input, that the check is not designed.
    Set_Generation_Case_Limit(3);
    testing::internal::CaptureStdout();
    at = test_support::Written_Bytes([](FILE *f) { Write_Generated_Collectives_At(0, 0, f); });
    const std::string said = testing::internal::GetCapturedStdout();
    Set_Generation_Case_Limit(0);
    EXPECT_EQ(at, "");
    EXPECT_NE(said.find("#NACHWEISE: Nachweis 9 \"Generiert\", Generierungsvorschrift 1 \"Generierungsvorschrift 1\": "
                        "Generierung nicht vollständig (" +
                        std::string(Generation_Stop_Text(STOP_CASE_LIMIT)) +
                        ", 3 Fälle untersucht, 2 Lastkollektive gefunden): Nachweis nicht geführt\n"),
              std::string::npos)
        << said;
    EXPECT_EQ(Write_Generated_Collectives(nullptr, g, stdout), 0);
    EXPECT_EQ(Write_Generated_Collectives(c, nullptr, stdout), 0);
    EXPECT_EQ(Write_Generated_Collectives(c, g, nullptr), 0);
}

// Without load cases the rule finds nothing: only its header line.
TEST_F(Calc_Input_Test, AGenerationRuleThatFindsNothingWritesItsHeaderOnly)
{
    Generation(Check(2, 201, "Leer"));
    int result = -1;
    EXPECT_EQ(Input(&result), "\n#NACHWEISE\n 2 201 0 0 0 '" + Name50("Leer") +
                                  "' 1 /\n /\n 0 0 0 0 0 0 0 /\n"
                                  "    1 0 0 '" +
                                  Name30("Generierungsvorschrift 1") + "' /\n 0 /\n");
    EXPECT_EQ(result, 1);
}

// Two accidental actions (EN 1990 6.11b, 6.4.3.3): each acts alone with G,
// gamma_GA 1.00 and A_d 1.00: {G, A1}, {G, A2}.  The note about them goes
// onto a line of its own, which leaves the result 1; on the line of a run
// that stopped (its check not designed) it follows the reason.
TEST_F(Calc_Input_Test, SeveralAccidentalActionsNoteTheirRule)
{
    Load_Case(1, Action(1, ACTION_PERMANENT, PSI_OTHER, DURATION_PERMANENT));
    Load_Case(2, Action(2, ACTION_ACCIDENTAL, PSI_OTHER, DURATION_INSTANTANEOUS));
    Load_Case(3, Action(3, ACTION_ACCIDENTAL, PSI_OTHER, DURATION_INSTANTANEOUS));
    Generation_Rule_Record *g = Generation(Check(5, 201, "Anprall"));
    g->situation = SITUATION_ACCIDENTAL;
    int result = -1;
    std::string out;
    const std::string text = Input(&result, &out);
    EXPECT_NE(text.find(" 2 /\n    1 "), std::string::npos) << text;
    EXPECT_NE(text.find("        1 1.000000 1.000000 /\n        2 1.000000 1.000000 /\n    2 "), std::string::npos)
        << text;
    EXPECT_NE(text.find("        1 1.000000 1.000000 /\n        3 1.000000 1.000000 /\n 0 /\n"), std::string::npos)
        << text;
    EXPECT_EQ(result, 1);
    EXPECT_EQ(g->found, 2);
    const std::string which =
        "#NACHWEISE: Nachweis 5 \"Anprall\", Generierungsvorschrift 1 \"Generierungsvorschrift 1\": ";
    const std::string note = "mehrere Sonderlasteinwirkungen ausgewählt: in jedem Lastkollektiv wirkt nur eine";
    EXPECT_EQ(out, which + note + "\n");
    Set_Generation_Case_Limit(1);
    Input(&result, &out);
    EXPECT_EQ(result, 0);
    EXPECT_NE(out.find(which + "Generierung nicht vollständig (" + Generation_Stop_Text(STOP_CASE_LIMIT) +
                       ", 1 Fall untersucht, 1 Lastkollektiv gefunden): Nachweis nicht geführt; " + note + "\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find(which + note), std::string::npos) << "one line for the run";
    Set_Generation_Case_Limit(0);
    // By position the note is said as well.
    testing::internal::CaptureStdout();
    const std::string at = test_support::Written_Bytes([](FILE *f) { Write_Generated_Collectives_At(0, 0, f); });
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(at.substr(0, 5), " 2 /\n") << at;
    EXPECT_EQ(out, which + note + "\n");
}

// A host's handlers get each record with its flags, in list order: rules,
// collectives, generation rules (flags 0).
std::string calls;
int Host_Rule(FILE *f, const Design_Check_Record *c, const Extremal_Rule_Record *r, int flags)
{
    std::fprintf(f, "R %d %d\n", r->number, flags);
    calls += "R" + std::to_string(c->number);
    return 0;
}
int Host_Collective(FILE *f, const Design_Check_Record *c, const Load_Collective_Record *k, int flags)
{
    std::fprintf(f, "K %d %d\n", k->number, flags);
    calls += "K" + std::to_string(c->number);
    return 0;
}
int Host_Generation(FILE *f, const Design_Check_Record *c, Generation_Rule_Record *g, int flags)
{
    std::fprintf(f, "G %d %d\n", g->number, flags);
    calls += "G" + std::to_string(c->number);
    return 0;
}

TEST_F(Calc_Input_Test, CustomHandlersWriteTheRecords)
{
    Load_Case(1, Action(1, ACTION_PERMANENT, PSI_OTHER, DURATION_PERMANENT));
    Load_Case(5, Action(5, ACTION_EARTHQUAKE, PSI_OTHER, DURATION_INSTANTANEOUS));
    Design_Check_Record *c = Check(1, 201, "Eigen");
    Collective(c, 7, "E", {{5, 1, 1.0, 1.0, 1.0}});
    Rule(c, 3, "R", {{1, 1.0, 1.0, 1.35, 1.0}});
    Generation(c);
    const Calc_Input_Handlers host = {Host_Rule, Host_Collective, Host_Generation};
    int result = -1;
    calls.clear();
    EXPECT_EQ(Input(&result, nullptr, 1, 1, &host), "\n#NACHWEISE\n 1 201 1 1 0 '" + Name50("Eigen") +
                                                        "' 1 /\n /\n 0 0 0 0 0 0 0 /\n"
                                                        "R 3 1\nK 7 512\nG 1 0\n 0 /\n");
    EXPECT_EQ(calls, "R1K1G1");
    EXPECT_EQ(result, 1);  // the handlers' results are not read
}

// EC 5 (type 221) by actions: G permanent (kmod 0.6 in service class 1 of
// the German annex) and an action of duration class 5, which has no kmod:
// its row lies in no kmod case, the result is 0 and one line names it.
TEST_F(Calc_Input_Test, ATimberRowInNoKmodCaseIsReported)
{
    Load_Case(1, Action(1, ACTION_PERMANENT, PSI_OTHER, DURATION_PERMANENT));
    Load_Case(6, Action(6, ACTION_VARIABLE, PSI_OTHER, 5));
    Rule(Check(5, 221, "Balken"), 2, "Holz", {{1, 1.0, 1.0, 1.35, 1.0}, {6, 1.0, 0.7, 1.5, 0.0}});
    int result = -1;
    std::string out;
    const std::string text = Input(&result, &out);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(out, "#NACHWEISE: Nachweis 5 \"Balken\", Extremalbildungsvorschrift 2 \"Holz\": Einwirkung(en) 6 in "
                   "keinem kmod-Fall, im Nachweis nicht berücksichtigt\n");
    EXPECT_EQ(text.rfind("\n#NACHWEISE\n 5 221 1 0 0 '" + Name50("Balken") + "' 0 /\n /\n /\n    2 1 2 '" +
                             Name30("Holz") + "' 2 /\n    1 / \n    1 1 1 'Fall 1 (kmod=0.60)' 1 /\n",
                         0),
              0u)
        << text;
}

// Seven distinct kmod values in service class 1 (EN 1995-1-1 Table 3.1,
// solid timber, unchanged by the German annex): a row without action 0.01,
// permanent 0.60, long 0.70, medium 0.80, short 0.90, the snow mean of
// short and very short with Table NA.1 (b) (0.90 + 1.10) / 2 = 1.00, very
// short 1.10.  The six cases take the six smallest; the very-short action
// 7 lies in none.
TEST_F(Calc_Input_Test, ASeventhKmodValueIsReported)
{
    Get_EC5_Params()->na1_index_b = 1;
    const int classes[] = {DURATION_PERMANENT, DURATION_LONG, DURATION_MEDIUM, DURATION_SHORT};
    for (int i = 0; i < 4; i++)
        Load_Case(i + 1, Action(i + 1, i == 0 ? ACTION_PERMANENT : ACTION_VARIABLE, PSI_OTHER, classes[i]));
    Action_Record *snow = Action(5, ACTION_VARIABLE, PSI_SNOW, DURATION_SHORT);
    snow->duration_auto = 1;
    Load_Case(5, snow);
    Load_Case(7, Action(7, ACTION_VARIABLE, PSI_OTHER, DURATION_INSTANTANEOUS));
    Rule(Check(6, 221, "Pfette"), 1, "sieben",
         {{1, 1.0, 1.0, 1.35, 1.0},
          {2, 1.0, 0.7, 1.5, 0.0},
          {3, 1.0, 0.7, 1.5, 0.0},
          {4, 1.0, 0.7, 1.5, 0.0},
          {5, 1.0, 0.5, 1.5, 0.0},
          {7, 1.0, 0.7, 1.5, 0.0},
          {9, 1.0, 0.7, 1.5, 0.0}});
    int result = -1;
    std::string out;
    const std::string text = Input(&result, &out);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(out, "#NACHWEISE: Nachweis 6 \"Pfette\", Extremalbildungsvorschrift 1 \"sieben\": Einwirkung(en) 7 in "
                   "keinem kmod-Fall, im Nachweis nicht berücksichtigt\n");
    for (const char *kase : {"'Fall 1 (kmod=0.01)'", "'Fall 2 (kmod=0.60)'", "'Fall 3 (kmod=0.70)'",
                             "'Fall 4 (kmod=0.80)'", "'Fall 5 (kmod=0.90)'", "'Fall 6 (kmod=1.00)'"})
        EXPECT_NE(text.find(kase), std::string::npos) << kase << "\n" << text;
    EXPECT_EQ(text.find("'Fall 7"), std::string::npos) << text;
}

}  // namespace
