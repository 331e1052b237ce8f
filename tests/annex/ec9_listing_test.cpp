// The EC 9 table of the annex listing, byte for byte, its rows by the
// registry entry of the running program, and the EC 9 page on a sheet.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec9_group.h"
#include "annex/nad_selection.h"
#include "dialog/view.h"
#include "tests/annex/registry_file.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {

class EC9Listing : public ::testing::Test {
protected:
    std::string exec;
    void SetUp() override
    {
        exec = test_support::Scratch_Dir("ec9_list_exec");
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        setenv("EXEC", exec.c_str(), 1);
        setenv("DRAM", test_support::Scratch_Dir("ec9_list_dram").c_str(), 1);
        Reset_Annex_State_For_Tests();
    }
    void TearDown() override { Reset_Annex_State_For_Tests(); }

    void Registry(const std::string &text) { annex_tests::Write_Registry_File(exec, "APP0101.DEF", text); }
    std::string Listing()
    {
        FILE *f = std::tmpfile();
        List_EC9_Params(f);
        std::rewind(f);
        std::string text;
        for (int c; (c = std::fgetc(f)) != EOF;)
            text += static_cast<char>(c);
        std::fclose(f);
        return text;
    }
};

// The label of gamma_M with a subscript as the listing font draws it.
std::string Row(const std::string &sub, const char *value, const char *text)
{
    std::string label = "└╬\\" + sub + "╬r";
    label.resize(11, ' ');
    std::string meaning = text;
    if (meaning.size() < 40)
        meaning.resize(40, ' ');
    return "              " + label + " = " + value + "               " + meaning + "\n";
}

TEST_F(EC9Listing, DeutschlandWithoutRegistryEntry)
{
    const std::string text = Listing();
    const size_t table = text.find("#SHOWTABLE\n0 0 0\n");
    ASSERT_NE(table, std::string::npos);
    EXPECT_NE(text.find("#SHOWTABLE\n0 0 1\n EN 1999-1-1"), std::string::npos) << text;
    // EN 1999-1-1 recommended values (6.1.3(1), 6.2.1(5), Table 8.1).
    const std::string expected =
        "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
        " Kapitel      Wert                          Bedeutung\n"
        " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n" +
        Row("M0", "1.10 ", "Querschnittsversagen") + Row("M1", "1.10 ", "Stabilitätsversagen") +
        Row("M2", "1.25 ", "Bruchversagen infolge Zug") +
        " 6.2.1(5)     Beanspruchbark. d. Querschn.\n"
        "              C       = 1.20                Konstante, ANMERKUNG 2                  \n"
        " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n" +
        Row("Mp", "1.25 ", "Bolzenverbindungen") + Row("Mw", "1.25 ", "Schweißverbindungen") +
        Row("Ms,ser", "1.10 ", "Gleitwiderstand im GZ d. Gebrauchst.") +
        Row("Ms,ult", "1.25 ", "Gleitwiderstand im GZ d. Tragf.") + Row("Ma", "3.00 ", "Geklebte Verbindungen") +
        Row("Mp,ser", "1.00 ", "Bolzen im GZ d. Gebrauchst.") + "\n#END_OF_TEXT\n";
    EXPECT_EQ(text.substr(table), expected);
    List_EC9_Params(nullptr);
}

// The standard set holds the same recommended values as the German annex
// (data/README.md): its table is the same text.
TEST_F(EC9Listing, StandardSetListsTheSameTable)
{
    const std::string deutschland = Listing();
    Reset_Annex_State_For_Tests();
    Select_NAD_By_Name("EC-Standardparameter");
    ASSERT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    EXPECT_EQ(Get_EC9_Params()->header, 0);
    EXPECT_EQ(Listing(), deutschland);
}

TEST_F(EC9Listing, RowsByRegistry)
{
    struct Case {
        const char *word;
        bool sections, m2, joints;
    } cases[] = {
        {"111", true, true, true},
        {"100", true, false, false},
        {"101", true, false, true},
        {"011", false, false, false},  // without position 0 neither 6.1.3 nor the joints
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        Registry(std::string("#NADS -1\n0 0 0 0 0 0 0 0 0 ") + c.word + "\n");
        const std::string text = Listing();
        EXPECT_EQ(text.find(" 6.1.3(1)") != std::string::npos, c.sections);
        EXPECT_EQ(text.find("\\M2") != std::string::npos, c.m2);
        EXPECT_EQ(text.find(" 8.1.1(2)") != std::string::npos, c.joints);
        EXPECT_NE(text.find("Konstante, ANMERKUNG 2"), std::string::npos);  // C always
    }
}

TEST_F(EC9Listing, PageBuildsForEveryRuleSet)
{
    Queue_Reset();
    Prop_Sheets_Reset();
    View_Reset_For_Tests();
    Init_Grafik_Mode();
    Define_Prop_Sheet(100, 100, 600, 500, 1, 0, "EC 9", 0, 0);
    Add_Escape_Area_to_PS(110, 130, 490, 480, 0, 1);
    const int view = View_Create(110, 130, 490, 480, 0, 1);
    Activate_Prop_Sheet();
    EC9_Record g;
    Reset_EC9_Params(&g);
    for (const char *word : {"111", "011"}) {
        Registry(std::string("#NADS -1\n0 0 0 0 0 0 0 0 0 ") + word + "\n");
        Build_EC9_Page(view, &g, 1);
        EXPECT_EQ(EC9_Rule_Flags[0], word[0] == '1');
    }
    EXPECT_EQ(EC9_Sheet_Row(view, 40, 18, "x", "", "", 0x1000), 58);
    View_Reset_For_Tests();
    Prop_Sheets_Reset();
    Queue_Reset();
}

}  // namespace
