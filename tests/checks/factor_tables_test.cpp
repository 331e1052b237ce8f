// The framework's factor tables: defaults, the factor file's lines, and the
// national annex's EN 1990 factors copied into the Eurocode rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "annex/active_annex.h"
#include "checks/annex_factors.h"
#include "checks/check_settings.h"
#include "checks/factor_tables.h"
#include "tests/test_support.h"

namespace {

class Factor_Tables : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Load_Factor_Tables();
        Reset_Check_Settings();
        Set_Factor_File_Name(nullptr);
    }
    void TearDown() override
    {
        Reset_Load_Factor_Tables();
        Reset_Check_Settings();
        Set_Factor_File_Name(nullptr);
        unsetenv("WALL_PRIVATE_DATA");
    }

    // A private data folder holding the factor file with these lines.
    void Factor_File(const std::string &text, const std::string &name = "nachweis.val")
    {
        const std::string folder = test_support::Scratch_Dir("factor_file");
        ASSERT_TRUE(test_support::Write_Bytes(folder + "/" + name, text));
        setenv("WALL_PRIVATE_DATA", folder.c_str(), 1);
    }
};

void Expect_Row(const double *row, std::initializer_list<double> expected, const char *what)
{
    int c = 0;
    for (double value : expected) {
        EXPECT_DOUBLE_EQ(row[c], value) << what << " column " << c;
        c++;
    }
}

TEST_F(Factor_Tables, DefaultsAreTheTablesOfTheCodes)
{
    const Factor_Tables_Record &t = Load_Factor_Tables;
    // Stored as written, not as 4/7.
    EXPECT_EQ(t.gamma[GAMMA_ALTENORM_NCHW001_SUP].value[3], 0.5714);
    Expect_Row(t.gamma[DIN1045_GAMMA_SUP1_LINEAR_NOR1].value, {1.1, 1.5, 1.35, 1, 1, 0}, "nor1 upper");
    // The lower spe2 row differs from the linear_spec and linear_spe1 rows in column 2.
    EXPECT_EQ(t.gamma[DIN1045_GAMMA_INF1_LINEAR_SPE2].value[2], 0.0);
    EXPECT_EQ(t.gamma[DIN1045_GAMMA_INF1_LINEAR_SPE1].value[2], 1.0);
    Expect_Row(t.gamma[DIN18800_GAMMA_SUP1_NORM].value, {1.35, 1.5, 1.5, 1.5, 1.2, 0}, "DIN 18800 upper");
    Expect_Row(t.gamma[EUROCODE_GAMMA_INF_GEBRAUCH].value, {1, 0, 1, 0, 1, 0}, "EC serviceability lower");
    // EN 1990 Table A1.1: psi 1 of wind 0.2; DIN 1055-100: 0.5.
    EXPECT_EQ(t.psi[EUROCODE_PSI_1].value[PSI_COLUMN_WIND], 0.2);
    EXPECT_EQ(t.psi[DIN1045_PSI_1].value[PSI_COLUMN_WIND], 0.5);
    Expect_Row(t.psi[EUROCODE_PSI_2QUAKE].value, {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.5, 0, 0, 1, 0.5}, "quake psi 2");

    // 31 gamma words and 14 psi words; the annex-only rows have none.
    int words = 0;
    for (int i = 0; i < GAMMA_ROW_COUNT; i++)
        words += Gamma_Row_Word(i) != nullptr;
    for (int i = 0; i < PSI_ROW_COUNT; i++)
        words += Psi_Row_Word(i) != nullptr;
    EXPECT_EQ(words, 45);
    EXPECT_EQ(Gamma_Row_Word(EUROCODE_GAMMA_SUP1_QUAKE), nullptr);
    EXPECT_STREQ(Psi_Row_Word(EUROCODE_PSI_0), "Eurocode_psi_0:");
    EXPECT_EQ(Gamma_Row_Word(GAMMA_ROW_COUNT), nullptr);
    EXPECT_EQ(Psi_Row_Word(-1), nullptr);
}

TEST_F(Factor_Tables, LinesOfTheFactorFile)
{
    struct Case {
        const char *line;
        int taken;                 // Parse_Gamma_Line's result for the word below
        bool changed;
        bool error;
    };
    const char *word = "DIN18800_gamma_sup1_norm:";
    const Case cases[] = {
        {"DIN18800_gamma_sup1_norm: 2 3 4 5 6 7\n", 1, true, false},
        {"DIN18800_gamma_sup1_norm: 2 3 4 5 6 7 8 and text\n", 1, true, false},  // first six
        {"DIN18800_gamma_sup1_norm:2\t3 4 5 6 7", 1, true, false},
        {"DIN18800_gamma_sup1_norm: 2 3 4 5 6\n", 1, false, true},               // five: error
        {"DIN18800_gamma_sup1_norm: 2 3 x 5 6 7\n", 1, false, true},
        {"DIN18800_gamma_sup1_norm:\n", 1, false, true},
        {" DIN18800_gamma_sup1_norm: 2 3 4 5 6 7\n", 0, false, false},           // blank before it
        {"DIN18800_gamma_sup1_norm 2 3 4 5 6 7\n", 0, false, false},             // no colon
        {"din18800_gamma_sup1_norm: 2 3 4 5 6 7\n", 0, false, false},            // case counts
    };
    for (const Case &c : cases) {
        Gamma_Row row = {{1, 1, 1, 1, 1, 1}};
        testing::internal::CaptureStdout();
        EXPECT_EQ(Parse_Gamma_Line(c.line, word, &row), c.taken) << c.line;
        const std::string out = testing::internal::GetCapturedStdout();
        if (c.changed)
            Expect_Row(row.value, {2, 3, 4, 5, 6, 7}, c.line);
        else
            Expect_Row(row.value, {1, 1, 1, 1, 1, 1}, c.line);
        EXPECT_EQ(out, c.error ? "Formatfehler in NACHWEIS.VAL bei Steuerwort DIN18800_gamma_sup1_norm:\n" : "")
            << c.line;
    }

    // A psi line of another count than 6 or 11 is a format error.
    double values[11] = {0};
    testing::internal::CaptureStdout();
    EXPECT_EQ(Parse_Psi_Line("Eurocode_psi_0: 1 2 3", "Eurocode_psi_0:", values, 3), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Formatfehler in NACHWEIS.VAL bei Steuerwort Eurocode_psi_0:\n");
    EXPECT_EQ(values[0], 0.0);
}

TEST_F(Factor_Tables, FactorFileReplacesTheNamedRows)
{
    Factor_File("comment line\n"
                "DIN1045_psi_0snow: 0.1 0.1 0.1 0.1 0.1 0.1 0.9 0.1 0.1 0.1 0.1\n"
                " Eurocode_psi_0: 0 0 0 0 0 0 0 0 0 0 0\n"
                "DIN1045_gamma_sup1_linear_norm: 1.4 1.6 1.4 1 1\n"
                "Eurocode_gamma_sup1_norm: 1.2 1.4 1.2 1 1 0\n"
                "Eurocode_gamma_sup1_norm: 1.25 1.45 1.25 1 1 0\n");
    testing::internal::CaptureStdout();
    Read_Factor_File();
    const std::string out = testing::internal::GetCapturedStdout();
    const Factor_Tables_Record &t = Load_Factor_Tables;
    // Only the snow row: "DIN1045_psi_0:" does not take the line.
    EXPECT_EQ(t.psi[DIN1045_PSI_0SNOW].value[PSI_COLUMN_SNOW], 0.9);
    EXPECT_EQ(t.psi[DIN1045_PSI_0].value[PSI_COLUMN_SNOW], 0.5);
    // A word behind a blank is a comment.
    EXPECT_EQ(t.psi[EUROCODE_PSI_0].value[0], 0.7);
    // Five numbers: the error, all six old values kept.
    Expect_Row(t.gamma[DIN1045_GAMMA_SUP1_LINEAR_NORM].value, {1.35, 1.5, 1.35, 1, 1, 0}, "kept");
    EXPECT_EQ(out, "Formatfehler in NACHWEIS.VAL bei Steuerwort DIN1045_gamma_sup1_linear_norm:\n");
    // Two lines of one word apply in file order.
    Expect_Row(t.gamma[EUROCODE_GAMMA_SUP1_NORM].value, {1.25, 1.45, 1.25, 1, 1, 0}, "last line");
}

TEST_F(Factor_Tables, FactorFileNameAndMissingFile)
{
    // Missing folder or file: nothing changes, nothing is said.
    testing::internal::CaptureStdout();
    Read_Factor_File();
    Factor_File("Eurocode_psi_X: 0 0 0 0 0 0 0 0 0 0 0\n", "other.val");
    Read_Factor_File();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Load_Factor_Tables.psi[EUROCODE_PSI_X].value[0], 1.0);

    EXPECT_EQ(Set_Factor_File_Name("other.val"), 1);
    Read_Factor_File();
    EXPECT_EQ(Load_Factor_Tables.psi[EUROCODE_PSI_X].value[0], 0.0);

    // Names that would reach outside the private folder, empty or too long.
    for (const char *bad : {"..\\nachweis.val", "sub/x.val", "C:x.val", ""}) {
        EXPECT_EQ(Set_Factor_File_Name(bad), 0) << bad;
        EXPECT_STREQ(Get_Factor_File_Name(), "other.val");
    }
    EXPECT_EQ(Set_Factor_File_Name(std::string(64, 'a').c_str()), 0);
    EXPECT_EQ(Set_Factor_File_Name(std::string(63, 'a').c_str()), 1);
    EXPECT_EQ(Set_Factor_File_Name(nullptr), 1);
    EXPECT_STREQ(Get_Factor_File_Name(), "nachweis.val");
}

// value[k] = k makes every copied factor name the index it came from:
// building pair (situation s, row r) upper 14 s + 2 r, lower + 1; psi j of
// category c 56 + 4 c + j.
EC0_Record Indexed_Group()
{
    EC0_Record group{};
    for (int k = 0; k < EC0_VALUE_COUNT; k++)
        group.value[k] = k;
    return group;
}

TEST_F(Factor_Tables, AnnexGroupFillsTheEurocodeRows)
{
    const EC0_Record group = Indexed_Group();
    Apply_EC0_Group(&group);
    const Factor_Tables_Record &t = Load_Factor_Tables;
    Expect_Row(t.gamma[EUROCODE_GAMMA_SUP1_NORM].value, {0, 2, 4, 6, 8, 0}, "norm upper");
    Expect_Row(t.gamma[EUROCODE_GAMMA_INF1_NORM].value, {1, 3, 5, 7, 9, 0}, "norm lower");
    // Accidental: column 5 the upper factor of row 5 (14 + 10) in both rows.
    Expect_Row(t.gamma[EUROCODE_GAMMA_SUP1_SPEC].value, {14, 16, 18, 20, 22, 24}, "accidental upper");
    Expect_Row(t.gamma[EUROCODE_GAMMA_INF1_SPEC].value, {15, 17, 19, 21, 23, 24}, "accidental lower");
    // Earthquake: column 5 the upper factor of row 6 (28 + 12) in both.
    Expect_Row(t.gamma[EUROCODE_GAMMA_SUP1_QUAKE].value, {28, 30, 32, 34, 36, 40}, "quake upper");
    Expect_Row(t.gamma[EUROCODE_GAMMA_INF1_QUAKE].value, {29, 31, 33, 35, 37, 40}, "quake lower");
    Expect_Row(t.gamma[EUROCODE_GAMMA_SUP_GEBRAUCH].value, {42, 44, 46, 48, 50, 0}, "service upper");
    Expect_Row(t.gamma[EUROCODE_GAMMA_INF_GEBRAUCH].value, {43, 45, 47, 49, 51, 0}, "service lower");
    // Categories 0..5, snow up to 1000 m (category 6), categories 8..11.
    Expect_Row(t.psi[EUROCODE_PSI_0].value, {56, 60, 64, 68, 72, 76, 80, 88, 92, 96, 100}, "psi 0");
    Expect_Row(t.psi[EUROCODE_PSI_1].value, {57, 61, 65, 69, 73, 77, 81, 89, 93, 97, 101}, "psi 1");
    Expect_Row(t.psi[EUROCODE_PSI_2].value, {58, 62, 66, 70, 74, 78, 82, 90, 94, 98, 102}, "psi 2");
    Expect_Row(t.psi[EUROCODE_PSI_2QUAKE].value, {59, 63, 67, 71, 75, 79, 83, 91, 95, 99, 103}, "quake");
    // Untouched: the leading action's row and the other codes' rows.
    Expect_Row(t.psi[EUROCODE_PSI_X].value, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "psi X");
    Expect_Row(t.gamma[DIN1045_GAMMA_SUP1_LINEAR_NORM].value, {1.35, 1.5, 1.35, 1, 1, 0}, "DIN");

    // Above NN + 1000 m the snow column comes from category 7.
    Global_Check_Settings.snow_altitude = 1;
    Apply_EC0_Group(&group);
    EXPECT_EQ(t.psi[EUROCODE_PSI_0].value[PSI_COLUMN_SNOW], 84);
    EXPECT_EQ(t.psi[EUROCODE_PSI_2QUAKE].value[PSI_COLUMN_SNOW], 87);
}

TEST_F(Factor_Tables, SnowColumnWithStandardValuesAndWithoutGroup)
{
    // The standard set's snow above 1000 m: EN 1990 Table A1.1, 0.7, 0.5, 0.2.
    EC0_Record standard{};
    Reset_EC0_Params(&standard);
    Global_Check_Settings.snow_altitude = 1;
    Apply_EC0_Group(&standard);
    const Factor_Tables_Record &t = Load_Factor_Tables;
    EXPECT_EQ(t.psi[EUROCODE_PSI_0].value[PSI_COLUMN_SNOW], 0.7);
    EXPECT_EQ(t.psi[EUROCODE_PSI_1].value[PSI_COLUMN_SNOW], 0.5);
    EXPECT_EQ(t.psi[EUROCODE_PSI_2].value[PSI_COLUMN_SNOW], 0.2);
    // The standard accidental rows: liquid pressure lower 0, accidental 1.
    Expect_Row(t.gamma[EUROCODE_GAMMA_INF1_SPEC].value, {1, 0, 0, 0, 1, 1}, "standard accidental lower");

    // Without a group only the snow column changes.
    Reset_Load_Factor_Tables();
    Load_Factor_Tables.psi[EUROCODE_PSI_0].value[0] = 0.33;
    for (int high : {0, 1}) {
        Global_Check_Settings.snow_altitude = high;
        Apply_EC0_Group(nullptr);
        EXPECT_EQ(t.psi[EUROCODE_PSI_0].value[PSI_COLUMN_SNOW], high ? 0.7 : 0.5);
        EXPECT_EQ(t.psi[EUROCODE_PSI_1].value[PSI_COLUMN_SNOW], high ? 0.5 : 0.2);
        EXPECT_EQ(t.psi[EUROCODE_PSI_2].value[PSI_COLUMN_SNOW], high ? 0.2 : 0.0);
        EXPECT_EQ(t.psi[EUROCODE_PSI_2QUAKE].value[PSI_COLUMN_SNOW], 0.5);
        EXPECT_EQ(t.psi[EUROCODE_PSI_0].value[0], 0.33);
        Expect_Row(t.gamma[EUROCODE_GAMMA_SUP1_NORM].value, {1.35, 1.5, 1.35, 1, 1, 0}, "gamma kept");
    }
}

TEST_F(Factor_Tables, ActiveAnnexReplacesTheFactorFileRows)
{
    const std::string exec = test_support::Scratch_Dir("factor_exec");
    setenv("DATA", test_support::Install_Dir().c_str(), 1);
    setenv("EXEC", exec.c_str(), 1);
    setenv("DRAM", test_support::Scratch_Dir("factor_dram").c_str(), 1);
    Reset_Annex_State_For_Tests();
    Factor_File("Eurocode_psi_0: 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9\n"
                "Eurocode_gamma_sup1_norm: 1.2 1.2 1.2 1.2 1.2 1.2\n");
    Read_Factor_File();
    ASSERT_EQ(Load_Factor_Tables.psi[EUROCODE_PSI_0].value[0], 0.9);

    Apply_EC0_Factors();  // the built-in "Deutschland"
    // DIN EN 1990/NA Tables NA.A.1.1 and NA.A.1.2(B): psi 0 of A/B 0.7, of
    // snow up to 1000 m 0.5, of wind 0.6; gamma 1.35 / 1.5, accidental 0.
    const Factor_Tables_Record &t = Load_Factor_Tables;
    EXPECT_DOUBLE_EQ(t.psi[EUROCODE_PSI_0].value[0], 0.7);
    EXPECT_DOUBLE_EQ(t.psi[EUROCODE_PSI_0].value[PSI_COLUMN_SNOW], 0.5);
    EXPECT_DOUBLE_EQ(t.psi[EUROCODE_PSI_0].value[PSI_COLUMN_WIND], 0.6);
    EXPECT_DOUBLE_EQ(t.gamma[EUROCODE_GAMMA_SUP1_NORM].value[0], 1.35);
    EXPECT_DOUBLE_EQ(t.gamma[EUROCODE_GAMMA_SUP1_NORM].value[1], 1.5);
    EXPECT_DOUBLE_EQ(t.gamma[EUROCODE_GAMMA_SUP1_NORM].value[5], 0.0);
    Reset_Annex_State_For_Tests();
    unsetenv("DATA");
    unsetenv("EXEC");
    unsetenv("DRAM");
}

}  // namespace
