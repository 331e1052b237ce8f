// Programs of the desktop started from their program file, and the windows
// a test announces.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "../test_support.h"
#include "platform/gui_library.h"

namespace {

class Spawn : public ::testing::Test {
protected:
    void SetUp() override { Spawn_Reset(); }
    void TearDown() override { Spawn_Reset(); }
    static std::string Program(const std::string &dir, const std::string &body, int mode)
    {
        const std::string file = dir + "/PROG.EXE";
        EXPECT_TRUE(test_support::Write_Bytes(file, body));
        EXPECT_EQ(chmod(file.c_str(), mode), 0);
        return file;
    }
};

TEST_F(Spawn, WaitsForTheProgramAndPassesArgumentsAsTheyStand)
{
    const std::string dir = test_support::Scratch_Dir("spawn");
    // Exits 3 only when its one argument arrived unchanged, blanks and
    // shell signs included.
    const std::string file =
        Program(dir, "#!/bin/sh\n[ \"$#\" = 1 ] && [ \"$1\" = 'a b;$(x)' ] && exit 3\nexit 9\n", 0755);
    const char *argv[] = {file.c_str(), "a b;$(x)", nullptr};
    EXPECT_EQ(QVSSpawnv(0, file.c_str(), argv), 3);
    ASSERT_EQ(QVS_Spawn_Log().size(), 1u);
    EXPECT_EQ(QVS_Spawn_Log()[0], file);
    // Without waiting the process number comes back.
    EXPECT_GT(QVSSpawnv(1, file.c_str(), argv), 0);
}

TEST_F(Spawn, MissingOrNotExecutableIsNotInstalled)
{
    const std::string dir = test_support::Scratch_Dir("spawn");
    const std::string missing = dir + "\\NONE.EXE";
    const char *argv[] = {missing.c_str(), nullptr};
    EXPECT_EQ(QVSSpawnv(0, missing.c_str(), argv), -1);
    const std::string plain = Program(dir, "#!/bin/sh\nexit 0\n", 0644);
    const char *argv2[] = {plain.c_str(), nullptr};
    EXPECT_EQ(QVSSpawnv(1, plain.c_str(), argv2), -1);
    EXPECT_EQ(QVSSpawnv(1, nullptr, nullptr), -1);
}

TEST_F(Spawn, WithAnEnvironmentOfItsOwn)
{
    const std::string dir = test_support::Scratch_Dir("spawn");
    // Exits 4 only when TEMP is the one handed over and HOME is not there.
    const std::string file =
        Program(dir, "#!/bin/sh\n[ \"$TEMP\" = '/x y/z' ] && [ -z \"$HOME\" ] && exit 4\nexit 9\n", 0755);
    const char *argv[] = {file.c_str(), nullptr};
    const char *envp[] = {"TEMP=/x y/z", "PATH=/usr/bin:/bin", nullptr};
    EXPECT_EQ(QVSSpawnve(0, file.c_str(), argv, envp), 4);
    ASSERT_EQ(QVS_Spawn_Log().size(), 1u);
    EXPECT_EQ(QVS_Spawn_Log()[0], file);
    // Without a list the program gets this program's environment.
    EXPECT_EQ(QVSSpawnve(0, file.c_str(), argv, nullptr), 9);
    EXPECT_EQ(QVSSpawnve(1, (dir + "/NONE.EXE").c_str(), argv, envp), -1);
    EXPECT_EQ(QVS_Spawn_Log().size(), 3u);
}

TEST_F(Spawn, AnnouncedWindowsAreFoundByTheirTitlesStart)
{
    EXPECT_EQ(FindQVSWindow("Wind- und Schneelasten", 22), nullptr);
    QVS_Announce_Window("Wind- und Schneelasten (Projekt)");
    QVS_Announce_Window("Vardex");
    QVS_Window w = FindQVSWindow("Wind- und Schneelasten", 22);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(FindQVSWindow("Wind- und Schneelasten (P", 0), w);
    EXPECT_EQ(FindQVSWindow("Wind- und Schneelasten (X", 0), nullptr);
    EXPECT_EQ(ShowQVSWindow(w, 4), 1);
    EXPECT_STREQ(QVS_Last_Shown_Window(), "Wind- und Schneelasten (Projekt)");
    EXPECT_EQ(ShowQVSWindow(nullptr, 4), 0);
    Spawn_Reset();
    EXPECT_EQ(FindQVSWindow("Vardex", 6), nullptr);
    EXPECT_STREQ(QVS_Last_Shown_Window(), "");
}

}  // namespace
