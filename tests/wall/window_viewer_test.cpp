// The listing and the help inside the program, in a real window (Xvfb of
// the test's own): "Bemessung durchführen" calculates the demo wall and
// shows its listing in the program's own viewer (page 1, then scrolled by
// the wheel and Page Down), Esc closes it, and the help button shows the
// main screen's help topic in the same viewer.  The three pictures are
// saved in the build folder for a person to look at
// (listing_viewer_page1.png, listing_viewer_scrolled.png, help_topic.png).
// Without the PDF module the listing cannot be shown: one line says why and
// a box names the listing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/test_support.h"
#include "tests/x_display.h"

namespace {

const std::string BIN = WALL_BINARY_DIR;

class Window_Viewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        WALL_NEED_X_TOOLS();
        client_ = BIN + "/x_test_client";
        if (access(client_.c_str(), X_OK) != 0) {
            if (test_support::Running_Under_CI())
                FAIL() << "x_test_client was not built (no X11 headers: libx11-dev)";
            GTEST_SKIP() << "x_test_client was not built (no X11 headers)";
        }
        std::string why;
        ASSERT_TRUE(server_.Start(1280, 1024, &why)) << why;
        job_ = test_support::Scratch_Dir("window_viewer");
        namespace fs = std::filesystem;
        for (const auto &entry : fs::directory_iterator(std::string(WALL_SOURCE_DIR) + "/demo/din"))
            fs::copy_file(entry.path(), job_ + "/" + entry.path().filename().string());
        fs::create_directories(job_ + "/tmp");
        const std::string data = test_support::Install_Dir();
        // No desktop PDF viewer on the path: the print button names the PDF.
        env_ = x_display::Environment({"WALL_GUI", "WALL_EVENTS", "WAYLAND_DISPLAY", "WALL_WINDOW_KEEP"},
                                      {"DISPLAY=" + server_.Display(), "SDL_RENDER_DRIVER=software", "DATA=" + data,
                                       "EXEC=" + data + "/exec", "WALL_PRIVATE_DATA=" + data + "/private",
                                       "TEMP=" + job_ + "/tmp", "DRAM=" + job_ + "/tmp"});
    }

    // The window's picture once it has come to rest and satisfies ready
    // (two dumps half a second apart the same; 60 s at most: the listing
    // is calculated and laid out first).
    bool Steady(const std::string &window, x_display::Picture *shot,
                const std::function<bool(const x_display::Picture &)> &ready)
    {
        const std::string dump = job_ + "/window.xwd";
        x_display::Picture before;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            before = *shot;
            bool dumped = x_display::Run({"xwd", "-silent", "-id", window, "-out", dump}, env_, nullptr) == 0 &&
                          x_display::Read_Xwd(dump, shot);
            if (dumped && ready(*shot) && x_display::First_Difference(before, *shot).empty())
                return true;
        }
        return false;
    }

    void Xdotool(const std::vector<std::string> &words)
    {
        std::vector<std::string> argv = {"xdotool"};
        argv.insert(argv.end(), words.begin(), words.end());
        ASSERT_EQ(x_display::Run(argv, env_, nullptr), 0) << words[0];
    }

    // The mouse on the bar between the buttons, where nothing has a
    // tooltip, so that pictures of the main screen compare.
    void Park_Mouse(const std::string &window) { Xdotool({"mousemove", "--window", window, "600", "20"}); }

    x_display::Server server_;
    std::string client_, job_;
    std::vector<std::string> env_;
};

uint32_t Pixel(const x_display::Picture &p, int x, int y)
{
    size_t i = (static_cast<size_t>(y) * p.width + x) * 3;
    return (uint32_t(p.rgb[i]) << 16) | (uint32_t(p.rgb[i + 1]) << 8) | p.rgb[i + 2];
}

// The viewer's title bar (the sheets' blue, as near as the program's
// palette has it) and white paper at the page's left edge.
bool Viewer_Shows(const x_display::Picture &p)
{
    if (p.width != 1024 || p.height != 768)
        return false;
    const uint32_t title = Pixel(p, 600, 10);
    return (title & 0xFF) > ((title >> 16) & 0xFF) + 100 && Pixel(p, 25, 200) == 0xFFFFFF;
}

// The main screen painted: its button bar's grey in the corner (a window
// just mapped is black there, and a slow start, such as a sanitizer build's,
// can hold it black for two shots in a row).
bool Main_Screen_Shows(const x_display::Picture &p)
{
    return p.width == 1024 && p.height == 768 && Pixel(p, 0, 0) == 0xD0D0D0;
}

// Share of the page area's pixels that are dark: ink of text and lines.
double Ink(const x_display::Picture &p)
{
    long dark = 0, all = 0;
    for (int y = 60; y < 740; ++y)
        for (int x = 20; x < 990; ++x, ++all) {
            uint32_t c = Pixel(p, x, y);
            if (((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 3 * 100)
                ++dark;
        }
    return static_cast<double>(dark) / all;
}

TEST_F(Window_Viewer, ShowsTheListingAndTheHelpInTheProgramsOwnViewer)
{
    const std::string log = job_ + "/wall.log";
    pid_t wall = x_display::Start({BIN + "/wall", "DEMO", "2", "1", "1"}, env_, log, job_);
    ASSERT_GT(wall, 0);
    const std::string window = x_display::Find_Window("Position", env_, 30000);
    if (window.empty()) {
        x_display::Wait_Exit(wall, 1);
        FAIL() << "the main screen did not come up in a window: " << test_support::Read_Bytes(log);
    }
    x_display::Picture main_screen, page1, scrolled, help;
    Park_Mouse(window);
    ASSERT_TRUE(Steady(window, &main_screen, Main_Screen_Shows));

    // "Bemessung durchführen" (the button at 220, 4 of the bar).
    Xdotool({"mousemove", "--window", window, "240", "19", "click", "1"});
    const bool viewer = Steady(window, &page1, Viewer_Shows);
    EXPECT_TRUE(x_display::Write_Png(BIN + "/listing_viewer_page1.png", page1));
    ASSERT_TRUE(viewer) << test_support::Read_Bytes(log);
    EXPECT_GT(Ink(page1), 0.01);

    // The wheel down over the page, then Page Down.
    Xdotool({"mousemove", "--window", window, "500", "400", "click", "5", "click", "5", "click", "5"});
    Xdotool({"key", "--window", window, "Next"});
    ASSERT_TRUE(Steady(window, &scrolled, [&](const x_display::Picture &p) {
        return Viewer_Shows(p) && !x_display::First_Difference(p, page1).empty();
    }));
    EXPECT_TRUE(x_display::Write_Png(BIN + "/listing_viewer_scrolled.png", scrolled));
    EXPECT_GT(Ink(scrolled), 0.01);

    // Esc closes the viewer: the main screen is back as it was.
    Xdotool({"key", "--window", window, "Escape"});
    x_display::Picture back;
    Park_Mouse(window);
    ASSERT_TRUE(Steady(window, &back, [&](const x_display::Picture &p) {
        return x_display::First_Difference(p, main_screen).empty();
    })) << x_display::First_Difference(back, main_screen);

    // "Hilfe" (the bar's question mark, moved to NPIXEL_X - 93).
    Xdotool({"mousemove", "--window", window, std::to_string(1024 - 93 + 20), "19", "click", "1"});
    ASSERT_TRUE(Steady(window, &help, Viewer_Shows)) << test_support::Read_Bytes(log);
    EXPECT_TRUE(x_display::Write_Png(BIN + "/help_topic.png", help));
    EXPECT_GT(Ink(help), 0.005);
    Xdotool({"key", "--window", window, "Escape"});

    // The window manager's close request, answered yes: the run ends.
    Park_Mouse(window);
    ASSERT_TRUE(Steady(window, &back, [&](const x_display::Picture &p) {
        return x_display::First_Difference(p, main_screen).empty();
    }));
    ASSERT_EQ(x_display::Run({client_, "close", window}, env_, nullptr), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    Xdotool({"key", "--window", window, "Return"});
    EXPECT_EQ(x_display::Wait_Exit(wall, 20000), 0) << test_support::Read_Bytes(log);
    const std::string said = test_support::Read_Bytes(log);
    EXPECT_NE(said.find("help: topic global_ktr_101: Bemessung einer Mauerwerkswand: die Hauptmaske"),
              std::string::npos)
        << said;
}

// Waits up to 30 s for the log to hold the text.
bool Log_Says(const std::string &log, const std::string &text)
{
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until) {
        if (test_support::Read_Bytes(log).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

TEST_F(Window_Viewer, WithoutThePdfModuleSaysWhyAndNamesTheListing)
{
    // The program with its window module but without the PDF module.
    namespace fs = std::filesystem;
    const std::string bare = test_support::Scratch_Dir("window_viewer_bare");
    for (const char *file : {"wall", "wall_window.so"})
        fs::copy_file(BIN + "/" + file, bare + "/" + file);
    const std::string log = job_ + "/wall.log";
    pid_t wall = x_display::Start({bare + "/wall", "DEMO", "2", "1", "1"}, env_, log, job_);
    ASSERT_GT(wall, 0);
    const std::string window = x_display::Find_Window("Position", env_, 30000);
    if (window.empty()) {
        x_display::Wait_Exit(wall, 1);
        FAIL() << "the main screen did not come up in a window: " << test_support::Read_Bytes(log);
    }
    x_display::Picture main_screen;
    Park_Mouse(window);
    ASSERT_TRUE(Steady(window, &main_screen, Main_Screen_Shows));
    Xdotool({"mousemove", "--window", window, "240", "19", "click", "1"});
    EXPECT_TRUE(Log_Says(log, "pdf: no PDF can be written: the PDF module cannot be loaded (" + bare +
                                  "/wall_pdf.so: cannot open shared object file: No such file or directory)\n"))
        << test_support::Read_Bytes(log);
    EXPECT_TRUE(Log_Says(log, "| Das Listing kann hier nicht gezeigt werden (das PDF-Modul fehlt). Es steht in\n| " +
                                  job_ + "/DEMO_01.RBL\n"))
        << test_support::Read_Bytes(log);
    // The box's OK, then the close request answered yes.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Xdotool({"key", "--window", window, "Return"});
    x_display::Picture back;
    Park_Mouse(window);
    ASSERT_TRUE(Steady(window, &back, [&](const x_display::Picture &p) {
        return x_display::First_Difference(p, main_screen).empty();
    }));
    ASSERT_EQ(x_display::Run({client_, "close", window}, env_, nullptr), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    Xdotool({"key", "--window", window, "Return"});
    EXPECT_EQ(x_display::Wait_Exit(wall, 20000), 0) << test_support::Read_Bytes(log);
}

}  // namespace
