// The listing section of the EC 6 group, byte for byte, and its rows by
// the registry entry of the running program.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/active_annex.h"
#include "annex/ec6_group.h"
#include "annex/registry.h"
#include "tests/annex/registry_file.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {

class EC6Listing : public ::testing::Test {
protected:
    std::string exec;
    void SetUp() override
    {
        exec = test_support::Scratch_Dir("ec6_list_exec");
        setenv("DATA", test_support::Install_Dir().c_str(), 1);
        setenv("EXEC", exec.c_str(), 1);
        setenv("DRAM", test_support::Scratch_Dir("ec6_list_dram").c_str(), 1);
        Reset_Annex_State_For_Tests();
    }
    void TearDown() override { Reset_Annex_State_For_Tests(); }

    void Registry(const std::string &file, const std::string &text)
    {
        annex_tests::Write_Registry_File(exec, file, text);
    }
    std::string Listing()
    {
        FILE *f = std::tmpfile();
        List_EC6_Params(f);
        std::rewind(f);
        std::string text;
        for (int c; (c = std::fgetc(f)) != EOF;)
            text += static_cast<char>(c);
        std::fclose(f);
        return text;
    }
    // Factor lines (those with the gamma byte) of the listing.
    int Factor_Lines()
    {
        const std::string text = Listing();
        int n = 0;
        for (char c : text)
            n += c == '└';
        return n;
    }
};

TEST_F(EC6Listing, DeutschlandWithoutRegistryEntry)
{
    const std::string expected =
        test_support::Read_Bytes(test_support::Data_Dir() + "/annex/ec6_listing_deutschland.rbl");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Listing(), expected);
}

TEST_F(EC6Listing, NullStreamWritesNothing)
{
    List_EC6_Params(nullptr);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");  // the group was still taken
}

// A user's annex name is printed without markup bytes and line ends.
TEST_F(EC6Listing, AnnexNameCleaned)
{
    Set_Active_NAD_Name("Mein╬H Anhang\n#END_OF_TEXT");
    EXPECT_NE(Listing().find(" Anhangs\n MeinH Anhang#END_OF_TEXT\n0 0 -1 -1\n"), std::string::npos);
}

TEST_F(EC6Listing, RowsByRegistry)
{
    struct Case {
        const char *what;
        std::string file, text;
        int lines;
    } cases[] = {
        {"plain mask, wall program", "APP0101.DEF", "#NADS 64\n", 2},
        {"plain mask, other program", "APP0100.DEF", "#NADS 64\n", 4},
        {"rule word 1", "APP0101.DEF", "#NADS -1\n0 0 0 0 0 0 1 0 0 0\n", 2},
        {"rule word 10", "APP0101.DEF", "#NADS -1\n0 0 0 0 0 0 10 0 0 0\n", 2},
        {"rule word 11", "APP0101.DEF", "#NADS -1\n0 0 0 0 0 0 11 0 0 0\n", 4},
        {"rule word 01", "APP0101.DEF", "#NADS -1\n0 0 0 0 0 0 01 0 0 0\n", 0},
        {"rule word 0", "APP0101.DEF", "#NADS -1\n1 0 0 0 0 0 0 0 0 0\n", 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Registry(c.file, c.text);
        EXPECT_EQ(Factor_Lines(), c.lines);
        fs::remove(exec + "/R7-TEST/" + c.file);
    }
    // Without value lines the table keeps its head.
    Registry("APP0101.DEF", "#NADS -1\n0 0 0 0 0 0 01 0 0 0\n");
    const std::string text = Listing();
    EXPECT_NE(text.find(" Kapitel      Wert"), std::string::npos);
    EXPECT_EQ(text.find(" 2.4.3"), std::string::npos);
}

}  // namespace
