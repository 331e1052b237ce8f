// The file blocks: the small structure written and read back equal, the
// empty block's text, a fixture of every block version read with the
// defaults of its version, the newer version after its warning, a table of
// damaged blocks each refused with the structure in force kept and the
// block written back as read, every cut of every fixture, values kept
// whole, and the args and state blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../test_support.h"
#include "common/block_refusal.h"
#include "dialog/text_block.h"
#include "structure_fixture.h"

namespace {

using namespace actions_test;

std::string Fixture(const std::string &name)
{
    const std::string bytes = test_support::Read_Bytes(test_support::Data_Dir() + "/actions/" + name);
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

char *Heap_Text(const char *text)
{
    char *copy = static_cast<char *>(std::malloc(std::strlen(text) + 1));
    std::strcpy(copy, text);
    return copy;
}

using test_support::Replaced;

TEST_F(Structure_Test, EmptyListsWriteTheEmptyBlock)
{
    EXPECT_EQ(Written_Block(), "\nEINWIRK-2003 7\n 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n -1\n -1\n");
    Set_Embedded_Actions_Mode(1, 7);
    EXPECT_EQ(Written_Block(), " 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n -1\n -1\n");
    EXPECT_EQ(Write_Actions_Block(nullptr), 0);
}

TEST_F(Structure_Test, TheStructureWrittenReadsBackEqual)
{
    Small_Structure s = Build_Small_Structure();
    s.a1->annotation = Heap_Text("immer da");
    s.f2->annotation = Heap_Text("rechte\nSpur");
    s.l5->annotation = Heap_Text("Lastbild 3");
    s.i1->annotation = Heap_Text("nach Eigenform 1");
    s.f3->tree_flags = TREE_ITEM_OPEN;
    Set_Group_Name(3, "Kran");
    const std::string first = Written_Block();
    // Folders by ordinal, actions by position: F2 lies in F1 (ordinal 1) under
    // action position 1; L5 in folder 2; the imperfection's two rows.
    EXPECT_NE(first.find(" 0 0 0 0 1 1 0 «Spur 1                         »\n"), std::string::npos) << first;
    EXPECT_NE(first.find(" 5 5 1 1 1 2 «Spur rechts             »\n"), std::string::npos);
    EXPECT_NE(first.find(" 6 6 1 1 -1 0 «Montage"), std::string::npos);
    EXPECT_NE(first.find("     4 0.500000\n"), std::string::npos);
    EXPECT_NE(first.find(" 3 «Kran»\n -1\n"), std::string::npos);

    Read_Block_Text(first);
    EXPECT_EQ(Written_Block(), first);
    ASSERT_EQ(Actions.count, 2);
    ASSERT_EQ(Load_Case_Folders.count, 3);
    ASSERT_EQ(Load_Cases.count, 6);
    ASSERT_EQ(Imperfections.count, 1);
    EXPECT_EQ(Action_Key_Counter, 2);
    EXPECT_EQ(Load_Case_Key_Counter, 6);
    EXPECT_EQ(Imperfection_Key_Counter, 1);
    Load_Case_Folder_Record *f1 = Load_Case_Folders.first, *f2 = f1->next, *f3 = f2->next;
    EXPECT_EQ(f2->parent, f1);
    EXPECT_EQ(f3->kind, FOLDER_SPLIT);
    EXPECT_EQ(f3->tree_flags, TREE_ITEM_OPEN);
    EXPECT_EQ(f1->action, Actions.last);
    EXPECT_EQ(Load_Cases.last->action, nullptr);
    EXPECT_EQ(Load_Cases.last->previous->folder, f2);
    EXPECT_STREQ(f2->annotation, "rechte\nSpur");
    EXPECT_STREQ(Actions.first->annotation, "immer da");
    EXPECT_STREQ(Imperfections.first->annotation, "nach Eigenform 1");
    const Imperfection_Record *m = Imperfections.first;
    EXPECT_EQ(m->row_count, 2);
    EXPECT_EQ(m->rows[1].load_case_number, 4);
    EXPECT_DOUBLE_EQ(m->rows[1].factor, 0.5);
    EXPECT_DOUBLE_EQ(m->creep_coefficient, 2.5);
    EXPECT_EQ(m->host_value, 1);
    EXPECT_STREQ(Group_Name_Text(0), "Felder");
    EXPECT_STREQ(Group_Name_Text(3), "Kran");
}

// What each version's fixture reads as: the same structure, the fields a
// version lacks at their defaults.
TEST_F(Structure_Test, EveryBlockVersionReadsWithItsDefaults)
{
    for (int version = 1; version <= 8; ++version) {
        SCOPED_TRACE("version " + std::to_string(version));
        Reset_All();
        Read_Block_Text(Fixture("v" + std::to_string(version) + ".txt"));
        ASSERT_EQ(Actions.count, 2);
        ASSERT_EQ(Load_Cases.count, 2);
        ASSERT_EQ(Imperfections.count, 1);
        EXPECT_EQ(Load_Case_Folders.count, version >= 2 ? 1 : 0);
        EXPECT_EQ(display_norm, version >= 3 ? 1 : 0);
        const Action_Record *a1 = Actions.first, *a2 = Actions.last;
        EXPECT_STREQ(a1->name, "Eigenlast               ");
        EXPECT_EQ(a1->tree_flags, TREE_ITEM_OPEN);
        EXPECT_EQ(a1->fatigue_flag, version >= 4 ? 1 : 0);
        EXPECT_EQ(a2->fatigue_flag, version >= 4 ? 1 : 0);
        EXPECT_EQ(a1->duration_auto, 0);
        EXPECT_EQ(a2->duration_auto, version >= 6 ? 1 : 0);
        // Up to version 4 the first action is permanent and the later ones
        // medium; version 5 reads both classes (1); from 6 the snow action is
        // derived: variable, snow, no snow variant = short (3).
        EXPECT_EQ(a1->duration_class, version <= 4 ? DURATION_PERMANENT : DURATION_LONG);
        EXPECT_EQ(a2->duration_class, version <= 4 ? DURATION_MEDIUM : version == 5 ? DURATION_LONG : DURATION_SHORT);
        const Load_Case_Record *l2 = Load_Cases.last;
        EXPECT_EQ(l2->folder, version >= 2 ? Load_Case_Folders.first : nullptr);
        EXPECT_EQ(l2->action, a2);
        EXPECT_EQ(l2->letter_group, 3);
        EXPECT_EQ(Load_Cases.first->folder, nullptr);
        EXPECT_EQ(Imperfections.first->row_count, 2);
        EXPECT_STREQ(Group_Name_Text(2), "Schnee");
        EXPECT_EQ(Action_Key_Counter, 2);
        EXPECT_EQ(Imperfection_Key_Counter, 1);
        if (version >= 7) {
            EXPECT_STREQ(a1->annotation, "ständig vorhanden");
            EXPECT_STREQ(l2->annotation, "linke Dachhälfte");
        } else {
            EXPECT_EQ(a1->annotation, nullptr);
            EXPECT_EQ(l2->annotation, nullptr);
        }
        // Only the newer version warns, once.
        if (version == 8) {
            ASSERT_EQ(Message_Log().size(), 1u);
            EXPECT_EQ(Message_Log()[0].title, "Warnung");
            EXPECT_EQ(Message_Log()[0].lines.size(), 4u);
            EXPECT_EQ(Message_Log()[0].lines[0], "Die das System beschreibende Datei wurde mit");
        } else {
            EXPECT_TRUE(Message_Log().empty());
        }
    }
}

FILE *hook_file = nullptr;
int hook_calls = 0;
void Count_No_Block(FILE *f)
{
    hook_file = f;
    ++hook_calls;
}

TEST_F(Structure_Test, AFileWithoutBlockCallsTheHookOnce)
{
    Build_Small_Structure();
    hook_calls = 0;
    Set_No_Block_Hook(Count_No_Block);
    FILE *f = Open_Text("\nNACHWEISE-2003 5\n 0\n");
    Read_Actions_Block(f);
    EXPECT_EQ(hook_calls, 1);
    EXPECT_EQ(hook_file, f);
    std::fclose(f);
    EXPECT_EQ(Actions.count + Load_Cases.count + Load_Case_Folders.count + Imperfections.count, 0);
    // Embedded, the version is given and no keyword is looked for.
    Set_Embedded_Actions_Mode(1, 7);
    Read_Block_Text(" 1 1 0 0 0 0 0 0\n 1 1 1 1 1 0 0 2 «E»\n -1\n -1\n -1\n -1\n -1\n -1\n");
    EXPECT_EQ(Actions.count, 1);
    EXPECT_EQ(hook_calls, 1);
}

// The n-th list end " -1\n" of the text (0-based).
size_t List_End(const std::string &text, int n)
{
    size_t at = 0;
    for (int i = 0; i <= n; ++i)
        at = text.find(" -1\n", i == 0 ? 0 : at + 1);
    return at;
}

const char TWO_FOLDERS[] = "\nEINWIRK-2003 7\n 1 1 1 1 0 0 2 0\n 1 1 2 1 1 2 0 0 «A»\n -1\n"
                           " 1 0 0 0 %d 0 0 «F1»\n 0 0 0 0 %d 0 0 «F2»\n -1\n"
                           " 1 1 1 1 %d %d «L»\n -1\n -1\n -1\n -1\n";

std::string Two_Folders(int parent1, int parent2, int action = 0, int folder = 2)
{
    char text[400];
    std::snprintf(text, sizeof text, TWO_FOLDERS, parent1, parent2, action, folder);
    return text;
}

const Block_Refusal &Structure_Refusal() { return Actions_File_Refusal(ACTIONS_FILE_STRUCTURE); }

// Damage refuses the whole block: the structure in force stays as it was
// (here the small structure), the refusal names the reason and the line,
// and the next write gives the block back as it was read until the
// structure is edited.  (Reading on and keeping the part read would take a
// damaged file for a good one.)
TEST_F(Structure_Test, DamagedBlocksAreRefusedAndTheStructureStays)
{
    const std::string v7 = Fixture("v7.txt");
    const struct {
        const char *what;
        std::function<std::string(const std::string &v7)> make;
        int line;  // of the damage; 0: not checked (the end of a cut text)
    } cases[] = {
        {"cut after the actions", [](const std::string &t) { return t.substr(0, List_End(t, 0)); }, 0},
        {"cut after the folders", [](const std::string &t) { return t.substr(0, List_End(t, 1)); }, 0},
        {"cut after the load cases", [](const std::string &t) { return t.substr(0, List_End(t, 2)); }, 0},
        {"cut after the imperfections", [](const std::string &t) { return t.substr(0, List_End(t, 3)); }, 0},
        {"cut after the group names", [](const std::string &t) { return t.substr(0, List_End(t, 4)); }, 0},
        {"a negative row count",
         [](const std::string &t) { return Replaced(t, " 1 1 2 2 1 1 0.01", " 1 1 2 -4 1 1 0.01"); }, 12},
        {"a huge row count",
         [](const std::string &t) { return Replaced(t, " 1 1 2 2 1 1 0.01", " 1 1 2 2000000000 1 1 0.01"); }, 12},
        {"three rows, the second malformed",
         [](const std::string &t) {
             return Replaced(Replaced(t, " 1 1 2 2 1 1 0.01", " 1 1 2 3 1 1 0.01"), "     2 0.5", "     x 0.5");
         },
         14},
        {"an eccentricity of nan", [](const std::string &t) { return Replaced(t, " 0.010000 ", " nan "); }, 12},
        {"a factor of inf", [](const std::string &t) { return Replaced(t, "     2 0.500000", "     2 inf"); }, 14},
        {"a negative annotation position", [](const std::string &t) { return Replaced(t, " 3 1 TXB", " 3 -1 TXB"); },
         20},
        {"an annotation position beyond its list",
         [](const std::string &t) { return Replaced(t, " 3 1 TXB", " 3 5 TXB"); }, 20},
        {"a damaged annotation", [](const std::string &t) { return Replaced(t, "TXB16", "TXB40"); }, 0},
        {"display norm 7", [](const std::string &t) { return Replaced(t, " 1 1 1 1\n", " 1 1 1 7\n"); }, 3},
        {"an action type 0", [](const std::string &t) { return Replaced(t, " 1 1 1 11 1 1 0 2", " 1 1 0 11 1 1 0 2"); },
         4},
        {"a category 12", [](const std::string &t) { return Replaced(t, " 2 2 2 7 1 1 1 0", " 2 2 2 12 1 1 1 0"); }, 5},
        {"a group mode 3", [](const std::string &t) { return Replaced(t, " 2 2 2 3 1 1", " 2 2 3 3 1 1"); }, 10},
        {"a folder kind 5", [](const std::string &t) { return Replaced(t, " 1 0 0 0 0 1 2", " 5 0 0 0 0 1 2"); }, 7},
        {"a group index of 12", [](const std::string &t) { return Replaced(t, " 2 «Schnee»", " 12 «Schnee»"); }, 16},
        {"a count beyond the range of a number",
         [](const std::string &t) { return Replaced(t, " 2 2 2 2 1 1 1 1", " 99999999999 2 2 2 1 1 1 1"); }, 3},
        {"a list without its end", [](const std::string &t) { return Replaced(t, " -1\n 1 0 0 0", " 5\n 1 0 0 0"); },
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_All();
        Build_Small_Structure();
        const std::string before = Written_Block();
        const std::string damaged = c.make(v7);
        FILE *f = Open_Text(damaged);
        EXPECT_EQ(Read_Actions_Block(f), 0);
        std::fclose(f);
        const Block_Refusal &r = Structure_Refusal();
        EXPECT_EQ(r.refused, 1);
        EXPECT_EQ(r.block, "EINWIRK-2003");
        EXPECT_FALSE(r.reason.empty());
        if (c.line > 0) {
            EXPECT_EQ(r.line, c.line) << r.reason;
        } else {
            EXPECT_GT(r.line, 0);
        }
        // Nothing of the block came in: the small structure as it was.
        EXPECT_EQ(Actions.count, 2);
        EXPECT_EQ(Load_Case_Folders.count, 3);
        EXPECT_EQ(Load_Cases.count, 6);
        EXPECT_STREQ(Group_Name_Text(0), "Felder");
        // The refused block goes back as it was read; an edit ends that.
        EXPECT_EQ(Written_Block(), damaged);
        EXPECT_EQ(Written_Block(), damaged);
        Set_Group_Name(5, "neu");
        EXPECT_NE(Written_Block(), damaged);
        Set_Group_Name(5, "");
        EXPECT_EQ(Written_Block(), before);
    }
}

// A saved scheme is read in embedded mode: its damage is none of the model
// file's, so a refused model block stays kept and goes back as read.
TEST_F(Structure_Test, ADamagedSchemeLeavesTheModelsRefusedBlockKept)
{
    Build_Small_Structure();
    const std::string damaged = Replaced(Fixture("v7.txt"), " 0.010000 ", " nan ");
    FILE *f = Open_Text(damaged);
    EXPECT_EQ(Read_Actions_Block(f), 0);
    std::fclose(f);
    ASSERT_EQ(Written_Block(), damaged);
    Set_Embedded_Actions_Mode(1, 7);
    f = Open_Text(" 1 1 0 0 0 0 0 0\n 1 1 1 1 1 0 0 2 «E»\n -1\n -1\n");  // cut
    EXPECT_EQ(Read_Actions_Block(f), 0);
    std::fclose(f);
    EXPECT_EQ(Structure_Refusal().refused, 1);
    Set_Embedded_Actions_Mode(0, 0);
    EXPECT_EQ(Actions.count, 2);
    EXPECT_EQ(Written_Block(), damaged);
}

// Whole blocks with odd links read: what cannot be linked is not linked.
TEST_F(Structure_Test, OddLinksOfAWholeBlockRead)
{
    const std::string v7 = Fixture("v7.txt");
    const struct {
        const char *what;
        std::function<std::string(const std::string &v7)> make;
        std::function<void()> check;
    } cases[] = {
        {"a folder that is its own parent",
         [](const std::string &t) { return Replaced(t, " 1 0 0 0 0 1 2", " 1 0 0 0 1 1 2"); },
         [] {
             EXPECT_EQ(Load_Case_Folders.first->parent, nullptr);
             ASSERT_EQ(Message_Log().size(), 1u);
             EXPECT_EQ(Message_Log()[0].lines.size(), 1u);
         }},
        {"a two-folder cycle", [](const std::string &) { return Two_Folders(2, 1); },
         [] {
             Load_Case_Folder_Record *f1 = Load_Case_Folders.first, *f2 = Load_Case_Folders.last;
             EXPECT_EQ(f1->parent, f2);       // made first, closes nothing
             EXPECT_EQ(f2->parent, nullptr);  // would close the cycle
             EXPECT_EQ(Message_Log().size(), 1u);
         }},
        {"a parent ordinal beyond the folders", [](const std::string &) { return Two_Folders(3, -1); },
         [] {
             EXPECT_EQ(Load_Case_Folders.first->parent, nullptr);
             EXPECT_EQ(Load_Case_Folders.last->parent, nullptr);
             EXPECT_TRUE(Message_Log().empty());
         }},
        {"action positions and a folder ordinal out of range",
         [](const std::string &) { return Replaced(Two_Folders(0, 1, -3, 3), " 1 0 0 0 0 0 0", " 1 0 0 0 0 1 0"); },
         [] {
             EXPECT_EQ(Load_Case_Folders.first->action, nullptr);  // position 1 of one action
             EXPECT_EQ(Load_Case_Folders.last->action, Actions.first);
             EXPECT_EQ(Load_Cases.first->action, nullptr);  // -3: none
             EXPECT_EQ(Load_Cases.first->folder, nullptr);  // ordinal 3 of two
         }},
        {"an over-long name",
         [](const std::string &t) { return Replaced(t, "«Eigenlast ", "«" + std::string(40, 'x')); },
         [] { EXPECT_EQ(std::string(Actions.first->name), std::string(24, 'x')); }},
        {"a name holding a line end and an opening byte",
         [](const std::string &t) { return Replaced(t, "«Eigenlast ", "«Eigen\nlast« "); },
         [] { EXPECT_STREQ(Actions.first->name, "Eigenlast               "); }},
        {"display norm -1 (no norm offered)",
         [](const std::string &t) { return Replaced(t, " 1 1 1 1\n", " 1 1 1 -1\n"); },
         [] {
             EXPECT_EQ(display_norm, -1);
             EXPECT_STREQ(Action_Type_Text(ACTION_PERMANENT, PSI_OTHER), "ständige Lasten");
         }},
        {"more decimals than the writer's six",
         [](const std::string &t) { return Replaced(t, "     2 0.500000", "     2 0.12345678901"); },
         [] { EXPECT_EQ(Imperfections.first->rows[1].factor, 0.12345678901); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_All();
        FILE *f = Open_Text(c.make(v7));
        EXPECT_EQ(Read_Actions_Block(f), 1);
        std::fclose(f);
        EXPECT_EQ(Structure_Refusal().refused, 0);
        c.check();
    }
}

// A value written reads back as the same double: six decimals where they
// suffice (the fixtures keep their bytes), more where the value has them.
TEST_F(Structure_Test, ImperfectionValuesAreKeptWhole)
{
    Small_Structure s = Build_Small_Structure();
    s.i1->extra_eccentricity = 1.0 / 300.0;
    s.i1->creep_coefficient = 1e-7;
    s.i1->rows[1].factor = 0.1234567;
    const std::string first = Written_Block();
    EXPECT_NE(first.find(" 0.0033333333333333335 1e-07 "), std::string::npos) << first;
    EXPECT_NE(first.find("     4 0.1234567\n"), std::string::npos) << first;
    EXPECT_NE(first.find("     1 1.000000\n"), std::string::npos) << first;
    Read_Block_Text(first);
    EXPECT_EQ(Imperfections.first->extra_eccentricity, 1.0 / 300.0);
    EXPECT_EQ(Imperfections.first->creep_coefficient, 1e-7);
    EXPECT_EQ(Imperfections.first->rows[1].factor, 0.1234567);
    EXPECT_EQ(Written_Block(), first);
}

// Every cut of every fixture is either refused, leaving the structure in
// force, or (a cut of the last line end only) reads as the whole block.
TEST_F(Structure_Test, EveryCutOfEveryFixtureIsRefusedOrWhole)
{
    for (int version = 1; version <= 8; ++version) {
        const std::string text = Fixture("v" + std::to_string(version) + ".txt");
        Reset_All();
        Read_Block_Text(text);
        const std::string whole = Written_Block();
        const size_t keyword = text.find(version == 1 ? "EINWIRK-2001" : "EINWIRK-2003");
        for (size_t length = 0; length <= text.size(); ++length) {
            SCOPED_TRACE("version " + std::to_string(version) + ", cut at " + std::to_string(length));
            Reset_All();
            Build_Small_Structure();
            const std::string before = Written_Block();
            FILE *f = Open_Text(text.substr(0, length));
            const int read = Read_Actions_Block(f);
            std::fclose(f);
            if (length < keyword + 12) {
                // No keyword yet: a file without the block.
                EXPECT_EQ(read, 1);
                EXPECT_EQ(Actions.count, 0);
            } else if (read == 1) {
                Forget_Kept_Actions_Blocks();
                ASSERT_EQ(Written_Block(), whole);
            } else {
                ASSERT_EQ(Structure_Refusal().refused, 1);
                ASSERT_FALSE(Structure_Refusal().reason.empty());
                Forget_Kept_Actions_Blocks();
                ASSERT_EQ(Written_Block(), before);
            }
        }
    }
    for (const char *name : {"args.txt", "state.txt"}) {
        const std::string text = Fixture(name);
        for (size_t length = 0; length < text.size(); ++length) {
            FILE *f = Open_Text(text.substr(0, length));
            Action_Manager_Args *args = actions::Read_Manager_Args(f);
            Free_Manager_Args(args);
            std::rewind(f);
            Action_Manager_Settings s = {};
            Read_Manager_State(f, &s);
            std::fclose(f);
        }
    }
}

TEST_F(Structure_Test, ArgsBlockReadsAndWritesBack)
{
    const std::string text = Fixture("args.txt");
    FILE *f = Open_Text(text);
    Action_Manager_Args *args = actions::Read_Manager_Args(f);
    std::fclose(f);
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->flags,
              ARGS_FIXED_IMPERFECTIONS | ARGS_DISPLAY_NORM_LIST | ARGS_GROUP_MODE_LIST | ARGS_FOLDER_KIND_LIST);
    EXPECT_EQ(args->current_load_case_key, 2);
    EXPECT_EQ(args->protected_load_case_key, 5);
    ASSERT_EQ(args->display_norm_count, 2);
    EXPECT_EQ(args->display_norms[1], 1);
    ASSERT_EQ(args->group_mode_count, 1);
    EXPECT_EQ(args->group_modes[0], GROUP_ALTERNATIVE);
    ASSERT_EQ(args->folder_kind_count, 3);
    EXPECT_EQ(args->folder_kinds[2], FOLDER_SPLIT);
    FILE *out = std::tmpfile();
    EXPECT_EQ(actions::Write_Manager_Args(out, args), 1);
    EXPECT_EQ(test_support::Read_Stream(out), text);
    std::fclose(out);
    Free_Manager_Args(args);
    Free_Manager_Args(nullptr);

    // The default record for none; no file, nothing.
    out = std::tmpfile();
    EXPECT_EQ(actions::Write_Manager_Args(out, nullptr), 1);
    EXPECT_EQ(test_support::Read_Stream(out), "\nEINWIRK-ARGS 7\n0 0 0\n0\n-1 -1 -1\n-1 -1 -1\n");
    std::fclose(out);
    EXPECT_EQ(actions::Write_Manager_Args(nullptr, nullptr), 0);
    EXPECT_EQ(actions::Read_Manager_Args(nullptr), nullptr);

    // Lengths outside 0..limit and missing numbers give none.
    for (const char *lengths : {"-1 1 3", "2 1 2000000", "2 1001 3"}) {
        FILE *bad = Open_Text(Replaced(text, "2 1 3", lengths));
        EXPECT_EQ(actions::Read_Manager_Args(bad), nullptr) << lengths;
        std::fclose(bad);
    }
    FILE *cut = Open_Text(text.substr(0, text.size() - 4));
    EXPECT_EQ(actions::Read_Manager_Args(cut), nullptr);
    std::fclose(cut);
    FILE *none = Open_Text("\nEINWIRK-2003 7\n");
    EXPECT_EQ(actions::Read_Manager_Args(none), nullptr);
    std::fclose(none);
}

TEST_F(Structure_Test, StateBlockReadsAndWritesBack)
{
    const std::string text = Fixture("state.txt");
    FILE *f = Open_Text(text);
    Action_Manager_Settings s = {};
    EXPECT_EQ(Read_Manager_State(f, &s), 1);
    std::fclose(f);
    EXPECT_EQ(s.display_norm, 1);
    EXPECT_EQ(s.manager_flags, 2);
    EXPECT_EQ(s.selected_scheme, 1);
    EXPECT_EQ(s.scheme_count, 10);
    EXPECT_EQ(s.scheme_flags[2], 1);
    EXPECT_EQ(s.annotate_load_cases, 1);
    EXPECT_EQ(s.show_fatigue, 1);
    EXPECT_EQ(s.show_duration_class, 0);
    EXPECT_STREQ(s.help_key, "XHOST_LOADS");
    EXPECT_EQ(s.load_case_limit, 25);
    EXPECT_STREQ(s.program_name, "Deckenprogramm");
    FILE *out = std::tmpfile();
    EXPECT_EQ(Write_Manager_State(out, &s), 1);
    EXPECT_EQ(test_support::Read_Stream(out), text);
    std::fclose(out);
    EXPECT_EQ(Write_Manager_State(nullptr, &s), 0);
    EXPECT_EQ(Write_Manager_State(out = std::tmpfile(), nullptr), 0);
    std::fclose(out);

    // Texts are cut to 49 characters.
    f = Open_Text(Replaced(text, "XHOST_LOADS", std::string(60, 'k')));
    EXPECT_EQ(Read_Manager_State(f, &s), 1);
    std::fclose(f);
    EXPECT_EQ(std::string(s.help_key), std::string(49, 'k'));
    EXPECT_EQ(s.load_case_limit, 25);
    // 30 scheme flags would lose ten at the next write; a cut before the
    // limit ("25\n" and the program name missing) lacks numbers: both are
    // refused and leave the record as it was.
    std::string flags;
    for (int i = 0; i < 30; ++i)
        flags += "1\n";
    const std::string more_schemes = Replaced(text, "1 10\n1\n0\n1\n0\n0\n0\n0\n0\n0\n0\n", "1 30\n" + flags);
    for (const std::string &damaged : {more_schemes, text.substr(0, text.size() - 20)}) {
        const Action_Manager_Settings kept = s;
        f = Open_Text(damaged);
        EXPECT_EQ(Read_Manager_State(f, &s), 0);
        std::fclose(f);
        EXPECT_EQ(std::memcmp(&s, &kept, sizeof s), 0);
        EXPECT_EQ(Actions_File_Refusal(ACTIONS_FILE_STATE).refused, 1);
        // Written back as read while the record is the one in force.
        out = std::tmpfile();
        EXPECT_EQ(Write_Manager_State(out, &s), 1);
        EXPECT_EQ(test_support::Read_Stream(out), damaged);
        std::fclose(out);
        Forget_Kept_Actions_Blocks();
    }
}

}  // namespace
