// The manager's field edits and the imperfection panel: numbers truncated,
// refused at 0 or below, the lists sorted; names with backquotes; folders
// and load cases moved between actions and folders; the group mode beyond
// the allowed list; the hint on "Eigenwert" once per run; the rows table
// typed into by a script (a row added, one deleted); a folder switched to
// splitting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/manager/action_tree.h"
#include "actions/manager/field_edits.h"
#include "actions/manager/object_sheets.h"
#include "actions/manager/property_panels.h"
#include "structure_fixture.h"
#include "tests/test_support.h"

namespace {

using namespace actions_test;

const int LEFT = 512 - 315, TOP = 384 - 265, BOTTOM = TOP + 529;

class Edits : public Structure_Test {
protected:
    void SetUp() override
    {
        Structure_Test::SetUp();
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
        s = Build_Small_Structure();
        Define_Prop_Sheet(LEFT, TOP, LEFT + 629, BOTTOM, 1, 0, "Verwaltung der Einwirkungen", 130, 1);
        Manager_Dialog.origin_x = LEFT + 72;
        Manager_Dialog.origin_y = TOP;
        Define_Action_Panel(LEFT + 72, TOP);
        Define_Folder_Panel(LEFT + 72, TOP);
        Define_Load_Case_Panel(LEFT + 72, TOP);
        Define_Imperfection_Panel(LEFT, TOP);
        Build_Action_Tree(1);
        TreeView_Geometry g{};
        g.x1 = LEFT + 11;
        g.y1 = TOP + 71;
        g.x2 = LEFT + 324;
        g.y2 = BOTTOM - 10;
        g.code = 48;
        g.callback = Action_Tree_Callback;
        activateTreeView(Action_Tree_View, &g);
        Activate_Prop_Sheet();
    }
    void TearDown() override { Structure_Test::TearDown(); }
    void Png(const char *name)
    {
        const std::string png = test_support::Scratch_Dir("field_edits") + "/" + name;
        ASSERT_EQ(Save_Screen_PNG(png.c_str()), 0);
        EXPECT_NE(test_support::Keep_Picture(png, name), "");
    }
    Small_Structure s;
};

TEST_F(Edits, NumbersAreTruncatedRefusedAtZeroAndSorted)
{
    Show_Action_Panel(s.a2);
    // 0.9 truncates to 0, which is no number: refused like 0 itself.
    Action_Panel.number = 0.9;
    Handle_Field_Edit(CODE_ACTION_NUMBER);
    EXPECT_EQ(s.a2->number, 2);
    EXPECT_EQ(Action_Panel.number, 2);
    Action_Panel.number = 7;
    Handle_Field_Edit(CODE_ACTION_NUMBER);
    EXPECT_EQ(s.a2->number, 7);
    Action_Panel.number = 2.9;
    Handle_Field_Edit(CODE_ACTION_NUMBER);
    EXPECT_EQ(s.a2->number, 2);
    s.a1->number = 5;
    Show_Action_Panel(s.a1);
    Action_Panel.number = 3.7;
    Handle_Field_Edit(CODE_ACTION_NUMBER);
    EXPECT_EQ(s.a1->number, 3);
    EXPECT_EQ(Actions.first, s.a2);  // sorted: 2, 3
    EXPECT_EQ(Actions.last, s.a1);
    Show_Load_Case_Panel(s.l3);
    Load_Case_Panel.number = -1;
    Handle_Field_Edit(CODE_LOAD_CASE_NUMBER);
    EXPECT_EQ(s.l3->number, 3);
    EXPECT_EQ(Load_Case_Panel.number, 3);  // the field shows the old value
    Load_Case_Panel.number = 0;
    Handle_Field_Edit(CODE_LOAD_CASE_NUMBER);
    EXPECT_EQ(s.l3->number, 3);
    Load_Case_Panel.number = 10;
    Handle_Field_Edit(CODE_LOAD_CASE_NUMBER);
    EXPECT_EQ(Load_Cases.last, s.l3);
}

TEST_F(Edits, NamesTakeBackquotesForApostrophes)
{
    Show_Action_Panel(s.a1);
    std::snprintf(Action_Panel.name, sizeof Action_Panel.name, "%-24s", "Eigengewicht's");
    Handle_Field_Edit(CODE_ACTION_NAME);
    EXPECT_STREQ(s.a1->name, "Eigengewicht`s          ");
    EXPECT_STREQ(static_cast<TreeView_Item *>(s.a1->tree_item)->text, "1: Eigengewicht`s");
    Show_Folder_Panel(s.f1);
    std::snprintf(Folder_Panel.name, sizeof Folder_Panel.name, "%-31s", "Spur'en");
    Handle_Field_Edit(CODE_FOLDER_NAME);
    EXPECT_STREQ(s.f1->name, "Spur`en                        ");
}

TEST_F(Edits, FoldersAndLoadCasesMoveBetweenActionsAndFolders)
{
    // F2 (inside F1 of A2) to A1: a top folder of A1; L5 inside it follows.
    Show_Folder_Panel(s.f2);
    Folder_Panel.action_choice = 0;
    Handle_Field_Edit(CODE_FOLDER_ACTION);
    EXPECT_EQ(s.f2->action, s.a1);
    EXPECT_EQ(s.f2->parent, nullptr);
    EXPECT_EQ(s.l5->action, s.a1);
    EXPECT_EQ(s.l5->folder, s.f2);
    // Parent chosen by ordinal: F3 under F1 (both of A2).
    Show_Folder_Panel(s.f3);
    Folder_Panel.parent_choice = s.f1->ordinal;
    Handle_Field_Edit(CODE_FOLDER_PARENT);
    EXPECT_EQ(s.f3->parent, s.f1);
    // Switched to splitting: bridge type 0.
    const int kinds[4] = {0, 1, 2, 999};
    const int modes[2] = {1, 2};
    Set_Panel_Choice_Lists(modes, 2, kinds, 4);
    s.f1->bridge_type = 7;
    Show_Folder_Panel(s.f1);
    Folder_Panel.kind_choice = 3;
    Handle_Field_Edit(CODE_FOLDER_KIND);
    EXPECT_EQ(s.f1->kind, FOLDER_SPLIT);
    EXPECT_EQ(s.f1->bridge_type, 0);
    EXPECT_EQ(Manager_Settings.last_folder_kind, FOLDER_SPLIT);
    Folder_Panel.kind_choice = 9;  // beyond the list: kind 0
    Handle_Field_Edit(CODE_FOLDER_KIND);
    EXPECT_EQ(s.f1->kind, 0);
    // A load case without action and back: the action returns, the folder not.
    Show_Load_Case_Panel(s.l4);  // A2, in F1
    Load_Case_Panel.no_action = 1;
    Handle_Field_Edit(CODE_LOAD_CASE_NO_ACTION);
    EXPECT_EQ(s.l4->action, nullptr);
    EXPECT_EQ(s.l4->folder, nullptr);
    EXPECT_EQ(Message_Log().back().title, "Warnung");
    EXPECT_EQ(Load_Case_Panel.action_choice, 1);
    Load_Case_Panel.no_action = 0;
    Handle_Field_Edit(CODE_LOAD_CASE_NO_ACTION);
    EXPECT_EQ(s.l4->action, s.a2);
    EXPECT_EQ(s.l4->folder, nullptr);
    // Group mode beyond the list: 0; the letter group kept as last used.
    Show_Load_Case_Panel(s.l2);
    Load_Case_Panel.group_mode_choice = 5;
    Handle_Field_Edit(CODE_LOAD_CASE_GROUP_MODE);
    EXPECT_EQ(s.l2->group_mode, 0);
    Load_Case_Panel.letter_group = 3;
    Handle_Field_Edit(CODE_LOAD_CASE_LETTER);
    EXPECT_EQ(s.l2->letter_group, 3);
    EXPECT_EQ(Manager_Settings.last_letter_group, 3);
    // Into a folder by ordinal.
    Load_Case_Panel.folder_choice = s.f1->ordinal;
    Handle_Field_Edit(CODE_LOAD_CASE_FOLDER);
    EXPECT_EQ(s.l2->folder, s.f1);
    // Without a current object nothing happens.
    Hide_Object_Sheets();
    Load_Case_Panel.number = 77;
    Handle_Field_Edit(CODE_LOAD_CASE_NUMBER);
    EXPECT_EQ(s.l2->number, 2);
}

TEST_F(Edits, TheImperfectionPanelAndItsRowsTable)
{
    Show_Imperfection_Panel(s.i1);  // eigenvalue, rows 1 / 1.0, 4 / 0.5
    EXPECT_EQ(Current_Imperfection, s.i1);
    EXPECT_EQ(Current_Imperfection_Key(), s.i1->host_key);
    EXPECT_EQ(Inquire_Tabel_Length(Imperfection_Panel.rows_table), 2);
    EXPECT_EQ(ActivState_of_Button_PS(Imperfection_Panel.eigenmode_field), 1);
    Png("imperfection_panel.png");
    // A third row typed into the table's empty line (line 2; the number
    // column at sheet x 492, baselines from 347 every 20).
    const int x = LEFT + 492 + 5, y = TOP + 347 + 40 - 5;
    test_support::Push_Click(x, y);
    Queue_Push({EVENT_MOUSE_MOVE, x, y, 0, ""});
    for (char ch : std::string("6"))
        Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(ch), ""});
    Queue_Push({EVENT_KEY, 0, 0, 13, ""});
    const int code = Edit_Prop_Sheet();
    EXPECT_EQ(code, 47);
    Handle_Field_Edit(code);
    ASSERT_EQ(s.i1->row_count, 3);
    EXPECT_EQ(s.i1->rows[2].load_case_number, 6);
    EXPECT_EQ(s.i1->rows[2].factor, 1.0);
    EXPECT_EQ(s.i1->rows[1].factor, 0.5);
    // The middle row (4 / 0.5, line 1) deleted by typing its number empty:
    // the imperfection keeps 1 / 1.0 and 6 / 1.0, in that order.
    test_support::Push_Click(x, y - 20);
    Queue_Push({EVENT_MOUSE_MOVE, x, y - 20, 0, ""});
    Queue_Push({EVENT_KEY, 0, 0, 8, ""});
    Queue_Push({EVENT_KEY, 0, 0, 13, ""});
    EXPECT_EQ(Edit_Prop_Sheet(), 47);
    Handle_Field_Edit(47);
    ASSERT_EQ(s.i1->row_count, 2);
    EXPECT_EQ(s.i1->rows[0].load_case_number, 1);
    EXPECT_EQ(s.i1->rows[0].factor, 1.0);
    EXPECT_EQ(s.i1->rows[1].load_case_number, 6);
    EXPECT_EQ(s.i1->rows[1].factor, 1.0);
    // Emptied: no rows.
    Destroy_Tabel_Contents(Imperfection_Panel.rows_table);
    Handle_Field_Edit(47);
    EXPECT_EQ(s.i1->row_count, 0);
    EXPECT_EQ(s.i1->rows, nullptr);
    // Type 1 greys the eigenvalue fields and the table; with manager flags
    // 2 only "Eigenwert" can be chosen.
    s.i1->imperfection_type = IMPERFECTION_MANUAL;
    manager_flags = MANAGER_EIGENVALUE_IMPERFECTIONS;
    Show_Imperfection_Panel(s.i1);
    EXPECT_EQ(ActivState_of_Button_PS(Imperfection_Panel.eigenmode_field), -1);
    EXPECT_EQ(ActivState_of_Button_PS(Imperfection_Panel.manual_button), -1);
    EXPECT_EQ(ActivState_of_Button_PS(Imperfection_Panel.eigenvalue_button), 1);
    Png("imperfection_panel_manual.png");
    // The hint on "Eigenwert" once per run.
    Message_Log_Clear();
    for (int i = 0; i < 2; ++i) {
        Imperfection_Panel.imperfection_type = IMPERFECTION_EIGENVALUE;
        Handle_Field_Edit(41);
        Imperfection_Panel.imperfection_type = IMPERFECTION_MANUAL;
        Handle_Field_Edit(41);
    }
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines.front(), "Hinweis zum Imperfektionstyp \"Eigenwert\" bei Stahlbetonnachweisen:");
    Imperfection_Panel.eigenmode = 3.8;
    Handle_Field_Edit(44);
    EXPECT_EQ(s.i1->eigenmode, 3);
    Imperfection_Panel.creep_coefficient = 1.75;
    Handle_Field_Edit(46);
    EXPECT_EQ(s.i1->creep_coefficient, 1.75);
}

}  // namespace
