// The one writer of every file the program replaces (see
// platform/file_replace.h).  The stream is a stdio cookie stream on the
// temporary's descriptor, so that a failed write keeps its errno for the
// message (a plain stream would only keep its error flag) and so that fclose,
// which every writer of the program already calls, is the commit.
#include "platform/file_replace.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <unistd.h>
#include <vector>

#include "platform/paths.h"

namespace {

struct Replacement {
    int fd = -1;
    int flags = 0;
    std::string target;     // the mapped path
    std::string temporary;  // beside it
    int write_error = 0;    // errno of the first failed write
    bool discard = false;   // Replace_File_Discard: close without replacing
    bool held = false;      // written and closed, renamed by Replace_File_Commit_Held
    FILE *stream = nullptr;
    int injected_error = 0;  // Replace_File_Fail_Writes
    long room = 0;           // bytes the injected failure still lets through
};

// Open and held replacements, in the order they were opened.  Only the
// program's main thread writes files.
std::vector<Replacement *> pending;
bool holding = false;
Replace_File_Failure last_failure;
bool exit_hook = false;
int inject_error = 0;
long inject_after = 0;

void Forget(Replacement *r)
{
    for (size_t i = 0; i < pending.size(); ++i)
        if (pending[i] == r) {
            pending.erase(pending.begin() + static_cast<long>(i));
            break;
        }
    delete r;
}

void Record(int outcome, int error, const std::string &path)
{
    last_failure.outcome = outcome;
    last_failure.error = error;
    last_failure.path = Absolute_Path(path);
}


std::string Folder_Of(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Name_Of(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Sync_Folder(const std::string &path)
{
    const int dir = open(Folder_Of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    fsync(dir);  // some file systems cannot sync a folder; the rename stands either way
    close(dir);
}

// Six letters or digits, different at every call of every process.
std::string Unique_Suffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static unsigned long long counter = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    unsigned long long x = static_cast<unsigned long long>(now.tv_nsec) ^
                           (static_cast<unsigned long long>(now.tv_sec) << 20) ^
                           (static_cast<unsigned long long>(getpid()) << 32) ^ (++counter * 0x9E3779B97F4A7C15ULL);
    std::string s;
    for (int i = 0; i < 6; ++i) {
        x ^= x >> 33;
        x *= 0xFF51AFD7ED558CCDULL;
        x ^= x >> 29;
        s += letters[x % 62];
    }
    return s;
}

bool Is_Temporary_Of(const std::string &entry, const std::string &name)
{
    const std::string stem = name + ".tmp";
    if (entry.compare(0, stem.size(), stem) != 0)
        return false;
    const std::string rest = entry.substr(stem.size());
    if (rest.empty())
        return true;
    if (rest.size() != 6)
        return false;
    for (char c : rest)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// ---- the cookie stream --------------------------------------------------------

ssize_t Cookie_Read(void *cookie, char *buffer, size_t size)
{
    Replacement *r = static_cast<Replacement *>(cookie);
    for (;;) {
        const ssize_t n = read(r->fd, buffer, size);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

ssize_t Cookie_Write(void *cookie, const char *buffer, size_t size)
{
    Replacement *r = static_cast<Replacement *>(cookie);
    size_t done = 0;
    while (done < size) {
        size_t chunk = size - done;
        if (r->injected_error && r->write_error == 0) {
            if (r->room <= 0) {
                r->write_error = r->injected_error;
                errno = r->write_error;
                return 0;
            }
            chunk = std::min<size_t>(chunk, static_cast<size_t>(r->room));
        }
        const ssize_t n = write(r->fd, buffer + done, chunk);
        if (n > 0 && r->injected_error)
            r->room -= n;
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (r->write_error == 0)
                r->write_error = n < 0 ? errno : EIO;
            errno = r->write_error;
            return 0;  // the stream's error: nothing more counts as written
        }
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(size);
}

int Cookie_Seek(void *cookie, off64_t *offset, int whence)
{
    Replacement *r = static_cast<Replacement *>(cookie);
    const off_t at = lseek(r->fd, static_cast<off_t>(*offset), whence);
    if (at < 0)
        return -1;
    *offset = at;
    return 0;
}

// Removes the temporary and records why; errno then says it too.
int Fail(Replacement *r, int outcome, int error)
{
    if (r->fd >= 0)
        close(r->fd);
    unlink(r->temporary.c_str());
    Record(outcome, error, r->target);
    Forget(r);
    errno = error;
    return -1;
}

int Cookie_Close(void *cookie)
{
    Replacement *r = static_cast<Replacement *>(cookie);
    r->stream = nullptr;
    if (r->discard) {
        close(r->fd);
        unlink(r->temporary.c_str());
        Forget(r);
        return 0;
    }
    if (r->write_error)
        return Fail(r, REPLACE_FAILED, r->write_error);
    if ((r->flags & REPLACE_SYNC) && fsync(r->fd) != 0)
        return Fail(r, REPLACE_FAILED, errno);
    const int fd = r->fd;
    r->fd = -1;
    if (close(fd) != 0)
        return Fail(r, REPLACE_FAILED, errno);
    if (holding) {
        r->held = true;
        return 0;
    }
    if (rename(r->temporary.c_str(), r->target.c_str()) != 0)
        return Fail(r, REPLACE_FAILED, errno);
    if (r->flags & REPLACE_SYNC)
        Sync_Folder(r->target);
    Forget(r);
    return 0;
}

const cookie_io_functions_t COOKIE_FUNCTIONS = {Cookie_Read, Cookie_Write, Cookie_Seek, Cookie_Close};

// Temporaries of a process that ends through exit (a stop, the program's
// end with a stream still open) are not left behind: open streams are
// discarded, held temporaries removed.
void Remove_Pending_At_Exit()
{
    const std::vector<Replacement *> left = pending;
    for (Replacement *r : left) {
        if (r->stream) {
            r->discard = true;
            std::fclose(r->stream);
        } else {
            unlink(r->temporary.c_str());
            Forget(r);
        }
    }
}

// Whether the existing target at path may be replaced; REPLACE_DONE when
// it may (or does not exist yet), *mode then its permission bits (or -1).
int Check_Target(const std::string &path, int *error, int *mode)
{
    *mode = -1;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return REPLACE_DONE;
        *error = errno;
        return REPLACE_FAILED;
    }
    if (S_ISLNK(st.st_mode))
        return REPLACE_LINK_REFUSED;
    if (!S_ISREG(st.st_mode))
        return REPLACE_NOT_REGULAR;
    // No write bit at all is the user's "read-only", whoever runs the
    // program (root may write any file, but must not replace this one).
    if ((st.st_mode & 0222) == 0 || (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES))
        return REPLACE_WRITE_PROTECTED;
    *mode = static_cast<int>(st.st_mode & 07777);
    return REPLACE_DONE;
}

}  // namespace

std::string Absolute_Path(const std::string &path)
{
    if (path.empty() || path[0] == '/')
        return path;
    char here[4096];
    if (!getcwd(here, sizeof here))
        return path;
    std::string rest = path;
    while (rest.compare(0, 2, "./") == 0)
        rest.erase(0, 2);
    return std::string(here) + (std::strcmp(here, "/") == 0 ? "" : "/") + rest;
}

FILE *Replace_File_Open(const char *name, int flags)
{
    const std::string target = Platform_Path(name);
    if (target.empty()) {
        Record(REPLACE_FAILED, ENOENT, name ? name : "");
        return nullptr;
    }
    int error = 0, mode = -1;
    const int allowed = Check_Target(target, &error, &mode);
    if (allowed != REPLACE_DONE) {
        Record(allowed, error, target);
        return nullptr;
    }
    Replacement *r = new Replacement;
    r->flags = flags;
    r->injected_error = inject_error;
    r->room = inject_after;
    r->target = target;
    const std::string stem = Folder_Of(target) + "/" + Name_Of(target) + ".tmp";
    for (int attempt = 0; attempt < 100 && r->fd < 0; ++attempt) {
        r->temporary = stem + Unique_Suffix();
        // 0666 less the umask, as a new file gets; a replaced file's mode
        // follows.
        r->fd = open(r->temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (r->fd < 0 && errno != EEXIST)
            break;
    }
    if (r->fd < 0) {
        Record(REPLACE_FAILED, errno, target);
        delete r;
        return nullptr;
    }
    if (mode >= 0)
        fchmod(r->fd, static_cast<mode_t>(mode));
    pending.push_back(r);
    if (!exit_hook) {
        exit_hook = true;
        std::atexit(Remove_Pending_At_Exit);
    }
    r->stream = fopencookie(r, (flags & REPLACE_READABLE) ? "w+" : "w", COOKIE_FUNCTIONS);
    if (!r->stream) {
        Fail(r, REPLACE_FAILED, ENOMEM);
        return nullptr;
    }
    return r->stream;
}

void Replace_File_Discard(FILE *stream)
{
    if (!stream)
        return;
    for (Replacement *r : pending)
        if (r->stream == stream) {
            r->discard = true;
            break;
        }
    std::fclose(stream);
}

int Replace_File_Write(const char *name, int flags, const void *data, size_t size)
{
    FILE *f = Replace_File_Open(name, flags);
    if (!f)
        return -1;
    if (size > 0 && std::fwrite(data, 1, size, f) != size) {
        std::fclose(f);  // the write's errno is recorded by the close
        return -1;
    }
    return std::fclose(f) == 0 ? 0 : -1;
}

const Replace_File_Failure &Replace_File_Last_Failure() { return last_failure; }

std::string Replace_File_Failure_Text(const Replace_File_Failure &failure)
{
    const char *reason = "";
    switch (failure.outcome) {
    case REPLACE_DONE: return std::string();
    case REPLACE_FAILED: reason = std::strerror(failure.error ? failure.error : EIO); break;
    case REPLACE_WRITE_PROTECTED: reason = "write-protected"; break;
    case REPLACE_LINK_REFUSED: reason = "a symbolic link, not written through"; break;
    case REPLACE_NOT_REGULAR: reason = "not a regular file"; break;
    }
    return std::string(reason) + ": " + failure.path;
}

void Replace_File_Hold() { holding = true; }

namespace {

// A target renamed in by Replace_File_Commit_Held, and how to put back what
// was there before.
struct Committed {
    std::string target;
    std::string kept;         // the old file's second name; empty when there was none
    bool restorable = false;  // false: the old file could not be kept
    bool sync = false;        // REPLACE_SYNC: the folder synced at the end
};

// Keeps the file at target under a second name beside it (a hard link, named
// like a temporary, so that a killed run's one is removed as stale).
Committed Keep_Old(const Replacement &r)
{
    Committed c;
    c.target = r.target;
    c.sync = (r.flags & REPLACE_SYNC) != 0;
    struct stat st;
    if (lstat(r.target.c_str(), &st) != 0) {
        c.restorable = errno == ENOENT;  // nothing there to put back
        return c;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string kept = r.target + ".tmp" + Unique_Suffix();
        if (link(r.target.c_str(), kept.c_str()) == 0) {
            c.kept = kept;
            c.restorable = true;
            break;
        }
        if (errno != EEXIST)
            break;
    }
    return c;
}

}  // namespace

int Replace_File_Commit_Held()
{
    holding = false;
    std::vector<Replacement *> held;
    for (Replacement *r : pending)
        if (r->held)
            held.push_back(r);
    // The old files stay under second names until every rename is done,
    // so that one that fails puts the earlier ones back: the files go in
    // together or not at all.  (On a file system without hard links a
    // later failure leaves the earlier files replaced.)
    std::vector<Committed> done;
    int result = 0;
    for (Replacement *r : held) {
        if (result == 0) {
            Committed c = Keep_Old(*r);
            if (rename(r->temporary.c_str(), r->target.c_str()) == 0) {
                done.push_back(c);
            } else {
                Record(REPLACE_FAILED, errno, r->target);
                if (!c.kept.empty())
                    unlink(c.kept.c_str());
                result = -1;
            }
        }
        if (result != 0)
            unlink(r->temporary.c_str());
        Forget(r);
    }
    for (auto c = done.rbegin(); c != done.rend(); ++c) {
        if (result != 0 && c->restorable) {
            if (c->kept.empty())
                unlink(c->target.c_str());
            else
                rename(c->kept.c_str(), c->target.c_str());
        } else if (!c->kept.empty()) {
            unlink(c->kept.c_str());
        }
    }
    for (const Committed &c : done)
        if (c.sync)
            Sync_Folder(c.target);
    return result;
}

void Replace_File_Drop_Held()
{
    holding = false;
    std::vector<Replacement *> held;
    for (Replacement *r : pending)
        if (r->held)
            held.push_back(r);
    for (Replacement *r : held) {
        unlink(r->temporary.c_str());
        Forget(r);
    }
}

int Replace_File_Remove_Stale(const std::vector<std::string> &names)
{
    // The names by folder, so that a folder of many jobs is read once.
    std::vector<std::pair<std::string, std::vector<std::string>>> folders;
    for (const std::string &name : names) {
        const std::string target = Platform_Path(name.c_str());
        if (target.empty())
            continue;
        const std::string folder = Folder_Of(target);
        size_t k = 0;
        while (k < folders.size() && folders[k].first != folder)
            ++k;
        if (k == folders.size())
            folders.push_back({folder, {}});
        folders[k].second.push_back(Name_Of(target));
    }
    int removed = 0;
    for (const auto &[folder, bases] : folders) {
        DIR *dir = opendir(folder.c_str());
        if (!dir)
            continue;
        std::vector<std::string> stale;
        while (const dirent *e = readdir(dir))
            for (const std::string &base : bases)
                if (Is_Temporary_Of(e->d_name, base))
                    stale.push_back(folder + "/" + e->d_name);
        closedir(dir);
        for (const std::string &path : stale) {
            bool ours = false;
            for (const Replacement *r : pending)
                ours = ours || r->temporary == path;
            struct stat st;
            if (ours || lstat(path.c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
                continue;
            if (unlink(path.c_str()) == 0)
                ++removed;
        }
    }
    return removed;
}

int Replace_File_Pending() { return static_cast<int>(pending.size()); }

void Replace_File_Fail_Writes(int error, long after_bytes)
{
    inject_error = error;
    inject_after = after_bytes > 0 ? after_bytes : 0;
}

namespace {

// For tests: no injected failure, nothing held, no failure recorded.
void Reset_File_Replace()
{
    inject_error = 0;
    inject_after = 0;
    Replace_File_Drop_Held();
    last_failure = Replace_File_Failure{};
}

}  // namespace

#include "platform/module_reset.h"
WALL_MODULE_RESET("platform", Reset_File_Replace);
