// The manager's commands: the activity of the buttons as a table of args
// and current objects; new actions, load cases, folders and imperfections
// with their presets and places; the delete command with its questions;
// the group of load cases without action deleted without a question.  PNGs
// of the sheet after the commands are kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/manager/action_tree.h"
#include "actions/manager/manager_commands.h"
#include "actions/manager/object_sheets.h"
#include "actions/manager/property_panels.h"
#include "structure_fixture.h"
#include "tests/test_support.h"

namespace {

using namespace actions_test;

const int LEFT = 512 - 315, TOP = 384 - 265, BOTTOM = TOP + 529;

int Patterns(int key) { return key == 2 ? 3 : 0; }

class Commands : public Structure_Test {
protected:
    void SetUp() override
    {
        Structure_Test::SetUp();
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
        Define_Prop_Sheet(LEFT, TOP, LEFT + 629, BOTTOM, 1, 0, "Verwaltung der Einwirkungen", 130, 1);
        Manager_Dialog.origin_x = LEFT + 72;
        Manager_Dialog.origin_y = TOP;
        Define_Action_Panel(LEFT + 72, TOP);
        Define_Folder_Panel(LEFT + 72, TOP);
        Define_Load_Case_Panel(LEFT + 72, TOP);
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
        const std::string png = test_support::Scratch_Dir("commands") + "/" + name;
        ASSERT_EQ(Save_Screen_PNG(png.c_str()), 0);
        EXPECT_NE(test_support::Keep_Picture(png, name), "");
    }
};

TEST_F(Commands, ButtonsFollowTheArgsAndTheCurrentObject)
{
    Small_Structure s = Build_Small_Structure();
    struct Case {
        const char *what;
        int flags;
        Action_Record *action;
        Load_Case_Record *load_case;
        int schemes, new_action, new_folder, new_load_case, new_imperfection;
    } cases[] = {
        {"nothing forbidden", 0, nullptr, nullptr, 1, 1, 1, 1, 1},
        {"no schemes", ARGS_NO_SCHEMES, nullptr, nullptr, -1, 1, 1, 1, 1},
        {"fixed actions", ARGS_FIXED_ACTIONS, nullptr, nullptr, 1, -1, 1, 1, 1},
        {"fixed load cases", ARGS_FIXED_LOAD_CASES, s.a1, nullptr, 1, 1, 1, -1, 1},
        {"fixed imperfections", ARGS_FIXED_IMPERFECTIONS, nullptr, nullptr, 1, 1, 1, 1, -1},
        {"fixed folders", ARGS_FIXED_FOLDERS, nullptr, nullptr, 1, 1, -1, 1, 1},
        {"load case needs current, none", ARGS_LOAD_CASE_NEEDS_CURRENT, nullptr, nullptr, 1, 1, 1, -1, 1},
        {"load case needs current, action", ARGS_LOAD_CASE_NEEDS_CURRENT, s.a1, nullptr, 1, 1, 1, 1, 1},
        {"load case needs current, load case", ARGS_LOAD_CASE_NEEDS_CURRENT, nullptr, s.l2, 1, 1, 1, 1, 1},
    };
    for (const Case &c : cases) {
        Manager_Dialog.args.flags = c.flags;
        if (c.action)
            Show_Action_Panel(c.action);
        else if (c.load_case)
            Show_Load_Case_Panel(c.load_case);
        else
            Show_Manager_Hint();
        EXPECT_EQ(Manager_Button_Activity(CODE_SCHEMES), c.schemes) << c.what;
        EXPECT_EQ(Manager_Button_Activity(CODE_NEW_ACTION), c.new_action) << c.what;
        EXPECT_EQ(Manager_Button_Activity(CODE_NEW_FOLDER), c.new_folder) << c.what;
        EXPECT_EQ(Manager_Button_Activity(CODE_NEW_LOAD_CASE), c.new_load_case) << c.what;
        EXPECT_EQ(Manager_Button_Activity(CODE_NEW_IMPERFECTION), c.new_imperfection) << c.what;
    }
    // Delete follows the lock: with bit 2 a shown load case cannot go.
    Manager_Dialog.args.flags = ARGS_FIXED_LOAD_CASES;
    Show_Load_Case_Panel(s.l2);
    EXPECT_EQ(Manager_Button_Activity(CODE_DELETE), -1);
    Show_Action_Panel(s.a1);
    EXPECT_EQ(Manager_Button_Activity(CODE_DELETE), 1);
    // No imperfections offered; annotations by kind; the import button only
    // with a callback; view options need two norms.
    manager_flags = 0;
    EXPECT_EQ(Manager_Button_Activity(CODE_NEW_IMPERFECTION), -1);
    EXPECT_EQ(Manager_Button_Activity(CODE_ANNOTATION), -1);
    Set_Annotation_Permissions(1, 0, 0, 0);
    EXPECT_EQ(Manager_Button_Activity(CODE_ANNOTATION), 1);
    EXPECT_EQ(Manager_Button_Activity(CODE_IMPORT), 0);
    int one[1] = {2};
    Manager_Dialog.args.flags = ARGS_DISPLAY_NORM_LIST;
    Manager_Dialog.args.display_norms = one;
    Manager_Dialog.args.display_norm_count = 1;
    EXPECT_EQ(Manager_Button_Activity(CODE_VIEW_OPTIONS), -1);
    Manager_Dialog.args = Default_Manager_Args();
    EXPECT_EQ(Manager_Button_Activity(CODE_VIEW_OPTIONS), 1);
    EXPECT_EQ(Manager_Button_Activity(CODE_CHECK), 1);
    EXPECT_EQ(Manager_Button_Activity(CODE_RENUMBER), 1);
    Free_All_Action_Objects();
    EXPECT_EQ(Manager_Button_Activity(CODE_CHECK), -1);
    EXPECT_EQ(Manager_Button_Activity(CODE_OVERVIEW), -1);
    EXPECT_EQ(Manager_Button_Activity(CODE_RENUMBER), -1);
}

TEST_F(Commands, NewObjectsTakeTheirPresetsAndPlaces)
{
    Action_Record *a1 = New_Action_Command();
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->number, 1);
    EXPECT_EQ(a1->host_key, 1);
    EXPECT_STREQ(a1->name, "neue Einwirkung         ");
    EXPECT_EQ(a1->type_code, ACTION_PERMANENT);  // the only action
    EXPECT_EQ(a1->psi_category, PSI_OTHER);
    EXPECT_EQ(Current_Action, a1);
    EXPECT_EQ(getTreeViewSelection(Action_Tree_View), a1->tree_item);
    // The name field has the focus: the next wait edits it.
    for (char ch : std::string("Eigengewicht"))
        Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(ch), ""});
    Queue_Push({EVENT_KEY, 0, 0, 13, ""});
    EXPECT_EQ(Edit_Prop_Sheet(), CODE_ACTION_NAME);
    EXPECT_STREQ(Action_Panel.name, "Eigengewicht            ");
    Manager_Settings.last_category = PSI_SNOW;
    Action_Record *a2 = New_Action_Command();
    EXPECT_EQ(a2->number, 2);
    EXPECT_EQ(a2->type_code, ACTION_VARIABLE);
    EXPECT_EQ(a2->psi_category, PSI_SNOW);
    Png("new_action.png");
    // A folder while the action is current: under the action, no parent.
    Load_Case_Folder_Record *f = New_Folder_Command();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->action, a2);
    EXPECT_EQ(f->parent, nullptr);
    EXPECT_EQ(f->kind, FOLDER_ADDITIVE);
    EXPECT_STREQ(f->name, "Ordner für Lastfälle           ");
    EXPECT_EQ(Current_Folder, f);
    // A load case while the folder is current lands in it.
    Manager_Settings.last_group_mode = GROUP_ALTERNATIVE;
    Manager_Settings.last_letter_group = 4;
    Load_Case_Record *c = New_Load_Case_Command();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->folder, f);
    EXPECT_EQ(c->action, a2);
    EXPECT_EQ(c->number, 1);
    EXPECT_EQ(c->group_mode, GROUP_ALTERNATIVE);
    EXPECT_EQ(c->letter_group, 4);
    EXPECT_EQ(Current_Action_Key(), a2->host_key);
    Png("new_load_case.png");
    // A folder while a load case inside a folder is current: a sub-folder.
    display_norm = 5;
    Load_Case_Folder_Record *g = New_Folder_Command();
    EXPECT_EQ(g->parent, f);
    EXPECT_EQ(g->action, a2);
    EXPECT_EQ(g->kind, FOLDER_BRIDGE);  // bridges: every new folder
    display_norm = 0;
    // A mode not allowed gives the first allowed one and letter 1.
    Manager_Settings.last_group_mode = 999;
    Load_Case_Record *d = New_Load_Case_Command();
    EXPECT_EQ(d->group_mode, GROUP_ADDITIVE);
    EXPECT_EQ(d->letter_group, 1);
    EXPECT_EQ(d->number, 2);
    Imperfection_Record *m = New_Imperfection_Command();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->number, 1);
    EXPECT_EQ(m->imperfection_type, IMPERFECTION_MANUAL);
    EXPECT_EQ(m->creep_coefficient, 2.5);
    EXPECT_EQ(m->eigenmode, 1);
    EXPECT_EQ(Current_Imperfection, m);
    EXPECT_EQ(Current_Imperfection_Key(), m->host_key);
}

TEST_F(Commands, AFolderNeedsAnAction)
{
    EXPECT_EQ(New_Folder_Command(), nullptr);
    EXPECT_EQ(Message_Log_Text(), "Erzeugen Sie bitte zunächst eine Einwirkung\n");
    EXPECT_EQ(Load_Case_Folders.count, 0);
}

TEST_F(Commands, DeletingAnActionKeepsItsLoadCases)
{
    Small_Structure s = Build_Small_Structure();
    Refresh_Action_Tree(nullptr);
    Show_Action_Panel(s.a2);
    Queue_Push({EVENT_ANSWER, 0, 0, 0, ""});
    actions::Delete_Current_Object();  // no: nothing goes
    EXPECT_EQ(Actions.count, 2);
    Queue_Push({EVENT_ANSWER, 0, 0, 1, ""});
    actions::Delete_Current_Object();
    EXPECT_EQ(Message_Log().back().lines, (std::vector<std::string>{"aktuelle Einwirkung löschen?"}));
    EXPECT_EQ(Actions.count, 1);
    EXPECT_EQ(Load_Case_Folders.count, 0);
    // L2 .. L5 (the action's, in folders or not) survive without action.
    EXPECT_EQ(Load_Cases.count, 6);
    for (Load_Case_Record *c : {s.l2, s.l3, s.l4, s.l5}) {
        EXPECT_EQ(c->action, nullptr);
        EXPECT_EQ(c->folder, nullptr);
    }
    // The previous action is shown now.
    EXPECT_EQ(Current_Action, s.a1);
    EXPECT_EQ(getTreeViewSelection(Action_Tree_View), s.a1->tree_item);
    Png("deleted_action.png");
    // The group of load cases without action goes without a question.
    Message_Log_Clear();
    Manager_Dialog.unassigned_selected = 0;
    Show_Unassigned_Folder_Info();
    actions::Delete_Current_Object();
    EXPECT_TRUE(Message_Log().empty());
    EXPECT_EQ(Load_Cases.count, 1);
    EXPECT_EQ(Load_Cases.first, s.l1);
    EXPECT_EQ(Manager_Dialog.unassigned_selected, 0);
}

TEST_F(Commands, DeletingAFolderTakesItsContents)
{
    Small_Structure s = Build_Small_Structure();
    Refresh_Action_Tree(nullptr);
    Show_Folder_Panel(s.f1);
    Queue_Push({EVENT_ANSWER, 0, 0, 1, ""});
    actions::Delete_Current_Object();
    EXPECT_EQ(Message_Log().back().lines,
              (std::vector<std::string>{"aktuellen Lastfallordner inklusive", "aller hierzu gehörenden Unterordner",
                                        "und Lastfälle löschen?"}));
    EXPECT_EQ(Message_Log().back().symbol, 2);
    EXPECT_EQ(Load_Case_Folders.count, 1);  // F3 stays
    EXPECT_EQ(Load_Cases.count, 4);         // L4 in F1 and L5 in F2 went
    EXPECT_EQ(Current_Folder, s.f3);
}

TEST_F(Commands, DeletingALoadCaseAsksAsItsPatternsNeed)
{
    Small_Structure s = Build_Small_Structure();
    Refresh_Action_Tree(nullptr);
    // Without a pattern callback: the warning question.
    Show_Load_Case_Panel(s.l3);
    Queue_Push({EVENT_ANSWER, 0, 0, 1, ""});
    actions::Delete_Current_Object();
    EXPECT_EQ(Message_Log().back().title, "Warnung");
    EXPECT_EQ(Message_Log().back().lines.back(), "mitgelöscht!");
    EXPECT_EQ(Load_Cases.count, 5);
    EXPECT_EQ(Current_Load_Case, s.l4);  // the next one
    // With a callback and no patterns: a plain question.
    Set_Load_Pattern_Callback(Patterns);
    Refresh_Pattern_Counts();
    Queue_Push({EVENT_ANSWER, 0, 0, 0, ""});
    actions::Delete_Current_Object();
    EXPECT_EQ(Message_Log().back().title, "Nachfrage");
    EXPECT_EQ(Load_Cases.count, 5);
    // With patterns (L2 has key 2: three): the warning sheet, whose second
    // button deletes.
    Show_Load_Case_Panel(s.l2);
    Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, test_support::Scratch_Dir("commands") + "/pattern_warning.png"});
    Queue_Push({EVENT_CODE, 0, 0, 1, ""});
    actions::Delete_Current_Object();
    EXPECT_EQ(Load_Cases.count, 5);
    Queue_Push({EVENT_CODE, 0, 0, 2, ""});
    actions::Delete_Current_Object();
    EXPECT_EQ(Load_Cases.count, 4);
    EXPECT_EQ(Prop_Sheet_Depth(), 1);
    Set_Load_Pattern_Callback(nullptr);
    // The last imperfection: the start hint follows.
    Current_Imperfection = s.i1;
    Current_Load_Case = nullptr;
    Hide_Object_Sheets();
    Current_Imperfection = s.i1;
    Queue_Push({EVENT_ANSWER, 0, 0, 1, ""});
    actions::Delete_Current_Object();
    EXPECT_EQ(Imperfections.count, 0);
    EXPECT_EQ(Manager_Dialog.delete_lock, 1);
}

}  // namespace
