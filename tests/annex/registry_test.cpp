// Application registry: rule visibility with and without an entry, plain
// masks, missing names, over-long rule words and texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/registry.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {

class Registry : public ::testing::Test {
protected:
    std::string exec;
    void SetUp() override
    {
        exec = test_support::Scratch_Dir("registry_exec");
        setenv("EXEC", exec.c_str(), 1);
        Reset_App_Registry_For_Tests();
    }
    void TearDown() override { Reset_App_Registry_For_Tests(); }
    void Write(const std::string &folder, const std::string &file, const std::string &text)
    {
        fs::create_directories(exec + "/" + folder);
        ASSERT_TRUE(test_support::Write_Bytes(exec + "/" + folder + "/" + file, text));
    }
};

TEST_F(Registry, WithoutEntryEveryRuleIsShown)
{
    fs::create_directories(exec + "/R7-OTHER");
    Read_App_Registry();
    EXPECT_EQ(App_Registry_Count(), 0);
    EXPECT_EQ(Current_App_Entry(), 0);
    EXPECT_EQ(App_Rules_Given(), 1);
    EXPECT_EQ(App_All_Rules(), 1);
    EXPECT_EQ(App_Current_Group_Mask(), 623);
    for (int g = 0; g < 12; ++g)
        for (int pos = 0; pos < 5; ++pos)
            EXPECT_EQ(Rule_Visible(g, pos), 1);
}

// Words 1 0 111 1 0 1 10 0 0 1: mask 1 + 4 + 8 + 32 + 64 + 512 = 621.
TEST_F(Registry, RuleWordsGiveMaskAndTexts)
{
    Write("R7-KTR01", "APP0101.DEF", "#NAME\n«Wand»\n#NADS -1\n1 0 111 1 0 1 10 0 0 1\n");
    Write("R7-LIMES", "APP0100.DEF", "#NADS 623\n");
    Read_App_Registry();
    ASSERT_EQ(App_Registry_Count(), 2);
    EXPECT_EQ(Current_App_Entry(), 101);
    const App_Registry_Entry *e = App_Registry_At(0);
    EXPECT_EQ(e->app_number, 101);
    EXPECT_EQ(e->group_mask, 621);
    EXPECT_EQ(App_Current_Group_Mask(), 621);
    EXPECT_STREQ(e->name, "WAND");
    EXPECT_STREQ(e->service, "Bauteil");
    EXPECT_EQ(App_Rules_Given(), 1);
    EXPECT_EQ(Rule_Visible(2, 2), 1);
    EXPECT_EQ(Rule_Visible(6, 0), 1);
    EXPECT_EQ(Rule_Visible(6, 1), 0);
    EXPECT_EQ(Rule_Visible(6, 2), 0);  // beyond the rule text
    EXPECT_EQ(Rule_Visible(1, 3), 1);  // no rule text for EC 1
    EXPECT_EQ(Rule_Visible(10, 0), 1);
    // The plain mask of the other file: no rule words.
    EXPECT_EQ(App_Registry_At(1)->rules_given, 0);
    EXPECT_EQ(App_Registry_At(1)->group_mask, 623);
}

TEST_F(Registry, PlainMaskAndFolderName)
{
    Write("R7-KTR01", "APP0101.DEF", "#NADS 64\n#GROUP\nx\n«Wände»\n");
    Write("R7-KTR01", "APPX.DEF", "#NADS 1\n");      // no number: ignored
    Write("R7-KTR01", "APP0102.DEF", "#NAME «N»\n");  // no #NADS: ignored
    Read_App_Registry();
    ASSERT_EQ(App_Registry_Count(), 1);
    EXPECT_STREQ(App_Registry_At(0)->name, "R7-KTR01");
    EXPECT_STREQ(App_Registry_At(0)->service, "Wände");
    EXPECT_EQ(App_Rules_Given(), 0);
    EXPECT_EQ(App_All_Rules(), 0);
    EXPECT_EQ(Rule_Visible(6, 1), 1);
}

TEST_F(Registry, OverlongWordsAndTextsAreCut)
{
    const std::string long_word = "1" + std::string(300, '0');
    const std::string long_name(200, 'n');
    Write("R7-KTR01", "APP0101.DEF",
          "#NAME\n«" + long_name + "»\n#SERVICE\n«" + std::string(100, 's') + "»\n#NADS -1\n" + long_word +
              " 0 0 0 0 0 10 0 0 0\n");
    Read_App_Registry();
    ASSERT_EQ(App_Registry_Count(), 1);
    const App_Registry_Entry *e = App_Registry_At(0);
    EXPECT_EQ(std::string(e->rule_texts[0]), long_word.substr(0, 99));
    EXPECT_EQ(std::string(e->name), std::string(54, 'N'));
    EXPECT_EQ(std::string(e->service), std::string(54, 's'));
    // The words behind the long one stay with their groups.
    EXPECT_EQ(e->group_mask, 1 + 64);
    EXPECT_EQ(Rule_Visible(6, 0), 1);
    EXPECT_EQ(Rule_Visible(6, 1), 0);
    EXPECT_EQ(Rule_Visible(0, 98), 0);
    EXPECT_EQ(Rule_Visible(0, 99), 0);
}

TEST_F(Registry, NoExecLeavesTheScanUndone)
{
    unsetenv("EXEC");
    Read_App_Registry();
    EXPECT_EQ(App_Registry_Count(), 0);
    setenv("EXEC", exec.c_str(), 1);
    Write("R7-KTR01", "APP0101.DEF", "#NADS 64\n");
    Read_App_Registry();  // tried again
    EXPECT_EQ(App_Registry_Count(), 1);
    EXPECT_EQ(Current_App_Entry(), 101);
}

TEST_F(Registry, InstalledEntryOfTheWallProgram)
{
    setenv("EXEC", (test_support::Install_Dir() + "/exec").c_str(), 1);
    Read_App_Registry();
    ASSERT_EQ(Current_App_Entry(), 101);
    EXPECT_EQ(App_Rules_Given(), 1);
    EXPECT_EQ(App_Current_Group_Mask(), 64);  // EC 6 only
    EXPECT_EQ(Rule_Visible(6, 0), 1);
    EXPECT_EQ(Rule_Visible(6, 1), 1);
}

}  // namespace
