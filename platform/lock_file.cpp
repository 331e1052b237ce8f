// The job's lock file (see platform/lock_file.h).
//
// Taking over a stale lock must not remove a live one that another process
// made in between.  Only one process at a time may remove a lock: the one
// holding the take-over guard "NAME.take" (made exclusively like the lock,
// with the same text).  Under the guard the lock is read and judged again,
// and removed only when it is still stale; a live lock can only be made
// once the stale one is gone, so no live lock is ever removed, and no two
// processes ever both hold the lock.  The guard is held for a few system
// calls; one left by a process that was killed while it held it is judged
// like a lock (its process gone), or after a minute untouched.
//
// Lock and guard appear under their names with their text in them: each is
// written as a temporary "NAME.tmpXXXXXX" beside the lock and linked to its
// name, so a job killed while making one leaves no empty file that others
// could only judge by its age (ten minutes, in which every job on the wall
// would give up).  On a file system without hard links the file is made
// under its name and written, as before.
#include "platform/lock_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_replace.h"
#include "platform/paths.h"

namespace {

struct Held_Lock {
    std::string path;
    int fd = -1;
    dev_t dev = 0;
    ino_t ino = 0;
    time_t looked = 0;  // when Lock_File_Refresh last looked at the file
};
Held_Lock held;
bool exit_hook = false;

enum { LOCK_TEXT_MAX = 512, POLL_MS = 20 };

// Makes the file at path exclusively, with text in it whole from the moment
// it has its name.  Returns an open descriptor of it, or -1 with errno
// (EEXIST: a file is at the name; ENOENT: the temporary was removed under
// us, the caller may try again).
int Make_With_Text(const std::string &path, const char *text, int length)
{
    const size_t size = static_cast<size_t>(length > 0 ? length : 0);
    std::string temporary = path + ".tmpXXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd >= 0) {
        // Readable for every job on the folder, whatever the umask, so
        // that each can tell whether its process still runs.
        fchmod(fd, 0644);
        if (length <= 0 || write(fd, text, size) != static_cast<ssize_t>(size)) {
            const int error = errno ? errno : EIO;
            unlink(temporary.c_str());
            close(fd);
            errno = error;
            return -1;
        }
        const int linked = link(temporary.c_str(), path.c_str());
        const int error = errno;
        unlink(temporary.c_str());
        if (linked == 0)
            return fd;
        close(fd);
        if (error != EPERM && error != ENOTSUP && error != EOPNOTSUPP && error != EMLINK) {
            errno = error;
            return -1;
        }
    }
    // No temporary beside it, or no hard links here: made under its name,
    // then written.
    const int direct = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (direct < 0)
        return -1;
    fchmod(direct, 0644);
    if (length <= 0 || write(direct, text, size) != static_cast<ssize_t>(size)) {
        const int error = errno ? errno : EIO;
        unlink(path.c_str());
        close(direct);
        errno = error;
        return -1;
    }
    return direct;
}

long long Now_Ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Field 3 (the state) and field 22 (the start, clock ticks after boot) of
// /proc/PID/stat; false when there is no such process.
bool Process_Status(long pid, char *state, long long *start)
{
    char name[64];
    std::snprintf(name, sizeof name, "/proc/%ld/stat", pid);
    FILE *f = std::fopen(name, "r");
    if (!f)
        return false;
    char text[1024];
    const size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    text[n] = '\0';
    // The command name in parentheses may hold blanks: fields count from
    // its closing one.
    const char *p = std::strrchr(text, ')');
    if (!p)
        return false;
    ++p;
    *state = '?';
    *start = 0;
    for (int field = 3; field <= 22 && *p; ++field) {
        while (*p == ' ')
            ++p;
        if (field == 3)
            *state = *p;
        if (field == 22)
            *start = std::atoll(p);
        while (*p && *p != ' ')
            ++p;
    }
    return true;
}

bool Have_Proc()
{
    struct stat st;
    return stat("/proc/self/stat", &st) == 0;
}

// Whether the process of a lock of this host is gone.
bool Process_Gone(long pid, long long start)
{
    if (pid <= 0)
        return false;  // a text without a number: judged by its age
    if (!Have_Proc())
        return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    char state;
    long long now_start;
    if (!Process_Status(pid, &state, &now_start))
        return true;
    // A process that has ended but is not yet reaped holds nothing.
    if (state == 'Z' || state == 'X')
        return true;
    return start != 0 && now_start != start;
}

long long Own_Start()
{
    char state;
    long long start = 0;
    return Process_Status(static_cast<long>(getpid()), &state, &start) ? start : 0;
}

// The owner written in the lock file at path: false when there is none
// any more (removed in between).  *ino and *mtime are the file's.
bool Read_Owner(const std::string &path, Lock_File_Owner *owner, dev_t *dev, ino_t *ino, int *error)
{
    *error = 0;
    struct stat st;
    char text[LOCK_TEXT_MAX + 1] = "";
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        const ssize_t n = regular ? read(fd, text, LOCK_TEXT_MAX) : 0;
        close(fd);
        if (!regular) {
            *error = EINVAL;
            return false;
        }
        text[n > 0 ? n : 0] = '\0';
    } else if (errno == EACCES && lstat(path.c_str(), &st) == 0) {
        // Another user's lock that this one may not read is held all the
        // same: without its text it is judged by its age.
        if (!S_ISREG(st.st_mode)) {
            *error = EINVAL;
            return false;
        }
    } else {
        *error = errno;
        return false;
    }
    *dev = st.st_dev;
    *ino = st.st_ino;
    const time_t now = time(nullptr);
    owner->age_seconds = now > st.st_mtime ? static_cast<long>(now - st.st_mtime) : 0;
    char host[256] = "";
    long pid = 0;
    long long start = 0;
    // A lock that is being written (made, its text not yet in it) reads
    // as an empty host: judged by its age, so it is fresh.
    if (std::sscanf(text, "%255s %ld %lld", host, &pid, &start) >= 2) {
        owner->host = host;
        owner->pid = pid;
        owner->start = start;
    }
    return true;
}

// Whether the lock (or guard) of owner is stale: its process on this host
// gone, or, when it cannot be checked, untouched for longer than
// stale_seconds.
bool Is_Stale(Lock_File_Owner *owner, long stale_seconds)
{
    if (!owner->host.empty() && owner->host == Lock_File_Host()) {
        owner->ended = Process_Gone(owner->pid, owner->start);
        return owner->ended;
    }
    return owner->age_seconds > stale_seconds;
}

// A guard that cannot be checked (another host's, or one whose text is not
// there) is stale after this long untouched (seconds): a live process holds
// it for a few system calls only.
enum { GUARD_STALE_SECONDS = 60 };

// Removes the guard at path when it is stale and still the file (dev, ino)
// that was judged.  0, or the errno of a guard that is no regular file (a
// link, ELOOP; a folder, EISDIR).
int Remove_Stale_Guard(const std::string &path)
{
    Lock_File_Owner owner;
    dev_t dev = 0;
    ino_t ino = 0;
    int error = 0;
    if (!Read_Owner(path, &owner, &dev, &ino, &error))
        return error == ENOENT ? 0 : error == EINVAL ? EISDIR : error;
    struct stat st;
    if (Is_Stale(&owner, GUARD_STALE_SECONDS) && lstat(path.c_str(), &st) == 0 && st.st_dev == dev && st.st_ino == ino)
        unlink(path.c_str());
    return 0;
}

enum Take_Over_Result { TAKE_OVER_DONE = 0, TAKE_OVER_BUSY = -1 };

// Removes the lock at path when, judged again under the take-over guard,
// it is still stale; *removed (may not be NULL) then its owner.  Returns
// TAKE_OVER_DONE when the caller may look again (the lock removed, or found
// live or gone), TAKE_OVER_BUSY when another process holds the guard (the
// caller waits a slice), else the errno of a guard that cannot be made (a
// folder that refuses it, a link at its name).
int Take_Over(const std::string &path, const char *text, int length, Lock_File_Owner *removed, bool *taken)
{
    *taken = false;
    const std::string guard = path + ".take";
    const int fd = Make_With_Text(guard, text, length);
    if (fd < 0) {
        if (errno == ENOENT)
            return TAKE_OVER_DONE;  // its temporary removed under us: look again
        if (errno != EEXIST)
            return errno;
        const int refused = Remove_Stale_Guard(guard);
        return refused ? refused : TAKE_OVER_BUSY;
    }
    Lock_File_Owner owner;
    dev_t dev = 0;
    ino_t ino = 0;
    int error = 0;
    if (Read_Owner(path, &owner, &dev, &ino, &error) && Is_Stale(&owner, LOCK_FILE_STALE_SECONDS) &&
        unlink(path.c_str()) == 0) {
        *removed = owner;
        *taken = true;
    }
    unlink(guard.c_str());
    close(fd);
    return TAKE_OVER_DONE;
}

void Release_At_Exit() { Lock_File_Release(); }

}  // namespace

std::string Lock_File_Host()
{
    char name[256];
    if (gethostname(name, sizeof name) != 0)
        return std::string();
    name[sizeof name - 1] = '\0';
    return name;
}

int Lock_File_Take(const char *name, int wait_ms, Lock_File_Report *report)
{
    Lock_File_Release();
    *report = Lock_File_Report{};
    const std::string path = Platform_Path(name);
    report->path = Absolute_Path(path);
    if (path.empty()) {
        report->error = ENOENT;
        return LOCK_FAILED;
    }
    const std::string host = Lock_File_Host();
    char text[LOCK_TEXT_MAX];
    const int length = std::snprintf(text, sizeof text, "%s %ld %lld\n", host.empty() ? "?" : host.c_str(),
                                     static_cast<long>(getpid()), Own_Start());
    const long long deadline = Now_Ms() + (wait_ms > 0 ? wait_ms : 0);
    // Bounded: every pass either takes the lock, sees it stale (and removes
    // it, so the next pass can make it), or waits a slice of the time.
    for (int pass = 0; pass < 100000; ++pass) {
        const int fd = Make_With_Text(path, text, length);
        if (fd >= 0) {
            struct stat st;
            if (fstat(fd, &st) != 0) {
                report->error = errno ? errno : EIO;
                close(fd);
                unlink(path.c_str());
                return LOCK_FAILED;
            }
            held.path = path;
            held.fd = fd;
            held.dev = st.st_dev;
            held.ino = st.st_ino;
            if (!exit_hook) {
                exit_hook = true;
                std::atexit(Release_At_Exit);
            }
            return LOCK_TAKEN;
        }
        if (errno == ENOENT)
            continue;  // its temporary removed by the holder's clean-up: make it again
        if (errno != EEXIST) {
            report->error = errno;
            return LOCK_FAILED;
        }
        Lock_File_Owner owner;
        dev_t dev = 0;
        ino_t ino = 0;
        int error = 0;
        if (!Read_Owner(path, &owner, &dev, &ino, &error)) {
            if (error == ENOENT)
                continue;  // removed since: make it again
            // A link (ELOOP) or a folder (EINVAL) at the name.
            report->error = error == EINVAL ? EISDIR : error;
            return LOCK_FAILED;
        }
        if (Is_Stale(&owner, LOCK_FILE_STALE_SECONDS)) {
            Lock_File_Owner removed;
            bool taken = false;
            const int over = Take_Over(path, text, length, &removed, &taken);
            if (taken)
                report->stale.push_back(removed);
            if (over == TAKE_OVER_DONE)
                continue;
            if (over != TAKE_OVER_BUSY) {
                report->error = over;
                return LOCK_FAILED;
            }
        }
        if (Now_Ms() >= deadline) {
            report->owner = owner;
            return LOCK_BUSY;
        }
        usleep(POLL_MS * 1000);
    }
    report->error = EAGAIN;
    return LOCK_FAILED;
}

void Lock_File_Release()
{
    if (held.fd < 0)
        return;
    struct stat st;
    if (lstat(held.path.c_str(), &st) == 0 && st.st_dev == held.dev && st.st_ino == held.ino)
        unlink(held.path.c_str());
    close(held.fd);
    held = Held_Lock{};
}

void Lock_File_Refresh()
{
    // Called from every tick of the event loop: the file is looked at once
    // a second at most.
    if (held.fd < 0)
        return;
    const time_t now = time(nullptr);
    if (now == held.looked)
        return;
    held.looked = now;
    struct stat st;
    if (fstat(held.fd, &st) == 0 && now - st.st_mtime >= 60)
        futimens(held.fd, nullptr);
}

namespace {

// For tests: no lock held.
void Reset_Lock_File() { Lock_File_Release(); }

}  // namespace

#include "platform/module_reset.h"
WALL_MODULE_RESET("platform", Reset_Lock_File);
