// The one-time conversion of the old annex store into numbered annex files:
// a store of three entries in the store's three layouts, a second start, a
// cut store, a user without a store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/active_annex.h"
#include "annex/annex_file.h"
#include "annex/annex_list.h"
#include "annex/legacy_list.h"
#include "annex/migration.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;
using test_support::Data_Dir;
using test_support::Install_Dir;
using test_support::Read_Bytes;
using test_support::Scratch_Dir;
using test_support::Write_Bytes;

namespace {

class Migration : public ::testing::Test {
protected:
    std::string dram, store;

    void SetUp() override
    {
        dram = Scratch_Dir("migration_dram");
        setenv("DATA", Install_Dir().c_str(), 1);
        setenv("EXEC", (Install_Dir() + "/exec").c_str(), 1);
        setenv("DRAM", dram.c_str(), 1);
        setenv("TEMP", Scratch_Dir("migration_temp").c_str(), 1);
        store = Read_Bytes(Data_Dir() + "/annex/NADs-EC2.DEF");
        ASSERT_FALSE(store.empty());
        Reset_Annex_State_For_Tests();
    }
    void TearDown() override { Reset_Annex_State_For_Tests(); }

    NAD_Record Loaded(int n)
    {
        NAD_Record r{};
        for (int i = 0; i < NAD_Group_Count; ++i)
            NAD_Groups[i].reset(&r);
        EXPECT_EQ(Load_NAD(n, nullptr, &r), 1) << n;
        return r;
    }
};

TEST_F(Migration, ThreeEntriesBecomeThreeAnnexFiles)
{
    ASSERT_TRUE(Write_Bytes(dram + "/NADs-EC2.DEF", store));
    Build_NAD_List();
    ASSERT_EQ(NAD_List.count, 5);
    EXPECT_STREQ(NAD_List.name[2], "Alt Deutschland");
    EXPECT_STREQ(NAD_List.name[3], "Nord");
    EXPECT_STREQ(NAD_List.name[4], "Süd mit einem sehr langen N");  // cut to 27 characters
    EXPECT_EQ(Read_Bytes(dram + "/NADs-EC2.DEF"), store);  // the store is never changed
    EXPECT_FALSE(fs::exists(dram + "/NADS/1.NAD.tmp"));

    NAD_Record standard{};
    for (int i = 0; i < NAD_Group_Count; ++i)
        NAD_Groups[i].reset(&standard);

    // Entry 1: German EC 2 and EC 5 bodies, EC 3 behind " EC3 Parameter"
    // with gamma_M0 1.05, EC 0 of version 5 with gamma_G,sup 1.40.
    const NAD_Record one = Loaded(1);
    EXPECT_EQ(one.flag_index, 18);
    EXPECT_EQ(one.header_value, 0);
    EXPECT_DOUBLE_EQ(one.ec2.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(one.ec2.gamma_c[EC2_SIT_ACCIDENTAL], 1.3);
    EXPECT_DOUBLE_EQ(one.ec3.part1.gamma_M0, 1.05);
    EXPECT_DOUBLE_EQ(one.ec3.part1.gamma_M1, 1.1);
    EXPECT_EQ(one.ec3.part8.version, 4);
    EXPECT_EQ(one.ec5.kcr_mode, 2);
    EXPECT_DOUBLE_EQ(one.ec5.kshape_factor, 0.05);
    EXPECT_DOUBLE_EQ(one.ec0.value[EC0_Building(EC0_PERSISTENT, 0)], 1.40);
    EXPECT_DOUBLE_EQ(one.ec0.value[EC0_Building(EC0_PERSISTENT, 1)], 1.5);
    EXPECT_EQ(one.ec0.version, 5);
    // The groups the store never held: standard values.
    EXPECT_EQ(Equal_EC6_Params(&one.ec6, &standard.ec6), 1);
    EXPECT_EQ(Equal_EC9_Params(&one.ec9, &standard.ec9), 1);

    // Entry 2: the oldest EC 3 layout (EC3-1 version 2, six joint factors),
    // an EC 5 body of version 3, EC 0 factors of version 0.
    const NAD_Record two = Loaded(2);
    EXPECT_EQ(two.flag_index, 5);
    EXPECT_DOUBLE_EQ(two.ec2.alpha_cc, 1.0);
    EXPECT_DOUBLE_EQ(two.ec3.part1.gamma_M0, 1.05);
    EXPECT_DOUBLE_EQ(two.ec3.part1.gamma_M1, 1.15);
    EXPECT_DOUBLE_EQ(two.ec3.part1.gamma_M2, 1.3);
    EXPECT_DOUBLE_EQ(two.ec3.part1.gamma_M2_acc, 1.2);
    EXPECT_EQ(two.ec3.part1.f_modification, 1);
    EXPECT_DOUBLE_EQ(two.ec3.part1.lambda_LT0, 0.4);  // not in a version-2 block
    EXPECT_DOUBLE_EQ(two.ec3.part8.gamma_M3, 1.3);
    EXPECT_DOUBLE_EQ(two.ec3.part8.gamma_M3_ser, 1.2);
    EXPECT_DOUBLE_EQ(two.ec3.part8.eta, 1.2);
    EXPECT_DOUBLE_EQ(two.ec5.gamma_M_solid, 1.3);  // line 6 is not read for solid timber
    EXPECT_DOUBLE_EQ(two.ec5.gamma_M_lvl, 1.25);
    EXPECT_DOUBLE_EQ(two.ec5.gamma_M_connections, 1.4);
    EXPECT_DOUBLE_EQ(two.ec5.gamma_M_accidental, 1.0);  // line 7's last value is skipped
    EXPECT_EQ(two.ec5.na1_switch, 1);
    EXPECT_EQ(two.ec5.na4_switch, 1);
    EXPECT_DOUBLE_EQ(two.ec0.value[EC0_Building(EC0_PERSISTENT, 1)], 1.5);
    EXPECT_DOUBLE_EQ(two.ec0.value[EC0_Building(EC0_PERSISTENT, 5)], 1.5);
    EXPECT_DOUBLE_EQ(two.ec0.value[EC0_Building(EC0_ACCIDENTAL, 5)], 1.0);  // standard: version 0
    EXPECT_DOUBLE_EQ(two.ec0.value[EC0_Category(8, 0)], 0.7);
    EXPECT_DOUBLE_EQ(two.ec0.value[EC0_Category(8, 3)], 0.0);  // seismic psi 2 of wind: standard

    // Entry 3: no EC 3 and EC 5 values, psi 0 of wind 0.7.
    const NAD_Record three = Loaded(3);
    EXPECT_EQ(three.flag_index, 12);
    EXPECT_EQ(Compare_EC3_1_Params(&three.ec3.part1, &standard.ec3.part1), 0);
    EXPECT_DOUBLE_EQ(three.ec3.part1.gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(three.ec5.kshape_factor, 0.15);
    EXPECT_DOUBLE_EQ(three.ec0.value[EC0_Category(8, 0)], 0.7);
    EXPECT_DOUBLE_EQ(three.ec0.value[EC0_Category(9, 0)], 0.6);
}

TEST_F(Migration, SecondStartMigratesNothing)
{
    ASSERT_TRUE(Write_Bytes(dram + "/NADs-EC2.DEF", store));
    Build_NAD_List();
    ASSERT_TRUE(fs::exists(dram + "/NADS/2.NAD"));
    fs::remove(dram + "/NADS/2.NAD");  // the user deleted annex 2
    Reset_Annex_State_For_Tests();
    Build_NAD_List();
    EXPECT_FALSE(fs::exists(dram + "/NADS/2.NAD"));
    EXPECT_EQ(NAD_List.count, 4);
    EXPECT_EQ(NAD_List.file_number[3], 3);
}

// A cut store: nothing is converted, the store stays, one line says so,
// and the next start (after the store was repaired) converts it.
TEST_F(Migration, CutStoreCreatesNothing)
{
    const std::string cut = store.substr(0, store.find(" Lastfaktoren 0") + 100);
    ASSERT_TRUE(Write_Bytes(dram + "/NADs-EC2.DEF", cut));
    testing::internal::CaptureStderr();
    Build_NAD_List();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("NADs-EC2.DEF"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dram + "/NADS"));
    EXPECT_EQ(NAD_List.count, 2);
    EXPECT_EQ(Read_Bytes(dram + "/NADs-EC2.DEF"), cut);

    ASSERT_TRUE(Write_Bytes(dram + "/NADs-EC2.DEF", store));
    Reset_Annex_State_For_Tests();
    Build_NAD_List();
    EXPECT_EQ(NAD_List.count, 5);
}

// A store whose entry holds an out-of-range factor is damaged as well.
TEST_F(Migration, StoreWithAFactorOutOfRangeCreatesNothing)
{
    std::string bad = store;
    const size_t at = bad.find(" Lastfaktoren 0\n");
    bad.replace(at, std::string(" Lastfaktoren 0\n 1.50").size(), " Lastfaktoren 0\n 9.50");
    ASSERT_TRUE(Write_Bytes(dram + "/NADs-EC2.DEF", bad));
    testing::internal::CaptureStderr();
    Build_NAD_List();
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(dram + "/NADS"));
}

TEST_F(Migration, WithoutStoreOnlyTheFolderIsMade)
{
    testing::internal::CaptureStdout();
    Safeguard_Proper_Version();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(fs::is_directory(dram + "/NADS"));
    EXPECT_TRUE(fs::is_empty(dram + "/NADS"));

    // Without DRAM, or with a DRAM whose folder cannot be made, one
    // sentence on standard error names the variable, the folder and the
    // reason; nothing goes to standard output.
    unsetenv("DRAM");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Safeguard_Proper_Version();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "DRAM nicht gesetzt: kein Ordner für eigene nationale Anhänge, nur die eingebauten stehen bereit\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // A folder that cannot be made: DRAM names a file.
    const std::string file = Scratch_Dir("migration_file") + "/plain";
    ASSERT_TRUE(Write_Bytes(file, "x"));
    setenv("DRAM", file.c_str(), 1);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Safeguard_Proper_Version();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Ordner der eigenen nationalen Anhänge " + file + "/NADS (DRAM=" +
                                                          file + ") nicht verfügbar: Not a directory\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace

namespace {

// The legacy list straight from the old store: the standard entry and the
// three entries; an old model file's set maps to the equal entry.
TEST_F(Migration, LegacyListFromTheOldStore)
{
    ASSERT_TRUE(Write_Bytes(dram + "/NADs-EC2.DEF", store));
    EXPECT_STREQ(Legacy_NAD_Name(), "Alt Deutschland");  // the first with flag index 18
    EXPECT_EQ(Legacy_NAD_Count(), 4);

    // A model file whose annex block holds entry 2's groups ("Nord").
    const size_t from = store.find("#NAD\n 5 ");
    const size_t body = store.find('\n', store.find("Nord", from)) + 1;
    const std::string entry2 = store.substr(body, store.find("#NAD", body) - body);
    FILE *model = std::tmpfile();
    std::fputs(("NAME Wand\nACTIV_NAD_EC2\n" + entry2).c_str(), model);
    EXPECT_EQ(Read_Legacy_Active_NAD(model), 1);
    std::fclose(model);
    EXPECT_STREQ(Legacy_NAD_Name(), "Nord");
    EXPECT_EQ(Legacy_NAD_Count(), 4);

    // Other values: kept as a set of its own.
    std::string other = entry2;
    other.replace(other.find(" 2 1.05 1.15"), 12, " 2 1.07 1.15");
    model = std::tmpfile();
    std::fputs(("ACTIV_NAD_EC2\n" + other).c_str(), model);
    EXPECT_EQ(Read_Legacy_Active_NAD_2(model), 1);
    std::fclose(model);
    EXPECT_STREQ(Legacy_NAD_Name(), "lokale Definitionen");
    EXPECT_EQ(Legacy_NAD_Count(), 5);

    model = std::tmpfile();
    std::fputs("NAME Wand\n", model);
    EXPECT_EQ(Read_Legacy_Active_NAD(model), 0);
    std::fclose(model);
}

TEST_F(Migration, LegacyFactorBlock)
{
    Legacy_Factor_Table t{};
    std::string block = " Lastfaktoren 0\n";
    for (int k = 0; k < 7; ++k)
        block += " 1.40 0.90\n";
    for (int c = 0; c < 12; ++c)
        block += " 0.60 0.40 0.20\n";
    FILE *f = std::tmpfile();
    std::fputs(block.c_str(), f);
    std::rewind(f);
    EXPECT_EQ(Read_Legacy_Load_Factors(f, &t), 1);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(t.pair[6][1], 0.9);
    EXPECT_DOUBLE_EQ(t.pair[7][0], 0.0);  // version 0: one block only
    EXPECT_DOUBLE_EQ(t.triple[11][2], 0.2);
    f = std::tmpfile();
    std::fputs(" Lastfaktor 1\n 1 1\n", f);
    std::rewind(f);
    EXPECT_EQ(Read_Legacy_Load_Factors(f, &t), 0);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(t.pair[6][1], 0.9);
    // Without DRAM the list holds the standard entry alone.
    Reset_Annex_State_For_Tests();
    unsetenv("DRAM");
    EXPECT_STREQ(Legacy_NAD_Name(), "EC-Standardparameter");
    EXPECT_EQ(Legacy_NAD_Count(), 1);
}

}  // namespace
