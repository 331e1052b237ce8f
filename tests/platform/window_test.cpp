// The window backend under an X server of the test's own (Xvfb): a sheet
// program of the layer opens its window, xdotool moves the mouse, clicks,
// turns the wheel and types into it (a German sign, function and cursor
// keys), and the picture the window shows and the one its screen sink
// presented equal, pixel for pixel, the headless screen of the same events
// given as a script.  The window manager's close request ends the run as
// the desktop's close does: through the program's close function.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/test_support.h"
#include "tests/x_display.h"

namespace {

using x_display::Picture;

const std::string BIN = WALL_BINARY_DIR;
const char *const TITLE = "wall window test";

// What a person does, once as xdotool commands (window coordinates), once
// as the script lines that stand for the same events.
struct Step {
    std::vector<std::string> xdotool;
    std::vector<std::string> script;
};
const Step STEPS[] = {
    {{"mousemove", "--window", "%W", "160", "155", "click", "1"}, {"move 160 155", "click 160 155"}},
    {{"type", "12,5"}, {"key '1'", "key '2'", "key ','", "key '5'"}},
    {{"key", "Return"}, {"key enter"}},
    {{"mousemove", "--window", "%W", "160", "195", "click", "1"}, {"move 160 195", "click 160 195"}},
    // The server's US key map has no key for the German sign: the test
    // binds one first, as a German keyboard has.
    {{"type", "Mauer \xC3\xBC"}, {"key 'M'", "key 'a'", "key 'u'", "key 'e'", "key 'r'", "key 32", "key 129"}},
    {{"key", "Tab"}, {"key tab"}},
    {{"mousemove", "--window", "%W", "155", "245", "click", "1"}, {"move 155 245", "click 155 245"}},
    {{"mousemove", "--window", "%W", "400", "250", "click", "5", "click", "5"},
     {"move 400 250", "scroll -1", "scroll -1"}},
    {{"mousemove", "--window", "%W", "200", "430", "key", "F2", "Up", "ctrl+Home", "Delete"},
     {"move 200 430", "key 316", "key 328", "key 375", "key 339"}},
    {{"mousemove", "--window", "%W", "610", "505", "click", "1"}, {"move 610 505", "click 610 505"}},
};

class Window_Backend : public ::testing::Test {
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
        ASSERT_TRUE(server_.Start(2200, 1700, &why)) << why;  // room for a window twice the screen
        dir_ = test_support::Scratch_Dir("window");
    }

    std::vector<std::string> Window_Env()
    {
        return x_display::Environment({"WALL_GUI", "WALL_EVENTS", "WAYLAND_DISPLAY", "WALL_WINDOW_KEEP"},
                                      {"DISPLAY=" + server_.Display(), "SDL_RENDER_DRIVER=software"});
    }

    // The window's number once it is mapped ("" when none came in time).
    std::string Find_Window() { return x_display::Find_Window(TITLE, Window_Env()); }

    // The window's picture, dumped with xwd.
    bool Dump(const std::string &window, Picture *picture)
    {
        std::string file = dir_ + "/window.xwd";
        return x_display::Run({"xwd", "-silent", "-id", window, "-out", file}, Window_Env(), nullptr) == 0 &&
               x_display::Read_Xwd(file, picture);
    }

    // The screen of the sheet program run headless on the script lines.
    bool Headless_Screen(const std::vector<std::string> &lines, Picture *screen)
    {
        std::string script = dir_ + "/events.txt", png = dir_ + "/headless.png", log = dir_ + "/headless.log";
        std::string text;
        for (const std::string &line : lines)
            text += line + "\n";
        test_support::Write_Bytes(script, text);
        pid_t headless = x_display::Start(
            {BIN + "/window_sheet_program", png},
            x_display::Environment({"WALL_GUI", "DISPLAY", "WAYLAND_DISPLAY"}, {"WALL_EVENTS=" + script}), log);
        int rc = x_display::Wait_Exit(headless, 20000);
        EXPECT_EQ(rc, 0) << test_support::Read_Bytes(log);
        return rc == 0 && x_display::Read_Png(png, screen);
    }

    // The window resized as a person does, once the program shows its sheet
    // and waits; false when it never showed the sheet or never took the size.
    bool Resize_Shown_Window(const std::string &window, const Picture &screen, int w, int h)
    {
        Picture first;
        bool drawn = false;
        for (int i = 0; i < 300 && !drawn; ++i) {
            drawn = Dump(window, &first) && first.width == 1024 &&
                    first.rgb[3 * (10 * 1024 + 10)] == screen.rgb[3 * (10 * 1024 + 10)];
            if (!drawn)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!drawn)
            return false;
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        if (x_display::Run({"xdotool", "windowmove", window, "0", "0"}, Window_Env(), nullptr) != 0 ||
            x_display::Run({"xdotool", "windowsize", window, std::to_string(w), std::to_string(h)}, Window_Env(),
                           nullptr) != 0)
            return false;
        std::string geometry;
        for (int i = 0; i < 300 && geometry.find(size) == std::string::npos; ++i) {
            x_display::Run({"xdotool", "getwindowgeometry", window}, Window_Env(), &geometry);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return geometry.find(size) != std::string::npos;
    }

    // Dumps the window until it shows the expected picture (30 s at most: a
    // sanitizer build on a busy machine takes its events slowly): "" then,
    // else where the last dump differs.
    std::string Wait_For_Picture(const std::string &window, const Picture &expected)
    {
        Picture shown;
        std::string difference = "no dump";
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!difference.empty()) {
            if (Dump(window, &shown))
                difference = x_display::First_Difference(shown, expected);
            if (difference.empty() || std::chrono::steady_clock::now() >= until)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return difference;
    }

    x_display::Server server_;
    std::string dir_;
    std::string client_;
};

TEST_F(Window_Backend, ShowsWhatTheHeadlessLayerDrawsForTheSameEventsAndClosesOnRequest)
{
    // The headless run of the script.
    std::vector<std::string> lines;
    for (const Step &step : STEPS)
        lines.insert(lines.end(), step.script.begin(), step.script.end());
    lines.push_back("close");
    Picture expected;
    ASSERT_TRUE(Headless_Screen(lines, &expected));

    // The same in the window, from a person's mouse and keys.
    std::string window_png = dir_ + "/window.png";
    std::string window_log = dir_ + "/window.log";
    pid_t program = x_display::Start({BIN + "/window_sheet_program", window_png}, Window_Env(), window_log);
    ASSERT_GT(program, 0);
    std::string window = Find_Window();
    if (window.empty()) {
        x_display::Wait_Exit(program, 1);
        FAIL() << "no window came up: " << test_support::Read_Bytes(window_log);
    }
    std::string name;
    x_display::Run({"xdotool", "getwindowname", window}, Window_Env(), &name);
    EXPECT_EQ(name, std::string("wall window test \xC3\xA4\xC3\xB6\xC3\xBC\n"));  // the title from code page 437

    // A key of its own for the German sign: a key that xdotool binds only
    // while it types may be unbound again when the program, slow under
    // load, looks it up.
    ASSERT_EQ(x_display::Run({client_, "bind", "udiaeresis"}, Window_Env(), nullptr), 0);
    for (const Step &step : STEPS) {
        std::vector<std::string> argv = {"xdotool"};
        for (const std::string &word : step.xdotool)
            argv.push_back(word == "%W" ? window : word);
        ASSERT_EQ(x_display::Run(argv, Window_Env(), nullptr), 0) << step.xdotool[0];
    }

    // The window shows the picture once the program has taken every event.
    EXPECT_EQ(Wait_For_Picture(window, expected), "") << "window and headless screen differ";

    // The window manager's close request: the close function saves what
    // the sink presented and ends the run.
    ASSERT_EQ(x_display::Run({client_, "close", window}, Window_Env(), nullptr), 0);
    EXPECT_EQ(x_display::Wait_Exit(program, 20000), 0) << test_support::Read_Bytes(window_log);
    EXPECT_NE(test_support::Read_Bytes(window_log).find("sheet program: closed, picture saved"), std::string::npos)
        << test_support::Read_Bytes(window_log);
    Picture presented;
    ASSERT_TRUE(x_display::Read_Png(window_png, &presented));
    EXPECT_EQ(x_display::First_Difference(presented, expected), "") << "sink and headless screen differ";
}

TEST_F(Window_Backend, ALargerWindowShowsTheScreenScaledByAWholeFactor)
{
    // The screen of the headless run: the sheet with its check box ticked.
    Picture screen;
    ASSERT_TRUE(Headless_Screen({"click 155 245", "close"}, &screen));

    // The window made 2048 x 1600: twice the screen (2048 x 1536), centred
    // with 32 black rows above and below; a click lands where it shows.
    std::string window_log = dir_ + "/window.log";
    pid_t program = x_display::Start({BIN + "/window_sheet_program", dir_ + "/window.png"}, Window_Env(), window_log);
    std::string window = Find_Window();
    ASSERT_FALSE(window.empty()) << test_support::Read_Bytes(window_log);
    ASSERT_TRUE(Resize_Shown_Window(window, screen, 2048, 1600)) << "the window was not resized";
    ASSERT_EQ(x_display::Run({"xdotool", "mousemove", "--window", window, std::to_string(2 * 155 + 1),
                              std::to_string(32 + 2 * 245 + 1), "click", "1"},
                             Window_Env(), nullptr),
              0);
    Picture expected;
    expected.width = 2048;
    expected.height = 1600;
    expected.rgb.assign(static_cast<size_t>(2048) * 1600 * 3, 0);
    for (int y = 0; y < 1536; ++y)
        for (int x = 0; x < 2048; ++x)
            for (int c = 0; c < 3; ++c)
                expected.rgb[(static_cast<size_t>(y + 32) * 2048 + x) * 3 + c] =
                    screen.rgb[(static_cast<size_t>(y / 2) * screen.width + x / 2) * 3 + c];
    EXPECT_EQ(Wait_For_Picture(window, expected), "") << "the window is not the screen scaled by 2";
    ASSERT_EQ(x_display::Run({client_, "close", window}, Window_Env(), nullptr), 0);
    EXPECT_EQ(x_display::Wait_Exit(program, 20000), 0) << test_support::Read_Bytes(window_log);
}

TEST_F(Window_Backend, AWindowBetweenWholeFactorsIsFilledWithTheScreen)
{
    Picture screen;
    ASSERT_TRUE(Headless_Screen({"close"}, &screen));

    // 1536 x 1200: the screen one and a half times (1536 x 1152), 24 black
    // rows above and below, no black column.
    std::string window_log = dir_ + "/window.log";
    pid_t program = x_display::Start({BIN + "/window_sheet_program", dir_ + "/window.png"}, Window_Env(), window_log);
    std::string window = Find_Window();
    ASSERT_FALSE(window.empty()) << test_support::Read_Bytes(window_log);
    ASSERT_TRUE(Resize_Shown_Window(window, screen, 1536, 1200)) << "the window was not resized";
    auto screen_at = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(y) * screen.width + x) * 3;
        return std::array<int, 3>{screen.rgb[i], screen.rgb[i + 1], screen.rgb[i + 2]};
    };
    // Points in the middle of large even faces of the screen, so smoothing
    // does not touch them: the window's point is the screen's scaled by 1.5.
    const std::pair<int, int> points[] = {{3, 3}, {1020, 764}, {512, 700}};
    bool same = false;
    Picture shown;
    for (int i = 0; i < 300 && !same; ++i) {
        same = Dump(window, &shown) && shown.width == 1536 && shown.height == 1200;
        for (auto [x, y] : points) {
            if (!same)
                break;
            const size_t j = (static_cast<size_t>(24 + y * 3 / 2) * 1536 + x * 3 / 2) * 3;
            same = std::array<int, 3>{shown.rgb[j], shown.rgb[j + 1], shown.rgb[j + 2]} == screen_at(x, y);
        }
        // Above the picture: black.
        same = same && shown.rgb[(10 * 1536 + 700) * 3] == 0 && shown.rgb[(10 * 1536 + 700) * 3 + 1] == 0;
        if (!same)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(same) << "the window does not show the screen scaled by 1.5";
    ASSERT_EQ(x_display::Run({client_, "close", window}, Window_Env(), nullptr), 0);
    EXPECT_EQ(x_display::Wait_Exit(program, 20000), 0) << test_support::Read_Bytes(window_log);
}

// The mouse left resting on the OK button: after a moment the window shows
// its tooltip, as the headless layer draws it for the script's "rest".
TEST_F(Window_Backend, AMouseRestingOnAButtonShowsItsTooltip)
{
    const std::string tip_png = dir_ + "/tip.png";
    Picture ignored, expected;
    ASSERT_TRUE(Headless_Screen({"move 610 505", "rest", "png " + tip_png, "close"}, &ignored));
    ASSERT_TRUE(x_display::Read_Png(tip_png, &expected));
    ASSERT_NE(x_display::First_Difference(ignored, expected), "") << "the script shows no tooltip";

    std::string window_log = dir_ + "/window.log";
    pid_t program = x_display::Start({BIN + "/window_sheet_program", dir_ + "/window.png"}, Window_Env(), window_log);
    std::string window = Find_Window();
    ASSERT_FALSE(window.empty()) << test_support::Read_Bytes(window_log);
    ASSERT_EQ(x_display::Run({"xdotool", "mousemove", "--window", window, "610", "505"}, Window_Env(), nullptr), 0);
    EXPECT_EQ(Wait_For_Picture(window, expected), "") << "no tooltip in the window";
    ASSERT_EQ(x_display::Run({client_, "close", window}, Window_Env(), nullptr), 0);
    EXPECT_EQ(x_display::Wait_Exit(program, 20000), 0) << test_support::Read_Bytes(window_log);
}

TEST_F(Window_Backend, AQuestionIsAnsweredInTheWindow)
{
    // The box of "Weiter?" is centred: 240 x 94 at 392, 337; Ja at 442, 397.
    for (const auto &[action, answer] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"mousemove", "--window", "%W", "450", "405", "click", "1"}, "answer 1"},
             {{"mousemove", "--window", "%W", "10", "10", "key", "Return"}, "answer 0"}}) {
        std::string log = dir_ + "/ask.log";
        test_support::Write_Bytes(log, "");
        pid_t program = x_display::Start({BIN + "/window_sheet_program", dir_ + "/a.png", "ask"}, Window_Env(), log);
        std::string window = Find_Window();
        ASSERT_FALSE(window.empty()) << test_support::Read_Bytes(log);
        std::vector<std::string> argv = {"xdotool"};
        for (const std::string &word : action)
            argv.push_back(word == "%W" ? window : word);
        ASSERT_EQ(x_display::Run(argv, Window_Env(), nullptr), 0);
        EXPECT_EQ(x_display::Wait_Exit(program, 20000), 0) << test_support::Read_Bytes(log);
        EXPECT_NE(test_support::Read_Bytes(log).find("sheet program: " + answer), std::string::npos)
            << test_support::Read_Bytes(log);
        EXPECT_NE(test_support::Read_Bytes(log).find("+-- answer: " + std::string(answer == "answer 1" ? "yes" : "no") +
                                                     " (in the window)"),
                  std::string::npos);
    }
}

TEST_F(Window_Backend, StaysHeadlessWithAnEventScriptOrWhenForced)
{
    // A display is there, but the script (or WALL_GUI=headless) keeps the
    // run headless: it ends on the script's close without any window.
    std::string script = dir_ + "/events.txt";
    test_support::Write_Bytes(script, "close\n");
    for (const std::vector<std::string> &extra :
         std::vector<std::vector<std::string>>{{"WALL_EVENTS=" + script}, {"WALL_GUI=headless"}}) {
        std::string png = dir_ + "/h.png", log = dir_ + "/h.log";
        std::vector<std::string> env = x_display::Environment({"WALL_GUI", "WALL_EVENTS"}, extra);
        env.push_back("DISPLAY=" + server_.Display());
        pid_t pid = x_display::Start({BIN + "/window_sheet_program", png}, env, log);
        if (extra[0].rfind("WALL_GUI", 0) == 0) {
            // No script and no window: the dry queue closes the run.
            EXPECT_EQ(x_display::Wait_Exit(pid, 20000), 0) << test_support::Read_Bytes(log);
            EXPECT_NE(test_support::Read_Bytes(log).find("no more events"), std::string::npos);
        } else {
            EXPECT_EQ(x_display::Wait_Exit(pid, 20000), 0) << test_support::Read_Bytes(log);
        }
        std::string out;
        x_display::Run({"xdotool", "search", "--name", TITLE}, Window_Env(), &out);
        EXPECT_EQ(out, "");
    }
}

TEST_F(Window_Backend, ADemandedWindowThatCannotOpenEndsTheRun)
{
    std::string log = dir_ + "/forced.log";
    pid_t pid = x_display::Start(
        {BIN + "/window_sheet_program", dir_ + "/f.png"},
        x_display::Environment({"WALL_EVENTS", "DISPLAY", "WAYLAND_DISPLAY"}, {"WALL_GUI=window", "DISPLAY=:999999"}),
        log);
    EXPECT_EQ(x_display::Wait_Exit(pid, 20000), 3);
    EXPECT_NE(test_support::Read_Bytes(log).find("gui: no window can be opened"), std::string::npos)
        << test_support::Read_Bytes(log);
}

}  // namespace
