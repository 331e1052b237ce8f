// The action tree: its items in order with their pictures and flag words,
// the groups only when they have members, the object found again by its
// key, the failure line, the removal of every item, the tree's event
// function opening the sheets (scripted clicks on a shown tree) and the
// view options.  PNGs of the tree and of the options dialog are kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/manager/action_tree.h"
#include "actions/folder_ops.h"
#include "actions/manager/object_sheets.h"
#include "actions/manager/property_panels.h"
#include "structure_fixture.h"
#include "tests/test_support.h"

namespace {

using namespace actions_test;

const int LEFT = 512 - 315, TOP = 384 - 265, BOTTOM = TOP + 529;
const int TREE_CODE = 48;

class Tree : public Structure_Test {
protected:
    void SetUp() override
    {
        Structure_Test::SetUp();
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
    }
    void TearDown() override { Structure_Test::TearDown(); }
    static std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < TreeView_Row_Count(Action_Tree_View); ++i) {
            const TreeView_Item *item = TreeView_Row_Item(Action_Tree_View, i);
            rows.push_back(std::to_string(item->picture) + " " + item->text);
        }
        return rows;
    }
    // The manager's sheet with its panels and the tree shown as the dialog
    // shows it.
    void Open()
    {
        Define_Prop_Sheet(LEFT, TOP, LEFT + 629, BOTTOM, 1, 0, "Verwaltung der Einwirkungen", 130, 1);
        Manager_Dialog.origin_x = LEFT + 72;
        Manager_Dialog.origin_y = TOP;
        Define_Action_Panel(LEFT + 72, TOP);
        Define_Folder_Panel(LEFT + 72, TOP);
        Define_Load_Case_Panel(LEFT + 72, TOP);
        Build_Action_Tree(1);
        ASSERT_NE(Action_Tree_View, nullptr);
        TreeView_Geometry g{};
        g.flags = 0x4AC60 | 0x8000;
        g.x1 = LEFT + 11;
        g.y1 = TOP + 71;
        g.x2 = LEFT + 324;
        g.y2 = BOTTOM - 10;
        g.cx = g.px = (g.x1 + g.x2) / 2;
        g.cy = g.py = (g.y1 + g.y2) / 2;
        g.code = TREE_CODE;
        g.callback = Action_Tree_Callback;
        TreeView_Colours colours{};
        getTreeViewColours(&colours);
        colours.background = Nearest_Color_Index(255, 251, 240);
        setTreeViewColours(&colours);
        activateTreeView(Action_Tree_View, &g);
        setTreeViewActivity(Action_Tree_View, 1);
        Activate_Prop_Sheet();
    }
    int Click(void *item, int part = 0)
    {
        int x = 0, y = 0;
        EXPECT_EQ(TreeView_Item_Point(Action_Tree_View, static_cast<TreeView_Item *>(item), part, &x, &y), 0);
        test_support::Push_Click(x, y);
        int code = Edit_Prop_Sheet();
        EXPECT_EQ(code, TREE_CODE);
        return updateTreeView(Action_Tree_View, code);
    }
    void Png(const char *name)
    {
        const std::string png = test_support::Scratch_Dir("action_tree") + "/" + name;
        ASSERT_EQ(Save_Screen_PNG(png.c_str()), 0);
        EXPECT_NE(test_support::Keep_Picture(png, name), "");
    }
};

TEST_F(Tree, AnEmptyStructureHasTheRootAlone)
{
    Build_Action_Tree(0);
    ASSERT_NE(Action_Tree_View, nullptr);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"3 Gesamte Belastung"}));
    EXPECT_EQ(TreeView_Row_Item(Action_Tree_View, 0)->flags, 0x8002);
}

TEST_F(Tree, ItemsFollowTheListsWithTheirPictures)
{
    Small_Structure s = Build_Small_Structure();
    for (Action_Record *a : {s.a1, s.a2})
        a->tree_flags = TREE_ITEM_OPEN;
    for (Load_Case_Folder_Record *f : {s.f1, s.f2, s.f3})
        f->tree_flags = TREE_ITEM_OPEN;
    s.l3->host_mark = 1;
    Build_Action_Tree(0);
    // Folders (sub-folders before their load cases) come before the
    // action's load cases outside folders; then the two groups.
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"3 Gesamte Belastung", "0 1: Eigengewicht", "1 1: Ausbau", "0 2: Verkehr",
                                        "5 Spuren", "5 Spur 1", "1 5: Spur rechts", "1 4: Spur links", "5 Abschnitte",
                                        "1 2: Feld 1", "9 3: Feld 2", "7 Imperfektionen", "2 1: Schiefstellung",
                                        "8 Lastfälle ohne Nachweis", "4 6: Montage"}));
    EXPECT_EQ(static_cast<TreeView_Item *>(s.a2->tree_item)->flags, TREE_ITEM_OPEN | 0x8000);
    EXPECT_EQ(static_cast<TreeView_Item *>(s.l2->tree_item)->flags, 0x8010);
    EXPECT_EQ(static_cast<TreeView_Item *>(s.i1->tree_item)->object, s.i1);
    // A closed action hides its folders and load cases.
    Remove_Tree_Items(0);
    EXPECT_EQ(s.l5->tree_item, nullptr);
    EXPECT_EQ(s.f2->tree_item, nullptr);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"3 Gesamte Belastung"}));
    s.a2->tree_flags = 0;
    Build_Action_Tree(0);
    EXPECT_EQ(Rows()[3], "0 2: Verkehr");
    EXPECT_EQ(Rows()[4], "7 Imperfektionen");
}

// Freeing the whole structure takes the tree's items off the records first,
// through the hook the tree installed when it was made: no item is left
// pointing at a freed record, the root alone stays.
TEST_F(Tree, FreeingTheStructureTakesTheTreesItemsFirst)
{
    Build_Small_Structure();
    Build_Action_Tree(0);
    ASSERT_GT(TreeView_Row_Count(Action_Tree_View), 1);
    Free_All_Action_Objects();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"3 Gesamte Belastung"}));
}

TEST_F(Tree, TheGroupsComeWithTheirFirstMember)
{
    Add_Action(1, "G", ACTION_PERMANENT, PSI_OTHER);
    Build_Action_Tree(0);
    EXPECT_EQ(TreeView_Row_Count(Action_Tree_View), 2);
    Add_Load_Case(3, "ohne", nullptr, 1, 1, nullptr);
    Remove_Tree_Items(0);
    Build_Action_Tree(0);
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"3 Gesamte Belastung", "0 1: G", "8 Lastfälle ohne Nachweis", "4 3: ohne"}));
}

TEST_F(Tree, TheObjectOfTheRememberedKeyIsShownAgain)
{
    Small_Structure s = Build_Small_Structure();
    // A load case in a folder: found by its key, its action's key set.
    Set_Current_Load_Case_Key(s.l5->host_key);
    Set_Current_Action_Key(-1);
    Build_Action_Tree(1);
    EXPECT_EQ(getTreeViewSelection(Action_Tree_View), s.l5->tree_item);
    EXPECT_EQ(Current_Action_Key(), s.a2->host_key);
    EXPECT_EQ(Current_Load_Case_Key(), s.l5->host_key);
    EXPECT_TRUE(static_cast<TreeView_Item *>(s.f2->tree_item)->flags & TREEVIEW_ITEM_OPEN);  // opened to show it
    // An imperfection: the action key becomes -1.
    Set_Current_Imperfection_Key(s.i1->host_key);
    Set_Current_Action_Key(s.a1->host_key);
    Set_Current_Load_Case_Key(-1);
    Build_Action_Tree(1);
    EXPECT_EQ(getTreeViewSelection(Action_Tree_View), s.i1->tree_item);
    EXPECT_EQ(Current_Action_Key(), -1);
    // A key of an object gone: -1.
    Set_Current_Load_Case_Key(999);
    Build_Action_Tree(1);
    EXPECT_EQ(Current_Load_Case_Key(), -1);
}

TEST_F(Tree, ATreeThatCannotBeMadeSaysSo)
{
    Build_Small_Structure();
    for (int allowed : {0, 1, 2}) {  // the tree, the root, the first action
        Reset_Action_Tree();
        TreeView_Fail_After(allowed);
        testing::internal::CaptureStdout();
        Build_Action_Tree(1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't create EINWTREEROOT\n") << allowed;
        EXPECT_EQ(Action_Tree_View, nullptr);
        TreeView_Fail_After(-1);
    }
}

TEST_F(Tree, ClicksOpenTheSheetOfTheirObject)
{
    Small_Structure s = Build_Small_Structure();
    s.a2->tree_flags = TREE_ITEM_OPEN;
    s.f1->tree_flags = TREE_ITEM_OPEN;
    Open();
    Png("action_tree.png");
    EXPECT_EQ(Click(s.a2->tree_item), 0);
    EXPECT_EQ(Current_Action, s.a2);
    EXPECT_EQ(getTreeViewSelection(Action_Tree_View), s.a2->tree_item);
    Png("action_tree_action.png");
    Click(s.l4->tree_item);
    EXPECT_EQ(Current_Load_Case, s.l4);
    EXPECT_EQ(Current_Action, nullptr);
    Png("action_tree_load_case.png");
    Click(s.f1->tree_item);
    EXPECT_EQ(Current_Folder, s.f1);
    Click(s.l6->tree_item);
    EXPECT_EQ(Current_Load_Case, s.l6);
    Click(s.i1->tree_item);
    EXPECT_EQ(Current_Imperfection, s.i1);
    EXPECT_EQ(Current_Imperfection_Key(), s.i1->host_key);
    // The group of load cases without action shows its pane; the root the hint.
    Click(TreeView_Row_Item(Action_Tree_View, TreeView_Row_Count(Action_Tree_View) - 2));
    EXPECT_EQ(Manager_Dialog.unassigned_selected, 1);
    EXPECT_EQ(Manager_Dialog.delete_lock, 0);
    Png("action_tree_unassigned.png");
    Click(TreeView_Row_Item(Action_Tree_View, 0));
    EXPECT_EQ(Manager_Dialog.unassigned_selected, 0);
    EXPECT_EQ(Manager_Dialog.delete_lock, 1);
    // The box of an open action closes it and keeps the state in tree_flags.
    EXPECT_EQ(Click(s.a2->tree_item, 1), 1);
    EXPECT_EQ(s.a2->tree_flags, 0);
    EXPECT_FALSE(static_cast<TreeView_Item *>(s.a2->tree_item)->flags & TREEVIEW_ITEM_OPEN);
    Png("action_tree_closed.png");
    EXPECT_EQ(Click(s.a2->tree_item, 1), 1);
    EXPECT_EQ(s.a2->tree_flags, TREE_ITEM_OPEN);
    // Keys move the selection through the rows.
    Click(s.a2->tree_item);
    int x = 0, y = 0;
    TreeView_Item_Point(Action_Tree_View, static_cast<TreeView_Item *>(s.a2->tree_item), 0, &x, &y);
    Queue_Push({EVENT_MOUSE_MOVE, x, y, 0, ""});
    Queue_Push({EVENT_KEY, 0, 0, 336, ""});
    EXPECT_EQ(updateTreeView(Action_Tree_View, Edit_Prop_Sheet()), 0);
    EXPECT_EQ(Current_Folder, s.f1);
}

TEST_F(Tree, ViewOptionsSetTheNormOrKeepItOnCancel)
{
    Small_Structure s = Build_Small_Structure();
    Open();
    Show_Action_Panel(s.a2);
    EXPECT_EQ(ActivState_of_Button_PS(Action_Panel.category_buttons[3]), 1);  // norm 0: category 4
    // The dialog: 254 x 189 around the screen centre, top-left (385, 289);
    // its list at (27, 92), 21 characters: its lower step button at x 27 +
    // 176 + 8, below the middle of its line.
    const int x1 = 512 - 127, y1 = 384 - 95;
    const int step_x = x1 + 27 + 8 * 21 + 8 + 8, step_y = y1 + 92 + 14;
    test_support::Push_Click(step_x, step_y);
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, test_support::Scratch_Dir("action_tree") + "/view_options.png"});
    Queue_Push({EVENT_CODE, 0, 0, 1, ""});
    Edit_View_Options();
    EXPECT_EQ(display_norm, 1);
    EXPECT_STREQ(Action_Choice_Texts[7], "- Wohn-, Büroräume");
    EXPECT_EQ(Current_Action, s.a2);
    EXPECT_EQ(ActivState_of_Button_PS(Action_Panel.category_buttons[3]), -1);  // norm 1: category 4 greyed
    Png("action_panel_after_view_options.png");
    test_support::Push_Click(step_x, step_y);
    Queue_Push({EVENT_CODE, 0, 0, 2, ""});
    Edit_View_Options();
    EXPECT_EQ(display_norm, 1);
    // The allowed list of the args: 2 and 5 only, the norm 1 not among them
    // selects the first.
    int norms[2] = {2, 5};
    Manager_Dialog.args.flags = ARGS_DISPLAY_NORM_LIST;
    Manager_Dialog.args.display_norms = norms;
    Manager_Dialog.args.display_norm_count = 2;
    Queue_Push({EVENT_CODE, 0, 0, 1, ""});
    Edit_View_Options();
    EXPECT_EQ(display_norm, 2);
    EXPECT_STREQ(Display_Norm_Text(7), "?????");
}

}  // namespace
