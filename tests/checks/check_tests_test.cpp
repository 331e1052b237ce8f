// The consistency test of the design checks: one fixture per finding, read
// back from the view with its place and style, the counts in a view and
// without one (-1), a stopped generation rule, the alternative groups of a
// letter and of a folder, the collective limit after the four tests, and
// the dialog on a scripted run (a picture kept in the build's pictures).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "actions/action_records.h"
#include "checks/check_catalogue.h"
#include "checks/check_list.h"
#include "checks/check_objects.h"
#include "checks/check_settings.h"
#include "checks/manager/check_tests.h"
#include "checks/factor_tables.h"
#include "checks/host_interface.h"
#include "checks/work_lists.h"
#include "dialog/view.h"
#include "dialog/view_internal.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

struct Shown_Line {
    int x, y;
    std::string text;
    int font;
    bool bold;
};
using Texts_Of = std::vector<std::string>;

// A type with one object slot (kind 3, "Stäbe") and a type 989 without.
Check_Type_Record One_Slot_Type()
{
    Check_Type_Record t{};
    t.type_id = 500;
    t.object_kind_count = 1;
    t.object_kinds[0] = {3, OBJECTS_LISTED, "Stäbe"};
    return t;
}
Check_Type_Record Type_989()
{
    Check_Type_Record t{};
    t.type_id = 989;
    return t;
}

class Check_Tests : public ::testing::Test {
protected:
    int view = -1;
    Check_Type_Record one_slot = One_Slot_Type(), type_989 = Type_989();

    void SetUp() override
    {
        Reset();
        setenv("WALL_PRIVATE_DATA", (test_support::Data_Dir() + "/checks").c_str(), 1);
        testing::internal::CaptureStderr();
        ASSERT_EQ(Read_Check_Catalogue(), 1);
        testing::internal::GetCapturedStderr();
        view = View_Reserve();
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
        View_Reset_For_Tests();
        Free_All_Checks();
        Free_Work_Lists();
        Reset_Check_Objects_For_Tests();
        Reset_Check_Settings();
        Reset_Host_Interface_For_Tests();
        Reset_Check_Tests();
        Message_Log_Clear();
    }
    std::vector<Shown_Line> Lines() const
    {
        std::vector<Shown_Line> lines;
        for (View_Element *e = View_Record(view)->first; e; e = e->next)
            if (e->kind == VIEW_TEXT)
                lines.push_back({e->x1, e->y1, View_Element_Text(e), e->font, e->style == 1});
        return lines;
    }
    Texts_Of Texts() const
    {
        Texts_Of texts;
        for (const Shown_Line &l : Lines())
            texts.push_back(l.text);
        return texts;
    }
    void Clear() { View_Clear(view); }

    Design_Check_Record *Check(const Check_Type_Record *type, int number, int flags = CHECK_ACTIVE)
    {
        Design_Check_Record *c = New_Design_Check();
        c->type = type;
        c->number = number;
        c->flags = flags;
        return c;
    }
    static Load_Collective_Record *Collective(Design_Check_Record *c, int number, const std::vector<int> &members)
    {
        Load_Collective_Record *k = New_Load_Collective(c);
        k->owner = c;
        k->number = number;
        c->collective_count++;
        if (!members.empty()) {
            k->members = static_cast<Collective_Member *>(std::calloc(members.size(), sizeof(Collective_Member)));
            for (size_t i = 0; i < members.size(); i++)
                k->members[i].load_case = members[i];
            k->member_count = static_cast<int>(members.size());
        }
        return k;
    }
    static Extremal_Rule_Record *Rule(Design_Check_Record *c, int number, int definition,
                                      const std::vector<Factor_Row> &rows, int by_load_case = 1)
    {
        Extremal_Rule_Record *r = Append_Extremal_Rule(c);
        r->number = number;
        r->definition = definition;
        r->by_load_case = by_load_case;
        c->rule_count++;
        if (!rows.empty()) {
            r->rows = static_cast<Factor_Row *>(std::calloc(rows.size(), sizeof(Factor_Row)));
            for (size_t i = 0; i < rows.size(); i++)
                r->rows[i] = rows[i];
            r->row_count = static_cast<int>(rows.size());
        }
        return r;
    }
    static int *Object_List(const std::vector<int> &numbers)
    {
        auto *list = static_cast<int *>(std::malloc((numbers.size() + 1) * sizeof(int)));
        list[0] = static_cast<int>(numbers.size());
        for (size_t i = 0; i < numbers.size(); i++)
            list[i + 1] = numbers[i];
        return list;
    }

    // Actions 1 "G" (permanent) and 2 "Q" (variable); the alternative folder
    // "Spuren" of Q (group 11); load cases 1 of G, 2 and 3 of Q in letter
    // group A, 4 and 5 in the folder; imperfections 1 and 2.
    static void Structure()
    {
        Init_Work_Actions(2);
        Add_Work_Action(1, "G", WORK_PERMANENT, 0, 0, 0, 0);
        Add_Work_Action(2, "Q", WORK_VARIABLE, 0, 0, 0, 0);
        Init_Work_Groups(1);
        Add_Work_Group(" Spuren ", 1, -1, FOLDER_ALTERNATIVE, 0);
        Init_Work_Load_Cases(5);
        Add_Work_Load_Case(1, "Eigengewicht", 0, 0);
        Add_Work_Load_Case(2, "Feld 1", 1, 1);
        Add_Work_Load_Case(3, "Feld 2", 1, 1);
        Add_Work_Load_Case(4, "Spur links", 1, -1);
        Add_Work_Load_Case(5, "Spur rechts", 1, -1);
        Init_Work_Imperfections(2);
        Add_Work_Imperfection(1, "Schiefstellung");
        Add_Work_Imperfection(2, "Vorkrümmung");
        ASSERT_EQ(Finish_Work_Lists(), 1);
        ASSERT_EQ(Find_Work_Load_Case(4)->alt_group, 11);
    }
};

TEST_F(Check_Tests, WithoutChecksEveryTestWritesItsStatusLine)
{
    int y = 105;
    EXPECT_EQ(Run_Check_Tests(view, &y), 0);
    EXPECT_EQ(Texts(),
              (Texts_Of{"Nachweise \x06", "Extremierungen \x06", "Lastkollektive \x06", "Nachweisobjekte \x06"}));
    const std::vector<Shown_Line> lines = Lines();
    EXPECT_EQ(lines[0].y, 105);
    EXPECT_EQ(lines[3].y, 165);  // each status line takes 20
    EXPECT_EQ(lines[3].x, 10);
    EXPECT_EQ(lines[0].font, 0x1000);
    EXPECT_EQ(View_Record(view)->first->colour, Nearest_Color_Index(0, 120, 0));
    EXPECT_EQ(y, 185);
}

TEST_F(Check_Tests, ChecksWithoutRulesCollectivesOrObjects)
{
    // 1 deactivated; 2 rules only, nonlinear; 3 nothing at all; 4 its only
    // slot listed without a list; 5 slot not used; 6 (type 101) slot 1 listed
    // with an empty list, slot 2 all: one object kind left, no 0-objects line.
    Check(&one_slot, 1, 0);
    Design_Check_Record *c2 = Check(&one_slot, 2);
    c2->object_mode[0] = OBJECTS_ALL;
    Rule(c2, 1, DEFINITION_STANDARD, {{1, 1, 1, 1.35, 1.0}});
    Check(&type_989, 3);
    Design_Check_Record *c4 = Check(&one_slot, 4);
    c4->object_mode[0] = OBJECTS_LISTED;
    Collective(c4, 1, {1});
    Design_Check_Record *c5 = Check(&one_slot, 5);
    c5->object_mode[0] = OBJECTS_NONE;
    Collective(c5, 1, {1});
    Design_Check_Record *c6 = Check(Find_Check_Type(101), 6);
    c6->object_mode[0] = OBJECTS_LISTED;
    c6->object_list[0] = Object_List({});
    c6->object_mode[1] = OBJECTS_ALL;
    Collective(c6, 1, {1});

    Set_Linear_Calculation(0);
    int y = 105;
    EXPECT_EQ(Test_Checks(view, &y), 7);
    const std::string slot0 = Find_Check_Type(101)->object_kinds[0].name;
    EXPECT_EQ(Texts(), (Texts_Of{
                           "Der Nachweis 1 ist deaktiviert.",
                           "Dem Nachweis 2 sind keine Lastkollektive zugeordnet.",
                           "Das Rechenprogramm zeigt aktuell die Notwendigkeit einer nichtlinearen Berechnung an",
                           "Dem Nachweis 3 sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.",
                           "Dem Nachweis 4 sind keine Stäbe zugeordnet.",
                           "Der Nachweis 4 wird mit 0 Objekten geführt.",
                           "Der Nachweis 5 wird mit 0 Objekten geführt.",
                           "Dem Nachweis 6 sind keine " + slot0 + " zugeordnet.",
                       }));
    const std::vector<Shown_Line> lines = Lines();
    EXPECT_FALSE(lines[0].bold);  // a message
    EXPECT_TRUE(lines[1].bold);   // a warning, with its pale hint below
    EXPECT_EQ(lines[2].font, 0x1002);
    EXPECT_EQ(lines[2].y, 135);
    EXPECT_EQ(lines[3].y, 150);  // the warning and its hint took 30
    EXPECT_EQ(y, 105 + 7 * 15 + 15 + 5);

    // Without a view the deactivated check is not counted; a linear
    // calculation needs no collectives for a check with rules.
    Set_Linear_Calculation(1);
    y = 105;
    EXPECT_EQ(Test_Checks(-1, &y), 5);
}

TEST_F(Check_Tests, ExtremalRulesEmptyDanglingAndNotStandard)
{
    Structure();
    Design_Check_Record *c = Check(Find_Check_Type(101), 1);
    Rule(c, 1, DEFINITION_STANDARD, {});
    // Standard rules are not examined beyond their emptiness.
    Rule(c, 2, DEFINITION_STANDARD, {{9, 1, 1, 1.35, 1.0}});
    Rule(c, 3, DEFINITION_USER, {{1, 1, 1, 1.35, 1.0}, {9, 1, 1, 1.5, 0.0}});
    Rule(c, 4, DEFINITION_USER, {{7, 1, 1, 9.9, 1.0}}, 0);
    int y = 105;
    EXPECT_EQ(Test_Extremal_Rules(view, &y), 5);
    EXPECT_EQ(Texts(), (Texts_Of{
                           "Nachweis 1 - Extremierung 1: Die Tabelle ist leer.",
                           "Nachweis 1 - Extremierung 3: Der Lastfall 9 existiert nicht.",
                           "Nachweis 1 - Extremierung 3: Der Tabelleninhalt entspricht nicht dem Standard.",
                           "Nachweis 1 - Extremierung 4: Die Einwirkung 7 existiert nicht.",
                           "Nachweis 1 - Extremierung 4: Der Tabelleninhalt entspricht nicht dem Standard.",
                       }));
    EXPECT_FALSE(Lines()[2].bold);
    // Without a view the two messages on the standard are not counted.
    y = 105;
    EXPECT_EQ(Test_Extremal_Rules(-1, &y), 3);
}

TEST_F(Check_Tests, CollectivesTheirMembersGroupsAndStoppedRules)
{
    Structure();
    Design_Check_Record *c = Check(Find_Check_Type(101), 1);
    // 1 holds the permanent load case: nothing.  2 is empty: it says so and
    // misses load case 1, although collective 1 listed it.
    Collective(c, 1, {1, 2, 4});
    Collective(c, 2, {});
    // 3: two of letter group A, two of the folder, 5 twice, two
    // imperfections, load case 9, imperfection 7 and a 0; no load case 1.
    Collective(c, 3, {2, 3, 4, 5, 5, -1, -2, 9, -7, 0});
    Generation_Rule_Record *stopped = New_Generation_Rule(c);
    stopped->owner = c;
    stopped->number = 2;
    stopped->found = -3001;
    Generation_Rule_Record *whole = New_Generation_Rule(c);
    whole->owner = c;
    whole->number = 3;
    whole->found = 40;
    // Type 989 need not list the permanent load.
    Design_Check_Record *d = Check(&type_989, 2);
    Collective(d, 1, {2, 3});

    int y = 105;
    EXPECT_EQ(Test_Collectives(view, &y), 12);
    EXPECT_EQ(Texts(),
              (Texts_Of{
                  "Nachweis 1 - Lastkollektiv 2: Die Tabelle ist leer.",
                  "Nachweis 1 - Lastkollektiv 2:  LF:1 (ständige Last) ist nicht aufgeführt.",
                  "Nachweis 1 - Lastkollektiv 3: Der Lastfall 9 existiert nicht.",
                  "Nachweis 1 - Lastkollektiv 3: Die Imperfektion 7 existiert nicht.",
                  "Nachweis 1 - Lastkollektiv 3: Nulleintrag in Nummernspalte.",
                  "Nachweis 1 - Lastkollektiv 3:  LF:1 (ständige Last) ist nicht aufgeführt.",
                  "Nachweis 1 - Lastkollektiv 3:  LF:5 ist mehrfach aufgeführt.",
                  "Nachweis 1 - Lastkollektiv 3:  Es sind mehrere Lastfälle der alt. Gruppe A aufgeführt.",
                  "Nachweis 1 - Lastkollektiv 3:  Es sind mehrere Lastfälle der alt. Gruppe Spuren aufgeführt.",
                  "Nachweis 1 - Lastkollektiv 3:  Es sind mehrere Imperfektionen aufgeführt.",
                  "Nachweis 1 - Generierungsvorschrift 2: die Generierung wurde abgebrochen (3001 Lastkollektive).",
                  "Nachweis 2 - Lastkollektiv 1:  Es sind mehrere Lastfälle der alt. Gruppe A aufgeführt.",
              }));
    // Missing numbers and the stopped run are warnings, the rest messages.
    const std::vector<Shown_Line> lines = Lines();
    EXPECT_TRUE(lines[2].bold);
    EXPECT_TRUE(lines[10].bold);
    EXPECT_FALSE(lines[1].bold);
    EXPECT_FALSE(lines[8].bold);
    EXPECT_EQ(y, 105 + 12 * 15 + 5);
}

// A structure with more alternative folders than the letter groups and the
// first ninety folders: the last folder (group 11 + 94 = 105) is judged as
// the first one is, two of its load cases listed together are reported.
TEST_F(Check_Tests, EveryAlternativeFolderIsJudged)
{
    const int folders = 95;
    Init_Work_Actions(2);
    Add_Work_Action(1, "G", WORK_PERMANENT, 0, 0, 0, 0);
    Add_Work_Action(2, "Q", WORK_VARIABLE, 0, 0, 0, 0);
    Init_Work_Groups(folders);
    for (int f = 0; f < folders; f++)
        Add_Work_Group(("Spur " + std::to_string(f + 1)).c_str(), 1, -1, FOLDER_ALTERNATIVE, f);
    // Load case 1 of G; load cases 2f + 2 and 2f + 3 in folder f.
    Init_Work_Load_Cases(1 + 2 * folders);
    Add_Work_Load_Case(1, "Eigengewicht", 0, 0);
    for (int f = 0; f < folders; f++)
        for (int k = 0; k < 2; k++)
            Add_Work_Load_Case(2 * f + 2 + k, "Spur", 1, -(f + 1));
    Init_Work_Imperfections(0);
    ASSERT_EQ(Finish_Work_Lists(), 1);
    const int last = 2 * (folders - 1) + 2;
    ASSERT_EQ(Find_Work_Load_Case(last)->alt_group, FIRST_FOLDER_GROUP + folders - 1);

    Design_Check_Record *c = Check(&one_slot, 1);
    Collective(c, 1, {1, 2, 3, last, last + 1});
    Collective(c, 2, {1, 2, last});  // one load case of each folder: nothing
    int y = 105;
    EXPECT_EQ(Test_Collectives(view, &y), 2);
    EXPECT_EQ(Texts(),
              (Texts_Of{
                  "Nachweis 1 - Lastkollektiv 1:  Es sind mehrere Lastfälle der alt. Gruppe Spur 1 aufgeführt.",
                  "Nachweis 1 - Lastkollektiv 1:  Es sind mehrere Lastfälle der alt. Gruppe Spur 95 aufgeführt.",
              }));
}

TEST_F(Check_Tests, ObjectNumbersThatDoNotExist)
{
    Design_Check_Record *c = Check(&one_slot, 4);
    c->object_mode[0] = OBJECTS_LISTED;
    c->object_list[0] = Object_List({2, 8, 1, 9});
    // Before the host made the list of the kind nothing can be looked up.
    int y = 105;
    EXPECT_EQ(Test_Check_Objects(view, &y), 0);
    Clear();
    Init_Check_Object_List(3, 2);
    Add_Check_Object(3, 1, "Stütze");
    Add_Check_Object(3, 2, "Riegel");
    // A slot that is not listed is not examined, whatever its list holds.
    Design_Check_Record *d = Check(&one_slot, 5);
    d->object_mode[0] = OBJECTS_ALL;
    d->object_list[0] = Object_List({77});
    y = 105;
    EXPECT_EQ(Test_Check_Objects(view, &y), 2);
    EXPECT_EQ(Texts(), (Texts_Of{"Nachweis 4: Objektnr. 8 (Typ:Stäbe) existiert nicht.",
                                 "Nachweis 4: Objektnr. 9 (Typ:Stäbe) existiert nicht."}));
    EXPECT_EQ(y, 105 + 30 + 5);
    Clear();
    c->object_list[0][0] = 1;  // only object 2 left
    y = 105;
    EXPECT_EQ(Test_Check_Objects(view, &y), 0);
    EXPECT_EQ(Texts(), Texts_Of{"Nachweisobjekte \x06"});
}

TEST_F(Check_Tests, RunWithoutViewCountsAndWarnsOnTheLimit)
{
    Structure();
    Check(&one_slot, 1, 0);  // deactivated: counted only in a view
    Design_Check_Record *c = Check(&one_slot, 2);
    c->object_mode[0] = OBJECTS_ALL;
    Collective(c, 1, {1, 1});  // load case 1 twice
    Set_Collective_Limit(1, "STAB");
    int y = 0;
    EXPECT_EQ(Run_Check_Tests(-1, &y), 1);
    // The limit: 1 collective + 1 per check = 3 > 1.
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines[1], "auf insgesamt 1. Es sind aktuell 3 Lastkollektive definiert.");
    Message_Log_Clear();
    y = 105;
    EXPECT_EQ(Run_Check_Tests(view, &y), 2);
}

// --- The dialog -------------------------------------------------------------

class Check_Dialog : public Check_Tests {
protected:
    void SetUp() override
    {
        Check_Tests::SetUp();
        setenv("WALL_PRIVATE_DATA", (test_support::Install_Dir() + "/private").c_str(), 1);
        Prop_Sheets_Reset();
        Gui_Reset();
        test_support::Fail_On_Dry_Queue();
        Init_Grafik_Mode();
    }
    void TearDown() override
    {
        Prop_Sheets_Reset();
        Gui_Reset();
        Check_Tests::TearDown();
    }
    test_support::Rgb_Picture Run(const std::string &name)
    {
        const std::string png = test_support::Scratch_Dir("check_tests") + "/" + name;
        Queue_Push({EVENT_SAVE_PNG, 0, 0, 0, png});
        Queue_Push({EVENT_CLOSE, 0, 0, 0, ""});
        Check_Checks();
        EXPECT_EQ(Prop_Sheet_Depth(), 0);
        EXPECT_EQ(Queue_Size(), 0);
        test_support::Rgb_Picture shot;
        EXPECT_TRUE(test_support::Read_Png(test_support::Keep_Picture(png, name), &shot));
        return shot;
    }
};

long Rgb_Of(int colour)
{
    int r, g, b;
    pxQCR(colour, &r, &g, &b);
    return (static_cast<long>(r) << 16) | (g << 8) | b;
}

bool Band_Holds(const test_support::Rgb_Picture &shot, int x1, int y1, int x2, int y2, long rgb)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (shot.Pixel(x, y) == rgb)
                return true;
    return false;
}

TEST_F(Check_Dialog, WithoutFindingsItSaysSo)
{
    // On 1024 x 768 the sheet is 560 x 350 around the middle: (232, 209) to
    // (792, 559); its view starts at (240, 249).  Four status lines from
    // y 105 (every 20), the closing line at 185 + 10 = 195.
    const test_support::Rgb_Picture shot = Run("check_tests_clean.png");
    ASSERT_EQ(shot.width, 1024);
    EXPECT_EQ(shot.Pixel(300, 560), shot.Pixel(100, 100)) << "the sheet ends at 559";
    EXPECT_TRUE(Band_Holds(shot, 240 + 8, 249 + 15, 240 + 80, 249 + 70, 0x000000)) << "the check picture";
    EXPECT_TRUE(Band_Holds(shot, 250, 249 + 185, 600, 249 + 197, Rgb_Of(Nearest_Color_Index(0, 120, 0))));
}

TEST_F(Check_Dialog, FindingsAreShown)
{
    Structure();
    Design_Check_Record *c = Check(&one_slot, 1);
    c->object_mode[0] = OBJECTS_LISTED;
    Collective(c, 1, {2, 3, 4, 5});
    Generation_Rule_Record *g = New_Generation_Rule(c);
    g->owner = c;
    g->number = 1;
    g->found = -120;
    const test_support::Rgb_Picture shot = Run("check_tests_findings.png");
    // The first warning (bold black) at view y 105, no closing line.
    EXPECT_TRUE(Band_Holds(shot, 250, 249 + 95, 500, 249 + 106, 0x000000));
}

}  // namespace
