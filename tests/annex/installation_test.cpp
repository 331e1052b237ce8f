// The annex files the installation ships: their bytes in the annex file
// format, their values, and the loading on a fresh installation; an annex
// file that is there but cannot be read; an export that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/active_annex.h"
#include "annex/annex_file.h"
#include "annex/ec2_group.h"
#include "annex/ec6_group.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;
using test_support::Install_Dir;
using test_support::Read_Bytes;
using test_support::Scratch_Dir;

namespace {

std::string Written(const NAD_Record &r)
{
    FILE *f = std::tmpfile();
    Write_NAD_File(f, &r);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

class InstalledAnnexes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh installation: the source tree's data as it is shipped.
        setenv("DATA", Install_Dir().c_str(), 1);
        setenv("EXEC", (Install_Dir() + "/exec").c_str(), 1);
        setenv("DRAM", Scratch_Dir("installed_dram").c_str(), 1);
        setenv("TEMP", Scratch_Dir("installed_temp").c_str(), 1);
        Reset_Annex_State_For_Tests();
    }
    void TearDown() override { Reset_Annex_State_For_Tests(); }
    NAD_Record Loaded(const char *file_name)
    {
        NAD_Record r{};
        for (int i = 0; i < NAD_Group_Count; ++i)
            NAD_Groups[i].reset(&r);
        EXPECT_EQ(Load_NAD(0, file_name, &r), 1) << file_name;
        return r;
    }
};

// "Standard" is, byte for byte, what the writer makes of the standard
// values of every group: flag index 19, header value 0, EC 0, 2, 3, 5 and 9
// standard sets, EC 6 flag 0 and gamma_M 1.5, 1.5, 1.5, 1.0 (EN 1996-1-1
// recommended values).
TEST_F(InstalledAnnexes, StandardFileHoldsTheRecommendedValues)
{
    NAD_Record r{};
    r.flag_index = 19;
    r.header_value = 0;
    std::snprintf(r.name, sizeof r.name, "%s", "EC-Standardparameter");
    for (int i = 0; i < NAD_Group_Count; ++i)
        NAD_Groups[i].reset(&r);
    EXPECT_EQ(Written(r), Read_Bytes(Install_Dir() + "/NAD/Standard.NAD"));
    const NAD_Record loaded = Loaded("Standard");
    for (int i = 0; i < NAD_Group_Count; ++i)
        EXPECT_EQ(NAD_Groups[i].equal(&loaded, &r), 1) << NAD_Groups[i].tag;
}

// The German values of the other groups, against the national annexes:
// EN 1990/NA/A1 Table NA.A2.4(B) road and pedestrian traffic 1.35 (all
// other EC 0 values as the standard set); EN 1993-1-1/NA gamma_M1 1.1; the
// German EC 5 rules switched on, kshape 1 + 0.05 h/b up to 1.3; EC 9 the
// recommended factors under the national header.
TEST_F(InstalledAnnexes, DeutschlandFileHoldsTheOtherNationalGroups)
{
    const NAD_Record r = Loaded("Deutschland");
    EC0_Record ec0;
    Reset_EC0_Params(&ec0);
    ec0.value[EC0_Bridge(EC0_PERSISTENT, 6)] = 1.35;
    ec0.value[EC0_Bridge(EC0_PERSISTENT, 7)] = 1.35;
    EXPECT_EQ(Compare_EC0_Params(&r.ec0, &ec0), 0);
    EXPECT_EQ(r.ec0.version, 5);
    EXPECT_DOUBLE_EQ(r.ec0.value[EC0_Category(7, 2)], 0.2);  // snow above 1000 m, psi 2

    EXPECT_EQ(r.ec3.header, 1);
    EXPECT_DOUBLE_EQ(r.ec3.part1.gamma_M0, 1.0);
    EXPECT_DOUBLE_EQ(r.ec3.part1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(r.ec3.part1.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(r.ec3.part1.gamma_M2_acc, 1.15);
    EXPECT_EQ(r.ec3.part1.f_modification, 1);
    EXPECT_DOUBLE_EQ(r.ec3.part1.e0_elastic[0], 600.0);
    EXPECT_DOUBLE_EQ(r.ec3.part8.gamma_M3, 1.25);
    EXPECT_EQ(r.ec3.part1.version, 5);
    EXPECT_EQ(r.ec3.part8.version, 4);

    EXPECT_EQ(r.ec5.header, 1);
    EXPECT_EQ(r.ec5.version, 17);
    EXPECT_EQ(r.ec5.na1_switch + r.ec5.na4_switch + r.ec5.na11_switch + r.ec5.na15_switch, 4);
    EXPECT_EQ(r.ec5.na20_switch + r.ec5.na21_switch + r.ec5.na816_switch + r.ec5.na86_switch, 4);
    EXPECT_EQ(r.ec5.kcr_mode, 2);
    EXPECT_DOUBLE_EQ(r.ec5.kshape_factor, 0.05);
    EXPECT_DOUBLE_EQ(r.ec5.kshape_max, 1.3);
    EXPECT_DOUBLE_EQ(r.ec5.gamma_M_solid, 1.3);
    EXPECT_DOUBLE_EQ(r.ec5.kmod[2][2], 0.65);  // medium-term, service class 3
    EC5_Record ec5;
    Preset_EC5_National_Params(&ec5);
    EXPECT_EQ(Compare_EC5_Params(&r.ec5, &ec5), 0);

    EC9_Record ec9;
    Preset_EC9_National_Params(&ec9);
    EXPECT_EQ(Equal_EC9_Params(&r.ec9, &ec9), 1);
    EXPECT_DOUBLE_EQ(r.ec9.gamma_Ma, 3.0);
}

// "Deutschland" loads with the German values and writes back unchanged.
TEST_F(InstalledAnnexes, DeutschlandFileHoldsTheNationalValues)
{
    const NAD_Record r = Loaded("Deutschland");
    EXPECT_EQ(r.flag_index, 18);
    EXPECT_EQ(r.user_flag, 0);
    EXPECT_NE(r.header_value, 0);
    EXPECT_STREQ(r.name, "Deutschland");
    EC6_Record national;
    Preset_EC6_National_Params(&national);  // flag 1, 1.5, 1.3, 1.2, 1.0
    national.national_rules = r.header_value;
    EXPECT_EQ(Equal_EC6_Params(&r.ec6, &national), 1);
    EXPECT_EQ(r.ec6.national_rules, 1);

    // What a national EC 2 group holds after reading: the fixed fire values,
    // gamma_c of the accidental situation 1.3 also for bridges, the national
    // stress limits, scatter factors and bridge values; no choice out of range.
    EC2_Record ec2 = r.ec2;
    EXPECT_EQ(ec2.header, r.header_value);
    EXPECT_EQ(ec2.version, 20);
    EXPECT_EQ(Check_EC2_Options(&ec2, 0), 0);
    EXPECT_EQ(ec2.k_fire, 1.0);
    EXPECT_EQ(ec2.km_fire, 1.0);
    EXPECT_EQ(ec2.gamma_M_fi, 1.0);
    EXPECT_DOUBLE_EQ(ec2.gamma_c[EC2_SIT_ACCIDENTAL], 1.3);
    EXPECT_DOUBLE_EQ(ec2.gamma_c_bridge[EC2_SIT_ACCIDENTAL], 1.3);
    const double stress[] = {ec2.k1_stress, ec2.k2_stress, ec2.k3_stress, ec2.k4_stress, ec2.k5_stress};
    const double want_stress[] = {0.6, 0.45, 0.8, 1.0, 0.65};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(stress[i], want_stress[i]) << i;
    EXPECT_DOUBLE_EQ(ec2.r_sup_immediate, 1.05);
    EXPECT_DOUBLE_EQ(ec2.r_sup_bonded, 1.10);
    EXPECT_DOUBLE_EQ(ec2.r_inf_immediate, 0.95);
    EXPECT_DOUBLE_EQ(ec2.r_inf_bonded, 0.90);
    const double bridge[] = {
        ec2.alpha_cc_bridge, ec2.alpha_ct_bridge,      ec2.c_rd_c_bridge,         ec2.nu_min_bridge,
        ec2.k1_bridge,       ec2.cot_theta_min_bridge, ec2.cot_theta_max_bridge,  ec2.alpha_cw_bridge,
        ec2.nu1_bridge,      ec2.k1_fatigue_bridge,    ec2.as_min_columns_bridge, ec2.as_min_columns_lower_bridge};
    const double want_bridge[] = {0.85, 1.0, 0.15, 0.0525, 0.12, 1.0, 1.75, 1.0, 0.75, 1.0, 0.15, 0.003};
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(bridge[i], want_bridge[i]) << i;
    EXPECT_EQ(ec2.mode_as_min_columns_bridge, 2);
    EXPECT_EQ(ec2.mode_nu_min_bridge, 2);
    EXPECT_EQ(ec2.mode_nu1_bridge, 1);

    EXPECT_EQ(Written(r), Read_Bytes(Install_Dir() + "/NAD/Deutschland.NAD"));
}

TEST_F(InstalledAnnexes, FreshInstallationGivesDeutschland)
{
    testing::internal::CaptureStderr();
    const EC6_Record *ec6 = Get_EC6_Params();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(ec6, nullptr);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_Header_Value(), 1);
    EXPECT_EQ(ec6->national_rules, 1);
    EXPECT_DOUBLE_EQ(ec6->gamma_M_persistent, 1.5);
    EXPECT_DOUBLE_EQ(ec6->gamma_M_accidental, 1.3);
    EXPECT_DOUBLE_EQ(ec6->gamma_M_seismic, 1.2);
    EXPECT_DOUBLE_EQ(ec6->gamma_M_serviceability, 1.0);
    // The first list build makes the user's annex folder (no old store to carry over).
    EXPECT_TRUE(fs::is_directory(std::string(std::getenv("DRAM")) + "/NADS"));
}

// An annex file that is there but is no annex file: the standard values
// and one line naming the file, as for a missing one.
TEST_F(InstalledAnnexes, UnreadableAnnexFileGivesOneLine)
{
    const std::string data = Scratch_Dir("installed_bad_data");
    fs::create_directories(data + "/NAD");
    ASSERT_TRUE(test_support::Write_Bytes(data + "/NAD/Deutschland.NAD", "kein Anhang\n #EC6\n 1\n 1\n 2 2 2 2\n"));
    setenv("DATA", data.c_str(), 1);
    testing::internal::CaptureStderr();
    const EC6_Record *ec6 = Get_EC6_Params();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ec6->national_rules, 0);
    EXPECT_DOUBLE_EQ(ec6->gamma_M_accidental, 1.5);
    EXPECT_EQ(Get_NAD_Header_Value(), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("Deutschland.NAD"), std::string::npos) << err;
}

// An export that cannot be written must not report success (0).
TEST_F(InstalledAnnexes, ExportThatCannotBeOpenedFails)
{
    const std::string folder = Scratch_Dir("installed_export");
    EXPECT_NE(Export_Active_NAD((folder + "/fehlt/annex").c_str()), 0);
    EXPECT_NE(Export_Active_NAD(nullptr), 0);
    EXPECT_EQ(Export_Active_NAD((folder + "/annex").c_str()), 0);
    EXPECT_EQ(Read_Bytes(folder + "/annex_EC2.NAD"), Read_Bytes(Install_Dir() + "/NAD/Deutschland.NAD"));
}

}  // namespace
