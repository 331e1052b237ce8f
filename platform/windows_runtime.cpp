// POSIX forms of the Windows C runtime calls the program uses.  Names are
// mapped with Platform_Path first, so that a name built with '\' works.
#include "platform/windows_runtime.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/paths.h"

namespace {

// Next number tried by the temporary-name calls; a plain counter keeps runs
// repeatable, and O_EXCL (or the existence test) keeps names unique.
unsigned temp_counter = 0;

bool Is_Folder(const std::string &path)
{
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The separator to put after folder: the one it already uses.
char Separator_For(const char *folder) { return std::strchr(folder, '\\') && !std::strchr(folder, '/') ? '\\' : '/'; }

std::string Join(const char *folder, const std::string &name)
{
    std::string s = folder;
    if (!s.empty() && s.back() != '/' && s.back() != '\\')
        s += Separator_For(folder);
    return s + name;
}

}  // namespace

int _access(const char *path, int mode)
{
    int how;
    switch (mode) {
    case 0: how = F_OK; break;
    case 1: how = X_OK; break;
    case 2: how = W_OK; break;
    case 4: how = R_OK; break;
    case 6: how = R_OK | W_OK; break;
    default: errno = EINVAL; return -1;
    }
    if (!path) {
        errno = EINVAL;
        return -1;
    }
    return access(Platform_Path(path).c_str(), how) == 0 ? 0 : -1;
}

char *_getcwd(char *buffer, int size)
{
    if (size <= 0) {
        errno = EINVAL;
        return nullptr;
    }
    if (buffer)
        return getcwd(buffer, static_cast<size_t>(size));
    std::vector<char> tmp(4096);
    while (!getcwd(tmp.data(), tmp.size())) {
        if (errno != ERANGE)
            return nullptr;
        tmp.resize(tmp.size() * 2);
    }
    size_t need = std::strlen(tmp.data()) + 1;
    char *out = static_cast<char *>(std::malloc(need > static_cast<size_t>(size) ? need : size));
    if (out)
        std::memcpy(out, tmp.data(), need);
    return out;
}

char *_fullpath(char *buffer, const char *path, size_t size)
{
    if (!path)
        return nullptr;
    std::string p = Platform_Path(path);
    if (p.empty() || p[0] != '/') {
        char *cwd = _getcwd(nullptr, 1);
        if (!cwd)
            return nullptr;
        p = std::string(cwd) + "/" + p;
        std::free(cwd);
    }
    // "." and ".." by name, as the Windows call does.
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos <= p.size()) {
        size_t end = p.find('/', pos);
        if (end == std::string::npos)
            end = p.size();
        std::string part = p.substr(pos, end - pos);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        pos = end + 1;
    }
    std::string full;
    for (const std::string &part : parts)
        full += "/" + part;
    if (full.empty())
        full = "/";
    if (!buffer) {
        buffer = static_cast<char *>(std::malloc(full.size() + 1));
        if (!buffer)
            return nullptr;
    } else if (full.size() + 1 > size) {
        return nullptr;
    }
    std::memcpy(buffer, full.c_str(), full.size() + 1);
    return buffer;
}

unsigned GetTempFileNameA(const char *folder, const char *prefix, unsigned unique, char *buffer)
{
    if (!folder || !buffer)
        return 0;
    if (!Is_Folder(Platform_Path(folder)))
        return 0;
    std::string pre = prefix ? std::string(prefix).substr(0, 3) : std::string();
    auto name_for = [&](unsigned number) {
        char tail[16];
        std::snprintf(tail, sizeof tail, "%04X.TMP", number & 0xFFFF);
        return Join(folder, pre + tail);
    };
    if (unique != 0) {
        std::string name = name_for(unique);
        if (name.size() >= 260)
            return 0;
        std::memcpy(buffer, name.c_str(), name.size() + 1);
        return unique;
    }
    for (unsigned tries = 0; tries < 0xFFFF; tries++) {
        unsigned number = temp_counter++ % 0xFFFF + 1;   // 1 .. 0xFFFF
        std::string name = name_for(number);
        if (name.size() >= 260)
            return 0;
        int fd = open(Platform_Path(name.c_str()).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd >= 0) {
            close(fd);
            std::memcpy(buffer, name.c_str(), name.size() + 1);
            return number;
        }
        if (errno != EEXIST)
            return 0;
    }
    return 0;
}

char *_tempnam(const char *folder, const char *prefix)
{
    std::string dir;
    if (folder && Is_Folder(Platform_Path(folder)))
        dir = folder;
    else if (const char *tmp = std::getenv("TMP"); tmp && Is_Folder(Platform_Path(tmp)))
        dir = tmp;
    else
        dir = "/tmp";
    std::string pre = prefix ? prefix : "";
    for (unsigned tries = 0; tries < 100000; tries++) {
        char tail[16];
        std::snprintf(tail, sizeof tail, "%06u", (temp_counter++ % 999999) + 1);
        std::string name = Join(dir.c_str(), pre + tail);
        if (!Platform_Exists(name.c_str())) {
            char *out = static_cast<char *>(std::malloc(name.size() + 1));
            if (out)
                std::memcpy(out, name.c_str(), name.size() + 1);
            return out;
        }
    }
    return nullptr;
}

int DeleteFileA(const char *path) { return path && Platform_Remove(path) == 0 ? 1 : 0; }

int _mkdir(const char *path)
{
    if (!path) {
        errno = EINVAL;
        return -1;
    }
    return mkdir(Platform_Path(path).c_str(), 0777) == 0 ? 0 : -1;
}

int _flushall()
{
    std::fflush(nullptr);
    return 0;
}
