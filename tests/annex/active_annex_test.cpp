// The active annex on a fresh installation: lazy activation, loading of the
// annex files, the user annex list, and damaged annex files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "annex/active_annex.h"
#include "annex/annex_file.h"
#include "annex/annex_list.h"
#include "annex/registry.h"
#include "platform/file_replace.h"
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

    void SetUp() override
    {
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
    void Write_User_Annex(int n, const std::string &text)
    {
        fs::create_directories(dram + "/NADS");
        ASSERT_TRUE(Write_Bytes(dram + "/NADS/" + std::to_string(n) + ".NAD", text));
    }
};

void Expect_EC6(const EC6_Record *r, int flag, double p, double a, double s, double sls)
{
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->national_rules, flag);
    EXPECT_DOUBLE_EQ(r->gamma_M_persistent, p);
    EXPECT_DOUBLE_EQ(r->gamma_M_accidental, a);
    EXPECT_DOUBLE_EQ(r->gamma_M_seismic, s);
    EXPECT_DOUBLE_EQ(r->gamma_M_serviceability, sls);
}

// First use: registry read, list built, "Deutschland" activated and loaded.
TEST_F(ActiveAnnex, FirstEc6CallActivatesDeutschland)
{
    EXPECT_FALSE(Has_Active_NAD_Name());
    EXPECT_EQ(NAD_List.count, 0);
    EXPECT_EQ(App_Registry_Count(), 0);
    EXPECT_EQ(Active_NAD.flag_index, -1);

    const EC6_Record *ec6 = Get_EC6_Params();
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

TEST_F(ActiveAnnex, MissingAnnexFileGivesStandardValuesAndOneLine)
{
    fs::remove(data + "/NAD/Deutschland.NAD");
    testing::internal::CaptureStderr();
    const EC6_Record *ec6 = Get_EC6_Params();
    const std::string err = testing::internal::GetCapturedStderr();
    Expect_EC6(ec6, 0, 1.5, 1.5, 1.5, 1.0);
    EXPECT_EQ(Get_NAD_Header_Value(), 0);
    EXPECT_EQ(Active_NAD.flag_index, 19);
    EXPECT_STREQ(Active_NAD.name, "EC-Standard");
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("Deutschland.NAD"), std::string::npos) << err;
}

// The name alone reads no annex file: a run that only names the annex (a
// DIN wall's listing heads) neither reads nor reports it.  Whatever comes
// next sees the record as if "Deutschland" had been loaded with the name:
// the first value read, a name change, a reset, an export.
TEST_F(ActiveAnnex, NameAloneReadsNoAnnexFile)
{
    fs::remove(data + "/NAD/Deutschland.NAD");
    testing::internal::CaptureStderr();
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_STREQ(Get_NAD_Display_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_Listing_Name(), "Deutschland");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Active_NAD.flag_index, -1);  // not filled yet

    testing::internal::CaptureStderr();
    Expect_EC6(Get_EC6_Params(), 0, 1.5, 1.5, 1.5, 1.0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("Deutschland.NAD"), std::string::npos) << err;
}

TEST_F(ActiveAnnex, WhatFollowsTheNameSeesDeutschlandLoaded)
{
    // A new name: the record keeps Deutschland's values, loaded first.
    Get_NAD_Name();
    Set_Active_NAD_Name("Nord");
    EXPECT_STREQ(Get_NAD_Name(), "Nord");
    EXPECT_EQ(Get_NAD_Flag_Index(), 18);
    Expect_EC6(Get_EC6_Params(), 1, 1.5, 1.3, 1.2, 1.0);

    // A reset: the standard values, not a later load over them.
    Reset_Annex_State_For_Tests();
    Get_NAD_Name();
    Reset_Active_NAD();
    EXPECT_EQ(Active_NAD.flag_index, 19);
    Expect_EC6(Get_EC6_Params(), 0, 1.5, 1.5, 1.5, 1.0);
    EXPECT_EQ(Get_NAD_Header_Value(), 0);

    // An export writes the loaded annex.
    Reset_Annex_State_For_Tests();
    Get_NAD_Name();
    const std::string path = temp + "/named";
    EXPECT_EQ(Export_Active_NAD(path.c_str()), 0);
    EXPECT_EQ(Read_Bytes(path + "_EC2.NAD").rfind("NAD/Version 1\n\n 18 «Deutschland» 1\n", 0), 0u);

    // The flag index of the first activation.
    Reset_Annex_State_For_Tests();
    Get_NAD_Name();
    EXPECT_EQ(Get_NAD_Flag_Index(), 18);
    EXPECT_EQ(Active_NAD.flag_index, 18);
}

TEST_F(ActiveAnnex, DisplayNames)
{
    EXPECT_STREQ(Get_NAD_Display_Name(), "Deutschland");
    Set_Active_NAD_Name("EC-Standardparameter");
    EXPECT_STREQ(Get_NAD_Display_Name(), "EC-Standardparameter");
    Set_Active_NAD_Name("Nord");
    EXPECT_STREQ(Get_NAD_Display_Name(), "Nord (benutzerdefiniert)");
    // A user's name reaches listing titles without its line ends and markup bytes.
    Set_Active_NAD_Name("Nord\n#END╬b");
    EXPECT_STREQ(Get_NAD_Display_Name(), "Nord#ENDb (benutzerdefiniert)");
}

TEST_F(ActiveAnnex, StandardSetLoadsItsFile)
{
    Get_NAD_Name();
    Set_Active_NAD_Name("EC-Standardparameter");
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_EQ(Get_NAD_Flag_Index(), 19);
    EXPECT_EQ(Get_NAD_Header_Value(), 0);
    Expect_EC6(Get_EC6_Params(), 0, 1.5, 1.5, 1.5, 1.0);
    EXPECT_DOUBLE_EQ(Get_EC2_Params()->alpha_cc, 1.0);
}

TEST_F(ActiveAnnex, UnknownNameLeavesDeutschland)
{
    Get_NAD_Name();
    Set_Active_NAD_Name("Atlantis");
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_Flag_Index(), 18);
}

TEST_F(ActiveAnnex, ListBuiltBeforeActivationResetsInsteadOfLoading)
{
    Build_NAD_List();
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    Expect_EC6(Get_EC6_Params(), 0, 1.5, 1.5, 1.5, 1.0);
    EXPECT_EQ(Get_NAD_Header_Value(), 0);
}

// After the user deleted annex 3, annex 4 is still listed; names that are
// no annex number ("05.NAD", "x.NAD", "4.NAD.tmp") are not.
TEST_F(ActiveAnnex, UserAnnexesAfterAGapAreListed)
{
    NAD_Record r{};
    Reset_Active_NAD();
    r = Active_NAD;
    r.flag_index = 7;
    r.header_value = 1;
    r.ec6.gamma_M_persistent = 1.7;
    fs::create_directories(dram + "/NADS");
    const char *names[] = {"Nord", "Zwei", "Drei", "Vier"};
    for (int n = 1; n <= 4; ++n) {
        std::snprintf(r.name, sizeof r.name, "%s", names[n - 1]);
        EXPECT_EQ(Save_NAD_File(n, &r), 0);
    }
    EXPECT_EQ(Save_NAD_File(3, nullptr), 0);  // the user deletes annex 3
    EXPECT_FALSE(fs::exists(dram + "/NADS/3.NAD"));
    for (const char *stray : {"05.NAD", "x.NAD", "4.NAD.tmp"})
        ASSERT_TRUE(Write_Bytes(dram + "/NADS/" + stray, "NAD/Version 1\n\n 3 «Stray» 0\n"));
    Build_NAD_List();
    ASSERT_EQ(NAD_List.count, 5);
    const int numbers[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(NAD_List.name[2 + i], names[numbers[i] - 1]);
        EXPECT_EQ(NAD_List.file_number[2 + i], numbers[i]);
        EXPECT_EQ(NAD_List.flag_index[2 + i], 7);
    }

    Set_Active_NAD_Name("Vier");
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_STREQ(Active_NAD.name, "Vier");
    Set_Active_NAD_Name("Nord");
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_EQ(Active_NAD.user_flag, 1);
    EXPECT_EQ(Get_NAD_Flag_Index(), 7);
    Expect_EC6(Get_EC6_Params(), 1, 1.7, 1.5, 1.5, 1.0);
    EXPECT_STREQ(Get_NAD_Display_Name(), "Nord (benutzerdefiniert)");
}

TEST_F(ActiveAnnex, SaveWithoutDramFails)
{
    unsetenv("DRAM");
    NAD_Record r{};
    EXPECT_EQ(Save_NAD_File(1, &r), -1);
    Build_NAD_List();
    EXPECT_EQ(NAD_List.count, 2);
    EXPECT_FALSE(Has_Active_NAD_Name());
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
}

// Header line with a 200-character name: cut to 27, header value still read.
TEST_F(ActiveAnnex, OverlongNameIsCut)
{
    const std::string name(200, 'N');
    Write_User_Annex(1, "NAD/Version 1\n\n 5 «" + name + "» 1\n\n\n#EC6\n 1\n 0\n 1.6 1.4 1.3 1.1\n");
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

// Lines of a text, each without its line end.
std::vector<std::string> Lines_Of(const std::string &text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    if (at < text.size())
        lines.push_back(text.substr(at));
    return lines;
}

std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &l : lines)
        text += l + "\n";
    return text;
}

// Index of the first line equal to tag.
size_t Line_Of(const std::vector<std::string> &lines, const char *tag)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == tag)
            return i;
    ADD_FAILURE() << tag;
    return 0;
}

void Expect_Same_Record(const NAD_Record &a, const NAD_Record &b)
{
    EXPECT_EQ(a.flag_index, b.flag_index);
    EXPECT_EQ(a.user_flag, b.user_flag);
    EXPECT_EQ(a.header_value, b.header_value);
    EXPECT_STREQ(a.name, b.name);
    for (int i = 0; i < NAD_Group_Count; ++i)
        EXPECT_EQ(NAD_Groups[i].equal(&a, &b), 1) << NAD_Groups[i].tag;
    EXPECT_EQ(a.ec2.header, b.ec2.header);
}

// Damaged annex files are refused whole: Load_NAD gives 0, the record keeps
// what it had, and one line names the file and the section.  The damage is
// done to a file written by Save_NAD_File, which itself reads back.
TEST_F(ActiveAnnex, DamagedAnnexFiles)
{
    Get_EC6_Params();  // "Deutschland" active
    NAD_Record source = Active_NAD;
    std::snprintf(source.name, sizeof source.name, "%s", "Nord");
    fs::create_directories(dram + "/NADS");
    ASSERT_EQ(Save_NAD_File(1, &source), 0);
    const std::string good = Read_Bytes(dram + "/NADS/1.NAD");
    const std::vector<std::string> lines = Lines_Of(good);
    const size_t ec0 = Line_Of(lines, "#EC0"), ec2 = Line_Of(lines, "#EC2"), ec3 = Line_Of(lines, "#EC3"),
                 ec5 = Line_Of(lines, "#EC5"), ec6 = Line_Of(lines, "#EC6"), ec9 = Line_Of(lines, "#EC9");
    ASSERT_EQ(lines.size(), ec9 + 5);  // tag, version, header, factors, C

    auto without = [&](size_t line) {
        std::vector<std::string> l = lines;
        l.erase(l.begin() + line);
        return Joined(l);
    };
    auto replaced = [&](size_t line, const std::string &text) {
        std::vector<std::string> l = lines;
        l[line] = text;
        return Joined(l);
    };
    struct Case {
        const char *what;
        std::string text;
        const char *problem;  // NULL: the file is taken
    } cases[] = {
        {"written by Save_NAD_File", good, nullptr},
        {"header line only", "NAD/Version 1\n\n 4 «Kurz» 1\n", nullptr},
        {"sections in any order",
         "NAD/Version 7\n\n 4 «Um» 1\n\n\n#EC6\n 1\n 1\n 1.6 1.3 1.2 1.0\n\n\n" +
             good.substr(good.find("#EC2\n"), good.find("\n\n\n#EC6") - good.find("#EC2\n") + 1),
         nullptr},
        {"a line missing in the EC 6 body", without(ec6 + 2), "#EC6"},
        {"a line missing in the EC 2 body", without(ec2 + 10), "#EC2"},
        {"the EC 2 version line missing", without(ec2 + 8), "#EC2"},
        {"a number replaced by a word", replaced(ec2 + 3, " 0.120000 abc"), "#EC2"},
        {"EC 6 factor of 0", replaced(ec6 + 3, " 0 1.300000 1.200000 1.000000"), "#EC6"},
        {"EC 6 factor of 1e300", replaced(ec6 + 3, " 1.5 1.3 1e300 1.0"), "#EC6"},
        {"EC 6 factor of 0.5", replaced(ec6 + 3, " 0.5 1.3 1.2 1.0"), "#EC6"},
        {"EC 2 gamma_c of 0", replaced(ec2 + 19, " 0 1.15 1.5 1.15 1.5 1.15 1.3 1.0"), "#EC2"},
        {"a cut file", good.substr(0, good.size() / 2), "#EC2"},
        {"cut in the last number", good.substr(0, good.size() - 3), "#EC9"},
        // EC 0: 28 building pairs, 12 category triples, the version, ...
        {"a line missing in the EC 0 body", without(ec0 + 5), "#EC0"},
        {"the EC 0 version line missing", without(ec0 + 41), "#EC0"},
        {"EC 0 partial factor of 4", replaced(ec0 + 1, " 4.00 1.00"), "#EC0"},
        {"EC 0 building psi below 0", replaced(ec0 + 29, " 0.70 -0.50 0.30"), "#EC0"},
        {"EC 0 with an item more", replaced(ec0 + 41 + 60 + 53 + 1, lines[ec0 + 41 + 60 + 53 + 1] + " 0.5"), "#EC0"},
        {"the EC3-1 key line missing", without(ec3 + 1), "#EC3"},
        {"EC 3 gamma_M0 of 0.9", replaced(ec3 + 2, " 5 0.9 1.1 1.25 1.0 1.0 1.15 1 1.0"), "#EC3"},
        {"EC 3 shear-lag note 4", replaced(ec3 + 7, " 4 1.200000"), "#EC3"},
        {"EC 3 the last line missing", without(ec3 + 9), "#EC3"},
        {"a line missing in the EC 5 body", without(ec5 + 14), "#EC5"},
        {"EC 5 kmod of 2", replaced(ec5 + 15, " 2.00 0.70 0.80 0.90 1.10"), "#EC5"},
        {"EC 5 switch of 2", replaced(ec5 + 3, " 2"), "#EC5"},
        {"EC 9 gamma_M0 of 0.5", replaced(ec9 + 3, " 0.5 1.1 1.25 1.25 1.25 1.1 1.25 3.0 1.0"), "#EC9"},
        {"EC 9 with an item more", replaced(ec9 + 4, " 1.200000 7"), "#EC9"},
        {"EC 9 version negative", replaced(ec9 + 1, " -1"), "#EC9"},
        {"header value missing", replaced(2, " 18 «Nord»"), "Kopfzeile"},
        {"no annex file", "Version 1\n\n\n#EC6\n 1\n 1\n 1.6 1.3 1.2 1.0\n", "Kopfzeile"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Write_User_Annex(1, c.text);
        Get_EC6_Params();
        const NAD_Record before = Active_NAD;
        testing::internal::CaptureStderr();
        const int loaded = Load_NAD(1, nullptr, &Active_NAD);
        const std::string err = testing::internal::GetCapturedStderr();
        if (!c.problem) {
            EXPECT_EQ(loaded, 1);
            EXPECT_EQ(err, "");
            continue;
        }
        EXPECT_EQ(loaded, 0);
        Expect_Same_Record(Active_NAD, before);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(dram + "\\NADS\\1.NAD"), std::string::npos) << err;
        EXPECT_NE(err.find(c.problem), std::string::npos) << err;
    }
}

// The written file reads back as the record it was written from.
TEST_F(ActiveAnnex, SavedFileReadsBackWhole)
{
    Get_EC6_Params();
    NAD_Record source = Active_NAD;
    source.ec6.gamma_M_accidental = 1.35;
    source.ec2.alpha_cc = 0.9;
    fs::create_directories(dram + "/NADS");
    ASSERT_EQ(Save_NAD_File(2, &source), 0);
    NAD_Record back{};
    Reset_Active_NAD();
    back = Active_NAD;
    ASSERT_EQ(Load_NAD(2, nullptr, &back), 1);
    source.user_flag = 1;
    Expect_Same_Record(back, source);

    // A » typed into the name is left out, so the header value still reads.
    std::snprintf(source.name, sizeof source.name, "%s", "Nord»Sⁿd");
    ASSERT_EQ(Save_NAD_File(2, &source), 0);
    ASSERT_EQ(Load_NAD(2, nullptr, &back), 1);
    EXPECT_STREQ(back.name, "NordSⁿd");
    EXPECT_EQ(back.header_value, source.header_value);
}

// Every group changed away from its standard values: the saved file reads
// back as the same annex (values within the groups' tolerance).
TEST_F(ActiveAnnex, SavedFileWithEveryGroupChangedReadsBack)
{
    Get_EC6_Params();
    NAD_Record source = Active_NAD;
    NAD_Record standard = Active_NAD;
    for (int i = 0; i < NAD_Group_Count; ++i)
        NAD_Groups[i].reset(&standard);
    source.header_value = 1;
    source.ec0.value[EC0_Category(8, 3)] = 0.15;
    source.ec0.value[EC0_RAIL_A + 1] = 0.65;
    source.ec2.alpha_cc = 0.9;
    source.ec3.part1.gamma_M1 = 1.15;
    source.ec3.part8.gamma_Mf[3] = 1.25;
    source.ec5.kmod[1][2] = 0.6;
    source.ec5.kshape_max = 1.5;
    source.ec6.gamma_M_accidental = 1.35;
    source.ec9.C = 1.1;
    source.ec9.gamma_Ma = 2.5;
    for (int i = 0; i < NAD_Group_Count; ++i)
        NAD_Groups[i].set_header(&source, source.header_value);
    for (int i = 0; i < NAD_Group_Count; ++i)
        EXPECT_EQ(NAD_Groups[i].equal(&source, &standard), 0) << NAD_Groups[i].tag;
    fs::create_directories(dram + "/NADS");
    ASSERT_EQ(Save_NAD_File(5, &source), 0);
    NAD_Record back = standard;
    ASSERT_EQ(Load_NAD(5, nullptr, &back), 1);
    source.user_flag = 1;
    Expect_Same_Record(back, source);
    EXPECT_DOUBLE_EQ(back.ec9.C, 1.1);
    EXPECT_DOUBLE_EQ(back.ec0.value[EC0_RAIL_A + 1], 0.65);
}

// A file of the former layout (sections #EC2 and #EC6 only) reads as
// before; the other groups keep their standard values.
TEST_F(ActiveAnnex, FileWithOnlyEC2AndEC6ReadsAsBefore)
{
    Write_User_Annex(1, Read_Bytes(test_support::Data_Dir() + "/annex/only_ec2_ec6.NAD"));
    Get_EC6_Params();
    NAD_Record standard = Active_NAD;
    for (int i = 0; i < NAD_Group_Count; ++i)
        NAD_Groups[i].reset(&standard);
    NAD_Record r = standard;
    ASSERT_EQ(Load_NAD(1, nullptr, &r), 1);
    EXPECT_EQ(r.header_value, 1);
    EXPECT_DOUBLE_EQ(r.ec6.gamma_M_accidental, 1.3);
    EXPECT_DOUBLE_EQ(r.ec2.alpha_cc, 0.85);
    EXPECT_EQ(Compare_EC0_Params(&r.ec0, &standard.ec0), 0);
    EXPECT_EQ(r.ec0.version, 0);
    EXPECT_EQ(r.ec3.header, 1);  // the header value, as for every group
    EXPECT_EQ(Compare_EC3_1_Params(&r.ec3.part1, &standard.ec3.part1), 0);
    EXPECT_DOUBLE_EQ(r.ec3.part1.gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(r.ec5.kshape_factor, 0.15);
    EXPECT_DOUBLE_EQ(r.ec9.gamma_M0, 1.1);
    EXPECT_EQ(r.ec9.header, 1);
}

// A disk that is full: every write, the flush or the close fails, and no
// writer may report a saved file.  /dev/full refuses every write.
TEST_F(ActiveAnnex, WriteErrorsAreReported)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    Get_EC6_Params();
    fs::create_directories(dram + "/NADS");
    // A file is written beside its place and renamed into it: a write
    // error on the way (the disk full in the middle of the EC 2 section)
    // leaves the previous file as it was, and no temporary.
    const std::string old_text = "NAD/Version 1\n\n 7 «Alt» 1\n";
    Write_User_Annex(1, old_text);
    Replace_File_Fail_Writes(ENOSPC, 3000);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Save_NAD_File(1, &Active_NAD), -1);
    EXPECT_EQ(Export_Active_NAD((temp + "/full").c_str()), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    Replace_File_Fail_Writes(0, 0);
    EXPECT_NE(err.find("No space left on device: " + dram + "/NADS/1.NAD\n"), std::string::npos) << err;
    EXPECT_EQ(test_support::Read_Bytes(dram + "/NADS/1.NAD"), old_text);
    EXPECT_TRUE(test_support::Temporaries_In(dram + "/NADS").empty());
    EXPECT_FALSE(fs::exists(temp + "/full_EC2.NAD"));
    EXPECT_TRUE(test_support::Temporaries_In(temp).empty());

    // Unbuffered, the first write fails; with a small buffer, a write in
    // the middle of the EC 2 section.
    for (int buffered : {0, 1}) {
        SCOPED_TRACE(buffered);
        FILE *f = std::fopen("/dev/full", "w");
        ASSERT_NE(f, nullptr);
        static char buffer[256];
        std::setvbuf(f, buffered ? buffer : nullptr, buffered ? _IOFBF : _IONBF, sizeof buffer);
        EXPECT_LT(Write_NAD_File(f, &Active_NAD), 0);
        std::fclose(f);
    }
    EXPECT_LT(Write_NAD_File(nullptr, &Active_NAD), 0);
}

// A record the reader would refuse is not saved: the next start could not
// load the file, so the previous one stays.
TEST_F(ActiveAnnex, ValuesThatWouldNotReadBackAreNotSaved)
{
    Get_EC6_Params();
    ASSERT_EQ(Save_NAD_File(1, &Active_NAD), 0);
    const std::string good = test_support::Read_Bytes(dram + "/NADS/1.NAD");
    NAD_Record bad = Active_NAD;
    bad.ec6.gamma_M_persistent = 0.5;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Save_NAD_File(1, &bad), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("#EC6"), std::string::npos) << err;
    EXPECT_EQ(test_support::Read_Bytes(dram + "/NADS/1.NAD"), good);
    EXPECT_FALSE(fs::exists(dram + "/NADS/1.NAD.tmp"));
}

// An active annex whose file is missing or refused: the calculation learns
// it from Active_NAD_Load_Failed, with the file's name.
TEST_F(ActiveAnnex, FailedLoadIsReported)
{
    const char *file = "unchanged";
    EXPECT_EQ(Active_NAD_Load_Failed(&file), 0);  // "Deutschland" read
    EXPECT_STREQ(file, "unchanged");

    Write_User_Annex(1, "NAD/Version 1\n\n 7 «Nord» 1\n\n\n#EC6\n 1\n 1\n 1.5 0 1.2 1.0\n");
    Build_NAD_List();
    Set_Active_NAD_Name("Nord");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Activate_NAD(), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(Active_NAD_Load_Failed(&file), 1);
    EXPECT_EQ(std::string(file), dram + "\\NADS\\1.NAD");
    EXPECT_NE(err.find(file), std::string::npos) << err;
    EXPECT_EQ(Active_NAD_Load_Failed(nullptr), 1);
    Expect_EC6(Get_EC6_Params(), 0, 1.5, 1.5, 1.5, 1.0);  // standard values, not the file's

    // The standard set is what the record holds even without its file.
    fs::remove(data + "/NAD/Standard.NAD");
    Set_Active_NAD_Name("EC-Standardparameter");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Activate_NAD(), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Active_NAD_Load_Failed(&file), 0);

    // Repaired: read again, the failure is gone.
    Write_User_Annex(1, "NAD/Version 1\n\n 7 «Nord» 1\n\n\n#EC6\n 1\n 1\n 1.5 1.4 1.2 1.0\n");
    Set_Active_NAD_Name("Nord");
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_EQ(Active_NAD_Load_Failed(&file), 0);
}

// The lazy first load of a missing "Deutschland" is reported too.
TEST_F(ActiveAnnex, MissingDeutschlandIsReported)
{
    fs::remove(data + "/NAD/Deutschland.NAD");
    testing::internal::CaptureStderr();
    const char *file = nullptr;
    EXPECT_EQ(Active_NAD_Load_Failed(&file), 1);
    testing::internal::GetCapturedStderr();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::string(file), data + "\\NAD\\Deutschland.NAD");
    Reset_Annex_State_For_Tests();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Active_NAD_Load_Failed(nullptr), 1);  // asks again after a reset
    testing::internal::GetCapturedStderr();
}

TEST_F(ActiveAnnex, WrittenFileReadsBack)
{
    Get_EC6_Params();
    NAD_Record original = Active_NAD;
    const std::string path = temp + "/copy";
    EXPECT_EQ(Export_Active_NAD(path.c_str()), 0);
    const std::string text = Read_Bytes(path + "_EC2.NAD");
    EXPECT_EQ(text.rfind("NAD/Version 1\n\n 18 «Deutschland» 1\n\n\n#EC0\n", 0), 0u);
    EXPECT_NE(text.find("\n\n\n#EC6\n 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n"), std::string::npos);
    FILE *f = std::fopen((path + "_EC2.NAD").c_str(), "r");
    ASSERT_NE(f, nullptr);
    NAD_Record back{};
    Reset_EC2_Params(&back.ec2);
    EXPECT_EQ(Read_NAD_File(f, &back), 1);
    std::fclose(f);
    EXPECT_STREQ(back.name, "Deutschland");
    EXPECT_EQ(back.flag_index, 18);
    // The header value rules over the groups' own fields, as Load_NAD does.
    for (int i = 0; i < NAD_Group_Count; ++i)
        NAD_Groups[i].set_header(&back, back.header_value);
    for (int i = 0; i < NAD_Group_Count; ++i)
        EXPECT_EQ(NAD_Groups[i].equal(&back, &original), 1) << i;
    NAD_Record copy{};
    for (int i = 0; i < NAD_Group_Count; ++i)
        NAD_Groups[i].copy(&copy, &back);
    EXPECT_EQ(Equal_EC6_Params(&copy.ec6, &original.ec6), 1);
}

// Re-selecting the name the accessor gave: the name is copied before the
// old copy is freed.
TEST_F(ActiveAnnex, ReselectingTheActiveName)
{
    Set_Active_NAD_Name(Get_NAD_Name());
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Activate_NAD(), 1);
    EXPECT_EQ(Get_NAD_Flag_Index(), 18);
}

TEST(FindSectionKey, StopsAtTheNextEntry)
{
    FILE *f = std::tmpfile();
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
