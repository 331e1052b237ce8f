// The job picture over the work area: the bitmap from the private data
// folder with white transparent, the vector picture handed to the layer
// when there is no bitmap, and the name in grey at the bottom right.
#include <gtest/gtest.h>

#include "common/errors.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"
#include "tests/test_support.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// A 24-bit BMP of 2 x 2 pixels: red at the top left, white elsewhere.
std::string Red_Corner_Bmp()
{
    std::string b(54 + 2 * 8, '\0');
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[static_cast<size_t>(at + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<uint32_t>(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, 2);
    put32(22, 2);
    b[26] = 1;
    b[28] = 24;
    put32(34, 16);
    // Rows bottom up, 8 bytes each (6 of pixels, BGR, and 2 of padding).
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 2; ++x) {
            const bool red = row == 1 && x == 0;
            size_t at = static_cast<size_t>(54 + row * 8 + x * 3);
            b[at] = red ? 0 : '\xFF';
            b[at + 1] = red ? 0 : '\xFF';
            b[at + 2] = '\xFF';
        }
    return b;
}

int Count_Pixels(int x1, int y1, int x2, int y2, int colour)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += Px_Screen_Pixel(x, y) == colour;
    return n;
}

class Job_Picture_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Gui_Reset();
        Queue_Reset();
        Init_Grafik_Mode();
        unsetenv("WALL_PRIVATE_DATA");
    }
    void TearDown() override
    {
        unsetenv("WALL_PRIVATE_DATA");
        Gui_Reset();
    }
};

TEST_F(Job_Picture_Test, BitmapOfThePrivateFolderWithWhiteTransparent)
{
    const std::string folder = test_support::Scratch_Dir("job_picture_bmp");
    ASSERT_TRUE(test_support::Write_Bytes(folder + "/WAND.BMP", Red_Corner_Bmp()));
    setenv("WALL_PRIVATE_DATA", folder.c_str(), 1);
    const int face = Nearest_Color_Index(235, 245, 225);
    const int red = Nearest_Color_Index(255, 0, 0);
    const int grey = Nearest_Color_Index(170, 170, 170);
    pxFgc(5);
    testing::internal::CaptureStderr();
    Draw_Job_Picture("WAND", 100, 200);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // The picture spans (5, 40) .. (1018, 762): its red quarter covers the
    // top left, beyond the fill; the white quarters leave the fill.
    EXPECT_EQ(Px_Screen_Pixel(5, 40), red);
    EXPECT_EQ(Px_Screen_Pixel(300, 300), red);
    EXPECT_EQ(Px_Screen_Pixel(800, 300), face);
    EXPECT_EQ(Px_Screen_Pixel(300, 600), face);
    EXPECT_EQ(Px_Screen_Pixel(4, 40), 0);  // outside both
    EXPECT_EQ(Px_Screen_Pixel(1017, 761), 0);  // white: the screen under the fill
    EXPECT_EQ(Px_Screen_Pixel(1016, 760), face);
    // "WAND" at (1024 - 71, 768 - 10) = (953, 758): 4 * 8 - 3 = 29 pixels wide.
    EXPECT_GT(Count_Pixels(953, 748, 981, 760, grey), 0);
    EXPECT_EQ(Count_Pixels(900, 748, 952, 760, grey), 0);
    int colour = -1;
    pxQFgc(&colour);
    EXPECT_EQ(colour, 5);
}

TEST_F(Job_Picture_Test, WithoutBitmapTheVectorPictureIsHandedOn)
{
    const std::string folder = test_support::Scratch_Dir("job_picture_rpc");
    ASSERT_TRUE(test_support::Write_Bytes(folder + "/WAND.RPC", "RPC"));
    setenv("WALL_PRIVATE_DATA", folder.c_str(), 1);  // holds no WAND.BMP
    const std::string name = folder + "/WAND";
    testing::internal::CaptureStderr();
    Draw_Job_Picture(name.c_str(), 100, 200);
    const std::string note = testing::internal::GetCapturedStderr();
    EXPECT_NE(note.find("gui: picture " + name + ".RPC at 100, 200 not drawn"), std::string::npos) << note;
    // The work area is filled all the same; the layer draws nothing of the picture.
    const int face = Nearest_Color_Index(235, 245, 225);
    EXPECT_EQ(Count_Pixels(7, 42, 1016, 740, face), 1010 * 699);
    EXPECT_EQ(Draw_RPC_File((folder + "/NONE.RPC").c_str(), 0, 0), 1);
    EXPECT_EQ(Draw_RPC_File(folder.c_str(), 0, 0), 1);  // a folder is no picture
    EXPECT_EQ(Draw_RPC_File(nullptr, 0, 0), 1);

    // Neither a private folder nor any picture: the fill and the name only.
    unsetenv("WALL_PRIVATE_DATA");
    Init_Grafik_Mode();
    testing::internal::CaptureStderr();
    Draw_Job_Picture("NIRGENDS", 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Px_Screen_Pixel(7, 42), face);
    EXPECT_GT(Count_Pixels(953, 748, 1016, 760, Nearest_Color_Index(170, 170, 170)), 0);
    Draw_Job_Picture(nullptr, 0, 0);  // nothing, no crash
}

}  // namespace
