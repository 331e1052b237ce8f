// Launchers of the desktop tools, run against small stand-in programs in a
// scratch EXEC folder: the result file of the component selection (fields
// cut, a stale file refused), the plan tool's wait, the photo viewer's
// second call, and the archive extraction with its refusals.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "common/launchers.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "tests/test_support.h"

namespace {

using test_support::Read_Bytes;
using test_support::Write_Bytes;

void Write_Program(const std::string &path, const std::string &script)
{
    ASSERT_TRUE(Write_Bytes(path, "#!/bin/sh\n" + script));
    chmod(path.c_str(), 0755);
}

struct Environment_Keeper {
    std::string name, value;
    bool had;
    explicit Environment_Keeper(const char *n) : name(n)
    {
        const char *v = std::getenv(n);
        had = v != nullptr;
        value = v ? v : "";
    }
    ~Environment_Keeper()
    {
        if (had)
            setenv(name.c_str(), value.c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

struct Launcher_Fixture : ::testing::Test {
    Environment_Keeper keep_exec{"EXEC"}, keep_temp{"TEMP"};
    std::string exec, temp, out;
    void SetUp() override
    {
        Gui_Reset();
        Init_Grafik_Mode();
        Spawn_Reset();
        Message_Log_Clear();
        Reset_Launcher_State();
        std::string root = test_support::Scratch_Dir("launchers");
        exec = root + "/exec";
        temp = root + "/temp";
        out = root + "/out";
        std::filesystem::create_directories(exec);
        std::filesystem::create_directories(temp);
        std::filesystem::create_directories(out);
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
    }
    void TearDown() override
    {
        for (const char *library : {"common", "platform"})
            Reset_Library(library);
    }
};

// Result bytes: two numbers, six texts in « », the flag, the archive.
std::string Result(const std::string &name, int archived)
{
    std::string q = "«", e = "»";
    std::string r = "3 7\n" + q + name + e + " " + q + "t2" + e + q + "t3" + e + "\t" + q + "C:\\bt\\wand" + e + " " +
                    q + "t5" + e + " " + q + "t6" + e + " " + std::to_string(archived);
    if (archived)
        r += " " + q + "D:\\arch\\teile.7z" + e;
    return r;
}

TEST(ComponentChoice, ParseTable)
{
    Component_Choice c{};
    std::string bytes = Result("Wand", 1);
    Parse_Component_Choice(bytes.data(), bytes.size(), &c);
    EXPECT_EQ(c.first_number, 3);
    EXPECT_EQ(c.second_number, 7);
    EXPECT_STREQ(c.component_name, "Wand");
    EXPECT_STREQ(c.text3, "t3");
    EXPECT_STREQ(c.component_path, "C:\\bt\\wand");
    EXPECT_STREQ(c.text6, "t6");
    EXPECT_EQ(c.archived, 1);
    EXPECT_STREQ(c.archive_path, "D:\\arch\\teile.7z");

    // A name of 100 characters is cut to 39 and the fields behind it stay right.
    Component_Choice d{};
    bytes = Result(std::string(100, 'N'), 0);
    Parse_Component_Choice(bytes.data(), bytes.size(), &d);
    EXPECT_EQ(std::string(d.component_name), std::string(39, 'N'));
    EXPECT_STREQ(d.text2, "t2");
    EXPECT_STREQ(d.text6, "t6");
    EXPECT_EQ(d.archived, 0);
    EXPECT_STREQ(d.archive_path, "");

    // A file that ends early keeps the rest; the flag and archive are cleared.
    Component_Choice e = c;
    bytes = "5 6 «Neu»";
    Parse_Component_Choice(bytes.data(), bytes.size(), &e);
    EXPECT_EQ(e.first_number, 5);
    EXPECT_STREQ(e.component_name, "Neu");
    EXPECT_STREQ(e.text2, "t2");
    EXPECT_EQ(e.archived, 0);
    EXPECT_STREQ(e.archive_path, "");
    // A text not in « » is skipped and keeps its content; a text without its
    // closing » runs to the end.
    Component_Choice f = c;
    bytes = "1 2 x";
    Parse_Component_Choice(bytes.data(), bytes.size(), &f);
    EXPECT_STREQ(f.component_name, "Wand");
    bytes = "1 2 «offen";
    Parse_Component_Choice(bytes.data(), bytes.size(), &f);
    EXPECT_STREQ(f.component_name, "offen");
    Parse_Component_Choice("", 0, &f);
    EXPECT_EQ(f.first_number, 1);
}

TEST_F(Launcher_Fixture, SelectComponentReadsTheNewResult)
{
    std::string result = Result("Wand", 0);
    ASSERT_TRUE(Write_Bytes(out + "/answer", result));
    Write_Program(exec + "/Pickora.exe",
                  "echo \"$1\" > \"$TEMP/args\"; cp '" + out + "/answer' \"$TEMP/Pickora.tmp\"\n");
    Component_Choice *c = Select_Component(12);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->component_name, "Wand");
    EXPECT_EQ(c->second_number, 7);
    EXPECT_EQ(Read_Bytes(temp + "/args"), "12\n");
    EXPECT_FALSE(std::filesystem::exists(temp + "/Pickora.tmp"));  // removed
    EXPECT_EQ(Get_Mouse_Cursor(), 0);
}

TEST_F(Launcher_Fixture, SelectComponentRefusesAStaleResult)
{
    ASSERT_TRUE(Write_Bytes(temp + "/Pickora.tmp", Result("Alt", 0)));
    std::filesystem::last_write_time(temp + "/Pickora.tmp",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    Write_Program(exec + "/Pickora.exe", "exit 0\n");
    EXPECT_EQ(Select_Component(1), nullptr);
    // The tool missing: nothing started, NULL.
    std::filesystem::remove(exec + "/Pickora.exe");
    EXPECT_EQ(Select_Component(1), nullptr);
    unsetenv("EXEC");
    EXPECT_EQ(Select_Component(1), nullptr);
}

TEST_F(Launcher_Fixture, ToolAlreadyOpen)
{
    QVS_Announce_Window("QVS - Bauteilauswahl");
    QVS_Announce_Window("QVS - Planbearbeitung");
    EXPECT_EQ(Select_Component(1), nullptr);
    EXPECT_EQ(Edit_Plan("a", nullptr), 0);
    ASSERT_EQ(Message_Log().size(), 2u);
    EXPECT_EQ(Message_Log()[0].lines[0], "Das QVS-Werkzeug zur Auswahl von Bauteilen");
    EXPECT_EQ(Message_Log()[1].lines[0], "Das QVS-Werkzeug zur Planbearbeitung");
    EXPECT_TRUE(QVS_Spawn_Log().empty());
}

TEST_F(Launcher_Fixture, EditPlanWaitsForTheTool)
{
    Write_Program(exec + "/DrawPage.exe", "sleep 0.2; echo \"$#:$1:$2\" > \"$TEMP/plan\"\n");
    EXPECT_EQ(Edit_Plan("plan.dat", "x y"), 1);
    EXPECT_EQ(Read_Bytes(temp + "/plan"), "2:plan.dat:x y\n");  // ended before the return
    EXPECT_EQ(Edit_Plan_Simple("p"), 1);
    EXPECT_EQ(Read_Bytes(temp + "/plan"), "1:p:\n");
}

TEST_F(Launcher_Fixture, PhotoViewer)
{
    Show_Photo_Viewer("bild.jpg");  // not installed
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].title, "Installationsproblem");
    EXPECT_EQ(Message_Log()[0].lines[1], "- LUMIRA -");
    Write_Program(exec + "/LUMIRA.EXE", "sleep 1\n");
    Show_Photo_Viewer("bild.jpg");
    ASSERT_EQ(QVS_Spawn_Log().size(), 1u);
    Show_Photo_Viewer("bild.jpg");  // running: its window comes to the front
    EXPECT_EQ(QVS_Spawn_Log().size(), 1u);
    EXPECT_EQ(std::string(QVS_Last_Shown_Window()).rfind("process ", 0), 0u);
    Message_Log_Clear();
    Reset_Launcher_State();
    unsetenv("EXEC");
    Show_Photo_Viewer("bild.jpg");
    ASSERT_EQ(Message_Log().size(), 1u);
    EXPECT_EQ(Message_Log()[0].title, "Installationsfehler");
}

TEST_F(Launcher_Fixture, ExtractFromArchive)
{
    Write_Program(exec + "/7za", "echo \"$@\"\n");
    ASSERT_TRUE(Write_Bytes(out + "/teile.7z", "7z"));
    std::string archive = out + "/teile.7z";
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "wand.dat", out.c_str()), 0);
    EXPECT_EQ(Read_Bytes(temp + "/7zprot.txt"), "e " + archive + " wand.dat -o" + out + " -y\n");
    struct {
        const char *archive, *member, *folder;
        int code;
    } cases[] = {
        {archive.c_str(), "../x", out.c_str(), 6},    {archive.c_str(), "a/b", out.c_str(), 6},
        {archive.c_str(), "a\\b", out.c_str(), 6},    {archive.c_str(), "", out.c_str(), 6},
        {archive.c_str(), "-ox", out.c_str(), 6},     {"missing.7z", "a", out.c_str(), 1},
        {archive.c_str(), "a", "/no/such/folder", 2},
    };
    Spawn_Reset();
    for (const auto &c : cases)
        EXPECT_EQ(Extract_From_Archive(c.archive, c.member, c.folder), c.code) << c.member;
    EXPECT_TRUE(QVS_Spawn_Log().empty());  // nothing was started
    Write_Program(exec + "/7za", "exit 2\n");
    setMouseCursor(3);
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "wand.dat", out.c_str()), 5);
    EXPECT_EQ(Get_Mouse_Cursor(), 3);
    unsetenv("TEMP");
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "wand.dat", out.c_str()), 4);
    unsetenv("EXEC");
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "wand.dat", out.c_str()), 3);
}

}  // namespace
