// The operations on a folder's subtree and on the whole structure: delete,
// hand the action down, the folder texts of every kind, the numbering in
// tree order, the load-pattern counts, a host-made cycle of parent links,
// and the connector stack of the listing rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../test_support.h"
#include "structure_fixture.h"

namespace {

using namespace actions_test;

int released = 0;
void Count_Release(void *data)
{
    ++released;
    std::free(data);
}

TEST_F(Structure_Test, DeletingAFoldersContentsKeepsTheFolder)
{
    Small_Structure s = Build_Small_Structure();
    released = 0;
    Set_Load_Case_Data_Hooks(nullptr, Count_Release);
    Delete_Folder_Contents(s.f1);
    // F2 (in F1) with L5, and L4 of F1 are gone; F1 and F3 stay.
    EXPECT_EQ(Load_Case_Folders.count, 2);
    EXPECT_EQ(Load_Case_Folders.first, s.f1);
    EXPECT_EQ(Load_Case_Folders.last, s.f3);
    EXPECT_EQ(Load_Cases.count, 4);
    EXPECT_EQ(released, 2);
    for (Load_Case_Record *c = Load_Cases.first; c; c = c->next)
        EXPECT_NE(c->folder, s.f1);
    Delete_Folder_Contents(nullptr);
}

TEST_F(Structure_Test, AFoldersActionGoesDownItsSubtree)
{
    Small_Structure s = Build_Small_Structure();
    s.f1->action = s.a1;
    Propagate_Folder_Action(s.f1);
    EXPECT_EQ(s.f2->action, s.a1);
    EXPECT_EQ(s.l4->action, s.a1);
    EXPECT_EQ(s.l5->action, s.a1);
    EXPECT_EQ(s.f3->action, s.a2);  // not below F1
    EXPECT_EQ(s.l2->action, s.a2);
}

TEST_F(Structure_Test, FolderKindTexts)
{
    Load_Case_Folder_Record *f = Add_Folder("F", FOLDER_ADDITIVE, nullptr, nullptr);
    struct Case {
        int kind, bridge_type;
        const char *text;
    } cases[] = {
        {FOLDER_ADDITIVE, 0, "allgemein additiv"},
        {FOLDER_ALTERNATIVE, 0, "allgemein alternativ"},
        {FOLDER_SPLIT, 0, "additiv (abschnittsweise aufzuteilen)"},
        {FOLDER_BRIDGE, 0, "Brückenbau: Eigengewicht G1"},
        {FOLDER_BRIDGE, 15, "Brückenbau: Hauptspur"},
        {FOLDER_BRIDGE, 26, "Brückenbau: externe Vorspannung"},
        {FOLDER_BRIDGE, 27, "Brückenbau:  ??? "},
        {FOLDER_BRIDGE, -1, "Brückenbau:  ??? "},
        {FOLDER_NO_KIND, 0, "?????"},
        {5, 0, "?????"},
    };
    for (const Case &c : cases) {
        f->kind = c.kind;
        f->bridge_type = c.bridge_type;
        EXPECT_STREQ(Folder_Kind_Text(f), c.text) << c.kind << " " << c.bridge_type;
    }
    EXPECT_STREQ(Folder_Kind_Text(nullptr), "additiv");
    // All 27 bridge types have their text.
    for (int t = 0; t < BRIDGE_TYPE_COUNT; ++t)
        EXPECT_GT(std::strlen(Bridge_Type_Texts[t]), 5u) << t;
    EXPECT_STREQ(Bridge_Type_Texts[12], "Restflächenlast (p=3.0 kN/m2)");
}

TEST_F(Structure_Test, LoadCasesAreNumberedInTreeOrder)
{
    // A1: folder F with sub-folder G; L1 in F, L2 in G, L3 without folder.
    Action_Record *a1 = Add_Action(1, "A1", ACTION_PERMANENT, PSI_OTHER);
    Load_Case_Folder_Record *f = Add_Folder("F", FOLDER_ADDITIVE, a1, nullptr);
    Load_Case_Folder_Record *g = Add_Folder("G", FOLDER_ADDITIVE, a1, f);
    Load_Case_Record *l1 = Add_Load_Case(7, "L1", a1, GROUP_ADDITIVE, 1, f);
    Load_Case_Record *l2 = Add_Load_Case(8, "L2", a1, GROUP_ADDITIVE, 1, g);
    Load_Case_Record *l3 = Add_Load_Case(9, "L3", a1, GROUP_ADDITIVE, 1, nullptr);
    int counter = 1;
    Renumber_Folder_Load_Cases(f, &counter);
    l3->number = counter++;
    EXPECT_EQ(l2->number, 1);
    EXPECT_EQ(l1->number, 2);
    EXPECT_EQ(l3->number, 3);
    EXPECT_EQ(counter, 4);
}

int Patterns_Of(int key) { return key == 3 ? 0 : 10 * key; }

TEST_F(Structure_Test, PatternCountsFollowTheCallback)
{
    Small_Structure s = Build_Small_Structure();
    s.l2->pattern_count = 5;
    Refresh_Pattern_Counts();  // no callback: unchanged
    EXPECT_EQ(s.l2->pattern_count, 5);
    EXPECT_EQ(Set_Load_Pattern_Callback(Patterns_Of), Patterns_Of);
    Refresh_Pattern_Counts();
    EXPECT_EQ(s.l2->pattern_count, 20);
    EXPECT_EQ(s.l3->pattern_count, 0);
    EXPECT_EQ(s.l6->pattern_count, 60);
}

TEST_F(Structure_Test, AHostMadeCycleEndsEveryWalk)
{
    Load_Case_Folder_Record *f1 = Add_Folder("F1", FOLDER_ADDITIVE, nullptr, nullptr);
    Load_Case_Folder_Record *f2 = Add_Folder("F2", FOLDER_ADDITIVE, nullptr, f1);
    f1->parent = f2;
    Load_Case_Record *c = Add_Load_Case(5, "L", nullptr, GROUP_ADDITIVE, 1, f2);
    EXPECT_TRUE(Parent_Chain_Reaches(f1, f1));
    int counter = 1;
    Renumber_Folder_Load_Cases(f1, &counter);
    EXPECT_EQ(c->number, 1);
    EXPECT_EQ(counter, 2);
    const std::string rows = test_support::Written_Bytes([&](FILE *f) { List_Folder_Rows(f, f1, 45, 1); });
    EXPECT_NE(rows.find("«F2"), std::string::npos);
    Propagate_Folder_Action(f1);
    Delete_Folder_Contents(f1);
    EXPECT_EQ(f1->parent, nullptr);  // F2 is gone, and with it the link to it
    EXPECT_EQ(Load_Case_Folders.count, 1);
    EXPECT_EQ(Load_Cases.count, 0);
}

TEST_F(Structure_Test, TheConnectorStackStaysPaired)
{
    // Beyond its 29 entries a level draws no connector; pops never go below
    // the bottom.
    const std::string lines = test_support::Written_Bytes([](FILE *f) {
        Connector_Clear();
        for (int i = 1; i <= 35; ++i)
            Connector_Push(i);
        Connector_Set_Top(0);  // level 35 has no entry
        Connector_Write(f);
        for (int i = 0; i < 40; ++i)
            Connector_Pop();
        Connector_Push(7);
        Connector_Write(f);
        Connector_Clear();
    });
    std::string expected;
    for (int i = 1; i <= 29; ++i)
        expected += " 1 " + std::to_string(i) + " 0 " + std::to_string(i) + " 58\n";
    expected += " 1 7 0 7 58\n";
    EXPECT_EQ(lines, expected);
}

TEST_F(Structure_Test, AfterFreeingAllTheKeysStartAgain)
{
    Build_Small_Structure();
    Free_All_Action_Objects();
    EXPECT_EQ(Host_Add_Load_Case(0, "neu", 0), 1);
}

}  // namespace
