// Programs started without waiting are reaped once they have ended, so no
// zombie stays behind until the program ends; the process number returned
// is the started program's own.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

#include "../test_support.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"

namespace {

// True once the child has ended, without reaping it (WNOWAIT).
bool Has_Ended(pid_t pid)
{
    for (int i = 0; i < 1000; ++i) {
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
            return false;
        if (info.si_pid == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// True when pid is no child of ours any more: reaped.
bool Reaped(pid_t pid)
{
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD;
}

TEST(SpawnReap, AnEndedProgramIsReapedAtTheNextStartAndByTheEventLoop)
{
    Spawn_Reset();
    Queue_Reset();
    const std::string dir = test_support::Scratch_Dir("spawn_reap");
    const std::string file = dir + "/QUICK.EXE";
    ASSERT_TRUE(test_support::Write_Bytes(file, "#!/bin/sh\nexit 0\n"));
    ASSERT_EQ(chmod(file.c_str(), 0755), 0);
    const char *argv[] = {file.c_str(), nullptr};
    const std::string missing = dir + "/NONE.EXE";
    const char *argv_missing[] = {missing.c_str(), nullptr};

    // Reaped by a later start, even one that starts nothing.
    long first = QVSSpawnv(1, file.c_str(), argv);
    ASSERT_GT(first, 0);
    ASSERT_TRUE(Has_Ended(static_cast<pid_t>(first)));  // the number is the child's
    EXPECT_FALSE(Reaped(static_cast<pid_t>(first)));
    EXPECT_EQ(QVSSpawnv(1, missing.c_str(), argv_missing), -1);
    EXPECT_TRUE(Reaped(static_cast<pid_t>(first)));

    // Reaped while the program waits for input.
    long second = QVSSpawnv(2, file.c_str(), argv);
    ASSERT_GT(second, 0);
    ASSERT_TRUE(Has_Ended(static_cast<pid_t>(second)));
    Script_Event key;
    key.kind = EVENT_KEY;
    key.value = 'a';
    Queue_Push(key);
    EXPECT_EQ(getkey(), 'a');
    EXPECT_TRUE(Reaped(static_cast<pid_t>(second)));

    // A waited start still gives the exit code.
    EXPECT_EQ(QVSSpawnv(0, file.c_str(), argv), 0);
    Spawn_Reset();
    Queue_Reset();
}

}  // namespace
