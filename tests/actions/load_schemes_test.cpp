// Saved load schemes: saving into a missing catalogue, loading (an
// imperfection type the host forbids dropped), renaming to a longer name
// with the next entry intact, deleting the only entry, 40 entries, a line
// without version, and a table of damaged catalogues and blocks, each read
// without harm and, when damaged, leaving the current structure as it was;
// the dialog "Import / Export" driven by a script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "actions/manager/load_schemes.h"
#include "actions/manager/object_sheets.h"
#include "actions/manager/property_panels.h"
#include "structure_fixture.h"
#include "tests/test_support.h"

namespace {

using namespace actions_test;

class Schemes : public Structure_Test {
protected:
    void SetUp() override
    {
        Structure_Test::SetUp();
        Init_Grafik_Mode();
        test_support::Fail_On_Dry_Queue();
        dir = test_support::Scratch_Dir("load_schemes");
        setenv("DRAM", dir.c_str(), 1);
        file = dir + "/Einwirk.def";
    }
    void TearDown() override
    {
        unsetenv("DRAM");
        Reset_Load_Schemes();
        Gui_Reset();
        Structure_Test::TearDown();
    }
    std::string dir, file;
};

// The block of the current structure, embedded.
std::string Embedded_Block()
{
    Set_Embedded_Actions_Mode(1, 7);
    std::string b = Written_Block();
    Set_Embedded_Actions_Mode(0, 0);
    return b;
}

TEST_F(Schemes, SavingIntoAMissingCatalogueMakesIt)
{
    Build_Small_Structure();
    const std::string block = Embedded_Block();
    EXPECT_EQ(Read_Scheme_Catalogue(), 0);
    ASSERT_EQ(Save_Load_Scheme("  Haus  "), 0);
    EXPECT_EQ(test_support::Read_Bytes(file), "\n#0 7 «Haus»\n" + block);
    ASSERT_EQ(Read_Scheme_Catalogue(), 1);
    EXPECT_EQ(Scheme_Catalogue[0].number, 0);
    EXPECT_EQ(Scheme_Catalogue[0].version, 7);
    EXPECT_STREQ(Scheme_Catalogue[0].name, "Haus");
    EXPECT_EQ(Scheme_Catalogue[0].position, 2);
    // An empty or blank name is refused with the box.
    EXPECT_EQ(Save_Load_Scheme("   "), 1);
    EXPECT_EQ(Message_Log_Text(), "Bitte wählen Sie eine lesbare Bezeichnung.\n");
    // Without DRAM: no catalogue, nothing saved.
    unsetenv("DRAM");
    EXPECT_EQ(Read_Scheme_Catalogue(), 0);
    EXPECT_EQ(Save_Load_Scheme("Haus"), 2);
    EXPECT_EQ(Scheme_Folder_File("Einwirk.def"), "");
}

TEST_F(Schemes, LoadingReplacesTheStructureAndDropsForbiddenImperfections)
{
    Small_Structure s = Build_Small_Structure();
    Add_Imperfection(2, "Vorkrümmung", IMPERFECTION_MANUAL);
    const std::string block = Embedded_Block();
    ASSERT_EQ(Save_Load_Scheme("Haus"), 0);
    Read_Scheme_Catalogue();
    Free_All_Action_Objects();
    Add_Action(9, "anderes", ACTION_PERMANENT, PSI_OTHER);
    manager_flags = MANAGER_MANUAL_IMPERFECTIONS;   // "Eigenwert" forbidden
    ASSERT_EQ(Load_Load_Scheme(0), 0);
    EXPECT_EQ(Actions.count, 2);
    EXPECT_EQ(Load_Cases.count, 6);
    EXPECT_EQ(Load_Case_Folders.count, 3);
    ASSERT_EQ(Imperfections.count, 1);
    EXPECT_STREQ(Imperfections.first->name, "Vorkrümmung             ");
    EXPECT_STREQ(Group_Name_Text(0), "Felder");
    // With both types allowed the scheme comes back as saved.
    manager_flags = 3;
    ASSERT_EQ(Load_Load_Scheme(0), 0);
    EXPECT_EQ(Embedded_Block(), block);
    (void)s;
    EXPECT_EQ(Load_Load_Scheme(5), 2);
}

TEST_F(Schemes, RenamingToALongerNameKeepsTheNextEntry)
{
    Build_Small_Structure();
    ASSERT_EQ(Save_Load_Scheme("A"), 0);
    Read_Scheme_Catalogue();
    Free_All_Action_Objects();
    Add_Action(1, "zweites", ACTION_PERMANENT, PSI_OTHER);
    const std::string second = Embedded_Block();
    ASSERT_EQ(Save_Load_Scheme("B"), 0);
    Read_Scheme_Catalogue();
    ASSERT_EQ(Scheme_Count, 2);
    ASSERT_EQ(Rename_Load_Scheme(0, "ein viel längerer Name für A"), 0);
    ASSERT_EQ(Read_Scheme_Catalogue(), 2);
    EXPECT_STREQ(Scheme_Catalogue[0].name, "ein viel längerer Name für A");
    EXPECT_EQ(Scheme_Catalogue[0].version, 7);
    EXPECT_STREQ(Scheme_Catalogue[1].name, "B");
    EXPECT_EQ(Scheme_Catalogue[1].number, 1);
    ASSERT_EQ(Load_Load_Scheme(1), 0);
    EXPECT_EQ(Embedded_Block(), second);
    ASSERT_EQ(Load_Load_Scheme(0), 0);
    EXPECT_EQ(Actions.count, 2);
    EXPECT_EQ(Rename_Load_Scheme(0, "  "), 1);
    EXPECT_EQ(Rename_Load_Scheme(7, "X"), 1);
}

TEST_F(Schemes, DeletingTheOnlyEntryLeavesTheTextBeforeIt)
{
    Build_Small_Structure();
    ASSERT_EQ(Save_Load_Scheme("A"), 0);
    Read_Scheme_Catalogue();
    ASSERT_EQ(Delete_Load_Scheme(0), 0);
    EXPECT_EQ(test_support::Read_Bytes(file), "\n");
    EXPECT_EQ(Scheme_Count, 0);
    EXPECT_EQ(Delete_Load_Scheme(0), 1);
}

TEST_F(Schemes, FortyEntriesShowThirtyThreeAndTheNextIsNumbered33)
{
    std::string text = "Kopfzeile\n";
    for (int i = 0; i < 40; ++i)
        text += "#" + std::to_string(i) + " 7 «S" + std::to_string(i) +
                "»\n 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n -1\n -1\n";
    ASSERT_TRUE(test_support::Write_Bytes(file, text));
    ASSERT_EQ(Read_Scheme_Catalogue(), 33);
    EXPECT_STREQ(Scheme_Catalogue[32].name, "S32");
    Add_Action(1, "A", ACTION_PERMANENT, PSI_OTHER);
    ASSERT_EQ(Save_Load_Scheme("neu"), 0);
    const std::string bytes = test_support::Read_Bytes(file);
    EXPECT_EQ(bytes.compare(0, text.size(), text), 0);  // the old text kept before it
    EXPECT_NE(bytes.find("\n#33 7 «neu»\n"), std::string::npos);
    // Deleting entry 32 takes its lines up to the "#" of entry 33, which the
    // catalogue does not list.
    ASSERT_EQ(Read_Scheme_Catalogue(), 33);
    ASSERT_EQ(Delete_Load_Scheme(32), 0);
    EXPECT_EQ(Read_Scheme_Catalogue(), 33);
    EXPECT_STREQ(Scheme_Catalogue[32].name, "S33");
}

TEST_F(Schemes, ALineWithoutVersionIsAVersionOneBlock)
{
    // Version 1: a header of six numbers, actions of five, no folder list.
    ASSERT_TRUE(test_support::Write_Bytes(file, "#5 «alt»\n 1 1 0 0 0 0\n 1 3 1 11 2 «G»\n -1\n -1\n -1\n -1\n"));
    ASSERT_EQ(Read_Scheme_Catalogue(), 1);
    EXPECT_EQ(Scheme_Catalogue[0].version, 1);
    EXPECT_EQ(Scheme_Catalogue[0].number, 5);
    ASSERT_EQ(Load_Load_Scheme(0), 0);
    ASSERT_EQ(Actions.count, 1);
    EXPECT_EQ(Actions.first->number, 3);
}

TEST_F(Schemes, DamagedCataloguesAndBlocksLeaveTheStructureAsItWas)
{
    const std::string header = " 2 2 1 1 0 0 0 0\n";
    const std::string actions = " 1 1 1 11 0 0 1 2 «G»\n 2 2 2 1 0 2 1 2 «Q»\n";
    struct Case {
        const char *what;
        std::string text;
        int entries;
    } cases[] = {
        {"no number", "#«X»\n", 0},
        {"no name", "#1 7\n" + header, 0},
        {"empty name", "#1 7 «»\n", 0},
        // A NUL in the name would cut it in its field ("al" for "al\0x").
        {"a NUL in the name", std::string("#1 7 «al") + '\0' + "x»\n", 0},
        {"a name of a NUL behind an entry", "#1 7 «X»\n abc\n#2 7 «" + std::string(1, '\0') + "»\n", 1},
        {"name not closed", "#1 7 «X", 1},
        {"cut after the header", "#1 7 «X»\n" + header, 1},
        {"cut inside the actions", "#1 7 «X»\n" + header + " 1 1 1 11 0", 1},
        {"actions without -1", "#1 7 «X»\n" + header + actions, 1},
        {"load cases without -1", "#1 7 «X»\n" + header + actions + " -1\n -1\n 1 1 1 1 0 0 «L»\n", 1},
        {"a huge row count", "#1 7 «X»\n 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n 1 1 1 99999999 1 1 0 0 «I»\n", 1},
        {"letters for numbers", "#1 7 «X»\n abc\n", 1},
        {"a NUL byte", std::string("#1 7 «X»\n 1 1") + '\0' + " 0 0 0 0 0 0\n", 1},
        {"empty file", "", 0},
    };
    for (const Case &c : cases) {
        Free_All_Action_Objects();
        Small_Structure s = Build_Small_Structure();
        const std::string before = Embedded_Block();
        ASSERT_TRUE(test_support::Write_Bytes(file, c.text));
        EXPECT_EQ(Read_Scheme_Catalogue(), c.entries) << c.what;
        Message_Log_Clear();
        if (c.entries > 0) {
            EXPECT_EQ(Load_Load_Scheme(0), 1) << c.what;
            EXPECT_EQ(Message_Log().back().title, "Warnung") << c.what;
        }
        EXPECT_EQ(Embedded_Block(), before) << c.what;
        EXPECT_EQ(Actions.first, s.a1) << c.what;   // the very records, host data with them
    }
}

TEST_F(Schemes, TheDialogSavesLoadsRenamesAndDeletes)
{
    Build_Small_Structure();
    Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "Verwaltung der Einwirkungen", 130, 1);
    Manager_Dialog.origin_x = 72;
    Define_Action_Panel(72, 0);
    Define_Folder_Panel(72, 0);
    Define_Load_Case_Panel(72, 0);
    Define_Imperfection_Panel(0, 0);
    Activate_Prop_Sheet();
    // The dialog: 309 x 255 around the screen centre, top-left (357, 256).
    const int x1 = 512 - 155, y1 = 384 - 128;
    std::vector<std::string> pngs;
    auto png = [&](const std::string &name) {
        Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, dir + "/" + name});
        pngs.push_back(name);
    };
    // Save: the name field at (22, 182) takes "Haus", OK (101).
    png("schemes_save_tab.png");
    test_support::Push_Click(x1 + 26, y1 + 190);
    Queue_Push({EVENT_MOUSE_MOVE, x1 + 26, y1 + 190, 0, ""});
    for (char ch : std::string("Haus"))
        Queue_Push({EVENT_KEY, 0, 0, static_cast<unsigned char>(ch), ""});
    Queue_Push({EVENT_KEY, 0, 0, 13, ""});
    Queue_Push({EVENT_CODE, 0, 0, 101, ""});
    Exchange_Load_Schemes();
    ASSERT_EQ(Read_Scheme_Catalogue(), 1);
    EXPECT_STREQ(Scheme_Catalogue[0].name, "Haus");
    // Load it back over a changed structure: the question, then the load.
    Add_Action(9, "weg", ACTION_PERMANENT, PSI_OTHER);
    Queue_Push({EVENT_CODE, 0, 0, 10002, ""});
    png("schemes_load_tab.png");
    Queue_Push({EVENT_CODE, 0, 0, 201, ""});
    Queue_Push({EVENT_ANSWER, 0, 0, 1, ""});
    Exchange_Load_Schemes();
    EXPECT_EQ(Actions.count, 2);
    // Rename and delete tabs, then the break.
    Queue_Push({EVENT_CODE, 0, 0, 10003, ""});
    png("schemes_rename_tab.png");
    Queue_Push({EVENT_CODE, 0, 0, 10004, ""});
    png("schemes_delete_tab.png");
    Queue_Push({EVENT_CODE, 0, 0, 401, ""});
    Queue_Push({EVENT_ANSWER, 0, 0, 1, ""});
    Queue_Push({EVENT_CODE, 0, 0, 500, ""});
    Exchange_Load_Schemes();
    EXPECT_EQ(Read_Scheme_Catalogue(), 0);
    for (const std::string &name : pngs)
        EXPECT_NE(test_support::Keep_Picture(dir + "/" + name, name), "") << name;
}

}  // namespace
