// Windows and programs of the desktop for the headless layer.  Other programs
// of the family are started straight from their program file with the
// argument list the caller built (posix_spawn, no shell, so no argument can
// change what is run); a program file that is missing or not executable
// counts as not installed.  A program started without waiting is reaped
// by the layer once it has ended (at the next start and whenever the gui
// layer takes an event), so no finished child stays behind as a zombie.
// No window of another program exists headless except those a test
// announces.
#include "platform/gui_library.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <deque>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/gui_internal.h"
#include "platform/paths.h"

extern char **environ;

namespace {

std::deque<std::string> windows;       // announced windows (stable addresses)
std::string last_shown;
std::vector<std::string> spawn_log;
std::vector<pid_t> unwaited;           // started without waiting, not yet reaped

// The argument list for posix_spawn: argv as given (argv[0] the program's
// name), or the program alone for an empty list; NULL-terminated.
std::vector<char *> Argument_List(const char *program, const char *const *argv)
{
    std::vector<char *> args;
    for (const char *const *a = argv; a && *a; a++)
        args.push_back(const_cast<char *>(*a));
    if (args.empty())
        args.push_back(const_cast<char *>(program));
    args.push_back(nullptr);
    return args;
}

// Waits for the child and gives its exit code; -1 when it did not end normally.
long Wait_Exit_Code(pid_t pid)
{
    int status = 0;
    pid_t r;
    do
        r = waitpid(pid, &status, 0);
    while (r < 0 && errno == EINTR);  // a signal handler ran meanwhile
    if (r != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

namespace gui {

void Spawn_Reap_Finished()
{
    // Only our own children, each by its number: a waitpid(-1) would take
    // the status of a child some other part of the program waits for.
    for (size_t i = 0; i < unwaited.size();) {
        int status = 0;
        pid_t r = waitpid(unwaited[i], &status, WNOHANG);
        if (r == 0 || (r < 0 && errno == EINTR)) {
            ++i;
            continue;
        }
        unwaited[i] = unwaited.back();  // reaped, or no longer our child
        unwaited.pop_back();
    }
}

std::string Find_On_Path(const char *name)
{
    if (!name || !*name || std::strchr(name, '/'))
        return "";
    const char *path = std::getenv("PATH");
    std::string all = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find(':', start);
        if (end == std::string::npos)
            end = all.size();
        // An empty entry would mean the working folder: never searched,
        // so that a file of a job folder cannot pose as a desktop tool.
        if (end > start && all[start] == '/') {
            std::string file = all.substr(start, end - start) + "/" + name;
            struct stat st;
            if (stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(file.c_str(), X_OK) == 0)
                return file;
        }
        start = end + 1;
    }
    return "";
}

}  // namespace gui

QVS_Window FindQVSWindow(const char *title, int length)
{
    if (!title)
        return nullptr;
    size_t n = length > 0 ? static_cast<size_t>(length) : std::strlen(title);
    for (std::string &w : windows)
        if (std::strncmp(w.c_str(), title, n) == 0)
            return &w;
    return nullptr;
}

int ShowQVSWindow(QVS_Window window, int)
{
    for (std::string &w : windows) {
        if (&w == window) {
            last_shown = w;
            return 1;
        }
    }
    return 0;
}

long QVSSpawnv(int mode, const char *program, const char *const *argv)
{
    return QVSSpawnve(mode, program, argv, nullptr);
}

long QVSSpawnve(int mode, const char *program, const char *const *argv, const char *const *envp)
{
    gui::Spawn_Reap_Finished();
    if (!program)
        return -1;
    spawn_log.push_back(program);
    std::string path = Platform_Path(program);
    if (access(path.c_str(), X_OK) != 0)
        return -1;

    std::vector<char *> args = Argument_List(program, argv);
    char *const *environment = envp ? const_cast<char *const *>(envp) : environ;
    pid_t pid;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, args.data(), environment) != 0)
        return -1;
    if (mode != 0) {
        unwaited.push_back(pid);
        return pid;
    }
    return Wait_Exit_Code(pid);
}

int CheckQVSProcess(long number)
{
    gui::Spawn_Reap_Finished();
    for (pid_t pid : unwaited)
        if (pid == number)
            return 0;
    return 1;
}

int ShowQVSProcessWindow(long number, int)
{
    if (CheckQVSProcess(number) != 0)
        return 0;
    last_shown = "process " + std::to_string(number);
    return 1;
}

long QVSSpawnv_Output_To(const char *program, const char *const *argv, const char *output)
{
    gui::Spawn_Reap_Finished();
    if (!program || !output)
        return -1;
    spawn_log.push_back(program);
    std::string path = Platform_Path(program);
    if (access(path.c_str(), X_OK) != 0)
        return -1;
    std::vector<char *> args = Argument_List(program, argv);
    std::string out = Platform_Path(output);
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return -1;
    pid_t pid;
    int started = posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                                   0644) == 0 &&
                  posix_spawn(&pid, path.c_str(), &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        return -1;
    return Wait_Exit_Code(pid);
}

void QVS_Announce_Window(const char *title) { windows.emplace_back(title ? title : ""); }

const char *QVS_Last_Shown_Window() { return last_shown.c_str(); }

const std::vector<std::string> &QVS_Spawn_Log() { return spawn_log; }

void Spawn_Reset()
{
    windows.clear();
    last_shown.clear();
    spawn_log.clear();
}

#include "platform/module_reset.h"
WALL_MODULE_RESET("platform", Spawn_Reset);
