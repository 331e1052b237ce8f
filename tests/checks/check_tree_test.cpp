// The tree of the design-check manager: items in list order with their
// kinds, texts and flag words, the selection found again by numbers after
// a rebuild, the host's type filter, the failure line, the removal of the
// items, clicks that show the panels and keep a check's open state, and
// the colour tables of the pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/manager/check_tree.h"
#include "checks/manager/manager_panels.h"
#include "manager_fixture.h"

namespace {

using namespace manager_test;
using Strings = std::vector<std::string>;

class Check_Tree : public Manager_Test {
protected:
    Design_Check_Record *c1 = nullptr, *c2 = nullptr;
    Extremal_Rule_Record *r11 = nullptr, *r21 = nullptr, *r23 = nullptr;
    Load_Collective_Record *l12 = nullptr, *l21 = nullptr;
    Generation_Rule_Record *g11 = nullptr, *g22 = nullptr;

    void SetUp() override
    {
        Manager_Test::SetUp();
        Read_Catalogue();
        // Two checks with rules, collectives and generation rules; names
        // with the blanks of their fields and an apostrophe made a backquote.
        c1 = Check(1, "Biegung Decke", Type(101));
        r11 = Rule(c1, 1, "Grundkombination");
        l12 = Collective(c1, 2, "Wind links");
        g11 = Generation(c1, 1, "alle Lastfälle", 12);
        c2 = Check(2, "Riss's Wand", Type(202));
        r21 = Rule(c2, 1, "selten");
        r23 = Rule(c2, 3, "häufig");
        l21 = Collective(c2, 1, "Schnee");
        g22 = Generation(c2, 2, "Generierung", 0);
    }
};

TEST_F(Check_Tree, ARebuildWithoutChecksLeavesTheRoot)
{
    Free_All_Checks();
    Check_Tree_Enabled = 1;
    Build_Checks_Tree(1);
    ASSERT_NE(Check_Tree_View, nullptr);
    EXPECT_EQ(Rows(), (Strings{"0 Nachweise"}));
    EXPECT_EQ(TreeView_Row_Item(Check_Tree_View, 0)->flags, CHECK_TREE_ROOT_FLAGS);
    EXPECT_EQ(TreeView_Row_Item(Check_Tree_View, 0)->user, nullptr);
}

TEST_F(Check_Tree, NothingActsWhileTheTreeIsDisabled)
{
    Build_Checks_Tree(1);
    EXPECT_EQ(Check_Tree_View, nullptr);
    EXPECT_EQ(c1->tree_item, nullptr);
}

TEST_F(Check_Tree, ItemsFollowTheListsWithKindsTextsAndFlags)
{
    c2->tree_flags = 0;   // closed: its items exist but are not shown
    Open();
    EXPECT_EQ(Rows(), (Strings{"0 Nachweise", "0 1: Biegung Decke", "1 1: Grundkombination", "2 2: Wind links",
                               "3 1: alle Lastfälle", "0 2: Riss`s Wand"}));
    const auto *item = static_cast<TreeView_Item *>(c1->tree_item);
    EXPECT_EQ(item->flags, 0x8002);   // the open state 2 and the own-flag 0x8000
    EXPECT_EQ(item->object, c1);
    EXPECT_EQ(item->user, c1);
    EXPECT_EQ(static_cast<TreeView_Item *>(c2->tree_item)->flags, CHECK_TREE_OWN_FLAG);
    for (void *leaf : {r23->tree_item, l21->tree_item, g22->tree_item}) {
        ASSERT_NE(leaf, nullptr);
        EXPECT_EQ(static_cast<TreeView_Item *>(leaf)->flags, CHECK_TREE_LEAF_FLAGS);
    }
    EXPECT_EQ(static_cast<TreeView_Item *>(r23->tree_item)->open_picture, TREE_KIND_RULE);
    EXPECT_EQ(static_cast<TreeView_Item *>(l21->tree_item)->open_picture, TREE_KIND_COLLECTIVE);
    EXPECT_EQ(static_cast<TreeView_Item *>(g22->tree_item)->open_picture, TREE_KIND_GENERATION);
    EXPECT_STREQ(static_cast<TreeView_Item *>(r23->tree_item)->text, "3: häufig");
    Png("check_tree_two_checks.png");

    // Clearing takes every item but the root; handles go to NULL.
    Clear_Check_Tree_Items(1);
    EXPECT_EQ(Rows(), (Strings{"0 Nachweise"}));
    for (void *handle : {c1->tree_item, c2->tree_item, r11->tree_item, l21->tree_item, g11->tree_item, g22->tree_item})
        EXPECT_EQ(handle, nullptr);
    Build_Checks_Tree(0);
    EXPECT_EQ(TreeView_Row_Count(Check_Tree_View), 6);
    Undefine_Prop_Sheet();
}

// The numbers saved before a rebuild find the objects again although every
// handle changed; a number that no longer exists leaves -1.
TEST_F(Check_Tree, TheSelectionIsFoundAgainByNumbers)
{
    Open();
    Set_Check_Tree_Selection(2, 3, -1, -1);
    Build_Checks_Tree(1);   // every item made anew
    ASSERT_NE(r23->tree_item, nullptr);
    EXPECT_EQ(getTreeViewSelection(Check_Tree_View), r23->tree_item);
    EXPECT_EQ(Selected_Text(), "3: häufig");
    EXPECT_EQ(Check_Tree_Selected[SELECTED_CHECK], 2);
    EXPECT_EQ(Check_Tree_Selected[SELECTED_RULE], 3);
    EXPECT_EQ(Check_Tree_Selected[SELECTED_COLLECTIVE], -1);
    TreeView_Geometry g{};
    g.x1 = LEFT + 11;
    g.y1 = TOP + 71;
    g.x2 = LEFT + 330;
    g.y2 = BOTTOM - 10;
    g.code = TREE_CODE;
    g.callback = Check_Tree_Event;
    activateTreeView(Check_Tree_View, &g);
    redrawTreeView(Check_Tree_View);
    Png("check_tree_reselected.png");

    // A rule number of the first check does not select the second check's rule.
    Set_Check_Tree_Selection(1, 3, -1, -1);
    Build_Checks_Tree(1);
    EXPECT_EQ(Check_Tree_Selected[SELECTED_CHECK], 1);
    EXPECT_EQ(Check_Tree_Selected[SELECTED_RULE], -1);
    EXPECT_EQ(Selected_Text(), "1: Biegung Decke");
    // A generation rule and a collective by their numbers.
    Set_Check_Tree_Selection(2, -1, 1, 2);
    Build_Checks_Tree(1);
    EXPECT_EQ(Check_Tree_Selected[SELECTED_COLLECTIVE], 1);
    EXPECT_EQ(Check_Tree_Selected[SELECTED_GENERATION], 2);
    EXPECT_EQ(getTreeViewSelection(Check_Tree_View), g22->tree_item);   // the later match wins
    // A check number that is gone.
    Set_Check_Tree_Selection(7, 1, -1, -1);
    Build_Checks_Tree(1);
    EXPECT_EQ(Check_Tree_Selected[SELECTED_CHECK], -1);
    EXPECT_EQ(Check_Tree_Selected[SELECTED_RULE], -1);
    EXPECT_EQ(getTreeViewSelection(Check_Tree_View), nullptr);
    Undefine_Prop_Sheet();
}

TEST_F(Check_Tree, TheHostFilterDropsACheckWithEverythingItOwns)
{
    Check_Type_Filter = [](int id) { return id != 202 ? 1 : 0; };
    Check_Tree_Enabled = 1;
    Build_Checks_Tree(1);
    EXPECT_EQ(Rows(), (Strings{"0 Nachweise", "0 1: Biegung Decke", "1 1: Grundkombination", "2 2: Wind links",
                               "3 1: alle Lastfälle"}));
    for (void *handle : {c2->tree_item, r21->tree_item, r23->tree_item, l21->tree_item, g22->tree_item})
        EXPECT_EQ(handle, nullptr);
}

TEST_F(Check_Tree, AFailedTreeOrItemIsReportedAndLeavesNoTree)
{
    Check_Tree_Enabled = 1;
    for (int succeed : {0, 1, 4}) {   // the tree, the root, the first check's second leaf
        SCOPED_TRACE(succeed);
        TreeView_Fail_After(succeed);
        testing::internal::CaptureStdout();
        Build_Checks_Tree(1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't create NCHWTREEROOT\n");
        EXPECT_EQ(Check_Tree_View, nullptr);
        EXPECT_EQ(c1->tree_item, nullptr);
        EXPECT_EQ(r11->tree_item, nullptr);
        TreeView_Fail_After(-1);
    }
    Build_Checks_Tree(0);
    EXPECT_EQ(TreeView_Row_Count(Check_Tree_View), 10);
}

// Clicks on the shown tree: each kind shows its panel, the root the start
// panel; the box of a check keeps its open state in tree_flags.
TEST_F(Check_Tree, ClicksShowThePanelsAndKeepTheOpenState)
{
    Open();
    EXPECT_EQ(Click(r23->tree_item), 0);
    EXPECT_EQ(Manager_Panels.shown_rule, r23);
    EXPECT_EQ(Current_Extremal_Rule, r23);
    EXPECT_EQ(Selected_Text(), "3: häufig");
    Png("check_tree_rule_clicked.png");
    Click(l12->tree_item);
    EXPECT_EQ(Manager_Panels.shown_collective, l12);
    EXPECT_EQ(Manager_Panels.shown_rule, nullptr);
    EXPECT_EQ(Current_Extremal_Rule, nullptr);
    Click(g22->tree_item);
    EXPECT_EQ(Current_Generation_Rule, g22);
    EXPECT_EQ(Current_Collective, nullptr);
    Click(c1->tree_item);
    EXPECT_EQ(Current_Check, c1);
    EXPECT_EQ(Manager_Panels.shown_check, c1);
    EXPECT_EQ(Current_Generation_Rule, nullptr);
    Png("check_tree_check_clicked.png");
    Click(Check_Tree_Root);
    EXPECT_EQ(Current_Check, nullptr);
    EXPECT_EQ(Manager_Panels.shown_check, nullptr);

    Click(c1->tree_item, 1);   // the box: closed
    EXPECT_EQ(c1->tree_flags, 0);
    EXPECT_EQ(Rows(), (Strings{"0 Nachweise", "0 1: Biegung Decke", "0 2: Riss`s Wand", "1 1: selten", "1 3: häufig",
                               "2 1: Schnee", "3 2: Generierung"}));
    Click(c1->tree_item, 1);   // open again
    EXPECT_EQ(c1->tree_flags, CHECK_ITEM_OPEN);
    EXPECT_EQ(TreeView_Row_Count(Check_Tree_View), 10);
    Undefine_Prop_Sheet();
}

// The colour tables hold the palette entries nearest to their RGB triples,
// -1 where transparent; the collective's picture carries the third table.
TEST_F(Check_Tree, PalettesAndTheCollectivePicture)
{
    struct Case {
        const int *(*get)();
        std::vector<std::vector<int>> rgb;   // {} transparent
    };
    const std::vector<Case> cases = {
        {Get_Check_Tree_Palette_1, {{0, 0, 0}, {128, 128, 128}, {128, 224, 128}, {}, {255, 255, 255}}},
        {Get_Check_Tree_Palette_2, {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 192}, {}, {255, 255, 255}}},
        {Get_Check_Tree_Palette_3, {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {}, {255, 255, 255}}},
        {Get_Check_Tree_Palette_4,
         {{0, 0, 0}, {128, 128, 0}, {128, 128, 128}, {255, 0, 0}, {}, {255, 255, 0}, {255, 255, 255}}},
        {Get_Selection_List_Palette_A, {{0, 0, 0}, {255, 255, 0}}},
        {Get_Selection_List_Palette_B, {{192, 192, 192}}},
        {Get_Selection_List_Palette_C, {{0, 0, 0}, {0, 0, 255}, {255, 255, 255}}},
        {Get_Selection_List_Palette_D, {{255, 0, 0}, {255, 255, 255}}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const int *table = cases[i].get();
        for (size_t k = 0; k < cases[i].rgb.size(); ++k) {
            const std::vector<int> &c = cases[i].rgb[k];
            EXPECT_EQ(table[k], c.empty() ? -1 : Nearest_Color_Index(c[0], c[1], c[2])) << i << " " << k;
        }
        EXPECT_EQ(cases[i].get(), table);   // built once
    }
    const TreeView_Image *image = Get_Collective_Tree_Image();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->colours, Get_Check_Tree_Palette_3());
    EXPECT_EQ(image->colour_count, 6);
    EXPECT_EQ(image, Get_Check_Tree_Image(TREE_KIND_COLLECTIVE));
    // Its red sum bar: a pixel of entry 3.
    EXPECT_EQ(image->pixels[11 * image->width + 6], 3);
}

}  // namespace
