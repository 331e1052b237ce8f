// Process calls of the desktop layer for the launchers (the state of a
// program started without waiting, its window, a program whose output goes
// to a file) and the screen lock shared by the drawing calls.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <sys/stat.h>
#include <thread>

#include "platform/gui_library.h"
#include "platform/screen_lock.h"
#include "tests/test_support.h"

namespace {

TEST(ProcessCalls, StateAndWindowOfAStartedProgram)
{
    Spawn_Reset();
    EXPECT_EQ(CheckQVSProcess(999999), 1);  // never started here
    EXPECT_EQ(ShowQVSProcessWindow(999999, 4), 0);
    std::string dir = test_support::Scratch_Dir("process");
    std::string program = dir + "/wait";
    ASSERT_TRUE(test_support::Write_Bytes(program, "#!/bin/sh\nsleep 0.3\n"));
    chmod(program.c_str(), 0755);
    const char *argv[] = {program.c_str(), nullptr};
    long pid = QVSSpawnv(1, program.c_str(), argv);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(CheckQVSProcess(pid), 0);
    EXPECT_EQ(ShowQVSProcessWindow(pid, 4), 1);
    EXPECT_EQ(std::string(QVS_Last_Shown_Window()), "process " + std::to_string(pid));
    for (int i = 0; i < 300 && CheckQVSProcess(pid) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(CheckQVSProcess(pid), 1);
    Spawn_Reset();
}

TEST(ProcessCalls, OutputToAFile)
{
    std::string dir = test_support::Scratch_Dir("process_output");
    std::string program = dir + "/say";
    ASSERT_TRUE(test_support::Write_Bytes(program, "#!/bin/sh\necho \"[$1] [$2]\"\nexit 3\n"));
    chmod(program.c_str(), 0755);
    // An argument with blanks and a semicolon stays one argument: no shell.
    const char *argv[] = {program.c_str(), "a b; echo x", "c", nullptr};
    std::string out = dir + "/out.txt";
    EXPECT_EQ(QVSSpawnv_Output_To(program.c_str(), argv, out.c_str()), 3);
    EXPECT_EQ(test_support::Read_Bytes(out), "[a b; echo x] [c]\n");
    EXPECT_EQ(QVSSpawnv_Output_To((dir + "/missing").c_str(), argv, out.c_str()), -1);
    EXPECT_EQ(QVSSpawnv_Output_To(program.c_str(), argv, (dir + "/no/dir/out").c_str()), -1);
    Spawn_Reset();
}

TEST(ScreenLock, DrawingWaitsForTheHolder)
{
    Gui_Reset();
    Init_Grafik_Mode();
    std::atomic<bool> held{false}, drawn{false};
    std::thread holder([&] {
        Screen_Guard guard;
        pxRect(0, 0, 9, 9);  // nested drawing calls of the holder are free
        held = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(drawn.load());
    });
    while (!held.load())
        std::this_thread::yield();
    pxDot(20, 20);
    drawn = true;
    holder.join();
    Gui_Reset();
}

}  // namespace
