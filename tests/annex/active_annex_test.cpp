// The active annex on a fresh installation: lazy activation, loading of the
// annex files, the user annex list, and damaged annex files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "annex/active_annex.h"
#include "annex/annex_file.h"
#include "annex/annex_list.h"
#include "annex/registry.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;
using test_support::Install_Dir;
using test_support::Read_Bytes;
using test_support::Scratch_Dir;
using test_support::Write_Bytes;

namespace {

class ActiveAnnex : public ::testing::Test {
protected:
    std::string data, dram, temp;

    void SetUp() override {
        // A copy of the installation's data, so that a test may change it.
        data = Scratch_Dir("annex_data");
        fs::copy(Install_Dir() + "/NAD", data + "/NAD", fs::copy_options::recursive);
        dram = Scratch_Dir("annex_dram");
        temp = Scratch_Dir("annex_temp");
        setenv("DATA", data.c_str(), 1);
        setenv("EXEC", (Install_Dir() + "/exec").c_str(), 1);
        setenv("DRAM", dram.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        Reset_Annex_State_For_Tests();
    }
    void TearDown() override { Reset_Annex_State_For_Tests(); }

    // A user annex file n in DRAM\NADS.
    void Write_User_Annex(int n, const std::string& text) {
        fs::create_directories(dram + "/NADS");
        ASSERT_TRUE(Write_Bytes(dram + "/NADS/" + std::to_string(n) + ".NAD", text));
    }
};

void Expect_EC6(const EC6_Record* r, int flag, double p, double a, double s, double sls) {
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->national_rules, flag);
    EXPECT_DOUBLE_EQ(r->gamma_M_persistent, p);
    EXPECT_DOUBLE_EQ(r->gamma_M_accidental, a);
    EXPECT_DOUBLE_EQ(r->gamma_M_seismic, s);
    EXPECT_DOUBLE_EQ(r->gamma_M_serviceability, sls);
}

// First use: registry read, list built, "Deutschland" activated and loaded.
TEST_F(ActiveAnnex, FirstEc6CallActivatesDeutschland) {
    EXPECT_FALSE(Has_Active_NAD_Name());
    EXPECT_EQ(NAD_List.count, 0);
    EXPECT_EQ(App_Registry_Count(), 0);
    EXPECT_EQ(Active_NAD.flag_index, -1);

    const EC6_Record* ec6 = Get_EC6_Params();
    EXPECT_EQ(App_Registry_Count(), 1);  // the wall program's entry
    EXPECT_EQ(Current_App_Entry(), 101);
    EXPECT_EQ(NAD_List.count, 2);
    EXPECT_STREQ(NAD_List.name[0], "EC-Standardparameter");
    EXPECT_STREQ(NAD_List.name[1], "Deutschland");
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_Flag_Index(), 18);
    EXPECT_EQ(Active_NAD.flag_index, 18);
    EXPECT_EQ(Active_NAD.user_flag, 0);
    EXPECT_EQ(Get_NAD_Header_Value(), 1);
    // German national values of EN 1996-1-1; the header value is the flag.
    Expect_EC6(ec6, 1, 1.5, 1.3, 1.2, 1.0);
    EXPECT_EQ(Get_EC2_Params()->header, 1);
    EXPECT_DOUBLE_EQ(Get_EC2_Params()->alpha_cc, 0.85);

    // A second call reads no file.
    fs::remove(data + "/NAD/Deutschland.NAD");
    EXPECT_EQ(Get_EC6_Params(), ec6);
    Expect_EC6(Get_EC6_Params(), 1, 1.5, 1.3, 1.2, 1.0);
}

TEST_F(ActiveAnnex, MissingAnnexFileGivesStandardValuesAndOneLine) {
    fs::remove(data + "/NAD/Deutschland.NAD");
    testing::internal::CaptureStderr();
    const EC6_Record* ec6 = Get_EC6_Params();
    const std::string err = testing::internal::GetCapturedStderr();
    Expect_EC6(ec6, 0, 1.5, 1.5, 1.5, 1.0);
    EXPECT_EQ(Get_NAD_Header_Value(), 0);
    EXPECT_EQ(Active_NAD.flag_index, 19);
    EXPECT_STREQ(Active_NAD.name, "EC-Standard");
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("Deutschland.NAD"), std::string::npos) << err;
}

TEST_F(ActiveAnnex, DisplayNames) {
    EXPECT_STREQ(Get_NAD_Display_Name(), "Deutschland");
    Set_Active_NAD_Name("EC-Standardparameter");
    EXPECT_STREQ(Get_NAD_Display_Name(), "EC-Standardparameter");
    Set_Active_NAD_Name("Nord");
    EXPECT_STREQ(Get_NAD_Display_Name(), "Nord (benutzerdefiniert)");
}

TEST_F(ActiveAnnex, StandardSetLoadsItsFile) {
    Get_NAD_Name();
    Set_Active_NAD_Name("EC-Standardparameter");
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_EQ(Get_NAD_Flag_Index(), 19);
    EXPECT_EQ(Get_NAD_Header_Value(), 0);
    Expect_EC6(Get_EC6_Params(), 0, 1.5, 1.5, 1.5, 1.0);
    EXPECT_DOUBLE_EQ(Get_EC2_Params()->alpha_cc, 1.0);
}

TEST_F(ActiveAnnex, UnknownNameLeavesDeutschland) {
    Get_NAD_Name();
    Set_Active_NAD_Name("Atlantis");
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_Flag_Index(), 18);
}

TEST_F(ActiveAnnex, ListBuiltBeforeActivationResetsInsteadOfLoading) {
    Build_NAD_List();
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    Expect_EC6(Get_EC6_Params(), 0, 1.5, 1.5, 1.5, 1.0);
    EXPECT_EQ(Get_NAD_Header_Value(), 0);
}

TEST_F(ActiveAnnex, UserAnnexesAreNumberedDensely) {
    NAD_Record r{};
    Reset_Active_NAD();
    r = Active_NAD;
    std::snprintf(r.name, sizeof r.name, "%s", "Nord");
    r.flag_index = 7;
    r.header_value = 1;
    r.ec6.gamma_M_persistent = 1.7;
    fs::create_directories(dram + "/NADS");
    EXPECT_EQ(Save_NAD_File(1, &r), 0);
    std::snprintf(r.name, sizeof r.name, "%s", "Drei");
    EXPECT_EQ(Save_NAD_File(3, &r), 0);
    Build_NAD_List();
    ASSERT_EQ(NAD_List.count, 3);  // file 3 lies behind the gap
    EXPECT_STREQ(NAD_List.name[2], "Nord");
    EXPECT_EQ(NAD_List.flag_index[2], 7);
    EXPECT_EQ(NAD_List.file_number[2], 1);

    Set_Active_NAD_Name("Nord");
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_EQ(Active_NAD.user_flag, 1);
    EXPECT_EQ(Get_NAD_Flag_Index(), 7);
    Expect_EC6(Get_EC6_Params(), 1, 1.7, 1.5, 1.5, 1.0);
    EXPECT_STREQ(Get_NAD_Display_Name(), "Nord (benutzerdefiniert)");

    EXPECT_EQ(Save_NAD_File(3, nullptr), 0);
    EXPECT_FALSE(fs::exists(dram + "/NADS/3.NAD"));
}

TEST_F(ActiveAnnex, SaveWithoutDramFails) {
    unsetenv("DRAM");
    NAD_Record r{};
    EXPECT_EQ(Save_NAD_File(1, &r), -1);
    Build_NAD_List();
    EXPECT_EQ(NAD_List.count, 2);
    EXPECT_FALSE(Has_Active_NAD_Name());
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
}

// Header line with a 200-character name: cut to 27, header value still read.
TEST_F(ActiveAnnex, OverlongNameIsCut) {
    const std::string name(200, 'N');
    Write_User_Annex(1, "NAD/Version 1\n\n 5 \xAE" + name + "\xAF 1\n\n\n#EC6\n 1\n 0\n 1.6 1.4 1.3 1.1\n");
    Build_NAD_List();
    ASSERT_EQ(NAD_List.count, 3);
    EXPECT_EQ(std::string(NAD_List.name[2]), name.substr(0, 27));
    Set_Active_NAD_Name(NAD_List.name[2]);
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_EQ(std::string(Active_NAD.name), name.substr(0, 27));
    EXPECT_EQ(Active_NAD.flag_index, 5);
    EXPECT_EQ(Get_NAD_Header_Value(), 1);
    Expect_EC6(Get_EC6_Params(), 1, 1.6, 1.4, 1.3, 1.1);
}

TEST_F(ActiveAnnex, DamagedAnnexFiles) {
    struct Case {
        const char* what;
        std::string text;
        int loaded, flag, header;
        double p, a, s, sls;
    } cases[] = {
        {"header line only", "NAD/Version 1\n\n 4 \xAEKurz\xAF 1\n", 1, 1, 1, 1.5, 1.5, 1.5, 1.0},
        {"no #EC6 section", "NAD/Version 7\n\n 4 \xAE" "Ohne\xAF 0\n\n\n#EC2\n 1 2\n", 1, 0, 0, 1.5, 1.5, 1.5, 1.0},
        {"truncated EC 6 body", "NAD/Version 1\n\n 4 \xAE" "Ab\xAF 1\n\n\n#EC6\n 1\n 1\n 1.6", 1, 1, 1, 1.6, 1.5, 1.5, 1.0},
        {"sections in any order", "NAD/Version 1\n\n 4 \xAE" "Um\xAF 1\n\n\n#EC6\n 1\n 1\n 1.6 1.3 1.2 1.0\n\n\n#EC2\n x\n", 1, 1, 1, 1.6, 1.3, 1.2, 1.0},
        {"no annex file", "Version 1\n\n\n#EC6\n 1\n 1\n 1.6 1.3 1.2 1.0\n", 0, 0, 0, 1.5, 1.5, 1.5, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write_User_Annex(1, c.text);
        Reset_Active_NAD();
        EXPECT_EQ(Load_NAD(1, nullptr, &Active_NAD), c.loaded);
        EXPECT_EQ(Active_NAD.header_value, c.header);
        Expect_EC6(&Active_NAD.ec6, c.flag, c.p, c.a, c.s, c.sls);
    }
}

TEST_F(ActiveAnnex, WrittenFileReadsBack) {
    Get_EC6_Params();
    NAD_Record original = Active_NAD;
    const std::string path = temp + "/copy";
    EXPECT_EQ(Export_Active_NAD(path.c_str()), 0);
    const std::string text = Read_Bytes(path + "_EC2.NAD");
    EXPECT_EQ(text.rfind("NAD/Version 1\n\n 18 \xAE" "Deutschland\xAF 1\n\n\n#EC2\n", 0), 0u);
    EXPECT_NE(text.find("\n\n\n#EC6\n 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n"), std::string::npos);
    FILE* f = std::fopen((path + "_EC2.NAD").c_str(), "r");
    ASSERT_NE(f, nullptr);
    NAD_Record back{};
    Reset_EC2_Params(&back.ec2);
    EXPECT_EQ(Read_NAD_File(f, &back), 1);
    std::fclose(f);
    EXPECT_STREQ(back.name, "Deutschland");
    EXPECT_EQ(back.flag_index, 18);
    for (int i = 0; i < NAD_Group_Count; ++i) EXPECT_EQ(NAD_Groups[i].equal(&back, &original), 1) << i;
    NAD_Record copy{};
    for (int i = 0; i < NAD_Group_Count; ++i) NAD_Groups[i].copy(&copy, &back);
    EXPECT_EQ(Equal_EC6_Params(&copy.ec6, &original.ec6), 1);
}

// Re-selecting the name the accessor gave: the name is copied before the
// old copy is freed.
TEST_F(ActiveAnnex, ReselectingTheActiveName) {
    Set_Active_NAD_Name(Get_NAD_Name());
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_EQ(Get_NAD_Flag_Index(), 18);
}

TEST(FindSectionKey, StopsAtTheNextEntry) {
    FILE* f = std::tmpfile();
    std::fputs("#NAD 1\n Lastfaktoren 3\n x\n#NAD 2\n Lastfaktoren 4\n", f);
    std::rewind(f);
    char line[32];
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);  // readers stand behind their "#NAD" line
    int n = 0;
    EXPECT_EQ(Find_Section_Key(f, " Lastfaktoren", "#NAD", &n), 1);
    EXPECT_EQ(n, 3);
    const long at = std::ftell(f);
    EXPECT_EQ(Find_Section_Key(f, " Lastfaktoren", "#NAD", &n), 2);
    EXPECT_EQ(std::ftell(f), at);
    EXPECT_EQ(Find_Section_Key(f, " Fehlt", "#STOP", &n), 0);
    EXPECT_EQ(std::ftell(f), at);
    std::fclose(f);
}

}  // namespace
