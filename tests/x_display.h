// Support for the tests that show a window: an X server of their own
// (Xvfb on a free display number, ended with the test), programs run
// directly (posix_spawn, no shell) with a given environment, and pictures
// read back from the window dump (xwd) and from PNG files for pixel
// comparisons.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace x_display {

// The program file of name on PATH; "" when it is not installed.
std::string Find_Program(const char *name);

// This process's environment without the variables named in drop, with the
// NAME=VALUE entries of add.  Leak checks are off in it: a program with a
// window carries SDL's and the X and D-Bus libraries' own allocations to its
// end (the layer's code is leak-checked by the headless tests).
std::vector<std::string> Environment(const std::vector<std::string> &drop, const std::vector<std::string> &add);

// Starts a program with the environment (in folder, when given), its
// standard output and error into the file log (appended); the process
// number, -1 when it cannot be started.
pid_t Start(const std::vector<std::string> &argv, const std::vector<std::string> &env, const std::string &log,
            const std::string &folder = "");
// Waits up to timeout_ms for the process to end: its exit code, or -1 when
// it did not end in time (then it is killed) or was ended by a signal.
int Wait_Exit(pid_t pid, int timeout_ms);
// Runs a program to its end (at most timeout_ms): its exit code (-1 as
// above); its standard output into *out when given.
int Run(const std::vector<std::string> &argv, const std::vector<std::string> &env, std::string *out,
        int timeout_ms = 10000);

// The number of the first window whose name holds name once it is viewable
// (mapped) on the display of env, waiting up to timeout_ms; "" when none
// came in time.
std::string Find_Window(const std::string &name, const std::vector<std::string> &env, int timeout_ms = 30000);

// An Xvfb server on a display number it chose itself (-displayfd), kept as
// it is while clients come and go (-noreset), ended when the object goes.
class Server {
public:
    Server() = default;
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;
    ~Server();
    // Starts it with one screen of width x height at 24 bits; false (and
    // *why) when it cannot be started.
    bool Start(int width, int height, std::string *why);
    // ":N".
    std::string Display() const { return ":" + std::to_string(number_); }

private:
    pid_t pid_ = -1;
    int number_ = -1;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // 3 bytes a pixel, rows top down
};
// A window dump of xwd (ZPixmap, 24 or 32 bits a pixel); false when the
// file is no such dump.
bool Read_Xwd(const std::string &path, Picture *picture);
// An 8-bit RGB or RGBA PNG file.
bool Read_Png(const std::string &path, Picture *picture);
bool Write_Png(const std::string &path, const Picture &picture);

// The first pixel where the two differ, as "x, y: r g b / r g b", or "" when
// both are the same size and equal pixel for pixel.
std::string First_Difference(const Picture &a, const Picture &b);

// What a window test needs of the machine (Xvfb, xdotool, xwd, a window
// backend built in); "" when everything is there, else what is missing.
std::string Missing_Tools();

}  // namespace x_display

// In a window test: skips with the reason when a tool is missing, fails
// under CI, where scripts/install_deps.sh installs them.
#define WALL_NEED_X_TOOLS()                                                                                            \
    do {                                                                                                               \
        std::string missing_ = x_display::Missing_Tools();                                                             \
        if (!missing_.empty()) {                                                                                       \
            if (test_support::Running_Under_CI())                                                                      \
                FAIL() << "window test cannot run: " << missing_                                                       \
                       << " (scripts/install_deps.sh installs what it needs)";                                         \
            GTEST_SKIP() << "window test skipped: " << missing_;                                                       \
        }                                                                                                              \
    } while (0)
