// The check-type catalogue: the fixture of tests/data/checks read into the
// type records and the selection tree, and damaged catalogues, each read
// without harm and with the result that its damage allows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "checks/check_catalogue.h"
#include "checks/factor_tables.h"
#include "common/text_screen.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

class Catalogue_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Free_Check_Catalogue();
        Reset_Load_Factor_Tables();
        Message_Log_Clear();
    }
    void TearDown() override
    {
        Free_Check_Catalogue();
        Reset_Load_Factor_Tables();
        unsetenv("WALL_PRIVATE_DATA");
    }

    // Reads the catalogue of these bytes from a fresh private data folder;
    // what the reader wrote to standard output lands in out.
    int Read(const std::string &bytes, std::string *out = nullptr)
    {
        Free_Check_Catalogue();
        const std::string folder = test_support::Scratch_Dir("catalogue");
        EXPECT_TRUE(test_support::Write_Bytes(folder + "/nachweis.def", bytes));
        setenv("WALL_PRIVATE_DATA", folder.c_str(), 1);
        testing::internal::CaptureStdout();
        const int result = Read_Check_Catalogue();
        const std::string written = testing::internal::GetCapturedStdout();
        if (out)
            *out = written;
        return result;
    }
};

// One type entry: the eleven numbers, the texts, the colour, then the
// options (ending with -1 here), the object kinds and the factor.
std::string Entry(int id, const std::string &options = "", const std::string &kinds = "0",
                  const std::string &factor = "1.0")
{
    return std::to_string(id) + " 1 1 1 1 1 0 0 2 2 1 «Typ " + std::to_string(id) + "» «Beschreibung» «HILFE»\n" +
           "1 2 3\n" + options + "-1\n" + kinds + "\n" + factor + "\n";
}
const std::string kTree = "#COLORS\n1 255 0 0\n-1\n#STRUCTURE\n* «Ordner» 0 0 0 0 0 {\n+ 1 0 0 0 0 0\n}\n#\n";

TEST_F(Catalogue_Test, TheFixtureIsReadIntoTypesAndTree)
{
    setenv("WALL_PRIVATE_DATA", (test_support::Data_Dir() + "/checks").c_str(), 1);
    testing::internal::CaptureStderr();
    ASSERT_EQ(Read_Check_Catalogue(), 1);
    const std::string help = testing::internal::GetCapturedStderr();
    EXPECT_NE(help.find("hilfe.hlp appended"), std::string::npos) << help;
    EXPECT_EQ(Check_Type_List.count, 3);
    EXPECT_EQ(Check_Type_List.loaded, 1);

    const Check_Type_Record *bending = Find_Check_Type(101);
    ASSERT_NE(bending, nullptr);
    EXPECT_EQ(std::string(bending->name), "Biegung mit Längskraft" + std::string(28, ' '));
    EXPECT_STREQ(bending->description, "Querschnittsnachweis im Grenzzustand der Tragfähigkeit");
    EXPECT_STREQ(bending->help_key, "NW_BIEGUNG");
    EXPECT_EQ(bending->material, 5);
    EXPECT_EQ(bending->rule_modes, 1);
    EXPECT_EQ(bending->check_kind, LIMIT_ULTIMATE);
    EXPECT_EQ(bending->rule, RULE_EUROCODE);
    EXPECT_EQ(bending->calc_mode, CALC_LINEAR);
    EXPECT_EQ(bending->list_colour[0], 255);
    // L, L, (Y), A, A, T, X: six options, the spacing entry not counted.
    ASSERT_EQ(bending->option_count, 6);
    const Check_Option *o = bending->options;
    EXPECT_EQ(o[0].kind, OPTION_CHECK_BOX);
    EXPECT_EQ(o[0].default_value, 1);
    EXPECT_EQ(o[0].enabled_by, 0);
    EXPECT_STREQ(o[0].label, "Mindestbewehrung");
    EXPECT_EQ(o[1].enabled_by, 1);
    EXPECT_EQ(o[1].x, 30);
    EXPECT_EQ(o[2].kind, OPTION_RADIO);
    EXPECT_EQ(o[2].id, 3);
    EXPECT_EQ(o[2].gap, 10);  // from the spacing entry
    EXPECT_EQ(o[2].group, 7);
    EXPECT_EQ(o[2].value, 1);
    EXPECT_EQ(o[3].value, 2);
    EXPECT_EQ(o[3].enabled_by, 2);
    EXPECT_EQ(o[4].kind, OPTION_TEXT);
    EXPECT_EQ(o[4].gap, 5);
    EXPECT_EQ(o[4].value, 1);
    EXPECT_EQ(o[5].kind, OPTION_NONE);
    EXPECT_STREQ(o[5].label, "Platzhalter");
    // 90 + the gaps 10 and 5 of kinds 1..3 + 19 for each of the six.
    EXPECT_EQ(bending->sheet_height, 90 + 15 + 6 * 19);
    int width = 170;
    for (int i = 0; i < 5; i++)
        width = std::max(width,
                         o[i].x + (o[i].kind == OPTION_TEXT ? 30 : 50) + Text_Width_In_Font(o[i].label, 0x1000) + 20);
    EXPECT_EQ(bending->sheet_width, width);
    ASSERT_EQ(bending->object_kind_count, 2);
    EXPECT_EQ(bending->object_kinds[0].kind_code, 3);
    EXPECT_EQ(bending->object_kinds[0].default_mode, OBJECTS_ALL);
    EXPECT_STREQ(bending->object_kinds[0].name, "Stäbe");
    EXPECT_EQ(bending->object_kinds[1].default_mode, OBJECTS_LISTED);
    EXPECT_DOUBLE_EQ(bending->characteristic_factor, 1.0);

    const Check_Type_Record *crack = Find_Check_Type(202);
    ASSERT_NE(crack, nullptr);
    EXPECT_EQ(crack->material, 16);  // "016": decimal, not octal 14
    EXPECT_EQ(crack->option_count, 0);
    EXPECT_EQ(crack->sheet_height, 0);  // no options sheet
    EXPECT_EQ(crack->object_kind_count, 0);
    EXPECT_EQ(crack->std_rule, RULE_CHARACTERISTIC);

    const Check_Type_Record *free_type = Find_Check_Type(303);
    ASSERT_NE(free_type, nullptr);
    EXPECT_EQ(free_type->object_kind_count, 3);
    EXPECT_STREQ(free_type->object_kinds[2].name, "Lager");
    EXPECT_DOUBLE_EQ(free_type->characteristic_factor, 0.9);
    EXPECT_EQ(Check_Type_List.head, bending);
    EXPECT_EQ(bending->next, crack);
    EXPECT_EQ(crack->next, free_type);
    EXPECT_EQ(Find_Check_Type(999), nullptr);

    // Colours: 0, 1, 2, 5 set, 40 skipped, -1 ends before 3.
    EXPECT_EQ(Catalogue_Colours[1], Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(Catalogue_Colours[5], Nearest_RGB_Color(0, 0, 255));
    EXPECT_EQ(Catalogue_Colours[3], 0);

    ASSERT_EQ(Type_Tree_Valid, 1);
    ASSERT_NE(Type_Tree_Root, nullptr);
    EXPECT_STREQ(Type_Tree_Root->text, "ROOT");
    EXPECT_EQ(Type_Tree_Root->open, 1);
    const Type_Tree_Node *concrete = Type_Tree_Root->first_child;
    ASSERT_NE(concrete, nullptr);
    EXPECT_STREQ(concrete->text, "Stahlbeton");
    EXPECT_EQ(concrete->type_id, 0);
    EXPECT_EQ(concrete->open, 0);
    EXPECT_EQ(concrete->font, (RFONT_NORMAL | RFONT_BOLD));
    EXPECT_EQ(concrete->text_colour, Catalogue_Colours[1]);
    EXPECT_EQ(concrete->parent, Type_Tree_Root);
    const Type_Tree_Node *t101 = concrete->first_child;
    ASSERT_NE(t101, nullptr);
    EXPECT_EQ(t101->type_id, 101);
    EXPECT_EQ(std::string(t101->text), std::string(bending->name));
    EXPECT_EQ(t101->font, RFONT_NORMAL);
    ASSERT_NE(t101->next_sibling, nullptr);
    EXPECT_EQ(t101->next_sibling->type_id, 202);
    EXPECT_EQ(t101->next_sibling->parent, concrete);
    EXPECT_EQ(t101->next_sibling->next_sibling, nullptr);
    const Type_Tree_Node *other = concrete->next_sibling;
    ASSERT_NE(other, nullptr);
    EXPECT_STREQ(other->text, "Sonstige");
    EXPECT_EQ(other->marker_colour, Catalogue_Colours[5]);
    EXPECT_EQ(other->parent, Type_Tree_Root);
    ASSERT_NE(other->first_child, nullptr);
    EXPECT_EQ(other->first_child->text_colour, Catalogue_Colours[5]);
    ASSERT_NE(other->first_child->next_sibling, nullptr);
    EXPECT_STREQ(other->first_child->next_sibling->text, "????????");  // 999: no entry
    EXPECT_EQ(other->next_sibling, nullptr);

    // A second call reads nothing (not even the help file again).
    testing::internal::CaptureStderr();
    unsetenv("WALL_PRIVATE_DATA");
    EXPECT_EQ(Read_Check_Catalogue(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Check_Type_List.count, 3);
}

TEST_F(Catalogue_Test, OptionsAreEnabledAlongTheirChain)
{
    setenv("WALL_PRIVATE_DATA", (test_support::Data_Dir() + "/checks").c_str(), 1);
    testing::internal::CaptureStderr();
    ASSERT_EQ(Read_Check_Catalogue(), 1);
    testing::internal::GetCapturedStderr();
    const Check_Type_Record *bending = Find_Check_Type(101);
    // Option 2 (slot 1) is enabled by option 1, option 4 (slot 3) by option 2.
    int values[CHECK_OPTION_SLOTS] = {1, 1, 1, 0, 0, 0};
    EXPECT_EQ(Check_Option_Enabled(bending, values, 0), 1);
    EXPECT_EQ(Check_Option_Enabled(bending, values, 1), 1);
    EXPECT_EQ(Check_Option_Enabled(bending, values, 3), 1);
    values[0] = 0;  // option 1 off: 2 is disabled, and so 4 behind it
    EXPECT_EQ(Check_Option_Enabled(bending, values, 1), 0);
    EXPECT_EQ(Check_Option_Enabled(bending, values, 3), 0);
    values[0] = 1, values[1] = 0;
    EXPECT_EQ(Check_Option_Enabled(bending, values, 1), 1);
    EXPECT_EQ(Check_Option_Enabled(bending, values, 3), 0);
    // An enabling id that names no option of the type: enabled.
    const int none[CHECK_OPTION_SLOTS] = {};
    EXPECT_EQ(Check_Option_Enabled(Find_Check_Type(303), none, 0), 1);
}

TEST_F(Catalogue_Test, EdgeCasesOfTheFormat)
{
    // Without "#COLORS": the whole type list, no tree.
    ASSERT_EQ(Read("«»\n" + Entry(1) + Entry(2) + "#STRUCTURE\n+ 1 0 0 0 0 0\n#\n"), 1);
    EXPECT_EQ(Check_Type_List.count, 2);
    EXPECT_EQ(Type_Tree_Valid, 0);

    // A spacing entry with gap 10 moves the second option down and is not
    // counted: 90 + 10 + 2 * 19.
    ASSERT_EQ(Read("«»\n" + Entry(1, "1 L 0 # 10 «a»\n2 Y 10\n2 L 0 # 10 «b»\n") + kTree), 1);
    const Check_Type_Record *t = Find_Check_Type(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->option_count, 2);
    EXPECT_EQ(t->options[0].gap, 0);
    EXPECT_EQ(t->options[1].gap, 10);
    EXPECT_EQ(t->sheet_height, 90 + 10 + 2 * 19);
    EXPECT_EQ(Type_Tree_Valid, 1);

    // Twenty options: nineteen counted, the message written once; the
    // entry goes on behind them.
    std::string twenty;
    for (int i = 1; i <= 20; i++)
        twenty += std::to_string(i) + " L 0 # 10 «o" + std::to_string(i) + "»\n";
    std::string out;
    ASSERT_EQ(Read("«»\n" + Entry(1, twenty, "1 2 0 «Stäbe»", "1.25") + kTree, &out), 1);
    t = Find_Check_Type(1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->option_count, 19);
    EXPECT_EQ(out, "maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n");
    EXPECT_STREQ(t->options[18].label, "o19");
    EXPECT_EQ(t->object_kind_count, 1);
    EXPECT_DOUBLE_EQ(t->characteristic_factor, 1.25);

    // Texts longer than their fields are cut; the fields behind stay in step.
    const std::string long_name(80, 'N'), long_label(100, 'L');
    ASSERT_EQ(Read("«»\n7 1 1 1 1 1 0 0 2 2 1 «" + long_name + "» «" + std::string(90, 'D') + "» «" +
                   std::string(40, 'H') + "»\n1 2 3\n1 L 0 # 10 «" + long_label + "»\n-1\n1 2 0 «" +
                   std::string(60, 'K') + "»\n1.5\n" + kTree),
              1);
    t = Find_Check_Type(7);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::string(t->name), std::string(50, 'N'));
    EXPECT_EQ(std::string(t->description), std::string(70, 'D'));
    EXPECT_EQ(std::string(t->help_key), std::string(29, 'H'));
    EXPECT_EQ(std::string(t->options[0].label), std::string(63, 'L'));
    EXPECT_EQ(std::string(t->object_kinds[0].name), std::string(39, 'K'));
    EXPECT_DOUBLE_EQ(t->characteristic_factor, 1.5);

    // A missing file: the box with the path; nothing loaded, a later call
    // tries again.
    const std::string folder = test_support::Scratch_Dir("no_catalogue");
    setenv("WALL_PRIVATE_DATA", folder.c_str(), 1);
    Free_Check_Catalogue();
    Message_Log_Clear();
    EXPECT_EQ(Read_Check_Catalogue(), 0);
    ASSERT_EQ(Message_Log().size(), 1u);
    ASSERT_EQ(Message_Log()[0].lines.size(), 2u);
    // The readable word and the file as this platform names it.
    EXPECT_EQ(Message_Log()[0].lines[0], "Dateieröffnungsfehler:");
    EXPECT_EQ(Message_Log()[0].lines[1], folder + "/nachweis.def");
    EXPECT_EQ(Check_Type_List.loaded, 0);
    ASSERT_TRUE(test_support::Write_Bytes(folder + "/nachweis.def", "«»\n" + Entry(3) + kTree));
    EXPECT_EQ(Read_Check_Catalogue(), 1);
    EXPECT_EQ(Check_Type_List.count, 1);
}

TEST_F(Catalogue_Test, ReadingTheCatalogueReadsTheFactorFileOnce)
{
    const std::string folder = test_support::Scratch_Dir("catalogue_factors");
    ASSERT_TRUE(test_support::Write_Bytes(folder + "/nachweis.def", "«»\n" + Entry(1) + kTree));
    ASSERT_TRUE(test_support::Write_Bytes(folder + "/nachweis.val", "Eurocode_psi_0: 1 2 3 4 5 6 7 8 9 10 11\n"));
    setenv("WALL_PRIVATE_DATA", folder.c_str(), 1);
    ASSERT_EQ(Read_Check_Catalogue(), 1);
    EXPECT_DOUBLE_EQ(Load_Factor_Tables.psi[EUROCODE_PSI_0].value[10], 11.0);
    // A second call reads neither file again: a changed row stays.
    Load_Factor_Tables.psi[EUROCODE_PSI_0].value[10] = 0.25;
    ASSERT_EQ(Read_Check_Catalogue(), 1);
    EXPECT_DOUBLE_EQ(Load_Factor_Tables.psi[EUROCODE_PSI_0].value[10], 0.25);
}

// Damaged catalogues: each is read without harm, with what its damage allows.
TEST_F(Catalogue_Test, DamagedCataloguesReadWhatTheyHold)
{
    struct Case {
        const char *what;
        std::string bytes;
        int types;       // complete entries
        int tree_valid;
        const char *out; // standard output, "*" not looked at
    };
    const std::string four_kinds = "4 1 0 «a» 2 0 «b» 3 2 «c» 5 0 «d»";
    std::string deep;
    for (int i = 0; i < 30000; i++)
        deep += "* «a» 0 0 0 0 0 {\n";
    const Case cases[] = {
        {"four object kinds", "«»\n" + Entry(1, "", four_kinds, "1.5") + Entry(2) + kTree, 2, 1, ""},
        {"object-kind codes 9 and -1", "«»\n" + Entry(1, "", "2 9 0 «neun» -1 0 «minus»") + kTree, 1, 1, ""},
        {"a negative object-kind count", "«»\n" + Entry(1, "", "-2", "0.75") + kTree, 1, 1, ""},
        {"tree colour indices -1 and 33",
         "«»\n" + Entry(1) + "#COLORS\n1 255 0 0\n-1\n#STRUCTURE\n+ 1 0 -1 33 -5 1000\n#\n", 1, 1, ""},
        {"an unmatched }", "«»\n" + Entry(1) + "#COLORS\n-1\n#STRUCTURE\n+ 1 0 0 0 0 0\n}\n+ 1 0 0 0 0 0\n#\n", 1, 0,
         "Formatfehler in Nachweis.def (Kap. STRUCTURE); } ohne {\n"},
        {"a help file with a path", "«..\\..\\fremd.hlp»\n" + Entry(1) + kTree, 1, 1,
         "Hilfedatei \"..\\..\\fremd.hlp\" aus Nachweis.def nicht angemeldet: kein einfacher Dateiname\n"},
        {"a help file in a folder", "«hilfe/x.hlp»\n" + Entry(1) + kTree, 1, 1,
         "Hilfedatei \"hilfe/x.hlp\" aus Nachweis.def nicht angemeldet: kein einfacher Dateiname\n"},
        {"an option chain that cycles",
         "«»\n" + Entry(1, "1 L 1 (2 0) 10 «a»\n2 L 1 (1 0) 10 «b»\n3 L 1 (3 0) 10 «c»\n") + kTree, 1, 1, ""},
        {"an enabling id that names no option", "«»\n" + Entry(1, "1 L 0 (7 0) 10 «a»\n") + kTree, 1, 1, ""},
        {"a type that breaks off in its texts",
         "«»\n" + Entry(1) + "2 1 1 1 1 1 0 0 2 2 1 «Typ» «nur zwei»\n" + Entry(3) + kTree, 1, 1, "*"},
        {"a type that breaks off before its factor", "«»\n" + Entry(1) + Entry(2, "", "0", "") + kTree, 1, 1, "*"},
        {"a type that breaks off in an option", "«»\n" + Entry(1, "1 A 0 7\n"), 0, 0, "*"},
        {"a + without a positive id", "«»\n" + Entry(1) + "#COLORS\n-1\n#STRUCTURE\n+ 0 0 0 0 0 0\n#\n", 1, 0,
         "Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?\n"},
        {"another token in the structure", "«»\n" + Entry(1) + "#COLORS\n-1\n#STRUCTURE\n+ 1 0 0 0 0 0\nx\n#\n", 1, 0,
         "Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }\n"},
        {"a structure cut in a node", "«»\n" + Entry(1) + "#COLORS\n-1\n#STRUCTURE\n* «Ordner» 1 2", 1, 0, "*"},
        {"an empty file", "", 0, 0, ""},
        // Freed without recursion: a nesting as deep as the file allows.
        {"groups nested 30000 deep", "«»\n" + Entry(1) + "#COLORS\n-1\n#STRUCTURE\n" + deep + "#\n", 1, 1, ""},
    };
    for (const Case &c : cases) {
        std::string out;
        ASSERT_EQ(Read(c.bytes, &out), 1) << c.what;
        EXPECT_EQ(Check_Type_List.count, c.types) << c.what;
        EXPECT_EQ(Type_Tree_Valid, c.tree_valid) << c.what;
        if (std::string(c.out) != "*") {
            EXPECT_EQ(out, c.out) << c.what;
        }
        int listed = 0;
        for (const Check_Type_Record *t = Check_Type_List.head; t; t = t->next) {
            listed++;
            EXPECT_GE(t->object_kind_count, 0) << c.what;
            EXPECT_LE(t->object_kind_count, OBJECT_KIND_SLOTS) << c.what;
            EXPECT_LE(t->option_count, CHECK_OPTION_LIMIT) << c.what;
        }
        EXPECT_EQ(listed, c.types) << c.what;
        EXPECT_EQ(Check_Type_List.loaded, 1) << c.what;
    }

    // What the damaged entries kept.
    Read(cases[0].bytes);
    const Check_Type_Record *t = Find_Check_Type(1);
    ASSERT_EQ(t->object_kind_count, 3);  // the fourth read and dropped
    EXPECT_STREQ(t->object_kinds[2].name, "c");
    EXPECT_DOUBLE_EQ(t->characteristic_factor, 1.5);  // still in step
    ASSERT_NE(Find_Check_Type(2), nullptr);

    Read(cases[1].bytes);
    t = Find_Check_Type(1);
    ASSERT_EQ(t->object_kind_count, 2);
    EXPECT_EQ(t->object_kinds[0].kind_code, 9);   // kept
    EXPECT_EQ(t->object_kinds[1].kind_code, -1);

    Read(cases[2].bytes);
    EXPECT_EQ(Find_Check_Type(1)->object_kind_count, 0);
    EXPECT_DOUBLE_EQ(Find_Check_Type(1)->characteristic_factor, 0.75);

    // Indices outside 0..32 leave the defaults: black text, marker and
    // selected back, white back.
    Read(cases[3].bytes);
    const Type_Tree_Node *node = Type_Tree_Root->first_child;
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text_colour, BLACK_CI);
    EXPECT_EQ(node->marker_colour, BLACK_CI);
    EXPECT_EQ(node->back_colour, WHITE_CI);
    EXPECT_EQ(node->selected_back_colour, BLACK_CI);

    // The unmatched '}' kept the root and its first node, nothing above it.
    Read(cases[4].bytes);
    ASSERT_NE(Type_Tree_Root, nullptr);
    EXPECT_EQ(Type_Tree_Root->parent, nullptr);
    EXPECT_EQ(Type_Tree_Root->next_sibling, nullptr);
    ASSERT_NE(Type_Tree_Root->first_child, nullptr);
    EXPECT_EQ(Type_Tree_Root->first_child->next_sibling, nullptr);

    testing::internal::CaptureStderr();
    Read(cases[5].bytes);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // nothing registered

    Read(cases[7].bytes);
    const int on[CHECK_OPTION_SLOTS] = {1, 1, 1};
    t = Find_Check_Type(1);
    EXPECT_EQ(Check_Option_Enabled(t, on, 0), 0);  // 1 -> 2 -> 1
    EXPECT_EQ(Check_Option_Enabled(t, on, 1), 0);
    EXPECT_EQ(Check_Option_Enabled(t, on, 2), 0);  // enabled by itself

    Read(cases[8].bytes);
    const int off[CHECK_OPTION_SLOTS] = {};
    EXPECT_EQ(Check_Option_Enabled(Find_Check_Type(1), off, 0), 1);
}

}  // namespace
