// The design-check block "NACHWEISE-2003": a structure written, read and
// written again byte for byte; the empty block's exact text; the fixtures
// of every version with the defaults each older version gives; damaged
// blocks, each refused with the checks in force kept and the block written
// back as read; every decimal field with nan, inf and more decimals; every
// cut of every fixture refused or whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "checks/check_catalogue.h"
#include "checks/check_list.h"
#include "checks/check_settings.h"
#include "checks/checks_block.h"
#include "checks/factor_tables.h"
#include "common/block_refusal.h"
#include "common/number_text.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

int hook_calls = 0;
void Count_Hook(FILE *) { hook_calls++; }

std::string Fixture(const std::string &name)
{
    return test_support::Read_Bytes(test_support::Data_Dir() + "/checks/" + name);
}

class Checks_Block_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_All();
        setenv("WALL_PRIVATE_DATA", (test_support::Data_Dir() + "/checks").c_str(), 1);
        testing::internal::CaptureStderr();  // the catalogue's help-file line
        ASSERT_EQ(Read_Check_Catalogue(), 1);
        testing::internal::GetCapturedStderr();
    }
    void TearDown() override
    {
        Reset_All();
        Free_Check_Catalogue();
        Reset_Load_Factor_Tables();
        unsetenv("WALL_PRIVATE_DATA");
    }
    static void Reset_All()
    {
        Free_All_Checks();
        Reset_Check_Settings();
        Reset_Checks_Block_For_Tests();
        Message_Log_Clear();
        hook_calls = 0;
    }
    // Reads the block from these bytes; what went to standard output lands
    // in out.
    static int Read_Text(const std::string &bytes, std::string *out = nullptr)
    {
        FILE *f = std::tmpfile();
        EXPECT_NE(f, nullptr);
        if (!f)
            return -1;
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
        testing::internal::CaptureStdout();
        const int read = Read_Checks_Block(f);
        const std::string written = testing::internal::GetCapturedStdout();
        if (out)
            *out = written;
        std::fclose(f);
        return read;
    }
    static std::string Written()
    {
        return test_support::Written_Bytes([](FILE *f) { EXPECT_EQ(Write_Checks_Block(f), 1); });
    }
};

using test_support::Replaced;

int *Object_List(const std::vector<int> &numbers)
{
    auto *list = static_cast<int *>(std::malloc((numbers.size() + 1) * sizeof(int)));
    list[0] = static_cast<int>(numbers.size());
    for (size_t i = 0; i < numbers.size(); i++)
        list[i + 1] = numbers[i];
    return list;
}

template <class T>
T *Array(const std::vector<T> &values)
{
    auto *a = static_cast<T *>(std::malloc(values.size() * sizeof(T)));
    for (size_t i = 0; i < values.size(); i++)
        a[i] = values[i];
    return a;
}

// Two checks: the first with every kind of record, a 31-number object
// list, an annotation and a user-defined generation rule with factor rows;
// the second of another type with nothing.
void Make_Structure()
{
    Design_Check_Record *c = New_Design_Check();
    c->number = 1;
    c->flags = CHECK_ACTIVE;
    c->type = Find_Check_Type(101);
    Set_Record_Name(c->name, CHECK_NAME_WIDTH, "Wand 'A' unten");
    c->object_mode[0] = OBJECTS_LISTED, c->object_mode[1] = OBJECTS_ALL, c->object_mode[2] = OBJECTS_NONE;
    std::vector<int> numbers;
    for (int i = 1; i <= 31; i++)
        numbers.push_back(100 + i);
    c->object_list[0] = Object_List(numbers);
    for (int i = 0; i < 6; i++)
        c->option_value[i] = i % 2;
    c->annotation = static_cast<char *>(std::malloc(20));
    std::strcpy(c->annotation, "Zeile 1\nZeile 2");

    Extremal_Rule_Record *r = Append_Extremal_Rule(c);
    c->rule_count = 1;
    r->number = 3, r->definition = DEFINITION_USER;
    r->rule = r->rule_std = RULE_EUROCODE;
    r->kind = r->kind_std = LIMIT_ULTIMATE;
    Set_Record_Name(r->name, RULE_NAME_WIDTH, "Extremierung 3");
    r->rows = Array<Factor_Row>({{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}});
    r->row_count = 2;

    Load_Collective_Record *k = New_Load_Collective(c);
    k->owner = c;
    c->collective_count = 1;
    k->number = 4, k->rule = RULE_EUROCODE, k->leading = 2, k->kind = LIMIT_ULTIMATE;
    Set_Record_Name(k->name, RULE_NAME_WIDTH, "Kollektiv 4");
    k->members = Array<Collective_Member>({{1, 1, 1.0, 1.35, 1.35}, {-1, 1, 1.0, 1.0, 1.0}, {2, 0, 0.7, 1.5, 1.05}});
    k->member_count = 3;

    Generation_Rule_Record *g = New_Generation_Rule(c);
    g->owner = c;
    c->generation_rule_count = 1;
    g->number = 1, g->found = -3001, g->mode = 1, g->kind = 0, g->variant = 2;
    g->settings[0] = 1, g->settings[1] = 0, g->settings[2] = 1, g->settings[3] = 1, g->settings[4] = 0;
    Set_Record_Name(g->name, RULE_NAME_WIDTH, "Generierungsvorschrift 1");
    g->members = Array<Generation_Member>({{1, 1, 1, 0}, {2, 1, 3, 0}, {2, 2, 1, 4}, {3, 1, 2, 0}});
    g->member_count = 4;
    g->definition = DEFINITION_USER, g->situation = 2;
    g->tables[0] = Array<Rule_Factor_Row>({{1, 1, 1.0, 1.0, 1.35, 1.0}, {2, 0, 0, 0, 0, 0}});
    g->table_count[0] = 2;
    g->tables[1] = Array<Rule_Factor_Row>({{1, 1, 1.0, 0.7, 1.5, 0.0}});
    g->table_count[1] = 1;
    g->tables[2] = Array<Rule_Factor_Row>({{1, 1, 0, 0, 1.0, 0}});
    g->table_count[2] = 1;

    Design_Check_Record *d = New_Design_Check();
    d->number = 2;
    d->type = Find_Check_Type(202);
    Set_Record_Name(d->name, CHECK_NAME_WIDTH, "Riss");
}

const char kStartTrailer[] = "Snow: 0\n"
                             "Para: 4 1 1.50 1.15 1.30 1.00 1.50 1.15 1.50 1.15\n"
                             "Holz: 0 1 1 1 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\n"
                             "more: 1 300 150 200 100 200 100\n"
                             "rest: 0 0\n";

TEST_F(Checks_Block_Test, TheEmptyBlockIsKeywordVersionAndTrailer)
{
    EXPECT_EQ(Written(), std::string("\nNACHWEISE-2003 0\n5\n") + kStartTrailer);
    EXPECT_EQ(Write_Checks_Block(nullptr), 0);
    Global_Check_Settings.snow_altitude = 1;
    Read_Text(std::string("\nNACHWEISE-2003 0\n5\n") + kStartTrailer);
    EXPECT_EQ(checks::Count_Checks(), 0);
    EXPECT_EQ(Global_Check_Settings.snow_altitude, 0);
}

TEST_F(Checks_Block_Test, AStructureReadsBackAndWritesTheSameBytes)
{
    Make_Structure();
    Global_Check_Settings.service_class = 2;
    Global_Check_Settings.kmod[3] = 0.95;
    const std::string first = Written();
    // The 31-number list: 30 numbers, then a line of six blanks and one.
    EXPECT_NE(first.find(" 130\n       131\n"), std::string::npos) << first;
    // The check line carries the counts of its lists and the name as stored.
    EXPECT_NE(first.find(" 1 101 1 1 1 1 2 0 1 «Wand `A` unten"), std::string::npos) << first;
    // Generation rule: the five settings with both signs last; its rows
    // after the members: counts lc 2, actions 1, definition 2, basis 2,
    // imperfections 1, then the action row first.
    EXPECT_NE(first.find("     1 -3001 4 1 0 2 1 0 1 0 1 «Generierungsvorschrift 1      »\n"), std::string::npos);
    EXPECT_NE(first.find("2 1 2 2 1\n 1 1 1.000000 0.700000 1.500000 0.000000\n 1 1 1.000000 1.000000"),
              std::string::npos);
    Free_All_Checks();
    Reset_Check_Settings();
    Read_Text(first);
    ASSERT_EQ(checks::Count_Checks(), 2);
    const Design_Check_Record *c = Check_List.head;
    EXPECT_EQ(c->number, 1);
    EXPECT_EQ(c->type, Find_Check_Type(101));
    ASSERT_NE(c->object_list[0], nullptr);
    EXPECT_EQ(c->object_list[0][0], 31);
    EXPECT_EQ(c->object_list[0][31], 131);
    EXPECT_EQ(c->object_list[1], nullptr);
    EXPECT_EQ(c->tree_flags, 2);
    EXPECT_STREQ(c->annotation, "Zeile 1\nZeile 2");
    EXPECT_EQ(c->rule_count, 1);
    EXPECT_EQ(c->collective_count, 1);
    EXPECT_EQ(c->generation_rule_count, 1);
    const Load_Collective_Record *k = c->collectives.head;
    ASSERT_EQ(k->member_count, 3);
    EXPECT_DOUBLE_EQ(k->members[2].factor, 0.7 * 1.5);  // not stored: psi times gamma
    EXPECT_EQ(k->owner, c);
    const Generation_Rule_Record *g = c->generation_rules.head;
    EXPECT_EQ(g->found, -3001);
    EXPECT_EQ(g->settings[2], 1);
    EXPECT_EQ(g->table_count[0], 2);
    EXPECT_EQ(g->table_count[1], 1);
    EXPECT_EQ(g->table_count[2], 1);
    EXPECT_DOUBLE_EQ(g->tables[1][0].sub, 0.7);
    EXPECT_EQ(Global_Check_Settings.service_class, 2);
    EXPECT_DOUBLE_EQ(Global_Check_Settings.kmod[3], 0.95);
    EXPECT_EQ(c->next->annotation, nullptr);
    EXPECT_EQ(Written(), first);
}

TEST_F(Checks_Block_Test, WithoutTheBlockTheHookIsCalledAndTheSettingsStay)
{
    Make_Structure();
    Set_Read_Checks_Block_Version0_Hook(Count_Hook);
    Global_Check_Settings.gamma_g_choice = 3;
    for (const char *text : {"kein Block\n", "\nNACHWEISE-2003 2\n0\n"}) {
        SCOPED_TRACE(text);
        hook_calls = 0;
        EXPECT_EQ(Read_Text(text), 1);
        EXPECT_EQ(hook_calls, 1);
        EXPECT_EQ(checks::Count_Checks(), 0);
        EXPECT_EQ(Global_Check_Settings.gamma_g_choice, 3);
        Make_Structure();
    }
    // A version that cannot be read is damage, not a file without checks.
    hook_calls = 0;
    EXPECT_EQ(Read_Text("\nNACHWEISE-2003 2\nfalsch\n"), 0);
    EXPECT_EQ(hook_calls, 0);
    EXPECT_EQ(checks::Count_Checks(), 2);
    EXPECT_EQ(Checks_Block_Refusal().line, 3);
    // Without the catalogue nothing changes.
    Free_Check_Catalogue();
    setenv("WALL_PRIVATE_DATA", test_support::Scratch_Dir("no_catalogue").c_str(), 1);
    Read_Text("\nNACHWEISE-2003 0\n5\n");
    EXPECT_EQ(checks::Count_Checks(), 2);
}

// The fixtures of versions 1 to 6 (tests/data/checks/README.md): each holds
// one check of type 101 with an extremal rule and a collective; from
// version 2 a generation rule, from 3 its factor rows, from 4 both signs,
// from 5 an annotation.  The trailer is the same in all.
TEST_F(Checks_Block_Test, EveryVersionReadsWithItsDefaults)
{
    for (int version = 1; version <= 6; version++) {
        SCOPED_TRACE(version);
        Reset_All();
        Read_Text(Fixture("checks_v" + std::to_string(version) + ".txt"));
        EXPECT_EQ(Message_Log().size(), version == 6 ? 1u : 0u);
        if (version == 6) {
            EXPECT_EQ(Message_Log()[0].title, "Warnung");
            ASSERT_EQ(Message_Log()[0].lines.size(), 4u);
            EXPECT_EQ(Message_Log()[0].lines[2], "Der Versuch, die Struktur der definierten");
        }
        ASSERT_EQ(checks::Count_Checks(), 1);
        const Design_Check_Record *c = Check_List.head;
        EXPECT_EQ(c->number, 7);
        EXPECT_EQ(c->object_mode[0], 2);
        EXPECT_EQ(c->object_mode[1], 0);
        EXPECT_EQ(c->object_mode[2], 1);
        EXPECT_EQ(c->option_value[3], 2);
        EXPECT_EQ(c->rule_count, 1);
        ASSERT_NE(c->rules.head, nullptr);
        EXPECT_EQ(c->rules.head->row_count, 1);
        EXPECT_DOUBLE_EQ(c->rules.head->rows[0].psi_sub, 0.7);
        ASSERT_NE(c->collectives.head, nullptr);
        EXPECT_DOUBLE_EQ(c->collectives.head->members[0].factor, 1.35);
        if (version == 1) {
            EXPECT_STREQ(c->name, ("Alte Wand" + std::string(41, ' ')).c_str());
            ASSERT_NE(c->object_list[0], nullptr);
            EXPECT_EQ(c->object_list[0][0], 2);
            EXPECT_EQ(c->object_list[0][2], 9);
            EXPECT_EQ(c->generation_rule_count, 0);
        } else {
            ASSERT_EQ(c->generation_rule_count, 1);
            const Generation_Rule_Record *g = c->generation_rules.head;
            EXPECT_EQ(g->found, 12);
            EXPECT_EQ(g->member_count, 2);
            EXPECT_EQ(g->members[1].group, 2);
            EXPECT_EQ(g->settings[2], version >= 4 ? 1 : 0);  // both signs from version 4
            EXPECT_EQ(g->settings[3], 1);
            // Factor rows from version 3: one load-case row, one action row,
            // definition 2, basis 0; before that the defaults 1 / 1.
            EXPECT_EQ(g->definition, version >= 3 ? 2 : 1);
            EXPECT_EQ(g->situation, version >= 3 ? 0 : 1);
            EXPECT_EQ(g->table_count[0], version >= 3 ? 1 : 0);
            EXPECT_EQ(g->table_count[1], version >= 3 ? 1 : 0);
            if (version >= 3) {
                EXPECT_EQ(g->tables[1][0].number, 10);  // the action row comes first in the file
                EXPECT_EQ(g->tables[0][0].number, 5);
            }
        }
        if (version >= 5) {
            EXPECT_STREQ(c->annotation, "Hinweis");
        } else {
            EXPECT_EQ(c->annotation, nullptr);
        }
        const Check_Settings_Record &s = Global_Check_Settings;
        EXPECT_EQ(s.snow_altitude, 1);
        EXPECT_EQ(s.din18800_rule, 1);
        EXPECT_EQ(s.gamma_g_choice, 2);
        EXPECT_DOUBLE_EQ(s.gamma_c_earthquake, 1.45);
        EXPECT_DOUBLE_EQ(s.gamma_s_earthquake, 1.05);
        EXPECT_EQ(s.service_class, 1);
        EXPECT_EQ(s.timber_gamma_m_standard, 0);
        EXPECT_DOUBLE_EQ(s.gamma_m_accidental, 1.05);
        EXPECT_DOUBLE_EQ(s.kmod[4], 1.0);
        EXPECT_EQ(s.deflection_standard, 0);
        EXPECT_DOUBLE_EQ(s.deflection_limits[5], 150);
        EXPECT_EQ(s.auto_rule_situations, 3);
    }
}

// Negative pair values take the type's (type 101: check kind 1, std kind 1,
// combination 0, std combination 0, rule 2, std rule 2, from nachweis.def);
// with a type not in the catalogue the check is dropped with all it has.
TEST_F(Checks_Block_Test, NegativeValuesTakeTheTypesAndUnknownTypesAreDropped)
{
    const std::string v5 = Fixture("checks_v5.txt");
    Read_Text(Replaced(Replaced(v5, "     3 1 2 2 2 0 0 1 1 0 0 0 0", "     3 1 2 -1 -1 0 0 -1 -1 -1 -1 0 0"),
                       "     4 1 2 2 1 1 1 1 0 0 0 0", "     4 1 -5 -1 1 1 -1 -3 -1 -1 0 0"));
    ASSERT_EQ(checks::Count_Checks(), 1);
    const Extremal_Rule_Record *r = Check_List.head->rules.head;
    EXPECT_EQ(r->rule, 2);
    EXPECT_EQ(r->rule_std, 2);
    EXPECT_EQ(r->kind, 1);
    EXPECT_EQ(r->kind_std, 1);
    EXPECT_EQ(r->combination, 0);
    EXPECT_EQ(r->combination_std, 0);
    const Load_Collective_Record *k = Check_List.head->collectives.head;
    EXPECT_EQ(k->rule, 2);
    EXPECT_EQ(k->rule_std, 2);
    EXPECT_EQ(k->kind, 1);
    EXPECT_EQ(k->kind_std, 1);
    EXPECT_EQ(k->combination, 0);

    // Two checks, the first of type 999 (not in the catalogue).
    Reset_All();
    std::string two = Replaced(v5, "NACHWEISE-2003 1", "NACHWEISE-2003 2");
    const size_t from = two.find(" 7 101");
    const size_t to = two.find("Snow:");
    const std::string check = two.substr(from, to - from);
    two.insert(from, Replaced(check, " 7 101", " 8 999"));
    Read_Text(two);
    ASSERT_EQ(checks::Count_Checks(), 1);
    EXPECT_EQ(Check_List.head->number, 7);
    EXPECT_EQ(Check_List.head->rule_count, 1);
    EXPECT_EQ(Global_Check_Settings.auto_rule_situations, 3);
}

// A damaged block is refused whole: the checks and settings in force stay
// (here the two checks of Make_Structure and a service class 2), the
// refusal names the reason and the line, and the next write gives the
// block back as it was read until the checks are edited.
TEST_F(Checks_Block_Test, DamagedBlocksAreRefusedAndTheChecksStay)
{
    const std::string v5 = Fixture("checks_v5.txt");
    const std::string rule = "     3 1 2 2 2 0 0 1 1 0 0 0 0";
    const std::string coll = "     4 1 2 2 1 1 1 1 0 0 0 0";
    const std::string gen = "     1 12 2 1 0 0 0 1 1 1 1";
    auto cut_after = [](const std::string &marker) {
        return [marker](const std::string &t) { return t.substr(0, t.find(marker) + marker.size()); };
    };
    auto replaced = [](const std::string &from, const std::string &to) {
        return [from, to](const std::string &t) { return Replaced(t, from, to); };
    };
    const struct {
        const char *what;
        std::function<std::string(const std::string &)> make;
        int line;  // of the damage in the fixture's lines
    } cases[] = {
        {"cut in the check line", cut_after(" 7 101 1"), 4},
        {"a check without name", replaced("«Wand 5»", "Wand"), 4},
        {"cut in an object list", cut_after("«Wand 5»\n     0\n"), 6},
        {"cut in the options", cut_after("     6 1 0"), 8},
        {"cut in a rule line", cut_after(rule.substr(0, 15)), 9},
        {"cut in a rule row", cut_after("          1 1.000000 0.7"), 10},
        {"cut in a collective member", cut_after("          5 1 1.0"), 12},
        {"cut in a generation member", cut_after("          2 5 3"), 15},
        {"cut in the factor rows", cut_after(" 5 1 0.000000"), 18},
        {"cut in the annotation", cut_after("TXB7\n«Hin"), 20},
        {"cut in the trailer", cut_after("more: 0 250 125"), 24},
        {"the trailer's last line missing", cut_after("more: 0 250 125 200 100 300 150\n"), 25},
        {"negative check count", replaced("NACHWEISE-2003 1", "NACHWEISE-2003 -4"), 3},
        {"huge check count", replaced("NACHWEISE-2003 1", "NACHWEISE-2003 2147483647"), 21},
        {"negative object count", replaced("«Wand 5»\n     0", "«Wand 5»\n     -3"), 5},
        {"huge object count", replaced("«Wand 5»\n     0", "«Wand 5»\n     2000000000"), 5},
        {"negative option count", replaced("     6 1 0 1 2 0 0", "     -6"), 8},
        {"more options than a check holds", replaced("     6 1 0 1 2 0 0", "    21" + std::string(21 * 2, ' ')), 8},
        {"negative rule count", replaced(" 7 101 1 1 1", " 7 101 1 -1 1"), 4},
        {"negative row count", replaced(rule, "     3 -1 2 2 2 0 0 1 1 0 0 0 0"), 9},
        {"huge row count", replaced(rule, "     3 999999999 2 2 2 0 0 1 1 0 0 0 0"), 9},
        {"negative member count", replaced(coll, "     4 -1 2 2 1 1 1 1 0 0 0 0"), 11},
        {"huge member count", replaced(coll, "     4 1000001 2 2 1 1 1 1 0 0 0 0"), 11},
        {"negative generation member count", replaced(gen, "     1 12 -2 1 0 0 0 1 1 1 1"), 13},
        {"huge generation member count", replaced(gen, "     1 12 2000000 1 0 0 0 1 1 1 1"), 13},
        {"huge factor-row count", replaced("1 1 2 0 0\n", "1 1000001 2 0 0\n"), 16},
        {"negative factor-row count", replaced("1 1 2 0 0\n", "1 -1 2 0 0\n"), 16},
        {"the factor rows missing",
         replaced("1 1 2 0 0\n 10 1 1.000000 0.600000 1.500000 0.000000\n 5 1 0.000000 0.000000 1.350000 1.000000\n",
                  ""),
         16},
        {"a number beyond an int", replaced(" 7 101", " 99999999999 101"), 4},
        {"a rule line without name", replaced("«Extremierung»", "Extremierung"), 9},
        {"snow altitude 2", replaced("Snow: 1", "Snow: 2"), 25},
        {"DIN 18800 rule 3", replaced("Para: 1 2 1.40", "Para: 3 2 1.40"), 25},
        {"gamma_c 0", replaced("Para: 1 2 1.40", "Para: 1 2 0.00"), 25},
        {"kmod negative", replaced("1.05 0.80 0.50", "1.05 0.80 -0.50"), 25},
        {"a deflection limit 0", replaced("more: 0 250", "more: 0 0"), 25},
        {"service class 3", replaced("Holz: 1 0 0 1", "Holz: 3 0 0 1"), 25},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Reset_All();
        Make_Structure();
        Global_Check_Settings.service_class = 2;
        const std::string before = Written();
        const std::string damaged = c.make(v5);
        EXPECT_EQ(Read_Text(damaged), 0);
        const Block_Refusal &r = Checks_Block_Refusal();
        EXPECT_EQ(r.refused, 1);
        EXPECT_EQ(r.block, "NACHWEISE-2003");
        EXPECT_FALSE(r.reason.empty());
        EXPECT_EQ(r.line, c.line) << r.reason;
        // The checks in force as they were; the block back as read.
        EXPECT_EQ(checks::Count_Checks(), 2);
        EXPECT_EQ(Global_Check_Settings.service_class, 2);
        EXPECT_EQ(Written(), damaged);
        Forget_Kept_Checks_Block();
        EXPECT_EQ(Written(), before);
    }
    // An edit of the checks in force ends the keeping: the save writes them.
    Reset_All();
    EXPECT_EQ(Read_Text(Replaced(v5, "Snow: 1", "Snow: 2")), 0);
    Global_Check_Settings.snow_altitude = 1;
    EXPECT_NE(Written().find("Snow: 1\n"), std::string::npos);
}

// Every decimal field of the fixture (rule rows, collective members,
// factor rows, the settings) with nan, inf and an extra decimal: the first
// two refuse the block, the third reads and writes back whole.
TEST_F(Checks_Block_Test, EveryDecimalFieldRefusesNanAndInfAndKeepsMoreDecimals)
{
    const std::string v5 = Fixture("checks_v5.txt");
    // The decimal fields in order: each token holding a point, from the
    // first rule row on.
    std::vector<std::pair<size_t, size_t>> fields;
    for (size_t at = v5.find("          1 1.000000"); at < v5.size();) {
        const size_t begin = v5.find_first_not_of(" \n", at);
        if (begin == std::string::npos)
            break;
        size_t end = v5.find_first_of(" \n", begin);
        if (end == std::string::npos)
            end = v5.size();
        const std::string token = v5.substr(begin, end - begin);
        if (token.find('.') != std::string::npos && token.find_first_not_of("0123456789.-") == std::string::npos)
            fields.push_back({begin, end - begin});
        at = end;
    }
    // rule row 4, member 2, factor rows 8, Para 8, Holz 9 (the limits are whole)
    ASSERT_EQ(fields.size(), 31u);
    for (const auto &[at, length] : fields) {
        const std::string token = v5.substr(at, length);
        SCOPED_TRACE("field at " + std::to_string(at) + ": " + token);
        for (const char *word : {"nan", "inf", "-inf"}) {
            Reset_All();
            Make_Structure();
            std::string text = v5;
            text.replace(at, length, word);
            EXPECT_EQ(Read_Text(text), 0);
            EXPECT_EQ(checks::Count_Checks(), 2);
            EXPECT_EQ(Checks_Block_Refusal().line, test_support::Line_Of(v5, at)) << Checks_Block_Refusal().reason;
        }
        // One more decimal: read as written, written whole ("1.0000003";
        // "3e-07" for 0.0000003) and read back as the same block.
        Reset_All();
        std::string text = v5;
        text.replace(at, length, token + "3");
        EXPECT_EQ(Read_Text(text), 1);
        const std::string first = Written();
        const std::string whole = " " + Shortest_Real_Text(std::strtod((token + "3").c_str(), nullptr));
        const size_t found = first.find(whole);
        EXPECT_TRUE(found != std::string::npos &&
                    (first[found + whole.size()] == ' ' || first[found + whole.size()] == '\n'))
            << whole << " in " << first;
        EXPECT_EQ(Read_Text(first), 1);
        EXPECT_EQ(Written(), first);
    }
}

// Every check of a block of version 5 ends with its annotation block, the
// empty one "TXB0" included: a check without it is damaged.  (Taken as no
// annotation, the reader ate the first digit of the next check, and check
// 12 came back as check 2.)
TEST_F(Checks_Block_Test, ACheckWithoutItsAnnotationBlockIsRefused)
{
    for (int number : {5, 12}) {
        Design_Check_Record *c = New_Design_Check();
        c->number = number;
        c->type = Find_Check_Type(202);
        Set_Record_Name(c->name, CHECK_NAME_WIDTH, "Riss");
    }
    const std::string whole = Written();
    // The first check's block stands on line 9; without a length the
    // reader takes the next line's number for it and meets line 10.
    const struct {
        const char *block;
        int line;
    } cases[] = {{"", 9}, {"TXB\n", 10}, {"TXB-1\n", 9}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.block);
        EXPECT_EQ(Read_Text(Replaced(whole, "TXB0\n", c.block)), 0);
        EXPECT_EQ(Checks_Block_Refusal().refused, 1);
        EXPECT_EQ(Checks_Block_Refusal().line, c.line) << Checks_Block_Refusal().reason;
        ASSERT_EQ(checks::Count_Checks(), 2);
        EXPECT_EQ(Check_List.tail->number, 12);
        Forget_Kept_Checks_Block();
    }
}

TEST_F(Checks_Block_Test, NamesFromTheFileGetBackquotesAndAreCutToTheirFields)
{
    std::string v5 = Fixture("checks_v5.txt");
    v5 = Replaced(v5, "«Wand 5»", "«Wand 'Nord' " + std::string(60, 'x') + "»");
    v5 = Replaced(v5, "«Kollektiv»", "«Kollektiv 'G'»");
    Read_Text(v5);
    ASSERT_EQ(checks::Count_Checks(), 1);
    const Design_Check_Record *c = Check_List.head;
    EXPECT_EQ(std::string(c->name), "Wand `Nord` " + std::string(38, 'x'));
    EXPECT_EQ(std::string(c->collectives.head->name), "Kollektiv `G`" + std::string(17, ' '));
    EXPECT_EQ(c->rule_count, 1);  // the fields behind the long name stay in step
    EXPECT_EQ(Global_Check_Settings.auto_rule_situations, 3);
}

// Older blocks may lack trailer lines (they keep their start values) and
// the earthquake pair of the "Para" line (1.5 and 1.15); from version 5 on
// the trailer is whole, and a value with more decimals than the writer's
// two reads and writes back whole.
TEST_F(Checks_Block_Test, TrailerLinesOfOlderBlocksMayBeMissing)
{
    const std::string v4 = Fixture("checks_v4.txt");
    EXPECT_EQ(Read_Text(Replaced(v4, " 1.60 1.20 1.45 1.05\n", " 1.60 1.20\n")), 1);
    EXPECT_DOUBLE_EQ(Global_Check_Settings.gamma_c_earthquake, 1.5);
    EXPECT_DOUBLE_EQ(Global_Check_Settings.gamma_s_earthquake, 1.15);
    EXPECT_DOUBLE_EQ(Global_Check_Settings.gamma_s_fatigue, 1.2);

    // A missing Holz line gives the start values, not those of the model
    // read before.
    Global_Check_Settings.service_class = 2;
    Global_Check_Settings.kmod[0] = 0.3;
    Check_Feature_Flags = 7;
    EXPECT_EQ(Read_Text(Replaced(v4, "Holz: 1 0 0 1 1.25 1.20 1.05 0.80 0.50 0.60 0.70 0.80 1.00\n", "")), 1);
    EXPECT_EQ(Global_Check_Settings.service_class, 0);
    EXPECT_DOUBLE_EQ(Global_Check_Settings.kmod[0], 0.6);
    EXPECT_EQ(Global_Check_Settings.deflection_standard, 0);  // the lines behind it are read
    EXPECT_EQ(Check_Feature_Flags, 7);                        // the host's, not stored

    // A missing rest line: no automatic rules.
    EXPECT_EQ(Read_Text(Replaced(v4, "rest: 3 0\n", "")), 1);
    EXPECT_EQ(Global_Check_Settings.auto_rule_situations, 0);

    // Version 5: the same lines missing are damage.
    const std::string v5 = Fixture("checks_v5.txt");
    EXPECT_EQ(Read_Text(Replaced(v5, " 1.60 1.20 1.45 1.05\n", " 1.60 1.20\n")), 0);
    EXPECT_EQ(Read_Text(Replaced(v5, "rest: 3 0\n", "")), 0);

    // Settings with more decimals than two, limits with a fraction: whole.
    Reset_All();
    Global_Check_Settings.kmod[0] = 0.004;
    Global_Check_Settings.gamma_m_persistent = 1.3625;
    Global_Check_Settings.deflection_limits[0] = 250.4;
    const std::string text = Written();
    EXPECT_NE(text.find("Holz: 0 1 1 1 1.3625 1.30 1.00 0.60 0.004 0.70"), std::string::npos) << text;
    EXPECT_NE(text.find("more: 1 250.4 150"), std::string::npos) << text;
    Reset_Check_Settings();
    EXPECT_EQ(Read_Text(text), 1);
    EXPECT_EQ(Global_Check_Settings.kmod[0], 0.004);
    EXPECT_EQ(Global_Check_Settings.gamma_m_persistent, 1.3625);
    EXPECT_EQ(Global_Check_Settings.deflection_limits[0], 250.4);
    EXPECT_EQ(Written(), text);
}

// Option values beyond the type's count (a catalogue that lost options)
// are written back as they came.
TEST_F(Checks_Block_Test, OptionValuesBeyondTheTypesCountSurvive)
{
    const std::string v5 = Fixture("checks_v5.txt");
    const std::string text = Replaced(v5, "     6 1 0 1 2 0 0", "     9 1 0 1 2 0 0 7 8 9");
    EXPECT_EQ(Read_Text(text), 1);
    EXPECT_EQ(Check_List.head->option_value[8], 9);
    EXPECT_NE(Written().find("\n     9 1 0 1 2 0 0 7 8 9\n"), std::string::npos) << Written();
}

// Every cut of every fixture is refused, leaving the checks in force, or
// (a cut of the last line end only) reads as the whole block; a cut before
// the keyword is whole is a file without the block.
TEST_F(Checks_Block_Test, EveryCutOfEveryFixtureIsRefusedOrWhole)
{
    Make_Structure();
    std::vector<std::string> texts = {Written()};
    for (int version = 1; version <= 6; version++)
        texts.push_back(Fixture("checks_v" + std::to_string(version) + ".txt"));
    auto version_of = [](const std::string &text) {
        return text.find("NACHWEISE-2001") != std::string::npos ? 1 : text[text.find('\n', 2) + 1] - '0';
    };
    for (const std::string &text : texts) {
        Reset_All();
        ASSERT_EQ(Read_Text(text), 1);
        const std::string whole = Written();
        const size_t keyword_end = text.find("NACHWEISE-200") + 14;
        for (size_t length = 0; length <= text.size(); length++) {
            SCOPED_TRACE("cut at " + std::to_string(length));
            Reset_All();
            Make_Structure();
            const std::string before = Written();
            const int read = Read_Text(text.substr(0, length));
            if (length < keyword_end) {
                ASSERT_EQ(read, 1);
                ASSERT_EQ(checks::Count_Checks(), 0);
            } else if (read == 1) {
                // Before version 5 the trailer lines may be missing: a cut
                // between them reads as such an older block (and writes a
                // block that reads back as itself).  A generation rule's
                // factor rows stand in every block from version 3 on.  From
                // version 5 on the block is whole or refused.
                if (version_of(text) >= 5) {
                    ASSERT_EQ(Written(), whole);
                } else {
                    const std::string again = Written();
                    ASSERT_LE(checks::Count_Checks(), 1);
                    ASSERT_EQ(Read_Text(again), 1);
                    ASSERT_EQ(Written(), again);
                }
            } else {
                ASSERT_EQ(Checks_Block_Refusal().refused, 1);
                ASSERT_FALSE(Checks_Block_Refusal().reason.empty());
                ASSERT_EQ(checks::Count_Checks(), 2);
                Forget_Kept_Checks_Block();
                ASSERT_EQ(Written(), before);
            }
        }
    }
}

}  // namespace
