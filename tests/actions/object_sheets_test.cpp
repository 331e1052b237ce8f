// The object sheets: which widgets of the action, load-case and folder
// panels are editable, shown greyed or hidden under the display norms and
// the manager's args; the current keys and the delete lock; the choice
// lists (every action offered; values read from a file outside their
// lists select nothing); the information panes; the names dialog of the
// letter groups; the allocation boxes.  A PNG of each pane is kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/manager/object_sheets.h"
#include "actions/manager/property_panels.h"
#include "structure_fixture.h"
#include "tests/test_support.h"

namespace {

using namespace actions_test;

const int LEFT = 512 - 315, TOP = 384 - 265;

class Sheets : public Structure_Test {
protected:
    void SetUp() override
    {
        Structure_Test::SetUp();
        Reset_Property_Panels();
        Reset_Object_Sheets();
        Gui_Reset();
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
    }
    void TearDown() override
    {
        Reset_Property_Panels();
        Reset_Object_Sheets();
        Gui_Reset();
        Structure_Test::TearDown();
    }
    // The manager's sheet with the three panels, as the dialog makes it.
    void Open()
    {
        Define_Prop_Sheet(LEFT, TOP, LEFT + 629, TOP + 529, 1, 0, "Verwaltung der Einwirkungen", 130, 1);
        Manager_Dialog.origin_x = LEFT + 72;
        Manager_Dialog.origin_y = TOP;
        Define_Action_Panel(LEFT + 72, TOP);
        Define_Folder_Panel(LEFT + 72, TOP);
        Define_Load_Case_Panel(LEFT + 72, TOP);
        Activate_Prop_Sheet();
    }
    void Png(const char *name)
    {
        const std::string png = test_support::Scratch_Dir("object_sheets") + "/" + name;
        ASSERT_EQ(Save_Screen_PNG(png.c_str()), 0);
        EXPECT_NE(test_support::Keep_Picture(png, name), "");
    }
    static std::vector<int> Categories()
    {
        std::vector<int> a;
        for (int h : Action_Panel.category_buttons)
            a.push_back(ActivState_of_Button_PS(h));
        return a;
    }
    static std::vector<int> Types()
    {
        std::vector<int> a;
        for (int h : Action_Panel.type_buttons)
            a.push_back(ActivState_of_Button_PS(h));
        return a;
    }
    static int A(int handle) { return ActivState_of_Button_PS(handle); }
};

using Acts = std::vector<int>;

TEST_F(Sheets, ActionChoicesFollowTheNormAndTheType)
{
    Small_Structure s = Build_Small_Structure();
    Action_Record *constraint = Add_Action(3, "Zwang", ACTION_CONSTRAINT, PSI_TEMPERATURE);
    struct Case {
        int norm;
        Action_Record *action;
        Acts types, categories;
    } cases[] = {
        // norm 0: categories 1..8 for variable actions, 9..11 for variable and constraint
        {0, s.a2, {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {0, constraint, {1, 1, 1, 1, 1, 1, 1}, {-1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 1}},
        {0, s.a1, {1, 1, 1, 1, 1, 1, 1}, Acts(11, -1)},
        // norm 1: 1, 2, 3, 7, 8, 11 unless permanent or accidental
        {1, s.a1, {1, 1, -1, -1, -1, 1, -1}, Acts(11, -1)},
        {1, s.a2, {1, 1, -1, -1, -1, 1, -1}, {1, 1, 1, -1, -1, -1, 1, 1, -1, -1, 1}},
        {2, s.a2, {1, 1, -1, -1, -1, 1, -1}, Acts(11, -1)},
        {3, s.a2, {1, 1, -1, 1, -1, -1, -1}, Acts(11, -1)},
        {4, s.a2, {1, 1, -1, -1, -1, -1, -1}, Acts(11, -1)},
        // norm 5: types 1, 2, 5, 6 only; the rest untouched (hidden)
        {5, s.a2, {1, 1, 0, 0, 1, 1, 0}, Acts(11, 0)},
    };
    Open();
    for (const Case &c : cases) {
        display_norm = c.norm;
        Set_Action_Choice_Texts(0);
        Show_Action_Panel(c.action);
        EXPECT_EQ(Types(), c.types) << "norm " << c.norm << " action " << c.action->number;
        EXPECT_EQ(Categories(), c.categories) << "norm " << c.norm << " action " << c.action->number;
        EXPECT_EQ(Current_Action, c.action);
        EXPECT_EQ(Current_Action_Key(), c.action->host_key);
        EXPECT_EQ(Current_Load_Case_Key(), -1);
        if (c.norm == 0 && c.action == s.a2)
            Png("action_panel_norm0.png");
        if (c.norm == 5)
            Png("action_panel_norm5.png");
        Hide_Action_Panel();
        EXPECT_EQ(Types(), Acts(7, 0));
        EXPECT_EQ(Current_Action, nullptr);
    }
    // A norm read from a file outside 0..5 keeps the texts and shows the
    // panel under the rules of no norm: types 1, 2 only, nothing crashes.
    display_norm = 7;
    Set_Action_Choice_Texts(0);
    Show_Action_Panel(s.a2);
    EXPECT_EQ(Types(), (Acts{1, 1, -1, -1, -1, -1, -1}));
    Png("action_panel_norm7.png");
}

TEST_F(Sheets, TheDeleteLockFollowsTheFlagsAndTheProtectedKeys)
{
    Small_Structure s = Build_Small_Structure();
    Open();
    Show_Action_Panel(s.a1);
    EXPECT_EQ(Manager_Dialog.delete_lock, 0);
    Manager_Dialog.args.protected_action_key = s.a1->host_key;
    Show_Action_Panel(s.a1);
    EXPECT_EQ(Manager_Dialog.delete_lock, 1);
    Show_Action_Panel(s.a2);
    EXPECT_EQ(Manager_Dialog.delete_lock, 0);
    struct Case {
        int flags;
        int action, load_case, folder;
    } cases[] = {
        {0, 0, 0, 0},
        {ARGS_FIXED_ACTIONS, 1, 0, 0},
        {ARGS_FIXED_LOAD_CASES, 0, 1, 0},
        {ARGS_FIXED_IMPERFECTIONS, 0, 0, 0},
        {ARGS_FIXED_FOLDERS, 0, 0, 1},
    };
    for (const Case &c : cases) {
        Manager_Dialog.args.flags = c.flags;
        Show_Action_Panel(s.a2);
        EXPECT_EQ(Manager_Dialog.delete_lock, c.action) << c.flags;
        Show_Load_Case_Panel(s.l2);
        EXPECT_EQ(Manager_Dialog.delete_lock, c.load_case) << c.flags;
        Show_Folder_Panel(s.f1);
        EXPECT_EQ(Manager_Dialog.delete_lock, c.folder) << c.flags;
    }
    Manager_Dialog.args.flags = 0;
    Manager_Dialog.args.protected_load_case_key = s.l2->host_key;
    Show_Load_Case_Panel(s.l2);
    EXPECT_EQ(Manager_Dialog.delete_lock, 1);
    // The keys: a load case names its action; a folder its action alone.
    EXPECT_EQ(Current_Action_Key(), s.a2->host_key);
    EXPECT_EQ(Current_Load_Case_Key(), s.l2->host_key);
    Show_Folder_Panel(s.f2);
    EXPECT_EQ(Current_Load_Case_Key(), -1);
    EXPECT_EQ(Current_Action_Key(), s.a2->host_key);
    EXPECT_EQ(Current_Folder, s.f2);
    EXPECT_EQ(Current_Load_Case, nullptr);  // showing one kind hides the others
    Show_Load_Case_Panel(s.l6);
    EXPECT_EQ(Current_Action_Key(), -1);
    Show_Manager_Hint();
    EXPECT_EQ(Manager_Dialog.delete_lock, 1);
    EXPECT_EQ(Current_Load_Case_Key(), -1);
    Png("manager_hint.png");
    Show_Unassigned_Folder_Info();
    EXPECT_EQ(Manager_Dialog.delete_lock, 0);
    EXPECT_EQ(Manager_Dialog.unassigned_selected, 1);
    Png("unassigned_info.png");
}

TEST_F(Sheets, LoadCaseWidgetsFollowTheActionTheFolderAndTheMode)
{
    Small_Structure s = Build_Small_Structure();
    Open();
    struct Case {
        const char *what;
        Load_Case_Record *load_case;
        int norm, flags;
        int no_action, action, folder, mode, letters;
    } cases[] = {
        {"alternative, no folder", s.l2, 0, 0, 1, 1, 1, 1, 1},
        {"additive, no folder", s.l1, 0, 0, 1, 1, 1, 1, -1},
        {"in a folder", s.l4, 0, 0, 1, 1, 1, 0, 0},
        {"without action", s.l6, 0, 0, 1, -1, -1, -1, -1},
        {"bridges", s.l2, 5, 0, 1, 1, 1, 0, 0},
        {"current needed, with action", s.l2, 0, ARGS_LOAD_CASE_NEEDS_CURRENT, -1, 1, 1, 1, 1},
        {"current needed, without", s.l6, 0, ARGS_LOAD_CASE_NEEDS_CURRENT, 1, -1, -1, -1, -1},
        {"no folders made", s.l2, 0, ARGS_FIXED_FOLDERS, 1, 1, -1, 1, 1},
    };
    for (const Case &c : cases) {
        display_norm = c.norm;
        Manager_Dialog.args.flags = c.flags;
        Show_Load_Case_Panel(c.load_case);
        const Load_Case_Panel_State &p = Load_Case_Panel;
        EXPECT_EQ(A(p.number_field), 1) << c.what;
        EXPECT_EQ(A(p.no_action_box), c.no_action) << c.what;
        EXPECT_EQ(A(p.action_list), c.action) << c.what;
        EXPECT_EQ(A(p.folder_list), c.folder) << c.what;
        EXPECT_EQ(A(p.group_mode_list), c.mode) << c.what;
        EXPECT_EQ(A(p.letter_buttons[0]), c.letters) << c.what;
        EXPECT_EQ(A(p.letter_buttons[9]), c.letters) << c.what;
        if (c.load_case == s.l4)
            Png("load_case_in_folder.png");
        if (c.load_case == s.l2 && c.norm == 0 && c.flags == 0)
            Png("load_case_panel.png");
    }
    display_norm = 0;
    Manager_Dialog.args.flags = 0;
    // Positions: A2 is the second action; L5's folder F2 has index 2 of
    // A2's folder list; L6 without action gives 0 and the box set.
    Show_Load_Case_Panel(s.l5);
    EXPECT_EQ(Load_Case_Panel.action_choice, 1);
    EXPECT_EQ(Load_Case_Panel.folder_choice, 2);
    EXPECT_EQ(Load_Case_Panel.group_mode_choice, 0);
    Show_Load_Case_Panel(s.l6);
    EXPECT_EQ(Load_Case_Panel.action_choice, 0);
    EXPECT_EQ(Load_Case_Panel.no_action, 1);
    // A letter group read from a file beyond J selects no radio; the record
    // keeps it.  A group mode not allowed shows the first allowed one.
    s.l2->letter_group = 11;
    s.l2->group_mode = 7;
    Show_Load_Case_Panel(s.l2);
    EXPECT_EQ(Load_Case_Panel.letter_group, 11);
    EXPECT_EQ(Load_Case_Panel.group_mode_choice, 0);
    EXPECT_EQ(A(Load_Case_Panel.letter_buttons[0]), -1);  // mode additive shown
    EXPECT_EQ(s.l2->letter_group, 11);
    Png("load_case_letter_11.png");
}

TEST_F(Sheets, TheActionListOffersEveryAction)
{
    for (int i = 1; i <= 200; ++i)
        Add_Action(i, "Einwirkung mit langem Na", ACTION_VARIABLE, PSI_OTHER);
    Load_Case_Record *c = Add_Load_Case(1, "L", Action_At(149), GROUP_ADDITIVE, 1, nullptr);
    Open();
    Show_Load_Case_Panel(c);
    // 200 entries of "%d: " and 24 characters: far beyond 2950 bytes, and
    // still the 150th entry is the 150th action.
    EXPECT_EQ(Stringlist_Count_PS(Load_Case_Panel.action_list), 200);
    EXPECT_EQ(Load_Case_Panel.action_choice, 149);
}

TEST_F(Sheets, FolderWidgetsFollowTheKindAndTheNorm)
{
    Small_Structure s = Build_Small_Structure();
    Open();
    Show_Folder_Panel(s.f1);  // alternative, norm 0
    EXPECT_EQ(A(Folder_Panel.kind_list), 1);
    EXPECT_EQ(A(Folder_Panel.bridge_type_list), 0);
    EXPECT_EQ(Folder_Panel.kind_choice, 1);
    EXPECT_EQ(Folder_Panel.action_choice, 1);
    // The parent list of F1 offers neither F1 nor F2 inside it: F3 only.
    EXPECT_EQ(Stringlist_Count_PS(Folder_Panel.parent_list), 2);
    Show_Folder_Panel(s.f2);
    EXPECT_EQ(Folder_Panel.parent_choice, s.f1->ordinal);
    EXPECT_EQ(Folder_Panel.parent_choice, 1);
    Png("folder_panel.png");
    display_norm = 5;
    Show_Folder_Panel(s.f1);
    EXPECT_EQ(A(Folder_Panel.kind_list), -1);
    EXPECT_EQ(A(Folder_Panel.bridge_type_list), 1);
    // A bridge type read from a file beyond the list selects nothing; the
    // record keeps it.  A kind not allowed shows the first allowed one.
    s.f3->bridge_type = 27;
    Show_Folder_Panel(s.f3);
    EXPECT_EQ(Folder_Panel.bridge_type, -1);
    EXPECT_EQ(s.f3->bridge_type, 27);
    EXPECT_EQ(Folder_Panel.kind_choice, 0);  // 999 is not in 0, 1, 2
    Png("folder_bridge_type_27.png");
    s.f3->bridge_type = -1;
    Show_Folder_Panel(s.f3);
    EXPECT_EQ(Folder_Panel.bridge_type, -1);
    s.f3->bridge_type = 26;
    Show_Folder_Panel(s.f3);
    EXPECT_EQ(Folder_Panel.bridge_type, 26);
}

TEST_F(Sheets, GroupNamesAreTrimmedCutAndKeptOnCancel)
{
    // The field's cut is worked out in the fixed font's 8 n - 3 pixels.
    Gui_Fixed_Metrics_For_Tests(1);
    Set_Group_Name(1, "Alt");
    // The dialog: 386 x 236 around the screen centre, top-left (319, 266).
    const int x1 = 512 - 193, y1 = 384 - 118;
    auto type_into = [&](int row, const std::string &text) {
        test_support::Push_Click(x1 + 45, y1 + 43 + 16 * row + 5);
        Queue_Push({EVENT_MOUSE_MOVE, x1 + 45, y1 + 43 + 16 * row + 5, 0, ""});
        for (char ch : text)
            Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(ch), ""});
        Queue_Push({EVENT_KEY, 0, 0, 13, ""});
    };
    type_into(0, "  Felder neu");
    type_into(2, std::string(40, 'x'));
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, test_support::Scratch_Dir("object_sheets") + "/group_names.png"});
    Queue_Push({EVENT_CODE, 0, 0, 1, ""});
    Edit_Group_Names();
    EXPECT_STREQ(Group_Name_Text(0), "Felder neu");
    EXPECT_STREQ(Group_Name_Text(1), "Alt");
    // "C: " and the name at 8 n - 3 pixels for n characters: 250 pixels
    // hold 31 characters, so 28 of the name.
    EXPECT_EQ(std::string(Group_Name_Text(2)), std::string(28, 'x'));
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    // Cancelled: nothing changes.
    type_into(0, "weg");
    Queue_Push({EVENT_CODE, 0, 0, 2, ""});
    Edit_Group_Names();
    EXPECT_STREQ(Group_Name_Text(0), "Felder neu");
}

TEST_F(Sheets, AllocationBoxesNameTheObject)
{
    Report_Action_Alloc_Failure();
    Report_Folder_Alloc_Failure();
    Report_Imperfection_Alloc_Failure();
    ASSERT_EQ(Message_Log().size(), 3u);
    EXPECT_EQ(Message_Log()[0].title, "Speicherallokierungsfehler");
    EXPECT_EQ(Message_Log_Text(), "Sorry\nEinwirkung kann nicht erzeugt werden\nSorry\nOrdner kann nicht erzeugt "
                                  "werden\nSorry\nImperfektion kann nicht erzeugt werden\n");
}

TEST_F(Sheets, ObjectsReadFromAFileWithValuesBeyondTheirListsShowWithoutHarm)
{
    // Display norm 7, a bridge folder of type 27 and a load case in letter
    // group 11, as a host may set them (a block from a file that holds them
    // is refused).
    Action_Record *traffic = Add_Action(1, "Verkehr", ACTION_VARIABLE, PSI_DWELLINGS);
    Load_Case_Folder_Record *lane = Add_Folder("Spur", FOLDER_BRIDGE, traffic, nullptr);
    lane->bridge_type = 27;
    Add_Load_Case(1, "Feld", traffic, GROUP_ALTERNATIVE, 11, nullptr);
    display_norm = 7;
    ASSERT_EQ(display_norm, 7);
    ASSERT_EQ(Load_Case_Folders.count, 1);
    ASSERT_EQ(Load_Case_Folders.first->bridge_type, 27);
    ASSERT_EQ(Load_Cases.first->letter_group, 11);
    Open();
    Show_Action_Panel(Actions.first);
    EXPECT_EQ(Types(), (Acts{1, 1, -1, -1, -1, -1, -1}));
    Show_Folder_Panel(Load_Case_Folders.first);
    EXPECT_EQ(Folder_Panel.bridge_type, -1);
    EXPECT_EQ(A(Folder_Panel.bridge_type_list), 1);   // kind 2 shows the list, nothing chosen
    Png("read_bridge_type_27.png");
    Show_Load_Case_Panel(Load_Cases.first);
    EXPECT_EQ(Load_Case_Panel.letter_group, 11);
    for (int h : Load_Case_Panel.letter_buttons)
        EXPECT_EQ(A(h), 1);   // alternative mode: the radios offered, none chosen
    Png("read_letter_group_11.png");
    // The values stay as read until the user chooses.
    EXPECT_EQ(Load_Case_Folders.first->bridge_type, 27);
    EXPECT_EQ(Load_Cases.first->letter_group, 11);
    EXPECT_EQ(display_norm, 7);
}

}  // namespace
