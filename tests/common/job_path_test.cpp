// The job's base path: folder derivation, the 260-character limit of joined
// names, the file operations behind the prefix and the temporary files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/job_path.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {

class Job_Path : public ::testing::Test {
protected:
    void SetUp() override { Reset_Job_Path_State(); }
    void TearDown() override { Reset_Job_Path_State(); }
};

bool Exists(const std::string &path) { return fs::exists(path); }

TEST_F(Job_Path, FolderOfThePrefix)
{
    std::string cwd = fs::current_path().string();
    struct Case {
        const char *prefix;
        std::string folder;
    } cases[] = {
        {"C:\\JOBS\\W1", "C:\\JOBS"},  {"C:W1", "C:"}, {"W1", cwd}, {"\\W1", ""},
        {"/tmp/jobs/W1", "/tmp/jobs"}, {nullptr, cwd},
    };
    for (const Case &c : cases) {
        Set_Base_Path(c.prefix);
        EXPECT_STREQ(Get_Base_Path(), c.prefix ? c.prefix : "");
        EXPECT_EQ(std::string(Get_Base_Folder()), c.folder) << (c.prefix ? c.prefix : "NULL");
    }
    std::string long_prefix(300, 'w');
    EXPECT_EQ(std::string(Set_Base_Path(long_prefix.c_str())), long_prefix.substr(0, 260));
}

TEST_F(Job_Path, JoinedNamesEndAt260Characters)
{
    // Real folders, so that the fitting name can be opened too.
    std::string dir = test_support::Scratch_Dir("job_path_limit");
    while (dir.size() < 200) {
        dir += "/" + std::string(40, 'd');
        fs::create_directories(dir);
    }
    dir += "/";
    const char *name = "_01.INP";  // 7 characters
    struct Case {
        size_t prefix_length;
        bool fits;
    } cases[] = {{253, true}, {254, false}, {255, false}};
    for (const Case &c : cases) {
        std::string prefix = dir + std::string(c.prefix_length - dir.size(), 'p');
        Set_Base_Path(prefix.c_str());
        const char *joined = Join_Base_Path(name);
        char buffer[261];
        char *to = Join_Base_Path_To(buffer, name, sizeof buffer);
        FILE *f = Open_In_Base_Path(name, "w");
        if (c.fits) {
            ASSERT_NE(joined, nullptr);
            EXPECT_EQ(std::string(joined), prefix + name);
            EXPECT_EQ(std::string(joined).size(), 260u);
            EXPECT_EQ(to, buffer);
            EXPECT_STREQ(buffer, joined);
            EXPECT_NE(f, nullptr);
            EXPECT_EQ(Exists_In_Base_Path(name), 1);
        } else {
            EXPECT_EQ(joined, nullptr) << c.prefix_length;
            EXPECT_EQ(to, nullptr);
            EXPECT_EQ(std::string(buffer).size(), 260u);  // cut and terminated
            EXPECT_EQ(f, nullptr);
            EXPECT_EQ(Exists_In_Base_Path(name), 0);
            EXPECT_EQ(Copy_In_Base_Path(name, "_02.INP", 0), 0);
            EXPECT_EQ(Rename_In_Base_Path(name, "_02.INP"), 0);
            EXPECT_EQ(Remove_In_Base_Path(name), 1);
            EXPECT_EQ(Remove_Matching_In_Base_Path(name), -1);
        }
        if (f)
            std::fclose(f);
    }
    Set_Base_Path("W1");
    char small[4];
    EXPECT_EQ(Join_Base_Path_To(small, "_01.INP", sizeof small), nullptr);
    EXPECT_STREQ(small, "W1_");
    EXPECT_EQ(Join_Base_Path_To(nullptr, "x", 10), nullptr);
    EXPECT_STREQ(Join_Base_Path(nullptr), "W1");
}

TEST_F(Job_Path, FileOperationsBehindThePrefix)
{
    std::string dir = test_support::Scratch_Dir("job_path_files");
    // A Windows-style prefix: the platform layer maps its separators.
    std::string prefix = dir + "\\W1";
    Set_Base_Path(prefix.c_str());
    FILE *f = Open_In_Base_Path("_01.INP", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("inhalt\n", f);
    std::fclose(f);
    EXPECT_TRUE(Exists(dir + "/W1_01.INP"));
    EXPECT_EQ(Exists_In_Base_Path("_01.INP"), 1);
    EXPECT_EQ(Exists_In_Base_Path("_09.INP"), 0);

    EXPECT_EQ(Copy_In_Base_Path("_01.INP", "_02.INP", 0), 0);
    EXPECT_EQ(test_support::Read_Bytes(dir + "/W1_02.INP"), "inhalt\n");
    EXPECT_EQ(Copy_In_Base_Path("_01.INP", "_02.INP", 1), 1);  // target exists
    EXPECT_EQ(Rename_In_Base_Path("_02.INP", "_03.INP"), 1);
    EXPECT_TRUE(Exists(dir + "/W1_03.INP"));
    EXPECT_EQ(Rename_In_Base_Path("_02.INP", "_04.INP"), 0);
    EXPECT_EQ(Remove_In_Base_Path("_03.INP"), 0);
    EXPECT_EQ(Remove_In_Base_Path("_03.INP"), 1);

    for (const char *name : {"W1_01.ERR", "W1_02.ERR", "X1_01.ERR"})
        test_support::Write_Bytes(dir + "/" + name, "x");
    EXPECT_EQ(Remove_Matching_In_Base_Path("_*.ERR"), 2);
    EXPECT_FALSE(Exists(dir + "/W1_01.ERR"));
    EXPECT_FALSE(Exists(dir + "/W1_02.ERR"));
    EXPECT_TRUE(Exists(dir + "/X1_01.ERR"));
    EXPECT_TRUE(Exists(dir + "/W1_01.INP"));
    EXPECT_EQ(Remove_Matching_In_Base_Path("_*.ERR"), 0);
}

class Temp_Files : public Job_Path {
protected:
    void SetUp() override
    {
        Job_Path::SetUp();
        const char *old = std::getenv("TEMP");
        had_temp = old != nullptr;
        if (old)
            old_temp = old;
        temp = test_support::Scratch_Dir("job_path_temp");
        setenv("TEMP", temp.c_str(), 1);
    }
    void TearDown() override
    {
        Job_Path::TearDown();
        if (had_temp)
            setenv("TEMP", old_temp.c_str(), 1);
        else
            unsetenv("TEMP");
    }
    int Files_In_Temp() const
    {
        int n = 0;
        for (auto &entry : fs::directory_iterator(temp)) {
            (void)entry;
            n++;
        }
        return n;
    }
    std::string temp, old_temp;
    bool had_temp = false;
};

TEST_F(Temp_Files, NamesAreNewFilesInTheTempFolder)
{
    char a[261], b[261];
    ASSERT_EQ(Make_Temp_Name(a), a);
    ASSERT_EQ(Make_Temp_Name(b), b);
    EXPECT_STRNE(a, b);
    for (const char *name : {a, b}) {
        fs::path p(name);
        EXPECT_EQ(p.parent_path(), fs::path(temp));
        EXPECT_EQ(p.filename().string().rfind("QVS", 0), 0u) << name;
        EXPECT_TRUE(fs::exists(p));  // kept, so that nobody else takes the name
        fs::remove(p);
    }
    EXPECT_EQ(Make_Temp_Name(nullptr), nullptr);
}

TEST_F(Temp_Files, AtMostFiveOpenAtOnce)
{
    std::vector<FILE *> open;
    for (int i = 0; i < 5; i++) {
        FILE *f = Open_Temp_File("w+");
        ASSERT_NE(f, nullptr) << i;
        open.push_back(f);
    }
    EXPECT_EQ(Files_In_Temp(), 5);
    EXPECT_EQ(Open_Temp_File("w+"), nullptr);  // the sixth is refused
    std::fputs("abc", open[2]);
    rewind(open[2]);
    EXPECT_EQ(std::fgetc(open[2]), 'a');
    EXPECT_EQ(Close_Temp_File(open[2]), 1);
    EXPECT_EQ(Files_In_Temp(), 4);  // its file is removed
    FILE *again = Open_Temp_File("wt");
    EXPECT_NE(again, nullptr);

    FILE *other = std::tmpfile();
    EXPECT_EQ(Close_Temp_File(other), 0);
    std::fclose(other);
    EXPECT_EQ(Close_Temp_File(nullptr), 0);
    Reset_Job_Path_State();  // closes and removes the rest
    EXPECT_EQ(Files_In_Temp(), 0);
}

}  // namespace
