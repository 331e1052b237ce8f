// The combination working lists: rows, labels and lookups, the final pass
// that links the folders and numbers the alternative groups, and the fill
// from the load structure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cstdio>

#include "actions/action_records.h"
#include "actions/actions_file.h"
#include "actions/folder_ops.h"
#include "checks/work_lists.h"
#include "common/text_screen.h"

namespace {

class Work_Lists_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Free_Work_Lists();
        Free_All_Action_Objects();
        Set_Load_Pattern_Callback(nullptr);
    }
    void TearDown() override { SetUp(); }
};

TEST_F(Work_Lists_Test, RowsLabelsAndLookups)
{
    EXPECT_EQ(Find_Work_Load_Case(1), nullptr);  // empty list
    EXPECT_EQ(Find_Work_Action(1), nullptr);
    Init_Work_Actions(2);
    Add_Work_Action(4, "  Eigengewicht  ", WORK_PERMANENT, 10, 1, 0, 1);
    Add_Work_Action(7, "Nutzlast Kategorie A mit einem sehr langen Namen", WORK_VARIABLE, 0, 0, 2, 1);
    Add_Work_Action(9, "zu viel", WORK_VARIABLE, 0, 0, 2, 1);  // full: refused
    ASSERT_EQ(Work_Actions.count, 2);
    EXPECT_STREQ(Work_Actions.rows[0].label, "4: Eigengewicht");
    EXPECT_EQ(Work_Actions.rows[0].position, 0);
    EXPECT_EQ(Work_Actions.rows[1].position, 1);
    // Cut to 30 characters; the widest label is measured on the cut text.
    EXPECT_STREQ(Work_Actions.rows[1].label, "7: Nutzlast Kategorie A mit ei");
    EXPECT_EQ(Work_Actions.widest_label, std::max(Text_Width_In_Font("4: Eigengewicht", 0x1000),
                                                  Text_Width_In_Font("7: Nutzlast Kategorie A mit ei", 0x1000)));
    EXPECT_EQ(Nonpermanent_Action_Count, 1);
    EXPECT_EQ(Find_Work_Action(7), &Work_Actions.rows[1]);
    EXPECT_EQ(Find_Work_Action(9), nullptr);

    Init_Work_Groups(1);
    Add_Work_Group(" Ordner ", 5, -1, FOLDER_ALTERNATIVE, 0);  // no such action: refused
    Add_Work_Group(" Ordner ", 1, -1, FOLDER_ALTERNATIVE, 0);
    EXPECT_STREQ(Work_Groups.rows[0].label, "Ordner");
    EXPECT_EQ(Work_Groups.rows[0].action_row, &Work_Actions.rows[1]);

    Init_Work_Load_Cases(3);
    Add_Work_Load_Case(1, " LF eins ", 0, 0);
    Add_Work_Load_Case(2, "im Ordner", 1, -1);
    Add_Work_Load_Case(3, "Gruppe C", 1, 3);
    Add_Work_Load_Case(4, "ohne Einwirkung", -1, 0);  // refused
    ASSERT_EQ(Work_Load_Cases.count, 3);
    const Work_Load_Case_Row &first = Work_Load_Cases.rows[0];
    EXPECT_STREQ(first.label, "1: LF eins");
    EXPECT_EQ(first.unfavourable, 1);
    EXPECT_EQ(first.selected, 0);
    EXPECT_EQ(first.action_row, &Work_Actions.rows[0]);
    EXPECT_EQ(Work_Load_Cases.rows[1].folder_row, &Work_Groups.rows[0]);
    EXPECT_EQ(Work_Load_Cases.rows[2].alt_group, 3);  // letter group C, no folder

    Init_Work_Imperfections(1);
    Add_Work_Imperfection(7, "  Vorverformung ");
    EXPECT_STREQ(Work_Imperfections.rows[0].label, "-7: Vorverformung");
    EXPECT_GE(Work_Load_Cases.widest_label, Text_Width_In_Font("Imperfektionen", 0x1000));
    EXPECT_EQ(Find_Work_Imperfection(7), &Work_Imperfections.rows[0]);

    EXPECT_EQ(Finish_Work_Lists(), 0);  // three entries were refused
    EXPECT_EQ(Work_Load_Cases.rows[1].alt_group, 11);
    EXPECT_EQ(Work_Load_Cases.rows[2].alt_group, 3);

    // A capacity of 0: no array, nothing added.
    Init_Work_Actions(0);
    EXPECT_EQ(Work_Actions.rows, nullptr);
    Add_Work_Action(1, "x", 1, 0, 0, 0, 0);
    EXPECT_EQ(Work_Actions.count, 0);
    Init_Work_Groups(0);
    Init_Work_Load_Cases(0);
    Init_Work_Imperfections(0);
    EXPECT_EQ(Finish_Work_Lists(), 0);
    Init_Work_Actions(0);
    EXPECT_EQ(Finish_Work_Lists(), 1);
    EXPECT_EQ(Highest_Alternative_Group, 10);  // no folders
}

// Folders given by ordinal and parent ordinal, then Finish_Work_Lists.
struct Folder_Spec {
    int ordinal, parent, kind;
};
void Make_Groups(const std::vector<Folder_Spec> &folders)
{
    Init_Work_Actions(1);
    Add_Work_Action(1, "G", WORK_PERMANENT, 10, 0, 0, 1);
    Init_Work_Groups(static_cast<int>(folders.size()));
    for (const Folder_Spec &f : folders)
        Add_Work_Group(("F" + std::to_string(f.ordinal)).c_str(), 0, f.parent, f.kind, f.ordinal);
    Init_Work_Load_Cases(static_cast<int>(folders.size()));
    for (const Folder_Spec &f : folders)
        Add_Work_Load_Case(f.ordinal + 1, "LF", 0, -(f.ordinal + 1));
    Init_Work_Imperfections(0);
}

TEST_F(Work_Lists_Test, AlternativeGroupsAreNumberedAndNested)
{
    // Two alternative folders and one alternative bridge category (115,
    // "alternative Spur") between an additive folder and an ordinary bridge
    // category (116, "Hauptspur"): 11, 12, 13 in list order.
    Make_Groups({{0, -1, FOLDER_ALTERNATIVE},
                 {1, -1, FOLDER_ADDITIVE},
                 {2, -1, 115},
                 {3, -1, 116},
                 {4, -1, FOLDER_ALTERNATIVE}});
    EXPECT_EQ(Finish_Work_Lists(), 1);
    EXPECT_EQ(Highest_Alternative_Group, 13);
    const int expected[] = {11, 0, 12, 0, 13};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(Work_Load_Cases.rows[i].alt_group, expected[i]) << i;
        EXPECT_EQ(Work_Groups.rows[i].group, 0) << i;  // all at top level
        EXPECT_EQ(Work_Groups.rows[i].parent_row, nullptr) << i;
    }

    // An alternative folder inside another: its load case carries the inner
    // folder's number, the inner folder the outer one's, the outer folder 0
    // at top level; whether the outer folder is listed first or last.
    for (bool outer_last : {false, true}) {
        if (!outer_last)
            Make_Groups({{0, -1, FOLDER_ALTERNATIVE}, {1, 0, FOLDER_ALTERNATIVE}});
        else
            Make_Groups({{1, 0, FOLDER_ALTERNATIVE}, {0, -1, FOLDER_ALTERNATIVE}});
        EXPECT_EQ(Finish_Work_Lists(), 1);
        const Work_Group_Row *outer = &Work_Groups.rows[outer_last ? 1 : 0];
        const Work_Group_Row *inner = &Work_Groups.rows[outer_last ? 0 : 1];
        const int outer_number = outer_last ? 12 : 11, inner_number = outer_last ? 11 : 12;
        EXPECT_EQ(inner->parent_row, outer) << outer_last;
        EXPECT_EQ(outer->parent_row, nullptr) << outer_last;
        EXPECT_EQ(inner->group, outer_number) << outer_last;
        EXPECT_EQ(inner->parent, outer_number) << outer_last;
        EXPECT_EQ(outer->group, 0) << outer_last;
        EXPECT_EQ(Find_Work_Load_Case(inner->ordinal + 1)->alt_group, inner_number) << outer_last;
        EXPECT_EQ(Find_Work_Load_Case(outer->ordinal + 1)->alt_group, outer_number) << outer_last;
    }

    // A cycle of folder rows (0 in 1, 1 in 0, 2 in itself): the link that
    // would close it is dropped, so every walk up ends.
    Make_Groups({{0, 1, FOLDER_ALTERNATIVE}, {1, 0, FOLDER_ALTERNATIVE}, {2, 2, FOLDER_ALTERNATIVE}});
    EXPECT_EQ(Finish_Work_Lists(), 1);
    EXPECT_EQ(Work_Groups.rows[0].parent_row, &Work_Groups.rows[1]);
    EXPECT_EQ(Work_Groups.rows[1].parent_row, nullptr);
    EXPECT_EQ(Work_Groups.rows[2].parent_row, nullptr);  // its own parent: none other has its ordinal
    for (int i = 0; i < 3; i++) {
        int steps = 0;
        for (const Work_Group_Row *up = &Work_Groups.rows[i]; up; up = up->parent_row)
            ASSERT_LT(++steps, 4);
    }
    EXPECT_EQ(Work_Groups.rows[0].group, 12);  // one alternative of folder 1's group
}

// The load structure of the fill: two actions, three folders (an
// alternative one with an alternative folder inside, a bridge folder of
// kind 999), load cases with letter groups as read from a file.
class Fill_Test : public Work_Lists_Test {
protected:
    Action_Record *permanent = nullptr, *special = nullptr;
    Load_Case_Folder_Record *outer = nullptr, *inner = nullptr, *split = nullptr, *no_kind = nullptr;
    std::vector<Load_Case_Record *> cases;

    void SetUp() override
    {
        Work_Lists_Test::SetUp();
        permanent = Action(3, " Eigengewicht ", ACTION_PERMANENT, PSI_OTHER);
        special = Action(5, "Anprall", ACTION_ACCIDENTAL, PSI_OTHER);
        Action(6, "Erdbeben", ACTION_EARTHQUAKE, PSI_OTHER);
        outer = Folder("aussen", FOLDER_ALTERNATIVE, 0, nullptr, special);
        inner = Folder("innen", FOLDER_ALTERNATIVE, 0, outer, special);
        split = Folder("Spur", FOLDER_SPLIT, 14, nullptr, permanent);  // 999: bridge type + 101 = 115
        no_kind = Folder("ohne Art", FOLDER_NO_KIND, 3, nullptr, permanent);
        // Letter groups as the block reader keeps them: 0, 10, 11, -3.
        Case(1, "A0", permanent, nullptr, GROUP_ALTERNATIVE, 0, 1);
        Case(2, "A10", permanent, nullptr, GROUP_ALTERNATIVE, 10, 0);
        Case(3, "A11", permanent, nullptr, GROUP_ALTERNATIVE, 11, 2);
        Case(4, "Am3", permanent, nullptr, GROUP_ALTERNATIVE, -3, 1);
        Case(5, "ohne Gruppe", permanent, nullptr, GROUP_ADDITIVE, 4, 1);
        Case(6, "innen", special, inner, GROUP_ADDITIVE, 1, 1);
        Case(7, "aussen", special, outer, GROUP_ADDITIVE, 1, 0);
        Case(8, "Spur", permanent, split, GROUP_ADDITIVE, 1, 1);
        Case(9, "ohne Einwirkung", nullptr, nullptr, GROUP_ADDITIVE, 1, 1);
        Case(10, "ohne Art", permanent, no_kind, GROUP_ADDITIVE, 1, 1);
        Imperfection_Record *m = New_Imperfection();
        m->number = 2;
        std::snprintf(m->name, sizeof m->name, "Schiefstellung");
    }
    static Action_Record *Action(int number, const char *name, int type, int psi)
    {
        Action_Record *a = New_Action();
        a->number = number;
        std::snprintf(a->name, sizeof a->name, "%s", name);
        a->type_code = type;
        a->psi_category = psi;
        a->fatigue_flag = number == 3;
        a->duration_class = number == 3 ? DURATION_PERMANENT : DURATION_SHORT;
        a->duration_auto = 1;
        return a;
    }
    static Load_Case_Folder_Record *Folder(const char *name, int kind, int bridge_type, Load_Case_Folder_Record *parent,
                                           Action_Record *action)
    {
        Load_Case_Folder_Record *f = New_Load_Case_Folder();
        std::snprintf(f->name, sizeof f->name, "%s", name);
        f->kind = kind;
        f->bridge_type = bridge_type;
        f->parent = parent;
        f->action = action;
        return f;
    }
    void Case(int number, const char *name, Action_Record *action, Load_Case_Folder_Record *folder, int mode,
              int letter, int patterns)
    {
        Load_Case_Record *c = New_Load_Case();
        c->number = number;
        std::snprintf(c->name, sizeof c->name, "%s", name);
        c->action = action;
        c->folder = folder;
        c->group_mode = mode;
        c->letter_group = letter;
        c->pattern_count = patterns;
        c->host_key = 100 + number;
        cases.push_back(c);
    }
};

TEST_F(Fill_Test, EveryRowReceivesItsValues)
{
    ASSERT_EQ(Fill_Work_Lists(0), 1);
    // Actions: type 6 -> 99, 7 -> 100; psi category - 1.
    ASSERT_EQ(Work_Actions.count, 3);
    const Work_Action_Row &g = Work_Actions.rows[0];
    EXPECT_EQ(g.number, 3);
    EXPECT_STREQ(g.label, "3: Eigengewicht");
    EXPECT_EQ(g.type, WORK_PERMANENT);
    EXPECT_EQ(g.psi_category, 10);
    EXPECT_EQ(g.fatigue_relevant, 1);
    EXPECT_EQ(g.duration_class, DURATION_PERMANENT);
    EXPECT_EQ(g.duration_auto, 1);
    EXPECT_EQ(Work_Actions.rows[1].type, WORK_SPECIAL);
    EXPECT_EQ(Work_Actions.rows[2].type, WORK_EARTHQUAKE);
    EXPECT_EQ(Nonpermanent_Action_Count, 2);

    // Folders numbered 1..4 in list order; rows: ordinal - 1, parent's
    // ordinal - 1, kind code (999 -> 14 + 101 = 115, -1 stays -1).
    EXPECT_EQ(outer->ordinal, 1);
    EXPECT_EQ(no_kind->ordinal, 4);
    ASSERT_EQ(Work_Groups.count, 4);
    const Work_Group_Row *rows = Work_Groups.rows;
    EXPECT_EQ(rows[0].ordinal, 0);
    EXPECT_EQ(rows[1].parent_row, &rows[0]);
    EXPECT_EQ(rows[0].kind, FOLDER_ALTERNATIVE);
    EXPECT_EQ(rows[2].kind, 115);
    EXPECT_EQ(rows[3].kind, FOLDER_NO_KIND);
    EXPECT_EQ(rows[0].action_row, &Work_Actions.rows[1]);
    EXPECT_STREQ(rows[2].label, "Spur");
    // Groups: aussen 11, innen 12, the alternative bridge category 13.
    EXPECT_EQ(Highest_Alternative_Group, 13);
    EXPECT_EQ(rows[1].group, 11);  // innen is one alternative of aussen
    EXPECT_EQ(rows[0].group, 0);

    // Load cases: every one with an action (9 is left out).  The letter
    // group is passed only inside 1..10: 0 -> 0, 10 -> 10, 11 -> 0, -3 -> 0.
    struct Want {
        int number, alt_group;
        const Work_Group_Row *folder;
        int action;
    };
    const Want want[] = {{1, 0, nullptr, 0},   {2, 10, nullptr, 0},  {3, 0, nullptr, 0},
                         {4, 0, nullptr, 0},   {5, 0, nullptr, 0},   {6, 12, &rows[1], 1},
                         {7, 11, &rows[0], 1}, {8, 13, &rows[2], 0}, {10, 0, &rows[3], 0}};
    ASSERT_EQ(Work_Load_Cases.count, 9);
    for (int i = 0; i < 9; i++) {
        const Work_Load_Case_Row &r = Work_Load_Cases.rows[i];
        EXPECT_EQ(r.number, want[i].number) << i;
        EXPECT_EQ(r.alt_group, want[i].alt_group) << r.number;
        EXPECT_EQ(r.folder_row, want[i].folder) << r.number;
        EXPECT_EQ(r.action_row, &Work_Actions.rows[want[i].action]) << r.number;
        EXPECT_EQ(r.unfavourable, 1) << r.number;
    }
    EXPECT_EQ(Find_Work_Load_Case(9), nullptr);
    // The values read stay on the records.
    EXPECT_EQ(cases[2]->letter_group, 11);
    EXPECT_EQ(cases[3]->letter_group, -3);

    ASSERT_EQ(Work_Imperfections.count, 1);
    EXPECT_STREQ(Work_Imperfections.rows[0].label, "-2: Schiefstellung");
}

TEST_F(Fill_Test, TheFilterTakesLoadCasesWithPatterns)
{
    // Without a callback the stored pattern counts decide: 2 and 7 have none.
    ASSERT_EQ(Fill_Work_Lists(1), 1);
    std::vector<int> numbers;
    for (int i = 0; i < Work_Load_Cases.count; i++)
        numbers.push_back(Work_Load_Cases.rows[i].number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 4, 5, 6, 8, 10}));
    // The filter leaves the other lists whole.
    EXPECT_EQ(Work_Groups.count, 4);
    EXPECT_EQ(Work_Load_Cases.rows[4].alt_group, 12);

    // With a callback its answers are stored first: only even host keys
    // (load cases 2, 4, 6, 8, 10) have patterns.
    Set_Load_Pattern_Callback([](int host_key) { return host_key % 2 == 0 ? 1 : 0; });
    ASSERT_EQ(Fill_Work_Lists(1), 1);
    numbers.clear();
    for (int i = 0; i < Work_Load_Cases.count; i++)
        numbers.push_back(Work_Load_Cases.rows[i].number);
    EXPECT_EQ(numbers, (std::vector<int>{2, 4, 6, 8, 10}));
    EXPECT_EQ(cases[0]->pattern_count, 0);
    EXPECT_EQ(cases[1]->pattern_count, 1);
    // Filter 0 takes them all whatever their patterns.
    ASSERT_EQ(Fill_Work_Lists(0), 1);
    EXPECT_EQ(Work_Load_Cases.count, 9);
}

TEST_F(Fill_Test, LetterGroupsReadFromAFile)
{
    // Written and read back as the host's model file holds them: the reader
    // keeps the letter groups 0, 10, 11 and -3 as read; the fill passes a
    // group only inside 1..10.
    FILE *file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(Write_Actions_Block(file), 1);
    Free_All_Action_Objects();
    cases.clear();
    std::rewind(file);
    Read_Actions_Block(file);
    std::fclose(file);
    ASSERT_EQ(Load_Cases.count, 10);
    int read_groups[4], n = 0;
    for (const Load_Case_Record *c = Load_Cases.first; c && n < 4; c = c->next)
        read_groups[n++] = c->letter_group;
    EXPECT_EQ(read_groups[0], 0);
    EXPECT_EQ(read_groups[1], 10);
    EXPECT_EQ(read_groups[2], 11);
    EXPECT_EQ(read_groups[3], -3);
    ASSERT_EQ(Fill_Work_Lists(0), 1);
    EXPECT_EQ(Find_Work_Load_Case(1)->alt_group, 0);
    EXPECT_EQ(Find_Work_Load_Case(2)->alt_group, 10);
    EXPECT_EQ(Find_Work_Load_Case(3)->alt_group, 0);  // not the first alternative folder's 11
    EXPECT_EQ(Find_Work_Load_Case(4)->alt_group, 0);  // not a folder ordinal
    EXPECT_EQ(Find_Work_Load_Case(3)->folder_row, nullptr);
    EXPECT_EQ(Find_Work_Load_Case(4)->folder_row, nullptr);
    EXPECT_EQ(Find_Work_Load_Case(6)->alt_group, 12);
}

TEST_F(Fill_Test, AFolderWithoutActionIsRefused)
{
    outer->action = nullptr;
    EXPECT_EQ(Fill_Work_Lists(0), 0);
    EXPECT_EQ(Work_Groups.count, 3);
    // Its load case has no folder row; the inner folder finds no parent.
    EXPECT_EQ(Find_Work_Load_Case(7)->folder_row, nullptr);
    EXPECT_EQ(Work_Groups.rows[0].parent_row, nullptr);
}

}  // namespace
