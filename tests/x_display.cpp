// The X server, program runs and pictures of the window tests (see
// x_display.h).
#include "tests/x_display.h"

#include <png.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/gui_internal.h"

extern char **environ;

namespace x_display {
namespace {

std::vector<char *> Pointers(const std::vector<std::string> &strings)
{
    std::vector<char *> p;
    for (const std::string &s : strings)
        p.push_back(const_cast<char *>(s.c_str()));
    p.push_back(nullptr);
    return p;
}

// Starts argv[0] (a path, or a name looked up on PATH) with the files
// given for standard output and error; -1 when it cannot be started.
pid_t Spawn(const std::vector<std::string> &argv, const std::vector<std::string> &env, int out_fd, int err_fd,
            const std::string &folder = "")
{
    std::string program = argv[0].find('/') == std::string::npos ? Find_Program(argv[0].c_str()) : argv[0];
    if (program.empty())
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out_fd >= 0)
        posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
    if (err_fd >= 0)
        posix_spawn_file_actions_adddup2(&actions, err_fd, 2);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<char *> args = Pointers(argv), envp = Pointers(env);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Appends what the pipe gives within timeout_ms; false at its end.
bool Read_Some(int fd, int timeout_ms, std::string *text)
{
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0)
        return true;
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0)
        return false;
    text->append(buffer, static_cast<size_t>(n));
    return true;
}

uint32_t Big_Endian(const unsigned char *p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

int Shift_Of(uint32_t mask)
{
    int s = 0;
    while (mask && !(mask & 1u)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

}  // namespace

std::string Find_Program(const char *name) { return gui::Find_On_Path(name); }

std::vector<std::string> Environment(const std::vector<std::string> &drop, const std::vector<std::string> &add)
{
    std::vector<std::string> env;
    for (char **e = environ; e && *e; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        bool dropped = false;
        for (const std::string &d : drop)
            dropped = dropped || d == name;
        for (const std::string &a : add)
            dropped = dropped || a.substr(0, a.find('=')) == name;
        if (name == "ASAN_OPTIONS")
            dropped = true;
        if (!dropped)
            env.push_back(entry);
    }
    const char *asan = std::getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
    env.insert(env.end(), add.begin(), add.end());
    return env;
}

pid_t Start(const std::vector<std::string> &argv, const std::vector<std::string> &env, const std::string &log,
            const std::string &folder)
{
    int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    pid_t pid = Spawn(argv, env, fd, fd, folder);
    close(fd);
    return pid;
}

int Wait_Exit(pid_t pid, int timeout_ms)
{
    if (pid <= 0)
        return -1;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (r < 0 && errno != EINTR)
            return -1;
        if (std::chrono::steady_clock::now() >= until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

int Run(const std::vector<std::string> &argv, const std::vector<std::string> &env, std::string *out, int timeout_ms)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    pid_t pid = Spawn(argv, env, fds[1], -1);
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return -1;
    }
    std::string text;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count());
        if (left <= 0 || !Read_Some(fds[0], left, &text))
            break;
    }
    close(fds[0]);
    if (out)
        *out = text;
    int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count());
    return Wait_Exit(pid, std::max(left, 100));
}

std::string Find_Window(const std::string &name, const std::vector<std::string> &env, int timeout_ms)
{
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        // A search that meets a window going away meanwhile ends with an X
        // error (BadWindow) and names nothing sure: it is asked again.
        std::string out;
        if (Run({"xdotool", "search", "--onlyvisible", "--name", name}, env, &out) == 0 && !out.empty())
            return out.substr(0, out.find('\n'));
        if (std::chrono::steady_clock::now() >= until)
            return "";
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

Server::~Server()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        if (Wait_Exit(pid_, 5000) == -1) {
            // Wait_Exit killed it when it did not end in time.
        }
    }
}

bool Server::Start(int width, int height, std::string *why)
{
    std::string xvfb = Find_Program("Xvfb");
    if (xvfb.empty()) {
        *why = "Xvfb is not installed";
        return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {  // the write end is inherited by the server
        *why = "no pipe";
        return false;
    }
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -noreset: the server would otherwise start afresh whenever its last
    // client leaves (each xdotool run of a test that polls for a window);
    // a program connecting meanwhile is cut off and goes on headless, and
    // what a test set up on the server (a key bound) would be lost.
    std::vector<std::string> argv = {xvfb,  "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten",
                                     "tcp", "-noreset"};
    int null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
    pid_ = Spawn(argv, Environment({}, {}), null_fd, null_fd);
    if (null_fd >= 0)
        close(null_fd);
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        *why = "Xvfb cannot be started";
        return false;
    }
    // The server writes its display number once it accepts connections.
    std::string text;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until)
        if (!Read_Some(fds[0], 200, &text))
            break;
    close(fds[0]);
    if (text.find('\n') == std::string::npos) {
        *why = "Xvfb did not tell its display number";
        return false;
    }
    number_ = std::atoi(text.c_str());
    return true;
}

bool Read_Xwd(const std::string &path, Picture *picture)
{
    FILE *in = std::fopen(path.c_str(), "rb");
    if (!in)
        return false;
    std::vector<unsigned char> bytes;
    unsigned char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(in);
    if (bytes.size() < 100)
        return false;
    uint32_t h[25];
    for (int i = 0; i < 25; ++i)
        h[i] = Big_Endian(&bytes[4 * i]);
    uint32_t header_size = h[0], version = h[1], format = h[2], width = h[4], height = h[5];
    uint32_t byte_order = h[7], bpp = h[11], line = h[12], red = h[14], green = h[15], blue = h[16];
    uint32_t ncolors = h[19];
    if (version != 7 || format != 2 || (bpp != 32 && bpp != 24) || width == 0 || height == 0 || width > 8192 ||
        height > 8192 || line < width * (bpp / 8))
        return false;
    size_t data = static_cast<size_t>(header_size) + static_cast<size_t>(ncolors) * 12;
    if (data > bytes.size() || (bytes.size() - data) / line < height)
        return false;
    picture->width = static_cast<int>(width);
    picture->height = static_cast<int>(height);
    picture->rgb.assign(static_cast<size_t>(width) * height * 3, 0);
    int rs = Shift_Of(red), gs = Shift_Of(green), bs = Shift_Of(blue);
    for (uint32_t y = 0; y < height; ++y) {
        const unsigned char *row = &bytes[data + static_cast<size_t>(y) * line];
        for (uint32_t x = 0; x < width; ++x) {
            const unsigned char *p = row + x * (bpp / 8);
            uint32_t v = 0;
            int count = static_cast<int>(bpp / 8);
            for (int i = 0; i < count; ++i)
                v |= byte_order ? uint32_t(p[i]) << (8 * (count - 1 - i)) : uint32_t(p[i]) << (8 * i);
            uint8_t *out = &picture->rgb[(static_cast<size_t>(y) * width + x) * 3];
            out[0] = static_cast<uint8_t>((v & red) >> rs);
            out[1] = static_cast<uint8_t>((v & green) >> gs);
            out[2] = static_cast<uint8_t>((v & blue) >> bs);
        }
    }
    return true;
}

bool Read_Png(const std::string &path, Picture *picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    image.format = PNG_FORMAT_RGB;
    picture->width = static_cast<int>(image.width);
    picture->height = static_cast<int>(image.height);
    picture->rgb.assign(PNG_IMAGE_SIZE(image), 0);
    bool ok = png_image_finish_read(&image, nullptr, picture->rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

bool Write_Png(const std::string &path, const Picture &picture)
{
    std::vector<gui::Rgb> rgb(static_cast<size_t>(picture.width) * picture.height);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = {picture.rgb[3 * i], picture.rgb[3 * i + 1], picture.rgb[3 * i + 2]};
    return gui::Write_Rgb_Png(path.c_str(), picture.width, picture.height, rgb) == 0;
}

std::string First_Difference(const Picture &a, const Picture &b)
{
    if (a.width != b.width || a.height != b.height)
        return "sizes " + std::to_string(a.width) + "x" + std::to_string(a.height) + " and " + std::to_string(b.width) +
               "x" + std::to_string(b.height);
    for (size_t i = 0; i + 2 < a.rgb.size(); i += 3) {
        if (a.rgb[i] == b.rgb[i] && a.rgb[i + 1] == b.rgb[i + 1] && a.rgb[i + 2] == b.rgb[i + 2])
            continue;
        size_t pixel = i / 3;
        char text[120];
        std::snprintf(text, sizeof text, "%zu, %zu: %d %d %d / %d %d %d", pixel % a.width, pixel / a.width, a.rgb[i],
                      a.rgb[i + 1], a.rgb[i + 2], b.rgb[i], b.rgb[i + 1], b.rgb[i + 2]);
        return text;
    }
    return "";
}

std::string Missing_Tools()
{
    if (!gui::Window_Built())
        return "the platform layer was built without a window (WALL_WINDOW off, or no SDL2)";
    std::string missing;
    for (const char *tool : {"Xvfb", "xdotool", "xwd"})
        if (Find_Program(tool).empty())
            missing += missing.empty() ? std::string(tool) : std::string(", ") + tool;
    return missing.empty() ? "" : missing + " not installed";
}

}  // namespace x_display
