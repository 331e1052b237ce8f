// The message window on scripted runs: the lines of a channel painted with
// their codes and markup, the window's size rules, and the check box under
// the lines.  A PNG of the window is kept in the build folder's "pictures"
// folder for a person to look at.
#include "tests/dialog/kit_fixture.h"

#include "dialog/message_channels.h"
#include "dialog/message_window.h"
#include "dialog/register_sheet.h"
#include "dialog/viewport.h"
#include "tests/test_support.h"

#include <string>
#include <vector>

using namespace kit_test;

namespace {

void Push_Png(const std::string &path)
{
    Script_Event e;
    e.kind = EVENT_SAVE_PNG;
    e.text = path;
    Queue_Push(e);
}

class Message_Window : public Kit_Sheet_Test {
protected:
    void SetUp() override
    {
        Kit_Sheet_Test::SetUp();
        Register_Sheets_Reset_For_Tests();
        Viewport_Reset_For_Tests();
        Reset_Message_Channels();
        Set_Message_Window_Background(-1);
        // The first view of a run reads the desktop's settings: done before
        // the script, so that the "png" event shows the window.
        Define_Prop_Sheet(0, 0, 100, 100, 0, 0, "", 10, 0);
        View_Destroy(View_Create(10, 10, 50, 50, 0, 0));
        Undefine_Prop_Sheet();
    }
    void TearDown() override
    {
        Reset_Message_Channels();
        Register_Sheets_Reset_For_Tests();
        Reset_Message_State();
        Kit_Sheet_Test::TearDown();
    }
    int Collect(const std::vector<const char *> &lines)
    {
        const int c = Open_Message_Channel();
        Set_Message_Channel_Title(c, "Hinweise zur Berechnung");
        Set_Message_Mode(MESSAGE_COLLECT);
        for (const char *line : lines)
            Print_Message("%s", line);
        return c;
    }
};

// Mode 4 lines: "^b" bold, "^2" a half line step; the cursor moves 16
// pixels a line, 8 after "^2".
TEST_F(Message_Window, LineCodesMoveTheCursor)
{
    Open_Kit_Sheet();
    Set_Message_Mode(MESSAGE_WINDOW);
    int x = 0, y = 0;
    Message_Window_Cursor(&x, &y);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 20);
    Print_Message("^b^2Kopf");
    Message_Window_Cursor(&x, &y);
    EXPECT_EQ(y, 28);
    Print_Message("Zeile mit ╬Bfett╬r und ╬C4 rot╬r, ╬Hweg╬r.\n");
    Message_Window_Cursor(&x, &y);
    EXPECT_EQ(y, 44);
    const auto texts = Elements(VIEW_TEXT);
    std::vector<std::string> seen;
    for (const auto &t : texts)
        seen.push_back(t.text);
    EXPECT_EQ(seen, (std::vector<std::string>{"Kopf", "Zeile mit ", "fett", " und ", "rot", ", ", "."}));
    ASSERT_EQ(texts.size(), 7u);
    // Style 1: bold.
    EXPECT_EQ(texts[0].style, 1);  // "^b"
    EXPECT_EQ(texts[1].style, 0);
    EXPECT_EQ(texts[2].style, 1);  // the marked part
    EXPECT_EQ(texts[4].colour, 4);                // the colour part
    EXPECT_EQ(texts[5].colour, texts[1].colour);  // and back
    EXPECT_EQ(texts[1].x1, 15);
    EXPECT_EQ(texts[2].x1, 15 + 8 * 10);          // after "Zeile mit " (10 signs)
}

TEST_F(Message_Window, SizeRules)
{
    Message_Window_Request request;
    int w = 0, h = 0, slider = 0;
    request.channel = Message_Channel_Record(Collect({}));
    Message_Window_Size(request, &w, &h, &slider);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 50);
    Close_Message_Channel(0);
    request.channel = Message_Channel_Record(Collect({"abc", "abcdefgh"}));
    request.offer_checkbox = 1;
    Message_Window_Size(request, &w, &h, &slider);
    // The widest line is 61 pixels; the check box "Diesen Hinweis nicht
    // nochmal anzeigen" (37 signs, 293 pixels, + 25) + 40 is wider.
    EXPECT_EQ(w, 293 + 25 + 40);
    EXPECT_EQ(h, 2 * 16 + 70);
    EXPECT_EQ(slider, 0);
    Close_Message_Channel(0);
    // 60 long lines: the width stops at 800 and the page gets a slider.
    const int c = Open_Message_Channel();
    Set_Message_Mode(MESSAGE_COLLECT);
    for (int i = 0; i < 60; ++i)
        Print_Message("%03d %s", i, std::string(150, 'x').c_str());
    request.channel = Message_Channel_Record(c);
    request.offer_checkbox = 0;
    Message_Window_Size(request, &w, &h, &slider);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(slider, 1);
    EXPECT_EQ(h, 60 * 16 + 50);
}

// The window shows the lines; the check box under them is ticked by a
// click.  The window is the one-page register sheet of type 1, whose only
// button "Weiter" closes it with 100 (result 0).  Its place: framed, title
// 33, margins 8, button row 27, centred on the screen; the page view at
// (x1 + 8, y1 + 41).
TEST_F(Message_Window, WindowWithCheckbox)
{
    const int c = Collect({"^bWARNUNG: Die Wand ist schlank!", "Zweite Zeile mit ╬Bfettem╬r Wort"});
    const std::string dir = test_support::Scratch_Dir("message_window");
    const std::string png = dir + "/window.png";
    Push_Png(png);
    sheet_test::Code(SHEET_CODE_CANCEL);
    EXPECT_EQ(Show_Messages_Dont_Repeat(), 1);  // not ticked
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_WINDOW);
    EXPECT_EQ(Open_Sheet_Depth(), 0);
    test_support::Rgb_Picture picture;
    ASSERT_TRUE(test_support::Read_Png(png, &picture));
    EXPECT_NE(test_support::Keep_Picture(png, "message_window.png"), "");

    // The check box's place on the screen for a request: its rectangle in
    // the view is the one the last window painted.
    auto box_point = [&](const Message_Window_Request &request, int *cx, int *cy, bool check_ground) {
        int W = 0, H = 0, slider = 0;
        Message_Window_Size(request, &W, &H, &slider);
        const int x1 = 512 - (W + 16) / 2, y1 = 384 - (H + 76) / 2;
        if (check_ground) {  // cream where no line is drawn
            int r = 0, g = 0, b = 0;
            pxQCR(Nearest_RGB_Color(255, 245, 220), &r, &g, &b);
            EXPECT_EQ(picture.Pixel(x1 + 8 + 3, y1 + 41 + 3), (r << 16) | (g << 8) | b);
        }
        const Kit_Field_Rect box = Last_Field_Rect();
        *cx = x1 + 8 + box.x1 + 5;
        *cy = y1 + 41 + (box.y1 + box.y2) / 2;
    };
    Message_Window_Request offered;
    offered.channel = Message_Channel_Record(c);
    offered.offer_checkbox = 1;
    int cx = 0, cy = 0;
    box_point(offered, &cx, &cy, true);
    sheet_test::Push(EVENT_MOUSE_DOWN, cx, cy, 1);
    sheet_test::Push(EVENT_MOUSE_UP, cx, cy, 1);
    sheet_test::Code(SHEET_CODE_CANCEL);
    EXPECT_EQ(Show_Messages_Dont_Repeat(), 0);  // ticked

    sheet_test::Code(SHEET_CODE_CANCEL);
    EXPECT_EQ(Show_Messages_With_Checkbox("Nicht mehr fragen"), 0);  // not ticked
    Message_Window_Request custom;
    custom.channel = Message_Channel_Record(c);
    custom.checkbox_text = "Nicht mehr fragen";
    box_point(custom, &cx, &cy, false);
    sheet_test::Push(EVENT_MOUSE_DOWN, cx, cy, 1);
    sheet_test::Push(EVENT_MOUSE_UP, cx, cy, 1);
    sheet_test::Code(SHEET_CODE_CANCEL);
    EXPECT_EQ(Show_Messages_With_Checkbox("Nicht mehr fragen"), 1);
    // A channel shown in mode 4 without a box: the sheet's result.
    sheet_test::Code(SHEET_CODE_CANCEL);
    EXPECT_EQ(Show_Current_Messages(MESSAGE_WINDOW), 0);
}

}  // namespace
