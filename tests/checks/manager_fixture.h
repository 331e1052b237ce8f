// A manager sheet for the tests of the design-check manager's tree and
// panels: the sheet with its panels and the tree shown as the manager shows
// them, the catalogue fixture's types, a small set of design checks with
// rules, collectives and generation rules, scripted clicks and PNGs.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "checks/check_catalogue.h"
#include "checks/check_list.h"
#include "checks/manager/check_tree.h"
#include "checks/manager/manager_panels.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/widget_library.h"
#include "tests/test_support.h"

namespace manager_test {

// The bounds are inclusive: the sheet covers x 150 to 849 and y 120 to 579, which is 700 by 460
// pixels.
const int LEFT = 150, TOP = 120, RIGHT = LEFT + 699, BOTTOM = TOP + 459;
// The origin handed to all four panels, here 230 and 120: 80 pixels right of the sheet's left edge
// and level with its top.
const int ORIGIN_X = LEFT + 80, ORIGIN_Y = TOP;
// The code under which the tree reports to the sheet. Open registers it and Click expects it back
// from Edit_Prop_Sheet.
const int TREE_CODE = 48;

// A test first reads the catalogue, then builds checks and hangs rules, collectives and generation
// rules on them, and calls Open last, because the tree is built from the checks that exist at that
// moment. After that it clicks and compares rows or pictures.
class Manager_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
    }
    void TearDown() override { Free_All_Checks(); }

    // The catalogue fixture (types 101, 202, 303) with the pictures of the
    // installation beside it.
    static void Read_Catalogue()
    {
        // The catalogue and the pictures come from two different folders, but the environment
        // variable names only one, so they are copied together into a scratch folder. A failed
        // ASSERT returns from this helper only; the calling test runs on.
        const std::string folder = test_support::Scratch_Dir("manager_catalogue");
        ASSERT_TRUE(test_support::Write_Bytes(
            folder + "/nachweis.def", test_support::Read_Bytes(test_support::Data_Dir() + "/checks/nachweis.def")));
        for (const char *picture : {"nchwlkom.bmp", "nchwrule.bmp"})
            ASSERT_TRUE(test_support::Write_Bytes(
                folder + "/" + picture, test_support::Read_Bytes(test_support::Install_Dir() + "/private/" + picture)));
        setenv("WALL_PRIVATE_DATA", folder.c_str(), 1);
        // What the reader prints is caught and thrown away, to keep it out of the test's output.
        testing::internal::CaptureStdout();
        ASSERT_EQ(Read_Check_Catalogue(), 1);
        testing::internal::GetCapturedStdout();
    }
    // Hands out the catalogue's own record without const, so a change made through it is seen by
    // every check of that type.
    static Check_Type_Record *Type(int id) { return const_cast<Check_Type_Record *>(Find_Check_Type(id)); }

    // The type must not be null, since its options and object kinds are read here. The check keeps
    // the pointer and no copy, so the catalogue has to stay loaded as long as the check is used.
    static Design_Check_Record *Check(int number, const char *name, const Check_Type_Record *type)
    {
        Design_Check_Record *c = New_Design_Check();
        c->number = number;
        Set_Record_Name(c->name, CHECK_NAME_WIDTH, name);
        c->flags = CHECK_ACTIVE;
        c->tree_flags = CHECK_ITEM_OPEN;
        c->type = type;
        // The check starts with the values its type prescribes, for the options here and for the
        // object kinds below.
        for (int i = 0; i < CHECK_OPTION_SLOTS; ++i)
            c->option_value[i] = type->options[i].default_value;
        for (int k = 0; k < OBJECT_KIND_SLOTS; ++k)
            c->object_mode[k] = type->object_kinds[k].default_mode;
        return c;
    }
    static Extremal_Rule_Record *Rule(Design_Check_Record *c, int number, const char *name)
    {
        Extremal_Rule_Record *r = Append_Extremal_Rule(c);
        r->number = number;
        Set_Record_Name(r->name, RULE_NAME_WIDTH, name);
        r->definition = DEFINITION_USER;
        r->rule = r->rule_std = RULE_EUROCODE;
        // The count is raised here by hand, as in the two builders below, so that it agrees with
        // the records hung on the check.
        c->rule_count++;
        return r;
    }
    // A collective with members (load case, psi, gamma).
    static Load_Collective_Record *Collective(Design_Check_Record *c, int number, const char *name,
                                              const std::vector<Collective_Member> &members = {})
    {
        Load_Collective_Record *l = New_Load_Collective(c);
        l->owner = c;
        l->number = number;
        Set_Record_Name(l->name, RULE_NAME_WIDTH, name);
        if (!members.empty()) {
            // The members are copied to an array of their own because the vector may end with the
            // call. Without members this step is left out and the fields stay as
            // New_Load_Collective set them.
            l->members = static_cast<Collective_Member *>(std::calloc(members.size(), sizeof(Collective_Member)));
            for (size_t i = 0; i < members.size(); ++i)
                l->members[i] = members[i];
            l->member_count = static_cast<int>(members.size());
        }
        c->collective_count++;
        return l;
    }
    static Generation_Rule_Record *Generation(Design_Check_Record *c, int number, const char *name, int found)
    {
        Generation_Rule_Record *g = New_Generation_Rule(c);
        g->owner = c;
        g->number = number;
        // Stored as the caller gives it; no generation runs here.
        g->found = found;
        Set_Record_Name(g->name, RULE_NAME_WIDTH, name);
        c->generation_rule_count++;
        return g;
    }

    // The manager's sheet with its four panels and the tree of the checks.
    void Open()
    {
        // The sheet is defined before its panels and the tree, and activated only when all of them
        // are in place.
        Define_Prop_Sheet(LEFT, TOP, RIGHT, BOTTOM, 1, 0, "Verwaltung der Nachweise", 200, 1);
        Build_Check_Panel(ORIGIN_X, ORIGIN_Y);
        Build_Rule_Panel(ORIGIN_X, ORIGIN_Y);
        Build_Collective_Panel(ORIGIN_X, ORIGIN_Y);
        Build_Generation_Panel(ORIGIN_X, ORIGIN_Y);
        // Switched on before the tree is built; the assertion below makes sure that a view came of
        // it.
        Check_Tree_Enabled = 1;
        Build_Checks_Tree(1);
        ASSERT_NE(Check_Tree_View, nullptr);
        TreeView_Geometry g{};
        // The tree takes the left part of the sheet: x 161 to 480 and y 191 to 569, with the
        // centre at 320 and 380 after integer division.
        g.x1 = LEFT + 11;
        g.y1 = TOP + 71;
        g.x2 = LEFT + 330;
        g.y2 = BOTTOM - 10;
        g.cx = g.px = (g.x1 + g.x2) / 2;
        g.cy = g.py = (g.y1 + g.y2) / 2;
        g.code = TREE_CODE;
        g.callback = Check_Tree_Event;
        activateTreeView(Check_Tree_View, &g);
        setTreeViewActivity(Check_Tree_View, 1);
        Activate_Prop_Sheet();
    }
    // A click on a shown item's text (part 0) or box (part 1), served.
    int Click(void *item, int part = 0)
    {
        // Asks the tree where the item lies on the screen, queues a click there and lets the sheet
        // serve it. The sheet returns the tree's code, and updateTreeView then carries the click
        // out and gives the result. The click must be queued before Edit_Prop_Sheet runs, which
        // takes its input from the queue.
        int x = 0, y = 0;
        EXPECT_EQ(TreeView_Item_Point(Check_Tree_View, static_cast<TreeView_Item *>(item), part, &x, &y), 0);
        test_support::Push_Click(x, y);
        const int code = Edit_Prop_Sheet();
        EXPECT_EQ(code, TREE_CODE);
        return updateTreeView(Check_Tree_View, code);
    }
    static std::vector<std::string> Rows()
    {
        // One text per shown row, from top to bottom: the picture number, a blank and the item's
        // text, so a test can compare the whole tree in one go.
        std::vector<std::string> rows;
        for (int i = 0; i < TreeView_Row_Count(Check_Tree_View); ++i) {
            const TreeView_Item *item = TreeView_Row_Item(Check_Tree_View, i);
            rows.push_back(std::to_string(item->picture) + " " + item->text);
        }
        return rows;
    }
    static std::string Selected_Text()
    {
        // With nothing selected the result is an empty text, not a null pointer.
        const TreeView_Item *item = getTreeViewSelection(Check_Tree_View);
        return item ? item->text : "";
    }
    static void Png(const char *name)
    {
        const std::string png = test_support::Scratch_Dir("check_manager") + "/" + name;
        ASSERT_EQ(Save_Screen_PNG(png.c_str()), 0);
        EXPECT_NE(test_support::Keep_Picture(png, name), "");
    }
    // A PNG taken while a modal sheet waits (queued before it); Keep it
    // after the sheet closed.
    static std::string Queue_Png(const char *name)
    {
        // The file does not exist yet when the path is returned. It is written when the sheet's
        // loop reaches the event, so this call has to come before the event that closes the sheet.
        const std::string path = test_support::Scratch_Dir("check_manager_queued") + "/" + name;
        Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, path});
        return path;
    }
    static void Keep(const std::string &path, const char *name)
    {
        EXPECT_NE(test_support::Keep_Picture(path, name), "") << path;
    }
    // The code travels in the fourth field of the event, the same field that carries the answer in
    // Push_Answer.
    static void Push_Code(int code) { Queue_Push({EVENT_CODE, 0, 0, code, ""}); }
    static void Push_Answer(int yes) { Queue_Push({EVENT_ANSWER, 0, 0, yes, ""}); }
};

}  // namespace manager_test
