// The job's base path and the file operations behind it, and the temporary
// files of the run (see job_path.h).
//
// Names are built the Windows way and mapped to POSIX paths by the platform
// layer where a file is opened, removed or searched.  Because a prefix on this
// platform may also be a POSIX path, '/' counts as a folder separator beside
// '\'.
//
// Temporary files are created exclusively (mkstemp) and kept while their name
// is in use: making a name, deleting the file and reusing the name would let
// another process take it in between.
#include "common/job_path.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/gui_library.h"
#include "platform/paths.h"
#include "platform/windows_runtime.h"

namespace {

char prefix[BASE_PATH_MAX + 1];
size_t prefix_length = 0;
char folder[BASE_PATH_MAX + 2];
char join_buffer[BASE_PATH_MAX + 1];

const int TEMP_SLOTS = 5;
struct Temp_Slot {
    FILE *file;
    char name[BASE_PATH_MAX + 1];
};
Temp_Slot temp_slots[TEMP_SLOTS];

bool Is_Separator(char c) { return c == '\\' || c == '/'; }

// prefix + name into buffer of size bytes, cut when it does not fit; true
// when it fits.
bool Join_Into(char *buffer, size_t size, const char *name)
{
    size_t n = prefix_length < size - 1 ? prefix_length : size - 1;
    std::memcpy(buffer, prefix, n);
    size_t name_length = name ? std::strlen(name) : 0;
    size_t room = size - 1 - n;
    size_t copied = name_length < room ? name_length : room;
    if (copied)
        std::memcpy(buffer + n, name, copied);
    buffer[n + copied] = '\0';
    return prefix_length + name_length < size;
}

// prefix + name into a path buffer of BASE_PATH_MAX + 1 bytes; false when it
// would be longer than BASE_PATH_MAX characters.
bool Join_Path(char (&buffer)[BASE_PATH_MAX + 1], const char *name) { return Join_Into(buffer, sizeof buffer, name); }

// Creates a new empty file with a unique name and returns its descriptor
// (name into buffer), or -1.  First in the TEMP folder with the prefix "QVS",
// then in the system's temporary folder with "QVS_".
int Create_Temp_File(char *buffer)
{
    std::vector<std::string> templates;
    const char *temp = QVSGetEnv("TEMP");
    if (temp && *temp)
        templates.push_back(Platform_Path(temp) + "/QVSXXXXXX");
    const char *system_temp = std::getenv("TMPDIR");
    templates.push_back(std::string(system_temp && *system_temp ? system_temp : "/tmp") + "/QVS_XXXXXX");
    for (const std::string &t : templates) {
        if (t.size() > BASE_PATH_MAX)
            continue;
        char name[BASE_PATH_MAX + 1];
        std::memcpy(name, t.c_str(), t.size() + 1);
        int fd = mkstemp(name);
        if (fd >= 0) {
            std::memcpy(buffer, name, t.size() + 1);
            return fd;
        }
    }
    return -1;
}

}  // namespace

const char *Set_Base_Path(const char *new_prefix)
{
    if (!new_prefix)
        new_prefix = "";
    prefix_length = strnlen(new_prefix, BASE_PATH_MAX);
    std::memcpy(prefix, new_prefix, prefix_length);
    prefix[prefix_length] = '\0';

    size_t end = prefix_length;
    while (end > 0 && !Is_Separator(prefix[end - 1]))
        end--;
    bool found = end > 0;
    if (found) {
        end--;  // the folder ends before its separator
    } else if (const char *colon = std::strrchr(prefix, ':')) {
        found = true;
        end = static_cast<size_t>(colon - prefix) + 1;
    }
    if (found) {
        std::memcpy(folder, prefix, end);
        folder[end] = '\0';
    } else if (!_getcwd(folder, static_cast<int>(sizeof folder))) {
        folder[0] = '\0';
    }
    return prefix;
}

const char *Get_Base_Path() { return prefix; }

const char *Get_Base_Folder() { return folder; }

const char *Join_Base_Path(const char *name) { return Join_Path(join_buffer, name) ? join_buffer : nullptr; }

char *Join_Base_Path_To(char *buffer, const char *name, unsigned size)
{
    if (!buffer || size == 0)
        return nullptr;
    return Join_Into(buffer, size, name) ? buffer : nullptr;
}

FILE *Open_In_Base_Path(const char *name, const char *mode)
{
    char path[BASE_PATH_MAX + 1];
    if (!Join_Path(path, name))
        return nullptr;
    return Platform_Fopen(path, mode);
}

int Exists_In_Base_Path(const char *name)
{
    char path[BASE_PATH_MAX + 1];
    if (!Join_Path(path, name))
        return 0;
    return _access(path, 0) == 0 ? 1 : 0;
}

int Remove_In_Base_Path(const char *name)
{
    char path[BASE_PATH_MAX + 1];
    if (!Join_Path(path, name))
        return 1;
    return Platform_Remove(path) == 0 ? 0 : 1;
}

int Rename_In_Base_Path(const char *from, const char *to)
{
    char from_path[BASE_PATH_MAX + 1], to_path[BASE_PATH_MAX + 1];
    if (!Join_Path(from_path, from) || !Join_Path(to_path, to))
        return 0;
    return Platform_Rename(from_path, to_path) == 0 ? 1 : 0;
}

int Copy_In_Base_Path(const char *from, const char *to, int flag)
{
    char from_path[BASE_PATH_MAX + 1], to_path[BASE_PATH_MAX + 1];
    if (!Join_Path(from_path, from) || !Join_Path(to_path, to))
        return 0;
    return QVSCopyFile(from_path, to_path, flag) ? 1 : 0;
}

int Remove_Matching_In_Base_Path(const char *pattern)
{
    char path[BASE_PATH_MAX + 1];
    if (!Join_Path(path, pattern))
        return -1;
    // The name part of the pattern: behind its last separator, or without
    // one behind its first ':'.
    size_t name_start = 0;
    for (size_t i = 0; path[i]; i++)
        if (Is_Separator(path[i]))
            name_start = i + 1;
    if (name_start == 0) {
        const char *colon = std::strchr(path, ':');
        name_start = colon ? static_cast<size_t>(colon - path) + 1 : 0;
    }
    // The matches are collected first, so that removing files cannot disturb
    // the search.
    std::vector<std::string> matches;
    DOS_Find_Data data{};
    if (DOSFindFirstFile(path, &data) == 0) {
        do
            matches.emplace_back(data.name);
        while (DOSFindNext(&data) == 0);
    }
    DOSFindClose(&data);

    int removed = 0;
    for (const std::string &match : matches) {
        std::string candidate = std::string(path, name_start) + match;
        char full[BASE_PATH_MAX + 1];
        if (!_fullpath(full, candidate.c_str(), sizeof full))
            continue;
        if (Platform_Remove(full) == 0)
            removed++;
    }
    return removed;
}

char *Make_Temp_Name(char *buffer)
{
    if (!buffer)
        return nullptr;
    int fd = Create_Temp_File(buffer);
    if (fd < 0)
        return nullptr;
    close(fd);
    return buffer;
}

FILE *Open_Temp_File(const char *mode)
{
    if (!mode)
        return nullptr;
    Temp_Slot *slot = nullptr;
    for (Temp_Slot &s : temp_slots)
        if (!s.file) {
            slot = &s;
            break;
        }
    if (!slot)
        return nullptr;
    int fd = Create_Temp_File(slot->name);
    if (fd < 0)
        return nullptr;
    std::string posix_mode;
    for (const char *m = mode; *m; m++)
        if (*m != 't')
            posix_mode += *m;
    slot->file = fdopen(fd, posix_mode.c_str());
    if (!slot->file) {
        close(fd);
        std::remove(slot->name);
        slot->name[0] = '\0';
    }
    return slot->file;
}

int Close_Temp_File(FILE *file)
{
    if (!file)
        return 0;
    for (Temp_Slot &s : temp_slots) {
        if (s.file != file)
            continue;
        int closed = std::fclose(file) == 0;
        std::remove(s.name);
        s.file = nullptr;
        s.name[0] = '\0';
        return closed;
    }
    return 0;
}

void Reset_Job_Path_State()
{
    for (Temp_Slot &s : temp_slots)
        if (s.file)
            Close_Temp_File(s.file);
    prefix_length = 0;
    prefix[0] = '\0';
    folder[0] = '\0';
    join_buffer[0] = '\0';
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("common", Reset_Job_Path_State);
