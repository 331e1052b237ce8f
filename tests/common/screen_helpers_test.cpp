// Small screen and text helpers: the hit test at the tolerance's edge, the
// letter conversions, the file-name check, the zoom that leaves the screen
// as it was, and the picture sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/screen_helpers.h"
#include "platform/event_queue.h"
#include "platform/gui_library.h"

namespace {

TEST(ScreenHelpers, NearSegment)
{
    Set_Hit_Tolerance(3);
    EXPECT_EQ(Get_Hit_Tolerance(), 3);
    struct {
        int px, py, expected;
    } cases[] = {
        {50, 3, 1}, {50, 4, 0}, {103, 0, 1}, {104, 0, 0}, {50, -3, 1}, {-3, 0, 1}, {-4, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Near_Segment(0, 0, 100, 0, c.px, c.py), c.expected) << c.px << ", " << c.py;
    // The diagonal (0,0)-(10,10): (5, 9) lies 4 / sqrt(2) = 2.83 from it.
    EXPECT_EQ(Near_Segment(0, 0, 10, 10, 5, 9), 1);
    // (3, 8): 5 / sqrt(2) = 3.54.
    EXPECT_EQ(Near_Segment(0, 0, 10, 10, 3, 8), 0);
    EXPECT_EQ(Near_Segment(5, 5, 5, 5, 5, 5), 0);  // length 0
    EXPECT_EQ(Sign_Of(0), 1);
    EXPECT_EQ(Sign_Of(-0.1), -1);
}

TEST(ScreenHelpers, Conversions)
{
    // "Grüße" in code page 437: ü 0x81, ß 0xE1.
    EXPECT_STREQ(Cp437_To_Html("Grüße"), "Gr&uuml;&szlig;e");
    EXPECT_STREQ(Cp437_To_Html("ÄÖÜäö"), "&Auml;&Ouml;&Uuml;&auml;&ouml;");
    const char latin1[] = "\xC4\xD6\xDC\xDF\xE4\xF6\xFC x";
    EXPECT_STREQ(Latin1_To_Cp437(latin1), "ÄÖÜßäöü x");
    EXPECT_STREQ(Cp437_To_Latin1(Latin1_To_Cp437(latin1)), latin1);
    std::string long_text(600, '\xFC');
    EXPECT_EQ(std::string(Latin1_To_Cp437(long_text.c_str())), std::string(511, 'ü'));
    // Each ü becomes 6 bytes: copying stops once the copy exceeds 503 bytes.
    std::string html = Cp437_To_Html(std::string(200, 'ü').c_str());
    EXPECT_EQ(html.size(), 504u);  // 84 entities
    EXPECT_STREQ(Apostrophes_To_Acute("it's"), "it┤s");
    char text[] = "a b c";
    EXPECT_EQ(Blanks_To_Question_Marks(text), 5);
    EXPECT_STREQ(text, "a?b?c");
    EXPECT_EQ(Question_Marks_To_Blanks(text), 5);
    EXPECT_STREQ(text, "a b c");
}

TEST(ScreenHelpers, FileNames)
{
    Message_Log_Clear();
    struct {
        const char *name;
        int allowed;
    } cases[] = {
        {"a.b", 1}, {"Wand 1.dat", 1}, {"", 0},  {".", 0},  {"..", 0}, {"a|b", 0}, {"a\\b", 0}, {"a/b", 0},
        {"c:x", 0}, {"*", 0},          {"?", 0}, {"\"", 0}, {"<", 0},  {">", 0},   {"...", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Check_File_Name(c.name, 0), c.allowed) << c.name;
    EXPECT_TRUE(Message_Log().empty());
    EXPECT_EQ(Check_File_Name(nullptr, 0), 0);
    Check_File_Name("..", 1);
    Check_File_Name("a|b", 1);
    ASSERT_EQ(Message_Log().size(), 2u);
    EXPECT_EQ(Message_Log()[0].lines[0], "Eine Datei darf weder '.' noch '..' heißen!");
    EXPECT_EQ(Message_Log()[1].lines[0], "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!");
    Message_Log_Clear();
}

TEST(ScreenHelpers, ZoomLeavesTheScreenAsItWas)
{
    Gui_Reset();
    Init_Grafik_Mode();
    Px_Screen_Fill(0, 0, 300, 300, 17);
    Px_Screen_Fill(50, 50, 60, 60, 200);
    std::vector<int> before;
    for (int y = 0; y <= 300; y += 3)
        for (int x = 0; x <= 300; x += 3)
            before.push_back(Px_Screen_Pixel(x, y));
    Set_Zoom_Steps(-1, 99);  // back to 10 steps and 15 ms
    Zoom_Rectangle(10, 10, 20, 20, 100, 120, 280, 290);
    std::vector<int> after;
    for (int y = 0; y <= 300; y += 3)
        for (int x = 0; x <= 300; x += 3)
            after.push_back(Px_Screen_Pixel(x, y));
    EXPECT_EQ(before, after);
    int colour;
    pxQFgc(&colour);
    EXPECT_EQ(colour, 1);  // the foreground of the graphics mode, kept
    Gui_Reset();
}

TEST(ScreenHelpers, PictureSheetClosesOnItsButton)
{
    Gui_Reset();
    Init_Grafik_Mode();
    Queue_Reset();
    Script_Event e;
    e.kind = EVENT_CODE;
    e.value = 1;
    Queue_Push(e);
    Show_Picture_Sheet("Bild", "none.bmp", 200, 100);
    EXPECT_EQ(Prop_Sheet_Depth(), 0);
    EXPECT_EQ(Queue_Size(), 0);
    Queue_Reset();
    Gui_Reset();
}

}  // namespace
