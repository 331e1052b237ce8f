// The listing of the design checks: which checks are listed, the mark of a
// check that is listed but not calculated, the remark of a check without
// rules, the collective tables, the option graphic's boxes, the object hook
// and a long bookmarked heading.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "actions/action_records.h"
#include "actions/folder_ops.h"
#include "annex/active_annex.h"
#include "checks/check_catalogue.h"
#include "checks/check_list.h"
#include "checks/check_listing.h"
#include "checks/check_objects.h"
#include "checks/check_settings.h"
#include "checks/factor_tables.h"
#include "checks/generation_rules.h"
#include "checks/generator.h"
#include "checks/host_interface.h"
#include "checks/work_lists.h"
#include "tests/test_support.h"

namespace {

std::vector<std::string> hook_calls;
void Record_Hook(FILE *, int type_id, int check, const int *, int kind, int object)
{
    hook_calls.push_back(std::to_string(type_id) + " " + std::to_string(check) + " " + std::to_string(kind) + " " +
                         std::to_string(object));
}

class Check_Listing_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        setenv("WALL_PRIVATE_DATA", (test_support::Data_Dir() + "/checks").c_str(), 1);
        testing::internal::CaptureStderr();
        ASSERT_EQ(Read_Check_Catalogue(), 1);
        testing::internal::GetCapturedStderr();
    }
    void TearDown() override
    {
        Reset();
        Free_Check_Catalogue();
        Reset_Load_Factor_Tables();
        unsetenv("WALL_PRIVATE_DATA");
    }
    static void Reset()
    {
        Free_All_Checks();
        Free_Work_Lists();
        Reset_Check_Settings();
        Reset_Host_Interface_For_Tests();
        Reset_Check_Listing_For_Tests();
        hook_calls.clear();
    }
    static std::string Listing()
    {
        const std::string listing = test_support::Written_Bytes([](FILE *f) { List_Checks(f); });
        EXPECT_EQ(test_support::Listing_Damage_Marks(listing), "");
        return listing;
    }
    static Design_Check_Record *Check(int number, int flags, const char *name)
    {
        Design_Check_Record *c = New_Design_Check();
        c->number = number;
        c->flags = flags;
        c->type = Find_Check_Type(202);  // no options, no object kinds
        Set_Record_Name(c->name, CHECK_NAME_WIDTH, name);
        return c;
    }
};

TEST_F(Check_Listing_Test, WhichChecksAreListedAndHow)
{
    EXPECT_EQ(Listing(), "");  // no checks
    Check(1, 0, "aus");
    Check(2, 2, "nur Flag 2");
    Check(3, CHECK_ACTIVE, "aktiv");
    std::string t = Listing();
    EXPECT_EQ(t.find("Nachweis 1:"), std::string::npos);
    EXPECT_NE(t.find(" Nachweis 2: nur Flag 2" + std::string(40, ' ') + " (nicht berechnet)\n"), std::string::npos)
        << t;
    EXPECT_NE(t.find(" Nachweis 3: aktiv" + std::string(45, ' ') + "\n \n ╬H╬_Rissbreite:╬r Rissbreitenbeschränkung\n"),
              std::string::npos);
    // Without rules and collectives: the remark, long with linear_calc.
    EXPECT_NE(
        t.find("#SHOWTEXT\n Bemerkung:\n der Nachweis wird nicht geführt, da ihm weder Extremalbildungsvorschriften\n"
               " noch Lastkollektive zugeordnet sind.\n#END_OF_TEXT\n\n"),
        std::string::npos);
    // The explanation block and the annex's lines (5 with a name, else 2).
    EXPECT_EQ(
        t.rfind(
            "#SETFLAGS\n80\n\n\n#SHOWTABLE\n 0 1 0\n Bei Anwendung der Überlagerungsregeln nach Eurocode bedeuten:\n",
            0),
        0u);
    const char *annex = Get_NAD_Name();
    EXPECT_NE(t.find(annex && *annex ? "\n#SHOWTABLE\n 0 5 0\n" : "\n#SHOWTABLE\n 0 2 0\n"), std::string::npos);

    // With linear_calc 0 a check with only extremal rules gets the short remark.
    Free_All_Checks();
    Design_Check_Record *c = Check(4, CHECK_ACTIVE, "nur Regeln");
    Append_Extremal_Rule(c);
    c->rule_count = 1;
    Set_Linear_Calculation(0);
    t = Listing();
    EXPECT_NE(t.find(" der Nachweis wird nicht geführt, da ihm keine Lastkollektive zugeordnet sind.\n"),
              std::string::npos);
    EXPECT_EQ(t.find("Extremalbildungsvorschrift zum"), std::string::npos);

    // Every part switched off: nothing at all.
    Set_Listing_Parts(0, 0, 0);
    EXPECT_EQ(Listing(), "");
}

// Three collectives, a count of 2, the table switched off: two tables.
TEST_F(Check_Listing_Test, CollectivesByTheirCount)
{
    Design_Check_Record *c = Check(5, CHECK_ACTIVE, "K");
    for (int i = 1; i <= 3; i++) {
        Load_Collective_Record *k = New_Load_Collective(c);
        k->owner = c;
        k->number = i;
        Set_Record_Name(k->name, RULE_NAME_WIDTH, ("LK " + std::to_string(i)).c_str());
        k->members = static_cast<Collective_Member *>(std::malloc(sizeof(Collective_Member)));
        k->members[0] = {1, 1, 0.7, 1.5, 1.05};
        k->member_count = 1;
    }
    c->collective_count = 2;
    Set_Collective_Table_Listing(0);
    const std::string t = Listing();
    EXPECT_NE(t.find("#SHOWTABLE\n0 1 1\n ╬H1: LK 1" + std::string(26, ' ') +
                     "╬r \n"
                     " Lastkollektiv zum Nachweis 5   -  negative Lastfallnummern beziehen sich auf Imperfektionen\n"
                     "1 0 -1 -1 1\n6.0\n  LF     ╕  *  └ = Faktor\n   1    0.70  1.50  1.05\n#END_OF_TEXT\n\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("╬H2: LK 2"), std::string::npos);
    EXPECT_EQ(t.find("╬H3: LK 3"), std::string::npos);
    // With the table on: one table of all three through the collective listing.
    Set_Collective_Table_Listing(1);
    const std::string table = Listing();
    EXPECT_NE(table.find(" ╬HLastkollektive zum Nachweis 5╬r\n"), std::string::npos);
    EXPECT_EQ(table.find(" Lastkollektiv zum Nachweis 5"), std::string::npos);
}

// Type 101 of nachweis.def: check boxes ids 1, 2; radio buttons 3 (value
// 1) and 4 (value 2) in group 7; text 5; object kinds 3 and 4.
TEST_F(Check_Listing_Test, OptionBoxesObjectsAndABookmarkedHeading)
{
    Design_Check_Record *c = New_Design_Check();
    c->number = 9;
    c->flags = CHECK_ACTIVE;
    c->type = Find_Check_Type(101);
    Set_Record_Name(c->name, CHECK_NAME_WIDTH, std::string(60, 'W').c_str());
    c->option_value[0] = 1;
    c->option_value[2] = 2;  // the group's value names the second radio button
    c->object_mode[0] = OBJECTS_LISTED;
    c->object_list[0] = static_cast<int *>(std::malloc(3 * sizeof(int)));
    c->object_list[0][0] = 2, c->object_list[0][1] = 11, c->object_list[0][2] = 12;
    c->object_mode[1] = OBJECTS_ALL;  // every object of the host's list of kind 4
    Init_Check_Object_List(4, 2);
    Add_Check_Object(4, 41, "Wand");
    Add_Check_Object(4, 42, "Decke");
    Set_List_Check_Object_Hook(Record_Hook);
    Set_Listing_Bookmarks(1, std::string(43, 'P').c_str());
    const std::string t = Listing();
    // Heading: 43-character prefix, count 1, the 50-character name.
    EXPECT_NE(t.find(" " + std::string(43, 'P') + "1 Nachweis 9: " + std::string(50, 'W') + "\n"), std::string::npos);
    const size_t graphic = t.find("#SHOWGRAFIC\n");
    ASSERT_NE(graphic, std::string::npos) << t;
    const std::string boxes = t.substr(graphic);
    // Each box is drawn with line items before its label: its four edges,
    // and two more for the tick of a ticked box.
    std::vector<std::string> kinds;
    int lines = 0;
    for (size_t at = 0; at < boxes.size();) {
        const size_t end = boxes.find('\n', at);
        const std::string line = boxes.substr(at, end - at);
        if (line.rfind("1  ", 0) == 0)
            ++lines;
        else if (line.rfind("2 ", 0) == 0 && lines > 0) {
            kinds.push_back(lines == 6 ? "ticked" : lines == 4 ? "empty" : "?");
            lines = 0;
        } else if (line == "-1")
            break;
        at = end == std::string::npos ? boxes.size() : end + 1;
    }
    const std::vector<std::string> expected = {"ticked", "empty", "empty", "ticked"};
    EXPECT_EQ(kinds, expected);
    const std::vector<std::string> calls = {"101 9 3 0", "101 9 3 11", "101 9 3 12", "101 0 3 0",
                                            "101 9 4 0", "101 9 4 41", "101 9 4 42", "101 0 4 0"};
    EXPECT_EQ(hook_calls, calls);
    Reset_Check_Objects_For_Tests();
}

// A generation rule is run again for the listing: permanent load case 1
// (category other) and imposed load case 2 (dwellings) under Eurocode,
// ultimate state.
TEST_F(Check_Listing_Test, GenerationRulesListWhatTheyFindAndWhyTheyStopped)
{
    Free_All_Action_Objects();
    Action_Record *g = New_Action();
    g->number = 1, g->type_code = ACTION_PERMANENT, g->psi_category = PSI_OTHER;
    Action_Record *q = New_Action();
    q->number = 2, q->type_code = ACTION_VARIABLE, q->psi_category = PSI_DWELLINGS;
    Load_Case_Record *l1 = New_Load_Case();
    l1->number = 1, l1->action = g;
    Load_Case_Record *l2 = New_Load_Case();
    l2->number = 2, l2->action = q;
    Design_Check_Record *c = New_Design_Check();
    c->number = 9;
    c->flags = CHECK_ACTIVE;
    c->type = Find_Check_Type(101);
    Generation_Rule_Record *r = New_Generation_Rule(c);
    r->owner = c;
    r->number = 1;
    r->mode = 1;  // Eurocode
    r->definition = DEFINITION_STANDARD;
    r->situation = 0;
    r->settings[3] = 1, r->settings[4] = 1;
    Set_Record_Name(r->name, RULE_NAME_WIDTH, "Generierungsvorschrift 1");
    c->generation_rule_count = 1;
    std::string t = Listing();
    // EN 1990 (6.10), German annex: G alone, favourable 1.00 or unfavourable
    // 1.35 (no cell for Q); then with Q leading psi 1.0 * gamma_Q 1.5 = 1.50;
    // two load cases: widths 6.0 and 2 * 5 + 6.7 = 16.7.
    EXPECT_NE(t.find(" ╬HLastkollektive der Generierungsvorschrift 1 zum Nachweis 9╬r\n"
                     " Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n"
                     "1 0 -1 -1 2\n6.0 16.7\n  LK     1    2 \n    1   1.00     \n    2   1.35     \n"
                     "    3   1.00 1.50\n    4   1.35 1.50\n#END_OF_TEXT\n\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find("nicht vollständig"), std::string::npos);
    // Stopped after the first case, which holds collective 1 (G alone): the
    // check is not designed.
    Set_Generation_Case_Limit(1);
    t = Listing();
    EXPECT_NE(t.find("Generierung nicht vollständig (" + std::string(Generation_Stop_Text(STOP_CASE_LIMIT)) +
                     ", 1 Fall untersucht, 1 Lastkollektiv gefunden): Nachweis 9 nicht geführt"),
              std::string::npos)
        << t;
    Set_Generation_Case_Limit(0);
    Free_All_Action_Objects();
    Reset_Generation_Rules_For_Tests();
    Reset_Generator_For_Tests();
}

}  // namespace
