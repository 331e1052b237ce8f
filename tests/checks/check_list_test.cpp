// Counting design checks of a type on the framework's list, and the
// values the list and the settings lend the load structure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "actions/action_records.h"
#include "actions/host_hooks.h"
#include "checks/action_hooks.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "common/memory.h"
#include "platform/gui_library.h"

namespace {

class Check_List_Test : public ::testing::Test {
protected:
    void TearDown() override
    {
        Fail_Allocations_After(-1);
        Check_List = {nullptr, nullptr};
    }

    // Links the checks in order into Check_List.
    void Link(Design_Check_Record *checks, int n)
    {
        for (int i = 0; i < n; i++) {
            checks[i].prev = i > 0 ? &checks[i - 1] : nullptr;
            checks[i].next = i + 1 < n ? &checks[i + 1] : nullptr;
        }
        Check_List = {&checks[0], &checks[n - 1]};
    }
};

TEST_F(Check_List_Test, EmptyListCountsNothing)
{
    for (int id : {0, 1, 41, 91, -1})
        EXPECT_EQ(Count_Checks_Of_Type(id), 0);
}

TEST_F(Check_List_Test, CountsActiveChecksOfTheType)
{
    Check_Type_Record type_41{}, type_31{};
    type_41.type_id = 41;
    type_31.type_id = 31;
    Design_Check_Record checks[6]{};
    checks[0].type = &type_41, checks[0].flags = 1;
    checks[1].type = &type_41, checks[1].flags = 0;   // inactive
    checks[2].type = &type_31, checks[2].flags = 1;
    checks[3].type = &type_41, checks[3].flags = 2;   // bit 0 clear, flags not 0: counts
    checks[4].type = nullptr, checks[4].flags = 1;    // no type
    checks[5].type = &type_41, checks[5].flags = 1;
    Link(checks, 6);
    EXPECT_EQ(Count_Checks_Of_Type(41), 3);
    EXPECT_EQ(Count_Checks_Of_Type(31), 1);
    EXPECT_EQ(Count_Checks_Of_Type(0), 0);
    EXPECT_EQ(Count_Checks_Of_Type(99), 0);
}

}  // namespace

// The load structure reads the snow variant and the number of checks
// through the hooks the check framework installs.

namespace {

TEST_F(Check_List_Test, TheActionHooksReadTheSettingsAndTheList)
{
    Install_Action_Check_Hooks();
    EXPECT_EQ(Count_Checks(), 0);
    EXPECT_EQ(Snow_Variant_Flag(), 0);
    EXPECT_EQ(Default_Duration_Class(ACTION_VARIABLE, PSI_SNOW), DURATION_SHORT);
    for (int i = 0; i < 3; i++)
        ASSERT_NE(New_Design_Check(), nullptr);
    EXPECT_EQ(Count_Checks(), 3);
    Free_All_Checks();
    EXPECT_EQ(Count_Checks(), 0);
    // A site above NN + 1000 m: snow of medium duration.
    Global_Check_Settings.snow_altitude = 1;
    EXPECT_EQ(Snow_Variant_Flag(), 1);
    EXPECT_EQ(Default_Duration_Class(ACTION_VARIABLE, PSI_SNOW), DURATION_MEDIUM);
    Reset_Check_Settings();
    Reset_Host_Hooks();
}

}  // namespace

// The records' constructors, destructors, counters and sorts on checks made
// by the constructors, as the block reader and the sheets make them.

namespace {

class Check_Records_Test : public ::testing::Test {
protected:
    void TearDown() override
    {
        Fail_Allocations_After(-1);
        Free_All_Checks();
    }

    static Design_Check_Record *Check(int number, int flags = CHECK_ACTIVE)
    {
        Design_Check_Record *c = New_Design_Check();
        c->number = number;
        c->flags = flags;
        return c;
    }
    static std::vector<int> Check_Numbers()
    {
        std::vector<int> n;
        for (const Design_Check_Record *c = Check_List.head; c; c = c->next)
            n.push_back(c->number);
        // Walked back from the tail: the same records in reverse.
        std::vector<int> back;
        for (const Design_Check_Record *c = Check_List.tail; c; c = c->prev)
            back.insert(back.begin(), c->number);
        EXPECT_EQ(n, back);
        return n;
    }
    template <class Record>
    static std::vector<int> Numbers(Record *head)
    {
        std::vector<int> n;
        for (Record *r = head; r; r = r->next)
            n.push_back(r->number);
        return n;
    }
};

TEST_F(Check_Records_Test, ConstructorsLinkAndStartTheirFields)
{
    Design_Check_Record *c = New_Design_Check();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Check_List.head, c);
    EXPECT_EQ(Check_List.tail, c);
    EXPECT_EQ(c->number, 0);
    EXPECT_EQ(c->annotation, nullptr);
    EXPECT_EQ(c->rule_count + c->collective_count + c->generation_rule_count, 0);
    for (int *list : c->object_list)
        EXPECT_EQ(list, nullptr);

    Extremal_Rule_Record *r2 = Append_Extremal_Rule(c);
    Extremal_Rule_Record *r1 = Prepend_Extremal_Rule(c);
    Extremal_Rule_Record *r3 = Append_Extremal_Rule(c);
    EXPECT_EQ(c->rules.head, r1);
    EXPECT_EQ(r1->next, r2);
    EXPECT_EQ(r2->next, r3);
    EXPECT_EQ(c->rules.tail, r3);
    EXPECT_EQ(r3->prev, r2);
    for (Extremal_Rule_Record *r : {r1, r2, r3}) {
        EXPECT_EQ(r->owner, c);
        EXPECT_EQ(r->number, 0);
        EXPECT_EQ(r->auto_kind, 0);
    }
    EXPECT_EQ(c->rule_count, 0);  // the caller counts

    Generation_Rule_Record *g = New_Generation_Rule(c);
    EXPECT_EQ(g->definition, DEFINITION_STANDARD);
    EXPECT_EQ(g->situation, 1);
    EXPECT_EQ(g->members, nullptr);
    for (int t = 0; t < 3; t++) {
        EXPECT_EQ(g->tables[t], nullptr);
        EXPECT_EQ(g->table_count[t], 0);
    }
    EXPECT_EQ(New_Load_Collective(c)->owner, nullptr);  // the caller's to set
    EXPECT_EQ(New_Load_Collective(nullptr), nullptr);
}

TEST_F(Check_Records_Test, AFailedAllocationShowsTheBoxAndLinksNothing)
{
    Design_Check_Record *c = New_Design_Check();
    struct Case {
        const char *line;
        void *(*make)(Design_Check_Record *);
    };
    const Case cases[] = {
        {"Nachweis kann nicht erzeugt werden!", [](Design_Check_Record *) -> void * { return New_Design_Check(); }},
        {"Extremierung kann nicht erzeugt werden!",
         [](Design_Check_Record *o) -> void * { return Append_Extremal_Rule(o); }},
        {"Extremierung kann nicht erzeugt werden!",
         [](Design_Check_Record *o) -> void * { return Prepend_Extremal_Rule(o); }},
        {"Lastkollektiv kann nicht erzeugt werden!",
         [](Design_Check_Record *o) -> void * { return New_Load_Collective(o); }},
        {"Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!",
         [](Design_Check_Record *o) -> void * { return New_Generation_Rule(o); }},
    };
    for (const Case &k : cases) {
        Message_Log_Clear();
        Fail_Allocations_After(0);
        EXPECT_EQ(k.make(c), nullptr) << k.line;
        Fail_Allocations_After(-1);
        ASSERT_EQ(Message_Log().size(), 1u) << k.line;
        EXPECT_EQ(Message_Log()[0].title, "Speicherallokierungsfehler");
        EXPECT_EQ(Message_Log()[0].lines, std::vector<std::string>{k.line});
    }
    EXPECT_EQ(checks::Count_Checks(), 1);
    EXPECT_EQ(c->rules.head, nullptr);
    EXPECT_EQ(c->collectives.head, nullptr);
    EXPECT_EQ(c->generation_rules.head, nullptr);
}

TEST_F(Check_Records_Test, FreeingCollectivesAndRulesKeepsTheListAndItsCount)
{
    Design_Check_Record *c = Check(1);
    Load_Collective_Record *k[3];
    for (int i = 0; i < 3; i++) {
        k[i] = New_Load_Collective(c);
        k[i]->owner = c;
        k[i]->number = i + 1;
        k[i]->members = static_cast<Collective_Member *>(std::calloc(2, sizeof(Collective_Member)));
        c->collective_count++;
    }
    Free_Load_Collective(k[1]);  // the middle one
    EXPECT_EQ(Numbers(c->collectives.head), (std::vector<int>{1, 3}));
    EXPECT_EQ(k[2]->prev, k[0]);
    EXPECT_EQ(c->collective_count, 2);
    Free_Load_Collective(k[0]);
    Free_Load_Collective(k[2]);
    EXPECT_EQ(c->collectives.head, nullptr);
    EXPECT_EQ(c->collectives.tail, nullptr);
    EXPECT_EQ(c->collective_count, 0);
    // The only collective of a check: head = tail = NULL, count 0.
    Load_Collective_Record *only = New_Load_Collective(c);
    only->owner = c;
    c->collective_count = 1;
    Current_Collective = only;
    Free_Load_Collective(only);
    EXPECT_EQ(c->collectives.head, nullptr);
    EXPECT_EQ(c->collectives.tail, nullptr);
    EXPECT_EQ(c->collective_count, 0);
    EXPECT_EQ(Current_Collective, nullptr);

    Generation_Rule_Record *g1 = New_Generation_Rule(c), *g2 = New_Generation_Rule(c);
    g1->owner = g2->owner = c;
    c->generation_rule_count = 2;
    g1->number = 7, g2->number = 4;
    EXPECT_EQ(Highest_Generation_Rule_Number(c), 7);
    g1->members = static_cast<Generation_Member *>(std::calloc(3, sizeof(Generation_Member)));
    g1->tables[1] = static_cast<Rule_Factor_Row *>(std::calloc(2, sizeof(Rule_Factor_Row)));
    g1->table_count[1] = 2;
    Free_Generation_Rule(g1);
    EXPECT_EQ(c->generation_rules.head, g2);
    EXPECT_EQ(c->generation_rule_count, 1);
    EXPECT_EQ(Highest_Generation_Rule_Number(c), 4);
    EXPECT_EQ(Highest_Generation_Rule_Number(nullptr), 0);
    EXPECT_EQ(Highest_Generation_Rule_Number(Check(2)), 0);
}

TEST_F(Check_Records_Test, FreeAllChecksReleasesEverythingAndTheCurrentObjects)
{
    Design_Check_Record *c = Check(1);
    c->annotation = static_cast<char *>(std::malloc(6));
    std::strcpy(c->annotation, "Notiz");
    c->object_list[1] = static_cast<int *>(std::calloc(3, sizeof(int)));
    Extremal_Rule_Record *r = Append_Extremal_Rule(c);
    r->rows = static_cast<Factor_Row *>(std::calloc(4, sizeof(Factor_Row)));
    Extremal_Rule_Record *orphan = Append_Extremal_Rule(c);
    orphan->owner = nullptr;  // damaged: reported, freed all the same
    New_Load_Collective(c)->owner = c;
    New_Generation_Rule(Check(2))->members =
        static_cast<Generation_Member *>(std::calloc(1, sizeof(Generation_Member)));
    Current_Check = c, Current_Extremal_Rule = r, Current_Collective = c->collectives.head;
    Current_Generation_Rule = Check_List.tail->generation_rules.head;
    testing::internal::CaptureStdout();
    Free_All_Checks();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Free_Extr: keine Nachweiszuordnung\n");
    EXPECT_EQ(Check_List.head, nullptr);
    EXPECT_EQ(Check_List.tail, nullptr);
    EXPECT_EQ(Current_Check, nullptr);
    EXPECT_EQ(Current_Extremal_Rule, nullptr);
    EXPECT_EQ(Current_Collective, nullptr);
    EXPECT_EQ(Current_Generation_Rule, nullptr);
    EXPECT_EQ(checks::Count_Checks(), 0);
}

TEST_F(Check_Records_Test, CountsAndIndexes)
{
    EXPECT_EQ(checks::Count_Checks(), 0);
    EXPECT_EQ(Count_Active_Checks(), 0);
    Design_Check_Record *a = Check(1), *b = Check(2, 0), *c = Check(3, 3), *d = Check(4, 2);
    EXPECT_EQ(checks::Count_Checks(), 4);
    EXPECT_EQ(Count_Active_Checks(), 2);  // a and c: bit 0 set
    EXPECT_EQ(Check_Index(a), 0);
    EXPECT_EQ(Check_Index(b), 1);
    EXPECT_EQ(Check_Index(c), 2);
    EXPECT_EQ(Check_Index(d), 3);
    Design_Check_Record stranger{};
    EXPECT_EQ(Check_Index(&stranger), 0);  // not in the list: 0, as the first
    EXPECT_EQ(Check_Index(nullptr), 0);
}

TEST_F(Check_Records_Test, SortsRelinkInPlace)
{
    struct Case {
        std::vector<int> numbers, sorted;
    };
    const Case cases[] = {
        {{3, 1, 2}, {1, 2, 3}},
        {{1, 2, 3}, {1, 2, 3}},  // already ascending: unchanged
        {{5}, {5}},              // one record: untouched
        {{}, {}},
        {{4, 2, 4, 1}, {1, 2, 4, 4}},
    };
    for (const Case &k : cases) {
        std::vector<Design_Check_Record *> made;
        for (int n : k.numbers)
            made.push_back(Check(n));
        Sort_Checks_By_Number();
        EXPECT_EQ(Check_Numbers(), k.sorted);
        // No record moved: the same addresses are in the list.
        int found = 0;
        for (const Design_Check_Record *c = Check_List.head; c; c = c->next)
            for (Design_Check_Record *m : made)
                found += c == m;
        EXPECT_EQ(found, static_cast<int>(made.size()));
        Free_All_Checks();
    }
    // Equal numbers keep their order.
    Design_Check_Record *first = Check(4), *second = Check(4);
    Check(1);
    Sort_Checks_By_Number();
    EXPECT_EQ(Check_List.head->next, first);
    EXPECT_EQ(first->next, second);
    EXPECT_EQ(Check_List.tail, second);

    Design_Check_Record *c = Check(9);
    for (int n : {3, 1, 2})
        Append_Extremal_Rule(c)->number = n;
    for (int n : {20, 10})
        New_Load_Collective(c)->number = n;
    Sort_Extremal_Rules_By_Number(c);
    Sort_Collectives_By_Number(c);
    EXPECT_EQ(Numbers(c->rules.head), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(c->rules.tail->number, 3);
    EXPECT_EQ(c->rules.head->prev, nullptr);
    EXPECT_EQ(Numbers(c->collectives.head), (std::vector<int>{10, 20}));
    EXPECT_EQ(c->collectives.tail->number, 20);
    Sort_Extremal_Rules_By_Number(nullptr);
}

TEST_F(Check_Records_Test, NamesAreCutPaddedAndWithoutApostrophes)
{
    char rule[31], check[51];
    Set_Record_Name(rule, RULE_NAME_WIDTH, "Extremierung 1");
    EXPECT_EQ(std::string(rule), "Extremierung 1" + std::string(16, ' '));
    Set_Record_Name(rule, RULE_NAME_WIDTH, "0123456789012345678901234567890123456789");
    EXPECT_EQ(std::string(rule), "012345678901234567890123456789");
    Set_Record_Name(check, CHECK_NAME_WIDTH, "Biegung 'innen'");
    EXPECT_EQ(std::string(check), "Biegung `innen`" + std::string(35, ' '));
    Set_Record_Name(rule, RULE_NAME_WIDTH, nullptr);
    EXPECT_EQ(std::string(rule), std::string(30, ' '));
}

}  // namespace
