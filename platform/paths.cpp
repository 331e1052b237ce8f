// Windows names to POSIX paths.  The mapping lives here alone so that the
// rest of the program can build its names the way the installation spells
// them; see platform/paths.h for the rules.
#include "platform/paths.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Same_Without_Case(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); i++)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

bool Exists(const std::string &path)
{
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0;
}

// The entry of folder that equals name without regard to case; the first in
// byte order, so that the answer does not depend on the folder's order.
bool Find_Entry(const std::string &folder, const std::string &name, std::string *found)
{
    DIR *dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return false;
    std::vector<std::string> matches;
    while (struct dirent *e = readdir(dir)) {
        std::string entry = e->d_name;
        if (entry != "." && entry != ".." && Same_Without_Case(entry, name))
            matches.push_back(entry);
    }
    closedir(dir);
    if (matches.empty())
        return false;
    *found = *std::min_element(matches.begin(), matches.end());
    return true;
}

// '\' to '/' and a leading drive dropped.
std::string Slashed(const char *name)
{
    std::string s = name;
    if (s.size() >= 2 && s[1] == ':' && ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z')))
        s.erase(0, 2);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

bool Match_From(const char *p, const char *n)
{
    // Iterative with one backtrack point: linear enough for file names and
    // no recursion depth that a long pattern could drive.
    const char *star = nullptr, *resume = nullptr;
    while (*n) {
        if (*p == '*') {
            star = p++;
            resume = n;
        } else if (*p == '?' || (*p && Lower(*p) == Lower(*n))) {
            p++;
            n++;
        } else if (star) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (*p == '*')
        p++;
    return *p == 0;
}

}  // namespace

std::string Platform_Path(const char *name)
{
    if (!name)
        return std::string();
    std::string path = Slashed(name);
    if (path.empty())
        return path;
    const bool absolute = path[0] == '/';
    // A relative name stays inside the working folder, its mapped root: a
    // ".." that would climb above it refuses the name, whether or not the
    // place above exists (a job name must not reach another job's files).
    if (!absolute) {
        long depth = 0;
        size_t at = 0;
        while (at <= path.size()) {
            size_t end = path.find('/', at);
            if (end == std::string::npos)
                end = path.size();
            const std::string part = path.substr(at, end - at);
            if (part == "..") {
                if (--depth < 0)
                    return std::string();
            } else if (!part.empty() && part != ".") {
                ++depth;
            }
            at = end + 1;
        }
    }
    if (Exists(path))
        return path;

    // "." and ".." by name first, as Windows takes them, so that a folder
    // that does not exist yet can still be passed through ("sub\..\x").
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t end = path.find('/', pos);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(pos, end - pos);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();   // above "/" is "/"; a relative name never gets here
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        pos = end + 1;
    }
    if (parts.empty())
        return absolute ? "/" : ".";

    // Walk the components; the part built so far always exists.
    std::string built = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); i++) {
        const std::string &part = parts[i];
        std::string candidate = built + part;
        if (part != ".." && !Exists(candidate)) {
            std::string found;
            if (!Find_Entry(built.empty() ? std::string(".") : built, part, &found)) {
                // Nothing to match from here on: the rest as spelled.
                for (size_t j = i + 1; j < parts.size(); j++)
                    candidate += "/" + parts[j];
                return candidate;
            }
            candidate = built + found;
        }
        built = candidate;
        if (i + 1 < parts.size())
            built += '/';
    }
    return built;
}

FILE *Platform_Fopen(const char *name, const char *mode)
{
    if (!name || !mode)
        return nullptr;
    std::string m;
    for (const char *c = mode; *c; c++)
        if (*c != 't')
            m += *c;
    const std::string path = Platform_Path(name);
    if (m.find_first_of("wa+") == std::string::npos)
        return std::fopen(path.c_str(), m.c_str());
    int flags = O_CLOEXEC | O_NOFOLLOW | (m.find('+') != std::string::npos ? O_RDWR : O_WRONLY);
    if (m[0] == 'w')
        flags |= O_CREAT | O_TRUNC;
    else if (m[0] == 'a')
        flags |= O_CREAT | O_APPEND;
    else if (m[0] != 'r')
        return nullptr;
    if (m.find('x') != std::string::npos)
        flags |= O_EXCL;
    const int fd = open(path.c_str(), flags, 0666);
    if (fd < 0)
        return nullptr;
    std::string fd_mode;
    for (char c : m)
        if (c != 'x' && c != 'e')
            fd_mode += c;
    FILE *file = fdopen(fd, fd_mode.c_str());
    if (!file)
        close(fd);
    return file;
}

FILE *Platform_Fopen_Regular(const char *name, const char *mode, int *not_regular)
{
    if (not_regular)
        *not_regular = 0;
    if (!name || !mode || mode[0] != 'r' || std::strchr(mode, '+')) {
        errno = EINVAL;
        return nullptr;
    }
    // Without O_NONBLOCK the open of a pipe would wait for its writer.
    const int fd = open(Platform_Path(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        if (not_regular)
            *not_regular = 1;
        errno = EINVAL;
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE *file = fdopen(fd, "r");
    if (!file)
        close(fd);
    return file;
}

int Platform_Remove(const char *name)
{
    if (!name)
        return -1;
    return std::remove(Platform_Path(name).c_str()) == 0 ? 0 : -1;
}

int Platform_Rename(const char *from, const char *to)
{
    if (!from || !to)
        return -1;
    return std::rename(Platform_Path(from).c_str(), Platform_Path(to).c_str()) == 0 ? 0 : -1;
}

int Platform_Exists(const char *name) { return name && Exists(Platform_Path(name)) ? 1 : 0; }

int Platform_Is_Directory(const char *name)
{
    if (!name)
        return 0;
    struct stat st;
    std::string p = Platform_Path(name);
    return !p.empty() && stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

int Platform_Wildcard_Match(const char *pattern, const char *name)
{
    if (!pattern || !name)
        return 0;
    // "*.*" is the DOS spelling of "every name", dotted or not.
    if (std::strcmp(pattern, "*.*") == 0)
        return 1;
    return Match_From(pattern, name) ? 1 : 0;
}
