// Temporary backup and recovery: the byte compare, the disabled service, a
// failing writer that must not replace a good backup, the recovery question
// with each answer, and over-long paths.
#include <gtest/gtest.h>

#include <string>

#include "common/backup.h"
#include "common/job_path.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "platform/module_reset.h"
#include "tests/test_support.h"

namespace {

using test_support::Read_Bytes;
using test_support::Write_Bytes;

// The host's data set: one text, written and read by the callbacks.
std::string data_set;
std::string loaded;
int writer_result = 0;
int reader_calls = 0;

int Write_Data(FILE *f)
{
    if (writer_result != 0) {
        std::fputs("half", f);
        return writer_result;
    }
    std::fputs(data_set.c_str(), f);
    return 0;
}

int Read_Data(FILE *f)
{
    ++reader_calls;
    char buffer[256] = "";
    size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    loaded.assign(buffer, n);
    return loaded.rfind("BAD", 0) == 0 ? 1 : 0;
}

// A reader of Read_Backup_With and Read_Calc_Backup_With: it reads and
// closes the stream it is handed (a second close by the service would be
// a double close, which the sanitizer build reports).
int closed_streams = 0;
int Read_And_Close(FILE *f)
{
    const int result = Read_Data(f);
    if (std::fclose(f) == 0)
        ++closed_streams;
    return result;
}

struct Backup_Fixture : ::testing::Test {
    std::string dir;
    void SetUp() override
    {
        Reset_Backup_State();
        Message_Log_Clear();
        Queue_Reset();
        dir = test_support::Scratch_Dir("backup") + "/";
        data_set = "Wand 1\n";
        loaded.clear();
        writer_result = 0;
        reader_calls = 0;
        ASSERT_EQ(Set_Backup_Files_In(Read_Data, Write_Data, dir.c_str(), "pos", "pos.dat", "pos.clc"), 0);
    }
    void TearDown() override
    {
        for (const char *library : {"common", "platform"})
            Reset_Library(library);
    }
    std::string Path(const char *name) { return dir + name; }
    void Answer(bool yes)
    {
        Script_Event e;
        e.kind = EVENT_ANSWER;
        e.value = yes ? 1 : 0;
        Queue_Push(e);
    }
};

TEST_F(Backup_Fixture, FilesDiffer)
{
    ASSERT_TRUE(Write_Bytes(Path("a"), "abc"));
    ASSERT_TRUE(Write_Bytes(Path("b"), "abd"));
    ASSERT_TRUE(Write_Bytes(Path("empty"), ""));
    ASSERT_TRUE(Write_Bytes(Path("one"), "x"));
    ASSERT_TRUE(Write_Bytes(Path("ab"), "ab"));
    struct {
        const char *a, *b;
        int differ;
    } cases[] = {
        {"a", "a", 0},  {"a", "b", 1},       {"empty", "one", 1},       {"one", "empty", 1},
        {"a", "ab", 1}, {"a", "missing", 1}, {"missing", "missing", 1}, {"empty", "empty", 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Files_Differ(Path(c.a).c_str(), Path(c.b).c_str()), c.differ) << c.a << " " << c.b;
        EXPECT_EQ(Files_Differ_Alias(Path(c.a).c_str(), Path(c.b).c_str()), c.differ);
    }
}

TEST_F(Backup_Fixture, WriteCompareAndRemove)
{
    EXPECT_EQ(Backup_Exists(), 0);
    ASSERT_EQ(Write_Backup(), 0);
    EXPECT_EQ(Backup_Exists(), 1);
    EXPECT_EQ(Read_Bytes(Path("pos.bak")), "Wand 1\n");
    EXPECT_EQ(Data_Differs_From_Backup(), 0);
    data_set = "Wand 2\n";
    EXPECT_EQ(Data_Differs_From_Backup(), 1);
    EXPECT_EQ(Read_Bytes(Path("pos.cmp")), "Wand 2\n");
    // The regular calculation file is named but missing: 1, nothing written.
    Remove_All_Backups();
    EXPECT_EQ(Data_Differs_From_Calc_Backup(), 1);
    EXPECT_FALSE(File_Exists(Path("pos.cmp").c_str()));
    ASSERT_TRUE(Write_Bytes(Path("pos.clc"), "x"));
    ASSERT_EQ(Write_Calc_Backup(), 0);
    EXPECT_EQ(Data_Differs_From_Calc_Backup(), 0);
    ASSERT_TRUE(Write_Bytes(Path("pos.dat"), "Wand 2\n"));
    EXPECT_EQ(Data_Differs_From_Data_File(), 0);
    closed_streams = 0;
    EXPECT_EQ(Read_Calc_Backup_With(Read_And_Close), 0);
    EXPECT_EQ(loaded, "Wand 2\n");
    data_set = "Wand 3\n";
    ASSERT_EQ(Write_Backup(), 0);
    EXPECT_EQ(Read_Backup_With(Read_And_Close), 0);
    EXPECT_EQ(loaded, "Wand 3\n");
    EXPECT_EQ(closed_streams, 2);
    EXPECT_EQ(Remove_Calc_Backup(), 0);
    EXPECT_FALSE(File_Exists(Path("pos.clcbak").c_str()));
    EXPECT_EQ(Read_Calc_Backup_With(Read_And_Close), 1);   // no backup: no call
    EXPECT_EQ(closed_streams, 2);
}

TEST_F(Backup_Fixture, FailedWriterKeepsTheGoodBackup)
{
    ASSERT_EQ(Write_Backup(), 0);
    data_set = "Wand 2\n";
    writer_result = 7;
    EXPECT_EQ(Write_Backup(), 7);
    EXPECT_EQ(Read_Bytes(Path("pos.bak")), "Wand 1\n");
    EXPECT_FALSE(File_Exists(Path("pos.bak.part").c_str()));
    // A comparison that cannot be made counts as different.
    EXPECT_EQ(Data_Differs_From_Backup(), 1);
    // A folder that does not exist: the file cannot be created.
    writer_result = 0;
    EXPECT_EQ(Write_Backup_To((dir + "no/such/file").c_str()), 1);
}

TEST_F(Backup_Fixture, DisabledServiceDoesNothing)
{
    ASSERT_EQ(Write_Backup(), 0);
    Disable_Backup();
    data_set = "Wand 2\n";
    EXPECT_EQ(Write_Backup(), 1);
    EXPECT_EQ(Read_Bytes(Path("pos.bak")), "Wand 1\n");
    EXPECT_EQ(Open_Backup(), nullptr);
    EXPECT_EQ(Files_Differ(Path("pos.bak").c_str(), Path("pos.bak").c_str()), 1);
    EXPECT_EQ(Data_Differs_From_Backup(), 1);
    EXPECT_EQ(Remove_All_Backups(), 0);
    EXPECT_TRUE(File_Exists(Path("pos.bak").c_str()));
    Reset_Backup_State();
    Set_Backup_Files(Read_Data, Write_Data, dir.c_str(), "pos", nullptr, nullptr);
    Disable_Backup_Alias();
    EXPECT_EQ(Write_Backup(), 1);
}

TEST_F(Backup_Fixture, RecoveryWithoutBackupOrWithAnEqualOne)
{
    EXPECT_EQ(Recover_Temp_Backup(), 0);
    EXPECT_TRUE(Message_Log().empty());
    ASSERT_EQ(Write_Backup(), 0);
    ASSERT_EQ(Write_Calc_Backup(), 0);
    EXPECT_EQ(Recover_Temp_Backup(), 0);
    EXPECT_TRUE(Message_Log().empty());
    EXPECT_EQ(reader_calls, 0);
    for (const char *name : {"pos.bak", "pos.clcbak", "pos.cmp"})
        EXPECT_FALSE(File_Exists(Path(name).c_str())) << name;
}

TEST_F(Backup_Fixture, RecoveryQuestionAnswered)
{
    struct {
        bool yes;
        const char *backup;
        int result;
        int reads;
        bool error_shown;
    } cases[] = {
        {false, "Wand alt\n", 0, 0, false},
        {true, "Wand alt\n", 0, 1, false},
        {true, "BAD\n", 1, 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.backup);
        Message_Log_Clear();
        reader_calls = 0;
        loaded.clear();
        ASSERT_TRUE(Write_Bytes(Path("pos.bak"), c.backup));
        Answer(c.yes);
        EXPECT_EQ(Recover_Temp_Backup(), c.result);
        EXPECT_EQ(reader_calls, c.reads);
        if (c.yes) {
            EXPECT_EQ(loaded, c.backup);
        }
        ASSERT_FALSE(Message_Log().empty());
        const Logged_Message &question = Message_Log()[0];
        EXPECT_EQ(question.question, 1);
        EXPECT_EQ(question.symbol, 3);
        ASSERT_EQ(question.lines.size(), 6u);
        EXPECT_EQ(question.lines[0], "Es existiert noch eine temporäre Sicherung, die während");
        EXPECT_EQ(question.lines[3], "");
        bool error = Message_Log_Text().find("Datensatz der temporären Sicherung nicht lesbar!") != std::string::npos;
        EXPECT_EQ(error, c.error_shown);
        EXPECT_FALSE(File_Exists(Path("pos.bak").c_str()));
    }
}

TEST_F(Backup_Fixture, OverlongPathsAreRefused)
{
    std::string folder = dir + std::string(300, 'f') + "/";
    EXPECT_EQ(Set_Backup_Files(Read_Data, Write_Data, folder.c_str(), "pos", nullptr, nullptr), 1);
    EXPECT_EQ(Write_Backup(), 1);
    EXPECT_EQ(Backup_Exists(), 0);
    // 283 characters + ".bak" fits; + ".clcbak" (287 + 3) does not: refused whole.
    std::string name(283 - dir.size(), 'n');
    EXPECT_EQ(Set_Backup_Files(Read_Data, Write_Data, dir.c_str(), name.c_str(), nullptr, nullptr), 1);
    EXPECT_EQ(Write_Backup(), 1);
}

TEST_F(Backup_Fixture, CopyFiles)
{
    ASSERT_TRUE(Write_Bytes(Path("src"), "Inhalt\n"));
    EXPECT_EQ(Copy_File(Path("dst").c_str(), Path("src").c_str()), 0);
    EXPECT_EQ(Read_Bytes(Path("dst")), "Inhalt\n");
    EXPECT_EQ(Copy_File(Path("src").c_str(), Path("src").c_str()), 0);  // onto itself: kept
    EXPECT_EQ(Read_Bytes(Path("src")), "Inhalt\n");
    EXPECT_EQ(Copy_File(Path("dst").c_str(), Path("missing").c_str()), 1);
    Set_Base_Path((dir + "job").c_str());
    ASSERT_TRUE(Write_Bytes(dir + "job.a", "A"));
    EXPECT_EQ(Copy_Job_File(".b", ".a"), 0);
    EXPECT_EQ(Read_Bytes(dir + "job.b"), "A");
    EXPECT_EQ(Copy_Job_File(std::string(300, 'x').c_str(), ".a"), 1);
    Reset_Job_Path_State();
}

}  // namespace
