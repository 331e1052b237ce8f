// Standard names, literature lines and the program version file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "annex/standards.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {

TEST(Standards, NormNames)
{
    struct {
        unsigned code;
        int date, shrt;
        const char *text;
    } cases[] = {
        {22, 1, 1, "EC 6 (2.13)"},
        {22, 1, 0, "EN 1996-1-1 (EC 6, 2.13)"},
        {22, 0, 0, "EN 1996-1-1 (EC 6)"},
        {22, 0, 1, "EC 6"},
        {9, 1, 0, "DIN 1053-100 (9.07)"},
        {9, 1, 1, "DIN 1053-100 (9.07)"},
        {3, 0, 1, "ÖN B 4700"},
        {13, 0, 0, "EN 1993-1-8 (EC 3, Anschlüsse)"},
        {14, 1, 1, ""},
        {30, 0, 0, ""},
        {34, 1, 0, ""},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(Norm_Short_Name(c.code, c.date, c.shrt), c.text) << c.code;
    EXPECT_STREQ(Norm_Short_Name(1, 1, 0), "DIN 1045-1 (7.01) mit Ber.2 (6.05)");
    Set_Concrete_Norm_Edition(0);
    EXPECT_STREQ(Norm_Short_Name(1, 1, 0), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(Norm_Short_Name(1, 1, 1), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(Norm_Short_Name(2, 1, 1), "DIN-Fb 102 (3.09)");
    EXPECT_STREQ(Norm_Short_Name(9, 1, 1), "DIN 1053-100 (9.07)");
    Set_Concrete_Norm_Edition(1);
    EXPECT_EQ(Get_Concrete_Norm_Edition(), 1);
}

class Literature : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("DATA", (test_support::Install_Dir()).c_str(), 1);
        setenv("EXEC", (test_support::Install_Dir() + "/exec").c_str(), 1);
        setenv("DRAM", test_support::Scratch_Dir("lit_dram").c_str(), 1);
        Reset_Annex_State_For_Tests();
    }
    void TearDown() override { Reset_Annex_State_For_Tests(); }
    std::vector<std::string> Lines(unsigned code)
    {
        const char *out[LITERATURE_LINES_MAX] = {};
        const int n = Get_Literature_Lines(code, out);
        return std::vector<std::string>(out, out + n);
    }
};

TEST_F(Literature, WallCodesWithDeutschland)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(Lines(8), (V{"DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:",
                           "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, "
                           "Ausgabe März 2001"}));
    EXPECT_EQ(Lines(9), (V{"DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen "
                           "Sicherheitskonzepts,",
                           "  Ausgabe September 2007"}));
    EXPECT_EQ(Lines(11), (V{"EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;",
                            "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010",
                            "EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010"}));
    EXPECT_EQ(Lines(22), (V{"EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -",
                            "  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;",
                            "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013",
                            "EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019"}));
    EXPECT_EQ(Lines(23), (V{"EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;",
                            "  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010",
                            "EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010"}));
}

TEST_F(Literature, LineCountsByAnnex)
{
    // Lines with "Deutschland" active / with another annex.
    struct {
        unsigned code;
        int de, other;
    } counts[] = {
        {0, 3, 3},  {1, 4, 4},  {2, 1, 1},  {3, 2, 2},  {4, 4, 3},  {5, 1, 1},  {8, 2, 2},  {9, 2, 2},  {10, 4, 3},
        {11, 3, 2}, {12, 5, 4}, {13, 4, 3}, {14, 1, 1}, {15, 1, 1}, {16, 4, 4}, {17, 2, 2}, {18, 2, 2}, {19, 6, 3},
        {20, 4, 3}, {21, 4, 3}, {22, 4, 3}, {23, 3, 2}, {24, 3, 2}, {25, 1, 1}, {26, 3, 2}, {27, 3, 2}, {28, 4, 3},
        {29, 5, 3}, {30, 2, 2}, {31, 3, 2}, {32, 3, 2}, {33, 3, 3}, {6, 0, 0},  {7, 0, 0},  {34, 1, 1},
    };
    for (const auto &c : counts)
        EXPECT_EQ(Lines(c.code).size(), static_cast<size_t>(c.de)) << c.code;
    Set_Active_NAD_Name("EC-Standardparameter");
    for (const auto &c : counts)
        EXPECT_EQ(Lines(c.code).size(), static_cast<size_t>(c.other)) << c.code;
    EXPECT_EQ(Lines(34), std::vector<std::string>{""});
    EXPECT_EQ(Lines(22).back(), "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013");
}

TEST_F(Literature, SwitchesChooseEditions)
{
    Set_Concrete_Norm_Edition(0);
    EXPECT_EQ(Lines(1).size(), 3u);
    EXPECT_EQ(Lines(1)[1], "  Ausgabe August 2008");
    Set_Concrete_Norm_Edition(1);
    int marker = 0;
    Set_Fire_Prestandard(&marker);
    const auto prestd = Lines(10);
    Set_Fire_Prestandard(nullptr);
    ASSERT_EQ(prestd.size(), 4u);
    EXPECT_EQ(prestd[2], "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997");
    EXPECT_EQ(prestd[3], "ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000");
}

class ProgramVersion : public ::testing::Test {
protected:
    std::string exec;
    void SetUp() override
    {
        exec = test_support::Scratch_Dir("version_exec");
        fs::create_directories(exec + "/R7-KTR01");
        setenv("EXEC", exec.c_str(), 1);
    }
    const char *Version_Of(const std::string &text)
    {
        test_support::Write_Bytes(exec + "/R7-KTR01/VERSION", text);
        return Read_Program_Version("R7-KTR01");
    }
};

TEST_F(ProgramVersion, MarksReplaceTheLastTwoCharacters)
{
    EXPECT_STREQ(Version_Of("3.20.07\nzweite Zeile\nPatch <b1\n"), "3.20.b1");
    EXPECT_STREQ(Version_Of("3.20.07\n<a1 <c2\nx <d3\n"), "3.20.d3");  // the last mark wins
    EXPECT_STREQ(Version_Of("3.20.07\n"), "3.20.07");
    EXPECT_STREQ(Version_Of("3.20.07"), "3.20.07");  // no line break to remove
}

TEST_F(ProgramVersion, ShortFirstLines)
{
    EXPECT_STREQ(Version_Of("\n<b1\n"), "b1");
    EXPECT_STREQ(Version_Of("7\n<b1\n"), "b1");
    EXPECT_STREQ(Version_Of("\n"), "");
    EXPECT_STREQ(Version_Of("1.0\n<x\n"), "1x");
    EXPECT_EQ(Version_Of(""), nullptr);
}

TEST_F(ProgramVersion, MissingFileOrExec)
{
    EXPECT_EQ(Read_Program_Version("R7-NONE"), nullptr);
    unsetenv("EXEC");
    EXPECT_EQ(Read_Program_Version("R7-KTR01"), nullptr);
}

TEST(InstalledVersion, WallProgramHasAVersion)
{
    setenv("EXEC", (test_support::Install_Dir() + "/exec").c_str(), 1);
    const char *v = Read_Program_Version("R7-KTR01");
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v, "1.00.00");
}

}  // namespace
