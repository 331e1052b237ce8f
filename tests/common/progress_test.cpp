// Progress bars, hourglass and the busy animation.  The animation test
// draws on the main thread while the worker runs; the ThreadSanitizer build
// (-DWALL_TSAN=ON, see README.md) checks that the two never touch the screen
// at the same time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "common/output.h"
#include "common/progress.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

namespace {

struct Progress_Fixture : ::testing::Test {
    void SetUp() override
    {
        Gui_Reset();
        Init_Grafik_Mode();
        Reset_Progress_State();
    }
    void TearDown() override
    {
        Reset_Progress_State();
        Gui_Reset();
    }
};

TEST_F(Progress_Fixture, SixSlotsThenRefused)
{
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Progress_Open(10, 20 + 20 * i, 100, 0), i);
    EXPECT_EQ(Progress_Open(10, 200, 100, 0), -1);
    Progress_Close(2);
    EXPECT_EQ(Progress_Slot(2)->active, 0);
    EXPECT_EQ(Progress_Open(10, 60, 100, 0), 2);
    Progress_Set(7, 0.5);   // invalid slots are ignored
    Progress_Set(-1, 0.5);
    Progress_Close(9);
    EXPECT_EQ(Progress_Slot(6), nullptr);
}

TEST_F(Progress_Fixture, LengthsAndPixels)
{
    const int x = 100, y = 100;
    ASSERT_EQ(Progress_Open(x, y, 100, 0), 0);
    const int trough = Nearest_Color_Index(235, 245, 225);
    const int middle = Nearest_Color_Index(166, 202, 240);
    const int bottom = Nearest_Color_Index(32, 64, 128);
    const int dark = Nearest_Color_Index(0, 0, 0);
    const int light = Nearest_Color_Index(255, 251, 240);
    EXPECT_EQ(Px_Screen_Pixel(x + 50, y + 3), trough);
    EXPECT_EQ(Px_Screen_Pixel(x - 1, y + 3), dark);        // sunken frame, left
    EXPECT_EQ(Px_Screen_Pixel(x + 101, y + 3), light);     // right
    struct {
        double fraction;
        int length;
    } cases[] = {{-0.5, 0}, {0.5, 50}, {1.7, 100}, {0.255, 25}, {0, 0}};
    for (const auto &c : cases) {
        Progress_Set(0, c.fraction);
        EXPECT_EQ(Progress_Slot(0)->current_length, c.length) << c.fraction;
    }
    Progress_Set(0, 0.5);
    // Filled x .. x + 50: the middle row in its colour, the bottom row, the
    // dark end line at x + 50; the trough beyond.
    EXPECT_EQ(Px_Screen_Pixel(x + 25, y + 3), middle);
    EXPECT_EQ(Px_Screen_Pixel(x + 25, y + 7), bottom);
    EXPECT_EQ(Px_Screen_Pixel(x + 50, y + 2), dark);
    EXPECT_EQ(Px_Screen_Pixel(x + 75, y + 3), trough);
    Progress_Set(0, 0.2);  // shrinking paints the trough back
    EXPECT_EQ(Px_Screen_Pixel(x + 30, y + 3), trough);
    EXPECT_EQ(Px_Screen_Pixel(x + 20, y + 3), dark);
    Progress_Close(0);
    EXPECT_EQ(Px_Screen_Pixel(x + 20, y + 3), GetQVSColor(-1));
    EXPECT_EQ(Px_Screen_Pixel(x - 1, y - 1), GetQVSColor(-1));
}

TEST_F(Progress_Fixture, UnchangedLengthDrawsNothingAndDoesNotWait)
{
    ASSERT_EQ(Progress_Open(100, 100, 100, 0), 0);
    Progress_Set_Delay(0, 0.15);
    long long t0 = Clock_Ms();
    Progress_Set(0, 0.5);
    long long t1 = Clock_Ms();
    EXPECT_GE(t1 - t0, 150);  // the delay after a change
    Px_Screen_Fill(125, 103, 125, 103, 77);
    Progress_Set(0, 0.501);  // the same 50 pixels
    EXPECT_LT(Clock_Ms() - t1, 150);
    EXPECT_EQ(Px_Screen_Pixel(125, 103), 77);
}

TEST_F(Progress_Fixture, FramedBarRestoresTheScreen)
{
    Px_Screen_Fill(0, 0, 399, 299, 33);
    ASSERT_EQ(Progress_Open(100, 100, 100, 1), 0);
    EXPECT_NE(Px_Screen_Pixel(215, 125), 33);  // inside the saved box (to x + 120, y + 28)
    Progress_Set(0, 1);
    Progress_Close(0);
    for (int x = 85; x <= 225; x += 10)
        for (int y = 85; y <= 130; y += 5)
            EXPECT_EQ(Px_Screen_Pixel(x, y), 33) << x << ", " << y;
}

TEST_F(Progress_Fixture, HourglassFrames)
{
    Hourglass_Start(10, 10, 5);
    long long t0 = Clock_Ms();
    Hourglass_Step();
    Hourglass_Step();
    if (Clock_Ms() - t0 < 50) {  // both within 0.05 s: one frame only
        EXPECT_EQ(Hourglass_Frame(), 1);
    }
    EXPECT_EQ(Px_Screen_Pixel(20, 40), 5);  // the background (no picture here)
    for (int i = 1; i < 12; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(55));
        Hourglass_Step();
    }
    EXPECT_EQ(Hourglass_Frame(), 0);  // twelve drawn: the thirteenth is frame 0
    Set_Deadline(10);
    EXPECT_EQ(Deadline_Passed(), 0);
    Set_Deadline(-1);
    EXPECT_EQ(Deadline_Passed(), 1);
}

// A picture of twelve 84 x 84 frames 85 pixels apart, every pixel red.
void Write_Animation_Picture(const std::string &path)
{
    const int w = 12 * 85 + 1, h = 86;
    const int row = (w * 3 + 3) / 4 * 4;
    std::string bmp(54 + static_cast<size_t>(row) * h, '\0');
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = static_cast<char>(v >> (8 * i));
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, static_cast<uint32_t>(bmp.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    bmp[26] = 1;
    bmp[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bmp[54 + static_cast<size_t>(y) * row + 3 * x + 2] = static_cast<char>(255);  // BGR: red
    ASSERT_TRUE(test_support::Write_Bytes(path, bmp));
}

TEST_F(Progress_Fixture, BusyAnimationDrawsInItsBoxWhileTheMainThreadDraws)
{
    std::string dir = test_support::Scratch_Dir("animation");
    Write_Animation_Picture(dir + "/Anima2.bmp");
    const char *old = std::getenv("WALL_PRIVATE_DATA");
    std::string kept = old ? old : "";
    setenv("WALL_PRIVATE_DATA", dir.c_str(), 1);

    const int red = Nearest_RGB_Color(255, 0, 0);
    Px_Screen_Fill(200, 200, 283, 283, 9);
    Start_Animation_Thread(200, 200);
    // The main thread draws meanwhile, with a viewport and XOR of its own.
    pxView(0, 0, 150, 150);
    pxSBop(3);
    bool seen = false;
    for (int i = 0; i < 2000 && !seen; ++i) {
        pxFgc(i & 255);
        pxRect(10, 10, 100, 100);
        pxLine(0, 0, 150, 150);
        seen = Px_Screen_Pixel(240, 240) == red && Px_Screen_Pixel(283, 283) == red;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(Stop_Animation_Thread(), 0);
    // After the stop the box holds what was under it, and the main thread's
    // drawing state is its own.
    for (int p = 200; p <= 283; p += 9)
        EXPECT_EQ(Px_Screen_Pixel(p, p), 9) << p;
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x2, 150);
    EXPECT_EQ(Stop_Animation_Thread(), 0);  // none runs: at once
    pxSBop(0);

    if (old)
        setenv("WALL_PRIVATE_DATA", kept.c_str(), 1);
    else
        unsetenv("WALL_PRIVATE_DATA");
}

TEST_F(Progress_Fixture, AnimationCentredForNegativePlace)
{
    Start_Animation_Thread(-1, 5);
    int x, y;
    Animation_Box(&x, &y);
    EXPECT_EQ(x, NPIXEL_X / 2 - 41);
    EXPECT_EQ(y, NPIXEL_Y / 2 - 41);
    Stop_Animation_Thread();
}

}  // namespace
