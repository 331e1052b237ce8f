// The host's object queries and choice fillers on the small structure.
#include <gtest/gtest.h>

#include <string>

#include "actions/manager/object_queries.h"
#include "structure_fixture.h"

namespace {

using namespace actions_test;

TEST_F(Structure_Test, LookupsByKeyNumberAndPosition)
{
    EXPECT_EQ(Key_At_Index(OBJECT_LOAD_CASE, 0), -1);  // empty list
    EXPECT_EQ(Key_Of_Number(OBJECT_LOAD_CASE, 7), 0);
    Small_Structure s = Build_Small_Structure();
    s.l3->host_key = 30;
    s.l4->number = 3;  // two load cases numbered 3: the first counts
    struct Case {
        int kind, argument, index_of_key, key_at_index, key_of_number, number_of_key;
    } cases[] = {
        {OBJECT_LOAD_CASE, 30, 2, -1, 0, 3},   {OBJECT_LOAD_CASE, 5, 4, 6, 5, 5},
        {OBJECT_LOAD_CASE, 3, -1, 4, 30, 0},  // number 3: L3 (key 30) before L4
        {OBJECT_LOAD_CASE, 99, -1, -1, 0, 0},  {OBJECT_IMPERFECTION, 1, 0, -1, 1, 1},
        {OBJECT_IMPERFECTION, 0, -1, 1, 0, 0}, {3, 1, -1, -1, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.argument));
        EXPECT_EQ(Index_Of_Key(c.kind, c.argument), c.index_of_key);
        EXPECT_EQ(Key_At_Index(c.kind, c.argument), c.key_at_index);
        EXPECT_EQ(Key_Of_Number(c.kind, c.argument), c.key_of_number);
        EXPECT_EQ(Number_Of_Key(c.kind, c.argument), c.number_of_key);
    }
    EXPECT_EQ(Object_Of_Key(OBJECT_LOAD_CASE, 30), s.l3);
    EXPECT_EQ(Object_Of_Key(OBJECT_IMPERFECTION, 1), s.i1);
    EXPECT_EQ(Object_Of_Key(OBJECT_IMPERFECTION, 2), nullptr);
    EXPECT_EQ(Object_Of_Key(0, 1), nullptr);
    EXPECT_EQ(Key_At_Index(OBJECT_LOAD_CASE, -1), -1);
    int actions = 0, load_cases = 0, imperfections = 0;
    Get_Object_Counts(&actions, &load_cases, &imperfections);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(load_cases, 6);
    EXPECT_EQ(imperfections, 1);
    EXPECT_EQ(Object_Count(OBJECT_LOAD_CASE), 6);
    EXPECT_EQ(Object_Count(OBJECT_IMPERFECTION), 1);
    EXPECT_EQ(Object_Count(0), 0);
    EXPECT_EQ(Load_Case_Host_Data(1), nullptr);
    EXPECT_EQ(Imperfection_Host_Data(7), nullptr);
}

TEST_F(Structure_Test, DescribingALoadCase)
{
    Small_Structure s = Build_Small_Structure();
    int number, group, letter, action_number;
    char name[81], action_name[81], type_text[81];
    // In the alternative folder: group = kind + 1 = 2, letter 99.
    Describe_Load_Case(s.l4->host_key, &number, name, &group, &letter, &action_number, action_name, type_text);
    EXPECT_EQ(number, 4);
    EXPECT_STREQ(name, "Spur links              ");
    EXPECT_EQ(group, 2);
    EXPECT_EQ(letter, 99);
    EXPECT_EQ(action_number, 2);
    EXPECT_STREQ(action_name, "Verkehr                 ");
    EXPECT_STREQ(type_text, "veränderliche Nutzlasten in Wohn-, Büroräumen");
    Describe_Load_Case(s.l2->host_key, &number, name, &group, &letter, &action_number, action_name, type_text);
    EXPECT_EQ(group, GROUP_ALTERNATIVE);
    EXPECT_EQ(letter, 1);
    Describe_Load_Case(s.l6->host_key, &number, name, &group, &letter, &action_number, action_name, type_text);
    EXPECT_EQ(action_number, 0);
    EXPECT_STREQ(action_name, "keine Zuordnung");
    EXPECT_STREQ(type_text, "wird bei den Nachweisen nicht berücksichtigt");
    Describe_Load_Case(77, &number, name, &group, &letter, &action_number, action_name, type_text);
    EXPECT_EQ(number + group + letter + action_number, 0);
    EXPECT_STREQ(name, "");
    EXPECT_STREQ(type_text, "");
}

TEST_F(Structure_Test, ChoiceEntriesAndLists)
{
    int count = -1;
    const Action_Choice_Entry *none = Action_Choice_Entries(&count, 1);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(none[0].text, "(keine Zuordnung)");
    Build_Small_Structure();
    const Action_Choice_Entry *entries = Action_Choice_Entries(&count, 0);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(entries[1].text, "Verkehr                 ");

    Gui_Reset();
    Init_Grafik_Mode();
    Define_Prop_Sheet(100, 100, 500, 400, 0, 0, "Test", 10, 0);
    int selection = 0;
    const int list = Add_Stringlist_to_PS(120, 150, 5, 10, 3, &selection);
    // Three load cases numbered 1, 2, 5 with "neu".
    Free_All_Action_Objects();
    for (int n : {1, 2, 5})
        Add_Load_Case(n, "L", nullptr, GROUP_ADDITIVE, 1, nullptr);
    EXPECT_EQ(Fill_Number_Choice(OBJECT_LOAD_CASE, list, -1, 1), 3);
    EXPECT_EQ(Stringlist_Count_PS(list), 4);
    EXPECT_STREQ(Load_Cases.first->number_text, "  1");
    EXPECT_STREQ(Load_Cases.last->number_text, "  5");
    EXPECT_EQ(Fill_Label_Choice(OBJECT_LOAD_CASE, list, 1), 3);
    EXPECT_EQ(Stringlist_Count_PS(list), 3);
    EXPECT_STREQ(Load_Cases.last->label, "5: L");
    EXPECT_EQ(Fill_Number_Choice(0, list, 1, 1), 0);
    Undefine_Prop_Sheet();
    Gui_Reset();
}

}  // namespace
