// The force-set import with a stand-in for the selection tool
// (tests/actions/stub/force_set_stub.cpp, installed here as EXEC's
// Selvix.exe): what the tool is given, where its result file must lie, the
// sets read from both forms of the file, and the files and counts the
// import refuses.
//
// The stub's sets: set s, value k is s * 100 + k + 0.5, its number 10 + s,
// its value s + 0.25, its texts "S<s>" and "T<s>" (set 0: «» and «»).  In
// the MULTICUT form for K objects, object i has i + 1 sets of 6 K values.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "actions/export_blocks.h"
#include "actions/force_sets.h"
#include "common/launchers.h"
#include "dialog/kit_buttons.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

class Force_Set_Test : public testing::Test {
protected:
    std::string root, exec, temp, log;

    void SetUp() override
    {
        root = test_support::Scratch_Dir("force sets");  // a blank in every path
        exec = root + "/exec";
        temp = root + "/temp";
        log = root + "/stub.log";
        fs::create_directories(exec);
        fs::create_directories(temp);
        fs::copy_file(std::string(WALL_BINARY_DIR) + "/force_set_stub", exec + "/Selvix.exe");
        ASSERT_EQ(chmod((exec + "/Selvix.exe").c_str(), 0755), 0);
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        setenv("FORCE_SET_STUB_LOG", log.c_str(), 1);
    }

    // A component whose file holds the bytes (the stub's order first).
    Component_Choice Component(const std::string &bytes, const char *base = "Bauteil 7")
    {
        Component_Choice c{};
        std::snprintf(c.component_name, sizeof c.component_name, "%s", "Träger");
        std::snprintf(c.component_path, sizeof c.component_path, "%s/%s", root.c_str(), base);
        EXPECT_TRUE(test_support::Write_Bytes(std::string(c.component_path) + ".EX2", bytes));
        return c;
    }

    // The stub's protocol: its arguments, then "TEMP=<folder>".
    std::vector<std::string> Stub_Lines()
    {
        std::vector<std::string> lines;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::vector<std::string> Temp_Entries()
    {
        std::vector<std::string> names;
        for (const auto &e : fs::directory_iterator(temp))
            names.push_back(e.path().filename().string());
        return names;
    }
};

TEST_F(Force_Set_Test, MulticutSetsWithValuesNumbersAndTexts)
{
    const Component_Choice c = Component("multicut 2\n");
    const char *extra[2] = {"Lager 1 oben", "x"};
    // Objects 1 and 2 with 1 and 2 sets: 3 sets of 6 x 2 = 12 values.
    ASSERT_EQ(Import_BeamCutMultiResults0(&c, 1, 2, 3, -4, 2, extra), 3);
    EXPECT_EQ(Get_Force_Set_Total(), 3);
    EXPECT_EQ(Get_Force_Set_Value_Count(), 12);
    float values[12] = {};
    ASSERT_EQ(Get_Force_Set_Values(2, values, 12), 1);
    EXPECT_EQ(values[0], 200.5f);
    EXPECT_EQ(values[11], 211.5f);
    EXPECT_EQ(Get_Force_Set_Number(2), 12);
    EXPECT_EQ(Get_Force_Set_Value(2), 2.25f);
    EXPECT_STREQ(Get_Force_Set_Text1(1), "S1");
    EXPECT_STREQ(Get_Force_Set_Text2(1), "T1");
    EXPECT_EQ(Get_Force_Set_Text1(0), nullptr);  // «» is stored as none
    EXPECT_EQ(Get_Force_Set_Text2(0), nullptr);
    EXPECT_EQ(Get_Force_Set_Info1(1), nullptr);
    EXPECT_EQ(Get_Force_Set_Number(3), 0);  // beyond the total
    EXPECT_EQ(Get_Force_Set_Values(-1, values, 12), 0);
    ASSERT_NE(Get_Force_Set_Object(1), nullptr);
    EXPECT_STREQ(Get_Force_Set_Object(1)->header.name, "Stab 2");
    EXPECT_EQ(Get_Force_Set_Object(1)->header.id, 101);
    EXPECT_EQ(Get_Force_Set_Object_Count(0), 1);
    EXPECT_EQ(Get_Force_Set_Object_Count(1), 2);
    EXPECT_EQ(Get_Force_Set_Object(2), nullptr);
    EXPECT_STREQ(Get_Force_Set_Component_Path(), c.component_path);

    // One argument vector element per argument, blanks and all; the tool's
    // TEMP is a folder of this import inside TEMP, gone afterwards with
    // every file in it.
    const std::vector<std::string> lines = Stub_Lines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], exec + "\\Selvix.exe");
    EXPECT_EQ(lines[1], std::string(c.component_path) + ".EX2");
    EXPECT_NE(lines[1].find("force sets"), std::string::npos);  // blanks in the path arrive as they stand
    EXPECT_EQ(lines[2], "1");
    EXPECT_EQ(lines[5], "-4");
    EXPECT_EQ(lines[6], "2");
    EXPECT_EQ(lines[7], "Lager 1 oben");
    EXPECT_EQ(lines[8], "x");
    const std::string tool_temp = lines[9].substr(5);
    EXPECT_EQ(lines[9].substr(0, 5), "TEMP=");
    EXPECT_EQ(fs::path(tool_temp).parent_path(), fs::path(temp));
    EXPECT_FALSE(fs::exists(tool_temp));
    EXPECT_TRUE(Temp_Entries().empty());
    EXPECT_STREQ(QVSGetEnv("TEMP"), temp.c_str());  // this program's TEMP stays

    Free_Force_Set_Import();
    EXPECT_EQ(Get_Force_Set_Object(0), nullptr);
    EXPECT_EQ(Get_Force_Set_Number(0), 0);
}

TEST_F(Force_Set_Test, MulticutCountsAsTheFileGivesThem)
{
    // n = 2 with 3 and 1 sets: 4 sets of 12 values; «» texts are none.
    std::string file = "copy\nMULTICUT rest of line\n2\n"
                       "\n0x3 1 «a» 1 0\n0\n0 0 0\n"
                       "\n0x3 2 «b» 2 0\n0\n0 0 0\n"
                       "RESULTS\n 3 1\n";
    for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < 12; ++k)
            file += " " + std::to_string(k);
        file += "\n" + std::to_string(s) + " 0.5 «» «q»\n";
    }
    Component_Choice c = Component(file);
    ASSERT_EQ(Import_BeamCutMultiResults0(&c, 0, 0, 0, 0, 2, nullptr), 4);
    EXPECT_EQ(Get_Force_Set_Value_Count(), 12);
    EXPECT_EQ(Get_Force_Set_Object_Count(0), 3);
    EXPECT_EQ(Get_Force_Set_Number(3), 3);
    EXPECT_EQ(Get_Force_Set_Text1(3), nullptr);
    EXPECT_STREQ(Get_Force_Set_Text2(3), "q");
    // Without extra texts the tool gets n and nothing behind it.
    EXPECT_EQ(Stub_Lines().size(), 8u);

    // A count other than the n asked for: 0, nothing valid.
    c = Component("multicut 3\n");
    EXPECT_EQ(Import_BeamCutMultiResults0(&c, 0, 0, 0, 0, 2, nullptr), 0);
    EXPECT_EQ(Get_Force_Set_Number(0), 0);
}

TEST_F(Force_Set_Test, ElevenMulticutObjectsAreRefused)
{
    Component_Choice c = Component("multicut 2\n");
    ASSERT_EQ(Import_BeamCutMultiResults0(&c, 0, 0, 0, 0, 2, nullptr), 3);
    c = Component("multicut 11\n");
    std::vector<const char *> extra(11, "e");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_BeamCutMultiResults0(&c, 0, 0, 0, 0, 11, extra.data()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
    // Nothing of the file is kept, and the earlier result gave way to it.
    EXPECT_EQ(Get_Force_Set_Object(0), nullptr);
    EXPECT_EQ(Get_Force_Set_Total(), 0);
    EXPECT_EQ(Get_Force_Set_Number(0), 0);
}

TEST_F(Force_Set_Test, VersionedSetsInfosAndTheCallersBuffer)
{
    Component_Choice c = Component("versioned 2 8\n");
    ASSERT_EQ(Import_Force_Sets_Versioned(&c, 5, 6, 7, 8), 2);
    EXPECT_EQ(Get_Force_Set_Value_Count(), 8);
    // More values per set than the caller's buffer holds: 0, nothing copied.
    float buffer[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(Get_Force_Set_Values(1, buffer, 6), 0);
    EXPECT_EQ(buffer[0], -1.0f);
    ASSERT_EQ(Get_Force_Set_Values(1, buffer, 8), 1);
    EXPECT_EQ(buffer[0], 100.5f);
    EXPECT_EQ(buffer[7], 107.5f);
    EXPECT_EQ(Get_Force_Set_Number(1), 11);
    EXPECT_STREQ(Get_Force_Set_Info1(1), "I1-1");
    EXPECT_EQ(Get_Force_Set_Info2(1), nullptr);
    EXPECT_STREQ(Get_Force_Set_Info3(0), "I3");
    EXPECT_STREQ(Get_Force_Set_Info4(0), "I4");
    EXPECT_STREQ(Get_Force_Set_Info5(0), "I5-0");
    // The versioned start passes no n and no extra texts.
    EXPECT_EQ(Stub_Lines().size(), 7u);

    // Without the info line the sets are valid and have no infos.
    c = Component("versioned-bare 1 3\n");
    ASSERT_EQ(Import_Force_Sets_Versioned(&c, 0, 0, 0, 0), 1);
    EXPECT_EQ(Get_Force_Set_Info1(0), nullptr);
    EXPECT_EQ(Get_Force_Set_Value(0), 0.25f);
}

TEST_F(Force_Set_Test, AStaleResultFileIsNeverRead)
{
    // A result file left in TEMP by an earlier run, and one the tool does
    // not replace: the import has no result.
    const std::string stale = "V:1\n3 1\n 1\n1 1 «» «»\n 2\n2 2 «» «»\n 3\n3 3 «» «»\n";
    ASSERT_TRUE(test_support::Write_Bytes(temp + "/Selvix.res", stale));
    Component_Choice c = Component("none\n");
    EXPECT_EQ(Import_Force_Sets_Versioned(&c, 0, 0, 0, 0), 0);
    EXPECT_EQ(Get_Force_Set_Number(0), 0);
    // The tool that writes one: its own file is read, not the stale one.
    c = Component("versioned 1 2\n");
    EXPECT_EQ(Import_Force_Sets_Versioned(&c, 0, 0, 0, 0), 1);
    EXPECT_EQ(Get_Force_Set_Value_Count(), 2);
    EXPECT_EQ(test_support::Read_Bytes(temp + "/Selvix.res"), stale);  // not the import's to touch
}

TEST_F(Force_Set_Test, AMissingOrUnusableToolIsNotStarted)
{
    Component_Choice c = Component("versioned 1 2\n");
    struct Case {
        const char *what;
        void (*make)(const std::string &program);
    } cases[] = {
        {"no tool", [](const std::string &p) { fs::remove(p); }},
        {"not executable", [](const std::string &p) { chmod(p.c_str(), 0644); }},
        {"a folder",
         [](const std::string &p) {
             fs::remove(p);
             fs::create_directory(p);
             chmod(p.c_str(), 0755);
         }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const std::string program = exec + "/Selvix.exe";
        fs::remove_all(program);
        fs::copy_file(std::string(WALL_BINARY_DIR) + "/force_set_stub", program);
        chmod(program.c_str(), 0755);
        k.make(program);
        Spawn_Reset();
        EXPECT_EQ(Force_Set_Tool_Installed(), 0);
        EXPECT_EQ(Import_Force_Sets_Versioned(&c, 0, 0, 0, 0), 0);
        EXPECT_TRUE(QVS_Spawn_Log().empty());
        EXPECT_TRUE(Temp_Entries().empty());  // the import's folder is gone
    }
    unsetenv("EXEC");
    EXPECT_EQ(Run_Force_Set_Tool((root + "/x").c_str(), 0, 0, 0, 0, 0, nullptr, nullptr), 0);
}

TEST_F(Force_Set_Test, ComponentsAndFoldersThatAreRefused)
{
    Component_Choice c = Component("versioned 1 2\n");
    Component_Choice bad = c;
    std::snprintf(bad.component_path, sizeof bad.component_path, "%s/Bau\nteil", root.c_str());
    test_support::Write_Bytes(std::string(bad.component_path) + ".EX2", "versioned 1 2\n");
    EXPECT_EQ(Import_Force_Sets_Versioned(&bad, 0, 0, 0, 0), 0);  // a control character
    std::snprintf(bad.component_path, sizeof bad.component_path, "%s/missing", root.c_str());
    EXPECT_EQ(Import_Force_Sets_Versioned(&bad, 0, 0, 0, 0), 0);
    std::snprintf(bad.component_path, sizeof bad.component_path, "%s/folder", root.c_str());
    fs::create_directory(root + "/folder.EX2");
    EXPECT_EQ(Import_Force_Sets_Versioned(&bad, 0, 0, 0, 0), 0);
    // An archived component whose archive is not there: nothing extracted.
    bad = c;
    bad.archived = 1;
    std::snprintf(bad.archive_path, sizeof bad.archive_path, "%s/none.7z", root.c_str());
    EXPECT_EQ(Import_Force_Sets_Versioned(&bad, 0, 0, 0, 0), 0);
    EXPECT_TRUE(Stub_Lines().empty());  // the tool never ran
    EXPECT_TRUE(Temp_Entries().empty());

    unsetenv("TEMP");
    EXPECT_EQ(Import_Force_Sets_Versioned(&c, 0, 0, 0, 0), 0);
}

TEST_F(Force_Set_Test, TheRememberedComponentIsOfferedAgain)
{
    Component_Choice c = Component("versioned 1 2\n");
    ASSERT_EQ(Import_Force_Sets_Versioned(&c, 0, 0, 0, 0), 1);
    Message_Log_Clear();
    Queue_Push(Script_Event{EVENT_ANSWER, 0, 0, 1, ""});
    EXPECT_EQ(Import_Force_Sets_With_Info(0, 0, 0, 0), 1);
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].lines, (std::vector<std::string>{"Gleiches Bauteil", "(Träger)", "wie zuvor?"}));
    // No: the component selection tool, which is not installed here.
    Queue_Push(Script_Event{EVENT_ANSWER, 0, 0, 0, ""});
    EXPECT_EQ(Import_Force_Sets_With_Info(0, 0, 0, 0), 0);
    EXPECT_EQ(Get_Force_Set_Number(0), 0);
}

// A result file's bytes as the import reads them, in the scratch folder.
int Read_Result(const std::string &root, const std::string &bytes, int versioned, int n)
{
    const std::string path = root + "/Selvix.res";
    EXPECT_TRUE(test_support::Write_Bytes(path, bytes));
    return Read_Force_Set_Result(path.c_str(), versioned, n);
}

TEST_F(Force_Set_Test, DamagedResultFilesAreRefusedWithoutACrash)
{
    const std::string set = " 1 2\n5 1.0 «» «»\n";
    const std::string object = "\n0x3 1 «a» 1 0\n0\n0 0 0\n";
    struct Case {
        const char *what;
        std::string bytes;
        int versioned, n;
    } cases[] = {
        {"huge total", "V:1\n2000000000 2\n" + set, 1, 0},
        {"total above the limit", "V:1\n100001 2\n" + set, 1, 0},
        {"huge values per set", "V:1\n1 2000000000\n" + set, 1, 0},
        {"negative total", "V:1\n-1 2\n" + set, 1, 0},
        {"no version", "1 2\n" + set, 1, 0},
        {"fewer sets than counted", "V:1\n2 2\n" + set, 1, 0},
        {"text without its closing quote", "V:1\n1 2\n 1 2\n5 1.0 «abc «»\n", 1, 0},
        {"text of 256", "V:1\n1 2\n 1 2\n5 1.0 «" + std::string(256, 't') + "» «»\n", 1, 0},
        {"text without its opening quote", "V:1\n1 2\n 1 2\n5 1.0 abc «»\n", 1, 0},
        {"value beyond a float", "V:1\n1 2\n 1e39 2\n5 1.0 «» «»\n", 1, 0},
        {"no MULTICUT", "1\n" + object + "RESULTS\n 1\n" + set, 0, 1},
        {"negative set count", "MULTICUT\n1\n" + object + "RESULTS\n -3\n" + set, 0, 1},
        {"huge set count", "MULTICUT\n1\n" + object + "RESULTS\n 2000000000\n" + set, 0, 1},
        {"damaged object", "MULTICUT\n1\n\n0x3 1 «a» 1 0\n0\n0 -1 0\nRESULTS\n 1\n" + set, 0, 1},
        {"no RESULTS", "MULTICUT\n1\n" + object + set, 0, 1},
        {"eleven objects", "MULTICUT\n11\n", 0, 11},
        {"no objects", "MULTICUT\n0\nRESULTS\n", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read_Result(root, c.bytes, c.versioned, c.n), 0);
        EXPECT_EQ(Get_Force_Set_Total(), 0);
        EXPECT_EQ(Get_Force_Set_Text1(0), nullptr);
        if (!c.versioned) {
            EXPECT_EQ(Get_Force_Set_Object(0), nullptr);
        }
    }
    // The same files mended read.
    EXPECT_EQ(Read_Result(root, "V:1\n1 2\n" + set, 1, 0), 1);
    EXPECT_EQ(Read_Result(root, "MULTICUT\n1\n" + object + "RESULTS\n 1\n" + std::string(" 1 2 3 4") + set, 0, 1), 1);
    // An info line with another count leaves the sets valid without infos.
    EXPECT_EQ(Read_Result(root, "V:1\n1 2\n" + set + "2 Info\n", 1, 0), 1);
    EXPECT_EQ(Get_Force_Set_Info1(0), nullptr);
}

}  // namespace
