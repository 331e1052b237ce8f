// The interactive program in a real window (Xvfb of the test's own): the
// main screen shows in a window titled with the wall's position and waits
// for the person; the window manager's close request, answered yes, ends
// the run without saving; with an edit it asks to save, in a box of three
// answers (window_close_question.png).  The window's picture is saved in the build folder for a person
// to look at (window_startup.png, and the dump window_startup.xwd).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/test_support.h"
#include "tests/x_display.h"

namespace {

const std::string BIN = WALL_BINARY_DIR;

// The X tools and an Xvfb of the test's own; Start_Wall runs the program in
// a job folder in a window on it.
class Window_Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        WALL_NEED_X_TOOLS();
        if (access(close_request.c_str(), X_OK) != 0) {
            if (test_support::Running_Under_CI())
                FAIL() << "x_test_client was not built (no X11 headers: libx11-dev)";
            GTEST_SKIP() << "x_test_client was not built (no X11 headers)";
        }
        std::string why;
        ASSERT_TRUE(server.Start(1280, 1024, &why)) << why;
    }
    // The program on the job (run mode 2, NN 1) until its main screen waits
    // in the window titled with the wall's position; false when it did not
    // come up.
    bool Start_Wall(const std::string &job_folder, const char *identifier)
    {
        job = job_folder;
        std::filesystem::create_directories(job + "/tmp");
        const std::string data = test_support::Install_Dir();
        env = x_display::Environment({"WALL_GUI", "WALL_EVENTS", "WAYLAND_DISPLAY"},
                                     {"DISPLAY=" + server.Display(), "SDL_RENDER_DRIVER=software", "DATA=" + data,
                                      "EXEC=" + data + "/exec", "WALL_PRIVATE_DATA=" + data + "/private",
                                      "TEMP=" + job + "/tmp", "DRAM=" + job + "/tmp"});
        log = job + "/wall.log";
        wall = x_display::Start({BIN + "/wall", identifier, "2", "1", "1"}, env, log, job);
        if (wall <= 0)
            return false;
        window = x_display::Find_Window("Position", env, 30000);
        if (window.empty()) {
            x_display::Wait_Exit(wall, 1);
            ADD_FAILURE() << "the main screen did not come up in a window: " << test_support::Read_Bytes(log);
            return false;
        }
        return true;
    }
    const std::string close_request = BIN + "/x_test_client";
    x_display::Server server;
    std::string job, log, window;
    std::vector<std::string> env;
    pid_t wall = -1;
};

TEST_F(Window_Startup, ShowsTheStartUpScreenInAWindowUntilItIsClosed)
{
    const std::string folder = test_support::Scratch_Dir("window_startup");
    namespace fs = std::filesystem;
    for (const auto &entry : fs::directory_iterator(std::string(WALL_SOURCE_DIR) + "/demo/din"))
        fs::copy_file(entry.path(), folder + "/" + entry.path().filename().string());
    ASSERT_TRUE(Start_Wall(folder, "DEMO"));
    std::string title;
    x_display::Run({"xdotool", "getwindowname", window}, env, &title);
    EXPECT_EQ(title.rfind(" Position ", 0), 0u) << title;

    // A drawn screen, not an empty window: the button bar and the work
    // area bring several colours.
    auto colours_of = [](const x_display::Picture &picture) {
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 2 < picture.rgb.size(); i += 3)
            colours.insert((uint32_t(picture.rgb[i]) << 16) | (uint32_t(picture.rgb[i + 1]) << 8) | picture.rgb[i + 2]);
        return colours.size();
    };
    // The picture is taken once the main screen has drawn itself: drawn,
    // and two dumps half a second apart the same (30 s at most: a sanitizer
    // build on a busy machine draws slowly).
    const std::string dump = BIN + "/window_startup.xwd";
    x_display::Picture shot, before;
    bool dumped = false, steady = false;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!steady && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        before = shot;
        dumped = x_display::Run({"xwd", "-silent", "-id", window, "-out", dump}, env, nullptr) == 0 &&
                 x_display::Read_Xwd(dump, &shot);
        steady = dumped && colours_of(shot) >= 3 && x_display::First_Difference(before, shot).empty();
    }
    ASSERT_TRUE(dumped) << "the window cannot be dumped";
    EXPECT_TRUE(steady) << "the window's picture never came to rest";
    EXPECT_EQ(shot.width, 1024);
    EXPECT_EQ(shot.height, 768);
    EXPECT_TRUE(x_display::Write_Png(BIN + "/window_startup.png", shot));
    EXPECT_GE(colours_of(shot), 3u);

    // The close request asks "Aktuelle Bearbeitung abbrechen?" in the
    // window; Enter gives its default answer, yes, and the run ends
    // without saving.
    ASSERT_EQ(x_display::Run({close_request, "close", window}, env, nullptr), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    x_display::Run({"xdotool", "key", "--window", window, "Return"}, env, nullptr);
    EXPECT_EQ(x_display::Wait_Exit(wall, 20000), 0) << test_support::Read_Bytes(log);
    const std::string said = test_support::Read_Bytes(log);
    EXPECT_NE(said.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos) << said;
    EXPECT_TRUE(test_support::Temporaries_In(job).empty());
}

// A new wall in a real window: an edit typed on the main screen, then the
// window manager's close request asks "Änderungen speichern?" in a box of
// three answers (its picture kept as window_close_question.png); ESC is
// "Abbrechen" and goes back to the screen with the edit; closed again,
// Enter is "Ja": the wall is saved and listed (exit code 1).
TEST_F(Window_Startup, CloseWithAnEditAsksToSaveInTheWindow)
{
    namespace fs = std::filesystem;
    ASSERT_TRUE(Start_Wall(test_support::Scratch_Dir("window_close_question"), "WAND"));
    auto pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    auto xdotool = [&](std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        x_display::Run(args, env, nullptr);
    };
    // The picture once it is drawn and at rest: several colours (a window
    // not drawn yet is black, and two black dumps are the same too) and two
    // dumps the same.
    auto drawn = [](const x_display::Picture &p) {
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 2 < p.rgb.size() && colours.size() < 3; i += 3)
            colours.insert((uint32_t(p.rgb[i]) << 16) | (uint32_t(p.rgb[i + 1]) << 8) | p.rgb[i + 2]);
        return colours.size() >= 3;
    };
    // The box's blue title bar across the middle of the screen.
    auto blue = [](const x_display::Picture &p, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * p.width + x) * 3;
        return i + 2 < p.rgb.size() && p.rgb[i + 2] > 150 && p.rgb[i] < 100;
    };
    auto title_bar = [&](const x_display::Picture &p) {
        for (int y = 300; y < 400; ++y)
            if (blue(p, 512, y))
                return true;
        return false;
    };
    // wanted: what the picture must show before it is taken (a slow run may
    // still show the screen before the box for two dumps).
    auto picture = [&](const std::string &name, const std::function<bool(const x_display::Picture &)> &wanted) {
        const std::string dump = BIN + "/" + name + ".xwd";
        x_display::Picture shot, before;
        for (int k = 0; k < 60; ++k) {
            pause(500);
            before = shot;
            if (x_display::Run({"xwd", "-silent", "-id", window, "-out", dump}, env, nullptr) == 0 &&
                x_display::Read_Xwd(dump, &shot) && drawn(shot) && !before.rgb.empty() &&
                x_display::First_Difference(before, shot).empty() && (!wanted || wanted(shot)))
                break;
        }
        EXPECT_TRUE(x_display::Write_Png(BIN + "/" + name + ".png", shot));
        return shot;
    };
    picture("window_new_wall", nullptr);
    // The wall length (its field at screen (365, 496)): 6.5 and Enter.
    xdotool({"mousemove", "--window", window, "370", "496", "click", "1"});
    pause(500);
    xdotool({"mousemove", "--window", window, "372", "497"});
    pause(300);
    xdotool({"type", "--window", window, "6.5"});
    xdotool({"key", "--window", window, "Return"});
    pause(500);
    xdotool({"mousemove", "--window", window, "900", "600", "click", "1"});
    pause(500);

    ASSERT_EQ(x_display::Run({close_request, "close", window}, env, nullptr), 0);
    const x_display::Picture question = picture("window_close_question", title_bar);
    EXPECT_TRUE(title_bar(question));

    xdotool({"key", "--window", window, "Escape"});   // "Abbrechen"
    pause(1000);
    picture("window_close_cancelled", nullptr);
    int status = 0;
    ASSERT_EQ(waitpid(wall, &status, WNOHANG), 0) << "the run ended on Abbrechen";
    ASSERT_EQ(x_display::Run({close_request, "close", window}, env, nullptr), 0);
    pause(1500);
    xdotool({"key", "--window", window, "Return"});   // "Ja"
    EXPECT_EQ(x_display::Wait_Exit(wall, 30000), 1) << test_support::Read_Bytes(log);
    const std::string said = test_support::Read_Bytes(log);
    EXPECT_NE(said.find("| \x8Enderungen speichern?\n+-- answer: cancel (in the window)"), std::string::npos) << said;
    EXPECT_NE(said.find("+-- answer: yes (in the window)"), std::string::npos) << said;
    const std::string model = test_support::Read_Bytes(job + "/WAND_01.INP");
    EXPECT_NE(model.find(" 6.500000 0 2\n"), std::string::npos) << model;
    EXPECT_TRUE(fs::exists(job + "/WAND_01.RBL"));
}

}  // namespace
