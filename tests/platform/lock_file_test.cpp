// The job's lock file: taken and released, held by a live process (busy
// after the wait), stale when its process is gone or it is old and cannot
// be checked, and never removed when it is another's.
#include "platform/lock_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace {

using test_support::Read_Bytes;
using test_support::Write_Bytes;

bool Exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }

void Touch(const std::string &path, long seconds_ago)
{
    const timespec times[2] = {{time(nullptr) - seconds_ago, 0}, {time(nullptr) - seconds_ago, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// A lock file as another job writes it, touched seconds_ago; an empty host
// writes an empty file (a lock whose text is not there yet).
void Lock_Of(const std::string &path, const std::string &host, long pid, long seconds_ago = 0)
{
    ASSERT_TRUE(Write_Bytes(path, host.empty() ? "" : host + " " + std::to_string(pid) + " 0\n"));
    Touch(path, seconds_ago);
}

// A process number that has just ended (reaped): no process holds it.
long Ended_Pid()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

TEST(LockFile, TakenHeldAndReleased)
{
    const std::string path = test_support::Scratch_Dir("lock_taken") + "/W_01.LCK";
    Lock_File_Report report;
    ASSERT_EQ(Lock_File_Take(path.c_str(), 0, &report), LOCK_TAKEN);
    EXPECT_EQ(report.path, path);
    const std::string text = Read_Bytes(path);
    EXPECT_EQ(text.substr(0, text.find(' ')), Lock_File_Host());
    EXPECT_NE(text.find(" " + std::to_string(getpid()) + " "), std::string::npos) << text;
    // Held by this process, which is alive: a second take waits and gives up.
    const std::string other = path + "2";
    Lock_Of(other, Lock_File_Host(), getpid());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Lock_File_Take(other.c_str(), 200, &report), LOCK_BUSY);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(200));
    EXPECT_LT(waited, std::chrono::milliseconds(2000));
    EXPECT_EQ(report.owner.pid, getpid());
    EXPECT_EQ(report.owner.host, Lock_File_Host());
    // The busy take released the first lock: a process holds one at most.
    EXPECT_FALSE(Exists(path));
    EXPECT_TRUE(Exists(other));
    ASSERT_EQ(Lock_File_Take(path.c_str(), 0, &report), LOCK_TAKEN);
    // A job that runs long keeps its lock fresh for other hosts.
    Touch(path, 11 * 60);
    Lock_File_Refresh();
    struct stat st{};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_LT(time(nullptr) - st.st_mtime, 5);
    Lock_File_Release();
    EXPECT_FALSE(Exists(path));
    Lock_File_Release();   // nothing held: nothing done
}

TEST(LockFile, StaleLocksAreTakenOver)
{
    const std::string dir = test_support::Scratch_Dir("lock_stale");
    const std::string path = dir + "/W_01.LCK";
    struct Case {
        const char *what;
        std::string host;
        long pid;
        long seconds_ago;
        int result;
        bool ended;
    };
    const Case cases[] = {
        {"this host, the process ended", Lock_File_Host(), Ended_Pid(), 0, LOCK_TAKEN, true},
        {"another host, untouched for eleven minutes", "anderswo", 1, 11 * 60, LOCK_TAKEN, false},
        {"another host, touched nine minutes ago", "anderswo", 1, 9 * 60, LOCK_BUSY, false},
        {"this host, alive and old", Lock_File_Host(), getpid(), 60 * 60, LOCK_BUSY, false},
        {"no text yet, old", "", 0, 11 * 60, LOCK_TAKEN, false},
        {"no text yet, new", "", 0, 0, LOCK_BUSY, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Lock_Of(path, c.host, c.pid, c.seconds_ago);
        Lock_File_Report report;
        EXPECT_EQ(Lock_File_Take(path.c_str(), 50, &report), c.result);
        if (c.result == LOCK_TAKEN) {
            ASSERT_EQ(report.stale.size(), 1u);
            EXPECT_EQ(report.stale[0].ended, c.ended);
            EXPECT_EQ(report.stale[0].pid, c.pid);
            EXPECT_NE(Read_Bytes(path).find(std::to_string(getpid())), std::string::npos);
        }
        Lock_File_Release();
        unlink(path.c_str());
    }
    // The stale ones went aside and away: the folder is empty.
    EXPECT_EQ(rmdir(dir.c_str()), 0);
    ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);

    // A process that has ended but is not reaped yet holds nothing either.
    const pid_t zombie = fork();
    if (zombie == 0)
        _exit(0);
    usleep(50 * 1000);
    Lock_Of(path, Lock_File_Host(), zombie);
    Lock_File_Report report;
    EXPECT_EQ(Lock_File_Take(path.c_str(), 50, &report), LOCK_TAKEN);
    int status = 0;
    waitpid(zombie, &status, 0);
    Lock_File_Release();
}

// Jobs that crash while they hold the lock, one after another, while
// others wait: every stale lock is taken over by one job only.  Each holder
// makes a marker file exclusively while it holds the lock; a second holder
// at the same time would find it there.
TEST(LockFile, JobsTakingOverOneStaleLockNeverBothHoldIt)
{
    const std::string dir = test_support::Scratch_Dir("lock_race");
    const std::string path = dir + "/W_01.LCK", marker = dir + "/holder";
    enum { WORKERS = 8, ROUNDS = 50, HOLD_US = 2000, BOTH_HELD = 2, NOT_TAKEN = 3 };
    std::vector<pid_t> workers;
    for (int w = 0; w < WORKERS; ++w) {
        const pid_t worker = fork();
        ASSERT_GE(worker, 0);
        if (worker > 0) {
            workers.push_back(worker);
            continue;
        }
        int both = 0;
        for (int round = 0; round < ROUNDS; ++round) {
            const pid_t job = fork();
            if (job == 0) {
                Lock_File_Report report;
                if (Lock_File_Take(path.c_str(), 3000, &report) != LOCK_TAKEN)
                    _exit(NOT_TAKEN);
                const int fd = open(marker.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                if (fd < 0)
                    _exit(BOTH_HELD);
                usleep(HOLD_US);
                close(fd);
                unlink(marker.c_str());
                _exit(0);   // as a crash would: the lock stays behind, stale
            }
            int status = 0;
            if (job > 0 && waitpid(job, &status, 0) == job && WIFEXITED(status) && WEXITSTATUS(status) == BOTH_HELD)
                ++both;
        }
        _exit(both > 0 ? 1 : 0);
    }
    int both_held = 0;
    for (pid_t worker : workers) {
        int status = 0;
        ASSERT_EQ(waitpid(worker, &status, 0), worker);
        both_held += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(both_held, 0) << "workers that saw the lock held twice";
    unlink(path.c_str());
}

// A job killed at any moment of taking its lock leaves no lock, or a
// whole one that the next job takes over: never an empty one, which no job
// could judge but by its age (ten minutes of every job giving up).
TEST(LockFile, AJobKilledWhileTakingItsLockLeavesNoEmptyLock)
{
    const std::string dir = test_support::Scratch_Dir("lock_killed");
    const std::string path = dir + "/W_01.LCK";
    enum { ROUNDS = 300 };
    unsigned seed = 58;
    int empty = 0, refused = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const pid_t job = fork();
        ASSERT_GE(job, 0);
        if (job == 0) {
            Lock_File_Report report;
            Lock_File_Take(path.c_str(), 0, &report);
            pause();  // held until killed
            _exit(0);
        }
        seed = seed * 1103515245u + 12345u;
        usleep((seed >> 16) % 400);
        kill(job, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(job, &status, 0), job);
        if (Exists(path) && Read_Bytes(path).empty())
            ++empty;
        Lock_File_Report report;
        if (Lock_File_Take(path.c_str(), 200, &report) != LOCK_TAKEN)
            ++refused;
        Lock_File_Release();
    }
    EXPECT_EQ(empty, 0) << "rounds that left an empty lock";
    EXPECT_EQ(refused, 0) << "rounds after which the next job could not take the lock";
    EXPECT_FALSE(Exists(path));
}

// A lock this process may not read (another user's, made under a strict
// umask) is held all the same: judged by its age, as one whose text is not
// there yet, it keeps the job off the wall.  A lock this process makes can
// be read by every other job, whatever its umask.
TEST(LockFile, ALockThatCannotBeReadIsHeld)
{
    const std::string dir = test_support::Scratch_Dir("lock_unreadable");
    const std::string path = dir + "/W_01.LCK";
    Lock_Of(path, Lock_File_Host(), getpid());
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Without the capabilities that let root read any file.
        __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        if (syscall(SYS_capget, &head, data) == 0) {
            data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
            syscall(SYS_capset, &head, data);
        }
        if (open(path.c_str(), O_RDONLY) >= 0)
            _exit(99);   // readable all the same: no test
        Lock_File_Report report;
        _exit(Lock_File_Take(path.c_str(), 50, &report));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), LOCK_BUSY);
    EXPECT_TRUE(Exists(path));
    unlink(path.c_str());

    const mode_t mask = umask(077);
    Lock_File_Report report;
    EXPECT_EQ(Lock_File_Take(path.c_str(), 0, &report), LOCK_TAKEN);
    umask(mask);
    struct stat st{};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    Lock_File_Release();
}

// The release removes only the lock this process made; a link or a folder
// at the lock's name is refused.
TEST(LockFile, AnotherOnesLockAndLinksStay)
{
    const std::string dir = test_support::Scratch_Dir("lock_other");
    const std::string path = dir + "/W_01.LCK";
    Lock_File_Report report;
    ASSERT_EQ(Lock_File_Take(path.c_str(), 0, &report), LOCK_TAKEN);
    // Taken over wrongly by another job meanwhile: its lock stays.
    ASSERT_EQ(unlink(path.c_str()), 0);
    Lock_Of(path, "anderswo", 4711);
    Lock_File_Release();
    EXPECT_EQ(Read_Bytes(path), "anderswo 4711 0\n");
    unlink(path.c_str());

    const std::string outside = test_support::Scratch_Dir("lock_outside") + "/fremd";
    ASSERT_TRUE(Write_Bytes(outside, "fremd\n"));
    ASSERT_EQ(symlink(outside.c_str(), path.c_str()), 0);
    EXPECT_EQ(Lock_File_Take(path.c_str(), 0, &report), LOCK_FAILED);
    EXPECT_EQ(Read_Bytes(outside), "fremd\n");
    unlink(path.c_str());
    ASSERT_EQ(symlink((outside + ".neu").c_str(), path.c_str()), 0);
    EXPECT_EQ(Lock_File_Take(path.c_str(), 0, &report), LOCK_FAILED);
    EXPECT_FALSE(Exists(outside + ".neu"));
}

}  // namespace
