// Scripted runs of the manager dialog with a PNG per state: an empty
// structure filled with new objects and emptied again under display norms
// 0, 2 and 5; the buttons' activity under the host's args as a table of
// cases; tree clicks opening the sheets; "Bearbeitung abbrechen" keeping
// the changes; the notice when design checks exist.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "actions/manager/action_tree.h"
#include "actions/manager/field_edits.h"
#include "actions/manager/manager_commands.h"
#include "actions/manager/manager_dialog.h"
#include "actions/manager/object_sheets.h"
#include "actions/manager/property_panels.h"
#include "structure_fixture.h"
#include "tests/picture_buttons.h"
#include "tests/test_support.h"

namespace {

using namespace actions_test;

int checks = 0;
int Checks() { return checks; }
int No_Snow() { return 0; }

void Code(int code) { Queue_Push({EVENT_CODE, 0, 0, code, ""}); }
void Answer(bool yes) { Queue_Push({EVENT_ANSWER, 0, 0, yes ? 1 : 0, ""}); }
void Type(const std::string &text)
{
    for (char ch : text)
        Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(ch), ""});
    Queue_Push({EVENT_KEY, 0, 0, 13, ""});
}

class Dialog : public Structure_Test {
protected:
    void SetUp() override
    {
        Structure_Test::SetUp();
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
        checks = 0;
        Install_Check_Manager_Hooks(No_Snow, Checks);
        dir = test_support::Scratch_Dir("manager_dialog");
        setenv("WALL_PRIVATE_DATA", (test_support::Install_Dir() + "/private").c_str(), 1);
    }
    void TearDown() override
    {
        Install_Check_Manager_Hooks(nullptr, nullptr);
        unsetenv("WALL_PRIVATE_DATA");
        Structure_Test::TearDown();
    }
    // A picture of the screen at this point of the script, kept under name.
    void Png(const std::string &name)
    {
        Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, dir + "/" + name});
        pictures.push_back(name);
    }
    void Keep_Pictures()
    {
        for (const std::string &name : pictures)
            EXPECT_NE(test_support::Keep_Picture(dir + "/" + name, name), "") << name;
    }
    std::string dir;
    std::vector<std::string> pictures;
};

TEST_F(Dialog, AnEmptyStructureIsFilledAndEmptiedUnderThreeNorms)
{
    for (int norm : {0, 2, 5}) {
        Free_All_Action_Objects();
        Reset_Action_Tree();
        display_norm = norm;
        const std::string n = std::to_string(norm);
        Png("manager_empty_norm" + n + ".png");
        Code(CODE_NEW_ACTION);
        Type("Eigengewicht");   // the name field has the focus
        Png("manager_action_norm" + n + ".png");
        Code(CODE_NEW_FOLDER);
        Code(CODE_NEW_LOAD_CASE);  // into the folder just shown
        Png("manager_load_case_norm" + n + ".png");
        Code(CODE_NEW_IMPERFECTION);
        Png("manager_imperfection_norm" + n + ".png");
        Code(CODE_DELETE);  // the imperfection
        Answer(true);
        Code(CODE_FINISH);
        Action_Manager_Args args = Default_Manager_Args();
        EXPECT_EQ(Manage_Actions(&args), 1) << norm;
        ASSERT_EQ(Actions.count, 1) << norm;
        EXPECT_STREQ(Actions.first->name, "Eigengewicht            ");
        ASSERT_EQ(Load_Case_Folders.count, 1);
        EXPECT_EQ(Load_Case_Folders.first->kind, norm == 5 ? FOLDER_BRIDGE : FOLDER_ADDITIVE);
        ASSERT_EQ(Load_Cases.count, 1);
        EXPECT_EQ(Load_Cases.first->folder, Load_Case_Folders.first);
        EXPECT_EQ(Imperfections.count, 0);
        // The args receive the current keys: the hint after the deleted
        // imperfection leaves none.
        EXPECT_EQ(args.current_imperfection_key, -1);
        EXPECT_EQ(Prop_Sheet_Depth(), 0);
    }
    Keep_Pictures();
}

// Every button of the bar shows its own picture (its place in the strip
// Einwbuts.bmp, taken as its coloured layout) and has its tooltip; the
// import button too when the host sets its callback.  The buttons are read
// while the manager waits for its first event.
std::vector<PS_Button_State> bar_buttons;
int Record_Bar_Buttons()
{
    std::vector<PS_Button_State> now = Prop_Sheet_Buttons();
    for (const PS_Button_State &b : now)
        if (b.code == CODE_FINISH && bar_buttons.empty())
            bar_buttons = now;
    return 0;
}
void No_Import() {}

TEST_F(Dialog, EveryButtonShowsItsPictureAndItsTooltip)
{
    Build_Small_Structure();
    Manager_Settings.import_callback = No_Import;
    bar_buttons.clear();
    Set_CallSometimesFunc_to_PS(Record_Bar_Buttons);
    Png("manager_buttons.png");
    Code(CODE_FINISH);
    EXPECT_EQ(Manage_Actions_Default(), 1);
    Set_CallSometimesFunc_to_PS(nullptr);
    Manager_Settings.import_callback = nullptr;
    std::vector<PS_Button_State> bar;
    for (const PS_Button_State &b : bar_buttons)
        if (b.y1 == bar_buttons.front().y1)
            bar.push_back(b);
    ASSERT_EQ(bar.size(), 16u);
    test_support::Expect_Picture_Buttons(bar);
    Keep_Pictures();
}

TEST_F(Dialog, ButtonsObeyTheHostsArgs)
{
    struct Case {
        const char *what;
        int flags;
        int code;
        int actions, load_cases, imperfections, folders;
    } cases[] = {
        {"free", 0, CODE_NEW_ACTION, 1, 0, 0, 0},
        {"fixed actions", ARGS_FIXED_ACTIONS, CODE_NEW_ACTION, 0, 0, 0, 0},
        {"fixed load cases", ARGS_FIXED_LOAD_CASES, CODE_NEW_LOAD_CASE, 0, 0, 0, 0},
        {"load case needs a current object", ARGS_LOAD_CASE_NEEDS_CURRENT, CODE_NEW_LOAD_CASE, 0, 0, 0, 0},
        {"free load case", 0, CODE_NEW_LOAD_CASE, 0, 1, 0, 0},
        {"fixed imperfections", ARGS_FIXED_IMPERFECTIONS, CODE_NEW_IMPERFECTION, 0, 0, 0, 0},
        {"fixed folders", ARGS_FIXED_FOLDERS, CODE_NEW_FOLDER, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        Free_All_Action_Objects();
        Code(c.code);
        Code(CODE_FINISH);
        Action_Manager_Args args = Default_Manager_Args();
        args.flags = c.flags;
        EXPECT_EQ(Manage_Actions(&args), 1) << c.what;
        EXPECT_EQ(Actions.count, c.actions) << c.what;
        EXPECT_EQ(Load_Cases.count, c.load_cases) << c.what;
        EXPECT_EQ(Imperfections.count, c.imperfections) << c.what;
        EXPECT_EQ(Load_Case_Folders.count, c.folders) << c.what;
    }
    // Protected keys: the protected action cannot be deleted.
    Free_All_Action_Objects();
    Small_Structure s = Build_Small_Structure();
    Action_Manager_Args args = Default_Manager_Args();
    args.flags = ARGS_PROTECTED_KEYS;
    args.protected_action_key = s.a1->host_key;
    args.current_action_key = s.a1->host_key;
    Code(CODE_DELETE);  // inactive: passed over
    Code(CODE_CANCEL);
    EXPECT_EQ(Manage_Actions(&args), 0);
    EXPECT_EQ(Actions.count, 2);
    // The allowed display norms: the norm is put into the list.
    int norms[2] = {2, 5};
    args = Default_Manager_Args();
    args.flags = ARGS_DISPLAY_NORM_LIST;
    args.display_norms = norms;
    args.display_norm_count = 2;
    display_norm = 0;
    Code(CODE_FINISH);
    Manage_Actions(&args);
    EXPECT_EQ(display_norm, 2);
}

TEST_F(Dialog, TreeClicksOpenSheetsAndCancelKeepsTheChanges)
{
    Small_Structure s = Build_Small_Structure();
    s.a2->tree_flags = TREE_ITEM_OPEN;
    s.f1->tree_flags = TREE_ITEM_OPEN;
    checks = 3;   // the notice on existing design checks
    // The sheet's top-left corner (197, 119): the tree's rows from
    // (208, 192); row r in the middle at y 192 + 2 + 16 r + 8 (minus 2 for
    // the rectangle's top at 190): rows root, A1, A2, F1, F2, L4 ...
    const int tree_left = 197 + 11, tree_top = 119 + 71;
    auto row_point = [&](int row, int depth, int *x, int *y) {
        *x = tree_left + 4 + 16 * depth + 30;
        *y = tree_top + 2 + 16 * row + 8;
    };
    Png("manager_checks_notice.png");
    int x = 0, y = 0;
    row_point(3, 2, &x, &y);  // F1
    test_support::Push_Click(x, y);
    Png("manager_folder_clicked.png");
    row_point(5, 3, &x, &y);  // L4 in F1 (F2 closed)
    test_support::Push_Click(x, y);
    Png("manager_load_case_clicked.png");
    Code(CODE_NEW_ACTION);
    Code(CODE_CANCEL);
    Action_Manager_Args args = Default_Manager_Args();
    args.current_action_key = 77;
    EXPECT_EQ(Manage_Actions(&args), 0);
    EXPECT_EQ(Actions.count, 3);                // kept
    EXPECT_EQ(args.current_action_key, 77);     // untouched on cancel
    Keep_Pictures();
}

TEST_F(Dialog, TheButtonsOpenTheirDialogs)
{
    Build_Small_Structure();
    // Each dialog is pictured once drawn, then closed: the checks and the
    // overview with the window's close, the others with their break button.
    Code(CODE_CHECK);
    Png("manager_checks.png");
    Queue_Push({EVENT_CLOSE, 0, 0, 0, ""});
    Code(CODE_OVERVIEW);
    Png("manager_overview.png");
    Queue_Push({EVENT_CLOSE, 0, 0, 0, ""});
    Code(CODE_RENUMBER);
    Png("manager_renumber.png");
    Code(2);
    Code(CODE_VIEW_OPTIONS);
    Png("manager_view_options.png");
    Code(2);
    Code(CODE_GROUP_NAMES);
    Png("manager_group_names.png");
    Code(2);
    Code(CODE_SCHEMES);
    Png("manager_schemes.png");
    Code(500);
    Code(CODE_FINISH);
    EXPECT_EQ(Manage_Actions_Default(), 1);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    EXPECT_EQ(Queue_Size(), 0);
    EXPECT_EQ(Actions.count, 2);
    Keep_Pictures();
}

}  // namespace
